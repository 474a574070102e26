// Cash withdrawals and supplies, formulas, credit requests, bonuses and discount coupons read
// through the transaction reader (or, where the reader always fills the transaction, straight
// from their loaders): what each takes from its element and from the transaction.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/pagamentos.h"
#include "domain/parceiros.h"
#include "domain/recebimentos.h"
#include "domain/tarefas.h"
#include "domain/transacao.h"
#include "domain/usuarios.h"
#include "enums/t_enum.h"
#include "platform/datetime.h"
#include "support/test_support.h"
#include "transactions/campanha_item.h"
#include "transactions/outros_registros_load.h"
#include "transactions/teste_transacoes.h"
#include "transactions/xml_view.h"

namespace vx::transactions {
namespace {

using platform::TDateTime;

// The transaction of type pTipo, with pOperacao as its Operacao and pFilhos after it.
std::shared_ptr<domain::TTransacao> LeOutros(int pTipo, const std::string& pOperacao, const std::string& pFilhos = "") {
  // pFilhos lands beside Operacao, not inside it, which is where Participante and CuponsDesconto
  // belong. Fim is fixed at 14:30 on 6 March so that tests can tell a date taken from the end of
  // the transaction from one taken from its start.
  return teste::TransacaoCom(pTipo, "<Fim>2024-03-06T14:30:00</Fim><Operacao>" + pOperacao + "</Operacao>" + pFilhos);
}

double OutrosMomento(int pAno, int pMes, int pDia, int pHora = 0, int pMinuto = 0, int pSegundo = 0) {
  // Returns the bare number inside the date, so that expected and loaded moments can be compared
  // directly with EXPECT_EQ.
  return platform::EncodeDateTime({pAno, pMes, pDia, pHora, pMinuto, pSegundo}).Value;
}

TEST(SangriaOuReforcoLoad, TheRecordTakesItsElementAndTheTransactionsHeader) {
  // The call goes straight to TransacaoCom because this header needs DataFiscal and UniNegChave
  // before Operacao, which LeOutros has no room for. Three dates are in play: the fiscal date here
  // is 4 March, the start is 5 March, and neither may replace the other.
  auto T = teste::TransacaoCom(
      700, "<DataFiscal>2024-03-04</DataFiscal><UniNegChave>12</UniNegChave><Operacao><SangriaOuReforco "
           "Id=\" CHECKOUT:ESCOLHA \" Documento=\"DOC-7\"><SangriaReforcoChave>5</SangriaReforcoChave><Uso>1</Uso>"
           "<Valor>150.5</Valor><ValorOriginal>151.1234</ValorOriginal><Identificacao>ID</Identificacao>"
           "<Historico>HIST</Historico><OffLine>true</OffLine><MoedaChave>3</MoedaChave>"
           "<Identificada>true</Identificada><AssinaturaOk>x</AssinaturaOk></SangriaOuReforco></Operacao>");
  const auto& S = T->SangriaOuReforco();
  ASSERT_TRUE(S);
  // The Id holds the placeholder CHECKOUT:ESCOLHA with blanks around it, and still reads as no
  // key. An ordinary Id keeps its blanks, as the " 7 " case below shows.
  EXPECT_EQ(S->Chave(), "");
  EXPECT_TRUE(S->OwnsObjects());
  // Branch and ECF number come from the transaction; Documento is an attribute of the element
  // itself.
  EXPECT_EQ(S->Filial() + "|" + S->NumeroECF() + "|" + S->Documento(), "001|003|DOC-7");
  EXPECT_EQ(S->CodigoCaixa(), 5);
  EXPECT_EQ(S->Uso(), enums::ucReforco);
  EXPECT_EQ(S->Valor(), M("150.5"));
  // All four decimals survive the load; rounding to cents would give 151.12.
  EXPECT_EQ(S->ValorOriginal(), M("151.1234"));
  EXPECT_EQ(S->Identificacao() + "|" + S->Historico(), "ID|HIST");
  EXPECT_TRUE(S->OffLine());
  EXPECT_TRUE(S->Identificada());
  EXPECT_EQ(S->MoedaChave(), 3);
  // This compares pointers: the record shares the transaction's user object. The formula and bonus
  // loaders below behave differently and make users of their own.
  EXPECT_EQ(S->Usuario(), T->Usuario());
  // The record is dated by the start of the transaction. The next check pins that start to a known
  // moment, so the two cannot agree merely because both are empty.
  EXPECT_EQ(S->Data().Value, T->Inicio().Value);
  EXPECT_EQ(S->Data().Value, OutrosMomento(2024, 3, 5, 9, 10, 11));
  EXPECT_EQ(S->DataFiscal().Value, OutrosMomento(2024, 3, 4));
  EXPECT_EQ(S->UnidadeDeNegociosChave(), 12);
  EXPECT_EQ(S->Sequenciador(), "");
  EXPECT_FALSE(S->Financeiro());
  EXPECT_FALSE(S->UsuarioRecebimento());

  // An empty Uso counts as 0 and so gives ucSangria, the same as an explicit "0". Types 799 and
  // 700 both carry the element, and the use follows Uso rather than the transaction's type.
  const struct {
    int Tipo;
    const char *Id, *Uso, *Chave;
    enums::TEnumUsoCaixa Esperado;
  } casos[] = {{799, "42", "", "42", enums::ucSangria},
               {799, " 7 ", "0", " 7 ", enums::ucSangria},
               {700, "", "2", "", enums::ucRessarcimentoValeCompra}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Uso);
    auto R = LeOutros(c.Tipo, std::string("<SangriaOuReforco Id=\"") + c.Id + "\"><Uso>" + c.Uso +
                                  "</Uso></SangriaOuReforco>");
    ASSERT_TRUE(R->SangriaOuReforco());
    EXPECT_EQ(R->SangriaOuReforco()->Uso(), c.Esperado);
    EXPECT_EQ(R->SangriaOuReforco()->Chave(), c.Chave);
  }
  // A number outside the enumeration stops the load instead of falling back to a default use.
  EXPECT_EQ(test::ErrorOf([] { LeOutros(799, "<SangriaOuReforco><Uso>3</Uso></SangriaOuReforco>"); }),
            "Valor de enumerador \"3\" inválido para TEnumUsoCaixa.");
  // Another type carries no withdrawal.
  EXPECT_FALSE(LeOutros(104, "<SangriaOuReforco><Uso>1</Uso></SangriaOuReforco>")->SangriaOuReforco());
}

TEST(FormulaLoad, DescriptionLosesUpperCaseBoldTagsAndKeepsFortyCharacters) {
  // Fifty digits, longer than the limit of forty, so that each cut is visible and the position of
  // the last kept digit can be read off.
  const std::string cinquenta = "12345678901234567890123456789012345678901234567890";
  // Order and unit both matter. Cutting before removing the tags would leave "<B>" and 37 digits,
  // so 37 characters in the end instead of 40. Counting UTF-8 bytes would charge ten for the five
  // accented letters and keep 30 digits after them instead of 35.
  const struct {
    std::string Descricao, Esperada;
  } casos[] = {
      {"<B>Texto</B>", "Texto"},
      {"<b>Texto</b>", "<b>Texto</b>"},
      {"A<B>B</B>C<B>D", "ABCD"},
      {cinquenta, cinquenta.substr(0, 40)},
      // Characters, not bytes: each accented letter counts once.
      {"ÁÉÍÓÚ" + cinquenta, "ÁÉÍÓÚ" + cinquenta.substr(0, 35)},
      // The tags go first, then the cut.
      {"<B>" + cinquenta + "</B>", cinquenta.substr(0, 40)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Descricao);
    std::string xml = c.Descricao;
    // Each "<" is escaped so that the tags reach the loader as text of Descricao and not as child
    // elements. The replacement holds no "<", so searching again from the same position moves on
    // to the next one and the loop ends.
    for (size_t p = xml.find('<'); p != std::string::npos; p = xml.find('<', p)) xml.replace(p, 1, "&lt;");
    auto T = LeOutros(892, "<Formula><Uso>1</Uso><Descricao>" + xml + "</Descricao></Formula>");
    ASSERT_TRUE(T->Formula());
    EXPECT_EQ(T->Formula()->Descricao(), c.Esperada);
  }

  auto T = LeOutros(892,
                    "<Formula><Uso>5</Uso><Chave>F1</Chave><Descricao>D</Descricao><Autorizador>001SUPER"
                    "</Autorizador><Ativa>true</Ativa><Conteudo>[X]</Conteudo><Validacao>1</Validacao></Formula>");
  const auto& F = *T->Formula();
  EXPECT_EQ(F.Uso(), enums::TEnumFormulaUsoServicoAdicionalCancelamento);
  EXPECT_EQ(F.Chave(), "F1");
  // Asserted first because the lines after it go through the pointer.
  ASSERT_TRUE(F.Autorizador());
  EXPECT_EQ(F.Autorizador()->Chave(), "001SUPER");
  // The authorizer is an object of its own, separate from the user who ran the transaction.
  EXPECT_NE(F.Autorizador(), T->Usuario());
  EXPECT_TRUE(F.Ativa());
  // "1" reads as true here, just as "true" does for Ativa above.
  EXPECT_TRUE(F.Validacao());
  EXPECT_EQ(F.Conteudo(), "[X]");
  // The placeholder empties the key but the authorizer object still exists, so callers have to
  // test the key and not only the pointer.
  EXPECT_EQ(LeOutros(892, "<Formula><Uso>2</Uso><Autorizador>CHECKOUT:ESCOLHA</Autorizador></Formula>")
                ->Formula()
                ->Autorizador()
                ->Chave(),
            "");
  // An empty Uso is read as 0, which is why the message shows "0" for it. Zero is not a valid
  // formula use, so leaving Uso empty fails here, whereas for a withdrawal it is accepted as
  // ucSangria.
  for (const char* uso : {"6", "0", ""}) {
    SCOPED_TRACE(uso);
    EXPECT_EQ(test::ErrorOf([&] { LeOutros(892, std::string("<Formula><Uso>") + uso + "</Uso></Formula>"); }),
              std::string("Valor de enumerador \"") + (*uso ? uso : "0") + "\" inválido para TEnumFormulaUso.");
  }
  // NewFormula called directly on TFormulaLoadXMLDAO raises this error; the formulas above are
  // obtained through the reader.
  EXPECT_EQ(test::ErrorOf([] { TFormulaLoadXMLDAO(nullptr).NewFormula(); }), "Abstract Error");
}

TEST(SolicitaCreditoLoad, PartnerTakesTheDocumentAskedForOrTheParticipants) {
  const std::string participante =
      "<Participante><Documento>12345678909</Documento><TipoPessoa>0</TipoPessoa></Participante>";
  const struct {
    // The test for blank and the value stored differ: three blanks count as no document and the
    // participant's is used, but " 123 " is kept with its blanks. Whoever compares this document
    // with another has to allow for that.
    const char *Documento, *Esperado;
  } casos[] = {{"   ", "12345678909"}, {"", "12345678909"}, {" 123 ", " 123 "}, {"98765432100", "98765432100"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Documento);
    auto T = LeOutros(52,
                      std::string("<SolicitaCredito><Id>9000000001</Id><Documento>") + c.Documento +
                          "</Documento><ValorSolicitado>1500.75</ValorSolicitado><Observacao>OBS</Observacao>"
                          "</SolicitaCredito>",
                      participante);
    const auto& S = T->SolicitaCredito();
    ASSERT_TRUE(S);
    // The id is larger than a 32-bit integer can hold, so reading it through an int would lose it.
    EXPECT_EQ(S->Id(), 9000000001LL);
    EXPECT_EQ(S->ValorSolicitado(), M("1500.75"));
    EXPECT_EQ(S->Observacao(), "OBS");
    ASSERT_TRUE(S->Parceiro());
    // The partner is a separate object from the participant. It can therefore carry the document
    // asked for while the participant keeps the one it was read with.
    EXPECT_NE(S->Parceiro(), T->Participante());
    EXPECT_EQ(S->Parceiro()->Chave(), "");
    // SolicitaCredito names no branch or customer code, so these come from the transaction's side,
    // even when the document is the element's own.
    EXPECT_EQ(S->Parceiro()->FilCli() + "|" + S->Parceiro()->CodCli(), "001|000123");
    EXPECT_EQ(S->Parceiro()->Documento(), c.Esperado);
  }

  // The reader always gives a transaction its participant; a transaction without one gives a
  // request without a partner.
  const TXMLDocumento doc("<SolicitaCredito><Id>1</Id><Documento>123</Documento></SolicitaCredito>");
  // Built by hand to get a transaction with no participant. The element does give a document, 123,
  // yet no partner is made: the participant decides whether there is one, and the document only
  // what it holds.
  auto semParticipante = std::make_shared<domain::TTransacao>();
  auto S = TSolicitaCreditoLoadXMLDAO(semParticipante).NewSolicitaCredito(IXMLSolicitaCreditoType(doc.Raiz()));
  EXPECT_EQ(S->Id(), 1);
  EXPECT_FALSE(S->Parceiro());
}

std::string OutrosBonus(const std::string& pFilhos) { return "<Bonus>" + pFilhos + "</Bonus>"; }

TEST(BonusLoad, EachBonusHoldsItsPartnerAndUserAndLinksTheTransactionsRecords) {
  // ParticipanteLocalInclusao is cut by position: three characters of branch, then three of ECF
  // number. "0020051" gives "002" and "005" and drops the last digit; "01" gives "01" and an empty
  // number. Tipo is case-sensitive: "X" is a sales bonus, while "x" and an empty text fall to
  // tbBonusOutros without an error.
  const struct {
    const char *Tipo, *Local, *Filial, *ECF;
    enums::TEnumTipoBonus Esperado;
  } casos[] = {{"X", "001", "001", "", enums::tbBonusVendas},     {"", "001004", "001", "004", enums::tbBonusOutros},
               {"C", "0020051", "002", "005", enums::tbBonusCliente}, {"I", "", "", "", enums::tbBonusIndicador},
               {"V", "01", "01", "", enums::tbBonusVendedor},     {"x", "", "", "", enums::tbBonusOutros}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Tipo);
    auto T = LeOutros(104, "<BonusDaTransacao>" +
                               OutrosBonus(std::string("<Tipo>") + c.Tipo + "</Tipo><ParticipanteLocalInclusao>" +
                                           c.Local + "</ParticipanteLocalInclusao>") +
                               "</BonusDaTransacao>");
    ASSERT_TRUE(T->ListaBonus());
    ASSERT_EQ(T->ListaBonus()->Count(), 1);
    const auto& B = *T->ListaBonus()->First();
    EXPECT_EQ(B.Tipo(), c.Esperado);
    EXPECT_EQ(B.Parceiro()->ChaveCheckout()->Filial(), c.Filial);
    EXPECT_EQ(B.Parceiro()->ChaveCheckout()->NumeroECF(), c.ECF);
  }

  // A sale with its issued document, a deposit with its current-account entry: each bonus
  // links the very record the transaction holds.
  const std::string bonus =
      "<BonusDaTransacao>" +
      OutrosBonus("<ParticipanteChave>002000777</ParticipanteChave><ParticipanteIdInclusao>55"
                  "</ParticipanteIdInclusao><ParticipanteLocalInclusao>002009</ParticipanteLocalInclusao>"
                  "<Quantidade>12.3456</Quantidade><Tipo>V</Tipo><Historico>H1</Historico>") +
      OutrosBonus("<Quantidade>1</Quantidade>") + "</BonusDaTransacao>";
  // A sale has an issued document and no current-account entry, so its bonuses link the first and
  // leave the second empty.
  auto V = LeOutros(104, teste::DocEmitido("<Modelo>65</Modelo>", "") + bonus);
  ASSERT_TRUE(V->DocEmitido());
  EXPECT_FALSE(V->ContaCorrente());
  for (const auto& b : *V->ListaBonus()) {
    // Pointer equality: the bonus refers to the transaction's own document, so the document has to
    // be loaded before the bonuses.
    EXPECT_EQ(b->DocEmitido(), V->DocEmitido());
    EXPECT_FALSE(b->ContaCorrente());
  }
  // The same two bonuses in a deposit give the opposite links: a current-account entry and no
  // issued document.
  auto T = LeOutros(402, "<ContaCorrente><Tipo>D</Tipo><Valor>10</Valor></ContaCorrente>" + bonus);
  EXPECT_FALSE(T->DocEmitido());
  ASSERT_TRUE(T->ContaCorrente());
  const auto& L = *T->ListaBonus();
  ASSERT_EQ(L.Count(), 2);
  const auto& B = *L.First();
  EXPECT_EQ(B.Valor(), M("12.3456"));
  EXPECT_EQ(B.Historico(), "H1");
  // ParticipanteChave does not end up in the partner's Chave. It is split after the third
  // character, so "002000777" becomes branch "002" and code "000777".
  EXPECT_EQ(B.Parceiro()->Chave(), "");
  EXPECT_EQ(B.Parceiro()->FilCli() + "|" + B.Parceiro()->CodCli(), "002|000777");
  // ParticipanteIdInclusao goes to the checkout key, beside the branch and ECF number taken from
  // ParticipanteLocalInclusao.
  EXPECT_EQ(B.Parceiro()->ChaveCheckout()->Chave(), 55);
  EXPECT_EQ(L.Items(1)->Valor(), M("1"));
  EXPECT_NE(L.Items(0)->Parceiro(), L.Items(1)->Parceiro());
  for (const auto& b : L) {
    EXPECT_EQ(b->Owner(), T);
    // The bonus belongs to the transaction's branch, 001, even though the first one's partner is
    // from branch 002.
    EXPECT_EQ(b->Filial(), "001");
    // The operation date is the end of the transaction, not its start; redemption and inclusion
    // dates are left at zero.
    EXPECT_EQ(b->DataOperacao().Value, OutrosMomento(2024, 3, 6, 14, 30));
    EXPECT_EQ(b->DataResgate().Value, 0);
    EXPECT_EQ(b->DataInclusao().Value, 0);
    EXPECT_FALSE(b->DocEmitido());
    EXPECT_EQ(b->ContaCorrente(), T->ContaCorrente());
    ASSERT_TRUE(b->Usuario());
    // Each bonus has a user object apart from the transaction's, although both stand for the same
    // user key.
    EXPECT_NE(b->Usuario(), T->Usuario());
    EXPECT_EQ(b->Usuario()->Chave(), "001OPER");
  }

  // No items or no element: no list.
  EXPECT_FALSE(LeOutros(104, "<BonusDaTransacao/>")->ListaBonus());
  EXPECT_FALSE(LeOutros(104, "")->ListaBonus());

  // The reader always gives a transaction its user; a bonus of one without a user fails.
  const TXMLDocumento doc("<BonusDaTransacao>" + OutrosBonus("") + "</BonusDaTransacao>");
  // A transaction made by hand has no user, which stops the load even for a bonus with no content.
  // The loader is called directly because the reader would fill the user in.
  auto semUsuario = std::make_shared<domain::TTransacao>();
  EXPECT_EQ(test::ErrorOf([&] {
              TBonusLoadXMLDAO(semUsuario, IXMLBonusDaTransacaoType(doc.Raiz())).NewListaBonus();
            }),
            "Usuário do bônus não informado.");
}

std::string OutrosCupom(const std::string& pFilhos) { return "<CupomDesconto>" + pFilhos + "</CupomDesconto>"; }

TEST(CupomDeDescontoLoad, CouponsReplaceTheTransactionsEmptyList) {
  // The campaign engine is not there to fill its seam: the loader keeps the values read.
  const struct {
    // CampanhaChave is cut by position: three characters of branch, then ten of sequence, so
    // "0010000001234XYZ" gives "001" and "0000001234" and XYZ goes to neither. A short key gives
    // what there is. An upper-case "B" selects the bar code; the other values tried, "b" and an
    // empty text among them, give the QR code.
    const char *Chave, *Tipo, *ChaveLida, *Filial, *Sequen;
    enums::TEnumTipoCodigoImpressoCupomDeDesconto Esperado;
  } casos[] = {
      {"0010000001234XYZ", "B", "0010000001234XYZ", "001", "0000001234",
       enums::TEnumTipoCodigoImpressoCupomDeDesconto_Barras},
      {"01", "Q", "01", "01", "", enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode},
      {"001", "b", "001", "001", "", enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode},
      {"0020000000009", "", "0020000000009", "002", "0000000009", enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode},
      // The campaign's key rule empties the POS's placeholder; branch and sequence are cut
      // from the text as read.
      {" CHECKOUT:ESCOLHA ", "X", "", " CH", "ECKOUT:ESC", enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Chave);
    // The coupons go in the third argument because CuponsDesconto stands beside Operacao, not
    // within it.
    auto T = LeOutros(104, "",
                      "<CuponsDesconto>" +
                          OutrosCupom(std::string("<CampanhaChave>") + c.Chave + "</CampanhaChave><TipoImpressao>" +
                                      c.Tipo + "</TipoImpressao>") +
                          "</CuponsDesconto>");
    ASSERT_EQ(T->ListaCuponsDeDesconto()->Count(), 1);
    // The list is typed by a more general class; the values read are reached through Dados() of
    // TCupomDeDescontoLidoRegistro. The pointer cast gives null for another class, which the
    // assertion then catches.
    const auto* R = dynamic_cast<const TCupomDeDescontoLidoRegistro*>(T->ListaCuponsDeDesconto()->First().get());
    ASSERT_TRUE(R);
    EXPECT_EQ(R->Dados().CampanhaChave, c.ChaveLida);
    EXPECT_EQ(R->Dados().CampanhaFilial, c.Filial);
    EXPECT_EQ(R->Dados().CampanhaSequen, c.Sequen);
    EXPECT_EQ(R->Dados().TipoDeCodigoImpresso, c.Esperado);
    // An absent limit reads as zero, so zero cannot be told apart from a limit that was not sent.
    EXPECT_EQ(R->Dados().NumeroMaximoDeUso, 0);
    EXPECT_EQ(R->Dados().NumeroMaximoDeUsoPorCliente, 0);
  }

  auto T = LeOutros(
      104, "",
      "<CuponsDesconto>" +
          OutrosCupom("<ParticipanteLocalInclusao>001</ParticipanteLocalInclusao><CupomNumero>C-1</CupomNumero>"
                      "<CampanhaChave>0030000000001</CampanhaChave><Descricao>Dez por cento</Descricao>"
                      "<DataInclusao>2024-01-02T03:04:05</DataInclusao><UltimaAtualizacao>2024-01-03T10:20:30"
                      "</UltimaAtualizacao><DataInicio>2024-02-01T08:30:00</DataInicio><DataFim>2024-02-29T23:59:59"
                      "</DataFim><NumeroMaximoUso>10</NumeroMaximoUso><NumeroMaximoUsoPorCliente>2"
                      "</NumeroMaximoUsoPorCliente><Ativo>true</Ativo>") +
          OutrosCupom("<CupomNumero>C-2</CupomNumero>") + "</CuponsDesconto>");
  const auto& L = *T->ListaCuponsDeDesconto();
  ASSERT_EQ(L.Count(), 2);
  const auto& C = dynamic_cast<const TCupomDeDescontoLidoRegistro&>(*L.First()).Dados();
  EXPECT_EQ(C.Filial, "001");
  EXPECT_EQ(C.Numero, "C-1");
  EXPECT_EQ(C.Descricao, "Dez por cento");
  // The inclusion, update, start and end dates all differ, so a mix-up between the four fields
  // would show. The times are kept too, down to the second.
  EXPECT_EQ(C.DataInclusao.Value, OutrosMomento(2024, 1, 2, 3, 4, 5));
  EXPECT_EQ(C.DataAtualizacao.Value, OutrosMomento(2024, 1, 3, 10, 20, 30));
  EXPECT_EQ(C.DataInicioVigencia.Value, OutrosMomento(2024, 2, 1, 8, 30));
  EXPECT_EQ(C.DataFinalVigencia.Value, OutrosMomento(2024, 2, 29, 23, 59, 59));
  EXPECT_EQ(C.NumeroMaximoDeUso, 10);
  EXPECT_EQ(C.NumeroMaximoDeUsoPorCliente, 2);
  EXPECT_TRUE(C.Ativo);
  EXPECT_EQ(dynamic_cast<const TCupomDeDescontoLidoRegistro&>(*L.Items(1)).Dados().Numero, "C-2");

  // Without items the transaction keeps the empty list it was made with.
  for (const char* vazio : {"<CuponsDesconto/>", ""}) {
    // Unlike the bonus list, which is null when there are no items, this list exists and has a
    // count of zero, so callers can go through it without a null test.
    auto V = LeOutros(104, "", vazio);
    ASSERT_TRUE(V->ListaCuponsDeDesconto());
    EXPECT_EQ(V->ListaCuponsDeDesconto()->Count(), 0);
  }
  // A limit that is not a number must stop the load; the check asks for some error and does not
  // fix its text.
  EXPECT_NE(test::ErrorOf([] {
              LeOutros(104, "", "<CuponsDesconto>" + OutrosCupom("<NumeroMaximoUso>x</NumeroMaximoUso>") +
                                    "</CuponsDesconto>");
            }),
            "");
}

}  // namespace
}  // namespace vx::transactions
