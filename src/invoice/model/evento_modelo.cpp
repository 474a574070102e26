// generated from tools/gen/nfe_model/evento_modelo.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#include "invoice/model/evento_modelo.h"

namespace vx::invoice::evento {

// Copies field by field, as the Assign methods below do. A field left out of such a list would
// silently keep the target's old value.
void TDestinatario::Assign(const TDestinatario& Source) {
  UF = Source.UF;
  CNPJCPF = Source.CNPJCPF;
  idEstrangeiro = Source.idEstrangeiro;
  IE = Source.IE;
}

void TitemPedidoCollectionItem::Assign(const TitemPedidoCollectionItem& Source) {
  numItem = Source.numItem;
  qtdeItem = Source.qtdeItem;
}

// The target's items are freed and fresh copies appended in order, so references to its earlier
// items end here: three items assigned from a list of two leave two new ones. Assigning a list to
// itself changes nothing.
void TitemPedidoCollection::Assign(const TitemPedidoCollection& Source) {
  AssignItems(Source);
}

void TautXMLCollectionItem::Assign(const TautXMLCollectionItem& Source) {
  CNPJCPF = Source.CNPJCPF;
}

void TautXMLCollection::Assign(const TautXMLCollection& Source) {
  AssignItems(Source);
}

// AssignItems calls this on a newly made item for each payment it copies, so the fields written
// here are all that a copied payment takes from its source.
void TdetPagCollectionItem::Assign(const TdetPagCollectionItem& Source) {
  indPag = Source.indPag;
  tPag = Source.tPag;
  xPag = Source.xPag;
  vPag = Source.vPag;
  dPag = Source.dPag;
  CNPJPag = Source.CNPJPag;
  UFPag = Source.UFPag;
  CNPJIF = Source.CNPJIF;
  tBand = Source.tBand;
  cAut = Source.cAut;
  CNPJReceb = Source.CNPJReceb;
  UFReceb = Source.UFReceb;
}

void TdetPagCollection::Assign(const TdetPagCollection& Source) {
  AssignItems(Source);
}

// Simple fields are assigned directly; dest and the three lists itemPedido, autXML and detPag go
// through their own Assign. The lists need it because TColecao deletes copy assignment, and it
// gives the target its own items instead of shared ones.
void TDetEvento::Assign(const TDetEvento& Source) {
  versao = Source.versao;
  descEvento = Source.descEvento;
  xCorrecao = Source.xCorrecao;
  FxCondUso = Source.FxCondUso;
  nProt = Source.nProt;
  xJust = Source.xJust;
  cOrgaoAutor = Source.cOrgaoAutor;
  tpAutor = Source.tpAutor;
  verAplic = Source.verAplic;
  chNFeRef = Source.chNFeRef;
  dhEmi = Source.dhEmi;
  tpNF = Source.tpNF;
  IE = Source.IE;
  dest.Assign(Source.dest);
  vNF = Source.vNF;
  vICMS = Source.vICMS;
  vST = Source.vST;
  itemPedido.Assign(Source.itemPedido);
  idPedidoCancelado = Source.idPedidoCancelado;
  dhEntrega = Source.dhEntrega;
  nDoc = Source.nDoc;
  xNome = Source.xNome;
  latGPS = Source.latGPS;
  longGPS = Source.longGPS;
  hashComprovante = Source.hashComprovante;
  dhHashComprovante = Source.dhHashComprovante;
  nProtEvento = Source.nProtEvento;
  autXML.Assign(Source.autXML);
  tpAutorizacao = Source.tpAutorizacao;
  dhTentativaEntrega = Source.dhTentativaEntrega;
  nTentativa = Source.nTentativa;
  tpMotivo = Source.tpMotivo;
  xJustMotivo = Source.xJustMotivo;
  hashTentativaEntrega = Source.hashTentativaEntrega;
  dhHashTentativaEntrega = Source.dhHashTentativaEntrega;
  UF = Source.UF;
  detPag.Assign(Source.detPag);
}

// Carries the whole event detail along through detEvento, its lists included.
void TInfEvento::Assign(const TInfEvento& Source) {
  id = Source.id;
  FcOrgao = Source.FcOrgao;
  tpAmb = Source.tpAmb;
  CNPJ = Source.CNPJ;
  chNFe = Source.chNFe;
  dhEvento = Source.dhEvento;
  tpEvento = Source.tpEvento;
  nSeqEvento = Source.nSeqEvento;
  versaoEvento = Source.versaoEvento;
  detEvento.Assign(Source.detEvento);
}

void TRetchNFePendCollectionItem::Assign(const TRetchNFePendCollectionItem& Source) {
  ChavePend = Source.ChavePend;
}

void TRetchNFePendCollection::Assign(const TRetchNFePendCollection& Source) {
  AssignItems(Source);
}

// The pending keys in chNFePend are copied as a list of their own, so changing the copy leaves the
// source's keys alone.
void TRetInfEvento::Assign(const TRetInfEvento& Source) {
  Id = Source.Id;
  tpAmb = Source.tpAmb;
  verAplic = Source.verAplic;
  cOrgao = Source.cOrgao;
  cStat = Source.cStat;
  xMotivo = Source.xMotivo;
  chNFe = Source.chNFe;
  tpEvento = Source.tpEvento;
  xEvento = Source.xEvento;
  nSeqEvento = Source.nSeqEvento;
  CNPJDest = Source.CNPJDest;
  emailDest = Source.emailDest;
  cOrgaoAutor = Source.cOrgaoAutor;
  dhRegEvento = Source.dhRegEvento;
  nProt = Source.nProt;
  chNFePend.Assign(Source.chNFePend);
  XML = Source.XML;
  NomeArquivo = Source.NomeArquivo;
}

// Copies the event, its signature and the answer received for it together with the XML text, so a
// copied item keeps request and answer paired.
void TInfEventoCollectionItem::Assign(const TInfEventoCollectionItem& Source) {
  InfEvento.Assign(Source.InfEvento);
  signature.Assign(Source.signature);
  RetInfEvento.Assign(Source.RetInfEvento);
  XML = Source.XML;
}

// The deepest copy here: each new item copies its InfEvento, that its detEvento, and that its
// three lists. An error halfway leaves the target with only the items copied so far, because the
// old ones are cleared first.
void TInfEventoCollection::Assign(const TInfEventoCollection& Source) {
  AssignItems(Source);
}

// XmlEnvio is copied as text and not rebuilt from the copied events, so it matches them just as
// far as it did in the source.
void TEventoNFe::Assign(const TEventoNFe& Source) {
  idLote = Source.idLote;
  Evento.Assign(Source.Evento);
  Versao = Source.Versao;
  XmlEnvio = Source.XmlEnvio;
}

void TRetInutNFe::Assign(const TRetInutNFe& Source) {
  Id = Source.Id;
  tpAmb = Source.tpAmb;
  verAplic = Source.verAplic;
  cStat = Source.cStat;
  xMotivo = Source.xMotivo;
  xJust = Source.xJust;
  cUF = Source.cUF;
  ano = Source.ano;
  CNPJ = Source.CNPJ;
  Modelo = Source.Modelo;
  Serie = Source.Serie;
  nNFIni = Source.nNFIni;
  nNFFin = Source.nNFFin;
  dhRecbto = Source.dhRecbto;
  nProt = Source.nProt;
  versao = Source.versao;
}

// Takes the answer held in RetInutNFe along with the request, replacing whatever answer the target
// held before.
void TInutNFe::Assign(const TInutNFe& Source) {
  ID = Source.ID;
  tpAmb = Source.tpAmb;
  cUF = Source.cUF;
  ano = Source.ano;
  CNPJ = Source.CNPJ;
  modelo = Source.modelo;
  serie = Source.serie;
  nNFIni = Source.nNFIni;
  nNFFin = Source.nNFFin;
  xJust = Source.xJust;
  RetInutNFe.Assign(Source.RetInutNFe);
}

}  // namespace vx::invoice::evento
