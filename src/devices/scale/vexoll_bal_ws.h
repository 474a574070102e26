#pragma once
// TVexollBALWS, the IVexollBALWS SOAP service: single readings of the configured scale,
// and the callback mode, which monitors the scale and posts the first stable weight above
// the POS's reference as {"Leitura":"1,234"} to the POS's address, or "ERRO" when none
// comes within twice the read time-out.
//
// One lock serialises the SOAP operations. The readings and the time-out timer run on the
// device-event thread and share only the run's state, under a lock of its own; each run
// has a number, and a handler of an earlier run does nothing. A new run or a deactivation
// takes the scale and the timer out of the service first and then releases them, which
// waits for a handler in progress; the POST runs outside both locks.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "devices/scale/bal_modelos.h"
#include "devices/servico_dispositivo.h"
#include "platform/ansi_string.h"

namespace vx::core {
class TCfgDevice;
class TCfgDeviceRemoto;
class TThreadTimer;
}  // namespace vx::core

namespace vx::devices {

class TZUZiBAL;

class TVexollBALWS : public TServicoDispositivo {
 public:
  // Reads [Balanca] FaixaVariacaoPeso, NumeroLeituraEstabilidadePeso and TimeOutLeitura once.
  TVexollBALWS();
  ~TVexollBALWS();

  int32_t BAL_Create();
  int32_t BAL_Destroy();
  int32_t BAL_GetUltimoErro(platform::AnsiString& Buffer);
  TZUZiBALModelo BAL_GetModelo();
  int32_t BAL_SetModelo(TZUZiBALModelo Modelo);
  int32_t BAL_GetModeloStr(platform::AnsiString& Buffer);
  int32_t BAL_GetPorta(platform::AnsiString& Buffer);
  int32_t BAL_SetPorta(const std::string& Porta);
  int32_t BAL_GetAtivo();
  int32_t BAL_GetMonitoraBalanca();
  int32_t BAL_SetMonitoraBalanca(bool monitora);
  int32_t BAL_GetUltimoPesoLido(double& peso);
  int32_t BAL_GetUltimaResposta(platform::AnsiString& Buffer);
  double BAL_LePeso(int32_t TimeOut);
  int32_t BAL_Ativar();
  int32_t BAL_Desativar();
  int32_t BAL_LePeso_Completo(TZUZiBALModelo Modelo, const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDevice,
                              double& PesoLido);
  int32_t BAL_AtivarComCallBack(TZUZiBALModelo Modelo,
                                const std::shared_ptr<core::TCfgDeviceRemoto>& CfgDeviceRemoto,
                                const platform::AnsiString& pEnderecoCallBack,
                                const platform::AnsiString& pPesoAnterior);

 private:
  std::shared_ptr<TZUZiBAL> Componente();
  // Releases the scale (deactivated first) and, with pTimer, the time-out timer.
  void Libera(bool pTimer);
  void ZUZiBALNew();
  void BAL_Tara();
  void AoLerPeso(uint64_t pCorrida, double pPeso);
  void AoTimeOut(uint64_t pCorrida);
  void Notificar(uint64_t pCorrida, const std::string& pTexto);
  void Trace(const std::string& pTexto) const;

  std::recursive_mutex fOperacao;  // one SOAP operation at a time
  mutable std::mutex fEstado;      // the fields below
  std::shared_ptr<core::TCfgDevice> FCfgDevice;
  TZUZiBALModelo FModelo = balNenhum;
  std::shared_ptr<TZUZiBAL> oZUZiBAL;
  std::string FEnderecoCallBack;
  double FPesoInicial = 0;
  double FFaixaVariacaoPeso = 0;
  std::unique_ptr<core::TThreadTimer> fsTimer;
  bool FTimerExit = false;
  bool FPesoEstavel = false;
  int32_t FNumeroLeituras = 0;
  int32_t FNumeroLeituraEstabilidadePeso = 5;
  double FPesoLidoAnterior = 0;
  int32_t FTimeOutLeitura = 60;
  bool FNotificacaoIniciada = false;
  uint64_t fCorrida = 0;  // the callback run the handlers belong to
};

}  // namespace vx::devices
