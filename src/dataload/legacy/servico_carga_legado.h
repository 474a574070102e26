#pragma once
// The load of the older POS schema, whose columns carry a lower-case table prefix
// (carsta_tabela, amb_ultimacarga, pro_ativo): the load engine with that schema's
// conventions and the older operations' own argument order. Its importers write each table
// through ImportaArquivoJSON, the same frame and row writer as the newer schema's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dataload/servico_carga.h"

namespace vx::dataload {

// The older schema's names and statements.
extern const TConvencoesCarga kConvencoesCargaLegado;

class TServicoCarga : public TServicoCargaClass {
 public:
  TServicoCarga(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados);

  static std::string GetCodigoConsultaRetaguarda() { return "C"; }

  // The parameters of a query, in the older order: nothing asked on a normal load gives none.
  core::TJSONValuePtr MontaParametros(const std::string& pstr_Filial, const std::string& pstr_ECF,
                                      platform::TDateTime pdateHour_Inicio, platform::TDateTime pdateHour_Fim,
                                      const std::string& pstr_Estoque, const std::string& pstr_Ativo,
                                      const std::string& pNome, const std::string& pValor);

  // amb_ultimacarga becomes the run's start time (the back office's), amb_ultimacargafim the
  // database's current time.
  void GravaFimDaCarga(platform::TDateTime pDataHora);

  // One row by update-then-insert on the key columns pCamposWhere (";"-separated); false when
  // it could not be written.
  bool ImportaJSON(const std::string& pTabela, const std::string& pAlias, const std::string& pCampoChave,
                   const std::string& pCamposWhere, core::TJSONValue* pJSON, const std::string& pCamposSetarNulo);
  void TrataInconsistencia(const core::TJSONValue* pJSON, const std::string& pTabela, const std::string& pCampoChave,
                           char pTipo, const std::string& pErro);

  // A row before it is written (its preparation); false refuses it (the preparation records
  // why, with TrataInconsistencia of kind "R").
  using TPreparoLinha = std::function<bool(core::TJSONValue& pLinha)>;
  // The frame of every older-schema table importer: the answer file's rows prepared and
  // written into pTabela, counted in its status item, the status row "I" written and the
  // temporary files removed. Gives the outcome of the last row.
  bool ImportaArquivoJSON(const std::string& pMetodo, const std::string& pTabela, const TArquivo* pArquivo,
                          const std::string& pAlias, const std::string& pCampoChave, const std::string& pCamposWhere,
                          const std::string& pCamposSetarNulo, const TPreparoLinha& pPreparo = nullptr);

  // The deletion pass over the back office's deletion records ("exclusao", 802).
  bool ExcluiRegistros(const std::string& pTabela, const TArquivo* pArquivo);
  // Sets pColunaAtivo false for one key or a list of keys (comma-separated, each may be
  // quoted), and the importer's own condition; both a key and a list is refused.
  void DesativaRegistrosTabela(const std::string& pTabela, const std::string& pColunaAtivo,
                               const std::string& pColunaChave, const std::string& pValorChave,
                               const std::string& pValorInChave, const std::string& pCondicaoEspecial);
  int64_t RetornaIDRelacional(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON,
                              const std::string& pTabela, const std::string& pCampoRetorno,
                              const std::string& pCampoChave, int64_t pIDDefault);
  TDados RetornaIDNome(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON, const std::string& pTabela,
                       const std::string& pCampoIDRetorno, const std::string& pCampoNomeRetorno,
                       const std::string& pCampoChave, int64_t pIDDefault);
};

}  // namespace vx::dataload
