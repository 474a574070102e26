// The CF-e-SAT cancellation read into its model for the cancellation extract.
#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"
#include "printing/sat/cfe_canc.h"
#include "printing/cfe_fixture.h"

namespace vx::printing {
namespace {

using platform::EncodeDate;
using teste::kChaveCFe;

const std::string kChaveCanc = "35240211222333000181590009000012340000012346";

std::string Cancelamento(const std::string& encoding, const std::string& dest, const std::string& xNome) {
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><CFeCanc><infCFe Id=\"CFe" + kChaveCanc +
         "\" chCanc=\"CFe" + kChaveCFe + "\" versao=\"0.08\"><dEmi>20240202</dEmi><hEmi>101010</hEmi>"
         "<ide><cUF>35</cUF><cNF>654321</cNF><mod>59</mod><nserieSAT>900001234</nserieSAT><nCFe>000778</nCFe>"
         "<dEmi>20240115</dEmi><hEmi>134501</hEmi><cDV>6</cDV><CNPJ>16716114000172</CNPJ>"
         "<signAC>SGR</signAC><assinaturaQRCODE>QR==</assinaturaQRCODE><numeroCaixa>002</numeroCaixa></ide>"
         "<emit><CNPJ>11222333000181</CNPJ><xNome>" + xNome + "</xNome><enderEmit><xMun>São Paulo</xMun>"
         "<CEP>01001000</CEP></enderEmit></emit>" + dest + "<total><vCFe>12.34</vCFe></total>"
         "<infAdic><obsFisco xCampo=\"c\"><xTexto>t</xTexto></obsFisco></infAdic></infCFe>"
         "<Signature><Reference URI=\"#CFe" + kChaveCanc + "\"/><DigestValue>D</DigestValue></Signature></CFeCanc>";
}

TEST(CFeCanc, ReadsTheCancellationApartFromTheSale) {
  TCFeCanc canc;
  canc.SetXMLString(Cancelamento("UTF-8", "<dest><CPF>12345678909</CPF></dest>", "Açougue Ltda"));
  EXPECT_EQ(canc.infCFe.ID, kChaveCanc);
  EXPECT_EQ(canc.infCFe.chCanc, "CFe" + kChaveCFe);
  EXPECT_EQ(canc.infCFe.versao, 0.08);
  EXPECT_EQ(canc.infCFe.dEmi(), EncodeDate(2024, 2, 2).Value);
  EXPECT_EQ(canc.ide.dEmi(), EncodeDate(2024, 1, 15).Value);
  EXPECT_NEAR(canc.infCFe.hEmi(), platform::EncodeTime(10, 10, 10).Value, 1e-9);
  EXPECT_EQ(canc.ide.nCFe, 778);
  EXPECT_EQ(canc.ide.modelo, 59);
  EXPECT_EQ(canc.Emit.xNome, "Açougue Ltda");
  EXPECT_EQ(canc.Emit.EnderEmit.xMun, "São Paulo");
  EXPECT_EQ(canc.Dest.CNPJCPF, "12345678909");
  EXPECT_EQ(canc.Total.vCFe, platform::Currency::FromRaw(123400));
  ASSERT_EQ(canc.InfAdic.obsFisco.Count(), 1);
  EXPECT_EQ(canc.Signature.URI, "#CFe" + kChaveCanc);

  // A second cancellation starts from a cleared model.
  const std::string segunda = platform::Utf8ToAnsi(Cancelamento("windows-1252", "", "Açougue Dois"));
  canc.SetXMLString(segunda);
  EXPECT_EQ(canc.Dest.CNPJCPF, "");
  EXPECT_EQ(canc.InfAdic.obsFisco.Count(), 1);
  EXPECT_EQ(canc.Emit.xNome, "Açougue Dois");
  EXPECT_EQ(canc.GetAsXMLString(), segunda);
}

TEST(CFeCanc, ClearKeepsTheCancellationTimeAndBadDatesRaise) {
  TCFeCanc canc;
  canc.SetXMLString(Cancelamento("UTF-8", "", "x"));
  canc.Clear();
  EXPECT_EQ(canc.infCFe.ID, "");
  EXPECT_EQ(canc.infCFe.dEmi(), EncodeDate(2024, 2, 2).Value);
  EXPECT_EQ(canc.ide.nserieSAT, 0);
  EXPECT_EQ(canc.ide.dhEmi.Value, 0);
  EXPECT_EQ(canc.Emit.EnderEmit.CEP, 0);

  std::string ruim = Cancelamento("UTF-8", "", "x");
  ruim.replace(ruim.find("20240115"), 8, "2024AB15");
  EXPECT_THROW(canc.SetXMLString(ruim), platform::EConvertError);
  EXPECT_EQ(canc.XMLOriginal, "");
  EXPECT_THROW(canc.GetAsXMLString(), platform::Exception);
}

}  // namespace
}  // namespace vx::printing
