/*
 * Scans a text for bracketed tags, looks each one up in the table and builds the answer from the
 * plain stretches and the translated tags. A block tag is translated together with its content,
 * which is first decoded by a recursive call. The translation itself comes from callbacks, and a
 * depth counter shared by the nested calls decides who reports finished pieces.
 */
#include "devices/channel/tag_processor.h"

#include "platform/text.h"

namespace vx::devices {

namespace {

struct TTagAchada {
  size_t pos = std::string::npos;  // npos: no tag
  std::string tag;                 // lower case, brackets included
};

// The next "<...>" at or after `from`. Of several "<" before one ">", the last opens the tag,
// so "a < b <n>" holds the tag "<n>".
TTagAchada AcharProximaTag(const std::string& texto, size_t from) {
  TTagAchada r;
  const size_t abre = texto.find('<', from);
  if (abre == std::string::npos) return r;
  const size_t fecha = texto.find('>', abre + 1);
  if (fecha == std::string::npos) return r;
  // Cannot fail, since a "<" was already found before this ">". In "a < b <n>" the first "<" is at
  // 2 and ">" at 8, so this gives 6 and a tag of 3 characters.
  const size_t inicio = texto.rfind('<', fecha);
  r.pos = inicio;
  r.tag = platform::LowerAscii(texto.substr(inicio, fecha - inicio + 1));
  return r;
}

}  // namespace

void TZUZiTag::SetNome(const std::string& value) {
  std::string n = platform::LowerAscii(platform::Trim(value));
  // An empty name becomes "<" here and "<>" after the next step, so back() never meets an empty
  // string.
  if (n.empty() || n.front() != '<') n.insert(n.begin(), '<');
  if (n.back() != '>') n.push_back('>');
  FNome = n;
}

std::shared_ptr<TZUZiTag> TZUZiTags::New() {
  auto tag = std::make_shared<TZUZiTag>();
  Add(tag);
  return tag;
}

void TZUZiTags::Add(std::shared_ptr<TZUZiTag> tag) {
  fItems.push_back(std::move(tag));
  // Numbered from 1: the size after the insertion.
  fItems.back()->SetSequencia(static_cast<int32_t>(fItems.size()));
}

std::shared_ptr<TZUZiTag> TZUZiTags::AcharTag(const std::string& nome) const {
  // Only the case is adjusted, so the name must already have its brackets: "<E>" can match, "E"
  // cannot.
  const std::string n = platform::LowerAscii(nome);
  for (const auto& t : fItems)
    if (t->GetNome() == n) return t;
  return nullptr;
}

void TZUZiTagProcessor::AddTags(const std::vector<std::string>& nomes, const std::vector<std::string>& ajudas,
                                bool ehBloco) {
  for (size_t i = 0; i < nomes.size(); ++i) {
    auto tag = FTags.New();
    tag->SetNome(nomes[i]);
    if (i < ajudas.size()) tag->SetAjuda(ajudas[i]);
    tag->SetEhBloco(ehBloco);
  }
}

void TZUZiTagProcessor::RetornarTags(std::vector<std::string>& lista, bool incluiAjuda) const {
  lista.clear();
  for (int32_t i = 0; i < FTags.Count(); ++i) {
    const auto& t = FTags[i];
    std::string linha = t->GetNome();
    if (incluiAjuda) {
      if (t->GetEhBloco()) linha += " - Bloco";
      linha += " - " + t->GetAjuda();
    }
    lista.push_back(linha);
  }
}

std::string TZUZiTagProcessor::TraduzirTag(const std::string& tag) {
  // Stays empty when tags are ignored or no callback is set, so a known simple tag then vanishes
  // from the text.
  std::string resposta;
  if (!tag.empty() && !FIgnorarTags && FOnTraduzirTag) FOnTraduzirTag(tag, resposta);
  return resposta;
}

std::string TZUZiTagProcessor::TraduzirTagBloco(const std::string& tag, const std::string& conteudo) {
  // The raw content is the default answer: it stands for ignored tags, for "<ignorar_tags>", and
  // when the callback leaves the answer alone.
  std::string resposta = conteudo;
  if (!tag.empty() && !FIgnorarTags && tag != "<ignorar_tags>") {
    const std::string decodificado = DecodificarTagsFormatacao(conteudo);
    if (FOnTraduzirTagBloco) FOnTraduzirTagBloco(tag, decodificado, resposta);
  }
  return resposta;
}

std::string TZUZiTagProcessor::DecodificarTagsFormatacao(const std::string& texto) {
  if (!FTraduzirTags) return texto;
  // Counts the depth through a destructor, so the counter also comes back down when a callback
  // throws.
  struct TNivel {
    int32_t& n;
    explicit TNivel(int32_t& c) : n(c) { ++n; }
    ~TNivel() { --n; }
  } nivel(FChamada);

  std::string resposta;
  auto adicionar = [&](const std::string& bloco) {
    if (bloco.empty()) return;
    resposta += bloco;
    // Only the outermost call reports; nested pieces reach the listener inside their block's
    // translation, not twice.
    if (FOnAdicionarBlocoResposta && FChamada <= 1) FOnAdicionarBlocoResposta(bloco);
  };

  size_t fim = 0;  // first position not yet consumed
  TTagAchada achada = AcharProximaTag(texto, 0);
  while (achada.pos != std::string::npos) {
    adicionar(texto.substr(fim, achada.pos - fim));
    const auto tag = FTags.AcharTag(achada.tag);
    std::string bloco;
    size_t fimTag = achada.pos + achada.tag.size();
    if (!tag) {
      // An unknown tag stays in the text, in the lower-case form the search returned.
      bloco = achada.tag;
    } else if (tag->GetEhBloco()) {
      // "<e>" looks for "</e>". The first match closes the block, with no count of inner tags of
      // the same name.
      const std::string fechamento = "</" + achada.tag.substr(1);
      TTagAchada busca = AcharProximaTag(texto, fimTag);
      while (busca.pos != std::string::npos && busca.tag != fechamento)
        busca = AcharProximaTag(texto, busca.pos + busca.tag.size());
      if (busca.pos != std::string::npos) {
        // For "a<b>x</b>c" with "<b>" as block, fimTag is 4 and the closing tag is at 5, so the
        // content is "x" and decoding resumes at 9, on "c".
        bloco = TraduzirTagBloco(achada.tag, texto.substr(fimTag, busca.pos - fimTag));
        fimTag = busca.pos + busca.tag.size();
      }
      // Without its closing tag the opening tag just disappears.
    } else {
      bloco = TraduzirTag(achada.tag);
    }
    adicionar(bloco);
    fim = fimTag;
    // The search goes on in the source text, so tags inside a callback's answer are not decoded
    // again.
    achada = AcharProximaTag(texto, fim);
  }
  adicionar(texto.substr(fim));
  return resposta;
}

}  // namespace vx::devices
