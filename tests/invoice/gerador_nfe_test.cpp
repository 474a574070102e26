// The build of the note model from the POS fixture's NFC-e, changed case by case: series,
// dates at midnight and dates with a zone, the recipient's phone and e-mail, the payments
// with change and instant payments, additional information and the destination rate.
#include "invoice/builder/gerador_nfe.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "domain/docemitido_item.h"
#include "domain/pagamentos.h"
#include "invoice/component/dfe_util.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/pasta_programa_fixture.h"
#include "platform/datetime.h"
#include "platform/exception.h"

namespace vx::invoice {
namespace {

namespace fs = std::filesystem;
using platform::Currency;

// These tests inspect the TNFe object that the generator fills, not the XML text. Gerar() rebuilds
// it from the current state of T_, and Falha() wraps the same build to obtain its error message.
class GeradorNfeTest : public test_nfe::PastaProgramaTest {
 protected:
  void SetUp() override {
    PastaProgramaTest::SetUp();
    T_ = TransacaoNFCe();
    ASSERT_TRUE(T_);
  }
  domain::TDocEmitido& Doc() { return *T_->DocEmitido(); }

  // The returned reference comes from the generator held in gerador_, which the next call
  // replaces. Finish reading one note before building another.
  TNFe& Gerar(const platform::TXSDateTime& emissao =
                   platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 10, 0, 0, 0})) {
    // The model given here is always NFC-e, even when a test changes the model of the document
    // itself.
    gerador_ = std::make_unique<TGeradorNfe>("", "", 0, nullptr, enums::mdNFCe, false, "", "", "");
    const auto& emitente = Doc().Emitente();
    gerador_->GerarDocEmitidoEletronico(*emitente, *emitente->EnderecoList()->First(), emissao, emissao, 0, "", true,
                                        false, false, enums::TEnumER_VexollSistemas, *T_);
    return gerador_->ZuziNFe().NotasFiscais().Items(0).NFe();
  }
  // An empty result means that the build succeeded. The generator stays in gerador_ afterwards, so
  // a test can still look at the note.
  std::string Falha() {
    try {
      Gerar();
    } catch (const platform::Exception& e) {
      return e.Message();
    }
    return "";
  }
  void Pagar(enums::TEnumTipoPagamento tipo, int valor, int troco, const std::string& autorizacao = "",
             bool entradaDeTroco = false) {
    // The list is created on the first payment, so a test that never calls Pagar() leaves the
    // transaction as the fixture made it.
    if (!T_->ListaPagamentos()) T_->SetListaPagamentos(std::make_shared<core::TVexollList<domain::TPagamento>>());
    auto p = std::make_shared<domain::TPagamento>();
    p->SetTipoPagamento(tipo);
    p->SetValorPagamento(Currency::FromInt(valor));
    p->SetValorTroco(Currency::FromInt(troco));
    p->SetAutorizacaoCartao(autorizacao);
    p->SetBandeiraCartao(enums::bcVazio);
    // Marks the entry as change handed back rather than money received; this is separate from the
    // change amount set on an ordinary payment.
    p->SetTroco(entradaDeTroco);
    T_->ListaPagamentos()->Add(p);
  }

  std::shared_ptr<domain::TTransacao> T_;
  std::unique_ptr<TGeradorNfe> gerador_;
};

TEST_F(GeradorNfeTest, SeriesThatAreNotNumbersOrZeroAreRefused) {
  Doc().SetSerieFiscal("0");
  // Zero is numeric but gets the same message as the text "A1"; an empty series has a message of
  // its own.
  EXPECT_EQ(Falha(), "Série fiscal (0) inválida, Verifique TD_SER.SEREXT, deve conter apenas números.");
  Doc().SetSerieFiscal("7");
  EXPECT_EQ(Gerar().Ide.serie, 7);
  Doc().SetSerieFiscal("");
  EXPECT_EQ(Falha(), "Série fiscal não definida para o Documento! Contate o suporte.");
  Doc().SetSerieFiscal("A1");
  EXPECT_EQ(Falha(), "Série fiscal (A1) inválida, Verifique TD_SER.SEREXT, deve conter apenas números.");
  // A manual note has no series of the authority's.
  Doc().SetModelo(enums::mdNotaManual);
  for (const char* serie : {"", "0"}) {
    Doc().SetSerieFiscal(serie);
    // Falha() must run first: it makes the build whose note the next line reads. For a manual note
    // both spellings are accepted and give series 0.
    EXPECT_EQ(Falha(), "") << serie;
    EXPECT_EQ(gerador_->ZuziNFe().NotasFiscais().Items(0).NFe().Ide.serie, 0) << serie;
  }
}

TEST_F(GeradorNfeTest, AnEmissionAtMidnightIsMovedToThreeOClock) {
  const auto meiaNoite = platform::EncodeDate(2024, 5, 10);
  // The value counts days, so three hours are 3.0 / 24 = 0.125 of a day. One second past midnight
  // is already a real time and stays as it is.
  EXPECT_DOUBLE_EQ(Gerar(meiaNoite).Ide.dEmi, meiaNoite + 3.0 / 24);
  const auto umSegundo = platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 0, 0, 1, 0});
  EXPECT_DOUBLE_EQ(Gerar(umSegundo).Ide.dEmi, umSegundo);
}

// A text that cannot be parsed is recorded as a failure, but the test goes on with whatever v then
// holds.
platform::TXSDateTime GeradorXsd(const std::string& texto) {
  platform::TXSDateTime v;
  EXPECT_TRUE(platform::TryParseXsdDateTime(texto, v)) << texto;
  return v;
}

TEST_F(GeradorNfeTest, AZonedEmissionIsTheInstantOnTheEmittersClockAndIsNotMoved) {
  // The fixture's emitter is in São Paulo (UTC-3); 03:00 UTC is its midnight, an instant
  // and not a date without a time.
  const TNFe& n = Gerar(GeradorXsd("2026-12-14T03:00:00Z"));
  EXPECT_EQ(platform::FormatXsdDateTime(n.Ide.dEmi), "2026-12-14T00:00:00.000");
  // Gerar() passes the same value for both dates, so this shows that the second one is converted
  // to the emitter's clock as well.
  EXPECT_EQ(platform::FormatXsdDateTime(n.Ide.dSaiEnt), "2026-12-14T00:00:00.000");
  // 13:20:30.500 at +05:30 is 07:50:30.500 UTC, and three hours less gives 04:50:30.500. This call
  // replaces the note behind n, which is not read again.
  EXPECT_EQ(platform::FormatXsdDateTime(Gerar(GeradorXsd("2026-12-14T13:20:30.500+05:30")).Ide.dEmi),
            "2026-12-14T04:50:30.500");
  EXPECT_EQ(platform::FormatXsdDateTime(Gerar(GeradorXsd("2026-12-14T13:20:30")).Ide.dEmi), "2026-12-14T13:20:30.000");
}

// Each state's clock for a date-time with a zone, under the writer's modes: what the note
// then writes (the wall time and the offset the writer gives it) names the same instant.
TEST(HoraFiscalDaUF, AZonedValueIsTheInstantOnTheStatesClock) {
  // porUF takes the offset from the state and the date; manual applies its fixed text whatever the
  // state, so 13:20:30Z for SP becomes 14:20:30 at +01:00.
  TTimeZoneConf porUF;
  porUF.SetModoDeteccao(tzPorUF);
  TTimeZoneConf manual;
  manual.SetModoDeteccao(tzManual);
  manual.SetTimeZoneStr("+01:00");
  struct Caso {
    const char* dado;
    const char* uf;
    const TTimeZoneConf* conf;
    const char* esperado;
  } casos[] = {
      {"2026-12-14T13:20:30Z", "SP", &porUF, "2026-12-14T10:20:30.000"},
      {"2026-12-14T13:20:30+05:30", "SP", &porUF, "2026-12-14T04:50:30.000"},
      {"2026-12-14T13:20:30-03:00", "SP", &porUF, "2026-12-14T13:20:30.000"},
      {"2026-12-14T13:20:30", "SP", &porUF, "2026-12-14T13:20:30.000"},  // no zone: kept as written
      {"2026-12-14T13:20:30", "AC", &porUF, "2026-12-14T13:20:30.000"},
      {"2026-12-14T02:00:00Z", "AM", &porUF, "2026-12-13T22:00:00.000"},
      {"2026-12-14T13:20:30-03:00", "AC", &porUF, "2026-12-14T11:20:30.000"},
      {"2027-01-01T02:59:59Z", "", &porUF, "2026-12-31T23:59:59.000"},  // no state counts as DF
      // São Paulo's last daylight-saving season: UTC-2 until the clocks went back at the
      // first moment of 2019-02-17, standard time from then on.
      {"2018-12-14T13:20:30Z", "SP", &porUF, "2018-12-14T11:20:30.000"},
      {"2018-12-14T13:20:30Z", "BA", &porUF, "2018-12-14T10:20:30.000"},
      {"2019-02-17T01:30:00Z", "SP", &porUF, "2019-02-16T23:30:00.000"},
      {"2019-02-17T03:30:00Z", "SP", &porUF, "2019-02-17T00:30:00.000"},
      {"2026-12-14T13:20:30Z", "SP", &manual, "2026-12-14T14:20:30.000"},
  };
  for (const Caso& c : casos) {
    const platform::TXSDateTime dado = GeradorXsd(c.dado);
    const platform::TDateTime local = HoraFiscalDaUF(dado, c.uf, *c.conf);
    EXPECT_EQ(platform::FormatXsdDateTime(local), c.esperado) << c.dado << " " << c.uf;
    // A value without a zone names no instant, so there is nothing to compare after the round
    // trip.
    if (!dado.HasZone) continue;
    // The first 19 characters drop the milliseconds, and GetUTC supplies the offset: 10:20:30 with
    // -03:00 is 13:20:30Z again. The row of 2019-02-17T01:30:00Z is the delicate one: its local
    // 23:30 occurred twice that night, and the comparison holds only if GetUTC answers -02:00 for
    // it.
    const platform::TXSDateTime escrito =
        GeradorXsd(platform::FormatXsdDateTime(local).substr(0, 19) + GetUTC(c.uf, local, *c.conf));
    EXPECT_EQ(platform::FormatXsdDateTime(escrito.UTC()), platform::FormatXsdDateTime(dado.UTC()))
        << c.dado << " " << c.uf;
  }
  TTimeZoneConf torto;
  torto.SetModoDeteccao(tzManual);
  // The offset lacks its colon, unlike the "+01:00" accepted above, and must be refused.
  torto.SetTimeZoneStr("-0300");
  try {
    HoraFiscalDaUF(GeradorXsd("2026-12-14T13:20:30Z"), "SP", torto);
    // Reached only if the call above did not throw.
    ADD_FAILURE() << "an offset the writer cannot print was taken";
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Fuso horário inválido: \"-0300\"");
  }
}

TEST_F(GeradorNfeTest, RecipientPhoneAndEmailWithinTheirLengths) {
  struct Caso {
    std::string fone, esperado;
  };
  // The padded number has five digits and the last one fifteen. Both leave the field empty: a
  // phone of unsuitable length is dropped, not cut to fit.
  for (const Caso& c : {Caso{" 12345 ", ""}, Caso{"1133334444", "1133334444"}, Caso{"123456789012345", ""}}) {
    Doc().Destinatario()->SetTelefone(c.fone);
    EXPECT_EQ(Gerar().Dest.EnderDest.fone, c.esperado) << c.fone;
  }
  // 49 letters plus the 12 characters of "@example.com" make 61, and the address is left out whole
  // rather than truncated.
  Doc().Destinatario()->SetEmail(std::string(49, 'a') + "@example.com");
  EXPECT_EQ(Gerar().Dest.Email, "");
  Doc().Destinatario()->SetEmail("cliente@example.com");
  EXPECT_EQ(Gerar().Dest.Email, "cliente@example.com");
}

TEST_F(GeradorNfeTest, PaymentsWithChangeAndAnInstantPayment) {
  Pagar(enums::tfDinheiro, 50, 0);
  Pagar(enums::tfDinheiro, 60, 5);
  // The entry flagged as change does not become a payment of the note, so four entries give three
  // payments.
  Pagar(enums::tfDinheiro, 5, 0, "", true);
  // Entered as a debit card, but its 32-character authorization makes the build treat it as an
  // instant payment.
  Pagar(enums::tfCartaoDebito, 10, 0, std::string(32, '7'));
  const TNFe& n = Gerar();
  // Fatal on a wrong count, because the lines below index into the list.
  ASSERT_EQ(n.pag.Count(), 3);
  EXPECT_EQ(n.pag.Items(0).vPag, Currency::FromInt(50));
  // The amount stays at the full 60 tendered; the change is not subtracted from it but reported
  // once in vTroco, as 5 and not as 10.
  EXPECT_EQ(n.pag.Items(1).vPag, Currency::FromInt(60));
  EXPECT_EQ(n.pag.vTroco, Currency::FromInt(5));
  EXPECT_EQ(n.pag.Items(2).tPag, TdfeFormaPagamento::fpPagamentoInstantaneo);
  EXPECT_EQ(n.pag.Items(2).CNPJ, "");
  // Index 3 here and index 2 in the note are the same payment, since the transaction's list still
  // includes the change entry.
  EXPECT_EQ(T_->ListaPagamentos()->Items(3)->Descricao(), "PIX");
}

TEST_F(GeradorNfeTest, WithoutPaymentsOneOfTheNoPaymentKind) {
  const TNFe& n = Gerar();
  ASSERT_EQ(n.pag.Count(), 1);
  // The note still carries one payment entry, of the no-payment kind and with value zero, instead
  // of an empty list.
  EXPECT_EQ(n.pag.Items(0).tPag, TdfeFormaPagamento::fpSemPagamento);
  EXPECT_EQ(n.pag.Items(0).vPag, Currency());
}

TEST_F(GeradorNfeTest, ObservationLinesAndEveryRateAPercentage) {
  // The destination rate set on the item is expected in pICMSST, as the same figure: 1.5 means 1.5
  // percent and is not divided by 100.
  Doc().Itens()->Items(0)->SetAliquotaICMS_UFDestino(Currency::FromDouble(1.5));
  const TNFe& n = Gerar();
  // Each observation line ends with a semicolon, the last one included.
  EXPECT_EQ(n.InfAdic.infCpl, "Obrigado pela preferencia;Volte sempre;");
  EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.pICMSST, Currency::FromDouble(1.5));
  EXPECT_EQ(n.Det.Count(), 2);
  EXPECT_EQ(n.Det.Items(1).Prod.cEAN, "SEM GTIN");
  EXPECT_EQ(n.Transp.modFrete, TdfeModalidadeFrete::mfSemFrete);
}

}  // namespace
}  // namespace vx::invoice
