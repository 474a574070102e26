// The NF-e writer: key and numeric code written back, a second run reproducing infNFe,
// identification and parties, the supplement and protocol escaped, and each writer keeping
// its own time-zone rule. Documents are checked with libxml2 and xmllint.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <ctime>
#include <iomanip>
#include <map>
#include <sstream>

#include "invoice/xml/nfe_writer.h"
#include "support/test_support.h"
#include "invoice/nfe_writer_fixture.h"

namespace vx::invoice {
namespace {

using namespace test_nfe;

// Fills the note as model 65. That number comes back as digits 20 and 21 of the key, which the
// first test checks. Three items unless the caller asks for another count.
void PreencherNFCe(TNFe& n, int itens = 3) { PreencherNota(n, 65, itens); }

// Modulus 11 with weights 2..9 from the right, as the layout defines the key's check digit.
int DigitoModulo11(const std::string& d43) {
  // Weight 2 goes to the rightmost digit and the cycle restarts after 9. "12" gives 2*2 + 1*3 = 7,
  // so the digit is 11 - 7 = 4. Over 43 digits the cycle of eight runs five times and the leftmost
  // digit gets weight 4.
  int soma = 0, peso = 2;
  for (auto it = d43.rbegin(); it != d43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int r = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
  // Remainder 2 gives 9 and remainder 10 gives 1.
  return r < 2 ? 0 : 11 - r;
}

// The text content of the first element named `tag`, as libxml2 reads it back.
std::string ConteudoLido(const std::string& xml, const std::string& tag) {
  // The flags keep the parser off the network and its messages off the test log. A document that
  // is not well-formed comes back as null.
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "nfe.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return "<not well-formed>";
  // Both failure results hold readable markers rather than an empty string, so a failed comparison
  // shows whether parsing or the search went wrong.
  std::string r = "<absent>";
  // An explicit stack walks the tree depth first.
  std::vector<xmlNodePtr> pilha{xmlDocGetRootElement(doc)};
  while (!pilha.empty()) {
    xmlNodePtr no = pilha.back();
    pilha.pop_back();
    if (!no) continue;
    if (no->type == XML_ELEMENT_NODE && tag == reinterpret_cast<const char*>(no->name)) {
      // libxml2 returns an allocated copy with entities and CDATA already resolved. It must be
      // released with xmlFree, after the text has been copied into r.
      xmlChar* c = xmlNodeGetContent(no);
      r = reinterpret_cast<const char*>(c);
      xmlFree(c);
      break;
    }
    // Children are pushed from last to first so that the first child is popped first. This keeps
    // document order, on which "first element" depends.
    for (xmlNodePtr f = no->last; f; f = f->prev) pilha.push_back(f);
  }
  xmlFreeDoc(doc);
  return r;
}

// Generates from the same model twice, because the first run changes it: the key and check digit
// written back must lead the second run to the same infNFe. The key is then taken apart by
// position and compared with the fields it repeats.
TEST(NFeWriterFrame, NFCeWrittenTwiceGivesTheSameSignedPartAndAConsistentKey) {
  TNFe n;
  PreencherNFCe(n);
  TNFeW w(n);
  w.GerarXml();
  const std::string primeiro = w.Gerador().ArquivoFormatoXML();
  w.GerarXml();
  const std::string segundo = w.Gerador().ArquivoFormatoXML();
  const std::string inf1 = Entre(primeiro, "<infNFe", "</infNFe>");
  // Two empty extracts would compare equal below, so the first one must be shown to hold
  // something.
  ASSERT_FALSE(inf1.empty()) << primeiro;
  EXPECT_EQ(inf1, Entre(segundo, "<infNFe", "</infNFe>"));

  const std::string id = Entre(primeiro, "Id=\"", "\"");
  // 47 characters are "NFe" plus the 44 digits of the key. These checks are ASSERTs because the
  // substr and index calls below rely on that length.
  ASSERT_EQ(id.size(), 47u);
  ASSERT_EQ(id.substr(0, 3), "NFe");
  const std::string chave = id.substr(3);
  ASSERT_EQ(chave.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(DigitoModulo11(chave.substr(0, 43)), chave[43] - '0');
  // Positions count from 0: the state is at 0 and 1, the model at 20 and 21, the numeric code at
  // 35 to 42 and the check digit at 43.
  EXPECT_EQ(Entre(primeiro, "<cNF>", "</cNF>"), chave.substr(35, 8));
  EXPECT_EQ(Entre(primeiro, "<cDV>", "</cDV>"), chave.substr(43, 1));
  EXPECT_EQ(n.infNFe.ID(), chave);
  EXPECT_EQ(n.Ide.cDV, chave[43] - '0');
  EXPECT_EQ(chave.substr(0, 2), "35");
  EXPECT_EQ(chave.substr(20, 2), "65");
  EXPECT_EQ(primeiro.find("<dest>"), std::string::npos);
  EXPECT_EQ(w.ObterNomeArquivo(), chave + "-nfe.xml");
  EXPECT_EQ(Entre(primeiro, "<dhEmi>", "</dhEmi>"), "2024-05-10T10:20:30-03:00");
  // rfind with position 0 can match only at the very start, so a result of 0 means "starts with".
  // The same idiom is used for nfeProc below.
  EXPECT_EQ(primeiro.rfind("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"NFe", 0),
            0u);
}

TEST(NFeWriterFrame, CheckedFieldsRaiseTheirAlerts) {
  TNFe n;
  PreencherNFCe(n);
  // This code has seven digits, as many as a real one such as 3550308, and the alert expected is
  // about its content, not its length.
  n.Ide.cMunFG = 1234567;
  TNFeW w(n);
  EXPECT_FALSE(w.GerarXml());
  bool achou = false;
  // Only the end of each alert is compared, so whatever the writer puts before "ID:" does not
  // matter here.
  for (const auto& a : w.Gerador().ListaDeAlertas())
    achou |= a.ends_with("ID:B12/cMunFG(Código do Município FG) - Conteúdo inválido.");
  EXPECT_TRUE(achou) << testing::PrintToString(w.Gerador().ListaDeAlertas());
}

TEST(NFeWriterParties, ForeignRecipientAndIdentifiedConsumer) {
  TNFe n;
  PreencherNFCe(n);
  // Eleven digits, so the number is expected in a CPF element rather than a CNPJ one.
  n.Dest.CNPJCPF = "11144477735";
  n.Dest.EnderDest.xLgr = "Main Street";
  n.Dest.EnderDest.nro = "1";
  n.Dest.EnderDest.xBairro = "Downtown";
  n.Dest.EnderDest.cMun = 3550308;
  n.Dest.EnderDest.xMun = "Sao Paulo";
  n.Dest.EnderDest.UF = "SP";
  // Country 0 marks the recipient as foreign. It wins over the São Paulo municipality and state
  // set just above, which must come out as 9999999, EXTERIOR and EX.
  n.Dest.EnderDest.cPais = 0;
  n.Dest.indIEDest = TdfeindIEDest::inNaoContribuinte;
  TNFeW w(n);
  w.GerarXml();
  const std::string dest = Entre(w.Gerador().ArquivoFormatoXML(), "<dest>", "</dest>");
  EXPECT_NE(dest.find("<CPF>11144477735</CPF>"), std::string::npos) << dest;
  EXPECT_NE(dest.find("<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>"), std::string::npos);
  EXPECT_NE(dest.find("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"), std::string::npos) << dest;
  EXPECT_NE(dest.find("<indIEDest>9</indIEDest>"), std::string::npos) << dest;
  // The issuer is in Brazil whatever its model says.
  n.Emit.EnderEmit.cPais = 0;
  // The same writer runs again after the model changed. It must pick up the new value, since it
  // works on the caller's note and not on an earlier state of it.
  w.GerarXml();
  EXPECT_NE(Entre(w.Gerador().ArquivoFormatoXML(), "<enderEmit>", "</enderEmit>").find("<cPais>1058</cPais>"),
            std::string::npos);
}

TEST(NFeWriterParties, ReferencesPickupPlaceAndAuthorisedReaders) {
  TNFe n;
  PreencherNota(n, 55, 1);
  TNFeW w(n);
  // This first run exists to compute the key, which then serves as a well-formed value for the two
  // references.
  w.GerarXml();
  const std::string chave = n.infNFe.ID();
  auto& ref = n.Ide.NFref.New();
  ref.refNFe = chave;
  ref.refCTe = chave;
  // Eleven entries are one more than the limit of ten. The excess raises an alert, but all eleven
  // are still written, as the counts at the end confirm.
  for (int i = 0; i < 11; ++i) n.autXML.New().CNPJCPF = "11222333000181";
  n.Retirada.CNPJCPF = "11222333000181";
  n.Retirada.cMun = 3550308;
  n.Retirada.xMun = "Sao Paulo";
  n.Retirada.UF = "SP";
  n.Retirada.xBairro = "Centro";
  n.Retirada.nro = "1";
  struct Caso {
    const char* xLgr;
    const char* IE;
    const char* esperado;  // the IE element, or "" for none; nullptr: no retirada at all
  };
  // The cases cover an IE kept as the literal ISENTO, one stripped of its punctuation, an empty
  // one that leaves out the element, and a blank street that leaves out the whole group.
  for (const Caso& c : {Caso{"Rua C", "ISENTO", "<IE>ISENTO</IE>"}, Caso{"Rua C", "110.042.490-114", "<IE>110042490114</IE>"},
                        Caso{"Rua C", "", ""}, Caso{"  ", "ISENTO", nullptr}}) {
    n.Retirada.xLgr = c.xLgr;
    n.Retirada.IE = c.IE;
    w.GerarXml();
    const std::string xml = w.Gerador().ArquivoFormatoXML();
    EXPECT_NE(xml.find("<NFref><refNFe>" + chave + "</refNFe><refCTe>" + chave + "</refCTe></NFref>"),
              std::string::npos);
    const std::string retirada = Entre(xml, "<retirada>", "</retirada>");
    // The null case has to be tested before the next branch dereferences the pointer.
    if (!c.esperado) {
      EXPECT_EQ(xml.find("<retirada>"), std::string::npos);
    } else if (*c.esperado) {
      // IE is the last element of the group, so the group's text must end with it.
      EXPECT_TRUE(retirada.ends_with(c.esperado)) << retirada;
    } else {
      EXPECT_EQ(retirada.find("<IE>"), std::string::npos) << retirada;
    }
    int autXML = 0, alertas = 0;
    for (auto i = xml.find("<autXML>"); i != std::string::npos; i = xml.find("<autXML>", i + 1)) ++autXML;
    for (const auto& a : w.Gerador().ListaDeAlertas())
      alertas += a.find("autXML") != std::string::npos &&
                 a.ends_with("Número de ocorrências maior que o máximo permitido - Máximo 10.");
    EXPECT_EQ(autXML, 11);
    // The same writer runs four times in this loop. Exactly one alert per round also shows that
    // the alert list starts afresh with each GerarXml.
    EXPECT_EQ(alertas, 1);
  }
}

TEST(NFeWriterParties, SpecialCharactersComeBackThroughLibxml2) {
  TNFe n;
  PreencherNFCe(n);
  TNFeW w(n);
  // Accent removal is switched off, otherwise the accented names below could not come back
  // unchanged.
  w.Gerador().Opcoes().SetRetirarAcentos(false);
  n.Emit.xNome = "Açaí & Cia <Filial>\r\nCentro";
  // Uses the second item because in homologation the first NFC-e item has its description replaced
  // by a fixed text.
  n.Det.Items(1).Prod.xProd = "Caixa \"grande\" & 'média' <10kg>";
  w.GerarXml();
  const std::string xml = w.Gerador().ArquivoFormatoXML();
  // The line break, CR and LF together, is written as a single "|", so this is the one part of the
  // name that does not come back as it was set.
  EXPECT_EQ(ConteudoLido(xml, "xNome"), "Açaí & Cia <Filial>|Centro");
  // Looks at the raw text rather than the parsed one, so that the entity chosen for each character
  // is pinned down, including the one for the apostrophe.
  EXPECT_EQ(Entre(xml, "<det nItem=\"2\"><prod>", "</prod>").find("<xProd>Caixa &quot;grande&quot; &amp; &#39;média&#39; &lt;10kg&gt;</xProd>") !=
                std::string::npos,
            true)
      << xml;
}

TEST(NFeWriterFrame, SupplementAndProtocolAreEscaped) {
  TNFe n;
  PreencherNFCe(n);
  const std::string url =
      "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx?p=";
  // The "&x=1" at the end has to be escaped in the XML. Reading it back through libxml2 proves
  // that the value survives.
  n.infNFeSupl.qrCode = url + std::string(44, '1') + "|2|2|1|ABCDEF&x=1";
  n.infNFeSupl.urlChave = "https://www.nfce.fazenda.sp.gov.br/consulta?a=1&b=2";
  // With the protocol data filled in, the document is expected inside an nfeProc element, whose
  // opening is checked below.
  n.procNFe.nProt = "135240000000001";
  n.procNFe.xMotivo = "Autorizado o uso da NF-e & <ok>";
  n.procNFe.cStat = 100;
  n.procNFe.dhRecbto = EncodeDateTime(DateParts{2024, 5, 10, 10, 21, 0, 0});
  TNFeW w(n);
  w.GerarXml();
  std::string xml = w.Gerador().ArquivoFormatoXML();
  EXPECT_EQ(ConteudoLido(xml, "qrCode"), n.infNFeSupl.qrCode);
  EXPECT_EQ(ConteudoLido(xml, "urlChave"), n.infNFeSupl.urlChave);
  EXPECT_EQ(ConteudoLido(xml, "xMotivo"), n.procNFe.xMotivo);
  EXPECT_EQ(Entre(xml, "<dhRecbto>", "</dhRecbto>"), "2024-05-10T10:21:00-03:00");
  EXPECT_EQ(xml.rfind("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe", 0), 0u);
  EXPECT_EQ(xml.find("<cMsg>"), std::string::npos);

  // Without "?p=" the QR code travels in CDATA and still reads back whole.
  n.infNFeSupl.qrCode = "https://qr.example/consulta?chNFe=" + std::string(44, '1') + "&nVersao=100&tpAmb=2&x=" +
                        std::string(40, 'A');
  w.GerarXml();
  xml = w.Gerador().ArquivoFormatoXML();
  // Inside CDATA the "&" must appear as it is. An escaped one would become part of the value and
  // break the comparison that follows.
  EXPECT_NE(xml.find("<qrCode><![CDATA[" + n.infNFeSupl.qrCode + "]]></qrCode>"), std::string::npos) << xml;
  EXPECT_EQ(ConteudoLido(xml, "qrCode"), n.infNFeSupl.qrCode);
}

TEST(NFeWriterFrame, SignatureOnlyWhenAllThreeValuesAreSet) {
  TNFe n;
  PreencherNFCe(n, 1);
  // Placeholder texts are enough, since only the presence and place of the block are tested and
  // nothing verifies the signature.
  n.signature.DigestValue = "ZGlnZXN0";
  n.signature.SignatureValue = "c2ln";
  TNFeW w(n);
  w.GerarXml();
  EXPECT_EQ(w.Gerador().ArquivoFormatoXML().find("<Signature"), std::string::npos);
  n.signature.X509Certificate = "Y2VydA==";
  w.GerarXml();
  const std::string xml = w.Gerador().ArquivoFormatoXML();
  EXPECT_NE(xml.find("<Reference URI=\"#NFe" + n.infNFe.ID() + "\">"), std::string::npos) << xml;
  // The Reference check above proves that the block exists. This one only fixes its order after
  // infNFe.
  EXPECT_LT(xml.find("</infNFe>"), xml.find("<Signature"));
}

TEST(NFeWriterFrame, EachWriterKeepsItsOwnTimeZone) {
  // A copy taken before any change, to show at the end that configuring one writer left the global
  // settings alone.
  const TTimeZoneConf global = TimeZoneConfGlobal();
  TNFe a, b;
  PreencherNFCe(a, 1);
  PreencherNFCe(b, 1);
  TNFeW wa(a), wb(b);
  // wb is configured before wa writes. If the two shared their settings, wa would come out with
  // +01:00 as well. The clock time stays 10:20:30 in both, so the zone changes only the suffix and
  // converts nothing.
  wb.TimeZoneConf().SetModoDeteccao(tzManual);
  wb.TimeZoneConf().SetTimeZoneStr("+01:00");
  wa.GerarXml();
  wb.GerarXml();
  EXPECT_EQ(Entre(wa.Gerador().ArquivoFormatoXML(), "<dhEmi>", "</dhEmi>"), "2024-05-10T10:20:30-03:00");
  EXPECT_EQ(Entre(wb.Gerador().ArquivoFormatoXML(), "<dhEmi>", "</dhEmi>"), "2024-05-10T10:20:30+01:00");
  EXPECT_EQ(TimeZoneConfGlobal().ModoDeteccao(), global.ModoDeteccao());
  EXPECT_EQ(TimeZoneConfGlobal().TimeZoneStr(), global.TimeZoneStr());
}

// tzdata's offset (in "±hh:mm") of a zone at a local date, read from `zdump -v`.
std::string OffsetTzdata(const std::string& zona, int ano, int mes, int dia) {
  // zdump is run once per zone and its output kept, because the caller asks for many dates of each
  // zone.
  static std::map<std::string, std::string> cache;
  auto& saida = cache[zona];
  if (saida.empty()) saida = test::Run({"zdump", "-v", "-c", "1900,2030", zona}).Out;
  // Lines: "<zone>  <UT date> UT = <local date> <abbr> isdst=N gmtoff=S"; the last
  // transition whose UT instant lies before local noon of that day gives the offset.
  std::tm alvo{};
  alvo.tm_year = ano - 1900;
  alvo.tm_mon = mes - 1;
  alvo.tm_mday = dia;
  alvo.tm_hour = 15;  // local noon is 14:00 to 17:00 UT in every Brazilian zone
  // timegm reads the fields as UT, where mktime would apply the time zone of the machine running
  // the test.
  const auto instante = timegm(&alvo);
  long gmtoff = 0;
  bool achou = false;
  std::istringstream in(saida);
  for (std::string linha; std::getline(in, linha);) {
    auto ut = linha.find(" UT = ");
    auto g = linha.find("gmtoff=");
    // Lines that lack either mark carry no usable transition.
    if (ut == std::string::npos || g == std::string::npos) continue;
    std::tm t{};
    // Cuts out the UT date between the zone name and " UT = ", for example "  Sun Oct 16 02:59:59
    // 2011". The leading space in the format skips the blanks before it.
    std::istringstream d(linha.substr(zona.size(), ut - zona.size()));
    d >> std::get_time(&t, " %a %b %d %H:%M:%S %Y");
    // Later transitions are skipped and earlier ones overwrite each other, so the last match wins.
    // This relies on zdump listing them in order of time.
    if (d.fail() || timegm(&t) > instante) continue;
    gmtoff = std::stol(linha.substr(g + 7));
    achou = true;
  }
  if (!achou) return "<no transition>";
  char b[48];
  // The sign is written apart and the rest computed from the absolute value. -10800 gives
  // "-03:00".
  std::snprintf(b, sizeof b, "%c%02ld:%02ld", gmtoff < 0 ? '-' : '+', std::labs(gmtoff) / 3600,
                (std::labs(gmtoff) % 3600) / 60);
  return b;
}

TEST(NFeWriterFrame, StateOffsetsFollowTzdata) {
  struct Estado {
    int cUF;
    const char* zona;
  };
  const Estado estados[] = {{35, "America/Sao_Paulo"}, {13, "America/Manaus"}, {12, "America/Rio_Branco"},
                            {50, "America/Campo_Grande"}, {29, "America/Bahia"}};
  struct Data {
    int a, m, d;
  };
  // Season edges: third Sunday of October, the 2018 start in November, third Sunday of
  // February, the week's delay in the Carnival years (2012, 2015) and no season from 2019.
  const Data datas[] = {{2011, 10, 15}, {2011, 10, 16}, {2012, 2, 25}, {2012, 2, 26}, {2015, 2, 21},
                        {2015, 2, 22}, {2016, 10, 15}, {2016, 10, 16}, {2017, 2, 18}, {2017, 2, 19},
                        {2018, 11, 3},  {2018, 11, 4},  {2019, 2, 16}, {2019, 2, 17}, {2019, 11, 10},
                        {2024, 1, 15}, {2024, 5, 10}};
  // Five states by seventeen dates, less the eight pairs skipped below, make 77 comparisons.
  for (const auto& e : estados) {
    for (const auto& d : datas) {
      // The rule's states are fixed: Bahia's one season of 2011/2012 and Acre's years at
      // -04:00 (2008 to 2013) are not part of it.
      if ((e.cUF == 29 || e.cUF == 12) && (d.a == 2011 || d.a == 2012)) continue;
      TNFe n;
      PreencherNFCe(n, 1);
      n.Ide.cUF = e.cUF;
      // Noon matches the instant OffsetTzdata looks up and stays clear of the clock changes, which
      // happen at night.
      n.Ide.dEmi = EncodeDateTime(DateParts{d.a, d.m, d.d, 12, 0, 0, 0});
      TNFeW w(n);
      w.GerarXml();
      const std::string dh = Entre(w.Gerador().ArquivoFormatoXML(), "<dhEmi>", "</dhEmi>");
      // The local date and time take 19 characters, as in "2024-05-10T10:20:30", so what is left
      // is the offset.
      EXPECT_EQ(dh.substr(19), OffsetTzdata(e.zona, d.a, d.m, d.d)) << e.zona << " " << dh;
    }
  }
}

}  // namespace
}  // namespace vx::invoice
