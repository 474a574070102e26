// The secret words: which names of a field (element, attribute, JSON member, form key) say
// that it holds a secret, what kind of secret it is, and how its value is hidden. A new secret
// word goes into these tables; the rules that hang on where a name stands (a "Numero" inside a
// card's or a cheque's element, "Atual:" as a label) belong to the forms, in mascara_campos.cpp.
#include "core/settings/mascara_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/settings/mascara_interno.h"

namespace vx::core::mascara {

namespace {

// Parts that mark a secret anywhere in a name.
constexpr std::string_view kPartes[] = {
    "senha",        "password",  "passwd", "token",  "segredo",         "secret",       "privatekey",
    "apikey",       "api_key",   "api-key", "authorization", "cookie",   "pfx",          "cvv",
    "cvc",          "codigoseguranca", "codseguranca", "trilha", "numcartao", "cartaonumero", "numerocartao",
    "nrcartao",     "cardnumber", "portador", "titular", "donocartao", "cardholder", "holdername", "track1",
    "track2"};
static_assert(std::ranges::all_of(kPartes, [](std::string_view p) { return p.size() > 2; }));
// Names that are secrets only whole ("Pin" is one, "PinPad" is not; "CartaoChave" and
// "BandeiraCartao" are not): card and cheque data, bank accounts, short keys, and the current
// and new passwords of a password change.
constexpr std::string_view kInteiros[] = {
    "csc",         "pin",         "csrt",          "chaveprivada", "cartao",      "pan",       "card",
    "validade",    "validadecartao", "mesvalidade", "anovalidade", "cmc7",        "numerocheque",
    "seriecheque", "agencia",     "digitoagencia", "conta",        "digitoconta", "numeroconta", "c1",
    "c3",          "atual",       "nova",          "pwd"};
// Of the secrets, those that hold a card number: they keep their last four characters.
constexpr std::string_view kCartoes[] = {"cartao", "pan", "card", "numcartao", "cartaonumero", "numerocartao",
                                         "nrcartao", "cardnumber"};
// Parts that make a secret a password even when the name also says card (TrilhaCartao).
constexpr std::string_view kNaoCartao[] = {"trilha", "cvv", "cvc", "seguranca", "senha", "validade"};

bool Contem(std::string_view nome, std::string_view parte) { return nome.find(parte) != std::string_view::npos; }

// Whether one of the parts starts at each position of the name: the parts are few and short,
// so each position is compared only with the parts that start with its letter.
bool TemParte(std::string_view nome) {
  // Every part is longer than two letters, so the pair of letters at a position tells at
  // once, for most positions, that no part starts there.
  struct TTabela {
    std::array<std::vector<std::string_view>, 128> PorLetra;
    std::array<std::array<std::uint64_t, 4>, 128> Pares{};
    TTabela() {
      for (std::string_view p : kPartes) {
        const auto a = static_cast<unsigned char>(p[0]), b = static_cast<unsigned char>(p[1]);
        PorLetra[a].push_back(p);
        Pares[a][b >> 6] |= std::uint64_t{1} << (b & 63);
      }
    }
  };
  static const TTabela tabela;
  for (size_t j = 0; j + 1 < nome.size(); ++j) {
    const auto c = static_cast<unsigned char>(nome[j]);
    if (c >= 128) continue;
    const auto d = static_cast<unsigned char>(nome[j + 1]);
    if ((tabela.Pares[c][d >> 6] >> (d & 63) & 1) == 0) continue;
    // The first letter is known to match; the rest is compared in place, a library call per
    // candidate cost more than the comparison.
    const size_t resta = nome.size() - j;
    for (std::string_view p : tabela.PorLetra[c])
      if (p.size() <= resta && std::equal(p.begin() + 1, p.end(), nome.begin() + j + 1)) return true;
  }
  return false;
}

}  // namespace

// The kind of secret a name (lower case, without a namespace prefix) says its field holds.
TSegredo Classifica(std::string_view nome) {
  bool segredo = TemParte(nome);
  if (!segredo)
    for (std::string_view w : kInteiros)
      if (nome.size() == w.size() && nome[0] == w[0] && nome == w) {
        segredo = true;
        break;
      }
  // Chave*Privada*: a private key, whatever stands between (ChaveDeAcessoPrivada, ChavePrivadaPem).
  if (!segredo && nome.starts_with("chave") && nome.find("privada", 5) != std::string_view::npos) segredo = true;
  if (!segredo) return TSegredo::Nenhum;
  for (std::string_view p : kNaoCartao)
    if (Contem(nome, p)) return TSegredo::Senha;
  for (std::string_view c : kCartoes)
    if (nome == c || (c.size() > 6 && Contem(nome, c))) return TSegredo::Cartao;
  return TSegredo::Senha;
}

// The name's lower case without its namespace prefix, in a buffer; empty when too long to be a
// field name of ours.
std::string_view NomeMinusculo(std::string_view nome, std::array<char, kNomeMaximo>& buf) {
  if (const size_t p = nome.rfind(':'); p != std::string_view::npos) nome.remove_prefix(p + 1);
  if (nome.empty() || nome.size() > buf.size()) return {};
  for (size_t i = 0; i < nome.size(); ++i) buf[i] = Minuscula(nome[i]);
  return {buf.data(), nome.size()};
}

// A secret's value as the log shows it: a card field keeps its last four characters (a card
// number its first six too; one masked before stays as it is), anything else becomes "***", so
// its length is not told.
void AnexaValorMascarado(std::string& out, std::string_view valor, TSegredo tipo) {
  if (tipo == TSegredo::Cartao) {
    if (NumeroDeCartao(valor)) return AnexaCartaoMascarado(out, valor);
    if (CartaoJaMascarado(valor)) {
      out += valor;
      return;
    }
    if (valor.size() > 4) {
      out.append(valor.size() - 4, '*');
      out.append(valor.substr(valor.size() - 4));
      return;
    }
  }
  out += "***";
}

}  // namespace vx::core::mascara

namespace vx::core {

bool NomeDeSegredo(std::string_view pNome) {
  std::array<char, mascara::kNomeMaximo> buf;
  const std::string_view nome = mascara::NomeMinusculo(pNome, buf);
  return !nome.empty() && mascara::Classifica(nome) != mascara::TSegredo::Nenhum;
}

std::vector<std::string_view> PalavrasDeSegredo() {
  std::vector<std::string_view> palavras(std::begin(mascara::kPartes), std::end(mascara::kPartes));
  palavras.insert(palavras.end(), std::begin(mascara::kInteiros), std::end(mascara::kInteiros));
  return palavras;
}

}  // namespace vx::core
