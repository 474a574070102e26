// generated from tools/gen/nfe_model/nfe_itens.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// The items of an invoice: product groups and the item's own texts.
#include <cstdint>
#include <string>
#include <utility>

#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/vocab/eventos.h"
#include "invoice/model/colecao.h"
#include "invoice/model/nfe_impostos.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice {

class TNVECollectionItem {
 public:
  std::string NVE;
  void Assign(const TNVECollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("NVE", NVE);
  }
};

class TNVECollection : public TColecao<TNVECollectionItem> {
 public:
  void Assign(const TNVECollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TAdiCollectionItem {
 public:
  int32_t nAdicao = 0;
  int32_t nSeqAdi = 0;
  std::string cFabricante;
  platform::Currency vDescDI;
  std::string nDraw;
  void Assign(const TAdiCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nAdicao", nAdicao);
    v("nSeqAdi", nSeqAdi);
    v("cFabricante", cFabricante);
    v("vDescDI", vDescDI);
    v("nDraw", nDraw);
  }
};

class TAdiCollection : public TColecao<TAdiCollectionItem> {
 public:
  void Assign(const TAdiCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TDICollectionItem {
 public:
  std::string nDi;
  platform::TDateTime dDi;
  std::string xLocDesemb;
  std::string UFDesemb;
  platform::TDateTime dDesemb;
  TdfeTipoViaTransp tpViaTransp{};
  platform::Currency vAFRMM;
  TdfeTipoIntermedio tpIntermedio{};
  std::string CNPJ;
  std::string UFTerceiro;
  std::string cExportador;
  TAdiCollection adi;
  void Assign(const TDICollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nDi", nDi);
    v("dDi", dDi);
    v("xLocDesemb", xLocDesemb);
    v("UFDesemb", UFDesemb);
    v("dDesemb", dDesemb);
    v("tpViaTransp", tpViaTransp);
    v("vAFRMM", vAFRMM);
    v("tpIntermedio", tpIntermedio);
    v("CNPJ", CNPJ);
    v("UFTerceiro", UFTerceiro);
    v("cExportador", cExportador);
    v("adi", adi);
  }
};

// import declarations
class TDICollection : public TColecao<TDICollectionItem> {
 public:
  void Assign(const TDICollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TdetExportCollectionItem {
 public:
  std::string nDraw;
  std::string nRE;
  std::string chNFe;
  platform::Currency qExport;
  void Assign(const TdetExportCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nDraw", nDraw);
    v("nRE", nRE);
    v("chNFe", chNFe);
    v("qExport", qExport);
  }
};

class TdetExportCollection : public TColecao<TdetExportCollectionItem> {
 public:
  void Assign(const TdetExportCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TRastroCollectionItem {
 public:
  std::string nLote;
  platform::Currency qLote;
  platform::TDateTime dFab;
  platform::TDateTime dVal;
  std::string cAgreg;
  void Assign(const TRastroCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nLote", nLote);
    v("qLote", qLote);
    v("dFab", dFab);
    v("dVal", dVal);
    v("cAgreg", cAgreg);
  }
};

class TRastroCollection : public TColecao<TRastroCollectionItem> {
 public:
  void Assign(const TRastroCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// new vehicle
class TveicProd {
 public:
  TdfeTipoOperacao tpOP{};
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string pot;
  std::string Cilin;
  std::string pesoL;
  std::string pesoB;
  std::string nSerie;
  std::string tpComb;
  std::string CombDescricao() const;  // the fuel's printed description
  std::string nMotor;
  std::string CMT;
  std::string dist;
  int32_t anoMod = 0;
  int32_t anoFab = 0;
  std::string tpPint;
  int32_t tpVeic = 0;
  int32_t espVeic = 0;
  std::string VIN;
  TdfeCondicaoVeiculo condVeic{};
  std::string cMod;
  std::string cCorDENATRAN;
  int32_t lota = 0;
  int32_t tpRest = 0;
  void Assign(const TveicProd& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("tpOP", tpOP);
    v("chassi", chassi);
    v("cCor", cCor);
    v("xCor", xCor);
    v("pot", pot);
    v("Cilin", Cilin);
    v("pesoL", pesoL);
    v("pesoB", pesoB);
    v("nSerie", nSerie);
    v("tpComb", tpComb);
    v("nMotor", nMotor);
    v("CMT", CMT);
    v("dist", dist);
    v("anoMod", anoMod);
    v("anoFab", anoFab);
    v("tpPint", tpPint);
    v("tpVeic", tpVeic);
    v("espVeic", espVeic);
    v("VIN", VIN);
    v("condVeic", condVeic);
    v("cMod", cMod);
    v("cCorDENATRAN", cCorDENATRAN);
    v("lota", lota);
    v("tpRest", tpRest);
  }
};

class TMedCollectionItem {
 public:
  std::string cProdANVISA;
  std::string xMotivoIsencao;
  std::string nLote;
  platform::Currency qLote;
  platform::TDateTime dFab;
  platform::TDateTime dVal;
  platform::Currency vPMC;
  void Assign(const TMedCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cProdANVISA", cProdANVISA);
    v("xMotivoIsencao", xMotivoIsencao);
    v("nLote", nLote);
    v("qLote", qLote);
    v("dFab", dFab);
    v("dVal", dVal);
    v("vPMC", vPMC);
  }
};

class TMedCollection : public TColecao<TMedCollectionItem> {
 public:
  void Assign(const TMedCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TArmaCollectionItem {
 public:
  TdfeTipoArma tpArma{};
  std::string nSerie;
  std::string nCano;
  std::string descr;
  void Assign(const TArmaCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("tpArma", tpArma);
    v("nSerie", nSerie);
    v("nCano", nCano);
    v("descr", descr);
  }
};

class TArmaCollection : public TColecao<TArmaCollectionItem> {
 public:
  void Assign(const TArmaCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

class TCIDE {
 public:
  platform::Currency qBCProd;
  platform::Currency vAliqProd;
  platform::Currency vCIDE;
  void Assign(const TCIDE& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("qBCProd", qBCProd);
    v("vAliqProd", vAliqProd);
    v("vCIDE", vCIDE);
  }
};

class TICMSComb {
 public:
  platform::Currency vBCICMS;
  platform::Currency vICMS;
  platform::Currency vBCICMSST;
  platform::Currency vICMSST;
  void Assign(const TICMSComb& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBCICMS", vBCICMS);
    v("vICMS", vICMS);
    v("vBCICMSST", vBCICMSST);
    v("vICMSST", vICMSST);
  }
};

class TICMSInter {
 public:
  platform::Currency vBCICMSSTDest;
  platform::Currency vICMSSTDest;
  void Assign(const TICMSInter& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBCICMSSTDest", vBCICMSSTDest);
    v("vICMSSTDest", vICMSSTDest);
  }
};

class TICMSCons {
 public:
  platform::Currency vBCICMSSTCons;
  platform::Currency vICMSSTCons;
  std::string UFcons;
  void Assign(const TICMSCons& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("vBCICMSSTCons", vBCICMSSTCons);
    v("vICMSSTCons", vICMSSTCons);
    v("UFcons", UFcons);
  }
};

// nozzle, pump and tank with the meter readings
class Tencerrante {
 public:
  int32_t nBico = 0;
  int32_t nBomba = 0;
  int32_t nTanque = 0;
  platform::Currency vEncIni;
  platform::Currency vEncFin;
  void Assign(const Tencerrante& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("nBico", nBico);
    v("nBomba", nBomba);
    v("nTanque", nTanque);
    v("vEncIni", vEncIni);
    v("vEncFin", vEncFin);
  }
};

class TorigCombCollectionItem {
 public:
  TindImport indImport{};
  int32_t cUFOrig = 0;
  platform::Currency pOrig;
  void Assign(const TorigCombCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("indImport", indImport);
    v("cUFOrig", cUFOrig);
    v("pOrig", pOrig);
  }
};

class TorigCombCollection : public TColecao<TorigCombCollectionItem> {
 public:
  void Assign(const TorigCombCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// fuel
class TComb {
 public:
  int32_t cProdANP = 0;
  platform::Currency pMixGN;
  std::string descANP;
  platform::Currency pGLP;
  platform::Currency pGNn;
  platform::Currency pGNi;
  platform::Currency vPart;
  std::string CODIF;
  platform::Currency qTemp;
  std::string UFcons;
  TCIDE CIDE;
  TICMSComb ICMS;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
  Tencerrante encerrante;
  platform::Currency pBio;
  TorigCombCollection origComb;
  void Assign(const TComb& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cProdANP", cProdANP);
    v("pMixGN", pMixGN);
    v("descANP", descANP);
    v("pGLP", pGLP);
    v("pGNn", pGNn);
    v("pGNi", pGNi);
    v("vPart", vPart);
    v("CODIF", CODIF);
    v("qTemp", qTemp);
    v("UFcons", UFcons);
    v("CIDE", CIDE);
    v("ICMS", ICMS);
    v("ICMSInter", ICMSInter);
    v("ICMSCons", ICMSCons);
    v("encerrante", encerrante);
    v("pBio", pBio);
    v("origComb", origComb);
  }
};

class TCredPresumidoCollectionItem {
 public:
  std::string cCredPresumido;
  double pCredPresumido = 0;
  double vCredPresumido = 0;
  void Assign(const TCredPresumidoCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cCredPresumido", cCredPresumido);
    v("pCredPresumido", pCredPresumido);
    v("vCredPresumido", vCredPresumido);
  }
};

class TCredPresumidoCollection : public TColecao<TCredPresumidoCollectionItem> {
 public:
  void Assign(const TCredPresumidoCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// the product group (prod)
class TProd {
 public:
  std::string cProd;
  int32_t nItem = 0;  // written as the nItem attribute of det, not derived from the position
  std::string cEAN;
  std::string cBarra;
  std::string xProd;
  std::string NCM;
  TNVECollection NVE;
  std::string EXTIPI;
  std::string CFOP;
  std::string uCom;
  platform::Currency qCom;
  double vUnCom = 0;
  platform::Currency vProd;
  std::string cEANTrib;
  std::string cBarraTrib;
  std::string uTrib;
  platform::Currency qTrib;
  double vUnTrib = 0;
  platform::Currency vFrete;
  platform::Currency vSeg;
  platform::Currency vDesc;
  platform::Currency vOutro;
  TdfeIndicadorTotal IndTot{};
  TDICollection DI;
  std::string xPed;
  std::string nItemPed;
  TdetExportCollection detExport;
  TRastroCollection rastro;
  TveicProd veicProd;
  TMedCollection med;
  TArmaCollection arma;
  TComb comb;
  std::string nRECOPI;
  std::string nFCI;
  std::string CEST;
  TdfeIndEscala indEscala = TdfeIndEscala::ieNenhum;
  std::string CNPJFab;
  std::string cBenef;
  TCredPresumidoCollection CredPresumido;
  void Assign(const TProd& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cProd", cProd);
    v("nItem", nItem);
    v("cEAN", cEAN);
    v("cBarra", cBarra);
    v("xProd", xProd);
    v("NCM", NCM);
    v("NVE", NVE);
    v("EXTIPI", EXTIPI);
    v("CFOP", CFOP);
    v("uCom", uCom);
    v("qCom", qCom);
    v("vUnCom", vUnCom);
    v("vProd", vProd);
    v("cEANTrib", cEANTrib);
    v("cBarraTrib", cBarraTrib);
    v("uTrib", uTrib);
    v("qTrib", qTrib);
    v("vUnTrib", vUnTrib);
    v("vFrete", vFrete);
    v("vSeg", vSeg);
    v("vDesc", vDesc);
    v("vOutro", vOutro);
    v("IndTot", IndTot);
    v("DI", DI);
    v("xPed", xPed);
    v("nItemPed", nItemPed);
    v("detExport", detExport);
    v("rastro", rastro);
    v("veicProd", veicProd);
    v("med", med);
    v("arma", arma);
    v("comb", comb);
    v("nRECOPI", nRECOPI);
    v("nFCI", nFCI);
    v("CEST", CEST);
    v("indEscala", indEscala);
    v("CNPJFab", CNPJFab);
    v("cBenef", cBenef);
    v("CredPresumido", CredPresumido);
  }
};

// observation of an item (obsItem)
class TobsItem {
 public:
  std::string xCampo;
  std::string xTexto;
  void Assign(const TobsItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("xCampo", xCampo);
    v("xTexto", xTexto);
  }
};

// a fiscal document the item refers to
class TDFeReferenciado {
 public:
  std::string chaveAcesso;
  int32_t nItem = 0;
  void Assign(const TDFeReferenciado& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("chaveAcesso", chaveAcesso);
    v("nItem", nItem);
  }
};

// one item (det)
class TDetCollectionItem {
 public:
  TProd Prod;
  TImposto Imposto;
  platform::Currency pDevol;  // returned goods
  platform::Currency vIPIDevol;  // returned goods
  std::string infAdProd;
  TobsItem obsCont;
  TobsItem obsFisco;
  TDFeReferenciado DFeReferenciado;
  void Assign(const TDetCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("Prod", Prod);
    v("Imposto", Imposto);
    v("pDevol", pDevol);
    v("vIPIDevol", vIPIDevol);
    v("infAdProd", infAdProd);
    v("obsCont", obsCont);
    v("obsFisco", obsFisco);
    v("DFeReferenciado", DFeReferenciado);
  }
};

// the items, in item order
class TDetCollection : public TColecao<TDetCollectionItem> {
 public:
  void Assign(const TDetCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

}  // namespace vx::invoice
