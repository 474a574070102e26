// The payments of an NFC-e transaction reach the signed note: one detPag per payment with its
// form, amount and card group, the change in vTroco, and the note still valid against
// nfe_v4.00.xsd.
#include <gtest/gtest.h>

#include "core/security/config_cipher.h"
#include "invoice/facade/ws_nfe.h"
#include "pasta_programa_fixture.h"
#include "platform/datetime.h"
#include "support/test_certificates.h"

namespace vx::invoice {
namespace {

// Cash of 10.00 with 1.50 of change and 15.00 on a credit card through the payment service:
// 23.50, the sale's total.
const std::string kPagamentos =
    "<LancamentosFinanceiros Qtd=\"2\">"
    "<LancamentoFinanceiro Id=\"1\" Meio=\"Dinheiro\" Valor=\"10.00\"><TipoMeio>R</TipoMeio><AVista>true</AVista>"
    "<ValorTroco>1.50</ValorTroco></LancamentoFinanceiro>"
    "<LancamentoFinanceiro Id=\"2\" Meio=\"Cartao de credito\" Valor=\"15.00\"><TipoMeio>C</TipoMeio>"
    "<AVista>true</AVista><Detalhamento><TEF Bandeira=\"Visa Credito\"><CartaoChave>12</CartaoChave>"
    "<Autorizacao>123456</Autorizacao><NSU>778899</NSU><DocumentoCredenciadora>01027058000191"
    "</DocumentoCredenciadora></TEF></Detalhamento></LancamentoFinanceiro>"
    "</LancamentosFinanceiros>";

using GeraNFCePagamentos = test_nfe::PastaProgramaTest;

TEST_F(GeraNFCePagamentos, TwoPaymentsBecomeTwoDetPagWithChangeAndCard) {
  Esquemas("Schemas/NFCe/ve400");
  test::WriteFile(dir_ / "VexollWSLocal.ini", "[Geral]\nversao_beta=0\n[Sefaz]\ntpAmb=2\n");

  std::string transacao = test_nfe::FixtureNFCe();
  transacao.insert(transacao.find("</Transacao>"), kPagamentos);
  const auto& cert = test::CertificadoSAN();
  const std::string xml = TWSNFe().GetXMLNFCe(
      transacao, "", enums::TEnumER_VexollSistemas, false, true,
      core::CriptografaTextoSegur("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), 7, "000001", "CSC-DE-TESTE-0123456789",
      cert.Senha, cert.Pfx, platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 10, 20, 30, 0}), 0);
  ASSERT_EQ(xml.rfind("<?xml", 0), 0u) << xml;

  const auto inicio = xml.find("<pag>");
  const auto fim = xml.find("</pag>");
  ASSERT_NE(inicio, std::string::npos);
  ASSERT_NE(fim, std::string::npos);
  EXPECT_EQ(xml.substr(inicio, fim + 6 - inicio),
            "<pag>"
            "<detPag><indPag>0</indPag><tPag>01</tPag><vPag>10.00</vPag></detPag>"
            "<detPag><indPag>0</indPag><tPag>03</tPag><vPag>15.00</vPag><card><tpIntegra>1</tpIntegra>"
            "<CNPJ>01027058000191</CNPJ><tBand>01</tBand><cAut>123456</cAut></card></detPag>"
            "<vTroco>1.50</vTroco></pag>");
  EXPECT_NE(xml.find("<vNF>23.50</vNF>"), std::string::npos);

  test::WriteFile(dir_ / "nota.xml", xml);
  auto xsd = test::Run(
      {"xmllint", "--noout", "--schema", std::string(VX_SOURCE_DIR) + "/schemas/nfe/nfe_v4.00.xsd", dir_ / "nota.xml"});
  EXPECT_EQ(xsd.ExitCode, 0) << xsd.Err;
}

}  // namespace
}  // namespace vx::invoice
