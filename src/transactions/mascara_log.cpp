/*
 * Scans a document's text tag by tag and copies it unchanged, except for the text that directly
 * follows an opening tag whose name marks a secret. SegredoDoElemento classifies the name, Mascara
 * builds the replacement, and MascaraDadosSensiveis moves the index i so that everything before it
 * has already been dealt with in out. Whatever remains when the scan stops is copied as it stands.
 */
#include "transactions/mascara_log.h"

#include <string_view>

#include "core/json/json_util.h"

namespace vx::transactions {

namespace {

enum class TSegredo { Nenhum, Cartao, Senha };

TSegredo SegredoDoElemento(std::string_view pNome) {
  // A prefix up to the first colon is dropped, so "x:Cartao" is matched as "Cartao".
  if (const size_t doisPontos = pNome.find(':'); doisPontos != std::string_view::npos)
    pNome.remove_prefix(doisPontos + 1);
  if (pNome == "Cartao") return TSegredo::Cartao;
  if (pNome == "Atual" || pNome == "Nova" || core::TJSONUtil::NomeDeSegredo(pNome)) return TSegredo::Senha;
  return TSegredo::Nenhum;
}

bool Branco(std::string_view s) {
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}

// A card keeps its last four characters; a password is replaced whole, so its length is not told.
std::string Mascara(std::string_view pValor, TSegredo pSegredo) {
  // "1234567890" has ten characters and becomes "******7890"; a card of four characters or fewer
  // gets the fixed mask, since its last four would be all of it.
  if (pSegredo == TSegredo::Cartao && pValor.size() > 4)
    return std::string(pValor.size() - 4, '*') + std::string(pValor.substr(pValor.size() - 4));
  return "***";
}

bool NomeChar(char c) { return c != '>' && c != '/' && c != ' ' && c != '\t' && c != '\r' && c != '\n'; }

}  // namespace

std::string MascaraDadosSensiveis(const std::string& pXml) {
  std::string out;
  out.reserve(pXml.size());
  size_t i = 0;
  while (i < pXml.size()) {
    const size_t abre = pXml.find('<', i);
    if (abre == std::string::npos || abre + 1 >= pXml.size()) break;
    const char primeiro = pXml[abre + 1];
    if (primeiro == '/' || primeiro == '!' || primeiro == '?') {
      out.append(pXml, i, abre + 1 - i);
      i = abre + 1;
      continue;
    }
    size_t fimNome = abre + 1;
    while (fimNome < pXml.size() && NomeChar(pXml[fimNome])) ++fimNome;
    const TSegredo segredo = SegredoDoElemento(std::string_view(pXml).substr(abre + 1, fimNome - abre - 1));
    const size_t fecha = pXml.find('>', fimNome);
    if (fecha == std::string::npos) break;
    out.append(pXml, i, fecha + 1 - i);
    i = fecha + 1;
    // A self-closing element has no text of its own, so what follows it must not be masked.
    if (segredo == TSegredo::Nenhum || pXml[fecha - 1] == '/') continue;
    // The element's own text: up to the next tag, or a character-data section whole.
    size_t inicio = i, fim;
    std::string_view prefixo, sufixo;
    if (pXml.compare(i, 9, "<![CDATA[") == 0) {
      inicio = i + 9;
      fim = pXml.find("]]>", inicio);
      if (fim == std::string::npos) fim = pXml.size();
      prefixo = "<![CDATA[";
      sufixo = fim < pXml.size() ? "]]>" : "";
    } else {
      fim = pXml.find('<', i);
      if (fim == std::string::npos) fim = pXml.size();
    }
    const std::string_view valor = std::string_view(pXml).substr(inicio, fim - inicio);
    // With i left at the start of the text, the blanks are copied along with the next piece, so
    // the layout between tags survives.
    if (Branco(valor)) continue;
    out.append(prefixo);
    out.append(Mascara(valor, segredo));
    out.append(sufixo);
    i = fim + sufixo.size();
  }
  out.append(pXml, i, std::string::npos);
  return out;
}

}  // namespace vx::transactions
