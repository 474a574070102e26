#include "invoice/xml/signing/dfe_xmlsign_libxml2.h"

#include <libxml/c14n.h>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <filesystem>
#include <optional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/functions.h"
#include "invoice/component/dfe_util.h"
#include "invoice/model/dfe_exception.h"
#include "invoice/xml/constantes_xml.h"
#include "invoice/xml/leitor.h"
#include "platform/file_stamp.h"
#include "platform/soap/call_memory.h"
#include "platform/text.h"
#include "platform/xml_guard.h"
#include "platform/xml_room.h"

namespace vx::invoice {

namespace {

constexpr const char* kDSigNs = "http://www.w3.org/2000/09/xmldsig#";

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// Once per process: the parser's own set-up and an entity loader that never goes to the
// network (schemas include their parts from files). No global option that turns on entity
// substitution or DTD loading is ever set.
void InitLibXML2() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  });
}

std::string NomeLocal(const std::string& nome) {
  const size_t p = nome.find(':');
  return p == std::string::npos ? nome : nome.substr(p + 1);
}

bool LibXmlNodeWasFound(xmlNode* node, const std::string& nome, const std::string& ns) {
  if (!node || node->type != XML_ELEMENT_NODE || nome != reinterpret_cast<const char*>(node->name)) return false;
  if (ns.empty()) return true;
  return node->ns && node->ns->href && ns == reinterpret_cast<const char*>(node->ns->href);
}

std::string Conteudo(xmlNode* node) {
  xmlChar* c = xmlNodeGetContent(node);
  std::string out = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return out;
}

std::string Atributo(xmlNode* node, const char* nome) {
  xmlChar* c = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(nome));
  std::string out = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return out;
}

// The signature of the signed element: among its parent's children after it, else the
// root's last child.
xmlNode* LibXmlFindSignatureNode(xmlDoc* doc, const std::string& infElement) {
  xmlNode* raiz = xmlDocGetRootElement(doc);
  if (!raiz) return nullptr;
  xmlNode* inf = LibXmlLookUpNode(raiz, NomeLocal(infElement));
  if (inf && inf->parent && inf->parent->type == XML_ELEMENT_NODE) {
    for (xmlNode* n = inf->parent->last; n && n != inf; n = n->prev)
      if (LibXmlNodeWasFound(n, "Signature", kDSigNs)) return n;
  }
  if (LibXmlNodeWasFound(raiz->last, "Signature", kDSigNs)) return raiz->last;
  for (xmlNode* n = raiz->next; n; n = n->next)
    if (LibXmlNodeWasFound(n, "Signature", kDSigNs)) return n;
  return nullptr;
}

// Appends the children of the fragment to the element docElement (the root when empty);
// gives the first one added.
xmlNode* AdicionarNode(xmlDoc* doc, const std::string& fragmento, const std::string& docElement) {
  DocPtr parcial(LibXmlParseSeguro("<a>" + fragmento + "</a>"));
  if (!parcial) throw EZUZiDFeException(TentaPegarMensagemErroDetalhada("Erro ao interpretar o elemento"));
  xmlNode* alvo = xmlDocGetRootElement(doc);
  if (alvo && !platform::Trim(docElement).empty()) alvo = LibXmlLookUpNode(alvo, NomeLocal(docElement));
  if (!alvo) throw EZUZiDFeException("Nenhum elemento encontrado");
  xmlNode* primeiro = nullptr;
  for (xmlNode* n = xmlDocGetRootElement(parcial.get())->children; n; n = n->next) {
    xmlNode* copia = xmlDocCopyNode(n, doc, 1);
    if (!copia) throw EZUZiDFeException("Erro ao selecionar os elementos do XML.");
    xmlAddChild(alvo, copia);
    if (!primeiro) primeiro = copia;
  }
  return primeiro;
}

void DefinirConteudo(xmlNode* assinatura, const char* nome, const std::string& valor) {
  xmlNode* n = LibXmlLookUpNode(assinatura, nome, kDSigNs);
  if (!n) throw EZUZiDFeException(std::string("Node ") + nome + " não encontrado");
  xmlNodeSetContent(n, reinterpret_cast<const xmlChar*>(valor.c_str()));
}

struct Visibilidade {
  xmlNode* raiz;
  xmlNode* excluir;
};

bool Dentro(xmlNode* n, xmlNode* ancestral) {
  for (; n; n = n->parent)
    if (n == ancestral) return true;
  return false;
}

int Visivel(void* dados, xmlNode* node, xmlNode* parent) {
  const auto* v = static_cast<const Visibilidade*>(dados);
  // Namespace nodes come as xmlNs, whose type sits where a node's does; their element is
  // the parent argument.
  xmlNode* n = node->type == XML_NAMESPACE_DECL ? parent : node;
  if (v->excluir && Dentro(n, v->excluir)) return 0;
  return v->raiz == nullptr || Dentro(n, v->raiz) ? 1 : 0;
}

// The room a validation against a schema takes, for a text of n bytes: the reader's copy of
// the text, its dictionary and the validator's state. Measured at their most: 148 KB for a
// 10-item NFC-e (22 KB of text), 4.8 MB for a 990-item one (650 KB), about 7.5 bytes a byte of
// text; this is a quarter as much again and a floor. A room larger than the work takes keeps
// others waiting for nothing under a cap.
size_t SalaDaValidacao(size_t n) { return (128u << 10) + 9 * n; }

// Each schema is compiled once per process and shared: a compiled schema is read-only
// while documents are validated against it, each with its own validation context.
struct SchemaFree {
  void operator()(xmlSchema* s) const { xmlSchemaFree(s); }
};

void ColetarErro(void* dados, xmlError* erro) {
  if (!erro) return;
  auto* msgs = static_cast<std::string*>(dados);
  std::string m = erro->message ? erro->message : "";
  while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
  if (!msgs->empty()) msgs->append("\r\n");
  msgs->append(" --> " + std::to_string(erro->code) + " - " + m);
}

// The schema's files are read by parsers libxml2 makes for itself, whose errors reach no
// context of ours but the thread's handler: one that could not read a file for want of memory
// ("Not enough space") left the schema called invalid. While it lives, what they report of
// memory is seen here; the handler before it is put back as it ends.
class TVigiaLeituraSchema {
 public:
  TVigiaLeituraSchema() : FAntes(xmlStructuredError), FContextoAntes(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(this, &TVigiaLeituraSchema::Ve);
  }
  ~TVigiaLeituraSchema() { xmlSetStructuredErrorFunc(FContextoAntes, FAntes); }
  TVigiaLeituraSchema(const TVigiaLeituraSchema&) = delete;
  TVigiaLeituraSchema& operator=(const TVigiaLeituraSchema&) = delete;
  bool SemMemoria() const { return FSemMemoria; }

 private:
  static void Ve(void* pVigia, xmlError* pErro) {
    if (pErro && (pErro->code == XML_IO_ENOMEM || pErro->code == XML_ERR_NO_MEMORY))
      static_cast<TVigiaLeituraSchema*>(pVigia)->FSemMemoria = true;
  }
  xmlStructuredErrorFunc FAntes;
  void* FContextoAntes;
  bool FSemMemoria = false;
};

// The room a schema's reading or compiling takes, for its files' pBytes: the NF-e's (360 KB of
// files) took 3.7 MiB at its most, about 10 bytes a byte of its files, and the status request's
// (30 KB) 565 KiB; this is 16 and a floor of 512 KiB. What the room lacks the heap gives; a
// room larger than the work takes keeps others waiting for nothing under a cap.
size_t SalaDoSchema(size_t pBytes) { return (512u << 10) + 16 * pBytes; }

// Takes the room for pBytes of schema files; a room not to be had is std::bad_alloc, which the
// compiling waits for as any memory that ran short.
void TomaSalaDoSchema(std::optional<platform::XmlRoom>& pSala, size_t pBytes) {
  try {
    pSala.emplace(SalaDoSchema(pBytes));
  } catch (const platform::soap::ECallMemory&) {
    throw std::bad_alloc();
  }
}

// The bytes of the schema's files.
size_t BytesDoSchema(const std::vector<std::pair<std::string, platform::FileStamp>>& pArquivos) {
  size_t bytes = 0;
  for (const auto& a : pArquivos) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(a.first, ec);
    if (!ec) bytes += static_cast<size_t>(n);
  }
  return bytes;
}

// The schema file and every file it includes, imports or redefines, at any depth, each
// stamped before it is read: the compiled schema stays good while none of them changes.
std::vector<std::pair<std::string, platform::FileStamp>> ArquivosDoSchema(const std::string& arquivo) {
  namespace fs = std::filesystem;
  static const xmlChar* kXsdNs = reinterpret_cast<const xmlChar*>("http://www.w3.org/2001/XMLSchema");
  std::vector<std::pair<std::string, platform::FileStamp>> todos{{arquivo, {}}};
  for (size_t i = 0; i < todos.size(); ++i) {
    todos[i].second = platform::FileStamp::Of(todos[i].first);
    // Read in room of its own, as the compiling is (libxml2's reading does not survive an
    // allocation failing midway either); the document goes before the room.
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(todos[i].first, ec);
    std::optional<platform::XmlRoom> sala;
    TomaSalaDoSchema(sala, ec ? 0 : static_cast<size_t>(bytes));
    const platform::XmlRoom::Inside naSala(*sala);
    DocPtr doc(
        xmlReadFile(todos[i].first.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    for (xmlNode* n = raiz ? raiz->children : nullptr; n; n = n->next) {
      if (n->type != XML_ELEMENT_NODE || !n->ns || !xmlStrEqual(n->ns->href, kXsdNs)) continue;
      const std::string nome = reinterpret_cast<const char*>(n->name);
      if (nome != "include" && nome != "import" && nome != "redefine" && nome != "override") continue;
      const std::string local = Atributo(n, "schemaLocation");
      // Schemas are read from files only; a remote location is never loaded.
      if (local.empty() || local.find("://") != std::string::npos) continue;
      const fs::path alvo =
          fs::path(local).is_absolute() ? fs::path(local) : fs::path(todos[i].first).parent_path() / local;
      const std::string caminho = alvo.lexically_normal().string();
      if (std::none_of(todos.begin(), todos.end(), [&](const auto& t) { return t.first == caminho; }))
        todos.push_back({caminho, {}});
    }
  }
  return todos;
}

std::atomic<uint64_t> g_compilacoes{0};

std::shared_ptr<xmlSchema> SchemaCompilado(const std::string& arquivo, std::string& erro) {
  struct TCompilado {
    std::vector<std::pair<std::string, platform::FileStamp>> Arquivos;
    std::shared_ptr<xmlSchema> Schema;
  };
  static std::mutex trava;
  static std::map<std::string, TCompilado> cache;
  std::lock_guard lock(trava);
  auto it = cache.find(arquivo);
  if (it != cache.end() &&
      std::all_of(it->second.Arquivos.begin(), it->second.Arquivos.end(),
                  [](auto& a) { return a.second.Unchanged(a.first); }))
    return it->second.Schema;
  // A schema replaced since it was compiled is compiled again; validations still running on
  // the old one keep it until they end.
  // libxml2's compiling does not survive an allocation failing midway either (it ends in a
  // crash, or a heap it broke): it runs in room of its own, taken whole before it starts, which
  // the compiled schema then keeps for as long as the process lives. An allocation that fails
  // all the same (a schema larger than its room was sized for) is no fault of the schema: the
  // compiling waits for memory then, as a room does, and is made again; the call is refused
  // for memory once the wait is over.
  const auto ate = std::chrono::steady_clock::now() + platform::kEsperaPorMemoriaXml;
  for (;;) {
    platform::ClearXmlError();
    std::vector<std::pair<std::string, platform::FileStamp>> arquivos;
    std::string detalhes, erroDoContexto;
    std::shared_ptr<xmlSchema> schema;
    bool semMemoria = false, semContexto = false;
    TVigiaLeituraSchema vigia;
    try {
      arquivos = ArquivosDoSchema(arquivo);
      // Files read short for memory are waited for now, while the pressure that cut them lasts,
      // not after the room was waited for.
      if (vigia.SemMemoria() || platform::XmlSemMemoria()) throw std::bad_alloc();
      std::optional<platform::XmlRoom> sala;
      TomaSalaDoSchema(sala, BytesDoSchema(arquivos));
      const platform::XmlRoom::Inside naSala(*sala);
      // The parser's context goes before the room is left; only the schema stays in it.
      std::unique_ptr<xmlSchemaParserCtxt, void (*)(xmlSchemaParserCtxt*)> ctx(
          xmlSchemaNewParserCtxt(arquivo.c_str()), xmlSchemaFreeParserCtxt);
      if (ctx) {
        xmlSchemaSetParserStructuredErrors(ctx.get(), ColetarErro, &detalhes);
        schema.reset(xmlSchemaParse(ctx.get()), SchemaFree());
        ++g_compilacoes;
        // A schema compiled short of memory goes while its room is still in use, so that the
        // room is given back rather than kept for good.
        if (vigia.SemMemoria() || platform::XmlSemMemoria()) {
          schema.reset();
          semMemoria = true;
        }
      } else {
        semContexto = true;
        erroDoContexto =
            TentaPegarMensagemErroDetalhada("Error: não foi possivel criar um contexto de validação para o Schema");
      }
    } catch (const std::bad_alloc&) {
      semMemoria = true;
    }
    // What was read or compiled while an allocation failed (a part left out of the files
    // watched, a schema missing a part) is made again, not kept.
    if (semMemoria || vigia.SemMemoria() || platform::XmlSemMemoria()) {
      schema.reset();
      if (!platform::EsperaPorMemoriaXml(ate)) throw std::bad_alloc();
      continue;
    }
    if (semContexto) {
      erro = erroDoContexto;
      return nullptr;
    }
    if (!schema) {
      erro = "Erro: Schema inválido" + detalhes;
      return nullptr;
    }
    cache[arquivo] = {std::move(arquivos), schema};
    return schema;
  }
}

std::string Serializar(xmlDoc* doc) {
  std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buf(xmlBufferCreate(), xmlBufferFree);
  // Empty elements as a start and an end tag, set per call rather than process-wide.
  xmlSaveCtxt* ctx = xmlSaveToBuffer(buf.get(), "UTF-8", XML_SAVE_NO_EMPTY);
  if (!ctx) throw EZUZiDFeException("Erro ao serializar o XML");
  xmlSaveDoc(ctx, doc);
  xmlSaveClose(ctx);
  return std::string(reinterpret_cast<const char*>(xmlBufferContent(buf.get())),
                     static_cast<size_t>(xmlBufferLength(buf.get())));
}

// Every CR LF, CR or LF becomes ALinha (removed when empty, kept when it is LF).
std::string TrocarQuebras(const std::string& s, const std::string& ALinha) {
  // A text with no carriage return, and with no line break to change, stays as it is: the
  // note the program writes has neither, and three copies of it were made for nothing.
  if (s.find('\r') == std::string::npos && (ALinha == "\n" || s.find('\n') == std::string::npos)) return s;
  const std::string lf = SubstituirTexto(SubstituirTexto(s, "\r\n", "\n"), "\r", "\n");
  return ALinha == "\n" ? lf : SubstituirTexto(lf, "\n", ALinha);
}

xmlNode* ElementoPorId(xmlNode* n, const std::string& attr, const std::string& valor) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (Atributo(n, attr.c_str()) == valor) return n;
    if (xmlNode* achado = ElementoPorId(n->children, attr, valor)) return achado;
  }
  return nullptr;
}

// The canonical form of the signature's SignedInfo. In the document, canonicalizing it walks
// every node of the note (each one hidden but processed); when its ancestors declare no
// namespace but default ones and carry no xml: attribute, its canonical form in the note is
// that of a copy standing alone (the copy declares the one default namespace in scope where
// SignedInfo in the note inherits it), so the bytes a verifier recomputes are the same, and
// the copy costs a walk of SignedInfo alone.
std::string CanonC14nSignedInfo(xmlDoc* doc, xmlNode* signedInfo) {
  for (xmlNode* a = signedInfo->parent; a && a->type == XML_ELEMENT_NODE; a = a->parent) {
    for (xmlNs* ns = a->nsDef; ns; ns = ns->next)
      if (ns->prefix) return CanonC14n(doc, signedInfo);
    for (xmlAttr* at = a->properties; at; at = at->next)
      if (at->ns && at->ns->prefix && xmlStrEqual(at->ns->prefix, reinterpret_cast<const xmlChar*>("xml")))
        return CanonC14n(doc, signedInfo);
  }
  if (!signedInfo->ns || signedInfo->ns->prefix) return CanonC14n(doc, signedInfo);
  DocPtr sozinho(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
  xmlNode* copia = sozinho ? xmlDocCopyNode(signedInfo, sozinho.get(), 1) : nullptr;
  if (!copia) return CanonC14n(doc, signedInfo);
  xmlDocSetRootElement(sozinho.get(), copia);
  return CanonC14n(sozinho.get(), copia);
}

}  // namespace

uint64_t SchemasCompilados() { return g_compilacoes.load(); }

namespace {

// A tag of a text TextoComoSerializado accepted, or of the signature's template (whose empty
// elements end in " />"): its name, its attributes as written, and whether it closes an
// element, or opens and closes one.
struct TTagTexto {
  std::string_view Nome;
  std::vector<std::pair<std::string_view, std::string_view>> Atributos;
  bool Fecho = false;
  bool Vazio = false;
};

// Reads the tag starting at t[i] == '<'; i ends after its '>'. False for what it does not know.
bool LerTag(std::string_view t, size_t& i, TTagTexto& tag) {
  const size_t fim = t.find('>', i);
  if (fim == std::string_view::npos) return false;
  std::string_view d = t.substr(i + 1, fim - i - 1);
  i = fim + 1;
  tag.Atributos.clear();
  tag.Fecho = !d.empty() && d.front() == '/';
  if (tag.Fecho) d.remove_prefix(1);
  tag.Vazio = !tag.Fecho && !d.empty() && d.back() == '/';
  if (tag.Vazio) d.remove_suffix(d.size() > 1 && d[d.size() - 2] == ' ' ? 2 : 1);
  const size_t espaco = d.find(' ');
  tag.Nome = d.substr(0, espaco);
  if (tag.Nome.empty() || tag.Nome.find(':') != std::string_view::npos) return false;
  if (tag.Fecho) return espaco == std::string_view::npos;
  size_t j = espaco == std::string_view::npos ? d.size() : espaco;
  while (j < d.size()) {
    if (d[j] != ' ') return false;
    ++j;
    const size_t igual = d.find("=\"", j);
    if (igual == std::string_view::npos) return false;
    const size_t fecha = d.find('"', igual + 2);
    if (fecha == std::string_view::npos) return false;
    const std::string_view nome = d.substr(j, igual - j);
    if (nome.empty() || nome.find_first_of(": \"") != std::string_view::npos) return false;
    tag.Atributos.emplace_back(nome, d.substr(igual + 2, fecha - igual - 2));
    j = fecha + 1;
  }
  return true;
}

// Appends the canonical form of the element whose start tag begins at t[i], in scope of the
// default namespace `herdado`; false where the text holds what this reading leaves to libxml2.
bool CanonicoDoElemento(std::string_view t, size_t i, std::string_view herdado, std::string& out) {
  TTagTexto tag;
  std::vector<std::pair<std::string_view, std::string_view>> ordem;
  int profundidade = 0;
  while (i < t.size()) {
    if (t[i] != '<') {
      const size_t proximo = t.find('<', i);
      if (proximo == std::string_view::npos) return false;
      // Text is written as the canonical form writes it: &amp; &lt; &gt;, the rest as is.
      out.append(t, i, proximo - i);
      i = proximo;
      continue;
    }
    if (!LerTag(t, i, tag)) return false;
    if (tag.Fecho) {
      out.append("</").append(tag.Nome).append(">");
      if (--profundidade == 0) return true;
      continue;
    }
    ordem.clear();
    std::string_view padrao = herdado;
    for (const auto& [nome, valor] : tag.Atributos) {
      if (nome == "xmlns") {
        // A declaration below the signed element would be judged against the ones above it.
        if (profundidade > 0 || valor.empty()) return false;
        padrao = valor;
      } else if (nome.starts_with("xmlns")) {
        return false;
      } else {
        ordem.emplace_back(nome, valor);
      }
    }
    std::sort(ordem.begin(), ordem.end());
    out.append("<").append(tag.Nome);
    if (profundidade == 0 && !padrao.empty()) out.append(" xmlns=\"").append(padrao).append("\"");
    for (const auto& [nome, valor] : ordem) {
      out.append(" ").append(nome).append("=\"");
      // The canonical form writes '>' as it is in a value; the rest as libxml2 writes it.
      for (size_t k = 0; k < valor.size();) {
        const size_t gt = valor.find("&gt;", k);
        out.append(valor.substr(k, gt == std::string_view::npos ? std::string_view::npos : gt - k));
        if (gt == std::string_view::npos) break;
        out += '>';
        k = gt + 4;
      }
      out.append("\"");
    }
    out.append(">");
    if (tag.Vazio) {
      out.append("</").append(tag.Nome).append(">");
      if (profundidade == 0) return true;
    } else {
      ++profundidade;
    }
  }
  return false;
}

// The template written as libxml2 writes an element: empty ones with an end tag.
bool ComoSerializado(std::string_view t, std::string& out) {
  TTagTexto tag;
  for (size_t i = 0; i < t.size();) {
    if (t[i] != '<') {
      const size_t proximo = t.find('<', i);
      out.append(t, i, proximo == std::string_view::npos ? std::string_view::npos : proximo - i);
      if (proximo == std::string_view::npos) return true;
      i = proximo;
      continue;
    }
    const size_t inicio = i;
    if (!LerTag(t, i, tag)) return false;
    if (!tag.Vazio) {
      out.append(t, inicio, i - inicio);
      continue;
    }
    out.append("<").append(tag.Nome);
    for (const auto& [nome, valor] : tag.Atributos) out.append(" ").append(nome).append("=\"").append(valor).append("\"");
    out.append("></").append(tag.Nome).append(">");
  }
  return true;
}

}  // namespace

bool CanonC14nTextual(std::string_view t, std::string_view idAttr, std::string_view id, std::string& canonico) {
  if (!TextoComoSerializado(t)) return false;
  // Every tag is read: a prefixed name or a prefixed declaration anywhere leaves the text to
  // libxml2 (an inclusive canonical form would carry the declarations in scope).
  std::vector<std::string_view> padroes{""};
  TTagTexto tag;
  size_t achado = std::string_view::npos;
  std::string_view herdado;
  for (size_t i = t.find('<', 1); i != std::string_view::npos && i < t.size(); i = t.find('<', i)) {
    const size_t inicio = i;
    if (!LerTag(t, i, tag)) return false;
    if (tag.Fecho) {
      padroes.pop_back();
      continue;
    }
    std::string_view padrao = padroes.back();
    for (const auto& [nome, valor] : tag.Atributos) {
      if (nome.starts_with("xmlns")) {
        if (nome != "xmlns") return false;
        padrao = valor;
      }
      if (nome == idAttr && valor == id) {
        if (achado != std::string_view::npos) return false;
        achado = inicio;
        herdado = padroes.back();
      }
    }
    padroes.push_back(padrao);
  }
  if (achado == std::string_view::npos) return false;
  std::string out;
  out.reserve(t.size() + 64);
  if (!CanonicoDoElemento(t, achado, herdado, out)) return false;
  canonico = std::move(out);
  return true;
}

bool TextoComoSerializado(std::string_view t) {
  constexpr std::string_view kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  if (!t.starts_with(kDeclaracao)) return false;
  size_t i = kDeclaracao.size();
  const auto nome = [&] {
    const size_t inicio = i;
    // The program never sets a locale: the C one's letters and digits are ASCII, tested here
    // without a library call per character of every name in the note.
    const auto letraOuDigito = [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    while (i < t.size() && (letraOuDigito(t[i]) || t[i] == '_' || t[i] == ':' ||
                            t[i] == '-' || t[i] == '.'))
      ++i;
    return i > inicio && !(t[inicio] >= '0' && t[inicio] <= '9') && t[inicio] != '-' &&
           t[inicio] != '.';
  };
  // A reference as libxml2 writes it back: in text &amp; &lt; &gt;, in a value also &quot;.
  const auto referencia = [&](bool valor) {
    for (std::string_view r : {"&amp;", "&lt;", "&gt;", "&quot;"}) {
      if (r == "&quot;" && !valor) break;
      if (t.substr(i, r.size()) == r) {
        i += r.size();
        return true;
      }
    }
    return false;
  };
  int profundidade = 0;
  bool raizFechada = false;
  std::vector<std::string_view> abertos;
  while (i < t.size()) {
    if (raizFechada) return false;
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == '<') {
      ++i;
      if (i < t.size() && t[i] == '/') {
        ++i;
        const size_t inicio = i;
        if (!nome() || i >= t.size() || t[i] != '>' || abertos.empty() ||
            abertos.back() != t.substr(inicio, i - inicio))
          return false;
        abertos.pop_back();
        ++i;
        if (--profundidade == 0) raizFechada = true;
        continue;
      }
      const size_t inicio = i;
      if (!nome()) return false;
      abertos.push_back(t.substr(inicio, i - inicio));
      // Namespace declarations first: libxml2 writes them before the attributes.
      bool atributoVisto = false;
      while (i < t.size() && t[i] == ' ') {
        ++i;
        const size_t n = i;
        if (!nome() || t.substr(i, 2) != "=\"") return false;
        const std::string_view atributo = t.substr(n, i - n);
        const bool declaracao = atributo == "xmlns" || atributo.starts_with("xmlns:");
        if (declaracao && atributoVisto) return false;
        atributoVisto = atributoVisto || !declaracao;
        i += 2;
        while (i < t.size() && t[i] != '"') {
          const unsigned char v = static_cast<unsigned char>(t[i]);
          if (v == '&') {
            if (!referencia(true)) return false;
          } else if (v < 0x20 || v >= 0x80 || v == '<' || v == '>') {
            // libxml2 writes the letters of a value as references when the document names
            // no encoding: left to it.
            return false;
          } else {
            ++i;
          }
        }
        if (i >= t.size()) return false;
        ++i;
      }
      if (i >= t.size() || t[i] != '>') return false;
      ++i;
      ++profundidade;
      continue;
    }
    if (profundidade == 0) return false;
    if (c == '&') {
      if (!referencia(false)) return false;
    } else if (c < 0x20 || c == '>') {
      return false;
    } else {
      ++i;
    }
  }
  return raizFechada;
}

xmlDoc* LibXmlParseSeguro(const std::string& AXml) {
  InitLibXML2();
  platform::ClearXmlError();
  xmlDoc* doc = xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), nullptr, "UTF-8",
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // Without memory to read it the document may well be good: never called malformed for it.
  if (!doc && platform::XmlSemMemoria()) throw std::bad_alloc();
  return doc;
}

std::string TentaPegarMensagemErroDetalhada(const std::string& AMsg) {
  const xmlError* erro = xmlGetLastError();
  if (!erro) return AMsg;
  std::string out = AMsg + " --> " + std::to_string(erro->code);
  if (erro->message) {
    std::string m = erro->message;
    while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
    out += " - " + m;
  }
  return out;
}

xmlNode* LibXmlLookUpNode(xmlNode* AStart, const std::string& AName, const std::string& ANamespace) {
  if (!AStart) return nullptr;
  if (platform::Trim(AName).empty() || LibXmlNodeWasFound(AStart, AName, ANamespace)) return AStart;
  for (xmlNode* n = AStart->children; n; n = n->next)
    if (xmlNode* achado = LibXmlLookUpNode(n, AName, ANamespace)) return achado;
  return nullptr;
}

std::string CanonC14n(xmlDoc* ADoc, xmlNode* ANode, xmlNode* AExcluir) {
  Visibilidade v{ANode, AExcluir};
  xmlOutputBuffer* buf = xmlAllocOutputBuffer(nullptr);
  if (!buf) throw EZUZiDFeException("Erro ao selecionar os elementos do XML.");
  const int r = xmlC14NExecute(ADoc, Visivel, &v, XML_C14N_1_0, nullptr, 0, buf);
  std::string out;
  if (r >= 0) {
    xmlOutputBufferFlush(buf);
    out.assign(reinterpret_cast<const char*>(xmlOutputBufferGetContent(buf)), xmlOutputBufferGetSize(buf));
  }
  xmlOutputBufferClose(buf);
  if (r < 0 || out.empty()) throw EZUZiDFeException("Erro ao aplicar transformação C14N");
  return out;
}

TDFeSSLXmlSignLibXml2::TDFeSSLXmlSignLibXml2(TDFeSSL& ADFeSSL) : TDFeSSLXmlSignClass(ADFeSSL) { InitLibXML2(); }

// A note the program wrote is already in the form libxml2 would write it back, with names
// without prefixes: its canonical form is read from the text and the signature goes before
// the end of the document's root, giving the bytes the tree would give. Parsing the note,
// canonicalizing it through the tree and writing it again were a third of a note's making.
// Anything else (an old signature, another element to sign into, prefixes, references the
// writing would change) is left to the tree.
bool TDFeSSLXmlSignLibXml2::AssinarSemArvore(const std::string& xml, const std::string& docElement,
                                             const std::string& uri, const std::string& IdSignature,
                                             const std::string& IdAttr, const std::string& IdSignatureValue,
                                             std::string& assinado) {
  if (uri.empty() || !IdSignature.empty() || !IdSignatureValue.empty()) return false;
  // Searched by the library (the note is dense with '<'): every call looks through all of it.
  if (BuscaTexto(xml, "<Signature") != std::string_view::npos) return false;
  const size_t raiz = std::char_traits<char>::length(kDeclaracaoUTF8);
  if (xml.compare(0, raiz, kDeclaracaoUTF8) != 0 || raiz >= xml.size() || xml[raiz] != '<') return false;
  const size_t fimNome = xml.find_first_of(" >", raiz + 1);
  if (fimNome == std::string::npos) return false;
  const std::string nomeRaiz = xml.substr(raiz + 1, fimNome - raiz - 1);
  if (!platform::Trim(docElement).empty() && NomeLocal(docElement) != nomeRaiz) return false;
  const std::string fim = "</" + nomeRaiz + ">";
  if (!xml.ends_with(fim)) return false;
  std::string canonico;
  if (!CanonC14nTextual(xml, IdAttr.empty() ? "Id" : IdAttr, uri, canonico)) return false;

  std::string modelo = SignatureElement(uri, true, IdSignature, FpDFeSSL.SSLDgst, IdSignatureValue);
  const auto preencher = [&modelo](const std::string& elemento, const std::string& valor) {
    const std::string vazio = "<" + elemento + "></" + elemento + ">";
    const size_t p = modelo.find(vazio);
    if (p == std::string::npos) return false;
    modelo.insert(p + elemento.size() + 2, valor);
    return true;
  };
  const std::string digest = FpDFeSSL.CalcHash(canonico, FpDFeSSL.SSLDgst, outBase64, false);
  if (digest.find_first_of("<>&") != std::string::npos || !preencher("DigestValue", digest)) return false;
  std::string canonicoSignedInfo;
  const size_t signedInfo = modelo.find("<SignedInfo>");
  if (signedInfo == std::string::npos ||
      !CanonicoDoElemento(modelo, signedInfo, "http://www.w3.org/2000/09/xmldsig#", canonicoSignedInfo))
    return false;
  const std::string valor = FpDFeSSL.CalcHash(canonicoSignedInfo, FpDFeSSL.SSLDgst, outBase64, true);
  const std::string certificado = FpDFeSSL.DadosCertificado().DERBase64;
  if (valor.find_first_of("<>&") != std::string::npos || certificado.find_first_of("<>&") != std::string::npos ||
      !preencher("SignatureValue", valor) || !preencher("X509Certificate", certificado))
    return false;
  std::string assinatura;
  if (!ComoSerializado(modelo, assinatura)) return false;
  std::string out;
  out.reserve(xml.size() + assinatura.size());
  out.append(xml, 0, xml.size() - fim.size()).append(assinatura).append(fim);
  assinado = std::move(out);
  return true;
}

std::string TDFeSSLXmlSignLibXml2::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                                           const std::string& infElement, const std::string&, const std::string&,
                                           const std::string& IdSignature, const std::string& IdAttr,
                                           const std::string& IdSignatureValue) {
  const bool tinhaUTF8 = XmlDeclaraUTF8(ConteudoXML);
  std::string xml = tinhaUTF8 ? ConteudoXML : kDeclaracaoUTF8 + RemoverDeclaracaoXML(ConteudoXML);
  // The line breaks the result will not carry go before the digest, so the signature covers
  // exactly the text handed back.
  xml = TrocarQuebras(xml, FpDFeSSL.QuebradeLinha);
  const std::string uri = EncontrarURI(xml, docElement, IdAttr);

  if (std::string assinado; AssinarSemArvore(xml, docElement, uri, IdSignature, IdAttr, IdSignatureValue, assinado)) {
    if (!tinhaUTF8) assinado = RemoverDeclaracaoXML(assinado);
    return TrocarQuebras(assinado, FpDFeSSL.QuebradeLinha);
  }

  DocPtr doc(LibXmlParseSeguro(xml));
  if (!doc) throw EZUZiDFeException(TentaPegarMensagemErroDetalhada("Erro: Falha ao interpretar o XML \"xmlParseDoc\""));
  if (xmlNode* antiga = LibXmlFindSignatureNode(doc.get(), infElement)) {
    xmlUnlinkNode(antiga);
    xmlFreeNode(antiga);
  }

  xmlNode* assinado = nullptr;
  if (!uri.empty()) {
    assinado = ElementoPorId(xmlDocGetRootElement(doc.get()), IdAttr.empty() ? "Id" : IdAttr, uri);
    if (!assinado) throw EZUZiDFeException("Erro: Falha ao localizar o nó de Assinatura");
  }
  const std::string canonico = CanonC14n(doc.get(), assinado);

  xmlNode* assinatura = AdicionarNode(
      doc.get(), SignatureElement(uri, true, IdSignature, FpDFeSSL.SSLDgst, IdSignatureValue), docElement);
  DefinirConteudo(assinatura, "DigestValue", FpDFeSSL.CalcHash(canonico, FpDFeSSL.SSLDgst, outBase64, false));
  xmlNode* signedInfo = LibXmlLookUpNode(assinatura, "SignedInfo", kDSigNs);
  if (!signedInfo) throw EZUZiDFeException("Node SignedInfo não encontrado");
  DefinirConteudo(assinatura, "SignatureValue",
                  FpDFeSSL.CalcHash(CanonC14nSignedInfo(doc.get(), signedInfo), FpDFeSSL.SSLDgst, outBase64, true));
  DefinirConteudo(assinatura, "X509Certificate", FpDFeSSL.DadosCertificado().DERBase64);

  std::string out = platform::Trim(Serializar(doc.get()));
  out = SubstituirTexto(out, ">\n<", "><");
  if (!tinhaUTF8) out = RemoverDeclaracaoXML(out);
  return TrocarQuebras(out, FpDFeSSL.QuebradeLinha);
}

bool TDFeSSLXmlSignLibXml2::Validar(const std::string& ConteudoXML, const std::string& ArqSchema,
                                    std::string& MsgErro) {
  MsgErro.clear();
  const auto erroDeLeitura = [&] {
    MsgErro = TentaPegarMensagemErroDetalhada("Erro: Falha ao interpretar o XML \"xmlParseDoc\"");
    return false;
  };
  const std::shared_ptr<xmlSchema> schema = SchemaCompilado(ArqSchema, MsgErro);
  if (!schema) {
    // A text that cannot be read says so before the schema does.
    const std::string erroSchema = MsgErro;
    DocPtr doc(LibXmlParseSeguro(ConteudoXML));
    if (!doc || !xmlDocGetRootElement(doc.get())) return erroDeLeitura();
    MsgErro = erroSchema;
    return false;
  }
  // libxml2's validation does not survive an allocation failing midway: it runs in room of
  // its own, taken whole before it starts, or the call is told memory ran short.
  platform::XmlRoom sala(SalaDaValidacao(ConteudoXML.size()));
  const platform::XmlRoom::Inside naSala(sala);
  std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxt*)> ctx(xmlSchemaNewValidCtxt(schema.get()),
                                                                         xmlSchemaFreeValidCtxt);
  if (!ctx) {
    MsgErro = TentaPegarMensagemErroDetalhada("Erro: Não foi possivel criar um contexto para o Schema");
    return false;
  }
  std::string detalhes;
  xmlSchemaSetValidStructuredErrors(ctx.get(), ColetarErro, &detalhes);

  // The text is validated while it is read, with the reader's options of LibXmlParseSeguro
  // and no tree: building and freeing the note's tree was a third of the validation.
  InitLibXML2();
  platform::ClearXmlError();
  if (ConteudoXML.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return erroDeLeitura();
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> leitor(
      xmlCreateMemoryParserCtxt(ConteudoXML.data(), static_cast<int>(ConteudoXML.size())), [](xmlParserCtxt* p) {
        if (p->myDoc) xmlFreeDoc(p->myDoc);
        p->myDoc = nullptr;
        xmlFreeParserCtxt(p);
      });
  if (!leitor || !leitor->sax) {
    // An empty text makes no reader: the tree reader names the fault.
    DocPtr doc(LibXmlParseSeguro(ConteudoXML));
    return erroDeLeitura();
  }
  xmlCtxtUseOptions(leitor.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (xmlCharEncodingHandler* utf8 = xmlFindCharEncodingHandler("UTF-8")) xmlSwitchToEncoding(leitor.get(), utf8);
  // The handlers that build the tree are left out; those of the document type stay, so a
  // declared entity reads as it did.
  xmlSAXHandler* sax = leitor->sax;
  sax->startElementNs = nullptr;
  sax->endElementNs = nullptr;
  sax->startElement = nullptr;
  sax->endElement = nullptr;
  sax->characters = nullptr;
  sax->ignorableWhitespace = nullptr;
  sax->cdataBlock = nullptr;
  sax->comment = nullptr;
  sax->processingInstruction = nullptr;
  sax->reference = nullptr;
  // A reference to a declared entity ends the reading, refused: a tree holding one could
  // not be validated either, and the entity's text is never expanded here.
  std::string entidade;
  leitor->_private = &entidade;
  sax->getEntity = [](void* dados, const xmlChar* nome) -> xmlEntity* {
    auto* p = static_cast<xmlParserCtxt*>(dados);
    if (auto* e = static_cast<std::string*>(p->_private); e && e->empty())
      *e = nome ? reinterpret_cast<const char*>(nome) : "?";
    xmlStopParser(p);
    return nullptr;
  };
  xmlSchemaSAXPlugPtr encaixe = xmlSchemaSAXPlug(ctx.get(), &leitor->sax, &leitor->userData);
  if (!encaixe) {
    MsgErro = TentaPegarMensagemErroDetalhada("Erro: Não foi possivel criar um contexto para o Schema");
    return false;
  }
  xmlParseDocument(leitor.get());
  xmlSchemaSAXUnplug(encaixe);
  if (!entidade.empty()) {
    MsgErro = "Erro: o XML usa a entidade \"" + entidade +
              "\", que a validação não aceita: o texto deve vir no lugar da referência";
    return false;
  }
  if (!leitor->wellFormed) {
    if (platform::XmlSemMemoria(leitor.get())) throw std::bad_alloc();
    return erroDeLeitura();
  }
  // A verdict reached while an allocation failed is no verdict on the note.
  if (platform::XmlSemMemoria()) throw std::bad_alloc();
  if (xmlSchemaIsValid(ctx.get()) == 1) return true;
  MsgErro = detalhes.empty() ? "Erro indefinido, ao validar o Documento com o Schema" : detalhes;
  return false;
}

bool TDFeSSLXmlSignLibXml2::VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                                                const std::string& infElement, const std::string&,
                                                const std::string&, const std::string&, const std::string& IdAttr) {
  MsgErro.clear();
  struct Descarregar {
    TDFeSSL& ssl;
    ~Descarregar() { ssl.DescarregarCertificado(); }
  } descarregar{FpDFeSSL};

  DocPtr doc(LibXmlParseSeguro(ConteudoXML));
  if (!doc) {
    MsgErro = TentaPegarMensagemErroDetalhada("Erro: Falha ao interpretar o XML \"xmlParseDoc\"");
    return false;
  }
  xmlNode* raiz = xmlDocGetRootElement(doc.get());
  if (!raiz) {
    MsgErro = "Erro: Falha ao localizar o nó Raiz";
    return false;
  }
  xmlNode* assinatura = LibXmlFindSignatureNode(doc.get(), infElement);
  if (!assinatura) {
    MsgErro = "Erro: Falha ao localizar o nó de Assinatura";
    return false;
  }
  xmlNode* signedInfo = LibXmlLookUpNode(assinatura, "SignedInfo", kDSigNs);
  xmlNode* referencia = LibXmlLookUpNode(signedInfo, "Reference", kDSigNs);
  xmlNode* metodo = LibXmlLookUpNode(signedInfo, "SignatureMethod", kDSigNs);
  if (!signedInfo || !referencia || !metodo) {
    MsgErro = "Erro: Falha ao localizar o nó de Assinatura";
    return false;
  }
  const TSSLDgst digest =
      TDFeSSL::GetSignDigestAlgorithm("<SignatureMethod Algorithm=\"" + Atributo(metodo, "Algorithm") + "\"");
  std::string uri = Atributo(referencia, "URI");
  xmlNode* assinado = nullptr;
  if (!uri.empty()) {
    if (uri[0] == '#') uri.erase(0, 1);
    assinado = ElementoPorId(raiz, IdAttr.empty() ? "Id" : IdAttr, uri);
    if (!assinado) {
      MsgErro = "Erro: Falha ao localizar o nó de Assinatura";
      return false;
    }
  }
  std::string digestValue, signatureValue;
  try {
    digestValue = core::DecodeBase64(platform::Trim(Conteudo(LibXmlLookUpNode(referencia, "DigestValue", kDSigNs))));
    signatureValue = core::DecodeBase64(platform::Trim(Conteudo(LibXmlLookUpNode(assinatura, "SignatureValue", kDSigNs))));
  } catch (const std::exception&) {
    MsgErro = "Erro: DigestValue ou SignatureValue não estão em Base64";
    return false;
  }
  const std::string nome = infElement.empty() && assinado ? reinterpret_cast<const char*>(assinado->name) : infElement;
  if (!FpDFeSSL.ValidarHash(CanonC14n(doc.get(), assinado, assinatura), digest, digestValue, false)) {
    MsgErro = "DigestValue não confere. Conteúdo de \"" + nome + "\" foi alterado";
    return false;
  }
  xmlNode* x509 = LibXmlLookUpNode(assinatura, "X509Certificate", kDSigNs);
  if (!x509 || !FpDFeSSL.CarregarCertificadoPublico(Conteudo(x509))) {
    MsgErro = "Erro ao ler <X509Data> da Assinatura";
    return false;
  }
  if (!FpDFeSSL.ValidarHash(CanonC14n(doc.get(), signedInfo), digest, signatureValue, true)) {
    MsgErro = "SignatureValue não confere. A assinatura não foi feita por este certificado ou foi alterada";
    return false;
  }
  return true;
}

}  // namespace vx::invoice
