/*
 * Feeds transaction XML to the checkout reader and checks the authorisation records it builds.
 * LeAutorizacoes turns a text into its one transaction, and the tests then look at that
 * transaction's ListaAutorizacoes, which is null when there is nothing to hold. One test reads a
 * fixture file for the full set of fields, while the others build small documents in place for a
 * single rule.
 */
#include "transactions/autorizacao_load_dao.h"

#include "domain/produtos.h"
#include "domain/usuarios.h"
#include "platform/datetime.h"
#include "support/test_support.h"
#include "transactions/transacao_load_dao.h"

namespace vx::transactions {
namespace {

// A wrong count is only recorded here, because ASSERT cannot be used in a function that returns a
// value. The first transaction is still taken afterwards.
std::shared_ptr<domain::TTransacao> LeAutorizacoes(const std::string& pXml) {
  auto lista = TFabricaCheckoutDAO(enums::tcXML, pXml).GetTransacaoDAO()->newTransacoes();
  EXPECT_EQ(lista->Count(), 1);
  return lista->Items(0);
}

TEST(Autorizacoes, ItemsWithoutSupervisorGiveNoRecord) {
  std::string caminho = VX_SOURCE_DIR + "/tests/fixtures/transactions/autorizacoes.xml";
  auto t = LeAutorizacoes(test::ReadFile(caminho));
  ASSERT_NE(t->ListaAutorizacoes(), nullptr);
  ASSERT_EQ(t->ListaAutorizacoes()->Count(), 2);
  const domain::TAutorizacao& a = *t->ListaAutorizacoes()->Items(0);
  EXPECT_EQ(a.Filial(), "003");
  EXPECT_EQ(a.NumeroECF(), "009");
  EXPECT_EQ(a.Sequenciador(), "");
  EXPECT_EQ(a.Modulo(), "PO");
  EXPECT_EQ(a.Tipo(), 0);
  EXPECT_EQ(a.TipoPOS(), 4);
  EXPECT_EQ(a.IdPOS(), 11);
  EXPECT_EQ(a.DataOperacao(), platform::EncodeDate(2026, 12, 14) + platform::EncodeTime(11, 12, 13));
  EXPECT_EQ(a.Usuario()->Chave(), "003SUP");
  EXPECT_EQ(a.ProdutoServico()->Chave(), "003P1");
  EXPECT_EQ(a.Mensagem(), "desconto acima");  // Mensagem blank: Complemento, "&nbsp;" made a blank

  const domain::TAutorizacao& c = *t->ListaAutorizacoes()->Items(1);
  EXPECT_EQ(c.IdPOS(), 0);
  EXPECT_EQ(c.TipoPOS(), 0);
  EXPECT_EQ(c.DataOperacao(), 0);
  EXPECT_EQ(c.Usuario()->Chave(), "");  // the POS's "choose" placeholder
  EXPECT_EQ(c.Mensagem(), " a&NBSP;b ");  // untrimmed; only the lower-case entity text is replaced
}

// The XML reader turns "&amp;nbsp;" into the text "&nbsp;", and each of those becomes one blank.
// The third row shows the order: Mensagem is chosen while it still holds the entity, so the result
// is a blank and not Complemento's "c". Without its semicolon the entity stays as it is.
TEST(Autorizacoes, MessageCases) {
  const struct {
    std::string Mensagem, Complemento, Esperada;
  } casos[] = {
      {"", "a&amp;nbsp;b", "a b"},
      {"m&amp;nbsp;&amp;nbsp;n", "c", "m  n"},
      {"&amp;nbsp;", "c", " "},
      {"", "&amp;nbsp", "&nbsp"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Mensagem + "|" + c.Complemento);
    auto t = LeAutorizacoes("<Transacoes><Transacao><Tipo>102</Tipo><Autorizacoes><RegistroDeAutorizacao>"
                "<SupervisorChave>S</SupervisorChave><Mensagem>" +
                c.Mensagem + "</Mensagem><Complemento>" + c.Complemento +
                "</Complemento></RegistroDeAutorizacao></Autorizacoes></Transacao></Transacoes>");
    ASSERT_EQ(t->ListaAutorizacoes()->Count(), 1);
    EXPECT_EQ(t->ListaAutorizacoes()->Items(0)->Mensagem(), c.Esperada);
  }
}

// With no authorisation element the list is null, not empty, so callers must test the pointer. The
// Qtd attribute is not believed: it says 3 here and still gives no list.
TEST(Autorizacoes, NoItemsNoListAndLogsChangeNothing) {
  for (const std::string corpo : {"", "<Autorizacoes Qtd=\"3\"/>", "<LOGs Qtd=\"1\"><LOG Id=\"1\"><Tipo>x</Tipo></LOG></LOGs>"}) {
    auto t = LeAutorizacoes("<Transacoes><Transacao><Tipo>102</Tipo>" + corpo + "</Transacao></Transacoes>");
    EXPECT_EQ(t->ListaAutorizacoes(), nullptr);
  }
}

// An Id that is no number raises an error instead of becoming zero. Only the fact of an error is
// checked, not its text.
TEST(Autorizacoes, AnUnreadableNumberEndsTheReading) {
  EXPECT_NE(test::ErrorOf([] {
              LeAutorizacoes("<Transacoes><Transacao><Tipo>102</Tipo><Autorizacoes><RegistroDeAutorizacao Id=\"x\">"
                 "<SupervisorChave>S</SupervisorChave></RegistroDeAutorizacao></Autorizacoes></Transacao></Transacoes>");
            }),
            "(no error)");
}

}  // namespace
}  // namespace vx::transactions
