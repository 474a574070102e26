// generated from tools/gen/nfe_model/evento_modelo.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// An NF-e event and the authority's answer to it.
#include <cstdint>
#include <string>
#include <utility>

#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/vocab/eventos.h"
#include "invoice/model/colecao.h"
#include "invoice/model/proc_nfe_dados.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::invoice::evento {

// recipient of an EPEC
class TDestinatario {
 public:
  std::string UF;
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string IE;
  void Assign(const TDestinatario& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("UF", UF);
    v("CNPJCPF", CNPJCPF);
    v("idEstrangeiro", idEstrangeiro);
    v("IE", IE);
  }
};

class TitemPedidoCollectionItem {
 public:
  int32_t numItem = 0;
  platform::Currency qtdeItem;
  void Assign(const TitemPedidoCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("numItem", numItem);
    v("qtdeItem", qtdeItem);
  }
};

class TitemPedidoCollection : public TColecao<TitemPedidoCollectionItem> {
 public:
  void Assign(const TitemPedidoCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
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

class TautXMLCollection : public TColecao<TautXMLCollectionItem> {
 public:
  void Assign(const TautXMLCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// starts fresh, so tBand is bcVisa
class TdetPagCollectionItem {
 public:
  TdfeIndicadorPagamento indPag{};
  TdfeFormaPagamento tPag{};
  std::string xPag;
  platform::Currency vPag;
  platform::TDateTime dPag;
  std::string CNPJPag;
  std::string UFPag;
  std::string CNPJIF;
  TdfeBandeiraCartao tBand{};
  std::string cAut;
  std::string CNPJReceb;
  std::string UFReceb;
  void Assign(const TdetPagCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("indPag", indPag);
    v("tPag", tPag);
    v("xPag", xPag);
    v("vPag", vPag);
    v("dPag", dPag);
    v("CNPJPag", CNPJPag);
    v("UFPag", UFPag);
    v("CNPJIF", CNPJIF);
    v("tBand", tBand);
    v("cAut", cAut);
    v("CNPJReceb", CNPJReceb);
    v("UFReceb", UFReceb);
  }
};

// payments reconciled
class TdetPagCollection : public TColecao<TdetPagCollectionItem> {
 public:
  void Assign(const TdetPagCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// the event detail (detEvento)
class TDetEvento {
 public:
  std::string versao;
  std::string descEvento;
  std::string xCorrecao;
  const std::string& xCondUso() const { return FxCondUso; }  // empty becomes the standard conditions of use
  void SetxCondUso(std::string v);
  std::string nProt;
  std::string xJust;
  int32_t cOrgaoAutor = 0;
  TdfeTipoAutor tpAutor{};
  std::string verAplic;
  std::string chNFeRef;
  platform::TDateTime dhEmi;
  TdfeTipoNFe tpNF{};
  std::string IE;
  TDestinatario dest;
  platform::Currency vNF;
  platform::Currency vICMS;
  platform::Currency vST;
  TitemPedidoCollection itemPedido;
  std::string idPedidoCancelado;
  platform::TDateTime dhEntrega;
  std::string nDoc;
  std::string xNome;
  double latGPS = 0;
  double longGPS = 0;
  std::string hashComprovante;
  platform::TDateTime dhHashComprovante;
  std::string nProtEvento;
  TautXMLCollection autXML;
  TAutorizacao tpAutorizacao{};
  platform::TDateTime dhTentativaEntrega;
  int32_t nTentativa = 0;
  TtpMotivo tpMotivo{};
  std::string xJustMotivo;
  std::string hashTentativaEntrega;
  platform::TDateTime dhHashTentativaEntrega;
  std::string UF;
  TdetPagCollection detPag;
  void Assign(const TDetEvento& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("versao", versao);
    v("descEvento", descEvento);
    v("xCorrecao", xCorrecao);
    v("xCondUso", FxCondUso);
    v("nProt", nProt);
    v("xJust", xJust);
    v("cOrgaoAutor", cOrgaoAutor);
    v("tpAutor", tpAutor);
    v("verAplic", verAplic);
    v("chNFeRef", chNFeRef);
    v("dhEmi", dhEmi);
    v("tpNF", tpNF);
    v("IE", IE);
    v("dest", dest);
    v("vNF", vNF);
    v("vICMS", vICMS);
    v("vST", vST);
    v("itemPedido", itemPedido);
    v("idPedidoCancelado", idPedidoCancelado);
    v("dhEntrega", dhEntrega);
    v("nDoc", nDoc);
    v("xNome", xNome);
    v("latGPS", latGPS);
    v("longGPS", longGPS);
    v("hashComprovante", hashComprovante);
    v("dhHashComprovante", dhHashComprovante);
    v("nProtEvento", nProtEvento);
    v("autXML", autXML);
    v("tpAutorizacao", tpAutorizacao);
    v("dhTentativaEntrega", dhTentativaEntrega);
    v("nTentativa", nTentativa);
    v("tpMotivo", tpMotivo);
    v("xJustMotivo", xJustMotivo);
    v("hashTentativaEntrega", hashTentativaEntrega);
    v("dhHashTentativaEntrega", dhHashTentativaEntrega);
    v("UF", UF);
    v("detPag", detPag);
  }

 private:
  std::string FxCondUso;
};

// an event (infEvento)
class TInfEvento {
 public:
  std::string id;
  int32_t cOrgao() const;  // 0 reads as the state of chNFe
  void SetcOrgao(int32_t v) { FcOrgao = std::move(v); }
  TdfeTipoAmbiente tpAmb{};
  std::string CNPJ;
  std::string chNFe;
  platform::TDateTime dhEvento;
  TdfeTpEvento tpEvento{};
  int32_t nSeqEvento = 0;
  std::string versaoEvento;
  TDetEvento detEvento;
  std::string DescEvento() const;  // short description of tpEvento
  std::string TipoEvento() const;  // event code of tpEvento, empty when it has none
  static std::string DescricaoTipoEvento(TdfeTpEvento tpEvento);  // printed title of a type; "Não Definido" for one without
  void Assign(const TInfEvento& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("id", id);
    v("cOrgao", FcOrgao);
    v("tpAmb", tpAmb);
    v("CNPJ", CNPJ);
    v("chNFe", chNFe);
    v("dhEvento", dhEvento);
    v("tpEvento", tpEvento);
    v("nSeqEvento", nSeqEvento);
    v("versaoEvento", versaoEvento);
    v("detEvento", detEvento);
  }

 private:
  int32_t FcOrgao = 0;
};

class TRetchNFePendCollectionItem {
 public:
  std::string ChavePend;
  void Assign(const TRetchNFePendCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("ChavePend", ChavePend);
  }
};

class TRetchNFePendCollection : public TColecao<TRetchNFePendCollectionItem> {
 public:
  void Assign(const TRetchNFePendCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// the authority's answer (infEvento of retEvento)
class TRetInfEvento {
 public:
  std::string Id;
  TdfeTipoAmbiente tpAmb{};
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chNFe;
  TdfeTpEvento tpEvento{};
  std::string xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest;
  std::string emailDest;
  int32_t cOrgaoAutor = 0;
  platform::TDateTime dhRegEvento;
  std::string nProt;
  TRetchNFePendCollection chNFePend;
  std::string XML;
  std::string NomeArquivo;
  void Assign(const TRetInfEvento& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("Id", Id);
    v("tpAmb", tpAmb);
    v("verAplic", verAplic);
    v("cOrgao", cOrgao);
    v("cStat", cStat);
    v("xMotivo", xMotivo);
    v("chNFe", chNFe);
    v("tpEvento", tpEvento);
    v("xEvento", xEvento);
    v("nSeqEvento", nSeqEvento);
    v("CNPJDest", CNPJDest);
    v("emailDest", emailDest);
    v("cOrgaoAutor", cOrgaoAutor);
    v("dhRegEvento", dhRegEvento);
    v("nProt", nProt);
    v("chNFePend", chNFePend);
    v("XML", XML);
    v("NomeArquivo", NomeArquivo);
  }
};

class TInfEventoCollectionItem {
 public:
  TInfEvento InfEvento;
  TSignatureValores signature;
  TRetInfEvento RetInfEvento;
  std::string XML;  // the event XML as given
  void Assign(const TInfEventoCollectionItem& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("InfEvento", InfEvento);
    v("signature", signature);
    v("RetInfEvento", RetInfEvento);
    v("XML", XML);
  }
};

class TInfEventoCollection : public TColecao<TInfEventoCollectionItem> {
 public:
  void Assign(const TInfEventoCollection& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V&) {}
};

// the component's event list: each event with the authority's answer
class TEventoNFe {
 public:
  int64_t idLote = 0;
  TInfEventoCollection Evento;
  std::string Versao;
  std::string XmlEnvio;
  bool LerXMLFromString(const std::string& AXML);  // appends one event read from AXML; false when it did not read
  bool LerXML(const std::string& CaminhoArquivo);  // the file's text lines joined with CR LF, read as LerXMLFromString
  void Assign(const TEventoNFe& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("idLote", idLote);
    v("Evento", Evento);
    v("Versao", Versao);
    v("XmlEnvio", XmlEnvio);
  }
};

// the authority's answer to a voiding request (retInutNFe)
class TRetInutNFe {
 public:
  std::string Id;
  TdfeTipoAmbiente tpAmb{};
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string xJust;
  int32_t cUF = 0;
  int32_t ano = 0;
  std::string CNPJ;
  int32_t Modelo = 0;
  int32_t Serie = 0;
  int32_t nNFIni = 0;
  int32_t nNFFin = 0;
  platform::TDateTime dhRecbto;
  std::string nProt;
  std::string versao;
  void Assign(const TRetInutNFe& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("Id", Id);
    v("tpAmb", tpAmb);
    v("verAplic", verAplic);
    v("cStat", cStat);
    v("xMotivo", xMotivo);
    v("xJust", xJust);
    v("cUF", cUF);
    v("ano", ano);
    v("CNPJ", CNPJ);
    v("Modelo", Modelo);
    v("Serie", Serie);
    v("nNFIni", nNFIni);
    v("nNFFin", nNFFin);
    v("dhRecbto", dhRecbto);
    v("nProt", nProt);
    v("versao", versao);
  }
};

// a request to void a range of note numbers, with the authority's answer
class TInutNFe {
 public:
  std::string ID;
  TdfeTipoAmbiente tpAmb{};
  int32_t cUF = 0;
  int32_t ano = 0;
  std::string CNPJ;
  int32_t modelo = 0;
  int32_t serie = 0;
  int32_t nNFIni = 0;
  int32_t nNFFin = 0;
  std::string xJust;
  TRetInutNFe RetInutNFe;
  void Assign(const TInutNFe& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("ID", ID);
    v("tpAmb", tpAmb);
    v("cUF", cUF);
    v("ano", ano);
    v("CNPJ", CNPJ);
    v("modelo", modelo);
    v("serie", serie);
    v("nNFIni", nNFIni);
    v("nNFFin", nNFFin);
    v("xJust", xJust);
    v("RetInutNFe", RetInutNFe);
  }
};

}  // namespace vx::invoice::evento
