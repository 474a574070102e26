/*
 * Turns the XML of a CF-e sale into the TCFe model and holds the small helpers for ids, dates,
 * signatures and files. The reader keeps one current group: rExtrai selects a block at a given
 * level, and the field reads that follow look inside it, so their order matters. LerXml takes the
 * layout version first, because later blocks depend on it, then goes through the header blocks,
 * the items, the totals, the payments and the notes. For the items the reader's text is swapped
 * out for one element at a time and put back afterwards. The signature comes last, since reading
 * it resets the group to the whole document.
 */
#include "printing/sat/cfe_leitor.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/functions.h"
#include "invoice/xml/nfe_reader_campos.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::printing {

using invoice::TLeitor;
using enum invoice::TdfeTipoCampo;

// Upper-cases first so that any casing of the prefix matches, then removes every "CFE", starting
// over after each removal: "CFe3512" becomes "CFE3512" and then "3512". An id without the prefix
// comes back merely in upper case.
std::string IdSemPrefixoCFe(const std::string& AId) {
  std::string id = platform::UpperAscii(AId);
  for (size_t p; (p = id.find("CFE")) != std::string::npos;) id.erase(p, 3);
  return id;
}

// Date and time are separate elements, joined by setting each half of the one date-time. Both come
// from the current group, so the caller selects the block first.
void LerDataHoraCFe(TLeitor& ALeitor, TDataHoraCFe& ADataHora) {
  ADataHora.SetdEmi(ALeitor.rCampo(tcDatCFe, "dEmi").AsDateTime());
  ADataHora.SethEmi(ALeitor.rCampo(tcHorCFe, "hEmi").AsDateTime());
}

void LerAssinaturaCFe(TLeitor& ALeitor, TSignatureCFe& AAssinatura) {
  // The signature is searched for in the whole text and not in the last block selected. The group
  // stays that way on return, so a caller must select a block again before reading other fields.
  ALeitor.SetGrupo(ALeitor.Arquivo());
  AAssinatura.URI = ALeitor.rAtributo("Reference URI=");
  AAssinatura.DigestValue = ALeitor.rCampo(tcStr, "DigestValue").AsString();
  AAssinatura.SignatureValue = ALeitor.rCampo(tcStr, "SignatureValue").AsString();
  AAssinatura.X509Certificate = ALeitor.rCampo(tcStr, "X509Certificate").AsString();
}

// Returns the bytes as they are, without decoding them, except that a leading UTF-8 byte order
// mark is dropped so the text starts with its first real character. A file that cannot be opened
// or read throws; an empty one gives an empty string.
std::string LerArquivoCFe(const std::string& ACaminho) {
  std::ifstream f(ACaminho, std::ios::binary);
  if (!f) throw platform::Exception("Não foi possível abrir o arquivo \"" + ACaminho + "\"");
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) throw platform::Exception("Erro ao ler o arquivo \"" + ACaminho + "\"");
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  return bytes;
}

void GravarArquivoCFe(const std::string& ACaminho, const std::string& ABytes) {
  std::ofstream f(ACaminho, std::ios::binary | std::ios::trunc);
  // The flush belongs to the test: a write that fails only when the buffer is emptied, as on a
  // full disk, would otherwise go unnoticed in the destructor. The old content is already gone
  // when this throws, because the file was opened with trunc.
  if (!f || !f.write(ABytes.data(), static_cast<std::streamsize>(ABytes.size())) || !f.flush())
    throw platform::Exception("Não foi possível gravar o arquivo \"" + ACaminho + "\"");
}

namespace {

using invoice::nfer::RealImpresso;
using invoice::nfer::ValorImpresso;

// The typed reads of the sale reader, on the reader's current group. A number left out reads 0;
// the money and quantities the extract prints are read by ValorImpresso and RealImpresso, which
// under the print's strict read refuse them left out, as the DANFE does.
struct CampoCFeVenda {
  // A reference with no state of its own: each read applies to whichever group the reader has
  // selected at that moment, even if it changed after this helper was made.
  TLeitor& L;
  std::string Str(const char* tag) { return L.rCampo(tcStr, tag).AsString(); }
  int32_t Int(const char* tag) { return L.rCampo(tcInt, tag).AsInteger(); }
  Currency Din(invoice::TdfeTipoCampo tipo, const char* tag) {
    // Absence is tested first, so an element left out gives zero without ever reaching the
    // conversion.
    return L.Ausente(tag) ? Currency() : L.rCampo(tipo, tag).AsCurrency();
  }
  double Real(invoice::TdfeTipoCampo tipo, const char* tag) { return L.Ausente(tag) ? 0.0 : L.rCampo(tipo, tag).AsFloat(); }
  // The text, or `atual` when the element is blank.
  std::string StrOu(const char* tag, const std::string& atual) {
    std::string v = Str(tag);
    // Trimming serves only the test; text that is not blank is returned with its spaces.
    return platform::Trim(v).empty() ? atual : v;
  }
};

// The values the PIS and COFINS groups (and their ST groups) share, named after the tax.
void LerContribuicaoCFe(CampoCFeVenda& c, const std::string& tributo, Currency& vBC, Currency& aliquota,
                        Currency& valor, Currency& qBCProd, Currency& vAliqProd) {
  vBC = c.Din(tcDe2, "vBC");
  // The tag is built from the tax, "pPIS" or "pCOFINS". The temporary string lives until the call
  // ends, so the pointer stays valid.
  aliquota = c.Din(tcDe4, ("p" + tributo).c_str());
  valor = c.Din(tcDe2, ("v" + tributo).c_str());
  qBCProd = c.Din(tcDe4, "qBCProd");
  vAliqProd = c.Din(tcDe4, "vAliqProd");
}

// Expects the item's det element to be the level 1 group and the layout version to be already in
// `cfe`. infAdProd is read before prod is selected, because it belongs to det itself.
void LerItemCFe(TLeitor& L, const TCFe& cfe, TDetCollectionItem& det) {
  CampoCFeVenda c{L};
  det.infAdProd = c.Str("infAdProd");

  TProd& p = det.Prod;
  L.rExtrai(2, "prod");
  p.cProd = c.Str("cProd");
  p.cEAN = c.Str("cEAN");
  p.xProd = c.Str("xProd");
  p.NCM = c.Str("NCM");
  // Depends on the version LerXml took from infCFe; in earlier layouts the field is left at its
  // initial value.
  if (cfe.infCFe.versao >= kVersaoCFe008) p.CEST = c.Str("CEST");
  p.CFOP = L.rCampo(tcEsp, "CFOP").AsString();
  p.uCom = c.Str("uCom");
  p.qCom = RealImpresso(L, "qCom");
  p.vUnCom = RealImpresso(L, "vUnCom");
  p.vProd = ValorImpresso(L, "vProd");
  bool ok = false;
  p.indRegra = invoice::StrToindRegra(ok, c.Str("indRegra"));
  p.vDesc = c.Din(tcDe2, "vDesc");
  p.vOutro = c.Din(tcDe2, "vOutro");
  p.vItem = c.Din(tcDe2, "vItem");
  p.vRatDesc = c.Din(tcDe2, "vRatDesc");
  p.vRatAcr = c.Din(tcDe2, "vRatAcr");
  // Fuel is inferred from the rule code: truncation marks the item as fuel.
  p.EhCombustivel = p.indRegra == invoice::TdfeindRegra::irTruncamento;
  // The index picks the i-th occurrence, and an empty result ends the list. Each hit becomes the
  // current group, from which the attribute and the text are then read.
  for (int i = 1; !L.rExtrai(3, "obsFiscoDet", "", i).empty(); ++i) {
    auto& obs = p.obsFiscoDet.New();
    obs.xCampoDet = L.rAtributo("xCampoDet");
    obs.xTextoDet = c.Str("xTextoDet");
  }
  // The loop above moved the group to level 3, so prod is selected again; otherwise cANP would be
  // looked for in the wrong place.
  L.SetGrupo(L.Nivel(2));
  p.cANP = L.rCampo(tcInt64, "cANP").AsInt64();

  TImposto& imp = det.Imposto;
  L.rExtrai(2, "imposto");
  imp.vItem12741 = c.Din(tcDe2, "vItem12741");
  // The tax groups are all looked up at level 3, inside imposto. One that is missing is skipped,
  // and the new item keeps its initial values for it.
  if (!L.rExtrai(3, "ICMS").empty()) {
    imp.ICMS.orig = invoice::StrToOrig(ok, c.Str("Orig"));
    imp.ICMS.CST = invoice::StrToCSTICMS(ok, c.Str("CST"));
    // Goes through an integer, so an element left out reaches the conversion as "0" and not as
    // empty text.
    imp.ICMS.CSOSN = invoice::StrToCSOSNIcms(ok, std::to_string(c.Int("CSOSN")));
    imp.ICMS.pICMS = c.Din(tcDe2, "pICMS");
    imp.ICMS.vICMS = c.Din(tcDe2, "vICMS");
  }
  if (!L.rExtrai(3, "PIS").empty()) {
    imp.PIS.CST = invoice::StrToCSTPIS(ok, c.Str("CST"));
    LerContribuicaoCFe(c, "PIS", imp.PIS.vBC, imp.PIS.pPIS, imp.PIS.vPIS, imp.PIS.qBCProd, imp.PIS.vAliqProd);
  }
  if (!L.rExtrai(3, "PISST").empty())
    LerContribuicaoCFe(c, "PIS", imp.PISST.vBc, imp.PISST.pPis, imp.PISST.vPIS, imp.PISST.qBCProd,
                       imp.PISST.vAliqProd);
  if (!L.rExtrai(3, "COFINS").empty()) {
    imp.COFINS.CST = invoice::StrToCSTCOFINS(ok, c.Str("CST"));
    LerContribuicaoCFe(c, "COFINS", imp.COFINS.vBC, imp.COFINS.pCOFINS, imp.COFINS.vCOFINS, imp.COFINS.qBCProd,
                       imp.COFINS.vAliqProd);
  }
  if (!L.rExtrai(3, "COFINSST").empty())
    LerContribuicaoCFe(c, "COFINS", imp.COFINSST.vBC, imp.COFINSST.pCOFINS, imp.COFINSST.vCOFINS,
                       imp.COFINSST.qBCProd, imp.COFINSST.vAliqProd);
  if (!L.rExtrai(3, "ISSQN").empty()) {
    imp.ISSQN.vDeducISSQN = c.Din(tcDe2, "vDeducISSQN");
    imp.ISSQN.vBC = c.Din(tcDe2, "vBC");
    imp.ISSQN.vAliq = c.Din(tcDe2, "vAliq");
    imp.ISSQN.vISSQN = c.Din(tcDe2, "vISSQN");
    imp.ISSQN.cMunFG = c.Int("cMunFG");
    imp.ISSQN.cListServ = c.Str("cListServ");
    imp.ISSQN.cServTribMun = c.Str("cServTribMun");
    imp.ISSQN.cNatOp = c.Int("cNatOp");
    // Only an incentive the document states: an absent element keeps iiNao.
    if (!platform::Trim(c.Str("indIncFisc")).empty())
      imp.ISSQN.indIncFisc = invoice::StrToindIncentivo(ok, std::to_string(c.Int("indIncFisc")));
  }
}

// Each item is parsed from its own element text. The item area is walked with a moving
// start instead of being cut down per item, so the document is scanned once in all.
void LerItensCFe(TLeitor& L, TCFe& cfe, char aspa) {
  std::string documento;
  // The swap moves the whole document out without copying it and frees the reader's text for the
  // single items.
  documento.swap(L.Arquivo());
  struct Restaura {
    TLeitor& L;
    std::string& d;
    // Puts the document back on every way out, including the early return and an exception from a
    // bad item. Without it the totals, payments and signature would be searched for in the last
    // item's text.
    ~Restaura() { L.Arquivo().swap(d); }
  } restaura{L, documento};

  const std::string_view texto(documento);
  const size_t inicioArea = texto.find("<det nItem=");
  if (inicioArea == std::string_view::npos) return;
  // Ends the area at the totals. When there is no "<total", the subtraction from npos gives a huge
  // length, which substr cuts to the end of the text.
  std::string_view area = texto.substr(inicioArea, texto.find("<total", inicioArea) - inicioArea);
  for (size_t pos = 0;;) {
    const size_t d = area.find("<det nItem=", pos);
    const size_t f = area.find("</det>", pos);
    // Stops when no complete element is left, or when a closing tag comes before the next opening
    // one.
    if (d == std::string_view::npos || f == std::string_view::npos || f < d) break;
    const std::string_view elemento = area.substr(d, f + 6 - d);
    pos = f + 6;

    // "<det nItem=" is 11 characters long. In <det nItem="1"> the quote is at 11, so the number
    // starts at 12 and ends at the next quote, at 13. With no closing quote the length is 0, and
    // the empty text goes to StrToInt.
    const size_t n = elemento.find(aspa, 11) == 11 ? 12 : 11;
    const size_t fimNumero = elemento.find(aspa, n);
    const int32_t nItem = core::StrToInt(std::string(elemento.substr(n, fimNumero == std::string_view::npos ? 0 : fimNumero - n)));

    // `elemento` points into `documento`, not into this buffer, so overwriting the reader's text
    // leaves it valid.
    L.Arquivo().assign("Item ").append(elemento);
    L.rExtrai(1, "det");
    auto& det = cfe.Det.New();
    det.nItem = nItem;
    LerItemCFe(L, cfe, det);
  }
}

}  // namespace

// Returns true once the walk reaches its end; blocks that are missing are passed over, and a value
// that is refused comes out as an exception.
bool TCFeR::LerXml() {
  TLeitor& L = Leitor;
  CampoCFeVenda c{L};
  const std::string& texto = L.Arquivo();
  // The quote style is judged once, from the versao attribute, and used for the item numbers.
  const char aspa = texto.find("versao='") != std::string::npos ? '\'' : '"';
  // Only a document with the equipment's serial number starts from an empty sale. Any other is
  // read over what the model holds, which is why the issuer fields below keep their values when
  // the XML leaves them blank.
  if (texto.find("<nserieSAT>") != std::string::npos) CFe.Clear();

  if (!L.rExtrai(1, "infCFe").empty()) {
    CFe.infCFe.ID = IdSemPrefixoCFe(L.rAtributo("Id"));
    double d = 0;
    // An unreadable version leaves the current one in place, and that one then decides which
    // version-dependent fields are read.
    if (invoice::LerDecimalTexto(L.rAtributo("versao"), d)) CFe.infCFe.versao = Currency::FromDouble(d);
    if (invoice::LerDecimalTexto(L.rAtributo("versaoDadosEnt"), d))
      CFe.infCFe.versaoDadosEnt = Currency::FromDouble(d);
    int32_t sb = 0;
    if (core::TryStrToInt(L.rAtributo("versaoSB"), sb)) CFe.infCFe.versaoSB = sb;
  }

  if (!L.rExtrai(1, "ide").empty()) {
    Tide& ide = CFe.ide;
    ide.cUF = c.Int("cUF");
    ide.cNF = c.Int("cNF");
    const std::string mod = c.Str("mod");
    // A missing or non-numeric model keeps the value already set.
    if (!mod.empty()) ide.modelo = core::StrToIntDef(mod, ide.modelo);
    ide.nserieSAT = c.Int("nserieSAT");
    ide.nCFe = c.Int("nCFe");
    LerDataHoraCFe(L, ide);
    ide.cDV = c.Int("cDV");
    bool ok = false;
    ide.tpAmb = invoice::StrToTpAmb(ok, c.Str("tpAmb"));
    ide.CNPJ = L.rCampo(tcEsp, "CNPJ").AsString();
    ide.signAC = c.Str("signAC");
    ide.assinaturaQRCODE = c.Str("assinaturaQRCODE");
    ide.numeroCaixa = c.Int("numeroCaixa");
  }

  if (!L.rExtrai(1, "emit").empty()) {
    TEmit& e = CFe.Emit;
    const std::string cnpj = L.rCampoCNPJCPF();
    if (!platform::Trim(cnpj).empty()) e.CNPJ = cnpj;
    e.xNome = c.StrOu("xNome", e.xNome);
    e.xFant = c.StrOu("xFant", e.xFant);
    e.IE = c.StrOu("IE", e.IE);
    e.IM = c.StrOu("IM", e.IM);
    bool ok = false;
    if (const std::string v = c.Str("cRegTrib"); !v.empty()) e.cRegTrib = invoice::StrToRegTrib(ok, v);
    if (const std::string v = c.Str("cRegTribISSQN"); !v.empty()) e.cRegTribISSQN = invoice::StrToRegTribISSQN(ok, v);
    if (const std::string v = c.Str("indRatISSQN"); !v.empty()) e.indRatISSQN = invoice::StrToindRatISSQN(ok, v);
    // Unlike the issuer's names and codes, the address is replaced as a whole when its block is
    // present, blank fields included.
    if (!L.rExtrai(2, "enderEmit").empty()) {
      e.EnderEmit.xLgr = c.Str("xLgr");
      e.EnderEmit.nro = c.Str("nro");
      e.EnderEmit.xCpl = c.Str("xCpl");
      e.EnderEmit.xBairro = c.Str("xBairro");
      e.EnderEmit.xMun = c.Str("xMun");
      e.EnderEmit.CEP = c.Int("CEP");
    }
  }

  if (!L.rExtrai(1, "dest").empty()) {
    CFe.Dest.CNPJCPF = L.rCampoCNPJCPF();
    CFe.Dest.xNome = c.Str("xNome");
  }

  if (!L.rExtrai(1, "entrega").empty()) {
    TEntrega& en = CFe.Entrega;
    en.xLgr = c.Str("xLgr");
    en.nro = c.Str("nro");
    en.xCpl = c.Str("xCpl");
    en.xBairro = c.Str("xBairro");
    en.xMun = c.Str("xMun");
    en.UF = c.Str("UF");
  }

  // On return the reader has its full text again, but its group is still that of the last item, so
  // the next read has to select a level 1 block first.
  LerItensCFe(L, CFe, aspa);

  if (!L.rExtrai(1, "total").empty()) {
    TTotal& t = CFe.Total;
    // vCFe and vCFeLei12741 sit directly in total, so they are read before the group moves into
    // one of its sub-blocks.
    t.vCFe = ValorImpresso(L, "vCFe");
    t.vCFeLei12741 = c.Din(tcDe2, "vCFeLei12741");
    if (!L.rExtrai(2, "ICMSTot").empty()) {
      t.ICMSTot.vICMS = c.Din(tcDe2, "vICMS");
      t.ICMSTot.vProd = ValorImpresso(L, "vProd");
      t.ICMSTot.vDesc = c.Din(tcDe2, "vDesc");
      t.ICMSTot.vPIS = c.Din(tcDe2, "vPIS");
      t.ICMSTot.vCOFINS = c.Din(tcDe2, "vCOFINS");
      t.ICMSTot.vPISST = c.Din(tcDe2, "vPISST");
      t.ICMSTot.vCOFINSST = c.Din(tcDe2, "vCOFINSST");
      t.ICMSTot.vOutro = c.Din(tcDe2, "vOutro");
    }
    if (!L.rExtrai(2, "ISSQNtot").empty()) {
      t.ISSQNtot.vBC = c.Din(tcDe2, "vBC");
      t.ISSQNtot.vISS = c.Din(tcDe2, "vISS");
      t.ISSQNtot.vPIS = c.Din(tcDe2, "vPIS");
      t.ISSQNtot.vCOFINS = c.Din(tcDe2, "vCOFINS");
      t.ISSQNtot.vPISST = c.Din(tcDe2, "vPISST");
      t.ISSQNtot.vCOFINSST = c.Din(tcDe2, "vCOFINSST");
    }
    if (!L.rExtrai(2, "DescAcrEntr").empty()) {
      t.DescAcrEntr.vDescSubtot = c.Din(tcDe2, "vDescSubtot");
      t.DescAcrEntr.vAcresSubtot = c.Din(tcDe2, "vAcresSubtot");
    }
  }

  if (!L.rExtrai(1, "pgto").empty()) {
    // Read before the loop, which moves the group from pgto into the single MP elements.
    CFe.Pagto.vTroco = c.Din(tcDe2, "vTroco");
    for (int i = 1; !L.rExtrai(2, "MP", "", i).empty(); ++i) {
      auto& mp = CFe.Pagto.New();
      bool ok = false;
      mp.cMP = invoice::StrToCodigoMP(ok, c.Str("cMP"));
      mp.vMP = ValorImpresso(L, "vMP");
      mp.cAdmC = c.Int("cAdmC");
      if (CFe.infCFe.versao >= kVersaoCFe009) mp.cAut = c.Str("cAut");
    }
  }

  if (!L.rExtrai(1, "infAdic").empty()) {
    CFe.InfAdic.infCpl = c.Str("infCpl");
    if (CFe.infCFe.versao <= kVersaoCFe007)
      for (int i = 1; !L.rExtrai(2, "obsFisco", "", i).empty(); ++i) {
        auto& obs = CFe.InfAdic.obsFisco.New();
        obs.xCampo = L.rAtributo("xCampo");
        obs.xTexto = c.Str("xTexto");
        // In these older layouts the note goes into both lists, so code that looks only at the
        // sale's own obsFisco finds it too.
        CFe.obsFisco.New() = obs;
      }
  }

  // From kVersaoCFe008 on the notes are looked up at level 1, outside infAdic, and go into the
  // sale's list alone.
  if (CFe.infCFe.versao >= kVersaoCFe008)
    for (int i = 1; !L.rExtrai(1, "obsFisco", "", i).empty(); ++i) {
      auto& obs = CFe.obsFisco.New();
      obs.xCampo = L.rAtributo("xCampo");
      obs.xTexto = c.Str("xTexto");
    }

  LerAssinaturaCFe(L, CFe.Signature);
  return true;
}

}  // namespace vx::printing
