#pragma once
// The PayGo Web gateway: each operation is one transaction of the PGWebLib client library
// (through its binding), whose results become the gateway's answer. Confirmation and undoing
// are library calls, never transactions of their own. At initialisation the gateway settles
// the answers an earlier run left in the backup folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tefd_class.h"

namespace vx::payment::gateways::paygoweb {

class TZUZiTEFPGWebAPI;
class TZUZiTEFDRespPayGoWeb;

// Status: the PWCNF_ code to send (it comes preset); Mensagem describes the transaction.
using TZUZiTEFDAvaliarTransacaoPendente =
    std::function<void(uint32_t& Status, const std::string& Mensagem, TZUZiTEFDResp& Resp)>;

class TZUZiTEFDPayGoWeb : public TZUZiTEFDClass {
 public:
  explicit TZUZiTEFDPayGoWeb(TZUZiTEFD& pTEFD);
  ~TZUZiTEFDPayGoWeb() override;

  // The library transaction each operation runs.
  uint16_t OperacaoATV = 0, OperacaoADM = 32, OperacaoCRT = 33, OperacaoCHQ = 36, OperacaoCNC = 34,
           OperacaoPRE = 35;
  TZUZiTEFDAvaliarTransacaoPendente OnAvaliarTransacaoPendente;
  // The binding: its settings (CNPJ, capture point, pin-pad port, copies, QR-code display,
  // pending confirmation, library path, working folder, extra parameters) and its events
  // (menus, fields, messages, pin-pad waits) are the gateway's.
  TZUZiTEFPGWebAPI& API() { return *FAPI; }

#include "payment/gateways/paygoweb/tefd_paygoweb_sobreposicoes.inc"

 private:
  bool fpNadaALiquidar = false;
  TZUZiTEFDRespPayGoWeb& RespPGWeb();
  void FazerRequisicao(uint16_t pOperacao, const std::string& pHeader, int32_t pMoeda, const std::string& pDocumento,
                       const platform::Decimal& pValor, const std::vector<std::string>& pParametros = {});
  // Runs the started transaction; the answer is filled from the results in every case.
  bool ExecutarRequisicao();
  void PreencheResposta();
  // Confirms or undoes through the library with the values of the pending answer of that
  // transaction (network, NSU and finalisation), else of the current answer.
  void FinalizarPGWeb(uint32_t pStatus, const std::string& pRede, const std::string& pNSU,
                      const std::string& pFinalizacao);
  // Empty when the approved answer can be trusted; otherwise why not (a numeric result that is
  // not a number, an identifier the confirmation needs that the library did not give).
  std::string MotivoRespostaInvalida();
  // Undoes the transaction of an answer that cannot be trusted and fails the operation.
  bool RecusaRespostaInvalida(const std::string& pMotivo);
  // A transaction the host reports pending during a run.
  void AvaliarPendenteHost(uint32_t& pStatus, const std::string& pAutorizador, const std::string& pNSU);

  std::unique_ptr<TZUZiTEFPGWebAPI> FAPI;
};

}  // namespace vx::payment::gateways::paygoweb
