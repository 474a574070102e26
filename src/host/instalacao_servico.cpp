#include "host/instalacao_servico.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "core/settings/ini_ws_local.h"
#include "core/settings/paths.h"
#include "core/system_helpers.h"
#include "host/parada_servico.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::host {
namespace {

namespace fs = std::filesystem;
using platform::Exception;

constexpr const char* kPastaUnidades = "/etc/systemd/system";
constexpr const char* kAlvoUnidade = "multi-user.target";

std::string Erro(const std::string& pOQue) { return pOQue + ": " + std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
class TDescritor {
 public:
  explicit TDescritor(int fd) : fd_(fd) {}
  ~TDescritor() {
    if (fd_ >= 0) ::close(fd_);
  }
  TDescritor(const TDescritor&) = delete;
  TDescritor& operator=(const TDescritor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// A path below the root the options name ("" for the running system).
std::string Caminho(const TOpcoesInstalacao& o, const std::string& pCaminho) {
  return (o.Raiz.empty() || o.Raiz == "/" ? "" : o.Raiz) + pCaminho;
}

// The program folder goes verbatim into the unit and onto useradd's command line, so only
// plain absolute paths are taken: no blanks, quotes, '%' (systemd's specifiers) or ".." parts.
std::string ValidaPasta(std::string pPasta, const char* pQual = "Pasta do programa") {
  while (pPasta.size() > 1 && pPasta.back() == '/') pPasta.pop_back();
  bool ok = pPasta.size() > 1 && pPasta.front() == '/';
  for (char c : pPasta) {
    ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
                c == '_' || c == '-' || c == '+');
  }
  for (size_t i = 1; ok && i <= pPasta.size();) {
    size_t fim = pPasta.find('/', i);
    if (fim == std::string::npos) fim = pPasta.size();
    const std::string_view parte(pPasta.data() + i, fim - i);
    ok = !parte.empty() && parte != "." && parte != "..";
    i = fim + 1;
  }
  if (!ok)
    throw Exception(std::string(pQual) + " inválida: \"" + pPasta +
                    "\" (um caminho absoluto só com letras, dígitos e os caracteres / . _ + -)");
  return pPasta;
}

struct TUsuario {
  uid_t Uid = 0;
  gid_t Gid = 0;
};

// An entry of a colon-separated account file ("name:x:uid:gid:..."), split.
std::optional<std::vector<std::string>> EntradaConta(const std::string& pArquivo, const std::string& pNome) {
  std::ifstream in(pArquivo);
  for (std::string linha; std::getline(in, linha);) {
    std::vector<std::string> campos;
    std::stringstream s(linha);
    for (std::string campo; std::getline(s, campo, ':');) campos.push_back(campo);
    if (!campos.empty() && campos[0] == pNome) return campos;
  }
  return std::nullopt;
}

std::optional<TUsuario> LeUsuario(const TOpcoesInstalacao& o) {
  const auto e = EntradaConta(Caminho(o, "/etc/passwd"), kUsuarioServico);
  if (!e) return std::nullopt;
  try {
    if (e->size() < 4) throw std::invalid_argument("campos");
    return TUsuario{static_cast<uid_t>(std::stoul((*e)[2])), static_cast<gid_t>(std::stoul((*e)[3]))};
  } catch (const std::exception&) {
    throw Exception("Entrada inválida do usuário " + std::string(kUsuarioServico) + " em " +
                    Caminho(o, "/etc/passwd"));
  }
}

bool GrupoExiste(const TOpcoesInstalacao& o) {
  return EntradaConta(Caminho(o, "/etc/group"), kUsuarioServico).has_value();
}

bool SystemdEmExecucao() { return fs::is_directory("/run/systemd/system"); }

// The account tools live in sbin, which a root shell reached through su or sudo may not
// have on its PATH.
std::string Ferramenta(const std::string& pNome) {
  for (const char* pasta : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
    const std::string caminho = pasta + pNome;
    if (::access(caminho.c_str(), X_OK) == 0) return caminho;
  }
  return pNome;
}

void Executa(std::vector<std::string> pComando) {
  pComando[0] = Ferramenta(pComando[0]);
  // systemctl's stop waits up to TimeoutStopSec; the bound leaves room for it.
  const auto r = core::ExecutaPrograma(pComando, "", std::chrono::minutes(2));
  std::string linha;
  for (const auto& a : pComando) linha += (linha.empty() ? "" : " ") + a;
  if (!r.Iniciou) throw Exception("Não foi possível executar " + pComando[0]);
  if (r.Codigo != 0)
    throw Exception(linha + " terminou com o código " + std::to_string(r.Codigo) + ": " + platform::Trim(r.Saida));
}

// The account tools' root switch, when installing below a root folder.
std::vector<std::string> ComRaiz(const TOpcoesInstalacao& o, std::vector<std::string> pComando) {
  if (!o.Raiz.empty()) pComando.insert(pComando.begin() + 1, {"--prefix", o.Raiz});
  return pComando;
}

void EscreveArquivo(const std::string& pCaminho, const std::string& pConteudo, mode_t pModo) {
  std::string temp = pCaminho + ".XXXXXX";
  TDescritor fd(::mkstemp(temp.data()));
  if (fd.Get() < 0) throw Exception(Erro("Não foi possível criar " + temp));
  bool ok = ::fchmod(fd.Get(), pModo) == 0;
  for (size_t feito = 0; ok && feito < pConteudo.size();) {
    const ssize_t n = ::write(fd.Get(), pConteudo.data() + feito, pConteudo.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) feito += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd.Get()) == 0;
  ok = ok && std::rename(temp.c_str(), pCaminho.c_str()) == 0;
  if (!ok) {
    const std::string msg = Erro("Não foi possível gravar " + pCaminho);
    ::unlink(temp.c_str());
    throw Exception(msg);
  }
}

// Copies an open file into a folder under a temporary name and puts it in place with a
// rename, so that a copy that is running keeps its file and a failed copy leaves the old
// one. The temporary file is made with O_EXCL: the program folder is writable by the
// service. The install (pDeRoot) gives the copy to root.
void CopiaArquivo(int pOrigem, int pPasta, const std::string& pNomePasta, const std::string& pNome, mode_t pModo,
                  bool pDeRoot) {
  std::string temp = pNomePasta + "/." + pNome + ".XXXXXX";
  TDescritor destino(::mkostemp(temp.data(), O_CLOEXEC));
  if (destino.Get() < 0) throw Exception(Erro("Não foi possível criar " + temp));
  bool ok = true;
  // The kernel copies without passing the bytes through the program (the executable is large);
  // where it cannot (another file system on older kernels, a source it refuses), the bytes go
  // through a buffer from where the kernel stopped.
  // Nothing copied at all goes through the buffer too: an empty file costs nothing there, and a
  // file that only says it is empty (as those of /proc) is read as it is.
  bool copiado = false;
  for (off_t total = 0;;) {
    const ssize_t n = ::copy_file_range(pOrigem, nullptr, destino.Get(), nullptr, 1 << 30, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) copiado = total > 0;
    if (n <= 0) break;
    total += n;
  }
  char buf[1 << 16];
  while (!copiado) {
    const ssize_t n = ::read(pOrigem, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t feito = 0; ok && feito < n;) {
      const ssize_t w = ::write(destino.Get(), buf + feito, static_cast<size_t>(n - feito));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      if (ok) feito += w;
    }
    if (!ok) break;
  }
  ok = ok && (!pDeRoot || ::fchown(destino.Get(), 0, 0) == 0) && ::fchmod(destino.Get(), pModo) == 0 &&
       ::fsync(destino.Get()) == 0;
  const std::string nomeTemp = temp.substr(temp.find_last_of('/') + 1);
  ok = ok && ::renameat(pPasta, nomeTemp.c_str(), pPasta, pNome.c_str()) == 0;
  if (!ok) {
    const std::string msg = Erro("Não foi possível copiar " + pNome + " para " + pNomePasta);
    ::unlinkat(pPasta, nomeTemp.c_str(), 0);
    throw Exception(msg);
  }
}

void CopiaPrograma(int pPasta, const std::string& pNomePasta, bool pDeRoot) {
  TDescritor origem(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC));
  if (origem.Get() < 0) throw Exception(Erro("Não foi possível ler o programa"));
  CopiaArquivo(origem.Get(), pPasta, pNomePasta, kExecutavelServico, 0755, pDeRoot);
}

// The names in an open folder, without "." and "..", each with whether it is a folder
// (not following links).
std::vector<std::pair<std::string, bool>> Entradas(int pPasta, const std::string& pNome) {
  DIR* d = ::fdopendir(::dup(pPasta));
  if (d == nullptr) throw Exception(Erro("Não foi possível ler " + pNome));
  ::rewinddir(d);  // the copy shares its position with pPasta
  std::vector<std::pair<std::string, bool>> nomes;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st {};
    const bool pasta = ::fstatat(pPasta, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    nomes.emplace_back(e->d_name, pasta);
  }
  ::closedir(d);
  return nomes;
}

// Opens the subfolder pNome of an open folder, making it when it is missing. A link in its
// place is refused rather than followed: the folder above may be writable by the service.
int AbreSubpasta(int pPasta, const std::string& pNomePasta, const std::string& pNome, bool pDeRoot) {
  const std::string caminho = pNomePasta + "/" + pNome;
  if (::mkdirat(pPasta, pNome.c_str(), 0755) != 0 && errno != EEXIST)
    throw Exception(Erro("Não foi possível criar " + caminho));
  const int fd = ::openat(pPasta, pNome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw Exception(Erro("Não foi possível abrir a pasta " + caminho));
  if ((pDeRoot && ::fchown(fd, 0, 0) != 0) || ::fchmod(fd, 0755) != 0) {
    const std::string msg = Erro("Não foi possível preparar a pasta " + caminho);
    ::close(fd);
    throw Exception(msg);
  }
  return fd;
}

std::string OrigemDoPrograma(const char* pSub) { return core::GetPathAtual() + "/" + pSub; }

// The files the running program ships in its own subfolder pSub. Without them notes cannot
// be validated or printed: better no install than one that fails at the first note.
std::vector<std::string> ArquivosDoPrograma(const char* pSub, const std::string& pFalta) {
  const std::string origem = OrigemDoPrograma(pSub);
  std::vector<std::string> arquivos;
  TDescritor fdOrigem(::open(origem.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fdOrigem.Get() >= 0)
    for (const auto& [nome, pasta] : Entradas(fdOrigem.Get(), origem))
      if (!pasta) arquivos.push_back(nome);
  if (arquivos.empty()) throw Exception(pFalta + origem);
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

std::vector<std::string> SchemasDoPrograma() {
  return ArquivosDoPrograma(kPastaSchemasServico, "Os esquemas do programa não foram encontrados em ");
}

std::vector<std::string> ModelosDoPrograma() {
  return ArquivosDoPrograma(kPastaModelosServico, "Os modelos de relatório do programa não foram encontrados em ");
}

// Opens (making them when missing) the folders of pSub below the program folder pPasta; the
// descriptors stay in pPastas, the last one is answered and pNome becomes its path.
int AbreSubpastas(int pPasta, std::string& pNome, const char* pSub, bool pDeRoot,
                  std::vector<std::unique_ptr<TDescritor>>& pPastas) {
  int atual = pPasta;
  for (const auto& parte : fs::path(pSub)) {
    pPastas.push_back(std::make_unique<TDescritor>(AbreSubpasta(atual, pNome, parte.string(), pDeRoot)));
    atual = pPastas.back()->Get();
    pNome += "/" + parte.string();
  }
  return atual;
}

// The whole content of a file of an open folder, or none when it cannot be read as a plain
// file (missing, or a link, which is not followed).
std::optional<std::string> ConteudoDe(int pPasta, const std::string& pNome) {
  TDescritor fd(::openat(pPasta, pNome.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.Get() < 0) return std::nullopt;
  std::string conteudo;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return conteudo;
    conteudo.append(buf, static_cast<size_t>(n));
  }
}

std::string ConteudoDoPrograma(const char* pSub, const std::string& pNome) {
  const std::string caminho = OrigemDoPrograma(pSub);
  TDescritor origem(::open(caminho.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  auto conteudo = origem.Get() >= 0 ? ConteudoDe(origem.Get(), pNome) : std::nullopt;
  if (!conteudo) throw Exception(Erro("Não foi possível ler " + caminho + "/" + pNome));
  return *conteudo;
}

// Lays the program's schema folder into the program folder pPasta, leaving in it exactly
// the files the program ships.
void CopiaSchemas(int pPasta, const std::string& pNomePasta, const std::vector<std::string>& pArquivos,
                  bool pDeRoot) {
  const std::string origem = OrigemDoPrograma(kPastaSchemasServico);
  std::string nomeDestino = pNomePasta;
  std::vector<std::unique_ptr<TDescritor>> pastas;
  const int atual = AbreSubpastas(pPasta, nomeDestino, kPastaSchemasServico, pDeRoot, pastas);
  for (const auto& nome : pArquivos) {
    TDescritor arquivo(::open((origem + "/" + nome).c_str(), O_RDONLY | O_CLOEXEC));
    if (arquivo.Get() < 0) throw Exception(Erro("Não foi possível ler " + origem + "/" + nome));
    CopiaArquivo(arquivo.Get(), atual, nomeDestino, nome, 0644, pDeRoot);
  }
  for (const auto& [nome, pasta] : Entradas(atual, nomeDestino)) {
    if (pasta || std::find(pArquivos.begin(), pArquivos.end(), nome) != pArquivos.end()) continue;
    if (::unlinkat(atual, nome.c_str(), 0) != 0 && errno != ENOENT)
      throw Exception(Erro("Não foi possível remover " + nomeDestino + "/" + nome));
  }
}

// Lays the shipped templates the program folder lacks. One already there stays whatever it
// holds: it may be the customer's own layout. Answers those that differ from the shipped ones.
std::vector<std::string> CopiaModelos(int pPasta, const std::string& pNomePasta, const std::vector<std::string>& pArquivos,
                                      bool pDeRoot) {
  const std::string origem = OrigemDoPrograma(kPastaModelosServico);
  std::string nomeDestino = pNomePasta;
  std::vector<std::unique_ptr<TDescritor>> pastas;
  const int atual = AbreSubpastas(pPasta, nomeDestino, kPastaModelosServico, pDeRoot, pastas);
  std::vector<std::string> mantidos;
  for (const auto& nome : pArquivos) {
    struct stat st {};
    if (::fstatat(atual, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (ConteudoDe(atual, nome) != ConteudoDoPrograma(kPastaModelosServico, nome))
        mantidos.push_back(std::string(kPastaModelosServico) + "/" + nome);
      continue;
    }
    if (errno != ENOENT) throw Exception(Erro("Não foi possível ler " + nomeDestino + "/" + nome));
    TDescritor arquivo(::open((origem + "/" + nome).c_str(), O_RDONLY | O_CLOEXEC));
    if (arquivo.Get() < 0) throw Exception(Erro("Não foi possível ler " + origem + "/" + nome));
    CopiaArquivo(arquivo.Get(), atual, nomeDestino, nome, 0644, pDeRoot);
  }
  return mantidos;
}

// Takes out of the program folder the shipped templates still as shipped, and the folder
// when that leaves it empty; the customer's stay. Without templates beside the program
// (another build uninstalling) nothing is known to be the program's, and all stay.
void RemoveModelos(int pPasta) {
  std::vector<std::string> arquivos;
  try {
    arquivos = ModelosDoPrograma();
  } catch (const Exception&) {
    return;
  }
  const int fd = ::openat(pPasta, kPastaModelosServico, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  const TDescritor pasta(fd);
  for (const auto& nome : arquivos)
    if (ConteudoDe(fd, nome) == ConteudoDoPrograma(kPastaModelosServico, nome)) ::unlinkat(fd, nome.c_str(), 0);
  ::unlinkat(pPasta, kPastaModelosServico, AT_REMOVEDIR);  // only when nothing was left in it
}

// Takes the program's schema folder out of the program folder, and the folders above it
// that it leaves empty; a folder that holds something else stays.
void RemoveSchemas(int pPasta, const std::string& pNomePasta) {
  std::vector<std::string> partes;
  for (const auto& parte : fs::path(kPastaSchemasServico)) partes.push_back(parte.string());
  std::vector<std::unique_ptr<TDescritor>> pastas;
  int atual = pPasta;
  std::string nome = pNomePasta;
  for (const auto& parte : partes) {
    // Missing, or not a folder (a link is not followed): nothing of the program's is there.
    const int fd = ::openat(atual, parte.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    pastas.push_back(std::make_unique<TDescritor>(fd));
    atual = fd;
    nome += "/" + parte;
  }
  for (const auto& [arquivo, pasta] : Entradas(atual, nome)) {
    if (!pasta && ::unlinkat(atual, arquivo.c_str(), 0) != 0 && errno != ENOENT)
      throw Exception(Erro("Não foi possível remover " + nome + "/" + arquivo));
  }
  for (size_t i = partes.size(); i-- > 0;) {
    const int acima = i == 0 ? pPasta : pastas[i - 1]->Get();
    if (::unlinkat(acima, partes[i].c_str(), AT_REMOVEDIR) != 0) break;
  }
}

// Gives a folder and everything below it to an owner. The service can change what is in
// the folder while this runs as root, so nothing is reached through a name that could be a
// symbolic link: folders are opened with O_NOFOLLOW and the rest changed without following.
void EntregaArvore(int pPasta, const std::string& pNome, uid_t pUid, gid_t pGid) {
  if (::fchown(pPasta, pUid, pGid) != 0) throw Exception(Erro("Não foi possível mudar o dono de " + pNome));
  DIR* d = ::fdopendir(::dup(pPasta));
  if (d == nullptr) throw Exception(Erro("Não foi possível ler " + pNome));
  std::vector<std::string> nomes;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) nomes.emplace_back(e->d_name);
  }
  ::closedir(d);
  for (const auto& nome : nomes) {
    TDescritor sub(::openat(pPasta, nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (sub.Get() >= 0) {
      EntregaArvore(sub.Get(), pNome + "/" + nome, pUid, pGid);
    } else if (::fchownat(pPasta, nome.c_str(), pUid, pGid, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT) {
      throw Exception(Erro("Não foi possível mudar o dono de " + pNome + "/" + nome));
    }
  }
}

// What the program folder holds that is the program's, never the service's: the executable,
// the schemas and the report templates.
bool DoPrograma(const std::string& pNome) {
  return pNome == kExecutavelServico || pNome == "Schemas" || pNome == kPastaModelosServico;
}

// Everything else in the program folder is what the service keeps there (the ini, Logs/, the
// card sale record Venda.ini, TEF/, the gateways' sequence files, the fiscal printers' files…)
// or what the customer put there for it to read (certificates, keys): all of it goes to the
// owner given. An install thus hands the service the files an earlier account left, whatever
// number that account had; an uninstall hands them to root.
void EntregaDados(int pPasta, const std::string& pNomePasta, uid_t pUid, gid_t pGid) {
  for (const auto& [nome, pasta] : Entradas(pPasta, pNomePasta)) {
    if (DoPrograma(nome)) continue;
    if (pasta) {
      const TDescritor sub(::openat(pPasta, nome.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (sub.Get() >= 0) EntregaArvore(sub.Get(), pNomePasta + "/" + nome, pUid, pGid);
      else if (errno != ENOENT) throw Exception(Erro("Não foi possível abrir " + pNomePasta + "/" + nome));
    } else if (::fchownat(pPasta, nome.c_str(), pUid, pGid, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT) {
      throw Exception(Erro("Não foi possível mudar o dono de " + pNomePasta + "/" + nome));
    }
  }
}

int AbrePasta(const std::string& pCaminho) {
  const int fd = ::open(pCaminho.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw Exception(Erro("Não foi possível abrir a pasta " + pCaminho));
  return fd;
}

// An existing folder is taken only when it is already the service's (it holds the program
// or the ini) or is empty: the folder becomes writable by the service's group.
void ConferePasta(const std::string& pCaminho) {
  std::error_code ec;
  const auto estado = fs::symlink_status(pCaminho, ec);
  if (ec || !fs::exists(estado)) return;
  if (!fs::is_directory(estado)) throw Exception(pCaminho + " existe e não é uma pasta");
  if (fs::exists(pCaminho + "/" + kExecutavelServico) || fs::exists(pCaminho + "/" + core::kArquivoIniWSLocal)) return;
  if (!fs::is_empty(pCaminho, ec))
    throw Exception("A pasta " + pCaminho + " já existe e não é a pasta do serviço; escolha outra com --dir");
}

std::string LinhaDaUnidade(const std::string& pArquivo, const std::string& pChave) {
  std::ifstream in(pArquivo);
  for (std::string linha; std::getline(in, linha);) {
    if (linha.rfind(pChave + "=", 0) == 0) return platform::Trim(linha.substr(pChave.size() + 1));
  }
  return "";
}

void ExigeRoot(const char* pAcao) {
  if (::geteuid() != 0) throw Exception(std::string("É preciso ser root para ") + pAcao + " o serviço");
}

std::string MensagemModeloMantido(const std::string& pModelo) {
  return pModelo + " ficou como estava: difere do modelo que o programa traz.\n";
}

}  // namespace

TOpcoesInstalacao LeOpcoesInstalacao(const std::vector<std::string>& pArgs) {
  TOpcoesInstalacao o;
  bool instalar = false, desinstalar = false, dispor = false;
  std::string erro, raiz, pasta, unidadeC;
  bool temRaiz = false, temPasta = false, temUnidadeC = false;
  for (size_t i = 0; i < pArgs.size(); ++i) {
    const std::string& a = pArgs[i];
    // The valued options: "--name VALUE" or "--name=VALUE".
    auto valor = [&](const std::string& nome, std::string& destino, bool& tem) {
      if (a == nome) {
        tem = true;
        if (i + 1 < pArgs.size()) destino = pArgs[++i];
        else erro = "A opção " + nome + " precisa de uma pasta";
        return true;
      }
      if (a.rfind(nome + "=", 0) == 0) {
        tem = true;
        destino = a.substr(nome.size() + 1);
        return true;
      }
      return false;
    };
    if (valor("--root", raiz, temRaiz) || valor("--dir", pasta, temPasta) ||
        valor("--unidade-c", unidadeC, temUnidadeC))
      continue;
    std::string_view chave(a);
    if (chave.rfind("--", 0) == 0) chave.remove_prefix(2);
    else if (!chave.empty() && (chave.front() == '-' || chave.front() == '/')) chave.remove_prefix(1);
    else continue;
    if (platform::SameText(chave, "install")) instalar = true;
    else if (platform::SameText(chave, "uninstall")) desinstalar = true;
    else if (platform::SameText(chave, "layout")) dispor = true;
    else if (platform::SameText(chave, "silent")) o.Silencioso = true;
  }
  o.Acao = instalar      ? TOpcoesInstalacao::TAcao::Instalar
           : desinstalar ? TOpcoesInstalacao::TAcao::Desinstalar
           : dispor      ? TOpcoesInstalacao::TAcao::Dispor
                         : TOpcoesInstalacao::TAcao::Nenhuma;
  if (temRaiz && erro.empty()) {
    if (raiz.empty()) erro = "A opção --root precisa de uma pasta";
    else o.Raiz = fs::absolute(raiz).lexically_normal().string();
    while (o.Raiz.size() > 1 && o.Raiz.back() == '/') o.Raiz.pop_back();
  }
  if (o.Acao == TOpcoesInstalacao::TAcao::Dispor && erro.empty()) {
    // A folder to run the program from; no unit names it, so any path will do.
    if (pasta.empty()) {
      erro = "A opção /layout precisa de --dir com a pasta do programa";
    } else {
      o.Pasta = fs::absolute(pasta).lexically_normal().string();
      while (o.Pasta.size() > 1 && o.Pasta.back() == '/') o.Pasta.pop_back();
      o.PastaInformada = true;
    }
  } else if (temPasta && erro.empty()) {
    try {
      o.Pasta = ValidaPasta(pasta);
      o.PastaInformada = true;
    } catch (const Exception& e) {
      erro = e.what();
    }
  }
  if (temUnidadeC && erro.empty()) {
    try {
      o.UnidadeC = ValidaPasta(unidadeC, "Pasta da unidade C:");
    } catch (const Exception& e) {
      erro = e.what();
    }
  }
  o.Erro = erro;
  return o;
}

std::string TextoUnidadeServico(const std::string& pPasta, const std::string& pUnidadeC) {
  const std::string limite = std::to_string(kLimiteParadaServico.count());
  const std::string tempoParada = std::to_string((kLimiteParadaServico + kMargemParadaServico).count());
  return std::string() +
         "# Written by \"" + kExecutavelServico + " /install\"; \"" + kExecutavelServico +
         " /uninstall\" removes it.\n"
         "[Unit]\n"
         "Description=" + kDisplayNameServico + "\n"
         "X-Description=" + kDescriptionServico + "\n"
         "After=network.target postgresql.service\n"
         "# A service that cannot start is tried a few times, then left failed.\n"
         "StartLimitIntervalSec=120\n"
         "StartLimitBurst=5\n"
         "\n"
         "[Service]\n"
         "Type=exec\n"
         "User=" + kUsuarioServico + "\n"
         "Group=" + kUsuarioServico + "\n"
         "# The ini file and Logs/ live beside the executable.\n"
         "WorkingDirectory=" + pPasta + "\n"
         "ExecStart=" + pPasta + "/" + kExecutavelServico + "\n"
         "# On SIGTERM the service stops its server within " + limite + " s or ends anyway.\n"
         "KillSignal=SIGTERM\n"
         "TimeoutStopSec=" + tempoParada + "\n"
         "Restart=on-failure\n"
         "RestartSec=5\n"
         "# The group may write what the service makes: the card gateways' client programs, run by\n"
         "# members of the service's group, exchange files with it below \"C:\\\", the folder that\n"
         "# stands for C: in the gateways' Windows paths (" + pUnidadeC + "/TEF_DIAL/req, …).\n"
         "UMask=0007\n"
         "Environment=VEXOLL_UNIDADE_C=" + pUnidadeC + "\n"
         "\n"
         "# The system is read-only to the service except its program folder and \"C:\\\". In the\n"
         "# program folder its owners decide: root owns the folder (sticky, group-writable) and the\n"
         "# program, the service owns the ini, which it replaces through a temporary file beside it,\n"
         "# and Logs/.\n"
         "# /dev stays as it is for the serial and printer ports (groups dialout and lp), and the\n"
         "# CUPS socket is reached through AF_UNIX. ProtectClock= and PrivateDevices= are left\n"
         "# out: both close the device list.\n"
         "ProtectSystem=strict\n"
         "ReadWritePaths=" + pPasta + " " + pUnidadeC + "\n"
         "PrivateTmp=yes\n"
         "ProtectHome=yes\n"
         "NoNewPrivileges=yes\n"
         "CapabilityBoundingSet=\n"
         "RestrictSUIDSGID=yes\n"
         "ProtectKernelTunables=yes\n"
         "ProtectKernelModules=yes\n"
         "ProtectKernelLogs=yes\n"
         "ProtectControlGroups=yes\n"
         "ProtectHostname=yes\n"
         "RestrictRealtime=yes\n"
         "RestrictNamespaces=yes\n"
         "LockPersonality=yes\n"
         "PrivateMounts=yes\n"
         "RemoveIPC=yes\n"
         "SystemCallArchitectures=native\n"
         "# A call outside the set fails with EPERM rather than killing the service: the vendor\n"
         "# libraries it loads are not all known.\n"
         "SystemCallFilter=@system-service\n"
         "SystemCallErrorNumber=EPERM\n"
         "RestrictAddressFamilies=AF_UNIX AF_INET AF_INET6 AF_NETLINK\n"
         "\n"
         "[Install]\n"
         "WantedBy=" + kAlvoUnidade + "\n";
}

// The folder that stands for "C:\\" is shared by the service and the card gateways' client
// programs: root's, writable by the service's group, whose files it passes on (setgid), so a
// client program run by a member of the group reads and writes the same files. What is in
// it stays at uninstall: it may hold answers not yet settled.
void PreparaUnidadeC(const TOpcoesInstalacao& o, gid_t pGrupo) {
  const std::string unidade = Caminho(o, o.UnidadeC);
  std::error_code ec;
  fs::create_directories(unidade, ec);
  if (ec) throw Exception("Não foi possível criar a pasta " + unidade + ": " + ec.message());
  const TDescritor fd(AbrePasta(unidade));
  if (::fchown(fd.Get(), 0, pGrupo) != 0 || ::fchmod(fd.Get(), 02775) != 0)
    throw Exception(Erro("Não foi possível preparar a pasta " + unidade));
}

void InstalaServico(const TOpcoesInstalacao& o) {
  ExigeRoot("instalar");
  const std::string pasta = Caminho(o, o.Pasta);
  ConferePasta(pasta);
  const auto schemas = SchemasDoPrograma();
  const auto modelos = ModelosDoPrograma();

  if (!LeUsuario(o)) {
    Executa(ComRaiz(o, {"useradd", "--system", "--user-group", "--groups", kGruposServico, "--home-dir", o.Pasta,
                        "--no-create-home", "--shell", "/usr/sbin/nologin", "--comment", kDisplayNameServico,
                        kUsuarioServico}));
  } else {
    Executa(ComRaiz(o, {"usermod", "--append", "--groups", kGruposServico, kUsuarioServico}));
  }
  const auto usuario = LeUsuario(o);
  if (!usuario) throw Exception("O usuário " + std::string(kUsuarioServico) + " não foi criado");

  std::error_code ec;
  fs::create_directories(pasta, ec);
  if (ec) throw Exception("Não foi possível criar a pasta " + pasta + ": " + ec.message());
  const TDescritor fdPasta(AbrePasta(pasta));
  // Sticky and writable by the service's group: the service can add files (the ini's
  // temporary file) and replace its own, never the program or anything else root put there.
  if (::fchown(fdPasta.Get(), 0, usuario->Gid) != 0 || ::fchmod(fdPasta.Get(), 01775) != 0)
    throw Exception(Erro("Não foi possível preparar a pasta " + pasta));
  CopiaPrograma(fdPasta.Get(), pasta, true);
  CopiaSchemas(fdPasta.Get(), pasta, schemas, true);
  for (const auto& mantido : CopiaModelos(fdPasta.Get(), pasta, modelos, true))
    if (!o.Silencioso) std::cout << MensagemModeloMantido(mantido);
  if (::mkdirat(fdPasta.Get(), "Logs", 0750) != 0 && errno != EEXIST)
    throw Exception(Erro("Não foi possível criar " + pasta + "/Logs"));
  EntregaDados(fdPasta.Get(), pasta, usuario->Uid, usuario->Gid);

  const std::string unidades = Caminho(o, kPastaUnidades);
  fs::create_directories(unidades, ec);
  if (ec) throw Exception("Não foi possível criar a pasta " + unidades + ": " + ec.message());
  PreparaUnidadeC(o, usuario->Gid);
  EscreveArquivo(unidades + "/" + kNomeUnidadeServico, TextoUnidadeServico(o.Pasta, o.UnidadeC), 0644);

  if (o.Raiz.empty()) {
    if (SystemdEmExecucao()) Executa({"systemctl", "daemon-reload"});
    Executa({"systemctl", "enable", kNomeUnidadeServico});
  } else {
    // What "systemctl enable" leaves behind, made without it.
    const std::string quer = unidades + "/" + kAlvoUnidade + ".wants";
    fs::create_directories(quer, ec);
    if (ec) throw Exception("Não foi possível criar a pasta " + quer + ": " + ec.message());
    const std::string link = quer + "/" + kNomeUnidadeServico;
    if (::unlink(link.c_str()) != 0 && errno != ENOENT) throw Exception(Erro("Não foi possível trocar " + link));
    const std::string alvo = std::string(kPastaUnidades) + "/" + kNomeUnidadeServico;
    if (::symlink(alvo.c_str(), link.c_str()) != 0) throw Exception(Erro("Não foi possível criar " + link));
  }
}

TRestoDesinstalacao DesinstalaServico(const TOpcoesInstalacao& o) {
  ExigeRoot("desinstalar");
  const std::string unidade = Caminho(o, kPastaUnidades) + "/" + kNomeUnidadeServico;
  const bool temUnidade = fs::exists(fs::symlink_status(unidade));
  std::string pastaPrograma = o.Pasta;
  if (!o.PastaInformada && temUnidade) {
    try {
      pastaPrograma = ValidaPasta(LinhaDaUnidade(unidade, "WorkingDirectory"));
    } catch (const Exception&) {
      // A unit edited by hand: the default folder stands.
    }
  }
  bool havia = temUnidade;

  if (o.Raiz.empty()) {
    if (temUnidade) {
      if (SystemdEmExecucao()) Executa({"systemctl", "disable", "--now", kNomeUnidadeServico});
      else Executa({"systemctl", "disable", kNomeUnidadeServico});
    }
  } else {
    const std::string link = Caminho(o, kPastaUnidades) + "/" + kAlvoUnidade + ".wants/" + kNomeUnidadeServico;
    if (::unlink(link.c_str()) == 0) havia = true;
    else if (errno != ENOENT) throw Exception(Erro("Não foi possível remover " + link));
  }
  if (temUnidade && ::unlink(unidade.c_str()) != 0 && errno != ENOENT)
    throw Exception(Erro("Não foi possível remover " + unidade));
  if (o.Raiz.empty() && temUnidade && SystemdEmExecucao()) Executa({"systemctl", "daemon-reload"});

  // The service's data (the ini, Logs/, the card sale record…) and the database stay; what is
  // left goes back to root, so that no file keeps the number of a user that no longer exists
  // and may be given to another account.
  const std::string pasta = Caminho(o, pastaPrograma);
  TRestoDesinstalacao resto{pasta, {}};
  std::error_code ec;
  const bool pastaDoServico = fs::is_directory(fs::symlink_status(pasta, ec)) &&
                              (fs::exists(fs::symlink_status(pasta + "/" + kExecutavelServico, ec)) ||
                               fs::exists(fs::symlink_status(pasta + "/" + core::kArquivoIniWSLocal, ec)) ||
                               fs::exists(fs::symlink_status(pasta + "/Logs", ec)));
  if (pastaDoServico) {
    const TDescritor fdPasta(AbrePasta(pasta));
    if (::unlinkat(fdPasta.Get(), kExecutavelServico, 0) == 0) havia = true;
    else if (errno != ENOENT) throw Exception(Erro("Não foi possível remover " + pasta + "/" + kExecutavelServico));
    RemoveSchemas(fdPasta.Get(), pasta);
    RemoveModelos(fdPasta.Get());
    EntregaDados(fdPasta.Get(), pasta, 0, 0);
    if (::fchown(fdPasta.Get(), 0, 0) != 0 || ::fchmod(fdPasta.Get(), 0755) != 0)
      throw Exception(Erro("Não foi possível devolver a pasta " + pasta));
    for (const auto& [nome, subpasta] : Entradas(fdPasta.Get(), pasta))
      resto.Itens.push_back(nome + (subpasta ? "/" : ""));
    std::sort(resto.Itens.begin(), resto.Itens.end());
  }

  if (LeUsuario(o)) {
    Executa(ComRaiz(o, {"userdel", kUsuarioServico}));
    havia = true;
  }
  // userdel takes the user's own group only where login.defs says so.
  if (GrupoExiste(o)) Executa(ComRaiz(o, {"groupdel", kUsuarioServico}));

  if (pastaDoServico) ::rmdir(pasta.c_str());  // only when nothing was left in it
  if (!havia) throw Exception("O serviço não está instalado");
  return resto;
}

void DispoePrograma(const TOpcoesInstalacao& o) {
  const std::string pasta = Caminho(o, o.Pasta);
  ConferePasta(pasta);
  const auto schemas = SchemasDoPrograma();
  const auto modelos = ModelosDoPrograma();
  std::error_code ec;
  fs::create_directories(pasta, ec);
  if (ec) throw Exception("Não foi possível criar a pasta " + pasta + ": " + ec.message());
  const TDescritor fdPasta(AbrePasta(pasta));
  CopiaPrograma(fdPasta.Get(), pasta, false);
  CopiaSchemas(fdPasta.Get(), pasta, schemas, false);
  for (const auto& mantido : CopiaModelos(fdPasta.Get(), pasta, modelos, false))
    if (!o.Silencioso) std::cout << MensagemModeloMantido(mantido);
}

std::optional<int> TrataInstalacaoServico(int argc, char** argv) {
  const TOpcoesInstalacao o = LeOpcoesInstalacao(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (o.Acao == TOpcoesInstalacao::TAcao::Nenhuma) return std::nullopt;
  if (!o.Erro.empty()) {
    std::cerr << o.Erro << "\n";
    return 2;
  }
  using TAcao = TOpcoesInstalacao::TAcao;
  TRestoDesinstalacao resto;
  try {
    if (o.Acao == TAcao::Instalar) InstalaServico(o);
    else if (o.Acao == TAcao::Desinstalar) resto = DesinstalaServico(o);
    else DispoePrograma(o);
  } catch (const std::exception& e) {
    if (o.Acao == TAcao::Dispor)
      std::cerr << "Não foi possível copiar o programa para " << Caminho(o, o.Pasta) << ": " << e.what() << "\n";
    else
      std::cerr << "Não foi possível " << (o.Acao == TAcao::Instalar ? "instalar" : "desinstalar") << " o serviço \""
                << kDisplayNameServico << "\": " << e.what() << "\n";
    return 1;
  }
  if (!o.Silencioso) {
    if (o.Acao == TAcao::Instalar) {
      std::cout << "Serviço \"" << kDisplayNameServico << "\" instalado em " << Caminho(o, o.Pasta) << " (unidade "
                << kNomeUnidadeServico << ", usuário " << kUsuarioServico << ").\n";
      if (o.Raiz.empty()) std::cout << "Para iniciá-lo: systemctl start " << kNomeUnidadeServico << "\n";
    } else if (o.Acao == TAcao::Desinstalar) {
      std::cout << "Serviço \"" << kDisplayNameServico << "\" desinstalado.";
      if (!resto.Itens.empty()) {
        std::cout << " Ficaram em " << resto.Pasta << ", agora de root:";
        for (size_t i = 0; i < resto.Itens.size(); ++i) std::cout << (i == 0 ? " " : ", ") << resto.Itens[i];
        std::cout << ".";
      }
      std::cout << " O banco de dados ficou como estava.\n";
    } else {
      std::cout << "Programa copiado para " << Caminho(o, o.Pasta) << " com " << kPastaSchemasServico << " e "
                << kPastaModelosServico << ".\n";
    }
  }
  return 0;
}

}  // namespace vx::host
