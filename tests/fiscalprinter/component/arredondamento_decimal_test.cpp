// The component's rounding of every amount the POS sends (quantity, price, subtotal, payments,
// non-fiscal items, supply and withdrawal, linked receipts, cheques) is done on the decimal the
// POS wrote: to the operation's decimals, a half going to the even neighbour. The reference
// model below rounds the decimal text digit by digit; the generator drives every operation
// through ties at each size, values of many digits, the money limit and the cents around
// 2^16, 2^24, 2^31 and 2^53, plus a seeded random sample.
//
// VX_TESTE_ARREDONDA_LONGO=n runs n times more random values; VX_TESTE_ARREDONDA_SEMENTE fixes
// the seed. A failure prints the operation, the value and the seed.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <functional>
#include <random>

#include "espiao.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter {
namespace arredondamento_decimal {

using testing::Componente;
using testing::DriverEspiao;

// --- the reference: a decimal text rounded to n decimals, halves to the even neighbour -------

// "-12.3450" and the like, no exponent. Answers the normal form ("-12.345", "0", no trailing
// zeros), the way the spy writes the double it gets.
std::string RefPar(const std::string& texto, int n) {
  bool menos = !texto.empty() && texto[0] == '-';
  const std::string corpo = menos ? texto.substr(1) : texto;
  const size_t ponto = corpo.find('.');
  std::string inteiro = corpo.substr(0, ponto);
  std::string fracao = ponto == std::string::npos ? "" : corpo.substr(ponto + 1);
  if (fracao.size() < static_cast<size_t>(n) + 1) fracao.append(static_cast<size_t>(n) + 1 - fracao.size(), '0');
  std::string kept = inteiro + fracao.substr(0, static_cast<size_t>(n));
  const std::string resto = fracao.substr(static_cast<size_t>(n));
  bool sobe = resto[0] > '5' || (resto[0] == '5' && (resto.find_first_not_of('0', 1) != std::string::npos ||
                                                     (kept.back() - '0') % 2 == 1));
  if (sobe) {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) kept.insert(0, "1");
    else ++kept[i - 1];
  }
  std::string i = kept.substr(0, kept.size() - static_cast<size_t>(n));
  std::string f = kept.substr(kept.size() - static_cast<size_t>(n));
  i.erase(0, std::min(i.find_first_not_of('0'), i.size()));
  if (i.empty()) i = "0";
  while (!f.empty() && f.back() == '0') f.pop_back();
  const std::string r = f.empty() ? i : i + "." + f;
  return menos && r != "0" ? "-" + r : r;
}

// The POS's decimal as the component gets it: the double whose shortest form it is.
std::string Texto(double v) { return DriverEspiao::N(v); }

TEST(ArredondamentoReferencia, ModeloDaRegra) {
  EXPECT_EQ(RefPar("2.675", 2), "2.68");
  EXPECT_EQ(RefPar("0.025", 2), "0.02");
  EXPECT_EQ(RefPar("-655.345", 2), "-655.34");
  EXPECT_EQ(RefPar("0.0005", 3), "0");
  EXPECT_EQ(RefPar("0.0105", 3), "0.01");
  EXPECT_EQ(RefPar("9.995", 2), "10");
  EXPECT_EQ(RefPar("-0.005", 2), "0");
  EXPECT_EQ(RefPar("0.0051", 2), "0.01");
}

// --- the generator -------------------------------------------------------------------------------

int Longo() {
  const char* v = std::getenv("VX_TESTE_ARREDONDA_LONGO");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 1;
}

uint64_t Semente() {
  const char* v = std::getenv("VX_TESTE_ARREDONDA_SEMENTE");
  return v ? std::strtoull(v, nullptr, 10) : std::random_device{}();
}

// Values for an operation of `casas` decimals, as doubles the POS's decimal reads into.
std::vector<double> Valores(int casas, uint64_t semente) {
  std::vector<double> v;
  auto de = [&](const std::string& t) { v.push_back(std::strtod(t.c_str(), nullptr)); };
  const std::string pot = "1" + std::string(static_cast<size_t>(casas) + 1, '0');
  // Every value of one digit past the operation's decimals, up to 2000 such steps, both signs.
  for (int k = 0; k <= 2000; ++k) {
    std::string d = std::to_string(k);
    if (d.size() < static_cast<size_t>(casas) + 2) d.insert(0, static_cast<size_t>(casas) + 2 - d.size(), '0');
    const std::string t = d.substr(0, d.size() - static_cast<size_t>(casas) - 1) + "." + d.substr(d.size() - static_cast<size_t>(casas) - 1);
    de(t);
    de("-" + t);
  }
  // Ties and near-ties around 2^16, 2^24, 2^31 and 2^53 units of the operation's last decimal.
  for (int bits : {16, 24, 31, 53})
    for (int64_t d = -3; d <= 3; ++d) {
      const int64_t u = (int64_t{1} << bits) + d;
      std::string s = std::to_string(u);
      if (s.size() < static_cast<size_t>(casas) + 1) s.insert(0, static_cast<size_t>(casas) + 1 - s.size(), '0');
      const std::string base = s.substr(0, s.size() - static_cast<size_t>(casas)) + (casas ? "." : "") + s.substr(s.size() - static_cast<size_t>(casas));
      for (const char* cauda : {"5", "49", "51", ""}) {
        const std::string t = casas == 0 && *cauda ? base + "." + cauda : base + cauda;
        de(t);
        de("-" + t);
      }
    }
  // The money limit and values of many digits.
  for (const char* t : {"2.675", "-655.345", "-167770.155", "0.0105", "0.0005", "922337203685477.5807",
                        "922337203685477.58", "99999999.995", "99999999.985",
                        "1234567.8912345", "0.000000000000001", "12345678901.2345"})
    de(t);
  std::mt19937_64 g(semente + static_cast<uint64_t>(casas));
  std::uniform_int_distribution<int64_t> inteiro(0, 999999999);
  std::uniform_int_distribution<int> casasAleatorias(0, 6);
  for (int i = 0; i < 300 * Longo(); ++i) {
    std::string t = std::to_string(inteiro(g)) + ".";
    const int extra = casasAleatorias(g);
    for (int c = 0; c < casas + extra; ++c) t += static_cast<char>('0' + g() % 10);
    if (i % 2) t += "5";  // a tie half the time
    de(i % 3 ? t : "-" + t);
  }
  return v;
}

// One operation: how it is called, how many decimals it keeps, and where the spy shows the amount.
struct Operacao {
  std::string nome;
  int casas;
  size_t campo;  // the amount's place among the '|'-separated arguments the spy records
  std::function<void(DUVIvUZE&, double)> chama;
  std::string recusaNaoPositivo;  // the refusal of a value rounded to zero or below ("": none)
  bool semSinal = false;  // a value rounded below zero, or past the money limit, is refused as the field's
};

std::string Campo(const std::string& chamada, size_t i) {
  std::string resto = chamada.substr(chamada.find(' ') + 1);
  for (; i > 0; --i) resto = resto.substr(resto.find('|') + 1);
  return resto.substr(0, resto.find('|'));
}

TEST_F(Componente, ArredondaODecimalDoPDVComEmpateParaOPar) {
  Ativo();
  ecf->CarregaFormasPagamento();
  ecf->CarregaComprovantesNaoFiscais();
  const uint64_t semente = Semente();
  std::vector<Operacao> ops = {
      {"SubtotalizaCupom", 2, 0, [](DUVIvUZE& e, double v) { e.SubtotalizaCupom(platform::Decimal::DeDouble(v), ""); }, ""},
      {"EfetuaPagamento", 2, 1, [](DUVIvUZE& e, double v) { e.EfetuaPagamento("02", platform::Decimal::DeDouble(v), "", false, 0); }, ""},
      {"EstornaPagamento", 2, 2, [](DUVIvUZE& e, double v) { e.EstornaPagamento("02", "01", platform::Decimal::DeDouble(v), ""); }, ""},
      {"RegistraItemNaoFiscal", 2, 1, [](DUVIvUZE& e, double v) { e.RegistraItemNaoFiscal("02", platform::Decimal::DeDouble(v), ""); }, ""},
      {"SubtotalizaNaoFiscal", 2, 0, [](DUVIvUZE& e, double v) { e.SubtotalizaNaoFiscal(platform::Decimal::DeDouble(v), ""); }, ""},
      {"EfetuaPagamentoNaoFiscal", 2, 1, [](DUVIvUZE& e, double v) { e.EfetuaPagamentoNaoFiscal("02", platform::Decimal::DeDouble(v), "", false); }, ""},
      {"Sangria", 2, 0, [](DUVIvUZE& e, double v) { e.Sangria(platform::Decimal::DeDouble(v), "", "", "", 0); }, ""},
      {"Suprimento", 2, 0, [](DUVIvUZE& e, double v) { e.Suprimento(platform::Decimal::DeDouble(v), "", "", "", 0); }, ""},
      {"AbreCupomVinculado", 2, 3, [](DUVIvUZE& e, double v) { e.AbreCupomVinculado("123", "02", platform::Decimal::DeDouble(v)); }, ""},
      {"ImprimeCheque", 2, 1,
       [](DUVIvUZE& e, double v) { e.ImprimeCheque("001", platform::Decimal::DeDouble(v), "Ana", "Rio", platform::EncodeDate(2025, 2, 28), ""); }, "",
       true},
  };
  for (int casas = 0; casas <= 4; ++casas) {
    ops.push_back({"VendeItem Qtd/" + std::to_string(casas), casas, 3,
                   [casas](DUVIvUZE& e, double v) {
                     e.SetDecimaisQtd(casas);
                     e.VendeItem("1", "X", "18", Pdv(v), 2_pdv, 0_pdv, "", "", "", 0);
                   },
                   "Quantidade deve ser superior a 0."});
    if (casas > 3) continue;  // prices have at most 3 decimals
    ops.push_back({"VendeItem ValorUnitario/" + std::to_string(casas), casas, 4,
                   [casas](DUVIvUZE& e, double v) {
                     e.SetDecimaisQtd(3);
                     e.SetDecimaisPreco(casas);
                     e.VendeItem("1", "X", "18", 1_pdv, Pdv(v), 0_pdv, "", "", "", 0);
                   },
                   "Valor Unitario deve ser superior a 0."});
  }
  int falhas = 0;
  for (const Operacao& op : ops) {
    for (double v : Valores(op.casas, semente)) {
      if (falhas > 20) break;  // enough to see the pattern
      const std::string texto = Texto(v), esperado = RefPar(texto, op.casas);
      const std::string caso = op.nome + " \"" + texto + "\" (seed " + std::to_string(semente) + ")";
      const size_t antes = espiao->chamadas.size();
      const double arredondado = std::strtod(esperado.c_str(), nullptr);
      const bool semSinal = op.semSinal && (esperado[0] == '-' || std::fabs(arredondado) >= 922337203685477.6);
      const bool recusa = semSinal || (!op.recusaNaoPositivo.empty() && (esperado == "0" || esperado[0] == '-'));
      const std::string motivo =
          !semSinal ? op.recusaNaoPositivo
                    : "Valor fora da faixa da impressora: " + Texto(arredondado) +
                          (esperado[0] == '-' ? " (o campo não tem sinal)" : " (além do limite monetário)");
      try {
        op.chama(*ecf, v);
        if (recusa) {
          ADD_FAILURE() << caso << ": sent " << espiao->chamadas.back() << ", rounds to " << esperado;
          ++falhas;
          continue;
        }
      } catch (const platform::Exception& e) {
        if (!recusa || e.Message() != motivo || espiao->chamadas.size() != antes) {
          ADD_FAILURE() << caso << ": " << e.Message();
          ++falhas;
        }
        continue;
      }
      const std::string enviado = Campo(espiao->chamadas.back(), op.campo);
      const std::string deveria = DriverEspiao::N(std::strtod(esperado.c_str(), nullptr));
      if (enviado != deveria) {
        ADD_FAILURE() << caso << ": the driver got " << enviado << ", not " << deveria;
        ++falhas;
      }
    }
  }
}

}  // namespace arredondamento_decimal
}  // namespace vx::fiscalprinter
