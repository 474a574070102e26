#include "invoice/component/notas_fiscais.h"

#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/functions.h"
#include "invoice/component/dfe_util.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/vocab/nfe_funcoes.h"
#include "invoice/xml/constantes_xml.h"
#include "invoice/xml/leitor.h"
#include "invoice/xml/nfe_elementos_layout.h"
#include "invoice/xml/nfe_reader.h"
#include "invoice/xml/signing/dfe_ssl.h"
#include "invoice/xml/signing/dfe_xmlsign_libxml2.h"
#include "platform/soap/call_memory.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "platform/xml_guard.h"

namespace vx::invoice {

namespace {

std::string PastaComBarra(const std::string& pasta) {
  return pasta.empty() || pasta.back() == '/' ? pasta : pasta + '/';
}

// The infNFe element as written, for the check that the second writing kept it.
// A view into the note: the check compares, it keeps nothing.
std::string_view GrupoInfNFe(std::string_view xml) {
  const auto ini = BuscaTexto(xml, "<infNFe");
  const auto fim = BuscaTexto(xml, "</infNFe>");
  if (ini == std::string_view::npos || fim == std::string_view::npos || fim < ini) return {};
  return xml.substr(ini, fim - ini);
}

// Whether the text has a "<signature" in any letter case; looked for without a copy of
// the whole note.
bool TemAssinatura(std::string_view xml) {
  // The usual spellings are found by a plain search; only a note without them is walked.
  if (BuscaTexto(xml, "<Signature") != std::string_view::npos || BuscaTexto(xml, "<signature") != std::string_view::npos) return true;
  // Most tags are passed on their first letter, without the case-blind comparison.
  for (size_t p = xml.find('<'); p != std::string_view::npos; p = xml.find('<', p + 1))
    if (p + 1 < xml.size() && (xml[p + 1] | 0x20) == 's' && platform::StartsWithText(xml.substr(p), "<signature"))
      return true;
  return false;
}

// Where the last Signature element starts (not its SignatureValue child); 0 when there is none.
size_t InicioDaAssinatura(const std::string& xml) {
  for (size_t p = xml.rfind("<Signature"); p != std::string::npos; p = xml.rfind("<Signature", p - 1)) {
    const size_t depois = p + 10;
    if (depois < xml.size() && (xml[depois] == ' ' || xml[depois] == '>')) return p;
    if (p == 0) break;
  }
  return 0;
}


// The elements of the note (NFe and what it holds) that the reader does not read, by their
// paths, in document order, each once with how often it occurs. Below an element that is
// not read nothing is looked at: the whole element is what is lost.
std::vector<std::pair<std::string, int>> ElementosNaoLidos(const std::string& xml) {
  std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(LibXmlParseSeguro(xml), xmlFreeDoc);
  if (!doc) return {};
  auto daNFe = [](xmlNode* n) {
    return n->type == XML_ELEMENT_NODE &&
           (!n->ns || xmlStrcmp(n->ns->href, reinterpret_cast<const xmlChar*>(kNameSpaceNFe)) == 0);
  };
  xmlNode* nfe = LibXmlLookUpNode(xmlDocGetRootElement(doc.get()), "NFe");
  if (!nfe) return {};
  std::vector<std::pair<std::string, int>> naoLidos;
  std::map<std::string, size_t> onde;
  auto visita = [&](auto&& self, xmlNode* pai, const std::string& caminho) -> void {
    const std::string nomePai = reinterpret_cast<const char*>(pai->name);
    for (xmlNode* c = pai->children; c; c = c->next) {
      if (!daNFe(c)) continue;
      const std::string nome = reinterpret_cast<const char*>(c->name);
      const std::string cp = caminho + "/" + nome;
      if (std::binary_search(kElementosLayoutNFe.begin(), kElementosLayoutNFe.end(), nomePai + "/" + nome)) {
        self(self, c, cp);
        continue;
      }
      const auto [it, novo] = onde.emplace(cp, naoLidos.size());
      if (novo) naoLidos.emplace_back(cp, 0);
      ++naoLidos[it->second].second;
    }
  };
  visita(visita, nfe, "NFe");
  return naoLidos;
}

// Whether the signature the written note carries verifies, checked on its own signer with
// the note's own certificate: the component's loaded certificate is not touched.
bool AssinaturaConfere(const std::string& xml, std::string& motivo) {
  TDFeSSL verificador;
  verificador.SetSSLCryptLib(cryOpenSSL);
  verificador.SetSSLXmlSignLib(xsLibXml2);
  try {
    return verificador.VerificarAssinatura(xml, motivo, "infNFe");
  } catch (const std::exception& e) {
    motivo = e.what();
    return false;
  }
}

// The text with each empty-element tag ("<a x=\"1\"/>") written as a start and an end tag,
// the one form canonical XML knows.
std::string SemTagsVazias(std::string_view x) {
  std::string out;
  out.reserve(x.size() + x.size() / 4);
  size_t de = 0;
  for (size_t fim = x.find("/>"); fim != std::string_view::npos; fim = x.find("/>", fim + 2)) {
    const size_t abre = x.rfind('<', fim);
    if (abre == std::string_view::npos || abre < de) continue;
    const size_t nome = x.find_first_of(" \t\r\n/", abre + 1);
    out.append(x.substr(de, fim - de)).append("></").append(x.substr(abre + 1, nome - abre - 1)).append(">");
    de = fim + 2;
  }
  return out.append(x.substr(de));
}

// Whether two texts of a note carry the same note element's start tag and signed group
// (infNFe) byte for byte, and the same signature but for the form of its empty elements:
// what the signature covers is then the same canonical text in both, so it verifies in one
// as it does in the other.
bool MesmaAssinatura(std::string_view a, std::string_view b) {
  // The library search: a note's text is dense with '<', which a search by first letter
  // stops at hundreds of times.
  const auto grupo = [](std::string_view x, std::string_view abre, std::string_view fecha) -> std::string_view {
    const size_t ini = BuscaTexto(x, abre);
    const size_t fim = ini == std::string_view::npos ? ini : BuscaTexto(x, fecha, ini);
    return fim == std::string_view::npos ? std::string_view() : x.substr(ini, fim + fecha.size() - ini);
  };
  const std::string_view infA = grupo(a, "<infNFe", "</infNFe>"), infB = grupo(b, "<infNFe", "</infNFe>");
  const std::string_view sigA = grupo(a, "<Signature", "</Signature>"), sigB = grupo(b, "<Signature", "</Signature>");
  return !infA.empty() && !sigA.empty() && grupo(a, "<NFe", ">") == grupo(b, "<NFe", ">") && infA == infB &&
         SemTagsVazias(sigA) == SemTagsVazias(sigB);
}

// Whether the component can sign: a certificate is given in one of its forms.
bool TemCertificado(const TDFeSSL& ssl) {
  return !ssl.ArquivoPFX().empty() || !ssl.DadosPFX().empty() || !ssl.URLPFX().empty() || !ssl.NumeroSerie().empty();
}

}  // namespace

// --- note ---------------------------------------------------------------------------------

NotaFiscal::NotaFiscal(TNotasFiscais& Collection)
    : FColecao(Collection),
      FNFe(std::make_unique<TNFe>()),
      FNFeW(std::make_unique<TNFeW>(*FNFe)),
      FNFeR(std::make_unique<TNFeR>(*FNFe)) {
  auto& cfg = Configuracoes();
  auto& nfe = *FNFe;
  nfe.Ide.tpNF = TdfeTipoNFe::tnSaida;
  nfe.Ide.indPag = TdfeIndicadorPagamento::ipVista;
  nfe.Ide.verProc = "ZUZiNFe";
  nfe.Emit.EnderEmit.xPais = "BRASIL";
  nfe.Emit.EnderEmit.cPais = 1058;
  nfe.Emit.EnderEmit.nro = "SEM NUMERO";
  nfe.Dest.EnderDest.xPais = "BRASIL";
  nfe.Dest.EnderDest.cPais = 1058;
  nfe.Ide.modelo = cfg.Geral().ModeloDFCodigo();
  nfe.infNFe.Versao = VersaoDFToDbl(cfg.Geral().VersaoDF());
  nfe.Ide.tpAmb = cfg.WebServices().Ambiente;
  nfe.Ide.tpEmis = cfg.Geral().FormaEmissao();
  if (auto danfe = Componente().DANFE()) nfe.Ide.tpImp = danfe->TipoDANFE();
}

NotaFiscal::~NotaFiscal() = default;

TZUZiNFe& NotaFiscal::Componente() const { return FColecao.ZUZiNFe(); }

TConfiguracoesNFe& NotaFiscal::Configuracoes() const { return Componente().Configuracoes(); }

std::string NotaFiscal::GerarXML() { return Escrever(nullptr, {}); }

std::string NotaFiscal::Escrever(const std::string* AAssinadoAgora, std::string_view AInfNFe) {
  const std::string idAnterior = FNFe->infNFe.ID();
  auto& cfg = Configuracoes();
  auto& opcoes = FNFeW->Gerador().Opcoes();
  opcoes.SetFormatoAlerta(cfg.Geral().FormatoAlerta());
  opcoes.SetRetirarAcentos(cfg.Geral().RetirarAcentos);
  opcoes.SetRetirarEspacos(cfg.Geral().RetirarEspacos);
  opcoes.SetIdentarXML(cfg.Geral().IdentarXML);
  opcoes.SetQuebraLinha(cfg.WebServices().QuebradeLinha);
  auto& w = FNFeW->Opcoes();
  w.NormatizarMunicipios = cfg.Arquivos().NormatizarMunicipios;
  w.PathArquivoMunicipios = cfg.Arquivos().PathArquivoMunicipios;
  w.CamposFatObrigatorios = cfg.Geral().CamposFatObrigatorios;
  w.ForcarGerarTagRejeicao938 = cfg.Geral().ForcarGerarTagRejeicao938;
  w.ForcarGerarTagRejeicao906 = cfg.Geral().ForcarGerarTagRejeicao906;
  w.GerarTXTSimultaneamente = false;
  FNFeW->SetIdCSRT(cfg.RespTec().IdCSRT());
  FNFeW->SetCSRT(cfg.RespTec().CSRT());
  // The writer keeps its own time-zone rule rather than the process-wide one, so
  // components with different settings never meet.
  FNFeW->TimeZoneConf() = cfg.WebServices().TimeZoneConf;

  if (AInfNFe.empty())
    FNFeW->GerarXml();
  else
    FNFeW->GerarXmlComInfNFe(AInfNFe);
  std::string alertaAssinatura;
  const auto& sig = FNFe->signature;
  if (!sig.DigestValue.empty() || !sig.SignatureValue.empty() || !sig.X509Certificate.empty()) {
    // A signature read with the note covers the note as it was read: written again without
    // what the reader leaves out, or written otherwise, it no longer verifies, and a note
    // never claims a signature it does not have. It is taken out, and the note signed
    // again when the component has a certificate.
    // Written again right after signing, the note whose signed group and signature come out
    // byte for byte as the signer left them verifies as that text did: it is not checked
    // again (a parse, a canonical form and a certificate read per note).
    std::string motivo;
    const std::string& escrito = FNFeW->Gerador().ArquivoFormatoXML();
    const bool comoAssinada = AAssinadoAgora && MesmaAssinatura(escrito, *AAssinadoAgora);
    if (!comoAssinada && !AssinaturaConfere(FormaUTF8(escrito), motivo)) {
      FNFe->signature = decltype(FNFe->signature){};
      FNFeW->GerarXml();
      alertaAssinatura = "A assinatura da nota não confere com o XML gerado (" + motivo + ") e foi retirada" +
                         (TemCertificado(Componente().SSL()) ? "; a nota foi assinada novamente." : ".");
    }
  }
  SetXMLOriginal(FNFeW->Gerador().ArquivoFormatoXML());

  if (!FNomeArq.empty() && FNFe->infNFe.ID() != idAnterior) {
    const std::string pasta = std::filesystem::path(FNomeArq).parent_path().string();
    FNomeArq = CalcularNomeArquivoCompleto("", pasta);
  }

  if (!alertaAssinatura.empty() && TemCertificado(Componente().SSL())) Assinar();
  FAlertas = FAlertasLeitura;
  for (const auto& alerta : FNFeW->Gerador().ListaDeAlertas()) FAlertas += alerta + "\r\n";
  if (!alertaAssinatura.empty()) FAlertas += alertaAssinatura + "\r\n";
  return FXMLOriginal;
}

void NotaFiscal::Assinar() {
  auto& comp = Componente();
  auto& ssl = comp.SSL();
  if (!ssl.AntesDeAssinar) ssl.ValidarCNPJCertificado(FNFe->Emit.CNPJCPF);

  // The note is signed anew: a signature it was read with is not written first.
  FNFe->signature = decltype(FNFe->signature){};
  const std::string xml = FormaUTF8(GerarXML());
  const std::string assinado = ssl.Assinar(xml, "NFe", "infNFe");
  FXMLAssinado = assinado;
  FXMLOriginal = assinado;

  // The values read back are in the signature, which closes the note: it alone is read
  // rather than the whole note once per value.
  const std::string grupo = assinado.substr(InicioDaAssinatura(assinado));
  TLeitor leitor;
  leitor.SetArquivo(grupo);
  leitor.SetGrupo(grupo);
  auto& sig = FNFe->signature;
  sig.URI = leitor.rAtributo("Reference URI=");
  sig.DigestValue = leitor.rCampo(TdfeTipoCampo::tcStr, "DigestValue").AsString();
  sig.SignatureValue = leitor.rCampo(TdfeTipoCampo::tcStr, "SignatureValue").AsString();
  sig.X509Certificate = leitor.rCampo(TdfeTipoCampo::tcStr, "X509Certificate").AsString();

  if (FNFe->Ide.modelo == 65) {
    FNFe->infNFeSupl.qrCode = comp.GetURLQRCode(*FNFe);
    if (FNFe->infNFe.Versao >= 4.0)
      FNFe->infNFeSupl.urlChave = comp.GetURLConsultaNFCe(FNFe->Ide.cUF, FNFe->Ide.tpAmb, FNFe->infNFe.Versao);
    // The signed group is taken as first written rather than written again.
    const size_t fimInfNFe = BuscaTexto(xml, "</infNFe>");
    const size_t inicioInfNFe = BuscaTexto(xml, "<infNFe");
    Escrever(&assinado, fimInfNFe == std::string::npos || inicioInfNFe > fimInfNFe
                            ? std::string_view()
                            : std::string_view(xml).substr(inicioInfNFe, fimInfNFe + 9 - inicioInfNFe));
    // The signature covers infNFe as first written; a second writing that differs in one
    // byte would be refused by the authority as "Assinatura difere do calculado".
    if (GrupoInfNFe(FXMLOriginal) != GrupoInfNFe(xml))
      throw EZUZiNFeException("O grupo infNFe mudou ao gravar o QR-Code; a assinatura não confere mais");
  }

  auto& arquivos = Configuracoes().Arquivos();
  if (arquivos.Salvar && !arquivos.SalvarApenasNFeProcessadas)
    comp.Gravar(FNomeArq.empty() ? CalcularNomeArquivoCompleto() : FNomeArq, FXMLAssinado);
}

void NotaFiscal::Validar() {
  auto& comp = Componente();
  const std::string& texto = FXMLAssinado.empty() ? FXMLOriginal : FXMLAssinado;
  bool ok = false;
  const TdfeVersaoDF versao = DblToVersaoDF(ok, FNFe->infNFe.Versao);
  const TdfeModeloDF modelo = FNFe->Ide.modelo == 65 ? TdfeModeloDF::moNFCe : TdfeModeloDF::moNFe;
  const TLayOut layout = TZUZiNFe::EhAutorizacao(versao, modelo, FNFe->Ide.cUF) ? TLayOut::LayNfeAutorizacao
                                                                                 : TLayOut::LayNfeRecepcao;
  const std::string nfe = ObterDFeXML(texto, "NFe", kNameSpaceNFe);
  std::string erro;
  bool valido = false;
  if (nfe.empty()) {
    erro = "NFe não encontrada no XML";
  } else {
    const std::string schema = comp.GerarNomeArqSchema(layout, FNFe->infNFe.Versao);
    valido = comp.SSL().Validar(nfe, schema, erro);
  }
  if (valido) {
    // A valid note carries no errors of an earlier attempt.
    FErroValidacao.clear();
    FErroValidacaoCompleto.clear();
    return;
  }
  FErroValidacao = "Falha na validação dos dados da nota: " + std::to_string(FNFe->Ide.nNF) + "\r\n" + FAlertas;
  FErroValidacaoCompleto = FErroValidacao + "\r\n" + erro;
  throw EZUZiNFeException(Configuracoes().Geral().ExibirErroSchema ? FErroValidacaoCompleto : FErroValidacao);
}

bool NotaFiscal::LerXML(const std::string& AXML) {
  // Bytes that are not UTF-8 are a note as a Latin-1 or Windows code page file holds it:
  // they are read as that code page, so the model and the kept text hold UTF-8 alone.
  std::string convertido;
  if (!platform::IsValidUtf8(AXML)) convertido = platform::AnsiToUtf8(AXML);
  const std::string& utf8 = convertido.empty() ? AXML : convertido;
  SetXMLOriginal(utf8);
  // Entities are left to the field reader, which decodes each value once: decoding the
  // whole text first would turn an escaped "&lt;" in a value into markup.
  FNFeR->Leitor().Arquivo() = SubstituirTexto(utf8, std::string(" xmlns=\"") + kNameSpaceNFe + "\"", "");
  const bool lido = FNFeR->LerXml();
  // What the reader leaves out is lost to every later writing: the load says so.
  FAlertasLeitura.clear();
  for (const auto& [caminho, vezes] : ElementosNaoLidos(utf8))
    FAlertasLeitura += "Elemento não lido: " + caminho +
                       (vezes > 1 ? " (" + std::to_string(vezes) + " ocorrências)" : std::string()) + "\r\n";
  FAlertas = FAlertasLeitura;
  return lido;
}

const std::string& NotaFiscal::XMLAssinado() {
  if (FXMLAssinado.empty()) Assinar();
  return FXMLAssinado;
}

void NotaFiscal::SetXMLOriginal(const std::string& AValue) {
  FXMLOriginal = FormaUTF8(AValue);
  if (TemAssinatura(FXMLOriginal))
    FXMLAssinado = FXMLOriginal;
  else
    FXMLAssinado.clear();
}

int32_t NotaFiscal::cStat() const { return FNFe->procNFe.cStat; }
std::string NotaFiscal::Msg() const { return FNFe->procNFe.xMotivo; }
bool NotaFiscal::Confirmada() const { return TZUZiNFe::CstatConfirmada(cStat()); }
bool NotaFiscal::Processada() const { return TZUZiNFe::CstatProcessado(cStat()); }
bool NotaFiscal::Cancelada() const { return TZUZiNFe::CstatCancelada(cStat()); }
std::string NotaFiscal::NumID() const { return core::TrazSomenteNumeros(FNFe->infNFe.ID()); }

namespace {

std::shared_ptr<TZUZiDFeDANFeReport> DanfeAssociado(TZUZiNFe& comp) {
  auto danfe = comp.DANFE();
  if (!danfe)
    throw EZUZiNFeException("Componente DA" + ModeloDFToPrefixo(comp.Configuracoes().Geral().ModeloDF()) +
                            " não associado.");
  return danfe;
}

}  // namespace

void NotaFiscal::Imprimir() { DanfeAssociado(Componente())->ImprimirDANFE(*FNFe); }

void NotaFiscal::ImprimirPDF() { DanfeAssociado(Componente())->ImprimirDANFEPDF(*FNFe); }

bool NotaFiscal::ImprimirPDF(std::string& AStream) {
  auto danfe = DanfeAssociado(Componente());
  AStream.clear();
  danfe->ImprimirDANFEPDF(AStream, *FNFe);
  return true;
}

std::string NotaFiscal::CalcularNomeArquivo() const {
  if (FNFe->infNFe.ID().empty()) throw EZUZiNFeException("ID Inválido. Impossível Salvar XML");
  return NumID() + "-nfe.xml";
}

std::string NotaFiscal::CalcularPathArquivo() {
  auto& arquivos = Configuracoes().Arquivos();
  const platform::TDateTime data = arquivos.EmissaoPathNFe ? FNFe->Ide.dEmi : platform::Now();
  return PastaComBarra(arquivos.GetPathNFe(FNFe->Emit.CNPJCPF, FNFe->Emit.IE, FNFe->Ide.modelo, data));
}

std::string NotaFiscal::CalcularNomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo) {
  if (NomeArquivo.empty()) NomeArquivo = CalcularNomeArquivo();
  if (NomeArquivo.find('/') != std::string::npos) return NomeArquivo;
  PathArquivo = PathArquivo.empty() ? CalcularPathArquivo() : PastaComBarra(PathArquivo);
  return PathArquivo + NomeArquivo;
}

bool NotaFiscal::GravarXML(const std::string& NomeArquivo, const std::string& PathArquivo) {
  if (FXMLOriginal.empty()) GerarXML();
  FNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return Componente().Gravar(FNomeArq, FXMLOriginal);
}

bool NotaFiscal::GravarStream(std::string& AStream) {
  if (FXMLOriginal.empty()) GerarXML();
  AStream = platform::Utf8ToAnsi(FXMLOriginal);
  return true;
}

// --- list ---------------------------------------------------------------------------------

TNotasFiscais::TNotasFiscais(TZUZiNFe& AOwner) : FZUZiNFe(AOwner) {}

TNotasFiscais::~TNotasFiscais() = default;

NotaFiscal& TNotasFiscais::Add() { return *FItens.emplace_back(std::make_unique<NotaFiscal>(*this)); }

NotaFiscal& TNotasFiscais::Insert(int Index) {
  auto nota = std::make_unique<NotaFiscal>(*this);
  auto& ref = *nota;
  FItens.insert(FItens.begin() + Index, std::move(nota));
  return ref;
}

void TNotasFiscais::GerarNFe() {
  for (auto& n : FItens) n->GerarXML();
}

void TNotasFiscais::Assinar() {
  for (auto& n : FItens) n->Assinar();
}

void TNotasFiscais::Validar() {
  for (auto& n : FItens) n->Validar();
}

bool TNotasFiscais::LoadFromString(const std::string& AXMLString, bool AGerarNFe) {
  static constexpr std::string_view kBOM = "\xEF\xBB\xBF";
  const platform::XmlShape forma = platform::InspectXml(AXMLString);
  if (!forma.Fault.empty()) throw EZUZiNFeException(forma.Fault);
  // Inside a SOAP call the note came in a parameter: it and the notes read from it take
  // their share of the server's memory budget.
  platform::soap::TakeCallMemory(
      forma.Nodes * (platform::soap::kNestedParseNodeWeight + platform::soap::kNestedModelNodeWeight) +
      2 * AXMLString.size());
  // The notes are cut from views of the text: each is copied once, into its own piece.
  std::string_view resto = AXMLString;
  std::string semDeclaracao;
  if (resto.starts_with(kBOM)) resto.remove_prefix(kBOM.size());
  if (XmlDeclaraUTF8(std::string(resto.substr(0, 50)))) {
    const size_t ini = BuscaTexto(resto, "<?");
    const size_t fim = ini == std::string_view::npos ? ini : BuscaTexto(resto, "?>", ini);
    if (fim != std::string_view::npos && ini == 0) {
      resto.remove_prefix(fim + 2);
    } else if (fim != std::string_view::npos) {
      semDeclaracao.assign(resto.substr(0, ini)).append(resto.substr(fim + 2));
      resto = semDeclaracao;
    }
  }
  auto aparar = [](std::string_view t) {
    while (!t.empty() && platform::IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && platform::IsBlank(t.back())) t.remove_suffix(1);
    return t;
  };

  for (auto n = BuscaTexto(resto, "</NFe>"); n != std::string_view::npos; n = BuscaTexto(resto, "</NFe>")) {
    size_t fim = n + 6;
    if (const auto p = BuscaTexto(resto, "</nfeProc>"); p != std::string_view::npos)
      fim = p + 10;
    else if (const auto q = BuscaTexto(resto, "</procNFe>"); q != std::string_view::npos)
      fim = q + 10;
    const std::string peca(resto.substr(0, fim));
    resto = aparar(resto.substr(fim));
    auto& nota = Add();
    nota.LerXML(peca);
    if (AGerarNFe) nota.GerarXML();
  }
  return Count() > 0;
}

bool TNotasFiscais::LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFe) {
  std::ifstream in(CaminhoArquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string texto = s.str();
  // A file without a byte-order mark that is not UTF-8 was written in the Windows code page.
  const std::string semBOM = texto.starts_with("\xEF\xBB\xBF") ? texto.substr(3) : texto;
  if (!platform::IsValidUtf8(semBOM)) texto = platform::AnsiToUtf8(semBOM);
  if (ObterDeclaracaoXML(texto).empty()) texto = kDeclaracaoUTF8 + texto;
  const int antes = Count();
  const bool result = LoadFromString(texto, AGerarNFe);
  for (int i = antes; i < Count(); ++i) Items(i).SetNomeArq(CaminhoArquivo);
  return result;
}

bool TNotasFiscais::LoadFromStream(const std::string& AStream, bool AGerarNFe) {
  return LoadFromString(AStream, AGerarNFe);
}

bool TNotasFiscais::GravarXML(const std::string& APathNomeArquivo) {
  const std::filesystem::path caminho(APathNomeArquivo);
  const std::string nome = caminho.filename().string();
  const std::string pasta = caminho.parent_path().string();
  bool result = true;
  for (auto& n : FItens) {
    result = n->GravarXML(nome, pasta);
    if (!result) break;
  }
  return result;
}

}  // namespace vx::invoice
