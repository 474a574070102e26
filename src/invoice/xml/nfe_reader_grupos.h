// generated from tools/gen/nfe_model/nfe_leitura.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// The field reads of each group of the NF-e reader, from the group the reader last extracted.
#include <string>

#include "invoice/xml/nfe_reader_campos.h"

namespace vx::invoice::nfer {

// TIde
inline void LerIde(TLeitor& l, TIde& m, [[maybe_unused]] double versao) {
  // An absent element reads 0 here, so a written zero and a missing one look the same in the
  // integer members of this group.
  m.cUF = Inteiro(l, "cUF");
  // Zero is not the final value for a missing code: TNFeR::LerIde turns 0 into -2 right after this
  // call, whether the element was left out or written as zeros.
  m.cNF = Inteiro(l, "cNF");
  m.natOp = Texto(l, "natOp");
  // Codigo discards the conversion's ok flag, so a missing or unknown code raises nothing here and
  // yields whatever StrToIndpag gives for that text.
  m.indPag = Codigo(l, "indPag", &StrToIndpag);
  m.modelo = Inteiro(l, "mod");
  m.serie = Inteiro(l, "serie");
  m.nNF = Inteiro(l, "nNF");
  // The version picks one of two disjoint sets of date elements. For 3.10 or 4.00 the issue and
  // exit moments come from the date-time elements; for 2.00 they come from dEmi and dSaiEnt, with
  // the exit time apart in hSaiEnt. Both forms fill the same dEmi and dSaiEnt members, so a change
  // to one guard needs the matching change in the other.
  if (versao >= 3) m.dEmi = Data(l, "dhEmi", tcDatHor);
  if (versao >= 3) m.dSaiEnt = Data(l, "dhSaiEnt", tcDatHor);
  if (versao < 3) m.dEmi = Data(l, "dEmi", tcDat);
  if (versao < 3) m.dSaiEnt = Data(l, "dSaiEnt", tcDat);
  // From 3.00 on this member is not assigned at all and keeps what the model held before; the time
  // of exit is then part of dSaiEnt.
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
  // Guarded at 4, not 3: a 3.10 note leaves this member as it was, while indFinal and indPres
  // above are read for it.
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
  // The current group is the whole NFref, and refNF and refNFP also have a mod element. With one
  // of those inside, this member gets the conversion of their model, so a value here does not by
  // itself show that an ECF was referenced.
  m.RefECF.modelo = Codigo(l, "mod", &StrToECFModRef);
  m.RefECF.nECF = Texto(l, "nECF");
  m.RefECF.nCOO = Texto(l, "nCOO");
}

// TRefNF
inline void LerRefNF(TLeitor& l, TRefNF& m, [[maybe_unused]] double versao) {
  // LerRefNF is called with NFref still as the current group; nobody extracts refNF first. The
  // caller's test for a non-blank refNF is what keeps these reads from filling the member out of
  // another kind of reference.
  m.cUF = Inteiro(l, "cUF");
  // Year and month stay text because an integer would drop a leading zero: 0912 would become 912.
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
  // This read takes no tag name and works on the current group, so its result depends on which
  // group was extracted last.
  m.CNPJCPF = l.rCampoCNPJCPF();
  m.IE = Bruto(l, "IE");
  // Passing through an integer normalises the text: 04 is stored as 4, and a missing element is
  // stored as 0, never as the empty text. TRefNF keeps the same element as a number.
  m.modelo = std::to_string(Inteiro(l, "mod"));
  m.serie = Inteiro(l, "serie");
  m.nNF = Inteiro(l, "nNF");
}

// TEmit
inline void LerEmit(TLeitor& l, TEmit& m, [[maybe_unused]] double versao) {
  // Needs emit as the current group. LerPartes extracts emit again before it looks for enderEmit,
  // so the address is read only after this call is done.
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
  // One body serves both address types, so a member added here must exist in TenderEmit and in
  // TEnderDest.
  m.xLgr = Texto(l, "xLgr");
  m.nro = Texto(l, "nro");
  m.xCpl = Texto(l, "xCpl");
  m.xBairro = Texto(l, "xBairro");
  m.cMun = Inteiro(l, "cMun");
  m.xMun = Texto(l, "xMun");
  m.UF = Texto(l, "UF");
  // As an integer the postal code loses its leading zeros: 01234000 is held as 1234000, and
  // showing it calls for padding to eight digits.
  m.CEP = Inteiro(l, "CEP");
  // A 0 here is the signal LerEnderecoNacional acts on, replacing it with 1058. It tests xPais
  // separately, so a note that writes only one of the two has just the other filled in.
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
  // The date-only form is used whatever the version, unlike the issue date in LerIde.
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
  // For a 2.00 note that has a dest, this member keeps its earlier value. The default
  // inNaoContribuinte is set by LerPartes only when the whole dest group is absent, whatever the
  // version.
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
  // No national default follows for pickup and delivery places: LerPartes calls this function
  // directly, so a country left out stays 0 with an empty name.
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

// TDetCollectionItem
inline void LerDet(TLeitor& l, TDetCollectionItem& m, [[maybe_unused]] double versao) {
  // The current group is still the whole det that LerItens extracted. LerItem therefore makes this
  // call first, before LerProduto makes prod the current group.
  m.infAdProd = Texto(l, "infAdProd");
}

// TProd
inline void LerProd(TLeitor& l, TProd& m, [[maybe_unused]] double versao) {
  m.cProd = Texto(l, "cProd");
  m.cEAN = Texto(l, "cEAN");
  m.cBarra = Texto(l, "cBarra");
  m.xProd = Texto(l, "xProd");
  m.NCM = Texto(l, "NCM");
  m.CEST = Texto(l, "CEST");
  // Below 4.00 these three members keep what the new list item started with, because the reader
  // assigns them nothing.
  if (versao >= 4) m.indEscala = Codigo(l, "indEscala", &StrToIndEscala);
  if (versao >= 4) m.CNPJFab = Texto(l, "CNPJFab");
  if (versao >= 4) m.cBenef = Texto(l, "cBenef");
  m.EXTIPI = Texto(l, "EXTIPI");
  m.CFOP = Bruto(l, "CFOP");
  m.uCom = Texto(l, "uCom");
  // Under a strict read a missing quantity is refused here by name; otherwise it reads 0.
  // LerProduto calls LerProd even when the det has no prod, so in strict mode such an item stops
  // at this line.
  m.qCom = ValorImpresso(l, "qCom");
  // The unit price is a double while quantity and total are Currency, so comparing their product
  // with vProd calls for rounding.
  m.vUnCom = RealImpresso(l, "vUnCom");
  m.vProd = ValorImpresso(l, "vProd");
  m.cEANTrib = Texto(l, "cEANTrib");
  m.cBarraTrib = Texto(l, "cBarraTrib");
  m.uTrib = Texto(l, "uTrib");
  // The taxable quantity and unit price use the plain reads: leaving them out gives 0 even under a
  // strict read, unlike qCom, vUnCom and vProd.
  m.qTrib = Valor(l, "qTrib");
  m.vUnTrib = Real(l, "vUnTrib");
  m.vFrete = Valor(l, "vFrete");
  m.vSeg = Valor(l, "vSeg");
  m.vDesc = Valor(l, "vDesc");
  m.vOutro = Valor(l, "vOutro");
  // The lookup goes through an integer, so 01 and 1 select the same entry, and a missing element
  // is looked up as 0 rather than as the empty text.
  m.IndTot = CodigoDeInteiro(l, "indTot", &StrToindTot);
  m.xPed = Texto(l, "xPed");
  m.nItemPed = Texto(l, "nItemPed");
  m.nRECOPI = Texto(l, "nRECOPI");
  m.nFCI = Texto(l, "nFCI");
}

// TCredPresumidoCollectionItem
inline void LerCredPresumido(TLeitor& l, TCredPresumidoCollectionItem& m, [[maybe_unused]] double versao) {
  // The loop that calls this extracts gCred at level 2, the level prod stood at. That is why
  // LerProduto extracts prod again before it goes on to the level 3 groups.
  m.cCredPresumido = Texto(l, "cCredPresumido");
  m.pCredPresumido = Real(l, "pCredPresumido");
  m.vCredPresumido = Real(l, "vCredPresumido");
}

// TNVECollectionItem
inline void LerNVE(TLeitor& l, TNVECollectionItem& m, [[maybe_unused]] double versao) {
  // The repeated element is itself the field: each NVE is extracted as a group and the same tag is
  // then read from it. This works only while an extraction keeps the element's own tags.
  m.NVE = Texto(l, "NVE");
}

// TDICollectionItem
inline void LerDI(TLeitor& l, TDICollectionItem& m, [[maybe_unused]] double versao) {
  m.nDi = Texto(l, "nDI");
  m.dDi = Data(l, "dDI", tcDat);
  m.xLocDesemb = Texto(l, "xLocDesemb");
  m.UFDesemb = Texto(l, "UFDesemb");
  m.dDesemb = Data(l, "dDesemb", tcDat);
  // As with indTot, an absent element is looked up as 0, and the same holds for tpIntermedio
  // below.
  m.tpViaTransp = CodigoDeInteiro(l, "tpViaTransp", &StrToTipoViaTransp);
  m.vAFRMM = Valor(l, "vAFRMM");
  m.tpIntermedio = CodigoDeInteiro(l, "tpIntermedio", &StrToTipoIntermedio);
  // Although the member is called CNPJ, it is filled by the same read as the CNPJCPF members
  // elsewhere, not by a read of the CNPJ tag alone.
  m.CNPJ = l.rCampoCNPJCPF();
  m.UFTerceiro = Texto(l, "UFTerceiro");
  // All of the DI's own fields must be read before the caller loops over adi, since that loop
  // makes each adi the current group.
  m.cExportador = Texto(l, "cExportador");
}

// TAdiCollectionItem
inline void LerAdi(TLeitor& l, TAdiCollectionItem& m, [[maybe_unused]] double versao) {
  m.nAdicao = Inteiro(l, "nAdicao");
  m.nSeqAdi = Inteiro(l, "nSeqAdic");
  m.cFabricante = Texto(l, "cFabricante");
  m.vDescDI = Valor(l, "vDescDI");
  m.nDraw = Texto(l, "nDraw");
}

// TdetExportCollectionItem
inline void LerDetExport(TLeitor& l, TdetExportCollectionItem& m, [[maybe_unused]] double versao) {
  // One list item is filled in two steps: this field from detExport, then the three of
  // LerExportInd after exportInd has been extracted one level deeper. Neither call touches the
  // other's members.
  m.nDraw = Texto(l, "nDraw");
}

// TdetExportCollectionItem
inline void LerExportInd(TLeitor& l, TdetExportCollectionItem& m, [[maybe_unused]] double versao) {
  m.nRE = Texto(l, "nRE");
  m.chNFe = Texto(l, "chNFe");
  m.qExport = Valor(l, "qExport");
}

// TRastroCollectionItem
inline void LerRastro(TLeitor& l, TRastroCollectionItem& m, [[maybe_unused]] double versao) {
  m.nLote = Texto(l, "nLote");
  m.qLote = Valor(l, "qLote");
  m.dFab = Data(l, "dFab", tcDat);
  m.dVal = Data(l, "dVal", tcDat);
  m.cAgreg = Texto(l, "cAgreg");
}

// TveicProd
inline void LerVeicProd(TLeitor& l, TveicProd& m, [[maybe_unused]] double versao) {
  m.tpOP = Codigo(l, "tpOp", &StrTotpOP);
  m.chassi = Texto(l, "chassi");
  m.cCor = Texto(l, "cCor");
  m.xCor = Texto(l, "xCor");
  m.pot = Texto(l, "pot");
  m.Cilin = Texto(l, "cilin");
  // The vehicle's weights are text here, whereas the weights of a transport volume in LerVol are
  // Currency; the equal names do not mean equal types.
  m.pesoL = Texto(l, "pesoL");
  m.pesoB = Texto(l, "pesoB");
  m.nSerie = Texto(l, "nSerie");
  m.tpComb = Texto(l, "tpComb");
  m.nMotor = Texto(l, "nMotor");
  m.CMT = Texto(l, "CMT");
  m.dist = Texto(l, "dist");
  m.anoMod = Inteiro(l, "anoMod");
  m.anoFab = Inteiro(l, "anoFab");
  m.tpPint = Texto(l, "tpPint");
  m.tpVeic = Inteiro(l, "tpVeic");
  m.espVeic = Inteiro(l, "espVeic");
  m.VIN = Texto(l, "VIN");
  m.condVeic = Codigo(l, "condVeic", &StrTocondVeic);
  m.cMod = Texto(l, "cMod");
  m.cCorDENATRAN = Texto(l, "cCorDENATRAN");
  m.lota = Inteiro(l, "lota");
  m.tpRest = Inteiro(l, "tpRest");
}

// TMedCollectionItem
inline void LerMed(TLeitor& l, TMedCollectionItem& m, [[maybe_unused]] double versao) {
  m.cProdANVISA = Texto(l, "cProdANVISA");
  m.xMotivoIsencao = Texto(l, "xMotivoIsencao");
  // Lot data written inside med goes to this item only. Lots written as rastro groups have their
  // own list in the product, and nothing here merges the two.
  m.nLote = Texto(l, "nLote");
  m.qLote = Valor(l, "qLote");
  m.dFab = Data(l, "dFab", tcDat);
  m.dVal = Data(l, "dVal", tcDat);
  m.vPMC = Valor(l, "vPMC");
}

// TArmaCollectionItem
inline void LerArma(TLeitor& l, TArmaCollectionItem& m, [[maybe_unused]] double versao) {
  m.tpArma = Codigo(l, "tpArma", &StrTotpArma);
  m.nSerie = Texto(l, "nSerie");
  m.nCano = Texto(l, "nCano");
  m.descr = Texto(l, "descr");
}

// TComb
inline void LerComb(TLeitor& l, TComb& m, [[maybe_unused]] double versao) {
  m.cProdANP = Inteiro(l, "cProdANP");
  m.pMixGN = Valor(l, "pMixGN");
  m.descANP = Texto(l, "descANP");
  m.pGLP = Valor(l, "pGLP");
  m.pGNn = Valor(l, "pGNn");
  m.pGNi = Valor(l, "pGNi");
  m.vPart = Valor(l, "vPart");
  m.CODIF = Bruto(l, "CODIF");
  m.qTemp = Valor(l, "qTemp");
  m.UFcons = Texto(l, "UFCons");
  // The same element is stored twice, in the fuel group and in ICMSCons. If an ICMSCons group is
  // present, LerICMSCons later overwrites this second copy with that group's own element; without
  // one, this copy stands.
  m.ICMSCons.UFcons = Texto(l, "UFCons");
  m.pBio = Valor(l, "pBio");
}

// TorigCombCollectionItem
inline void LerOrigComb(TLeitor& l, TorigCombCollectionItem& m, [[maybe_unused]] double versao) {
  m.indImport = Codigo(l, "indImport", &StrToindImport);
  m.cUFOrig = Inteiro(l, "cUFOrig");
  m.pOrig = Valor(l, "pOrig");
}

// TCIDE
inline void LerCIDE(TLeitor& l, TCIDE& m, [[maybe_unused]] double versao) {
  m.qBCProd = Valor(l, "qBCProd");
  m.vAliqProd = Valor(l, "vAliqProd");
  m.vCIDE = Valor(l, "vCIDE");
}

// Tencerrante
inline void LerEncerrante(TLeitor& l, Tencerrante& m, [[maybe_unused]] double versao) {
  m.nBico = Inteiro(l, "nBico");
  m.nBomba = Inteiro(l, "nBomba");
  m.nTanque = Inteiro(l, "nTanque");
  m.vEncIni = Valor(l, "vEncIni");
  m.vEncFin = Valor(l, "vEncFin");
}

// TICMSComb
inline void LerICMSComb(TLeitor& l, TICMSComb& m, [[maybe_unused]] double versao) {
  m.vBCICMS = Valor(l, "vBCICMS");
  m.vICMS = Valor(l, "vICMS");
  m.vBCICMSST = Valor(l, "vBCICMSST");
  m.vICMSST = Valor(l, "vICMSST");
}

// TICMSInter
inline void LerICMSInter(TLeitor& l, TICMSInter& m, [[maybe_unused]] double versao) {
  m.vBCICMSSTDest = Valor(l, "vBCICMSSTDest");
  m.vICMSSTDest = Valor(l, "vICMSSTDest");
}

// TICMSCons
inline void LerICMSCons(TLeitor& l, TICMSCons& m, [[maybe_unused]] double versao) {
  m.vBCICMSSTCons = Valor(l, "vBCICMSSTCons");
  m.vICMSSTCons = Valor(l, "vICMSSTCons");
  // Replaces the value LerComb put in this member, even with the empty text when the ICMSCons
  // group has no such element.
  m.UFcons = Texto(l, "UFCons");
}

// TDetCollectionItem
inline void LerImpostoDevol(TLeitor& l, TDetCollectionItem& m, [[maybe_unused]] double versao) {
  // The returned percentage is kept on the item itself, not in its Imposto member.
  m.pDevol = Valor(l, "pDevol");
}

// TDetCollectionItem
inline void LerIPIDevol(TLeitor& l, TDetCollectionItem& m, [[maybe_unused]] double versao) {
  // The IPI read here is the one inside impostoDevol. It is separate from the IPI of the imposto
  // group, which LerImpostos puts in Imposto.IPI.
  m.vIPIDevol = Valor(l, "vIPIDevol");
}

// TImposto
inline void LerImposto(TLeitor& l, TImposto& m, [[maybe_unused]] double versao) {
  // LerImpostos extracts imposto without testing for it, so an item without taxes gets an explicit
  // 0 here.
  m.vTotTrib = Valor(l, "vTotTrib");
}

// TICMS
inline void LerICMS(TLeitor& l, TICMS& m, [[maybe_unused]] double versao) {
  m.orig = Codigo(l, "orig", &StrToOrig);
  // This is not yet the final value. LerImpostos looks at the inner group's name afterwards: a
  // code read as cst10 inside ICMSPart becomes cstPart10, and one read as cst41 inside ICMSST
  // becomes cstRep41.
  m.CST = Codigo(l, "CST", &StrToCSTICMS);
  // CST and CSOSN are both assigned for every ICMS group, though a note normally writes one of
  // them. The absent CSOSN is looked up as 0 and the absent CST as the empty text, so neither
  // member alone tells which one was written.
  m.CSOSN = CodigoDeInteiro(l, "CSOSN", &StrToCSOSNIcms);
  m.modBC = Codigo(l, "modBC", &StrTomodBC);
  m.pRedBC = Valor(l, "pRedBC");
  // Several names in this group begin alike, such as vBC, vBCST, vBCSTRet and vBCSTDest, so the
  // reads depend on the lookup matching whole tag names.
  m.vBC = Valor(l, "vBC");
  m.pICMS = Valor(l, "pICMS");
  m.vICMSOp = Valor(l, "vICMSOp");
  m.pDif = Valor(l, "pDif");
  m.vICMSDif = Valor(l, "vICMSDif");
  m.vICMS = Valor(l, "vICMS");
  m.vBCFCP = Valor(l, "vBCFCP");
  m.pFCP = Valor(l, "pFCP");
  m.vFCP = Valor(l, "vFCP");
  m.modBCST = Codigo(l, "modBCST", &StrTomodBCST);
  m.pMVAST = Valor(l, "pMVAST");
  m.pRedBCST = Valor(l, "pRedBCST");
  m.vBCST = Valor(l, "vBCST");
  m.pICMSST = Valor(l, "pICMSST");
  m.vICMSST = Valor(l, "vICMSST");
  m.vBCFCPST = Valor(l, "vBCFCPST");
  m.pFCPST = Valor(l, "pFCPST");
  m.vFCPST = Valor(l, "vFCPST");
  m.UFST = Texto(l, "UFST");
  m.pBCOp = Valor(l, "pBCOp");
  m.vBCSTRet = Valor(l, "vBCSTRet");
  m.vICMSSTRet = Valor(l, "vICMSSTRet");
  m.vICMSDeson = Valor(l, "vICMSDeson");
  m.vBCFCPSTRet = Valor(l, "vBCFCPSTRet");
  m.pFCPSTRet = Valor(l, "pFCPSTRet");
  m.vFCPSTRet = Valor(l, "vFCPSTRet");
  m.pST = Valor(l, "pST");
  m.motDesICMS = Codigo(l, "motDesICMS", &StrTomotDesICMS);
  m.pCredSN = Valor(l, "pCredSN");
  m.vCredICMSSN = Valor(l, "vCredICMSSN");
  m.vBCSTDest = Valor(l, "vBCSTDest");
  m.vICMSSTDest = Valor(l, "vICMSSTDest");
  m.pRedBCEfet = Valor(l, "pRedBCEfet");
  m.vBCEfet = Valor(l, "vBCEfet");
  m.pICMSEfet = Valor(l, "pICMSEfet");
  m.vICMSEfet = Valor(l, "vICMSEfet");
  m.vICMSSTDeson = Valor(l, "vICMSSTDeson");
  // The reason for relief on the ST part goes through the same conversion as motDesICMS, so a
  // change to that table affects both members.
  m.motDesICMSST = Codigo(l, "motDesICMSST", &StrTomotDesICMS);
  m.pFCPDif = Valor(l, "pFCPDif");
  m.vFCPDif = Valor(l, "vFCPDif");
  m.vFCPEfet = Valor(l, "vFCPEfet");
  m.adRemICMS = Valor(l, "adRemICMS");
  m.vICMSMono = Valor(l, "vICMSMono");
  m.adRemICMSReten = Valor(l, "adRemICMSReten");
  m.vICMSMonoReten = Valor(l, "vICMSMonoReten");
  m.vICMSMonoDif = Valor(l, "vICMSMonoDif");
  m.adRemICMSRet = Valor(l, "adRemICMSRet");
  m.vICMSMonoRet = Valor(l, "vICMSMonoRet");
  m.qBCMono = Valor(l, "qBCMono");
  m.qBCMonoReten = Valor(l, "qBCMonoReten");
  // LerImpostos reads motRedAdRem only when this percentage is not zero, and does so with ICMS
  // still as the current group. A written zero therefore leaves the reason untouched, just as a
  // missing element does.
  m.pRedAdRem = Valor(l, "pRedAdRem");
  m.qBCMonoRet = Valor(l, "qBCMonoRet");
  m.vICMSMonoOp = Valor(l, "vICMSMonoOp");
  m.vICMSSubstituto = Valor(l, "vICMSSubstituto");
  m.indDeduzDeson = Codigo(l, "indDeduzDeson", &StrToTIndicadorEx);
  m.cBenefRBC = Texto(l, "cBenefRBC");
}

// TICMSUFDest
inline void LerICMSUFDest(TLeitor& l, TICMSUFDest& m, [[maybe_unused]] double versao) {
  // This group is a sibling of ICMS under imposto, not one of its inner forms, and is extracted at
  // the same level after ICMS has been dealt with.
  m.vBCUFDest = Valor(l, "vBCUFDest");
  m.vBCFCPUFDest = Valor(l, "vBCFCPUFDest");
  m.pFCPUFDest = Valor(l, "pFCPUFDest");
  m.pICMSUFDest = Valor(l, "pICMSUFDest");
  m.pICMSInter = Valor(l, "pICMSInter");
  m.pICMSInterPart = Valor(l, "pICMSInterPart");
  m.vFCPUFDest = Valor(l, "vFCPUFDest");
  m.vICMSUFDest = Valor(l, "vICMSUFDest");
  m.vICMSUFRemet = Valor(l, "vICMSUFRemet");
}

// TIPI
inline void LerIPI(TLeitor& l, TIPI& m, [[maybe_unused]] double versao) {
  // No CST is read here. LerImpostos sets a default after this call, ipi53 for an entry note and
  // ipi03 otherwise, and the inner group's read may then replace it.
  m.clEnq = Texto(l, "clEnq");
  m.CNPJProd = Texto(l, "CNPJProd");
  m.cSelo = Texto(l, "cSelo");
  m.qSelo = Inteiro(l, "qSelo");
  m.cEnq = Texto(l, "cEnq");
}

// TIPI
inline void LerIPITrib(TLeitor& l, TIPI& m, [[maybe_unused]] double versao) {
  // Overwrites the default CST even if IPITrib lacks the element, in which case the conversion of
  // the empty text is what remains.
  m.CST = Codigo(l, "CST", &StrToCSTIPI);
  m.vBC = Valor(l, "vBC");
  m.qUnid = Valor(l, "qUnid");
  m.vUnid = Valor(l, "vUnid");
  m.pIPI = Valor(l, "pIPI");
  m.vIPI = Valor(l, "vIPI");
}

// TIPI
inline void LerIPINT(TLeitor& l, TIPI& m, [[maybe_unused]] double versao) {
  // Only the code is taken, so the amounts keep what they held. LerImpostos calls this after
  // LerIPITrib, so the code from IPINT would win if both groups were present.
  m.CST = Codigo(l, "CST", &StrToCSTIPI);
}

// TII
inline void LerII(TLeitor& l, TII& m, [[maybe_unused]] double versao) {
  m.vBc = Valor(l, "vBC");
  m.vDespAdu = Valor(l, "vDespAdu");
  m.vII = Valor(l, "vII");
  m.vIOF = Valor(l, "vIOF");
}

// TPIS
inline void LerPIS(TLeitor& l, TPIS& m, [[maybe_unused]] double versao) {
  // The current group is the whole PIS, whichever inner form it holds. A form by percentage leaves
  // qBCProd and vAliqProd at 0, and a form by quantity leaves pPIS at 0.
  m.CST = Codigo(l, "CST", &StrToCSTPIS);
  m.vBC = Valor(l, "vBC");
  m.pPIS = Valor(l, "pPIS");
  m.vPIS = Valor(l, "vPIS");
  m.qBCProd = Valor(l, "qBCProd");
  m.vAliqProd = Valor(l, "vAliqProd");
}

// TPISST
inline void LerPISST(TLeitor& l, TPISST& m, [[maybe_unused]] double versao) {
  // The substitution group has no CST member to fill; the base and rate, or the quantity and unit
  // rate, are simply 0 when not written.
  m.vBc = Valor(l, "vBC");
  m.pPis = Valor(l, "pPIS");
  m.qBCProd = Valor(l, "qBCProd");
  m.vAliqProd = Valor(l, "vAliqProd");
  m.vPIS = Valor(l, "vPIS");
  m.indSomaPISST = Codigo(l, "indSomaPISST", &StrToindSomaPISST);
}

// TCOFINS
inline void LerCOFINS(TLeitor& l, TCOFINS& m, [[maybe_unused]] double versao) {
  // Works as LerPIS does, on the whole COFINS group with its inner form inside.
  m.CST = Codigo(l, "CST", &StrToCSTCOFINS);
  m.vBC = Valor(l, "vBC");
  m.pCOFINS = Valor(l, "pCOFINS");
  m.qBCProd = Valor(l, "qBCProd");
  m.vAliqProd = Valor(l, "vAliqProd");
  m.vCOFINS = Valor(l, "vCOFINS");
}

// TCOFINSST
inline void LerCOFINSST(TLeitor& l, TCOFINSST& m, [[maybe_unused]] double versao) {
  m.vBC = Valor(l, "vBC");
  m.pCOFINS = Valor(l, "pCOFINS");
  m.qBCProd = Valor(l, "qBCProd");
  m.vAliqProd = Valor(l, "vAliqProd");
  m.vCOFINS = Valor(l, "vCOFINS");
  m.indSomaCOFINSST = Codigo(l, "indSomaCOFINSST", &StrToindSomaCOFINSST);
}

// TISSQN
inline void LerISSQN(TLeitor& l, TISSQN& m, [[maybe_unused]] double versao) {
  m.vBC = Valor(l, "vBC");
  m.vAliq = Valor(l, "vAliq");
  m.vISSQN = Valor(l, "vISSQN");
  m.cMunFG = Inteiro(l, "cMunFG");
  m.cListServ = Texto(l, "cListServ");
  m.cSitTrib = Codigo(l, "cSitTrib", &StrToISSQNcSitTrib);
  m.vDeducao = Valor(l, "vDeducao");
  m.vOutro = Valor(l, "vOutro");
  m.vDescIncond = Valor(l, "vDescIncond");
  m.vDescCond = Valor(l, "vDescCond");
  m.vISSRet = Valor(l, "vISSRet");
  m.indISS = Codigo(l, "indISS", &StrToindISS);
  m.cServico = Texto(l, "cServico");
  m.cMun = Inteiro(l, "cMun");
  // Left at 0 when not written: the default country applies to the emitter's and recipient's
  // addresses, not to this service.
  m.cPais = Inteiro(l, "cPais");
  m.nProcesso = Texto(l, "nProcesso");
  m.indIncentivo = Codigo(l, "indIncentivo", &StrToindIncentivo);
}

// TICMSTot
inline void LerICMSTot(TLeitor& l, TICMSTot& m, [[maybe_unused]] double versao) {
  // The totals are taken as the document states them; nothing here adds up the items or compares
  // with them.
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
  // Together with vNF this is one of two totals a strict read insists on. Leaving out another
  // total in this group gives 0 without complaint.
  m.vProd = ValorImpresso(l, "vProd");
  m.vFrete = Valor(l, "vFrete");
  m.vSeg = Valor(l, "vSeg");
  m.vDesc = Valor(l, "vDesc");
  m.vII = Valor(l, "vII");
  m.vIPI = Valor(l, "vIPI");
  m.vIPIDevol = Valor(l, "vIPIDevol");
  m.vPIS = Valor(l, "vPIS");
  m.vCOFINS = Valor(l, "vCOFINS");
  m.vOutro = Valor(l, "vOutro");
  m.vNF = ValorImpresso(l, "vNF");
  m.vTotTrib = Valor(l, "vTotTrib");
}

// TISSQNtot
inline void LerISSQNtot(TLeitor& l, TISSQNtot& m, [[maybe_unused]] double versao) {
  m.vServ = Valor(l, "vServ");
  m.vBC = Valor(l, "vBC");
  m.vISS = Valor(l, "vISS");
  m.vPIS = Valor(l, "vPIS");
  m.vCOFINS = Valor(l, "vCOFINS");
  // The members from here down are assigned from 3.00 on. A 2.00 note fills just the five amounts
  // above and leaves the rest as they were.
  if (versao >= 3) m.dCompet = Data(l, "dCompet", tcDat);
  if (versao >= 3) m.vDeducao = Valor(l, "vDeducao");
  if (versao >= 3) m.vOutro = Valor(l, "vOutro");
  if (versao >= 3) m.vDescIncond = Valor(l, "vDescIncond");
  if (versao >= 3) m.vDescCond = Valor(l, "vDescCond");
  if (versao >= 3) m.vISSRet = Valor(l, "vISSRet");
  // A missing or empty regime gives RTISSNenhum without asking the conversion. An unknown code
  // that is not empty still gets whatever the conversion returns for it.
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
  // Stricter than the integer reads around it: blank text gives 0, but text that is not a whole
  // number raises, naming the tag. So does 3000000000, which fits the 64-bit parse but exceeds the
  // 32-bit limit of 2147483647. The exception ends LerXml, with the groups read so far kept.
  m.cMunFG = InteiroEstrito("cMunFG", Bruto(l, "cMunFG"));
}

// TveicTransp, TReboqueCollectionItem
template <class T>
void LerVeiculo(TLeitor& l, T& m, [[maybe_unused]] double versao) {
  // Shared by the towing vehicle, which is a single member, and by each trailer in the Reboque
  // list.
  m.placa = Texto(l, "placa");
  m.UF = Texto(l, "UF");
  m.RNTC = Texto(l, "RNTC");
}

// TVolCollectionItem
inline void LerVol(TLeitor& l, TVolCollectionItem& m, [[maybe_unused]] double versao) {
  // The volume's own fields come before its seals, because the caller's loop over lacres then
  // replaces vol as the current group.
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
  // The caller extracts fat at level 1, not inside cobr at level 2; the presence of cobr only
  // decides whether this and the instalments are looked for.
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
  // LerIde reads an element of this name too, into its own member. Neither read tests the version,
  // so where the layout does not write it, the member holds the conversion of the empty text.
  m.indPag = Codigo(l, "indPag", &StrToIndpag);
  m.tPag = Codigo(l, "tPag", &StrToFormaPagamento);
  m.xPag = Texto(l, "xPag");
  // Required of each payment under a strict read; otherwise a missing amount is 0.
  m.vPag = ValorImpresso(l, "vPag");
  m.dPag = Data(l, "dPag", tcDat);
  m.CNPJPag = Texto(l, "CNPJPag");
  m.UFPag = Texto(l, "UFPag");
}

// TpagCollectionItem
inline void LerCard(TLeitor& l, TpagCollectionItem& m, [[maybe_unused]] double versao) {
  // Adds to the payment that LerPag has just filled, with card as the current group, so the CNPJ
  // below is the one inside card. Without a card group these members keep the new item's initial
  // values.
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

// TobsContCollectionItem, TobsFiscoCollectionItem, TobsItem
template <class T>
void LerObs(TLeitor& l, T& m, [[maybe_unused]] double versao) {
  // The field name is an attribute on the group's own opening tag, while the text is a child
  // element. The same read serves the note's lists and the single observation members of an item.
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
  // Elements of both layouts are read with no version test: UFEmbarq and xLocEmbarq belong to
  // 2.00, the exit state and export place to the later ones. The set a note does not use ends as
  // empty text.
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
  // The three quantity totals are doubles, while the money values below and the daily quantities
  // in LerForDia are Currency.
  m.qTotMes = Real(l, "qTotMes");
  m.qTotAnt = Real(l, "qTotAnt");
  m.qTotGer = Real(l, "qTotGer");
  m.vFor = Valor(l, "vFor");
  m.vTotDed = Valor(l, "vTotDed");
  m.vLiqFor = Valor(l, "vLiqFor");
}

// TForDiaCollectionItem
inline void LerForDia(TLeitor& l, TForDiaCollectionItem& m, [[maybe_unused]] double versao) {
  // The day is an attribute, yet it goes through the same strict check as an element: 07 gives 7,
  // blank gives 0, and other text raises with dia reported as if it were a tag.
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
  // Leading zeros are lost, so an identifier written as 01 is held as 1.
  m.idCSRT = Inteiro(l, "idCSRT");
  m.hashCSRT = Texto(l, "hashCSRT");
}

// TSignatureValores
inline void LerAssinatura(TLeitor& l, TSignatureValores& m, [[maybe_unused]] double versao) {
  m.URI = l.rAtributo("Reference URI");
  // No presence test precedes this call, so a document without a signature overwrites the values
  // with empty text instead of leaving them as they were.
  m.DigestValue = Texto(l, "DigestValue");
  m.SignatureValue = Texto(l, "SignatureValue");
  m.X509Certificate = Texto(l, "X509Certificate");
}

// TinfNFeSupl
inline void LerinfNFeSupl(TLeitor& l, TinfNFeSupl& m, [[maybe_unused]] double versao) {
  // May still carry its CDATA wrapping here. The caller then cuts the 9-character opening marker
  // and the 3-character closing one, leaving just the content.
  m.qrCode = Texto(l, "qrCode");
  m.urlChave = Texto(l, "urlChave");
}

// TguiaTransito
inline void LerguiaTransito(TLeitor& l, TguiaTransito& m, [[maybe_unused]] double versao) {
  m.UFGuia = Texto(l, "UFGuia");
  m.tpGuia = Codigo(l, "tpGuia", &StrToTtpGuia);
  m.serieGuia = Texto(l, "serieGuia");
  // Stored as text but read as an integer: 0012 becomes 12 and a missing number becomes 0, so this
  // member is never empty after the read.
  m.nGuia = std::to_string(Inteiro(l, "nGuia"));
}

// TdefensivoCollectionItem
inline void LerDefensivo(TLeitor& l, TdefensivoCollectionItem& m, [[maybe_unused]] double versao) {
  // Reached only when agropecuario has no guiaTransito; with one, the list of defensivo items is
  // neither cleared nor filled.
  m.nReceituario = Texto(l, "nReceituario");
  m.CPFRespTec = Texto(l, "CPFRespTec");
}

// TProcNFeValores
inline void LerprotNFe(TLeitor& l, TProcNFeValores& m, [[maybe_unused]] double versao) {
  // Kept as the attribute's text, whereas the version of infNFe is stored as a number. A bare NFe
  // has no protNFe, and then all members of this group stay as they were.
  m.Versao = l.rAtributo("versao");
  m.tpAmb = Codigo(l, "tpAmb", &StrToTpAmb);
  m.verAplic = Texto(l, "verAplic");
  m.chNFe = Texto(l, "chNFe");
  m.dhRecbto = Data(l, "dhRecbto", tcDatHor);
  m.nProt = Texto(l, "nProt");
  m.digVal = Texto(l, "digVal");
  // A missing status reads 0, the same as for cMsg below.
  m.cStat = Inteiro(l, "cStat");
  m.xMotivo = Texto(l, "xMotivo");
  m.cMsg = Inteiro(l, "cMsg");
  m.xMsg = Texto(l, "xMsg");
}

}  // namespace vx::invoice::nfer
