// The note list: an NFC-e signed by the component verifies with xmlsec1 and validates with
// xmllint, schema failures and their clearing, saved files, and loading XML texts back.
#include <gtest/gtest.h>

#include <filesystem>

#include "invoice/component/notas_fiscais.h"
#include "invoice/component/zuzi_nfe.h"
#include "nfe_writer_fixture.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

using test_nfe::Entre;

// Spelled out once because xmlsec1 matches infNFe by namespace and name together; a note written
// under any other namespace would leave the Id attribute below undeclared.
constexpr const char* kNs = "http://www.portalfiscal.inf.br/nfe";

// Verifies with the public key of CertificadoCN, not with the certificate carried in the XML, so
// it passes only for notes signed by the certificate that SetUp configures. --id-attr makes Id an
// identifier on infNFe; with no DTD to say so, the reference "#NFe..." would not resolve and
// verification would fail.
test::RunResult Xmlsec1(const std::string& xml) {
  test::TempDir dir;
  test::WriteFile(dir / "nfe.xml", xml);
  return test::Run({"xmlsec1", "--verify", "--id-attr:Id", std::string(kNs) + ":infNFe", "--pubkey-cert-pem",
                    test::CertificadoCN().CertPem, dir / "nfe.xml"});
}

// Uses the schema folder SetUp also gives the component, so Validar and xmllint judge a note by
// the same rules.
test::RunResult Xmllint(const std::string& xml) {
  test::TempDir dir;
  test::WriteFile(dir / "nfe.xml", xml);
  return test::Run({"xmllint", "--noout", "--schema", VX_SOURCE_DIR + "/schemas/nfe/nfe_v4.00.xsd", dir / "nfe.xml"});
}

// The groups a complete NFC-e needs besides identification, parties and products.
void CompletarNFCe(TNFe& n) {
  for (int i = 0; i < n.Det.Count(); ++i) {
    auto& imposto = n.Det.Items(i).Imposto;
    imposto.ICMS.orig = TdfeOrigemMercadoria::oeNacional;
    imposto.ICMS.CSOSN = TdfeCSOSNIcms::csosn102;
    imposto.PIS.CST = TdfeCstPis::pis07;
    imposto.COFINS.CST = TdfeCstCofins::cof07;
  }
  // Counts 3 per product, so the default two items total 6. vNF and the payment copy this value,
  // which keeps the three amounts in agreement; change them together.
  n.Total.ICMSTot.vProd = platform::Currency::FromInt(3 * n.Det.Count());
  n.Total.ICMSTot.vNF = n.Total.ICMSTot.vProd;
  n.Transp.modFrete = TdfeModalidadeFrete::mfSemFrete;
  auto& pag = n.pag.New();
  pag.tPag = TdfeFormaPagamento::fpDinheiro;
  pag.vPag = n.Total.ICMSTot.vNF;
}

// Googletest builds a new fixture object for each test, so settings, notes and saved files do not
// pass from one test to the next.
class NotaNFCe : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& cert = test::CertificadoCN();
    auto& cfg = nfe.Configuracoes();
    cfg.Geral().SetSSLLib(libOpenSSL);
    cfg.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
    // An NFC-e's QR code is built with the CSC and its identifier, so the tests that look for the
    // infNFeSupl group depend on this pair.
    cfg.Geral().SetCSC("ABCDEF0123456789");
    cfg.Geral().SetIdCSC("1");
    cfg.Certificados().SetArquivoPFX(cert.Pfx);
    cfg.Certificados().SetSenha(cert.Senha);
    // State and detection mode together decide the zone in which the emission time is written. The
    // read-back test gives its second component the same pair, since another offset would change
    // the signed text.
    cfg.WebServices().SetUF("SP");
    cfg.WebServices().TimeZoneConf.SetModoDeteccao(tzPorUF);
    cfg.Arquivos().SetPathSchemas(VX_SOURCE_DIR + "/schemas/nfe");
    cfg.Arquivos().SetPathSalvar(dir / "docs");
    // Signing leaves no files by default; the test of the saving switches turns this on itself.
    cfg.Arquivos().Salvar = false;
  }

  // The reference points into the list owned by nfe. It stays usable after another Add, but not
  // after Clear, so tests copy out the texts and keys they need before clearing.
  NotaFiscal& NovaNota(int modelo = 65, int itens = 2) {
    auto& nota = nfe.NotasFiscais().Add();
    test_nfe::PreencherNota(nota.NFe(), modelo, itens);
    CompletarNFCe(nota.NFe());
    return nota;
  }

  // Declared before nfe, so it is destroyed after it and the folder outlives the component that
  // may write there.
  test::TempDir dir;
  TZUZiNFe nfe;
};

TEST_F(NotaNFCe, SignedNFCeVerifiesAndValidatesAndAnEditedByteIsRefused) {
  struct {
    std::string nome, xNome, xProd;
  } casos[] = {
      {"simples", "Loja Exemplo", "Produto"},
      {"acentos, & e quebras", "Açaí & Cia \"Ltda\" <matriz>", "Pão de queijo\r\nlinha 2   com  brancos"},
  };
  // Accents reach the XML as they are.
  nfe.Configuracoes().Geral().RetirarAcentos = false;
  // Clearing first leaves one note in the list, so Assinar and Validar, which run on the whole
  // list, concern this case only.
  for (const auto& c : casos) {
    nfe.NotasFiscais().Clear();
    auto& nota = NovaNota();
    nota.NFe().Emit.xNome = c.xNome;
    nota.NFe().Det.Items(0).Prod.xProd = c.xProd;
    nota.NFe().InfAdic.infCpl = c.xProd;
    nfe.NotasFiscais().Assinar();

    const std::string xml = nota.XMLOriginal();
    // Signing replaces the original text with the signed one, so both accessors give the same
    // bytes.
    EXPECT_EQ(xml, nota.XMLAssinado()) << c.nome;
    EXPECT_NE(xml.find("<infNFeSupl><qrCode>"), std::string::npos) << c.nome;
    EXPECT_NE(xml.find("<urlChave>"), std::string::npos) << c.nome;
    // The signature is also copied back into the model, and must match what was written in the
    // XML.
    EXPECT_EQ(Entre(xml, "<DigestValue>", "</DigestValue>"), nota.NFe().signature.DigestValue);
    EXPECT_EQ(Entre(xml, "<SignatureValue>", "</SignatureValue>"), nota.NFe().signature.SignatureValue);
    EXPECT_FALSE(nota.NFe().signature.X509Certificate.empty());
    EXPECT_EQ("#NFe" + nota.NumID(), nota.NFe().signature.URI);

    auto r = Xmlsec1(xml);
    EXPECT_EQ(r.ExitCode, 0) << c.nome << "\n" << r.Err << "\n" << xml;
    r = Xmllint(xml);
    EXPECT_EQ(r.ExitCode, 0) << c.nome << "\n" << r.Err << "\n" << xml;
    EXPECT_NO_THROW(nfe.NotasFiscais().Validar()) << c.nome;

    // Both strings have 13 characters (5 + 2 + 6), so just one digit changes and the digest no
    // longer matches. If the note number were not 77, find would give npos and replace would
    // throw, so the check cannot pass by missing its target.
    std::string editado = xml;
    editado.replace(editado.find("<nNF>77</nNF>"), 13, "<nNF>78</nNF>");
    EXPECT_NE(Xmlsec1(editado).ExitCode, 0) << c.nome;
  }
}

TEST_F(NotaNFCe, TechnicalResponsibleHashFromTheSettings) {
  // The identifier is set as the number 1 and is expected in the XML padded to two digits, "01".
  nfe.Configuracoes().RespTec().SetIdCSRT(1);
  nfe.Configuracoes().RespTec().SetCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
  auto& nota = NovaNota();
  auto& rt = nota.NFe().infRespTec;
  rt.CNPJ = "11222333000181";
  rt.xContato = "Suporte";
  rt.email = "suporte@exemplo.com.br";
  rt.fone = "1133334444";
  // Signing generates the XML, and the hash needs the access key, so the expected value can only
  // be computed after this call.
  nota.Assinar();
  const std::string xml = nota.XMLAssinado();
  test::TempDir d;
  test::WriteFile(d / "texto", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO" + nota.NumID());
  // The openssl tool recomputes the hash independently: SHA-1 over the CSRT followed by the access
  // key, as 20 raw bytes kept in a file, then base64. The -A option puts the 28 characters on one
  // line with no line break, so the output can be compared directly.
  const auto r = test::Run({"openssl", "dgst", "-sha1", "-binary", "-out", d / "hash", d / "texto"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto b64 = test::Run({"openssl", "base64", "-A", "-in", d / "hash"});
  // Entre takes everything from after the opening idCSRT tag to the end of the group, so this also
  // proves that the hash directly follows the identifier and closes infRespTec.
  EXPECT_EQ("<idCSRT>01</idCSRT><hashCSRT>" + b64.Out + "</hashCSRT>", "<idCSRT>" + Entre(xml, "<idCSRT>", "</infRespTec>"));
  EXPECT_EQ(Xmlsec1(xml).ExitCode, 0);
  EXPECT_EQ(Xmllint(xml).ExitCode, 0) << Xmllint(xml).Err;
}

TEST_F(NotaNFCe, NFeHasNoQRCodeGroupAndSavingFollowsTheSwitches) {
  // The component is still configured for NFC-e; the note's own model, 55, is what leaves the QR
  // code group out.
  auto& nota = NovaNota(55, 1);
  nota.Assinar();
  EXPECT_EQ(nota.XMLOriginal().find("infNFeSupl"), std::string::npos);
  EXPECT_TRUE(nota.NFe().infNFeSupl.qrCode.empty());
  EXPECT_EQ(Xmlsec1(nota.XMLOriginal()).ExitCode, 0);
  EXPECT_EQ(test::ReadTree(dir / "docs"), "");

  auto& arq = nfe.Configuracoes().Arquivos();
  arq.Salvar = true;
  // The note is signed but has no authorization protocol, so with this switch on nothing is saved
  // even though Salvar is true.
  arq.SalvarApenasNFeProcessadas = true;
  nota.Assinar();
  EXPECT_EQ(test::ReadTree(dir / "docs"), "");

  arq.SalvarApenasNFeProcessadas = false;
  arq.PathNFe = dir / "nfe";
  nota.Assinar();
  // The division runs before the additions, giving the nfe folder first and then the file name,
  // which is the access key plus "-nfe.xml".
  const std::string salvo = dir / "nfe/" + nota.NumID() + "-nfe.xml";
  EXPECT_EQ(test::ReadFile(salvo), nota.XMLAssinado());
  // Saving while signing does not give the note a file name of its own; SetNomeArq, GravarXML and
  // LoadFromFile do, as later tests show.
  EXPECT_TRUE(nota.NomeArq().empty());
}

TEST_F(NotaNFCe, SchemaFailureReportsTheNoteAndALaterSuccessClearsIt) {
  auto& nota = NovaNota();
  nota.Assinar();
  const std::string valido = nota.XMLAssinado();

  // XX has the length of 35 but is not a state code the schema lists. The edit also breaks the
  // signature, yet the error looked for is the schema's, on cUF.
  std::string invalido = valido;
  invalido.replace(invalido.find("<cUF>35</cUF>"), 13, "<cUF>XX</cUF>");
  nota.SetXMLOriginal(invalido);
  const std::string erro = test::ErrorOf<EZUZiNFeException>([&] { nota.Validar(); });
  // The short message is the note's number followed by its alerts; the complete one is the short
  // one, a line break and the schema's detail.
  const std::string curto = "Falha na validação dos dados da nota: 77\r\n" + nota.Alertas();
  EXPECT_EQ(nota.ErroValidacao(), curto);
  EXPECT_TRUE(erro.starts_with(curto + "\r\n")) << erro;
  EXPECT_NE(erro.find("cUF"), std::string::npos) << erro;
  EXPECT_EQ(erro, nota.ErroValidacaoCompleto());

  // The switch shortens the exception text only: the complete message is still recorded, as the
  // last check of this test reads it with the switch off.
  nfe.Configuracoes().Geral().ExibirErroSchema = false;
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Validar(); }), curto);

  nota.SetXMLOriginal(valido);
  EXPECT_NO_THROW(nota.Validar());
  EXPECT_EQ(nota.ErroValidacao(), "");
  EXPECT_EQ(nota.ErroValidacaoCompleto(), "");

  // A text without an NFe fails too, and the short message still names note 77.
  nota.SetXMLOriginal("<outro/>");
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Validar(); }), curto);
  EXPECT_TRUE(nota.ErroValidacaoCompleto().ends_with("\r\nNFe não encontrada no XML"));
}

TEST_F(NotaNFCe, CertificateOfAnotherCompanyStopsSigning) {
  auto& nota = NovaNota();
  // This number differs from the certificate's in its first eight digits, so it is another company
  // and not another branch of the same one.
  nota.NFe().Emit.CNPJCPF = "04252011000110";
  EXPECT_EQ(test::ErrorOf<EZUZiDFeException>([&] { nota.Assinar(); }),
            "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  // The refusal comes before any text is stored, so the note is left without a half-made XML.
  EXPECT_EQ(nota.XMLOriginal(), "");
}

TEST_F(NotaNFCe, FileNames) {
  auto& nota = NovaNota();
  // The file name comes from the access key, which the note lacks until GerarXML has run.
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.CalcularNomeArquivo(); }),
            "ID Inválido. Impossível Salvar XML");
  nota.GerarXML();
  // A name that brings its own folder wins over the folder argument; a bare name is placed in that
  // folder.
  EXPECT_EQ(nota.CalcularNomeArquivoCompleto("/outro/lugar/x.xml", dir / "ignorada"), "/outro/lugar/x.xml");
  EXPECT_EQ(nota.CalcularNomeArquivoCompleto("x.xml", dir / "pasta"), dir / "pasta/x.xml");

  // Generating again with the same key keeps the name given. The number is part of the access key,
  // so changing 77 to 78 makes the old name stale: the file name is rebuilt from the new key while
  // the folder stays.
  nota.SetNomeArq(dir / "guardada/velho.xml");
  nota.GerarXML();
  EXPECT_EQ(nota.NomeArq(), dir / "guardada/velho.xml");
  nota.NFe().Ide.nNF = 78;
  nota.GerarXML();
  EXPECT_EQ(nota.NomeArq(), dir / "guardada/" + nota.NumID() + "-nfe.xml");

  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Imprimir(); }), "Componente DANFCe não associado.");

  // With a single note in the list the given path is used as it is, and it becomes the note's file
  // name.
  EXPECT_TRUE(nfe.NotasFiscais().GravarXML(dir / "lista/nota.xml"));
  EXPECT_EQ(nota.NomeArq(), dir / "lista/nota.xml");
  EXPECT_EQ(test::ReadFile(dir / "lista/nota.xml"), nota.XMLOriginal());
}

// A printer that prints nothing: it records the number of each note it is asked to print and
// answers a PDF request with a fixed text.
class DanfeTeste : public TZUZiDFeDANFeReport {
 public:
  TdfeTipoImpressao TipoDANFE() const override { return TdfeTipoImpressao::tiNFCe; }
  void ImprimirDANFE(TNFe& n) override { impressas.push_back(n.Ide.nNF); }
  void ImprimirDANFEPDF(TNFe&) override {}
  void ImprimirDANFEPDF(std::string& s, TNFe&) override { s = "%PDF"; }
  std::vector<int> impressas;
};

TEST_F(NotaNFCe, AttachedDanfePrinter) {
  auto danfe = std::make_shared<DanfeTeste>();
  nfe.SetDANFE(danfe);
  EXPECT_EQ(danfe->ZUZiNFE(), &nfe);
  auto& nota = NovaNota();
  // A newly added note takes its print type from the attached printer. This Add also shows that
  // the earlier reference, nota, remains valid.
  EXPECT_EQ(nfe.NotasFiscais().Add().NFe().Ide.tpImp, TdfeTipoImpressao::tiNFCe);
  nota.Imprimir();
  EXPECT_EQ(danfe->impressas, std::vector<int>{77});
  // Starts with old content to show that the PDF replaces the string instead of being appended to
  // it.
  std::string pdf = "velho";
  EXPECT_TRUE(nota.ImprimirPDF(pdf));
  EXPECT_EQ(pdf, "%PDF");

  auto outro = std::make_shared<DanfeTeste>();
  // Attaching a second printer must clear the first one's pointer back to the component, or it
  // would keep pointing at a component that no longer uses it.
  nfe.SetDANFE(outro);
  EXPECT_EQ(danfe->ZUZiNFE(), nullptr);
  EXPECT_EQ(outro->ZUZiNFE(), &nfe);
  // The test holds the only owning pointer. The component does not keep the printer alive, and
  // once it is gone printing fails as if none had been attached.
  outro.reset();
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Imprimir(); }), "Componente DANFCe não associado.");
}

TEST_F(NotaNFCe, LoadFromStringSplitsInvoicesAndKeepsTheProtocol) {
  auto& nota = NovaNota();
  nota.NFe().Emit.xNome = "A & B <escrito>";
  nota.Assinar();
  const std::string assinado = nota.XMLAssinado();
  // Drops the XML declaration, which may stand only at the start of a document, so that the note
  // can be wrapped in nfeProc or joined to another.
  const std::string nfeElemento = assinado.substr(assinado.find("<NFe"));
  const std::string chave = nota.NumID();
  nfe.NotasFiscais().Clear();

  // The byte order mark, the declaration and the nfeProc wrapper must all be passed over to reach
  // the note, while the protocol beside it is kept.
  const std::string proc = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" xmlns=\"" +
                           std::string(kNs) + "\">" + nfeElemento +
                           "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFCE</verAplic><chNFe>" +
                           Entre(assinado, "Id=\"NFe", "\"") +
                           "</chNFe><dhRecbto>2024-05-10T10:21:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
                           "<digVal>x</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                           "</infProt></protNFe></nfeProc>";
  auto& lista = nfe.NotasFiscais();
  ASSERT_TRUE(lista.LoadFromString(proc));
  ASSERT_EQ(lista.Count(), 1);
  auto& lida = lista.Items(0);
  EXPECT_EQ(lida.cStat(), 100);
  EXPECT_TRUE(lida.Confirmada());
  EXPECT_EQ(lida.NFe().procNFe.nProt, "135240000000001");
  EXPECT_EQ(lida.NFe().Emit.xNome, "A & B <escrito>");  // entities decoded once
  EXPECT_EQ(lida.NumID(), chave);
  EXPECT_EQ(lida.NFe().signature.DigestValue, Entre(assinado, "<DigestValue>", "</DigestValue>"));
  EXPECT_FALSE(lida.NFe().infNFeSupl.qrCode.empty());
  EXPECT_EQ(lida.XMLAssinado(), lida.XMLOriginal());

  lista.Clear();
  std::string segunda = nfeElemento;
  // Only the number changes, so the second note repeats the first one's Id and carries a signature
  // that no longer matches. Loading neither merges equal keys nor refuses the note.
  segunda.replace(segunda.find("<nNF>77</nNF>"), 13, "<nNF>88</nNF>");
  ASSERT_TRUE(lista.LoadFromString(nfeElemento + "\r\n" + segunda));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(0).NFe().Ide.nNF, 77);
  EXPECT_EQ(lista.Items(1).NFe().Ide.nNF, 88);

  lista.Clear();
  EXPECT_FALSE(lista.LoadFromString("<outro>sem nota</outro>"));
  EXPECT_EQ(lista.Count(), 0);

  test::WriteFile(dir / "nota.xml", nfeElemento);
  EXPECT_TRUE(lista.LoadFromFile(dir / "nota.xml"));
  EXPECT_EQ(lista.Items(0).NomeArq(), dir / "nota.xml");
  // The file has no declaration; the loaded text is given one.
  EXPECT_TRUE(lista.Items(0).XMLOriginal().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe"));
}

// A signed note read back holds groups the reader does not read: the load names each in its
// alerts; written again, the note keeps no signature that does not verify: a component
// without a certificate writes it unsigned, one with a certificate signs it again. A note
// read whole keeps only a signature that still verifies.
TEST_F(NotaNFCe, ANoteReadBackNeverCarriesAStaleSignature) {
  auto& nota = NovaNota(65, 2);
  std::string xml = nota.GerarXML();
  auto insere = [&](const std::string& antes, const std::string& grupo) {
    // After an insertion the anchor found has moved forward by the group's size, so the search
    // resumes past both. Resuming at p would find the same anchor again and never end. With two
    // products, "</imposto>" and "</det>" each match twice.
    for (size_t p = xml.find(antes); p != std::string::npos; p = xml.find(antes, p + grupo.size() + antes.size()))
      xml.insert(p, grupo);
  };
  insere("<tpNF>", "<cMunFGIBS>3550308</cMunFGIBS>");
  insere("</ide>", "<gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>0.0000</pRedutor></gCompraGov>");
  insere("</imposto>", "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib></IBSCBS>");
  insere("</det>", "<DFeReferenciado><chaveAcesso>" + std::string(44, '1') + "</chaveAcesso></DFeReferenciado>");
  insere("</total>", "<IBSCBSTot><vBCIBSCBS>6.00</vBCIBSCBS></IBSCBSTot>");
  // Signs the edited text directly, so the signature covers the inserted groups. Going through the
  // note would write the XML again from the model, which does not hold them.
  const std::string assinado = nfe.SSL().Assinar(xml, "NFe", "infNFe");
  ASSERT_EQ(Xmlsec1(assinado).ExitCode, 0) << assinado;

  // Repeated groups share one alert with a count, and the alerts follow the order in which each
  // group first appears.
  const std::vector<std::string> naoLidos = {
      "Elemento não lido: NFe/infNFe/ide/cMunFGIBS\r\n", "Elemento não lido: NFe/infNFe/ide/gCompraGov\r\n",
      "Elemento não lido: NFe/infNFe/det/imposto/IBSCBS (2 ocorrências)\r\n",
      "Elemento não lido: NFe/infNFe/det/DFeReferenciado (2 ocorrências)\r\n",
      "Elemento não lido: NFe/infNFe/total/IBSCBSTot\r\n"};
  std::string lidos;
  for (const auto& l : naoLidos) lidos += l;

  // Set as the signing component, but for the certificate: the same time zone writes the
  // same emission time.
  TZUZiNFe semCertificado;
  semCertificado.Configuracoes().Arquivos().SetPathSchemas(VX_SOURCE_DIR + "/schemas/nfe");
  semCertificado.Configuracoes().WebServices().SetUF("SP");
  semCertificado.Configuracoes().WebServices().TimeZoneConf.SetModoDeteccao(tzPorUF);
  ASSERT_TRUE(semCertificado.NotasFiscais().LoadFromString(assinado, false));
  NotaFiscal& lida = semCertificado.NotasFiscais().Items(0);
  EXPECT_EQ(lida.Alertas(), lidos);
  // Writing from the model loses the unread groups, so the old digest cannot match and the
  // signature is dropped. The load's alerts stay in front, and the reason is added after them.
  const std::string semAssinatura = lida.GerarXML();
  EXPECT_EQ(semAssinatura.find("Signature"), std::string::npos) << semAssinatura;
  EXPECT_EQ(lida.Alertas().rfind(lidos, 0), 0u) << lida.Alertas();
  EXPECT_NE(lida.Alertas().find("A assinatura da nota não confere com o XML gerado (DigestValue não confere."),
            std::string::npos)
      << lida.Alertas();
  EXPECT_EQ(semAssinatura.find("IBSCBS"), std::string::npos);

  nfe.NotasFiscais().Clear();
  ASSERT_TRUE(nfe.NotasFiscais().LoadFromString(assinado, false));
  NotaFiscal& reassinada = nfe.NotasFiscais().Items(0);
  const std::string novo = reassinada.GerarXML();
  auto r = Xmlsec1(novo);
  EXPECT_EQ(r.ExitCode, 0) << r.Err << "\n" << novo;
  r = Xmllint(novo);
  EXPECT_EQ(r.ExitCode, 0) << r.Err << "\n" << novo;
  EXPECT_NE(reassinada.Alertas().find("foi retirada; a nota foi assinada novamente."), std::string::npos)
      << reassinada.Alertas();
  // Equal content signed with the same RSA key would give the same value, so a different one shows
  // that the shortened note was really signed again.
  EXPECT_NE(Entre(novo, "<SignatureValue>", "</SignatureValue>"), Entre(assinado, "<SignatureValue>", "</SignatureValue>"));

  // Read whole, the note is written as it was signed: its signature stays, and verifies.
  nfe.NotasFiscais().Clear();
  auto& inteira = NovaNota(65, 2);
  nfe.NotasFiscais().Assinar();
  const std::string original = inteira.XMLAssinado();
  semCertificado.NotasFiscais().Clear();
  ASSERT_TRUE(semCertificado.NotasFiscais().LoadFromString(original, false));
  NotaFiscal& relida = semCertificado.NotasFiscais().Items(0);
  EXPECT_EQ(relida.Alertas(), "");
  const std::string mesma = relida.GerarXML();
  ASSERT_NE(mesma.find("<SignatureValue>"), std::string::npos) << relida.Alertas();
  r = Xmlsec1(mesma);
  EXPECT_EQ(r.ExitCode, 0) << r.Err << "\n" << mesma;
}

// A layout 3.10 note's card, which that layout gives no integration type, is written back.
TEST_F(NotaNFCe, ALayout310CardSurvivesTheRoundTrip) {
  TZUZiNFe componente;
  ASSERT_TRUE(componente.NotasFiscais().LoadFromString(test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/nfe/nfe_3.10.xml"),
                                                       false));
  // The component has no certificate or other settings; loading and writing back need none here.
  const std::string xml = componente.NotasFiscais().Items(0).GerarXML();
  EXPECT_NE(xml.find("<card><CNPJ>11222333000181</CNPJ><tBand>01</tBand><cAut>778899</cAut></card>"),
            std::string::npos)
      << xml;
}

TEST_F(NotaNFCe, ANoteInLatin1IsReadAsText) {
  auto& lista = nfe.NotasFiscais();
  lista.Clear();
  // The declaration says ISO-8859-1 whatever bytes are passed in. In the call below, the product's
  // literal is split after \xFA because a hex escape takes all the hex digits that follow, and the
  // "ca" of "car" would be read as part of it.
  auto nota = [](const std::string& nome, const std::string& produto) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NFe xmlns=\"" + std::string(kNs) +
           "\"><infNFe versao=\"4.00\" Id=\"NFe35240511222333000181650010000000771000000017\"><emit><xNome>" + nome +
           "</xNome></emit><det nItem=\"1\"><prod><xProd>" + produto + "</xProd></prod></det><total/></infNFe></NFe>";
  };
  // Bytes as a Latin-1 file holds them, and the same note already held as text: the one
  // text either way, never Latin-1 bytes in the model.
  const std::string bytes = nota("Jo\xE3o", "A\xE7\xFA" "car");
  // Here the declaration contradicts the bytes, which are UTF-8: ã is C3 A3, and decoding it as
  // Latin-1 would give two wrong characters. In the other text it is the single byte E3.
  const std::string texto = nota("João", "Açúcar");
  for (const std::string* xml : {&bytes, &texto}) {
    lista.Clear();
    ASSERT_TRUE(lista.LoadFromStream(*xml));
    auto& lida = lista.Items(0);
    EXPECT_EQ(lida.NFe().Emit.xNome, "João");
    ASSERT_EQ(lida.NFe().Det.Count(), 1);
    EXPECT_EQ(lida.NFe().Det.Items(0).Prod.xProd, "Açúcar");
    // The stored text is UTF-8 in both cases, so the declaration must be rewritten to say so.
    EXPECT_EQ(lida.XMLOriginal(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + texto.substr(texto.find("<NFe")));
  }
}

}  // namespace
}  // namespace vx::invoice
