/*
 * Holds a table of named tags and a processor that decodes texts against it. The owner fills the
 * table and sets the callbacks first; decoding then finds each tag's entry, whose block flag
 * selects the callback that supplies the replacement. Two switches change the outcome without
 * touching the table, and the nesting depth lives in the processor, so one instance must not
 * decode on two threads at once.
 */
#pragma once
// The formatting-tag processor: a table of tags that a printer component knows, and the
// decoder that replaces each tag of a text (a block tag with its content) by what the
// component's translation events answer. Works on single-byte texts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx::devices {

class TZUZiTag {
 public:
  const std::string& GetAjuda() const { return FAjuda; }
  void SetAjuda(const std::string& value) { FAjuda = value; }
  bool GetEhBloco() const { return FEhBloco; }
  void SetEhBloco(bool value) { FEhBloco = value; }
  const std::string& GetNome() const { return FNome; }
  // Trimmed, lower case, between angle brackets: "E" is stored as "<e>".
  void SetNome(const std::string& value);
  int32_t GetSequencia() const { return FSequencia; }
  void SetSequencia(int32_t value) { FSequencia = value; }
  // Counts the brackets too: 3 for "<e>".
  int32_t Tamanho() const { return static_cast<int32_t>(FNome.size()); }

 private:
  std::string FAjuda;
  bool FEhBloco = false;
  std::string FNome;
  int32_t FSequencia = 0;
};

// Keeps tags in the order added and does not refuse duplicates; a later tag of the same name stays
// listed, but lookup by name returns the earlier one.
class TZUZiTags {
 public:
  std::shared_ptr<TZUZiTag> New();
  void Add(std::shared_ptr<TZUZiTag> tag);
  // The first tag added under that name (any case), or nullptr.
  std::shared_ptr<TZUZiTag> AcharTag(const std::string& nome) const;
  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  // Zero-based, unlike the sequence number that Add assigns from 1. An index out of range,
  // negative ones included, throws std::out_of_range.
  const std::shared_ptr<TZUZiTag>& operator[](int32_t i) const { return fItems.at(static_cast<size_t>(i)); }
  void Clear() { fItems.clear(); }

 private:
  // Ownership is shared, so a tag returned by New or AcharTag outlives Clear for whoever still
  // holds it.
  std::vector<std::shared_ptr<TZUZiTag>> fItems;
};

using TZUZiTagOnAdicionarBlocoResposta = std::function<void(const std::string& bloco)>;
using TZUZiTagOnTraduzirTag = std::function<void(const std::string& tag, std::string& resposta)>;
using TZUZiTagOnTraduzirTagBloco =
    std::function<void(const std::string& tag, const std::string& conteudo, std::string& resposta)>;

class TZUZiTagProcessor {
 public:
  // The two lists are matched by position; names beyond the end of the help list get no help text.
  void AddTags(const std::vector<std::string>& nomes, const std::vector<std::string>& ajudas, bool ehBloco);
  // Replaces what the list held. With help, a block tag gives a line such as "<e> - Bloco - text".
  void RetornarTags(std::vector<std::string>& lista, bool incluiAjuda) const;
  std::string DecodificarTagsFormatacao(const std::string& texto);
  std::string TraduzirTag(const std::string& tag);
  std::string TraduzirTagBloco(const std::string& tag, const std::string& conteudo);

  bool GetIgnorarTags() const { return FIgnorarTags; }
  void SetIgnorarTags(bool value) { FIgnorarTags = value; }
  bool GetTraduzirTags() const { return FTraduzirTags; }
  void SetTraduzirTags(bool value) { FTraduzirTags = value; }
  const TZUZiTagOnTraduzirTag& GetOnTraduzirTag() const { return FOnTraduzirTag; }
  void SetOnTraduzirTag(TZUZiTagOnTraduzirTag value) { FOnTraduzirTag = std::move(value); }
  const TZUZiTagOnTraduzirTagBloco& GetOnTraduzirTagBloco() const { return FOnTraduzirTagBloco; }
  void SetOnTraduzirTagBloco(TZUZiTagOnTraduzirTagBloco value) { FOnTraduzirTagBloco = std::move(value); }
  const TZUZiTagOnAdicionarBlocoResposta& GetOnAdicionarBlocoResposta() const { return FOnAdicionarBlocoResposta; }
  void SetOnAdicionarBlocoResposta(TZUZiTagOnAdicionarBlocoResposta value) {
    FOnAdicionarBlocoResposta = std::move(value);
  }
  TZUZiTags& Tags() { return FTags; }
  const TZUZiTags& Tags() const { return FTags; }

 private:
  // Tags are still recognised and removed, but not translated: with "<e>" as a block, "<e>x</e>"
  // gives "x".
  bool FIgnorarTags = false;
  TZUZiTagOnAdicionarBlocoResposta FOnAdicionarBlocoResposta;
  TZUZiTagOnTraduzirTag FOnTraduzirTag;
  TZUZiTagOnTraduzirTagBloco FOnTraduzirTagBloco;
  TZUZiTags FTags;
  // When false, decoding returns the text untouched, tags included, and no callback runs.
  bool FTraduzirTags = true;
  // Depth of the decoding calls in progress: 0 at rest, 1 in the outermost, higher inside block
  // content.
  int32_t FChamada = 0;
};

}  // namespace vx::devices
