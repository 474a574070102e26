/*
 * Gives the printer drivers their common base: the cycle of one command, the log, the wait window
 * and the operations built from several commands. EnviaComando takes the command lock, checks the
 * port and the printer, and hands over to the model's EnviaComando_ECF; a frame exchanged with
 * TrocaQuadro is sent, then read by LeResposta until the model's VerificaFimLeitura says it is
 * complete. The waiting flag and fComandoLock keep a second command out while one runs. Composite
 * operations go through Owner(), so they pass by the component. The window's state has its own
 * lock and condition, through which a key press ends a pause.
 */
#include "fiscalprinter/driver/driver_class.h"

#include <iconv.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <variant>

#include "core/functions.h"
#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "devices/channel/arquivo_log.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/files/txt_class.h"
#include "platform/escala_tempo.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "platform/parada.h"

namespace vx::fiscalprinter {

const char* const kEnderecoForum = "https://forum.vexoll.com.br/zuziecf";

namespace {

const char* const kOcupado = "Componente ZUZiECF ocupado\r\nAguardando resposta do comando anterior";
// Joins DoLeResposta, which puts it before a partial answer, to LeResposta, which looks for it at
// the start and turns it into an exception.
const char* const kMarcaTimeOut = "ZUZiErro:";
// A TDateTime counts days, so one second is 1/86400 of it.
constexpr double kSegundo = 1.0 / 86400.0;

using ArgFormato = std::variant<std::string, int64_t>;

// Formats "%s", "%d" and "%%" as the messages use them; false when the text asks for an
// argument that is missing or of the other kind.
bool TentaFormatar(const std::string& formato, const std::vector<ArgFormato>& args, std::string& saida) {
  // Built apart and moved to saida at the end, so a text that fails halfway leaves saida
  // untouched.
  std::string out;
  size_t proximo = 0;
  for (size_t i = 0; i < formato.size(); ++i) {
    if (formato[i] != '%') {
      out += formato[i];
      continue;
    }
    // A lone % at the end of the text is an error, not a plain character.
    if (++i >= formato.size()) return false;
    const char tipo = formato[i];
    if (tipo == '%') {
      out += '%';
      continue;
    }
    // Arguments are used up in order. "aguarde %d seg" with 5 gives "aguarde 5 seg"; without a
    // number it fails. Arguments left over are ignored.
    if (proximo >= args.size()) return false;
    const ArgFormato& arg = args[proximo++];
    if (tipo == 's' && std::holds_alternative<std::string>(arg)) {
      out += std::get<std::string>(arg);
    } else if (tipo == 'd' && std::holds_alternative<int64_t>(arg)) {
      out += std::to_string(std::get<int64_t>(arg));
    } else {
      return false;
    }
  }
  saida = std::move(out);
  return true;
}

// The formatted text, or the raw text when it does not fit the arguments.
std::string FormataOuCru(const std::string& formato, const std::vector<ArgFormato>& args) {
  std::string saida;
  return TentaFormatar(formato, args, saida) ? saida : formato;
}

// Whole seconds from a to b (never negative).
int64_t SegundosEntre(platform::TDateTime a, platform::TDateTime b) {
  // The small addition makes up for rounding in the day fractions: 5 seconds may come out as
  // 4.9999999 and would be cut to 4. The absolute value drops the direction, so a past moment
  // gives the same count as a future one.
  return static_cast<int64_t>(std::floor(std::fabs(b.Value - a.Value) * 86400.0 + 1e-6));
}

// The window the driver keeps when the host gives it none: no screen, the work runs at once.
std::string NomeIconv(uint16_t pagina) {
  // Turns a code page number into the name iconv knows: 65001 gives UTF-8, 28605 gives ISO-8859-15
  // and 850 gives CP850.
  if (pagina == 65001) return "UTF-8";
  if (pagina >= 28591 && pagina <= 28606) return "ISO-8859-" + std::to_string(pagina - 28590);
  return "CP" + std::to_string(pagina);
}

// Character by character, so that one the target cannot hold becomes '?' and the rest go on.
std::string Converte(const std::string& texto, const std::string& de, const std::string& para) {
  // iconv_open takes the target first and the source second.
  iconv_t cd = iconv_open(para.c_str(), de.c_str());
  // One side of each conversion is UTF-8, so the message names the other side, the one that was
  // configured.
  if (cd == reinterpret_cast<iconv_t>(-1)) throw EZUZiECFErro("Página de código não suportada: " + (de == "UTF-8" ? para : de));
  std::string out;
  const bool deUtf8 = de == "UTF-8";
  size_t i = 0;
  while (i < texto.size()) {
    size_t n = 1;
    if (deUtf8) {
      char32_t cp = 0;
      // Bytes that do not form a character give length 0; taking one byte then keeps the loop
      // moving forward.
      n = platform::DecodeUtf8(texto, i, cp, platform::Utf8Rules::Shape);
      if (n == 0) n = 1;
    }
    std::string entrada = texto.substr(i, n);
    char buf[16];
    char* pin = entrada.data();
    size_t inLeft = entrada.size();
    char* pout = buf;
    size_t outLeft = sizeof buf;
    // A call with null buffers resets the conversion state, so a character that failed does not
    // disturb the next one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == static_cast<size_t>(-1))
      out += '?';
    else
      out.append(buf, static_cast<size_t>(pout - buf));
    i += n;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

// Builds an 8.3 file name: three characters of the id filled up with 1, the last five of the
// serial number filled with leading zeros, then day, month and two-digit year as one character
// each. Id AB, serial 123 and 15 March 2024 give AB100123.F3O, as 15 is F and 24 is O. Values of
// 36 and above come out as Z.
std::string NomeArqCAT52(const std::string& CAT52ID, const std::string& NumSerie, platform::TDateTime DtMov) {
  auto letra = [](int valor) -> char {
    if (valor < 10) return static_cast<char>('0' + valor);
    if (valor < 36) return static_cast<char>('A' + valor - 10);
    return 'Z';
  };
  std::string id = CAT52ID.substr(0, 3);
  id.resize(3, '1');
  const std::string serie = platform::Trim(NumSerie);
  std::string ultimos = serie.size() > 5 ? serie.substr(serie.size() - 5) : serie;
  ultimos.insert(0, 5 - ultimos.size(), '0');
  const auto d = platform::DecodeDateTime(DtMov);
  return id + ultimos + "." + letra(d.Day) + letra(d.Month) + letra(d.Year % 100);
}

// --- life cycle --------------------------------------------------------------------------------

DUVIvUZEClass::DUVIvUZEClass(IZUZiECFComponente* AOwner) {
  // The owner is required because the composite operations call it through Owner(). The device is
  // borrowed from it, not owned: it must still exist when the destructor closes the port.
  if (AOwner == nullptr) throw EZUZiECFErro("Essa Classe deve ser instanciada por DUVIvUZE");
  fpOwner = AOwner;
  fpDevice = AOwner->Device();
  if (fpDevice != nullptr) fpDevice->SetDefaultValues();
}

DUVIvUZEClass::~DUVIvUZEClass() {
  try {
    // Named with its class because the derived part is already gone inside this destructor, so
    // this version is the one that can run.
    DUVIvUZEClass::Desativar();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a port that fails to close must not stop the release
  }
  fpDevice = nullptr;
}

// Does nothing when already active. The banner is logged before the port opens, so a failed
// opening still leaves its settings in the log, and fpAtivo is set last, so a throw leaves the
// driver inactive.
void DUVIvUZEClass::Ativar() {
  if (fpAtivo) return;
  if (fpDevice != nullptr) {
    const std::string regua(80, '-');
    GravaLog("\r\n" + regua + "\r\nATIVAR - " + core::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", platform::Now()) +
             " - Modelo: " + GetModeloStr() + " - Porta: " + fpDevice->GetPorta() +
             " - TimeOut: " + std::to_string(GetTimeOut()) + "\r\n         Device: " +
             fpDevice->DeviceToString(false) + "\r\n" + regua + "\r\n");
    fpDevice->Ativar();
  }
  // The printer's state is not known until it is asked.
  fpEstado = estDesconhecido;
  fpAtivo = true;
}

// The waiting flags are dropped even when the driver was not active. fpAtivo is cleared after the
// port has closed, so if closing throws, a later call tries again.
void DUVIvUZEClass::Desativar() {
  SetAguardandoResposta(false);
  fsAguardaImpressao = false;
  fpEstado = estNaoInicializada;
  if (fpAtivo) {
    if (fpDevice != nullptr) fpDevice->Desativar();
    fpAtivo = false;
  }
}

void DUVIvUZEClass::SetAtivo(bool valor) {
  if (valor)
    Ativar();
  else
    Desativar();
}

// Opens the port without touching fpAtivo. EnviaComando needs this because, with fsControlePorta,
// the port is closed after each command while the driver stays active.
void DUVIvUZEClass::AtivarPorta() {
  if (fpDevice != nullptr && !fpDevice->GetAtivo()) {
    GravaLog("   Ativando a porta: " + fpDevice->GetPorta());
    fpDevice->Ativar();
  }
}

void DUVIvUZEClass::DesativarPorta() {
  if (fpDevice != nullptr) {
    GravaLog("   Desativando a porta: " + fpDevice->GetPorta());
    fpDevice->Desativar();
  }
}

// --- properties --------------------------------------------------------------------------------

int32_t DUVIvUZEClass::GetTimeOut() const { return fpDevice != nullptr ? fpDevice->GetTimeOut() : 0; }

platform::TDateTime DUVIvUZEClass::PrazoResposta() const { return PrazoResposta(GetTimeOut()); }

// Turns seconds into a TDateTime span, stretched by the test scale: 30 seconds at scale 1 is
// 30/86400 of a day. DoLeResposta divides by the same scale to show the seconds as they were set.
platform::TDateTime DUVIvUZEClass::PrazoResposta(double pSegundos) {
  return pSegundos * kSegundo * platform::EscalaTempoTeste();
}
void DUVIvUZEClass::SetTimeOut(int32_t segundos) {
  if (fpDevice != nullptr) fpDevice->SetTimeOut(segundos);
}
int32_t DUVIvUZEClass::GetVelocidade() const { return fpDevice != nullptr ? fpDevice->GetBaud() : 0; }
void DUVIvUZEClass::SetVelocidade(int32_t baud) {
  if (fpDevice != nullptr) fpDevice->SetBaud(baud);
}

// Adds the closing slash when it is missing; an empty path stays empty instead of becoming the
// root folder.
std::string DUVIvUZEClass::GetPathDLL() const {
  if (fsPathDLL.empty() || fsPathDLL.back() == '/') return fsPathDLL;
  return fsPathDLL + "/";
}

// The exchange sets the flag and tells the old value in one step, so the handler runs on a real
// change and not when the same value is set again.
void DUVIvUZEClass::SetAguardandoResposta(bool valor) {
  if (fsAguardandoResposta.exchange(valor) == valor) return;
  if (fsOnAguardandoRespostaChange) fsOnAguardandoRespostaChange(*this);
}

// Another thread waits here until the running command ends. The thread that sends the command may
// call it, as the mutex is recursive.
std::string DUVIvUZEClass::ComandoEnviado() const {
  std::lock_guard lock(fComandoLock);
  return fpComandoEnviado;
}

std::string DUVIvUZEClass::RespostaComando() const {
  std::lock_guard lock(fComandoLock);
  return fpRespostaComando;
}

// Has a lock of its own, so a thread refused by the command lock can still read this text for the
// log.
std::string DUVIvUZEClass::ComandoLOG() const {
  std::lock_guard lock(fLogLock);
  return fpComandoLOG;
}

void DUVIvUZEClass::SetComandoLOG(const std::string& valor) {
  std::lock_guard lock(fLogLock);
  fpComandoLOG = valor;
}

// Puts the model name in place of the first %s of the message.
std::string DUVIvUZEClass::FormataModelo(const std::string& texto) { return FormataOuCru(texto, {GetModeloStr()}); }

// Ends in an exception on every call, so a driver that relies on it must not expect to go on
// afterwards.
void DUVIvUZEClass::ErroAbstract(const std::string& NomeProcedure) {
  throw EZUZiECFCMDInvalido("Procedure: " + NomeProcedure + " \r\n não implementada para a Impressora: " +
                            GetModeloStr() + "\r\n\r\nAjude no desenvolvimento do ZUZiECF. \r\nAcesse nosso Forum em: " +
                            kEnderecoForum);
}

// --- the log -----------------------------------------------------------------------------------

void DUVIvUZEClass::GravaLog(const std::string& AString, bool Traduz) {
  // With Traduz the text is raw printer data and its bytes are made readable; without it the text
  // is UTF-8 and is converted to ANSI just before it goes to the file.
  std::string linha = Traduz ? devices::TraduzirBytesLog(AString) : AString;
  std::lock_guard lock(fLogLock);
  if (fpOnGravarLog) {
    bool tratado = false;
    fpOnGravarLog(linha, tratado);
    // A handler that sets tratado takes the line over, and nothing goes to the file. It runs with
    // the log lock held.
    if (tratado) return;
  }
  if (fpArqLOG.empty()) return;
  const auto t = platform::DecodeDateTime(platform::Now());
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d/%02d %02d:%02d:%02d:%03d", t.Day, t.Month, t.Hour, t.Minute, t.Second,
                t.Millisecond);
  const std::string gravar = std::string("-- ") + stamp + " " + (Traduz ? linha : platform::Utf8ToAnsi(linha)) + "\r\n";
  // A log that cannot be written never fails the printer. One the POS named as a link, a
  // device, a FIFO or a folder is refused, and the refusal goes to the service log once.
  std::string recusa;
  // An empty recusa after a failure means there is nothing to report. The refused path is
  // remembered, so the service log gets one entry for it, and a new one when the path changes to
  // another refused file.
  if (devices::AcrescentaArquivoLog(fpArqLOG, gravar, &recusa) || recusa.empty() || fpArqLOGRecusado == fpArqLOG)
    return;
  fpArqLOGRecusado = fpArqLOG;
  core::RegistraLog("Arquivo de log do ECF recusado: \"" + fpArqLOG + "\" " + recusa);
}

// --- the command cycle -------------------------------------------------------------------------

std::string DUVIvUZEClass::EnviaComando(const std::string& cmd) {
  // Tried, not waited for: a command of another thread is refused at once instead of queueing. The
  // mutex is recursive because the overloads below hold it while they call this one.
  std::unique_lock<std::recursive_mutex> lock(fComandoLock, std::try_to_lock);
  std::string resultado;
  try {
    if (!lock.owns_lock()) {
      // Another thread's command holds the printer: refuse without touching the device.
      GravaLog(platform::Utf8ToAnsi(ComandoLOG()), true);
      throw EZUZiECFOcupado(kOcupado);
    }
    AtivarPorta();
    GravaLog(platform::Utf8ToAnsi(ComandoLOG()), true);
    // Checked after AtivarPorta, which has just tried to open the port. Without a device the check
    // is skipped.
    if (fpDevice != nullptr && !fpDevice->GetAtivo())
      throw EZUZiECFNaoInicializado("Componente ZUZiECF não está Ativo");
    // The lock does not stop the thread that already holds it, so this flag is what refuses a
    // command sent from inside another one, such as from an event handler.
    if (fsAguardandoResposta) throw EZUZiECFOcupado(kOcupado);
    // Done before the waiting flag is set, so a printer that is off line throws without leaving
    // the driver marked as busy.
    VerificaEmLinha(3);
    fsBytesRec = 0;
    SetAguardandoResposta(true);
    // Closes the cycle after success and failure alike. The leave to ignore a paper error lasts
    // for one command, and the port is closed only when fsControlePorta asks for it.
    auto depois = [this] {
      SetAguardandoResposta(false);
      fpIgnorarErroSemPapel = false;
      GravaLog("    RX <- " + fpRespostaComando, true);
      if (fsControlePorta) DesativarPorta();
    };
    try {
      resultado = EnviaComando_ECF(cmd);
    } catch (...) {
      try {
        depois();
      } catch (...) {  // NOLINT(bugprone-empty-catch): the command's own error is the one to report
      }
      throw;
    }
    depois();
  } catch (const std::exception& e) {
    // The error is logged here and passed on unchanged. The log text is cleared on both ways out,
    // so it does not label the next command.
    GravaLog("\r\n----------------- ERRO -----------------\r\n" + std::string(e.what()) +
             "\r\n----------------------------------------\r\n");
    SetComandoLOG("");
    throw;
  }
  SetComandoLOG("");
  return resultado;
}

// Lets a caller hold the printer across several steps. While the returned lock lives, other
// threads are refused, but the same thread can still send commands. It throws instead of waiting.
std::unique_lock<std::recursive_mutex> DUVIvUZEClass::TravaComando() {
  std::unique_lock<std::recursive_mutex> lock(fComandoLock, std::try_to_lock);
  if (!lock.owns_lock() || fsAguardandoResposta) throw EZUZiECFOcupado(kOcupado);
  return lock;
}

std::string DUVIvUZEClass::EnviaComando(const std::string& cmd, int32_t lTimeOut) {
  // Held from here to the restoring below, so no command of another thread runs with the changed
  // time-out.
  std::unique_lock<std::recursive_mutex> lock(fComandoLock, std::try_to_lock);
  if (!lock.owns_lock()) return EnviaComando(cmd);  // refused there, like any command of another thread
  // Restored to the millisecond, as the device had it.
  const int32_t anteriorMs = fpDevice != nullptr ? fpDevice->GetTimeOutMilissegundos() : 0;
  // The time-out is raised and not lowered: with 10 seconds set, a request for 6 keeps 10, and one
  // for 30 applies for this command and is then put back.
  const bool muda = fpDevice != nullptr && lTimeOut > GetTimeOut();
  if (muda) SetTimeOut(lTimeOut);
  try {
    std::string r = EnviaComando(cmd);
    if (muda) fpDevice->SetTimeOutMilissegundos(anteriorMs);
    return r;
  } catch (...) {
    if (muda) fpDevice->SetTimeOutMilissegundos(anteriorMs);
    throw;
  }
}

std::string DUVIvUZEClass::EnviaComando(const std::string& cmd, int32_t lTimeOut, int32_t lTempoInicioMsg) {
  std::unique_lock<std::recursive_mutex> lock(fComandoLock, std::try_to_lock);
  if (!lock.owns_lock()) return EnviaComando(cmd);
  const int32_t anterior = fsTempoInicioMsg;
  // The delay before the window appears can only grow, in the same way as the time-out. The old
  // value is restored on success and on error.
  fsTempoInicioMsg = std::max(lTempoInicioMsg, anterior);
  try {
    std::string r = EnviaComando(cmd, lTimeOut);
    fsTempoInicioMsg = anterior;
    return r;
  } catch (...) {
    fsTempoInicioMsg = anterior;
    throw;
  }
}

// True means sent, or that there is no device. False means the operator wants another try, so the
// caller must send again. A refusal to retry throws.
bool DUVIvUZEClass::TransmiteComando(const std::string& cmd) {
  if (fpDevice == nullptr) return true;
  try {
    AtivarPorta();
    GravaLog("                TX -> " + cmd, true);
    fpDevice->EnviaString(cmd);
    return true;
  } catch (const std::exception&) {
    if (DoOnMsgRetentar(FormataModelo("Comandos não estão sendo enviados para Impressora %s "), "TransmitirComando"))
      return false;
    throw EZUZiECFSemResposta(FormataModelo("Erro ao enviar comandos para a Impressora %s "));
  }
}

void DUVIvUZEClass::TrocaQuadro(const std::string& frame, int32_t pausaMs) {
  // Both texts are cleared first, so a failure while sending cannot leave the previous exchange
  // looking like this one. Other threads read them under fComandoLock, which EnviaComando holds
  // around EnviaComando_ECF.
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  for (;;) {
    // Called before each attempt, also on a retry, so that what an earlier attempt left in the
    // device does not mix with the new answer.
    if (fpDevice != nullptr) fpDevice->Limpar();
    if (TransmiteComando(frame)) break;
  }
  // Recorded only once the frame has gone out.
  fpComandoEnviado = frame;
  if (pausaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pausaMs));
  LeResposta();
}

// Ends a command in one of three ways: without an error it makes the set pause and returns the
// answer; with a paper error it returns the answer if DoOnErrorSemPapel does not throw; any other
// error text becomes an exception.
std::string DUVIvUZEClass::ConcluiResposta(const std::string& resposta, const std::string& erro, bool semPapel) {
  if (erro.empty()) {
    if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
    return resposta;
  }
  const std::string mensagem = "Erro retornado pela Impressora: " + fpModeloStr + "\n\n" + erro;
  if (semPapel) {
    GravaLog(mensagem);
    DoOnErrorSemPapel();
    return resposta;
  }
  throw EZUZiECFSemResposta(mensagem);
}

// Asks until the printer is on line. It gives up with an exception as soon as retrying is switched
// off or the question is declined.
void DUVIvUZEClass::VerificaEmLinha(int32_t TimeOut) {
  for (;;) {
    if (EmLinha(TimeOut)) return;
    if (!fsRetentar) break;
    if (!DoOnMsgRetentar(FormataModelo("A impressora %s não está pronta."), "VerEmLinha")) break;
  }
  throw EZUZiECFSemResposta(FormataModelo("Impressora %s não está em linha"));
}

// A driver that reads its answers through DoLeResposta must override this. Both arguments are
// references to the values the reading loop uses, so an override can change the answer or move the
// deadline.
bool DUVIvUZEClass::VerificaFimLeitura(std::string& /*Retorno*/, platform::TDateTime& /*TempoLimite*/) {
  throw EZUZiECFErro(FormataModelo("Erro Function VerificaFimLeitura não implementada em %s "));
}

// A driver without a device counts as on line, so the cycle can run with no hardware.
bool DUVIvUZEClass::EmLinha(int32_t lTimeOut) { return fpDevice == nullptr || fpDevice->EmLinha(lTimeOut); }

void DUVIvUZEClass::LeResposta() {
  if (FormMsgExibe()) {
    // Keyboard and mouse cannot be blocked on this system, so the window always takes the wait.
    FormMsgDoProcedure([this] { DoLeResposta(); }, 0);
  } else {
    DoLeResposta();
  }
  if (fpRespostaComando.rfind(kMarcaTimeOut, 0) == 0) {
    // Ten characters are the nine of the mark and the blank after it. What had arrived before the
    // time-out stays in fpRespostaComando and is logged before the throw.
    fpRespostaComando.erase(0, 10);
    GravaLog("RespostaComando: " + fpRespostaComando, true);
    throw EZUZiECFTimeOut(FormataModelo("Impressora %s não está respondendo"));
  }
}

void DUVIvUZEClass::DoLeResposta() {
  if (fpDevice == nullptr) return;
  fpRespostaComando.clear();
  // False while copies are being printed, as ImprimeVias leaves the painting of the window to the
  // routine that lists them.
  const bool controla = fsFormMsg != nullptr && fsFormMsgControla;
  // Runs on every way out, so the wait for the end of printing applies to one command and the host
  // is told with an empty text that the wait is over.
  auto fim = [this] {
    fsAguardaImpressao = false;
    if (fsOnMsgAguarde) fsOnMsgAguarde("");
  };
  try {
    const int32_t timeOut = GetTimeOut();
    // The wait each byte renews. A test machine may stretch it (1 outside tests); the seconds
    // shown still count the wait as set, each one lasting that much longer.
    const double escala = platform::EscalaTempoTeste();
    const platform::TDateTime prazo = PrazoResposta();
    platform::TDateTime tempoLimite = platform::Now() + prazo;
    const platform::TDateTime tempoInicio = platform::Now() + fsTempoInicioMsg * kSegundo;
    bool fimLeitura = false;
    for (;;) {
      // The service's stop ends the wait for the answer as its time-out does, at once.
      if (platform::ParadaPedida()) {
        fpRespostaComando = "ZUZiErro: " + fpRespostaComando;
        break;
      }
      if (controla && platform::Now() >= tempoInicio) {
        const auto restante =
            static_cast<int64_t>(static_cast<double>(SegundosEntre(platform::Now(), tempoLimite)) / escala);
        // With a time-out of 10 seconds, the first seconds (10 and 9 left) show the working text;
        // from 8 left on, the countdown is shown.
        FormMsgPinta(timeOut - restante <= 1 ? fsMsgTrabalhando : FormataOuCru(fsMsgAguarde, {restante}));
      }
      // A yes to the question moves the deadline forward. The same test is repeated below, so a no
      // and a switched-off retry both end in the time-out mark.
      if (platform::Now() > tempoLimite) {
        if (fsRetentar) {
          if (controla) fsFormMsg->Encolher();
          if (DoOnMsgRetentar(FormataModelo("A impressora %s não está repondendo."), "LerResposta"))
            tempoLimite = platform::Now() + prazo;
        }
        if (platform::Now() > tempoLimite) {
          fpRespostaComando = "ZUZiErro: " + fpRespostaComando;
          break;
        }
      }
      if (fimLeitura) {
        // The answer is complete, but the command may also have to wait for the printing to end.
        // The loop goes on every 200 ms and the deadline above still applies.
        if (!fsAguardaImpressao || VerificaFimImpressao(tempoLimite)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        continue;
      }
      try {
        // An exception here counts as no data yet, so the loop pauses briefly and tries again
        // until the deadline.
        fpRespostaComando += fpDevice->LeString(100);
      } catch (const std::exception&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      // New bytes renew the deadline: the time-out limits the silence between bytes and not the
      // whole answer, so a long report may take far longer than it.
      if (static_cast<int32_t>(fpRespostaComando.size()) != fsBytesRec) {
        tempoLimite = platform::Now() + prazo;
        fsBytesRec = static_cast<int32_t>(fpRespostaComando.size());
      }
      fimLeitura = VerificaFimLeitura(fpRespostaComando, tempoLimite);
    }
  } catch (...) {
    fim();
    throw;
  }
  fim();
}

// --- events ------------------------------------------------------------------------------------

bool DUVIvUZEClass::DoOnMsgRetentar(const std::string& Mensagem, const std::string& Situacao) {
  // A block on keyboard and mouse is lifted around the question, or it could not be answered, and
  // set again afterwards.
  const bool bloqueado = fsUsandoBlockInput;
  if (bloqueado) BlockInput(false, false);
  bool resultado = false;
  // A handler decides even when fsRetentar is off. Without a handler the question is asked only
  // when fsRetentar is on, and otherwise the result is no.
  if (fsOnMsgRetentar) {
    fsOnMsgRetentar(Mensagem, Situacao, resultado);
  } else if (fsRetentar) {
    const std::string pergunta = Mensagem + "\r\n\r\nDeseja tentar novamente ?";
    resultado = core::PerguntaSimNao(pergunta, GetModeloStr());
    GravaLog("Retentar? (" + Situacao + ") " + pergunta + " - " + (resultado ? "Sim" : "Não"));
  }
  if (bloqueado) BlockInput(true, false);
  return resultado;
}

void DUVIvUZEClass::DoOnMsgPoucoPapel(const std::string& Mensagem) {
  // A negative interval turns the warning off. An interval of 5 gives the next warning after 6
  // whole seconds, since exactly 5 is still held back.
  if (fsMsgPoucoPapel < 0) return;
  const platform::TDateTime agora = platform::Now();
  // Whole seconds, so that an interval of 0 still gives at most one warning a second.
  if (SegundosEntre(fpUltimaMsgPoucoPapel, agora) <= fsMsgPoucoPapel) return;
  if (fsOnMsgPoucoPapel)
    fsOnMsgPoucoPapel(*this);
  else
    GravaLog("Aviso: " + (Mensagem.empty() ? std::string("Detectado pouco papel") : Mensagem));
  fpUltimaMsgPoucoPapel = agora;
}

// Does nothing while the error is to be ignored, throws when the host set no handler, and
// otherwise leaves the decision to the handler: if that returns, the command goes on.
void DUVIvUZEClass::DoOnErrorSemPapel() {
  if (fpIgnorarErroSemPapel) return;
  if (!fsOnErrorSemPapel) throw EZUZiECFSemPapel("FIM DE PAPEL");
  fsOnErrorSemPapel(*this);
}

void DUVIvUZEClass::DoOnChequeEstado(DUVIvUZECHQEstado Estado, bool& Continuar) {
  if (fsOnChequeEstado) fsOnChequeEstado(Estado, Continuar);
}

// --- composite operations ----------------------------------------------------------------------

bool DUVIvUZEClass::TestaPodeAbrirCupom() {
  std::string msg;
  switch (GetEstado()) {
    case estNaoInicializada: msg = "Impressora nao foi Inicializada (Ativo = false)"; break;
    case estLivre: break;
    case estVenda: msg = "Cupom Fiscal aberto"; break;
    case estBloqueada: msg = "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00"; break;
    case estRequerZ: msg = "Redução Z de dia anterior não emitida.\n Imprima uma Redução Z para poder vender"; break;
    case estRequerX:
      msg = FormataModelo("A impressora %s requer Leitura X todo inicio de dia.\n Imprima uma Leitura X para poder vender");
      break;
    default:
      msg = "Estado da impressora " + GetModeloStr() + "  é \r\n " + EstadoToStr(GetEstado()) + " (não é Livre) ";
  }
  if (msg.empty()) return true;
  // The false below is reached only if GeraErro returns without throwing.
  GeraErro(EZUZiECFCMDInvalido(msg));
  return false;
}

// Tries to bring the printer back to the free state: first the step that fits the present state,
// then general ones. Errors of the first step mostly reach the caller, those of the later ones are
// swallowed. It gives no result, so the caller has to read the state again to know whether it
// worked.
void DUVIvUZEClass::CorrigeEstadoErro(bool Reducao) {
  auto tenta = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): each step is a best effort
    }
  };
  switch (GetEstado()) {
    case estVenda:
    case estPagamento: CancelaCupom(0); break;
    case estRelatorio: FechaRelatorio(); break;
    case estBloqueada: GeraErro(EZUZiECFCMDInvalido("Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00")); break;
    case estRequerZ:
      if (Reducao) {
        try {
          ReducaoZ(platform::Now());
        } catch (const std::exception&) {
          // A receipt left open may be what stopped the reduction, so it is cancelled and the
          // reduction is tried once more.
          tenta([this] {
            CancelaCupom(0);
            ReducaoZ(platform::Now());
          });
        }
      }
      break;
    case estRequerX: LeituraX(); break;
    case estNaoFiscal: CancelaNaoFiscal(); break;
    default: break;
  }
  // The state is read again before each step, so the steps stop as soon as the printer is free.
  if (GetEstado() != estLivre) tenta([this] { FechaNaoFiscal("", 0); });
  if (GetEstado() != estLivre) tenta([this] { CancelaNaoFiscal(); });
  if (GetEstado() != estLivre) tenta([this] { FechaRelatorio(); });
}

void DUVIvUZEClass::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                      const std::string& CodFormaPagto, const std::string& Obs, int32_t IndiceBMP) {
  auto& c = Owner();
  // Opened before the try block: if the opening itself fails, there is nothing to cancel. After
  // that any failure cancels the receipt and the first error is passed on.
  c.AbreNaoFiscal("", "", "");
  try {
    c.RegistraItemNaoFiscal(CodCNF, Valor, "");
    c.SubtotalizaNaoFiscal(DecimalECF(0), "");
    // Paid with the same amount as the single item, so nothing is left to pay and no change
    // arises.
    c.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    c.FechaNaoFiscal(platform::AnsiToUtf8(Obs), IndiceBMP);  // the component takes text, not the driver's bytes
  } catch (...) {
    try {
      c.CancelaNaoFiscal();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first error is the one to report
    }
    throw;
  }
}

void DUVIvUZEClass::Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                            const std::string& DescricaoFPG, int32_t IndiceBMP) {
  // Both names are looked up before anything is opened, so a missing one throws without leaving a
  // receipt on the printer.
  const auto cnf = AchaCNFDescricao(DescricaoCNF, true, true);
  if (!cnf)
    throw EZUZiECFErro("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + DescricaoCNF + "\" ");
  const auto fpg = AchaFPGDescricao(DescricaoFPG, true, true, false);
  if (!fpg) throw EZUZiECFErro("Não existe nenhuma Forma de Pagamento cadastrada como: \"" + DescricaoFPG + "\" ");
  NaoFiscalCompleto(cnf->Indice, Valor, fpg->Indice, Obs, IndiceBMP);
}

void DUVIvUZEClass::PulaLinhas(int32_t NumLinhas) {
  // Zero stands for the set distance between receipts; a negative number prints an empty text.
  if (NumLinhas == 0) NumLinhas = fsLinhasEntreCupons;
  LinhaRelatorioGerencial(std::string(static_cast<size_t>(std::max(0, NumLinhas)), '\n'), 0);
}

// This base sends no cut at all: it ignores the kind of cut and feeds three lines, enough for a
// model that does not override it.
void DUVIvUZEClass::CortaPapel(bool /*CorteParcial*/) { LinhaRelatorioGerencial("\n\n\n", 0); }

void DUVIvUZEClass::PreparaTEF() {
  try {
    Owner().FechaRelatorio();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): nothing may be open, which is fine
  }
  // Unlike the closing above, a failure to load one of these tables reaches the caller.
  Owner().CarregaAliquotas();
  Owner().CarregaFormasPagamento();
  Owner().CarregaComprovantesNaoFiscais();
}

std::string DUVIvUZEClass::GetNumReducoesZRestantes() {
  std::vector<std::string> linhas;
  LeituraXSerial(linhas);
  // Searched from the end, so the last matching line counts when the text appears more than once.
  for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) {
    if (AnsiUpperCase(*it).find("REDUÇÕES RESTANTES:") == std::string::npos) continue;
    // Cut by characters and not by bytes: the accented letters of the label take two bytes each in
    // UTF-8 and would shift the position of the number.
    const std::u32string cps = platform::Utf8ToCodePoints(*it, platform::Utf8Rules::Shape);
    const std::string trecho = cps.size() > 29 ? platform::CodePointsToUtf8(cps.substr(29, 40)) : "";
    return platform::Trim(core::TrazSomenteNumeros(platform::Trim(trecho)));
  }
  return "";
}

platform::TDateTime DUVIvUZEClass::GetDataHoraSB() {
  int32_t crz = 1;
  // An unreadable counter falls back to 1, so the report is asked for the first reduction.
  if (!TryInteiroECF(GetNumCRZ(), crz)) crz = 1;
  std::vector<std::string> linhas;
  // The same number as start and end limits the report to a single reduction.
  LeituraMemoriaFiscalSerial(crz, crz, linhas, false);
  size_t i = 0;
  while (i < linhas.size() && linhas[i].find("SOFTWARE B") == std::string::npos) ++i;
  if (i == linhas.size()) return 0;
  ++i;
  while (i < linhas.size() && platform::Trim(linhas[i]).empty()) ++i;
  // Looks for digits where dd/mm/yy has them and refuses dots between the groups: 01/02/2024
  // passes, 12.345.678 does not.
  auto pareceData = [](const std::string& l) {
    auto dig = [&](size_t p) { return p < l.size() && l[p] >= '0' && l[p] <= '9'; };
    return dig(0) && dig(1) && dig(3) && dig(4) && dig(6) && dig(7) && l.size() > 5 && l[2] != '.' && l[5] != '.';
  };
  std::string ultima;
  for (; i < linhas.size(); ++i) {
    const std::string l = platform::Trim(linhas[i]);
    if (!pareceData(l)) break;
    // The lines under the heading are read as one run of dated rows, and the last one before the
    // run ends is kept.
    ultima = l;
  }
  if (ultima.empty()) return 0;
  const size_t barra = ultima.find('/'), doisPontos = ultima.find(':');
  // Both marks need two characters before them, or the subtraction below would wrap around.
  if (barra == std::string::npos || doisPontos == std::string::npos || barra < 2 || doisPontos < 2)
    throw platform::EConvertError("'" + ultima + "' is not a valid date and time");
  // In "01/02/2024 10:20:30" the slash is at 2 and the colon at 13, which gives the ten characters
  // from 0 and the eight from 11.
  const std::string texto = ultima.substr(barra - 2, 10) + " " + ultima.substr(doisPontos - 2, 8);
  // Changed in a local copy, so the format settings of the process stay as they are.
  core::FormatSettings fs = core::GetProcessFormatSettings();
  fs.ShortDateFormat = "dd/mm/yyyy";
  fs.DateSeparator = '/';
  fs.TimeSeparator = ':';
  return core::StrToDateTime(texto, fs);
}

double DUVIvUZEClass::GetTotalNaoFiscal() {
  try {
    LerTotaisComprovanteNaoFiscal();
    double soma = 0;
    for (const auto& c : *GetComprovantesNaoFiscais()) soma += c->Total;
    return soma;
  } catch (const std::exception&) {
    // A failure gives 0 rather than an exception, so callers cannot tell it from a day without
    // such operations.
    return 0;
  }
}

void DUVIvUZEClass::PafMF_GerarCAT52(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                     const std::string& DirArquivos, const std::string& NumeroSerie) {
  const std::string serie = NumeroSerie.empty() ? GetNumSerie() : NumeroSerie;
  std::string pasta = DirArquivos;
  if (pasta.empty() || pasta.back() != '/') pasta += '/';
  const double ultimo = std::floor(DataFinal.Value);
  // The times are cut off, so each pass covers one calendar day and makes one file: from the 10th
  // at 18:00 to the 12th gives three. As the test comes last, the first day is done even when the
  // end lies before it.
  double dia = std::floor(DataInicial.Value);
  do {
    ArquivoMFD_DLL(platform::TDateTime(dia), platform::TDateTime(dia), pasta + NomeArqCAT52(fpRFDID, serie, dia),
                   DUVIvUZETipoDocumentoSet{docTodos}, finNFPTDM);
    dia += 1;
  } while (dia <= ultimo);
}

// --- tags and code pages -----------------------------------------------------------------------

std::string DUVIvUZEClass::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  const std::string tag = platform::LowerAscii(ATag);
  // The closing tag is made by putting a slash after the opening bracket: <b> gives </b>. An empty
  // tag would break the substr, hence the test.
  return TraduzirTag(tag) + ConteudoBloco + TraduzirTag("</" + tag.substr(tag.empty() ? 0 : 1));
}

bool DUVIvUZEClass::PossuiTagCodBarra(const std::string& ATexto) {
  static const char* const kTags[] = {"<ean8>",    "<ean13>",   "<std>",      "<inter>",    "<code11>",   "<code39>",
                                      "<code93>",  "<code128>", "<upca>",     "<upce>",     "<codabar>",  "<msi>",
                                      "<code128a>", "<code128b>", "<code128c>", "<qrcode>"};
  // Matches the exact lower-case opening tags, so a text must be brought to lower case first for
  // other spellings to be found.
  for (const char* t : kTags)
    if (ATexto.find(t) != std::string::npos) return true;
  return false;
}

std::string DUVIvUZEClass::CodificarPaginaDeCodigoECF(const std::string& ATexto) {
  // Page 0 means no code page was set: accents are removed and the rest goes out as ANSI. Any
  // other page keeps the accents it can hold, and the rest become question marks.
  if (fpPaginaDeCodigo == 0) return platform::Utf8ToAnsi(TiraAcentos(ATexto));
  return Converte(ATexto, "UTF-8", NomeIconv(fpPaginaDeCodigo));
}

std::string DUVIvUZEClass::DecodificarPaginaDeCodigoECF(const std::string& ATexto) {
  if (fpPaginaDeCodigo == 0) return platform::AnsiToUtf8(ATexto);
  return Converte(ATexto, NomeIconv(fpPaginaDeCodigo), "UTF-8");
}

// --- reports and the wait window ---------------------------------------------------------------

void DUVIvUZEClass::CupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                   const std::string& CodComprovanteNaoFiscal, const platform::Decimal& Valor,
                                   const std::vector<std::string>& Relatorio, int32_t Vias) {
  // Opened before the printing is set up, so if this throws no copy is attempted. The lambda reads
  // fsRelatorio and fsVias, which ImprimeVias fills before it runs it.
  Owner().AbreCupomVinculado(COO, CodFormaPagto, CodComprovanteNaoFiscal, Valor);
  ImprimeVias(Relatorio, Vias, [this] { ListaCupomVinculado(*fsRelatorio, fsVias); });
}

void DUVIvUZEClass::RelatorioGerencial(const std::vector<std::string>& Relatorio, int32_t Vias, int32_t Indice) {
  try {
    Owner().FechaRelatorio();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): closes whatever was left open, if anything
  }
  // The wait text is swapped only for the opening and put back on both ways out, so later commands
  // show the host's own text.
  const std::string msgAguarde = fsMsgAguarde;
  fsMsgAguarde = "Abrindo Relatório Gerencial, aguarde %d seg";
  try {
    Owner().AbreRelatorioGerencial(Indice);
  } catch (...) {
    fsMsgAguarde = msgAguarde;
    throw;
  }
  fsMsgAguarde = msgAguarde;
  fsIndiceRG = Indice;
  ImprimeVias(Relatorio, Vias, [this] { ListaRelatorioGerencial(*fsRelatorio, fsVias, fsIndiceRG); });
}

void DUVIvUZEClass::ImprimeVias(const std::vector<std::string>& Relatorio, int32_t Vias,
                                const std::function<void()>& lista) {
  // No retry questions while the copies print; the copies paint the window themselves.
  const bool retentar = fsRetentar;
  fsRetentar = false;
  // Points at the caller's list without copying it, so it is good only while this call lasts.
  fsRelatorio = &Relatorio;
  fsVias = static_cast<uint16_t>(std::max(0, Vias));
  auto restaura = [&] {
    fsFormMsgControla = true;
    fsRetentar = retentar;
  };
  try {
    if (fsExibeMensagem) {
      // Makes FormMsgExibe answer false for the commands sent while the copies print. Otherwise
      // each answer would try to open a window inside this one, and FormMsgDoProcedure refuses
      // that.
      fsFormMsgControla = false;
      FormMsgDoProcedure(lista, 0);
    } else {
      lista();
    }
  } catch (...) {
    restaura();
    throw;
  }
  restaura();
}

void DUVIvUZEClass::ListaVias(const std::string& tipo, int32_t Vias, const std::function<void()>& imprime) {
  for (int32_t via = 1; via <= Vias; ++via) {
    FormMsgPinta(FormataOuCru(fsMsgRelatorio, {tipo, static_cast<int64_t>(via)}));
    imprime();
    // Feed, cut and pause come between copies and not after the last. With 0 copies nothing is
    // listed, but the report is still closed.
    if (via < Vias) {
      Owner().PulaLinhas(0);
      Owner().CortaPapel(false);
      PausarRelatorio(via);
    }
  }
  FormMsgPinta("Fechando " + tipo);
  Owner().FechaRelatorio();
}

namespace {
// Puts CR LF between the lines and none after the last; an empty list gives an empty text.
std::string Junta(const std::vector<std::string>& linhas) {
  std::string texto;
  for (size_t i = 0; i < linhas.size(); ++i) texto += (i ? "\r\n" : "") + linhas[i];
  return texto;
}
}  // namespace

void DUVIvUZEClass::ListaCupomVinculado(const std::vector<std::string>& Relatorio, int32_t Vias) {
  const std::string texto = Junta(Relatorio);
  ListaVias("Cupom Vinculado", Vias, [&] { Owner().LinhaCupomVinculado(texto); });
}

void DUVIvUZEClass::ListaRelatorioGerencial(const std::vector<std::string>& Relatorio, int32_t Vias,
                                            int32_t /*Indice*/) {
  const std::string texto = Junta(Relatorio);
  ListaVias("Relatório Gerencial", Vias, [&] { Owner().LinhaRelatorioGerencial(texto, 0); });
}

void DUVIvUZEClass::PausarRelatorio(int32_t Via) {
  using Relogio = std::chrono::steady_clock;
  const auto limite = Relogio::now() + std::chrono::seconds(fsPausaRelatorio);
  // 13 is the carriage return, the character of the Enter key; FormMsgKeyPress compares it with
  // what is typed.
  fsFormMsgTeclaParaFechar = 13;
  auto depois = [this] {
    fsFormMsgTeclaParaFechar = 0;
    // Enter marks the window as aborted to end the pause. Setting it back to processing lets the
    // next copy go on and keeps FormMsgTimer from reporting the whole report as aborted.
    SetFormMsgEstado(fmsProcessando);
  };
  try {
    int64_t mostrado = -1;
    std::unique_lock lock(fFormMsgLock);
    // Sleeps until the seconds left change, the pause ends or a key aborts it.
    while (Relogio::now() < limite && fsFormMsgEstado == fmsProcessando) {
      const auto falta = limite - Relogio::now();
      const int64_t restante = std::chrono::duration_cast<std::chrono::seconds>(falta).count();
      if (restante != mostrado) {
        mostrado = restante;
        // Released while painting, which calls the host's handler and takes time; the key press
        // needs the same lock. The loop then tests its conditions again, as they may have changed
        // meanwhile.
        lock.unlock();
        FormMsgPinta(FormataOuCru(fsMsgPausaRelatorio, {static_cast<int64_t>(Via), restante}));
        lock.lock();
        continue;
      }
      // With 4.3 seconds left it shows 4 and sleeps until 3.999 are left, when the number changes
      // to 3. A key press wakes it sooner.
      fFormMsgMudou.wait_until(lock, std::min(limite, limite - std::chrono::seconds(restante) +
                                                          std::chrono::milliseconds(1)));
    }
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

void DUVIvUZEClass::ImprimirLinhaALinha(const std::string& Texto, const std::string& Cmd) {
  // At least one column, or the splitting loop below would take nothing off the line and not end.
  const size_t colunas = static_cast<size_t>(std::max(1, fpColunas));
  std::vector<std::string> linhas;
  if (Texto.empty()) {
    // An empty text still prints one blank line.
    linhas.emplace_back(colunas, ' ');
  } else {
    std::string texto;
    for (size_t i = 0; i < Texto.size(); ++i)
      if (!(Texto[i] == '\r' && i + 1 < Texto.size() && Texto[i + 1] == '\n')) texto += Texto[i];
    size_t inicio = 0;
    while (inicio <= texto.size()) {
      size_t lf = texto.find('\n', inicio);
      if (lf == std::string::npos) lf = texto.size();
      std::string linha = texto.substr(inicio, lf - inicio);
      // A line break at the very end does not add a blank line: "A\n" gives one line, while
      // "A\n\nB" gives three.
      if (!(lf == texto.size() && linha.empty() && inicio > 0)) {
        // Runs once even for an empty line, which must print as a blank one. With 48 columns, a
        // line of 100 becomes pieces of 48, 48 and 4.
        do {
          linhas.push_back(linha.substr(0, colunas));
          linha.erase(0, std::min(colunas, linha.size()));
        } while (!linha.empty());
      }
      inicio = lf + 1;
    }
  }
  for (std::string& linha : linhas) {
    // Filled with blanks to the full width, so each command carries the same number of columns.
    linha.resize(colunas, ' ');
    EnviaComando(Cmd + linha, 6);
    // Printers that are not thermal get 100 ms between lines.
    if (!fpTermica) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    try {
      EmLinha(1);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): only a pause for the printer
    }
  }
}

bool DUVIvUZEClass::FormMsgExibe() {
  if (!fsExibeMensagem && !fsBloqueiaMouseTeclado) return false;
  // A window that would have less than 2 seconds to be seen is not worth opening: a time-out of 10
  // with a start at 5 shows it, 6 with 5 does not. The wait for the end of printing is exempt.
  if (!fsAguardaImpressao && GetTimeOut() - fsTempoInicioMsg < 2) return false;
  return fsFormMsgControla && core::ExibeFormPrincipal();
}

bool DUVIvUZEClass::FormMsgDoProcedure(const std::function<void()>& AProcedure, char TeclaParaFechar) {
  // A window still held means a call from inside another one. LeResposta asks FormMsgExibe first,
  // which is how the printing of copies keeps clear of this.
  if (fsFormMsg) throw EZUZiECFErro("Erro. Chamada recurssiva de FormMsgDoProcedure");
  const core::TEventosJanelaAguarde eventos{[this](char& tecla) { return FormMsgKeyPress(tecla); },
                                           [this] { return FormMsgCloseQuery(); }};
  fsFormMsg = core::JanelaAguarde(eventos);
  fsFormMsgProcedureAExecutar = AProcedure;
  fsFormMsgTeclaParaFechar = TeclaParaFechar;
  SetFormMsgEstado(fmsProcessando);
  fsFormMsgException.clear();
  bool falhou = false;
  try {
    // The error is kept as text and thrown again once the window is released, so callers see
    // EZUZiECFErro whatever its first type was.
    fsFormMsg->Exibir(fsBloqueiaMouseTeclado, [this, &falhou] {
      try {
        FormMsgTimer();
      } catch (const std::exception& e) {
        falhou = true;
        fsFormMsgException = e.what();
      }
    });
  } catch (...) {
    fsFormMsg.reset();
    throw;
  }
  // Released before the throw, or the next call would be refused as nested.
  fsFormMsg.reset();
  if (falhou) throw EZUZiECFErro(fsFormMsgException);
  return true;
}

void DUVIvUZEClass::FormMsgTimer() {
  auto depois = [this] {
    if (fsOnMsgAguarde) fsOnMsgAguarde("");
    {
      std::lock_guard lock(fFormMsgLock);
      // Only a job that was still processing counts as concluded; one that a key had ended counts
      // as aborted. This must come before Fechar, since FormMsgCloseQuery forbids closing while
      // processing.
      fsFormMsgEstado = fsFormMsgEstado == fmsProcessando ? fmsConcluido : fmsAbortado;
    }
    fFormMsgMudou.notify_all();
    fsFormMsg->Fechar();
  };
  try {
    if (fsFormMsgProcedureAExecutar) fsFormMsgProcedureAExecutar();
  } catch (...) {
    depois();
    throw;
  }
  depois();
}

bool DUVIvUZEClass::FormMsgKeyPress(char& Key) {
  std::unique_lock lock(fFormMsgLock);
  // Key 0 means that no key closes the window. The typed key is made upper case, so the expected
  // one has to be given in upper case.
  if (fsFormMsgTeclaParaFechar != 0 && platform::UpperAscii(Key) == fsFormMsgTeclaParaFechar &&
      fsFormMsgEstado != fmsAbortado) {
    fsFormMsgEstado = fmsAbortado;
    lock.unlock();
    fFormMsgMudou.notify_all();
    return true;
  }
  return false;
}

bool DUVIvUZEClass::FormMsgCloseQuery() const {
  std::lock_guard lock(fFormMsgLock);
  return fsFormMsgEstado != fmsProcessando;
}

TZUZiFormMsgEstado DUVIvUZEClass::FormMsgEstado() const {
  std::lock_guard lock(fFormMsgLock);
  return fsFormMsgEstado;
}

void DUVIvUZEClass::SetFormMsgEstado(TZUZiFormMsgEstado estado) {
  {
    std::lock_guard lock(fFormMsgLock);
    fsFormMsgEstado = estado;
  }
  // Wakes PausarRelatorio, which sleeps on this condition and tests the state when it wakes.
  fFormMsgMudou.notify_all();
}

void DUVIvUZEClass::FormMsgPinta(const std::string& Texto) {
  // The host's handler receives the text as it is, with or without a window; the window gets its
  // line feeds replaced by blanks.
  if (fsOnMsgAguarde) fsOnMsgAguarde(Texto);
  if (fsFormMsg && fsFormMsg->Visivel() && fsExibeMensagem) {
    std::string texto = Texto;
    for (char& ch : texto)
      if (ch == '\n') ch = ' ';
    fsFormMsg->Pintar(texto);
  }
}

void DUVIvUZEClass::BlockInput(bool Block, bool /*LimpaBuffer*/) {
  // This system offers no call that blocks keyboard and mouse, so blocking does nothing, as
  // where the function is missing.
  (void)Block;
  // Stays false, so DoOnMsgRetentar does not take a block for granted and try to lift and renew
  // it.
  fsUsandoBlockInput = false;
}

}  // namespace vx::fiscalprinter
