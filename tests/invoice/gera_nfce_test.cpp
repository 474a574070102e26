// The invoice road in-process: the NFC-e transaction the POS sends becomes a signed note that
// xmlsec1 verifies with the test certificate and xmllint accepts against nfe_v4.00.xsd; the
// failures answer their "**ABORTE** " texts and leave no note file behind; sales of every kind
// with a cancelled line become notes whose totals are the sums of their items.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/functions.h"
#include "core/security/config_cipher.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "invoice/component/dfe_util.h"
#include "invoice/builder/gerador_nfe.h"
#include "invoice/facade/nfe_ws.h"
#include "invoice/facade/ws_nfe.h"
#include "invoice/xml/signing/dfe_openssl.h"
#include "invoice/pasta_programa_fixture.h"
#include "invoice/vendas_com_linha_cancelada.h"
#include "platform/datetime.h"
#include "platform/text_encoding.h"
#include "support/crypto_tools.h"
#include "support/test_certificates.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::invoice {
namespace {

namespace fs = std::filesystem;

const std::string kCSC = "CSC-DE-TESTE-0123456789";
const std::string kCSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";

std::string Fixture() { return test_nfe::FixtureNFCe(); }

using test_nfe::Entre;
using test_nfe::Trocar;

// Base64 of the SHA-1 of a text, computed by the openssl command line.
std::string Sha1Base64(const test::TempDir& d, const std::string& texto) {
  test::WriteFile(d / "h.txt", texto);
  auto r = test::Openssl({"dgst", "-sha1", "-binary", "-out", d / "h.bin", d / "h.txt"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  return core::EncodeBase64(test::ReadFile(d / "h.bin"));
}

std::string Sha1Hex(const test::TempDir& d, const std::string& texto) {
  test::WriteFile(d / "h.txt", texto);
  auto r = test::Openssl({"dgst", "-sha1", "-r", d / "h.txt"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  return platform::UpperAscii(r.Out.substr(0, 40));
}

// Files the component saved anywhere below the program folder.
int NotasGravadas(const std::string& pasta) {
  int n = 0;
  for (const auto& e : fs::recursive_directory_iterator(pasta))
    if (e.is_regular_file() && e.path().extension() == ".xml") ++n;
  return n;
}

class GeraNFCeTest : public test_nfe::PastaProgramaTest {
 protected:
  void SetUp() override {
    PastaProgramaTest::SetUp();
    Esquemas("Schemas/NFCe/ve400");
    Ini("[Geral]\nversao_beta=0\n[Sefaz]\ntpAmb=2\n");
  }
  void Ini(const std::string& texto) { test::WriteFile(dir_ / "VexollWSLocal.ini", texto); }

  std::string Gera(const std::string& xml, const test::CertificadoTeste& cert, const std::string& senha) {
    return GeraCom(xml, cert.Pfx, senha);
  }
  std::string GeraCom(const std::string& xml, const std::string& pfx, const std::string& senha) {
    TWSNFe facade;
    return facade.GetXMLNFCe(xml, "", enums::TEnumER_VexollSistemas, false, true, core::CriptografaTextoSegur(kCSRT),
                             7, "000001", kCSC, senha, pfx, kEmissao, 0);
  }
  int Xmlsec1(const std::string& xml, const test::CertificadoTeste& cert) {
    test::WriteFile(dir_ / "assinada.xml", xml);
    return test::Run({"xmlsec1", "--verify", "--pubkey-cert-pem", cert.CertPem, "--id-attr:Id",
                      "http://www.portalfiscal.inf.br/nfe:infNFe", dir_ / "assinada.xml"})
        .ExitCode;
  }

  const platform::TDateTime kEmissao = platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 10, 20, 30, 0});
};

TEST_F(GeraNFCeTest, TransactionBecomesASignedNoteTheIndependentCheckersAccept) {
  const auto& cert = test::CertificadoSAN();
  const std::string xml = Gera(Fixture(), cert, cert.Senha);
  ASSERT_EQ(xml.rfind("<?xml", 0), 0u) << xml;

  test::WriteFile(dir_ / "nota.xml", xml);
  auto sig = test::Run({"xmlsec1", "--verify", "--pubkey-cert-pem", cert.CertPem, "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                        dir_ / "nota.xml"});
  EXPECT_EQ(sig.ExitCode, 0) << sig.Err;
  auto xsd = test::Run({"xmllint", "--noout", "--schema", std::string(VX_SOURCE_DIR) + "/schemas/nfe/nfe_v4.00.xsd",
                        dir_ / "nota.xml"});
  EXPECT_EQ(xsd.ExitCode, 0) << xsd.Err;

  EXPECT_EQ(Entre(xml, "<tpAmb>", "</tpAmb>"), "2");
  EXPECT_EQ(Entre(xml, "<mod>", "</mod>"), "65");
  EXPECT_EQ(Entre(xml, "<serie>", "</serie>"), "1");
  EXPECT_EQ(Entre(xml, "<nNF>", "</nNF>"), "321");
  EXPECT_EQ(Entre(xml, "<CPF>", "</CPF>"), "12345678909");
  EXPECT_NE(xml.find("<cEAN>SEM GTIN</cEAN>"), std::string::npos);
  EXPECT_NE(xml.find("<infCpl>Obrigado pela preferencia;Volte sempre;</infCpl>"), std::string::npos);
  EXPECT_NE(xml.find("<tPag>90</tPag>"), std::string::npos);  // the fixture carries no payment

  const std::string chave = Entre(xml, "Id=\"NFe", "\"");
  ASSERT_EQ(chave.size(), 44u);
  EXPECT_EQ(Entre(xml, "<hashCSRT>", "</hashCSRT>"), Sha1Base64(dir_, kCSRT + chave));
  EXPECT_EQ(Entre(xml, "<idCSRT>", "</idCSRT>"), "07");
  // Version 2 online QR code: key|2|environment|CSC id|SHA-1 of the first four and the CSC.
  std::string qr = Entre(xml, "<qrCode>", "</qrCode>");
  if (qr.starts_with("<![CDATA[")) qr = qr.substr(9, qr.size() - 12);
  const std::string p = qr.substr(qr.find("p=") + 2);
  const auto m = test::RegexInteiro(p, "(" + chave + "\\|2\\|2\\|0*1)\\|([0-9A-F]{40})");
  ASSERT_FALSE(m.empty()) << p;
  EXPECT_EQ(m[2], Sha1Hex(dir_, m[1] + kCSC));

  // The same transaction in Base64 gives the same note.
  EXPECT_EQ(Gera(core::EncodeBase64(Fixture()), cert, cert.Senha), xml);
}

TEST_F(GeraNFCeTest, BetaInstallationWithoutEnvironmentIsSetToHomologation) {
  Ini("[Geral]\nversao_beta=1\n");
  const auto& cert = test::CertificadoSAN();
  const std::string xml = Gera(Fixture(), cert, cert.Senha);
  EXPECT_EQ(Entre(xml, "<tpAmb>", "</tpAmb>"), "2") << xml;
  EXPECT_NE(test::ReadFile(dir_ / "VexollWSLocal.ini").find("tpAmb=2"), std::string::npos);
}

TEST_F(GeraNFCeTest, FailuresAnswerTheirAbortTextsAndSaveNoNote) {
  const auto& cert = test::CertificadoSAN();
  const std::string cupom = Trocar(Trocar(Fixture(), "<Tipo>104</Tipo>", "<Tipo>102</Tipo>"), "<Modelo>65</Modelo>",
                                   "<Modelo>2D</Modelo>");
  EXPECT_EQ(Gera(cupom, cert, cert.Senha), "**ABORTE** Nenhuma Transacao");
  EXPECT_EQ(Gera(Trocar(Fixture(), "ECF=\"001\"", "ECF=\"A1\""), cert, cert.Senha),
            "**ABORTE** Erro ao gerar XML para Sefaz: Série fiscal (A1) inválida, Verifique TD_SER.SEREXT, deve "
            "conter apenas números.");

  const std::string prefixo =
      "**ABORTE** Erro ao Validar/Assinar XML: \r\nDestinatário: CPF/CNPJ: 12345678909 Nome: Consumidor de Teste";
  const std::string senhaErrada = Gera(Fixture(), cert, "senha errada");
  EXPECT_EQ(senhaErrada.rfind(prefixo, 0), 0u) << senhaErrada;
  const std::string outra = Gera(Trocar(Fixture(), "<CNPJ>11222333000181</CNPJ>", "<CNPJ>11444777000161</CNPJ>"),
                                 cert, cert.Senha);
  EXPECT_EQ(outra.rfind(prefixo, 0), 0u) << outra;
  const std::string invalida = Gera(Trocar(Fixture(), "<NCM>09012100</NCM>", "<NCM>0901</NCM>"), cert, cert.Senha);
  EXPECT_EQ(invalida.rfind(prefixo, 0), 0u) << invalida;
  EXPECT_TRUE(invalida.ends_with(" [ValidaXML]")) << invalida;
  EXPECT_EQ(NotasGravadas(dir_.Path()), 0);
}

// A value of each item, in order (empty where the item has none).
std::vector<std::string> DosItens(const std::string& xml, const std::string& campo = "vProd") {
  std::vector<std::string> v;
  for (auto i = xml.find("<det nItem="); i != std::string::npos; i = xml.find("<det nItem=", i + 1))
    v.push_back(Entre(xml.substr(i, xml.find("</det>", i) - i), "<" + campo + ">", "</" + campo + ">"));
  return v;
}

// A cancelled line is out of the note: out of its items and out of every one of its totals,
// which are the sums of its items, as the authority checks; so in every kind of sale, in
// contingency too. A sale of nothing but cancelled lines is no note.
TEST_F(GeraNFCeTest, CancelledLinesAreNotItemsAndASaleOfNothingElseIsRefused) {
  Esquemas("Schemas/NFe/ve400");
  const auto& cert = test::CertificadoSAN();
  // A third line of 6.50 beside the fixture's 20.00 (less 2.00 of discount) and 5.50.
  const std::string item2 = Entre(Fixture(), "<DocEmitidoItem Item=\"2\">", "</DocEmitidoItem>");
  const std::string item3 = Trocar(Trocar(item2, "<ValorTotal>5.50</ValorTotal>", "<ValorTotal>6.50</ValorTotal>"),
                                   "<ItemFiscal>2</ItemFiscal>", "<ItemFiscal>3</ItemFiscal>");
  const std::string tres = Trocar(Fixture(), "</DocEmitidoItens>",
                                  "<DocEmitidoItem Item=\"3\">" + item3 + "</DocEmitidoItem></DocEmitidoItens>");
  const auto cancela = [](std::string xml, const std::string& item) {
    return Trocar(xml, "<DocEmitidoItem Item=\"" + item + "\">", "<DocEmitidoItem Item=\"" + item + "\"><Situacao>C</Situacao>");
  };
  struct Caso {
    std::string nome, transacao;
    std::vector<std::string> itens;  // vProd of each item of the note
    std::string vNF;
    bool contingencia = false;
  };
  std::vector<Caso> casos{
      {"três linhas", tres, {"20.00", "5.50", "6.50"}, "30.00"},
      {"a do meio cancelada", cancela(tres, "2"), {"20.00", "6.50"}, "24.50"},
      {"só a do meio", cancela(cancela(tres, "1"), "3"), {"5.50"}, "5.50"},
  };
  for (const auto& v : test_nfe::VendasComLinhaCancelada())
    casos.push_back({v.Nome, v.Transacao, {}, v.vNF, v.Contingencia});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TWSNFe facade;
    const std::string xml =
        facade.GetXMLNFCe(c.transacao, c.contingencia ? "Sem comunicacao com a SEFAZ" : "",
                          enums::TEnumER_VexollSistemas, false, true, core::CriptografaTextoSegur(kCSRT), 7, "000001",
                          kCSC, cert.Senha, cert.Pfx, kEmissao, platform::TDateTime(c.contingencia ? kEmissao.Value - 1.0 / 24 : 0));
    ASSERT_EQ(xml.rfind("<?xml", 0), 0u) << xml;
    if (!c.itens.empty()) {
      EXPECT_EQ(DosItens(xml), c.itens);
    }
    const std::vector<std::string> vProd = DosItens(xml);
    for (size_t i = 1; i <= vProd.size(); ++i)
      EXPECT_NE(xml.find("<det nItem=\"" + std::to_string(i) + "\">"), std::string::npos) << i;
    EXPECT_EQ(test_nfe::TotaisForaDaSomaDosItens(xml), std::vector<std::string>()) << Entre(xml, "<total>", "</total>");
    EXPECT_EQ(Entre(xml, "<vNF>", "</vNF>"), c.vNF);
    EXPECT_EQ(Entre(xml, "<tpEmis>", "</tpEmis>"), c.contingencia ? "6" : "1");
    EXPECT_EQ(Xmlsec1(xml, cert), 0);
    test::WriteFile(dir_ / "nota.xml", xml);
    const auto xsd = test::Run({"xmllint", "--noout", "--schema", std::string(VX_SOURCE_DIR) + "/schemas/nfe/nfe_v4.00.xsd",
                                dir_ / "nota.xml"});
    EXPECT_EQ(xsd.ExitCode, 0) << xsd.Err;
  }
  const std::string recusa =
      "**ABORTE** Erro ao gerar XML para Sefaz: Venda sem item válido para a nota (itens cancelados não entram na nota).";
  EXPECT_EQ(Gera(cancela(cancela(cancela(tres, "1"), "2"), "3"), cert, cert.Senha), recusa);
}

// A terminal whose series was never set would issue its notes on series 0.
TEST_F(GeraNFCeTest, SeriesZeroIsRefused) {
  const auto& cert = test::CertificadoSAN();
  for (const std::string serie : {"0", "000"})
    EXPECT_EQ(Gera(Trocar(Fixture(), "ECF=\"001\"", "ECF=\"" + serie + "\""), cert, cert.Senha),
              "**ABORTE** Erro ao gerar XML para Sefaz: Série fiscal (" + serie +
                  ") inválida, Verifique TD_SER.SEREXT, deve conter apenas números.");
}

// A certificate outside its validity signs nothing: the authority would refuse the note, and
// an off-line one reaches the customer first.
TEST_F(GeraNFCeTest, ACertificateOutsideItsValiditySignsNothing) {
  struct Caso {
    const char* nome;
    const char* inicio;
    const char* fim;
    const char* texto;
  } casos[] = {
      {"vencido", "20200101120000Z", "20210101120000Z", "Certificado digital vencido em 01/01/2021 "},
      {"futuro", "20900101120000Z", "20910101120000Z", "Certificado digital ainda não válido: válido a partir de 01/01/2090 "},
  };
  for (const Caso& c : casos) {
    const test::CertificadoTeste cert = test::CertificadoComValidade(c.nome, c.inicio, c.fim);
    for (const std::string& pfx : {cert.Pfx, cert.PfxLegacy}) {
      const std::string resposta = GeraCom(Fixture(), pfx, cert.Senha);
      EXPECT_EQ(resposta.rfind("**ABORTE** Erro ao Validar/Assinar XML: ", 0), 0u) << resposta;
      EXPECT_NE(resposta.find(c.texto), std::string::npos) << resposta;
      EXPECT_NE(resposta.find("validade de 01/01/" + std::string(c.inicio, 4)), std::string::npos) << resposta;
      EXPECT_EQ(resposta.find("<Signature"), std::string::npos) << resposta;
    }
  }
  EXPECT_EQ(NotasGravadas(dir_.Path()), 0);
  // The same company's certificate within its validity signs.
  const auto& cert = test::CertificadoSAN();
  EXPECT_EQ(Xmlsec1(Gera(Fixture(), cert, cert.Senha), cert), 0);
}

// What one call leaves for the next (the decrypted certificate, the parsed settings) is
// used only while its file stays the same.
TEST_F(GeraNFCeTest, ACertificateOrSettingReplacedBetweenCallsCountsFromTheNextCall) {
  const auto& san = test::CertificadoSAN();
  const auto& cn = test::CertificadoCN();
  const std::string pfx = dir_ / "certificado.pfx";
  fs::copy_file(san.Pfx, pfx);
  const std::string primeira = GeraCom(Fixture(), pfx, san.Senha);
  EXPECT_EQ(Xmlsec1(primeira, san), 0);
  const uint64_t decifrados = PFXDecifrados();
  EXPECT_EQ(GeraCom(Fixture(), pfx, san.Senha), primeira);
  EXPECT_EQ(PFXDecifrados(), decifrados);
  EXPECT_EQ(Entre(primeira, "<tpAmb>", "</tpAmb>"), "2");

  // Rewritten in place with the same size, as an editor saves it.
  Ini("[Geral]\nversao_beta=0\n[Sefaz]\ntpAmb=1\n");
  // A settings file another program changed is looked at again within a second (at every
  // call only while it is new, and on a loaded machine the calls above may outlast that).
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(Entre(GeraCom(Fixture(), pfx, san.Senha), "<tpAmb>", "</tpAmb>"), "1");

  // The right password kept in memory does not open the file for a wrong one.
  const std::string errada = GeraCom(Fixture(), pfx, "senha errada");
  EXPECT_EQ(errada.rfind("**ABORTE** Erro ao Validar/Assinar XML: ", 0), 0u) << errada;
  EXPECT_NE(errada.find("Provavelmente a senha está errada"), std::string::npos) << errada;

  fs::copy_file(cn.Pfx, pfx, fs::copy_options::overwrite_existing);
  const std::string renovada = GeraCom(Fixture(), pfx, san.Senha);
  EXPECT_EQ(Xmlsec1(renovada, cn), 0);
  EXPECT_NE(Xmlsec1(renovada, san), 0);
}

// The program's folders are not made by every call, but one removed while the service runs
// is there again after the next call.
TEST_F(GeraNFCeTest, AProgramFolderRemovedIsMadeAgainByTheNextCall) {
  const auto& cert = test::CertificadoSAN();
  const std::string doDia = core::IncludePathDate(dir_ / "Arquivos/Boleto/PDF");
  for (const std::string& removida : {dir_ / "Arquivos", dir_ / "Report", doDia}) {
    ASSERT_EQ(Gera(Fixture(), cert, cert.Senha).rfind("<?xml", 0), 0u);
    fs::remove_all(removida);
    ASSERT_EQ(Gera(Fixture(), cert, cert.Senha).rfind("<?xml", 0), 0u);
    for (const std::string& pasta : {dir_ / "Report/DAV", dir_ / "Boleto/Remessa", doDia})
      EXPECT_TRUE(fs::is_directory(pasta)) << removida << ": " << pasta;
  }
}

// Settings that name a signing library the service does not have fail the facade as it is
// made, at every call, whatever the calls before it did.
TEST_F(GeraNFCeTest, SettingsNamingAMissingSigningLibraryFailEveryCall) {
  const std::string erro =
      "Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE DFE_SEM_OPENSSL} ou {$DEFINE DFE_SEM_XMLSEC}";
  const std::string bom = "[Geral]\nversao_beta=0\n[Sefaz]\ntpAmb=2\n";
  const std::string sem = bom + "sslxmlsignlib=1\n";
  for (const std::string& ini : {bom, bom, sem, sem, bom, sem}) {
    Ini(ini);
    EXPECT_EQ(test::ErrorOf([] { TWSNFe facade; }), ini == sem ? erro : "(no error)") << ini;
  }
  const auto& cert = test::CertificadoSAN();
  Ini(bom);
  EXPECT_EQ(Gera(Fixture(), cert, cert.Senha).rfind("<?xml", 0), 0u);
}

platform::TXSDateTime Xsd(const std::string& texto) {
  platform::TXSDateTime v;
  EXPECT_TRUE(platform::TryParseXsdDateTime(texto, v)) << texto;
  return v;
}

// The POS may send its clock with a zone: the note keeps that instant, written on the clock
// of the emitter's state (São Paulo, UTC-3), in its dates and in the month of its key.
TEST_F(GeraNFCeTest, ZonedDatesKeepTheirInstantOnTheEmittersClock) {
  const auto& cert = test::CertificadoSAN();
  struct Caso {
    const char* atual;
    const char* contingencia;  // with a justification when given
    const char* dhEmi;
    const char* dhCont;
    const char* aamm;
  } casos[] = {
      {"2026-12-14T13:20:30Z", nullptr, "2026-12-14T10:20:30-03:00", "", "2612"},
      {"2026-12-14T13:20:30+05:30", nullptr, "2026-12-14T04:50:30-03:00", "", "2612"},
      {"2026-12-14T10:20:30", nullptr, "2026-12-14T10:20:30-03:00", "", "2612"},
      {"2027-01-01T02:00:00Z", "2027-01-01T01:15:00+00:00", "2026-12-31T23:00:00-03:00",
       "2026-12-31T22:15:00-03:00", "2612"},
      {"2027-01-01T02:00:00", "2027-01-01T01:15:00", "2027-01-01T02:00:00-03:00", "2027-01-01T01:15:00-03:00",
       "2701"},
  };
  for (const Caso& c : casos) {
    const std::string xml =
        TNFeWS().geraXMLNFCe(Fixture(), c.contingencia ? Xsd(c.contingencia) : platform::TXSDateTime(),
                             Xsd(c.atual), c.contingencia ? "Sem comunicacao com a SEFAZ" : "", cert.Pfx, cert.Senha,
                             kCSC, "000001", 7, core::CriptografaTextoSegur(kCSRT), true, false);
    ASSERT_EQ(xml.rfind("<?xml", 0), 0u) << c.atual << "\n" << xml;
    EXPECT_EQ(Entre(xml, "<dhEmi>", "</dhEmi>"), c.dhEmi) << c.atual;
    EXPECT_EQ(Entre(xml, "<dhCont>", "</dhCont>"), c.dhCont) << c.atual;
    EXPECT_EQ(Entre(xml, "Id=\"NFe", "\"").substr(2, 4), c.aamm) << c.atual;
  }
}

// geraXMLBase64 carries the bytes of the plain answer in the service's single-byte page.
TEST_F(GeraNFCeTest, Base64AnswerCarriesThePlainAnswersSingleByteText) {
  const auto& cert = test::CertificadoSAN();
  const auto gera = [&](bool base64, const std::string& transacao) -> std::string {
    TNFeWS ws;
    const auto data = Xsd("2024-05-10T10:20:30");
    return base64 ? ws.geraXMLBase64(transacao, 0, data, "", cert.Pfx, cert.Senha, kCSC, "000001", 7,
                                     core::CriptografaTextoSegur(kCSRT), true, false)
                  : ws.geraXMLNFCe(transacao, 0, data, "", cert.Pfx, cert.Senha, kCSC, "000001", 7,
                                   core::CriptografaTextoSegur(kCSRT), true, false);
  };
  const std::string serie = Trocar(Fixture(), "ECF=\"001\"", "ECF=\"A1\"");
  const std::string erro = core::DecodeBase64(gera(true, serie));
  EXPECT_EQ(erro, platform::Utf8ToAnsi(gera(false, serie)));
  EXPECT_NE(erro.find("S\xE9rie fiscal (A1) inv\xE1lida"), std::string::npos) << erro;
  EXPECT_EQ(erro.find("\xC3"), std::string::npos) << erro;
  const std::string nota = core::DecodeBase64(gera(true, Fixture()));
  EXPECT_EQ(nota.rfind("<?xml", 0), 0u) << nota;
  EXPECT_EQ(nota, platform::Utf8ToAnsi(gera(false, Fixture())));
}

// A Base64 transaction document is read in the encoding its declaration names.
TEST_F(GeraNFCeTest, Base64TransactionIsReadInTheEncodingItDeclares) {
  const auto& cert = test::CertificadoSAN();
  const std::string declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string utf8 = Trocar(Fixture(), "Consumidor de Teste", "Consumidor São João €");
  ASSERT_EQ(utf8.rfind(declaracao, 0), 0u);
  const std::string corpo = utf8.substr(declaracao.size());
  std::string latin1;  // ISO-8859-1 has no euro sign
  for (char32_t cp : platform::Utf8ToCodePoints(Trocar(corpo, " €", ""))) latin1 += static_cast<char>(cp);
  struct Caso {
    std::string bytes;
    std::string nome;  // empty: the document is refused
  } casos[] = {
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + platform::Utf8ToAnsi(corpo), "Consumidor São João €"},
      {"<?xml version='1.0' encoding = 'ISO-8859-1'?>" + latin1, "Consumidor São João"},
      {"<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"yes\"?>" + platform::Utf8ToAnsi(corpo),
       "Consumidor São João €"},
      {utf8, "Consumidor São João €"},
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>" + corpo, "Consumidor São João €"},
      {corpo.substr(corpo.find('<')), "Consumidor São João €"},
      {"<?xml version=\"1.0\"?>" + platform::Utf8ToAnsi(corpo), ""},
      {declaracao + platform::Utf8ToAnsi(corpo), ""},
  };
  for (const Caso& c : casos) {
    // A wrong password stops the call after the whole document was read; the abort text
    // names the recipient as the reader found it.
    const std::string resposta = Gera(core::EncodeBase64(c.bytes), cert, "senha errada");
    const std::string declarada = c.bytes.substr(0, c.bytes.find('>') + 1);
    if (c.nome.empty()) {
      EXPECT_EQ(resposta, "**ABORTE** Erro ao gerar XML para Sefaz: Formato de XML inválido") << declarada;
    } else {
      EXPECT_EQ(resposta.rfind("**ABORTE** Erro ao Validar/Assinar XML: ", 0), 0u) << declarada << "\n" << resposta;
      EXPECT_NE(resposta.find("Nome: " + c.nome), std::string::npos) << declarada << "\n" << resposta;
    }
  }
}

TEST(GeradorNfe, NumericCodeIsStableAndNeverAForbiddenOne) {
  for (int numero : {1, 321, 99999}) {
    const int32_t codigo = TGeradorNfe::CalculaCodigoNumerico(numero);
    EXPECT_EQ(codigo, TGeradorNfe::CalculaCodigoNumerico(numero));
    EXPECT_LE(codigo, 16777215);
    EXPECT_TRUE(ValidarCodigoDFe(codigo, numero, 8));
  }
}

TEST(ParamsFiscais, StateRulesAndKeys) {
  struct Caso {
    const char* uf;
    const char* chave;
    const char* resposta;
  };
  for (const Caso& c : {Caso{"sp", "59_cfe_sat", "T"}, Caso{"MG", "65_NFCE", "F"}, Caso{"MT", "55_NFE", "F"},
                        Caso{"XX", "99", "F"}, Caso{"SP", "65_NFCE_OFFLINE", "F"},
                        Caso{"SC", "99", "ERRO [WS ParametrosFiscais]:\r\nChave desconhecida."}})
    EXPECT_EQ(TNFeWS().ParametrosFiscais(c.uf, c.chave), c.resposta) << c.uf << " " << c.chave;
  EXPECT_EQ(TParamsFiscais::ConsultaFormaEmissaoCFe("AM"), "65.0");
  EXPECT_EQ(TParamsFiscais::ConsultaFormaEmissaoCFe("SP"), "59.0");
  EXPECT_EQ(TParamsFiscais::ConsultaFormaEmissaoCFe("SC"), "");
  EXPECT_EQ(TParamsFiscais::ConsultaFormaEmissaoCFe("MT"), "");
}

}  // namespace
}  // namespace vx::invoice
