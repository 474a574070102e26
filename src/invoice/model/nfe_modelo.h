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
#include "invoice/model/proc_nfe_dados.h"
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("ID", FID);
    v("Versao", Versao);
  }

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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cUF", cUF);
    v("AAMM", AAMM);
    v("CNPJ", CNPJ);
    v("modelo", modelo);
    v("serie", serie);
    v("nNF", nNF);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cUF", cUF);
    v("AAMM", AAMM);
    v("CNPJCPF", CNPJCPF);
    v("IE", IE);
    v("modelo", modelo);
    v("serie", serie);
    v("nNF", nNF);
  }
};

// fiscal printer coupon
class TRefECF {
 public:
  TdfeECFModRef modelo{};
  std::string nECF;
  std::string nCOO;
  void Assign(const TRefECF& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("modelo", modelo);
    v("nECF", nECF);
    v("nCOO", nCOO);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("refNFe", refNFe);
    v("refNFeSig", refNFeSig);
    v("refCTe", refCTe);
    v("RefNF", RefNF);
    v("RefNFP", RefNFP);
    v("RefECF", RefECF);
  }
};

// referenced documents
class TNFrefCollection : public TColecao<TNFrefCollectionItem> {
 public:
  void Assign(const TNFrefCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// government purchase
class TgCompraGov {
 public:
  TtpCompraGov tpCompraGov{};
  double pRedutor = 0;
  void Assign(const TgCompraGov& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("tpCompraGov", tpCompraGov);
    v("pRedutor", pRedutor);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("cUF", cUF);
    v("cNF", cNF);
    v("natOp", natOp);
    v("indPag", indPag);
    v("modelo", modelo);
    v("serie", serie);
    v("nNF", nNF);
    v("dEmi", dEmi);
    v("dSaiEnt", dSaiEnt);
    v("hSaiEnt", hSaiEnt);
    v("tpNF", tpNF);
    v("idDest", idDest);
    v("cMunFG", cMunFG);
    v("NFref", NFref);
    v("tpImp", tpImp);
    v("tpEmis", tpEmis);
    v("cDV", cDV);
    v("tpAmb", tpAmb);
    v("finNFe", finNFe);
    v("indFinal", indFinal);
    v("indPres", indPres);
    v("indIntermed", indIntermed);
    v("procEmi", procEmi);
    v("verProc", verProc);
    v("dhCont", dhCont);
    v("xJust", xJust);
    v("cMunFGIBS", cMunFGIBS);
    v("indMultaJuros", indMultaJuros);
    v("gCompraGov", gCompraGov);
    v("tipoNotaCredito", tipoNotaCredito);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("xLgr", xLgr);
    v("nro", nro);
    v("xCpl", xCpl);
    v("xBairro", xBairro);
    v("cMun", cMun);
    v("xMun", xMun);
    v("UF", UF);
    v("CEP", CEP);
    v("cPais", cPais);
    v("xPais", xPais);
    v("fone", fone);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJCPF", CNPJCPF);
    v("xNome", xNome);
    v("xFant", xFant);
    v("EnderEmit", EnderEmit);
    v("IE", IE);
    v("IEST", IEST);
    v("IM", IM);
    v("CNAE", CNAE);
    v("CRT", CRT);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJ", CNPJ);
    v("xOrgao", xOrgao);
    v("matr", matr);
    v("xAgente", xAgente);
    v("fone", fone);
    v("UF", UF);
    v("nDAR", nDAR);
    v("dEmi", dEmi);
    v("vDAR", vDAR);
    v("repEmi", repEmi);
    v("dPag", dPag);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("xLgr", xLgr);
    v("nro", nro);
    v("xCpl", xCpl);
    v("xBairro", xBairro);
    v("cMun", cMun);
    v("xMun", xMun);
    v("UF", UF);
    v("CEP", CEP);
    v("cPais", cPais);
    v("xPais", xPais);
    v("fone", fone);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJCPF", CNPJCPF);
    v("idEstrangeiro", idEstrangeiro);
    v("xNome", xNome);
    v("EnderDest", EnderDest);
    v("indIEDest", indIEDest);
    v("IE", IE);
    v("ISUF", ISUF);
    v("IM", IM);
    v("Email", Email);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJCPF", CNPJCPF);
    v("xNome", xNome);
    v("xLgr", xLgr);
    v("nro", nro);
    v("xCpl", xCpl);
    v("xBairro", xBairro);
    v("cMun", cMun);
    v("xMun", xMun);
    v("UF", UF);
    v("CEP", CEP);
    v("cPais", cPais);
    v("xPais", xPais);
    v("fone", fone);
    v("Email", Email);
    v("IE", IE);
  }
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJCPF", CNPJCPF);
    v("xNome", xNome);
    v("xLgr", xLgr);
    v("nro", nro);
    v("xCpl", xCpl);
    v("xBairro", xBairro);
    v("cMun", cMun);
    v("xMun", xMun);
    v("UF", UF);
    v("CEP", CEP);
    v("cPais", cPais);
    v("xPais", xPais);
    v("fone", fone);
    v("Email", Email);
    v("IE", IE);
  }
};

class TautXMLCollectionItem {
 public:
  std::string CNPJCPF;
  void Assign(const TautXMLCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("CNPJCPF", CNPJCPF);
  }
};

// parties authorised to obtain the XML
class TautXMLCollection : public TColecao<TautXMLCollectionItem> {
 public:
  void Assign(const TautXMLCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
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
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("infNFe", infNFe);
    v("Ide", Ide);
    v("Emit", Emit);
    v("Avulsa", Avulsa);
    v("Dest", Dest);
    v("Retirada", Retirada);
    v("Entrega", Entrega);
    v("autXML", autXML);
    v("Det", Det);
    v("Total", Total);
    v("Transp", Transp);
    v("Cobr", Cobr);
    v("pag", pag);
    v("infIntermed", infIntermed);
    v("InfAdic", InfAdic);
    v("exporta", exporta);
    v("compra", compra);
    v("cana", cana);
    v("infNFeSupl", infNFeSupl);
    v("signature", signature);
    v("procNFe", procNFe);
    v("infRespTec", infRespTec);
    v("agropecuario", agropecuario);
    v("IBSCBSSelTot", IBSCBSSelTot);
  }
};

}  // namespace vx::invoice
