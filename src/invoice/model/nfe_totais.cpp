// generated from tools/gen/nfe_model/nfe_totais.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#include "invoice/model/nfe_totais.h"

namespace vx::invoice {

// Copies the totals, transport, billing, payment and closing groups of an invoice, each class
// handling its own members and calling Assign on the groups nested in it. Totals are stored
// values: copying never adds them up again from items or sub-groups, so a source whose figures
// disagree gives a copy that disagrees in the same way. Collections hand their items to the
// inherited AssignItems, and the payment list also carries a field of its own. Every assignment is
// unconditional, so a reused target loses its earlier values, including any defaults set at
// construction.
void TICMSTot::Assign(const TICMSTot& Source) {
  vBC = Source.vBC;
  vICMS = Source.vICMS;
  vICMSDeson = Source.vICMSDeson;
  vFCPUFDest = Source.vFCPUFDest;
  vICMSUFDest = Source.vICMSUFDest;
  vICMSUFRemet = Source.vICMSUFRemet;
  vFCP = Source.vFCP;
  vBCST = Source.vBCST;
  vST = Source.vST;
  vFCPST = Source.vFCPST;
  vFCPSTRet = Source.vFCPSTRet;
  vProd = Source.vProd;
  vFrete = Source.vFrete;
  vSeg = Source.vSeg;
  vDesc = Source.vDesc;
  vII = Source.vII;
  vIPI = Source.vIPI;
  vIPIDevol = Source.vIPIDevol;
  vPIS = Source.vPIS;
  vCOFINS = Source.vCOFINS;
  vOutro = Source.vOutro;
  vNF = Source.vNF;
  vTotTrib = Source.vTotTrib;
  vICMSMono = Source.vICMSMono;
  vICMSMonoReten = Source.vICMSMonoReten;
  vICMSMonoRet = Source.vICMSMonoRet;
  // The three qBC members are held as Currency like the amounts above, so they share that type's
  // precision.
  qBCMono = Source.qBCMono;
  qBCMonoReten = Source.qBCMonoReten;
  qBCMonoRet = Source.qBCMonoRet;
}

void TISSQNtot::Assign(const TISSQNtot& Source) {
  vServ = Source.vServ;
  vBC = Source.vBC;
  vISS = Source.vISS;
  vPIS = Source.vPIS;
  vCOFINS = Source.vCOFINS;
  dCompet = Source.dCompet;
  vDeducao = Source.vDeducao;
  vOutro = Source.vOutro;
  vDescIncond = Source.vDescIncond;
  vDescCond = Source.vDescCond;
  vISSRet = Source.vISSRet;
  cRegTrib = Source.cRegTrib;
}

void TretTrib::Assign(const TretTrib& Source) {
  vRetPIS = Source.vRetPIS;
  vRetCOFINS = Source.vRetCOFINS;
  vRetCSLL = Source.vRetCSLL;
  vBCIRRF = Source.vBCIRRF;
  vIRRF = Source.vIRRF;
  vBCRetPrev = Source.vBCRetPrev;
  vRetPrev = Source.vRetPrev;
}

// The three groups are copied whether or not they are filled; vBC, vPIS, vCOFINS and vOutro exist
// in both ICMSTot and ISSQNtot as separate values.
void TTotal::Assign(const TTotal& Source) {
  ICMSTot.Assign(Source.ICMSTot);
  ISSQNtot.Assign(Source.ISSQNtot);
  retTrib.Assign(Source.retTrib);
}

void TgSel::Assign(const TgSel& Source) {
  vBCSel = Source.vBCSel;
  vImpSel = Source.vImpSel;
}

void TgIBSUFTot::Assign(const TgIBSUFTot& Source) {
  vDif = Source.vDif;
  vDevTrib = Source.vDevTrib;
  vDeson = Source.vDeson;
  vIBSUF = Source.vIBSUF;
}

void TgIBSMunTot::Assign(const TgIBSMunTot& Source) {
  vDif = Source.vDif;
  vDevTrib = Source.vDevTrib;
  vDeson = Source.vDeson;
  vIBSMun = Source.vIBSMun;
  // vIBSTot is stored in this municipal group, not in the enclosing TgIBS, so it reaches the copy
  // only through gIBSMunTot.
  vIBSTot = Source.vIBSTot;
}

void TgIBS::Assign(const TgIBS& Source) {
  gIBSUFTot.Assign(Source.gIBSUFTot);
  gIBSMunTot.Assign(Source.gIBSMunTot);
  vCresPres = Source.vCresPres;
  vCredPresCondSus = Source.vCredPresCondSus;
}

// Here the two credit amounts sit beside the tax itself, whereas for IBS they belong to the parent
// TgIBS and not to its state and municipal parts.
void TgCBSTot::Assign(const TgCBSTot& Source) {
  vCresPres = Source.vCresPres;
  vCredPresCondSus = Source.vCredPresCondSus;
  vDif = Source.vDif;
  vDevTrib = Source.vDevTrib;
  vDeson = Source.vDeson;
  vCBS = Source.vCBS;
}

void TgMono::Assign(const TgMono& Source) {
  vTotIBSMono = Source.vTotIBSMono;
  vTotCBSMono = Source.vTotCBSMono;
}

// These totals are doubles all the way down, unlike the Currency fields of TTotal. The copy keeps
// the exact double; any rounding or comparison with Currency amounts is left to the code that uses
// them.
void TIBSCBSSelTot::Assign(const TIBSCBSSelTot& Source) {
  gSel.Assign(Source.gSel);
  vBCIBSCBS = Source.vBCIBSCBS;
  gIBS.Assign(Source.gIBS);
  gCBS.Assign(Source.gCBS);
  gMono.Assign(Source.gMono);
  vTotNF = Source.vTotNF;
}

void TTransporta::Assign(const TTransporta& Source) {
  CNPJCPF = Source.CNPJCPF;
  xNome = Source.xNome;
  IE = Source.IE;
  xEnder = Source.xEnder;
  xMun = Source.xMun;
  UF = Source.UF;
}

void TretTransp::Assign(const TretTransp& Source) {
  vServ = Source.vServ;
  vBCRet = Source.vBCRet;
  // Held as Currency like the amounts around it, so this member has that type's precision and not
  // a double's.
  pICMSRet = Source.pICMSRet;
  vICMSRet = Source.vICMSRet;
  CFOP = Source.CFOP;
  cMunFG = Source.cMunFG;
}

void TveicTransp::Assign(const TveicTransp& Source) {
  placa = Source.placa;
  UF = Source.UF;
  RNTC = Source.RNTC;
}

void TLacresCollectionItem::Assign(const TLacresCollectionItem& Source) {
  nLacre = Source.nLacre;
}

void TLacresCollection::Assign(const TLacresCollection& Source) {
  AssignItems(Source);
}

void TVolCollectionItem::Assign(const TVolCollectionItem& Source) {
  qVol = Source.qVol;
  esp = Source.esp;
  marca = Source.marca;
  nVol = Source.nVol;
  pesoL = Source.pesoL;
  pesoB = Source.pesoB;
  // Each volume owns its list of seals, so copying a volume list also copies a list within every
  // item.
  Lacres.Assign(Source.Lacres);
}

void TVolCollection::Assign(const TVolCollection& Source) {
  AssignItems(Source);
}

// Has the same three fields as TveicTransp but is an unrelated type; a field added to one must be
// added to the other separately if both need it.
void TReboqueCollectionItem::Assign(const TReboqueCollectionItem& Source) {
  placa = Source.placa;
  UF = Source.UF;
  RNTC = Source.RNTC;
}

void TReboqueCollection::Assign(const TReboqueCollection& Source) {
  AssignItems(Source);
}

// Mixes single groups with two lists, Vol and Reboque. The vehicle, trailers, vagao and balsa are
// all copied together; no choice between them is made here.
void TTransp::Assign(const TTransp& Source) {
  modFrete = Source.modFrete;
  Transporta.Assign(Source.Transporta);
  retTransp.Assign(Source.retTransp);
  veicTransp.Assign(Source.veicTransp);
  Vol.Assign(Source.Vol);
  Reboque.Assign(Source.Reboque);
  vagao = Source.vagao;
  balsa = Source.balsa;
}

// vLiq is copied as stored and not derived from vOrig and vDesc, so changing either of those on
// the copy leaves vLiq as it was.
void TFat::Assign(const TFat& Source) {
  nFat = Source.nFat;
  vOrig = Source.vOrig;
  vDesc = Source.vDesc;
  vLiq = Source.vLiq;
}

void TDupCollectionItem::Assign(const TDupCollectionItem& Source) {
  nDup = Source.nDup;
  dVenc = Source.dVenc;
  vDup = Source.vDup;
}

void TDupCollection::Assign(const TDupCollection& Source) {
  AssignItems(Source);
}

void TCobr::Assign(const TCobr& Source) {
  Fat.Assign(Source.Fat);
  Dup.Assign(Source.Dup);
}

void TpagCollectionItem::Assign(const TpagCollectionItem& Source) {
  indPag = Source.indPag;
  tPag = Source.tPag;
  xPag = Source.xPag;
  vPag = Source.vPag;
  tpIntegra = Source.tpIntegra;
  CNPJ = Source.CNPJ;
  // A new item holds 255 here, meaning no brand. The copy passes that value on unchanged, so code
  // that switches on tBand must expect a value outside the named brands.
  tBand = Source.tBand;
  cAut = Source.cAut;
  dPag = Source.dPag;
  CNPJPag = Source.CNPJPag;
  UFPag = Source.UFPag;
  CNPJReceb = Source.CNPJReceb;
  idTermPag = Source.idTermPag;
}

void TpagCollection::Assign(const TpagCollection& Source) {
  // AssignItems belongs to the base class, which knows nothing of vTroco. Without this line, a
  // target holding 5.00 in change would keep it after receiving the payments of a source with
  // 0.00.
  vTroco = Source.vTroco;
  AssignItems(Source);
}

void TinfIntermed::Assign(const TinfIntermed& Source) {
  CNPJ = Source.CNPJ;
  idCadIntTran = Source.idCadIntTran;
}

void TobsContCollectionItem::Assign(const TobsContCollectionItem& Source) {
  xCampo = Source.xCampo;
  xTexto = Source.xTexto;
}

void TobsContCollection::Assign(const TobsContCollection& Source) {
  AssignItems(Source);
}

// Same shape as TobsContCollectionItem, but a distinct type, so entries cannot be moved between
// the two lists by Assign.
void TobsFiscoCollectionItem::Assign(const TobsFiscoCollectionItem& Source) {
  xCampo = Source.xCampo;
  xTexto = Source.xTexto;
}

void TobsFiscoCollection::Assign(const TobsFiscoCollection& Source) {
  AssignItems(Source);
}

void TprocRefCollectionItem::Assign(const TprocRefCollectionItem& Source) {
  nProc = Source.nProc;
  indProc = Source.indProc;
  tpAto = Source.tpAto;
}

void TprocRefCollection::Assign(const TprocRefCollection& Source) {
  AssignItems(Source);
}

// Two free texts and three independent lists; an empty source text clears the target's, it is not
// appended to it.
void TInfAdic::Assign(const TInfAdic& Source) {
  infAdFisco = Source.infAdFisco;
  infCpl = Source.infCpl;
  obsCont.Assign(Source.obsCont);
  obsFisco.Assign(Source.obsFisco);
  procRef.Assign(Source.procRef);
}

void TExporta::Assign(const TExporta& Source) {
  UFembarq = Source.UFembarq;
  xLocEmbarq = Source.xLocEmbarq;
  UFSaidaPais = Source.UFSaidaPais;
  xLocExporta = Source.xLocExporta;
  xLocDespacho = Source.xLocDespacho;
}

void TCompra::Assign(const TCompra& Source) {
  xNEmp = Source.xNEmp;
  xPed = Source.xPed;
  xCont = Source.xCont;
}

void TForDiaCollectionItem::Assign(const TForDiaCollectionItem& Source) {
  dia = Source.dia;
  qtde = Source.qtde;
}

void TForDiaCollection::Assign(const TForDiaCollection& Source) {
  AssignItems(Source);
}

void TDeducCollectionItem::Assign(const TDeducCollectionItem& Source) {
  xDed = Source.xDed;
  vDed = Source.vDed;
}

void TDeducCollection::Assign(const TDeducCollection& Source) {
  AssignItems(Source);
}

// Copies the daily supplies and deductions along with their totals. The totals are not
// recalculated from the lists, so code that edits fordia or deduc on a copy must also update the
// totals.
void Tcana::Assign(const Tcana& Source) {
  safra = Source.safra;
  ref = Source.ref;
  fordia.Assign(Source.fordia);
  // The three quantity totals are doubles, while each day's qtde is a Currency; adding up the days
  // to compare with them crosses the two types.
  qTotMes = Source.qTotMes;
  qTotAnt = Source.qTotAnt;
  qTotGer = Source.qTotGer;
  deduc.Assign(Source.deduc);
  vFor = Source.vFor;
  vTotDed = Source.vTotDed;
  vLiqFor = Source.vLiqFor;
}

void TinfNFeSupl::Assign(const TinfNFeSupl& Source) {
  qrCode = Source.qrCode;
  urlChave = Source.urlChave;
}

void TinfRespTec::Assign(const TinfRespTec& Source) {
  CNPJ = Source.CNPJ;
  xContato = Source.xContato;
  email = Source.email;
  fone = Source.fone;
  idCSRT = Source.idCSRT;
  // The hash is carried over as text and not recomputed, so it still reflects the source's data if
  // the copy is changed afterwards.
  hashCSRT = Source.hashCSRT;
}

void TdefensivoCollectionItem::Assign(const TdefensivoCollectionItem& Source) {
  nReceituario = Source.nReceituario;
  CPFRespTec = Source.CPFRespTec;
}

void TdefensivoCollection::Assign(const TdefensivoCollection& Source) {
  AssignItems(Source);
}

void TguiaTransito::Assign(const TguiaTransito& Source) {
  UFGuia = Source.UFGuia;
  // Starts as tpgNenhum in a new object; copying from an unfilled source sets the target back to
  // that value.
  tpGuia = Source.tpGuia;
  serieGuia = Source.serieGuia;
  nGuia = Source.nGuia;
}

// Copies both the defensivo list and the transit guide; neither excludes the other here.
void Tagropecuario::Assign(const Tagropecuario& Source) {
  defensivo.Assign(Source.defensivo);
  guiaTransito.Assign(Source.guiaTransito);
}

}  // namespace vx::invoice
