/*
 * Stores answer fields and rebuilds the answer's properties from the collected lines: first the
 * single fields, then the instalments.
 */
#include <memory>
#include <utility>

#include "payment/gateways/clidtef/tefd_clidtef.h"

namespace vx::payment::gateways {

void TZUZiTEFDRespCliDTEF::GravaInformacao(int32_t pCampo, const std::string& pValor) {
  TZUZiInformacao info;
  info.SetAsBinary(pValor);
  Conteudo.GravaInformacao(pCampo, 0, info);
}

void TZUZiTEFDRespCliDTEF::ConteudoToProperty() {
  ValorTotal = platform::Decimal::DeInteiro(0);
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  for (int i = 0; i < Conteudo.Count(); ++i) {
    const TZUZiTEFLinha& linha = Conteudo.Linha(i);
    if (!ConverteCampo(linha)) ProcessarTipoInterno(linha);
  }
  Parcelas.Clear();
  // Instalments are indexed from 1: with a count of 2, fields 141 and 142 are read at 1 and 2; a
  // count of zero leaves the list empty.
  for (int32_t i = 1; i <= QtdParcelas; ++i) {
    auto p = std::make_shared<TZUZiTEFRespParcela>();
    p->Vencimento = Conteudo.LeInformacao(141, i).AsDate();
    p->ValorParcela = Conteudo.LeInformacao(142, i).AsValor();
    Parcelas.Add(std::move(p));
  }
}

}  // namespace vx::payment::gateways
