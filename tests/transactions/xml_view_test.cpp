#include "transactions/xml_view.h"

#include "support/test_support.h"
#include "transactions/xml_views.h"

namespace vx::transactions {
namespace {

TEST(XMLView, AbsentValuesReadEmptyAndWritesMakeTheChild) {
  TXMLDocumento doc("<Transacoes xmlns=\"urn:v\" Filial=\"001\"><Transacao><Enderecos/></Transacao></Transacoes>");
  TXMLTransacoesType raiz(doc.Raiz());
  EXPECT_EQ(raiz.Get_xmlns(), "urn:v");
  EXPECT_EQ(raiz.Get_ECF(), "");
  TXMLTransacaoType t = raiz.Get_Transacao(0);
  EXPECT_FALSE(t.Get_Participante().Presente());
  EXPECT_EQ(t.Get_Participante().Get_Documento(), "");
  EXPECT_EQ(t.Get_Enderecos().Count(), 0);
  EXPECT_EQ(t.Get_Operacao().Get_DocEmitido().Elemento("Itens").ContaItens("Item"), 0);
  EXPECT_EQ(test::ErrorOf([&] { t.Get_Enderecos().Get_Endereco(0); }), "Índice da lista fora dos limites");
  EXPECT_EQ(test::ErrorOf([&] { raiz.Get_Transacao(-1); }), "Índice da lista fora dos limites");

  t.DefineTexto("Observacao", "a < b & c");
  t.DefineTexto("Observacao", "d & e");
  raiz.DefineAtributo("ECF", "003");
  EXPECT_EQ(t.Get_Observacao(), "d & e");
  EXPECT_EQ(raiz.Get_ECF(), "003");
  EXPECT_NE(doc.XML().find("<Observacao>d &amp; e</Observacao>"), std::string::npos);
  TXMLView ausente = t.Get_Participante();
  EXPECT_NE(test::ErrorOf([&] { ausente.DefineTexto("Documento", "1"); }), "(no error)");
}

TEST(XMLView, EncodingDeclarationDoesNotChangeTheDecodedText) {
  TXMLDocumento doc("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Transacoes Filial=\"São\"/>");
  EXPECT_EQ(TXMLTransacoesType(doc.Raiz()).Get_Filial(), "São");
}

}  // namespace
}  // namespace vx::transactions
