// generated from tools/gen/nfe_model/nfe_modelo.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// The invoice root, its identification and its parties.
#include <cstdint>
#include <string>
#include <utility>

#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/vocab/eventos.h"
#include "invoice/model/colecao.h"
#include "invoice/model/nfe_itens.h"
#include "invoice/model/nfe_totais.h"
#include "invoice/model/proc_nfe.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice {

// the infNFe element
class TinfNFe {
 public:
  std::string ID() const;  // stored as written ("NFe" and the key); reads as the key
  void SetID(std::string v) { FID = std::move(v); }
  double Versao = 0;
  void Assign(const TinfNFe& Source);

 private:
  std::string FID;
};

// model 1/1A paper invoice
class TRefNF {
 public:
  int32_t cUF = 0;
  std::string AAMM;
  std::string CNPJ;
  int32_t modelo = 0;
  int32_t serie = 0;
  int32_t nNF = 0;
  void Assign(const TRefNF& Source);
};

// rural producer invoice
class TRefNFP {
 public:
  int32_t cUF = 0;
  std::string AAMM;
  std::string CNPJCPF;
  std::string IE;
  std::string modelo;
  int32_t serie = 0;
  int32_t nNF = 0;
  void Assign(const TRefNFP& Source);
};

// fiscal printer coupon
class TRefECF {
 public:
  TdfeECFModRef modelo{};
  std::string nECF;
  std::string nCOO;
  void Assign(const TRefECF& Source);
};

class TNFrefCollectionItem {
 public:
  std::string refNFe;
  std::string refNFeSig;
  std::string refCTe;
  TRefNF RefNF;
  TRefNFP RefNFP;
  TRefECF RefECF;
  void Assign(const TNFrefCollectionItem& Source);
};

// referenced documents
class TNFrefCollection : public TColecao<TNFrefCollectionItem> {
 public:
  void Assign(const TNFrefCollection& Source);
};

// government purchase
class TgCompraGov {
 public:
  TtpCompraGov tpCompraGov{};
  double pRedutor = 0;
  void Assign(const TgCompraGov& Source);
};

// identification (ide)
class TIde {
 public:
  int32_t cUF = 0;
  int32_t cNF = 0;
  std::string natOp;
  TdfeIndicadorPagamento indPag{};
  int32_t modelo = 0;
  int32_t serie = 0;
  int32_t nNF = 0;
  platform::TDateTime dEmi;
  platform::TDateTime dSaiEnt;
  platform::TDateTime hSaiEnt;
  TdfeTipoNFe tpNF{};
  TdfeDestinoOperacao idDest{};
  int32_t cMunFG = 0;
  TNFrefCollection NFref;
  TdfeTipoImpressao tpImp{};
  TdfeTipoEmissao tpEmis{};
  int32_t cDV = 0;
  TdfeTipoAmbiente tpAmb{};
  TdfeFinalidadeNFe finNFe{};
  TdfeConsumidorFinal indFinal{};
  TdfePresencaComprador indPres{};
  TindIntermed indIntermed{};
  TdfeProcessoEmissao procEmi{};
  std::string verProc;
  platform::TDateTime dhCont;
  std::string xJust;
  int32_t cMunFGIBS = 0;
  TindMultaJuros indMultaJuros{};
  TgCompraGov gCompraGov;
  std::string tipoNotaCredito;
  void Assign(const TIde& Source);
};

// emitter's address
class TenderEmit {
 public:
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int32_t cMun = 0;
  std::string xMun;
  std::string UF;
  int32_t CEP = 0;
  int32_t cPais = 0;
  std::string xPais;
  std::string fone;
  void Assign(const TenderEmit& Source);
};

// emitter
class TEmit {
 public:
  std::string CNPJCPF;
  std::string xNome;
  std::string xFant;
  TenderEmit EnderEmit;
  std::string IE;
  std::string IEST;
  std::string IM;
  std::string CNAE;
  TdfeCRT CRT = TdfeCRT::crtRegimeNormal;
  void Assign(const TEmit& Source);
};

// stand-alone issuing tax office
class TAvulsa {
 public:
  std::string CNPJ;
  std::string xOrgao;
  std::string matr;
  std::string xAgente;
  std::string fone;
  std::string UF;
  std::string nDAR;
  platform::TDateTime dEmi;
  platform::Currency vDAR;
  std::string repEmi;
  platform::TDateTime dPag;
  void Assign(const TAvulsa& Source);
};

// recipient's address
class TEnderDest {
 public:
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int32_t cMun = 0;
  std::string xMun;
  std::string UF;
  int32_t CEP = 0;
  int32_t cPais = 0;
  std::string xPais;
  std::string fone;
  void Assign(const TEnderDest& Source);
};

// recipient
class TDest {
 public:
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string xNome;
  TEnderDest EnderDest;
  TdfeindIEDest indIEDest{};
  std::string IE;
  std::string ISUF;
  std::string IM;
  std::string Email;
  void Assign(const TDest& Source);
};

// withdrawal place
class TRetirada {
 public:
  std::string CNPJCPF;
  std::string xNome;
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int32_t cMun = 0;
  std::string xMun;
  std::string UF;
  int32_t CEP = 0;
  int32_t cPais = 0;
  std::string xPais;
  std::string fone;
  std::string Email;
  std::string IE;
  void Assign(const TRetirada& Source);
};

// delivery place
class TEntrega {
 public:
  std::string CNPJCPF;
  std::string xNome;
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int32_t cMun = 0;
  std::string xMun;
  std::string UF;
  int32_t CEP = 0;
  int32_t cPais = 0;
  std::string xPais;
  std::string fone;
  std::string Email;
  std::string IE;
  void Assign(const TEntrega& Source);
};

class TautXMLCollectionItem {
 public:
  std::string CNPJCPF;
  void Assign(const TautXMLCollectionItem& Source);
};

// parties authorised to obtain the XML
class TautXMLCollection : public TColecao<TautXMLCollectionItem> {
 public:
  void Assign(const TautXMLCollection& Source);
};

// the values of the document's XML signature
class TSignatureValores {
 public:
  std::string URI;
  std::string DigestValue;
  std::string SignatureValue;
  std::string X509Certificate;
  void Assign(const TSignatureValores& Source);
};

// one NF-e or NFC-e of layout 4.00, owned as one tree; Assign gives an independent copy
class TNFe {
 public:
  TNFe();
  TinfNFe infNFe;
  TIde Ide;
  TEmit Emit;
  TAvulsa Avulsa;
  TDest Dest;
  TRetirada Retirada;
  TEntrega Entrega;
  TautXMLCollection autXML;
  TDetCollection Det;
  TTotal Total;
  TTransp Transp;
  TCobr Cobr;
  TpagCollection pag;
  TinfIntermed infIntermed;
  TInfAdic InfAdic;
  TExporta exporta;
  TCompra compra;
  Tcana cana;
  TinfNFeSupl infNFeSupl;
  TSignatureValores signature;
  TProcNFe procNFe;
  TinfRespTec infRespTec;
  Tagropecuario agropecuario;
  TIBSCBSSelTot IBSCBSSelTot;
  void Assign(const TNFe& Source);
};

}  // namespace vx::invoice
