#pragma once
// The masker's own parts, shared by its files and seen by nobody else (callers use
// mascara_log.h). The masker is one scan over the text, TMascarador, whose steps live by
// concern: mascara_log.cpp runs the scan and holds the public entry points,
// mascara_segredos.cpp the secret words and how a secret's value is hidden,
// mascara_cartoes.cpp the card-number finder (groups, separators, Luhn, tracks),
// mascara_campos.cpp the forms a named secret comes in (XML, JSON, name=value) and
// mascara_escape.cpp the escaping that keeps an entry on one line.
// The byte classes are here, inline, because the scan asks them of every byte it logs.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vx::core::mascara {

enum class TSegredo { Nenhum, Cartao, Senha };

constexpr std::size_t kNomeMaximo = 64;

// Character classes by table: the scan looks at every byte of what it logs.
enum : unsigned char { kLetra = 1, kDigito = 2, kDeNome = 4, kInteressa = 8, kControle = 16 };
inline constexpr std::array<unsigned char, 256> kClasses = [] {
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
inline bool Tem(char c, unsigned char classe) { return (kClasses[static_cast<unsigned char>(c)] & classe) != 0; }

inline char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline bool Letra(char c) { return Tem(c, kLetra); }
inline bool Digito(char c) { return Tem(c, kDigito); }
inline bool CharDeNome(char c) { return Tem(c, kDeNome); }
inline bool Branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline bool Interessa(char c) { return Tem(c, kInteressa); }
inline bool Controle(char c) { return Tem(c, kControle); }

// Secret words (mascara_segredos.cpp).
TSegredo Classifica(std::string_view nome);
std::string_view NomeMinusculo(std::string_view nome, std::array<char, kNomeMaximo>& buf);
void AnexaValorMascarado(std::string& out, std::string_view valor, TSegredo tipo);

// Card numbers written as one field's value (mascara_cartoes.cpp).
bool NumeroDeCartao(std::string_view texto);
void AnexaCartaoMascarado(std::string& out, std::string_view texto);
bool CartaoJaMascarado(std::string_view valor);

// Escaping (mascara_escape.cpp).
void AnexaEscapado(std::string& out, std::string_view texto);
std::string Escapado(std::string_view pTexto, std::size_t pTamanho);
void AnexaLinhasEscapadas(std::string& out, std::string_view texto, bool pLinhasVazias);

class TMascarador {
 public:
  // Text that needs nothing masked is copied once, at the end.
  // pSoNumeros: only card numbers are looked for (names, tags and their values are text).
  explicit TMascarador(std::string_view t, bool pSoNumeros = false) : t_(t), soNumeros_(pSoNumeros) {}

  std::string Executa();
  // Whether anything was masked; the masked text is then in Resultado().
  bool Aplica();
  std::string& Resultado() { return out_; }

 private:
  // The scan (mascara_log.cpp).
  void Percorre();

  // The text from the last masked value up to p goes out as it is.
  void Copia(size_t p) {
    if (out_.empty()) out_.reserve(t_.size() + 16);
    out_.append(t_.substr(copiado_, p - copiado_));
    copiado_ = p;
  }

  // Card numbers and their tracks (mascara_cartoes.cpp).
  size_t FimDeSeparacao(size_t p) const;
  bool NumeroLongoEm(size_t p) const;
  void Digitos();
  void MascaraTudo(size_t a, size_t b);
  size_t MascaraDigitos(size_t p);
  void Trilha();

  // Named secrets in XML, JSON and name=value forms (mascara_campos.cpp).
  bool AbreTagEm(size_t p, size_t& tamanho) const;
  void Nome();
  bool SeguidoDeValor(size_t p) const;
  size_t Barras(size_t p) const;
  bool Fecha(size_t p, size_t q) const;
  size_t FimDeAspas(size_t p, char aspas, size_t q) const;
  void AnexaAspas(size_t q, char aspas);
  void Valor(size_t a, TSegredo tipo);
  void FechaTag(size_t tamanho);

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

}  // namespace vx::core::mascara
