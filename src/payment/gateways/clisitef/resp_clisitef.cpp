#include "payment/gateways/clisitef/resp_clisitef.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/functions.h"
#include "payment/gateways/informacao.h"
#include "payment/gateways/tef_log.h"
#include "platform/text.h"

namespace vx::payment::gateways {

// A whole number in decimal; anything else is a conversion error, as the library's field
// of a payment identifier must never be taken as 0.
int32_t TZUZiTEFDRespCliSiTef::InteiroCampoCliSiTef(const std::string& pValor) {
  int32_t valor = 0;
  if (!core::TryDecimalToInt(pValor, valor))
    throw std::invalid_argument("'" + pValor + "' is not a valid integer value");
  return valor;
}

bool TZUZiTEFDRespCliSiTef::CampoRepetivel(int32_t pCampo) { return CampoRepetivelBibliotecaTEF(pCampo); }

void TZUZiTEFDRespCliSiTef::GravaInformacao(int32_t pCampo, const std::string& pValor) {
  GravaCampoBibliotecaTEF(Conteudo, pCampo, pValor);
}

void TZUZiTEFDRespCliSiTef::LeModalidade(const std::string& pValor) {
  const int32_t cartao = DecimalTEF(pValor.substr(0, 2), 0);
  Debito = cartao == 1;
  Credito = cartao == 2;
  Voucher = cartao == 3;
  const int32_t financiamento = DecimalTEF(pValor.size() > 2 ? pValor.substr(2, 2) : "", 0);
  if (financiamento == 2)
    ParceladoPor = parcLoja;
  else if (financiamento == 3)
    ParceladoPor = parcADM;
  switch (financiamento) {
    case 0: TipoOperacao = opAvista; break;
    case 1: TipoOperacao = opPreDatado; break;
    case 2:
    case 3: TipoOperacao = opParcelado; break;
    default: TipoOperacao = opOutras; break;
  }
}

void TZUZiTEFDRespCliSiTef::AdicionaTitulo(int32_t pSequencia) {
  if (pSequencia == 1) CorrespBancarios.Clear();
  auto titulo = std::make_shared<TZUZiTEFRespCB>();
  titulo->DataVencimento = LeInformacao(600, pSequencia).AsDate();
  titulo->ValorPago = LeInformacao(601, pSequencia).AsValor();
  titulo->ValorOriginal = LeInformacao(602, pSequencia).AsValor();
  titulo->Acrescimo = LeInformacao(603, pSequencia).AsValor();
  titulo->Desconto = LeInformacao(604, pSequencia).AsValor();
  titulo->DataPagamento = LeInformacao(605, pSequencia).AsDate();
  titulo->NSUTransacaoCB = LeInformacao(611, pSequencia).AsBinary();
  titulo->TipoDocumento = LeInformacao(612, pSequencia).AsInteger();
  titulo->NSUCancelamento = LeInformacao(623, pSequencia).AsBinary();
  titulo->Documento = LeInformacao(624, pSequencia).AsBinary();
  CorrespBancarios.Add(std::move(titulo));
}

void TZUZiTEFDRespCliSiTef::ConteudoToProperty() {
  ValorTotal = platform::Decimal::DeInteiro(0);
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  Debito = Credito = Voucher = Digitado = false;
  // The lines are read by index from a copy: the title conversion reads other lines through
  // the content's cursor.
  const std::vector<std::string> linhas = Conteudo.Linhas();
  for (const auto& texto : linhas) {
    TZUZiTEFLinha linha;
    linha.SetLinha(texto);
    // The amount of the request, the cash-back and the discount add up in any order.
    if (linha.Identificacao() == 899 && linha.Sequencia() == 103) {
      ValorTotal += linha.Informacao().AsValor();
      continue;
    }
    if (!ConverteCampo(linha)) ProcessarTipoInterno(linha);
  }
  QtdLinhasComprovante =
      static_cast<int32_t>(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));
  Confirmar = QtdLinhasComprovante > 0;
  Sucesso = !NSU_TEF.empty() || Confirmar;
  MontaParcelas();
}

TZUZiTEFArquivo TZUZiTEFDRespCliSiTef::ConteudoArquivo() const {
  TZUZiTEFArquivo conteudo = Conteudo;
  TZUZiTEFDRespCliSiTef leitura;
  for (const auto& texto : Conteudo.Linhas()) {
    TZUZiTEFLinha linha;
    linha.SetLinha(texto);
    try {
      leitura.ConverteCampo(linha);
    } catch (const std::exception&) {
      // A value that does not convert would make the file unreadable, and its transaction
      // impossible to settle: it is not kept.
      conteudo.GravaInformacao(linha.Identificacao(), linha.Sequencia(), std::string());
      continue;
    }
    if (linha.Identificacao() != 121 && linha.Identificacao() != 122) continue;
    TZUZiInformacao mascarada;
    mascarada.SetAsBinary(FiltraCartaoLogTEF(linha.Informacao().AsBinary()));
    conteudo.GravaInformacao(linha.Identificacao(), linha.Sequencia(), mascarada);
  }
  conteudo.GravaInformacao(500, 0, std::string());
  return conteudo;
}

void TZUZiTEFDRespCliSiTef::MontaParcelas() { MontaParcelasIguaisTEF(*this, false); }

}  // namespace vx::payment::gateways
