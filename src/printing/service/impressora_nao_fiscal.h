#pragma once
// TImpressoraNaoFiscal: the SOAP face of the receipt printer (IImpressoraNaoFiscal). It holds
// nothing of its own: every object drives the one print facade of the process, which the
// SOAP service and the JSON API share, under one lock.
#include <cstdint>

#include "enums/enums_printer_codes.h"
#include "platform/ansi_string.h"
#include "platform/currency.h"

namespace vx::printing {

class TImpressoraNaoFiscal {
 public:
#include "printing/service/impressora_nao_fiscal_operacoes.inc"

  // The event print of the JSON API: the printer is tested first and closed afterwards.
  platform::AnsiString imprimeEvento(const platform::AnsiString& pXMLEvento, const platform::AnsiString& pXMLNota);
  // The JSON API's settings after its initialisation, made on the facade without opening the
  // port (the port is tested by Ativar): one line between receipts for the Bematech model.
  void ConfiguraPadraoAPI(bool pUmaLinhaEntreCupons, bool pImprimeEmUmaLinha);
};

// Registers IImpressoraNaoFiscal and fills the print seams of the facade and the JSON API.
void RegistraImpressoraNaoFiscal();

}  // namespace vx::printing
