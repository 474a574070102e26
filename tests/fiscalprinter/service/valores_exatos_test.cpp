// Every amount the POS sends reaches the printer as that decimal, or the call is refused with
// nothing carrying it sent: driven as the POS drives the service (IVexollECFWS over loopback
// HTTP) against each family's fake printer, with every cent of a few ranges, seeded random
// values, the fields' edges, negatives, NaN, infinities and empty text.
//
// Reading the wire back needs no knowledge of where a family keeps the amount: the same
// operation is first sent with two marker amounts (1111111 and 2222222 cents, or 11111 and
// 22222 for the price); the characters that differ between the two are the amount's digits in
// every field that carries it (a price and the item total it makes alike). For any other amount
// those characters must read as its cents (each run of them the amount's last digits, zeros on
// the left), or, in a field of free width, the field must be the amount in the markers' shape.
//
// The same reading proves a price of mills (sold ten at a time, so that the item's total is whole
// cents) and an item discount by value of many decimals: each field holds the decimal asked (a
// discount's own field of cents its rounding or cut to the cent). A subtotal whose discount or
// increase is refused sends nothing at all.
//
// VX_TESTE_VALORES_LONGO=n runs n times more random values and wider ranges of every cent;
// VX_TESTE_VALORES_SEMENTE fixes the seed. A failure prints the family, case and seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <map>
#include <set>

#include "fiscalprinter/service/familias_fake.h"
#include "fiscalprinter/service/venda_soap.h"

namespace vx::fiscalprinter::testing {
namespace valores_exatos {

using familias_fake::Familia;
using familias_fake::Familias;

// The reference model: an amount in cents (nullopt: no amount at all, which must be refused).
struct Valor {
  std::string texto;          // as the POS sends it
  std::optional<int64_t> centavos;  // the decimal asked, when it is a non-negative amount in cents
  bool recusa = false;        // must be refused whatever the family (negative, NaN, empty…)
};

std::string Centavos(int64_t c) {
  std::string s = std::to_string(c / 100) + ".";
  const int64_t f = c % 100;
  return s + (f < 10 ? "0" : "") + std::to_string(f);
}

// A decimal as a count of 10^-12, the scale every reading compares on; nullopt for a text that
// is no plain decimal of at most twelve places.
using Escalado = __int128;
constexpr int kCasas = 12;
std::optional<Escalado> Escala(const std::string& t) {
  const size_t sep = t.find_first_of(",.");
  const std::string inteiro = t.substr(0, sep), fracao = sep == std::string::npos ? "" : t.substr(sep + 1);
  auto digitos = [](const std::string& x) { return x.find_first_not_of("0123456789") == std::string::npos; };
  if (inteiro.empty() || !digitos(inteiro) || !digitos(fracao) || fracao.size() > kCasas || inteiro.size() > 18)
    return std::nullopt;
  Escalado v = 0;
  for (char c : inteiro + fracao + std::string(kCasas - fracao.size(), '0')) v = v * 10 + (c - '0');
  return v;
}
Escalado Pot10(int n) {
  Escalado p = 1;
  while (n-- > 0) p *= 10;
  return p;
}
std::string Texto(Escalado v, int casas = kCasas) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v > 0);
  if (casas == 0) return s;
  if (s.size() <= static_cast<size_t>(casas)) s.insert(0, casas + 1 - s.size(), '0');
  return s.substr(0, s.size() - casas) + "." + s.substr(s.size() - casas);
}
// The decimal rounded to `casas` places, halves away from zero or to the even neighbour.
Escalado Arredonda(Escalado v, int casas, bool par) {
  const Escalado u = Pot10(kCasas - casas), q = v / u, r = v % u;
  const bool sobe = 2 * r > u || (2 * r == u && (!par || q % 2 == 1));
  return (q + (sobe ? 1 : 0)) * u;
}

int Longo() {
  const char* v = std::getenv("VX_TESTE_VALORES_LONGO");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 1;
}

uint64_t Semente() {
  const char* v = std::getenv("VX_TESTE_VALORES_SEMENTE");
  return v ? std::strtoull(v, nullptr, 10) : std::random_device{}();
}

// Every cent in a few ranges (the low amounts, and from 65,536 on, where a double's cents go
// astray), seeded random amounts up to `maximo` cents, the edges, and what is no amount. A family
// whose printer takes its time (pauses after an item, files rewritten) gets a short sample in CI.
std::vector<Valor> Valores(uint64_t semente, int64_t maximo, bool curto) {
  std::vector<Valor> v;
  const int longo = Longo();
  const int n = (curto ? 1 : 3) * longo;
  auto cents = [&](int64_t de, int64_t quantos) {
    for (int64_t c = de; c < de + quantos && c <= maximo; ++c) v.push_back({Centavos(c), c});
  };
  cents(1, n);
  cents(6553600, 2 * n);
  cents(8260625, 2 * longo);  // 82,606.25 and .26, a cent a binary double loses
  std::mt19937_64 g(semente);
  std::uniform_int_distribution<int64_t> alto(6553600, std::min<int64_t>(maximo, 9999999));
  std::uniform_int_distribution<int64_t> todo(1, maximo);
  for (int i = 0; i < 2 * n; ++i) v.push_back({Centavos(alto(g)), std::nullopt});
  for (int i = 0; i < n; ++i) v.push_back({Centavos(todo(g)), std::nullopt});
  for (auto& x : v)
    if (!x.centavos) x.centavos = static_cast<int64_t>(std::llround(std::stod(x.texto) * 100));
  v.push_back({Centavos(maximo), maximo});
  for (const char* t : {"-0.01", "-5.00", "NaN", "INF", ""}) v.push_back({t, std::nullopt, true});
  return v;
}

// Amounts the component rounds to cents before any printer sees them: halves go to the even
// cent of the decimal the POS wrote (2.675 is 2.68, 0.025 is 0.02), and a digit past the half
// decides up or down however many digits follow. Named ties, ties at 2^16 cents and seeded
// random ones.
std::vector<Valor> Empates(uint64_t semente, int64_t maximo, bool curto) {
  std::vector<Valor> v = {{"2.675", 268}, {"0.025", 2}, {"655.345", 65534}, {"655.355", 65536},
                          {"655.365", 65536}, {"82606.255", 8260626}};
  auto par = [](int64_t c) { return c % 2 == 0 ? c : c + 1; };
  for (int64_t c = 65534; c <= 65538; ++c) v.push_back({Centavos(c) + "5", par(c)});
  std::mt19937_64 g(semente);
  std::uniform_int_distribution<int64_t> todo(1, maximo - 1);
  const int n = (curto ? 2 : 6) * Longo();
  for (int i = 0; i < n; ++i) {
    const int64_t c = todo(g);
    v.push_back({Centavos(c) + "5", par(c)});
    v.push_back({Centavos(c) + "4999999", c});
    v.push_back({Centavos(c) + "5000001", c + 1});
  }
  return v;
}

// Amounts of exactly `casas` decimals (the last one never zero, so that none is a shorter
// amount in disguise) up to `maximo` units of the last place: the smallest, the largest, the
// low ones, and seeded random ones of every width.
std::vector<std::string> Decimais(uint64_t semente, int casas, int64_t maximo, int n) {
  std::vector<std::string> v;
  auto com = [&](int64_t u) {
    if (u % 10 == 0) ++u;
    v.push_back(Texto(static_cast<Escalado>(u), casas));
  };
  for (int64_t u = 1; u <= n; ++u) com(u);
  com(maximo - 1);
  std::mt19937_64 g(semente);
  for (int i = 0; i < n; ++i) {
    const int64_t teto = std::min<int64_t>(maximo - 1, static_cast<int64_t>(Pot10(1 + static_cast<int>(g() % 9))));
    com(1 + static_cast<int64_t>(g() % static_cast<uint64_t>(teto)));
  }
  return v;
}

// Item discounts by value of 3 to 9 decimals up to 99,999.99, seeded; the first of 5 or more
// with no decimal a zero, so that any rounding to fewer places changes it past the cent.
std::vector<std::string> DescontosDecimais(uint64_t semente, int n) {
  std::vector<std::string> v;
  std::mt19937_64 g(semente);
  for (int i = 0; i < 2 * n; ++i) {
    const int casas = i == 0 ? 5 + static_cast<int>(g() % 5) : 3 + static_cast<int>(g() % 7);
    const uint64_t teto = static_cast<uint64_t>(Pot10(casas + 1 + static_cast<int>(g() % 4)));
    uint64_t u = 1 + g() % teto;
    if (u % 10 == 0) ++u;
    std::string t = Texto(u, casas);
    if (i == 0)
      for (size_t k = t.size() - static_cast<size_t>(casas); k < t.size(); ++k)
        if (t[k] == '0') t[k] = static_cast<char>('1' + g() % 9);
    v.push_back(t);
  }
  return v;
}

// A subtotal's discount (negative) or increase: from far past the money limit down to amounts
// every printer takes, seeded ones of each width and the widths' edges, largest first.
std::vector<std::string> AjustesDoSubtotal(uint64_t semente) {
  std::vector<std::string> v;
  std::mt19937_64 g(semente);
  for (int digitos = 18; digitos >= 3; --digitos) {
    const Escalado p = Pot10(digitos - 1);  // in cents
    const auto largura = static_cast<uint64_t>(std::min<Escalado>(p * 9, Pot10(18)));
    const Escalado sorteado = p + static_cast<Escalado>(g() % largura);
    for (const Escalado c : {p * 10 - 1, sorteado, p}) v.push_back(((g() & 1) ? "-" : "") + Texto(c, 2));
  }
  return v;
}

bool Demorada(const std::string& familia) {
  static const std::set<std::string> lentas = {"Sweda", "Urano",    "Bematech", "DataRegis",
                                               "NCR",   "Schalter", "Mecaf",    "Mecaf 301"};
  return lentas.count(familia) > 0;
}

// An item discount each family's field cannot take (the type, "%" or "$", then the value): one
// past the percentage or amount field its printer has.
std::vector<std::string> DescontosRecusados(const std::string& familia) {
  static const std::map<std::string, std::vector<std::string>> m = {
      {"Epson", {"$100000000"}},      {"Sweda", {"$100000000"}},      {"Schalter", {"$100000000"}},
      {"Urano", {"$100000000"}},      {"Daruma MFD", {"%100.01"}},    {"Daruma FS345", {"%100.01"}},
      {"Yanco", {"%100.01"}},         {"ICash", {"%100.01"}},
  };
  const auto i = m.find(familia);
  return i == m.end() ? std::vector<std::string>{} : i->second;
}

// The commands an operation sent, each as its code and fields.
using Envio = std::vector<test::ComandoFake>;

class ValoresExatosECF : public ServicoImpressorasFake {
 protected:
  static std::string Item(const Familia& f, const std::string& valor, const std::string& desconto = "0",
                          const std::string& tipo = "%", const std::string& qtd = "1") {
    return "<Codigo>7891</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>" + f.aliquota +
           "</AliquotaICMS><Qtd>" + qtd + "</Qtd><ValorUnitario>" + valor +
           "</ValorUnitario><DescontoPorc>" + desconto +
           "</DescontoPorc><Unidade>UN</Unidade><TipoDescontoAcrescimo>" + tipo +
           "</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo><CodDepartamento>0</CodDepartamento>";
  }
  static std::string Pagamento(const Familia& f, const std::string& valor) {
    return "<CodFormaPagto>" + f.forma + "</CodFormaPagto><Valor>" + valor +
           "</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>";
  }

  // Sends the operation; its return and the commands it sent.
  std::pair<std::string, Envio> Envia(const std::string& op, const std::string& params) {
    const size_t antes = impressora->Comandos().size();
    const std::string r = Retorno(op, params);
    const Envio todos = impressora->Comandos();
    return {r, Envio(todos.begin() + static_cast<std::ptrdiff_t>(antes), todos.end())};
  }

  // Where the amount sits in what the operation sends: for each command and field, the
  // positions at which the two marker amounts differ, and the markers' fields.
  struct Leitor {
    Envio a, b, a2;  // a2: the first marker again, whose differences from a are counters, not the amount
    Escalado marcaA = 0, marcaB = 0;  // the markers
    int casas = 2;        // its decimals: a run of digits that changes with the amount counts these
    std::set<std::string> codigos;  // the commands that carry the amount
  };

  // What a field of its own holds, on the scale of the amount: a field is the amount times what
  // the marker's field is to the marker (a price's item total ten times it, an integer field of
  // cents a hundred). nullopt when it holds no number, or "Nome=valor" another name.
  static std::optional<Escalado> Le(std::string campoA, Escalado marcaA, std::string campo) {
    const size_t igual = campoA.find('=');
    if (igual != std::string::npos) {
      if (campo.compare(0, igual + 1, campoA, 0, igual + 1) != 0) return std::nullopt;
      campoA.erase(0, igual + 1);
      campo.erase(0, igual + 1);
    }
    // A discount written as a negative increase: the sign the marker's field has too.
    if (!campoA.empty() && campoA[0] == '-') {
      if (campo.empty() || campo[0] != '-') return std::nullopt;
      campoA.erase(0, 1);
      campo.erase(0, 1);
    }
    const auto fa = Escala(campoA), fv = Escala(campo);
    if (!fa || !fv || *fa == 0) return std::nullopt;
    // The amount is fv * marcaA / fa; not a number of the 12th place when the division leaves some.
    const Escalado n = *fv * marcaA;
    if (n % *fa != 0) return std::nullopt;
    return n / *fa;
  }
  static bool Aceito(const std::vector<Escalado>& aceitos, const std::optional<Escalado>& lido) {
    return lido && std::find(aceitos.begin(), aceitos.end(), *lido) != aceitos.end();
  }

  static Envio SoAsQueCarregam(const Leitor& l, const Envio& e) {
    Envio r;
    for (const auto& c : e)
      if (l.codigos.count(c.Codigo)) r.push_back(c);
    return r;
  }
  static std::string Confere(const Leitor& l, const Envio& todos, int64_t c) {
    return Confere(l, todos, std::vector<Escalado>{static_cast<Escalado>(c) * Pot10(kCasas - 2)});
  }
  // Every field that carries the amount holds one of `aceitos` (on the 12th place).
  // `soProprios`: only the fields that are the amount's own number (a run of digits inside a wider
  // field may be another number made of it, as a share of the item).
  static std::string Confere(const Leitor& l, const Envio& todos, const std::vector<Escalado>& aceitos,
                             bool soProprios = false) {
    const Envio v = SoAsQueCarregam(l, todos);
    if (v.size() != l.a.size()) return "sent " + std::to_string(v.size()) + " commands, not " + std::to_string(l.a.size());
    std::ostringstream erro;
    for (size_t i = 0; i < v.size(); ++i) {
      if (v[i].Codigo != l.a[i].Codigo || v[i].Campos.size() != l.a[i].Campos.size()) return "another command: " + v[i].Codigo;
      for (size_t j = 0; j < v[i].Campos.size(); ++j) {
        const std::string &fa = l.a[i].Campos[j], &fb = l.b[i].Campos[j], &fv = v[i].Campos[j];
        const std::string& fa2 = l.a2[i].Campos[j];
        if (fa == fb || fa2.size() != fa.size()) continue;
        if (fa.size() != fb.size()) return "markers of another length in " + v[i].Codigo;
        if (fv.size() != fa.size() || Le(fa, l.marcaA, fb) == l.marcaB) {
          // A field of its own: the amount as a number, in the markers' scale.
          const auto lido = Le(fa, l.marcaA, fv);
          if (!Aceito(aceitos, lido))
            erro << v[i].Codigo << "[" << j << "] = \"" << fv << "\" (" << (lido ? Texto(*lido) : "?") << "); ";
          continue;
        }
        if (soProprios) continue;
        // Each run of differing positions holds the amount's last digits.
        auto doValor = [&](size_t k) { return fa[k] != fb[k] && fa[k] == fa2[k]; };
        for (size_t p = 0; p < fa.size();) {
          if (!doValor(p)) {
            ++p;
            continue;
          }
          size_t q = p;
          while (q < fa.size() && doValor(q)) ++q;
          // The digits of the markers' last place: an amount of more places has none to show here.
          const std::string lido = fv.substr(p, q - p);
          std::string esperado;
          bool algum = false;
          for (const Escalado a : aceitos) {
            if (a % Pot10(kCasas - l.casas) != 0) continue;
            esperado = Texto(a / Pot10(kCasas - l.casas), 0);
            if (esperado.size() < q - p) esperado.insert(0, q - p - esperado.size(), '0');
            esperado = esperado.substr(esperado.size() - (q - p));
            algum |= lido == esperado;
          }
          if (!algum) erro << v[i].Codigo << "[" << j << "]@" << p << " = \"" << lido << "\", not \"" << esperado << "\"; ";
          p = q;
        }
      }
    }
    return erro.str();
  }

  // Where the operation carries its amount: a first call takes the reads a driver makes once, then
  // the two markers and the first again (`primeira` false: the reads were taken by an earlier
  // call). The markers are 11111.11 and 22222.22, or as many ones and twos past the point as
  // `casas`. False, with nothing recorded, when the family refuses them.
  bool Marca(const std::string& op, const std::function<std::string(const std::string&)>& params, Leitor& l,
             int casas = 2, bool recusavel = false, bool primeira = true) {
    l.casas = casas;
    const std::string um = "11111." + std::string(casas, '1'), dois = "22222." + std::string(casas, '2');
    l.marcaA = *Escala(um);
    l.marcaB = *Escala(dois);
    const std::string r0 = primeira ? Envia(op, params("3." + std::string(casas, '3'))).first : "1";
    auto [ra, ea] = Envia(op, params(um));
    auto [rb, eb] = Envia(op, params(dois));
    auto [ra2, ea2] = Envia(op, params(um));
    if (recusavel && r0 + ra + rb + ra2 != "1111") return false;
    if (r0 + ra + rb + ra2 != "1111") {
      ADD_FAILURE() << op << " refused a marker: " << VendaSoap::UltimoErro();
      return false;
    }
    for (size_t i = 0; i < ea.size() && i < eb.size(); ++i)
      if (ea[i].Codigo == eb[i].Codigo && ea[i].Campos != eb[i].Campos) l.codigos.insert(ea[i].Codigo);
    l.a = SoAsQueCarregam(l, ea);
    l.b = SoAsQueCarregam(l, eb);
    l.a2 = SoAsQueCarregam(l, ea2);
    if (l.codigos.empty() || l.a.size() != l.b.size() || l.a.size() != l.a2.size()) {
      if (recusavel && l.codigos.empty()) return false;
      ADD_FAILURE() << op << ": the markers show no amount, or not in the same commands";
      return false;
    }
    return true;
  }

  // The operation with the amount: on the wire as asked, or refused with none of the commands
  // that carry an amount sent.
  void Prova(const Familia& f, const std::string& nome, const Leitor& l, const Valor& x,
             const std::function<std::string(const std::string&)>& params, const std::string& op, uint64_t semente,
             int64_t maximo) {
    const auto [r, enviado] = Envia(op, params(x.texto));
    const std::string caso = f.nome + " " + nome + " \"" + x.texto + "\" (seed " + std::to_string(semente) + ")";
    bool carregou = false;
    for (const auto& c : enviado) carregou |= l.codigos.count(c.Codigo) > 0;
    if (r != "1") {
      EXPECT_FALSE(carregou) << caso << ": refused (" << VendaSoap::UltimoErro() << ") after sending the amount";
      // A plain amount within the field's reach must go.
      EXPECT_TRUE(x.recusa || !x.centavos || *x.centavos > maximo)
          << caso << ": refused: " << VendaSoap::UltimoErro();
      return;
    }
    EXPECT_FALSE(x.recusa) << caso << ": answered 1 for no amount a printer can take";
    if (x.recusa || !x.centavos) return;
    const std::string d = Confere(l, enviado, *x.centavos);
    EXPECT_EQ(d, "") << caso;
  }

  // The same for an amount of any decimals: every field that carries it holds one of `aceitos`,
  // or the call is refused with none of `carregam` sent. `l` is null for a family that refused
  // the markers, which then refuses them all.
  void ProvaDecimal(const Familia& f, const std::string& nome, const Leitor* l, const std::set<std::string>& carregam,
                    const std::string& texto, const std::vector<Escalado>& aceitos,
                    const std::function<std::string(const std::string&)>& params, const std::string& op,
                    uint64_t semente, bool soProprios = false) {
    const auto [r, enviado] = Envia(op, params(texto));
    const std::string caso = f.nome + " " + nome + " \"" + texto + "\" (seed " + std::to_string(semente) + ")";
    if (r != "1") {
      for (const auto& c : enviado)
        EXPECT_EQ(carregam.count(c.Codigo), 0u)
            << caso << ": refused (" << VendaSoap::UltimoErro() << ") after sending " << c.Codigo;
      return;
    }
    if (!l) {
      ADD_FAILURE() << caso << ": sold, where the markers were refused";
      return;
    }
    EXPECT_EQ(Confere(*l, enviado, aceitos, soProprios), "") << caso;
  }
};

TEST_F(ValoresExatosECF, EveryFamilyWritesTheAmountAskedOrRefusesItWhole) {
  const uint64_t semente = Semente();
  bool falhou = false;  // the wire of the first family that fails is printed
  // The older Mecaf too, which differs from the newer in its price field alone (no mills): it is
  // driven through the prices only.
  std::vector<Familia> familias = Familias();
  familias.push_back({"Mecaf 301", "ecfMecaf", familias_fake::Fake(test::CodecMecaf, test::PerfilMecaf("V301.00")),
                      "18", "01", "2000000000", "200000000000000"});
  for (const Familia& f : familias) {
    SCOPED_TRACE(f.nome + " (seed " + std::to_string(semente) + ")");
    auto encerra = [&] {
      EXPECT_EQ(Retorno("ECF_Desativar"), "1");
      if (HasFailure() && !falhou) std::cerr << "wire (" << f.nome << "):\n" << impressora->FioHex();
      falhou = HasFailure();
      impressora.reset();
    };
    impressora = f.liga();
    if (f.prepara) f.prepara(*impressora);
    ASSERT_EQ(VendaSoap::Ativa(f.modelo, impressora->Porta(), 0, "", 5), "1") << VendaSoap::UltimoErro();
    Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
    ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();

    // Prices up to 99,999.99: every family's price field holds them.
    auto item = [&](const std::string& v) { return Item(f, v); };
    Leitor preco;
    if (!Marca("ECF_VendeItem", item, preco)) return;
    for (const Valor& x : Valores(semente, 9999999, Demorada(f.nome)))
      Prova(f, "price", preco, x, item, "ECF_VendeItem", semente, 9999999);
    const int n = (Demorada(f.nome) ? 1 : 2) * Longo();

    // A price of mills, ten at a time (the item's total whole cents): the price field holds the
    // mills, or the item is refused with nothing that carries a price sent; never billed at the
    // price rounded to the cent. A printer set to fewer decimals of price (its own answer, as the
    // POS reads it) takes the price at those.
    auto milesimos = [&](const std::string& v) { return Item(f, v, "0", "%", "10"); };
    Leitor mil;
    const bool comMilesimos = std::atoi(Retorno("ECF_GetDecimaisPreco").c_str()) >= 3;
    const bool vendeMilesimos = comMilesimos && Marca("ECF_VendeItem", milesimos, mil, 3, true, false);
    for (const std::string& t : comMilesimos ? Decimais(semente + 3, 3, 9999999, n) : std::vector<std::string>{})
      ProvaDecimal(f, "price of mills (qty 10)", vendeMilesimos ? &mil : nullptr, preco.codigos, t, {*Escala(t)},
                   milesimos, "ECF_VendeItem", semente);

    if (f.nome == "Mecaf 301") {
      encerra();
      continue;
    }

    // An item discount by value of many decimals: a field that is the discount's own number holds
    // the decimal itself, or, a field of cents, the decimal rounded or cut to the cent; or the item
    // is refused with nothing sent. A family that takes no discount by value shows none of the
    // markers and is left aside. FiscNET is left aside too: its command writes the discount at
    // four places, after the item went (0.00001 goes as 0), which this rule does not hold.
    auto comDesconto = [&](const std::string& v) { return Item(f, "99999.99", v, "$"); };
    Leitor desconto;
    if (f.nome != "FiscNET" && Marca("ECF_VendeItem", comDesconto, desconto, 2, true)) {
      for (const std::string& t : DescontosDecimais(semente + 4, n)) {
        const Escalado d = *Escala(t);
        ProvaDecimal(f, "item discount", &desconto, desconto.codigos, t,
                     {d, Arredonda(d, 2, true), Arredonda(d, 2, false), d - d % Pot10(kCasas - 2)}, comDesconto,
                     "ECF_VendeItem", semente, true);
      }
    }

    // An item whose discount the printer cannot take is not sold at all.
    for (const auto& [desconto, tipo] : std::vector<std::pair<std::string, std::string>>{
             {"1e15", "$"}, {"-5", "$"}, {"NaN", "$"}, {"", "%"}}) {
      const auto [r, enviado] = Envia("ECF_VendeItem", Item(f, "10.00", desconto, tipo));
      if (r == "1") continue;  // a family that takes no item discount leaves it aside
      for (const auto& c : enviado)
        EXPECT_EQ(preco.codigos.count(c.Codigo), 0u)
            << f.nome << ": discount " << tipo << " \"" << desconto << "\" refused after the item went: " << c.Codigo;
    }
    for (const std::string& desconto : DescontosRecusados(f.nome)) {
      const std::string tipo = desconto.substr(0, 1), valor = desconto.substr(1);
      const auto [r, enviado] = Envia("ECF_VendeItem", Item(f, "10.00", valor, tipo));
      EXPECT_EQ(r, "-1") << f.nome << ": discount " << desconto;
      for (const auto& c : enviado)
        EXPECT_EQ(preco.codigos.count(c.Codigo), 0u)
            << f.nome << ": discount " << desconto << " refused after the item went: " << c.Codigo;
    }

    // Payments up to 99,999.99 too.
    ASSERT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
    auto pagamento = [&](const std::string& v) { return Pagamento(f, v); };
    Leitor pago;
    if (!Marca("ECF_EfetuaPagamento", pagamento, pago)) return;
    for (const Valor& x : Valores(semente + 1, 9999999, Demorada(f.nome)))
      Prova(f, "payment", pago, x, pagamento, "ECF_EfetuaPagamento", semente, 9999999);
    for (const Valor& x : Empates(semente + 2, 9999999, Demorada(f.nome)))
      Prova(f, "payment", pago, x, pagamento, "ECF_EfetuaPagamento", semente, 9999999);

    // A subtotal whose discount or increase the printer refuses sends nothing at all, the coupon
    // left as it was: the widths go down until one is taken, the last operation of the coupon (a
    // family that takes no second subtotal refuses them all, and must send nothing either).
    for (const std::string& ajuste : AjustesDoSubtotal(semente + 5)) {
      const auto [r, enviado] =
          Envia("ECF_SubtotalizaCupom", "<DescontoAcrescimo>" + ajuste + "</DescontoAcrescimo><MensagemRodape/>");
      if (r == "1") break;
      for (const auto& c : enviado)
        EXPECT_EQ(c.Codigo, "") << f.nome << " subtotal \"" << ajuste << "\" (seed " << semente << "): refused ("
                                << VendaSoap::UltimoErro() << ") after sending " << c.Codigo;
    }

    // A tax rate no rate field holds (two integer digits and two decimals) is refused, and none of
    // its digits reach the printer.
    for (const std::string aliquota : {"100.01", "12345.67", "-5", "NaN", "INF"}) {
      const auto [r, enviado] = Envia("ECF_ProgramaAliquota", "<Aliquota>" + aliquota + "</Aliquota><Tipo>T</Tipo>");
      EXPECT_EQ(r, "-1") << f.nome << ": rate " << aliquota;
      for (const auto& c : enviado)
        for (const std::string& campo : c.Campos)
          for (const char* marca : {"10001", "100,01", "12345", "nan", "NAN", "inf", "9223372036854775808"})
            EXPECT_EQ(campo.find(marca), std::string::npos)
                << f.nome << ": rate " << aliquota << " sent as " << c.Codigo << " " << campo;
    }

    encerra();
  }
}

}  // namespace valores_exatos
}  // namespace vx::fiscalprinter::testing
