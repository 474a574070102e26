/*
 * Runs one serial barcode reader for SOAP callers and posts its codes as JSON to the callback
 * address given at activation. In direct mode the reader's poll leads straight to AoLer; in queue
 * mode the poll only fills the queue, and a second timer here calls LerFila, whose handler leads
 * to AoLer. Both paths end in LSR_LeituraDeCodigoPelaSerial, which copies the state under fLock
 * and posts the copy after releasing it. Operations that need a reader throw until LSR_Ativar has
 * installed one.
 */
#include "devices/barcode/leitor_serial.h"

#include "core/config/cfg_equipamentos.h"
#include "core/config/middleware_device_remoto_soap.h"
#include "core/events/callback_poster.h"
#include "core/events/device_thread.h"
#include "core/json/json_util.h"
#include "core/settings/log_writer.h"
#include "devices/barcode/zuzi_lcb.h"
#include "devices/factory/zuzi_helper.h"
#include "devices/registro.h"
#include "platform/exception.h"
#include "platform/soap/operations.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::devices {

namespace {

constexpr int32_t kIntervaloLeitor = 300;
// Bounds what the poll puts in the queue; codes added through LSR_AdicionaCodigoNaFila are
// appended without this check.
constexpr int32_t kCapacidadeFila = 999;

void TraceLeitor(const std::string& pTexto) { core::RegistraLog(pTexto, GerarTraceDispositivos()); }

const std::string& MensagemLeitorInativo() {
  static const std::string m =
      "Leitor Sérial não inicilizado utilize o método \"LSR_Ativar\" para ativação.";
  return m;
}

}  // namespace

TLeitorSerial::TLeitorSerial() = default;

TLeitorSerial::~TLeitorSerial() { Libera(); }

// Does nothing when no reader is held, so activation, deactivation and the destructor can all call
// it. The queue timer goes before the reader because its tick uses a bare pointer to the reader.
void TLeitorSerial::Libera() {
  std::unique_ptr<core::TThreadTimer> timer;
  std::unique_ptr<TZUZiLCB> leitor;
  {
    std::lock_guard lock(fLock);
    timer = std::move(FTimerFila);
    leitor = std::move(FZUZiLCB);
    FCfgDevice.reset();
  }
  // Outside the lock: each release waits for its handler in progress, which may want it.
  timer.reset();
  if (leitor) leitor->Desativar();
  leitor.reset();
}

int32_t TLeitorSerial::LSR_Ativar(const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDeviceRemoto,
                                  const std::string& pSufixo, const std::string& pEnderecoCallBack,
                                  bool pUtilizaFila) {
  return Executa("LSR_Ativar", [&] {
    // Held for the whole activation. fLock could not do this job, because Libera waits for
    // handlers that take fLock themselves.
    std::lock_guard ciclo(fCiclo);
    TraceLeitor("TLeitorSerial.Ativar Início");
    // The previous reader is released before the new one opens its port, so the same port can be
    // used again. If a later step throws, the previous reader does not come back.
    Libera();
    std::shared_ptr<core::TCfgDevice> cfg = CfgDeviceRemoto ? CfgDeviceRemoto->getCfgDevice() : nullptr;
    auto leitor = TVexollZUZiHelper::ZUZiLCBNew(cfg.get(), platform::Utf8ToAnsi(pSufixo));
    // Throws in queue mode when the reader has no suffix. It also replaces a zero capacity with
    // 100, so the wanted limit is set after it.
    leitor->SetUsarFila(pUtilizaFila);
    leitor->SetFilaMaxItens(kCapacidadeFila);
    leitor->SetIntervalo(kIntervaloLeitor);
    if (pUtilizaFila)
      leitor->SetOnLeFila([this](TZUZiLCB&) { AoLer(true); });
    else
      leitor->SetOnLeCodigo([this](TZUZiLCB&) { AoLer(false); });
    TZUZiLCB* ativo = leitor.get();
    {
      // Published before Ativar starts the poll: a reading may arrive at once, and AoLer drops it
      // while FZUZiLCB is empty.
      std::lock_guard lock(fLock);
      FEnderecoCallBack = pEnderecoCallBack;
      FCfgDevice = cfg;
      FZUZiLCB = std::move(leitor);
    }
    ativo->Ativar();
    if (pUtilizaFila) {
      auto timer = std::make_unique<core::TThreadTimer>([this] {
        TZUZiLCB* l = nullptr;
        {
          std::lock_guard lock(fLock);
          if (FZUZiLCB && FZUZiLCB->GetAtivo()) l = FZUZiLCB.get();
        }
        // Alive until this tick ends: a release takes this timer down first, waiting for it.
        if (l) l->LerFila();
      });
      timer->SetInterval(kIntervaloLeitor);
      timer->SetEnabled(true);
      std::lock_guard lock(fLock);
      FTimerFila = std::move(timer);
    }
    TraceLeitor("TLeitorSerial.Ativado");
    return 1;
  });
}

// Copies code, count and address under one lock. When the queue timer triggers the post, the count
// is what remains after the current code was taken: with three codes queued, LerFila removes the
// first and the post says 2. Direct mode reports 1.
TLeitorSerial::TLeitura TLeitorSerial::LeituraAtual() {
  std::lock_guard lock(fLock);
  if (!FZUZiLCB) throw platform::Exception(MensagemLeitorInativo());
  TLeitura l;
  l.Codigo = FZUZiLCB->GetUltimoCodigo();
  l.Itens = FZUZiLCB->GetUsarFila() ? FZUZiLCB->FilaCount() : 1;
  l.Endereco = FEnderecoCallBack;
  return l;
}

void TLeitorSerial::Notificar(const TLeitura& pLeitura) {
  TraceLeitor("TLeitorSerial.Notificar 1 ");
  TraceLeitor("Iniciando Notificar");
  auto json = core::TJSONUtil::NewJSONObjet();
  // Suffix, prefix and queued codes are converted to ANSI on their way into the reader, so the
  // code is turned back to UTF-8 for the JSON.
  core::TJSONUtil::Add(json.get(), "Leitura", core::TJSONUtil::SetStr(platform::AnsiToUtf8(pLeitura.Codigo)));
  core::TJSONUtil::Add(json.get(), "NumeroDeItensNaFila", core::TJSONUtil::SetInt(pLeitura.Itens));
  const std::string texto = core::TJSONUtil::ToString(json.get());
  TraceLeitor("TLeitorSerial.Notificar 2 ");
  core::TCallbackPoster::Post(pLeitura.Endereco, texto, "application/json;charset=UTF-8");
  TraceLeitor("TLeitorSerial.Notificar - 3");
  TraceLeitor("Mensagem:" + texto);
  TraceLeitor("Endereço:" + pLeitura.Endereco);
}

void TLeitorSerial::AoLer(bool pFila) {
  {
    // This scope ends before the post; otherwise the recursive fLock would stay held through the
    // whole HTTP call.
    std::lock_guard lock(fLock);
    if (!FZUZiLCB || FZUZiLCB->GetUsarFila() != pFila) return;
  }
  LSR_LeituraDeCodigoPelaSerial();
}

int32_t TLeitorSerial::LSR_LeituraDeCodigoPelaSerial() {
  return Executa("LSR_LeituraDeCodigoPelaSerial", [&] {
    const TLeitura leitura = LeituraAtual();
    TraceLeitor("TLeitorSerial.LSR_LeituraDeCodigoPelaSerial -> " + leitura.Codigo);
    Notificar(leitura);
    return 1;
  });
}

// Only the blank test trims; the code is queued with its spaces. LerFila strips the configured
// prefix and suffix from it when its turn comes.
int32_t TLeitorSerial::LSR_AdicionaCodigoNaFila(const std::string& pCodigo) {
  return Executa("LSR_AdicionaCodigoNaFila", [&] {
    std::lock_guard lock(fLock);
    if (!FZUZiLCB) throw platform::Exception(MensagemLeitorInativo());
    if (platform::Trim(pCodigo).empty())
      throw platform::Exception("Não enviado código para inclusão do valor na Fila.");
    if (!FZUZiLCB->GetUsarFila())
      throw platform::Exception(
          "Leitor Sérial não inicilizado para utilização de Fila utilizr o método \"LSR_Ativar\" para ativação "
          "com uso de Fila.");
    TraceLeitor("TLeitorSerial.LSR_AdicionaCodigoNaFila - Inclusão do código: " + pCodigo);
    FZUZiLCB->AdicionaNaFila(platform::Utf8ToAnsi(pCodigo));
    TraceLeitor("TLeitorSerial.LSR_AdicionaCodigoNaFila");
    return 1;
  });
}

// Needs queue mode and applies to the next reading from the port; codes added by
// LSR_AdicionaCodigoNaFila neither receive the prefix nor use it up. A second call before that
// reading replaces the first prefix.
int32_t TLeitorSerial::LSR_AdicionaPrefixo(const std::string& pPrefixo) {
  return Executa("LSR_AdicionaPrefixo", [&] {
    std::lock_guard lock(fLock);
    if (!FZUZiLCB) throw platform::Exception(MensagemLeitorInativo());
    if (platform::Trim(pPrefixo).empty()) throw platform::Exception("Não enviado valor prefixo para inclusão.");
    if (!FZUZiLCB->GetUsarFila())
      throw platform::Exception(
          "Leitor Sérial não inicilizado para utilização do Prefixo utilizr o método \"LSR_Ativar\" para ativação "
          "do leitor.");
    TraceLeitor("TLeitorSerial.LSR_AdicionaPrefixo - Inclusão do prefixo: " + pPrefixo);
    FZUZiLCB->SetPrefixoAIncluir(platform::Utf8ToAnsi(pPrefixo));
    TraceLeitor("TLeitorSerial.LSR_AdicionaPrefixo");
    return 1;
  });
}

// Changes no state: the queue advances by its timer and does not wait for a confirmation.
int32_t TLeitorSerial::LSR_ConfirmacaoDaLeitura() {
  TraceLeitor("TLeitorSerial.LSR_ConfirmacaoDaLeitura");
  return 1;
}

std::string TLeitorSerial::LSR_GetUltimoErro() { return UltimoErro(); }

int32_t TLeitorSerial::LSR_Desativar() {
  return Executa("LSR_Desativar", [&] {
    std::lock_guard ciclo(fCiclo);
    Libera();
    return 1;
  });
}

namespace {

std::shared_ptr<TLeitorSerial> LeitorSerialFactory() { return platform::soap::ProcessWide<TLeitorSerial>(); }

VX_SOAP_OPERATIONS(TLeitorSerial, OperacoesLeitorSerial) {
  VX_SOAP_OP(LSR_Ativar, "CfgDeviceRemoto, pSufixo, pEnderecoCallBack, pUtilizaFila");
  VX_SOAP_OP(LSR_LeituraDeCodigoPelaSerial);
  VX_SOAP_OP(LSR_AdicionaCodigoNaFila, "pCodigo");
  VX_SOAP_OP(LSR_AdicionaPrefixo, "pPrefixo");
  VX_SOAP_OP(LSR_ConfirmacaoDaLeitura);
  VX_SOAP_OP(LSR_GetUltimoErro);
  VX_SOAP_OP(LSR_Desativar);
}

}  // namespace

void RegistraLeitorSerial() {
  platform::soap::RegisterInterface<TLeitorSerial>("ILeitorSerial", "VXULeitorSerialIntf", &LeitorSerialFactory,
                                                   {&OperacoesLeitorSerial});
}

}  // namespace vx::devices
