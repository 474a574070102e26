/*
 * Creates the fiscal printers and gives them their settings: the DANFE and the SAT extract on the
 * receipt printer, the DANFE through a report template, and the SAT component. The receipt and SAT
 * creators apply fixed defaults, while the template DANFE follows a company's printing record.
 * ZUZiNFeDANFCEFRNewParans fills such a record and calls ZUZiNFeDANFCEFRNew, which hands it to
 * ConfiguracaoTZUZiNFeDANFCEFR, and that one gets the template path through TemplateReport. No
 * state is kept between calls.
 */
#include "printing/factory/zuzi_impressao_helper.h"

#include <filesystem>
#include <system_error>

#include "core/config/cfg_empresa.h"
#include "core/config/cfg_impressao.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "core/system_helpers.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "printing/escpos/danfe_escpos.h"
#include "printing/report/zuzi_nfe_fr.h"
#include "printing/sat/sat_extrato.h"
#include "printing/sat/zuzi_sat.h"

namespace vx::printing {

namespace {

bool ResponsavelEhZevu() {
  return TVexollZUZiHelper::GetEmpresaResponsavel() == enums::TEnumER_Zevu;
}

constexpr const char* kMascaraDANFeESCPOS = "###,###,###,##0.00##";
constexpr const char* kLogConfiguracaoDANFCEFR = "TVexollZUZiHelper.ConfiguracaoTZUZiNFeDANFCEFR - Impressora";

// The configured template when that file exists, else the default of the chosen format.
std::string TemplateReport(const std::string& pConfigurado, const char* pA4, const char* pMarca,
                           bool pUsaFormatoA4) {
  // The file name is appended with no separator, so the folder has to come back ending in one.
  const std::string pasta = core::GetPathCompleto("Report");
  const std::string configurado = pasta + pConfigurado;
  // With an error code the test below answers false for a missing or unreadable path instead of
  // throwing, and the choice falls to the default.
  std::error_code erro;
  // An empty key names the folder itself, which is no template.
  if (std::filesystem::is_regular_file(configurado, erro)) return configurado;
  return pasta + (pUsaFormatoA4 ? pA4 : pMarca);
}

}  // namespace

std::shared_ptr<TZUZiNFeDANFeESCPOS> TVexollZUZiHelper::ZUZiNFeDANFeESCPOSNew(
    invoice::TZUZiNFe* ZUZiNFe, const std::shared_ptr<devices::TZUZiPosPrinter>& ZUZiPosPrinter) {
  auto danfe = std::make_shared<TZUZiNFeDANFeESCPOS>();
  // The invoice component receives the printer before it is configured; both refer to one object,
  // so the settings below reach it too. Without an invoice component the printer is simply
  // returned.
  if (ZUZiNFe) ZUZiNFe->SetDANFE(danfe);
  danfe->SetPosPrinter(ZUZiPosPrinter);
  danfe->MostraPreview = false;
  danfe->MostraStatus = true;
  danfe->SetTipoDANFE(invoice::TdfeTipoImpressao::tiNFCe);
  danfe->MargemInferior = 0.8;
  danfe->MargemSuperior = 0.8;
  danfe->MargemEsquerda = 0.6;
  danfe->MargemDireita = 0.51;
  danfe->CasasDecimais().Formato = TDetFormato::tdetMascara;
  danfe->CasasDecimais().MaskqCom = kMascaraDANFeESCPOS;
  danfe->CasasDecimais().MaskvUnCom = kMascaraDANFeESCPOS;
  danfe->ExibeInforAdicProduto = TinfAdcProd::infDescricao;
  if (ResponsavelEhZevu()) {
    danfe->Sistema = "Zevu Sistemas";
    danfe->Site = kSiteZevu;
  } else {
    danfe->Sistema = "Vexoli Vendaro";
    danfe->Site = kSiteVexoli;
  }
  danfe->UsaSeparadorPathPDF = true;
  danfe->SetPathPDF(PathDefaultArquivos() + "PDF");
  danfe->SetNumCopias(1);
  danfe->ImprimeTotalLiquido = true;
  danfe->ExibeResumoRodape = true;
  danfe->NFeCancelada = false;
  danfe->ViaConsumidor = true;
  danfe->ImprimeTributos = TdfeTributos::trbSeparadamente;
  danfe->SetImprimeEmUmaLinha(GetImprimeEmUmaLinha());
  danfe->ImprimeDescAcrescItem = true;
  return danfe;
}

std::shared_ptr<TZUZiNFeDANFCEFR> TVexollZUZiHelper::ZUZiNFeDANFCEFRNewParans(invoice::TZUZiNFe* ZUZiNFe,
                                                                             const std::string& pImpressora,
                                                                             bool pSetImpressora,
                                                                             bool pEhNotaManual) {
  // The company lives only during this call. Filling its record here works as long as
  // GetImpressaoNFe gives the same record again when ConfiguracaoTZUZiNFeDANFCEFR asks for it.
  core::TCfgEmpresa empresa;
  const auto impressao = empresa.GetImpressaoNFe();
  impressao->PathPDF = core::GetPathCompleto("PDF");
  // With the company's printer blank, pImpressora is the sole candidate when pSetImpressora is
  // true.
  impressao->Impressora = "";
  impressao->NumeroVias = 1;
  impressao->ImprimeTotalLiquido = true;
  impressao->ImprimeLogoExpandida = false;
  impressao->UsaCodigoEan = false;
  impressao->WebSite = "";
  return ZUZiNFeDANFCEFRNew(ZUZiNFe, &empresa, pImpressora, pSetImpressora, pEhNotaManual);
}

std::shared_ptr<TZUZiNFeDANFCEFR> TVexollZUZiHelper::ZUZiNFeDANFCEFRNew(invoice::TZUZiNFe* ZUZiNFe,
                                                                       core::TCfgEmpresa* pCfgEmpresa,
                                                                       const std::string& pImpressora,
                                                                       bool pSetImpressora, bool pEhNotaManual) {
  CriaDiretorios();
  auto danfe = std::make_shared<TZUZiNFeDANFCEFR>();
  // Configured before being attached: when the configuration throws, as it does for a null
  // pCfgEmpresa, the invoice component keeps the DANFE it had and the new one is released.
  ConfiguracaoTZUZiNFeDANFCEFR(danfe.get(), pCfgEmpresa, pImpressora, pSetImpressora, pEhNotaManual);
  if (ZUZiNFe) ZUZiNFe->SetDANFE(danfe);
  return danfe;
}

void TVexollZUZiHelper::ConfiguracaoTZUZiNFeDANFCEFR(TZUZiNFeDANFCEFR* ZUZiNFeDANFCEFR,
                                                     core::TCfgEmpresa* pCfgEmpresa, const std::string& pImpressora,
                                                     bool pSetImpressora, bool pEhNotaManual) {
  // Both pointers are checked before the first setting is written, so a failure here leaves the
  // printer unchanged.
  if (!ZUZiNFeDANFCEFR) throw platform::Exception("ZUZiNFeDANFCEFR não informado!");
  if (!pCfgEmpresa) throw platform::Exception("Configurações da empresa não definidas!");
  TZUZiNFeDANFCEFR& danfe = *ZUZiNFeDANFCEFR;
  const auto impressao = pCfgEmpresa->GetImpressaoNFe();

  danfe.Sistema = ResponsavelEhZevu() ? "Desenvolvido por: Zevu Sistemas - " + std::string(kSiteZevu)
                                      : std::string("Vexoli Vendaro");
  danfe.Site = impressao->WebSite;
  danfe.ImprimeCodigoEan = impressao->UsaCodigoEan;
  danfe.UsaSeparadorPathPDF = true;
  danfe.SetPathPDF(impressao->PathPDF);

  // Cleared first, so a printer configured a second time without pSetImpressora does not keep its
  // earlier name.
  danfe.Impressora = "";
  if (pSetImpressora) {
    // Both candidates are logged before the choice, so the log shows what was asked for even when
    // neither is accepted.
    core::RegistraLog(std::string(kLogConfiguracaoDANFCEFR) + ": \"" + pImpressora + "\"", true);
    core::RegistraLog(std::string(kLogConfiguracaoDANFCEFR) + " Empresa: \"" + impressao->Impressora + "\"", true);
    danfe.Impressora = core::TServicoSO::GetNomeImpressoraValida(pImpressora, impressao->Impressora);
  }
  danfe.MostraSetup = false;
  danfe.MostraPreview = false;
  danfe.MostraStatus = false;

  // The template follows the name asked for, not the printer chosen above: a nonblank pImpressora
  // gives A4 even if the company's printer was taken, and a blank one gives the brand template. A
  // name of spaces counts as blank, and without pSetImpressora the name is ignored.
  const bool a4 = pSetImpressora && !platform::Trim(pImpressora).empty();
  danfe.SetFastFile(pEhNotaManual ? GetFileNameReportNM(a4) : GetFileNameReportNFCe(a4));

  danfe.SetTipoDANFE(invoice::TdfeTipoImpressao::tiRetrato);
  danfe.SetNumCopias(impressao->NumeroVias);
  danfe.ImprimeTotalLiquido = impressao->ImprimeTotalLiquido;
  danfe.dmDanfe().IncorporarBackgroundPdf = false;
  danfe.dmDanfe().IncorporarFontesPdf = false;
  danfe.ExpandeLogoMarca = impressao->ImprimeLogoExpandida;
}

std::string TVexollZUZiHelper::GetFileNameReportNFCe(bool pUsaFormatoA4) {
  return TemplateReport(GetFileNameReportNFCeIni(), "DANFeNFCe_A4.fr3", "DANFeNFCe_Vexoli.fr3", pUsaFormatoA4);
}

std::string TVexollZUZiHelper::GetFileNameReportNM(bool pUsaFormatoA4) {
  return TemplateReport(GetFileNameReportNMIni(), "DANFeNM_A4.fr3", "DANFeNM_Vexoli.fr3", pUsaFormatoA4);
}

std::unique_ptr<TZUZiSATExtratoESCPOS> TVexollZUZiHelper::ZUZiSATExtratoESCPOSNew(
    const std::shared_ptr<devices::TZUZiPosPrinter>& ZUZiPosPrinter) {
  auto extrato = std::make_unique<TZUZiSATExtratoESCPOS>();
  extrato->SetPosPrinter(ZUZiPosPrinter);
  extrato->ImprimeQRCode = true;
  extrato->ImprimeEmUmaLinha = GetImprimeEmUmaLinha();
  // Quantities show two to four decimals and unit prices two or three: 1.2345 stays whole as a
  // quantity and loses its last digit as a price.
  extrato->CasasDecimais().MaskqCom = "0.00##";
  extrato->CasasDecimais().MaskvUnCom = "0.00#";
  // The extract credits the maker whichever company is responsible.
  extrato->Sistema = "Vexoli Vendaro";
  extrato->Site = kSiteVexoli;
  return extrato;
}

std::unique_ptr<TZUZiSAT> TVexollZUZiHelper::ZUZiSATNew() {
  CriaDiretorios();
  auto sat = std::make_unique<TZUZiSAT>();
  auto& arquivos = sat->ConfigArquivos();
  // The save flags start false, but the folders and splitting rules are set regardless, so they
  // are in place if a caller turns saving on.
  arquivos.SalvarCFe = false;
  arquivos.SalvarCFeCanc = false;
  arquivos.SalvarEnvio = false;
  arquivos.SepararPorCNPJ = true;
  arquivos.SepararPorModelo = true;
  arquivos.SepararPorAno = true;
  arquivos.SetSepararPorMes(true);
  arquivos.SetSepararPorDia(true);
  const std::string pasta = PathDefaultArquivos();
  arquivos.SetPastaEnvio(pasta);
  arquivos.SetPastaCFeVenda(pasta);
  arquivos.SetPastaCFeCancelamento(pasta);
  // The log name is joined directly to the folder, which therefore has to end in a separator.
  sat->ArqLOG = core::GetDiretorioLogs("", true) + "ZUZiSAT.log";
  return sat;
}

}  // namespace vx::printing
