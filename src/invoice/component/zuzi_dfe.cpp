/*
 * Resolves a service to a web address and version through the sections of an ini table, picks
 * schema files from a folder and writes XML to disk. An address lookup loads the table on first
 * use, searches one section, follows redirections to others, and may then let the schema folder
 * set the version left in FVersaoAchada, which LerVersaoDeParams reads. Parsed tables and folder
 * listings are shared by the whole process, each behind its own mutex and checked against a file
 * stamp. Inicializar has to run first, because the configuration does not exist until then.
 */
#include "invoice/component/zuzi_dfe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <set>

#include "invoice/component/dfe_util.h"
#include "platform/file_stamp.h"
#include "platform/text.h"

namespace vx::invoice {

namespace {

using platform::SameText;
using platform::UpperAscii;

std::string Aspas(const std::string& s) { return "\"" + s + "\""; }

// The schema files of a folder, sorted, shared by every component of the process: a folder
// of some two hundred schemas is listed again only when a file is added, removed or renamed
// in it. Empty when the folder has none or cannot be read (that is never kept).
std::shared_ptr<const std::vector<std::string>> ListaDeSchemas(const std::string& pasta) {
  struct TListagem {
    platform::FileStamp Carimbo;
    std::shared_ptr<const std::vector<std::string>> Nomes;
  };
  static std::mutex trava;
  static std::map<std::string, TListagem> cache;
  {
    // The lock covers only the look in the cache, not the listing below, so two threads may list
    // the same folder at once; the later one simply replaces the entry.
    std::lock_guard lock(trava);
    auto it = cache.find(pasta);
    if (it != cache.end() && it->second.Carimbo.Unchanged(pasta)) return it->second.Nomes;
  }
  // Stamped before it is listed: a change made meanwhile is seen by the next look.
  auto carimbo = platform::FileStamp::Of(pasta);
  auto nomes = std::make_shared<std::vector<std::string>>();
  std::error_code ec;
  std::filesystem::directory_iterator entrada(pasta, ec);
  for (; !ec && entrada != std::filesystem::directory_iterator(); entrada.increment(ec)) {
    const std::string nome = entrada->path().filename().string();
    // The size test keeps the subtraction from going below zero and drops a file called just
    // ".xsd".
    if (nome.size() > 4 && SameText(nome.substr(nome.size() - 4), ".xsd")) nomes->push_back(nome);
  }
  // A folder the system had no memory to open is not a folder without schemas: the call is
  // refused for memory. A folder missing or closed to us stays one without them.
  if (ec == std::errc::not_enough_memory) throw std::bad_alloc();
  // The system lists a folder in no set order; sorting makes the searches in AchaArquivoSchema
  // give the same answer each time.
  std::sort(nomes->begin(), nomes->end());
  std::lock_guard lock(trava);
  // An empty result also removes an older entry, so the next call lists the folder again instead
  // of trusting names that are gone.
  if (nomes->empty())
    cache.erase(pasta);
  else
    cache[pasta] = {std::move(carimbo), nomes};
  return nomes;
}

}  // namespace

std::string FormaUTF8(const std::string& AXML) {
  if (XmlDeclaraUTF8(AXML)) return AXML;
  // Built in one buffer: the text may be a whole note.
  static constexpr std::string_view kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string declaracao = ObterDeclaracaoXML(AXML);
  // Without a declaration p is npos and the new one is just put in front. Otherwise the text
  // before and after the old declaration is kept and only the declaration itself is left out.
  const size_t p = declaracao.empty() ? std::string::npos : AXML.find(declaracao);
  std::string out;
  out.reserve(kDeclaracao.size() + AXML.size());
  out.append(kDeclaracao);
  if (p == std::string::npos) return out.append(AXML);
  return out.append(AXML, 0, p).append(AXML, p + declaracao.size());
}

// --- service table ------------------------------------------------------------------------

void TTabelaServicos::Carregar(const std::vector<std::string>& ALinhas) {
  FSecoes.clear();
  TSecao* atual = nullptr;
  for (const auto& bruta : ALinhas) {
    const std::string linha = platform::Trim(bruta);
    if (linha.empty() || linha[0] == ';') continue;
    if (linha[0] == '[') {
      // A header without its closing bracket still opens a section: the name then runs to the end
      // of the line.
      const auto fim = linha.find(']');
      const std::string nome = platform::Trim(linha.substr(1, fim == std::string::npos ? fim : fim - 1));
      atual = nullptr;
      // A section name met again continues the first section, so its new keys go after the earlier
      // ones and lose to them in Ler when the names are equal.
      for (auto& s : FSecoes)
        if (SameText(s.Nome, nome)) atual = &s;
      // Growing the vector can move its sections, which would leave an older pointer dangling;
      // atual is always taken again here, after the growth.
      if (!atual) atual = &FSecoes.emplace_back(TSecao{nome, {}});
      continue;
    }
    const auto igual = linha.find('=');
    if (!atual || igual == std::string::npos) continue;
    // Only the first equals sign splits the line, so "K=a?p=1" gives the key K and the value
    // "a?p=1", and an address may carry its own parameters.
    atual->Valores.emplace_back(platform::Trim(linha.substr(0, igual)), platform::Trim(linha.substr(igual + 1)));
  }
}

const TTabelaServicos::TSecao* TTabelaServicos::Achar(const std::string& ASecao) const {
  for (const auto& s : FSecoes)
    if (SameText(s.Nome, ASecao)) return &s;
  return nullptr;
}

bool TTabelaServicos::SecaoExiste(const std::string& ASecao) const { return Achar(ASecao) != nullptr; }

std::vector<std::string> TTabelaServicos::Chaves(const std::string& ASecao) const {
  std::vector<std::string> chaves;
  if (const auto* s = Achar(ASecao))
    for (const auto& [k, v] : s->Valores) chaves.push_back(k);
  return chaves;
}

// An absent section, an absent key and a key with no value all give the same empty text; callers
// that must tell a missing section apart ask SecaoExiste.
std::string TTabelaServicos::Ler(const std::string& ASecao, const std::string& AChave) const {
  if (const auto* s = Achar(ASecao))
    for (const auto& [k, v] : s->Valores)
      if (SameText(k, AChave)) return v;
  return "";
}

// --- component ----------------------------------------------------------------------------

TZUZiDFe::TZUZiDFe() : FSSL(std::make_unique<TDFeSSL>()) {}

TZUZiDFe::~TZUZiDFe() = default;

// Calls the virtual CreateConfiguracoes and GetNameSpaceURI, so it cannot run in this class's own
// constructor: the derived versions are not reachable there, and the second is pure. The settings
// are handed to the facade once, as they stand at this moment.
void TZUZiDFe::Inicializar() {
  FPConfiguracoes = CreateConfiguracoes();
  auto& cert = FPConfiguracoes->Certificados();
  FSSL->SetURLPFX(cert.URLPFX());
  FSSL->SetArquivoPFX(cert.ArquivoPFX());
  FSSL->SetDadosPFX(cert.DadosPFX());
  FSSL->SetNumeroSerie(cert.NumeroSerie());
  FSSL->SetSenha(cert.Senha());
  FSSL->NameSpaceURI = GetNameSpaceURI();
  auto& ws = FPConfiguracoes->WebServices();
  FSSL->ProxyHost = ws.ProxyHost();
  FSSL->ProxyPort = ws.ProxyPort();
  FSSL->ProxyUser = ws.ProxyUser();
  FSSL->ProxyPass = ws.ProxyPass();
  FSSL->TimeOut = ws.TimeOut();
  FSSL->TimeOutPorThread = ws.TimeOutPorThread();
  auto& geral = FPConfiguracoes->Geral();
  FSSL->SetSSLCryptLib(geral.SSLCryptLib());
  FSSL->SetSSLHttpLib(geral.SSLHttpLib());
  FSSL->SetSSLXmlSignLib(geral.SSLXmlSignLib());
}

// The configuration receives the component while FPConfiguracoes is still null, so its constructor
// must not call Configuracoes() on it.
std::unique_ptr<TConfiguracoes> TZUZiDFe::CreateConfiguracoes() { return std::make_unique<TConfiguracoes>(this); }

void TZUZiDFe::EnviarEmail() { throw EZUZiDFeException("Componente ZUZiMail não associado"); }

// Tratado is reset first, so without a hook, or with an empty message, the error counts as not
// handled and the callers raise it.
void TZUZiDFe::FazerLog(const std::string& Msg, bool& Tratado) {
  Tratado = false;
  if (!Msg.empty() && OnGerarLog) OnGerarLog(Msg, Tratado);
}

// With both a message and a cause the two are joined by a line break. The method returns normally
// when the hook took the error, so the caller must still report its own failure afterwards, as
// Gravar does with false.
void TZUZiDFe::GerarException(const std::string& Msg, const std::exception* E) {
  std::string mensagem = Msg;
  if (E) mensagem = Msg.empty() ? std::string(E->what()) : Msg + "\r\n" + E->what();
  bool tratado = false;
  FazerLog("ERRO: " + mensagem, tratado);
  if (!tratado) throw EZUZiDFeException(mensagem);
}

// The empty name tells LerURLDeParams to leave out the schema step; a derived class supplies real
// names.
std::string TZUZiDFe::NomeServicoToNomeSchema(const std::string&) { return ""; }

// Always two decimals, since table keys and schema file names are matched as text: 4 becomes
// "4.00" and 3.1 becomes "3.10".
std::string TZUZiDFe::VersaoSchemaDoubleToString(double AVersao) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", AVersao);
  return buf;
}

// The whole text must be a number: "3,10" gives 3.1, while "4.00_x" and an empty text give 0.
// Callers treat 0 as no version and pass over that key or file.
double TZUZiDFe::VersaoSchemaStringToDouble(const std::string& AVersao) {
  std::string t = platform::Trim(AVersao);
  std::replace(t.begin(), t.end(), ',', '.');
  if (t.empty()) return 0;
  char* fim = nullptr;
  const double v = std::strtod(t.c_str(), &fim);
  return fim == t.c_str() + t.size() ? v : 0;
}

namespace {

// The service table read from a file (or the built-in one) is the same for every component
// while the file is unchanged; a component is made per note, and reading and parsing the
// table was a sizeable part of each note. Keyed by the file's name and the resource name.
struct TTabelaLida {
  platform::FileStamp Carimbo;
  std::shared_ptr<const TTabelaServicos> Tabela;
};
// Guards g_tabelas only. The tables themselves are constant once stored, so components read them
// through their shared pointer without the lock.
std::mutex g_tabelasLock;
std::map<std::string, TTabelaLida> g_tabelas;

}  // namespace

void TZUZiDFe::LerParamsIni(bool ApenasSeNaoLido) {
  // After a first load the component keeps its table, even if the file changes, until someone
  // calls this with false.
  if (ApenasSeNaoLido && FPIniParamsCarregado) return;
  auto& ws = FPConfiguracoes->WebServices();
  if (!ws.Params.empty()) {
    // Lines the caller gave are this component's own.
    auto tabela = std::make_shared<TTabelaServicos>();
    tabela->Carregar(ws.Params);
    FPIniParams = std::move(tabela);
    FPIniParamsCarregado = true;
    return;
  }
  const std::string arquivo = platform::Trim(FPConfiguracoes->Arquivos().IniServicos());
  // The line break keeps the two names apart, so "a" with "bc" and "ab" with "c" do not share an
  // entry.
  const std::string chave = arquivo + '\n' + ws.ResourceName;
  {
    std::lock_guard lock(g_tabelasLock);
    auto it = g_tabelas.find(chave);
    // With no file name there is nothing whose stamp could change, so the entry found is used as
    // it is.
    if (it != g_tabelas.end() && (arquivo.empty() || it->second.Carimbo.Unchanged(arquivo))) {
      FPIniParams = it->second.Tabela;
      FPIniParamsCarregado = true;
      return;
    }
  }
  // Stamped before it is read: a change made meanwhile is seen by the next note.
  platform::FileStamp carimbo = platform::FileStamp::Of(arquivo);
  // If reading raises, FPIniParamsCarregado has not been set by this call, so a component that had
  // no table tries again at its next lookup.
  ws.LerParams();
  auto tabela = std::make_shared<TTabelaServicos>();
  tabela->Carregar(ws.Params);
  // The lines stay with the table; kept in Params they would read as lines given by a caller.
  ws.Params.clear();
  FPIniParams = tabela;
  FPIniParamsCarregado = true;
  std::lock_guard lock(g_tabelasLock);
  g_tabelas[chave] = TTabelaLida{std::move(carimbo), std::move(tabela)};
}

TZUZiDFe::TAchado TZUZiDFe::LerChave(const std::string& ASecao, double AVersao, const std::string& ANome) {
  TAchado achado;
  if (!FPIniParams->SecaoExiste(ASecao)) return achado;
  const std::string chaveVersao = UpperAscii(ANome + "_" + VersaoSchemaDoubleToString(AVersao));
  std::string chave = ANome;
  if (!FPIniParams->Ler(ASecao, chaveVersao).empty()) {
    achado.Versao = AVersao;
    chave = chaveVersao;
  } else {
    const std::string prefixo = UpperAscii(ANome + "_");
    for (const auto& k : FPIniParams->Chaves(ASecao)) {
      if (!UpperAscii(k).starts_with(prefixo)) continue;
      // Upper-casing ASCII letters does not change the length, so the prefix size also cuts the
      // key as written.
      const double v = VersaoSchemaStringToDouble(k.substr(prefixo.size()));
      if (v > 0 && v <= AVersao && v > achado.Versao) {
        achado.Versao = v;
        chave = k;
      }
    }
  }
  achado.Valor = FPIniParams->Ler(ASecao, chave);
  return achado;
}

std::string TZUZiDFe::LerURLDeParams(const std::string& ModeloDFe, const std::string& UF, double Versao,
                                     const std::string& NomeServico, TdfeTipoAmbiente TipoAmbiente) {
  if (ModeloDFe.empty()) throw EZUZiDFeException("ModeloDFe não pode ser vazio");
  if (UF.empty()) throw EZUZiDFeException("UF não pode ser vazia");
  // The section name is built like "NFCe_SP_P"; every environment other than production gets "H".
  std::string secao = ModeloDFe + "_" + UF + "_" + (TipoAmbiente == TdfeTipoAmbiente::taProducao ? "P" : "H");
  LerParamsIni(true);
  const std::string& recurso = FPConfiguracoes->WebServices().ResourceName;

  TAchado achado = LerChave(secao, Versao, NomeServico);
  std::vector<std::string> visitadas;
  // Each turn either raises or moves to the section named by "Usar". That name is taken whole,
  // with no state or environment added. If A points to B and B back to A, the third turn finds A
  // among the visited ones and raises, so the loop ends.
  while (achado.Valor.empty()) {
    for (const auto& v : visitadas)
      if (SameText(v, secao))
        throw EZUZiDFeException("Redirecionamento circular detectado: Sessão " + Aspas(secao) + " no arquivo " +
                                Aspas(recurso));
    visitadas.push_back(secao);
    if (!FPIniParams->SecaoExiste(secao))
      throw EZUZiDFeException("Sessão " + Aspas(secao) + ", não encontrada no arquivo " + Aspas(recurso));
    const std::string usar = FPIniParams->Ler(secao, "Usar");
    if (usar.empty())
      throw EZUZiDFeException("URL para o serviço " + Aspas(NomeServico) + " não encontrada na sessão " +
                              Aspas(secao) + " no arquivo " + Aspas(recurso));
    secao = usar;
    achado = LerChave(secao, Versao, NomeServico);
  }
  // Set before the schema step, which replaces it only when a schema version is found; 0 here
  // means the address came from a key without a version.
  FVersaoAchada = achado.Versao;

  const std::string schema = NomeServicoToNomeSchema(NomeServico);
  if (!schema.empty()) {
    double versaoSchema = Versao;
    std::string arquivo;
    // This raises when the schema folder holds no schemas, so for a service with a schema name
    // even an address that was found is not returned then.
    AchaArquivoSchema(schema, versaoSchema, arquivo);
    if (versaoSchema > 0) FVersaoAchada = versaoSchema;
  }
  return achado.Valor;
}

double TZUZiDFe::LerVersaoDeParams(const std::string& ModeloDFe, const std::string& UF, double Versao,
                                   const std::string& NomeServico, TdfeTipoAmbiente TipoAmbiente) {
  // Called for its side effect on FVersaoAchada; the address is dropped, but a failed lookup still
  // raises.
  LerURLDeParams(ModeloDFe, UF, Versao, NomeServico, TipoAmbiente);
  return FVersaoAchada > 0 ? FVersaoAchada : Versao;
}

void TZUZiDFe::AchaArquivoSchema(const std::string& NomeSchema, double& Versao, std::string& ArqSchema) {
  ArqSchema.clear();
  if (NomeSchema.empty()) return;
  const std::string pasta = FPConfiguracoes->Arquivos().PathSchemas();
  const auto lista = ListaDeSchemas(pasta);
  if (lista->empty()) throw EZUZiDFeException("Nenhum arquivo de Schema encontrado na pasta: \r\n" + pasta);

  // Version 0 asks for the file without a version part. If that one is missing, ArqSchema stays
  // empty and Versao stays 0.
  const std::string desejado =
      Versao != 0 ? NomeSchema + FPSeparadorVersaoSchema + VersaoSchemaDoubleToString(Versao) + ".xsd"
                  : NomeSchema + ".xsd";
  for (const auto& nome : *lista)
    if (SameText(nome, desejado)) {
      // The name is joined as it is, so PathSchemas has to end with a separator.
      ArqSchema = pasta + nome;
      return;
    }
  if (Versao <= 0) return;

  // Without an exact file, the highest version below the wanted one is taken: asking for 4.00 with
  // files for 2.00 and 3.10 gives 3.10.
  const std::string prefixo = NomeSchema + FPSeparadorVersaoSchema;
  double melhor = 0;
  std::string escolhido;
  for (const auto& nome : *lista) {
    if (!nome.starts_with(prefixo)) continue;
    const auto fim = nome.find(".xsd", prefixo.size());
    const double v = VersaoSchemaStringToDouble(nome.substr(prefixo.size(), fim - prefixo.size()));
    if (v > 0 && v <= Versao && v > melhor) {
      melhor = v;
      escolhido = nome;
    }
  }
  // Becomes 0 when no file fits, which tells LerURLDeParams to keep the version from the table.
  Versao = melhor;
  if (!escolhido.empty()) ArqSchema = pasta + escolhido;
}

bool TZUZiDFe::Gravar(const std::string& NomeArquivo, const std::string& ConteudoXML, const std::string& aPath,
                      bool ConverteParaUTF8) {
  try {
    const std::filesystem::path caminho(NomeArquivo);
    const std::string nome = caminho.filename().string();
    if (nome.empty()) throw EZUZiDFeException("Nome de arquivo não informado");
    // A folder inside NomeArquivo wins over aPath, and aPath wins over the configured folder.
    std::string pasta = caminho.parent_path().string();
    if (pasta.empty()) pasta = aPath;
    if (pasta.empty()) pasta = FPConfiguracoes->Arquivos().PathSalvar();
    if (pasta.back() != '/') pasta += '/';

    // Either way the text ends up declaring UTF-8 once: our texts are UTF-8 already, and
    // keeping another declaration beside the new one would make the file unreadable.
    (void)ConverteParaUTF8;
    const std::string texto = FormaUTF8(SubstituirTexto(ConteudoXML, "<-><->", ""));

    std::filesystem::create_directories(pasta);
    std::ofstream out(pasta + nome, std::ios::binary | std::ios::trunc);
    out.write(texto.data(), static_cast<std::streamsize>(texto.size()));
    out.close();
    // Checked after the close, because buffered data may fail only when it is flushed; a file that
    // could not be opened is caught here too.
    if (!out) throw EZUZiDFeException("Erro ao gravar o arquivo " + pasta + nome);
    return true;
  } catch (const EZUZiDFeException& e) {
    // Logged here and then raised again as the same exception object. When the hook takes the
    // error, control falls through to the false at the end.
    bool tratado = false;
    FazerLog("ERRO: " + e.Message(), tratado);
    if (!tratado) throw;
  } catch (const std::exception& e) {
    // Other errors, such as those of the file system, leave as EZUZiDFeException with the cause
    // added to the text.
    GerarException("Erro ao salvar.", &e);
  }
  return false;
}

}  // namespace vx::invoice
