/*
 * Frames commands for the Schalter printer, judges when an answer or a printout is complete, and
 * decodes status, identification and text fields. Consulta looks up the expected answer length by
 * the command's first byte and leaves it in fsBytesResp; the reading check uses it while bytes
 * arrive, and EnviaComando_ECF uses it to interpret the result and then sets it back to 1. That
 * shared length holds for one exchange only, so a command with a longer answer has to go through
 * Consulta. The free functions at the top read numbers and lines for other code too.
 */
#include "fiscalprinter/drivers/schalter/schalter.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

struct TSchalterErro {
  int32_t Codigo;
  const char* Texto;
};
// A negative `Bytes` means an answer of no fixed length, which VerificaFimLeitura ends at an EOT
// character.
struct TSchalterResposta {
  uint8_t Comando;
  int32_t Bytes;
};
#include "fiscalprinter/drivers/schalter/schalter_tabelas.inc"

constexpr char kSchESC = '\x1B';
constexpr char kSchEOT = '\x04';
const std::string kSchStatus = "\xDF  ";

// The search goes on after the inserted value, so a value that contains the mark cannot cause an
// endless loop.
void SchSubstitui(std::string& texto, const std::string& marca, const std::string& valor) {
  for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size()))
    texto.replace(p, marca.size(), valor);
}

// The text of an answer code; empty when the code is no error.
std::string SchTextoErro(int32_t codigo, const std::string& modelo) {
  if (codigo == 0) return "";
  const auto* fim = std::end(kSchalterErros);
  const auto* it = std::find_if(std::begin(kSchalterErros), fim, [&](const TSchalterErro& e) { return e.Codigo == codigo; });
  // A code outside the table gets the general text, whose "{n}" mark, where present, is replaced
  // by the number.
  std::string texto = it != fim ? it->Texto : kSchalterErroOutro;
  SchSubstitui(texto, "{m}", modelo);
  SchSubstitui(texto, "{n}", std::to_string(codigo));
  return texto;
}

}  // namespace

// The last point or comma is the decimal one and earlier ones are dropped: "1.234,56" gives
// 1234.56. With `semPontos`, points go first, so "1.234" is 1234 instead of 1.234. Blank or
// unreadable text gives 0.
double SchNumero(const std::string& campo, bool semPontos) {
  std::string t = platform::Trim(campo);
  if (semPontos) std::erase(t, '.');
  for (char& c : t)
    if (c == ',') c = '.';
  const size_t ultimo = t.rfind('.');
  if (ultimo != std::string::npos) {
    std::string antes = t.substr(0, ultimo);
    std::erase(antes, '.');
    t = antes + t.substr(ultimo);
  }
  if (t.empty()) return 0;
  // TryStrToFloat expects the process's own decimal separator, so the point is changed to it last.
  for (char& c : t)
    if (c == '.') c = core::ProcessFormatSettings().DecimalSeparator;
  double v = 0;
  return core::TryStrToFloat(t, v) ? v : 0;
}

double SchValor(const std::string& campo) { return SchValorDecimal(campo).ToDouble(); }

platform::Decimal SchValorDecimal(const std::string& campo) {
  // Points group the thousands, a comma starts the cents; no total has a sign.
  return DecimalLidoECF(campo, {.Separador = ',', .Milhar = '.', .BrancoZero = true});
}

// CR, LF and the pair CR LF each end one line. Blank lines are kept, and so is a last line without
// an ending.
std::vector<std::string> SchLinhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::string linha;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      linhas.push_back(platform::AnsiToUtf8(linha));
      linha.clear();
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      linha += c;
    }
  }
  if (!linha.empty()) linhas.push_back(platform::AnsiToUtf8(linha));
  return linhas;
}

// --- creation and framing ----------------------------------------------------------------------

DUVIvUZESchalter::DUVIvUZESchalter(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) {
    fpDevice->SetParity(devices::pEven);
    fpDevice->SetHandShake(devices::hsRTS_CTS);
  }
  fpColunas = 48;
  fpPaginaDeCodigo = 1252;
  fpModeloStr = "Schalter";
  fpRFDID = "SC";
}

// Commands beginning with "n" end in CR and have no checksum. The others get a last byte that
// brings the sum of the frame to a multiple of 256: ESC, "f", DF and two blanks add up to 416,
// reduced to 160, so the byte is 96.
std::string DUVIvUZESchalter::PreparaCmd(const std::string& cmd) const {
  if (cmd.empty()) return "";
  if (cmd[0] == 'n') return kSchESC + cmd + "\r";
  std::string f = std::string(1, kSchESC) + "f" + cmd;
  int32_t soma = 0;
  for (unsigned char b : f) {
    soma += b;
    while (soma > 256) soma -= 256;
  }
  return f + static_cast<char>(256 - soma);
}

std::string DUVIvUZESchalter::Consulta(const std::string& cmd, int32_t lTimeOut) {
  // A command that is not in the table is answered by a single status byte.
  fsBytesResp = 1;
  if (!cmd.empty()) {
    for (const auto& r : kSchalterRespostas)
      if (r.Comando == static_cast<uint8_t>(cmd[0])) fsBytesResp = r.Bytes;
  }
  return lTimeOut > 0 ? EnviaComando(cmd, lTimeOut) : EnviaComando(cmd);
}

void DUVIvUZESchalter::Imprime(const std::string& cmd, int32_t lTimeOut) {
  // Set before the exchange, because VerificaFimLeitura clears it when a bare error status shows
  // that nothing will print.
  fsAguardaImpressao = true;
  Consulta(cmd, lTimeOut);
}

// --- the exchange ------------------------------------------------------------------------------

std::string DUVIvUZESchalter::EnviaComando_ECF(const std::string& cmd) {
  // The destructor resets the length on every way out, exceptions included, so the next command
  // does not inherit it.
  struct Volta {
    int32_t& n;
    ~Volta() { n = 1; }
  } volta{fsBytesResp};
  TrocaQuadro(PreparaCmd(cmd), 20);

  std::string r = fpRespostaComando;
  // An empty answer is treated as status 0, which is no error.
  if (r.empty()) r.assign(1, '\0');
  // An answer of open length with more than one byte is text, so its first byte must not be taken
  // for an error code.
  const int32_t codigo = fsBytesResp >= 0 || r.size() == 1 ? static_cast<uint8_t>(r[0]) : 0;
  std::string erro;
  if (codigo == kSchESC) {
    // A framed answer carries its own checksum: framing its body again must give it back.
    const std::string corpo = r.size() > 3 ? r.substr(2, r.size() - 3) : "";
    if (PreparaCmd(corpo) != r) erro = SchTextoErro(codigo, fpModeloStr);
  } else {
    erro = SchTextoErro(codigo, fpModeloStr);
  }
  return ConcluiResposta(r, erro, codigo == 81);
}

// For an open-length answer, EOT must be among the last three characters and no bytes may be
// waiting, since the same character could also turn up in the middle of the data. If the port
// cannot report waiting bytes, the EOT alone decides. Fixed-length answers end at their byte
// count.
bool DUVIvUZESchalter::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  if (fsBytesResp < 0) {
    const size_t desde = Retorno.size() > 3 ? Retorno.size() - 3 : 0;
    bool completo = !Retorno.empty() && Retorno.find(kSchEOT, desde) != std::string::npos;
    if (completo && fpDevice != nullptr) {
      try {
        completo = fpDevice->BytesParaLer() <= 0;
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): nothing waiting can be seen
      }
    }
    if (!completo) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return completo;
  }
  if (static_cast<int32_t>(Retorno.size()) >= fsBytesResp) return true;
  // A bare error status where a longer answer was expected: nothing more comes and nothing prints.
  if (fsBytesResp != 1 && Retorno.size() == 1 && Retorno[0] != kSchESC) {
    fsAguardaImpressao = false;
    return true;
  }
  return false;
}

bool DUVIvUZESchalter::VerificaFimImpressao(platform::TDateTime& TempoLimite) {
  if (!EmLinha(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return false;
  }
  // The printer keeps silent while it prints, so a whole status answer means it has finished.
  const int32_t esperado = fsBytesResp;
  // A status answer is complete at eight bytes. The query goes straight to the device because this
  // poll runs while another command is still being completed, and old input is cleared first so
  // that it cannot pass for the answer.
  fsBytesResp = 8;
  std::string r;
  try {
    const std::string frame = PreparaCmd(kSchStatus);
    fpDevice->Limpar();
    fpDevice->EnviaString(frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the next poll asks again
  }
  for (int i = 0; i < 10 && !VerificaFimLeitura(r, TempoLimite); ++i) {
    try {
      r += fpDevice->LeString(100);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): as for a silent printer
    }
  }
  const bool fim = VerificaFimLeitura(r, TempoLimite);
  // The command's answer is decoded after this poll by the length it expected.
  fsBytesResp = esperado;
  return fim;
}

// --- state and identification ------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZESchalter::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  if (fsEmPagamento) {
    fpEstado = estPagamento;
    return fpEstado;
  }
  const std::string r = Consulta(kSchStatus);
  const char c = r.size() >= 6 ? r[5] : ' ';
  DUVIvUZEEstado e = estLivre;
  switch (c) {
    case 'A':
    case 'Z': e = estVenda; break;
    case 'c': e = estDesconhecido; break;
    case 'q': e = estRequerZ; break;
    case 's': e = estBloqueada; break;
    case 'z': e = estRelatorio; break;
    case '{':
    case '|': e = estPagamento; break;
    default: break;
  }
  if (e == estVenda && SchTrecho(Consulta("\xE0  "), 8, 1) == "0") e = estNaoFiscal;
  fpEstado = e;
  return fpEstado;
}

bool DUVIvUZESchalter::GetGavetaAberta() {
  const std::string r = Consulta(kSchStatus);
  // One bit of the seventh status byte is tested, and GetPoucoPapel tests another; a shorter
  // answer reads as false.
  return r.size() >= 7 && (static_cast<uint8_t>(r[6]) & 8) != 0;
}

bool DUVIvUZESchalter::GetPoucoPapel() {
  const std::string r = Consulta(kSchStatus);
  return r.size() >= 7 && (static_cast<uint8_t>(r[6]) & 2) != 0;
}

std::string DUVIvUZESchalter::GetNumSerie() { return platform::Trim(SchTrecho(Consulta("\xE4  "), 36, 10)); }

std::string DUVIvUZESchalter::GetNumVersao() {
  if (!fsNumVersao.empty()) return fsNumVersao;
  std::string versao;
  bool lida = true;
  try {
    const std::string r = Consulta("\xE4  ");
    // The literal is split because "f" is a hexadecimal digit and would otherwise be taken into
    // the \x1B escape.
    if (r.rfind("\x1B" "f\xE4", 0) == 0) versao = SchTrecho(r, 31, 4);
  } catch (const std::exception&) {
    // A printer that does not tell its version is taken for the oldest one, for this call
    // only: the next operation asks again.
    versao = "2.04";
    lida = false;
  }
  // Versao converts this text with the process's decimal separator, so the printer's own is
  // replaced here.
  const char separador = core::ProcessFormatSettings().DecimalSeparator;
  for (char& c : versao)
    if (c == ',' || c == '.') c = separador;
  if (lida) fsNumVersao = versao;
  return versao;
}

double DUVIvUZESchalter::Versao() { return core::StrToFloat(platform::Trim(GetNumVersao())); }

// --- activation --------------------------------------------------------------------------------

void DUVIvUZESchalter::Ativar() {
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  fpDevice->SetHandShake(devices::hsRTS_CTS);
  DUVIvUZEClass::Ativar();
  // What was remembered may belong to a printer connected earlier, so it is dropped before the
  // first query.
  fsNumVersao.clear();
  fsNumECF.clear();
  fsDadosUsuario.clear();
  fsDadosLeituraX.clear();
  fsBytesResp = 1;
  try {
    // Reading the serial number proves that the printer answers. If it is empty or the query
    // throws, the driver is deactivated again before the error reaches the caller.
    if (GetNumSerie().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

}  // namespace vx::fiscalprinter
