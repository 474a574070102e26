// generated from tools/gen/nfe_model/nfe_totais.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// Totals, transport, billing, payments and the closing groups of an invoice.
#include <cstdint>
#include <string>
#include <utility>

#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/vocab/eventos.h"
#include "invoice/model/colecao.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice {

class TICMSTot {
 public:
  platform::Currency vBC;
  platform::Currency vICMS;
  platform::Currency vICMSDeson;
  platform::Currency vFCPUFDest;
  platform::Currency vICMSUFDest;
  platform::Currency vICMSUFRemet;
  platform::Currency vFCP;
  platform::Currency vBCST;
  platform::Currency vST;
  platform::Currency vFCPST;
  platform::Currency vFCPSTRet;
  platform::Currency vProd;
  platform::Currency vFrete;
  platform::Currency vSeg;
  platform::Currency vDesc;
  platform::Currency vII;
  platform::Currency vIPI;
  platform::Currency vIPIDevol;
  platform::Currency vPIS;
  platform::Currency vCOFINS;
  platform::Currency vOutro;
  platform::Currency vNF;
  platform::Currency vTotTrib;
  platform::Currency vICMSMono;
  platform::Currency vICMSMonoReten;
  platform::Currency vICMSMonoRet;
  platform::Currency qBCMono;
  platform::Currency qBCMonoReten;
  platform::Currency qBCMonoRet;
  void Assign(const TICMSTot& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBC", vBC);
    v("vICMS", vICMS);
    v("vICMSDeson", vICMSDeson);
    v("vFCPUFDest", vFCPUFDest);
    v("vICMSUFDest", vICMSUFDest);
    v("vICMSUFRemet", vICMSUFRemet);
    v("vFCP", vFCP);
    v("vBCST", vBCST);
    v("vST", vST);
    v("vFCPST", vFCPST);
    v("vFCPSTRet", vFCPSTRet);
    v("vProd", vProd);
    v("vFrete", vFrete);
    v("vSeg", vSeg);
    v("vDesc", vDesc);
    v("vII", vII);
    v("vIPI", vIPI);
    v("vIPIDevol", vIPIDevol);
    v("vPIS", vPIS);
    v("vCOFINS", vCOFINS);
    v("vOutro", vOutro);
    v("vNF", vNF);
    v("vTotTrib", vTotTrib);
    v("vICMSMono", vICMSMono);
    v("vICMSMonoReten", vICMSMonoReten);
    v("vICMSMonoRet", vICMSMonoRet);
    v("qBCMono", qBCMono);
    v("qBCMonoReten", qBCMonoReten);
    v("qBCMonoRet", qBCMonoRet);
  }
};

class TISSQNtot {
 public:
  platform::Currency vServ;
  platform::Currency vBC;
  platform::Currency vISS;
  platform::Currency vPIS;
  platform::Currency vCOFINS;
  platform::TDateTime dCompet;
  platform::Currency vDeducao;
  platform::Currency vOutro;
  platform::Currency vDescIncond;
  platform::Currency vDescCond;
  platform::Currency vISSRet;
  TdfeRegTribISSQN cRegTrib{};
  void Assign(const TISSQNtot& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vServ", vServ);
    v("vBC", vBC);
    v("vISS", vISS);
    v("vPIS", vPIS);
    v("vCOFINS", vCOFINS);
    v("dCompet", dCompet);
    v("vDeducao", vDeducao);
    v("vOutro", vOutro);
    v("vDescIncond", vDescIncond);
    v("vDescCond", vDescCond);
    v("vISSRet", vISSRet);
    v("cRegTrib", cRegTrib);
  }
};

// withheld taxes
class TretTrib {
 public:
  platform::Currency vRetPIS;
  platform::Currency vRetCOFINS;
  platform::Currency vRetCSLL;
  platform::Currency vBCIRRF;
  platform::Currency vIRRF;
  platform::Currency vBCRetPrev;
  platform::Currency vRetPrev;
  void Assign(const TretTrib& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vRetPIS", vRetPIS);
    v("vRetCOFINS", vRetCOFINS);
    v("vRetCSLL", vRetCSLL);
    v("vBCIRRF", vBCIRRF);
    v("vIRRF", vIRRF);
    v("vBCRetPrev", vBCRetPrev);
    v("vRetPrev", vRetPrev);
  }
};

// totals (total)
class TTotal {
 public:
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TretTrib retTrib;
  void Assign(const TTotal& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("ICMSTot", ICMSTot);
    v("ISSQNtot", ISSQNtot);
    v("retTrib", retTrib);
  }
};

class TgSel {
 public:
  double vBCSel = 0;
  double vImpSel = 0;
  void Assign(const TgSel& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBCSel", vBCSel);
    v("vImpSel", vImpSel);
  }
};

class TgIBSUFTot {
 public:
  double vDif = 0;
  double vDevTrib = 0;
  double vDeson = 0;
  double vIBSUF = 0;
  void Assign(const TgIBSUFTot& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vDif", vDif);
    v("vDevTrib", vDevTrib);
    v("vDeson", vDeson);
    v("vIBSUF", vIBSUF);
  }
};

class TgIBSMunTot {
 public:
  double vDif = 0;
  double vDevTrib = 0;
  double vDeson = 0;
  double vIBSMun = 0;
  double vIBSTot = 0;
  void Assign(const TgIBSMunTot& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vDif", vDif);
    v("vDevTrib", vDevTrib);
    v("vDeson", vDeson);
    v("vIBSMun", vIBSMun);
    v("vIBSTot", vIBSTot);
  }
};

class TgIBS {
 public:
  TgIBSUFTot gIBSUFTot;
  TgIBSMunTot gIBSMunTot;
  double vCresPres = 0;
  double vCredPresCondSus = 0;
  void Assign(const TgIBS& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("gIBSUFTot", gIBSUFTot);
    v("gIBSMunTot", gIBSMunTot);
    v("vCresPres", vCresPres);
    v("vCredPresCondSus", vCredPresCondSus);
  }
};

class TgCBSTot {
 public:
  double vCresPres = 0;
  double vCredPresCondSus = 0;
  double vDif = 0;
  double vDevTrib = 0;
  double vDeson = 0;
  double vCBS = 0;
  void Assign(const TgCBSTot& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vCresPres", vCresPres);
    v("vCredPresCondSus", vCredPresCondSus);
    v("vDif", vDif);
    v("vDevTrib", vDevTrib);
    v("vDeson", vDeson);
    v("vCBS", vCBS);
  }
};

class TgMono {
 public:
  double vTotIBSMono = 0;
  double vTotCBSMono = 0;
  void Assign(const TgMono& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vTotIBSMono", vTotIBSMono);
    v("vTotCBSMono", vTotCBSMono);
  }
};

// totals of the tax reform (doubles)
class TIBSCBSSelTot {
 public:
  TgSel gSel;
  double vBCIBSCBS = 0;
  TgIBS gIBS;
  TgCBSTot gCBS;
  TgMono gMono;
  double vTotNF = 0;
  void Assign(const TIBSCBSSelTot& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("gSel", gSel);
    v("vBCIBSCBS", vBCIBSCBS);
    v("gIBS", gIBS);
    v("gCBS", gCBS);
    v("gMono", gMono);
    v("vTotNF", vTotNF);
  }
};

// the carrier
class TTransporta {
 public:
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  std::string xEnder;
  std::string xMun;
  std::string UF;
  void Assign(const TTransporta& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJCPF", CNPJCPF);
    v("xNome", xNome);
    v("IE", IE);
    v("xEnder", xEnder);
    v("xMun", xMun);
    v("UF", UF);
  }
};

// ICMS withheld on transport
class TretTransp {
 public:
  platform::Currency vServ;
  platform::Currency vBCRet;
  platform::Currency pICMSRet;
  platform::Currency vICMSRet;
  std::string CFOP;
  int32_t cMunFG = 0;
  void Assign(const TretTransp& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vServ", vServ);
    v("vBCRet", vBCRet);
    v("pICMSRet", pICMSRet);
    v("vICMSRet", vICMSRet);
    v("CFOP", CFOP);
    v("cMunFG", cMunFG);
  }
};

class TveicTransp {
 public:
  std::string placa;
  std::string UF;
  std::string RNTC;
  void Assign(const TveicTransp& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("placa", placa);
    v("UF", UF);
    v("RNTC", RNTC);
  }
};

class TLacresCollectionItem {
 public:
  std::string nLacre;
  void Assign(const TLacresCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nLacre", nLacre);
  }
};

class TLacresCollection : public TColecao<TLacresCollectionItem> {
 public:
  void Assign(const TLacresCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TVolCollectionItem {
 public:
  int32_t qVol = 0;
  std::string esp;
  std::string marca;
  std::string nVol;
  platform::Currency pesoL;
  platform::Currency pesoB;
  TLacresCollection Lacres;
  void Assign(const TVolCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("qVol", qVol);
    v("esp", esp);
    v("marca", marca);
    v("nVol", nVol);
    v("pesoL", pesoL);
    v("pesoB", pesoB);
    v("Lacres", Lacres);
  }
};

class TVolCollection : public TColecao<TVolCollectionItem> {
 public:
  void Assign(const TVolCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TReboqueCollectionItem {
 public:
  std::string placa;
  std::string UF;
  std::string RNTC;
  void Assign(const TReboqueCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("placa", placa);
    v("UF", UF);
    v("RNTC", RNTC);
  }
};

class TReboqueCollection : public TColecao<TReboqueCollectionItem> {
 public:
  void Assign(const TReboqueCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// transport (transp)
class TTransp {
 public:
  TdfeModalidadeFrete modFrete{};
  TTransporta Transporta;
  TretTransp retTransp;
  TveicTransp veicTransp;
  TVolCollection Vol;
  TReboqueCollection Reboque;
  std::string vagao;
  std::string balsa;
  void Assign(const TTransp& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("modFrete", modFrete);
    v("Transporta", Transporta);
    v("retTransp", retTransp);
    v("veicTransp", veicTransp);
    v("Vol", Vol);
    v("Reboque", Reboque);
    v("vagao", vagao);
    v("balsa", balsa);
  }
};

class TFat {
 public:
  std::string nFat;
  platform::Currency vOrig;
  platform::Currency vDesc;
  platform::Currency vLiq;
  void Assign(const TFat& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nFat", nFat);
    v("vOrig", vOrig);
    v("vDesc", vDesc);
    v("vLiq", vLiq);
  }
};

class TDupCollectionItem {
 public:
  std::string nDup;
  platform::TDateTime dVenc;
  platform::Currency vDup;
  void Assign(const TDupCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nDup", nDup);
    v("dVenc", dVenc);
    v("vDup", vDup);
  }
};

class TDupCollection : public TColecao<TDupCollectionItem> {
 public:
  void Assign(const TDupCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// billing (cobr)
class TCobr {
 public:
  TFat Fat;
  TDupCollection Dup;
  void Assign(const TCobr& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("Fat", Fat);
    v("Dup", Dup);
  }
};

// one payment (detPag); the card group is tpIntegra, CNPJ, tBand, cAut, CNPJReceb, idTermPag
class TpagCollectionItem {
 public:
  TdfeIndicadorPagamento indPag = TdfeIndicadorPagamento::ipNenhum;
  TdfeFormaPagamento tPag{};
  std::string xPag;
  platform::Currency vPag;
  TtpIntegra tpIntegra{};
  std::string CNPJ;
  TdfeBandeiraCartao tBand = static_cast<TdfeBandeiraCartao>(255);  // no brand: its code is the empty text
  std::string cAut;
  platform::TDateTime dPag;
  std::string CNPJPag;
  std::string UFPag;
  std::string CNPJReceb;
  std::string idTermPag;
  void Assign(const TpagCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("indPag", indPag);
    v("tPag", tPag);
    v("xPag", xPag);
    v("vPag", vPag);
    v("tpIntegra", tpIntegra);
    v("CNPJ", CNPJ);
    v("tBand", tBand);
    v("cAut", cAut);
    v("dPag", dPag);
    v("CNPJPag", CNPJPag);
    v("UFPag", UFPag);
    v("CNPJReceb", CNPJReceb);
    v("idTermPag", idTermPag);
  }
};

// the payments with the change given
class TpagCollection : public TColecao<TpagCollectionItem> {
 public:
  platform::Currency vTroco;  // copied before the items
  void Assign(const TpagCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vTroco", vTroco);
  }
};

// sale intermediary
class TinfIntermed {
 public:
  std::string CNPJ;
  std::string idCadIntTran;
  void Assign(const TinfIntermed& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJ", CNPJ);
    v("idCadIntTran", idCadIntTran);
  }
};

class TobsContCollectionItem {
 public:
  std::string xCampo;
  std::string xTexto;
  void Assign(const TobsContCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("xCampo", xCampo);
    v("xTexto", xTexto);
  }
};

class TobsContCollection : public TColecao<TobsContCollectionItem> {
 public:
  void Assign(const TobsContCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TobsFiscoCollectionItem {
 public:
  std::string xCampo;
  std::string xTexto;
  void Assign(const TobsFiscoCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("xCampo", xCampo);
    v("xTexto", xTexto);
  }
};

class TobsFiscoCollection : public TColecao<TobsFiscoCollectionItem> {
 public:
  void Assign(const TobsFiscoCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TprocRefCollectionItem {
 public:
  std::string nProc;
  TdfeIndicadorProcesso indProc{};
  TtpAto tpAto{};
  void Assign(const TprocRefCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nProc", nProc);
    v("indProc", indProc);
    v("tpAto", tpAto);
  }
};

class TprocRefCollection : public TColecao<TprocRefCollectionItem> {
 public:
  void Assign(const TprocRefCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// additional information (infAdic)
class TInfAdic {
 public:
  std::string infAdFisco;
  std::string infCpl;
  TobsContCollection obsCont;
  TobsFiscoCollection obsFisco;
  TprocRefCollection procRef;
  void Assign(const TInfAdic& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("infAdFisco", infAdFisco);
    v("infCpl", infCpl);
    v("obsCont", obsCont);
    v("obsFisco", obsFisco);
    v("procRef", procRef);
  }
};

// export
class TExporta {
 public:
  std::string UFembarq;
  std::string xLocEmbarq;
  std::string UFSaidaPais;
  std::string xLocExporta;
  std::string xLocDespacho;
  void Assign(const TExporta& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("UFembarq", UFembarq);
    v("xLocEmbarq", xLocEmbarq);
    v("UFSaidaPais", UFSaidaPais);
    v("xLocExporta", xLocExporta);
    v("xLocDespacho", xLocDespacho);
  }
};

// public purchase
class TCompra {
 public:
  std::string xNEmp;
  std::string xPed;
  std::string xCont;
  void Assign(const TCompra& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("xNEmp", xNEmp);
    v("xPed", xPed);
    v("xCont", xCont);
  }
};

class TForDiaCollectionItem {
 public:
  int32_t dia = 0;
  platform::Currency qtde;
  void Assign(const TForDiaCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("dia", dia);
    v("qtde", qtde);
  }
};

class TForDiaCollection : public TColecao<TForDiaCollectionItem> {
 public:
  void Assign(const TForDiaCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TDeducCollectionItem {
 public:
  std::string xDed;
  platform::Currency vDed;
  void Assign(const TDeducCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("xDed", xDed);
    v("vDed", vDed);
  }
};

class TDeducCollection : public TColecao<TDeducCollectionItem> {
 public:
  void Assign(const TDeducCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// sugar-cane supply
class Tcana {
 public:
  std::string safra;
  std::string ref;
  TForDiaCollection fordia;
  double qTotMes = 0;
  double qTotAnt = 0;
  double qTotGer = 0;
  TDeducCollection deduc;
  platform::Currency vFor;
  platform::Currency vTotDed;
  platform::Currency vLiqFor;
  void Assign(const Tcana& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("safra", safra);
    v("ref", ref);
    v("fordia", fordia);
    v("qTotMes", qTotMes);
    v("qTotAnt", qTotAnt);
    v("qTotGer", qTotGer);
    v("deduc", deduc);
    v("vFor", vFor);
    v("vTotDed", vTotDed);
    v("vLiqFor", vLiqFor);
  }
};

// NFC-e QR code and query address
class TinfNFeSupl {
 public:
  std::string qrCode;
  std::string urlChave;
  void Assign(const TinfNFeSupl& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("qrCode", qrCode);
    v("urlChave", urlChave);
  }
};

// technical responsible
class TinfRespTec {
 public:
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  int32_t idCSRT = 0;
  std::string hashCSRT;
  void Assign(const TinfRespTec& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJ", CNPJ);
    v("xContato", xContato);
    v("email", email);
    v("fone", fone);
    v("idCSRT", idCSRT);
    v("hashCSRT", hashCSRT);
  }
};

class TdefensivoCollectionItem {
 public:
  std::string nReceituario;
  std::string CPFRespTec;
  void Assign(const TdefensivoCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nReceituario", nReceituario);
    v("CPFRespTec", CPFRespTec);
  }
};

class TdefensivoCollection : public TColecao<TdefensivoCollectionItem> {
 public:
  void Assign(const TdefensivoCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TguiaTransito {
 public:
  std::string UFGuia;
  TtpGuia tpGuia = TtpGuia::tpgNenhum;
  std::string serieGuia;
  std::string nGuia;
  void Assign(const TguiaTransito& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("UFGuia", UFGuia);
    v("tpGuia", tpGuia);
    v("serieGuia", serieGuia);
    v("nGuia", nGuia);
  }
};

// agricultural group
class Tagropecuario {
 public:
  TdefensivoCollection defensivo;
  TguiaTransito guiaTransito;
  void Assign(const Tagropecuario& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("defensivo", defensivo);
    v("guiaTransito", guiaTransito);
  }
};

}  // namespace vx::invoice
