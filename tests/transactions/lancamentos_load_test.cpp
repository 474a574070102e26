// The payments of a transaction read through the transaction reader: the entry record of
// each kind, the payment the invoice builder takes, the transaction's totals and the
// failures that stop the reading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/docemitido.h"
#include "domain/orcamento.h"
#include "domain/pagamentos.h"
#include "domain/recebimentos.h"
#include "domain/transacao.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"
#include "support/test_support.h"
#include "transactions/teste_transacoes.h"

namespace vx::transactions {
namespace {

using domain::TLancamentoFinanceiro;
using domain::TPagamento;
using platform::Currency;

// The one NFC-e transaction whose LancamentosFinanceiros holds pLancamentos.
std::shared_ptr<domain::TTransacao> LeLancamentos(const std::string& pLancamentos) {
  // Qtd is fixed at 9 while the tests pass between one and six entries and expect exactly those,
  // so the count must come from the elements and not from this attribute.
  return teste::TransacaoCom(104, "<LancamentosFinanceiros Qtd=\"9\">" + pLancamentos + "</LancamentosFinanceiros>");
}

// Meio becomes "Meio " plus the kind, which the tests later expect as the payment's description.
// pValor goes in unchecked, so a test can pass text that is not money; the default of 10.00 is the
// amount expected where no other is given.
std::string Lancamento(const std::string& pTipoMeio, const std::string& pCorpo, const std::string& pValor = "10.00") {
  return "<LancamentoFinanceiro Id=\"1\" Meio=\"Meio " + pTipoMeio + "\" Valor=\"" + pValor + "\"><TipoMeio>" +
         pTipoMeio + "</TipoMeio>" + pCorpo + "</LancamentoFinanceiro>";
}

// The kind-specific data sits one level below the entry; leaving this wrapper out gives an entry
// with no detail at all.
std::string Detalhe(const std::string& pConteudo) { return "<Detalhamento>" + pConteudo + "</Detalhamento>"; }

// True when the entry is an R or a class derived from it, false for a null pointer. Each
// instantiation has the same signature, so the case table can store it as a plain function
// pointer.
template <class R>
bool E(const std::shared_ptr<TLancamentoFinanceiro>& pRegistro) {
  return std::dynamic_pointer_cast<R>(pRegistro) != nullptr;
}

// Each row loads a single entry and checks two results that are chosen separately: the class of
// the entry record and the payment derived from it. They need not agree, as with kind H carrying
// other means: the record is of other means while the payment is still a cheque.
TEST(LancamentosLoad, EachKindGivesItsEntryRecordAndThePaymentTheNoteNeeds) {
  // The brand is matched loosely: "Visa Credito" here and "master" in the manual card must give
  // Visa and Mastercard.
  const std::string tef =
      "<TEF Bandeira=\"Visa Credito\"><CartaoChave>12</CartaoChave><Autorizacao>123456</Autorizacao>"
      "<DocumentoCredenciadora>01027058000191</DocumentoCredenciadora><CodigoCredenciadora>005</CodigoCredenciadora>"
      "</TEF>";
  // The card key is the word "escolha", not a number, and the brand, acquirer and authorization
  // must still reach the payment.
  const std::string manual =
      "<CartaoManual Bandeira=\"master\"><CartaoChave>escolha</CartaoChave><Autorizacao>A77</Autorizacao>"
      "<DocumentoCredenciadora>60419645000195</DocumentoCredenciadora><Cartao>5555444433331111</Cartao>"
      "</CartaoManual>";
  using Tipo = bool (*)(const std::shared_ptr<TLancamentoFinanceiro>&);
  // One row of the table. Indicador is cash only where the XML has AVista true; when the element
  // is missing the payment counts as deferred, even for foreign currency, whose payment type is
  // cash. Without card data the brand and integration are the empty values and both texts are
  // empty.
  const struct Caso {
    std::string Entrada;
    Tipo Registro;
    enums::TEnumTipoPagamento Pagamento;
    enums::TEnumIndicadorPagamento Indicador;
    enums::TEnumBandeiraCartao Bandeira;
    enums::TEnumTipoIntegracaoPagamento Integracao;
    const char* Credenciadora;
    const char* Autorizacao;
  } casos[] = {
      {Lancamento("R", "<AVista>true</AVista><ValorTroco>5.00</ValorTroco>"),
       E<domain::TLancamentoFinanceiroDinheiro>, enums::tfDinheiro, enums::TEnumIndicadorPagamento_AVista,
       enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("C", "<AVista>true</AVista>" + Detalhe(tef)), E<domain::TLancamentoFinanceiroTEF>,
       enums::tfCartaoCredito, enums::TEnumIndicadorPagamento_AVista, enums::bcVisa, enums::tiIntegradoTEF,
       "01027058000191", "123456"},
      {Lancamento("D", Detalhe(manual)), E<domain::TLancamentoFinanceiroCartaoManual>, enums::tfCartaoDebito,
       enums::TEnumIndicadorPagamento_APrazo, enums::bcMastercard, enums::tiNaoIntegradoPOS, "60419645000195", "A77"},
      // Both cards: the one keyed by hand stands.
      {Lancamento("T", Detalhe(tef + manual)), E<domain::TLancamentoFinanceiroTEF>, enums::tfCartaoCredito,
       enums::TEnumIndicadorPagamento_APrazo, enums::bcMastercard, enums::tiNaoIntegradoPOS, "60419645000195", "A77"},
      {Lancamento("4", "<AVista>true</AVista>"), E<domain::TLancamentoFinanceiroTEF>, enums::tfPagamentoInstantaneo,
       enums::TEnumIndicadorPagamento_AVista, enums::bcVazio, enums::tiVazio, "", ""},
      // A brand of blanks lets no card data in.
      {Lancamento("4", Detalhe("<TEF Bandeira=\"  \"><CartaoChave>9</CartaoChave><Autorizacao>PIX1</Autorizacao></TEF>")),
       E<domain::TLancamentoFinanceiroTEF>, enums::tfPagamentoInstantaneo, enums::TEnumIndicadorPagamento_APrazo,
       enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("E", Detalhe("<Cambio><MoedaChave>USD</MoedaChave></Cambio>")),
       E<domain::TLancamentoFinanceiroCambio>, enums::tfDinheiro, enums::TEnumIndicadorPagamento_APrazo,
       enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("O", Detalhe("<OutrosMeios><OutrosMeiosChave>3</OutrosMeiosChave></OutrosMeios>")),
       E<domain::TLancamentoFinanceiroOutrosMeios>, enums::tfOutros, enums::TEnumIndicadorPagamento_APrazo,
       enums::bcVazio, enums::tiVazio, "", ""},
      // Other means come after cheques among the kind rules.
      {Lancamento("H", Detalhe("<OutrosMeios><OutrosMeiosChave>3</OutrosMeiosChave></OutrosMeios>")),
       E<domain::TLancamentoFinanceiroOutrosMeios>, enums::tfCheque, enums::TEnumIndicadorPagamento_APrazo,
       enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("H", ""), E<domain::TLancamentoFinanceiroCheques>, enums::tfCheque,
       enums::TEnumIndicadorPagamento_APrazo, enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("N", ""), E<domain::TLancamentoFinanceiroCarne>, enums::tfCreditoLoja,
       enums::TEnumIndicadorPagamento_APrazo, enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("F", ""), E<domain::TLancamentoFinanceiroContaCorrente>, enums::tfCreditoLoja,
       enums::TEnumIndicadorPagamento_APrazo, enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("6", ""), E<domain::TLancamentoFinanceiroContaCorrente>, enums::tfProgramaFidelidade,
       enums::TEnumIndicadorPagamento_APrazo, enums::bcVazio, enums::tiVazio, "", ""},
      {Lancamento("B", ""), E<domain::TLancamentoFinanceiroTitulos>, enums::tfBoletoBancario,
       enums::TEnumIndicadorPagamento_APrazo, enums::bcVazio, enums::tiVazio, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Entrada);
    auto T = LeLancamentos(c.Entrada);
    // Both counts are asserted before First() is used. A failure here ends the whole test, so the
    // rows after it are not run.
    ASSERT_EQ(T->LancamentosFinanceiros()->Count(), 1);
    ASSERT_EQ(T->ListaPagamentos()->Count(), 1);
    // Calls the instantiation stored in the row, which tests the class of the record without the
    // loop knowing it.
    EXPECT_TRUE(c.Registro(T->LancamentosFinanceiros()->First()));
    const TPagamento& P = *T->ListaPagamentos()->First();
    EXPECT_EQ(P.TipoPagamento(), c.Pagamento);
    EXPECT_EQ(P.IndicadorPagamento(), c.Indicador);
    EXPECT_EQ(P.BandeiraCartao(), c.Bandeira);
    EXPECT_EQ(P.TipoIntegracao(), c.Integracao);
    EXPECT_EQ(P.CNPJCredenciadoraCartao(), c.Credenciadora);
    EXPECT_EQ(P.AutorizacaoCartao(), c.Autorizacao);
    // The amount is the default 10.00 of the entry, not a figure taken from the detail, which most
    // rows do not have.
    EXPECT_EQ(P.ValorPagamento(), M("10"));
  }
}

// One entry for each kind of detail, read in a single document. The checks go by position, so the
// order of the entries here must match the indexes used below.
TEST(LancamentosLoad, DetailRowsAndCardKeysAreRead) {
  auto T = LeLancamentos(
      Lancamento("C", Detalhe("<TEF Bandeira=\"ELO\"><CartaoChave>Escolha</CartaoChave><Lote>9000000001</Lote>"
                              "<DataHora>2024-05-10T10:20:30</DataHora><NSU>778899</NSU><Valor>10.00</Valor>"
                              "<Parcelas><Parcela><Vencimento>2024-06-10</Vencimento><Valor>5.00</Valor>"
                              "<ValorTaxa>0.10</ValorTaxa></Parcela><Parcela><Vencimento>2024-07-10</Vencimento>"
                              "<Valor>5.00</Valor></Parcela></Parcelas><AssinaturaOk>true</AssinaturaOk></TEF>")) +
      Lancamento("H", Detalhe("<Cheques><Cheque Numero=\"4567\"><Banco> 1 </Banco><Agencia>123</Agencia>"
                              "<Conta>12345</Conta><DigitoConta>6</DigitoConta><Valor>10.00</Valor>"
                              "<Compensacao>18</Compensacao></Cheque></Cheques>")) +
      Lancamento("N", Detalhe("<Carne><ParcelaCarne><Vencimento>2024-06-01</Vencimento><Valor>4.00</Valor>"
                              "</ParcelaCarne><ParcelaCarne><Valor>6.00</Valor></ParcelaCarne></Carne>")) +
      Lancamento("B", Detalhe("<Titulos><Titulo><NossoNumero>00042</NossoNumero><Valor>10.00</Valor></Titulo>"
                              "</Titulos>")) +
      Lancamento("E", Detalhe("<Cambio><MoedaChave>USD</MoedaChave><ValorOriginal>2.00</ValorOriginal>"
                              "<Cotacao>5.00</Cotacao><Valor>10.00</Valor></Cambio>")) +
      Lancamento("3", Detalhe("<ContaCorrente><Tipo>D</Tipo><ContaCorrenteChave>2</ContaCorrenteChave>"
                              "<Valor>10.00</Valor><ParticipanteChave>001000123</ParticipanteChave></ContaCorrente>")));
  const auto& L = *T->LancamentosFinanceiros();
  ASSERT_EQ(L.Count(), 6);

  // A cast to a reference throws when the record is of another class, so a wrong kind fails the
  // test instead of being read as the wrong type.
  const auto& tef = dynamic_cast<const domain::TLancamentoFinanceiroTEF&>(*L[0]);
  // A card key that is the word "Escolha" instead of a number is stored as "0".
  EXPECT_EQ(tef.CartaoChaveTEF(), "0");
  // This batch number does not fit in 32 bits, so the field has to be wider.
  EXPECT_EQ(tef.LoteTEF(), 9000000001);
  EXPECT_EQ(tef.NSUTEF(), "778899");
  EXPECT_EQ(tef.DataHoraTEF(), platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 10, 20, 30, 0}));
  EXPECT_TRUE(tef.AssinaturaOKTEF());
  ASSERT_EQ(tef.Parcelas()->Count(), 2);
  // Only the first instalment has a fee; the second leaves the element out and must still be read.
  EXPECT_EQ((*tef.Parcelas())[0]->ValorTaxa(), M("0.10"));
  // A date without a time is read as midnight of that day.
  EXPECT_EQ((*tef.Parcelas())[1]->Vencimento(), platform::EncodeDateTime(platform::DateParts{2024, 7, 10, 0, 0, 0, 0}));
  // The brand still reaches the payment although the card key came out as "0".
  EXPECT_EQ(T->ListaPagamentos()->First()->BandeiraCartao(), enums::bcElo);

  const auto& cheques = dynamic_cast<const domain::TLancamentoFinanceiroCheques&>(*L[1]);
  ASSERT_EQ(cheques.Cheques()->Count(), 1);
  const auto& cheque = *cheques.Cheques()->First();
  EXPECT_EQ(cheque.Numero(), 4567);
  // The bank code is trimmed and filled with zeros to three digits: " 1 " becomes "001". Branch
  // and account are kept as written.
  EXPECT_EQ(cheque.Banco(), "001");
  EXPECT_EQ(cheque.Agencia(), "123");
  EXPECT_EQ(cheque.Conta(), "12345");
  EXPECT_EQ(cheque.DigitoConta(), "6");
  EXPECT_EQ(cheque.Compensacao(), 18);
  // The total adds up the cheques of the entry, here a single one of 10.00.
  EXPECT_EQ(cheques.GetValorTotalCheques(), M("10"));

  const auto& carne = dynamic_cast<const domain::TLancamentoFinanceiroCarne&>(*L[2]);
  ASSERT_EQ(carne.Parcelas()->Count(), 2);
  // The second instalment has no due date, and that must neither drop it nor stop the reading.
  EXPECT_EQ((*carne.Parcelas())[1]->Valor(), M("6"));

  const auto& titulos = dynamic_cast<const domain::TLancamentoFinanceiroTitulos&>(*L[3]);
  ASSERT_EQ(titulos.Titulos()->Count(), 1);
  // Kept as text, so the leading zeros survive.
  EXPECT_EQ(titulos.Titulos()->First()->NossoNumero(), "00042");

  const auto& cambio = dynamic_cast<const domain::TLancamentoFinanceiroCambio&>(*L[4]);
  EXPECT_EQ(cambio.MoedaChave(), "USD");
  EXPECT_EQ(cambio.ValorOriginal(), M("2"));
  EXPECT_EQ(cambio.Cotacao(), M("5"));
  // The figures agree with each other: 2.00 at a rate of 5.00 makes 10.00.
  EXPECT_EQ(cambio.ValorCambio(), M("10"));

  const auto& conta = dynamic_cast<const domain::TLancamentoFinanceiroContaCorrente&>(*L[5]);
  EXPECT_EQ(conta.TipoContaCorrente(), "D");
  EXPECT_EQ(conta.ContaCorrenteChave(), "2");
  EXPECT_EQ(conta.ValorContaCorrente(), M("10"));
  EXPECT_EQ(conta.ParticipanteChave(), "001000123");
  // Kind 3 shares the current account record with kinds F and 6, so the means has to be kept on
  // the entry to tell them apart.
  EXPECT_EQ(conta.TipoMeio(), enums::tmDepositoBancario);
}

// Three entries show how the totals are formed: 50 in cash with 5 of change, 30 on a booklet and a
// final change entry of zero.
TEST(LancamentosLoad, TotalsOrderAndTheLastEntryThatIsNotChange) {
  auto T = LeLancamentos(Lancamento("R",
                         "<AVista>true</AVista><ValorTroco>5.00</ValorTroco><ValorDesconto>1.50</ValorDesconto>"
                         "<COO>55</COO><Observacao>primeiro</Observacao>",
                         "50.00") +
              Lancamento("N", "<AVista>false</AVista>", "30.00") +
              Lancamento("R", "<AVista>true</AVista><Troco>true</Troco>", "0.00"));
  // The total adds the full entry amounts, 50 + 30 + 0 = 80, without taking the change off. The
  // down payment counts only the cash entries, less their change: 50 - 5 = 45.
  EXPECT_EQ(T->Valor(), M("80"));
  EXPECT_EQ(T->ValorEntrada(), M("45"));

  const auto& L = *T->LancamentosFinanceiros();
  const auto& P = *T->ListaPagamentos();
  ASSERT_EQ(L.Count(), 3);
  ASSERT_EQ(P.Count(), 3);
  // The last entry is itself change, so the mark goes back to the one before it, the booklet.
  const bool ultimos[] = {false, true, false};
  const char* tipos[] = {"R", "N", "R"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(L[i]->UltimoLancamento(), ultimos[i]);
    EXPECT_EQ(P[i]->Descricao(), std::string("Meio ") + tipos[i]);
    // Giving change does not make an entry a change entry: the first has a ValorTroco of 5 but no
    // Troco element, so only the third is flagged, on both the entry and its payment.
    EXPECT_EQ(L[i]->Troco(), i == 2);
    EXPECT_EQ(P[i]->Troco(), i == 2);
  }
  EXPECT_EQ(L[0]->ValorTroco(), M("5"));
  EXPECT_EQ(P[0]->ValorTroco(), M("5"));
  EXPECT_EQ(P[0]->GetValorSemTroco(), M("45"));
  // A discount is stored as a negative adjustment, so 1.50 becomes -1.5.
  EXPECT_EQ(L[0]->ValorDescAcreRestante(), M("-1.5"));
  EXPECT_EQ(L[0]->COO(), 55);
  EXPECT_EQ(L[0]->Observacao(), "primeiro");
  EXPECT_EQ(L[1]->TipoMeio(), enums::tmCarteiraCarne);

  // Every entry change: none is the last one.
  auto soTroco = LeLancamentos(Lancamento("R", "<Troco>true</Troco>"));
  EXPECT_FALSE(soTroco->LancamentosFinanceiros()->First()->UltimoLancamento());

  // Entries of several branches are "other" means, whatever their kind.
  auto filiais = LeLancamentos(Lancamento("R", "<MultiplasFiliais>true</MultiplasFiliais>"));
  EXPECT_EQ(filiais->ListaPagamentos()->First()->TipoPagamento(), enums::tfOutros);
  // The description is replaced as well: without the branches flag it would be "Meio R".
  EXPECT_EQ(filiais->ListaPagamentos()->First()->Descricao(), "Outros");
}

// Any bad entry has to stop the whole reading with an exact message. Foreign currency with key "0"
// and an empty kind match no record, so the error quotes the kind. "X" with other means does find
// a record by its detail, and fails only when the kind is converted to its enumeration.
TEST(LancamentosLoad, AnEntryThatCannotBeReadStopsTheDocument) {
  const struct {
    std::string Entrada;
    std::string Mensagem;
  } casos[] = {
      {Lancamento("E", Detalhe("<Cambio><MoedaChave>0</MoedaChave></Cambio>")),
       "Lançamento financeiro do Tipo \"E\" inválido/não identificado."},
      {Lancamento("", ""), "Lançamento financeiro do Tipo \"\" inválido/não identificado."},
      {Lancamento("X", Detalhe("<OutrosMeios><OutrosMeiosChave>3</OutrosMeiosChave></OutrosMeios>")),
       "Valor de enumerador \"X\" inválido para TEnumTipoMeio."},
      {Lancamento("R", "", "dez"), "'dez' não é um valor monetário válido"},
      {Lancamento("R", "<AVista>talvez</AVista>"), "'talvez' não é um valor booleano válido"},
      // Change is never negative: it would lower the note's change total below zero.
      {Lancamento("R", "<AVista>true</AVista><ValorTroco>-2.00</ValorTroco>"),
       "Valor de troco negativo (-2.00) no lançamento financeiro."},
      // The cheque's number is cheque data: the message does not repeat it.
      {Lancamento("H", Detalhe("<Cheques><Cheque Numero=\"98X76\"/></Cheques>")),
       "Número de cheque inválido no lançamento financeiro."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Entrada);
    // A valid cash entry goes first, so a bad entry is caught even when it is not the first one.
    // The message is compared in full, accents included.
    EXPECT_EQ(test::ErrorOf([&] { LeLancamentos(Lancamento("R", "") + c.Entrada); }), c.Mensagem);
  }
}

// Three booklet instalments of 4.00 and two titles of 7.50 must become five receivables in one
// list, with the card between them contributing nothing.
TEST(LancamentosLoad, AnNFeTakesItsBookletInstalmentsAndTitlesAsReceivables) {
  const std::string carne = Lancamento(
      "N", Detalhe("<Carne><ParcelaCarne><Vencimento>2024-06-01</Vencimento><Valor>4.00</Valor></ParcelaCarne>"
                   "<ParcelaCarne><Vencimento>2024-07-01</Vencimento><Valor>4.00</Valor></ParcelaCarne>"
                   "<ParcelaCarne><Vencimento>2024-08-01</Vencimento><Valor>4.00</Valor></ParcelaCarne></Carne>"));
  const std::string titulos =
      Lancamento("B", Detalhe("<Titulos><Titulo><Vencimento>2024-05-20</Vencimento><Valor>7.5</Valor></Titulo>"
                              "<Titulo><Vencimento>2024-06-20</Vencimento><Valor>7.5</Valor></Titulo></Titulos>"));
  // Placed between the booklet and the titles below, so a card instalment counted by mistake would
  // change the count and shift every number after it.
  const std::string cartao = Lancamento(
      "C", Detalhe("<TEF Bandeira=\"VISA\"><CartaoChave>1</CartaoChave><Parcelas><Parcela><Valor>10.00</Valor>"
                   "</Parcela></Parcelas></TEF>"));
  // Builds a document without items, so that only the transaction type, the model and the payment
  // entries vary between the calls.
  auto nota = [](int pTipo, const std::string& pModelo, const std::string& pLancamentos) {
    return teste::TransacaoCom(pTipo, "<Operacao>" +
                                          teste::DocEmitido("<Modelo>" + pModelo +
                                                                "</Modelo><TipoOperacao>-</TipoOperacao><Finalidade>1"
                                                                "</Finalidade>",
                                                            "") +
                                          "</Operacao><LancamentosFinanceiros>" + pLancamentos +
                                          "</LancamentosFinanceiros>");
  };
  // R is a copy and not a reference because the transaction is a temporary that is destroyed at
  // the end of this statement.
  const auto R = nota(103, "55", carne + cartao + titulos)->DocEmitido()->Recebimentos();
  ASSERT_TRUE(R);
  ASSERT_EQ(R->Count(), 5);
  // The numbers run on across the entries, so the first title is 4 and not 1, and they are padded
  // with a blank to two characters.
  const char* numeros[] = {" 1", " 2", " 3", " 4", " 5"};
  const platform::DateParts vencimentos[] = {
      {2024, 6, 1, 0, 0, 0, 0}, {2024, 7, 1, 0, 0, 0, 0}, {2024, 8, 1, 0, 0, 0, 0}, {2024, 5, 20, 0, 0, 0, 0},
      {2024, 6, 20, 0, 0, 0, 0}};
  // The receivables keep the order of the entries and are not sorted by due date: the title due on
  // 20 May comes after the instalment due on 1 August.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*R)[i]->NumeroParcela(), numeros[i]);
    EXPECT_EQ((*R)[i]->DataVencimento(), platform::EncodeDateTime(vencimentos[i]));
    EXPECT_EQ((*R)[i]->ValorParcela(), M(i < 3 ? "4" : "7.5"));
  }
  // A pre-sale counts the card instalments too; cash gives none, and so does an NFC-e.
  EXPECT_EQ(nota(50, "55", carne + cartao)->Orcamento()->DocEmitido()->Recebimentos()->Count(), 4);
  // With nothing to receive there is no list at all, rather than an empty one, so the pointer must
  // be tested before it is used.
  EXPECT_FALSE(nota(103, "55", Lancamento("R", ""))->DocEmitido()->Recebimentos());
  EXPECT_FALSE(nota(104, "65", carne)->DocEmitido()->Recebimentos());
}

}  // namespace
}  // namespace vx::transactions
