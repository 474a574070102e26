// ITImpostosWS served over loopback HTTP by the real server bridge, with the stand-in
// calculator in the slots: the answers read by XPath, the last error after a failing and
// after a good call, and clients that nobody here wrote (zeep, gSOAP) built from the WSDL.
#include <gtest/gtest.h>
#include <httplib.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/settings/paths.h"
#include "platform/soap/http_server_bridge.h"
#include "support/gsoap_check.h"
#include "support/soap_encoding_schema.h"
#include "support/test_support.h"
#include "tax/impostos_ws.h"
#include "tax/registro.h"
#include "tax/impostos_ws_harness.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

// Sends SOAP requests to the served interface, reads the answers by XPath and then asks for the
// last error in a second call. Documento turns rows of ItemSoap into the document element, and the
// fixture wraps it in an envelope and posts it. The server and its log folder are shared by the
// whole suite and the last error outlives the call that set it, so each check of it directly
// follows the call it belongs to. Prices are kept as text to control exactly what is sent.
struct ItemSoap {
  std::string Chave;
  std::string Preco;
  std::string Tipo = "tpsProduto";
  // Products may carry municipal taxes without effect; a service without them fails validation.
  bool Municipais = true;
};

// Values are pasted in without escaping, so they must already be valid XML text. EfetuaRateio is
// always true, which is what makes the document amounts in pExtras spread over the items.
std::string Documento(const std::vector<ItemSoap>& pItens, const std::string& pChaveParceiro,
                      const std::string& pExtras) {
  std::string d = "<pDocumento><ItemDocumentoList>";
  for (const auto& i : pItens) {
    // The same price fills both price elements and the quantity is 1, so an item's gross value
    // equals its price.
    d += "<item><ChaveItem>" + i.Chave + "</ChaveItem><ProdutoServico><TipoProdutoServico>" + i.Tipo +
         "</TipoProdutoServico>" + (i.Municipais ? "<ImpostosMunicipais><AliqISSQN>5</AliqISSQN></ImpostosMunicipais>" : "") +
         "</ProdutoServico><PrecoVenda>" + i.Preco + "</PrecoVenda><QuantidadeVendida>1</QuantidadeVendida>"
         "<PrecoUnitarioSemVariacoes>" + i.Preco + "</PrecoUnitarioSemVariacoes></item>";
  }
  d += "</ItemDocumentoList><Parceiro><ChaveParceiro>" + pChaveParceiro + "</ChaveParceiro></Parceiro>"
       "<Natureza><CalcTribut>true</CalcTribut><TipoNatureza>TEnumTipoNatureza_Venda</TipoNatureza></Natureza>"
       "<UFOrigem><SiglaUF>SP</SiglaUF></UFOrigem><UFDestino><SiglaUF>SP</SiglaUF></UFDestino>"
       "<EfetuaRateio>true</EfetuaRateio>" + pExtras + "</pDocumento>";
  return d;
}

class ImpostosWS : public ServidorImpostos {
 protected:
  StubNosSlots slots_;
};


// Three equal items make 10.00 indivisible in cents: 3.33 times three is 9.99, and one cent is
// left to place.
const std::vector<ItemSoap> kTresItens = {{"A", "10.00"}, {"B", "10.00"}, {"C", "10.00"}};

TEST_F(ImpostosWS, DocumentValuesAreSpreadOverTheItemsWithTheRemainderOnTheFirst) {
  const struct {
    const char* Elemento;
    const char* Rateado;
    const char* Valor;
  } casos[] = {{"DescAcres", "DescAcrescRateado", "-10.00"},
               {"ValorFrete", "ValorFreteRateado", "10.00"},
               {"ValorSeguro", "ValorSeguroRateado", "10.00"},
               {"OutrasTaxas", "OutrasTaxasRateado", "10.00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Elemento);
    const std::string extras = std::string("<") + c.Elemento + ">" + c.Valor + "</" + c.Elemento + ">";
    const std::string resposta = CalculaImpostos(Documento(kTresItens, "001000123", extras));
    // The discount is sent as -10.00 and must be spread with its sign: -3.34, -3.33 and -3.33 add
    // up to -10.
    const double sinal = c.Valor[0] == '-' ? -1 : 1;
    EXPECT_DOUBLE_EQ(std::stod(XPath(resposta, Item(1, c.Rateado))), sinal * 3.34);
    EXPECT_DOUBLE_EQ(std::stod(XPath(resposta, Item(2, c.Rateado))), sinal * 3.33);
    EXPECT_DOUBLE_EQ(std::stod(XPath(resposta, Item(3, c.Rateado))), sinal * 3.33);
    // The item total stays at the gross 30 in all four cases; the spread amounts are not added to
    // it.
    EXPECT_EQ(XPath(resposta, kRetorno + "/" + E("ValorItens")), "30");
    EXPECT_EQ(XPath(resposta, Item(2, "ChaveItem")), "B");
    EXPECT_EQ(UltimoErro(), "");
  }
}

TEST_F(ImpostosWS, AnEmptyPartnerKeyFailsAndAGoodCallClearsTheLastError) {
  const std::string resposta = CalculaImpostos(Documento(kTresItens, "", ""));
  EXPECT_EQ(XPath(resposta, "count(" + kRetorno + "/*)"), "0");
  // Matched by local name, so the prefix that the answer uses for the schema-instance namespace
  // does not matter.
  EXPECT_EQ(XPath(resposta, kRetorno + "/@*[local-name()='nil']"), "true");
  // The partner's own message comes first and the document's message about the partner follows,
  // each ending in a line break.
  EXPECT_EQ(UltimoErro(),
            "ERRO [WS Impostos CalculaImpostos]:\r\n"
            "É obrigatório informar a chave do Parceiro |TImpostosParceiro.Valida|.\r\n"
            "Houve erro na validação do Parceiro |FDocumento.Parceiro.Valida|.\r\n");
  // A valid request must empty the text, otherwise a client would read the previous failure as its
  // own.
  CalculaImpostos(Documento(kTresItens, "001000123", ""));
  EXPECT_EQ(UltimoErro(), "");
}

TEST_F(ImpostosWS, AServiceWithoutMunicipalTaxesFails) {
  std::vector<ItemSoap> itens = kTresItens;
  // The second item is a service without municipal taxes and the third one has them, so a single
  // incomplete item is enough to fail the whole document.
  itens[1].Tipo = "tpsServico";
  itens[1].Municipais = false;
  itens[2].Tipo = "tpsServico";
  const std::string resposta = CalculaImpostos(Documento(itens, "001000123", ""));
  EXPECT_EQ(XPath(resposta, "count(" + kRetorno + "/*)"), "0");
  const std::string erro = UltimoErro();
  // Searching backwards from position 0 makes this a starts-with test. Only the heading and one
  // message are fixed, leaving room for other messages between them.
  EXPECT_EQ(erro.rfind("ERRO [WS Impostos CalculaImpostos]:\r\n", 0), 0u) << erro;
  EXPECT_NE(erro.find("É obrigatório informar os Impostos Municipais |TImpostosServico.Valida|."), std::string::npos)
      << erro;
}

TEST_F(ImpostosWS, ADocumentWithoutItemsAnswersEmptyWithZeroTotals) {
  // The partner key is empty here too, which fails a document that has items. Without items the
  // call answers zero totals and no error, and the discount has nothing to be spread over.
  const std::string resposta = CalculaImpostos(Documento({}, "", "<DescAcres>-5</DescAcres>"));
  EXPECT_EQ(XPath(resposta, "count(" + kRetorno + "/" + E("ItemDocumentoList") + "/*)"), "0");
  EXPECT_EQ(XPath(resposta, kRetorno + "/" + E("ValorItens")), "0");
  EXPECT_EQ(XPath(resposta, kRetorno + "/" + E("ValorICMS")), "0");
  EXPECT_EQ(UltimoErro(), "");
}

// A NaN or an infinity anywhere in the request (an item's price, quantity or discount, a
// document value, a rate of a state or of the configuration) fails the call naming where it
// sits, before anything is calculated.
TEST_F(ImpostosWS, NonFiniteNumbersFailTheCallNamingTheirPlace) {
  // Each case: what it adds to the item, to the document and to the configuration.
  struct Caso {
    // The first three are XML fragments, each placed ahead of the valid elements of its section;
    // the last is the path the error must name.
    std::string Item, Documento, Config, Lugar;
  };
  // These are the spellings XML Schema gives to the special values of a double. Three values by
  // eight places make 24 failing calls.
  for (const std::string v : {"NaN", "INF", "-INF"}) {
    auto el = [&](const std::string& nome) { return "<" + nome + ">" + v + "</" + nome + ">"; };
    const Caso casos[] = {
        {el("PrecoVenda"), "", "", "pDocumento.ItemDocumentoList[0].PrecoVenda"},
        {el("QuantidadeVendida"), "", "", "pDocumento.ItemDocumentoList[0].QuantidadeVendida"},
        {el("DescontoItem"), "", "", "pDocumento.ItemDocumentoList[0].DescontoItem"},
        {"<ProdutoServico><ImpIufOrigem>" + el("AliqICMS") + "</ImpIufOrigem></ProdutoServico>", "", "",
         "pDocumento.ItemDocumentoList[0].ProdutoServico.ImpIufOrigem.AliqICMS"},
        {"", el("DescAcres"), "", "pDocumento.DescAcres"},
        {"", el("ValorFrete"), "", "pDocumento.ValorFrete"},
        {"", "<UFDestino>" + el("AliqICMS") + "</UFDestino>", "", "pDocumento.UFDestino.AliqICMS"},
        {"", "", el("PercPartilhaICMSDestino"), "pConfig.PercPartilhaICMSDestino"},
    };
    for (const Caso& c : casos) {
      // Chama is used directly because the fixture's CalculaImpostos sends a fixed configuration,
      // while one case has to put its value inside pConfig.
      SCOPED_TRACE(c.Lugar + " " + v);
      // The element of the case comes first: the one read is the first of its name.
      const std::string resposta = Chama(
          "CalculaImpostos",
          "<pConfig>" + c.Config + "<ChaveParceiroVendaAoConsumidor>001000001</ChaveParceiroVendaAoConsumidor>"
              "</pConfig><pDocumento>" + c.Documento + "<ItemDocumentoList><item>" + c.Item +
              "<ChaveItem>A</ChaveItem><ProdutoServico><TipoProdutoServico>tpsProduto</TipoProdutoServico>"
              "</ProdutoServico><PrecoVenda>10</PrecoVenda><QuantidadeVendida>1</QuantidadeVendida>"
              "<PrecoUnitarioSemVariacoes>10</PrecoUnitarioSemVariacoes></item></ItemDocumentoList>"
              "<Parceiro><ChaveParceiro>001000123</ChaveParceiro></Parceiro>"
              "<Natureza><TipoNatureza>TEnumTipoNatureza_Venda</TipoNatureza></Natureza>"
              "<UFOrigem><SiglaUF>SP</SiglaUF></UFOrigem><UFDestino><SiglaUF>SP</SiglaUF></UFDestino></pDocumento>");
      EXPECT_EQ(XPath(resposta, "count(" + kRetorno + "/*)"), "0") << resposta;
      // The error repeats the value as it was sent and counts items from zero: [0] is the item
      // that XPath calls [1].
      EXPECT_EQ(UltimoErro(), "ERRO [WS Impostos CalculaImpostos]:\r\nValor numérico inválido (" + v + ") em " +
                                  c.Lugar + " |TTImpostosWS.CalculaImpostos|.");
    }
  }
  CalculaImpostos(Documento(kTresItens, "001000123", ""));
  EXPECT_EQ(UltimoErro(), "");
}

TEST_F(ImpostosWS, AnswerItemElementsComeInTheirDeclaredOrder) {
  const std::string resposta = CalculaImpostos(Documento({{"A", "1"}}, "001000123", ""));
  std::vector<std::string> nomes;
  // Counts the child elements of the first item; the loop then asks for their names one by one,
  // from 1 as XPath counts, while the vector starts at 0.
  const int n = std::stoi(XPath(resposta, "count(" + kRetorno + "/" + E("ItemDocumentoList") + "/*[1]/*)"));
  for (int i = 1; i <= n; ++i)
    nomes.push_back(XPath(resposta, "local-name(" + kRetorno + "/" + E("ItemDocumentoList") + "/*[1]/*[" +
                                        std::to_string(i) + "])"));
  // Must stop the test on a mismatch, since the lines below index up to 97.
  ASSERT_EQ(nomes.size(), 98u);
  EXPECT_EQ(nomes[0], "ChaveItem");
  EXPECT_EQ(nomes[1], "ValorBruto");
  EXPECT_EQ(nomes[23], "DescAcrescRateado");
  EXPECT_EQ(nomes[55], "Observacoes");
  EXPECT_EQ(nomes[79], "CodEnquadramentoIPI");
  EXPECT_EQ(nomes[97], "ValorICMSSemDiferimento");
  // The whole order is the one of the records' table.
  std::ifstream tabela(std::string(VX_SOURCE_DIR) + "/tools/gen/tax_records/remoto.tsv");
  // If the table cannot be opened this stays empty, and the final comparison fails instead of
  // passing unnoticed.
  std::vector<std::string> declarados;
  // Keeps the rows whose first column is the answer item's record and takes the text between the
  // first and second tab, which is the element name, in file order.
  for (std::string linha; std::getline(tabela, linha);)
    if (linha.rfind("TImpostosItemDocumentoRemotoOut\t", 0) == 0)
      declarados.push_back(linha.substr(linha.find('\t') + 1, linha.find('\t', linha.find('\t') + 1) - linha.find('\t') - 1));
  EXPECT_EQ(nomes, declarados);
}

TEST_F(ImpostosWS, ZeepCallsCalculaImpostosWithThreeItems) {
  // A missing interpreter fails the test rather than skipping it, so the check cannot silently
  // drop out.
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  test::TempDir dir;
  // The script puts this copy into zeep's cache under the schema's address, so the client finds it
  // there instead of downloading it.
  test::WriteFile(dir / "soapenc.xsd", test::kSoapEncodingSchema);
  // The helper make marks every element not given as skipped, so it is left out of the request.
  // The three items and the -10 discount repeat the spreading case through a client that builds
  // its types from the WSDL.
  test::WriteFile(dir / "client.py", R"PY(
import sys
from zeep import Client, xsd
from zeep.cache import InMemoryCache
from zeep.transports import Transport

cache = InMemoryCache()
cache.add("http://schemas.xmlsoap.org/soap/encoding/", open("soapenc.xsd", "rb").read())
client = Client(sys.argv[1], transport=Transport(cache=cache))
def make(name, **values):
    # Elements left out of a request read as zero on the service's side.
    kind = client.get_type("{urn:VXUImpostosWSIntf}" + name)
    for element, _ in kind.elements:
        values.setdefault(element, xsd.SkipValue)
    return kind(**values)

items = client.get_type("{urn:VXUImpostosWSIntf}ArrayOfTImpostosItemDocumentoRemotoIn")([
    make("TImpostosItemDocumentoRemotoIn", ChaveItem=k, PrecoVenda=10, QuantidadeVendida=1,
         PrecoUnitarioSemVariacoes=10, ProdutoServico=make("TImpostosProdutoServicoRemoto", TipoProdutoServico="tpsProduto"))
    for k in ("A", "B", "C")])
doc = make("TImpostosDocumentoRemotoIn",
    ItemDocumentoList=items, DescAcres=-10, EfetuaRateio=True,
    Parceiro=make("TImpostosParceiroRemoto", ChaveParceiro="001000123"),
    Natureza=make("TImpostosNaturezaRemoto", TipoNatureza="TEnumTipoNatureza_Venda"),
    UFOrigem=make("TImpostosUFRemoto", SiglaUF="SP"), UFDestino=make("TImpostosUFRemoto", SiglaUF="SP"))
r = client.service.CalculaImpostos(make("TImpostosConfiguracoesRemoto", ChaveParceiroVendaAoConsumidor="X"), doc)
print(r.ValorItens, [(i.ChaveItem, i.DescAcrescRateado) for i in r.ItemDocumentoList])
print(client.service.getUltimoErro())  # an empty text reads as None
)PY");
  // Runs in the temporary folder because the script opens the schema by a relative name. The WSDL
  // address is its only argument, and the run is limited to 60 seconds.
  auto r = test::Run({"/usr/bin/python3", "client.py", Url("/wsdl/ITImpostosWS")}, std::chrono::seconds(60), {},
                     dir.Path());
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  // The values print as Python floats, hence 30.0, and the last line shows that the call left no
  // error.
  EXPECT_EQ(r.Out, "30.0 [('A', -3.34), ('B', -3.33), ('C', -3.33)]\nNone\n") << r.Err;
}

TEST_F(ImpostosWS, GsoapAcceptsTheWsdl) {
  httplib::Client cliente("127.0.0.1", servidor_->Port());
  auto wsdl = cliente.Get("/wsdl/ITImpostosWS");
  // The result is tested before its status, because a failed connection yields no response to look
  // into.
  ASSERT_TRUE(wsdl && wsdl->status == 200);
  test::TempDir dir;
  test::ExpectGsoapAccepts(wsdl->body, dir);
}

TEST_F(ImpostosWS, TheErrorTextIsLoggedInTheSinglePageForm) {
  // Called directly, without the server. The check mark has no place in the single-byte page and
  // becomes a question mark, while the ç is kept.
  EXPECT_EQ(TrataErro("CalculaImpostos", "Preço ✓ |X.Y|."), "ERRO [WS Impostos CalculaImpostos]:\r\nPreço ? |X.Y|.");
  // In the log the line break appears as the written characters \r\n, hence the doubled
  // backslashes. The search stops at "Pre", so it does not depend on how the ç is stored.
  EXPECT_NE(test::ReadLogs(pasta_->Path()).find("ERRO [WS Impostos CalculaImpostos]:\\r\\nPre"), std::string::npos);
}

}  // namespace
}  // namespace vx::tax::testing
