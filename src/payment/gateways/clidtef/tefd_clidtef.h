#pragma once
// The CliDTEF gateway: each function is one blocking call of the D-TEF client library, which
// does its own prompting and leaves the receipt in a text file. The gateway then reads the
// transaction back through the library's log and builds the answer's intpos lines from that
// log and the receipt. Confirmation is one more call, chosen by the card type the
// application states.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "payment/gateways/tefd_class.h"

namespace vx::platform {
class TVendorLibrary;
}

namespace vx::payment::gateways {

using TZUZiTEFDCliDTEFExibeMenu = std::function<void(const std::string& Titulo, const std::vector<std::string>& Opcoes,
                                                     int32_t& ItemSelecionado, bool& VoltarMenu)>;
using TZUZiTEFDCliDTEFObtemInformacao = std::function<void(int32_t& ItemSelecionado)>;
enum TZUZiTEFDCliDTEFTipoColetaPinPad : int32_t { tpColDigCPF, tpColDigCNPJ };

class TZUZiTEFDRespCliDTEF : public TZUZiTEFDResp {
 public:
  TZUZiTEFDRespCliDTEF() { TipoGP = gpCliDTEF; }
  bool GetTransacaoAprovada() const override { return true; }
  void ConteudoToProperty() override;
  void GravaInformacao(int32_t pCampo, const std::string& pValor);

 private:
  // One line of the library's field table; false when its code is not in the table.
  bool ConverteCampo(const TZUZiTEFLinha& pLinha);
};

class TZUZiTEFDCliDTEF : public TZUZiTEFDClass {
 public:
  explicit TZUZiTEFDCliDTEF(TZUZiTEFD& pTEFD);
  ~TZUZiTEFDCliDTEF() override;

  // ArqResp is the folder prefix where the library leaves its files (joined as it stands).
  // Extension of a transaction's receipt file.
  std::string NumeroTerminal;
  TZUZiTEFDCliDTEFExibeMenu OnExibeMenu;
  TZUZiTEFDCliDTEFObtemInformacao OnObtemInformacao;
  const std::vector<std::string>& Respostas() const { return FRespostas; }

#include "payment/gateways/clidtef/tefd_clidtef_sobreposicoes.inc"

  std::string ColetaPinPad(TZUZiTEFDCliDTEFTipoColetaPinPad pTipo);
  // Turns a payment's receipt lines into the answer's lines (the lines are replaced).
  void MontaArquivoResposta(const std::string& pNumeroControle, std::vector<std::string>& pLinhas);

 private:
  struct Funcoes;
  int32_t FazerRequisicao(int32_t pFuncao, const std::string& pHeader, const platform::Decimal& pValor,
                          const std::string& pDocumento);
  int32_t ChamaFuncao(int32_t pFuncao, const std::string& pValor, const std::string& pCupom, std::string& pControle);
  void FinalizarTransacao(const std::string& pOperacao, bool pConfirma, const std::string& pNumeroControle,
                          const std::string& pDocumentoVinculado);
  void ImprimirComprovantes(const std::vector<std::string>& pLinhas);
  std::string ObtemLog(const std::string& pTipo);

  std::unique_ptr<platform::TVendorLibrary> FLib;
  std::unique_ptr<Funcoes> FF;
  std::vector<std::string> FRespostas;
  std::string FDocumentosProcessados;
};

}  // namespace vx::payment::gateways
