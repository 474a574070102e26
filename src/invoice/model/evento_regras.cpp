// What the event records derive: the authority from the key, the titles of the event
// types and the standard conditions of use of a correction letter.
#include <algorithm>

#include "invoice/model/evento_modelo.h"
#include "invoice/model/model_textos.h"

namespace vx::invoice::evento {

namespace {

constexpr std::string_view kCondicaoDeUso =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de "
    "1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o "
    "erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de "
    "calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de "
    "dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

const TDescricaoEvento* Descricao(TdfeTpEvento tpEvento) {
  auto it = std::find_if(kDescricoesEvento.begin(), kDescricoesEvento.end(),
                         [&](const TDescricaoEvento& d) { return d.tpEvento == tpEvento; });
  return it == kDescricoesEvento.end() ? nullptr : &*it;
}

}  // namespace

// A record without its own authority belongs to the state that heads the key.
int32_t TInfEvento::cOrgao() const {
  if (FcOrgao != 0) return FcOrgao;
  if (chNFe.size() < 2) return 0;
  const char a = chNFe[0], b = chNFe[1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

std::string TInfEvento::DescEvento() const {
  const auto* d = Descricao(tpEvento);
  return d ? std::string(d->DescEvento) : std::string();
}

std::string TInfEvento::DescricaoTipoEvento(TdfeTpEvento tpEvento) {
  const auto* d = Descricao(tpEvento);
  return d ? std::string(d->DescricaoTipoEvento) : std::string("Não Definido");
}

std::string TInfEvento::TipoEvento() const { return TpEventoToStr(tpEvento); }

void TDetEvento::SetxCondUso(std::string v) {
  FxCondUso = std::move(v);
  if (FxCondUso.empty()) FxCondUso = kCondicaoDeUso;
}

}  // namespace vx::invoice::evento
