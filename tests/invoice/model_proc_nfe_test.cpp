// The protocol record and the distribution XML: from ready texts, from the record's own
// values, from receipt and situation answers on disk, and the alerts when something is
// missing. Every result is parsed with libxml2.
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "enums/nfe_schema_support.h"
#include "invoice/model/proc_nfe.h"

namespace vx::invoice {
namespace {

namespace fs = std::filesystem;

// Positions 21 and 22 of the 44 digits hold the model, here 65, the consumer invoice. The leading
// 35 is the state code of São Paulo.
const std::string kChaveProc = "35240112345678000195650010000001231000001234";
// Built from kChaveProc during start-up, so it must stay below it: constants in one file are
// initialised in the order they are written. It has no XML declaration, because the distribution
// embeds the invoice without one.
const std::string kNFe = "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe" + kChaveProc +
                         "\" versao=\"4.00\"><ide/></infNFe></NFe>";
const std::string kArquivoNFe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + kNFe;

// True when libxml2 can parse the text. The flags forbid network access and keep parse errors off
// the console, as a failure is reported through the result.
bool BemFormado(const std::string& xml) {
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "proc.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return false;
  xmlFreeDoc(doc);
  return true;
}

// The schema's own verdict; empty when the document is valid.
std::string ErroDeEsquema(const std::string& xml) {
  const auto esquema = (enums::testing::NfeSchemaFolder() / "procNFe_v4.00.xsd").string();
  // The parser context is needed only while the schema loads, so it is released at once. A schema
  // that fails to load returns a message instead of an empty text, which callers would take for a
  // valid document.
  xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(esquema.c_str());
  xmlSchemaPtr schema = xmlSchemaParse(leitor);
  xmlSchemaFreeParserCtxt(leitor);
  if (!schema) return "schema " + esquema + " does not load";
  std::string erros;
  xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(schema);
  // The C callback can't capture anything, so the address of erros travels through its first
  // argument. Several violations in one document are joined into a single text.
  xmlSchemaSetValidStructuredErrors(
      validador,
      [](void* destino, xmlError* erro) { *static_cast<std::string*>(destino) += erro->message; },
      &erros);
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "proc.xml", nullptr, XML_PARSE_NONET);
  const int resultado = doc ? xmlSchemaValidateDoc(validador, doc) : -1;
  if (doc) xmlFreeDoc(doc);
  xmlSchemaFreeValidCtxt(validador);
  xmlSchemaFree(schema);
  // A document that can't be parsed never reaches the validator and leaves no message. Without
  // this line its -1 would come back as an empty text, meaning valid.
  if (resultado != 0 && erros.empty()) erros = "not valid";
  return erros;
}

// A file that can't be opened gives an empty text, so the caller has to check for that before
// using the result.
std::string LerFixture(const std::string& nome) {
  std::ifstream in(std::string(VX_SOURCE_DIR) + "/tests/fixtures/nfe/" + nome, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reduces each alert to its ID and TAG, such as "XR04 NFE". Being a set, the result ignores the
// order of the alerts and any repetition.
std::set<std::string> IDs(const TProcNFe& proc) {
  std::set<std::string> ids;
  for (const auto& a : proc.Gerador().Alertas()) ids.insert(a.ID + " " + a.TAG);
  return ids;
}

// Gives each test a temporary folder of its own and replaces the lookup of the UTC offset, so
// results don't depend on the machine or its settings. The states the lookup is asked for are
// collected in ufs_.
class ProcNFe : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modelo = (fs::temp_directory_path() / "proc_nfe_XXXXXX").string();
    // mkdtemp creates the folder and overwrites the XXXXXX in the string itself, so the path can
    // be taken from modelo only after this call.
    ASSERT_NE(mkdtemp(modelo.data()), nullptr);
    pasta_ = modelo;
    // RS gets a different offset from the rest, so a test can tell from the output which state was
    // passed on. The function captures this fixture, which is why TearDown has to reset the hook
    // before the object goes away.
    ObterUTCProcNFe().Set([this](const std::string& uf, platform::TDateTime) {
      ufs_.push_back(uf);
      return std::string(uf == "RS" ? "-02:00" : "-03:00");
    });
  }
  void TearDown() override {
    ObterUTCProcNFe().Reset();
    fs::remove_all(pasta_);
  }

  // The stream is a temporary that closes at the end of its statement, so the text is fully
  // written before the path is returned. Writing the same name again replaces the earlier content.
  std::string Gravar(const std::string& nome, const std::string& texto) {
    const auto caminho = (pasta_ / nome).string();
    std::ofstream(caminho, std::ios::binary) << texto;
    return caminho;
  }

  // A record with the protocol values of an authorised NFC-e.
  void Autorizado(TProcNFe& proc) {
    // The key is deliberately not among the values set here: GerarXML takes it from the Id of the
    // invoice in this file.
    proc.PathNFe = Gravar("nfe.xml", kArquivoNFe);
    proc.Versao = "4.00";
    proc.tpAmb = TdfeTipoAmbiente::taHomologacao;
    proc.verAplic = "SP_NFE_PL009_V4";
    proc.dhRecbto = platform::EncodeDateTime({2024, 1, 15, 10, 30, 5});
    proc.nProt = "135240000000001";
    proc.digVal = "abc=";
    proc.cStat = 100;
    proc.xMotivo = "Autorizado o uso da NF-e";
  }

  fs::path pasta_;
  std::vector<std::string> ufs_;
};

TEST_F(ProcNFe, ReadyTextsAreWrappedWithoutReadingAnyFile) {
  TProcNFe proc;
  // This path leads nowhere, so the test would fail if the ready texts did not take precedence
  // over the files.
  proc.PathNFe = (pasta_ / "nao_existe.xml").string();
  proc.Versao = "4.00";
  // Only the part from <NFe to </NFe> may reach the output. The declaration, the line break and
  // the trailing comment around it have to be dropped.
  proc.XML_NFe = "<?xml version=\"1.0\"?>\n" + kNFe + "\n<!-- fim -->";
  proc.XML_prot = "<protNFe versao=\"4.00\"><infProt/></protNFe>";
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_EQ(proc.Gerador().ArquivoFormatoXML,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
            "xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
                kNFe + "<protNFe versao=\"4.00\"><infProt/></protNFe></nfeProc>");
}

TEST_F(ProcNFe, ProtocolFromTheRecordGivesTheExactDistributionXML) {
  TProcNFe proc;
  Autorizado(proc);
  ASSERT_TRUE(proc.GerarXML()) << proc.Gerador().ListaDeAlertas().size();
  const std::string esperado =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
      "xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
      kNFe +
      "<protNFe versao=\"4.00\"><infProt Id=\"ID135240000000001\"><tpAmb>2</tpAmb>"
      "<verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
      kChaveProc +
      "</chNFe><dhRecbto>2024-01-15T10:30:05-03:00</dhRecbto><nProt>135240000000001</nProt>"
      "<digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
      "</infProt></protNFe></nfeProc>";
  EXPECT_EQ(proc.Gerador().ArquivoFormatoXML, esperado);
  EXPECT_EQ(proc.chNFe, kChaveProc);
  // XML_NFe keeps the file's text with its declaration, while the generated distribution contains
  // the invoice without it.
  EXPECT_EQ(proc.XML_NFe, kArquivoNFe);
  EXPECT_TRUE(BemFormado(proc.Gerador().ArquivoFormatoXML));
}

TEST_F(ProcNFe, TheDistributionOfAValidNFCeIsValid) {
  const std::string nfe = LerFixture("nfce_assinada.xml");
  ASSERT_FALSE(nfe.empty());
  TProcNFe proc;
  Autorizado(proc);
  // Has to follow Autorizado, which points PathNFe at the small sample; that one has an empty ide
  // group and would not pass the schema.
  proc.PathNFe = Gravar("nfce.xml", nfe);
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_EQ(ErroDeEsquema(proc.Gerador().ArquivoFormatoXML), "");

  // A message from the authority is carried with its code.
  TProcNFe comMensagem;
  Autorizado(comMensagem);
  comMensagem.PathNFe = proc.PathNFe;
  comMensagem.cMsg = 12;
  comMensagem.xMsg = "Mensagem & aviso";
  ASSERT_TRUE(comMensagem.GerarXML());
  // The message pair closes infProt, after xMotivo, with its "&" escaped.
  EXPECT_NE(comMensagem.XML_prot.find("<cMsg>12</cMsg><xMsg>Mensagem &amp; aviso</xMsg></infProt>"),
            std::string::npos);
  EXPECT_EQ(ErroDeEsquema(comMensagem.Gerador().ArquivoFormatoXML), "");
}

// In the uf column nullptr means the offset lookup is not called, as in version 2.00, whose date
// carries no offset. An empty text means it is called with an empty state, as for key 99, and the
// hook then answers -03:00. The row with nProt "ID135" shows that the prefix is not added twice.
TEST_F(ProcNFe, TheOffsetStateAndTheProtocolId) {
  struct Caso {
    const char* verAplic;
    const char* chave;
    const char* nProt;
    const char* versao;
    const char* uf;  // empty: no offset asked
    const char* trecho;
  } casos[] = {
      {"SP_NFE", "35", "135", "4.00", "SP", "<infProt Id=\"ID135\">"},
      {"SVRS2024", "43", "135", "4.00", "RS", "<dhRecbto>2024-01-15T10:30:05-02:00</dhRecbto>"},
      {"SVAN", "99", "135", "4.00", "", "T10:30:05-03:00</dhRecbto>"},
      {"SP_NFE", "35", "ID135", "4.00", "SP", "<infProt Id=\"ID135\">"},
      {"SP_NFE", "35", "135", "2.00", nullptr, "<dhRecbto>2024-01-15T10:30:05</dhRecbto>"},
  };
  for (const auto& c : casos) {
    // The list of states belongs to the fixture and would otherwise still hold those of the
    // previous row.
    ufs_.clear();
    TProcNFe proc;
    Autorizado(proc);
    proc.verAplic = c.verAplic;
    proc.nProt = c.nProt;
    proc.Versao = c.versao;
    proc.PathNFe = Gravar("nfe.xml", "<NFe xmlns=\"x\"><infNFe Id=\"NFe" + std::string(c.chave) + "\"/></NFe>");
    ASSERT_TRUE(proc.GerarXML()) << c.verAplic;
    EXPECT_NE(proc.XML_prot.find(c.trecho), std::string::npos) << proc.XML_prot;
    if (c.uf)
      EXPECT_EQ(ufs_, std::vector<std::string>{c.uf}) << c.verAplic;
    else
      EXPECT_TRUE(ufs_.empty()) << c.versao;
  }
}

// Text values are escaped: an authority text with "&" or "<" still gives well-formed XML.
TEST_F(ProcNFe, RecordTextsAreEscaped) {
  TProcNFe proc;
  Autorizado(proc);
  proc.xMotivo = "Rejeicao: A & B <C>";
  proc.xMsg = "\"aspas\" & 'apostrofo'";
  ASSERT_TRUE(proc.GerarXML());
  const auto& xml = proc.Gerador().ArquivoFormatoXML;
  // The reason is checked character by character; the document as a whole only has to parse.
  EXPECT_NE(xml.find("<xMotivo>Rejeicao: A &amp; B &lt;C&gt;</xMotivo>"), std::string::npos) << xml;
  EXPECT_TRUE(BemFormado(xml)) << xml;
}

// Status 101 selects the date and protocol number of infCanc, so 999 and 16 January are used
// instead of 111 and 15 January from protNFe. The status is recognised despite its surrounding
// spaces, which are then written out unchanged. The answer has no digest, so digVal stays empty.
TEST_F(ProcNFe, ACancelledSituationTakesTheCancellationPart) {
  const std::string resposta =
      "<retConsSitNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic><cStat> 101 </cStat>"
      "<xMotivo>Cancelamento homologado</xMotivo><chNFe>" +
      kChaveProc +
      "</chNFe><protNFe versao=\"4.00\"><infProt><dhRecbto>2024-01-15T10:30:05-03:00</dhRecbto>"
      "<nProt>111</nProt></infProt></protNFe><infCanc Id=\"ID999\"><dhRecbto>2024-01-16T08:00:00-03:00</dhRecbto>"
      "<nProt>999</nProt></infCanc></retConsSitNFe>";
  TProcNFe proc;
  proc.PathNFe = Gravar("nfe.xml", kArquivoNFe);
  proc.PathRetConsSitNFe = Gravar("sit.xml", resposta);
  proc.Versao = "4.00";
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_EQ(proc.XML_prot,
            "<protNFe versao=\"4.00\"><infProt Id=\"ID999\"><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic><chNFe>" +
                kChaveProc +
                "</chNFe><dhRecbto>2024-01-16T08:00:00-03:00</dhRecbto><nProt>999</nProt><digVal></digVal>"
                "<cStat> 101 </cStat><xMotivo>Cancelamento homologado</xMotivo>"
                "</infProt></protNFe>");
  EXPECT_TRUE(BemFormado(proc.Gerador().ArquivoFormatoXML));
}

// The group is chosen by its full key. The first has another key and the third differs only in the
// last digit, so neither taking the first group nor comparing a prefix would find protocol 222.
// The chosen group is copied as it stands.
TEST_F(ProcNFe, AReceiptAnswerTakesTheGroupOfTheKey) {
  auto grupo = [](const std::string& chave, const std::string& nProt) {
    return "<protNFe versao=\"4.00\"><infProt><chNFe>" + chave + "</chNFe><nProt>" + nProt +
           "</nProt></infProt></protNFe>";
  };
  const std::string segundo = grupo(kChaveProc, "222");
  TProcNFe proc;
  proc.PathNFe = Gravar("nfe.xml", kArquivoNFe);
  proc.PathRetConsReciNFe = Gravar("reci.xml", "<retConsReciNFe>" + grupo("1", "111") + segundo +
                                                   grupo(kChaveProc.substr(0, 43) + "9", "333") + "</retConsReciNFe>");
  proc.Versao = "4.00";
  EXPECT_TRUE(proc.GerarXML());
  EXPECT_TRUE(proc.Gerador().Alertas().empty());
  EXPECT_EQ(proc.nProt, "222");
  EXPECT_EQ(proc.XML_prot, segundo);
}

// GerarXML keeps looking after the first problem, so the first row collects three alerts in one
// run. An empty receipt or situation column leaves that path unset, while "falta.xml" is a path to
// a file that is never created.
TEST_F(ProcNFe, MissingPiecesBecomeAlerts) {
  struct Caso {
    const char* nome;
    bool nfe;
    const char* recibo;
    const char* situacao;
    std::set<std::string> alertas;
  } casos[] = {
      {"nothing at all", false, "", "", {"XR04 NFE", "XR01 ID/NFE", "XR06 RECIBO/SITUAÇÃO"}},
      {"no receipt file", true, "falta.xml", "", {"XR06 PROTOCOLO"}},
      {"no situation file", true, "", "falta.xml", {"XR06 SITUAÇÃO"}},
      {"receipt without the key", true, "reci.xml", "", {"XR01 PROTOCOLO/NFe"}},
  };
  for (const auto& c : casos) {
    TProcNFe proc;
    proc.PathNFe = c.nfe ? Gravar("nfe.xml", kArquivoNFe) : (pasta_ / "sem_nfe.xml").string();
    // Written for every row, though only the last one points to it. Its key "outra" matches no
    // invoice, so the file is found but the protocol is not.
    Gravar("reci.xml", "<protNFe><infProt><chNFe>outra</chNFe><nProt>1</nProt></infProt></protNFe>");
    if (*c.recibo) proc.PathRetConsReciNFe = (pasta_ / c.recibo).string();
    if (*c.situacao) proc.PathRetConsSitNFe = (pasta_ / c.situacao).string();
    // A failed run must leave the earlier output alone, and this marker shows whether it was
    // touched.
    proc.Gerador().ArquivoFormatoXML = "anterior";
    EXPECT_FALSE(proc.GerarXML()) << c.nome;
    EXPECT_EQ(IDs(proc), c.alertas) << c.nome;
    EXPECT_EQ(proc.Gerador().ArquivoFormatoXML, "anterior") << c.nome;
  }
  // Pins the full wording of an alert, and that the missing invoice file is reported first.
  TProcNFe proc;
  proc.PathNFe = (pasta_ / "sem_nfe.xml").string();
  proc.GerarXML();
  EXPECT_EQ(proc.Gerador().ListaDeAlertas().front(), "TAG: ID:XR04/NFE(NFE) - Arquivo não encontrado.");
}

}  // namespace
}  // namespace vx::invoice
