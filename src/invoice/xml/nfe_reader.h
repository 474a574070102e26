#pragma once
// The NF-e/NFC-e reader: fills an invoice model from the XML text of a bare NFe or of an
// authorised nfeProc, of layout 4.00, 3.10 or 2.00, choosing element forms by the version
// found on infNFe. It checks nothing but the key and the version attributes and never
// clears the model: a group the document lacks leaves its members as they were, while a
// present group overwrites every member it lists (a missing element gives the empty text,
// 0 or the zero date), and a repeated group replaces its list.
#include "invoice/model/nfe_modelo.h"
#include "invoice/xml/leitor.h"

namespace vx::invoice {

class TNFeR {
 public:
  explicit TNFeR(TNFe& AOwner) : FNFe(AOwner) {}
  TNFeR(const TNFeR&) = delete;
  TNFeR& operator=(const TNFeR&) = delete;

  // The caller puts the document into Leitor().Arquivo() before LerXml.
  TLeitor& Leitor() { return FLeitor; }
  TNFe& NFe() { return FNFe; }

  // True, or raises: "Não encontrei o atributo: Id" or "...: versao" before any group is
  // read, and any failure of a field as it is met (what was read so far stays).
  bool LerXml();
  // The quote the document writes its attributes with, by which the items are found.
  char AspasItem() const { return FAspasItem; }

 private:
  void LerIde(double versao);
  void LerPartes(double versao);
  void LerItens(double versao);
  void LerItem(TDetCollectionItem& item, double versao);
  void LerProduto(TProd& p, double versao);
  void LerImpostos(TImposto& imp, double versao);
  void LerTotais(double versao);
  void LerTransporte(double versao);
  void LerCobrancaEPagamentos(double versao);
  void LerInformacoesFinais(double versao);
  void LerAssinaturaEProtocolo(double versao);

  TLeitor FLeitor;
  TNFe& FNFe;
  char FAspasItem = '"';
};

}  // namespace vx::invoice
