/*
 * Builds the cash closing and the Z reduction of a transaction from their XML elements.
 * LeFechaCaixa and LeReducaoZ are the entry points: each creates a reader, hands it to the area
 * and sets the record it returns on the transaction. The records mix values of the element with
 * some of the transaction itself, such as Filial, NumeroECF, COO and Fim, so those must be filled
 * before these steps run.
 */
#include "transactions/caixa_load.h"

#include <string>

#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "transactions/cancelamento_load.h"
#include "transactions/docemitido_conversoes.h"

namespace vx::transactions {

using enums::TEnum;
using platform::Currency;

namespace {

// The counted value's column holds at most nine integer digits.
constexpr Currency kMaiorValorContado = Currency::FromInt(999999999);

}  // namespace

std::shared_ptr<domain::TFechaCaixa> TFechaCaixaLoadXMLDAO::newFechaCaixa() {
  const IXMLFechaCaixaType& X = FXmlFechaCaixa;
  const domain::TTransacao& T = *FTransacao;
  const IXMLAberturaType A = X.Get_Abertura();
  auto K = std::make_shared<domain::TFechaCaixa>(X.Get_Id());
  K->SetFilial(T.Filial());
  K->SetNumeroECF(T.NumeroECF());
  K->SetIdInicio(core::Str2Int64(A.Get_IdNoServidor()));
  K->SetIdFim(T.IdNoServidor());
  const platform::TDateTime abertura = DataHora(A.Get_Fim());
  const platform::TDateTime fechamento = T.Fim();
  // The opening comes from the element and the closing from the transaction. If they are out of
  // order they are exchanged, so DataAbertura is never later than DataFechamento: an opening at
  // 18:00 with a closing at 08:00 the same day is stored as 08:00 to 18:00.
  const bool trocadas = abertura > fechamento;
  K->SetDataAbertura(trocadas ? fechamento : abertura);
  K->SetDataFechamento(trocadas ? abertura : fechamento);
  K->SetDataOperacao(T.DataFiscal());
  K->SetCRO(Inteiro(A.Get_CRO()));
  K->SetUsuario(std::make_shared<domain::TUsuario>(X.Get_UsuarioChave()));
  // Any text other than "F", an empty one included, gives an open cash register.
  K->SetSituacao(X.Get_Situacao() == "F" ? domain::fcFechado : domain::fcAberto);
  K->SetCOOAbertura(Inteiro(A.Get_COO()));
  K->SetCOOFechamento(T.COO());
  K->SetCaixaId(T.CaixaId());
  K->SetAssinaturaOk(Flag(X.Get_AssinaturaOk()));

  for (const TXMLContagemType& c : X.Get_CaixaContagens().Lista()) {
    const enums::TEnumTipoMeio meio = TEnum::TipoMeioFromStr(c.Get_MeioTipo());
    // Bank titles, booklets and pendencies never pass through the drawer.
    if (meio == enums::tmBoleto || meio == enums::tmCarteiraCarne || meio == enums::tmPendencia) continue;
    auto N = std::make_shared<domain::TContagem>(c.Get_Meio(), K);
    N->SetValorApurado(Moeda(c.Get_ValorApurado()));
    N->SetValorCancelado(Moeda(c.Get_ValorCancelado()));
    Currency contado = Moeda(c.Get_ValorContado());
    // A larger count is cut to the limit, not refused, so the closing is still recorded:
    // 1000000000.00 becomes 999999999.00. The log line keeps the amount as it came in the XML.
    if (contado > kMaiorValorContado) {
      core::RegistraLog("Fechamento de caixa " + K->Chave() + ": valor contado do meio \"" + c.Get_Meio() + "\" (" +
                        c.Get_MeioTipo() + ") de " + c.Get_ValorContado() + " gravado como " +
                        "999999999.00");
      contado = kMaiorValorContado;
    }
    N->SetValorContado(contado);
    N->SetQtdLancamentos(Inteiro(c.Get_QtdLancamentos()));
    N->SetDescricaoMeio(c.Get_Meio());
    N->SetTipoMeio(meio);
    N->SetMeioChave(Inteiro(c.Get_MeioChave()));
    K->CaixaContagens()->Add(N);
  }

  // The summary is not filtered by type of payment, so the types skipped among the counts above
  // can still appear here.
  for (const TXMLResumoType& r : X.Get_Resumos().Lista()) {
    auto S = std::make_shared<domain::TResumoCaixa>();
    S->SetOrigem(TEnum::CaixaOrigemFromStr(r.Get_Origem()));
    S->SetSerie(r.Get_Serie());
    S->SetTipoMeio(TEnum::TipoMeioFromStr(r.Get_Meio()));
    S->SetCondicao(r.Get_Condicao());
    S->SetCodigo(r.Get_Codigo());
    S->SetValor(Moeda(r.Get_Valor()));
    K->Resumo()->Add(S);
  }
  return K;
}

std::string TReducaoZLoadXMLDAO::GetChaveAtual() {
  // The parts are joined without a separator, and Data and CRO go in as the raw text of the XML,
  // so a different spelling of the same date would give another key.
  return FTransacao->Filial() + FTransacao->NumeroECF() + FXmlLeituraZ.Get_Data() + FXmlLeituraZ.Get_CRO();
}

// For 18.00 on 10.05 the raw values are 180000 and 100500. Their product, 18090000000, divided by
// 10^8 gives 180 cents, so 1.809 becomes 1.80. The product needs 128 bits: at a rate of 18.00, 64
// bits would overflow from a base of about 5.1 billion.
Currency ValorDaAliquota(Currency pAliquota, Currency pBase) {
  // Both in ten-thousandths, the product is in 10^-8 of a percent: 10^-10 of the unit. One
  // division by 10^8 leaves cents, cut towards zero. A floating product lands a cent low on
  // amounts like 29.00 on 1.00.
  const __int128 produto = static_cast<__int128>(pAliquota.Raw()) * pBase.Raw();
  const __int128 centavos = produto / 100'000'000;
  return Currency::FromRaw(static_cast<int64_t>(centavos * 100));
}

std::shared_ptr<domain::TReducaoZ> TReducaoZLoadXMLDAO::newReducaoZ() {
  const IXMLLeituraZType& X = FXmlLeituraZ;
  const domain::TTransacao& T = *FTransacao;
  auto Z = std::make_shared<domain::TReducaoZ>(GetChaveAtual());
  Z->SetFilial(T.Filial());
  Z->SetNumeroECF(T.NumeroECF());
  Z->SetCupomInicial(Inteiro(X.Get_CupomInicial()));
  Z->SetCupomFinal(Inteiro(X.Get_CupomFinal()));
  Z->SetCOO(T.COO());
  Z->SetCRZ(Inteiro(X.Get_CRZ()));
  Z->SetGTInicial(Moeda(X.Get_GTInicial()));
  Z->SetGTFinal(Moeda(X.Get_GTFinal()));
  Z->SetDataFechamento(T.Fim());
  Z->SetDataOperacao(DataHora(X.Get_Data()));
  Z->SetCRO(Inteiro(X.Get_CRO()));
  Z->SetObservacao(X.Get_Observacao());
  Z->SetQuantidadeNF(Inteiro(X.Get_NotasFiscais()));

  // The counter runs on through the fixed totals at the end: after three totals from the XML, DT,
  // AT and C get the keys 4, 5 and 6.
  int chave = 0;
  auto novo = [&](const std::string& pTipo) {
    auto Y = std::make_shared<domain::TReducaoZTotalizador>(std::to_string(++chave));
    Y->SetTipo(pTipo);
    Z->Totalizadores()->Add(Y);
    return Y;
  };
  for (const TXMLTotalizadorType& t : X.Get_DiaTotalizadores().Lista()) {
    auto Y = novo(t.Get_Tipo());
    Y->SetAliquota(Moeda(t.Get_Aliquota()));
    // For type "T" the XML value is the base and the total is worked out from the rate: 100.00 at
    // 18.00 gives base 100.00 and total 18.00. For the other types the value is already the total
    // and the base is zero.
    if (t.Get_Tipo() == "T") {
      Y->SetValorBase(Moeda(t.Get_Valor()));
      Y->SetValorTotal(ValorDaAliquota(Y->Aliquota(), Y->ValorBase()));
    } else {
      Y->SetValorBase(Currency());
      Y->SetValorTotal(Moeda(t.Get_Valor()));
    }
    Y->SetOrdemAliquota(Inteiro(t.Get_Posicao()));
  }
  // These three are added whatever their amount, after the totals of the XML.
  novo("DT")->SetValorTotal(Moeda(X.Get_Descontos()));
  novo("AT")->SetValorTotal(Moeda(X.Get_Acrescimos()));
  novo("C")->SetValorTotal(Moeda(X.Get_Cancelamentos()));
  return Z;
}

void LeFechaCaixa(TAreaDaTransacao& pArea) {
  const IXMLFechaCaixaType x = pArea.Transacao.Get_Operacao().Get_FechaCaixa();
  auto leitor = pArea.Guarda(std::make_shared<TFechaCaixaLoadXMLDAO>(pArea.T, x));
  pArea.T->SetFechaCaixa(leitor->newFechaCaixa());
  // Without pending items the transaction's ListaPendencias is not touched.
  if (x.Get_CaixaPendencias().Count() > 0) {
    auto pendencias = pArea.Guarda(std::make_shared<TPendenciasLoadXMLDAO>(pArea.T));
    pArea.T->SetListaPendencias(pendencias->NewPendencias(x.Get_CaixaPendencias()));
  }
}

void LeReducaoZ(TAreaDaTransacao& pArea) {
  auto leitor = pArea.Guarda(std::make_shared<TReducaoZLoadXMLDAO>(pArea.T, pArea.Transacao.Get_Operacao().Get_LeituraZ()));
  auto reducao = leitor->newReducaoZ();
  reducao->SetOwnsObjects(true);
  pArea.T->SetReducaoZ(reducao);
}

}  // namespace vx::transactions
