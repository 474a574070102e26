// generated from tools/gen/nfe_model/proc_nfe_dados.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#pragma once
// The values of the authorisation protocol record.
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

// the protocol values, in the order of the layout record
class TProcNFeValores {
 public:
  std::string PathNFe;  // file holding the signed NFe XML
  std::string PathRetConsReciNFe;  // file holding a receipt answer (one or more protNFe)
  std::string PathRetConsSitNFe;  // file holding a situation answer
  TdfeTipoAmbiente tpAmb{};
  std::string verAplic;  // its first two letters name the state, or SV for a contingency authoriser
  std::string chNFe;
  platform::TDateTime dhRecbto;
  std::string nProt;
  std::string digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string Versao;
  int32_t cMsg = 0;
  std::string xMsg;
  std::string XML_NFe;
  std::string XML_prot;
  void Assign(const TProcNFeValores& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("PathNFe", PathNFe);
    v("PathRetConsReciNFe", PathRetConsReciNFe);
    v("PathRetConsSitNFe", PathRetConsSitNFe);
    v("tpAmb", tpAmb);
    v("verAplic", verAplic);
    v("chNFe", chNFe);
    v("dhRecbto", dhRecbto);
    v("nProt", nProt);
    v("digVal", digVal);
    v("cStat", cStat);
    v("xMotivo", xMotivo);
    v("Versao", Versao);
    v("cMsg", cMsg);
    v("xMsg", xMsg);
    v("XML_NFe", XML_NFe);
    v("XML_prot", XML_prot);
  }
};

// the values of an XML signature (of a note or an event)
class TSignatureValores {
 public:
  std::string URI;
  std::string DigestValue;
  std::string SignatureValue;
  std::string X509Certificate;
  void Assign(const TSignatureValores& Source);
  // Hands every stored member, by name, to v; a collection's items are not included.
  template <class V>
  void Percorrer(V& v) {
    v("URI", URI);
    v("DigestValue", DigestValue);
    v("SignatureValue", SignatureValue);
    v("X509Certificate", X509Certificate);
  }
};

}  // namespace vx::invoice
