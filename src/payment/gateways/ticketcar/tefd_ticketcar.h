#pragma once
// Fleet card payments through the TicketCar client program, started anew for every
// transaction: a request of intpos-like lines in "C:\TCS\TX", a status and an answer in
// "C:\TCS\RX". The sale's product data and the price list come from the application.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "payment/gateways/tefd_arq_proprio.h"
#include "platform/decimal.h"

namespace vx::payment::gateways {

// The product data of the sale being paid; every argument starts at 0 or empty.
using TZUZiTEFDTicketCarObtemDadosVenda = std::function<void(
    int32_t& NumGNF, int32_t& NumCOO, int32_t& NumCNF, int32_t& CodProduto, int32_t& IndProdServ, int32_t& IndISS,
    int32_t& PosTotalizador, std::string& CodTCS, std::string& DescricaoProduto, platform::Decimal& QuantProduto,
    platform::Decimal& VlrDesconto, platform::Decimal& VlrUnitario)>;
// The lines of a price-update request.
using TZUZiTEFDTicketCarObtemListaProdutos = std::function<void(std::vector<std::string>& ListaProdutos)>;

class TZUZiTEFDRespTicketCar : public TZUZiTEFDRespArqProprio {
 public:
  TZUZiTEFDRespTicketCar() { TipoGP = gpTicketCar; }

 protected:
  bool ConverteCampo(const TZUZiTEFLinha& pLinha) override;
};

class TZUZiTEFDTicketCar : public TZUZiTEFDClassArqProprio {
 public:
  explicit TZUZiTEFDTicketCar(TZUZiTEFD& pTEFD);

  int32_t NumLoja = 0;
  int32_t NumCaixa = 0;
  // The administrative function is a price update.
  bool AtualizaPrecos = false;
  TZUZiTEFDTicketCarObtemDadosVenda OnObtemDadosVenda;
  TZUZiTEFDTicketCarObtemListaProdutos OnObtemListaProdutos;

#include "payment/gateways/ticketcar/tefd_ticketcar_sobreposicoes.inc"

  bool RealizaTransacao(const std::string& pOperacao, const platform::Decimal& pValor);
  bool ProcessaRespostaRequisicao(const std::string& pOperacao);
  // The request lines of an operation, in the order they are written.
  std::vector<std::string> LinhasRequisicao(const std::string& pOperacao, const platform::Decimal& pValor);

 protected:

 private:
  // The receipt lines of the answer read (514-000 and 515-NNN, delimiters removed).
  std::vector<std::string> Comprovante();
  // Resp as a payment's answer from the answer read.
  void MontaRespostaCRT(const std::vector<std::string>& pComprovante, const std::string& pNSU,
                        const std::string& pDocumento, const platform::Decimal& pValor);
  TZUZiTEFArquivo FResposta;
  TZUZiTEFArquivo FStatus;
  // Why the last exchange failed: the client's message or what was missing.
  std::string FMensagemErro;
};

}  // namespace vx::payment::gateways
