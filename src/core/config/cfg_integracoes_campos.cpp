// generated from tools/gen/config_records/cfg_integracoes.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_integracoes_campos.h"

#include "core/config/cfg_integracoes.h"

namespace vx::core {

namespace {

// Minutes are "nn" because "mm" is the month. The day comes first: 5 March 2024 at 14:07:09 is
// "05/03/2024 14:07:09". The tables with a synchronisation start date share this text, so changing
// it changes the JSON form of all of them.
constexpr const char* kFormatoDataHora = "dd/mm/yyyy hh:nn:ss";

}  // namespace

// The three Cifrado entries are the same three fields that Ativo requires. "TimeOut" has a default
// and is not tested, so it cannot make a record look active.
template <>
const TTabelaJSON<TCfgPosControle>& TabelaJSON<TCfgPosControle>() {
  using R = TCfgPosControle;
  using C = TCampoJSON<R>;
  // Being a local static, the table is built on the first call, once even with several threads,
  // and the reference handed out stays valid until the program ends.
  static const TTabelaJSON<R> tabela(
      {
          C::Cifrado("OcpApimSubscriptionKey", &R::OcpApimSubscriptionKey),
          C::Cifrado("Usuario", &R::Usuario),
          C::Cifrado("Senha", &R::Senha),
          C::Inteiro("TimeOut", &R::TimeOut, 120),
      });
  return tabela;
}

// The time-out default is 10 here, against 120 in most of the other tables, so do not merge the
// two. "Email" is also a Cifrado entry, although it is not a key or password.
template <>
const TTabelaJSON<TCfgSkyhub>& TabelaJSON<TCfgSkyhub>() {
  using R = TCfgSkyhub;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Cifrado("Email", &R::Email),
          C::Cifrado("AccountmanagerKey", &R::AccountmanagerKey),
          C::Cifrado("ApiKey", &R::ApiKey),
          C::Inteiro("TimeOut", &R::TimeOut, 10),
      });
  return tabela;
}

// The address travels as plain text and the two tokens through Cifrado. Ativo needs all three; the
// start date of the synchronisation may be missing without making the record inactive.
template <>
const TTabelaJSON<TCfgIntegracaoMercos>& TabelaJSON<TCfgIntegracaoMercos>() {
  using R = TCfgIntegracaoMercos;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLBase", &R::URLBase),
          C::Cifrado("ApplicationToken", &R::ApplicationToken),
          C::Cifrado("CompanyToken", &R::CompanyToken),
          C::Inteiro("TimeOut", &R::TimeOut, 120),
          C::DataHora("DataInicioDaSincronizacao", &R::DataInicioDaSincronizacao, kFormatoDataHora),
      });
  return tabela;
}

// Same form as the Mercos record except that there is no "CompanyToken", and Ativo accordingly
// asks for the address and one token.
template <>
const TTabelaJSON<TCfgIntegracaoTarvo>& TabelaJSON<TCfgIntegracaoTarvo>() {
  using R = TCfgIntegracaoTarvo;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLBase", &R::URLBase),
          C::Cifrado("ApplicationToken", &R::ApplicationToken),
          C::Inteiro("TimeOut", &R::TimeOut, 120),
          C::DataHora("DataInicioDaSincronizacao", &R::DataInicioDaSincronizacao, kFormatoDataHora),
      });
  return tabela;
}

// "URLComercial" and "CodigoEmpresa" are carried but not tested by Ativo: a record with "URLBase"
// and "ApplicationToken" filled is active even when those two are blank, so code that needs them
// must check them itself.
template <>
const TTabelaJSON<TCfgIntegracaoConsistem>& TabelaJSON<TCfgIntegracaoConsistem>() {
  using R = TCfgIntegracaoConsistem;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLBase", &R::URLBase),
          C::Texto("URLComercial", &R::URLComercial),
          C::Texto("CodigoEmpresa", &R::CodigoEmpresa),
          C::Cifrado("ApplicationToken", &R::ApplicationToken),
          C::Inteiro("TimeOut", &R::TimeOut, 120),
          C::DataHora("DataInicioDaSincronizacao", &R::DataInicioDaSincronizacao, kFormatoDataHora),
      });
  return tabela;
}

// "Usuario" is plain text here, while the TCfgPosControle table passes its user through Cifrado;
// the kind is chosen per platform and cannot be copied from one table to another.
template <>
const TTabelaJSON<TCfgIntegracaoMagazord>& TabelaJSON<TCfgIntegracaoMagazord>() {
  using R = TCfgIntegracaoMagazord;
  using C = TCampoJSON<R>;
  // "TimeOut" goes through a getter and setter pair because the entry works in 64 bits: the getter
  // widens the field and the setter narrows the value back, so a configured time-out has to fit in
  // int32_t. With 120 both directions give 120.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLBase", &R::URLBase),
          C::Texto("Usuario", &R::Usuario),
          C::Cifrado("Senha", &R::Senha),
          C::Texto("IdFilial", &R::IdFilial),
          C::Inteiro64("TimeOut", {[](const R& r) { return int64_t{r.TimeOut}; }, [](R& r, int64_t v) { r.TimeOut = static_cast<int32_t>(v); }}, 120),
          C::DataHora("DataInicioDaSincronizacao", &R::DataInicioDaSincronizacao, kFormatoDataHora),
          C::Texto("BuscarCategoriaEm", &R::BuscarCategoriaEm),
      });
  return tabela;
}

// "ClientSecret" is a Texto entry because the back office sends it in the clear; turning it into
// Cifrado would break the agreed form. Keep the JSON of this record out of logs.
template <>
const TTabelaJSON<TCfgIntegracaoGIMPLUS>& TabelaJSON<TCfgIntegracaoGIMPLUS>() {
  using R = TCfgIntegracaoGIMPLUS;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLBase", &R::URLBase),
          C::Inteiro("TimeOut", &R::TimeOut, 120),
          C::Texto("ClientID", &R::ClientID),
          C::Texto("ClientSecret", &R::ClientSecret),
      });
  return tabela;
}

// The five text entries are exactly the fields Ativo requires. Three of them, "GrantType",
// "ClientID" and "ClientSecret", are also sent by toJSONRequisicao, but under the names
// grant_type, client_id and client_secret, so renaming an entry here does not change the token
// request.
template <>
const TTabelaJSON<TCfgIntegracaoFRAGA>& TabelaJSON<TCfgIntegracaoFRAGA>() {
  using R = TCfgIntegracaoFRAGA;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLBase", &R::URLBase),
          C::Texto("URLLogin", &R::URLLogin),
          C::Inteiro("TimeOut", &R::TimeOut),
          C::Texto("GrantType", &R::GrantType),
          C::Texto("ClientID", &R::ClientID),
          C::Texto("ClientSecret", &R::ClientSecret),
      });
  return tabela;
}

// Reading and writing are not symmetrical for "AcessKey" and "AcessSecret". The setters store what
// the JSON brings, but the getters ignore the record and call the WebStore functions: a record
// read with the key "abc" is written with the partner application's key.
template <>
const TTabelaJSON<TCfgIntegracaoWebStore>& TabelaJSON<TCfgIntegracaoWebStore>() {
  using R = TCfgIntegracaoWebStore;
  using C = TCampoJSON<R>;
  // The getters look the partner values up whenever they run, not when this table is built, so a
  // changed environment variable shows in the next write.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URLBase", &R::URLBase),
          C::Texto("AcessKey", {[](const R&) { return WebStoreAcessKeyPadrao(); }, [](R& r, std::string v) { r.AcessKey = std::move(v); }}),
          C::Texto("AcessSecret", {[](const R&) { return WebStoreAcessSecretPadrao(); }, [](R& r, std::string v) { r.AcessSecret = std::move(v); }}),
          C::Texto("StoreToken", &R::StoreToken),
          C::Inteiro64("TimeOut", {[](const R& r) { return int64_t{r.TimeOut}; }, [](R& r, int64_t v) { r.TimeOut = static_cast<int32_t>(v); }}, 120),
          C::DataHora("DataInicioDaSincronizacao", &R::DataInicioDaSincronizacao, kFormatoDataHora),
      });
  return tabela;
}

// Ativo looks at "URL" alone, so an active record may still have blank "UserName" and "Password".
// "Company" has the default 1, and the password is a plain Texto entry, to be kept out of logs.
template <>
const TTabelaJSON<TCfgIntegracaoDorvak>& TabelaJSON<TCfgIntegracaoDorvak>() {
  using R = TCfgIntegracaoDorvak;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("URL", &R::URL),
          C::Texto("UserName", &R::UserName),
          C::Texto("Password", &R::Password),
          C::Inteiro("Company", &R::Company, 1),
          C::Flag("SomenteAtualizarCadastros", &R::SomenteAtualizarCadastros),
      });
  return tabela;
}

}  // namespace vx::core
