/*
 * Checks the XML views on small documents written in the tests: how children are found by name,
 * lists walked, values written and errors reported. The name look-ups run both through a
 * TXMLDocumento and over a tree parsed directly with libxml2, and the two must agree. Other tests
 * change the tree between look-ups, or make libxml2 run short of memory, and check what the caller
 * then sees.
 */
#include "transactions/xml_view.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/falha_libxml.h"
#include "support/test_support.h"
#include "transactions/transacao_load_dao.h"
#include "transactions/xml_views.h"

namespace vx::transactions {
namespace {

TEST(XMLView, AbsentValuesReadEmptyAndWritesMakeTheChild) {
  TXMLDocumento doc("<Transacoes xmlns=\"urn:v\" Filial=\"001\"><Transacao><Enderecos/></Transacao></Transacoes>");
  TXMLTransacoesType raiz(doc.Raiz());
  EXPECT_EQ(raiz.Get_xmlns(), "urn:v");
  EXPECT_EQ(raiz.Get_ECF(), "");
  TXMLTransacaoType t = raiz.Get_Transacao(0);
  // A missing element gives a view that is not Presente instead of an error. Reading through it
  // yields empty text or a zero count, even along the chain of absent Operacao, DocEmitido and
  // Itens below.
  EXPECT_FALSE(t.Get_Participante().Presente());
  EXPECT_EQ(t.Get_Participante().Get_Documento(), "");
  EXPECT_EQ(t.Get_Enderecos().Count(), 0);
  EXPECT_EQ(t.Get_Operacao().Get_DocEmitido().Elemento("Itens").ContaItens("Item"), 0);
  // Indexes, unlike names, are held to bounds: Enderecos exists but has no children, so even index
  // 0 fails.
  EXPECT_EQ(test::ErrorOf([&] { t.Get_Enderecos().Get_Endereco(0); }), "Índice da lista fora dos limites");
  EXPECT_EQ(test::ErrorOf([&] { raiz.Get_Transacao(-1); }), "Índice da lista fora dos limites");

  t.DefineTexto("Observacao", "a < b & c");
  // The second write must replace the first. Reading takes the first child of a name, so an
  // appended second Observacao would still read back as the old text.
  t.DefineTexto("Observacao", "d & e");
  raiz.DefineAtributo("ECF", "003");
  EXPECT_EQ(t.Get_Observacao(), "d & e");
  EXPECT_EQ(raiz.Get_ECF(), "003");
  EXPECT_NE(doc.XML().find("<Observacao>d &amp; e</Observacao>"), std::string::npos);
  TXMLView ausente = t.Get_Participante();
  // An absent view has no element to receive the child, so the write has to fail. The check covers
  // the failure, not its wording.
  EXPECT_NE(test::ErrorOf([&] { ausente.DefineTexto("Documento", "1"); }), "(no error)");
}

// A document libxml2 could not read for want of memory may well be good: the reading says so
// (std::bad_alloc, which the service answers as memory running short), never "XML malformado",
// and the transaction reader never calls it "Formato de XML inválido".
TEST(XMLView, ADocumentReadWithoutMemoryIsNeverCalledMalformed) {
  const std::string xml =
      "<Transacoes Filial=\"001\"><Transacao Id=\"1\"><Tipo>803</Tipo><Observacao>" + std::string(200, 'x') +
      "</Observacao></Transacao></Transacoes>";
  // libxml2 set up first, with memory.
  EXPECT_NO_THROW(TXMLDocumento doc(xml));
  int semMemoria = 0;
  for (long n = 0; n < 60; ++n) {
    SCOPED_TRACE(n);
    // Collects every standard exception other than std::bad_alloc, whose handlers come first
    // because it derives from std::exception. A round may fail for memory or succeed, but must
    // leave this empty.
    std::string erro;
    {
      // Scoped to the inner block, so it is gone before the check on erro and before the final
      // parse.
      test::FalhaDoLibxml falha(n);
      try {
        TXMLDocumento doc(xml);
      } catch (const std::bad_alloc&) {
        ++semMemoria;
      } catch (const std::exception& e) {
        erro = e.what();
      }
      try {
        TFabricaCheckoutDAO(enums::tcXML, xml).GetTransacaoDAO();
      } catch (const std::bad_alloc&) {
      } catch (const std::exception& e) {
        erro += e.what();
      }
    }
    EXPECT_EQ(erro, "");
  }
  // Without at least one std::bad_alloc the loop would have passed with no shortage tested.
  EXPECT_GT(semMemoria, 0);
  EXPECT_NO_THROW(TXMLDocumento doc(xml));
}

TEST(XMLView, ChildrenByLocalNameWithinTheParentsNamespaceFirstOneWins) {
  // The rows fix the matching rules. The first match wins even when empty, names compare whole and
  // by case, and a child in another namespace than its parent's is skipped. Namespace URIs
  // themselves compare without case, so URN:X matches urn:x.
  struct Caso {
    const char* Xml;
    const char* Nome;
    const char* Esperado;
  } casos[] = {
      {"<r><a>1</a>\n <!-- a --> <b>x</b>\n <a>2</a></r>", "a", "1"},
      {"<r><b/><a/><a>2</a></r>", "a", ""},
      {"<r><A>1</A></r>", "a", ""},
      {"<r><ab>1</ab><a>2</a></r>", "a", "2"},
      {"<r>   </r>", "a", ""},
      {"<r xmlns=\"urn:x\"><a xmlns=\"urn:y\">1</a><a>2</a></r>", "a", "2"},
      {"<r xmlns=\"URN:X\"><a xmlns=\"urn:x\">1</a></r>", "a", "1"},
      {"<p:r xmlns:p=\"urn:x\"><a>1</a><p:a>2</p:a></p:r>", "a", "2"},
      {"<r><q:a xmlns:q=\"urn:q\">1</q:a><a>2</a></r>", "a", "2"},
      {"<r><a><![CDATA[<1>]]></a></r>", "a", "<1>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Xml);
    TXMLDocumento doc(c.Xml);
    // Asked twice: the second look-up goes through the index the first one built.
    EXPECT_EQ(doc.Raiz().Texto(c.Nome), c.Esperado);
    EXPECT_EQ(doc.Raiz().Texto(c.Nome), c.Esperado);
    // A view over a document parsed elsewhere keeps no index and walks the children.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> outro(xmlReadMemory(c.Xml, static_cast<int>(std::strlen(c.Xml)),
                                                                   nullptr, "UTF-8", XML_PARSE_NONET),
                                                     xmlFreeDoc);
    ASSERT_TRUE(outro);
    EXPECT_EQ(TXMLView(xmlDocGetRootElement(outro.get())).Texto(c.Nome), c.Esperado);
  }
  // The content of an element matters only when it is the one chosen: a second a holding an
  // element does no harm, a first one raises the error. Nor is the search deep, since b inside a
  // is not found from the root.
  TXMLDocumento doc("<r><a>1</a><a><b/></a></r>");
  EXPECT_EQ(doc.Raiz().Texto("a"), "1");
  EXPECT_EQ(TXMLDocumento("<r><a><b/></a><a>1</a></r>").Raiz().Texto("b"), "");
  EXPECT_EQ(test::ErrorOf([] { TXMLDocumento("<r><a><b/></a><a>1</a></r>").Raiz().Texto("a"); }),
            "O elemento \"a\" não contém apenas texto");
  // A comment between two pieces of text also counts as something other than text.
  EXPECT_EQ(test::ErrorOf([] { TXMLDocumento("<r><a>1<!--c-->2</a></r>").Raiz().Texto("a"); }),
            "O elemento \"a\" não contém apenas texto");
}

TEST(XMLView, AListIsWalkedInDocumentOrderAndAgreesWithItsIndexedItems) {
  TXMLDocumento doc(
      "<Bloqueios xmlns=\"urn:v\" Qtd=\"3\">\n <Bloqueio><Chave>1</Chave></Bloqueio>\n <Outro/>\n"
      " <Bloqueio xmlns=\"urn:w\"><Chave>x</Chave></Bloqueio><Bloqueio><Chave>2</Chave></Bloqueio>"
      "<!-- <Bloqueio/> --><Bloqueio><Chave>3</Chave></Bloqueio></Bloqueios>");
  const TXMLBloqueiosType lista(doc.Raiz());
  std::vector<std::string> chaves;
  for (const TXMLBloqueioType& b : lista.Lista()) chaves.push_back(b.Get_Chave());
  // Outro, the Bloqueio in namespace urn:w and the one inside the comment are all passed over.
  EXPECT_EQ(chaves, (std::vector<std::string>{"1", "2", "3"}));
  ASSERT_EQ(lista.Count(), 3);
  for (int i = 0; i < lista.Count(); ++i) EXPECT_EQ(lista.Get_Bloqueio(i).Get_Chave(), chaves[i]);
  EXPECT_EQ(lista.Itens("Bloqueio").size(), 3u);
  EXPECT_TRUE(TXMLBloqueiosType().Lista().empty());
  EXPECT_TRUE(TXMLBloqueiosType(lista.Elemento("Outro")).Lista().empty());
}

TEST(XMLView, WritingAChildIsSeenByTheLookUpsThatFollow) {
  TXMLDocumento doc("<T><Obs><x>1</x></Obs><Outro>o</Outro></T>");
  TXMLView t = doc.Raiz();
  const TXMLView obs = t.Elemento("Obs");
  // These look-ups come before the writes so that any index built here, including its misses,
  // would be out of date afterwards.
  EXPECT_EQ(obs.Texto("x"), "1");
  EXPECT_EQ(t.Texto("Novo"), "");
  EXPECT_EQ(t.ContaItens("Novo"), 0);
  // A new child of an element already looked up, and an element whose children gave way
  // to text.
  t.DefineTexto("Novo", "n");
  t.DefineTexto("Obs", "texto");
  EXPECT_EQ(t.Texto("Novo"), "n");
  EXPECT_EQ(t.ContaItens("Novo"), 1);
  EXPECT_EQ(t.Texto("Obs"), "texto");
  // obs was obtained before its element's content was replaced. It must notice that x is gone
  // rather than answer 1 from the earlier look-up.
  EXPECT_EQ(obs.Texto("x"), "");
  EXPECT_FALSE(obs.Elemento("x").Presente());
  EXPECT_EQ(t.Texto("Outro"), "o");
}

TEST(XMLView, EncodingDeclarationDoesNotChangeTheDecodedText) {
  // The text is already UTF-8 whatever the declaration says. Decoding it as ISO-8859-1 would turn
  // the single ã into two characters.
  TXMLDocumento doc("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Transacoes Filial=\"São\"/>");
  EXPECT_EQ(TXMLTransacoesType(doc.Raiz()).Get_Filial(), "São");
}

}  // namespace
}  // namespace vx::transactions
