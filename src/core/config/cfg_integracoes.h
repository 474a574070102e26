#pragma once
// A company's access settings for the outside platforms the back office integrates with.
// Each record knows whether it is complete enough to be used (Ativo); token values that the
// integrations fill at run time never travel in the configuration JSON. Secrets some of
// these forms carry in the clear (client secrets, passwords) keep that wire form, as the back
// office sends them so; they are never logged.
#include <memory>
#include <string>

#include "core/config/cfg_integracoes_campos.h"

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

// The Helper of the records whose operations are spelled fromJson/toJson.
template <class R>
class THelperJson {
 public:
  static std::shared_ptr<R> fromJson(const TJSONValue* pJSON) { return LerRegistro<R>(pJSON); }
  static TJSONValuePtr toJson(const R& pCfg) { return GravarRegistro<R>(pCfg); }
};

class TCfgPosControleHelper : public TJSONHelper<TCfgPosControle> {};
class TCfgSkyhubHelper : public TJSONHelper<TCfgSkyhub> {};
class TCfgIntegracaoMercosHelper : public TJSONHelper<TCfgIntegracaoMercos> {};
class TCfgIntegracaoTarvoHelper : public TJSONHelper<TCfgIntegracaoTarvo> {};
class TCfgIntegracaoConsistemHelper : public TJSONHelper<TCfgIntegracaoConsistem> {};

class TCfgIntegracaoMagazordHelper : public THelperJson<TCfgIntegracaoMagazord> {};

class TCfgIntegracaoGIMPLUSHelper : public TJSONHelper<TCfgIntegracaoGIMPLUS> {};

class TCfgIntegracaoFRAGAHelper : public TJSONHelper<TCfgIntegracaoFRAGA> {
 public:
  // The body of the platform's OAuth 2.0 token request: "client_id", "client_secret" and
  // "grant_type", the values exactly as held.
  static TJSONValuePtr toJSONRequisicao(const TCfgIntegracaoFRAGA& pCfg);
};

// "AcessKey" and "AcessSecret" carry the partner application's values, not the record's.
class TCfgIntegracaoWebStoreHelper : public THelperJson<TCfgIntegracaoWebStore> {};

class TCfgIntegracaoDorvakHelper : public TJSONHelper<TCfgIntegracaoDorvak> {};

}  // namespace vx::core
