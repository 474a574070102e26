#pragma once
// The text reader of the fiscal XML documents. Not a DOM and not a validating parser: it
// holds the document as one text and finds groups and fields by their literal start and
// end tags, level by level, so that each read searches only a small group.
//
// Numbers are read as written: a signed integer keeps its sign ("-5" reads -5) and an
// integer field holding a decimal reads as that decimal ("1.5" reads 1.5); decimals take
// '.' or ',' and thousands separators are dropped. A missing element reads as the empty
// text, 0 or the zero date. Entities of text fields are decoded once ("&amp;lt;" reads
// "&lt;").
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "invoice/xml/tipos_campo.h"
#include "invoice/xml/valor_campo.h"

namespace vx::invoice {

// May supply a field's value before the built-in conversion: it gets the kind, the
// upper-cased tag and the content, and sets Processado when Resultado stands.
using TLeitorLerValorCampoProc = void (*)(TdfeTipoCampo Tipo, const std::string& Tag, const std::string& Conteudo,
                                          bool& Processado, TValorCampo& Resultado);
// Process-wide; unset unless a program installs one.
TLeitorLerValorCampoProc OnLeitorLerValorCampo();
void SetOnLeitorLerValorCampo(TLeitorLerValorCampoProc proc);

// HTML entity decoding of text fields: the named references of the usual Latin letters
// and symbols, and decimal and hexadecimal character references, each decoded once.
std::string DecodificarEntidades(const std::string& texto);

// A decimal as the fields and the INI forms write it: '.' and ',' both separate decimals,
// and of several separators only the last one counts; false when it is no number.
bool LerDecimalTexto(const std::string& texto, double& out);

// What std::string_view::find gives, by the library's substring search: the step-by-step
// search stops at every '<' of a document when the searched text starts with one.
size_t BuscaTexto(std::string_view texto, std::string_view sub, size_t de = 0);

// A tag's key: its length and its first 16 bytes upper-cased, mixed. Tags sharing a key
// are told apart by their letters, so the key only has to be cheap and spread well. Made
// alike at compile time (for the names the readers know) and at run time (for the tags).
namespace leitor_chave {
constexpr uint64_t MaiusculasDe8(uint64_t x) {
  constexpr uint64_t k01 = 0x0101010101010101ull, k7f = 0x7F * k01, k80 = 0x80 * k01;
  const uint64_t b = x & k7f;
  const uint64_t geA = b + (0x80 - 'a') * k01;      // high bit: byte >= 'a'
  const uint64_t gtZ = b + (0x80 - 'z' - 1) * k01;  // high bit: byte > 'z'
  const uint64_t minuscula = geA & ~gtZ & ~x & k80;
  return x ^ (minuscula >> 2);
}
// Up to 8 bytes as one little-endian word, zero-padded; at run time without a library copy
// of a variable length: overlapping loads whose shared bytes are the same.
constexpr uint64_t PalavraDe(const char* p, size_t n) {
  if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
    uint64_t w = 0;
    for (size_t i = 0; i < n && i < 8; ++i) w |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return w;
  }
  if (n >= 8) {
    uint64_t w = 0;
    std::memcpy(&w, p, 8);
    return w;
  }
  if (n >= 4) {
    uint32_t a = 0, b = 0;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    return a | static_cast<uint64_t>(b) << (8 * (n - 4));
  }
  if (n == 0) return 0;
  auto byte = [p](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i); };
  return byte(0) | byte(n / 2) | byte(n - 1);
}
constexpr uint64_t ChaveDe(std::string_view t) {
  const size_t n = t.size();
  const uint64_t w0 = PalavraDe(t.data(), n < 8 ? n : 8);
  const uint64_t w1 = n > 8 ? PalavraDe(t.data() + 8, n - 8 < 8 ? n - 8 : 8) : 0;
  const uint64_t h = (MaiusculasDe8(w0) * 0x9E3779B97F4A7C15ull) ^ (MaiusculasDe8(w1) * 0xC2B2AE3D27D4EB4Full) ^ n;
  return h ^ (h >> 29);
}
}  // namespace leitor_chave

// A field's name as the reads look it up, made at compile time: upper-cased, with the keys
// of its opening and closing tags. A name is 1 to 48 characters, no blank and no bracket.
class TNomeCampo {
 public:
  static constexpr size_t kMax = 48;
  consteval TNomeCampo(const char* nome) {
    size_t n = 0;
    while (nome[n] != 0) ++n;
    if (n == 0 || n > kMax) throw "field name of 1 to 48 characters";
    FTexto[0] = '/';
    for (size_t i = 0; i < n; ++i) {
      const char c = nome[i];
      if (static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>') throw "field name without blanks or brackets";
      FTexto[i + 1] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    FTam = static_cast<uint8_t>(n);
    FChaveAberta = leitor_chave::ChaveDe(Aberta());
    FChaveFechada = leitor_chave::ChaveDe(Fechada());
  }
  // The upper-cased name, as rCampo and Ausente take it.
  constexpr std::string_view Aberta() const { return {FTexto + 1, FTam}; }
  constexpr std::string_view Fechada() const { return {FTexto, static_cast<size_t>(FTam) + 1}; }
  constexpr uint64_t ChaveAberta() const { return FChaveAberta; }
  constexpr uint64_t ChaveFechada() const { return FChaveFechada; }

 private:
  char FTexto[kMax + 1]{};
  uint8_t FTam = 0;
  uint64_t FChaveAberta = 0, FChaveFechada = 0;
};

// While one lives, the readers of its thread refuse, naming the element, a number they
// cannot read, an empty or negative decimal, or one of kMaiorValorEstrito or more, instead
// of reading 0: a printed
// document shows what the note holds or nothing. The money fields of the printed documents
// hold "999.999.999.999,99" at most.
class TLeituraEstrita {
 public:
  TLeituraEstrita();
  ~TLeituraEstrita();
  TLeituraEstrita(const TLeituraEstrita&) = delete;
  TLeituraEstrita& operator=(const TLeituraEstrita&) = delete;
  static bool Ativa();
};
inline constexpr double kMaiorValorEstrito = 1e12;

class TLeitor {
 public:
  TLeitor() = default;

  // A file, as lines joined with CR LF after every line. A Unicode signature chooses the
  // encoding; without one, UTF-8 text is taken as it is and anything else as Windows-1252.
  bool CarregarArquivo(const std::string& CaminhoArquivo);
  bool CarregarArquivo(std::istream& Stream);

  // The item-th group from TagInicio to TagFim (TagInicio when empty) inside the group last
  // extracted at level nivel - 1 (level 0 is the whole document); it becomes Grupo and the
  // text of level nivel. nivel is 1 to 10.
  // The reference is Grupo, valid until the group changes.
  const std::string& rExtrai(int nivel, const std::string& TagInicio, const std::string& TagFim = "", int item = 1);
  // The content of element TAG in Grupo, converted by its kind. With TAGparada the element
  // must come before that stop tag.
  TValorCampo rCampo(TdfeTipoCampo Tipo, const std::string& TAG, const std::string& TAGparada = "");
  std::string rCampoCNPJCPF(const std::string& TAGparada = "");
  // Ausente and rCampo in one look-up by the name's ready keys: false when the element is
  // surely absent (Ausente), else Valor is what rCampo(Tipo, TAG) reads.
  bool LerCampo(TdfeTipoCampo Tipo, const TNomeCampo& TAG, TValorCampo& Valor);
  // True when rCampo(Tipo, TAG) would surely read the empty content converted as usual:
  // Grupo holds neither "<TAG>" nor "</TAG>" (letter case aside), no hook is installed and
  // numbers are read as written. False when unsure; a cheap test before the full read.
  bool Ausente(std::string_view TAG);
  // Under a strict read, an element the printed documents always show: left out, it is
  // refused as an empty one is, naming it ("Valor inválido no elemento <vNF>: ").
  [[noreturn]] static void RecusaAusente(std::string_view nome);
  // An attribute's value in Grupo; with Tag, the attribute at or after that tag's first place.
  std::string rAtributo(const std::string& Atributo, const std::string& Tag = "");
  // 1-based position of the last (possibly overlapping) occurrence, 0 when none.
  static int PosLast(const std::string& SubStr, const std::string& S);
  void GroupStore();
  void GroupRestore(bool ARemoveLast = true);

  // Whoever takes the document to change it changes what level 0 holds.
  std::string& Arquivo() {
    ArquivoMudou();
    return FArquivo;
  }
  void SetArquivo(const std::string& v) {
    FArquivo = v;
    ArquivoMudou();
  }
  const std::string& Grupo() const { return FGrupo; }
  void SetGrupo(const std::string& v);
  // Sets the document aside with what is known of its tags, leaving the empty text, and
  // puts it back: a reader that reads parts of a long document in turn as the whole
  // document does not look through the long one again.
  void GuardarArquivo();
  const std::string& ArquivoGuardado() const { return FArquivoGuardado; }
  void RestaurarArquivo();
  // The document becomes the part of the one set aside from byte pos, tam bytes long, with
  // what is known of its tags.
  void ArquivoDoGuardado(size_t pos, size_t tam);
  // The place of texto at or after `de` in the document set aside, npos when none: for a
  // texto that starts with "<" and holds no other bracket but a last ">", found among the
  // document's known tags rather than by a search of its text.
  size_t BuscaGuardado(std::string_view texto, size_t de) const;
  // The group last extracted at level n; level 0 is Arquivo.
  const std::string& Nivel(int n) const { return n == 0 ? FArquivo : FNivel.at(static_cast<size_t>(n)); }
  bool FloatIsIntString() const { return FFloatIsIntString; }
  void SetFloatIsIntString(bool v) { FFloatIsIntString = v; }

 private:
  std::string FArquivo;
  std::string FGrupo;

  // The closed tags of a text, made once per text: place, length and a hash of the
  // upper-cased text between the brackets, with a table from hash and length to the first
  // such tag. Field reads find tags by it letter case aside, without an upper-cased copy;
  // extractions find a level's closing tags by it, so a group the level lacks is known
  // without searching the level's text. A "<" takes the first ">" after it.
  struct TTagCampo {
    uint32_t pos;
    uint32_t tam;
    uint64_t chave;
  };
  struct TIndice {
    std::vector<TTagCampo> tags;
    // Open addressing over (chave, tam): 1 + the first tag of that key, 0 for an empty slot.
    std::vector<uint32_t> tabela;
    // One bit per key present, so that most absent names are known without the table.
    std::array<uint64_t, 4> filtro{};
    static constexpr unsigned BitDe(uint64_t chave) { return static_cast<unsigned>(chave >> 56); }
    // False when no tag has the key.
    bool Talvez(uint64_t chave) const { return (filtro[BitDe(chave) >> 6] >> (BitDe(chave) & 63) & 1) != 0; }
    static constexpr size_t kSemTabela = 8;
    // Whether a closing tag's text holds a ':' (a prefixed closing needs a search then).
    bool prefixo = false;
    bool valido = false;
    // Every "<" of the text is a tag of the index (none is left unclosed).
    bool completo = false;
    void Montar(std::string_view texto);
    // The index of the part [inicio, fim) of the text g that `todo` indexes, taken from
    // it; false (and not valid) when the part may pair its brackets otherwise.
    bool Recortar(const TIndice& todo, std::string_view g, size_t inicio, size_t fim);
    void MontarTabela();
    // 0-based place of the first tag whose text is `texto` (letter case aside unless
    // exato), npos when none.
    size_t Busca(std::string_view g, std::string_view texto, uint64_t chave, bool exato) const;
  };
  // 1-based, of "<" + nome + ">" (of "</" + nome + ">" when fechamento) in the group, letter
  // case aside; nome is upper-cased.
  size_t PosTag(std::string_view nome, bool fechamento = false);
  // The content read from the group between the 1-based places of the element's tags
  // (0 when absent), as rCampo reads it.
  std::string ConteudoEntre(size_t i, size_t tamTag, size_t fim, size_t p) const;
  // rCampo's conversion of a content by the field's kind; tag names it in errors.
  TValorCampo Converter(TdfeTipoCampo Tipo, std::string_view tag, const std::string& conteudo) const;
  TValorCampo ConverterData(TdfeTipoCampo Tipo, const std::string& conteudo) const;
  // A field LerCampo found neither opened nor closed: under a strict read, an element written
  // empty as "<TAG/>" (as libxml2 and xmlsec1 write one) is read as "<TAG></TAG>"; otherwise
  // it is absent (false).
  bool LerVazioFechado(TdfeTipoCampo Tipo, std::string_view TAG, TValorCampo& Valor);
  // The element's name as the group writes it (its letter case), for messages.
  std::string NomeEscrito(std::string_view tag) const;
  // The group's index: its level's when the group is the level's text.
  const TIndice& IndiceGrupo();
  // The upper-cased group, made only for the reads that search its text.
  const std::string& GrupoMaiusculo();
  // The document's index no longer stands, nor does a group that was the document share it.
  void ArquivoMudou() {
    ++FGeracao[0];
    FIndiceNivel[0].valido = false;
    if (FGrupoNivel == 0) FGrupoNivel = -1;
  }
  void GrupoMudou(int nivel = -1) {
    FGrupoNivel = nivel;
    FIndiceGrupo.valido = false;
    FMaiusculoValido = false;
  }
  std::string FGrupoMaiusculo;
  bool FMaiusculoValido = false;
  TIndice FIndiceGrupo;
  int FGrupoNivel = -1;
  size_t PosFechamento(int nivelPai, std::string_view fim);
  std::string FBuscaFecha, FBuscaAbre, FBuscaNivel;
  std::array<TIndice, 11> FIndiceNivel;
  std::string FArquivoGuardado;
  TIndice FIndiceGuardado;
  const char* FDadosGuardados = nullptr;
  std::array<std::string, 11> FNivel;
  // Each level's text changes with its count; an extraction repeated from the same parent
  // text gives the group its level already holds.
  std::array<uint64_t, 11> FGeracao{};
  struct TUltimaExtracao {
    uint64_t geracaoPai = 0;
    std::string inicio, fim;
    int item = 0;
    bool valida = false;
  };
  std::array<TUltimaExtracao, 11> FUltima;
  std::vector<std::string> FPilha;
  bool FFloatIsIntString = false;
};

}  // namespace vx::invoice
