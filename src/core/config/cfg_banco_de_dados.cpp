#include "core/config/cfg_banco_de_dados.h"

#include "core/config/cfg_json_base.h"
#include "core/config/cfg_json_campos.h"
#include "core/functions.h"
#include "core/security/security.h"
#include "enums/t_enum.h"

namespace vx::core {

bool TCfgBancodeDados::Ativo() const {
  return Tipo != enums::bdVazio && !Trim(Host).empty() && !Trim(Database).empty() && !Trim(Usuario).empty() &&
         !Trim(Senha).empty();
}

std::shared_ptr<TCfgBancodeDados> TCfgBancodeDadosHelper::fromJSON(const TJSONValue* pJSON) {
  return LerRegistro<TCfgBancodeDados>(pJSON, LerTCfgBancodeDados);
}

TJSONValuePtr TCfgBancodeDadosHelper::toJSON(const TCfgBancodeDados& pCfg) {
  return GravarRegistro(pCfg, GravarTCfgBancodeDados);
}

std::string TCfgBancodeDadosHelper::getChave(const std::string& pHost, const std::string& pDatabase,
                                             const std::string& pUsuario) {
  const std::string texto = Trim(pHost) + Trim(pDatabase) + Trim(pUsuario);
  if (texto.empty()) return "";
  // MD5_WS digests the text's Windows-1252 bytes.
  const std::string digitos = TrazSomenteNumeros(
      MD5_WS(enums::TEnum::CodigoEmpresaToInt(enums::TEnumCodigoEmpresa_VEXOLL), texto));
  return digitos.substr(0, 5);
}

// The second brand's form is not one of the member tables: it reads "Servidor" as a fall-back
// host and writes the host under both names.
std::shared_ptr<TCfgBancodeDadosZevu> TCfgBancodeDadosZevuHelper::fromJSON(const TJSONValue* pJSON) {
  auto r = std::make_shared<TCfgBancodeDadosZevu>();
  r->Tipo = enums::TEnum::BancoDadosFromInt(TJSONUtil::GetInt(pJSON, "Tipo", -1));
  r->Host = TJSONUtil::GetStr(pJSON, "Host");
  r->Database = TJSONUtil::GetStr(pJSON, "DataBase");
  r->Porta = TJSONUtil::GetStr(pJSON, "Porta");
  r->Usuario = TJSONUtil::GetStr(pJSON, "Usuario");
  r->Senha = TJSONUtil::GetStr(pJSON, "Senha");
  if (r->Host.empty()) r->Host = TJSONUtil::GetStr(pJSON, "Servidor");
  return r;
}

TJSONValuePtr TCfgBancodeDadosZevuHelper::toJSON(const TCfgBancodeDadosZevu& pCfg) {
  TJSONValuePtr j = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(j.get(), "Tipo", TJSONUtil::SetInt(enums::TEnum::BancoDadosToInt(pCfg.Tipo)));
  TJSONUtil::Add(j.get(), "Servidor", TJSONUtil::SetStr(pCfg.Host));
  TJSONUtil::Add(j.get(), "Host", TJSONUtil::SetStr(pCfg.Host));
  TJSONUtil::Add(j.get(), "DataBase", TJSONUtil::SetStr(pCfg.Database));
  TJSONUtil::Add(j.get(), "Porta", TJSONUtil::SetStr(pCfg.Porta));
  TJSONUtil::Add(j.get(), "Usuario", TJSONUtil::SetStr(pCfg.Usuario));
  TJSONUtil::Add(j.get(), "Senha", TJSONUtil::SetStr(pCfg.Senha));
  return j;
}

}  // namespace vx::core
