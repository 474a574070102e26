#pragma once
// The envelope of every receipt-printer operation: the facade check, the opening and
// closing of the printer, and the error's text. Only the service's own files include it.
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "devices/posprinter/pos_printer.h"
#include "invoice/facade/ws_nfe.h"
#include "platform/exception.h"
#include "platform/soap/caller_message.h"
#include "platform/soap/operations.h"
#include "printing/escpos/danfe_escpos.h"
#include "printing/service/impressora_nao_fiscal.h"

namespace vx::enums {

VX_SOAP_ENUM(TEnumModeloImpressora, "VXUEnumeradores", miNenhuma, miDaruma, miEpson, miBematech, miSweda, miEscVox,
             miDiebold, miEpsonP2, miCustomPos, miPosStar, miZJiang, miGPrinter, miDatecs, miEscSunmi, miExterno)

}  // namespace vx::enums

namespace vx::printing {

inline constexpr const char* kImpressoraNaoInicializada = "Impressora não inicializada";

// The facade shared by the SOAP service and the JSON API. Operations that write on the
// printer, open or close it, or replace the facade take Trabalho for their whole run, so
// one print runs at a time and a new initialisation waits for it. Every operation takes
// Lock while it works on the facade; a long print job (the discount coupons) lets it go
// between its pieces, so the state and the settings answer during the job. While such a
// job holds the printer open (EmImpressao), the other operations leave the port as it is.
// Trabalho is always taken before Lock. A report print (a template to a spooler printer)
// runs with neither: a silent print server then holds no setting and no receipt; Relatorio
// lets one report print at a time. A report print with a footer for the receipt printer
// keeps Trabalho and marks EmImpressao, as the coupons do. Relatorio is taken before the others.
struct TFacadeImpressao {
  std::shared_ptr<invoice::TWSNFe> Facade;
  std::mutex Relatorio;
  std::mutex Trabalho;
  std::recursive_mutex Lock;
  bool EmImpressao = false;  // under Lock
};
TFacadeImpressao& FacadeImpressao();

// The facade, or the "not initialised" failure.
invoice::TWSNFe& VerificaImpressora();
// The receipt DANFE of the facade, made when first needed.
TZUZiNFeDANFeESCPOS& DANFe(invoice::TWSNFe& nfe);
enums::TEnumModeloImpressora ModeloDaImpressora(devices::TZUZiPosPrinter& APosPrinter);
// Plain XML when it holds the exact UTF-8 declaration, else the Base64 it is taken for.
std::string XMLDoArgumento(const std::string& pTexto);
// Logs "ERRO [WS ImpressoraNaoFiscal <op>]:" CR LF + the message and answers it.
std::string TrataErro(const char* pOperacao, const std::string& pMensagem);
// Closes the printer after a failure, whatever state it was left in.
void FechaAposErro();
// The answer of a print that opens the printer itself and leaves it open: a print that failed
// after opening it closes it too, so the printer is never left open by a failure.
std::string FechaAposFalha(invoice::TWSNFe& nfe, const std::string& pResposta);

template <class R>
R FalhaDaOperacao(const std::string& pTexto) {
  if constexpr (std::is_same_v<R, platform::AnsiString>)
    return platform::AnsiString(pTexto);
  else if constexpr (std::is_same_v<R, bool>)
    return false;
  else if constexpr (std::is_same_v<R, platform::Currency>)
    return platform::Currency::FromInt(-1);
  else if constexpr (std::is_same_v<R, enums::TEnumModeloImpressora>)
    return enums::miNenhuma;
  else
    return -1;
}

// The cutter's pause between two coupons; false when the service is stopping.
bool PausaEntreCupons();

template <class R, class F>
R Envelope(const char* pOperacao, bool pAbreFecha, bool pImprime, F&& pTrabalho) {
  auto& facade = FacadeImpressao();
  std::unique_lock<std::mutex> trabalho;
  if (pImprime) trabalho = std::unique_lock(facade.Trabalho);
  std::lock_guard guarda(facade.Lock);
  // The print job in progress holds the port open: a setting read meanwhile leaves it so.
  pAbreFecha = pAbreFecha && !facade.EmImpressao;
  try {
    invoice::TWSNFe& nfe = VerificaImpressora();
    if (pAbreFecha) nfe.Ativar();
    R resposta = pTrabalho(nfe);
    if (pAbreFecha) nfe.Desativar();
    return resposta;
  } catch (const std::exception& e) {
    if (pAbreFecha) FechaAposErro();
    return FalhaDaOperacao<R>(TrataErro(pOperacao, platform::soap::CallerMessage(e)));
  }
}

template <class F>
void EnvelopeSemResposta(const char* pOperacao, bool pAbreFecha, bool pImprime, F&& pTrabalho) {
  Envelope<bool>(pOperacao, pAbreFecha, pImprime, [&](invoice::TWSNFe& nfe) {
    pTrabalho(nfe);
    return true;
  });
}


}  // namespace vx::printing
