#pragma once
// TVexollCHQWS, the IVexollCHQWS SOAP service: every operation builds a cheque printer
// from the configuration the request carries, opens it, does its work and closes and
// releases it again, failed or not, so that no port stays open between calls. One lock
// serialises the operations of the one service object.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "devices/cheque/chq_tabelas.h"
#include "devices/servico_dispositivo.h"
#include "platform/ansi_string.h"
#include "platform/decimal.h"

namespace vx::core {
class TCfgDevice;
class TCfgDeviceRemoto;
}  // namespace vx::core

namespace vx::devices {

class TZUZiCHQ;

class TVexollCHQWS : public TServicoDispositivo {
 public:
  TVexollCHQWS();
  ~TVexollCHQWS();

  using TCfgRemoto = std::shared_ptr<core::TCfgDeviceRemoto>;
  int32_t CHQ_ImprimeCheque(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                            const platform::AnsiString& ArquivoBemaFiINI, const platform::AnsiString& Banco,
                            const platform::Decimal& Valor, const platform::AnsiString& Favorecido, const platform::AnsiString& Cidade,
                            const platform::AnsiString& Data, const platform::AnsiString& BomPara,
                            const platform::AnsiString& Observacao);
  int32_t CHQ_ImprimirLinha(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                            const platform::AnsiString& ArquivoBemaFiINI, const platform::AnsiString& Linha);
  // The lines are split at each LF.
  int32_t CHQ_ImprimirVerso(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                            const platform::AnsiString& ArquivoBemaFiINI, const platform::AnsiString& Linhas);
  int32_t CHQ_LeituraCMC7(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                          const platform::AnsiString& ArquivoBemaFiINI, platform::AnsiString& CMC7,
                          platform::AnsiString& Banco, platform::AnsiString& Agencia, platform::AnsiString& Conta,
                          platform::AnsiString& Cheque, platform::AnsiString& Comp);
  int32_t CHQ_ChequePronto(TZUZiCHQModelo Modelo, const TCfgRemoto& CfgDeviceRemoto,
                           const platform::AnsiString& ArquivoBemaFiINI, bool& Buffer);
  int32_t CHQ_GetUltimoErro(platform::AnsiString& Buffer);

 private:
  // Builds and opens the request's cheque printer, runs the work (told whether the
  // cheque is in place) and closes and releases the printer in every case.
  int32_t Executa(const char* pOperacao, TZUZiCHQModelo pModelo, const TCfgRemoto& pCfg,
                  const std::string& pArquivoBemaFiINI, const std::function<void(TZUZiCHQ&, bool)>& pTrabalho);
  void CHQ_Ativar(TZUZiCHQModelo pModelo, const TCfgRemoto& pCfg, const std::string& pArquivoBemaFiINI);
  void CHQ_Desativar();

  std::mutex fOperacao;
  TZUZiCHQModelo FModelo = chqNenhuma;
  std::shared_ptr<core::TCfgDevice> FCfgDevice;
  std::string FArquivoBemaFiINI;
  std::unique_ptr<TZUZiCHQ> oZUZiCHQ;
};

}  // namespace vx::devices
