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
};

// totals (total)
class TTotal {
 public:
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TretTrib retTrib;
  void Assign(const TTotal& Source);
};

class TgSel {
 public:
  double vBCSel = 0;
  double vImpSel = 0;
  void Assign(const TgSel& Source);
};

class TgIBSUFTot {
 public:
  double vDif = 0;
  double vDevTrib = 0;
  double vDeson = 0;
  double vIBSUF = 0;
  void Assign(const TgIBSUFTot& Source);
};

class TgIBSMunTot {
 public:
  double vDif = 0;
  double vDevTrib = 0;
  double vDeson = 0;
  double vIBSMun = 0;
  double vIBSTot = 0;
  void Assign(const TgIBSMunTot& Source);
};

class TgIBS {
 public:
  TgIBSUFTot gIBSUFTot;
  TgIBSMunTot gIBSMunTot;
  double vCresPres = 0;
  double vCredPresCondSus = 0;
  void Assign(const TgIBS& Source);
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
};

class TgMono {
 public:
  double vTotIBSMono = 0;
  double vTotCBSMono = 0;
  void Assign(const TgMono& Source);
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
};

class TveicTransp {
 public:
  std::string placa;
  std::string UF;
  std::string RNTC;
  void Assign(const TveicTransp& Source);
};

class TLacresCollectionItem {
 public:
  std::string nLacre;
  void Assign(const TLacresCollectionItem& Source);
};

class TLacresCollection : public TColecao<TLacresCollectionItem> {
 public:
  void Assign(const TLacresCollection& Source);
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
};

class TVolCollection : public TColecao<TVolCollectionItem> {
 public:
  void Assign(const TVolCollection& Source);
};

class TReboqueCollectionItem {
 public:
  std::string placa;
  std::string UF;
  std::string RNTC;
  void Assign(const TReboqueCollectionItem& Source);
};

class TReboqueCollection : public TColecao<TReboqueCollectionItem> {
 public:
  void Assign(const TReboqueCollection& Source);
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
};

class TFat {
 public:
  std::string nFat;
  platform::Currency vOrig;
  platform::Currency vDesc;
  platform::Currency vLiq;
  void Assign(const TFat& Source);
};

class TDupCollectionItem {
 public:
  std::string nDup;
  platform::TDateTime dVenc;
  platform::Currency vDup;
  void Assign(const TDupCollectionItem& Source);
};

class TDupCollection : public TColecao<TDupCollectionItem> {
 public:
  void Assign(const TDupCollection& Source);
};

// billing (cobr)
class TCobr {
 public:
  TFat Fat;
  TDupCollection Dup;
  void Assign(const TCobr& Source);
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
};

// the payments with the change given
class TpagCollection : public TColecao<TpagCollectionItem> {
 public:
  platform::Currency vTroco;  // copied before the items
  void Assign(const TpagCollection& Source);
};

// sale intermediary
class TinfIntermed {
 public:
  std::string CNPJ;
  std::string idCadIntTran;
  void Assign(const TinfIntermed& Source);
};

class TobsContCollectionItem {
 public:
  std::string xCampo;
  std::string xTexto;
  void Assign(const TobsContCollectionItem& Source);
};

class TobsContCollection : public TColecao<TobsContCollectionItem> {
 public:
  void Assign(const TobsContCollection& Source);
};

class TobsFiscoCollectionItem {
 public:
  std::string xCampo;
  std::string xTexto;
  void Assign(const TobsFiscoCollectionItem& Source);
};

class TobsFiscoCollection : public TColecao<TobsFiscoCollectionItem> {
 public:
  void Assign(const TobsFiscoCollection& Source);
};

class TprocRefCollectionItem {
 public:
  std::string nProc;
  TdfeIndicadorProcesso indProc{};
  TtpAto tpAto{};
  void Assign(const TprocRefCollectionItem& Source);
};

class TprocRefCollection : public TColecao<TprocRefCollectionItem> {
 public:
  void Assign(const TprocRefCollection& Source);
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
};

// public purchase
class TCompra {
 public:
  std::string xNEmp;
  std::string xPed;
  std::string xCont;
  void Assign(const TCompra& Source);
};

class TForDiaCollectionItem {
 public:
  int32_t dia = 0;
  platform::Currency qtde;
  void Assign(const TForDiaCollectionItem& Source);
};

class TForDiaCollection : public TColecao<TForDiaCollectionItem> {
 public:
  void Assign(const TForDiaCollection& Source);
};

class TDeducCollectionItem {
 public:
  std::string xDed;
  platform::Currency vDed;
  void Assign(const TDeducCollectionItem& Source);
};

class TDeducCollection : public TColecao<TDeducCollectionItem> {
 public:
  void Assign(const TDeducCollection& Source);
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
};

// NFC-e QR code and query address
class TinfNFeSupl {
 public:
  std::string qrCode;
  std::string urlChave;
  void Assign(const TinfNFeSupl& Source);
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
};

class TdefensivoCollectionItem {
 public:
  std::string nReceituario;
  std::string CPFRespTec;
  void Assign(const TdefensivoCollectionItem& Source);
};

class TdefensivoCollection : public TColecao<TdefensivoCollectionItem> {
 public:
  void Assign(const TdefensivoCollection& Source);
};

class TguiaTransito {
 public:
  std::string UFGuia;
  TtpGuia tpGuia = TtpGuia::tpgNenhum;
  std::string serieGuia;
  std::string nGuia;
  void Assign(const TguiaTransito& Source);
};

// agricultural group
class Tagropecuario {
 public:
  TdefensivoCollection defensivo;
  TguiaTransito guiaTransito;
  void Assign(const Tagropecuario& Source);
};

}  // namespace vx::invoice
