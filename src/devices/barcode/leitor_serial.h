#pragma once
// TLeitorSerial, the ILeitorSerial SOAP service: a barcode reader on a serial port whose
// codes are posted to the POS's callback address as {"Leitura", "NumeroDeItensNaFila"},
// at once or, in queue mode, one queued code every 300 ms.
//
// The reader's handlers run on the device-event thread. A deactivation takes the reader
// out of the service first and then releases it, which waits for a handler in progress;
// handlers find no reader and do nothing. The POST runs outside the service's lock, so a
// slow POS holds up no SOAP call, only the device-event thread (at most the callback
// poster's bound).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "devices/servico_dispositivo.h"

namespace vx::core {
class TCfgDevice;
class TCfgDeviceRemoto;
class TThreadTimer;
}  // namespace vx::core

namespace vx::devices {

class TZUZiLCB;

class TLeitorSerial : public TServicoDispositivo {
 public:
  TLeitorSerial();
  ~TLeitorSerial();

  int32_t LSR_Ativar(const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDeviceRemoto, const std::string& pSufixo,
                     const std::string& pEnderecoCallBack, bool pUtilizaFila);
  // Posts the last code again.
  int32_t LSR_LeituraDeCodigoPelaSerial();
  int32_t LSR_AdicionaCodigoNaFila(const std::string& pCodigo);
  int32_t LSR_AdicionaPrefixo(const std::string& pPrefixo);
  int32_t LSR_ConfirmacaoDaLeitura();
  std::string LSR_GetUltimoErro();
  int32_t LSR_Desativar();

 private:
  struct TLeitura {
    std::string Codigo;
    int32_t Itens = 1;
    std::string Endereco;
  };
  // The reader's last code to post; throws without a reader.
  TLeitura LeituraAtual();
  void Notificar(const TLeitura& pLeitura);
  // Handlers of the device-event thread: nothing once the reader is gone or the mode changed.
  void AoLer(bool pFila);
  // Takes the reader and the queue timer out and releases them.
  void Libera();

  std::mutex fCiclo;               // one activation or deactivation at a time
  mutable std::recursive_mutex fLock;  // the fields below
  std::shared_ptr<core::TCfgDevice> FCfgDevice;
  std::string FEnderecoCallBack;
  std::unique_ptr<TZUZiLCB> FZUZiLCB;
  std::unique_ptr<core::TThreadTimer> FTimerFila;
};

}  // namespace vx::devices
