// The amounts of the sale coupon's footer (the approximate taxes and their share of the
// subtotal, the Nota Legal ICMS and ISS) are printed as the POS's decimals, driven as the POS
// drives the service: the amounts set over SOAP, the subtotal answered by the fake printer, the
// closing's text read off the wire. The reference is computed here on integers: every amount
// is a count of ten-millionths, the subtotal a count of cents.
//
// Rounding: each number is rounded once, from the exact amount or the exact quotient, to the
// decimals its place prints (2 in the fixed line, the pattern's own otherwise), halves away from
// zero, as the footer has always printed 12.345% as "12,35".
//
// The generated cases lean on what a binary double gets wrong: percentages that are exact ties
// (a double's quotient lands a hair below some of them), amounts of more digits than a double
// keeps, amounts that are ties themselves. VX_TESTE_RODAPE_LONGO=n runs n times more cases;
// VX_TESTE_RODAPE_SEMENTE fixes the seed. A failure prints the seed and the case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "fiscalprinter/service/servico_ecf.h"

namespace vx::fiscalprinter::testing {
namespace rodape_valores {

using Int = __int128;
constexpr int kEscala = 7;  // the amounts' units: ten-millionths

Int Pot10(int n) {
  Int p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::string Digitos(Int v) {
  if (v == 0) return "0";
  std::string s;
  for (; v > 0; v /= 10) s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
  return s;
}

// The amount as the POS writes it: "-1234.5", "0.125", "7".
std::string TextoPDV(Int unidades) {
  const bool negativo = unidades < 0;
  const Int a = negativo ? -unidades : unidades;
  std::string fracao = Digitos(a % Pot10(kEscala));
  fracao.insert(0, kEscala - fracao.size(), '0');
  while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
  return (negativo ? "-" : "") + Digitos(a / Pot10(kEscala)) + (fracao.empty() ? "" : "." + fracao);
}

// numerador / denominador (denominador > 0) rounded to a whole number, halves away from zero.
Int DivideLongeDoZero(Int numerador, Int denominador) {
  const bool negativo = numerador < 0;
  const Int n = negativo ? -numerador : numerador;
  Int q = n / denominador;
  if (2 * (n % denominador) >= denominador) ++q;
  return negativo ? -q : q;
}

// A count of 10^-casas units as the footer prints it: the process's ',' before the decimals,
// '.' between the thousands when asked.
std::string Escrito(Int unidades, int casas, bool milhares) {
  const bool negativo = unidades < 0;
  const Int a = negativo ? -unidades : unidades;
  std::string inteiro = Digitos(a / Pot10(casas));
  if (milhares)
    for (size_t p = inteiro.size(); p > 3; p -= 3) inteiro.insert(p - 3, 1, '.');
  std::string fracao = Digitos(a % Pot10(casas));
  fracao.insert(0, casas - fracao.size(), '0');
  return (negativo && a != 0 ? "-" : "") + inteiro + (casas > 0 ? "," + fracao : "");
}

std::string Valor(Int unidades, int casas, bool milhares) {
  return Escrito(DivideLongeDoZero(unidades, Pot10(kEscala - casas)), casas, milhares);
}

// 100 × amount / subtotal, to `casas` decimals: amount/10^7 × 100 / (cents/100).
std::string Percentual(Int unidades, int64_t centavos, int casas, bool milhares) {
  if (centavos == 0) return Escrito(0, casas, milhares);
  return Escrito(DivideLongeDoZero(unidades * Pot10(casas), Int(centavos) * 1000), casas, milhares);
}

// The POS's patterns of the tax line, and what each asks of the two numbers.
struct Padrao {
  std::string texto;  // "" for the fixed line
  int casasValor, casasPercentual;
  bool milharesValor, milharesPercentual;
  std::string antes, meio, depois;
};
const Padrao kPadroes[] = {
    {"", 2, 2, true, true, "Val.Aprox.Impostos R$", "(", "%)"},
    {"Trib aprox R$ %.2f (%.2f%%) Fonte IBPT", 2, 2, false, false, "Trib aprox R$ ", " (", "%) Fonte IBPT"},
    {"R$ %n = %.1f%%", 2, 1, true, false, "R$ ", " = ", "%"},
    {"[%.4f][%.3n]", 4, 3, false, true, "[", "][", "]"},
};

struct Caso {
  Int imposto;        // the approximate taxes, in ten-millionths
  int64_t centavos;   // the printer's subtotal
  Int icms, iss;      // the Nota Legal amounts
  size_t padrao;
};

std::string Descreve(const Caso& c) {
  return "imposto " + TextoPDV(c.imposto) + " subtotal " + std::to_string(c.centavos) + " centavos, ICMS " +
         TextoPDV(c.icms) + " ISS " + TextoPDV(c.iss) + ", padrão \"" + kPadroes[c.padrao].texto + "\"";
}

int Longo() {
  const char* v = std::getenv("VX_TESTE_RODAPE_LONGO");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 1;
}

uint64_t Semente() {
  const char* v = std::getenv("VX_TESTE_RODAPE_SEMENTE");
  return v ? std::strtoull(v, nullptr, 10) : std::random_device{}();
}

// Below the money limit (922337203685477.5807) by a margin, as are the percentages made of them.
const Int kMaximo = Int(900000000000000) * Pot10(kEscala);

std::vector<Caso> Casos(uint64_t semente) {
  std::vector<Caso> casos = {
      // 0.125 of 1.00: 12.5%, and an amount that is a tie itself.
      {Int(1250000), 100, 0, 0, 0},
      {Int(1250000), 100, 0, 0, 1},
      // 1.15 of 8.00 is 14.375%: a double's quotient is 14.374999…
      {Int(11500000), 800, Int(11500000), Int(5000), 1},
      {Int(11500000), 800, 0, 0, 0},
      // More digits than a double keeps, the cents included.
      {Int(12345678901234567) * Pot10(kEscala - 2), 100000, Int(12345678901234567) * Pot10(kEscala - 2),
       Int(98765432109876543) * Pot10(kEscala - 3), 0},
      {Int(123456789012345) * Pot10(kEscala - 2), 2000000000, Int(-123456789012345) * Pot10(kEscala - 2), 0, 2},
      // Nota Legal's amounts of three decimals, ties among them, and one that rounds to zero.
      {Int(1), 100, Int(10050000), Int(-10), 0},
  };
  std::mt19937_64 g(semente);
  auto ate = [&](int64_t maximo) { return std::uniform_int_distribution<int64_t>(0, maximo)(g); };
  // A magnitude of 1 to `digitos` digits, evenly spread over the digit counts.
  auto numero = [&](int digitos) {
    const int n = static_cast<int>(ate(digitos - 1)) + 1;
    Int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + ate(9);
    return v;
  };
  auto amount = [&]() -> Int {
    switch (ate(3)) {
      case 0: return numero(9) * Pot10(kEscala - 2);                   // cents
      case 1: return (numero(8) * 10 + 5) * Pot10(kEscala - 3);        // a tie at the cents
      case 2: return numero(18) * Pot10(kEscala - static_cast<int>(ate(4)));  // many digits
      default: return numero(15);                                      // any decimals
    }
  };
  const int n = 150 * Longo();
  for (int i = 0; i < n; ++i) {
    Caso c;
    c.centavos = 1 + ate(ate(1) ? 99999 : 2000000000);
    c.padrao = static_cast<size_t>(ate(std::size(kPadroes) - 1));
    if (ate(1)) {
      // A percentage that is a tie at its last decimal: (2k+1)/2 units of it.
      const int casas = kPadroes[c.padrao].casasPercentual;
      const Int k = numero(static_cast<int>(ate(3)) + 3);
      // percent × 10^casas = (2k+1)/2  →  amount = (2k+1) × cents × 1000 / (2 × 10^casas) ten-millionths.
      const Int dobro = (2 * k + 1) * Int(c.centavos) * 1000;
      if (dobro % (2 * Pot10(casas)) != 0) {
        c.imposto = dobro / (2 * Pot10(casas)) + 1;  // not a tie after all: as near as it gets
      } else {
        c.imposto = dobro / (2 * Pot10(casas));
      }
    } else {
      c.imposto = amount();
    }
    c.icms = ate(3) == 0 ? -amount() : amount();
    c.iss = amount();
    for (Int* v : {&c.imposto, &c.icms, &c.iss})
      if (*v > kMaximo || -*v > kMaximo) *v %= kMaximo;
    // The amount and its percentage stay what the footer's fields hold: an amount the program
    // holds, of at most 18 digits with the field's decimals.
    const Padrao& p = kPadroes[c.padrao];
    c.imposto %= std::min(kMaximo, Pot10(18 - p.casasValor + kEscala));
    c.imposto %= Int(c.centavos) * 1000 * std::min(Int(900000000000000), Pot10(18 - p.casasPercentual));
    if (c.imposto == 0) c.imposto = 1;
    casos.push_back(c);
  }
  return casos;
}

class ServicoRodape : public ServicoECF {};

TEST_F(ServicoRodape, TheFooterPrintsThePOSsDecimals) {
  const uint64_t semente = Semente();
  std::cout << "VX_TESTE_RODAPE_SEMENTE=" << semente << "\n";
  ImpressoraPty impressora;
  Ativa(impressora);
  ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_NotaLegalDF_SetImprimir", "<Imprimir>true</Imprimir>"), "1");
  int falhas = 0;
  for (const Caso& c : Casos(semente)) {
    SCOPED_TRACE("semente " + std::to_string(semente) + ": " + Descreve(c));
    const Padrao& p = kPadroes[c.padrao];
    impressora.SetSubtotalCentavos(static_cast<int>(c.centavos));
    ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_Imposto_SetTexto", "<texto>" + p.texto + "</texto>"), "1");
    ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_Imposto_SetValorAproximado", "<valor>" + TextoPDV(c.imposto) + "</valor>"),
              "1");
    ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_NotaLegalDF_SetValorICMS", "<ValorICMS>" + TextoPDV(c.icms) + "</ValorICMS>"),
              "1");
    ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_NotaLegalDF_SetValorISS", "<ValorISS>" + TextoPDV(c.iss) + "</ValorISS>"),
              "1");
    ASSERT_EQ(Retorno("ECF_FechaCupom", "<Observacao>OBRIGADO</Observacao>"), "1") << UltimoErro();
    // The footer is cut into the printer's lines, a line feed wherever a line is full.
    std::string fc = impressora.Comandos().back();
    std::erase(fc, '\n');
    const std::string impressoLinha = p.antes + Valor(c.imposto, p.casasValor, p.milharesValor) + p.meio +
                                      Percentual(c.imposto, c.centavos, p.casasPercentual, p.milharesPercentual) +
                                      p.depois;
    const std::string esperado = "NOTA LEGAL: ICMS = " + Valor(c.icms, 2, true) + " ISS = " + Valor(c.iss, 2, true) +
                                 impressoLinha + "OBRIGADO|0";
    const bool certo = fc.size() >= esperado.size() && fc.compare(fc.size() - esperado.size(), esperado.size(), esperado) == 0;
    EXPECT_TRUE(certo) << "printed " << fc << "\nwanted  ..." << esperado;
    if (!certo && ++falhas >= 10) break;
  }
}

// What the POS set is what it reads back, every digit of it.
TEST_F(ServicoRodape, TheFooterAmountsReadBackAsTheySent) {
  ImpressoraPty impressora;
  Ativa(impressora);
  const struct {
    const char *campo, *parametro;
  } campos[] = {{"Imposto_ValorAproximado", "valor"}, {"NotaLegalDF_ValorICMS", "ValorICMS"},
                {"NotaLegalDF_ValorISS", "ValorISS"}};
  for (const auto& c : campos) {
    const std::string sub = c.campo;
    const std::string grupo = sub.substr(0, sub.find('_') + 1), nome = sub.substr(sub.find('_') + 1);
    const std::string get = "ECF_InfoRodapeCupom_" + grupo + "Get" + nome, set = "ECF_InfoRodapeCupom_" + grupo + "Set" + nome;
    for (const std::string v : {"123456789012345.67", "0.125", "-98765432109876.543"}) {
      SCOPED_TRACE(set + " " + v);
      ASSERT_EQ(Retorno(set, "<" + std::string(c.parametro) + ">" + v + "</" + c.parametro + ">"), "1");
      EXPECT_EQ(Saida(Chama(get, "<value>0</value>"), get, "value"), v);
    }
    // No amount at all is no tax, as before.
    ASSERT_EQ(Retorno(set, "<" + std::string(c.parametro) + "></" + c.parametro + ">"), "1");
    EXPECT_EQ(Saida(Chama(get, "<value>1</value>"), get, "value"), "0");
  }
}

}  // namespace rodape_valores
}  // namespace vx::fiscalprinter::testing
