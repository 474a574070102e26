// generated from tools/gen/nfe_model/nfe_modelo.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#include "invoice/model/nfe_modelo.h"

namespace vx::invoice {

// Copies an invoice field by field, from the root group down to the address and reference groups.
// TNFe::Assign is the entry point: it calls Assign on each group, and a group that holds others
// passes the call on, so every class answers only for its own members. Plain values are
// overwritten without conditions, so an empty or zero source field clears the target's old value.
// Lists go through the inherited AssignItems. Nothing is validated or recomputed on the way, and a
// member left out of its class's Assign would silently keep the target's previous content.
void TinfNFe::Assign(const TinfNFe& Source) {
  // Takes the raw FID, not ID(). With "NFe" plus 44 digits stored, ID() yields the 44 digits;
  // storing that result would make the copy's own ID() cut three more characters and return 41.
  FID = Source.FID;
  Versao = Source.Versao;
}

void TRefNF::Assign(const TRefNF& Source) {
  cUF = Source.cUF;
  AAMM = Source.AAMM;
  CNPJ = Source.CNPJ;
  modelo = Source.modelo;
  serie = Source.serie;
  nNF = Source.nNF;
}

void TRefNFP::Assign(const TRefNFP& Source) {
  cUF = Source.cUF;
  AAMM = Source.AAMM;
  CNPJCPF = Source.CNPJCPF;
  IE = Source.IE;
  // Text here, while the field of the same name in TRefNF is an int32_t, so the two reference
  // classes are not interchangeable.
  modelo = Source.modelo;
  serie = Source.serie;
  nNF = Source.nNF;
}

void TRefECF::Assign(const TRefECF& Source) {
  modelo = Source.modelo;
  nECF = Source.nECF;
  nCOO = Source.nCOO;
}

// Copies all the reference forms side by side, used or not. No field tells which form applies, so
// the target ends up with exactly the source's mix of filled and empty ones.
void TNFrefCollectionItem::Assign(const TNFrefCollectionItem& Source) {
  refNFe = Source.refNFe;
  refNFeSig = Source.refNFeSig;
  refCTe = Source.refCTe;
  RefNF.Assign(Source.RefNF);
  RefNFP.Assign(Source.RefNFP);
  RefECF.Assign(Source.RefECF);
}

// The class adds no fields to its base, so copying the items is the whole job; a field added here
// would need its own line, as vTroco has in TpagCollection.
void TNFrefCollection::Assign(const TNFrefCollection& Source) {
  AssignItems(Source);
}

void TgCompraGov::Assign(const TgCompraGov& Source) {
  tpCompraGov = Source.tpCompraGov;
  pRedutor = Source.pRedutor;
}

void TIde::Assign(const TIde& Source) {
  cUF = Source.cUF;
  cNF = Source.cNF;
  natOp = Source.natOp;
  indPag = Source.indPag;
  modelo = Source.modelo;
  serie = Source.serie;
  nNF = Source.nNF;
  dEmi = Source.dEmi;
  dSaiEnt = Source.dSaiEnt;
  hSaiEnt = Source.hSaiEnt;
  tpNF = Source.tpNF;
  idDest = Source.idDest;
  cMunFG = Source.cMunFG;
  // NFref is a list inside the identification group, so copying an Ide also replaces the target's
  // referenced documents.
  NFref.Assign(Source.NFref);
  tpImp = Source.tpImp;
  tpEmis = Source.tpEmis;
  cDV = Source.cDV;
  tpAmb = Source.tpAmb;
  finNFe = Source.finNFe;
  indFinal = Source.indFinal;
  indPres = Source.indPres;
  indIntermed = Source.indIntermed;
  procEmi = Source.procEmi;
  verProc = Source.verProc;
  dhCont = Source.dhCont;
  xJust = Source.xJust;
  cMunFGIBS = Source.cMunFGIBS;
  indMultaJuros = Source.indMultaJuros;
  gCompraGov.Assign(Source.gCompraGov);
  tipoNotaCredito = Source.tipoNotaCredito;
}

void TenderEmit::Assign(const TenderEmit& Source) {
  xLgr = Source.xLgr;
  nro = Source.nro;
  xCpl = Source.xCpl;
  xBairro = Source.xBairro;
  cMun = Source.cMun;
  xMun = Source.xMun;
  UF = Source.UF;
  CEP = Source.CEP;
  cPais = Source.cPais;
  xPais = Source.xPais;
  fone = Source.fone;
}

void TEmit::Assign(const TEmit& Source) {
  CNPJCPF = Source.CNPJCPF;
  xNome = Source.xNome;
  xFant = Source.xFant;
  EnderEmit.Assign(Source.EnderEmit);
  IE = Source.IE;
  IEST = Source.IEST;
  IM = Source.IM;
  CNAE = Source.CNAE;
  // A new TEmit starts at crtRegimeNormal, but the copy takes whatever the source holds, so that
  // default does not survive an Assign.
  CRT = Source.CRT;
}

void TAvulsa::Assign(const TAvulsa& Source) {
  CNPJ = Source.CNPJ;
  xOrgao = Source.xOrgao;
  matr = Source.matr;
  xAgente = Source.xAgente;
  fone = Source.fone;
  UF = Source.UF;
  nDAR = Source.nDAR;
  dEmi = Source.dEmi;
  vDAR = Source.vDAR;
  repEmi = Source.repEmi;
  dPag = Source.dPag;
}

void TEnderDest::Assign(const TEnderDest& Source) {
  xLgr = Source.xLgr;
  nro = Source.nro;
  xCpl = Source.xCpl;
  xBairro = Source.xBairro;
  cMun = Source.cMun;
  xMun = Source.xMun;
  UF = Source.UF;
  CEP = Source.CEP;
  cPais = Source.cPais;
  xPais = Source.xPais;
  fone = Source.fone;
}

void TDest::Assign(const TDest& Source) {
  CNPJCPF = Source.CNPJCPF;
  idEstrangeiro = Source.idEstrangeiro;
  xNome = Source.xNome;
  // Replaces the country name and code that the TNFe constructor put in the target, even when the
  // source's are empty and 0.
  EnderDest.Assign(Source.EnderDest);
  indIEDest = Source.indIEDest;
  IE = Source.IE;
  ISUF = Source.ISUF;
  IM = Source.IM;
  Email = Source.Email;
}

void TRetirada::Assign(const TRetirada& Source) {
  CNPJCPF = Source.CNPJCPF;
  xNome = Source.xNome;
  xLgr = Source.xLgr;
  nro = Source.nro;
  xCpl = Source.xCpl;
  xBairro = Source.xBairro;
  cMun = Source.cMun;
  xMun = Source.xMun;
  UF = Source.UF;
  CEP = Source.CEP;
  cPais = Source.cPais;
  xPais = Source.xPais;
  fone = Source.fone;
  Email = Source.Email;
  IE = Source.IE;
}

void TEntrega::Assign(const TEntrega& Source) {
  CNPJCPF = Source.CNPJCPF;
  xNome = Source.xNome;
  xLgr = Source.xLgr;
  nro = Source.nro;
  xCpl = Source.xCpl;
  xBairro = Source.xBairro;
  cMun = Source.cMun;
  xMun = Source.xMun;
  UF = Source.UF;
  CEP = Source.CEP;
  cPais = Source.cPais;
  xPais = Source.xPais;
  fone = Source.fone;
  Email = Source.Email;
  IE = Source.IE;
}

void TautXMLCollectionItem::Assign(const TautXMLCollectionItem& Source) {
  CNPJCPF = Source.CNPJCPF;
}

void TautXMLCollection::Assign(const TautXMLCollection& Source) {
  AssignItems(Source);
}

// Presets the country for emitter and recipient only. Retirada and Entrega have the same two
// fields but start with an empty xPais and cPais 0, so code that fills them must set the country
// itself.
TNFe::TNFe() {
  Emit.EnderEmit.xPais = "BRASIL";
  Emit.EnderEmit.cPais = 1058;
  Dest.EnderDest.xPais = "BRASIL";
  Dest.EnderDest.cPais = 1058;
}

// The groups don't depend on one another, so the order of the calls carries no meaning;
// completeness does. A group added to TNFe needs a call here as well as a line in Percorrer.
void TNFe::Assign(const TNFe& Source) {
  infNFe.Assign(Source.infNFe);
  Ide.Assign(Source.Ide);
  Emit.Assign(Source.Emit);
  Avulsa.Assign(Source.Avulsa);
  Dest.Assign(Source.Dest);
  Retirada.Assign(Source.Retirada);
  Entrega.Assign(Source.Entrega);
  autXML.Assign(Source.autXML);
  Det.Assign(Source.Det);
  Total.Assign(Source.Total);
  Transp.Assign(Source.Transp);
  Cobr.Assign(Source.Cobr);
  pag.Assign(Source.pag);
  infIntermed.Assign(Source.infIntermed);
  InfAdic.Assign(Source.InfAdic);
  exporta.Assign(Source.exporta);
  compra.Assign(Source.compra);
  cana.Assign(Source.cana);
  infNFeSupl.Assign(Source.infNFeSupl);
  signature.Assign(Source.signature);
  procNFe.Assign(Source.procNFe);
  infRespTec.Assign(Source.infRespTec);
  agropecuario.Assign(Source.agropecuario);
  IBSCBSSelTot.Assign(Source.IBSCBSSelTot);
}

}  // namespace vx::invoice
