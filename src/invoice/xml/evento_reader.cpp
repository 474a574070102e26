/*
 * Turns the XML of an NF-e event into the event model, from a text or from a file. A file is first
 * brought to UTF-8 with uniform line ends, then takes the same path as a text. LerXml parses it,
 * chooses the parts to read by the name of the root element and fills the event, the authority's
 * answer and the signature; TEventoNFe then copies that result into a new item of its own list.
 * The small Ev helpers accept a null node, so an absent element needs no test at each field.
 */
#include "invoice/xml/evento_reader.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

#include "invoice/xml/xml_document.h"
#include "platform/exception.h"
#include "platform/text_encoding.h"

namespace vx::invoice::evento {

namespace {

using T = TZUZiTipoCampo;

// Passing a null node on as null lets lookups be nested: the child of an absent parent is just
// another absent child.
TZUZiXmlNode* EvFilho(TZUZiXmlNode* no, const char* nome) { return no ? no->Childrens().FindAnyNs(nome) : nullptr; }

template <class V>
V EvValor(TZUZiXmlNode* no, const char* nome, T tipo) {
  // `V` must be the type that the conversion yields for `tipo`. With a wrong pair std::get throws,
  // and LerXml turns that into a false result.
  return std::get<V>(ObterConteudoTag(EvFilho(no, nome), tipo));
}
std::string EvTexto(TZUZiXmlNode* no, const char* nome) { return EvValor<std::string>(no, nome, T::tcStr); }
int32_t EvInteiro(TZUZiXmlNode* no, const char* nome) { return EvValor<int32_t>(no, nome, T::tcInt); }
platform::TDateTime EvDataHora(TZUZiXmlNode* no, const char* nome) {
  return EvValor<platform::TDateTime>(no, nome, T::tcDatHor);
}
double EvDecimal(TZUZiXmlNode* no, const char* nome, T tipo) { return EvValor<double>(no, nome, tipo); }
std::string EvAtributo(TZUZiXmlNode* no, const char* nome) {
  return no ? ObterConteudoTag(no->Attributes().Items(nome)) : std::string();
}
// The CNPJ child, or the CPF child when that one is empty.
std::string EvCnpjCpf(TZUZiXmlNode* no, const char* cnpj, const char* cpf) {
  std::string v = EvTexto(no, cnpj);
  return v.empty() ? EvTexto(no, cpf) : v;
}
// A code that does not convert takes what the conversion gives for an unlisted one.
template <class F>
auto EvCodigo(TZUZiXmlNode* no, const char* nome, F conv) {
  bool ok = false;
  // `ok` is there only because the conversion asks for it; its answer is dropped, so an unknown
  // code does not stop the reading.
  return conv(ok, EvTexto(no, nome));
}

void EvLerDetalhe(TZUZiXmlNode* det, TDetEvento& d) {
  if (!det) return;
  d.descEvento = EvTexto(det, "descEvento");
  d.xCorrecao = EvTexto(det, "xCorrecao");
  d.SetxCondUso(EvTexto(det, "xCondUso"));
  d.nProt = EvTexto(det, "nProt");
  d.xJust = EvTexto(det, "xJust");
  d.cOrgaoAutor = EvInteiro(det, "cOrgaoAutor");
  d.tpAutor = EvCodigo(det, "tpAutor", StrToTipoAutor);
  d.verAplic = EvTexto(det, "verAplic");
  d.dhEmi = EvDataHora(det, "dhEmi");
  d.tpNF = EvCodigo(det, "tpNF", StrToTpNF);
  d.IE = EvTexto(det, "IE");
  d.dhEntrega = EvDataHora(det, "dhEntrega");
  d.nDoc = EvTexto(det, "nDoc");
  d.xNome = EvTexto(det, "xNome");
  d.latGPS = EvDecimal(det, "latGPS", T::tcDe6);
  d.longGPS = EvDecimal(det, "longGPS", T::tcDe6);
  d.hashComprovante = EvTexto(det, "hashComprovante");
  d.dhHashComprovante = EvDataHora(det, "dhHashComprovante");
  d.nProtEvento = EvTexto(det, "nProtEvento");
  d.tpAutorizacao = EvCodigo(det, "tpAutorizacao", StrToAutorizacao);
  d.dhTentativaEntrega = EvDataHora(det, "dhTentativaEntrega");
  d.nTentativa = EvInteiro(det, "nTentativa");
  d.tpMotivo = EvCodigo(det, "tpMotivo", StrTotpMotivo);
  d.xJustMotivo = EvTexto(det, "xJustMotivo");
  d.hashTentativaEntrega = EvTexto(det, "hashTentativaEntrega");
  d.dhHashTentativaEntrega = EvDataHora(det, "dhHashTentativaEntrega");
  // The three totals are children of `dest` in the XML but fields of the detail in the model.
  // Without a `dest` element they keep the values they had.
  if (TZUZiXmlNode* dest = EvFilho(det, "dest")) {
    d.dest.UF = EvTexto(dest, "UF");
    d.dest.CNPJCPF = EvCnpjCpf(dest, "CNPJ", "CPF");
    d.dest.idEstrangeiro = EvTexto(dest, "idEstrangeiro");
    d.dest.IE = EvTexto(dest, "IE");
    d.vNF = platform::Currency::FromDouble(EvDecimal(dest, "vNF", T::tcDe2));
    d.vICMS = platform::Currency::FromDouble(EvDecimal(dest, "vICMS", T::tcDe2));
    d.vST = platform::Currency::FromDouble(EvDecimal(dest, "vST", T::tcDe2));
  }
  // Adds one entry at most per call. The list is not cleared here, so reading twice into the same
  // detail would add a second one.
  if (TZUZiXmlNode* aut = EvFilho(det, "autXML")) d.autXML.New().CNPJCPF = EvCnpjCpf(aut, "CNPJ", "CPF");
}

void EvLerEvento(TZUZiXmlNode* inf, TInfEvento& e) {
  if (!inf) return;
  e.id = EvAtributo(inf, "Id");
  e.SetcOrgao(EvInteiro(inf, "cOrgao"));
  e.tpAmb = EvCodigo(inf, "tpAmb", StrToTpAmb);
  e.CNPJ = ObterConteudoTagCNPJCPF(inf);
  e.chNFe = EvTexto(inf, "chNFe");
  e.dhEvento = EvDataHora(inf, "dhEvento");
  e.tpEvento = EvCodigo(inf, "tpEvento", StrToTpEventoNFe);
  e.nSeqEvento = EvInteiro(inf, "nSeqEvento");
  e.versaoEvento = EvTexto(inf, "verEvento");
  EvLerDetalhe(EvFilho(inf, "detEvento"), e.detEvento);
}

// Serves several roots: the answer's header fields are looked for directly under `no`, and each
// `retEvento` child becomes one item of the list.
void EvLerResposta(TZUZiXmlNode* no, TRetEventoNFe& r) {
  if (!no) return;
  r.versao = EvAtributo(no, "versao");
  r.idLote = EvValor<int64_t>(no, "idLote", T::tcInt64);
  r.tpAmb = EvCodigo(no, "tpAmb", StrToTpAmb);
  r.verAplic = EvTexto(no, "verAplic");
  r.cOrgao = EvInteiro(no, "cOrgao");
  r.cStat = EvInteiro(no, "cStat");
  r.xMotivo = EvTexto(no, "xMotivo");
  for (TZUZiXmlNode* ret : no->Childrens().FindAll("retEvento")) {
    TZUZiXmlNode* inf = EvFilho(ret, "infEvento");
    // An answer without `infEvento` is passed over before New(), so the list gets no blank items.
    if (!inf) continue;
    TRetInfEvento& a = r.retEvento.New().RetInfEvento;
    a.XML = inf->OuterXml();
    a.Id = EvAtributo(inf, "Id");
    a.tpAmb = EvCodigo(inf, "tpAmb", StrToTpAmb);
    a.verAplic = EvTexto(inf, "verAplic");
    a.cOrgao = EvInteiro(inf, "cOrgao");
    a.cStat = EvInteiro(inf, "cStat");
    a.xMotivo = EvTexto(inf, "xMotivo");
    a.chNFe = EvTexto(inf, "chNFe");
    a.tpEvento = EvCodigo(inf, "tpEvento", StrToTpEventoNFe);
    a.xEvento = EvTexto(inf, "xEvento");
    a.nSeqEvento = EvInteiro(inf, "nSeqEvento");
    a.CNPJDest = EvCnpjCpf(inf, "CNPJDest", "CPFDest");
    a.emailDest = EvTexto(inf, "emailDest");
    a.cOrgaoAutor = EvInteiro(inf, "cOrgaoAutor");
    a.dhRegEvento = EvDataHora(inf, "dhRegEvento");
    a.nProt = EvTexto(inf, "nProt");
    for (TZUZiXmlNode* p : inf->Childrens().FindAll("chNFePend")) a.chNFePend.New().ChavePend = p->Content();
  }
}

// The file's bytes as UTF-8: a UTF-8 or UTF-16 signature says how they are written,
// anything else is the single-byte page.
std::string EvTextoDoArquivo(const std::string& bytes) {
  // The cast matters where char is signed: the byte EF would read as a negative number and never
  // equal 0xEF.
  auto u = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() >= 3 && u(0) == 0xEF && u(1) == 0xBB && u(2) == 0xBF) return bytes.substr(3);
  if (bytes.size() >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == 0xFE && u(1) == 0xFF))) {
    const bool le = u(0) == 0xFF;
    std::string out;
    // Two bytes make one unit, starting after the signature. The bound i + 1 drops an odd byte
    // left at the end instead of reading past it.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      char32_t c = le ? (u(i) | (u(i + 1) << 8)) : ((u(i) << 8) | u(i + 1));
      if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
        char32_t lo = le ? (u(i + 2) | (u(i + 3) << 8)) : ((u(i + 2) << 8) | u(i + 3));
        if (lo >= 0xDC00 && lo < 0xE000) {
          // Joins a surrogate pair into one character: D83D with DE00 gives 10000 + F400 + 200 =
          // 1F600 in hex. The extra step of two then skips the low half, which would otherwise be
          // written again.
          c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
          i += 2;
        }
      }
      platform::AppendUtf8(out, c);
    }
    return out;
  }
  return platform::AnsiToUtf8(bytes);
}

}  // namespace

// The result says that the text was parsed, not that fields were found: a root with another name,
// or one without `infEvento`, still gives true. Fields are filled directly in this object, so a
// failure halfway leaves the earlier ones set.
bool TRetEventoNFe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TZUZiXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    TZUZiXmlNode* raiz = doc.Root();
    if (!raiz) return false;
    const std::string nome = raiz->LocalName();
    // This finds a signature that is a direct child of the root, which is where a bare `evento`
    // has it.
    TZUZiXmlNode* assinatura = raiz->Childrens().Find("Signature");
    if (nome == "procEventoNFe" || nome == "envEvento") {
      versao = EvAtributo(raiz, "versao");
      TZUZiXmlNode* ev = EvFilho(raiz, "evento");
      if (!ev) return false;
      EvLerEvento(EvFilho(ev, "infEvento"), InfEvento);
      // In these two forms any answer stands beside the event under the root, so the root itself
      // is passed and not the `evento` node.
      EvLerResposta(raiz, *this);
      // A processed event carries its signature inside the event, not beside it.
      if (!assinatura) assinatura = ev->Childrens().Find("Signature");
    } else if (nome == "retEnvEvento") {
      EvLerResposta(raiz, *this);
    } else if (nome == "evento") {
      EvLerEvento(EvFilho(raiz, "infEvento"), InfEvento);
    }
    if (assinatura) LerSignature(assinatura, signature);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TEventoNFe::LerXMLFromString(const std::string& AXML) {
  TRetEventoNFe leitor;
  leitor.XmlRetorno = AXML;
  const bool lido = leitor.LerXml();
  // The item is added whether or not the reading worked, so after a false result the list still
  // holds an item with the raw XML and whatever was read.
  TInfEventoCollectionItem& item = Evento.New();
  item.XML = AXML;
  // The reader fills neither the ordered items nor the payments, and at most one interested
  // party, so the whole event goes across; the authority code as its getter gives it.
  item.InfEvento.Assign(leitor.InfEvento);
  item.InfEvento.SetcOrgao(leitor.InfEvento.cOrgao());
  item.signature.Assign(leitor.signature);
  if (leitor.retEvento.Count() > 0) {
    // An item has room for one answer, so only the first is taken. The pending keys and the file
    // name are emptied after the copy, since Assign could bring them along.
    item.RetInfEvento.Assign(leitor.retEvento.Items(0).RetInfEvento);
    item.RetInfEvento.chNFePend.Clear();
    item.RetInfEvento.NomeArquivo.clear();
  }
  return lido;
}

// A file that can't be opened throws, while a file whose content can't be parsed gives false;
// callers have to handle both.
bool TEventoNFe::LerXML(const std::string& CaminhoArquivo) {
  // Binary mode keeps the bytes as they are on disk, which the signature test and the UTF-16 pairs
  // rely on.
  std::ifstream f(CaminhoArquivo, std::ios::binary);
  if (!f) throw platform::Exception("Não é possível abrir o arquivo \"" + CaminhoArquivo + "\"");
  const std::string texto = EvTextoDoArquivo(std::string(std::istreambuf_iterator<char>(f), {}));
  std::string juntas;
  std::istringstream linhas(texto);
  for (std::string linha; std::getline(linhas, linha);) {
    // getline cuts at "\n" only, so the "\r" of a Windows line is removed before "\r\n" is added;
    // otherwise it would double. A last line without a break gains one.
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    juntas += linha + "\r\n";
  }
  return LerXMLFromString(juntas);
}

}  // namespace vx::invoice::evento
