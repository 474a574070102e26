// The apportioning of a document's discount or surcharge, other charges, freight, insurance
// and customs expenses over its items, checked against an independent model of the same
// rules written with Python's decimal module (exact decimals, halves to even).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/test_support.h"
#include "tax/arredondamento.h"
#include "tax/tax_test_support.h"

namespace vx::tax::testing {
namespace {

// Spreads document-level amounts over the items of small sales and compares each item's share with
// the share computed by a Python decimal script. The case table is written as text lines to the
// script's standard input, and its answer lines are read back in the same order, so a case and its
// expected shares are paired by index alone. For each case the main test builds a new sale, sets
// the one document field the case names, runs the tax calculation and reads the matching field of
// the items. The remaining tests use literal values for situations the script does not model:
// shares that must be kept, totals derived from shares, and the rounding function itself.
enum class Campo { Desconto, OutrasTaxas, Frete, Seguro, Aduaneiras };

// The amount stays as text so that Python builds an exact Decimal from it, while the C++ side
// parses the same characters with strtod. Neither side sees a value already rounded by the other.
struct Caso {
  const char* Nome;
  Campo Valor;
  const char* Documento;  // decimal text, as the POS sends it
  std::vector<ItemTeste> Itens;
};

// These words are the first token of each line sent to the script. It tests only for "desconto"
// and "frete"; the other three fall into its last branch, so changing one of those two words here
// would silently select the wrong rule.
const char* NomeCampo(Campo c) {
  switch (c) {
    case Campo::Desconto: return "desconto";
    case Campo::OutrasTaxas: return "outras";
    case Campo::Frete: return "frete";
    case Campo::Seguro: return "seguro";
    case Campo::Aduaneiras: return "aduaneiras";
  }
  // Reached only by a value outside the enumerators; it gives the function a result on that path
  // too.
  return "";
}

// Reads one case per line: "<field> <value> <price>:<promotion>:<delivery> ..." and prints
// the items' shares in the same order.
const char* kModeloPython = R"PY(
import sys
from decimal import Decimal, ROUND_HALF_EVEN

def q(x):
    return x.quantize(Decimal("0.01"), rounding=ROUND_HALF_EVEN)

for line in sys.stdin:
    parts = line.split()
    if not parts:
        continue
    field, value = parts[0], Decimal(parts[1])
    items = []
    for p in parts[2:]:
        price, promo, delivery = p.split(":")
        items.append((Decimal(price), promo == "1", delivery == "1"))
    total = sum(i[0] for i in items)
    shares = [Decimal(0)] * len(items)
    if field == "desconto":
        discount = value < 0
        excluded = [discount and i[1] for i in items]
        base = total - sum(i[0] for i, e in zip(items, excluded) if e) if discount else total
        shares = [Decimal(0) if e else q(value * i[0] / base) for i, e in zip(items, excluded)]
        rest = q(abs(value) - abs(sum(shares)))
        if rest != 0:
            if discount:
                rest = -rest
            for k, i in enumerate(items):
                fits = not (rest < 0 and abs(rest + shares[k]) > i[0])
                if not excluded[k] and fits:
                    shares[k] += rest
                    break
    elif field == "frete":
        delivered = [i[2] for i in items]
        if any(delivered):
            base = q(total - sum(q(i[0]) for i in items if not i[2]))
            shares = [q(value * (i[0] / base)) if i[2] else Decimal(0) for i in items]
            first = delivered.index(True)
        else:
            shares = [q(value * (i[0] / total)) for i in items]
            first = 0
        shares[first] += q(value - sum(shares))
    else:
        shares = [q(i[0] * value / total) for i in items]
        shares[0] += q(value - sum(shares))
    print(" ".join(str(s) for s in shares))
)PY";

// The order matters, because expected shares are matched by position. Two cases worth tracing:
// -0.08 over 0.01 and three times 0.03 rounds to -0.01 and three times -0.02, leaving -0.01; the
// first item would reach 0.02, more than its price, so the second takes it and becomes -0.03. With
// -0.04 over three items of 0.01 no item has room, and the shares add up to only -0.03.
const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {"desconto sobre tres itens iguais", Campo::Desconto, "-10.00", {{10}, {10}, {10}}},
      {"acrescimo sobre tres itens iguais", Campo::Desconto, "10.00", {{10}, {10}, {10}}},
      {"meio centavo a par", Campo::Desconto, "-0.05", {{10}, {10}}},
      {"desconto sobre valores quebrados", Campo::Desconto, "-1.00", {{33.33}, {33.33}, {33.34}}},
      {"desconto fora do item em promocao", Campo::Desconto, "-5.00", {{10, true}, {20}, {20}}},
      {"resto no primeiro item sem promocao", Campo::Desconto, "-10.00", {{10, true}, {10}, {10}, {10}}},
      {"resto que excederia o primeiro item", Campo::Desconto, "-0.08", {{0.01}, {0.03}, {0.03}, {0.03}}},
      {"resto que nenhum item comporta", Campo::Desconto, "-0.04", {{0.01}, {0.01}, {0.01}}},
      {"acrescimo com item em promocao", Campo::Desconto, "7.00", {{10, true}, {20}, {5.55}}},
      {"outras taxas", Campo::OutrasTaxas, "10.00", {{10}, {10}, {10}}},
      {"outras taxas quebradas", Campo::OutrasTaxas, "2.35", {{1.5}, {2.25}, {0.7}}},
      {"seguro", Campo::Seguro, "10.00", {{10}, {10}, {10}}},
      {"seguro com promocao", Campo::Seguro, "0.99", {{10, true}, {20}, {33.3}}},
      {"despesas aduaneiras", Campo::Aduaneiras, "10.00", {{10}, {10}, {10}}},
      {"despesas aduaneiras quebradas", Campo::Aduaneiras, "123.45", {{7.77}, {19.99}, {0.01}}},
      {"frete sem entrega", Campo::Frete, "10.00", {{10}, {10}, {10}}},
      {"frete quebrado sem entrega", Campo::Frete, "7.77", {{19.99}, {5.01}, {100}}},
      {"frete so para o item entregue", Campo::Frete, "10.00", {{50, false, true}, {50}}},
      {"frete entre itens entregues", Campo::Frete, "10.00", {{30}, {30, false, true}, {40, false, true}}},
      {"resto do frete no primeiro entregue", Campo::Frete, "1.00", {{5}, {1, false, true}, {1, false, true}, {1, false, true}}},
  };
  return casos;
}

// Streams print a bool as 0 or 1 by default, which is what the script compares with "1". Prices go
// out with the default six significant digits, enough for the table's values; a longer price would
// reach Python rounded.
std::string Entrada() {
  std::ostringstream s;
  for (const Caso& c : Casos()) {
    s << NomeCampo(c.Valor) << ' ' << c.Documento;
    for (const ItemTeste& i : c.Itens) s << ' ' << i.Preco << ':' << i.Promocao << ':' << i.Entrega;
    s << '\n';
  }
  return s.str();
}

// One interpreter run answers all the cases, one output line per case. The checks are EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value; after a failed
// run the caller's size check stops the test.
std::vector<std::vector<double>> Esperados() {
  EXPECT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "the decimal model needs /usr/bin/python3";
  auto r = test::Run({"/usr/bin/python3", "-c", kModeloPython}, std::chrono::seconds(60), {}, "", Entrada());
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  std::vector<std::vector<double>> linhas;
  std::istringstream in(r.Out);
  std::string linha;
  while (std::getline(in, linha)) {
    std::istringstream campos(linha);
    std::vector<double> valores;
    std::string v;
    while (campos >> v) valores.push_back(std::strtod(v.c_str(), nullptr));
    linhas.push_back(valores);
  }
  return linhas;
}

// Must pair each field with the same item member that the test's switch pairs with the document.
// The customs share is a Currency and is converted so that all five compare as double.
double Rateado(const TImpostosItemDocumento& i, Campo c) {
  switch (c) {
    case Campo::Desconto: return i.DescAcrescRateado;
    case Campo::OutrasTaxas: return i.OutrasTaxasRateado;
    case Campo::Frete: return i.ValorFreteRateado;
    case Campo::Seguro: return i.ValorSeguroRateado;
    case Campo::Aduaneiras: return i.ValorDespAduaneiras.ToDouble();
  }
  return 0;
}

TEST(Rateio, SharesAndRemaindersAgreeWithTheDecimalModel) {
  StubNosSlots slots;
  const auto esperados = Esperados();
  // Fatal on purpose: the loop indexes both lists with k, and a short answer from the script would
  // be read past its end.
  ASSERT_EQ(esperados.size(), Casos().size());
  for (size_t k = 0; k < Casos().size(); ++k) {
    const Caso& c = Casos()[k];
    SCOPED_TRACE(c.Nome);
    // A new sale per case keeps the shares and totals of one case out of the next.
    auto impostos = NovaVenda(c.Itens);
    auto& d = *impostos->Documento;
    const double valor = std::strtod(c.Documento, nullptr);
    switch (c.Valor) {
      case Campo::Desconto: d.DescAcres = valor; break;
      case Campo::OutrasTaxas: d.OutrasTaxas = valor; break;
      case Campo::Frete: d.ValorFrete = valor; break;
      case Campo::Seguro: d.ValorSeguro = valor; break;
      case Campo::Aduaneiras: d.ValorDespesasAduaneiras = valor; break;
    }
    ASSERT_NO_THROW(impostos->CalculaImpostos());
    ASSERT_EQ(esperados[k].size(), d.ItemDocumentoList.size());
    // The expected shares are whole cents, so 1e-9 absorbs binary representation error yet still
    // fails on a difference of one cent.
    for (size_t i = 0; i < d.ItemDocumentoList.size(); ++i)
      EXPECT_NEAR(Rateado(*d.ItemDocumentoList[i], c.Valor), esperados[k][i], 1e-9) << "item " << i + 1;
  }
}

// Each third of -10 rounds to -3.33, which adds up to -9.99; the missing -0.01 goes to the first
// item and makes it -3.34. The literals keep this result fixed without Python.
TEST(Rateio, TheIssuedExampleOfThreeItems) {
  StubNosSlots slots;
  auto impostos = NovaVenda({{10}, {10}, {10}});
  impostos->Documento->DescAcres = -10;
  impostos->CalculaImpostos();
  const auto& itens = impostos->Documento->ItemDocumentoList;
  EXPECT_DOUBLE_EQ(itens[0]->DescAcrescRateado, -3.34);
  EXPECT_DOUBLE_EQ(itens[1]->DescAcrescRateado, -3.33);
  EXPECT_DOUBLE_EQ(itens[2]->DescAcrescRateado, -3.33);
  EXPECT_DOUBLE_EQ(impostos->Documento->ValorItens, 30);
  EXPECT_TRUE(impostos->ImpostosCalculados);
}

// The preset shares add up to -4 but are uneven on purpose: spreading -4 over two equal items
// would give -2 each, so a recalculation would show.
TEST(Rateio, ARemittanceKeepsTheSharesItWasSent) {
  StubNosSlots slots;
  auto impostos = NovaVenda({{10}, {10}});
  impostos->Documento->Natureza->TipoNatureza = enums::TEnumTipoNatureza_NotaComVinculoAnterior;
  impostos->Documento->DescAcres = -4;
  impostos->Documento->ItemDocumentoList[0]->DescAcrescRateado = -1.5;
  impostos->Documento->ItemDocumentoList[1]->DescAcrescRateado = -2.5;
  impostos->CalculaImpostos();
  EXPECT_DOUBLE_EQ(impostos->Documento->ItemDocumentoList[0]->DescAcrescRateado, -1.5);
  EXPECT_DOUBLE_EQ(impostos->Documento->ItemDocumentoList[1]->DescAcrescRateado, -2.5);
}

// With EfetuaRateio off the values flow from the items to the document. The 99 and -99 are there
// to be overwritten: freight becomes 1.25 + 2.5 = 3.75 and the discount -0.5.
TEST(Rateio, ValuesAlreadySpreadMakeTheDocumentTotals) {
  StubNosSlots slots;
  auto impostos = NovaVenda({{10}, {20}});
  auto& d = *impostos->Documento;
  d.EfetuaRateio = false;
  d.ValorFrete = 99;
  d.DescAcres = -99;
  d.ItemDocumentoList[0]->ValorFreteRateado = 1.25;
  d.ItemDocumentoList[1]->ValorFreteRateado = 2.5;
  d.ItemDocumentoList[0]->DescAcrescRateado = -0.5;
  // A raw Currency counts ten-thousandths, so 12345 is 1.2345, and the total must keep all four
  // decimals.
  d.ItemDocumentoList[1]->ValorDespAduaneiras = platform::Currency::FromRaw(12345);
  impostos->CalculaImpostos();
  EXPECT_DOUBLE_EQ(d.ValorFrete, 3.75);
  EXPECT_DOUBLE_EQ(d.DescAcres, -0.5);
  EXPECT_DOUBLE_EQ(d.ValorDespesasAduaneiras, 1.2345);
  EXPECT_DOUBLE_EQ(d.ItemDocumentoList[0]->ValorFreteRateado, 1.25);
}

// An exact half goes to the even digit: 2.345 gives 2.34 and 2.355 gives 2.36, while 2.3451 is
// past the half and gives 2.35. Most such decimals have no exact binary form, so the function has
// to recognise the half as a decimal one.
TEST(Rateio, RoundABNTFollowsTheStandardsExamples) {
  struct {
    double Valor;
    int Digitos;
    double Esperado;
  } casos[] = {{2.345, 2, 2.34}, {2.355, 2, 2.36}, {2.3451, 2, 2.35}, {-2.355, 2, -2.36},
               {-3.3333333333, 2, -3.33}, {12.34565, 4, 12.3456}, {12.34575, 4, 12.3458}, {123.456, 0, 123}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(RoundABNT(c.Valor, c.Digitos), c.Esperado) << c.Valor;
}

}  // namespace
}  // namespace vx::tax::testing
