// generated from tools/gen/config_records/middleware.tsv by tools/gen/config_records/generate.py; edit those, not this file
#pragma once
// The fields of the records in declaration order, with the values of a new record.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "enums/enums_database_load.h"
#include "platform/datetime.h"

namespace vx::core {

class IConsultaWeb;

class TBaseCampos {
 public:
  int32_t Versao = 0;
  int32_t VersaoConsultaRetaguarda = 0;
  int32_t VersaoBaseSistema = 0;
};

class TControlesCampos {
 public:
  platform::TDateTime UltimaAtualizacaoStatus;
  platform::TDateTime UltimaAtualizacaoNFSe;
};

class TSessaoMiddlewareCampos {
 public:
  int32_t VersaoLayout = 0;
  int32_t CodigoEmpresa = 0;
  std::string Assinatura;
  std::string NomeSistema;
  platform::TDateTime DataSolicitacao;
  std::string NomeMaquina;
  std::string VersaoSistema;
  std::string UserOS;
  int32_t VersaoBase = 0;
  enums::TEnumConexaoMiddlewareTipoRetorno TipoRetorno = {};
  std::string CNPJ;
  std::string CodigoUsuario;
  int32_t PortaMiddlewareServidor = 0;
  std::string IPMiddlewareServidor;
  std::string FilialUsuario;

 protected:
  std::shared_ptr<IConsultaWeb> FZUZiConsultaCNPJ;
  std::shared_ptr<IConsultaWeb> FZUZiConsultaCPF;
};

}  // namespace vx::core
