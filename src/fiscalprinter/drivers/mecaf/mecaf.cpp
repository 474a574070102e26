/*
 * Exchanges framed text with the printer and turns the answers into states, counters and totals.
 * EnviaComando_ECF frames a command, strips the answer, sorts it into success, refusal or garbage
 * and leaves a refusal's code in fsCodigoErro. On top of it, LeStatus reads the bytes that
 * GetEstado ranks into one state, and LeRegistro fetches registers whose fields MecLe cuts out and
 * checks by table rows. Ativar comes first: it clears the values kept from an earlier connection
 * and reads the firmware version, which also settles the column count.
 */
#include "fiscalprinter/drivers/mecaf/mecaf.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/mecaf/mecaf_comum.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "fiscalprinter/files/txt_class.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

struct TMecafErro {
  int32_t Codigo;
  const char* Texto;
};
// Says where a field lies in a register's answer and how MecLe reads it. Inicio counts from 1.
// Leitura 'C' is an amount, 'B' an amount that may be blank, 'I' a counter written with Zeros
// digits; any other letter takes the text as it stands.
struct TMecafRegistro {
  int32_t Registro;
  size_t Inicio;
  size_t Tamanho;
  char Leitura;
  size_t Zeros;
};
#include "fiscalprinter/drivers/mecaf/mecaf_tabelas.inc"

constexpr char kMecETX = '\x03';
const char* const kMecRespostaInvalida = "Resposta do ECF inválida";

std::string MecTextoErro(int32_t codigo) {
  const auto* fim = std::end(kMecafErros);
  const auto* it = std::find_if(std::begin(kMecafErros), fim, [&](const TMecafErro& e) { return e.Codigo == codigo; });
  if (it != fim) return it->Texto;
  std::string texto = kMecafErroOutro;
  const size_t p = texto.find("{n}");
  if (p != std::string::npos) texto.replace(p, 3, std::to_string(codigo));
  return texto;
}

}  // namespace

int32_t MecInteiroCampo(const std::string& campo) {
  const std::string t = platform::Trim(campo);
  if (t.empty() || t.size() > 18 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  // At most 18 digits get here, which a 64-bit integer holds; the remainder then keeps the result
  // within int32, so 2147483650 gives 2.
  return static_cast<int32_t>(std::stoll(t) % 2147483648LL);
}

bool MecCentavosLidos(const std::string& campo, double& valor) {
  const std::string t = platform::Trim(campo);
  // Up to 19 digits: the grand total and gross sales fill a 19-character field, which an
  // unsigned 64-bit count of cents holds whole.
  if (t.empty() || t.size() > 19 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  valor = static_cast<double>(std::stoull(t)) / 100.0;
  return true;
}

double MecCentavosCampo(const std::string& campo) {
  double v = 0;
  return MecCentavosLidos(campo, v) ? v : 0;
}

uint8_t MecByteHex(const std::string& r, size_t pos) {
  const std::string h = SchTrecho(r, pos, 2);
  // Both characters are checked first because stoi stops at the first bad one: "4G" would pass as
  // 4.
  if (h.size() != 2 || !std::all_of(h.begin(), h.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    throw platform::EConvertError("'" + h + "' is not a valid integer value");
  return static_cast<uint8_t>(std::stoi(h, nullptr, 16));
}

// --- creation and framing ----------------------------------------------------------------------

DUVIvUZEMecaf::DUVIvUZEMecaf(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsRTS_CTS);
  fpModeloStr = "Mecaf";
  fpColunas = 40;
  fpPaginaDeCodigo = 1252;
}

std::string DUVIvUZEMecaf::PreparaCmd(const std::string& cmd) { return "\x02\x1B$" + cmd + kMecETX; }

std::string DUVIvUZEMecaf::LimpaStr(const std::string& bytes) {
  std::string r = bytes;
  std::replace(r.begin(), r.end(), '\0', ' ');
  return r;
}

// Accents go while the text is still UTF-8. After the conversion one byte is one printed
// character, which the width counts of the callers rely on.
std::string DUVIvUZEMecaf::SemAcentos(const std::string& Texto) { return platform::Utf8ToAnsi(TiraAcentos(Texto)); }

// --- the exchange ------------------------------------------------------------------------------

std::string DUVIvUZEMecaf::EnviaComando_ECF(const std::string& cmd) {
  TrocaQuadro(PreparaCmd(cmd), 20);

  const std::string& bruto = fpRespostaComando;
  // The first and last bytes of the frame are dropped, so character 1 of r is the sign. Fewer than
  // two bytes give an empty r, which ends as an invalid answer below.
  const std::string r = bruto.size() >= 2 ? bruto.substr(1, bruto.size() - 2) : "";
  const std::string digitos = SchTrecho(r, 6, 2);
  const int32_t codigo = digitos.size() == 2 && std::isdigit(static_cast<unsigned char>(digitos[0])) &&
                                 std::isdigit(static_cast<unsigned char>(digitos[1]))
                             ? std::stoi(digitos)
                             : 0;
  std::string erro;
  // Cleared for each exchange and set before ConcluiResposta learns of the refusal, since
  // CancelaCupom reads the code while it handles the exception.
  fsCodigoErro = 0;
  if (!r.empty() && r[0] == '+') {
    if (codigo == 1) DoOnMsgPoucoPapel();
  } else if (!r.empty() && r[0] == '-') {
    erro = MecTextoErro(codigo);
    fsCodigoErro = codigo;
  } else {
    // A cut or garbled answer tells nothing of what the printer did: it is no success.
    erro = kMecRespostaInvalida;
  }
  return ConcluiResposta(r, erro, codigo == 33 && !r.empty() && r[0] == '-');
}

bool DUVIvUZEMecaf::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  return !Retorno.empty() && Retorno.back() == kMecETX;
}

// --- registers and status ----------------------------------------------------------------------

std::string DUVIvUZEMecaf::LeRegistro(int32_t Registro) {
  std::string r = EnviaComando("34M" + SchZeros(Registro, 2));
  return !r.empty() && r[0] == '+' ? r : "";
}

std::vector<uint8_t> DUVIvUZEMecaf::LeStatus() {
  const std::string r = EnviaComando("32");
  std::vector<uint8_t> b;
  // Ten hexadecimal digits from character 6 make the five bytes: "24" there gives a first byte of
  // 0x24, with bits 0x20 and 0x04 on.
  for (size_t pos = 6; pos <= 14; pos += 2) b.push_back(MecByteHex(r, pos));
  return b;
}

std::string DUVIvUZEMecaf::DataMovimentoDDMMYY() {
  // The printer has been seen to write this date both as dd/mm/yy and as ddmmyy: without the
  // slashes both read the same.
  std::string d = SchTrecho(LeRegistro(83), 6, 8);
  // "05/03/24" becomes 050324. An answer without slashes may bring two more characters along,
  // which the cut to six removes.
  std::erase(d, '/');
  d = platform::Trim(d).substr(0, 6);
  return d.size() == 6 && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; }) ? d : "";
}

bool DUVIvUZEMecaf::RelatorioAberto() { return (MecByteHex(EnviaComando("34M84"), 6) & 0x07) != 0; }

DUVIvUZEEstado DUVIvUZEMecaf::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  const auto b = LeStatus();
  std::string ultimaZ;
  // The date costs another exchange, so it is read only when this bit makes it matter.
  if ((b[0] & 0x04) != 0) ultimaZ = DataMovimentoDDMMYY();
  DUVIvUZEEstado e;
  // The first match wins, so the order is a ranking: with 0x21 in b[0] a Z is due and a coupon is
  // open, and the Z is reported. Payment is tested before sale because both need bit 0x01. A date
  // that is unreadable or not today's falls through the blocked test. The open report takes one
  // more command, so it is asked last.
  if ((b[0] & 0x20) != 0)
    e = estRequerZ;
  else if ((b[3] & 0x80) != 0)
    e = estRequerX;
  else if ((b[0] & 0x04) != 0 && !ultimaZ.empty() && ultimaZ == core::FormatDateTime("ddmmyy", platform::Now()))
    e = estBloqueada;
  else if ((b[0] & 0x01) != 0 && (b[4] & 0x32) != 0)
    e = estPagamento;
  else if ((b[0] & 0x01) != 0)
    e = estVenda;
  else
    e = RelatorioAberto() ? estRelatorio : estLivre;
  fpEstado = e;
  return fpEstado;
}

bool DUVIvUZEMecaf::GetGavetaAberta() { return (LeStatus()[2] & 0x02) != 0; }
bool DUVIvUZEMecaf::GetPoucoPapel() { return (LeStatus()[2] & 0x40) != 0; }
bool DUVIvUZEMecaf::GetHorarioVerao() { return (LeStatus()[0] & 0x40) != 0; }
bool DUVIvUZEMecaf::GetChequePronto() { return (LeStatus()[3] & 0x04) != 0; }

bool DUVIvUZEMecaf::GetArredonda() {
  if (fsArredonda == ' ') {
    const std::string r = LeRegistro(84);
    uint8_t b = 0;
    // Only a register that cannot be decoded is forgiven, and the 'N' that results stays cached
    // until Ativar clears it. An exception from the exchange itself passes to the caller.
    try {
      b = MecByteHex(r, 6);
    } catch (const platform::EConvertError&) {  // NOLINT(bugprone-empty-catch): unreadable counts as 0
    }
    fsArredonda = (b & 0x40) != 0 ? 'S' : 'N';
  }
  return fsArredonda == 'S';
}

std::string DUVIvUZEMecaf::GetNumVersao() {
  if (fsNumVersao.empty()) fsNumVersao = SchTrecho(LeRegistro(47), 6, 7);
  return fsNumVersao;
}

bool DUVIvUZEMecaf::IsOldMecaf() {
  const std::string v = GetNumVersao();
  for (const char* antiga : {"201", "301", "400", "302"})
    if (v.find(antiga) != std::string::npos) return true;
  return false;
}

// --- activation --------------------------------------------------------------------------------

void DUVIvUZEMecaf::Ativar() {
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  fpDevice->SetHandShake(devices::hsRTS_CTS);
  DUVIvUZEClass::Ativar();
  // Another printer may be on the port now, so these values have to be read again.
  fsNumVersao.clear();
  fsNumCRO.clear();
  fsCNPJ.clear();
  fsIE.clear();
  fsNumECF.clear();
  fsArredonda = ' ';
  try {
    // Reading the version doubles as the test that a printer answers. Version 302 counts as old
    // but prints 40 columns, so its line has to follow the one that sets 48.
    if (GetNumVersao().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
    if (IsOldMecaf()) fpColunas = 48;
    if (fsNumVersao.find("302") != std::string::npos) fpColunas = 40;
  } catch (...) {
    Desativar();
    throw;
  }
}

// --- counters and totals read from one register field -------------------------------------------

namespace {

// The field as its row says; "" or 0 when the register does not answer with "+".
struct MecCampo {
  std::string Texto;
  double Valor = 0;
  platform::Decimal Decimal = platform::Decimal::DeInteiro(0);  // Valor as the register's digits wrote it
  bool Lido = false;
};

// An empty answer returns the defaults. When the register did answer but its field is not what the
// row promises, this raises, so a bad read is not taken for zero. A 'C' field of 6 characters at
// position 6 needs an answer of exactly 11.
MecCampo MecLe(const std::string& r, const TMecafRegistro& reg, const std::string& modelo) {
  MecCampo c;
  if (r.empty()) return c;
  c.Lido = true;
  const std::string campo = SchTrecho(r, reg.Inicio, reg.Tamanho);
  auto invalida = [&](const std::string& lido) {
    return EZUZiECFSemResposta("Erro retornado pela Impressora: " + modelo + "\n\n" + kMecRespostaInvalida +
                               " (registrador " + std::to_string(reg.Registro) + ": '" + lido + "')");
  };
  // A counter's or a total's register holds that one field: an answer that goes on past it or
  // stops short of it carries another number than the field's (a COO of 7 digits is no COO).
  if ((reg.Leitura == 'C' || reg.Leitura == 'I') && r.size() != static_cast<size_t>(reg.Inicio - 1 + reg.Tamanho))
    throw invalida(r.size() >= static_cast<size_t>(reg.Inicio) ? r.substr(static_cast<size_t>(reg.Inicio) - 1) : "");
  if (reg.Leitura == 'C' || reg.Leitura == 'B') {
    // A total the register holds in other than digits is not a total of 0: the grand total
    // and the day's totals feed the Z data and the fiscal files. A day's totaliser the printer
    // has not used yet is all blanks, and that is its 0.
    if (reg.Leitura == 'B' && campo.find_first_not_of(' ') == std::string::npos) return c;
    if (!MecCentavosLidos(campo, c.Valor)) throw invalida(campo);
    ValorECFLimitado(c.Valor, campo);
    // Built from the digits rather than from Valor, because a double cannot hold every 19-digit
    // count of cents exactly.
    c.Decimal = DecimalLidoECF(campo, {.Casas = 2});
  } else if (reg.Leitura == 'I') {
    // Digits only: a letter or a blank among them is a garbled counter, not the counter 0.
    if (campo.empty() || !std::all_of(campo.begin(), campo.end(), [](char d) { return d >= '0' && d <= '9'; }))
      throw invalida(campo);
    c.Texto = SchZeros(MecInteiroCampo(campo), reg.Zeros);
  } else
    c.Texto = campo;
  return c;
}

}  // namespace

// The getter's name is pasted onto kMecaf to find its table row, so GetNumCRZ reads
// kMecafGetNumCRZ, and a new getter needs a row named to match. Nothing is cached: each call asks
// the printer again.
#define VX_MECAF_TEXTO(GETTER) \
  std::string DUVIvUZEMecaf::GETTER() { return MecLe(LeRegistro(kMecaf##GETTER.Registro), kMecaf##GETTER, fpModeloStr).Texto; }
#define VX_MECAF_VALOR(GETTER) \
  double DUVIvUZEMecaf::GETTER() { return MecLe(LeRegistro(kMecaf##GETTER.Registro), kMecaf##GETTER, fpModeloStr).Valor; }
VX_MECAF_TEXTO(GetNumCupom)
VX_MECAF_TEXTO(GetNumCRZ)
VX_MECAF_TEXTO(GetNumSerie)
VX_MECAF_TEXTO(GetNumCCF)
VX_MECAF_TEXTO(GetNumCOOInicial)
platform::Decimal DUVIvUZEMecaf::GetSubTotal() {
  // Written out because it returns the exact Decimal, which neither macro does.
  return MecLe(LeRegistro(kMecafGetSubTotal.Registro), kMecafGetSubTotal, fpModeloStr).Decimal;
}
VX_MECAF_VALOR(GetGrandeTotal)
VX_MECAF_VALOR(GetVendaBruta)
VX_MECAF_VALOR(GetTotalIsencao)
VX_MECAF_VALOR(GetTotalNaoTributado)
VX_MECAF_VALOR(GetTotalSubstituicaoTributaria)
VX_MECAF_VALOR(GetTotalDescontos)
VX_MECAF_VALOR(GetTotalAcrescimos)
VX_MECAF_VALOR(GetTotalCancelamentos)
VX_MECAF_VALOR(GetTotalDescontosISSQN)
VX_MECAF_VALOR(GetTotalAcrescimosISSQN)
VX_MECAF_VALOR(GetTotalCancelamentosISSQN)
#undef VX_MECAF_TEXTO
#undef VX_MECAF_VALOR

std::string DUVIvUZEMecaf::GetNumCRO() {
  // Cached after the first good read; an empty text is not kept, so the next call asks again.
  if (fsNumCRO.empty()) fsNumCRO = MecLe(LeRegistro(kMecafGetNumCRO.Registro), kMecafGetNumCRO, fpModeloStr).Texto;
  return fsNumCRO;
}

std::string DUVIvUZEMecaf::GetNumECF() {
  if (fsNumECF.empty()) fsNumECF = MecLe(LeRegistro(kMecafGetNumECF.Registro), kMecafGetNumECF, fpModeloStr).Texto;
  return fsNumECF;
}

}  // namespace vx::fiscalprinter
