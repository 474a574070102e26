/*
 * Converts the result envelope between objects and JSON trees, one helper per level: the
 * envelope's helper hands its two parts to the control and content helpers. Reading accepts a
 * wrapped or a bare envelope and builds a control from the text of an answer that has none, so the
 * envelope reader returns an object even for null input. The parts are shared pointers that the
 * accessors create on demand, which lets the helpers use them without null checks.
 */
#include "core/json/api_result.h"

#include "enums/t_enum.h"

namespace vx::core {
namespace {

constexpr const char* kFormatoData = "DD/MM/YYYY HH:NN:SS";
const std::string kAborte = "**ABORTE**";

std::string SemAborte(std::string text) {
  // The search resumes where the marker was erased, because the following text has moved there:
  // "a**ABORTE****ABORTE**b" becomes "a**ABORTE**b", then "ab".
  for (size_t pos = text.find(kAborte); pos != std::string::npos; pos = text.find(kAborte, pos))
    text.erase(pos, kAborte.size());
  return text;
}

// The member under any of the three name forms, when the value is an object.
const TJSONValue* Membro(const TJSONValue* pJson, const std::string& nome) {
  return TJSONUtil::IsObject(pJson) ? TJSONUtil::GetValue(pJson, nome) : nullptr;
}

}  // namespace

TAPIResult::TAPIResult() : FControle(std::make_shared<TControle>()), FConteudo(std::make_shared<TConteudo>()) {}

std::shared_ptr<TControle> TAPIResult::Controle() {
  // A setter may have stored null. The caller shares the part returned, so changes made through it
  // show in the envelope; fromJSON fills in its failure this way.
  if (!FControle) FControle = std::make_shared<TControle>();
  return FControle;
}

std::shared_ptr<TConteudo> TAPIResult::Conteudo() {
  if (!FConteudo) FConteudo = std::make_shared<TConteudo>();
  return FConteudo;
}

TJSONValuePtr TControleHelper::toJSON(const std::shared_ptr<TControle>& pObject) {
  if (!pObject) return nullptr;
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "err", TJSONUtil::SetBool(pObject->Err));
  TJSONUtil::Add(json.get(), "cod", TJSONUtil::SetStr(enums::TEnum::APIResultCodToStr(pObject->Cod), false, false));
  TJSONUtil::Add(json.get(), "msg", TJSONUtil::SetStr(pObject->Msg, false, false));
  return json;
}

std::shared_ptr<TControle> TControleHelper::fromJSON(const TJSONValue* pJsonObj) {
  if (!pJsonObj) return nullptr;
  auto controle = std::make_shared<TControle>();
  controle->Err = TJSONUtil::GetBool(pJsonObj, "err", false);
  controle->Cod = enums::TEnum::APIResultCodFromStr(TJSONUtil::GetStr(pJsonObj, "cod", ""));
  controle->Msg = SemAborte(TJSONUtil::GetStr(pJsonObj, "msg", ""));
  return controle;
}

TJSONValuePtr TConteudoHelper::toJSON(const std::shared_ptr<TConteudo>& pObject, bool pConverteLivre) {
  if (!pObject) return nullptr;
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "int", TJSONUtil::SetInt64(pObject->Int, false));
  TJSONUtil::Add(json.get(), "str", TJSONUtil::SetStr(pObject->Str, false, false));
  TJSONUtil::Add(json.get(), "curr", TJSONUtil::SetCurr(pObject->Curr, false));
  TJSONUtil::Add(json.get(), "bool", TJSONUtil::SetBool(pObject->Bool));
  TJSONUtil::Add(json.get(), "date", TJSONUtil::SetDateTime(pObject->Date, kFormatoData, false));
  if (pConverteLivre && pObject->Livre) TJSONUtil::Add(json.get(), "livre", TJSONUtil::SetObj(pObject->Livre));
  return json;
}

std::shared_ptr<TConteudo> TConteudoHelper::fromJSON(const TJSONValue* pJsonObj, bool pLeLivre) {
  if (!pJsonObj) return nullptr;
  auto conteudo = std::make_shared<TConteudo>();
  conteudo->Int = TJSONUtil::GetInt64(pJsonObj, "int", 0);
  conteudo->Str = TJSONUtil::GetStr(pJsonObj, "str", "");
  conteudo->Curr = TJSONUtil::GetCurr(pJsonObj, "curr", {});
  conteudo->Bool = TJSONUtil::GetBool(pJsonObj, "bool", false);
  conteudo->Date = TJSONUtil::GetDateTime(pJsonObj, "date", 0);
  // When no "livre" object is found, Livre stays null and toJSON later leaves the member out.
  if (pLeLivre)
    if (const TJSONValue* livre = TJSONUtil::GetObj(pJsonObj, "livre"))
      conteudo->Livre = std::make_shared<TJSONLivre>(TJSONUtil::Clone(livre));
  return conteudo;
}

TJSONValuePtr TAPIResultHelper::toJSON(const std::shared_ptr<TAPIResult>& pObject, bool pConverteConteudo) {
  if (!pObject) return nullptr;
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  // The accessor recreates a missing part, so "controle" is written as an object even after
  // SetObjControle(nullptr).
  TJSONUtil::Add(json.get(), "controle", TControleHelper::toJSON(pObject->Controle()));
  if (pConverteConteudo) TJSONUtil::Add(json.get(), "conteudo", TConteudoHelper::toJSON(pObject->Conteudo(), true));
  return json;
}

std::shared_ptr<TAPIResult> TAPIResultHelper::fromJSON(const TJSONValue* pJsonObj, bool pLeConteudo) {
  auto result = std::make_shared<TAPIResult>();
  if (!pJsonObj) {
    // Nothing to read is no success.
    result->Controle()->Err = true;
    result->Controle()->Msg = "JSON não informado!";
    return result;
  }
  const TJSONValue* answer = pJsonObj;
  // The value under "result" may be of any JSON kind, so the steps below test answer again before
  // looking for members in it.
  if (const TJSONValue* inner = Membro(pJsonObj, "result")) answer = inner;

  const TJSONValue* controle = TJSONUtil::IsObject(answer) ? TJSONUtil::GetObj(answer, "controle") : nullptr;
  if (controle) {
    result->SetObjControle(TControleHelper::fromJSON(controle));
  } else {
    // The marker is looked for in text, which SemAborte leaves intact because it works on its own
    // copy. For {"result":"**ABORTE**x"} Err becomes true and Msg keeps the x without the marker;
    // Cod stays at not defined.
    const std::string text = TJSONUtil::ToString(answer);
    auto semControle = std::make_shared<TControle>();
    semControle->Msg = SemAborte(text);
    semControle->Err = text.find(kAborte) != std::string::npos;
    result->SetObjControle(std::move(semControle));
  }

  // When the content is not asked for or not found, the empty one made by the constructor stays in
  // place.
  if (pLeConteudo && TJSONUtil::IsObject(answer))
    if (const TJSONValue* conteudo = TJSONUtil::GetObj(answer, "conteudo"))
      result->SetObjConteudo(TConteudoHelper::fromJSON(conteudo, true));
  return result;
}

TJSONValuePtr TAPIResultHelper::getConteudoLivreFromString(const std::string& pJsonObj) {
  // This pointer owns the whole tree and the three below only point into it, so the result must be
  // a clone: the tree is destroyed on return.
  TJSONValuePtr json = TJSONUtil::ParseJSONText(pJsonObj);
  const TJSONValue* result = Membro(json.get(), "result");
  const TJSONValue* conteudo = Membro(result, "conteudo");
  const TJSONValue* livre = Membro(conteudo, "livre");
  return livre ? TJSONUtil::Clone(livre) : nullptr;
}

}  // namespace vx::core
