// The forms a named secret comes in: an XML element's text (through comments and character-data
// sections) or attribute, a JSON member of any value (also inside a JSON string, at any depth of
// escaping), and "name=value" or "name: value". Here the scan finds a name, asks the secret
// words whether it is a secret's and finds where its value starts and ends.
#include <array>
#include <string>

#include "core/settings/mascara_interno.h"

namespace vx::core::mascara {

namespace {

// s without its leading and trailing blanks, which are left in antes and depois.
std::string_view Apara(std::string_view s, std::string_view& antes, std::string_view& depois) {
  size_t b = 0, e = s.size();
  while (b < e && Branco(s[b])) ++b;
  while (e > b && Branco(s[e - 1])) --e;
  antes = s.substr(0, b);
  depois = s.substr(e);
  return s.substr(b, e - b);
}

}  // namespace

bool TMascarador::AbreTagEm(size_t p, size_t& tamanho) const {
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

void TMascarador::Nome() {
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
bool TMascarador::SeguidoDeValor(size_t p) const {
  while (p < t_.size() && t_[p] == '\\') ++p;
  if (p < t_.size() && t_[p] == '"') ++p;
  while (p < t_.size() && (t_[p] == ' ' || t_[p] == '\t')) ++p;
  return p < t_.size() && (t_[p] == ':' || t_[p] == '=');
}

// The number of backslashes right before position p.
size_t TMascarador::Barras(size_t p) const {
  size_t n = 0;
  while (p > n && t_[p - n - 1] == '\\') ++n;
  return n;
}

// Whether the quote at p closes a string opened with q backslashes before its quote: one of
// the same depth of escaping, or of an enclosing one.
bool TMascarador::Fecha(size_t p, size_t q) const {
  const size_t r = Barras(p);
  return r < q || (r - q) % (2 * (q + 1)) == 0;
}

// The end of a quoted text whose opening quote (aspas) is at p with q backslashes before it.
size_t TMascarador::FimDeAspas(size_t p, char aspas, size_t q) const {
  for (size_t k = p + 1; k < t_.size(); ++k)
    if (t_[k] == aspas && (aspas == '\'' || Fecha(k, q))) return k;
  return t_.size();
}

void TMascarador::AnexaAspas(size_t q, char aspas) {
  out_.append(q, '\\');
  out_ += aspas;
}

// The value after a secret's name at [a, i_): of a JSON member, an attribute, or a
// name=value / name: value form.
void TMascarador::Valor(size_t a, TSegredo tipo) {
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
void TMascarador::FechaTag(size_t tamanho) {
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

}  // namespace vx::core::mascara
