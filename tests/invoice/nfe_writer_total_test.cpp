// The NF-e writer's groups after the items, and whole NFC-e and NF-e documents written,
// signed with a certificate made by openssl, written again with their signature and
// checked by xmllint against the published schema and by xmlsec1.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "invoice/xml/nfe_writer.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "invoice/nfe_writer_fixture.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

using namespace test_nfe;

TEST(NFeWriterDocumento, CompleteNFCeSignedMeetsTheSchema) {
  TNFe n;
  MontarNFCeCompleta(n);
  TNFeW w(n);
  // Takes the writer as well as the note, and has to come before the document is written so that
  // its data is part of what gets signed.
  PreencherRespTec(n, w);
  const std::string xml = EscreverAssinado(n, w);
  // The field name holds quotes and an ampersand, so this checks attribute escaping in a document
  // that is also validated.
  EXPECT_NE(xml.find("<obsCont xCampo=\"Pedido &quot;A&amp;B&quot;\"><xTexto>123</xTexto></obsCont>"), std::string::npos);
  EXPECT_NE(xml.find("<detPag><tPag>03</tPag><vPag>10.00</vPag><card><tpIntegra>2</tpIntegra><cAut>123456</cAut></card>"
                     "</detPag><vTroco>1.00</vTroco></pag>"),
            std::string::npos)
      << xml;
  // The supplement stands between infNFe and the signature, and the order is checked here on the
  // raw text.
  EXPECT_LT(xml.find("</infNFeSupl>"), xml.find("<Signature"));
  ValidarEVerificar(xml, "NFC-e");
}

TEST(NFeWriterDocumento, CompleteNFeWithIpiTransportAndBillingMeetsTheSchema) {
  TNFe n;
  MontarNFeCompleta(n);
  TNFeW w(n);
  PreencherRespTec(n, w);
  const std::string xml = EscreverAssinado(n, w);
  // The tax follows from the base and the rate: 3.00 at 10% gives 0.30.
  EXPECT_NE(xml.find("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>3.00</vBC><pIPI>10.0000</pIPI><vIPI>0.30</vIPI>"
                     "</IPITrib></IPI>"),
            std::string::npos)
      << xml;
  // Compares the transport group as one run of text, which fixes the order of its elements and the
  // three decimals of the weights.
  EXPECT_NE(xml.find("<transp><modFrete>0</modFrete><transporta><CNPJ>11222333000181</CNPJ><xNome>Transportes Exemplo"
                     "</xNome><IE>ISENTO</IE><UF>SP</UF></transporta><veicTransp><placa>ABC1D23</placa><UF>SP</UF>"
                     "</veicTransp><vol><qVol>2</qVol><esp>CAIXA</esp><pesoL>10.500</pesoL><pesoB>11.000</pesoB>"
                     "<lacres><nLacre>L1</nLacre></lacres></vol></transp>"),
            std::string::npos);
  EXPECT_NE(xml.find("<cobr><fat><nFat>1</nFat><vOrig>6.60</vOrig><vDesc>0.00</vDesc><vLiq>6.60</vLiq></fat><dup>"
                     "<nDup>001</nDup><dVenc>2024-06-10</dVenc><vDup>6.60</vDup></dup></cobr>"),
            std::string::npos);
  ValidarEVerificar(xml, "NF-e");
}

TEST(NFeWriterRespTec, HashCsrtAgreesWithOpensslAndNeedsTheResponsibleCnpj) {
  TNFe n;
  PreencherNota(n, 65, 1);
  TNFeW w(n);
  PreencherRespTec(n, w);
  // The hash depends on the key, so the document is generated first and the key then read from the
  // model.
  w.GerarXml();
  std::string xml = w.Gerador().ArquivoFormatoXML();
  const std::string chave = n.infNFe.ID();
  // After the script, sh takes the next arguments as $0 and $1, so neither value needs quoting
  // inside it. printf joins the code and the key without a line break, which would otherwise
  // change the hash.
  const auto openssl = test::Run({"sh", "-c", "printf '%s%s' \"$0\" \"$1\" | openssl dgst -sha1 -binary | base64",
                                  kCSRT, chave});
  ASSERT_EQ(openssl.ExitCode, 0) << openssl.Err;
  const std::string esperado = platform::Trim(openssl.Out);
  // SHA-1 gives 20 bytes, and base64 turns them into 28 characters. Trim has removed the line
  // break added by the base64 command.
  ASSERT_EQ(esperado.size(), 28u);
  EXPECT_NE(xml.find("<infRespTec><CNPJ>11222333000181</CNPJ><xContato>Suporte Vexoll</xContato><email>"
                     "suporte@vexoll.com.br</email><fone>1133334444</fone><idCSRT>01</idCSRT><hashCSRT>" +
                     esperado + "</hashCSRT></infRespTec>"),
            std::string::npos)
      << xml;
  // Another key, another hash; no CNPJ, no group whatever the code.
  n.Ide.nNF = 78;
  w.GerarXml();
  // The length is checked first, because an empty hash would also differ from the earlier one and
  // pass the next comparison.
  EXPECT_EQ(Entre(w.Gerador().ArquivoFormatoXML(), "<hashCSRT>", "</hashCSRT>").size(), 28u);
  EXPECT_NE(Entre(w.Gerador().ArquivoFormatoXML(), "<hashCSRT>", "</hashCSRT>"), esperado);
  n.infRespTec.CNPJ.clear();
  w.GerarXml();
  EXPECT_EQ(w.Gerador().ArquivoFormatoXML().find("infRespTec"), std::string::npos);
}

TEST(NFeWriterPagamento, NoPaymentIsWrittenAsTheNoPaymentForm) {
  TNFe n;
  PreencherNota(n, 65, 1);
  TNFeW w(n);
  w.GerarXml();
  EXPECT_NE(w.Gerador().ArquivoFormatoXML().find("<pag><detPag><tPag>90</tPag><vPag>0.00</vPag></detPag></pag>"),
            std::string::npos)
      << w.Gerador().ArquivoFormatoXML();
  // The no-payment entry exists only in the output. Unlike the key or the empty GTIN, it is not
  // written back to the model.
  EXPECT_EQ(n.pag.Count(), 0);
}

TEST(NFeWriterCobranca, InvoiceFieldsRequiredByOption) {
  TNFe n;
  PreencherNota(n, 55, 1);
  n.Cobr.Fat.nFat = "1";
  TNFeW w(n);
  w.GerarXml();
  EXPECT_NE(w.Gerador().ArquivoFormatoXML().find("<cobr><fat><nFat>1</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc>"
                                                 "<vLiq>0.00</vLiq></fat></cobr>"),
            std::string::npos);
  // The option is read at each run, so the same writer now leaves out the three amounts that are
  // zero.
  w.Opcoes().CamposFatObrigatorios = false;
  w.GerarXml();
  EXPECT_NE(w.Gerador().ArquivoFormatoXML().find("<cobr><fat><nFat>1</nFat></fat></cobr>"), std::string::npos);
}

TEST(NFeWriterFechamento, GroupsWrittenOnlyWithTheirDataAndTheirAlerts) {
  struct Caso {
    const char* nome;
    std::function<void(TNFe&)> preencher;
    std::string trecho;  // expected in the document
    std::string alerta;  // the end of an expected alert, or empty
  };
  // Each case fills just enough to trigger one rule. The withheld transport case also shows the
  // CFOP losing its dot, 5.353 to 5353, and a missing municipality written as a plain 0.
  const Caso casos[] = {
      {"carrier with a name only", [](TNFe& n) { n.Transp.Transporta.xNome = "Transportes"; },
       "<transp><modFrete>0</modFrete><transporta><xNome>Transportes</xNome></transporta></transp>", ""},
      {"withheld transport ICMS with a CFOP only", [](TNFe& n) { n.Transp.retTransp.CFOP = "5.353"; },
       "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
       "<CFOP>5353</CFOP><cMunFG>0</cMunFG></retTransp>",
       "ID:X17/cMunFG(Código do Município FG) - Conteúdo inválido."},
      {"six trailers", [](TNFe& n) { for (int i = 0; i < 6; ++i) n.Transp.Reboque.New().placa = "ABC1234"; },
       "<reboque><placa>ABC1234</placa></reboque><reboque>",
       "ID:X22/reboque(Reboque) - Número de ocorrências maior que o máximo permitido - Máximo 5."},
      {"card brand without an integration type", [](TNFe& n) {
         // The brand alone does not bring the card group: tpIntegra is left unset, so detPag is
         // expected to close right after vPag.
         auto& p = n.pag.New();
         p.tPag = TdfeFormaPagamento::fpCartaoDebito;
         p.tBand = TdfeBandeiraCartao::bcVisa;
       },
       "<detPag><tPag>04</tPag><vPag>0.00</vPag></detPag>", ""},
      {"field name of 21 characters", [](TNFe& n) {
         auto& o = n.InfAdic.obsCont.New();
         o.xCampo = std::string(21, 'c');
         o.xTexto = "t";
       },
       "<infAdic><obsCont xCampo=\"" + std::string(21, 'c') + "\"><xTexto>t</xTexto></obsCont></infAdic>",
       "ID:Z05/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido."},
      {"32 days of sugar cane", [](TNFe& n) {
         n.cana.safra = "2024";
         // One day more than the limit. The fragment looked for is that of day 32, so the excess
         // entry must be written as well as reported.
         for (int d = 1; d <= 32; ++d) n.cana.fordia.New().dia = d;
       },
       "<forDia dia=\"32\"><qtde>",
       "ID:ZC04/forDia(Grupo de Fornecimento diário de cana) - Número de ocorrências maior que o máximo permitido - Máximo 31."},
      {"service totals and withheld taxes", [](TNFe& n) {
         n.Total.ISSQNtot.vServ = C(10);
         n.Total.ISSQNtot.dCompet = EncodeDateTime(DateParts{2024, 5, 10, 0, 0, 0, 0});
         // This value stands for no special regime, and the expected text has no cRegTrib element.
         n.Total.ISSQNtot.cRegTrib = TdfeRegTribISSQN::RTISSNenhum;
         n.Total.retTrib.vIRRF = C(1.5);
       },
       "</ICMSTot><ISSQNtot><vServ>10.00</vServ><dCompet>2024-05-10</dCompet></ISSQNtot><retTrib><vIRRF>1.50</vIRRF>"
       "</retTrib></total>",
       ""},
  };
  for (const auto& c : casos) {
    // A new note for each case, since the fill functions change it.
    TNFe n;
    PreencherNota(n, 55, 1);
    c.preencher(n);
    TNFeW w(n);
    w.GerarXml();
    const std::string xml = w.Gerador().ArquivoFormatoXML();
    EXPECT_NE(xml.find(c.trecho), std::string::npos) << c.nome << "\n" << xml;
    const auto& alertas = w.Gerador().ListaDeAlertas();
    // An empty alert text means that nothing is checked about alerts in that case, not that there
    // must be none.
    if (!c.alerta.empty()) {
      EXPECT_TRUE(std::any_of(alertas.begin(), alertas.end(), [&](const std::string& a) { return a.ends_with(c.alerta); }))
          << c.nome << testing::PrintToString(alertas);
    }
  }
  // A month of 31 days raises no occurrence alert.
  TNFe n;
  PreencherNota(n, 55, 1);
  // The other side of the limit tested with 32 days above.
  for (int d = 1; d <= 31; ++d) n.cana.fordia.New().dia = d;
  TNFeW w(n);
  w.GerarXml();
  for (const auto& a : w.Gerador().ListaDeAlertas()) EXPECT_EQ(a.find("forDia"), std::string::npos) << a;
}

}  // namespace
}  // namespace vx::invoice
