// generated from tools/gen/config_records/cfg_integracoes.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record, and
// the tables of their JSON forms.
#include <cstdint>
#include <string>

#include "core/json/json_campos.h"
#include "platform/datetime.h"

namespace vx::core {

class TCfgPosControle;
class TCfgSkyhub;
class TCfgIntegracaoMercos;
class TCfgIntegracaoTarvo;
class TCfgIntegracaoConsistem;
class TCfgIntegracaoMagazord;
class TCfgIntegracaoGIMPLUS;
class TCfgIntegracaoFRAGA;
class TCfgIntegracaoWebStore;
class TCfgIntegracaoDorvak;

class TCfgPosControleCampos {
 public:
  std::string OcpApimSubscriptionKey;
  std::string Senha;
  std::string Usuario;
  // Holds only for a record that was never read: LerTCfgPosControle puts 120 here when the JSON
  // has no TimeOut.
  int32_t TimeOut = 30;
  // LerTCfgPosControle and GravarTCfgPosControle leave this token and its time alone, so neither
  // enters their JSON.
  std::string AuthToken_JWT;
  platform::TDateTime AuthToken_DataHora;
};

class TCfgSkyhubCampos {
 public:
  std::string ApiKey;
  std::string Email;
  std::string AccountmanagerKey;
  int32_t TimeOut = 0;
};

class TCfgIntegracaoMercosCampos {
 public:
  int32_t TimeOut = 0;
  std::string ApplicationToken;
  std::string URLBase;
  std::string CompanyToken;
  platform::TDateTime DataInicioDaSincronizacao;
};

class TCfgIntegracaoTarvoCampos {
 public:
  int32_t TimeOut = 0;
  std::string ApplicationToken;
  std::string URLBase;
  platform::TDateTime DataInicioDaSincronizacao;
};

class TCfgIntegracaoConsistemCampos {
 public:
  int32_t TimeOut = 0;
  std::string ApplicationToken;
  std::string URLBase;
  platform::TDateTime DataInicioDaSincronizacao;
  std::string URLComercial;
  std::string CodigoEmpresa;
};

class TCfgIntegracaoMagazordCampos {
 public:
  std::string URLBase;
  std::string IdFilial;
  std::string Senha;
  std::string Usuario;
  int32_t TimeOut = 0;
  platform::TDateTime DataInicioDaSincronizacao;
  std::string BuscarCategoriaEm;
};

class TCfgIntegracaoGIMPLUSCampos {
 public:
  std::string URLBase;
  int32_t TimeOut = 0;
  std::string ClientID;
  std::string ClientSecret;
  // The five AuthToken_ members are neither read nor written by the GIMPLUS functions of
  // cfg_json_campos.cpp; they last as long as the record does.
  std::string AuthToken_JWT;
  std::string AuthToken_Refresh;
  platform::TDateTime AuthToken_DataHoraLogin;
  platform::TDateTime AuthToken_DataHoraExpiracao;
  platform::TDateTime AuthToken_DataHoraValidade;
};

class TCfgIntegracaoFRAGACampos {
 public:
  std::string URLBase;
  std::string URLLogin;
  int32_t TimeOut = 0;
  std::string GrantType;
  std::string ClientID;
  std::string ClientSecret;
  // Access_Token, Expires_In, Token_Type and Scope stay out of the JSON that
  // GravarTCfgIntegracaoFRAGA writes.
  std::string Access_Token;
  int32_t Expires_In = 0;
  std::string Token_Type;
  std::string Scope;
};

class TCfgIntegracaoWebStoreCampos {
 public:
  std::string URLBase;
  std::string AcessKey;
  std::string AcessSecret;
  std::string StoreToken;
  int32_t TimeOut = 0;
  platform::TDateTime DataInicioDaSincronizacao;
};

class TCfgIntegracaoDorvakCampos {
 public:
  std::string Password;
  std::string URL;
  std::string UserName;
  // A new record has 0, but one read from JSON without Company gets 1.
  int32_t Company = 0;
  bool SomenteAtualizarCadastros = false;
};

// The tables of the records' JSON forms (cfg_integracoes_campos.cpp).
template <> const TTabelaJSON<TCfgPosControle>& TabelaJSON<TCfgPosControle>();
template <> const TTabelaJSON<TCfgSkyhub>& TabelaJSON<TCfgSkyhub>();
template <> const TTabelaJSON<TCfgIntegracaoMercos>& TabelaJSON<TCfgIntegracaoMercos>();
template <> const TTabelaJSON<TCfgIntegracaoTarvo>& TabelaJSON<TCfgIntegracaoTarvo>();
template <> const TTabelaJSON<TCfgIntegracaoConsistem>& TabelaJSON<TCfgIntegracaoConsistem>();
template <> const TTabelaJSON<TCfgIntegracaoMagazord>& TabelaJSON<TCfgIntegracaoMagazord>();
template <> const TTabelaJSON<TCfgIntegracaoGIMPLUS>& TabelaJSON<TCfgIntegracaoGIMPLUS>();
template <> const TTabelaJSON<TCfgIntegracaoFRAGA>& TabelaJSON<TCfgIntegracaoFRAGA>();
template <> const TTabelaJSON<TCfgIntegracaoWebStore>& TabelaJSON<TCfgIntegracaoWebStore>();
template <> const TTabelaJSON<TCfgIntegracaoDorvak>& TabelaJSON<TCfgIntegracaoDorvak>();

}  // namespace vx::core
