// The event readers: the processed correction letter signed by xmlsec1 and checked by
// xmllint against its schema, the bare event, the answer to a request and the edges.
#include <gtest/gtest.h>

#include "invoice/xml/evento_reader.h"
#include "platform/datetime.h"
#include "platform/text_encoding.h"
#include "support/paths.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::invoice::evento {
namespace {

const std::string kEvNs = "http://www.portalfiscal.inf.br/nfe";
// Must stay equal to the key in evento_cce.xml: the tests compare the chNFe read and the
// signature's URI with it.
const std::string kEvChave = "35240511222333000181550010000012341123456786";

// The correction letter as the authority hands it back, signed with the test certificate.
const std::string& EvProcessadoAssinado() {
  // The static makes the signing run once, at the first call, for all the tests. The content is
  // kept and not the path, because the folder belongs to the lambda.
  static const std::string xml = [] {
    test::TempDir dir;
    const auto& cert = test::CertificadoCN();
    // xmlsec1 must be told that Id on infEvento is an identifier; without it the signature's
    // reference to #ID... finds no element.
    auto r = test::Run({"xmlsec1", "--sign", "--pkcs12", cert.Pfx, "--pwd", cert.Senha, "--id-attr:Id",
                        kEvNs + ":infEvento", "--output", dir / "cce.xml",
                        VX_SOURCE_DIR + "/tests/fixtures/nfe/evento_cce.xml"});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    // Checking the signed file against the schema shows a bad fixture here, before a reader is
    // blamed for it.
    auto v = test::Run({"xmllint", "--noout", "--schema", VX_SOURCE_DIR + "/schemas/nfe/procCCeNFe_v1.00.xsd",
                        dir / "cce.xml"});
    EXPECT_EQ(v.ExitCode, 0) << v.Err;
    return test::ReadFile(dir / "cce.xml");
  }();
  return xml;
}

// Gives the text from the first de to the next ate, both included. The caller must know that both
// occur: a missing de makes substr throw.
std::string EvTrecho(const std::string& xml, const std::string& de, const std::string& ate) {
  const size_t a = xml.find(de), b = xml.find(ate, a);
  return xml.substr(a, b + ate.size() - a);
}

// The recipient comes as ready-made elements, so that a case can send none, a CPF, or an empty
// CNPJDest beside a CPF. Each answer carries two pending keys.
std::string EvResposta(int cStat, const std::string& nProt, const std::string& dest) {
  return "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><cStat>" + std::to_string(cStat) +
         "</cStat><chNFe>" + kEvChave + "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>" + dest +
         "<nProt>" + nProt + "</nProt><chNFePend>1</chNFePend><chNFePend>2</chNFePend></infEvento></retEvento>";
}

TEST(EventoReader, ProcessedCorrectionLetterGivesEventSignatureAndAnswer) {
  TEventoNFe ev;
  ASSERT_TRUE(ev.LerXMLFromString(EvProcessadoAssinado()));
  ASSERT_EQ(ev.Evento.Count(), 1);
  const TInfEventoCollectionItem& item = ev.Evento.Items(0);
  // The item keeps the whole document as it was read, not just the event inside it.
  EXPECT_EQ(item.XML, EvProcessadoAssinado());
  EXPECT_EQ(item.InfEvento.tpEvento, TdfeTpEvento::teCCe);
  EXPECT_EQ(item.InfEvento.chNFe, kEvChave);
  EXPECT_EQ(item.InfEvento.CNPJ, "11222333000181");
  EXPECT_EQ(item.InfEvento.nSeqEvento, 1);
  EXPECT_EQ(item.InfEvento.detEvento.xCorrecao, "Endereco do destinatario: Rua Nova, 10");
  EXPECT_EQ(platform::FormatDateTimeBR(item.InfEvento.dhEvento), "06/05/2024 10:20:30");
  // The signature lies inside the event, not beside it under the root.
  EXPECT_EQ(item.signature.DigestValue,
            EvTrecho(EvProcessadoAssinado(), "<DigestValue>", "</DigestValue>").substr(13).substr(0, 28));
  // The reference is ID, the event type 110110, the access key and the sequence in two digits.
  EXPECT_EQ(item.signature.URI, "#ID110110" + kEvChave + "01");
  EXPECT_FALSE(item.signature.X509Certificate.empty());
  EXPECT_EQ(item.RetInfEvento.cStat, 135);
  EXPECT_EQ(item.RetInfEvento.nProt, "135240000012345");
  EXPECT_EQ(item.RetInfEvento.CNPJDest, "12345678909");  // no CNPJDest: the CPF fills it
  // The answer keeps its own text, starting at infEvento and without the retEvento around it.
  EXPECT_EQ(item.RetInfEvento.XML.rfind("<infEvento", 0), 0u);
}

TEST(EventoReader, FormsOfTheEventXml) {
  const std::string evento = EvTrecho(EvProcessadoAssinado(), "<evento ", "</evento>");
  // The event cut out of the processed document has no xmlns of its own, so the namespace is put
  // in right after versao. This relies on versao being its first attribute.
  const std::string semNs = "<evento versao=\"1.00\" xmlns=\"" + kEvNs + "\"" + evento.substr(std::string("<evento versao=\"1.00\"").size());
  // In each row, lido is the result expected from both readers, respostas the number of answers
  // TRetEventoNFe must hold, and the last three columns what TEventoNFe takes over from them.
  const struct {
    const char* nome;
    std::string xml;
    bool lido;
    TdfeTpEvento tpEvento;
    bool assinado;
    int respostas;
    int cStat;
    const char* nProt;
    const char* dest;
  } casos[] = {
      {"bare event", semNs, true, TdfeTpEvento::teCCe, true, 0, 0, "", ""},
      {"answer of three", "<retEnvEvento xmlns=\"" + kEvNs + "\" versao=\"1.00\"><idLote>7</idLote><cStat>128</cStat>" +
                              EvResposta(135, "P1", "<CNPJDest></CNPJDest><CPFDest>98765432100</CPFDest>") +
                              EvResposta(136, "P2", "") + EvResposta(573, "P3", "") + "</retEnvEvento>",
       true, TdfeTpEvento::teCCe, false, 3, 135, "P1", "98765432100"},
      {"empty text", "", false, TInfEvento().tpEvento, false, 0, 0, "", ""},
      {"not XML", "<evento><infEvento>", false, TInfEvento().tpEvento, false, 0, 0, "", ""},
      {"request without event", "<envEvento xmlns=\"" + kEvNs + "\" versao=\"1.00\"><idLote>1</idLote></envEvento>",
       false, TInfEvento().tpEvento, false, 0, 0, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The same text goes through both classes: TRetEventoNFe keeps every answer, TEventoNFe fills
    // one event.
    TRetEventoNFe leitor;
    leitor.XmlRetorno = c.xml;
    EXPECT_EQ(leitor.LerXml(), c.lido);
    EXPECT_EQ(leitor.retEvento.Count(), c.respostas);
    if (c.respostas == 3) {
      EXPECT_EQ(leitor.idLote, 7);
      EXPECT_EQ(leitor.cStat, 128);
      EXPECT_EQ(leitor.retEvento.Items(1).RetInfEvento.cStat, 136);
      EXPECT_EQ(leitor.retEvento.Items(2).RetInfEvento.nProt, "P3");
      EXPECT_EQ(leitor.retEvento.Items(0).RetInfEvento.chNFePend.Count(), 2);
    }
    TEventoNFe ev;
    EXPECT_EQ(ev.LerXMLFromString(c.xml), c.lido);
    ASSERT_EQ(ev.Evento.Count(), 1);  // appended even when nothing read
    const auto& item = ev.Evento.Items(0);
    if (c.respostas != 3) {
      EXPECT_EQ(item.InfEvento.tpEvento, c.tpEvento);
    }
    EXPECT_EQ(!item.signature.SignatureValue.empty(), c.assinado);
    // Of several answers the event takes the first: 135 with P1, not 136 or 573.
    EXPECT_EQ(item.RetInfEvento.cStat, c.cStat);
    EXPECT_EQ(item.RetInfEvento.nProt, c.nProt);
    // An empty CNPJDest counts as missing, so the CPF 98765432100 takes its place.
    EXPECT_EQ(item.RetInfEvento.CNPJDest, c.dest);
    EXPECT_EQ(item.RetInfEvento.chNFePend.Count(), 0);  // pending keys stay with the reader
  }
}

TEST(EventoReader, ExternalEntitiesAreNeverRead) {
  test::TempDir dir;
  test::WriteFile(dir / "segredo.txt", "SEGREDO");
  // The entity points at a real file and is used twice, alone in chNFe and between letters in
  // xCorrecao, so an expansion would show in either field.
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE evento [<!ENTITY x SYSTEM \"file://" + dir / "segredo.txt" +
                          "\">]><evento><infEvento><chNFe>&x;</chNFe><detEvento><xCorrecao>a&x;b</xCorrecao>"
                          "</detEvento></infEvento></evento>";
  TEventoNFe ev;
  // The result is not checked, because refusing the document and reading it without the entity are
  // both acceptable; what matters is that the file's text appears nowhere.
  ev.LerXMLFromString(xml);
  ASSERT_EQ(ev.Evento.Count(), 1);
  EXPECT_EQ(ev.Evento.Items(0).InfEvento.chNFe.find("SEGREDO"), std::string::npos);
  EXPECT_EQ(ev.Evento.Items(0).InfEvento.detEvento.xCorrecao.find("SEGREDO"), std::string::npos);
}

TEST(EventoReader, FileReadInItsEncodingWithCrLfLines) {
  test::TempDir dir;
  const std::string corpo = "<evento xmlns=\"" + kEvNs + "\">\n<infEvento><detEvento><xCorrecao>Correção</xCorrecao>"
                            "</detEvento></infEvento>\n</evento>";
  // FF FE is the byte order mark of little-endian UTF-16.
  std::string utf16 = "\xFF\xFE";
  // Two bytes per character, the low one first, are enough because the text has no character above
  // U+FFFF; one above it would need a surrogate pair.
  for (char32_t c : platform::Utf8ToCodePoints(corpo)) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  // The text declares no encoding. Two of the files start with a byte order mark, and the ansi one
  // has none, so only its bytes tell that it is not UTF-8.
  const struct { const char* nome; std::string bytes; } casos[] = {
      {"utf8", "\xEF\xBB\xBF" + corpo},
      {"utf16", utf16},
      {"ansi", platform::Utf8ToAnsi(corpo)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    test::WriteFile(dir / c.nome, c.bytes);
    TEventoNFe ev;
    EXPECT_TRUE(ev.LerXML(dir / c.nome));
    EXPECT_EQ(ev.Evento.Items(0).InfEvento.detEvento.xCorrecao, "Correção");
    // The closing tag has 9 characters and CR LF two more, hence 11. The text written had no line
    // break at its end, so the reading adds it.
    EXPECT_EQ(ev.Evento.Items(0).XML.substr(ev.Evento.Items(0).XML.size() - 11), "</evento>\r\n");
  }
  TEventoNFe ev;
  // A missing file throws and is not reported as false, unlike a text that holds no event.
  EXPECT_ANY_THROW(ev.LerXML(dir / "ausente.xml"));
}

}  // namespace
}  // namespace vx::invoice::evento
