// The fiscal tables: text forms with the program's own number settings, and the lookups.
#include <gtest/gtest.h>

#include <clocale>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "support/test_support.h"

namespace vx::fiscalprinter {
namespace {

using testing::ComponenteTeste;
using testing::DriverTeste;

// The program's separator set for one test and put back.
class SeparadorDecimal {
 public:
  explicit SeparadorDecimal(char separador) : antes_(core::GetProcessFormatSettings()) {
    auto fs = antes_;
    fs.DecimalSeparator = separador;
    fs.ThousandSeparator = separador == '.' ? ',' : '.';
    core::SetProcessFormatSettings(fs);
  }
  ~SeparadorDecimal() { core::SetProcessFormatSettings(antes_); }

 private:
  core::FormatSettings antes_;
};

TEST(TabelasTest, RateTextFormFollowsTheProgramsSeparatorNotTheMachines) {
  // Whatever the C library's numeric locale says, the program's own settings decide.
  const std::string localeAntes = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "C");
  {
    SeparadorDecimal ponto('.');
    DUVIvUZEAliquota a;
    a.SetAsString("1|01|18|T|250.5|");
    EXPECT_EQ(a.Sequencia, 1);
    EXPECT_EQ(a.Indice, "01");
    EXPECT_EQ(a.Aliquota.ToDouble(), 18);
    EXPECT_EQ(a.Tipo(), 'T');
    EXPECT_EQ(a.Total, 250.5);
    EXPECT_EQ(a.AsString(), "1|01|18|T|250.5|");
    a.SetAsString("1|01|18");  // too few fields: unchanged
    EXPECT_EQ(a.AsString(), "1|01|18|T|250.5|");
    EXPECT_THROW(a.SetAsString("1|01|18,5|T|0|"), platform::EConvertError);
  }
  SeparadorDecimal virgula(',');
  DUVIvUZEAliquota a;
  a.SetAsString("3|03|12,5|s|10,125|");
  EXPECT_EQ(a.Tipo(), 'S');
  EXPECT_EQ(a.AsString(), "3|03|12,5|S|10,12|");  // totals rounded to cents, halves to even
  std::setlocale(LC_NUMERIC, localeAntes.c_str());
}

TEST(TabelasTest, TextFormsOfEveryRecord) {
  SeparadorDecimal ponto('.');
  DUVIvUZERelatorioGerencial rg;
  rg.SetAsString("02|SANGRIA|5");
  EXPECT_EQ(rg.AsString(), "02|SANGRIA|5");
  DUVIvUZEFormaPagamento fpg;
  fpg.SetAsString("01|DINHEIRO|-1|10.5|01/02/2024|CF|");
  EXPECT_TRUE(fpg.PermiteVinculado);
  EXPECT_EQ(fpg.AsString(), "01|DINHEIRO|-1|10.5|01/02/2024|CF|");
  fpg.SetAsString("01|CARTAO|false|0|01/02/2024 10:30:00|CF|");
  EXPECT_EQ(fpg.AsString(), "01|CARTAO|0|0|01/02/2024 10:30:00|CF|");
  DUVIvUZEComprovanteNaoFiscal cnf;
  cnf.SetAsString("03|SUPRIMENTO|TRUE|01|2.125|7|");
  EXPECT_EQ(cnf.AsString(), "03|SUPRIMENTO|-1|01|2.12|7|");
  DUVIvUZETotalizadorNaoTributado t;
  t.SetAsString("FS1|S|1|");
  EXPECT_EQ(t.AsString(), "FS1|S|1|");
  EXPECT_THROW(t.SetTipo('s'), EZUZiECFErro);
  DUVIvUZEAliquota a;
  a.SetTipo(' ');
  EXPECT_EQ(a.Tipo(), 'T');
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([&] { a.SetTipo('X'); }),
            "Valores válidos para DUVIvUZEAliquota.Tipo: \"T\" - ICMS ou \"S\" - ISS");

  DUVIvUZEAliquotas lista;
  for (int i = 0; i < 3; ++i) lista.New();
  EXPECT_EQ(lista[2]->Sequencia, 3);
  auto outra = std::make_shared<DUVIvUZEAliquota>();
  outra->Sequencia = 9;
  lista.SetObject(0, outra);
  EXPECT_EQ(lista[0]->Sequencia, 9);
}

class LookupTest : public ::testing::Test {
 protected:
  LookupTest() {
    driver.fpMFD = true;
    auto& aliquotas = *driver.GetAliquotas();
    for (auto [indice, valor, tipo] : {std::tuple{"01", 18.0, 'T'}, {"02", 5.0, 'S'}, {"03", 5.0, 'T'}, {"04", 12.004, 'T'}}) {
      auto a = aliquotas.New();
      a->Indice = indice;
      a->Aliquota = platform::Decimal::DeDouble(valor);
      a->SetTipo(tipo);
    }
    for (auto [indice, descricao] : {std::pair{"01", "DINHEIRO"}, {"02", "CARTÃO CRÉDITO"}, {"03", " "}}) {
      auto f = driver.GetFormasPagamentos()->New();
      f->Indice = indice;
      f->Descricao = descricao;
    }
  }
  ComponenteTeste componente{false};
  DriverTeste driver{&componente};
};

TEST_F(LookupTest, RateByText) {
  struct Caso {
    std::string texto, reescrito, erro;
    const char* indice;  // nullptr: no rate returned
  } casos[] = {
      {"18", "01", "", "01"},
      {"18T", "01", "", "01"},
      {"5S", "02", "", "02"},
      {"5", "02", "", "02"},  // either type: the first in the list
      {"5T", "03", "", "03"},
      {"5,00T", "03", "", "03"},
      {"1.2,00", "04", "", "04"},  // all separators but the last are dropped: 12.00
      {"T01", "01", "", "01"},
      {"S02", "02", "", "02"},
      {"T09", "T09", "", nullptr},  // no such rate: none, text unchanged
      {"F", "F1", "", nullptr},
      {"I", "I1", "", nullptr},
      {"NS", "NS1", "", nullptr},
      {"SI", "IS1", "", nullptr},
      {"SF", "FS1", "", nullptr},
      {"F9", "F3", "Aliquota inválida: F3", nullptr},
      {"7", "7", "Aliquota não encontrada: 7", nullptr},
      {"XY", "XY", "Aliquota inválida: XY", nullptr},
      {"", "", "Aliquota inválida: ", nullptr},
  };
  for (const auto& c : casos) {
    std::string texto = c.texto;
    std::shared_ptr<DUVIvUZEAliquota> achada;
    const std::string erro = test::ErrorOf<EZUZiECFCMDInvalido>([&] { achada = driver.AchaICMSAliquota(texto); });
    EXPECT_EQ(erro, c.erro.empty() ? "(no error)" : c.erro) << c.texto;
    EXPECT_EQ(texto, c.reescrito) << c.texto;
    EXPECT_EQ(achada ? achada->Indice : "none", c.indice ? c.indice : "none") << c.texto;
  }
}

// The wanted rate is rounded to cents on the digits the POS wrote, halves away from zero: an
// exact half cent goes up (the double nearest 17.995 lies below it and went down), and digits past
// what a double keeps decide nothing but their own rounding.
TEST_F(LookupTest, RateByValueRoundsThePOSsDigits) {
  struct Caso {
    const char* valor;
    char tipo;
    const char* indice;  // nullptr: no rate
  } casos[] = {
      {"18", 'T', "01"},
      {"17.995", 'T', "01"},
      {"17.9949999999999999999", 'T', nullptr},
      {"18.0049999999999999999", ' ', "01"},
      {"5", ' ', "02"},
      {"5", 'T', "03"},
      {"5.004", 'X', "02"},  // a type other than S or T matches either
      {"12.004", 'T', "04"},
      {"12.005", 'T', nullptr},  // 12.01: the table's 12.004 is 12.00
      {"-18", 'T', nullptr},
      {"NaN", 'T', nullptr},
      {"", 'T', nullptr},
  };
  for (const auto& c : casos) {
    const auto achada = driver.AchaICMSAliquota(platform::Decimal::Parse(c.valor), c.tipo);
    EXPECT_EQ(achada ? achada->Indice : "none", c.indice ? c.indice : "none") << c.valor << " " << c.tipo;
  }
  // The text form searches the digits written, not their double.
  std::string texto = "17.995T";
  ASSERT_NE(driver.AchaICMSAliquota(texto), nullptr);
  EXPECT_EQ(texto, "01");
}

TEST_F(LookupTest, NonTaxedTotalisersAndTheirSums) {
  auto& t = *driver.GetTotalizadoresNaoTributados();
  std::vector<std::string> codigos;
  for (const auto& x : t) codigos.push_back(x->Indice + x->Tipo());
  EXPECT_EQ(codigos, (std::vector<std::string>{"F1T", "I1T", "N1T", "FS1S", "IS1S", "NS1S"}));
  auto f2 = t.New();
  f2->Indice = "F2";
  t[0]->Total = 1.005;
  f2->Total = 2;
  t[3]->Total = 100;  // FS1 is not an "F" totaliser
  EXPECT_EQ(driver.SomaTotalizadorNaoTributadoIndice("f"), 3.0);
  EXPECT_EQ(driver.SomaTotalizadorNaoTributadoIndice("FS"), 100.0);
  EXPECT_EQ(driver.AchaTotalizadorNaoTributadoIndice("is1"), t[4]);
}

TEST_F(LookupTest, PaymentFormByDescription) {
  struct Caso {
    std::string descricao;
    bool exata, ignoraCaixa, ignoraAcento;
    const char* indice;
  } casos[] = {
      {"", false, false, false, "01"},  // an empty prefix matches the first form
      {"", true, false, false, "03"},   // exactly: the blank description
      {"DIN", false, false, false, "01"},
      {"DIN", true, false, false, nullptr},
      {"dinheiro  ", true, true, false, "01"},
      {"cartao credito", true, true, true, "02"},
      {"cartao credito", true, true, false, nullptr},
      {"cartão", false, true, false, "02"},
  };
  for (const auto& c : casos) {
    const auto f = driver.AchaFPGDescricao(c.descricao, c.exata, c.ignoraCaixa, c.ignoraAcento);
    EXPECT_EQ(f ? f->Indice : "none", c.indice ? c.indice : "none") << c.descricao << c.exata;
  }
  EXPECT_EQ(driver.AchaFPGIndice("01")->Descricao, "DINHEIRO");
  EXPECT_EQ(driver.AchaFPGIndice(" 01"), nullptr);
}

TEST(ConsumidorTest, AssignmentRules) {
  DUVIvUZEConsumidor c;
  EXPECT_TRUE(c.Enviado());  // nothing assigned counts as sent
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([&] { c.AtribuiConsumidor("   ", "", ""); }), "CPF/CNPJ Não informado");
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([&] { c.AtribuiConsumidor("123", "", "Rua A"); }),
            "Para informar o Endereço é necessário informar o Nome");
  c.AtribuiConsumidor(" 123 ", "", "");
  EXPECT_EQ(c.Documento(), "123");
  EXPECT_TRUE(c.Atribuido());
  EXPECT_FALSE(c.Enviado());
  c.Zera();
  EXPECT_FALSE(c.Atribuido());
}

TEST(InformacoesTest, NamedAnswerValues) {
  TZUZiInformacoes i;
  i.AddField("SubTotal", "1.234,56");
  i.AddField("Itens", " 12 ");
  i.AddField("subtotal", "10,00");  // the same name in another case replaces the value
  EXPECT_EQ(i.Count(), 2);
  EXPECT_EQ(i.AsFloat("SUBTOTAL"), 10.0);
  EXPECT_EQ(i.AsInteger("itens"), 12);
  i.AddField("Texto", "abc");
  EXPECT_EQ(i.AsInteger("Texto"), 0);
  EXPECT_EQ(i.AsFloat("Texto"), 0);
  EXPECT_EQ(test::ErrorOf<EZUZiECFErro>([&] { i.FieldByName("Nada"); }), "Campo \"Nada\" não encontrado.");
  test::TempDir dir;
  i.SaveToFile(dir / "r.txt");
  EXPECT_EQ(test::ReadFile(dir / "r.txt"), "SubTotal=10,00\r\nItens= 12 \r\nTexto=abc\r\n");
  TZUZiInformacoes lida;
  lida.LoadFromFile(dir / "r.txt");
  EXPECT_EQ(lida.FieldByName("texto"), "abc");
  EXPECT_EQ(lida.Count(), 3);
}

}  // namespace
}  // namespace vx::fiscalprinter
