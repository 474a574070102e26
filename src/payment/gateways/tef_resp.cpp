#include "payment/gateways/tef_resp.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "platform/currency.h"
#include "platform/decimal.h"
#include "platform/text.h"

namespace vx::payment::gateways {

// Digits are counted first, so the last 4 are known during the second pass and separators stay in
// place. With 16 digits the 7th to the 12th become "*"; with 11 only the 7th does.
std::string MascaraNumeroCartao(const std::string& pNumero) {
  int digitos = 0;
  for (char c : pNumero) digitos += c >= '0' && c <= '9';
  std::string mascarado = pNumero;
  int n = 0;
  for (char& c : mascarado) {
    if (c < '0' || c > '9') continue;
    ++n;
    if (n > 6 && n <= digitos - 4) c = '*';
  }
  return mascarado;
}

// Returns the name and text of the first amount that is not finite, or an empty text when all
// those checked are finite.
std::string ValorIlegivelRespTEF(const TZUZiTEFResp& pResp) {
  // The parts before the total they are summed into, so the garbled text is named rather than
  // the sum it spoiled.
  const std::pair<const char*, const platform::Decimal*> valores[] = {
      {"Saque", &pResp.Saque},
      {"Desconto", &pResp.Desconto},
      {"TaxaServico", &pResp.TaxaServico},
      {"ValorOriginal", &pResp.ValorOriginal},
      {"ValorEntradaCDC", &pResp.ValorEntradaCDC},
      {"ValorRecargaCelular", &pResp.ValorRecargaCelular},
      {"ValorTotal", &pResp.ValorTotal},
      {"TotalTitulos", &pResp.CorrespBancarios.TotalTitulos},
      {"TotalTitulosNaoPago", &pResp.CorrespBancarios.TotalTitulosNaoPago},
  };
  const auto nomeia = [](const std::string& pNome, const platform::Decimal& pValor) {
    return pNome + " \"" + pValor.ToString() + "\"";
  };
  for (const auto& [nome, valor] : valores)
    if (!valor->Finito()) return nomeia(nome, *valor);
  for (int i = 0; i < pResp.Parcelas.Count(); ++i)
    if (const auto& p = pResp.Parcelas.Objects(i); p && !p->ValorParcela.Finito())
      return nomeia("ValorParcela " + std::to_string(i + 1), p->ValorParcela);
  for (int i = 0; i < pResp.CorrespBancarios.Count(); ++i) {
    const auto& t = pResp.CorrespBancarios.Objects(i);
    // An empty slot is skipped but still counted, so the number in the message is the title's
    // place in the list, starting at 1.
    if (!t) continue;
    for (const auto& [nome, valor] : {std::pair{"ValorPago", &t->ValorPago},
                                      std::pair{"ValorOriginal", &t->ValorOriginal},
                                      std::pair{"Acrescimo", &t->Acrescimo}, std::pair{"Desconto", &t->Desconto}})
      if (!valor->Finito()) return nomeia(std::string(nome) + " do título " + std::to_string(i + 1), *valor);
  }
  return "";
}

void TZUZiTEFResp::Clear() {
  // Assigning a fresh base object resets every field declared in it at once. Members outside that
  // base need their own line below, or they would survive from the previous answer.
  static_cast<TZUZiTEFRespCampos&>(*this) = TZUZiTEFRespCampos{};
  FCNFEnviado = false;
  FArqBackup.clear();
  Conteudo.Clear();
  Parcelas.Clear();
  CorrespBancarios.Clear();
}

void TZUZiTEFResp::Assign(const TZUZiTEFResp& pOrigem) {
  if (&pOrigem == this) return;
  Conteudo = pOrigem.Conteudo;
  static_cast<TZUZiTEFRespCampos&>(*this) = pOrigem;
  FCNFEnviado = pOrigem.FCNFEnviado;
  FArqBackup = pOrigem.FArqBackup;
  CorrespBancarios.Assign(pOrigem.CorrespBancarios);
  Parcelas.Assign(pOrigem.Parcelas);
  ConteudoToProperty();
}

void TZUZiTEFResp::ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) {
  // Lines with another code are left alone, so the caller may pass any line.
  if (pLinha.Identificacao() != 899) return;
  const TZUZiInformacao& info = pLinha.Informacao();
  switch (pLinha.Sequencia()) {
    case 1:
      // A confirmation that was inside the gateway's call when the service stopped counts as
      // sent: it may have gone through.
      FCNFEnviado = platform::UpperAscii(info.AsString()) == "S" || platform::UpperAscii(info.AsString()) == "E";
      break;
    case 100:
      Header = info.AsString();
      break;
    case 101:
      ID = info.AsInteger();
      break;
    case 102:
      DocumentoVinculado = info.AsString();
      break;
    case 103:
      // Added to the total, not stored over it: a total of 10.00 and a line of 5.00 give 15.00.
      ValorTotal = ValorTotal + info.AsValor();
      break;
    case 104:
      Rede = info.AsString();
      break;
    case 105:
      // The match is exact: "true" or "S" reads as false.
      Confirmar = info.AsString() == "True";
      break;
    case 500:
      IdPagamento = info.AsInteger();
      break;
    case 501:
      IdRespostaFiscal = info.AsInteger();
      break;
    case 502:
      SerialPOS = info.AsString();
      break;
    case 503:
      Estabelecimento = info.AsString();
      break;
    default:
      break;
  }
}

void TZUZiTEFResp::LeArquivo(const std::string& pNomeArquivo) {
  Clear();
  Conteudo.LeArquivo(pNomeArquivo);
  ConteudoToProperty();
}

void TZUZiTEFResp::SetCNFEnviado(bool pValor) {
  FCNFEnviado = pValor;
  // "N" is written out because an empty value would remove the line. Only the content in memory
  // changes; the file follows when it is next written.
  Conteudo.GravaInformacao(899, 1, pValor ? "S" : "N");
}

void TZUZiTEFResp::SetArqBackup(const std::string& pValor) { FArqBackup = platform::Trim(pValor); }

// Cash handed out is not payment: an answer of 120.00 with a Saque of 20.00 counts 100.00.
// CentavosTEF is applied once, to the sum. Slots must not be null here.
platform::Decimal TZUZiTEFRespostasPendentes::TotalPago() const {
  platform::Decimal soma = platform::Decimal::DeInteiro(0);
  for (int i = 0; i < Count(); ++i)
    soma = soma + Objects(i)->ValorTotal - Objects(i)->Saque;
  return CentavosTEF(soma);
}

platform::Decimal TZUZiTEFRespostasPendentes::TotalDesconto() const {
  platform::Decimal soma = platform::Decimal::DeInteiro(0);
  for (int i = 0; i < Count(); ++i) soma = soma + Objects(i)->Desconto;
  // The sign is turned, so discounts of 3.00 and 2.00 give -5.00.
  return -CentavosTEF(soma);
}

// Items are keyed by the number's decimal text. An absent parameter reads as an empty text.
std::string TZUZiTEFParametros::ValueInfo(uint16_t pInfo) const {
  const std::string nome = std::to_string(pInfo);
  for (const auto& [n, v] : FItens)
    if (platform::SameText(n, nome)) return v;
  return "";
}

// An empty value removes the parameter, and a known one is changed in place, keeping its position.
// The return right after is needed, since erasing invalidates the iterator.
void TZUZiTEFParametros::SetValueInfo(uint16_t pInfo, const std::string& pValor) {
  const std::string nome = std::to_string(pInfo);
  for (auto i = FItens.begin(); i != FItens.end(); ++i) {
    if (!platform::SameText(i->first, nome)) continue;
    if (pValor.empty())
      FItens.erase(i);
    else
      i->second = pValor;
    return;
  }
  if (!pValor.empty()) FItens.emplace_back(nome, pValor);
}

std::string TZUZiTEFParametros::Strings(int pIndice) const {
  // An index outside the list throws std::out_of_range.
  const auto& [nome, valor] = FItens.at(std::size_t(pIndice));
  return nome + "=" + valor;
}

}  // namespace vx::payment::gateways
