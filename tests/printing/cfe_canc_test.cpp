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

using teste::CFeCancXml;
// The key is bare here, so the checks below add "CFe" wherever the model is meant to keep that
// prefix.
const std::string& kChaveCanc = teste::kChaveCFeCanc;

TEST(CFeCanc, ReadsTheCancellationApartFromTheSale) {
  TCFeCanc canc;
  // CFeCancXml inserts this argument as it stands, so the dest element has to bring its own tags.
  canc.SetXMLString(CFeCancXml("UTF-8", "<dest><CPF>12345678909</CPF></dest>", "Açougue Ltda"));
  EXPECT_EQ(canc.infCFe.ID, kChaveCanc);
  // ID loses its "CFe" prefix on reading, but chCanc keeps it, although the document writes both
  // attributes the same way.
  EXPECT_EQ(canc.infCFe.chCanc, "CFe" + kChaveCFe);
  EXPECT_EQ(canc.infCFe.versao, 0.08);
  // infCFe holds the day of the cancellation and ide the day of the sale; the document has a dEmi
  // at both levels, and mixing them would swap the two dates.
  EXPECT_EQ(canc.infCFe.dEmi(), EncodeDate(2024, 2, 2).Value);
  EXPECT_EQ(canc.ide.dEmi(), EncodeDate(2024, 1, 15).Value);
  EXPECT_NEAR(canc.infCFe.hEmi(), platform::EncodeTime(10, 10, 10).Value, 1e-9);
  EXPECT_EQ(canc.ide.nCFe, 778);
  EXPECT_EQ(canc.ide.modelo, 59);
  EXPECT_EQ(canc.Emit.xNome, "Açougue Ltda");
  EXPECT_EQ(canc.Emit.EnderEmit.xMun, "São Paulo");
  EXPECT_EQ(canc.Dest.CNPJCPF, "12345678909");
  // Raw money counts ten-thousandths, so 12.34 is 123400.
  EXPECT_EQ(canc.Total.vCFe, platform::Currency::FromRaw(123400));
  ASSERT_EQ(canc.InfAdic.obsFisco.Count(), 1);
  EXPECT_EQ(canc.Signature.URI, "#CFe" + kChaveCanc);

  // A second cancellation starts from a cleared model.
  const std::string segunda = platform::Utf8ToAnsi(CFeCancXml("windows-1252", "", "Açougue Dois"));
  canc.SetXMLString(segunda);
  EXPECT_EQ(canc.Dest.CNPJCPF, "");
  // The first load had already added one observation, so a model that was not cleared would hold
  // two here.
  EXPECT_EQ(canc.InfAdic.obsFisco.Count(), 1);
  EXPECT_EQ(canc.Emit.xNome, "Açougue Dois");
  // The text comes back in the Windows-1252 bytes that were loaded, while xNome above is compared
  // as UTF-8.
  EXPECT_EQ(canc.GetAsXMLString(), segunda);
}

TEST(CFeCanc, ClearKeepsTheCancellationTimeAndBadDatesRaise) {
  TCFeCanc canc;
  canc.SetXMLString(CFeCancXml("UTF-8", "", "x"));
  canc.Clear();
  EXPECT_EQ(canc.infCFe.ID, "");
  // Clear resets the identification and the issuer but leaves the cancellation's own date
  // standing, unlike ide.dhEmi, which goes to zero.
  EXPECT_EQ(canc.infCFe.dEmi(), EncodeDate(2024, 2, 2).Value);
  EXPECT_EQ(canc.ide.nserieSAT, 0);
  EXPECT_EQ(canc.ide.dhEmi.Value, 0);
  EXPECT_EQ(canc.Emit.EnderEmit.CEP, 0);

  std::string ruim = CFeCancXml("UTF-8", "", "x");
  // The first match is the sale's dEmi inside ide, as the cancellation itself is dated 20240202.
  ruim.replace(ruim.find("20240115"), 8, "2024AB15");
  EXPECT_THROW(canc.SetXMLString(ruim), platform::EConvertError);
  EXPECT_EQ(canc.XMLOriginal, "");
  // After the failed load there is no original text to hand back, so asking for the XML raises
  // too.
  EXPECT_THROW(canc.GetAsXMLString(), platform::Exception);
}

}  // namespace
}  // namespace vx::printing
