#include "core/settings/mascara_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/settings/log_writer.h"

namespace vx::core {

namespace {

enum class TSegredo { Nenhum, Cartao, Senha };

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

constexpr std::size_t kNomeMaximo = 64;
constexpr std::size_t kMargem = 4096;

// Character classes by table: the scan looks at every byte of what it logs.
enum : unsigned char { kLetra = 1, kDigito = 2, kDeNome = 4, kInteressa = 8, kControle = 16 };
constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digito = c >= '0' && c <= '9';
    t[c] = static_cast<unsigned char>((letra ? kLetra : 0) | (digito ? kDigito : 0) |
                                      (letra || digito || c == '_' || c == '-' ? kDeNome : 0) |
                                      // where a digit run or a name may start, or a tag end or start
                                      (letra || digito || c == '_' || c == '>' || c == '<' || c == '&' ? kInteressa : 0) |
                                      ((c < 0x20 && c != '\t') || c == 0x7F ? kControle : 0));
  }
  return t;
}();
bool Tem(char c, unsigned char classe) { return (kClasses[static_cast<unsigned char>(c)] & classe) != 0; }

char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool Letra(char c) { return Tem(c, kLetra); }
bool Digito(char c) { return Tem(c, kDigito); }
bool CharDeNome(char c) { return Tem(c, kDeNome); }
bool Branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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

// The characters that may stand between the groups of a card number as people and programs
// write it: blanks, tabs, dots, hyphens, slashes and line breaks (vertical tab and form feed too),
// and what a dump or a note that joins lines writes for each line break (a bar, a semicolon).
bool SeparadorDeGrupo(char c) {
  return c == ' ' || c == '\t' || c == '.' || c == '-' || c == '|' || c == ';' || c == '/' || c == '\r' ||
         c == '\n' || c == '\v' || c == '\f';
}

// The length of the multi-byte blank or line break (UTF-8) that starts at p: the no-break space
// and the Unicode line breaks (NEL, LINE and PARAGRAPH SEPARATOR); 0 when none does.
size_t SeparadorLargo(std::string_view t, size_t p) {
  if (p + 1 < t.size() && t[p] == '\xC2' && (t[p + 1] == '\xA0' || t[p + 1] == '\x85')) return 2;
  if (p + 2 < t.size() && t[p] == '\xE2' && t[p + 1] == '\x80' && (t[p + 2] == '\xA8' || t[p + 2] == '\xA9'))
    return 3;
  return 0;
}

// The Luhn check of a number of `total` digits, given from the last one back.
template <class Digitos>
bool LuhnValido(size_t total, Digitos&& digitoDoFim) {
  int soma = 0;
  for (size_t i = 0; i < total; ++i) {
    int d = digitoDoFim(i);
    if (i % 2 == 1 && (d *= 2) > 9) d -= 9;
    soma += d;
  }
  return total >= 13 && total <= 19 && soma % 10 == 0;
}

// A card number written as one field's value: its digits (separators between groups left out)
// are 13 to 19 and pass the Luhn check.
bool NumeroDeCartao(std::string_view texto) {
  std::array<char, 20> digitos;
  size_t n = 0;
  for (char c : texto) {
    if (Digito(c)) {
      if (n == digitos.size()) return false;
      digitos[n++] = c;
    } else if (!SeparadorDeGrupo(c)) {
      return false;
    }
  }
  return LuhnValido(n, [&](size_t i) { return digitos[n - 1 - i] - '0'; });
}

// The card number with all but its first 6 and last 4 digits made '*'; separators stay.
void AnexaCartaoMascarado(std::string& out, std::string_view texto) {
  size_t total = 0;
  for (char c : texto) total += Digito(c);
  size_t n = 0;
  for (char c : texto) {
    if (!Digito(c)) {
      out += c;
      continue;
    }
    out += (n < 6 || n >= total - 4) ? c : '*';
    ++n;
  }
}

// A card field's value as this masker leaves it: some '*' and no more digits than a masked
// number shows (its first 6 and last 4). Masked again it stays as it is, so that a text masked
// before it reaches the log's writer reads the same.
bool CartaoJaMascarado(std::string_view valor) {
  if (valor.find('*') == std::string_view::npos) return false;
  return std::ranges::count_if(valor, [](char c) { return Digito(c); }) <= 10;
}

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

std::string_view Apara(std::string_view s, std::string_view& antes, std::string_view& depois) {
  size_t b = 0, e = s.size();
  while (b < e && Branco(s[b])) ++b;
  while (e > b && Branco(s[e - 1])) --e;
  antes = s.substr(0, b);
  depois = s.substr(e);
  return s.substr(b, e - b);
}

// A separator written as a JSON "\\uXXXX" escape (its four hex digits).
bool SeparadorUnicode(std::string_view hex) {
  std::array<char, 4> h;
  for (size_t i = 0; i < 4; ++i) h[i] = Minuscula(hex[i]);
  const std::string_view v(h.data(), 4);
  return v == "000a" || v == "000d" || v == "0009" || v == "0020" || v == "000b" || v == "000c" || v == "007c" ||
         v == "003b" || v == "002f" || v == "002e" || v == "002d" || v == "00a0" || v == "0085" || v == "2028" ||
         v == "2029";
}

// A separator written as an XML character reference (what stands between "&#" and ';').
bool ReferenciaSeparadora(std::string_view ref) {
  static constexpr std::string_view kRefs[] = {"10", "13", "9",   "32",  "11",  "12",   "124",
                                               "59", "47", "46",  "45",  "160", "133", "8232", "8233"};
  for (std::string_view r : kRefs)
    if (ref == r) return true;
  if (ref.size() < 2 || (ref[0] != 'x' && ref[0] != 'X')) return false;
  std::array<char, 8> h{};
  const std::string_view hex = ref.substr(1);
  if (hex.size() > h.size()) return false;
  size_t n = 0;
  // Leading zeros ("&#x000A;") say the same.
  size_t i = 0;
  while (i + 1 < hex.size() && hex[i] == '0') ++i;
  for (; i < hex.size(); ++i) h[n++] = Minuscula(hex[i]);
  static constexpr std::string_view kHex[] = {"a",  "d",  "9",  "20", "b",  "c",    "7c",  "3b",
                                              "2f", "2e", "2d", "a0", "85", "2028", "2029"};
  const std::string_view v(h.data(), n);
  for (std::string_view x : kHex)
    if (v == x) return true;
  return false;
}

bool Interessa(char c) { return Tem(c, kInteressa); }

class TMascarador {
 public:
  // Text that needs nothing masked is copied once, at the end.
  // pSoNumeros: only card numbers are looked for (names, tags and their values are text).
  explicit TMascarador(std::string_view t, bool pSoNumeros = false) : t_(t), soNumeros_(pSoNumeros) {}

  std::string Executa() {
    if (!Aplica()) return std::string(t_);
    return std::move(out_);
  }

  // Whether anything was masked; the masked text is then in Resultado().
  bool Aplica() {
    // Card numbers first, in the text as received, whatever word precedes them: a secret's
    // value ends where its field ends, which may fall inside a grouped number
    // ("CARTAO=4111 1111 1111 1111", "Cartao=credito:4917 6100 0000 0000"), and once that value
    // is hidden the digits after it are too few to tell a card number by themselves.
    if (!soNumeros_) {
      TMascarador numeros(t_, true);
      if (numeros.Aplica()) {
        numeros_ = std::move(numeros.out_);
        t_ = numeros_;
        numerosMascarados_ = true;
      }
    }
    Percorre();
    if (out_.empty()) {
      if (!numerosMascarados_) return false;
      out_ = std::move(numeros_);
      return true;
    }
    Copia(t_.size());
    return true;
  }
  std::string& Resultado() { return out_; }

 private:
  void Percorre() {
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (Digito(c)) {
        Digitos();
      } else if (soNumeros_) {
        ++i_;
      } else if (Letra(c) || c == '_') {
        Nome();
      } else if (c == '>' || (c == '&' && t_.compare(i_, 4, "&gt;") == 0)) {
        FechaTag(c == '>' ? 1 : 4);
      } else if (c == '<') {
        // A new tag: whatever the previous one was waiting for is over.
        pendente_ = TSegredo::Nenhum;
        tag_ = {};
        ++i_;
      } else {
        size_t k = i_ + 1;
        while (k < t_.size() && !Interessa(t_[k])) ++k;
        i_ = k;
      }
    }
  }

  // The text from the last masked value up to p goes out as it is.
  void Copia(size_t p) {
    if (out_.empty()) out_.reserve(t_.size() + 16);
    out_.append(t_.substr(copiado_, p - copiado_));
    copiado_ = p;
  }

  bool AbreTagEm(size_t p, size_t& tamanho) const {
    if (p >= 1 && t_[p - 1] == '<') {
      tamanho = 1;
      return true;
    }
    if (p >= 4 && t_[p - 1] == ';' && t_.compare(p - 4, 4, "&lt;") == 0) {
      tamanho = 4;
      return true;
    }
    return false;
  }

  // The end of the separators between two groups that starts at p, or p when none does: a run
  // of blanks, dots, hyphens and line breaks, the line breaks also as a JSON string or an XML
  // text writes them ("\n", "&#10;"). The run is short, as between the groups of one number.
  size_t FimDeSeparacao(size_t p) const {
    constexpr size_t kSeparacaoMaxima = 16;
    size_t k = p;
    while (k < t_.size() && k - p <= kSeparacaoMaxima) {
      if (SeparadorDeGrupo(t_[k])) {
        ++k;
      } else if (const size_t largo = SeparadorLargo(t_, k)) {
        k += largo;
      } else if (t_[k] == '\\') {
        // "\n", and "\\n" of a JSON string carried inside another one; "\u2028" and the like;
        // "\/", JSON's slash.
        size_t b = k;
        while (b < t_.size() && t_[b] == '\\') ++b;
        if (b < t_.size() &&
            (t_[b] == 'n' || t_[b] == 'r' || t_[b] == 't' || t_[b] == 'v' || t_[b] == 'f' || t_[b] == '/')) {
          k = b + 1;
        } else if (b + 5 <= t_.size() && t_[b] == 'u' && SeparadorUnicode(t_.substr(b + 1, 4))) {
          k = b + 5;
        } else {
          break;
        }
      } else if (t_[k] == '&' && t_.compare(k, 2, "&#") == 0) {
        const size_t fim = t_.find(';', k);
        if (fim == std::string_view::npos || fim - k > 8) break;
        const std::string_view ref = t_.substr(k + 2, fim - k - 2);
        if (!ReferenciaSeparadora(ref)) break;
        k = fim + 1;
      } else {
        break;
      }
    }
    return k - p <= kSeparacaoMaxima ? k : p;
  }

  // Whether at least 13 digits start at p, alone or in groups joined as a card's are: a
  // look of bounded length.
  bool NumeroLongoEm(size_t p) const {
    size_t k = p, n = 0;
    for (;;) {
      for (; k < t_.size() && Digito(t_[k]); ++k)
        if (++n >= 13) return true;
      const size_t s = FimDeSeparacao(k);
      if (s == k || s >= t_.size() || !Digito(t_[s])) return false;
      k = s;
    }
  }

  // A run of digits, with the groups that follow it after separators (FimDeSeparacao).
  void Digitos() {
    // The groups looked at together: a card number is at most 19 digits in at most 5 groups,
    // and a few card numbers may stand side by side.
    constexpr size_t kGrupos = 16;
    std::array<std::pair<size_t, size_t>, kGrupos> grupos;
    size_t n = 0;
    const size_t inicio = i_;
    size_t fim = i_;
    size_t digitos = 0;
    for (;;) {
      const size_t g = fim;
      while (fim < t_.size() && Digito(t_[fim])) ++fim;
      grupos[n++] = {g, fim};
      digitos += fim - g;
      const size_t proximo = n < kGrupos ? FimDeSeparacao(fim) : fim;
      if (proximo == fim || proximo >= t_.size() || !Digito(t_[proximo])) break;
      fim = proximo;
    }
    auto Tamanho = [&](size_t g) { return grupos[g].second - grupos[g].first; };
    // Whether the `total` digits of the groups that end with `ate` are a card number's.
    auto Cartao = [&](size_t ate, size_t total) {
      return LuhnValido(total, [&](size_t i) {
        for (size_t g = ate;; --g) {
          if (i < Tamanho(g)) return t_[grupos[g].second - 1 - i] - '0';
          i -= Tamanho(g);
        }
      });
    };
    // Whether the number that ends the run is a card's: its track may follow.
    bool cartaoNoFim = false;
    if (digitos >= 13) {
      // From each group on, the longest card number of whole groups: one group alone, or
      // groups as cards are printed, starting with one of 3 to 8 digits (4-4-4-4, 5-7-5, 4-6-5,
      // 6-13), the last one perhaps shorter (so two grouped numbers side by side are two cards,
      // and a date or a CNPJ's first digits before a number are no part of it).
      for (size_t k = 0; k < n;) {
        size_t achado = n;
        if (Tamanho(k) >= 13 && Tamanho(k) <= 19 && Cartao(k, Tamanho(k))) achado = k;
        if (Tamanho(k) >= 3 && Tamanho(k) <= 8) {
          size_t total = Tamanho(k);
          for (size_t m = k + 1; m < n; ++m) {
            total += Tamanho(m);
            if (total > 19) break;
            if (total >= 13 && Cartao(m, total)) achado = m;
            // A shorter group only ends a number (13 digits in fours end with one).
            if (Tamanho(m) < 3) break;
          }
        }
        if (achado == n) {
          ++k;
          continue;
        }
        // The digits masked group by group; what stands between the groups stays as written.
        size_t total = 0;
        for (size_t g = k; g <= achado; ++g) total += Tamanho(g);
        size_t visto = 0;
        for (size_t g = k; g <= achado; ++g) {
          Copia(grupos[g].first);
          for (size_t p = grupos[g].first; p < grupos[g].second; ++p, ++visto)
            out_ += visto < 6 || visto >= total - 4 ? t_[p] : '*';
          copiado_ = grupos[g].second;
        }
        cartaoNoFim = achado + 1 == n;
        k = achado + 1;
      }
    }
    i_ = fim;
    if (cartaoNoFim) {
      Trilha();
    } else if (n == 1 && fim - inicio >= 16 && inicio > 0 && t_[inicio - 1] == '=' &&
               (inicio == 1 || !CharDeNome(t_[inicio - 2]))) {
      // A track's tail (expiry, service code, the issuer's data) written alone after '='.
      MascaraTudo(inicio, fim);
    }
  }

  // The characters [a, b) all become '*'.
  void MascaraTudo(size_t a, size_t b) {
    Copia(a);
    out_.append(b - a, '*');
    copiado_ = b;
  }

  // The digits that start at p, masked whole; their end.
  size_t MascaraDigitos(size_t p) {
    size_t k = p;
    while (k < t_.size() && Digito(t_[k])) ++k;
    MascaraTudo(p, k);
    return k;
  }

  // What follows a card number at i_ when it is the card's track: track 2 goes on after '='
  // (or 'D') with expiry, service code and the issuer's data; track 1 after '^' with the
  // holder's name, another '^' and the same data. All of it is masked.
  void Trilha() {
    const size_t p = i_;
    if (p + 1 >= t_.size()) return;
    const char c = t_[p];
    if ((c == '=' || c == 'D' || c == 'd') && Digito(t_[p + 1])) {
      i_ = MascaraDigitos(p + 1);
      return;
    }
    if (c != '^') return;
    // The holder's name: at most 26 characters by the track's format, on the same line.
    size_t k = p + 1;
    while (k < t_.size() && k - p <= 27 && t_[k] != '^' && t_[k] != '\r' && t_[k] != '\n') ++k;
    if (k >= t_.size() || t_[k] != '^') return;
    MascaraTudo(p + 1, k);
    i_ = k + 1;
    if (i_ < t_.size() && Digito(t_[i_])) i_ = MascaraDigitos(i_);
  }

  void Nome() {
    const size_t a = i_;
    // Track 1 starts with its format code 'B' right before the card number ("%B4111...^").
    if ((t_[a] == 'B' || t_[a] == 'b') && a + 1 < t_.size() && Digito(t_[a + 1]) &&
        (a == 0 || !CharDeNome(t_[a - 1]))) {
      ++i_;
      Digitos();
      return;
    }
    size_t b = a;
    // A card number written right after letters ("ref4111111111111111", "x4111-1111-1111-1111")
    // is a number, not part of a name: the name ends where digits as many as a card's start.
    while (b < t_.size() && CharDeNome(t_[b])) {
      if (Digito(t_[b]) && !Digito(t_[b - 1]) && NumeroLongoEm(b)) {
        i_ = b;
        return;
      }
      ++b;
    }
    size_t abre = 0;
    const bool elemento = AbreTagEm(a, abre);
    // An element's namespace prefix: p:Cartao.
    if (elemento && b + 1 < t_.size() && t_[b] == ':' && Letra(t_[b + 1])) {
      ++b;
      while (b < t_.size() && CharDeNome(t_[b])) ++b;
    }
    i_ = b;
    // Only an element or a name a value follows can hold one: most names are looked at no further.
    if (!elemento && !SeguidoDeValor(b)) return;
    std::array<char, kNomeMaximo> buf;
    const std::string_view nome = NomeMinusculo(t_.substr(a, b - a), buf);
    if (elemento) {
      tag_.assign(nome);
      pendente_ = nome.empty() ? TSegredo::Nenhum : Classifica(nome);
      return;
    }
    if (nome.empty()) return;
    TSegredo tipo = Classifica(nome);
    if (tipo == TSegredo::Nenhum && nome == "numero" && (tag_ == "cartao" || tag_ == "cheque"))
      tipo = tag_ == "cartao" ? TSegredo::Cartao : TSegredo::Senha;
    // A password change's "Atual" and "Nova" are its fields in a document or a form, never a
    // label in a sentence ("Estado Atual: Livre").
    if (tipo != TSegredo::Nenhum && (nome == "atual" || nome == "nova") && (a == 0 || t_[a - 1] != '"')) {
      size_t p = b;
      while (p < t_.size() && (t_[p] == ' ' || t_[p] == '\t')) ++p;
      if (p < t_.size() && t_[p] == ':') return;
    }
    if (tipo != TSegredo::Nenhum) Valor(a, tipo);
  }

  // Whether ':' or '=' follows the name ending at p (after the quote that closes a JSON
  // member's name and blanks).
  bool SeguidoDeValor(size_t p) const {
    while (p < t_.size() && t_[p] == '\\') ++p;
    if (p < t_.size() && t_[p] == '"') ++p;
    while (p < t_.size() && (t_[p] == ' ' || t_[p] == '\t')) ++p;
    return p < t_.size() && (t_[p] == ':' || t_[p] == '=');
  }

  // The number of backslashes right before position p.
  size_t Barras(size_t p) const {
    size_t n = 0;
    while (p > n && t_[p - n - 1] == '\\') ++n;
    return n;
  }

  // Whether the quote at p closes a string opened with q backslashes before its quote: one of
  // the same depth of escaping, or of an enclosing one.
  bool Fecha(size_t p, size_t q) const {
    const size_t r = Barras(p);
    return r < q || (r - q) % (2 * (q + 1)) == 0;
  }

  // The end of a quoted text whose opening quote (aspas) is at p with q backslashes before it.
  size_t FimDeAspas(size_t p, char aspas, size_t q) const {
    for (size_t k = p + 1; k < t_.size(); ++k)
      if (t_[k] == aspas && (aspas == '\'' || Fecha(k, q))) return k;
    return t_.size();
  }

  void AnexaAspas(size_t q, char aspas) {
    out_.append(q, '\\');
    out_ += aspas;
  }

  // The value after a secret's name at [a, i_): of a JSON member, an attribute, or a
  // name=value / name: value form.
  void Valor(size_t a, TSegredo tipo) {
    size_t p = i_;
    // A JSON member: the name is quoted (with the backslashes of its depth inside strings).
    size_t q = std::string_view::npos;
    if (a >= 1 && t_[a - 1] == '"' && p < t_.size()) {
      const size_t qa = Barras(a - 1);
      if (t_.compare(p, qa, std::string(qa, '\\')) == 0 && p + qa < t_.size() && t_[p + qa] == '"') {
        q = qa;
        p += qa + 1;
      }
    }
    size_t v = p;
    while (v < t_.size() && (t_[v] == ' ' || t_[v] == '\t')) ++v;
    if (v >= t_.size() || (t_[v] != ':' && t_[v] != '=')) return;
    const char separador = t_[v++];
    while (v < t_.size() && (t_[v] == ' ' || t_[v] == '\t')) ++v;
    if (v >= t_.size()) return;
    // The value may be quoted with backslashes before its quote (inside a JSON string).
    size_t barras = 0;
    while (v + barras < t_.size() && t_[v + barras] == '\\') ++barras;
    const size_t posAspas = v + barras;
    if (posAspas < t_.size() && (t_[posAspas] == '"' || t_[posAspas] == '\'')) {
      const char aspas = t_[posAspas];
      const size_t fim = FimDeAspas(posAspas, aspas, barras);
      const size_t fimValor = fim == t_.size() ? fim : fim - barras;
      Copia(posAspas + 1);
      AnexaValorMascarado(out_, t_.substr(posAspas + 1, fimValor - posAspas - 1), tipo);
      copiado_ = i_ = fimValor;
      return;
    }
    if (barras > 0) return;
    const char c = t_[v];
    if (q != std::string_view::npos && (c == '{' || c == '[')) {
      // An object or an array whole.
      int profundidade = 0;
      size_t k = v;
      for (; k < t_.size(); ++k) {
        if (t_[k] == '{' || t_[k] == '[') ++profundidade;
        if ((t_[k] == '}' || t_[k] == ']') && --profundidade == 0) {
          ++k;
          break;
        }
      }
      Copia(v);
      AnexaAspas(q, '"');
      out_ += "***";
      AnexaAspas(q, '"');
      copiado_ = i_ = k;
      return;
    }
    // Unquoted: a JSON number or literal, an attribute or a form value up to its end; after
    // "name:" (a header) up to the end of the line.
    size_t k = v;
    auto fimDeValor = [&](char ch) {
      if (ch == '\r' || ch == '\n' || ch == '<' || ch == '"' || ch == '\'' || ch == '}' || ch == ']' || ch == ',' ||
          ch == '&' || ch == '\\')
        return true;
      return (separador == '=' || q != std::string_view::npos) && (ch == ' ' || ch == '\t' || ch == ';' || ch == '>');
    };
    while (k < t_.size() && !fimDeValor(t_[k])) ++k;
    // A number typed in groups ("CARTAO=4111 1111 1111 1111", "senha=1234 5678") is one value,
    // hidden whole, though a blank ends a form's value: its groups are read on across the
    // separators between them.
    auto Grupo = [&](size_t p) {
      while (p < t_.size() && (Digito(t_[p]) || t_[p] == '*')) ++p;
      return p;
    };
    if (k > v && Grupo(v) == k)
      for (int grupos = 1; grupos < 8; ++grupos) {
        const size_t s = FimDeSeparacao(k);
        if (s == k || Grupo(s) == s) break;
        k = Grupo(s);
      }
    const std::string_view valor = t_.substr(v, k - v);
    if (valor.empty() || (q != std::string_view::npos && valor == "null")) return;
    Copia(v);
    if (q != std::string_view::npos) {
      AnexaAspas(q, '"');
      AnexaValorMascarado(out_, valor, tipo);
      AnexaAspas(q, '"');
    } else {
      AnexaValorMascarado(out_, valor, tipo);
    }
    copiado_ = i_ = k;
  }

  // The end of a start tag: a secret element's text follows.
  void FechaTag(size_t tamanho) {
    const TSegredo tipo = pendente_;
    const bool vazio = i_ > 0 && t_[i_ - 1] == '/';
    const bool escapado = tamanho > 1;
    pendente_ = TSegredo::Nenhum;
    tag_ = {};
    i_ += tamanho;
    if (tipo == TSegredo::Nenhum || vazio) return;
    // The text up to the next tag; comments and character-data sections are part of it.
    size_t fim = i_;
    size_t cdataInicio = std::string_view::npos, cdataFim = 0, secoes = 0;
    bool textoFora = false;
    while (fim < t_.size()) {
      if (t_.compare(fim, 4, "<!--") == 0) {
        const size_t f = t_.find("-->", fim + 4);
        fim = f == std::string_view::npos ? t_.size() : f + 3;
        ++secoes;
      } else if (t_.compare(fim, 9, "<![CDATA[") == 0) {
        const size_t f = t_.find("]]>", fim + 9);
        cdataInicio = fim + 9;
        cdataFim = f == std::string_view::npos ? t_.size() : f;
        fim = f == std::string_view::npos ? t_.size() : f + 3;
        ++secoes;
      } else if (t_[fim] == '<' || (escapado && t_.compare(fim, 4, "&lt;") == 0)) {
        // A '<' written as "&lt;" is the value's own character (a cheque's magnetic line has
        // them) unless the element itself is written escaped, inside a text.
        break;
      } else {
        textoFora = textoFora || !Branco(t_[fim]);
        ++fim;
      }
    }
    const std::string_view trecho = t_.substr(i_, fim - i_);
    std::string_view antes, depois;
    const std::string_view miolo = Apara(trecho, antes, depois);
    if (miolo.empty()) return;
    Copia(i_);
    if (secoes == 1 && cdataInicio != std::string_view::npos && !textoFora) {
      // One character-data section: its markup stays.
      out_.append(antes);
      out_ += "<![CDATA[";
      AnexaValorMascarado(out_, t_.substr(cdataInicio, cdataFim - cdataInicio), tipo);
      if (cdataFim < t_.size()) out_ += "]]>";
      out_.append(depois);
    } else {
      // Text, comments and sections mixed: the text they make is the value.
      std::string valor;
      for (size_t k = 0; k < miolo.size();) {
        if (miolo.compare(k, 4, "<!--") == 0) {
          const size_t f = miolo.find("-->", k + 4);
          k = f == std::string_view::npos ? miolo.size() : f + 3;
        } else if (miolo.compare(k, 9, "<![CDATA[") == 0) {
          const size_t f = miolo.find("]]>", k + 9);
          valor.append(miolo.substr(k + 9, f == std::string_view::npos ? std::string_view::npos : f - k - 9));
          k = f == std::string_view::npos ? miolo.size() : f + 3;
        } else {
          valor += miolo[k++];
        }
      }
      std::string_view a, d;
      out_.append(antes);
      AnexaValorMascarado(out_, Apara(valor, a, d), tipo);
      out_.append(depois);
    }
    copiado_ = i_ = fim;
  }

  std::string_view t_;
  const bool soNumeros_;
  std::string numeros_;  // the text received with its card numbers masked, when it had any (t_ then)
  bool numerosMascarados_ = false;
  size_t i_ = 0;
  std::string out_;
  size_t copiado_ = 0;  // t_ up to here is in out_
  TSegredo pendente_ = TSegredo::Nenhum;  // the open start tag is a secret element's
  std::string tag_;                       // the open start tag's name (lower case)
};

bool Controle(char c) { return Tem(c, kControle); }

void AnexaEscapado(std::string& out, std::string_view texto) {
  for (size_t i = 0; i < texto.size();) {
    size_t k = i;
    while (k < texto.size() && !Controle(texto[k])) ++k;
    out.append(texto.substr(i, k - i));
    if (k == texto.size()) break;
    const char c = texto[k];
    const auto u = static_cast<unsigned char>(c);
    i = k + 1;
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    }
  }
}

// pTexto (the start of a text of pTamanho bytes) escaped and cut at the cap.
std::string Escapado(std::string_view pTexto, std::size_t pTamanho) {
  std::string escapado;
  escapado.reserve(std::min(pTexto.size(), kLimiteCorpoLog) + 8);
  AnexaEscapado(escapado, pTexto.substr(0, kLimiteCorpoLog + 1));
  if (pTamanho <= kLimiteCorpoLog && escapado.size() <= kLimiteCorpoLog) return escapado;
  std::size_t corte = std::min(kLimiteCorpoLog, escapado.size());
  // Back off continuation bytes so that a UTF-8 character is never split.
  while (corte > 0 && corte < escapado.size() && (static_cast<unsigned char>(escapado[corte]) & 0xC0) == 0x80) --corte;
  escapado.resize(corte);
  escapado += "… (" + std::to_string(pTamanho) + " bytes)";
  return escapado;
}

}  // namespace

bool NomeDeSegredo(std::string_view pNome) {
  std::array<char, kNomeMaximo> buf;
  const std::string_view nome = NomeMinusculo(pNome, buf);
  return !nome.empty() && Classifica(nome) != TSegredo::Nenhum;
}

std::vector<std::string_view> PalavrasDeSegredo() {
  std::vector<std::string_view> palavras(std::begin(kPartes), std::end(kPartes));
  palavras.insert(palavras.end(), std::begin(kInteiros), std::end(kInteiros));
  return palavras;
}

std::string MascaraDadosSensiveis(std::string_view pTexto) { return TMascarador(pTexto).Executa(); }

namespace {

// An entry of the service log is one line of text: every line break in it, of any kind (CR, LF,
// CR LF, vertical tab, form feed, and the Unicode line breaks NEL, LINE and PARAGRAPH SEPARATOR),
// is written escaped, so no text it carries, whoever wrote it and whatever a client put in it,
// can start a line, and so an entry, of its own; a text of blanks alone is escaped whole, so its
// line never reads as the empty line that starts an entry. The device, printer and card payment
// logs (pLinhasVazias) start each line with its time instead and keep the text's CR LF and
// empty lines; their other control characters are escaped.
void AnexaLinhasEscapadas(std::string& out, std::string_view texto, bool pLinhasVazias) {
  if (!pLinhasVazias) {
    const bool soBrancos = !texto.empty() && [&] {
      for (size_t i = 0; i < texto.size();) {
        if (texto[i] == ' ' || texto[i] == '\t') {
          ++i;
        } else if (texto.compare(i, 2, "\xC2\xA0") == 0) {
          i += 2;
        } else {
          return false;
        }
      }
      return true;
    }();
    if (soBrancos) {
      for (size_t i = 0; i < texto.size();) {
        if (texto[i] == ' ') {
          out += "\\x20";
          ++i;
        } else if (texto[i] == '\t') {
          out += "\\t";
          ++i;
        } else {
          out += "\\u00A0";
          i += 2;
        }
      }
      return;
    }
    for (size_t i = 0; i < texto.size();) {
      size_t k = i;
      while (k < texto.size() && !Controle(texto[k]) && texto[k] != '\xC2' && texto[k] != '\xE2') ++k;
      out.append(texto.substr(i, k - i));
      if (k == texto.size()) break;
      if (Controle(texto[k])) {
        AnexaEscapado(out, texto.substr(k, 1));
        i = k + 1;
      } else if (texto.compare(k, 2, "\xC2\x85") == 0) {
        out += "\\u0085";
        i = k + 2;
      } else if (texto.compare(k, 3, "\xE2\x80\xA8") == 0) {
        out += "\\u2028";
        i = k + 3;
      } else if (texto.compare(k, 3, "\xE2\x80\xA9") == 0) {
        out += "\\u2029";
        i = k + 3;
      } else {
        out += texto[k];
        i = k + 1;
      }
    }
    return;
  }
  for (size_t i = 0; i < texto.size();) {
    size_t k = i;
    while (k < texto.size() && !Controle(texto[k])) ++k;
    out.append(texto.substr(i, k - i));
    if (k == texto.size()) break;
    if (texto[k] == '\r' && k + 1 < texto.size() && texto[k + 1] == '\n') {
      out += "\r\n";
      i = k + 2;
      continue;
    }
    AnexaEscapado(out, texto.substr(k, 1));
    i = k + 1;
  }
}

}  // namespace

namespace {

// A POS sends its short bodies (the communication check above all) the same again and
// again, and the service logs them in the same entries: what the thread made of the last
// few texts of each kind is kept and given again for the same text, so that a body is masked
// once, not once for its log text and again in each entry that carries it. Only a text with
// nothing to mask is kept, so no secret outlives its call.
class TLembrados {
 public:
  static constexpr std::size_t kCurtoMaximo = 4096;
  // The log text kept for pTexto, or null.
  const std::string* Busca(std::string_view pTexto) const {
    for (const TLembrado& l : lembrados_)
      if (l.Usado && l.Texto == pTexto) return &l.Log;
    return nullptr;
  }
  void Guarda(std::string_view pTexto, std::string_view pLog) {
    TLembrado& l = lembrados_[proximo_];
    proximo_ = (proximo_ + 1) % lembrados_.size();
    l.Texto.assign(pTexto);
    l.Log.assign(pLog);
    l.Usado = true;
  }

 private:
  struct TLembrado {
    std::string Texto, Log;
    bool Usado = false;
  };
  std::array<TLembrado, 4> lembrados_;
  std::size_t proximo_ = 0;
};
thread_local TLembrados tCorposLembrados;
// Per way of writing lines (see AnexaEntradaDeLog's pLinhasVazias).
thread_local std::array<TLembrados, 2> tEntradasLembradas;

}  // namespace

void PreparaMascaraDaThread() {
  (void)tCorposLembrados.Busca({});
  (void)tEntradasLembradas[0].Busca({});
}

void AnexaEntradaDeLog(std::string& pSaida, std::string_view pTexto, bool pLinhasVazias) {
  TLembrados& lembradas = tEntradasLembradas[pLinhasVazias];
  const bool curta = pTexto.size() <= TLembrados::kCurtoMaximo;
  if (curta)
    if (const std::string* log = lembradas.Busca(pTexto)) return void(pSaida += *log);
  TMascarador mascarador(pTexto);
  const bool mascarou = mascarador.Aplica();
  const size_t inicio = pSaida.size();
  AnexaLinhasEscapadas(pSaida, mascarou ? std::string_view(mascarador.Resultado()) : pTexto, pLinhasVazias);
  if (curta && !mascarou) lembradas.Guarda(pTexto, std::string_view(pSaida).substr(inicio));
}

std::string TextoParaLog(std::string_view pTexto) {
  // A short text from a client (a port, a name) may carry a card number as well.
  const std::string mascarado = MascaraDadosSensiveis(pTexto);
  return Escapado(mascarado, mascarado.size());
}

std::size_t InicioCorpoSeguro() { return kLimiteCorpoLog + kMargem; }

std::string CorpoSeguroParaLog(std::string_view pCorpo) { return CorpoSeguroParaLog(pCorpo, pCorpo.size()); }

std::string CorpoSeguroParaLog(std::string_view pInicio, std::size_t pTamanho) {
  // Masked before it is cut, with room past the cap, so that the cut falls in text already masked.
  const std::string_view visto = pInicio.substr(0, std::min({pInicio.size(), pTamanho, InicioCorpoSeguro()}));
  const bool curto = visto.size() == pTamanho && pTamanho <= TLembrados::kCurtoMaximo;
  if (curto)
    if (const std::string* log = tCorposLembrados.Busca(visto)) return *log;
  std::string mascarado = MascaraDadosSensiveis(visto);
  const bool nadaMascarado = mascarado == visto;
  std::string log = Escapado(mascarado, pTamanho);
  if (curto && nadaMascarado) tCorposLembrados.Guarda(visto, log);
  return log;
}

}  // namespace vx::core
