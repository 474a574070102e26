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
  // True when rCampo(Tipo, TAG) would surely read the empty content converted as usual:
  // Grupo holds neither "<TAG>" nor "</TAG>" (letter case aside), no hook is installed and
  // numbers are read as written. False when unsure; a cheap test before the full read.
  bool Ausente(std::string_view TAG);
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
    // Whether a closing tag's text holds a ':' (a prefixed closing needs a search then).
    bool prefixo = false;
    bool valido = false;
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
  // The group's index: its level's when the group is the level's text.
  const TIndice& IndiceGrupo();
  // The upper-cased group, made only for the reads that search its text.
  const std::string& GrupoMaiusculo();
  // The document's index no longer stands, nor does a group that was the document share it.
  void ArquivoMudou() {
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
  std::vector<std::string> FPilha;
  bool FFloatIsIntString = false;
};

}  // namespace vx::invoice
