#include "invoice/xml/leitor.h"

#include <string.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::invoice {

using platform::EConvertError;
using platform::TDateTime;
using platform::Trim;
using platform::UpperAscii;

namespace {

std::atomic<TLeitorLerValorCampoProc> gHook{nullptr};

// 1-based position of sub in s, 0 when absent.
size_t Pos(const std::string& sub, const std::string& s, size_t from = 1) {
  size_t p = s.find(sub, from - 1);
  return p == std::string::npos ? 0 : p + 1;
}

// Delphi-style copy: `count` characters from the 1-based `index`, clamped to the text.
std::string Copy(const std::string& s, size_t index, size_t count = std::string::npos) {
  if (index < 1 || index > s.size()) return {};
  return s.substr(index - 1, count);
}

struct Entidade {
  const char* nome;
  char32_t cp;
};

const Entidade kEntidades[] = {
    {"nbsp", 0xA0},   {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},
    {"#39", '\''},    {"cent", 0xA2},    {"pound", 0xA3},   {"yen", 0xA5},     {"euro", 0x20AC},
    {"copy", 0xA9},   {"reg", 0xAE},     {"Agrave", 0xC0},  {"Aacute", 0xC1},  {"Acirc", 0xC2},
    {"Atilde", 0xC3}, {"Auml", 0xC4},    {"Ccedil", 0xC7},  {"Egrave", 0xC8},  {"Eacute", 0xC9},
    {"Ecirc", 0xCA},  {"Euml", 0xCB},    {"Igrave", 0xCC},  {"Iacute", 0xCD},  {"Icirc", 0xCE},
    {"Iuml", 0xCF},   {"Ograve", 0xD2},  {"Oacute", 0xD3},  {"Ocirc", 0xD4},   {"Otilde", 0xD5},
    {"Ouml", 0xD6},   {"Ugrave", 0xD9},  {"Uacute", 0xDA},  {"Ucirc", 0xDB},   {"Uuml", 0xDC},
    {"agrave", 0xE0}, {"aacute", 0xE1},  {"acirc", 0xE2},   {"atilde", 0xE3},  {"auml", 0xE4},
    {"ccedil", 0xE7}, {"egrave", 0xE8},  {"eacute", 0xE9},  {"ecirc", 0xEA},   {"euml", 0xEB},
    {"igrave", 0xEC}, {"iacute", 0xED},  {"icirc", 0xEE},   {"iuml", 0xEF},    {"ograve", 0xF2},
    {"oacute", 0xF3}, {"ocirc", 0xF4},   {"otilde", 0xF5},  {"ouml", 0xF6},    {"ugrave", 0xF9},
    {"uacute", 0xFA}, {"ucirc", 0xFB},   {"uuml", 0xFC},
};

// The character of a numeric reference body ("#233", "#xE9"); false when unreadable or
// not a character.
bool Referencia(const std::string& corpo, bool aceitaDecimal, char32_t& cp) {
  if (corpo.size() < 2 || corpo[0] != '#') return false;
  bool hex = corpo[1] == 'x' || corpo[1] == 'X';
  if (hex ? corpo.size() < 3 : !aceitaDecimal) return false;
  uint64_t v = 0;
  for (size_t i = hex ? 2 : 1; i < corpo.size(); ++i) {
    int d = hex ? platform::HexDigitValue(corpo[i]) : (corpo[i] >= '0' && corpo[i] <= '9' ? corpo[i] - '0' : -1);
    if (d < 0) return false;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    if (v > 0x10FFFF) return false;
  }
  if (v == 0 || (v >= 0xD800 && v <= 0xDFFF)) return false;
  cp = static_cast<char32_t>(v);
  return true;
}

// One pass over the text: what a reference decodes to is never read again.
template <class Decodifica>
std::string DecodificarUmaVez(const std::string& texto, Decodifica decodifica) {
  std::string out;
  out.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '&') {
      size_t fim = texto.find(';', i + 1);
      char32_t cp = 0;
      if (fim != std::string::npos && decodifica(texto.substr(i + 1, fim - i - 1), cp)) {
        platform::AppendUtf8(out, cp);
        i = fim;
        continue;
      }
    }
    out += texto[i];
  }
  return out;
}

bool LerInteiro(const std::string& conteudo, int64_t& out) {
  TValorCampo v(Trim(conteudo));
  return v.TryAsInt64(out);
}

int Numero(const std::string& s) {
  int v = 0;
  if (s.empty()) throw EConvertError("'" + s + "' não é um valor inteiro válido");
  for (char c : s) {
    if (c < '0' || c > '9') throw EConvertError("'" + s + "' não é um valor inteiro válido");
    v = v * 10 + (c - '0');
  }
  return v;
}

int SegundoOuZero(const std::string& s) {
  if (s.empty()) return 0;
  for (char c : s)
    if (c < '0' || c > '9') return 0;
  return Numero(s);
}

TDateTime Data(const std::string& a, const std::string& m, const std::string& d) {
  return platform::EncodeDate(Numero(a), Numero(m), Numero(d));
}

TDateTime Hora(const std::string& h, const std::string& n, int s) {
  return platform::EncodeTime(Numero(h), Numero(n), s);
}

TDateTime DataHora(const std::string& c) {
  if (c.find('/') != std::string::npos) {
    TDateTime d = Data(Copy(c, 7, 4), Copy(c, 4, 2), Copy(c, 1, 2));
    bool separado = c.size() >= 11 && (c[10] == 'T' || c[10] == ' ');
    size_t h = separado ? 12 : 11;
    return d + Hora(Copy(c, h, 2), Copy(c, h + 3, 2), SegundoOuZero(Copy(c, h + 6, 2)));
  }
  return Data(Copy(c, 1, 4), Copy(c, 6, 2), Copy(c, 9, 2)) +
         Hora(Copy(c, 12, 2), Copy(c, 15, 2), SegundoOuZero(Copy(c, 18, 2)));
}

std::u32string Utf16ParaCodigos(const std::string& bytes, size_t inicio, bool bigEndian) {
  std::u32string out;
  auto unidade = [&](size_t i) -> char32_t {
    auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (size_t i = inicio; i + 1 < bytes.size(); i += 2) {
    char32_t u = unidade(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      char32_t l = unidade(i + 2);
      if (l >= 0xDC00 && l <= 0xDFFF) {
        out += 0x10000 + ((u - 0xD800) << 10) + (l - 0xDC00);
        i += 2;
        continue;
      }
    }
    out += (u >= 0xD800 && u <= 0xDFFF) ? U'?' : u;
  }
  return out;
}

}  // namespace

// The decimal conversion of fields: '.' and ',' both separate decimals, and of several
// separators only the last one stays (1.234,56 and 1,234.56 both read 1234.56).
bool LerDecimalTexto(const std::string& conteudo, double& out) {
  std::string t = Trim(conteudo);
  size_t separadores = 0;
  for (char& c : t)
    if (c == '.' || c == ',') {
      c = '.';
      ++separadores;
    }
  while (separadores-- > 1) t.erase(t.find('.'), 1);
  return TryTextToFloat(t, out);
}

size_t BuscaTexto(std::string_view texto, std::string_view sub, size_t de) {
  if (de > texto.size()) return std::string_view::npos;
  // A short text is searched in place: the library search costs more to set up.
  if (sub.empty() || texto.size() - de < 64) return texto.find(sub, de);
  const void* p = memmem(texto.data() + de, texto.size() - de, sub.data(), sub.size());
  return p ? static_cast<size_t>(static_cast<const char*>(p) - texto.data()) : std::string_view::npos;
}

TLeitorLerValorCampoProc OnLeitorLerValorCampo() { return gHook.load(); }
void SetOnLeitorLerValorCampo(TLeitorLerValorCampoProc proc) { gHook.store(proc); }

std::string DecodificarEntidades(const std::string& texto) {
  if (texto.find('&') == std::string::npos) return texto;
  return DecodificarUmaVez(texto, [](const std::string& corpo, char32_t& cp) {
    for (const auto& e : kEntidades)
      if (corpo == e.nome) {
        cp = e.cp;
        return true;
      }
    return Referencia(corpo, true, cp);
  });
}

bool TLeitor::CarregarArquivo(const std::string& CaminhoArquivo) {
  std::ifstream f(CaminhoArquivo, std::ios::binary);
  if (!f) throw platform::Exception("Não foi possível abrir o arquivo \"" + CaminhoArquivo + "\"");
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) throw platform::Exception("Erro ao ler o arquivo \"" + CaminhoArquivo + "\"");
  std::string texto;
  if (bytes.starts_with("\xEF\xBB\xBF")) texto = bytes.substr(3);
  else if (bytes.starts_with("\xFF\xFE")) texto = platform::CodePointsToUtf8(Utf16ParaCodigos(bytes, 2, false));
  else if (bytes.starts_with("\xFE\xFF")) texto = platform::CodePointsToUtf8(Utf16ParaCodigos(bytes, 2, true));
  else texto = platform::IsValidUtf8(bytes) ? bytes : platform::AnsiToUtf8(bytes);
  FArquivo.clear();
  ArquivoMudou();
  size_t i = 0;
  while (i < texto.size()) {
    size_t j = texto.find_first_of("\r\n", i);
    if (j == std::string::npos) j = texto.size();
    FArquivo.append(texto, i, j - i).append("\r\n");
    if (j < texto.size() && texto[j] == '\r' && j + 1 < texto.size() && texto[j + 1] == '\n') ++j;
    i = j + 1;
  }
  return true;
}

bool TLeitor::CarregarArquivo(std::istream& Stream) {
  std::ostringstream s;
  s << Stream.rdbuf();
  FArquivo = s.str();
  ArquivoMudou();
  return true;
}

namespace {

// Whether a name holds a bracket (then it is no tag's text between its brackets).
inline bool TemColchete(std::string_view t) {
  for (char c : t)
    if (c == '<' || c == '>') return true;
  return false;
}

// Whether a tag's text closes a prefixed name ("/ns:nome"); tags are short, looked at in place.
inline bool FechaComPrefixo(const char* texto, size_t tam) {
  if (tam == 0 || texto[0] != '/') return false;
  for (size_t i = 1; i < tam; ++i)
    if (texto[i] == ':') return true;
  return false;
}

}  // namespace

const std::string& TLeitor::rExtrai(int nivel, const std::string& TagInicio, const std::string& TagFim, int item) {
  if (nivel < 1 || nivel > 10) throw platform::Exception("Índice de lista fora dos limites (" + std::to_string(nivel) + ")");
  auto aparar = [](std::string_view t) {
    while (!t.empty() && platform::IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && platform::IsBlank(t.back())) t.remove_suffix(1);
    return t;
  };
  const std::string_view inicio = aparar(TagInicio);
  std::string_view fim = aparar(TagFim);
  if (fim.empty()) fim = inicio;
  const size_t n = static_cast<size_t>(nivel);
  auto& ultima = FUltima[n];
  if (ultima.valida && ultima.geracaoPai == FGeracao[n - 1] && ultima.item == item && ultima.inicio == inicio &&
      ultima.fim == fim) {
    FGrupo.assign(FNivel[n]);
    GrupoMudou(nivel);
    return FGrupo;
  }
  const size_t L = fim.size();
  // The searched tags are built in buffers kept from call to call.
  std::string& fecha = FBuscaFecha;
  fecha.assign("</").append(fim).append(">");
  // Views into the parent group instead of copies: skipping to the n-th item of a long
  // document stays linear in its length.
  auto find = [](std::string_view t, std::string_view sub) { return BuscaTexto(t, sub); };
  // The first "</fim>", else the first "</fim:", in one pass over the text.
  const std::string_view aberto(fecha.data(), fecha.size() - 1);
  auto posFecha = [&](std::string_view t) {
    size_t comPrefixo = std::string_view::npos;
    for (size_t p = find(t, aberto); p != std::string_view::npos;) {
      const size_t depois = p + aberto.size();
      if (depois < t.size() && t[depois] == '>') return p;
      if (depois < t.size() && t[depois] == ':' && comPrefixo == std::string_view::npos) comPrefixo = p;
      const size_t q = find(t.substr(p + 1), aberto);
      p = q == std::string_view::npos ? q : p + 1 + q;
    }
    return comPrefixo;
  };

  // Level 0 is the document itself, read in place rather than copied at every call.
  const std::string& pai = nivel == 1 ? FArquivo : FNivel[static_cast<size_t>(nivel - 1)];
  std::string_view texto(pai);
  FGrupo.clear();
  GrupoMudou();

  for (int k = 1; k < item; ++k) {
    size_t p = find(texto, fecha);
    size_t corte = p != std::string_view::npos ? p + L + 3 : L + 2;
    texto.remove_prefix(std::min(corte, texto.size()));
  }
  // A whole document is indexed once for all its level-1 groups; a small one is searched
  // unless its tags are known.
  constexpr size_t kDocumentoIndexado = 16 * 1024;
  const bool indexado = item == 1 && (nivel > 1 || pai.size() > kDocumentoIndexado || FIndiceNivel[0].valido);
  size_t a = indexado ? PosFechamento(nivel - 1, fim) : posFecha(texto);
  texto = texto.substr(0, (a == std::string_view::npos ? 0 : a + 1) + L + 3);

  // The parent's index knows where "<inicio>" and "</fim>" stand: "<inicio>" is the tag
  // whose text is inicio, and the first "</fim>" after it is the parent's first when that
  // one comes later. Otherwise the text is searched.
  const auto& indicePai = FIndiceNivel[static_cast<size_t>(nivel - 1)];
  const bool peloIndice = indexado && indicePai.valido && !TemColchete(inicio) && !TemColchete(fim);
  std::string& abre = FBuscaAbre;
  abre.assign("<").append(inicio).append(">");
  size_t s = std::string_view::npos;
  if (peloIndice && a != std::string_view::npos) {
    s = indicePai.Busca(pai, inicio, leitor_chave::ChaveDe(inicio), true);
    if (s != std::string_view::npos && s + abre.size() > texto.size()) s = std::string_view::npos;
  } else {
    s = find(texto, abre);
  }
  // "<inicio " and "<inicio:" open the tags whose text starts so: with every "<" of the
  // parent known, its tags are looked through rather than its text.
  auto abertura = [&](char depois) {
    abre.back() = depois;
    if (!peloIndice || !indicePai.completo) return find(texto, abre);
    for (const auto& t : indicePai.tags) {
      if (t.pos + abre.size() > texto.size()) break;
      if (t.tam > inicio.size() && pai[t.pos + 1 + inicio.size()] == depois && pai.compare(t.pos + 1, inicio.size(), inicio) == 0)
        return static_cast<size_t>(t.pos);
    }
    return std::string_view::npos;
  };
  if (s == std::string_view::npos) s = abertura(' ');
  if (s == std::string_view::npos) s = abertura(':');
  if (s == std::string_view::npos) return FGrupo;

  texto.remove_prefix(s);
  const bool fechaConhecido = peloIndice && a != std::string_view::npos && a >= s && pai.compare(a, fecha.size(), fecha) == 0;
  size_t b = fechaConhecido ? a - s : posFecha(texto);
  // The level keeps its buffer from one extraction to the next: no allocation per group.
  std::string_view resultado = texto.substr(0, (b == std::string_view::npos ? 0 : b + 1) + L + 2);
  while (!resultado.empty() && platform::IsBlank(resultado.back())) resultado.remove_suffix(1);
  FNivel[n].assign(resultado);
  ++FGeracao[n];
  ultima.geracaoPai = FGeracao[n - 1];
  ultima.inicio.assign(inicio);
  ultima.fim.assign(fim);
  ultima.item = item;
  ultima.valida = true;
  // The group's tags are the parent's between its ends: taken from there, not looked for again.
  const size_t desloc = static_cast<size_t>(resultado.data() - pai.data());
  FIndiceNivel[static_cast<size_t>(nivel)].Recortar(indicePai, pai, desloc, desloc + resultado.size());
  FGrupo.assign(resultado);
  GrupoMudou(nivel);
  return FGrupo;
}


void TLeitor::TIndice::Montar(std::string_view g) {
  tags.clear();
  tags.reserve(g.size() / 16);
  prefixo = false;
  completo = true;
  // Each "<" with the first ">" after it.
  const char* d = g.data();
  const size_t n = g.size();
  size_t fecha = 0;
  for (size_t k = 0; k < n; ++k) {
    const void* lt = memchr(d + k, '<', n - k);
    if (!lt) break;
    k = static_cast<size_t>(static_cast<const char*>(lt) - d);
    if (fecha <= k) {
      const void* gt = memchr(d + k + 1, '>', n - k - 1);
      fecha = gt ? static_cast<size_t>(static_cast<const char*>(gt) - d) : n;
    }
    if (fecha >= n) {
      completo = false;
      // The rest are unclosed: a ':' after them may close a prefixed name.
      prefixo = prefixo || g.find(':', k) != std::string_view::npos;
      break;
    }
    const std::string_view texto = g.substr(k + 1, fecha - k - 1);
    prefixo = prefixo || FechaComPrefixo(texto.data(), texto.size());
    tags.push_back({static_cast<uint32_t>(k), static_cast<uint32_t>(texto.size()), leitor_chave::ChaveDe(texto)});
  }
  MontarTabela();
}

bool TLeitor::TIndice::Recortar(const TIndice& todo, std::string_view g, size_t inicio, size_t fim) {
  valido = false;
  if (!todo.valido || fim <= inicio || fim > g.size() || g[fim - 1] != '>') return false;
  auto antes = [](const TTagCampo& t, size_t p) { return t.pos < p; };
  const auto primeira = std::lower_bound(todo.tags.begin(), todo.tags.end(), inicio, antes);
  const auto depois = std::lower_bound(primeira, todo.tags.end(), fim, antes);
  // Every "<" of the part finds its ">" in it, as in the whole, when its last ">" closes
  // a tag of the part: the part's tags are then the whole's.
  if (primeira == depois || (depois - 1)->pos + (depois - 1)->tam + 2 != fim) return false;
  tags.assign(primeira, depois);
  prefixo = false;
  completo = true;
  for (auto& t : tags) {
    prefixo = prefixo || FechaComPrefixo(g.data() + t.pos + 1, t.tam);
    t.pos -= static_cast<uint32_t>(inicio);
  }
  MontarTabela();
  return true;
}

void TLeitor::TIndice::MontarTabela() {
  filtro.fill(0);
  for (const auto& t : tags) filtro[BitDe(t.chave) >> 6] |= uint64_t{1} << (BitDe(t.chave) & 63);
  // A small group is looked through: a table would cost more to make than it saves.
  tabela.clear();
  if (tags.size() <= kSemTabela) {
    valido = true;
    return;
  }
  size_t tamanho = 16;
  while (tamanho < 2 * tags.size()) tamanho *= 2;
  tabela.assign(tamanho, 0);
  for (uint32_t i = 0; i < tags.size(); ++i) {
    const auto& t = tags[i];
    for (size_t s = (t.chave ^ t.tam) & (tamanho - 1);; s = (s + 1) & (tamanho - 1)) {
      if (tabela[s] == 0) {
        tabela[s] = i + 1;
        break;
      }
      const auto& o = tags[tabela[s] - 1];
      if (o.chave == t.chave && o.tam == t.tam) break;  // an earlier tag holds the key
    }
  }
  valido = true;
}

size_t TLeitor::TIndice::Busca(std::string_view g, std::string_view texto, uint64_t h, bool exato) const {
  if (!Talvez(h)) return std::string_view::npos;
  const size_t n = texto.size();
  const size_t mascara = tabela.size() - 1;
  size_t primeiro = tabela.empty() ? 0 : tags.size();
  for (size_t s = (h ^ n) & mascara; !tabela.empty() && tabela[s] != 0; s = (s + 1) & mascara) {
    const auto& t = tags[tabela[s] - 1];
    if (t.chave == h && t.tam == n) {
      primeiro = tabela[s] - 1;
      break;
    }
  }
  // From the first tag of the key on, in document order: a text sharing the key (another
  // name, or the same in other letters) is passed over.
  for (size_t k = primeiro; k < tags.size(); ++k) {
    const auto& t = tags[k];
    if (t.chave != h || t.tam != n) continue;
    const char* d = g.data() + t.pos + 1;
    bool igual = true;
    for (size_t i = 0; igual && i < n; ++i) igual = (exato ? d[i] : platform::UpperAscii(d[i])) == texto[i];
    if (igual) return t.pos;
  }
  return std::string_view::npos;
}

// The place of "</fim>" in the level's text, else of "</fim:", as a search of the text
// finds it: a "<" followed by "/fim>" is the closed tag "/fim".
size_t TLeitor::PosFechamento(int nivelPai, std::string_view fim) {
  const size_t n = static_cast<size_t>(nivelPai);
  const std::string& texto = n == 0 ? FArquivo : FNivel[n];
  auto& indice = FIndiceNivel[n];
  std::string& fechada = FBuscaNivel;
  if (!TemColchete(fim)) {
    if (!indice.valido) indice.Montar(texto);
    fechada.assign("/").append(fim);
    const size_t p = indice.Busca(texto, fechada, leitor_chave::ChaveDe(fechada), true);
    // No closing tag holds a ':': none can close a prefixed name.
    if (p != std::string::npos || !indice.prefixo) return p;
  }
  fechada.assign("</").append(fim).append(">");
  size_t p = texto.find(fechada);
  if (p != std::string::npos) return p;
  fechada.back() = ':';
  return texto.find(fechada);
}

const std::string& TLeitor::GrupoMaiusculo() {
  if (!FMaiusculoValido) {
    FGrupoMaiusculo = UpperAscii(FGrupo);
    FMaiusculoValido = true;
  }
  return FGrupoMaiusculo;
}

void TLeitor::SetGrupo(const std::string& v) {
  // The document itself as the group (the reads of its first values, wherever they stand)
  // is looked up in the document's index.
  const bool documento = &v == &FArquivo;
  if (!documento) FGrupo = v;
  else FGrupo.assign(FArquivo);
  GrupoMudou(documento ? 0 : -1);
}

const TLeitor::TIndice& TLeitor::IndiceGrupo() {
  if (FGrupoNivel >= 0) {
    // The group is its level's text, byte for byte: the level's index serves both.
    auto& indice = FIndiceNivel[static_cast<size_t>(FGrupoNivel)];
    if (!indice.valido) indice.Montar(FGrupo);
    return indice;
  }
  if (!FIndiceGrupo.valido) FIndiceGrupo.Montar(FGrupo);
  return FIndiceGrupo;
}

size_t TLeitor::PosTag(std::string_view nome, bool fechamento) {
  // A large group (a whole document) is searched rather than indexed: few reads go to it.
  constexpr size_t kGrupoIndexado = 16 * 1024;
  // A name holding a bracket is no tag's text between its brackets: searched as written.
  bool buscar = FGrupo.size() > kGrupoIndexado && FGrupoNivel < 0;
  for (char c : nome) buscar = buscar || c == '<' || c == '>';
  if (buscar) {
    const std::string tag = (fechamento ? "</" : "<") + std::string(nome) + ">";
    const std::string& m = GrupoMaiusculo();
    const void* p = memmem(m.data(), m.size(), tag.data(), tag.size());
    return p ? static_cast<size_t>(static_cast<const char*>(p) - m.data()) + 1 : 0;
  }
  const auto& indice = IndiceGrupo();
  std::string& texto = FBuscaAbre;
  texto.assign(fechamento ? "/" : "").append(nome);
  const size_t p = indice.Busca(FGrupo, texto, leitor_chave::ChaveDe(texto), false);
  return p == std::string::npos ? 0 : p + 1;
}

bool TLeitor::Ausente(std::string_view TAG) {
  constexpr size_t kMaxNome = 64;
  if (TAG.empty() || TAG.size() > kMaxNome || FFloatIsIntString || gHook.load()) return false;
  if (FGrupo.size() > 16 * 1024 && FGrupoNivel < 0) return false;
  char nome[kMaxNome + 1];
  nome[0] = '/';
  for (size_t i = 0; i < TAG.size(); ++i) {
    if (platform::IsBlank(TAG[i]) || TAG[i] == '<' || TAG[i] == '>') return false;
    nome[i + 1] = platform::UpperAscii(TAG[i]);
  }
  const std::string_view fechada(nome, TAG.size() + 1), aberta = fechada.substr(1);
  const auto& indice = IndiceGrupo();
  return indice.Busca(FGrupo, aberta, leitor_chave::ChaveDe(aberta), false) == std::string::npos &&
         indice.Busca(FGrupo, fechada, leitor_chave::ChaveDe(fechada), false) == std::string::npos;
}

TValorCampo TLeitor::rCampo(TdfeTipoCampo Tipo, const std::string& TAG, const std::string& TAGparada) {
  const std::string tag = UpperAscii(Trim(TAG));
  const std::string parada = UpperAscii(Trim(TAGparada));

  size_t i = PosTag(tag);
  const size_t fim = PosTag(tag, true);
  size_t p = fim;
  if (!parada.empty()) {
    p = PosTag(parada);
    if (!p) p = i;
  }
  const std::string conteudo = ConteudoEntre(i, tag.size(), fim, p);

  if (auto hook = gHook.load()) {
    bool processado = false;
    TValorCampo resultado;
    hook(Tipo, tag, conteudo, processado, resultado);
    if (processado) return resultado;
  }
  return Converter(Tipo, tag, conteudo);
}

std::string TLeitor::ConteudoEntre(size_t i, size_t tamTag, size_t fim, size_t p) const {
  if (p < i) return {};
  size_t inicio = 1;
  if (i > 0) {
    inicio = i + tamTag + 2;
  } else if (p > 0) {
    size_t ultimo = FGrupo.rfind('>', p - 1);
    if (ultimo != std::string::npos) inicio = ultimo + 2;
  }
  if (fim < inicio) return {};
  return Trim(std::string_view(FGrupo).substr(inicio - 1, fim - inicio));
}

bool TLeitor::LerCampo(TdfeTipoCampo Tipo, const TNomeCampo& TAG, TValorCampo& Valor) {
  // The cases Ausente leaves to the full read (a hook, digits as integers, a long group
  // that is not a level's text) take it.
  if (FFloatIsIntString || gHook.load() || (FGrupo.size() > 16 * 1024 && FGrupoNivel < 0)) {
    const std::string nome(TAG.Aberta());
    if (Ausente(nome)) return LerVazioFechado(Tipo, nome, Valor);
    Valor = rCampo(Tipo, nome);
    return true;
  }
  const auto& indice = IndiceGrupo();
  if (!indice.Talvez(TAG.ChaveAberta()) && !indice.Talvez(TAG.ChaveFechada()))
    return LerVazioFechado(Tipo, TAG.Aberta(), Valor);
  const size_t a = indice.Busca(FGrupo, TAG.Aberta(), TAG.ChaveAberta(), false);
  const size_t f = indice.Busca(FGrupo, TAG.Fechada(), TAG.ChaveFechada(), false);
  if (a == std::string::npos && f == std::string::npos) return LerVazioFechado(Tipo, TAG.Aberta(), Valor);
  const size_t i = a == std::string::npos ? 0 : a + 1, fim = f == std::string::npos ? 0 : f + 1;
  Valor = Converter(Tipo, TAG.Aberta(), ConteudoEntre(i, TAG.Aberta().size(), fim, fim));
  return true;
}

bool TLeitor::LerVazioFechado(TdfeTipoCampo Tipo, std::string_view TAG, TValorCampo& Valor) {
  if (!TLeituraEstrita::Ativa() || TAG.empty()) return false;
  const std::string& grupo = GrupoMaiusculo();
  const std::string abre = "<" + UpperAscii(std::string(TAG));
  for (size_t p = grupo.find(abre); p != std::string::npos; p = grupo.find(abre, p + 1)) {
    const size_t depois = p + abre.size();
    if (depois >= grupo.size() || !(grupo[depois] == '/' || platform::IsBlank(grupo[depois]))) continue;
    const size_t fim = grupo.find('>', depois);
    if (fim != std::string::npos && grupo[fim - 1] == '/') {
      Valor = Converter(Tipo, TAG, "");
      return true;
    }
  }
  return false;
}

void TLeitor::RecusaAusente(std::string_view nome) {
  throw EConvertError("Valor inválido no elemento <" + std::string(nome) + ">: ");
}

namespace {
thread_local int gLeiturasEstritas = 0;
}  // namespace

TLeituraEstrita::TLeituraEstrita() { ++gLeiturasEstritas; }
TLeituraEstrita::~TLeituraEstrita() { --gLeiturasEstritas; }
bool TLeituraEstrita::Ativa() { return gLeiturasEstritas > 0; }

std::string TLeitor::NomeEscrito(std::string_view tag) const {
  for (size_t p = FGrupo.find('<'); p != std::string::npos; p = FGrupo.find('<', p + 1)) {
    const std::string_view nome = std::string_view(FGrupo).substr(p + 1, tag.size());
    const char depois = p + 1 + tag.size() < FGrupo.size() ? FGrupo[p + 1 + tag.size()] : '>';
    if (nome.size() == tag.size() && platform::SameText(std::string(nome), std::string(tag)) &&
        (depois == '>' || depois == '/' || platform::IsBlank(depois)))
      return std::string(nome);
  }
  return std::string(tag);
}

TValorCampo TLeitor::Converter(TdfeTipoCampo Tipo, std::string_view tag, const std::string& conteudo) const {
  const bool estrita = TLeituraEstrita::Ativa();
  auto recusa = [&](const char* motivo) -> TValorCampo {
    throw EConvertError(std::string(motivo) + " no elemento <" + NomeEscrito(tag) + ">: " + conteudo);
  };
  auto confere = [&](double d) -> TValorCampo {
    if (estrita && !(std::fabs(d) < kMaiorValorEstrito)) return recusa("Valor grande demais para a impressão");
    return d;
  };
  switch (Tipo) {
    case tcStr: return DecodificarEntidades(conteudo);
    case tcEsp: return conteudo;
    case tcInt:
    case tcInt64: {
      int64_t v = 0;
      if (conteudo.empty()) return Tipo == tcInt ? TValorCampo(int32_t{0}) : TValorCampo(int64_t{0});
      if (LerInteiro(conteudo, v)) {
        if (Tipo == tcInt && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
        return v;
      }
      double d = 0;
      if (LerDecimalTexto(conteudo, d)) return confere(d);
      if (estrita) return recusa("Valor inválido");
      return Tipo == tcInt ? TValorCampo(int32_t{0}) : TValorCampo(int64_t{0});
    }
    case tcDe2:
    case tcDe3:
    case tcDe4:
    case tcDe5:
    case tcDe6:
    case tcDe7:
    case tcDe8:
    case tcDe10: {
      double d = 0;
      if (!FFloatIsIntString) {
        // A printed value is one the note holds: an element left empty, or a negative amount
        // (no value of the note's layout is), is no value to print.
        if (conteudo.empty()) return estrita ? recusa("Valor inválido") : TValorCampo(0.0);
        if (LerDecimalTexto(conteudo, d)) return estrita && d < 0 ? recusa("Valor inválido") : confere(d);
        return estrita ? recusa("Valor inválido") : TValorCampo(0.0);
      }
      const size_t n = static_cast<size_t>(CasasDecimais(Tipo));
      std::string digitos = conteudo;
      if (digitos.size() < n) digitos.insert(0, n - digitos.size(), '0');
      for (char c : digitos)
        if (c < '0' || c > '9') throw EConvertError("'" + conteudo + "' não é um valor numérico válido");
      digitos.insert(digitos.size() - n, ".");
      if (!TryTextToFloat(digitos, d)) throw EConvertError("'" + conteudo + "' não é um valor numérico válido");
      return confere(d);
    }
    default: break;
  }

  const std::string& c = conteudo;
  switch (Tipo) {
    case tcBoolStr:
    case tcStrOrig:
    case tcNumStr:
    case tcDe1:
      throw platform::Exception("Tag <" + std::string(tag) + "> com conteúdo inválido. " + c);
    default: break;
  }
  if (c.empty()) return TDateTime(0);
  // A date that does not read names its element, wherever it is read.
  try {
    return ConverterData(Tipo, c);
  } catch (const std::exception&) {
    return recusa("Data inválida");
  }
}

TValorCampo TLeitor::ConverterData(TdfeTipoCampo Tipo, const std::string& c) const {
  switch (Tipo) {
    case tcDat: return Data(Copy(c, 1, 4), Copy(c, 6, 2), Copy(c, 9, 2));
    case tcDatHor: return DataHora(c);
    case tcHor: return Hora(Copy(c, 1, 2), Copy(c, 4, 2), Numero(Copy(c, 7, 2)));
    case tcDatCFe: return Data(Copy(c, 1, 4), Copy(c, 5, 2), Copy(c, 7, 2));
    case tcHorCFe: return Hora(Copy(c, 1, 2), Copy(c, 3, 2), Numero(Copy(c, 5, 2)));
    case tcDatVcto: return Data(Copy(c, 7, 4), Copy(c, 4, 2), Copy(c, 1, 2));
    case tcDatHorCFe:
      return TDateTime(Data(Copy(c, 1, 4), Copy(c, 5, 2), Copy(c, 7, 2)) +
                       Hora(Copy(c, 9, 2), Copy(c, 11, 2), Numero(Copy(c, 13, 2))));
    case tcDatBol: return Data(Copy(c, 5, 4), Copy(c, 3, 2), Copy(c, 1, 2));
    default: return TDateTime(0);
  }
}

std::string TLeitor::rCampoCNPJCPF(const std::string& TAGparada) {
  std::string v = rCampo(tcStr, "CNPJ", TAGparada).AsString();
  if (Trim(v).empty()) v = rCampo(tcStr, "CPF", TAGparada).AsString();
  return v;
}

std::string TLeitor::rAtributo(const std::string& Atributo, const std::string& Tag) {
  std::string atributo = Trim(Atributo);
  std::string tag = Trim(Tag);
  if (atributo.empty()) return {};
  size_t t = tag.empty() ? 0 : Pos(tag, FGrupo);
  std::string busca;
  if (atributo.ends_with("=")) busca = atributo;
  else busca = Pos(atributo + "=", FGrupo) ? atributo + "=" : atributo + " ";
  size_t a = Pos(busca, FGrupo);
  if (t > 0 && a < t) a = Pos(busca, FGrupo, t);
  if (!a) return {};

  // What follows the name, looked at in place: the group may be a whole document.
  std::string_view resto;
  if (a + busca.size() <= FGrupo.size()) resto = std::string_view(FGrupo).substr(a + busca.size() - 1);
  while (!resto.empty() && platform::IsBlank(resto.front())) resto.remove_prefix(1);
  while (!resto.empty() && platform::IsBlank(resto.back())) resto.remove_suffix(1);
  size_t dupla = resto.find('"');
  size_t simples = resto.find('\'');
  char aspa = (dupla == std::string::npos || (simples != std::string::npos && simples < dupla)) ? '\'' : '"';
  size_t q1 = resto.find(aspa);
  size_t q2 = q1 == std::string::npos ? std::string::npos : resto.find(aspa, q1 + 1);
  if (q2 == std::string::npos) return {};
  std::string valor = Trim(resto.substr(q1 + 1, q2 - q1 - 1));
  if (valor.empty()) return {};

  size_t cdata = valor.find("<![CDATA[");
  if (cdata != std::string::npos) {
    valor.erase(cdata, 9);
    size_t fim = valor.find("]]>");
    if (fim != std::string::npos) valor.erase(fim, 3);
    return Trim(valor);
  }
  valor = DecodificarUmaVez(valor, [](const std::string& corpo, char32_t& cp) {
    static const Entidade basicas[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"#39", '\''}};
    for (const auto& e : basicas)
      if (corpo == e.nome) {
        cp = e.cp;
        return true;
      }
    return Referencia(corpo, false, cp);
  });
  return Trim(valor);
}

void TLeitor::GuardarArquivo() {
  FArquivoGuardado = std::move(FArquivo);
  FArquivo.clear();
  FDadosGuardados = FArquivoGuardado.data();
  std::swap(FIndiceGuardado, FIndiceNivel[0]);
  ArquivoMudou();
}

void TLeitor::RestaurarArquivo() {
  FArquivo = std::move(FArquivoGuardado);
  ++FGeracao[0];
  FArquivoGuardado.clear();
  std::swap(FIndiceNivel[0], FIndiceGuardado);
  if (FGrupoNivel == 0) FGrupoNivel = -1;
  // What was known of the text stands while it kept its bytes where they were.
  FIndiceNivel[0].valido = FIndiceNivel[0].valido && FArquivo.data() == FDadosGuardados;
  FIndiceGuardado.valido = false;
}

void TLeitor::ArquivoDoGuardado(size_t pos, size_t tam) {
  FArquivo.assign(FArquivoGuardado, pos, tam);
  ArquivoMudou();
  pos = std::min(pos, FArquivoGuardado.size());
  FIndiceNivel[0].Recortar(FIndiceGuardado, FArquivoGuardado, pos, pos + FArquivo.size());
}

size_t TLeitor::BuscaGuardado(std::string_view texto, size_t de) const {
  const std::string& g = FArquivoGuardado;
  const auto& indice = FIndiceGuardado;
  // A "<" opens a tag of a complete index; the text's "<...>" is then the tag of that text.
  const bool fechado = texto.size() >= 2 && texto.back() == '>';
  const std::string_view nome = texto.substr(1, texto.size() - 1 - (fechado ? 1 : 0));
  if (!indice.valido || !indice.completo || texto.size() < 2 || texto[0] != '<' || TemColchete(nome) || de > g.size())
    return BuscaTexto(g, texto, de);
  auto antes = [](const TTagCampo& t, size_t p) { return t.pos < p; };
  for (auto t = std::lower_bound(indice.tags.begin(), indice.tags.end(), de, antes); t != indice.tags.end(); ++t)
    if ((fechado ? t->tam == nome.size() : t->tam >= nome.size()) && g.compare(t->pos + 1, nome.size(), nome) == 0)
      return t->pos;
  return std::string::npos;
}

int TLeitor::PosLast(const std::string& SubStr, const std::string& S) {
  if (SubStr.empty()) return 0;
  size_t p = S.rfind(SubStr);
  return p == std::string::npos ? 0 : static_cast<int>(p + 1);
}

void TLeitor::GroupStore() { FPilha.push_back(FGrupo); }

void TLeitor::GroupRestore(bool ARemoveLast) {
  GrupoMudou();
  if (FPilha.empty()) {
    FGrupo = FArquivo;
    return;
  }
  FGrupo = FPilha.back();
  if (ARemoveLast) FPilha.pop_back();
}

}  // namespace vx::invoice
