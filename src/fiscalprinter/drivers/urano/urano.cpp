/*
 * Carries each command to the printer over the serial port and turns its answer into data, a
 * paper-out event or an exception. A caller that expects data sets fsBytesResp and then calls
 * Comando; VerificaFimLeitura uses that count to end the read, and EnviaComando_ECF puts it back
 * to zero when the exchange ends. The state query and the register readers are thin layers over
 * this path. Ativar opens the port and accepts the printer only once its version register has been
 * read.
 */
#include "fiscalprinter/drivers/urano/urano.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "fiscalprinter/drivers/urano/urano_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

constexpr char kUrSucesso = '!';
const std::string kUrEstado = "23XXXXX";
// A register's amount: a point before the cents, commas between the thousands, no sign.
constexpr TFormaLidaECF kUrValorRegistro{.Separador = '.', .Milhar = ',', .BrancoZero = true};

}  // namespace

// --- creation and framing ----------------------------------------------------------------------

DUVIvUZEUrano::DUVIvUZEUrano(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsRTS_CTS);
  fpModeloStr = "Urano";
  fpRFDID = "UR";
}

// An empty command stays empty instead of becoming a bare ESC "f" prefix.
std::string DUVIvUZEUrano::PreparaCmd(const std::string& cmd) const {
  if (cmd.empty()) return "";
  return "\x1B" "f" + cmd;
}

// Zero or a negative time-out takes the overload without one, so callers may pass a computed value
// that comes out at zero.
std::string DUVIvUZEUrano::Comando(const std::string& cmd, int32_t lTimeOut) {
  return lTimeOut > 0 ? EnviaComando(cmd, lTimeOut) : EnviaComando(cmd);
}

// --- the exchange ------------------------------------------------------------------------------

std::string DUVIvUZEUrano::EnviaComando_ECF(const std::string& cmd) {
  // Whatever happens, the next command expects a bare status byte unless it says otherwise.
  struct Volta {
    // A reference, so the destructor clears the member itself, on a throw as well as on a return.
    int32_t& n;
    ~Volta() { n = 0; }
  } volta{fsBytesResp};
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  // An empty frame never counts as sent, so it would be offered again for ever.
  if (cmd.empty()) throw EZUZiECFCMDInvalido("Comando vazio não pode ser enviado à Impressora " + fpModeloStr);
  // These answers carry their meaning in the first byte, so they go back whole, without the status
  // check below.
  const bool consultaEstado = cmd == kUrEstado || cmd.rfind("27", 0) == 0;
  const std::string frame = PreparaCmd(cmd);
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  if (fpDevice != nullptr) fpDevice->Limpar();
  // Only a successful transmission or an exception ends the loop. The device is cleared before
  // each try so that stale bytes are not taken for this command's answer.
  for (;;) {
    if (fpDevice != nullptr) fpDevice->Limpar();
    if (TransmiteComando(frame)) break;
  }
  fpComandoEnviado = frame;
  // This wait precedes each read, so no exchange takes less than 300 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  LeResposta();

  const std::string r = fpRespostaComando;
  if (consultaEstado) return r;
  // An empty answer is looked up as code 0 and cannot pass for success.
  const uint8_t codigo = r.empty() ? 0 : static_cast<uint8_t>(r[0]);
  const std::string dados = r.empty() ? "" : r.substr(1);
  if (codigo == static_cast<uint8_t>(kUrSucesso)) {
    if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
    return dados;
  }
  const auto* fim = std::end(kUranoStatus);
  const auto* it = std::find_if(std::begin(kUranoStatus), fim, [&](const TUranoStatus& s) { return s.Codigo == codigo; });
  std::string texto = "Erro retornado pelo ECF: ";
  if (it != fim) {
    texto = it->Texto;
  } else {
    // Codes not in the table are shown in decimal with at least two digits: 5 gives "05".
    texto += (codigo < 10 ? "0" : "") + std::to_string(codigo);
  }
  const std::string mensagem = "Erro retornado pela Impressora: " + fpModeloStr + "\n\n" + texto;
  // Paper-out does not throw here: if DoOnErrorSemPapel returns, the caller gets the data as after
  // a success.
  if (it != fim && it->SemPapel) {
    GravaLog(mensagem);
    DoOnErrorSemPapel();
    return dados;
  }
  throw EZUZiECFSemResposta(mensagem);
}

bool DUVIvUZEUrano::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  // The free answer of a fiscal-memory reading is whatever the first read brought.
  if (fsBytesResp < 0) return !Retorno.empty();
  // The extra byte is the status: 0 expected data bytes end the read at 1 byte, a register's 21 at
  // 22.
  return static_cast<int32_t>(Retorno.size()) >= fsBytesResp + 1;
}

// --- state and registers -----------------------------------------------------------------------

DUVIvUZEEstado DUVIvUZEUrano::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  const std::string r = Comando(kUrEstado);
  DUVIvUZEEstado e = estDesconhecido;
  // An empty or unlisted answer leaves the state as estDesconhecido.
  switch (r.empty() ? '\0' : r[0]) {
    case '2': e = estRequerZ; break;
    case 'v': e = estLivre; break;
    case 'w': e = estVenda; break;
    case 'x':
    case 'y': e = estPagamento; break;
    case '|': e = estBloqueada; break;
    case '}':
    case '~':
    case '\x7F': e = estRelatorio; break;
    default: break;
  }
  fpEstado = e;
  return fpEstado;
}

// The "27" prefix makes the exchange return the answer unstripped, so "1" is compared with the
// whole of it.
bool DUVIvUZEUrano::GetPoucoPapel() { return Comando("271XXXXX") == "1"; }
bool DUVIvUZEUrano::GetGavetaAberta() { return false; }
bool DUVIvUZEUrano::GetHorarioVerao() { return false; }
bool DUVIvUZEUrano::GetArredonda() { return false; }

std::string DUVIvUZEUrano::RegistroBruto(const std::string& Registrador) {
  // Must be set right before the command, as the count lasts for one exchange only.
  fsBytesResp = 21;
  return Comando("24" + Registrador + "XXXXX");
}

std::string DUVIvUZEUrano::RetornaInfoECF(const std::string& Registrador) {
  return platform::Trim(RegistroBruto(Registrador));
}

double DUVIvUZEUrano::RetornaInfoECFValor(const std::string& ARegistrador) {
  // "1,234.56" reads as 1234.56, becomes 123456 cents and is divided back, which drops any
  // fraction of a cent.
  const double v = NumeroLidoECF(RetornaInfoECF(ARegistrador), kUrValorRegistro);
  return static_cast<double>(SchInteiro(v, 2)) / 100;
}

std::string DUVIvUZEUrano::Registro(int32_t n) { return RetornaInfoECF(SchZeros(n, 2)); }
double DUVIvUZEUrano::RegistroValor(int32_t n) { return RetornaInfoECFValor(SchZeros(n, 2)); }
platform::Decimal DUVIvUZEUrano::RegistroDecimal(int32_t n) {
  // MetadePar sends a tie to the even cent: 0.125 becomes 0.12.
  return DecimalLidoECF(Registro(n), kUrValorRegistro).Arredonda(2, platform::Decimal::Regra::MetadePar);
}

std::string DUVIvUZEUrano::GetNumVersao() {
  // Kept until the next Ativar; a blank answer is not kept, so the next call asks again.
  if (fsNumVersao.empty()) fsNumVersao = Registro(kUrRegNumVersao);
  return fsNumVersao;
}

// --- activation --------------------------------------------------------------------------------

void DUVIvUZEUrano::Ativar() {
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  fpDevice->SetHandShake(devices::hsRTS_CTS);
  DUVIvUZEClass::Ativar();
  // The cached identification may belong to the printer of an earlier activation, so it is dropped
  // before the first read.
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumCRO.clear();
  fsBytesResp = 0;
  fpIdentificaConsumidorRodape = true;
  try {
    // This is the first register read, and it proves that the printer answers; a blank version
    // counts as a failure too.
    if (GetNumVersao().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
  } catch (...) {
    // Undoes the base activation so that a failed start does not leave the driver active, then
    // passes the same error on.
    Desativar();
    throw;
  }
}

}  // namespace vx::fiscalprinter
