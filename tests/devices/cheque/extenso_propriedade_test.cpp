// The amount in words read back: for generated amounts, the words TZUZiExtenso writes, parsed by
// the small reader below, are the decimal asked, rounded to the cent (to the gram by the kilo)
// half to the even neighbour on its own digits. The amounts are every cent from zero up to a
// bound (past the "Hum Mil" of the thousands) and a seeded random sample up to the largest amount
// the words take, in the three languages and the real's and the dollar's words, each also with
// digits past the cent that a double would not keep (an exact half, a hair above, a hair below).
//
// The reader is written from the languages' number words, not from the component's tables: a
// run of number words is a group below a thousand, a scale word (thousand, million, billion)
// closes a group, and the unit words close the whole part and the fraction. It checks, besides
// the value, that the unit and the scale words are singular for one and plural otherwise.
//
// VX_TESTE_EXTENSO_LONGO=n runs n times more amounts; VX_TESTE_EXTENSO_SEMENTE fixes the seed.
// A failure prints the language, the format, the amount, its words and the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "devices/cheque/zuzi_extenso.h"
#include "platform/decimal.h"
#include "platform/exception.h"

namespace vx::devices {
namespace {

// One language's words as the reader knows them.
struct IdiomaLido {
  const char* Nome;
  TZUZiExtensoIdioma Idioma;
  std::map<std::string, int64_t> Numeros;  // 1 to 900, each word its value
  // Scale words: the word(s), the scale, and whether it is the singular (1), the plural (0) or
  // either (-1).
  struct Escala {
    std::vector<std::string> Palavras;
    int64_t Valor;
    int Singular;
  };
  std::vector<Escala> Escalas;
  const char* Centena;  // a word that multiplies the digit before it by 100 ("" none)
  std::vector<std::string> Ignoradas;  // conjunctions and prepositions
  const char* Zero;
};

std::vector<std::string> Palavras(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  for (std::string p; in >> p;) {
    if (!p.empty() && p.back() == ',') p.pop_back();
    if (!p.empty()) r.push_back(p);
  }
  return r;
}

const std::vector<IdiomaLido>& Idiomas() {
  static const std::vector<IdiomaLido> idiomas = [] {
    std::vector<IdiomaLido> v;
    {
      IdiomaLido pt{"pt", idiPortuguesBr, {}, {}, "", {"e", "de"}, "Zero"};
      const char* unidades[] = {"Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
      const char* dez[] = {"Dez", "Onze", "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito",
                           "Dezenove"};
      const char* dezenas[] = {"Vinte", "Trinta", "Quarenta", "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
      const char* centenas[] = {"Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos",
                                "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};
      for (int i = 0; i < 9; ++i) pt.Numeros[unidades[i]] = i + 1;
      for (int i = 0; i < 10; ++i) pt.Numeros[dez[i]] = 10 + i;
      for (int i = 0; i < 8; ++i) pt.Numeros[dezenas[i]] = 20 + 10 * i;
      for (int i = 0; i < 9; ++i) pt.Numeros[centenas[i]] = 100 * (i + 1);
      pt.Numeros["Cem"] = 100;
      pt.Numeros["Hum"] = 1;
      pt.Escalas = {{{"Bilhão"}, 1000000000, 1}, {{"Bilhões"}, 1000000000, 0}, {{"Milhão"}, 1000000, 1},
                    {{"Milhões"}, 1000000, 0},   {{"Mil"}, 1000, -1}};
      v.push_back(pt);
    }
    {
      IdiomaLido es{"es", idiEspanhol, {}, {}, "", {"y", "de"}, "Cero"};
      const char* unidades[] = {"Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve"};
      const char* dez[] = {"Diez", "Once", "Doce", "Trece", "Catorce", "Quince", "Dieciséis", "Diecisiete",
                           "Dieciocho", "Diecinueve"};
      const char* dezenas[] = {"Veinte", "Treinta", "Cuarenta", "Cincuenta", "Sesenta", "Setenta", "Ochenta", "Noventa"};
      const char* centenas[] = {"Ciento", "Doscientos", "Trescientos", "Cuatrocientos", "Quinientos",
                                "Seiscientos", "Setecientos", "Ochocientos", "Novecientos"};
      for (int i = 0; i < 9; ++i) es.Numeros[unidades[i]] = i + 1;
      for (int i = 0; i < 10; ++i) es.Numeros[dez[i]] = 10 + i;
      for (int i = 0; i < 8; ++i) es.Numeros[dezenas[i]] = 20 + 10 * i;
      for (int i = 0; i < 9; ++i) es.Numeros[centenas[i]] = 100 * (i + 1);
      es.Numeros["Cien"] = 100;
      // Its words keep one form for one and many.
      es.Escalas = {{{"Mil", "Millones"}, 1000000000, -1}, {{"Millones"}, 1000000, -1}, {{"Miles"}, 1000, -1}};
      v.push_back(es);
    }
    {
      IdiomaLido en{"en", idiIngles, {}, {}, "hundred", {"and"}, "Zero"};
      const char* unidades[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
      const char* dez[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                           "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
      const char* dezenas[] = {"Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
      for (int i = 0; i < 9; ++i) en.Numeros[unidades[i]] = i + 1;
      for (int i = 0; i < 10; ++i) en.Numeros[dez[i]] = 10 + i;
      for (int i = 0; i < 8; ++i) en.Numeros[dezenas[i]] = 20 + 10 * i;
      en.Escalas = {{{"Billion"}, 1000000000, 1}, {{"Billions"}, 1000000000, 0}, {{"Million"}, 1000000, 1},
                    {{"Millions"}, 1000000, 0},   {{"Thousand"}, 1000, 1},       {{"Thousands"}, 1000, 0}};
      v.push_back(en);
    }
    return v;
  }();
  return idiomas;
}

// The unit words of a format: whole part singular and plural, fraction singular and plural.
struct Unidades {
  std::vector<std::string> Inteiro[2];
  std::vector<std::string> Fracao[2];
  int64_t Escala;  // fraction units in one whole unit
};

Unidades UnidadesDe(const IdiomaLido& idioma, TZUZiExtensoFormato formato) {
  const std::string n = idioma.Nome;
  if (formato == extQuilo) {
    if (n == "pt") return {{{"Quilo"}, {"Quilos"}}, {{"Grama"}, {"Gramas"}}, 1000};
    if (n == "es") return {{{"Kilo"}, {"Kilos"}}, {{"Gramo"}, {"Gramos"}}, 1000};
    return {{{"Kilo"}, {"Kilos"}}, {{"Gram"}, {"Grams"}}, 1000};
  }
  if (formato == extDolar) {
    if (n == "pt") return {{{"Dólar"}, {"Dolares"}}, {{"Centavo", "de", "Dólar"}, {"Centavos", "de", "Dólar"}}, 100};
    if (n == "es") return {{{"Dólar"}, {"Dolares"}}, {{"Centavo"}, {"Centavos"}}, 100};
    return {{{"Dollar"}, {"Dollars"}}, {{"Cent"}, {"Cents"}}, 100};
  }
  if (n == "pt") return {{{"Real"}, {"Reais"}}, {{"Centavo"}, {"Centavos"}}, 100};
  if (n == "es") return {{{"Real"}, {"Reales"}}, {{"Centavo"}, {"Centavos"}}, 100};
  return {{{"Real"}, {"Reais"}}, {{"Cent"}, {"Cents"}}, 100};
}

// The reader: the amount in fraction units (cents or grams) the words say, or why they say none.
struct Leitura {
  std::optional<int64_t> Unidades;
  std::string Erro;
};

Leitura LePorExtenso(const std::string& texto, const IdiomaLido& idioma, TZUZiExtensoFormato formato) {
  const std::vector<std::string> p = Palavras(texto);
  const Unidades u = UnidadesDe(idioma, formato);
  size_t i = 0;
  auto ignora = [&] {
    while (i < p.size() && std::find(idioma.Ignoradas.begin(), idioma.Ignoradas.end(), p[i]) != idioma.Ignoradas.end())
      ++i;
  };
  auto casa = [&](const std::vector<std::string>& frase) {
    if (i + frase.size() > p.size()) return false;
    for (size_t k = 0; k < frase.size(); ++k)
      if (p[i + k] != frase[k]) return false;
    i += frase.size();
    return true;
  };
  auto falha = [&](const std::string& porque) { return Leitura{std::nullopt, porque + " at word " + std::to_string(i)}; };
  // A number below a billion thousand: groups closed by scales of decreasing size.
  auto numero = [&](bool comEscalas, std::string& erro) -> std::optional<int64_t> {
    int64_t total = 0, grupo = 0, ultimaEscala = 0;
    bool algum = false;
    while (i < p.size()) {
      ignora();
      if (i >= p.size()) break;
      if (const auto n = idioma.Numeros.find(p[i]); n != idioma.Numeros.end()) {
        grupo += n->second;
        algum = true;
        ++i;
        continue;
      }
      if (*idioma.Centena && p[i] == idioma.Centena) {
        if (grupo < 1 || grupo > 9) return erro = "a hundred after " + std::to_string(grupo), std::nullopt;
        grupo *= 100;
        ++i;
        continue;
      }
      bool escala = false;
      if (comEscalas)
        for (const auto& e : idioma.Escalas)
          if (casa(e.Palavras)) {
            if (grupo < 1 || grupo > 999) return erro = "a scale after " + std::to_string(grupo), std::nullopt;
            if (ultimaEscala && e.Valor >= ultimaEscala) return erro = "scales out of order", std::nullopt;
            if (e.Singular >= 0 && (grupo == 1) != (e.Singular == 1))
              return erro = "scale word of the wrong number for " + std::to_string(grupo), std::nullopt;
            total += grupo * e.Valor;
            ultimaEscala = e.Valor;
            grupo = 0;
            escala = true;
            break;
          }
      if (!escala) break;
    }
    if (!algum) return std::nullopt;
    if (grupo > 999) return erro = "a group of " + std::to_string(grupo), std::nullopt;
    return total + grupo;
  };
  int64_t inteiro = 0, fracao = 0;
  std::string erro;
  if (casa({idioma.Zero})) {
    inteiro = 0;
  } else {
    const size_t inicio = i;
    const auto n = numero(true, erro);
    if (!erro.empty()) return falha(erro);
    ignora();
    if (n && casa(u.Inteiro[*n == 1 ? 0 : 1])) {
      inteiro = *n;
    } else {
      // No whole part (no zero before a lone fraction): these words are the fraction's.
      i = inicio;
    }
  }
  ignora();
  if (i < p.size()) {
    const auto n = numero(false, erro);
    if (!erro.empty()) return falha(erro);
    if (!n || *n < 1 || *n >= u.Escala) return falha("no fraction");
    if (!casa(u.Fracao[*n == 1 ? 0 : 1])) return falha("no fraction word of the right number");
    fracao = *n;
  }
  if (i != p.size()) return falha("words left");
  return {inteiro * u.Escala + fracao, ""};
}

// The asked decimal in fraction units, half to even, worked on its digits: units, then whether the
// dropped digits were below, exactly at or above a half.
int64_t Esperado(int64_t unidades, int metade) {
  if (metade > 0 || (metade == 0 && unidades % 2 == 1)) return unidades + 1;
  return unidades;
}

struct Caso {
  platform::Decimal Valor;
  int64_t Unidades;     // what the words must say
  bool Todos = false;  // of the every-cent run
};

TEST(ZUZiExtensoPropriedade, TheWordsReadBackAsTheDecimalAsked) {
  const char* longo = std::getenv("VX_TESTE_EXTENSO_LONGO");
  const char* semente = std::getenv("VX_TESTE_EXTENSO_SEMENTE");
  const int64_t vezes = longo ? std::max(1, std::atoi(longo)) : 1;
  const uint64_t s = semente ? std::strtoull(semente, nullptr, 10) : std::random_device{}();
  std::cout << "seed " << s << " (VX_TESTE_EXTENSO_SEMENTE)\n";
  std::mt19937_64 g(s);
  constexpr int64_t kMaximoCentavos = 99999999999999;  // 999999999999.99

  // A case and its forms past the cent: an exact half, a hair above and a hair below it.
  auto comCauda = [](int64_t unidades, int32_t casas, std::vector<Caso>& casos) {
    casos.push_back({platform::Decimal::DeInteiro(unidades, casas), unidades});
    const std::string u = std::to_string(unidades);
    auto de = [&](const std::string& cauda, int metade) {
      casos.push_back({platform::Decimal::DeInteiro(unidades, casas) +
                           platform::Decimal::Parse("0." + std::string(static_cast<size_t>(casas), '0') + cauda),
                       Esperado(unidades, metade)});
    };
    de("5", 0);
    de("50000000000000000001", 1);
    de("49999999999999999999", -1);
  };

  struct Grupo {
    TZUZiExtensoFormato Formato;
    std::vector<Caso> Casos;
  };
  std::vector<Grupo> grupos(3);
  grupos[0].Formato = extPadrao;
  grupos[1].Formato = extDolar;
  grupos[2].Formato = extQuilo;
  // Every cent up to past the thousands, then a random sample up to the largest amount.
  const int64_t ate = 210000 * vezes;
  for (int64_t c = 0; c <= ate; ++c) grupos[0].Casos.push_back({platform::Decimal::DeInteiro(c, 2), c, true});
  std::uniform_int_distribution<int64_t> centavos(0, kMaximoCentavos - 1);
  std::uniform_int_distribution<int> ordem(1, 14);
  for (int64_t k = 0; k < 3000 * vezes; ++k) {
    // Amounts of every size, not mostly of fourteen digits.
    int64_t c = centavos(g);
    for (int d = ordem(g), t = 14; t > d; --t) c /= 10;
    comCauda(c, 2, grupos[0].Casos);
    comCauda(c, 2, grupos[1].Casos);
    comCauda(c * 10 + static_cast<int64_t>(g() % 10), 3, grupos[2].Casos);
  }
  comCauda(kMaximoCentavos - 1, 2, grupos[0].Casos);
  // The edges of "Hum Mil": an amount just under a thousand or two thousand that rounds onto it.
  for (const int64_t borda : {99999, 199999}) comCauda(borda, 2, grupos[0].Casos);
  grupos[0].Casos.push_back({platform::Decimal::DeInteiro(kMaximoCentavos, 2), kMaximoCentavos});

  std::vector<std::string> falhas;
  size_t lidos = 0;
  for (const IdiomaLido& idioma : Idiomas()) {
    TZUZiExtenso e;
    e.SetIdioma(idioma.Idioma);
    for (const Grupo& grupo : grupos)
      for (const Caso& c : grupo.Casos) {
        // The every-cent run is the printed cheque's own words; the other languages read the sample.
        if (c.Todos && idioma.Idioma != idiPortuguesBr && c.Unidades % 97 != 0) continue;
        std::string texto;
        try {
          texto = e.ValorToTexto(grupo.Formato, c.Valor);
        } catch (const std::exception& x) {
          texto = std::string("(refused: ") + x.what() + ")";
        }
        const Leitura l = LePorExtenso(texto, idioma, grupo.Formato);
        ++lidos;
        // "Hum Mil" is the real's words for a written amount from 1000,00 to 1999,99: what the
        // cheque's figures say, so 999.995 (written 1.000,00) is "Hum Mil" too.
        const bool hum = texto.rfind("Hum ", 0) == 0;
        const bool humEsperado = idioma.Idioma == idiPortuguesBr && grupo.Formato == extPadrao &&
                                 c.Unidades >= 100000 && c.Unidades < 200000;
        if (l.Unidades != c.Unidades || hum != humEsperado)
          falhas.push_back(std::string(idioma.Nome) + " format " + std::to_string(static_cast<int>(grupo.Formato)) +
                           " " + c.Valor.ToString() + ": \"" + texto + "\" reads as " +
                           (l.Unidades ? std::to_string(*l.Unidades) : "nothing (" + l.Erro + ")") + ", expected " +
                           std::to_string(c.Unidades) + (hum != humEsperado ? " (Hum)" : ""));
      }
  }
  EXPECT_GT(lidos, static_cast<size_t>(ate));
  for (size_t k = 0; k < falhas.size() && k < 30; ++k) ADD_FAILURE() << falhas[k] << " (seed " << s << ")";
  EXPECT_EQ(falhas.size(), 0u) << "seed " << s;
}

TEST(ZUZiExtensoPropriedade, AnAmountPastTheLargestIsRefusedOnItsDigits) {
  for (const char* texto : {"999999999999.991", "1000000000000", "999999999999.99000000000000000001", "INF"}) {
    TZUZiExtenso e;
    e.SetIdioma(idiPortuguesBr);
    try {
      e.ValorToTexto(extPadrao, platform::Decimal::Parse(texto));
      ADD_FAILURE() << texto << " converted";
    } catch (const platform::Exception& x) {
      EXPECT_EQ(x.Message(), "Valor acima do permitido") << texto;
    }
  }
  TZUZiExtenso e;
  e.SetIdioma(idiPortuguesBr);
  EXPECT_EQ(e.ValorToTexto(extPadrao, platform::Decimal::Parse("999999999999.99")),
            "Novecentos e Noventa e Nove Bilhões, Novecentos e Noventa e Nove Milhões, Novecentos e Noventa e Nove "
            "Mil, Novecentos e Noventa e Nove Reais e Noventa e Nove Centavos");
  // A half cent past a double's digits goes up, as the decimal says; the double would have read 0.125.
  EXPECT_EQ(e.ValorToTexto(extPadrao, platform::Decimal::Parse("0.12500000000000000001")), "Zero e Treze Centavos");
  EXPECT_EQ(e.ValorToTexto(extPadrao, platform::Decimal::Parse("0.125")), "Zero e Doze Centavos");
}

}  // namespace
}  // namespace vx::devices
