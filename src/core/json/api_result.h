#pragma once
// The result envelope of the local JSON API and of the middleware's answers:
//   {"controle":{"err","cod","msg"},"conteudo":{"int","str","curr","bool","date","livre"}}
// An implementation class never fails: it returns a TAPIResult whose Controle carries the
// failure, and its JSON class writes the envelope.
#include <cstdint>
#include <memory>
#include <string>

#include "core/json/json_util.h"
#include "enums/enums_database_load.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::core {

struct TControle {
  std::string Msg;
  enums::TEnumAPIResultCod Cod = enums::TEnumAPIResultCodNaoDefinido;
  bool Err = false;
};

struct TConteudo {
  // The free content (a certificate record, a discount document...). Shared: whoever put
  // it there may keep using it.
  std::shared_ptr<IJSONMarshal> Livre;
  platform::TDateTime Date;
  int64_t Int = 0;
  std::string Str;
  bool Bool = false;
  platform::Currency Curr;
};

// A "livre" read from an answer: a copy of that JSON object, so it stays valid after the
// answer's tree is gone.
class TJSONLivre : public IJSONMarshal {
 public:
  explicit TJSONLivre(TJSONValuePtr pJSON) : FJSON(std::move(pJSON)) {}
  const TJSONValue* JSON() const { return FJSON.get(); }
  TJSONValuePtr MarshalJSON() const override { return TJSONUtil::Clone(FJSON.get()); }

 private:
  TJSONValuePtr FJSON;
};

class TAPIResult {
 public:
  TAPIResult();
  // Both parts exist on every read: a removed part is made anew.
  std::shared_ptr<TControle> Controle();
  std::shared_ptr<TConteudo> Conteudo();
  void SetObjControle(std::shared_ptr<TControle> Value) { FControle = std::move(Value); }
  void SetObjConteudo(std::shared_ptr<TConteudo> Value) { FConteudo = std::move(Value); }

 private:
  std::shared_ptr<TControle> FControle;
  std::shared_ptr<TConteudo> FConteudo;
};

struct TControleHelper {
  // "err", "cod" (the code text, empty for not defined) and "msg".
  static TJSONValuePtr toJSON(const std::shared_ptr<TControle>& pObject);
  // "msg" loses every "**ABORTE**" marker.
  static std::shared_ptr<TControle> fromJSON(const TJSONValue* pJsonObj);
};

struct TConteudoHelper {
  // "int", "str", "curr", "bool", "date" ("DD/MM/YYYY HH:NN:SS"); "livre" when asked and set.
  static TJSONValuePtr toJSON(const std::shared_ptr<TConteudo>& pObject, bool pConverteLivre);
  // With pLeLivre, Livre is a TJSONLivre holding a copy of the "livre" object.
  static std::shared_ptr<TConteudo> fromJSON(const TJSONValue* pJsonObj, bool pLeLivre);
};

struct TAPIResultHelper {
  // "controle", then "conteudo" when pConverteConteudo. No envelope gives none.
  static TJSONValuePtr toJSON(const std::shared_ptr<TAPIResult>& pObject, bool pConverteConteudo);
  // Reads {"result": ...} or the envelope itself. An answer without "controle" becomes a
  // control whose Msg is the answer's JSON text without the "**ABORTE**" markers and whose
  // Err says whether a marker was there. No answer at all is a failure ("JSON não informado!").
  static std::shared_ptr<TAPIResult> fromJSON(const TJSONValue* pJsonObj, bool pLeConteudo);
  // A copy of "result"."conteudo"."livre" of the JSON text, or none.
  static TJSONValuePtr getConteudoLivreFromString(const std::string& pJsonObj);
};

}  // namespace vx::core
