// Cheque withdrawals, customer and correspondent receipts and current-account entries read
// through the transaction reader: what each loader takes from its element and from the
// transaction, and the failures that stop the document.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/pagamentos.h"
#include "domain/parceiros.h"
#include "domain/recebimentos.h"
#include "domain/transacao.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"
#include "support/test_support.h"
#include "transactions/recebimentos_load.h"
#include "transactions/teste_transacoes.h"
#include "transactions/transacao_load_dao.h"

namespace vx::transactions {
namespace {

using platform::Currency;
using platform::TDateTime;

// Amounts are compared as Currency and not as text, so "10" and "10.00" are the same expected
// value.
Currency M(const char* pTexto) { return Currency::Parse(pTexto); }

// Year and month are fixed to match the Fim that Le writes. Dia(6) is midnight of the day the
// transaction ended and Dia(6, 14, 30) the moment it ended; several checks depend on the
// difference.
TDateTime Dia(int pDia, int pHora = 0, int pMinuto = 0) {
  platform::DateParts d;
  d.Year = 2024, d.Month = 3, d.Day = pDia, d.Hour = pHora, d.Minute = pMinuto;
  return platform::EncodeDateTime(d);
}

// The transaction of type pTipo that ended on 6 March 2024 at 14:30, with the header
// children pCabecalho and pOperacao as its Operacao.
std::shared_ptr<domain::TTransacao> Le(int pTipo, const std::string& pOperacao, const std::string& pCabecalho = "") {
  // pCabecalho goes before Operacao, as its sibling. Carrier key and fiscal date are passed this
  // way because they belong to the transaction and not to the cheque or entry.
  return teste::TransacaoCom(pTipo, "<Fim>2024-03-06T14:30:00</Fim>" + pCabecalho + "<Operacao>" + pOperacao +
                                        "</Operacao>");
}

std::string Cheque(const std::string& pFilhos, const std::string& pNumero = "4567") {
  // Id and Parcela are the same for every cheque made here; tests tell cheques apart by pNumero
  // and by the children.
  return "<Cheque Id=\"1\" Parcela=\"1\" Numero=\"" + pNumero + "\">" + pFilhos + "</Cheque>";
}

TEST(RetiradaDeCheques, ChequesAreFilledToTheirWidthsAndTakeTheTransactionsData) {
  // Each field is trimmed and filled with zeros on the left: bank to 3, agency to 5, cheque number
  // to 6, account to 10. The check digit joins the account before the filling, so "12345" and "6"
  // give "0000123456". Nothing is cut: an account of eleven digits stays at eleven. A Nome becomes
  // the note "Nome:MARIA", and without one the note is empty.
  const struct {
    std::string Filhos, Numero;
    const char *Banco, *Agencia, *NumeroCheque, *Conta, *Observacao;
  } casos[] = {
      {"<Banco>1</Banco><Agencia>123</Agencia><Conta>12345</Conta><DigitoConta>6</DigitoConta><Nome>MARIA</Nome>",
       "4567", "001", "00123", "004567", "0000123456", "Nome:MARIA"},
      // Blanks around are dropped; what is already as wide or wider stays whole.
      {"<Banco> 12 </Banco><Agencia>123456</Agencia><Conta>12345678901</Conta>", " 99 ", "012", "123456", "000099",
       "12345678901", ""},
      {"<Banco>1234</Banco>", "1234567", "1234", "00000", "1234567", "0000000000", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Filhos);
    auto T = Le(799, "<RetiradaDeCheques>" + Cheque(c.Filhos, c.Numero) + "</RetiradaDeCheques>");
    ASSERT_TRUE(T->ListaRetiradaCheques());
    ASSERT_EQ(T->ListaRetiradaCheques()->Count(), 1);
    const domain::TCheque& C = *T->ListaRetiradaCheques()->First();
    EXPECT_EQ(C.CodigoBancario(), c.Banco);
    EXPECT_EQ(C.Agencia(), c.Agencia);
    EXPECT_EQ(C.NumeroCheque(), c.NumeroCheque);
    EXPECT_EQ(C.NumeroConta(), c.Conta);
    EXPECT_EQ(C.ObservacaoLog(), c.Observacao);
  }

  // Two cheques: each with its own two carriers; the transaction's user and customer shared.
  auto T = Le(799,
              "<RetiradaDeCheques>" +
                  Cheque("<Valor>150.25</Valor><Vencimento>2024-04-10</Vencimento><Documento>D1</Documento>"
                         "<Autorizacao>A1</Autorizacao><CMC7>&lt;00100123&lt;0000004567&gt;000012345</CMC7>") +
                  Cheque("<Valor>9.5</Valor>", "8") + "</RetiradaDeCheques>",
              "<PortadorChave>7</PortadorChave>");
  const auto& L = *T->ListaRetiradaCheques();
  ASSERT_EQ(L.Count(), 2);
  const domain::TCheque& C = *L.Items(0);
  EXPECT_EQ(C.ValorCheque(), M("150.25"));
  // The element has a single Valor, which fills both the current and the original amount.
  EXPECT_EQ(C.ValorOriginal(), M("150.25"));
  EXPECT_EQ(C.Vencimento().Value, platform::EncodeDate(2024, 4, 10).Value);
  EXPECT_EQ(C.Documento(), "D1");
  EXPECT_EQ(C.Autorizacao(), "A1");
  // The escaped signs come back as "<" and ">", and the code is kept whole, with no trimming to
  // digits.
  EXPECT_EQ(C.CMC7(), "<00100123<0000004567>000012345");
  EXPECT_EQ(L.Items(1)->ValorCheque(), M("9.5"));
  EXPECT_EQ(L.Items(1)->NumeroCheque(), "000008");
  for (const auto& c : L) {
    EXPECT_EQ(c->Chave(), "");
    EXPECT_EQ(c->Filial(), "001");
    EXPECT_EQ(c->NumeroECF(), "003");
    EXPECT_EQ(c->SituacaoCheque(), domain::scADepositar);
    // User and customer are compared by pointer: both cheques refer to the very objects the
    // transaction holds, so a change to one of those is seen by all of them.
    EXPECT_EQ(c->Usuario(), T->Usuario());
    EXPECT_EQ(c->Cliente(), T->Participante());
    // Two moments of the transaction are used: the operation date is its start, on 5 March, and
    // the update date is its end, on 6 March.
    EXPECT_EQ(c->DataOperacao().Value, platform::EncodeDateTime({2024, 3, 5, 9, 10, 11}).Value);
    EXPECT_EQ(c->AtualizadoEm().Value, Dia(6, 14, 30).Value);
    // No fiscal date: the day the transaction ended, at midnight.
    EXPECT_EQ(c->DataFiscal().Value, Dia(6).Value);
    ASSERT_TRUE(c->Portador() && c->PortadorOriginal());
    // The current and the original carrier have the same code but are separate objects, so moving
    // a cheque to another carrier can leave the original as it was.
    EXPECT_NE(c->Portador(), c->PortadorOriginal());
    EXPECT_EQ(c->Portador()->Codigo(), 7);
    EXPECT_EQ(c->PortadorOriginal()->Codigo(), 7);
    // Payment date and sequence have no source in the document, so they start empty.
    EXPECT_EQ(c->Pagamento().Value, 0);
    EXPECT_EQ(c->Sequen(), "");
    EXPECT_FALSE(c->Update());
  }
  // Carriers are not shared between cheques either; two cheques make four carrier objects.
  EXPECT_NE(L.Items(0)->Portador(), L.Items(1)->Portador());

  // A fiscal date stands; an empty carrier key gives carriers of code 0.
  auto F = Le(799, "<RetiradaDeCheques>" + Cheque("") + "</RetiradaDeCheques>", "<DataFiscal>2024-03-01</DataFiscal>");
  EXPECT_EQ(F->ListaRetiradaCheques()->First()->DataFiscal().Value, Dia(1).Value);
  // Without PortadorChave the carrier still exists, so it can be read without a null test; a code
  // of 0 is what marks it as not given.
  EXPECT_EQ(F->ListaRetiradaCheques()->First()->Portador()->Codigo(), 0);
  // Without cheques the step does not run.
  EXPECT_FALSE(Le(799, "<RetiradaDeCheques/>")->ListaRetiradaCheques());
}

// The document number is built from pTipo, "DOC-2" for "2", so a test can tell which element each
// loaded record came from.
std::string Recebimento(const std::string& pTipo, const std::string& pFilhos = "") {
  return "<Recebimento Id=\"1\" Documento=\"DOC-" + pTipo + "\"><Tipo>" + pTipo + "</Tipo>" + pFilhos +
         "</Recebimento>";
}

template <class R>
bool Classe(const domain::TRecebimentoDeCliente& pRegistro) {
  // The pointer form of the cast gives null instead of throwing when the class differs. It also
  // accepts classes derived from R, so this checks the family and not the exact class.
  return dynamic_cast<const R*>(&pRegistro) != nullptr;
}

TEST(RecebimentosDeClientes, TipoGivesTheKindAndTheAmountsStartAsReceived) {
  using Teste = bool (*)(const domain::TRecebimentoDeCliente&);
  // Two classes serve two kinds each: 1 and 3 load as an instalment, 2 and 6 as a cheque. Within a
  // pair only Tipo() tells them apart, so both class and kind are checked. Type 4 is left out
  // because the loader refuses it, as the last test shows.
  const struct {
    const char* Tipo;
    Teste Classe;
    domain::TEmunTipoRecCli Kind;
  } casos[] = {
      {"1", Classe<domain::TRecebimentoDeClienteParcela>, domain::trParcela},
      {"2", Classe<domain::TRecebimentoDeClienteCheque>, domain::trChequeProprio},
      {"3", Classe<domain::TRecebimentoDeClienteParcela>, domain::trTitulo},
      {"5", Classe<domain::TRecebimentoDeClienteCC>, domain::trContaCorrente},
      {"6", Classe<domain::TRecebimentoDeClienteCheque>, domain::trChequeTerceiro},
      {"7", Classe<domain::TRecebimentoDeClienteLimiteDeCredito>, domain::trLimiteDeCredito},
  };
  std::string itens;
  // All kinds go into one document, which also shows that the list keeps the order of the
  // elements.
  for (const auto& c : casos) itens += Recebimento(c.Tipo);
  auto T = Le(400, "<RecebimentosDeClientes>" + itens + "</RecebimentosDeClientes>");
  ASSERT_EQ(T->ListaRecebimentos()->Count(), static_cast<int>(std::size(casos)));
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].Tipo);
    const auto& R = *T->ListaRecebimentos()->Items(static_cast<int>(i));
    EXPECT_TRUE(casos[i].Classe(R));
    EXPECT_EQ(R.Tipo(), casos[i].Kind);
    EXPECT_EQ(R.Documento(), std::string("DOC-") + casos[i].Tipo);
    // Absent amounts are zero.
    EXPECT_EQ(R.ValorOriginal(), Currency());
    EXPECT_EQ(R.DescontoAcrescimoRestante(), Currency());
  }

  const auto T1 = Le(400, "<RecebimentosDeClientes>" +
                               Recebimento("1",
                                           "<Chave>001000000123401</Chave><ValorOriginal>100.00</ValorOriginal>"
                                           "<Desconto>5.00</Desconto><Multa>2.00</Multa><Juros>1.50</Juros>"
                                           "<Abatimento>0</Abatimento><Acrescimos>0.50</Acrescimos>"
                                           "<ValorRecebido>97.00</ValorRecebido><SaldoDevedor>3.25</SaldoDevedor>"
                                           "<Observacao>parcial</Observacao>") +
                               "</RecebimentosDeClientes>");
  const auto& R = *T1->ListaRecebimentos()->First();
  // No element names the instalment; "01" is the end of the key 001000000123401.
  EXPECT_EQ(dynamic_cast<const domain::TRecebimentoDeClienteParcela&>(R).Parcela(), "01");
  EXPECT_EQ(R.ValorRestante(), M("100.00"));
  // The net of the adjustments, with the discount negative: -5.00 + 2.00 + 1.50 + 0.50 = -1.00.
  // The rebate is zero here and does not weigh in.
  EXPECT_EQ(R.DescontoAcrescimoRestante(), M("-1.00"));
  EXPECT_EQ(R.DescontoRestante(), M("5"));
  EXPECT_EQ(R.MultaRestante(), M("2"));
  EXPECT_EQ(R.JurosRestante(), M("1.5"));
  EXPECT_EQ(R.AcrescimosRestante(), M("0.5"));
  EXPECT_EQ(R.AbatimentoRestante(), Currency());
  // The amount received is taken as written and not checked against the rest: 100.00 less 1.00
  // leaves 99.00, while 97.00 and 3.25 make 100.25, and the load accepts it.
  EXPECT_EQ(R.ValorRecebidoRestante(), M("97"));
  EXPECT_EQ(R.SaldoDevedor(), M("3.25"));
  EXPECT_EQ(R.Observacao(), "parcial");

  // No items, or no element: an empty list.
  EXPECT_EQ(Le(400, "<RecebimentosDeClientes/>")->ListaRecebimentos()->Count(), 0);
  EXPECT_EQ(Le(400, "")->ListaRecebimentos()->Count(), 0);
}

TEST(RecebimentoDeTerceiro, EachElementGivesOnePaidReceiptOfItsKind) {
  // One card payment, added to some of the elements to show that they load with it; the receipt
  // fields checked below are the same with or without it.
  const std::string tefs = "<TEFs Qtd=\"1\"><TEF><CartaoChave>3</CartaoChave></TEF></TEFs>";
  // The elements name their fields more briefly than RecebimentoDeTerceiro does: a single Valor,
  // and Correspondente for the correspondent's key. All four are given the same 25.5 and 12, so
  // one set of checks serves them.
  const struct {
    int Tipo;
    std::string Operacao;
    bool (*Classe)(const domain::TRecebimentoDeTerceiro&);
  } casos[] = {
      {314, "<RecargaTelefone><Operadora>X</Operadora><DDD>11</DDD><Correspondente>12</Correspondente><Valor>25.5"
            "</Valor>" + tefs + "</RecargaTelefone>",
       [](const domain::TRecebimentoDeTerceiro& r) { return dynamic_cast<const TRecebimentoDeTerceiroRecarga*>(&r) != nullptr; }},
      {307, "<ValeGas><Correspondente>12</Correspondente><Numero>9</Numero><Valor>25.5</Valor></ValeGas>",
       [](const domain::TRecebimentoDeTerceiro& r) { return dynamic_cast<const TRecebimentoDeTerceiroValeGas*>(&r) != nullptr; }},
      // Gift vouchers, sold or recharged, load as the gas-voucher kind.
      {303, "<ValePresente><Correspondente>12</Correspondente><Valor>25.5</Valor></ValePresente>",
       [](const domain::TRecebimentoDeTerceiro& r) { return dynamic_cast<const TRecebimentoDeTerceiroValeGas*>(&r) != nullptr; }},
      {304, "<ValePresente><Correspondente>12</Correspondente><Valor>25.5</Valor>" + tefs + "</ValePresente>",
       [](const domain::TRecebimentoDeTerceiro& r) { return dynamic_cast<const TRecebimentoDeTerceiroValeGas*>(&r) != nullptr; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Operacao);
    auto T = Le(c.Tipo, c.Operacao);
    ASSERT_TRUE(T->ListaRecebimentoDeTerceiro());
    ASSERT_EQ(T->ListaRecebimentoDeTerceiro()->Count(), 1);
    const auto& R = *T->ListaRecebimentoDeTerceiro()->First();
    EXPECT_TRUE(c.Classe(R));
    EXPECT_EQ(R.Chave(), "");
    EXPECT_EQ(R.Filial(), "001");
    // The receipt is loaded as already paid, and the payment date is the moment the transaction
    // ended.
    EXPECT_EQ(R.Situacao(), enums::rtPago);
    EXPECT_EQ(R.DataPagamento().Value, Dia(6, 14, 30).Value);
    // Valor fills both the document amount and the amount charged, since these kinds have no
    // discount or surcharge of their own.
    EXPECT_EQ(R.ValorDocumento(), M("25.5"));
    EXPECT_EQ(R.ValorCobrado(), M("25.5"));
    EXPECT_EQ(R.CorrespondenteBancarioChave(), 12);
    // What the short elements do not carry stays empty: due date, bar code and note.
    EXPECT_EQ(R.DataVencimento().Value, 0);
    EXPECT_EQ(R.Barras(), "");
    EXPECT_EQ(R.Observacao(), "");
  }

  auto T = Le(401,
              "<RecebimentoDeTerceiro><Barras>23790123</Barras><CorrespondenteBancarioChave>5"
              "</CorrespondenteBancarioChave><Vencimento>2024-03-20</Vencimento><ValorDocumento>100</ValorDocumento>"
              "<ValorDesconto>1</ValorDesconto><Deducoes>2</Deducoes><JurosMultas>3</JurosMultas><Acrescimos>4"
              "</Acrescimos><ValorCobrado>104</ValorCobrado><Observacao>luz</Observacao>" +
                  tefs + "</RecebimentoDeTerceiro>");
  const auto& R = *T->ListaRecebimentoDeTerceiro()->First();
  // Type 401 must give the general class itself. A dynamic_cast would also pass for the phone
  // recharge or voucher classes, so the exact type is compared.
  EXPECT_EQ(typeid(R), typeid(domain::TRecebimentoDeTerceiro));
  EXPECT_EQ(R.Barras(), "23790123");
  EXPECT_EQ(R.CorrespondenteBancarioChave(), 5);
  EXPECT_EQ(R.DataVencimento().Value, Dia(20).Value);
  EXPECT_EQ(R.ValorDocumento(), M("100"));
  // The amounts are all different, so two swapped fields would show. They also add up: 100 - 1 - 2
  // + 3 + 4 = 104, the amount charged.
  EXPECT_EQ(R.ValorDesconto(), M("1"));
  EXPECT_EQ(R.ValorDeducoes(), M("2"));
  EXPECT_EQ(R.ValorJurosMultas(), M("3"));
  EXPECT_EQ(R.ValorAcrescimos(), M("4"));
  EXPECT_EQ(R.ValorCobrado(), M("104"));
  EXPECT_EQ(R.Observacao(), "luz");
  EXPECT_EQ(R.Situacao(), enums::rtPago);
  // These have no element in the document and must come out as empty texts.
  for (const std::string& vazio : {R.CodigoAvulso(), R.NrContrato(), R.Parcela(), R.NrAutorizacao(), R.Documento(),
                                   R.CodigoBanco()})
    EXPECT_EQ(vazio, "");
}

TEST(ContaCorrenteLoad, TheTransactionsTypeGivesTextAndSign) {
  // Each case sends the letter D and a positive amount, so sign and text can come only from the
  // transaction's type. Types 403 and 877 turn the amount negative: 10.00 becomes -10. Four of the
  // types have a fixed text; 877 takes the Complemento, "VALE-123", as its document.
  const struct {
    int Tipo;
    const char* Valor;
    const char* Documento;
    const char* Esperado;
  } casos[] = {
      {402, "10.00", "DEPOSITO C/C", "10"},
      {403, "10.00", "RETIRADA C/C", "-10"},
      {407, "3.25", "RESGATE BÔNUS", "3.25"},
      {877, "7.5", "VALE-123", "-7.50"},
      {308, "50", "VALE PRESENTE NATIVO", "50"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Tipo);
    auto T = Le(c.Tipo,
                std::string("<ContaCorrente ContaCorrente=\"x\"><Tipo>D</Tipo><ContaCorrenteChave>4</ContaCorrenteChave>"
                            "<Valor>") +
                    c.Valor +
                    "</Valor><Complemento>VALE-123</Complemento><CodigoBarras>789</CodigoBarras><CodigoBarrasManual>"
                    "78-9</CodigoBarrasManual><Bonus><Quantidade>1</Quantidade></Bonus></ContaCorrente>",
                "<PortadorChave>15</PortadorChave><DataFiscal>2024-03-04</DataFiscal>");
    const auto& C = T->ContaCorrente();
    ASSERT_TRUE(C);
    EXPECT_TRUE(C->OwnsObjects());
    EXPECT_EQ(C->Chave(), "");
    EXPECT_EQ(C->Documento(), c.Documento);
    EXPECT_EQ(C->Valor(), M(c.Esperado));
    // The entry type follows the letter in Tipo and not the sign, so here even the withdrawal of
    // type 403 is a tlDepositoCC.
    EXPECT_EQ(C->TipoLancamento(), enums::tlDepositoCC);
    EXPECT_EQ(C->TipoCCC(), 4);
    EXPECT_EQ(C->Complemento(), "VALE-123");
    EXPECT_EQ(C->CodigoBarras(), "789");
    EXPECT_EQ(C->CodigoBarrasManual(), "78-9");
    EXPECT_EQ(C->Status(), enums::ccsPagamento);
    // User and customer are the transaction's own objects, shared and not copied.
    EXPECT_EQ(C->Usuario(), T->Usuario());
    EXPECT_EQ(C->Cliente(), T->Participante());
    EXPECT_EQ(C->Filial(), "001");
    EXPECT_EQ(C->NumeroECF(), "003");
    // The entry is dated by the end of the transaction, whereas a cheque takes the start.
    EXPECT_EQ(C->DataOperacao().Value, Dia(6, 14, 30).Value);
    EXPECT_EQ(C->DataFiscal().Value, Dia(4).Value);
    ASSERT_TRUE(C->Portador());
    EXPECT_EQ(C->Portador()->Codigo(), 15);
    EXPECT_FALSE(C->Recebimento());
    EXPECT_FALSE(C->Update());
  }

  // A letter outside the list is no error; no key is 0; no fiscal date is the day it ended.
  const auto C = Le(402, "<ContaCorrente><Tipo>Y</Tipo><Valor>1</Valor></ContaCorrente>")->ContaCorrente();
  // The unknown letter gives tlNulo and the load goes on, so code that uses the entry type has to
  // expect that value.
  EXPECT_EQ(C->TipoLancamento(), enums::tlNulo);
  EXPECT_EQ(C->TipoCCC(), 0);
  EXPECT_EQ(C->DataFiscal().Value, Dia(6).Value);
  EXPECT_EQ(C->Portador()->Codigo(), 0);

  // Called for another type, the loader refuses.
  auto T = Le(799, "");
  // The loader is built by hand with an empty element, so the refusal depends on the type 799
  // alone. The blank at the end of the expected message is part of the text.
  TContaCorrenteLoadXMLDAO dao(T, TXMLTransacaoType().Get_Operacao().Get_ContaCorrente());
  EXPECT_EQ(test::ErrorOf([&] { dao.NewContaCorrente(); }), "Tipo de operação para C/C inválido [NewContaCorrente] ");
}

TEST(RecebimentosLoad, OneDocumentReadsEveryAreaOrStopsWithTheFirstFailure) {
  const std::string cheques = "<RetiradaDeCheques>" + Cheque("<Valor>5</Valor>") + "</RetiradaDeCheques>";
  // Three transactions, each for a different loader: receipts in 400, a withdrawal in 403 and
  // cheques in 799. Each parameter replaces the content of one, so a failure can be placed in one
  // area while the other two stay valid.
  auto Documento = [&](const std::string& pRecebimento, const std::string& pConta, const std::string& pCheques) {
    return "<Transacoes Filial=\"001\" ECF=\"003\">"
           "<Transacao Id=\"1\"><Tipo>400</Tipo><Fim>2024-03-06T14:30:00</Fim><Operacao><RecebimentosDeClientes>" +
           pRecebimento +
           "</RecebimentosDeClientes></Operacao></Transacao>"
           "<Transacao Id=\"2\"><Tipo>403</Tipo><Fim>2024-03-06T14:30:00</Fim><Operacao><ContaCorrente><Valor>" +
           pConta +
           "</Valor></ContaCorrente></Operacao></Transacao>"
           "<Transacao Id=\"3\"><Tipo>799</Tipo><Operacao>" +
           pCheques + "</Operacao></Transacao></Transacoes>";
  };
  auto Le3 = [](const std::string& pXml) {
    // The whole text goes through the factory, so the result is the list of transactions and not a
    // single one as in the tests above.
    return TFabricaCheckoutDAO(enums::tcXML, pXml).GetTransacaoDAO()->newTransacoes();
  };
  auto lista = Le3(Documento(Recebimento("2"), "10", cheques));
  ASSERT_EQ(lista->Count(), 3);
  EXPECT_EQ(lista->Items(0)->ListaRecebimentos()->Count(), 1);
  // The amount is sent as 10 and turned negative by type 403.
  EXPECT_EQ(lista->Items(1)->ContaCorrente()->Valor(), M("-10"));
  EXPECT_EQ(lista->Items(2)->ListaRetiradaCheques()->Count(), 1);

  // A null message means that some error is required but its text is not fixed. Type 4 comes after
  // a valid receipt and still stops everything. " 1" is refused because Tipo is not trimmed before
  // it is matched, and "1,5" because the comma is not taken as a decimal sign.
  const struct {
    std::string Xml;
    const char* Mensagem;
  } falhas[] = {
      {Documento(Recebimento("2") + Recebimento("4"), "10", cheques), "Tipo de Recebimento não implementado."},
      {Documento(Recebimento(" 1"), "10", cheques), "Tipo de Recebimento não implementado."},
      {Documento(Recebimento("1", "<Multa>1,5</Multa>"), "10", cheques), nullptr},
      {Documento(Recebimento("1"), "dez", cheques), nullptr},
      {Documento(Recebimento("1"), "10", "<RetiradaDeCheques>" + Cheque("<Valor>x</Valor>") + "</RetiradaDeCheques>"),
       nullptr},
  };
  for (const auto& f : falhas) {
    SCOPED_TRACE(f.Xml);
    // The error leaves the call itself, so no partial list is returned, not even with the
    // transactions that come before the faulty one.
    const std::string erro = test::ErrorOf([&] { Le3(f.Xml); });
    EXPECT_FALSE(erro.empty());
    if (f.Mensagem) {
      EXPECT_EQ(erro, f.Mensagem);
    }
  }
}

}  // namespace
}  // namespace vx::transactions
