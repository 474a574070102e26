// generated from tools/gen/nfe_model/nfe_leitura.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// The field reads of each group of the NF-e reader, from the group the reader last extracted.
#include <string>

#include "invoice/xml/nfe_reader_campos.h"

namespace vx::invoice::nfer {

// TIde
inline void LerIde(TLeitor& l, TIde& m, [[maybe_unused]] double versao) {
  m.cUF = Inteiro(l, "cUF");
  m.cNF = Inteiro(l, "cNF");
  m.natOp = Texto(l, "natOp");
  m.indPag = Codigo(l, "indPag", &StrToIndpag);
  m.modelo = Inteiro(l, "mod");
  m.serie = Inteiro(l, "serie");
  m.nNF = Inteiro(l, "nNF");
  if (versao >= 3) m.dEmi = Data(l, "dhEmi", tcDatHor);
  if (versao >= 3) m.dSaiEnt = Data(l, "dhSaiEnt", tcDatHor);
  if (versao < 3) m.dEmi = Data(l, "dEmi", tcDat);
  if (versao < 3) m.dSaiEnt = Data(l, "dSaiEnt", tcDat);
  if (versao < 3) m.hSaiEnt = Data(l, "hSaiEnt", tcHor);
  m.tpNF = Codigo(l, "tpNF", &StrToTpNF);
  if (versao >= 3) m.idDest = Codigo(l, "idDest", &StrToDestinoOperacao);
  m.cMunFG = Inteiro(l, "cMunFG");
  m.tpImp = Codigo(l, "tpImp", &StrToTpImp);
  m.tpEmis = Codigo(l, "tpEmis", &StrToTpEmis);
  m.cDV = Inteiro(l, "cDV");
  m.tpAmb = Codigo(l, "tpAmb", &StrToTpAmb);
  m.finNFe = Codigo(l, "finNFe", &StrToFinNFe);
  if (versao >= 3) m.indFinal = Codigo(l, "indFinal", &StrToConsumidorFinal);
  if (versao >= 3) m.indPres = Codigo(l, "indPres", &StrToPresencaComprador);
  if (versao >= 4) m.indIntermed = Codigo(l, "indIntermed", &StrToIndIntermed);
  m.procEmi = Codigo(l, "procEmi", &StrToprocEmi);
  m.verProc = Texto(l, "verProc");
  m.dhCont = Data(l, "dhCont", tcDatHor);
  m.xJust = Texto(l, "xJust");
}

// TNFrefCollectionItem
inline void LerNFref(TLeitor& l, TNFrefCollectionItem& m, [[maybe_unused]] double versao) {
  m.refNFe = Bruto(l, "refNFe");
  m.refNFeSig = Bruto(l, "refNFeSig");
  m.refCTe = Bruto(l, "refCTe");
  m.RefECF.modelo = Codigo(l, "mod", &StrToECFModRef);
  m.RefECF.nECF = Texto(l, "nECF");
  m.RefECF.nCOO = Texto(l, "nCOO");
}

// TRefNF
inline void LerRefNF(TLeitor& l, TRefNF& m, [[maybe_unused]] double versao) {
  m.cUF = Inteiro(l, "cUF");
  m.AAMM = Bruto(l, "AAMM");
  m.CNPJ = Bruto(l, "CNPJ");
  m.modelo = Inteiro(l, "mod");
  m.serie = Inteiro(l, "serie");
  m.nNF = Inteiro(l, "nNF");
}

// TRefNFP
inline void LerRefNFP(TLeitor& l, TRefNFP& m, [[maybe_unused]] double versao) {
  m.cUF = Inteiro(l, "cUF");
  m.AAMM = Bruto(l, "AAMM");
  m.CNPJCPF = l.rCampoCNPJCPF();
  m.IE = Bruto(l, "IE");
  m.modelo = std::to_string(Inteiro(l, "mod"));
  m.serie = Inteiro(l, "serie");
  m.nNF = Inteiro(l, "nNF");
}

// TEmit
inline void LerEmit(TLeitor& l, TEmit& m, [[maybe_unused]] double versao) {
  m.CNPJCPF = l.rCampoCNPJCPF();
  m.xNome = Texto(l, "xNome");
  m.xFant = Texto(l, "xFant");
  m.IE = Texto(l, "IE");
  m.IEST = Texto(l, "IEST");
  m.IM = Texto(l, "IM");
  m.CNAE = Texto(l, "CNAE");
  m.CRT = Codigo(l, "CRT", &StrToCRT);
}

// TenderEmit, TEnderDest
template <class T>
void LerEndereco(TLeitor& l, T& m, [[maybe_unused]] double versao) {
  m.xLgr = Texto(l, "xLgr");
  m.nro = Texto(l, "nro");
  m.xCpl = Texto(l, "xCpl");
  m.xBairro = Texto(l, "xBairro");
  m.cMun = Inteiro(l, "cMun");
  m.xMun = Texto(l, "xMun");
  m.UF = Texto(l, "UF");
  m.CEP = Inteiro(l, "CEP");
  m.cPais = Inteiro(l, "cPais");
  m.xPais = Texto(l, "xPais");
  m.fone = Texto(l, "fone");
}

// TAvulsa
inline void LerAvulsa(TLeitor& l, TAvulsa& m, [[maybe_unused]] double versao) {
  m.CNPJ = Texto(l, "CNPJ");
  m.xOrgao = Texto(l, "xOrgao");
  m.matr = Texto(l, "matr");
  m.xAgente = Texto(l, "xAgente");
  m.fone = Texto(l, "fone");
  m.UF = Texto(l, "UF");
  m.nDAR = Texto(l, "nDAR");
  m.dEmi = Data(l, "dEmi", tcDat);
  m.vDAR = Valor(l, "vDAR");
  m.repEmi = Texto(l, "repEmi");
  m.dPag = Data(l, "dPag", tcDat);
}

// TDest
inline void LerDest(TLeitor& l, TDest& m, [[maybe_unused]] double versao) {
  m.CNPJCPF = l.rCampoCNPJCPF();
  if (versao >= 3) m.idEstrangeiro = Texto(l, "idEstrangeiro");
  m.xNome = Texto(l, "xNome");
  if (versao >= 3) m.indIEDest = Codigo(l, "indIEDest", &StrToindIEDest);
  m.IE = Texto(l, "IE");
  m.ISUF = Texto(l, "ISUF");
  if (versao >= 3) m.IM = Texto(l, "IM");
  m.Email = Texto(l, "email");
}

// TRetirada, TEntrega
template <class T>
void LerLocal(TLeitor& l, T& m, [[maybe_unused]] double versao) {
  m.CNPJCPF = l.rCampoCNPJCPF();
  m.xNome = Texto(l, "xNome");
  m.xLgr = Texto(l, "xLgr");
  m.nro = Texto(l, "nro");
  m.xCpl = Texto(l, "xCpl");
  m.xBairro = Texto(l, "xBairro");
  m.cMun = Inteiro(l, "cMun");
  m.xMun = Texto(l, "xMun");
  m.UF = Texto(l, "UF");
  m.CEP = Inteiro(l, "CEP");
  m.cPais = Inteiro(l, "cPais");
  m.xPais = Texto(l, "xPais");
  m.fone = Texto(l, "fone");
  m.Email = Texto(l, "email");
  m.IE = Texto(l, "IE");
}

// TautXMLCollectionItem
inline void LerautXML(TLeitor& l, TautXMLCollectionItem& m, [[maybe_unused]] double versao) {
  m.CNPJCPF = l.rCampoCNPJCPF();
}

// TICMSTot
inline void LerICMSTot(TLeitor& l, TICMSTot& m, [[maybe_unused]] double versao) {
  m.vBC = Valor(l, "vBC");
  m.vICMS = Valor(l, "vICMS");
  m.vICMSDeson = Valor(l, "vICMSDeson");
  m.vFCPUFDest = Valor(l, "vFCPUFDest");
  m.vICMSUFDest = Valor(l, "vICMSUFDest");
  m.vICMSUFRemet = Valor(l, "vICMSUFRemet");
  m.vFCP = Valor(l, "vFCP");
  m.vBCST = Valor(l, "vBCST");
  m.vST = Valor(l, "vST");
  m.vFCPST = Valor(l, "vFCPST");
  m.vFCPSTRet = Valor(l, "vFCPSTRet");
  m.qBCMono = Valor(l, "qBCMono");
  m.vICMSMono = Valor(l, "vICMSMono");
  m.qBCMonoReten = Valor(l, "qBCMonoReten");
  m.vICMSMonoReten = Valor(l, "vICMSMonoReten");
  m.qBCMonoRet = Valor(l, "qBCMonoRet");
  m.vICMSMonoRet = Valor(l, "vICMSMonoRet");
  m.vProd = Valor(l, "vProd");
  m.vFrete = Valor(l, "vFrete");
  m.vSeg = Valor(l, "vSeg");
  m.vDesc = Valor(l, "vDesc");
  m.vII = Valor(l, "vII");
  m.vIPI = Valor(l, "vIPI");
  m.vIPIDevol = Valor(l, "vIPIDevol");
  m.vPIS = Valor(l, "vPIS");
  m.vCOFINS = Valor(l, "vCOFINS");
  m.vOutro = Valor(l, "vOutro");
  m.vNF = Valor(l, "vNF");
  m.vTotTrib = Valor(l, "vTotTrib");
}

// TISSQNtot
inline void LerISSQNtot(TLeitor& l, TISSQNtot& m, [[maybe_unused]] double versao) {
  m.vServ = Valor(l, "vServ");
  m.vBC = Valor(l, "vBC");
  m.vISS = Valor(l, "vISS");
  m.vPIS = Valor(l, "vPIS");
  m.vCOFINS = Valor(l, "vCOFINS");
  if (versao >= 3) m.dCompet = Data(l, "dCompet", tcDat);
  if (versao >= 3) m.vDeducao = Valor(l, "vDeducao");
  if (versao >= 3) m.vOutro = Valor(l, "vOutro");
  if (versao >= 3) m.vDescIncond = Valor(l, "vDescIncond");
  if (versao >= 3) m.vDescCond = Valor(l, "vDescCond");
  if (versao >= 3) m.vISSRet = Valor(l, "vISSRet");
  if (versao >= 3) m.cRegTrib = CodigoOuVazio(l, "cRegTrib", &StrToRegTribISSQN, TdfeRegTribISSQN::RTISSNenhum);
}

// TretTrib
inline void LerretTrib(TLeitor& l, TretTrib& m, [[maybe_unused]] double versao) {
  m.vRetPIS = Valor(l, "vRetPIS");
  m.vRetCOFINS = Valor(l, "vRetCOFINS");
  m.vRetCSLL = Valor(l, "vRetCSLL");
  m.vBCIRRF = Valor(l, "vBCIRRF");
  m.vIRRF = Valor(l, "vIRRF");
  m.vBCRetPrev = Valor(l, "vBCRetPrev");
  m.vRetPrev = Valor(l, "vRetPrev");
}

// TTransp
inline void LerTransp(TLeitor& l, TTransp& m, [[maybe_unused]] double versao) {
  m.modFrete = Codigo(l, "modFrete", &StrTomodFrete);
  m.vagao = Texto(l, "vagao");
  m.balsa = Texto(l, "balsa");
}

// TTransporta
inline void LerTransporta(TLeitor& l, TTransporta& m, [[maybe_unused]] double versao) {
  m.CNPJCPF = l.rCampoCNPJCPF();
  m.xNome = Texto(l, "xNome");
  m.IE = Texto(l, "IE");
  m.xEnder = Texto(l, "xEnder");
  m.xMun = Texto(l, "xMun");
  m.UF = Texto(l, "UF");
}

// TretTransp
inline void LerretTransp(TLeitor& l, TretTransp& m, [[maybe_unused]] double versao) {
  m.vServ = Valor(l, "vServ");
  m.vBCRet = Valor(l, "vBCRet");
  m.pICMSRet = Valor(l, "pICMSRet");
  m.vICMSRet = Valor(l, "vICMSRet");
  m.CFOP = Bruto(l, "CFOP");
  m.cMunFG = InteiroEstrito("cMunFG", Bruto(l, "cMunFG"));
}

// TveicTransp, TReboqueCollectionItem
template <class T>
void LerVeiculo(TLeitor& l, T& m, [[maybe_unused]] double versao) {
  m.placa = Texto(l, "placa");
  m.UF = Texto(l, "UF");
  m.RNTC = Texto(l, "RNTC");
}

// TVolCollectionItem
inline void LerVol(TLeitor& l, TVolCollectionItem& m, [[maybe_unused]] double versao) {
  m.qVol = Inteiro(l, "qVol");
  m.esp = Texto(l, "esp");
  m.marca = Texto(l, "marca");
  m.nVol = Texto(l, "nVol");
  m.pesoL = Valor(l, "pesoL");
  m.pesoB = Valor(l, "pesoB");
}

// TLacresCollectionItem
inline void LerLacre(TLeitor& l, TLacresCollectionItem& m, [[maybe_unused]] double versao) {
  m.nLacre = Texto(l, "nLacre");
}

// TFat
inline void LerFat(TLeitor& l, TFat& m, [[maybe_unused]] double versao) {
  m.nFat = Texto(l, "nFat");
  m.vOrig = Valor(l, "vOrig");
  m.vDesc = Valor(l, "vDesc");
  m.vLiq = Valor(l, "vLiq");
}

// TDupCollectionItem
inline void LerDup(TLeitor& l, TDupCollectionItem& m, [[maybe_unused]] double versao) {
  m.nDup = Texto(l, "nDup");
  m.dVenc = Data(l, "dVenc", tcDat);
  m.vDup = Valor(l, "vDup");
}

// TpagCollectionItem
inline void LerPag(TLeitor& l, TpagCollectionItem& m, [[maybe_unused]] double versao) {
  m.indPag = Codigo(l, "indPag", &StrToIndpag);
  m.tPag = Codigo(l, "tPag", &StrToFormaPagamento);
  m.xPag = Texto(l, "xPag");
  m.vPag = Valor(l, "vPag");
  m.dPag = Data(l, "dPag", tcDat);
  m.CNPJPag = Texto(l, "CNPJPag");
  m.UFPag = Texto(l, "UFPag");
}

// TpagCollectionItem
inline void LerCard(TLeitor& l, TpagCollectionItem& m, [[maybe_unused]] double versao) {
  m.tpIntegra = Codigo(l, "tpIntegra", &StrTotpIntegra);
  m.CNPJ = Texto(l, "CNPJ");
  m.tBand = Codigo(l, "tBand", &StrToBandeiraCartao);
  m.cAut = Texto(l, "cAut");
  m.CNPJReceb = Texto(l, "CNPJReceb");
  m.idTermPag = Texto(l, "idTermPag");
}

// TinfIntermed
inline void LerinfIntermed(TLeitor& l, TinfIntermed& m, [[maybe_unused]] double versao) {
  m.CNPJ = Texto(l, "CNPJ");
  m.idCadIntTran = Texto(l, "idCadIntTran");
}

// TInfAdic
inline void LerInfAdic(TLeitor& l, TInfAdic& m, [[maybe_unused]] double versao) {
  m.infAdFisco = Texto(l, "infAdFisco");
  m.infCpl = Texto(l, "infCpl");
}

// TobsContCollectionItem, TobsFiscoCollectionItem
template <class T>
void LerObs(TLeitor& l, T& m, [[maybe_unused]] double versao) {
  m.xCampo = l.rAtributo("xCampo");
  m.xTexto = Texto(l, "xTexto");
}

// TprocRefCollectionItem
inline void LerprocRef(TLeitor& l, TprocRefCollectionItem& m, [[maybe_unused]] double versao) {
  m.nProc = Texto(l, "nProc");
  m.indProc = Codigo(l, "indProc", &StrToindProc);
  m.tpAto = Codigo(l, "tpAto", &StrTotpAto);
}

// TExporta
inline void LerExporta(TLeitor& l, TExporta& m, [[maybe_unused]] double versao) {
  m.UFembarq = Texto(l, "UFEmbarq");
  m.xLocEmbarq = Texto(l, "xLocEmbarq");
  m.UFSaidaPais = Texto(l, "UFSaidaPais");
  m.xLocExporta = Texto(l, "xLocExporta");
  m.xLocDespacho = Texto(l, "xLocDespacho");
}

// TCompra
inline void LerCompra(TLeitor& l, TCompra& m, [[maybe_unused]] double versao) {
  m.xNEmp = Texto(l, "xNEmp");
  m.xPed = Texto(l, "xPed");
  m.xCont = Texto(l, "xCont");
}

// Tcana
inline void LerCana(TLeitor& l, Tcana& m, [[maybe_unused]] double versao) {
  m.safra = Texto(l, "safra");
  m.ref = Texto(l, "ref");
  m.qTotMes = Real(l, "qTotMes");
  m.qTotAnt = Real(l, "qTotAnt");
  m.qTotGer = Real(l, "qTotGer");
  m.vFor = Valor(l, "vFor");
  m.vTotDed = Valor(l, "vTotDed");
  m.vLiqFor = Valor(l, "vLiqFor");
}

// TForDiaCollectionItem
inline void LerForDia(TLeitor& l, TForDiaCollectionItem& m, [[maybe_unused]] double versao) {
  m.dia = InteiroEstrito("dia", l.rAtributo("dia"));
  m.qtde = Valor(l, "qtde");
}

// TDeducCollectionItem
inline void LerDeduc(TLeitor& l, TDeducCollectionItem& m, [[maybe_unused]] double versao) {
  m.xDed = Texto(l, "xDed");
  m.vDed = Valor(l, "vDed");
}

// TinfRespTec
inline void LerinfRespTec(TLeitor& l, TinfRespTec& m, [[maybe_unused]] double versao) {
  m.CNPJ = Texto(l, "CNPJ");
  m.xContato = Texto(l, "xContato");
  m.email = Texto(l, "email");
  m.fone = Texto(l, "fone");
  m.idCSRT = Inteiro(l, "idCSRT");
  m.hashCSRT = Texto(l, "hashCSRT");
}

// TSignatureValores
inline void LerAssinatura(TLeitor& l, TSignatureValores& m, [[maybe_unused]] double versao) {
  m.URI = l.rAtributo("Reference URI");
  m.DigestValue = Texto(l, "DigestValue");
  m.SignatureValue = Texto(l, "SignatureValue");
  m.X509Certificate = Texto(l, "X509Certificate");
}

// TinfNFeSupl
inline void LerinfNFeSupl(TLeitor& l, TinfNFeSupl& m, [[maybe_unused]] double versao) {
  m.qrCode = Texto(l, "qrCode");
  m.urlChave = Texto(l, "urlChave");
}

// TguiaTransito
inline void LerguiaTransito(TLeitor& l, TguiaTransito& m, [[maybe_unused]] double versao) {
  m.UFGuia = Texto(l, "UFGuia");
  m.tpGuia = Codigo(l, "tpGuia", &StrToTtpGuia);
  m.serieGuia = Texto(l, "serieGuia");
  m.nGuia = std::to_string(Inteiro(l, "nGuia"));
}

// TdefensivoCollectionItem
inline void LerDefensivo(TLeitor& l, TdefensivoCollectionItem& m, [[maybe_unused]] double versao) {
  m.nReceituario = Texto(l, "nReceituario");
  m.CPFRespTec = Texto(l, "CPFRespTec");
}

// TProcNFeValores
inline void LerprotNFe(TLeitor& l, TProcNFeValores& m, [[maybe_unused]] double versao) {
  m.Versao = l.rAtributo("versao");
  m.tpAmb = Codigo(l, "tpAmb", &StrToTpAmb);
  m.verAplic = Texto(l, "verAplic");
  m.chNFe = Texto(l, "chNFe");
  m.dhRecbto = Data(l, "dhRecbto", tcDatHor);
  m.nProt = Texto(l, "nProt");
  m.digVal = Texto(l, "digVal");
  m.cStat = Inteiro(l, "cStat");
  m.xMotivo = Texto(l, "xMotivo");
  m.cMsg = Inteiro(l, "cMsg");
  m.xMsg = Texto(l, "xMsg");
}

}  // namespace vx::invoice::nfer
