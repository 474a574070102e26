// generated from tools/gen/nfe_model/proc_nfe_dados.tsv; edit the data and run tools/gen/nfe_model/generate.py, not this file
#include "invoice/model/proc_nfe_dados.h"

namespace vx::invoice {

// Copies the sixteen fields one by one, the same sixteen that Percorrer visits. A field added to
// the class has to be added here as well, or Assign leaves the target's old value in it.
void TProcNFeValores::Assign(const TProcNFeValores& Source) {
  PathNFe = Source.PathNFe;
  PathRetConsReciNFe = Source.PathRetConsReciNFe;
  PathRetConsSitNFe = Source.PathRetConsSitNFe;
  tpAmb = Source.tpAmb;
  verAplic = Source.verAplic;
  chNFe = Source.chNFe;
  dhRecbto = Source.dhRecbto;
  nProt = Source.nProt;
  digVal = Source.digVal;
  cStat = Source.cStat;
  xMotivo = Source.xMotivo;
  Versao = Source.Versao;
  cMsg = Source.cMsg;
  xMsg = Source.xMsg;
  XML_NFe = Source.XML_NFe;
  XML_prot = Source.XML_prot;
}

// Replaces all four texts, so nothing of the target's earlier signature remains.
void TSignatureValores::Assign(const TSignatureValores& Source) {
  URI = Source.URI;
  DigestValue = Source.DigestValue;
  SignatureValue = Source.SignatureValue;
  X509Certificate = Source.X509Certificate;
}

}  // namespace vx::invoice
