// The INI text form of a sale, as the POS writes it for a SAT.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "invoice/vocab/dfe_funcoes.h"
#include "invoice/xml/leitor.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "printing/sat/cfe_modelo.h"

namespace vx::printing {

namespace {

// Reads keys given as "first/second": the first key, and when it is absent the second.
class IniCFe {
 public:
  explicit IniCFe(const core::TIniFile& ini) : FIni(ini) {}

  // Asks only for the section, whatever keys it holds; the ISSQN group is recognised this way.
  bool Secao(const std::string& secao) const { return FIni.SectionExists(secao); }
  // True when one of the alternative keys is present, which is how the optional groups and the
  // item loop are gated.
  bool Existe(const std::string& secao, std::string_view chaves) const { return !Chave(secao, chaves).empty(); }
  std::string Texto(const std::string& secao, std::string_view chaves, const std::string& padrao = "") const {
    const std::string k = Chave(secao, chaves);
    return k.empty() ? padrao : FIni.ReadString(secao, k, padrao);
  }
  // A present key that holds no whole number is a conversion error.
  int32_t Inteiro(const std::string& secao, std::string_view chaves, int32_t padrao) const {
    const std::string k = Chave(secao, chaves);
    // `padrao` stands in only for a key that is absent. The conversion error of a present key
    // travels up to LoadFromIni, which then drops the whole sale.
    return k.empty() ? padrao : core::StrToInt(platform::Trim(FIni.ReadString(secao, k, "")));
  }
  // '.' or ',' separate decimals (the last of several counts); no number gives 0.
  double Real(const std::string& secao, std::string_view chaves, double padrao = 0) const {
    const std::string k = Chave(secao, chaves);
    if (k.empty()) return padrao;
    double d = 0;
    // The default is not used here: once the key exists, text that cannot be read as a number
    // counts as 0, not as `padrao`.
    return invoice::LerDecimalTexto(FIni.ReadString(secao, k, ""), d) ? d : 0;
  }
  Currency Dinheiro(const std::string& secao, std::string_view chaves, Currency padrao = Currency()) const {
    // The key is resolved first so that `padrao` applies only when no alternative exists; Real
    // then gets the one key that was found.
    const std::string k = Chave(secao, chaves);
    return k.empty() ? padrao : Currency::FromDouble(Real(secao, k));
  }
  // A date-time in the program's format; missing or unconvertible gives `padrao`.
  TDateTime DataHora(const std::string& secao, std::string_view chaves, TDateTime padrao) const {
    TDateTime v;
    return core::TryStrToDateTime(platform::Trim(Texto(secao, chaves)), v) ? v : padrao;
  }

 private:
  // Walks the alternatives from left to right and returns the first key the section has, or an
  // empty string when it has none. With "CNPJ/CNPJCPF/CPF" it tries CNPJ, then cuts the list to
  // "CNPJCPF/CPF", then to "CPF". The last name leaves an empty list, which ends the loop. The
  // order in the text is therefore the precedence.
  std::string Chave(const std::string& secao, std::string_view chaves) const {
    while (!chaves.empty()) {
      const size_t barra = chaves.find('/');
      const std::string k(chaves.substr(0, barra));
      if (FIni.ValueExists(secao, k)) return k;
      chaves = barra == std::string_view::npos ? std::string_view() : chaves.substr(barra + 1);
    }
    return {};
  }
  // Held by reference, so the TIniFile must outlive this reader; LoadFromIni keeps it in a local
  // for the whole read.
  const core::TIniFile& FIni;
};

// Pads the index to at least three digits: ("Produto", 7) gives "Produto007" and 1000 stays
// "Produto1000". Calls can be nested for a list inside an item: OBSFISCODET of item 2, note 1, is
// "OBSFISCODET002001".
std::string SecaoCFe(const std::string& prefixo, int i) {
  std::string n = std::to_string(i);
  return prefixo + std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n;
}

// INI text when it has a section header; otherwise the name of a file.
core::TIniFile AbrirIniCFe(const std::string& AIniString) {
  const std::string t = platform::Trim(AIniString);
  // A header counts at the very start or at the start of a later line, so text with other lines
  // before its first section is still taken as INI and not as a path.
  const bool ehTexto = t.starts_with("[") || t.find("\n[") != std::string::npos;
  if (ehTexto) return core::TIniFile::FromText(AIniString);
  std::error_code erro;
  // With the error_code form, a string that cannot be a path gives false instead of throwing, and
  // the function goes on to its own messages.
  if (!t.empty() && std::filesystem::is_regular_file(t, erro)) {
    std::ifstream f(t, std::ios::binary);
    return core::TIniFile::FromText(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()));
  }
  // Decides only which error is raised. A single line without '=' that has a slash or an
  // extension, such as "vendas/001.ini", is reported as a file not found; a bare word such as
  // "abc" is reported as invalid INI text.
  const bool pareceArquivo = !t.empty() && t.find_first_of("\r\n=") == std::string::npos &&
                             (t.find('/') != std::string::npos || std::filesystem::path(t).has_extension());
  if (pareceArquivo) throw platform::Exception("Arquivo: " + t + " não encontrado.");
  throw platform::Exception("String INI informada não é válida.");
}

// The PIS and COFINS sections: the rate and the value are named after the tax.
void LerContribuicaoIniCFe(const IniCFe& ini, const std::string& s, const std::string& tributo, Currency& vBC,
                           Currency& aliquota, Currency& valor, Currency& qBCProd, Currency& vAliqProd) {
  // The outputs are plain references of one type, so a swapped argument would compile unnoticed;
  // keep the order base, rate, value, quantity, value per unit. Keys that are absent set their
  // output to zero.
  vBC = ini.Dinheiro(s, "vBC/ValorBase");
  aliquota = ini.Dinheiro(s, "p" + tributo + "/Aliquota");
  qBCProd = ini.Dinheiro(s, "qBCProd/Quantidade");
  vAliqProd = ini.Dinheiro(s, "vAliqProd/ValorAliquota");
  valor = ini.Dinheiro(s, "v" + tributo + "/Valor");
}

// Their ST sections, whose aliases differ.
void LerContribuicaoSTIniCFe(const IniCFe& ini, const std::string& s, const std::string& aliq,
                             const std::string& tributo, Currency& vBC, Currency& aliquota, Currency& valor,
                             Currency& qBCProd, Currency& vAliqProd) {
  vBC = ini.Dinheiro(s, "vBC/ValorBase");
  // The rate's name comes apart from the tax's because the two differ in case for PIS: the caller
  // passes "Pis" and "PIS", giving "pPis/AliquotaPerc" here and "vPIS/ValorPISST" for the value.
  aliquota = ini.Dinheiro(s, "p" + aliq + "/AliquotaPerc");
  qBCProd = ini.Dinheiro(s, "qBCProd/Quantidade");
  vAliqProd = ini.Dinheiro(s, "vAliqProd/AliquotaValor");
  valor = ini.Dinheiro(s, "v" + tributo + "/Valor" + tributo + "ST");
}

// Fills the sale section by section. Identification and issuer fields fall back to what the sale
// already holds, so values set beforehand survive an INI that omits them; recipient, items and
// totals fall back to blank, zero or a fixed code. Items, payments and notes are added with New(),
// and nothing is emptied first.
void LerIniCFe(const IniCFe& ini, TCFe& cfe) {
  bool ok = false;
  // Must come before the payments and the fiscal notes, which look at this version to decide what
  // is read and where it is stored.
  cfe.infCFe.versaoDadosEnt = ini.Dinheiro("infCFe", "versao", cfe.infCFe.versaoDadosEnt);

  Tide& ide = cfe.ide;
  // The issuer's state letters supply the default for cUF: an explicit cUF wins, then the code of
  // UF, and with neither the current code goes to letters and back.
  const std::string uf = ini.Texto("Emitente", "UF", invoice::CUFtoUF(ide.cUF));
  ide.cUF = ini.Inteiro("Identificacao", "cUF", invoice::UFtoCUF(uf));
  ide.cNF = ini.Inteiro("Identificacao", "cNF/Codigo", ide.cNF);
  ide.modelo = ini.Inteiro("Identificacao", "mod/Modelo", ide.modelo);
  ide.nserieSAT = ini.Inteiro("Identificacao", "nserieSAT", ide.nserieSAT);
  ide.nCFe = ini.Inteiro("Identificacao", "nCFe/nNF", ide.nCFe);
  // One full date-time takes precedence. Without it the date and the time are read from separate
  // keys, and each half keeps its current value when its key is missing or cannot be converted.
  if (ini.Existe("Identificacao", "dhEmi")) {
    ide.dhEmi = ini.DataHora("Identificacao", "dhEmi", ide.dhEmi);
  } else {
    ide.SetdEmi(ini.DataHora("Identificacao", "dEmi/Emissao", ide.dEmi()));
    ide.SethEmi(ini.DataHora("Identificacao", "hEmi", ide.hEmi()));
  }
  ide.cDV = ini.Inteiro("Identificacao", "cDV", ide.cDV);
  // The current value is turned into its text code to serve as the default, so a missing key
  // passes through the same conversion as a present one. The tax regime fields of the issuer do
  // likewise.
  ide.tpAmb = invoice::StrToTpAmb(ok, ini.Texto("Identificacao", "tpAmb", invoice::TpAmbToStr(ide.tpAmb)));
  ide.CNPJ = ini.Texto("Identificacao", "CNPJ", ide.CNPJ);
  ide.signAC = ini.Texto("Identificacao", "signAC", ide.signAC);
  ide.assinaturaQRCODE = ini.Texto("Identificacao", "assinaturaQRCODE", ide.assinaturaQRCODE);
  ide.numeroCaixa = ini.Inteiro("Identificacao", "numeroCaixa", ide.numeroCaixa);

  TEmit& e = cfe.Emit;
  e.CNPJ = ini.Texto("Emitente", "CNPJ/CNPJCPF", e.CNPJ);
  e.xNome = ini.Texto("Emitente", "xNome/Razao", e.xNome);
  e.xFant = ini.Texto("Emitente", "xFant/Fantasia", e.xFant);
  e.IE = ini.Texto("Emitente", "IE", e.IE);
  e.IM = ini.Texto("Emitente", "IM", e.IM);
  e.cRegTrib = invoice::StrToRegTrib(ok, ini.Texto("Emitente", "cRegTrib", invoice::RegTribToStr(e.cRegTrib)));
  e.cRegTribISSQN = invoice::StrToRegTribISSQN(
      ok, ini.Texto("Emitente", "cRegTribISSQN", invoice::RegTribISSQNToStr(e.cRegTribISSQN)));
  e.indRatISSQN =
      invoice::StrToindRatISSQN(ok, ini.Texto("Emitente", "indRatISSQN", invoice::indRatISSQNToStr(e.indRatISSQN)));
  TenderEmit& end = e.EnderEmit;
  end.xLgr = ini.Texto("Emitente", "xLgr/Logradouro", end.xLgr);
  end.nro = ini.Texto("Emitente", "nro/Numero", end.nro);
  end.xCpl = ini.Texto("Emitente", "xCpl/Complemento", end.xCpl);
  end.xBairro = ini.Texto("Emitente", "xBairro/Bairro", end.xBairro);
  end.xMun = ini.Texto("Emitente", "xMun/Cidade", end.xMun);
  // Read as a whole number, so the key must hold digits alone; a hyphenated form is a conversion
  // error and fails the load.
  end.CEP = ini.Inteiro("Emitente", "CEP", end.CEP);

  cfe.Dest.CNPJCPF = ini.Texto("Destinatario", "CNPJ/CNPJCPF/CPF");
  cfe.Dest.xNome = ini.Texto("Destinatario", "xNome/NomeRazao");

  // The street decides whether there is a delivery address at all; when it is blank the other keys
  // are ignored and Entrega is left as it was.
  if (!ini.Texto("Entrega", "xLgr").empty()) {
    TEntrega& en = cfe.Entrega;
    en.xLgr = ini.Texto("Entrega", "xLgr");
    en.nro = ini.Texto("Entrega", "nro");
    en.xCpl = ini.Texto("Entrega", "xCpl");
    en.xBairro = ini.Texto("Entrega", "xBairro");
    en.xMun = ini.Texto("Entrega", "xMun");
    en.UF = ini.Texto("Entrega", "UF");
  }

  // Items are numbered from 1 without gaps: the first index whose section has neither code key
  // ends the list. With Produto001, Produto002 and Produto004, the last is not read.
  for (int i = 1;; ++i) {
    const std::string s = SecaoCFe("Produto", i);
    if (!ini.Existe(s, "Codigo/cProd")) break;
    auto& det = cfe.Det.New();
    det.nItem = i;
    det.infAdProd = ini.Texto(s, "infAdProd");
    TProd& p = det.Prod;
    p.cProd = ini.Texto(s, "cProd/Codigo");
    p.cEAN = ini.Texto(s, "cEAN/EAN");
    p.xProd = ini.Texto(s, "xProd/Descricao");
    p.NCM = ini.Texto(s, "NCM");
    p.CEST = ini.Texto(s, "CEST");
    p.CFOP = ini.Texto(s, "CFOP");
    p.uCom = ini.Texto(s, "uCom/Unidade");
    // Fuel is an explicit flag here, and only the value 1 sets it; the XML reader derives it from
    // indRegra instead.
    p.EhCombustivel = ini.Inteiro(s, "Combustivel", 0) == 1;
    p.qCom = ini.Real(s, "qCom/Quantidade");
    p.vUnCom = ini.Real(s, "vUnCom/ValorUnitario");
    p.vProd = ini.Dinheiro(s, "vProd/ValorTotal");
    p.indRegra = invoice::StrToindRegra(ok, ini.Texto(s, "indRegra", "A"));
    p.vDesc = ini.Dinheiro(s, "vDesc/ValorDesconto");
    p.vOutro = ini.Dinheiro(s, "vOutro");
    p.vItem = ini.Dinheiro(s, "vItem");
    p.vRatDesc = ini.Dinheiro(s, "vRatDesc");
    p.vRatAcr = ini.Dinheiro(s, "vRatAcr");
    TImposto& imp = det.Imposto;
    imp.vItem12741 = ini.Dinheiro(s, "vItem12741/vTotTrib");

    // The item's own notes, in sections numbered by item and then by note; the first blank
    // xCampoDet ends them.
    for (int j = 1;; ++j) {
      const std::string so = SecaoCFe(SecaoCFe("OBSFISCODET", i), j);
      const std::string campo = ini.Texto(so, "xCampoDet");
      if (campo.empty()) break;
      auto& obs = p.obsFiscoDet.New();
      obs.xCampoDet = campo;
      obs.xTextoDet = ini.Texto(so, "xTextoDet");
    }

    // Either code is enough to bring in the group, and both are then converted. Without such a key
    // the new item keeps its initial ICMS values.
    if (const std::string si = SecaoCFe("ICMS", i); ini.Existe(si, "CST/CSOSN")) {
      imp.ICMS.orig = invoice::StrToOrig(ok, ini.Texto(si, "orig/Origem", "0"));
      imp.ICMS.CST = invoice::StrToCSTICMS(ok, ini.Texto(si, "CST", "00"));
      imp.ICMS.CSOSN = invoice::StrToCSOSNIcms(ok, ini.Texto(si, "CSOSN"));
      imp.ICMS.pICMS = ini.Dinheiro(si, "pICMS/Aliquota");
      imp.ICMS.vICMS = ini.Dinheiro(si, "vICMS/Valor");
    }
    if (const std::string sp = SecaoCFe("PIS", i); ini.Existe(sp, "CST")) {
      imp.PIS.CST = invoice::StrToCSTPIS(ok, ini.Texto(sp, "CST", "01"));
      LerContribuicaoIniCFe(ini, sp, "PIS", imp.PIS.vBC, imp.PIS.pPIS, imp.PIS.vPIS, imp.PIS.qBCProd,
                            imp.PIS.vAliqProd);
    }
    // The ST sections carry no CST, so a base or a quantity under either name is what shows that
    // the group is there.
    if (const std::string sp = SecaoCFe("PISST", i); ini.Existe(sp, "ValorBase/Quantidade/vBC/qBCProd"))
      LerContribuicaoSTIniCFe(ini, sp, "Pis", "PIS", imp.PISST.vBc, imp.PISST.pPis, imp.PISST.vPIS,
                              imp.PISST.qBCProd, imp.PISST.vAliqProd);
    if (const std::string sc = SecaoCFe("COFINS", i); ini.Existe(sc, "CST")) {
      imp.COFINS.CST = invoice::StrToCSTCOFINS(ok, ini.Texto(sc, "CST", "01"));
      LerContribuicaoIniCFe(ini, sc, "COFINS", imp.COFINS.vBC, imp.COFINS.pCOFINS, imp.COFINS.vCOFINS,
                            imp.COFINS.qBCProd, imp.COFINS.vAliqProd);
    }
    if (const std::string sc = SecaoCFe("COFINSST", i); ini.Existe(sc, "ValorBase/Quantidade/vBC/qBCProd"))
      LerContribuicaoSTIniCFe(ini, sc, "COFINS", "COFINS", imp.COFINSST.vBC, imp.COFINSST.pCOFINS,
                              imp.COFINSST.vCOFINS, imp.COFINSST.qBCProd, imp.COFINSST.vAliqProd);
    if (const std::string ss = SecaoCFe("ISSQN", i); ini.Secao(ss)) {
      TISSQN& iss = imp.ISSQN;
      iss.vDeducISSQN = ini.Dinheiro(ss, "vDeducISSQN");
      iss.vBC = ini.Dinheiro(ss, "vBC/ValorBase");
      iss.vAliq = ini.Dinheiro(ss, "vAliq/Aliquota");
      iss.vISSQN = ini.Dinheiro(ss, "vISSQN/ValorISSQN");
      iss.cMunFG = ini.Inteiro(ss, "cMunFG/MunicipioFatoGerador", 0);
      iss.cListServ = ini.Texto(ss, "cListServ/CodigoServico");
      iss.cServTribMun = ini.Texto(ss, "cServTribMun");
      iss.cNatOp = ini.Inteiro(ss, "cNatOp", 0);
      iss.indIncFisc = invoice::StrToindIncentivo(ok, ini.Texto(ss, "indIncFisc", "0"));
    }
  }

  TTotal& t = cfe.Total;
  t.ICMSTot.vICMS = ini.Dinheiro("Total", "vICMS/ValorICMS");
  t.ICMSTot.vProd = ini.Dinheiro("Total", "vProd/ValorProduto");
  t.ICMSTot.vDesc = ini.Dinheiro("Total", "vDesc/ValorDesconto");
  t.ICMSTot.vPIS = ini.Dinheiro("Total", "vPIS/ValorPIS");
  t.ICMSTot.vCOFINS = ini.Dinheiro("Total", "vCOFINS/ValorCOFINS");
  t.ICMSTot.vPISST = ini.Dinheiro("Total", "vPISST/ValorPISST");
  t.ICMSTot.vCOFINSST = ini.Dinheiro("Total", "vCOFINSST/ValorCOFINSST");
  t.ICMSTot.vOutro = ini.Dinheiro("Total", "vOutro/ValorOutrasDespesas");
  t.vCFe = ini.Dinheiro("Total", "vCFe/ValorNota");
  t.vCFeLei12741 = ini.Dinheiro("Total", "vCFeLei12741/vTotTrib");
  // Presence, not value, decides: a key in Total wins even when it holds zero, and only when it is
  // absent is the ISSQNtot section read, under its own key name. For vBC that is Total/vBC, then
  // ISSQNtot/ValorBaseISS.
  auto totalOu = [&](const char* chave, const char* alternativa) {
    return ini.Existe("Total", chave) ? ini.Dinheiro("Total", chave) : ini.Dinheiro("ISSQNtot", alternativa);
  };
  t.ISSQNtot.vBC = totalOu("vBC", "ValorBaseISS");
  t.ISSQNtot.vISS = totalOu("vISS", "ValorISSQN");
  t.ISSQNtot.vPIS = totalOu("vPIS", "ValorPISISS");
  t.ISSQNtot.vCOFINS = totalOu("vCOFINS", "ValorCONFINSISS");
  t.ISSQNtot.vPISST = totalOu("vPISST", "ValorPISISSST");
  t.ISSQNtot.vCOFINSST = totalOu("vCOFINSST", "ValorCONFINSISSST");
  // Same rule for the subtotal discount and surcharge, except that the key has one name in both
  // sections.
  auto descAcr = [&](const char* chave) {
    return ini.Existe("Total", chave) ? ini.Dinheiro("Total", chave) : ini.Dinheiro("DescAcrEntr", chave);
  };
  t.DescAcrEntr.vAcresSubtot = descAcr("vAcresSubtot");
  t.DescAcrEntr.vDescSubtot = descAcr("vDescSubtot");
  // The change is stored with the payments but read from the Total section.
  cfe.Pagto.vTroco = ini.Dinheiro("Total", "vTroco");

  for (int i = 1;; ++i) {
    std::string s = SecaoCFe("pag", i);
    // The section name is chosen anew for each index, so pag001 followed by Pagto002 gives two
    // payments. The first index with no cMP in either section ends the list.
    if (ini.Texto(s, "cMP").empty()) s = SecaoCFe("Pagto", i);
    if (ini.Texto(s, "cMP").empty()) break;
    auto& mp = cfe.Pagto.New();
    mp.cMP = invoice::StrToCodigoMP(ok, ini.Texto(s, "cMP/tpag", "01"));
    mp.vMP = ini.Dinheiro(s, "vMP/vPag");
    mp.cAdmC = ini.Inteiro(s, "cAdmC", 0);
    if (cfe.infCFe.versaoDadosEnt >= kVersaoCFe009) mp.cAut = ini.Texto(s, "cAut");
  }

  cfe.InfAdic.infCpl = ini.Texto("DadosAdicionais", "infCpl/Complemento");

  for (int i = 1;; ++i) {
    const std::string s = SecaoCFe("ObsFisco", i);
    const std::string campo = ini.Texto(s, "xCampo/Campo");
    if (campo.empty()) break;
    // Layouts above kVersaoCFe007 keep these notes on the sale itself, earlier ones inside
    // InfAdic. The conditional yields a reference to one of the two lists, and New() adds to that
    // one.
    auto& obs = (cfe.infCFe.versaoDadosEnt > kVersaoCFe007 ? cfe.obsFisco : cfe.InfAdic.obsFisco).New();
    obs.xCampo = campo;
    obs.xTexto = ini.Texto(s, "xTexto/Texto");
  }
}

}  // namespace

// Callers have two failures to handle. Input that is neither INI text nor a readable file name
// throws from AbrirIniCFe, outside the try, and the sale is untouched; an error while reading the
// keys is caught and gives false.
bool TCFe::LoadFromIni(const std::string& AIniString) {
  const core::TIniFile ini = AbrirIniCFe(AIniString);
  try {
    LerIniCFe(IniCFe(ini), *this);
    return true;
  } catch (const std::exception&) {
    // By now part of the sale may have been overwritten, so it is emptied instead of being left
    // half filled. What it held before the call goes too.
    Clear();
    return false;
  }
}

}  // namespace vx::printing
