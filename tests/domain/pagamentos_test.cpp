/*
 * Checks payment, cheque, carrier and card records. Amounts are compared as Currency, net of
 * change and summed over a cheque list, and the cheque situation is converted to its letter and
 * back. Two tests work on JSON: the carrier's reader and writer, which treat the key differently,
 * and the masking of card and cheque data in a parsed tree. The last one watches shared ownership
 * between a card payment and its instalments.
 */
#include <gtest/gtest.h>

#include "core/json/json_util.h"
#include "domain/pagamentos.h"
#include "domain/recebimentos.h"
#include "dominio_test_util.h"

namespace vx::domain {
namespace {

TEST(PagamentosTest, ValuesWithoutChangeAndChequeTotal) {
  TPagamento pagamento;
  pagamento.SetValorPagamento(C("50.00"));
  pagamento.SetValorTroco(C("7.50"));
  EXPECT_EQ(pagamento.GetValorSemTroco(), C("42.50"));
  EXPECT_EQ(pagamento.Chave(), "");
  EXPECT_EQ(pagamento.IndicadorPagamento(), enums::TEnumIndicadorPagamento_NaoInformado);
  EXPECT_EQ(pagamento.BandeiraCartao(), enums::bcVazio);

  TLancamentoFinanceiroCheques cheques("L1");
  cheques.SetValor(C("50.00"));
  cheques.SetValorTroco(C("7.50"));
  EXPECT_EQ(cheques.ValorLiquido(), C("42.50"));
  EXPECT_EQ(cheques.GetValorTotalCheques(), Currency());
  for (const char* valor : {"100.00", "20.50"}) {
    auto cheque = std::make_shared<TLancamentoFinanceiroChequesCheque>();
    cheque->SetValor(C(valor));
    cheques.Cheques()->Add(cheque);
  }
  EXPECT_EQ(cheques.GetValorTotalCheques(), C("120.50"));
  cheques.SetCheques(nullptr);
  EXPECT_EQ(cheques.GetValorTotalCheques(), Currency());

  EXPECT_TRUE(TLancamentoFinanceiroTEF().Parcelas());
  EXPECT_TRUE(TLancamentoFinanceiroCartaoManual().Parcelas());
  EXPECT_EQ(TPendencia().Solucao(), enums::spNaoDefinida);
  EXPECT_EQ(TSangriaOuReforco().Uso(), enums::ucNaoInformado);
  TFinanceiro financeiro(12);
  EXPECT_EQ(financeiro.Chave(), "12");
  EXPECT_TRUE(financeiro.Cheque() && financeiro.ContaCorrente());
}

TEST(PagamentosTest, ChequeSituationLetters) {
  const struct {
    TEnumSituacaoCheque Situacao;
    const char* Letra;
  } casos[] = {{scADepositar, "A"},  {scCancelado, "X"},     {scCobrado, "B"},   {scCompensado, "C"},
               {scCustodiado, "U"},  {scDepositado, "D"},    {scCustArquivo, "G"}, {scDevolvido, "V"},
               {scIncobravel, "I"},  {scPreDescontado, "P"}, {screservado, "R"}, {scSubstituido, "S"}};
  TCheque cheque;
  for (const auto& c : casos) {
    cheque.SetSituacaoCheque(c.Situacao);
    EXPECT_EQ(cheque.SituacaoChequeStr(), c.Letra);
    // Moves the situation off the value under test, so that the letter setter has to bring it back
    // itself.
    cheque.SetSituacaoCheque(scADepositar);
    cheque.SetSituacaoChequeStr(c.Letra);
    EXPECT_EQ(cheque.SituacaoCheque(), c.Situacao) << c.Letra;
  }
  // The last case leaves the situation at scSubstituido, and it still reads so after texts that
  // are not exactly one known capital letter. Reordering the table changes the value this loop
  // starts from.
  for (const char* outro : {"x", "r", "", "AB", " R"}) {
    cheque.SetSituacaoChequeStr(outro);
    EXPECT_EQ(cheque.SituacaoCheque(), scSubstituido) << outro;
  }
}

// The key is read when present but not written, so a carrier that has one loses it on the way
// through JSON. The cast in the last check picks the pointer overload, which returns null for
// null.
TEST(PagamentosTest, CarrierJsonFormWritesNoKey) {
  test::EsperaIdaEVolta<TPortadorHelper>(R"({"Codigo":3,"TipoPortador":"C","Descricao":"Cartões"})");
  TPortador portador(3);
  EXPECT_EQ(portador.Codigo(), 3);
  portador.SetChave("0013");
  EXPECT_EQ(test::Texto(TPortadorHelper::toJSON(portador)), R"({"Codigo":3,"TipoPortador":"B","Descricao":""})");
  auto lido = TPortadorHelper::fromJSON(test::Json(R"({"Chave":"0019","Codigo":9,"TipoPortador":"O"})").get());
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->Chave(), "0019");
  EXPECT_EQ(lido->TipoPortador(), enums::tpOutros);
  EXPECT_EQ(lido->Descricao(), "");
  EXPECT_EQ(TPortadorHelper::toJSON(static_cast<const TPortador*>(nullptr)), nullptr);
}

// Masking works in place and goes into nested objects, so the tree cannot serve for its real
// values afterwards. CartaoChave stays readable although its name contains the masked "Cartao".
TEST(PagamentosTest, CardAndChequeDataAreMaskedInLogs) {
  core::TJSONValuePtr json = test::Json(
      R"({"NumeroCartao":"4111111111111111","ValidadeCartao":"12/30","Cartao":"4111","MesValidade":"12",)"
      R"("AnoValidade":"30","CMC7":"<2379>","Cheque":{"Agencia":"1234","DigitoAgencia":"5","Conta":"99","DigitoConta":"1",)"
      R"("NumeroConta":"991","NumeroCheque":"000123","SerieCheque":"A","C1":"1","C3":"3"},)"
      R"("CartaoChave":"7","BandeiraCartao":"VISA","NSU":"55"})");
  core::TJSONUtil::MascaraSegredos(json.get());
  EXPECT_EQ(test::Texto(json),
            R"({"NumeroCartao":"***","ValidadeCartao":"***","Cartao":"***","MesValidade":"***","AnoValidade":"***",)"
            R"("CMC7":"***","Cheque":{"Agencia":"***","DigitoAgencia":"***","Conta":"***","DigitoConta":"***",)"
            R"("NumeroConta":"***","NumeroCheque":"***","SerieCheque":"***","C1":"***","C3":"***"},)"
            R"("CartaoChave":"7","BandeiraCartao":"VISA","NSU":"55"})");
}

// The payment holds the item through its list, and the item must refer back without owning. With
// an owning link the two would keep each other alive and the weak pointer would not expire.
TEST(PagamentosTest, CardInstalmentRefersToItsPaymentWithoutHoldingIt) {
  auto tef = std::make_shared<TTEF>("T1");
  EXPECT_FALSE(tef->Update());
  auto item = std::make_shared<TItemTEF>("1");
  item->SetTEF(tef);
  tef->ItensTEF()->Add(item);
  EXPECT_EQ(item->TEF(), tef);
  std::weak_ptr<TTEF> vivo = tef;
  tef.reset();
  EXPECT_TRUE(vivo.expired());
}

}  // namespace
}  // namespace vx::domain
