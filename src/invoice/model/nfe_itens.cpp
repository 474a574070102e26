// generated from tools/gen/nfe_model/nfe_itens.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#include "invoice/model/nfe_itens.h"

namespace vx::invoice {

// Copies the item side of an invoice from one object tree into another, each Assign overwriting
// the target's stored members with the source's. Plain values, strings, dates and enums are copied
// directly, while nested groups and collections are handed to their own Assign, so a call on
// TDetCollectionItem works down through Prod to its innermost groups. Collections pass the work to
// AssignItems, inherited from TColecao. Nothing is validated, recalculated or merged, so a member
// added to a class must also be added to its Assign or the target silently keeps its old value.
void TNVECollectionItem::Assign(const TNVECollectionItem& Source) {
  NVE = Source.NVE;
}

void TNVECollection::Assign(const TNVECollection& Source) {
  // The collection declares no stored member of its own, so handing over to the base is the whole
  // copy; a field added to the collection class would need its own line here.
  AssignItems(Source);
}

void TAdiCollectionItem::Assign(const TAdiCollectionItem& Source) {
  nAdicao = Source.nAdicao;
  nSeqAdi = Source.nSeqAdi;
  cFabricante = Source.cFabricante;
  vDescDI = Source.vDescDI;
  nDraw = Source.nDraw;
}

void TAdiCollection::Assign(const TAdiCollection& Source) {
  AssignItems(Source);
}

void TDICollectionItem::Assign(const TDICollectionItem& Source) {
  nDi = Source.nDi;
  dDi = Source.dDi;
  xLocDesemb = Source.xLocDesemb;
  UFDesemb = Source.UFDesemb;
  dDesemb = Source.dDesemb;
  tpViaTransp = Source.tpViaTransp;
  vAFRMM = Source.vAFRMM;
  tpIntermedio = Source.tpIntermedio;
  CNPJ = Source.CNPJ;
  UFTerceiro = Source.UFTerceiro;
  cExportador = Source.cExportador;
  // The additions belong to this declaration and go through their own collection's Assign, like
  // any other nested group.
  adi.Assign(Source.adi);
}

void TDICollection::Assign(const TDICollection& Source) {
  AssignItems(Source);
}

void TdetExportCollectionItem::Assign(const TdetExportCollectionItem& Source) {
  nDraw = Source.nDraw;
  nRE = Source.nRE;
  chNFe = Source.chNFe;
  qExport = Source.qExport;
}

void TdetExportCollection::Assign(const TdetExportCollection& Source) {
  AssignItems(Source);
}

void TRastroCollectionItem::Assign(const TRastroCollectionItem& Source) {
  nLote = Source.nLote;
  qLote = Source.qLote;
  dFab = Source.dFab;
  dVal = Source.dVal;
  cAgreg = Source.cAgreg;
}

void TRastroCollection::Assign(const TRastroCollection& Source) {
  AssignItems(Source);
}

// Codes and measures held as strings keep their exact text, so a tpComb of "01" stays "01".
// CombDescricao is a method, not stored data, and so has no line here.
void TveicProd::Assign(const TveicProd& Source) {
  tpOP = Source.tpOP;
  chassi = Source.chassi;
  cCor = Source.cCor;
  xCor = Source.xCor;
  pot = Source.pot;
  Cilin = Source.Cilin;
  pesoL = Source.pesoL;
  pesoB = Source.pesoB;
  nSerie = Source.nSerie;
  tpComb = Source.tpComb;
  nMotor = Source.nMotor;
  CMT = Source.CMT;
  dist = Source.dist;
  anoMod = Source.anoMod;
  anoFab = Source.anoFab;
  tpPint = Source.tpPint;
  tpVeic = Source.tpVeic;
  espVeic = Source.espVeic;
  VIN = Source.VIN;
  condVeic = Source.condVeic;
  cMod = Source.cMod;
  cCorDENATRAN = Source.cCorDENATRAN;
  lota = Source.lota;
  tpRest = Source.tpRest;
}

// The batch fields are separate from those in TRastroCollectionItem, and copying one group never
// updates the other.
void TMedCollectionItem::Assign(const TMedCollectionItem& Source) {
  cProdANVISA = Source.cProdANVISA;
  xMotivoIsencao = Source.xMotivoIsencao;
  nLote = Source.nLote;
  qLote = Source.qLote;
  dFab = Source.dFab;
  dVal = Source.dVal;
  vPMC = Source.vPMC;
}

void TMedCollection::Assign(const TMedCollection& Source) {
  AssignItems(Source);
}

void TArmaCollectionItem::Assign(const TArmaCollectionItem& Source) {
  tpArma = Source.tpArma;
  nSerie = Source.nSerie;
  nCano = Source.nCano;
  descr = Source.descr;
}

void TArmaCollection::Assign(const TArmaCollection& Source) {
  AssignItems(Source);
}

void TCIDE::Assign(const TCIDE& Source) {
  qBCProd = Source.qBCProd;
  vAliqProd = Source.vAliqProd;
  vCIDE = Source.vCIDE;
}

void TICMSComb::Assign(const TICMSComb& Source) {
  vBCICMS = Source.vBCICMS;
  vICMS = Source.vICMS;
  vBCICMSST = Source.vBCICMSST;
  vICMSST = Source.vICMSST;
}

void TICMSInter::Assign(const TICMSInter& Source) {
  vBCICMSSTDest = Source.vBCICMSSTDest;
  vICMSSTDest = Source.vICMSSTDest;
}

void TICMSCons::Assign(const TICMSCons& Source) {
  vBCICMSSTCons = Source.vBCICMSSTCons;
  vICMSSTCons = Source.vICMSSTCons;
  UFcons = Source.UFcons;
}

// Both meter readings are copied as they stand: 1000 and 1040 arrive as 1000 and 1040, and no
// difference is worked out or stored.
void Tencerrante::Assign(const Tencerrante& Source) {
  nBico = Source.nBico;
  nBomba = Source.nBomba;
  nTanque = Source.nTanque;
  vEncIni = Source.vEncIni;
  vEncFin = Source.vEncFin;
}

void TorigCombCollectionItem::Assign(const TorigCombCollectionItem& Source) {
  indImport = Source.indImport;
  cUFOrig = Source.cUFOrig;
  pOrig = Source.pOrig;
}

void TorigCombCollection::Assign(const TorigCombCollection& Source) {
  AssignItems(Source);
}

// The nested groups are held by value, so they exist even when unused and are copied regardless: a
// source vCIDE of 0 replaces a target's 5. UFcons here and ICMSCons.UFcons are independent values.
void TComb::Assign(const TComb& Source) {
  cProdANP = Source.cProdANP;
  pMixGN = Source.pMixGN;
  descANP = Source.descANP;
  pGLP = Source.pGLP;
  pGNn = Source.pGNn;
  pGNi = Source.pGNi;
  vPart = Source.vPart;
  CODIF = Source.CODIF;
  qTemp = Source.qTemp;
  UFcons = Source.UFcons;
  CIDE.Assign(Source.CIDE);
  ICMS.Assign(Source.ICMS);
  ICMSInter.Assign(Source.ICMSInter);
  ICMSCons.Assign(Source.ICMSCons);
  encerrante.Assign(Source.encerrante);
  pBio = Source.pBio;
  origComb.Assign(Source.origComb);
}

void TCredPresumidoCollectionItem::Assign(const TCredPresumidoCollectionItem& Source) {
  cCredPresumido = Source.cCredPresumido;
  pCredPresumido = Source.pCredPresumido;
  vCredPresumido = Source.vCredPresumido;
}

void TCredPresumidoCollection::Assign(const TCredPresumidoCollection& Source) {
  AssignItems(Source);
}

// Amounts are not recomputed: qCom 2, vUnCom 10 and vProd 25 stay exactly so. nItem is copied too,
// so a copy of item 3 is still numbered 3 and must be renumbered by the caller if it joins the
// same invoice.
void TProd::Assign(const TProd& Source) {
  cProd = Source.cProd;
  nItem = Source.nItem;
  cEAN = Source.cEAN;
  cBarra = Source.cBarra;
  xProd = Source.xProd;
  NCM = Source.NCM;
  NVE.Assign(Source.NVE);
  EXTIPI = Source.EXTIPI;
  CFOP = Source.CFOP;
  uCom = Source.uCom;
  qCom = Source.qCom;
  vUnCom = Source.vUnCom;
  vProd = Source.vProd;
  cEANTrib = Source.cEANTrib;
  cBarraTrib = Source.cBarraTrib;
  uTrib = Source.uTrib;
  qTrib = Source.qTrib;
  vUnTrib = Source.vUnTrib;
  vFrete = Source.vFrete;
  vSeg = Source.vSeg;
  vDesc = Source.vDesc;
  vOutro = Source.vOutro;
  IndTot = Source.IndTot;
  DI.Assign(Source.DI);
  xPed = Source.xPed;
  nItemPed = Source.nItemPed;
  detExport.Assign(Source.detExport);
  rastro.Assign(Source.rastro);
  veicProd.Assign(Source.veicProd);
  med.Assign(Source.med);
  arma.Assign(Source.arma);
  comb.Assign(Source.comb);
  nRECOPI = Source.nRECOPI;
  nFCI = Source.nFCI;
  CEST = Source.CEST;
  indEscala = Source.indEscala;
  CNPJFab = Source.CNPJFab;
  cBenef = Source.cBenef;
  CredPresumido.Assign(Source.CredPresumido);
}

void TobsItem::Assign(const TobsItem& Source) {
  xCampo = Source.xCampo;
  xTexto = Source.xTexto;
}

// This nItem is stored apart from TProd::nItem, and neither is derived from the other.
void TDFeReferenciado::Assign(const TDFeReferenciado& Source) {
  chaveAcesso = Source.chaveAcesso;
  nItem = Source.nItem;
}

void TDetCollectionItem::Assign(const TDetCollectionItem& Source) {
  Prod.Assign(Source.Prod);
  Imposto.Assign(Source.Imposto);
  pDevol = Source.pDevol;
  vIPIDevol = Source.vIPIDevol;
  infAdProd = Source.infAdProd;
  // obsCont and obsFisco share the type TobsItem, so swapping them by mistake would still compile.
  obsCont.Assign(Source.obsCont);
  obsFisco.Assign(Source.obsFisco);
  DFeReferenciado.Assign(Source.DFeReferenciado);
}

// No renumbering happens in this method; item numbers live in each item's Prod.nItem, not in the
// list position.
void TDetCollection::Assign(const TDetCollection& Source) {
  AssignItems(Source);
}

}  // namespace vx::invoice
