#pragma once
// The importer of the configuration and reference tables: one pair of operations per table
// (Importa<X> asks the middleware, ImportaArquivo<X> writes the answer's rows), all on one
// common flow driven by the table's constants (importadores_carga_dados.h).
#include <functional>
#include <string_view>
#include <vector>

#include "dataload/servico_carga.h"

namespace vx::dataload {

struct TImportadorCarga;

class TServicoCargaConfiguracao : public TServicoCargaClass {
 public:
  using TServicoCargaClass::TServicoCargaClass;

  bool ImportaMoeda();
  bool ImportaArquivoMoeda(const TArquivo* pArquivo);
  bool ImportaCambio();
  bool ImportaArquivoCambio(const TArquivo* pArquivo);

  // A row after its references and list text were appended (pIds: the references' ids in
  // the importer's order); false rejects it, after RejeitaLinha recorded why.
  using TAdaptacaoLinha = std::function<bool(core::TJSONValue& pLinha, const std::vector<int64_t>& pIds)>;

  // The constants of the importer Importa<pMetodo>; raises for an unknown one.
  static const TImportadorCarga& Importador(std::string_view pMetodo);

  // The common flow: the resume check, the request of the table's shape, pPreEtapa and the
  // file import when a file came, the conclusion mark. Errors reach the caller.
  bool ImportaTabela(const TImportadorCarga& pImportador,
                     const std::function<bool(const TArquivo*)>& pImportaArquivo,
                     const std::function<void()>& pPreEtapa = nullptr);
  // One answer file: every JSON file's rows adapted and written, counted in the table's
  // status item (unless failed rows are being retried), the status row written and the
  // temporary files removed on every path. Gives the outcome of the last row.
  bool ImportaArquivoTabela(const TImportadorCarga& pImportador, const TArquivo* pArquivo,
                            const TAdaptacaoLinha& pAdaptacao = nullptr, const std::function<void()>& pPosEtapa = nullptr);
  // Records a row that a table rule refuses: a failed row of kind "R".
  void RejeitaLinha(const TImportadorCarga& pImportador, const core::TJSONValue& pLinha, const std::string& pMensagem);

 private:
  // The references of one file's rows, each resolved by one statement for all its keys.
  std::vector<std::vector<int64_t>> ResolveReferencias(const TImportadorCarga& pImportador,
                                                       const std::vector<core::TJSONValue*>& pLinhas);
};

}  // namespace vx::dataload
