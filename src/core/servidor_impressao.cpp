/*
 * Asks the CUPS server for printers and other IPP operations over a non-blocking socket driven
 * here, while libcups builds, encodes and decodes the messages. A request is encoded in memory and
 * sent behind a hand-written HTTP POST; the answer gathers in one buffer, from which lines and
 * body pieces are cut before the IPP decoding. Each wait on the socket also watches the service's
 * stop descriptor and is bounded by a silence limit and by a deadline. That deadline comes from a
 * per-thread budget while a scope object lives, and each connection charges its lifetime to the
 * budget when it is destroyed.
 */
#include "core/servidor_impressao.h"

#include <cups/cups.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/parada.h"
#include "platform/text.h"

namespace vx::core {

namespace {

using Relogio = std::chrono::steady_clock;

// What is left of the time the scope of this thread gives its connections; none without a scope.
thread_local bool tComEscopo = false;
// May fall below zero when a connection outlives the budget. The next connection clamps it to
// zero, so its deadline has already passed and Conecta fails at once.
thread_local Relogio::duration tRestoDoEscopo{};

const char* const kInterrompida = "impressão interrompida: o serviço está parando";
// An answer larger than this is no answer of a print server to what we ask.
constexpr size_t kMaiorResposta = 16u << 20;

// Callback for ippWriteIO: appends to the std::string behind pDestino and reports the whole piece
// as written, so the encoder never meets a short write.
ssize_t EscreveIpp(void* pDestino, ipp_uchar_t* pBytes, size_t pTamanho) {
  static_cast<std::string*>(pDestino)->append(reinterpret_cast<const char*>(pBytes), pTamanho);
  return static_cast<ssize_t>(pTamanho);
}

// Read cursor over a body held in memory. Texto is borrowed and must outlive the decoding.
struct TLeituraIpp {
  const std::string* Texto;
  size_t Pos = 0;
};
// Callback for ippReadIO: hands over at most what remains, so a truncated message gives 0 bytes at
// its end instead of a read past the string.
ssize_t LeIpp(void* pOrigem, ipp_uchar_t* pBytes, size_t pTamanho) {
  auto* l = static_cast<TLeituraIpp*>(pOrigem);
  const size_t n = std::min(pTamanho, l->Texto->size() - l->Pos);
  std::memcpy(pBytes, l->Texto->data() + l->Pos, n);
  l->Pos += n;
  return static_cast<ssize_t>(n);
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// the UTF-8 bytes of a printer name give where char is signed.
std::string CampoMinusculo(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void TLiberaIpp::operator()(ipp_t* p) const { ippDelete(p); }

// FExterno remembers that another scope was already alive on this thread. Only the outermost one
// sets the flag and the budget, and only it clears the flag again.
TPrazoServidorImpressao::TPrazoServidorImpressao() : FExterno(tComEscopo) {
  // An inner scope spends the outer one's time: the print as a whole is bounded.
  if (FExterno) return;
  tComEscopo = true;
  tRestoDoEscopo = std::chrono::seconds(kPrazoServidorImpressao);
}

TPrazoServidorImpressao::~TPrazoServidorImpressao() {
  if (!FExterno) tComEscopo = false;
}

// The deadline is fixed once, before the first connect: 15 s from now, or what the scope has left.
// If an earlier connection of the scope lived 4 s, this one gets 11 s. A failed connect does not
// throw; it stays in the failure fields, and Troca tries again because FSocket is still -1.
TConexaoImpressao::TConexaoImpressao() {
  FInicio = Relogio::now();
  FPrazo = FInicio + (tComEscopo ? std::max(tRestoDoEscopo, Relogio::duration::zero())
                                 : std::chrono::seconds(kPrazoServidorImpressao));
  cupsSetServer(nullptr);  // read CUPS_SERVER and client.conf again
  const char* servidor = cupsServer();
  FHost = servidor ? servidor : "";
  FPorta = ippPort();
  FServidor = FHost.rfind('/', 0) == 0 ? FHost : FHost + ":" + std::to_string(FPorta);
  Conecta();
}

// Pausa moves FInicio forward by the time it slept, so the span charged to the scope leaves the
// pauses out.
TConexaoImpressao::~TConexaoImpressao() {
  Fecha();
  if (tComEscopo) tRestoDoEscopo -= Relogio::now() - FInicio;
}

// The unread bytes go with the socket; otherwise the rest of one answer would be taken for the
// start of the next after a reconnect.
void TConexaoImpressao::Fecha() {
  if (FSocket >= 0) ::close(FSocket);
  FSocket = -1;
  FLido.clear();
  FFimDaConexao = false;
}

// Marks the server itself as failed. Code that sets FFalha alone reports a refusal or a request
// that could not be encoded.
void TConexaoImpressao::FalhaServidor(const std::string& pMotivo) {
  FFalha = pMotivo;
  FServidorFalhou = true;
}

// Sleeps by polling the stop descriptor alone. The time really slept, not pTempo, is added to both
// FPrazo and FInicio, so a pause cut short is credited only for what it lasted.
bool TConexaoImpressao::Pausa(std::chrono::milliseconds pTempo) {
  Fecha();
  const auto inicio = Relogio::now();
  pollfd p{platform::DescritorDaParada(), POLLIN, 0};
  int n = 0;
  for (;;) {
    // Worked out anew on each turn, so a signal (EINTR) resumes the pause instead of starting it
    // over.
    const auto resto = pTempo - (Relogio::now() - inicio);
    if (resto <= Relogio::duration::zero()) break;
    n = ::poll(&p, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(resto).count()));
    if (n >= 0 || errno != EINTR) break;
  }
  const auto pausado = Relogio::now() - inicio;
  FPrazo += pausado;
  FInicio += pausado;
  if (platform::ParadaPedida() || (n > 0 && p.revents != 0)) {
    FalhaServidor(kInterrompida);
    return false;
  }
  return true;
}

// Opens a fresh connection for the constructor, or for Troca when no socket is open. Each return
// of false has set the failure first.
bool TConexaoImpressao::Conecta() {
  Fecha();
  // The service's stop: no exchange begins.
  if (platform::ParadaPedida()) {
    FalhaServidor(kInterrompida);
    return false;
  }
  if (Relogio::now() >= FPrazo) {
    FalhaServidor("servidor de impressão " + FServidor + " não concluiu a troca em " +
                  std::to_string(kPrazoServidorImpressao) + " s");
    return false;
  }
  sockaddr_storage endereco{};
  socklen_t tamanho = 0;
  if (FHost.rfind('/', 0) == 0) {
    auto* un = reinterpret_cast<sockaddr_un*>(&endereco);
    un->sun_family = AF_UNIX;
    // The storage starts zeroed and the copy leaves out the last byte, so the path stays
    // terminated.
    std::strncpy(un->sun_path, FHost.c_str(), sizeof un->sun_path - 1);
    tamanho = sizeof(sockaddr_un);
  } else {
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* enderecos = nullptr;
    if (getaddrinfo(FHost.c_str(), std::to_string(FPorta).c_str(), &dica, &enderecos) != 0 || !enderecos) {
      FalhaServidor("servidor de impressão " + FServidor + " inacessível: " + std::strerror(EHOSTUNREACH));
      return false;
    }
    std::memcpy(&endereco, enderecos->ai_addr, enderecos->ai_addrlen);
    tamanho = enderecos->ai_addrlen;
    freeaddrinfo(enderecos);
  }
  FSocket = ::socket(endereco.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (FSocket < 0) {
    FalhaServidor("servidor de impressão " + FServidor + " inacessível: " + std::strerror(errno));
    return false;
  }
  int erro = 0;
  if (::connect(FSocket, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0) {
    erro = errno;
    // A non-blocking connect normally reports EINPROGRESS. The outcome is known once the socket
    // turns writable, and SO_ERROR then holds it, 0 meaning connected.
    if (erro == EINPROGRESS) {
      if (!Espera(POLLOUT)) {
        Fecha();
        return false;
      }
      socklen_t tam = sizeof erro;
      getsockopt(FSocket, SOL_SOCKET, SO_ERROR, &erro, &tam);
    }
  }
  if (erro != 0) {
    Fecha();
    FalhaServidor(erro == ECONNREFUSED ? "conexão recusada por " + FServidor
                                       : "servidor de impressão " + FServidor + " inacessível: " + std::strerror(erro));
    return false;
  }
  return true;
}

// The poll lasts the smaller of the time left and the silence limit. With 12 s left it waits 5 s,
// and a timeout means silence; with 3 s left it waits 3 s, and the next turn of the loop reports
// the deadline.
bool TConexaoImpressao::Espera(short pEventos) {
  for (;;) {
    const auto agora = Relogio::now();
    if (agora >= FPrazo) {
      FalhaServidor("servidor de impressão " + FServidor + " não concluiu a troca em " +
                    std::to_string(kPrazoServidorImpressao) + " s");
      return false;
    }
    const auto silencio = std::chrono::seconds(kEsperaServidorImpressao);
    const auto limite = std::min<Relogio::duration>(FPrazo - agora, silencio);
    pollfd p[2] = {{FSocket, pEventos, 0}, {platform::DescritorDaParada(), POLLIN, 0}};
    // Rounded up: truncated, the poll could end just before the deadline and the failure would be
    // told as silence instead.
    const int ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(limite).count());
    const int n = ::poll(p, 2, ms);
    if (n < 0 && errno == EINTR) continue;
    // Looked at before the socket, so the stop wins when both are ready.
    if (platform::ParadaPedida() || (n > 0 && p[1].revents != 0)) {
      FalhaServidor(kInterrompida);
      return false;
    }
    if (n > 0) return true;  // ready, or an error the read or write tells
    if (Relogio::now() < FPrazo) {
      FalhaServidor("servidor de impressão não respondeu em " + std::to_string(kEsperaServidorImpressao) + " s");
      return false;
    }
  }
}

// Tries to send first and waits only when the socket's buffer is full. Empty text succeeds without
// a call, which is how a request without a document passes.
bool TConexaoImpressao::Envia(const std::string& pBytes) {
  for (size_t feito = 0; feito < pBytes.size();) {
    // MSG_NOSIGNAL turns a write to a closed peer into EPIPE; a SIGPIPE would end the process by
    // default.
    const ssize_t n = ::send(FSocket, pBytes.data() + feito, pBytes.size() - feito, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      feito += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!Espera(POLLOUT)) return false;
      continue;
    }
    // Copied before the messages are built, since the string work may change errno.
    const int erro = errno;
    if (erro == EPIPE || erro == ECONNRESET)
      FalhaServidor("servidor de impressão " + FServidor + " fechou a conexão durante o envio");
    else
      FalhaServidor("servidor de impressão " + FServidor + " falhou no envio: " + std::strerror(erro));
    return false;
  }
  return true;
}

bool TConexaoImpressao::Le() {
  for (;;) {
    char buf[16384];
    const ssize_t n = ::recv(FSocket, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) {
      FLido.append(buf, static_cast<size_t>(n));
      FRecebidos += static_cast<size_t>(n);
      return true;
    }
    // A reset counts as the end of the connection and sets no failure here; the caller knows
    // whether the answer was already complete.
    if (n == 0 || errno == ECONNRESET) {
      FFimDaConexao = true;
      return false;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      FalhaServidor("servidor de impressão " + FServidor + " falhou na resposta: " + std::strerror(errno));
      return false;
    }
    if (!Espera(POLLIN)) return false;
  }
}

// Counts what FLido already holds, so body bytes that arrived together with the header are not
// waited for again.
bool TConexaoImpressao::LeAte(size_t pTamanho) {
  while (FLido.size() < pTamanho)
    if (!Le()) return false;
  return true;
}

// Cuts one line off the front of FLido and drops its CRLF. When over 64 KiB hold no CRLF it
// returns false without a failure set, and falhaNaResposta supplies the message.
bool TConexaoImpressao::LeLinha(std::string& pLinha) {
  size_t fim;
  while ((fim = FLido.find("\r\n")) == std::string::npos) {
    if (FLido.size() > 64 * 1024) return false;
    if (!Le()) return false;
  }
  pLinha = FLido.substr(0, fim);
  FLido.erase(0, fim + 2);
  return true;
}

// Clears the failure state but not the deadline, which all exchanges of one connection share. A
// connection closed by Pausa or by the previous answer is opened again here.
TIpp TConexaoImpressao::Troca(ipp_t* pPedido, const std::string& pRecurso, const std::string& pDocumento) {
  FFalha.clear();
  FServidorFalhou = false;
  FRecebidos = 0;
  if (FSocket < 0 && !Conecta()) return nullptr;
  // A new number for each request; the answer must repeat it, which exposes an answer that belongs
  // to another request.
  ippSetRequestId(pPedido, ++FPedido);
  std::string corpo;
  // The encoder continues from the message's state, so idle makes it write the message from its
  // beginning.
  ippSetState(pPedido, IPP_STATE_IDLE);
  if (ippWriteIO(&corpo, EscreveIpp, 1, nullptr, pPedido) != IPP_STATE_DATA) {
    FFalha = "pedido ao servidor de impressão não pôde ser montado";
    return nullptr;
  }
  // A socket path is no valid Host value.
  const std::string host = FHost.rfind('/', 0) == 0 ? "localhost" : FServidor;
  std::string pedido = "POST " + pRecurso + " HTTP/1.1\r\nHost: " + host +
                       "\r\nContent-Type: application/ipp\r\nContent-Length: " +
                       std::to_string(corpo.size() + pDocumento.size()) + "\r\n\r\n";
  pedido += corpo;
  const bool enviou = Envia(pedido) && Envia(pDocumento);

  const std::string ilegivel = "resposta ilegível do servidor de impressão " + FServidor + ": ";
  // Keeps the first cause: a failure already set by a wait or a read is not overwritten. Otherwise
  // a closed connection is told apart by whether any byte arrived, and only an open one is called
  // unreadable. The socket is closed because the position in the stream is no longer known.
  auto falhaNaResposta = [&](const std::string& pMotivo) -> TIpp {
    if (!FServidorFalhou) {
      if (FFimDaConexao)
        FalhaServidor("servidor de impressão " + FServidor +
                      (FRecebidos == 0 ? " fechou a conexão sem responder" : " fechou a conexão no meio da resposta"));
      else
        FalhaServidor(ilegivel + pMotivo);
    }
    Fecha();
    return nullptr;
  };
  if (!enviou) {
    Fecha();
    return nullptr;
  }

  // The status line (interim 1xx answers passed over), then the header fields.
  int codigo = 0;
  std::string razao, linha;
  size_t comprimento = std::string::npos;
  bool emPartes = false, fechar = false;
  do {
    if (!LeLinha(linha)) return falhaNaResposta("a resposta não é HTTP");
    // In "HTTP/1.1 200 OK" the space is at index 8, the code at 9 to 11 and the reason from 13 on.
    if (linha.rfind("HTTP/1.", 0) != 0 || linha.size() < 12 || linha[8] != ' ' ||
        !std::isdigit(static_cast<unsigned char>(linha[9])) || !std::isdigit(static_cast<unsigned char>(linha[10])) ||
        !std::isdigit(static_cast<unsigned char>(linha[11])))
      return falhaNaResposta("a resposta não é HTTP");
    codigo = std::atoi(linha.substr(9, 3).c_str());
    razao = linha.size() > 13 ? linha.substr(13) : "";
    for (;;) {
      if (!LeLinha(linha)) return falhaNaResposta("cabeçalho HTTP incompleto");
      if (linha.empty()) break;
      const size_t dp = linha.find(':');
      if (dp == std::string::npos) return falhaNaResposta("cabeçalho HTTP inválido");
      const std::string nome = CampoMinusculo(linha.substr(0, dp));
      const std::string valor = platform::Trim(linha.substr(dp + 1));
      if (nome == "content-length") {
        char* fim = nullptr;
        const unsigned long long n = std::strtoull(valor.c_str(), &fim, 10);
        // *fim != 0 refuses trailing text such as "12abc".
        if (valor.empty() || *fim != 0 || n > kMaiorResposta) return falhaNaResposta("Content-Length " + valor);
        comprimento = static_cast<size_t>(n);
      } else if (nome == "transfer-encoding") {
        emPartes = CampoMinusculo(valor).find("chunked") != std::string::npos;
      } else if (nome == "connection") {
        fechar = CampoMinusculo(valor).find("close") != std::string::npos;
      }
    }
  } while (codigo >= 100 && codigo < 200);

  // The body.
  std::string resposta;
  // Chunked coding goes before Content-Length, as HTTP requires when both are present.
  if (emPartes) {
    for (;;) {
      if (!LeLinha(linha)) return falhaNaResposta("corpo HTTP incompleto");
      char* fim = nullptr;
      // Parsing stops at the first non-hex character, so a chunk extension is ignored: "1a;x"
      // means 26 bytes.
      const unsigned long long n = std::strtoull(linha.c_str(), &fim, 16);
      if (fim == linha.c_str() || n > kMaiorResposta || resposta.size() + n > kMaiorResposta)
        return falhaNaResposta("parte HTTP inválida");
      if (n == 0) {
        // Trailer fields are consumed up to the empty line, so the next answer on this connection
        // starts at the front of FLido.
        while (LeLinha(linha) && !linha.empty()) {
        }
        break;
      }
      // The 2 extra bytes are the CRLF that closes each chunk.
      if (!LeAte(static_cast<size_t>(n) + 2)) return falhaNaResposta("corpo HTTP incompleto");
      resposta.append(FLido, 0, static_cast<size_t>(n));
      FLido.erase(0, static_cast<size_t>(n) + 2);
    }
  } else if (comprimento != std::string::npos) {
    if (!LeAte(comprimento)) return falhaNaResposta("corpo HTTP incompleto");
    resposta = FLido.substr(0, comprimento);
    FLido.erase(0, comprimento);
  } else {
    // With neither chunks nor a length, the body ends where the server closes, so a false from Le
    // is the normal end unless it set a failure.
    while (Le())
      if (FLido.size() > kMaiorResposta) return falhaNaResposta("resposta grande demais");
    if (FServidorFalhou) return falhaNaResposta("");
    resposta.swap(FLido);
    fechar = true;
  }
  if (fechar) Fecha();

  if (codigo != 200) {
    FalhaServidor("servidor de impressão " + FServidor + " respondeu HTTP " + std::to_string(codigo) +
                  (razao.empty() ? "" : " " + razao));
    Fecha();
    return nullptr;
  }
  TIpp ipp(ippNew());
  TLeituraIpp leitura{&resposta};
  if (ippReadIO(&leitura, LeIpp, 1, nullptr, ipp.get()) != IPP_STATE_DATA) return falhaNaResposta("a resposta não é IPP");
  if (ippGetRequestId(ipp.get()) != FPedido) return falhaNaResposta("a resposta não é a deste pedido");
  const ipp_status_t status = ippGetStatusCode(ipp.get());
  // A refusal still returns the message, because callers look at the status: Impressoras treats
  // "not found" as an empty list.
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    ipp_attribute_t* mensagem = ippFindAttribute(ipp.get(), "status-message", IPP_TAG_TEXT);
    const char* texto = mensagem ? ippGetString(mensagem, 0, nullptr) : nullptr;
    FFalha = texto && *texto ? texto : ippErrorString(status);
  }
  return ipp;
}

bool TConexaoImpressao::Impressoras(std::vector<TImpressoraServidor>& pLista) {
  pLista.clear();
  static const char* const kAtributos[] = {"printer-name", "device-uri", "printer-type"};
  TIpp pedido(ippNewRequest(IPP_OP_CUPS_GET_PRINTERS));
  ippAddString(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddStrings(pedido.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kAtributos);
  TIpp lista = Troca(pedido.get(), "/");
  if (!lista) return false;
  const ipp_status_t status = ippGetStatusCode(lista.get());
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {  // no printer at all
    FFalha.clear();
    return true;
  }
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE) return false;
  TImpressoraServidor atual;
  // Stores the printer gathered so far and starts an empty one. Without a name nothing is stored,
  // so attributes of other groups add no entries.
  auto guarda = [&] {
    if (!atual.Nome.empty()) pLista.push_back(atual);
    atual = {};
  };
  for (ipp_attribute_t* a = ippFirstAttribute(lista.get()); a; a = ippNextAttribute(lista.get())) {
    const char* nome = ippGetName(a);
    // libcups puts a nameless attribute between groups, and that ends the current printer.
    if (!nome || ippGetGroupTag(a) != IPP_TAG_PRINTER) {
      guarda();
      continue;
    }
    const char* valor = ippGetString(a, 0, nullptr);
    if (std::strcmp(nome, "printer-name") == 0) {
      if (!atual.Nome.empty()) guarda();
      atual.Nome = valor ? valor : "";
    } else if (std::strcmp(nome, "device-uri") == 0) {
      atual.Dispositivo = valor ? valor : "";
    }
  }
  // The last printer may have no separator after it.
  guarda();
  // In the order every CUPS client lists them: by name, letter case aside.
  std::stable_sort(pLista.begin(), pLista.end(), [](const TImpressoraServidor& a, const TImpressoraServidor& b) {
    return CampoMinusculo(a.Nome) < CampoMinusculo(b.Nome);
  });

  // The default printer: the user's choice in the environment, as every CUPS client takes it,
  // else the server's.
  std::string padrao;
  // LPDEST wins over PRINTER because a value already found is kept. An empty value or "lp" is
  // passed over.
  for (const char* variavel : {"LPDEST", "PRINTER"})
    if (const char* v = std::getenv(variavel); padrao.empty() && v && *v && std::strcmp(v, "lp") != 0) padrao = v;
  if (padrao.empty()) {
    TIpp pedidoPadrao(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT));
    ippAddString(pedidoPadrao.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    TIpp resposta = Troca(pedidoPadrao.get(), "/");
    if (!resposta) return false;
    FFalha.clear();  // no default printer is no failure
    if (ippGetStatusCode(resposta.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE)
      if (ipp_attribute_t* a = ippFindAttribute(resposta.get(), "printer-name", IPP_TAG_NAME))
        padrao = ippGetString(a, 0, nullptr) ? ippGetString(a, 0, nullptr) : "";
  }
  // The match is exact, so a default that names no listed queue leaves every printer unmarked.
  for (auto& i : pLista) i.Padrao = !padrao.empty() && i.Nome == padrao;
  return true;
}

}  // namespace vx::core
