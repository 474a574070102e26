/*
 * Plays a print server on loopback: it reads IPP requests over HTTP/1.1, answers for a fixed set
 * of printers and keeps the jobs in memory. One thread accepts, and each connection gets a thread
 * that reads a request, applies the failure mode set for its operation, has the answer built and
 * sends it. A job counts as printed only after the answer that tells its completion has gone out
 * whole. The settings made by the test, the jobs and the open connections are shared under lock_,
 * and sinal_ wakes those who wait for an answer or for the end.
 */
#include "support/cups_falso.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace vx::test {

namespace {

// Writes one attribute: the tag, then name and value, each after its length in two bytes, high
// byte first. "printer-name" is preceded by 0 and 12. Only 16 bits of a length are written, so
// both texts must stay below 65536 bytes.
void AtributoIpp(std::string& r, char tag, const std::string& nome, const std::string& valor) {
  r += tag;
  r += static_cast<char>(nome.size() >> 8);
  r += static_cast<char>(nome.size() & 0xff);
  r += nome;
  r += static_cast<char>(valor.size() >> 8);
  r += static_cast<char>(valor.size() & 0xff);
  r += valor;
}

// Four bytes, high byte first: 3 becomes 0, 0, 0, 3. InteiroDoValor reads them back.
std::string InteiroIpp(int valor) {
  const auto v = static_cast<unsigned>(valor);
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

void ImpressoraIpp(std::string& r, const std::string& nome, const std::string& dispositivo) {
  // Opens a new group, so that the attributes of one printer stay apart from those of the next in
  // a list.
  r += '\x04';
  AtributoIpp(r, 0x42, "printer-name", nome);
  AtributoIpp(r, 0x45, "printer-uri-supported", "ipp://localhost/printers/" + nome);
  if (!dispositivo.empty()) AtributoIpp(r, 0x45, "device-uri", dispositivo);
  AtributoIpp(r, 0x23, "printer-state", InteiroIpp(3));
  AtributoIpp(r, 0x23, "printer-type", InteiroIpp(0));
}

using ImpressoraCupsFalso = std::pair<std::string, std::string>;  // name, device

const std::vector<ImpressoraCupsFalso>& ImpressorasCupsFalso() {
  static const std::vector<ImpressoraCupsFalso> kImpressoras{
      {"TM-T20", "usb://EPSON/TM-T20?serial=1"}, {"PDF", "cups-pdf:/"}, {"SemPorta", ""}};
  return kImpressoras;
}

// The pointer leads into the static list above, so it stays valid after the call.
const ImpressoraCupsFalso* ImpressoraCupsConhecida(const std::string& nome) {
  for (const auto& i : ImpressorasCupsFalso())
    if (i.first == nome) return &i;
  return nullptr;
}

// An IPP message read so far: the first value of each attribute, and where the data after the
// end-of-attributes tag begins; nothing while that tag has not arrived.
struct MensagemIpp {
  std::map<std::string, std::string> Atributos;
  size_t Dados = 0;
};

// Walks the attributes from the start each time and checks every length against what has arrived,
// so it can be called on a body that is still growing. Apart from 0x03, which ends the attributes,
// tags below 0x10 only start a group and carry no name or value.
std::optional<MensagemIpp> LeMensagemIpp(const std::string& b) {
  MensagemIpp m;
  std::string nome;
  size_t p = 8;  // version (2), operation (2), request-id (4)
  auto u16 = [&b](size_t i) {
    return static_cast<size_t>(static_cast<unsigned char>(b[i]) << 8 | static_cast<unsigned char>(b[i + 1]));
  };
  while (p < b.size()) {
    const auto tag = static_cast<unsigned char>(b[p++]);
    if (tag == 0x03) {
      m.Dados = p;
      return m;
    }
    if (tag < 0x10) continue;  // the start of a group
    if (p + 2 > b.size()) return std::nullopt;
    const size_t tamNome = u16(p);
    // The last 2 covers the length of the value, which is read just below.
    if (p + 2 + tamNome + 2 > b.size()) return std::nullopt;
    // An empty name marks a further value of the attribute before it, so nome keeps the earlier
    // name.
    if (tamNome > 0) nome = b.substr(p + 2, tamNome);
    p += 2 + tamNome;
    const size_t tamValor = u16(p);
    if (p + 2 + tamValor > b.size()) return std::nullopt;
    // emplace does not overwrite: the first value stays when an attribute has several or its name
    // comes again in a later group.
    m.Atributos.emplace(nome, b.substr(p + 2, tamValor));
    p += 2 + tamValor;
  }
  return std::nullopt;
}

std::string ImpressoraDaUri(const std::string& uri) {
  const size_t barra = uri.rfind('/');
  return barra == std::string::npos ? uri : uri.substr(barra + 1);
}

int InteiroDoValor(const std::string& v) {
  // A missing or malformed number becomes 0, which no job has as its id.
  if (v.size() != 4) return 0;
  return static_cast<int>(static_cast<unsigned char>(v[0]) << 24 | static_cast<unsigned char>(v[1]) << 16 |
                          static_cast<unsigned char>(v[2]) << 8 | static_cast<unsigned char>(v[3]));
}

bool EnviaTudo(int fd, const std::string& s) {
  for (size_t feito = 0; feito < s.size();) {
    const ssize_t n = ::send(fd, s.data() + feito, s.size() - feito, MSG_NOSIGNAL);
    if (n <= 0) return false;
    feito += static_cast<size_t>(n);
  }
  return true;
}

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The bytes of one connection, read as the HTTP/1.1 framing asks for them.
class Leitor {
 public:
  // Bytes that arrive beyond what was asked for stay in buf_ for the next call, so one reader must
  // serve the connection through all its requests.
  explicit Leitor(int fd) : fd_(fd) {}
  // One more piece from the socket; false at its end.
  bool Mais() {
    char b[16384];
    const ssize_t n = ::recv(fd_, b, sizeof b, 0);
    if (n <= 0) return false;
    buf_.append(b, static_cast<size_t>(n));
    return true;
  }
  // A line without its CR LF.
  std::optional<std::string> Linha() {
    size_t fim;
    while ((fim = buf_.find("\r\n")) == std::string::npos)
      if (!Mais()) return std::nullopt;
    std::string l = buf_.substr(0, fim);
    buf_.erase(0, fim + 2);
    return l;
  }
  // Up to n bytes of what is buffered or arrives next; empty at the end.
  std::string Ate(size_t n) {
    // The socket is read only when nothing is buffered, so the result may be shorter than n while
    // more is still to come; the caller asks again.
    if (buf_.empty() && !Mais()) return {};
    std::string r = buf_.substr(0, n);
    buf_.erase(0, r.size());
    return r;
  }

 private:
  int fd_;
  std::string buf_;
};

}  // namespace

CupsFalso::CupsFalso() {
  escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(escuta_, 16);
  // The bind left the port at 0 for the kernel to choose; the choice is read back before the
  // accepting thread starts.
  socklen_t tam = sizeof a;
  ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &tam);
  porta_ = ntohs(a.sin_port);
  aceita_ = std::thread([this] { Aceita(); });
}

// Shutting the connections down wakes the threads blocked in recv, and the signal ends a Pausa.
// The accepting thread is joined before the others, since it is the one that adds to conexoes_.
// Those are joined without lock_, which each of them takes at its end.
CupsFalso::~CupsFalso() {
  {
    std::lock_guard guarda(lock_);
    parando_ = true;
    for (int fd : abertas_) ::shutdown(fd, SHUT_RDWR);
  }
  sinal_.notify_all();
  ::shutdown(escuta_, SHUT_RDWR);
  aceita_.join();
  ::close(escuta_);
  for (auto& t : conexoes_) t.join();
}

std::vector<CupsFalso::Trabalho> CupsFalso::Trabalhos() const {
  std::unique_lock guarda(lock_);
  // Hang guard: an answer is written at once, whatever the client does with it.
  sinal_.wait_for(guarda, std::chrono::seconds(10), [this] { return respondendo_ == 0 || parando_.load(); });
  return trabalhos_;
}

std::vector<int> CupsFalso::Operacoes() const {
  std::lock_guard guarda(lock_);
  return operacoes_;
}

// Applies to documents that arrive from now on: each job copies the list when its document comes
// in.
void CupsFalso::Progresso(std::vector<Estado> pEstados) {
  std::lock_guard guarda(lock_);
  progresso_ = std::move(pEstados);
}

// An operation of 0 means every operation, and kComDocumento means the two that bring a document.
// pBytes is how much of the body is read before FechaAposBytes closes, or the length of the answer
// under Aleatorio.
void CupsFalso::Falha(Modo pModo, int pOperacao, std::size_t pBytes) {
  std::lock_guard guarda(lock_);
  modo_ = pModo;
  operacaoFalha_ = pOperacao;
  bytesFalha_ = pBytes;
}

// A state of 0 gives the jobs back their own states, and a negative one makes the answer leave the
// state out.
void CupsFalso::EstadoDoTrabalho(int pEstado, const std::string& pMotivo, int pOperacao) {
  std::lock_guard guarda(lock_);
  estadoTrabalho_ = pEstado;
  motivoEstado_ = pMotivo;
  operacaoEstado_ = pOperacao;
}

// True when the whole time passed, false as soon as the server is stopping.
bool CupsFalso::Pausa(std::chrono::milliseconds d) {
  std::unique_lock guarda(lock_);
  return !sinal_.wait_for(guarda, d, [this] { return parando_.load(); });
}

void CupsFalso::Aceita() {
  for (;;) {
    const int fd = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    std::lock_guard guarda(lock_);
    // Tested under the lock that the destructor holds while it shuts the connections down: one
    // accepted after that would not be woken, and its join would hang.
    if (parando_) {
      ::close(fd);
      return;
    }
    abertas_.push_back(fd);
    conexoes_.emplace_back([this, fd] {
      Atende(fd);
      // The number leaves abertas_ and is closed under one lock, so the destructor cannot shut
      // down a reused one.
      std::lock_guard g(lock_);
      abertas_.erase(std::find(abertas_.begin(), abertas_.end(), fd));
      ::close(fd);
    });
  }
}

// One connection: requests one after the other while the client keeps it open.
void CupsFalso::Atende(int fd) {
  Leitor leitor(fd);
  for (;;) {
    // The request line and the header fields.
    auto linha = leitor.Linha();
    if (!linha) return;
    if (linha->empty()) continue;
    std::map<std::string, std::string> campos;
    for (;;) {
      auto l = leitor.Linha();
      if (!l) return;
      if (l->empty()) break;
      const size_t dp = l->find(':');
      if (dp == std::string::npos) continue;
      std::string valor = l->substr(dp + 1);
      valor.erase(0, valor.find_first_not_of(" \t"));
      campos[Minusculas(l->substr(0, dp))] = valor;
    }
    // A client that sends this field may hold its body back until it gets the interim answer.
    if (Minusculas(campos["expect"]) == "100-continue" && !EnviaTudo(fd, "HTTP/1.1 100 Continue\r\n\r\n")) return;
    const bool emPartes = Minusculas(campos["transfer-encoding"]).find("chunked") != std::string::npos;
    size_t restante = emPartes ? 0 : std::strtoul(campos["content-length"].c_str(), nullptr, 10);

    // The body, read piece by piece so that a failure mode can stop where it says.
    std::string corpo;
    int operacao = -1;
    Modo modo = Modo::Normal;
    size_t limite = 0;
    // Called after each piece of the body; true means that the connection must close now. Once 8
    // bytes are in, it notes the operation and fixes the mode for this request, which a later
    // Falha() does not change. FechaAntesDoDocumento closes as soon as the attributes are
    // complete.
    auto falhaAgora = [&]() {
      if (operacao < 0 && corpo.size() >= 8) {
        operacao = static_cast<unsigned char>(corpo[2]) << 8 | static_cast<unsigned char>(corpo[3]);
        std::lock_guard guarda(lock_);
        operacoes_.push_back(operacao);
        const bool comDocumento = operacao == kPrintJob || operacao == kSendDocument;
        if (operacaoFalha_ == 0 || operacaoFalha_ == operacao || (operacaoFalha_ == kComDocumento && comDocumento)) {
          modo = modo_;
          limite = bytesFalha_;
        }
      }
      if (modo == Modo::FechaAposBytes) return corpo.size() >= limite;
      if (modo == Modo::FechaAntesDoDocumento) return LeMensagemIpp(corpo).has_value();
      return false;
    };
    for (bool fim = false; !fim;) {
      if (emPartes) {
        auto tamanho = leitor.Linha();
        if (!tamanho) return;
        // The size of a piece is hexadecimal: "1a" announces 26 bytes, and 0 ends the body.
        restante = std::strtoul(tamanho->c_str(), nullptr, 16);
        if (restante == 0) {
          while (auto l = leitor.Linha()) {  // trailer fields, up to the empty line
            if (l->empty()) break;
          }
          fim = true;
        }
      } else {
        fim = true;
      }
      while (restante > 0) {
        // Up to the operation code first, so that a failure mode stops exactly where it says.
        const size_t cabe = operacao < 0                  ? 8 - std::min<size_t>(corpo.size(), 7)
                            : modo == Modo::FechaAposBytes ? std::max<size_t>(1, limite - corpo.size())
                                                           : restante;
        // With 5 bytes in hand at most 3 more are asked for, to reach the operation code. Under
        // FechaAposBytes with a limit of 100, the 8 bytes are followed by at most 92, so the close
        // comes at byte 100; a limit below 8 closes at 8.
        std::string p = leitor.Ate(std::min(restante, cabe));
        if (p.empty()) return;
        corpo += p;
        restante -= p.size();
        if (falhaAgora()) return;  // closes with the rest unread
      }
      if (emPartes && !fim && !leitor.Linha()) return;  // the CR LF after a piece
    }
    if (falhaAgora()) return;

    std::string ipp;
    std::optional<size_t> impresso;
    if (modo == Modo::Aleatorio) {
      // Seeded with the length of the body, so requests of equal length get the same bytes.
      // Responde is not called here, so no job is created or changed.
      std::mt19937 gerador(static_cast<unsigned>(corpo.size()));
      for (size_t i = 0; i < std::max<size_t>(limite, 1); ++i) ipp += static_cast<char>(gerador() & 0xff);
    } else {
      ipp = Responde(corpo, impresso);
    }
    const std::string resposta = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                                 std::to_string(ipp.size()) + "\r\n\r\n" + ipp;
    // The client may read a quick answer and ask for the jobs before this thread notes the job:
    // Trabalhos() waits for such an answer in flight.
    const bool aguardada = impresso && modo != Modo::Lento;
    // A Lento answer is not counted: at one second per byte it would outlast the ten seconds that
    // Trabalhos() waits.
    if (aguardada) {
      std::lock_guard guarda(lock_);
      ++respondendo_;
    }
    bool enviada = true;
    if (modo == Modo::Lento) {
      for (char c : resposta) {
        if (!EnviaTudo(fd, std::string(1, c)) || !Pausa(std::chrono::seconds(1))) {
          enviada = false;
          break;
        }
      }
    } else {
      enviada = EnviaTudo(fd, resposta);
    }
    if (impresso) {
      // The index is still good although lock_ was released during the sending, because abertos_
      // only grows. When the answer did not go out, the mark that Responde set is taken back, so a
      // later answer that tells completion can print the job.
      std::lock_guard guarda(lock_);
      if (aguardada) --respondendo_;
      // The answer that tells the job completed went out: it prints.
      if (enviada) trabalhos_.push_back(abertos_[*impresso]);
      else andamentos_[*impresso].Impresso = false;
      sinal_.notify_all();
    }
    if (!enviada) return;
    if (Minusculas(campos["connection"]) == "close") return;
  }
}

// Builds the whole answer under lock_, so the caller must not hold it. pImpresso receives the
// index of a job whose completion this answer tells; the caller records it after sending. An
// unreadable message, an unknown printer or job and an unhandled operation all get the not-found
// status.
std::string CupsFalso::Responde(const std::string& b, std::optional<size_t>& pImpresso) {
  const int op = b.size() >= 8 ? (static_cast<unsigned char>(b[2]) << 8 | static_cast<unsigned char>(b[3])) : 0;
  const auto mensagem = LeMensagemIpp(b);
  const std::map<std::string, std::string> vazio;
  const auto& atributos = mensagem ? mensagem->Atributos : vazio;
  auto atributo = [&atributos](const std::string& nome) {
    auto a = atributos.find(nome);
    return a == atributos.end() ? std::string() : a->second;
  };
  const std::string documento = mensagem ? b.substr(mensagem->Dados) : std::string();
  const std::string impressora = ImpressoraDaUri(atributo("printer-uri"));
  const ImpressoraCupsFalso* conhecida = ImpressoraCupsConhecida(impressora);
  std::string grupo;
  bool ok = false;
  std::lock_guard guarda(lock_);
  const bool comDocumento = op == kPrintJob || op == kSendDocument;
  const bool estadoDado =
      estadoTrabalho_ != 0 && (operacaoEstado_ == op || (operacaoEstado_ == kComDocumento && comDocumento));
  // The job's attributes group: the state given for this operation, else the job's own, which
  // the job keeps from then on. An answer that tells it completed with its document in
  // prints it (as one that tells nothing does, the job going on as its own state says).
  auto grupoDoTrabalho = [&](size_t i, const Estado& proprio) {
    // Ids count from 1 and indexes from 0; as jobs are never removed, an id stays with its job.
    const int id = static_cast<int>(i + 1);
    Andamento& a = andamentos_[i];
    const Estado dito = estadoDado ? Estado{estadoTrabalho_, motivoEstado_} : proprio;
    grupo += '\x02';
    AtributoIpp(grupo, 0x21, "job-id", InteiroIpp(id));
    AtributoIpp(grupo, 0x45, "job-uri", "ipp://localhost/jobs/" + std::to_string(id));
    if (dito.Codigo < 0) {  // a server that does not tell
      a.Atual = proprio;
    } else {
      AtributoIpp(grupo, 0x23, "job-state", InteiroIpp(dito.Codigo));
      AtributoIpp(grupo, 0x44, "job-state-reasons", dito.Motivo);
      a.Atual = dito;
    }
    if (a.Atual.Codigo == 7 || a.Atual.Codigo == 8) abertos_[i].Documento.clear();
    // Impresso keeps a job from being printed again when the client asks for its state after
    // completion.
    if (a.ComDocumento && a.Atual.Codigo == 9 && !a.Impresso) {
      a.Impresso = true;
      pImpresso = i;
    }
  };
  // The document arrived: the job starts its progress.
  auto chegouDocumento = [&](size_t i) {
    abertos_[i].Documento = documento;
    Andamento& a = andamentos_[i];
    a.ComDocumento = true;
    // Copied, so a later Progresso() does not disturb a job under way. With an empty list the job
    // is complete in the very answer to its document.
    a.Progresso = progresso_;
    a.Passo = 0;
    return a.Progresso.empty() ? Estado{9, "job-completed-successfully"} : a.Progresso.front();
  };
  auto trabalhoPedido = [&]() -> std::optional<size_t> {
    const int id = InteiroDoValor(atributo("job-id"));
    if (id < 1 || id > static_cast<int>(abertos_.size())) return std::nullopt;
    return static_cast<size_t>(id - 1);
  };
  if (!mensagem) {
    ok = false;
  } else if (op == kCupsGetPrinters) {
    ok = true;
    for (const auto& [nome, dispositivo] : ImpressorasCupsFalso()) ImpressoraIpp(grupo, nome, dispositivo);
  } else if (op == kGetPrinterAttributes && conhecida) {
    ok = true;
    ImpressoraIpp(grupo, conhecida->first, conhecida->second);
  } else if ((op == kCreateJob || op == kPrintJob) && conhecida) {
    abertos_.push_back({impressora, atributo("job-name"), ""});
    // Grows together with abertos_, so one index serves both.
    andamentos_.emplace_back();
    const size_t i = abertos_.size() - 1;
    ok = true;
    // The argument is evaluated before the call, so for a Print-Job the document is already in
    // when grupoDoTrabalho tests for completion.
    grupoDoTrabalho(i, op == kPrintJob ? chegouDocumento(i) : Estado{3, "none"});
  } else if (op == kSendDocument || op == kCancelJob || op == kGetJobAttributes) {
    if (const auto i = trabalhoPedido()) {
      ok = true;
      Andamento& a = andamentos_[*i];
      if (op == kSendDocument) {
        grupoDoTrabalho(*i, chegouDocumento(*i));
      } else if (op == kCancelJob) {
        // Cancelling empties the document in abertos_, but a copy already recorded as printed
        // stays as it is.
        grupoDoTrabalho(*i, Estado{7, "job-canceled-by-user"});
      } else {
        // Each query moves one step and the last state repeats: with three states, none of them 7,
        // 8 or 9, the answer to the document gives the first and the next queries give the second,
        // the third and the third again. Once the job has reached 7, 8 or 9 it stays there.
        if (a.ComDocumento && !a.Progresso.empty() && a.Atual.Codigo != 7 && a.Atual.Codigo != 8 &&
            a.Atual.Codigo != 9 && a.Passo + 1 < a.Progresso.size())
          ++a.Passo;
        const bool segue = a.ComDocumento && !a.Progresso.empty() && a.Atual.Codigo != 7 && a.Atual.Codigo != 8 &&
                           a.Atual.Codigo != 9;
        grupoDoTrabalho(*i, segue ? a.Progresso[a.Passo] : a.Atual);
      }
    }
  }
  std::string r = {2, 0};
  r += ok ? std::string{0, 0} : std::string{4, 6};  // successful-ok / client-error-not-found
  // The client's request-id is echoed so that it can match the answer; a body too short to hold
  // one gets four zero bytes.
  r += b.size() >= 8 ? b.substr(4, 4) : std::string(4, '\0');  // request-id
  r += '\x01';
  AtributoIpp(r, 0x47, "attributes-charset", "utf-8");
  AtributoIpp(r, 0x48, "attributes-natural-language", "en");
  return r + grupo + '\x03';
}

}  // namespace vx::test
