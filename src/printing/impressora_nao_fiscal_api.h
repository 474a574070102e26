#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/json/json_util.h"

namespace vx::printing {

// The receipt-printer JSON API of the printing subsystem, made per request. Each method
// answers a text ("OK" or the failure's text); a printer failure is never raised.
class IImpressoraNaoFiscalAPI {
 public:
  virtual ~IImpressoraNaoFiscalAPI() = default;
  virtual std::string InicializaImpressoraNaoFiscal(const core::TJSONValue* pParametros) = 0;
  virtual std::string Ativar() = 0;
  virtual std::string Desativar() = 0;
  virtual std::string imprimeTextoNaoFiscal(const std::string& pTexto) = 0;
  virtual std::string imprimeDANFENFCe(const core::TJSONValue* pParametros) = 0;
  virtual std::string imprimeDANFENM(const core::TJSONValue* pParametros) = 0;
  virtual std::string imprimeEvento(const core::TJSONValue* pParametros) = 0;
  virtual std::string CortarPapel() = 0;
  virtual std::string getAtivo() = 0;
  virtual std::string SetvTroco(const core::TJSONValue* pParametros) = 0;
  virtual std::string ImprimirExtratoCFeSAT(const core::TJSONValue* pParametros) = 0;
  virtual std::string ImprimirExtratoResumidoCFeSAT(const core::TJSONValue* pParametros) = 0;
  virtual std::string ImprimirExtratoCancelamento(const core::TJSONValue* pParametros) = 0;
  virtual std::string AbrirGaveta() = 0;
  virtual std::string SetUsaCodigoEanImpressao(const core::TJSONValue* pParametros) = 0;
  virtual std::string ImprimirCupomDeDesconto(const core::TJSONValue* pParametros) = 0;
};

using TFabricaImpressoraNaoFiscalAPI = std::function<std::unique_ptr<IImpressoraNaoFiscalAPI>()>;

// The receipt-printer JSON API over the receipt printer service (and its shared facade).
std::unique_ptr<IImpressoraNaoFiscalAPI> NovaImpressoraNaoFiscalAPI();

}  // namespace vx::printing
