// The day's closing data record: its text, the values it derives, and how the driver base
// fills it through a printer whose readings a test sets.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "fiscalprinter/driver/dados_rz.h"

namespace vx::fiscalprinter {
namespace {

// Builds a new rate on every call and leaves Sequencia alone, because the numbering test expects
// AdicionaAliquota to assign it.
std::shared_ptr<DUVIvUZEAliquota> Aliquota(const char* indice, char tipo, double valor, double total) {
  auto a = std::make_shared<DUVIvUZEAliquota>();
  a->Indice = indice;
  a->SetTipo(tipo);
  a->Aliquota = platform::Decimal::DeDouble(valor);
  a->Total = total;
  return a;
}

// A record with nothing given still writes these three section headers; the sections for rates,
// non-fiscal totals, reports and payments appear only once they have entries.
const std::string kVazio = "[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n";

TEST(DadosRZ, TextosDeReferencia) {
  struct Caso {
    const char* nome;
    std::function<void(DUVIvUZEDadosRZ&)> preenche;
    std::string texto;
  };
  // In the rate line, 01T1800 joins the index, the type and the rate in hundredths, so 18 becomes
  // 1800.
  const Caso casos[] = {
      {"limpo", [](DUVIvUZEDadosRZ&) {}, kVazio},
      {"aliquota",
       [](DUVIvUZEDadosRZ& rz) { rz.AdicionaAliquota(Aliquota("01", 'T', 18, 100)); },
       "[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[Aliquotas]\r\n01T1800 = 100,00\r\n\r\n[OutrasICMS]\r\n\r\n"},
      {"contadores e valor negativo",
       [](DUVIvUZEDadosRZ& rz) {
         rz.COO = 123;
         // An explicit zero must be printed as 000000, unlike a counter never given, which the
         // empty record omits.
         rz.GNFC = 0;
         rz.NumeroDeSerie = "ABC1";
         // Negative amounts are still written, so the writer cannot take every value below zero as
         // absent.
         rz.TotalTroco = -0.5;
       },
       "[ECF]\r\nNumSerie = ABC1\r\nNumCOO = 000123\r\nNumNFC = 000000\r\nNumGNFC = 000000\r\n\r\n"
       "[Totalizadores]\r\nTotalTroco = -0,50\r\n\r\n[OutrasICMS]\r\n\r\n"},
      {"nao fiscais",
       [](DUVIvUZEDadosRZ& rz) {
         // The indexes check the fixed width of two: "1" is padded to "1 " and "023" is cut to
         // "02". All totals come first, then the counters under CON_ with four digits.
         for (auto [indice, descricao, total, contador] :
              {std::tuple{"1", "SANGRIA", 20.0, 3}, std::tuple{"023", "SUPRIMENTO", 7.25, 12}}) {
           auto c = rz.TotalizadoresNaoFiscais->New();
           c->Indice = indice;
           c->Descricao = descricao;
           c->Total = total;
           c->Contador = contador;
         }
       },
       "[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n[NaoFiscais]\r\n1 _SANGRIA = 20,00\r\n"
       "02_SUPRIMENTO = 7,25\r\nCON_SANGRIA = 0003\r\nCON_SUPRIMENTO = 0012\r\n\r\n"},
      {"datas, relatorios e meios",
       [](DUVIvUZEDadosRZ& rz) {
         rz.DataDaImpressora = platform::EncodeDate(2025, 2, 28);
         rz.SetDataDoMovimento(platform::EncodeDate(2025, 2, 27).Value + 0.75);
         rz.RelatorioGerencial->New()->Indice = "01";
         auto f = rz.MeiosDePagamento->New();
         f->Indice = "02";
         f->Descricao = "CARTAO";
         f->Total = 1234.5;
       },
       "[ECF]\r\nDataECF = 28/02/25\r\nDataMovimento = 27/02/25\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n"
       "\r\n[RelatoriosGerenciais]\r\n01_ = 0000\r\n\r\n[MeiosDePagamento]\r\n02_CARTAO = 1234,50\r\n"},
  };
  for (const Caso& c : casos) {
    DUVIvUZEDadosRZ rz;
    c.preenche(rz);
    EXPECT_EQ(rz.MontaDadosReducaoZ(), c.texto) << c.nome;
    // Clearing must empty the lists as well as the plain fields, or their optional sections would
    // remain in the text.
    rz.Clear();
    EXPECT_EQ(rz.MontaDadosReducaoZ(), kVazio) << c.nome;
  }
  DUVIvUZEDadosRZ rz;
  // The fraction 0.75 is 18:00. The text shows only the date, so the stored value is compared to
  // prove that the setter drops the time.
  rz.SetDataDoMovimento(platform::EncodeDate(2025, 2, 27).Value + 0.75);
  EXPECT_EQ(rz.DataDoMovimento().Value, platform::EncodeDate(2025, 2, 27).Value);
}

TEST(DadosRZ, AliquotasNumeradasPorTipoEValoresVirtuais) {
  DUVIvUZEDadosRZ rz;
  // Mixing the types shows that each list counts for itself: index 03 is the second T and gets 2,
  // while the only S gets 1.
  rz.AdicionaAliquota(Aliquota("01", 'T', 18, 10));
  rz.AdicionaAliquota(Aliquota("02", 'S', 5, 4));
  rz.AdicionaAliquota(Aliquota("03", 'T', 7, 20));
  EXPECT_EQ((*rz.ICMS)[1]->Sequencia, 2);
  EXPECT_EQ((*rz.ISSQN)[0]->Sequencia, 1);
  rz.DescontoICMS = 1;
  rz.CalculaValoresVirtuais();
  EXPECT_DOUBLE_EQ(rz.TotalICMS, 30);
  EXPECT_DOUBLE_EQ(rz.TotalISSQN, 4);
  // Still -1, the mark of a value not given, and it must not enter the sums: gross is 30 + 4 + 1 =
  // 35.
  EXPECT_DOUBLE_EQ(rz.TotalOperacaoNaoFiscal, -1);
  EXPECT_DOUBLE_EQ(rz.ValorVendaBruta, 35);
  EXPECT_DOUBLE_EQ(rz.VendaLiquida, 35 - 1 - 4);

  // Nothing given, or a sum of nothing: gross and net sales stay absent.
  DUVIvUZEDadosRZ zero;
  // A rate with a zero total gives a real TotalICMS of 0, yet a gross sum of 0 leaves both sales
  // values at -1.
  zero.AdicionaAliquota(Aliquota("01", 'T', 18, 0));
  zero.CalculaValoresVirtuais();
  EXPECT_DOUBLE_EQ(zero.TotalICMS, 0);
  EXPECT_DOUBLE_EQ(zero.ValorVendaBruta, -1);
  EXPECT_DOUBLE_EQ(zero.VendaLiquida, -1);
}

}  // namespace
}  // namespace vx::fiscalprinter
