// generated from tools/gen/nfe_model/nfe_impostos.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#include "invoice/model/nfe_impostos.h"

namespace vx::invoice {

// Copies the tax groups of an invoice item field by field. TImposto::Assign is the root: it copies
// its total and calls Assign on each group, and the tax-reform branch repeats this down to its
// innermost groups. Every field is overwritten unconditionally, so zeros and empty strings in
// Source replace what the target held; nothing is merged, checked or recalculated. A field added
// to a class must be added to its Assign as well as to Percorrer, because an omission still
// compiles and leaves the target with its old value.
void TICMS::Assign(const TICMS& Source) {
  orig = Source.orig;
  CST = Source.CST;
  // Copied together with CST, whichever of the two the item uses; the choice between them is not
  // made here.
  CSOSN = Source.CSOSN;
  modBC = Source.modBC;
  pRedBC = Source.pRedBC;
  vBC = Source.vBC;
  pICMS = Source.pICMS;
  vICMS = Source.vICMS;
  modBCST = Source.modBCST;
  pMVAST = Source.pMVAST;
  pRedBCST = Source.pRedBCST;
  vBCST = Source.vBCST;
  pICMSST = Source.pICMSST;
  vICMSST = Source.vICMSST;
  UFST = Source.UFST;
  pBCOp = Source.pBCOp;
  vBCSTRet = Source.vBCSTRet;
  vICMSSTRet = Source.vICMSSTRet;
  motDesICMS = Source.motDesICMS;
  pCredSN = Source.pCredSN;
  vCredICMSSN = Source.vCredICMSSN;
  vBCSTDest = Source.vBCSTDest;
  vICMSSTDest = Source.vICMSSTDest;
  vICMSDeson = Source.vICMSDeson;
  vICMSOp = Source.vICMSOp;
  pDif = Source.pDif;
  vICMSDif = Source.vICMSDif;
  vBCFCP = Source.vBCFCP;
  pFCP = Source.pFCP;
  vFCP = Source.vFCP;
  vBCFCPST = Source.vBCFCPST;
  pFCPST = Source.pFCPST;
  vFCPST = Source.vFCPST;
  vBCFCPSTRet = Source.vBCFCPSTRet;
  pFCPSTRet = Source.pFCPSTRet;
  vFCPSTRet = Source.vFCPSTRet;
  pST = Source.pST;
  pRedBCEfet = Source.pRedBCEfet;
  vBCEfet = Source.vBCEfet;
  pICMSEfet = Source.pICMSEfet;
  vICMSEfet = Source.vICMSEfet;
  vICMSSubstituto = Source.vICMSSubstituto;
  vICMSSTDeson = Source.vICMSSTDeson;
  motDesICMSST = Source.motDesICMSST;
  pFCPDif = Source.pFCPDif;
  vFCPDif = Source.vFCPDif;
  vFCPEfet = Source.vFCPEfet;
  adRemICMS = Source.adRemICMS;
  vICMSMono = Source.vICMSMono;
  qBCMono = Source.qBCMono;
  adRemICMSReten = Source.adRemICMSReten;
  vICMSMonoReten = Source.vICMSMonoReten;
  qBCMonoReten = Source.qBCMonoReten;
  pRedAdRem = Source.pRedAdRem;
  motRedAdRem = Source.motRedAdRem;
  vICMSMonoOp = Source.vICMSMonoOp;
  vICMSMonoDif = Source.vICMSMonoDif;
  adRemICMSRet = Source.adRemICMSRet;
  vICMSMonoRet = Source.vICMSMonoRet;
  qBCMonoRet = Source.qBCMonoRet;
  // Unlike the other enumerations of this group, this one starts at an explicit tieNenhum, and the
  // copy carries that state over, so "not informed" survives.
  indDeduzDeson = Source.indDeduzDeson;
  cBenefRBC = Source.cBenefRBC;
}

// The percentage fields and the per-unit fields travel side by side whatever CST says, so a reader
// of the copy still has to pick by CST.
void TIPI::Assign(const TIPI& Source) {
  clEnq = Source.clEnq;
  CNPJProd = Source.CNPJProd;
  cSelo = Source.cSelo;
  qSelo = Source.qSelo;
  cEnq = Source.cEnq;
  CST = Source.CST;
  vBC = Source.vBC;
  qUnid = Source.qUnid;
  vUnid = Source.vUnid;
  pIPI = Source.pIPI;
  vIPI = Source.vIPI;
}

// The base is spelled vBc here, not vBC as in most groups, and Percorrer passes that same spelling
// to its visitor, so code matching by name must tell them apart.
void TII::Assign(const TII& Source) {
  vBc = Source.vBc;
  vDespAdu = Source.vDespAdu;
  vII = Source.vII;
  vIOF = Source.vIOF;
}

void TPIS::Assign(const TPIS& Source) {
  CST = Source.CST;
  vBC = Source.vBC;
  pPIS = Source.pPIS;
  vPIS = Source.vPIS;
  qBCProd = Source.qBCProd;
  vAliqProd = Source.vAliqProd;
}

void TPISST::Assign(const TPISST& Source) {
  vBc = Source.vBc;
  pPis = Source.pPis;
  qBCProd = Source.qBCProd;
  vAliqProd = Source.vAliqProd;
  vPIS = Source.vPIS;
  // Only the indicator is carried over; no total is adjusted when it changes.
  indSomaPISST = Source.indSomaPISST;
}

void TCOFINS::Assign(const TCOFINS& Source) {
  CST = Source.CST;
  vBC = Source.vBC;
  pCOFINS = Source.pCOFINS;
  vCOFINS = Source.vCOFINS;
  vBCProd = Source.vBCProd;
  vAliqProd = Source.vAliqProd;
  qBCProd = Source.qBCProd;
}

void TCOFINSST::Assign(const TCOFINSST& Source) {
  vBC = Source.vBC;
  pCOFINS = Source.pCOFINS;
  qBCProd = Source.qBCProd;
  vAliqProd = Source.vAliqProd;
  vCOFINS = Source.vCOFINS;
  indSomaCOFINSST = Source.indSomaCOFINSST;
}

// The municipality and country codes are plain integers that start at 0, so copying an unfilled
// group resets them to 0 in the target.
void TISSQN::Assign(const TISSQN& Source) {
  vBC = Source.vBC;
  vAliq = Source.vAliq;
  vISSQN = Source.vISSQN;
  cMunFG = Source.cMunFG;
  cListServ = Source.cListServ;
  cSitTrib = Source.cSitTrib;
  vDeducao = Source.vDeducao;
  vOutro = Source.vOutro;
  vDescIncond = Source.vDescIncond;
  vDescCond = Source.vDescCond;
  indISSRet = Source.indISSRet;
  vISSRet = Source.vISSRet;
  indISS = Source.indISS;
  cServico = Source.cServico;
  cMun = Source.cMun;
  cPais = Source.cPais;
  nProcesso = Source.nProcesso;
  indIncentivo = Source.indIncentivo;
}

void TICMSUFDest::Assign(const TICMSUFDest& Source) {
  vBCUFDest = Source.vBCUFDest;
  vBCFCPUFDest = Source.vBCFCPUFDest;
  pFCPUFDest = Source.pFCPUFDest;
  pICMSUFDest = Source.pICMSUFDest;
  pICMSInter = Source.pICMSInter;
  pICMSInterPart = Source.pICMSInterPart;
  vFCPUFDest = Source.vFCPUFDest;
  vICMSUFDest = Source.vICMSUFDest;
  vICMSUFRemet = Source.vICMSUFRemet;
}

// From this group down, the tax-reform amounts and rates are double instead of Currency; they are
// copied as stored, with no rounding.
void TgImpSel::Assign(const TgImpSel& Source) {
  vBCImpSel = Source.vBCImpSel;
  pImpSel = Source.pImpSel;
  pImpSelEspec = Source.pImpSelEspec;
  uTrib = Source.uTrib;
  qTrib = Source.qTrib;
  vImpSel = Source.vImpSel;
}

void Tseletivo::Assign(const Tseletivo& Source) {
  CST = Source.CST;
  cClassTrib = Source.cClassTrib;
  // The nested group is held by value, so this fills the target's own gImpSel and the two records
  // share nothing afterwards.
  gImpSel.Assign(Source.gImpSel);
}

// TgIBSUF, TgIBSMun and TgCBS each hold one of these, so a change to this list reaches all three.
void TgDif::Assign(const TgDif& Source) {
  pDif = Source.pDif;
  vDif = Source.vDif;
}

void TgDevTrib::Assign(const TgDevTrib& Source) {
  vDevTrib = Source.vDevTrib;
}

void TgRed::Assign(const TgRed& Source) {
  pRedAliq = Source.pRedAliq;
  pAliqEfet = Source.pAliqEfet;
}

// CST and cClassTrib here belong to the relief alone and are separate from the pair in TIBSCBSSel.
void TgDeson::Assign(const TgDeson& Source) {
  CST = Source.CST;
  cClassTrib = Source.cClassTrib;
  vBC = Source.vBC;
  pAliq = Source.pAliq;
  vDeson = Source.vDeson;
}

void TgIBSUF::Assign(const TgIBSUF& Source) {
  pIBSUF = Source.pIBSUF;
  vTribOp = Source.vTribOp;
  gDif.Assign(Source.gDif);
  gDevTrib.Assign(Source.gDevTrib);
  gRed.Assign(Source.gRed);
  gDeson.Assign(Source.gDeson);
  // The tax value is taken as stored, not derived from the rate and subgroups above: a source with
  // vIBSUF 10 gives 10 even if its pIBSUF is 0.
  vIBSUF = Source.vIBSUF;
}

void TgIBSMun::Assign(const TgIBSMun& Source) {
  pIBSMun = Source.pIBSMun;
  vTribOp = Source.vTribOp;
  gDif.Assign(Source.gDif);
  gDevTrib.Assign(Source.gDevTrib);
  gRed.Assign(Source.gRed);
  gDeson.Assign(Source.gDeson);
  vIBSMun = Source.vIBSMun;
}

void TgIBSCBSCredPres::Assign(const TgIBSCBSCredPres& Source) {
  cCredPres = Source.cCredPres;
  pCredPres = Source.pCredPres;
  vCredPres = Source.vCredPres;
  vCredPresCondSus = Source.vCredPresCondSus;
}

void TgCBS::Assign(const TgCBS& Source) {
  pCBS = Source.pCBS;
  vTribOp = Source.vTribOp;
  // The presumed credit of CBS sits inside this group, while that of IBS sits one level up in
  // TgIBSCBS, beside the state and municipal parts; both use the same class.
  gCBSCredPres.Assign(Source.gCBSCredPres);
  gDif.Assign(Source.gDif);
  gDevTrib.Assign(Source.gDevTrib);
  gRed.Assign(Source.gRed);
  gDeson.Assign(Source.gDeson);
  vCBS = Source.vCBS;
}

void TgIBSCBS::Assign(const TgIBSCBS& Source) {
  vBC = Source.vBC;
  gIBSUF.Assign(Source.gIBSUF);
  gIBSMun.Assign(Source.gIBSMun);
  gIBSCredPres.Assign(Source.gIBSCredPres);
  gCBS.Assign(Source.gCBS);
}

void TgIBSCBSMono::Assign(const TgIBSCBSMono& Source) {
  qBCMono = Source.qBCMono;
  adRemIBS = Source.adRemIBS;
  adRemCBS = Source.adRemCBS;
  vIBSMono = Source.vIBSMono;
  vCBSMono = Source.vCBSMono;
  qBCMonoReten = Source.qBCMonoReten;
  adRemIBSReten = Source.adRemIBSReten;
  vIBSMonoReten = Source.vIBSMonoReten;
  pCredPresIBS = Source.pCredPresIBS;
  vCredPresIBS = Source.vCredPresIBS;
  pCredPresCBS = Source.pCredPresCBS;
  vCredPresCBS = Source.vCredPresCBS;
  pDifIBS = Source.pDifIBS;
  vIBSMonoDif = Source.vIBSMonoDif;
  pDifCBS = Source.pDifCBS;
  vCBSMonoDif = Source.vCBSMonoDif;
  // The totals are copied like any other field, not summed from the amounts above, so they agree
  // with those amounts only if they did in Source.
  vTotIBSMono = Source.vTotIBSMono;
  vTotCBSMono = Source.vTotCBSMono;
}

void TIBSCBSSel::Assign(const TIBSCBSSel& Source) {
  seletivo.Assign(Source.seletivo);
  // Independent of the CST inside seletivo, which the call above has already copied.
  CST = Source.CST;
  cClassTrib = Source.cClassTrib;
  indPerecimento = Source.indPerecimento;
  gIBSCBS.Assign(Source.gIBSCBS);
  // Copied along with gIBSCBS even when only one of the two is filled; the unused one arrives with
  // its defaults and clears old values in the target.
  gIBSCBSMono.Assign(Source.gIBSCBSMono);
}

void TImposto::Assign(const TImposto& Source) {
  // Taken from Source as it stands; it is not added up from the groups below.
  vTotTrib = Source.vTotTrib;
  ICMS.Assign(Source.ICMS);
  IPI.Assign(Source.IPI);
  II.Assign(Source.II);
  PIS.Assign(Source.PIS);
  PISST.Assign(Source.PISST);
  COFINS.Assign(Source.COFINS);
  COFINSST.Assign(Source.COFINSST);
  ISSQN.Assign(Source.ISSQN);
  ICMSUFDest.Assign(Source.ICMSUFDest);
  IBSCBSSel.Assign(Source.IBSCBSSel);
}

}  // namespace vx::invoice
