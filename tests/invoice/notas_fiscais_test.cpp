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

constexpr const char* kNs = "http://www.portalfiscal.inf.br/nfe";

test::RunResult Xmlsec1(const std::string& xml) {
  test::TempDir dir;
  test::WriteFile(dir / "nfe.xml", xml);
  return test::Run({"xmlsec1", "--verify", "--id-attr:Id", std::string(kNs) + ":infNFe", "--pubkey-cert-pem",
                    test::CertificadoCN().CertPem, dir / "nfe.xml"});
}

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
  n.Total.ICMSTot.vProd = platform::Currency::FromInt(3 * n.Det.Count());
  n.Total.ICMSTot.vNF = n.Total.ICMSTot.vProd;
  n.Transp.modFrete = TdfeModalidadeFrete::mfSemFrete;
  auto& pag = n.pag.New();
  pag.tPag = TdfeFormaPagamento::fpDinheiro;
  pag.vPag = n.Total.ICMSTot.vNF;
}

class NotaNFCe : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& cert = test::CertificadoCN();
    auto& cfg = nfe.Configuracoes();
    cfg.Geral().SetSSLLib(libOpenSSL);
    cfg.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
    cfg.Geral().SetCSC("ABCDEF0123456789");
    cfg.Geral().SetIdCSC("1");
    cfg.Certificados().SetArquivoPFX(cert.Pfx);
    cfg.Certificados().SetSenha(cert.Senha);
    cfg.WebServices().SetUF("SP");
    cfg.WebServices().TimeZoneConf.SetModoDeteccao(tzPorUF);
    cfg.Arquivos().SetPathSchemas(VX_SOURCE_DIR + "/schemas/nfe");
    cfg.Arquivos().SetPathSalvar(dir / "docs");
    cfg.Arquivos().Salvar = false;
  }

  NotaFiscal& NovaNota(int modelo = 65, int itens = 2) {
    auto& nota = nfe.NotasFiscais().Add();
    test_nfe::PreencherNota(nota.NFe(), modelo, itens);
    CompletarNFCe(nota.NFe());
    return nota;
  }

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
  for (const auto& c : casos) {
    nfe.NotasFiscais().Clear();
    auto& nota = NovaNota();
    nota.NFe().Emit.xNome = c.xNome;
    nota.NFe().Det.Items(0).Prod.xProd = c.xProd;
    nota.NFe().InfAdic.infCpl = c.xProd;
    nfe.NotasFiscais().Assinar();

    const std::string xml = nota.XMLOriginal();
    EXPECT_EQ(xml, nota.XMLAssinado()) << c.nome;
    EXPECT_NE(xml.find("<infNFeSupl><qrCode>"), std::string::npos) << c.nome;
    EXPECT_NE(xml.find("<urlChave>"), std::string::npos) << c.nome;
    EXPECT_EQ(Entre(xml, "<DigestValue>", "</DigestValue>"), nota.NFe().signature.DigestValue);
    EXPECT_EQ(Entre(xml, "<SignatureValue>", "</SignatureValue>"), nota.NFe().signature.SignatureValue);
    EXPECT_FALSE(nota.NFe().signature.X509Certificate.empty());
    EXPECT_EQ("#NFe" + nota.NumID(), nota.NFe().signature.URI);

    auto r = Xmlsec1(xml);
    EXPECT_EQ(r.ExitCode, 0) << c.nome << "\n" << r.Err << "\n" << xml;
    r = Xmllint(xml);
    EXPECT_EQ(r.ExitCode, 0) << c.nome << "\n" << r.Err << "\n" << xml;
    EXPECT_NO_THROW(nfe.NotasFiscais().Validar()) << c.nome;

    std::string editado = xml;
    editado.replace(editado.find("<nNF>77</nNF>"), 13, "<nNF>78</nNF>");
    EXPECT_NE(Xmlsec1(editado).ExitCode, 0) << c.nome;
  }
}

TEST_F(NotaNFCe, TechnicalResponsibleHashFromTheSettings) {
  nfe.Configuracoes().RespTec().SetIdCSRT(1);
  nfe.Configuracoes().RespTec().SetCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
  auto& nota = NovaNota();
  auto& rt = nota.NFe().infRespTec;
  rt.CNPJ = "11222333000181";
  rt.xContato = "Suporte";
  rt.email = "suporte@exemplo.com.br";
  rt.fone = "1133334444";
  nota.Assinar();
  const std::string xml = nota.XMLAssinado();
  test::TempDir d;
  test::WriteFile(d / "texto", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO" + nota.NumID());
  const auto r = test::Run({"openssl", "dgst", "-sha1", "-binary", "-out", d / "hash", d / "texto"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const auto b64 = test::Run({"openssl", "base64", "-A", "-in", d / "hash"});
  EXPECT_EQ("<idCSRT>01</idCSRT><hashCSRT>" + b64.Out + "</hashCSRT>", "<idCSRT>" + Entre(xml, "<idCSRT>", "</infRespTec>"));
  EXPECT_EQ(Xmlsec1(xml).ExitCode, 0);
  EXPECT_EQ(Xmllint(xml).ExitCode, 0) << Xmllint(xml).Err;
}

TEST_F(NotaNFCe, NFeHasNoQRCodeGroupAndSavingFollowsTheSwitches) {
  auto& nota = NovaNota(55, 1);
  nota.Assinar();
  EXPECT_EQ(nota.XMLOriginal().find("infNFeSupl"), std::string::npos);
  EXPECT_TRUE(nota.NFe().infNFeSupl.qrCode.empty());
  EXPECT_EQ(Xmlsec1(nota.XMLOriginal()).ExitCode, 0);
  EXPECT_EQ(test::ReadTree(dir / "docs"), "");

  auto& arq = nfe.Configuracoes().Arquivos();
  arq.Salvar = true;
  arq.SalvarApenasNFeProcessadas = true;
  nota.Assinar();
  EXPECT_EQ(test::ReadTree(dir / "docs"), "");

  arq.SalvarApenasNFeProcessadas = false;
  arq.PathNFe = dir / "nfe";
  nota.Assinar();
  const std::string salvo = dir / "nfe/" + nota.NumID() + "-nfe.xml";
  EXPECT_EQ(test::ReadFile(salvo), nota.XMLAssinado());
  EXPECT_TRUE(nota.NomeArq().empty());
}

TEST_F(NotaNFCe, SchemaFailureReportsTheNoteAndALaterSuccessClearsIt) {
  auto& nota = NovaNota();
  nota.Assinar();
  const std::string valido = nota.XMLAssinado();

  std::string invalido = valido;
  invalido.replace(invalido.find("<cUF>35</cUF>"), 13, "<cUF>XX</cUF>");
  nota.SetXMLOriginal(invalido);
  const std::string erro = test::ErrorOf<EZUZiNFeException>([&] { nota.Validar(); });
  const std::string curto = "Falha na validação dos dados da nota: 77\r\n" + nota.Alertas();
  EXPECT_EQ(nota.ErroValidacao(), curto);
  EXPECT_TRUE(erro.starts_with(curto + "\r\n")) << erro;
  EXPECT_NE(erro.find("cUF"), std::string::npos) << erro;
  EXPECT_EQ(erro, nota.ErroValidacaoCompleto());

  nfe.Configuracoes().Geral().ExibirErroSchema = false;
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Validar(); }), curto);

  nota.SetXMLOriginal(valido);
  EXPECT_NO_THROW(nota.Validar());
  EXPECT_EQ(nota.ErroValidacao(), "");
  EXPECT_EQ(nota.ErroValidacaoCompleto(), "");

  nota.SetXMLOriginal("<outro/>");
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Validar(); }), curto);
  EXPECT_TRUE(nota.ErroValidacaoCompleto().ends_with("\r\nNFe não encontrada no XML"));
}

TEST_F(NotaNFCe, CertificateOfAnotherCompanyStopsSigning) {
  auto& nota = NovaNota();
  nota.NFe().Emit.CNPJCPF = "04252011000110";
  EXPECT_EQ(test::ErrorOf<EZUZiDFeException>([&] { nota.Assinar(); }),
            "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  EXPECT_EQ(nota.XMLOriginal(), "");
}

TEST_F(NotaNFCe, FileNames) {
  auto& nota = NovaNota();
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.CalcularNomeArquivo(); }),
            "ID Inválido. Impossível Salvar XML");
  nota.GerarXML();
  EXPECT_EQ(nota.CalcularNomeArquivoCompleto("/outro/lugar/x.xml", dir / "ignorada"), "/outro/lugar/x.xml");
  EXPECT_EQ(nota.CalcularNomeArquivoCompleto("x.xml", dir / "pasta"), dir / "pasta/x.xml");

  nota.SetNomeArq(dir / "guardada/velho.xml");
  nota.GerarXML();
  EXPECT_EQ(nota.NomeArq(), dir / "guardada/velho.xml");
  nota.NFe().Ide.nNF = 78;
  nota.GerarXML();
  EXPECT_EQ(nota.NomeArq(), dir / "guardada/" + nota.NumID() + "-nfe.xml");

  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Imprimir(); }), "Componente DANFCe não associado.");

  EXPECT_TRUE(nfe.NotasFiscais().GravarXML(dir / "lista/nota.xml"));
  EXPECT_EQ(nota.NomeArq(), dir / "lista/nota.xml");
  EXPECT_EQ(test::ReadFile(dir / "lista/nota.xml"), nota.XMLOriginal());
}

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
  EXPECT_EQ(nfe.NotasFiscais().Add().NFe().Ide.tpImp, TdfeTipoImpressao::tiNFCe);
  nota.Imprimir();
  EXPECT_EQ(danfe->impressas, std::vector<int>{77});
  std::string pdf = "velho";
  EXPECT_TRUE(nota.ImprimirPDF(pdf));
  EXPECT_EQ(pdf, "%PDF");

  auto outro = std::make_shared<DanfeTeste>();
  nfe.SetDANFE(outro);
  EXPECT_EQ(danfe->ZUZiNFE(), nullptr);
  EXPECT_EQ(outro->ZUZiNFE(), &nfe);
  outro.reset();
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nota.Imprimir(); }), "Componente DANFCe não associado.");
}

TEST_F(NotaNFCe, LoadFromStringSplitsInvoicesAndKeepsTheProtocol) {
  auto& nota = NovaNota();
  nota.NFe().Emit.xNome = "A & B <escrito>";
  nota.Assinar();
  const std::string assinado = nota.XMLAssinado();
  const std::string nfeElemento = assinado.substr(assinado.find("<NFe"));
  const std::string chave = nota.NumID();
  nfe.NotasFiscais().Clear();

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
  EXPECT_TRUE(lista.Items(0).XMLOriginal().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe"));
}

TEST_F(NotaNFCe, ANoteInLatin1IsReadAsText) {
  auto& lista = nfe.NotasFiscais();
  lista.Clear();
  auto nota = [](const std::string& nome, const std::string& produto) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NFe xmlns=\"" + std::string(kNs) +
           "\"><infNFe versao=\"4.00\" Id=\"NFe35240511222333000181650010000000771000000017\"><emit><xNome>" + nome +
           "</xNome></emit><det nItem=\"1\"><prod><xProd>" + produto + "</xProd></prod></det><total/></infNFe></NFe>";
  };
  // Bytes as a Latin-1 file holds them, and the same note already held as text: the one
  // text either way, never Latin-1 bytes in the model.
  const std::string bytes = nota("Jo\xE3o", "A\xE7\xFA" "car");
  const std::string texto = nota("João", "Açúcar");
  for (const std::string* xml : {&bytes, &texto}) {
    lista.Clear();
    ASSERT_TRUE(lista.LoadFromStream(*xml));
    auto& lida = lista.Items(0);
    EXPECT_EQ(lida.NFe().Emit.xNome, "João");
    ASSERT_EQ(lida.NFe().Det.Count(), 1);
    EXPECT_EQ(lida.NFe().Det.Items(0).Prod.xProd, "Açúcar");
    EXPECT_EQ(lida.XMLOriginal(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + texto.substr(texto.find("<NFe")));
  }
}

}  // namespace
}  // namespace vx::invoice
