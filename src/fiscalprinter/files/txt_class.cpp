/*
 * Formats values into fields, gathers them as lines and appends those lines to a Windows-1252
 * file. The fill functions put the delimiter before the value, so a record is built by joining
 * their results and handing it to Add, which can close it with one more delimiter. Lines stay in
 * FConteudo as UTF-8 and change encoding only in WriteBuffer and LoadFromFile. A positive
 * FLinhasBuffer makes Add write to disk by itself, so NomeArquivo must be set before the line that
 * fills the buffer.
 */
#include "fiscalprinter/files/txt_class.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/settings/format_settings.h"
#include "core/functions.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Code points of UTF-8 text by the byte pattern alone; a byte that starts no sequence
// stands for itself.
std::u32string Decodifica(const std::string& s) {
  return platform::Utf8ToCodePoints(s, platform::Utf8Rules::Shape);
}

// The first Size characters, or the text padded with Caracter on the chosen side.
std::string Ajusta(const std::string& valor, int Size, char Caracter, bool esquerda) {
  // A Size of 0 or less means no fixed width: the value goes out whole, neither cut nor padded.
  if (Size <= 0) return valor;
  // Widths are counted in code points because "Ç" takes two bytes in UTF-8 but one column in the
  // file; cutting by bytes could split a letter.
  std::u32string cps = Decodifica(valor);
  const auto tamanho = static_cast<std::size_t>(Size);
  if (cps.size() >= tamanho) return platform::CodePointsToUtf8(cps.substr(0, tamanho));
  const std::string preenchimento(tamanho - cps.size(), Caracter);
  return esquerda ? preenchimento + valor : valor + preenchimento;
}

// The number with Decimal decimals, a decimal comma and no thousands separator.
std::string ComDecimais(double Value, int Decimal) {
  // Decimal 2 gives the mask "0.00", so 1234.5 becomes "1234,50".
  std::string mascara = "0";
  if (Decimal > 0) mascara += "." + std::string(static_cast<std::size_t>(Decimal), '0');
  core::FormatSettings fs = core::GetProcessFormatSettings();
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = '.';
  return core::FormatFloat(mascara, Value, fs);
}

}  // namespace

std::string TiraAcentos(const std::string& texto) {
  // U+00C0 to U+00FF; the entries of Æ × Þ ß æ ÷ þ are not used: those characters stay.
  static constexpr char kSemAcento[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
  std::u32string cps = Decodifica(texto);
  for (char32_t& c : cps) {
    // The offset from U+00C0 is the index in the table: Ç (U+00C7) takes entry 7, 'C'.
    if (c >= 0xC0 && c <= 0xFF && c != 0xC6 && c != 0xE6 && c != 0xD7 && c != 0xF7 && c != 0xDF && c != 0xDE &&
        c != 0xFE)
      c = static_cast<unsigned char>(kSemAcento[c - 0xC0]);
    else if (c == 0x160) c = 'S';
    else if (c == 0x161) c = 's';
    else if (c == 0x17D) c = 'Z';
    else if (c == 0x17E) c = 'z';
    else if (c == 0x178) c = 'Y';
  }
  return platform::CodePointsToUtf8(cps);
}

std::string AnsiUpperCase(const std::string& texto) {
  std::u32string cps = Decodifica(texto);
  for (char32_t& c : cps) {
    // In Latin-1 a small letter sits 0x20 above its capital, so á (E1) becomes Á (C1); ÷ (F7) lies
    // in that range but is no letter. Further up, š, ž and œ come right after their capitals,
    // while ÿ has its capital at U+0178.
    if (c >= 'a' && c <= 'z') c -= 0x20;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;
    else if (c == 0xFF) c = 0x178;
    else if (c == 0x161 || c == 0x17E || c == 0x153) c -= 1;
  }
  return platform::CodePointsToUtf8(cps);
}

std::string TZUZiTXTClass::RFill(const std::string& Value, int Size, char Caracter) {
  std::string valor = FTrimString ? core::Trim(Value) : Value;
  if (Caracter == '?')
    for (char& c : valor)
      if (c == ' ') c = '?';
  return FDelimitador + Ajusta(valor, Size, Caracter, false);
}

std::string TZUZiTXTClass::LFill(const std::string& Value, int Size, bool Nulo, char Caracter) {
  // Tested before any trimming, so a value of blanks alone does not count as null and is still
  // filled to Size.
  if (Nulo && Value.empty()) return FDelimitador;
  std::string valor = Value;
  // Searching from the start after each removal also catches a delimiter formed when the two sides
  // join. The test for an empty delimiter is essential: find would match it forever.
  if (FReplaceDelimitador && !FDelimitador.empty())
    for (std::size_t p; (p = valor.find(FDelimitador)) != std::string::npos;) valor.erase(p, FDelimitador.size());
  if (FTrimString) valor = core::Trim(valor);
  return FDelimitador + Ajusta(valor, Size, Caracter, true);
}

std::string TZUZiTXTClass::LFill(double Value, int Size, int Decimal, bool Nulo, char Caracter,
                                 const std::string& Mascara) {
  if (Nulo && Value == 0) return FDelimitador;
  const std::string mascara = Mascara.empty() ? FCurMascara : Mascara;
  // A masked value ignores Size and Caracter, so the mask alone must give the field its width.
  // Passing "#" as Mascara forces the plain digits even when FCurMascara holds a mask.
  if (!mascara.empty() && mascara != "#") return FDelimitador + core::FormatFloat(mascara, Value);
  std::string digitos = ComDecimais(Value, Decimal);
  // Dropping the comma leaves the decimals implied: 12.5 with two decimals goes from "12,50" to
  // "1250", and with Size 8 to "00001250".
  digitos.erase(std::remove(digitos.begin(), digitos.end(), ','), digitos.end());
  // The integer overload tests for zero again, so 0.001 with two decimals, which rounds to "000",
  // also leaves the field empty.
  if (Nulo) return LFill(core::StrToInt64(digitos), Size, Nulo, Caracter);
  return LFill(digitos, Size, false, Caracter);
}

std::string TZUZiTXTClass::LFill(std::int64_t Value, int Size, bool Nulo, char Caracter) {
  if (Nulo && Value == 0) return FDelimitador;
  return LFill(std::to_string(Value), Size, false, Caracter);
}

std::string TZUZiTXTClass::LFill(platform::TDateTime Value, const std::string& Mask, bool Nulo) {
  if (Nulo && Value.Value == 0) return FDelimitador;
  return FDelimitador + core::FormatDateTime(Mask, Value);
}

std::string TZUZiTXTClass::DFill(double Value, int Decimal, bool Nulo) {
  if (Nulo && Value == 0) return FDelimitador;
  return FDelimitador + ComDecimais(Value, Decimal);
}

namespace {

// The numeric value of a variant; false for null; raises for a text.
bool Numero(const TZUZiVariant& v, double& out) {
  if (std::holds_alternative<std::monostate>(v)) return false;
  if (const auto* i = std::get_if<std::int64_t>(&v)) out = static_cast<double>(*i);
  else if (const auto* d = std::get_if<double>(&v)) out = *d;
  else throw EZUZiTXTClassErro("Parâmetro \"Value\" não possui um valor numérico.");
  return true;
}

}  // namespace

std::string TZUZiTXTClass::VDFill(const TZUZiVariant& Value, int Decimal) {
  double numero = 0;
  if (!Numero(Value, numero)) return FDelimitador;
  // Nulo is false here because only a null variant leaves the field empty; a real 0 is written as
  // "0,00".
  return DFill(numero, Decimal, false);
}

std::string TZUZiTXTClass::VLFill(const TZUZiVariant& Value, int Size, int Decimal, char Caracter,
                                  const std::string& Mascara) {
  double numero = 0;
  if (!Numero(Value, numero)) return FDelimitador;
  return LFill(numero, Size, Decimal, false, Caracter, Mascara);
}

int TZUZiTXTClass::Add(const std::string& AString, bool AddDelimiter) {
  std::string linha = FTrimString ? core::Trim(AString) : AString;
  if (linha.empty()) return -1;
  if (AddDelimiter) linha += FDelimitador;
  FConteudo.push_back(std::move(linha));
  // Taken before the flush, which empties the list; with buffering the index therefore counts from
  // the last flush, not from the start of the file.
  const int indice = static_cast<int>(FConteudo.size()) - 1;
  if (FLinhasBuffer > 0 && static_cast<int>(FConteudo.size()) >= FLinhasBuffer) WriteBuffer();
  return indice;
}

void TZUZiTXTClass::Check(bool Condicao, const std::string& Msg) {
  if (!Condicao) AssignError(Msg);
}

void TZUZiTXTClass::Check(bool Condicao, const std::string& Formato, std::initializer_list<std::string> Args) {
  if (Condicao) return;
  std::string msg;
  auto arg = Args.begin();
  for (std::size_t i = 0; i < Formato.size(); ++i) {
    // A "%s" with no argument left stays in the message as it is, and surplus arguments are
    // ignored.
    if (Formato.compare(i, 2, "%s") == 0 && arg != Args.end()) {
      msg += *arg++;
      ++i;
    } else {
      msg += Formato[i];
    }
  }
  AssignError(msg);
}

void TZUZiTXTClass::AssignError(const std::string& MsnError) {
  // Returns normally after the handler, so a failed Check does not stop the caller unless the
  // handler throws.
  if (FOnError) FOnError(MsnError);
}

void TZUZiTXTClass::WriteBuffer() {
  if (FNomeArquivo.empty()) throw EZUZiTXTClassErro("\"NomeArquivo\" não especificado");
  std::string bytes;
  for (const auto& linha : FConteudo) bytes += platform::Utf8ToAnsi(linha) + "\r\n";
  std::ofstream out(FNomeArquivo, std::ios::binary | std::ios::app);
  if (!out)
    throw EZUZiTXTClassErro("Não foi possível abrir o arquivo \"" + FNomeArquivo + "\": " + std::strerror(errno));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close because a write error may appear only when the stream empties its buffer.
  // The throw comes before the clearing, so the lines are still in memory.
  if (!out) throw EZUZiTXTClassErro("Não foi possível gravar o arquivo \"" + FNomeArquivo + "\"");
  // Without buffering the lines stay in FConteudo, and another call appends them again unless the
  // caller clears them first.
  if (FLinhasBuffer > 0) FConteudo.clear();
}

void TZUZiTXTClass::LoadFromFile() {
  if (FNomeArquivo.empty()) throw EZUZiTXTClassErro("\"Nome do Arquivo\" não especificado");
  std::ifstream in(FNomeArquivo, std::ios::binary);
  if (!in)
    throw EZUZiTXTClassErro("Não foi possível abrir o arquivo \"" + FNomeArquivo + "\": " + std::strerror(errno));
  std::ostringstream s;
  s << in.rdbuf();
  const std::string texto = s.str();
  // Cleared only once the file has been read, so a failed open keeps the earlier lines.
  FConteudo.clear();
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t fim = texto.find_first_of("\r\n", i);
    if (fim == std::string::npos) {
      FConteudo.push_back(platform::AnsiToUtf8(texto.substr(i)));
      break;
    }
    FConteudo.push_back(platform::AnsiToUtf8(texto.substr(i, fim - i)));
    // CR LF counts as one break, and so does a lone CR or LF: "a\r\n\r\nb" gives "a", "" and "b".
    // A break at the very end adds no empty line.
    i = fim + (texto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
  }
}

void TZUZiTXTClass::Reset() {
  FConteudo.clear();
  if (!FNomeArquivo.empty()) {
    std::error_code ec;
    std::filesystem::remove(FNomeArquivo, ec);
  }
}

}  // namespace vx::fiscalprinter
