// generated from tools/gen/nfe_model/nfe_impostos.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// The tax groups of an invoice item, the tax-reform tree included.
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

// ICMS, normal regime and Simples Nacional, substitution, poverty fund, relief, deferral, single phase
class TICMS {
 public:
  TdfeOrigemMercadoria orig{};  // origin of the goods
  TdfeCSTIcms CST{};
  TdfeCSOSNIcms CSOSN{};
  TdfeDeterminacaoBaseIcms modBC{};
  platform::Currency pRedBC;
  platform::Currency vBC;
  platform::Currency pICMS;
  platform::Currency vICMS;
  TdfeDeterminacaoBaseIcmsST modBCST{};
  platform::Currency pMVAST;
  platform::Currency pRedBCST;
  platform::Currency vBCST;
  platform::Currency pICMSST;
  platform::Currency vICMSST;
  std::string UFST;  // state due the substitution
  platform::Currency pBCOp;
  platform::Currency vBCSTRet;
  platform::Currency vICMSSTRet;
  TdfeMotivoDesoneracaoICMS motDesICMS{};
  platform::Currency pCredSN;
  platform::Currency vCredICMSSN;
  platform::Currency vBCSTDest;
  platform::Currency vICMSSTDest;
  platform::Currency vICMSDeson;
  platform::Currency vICMSOp;
  platform::Currency pDif;
  platform::Currency vICMSDif;
  platform::Currency vBCFCP;
  platform::Currency pFCP;
  platform::Currency vFCP;
  platform::Currency vBCFCPST;
  platform::Currency pFCPST;
  platform::Currency vFCPST;
  platform::Currency vBCFCPSTRet;
  platform::Currency pFCPSTRet;
  platform::Currency vFCPSTRet;
  platform::Currency pST;
  platform::Currency pRedBCEfet;
  platform::Currency vBCEfet;
  platform::Currency pICMSEfet;
  platform::Currency vICMSEfet;
  platform::Currency vICMSSubstituto;
  platform::Currency vICMSSTDeson;
  TdfeMotivoDesoneracaoICMS motDesICMSST{};
  platform::Currency pFCPDif;
  platform::Currency vFCPDif;
  platform::Currency vFCPEfet;
  platform::Currency adRemICMS;
  platform::Currency vICMSMono;
  platform::Currency qBCMono;
  platform::Currency adRemICMSReten;
  platform::Currency vICMSMonoReten;
  platform::Currency qBCMonoReten;
  platform::Currency pRedAdRem;
  TmotRedAdRem motRedAdRem{};
  platform::Currency vICMSMonoOp;
  platform::Currency vICMSMonoDif;
  platform::Currency adRemICMSRet;
  platform::Currency vICMSMonoRet;
  platform::Currency qBCMonoRet;
  TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;  // whether the relieved value is deducted from the item value
  std::string cBenefRBC;  // benefit code of the base reduction
  void Assign(const TICMS& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("orig", orig);
    v("CST", CST);
    v("CSOSN", CSOSN);
    v("modBC", modBC);
    v("pRedBC", pRedBC);
    v("vBC", vBC);
    v("pICMS", pICMS);
    v("vICMS", vICMS);
    v("modBCST", modBCST);
    v("pMVAST", pMVAST);
    v("pRedBCST", pRedBCST);
    v("vBCST", vBCST);
    v("pICMSST", pICMSST);
    v("vICMSST", vICMSST);
    v("UFST", UFST);
    v("pBCOp", pBCOp);
    v("vBCSTRet", vBCSTRet);
    v("vICMSSTRet", vICMSSTRet);
    v("motDesICMS", motDesICMS);
    v("pCredSN", pCredSN);
    v("vCredICMSSN", vCredICMSSN);
    v("vBCSTDest", vBCSTDest);
    v("vICMSSTDest", vICMSSTDest);
    v("vICMSDeson", vICMSDeson);
    v("vICMSOp", vICMSOp);
    v("pDif", pDif);
    v("vICMSDif", vICMSDif);
    v("vBCFCP", vBCFCP);
    v("pFCP", pFCP);
    v("vFCP", vFCP);
    v("vBCFCPST", vBCFCPST);
    v("pFCPST", pFCPST);
    v("vFCPST", vFCPST);
    v("vBCFCPSTRet", vBCFCPSTRet);
    v("pFCPSTRet", pFCPSTRet);
    v("vFCPSTRet", vFCPSTRet);
    v("pST", pST);
    v("pRedBCEfet", pRedBCEfet);
    v("vBCEfet", vBCEfet);
    v("pICMSEfet", pICMSEfet);
    v("vICMSEfet", vICMSEfet);
    v("vICMSSubstituto", vICMSSubstituto);
    v("vICMSSTDeson", vICMSSTDeson);
    v("motDesICMSST", motDesICMSST);
    v("pFCPDif", pFCPDif);
    v("vFCPDif", vFCPDif);
    v("vFCPEfet", vFCPEfet);
    v("adRemICMS", adRemICMS);
    v("vICMSMono", vICMSMono);
    v("qBCMono", qBCMono);
    v("adRemICMSReten", adRemICMSReten);
    v("vICMSMonoReten", vICMSMonoReten);
    v("qBCMonoReten", qBCMonoReten);
    v("pRedAdRem", pRedAdRem);
    v("motRedAdRem", motRedAdRem);
    v("vICMSMonoOp", vICMSMonoOp);
    v("vICMSMonoDif", vICMSMonoDif);
    v("adRemICMSRet", adRemICMSRet);
    v("vICMSMonoRet", vICMSMonoRet);
    v("qBCMonoRet", qBCMonoRet);
    v("indDeduzDeson", indDeduzDeson);
    v("cBenefRBC", cBenefRBC);
  }
};

// IPI
class TIPI {
 public:
  std::string clEnq;
  std::string CNPJProd;
  std::string cSelo;
  int32_t qSelo = 0;
  std::string cEnq;
  TdfeCstIpi CST{};
  platform::Currency vBC;
  platform::Currency qUnid;
  platform::Currency vUnid;
  platform::Currency pIPI;
  platform::Currency vIPI;
  void Assign(const TIPI& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("clEnq", clEnq);
    v("CNPJProd", CNPJProd);
    v("cSelo", cSelo);
    v("qSelo", qSelo);
    v("cEnq", cEnq);
    v("CST", CST);
    v("vBC", vBC);
    v("qUnid", qUnid);
    v("vUnid", vUnid);
    v("pIPI", pIPI);
    v("vIPI", vIPI);
  }
};

// import tax
class TII {
 public:
  platform::Currency vBc;
  platform::Currency vDespAdu;
  platform::Currency vII;
  platform::Currency vIOF;
  void Assign(const TII& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBc", vBc);
    v("vDespAdu", vDespAdu);
    v("vII", vII);
    v("vIOF", vIOF);
  }
};

// PIS
class TPIS {
 public:
  TdfeCstPis CST{};
  platform::Currency vBC;
  platform::Currency pPIS;
  platform::Currency vPIS;
  platform::Currency qBCProd;
  platform::Currency vAliqProd;
  void Assign(const TPIS& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CST", CST);
    v("vBC", vBC);
    v("pPIS", pPIS);
    v("vPIS", vPIS);
    v("qBCProd", qBCProd);
    v("vAliqProd", vAliqProd);
  }
};

// PIS by substitution
class TPISST {
 public:
  platform::Currency vBc;
  platform::Currency pPis;
  platform::Currency qBCProd;
  platform::Currency vAliqProd;
  platform::Currency vPIS;
  TIndSomaPISST indSomaPISST{};
  void Assign(const TPISST& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBc", vBc);
    v("pPis", pPis);
    v("qBCProd", qBCProd);
    v("vAliqProd", vAliqProd);
    v("vPIS", vPIS);
    v("indSomaPISST", indSomaPISST);
  }
};

// COFINS
class TCOFINS {
 public:
  TdfeCstCofins CST{};
  platform::Currency vBC;
  platform::Currency pCOFINS;
  platform::Currency vCOFINS;
  platform::Currency vBCProd;
  platform::Currency vAliqProd;
  platform::Currency qBCProd;
  void Assign(const TCOFINS& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CST", CST);
    v("vBC", vBC);
    v("pCOFINS", pCOFINS);
    v("vCOFINS", vCOFINS);
    v("vBCProd", vBCProd);
    v("vAliqProd", vAliqProd);
    v("qBCProd", qBCProd);
  }
};

// COFINS by substitution
class TCOFINSST {
 public:
  platform::Currency vBC;
  platform::Currency pCOFINS;
  platform::Currency qBCProd;
  platform::Currency vAliqProd;
  platform::Currency vCOFINS;
  TIndSomaCOFINSST indSomaCOFINSST{};
  void Assign(const TCOFINSST& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBC", vBC);
    v("pCOFINS", pCOFINS);
    v("qBCProd", qBCProd);
    v("vAliqProd", vAliqProd);
    v("vCOFINS", vCOFINS);
    v("indSomaCOFINSST", indSomaCOFINSST);
  }
};

// ISSQN
class TISSQN {
 public:
  platform::Currency vBC;
  platform::Currency vAliq;
  platform::Currency vISSQN;
  int32_t cMunFG = 0;
  std::string cListServ;
  TdfeISSQNcSitTrib cSitTrib{};
  platform::Currency vDeducao;
  platform::Currency vOutro;
  platform::Currency vDescIncond;
  platform::Currency vDescCond;
  TdfeindISSRet indISSRet{};
  platform::Currency vISSRet;
  TdfeindISS indISS{};
  std::string cServico;
  int32_t cMun = 0;
  int32_t cPais = 0;
  std::string nProcesso;
  TdfeindIncentivo indIncentivo{};
  void Assign(const TISSQN& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBC", vBC);
    v("vAliq", vAliq);
    v("vISSQN", vISSQN);
    v("cMunFG", cMunFG);
    v("cListServ", cListServ);
    v("cSitTrib", cSitTrib);
    v("vDeducao", vDeducao);
    v("vOutro", vOutro);
    v("vDescIncond", vDescIncond);
    v("vDescCond", vDescCond);
    v("indISSRet", indISSRet);
    v("vISSRet", vISSRet);
    v("indISS", indISS);
    v("cServico", cServico);
    v("cMun", cMun);
    v("cPais", cPais);
    v("nProcesso", nProcesso);
    v("indIncentivo", indIncentivo);
  }
};

// ICMS shared with the destination state
class TICMSUFDest {
 public:
  platform::Currency vBCUFDest;
  platform::Currency vBCFCPUFDest;
  platform::Currency pFCPUFDest;
  platform::Currency pICMSUFDest;
  platform::Currency pICMSInter;
  platform::Currency pICMSInterPart;
  platform::Currency vFCPUFDest;
  platform::Currency vICMSUFDest;
  platform::Currency vICMSUFRemet;
  void Assign(const TICMSUFDest& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBCUFDest", vBCUFDest);
    v("vBCFCPUFDest", vBCFCPUFDest);
    v("pFCPUFDest", pFCPUFDest);
    v("pICMSUFDest", pICMSUFDest);
    v("pICMSInter", pICMSInter);
    v("pICMSInterPart", pICMSInterPart);
    v("vFCPUFDest", vFCPUFDest);
    v("vICMSUFDest", vICMSUFDest);
    v("vICMSUFRemet", vICMSUFRemet);
  }
};

class TgImpSel {
 public:
  double vBCImpSel = 0;
  double pImpSel = 0;
  double pImpSelEspec = 0;
  std::string uTrib;
  double qTrib = 0;
  double vImpSel = 0;
  void Assign(const TgImpSel& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBCImpSel", vBCImpSel);
    v("pImpSel", pImpSel);
    v("pImpSelEspec", pImpSelEspec);
    v("uTrib", uTrib);
    v("qTrib", qTrib);
    v("vImpSel", vImpSel);
  }
};

// selective tax
class Tseletivo {
 public:
  int32_t CST = 0;
  int32_t cClassTrib = 0;
  TgImpSel gImpSel;
  void Assign(const Tseletivo& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CST", CST);
    v("cClassTrib", cClassTrib);
    v("gImpSel", gImpSel);
  }
};

// deferral
class TgDif {
 public:
  double pDif = 0;
  double vDif = 0;
  void Assign(const TgDif& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("pDif", pDif);
    v("vDif", vDif);
  }
};

// tax returned
class TgDevTrib {
 public:
  double vDevTrib = 0;
  void Assign(const TgDevTrib& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vDevTrib", vDevTrib);
  }
};

// rate reduction
class TgRed {
 public:
  double pRedAliq = 0;
  double pAliqEfet = 0;
  void Assign(const TgRed& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("pRedAliq", pRedAliq);
    v("pAliqEfet", pAliqEfet);
  }
};

// relief
class TgDeson {
 public:
  int32_t CST = 0;
  int32_t cClassTrib = 0;
  double vBC = 0;
  double pAliq = 0;
  double vDeson = 0;
  void Assign(const TgDeson& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CST", CST);
    v("cClassTrib", cClassTrib);
    v("vBC", vBC);
    v("pAliq", pAliq);
    v("vDeson", vDeson);
  }
};

// IBS of the state
class TgIBSUF {
 public:
  double pIBSUF = 0;
  double vTribOp = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  TgDeson gDeson;
  double vIBSUF = 0;
  void Assign(const TgIBSUF& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("pIBSUF", pIBSUF);
    v("vTribOp", vTribOp);
    v("gDif", gDif);
    v("gDevTrib", gDevTrib);
    v("gRed", gRed);
    v("gDeson", gDeson);
    v("vIBSUF", vIBSUF);
  }
};

// IBS of the municipality
class TgIBSMun {
 public:
  double pIBSMun = 0;
  double vTribOp = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  TgDeson gDeson;
  double vIBSMun = 0;
  void Assign(const TgIBSMun& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("pIBSMun", pIBSMun);
    v("vTribOp", vTribOp);
    v("gDif", gDif);
    v("gDevTrib", gDevTrib);
    v("gRed", gRed);
    v("gDeson", gDeson);
    v("vIBSMun", vIBSMun);
  }
};

// presumed credit
class TgIBSCBSCredPres {
 public:
  int32_t cCredPres = 0;
  double pCredPres = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
  void Assign(const TgIBSCBSCredPres& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cCredPres", cCredPres);
    v("pCredPres", pCredPres);
    v("vCredPres", vCredPres);
    v("vCredPresCondSus", vCredPresCondSus);
  }
};

// CBS
class TgCBS {
 public:
  double pCBS = 0;
  double vTribOp = 0;
  TgIBSCBSCredPres gCBSCredPres;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  TgDeson gDeson;
  double vCBS = 0;
  void Assign(const TgCBS& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("pCBS", pCBS);
    v("vTribOp", vTribOp);
    v("gCBSCredPres", gCBSCredPres);
    v("gDif", gDif);
    v("gDevTrib", gDevTrib);
    v("gRed", gRed);
    v("gDeson", gDeson);
    v("vCBS", vCBS);
  }
};

class TgIBSCBS {
 public:
  double vBC = 0;
  TgIBSUF gIBSUF;
  TgIBSMun gIBSMun;
  TgIBSCBSCredPres gIBSCredPres;
  TgCBS gCBS;
  void Assign(const TgIBSCBS& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBC", vBC);
    v("gIBSUF", gIBSUF);
    v("gIBSMun", gIBSMun);
    v("gIBSCredPres", gIBSCredPres);
    v("gCBS", gCBS);
  }
};

// single-phase IBS and CBS
class TgIBSCBSMono {
 public:
  double qBCMono = 0;
  double adRemIBS = 0;
  double adRemCBS = 0;
  double vIBSMono = 0;
  double vCBSMono = 0;
  double qBCMonoReten = 0;
  double adRemIBSReten = 0;
  double vIBSMonoReten = 0;
  double pCredPresIBS = 0;
  double vCredPresIBS = 0;
  double pCredPresCBS = 0;
  double vCredPresCBS = 0;
  double pDifIBS = 0;
  double vIBSMonoDif = 0;
  double pDifCBS = 0;
  double vCBSMonoDif = 0;
  double vTotIBSMono = 0;
  double vTotCBSMono = 0;
  void Assign(const TgIBSCBSMono& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("qBCMono", qBCMono);
    v("adRemIBS", adRemIBS);
    v("adRemCBS", adRemCBS);
    v("vIBSMono", vIBSMono);
    v("vCBSMono", vCBSMono);
    v("qBCMonoReten", qBCMonoReten);
    v("adRemIBSReten", adRemIBSReten);
    v("vIBSMonoReten", vIBSMonoReten);
    v("pCredPresIBS", pCredPresIBS);
    v("vCredPresIBS", vCredPresIBS);
    v("pCredPresCBS", pCredPresCBS);
    v("vCredPresCBS", vCredPresCBS);
    v("pDifIBS", pDifIBS);
    v("vIBSMonoDif", vIBSMonoDif);
    v("pDifCBS", pDifCBS);
    v("vCBSMonoDif", vCBSMonoDif);
    v("vTotIBSMono", vTotIBSMono);
    v("vTotCBSMono", vTotCBSMono);
  }
};

// IBS, CBS and the selective tax of the item
class TIBSCBSSel {
 public:
  Tseletivo seletivo;
  int32_t CST = 0;
  int32_t cClassTrib = 0;
  TindPerecimento indPerecimento{};
  TgIBSCBS gIBSCBS;
  TgIBSCBSMono gIBSCBSMono;
  void Assign(const TIBSCBSSel& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("seletivo", seletivo);
    v("CST", CST);
    v("cClassTrib", cClassTrib);
    v("indPerecimento", indPerecimento);
    v("gIBSCBS", gIBSCBS);
    v("gIBSCBSMono", gIBSCBSMono);
  }
};

// the taxes of one item; every group exists whether the document uses it or not
class TImposto {
 public:
  platform::Currency vTotTrib;  // approximate total of taxes of the item
  TICMS ICMS;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
  TICMSUFDest ICMSUFDest;
  TIBSCBSSel IBSCBSSel;
  void Assign(const TImposto& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vTotTrib", vTotTrib);
    v("ICMS", ICMS);
    v("IPI", IPI);
    v("II", II);
    v("PIS", PIS);
    v("PISST", PISST);
    v("COFINS", COFINS);
    v("COFINSST", COFINSST);
    v("ISSQN", ISSQN);
    v("ICMSUFDest", ICMSUFDest);
    v("IBSCBSSel", IBSCBSSel);
  }
};

}  // namespace vx::invoice
