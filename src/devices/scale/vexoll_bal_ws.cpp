/*
 * Offers one scale to SOAP callers, who either ask for a weight and wait, or start a monitored run
 * whose result is posted to their callback address. BAL_Ativar builds the scale from the stored
 * model and configuration, and readings then reach it through Componente. In a monitored run
 * AoLerPeso looks for a stable weight above the starting one, AoTimeOut ends the wait, and
 * Notificar posts the outcome. fOperacao keeps long operations from overlapping, fEstado guards
 * the fields for short moments, and fCorrida numbers the runs so that a late handler of an earlier
 * run drops out.
 */
#include "devices/scale/vexoll_bal_ws.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <exception>
#include <thread>

#include "core/config/cfg_equipamentos.h"
#include "core/config/middleware_device_remoto_soap.h"
#include "core/events/callback_poster.h"
#include "core/events/device_thread.h"
#include "core/functions.h"
#include "core/json/json_util.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/log_writer.h"
#include "core/settings/uws_local.h"
#include "devices/channel/device.h"
#include "devices/factory/zuzi_helper.h"
#include "devices/numero_campo.h"
#include "devices/registro.h"
#include "devices/scale/bal_modelos_soap.h"
#include "devices/scale/zuzi_bal.h"
#include "platform/exception.h"
#include "platform/parada.h"
#include "platform/soap/caller_message.h"
#include "platform/soap/operations.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

const std::string& MensagemBALInativo() {
  static const std::string m = "BAL não ativado: utilize o método \"BAL_Ativar\" para ativação.";
  return m;
}

// "#########0.000": three decimals, the program's separator, through the devices' one writer.
// A reading the writer refuses (not finite) is no weight: its reason is all there is to log.
TNumeroEscrito FormataPesoBAL(double pPeso) {
  return EscreveNumero(platform::Decimal::DeDouble(pPeso), TCampoId::BalancaPeso);
}

// A reading of a call. The service's stop ends its waits (the pauses and the port's read); a
// reading so ended is the call's error, never a weight.
double LeituraDaChamada(TZUZiBAL& pBalanca, int32_t pTimeOut) {
  const double peso = pBalanca.LePeso(pTimeOut);
  if (platform::ParadaPedida()) throw platform::Exception(platform::kEsperaInterrompida);
  return peso;
}

}  // namespace

// The configuration object exists from the start, so the port can be set and read before a scale
// has been built.
TVexollBALWS::TVexollBALWS() : FCfgDevice(std::make_shared<core::TCfgDevice>()) {
  const auto ini = core::TUWSLocal::GetInstance().Ini();
  const auto guarda = ini ? ini->IniGuardaLocal() : nullptr;
  if (guarda) {
    FFaixaVariacaoPeso = guarda->FaixaVariacaoPeso;
    FNumeroLeituraEstabilidadePeso = guarda->NumeroLeituraEstabilidadePeso;
    FTimeOutLeitura = guarda->TimeOutLeitura;
  } else {
    // Without local settings a difference of any size from the starting weight counts, five
    // repeats make a weight stable, and the timer interval is 60 seconds.
    FFaixaVariacaoPeso = 0;
    FNumeroLeituraEstabilidadePeso = 5;
    FTimeOutLeitura = 60;
  }
}

// The reading and timer handlers hold a bare pointer to this object, so the destructor has to wait
// for them, which Libera does.
TVexollBALWS::~TVexollBALWS() { Libera(true); }

void TVexollBALWS::Trace(const std::string& pTexto) const {
  core::RegistraLog(pTexto, GerarTraceDispositivos() || VersaoBetaDispositivos());
}

// Hands out a shared copy taken under the lock. The caller's scale therefore stays alive even if
// Libera drops the member in the middle of the call.
std::shared_ptr<TZUZiBAL> TVexollBALWS::Componente() {
  std::lock_guard lock(fEstado);
  if (!oZUZiBAL) throw platform::Exception(MensagemBALInativo());
  return oZUZiBAL;
}

// With pTimer the monitored run ends as well: its timer is released and its number becomes stale.
// Without it both stay, so a run in progress can still end through its time-out after the scale is
// gone.
void TVexollBALWS::Libera(bool pTimer) {
  std::shared_ptr<TZUZiBAL> componente;
  std::unique_ptr<core::TThreadTimer> timer;
  {
    std::lock_guard lock(fEstado);
    componente = std::move(oZUZiBAL);
    if (pTimer) {
      timer = std::move(fsTimer);
      // Handlers compare the number they were created with against this one, so raising it
      // silences those of the earlier run that are still on their way.
      ++fCorrida;
    }
  }
  // Outside the lock: each release waits for its handler in progress, which may want it.
  timer.reset();
  if (componente) componente->Desativar();
  componente.reset();
  // A reading handler may still be running with a copy of the scale: the device-event
  // thread is through with this service's handlers once this empty work has run there.
  core::SincronizaNoThreadDeDispositivos([] {});
}

// The old scale is released before the new one is built, since both may use the same port. The new
// one is stored last: if building it throws, the member stays empty and Componente reports the
// scale as not activated.
void TVexollBALWS::ZUZiBALNew() {
  Libera(false);
  std::shared_ptr<core::TCfgDevice> cfg;
  TZUZiBALModelo modelo;
  {
    std::lock_guard lock(fEstado);
    // The local shared pointer keeps the configuration alive while the scale is built outside the
    // lock, even if another call replaces the member.
    cfg = FCfgDevice;
    modelo = FModelo;
  }
  std::shared_ptr<TZUZiBAL> componente = TVexollZUZiHelper::ZUZiBALNew(modelo, cfg.get());
  TZUZiDevice& device = componente->Device();
  core::RegistraLog("Ativar BAL. Modelo:" + componente->ModeloStr() + " Porta:" + device.GetPorta() +
                    " Velocidade:" + std::to_string(device.GetBaud()) + " Timeout:" +
                    std::to_string(device.GetTimeOut()) + " Log:" + device.GetArqLOG());
  std::lock_guard lock(fEstado);
  oZUZiBAL = std::move(componente);
}

int32_t TVexollBALWS::BAL_Create() {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_Create", [&] {
    // Unlike BAL_Destroy, this also ends a monitored run and its timer, and clears the last error.
    Libera(true);
    LimpaUltimoErro();
    return 1;
  });
}

int32_t TVexollBALWS::BAL_Destroy() {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_Destroy", [&] {
    Libera(false);
    return 1;
  });
}

// Does not take fOperacao, so the caller need not wait for a reading in progress to end.
int32_t TVexollBALWS::BAL_GetUltimoErro(platform::AnsiString& Buffer) {
  Buffer = UltimoErro();
  return 1;
}

TZUZiBALModelo TVexollBALWS::BAL_GetModelo() {
  std::lock_guard lock(fEstado);
  return FModelo;
}

int32_t TVexollBALWS::BAL_SetModelo(TZUZiBALModelo Modelo) {
  std::lock_guard lock(fEstado);
  // Takes effect when ZUZiBALNew next builds a scale; one that already exists keeps its model.
  FModelo = Modelo;
  return 1;
}

int32_t TVexollBALWS::BAL_GetModeloStr(platform::AnsiString& Buffer) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_GetModeloStr", [&] {
    Buffer = Componente()->ModeloStr();
    return 1;
  });
}

int32_t TVexollBALWS::BAL_GetPorta(platform::AnsiString& Buffer) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_GetPorta", [&] {
    std::lock_guard lock(fEstado);
    // Read from the configuration and not from the scale, so it answers without an activation.
    Buffer = FCfgDevice->Porta;
    return 1;
  });
}

int32_t TVexollBALWS::BAL_SetPorta(const std::string& Porta) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_SetPorta", [&] {
    std::lock_guard lock(fEstado);
    FCfgDevice->Porta = Porta;
    return 1;
  });
}

int32_t TVexollBALWS::BAL_GetAtivo() {
  std::lock_guard operacao(fOperacao);
  // A scale that was built but is not active gives 0; with no scale at all, Componente throws
  // instead.
  return Executa("BAL_GetAtivo", [&] { return Componente()->Ativo() ? 1 : 0; });
}

int32_t TVexollBALWS::BAL_GetMonitoraBalanca() {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_GetMonitoraBalanca", [&] { return Componente()->MonitorarBalanca() ? 1 : 0; });
}

int32_t TVexollBALWS::BAL_SetMonitoraBalanca(bool monitora) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_SetMonitoraBalanca", [&] {
    Componente()->SetMonitorarBalanca(monitora);
    return 1;
  });
}

int32_t TVexollBALWS::BAL_GetUltimoPesoLido(double& peso) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_GetUltimoPesoLido", [&] {
    // Without a scale Componente throws before the assignment, and the caller's variable keeps its
    // value.
    peso = Componente()->UltimoPesoLido();
    return 1;
  });
}

int32_t TVexollBALWS::BAL_GetUltimaResposta(platform::AnsiString& Buffer) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_GetUltimaResposta", [&] {
    // The scale's answer is held in the ANSI code page, so it is converted for a reply in UTF-8.
    Buffer = platform::AnsiToUtf8(Componente()->UltimaResposta());
    return 1;
  });
}

double TVexollBALWS::BAL_LePeso(int32_t TimeOut) {
  std::lock_guard operacao(fOperacao);
  // This value remains if no reading completes. It is also the drivers' code for an unstable
  // weight, so the number alone does not tell the two apart.
  double peso = -1;
  Executa("BAL_LePeso", [&] {
    peso = LeituraDaChamada(*Componente(), TimeOut);
    return 1;
  });
  return peso;
}

int32_t TVexollBALWS::BAL_Ativar() {
  std::lock_guard operacao(fOperacao);
  return Executa("Erro ao Ativar BAL", [&] {
    // Builds a new scale on each activation, which is how a changed model or port reaches the
    // driver.
    ZUZiBALNew();
    Componente()->Ativar();
    core::RegistraLog("BAL Ativo.");
    return 1;
  });
}

int32_t TVexollBALWS::BAL_Desativar() {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_Desativar", [&] {
    Libera(false);
    core::RegistraLog("BAL Desativado.");
    return 1;
  });
}

// Runs configuration, activation, reading and deactivation as one step under fOperacao. The
// operations called inside take the same lock again on the same thread, so it has to stay a
// recursive one.
int32_t TVexollBALWS::BAL_LePeso_Completo(TZUZiBALModelo Modelo,
                                          const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDevice,
                                          double& PesoLido) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_LePeso_Completo", [&] {
    int32_t timeOut = 0;
    {
      std::lock_guard lock(fEstado);
      FModelo = Modelo;
      FCfgDevice = CfgDevice ? CfgDevice->getCfgDevice() : nullptr;
      timeOut = FCfgDevice ? FCfgDevice->TimeOut() : 0;
    }
    const int32_t ativado = BAL_Ativar();
    // A failed activation hands its own result to the caller, and PesoLido is left untouched.
    if (ativado != 1) return ativado;
    // The configured value is the reading's milliseconds (the channel takes the same value as
    // seconds): POS set-ups are made for that reading, and seconds would keep an unstable
    // scale's sale waiting minutes.
    PesoLido = BAL_LePeso(timeOut);
    BAL_Desativar();
    // BAL_LePeso returns a number even for a reading that was cut short, so the stop is checked
    // again here; otherwise that number would go out with a result of 1.
    if (platform::ParadaPedida()) throw platform::Exception(platform::kEsperaInterrompida);
    return 1;
  });
}

// Opens the port just for this one command and closes it again, before the monitored run activates
// the scale. Models without a tare command are left alone.
void TVexollBALWS::BAL_Tara() {
  Trace("BAL_Tara - Inicio");
  try {
    std::shared_ptr<TZUZiBAL> componente = Componente();
    if (!ModeloBALComTara(componente->Modelo())) return;
    TZUZiDevice& device = componente->Device();
    device.Ativar();
    device.Limpar();
    Trace("BAL_Tara - Comando enviado a Balança T");
    device.EnviaString("T");
    // The port is opened again, and emptied, right after: the command is given time to
    // leave before that.
    const bool semParada = platform::AguardaSemParada(std::chrono::milliseconds(50));
    // The port is closed before the interruption is raised, so a stop during the pause does not
    // leave it open.
    device.Desativar();
    if (!semParada) throw platform::Exception(platform::kEsperaInterrompida);
  } catch (const std::exception& e) {
    // The activation in progress goes on without the tare.
    RegistraErro("BAL_Tara", platform::soap::CallerMessage(e));
  }
}

int32_t TVexollBALWS::BAL_AtivarComCallBack(TZUZiBALModelo Modelo,
                                            const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDeviceRemoto,
                                            const platform::AnsiString& pEnderecoCallBack,
                                            const platform::AnsiString& pPesoAnterior) {
  std::lock_guard operacao(fOperacao);
  return Executa("BAL_AtivarCallBack", [&] {
    std::string referencia = pPesoAnterior;
    // Dots become commas and the text is read with a comma as separator, so "1.250" and "1,250"
    // both give 1.25 whatever the process separator is.
    std::replace(referencia.begin(), referencia.end(), '.', ',');
    core::FormatSettings virgula = core::ProcessFormatSettings();
    virgula.DecimalSeparator = ',';
    const double pesoInicial = core::StrToFloat(referencia, virgula);

    // The earlier run's scale and timer go before anything of this one starts.
    Libera(true);
    uint64_t corrida = 0;
    {
      std::lock_guard lock(fEstado);
      FEnderecoCallBack = pEnderecoCallBack;
      FPesoInicial = pesoInicial;
      FPesoEstavel = false;
      FNumeroLeituras = 0;
      FPesoLidoAnterior = 0;
      FNotificacaoIniciada = false;
      FModelo = Modelo;
      FCfgDevice = CfgDeviceRemoto ? CfgDeviceRemoto->getCfgDevice() : nullptr;
      // Taken after Libera has raised the number, so the handlers created below belong to this
      // run.
      corrida = fCorrida;
    }
    Trace("BAL AtivarComCallBack. Peso Anterior:" + std::string(pPesoAnterior));
    ZUZiBALNew();
    // Taring moves the scale's zero. It is done only when there is no earlier weight, because new
    // readings are otherwise compared with that weight.
    if (pesoInicial == 0) BAL_Tara();

    std::shared_ptr<TZUZiBAL> componente = Componente();
    // The handler is set before the scale is activated, so the first reading already finds it.
    componente->SetOnLePeso([this, corrida](TZUZiBAL&, double pPeso, const std::string&) { AoLerPeso(corrida, pPeso); });
    componente->SetMonitorarBalanca(true);
    componente->Ativar();
    Trace("BAL Ativo.");

    auto timer = std::make_unique<core::TThreadTimer>([this, corrida] { AoTimeOut(corrida); });
    // No pause at all would never let the timer run: a time-out of 0 ticks at once.
    timer->SetInterval(FTimeOutLeitura > 0 ? FTimeOutLeitura * 1000 : 1);
    // The lock is held from here until the timer is stored. A tick that comes at once waits for it
    // in AoTimeOut and does not look for a timer that is not there yet.
    std::lock_guard lock(fEstado);
    FTimerExit = false;
    timer->SetEnabled(true);
    fsTimer = std::move(timer);
    return 1;
  });
}

// Takes the readings of a monitored run and calls Notificar once the weight is stable. Readings of
// an earlier run, or those that come after a notification has begun, are dropped.
void TVexollBALWS::AoLerPeso(uint64_t pCorrida, double pPeso) {
  std::string texto;
  {
    std::lock_guard lock(fEstado);
    if (pCorrida != fCorrida || FNotificacaoIniciada) return;
    const TNumeroEscrito escrito = FormataPesoBAL(pPeso);
    Trace("Peso Lido:" + (escrito.Aceito ? escrito.Texto : escrito.Motivo));
    // Error codes are negative and fail the first test. The weight must also exceed the starting
    // one by more than the band: with a start of 1.000 and a band of 0.010, a reading of 1.005 is
    // ignored. An ignored reading leaves the count of repeats as it was.
    if (!escrito.Aceito || !(pPeso > 0 && pPeso > FPesoInicial && std::fabs(pPeso - FPesoInicial) > FFaixaVariacaoPeso)) return;
    // Readings are compared at two decimals, so 1.251 and 1.252 count as equal. The first reading
    // of 1.25 differs from the initial 0 and sets the count to 0; with a setting of 5, the sixth
    // equal reading is the one reported.
    if (core::RoundWithDec(2, pPeso) == core::RoundWithDec(2, FPesoLidoAnterior)) {
      ++FNumeroLeituras;
    } else {
      Trace("Peso fora da estabilidade, Peso Anterior:" + core::FloatToStr(FPesoLidoAnterior));
      FNumeroLeituras = 0;
    }
    FPesoLidoAnterior = pPeso;
    FPesoEstavel = FNumeroLeituras >= FNumeroLeituraEstabilidadePeso;
    if (!FPesoEstavel) return;
    // The reported weight becomes the new reference, so the same load does not pass the test above
    // again.
    FPesoInicial = pPeso;
    texto = escrito.Texto;
  }
  // Called outside the lock, because Notificar takes fEstado itself and then does slow work: it
  // stops the scale and posts the message.
  Notificar(pCorrida, texto);
}

void TVexollBALWS::AoTimeOut(uint64_t pCorrida) {
  {
    std::lock_guard lock(fEstado);
    if (pCorrida != fCorrida) return;
    // The first tick only sets the mark; the next one reports the time-out.
    if (!FTimerExit) {
      FTimerExit = true;
      return;
    }
    if (FNotificacaoIniciada) return;
  }
  Trace("Notifica saída por TimeOut de Leitura Maxíma");
  // The callback receives this word in the field that otherwise holds the weight.
  Notificar(pCorrida, "ERRO");
  std::unique_ptr<core::TThreadTimer> timer;
  {
    std::lock_guard lock(fEstado);
    // After a successful post Notificar has already taken the timer. One still found here is
    // stopped, so its ticks do not send the error again. This runs inside the timer's own tick, so
    // releasing a timer from there has to remain possible.
    if (pCorrida == fCorrida) timer = std::move(fsTimer);
  }
  if (timer) {
    Trace("Parar Timer");
    timer.reset();
  }
}

// Sends the one message of a run, either the weight or the error word. Errors are logged and not
// thrown, since the callers are event handlers with nobody to pass them on to.
void TVexollBALWS::Notificar(uint64_t pCorrida, const std::string& pTexto) {
  std::shared_ptr<TZUZiBAL> componente;
  std::string endereco;
  {
    std::lock_guard lock(fEstado);
    if (pCorrida != fCorrida || FNotificacaoIniciada) return;
    // Test and mark happen under one lock, so a stable reading and a time-out that arrive together
    // cannot both send a message.
    FNotificacaoIniciada = true;
    componente = oZUZiBAL;
    endereco = FEnderecoCallBack;
  }
  try {
    if (componente) {
      Trace("Desativar Balança");
      // The scale is stopped before the post, so it does not go on reading while the callback
      // address is being reached.
      componente->Desativar();
    }
    Trace("Iniciando Notificação");
    Trace("TVexollBALWS.Notificar: Realiza criação do JSON");
    auto json = core::TJSONUtil::NewJSONObjet();
    core::TJSONUtil::Add(json.get(), "Leitura", core::TJSONUtil::SetStr(pTexto));
    const std::string mensagem = core::TJSONUtil::ToString(json.get());
    Trace("TVexollBALWS.Notificar: JSON Criado");
    core::TCallbackPoster::Post(endereco, mensagem, "application/json;charset=UTF-8");
    Trace("TVexollBALWS.Notificar - Notificaçao realizada");
    Trace("Mensagem:" + mensagem);
    Trace("Endereço:" + endereco);
    std::unique_ptr<core::TThreadTimer> timer;
    {
      std::lock_guard lock(fEstado);
      // The run is checked again because a new one may have begun during the post, and its timer
      // must not be stopped here.
      if (pCorrida == fCorrida) timer = std::move(fsTimer);
    }
    if (timer) {
      Trace("Parar Timer - Após notificação");
      timer.reset();
    }
  } catch (const std::exception& e) {
    {
      std::lock_guard lock(fEstado);
      // Lowering the mark allows another attempt. If posting a weight failed, the timer is still
      // running and can report the time-out later.
      if (pCorrida == fCorrida) FNotificacaoIniciada = false;
    }
    core::RegistraLog(std::string("TVexollBALWS.Notificar - Erro ao realizar envio de notificação de leitura.") +
                      "\r\n" + e.what());
  }
}

namespace {

// The instance has to outlive a single call: BAL_Ativar leaves the scale in it for a later
// BAL_LePeso.
std::shared_ptr<TVexollBALWS> VexollBALWSFactory() { return platform::soap::ProcessWide<TVexollBALWS>(); }

// The strings name the parameters in the order of the C++ signatures, so a changed signature needs
// its string changed too.
VX_SOAP_OPERATIONS(TVexollBALWS, OperacoesVexollBALWS) {
  VX_SOAP_OP(BAL_Create);
  VX_SOAP_OP(BAL_Destroy);
  VX_SOAP_OP(BAL_GetUltimoErro, "Buffer");
  VX_SOAP_OP(BAL_GetModelo);
  VX_SOAP_OP(BAL_SetModelo, "Modelo");
  VX_SOAP_OP(BAL_GetModeloStr, "Buffer");
  VX_SOAP_OP(BAL_GetPorta, "Buffer");
  VX_SOAP_OP(BAL_SetPorta, "Porta");
  VX_SOAP_OP(BAL_GetAtivo);
  VX_SOAP_OP(BAL_GetMonitoraBalanca);
  VX_SOAP_OP(BAL_SetMonitoraBalanca, "monitora");
  VX_SOAP_OP(BAL_GetUltimoPesoLido, "peso");
  VX_SOAP_OP(BAL_GetUltimaResposta, "Buffer");
  VX_SOAP_OP(BAL_LePeso, "TimeOut");
  VX_SOAP_OP(BAL_Ativar);
  VX_SOAP_OP(BAL_Desativar);
  VX_SOAP_OP(BAL_LePeso_Completo, "Modelo, CfgDevice, PesoLido");
  VX_SOAP_OP(BAL_AtivarComCallBack, "Modelo, CfgDeviceRemoto, pEnderecoCallBack, pPesoAnterior");
}

}  // namespace

void RegistraVexollBALWS() {
  platform::soap::RegisterInterface<TVexollBALWS>("IVexollBALWS", "VXUVexollBALWSIntf", &VexollBALWSFactory,
                                                  {&OperacoesVexollBALWS});
}

}  // namespace vx::devices
