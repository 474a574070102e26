/*
 * Keeps one protocol frame as an ordered list of name=value lines and converts between that list
 * and the bytes on the wire. Setters store values in quotes and replace an earlier line of the
 * same name; getters strip the quotes, decode the escapes and then parse numbers, dates or lists
 * from the text. Control bytes and bytes from 0x80 up in a received frame are held as \xNN
 * escapes, so each parameter stays on one ASCII line, and sending turns escapes back into bytes.
 * The sequence number is cached beside the list, so whatever replaces the list must also reset the
 * cache.
 */
#include "payment/gateways/vespague/vespague_cmd.h"

#include <charconv>
#include <cstdio>

#include "core/functions.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

constexpr char kHexVeSPague[] = "0123456789ABCDEF";

void AnexaEscapeVeSPague(std::string& pSaida, unsigned char pByte) {
  pSaida += "\\x";
  pSaida += kHexVeSPague[pByte >> 4];
  pSaida += kHexVeSPague[pByte & 15];
}

// The byte an escape at pTexto[i] stands for, or -1 when there is none there.
int ByteEscapeVeSPague(const std::string& pTexto, std::size_t i) {
  // The bounds test needs all four characters of the escape, so one cut off at the end of the text
  // stays literal.
  if (i + 3 >= pTexto.size() || pTexto[i] != '\\' || pTexto[i + 1] != 'x') return -1;
  const int alto = platform::HexDigitValue(pTexto[i + 2]), baixo = platform::HexDigitValue(pTexto[i + 3]);
  return alto < 0 || baixo < 0 ? -1 : alto * 16 + baixo;
}

// Escapes in a single-byte text turned into their bytes.
std::string TrocaEscapesVeSPague(const std::string& pTexto) {
  std::string saida;
  saida.reserve(pTexto.size());
  for (std::size_t i = 0; i < pTexto.size(); ++i) {
    if (const int b = ByteEscapeVeSPague(pTexto, i); b >= 0) {
      saida += static_cast<char>(b);
      i += 3;
    } else {
      saida += pTexto[i];
    }
  }
  return saida;
}

// Demands exactly pTamanho digits: a field cut short by the end of the text, or holding another
// character, gives -1 rather than a partial number.
int NumeroVeSPague(const std::string& pTexto, std::size_t pInicio, std::size_t pTamanho) {
  if (pInicio > pTexto.size()) return -1;
  const std::string parte = pTexto.substr(pInicio, pTamanho);
  if (parte.size() != pTamanho || !core::ApenasNumeros(parte)) return -1;
  return DecimalTEF(parte, -1);
}

}  // namespace

// Replacement happens in the single-byte encoding because an escape names one ANSI byte; putting a
// byte such as 0xE7 straight into UTF-8 text would make it malformed.
std::string TZUZiTEFDVeSPagueCmd::DecodificaEscapes(const std::string& pTexto) {
  return platform::AnsiToUtf8(TrocaEscapesVeSPague(platform::Utf8ToAnsi(pTexto)));
}

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 is written as 0.3, and the
// decimal separator is a point whatever the locale. From 1e15 up the text takes exponent form.
std::string TZUZiTEFDVeSPagueCmd::FormataNumero(double pValor) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, pValor, std::chars_format::general, 15);
  return std::string(buffer, r.ptr);
}

// Fields are located relative to the first separator. In "2024-03-15 10:20:30.123" the dash at 4
// places the year at 0, the month at 5 and the day at 8, and the colon at 13 places the hour at 11
// and the minute at 14. With slashes the order is day, month, year. Text without a date, or with
// one that can't be encoded, gives 0.
platform::TDateTime TZUZiTEFDVeSPagueCmd::LeDataHora(const std::string& pTexto) {
  platform::DateParts partes;
  if (const auto p = pTexto.find('-'); p != std::string::npos && p >= 4) {
    partes.Year = NumeroVeSPague(pTexto, p - 4, 4);
    partes.Month = NumeroVeSPague(pTexto, p + 1, 2);
    partes.Day = NumeroVeSPague(pTexto, p + 4, 2);
  } else if (const auto b = pTexto.find('/'); b != std::string::npos && b >= 2) {
    partes.Day = NumeroVeSPague(pTexto, b - 2, 2);
    partes.Month = NumeroVeSPague(pTexto, b + 1, 2);
    partes.Year = NumeroVeSPague(pTexto, b + 4, 4);
  } else {
    return 0;
  }
  if (const auto h = pTexto.find(':'); h != std::string::npos && h >= 2) {
    // An unreadable time part counts as zero instead of spoiling the date, unlike the date parts,
    // which keep their -1.
    partes.Hour = std::max(0, NumeroVeSPague(pTexto, h - 2, 2));
    partes.Minute = std::max(0, NumeroVeSPague(pTexto, h + 1, 2));
    if (h + 3 < pTexto.size() && pTexto[h + 3] == ':') partes.Second = std::max(0, NumeroVeSPague(pTexto, h + 4, 2));
    if (h + 6 < pTexto.size() && pTexto[h + 6] == '.') partes.Millisecond = std::max(0, NumeroVeSPague(pTexto, h + 7, 3));
  }
  platform::TDateTime valor;
  return platform::TryEncodeDateTime(partes, valor) ? valor : platform::TDateTime(0);
}

// fsSequencialServico is left alone, so the last service number outlives the frame's contents.
void TZUZiTEFDVeSPagueCmd::Clear() {
  fsParams.clear();
  fsSequencial = 0;
  fsIsColeta = false;
}

void TZUZiTEFDVeSPagueCmd::SetServico(const std::string& pServico) {
  // The next number must be taken before Clear, which wipes both the cached number and the line it
  // is read from.
  const int32_t proximo = Sequencial() + 1;
  Clear();
  SetSequencial(proximo);
  SetRetorno(1);
  AddParamString("servico", pServico);
}

int32_t TZUZiTEFDVeSPagueCmd::Retorno() const { return GetParamInteger(NomeRetorno()); }

void TZUZiTEFDVeSPagueCmd::SetRetorno(int32_t pValor) { AddParamInteger(NomeRetorno(), pValor); }

int32_t TZUZiTEFDVeSPagueCmd::Sequencial() {
  // Zero means not read yet, so after a frame is loaded the first call takes the number from its
  // lines.
  if (fsSequencial == 0) fsSequencial = GetParamInteger(NomeSequencial());
  return fsSequencial;
}

void TZUZiTEFDVeSPagueCmd::SetSequencial(int32_t pValor) {
  AddParamInteger(NomeSequencial(), pValor);
  fsSequencial = pValor;
  // A collection frame has its own numbering, so it must not overwrite the number kept for the
  // service.
  if (!fsIsColeta) fsSequencialServico = pValor;
}

// Names match without regard to case and the first match wins, which matters because AddLinhas can
// append duplicates. Lines without an equals sign are never found, yet they are still sent.
int TZUZiTEFDVeSPagueCmd::IndiceParam(const std::string& pNome) const {
  for (std::size_t i = 0; i < fsParams.size(); ++i) {
    const auto igual = fsParams[i].find('=');
    if (igual != std::string::npos && platform::SameText(std::string_view(fsParams[i]).substr(0, igual), pNome))
      return static_cast<int>(i);
  }
  return -1;
}

std::string TZUZiTEFDVeSPagueCmd::ValorBruto(const std::string& pNome) const {
  const int i = IndiceParam(pNome);
  return i < 0 ? "" : fsParams[std::size_t(i)].substr(fsParams[std::size_t(i)].find('=') + 1);
}

// An existing line is replaced in place, so the parameter keeps its position in the frame.
void TZUZiTEFDVeSPagueCmd::DefineValorBruto(const std::string& pNome, const std::string& pValor) {
  const std::string linha = pNome + "=" + pValor;
  if (const int i = IndiceParam(pNome); i >= 0)
    fsParams[std::size_t(i)] = linha;
  else
    fsParams.push_back(linha);
}

std::string TZUZiTEFDVeSPagueCmd::GetParamString(const std::string& pNome) const {
  // Trimming and quote removal come before decoding, so an escaped quote or line break at either
  // end of the value survives.
  std::string valor = platform::Trim(ValorBruto(pNome));
  if (!valor.empty() && valor.front() == '"') valor.erase(0, 1);
  if (!valor.empty() && valor.back() == '"') valor.pop_back();
  return DecodificaEscapes(valor);
}

int32_t TZUZiTEFDVeSPagueCmd::GetParamInteger(const std::string& pNome) const {
  return DecimalTEF(GetParamString(pNome), 0);
}

double TZUZiTEFDVeSPagueCmd::GetParamDouble(const std::string& pNome) const {
  return LeNumero(GetParamString(pNome));
}

double TZUZiTEFDVeSPagueCmd::LeNumero(const std::string& pTexto) {
  std::string texto = platform::Trim(pTexto);
  // With a comma it is the decimal separator and points group thousands.
  if (texto.find(',') != std::string::npos) {
    std::erase(texto, '.');
    for (char& c : texto)
      if (c == ',') c = '.';
  }
  double valor = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // The whole text must be a number: "1.234,56" becomes 1234.56, while "12x" gives 0, as does
  // empty text.
  return r.ec == std::errc() && r.ptr == texto.data() + texto.size() ? valor : 0;
}

platform::TDateTime TZUZiTEFDVeSPagueCmd::GetParamDateTime(const std::string& pNome) const {
  return LeDataHora(GetParamString(pNome));
}

std::vector<std::string> TZUZiTEFDVeSPagueCmd::GetParamList(const std::string& pNome) const {
  return DivideLista(GetParamString(pNome));
}

// Splits on the three characters quote, semicolon, quote, so a lone semicolon inside an item is
// kept. For "a";"b;c" the pieces are "a and b;c", each with one outer quote left, which the second
// loop removes; a list whose outer quotes are already gone gives the same items.
std::vector<std::string> TZUZiTEFDVeSPagueCmd::DivideLista(const std::string& pLista) {
  std::vector<std::string> itens;
  if (pLista.empty()) return itens;
  for (std::size_t inicio = 0;;) {
    const auto fim = pLista.find("\";\"", inicio);
    itens.push_back(pLista.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 3;
  }
  for (auto& item : itens) {
    if (!item.empty() && item.front() == '"') item.erase(0, 1);
    if (!item.empty() && item.back() == '"') item.pop_back();
  }
  return itens;
}

void TZUZiTEFDVeSPagueCmd::AddParamString(const std::string& pNome, const std::string& pValor) {
  DefineValorBruto(pNome, "\"" + pValor + "\"");
}

void TZUZiTEFDVeSPagueCmd::AddParamInteger(const std::string& pNome, int64_t pValor) {
  AddParamString(pNome, std::to_string(pValor));
}

void TZUZiTEFDVeSPagueCmd::AddParamDouble(const std::string& pNome, double pValor) {
  AddParamString(pNome, FormataNumero(pValor));
}

// Type D writes the date alone, H or T the time alone, and any other letter both with a space
// between. LeDataHora reads back the first and last forms; a time alone gives 0 there.
void TZUZiTEFDVeSPagueCmd::AddParamDateTime(const std::string& pNome, platform::TDateTime pValor, char pTipo) {
  const auto p = platform::DecodeDateTime(pValor);
  char data[16], hora[16];
  std::snprintf(data, sizeof data, "%04d-%02d-%02d", p.Year, p.Month, p.Day);
  std::snprintf(hora, sizeof hora, "%02d:%02d:%02d.%03d", p.Hour, p.Minute, p.Second, p.Millisecond);
  const char tipo = platform::UpperAscii(pTipo);
  AddParamString(pNome, tipo == 'D'                  ? std::string(data)
                        : tipo == 'H' || tipo == 'T' ? std::string(hora)
                                                     : std::string(data) + " " + hora);
}

void TZUZiTEFDVeSPagueCmd::AddParamList(const std::string& pNome, const std::vector<std::string>& pItens) {
  std::string valor;
  // After the first item valor holds at least its two quotes, so the separator is right even when
  // that item is empty. AddParamString then adds an outer pair, which GetParamString strips again.
  for (const auto& item : pItens) valor += (valor.empty() ? "\"" : ";\"") + item + "\"";
  AddParamString(pNome, valor);
}

void TZUZiTEFDVeSPagueCmd::AddLinhas(const std::vector<std::string>& pLinhas) {
  fsParams.insert(fsParams.end(), pLinhas.begin(), pLinhas.end());
}

// Escapes become raw bytes only here, after the conversion to ANSI. The frame terminator isn't
// appended.
std::string TZUZiTEFDVeSPagueCmd::FrameEnvio() const {
  std::string frame;
  for (const auto& linha : fsParams) frame += TrocaEscapesVeSPague(platform::Utf8ToAnsi(linha)) + "\r\n";
  return frame;
}

// Rebuilds the list from received bytes, replacing whatever the object held. A value may span
// lines: a="x, a break, then y" is stored as the single line a="x\x0Ay", the CR of each CR LF pair
// being dropped.
void TZUZiTEFDVeSPagueCmd::SetFrameEnvio(const std::string& pFrame) {
  Clear();
  std::string linha;
  auto termina = [&] {
    if (!linha.empty()) fsParams.push_back(std::move(linha));
    linha.clear();
  };
  for (std::size_t i = 0; i < pFrame.size(); ++i) {
    const auto b = static_cast<unsigned char>(pFrame[i]);
    // CR LF is one line break.
    if (b == '\r' && i + 1 < pFrame.size() && pFrame[i + 1] == '\n') continue;
    if (b == '\n') {
      const std::size_t n = linha.size();
      // After a closing quote the break ends the parameter; after the opening one it is
      // part of the value, like every other break.
      if (n >= 1 && linha[n - 1] == '"' && !(n >= 2 && linha[n - 2] == '=')) {
        termina();
        continue;
      }
    }
    if (b < 0x20 || b >= 0x80)
      AnexaEscapeVeSPague(linha, b);
    else
      linha += static_cast<char>(b);
  }
  // Stores a last parameter that no line break followed.
  termina();
  // Must come after the lines are stored, since it reads them; an absent or non-numeric field
  // counts as 0, leaving the frame a service one.
  fsIsColeta = GetParamInteger("automacao_coleta_sequencial") > 0;
}

}  // namespace vx::payment::gateways
