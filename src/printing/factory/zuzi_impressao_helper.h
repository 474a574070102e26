#pragma once
// The component factory as the printing subsystem sees it: the device layer's and the
// invoice subsystem's creators, plus the fiscal document printers that only this
// subsystem can name: the NFC-e DANFE on the receipt printer, the NFC-e and manual-note
// DANFE through a report template, the SAT component and its extract on the receipt
// printer. A creator that fails after making its component releases it.
#include <memory>
#include <string>
#include <string_view>

#include "invoice/factory/zuzi_nfe_helper.h"

namespace vx::devices {
class TZUZiPosPrinter;
}

namespace vx::printing {

class TZUZiNFeDANFeESCPOS;
class TZUZiNFeDANFCEFR;
class TZUZiSAT;
class TZUZiSATExtratoESCPOS;

// The sites printed on the fiscal documents: the maker's and the second brand's. They are
// product configuration, kept here and nowhere else.
inline constexpr std::string_view kSiteVexoli = "www.vexoli.com.br";
inline constexpr std::string_view kSiteZevu = "www.zevu.com.br";

class TVexollZUZiHelper : public invoice::TVexollZUZiHelper {
 public:
  // Linked to the invoice component (as its DANFE) and to the receipt printer; items on one
  // line as the settings file says, the credits of the responsible company.
  static std::shared_ptr<TZUZiNFeDANFeESCPOS> ZUZiNFeDANFeESCPOSNew(
      invoice::TZUZiNFe* ZUZiNFe, const std::shared_ptr<devices::TZUZiPosPrinter>& ZUZiPosPrinter);

  // Through a temporary company whose printing record holds the program folder's "PDF",
  // no printer, one copy and the net total.
  static std::shared_ptr<TZUZiNFeDANFCEFR> ZUZiNFeDANFCEFRNewParans(invoice::TZUZiNFe* ZUZiNFe,
                                                                    const std::string& pImpressora,
                                                                    bool pSetImpressora, bool pEhNotaManual);
  // Configured from the company's printing record, then made the invoice component's DANFE.
  static std::shared_ptr<TZUZiNFeDANFCEFR> ZUZiNFeDANFCEFRNew(invoice::TZUZiNFe* ZUZiNFe,
                                                              core::TCfgEmpresa* pCfgEmpresa,
                                                              const std::string& pImpressora, bool pSetImpressora,
                                                              bool pEhNotaManual);
  // With pSetImpressora the printer is pImpressora when the spooler knows it, else the
  // company's, else none; without it, none. A printer name chooses the A4 template.
  static void ConfiguracaoTZUZiNFeDANFCEFR(TZUZiNFeDANFCEFR* ZUZiNFeDANFCEFR, core::TCfgEmpresa* pCfgEmpresa,
                                           const std::string& pImpressora, bool pSetImpressora,
                                           bool pEhNotaManual);

  // The template of the program folder's "Report/" that [Sefaz] FileNameReportNFCe
  // (FileNameReportNM) names when that file exists, else the A4 or the brand template
  // (whose existence is left for the print to find out).
  static std::string GetFileNameReportNFCe(bool pUsaFormatoA4);
  static std::string GetFileNameReportNM(bool pUsaFormatoA4);

  // On the receipt printer, with the QR code and the maker's credits whoever is responsible.
  static std::unique_ptr<TZUZiSATExtratoESCPOS> ZUZiSATExtratoESCPOSNew(
      const std::shared_ptr<devices::TZUZiPosPrinter>& ZUZiPosPrinter);
  // Keeps its documents in "Arquivos/" (by CNPJ, model and date) and logs to the dated
  // "ZUZiSAT.log".
  static std::unique_ptr<TZUZiSAT> ZUZiSATNew();
};

}  // namespace vx::printing
