#pragma once
// A company's access settings for the outside platforms the back office integrates with.
// Each record knows whether it is complete enough to be used (Ativo); token values that the
// integrations fill at run time never travel in the configuration JSON. Secrets some of
// these forms carry in the clear (client secrets, passwords) keep that wire form, as the back
// office sends them so; they are never logged.
#include <memory>
#include <string>

#include "core/config/cfg_integracoes_campos.h"
#include "core/json/json_util.h"

namespace vx::core {

// The partner application's access key and secret on the WebStore platform, which its
// writer always sends: the settings VEXOLL_WEBSTORE_ACESS_KEY and VEXOLL_WEBSTORE_ACESS_SECRET
// (environment), else the built-in values.
inline constexpr const char* kVarWebStoreAcessKey = "VEXOLL_WEBSTORE_ACESS_KEY";
inline constexpr const char* kVarWebStoreAcessSecret = "VEXOLL_WEBSTORE_ACESS_SECRET";
std::string WebStoreAcessKeyPadrao();
std::string WebStoreAcessSecretPadrao();

class TCfgPosControle : public TCfgPosControleCampos {
 public:
  bool Ativo() const;
};
class TCfgSkyhub : public TCfgSkyhubCampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoMercos : public TCfgIntegracaoMercosCampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoTarvo : public TCfgIntegracaoTarvoCampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoConsistem : public TCfgIntegracaoConsistemCampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoMagazord : public TCfgIntegracaoMagazordCampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoGIMPLUS : public TCfgIntegracaoGIMPLUSCampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoFRAGA : public TCfgIntegracaoFRAGACampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoWebStore : public TCfgIntegracaoWebStoreCampos {
 public:
  bool Ativo() const;
};
class TCfgIntegracaoDorvak : public TCfgIntegracaoDorvakCampos {
 public:
  bool Ativo() const;
};

class TCfgPosControleHelper {
 public:
  static std::shared_ptr<TCfgPosControle> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgPosControle& pCfg);
};

class TCfgSkyhubHelper {
 public:
  static std::shared_ptr<TCfgSkyhub> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgSkyhub& pCfg);
};

class TCfgIntegracaoMercosHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoMercos> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgIntegracaoMercos& pCfg);
};

class TCfgIntegracaoTarvoHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoTarvo> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgIntegracaoTarvo& pCfg);
};

class TCfgIntegracaoConsistemHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoConsistem> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgIntegracaoConsistem& pCfg);
};

class TCfgIntegracaoMagazordHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoMagazord> fromJson(const TJSONValue* pJSON);
  static TJSONValuePtr toJson(const TCfgIntegracaoMagazord& pCfg);
};

class TCfgIntegracaoGIMPLUSHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoGIMPLUS> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgIntegracaoGIMPLUS& pCfg);
};

class TCfgIntegracaoFRAGAHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoFRAGA> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgIntegracaoFRAGA& pCfg);
  // The body of the platform's OAuth 2.0 token request: "client_id", "client_secret" and
  // "grant_type", the values exactly as held.
  static TJSONValuePtr toJSONRequisicao(const TCfgIntegracaoFRAGA& pCfg);
};

class TCfgIntegracaoWebStoreHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoWebStore> fromJson(const TJSONValue* pJSON);
  // "AcessKey" and "AcessSecret" carry the partner application's values, not the record's.
  static TJSONValuePtr toJson(const TCfgIntegracaoWebStore& pCfg);
};

class TCfgIntegracaoDorvakHelper {
 public:
  static std::shared_ptr<TCfgIntegracaoDorvak> fromJSON(const TJSONValue* pJSON);
  static TJSONValuePtr toJSON(const TCfgIntegracaoDorvak& pCfg);
};

}  // namespace vx::core
