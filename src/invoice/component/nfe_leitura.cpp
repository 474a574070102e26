/*
 * Copies chosen groups of an invoice XML into a TNFe through one TLeitor that holds the text. Each
 * group is first extracted by its tag, and its fields are then read by name from the same reader,
 * so the reader's current group is shared state and the order of calls matters. A group that comes
 * back empty is skipped, leaving that part of the model untouched.
 */
#include "invoice/component/nfe_leitura.h"

#include <cstdlib>

#include "invoice/vocab/dfe_codigos.h"
#include "invoice/xml/leitor.h"
#include "platform/text.h"

namespace vx::invoice {

namespace {

using enum TdfeTipoCampo;

std::string Texto(TLeitor& l, const std::string& tag) { return l.rCampo(tcStr, tag).AsString(); }
int32_t Inteiro(TLeitor& l, const std::string& tag) { return l.rCampo(tcInt, tag).AsInteger(); }
platform::Currency Valor(TLeitor& l, const std::string& tag) { return l.rCampo(tcDe2, tag).AsCurrency(); }

// Converts a coded field to its enum through conv, which reports success in its bool. An absent or
// empty tag, or a code conv rejects, yields atual; callers pass the field's present value, so the
// model keeps what it had.
template <class E>
E Codigo(TLeitor& l, const std::string& tag, E (*conv)(bool&, std::string_view), E atual) {
  const std::string s = Texto(l, tag);
  if (s.empty()) return atual;
  bool ok = false;
  const E e = conv(ok, s);
  return ok ? e : atual;
}

}  // namespace

// NFe is not cleared first: on a reused model, values from an earlier reading survive wherever a
// group is missing here.
void LerNFe(TNFe& NFe, const std::string& AXML) {
  TLeitor l;
  l.SetArquivo(AXML);

  if (!l.rExtrai(1, "infNFe").empty()) {
    const std::string id = l.rAtributo("Id=", "infNFe");
    if (!id.empty()) NFe.infNFe.SetID(id);
    const std::string versao = l.rAtributo("versao=", "infNFe");
    // Parsed as a number, so "4.00" is kept as 4.0 and the written form is lost.
    if (!versao.empty()) NFe.infNFe.Versao = std::strtod(versao.c_str(), nullptr);
  }

  if (!l.rExtrai(1, "ide").empty()) {
    auto& ide = NFe.Ide;
    ide.cUF = Inteiro(l, "cUF");
    ide.cNF = Inteiro(l, "cNF");
    ide.natOp = Texto(l, "natOp");
    ide.modelo = Inteiro(l, "mod");
    ide.serie = Inteiro(l, "serie");
    ide.nNF = Inteiro(l, "nNF");
    ide.dEmi = l.rCampo(tcDatHor, "dhEmi").AsDateTime();
    ide.tpNF = Codigo(l, "tpNF", &StrToTpNF, ide.tpNF);
    ide.cMunFG = Inteiro(l, "cMunFG");
    ide.tpImp = Codigo(l, "tpImp", &StrToTpImp, ide.tpImp);
    ide.tpEmis = Codigo(l, "tpEmis", &StrToTpEmis, ide.tpEmis);
    ide.cDV = Inteiro(l, "cDV");
    ide.tpAmb = Codigo(l, "tpAmb", &StrToTpAmb, ide.tpAmb);
    ide.verProc = Texto(l, "verProc");
    ide.dhCont = l.rCampo(tcDatHor, "dhCont").AsDateTime();
    ide.xJust = Texto(l, "xJust");
  }

  if (!l.rExtrai(1, "emit").empty()) {
    auto& emit = NFe.Emit;
    emit.CNPJCPF = l.rCampoCNPJCPF();
    emit.xNome = Texto(l, "xNome");
    emit.xFant = Texto(l, "xFant");
    emit.IE = Texto(l, "IE");
    // The issuer's own fields are read before this call moves the reader to the nested address.
    // Without an address group, EnderEmit alone keeps its old values.
    if (!l.rExtrai(2, "enderEmit").empty()) {
      auto& e = emit.EnderEmit;
      e.xLgr = Texto(l, "xLgr");
      e.nro = Texto(l, "nro");
      e.xCpl = Texto(l, "xCpl");
      e.xBairro = Texto(l, "xBairro");
      e.cMun = Inteiro(l, "cMun");
      e.xMun = Texto(l, "xMun");
      e.UF = Texto(l, "UF");
      // An integer holds no leading zeros: 01001000 is kept as 1001000, so printing it needs
      // padding to eight digits.
      e.CEP = Inteiro(l, "CEP");
    }
  }

  if (!l.rExtrai(1, "dest").empty()) {
    auto& dest = NFe.Dest;
    dest.CNPJCPF = l.rCampoCNPJCPF();
    dest.idEstrangeiro = Texto(l, "idEstrangeiro");
    dest.xNome = Texto(l, "xNome");
    dest.IE = Texto(l, "IE");
    dest.Email = Texto(l, "email");
    if (!l.rExtrai(2, "enderDest").empty()) {
      auto& e = dest.EnderDest;
      e.xLgr = Texto(l, "xLgr");
      e.nro = Texto(l, "nro");
      e.xBairro = Texto(l, "xBairro");
      e.cMun = Inteiro(l, "cMun");
      e.xMun = Texto(l, "xMun");
      e.UF = Texto(l, "UF");
    }
  }

  // Extracted directly by its own tag, although the model nests it under Total.
  if (!l.rExtrai(1, "ICMSTot").empty()) {
    auto& t = NFe.Total.ICMSTot;
    t.vBC = Valor(l, "vBC");
    t.vICMS = Valor(l, "vICMS");
    t.vST = Valor(l, "vST");
    t.vProd = Valor(l, "vProd");
    t.vDesc = Valor(l, "vDesc");
    t.vNF = Valor(l, "vNF");
  }

  if (!l.rExtrai(1, "infNFeSupl").empty()) {
    NFe.infNFeSupl.qrCode = Texto(l, "qrCode");
    NFe.infNFeSupl.urlChave = Texto(l, "urlChave");
  }

  // The signature values are only copied; nothing is verified here.
  if (!l.rExtrai(1, "Signature").empty()) {
    NFe.signature.URI = l.rAtributo("Reference URI=");
    NFe.signature.DigestValue = Texto(l, "DigestValue");
    NFe.signature.SignatureValue = Texto(l, "SignatureValue");
    NFe.signature.X509Certificate = Texto(l, "X509Certificate");
  }

  if (!l.rExtrai(1, "protNFe").empty()) {
    auto& p = NFe.procNFe;
    p.Versao = l.rAtributo("versao=", "protNFe");
    // The tag tpAmb also occurs in ide; the group extracted last decides which one is read.
    p.tpAmb = Codigo(l, "tpAmb", &StrToTpAmb, p.tpAmb);
    p.verAplic = Texto(l, "verAplic");
    p.chNFe = Texto(l, "chNFe");
    p.dhRecbto = l.rCampo(tcDatHor, "dhRecbto").AsDateTime();
    p.nProt = Texto(l, "nProt");
    p.digVal = Texto(l, "digVal");
    p.cStat = Inteiro(l, "cStat");
    p.xMotivo = Texto(l, "xMotivo");
  }
}

}  // namespace vx::invoice
