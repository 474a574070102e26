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
};

class TNVECollection : public TColecao<TNVECollectionItem> {
 public:
  void Assign(const TNVECollection& Source);
};

class TAdiCollectionItem {
 public:
  int32_t nAdicao = 0;
  int32_t nSeqAdi = 0;
  std::string cFabricante;
  platform::Currency vDescDI;
  std::string nDraw;
  void Assign(const TAdiCollectionItem& Source);
};

class TAdiCollection : public TColecao<TAdiCollectionItem> {
 public:
  void Assign(const TAdiCollection& Source);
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
};

// import declarations
class TDICollection : public TColecao<TDICollectionItem> {
 public:
  void Assign(const TDICollection& Source);
};

class TdetExportCollectionItem {
 public:
  std::string nDraw;
  std::string nRE;
  std::string chNFe;
  platform::Currency qExport;
  void Assign(const TdetExportCollectionItem& Source);
};

class TdetExportCollection : public TColecao<TdetExportCollectionItem> {
 public:
  void Assign(const TdetExportCollection& Source);
};

class TRastroCollectionItem {
 public:
  std::string nLote;
  platform::Currency qLote;
  platform::TDateTime dFab;
  platform::TDateTime dVal;
  std::string cAgreg;
  void Assign(const TRastroCollectionItem& Source);
};

class TRastroCollection : public TColecao<TRastroCollectionItem> {
 public:
  void Assign(const TRastroCollection& Source);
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
};

class TMedCollection : public TColecao<TMedCollectionItem> {
 public:
  void Assign(const TMedCollection& Source);
};

class TArmaCollectionItem {
 public:
  TdfeTipoArma tpArma{};
  std::string nSerie;
  std::string nCano;
  std::string descr;
  void Assign(const TArmaCollectionItem& Source);
};

class TArmaCollection : public TColecao<TArmaCollectionItem> {
 public:
  void Assign(const TArmaCollection& Source);
};

class TCIDE {
 public:
  platform::Currency qBCProd;
  platform::Currency vAliqProd;
  platform::Currency vCIDE;
  void Assign(const TCIDE& Source);
};

class TICMSComb {
 public:
  platform::Currency vBCICMS;
  platform::Currency vICMS;
  platform::Currency vBCICMSST;
  platform::Currency vICMSST;
  void Assign(const TICMSComb& Source);
};

class TICMSInter {
 public:
  platform::Currency vBCICMSSTDest;
  platform::Currency vICMSSTDest;
  void Assign(const TICMSInter& Source);
};

class TICMSCons {
 public:
  platform::Currency vBCICMSSTCons;
  platform::Currency vICMSSTCons;
  std::string UFcons;
  void Assign(const TICMSCons& Source);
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
};

class TorigCombCollectionItem {
 public:
  TindImport indImport{};
  int32_t cUFOrig = 0;
  platform::Currency pOrig;
  void Assign(const TorigCombCollectionItem& Source);
};

class TorigCombCollection : public TColecao<TorigCombCollectionItem> {
 public:
  void Assign(const TorigCombCollection& Source);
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
};

class TCredPresumidoCollectionItem {
 public:
  std::string cCredPresumido;
  double pCredPresumido = 0;
  double vCredPresumido = 0;
  void Assign(const TCredPresumidoCollectionItem& Source);
};

class TCredPresumidoCollection : public TColecao<TCredPresumidoCollectionItem> {
 public:
  void Assign(const TCredPresumidoCollection& Source);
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
};

// observation of an item (obsItem)
class TobsItem {
 public:
  std::string xCampo;
  std::string xTexto;
  void Assign(const TobsItem& Source);
};

// a fiscal document the item refers to
class TDFeReferenciado {
 public:
  std::string chaveAcesso;
  int32_t nItem = 0;
  void Assign(const TDFeReferenciado& Source);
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
};

// the items, in item order
class TDetCollection : public TColecao<TDetCollectionItem> {
 public:
  void Assign(const TDetCollection& Source);
};

}  // namespace vx::invoice
