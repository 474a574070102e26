#pragma once
// ITImpostosWS: the POS asks for the taxes of a sale. Every call builds its own engine from
// the request and answers the calculated document, or an empty result when the
// calculation failed, its error text kept for getUltimoErro.
#include <memory>
#include <string>

#include "platform/ansi_string.h"
#include "tax/impostos_remoto.h"

namespace vx::tax {

class TTImpostosWS {
 public:
  std::shared_ptr<TImpostosDocumentoRemotoOut> CalculaImpostos(
      const std::shared_ptr<TImpostosConfiguracoesRemoto>& pConfig,
      const std::shared_ptr<TImpostosDocumentoRemotoIn>& pDocumento);
  // The text the last CalculaImpostos of any caller left.
  platform::AnsiString getUltimoErro();
};

// "ERRO [WS Impostos <operation>]:" CR LF and the message, in the single-byte page; logged.
std::string TrataErro(const std::string& pOperacao, const std::string& pMensagem);

// The process-wide service object.
std::shared_ptr<TTImpostosWS> TImpostosWSFactory();
// Registers ITImpostosWS with the SOAP registry.
void RegistraImpostosWS();
// At shutdown: the last error text is emptied.
void FinalizaImpostosWS();

}  // namespace vx::tax
