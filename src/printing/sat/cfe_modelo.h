#pragma once
// TCFe: one CF-e-SAT sale document (model 59) in memory, as the SAT extract prints it.
// The groups follow the published CF-e-SAT XML layout, a field named after its element.
// What is the model's own: the defaults, what each clear resets, the two lists of fiscal
// observations (layout 0.07 keeps them inside infAdic as well) and the INI text form.
#include <cstdint>
#include <string>

#include "invoice/model/colecao.h"
#include "invoice/vocab/dfe_codigos.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::printing {

using platform::Currency;
using platform::TDateTime;

// The date part and the time part of a date-time, each written without touching the other.
struct TDataHoraCFe {
  TDateTime dhEmi;
  TDateTime dEmi() const;
  TDateTime hEmi() const;
  void SetdEmi(TDateTime AData);
  void SethEmi(TDateTime AHora);
};

// The layout versions the reader tells apart, compared exactly as money.
inline constexpr Currency kVersaoCFe007 = Currency::FromRaw(700);
inline constexpr Currency kVersaoCFe008 = Currency::FromRaw(800);
inline constexpr Currency kVersaoCFe009 = Currency::FromRaw(900);

class TInfCFe {
 public:
  Currency versao;
  Currency versaoDadosEnt;
  int32_t versaoSB = 0;
  std::string ID;  // the 44 digits of the access key, without "CFe"
  void Clear();
};

class Tide : public TDataHoraCFe {
 public:
  int32_t cUF = 0;
  int32_t cNF = 0;
  int32_t modelo = 0;
  int32_t nserieSAT = 0;
  int32_t nCFe = 0;
  int32_t cDV = 0;
  invoice::TdfeTipoAmbiente tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  std::string CNPJ;
  std::string signAC;
  std::string assinaturaQRCODE;
  int32_t numeroCaixa = 0;
  void Clear();
  // The per-sale part only.
  void ClearSessao();
};

class TenderEmit {
 public:
  std::string xLgr, nro, xCpl, xBairro, xMun;
  int32_t CEP = 0;
  void Clear();
};

class TEmit {
 public:
  std::string CNPJ, xNome, xFant;
  TenderEmit EnderEmit;
  std::string IE, IM;
  invoice::TdfeRegTrib cRegTrib = invoice::TdfeRegTrib::RTSimplesNacional;
  invoice::TdfeRegTribISSQN cRegTribISSQN = invoice::TdfeRegTribISSQN::RTISSNenhum;
  invoice::TdfeindRatISSQN indRatISSQN = invoice::TdfeindRatISSQN::irSim;
  void Clear();
};

class TDest {
 public:
  std::string CNPJCPF;  // empty for an unidentified consumer
  std::string xNome;
  void Clear();
};

class TEntrega {
 public:
  std::string xLgr, nro, xCpl, xBairro, xMun, UF;
  void Clear();
};

class TobsFiscoDetCollectionItem {
 public:
  std::string xCampoDet, xTextoDet;
};
using TobsFiscoDetCollection = invoice::TColecao<TobsFiscoDetCollectionItem>;

class TProd {
 public:
  std::string cProd, cEAN;
  bool EhCombustivel = false;
  std::string xProd, NCM, CEST, CFOP, uCom;
  double qCom = 0;
  double vUnCom = 0;
  Currency vProd;
  invoice::TdfeindRegra indRegra = invoice::TdfeindRegra::irArredondamento;
  Currency vDesc, vOutro, vItem, vRatDesc, vRatAcr;
  TobsFiscoDetCollection obsFiscoDet;
  int64_t cANP = 0;
  // cANP is left as it is.
  void Clear();
};

class TICMS {
 public:
  invoice::TdfeOrigemMercadoria orig = invoice::TdfeOrigemMercadoria::oeNacional;
  invoice::TdfeCSTIcms CST = invoice::TdfeCSTIcms::cst00;
  invoice::TdfeCSOSNIcms CSOSN = invoice::TdfeCSOSNIcms::csosnVazio;
  Currency pICMS, vICMS;
};

class TPIS {
 public:
  invoice::TdfeCstPis CST = invoice::TdfeCstPis::pis01;
  Currency vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

class TPISST {
 public:
  Currency vBc, pPis, qBCProd, vAliqProd, vPIS;
};

class TCOFINS {
 public:
  invoice::TdfeCstCofins CST = invoice::TdfeCstCofins::cof01;
  Currency vBC, pCOFINS, vCOFINS, vAliqProd, qBCProd;
};

class TCOFINSST {
 public:
  Currency vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
};

class TISSQN {
 public:
  Currency vDeducISSQN, vBC, vAliq, vISSQN;
  int32_t cMunFG = 0;
  std::string cListServ, cServTribMun;
  int32_t cNatOp = 0;
  invoice::TdfeindIncentivo indIncFisc = invoice::TdfeindIncentivo::iiNao;
};

class TImposto {
 public:
  Currency vItem12741;
  TICMS ICMS;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
  void Clear();
};

class TDetCollectionItem {
 public:
  int32_t nItem = 0;  // as written in the XML, never renumbered
  TProd Prod;
  TImposto Imposto;
  std::string infAdProd;
  void Clear();
};
using TDetCollection = invoice::TColecao<TDetCollectionItem>;

class TICMSTot {
 public:
  Currency vICMS, vProd, vDesc, vPIS, vCOFINS, vPISST, vCOFINSST, vOutro;
};

class TISSQNtot {
 public:
  Currency vBC, vISS, vPIS, vCOFINS, vPISST, vCOFINSST;
};

class TDescAcrEntr {
 public:
  Currency vDescSubtot, vAcresSubtot;
};

class TTotal {
 public:
  TICMSTot ICMSTot;
  Currency vCFe;
  TISSQNtot ISSQNtot;
  TDescAcrEntr DescAcrEntr;
  Currency vCFeLei12741;
  void Clear();
};

class TMPCollectionItem {
 public:
  invoice::TdfeCodigoMP cMP = invoice::TdfeCodigoMP::mpDinheiro;
  Currency vMP;
  int32_t cAdmC = 0;
  std::string cAut;
};

class TMPCollection : public invoice::TColecao<TMPCollectionItem> {
 public:
  Currency vTroco;  // change
};

class TobsFiscoCollectionItem {
 public:
  std::string xCampo, xTexto;
};
using TobsFiscoCollection = invoice::TColecao<TobsFiscoCollectionItem>;

class TInfAdic {
 public:
  std::string infCpl;
  TobsFiscoCollection obsFisco;  // only documents of layout 0.07 or earlier
  void Clear();
};

class TSignatureCFe {
 public:
  std::string URI, DigestValue, SignatureValue, X509Certificate;
  void Clear();
};

class TCFe {
 public:
  TCFe();
  TCFe(const TCFe&) = delete;
  TCFe& operator=(const TCFe&) = delete;

  bool IdentarXML = false;
  TInfCFe infCFe;
  Tide ide;
  TEmit Emit;
  TDest Dest;
  TEntrega Entrega;
  TDetCollection Det;
  std::string NomeArquivo;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  int32_t TamanhoIdentacao = 3;
  TTotal Total;
  TMPCollection Pagto;
  TInfAdic InfAdic;
  TobsFiscoCollection obsFisco;  // what every reader of the model prints
  TSignatureCFe Signature;
  std::string XMLOriginal;  // the bytes exactly as last loaded
  bool AjustarTagNro = true;

  void Clear();
  // Keeps infCFe, the SAT's part of ide and the issuer, which the next sale reuses.
  void ClearSessao();

  // Reads the document's bytes (decoded by their declared encoding) into the model and
  // keeps them in XMLOriginal; an error of the reader reaches the caller and XMLOriginal
  // then keeps what it held.
  void SetXMLString(const std::string& AValue);
  // XMLOriginal; without one, GerarXML, which this system does not have.
  std::string GetAsXMLString();
  std::string GerarXML(bool ApenasTagsAplicacao = false);
  bool LoadFromFile(const std::string& CaminhoArquivo);
  bool SaveToFile(const std::string& CaminhoArquivo);
  // INI text or the name of an INI file. False, with the model cleared, when a value does
  // not convert; an unusable source raises before anything changes.
  bool LoadFromIni(const std::string& AIniString);
};

}  // namespace vx::printing
