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
// VX_TESTE_VALORES_LONGO=n runs n times more random values and wider ranges of every cent;
// VX_TESTE_VALORES_SEMENTE fixes the seed. A failure prints the family, case and seed.
#include <gtest/gtest.h>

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

bool Demorada(const std::string& familia) {
  static const std::set<std::string> lentas = {"Sweda", "Urano", "Bematech", "DataRegis", "NCR", "Schalter", "Mecaf"};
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
                          const std::string& tipo = "%") {
    return "<Codigo>7891</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>" + f.aliquota +
           "</AliquotaICMS><Qtd>1</Qtd><ValorUnitario>" + valor + "</ValorUnitario><DescontoPorc>" + desconto +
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
    int64_t centavosA = 0;
    std::set<std::string> codigos;  // the commands that carry the amount
  };

  // The cents a field of its own holds, read in the shape the marker's took: a decimal with its
  // separator, or an integer of the marker's scale (its digits then as many zeros as the marker
  // had past its cents). "?" when it holds no such amount.
  static std::string LeCentavos(std::string campoA, int64_t centavosA, std::string campo) {
    // "Nome=valor": the value after the name the marker's field has too.
    const size_t igual = campoA.find('=');
    if (igual != std::string::npos) {
      if (campo.compare(0, igual + 1, campoA, 0, igual + 1) != 0) return "?";
      campoA.erase(0, igual + 1);
      campo.erase(0, igual + 1);
    }
    const size_t sep = campo.find_first_of(",.");
    std::string inteiro = campo.substr(0, sep), fracao = sep == std::string::npos ? "" : campo.substr(sep + 1);
    auto digitos = [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; };
    if (!digitos(inteiro) || (sep != std::string::npos && !digitos(fracao))) return "?";
    if (sep == std::string::npos && campoA.find_first_of(",.") != std::string::npos) {
      fracao = "00";  // a whole amount in a decimal field, written without its decimals
    } else if (sep == std::string::npos) {
      const std::string digA = std::to_string(centavosA);
      if (campoA.rfind(digA, 0) != 0) return "?";
      const size_t extra = campoA.size() - digA.size();  // decimals past the cents
      if (inteiro.size() < extra + 3) inteiro.insert(0, extra + 3 - inteiro.size(), '0');
      fracao = inteiro.substr(inteiro.size() - extra - 2);
      inteiro = inteiro.substr(0, inteiro.size() - extra - 2);
      if (inteiro.empty()) inteiro = "0";
    }
    fracao.resize(std::max<size_t>(fracao.size(), 2), '0');
    if (fracao.find_first_not_of('0', 2) != std::string::npos) return "?";  // a fraction of a cent
    const std::string c = inteiro + fracao.substr(0, 2);
    const size_t p = c.find_first_not_of('0');
    return p == std::string::npos ? "0" : c.substr(p);
  }

  static Envio SoAsQueCarregam(const Leitor& l, const Envio& e) {
    Envio r;
    for (const auto& c : e)
      if (l.codigos.count(c.Codigo)) r.push_back(c);
    return r;
  }
  static std::string Confere(const Leitor& l, const Envio& todos, int64_t c) {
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
        if (fv.size() != fa.size() || LeCentavos(fa, l.centavosA, fa) == std::to_string(l.centavosA)) {
          // A field of its own: the amount as a number, in the markers' scale.
          const std::string lido = LeCentavos(fa, l.centavosA, fv);
          if (lido != std::to_string(c)) erro << v[i].Codigo << "[" << j << "] = \"" << fv << "\" (" << lido << " cents); ";
          continue;
        }
        // Each run of differing positions holds the amount's last digits.
        auto doValor = [&](size_t k) { return fa[k] != fb[k] && fa[k] == fa2[k]; };
        for (size_t p = 0; p < fa.size();) {
          if (!doValor(p)) {
            ++p;
            continue;
          }
          size_t q = p;
          while (q < fa.size() && doValor(q)) ++q;
          std::string esperado = std::to_string(c);
          if (esperado.size() < q - p) esperado.insert(0, q - p - esperado.size(), '0');
          esperado = esperado.substr(esperado.size() - (q - p));
          const std::string lido = fv.substr(p, q - p);
          if (lido != esperado) erro << v[i].Codigo << "[" << j << "]@" << p << " = \"" << lido << "\", not \"" << esperado << "\"; ";
          p = q;
        }
      }
    }
    return erro.str();
  }

  // Where the operation carries its amount: a first call takes the reads a driver makes once, then
  // the two markers and the first again.
  void Marca(const std::string& op, const std::function<std::string(const std::string&)>& params, Leitor& l) {
    l.centavosA = 1111111;
    ASSERT_EQ(Envia(op, params("3.33")).first, "1") << VendaSoap::UltimoErro();
    auto [ra, ea] = Envia(op, params("11111.11"));
    auto [rb, eb] = Envia(op, params("22222.22"));
    auto [ra2, ea2] = Envia(op, params("11111.11"));
    ASSERT_EQ(ra + rb + ra2, "111") << VendaSoap::UltimoErro();
    for (size_t i = 0; i < ea.size() && i < eb.size(); ++i)
      if (ea[i].Codigo == eb[i].Codigo && ea[i].Campos != eb[i].Campos) l.codigos.insert(ea[i].Codigo);
    ASSERT_FALSE(l.codigos.empty());
    l.a = SoAsQueCarregam(l, ea);
    l.b = SoAsQueCarregam(l, eb);
    l.a2 = SoAsQueCarregam(l, ea2);
    ASSERT_TRUE(l.a.size() == l.b.size() && l.a.size() == l.a2.size());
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
};

TEST_F(ValoresExatosECF, EveryFamilyWritesTheAmountAskedOrRefusesItWhole) {
  const uint64_t semente = Semente();
  bool falhou = false;  // the wire of the first family that fails is printed
  for (const Familia& f : Familias()) {
    SCOPED_TRACE(f.nome + " (seed " + std::to_string(semente) + ")");
    impressora = f.liga();
    if (f.prepara) f.prepara(*impressora);
    ASSERT_EQ(VendaSoap::Ativa(f.modelo, impressora->Porta(), 0, "", 5), "1") << VendaSoap::UltimoErro();
    Retorno("ECF_SetIntervaloAposComando", "<Intervalo>0</Intervalo>");
    ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();

    // Prices up to 99,999.99: every family's price field holds them.
    auto item = [&](const std::string& v) { return Item(f, v); };
    Leitor preco;
    Marca("ECF_VendeItem", item, preco);
    if (HasFatalFailure()) return;
    for (const Valor& x : Valores(semente, 9999999, Demorada(f.nome)))
      Prova(f, "price", preco, x, item, "ECF_VendeItem", semente, 9999999);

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
    Marca("ECF_EfetuaPagamento", pagamento, pago);
    if (HasFatalFailure()) return;
    for (const Valor& x : Valores(semente + 1, 9999999, Demorada(f.nome)))
      Prova(f, "payment", pago, x, pagamento, "ECF_EfetuaPagamento", semente, 9999999);
    for (const Valor& x : Empates(semente + 2, 9999999, Demorada(f.nome)))
      Prova(f, "payment", pago, x, pagamento, "ECF_EfetuaPagamento", semente, 9999999);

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

    EXPECT_EQ(Retorno("ECF_Desativar"), "1");
    if (HasFailure() && !falhou) std::cerr << "wire (" << f.nome << "):\n" << impressora->FioHex();
    falhou = HasFailure();
    impressora.reset();
  }
}

}  // namespace valores_exatos
}  // namespace vx::fiscalprinter::testing
