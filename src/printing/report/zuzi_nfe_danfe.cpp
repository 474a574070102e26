/*
 * Builds the texts and figures an NF-e DANFE prints beyond its plain fields. For an item,
 * ManterinfAdProd starts from the base class's text and appends the approximate taxes and the
 * specific detail sections. For the note, ManterInformacoesDadosAdicionais joins the note texts in
 * print order and converts their line breaks at the end. A text with nothing to show comes back
 * empty, so callers join the pieces without testing them. The public options decide what appears,
 * and the percentage mode has to be set before the personalised percentage.
 */
#include "printing/report/zuzi_nfe_danfe.h"

#include "core/settings/format_settings.h"
#include "invoice/component/dfe_util.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "printing/report/det_veiculos.h"
#include "validation/formatacao.h"

namespace vx::printing {

namespace {

// The pattern and a default-constructed FormatSettings are given here, whereas the medicine dates
// go through core::DateToStr.
std::string DataDoDetalhe(platform::TDateTime AData) {
  return core::FormatDateTime("dd/mm/yyyy", AData, core::FormatSettings{});
}

// The merge of the referenced documents: the head once, then each body in parentheses,
// the bodies joined by ", ".
void JuntarReferencia(std::string& ATexto, const std::string& ACabecalho, const std::string& ACorpo) {
  // Two NF-e references A and B in a row give "NFe Ref.:(A)" and then "NFe Ref.:(A), (B)". A first
  // CT-e reference C after them adds ", CTe Ref.:(C)". The head is searched for in the whole text
  // gathered so far, so heads must stay distinct and none may be contained in another.
  if (ATexto.empty())
    ATexto = ACabecalho;
  else if (ATexto.find(ACabecalho) != std::string::npos)
    ATexto += ", ";
  else
    ATexto += ", " + ACabecalho;
  ATexto += "(" + ACorpo + ")";
}

}  // namespace

void TZUZiNFeDANFEClass::SetTributosPercentual(invoice::TdfePercentualTributos AValue) {
  FTributosPercentual = AValue;
  // Keeps the rule that a personalised percentage other than 0 exists only in ptPersonalizado
  // mode. Leaving that mode loses the value, and coming back does not restore it.
  if (AValue != invoice::TdfePercentualTributos::ptPersonalizado) FTributosPercentualPersonalizado = 0;
}

// The mode must already be ptPersonalizado: 12.5 set while the mode is ptValorNF is stored as 0,
// and a later change of mode does not recover it.
void TZUZiNFeDANFEClass::SetTributosPercentualPersonalizado(double AValue) {
  FTributosPercentualPersonalizado =
      FTributosPercentual == invoice::TdfePercentualTributos::ptPersonalizado ? AValue : 0;
}

// --- item texts -------------------------------------------------------------------------

std::string TZUZiNFeDANFEClass::ManterinfAdProd(const invoice::TNFe& aNFE, int32_t inItem) {
  // The approximate taxes depend on ExibeTotalTributosItem alone, so they stay outside the
  // ImprimeDetalhamentoEspecifico test that governs the five sections below.
  std::string s = TZUZiDFeDANFeReport::ManterinfAdProd(aNFE, inItem) + ManterValAprox(aNFE, inItem);
  if (ImprimeDetalhamentoEspecifico)
    s += ManterVeiculos(aNFE, inItem) + ManterMedicamentos(aNFE, inItem) + ManterRastro(aNFE, inItem) +
         ManterArma(aNFE, inItem) + ManterCombustivel(aNFE, inItem);
  return s;
}

std::string TZUZiNFeDANFEClass::ManterValAprox(const invoice::TNFe& aNFE, int32_t inItem) {
  const auto* item = Item(aNFE, inItem);
  // The raw stored value is compared, so the zero test does not depend on floating-point rounding.
  if (!item || !ExibeTotalTributosItem || item->Imposto.vTotTrib.Raw() == 0) return {};
  const auto& prod = item->Prod;
  // Every mode but ptValorNF measures against the product value, ptPersonalizado included. Taxes
  // of 30 on products of 200 print "30,00 (15,00%)"; under ptValorNF with freight of 50 the base
  // is 250 and the share becomes "12,00%".
  platform::Currency base = prod.vProd;
  if (FTributosPercentual == invoice::TdfePercentualTributos::ptValorNF)
    base = prod.vProd + prod.vFrete + prod.vOutro + prod.vSeg + item->Imposto.IPI.vIPI + item->Imposto.ICMS.vICMSST;
  const double total = item->Imposto.vTotTrib.ToDouble();
  std::string s = SeparadorDetalhamentos() + "Val Aprox Tributos: " + FormatFloatBr(total);
  // A zero base would divide by zero, so only the percentage is left out and the amount is still
  // printed.
  if (base.Raw() != 0) s += " (" + FormatFloatBr(total * 100 / base.ToDouble()) + "%)";
  return s;
}

std::string TZUZiNFeDANFEClass::ManterVeiculos(const invoice::TNFe& aNFE, int32_t inItem) {
  const auto* item = Item(aNFE, inItem);
  // The chassis number decides whether the item counts as a vehicle; without it the other vehicle
  // fields are ignored.
  if (!item || item->Prod.veicProd.chassi.empty()) return {};
  const std::string sd = SeparadorDetalhamentos();
  // The leading separator sets the section apart from the text before it, and each line then
  // brings its own trailing one. The other detail sections follow the same scheme.
  std::string s = sd;
  // The kDetVeiculos table supplies label, value and print order; DetVeiculos only filters its
  // rows.
  for (const auto& linha : kDetVeiculos)
    if (DetVeiculos.Contem(linha.Membro)) s += std::string(linha.Rotulo) + linha.Valor(item->Prod.veicProd) + sd;
  return s;
}

std::string TZUZiNFeDANFEClass::ManterMedicamentos(const invoice::TNFe& aNFE, int32_t inItem) {
  using enum TDetMedicamento;
  const auto* item = Item(aNFE, inItem);
  if (!item || item->Prod.med.Count() == 0) return {};
  const std::string sd = SeparadorDetalhamentos();
  std::string s = sd;
  for (int32_t i = 0; i < item->Prod.med.Count(); ++i) {
    const auto& med = item->Prod.med.Items(i);
    // From layout version 4 on, the ANVISA registration takes the place of lot, quantity and
    // dates, and no option switches it off. The PMC line below serves both layouts.
    if (aNFE.infNFe.Versao >= 4) {
      s += "Registro ANVISA " + med.cProdANVISA + sd;
    } else {
      if (DetMedicamentos.Contem(dm_nLote)) s += "LOTE: " + med.nLote + sd;
      // Three decimals whatever the quantity mask of the report: 12.5 prints as "12,500".
      if (DetMedicamentos.Contem(dm_qLote)) s += "QTD: " + FormatFloatBr(med.qLote.ToDouble(), MascaraDecimais(3)) + sd;
      if (DetMedicamentos.Contem(dm_dFab)) s += "FAB: " + core::DateToStr(med.dFab) + sd;
      if (DetMedicamentos.Contem(dm_dVal)) s += "VAL: " + core::DateToStr(med.dVal) + sd;
    }
    if (DetMedicamentos.Contem(dm_vPMC) && med.vPMC.Raw() > 0)
      s += "PMC: R$" + FormatFloatBr(med.vPMC.ToDouble()) + sd;
  }
  return s;
}

std::string TZUZiNFeDANFEClass::ManterArma(const invoice::TNFe& aNFE, int32_t inItem) {
  using enum TDetArmamento;
  const auto* item = Item(aNFE, inItem);
  if (!item || item->Prod.arma.Count() == 0) return {};
  const std::string sd = SeparadorDetalhamentos();
  std::string s = sd;
  // The item may carry several arms; their lines follow one another with no heading between them.
  for (int32_t i = 0; i < item->Prod.arma.Count(); ++i) {
    const auto& arma = item->Prod.arma.Items(i);
    if (DetArmamentos.Contem(da_tpArma)) s += "TIPO DE ARMA: " + invoice::ArmaTipoStr(arma.tpArma) + sd;
    if (DetArmamentos.Contem(da_nSerie)) s += "No. SÉRIE ARMA: " + arma.nSerie + sd;
    if (DetArmamentos.Contem(da_nCano)) s += "No. SÉRIE CANO: " + arma.nCano + sd;
    if (DetArmamentos.Contem(da_descr)) s += "DESCRIÇÃO ARMA: " + arma.descr + sd;
  }
  return s;
}

std::string TZUZiNFeDANFEClass::ManterCombustivel(const invoice::TNFe& aNFE, int32_t inItem) {
  using enum TDetCombustivel;
  const auto* item = Item(aNFE, inItem);
  // An ANP product code of zero or less means the item has no fuel data, and the whole section is
  // dropped.
  if (!item || item->Prod.comb.cProdANP <= 0) return {};
  const auto& comb = item->Prod.comb;
  const std::string sd = SeparadorDetalhamentos();
  const std::string quatro = MascaraDecimais(4);
  const std::string tres = MascaraDecimais(3);
  std::string s = sd;
  if (DetCombustiveis.Contem(dc_cProdANP)) s += "CÓD. PRODUTO ANP: " + std::to_string(comb.cProdANP) + sd;
  if (DetCombustiveis.Contem(dc_CODIF) && !comb.CODIF.empty()) s += "AUTORIZAÇÃO/CODIF: " + comb.CODIF + sd;
  if (DetCombustiveis.Contem(dc_qTemp) && comb.qTemp.Raw() > 0)
    s += "QTD. FATURADA TEMP. AMBIENTE: " + FormatFloatBr(comb.qTemp.ToDouble(), quatro) + sd;
  if (DetCombustiveis.Contem(dc_UFCons)) s += "UF DE CONSUMO: " + comb.UFcons + sd;
  // The three CIDE lines hang on a positive base: with a zero base none is printed, even when its
  // option is on.
  if (comb.CIDE.qBCProd.Raw() > 0) {
    if (DetCombustiveis.Contem(dc_qBCProd))
      s += "BASE DE CÁLCULO CIDE: " + FormatFloatBr(comb.CIDE.qBCProd.ToDouble(), quatro) + sd;
    if (DetCombustiveis.Contem(dc_vAliqProd))
      s += "ALÍQUOTA CIDE: " + FormatFloatBr(comb.CIDE.vAliqProd.ToDouble(), quatro) + sd;
    if (DetCombustiveis.Contem(dc_vCIDE)) s += "VALOR CIDE: " + FormatFloatBr(comb.CIDE.vCIDE.ToDouble()) + sd;
  }
  const auto& enc = comb.encerrante;
  // The pump readings have no option of their own: a positive nozzle number prints them all,
  // except the pump number, which needs to be positive too.
  if (enc.nBico > 0) {
    s += "ENCERRANTE" + sd;
    s += "BICO: " + std::to_string(enc.nBico) + sd;
    if (enc.nBomba > 0) s += "BOMBA: " + std::to_string(enc.nBomba) + sd;
    s += "TANQUE: " + std::to_string(enc.nTanque) + sd;
    s += "NO INÍCIO: " + FormatFloatBr(enc.vEncIni.ToDouble(), tres) + sd;
    s += "NO FINAL: " + FormatFloatBr(enc.vEncFin.ToDouble(), tres) + sd;
  }
  return s;
}

std::string TZUZiNFeDANFEClass::ManterRastro(const invoice::TNFe& aNFE, int32_t inItem) {
  using enum TDetRastro;
  const auto* item = Item(aNFE, inItem);
  // An empty option set is tested here so that the section does not leave a lone separator behind.
  if (!item || DetRastros.Vazio() || item->Prod.rastro.Count() == 0) return {};
  const std::string sd = SeparadorDetalhamentos();
  std::string s = sd;
  for (int32_t i = 0; i < item->Prod.rastro.Count(); ++i) {
    const auto& r = item->Prod.rastro.Items(i);
    if (DetRastros.Contem(dr_nLote)) s += "LOTE: " + r.nLote + sd;
    if (DetRastros.Contem(dr_qLote)) s += "QTD: " + FormatFloatBr(r.qLote.ToDouble(), MascaraDecimais(3)) + sd;
    if (DetRastros.Contem(dr_dFab)) s += "FAB: " + DataDoDetalhe(r.dFab) + sd;
    if (DetRastros.Contem(dr_dVal)) s += "VAL: " + DataDoDetalhe(r.dVal) + sd;
    if (DetRastros.Contem(dr_cAgreg) && !r.cAgreg.empty()) s += "C.AGREGAÇÃO: " + r.cAgreg + sd;
  }
  return s;
}

// --- note texts -------------------------------------------------------------------------

std::string TZUZiNFeDANFEClass::ManterDocreferenciados(const invoice::TNFe& aNFE) {
  const auto& refs = aNFE.Ide.NFref;
  if (!ExibeDadosDocReferenciados || refs.Count() == 0) return {};
  std::string s;
  for (int32_t i = 0; i < refs.Count(); ++i) {
    const auto& ref = refs.Items(i);
    if (!ref.refNFe.empty()) {
      // The document model is the 21st and 22nd digits of the access key, hence offset 20. The
      // length test keeps substr from throwing on a short key, which then falls to the "NFe Ref.:"
      // head.
      const std::string modelo = ref.refNFe.size() >= 22 ? ref.refNFe.substr(20, 2) : std::string();
      const char* cabecalho = modelo == "59" ? "CFe-SAT Ref.:" : modelo == "65" ? "NFCe Ref.:" : "NFe Ref.:";
      JuntarReferencia(s, cabecalho, invoice::FormatarChaveAcesso(ref.refNFe));
    }
    // The tests are independent, not alternatives: one entry with several kinds filled in yields
    // one reference for each.
    if (!ref.refCTe.empty()) JuntarReferencia(s, "CTe Ref.:", invoice::FormatarChaveAcesso(ref.refCTe));
    if (ref.RefECF.modelo != invoice::TdfeECFModRef::ECFModRefVazio)
      JuntarReferencia(s, "ECF Ref.:",
                       "modelo: " + invoice::ECFModRefToStr(ref.RefECF.modelo) + " ECF: " + ref.RefECF.nECF +
                           " COO: " + ref.RefECF.nCOO);
    if (!ref.RefNF.CNPJ.empty())
      JuntarReferencia(s, "NF Ref.:",
                       "série: " + std::to_string(ref.RefNF.serie) + " número: " + std::to_string(ref.RefNF.nNF) +
                           " emit: " + validation::FormatarCNPJ(ref.RefNF.CNPJ) +
                           " modelo: " + std::to_string(ref.RefNF.modelo));
    if (ref.RefNFP.nNF > 0)
      JuntarReferencia(s, "NFP Ref.:",
                       "série: " + std::to_string(ref.RefNFP.serie) + " número: " + std::to_string(ref.RefNFP.nNF) +
                           " modelo: " + ref.RefNFP.modelo + " emit: " +
                           validation::FormatarCNPJouCPF(ref.RefNFP.CNPJCPF) + " IE: " + ref.RefNFP.IE +
                           " UF: " + invoice::CUFtoUF(ref.RefNFP.cUF));
  }
  // The closing separator is added only when some reference was written, so entries without usable
  // data leave no blank line.
  return s.empty() ? s : s + SeparadorDetalhamentos();
}

std::string TZUZiNFeDANFEClass::ManterContingencia(const invoice::TNFe& aNFE) {
  using invoice::TdfeTipoEmissao;
  const std::string ql = CaractereQuebraDeLinha();
  // Normal emission prints nothing and DPEC adds start time and reason, with a blank where either
  // is missing. Any other emission type falls to the generic sentence, including types added
  // later.
  switch (aNFE.Ide.tpEmis) {
    case TdfeTipoEmissao::teNormal: return {};
    case TdfeTipoEmissao::teDPEC:
      return "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL" + ql +
             "DATA/HORA INÍCIO: " + (aNFE.Ide.dhCont == 0 ? std::string(" ") : core::DateTimeToStr(aNFE.Ide.dhCont)) +
             ql + "MOTIVO CONTINGÊNCIA: " + (aNFE.Ide.xJust.empty() ? std::string(" ") : aNFE.Ide.xJust) + ql;
    default: return "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS" + ql;
  }
}

std::string TZUZiNFeDANFEClass::ManterProtocolo(const invoice::TNFe& aNFE) {
  using invoice::TdfeTipoEmissao;
  const auto tp = aNFE.Ide.tpEmis;
  // Both conditions are needed: one of these two emission types and status 100, the authorised use
  // of the note. Otherwise the protocol is left out of this text.
  if ((tp != TdfeTipoEmissao::teContingencia && tp != TdfeTipoEmissao::teFSDA) || aNFE.procNFe.cStat != 100)
    return {};
  return "PROTOCOLO DE AUTORIZAÇÃO DE USO: " + aNFE.procNFe.nProt + " " +
         core::FormatDateTime("dd/mm/yyyy hh:nn:ss", aNFE.procNFe.dhRecbto, core::FormatSettings{}) +
         CaractereQuebraDeLinha();
}

std::string TZUZiNFeDANFEClass::ManterSuframa(const invoice::TNFe& aNFE) {
  if (aNFE.Dest.ISUF.empty() || !ExibeDadosInscricaoSuframa) return {};
  return "INSCRIÇÃO SUFRAMA: " + aNFE.Dest.ISUF + CaractereQuebraDeLinha();
}

std::string TZUZiNFeDANFEClass::ManterPagamentos(const invoice::TNFe& aNFE) {
  // Payments belong to this text only under eipAdicionais; the default, eipNunca, leaves them out.
  if (ExibeCampoDePagamento != invoice::TdfeInformacoesDePagamento::eipAdicionais || aNFE.pag.Count() == 0)
    return {};
  std::string s = "Pagamento(s): (";
  for (int32_t i = 0; i < aNFE.pag.Count(); ++i) {
    const auto& p = aNFE.pag.Items(i);
    // The comma goes before each payment but the first: payments A of 50 and B of 30 give
    // "Pagamento(s): (A R$50,00, B R$30,00)".
    if (i > 0) s += ", ";
    s += invoice::FormaPagamentoToDescricao(p.tPag, p.xPag) + " R$" + FormatFloatBr(p.vPag.ToDouble());
  }
  return s + ")" + SeparadorDetalhamentos();
}

std::string TZUZiNFeDANFEClass::ManterInformacoesDadosAdicionais(const invoice::TNFe& aNFE) {
  // The order of the calls is the order on the page. The pieces are joined with nothing between
  // them, so a new one must end with its own line break or separator.
  const std::string s = ManterProtocolo(aNFE) + ManterSuframa(aNFE) + ManterPagamentos(aNFE) +
                        ManterDocreferenciados(aNFE) + ManterInfAdFisco(aNFE) + ManterObsFisco(aNFE) +
                        ManterProcreferenciado(aNFE) + ManterInfContr(aNFE) + ManterInfCompl(aNFE) +
                        ManterContingencia(aNFE);
  // Conversion comes last, so one pass covers all the pieces. With "|" as the break text, a "|"
  // left in any of the joined texts also becomes a line break.
  return invoice::SubstituirTexto(s, CaractereQuebraDeLinha(), "\r\n");
}

// --- numbers ----------------------------------------------------------------------------

double TZUZiNFeDANFEClass::ManterVDesc(platform::Currency dvDesc, double dVUnCom, double dQCom) {
  const double desconto = dvDesc.ToDouble();
  // The result is an amount or a percentage depending on this option, so the caller must label it
  // accordingly.
  if (!ImprimeDescPorPercentual) return desconto;
  // Keeps the division below from a zero divisor. A discount of 5 on 10 units at 5 gives 5 * 100 /
  // 50 = 10 percent.
  if (desconto <= 0 || dVUnCom <= 0 || dQCom <= 0) return 0;
  return desconto * 100 / (dVUnCom * dQCom);
}

double TZUZiNFeDANFEClass::ManterVTribPerc(double dVTotTrib, double dVProd, double dVNF) {
  // The two computed modes give 0 when their base is not positive. The personalised mode ignores
  // all three arguments and returns the stored percentage.
  switch (FTributosPercentual) {
    case invoice::TdfePercentualTributos::ptValorProdutos: return dVProd > 0 ? dVTotTrib * 100 / dVProd : 0;
    case invoice::TdfePercentualTributos::ptValorNF: return dVNF > 0 ? dVTotTrib * 100 / dVNF : 0;
    case invoice::TdfePercentualTributos::ptPersonalizado: return FTributosPercentualPersonalizado;
  }
  return 0;
}

bool TZUZiNFeDANFEClass::ManterColunaDesconto(double Value) {
  // Value matters only under idaiComValor, where zero or a negative value hides the column; the
  // return after the switch hides it for a value outside the listed ones.
  switch (ImprimeDescAcrescItem) {
    case invoice::TdfeImprimeDescAcrescItem::idaiSempre: return true;
    case invoice::TdfeImprimeDescAcrescItem::idaiNunca: return false;
    case invoice::TdfeImprimeDescAcrescItem::idaiComValor: return Value > 0;
  }
  return false;
}

}  // namespace vx::printing
