// The settlement rule over sequences, not cells: every short sequence of what a store's day
// brings a card sale (a card approved or denied, the POS told of it or not, the service dying
// inside a step, a restart, an activation, the sale's end or cancel, a document reused, the
// gateway refusing, a cancellation's receipt the printer does not take, an entry damaged, the disk full, the service killed at a moment drawn by
// time of the sale's end, of its cancel, of a card's payment after its approval or of the start
// that settles the ledger, the service's clock moving to the next day, two of the POS's calls
// sent at once) and a seeded random
// sample of longer
// ones, each run against the service as the POS drives it (SOAP envelopes through the
// dispatcher) with the fakes of PayGo Web, AuttarWeb and CliSiTef (libraries), of TEF_DIAL and
// the other intpos kinds (their client program, exchanging files) and of Banese (its client,
// with files of its own). The service lives in a child process per run of it,
// forked by a clean parent started before any test, so that a crash is a real one (SIGKILL)
// and a restart a new process on the same folders; the fakes and the POS are the test's.
//
// After each sequence the invariants are checked against what the gateway holds, read from
// what reached its fake (the bank's truth), and against a small model of the rule written
// below (Regra), not from the code:
//   - every approval ends exactly once: no confirmation or undo the gateway acknowledged is
//     sent again, and an approval the POS was never told of is undone at the next start;
//   - a card is confirmed only when the POS ended the sale it was told of (or, on PayGo Web and
//     TEF_DIAL, when the gateway settles it before the same sale's next card), never after the
//     POS cancelled that sale instance, whatever sale ends later;
//   - every confirmation, undo or cancellation carries that approval's own identifiers;
//   - what the POS was answered is what the gateway holds: never 1 or "Cancelado" while a
//     card of the sale stays charged, never 1 at the end while a card it was told of is not
//     confirmed, never "Finalizado OK" for an approval undone at once;
//   - an approved cancellation is never undone by the cancel that ran it (it is settled before
//     its receipt, printed or not);
//   - an unreadable entry is never settled as something else, never lets an answer be 1, and
//     is kept while its approval is unsettled; an approval the ledger cannot record is undone
//     before the POS hears anything.
// The kills inside a cancel, a payment or a start (c, p, a) and the next day (D) need no reading
// of their own: a cancel the POS never heard answered leaves it the sale, as one refused; a
// payment killed after the approval is a card the POS may have heard of (as T); an approval
// the POS was never told of is undone by the next start that lives; the rule knows no date.
// Two calls sent at once (I, S, Z) are each call's reading, in the order the service ran them
// (its log names each operation it began), the one refused busy none: it is answered busy and
// changes nothing, and an end and a cancel sent together are never both answered 1 while they
// overlap (one sent later may come after the other's answer: the next sale's word to the
// service, noted in the trace, a failure with VX_TEF_EXPLORAR_JUNTAS_ESTRITO).
// Readings chosen where the Parts leave it open (each also beside its fake below):
//   - a card already confirmed that the POS cancels is settled by an approved cancellation
//     transaction naming it: PayGo Web's operation 34 with its reference (88), AuttarWeb's
//     cancellation with "7012=" its NSU and "7161=" its own date, CliSiTef's cancellation
//     function answered its NSU (field 516), TEF_DIAL's CNC with its NSU (012-000); a
//     refused one leaves it confirmed (the POS must then hear -1 naming it);
//   - AuttarWeb's library knows a transaction by its number and its own date (7311); a
//     finalisation naming a number and date it holds nothing for settles nothing; a card the
//     network denied leaves it nothing to settle (only an abandoned dialogue is finalised);
//   - CliSiTef's library knows a function by the fiscal document, date and time it was started
//     with, and a finalisation settles exactly the pending functions of all three; two cards
//     started under the same document within the same second cannot be told apart, so one
//     finalisation settles both; one naming another time than its card's settles nothing;
//   - a gateway that refused a settlement goes on refusing until the service restarts;
//   - a gateway whose traits row says it cannot undo (Banese: its client confirms as it
//     answers) holds each approval confirmed from its answer on: the rule's confirmation is
//     then the service's to keep towards the POS (its cancel must fail, never answer
//     "Cancelado"), not a settlement the gateway can be sent out of turn;
//   - a sale whose card payment is refused without reaching the gateway while it holds fewer
//     than five cards breaks the rule (a sale is never blocked by another sale's cards).
// A failure prints the gateway, the sequence (by name and as letters), the seed, and the calls
// the fake received. The default run: every sequence up to VX_TEF_EXPLORAR_PASSOS events (2),
// every short day at the level of sales, and VX_TEF_EXPLORAR_AMOSTRAS (12) days drawn from a
// grammar of sales with the seed VX_TEF_EXPLORAR_SEMENTE (72), VX_TEF_EXPLORAR_PARALELO runs
// at a time (12), the gateways after the first four sharing it (one in so many sequences
// each; all when VX_TEF_EXPLORAR_GATEWAYS names the gateway); the sanitized build runs one in
// VX_TEF_EXPLORAR_PARTE of them (10). Longer:
// e.g. VX_TEF_EXPLORAR_PASSOS=3 VX_TEF_EXPLORAR_AMOSTRAS=200 VX_TEF_EXPLORAR_SEMENTE=$RANDOM.
// VX_TEF_EXPLORAR_SEQUENCIA runs one sequence in letters (e.g. "PKPF"), VX_TEF_EXPLORAR_GATEWAYS
// names the gateways (comma-separated), VX_TEF_EXPLORAR_MOSTRA prints every run's trace and
// VX_TEF_EXPLORAR_LISTA only lists the sequences. VX_TEF_EXPLORAR_REPETE runs every sequence so
// many times, the k-th with the seed + k (the moment of an M, drawn by time, is the sequence's,
// the step's and the seed's), e.g. VX_TEF_EXPLORAR_SEQUENCIA=PPMCPLJP VX_TEF_EXPLORAR_REPETE=200;
// VX_TEF_EXPLORAR_JANELA_US fixes the window an M's moment is drawn from (by default the longest
// of a gateway's latest ends, as the runs saw them answer).
#include <gmock/gmock.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "core/operador.h"
#include "payment/resultado_modal.h"
#include "payment/service/janelas_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "support/callback_listener.h"
#include "payment/cliente_intpos.h"
#include "payment/gateways/tefd_arq_proprio.h"
#include "payment/tefd.h"
#include "payment/venda_gateway_teste.h"
#include "platform/datetime.h"
#include "platform/soap/dispatcher.h"
#include "support/escala_tempo.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::payment {
namespace {
// Its own names, apart from the other test files compiled with it.
namespace explorador {

namespace fs = std::filesystem;
using gateways::TZUZiTEFDTipo;

// --- the events --------------------------------------------------------------------------

enum class Ev : char {
  Paga = 'P',             // a card of the sale approved; the POS told ("Finalizado OK" reaches it)
  Negada = 'N',           // a card of the sale denied
  PagaQueda = 'Q',        // a card approved; the service dies while the POS receives the notification
  PagaSemEspaco = 'E',    // a card approved with no room on disk for anything
  Finaliza = 'F',         // TEF_FinalizarVenda; the next sale takes a new document
  FinalizaQueda = 'G',    // TEF_FinalizarVenda; the service dies inside the gateway's confirmation
  FinalizaMorte = 'H',    // TEF_FinalizarVenda; the service dies inside a seeded one of its settlement calls
  FinalizaInstante = 'M', // TEF_FinalizarVenda; the service dies at a seeded moment of the call, drawn by time
                          // (between library calls, inside one, in the middle of writing the ledger's files,
                          // or just after its answer left)
  Cancela = 'C',          // TEF_CancelarVenda; the next sale reuses the document (never issued)
  CancelaRecusada = 'K',  // TEF_CancelarVenda with the gateway refusing every undo and cancellation
  CancelaSemRede = 'W',   // TEF_CancelarVenda with the network refusing cancellation transactions only
  CancelaComprovante = 'r',  // TEF_CancelarVenda whose cancellation answers carry a receipt (after a restart
                             // the printer is not ready for it: the operator tries again, then gives up)
  Reinicia = 'R',         // the service restarts between calls, then the POS activates it
  Reativa = 'A',          // TEF_Ativar again, same gateway, no restart
  AtivaOutro = 'O',       // TEF_Ativar of another gateway, then of this one again
  DanificaVazio = 'V',    // the service down, a ledger entry found empty, restarted
  DanificaLixo = 'L',     // the service down, a ledger entry found garbled, restarted
  OutraCancelada = 'X',   // the POS cancels another (earlier, older) transaction during the sale
  Abandona = 'B',         // the POS leaves the sale without a word; the next has a new document
  FinalizaRecusada = 'J', // TEF_FinalizarVenda with the gateway refusing every settlement until a restart
  PagaSemAviso = 'U',     // a card approved; its notification fails (HTTP 500, or no answer in time) and the
                          // POS never reads the sale's state
  PagaSemAvisoLida = 'Y', // a card approved; its notification fails, the POS reads TEF_GetStatusVenda
  PagaOuvidaQueda = 'T',  // a card approved; the POS reads "Finalizado OK", the service dies before it hears
                          // the POS's answer
  // Killed at a moment drawn by time as in M, inside another call:
  CancelaInstante = 'c',  // TEF_CancelarVenda (between its undos and cancellations, inside one, writing the ledger)
  PagaInstante = 'p',     // TEF_FazerPagamento, after the approval's entry is written (its notification, the
                          // ledger's marks of what the POS heard), or just after the call
  AtivaInstante = 'a',    // the service restarts; its TEF_Ativar (the start settling what the ledger holds)
  DiaSeguinte = 'D',      // the service's clock moves to the next day, the sale as it is (for every later step
                          // and restart)
  // Two calls of the POS sent at once (two threads of the service's process released together):
  // one may find the other running and be answered busy, or both run one after the other.
  FinalizaCancelaJuntas = 'I',  // TEF_FinalizarVenda and TEF_CancelarVenda of the sale
  PagaCancelaJuntas = 'S',      // TEF_FazerPagamento of a card (approved) and TEF_CancelarVenda of the sale
  FinalizaJuntas = 'Z',         // TEF_FinalizarVenda twice
};
constexpr Ev kEventos[] = {Ev::Paga,     Ev::Negada,          Ev::PagaQueda,     Ev::PagaSemEspaco, Ev::Finaliza,
                           Ev::FinalizaQueda, Ev::Cancela,    Ev::CancelaRecusada, Ev::CancelaSemRede, Ev::CancelaComprovante, Ev::Reinicia,    Ev::Reativa,
                           Ev::AtivaOutro, Ev::DanificaVazio, Ev::DanificaLixo,  Ev::OutraCancelada, Ev::Abandona,
                           Ev::FinalizaRecusada, Ev::PagaSemAviso, Ev::PagaSemAvisoLida, Ev::PagaOuvidaQueda,
                           Ev::FinalizaMorte, Ev::FinalizaInstante, Ev::CancelaInstante, Ev::PagaInstante,
                           Ev::AtivaInstante, Ev::DiaSeguinte, Ev::FinalizaCancelaJuntas, Ev::PagaCancelaJuntas,
                           Ev::FinalizaJuntas};

const char* NomeEv(Ev e) {
  switch (e) {
    case Ev::Paga: return "Paga";
    case Ev::Negada: return "Negada";
    case Ev::PagaQueda: return "PagaQueda";
    case Ev::PagaSemEspaco: return "PagaSemEspaco";
    case Ev::Finaliza: return "Finaliza";
    case Ev::FinalizaQueda: return "FinalizaQueda";
    case Ev::FinalizaMorte: return "FinalizaMorte";
    case Ev::FinalizaInstante: return "FinalizaInstante";
    case Ev::Cancela: return "Cancela";
    case Ev::CancelaRecusada: return "CancelaRecusada";
    case Ev::CancelaSemRede: return "CancelaSemRede";
    case Ev::CancelaComprovante: return "CancelaComprovante";
    case Ev::Reinicia: return "Reinicia";
    case Ev::Reativa: return "Reativa";
    case Ev::AtivaOutro: return "AtivaOutro";
    case Ev::DanificaVazio: return "DanificaVazio";
    case Ev::DanificaLixo: return "DanificaLixo";
    case Ev::OutraCancelada: return "OutraCancelada";
    case Ev::Abandona: return "Abandona";
    case Ev::FinalizaRecusada: return "FinalizaRecusada";
    case Ev::PagaSemAviso: return "PagaSemAviso";
    case Ev::PagaSemAvisoLida: return "PagaSemAvisoLida";
    case Ev::PagaOuvidaQueda: return "PagaOuvidaQueda";
    case Ev::CancelaInstante: return "CancelaInstante";
    case Ev::PagaInstante: return "PagaInstante";
    case Ev::AtivaInstante: return "AtivaInstante";
    case Ev::DiaSeguinte: return "DiaSeguinte";
    case Ev::FinalizaCancelaJuntas: return "FinalizaCancelaJuntas";
    case Ev::PagaCancelaJuntas: return "PagaCancelaJuntas";
    case Ev::FinalizaJuntas: return "FinalizaJuntas";
  }
  return "?";
}

using Sequencia = std::vector<Ev>;

std::string Letras(const Sequencia& s) {
  std::string r;
  for (const Ev e : s) r += static_cast<char>(e);
  return r;
}
std::string Nomes(const Sequencia& s) {
  std::string r;
  for (const Ev e : s) r += (r.empty() ? "" : " → ") + std::string(NomeEv(e));
  return r;
}

// --- the model of the rule ---------------------------------------------------------------

// What the gateway holds of an approval (read from what reached its fake).
enum class NoBanco { Pendente, Confirmada, Desfeita, Cancelada };
const char* NomeBanco(NoBanco b) {
  switch (b) {
    case NoBanco::Pendente: return "pending";
    case NoBanco::Confirmada: return "confirmed";
    case NoBanco::Desfeita: return "undone";
    case NoBanco::Cancelada: return "cancelled";
  }
  return "?";
}

struct Aprovacao {
  std::string Token;  // carried by every identifier of the approval
  std::string Chave;  // the gateway's own key for it, where it has one (AuttarWeb: number and date)
  int Venda = -1;     // the sale instance it belongs to
  int Passo = 0;
  bool Contada = false;     // the POS was told of it
  // The POS heard of it but the service cannot know (it died before the POS's answer came): it
  // may undo it, but the sale's end may then not answer 1.
  bool Incerta = false;
  bool Danificada = false;  // its ledger entry was found unreadable
  bool SemEspaco = false;   // approved while nothing could be written
  bool Outra = false;       // not a card of the sale (a cancellation's own answer, a denied dialogue)
  NoBanco Estado = NoBanco::Pendente;
  // The service heard the gateway acknowledge its settlement (not so when it died inside the
  // call: sending the same settlement again is then its only way to know).
  bool AckOuvido = false;
  bool DesfazerPedido = false;  // an undo of it reached the gateway (accepted or refused)
};

struct Venda {
  std::string Documento;
  bool Fim = false;        // the POS asked for its end
  bool Cancelada = false;  // the POS asked for its cancel
  // The service died inside its end and the POS never heard the answer: the end may have been
  // done whole, and a cancel of the sale then cannot be told from its next sale's.
  bool FimIncerto = false;
};

// The rule, as the store reads it (from the settlement Parts and the ledger's decisions).
struct Regra {
  // Why confirming `a` now breaks the rule; empty when it may be confirmed. `proximoCartao`: a
  // later card of the same sale is starting (PayGo Web settles the earlier one first).
  static std::string ConfirmarProibido(const Aprovacao& a, const Venda& v, bool proximoCartao) {
    if (a.Outra) return "";
    if (!a.Contada) return "confirmed although the POS was never told of it";
    if (v.Cancelada) return "confirmed after the POS cancelled its sale";
    if (a.SemEspaco) return "confirmed although the ledger could not record it";
    if (!v.Fim && !proximoCartao) return "confirmed before the POS ended its sale";
    return "";
  }
  // Why undoing `a` now breaks the rule: an approval the POS was told of waits for its word
  // (the sale's cancel, or a later sale begun: the POS left it and can no longer speak of it).
  static std::string DesfazerProibido(const Aprovacao& a, const Venda& v, bool abandonada) {
    if (a.Outra || !a.Contada || a.Incerta || a.SemEspaco || v.Cancelada || abandonada) return "";
    return v.Fim ? "undone although the POS ended its sale" : "undone while the POS's word on its sale is awaited";
  }
};

// --- the service in a process of its own -------------------------------------------------

// Framed messages over a descriptor: a 32-bit length, then the bytes.
bool Tudo(int fd, const void* p, size_t n) {
  const char* c = static_cast<const char*>(p);
  while (n > 0) {
    const ssize_t w = ::write(fd, c, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    c += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}
bool LeTudo(int fd, void* p, size_t n) {
  char* c = static_cast<char*>(p);
  while (n > 0) {
    const ssize_t r = ::read(fd, c, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    c += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}
bool EscreveMsg(int fd, const std::string& s) {
  const uint32_t n = static_cast<uint32_t>(s.size());
  return Tudo(fd, &n, sizeof n) && Tudo(fd, s.data(), s.size());
}
bool LeMsg(int fd, std::string& s) {
  uint32_t n = 0;
  if (!LeTudo(fd, &n, sizeof n)) return false;
  s.assign(n, '\0');
  return LeTudo(fd, s.data(), n);
}

// The questions the operator was asked in the call at hand (or the two calls sent together),
// each with how often.
std::map<std::string, int> gPerguntasDaChamada;
std::mutex gTravaPerguntas;

// Several texts in one message, each framed as a message is.
std::string Empacota(std::initializer_list<std::string> pTextos) {
  std::string r;
  for (const auto& t : pTextos) {
    const uint32_t n = static_cast<uint32_t>(t.size());
    r.append(reinterpret_cast<const char*>(&n), sizeof n);
    r += t;
  }
  return r;
}
std::vector<std::string> Desempacota(const std::string& pMensagem) {
  std::vector<std::string> r;
  for (size_t i = 0; i + sizeof(uint32_t) <= pMensagem.size();) {
    uint32_t n = 0;
    std::memcpy(&n, pMensagem.data() + i, sizeof n);
    i += sizeof n;
    r.push_back(pMensagem.substr(i, n));
    i += n;
  }
  return r;
}

// A run's hang guard ran out (each run has a thread of its own): the run reports it with its
// sequence.
thread_local bool tPendurou = false;

std::string Despacha(const std::string& pOperacao, const std::string& pParametros) {
  try {
    return platform::soap::Dispatch("/soap/IVexollTEFWS", "text/xml; charset=utf-8", "",
                                    "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
                                    "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:" +
                                        pOperacao + " xmlns:ns=\"urn:VXUVexollTEFWSIntf-IVexollTEFWS\">" +
                                        pParametros + "</ns:" + pOperacao + "></e:Body></e:Envelope>")
        .Body;
  } catch (const std::exception& e) {
    return std::string("(exception) ") + e.what();
  }
}

// The machine's local time moved by so many days, read as the service reads its clock.
platform::TDateTime AgoraMaisDias(int pDias) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  const std::time_t s = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  ::localtime_r(&s, &t);
  return platform::TDateTime(
      static_cast<double>(platform::EncodeDateTime({t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                                                    t.tm_sec, static_cast<int>(ms % 1000)})) +
      pDias);
}

// One run of the service: SOAP envelopes read from the socket go through the process's
// dispatcher (the POS's road to IVexollTEFWS) until it is killed or the socket closes.
// "__sem_espaco" with "1" leaves it no room to grow files (RLIMIT_FSIZE), "0" gives it back;
// "__relogio" with n sets its clock n days ahead of the machine's. "__juntas" with two
// operations and their parameters (packed) dispatches both at once on two threads released
// together (or the second so many microseconds after the first, a fifth text; negative: the
// first after the second), and answers
// both answers and which came first ("12" or "21").
std::string Juntas(const std::string& pPedido) {
  const auto p = Desempacota(pPedido);
  if (p.size() < 4) return Empacota({"", "", ""});
  const auto atraso = std::chrono::microseconds(p.size() > 4 ? std::atoi(p[4].c_str()) : 0);
  std::string resposta[2];
  std::atomic<int> prontas{0}, partida{0};
  std::string ordem;
  std::mutex trava;
  std::thread linhas[2];
  for (int i = 0; i < 2; ++i)
    linhas[i] = std::thread([&, i] {
      // Both released at once: neither call is ahead of the other by a thread's start.
      ++prontas;
      while (partida.load() == 0) std::this_thread::yield();
      if (atraso.count() != 0 && (i == 1) == (atraso.count() > 0)) {
        const auto ate = std::chrono::steady_clock::now() + (atraso.count() > 0 ? atraso : -atraso);
        while (std::chrono::steady_clock::now() < ate) std::this_thread::yield();
      }
      resposta[i] = Despacha(p[2 * i], p[2 * i + 1]);
      const std::lock_guard t(trava);
      ordem += static_cast<char>('1' + i);
    });
  while (prontas.load() < 2) std::this_thread::yield();
  partida = 1;
  for (auto& l : linhas) l.join();
  return Empacota({resposta[0], resposta[1], ordem});
}

[[noreturn]] void Serve(int fd) {
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
  for (;;) {
    std::string operacao, parametros, resposta;
    if (!LeMsg(fd, operacao) || !LeMsg(fd, parametros)) ::_exit(0);
    if (operacao == "__sem_espaco") {
      rlimit l{};
      ::getrlimit(RLIMIT_FSIZE, &l);
      l.rlim_cur = parametros == "1" ? 0 : l.rlim_max;
      ::setrlimit(RLIMIT_FSIZE, &l);
    } else if (operacao == "__relogio") {
      const int dias = std::atoi(parametros.c_str());
      if (dias == 0) platform::TestClock().Reset();
      else platform::TestClock().Set([dias] { return AgoraMaisDias(dias); });
    } else if (operacao == "__juntas") {
      gPerguntasDaChamada.clear();
      resposta = Juntas(parametros);
    } else {
      gPerguntasDaChamada.clear();
      resposta = Despacha(operacao, parametros);
    }
    if (!EscreveMsg(fd, resposta)) ::_exit(0);
  }
}

// The runs' parent: a process forked before any test of the program ran, so that no run
// inherits a service object, a gateway or a thread some other test left in this process. It
// registers the SOAP service and the scripted operator once (menus and fields cancelled,
// questions answered Yes, as the gateway tests' operator), then, for each request (program
// folder, drive folder), forks a run and hands the test its end of a socket and its process
// id; "mata <pid>" kills and reaps a run of its own. It ends, killing what is left, when the
// test program's end of its socket closes.
class GarfoServico : public ::testing::Environment {
 public:
  static GarfoServico*& Instancia() {
    static GarfoServico* g = nullptr;
    return g;
  }
  void SetUp() override {
    int par[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) return;
    FPid = ::fork();
    if (FPid == 0) {
      ::close(par[0]);
      Servidor(par[1]);
    }
    ::close(par[1]);
    FFd = par[0];
    Instancia() = this;
  }
  void TearDown() override {
    Instancia() = nullptr;
    if (FFd >= 0) ::close(FFd);
    if (FPid > 0) ::waitpid(FPid, nullptr, 0);
    FFd = FPid = -1;
  }
  // A new run on these folders: its socket and its process id (-1 on failure).
  std::pair<int, pid_t> Nova(const std::string& pPasta, const std::string& pDrive) {
    const std::lock_guard trava(FTrava);
    if (FFd < 0 || !EscreveMsg(FFd, pPasta) || !EscreveMsg(FFd, pDrive)) return {-1, -1};
    char buf[sizeof(pid_t)];
    iovec v{buf, sizeof buf};
    alignas(cmsghdr) char ctl[CMSG_SPACE(sizeof(int))];
    msghdr m{};
    m.msg_iov = &v;
    m.msg_iovlen = 1;
    m.msg_control = ctl;
    m.msg_controllen = sizeof ctl;
    if (::recvmsg(FFd, &m, MSG_CMSG_CLOEXEC) != static_cast<ssize_t>(sizeof buf)) return {-1, -1};
    cmsghdr* c = CMSG_FIRSTHDR(&m);
    if (!c || c->cmsg_type != SCM_RIGHTS) return {-1, -1};
    int fd;
    pid_t pid;
    std::memcpy(&fd, CMSG_DATA(c), sizeof fd);
    std::memcpy(&pid, buf, sizeof pid);
    return {fd, pid};
  }
  void Mata(pid_t pPid) {
    const std::lock_guard trava(FTrava);
    std::string ok;
    if (EscreveMsg(FFd, "mata") && EscreveMsg(FFd, std::to_string(pPid))) LeMsg(FFd, ok);
  }

 private:
  [[noreturn]] static void Servidor(int fd) {
    ::signal(SIGPIPE, SIG_IGN);
    RegistraVexollTEFWS();
    // A person asked the same thing over and over in one call stops saying yes: after a few
    // tries the operator answers no (a question the service repeats for as long as it hears
    // yes would otherwise hold the run).
    core::OperadorJanela().Set([](core::IJanelaOperador& janela) -> int {
      if (dynamic_cast<TfrmMenuTEF*>(&janela) || dynamic_cast<TFrmObtemCampoTEF*>(&janela)) return int(mrCancel);
      const std::lock_guard trava(gTravaPerguntas);
      return ++gPerguntasDaChamada[janela.Descricao()] > 5 ? int(mrNo) : int(mrYes);
    });
    std::vector<pid_t> filhos;
    for (;;) {
      std::string a, b;
      if (!LeMsg(fd, a) || !LeMsg(fd, b)) break;
      if (a == "mata") {
        const pid_t pid = static_cast<pid_t>(std::stol(b));
        if (std::find(filhos.begin(), filhos.end(), pid) != filhos.end()) {
          ::kill(pid, SIGKILL);
          ::waitpid(pid, nullptr, 0);
          filhos.erase(std::find(filhos.begin(), filhos.end(), pid));
        }
        EscreveMsg(fd, "ok");
        continue;
      }
      int par[2];
      if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) break;
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fd);
        ::close(par[0]);
        ::setenv("VEXOLL_UNIDADE_C", b.c_str(), 1);
        core::SetProgramFolderForTesting(a);
        Serve(par[1]);
      }
      ::close(par[1]);
      if (pid > 0) filhos.push_back(pid);
      iovec v{const_cast<pid_t*>(&pid), sizeof pid};
      alignas(cmsghdr) char ctl[CMSG_SPACE(sizeof(int))] = {};
      msghdr m{};
      m.msg_iov = &v;
      m.msg_iovlen = 1;
      m.msg_control = ctl;
      m.msg_controllen = sizeof ctl;
      cmsghdr* c = CMSG_FIRSTHDR(&m);
      c->cmsg_level = SOL_SOCKET;
      c->cmsg_type = SCM_RIGHTS;
      c->cmsg_len = CMSG_LEN(sizeof(int));
      std::memcpy(CMSG_DATA(c), &par[0], sizeof(int));
      const bool enviado = ::sendmsg(fd, &m, 0) == static_cast<ssize_t>(sizeof pid);
      ::close(par[0]);
      if (!enviado) break;
    }
    for (const pid_t pid : filhos) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    ::_exit(0);
  }

  std::mutex FTrava;
  int FFd = -1;
  pid_t FPid = -1;
};
[[maybe_unused]] ::testing::Environment* const kGarfo = ::testing::AddGlobalTestEnvironment(new GarfoServico);

// One run of the service, as the test drives it.
class VidaServico {
 public:
  VidaServico(const std::string& pPasta, const std::string& pDrive) {
    GarfoServico* g = GarfoServico::Instancia();
    if (!g) throw std::runtime_error("the runs' parent process is not running");
    std::tie(FFd, FPid) = g->Nova(pPasta, pDrive);
    if (FFd < 0) throw std::runtime_error("no new run of the service");
  }
  ~VidaServico() { Mata(); }
  VidaServico(const VidaServico&) = delete;
  VidaServico& operator=(const VidaServico&) = delete;

  bool Envia(const std::string& pOperacao, const std::string& pParametros) {
    return EscreveMsg(FFd, pOperacao) && EscreveMsg(FFd, pParametros);
  }
  // The answer, or none once the process died. Hang guard: a minute (stretched).
  std::optional<std::string> Recebe(std::chrono::milliseconds pEspera = std::chrono::seconds(60)) {
    pollfd p{FFd, POLLIN, 0};
    if (::poll(&p, 1, test::Escalado(static_cast<int>(pEspera.count()))) <= 0) {
      if (pEspera >= std::chrono::seconds(60)) tPendurou = true;
      return std::nullopt;
    }
    std::string r;
    if (!LeMsg(FFd, r)) return std::nullopt;
    return r;
  }
  // Whether an answer (or the process's end) is waiting to be read.
  bool Pronto() const {
    pollfd p{FFd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }
  // Waits up to pEspera (to the microsecond, unscaled) for an answer; whether one came.
  bool Espera(std::chrono::microseconds pEspera) const {
    pollfd p{FFd, POLLIN, 0};
    const timespec t{static_cast<time_t>(pEspera.count() / 1000000),
                     static_cast<long>(pEspera.count() % 1000000) * 1000};
    return ::ppoll(&p, 1, &t, nullptr) > 0;
  }
  // Kills the process where it is; what it wrote before its death can still be read.
  void MataAgora() {
    if (FPid <= 0) return;
    if (GarfoServico* g = GarfoServico::Instancia()) g->Mata(FPid);
    FPid = -1;
  }
  std::optional<std::string> Soap(const std::string& pOperacao, const std::string& pParametros = "") {
    if (!Envia(pOperacao, pParametros)) return std::nullopt;
    return Recebe();
  }  void Mata() {
    MataAgora();
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
  }

 private:
  int FFd = -1;
  pid_t FPid = -1;
};

// --- each gateway's fake, as the explorer scripts and reads it --------------------------

struct GatewayExplorado {
  const char* Nome;
  TZUZiTEFDTipo Tipo;
  const char* Dll;    // the library's fake; none for a file-exchange gateway (its client program's)
  const char* Fonte;
  const char* Fora;   // the events its fake cannot stage
  // A client program speaking its own files rather than intpos ("banese"; empty: intpos).
  const char* Protocolo = "";
  // Its traits row says it cannot undo (desfaz N: its client confirms as it answers).
  bool SemDesfazimento = false;
  // The default run takes one in so many of the sequences, spread by the row so that the rows
  // sharing it take different ones (1: all of them); naming the gateway in
  // VX_TEF_EXPLORAR_GATEWAYS runs them all.
  int Parte = 1;
};
// TEF_DIAL: its client program is the test's (tests/fixtures/tef_cliente_intpos.py), running
// across the service's restarts as the real one does. It cannot fill the disk inside a
// transaction (E), and a refusal of every undo is its program not answering at all (K), which
// only costs the wait for a status file that never comes: both are left out for it. CliSiTef's
// fake settles whatever finalisation reaches it (a refusal of every undo, K, is left out).
// (The kinds added after the first four share the default run: see Parte.)
constexpr int kParteArquivo = 24;
// CliDTEF is not among them: the service cannot activate it (it gives the gateway no menu
// events, and TEF_Ativar answers -1), so no sequence of the POS reaches its library.
const GatewayExplorado kGateways[] = {
    {"PayGoWeb", gateways::gpPayGoWeb, "PGWebLib.dll", "pgweblib.c", ""},
    {"AuttarWeb", gateways::gpAuttarWeb, "ctfClient.dll", "ctfclient.c", ""},
    {"TefDial", gateways::gpTefDial, nullptr, nullptr, "EK"},
    {"CliSiTef", gateways::gpCliSiTef, "CliSiTef32I.dll", "clisitef.c", "K"},
    // The other intpos kinds: the same client program at each kind's own files, with
    // TEF_DIAL's reasons for E and K.
    {"PayGo", gateways::gpPayGo, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"TefAuttar", gateways::gpTefAuttar, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"TefDisc", gateways::gpTefDisc, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"HiperTef", gateways::gpHiperTef, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"TefGpu", gateways::gpTefGpu, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"GoodCard", gateways::gpGoodCard, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"FoxWin", gateways::gpFoxWin, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"Petrocard", gateways::gpPetrocard, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"CrediShop", gateways::gpCrediShop, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"ConvCard", gateways::gpConvCard, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"CliSiTefModular", gateways::gpCliSiTefModular, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"TefDirecao", gateways::gpTefDirecao, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"DialScopeGetcard", gateways::gpTefDialScopeGetcard, nullptr, nullptr, "EK", "", false, kParteArquivo},
    {"TefElgin", gateways::gpTefElgin, nullptr, nullptr, "EK", "", false, kParteArquivo},
    // Banese: its client (the same program speaking Banese's files) answers a payment and
    // confirms it as it answers; a confirmation file it never answers, an undo it has none of,
    // and cancellations run only in its own administrative function. So no disk filled inside
    // a transaction (E, as TEF_DIAL), no undo or settlement to refuse (K, J), no cancellation
    // transaction for the network to refuse or to carry out during a sale (W, X).
    {"Banese", gateways::gpBanese, nullptr, nullptr, "EKJWX", "banese", true, kParteArquivo},
};

// The fakes' scripts the gateway tests share.
struct VendaGatewayTesteScripts : VendaGatewayTeste {
  using VendaGatewayTeste::ScriptVersaoPGW;
};

// What a step asks of the fake's settlement calls.
// MorreNaPrimeira: the service dies inside the step's FMorreNa-th settlement call (the first,
// unless the step draws another).
enum class Liquidacao { Aceita, Recusa, MorreNaPrimeira };

std::string Notificacao(const std::string& m, const std::string& r) {
  return R"({"Mensagem":")" + m + R"(","Retorno":")" + r + R"("})";
}

// How long TEF_FinalizarVenda takes on each gateway, as the runs saw it answer (the longest of
// its latest answers): the window a FinalizaInstante draws its moment from, so that the moment
// falls inside the call whatever the machine's pace. VX_TEF_EXPLORAR_JANELA_US fixes it (a run
// then dies at the same moment of the call for the same seed, as far as the machine keeps time).
class DuracaoFim {
 public:
  static std::chrono::microseconds Janela(const std::string& pGateway) {
    if (const int fixa = test::AmbienteInt("VX_TEF_EXPLORAR_JANELA_US", 0); fixa > 0)
      return std::chrono::microseconds(fixa);
    const std::lock_guard trava(Trava());
    const auto& v = Vistas()[pGateway];
    // Before any end answered: as long as an end with a few settlements takes on a quiet machine.
    if (v.empty()) return std::chrono::microseconds(test::Escalado(30) * 1000);
    return *std::max_element(v.begin(), v.end());
  }
  static void Anota(const std::string& pGateway, std::chrono::microseconds pDuracao) {
    const std::lock_guard trava(Trava());
    auto& v = Vistas()[pGateway];
    v.push_back(pDuracao);
    if (v.size() > 8) v.erase(v.begin());
  }

 private:
  static std::mutex& Trava() {
    static std::mutex m;
    return m;
  }
  static std::map<std::string, std::vector<std::chrono::microseconds>>& Vistas() {
    static std::map<std::string, std::vector<std::chrono::microseconds>> v;
    return v;
  }
};

// --- one sequence against the service ----------------------------------------------------

class Execucao {
 public:
  // pCaminho: the path of the POS's address the run's notifications go to.
  // pLib: the library's fake, or pDial: the client program's.
  Execucao(const GatewayExplorado& pG, const test::FakeVendorLibrary* pLib, test::TClienteIntpos* pDial,
           test::CallbackListener& pPos, const std::string& pPasta, const std::string& pDrive,
           const std::string& pCaminho, uint32_t pSemente = 0)
      : G(pG), Lib(pLib), Dial(pDial), Pos(pPos), Pasta(pPasta), Drive(pDrive), Caminho(pCaminho),
        FSemente(pSemente) {
    Vendas.push_back({"55"});
    if (Lib) Lib->TakeCalls();
  }
  ~Execucao() { Vida.reset(); }

  void Roda(const Sequencia& s) {
    tPendurou = false;
    FLetras = Letras(s);
    for (size_t i = 0; i < s.size() && Falhas.empty(); ++i) {
      Passo = static_cast<int>(i) + 1;
      Aplica(s[i]);
      if (std::exchange(tPendurou, false)) Falha("hang guard: the service never answered");
    }
    if (Falhas.empty()) {
      // The epilogue: one more restart, after which nothing the POS was never told of is left.
      Passo = static_cast<int>(s.size()) + 1;
      Reinicia("epilogue restart");
      if (std::exchange(tPendurou, false)) Falha("hang guard: the service never answered");
      for (const auto& a : Aprovacoes)
        if (a.Danificada && a.Estado == NoBanco::Pendente && !fs::exists(FDanificado))
          Falha("the unreadable entry of approval " + a.Token + " is gone while the approval is unsettled");
    }
    Vida.reset();
    // A failure shows what the fake's gateway holds of each approval, as the model read it.
    if (!Falhas.empty())
      for (const auto& a : Aprovacoes)
        Registro += "  book: " + a.Token + (a.Outra ? " (another's)" : "") + " sale " + std::to_string(a.Venda) +
                    " key [" + a.Chave + "] " + NomeBanco(a.Estado) + (a.Contada ? ", told" : "") +
                    (a.AckOuvido ? ", acknowledged" : "") + "\n";
  }

  std::vector<std::string> Falhas;
  std::string Registro;  // what happened, step by step

 private:
  Venda& VendaAtual() { return Vendas.back(); }
  void NovaVenda(bool pMesmoDocumento) {
    const std::string doc = pMesmoDocumento ? VendaAtual().Documento : std::to_string(55 + Vendas.size());
    Vendas.push_back({doc});
  }
  void Falha(const std::string& pTexto) { Falhas.push_back("step " + std::to_string(Passo) + ": " + pTexto); }
  void Anota(const std::string& pTexto) { Registro += "  " + std::to_string(Passo) + ". " + pTexto + "\n"; }

  std::string NovoToken() { return std::to_string(700 + ++FTokens); }

  // --- the POS's calls ---
  std::string Ativacao(TZUZiTEFDTipo pTipo) const {
    const bool auttar = pTipo == gateways::gpAuttarWeb;
    std::string p;
    const std::pair<const char*, std::string> valores[] = {
        {"pCNPJEstabelecimento", "11222333000181"}, {"pCNPJSoftwareHouse", "44555666000199"},
        {"pEnderecoIP", "127.0.0.1"}, {"pNumeroTerminal", auttar ? "001" : "T0001"},
        {"pCodigoLoja", auttar ? "0001" : "00000000"}, {"pRazaoSocial", "Loja"}, {"pRegistroCertificacao", "REG1"},
        {"pNomeAplicacao", "PDV"}, {"pVersaoAplicacao", "1.0"}, {"pSoftwareHouse", "SH"}, {"pPortaPinPad", "3"},
        {"pTipoTEF", std::to_string(int(pTipo))}, {"pEnderecoRetorno", Pos.Url(Caminho)},
        {"pCodigoEstabelecimento", "12345"}};
    for (const auto& [nome, valor] : valores) p += std::string("<") + nome + ">" + valor + "</" + nome + ">";
    return p;
  }
  std::string Pagamento() {
    const int funcao = G.Tipo == gateways::gpPayGoWeb ? 0 : G.Tipo == gateways::gpCliSiTef ? 3 : 2;
    return "<pIndice>03</pIndice><pFuncao>" + std::to_string(funcao) +
           "</pFuncao><pQtdParcelas>1</pQtdParcelas><pValor>5</pValor><pValorPago>5</pValorPago>"
           "<pTotalVenda>20</pTotalVenda><pDocumento>" +
           VendaAtual().Documento + "</pDocumento><pRestricoes></pRestricoes>";
  }
  static std::string Retorno(const std::optional<std::string>& pResposta) {
    if (!pResposta) return "(died)";
    const auto m = test::RegexBusca(*pResposta, "<return[^>]*>([^<]*)</return>");
    if (!m.empty()) return m[1];
    if (pResposta->find("Fault") == std::string::npos) return "(none)";
    const auto f = test::RegexBusca(*pResposta, "<faultstring[^>]*>([^<]*)</faultstring>");
    return "(fault" + (f.empty() ? std::string() : ": " + f[1]) + ")";
  }
  std::vector<std::string> NovasNotificacoes() {
    std::vector<std::string> todas, r;
    for (const auto& p : Pos.Posts())
      if (p.Path == Caminho) todas.push_back(p.Body);
    r.assign(todas.begin() + std::min(FMarca, todas.size()), todas.end());
    FMarca = todas.size();
    return r;
  }
  static bool Tem(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  // --- the gateway's scripts ---
  // AuttarWeb: the library knows a transaction by its number and its own date (subfield 7311,
  // the CTF's date of it), not by the day the program started it. Each transaction of a run
  // is answered with a date of its own (today, yesterday or the day before, by its token:
  // two transactions in a row never share one, all recent enough for the gateway to finalise
  // with it), so a finalisation carrying another transaction's date is told apart.
  // (A run whose service's clock moves on, D, dates them closer: each day it moves ages them
  // all, and the gateway finalises a transaction three days old with another date.)
  int DiasAtras(const std::string& t) const {
    return std::atoi(t.c_str()) % std::max<int>(1, 3 - static_cast<int>(std::count(FLetras.begin(), FLetras.end(),
                                                                                     static_cast<char>(Ev::DiaSeguinte))));
  }
  std::string DataDe(const std::string& t, const char* pFormato) const {
    return core::FormatDateTime(pFormato, platform::TDateTime(platform::Now() - DiasAtras(t)));
  }
  // The answers carry no receipt (the network's client prints it, or the card has none; on
  // CliSiTef only the store's copy, field 122, which keeps the function pending): the
  // sale's end then shows the texts once instead of keeping them on display for the minimum
  // time after printing, which is what a run's time went on; what needs settling is the same
  // (PayGo Web still asks for the confirmation, PWINFO_CNFREQ 1; TEF_DIAL's answer is approved).
  static std::string CartaoPGW(const std::string& pN) {
    return "PW_iExecTransac 0\nPW_iGetResult.37 0 1000\nPW_iGetResult.49 0 20240305102030\nPW_iGetResult.50 0 " + pN +
           "\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM" + pN + "\nPW_iGetResult.67 0 1\nPW_iGetResult.68 0 L" +
           pN + "\nPW_iGetResult.69 0 N" + pN + "\nPW_iGetResult.244 0 1\n";
  }
  // TEF_DIAL: an answer's fields, NSU, finalisation and date all carrying the token.
  // `pComprovante`: the answer carries a one-line receipt (028-000 its lines, 029-001 the line).
  std::string CamposDial(const std::string& t, const char* pVia, bool pComprovante = false) const {
    return R"("009-000": "0", "010-000": "REDE", "012-000": ")" + t + R"(", "022-000": ")" + DataDe(t, "ddmmyyyy") +
           R"(", "023-000": "101112", "027-000": "F)" + t + R"(", "028-000": ")" + (pComprovante ? "1" : "0") +
           R"(", )" + (pComprovante ? R"("029-001": "\"CANCELAMENTO\"", )" : "") + R"("030-000": ")" + pVia + R"(")";
  }
  std::string ScriptAprovada(const std::string& t) const {
    if (G.Tipo == gateways::gpPayGoWeb) return CartaoPGW(t);
    // (Banese's answer text is its receipt: none, as above. It carries no number of the
    // approval: its client confirms the answer it gave last.)
    if (Banese()) return R"("C": {"codigo": "00", "texto": ""},)";
    if (Dial) return R"("CRT": {"campos": {)" + CamposDial(t, "VIA CARTAO") + "}},";
    if (G.Tipo == gateways::gpCliSiTef)
      return "ContinuaFuncaoSiTefInterativo 10000 0 134 0 0 " + t +
             "\nContinuaFuncaoSiTefInterativo 10000 0 122 0 0 VIA LOJA\nContinuaFuncaoSiTefInterativo 0 0 0 0 0\n";
    return "continuaTransacaoCTF 99 0 7031 0 " + t +
           "\ncontinuaTransacaoCTF 99 0 7302 0 VIA\\sCARTAO\ncontinuaTransacaoCTF 99 0 7942 0 REDE\n"
           "continuaTransacaoCTF 99 0 7311 0 " +
           DataDe(t, "ddmmyyyy") + "\ncontinuaTransacaoCTF 0 0 0 0\n";
  }
  std::string ScriptNegada() const {
    if (G.Tipo == gateways::gpPayGoWeb) return "PW_iExecTransac -2490\n";
    if (Banese()) return R"("C": {"codigo": "05", "texto": "CARTAO RECUSADO"},)";
    if (Dial) return R"("CRT": {"campos": {"009-000": "FF", "030-000": "NEGADA"}},)";
    if (G.Tipo == gateways::gpCliSiTef) return "ContinuaFuncaoSiTefInterativo -100 0 0 0 0\n";
    return "continuaTransacaoCTF 7 0 0 0\n";
  }
  // An approved cancellation (of another transaction, or of a card of the sale), its answer
  // carrying the token; refused by the network when the step refuses. `pComprovante`: the
  // answer carries a receipt to print (AuttarWeb's and CliSiTef's always carry one: the
  // cancellation's text, 7302; the store's copy, field 122).
  std::string ScriptCancelamento(const std::string& t, Liquidacao pL, bool pComprovante = false) const {
    if (G.Tipo == gateways::gpPayGoWeb) {
      if (pL == Liquidacao::Recusa) return "PW_iExecTransac.34 -2490\n";
      // (The full receipt, PWINFO_RCPTFULL, for both copies.)
      return CartaoPGW(t) + (pComprovante ? "PW_iGetResult.82 0 CANCELAMENTO\n" : "");
    }
    if (G.Tipo == gateways::gpCliSiTef) {
      // The library asks which transaction (the NSU, field 516, the gateway prepared).
      if (pL == Liquidacao::Recusa) return "ContinuaFuncaoSiTefInterativo 10000 30 516 1 20 NSU\nContinuaFuncaoSiTefInterativo -100 0 0 0 0\n";
      return "ContinuaFuncaoSiTefInterativo 10000 30 516 1 20 NSU\nContinuaFuncaoSiTefInterativo 10000 0 134 0 0 " + t +
             "\nContinuaFuncaoSiTefInterativo 10000 0 122 0 0 CANCELAMENTO\nContinuaFuncaoSiTefInterativo 0 0 0 0 0\n";
    }
    // (Banese's client takes no cancellation from the service: nothing to script.)
    if (Banese()) return "";
    if (Dial) {
      if (pL == Liquidacao::Recusa) return R"("CNC": {"campos": {"009-000": "FF", "030-000": "NEGADA"}},)";
      return R"("CNC": {"campos": {)" + CamposDial(t, "CANCELAMENTO", pComprovante) + "}},";
    }
    if (pL == Liquidacao::Recusa) return "continuaTransacaoCTF 7 0 0 0\n";
    return "continuaTransacaoCTF 99 0 7031 0 " + t +
           "\ncontinuaTransacaoCTF 99 0 7302 0 CANCELAMENTO\ncontinuaTransacaoCTF 99 0 7942 0 REDE\n"
           "continuaTransacaoCTF 99 0 7311 0 " +
           DataDe(t, "ddmmyyyy") + "\ncontinuaTransacaoCTF 0 0 0 0\n";
  }
  std::string ScriptLiquidacao(Liquidacao pL) const {
    // TEF_DIAL: a confirmation the service dies in is one its client program read and never
    // acknowledged (the test kills the service once it was read).
    // (Banese's client never answers a confirmation: nothing to script.)
    if (Banese()) return "";
    if (Dial) return pL == Liquidacao::MorreNaPrimeira && FMorreNa == 1 ? R"("CNF": {"sts": "nunca"},)" : "";
    const char* f = G.Tipo == gateways::gpPayGoWeb   ? "PW_iConfirmation"
                    : G.Tipo == gateways::gpCliSiTef ? "FinalizaFuncaoSiTefInterativo"
                                                     : "finalizaTransacaoCTF";
    switch (pL) {
      case Liquidacao::Aceita: return "";
      case Liquidacao::Recusa: return std::string(f) + (G.Tipo == gateways::gpPayGoWeb ? " -2470\n" : " 17\n");
      case Liquidacao::MorreNaPrimeira: {
        std::string r;
        for (int i = 1; i < FMorreNa; ++i) r += std::string(f) + " 0\n";
        return r + f + " 0 !morre\n" + f + " 0\n";
      }
    }
    return "";
  }
  std::string ScriptAtivacao() const {
    return G.Tipo == gateways::gpPayGoWeb ? VendaGatewayTesteScripts::ScriptVersaoPGW() : "";
  }

  // --- reading the bank's truth from the fake's calls ---
  Aprovacao* PorToken(const std::string& t) {
    for (auto& a : Aprovacoes)
      if (a.Token == t) return &a;
    return nullptr;
  }
  // A later sale began: the POS can no longer speak of this one (its end and cancel name no
  // sale, they are the current sale's), so its cards wait for nobody.
  bool Abandonada(const Aprovacao& a) const { return static_cast<size_t>(a.Venda) + 1 < Vendas.size(); }
  // Left without a word for a later sale: reversed whole, a card the gateway confirmed for the
  // next card's sake cancelled (the POS never heard it confirmed).
  bool Deixada(const Aprovacao& a) const {
    return Abandonada(a) && !Vendas[a.Venda].Fim && !Vendas[a.Venda].Cancelada;
  }
  // A settlement the gateway received for `a`.
  void Liquida(Aprovacao& a, bool pConfirma, bool pAceita, bool pProximoCartao, const std::string& pChamada,
               bool pOuvido = true) {
    // (A payment and then a cancel of its sale in one step: what the payment settled before its
    // own transaction is judged by the sale as the payment found it.)
    Venda v = Vendas[a.Venda];
    if (FAntesDoPagamento && a.Venda == FVendaCanceladaDepois) v.Cancelada = false;
    // (An end and a cancel of one sale that both ran in one step, the first not answered 1: a
    // confirmation is the end's, an undo the cancel's, each judged by the sale as that call left
    // it, and none of the first call's comes after the second's.)
    if (a.Venda == FVendaAmbas && !a.Outra) {
      v.Fim = pConfirma;
      v.Cancelada = !pConfirma;
      const int fase = pConfirma == FFimPrimeiro ? 1 : 2;
      if (fase < FFaseAmbas)
        Falha("approval " + a.Token + ": the first call's settlement after the second call's: " + pChamada);
      FFaseAmbas = std::max(FFaseAmbas, fase);
    }
    const NoBanco alvo = pConfirma ? NoBanco::Confirmada : NoBanco::Desfeita;
    // A cancellation the network approved within a cancel the service lived through is the
    // POS's word carried out: settled before its receipt, it is never reversed (a receipt that
    // did not print is the operator's to print again). Reversed, the cards it cancelled stand
    // charged again.
    if (!pConfirma && pAceita && a.Outra && a.Passo == Passo && a.Estado == NoBanco::Pendente && FCancelamentoVivo &&
        !FCanceladasNoPasso.empty()) {
      std::string cartoes;
      for (const auto& t : FCanceladasNoPasso) {
        cartoes += (cartoes.empty() ? "" : ", ") + t;
        if (Aprovacao* c = PorToken(t); c && c->Estado == NoBanco::Cancelada) c->Estado = NoBanco::Confirmada;
      }
      Falha("the approved cancellation " + a.Token + " (of card " + cartoes + ") undone in the cancel that ran it: " +
            pChamada);
    }
    if (!pConfirma) a.DesfazerPedido = true;
    if (a.Estado == alvo && !a.AckOuvido) {
      a.AckOuvido = pAceita && pOuvido;
      return;
    }
    if (a.Estado != NoBanco::Pendente) {
      // (A step's cancellations all take the one answer its script gives: their own
      // confirmations repeat its identifiers, each its own transaction's.)
      if (!a.Outra)
        Falha("approval " + a.Token + " already " + NomeBanco(a.Estado) + " at the gateway, settled again: " +
              pChamada);
      return;
    }
    const std::string proibido =
        pConfirma ? Regra::ConfirmarProibido(a, v, pProximoCartao) : Regra::DesfazerProibido(a, v, Abandonada(a));
    if (!proibido.empty()) Falha("approval " + a.Token + " " + proibido + ": " + pChamada);
    if (pAceita) a.Estado = alvo;
    a.AckOuvido = pAceita && pOuvido;
  }
  // Reads the calls of the step; `pAprovacao`: the token the step's payment approves (empty:
  // none); `pOutra`: the token of a cancellation's own answer.
  // `pNovaTransacao`: the step starts a new transaction in the sale (PayGo Web settles the
  // sale's earlier cards before it).
  // The first of the step's other transactions (tokens joined by ',', in the order the
  // service runs them) not yet known.
  std::string ProximaOutra(const std::string& pOutras) {
    std::stringstream ss(pOutras);
    for (std::string t; std::getline(ss, t, ',');)
      if (!t.empty() && !PorToken(t)) return t;
    return "";
  }
  void LeBanco(Liquidacao pL, const std::string& pAprovacao, const std::string& pOutra,
               bool pNovaTransacao = false) {
    FIniciou = false;
    FAntesDoPagamento = FVendaCanceladaDepois >= 0;
    if (Banese()) return LeBanese(pAprovacao);
    if (Dial) return LeDial(pL, pAprovacao, pOutra, pNovaTransacao);
    const auto chamadas = Lib->TakeCalls();
    int n = 0;  // the step's settlement calls so far
    const auto liquidacao = [](const std::string& f) {
      return f == "PW_iConfirmation" || f == "FinalizaFuncaoSiTefInterativo" || f == "finalizaTransacaoCTF" ||
             f == "finalizaTransacaoCTFext";
    };
    // Killed at a moment drawn by time: the step's last settlement may have reached the gateway
    // and never been answered.
    int semResposta = 0;
    if (FMorreuNoInstante)
      for (const auto& c : chamadas) semResposta += liquidacao(c.substr(0, c.find('(')));
    const bool proximoCartao = pNovaTransacao && G.Tipo == gateways::gpPayGoWeb;  // it settles the earlier card first
    std::string transacao;  // PayGo Web: the operation of the transaction in progress
    for (const auto& c : chamadas) {
      const auto abre = c.find('(');
      const std::string funcao = c.substr(0, abre), args = c.substr(abre + 1, c.size() - abre - 2);
      std::vector<std::string> a;
      std::stringstream ss(args);
      for (std::string x; std::getline(ss, x, ',');) a.push_back(x);
      if (args.ends_with(",")) a.push_back("");
      if (funcao != "PW_iGetResult" && funcao != "PW_iAddParam") Anota("   gateway: " + c);
      if (funcao == "PW_iConfirmation" || funcao.starts_with("finalizaTransacaoCTF") ||
          funcao == "FinalizaFuncaoSiTefInterativo")
        FIniciou = true;
      if (funcao == "PW_iNewTransac" || funcao == "iniciaTransacaoCTF" || funcao == "iniciaTransacaoCTFext" ||
          funcao == "IniciaFuncaoSiTefInterativo") {
        transacao = a.empty() ? "" : a[0];
        FIniciou = true;
        if (G.Tipo != gateways::gpPayGoWeb || transacao == "33") FAntesDoPagamento = false;
        const bool pagamento = G.Tipo == gateways::gpPayGoWeb ? transacao == "33" : pAprovacao.size() > 0;
        // AuttarWeb: the number the program gave it and the date the library answered it with
        // (a dialogue with no answer date keeps the day it was started on).
        // CliSiTef: the fiscal document, date and time the function was started with (the
        // library finalises exactly the functions of all three).
        const auto chave = [&](const std::string& t, bool pRespondida) -> std::string {
          // (counted from the end: the amount before them carries a decimal comma)
          if (G.Tipo == gateways::gpCliSiTef && a.size() >= 5)
            return a[a.size() - 5] + "," + a[a.size() - 4] + "," + a[a.size() - 3];
          if (G.Tipo != gateways::gpAuttarWeb || a.size() < 5) return "";
          return a[4] + "," + (pRespondida ? DataDe(t, "yyyymmdd") : a[3]);
        };
        if (!FTokensEmOrdem.empty()) {
          // A payment and a cancel of one step whose scripts share the library's lines: each
          // transaction took the next answer, whichever call it was.
          const std::string tok = FTokensEmOrdem.front();
          FTokensEmOrdem.erase(FTokensEmOrdem.begin());
          const bool cartao = G.Tipo == gateways::gpCliSiTef ? transacao != "200" : args.find("7012=") == std::string::npos;
          Aprovacao n;
          n.Token = tok;
          n.Chave = chave(tok, cartao || FOutraRespondida);
          n.Venda = cartao && FVendaPagamento >= 0 ? FVendaPagamento : static_cast<int>(Vendas.size()) - 1;
          n.Passo = Passo;
          n.Outra = !(cartao && !pAprovacao.empty() && FTokenPagamento.empty());
          if (!n.Outra) FTokenPagamento = tok;
          Aprovacoes.push_back(n);
        } else if (pagamento && !pAprovacao.empty() && !PorToken(pAprovacao)) {
          Aprovacao n;
          n.Token = pAprovacao;
          n.Chave = chave(pAprovacao, true);
          n.Venda = FVendaPagamento >= 0 ? FVendaPagamento : static_cast<int>(Vendas.size()) - 1;
          n.Passo = Passo;
          Aprovacoes.push_back(n);
        } else if (const std::string outra = ProximaOutra(pOutra); !outra.empty()) {
          Aprovacao n;
          n.Token = outra;
          n.Chave = chave(outra, FOutraRespondida);
          n.Venda = static_cast<int>(Vendas.size()) - 1;
          n.Passo = Passo;
          n.Outra = true;
          Aprovacoes.push_back(n);
        }
        // (A card the network denied leaves the library nothing to settle: only a dialogue
        // abandoned on the way is finalised, undone, by the gateway.)
        // AuttarWeb: a cancellation names the card by its NSU and date in its extra data
        // ("7012=" NSU, "7161=" DDMMYYYY); approved, it cancels that card, which must carry the
        // card's own date.
        if (funcao == "iniciaTransacaoCTFext" && a.size() >= 6 && pL != Liquidacao::Recusa && !FCncRecusada)
          for (auto& ap : Aprovacoes) {
            if (ap.Outra || a[5].find("7012=" + ap.Token) == std::string::npos) continue;
            if (a[5].find("7161=" + DataDe(ap.Token, "ddmmyyyy")) == std::string::npos)
              Falha("a cancellation of card " + ap.Token + " carrying another date than its own: " + c);
            if (ap.Estado != NoBanco::Confirmada) continue;
            if (!Vendas[ap.Venda].Cancelada && !Deixada(ap)) Falha("card " + ap.Token + " cancelled although the POS never cancelled its sale");
            ap.Estado = NoBanco::Cancelada;
            FCanceladasNoPasso.push_back(ap.Token);
          }
      } else if (funcao == "PW_iAddParam" && transacao == "34" && a.size() >= 2 && a[0] == "88") {
        FCancelando = a[1];
      } else if (funcao == "PW_iExecTransac" && transacao == "34" && pL != Liquidacao::Recusa && !FCncRecusada) {
        // An approved cancellation transaction: the card whose identifier it names is cancelled.
        for (auto& ap : Aprovacoes)
          if (!ap.Outra && !FCancelando.empty() && FCancelando.find(ap.Token) != std::string::npos &&
              ap.Estado == NoBanco::Confirmada) {
            if (!Vendas[ap.Venda].Cancelada && !Deixada(ap)) Falha("card " + ap.Token + " cancelled although the POS never cancelled its sale");
            ap.Estado = NoBanco::Cancelada;
            FCanceladasNoPasso.push_back(ap.Token);
          }
        FCancelando.clear();
        transacao.clear();
      } else if (funcao == "ContinuaFuncaoSiTefInterativo" && transacao == "200" && a.size() >= 2 &&
                 pL != Liquidacao::Recusa && !FCncRecusada) {
        // The cancellation function names the card by its NSU (the answer to field 516).
        for (auto& ap : Aprovacoes)
          if (!ap.Outra && ap.Token == a[1] && ap.Estado == NoBanco::Confirmada) {
            if (!Vendas[ap.Venda].Cancelada && !Deixada(ap)) Falha("card " + ap.Token + " cancelled although the POS never cancelled its sale");
            ap.Estado = NoBanco::Cancelada;
            FCanceladasNoPasso.push_back(ap.Token);
          }
      } else if (funcao == "FinalizaFuncaoSiTefInterativo") {
        ++n;
        const bool aceita = !(pL == Liquidacao::MorreNaPrimeira && n > FMorreNa);
        const bool ouvido = !(pL == Liquidacao::MorreNaPrimeira && n == FMorreNa) && n != semResposta;
        if (a.size() < 4) continue;
        // Every function pending under that document, date and time (two of the same second
        // cannot be told apart: both); none is a finalisation the library has nothing for (it
        // answers and does nothing).
        const std::string chave = a[1] + "," + a[2] + "," + a[3];
        for (auto& x : Aprovacoes)
          if (x.Chave == chave && (x.Estado == NoBanco::Pendente || !x.AckOuvido))
            Liquida(x, a[0] == "1", aceita, false, c, ouvido);
      } else if (funcao == "PW_iConfirmation") {
        ++n;
        const bool aceita = !(pL == Liquidacao::Recusa) && !(pL == Liquidacao::MorreNaPrimeira && n > FMorreNa);
        const bool ouvido = !(pL == Liquidacao::MorreNaPrimeira && n == FMorreNa) && n != semResposta;
        if (a.size() < 6 || (a[1].empty() && a[2].empty() && a[3].empty())) continue;  // the transaction in progress
        const bool confirma = a[0] == "289" || a[0] == "12833";
        const std::string t = a[1];
        Aprovacao* ap = PorToken(t);
        if (!ap || a[2] != "L" + t || a[3] != "N" + t || a[4] != "VM" + t) {
          Falha("a " + std::string(confirma ? "confirmation" : "undo") +
                " carrying the identifiers of no single approval: " + c);
          continue;
        }
        Liquida(*ap, confirma, aceita, proximoCartao, c, ouvido);
      } else if (funcao == "finalizaTransacaoCTF" || funcao == "finalizaTransacaoCTFext") {
        ++n;
        const bool aceita = !(pL == Liquidacao::Recusa) && !(pL == Liquidacao::MorreNaPrimeira && n > FMorreNa);
        const bool ouvido = !(pL == Liquidacao::MorreNaPrimeira && n == FMorreNa) && n != semResposta;
        if (a.size() < 3) continue;
        const bool confirma = a[0] == "1";
        const std::string chave = a[1] + "," + a[2];
        // The library finalises the pending transaction of that number and date; of two pending
        // ones under the same number and date it cannot tell them apart and takes the older. Only
        // when none is pending does it take the finalisation as the repeat of one whose answer
        // the service never heard, and not once a cancellation transaction has reversed that one:
        // numbers start again with each sale, so a later card may carry the same number and date.
        Aprovacao* ap = nullptr;
        for (auto& x : Aprovacoes)
          if (x.Chave == chave && x.Estado == NoBanco::Pendente) {
            ap = &x;
            break;
          }
        for (auto& x : Aprovacoes)
          if (!ap && x.Chave == chave && !x.AckOuvido && x.Estado != NoBanco::Cancelada) ap = &x;
        if (!ap) {
          bool ja = false;
          for (auto& x : Aprovacoes) ja = ja || (x.Chave == chave && !x.Outra);
          Falha(ja ? "a finalisation of a transaction the gateway had already settled: " + c
                   : "a finalisation carrying the number and date of no pending transaction: " + c);
          continue;
        }
        Liquida(*ap, confirma, aceita, false, c, ouvido);
      }
    }
  }

  // TEF_DIAL: the requests its client program read. A CRT or CNC answered approved is an
  // approval (the step's token); CNF and NCN name theirs by network, NSU and finalisation; a
  // CNC naming a confirmed card's NSU cancels it when approved. The base confirms a sale's
  // earlier cards before its next one (ConfirmarTransacoesAnteriores), as PayGo Web does.
  void LeDial(Liquidacao pL, const std::string& pAprovacao, const std::string& pOutra, bool pNovaTransacao) {
    const auto pedidos = Dial->Pedidos();
    int cnf = 0;  // the step's confirmations so far
    // Killed at a moment drawn by time: the step's last confirmation or undo may have been read
    // by the client program and never answered to the service.
    int liquidacoes = 0, semResposta = 0;
    if (FMorreuNoInstante)
      for (size_t i = FPedidos; i < pedidos.size(); ++i)
        semResposta += std::find(pedidos[i].begin(), pedidos[i].end(), "000-000 = CNF") != pedidos[i].end() ||
                       std::find(pedidos[i].begin(), pedidos[i].end(), "000-000 = NCN") != pedidos[i].end();
    for (size_t i = FPedidos; i < pedidos.size(); ++i) {
      std::map<std::string, std::string> c;
      std::string linha;
      for (const auto& l : pedidos[i]) {
        const auto igual = l.find(" = ");
        if (igual != std::string::npos) c[l.substr(0, igual)] = l.substr(igual + 3);
      }
      const std::string h = c["000-000"], nsu = c["012-000"];
      Anota("   gateway: " + h + " NSU " + nsu + " finalisation " + c["027-000"] + " doc " + c["002-000"]);
      FIniciou = FIniciou || h == "CRT";
      if (h == "CRT") FAntesDoPagamento = false;
      if (h == "CRT" && !pAprovacao.empty() && !PorToken(pAprovacao)) {
        Aprovacao n;
        n.Token = pAprovacao;
        n.Venda = FVendaPagamento >= 0 ? FVendaPagamento : static_cast<int>(Vendas.size()) - 1;
        n.Passo = Passo;
        Aprovacoes.push_back(n);
      } else if (h == "CNC") {
        const bool aprovada = !FCncRecusada && pL != Liquidacao::Recusa;
        for (auto& ap : Aprovacoes)
          if (!ap.Outra && !nsu.empty() && nsu == ap.Token && aprovada && ap.Estado == NoBanco::Confirmada) {
            if (!Vendas[ap.Venda].Cancelada && !Deixada(ap)) Falha("card " + ap.Token + " cancelled although the POS never cancelled its sale");
            ap.Estado = NoBanco::Cancelada;
            FCanceladasNoPasso.push_back(ap.Token);
          }
        if (aprovada && !pOutra.empty() && !PorToken(pOutra)) {
          Aprovacao n;
          n.Token = pOutra;
          n.Venda = static_cast<int>(Vendas.size()) - 1;
          n.Passo = Passo;
          n.Outra = true;
          Aprovacoes.push_back(n);
        }
      } else if (h == "CNF" || h == "NCN") {
        if (h == "CNF") ++cnf;
        ++liquidacoes;
        const bool ouvido =
            !(pL == Liquidacao::MorreNaPrimeira && h == "CNF" && cnf == FMorreNa) && liquidacoes != semResposta;
        Aprovacao* ap = PorToken(nsu);
        const std::string texto = h + "(" + c["010-000"] + "," + nsu + "," + c["027-000"] + ")";
        if (!ap || c["010-000"] != "REDE" || c["027-000"] != "F" + nsu) {
          Falha("a " + std::string(h == "CNF" ? "confirmation" : "undo") +
                " carrying the identifiers of no single approval: " + texto);
          continue;
        }
        Liquida(*ap, h == "CNF", true, pNovaTransacao, texto, ouvido);
      }
    }
    FPedidos = pedidos.size();
  }

  // Banese: the questions its client read, each a line whose eleventh character is the
  // operation (C payment, L cancellation, M closing); a confirmation ("CF…") names nothing and
  // is never answered. Its traits row (desfaz N) reads: its client confirms as it answers, so
  // an approval stands confirmed at the gateway the moment it is answered, whatever the POS
  // says later, and no undo exists to send; the rule's reading of a confirmation (after the
  // POS's end) is the service's to keep, not this client's. A cancellation question would be
  // the service carrying one out, which it leaves to the client's own function.
  void LeBanese(const std::string& pAprovacao) {
    const auto pedidos = Dial->Pedidos();
    for (size_t i = FPedidos; i < pedidos.size(); ++i) {
      const std::string q = pedidos[i].empty() ? std::string() : pedidos[i][0];
      Anota("   gateway: " + q);
      const char op = q.size() > 10 && !q.starts_with("CF") ? q[10] : ' ';
      FIniciou = FIniciou || op == 'C';
      if (op == 'C' && !pAprovacao.empty() && !PorToken(pAprovacao)) {
        Aprovacao n;
        n.Token = pAprovacao;
        n.Venda = static_cast<int>(Vendas.size()) - 1;
        n.Passo = Passo;
        n.Estado = NoBanco::Confirmada;
        n.AckOuvido = true;
        Aprovacoes.push_back(n);
      } else if (op == 'L') {
        Falha("a cancellation question reached Banese's client, whose cancellations are its own function's: " + q);
      }
    }
    FPedidos = pedidos.size();
  }

  // --- the service's runs ---
  // TEF_DIAL's scripts are members of its client program's JSON script, one per header.
  void Script(const std::string& s) {
    // PayGo Web: while the network refuses cancellations, one the service tries again before
    // another operation is refused too, and takes none of that operation's lines.
    if (Lib && G.Tipo == gateways::gpPayGoWeb && (FRecusando || FCncRecusada))
      return Lib->Script(s + "PW_iExecTransac.34 -2490\n");
    if (Lib) return Lib->Script(s);
    std::string r = s;
    while (!r.empty() && (r.back() == ',' || r.back() == '\n')) r.pop_back();
    Dial->Roteiro("{" + r + "}");
  }
  // Once the gateway refused a settlement it goes on refusing until the service restarts (the
  // network is down for a while).
  Liquidacao Modo() const { return FRecusando ? Liquidacao::Recusa : Liquidacao::Aceita; }
  void GaranteVida() {
    if (Vida) return;
    Reinicia("start");
  }
  void Reinicia(const std::string& pPorque) {
    Levanta();
    Ativa(pPorque);
  }
  // A new process of the service, set up as the POS sets it before activating it, on the run's
  // day.
  void Levanta() {
    FRecusando = FCncRecusada = false;
    Vida = std::make_unique<VidaServico>(Pasta, Drive);
    if (FDias) Vida->Soap("__relogio", std::to_string(FDias));
    Vida->Soap("TEF_SetMultiplosCartoes", "<pMultiplosCartoes>true</pMultiplosCartoes>");
    Vida->Soap("TEF_SetTrocoMaximo", "<pTrocoMaximo>100</pTrocoMaximo>");
  }
  void Ativa(const std::string& pPorque, TZUZiTEFDTipo pTipo = gateways::gpNenhum) {
    // TEF_DIAL's client program answers what the start sends as the network does: a
    // cancellation it carries out is approved (its answer carrying a token of its own).
    const std::string t = Dial ? NovoToken() : "";
    FOutraRespondida = true;
    Script(ScriptAtivacao() + (Dial ? ScriptCancelamento(t, Modo()) : ""));
    const auto inicio = std::chrono::steady_clock::now();
    const auto resposta = Vida->Soap("TEF_Ativar", Ativacao(pTipo == gateways::gpNenhum ? G.Tipo : pTipo));
    if (resposta && pTipo == gateways::gpNenhum)
      DuracaoFim::Anota(G.Nome + std::string("/TEF_Ativar"), std::chrono::duration_cast<std::chrono::microseconds>(
                                                                std::chrono::steady_clock::now() - inicio));
    const std::string r = Retorno(resposta);
    Anota(pPorque + ": TEF_Ativar " + r + " " + Notas());
    LeBanco(Liquidacao::Aceita, "", t);
    if (pTipo != gateways::gpNenhum) return;
    // (One the ledger could not record, whose undo the gateway refused at once, is known to
    // nothing that outlives the process: the POS was answered with the fault naming it, for
    // an operator.)
    for (const auto& a : Aprovacoes)
      if (!a.Contada && !a.Outra && !a.Danificada && a.Estado == NoBanco::Pendente && !(a.SemEspaco && a.DesfazerPedido))
        Falha("approval " + a.Token + ", never told to the POS, not undone by the activation");
  }
  std::string Notas() {
    std::string r;
    for (const auto& n : NovasNotificacoes()) r += n + " ";
    FUltimas = r;
    return r;
  }
  std::string UltimoErro() {
    const auto r = Vida->Soap("TEF_GetUltimoErro", "<Buffer></Buffer>");
    const auto m = r ? test::RegexBusca(*r, "<Buffer[^>]*>([^<]*)</Buffer>") : std::vector<std::string>{};
    return m.empty() ? "" : m[1];
  }

  // The service knows a sale by the document its card operations carry (the POS's end and
  // cancel name none): a sale the POS left begins to be another's at the next sale's first
  // card; an end or a cancel before it is, for the service and here, the left sale's word.
  void VendaSeguinte() {
    if (std::exchange(FAbandonou, false)) NovaVenda(false);
  }
  void PalavraDaVendaDeixada() {
    if (std::exchange(FAbandonou, false)) Anota("(no card of the next sale yet: the word is the left sale's)");
  }

  void Paga(Ev e) {
    GaranteVida();
    VendaSeguinte();
    SegundoProprio();
    const std::string t = e == Ev::Negada ? "" : NovoToken();
    std::string semEspaco;
    if (e == Ev::PagaSemEspaco)
      semEspaco = G.Tipo == gateways::gpPayGoWeb   ? "PW_iNewTransac 0 !semespaco\nPW_iNewTransac 0\n"
                  : G.Tipo == gateways::gpCliSiTef ? "IniciaFuncaoSiTefInterativo 10000 !semespaco\nIniciaFuncaoSiTefInterativo 10000\n"
                                                   : "iniciaTransacaoCTF 0 !semespaco\niniciaTransacaoCTF 0\n";
    Script((e == Ev::Negada ? ScriptNegada() : ScriptAprovada(t)) + semEspaco + ScriptLiquidacao(Modo()));
    // A new card is the POS's newer word on its sale, approved or denied: the sale goes on,
    // whatever it said before and was refused.
    VendaAtual().Fim = VendaAtual().Cancelada = false;
    if (e == Ev::PagaInstante) {
      // Killed at a moment after the approval's entry appeared (the moment drawn from there to
      // the call's usual answer); answered first, the service is killed just after.
      const auto antes = Entradas();
      const Liquidacao modo = Modo();
      bool vivo = true;
      const auto r = NoInstante(e, "TEF_FazerPagamento", Pagamento(), G.Nome + std::string("/TEF_FazerPagamento"),
                                vivo, [&] {
                                  const auto agora = Entradas();
                                  return std::any_of(agora.begin(), agora.end(), [&](const std::string& n) {
                                    return std::find(antes.begin(), antes.end(), n) == antes.end();
                                  });
                                });
      FRecusando = FCncRecusada = false;
      Vida.reset();
      // A notification on its way when the service died reached the POS whole or not at all.
      std::this_thread::sleep_for(test::Escalado(std::chrono::milliseconds(50)));
      const auto notas = NovasNotificacoes();
      std::string texto;
      for (const auto& n : notas) texto += n + " ";
      const bool ouvida = Tem(notas, Notificacao("Finalizado", "OK"));
      Anota(std::string(NomeEv(e)) + " doc " + VendaAtual().Documento + ": " + Retorno(r) + " " + texto);
      LeBanco(modo, t, "", true);
      FMorreuNoInstante = false;
      // The POS may have read the notification; the service may not have heard it did.
      if (Aprovacao* a = PorToken(t); a && ouvida) a->Contada = a->Incerta = true;
      return;
    }
    if (e == Ev::PagaQueda || e == Ev::PagaOuvidaQueda) {
      // The POS does not read the notification: the service dies while it is being sent.
      const std::string ok = Notificacao("Finalizado", "OK");
      Pos.Segura(ok, Caminho);
      Vida->Envia("TEF_FazerPagamento", Pagamento());
      const Liquidacao modo = Modo();  // what the step's script answers settlements with
      FRecusando = FCncRecusada = false;
      const auto limite = std::chrono::steady_clock::now() + test::Escalado(std::chrono::seconds(30));
      bool segura = false;
      while (!segura && std::chrono::steady_clock::now() < limite && !Vida->Pronto()) {
        // Only this payment's notifications: an earlier card's "Finalizado OK" is no sign.
        size_t n = 0;
        for (const auto& p : Pos.Posts())
          if (p.Path == Caminho) segura = segura || (n++ >= FMarca && p.Body == ok);
        if (!segura) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      Vida.reset();
      Pos.Solta(Caminho);
      Anota(std::string(NomeEv(e)) + ": " + (segura ? "died inside the notification" : "died after the call"));
      NovasNotificacoes();
      LeBanco(modo, t, "", true);
      // The POS read the notification; the service never heard it did.
      if (Aprovacao* a = PorToken(t); a && segura && e == Ev::PagaOuvidaQueda) a->Contada = a->Incerta = true;
      return;
    }
    // The notification fails as a POS's address fails (each mode in turn, by the card's token):
    // nothing within the poster's bound, 500, the connection closed with no answer, or nobody
    // listening (then none of the payment's notifications is taken).
    const bool semAviso = e == Ev::PagaSemAviso || e == Ev::PagaSemAvisoLida;
    // (A POS that reads the state after a failure is one whose address took the notification
    // and failed: with nobody listening the test could not tell the approval from the POS's side.)
    const int modoAviso = std::atoi(t.c_str()) % 4 == 3 && e == Ev::PagaSemAvisoLida ? 2 : std::atoi(t.c_str()) % 4;
    if (semAviso) {
      const std::string ok = Notificacao("Finalizado", "OK");
      if (modoAviso == 0) Pos.FalhaCom(ok, Caminho, 0, std::chrono::seconds(11));
      if (modoAviso == 1) Pos.FalhaCom(ok, Caminho, 500);
      if (modoAviso == 2) Pos.FechaSemResposta(ok, Caminho);
      if (modoAviso == 3) Pos.NaoEscuta();
      static const char* const kModos[] = {"no answer in time", "HTTP 500", "connection closed unanswered",
                                            "nobody listening"};
      Anota(std::string("   notification: ") + kModos[modoAviso]);
    }
    const auto r = Vida->Soap("TEF_FazerPagamento", Pagamento());
    if (semAviso) {
      Pos.Solta(Caminho);
      Pos.Escuta();
    }
    if (e == Ev::PagaSemAvisoLida) Anota("   TEF_GetStatusVenda: " + Retorno(Vida->Soap("TEF_GetStatusVenda")));
    if (e == Ev::PagaSemEspaco) Vida->Soap("__sem_espaco", "0");
    const auto notas = NovasNotificacoes();
    std::string texto;
    for (const auto& n : notas) texto += n + " ";
    Anota(std::string(NomeEv(e)) + " doc " + VendaAtual().Documento + ": " + Retorno(r) + " " + texto);
    const bool contada = Tem(notas, Notificacao("Finalizado", "OK")) && e != Ev::PagaSemAviso;
    LeBanco(Modo(), t, "", true);
    if (!t.empty() && !PorToken(t) && !FIniciou) {
      // Never taken to the gateway: only a sale that already holds its most cards may refuse
      // one; a sale's cards are never counted against another sale. (A refusal after the
      // gateway refused to settle the sale's earlier card is the gateway's, not counted here.)
      int daVenda = 0;
      for (const auto& a : Aprovacoes) daVenda += a.Venda == static_cast<int>(Vendas.size()) - 1 && !a.Outra;
      if (daVenda < 5)
        Falha("card payment of doc " + VendaAtual().Documento + " (a sale with " + std::to_string(daVenda) +
              " cards) refused without reaching the gateway: " + Retorno(r) + " " + texto + UltimoErro());
    }
    if (Aprovacao* a = t.empty() ? nullptr : PorToken(t)) {
      a->Contada = contada;
      a->SemEspaco = e == Ev::PagaSemEspaco;
      // (A gateway that refuses every undo leaves it charged whatever is done: the undo must
      // still be asked at once, and the POS never hears it went through.)
      if (a->SemEspaco && a->Estado != NoBanco::Desfeita && !(Modo() == Liquidacao::Recusa && a->DesfazerPedido))
        Falha("approval " + a->Token + ", which the ledger had no room to record, not undone at once (" +
              NomeBanco(a->Estado) + ")");
      if (contada && a->Estado == NoBanco::Desfeita)
        Falha("the POS was told \"Finalizado OK\" for approval " + a->Token + ", undone at once");
    }
  }

  // Sends the call and kills the service at a moment of it drawn by time (M and its kin): a
  // fraction of the call's usual length (pJanela's, as the runs saw it answer) drawn from the
  // sequence, the step and the seed, a tenth of the draws falling after the usual end (the
  // answer may have left). pInicio: the moment is counted from when it first holds (the window
  // is then from it to the answer). The answer, when it came (before the death or written just
  // before it); pRespondeu: the call answered before the moment (the service lives on).
  std::optional<std::string> NoInstante(Ev e, const std::string& pOperacao, const std::string& pParametros,
                                        const std::string& pJanela, bool& pRespondeu,
                                        const std::function<bool()>& pInicio = {}) {
    std::mt19937 g(static_cast<uint32_t>(
        std::hash<std::string>{}(FLetras + "#" + std::to_string(Passo) + "#" + std::to_string(FSemente))));
    const auto janela = DuracaoFim::Janela(pJanela);
    const auto instante = std::chrono::microseconds(static_cast<int64_t>(
        std::uniform_real_distribution<double>(0.0, 1.1)(g) * static_cast<double>(janela.count())));
    std::optional<std::string> r;
    pRespondeu = true;
    Vida->Envia(pOperacao, pParametros);
    auto desde = std::chrono::steady_clock::now();
    if (pInicio) {
      const auto limite = desde + test::Escalado(std::chrono::seconds(30));
      while (!pInicio() && !Vida->Pronto() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      desde = std::chrono::steady_clock::now();
    }
    if (Vida->Espera(instante)) {
      r = Vida->Recebe();
      if (pInicio && r)
        DuracaoFim::Anota(pJanela, std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::steady_clock::now() - desde));
      Anota(std::string(NomeEv(e)) + ": the call answered before " + std::to_string(instante.count()) +
            " us (window " + std::to_string(janela.count()) + " us)");
      return r;
    }
    Vida->MataAgora();
    // An answer written before the death reached the POS: it heard it.
    if (Vida->Espera(std::chrono::microseconds(0))) r = Vida->Recebe(std::chrono::milliseconds(100));
    pRespondeu = false;
    FMorreuNoInstante = true;
    Anota(std::string(NomeEv(e)) + ": died at " + std::to_string(instante.count()) + " us of a window of " +
          std::to_string(janela.count()) + " us" + (r ? ", its answer already sent" : "") + "; the ledger held " +
          Livro());
    // TEF_DIAL: a request the service left behind is read by its client program, which runs
    // on: what it reads now is this step's.
    if (Dial) std::this_thread::sleep_for(test::Escalado(std::chrono::milliseconds(300)));
    return r;
  }

  void Finaliza(Ev e) {
    GaranteVida();
    PalavraDaVendaDeixada();
    VendaAtual().Fim = true;
    VendaAtual().Cancelada = false;
    if (e == Ev::FinalizaRecusada) FRecusando = true;
    // FinalizaMorte: the settlement call to die in drawn from the sequence and the step (the
    // same each run of it); an end with fewer settlements than that ends before it.
    FMorreNa = 1;
    if (e == Ev::FinalizaMorte) {
      std::mt19937 g(static_cast<uint32_t>(std::hash<std::string>{}(FLetras + "#" + std::to_string(Passo))));
      FMorreNa = 1 + static_cast<int>(g() % 3);
    }
    const Liquidacao l = e == Ev::FinalizaQueda || e == Ev::FinalizaMorte ? Liquidacao::MorreNaPrimeira : Modo();
    Script(ScriptLiquidacao(l));
    std::optional<std::string> r;
    const auto inicio = std::chrono::steady_clock::now();
    bool respondeu = true;  // the call's answer came (not so when the service died inside it)
    if (e == Ev::FinalizaInstante) {
      bool vivo = true;
      r = NoInstante(e, "TEF_FinalizarVenda", "", G.Nome, vivo);
      respondeu = vivo || r.has_value();
    } else if (Dial && l == Liquidacao::MorreNaPrimeira) {
      // The service dies once the client program read the step's FMorreNa-th confirmation.
      Vida->Envia("TEF_FinalizarVenda", "");
      const auto confirmacao = [&] {
        const auto p = Dial->Pedidos();
        int lidas = 0;
        for (size_t i = FPedidos; i < p.size(); ++i)
          lidas += std::find(p[i].begin(), p[i].end(), "000-000 = CNF") != p[i].end() ||
                   (Banese() && !p[i].empty() && p[i][0].starts_with("CF"));
        return lidas >= FMorreNa;
      };
      const auto limite = std::chrono::steady_clock::now() + test::Escalado(std::chrono::seconds(30));
      while (!confirmacao() && !Vida->Pronto() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (Vida->Pronto()) r = Vida->Recebe();
      if (r) Anota("FinalizaQueda: the end came with no confirmation to die in");
      else Vida.reset();
    } else {
      r = Vida->Soap("TEF_FinalizarVenda");
    }
    if (r && respondeu)
      DuracaoFim::Anota(G.Nome, std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - inicio));
    const std::string ret = Retorno(r);
    // (A service killed after its answer left cannot be asked for its last error.)
    const std::string erro = r && respondeu && !FMorreuNoInstante ? (ret == "1" ? "" : UltimoErro()) : "";
    Anota(std::string(NomeEv(e)) + " doc " + VendaAtual().Documento + ": " + ret + " " + Notas() + erro);
    LeBanco(l, "", "");
    const bool morreu = std::exchange(FMorreuNoInstante, false);
    // An end that fails naming a card the service undid ("cobre novamente: … (NSU n)") tells the
    // POS that card is no payment any more: it charges again, and a later end of the sale owes
    // it nothing.
    // (A gateway's NSU may carry the token inside a text of its own, as PayGo Web's "N702".)
    if (ret != "1" && erro.find("cobre novamente") != std::string::npos)
      for (auto& a : Aprovacoes) {
        if (a.Venda != static_cast<int>(Vendas.size()) - 1 || a.Estado != NoBanco::Desfeita) continue;
        if (Nomeia(erro, a)) a.Contada = false;
      }
    if (!r) {
      // Died inside the confirmation: the POS never got its answer; the sale is still its sale.
      VendaAtual().FimIncerto = true;
      Vida.reset();
      return;
    }
    // (Died just after its answer left: the POS heard it, the service is started again.)
    if (morreu) Vida.reset();
    // Answered otherwise, the sale is still the POS's: it may pay again, end or cancel it.
    if (ret != "1") return;
    VerificaFim();
    NovaVenda(false);
  }
  // Whether the POS's error names the card ("(NSU n)"; a gateway's NSU may carry the token
  // inside a text of its own, as PayGo Web's "N702").
  static bool Nomeia(const std::string& pErro, const Aprovacao& a) {
    for (size_t i = pErro.find("(NSU "); i != std::string::npos; i = pErro.find("(NSU ", i + 1)) {
      const size_t fim = pErro.find(')', i);
      if (fim != std::string::npos && pErro.substr(i + 5, fim - i - 5).ends_with(a.Token)) return true;
    }
    return false;
  }
  void VerificaFim() { VerificaFim(static_cast<int>(Vendas.size()) - 1); }
  void VerificaFim(int v) {
    for (const auto& a : Aprovacoes)
      if (a.Venda == v && !a.Outra && (a.Contada || a.Danificada) && a.Estado != NoBanco::Confirmada)
        Falha("TEF_FinalizarVenda answered 1 while card " + a.Token + " of the sale is " + NomeBanco(a.Estado) +
              (a.Danificada ? " (its entry unreadable)" : ""));
  }

  void Cancela(Ev e) {
    GaranteVida();
    PalavraDaVendaDeixada();
    VendaAtual().Cancelada = true;
    VendaAtual().Fim = false;
    if (e == Ev::CancelaRecusada) FRecusando = true;
    const Liquidacao l = Modo();
    const std::string t = NovoToken();
    // (PayGo Web's network goes on refusing cancellations until the restart, as a refusing
    // gateway does; the other fakes refuse the step's own.)
    FCncRecusada = e == Ev::CancelaSemRede || (FCncRecusada && G.Tipo == gateways::gpPayGoWeb);
    FOutraRespondida = !FCncRecusada && l != Liquidacao::Recusa;
    // A library gateway runs one cancellation transaction per card of the sale that may stand
    // confirmed, each answered with a token of its own (a script left over is replaced by the
    // next step's); TEF_DIAL's client program answers every CNC of the step alike.
    const bool comprovante = e == Ev::CancelaComprovante;
    std::string tokens = t,
                roteiro = ScriptCancelamento(t, FCncRecusada ? Liquidacao::Recusa : l, comprovante) + ScriptLiquidacao(l);
    if (!Dial) {
      const int v = static_cast<int>(Vendas.size()) - 1;
      bool primeiro = true;
      for (const auto& a : Aprovacoes) {
        if (a.Venda != v || a.Outra || a.Estado == NoBanco::Desfeita || a.Estado == NoBanco::Cancelada) continue;
        if (primeiro) {
          primeiro = false;
          continue;
        }
        const std::string outro = NovoToken();
        tokens += "," + outro;
        roteiro += ScriptCancelamento(outro, FCncRecusada ? Liquidacao::Recusa : l, comprovante) + ScriptLiquidacao(l);
      }
    }
    Script(roteiro);
    const std::string janela = G.Nome + std::string("/TEF_CancelarVenda");
    const auto inicio = std::chrono::steady_clock::now();
    bool vivo = true;
    const auto r = e == Ev::CancelaInstante ? NoInstante(e, "TEF_CancelarVenda", "", janela, vivo)
                                            : Vida->Soap("TEF_CancelarVenda");
    if (r && vivo)
      DuracaoFim::Anota(janela, std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - inicio));
    const std::string ret = Retorno(r);
    const std::string notas = Notas();
    // (A service killed after its answer left cannot be asked for its last error.)
    const std::string erro = r && vivo && ret != "1" ? UltimoErro() : "";
    Anota(std::string(NomeEv(e)) + " doc " + VendaAtual().Documento + ": " + ret + " " + notas + erro);
    // (A cancellation the network refused is no transaction at the gateway: nothing to settle.)
    FCanceladasNoPasso.clear();
    FCancelamentoVivo = r && vivo && e != Ev::CancelaInstante;
    LeBanco(l, "", FOutraRespondida ? tokens : "");
    FCancelamentoVivo = false;
    FCanceladasNoPasso.clear();
    FMorreuNoInstante = false;
    if (G.Tipo != gateways::gpPayGoWeb) FCncRecusada = false;
    const bool cancelado = ret == "1" || notas.find(Notificacao("FazerCancelamento", "Cancelado")) != std::string::npos;
    // A network that takes cancellations leaves no card of the sale charged: a confirmed card
    // is cancelled by its own transaction, from the ledger, not by hand. (But for a sale whose
    // end the POS never heard answered: the end may have been done, and its cancel, which may
    // as well be the next sale's, may fail naming each card that stands confirmed.)
    // (A gateway that cannot undo leaves its cards confirmed: the cancel must then fail.)
    if ((e == Ev::Cancela || e == Ev::CancelaInstante || e == Ev::CancelaComprovante) && r && FOutraRespondida &&
        !G.SemDesfazimento) {
      const int v = static_cast<int>(Vendas.size()) - 1;
      for (const auto& a : Aprovacoes)
        if (a.Venda == v && !a.Outra && !a.Danificada && a.Estado == NoBanco::Confirmada &&
            !(!cancelado && VendaAtual().FimIncerto && Nomeia(erro, a)))
          Falha("TEF_CancelarVenda (" + ret + ", the network taking cancellations) left card " + a.Token +
                " of the sale confirmed");
    }
    if (cancelado) {
      const int v = static_cast<int>(Vendas.size()) - 1;
      for (const auto& a : Aprovacoes)
        if (a.Venda == v && !a.Outra && a.Estado != NoBanco::Desfeita && a.Estado != NoBanco::Cancelada)
          Falha("the POS was told the sale is cancelled (" + ret + ") while card " + a.Token + " is " +
                NomeBanco(a.Estado) + (a.Danificada ? " (its entry unreadable)" : ""));
    }
    if (!r) {
      Vida.reset();
      return;
    }
    // (Died just after its answer left: the POS heard it, the service is started again.)
    if (!vivo) Vida.reset();
    // A cancel the POS heard refused leaves it the sale: it may pay again, end or cancel it.
    if (!cancelado) return;
    NovaVenda(true);
  }

  // CliSiTef's library knows a function by its document, date and the second it started: two
  // cards of a sale are never started within one second at a real counter, so each function
  // the test starts takes a second of its own (and a settlement naming another card's second
  // is told apart from its own).
  void SegundoProprio() const {
    if (G.Tipo != gateways::gpCliSiTef) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::this_thread::sleep_for(std::chrono::milliseconds(1010 - ms % 1000));
  }

  void OutraCancelada() {
    GaranteVida();
    VendaSeguinte();
    SegundoProprio();
    const std::string t = NovoToken();
    FOutraRespondida = true;
    Script(ScriptCancelamento(t, Liquidacao::Aceita) + ScriptLiquidacao(Modo()));
    const auto r = Vida->Soap("TEF_FazerCancelamento",
                              "<pFuncao>0</pFuncao><pRede>REDE</pRede><pNSU>998877</pNSU><pDocumento>" +
                                  VendaAtual().Documento +
                                  "</pDocumento><pDataHoraTransacao>2026-01-01T10:00:00</pDataHoraTransacao>"
                                  "<pValor>5</pValor>");
    Anota(std::string("OutraCancelada: ") + Retorno(r) + " " + Notas());
    LeBanco(Modo(), "", t, true);
  }

  // The ledger's files as the service left them (an entry's settled mark, 899-001, beside it).
  std::string Livro() const {
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(Pasta + "/TEF", ec)) {
      if (!f.is_regular_file(ec)) continue;
      std::string nome = f.path().filename().string();
      if (nome.ends_with(".tef")) {
        const std::string texto = test::ReadFile(f.path());
        const auto m = test::RegexBusca(texto, "899-001 = ([^\r\n]*)");
        nome += "(" + (m.empty() ? std::string() : m[1]) + ")";
      }
      r.push_back(nome);
    }
    std::sort(r.begin(), r.end());
    std::string texto;
    for (const auto& n : r) texto += (texto.empty() ? "" : " ") + n;
    return texto.empty() ? "nothing" : texto;
  }

  // The names of the ledger's entries.
  std::vector<std::string> Entradas() const {
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(Pasta + "/TEF", ec))
      if (f.path().extension() == ".tef") r.push_back(f.path().filename().string());
    return r;
  }

  void Danifica(Ev e) {
    Vida.reset();
    std::error_code ec;
    std::vector<fs::path> entradas;
    for (const auto& f : fs::directory_iterator(Pasta + "/TEF", ec))
      if (f.path().extension() == ".tef") entradas.push_back(f.path());
    std::sort(entradas.begin(), entradas.end());
    std::string qual = "(no entry)";
    for (const auto& f : entradas) {
      const std::string texto = test::ReadFile(f);
      Aprovacao* dona = nullptr;
      // (A field holding the token whole: the token's digits also turn up inside dates and
      // times of other fields.)
      for (auto& a : Aprovacoes)
        if (!a.Outra && (texto.find("= " + a.Token + "\r") != std::string::npos ||
                         texto.find("= " + a.Token + "\n") != std::string::npos))
          dona = &a;
      if (!dona) continue;
      dona->Danificada = true;
      FDanificado = f;
      test::WriteFile(f, e == Ev::DanificaVazio ? std::string() : std::string("\x01\xff\x7f lixo \x00\x02", 12));
      qual = f.filename().string() + " (approval " + dona->Token + ")";
      break;
    }
    Reinicia(std::string(NomeEv(e)) + " " + qual);
  }

  // --- two calls at once ---
  // The operations the service began since the last look, in the order it began them: each
  // writes its "- TEF_…" line once it holds the operation; a call refused busy writes none.
  std::vector<std::string> OperacoesNoLog() {
    std::vector<std::string> r;
    std::vector<fs::path> arquivos;
    std::error_code ec;
    for (auto i = fs::recursive_directory_iterator(Pasta + "/Logs", ec); !ec && i != fs::recursive_directory_iterator();
         i.increment(ec))
      if (i->is_regular_file(ec) && i->path().extension() == ".log") arquivos.push_back(i->path());
    std::sort(arquivos.begin(), arquivos.end());
    for (const auto& f : arquivos) {
      const std::string texto = test::ReadFile(f);
      auto& visto = FLogVisto[f.string()];
      std::stringstream ss(texto.substr(std::min<size_t>(visto, texto.size())));
      visto = texto.size();
      for (std::string l; std::getline(ss, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        for (const char* op : {"TEF_FinalizarVenda", "TEF_CancelarVenda", "TEF_FazerPagamento"})
          if (l == std::string("- ") + op) r.push_back(op);
      }
    }
    return r;
  }
  // A cancel's scripts: one cancellation transaction per card of the sale that may stand
  // confirmed (pMais: cards the step adds first), each answered with a token of its own.
  std::pair<std::string, std::string> RoteiroCancela(Liquidacao l, int pMais) {
    const std::string t = NovoToken();
    std::string tokens = t, roteiro = ScriptCancelamento(t, FCncRecusada ? Liquidacao::Recusa : l) + ScriptLiquidacao(l);
    if (Dial) return {tokens, roteiro};
    int cartoes = pMais;
    for (const auto& a : Aprovacoes)
      cartoes += a.Venda == static_cast<int>(Vendas.size()) - 1 && !a.Outra && a.Estado != NoBanco::Desfeita &&
                 a.Estado != NoBanco::Cancelada;
    for (int i = 1; i < cartoes; ++i) {
      const std::string outro = NovoToken();
      tokens += "," + outro;
      roteiro += ScriptCancelamento(outro, FCncRecusada ? Liquidacao::Recusa : l) + ScriptLiquidacao(l);
    }
    return {tokens, roteiro};
  }
  // PayGo Web answers a cancellation apart from a payment (its operation's own lines), so a
  // payment and a cancel sent together each take their own, whichever runs first.
  static std::string ApartePGW(const std::string& s) {
    std::stringstream ss(s);
    std::string r;
    for (std::string l; std::getline(ss, l);) {
      if (l.starts_with("PW_iExecTransac ")) l = "PW_iExecTransac.34" + l.substr(15);
      else if (l.starts_with("PW_iGetResult.")) l = "PW_iGetResult.34." + l.substr(14);
      r += l + "\n";
    }
    return r;
  }

  // Two calls sent at once. Which ran, and in which order, is read from the service's log;
  // the model of each call that ran is applied in that order, and the bank read once under
  // the last one's state. A call refused busy changes nothing and is answered so.
  void Juntas(Ev e) {
    GaranteVida();
    const bool paga = e == Ev::PagaCancelaJuntas;
    const std::string op[2] = {paga ? "TEF_FazerPagamento" : "TEF_FinalizarVenda",
                               e == Ev::FinalizaJuntas ? "TEF_FinalizarVenda" : "TEF_CancelarVenda"};
    const bool cancela = op[1] == "TEF_CancelarVenda";
    const Liquidacao l = Modo();
    FMorreNa = 1;
    // (The sale a left one's next card begins is the card's: the POS pays it on its new document.)
    if (paga) {
      VendaSeguinte();
      SegundoProprio();
    }
    std::string tp, tokens, roteiro;
    // AuttarWeb's and CliSiTef's fakes answer a payment's and a cancellation's transactions from
    // the same lines, in the order they start: the payment's come first. When the cancel may
    // run a cancellation transaction (a card of the sale may stand confirmed) the payment is
    // sent a little ahead, so that it is the one to run first (the cancel found it running).
    bool adiante = false;
    if (paga && (G.Tipo == gateways::gpAuttarWeb || G.Tipo == gateways::gpCliSiTef))
      for (const auto& a : Aprovacoes)
        adiante = adiante || (a.Venda == static_cast<int>(Vendas.size()) - 1 && !a.Outra && a.Estado == NoBanco::Confirmada);
    if (paga) {
      tp = NovoToken();
      roteiro = ScriptAprovada(tp) + ScriptLiquidacao(l);
    }
    if (cancela) {
      FCncRecusada = FCncRecusada && G.Tipo == gateways::gpPayGoWeb;
      FOutraRespondida = !FCncRecusada && l != Liquidacao::Recusa;
      auto [t, r] = RoteiroCancela(l, paga ? 1 : 0);
      tokens = t;
      if (paga && G.Tipo == gateways::gpPayGoWeb) r = FRecusando || FCncRecusada ? "" : ApartePGW(r);
      roteiro += r;
      // AuttarWeb and CliSiTef: the payment's and the cancellations' answers share the lines,
      // taken in the order the transactions start.
      FTokensEmOrdem.clear();
      if (paga && (G.Tipo == gateways::gpAuttarWeb || G.Tipo == gateways::gpCliSiTef) && FOutraRespondida) {
        FTokensEmOrdem.push_back(tp);
        std::stringstream ss(tokens);
        for (std::string x; std::getline(ss, x, ',');) FTokensEmOrdem.push_back(x);
      }
    } else {
      roteiro += ScriptLiquidacao(l);
    }
    Script(roteiro);
    const std::string parametros[2] = {paga ? Pagamento() : "", ""};
    OperacoesNoLog();
    const auto antes = std::chrono::steady_clock::now();
    std::optional<std::string> r;
    // Mostly both at once; now and then one sent later, by a moment drawn from the sequence, the
    // step and the seed within the other's usual length, so that it may also come after the
    // other's end and both run one after the other.
    std::mt19937 g(static_cast<uint32_t>(
        std::hash<std::string>{}(FLetras + "#juntas#" + std::to_string(Passo) + "#" + std::to_string(FSemente))));
    int64_t atraso = 0;
    if (g() % 2) {
      const auto janela = DuracaoFim::Janela(paga ? G.Nome + std::string("/TEF_FazerPagamento") : std::string(G.Nome));
      atraso = static_cast<int64_t>(std::uniform_real_distribution<double>(0.0, 1.5)(g) *
                                    static_cast<double>(janela.count()));
      if (g() % 2) atraso = -atraso;
    }
    if (adiante) atraso = std::max<int64_t>(atraso, 0) + 3000;
    if (Vida->Envia("__juntas", Empacota({op[0], parametros[0], op[1], parametros[1], std::to_string(atraso)})))
      r = Vida->Recebe();
    const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - antes);
    const auto partes = r ? Desempacota(*r) : std::vector<std::string>{};
    if (partes.size() != 3) {
      Falha("no answer to the two calls sent together");
      Vida.reset();
      FTokensEmOrdem.clear();
      return;
    }
    const std::string ret[2] = {Retorno(partes[0]), Retorno(partes[1])};
    const std::string notas = Notas();
    const auto rodaram = OperacoesNoLog();
    // The order the calls ran in: by their lines in the log; two ends, alike there, by which
    // answered first (one refused busy: the one that answered something else, or either).
    std::vector<int> ordem;
    if (op[0] != op[1]) {
      for (const auto& o : rodaram)
        for (int i = 0; i < 2; ++i)
          if (o == op[i] && std::find(ordem.begin(), ordem.end(), i) == ordem.end()) ordem.push_back(i);
    } else if (rodaram.size() >= 2) {
      ordem = {partes[2] == "21" ? 1 : 0, partes[2] == "21" ? 0 : 1};
    } else if (rodaram.size() == 1) {
      ordem = {ret[0] == "-1" && ret[1] != "-1" ? 1 : 0};
    }
    std::string texto;
    for (const int i : ordem) texto += std::string(texto.empty() ? "" : " then ") + op[i];
    Anota(std::string(NomeEv(e)) + " doc " + VendaAtual().Documento + ": " + op[0] + " " + ret[0] + ", " + op[1] + " " +
          ret[1] + " (" + std::to_string(ms.count()) + " us, " + std::to_string(atraso) + " us apart; ran: " + (texto.empty() ? "none" : texto) + ") " + notas);
    if (rodaram.size() > 2 || (op[0] != op[1] && ordem.size() != rodaram.size()))
      Falha("the log shows other calls than the two sent: " + std::to_string(rodaram.size()));
    if (ordem.empty()) Falha("neither of the two calls sent together ran");
    if (adiante && !ordem.empty() && ordem.front() != 0)
      Falha("(the fake) the cancel, sent after the payment, ran first: its lines were the payment's");
    for (int i = 0; i < 2; ++i) {
      const bool rodou = std::find(ordem.begin(), ordem.end(), i) != ordem.end();
      const bool ocupado = i == 0 && paga ? ret[i].find("em andamento") != std::string::npos : ret[i] == "-1";
      if (!rodou && !ocupado) Falha(op[i] + ", refused while the other ran, answered " + ret[i]);
      if (rodou && paga && i == 0 && ret[i].find("em andamento") != std::string::npos)
        Falha(op[i] + " ran and was answered busy: " + ret[i]);
    }
    // The last error is the last call's that failed (a busy refusal's own is no call's).
    std::string erro;
    if (!ordem.empty() && ret[ordem.back()] != "1" && !(paga && ordem.back() == 0)) {
      erro = UltimoErro();
      if (erro.find("em andamento") != std::string::npos) erro.clear();
    }
    // The model of each call that ran, in its order.
    bool pagou = false, cancelou = false;
    int vCancela = -1;
    std::vector<int> fins;  // the sales an end answered 1 for
    int vFimFalho = -1;     // the sale of the last end answered otherwise
    for (const int i : ordem) {
      const bool ultimo = i == ordem.back();
      if (op[i] == "TEF_FazerPagamento") {
        VendaAtual().Fim = VendaAtual().Cancelada = false;
        FVendaPagamento = static_cast<int>(Vendas.size()) - 1;
        pagou = true;
      } else if (op[i] == "TEF_FinalizarVenda") {
        PalavraDaVendaDeixada();
        VendaAtual().Fim = true;
        VendaAtual().Cancelada = false;
        if (ret[i] == "1") {
          fins.push_back(static_cast<int>(Vendas.size()) - 1);
          NovaVenda(false);
        } else if (ultimo) {
          vFimFalho = static_cast<int>(Vendas.size()) - 1;
        }
      } else {
        PalavraDaVendaDeixada();
        VendaAtual().Cancelada = true;
        VendaAtual().Fim = false;
        vCancela = static_cast<int>(Vendas.size()) - 1;
        cancelou = ret[i] == "1" || notas.find(Notificacao("FazerCancelamento", "Cancelado")) != std::string::npos;
        if (cancelou) NovaVenda(true);
      }
    }
    const bool cancelaRodou = vCancela >= 0;
    // Both answered 1 only when the second began after the first was answered (the other way
    // it is refused busy): to the service it is then the next sale's word, with no card, which
    // it cannot tell from a POS that heard the first answer. VX_TEF_EXPLORAR_JUNTAS_ESTRITO
    // fails the run on it.
    if (!fins.empty() && cancelou) {
      const std::string texto = "TEF_FinalizarVenda and TEF_CancelarVenda sent together both answered 1";
      if (const char* estrito = std::getenv("VX_TEF_EXPLORAR_JUNTAS_ESTRITO"); estrito && *estrito) Falha(texto);
      else Anota("   " + texto + " (the second ran after the first was answered)");
    }
    FTokenPagamento.clear();
    if (!cancelaRodou || !paga) FTokensEmOrdem.clear();
    if (pagou && cancelaRodou && ordem.front() == 0) FVendaCanceladaDepois = vCancela;
    const bool primeiroEncerrou = ordem.size() == 2 && (ordem.front() == 0 ? !fins.empty() : cancelou);
    if (ordem.size() == 2 && op[0] != op[1] && !paga && !primeiroEncerrou) {
      FVendaAmbas = vCancela;
      FFimPrimeiro = ordem.front() == 0;
      FFaseAmbas = 0;
    }
    LeBanco(l, pagou ? tp : "", cancelaRodou && FOutraRespondida ? tokens : "", pagou);
    FVendaPagamento = FVendaCanceladaDepois = FVendaAmbas = -1;
    FAntesDoPagamento = false;
    FTokensEmOrdem.clear();
    if (cancela && G.Tipo != gateways::gpPayGoWeb) FCncRecusada = false;
    // The bank under the calls' answers.
    for (const int v : fins) VerificaFim(v);
    if (vFimFalho >= 0 && erro.find("cobre novamente") != std::string::npos)
      for (auto& a : Aprovacoes)
        if (a.Venda == vFimFalho && a.Estado == NoBanco::Desfeita && Nomeia(erro, a)) a.Contada = false;
    // (As for a cancel alone: a gateway that cannot undo leaves its cards confirmed.)
    if (cancelaRodou && FOutraRespondida && !cancelou && !G.SemDesfazimento)
      for (const auto& a : Aprovacoes)
        if (a.Venda == vCancela && !a.Outra && !a.Danificada && a.Estado == NoBanco::Confirmada &&
            !(Vendas[vCancela].FimIncerto && Nomeia(erro, a)))
          Falha("TEF_CancelarVenda (" + ret[1] + ", the network taking cancellations) left card " + a.Token +
                " of the sale confirmed");
    if (cancelou)
      for (const auto& a : Aprovacoes)
        if (a.Venda == vCancela && !a.Outra && a.Estado != NoBanco::Desfeita && a.Estado != NoBanco::Cancelada)
          Falha("the POS was told the sale is cancelled (" + ret[1] + ") while card " + a.Token + " is " +
                NomeBanco(a.Estado) + (a.Danificada ? " (its entry unreadable)" : ""));
    if (pagou) {
      const std::string tok = FTokenPagamento.empty() ? tp : FTokenPagamento;
      if (Aprovacao* a = PorToken(tok)) {
        a->Contada = Tem(NovasNotificacoesDe(notas), Notificacao("Finalizado", "OK"));
        if (a->Contada && a->Estado == NoBanco::Desfeita && !(cancelaRodou && ordem.front() == 0))
          Falha("the POS was told \"Finalizado OK\" for approval " + a->Token + ", undone at once");
      }
    }
  }
  // The notifications of a step's text, one per body.
  static std::vector<std::string> NovasNotificacoesDe(const std::string& pNotas) {
    std::vector<std::string> r;
    for (size_t i = 0; i < pNotas.size();) {
      const size_t fim = pNotas.find("} ", i);
      if (fim == std::string::npos) break;
      r.push_back(pNotas.substr(i, fim + 1 - i));
      i = fim + 2;
    }
    return r;
  }

  void Aplica(Ev e) {
    switch (e) {
      case Ev::Paga:
      case Ev::Negada:
      case Ev::PagaQueda:
      case Ev::PagaSemAviso:
      case Ev::PagaSemAvisoLida:
      case Ev::PagaOuvidaQueda:
      case Ev::PagaInstante:
      case Ev::PagaSemEspaco: return Paga(e);
      case Ev::Finaliza:
      case Ev::FinalizaRecusada:
      case Ev::FinalizaQueda:
      case Ev::FinalizaMorte:
      case Ev::FinalizaInstante: return Finaliza(e);
      case Ev::Cancela:
      case Ev::CancelaRecusada:
      case Ev::CancelaInstante:
      case Ev::CancelaSemRede:
      case Ev::CancelaComprovante: return Cancela(e);
      case Ev::AtivaInstante: {
        // The service restarts; its activation, which settles what the ledger holds, is killed
        // at a moment of it. The next step finds it down.
        Vida.reset();
        Levanta();
        const std::string t = Dial ? NovoToken() : "";
        FOutraRespondida = true;
        Script(ScriptAtivacao() + (Dial ? ScriptCancelamento(t, Modo()) : ""));
        bool vivo = true;
        const auto r = NoInstante(e, "TEF_Ativar", Ativacao(G.Tipo), G.Nome + std::string("/TEF_Ativar"), vivo);
        Anota(std::string(NomeEv(e)) + ": TEF_Ativar " + Retorno(r) + " " + Notas());
        LeBanco(Liquidacao::Aceita, "", t);
        FMorreuNoInstante = false;
        Vida.reset();
        return;
      }
      case Ev::FinalizaCancelaJuntas:
      case Ev::PagaCancelaJuntas:
      case Ev::FinalizaJuntas: return Juntas(e);
      case Ev::DiaSeguinte:
        ++FDias;
        if (Vida) Vida->Soap("__relogio", std::to_string(FDias));
        Anota("DiaSeguinte: the service's clock " + std::to_string(FDias) + " day(s) ahead");
        return;

      case Ev::Reinicia:
        Vida.reset();
        return Reinicia("Reinicia");
      case Ev::Reativa:
        GaranteVida();
        return Ativa("Reativa");
      case Ev::AtivaOutro: {
        GaranteVida();
        const TZUZiTEFDTipo outro = G.Tipo == gateways::gpAuttarWeb ? gateways::gpPayGoWeb : gateways::gpAuttarWeb;
        Ativa("AtivaOutro", outro);
        return Ativa("AtivaOutro, back");
      }
      case Ev::DanificaVazio:
      case Ev::DanificaLixo: return Danifica(e);
      case Ev::OutraCancelada: return OutraCancelada();
      case Ev::Abandona:
        Anota("Abandona doc " + VendaAtual().Documento);
        FAbandonou = true;
        return;
    }
  }

  bool Banese() const { return std::string_view(G.Protocolo) == "banese"; }

  const GatewayExplorado& G;
  const test::FakeVendorLibrary* Lib;
  test::TClienteIntpos* Dial;
  size_t FPedidos = 0;  // TEF_DIAL: the requests its client program read already accounted for
  test::CallbackListener& Pos;
  std::string Pasta, Drive, Caminho;
  std::unique_ptr<VidaServico> Vida;
  std::vector<Venda> Vendas;
  std::vector<Aprovacao> Aprovacoes;
  int Passo = 0, FTokens = 0;
  std::string FLetras;  // the sequence run, for the seeded moments of its kills
  uint32_t FSemente = 0;  // the run's seed, for the moments drawn by time
  // The step's service died at a moment drawn by time: the last settlement that reached the
  // gateway may never have been heard.
  bool FMorreuNoInstante = false;
  int FMorreNa = 1;     // which settlement call of the step the service dies in
  int FDias = 0;        // how many days the service's clock runs ahead of the machine's
  bool FAbandonou = false;  // the POS left the sale; the service learns it at the next card
  size_t FMarca = 0;
  std::string FCancelando, FUltimas;
  bool FRecusando = false, FCncRecusada = false, FOutraRespondida = true;
  bool FIniciou = false;  // the step reached the gateway (a transaction or a settlement)
  fs::path FDanificado;
  // Two calls at once: the sale a payment's card belongs to (-1: the current one); the tokens
  // the step's transactions take in the order they start, when a payment's and a cancel's
  // answers share the library's lines (empty: each its own), and the one the payment took.
  int FVendaPagamento = -1;
  int FVendaCanceladaDepois = -1;  // the sale a cancel that ran after the step's payment cancelled
  bool FAntesDoPagamento = false;  // reading what reached the gateway before that payment's transaction
  int FVendaAmbas = -1;      // the sale an end and a cancel of the step both spoke of (the first not answered 1)
  bool FFimPrimeiro = false;  // of those, the end ran first
  int FFaseAmbas = 0;         // whose settlements were read so far (1: the first call's, 2: the second's)
  std::vector<std::string> FTokensEmOrdem;
  std::string FTokenPagamento;
  // A cancel the service lived through, and the cards its approved cancellations cancelled.
  bool FCancelamentoVivo = false;
  std::vector<std::string> FCanceladasNoPasso;
  std::map<std::string, uintmax_t> FLogVisto;  // how much of each log file the steps before read
};

// --- the generator -----------------------------------------------------------------------

using test::Sanitizado;
int Ambiente(const char* pNome, int pPadrao) { return test::AmbienteInt(pNome, pPadrao); }

// Every short day at the level of sales: two one-card sales, the first left in each way the
// POS or the service can leave it and the second ended or cancelled on the document (reused
// when the first was cancelled); and one one-card sale with one thing more before its end or
// cancel (another card, a denied one, another transaction's cancel, a restart, an
// activation, an entry damaged).
std::vector<Sequencia> Dias() {
  std::vector<Sequencia> r;
  for (const Ev fim : {Ev::Finaliza, Ev::FinalizaQueda, Ev::Cancela, Ev::CancelaRecusada, Ev::CancelaSemRede, Ev::Abandona})
    for (const Ev depois : {Ev::Finaliza, Ev::Cancela}) r.push_back({Ev::Paga, fim, Ev::Paga, depois});
  for (const Ev meio : {Ev::Paga, Ev::Negada, Ev::OutraCancelada, Ev::Reinicia, Ev::Reativa, Ev::AtivaOutro,
                        Ev::DanificaVazio, Ev::DanificaLixo})
    for (const Ev fim : {Ev::Finaliza, Ev::Cancela}) r.push_back({Ev::Paga, meio, fim});
  // The POS's word refused, then its next word on the same sale: two cards (the gateways that
  // settle a card before the next one confirmed the first), or a card confirmed for a denied
  // second one.
  const std::vector<Sequencia> depois = {{Ev::Finaliza},          {Ev::Cancela},           {Ev::Paga, Ev::Finaliza},
                                         {Ev::Paga, Ev::Cancela}, {Ev::Reinicia, Ev::Cancela}, {Ev::Paga, Ev::Reinicia, Ev::Cancela},
                                         {Ev::Reinicia, Ev::Finaliza}};
  for (const Ev recusa : {Ev::FinalizaRecusada, Ev::CancelaRecusada, Ev::CancelaSemRede})
    for (const Ev segundo : {Ev::Paga, Ev::Negada})
      for (const auto& d : depois) {
        Sequencia s = {Ev::Paga, segundo, recusa};
        s.insert(s.end(), d.begin(), d.end());
        r.push_back(s);
      }
  // An activation or a restart between two cards of one sale, then its end or cancel.
  for (const Ev meio : {Ev::Reativa, Ev::Reinicia, Ev::AtivaOutro})
    for (const Ev fim : {Ev::Finaliza, Ev::Cancela}) r.push_back({Ev::Paga, meio, Ev::Paga, fim});
  // A card confirmed (the service dying inside the end's confirmation), then cancelled.
  for (const Ev depois : {Ev::Cancela, Ev::Reinicia})
    r.push_back({Ev::Paga, Ev::FinalizaQueda, depois, Ev::Cancela});
  // Two cards, the service killed at a moment of the sale's end drawn by time (its files half
  // written, a confirmation on its way, the end done and its answer not yet sent), then the
  // POS's next word on the sale.
  for (const auto& d : std::vector<Sequencia>{{Ev::Cancela}, {Ev::Finaliza}, {Ev::Paga, Ev::Cancela}}) {
    Sequencia s = {Ev::Paga, Ev::Paga, Ev::FinalizaInstante};
    s.insert(s.end(), d.begin(), d.end());
    r.push_back(s);
  }
  // The service killed at a moment of another call drawn by time: the sale's cancel (then the
  // POS's next word), a card's payment after its approval, the start that settles what a dead
  // service left.
  for (const Ev depois : {Ev::Cancela, Ev::Finaliza}) r.push_back({Ev::Paga, Ev::Paga, Ev::CancelaInstante, depois});
  for (const Ev depois : {Ev::Finaliza, Ev::Cancela}) r.push_back({Ev::Paga, Ev::PagaInstante, depois});
  r.push_back({Ev::Paga, Ev::PagaQueda, Ev::AtivaInstante, Ev::Finaliza});
  r.push_back({Ev::Paga, Ev::FinalizaQueda, Ev::AtivaInstante, Ev::Cancela});
  // The next day: the sale goes on past midnight, or what a dead service left of yesterday's
  // sale is settled at today's start.
  for (const Ev fim : {Ev::Finaliza, Ev::Cancela}) {
    r.push_back({Ev::Paga, Ev::DiaSeguinte, fim});
    r.push_back({Ev::Paga, Ev::DiaSeguinte, Ev::Reinicia, fim});
  }
  r.push_back({Ev::Paga, Ev::PagaQueda, Ev::DiaSeguinte, Ev::Reinicia, Ev::Finaliza});
  r.push_back({Ev::Paga, Ev::FinalizaQueda, Ev::DiaSeguinte, Ev::Reinicia, Ev::Cancela});
  // Two calls of the POS at once: its end and cancel of a sale of two cards, of one whose end the
  // service died in, or after a restart; a card and the sale's cancel; two ends.
  r.push_back({Ev::Paga, Ev::Paga, Ev::FinalizaCancelaJuntas});
  r.push_back({Ev::Paga, Ev::FinalizaQueda, Ev::FinalizaCancelaJuntas});
  r.push_back({Ev::Paga, Ev::Reinicia, Ev::FinalizaCancelaJuntas});
  r.push_back({Ev::Paga, Ev::Paga, Ev::PagaCancelaJuntas, Ev::Finaliza});
  r.push_back({Ev::Paga, Ev::Paga, Ev::FinalizaJuntas, Ev::Cancela});
  // Another transaction's cancellation approved while the gateway refuses every settlement (its
  // confirmation refused, the POS told it failed), then more cards of the sale: the cancellation
  // must not stay pending at the library under a number a later card takes again.
  r.push_back({Ev::Paga, Ev::Cancela, Ev::Paga, Ev::CancelaRecusada, Ev::Cancela, Ev::Paga, Ev::OutraCancelada,
               Ev::CancelaSemRede, Ev::Finaliza, Ev::PagaQueda, Ev::Cancela, Ev::PagaQueda});
  // A card confirmed (before the next card, or by an end the service died in), then the sale's
  // cancel whose cancellation's receipt the printer does not take after a restart.
  for (const Ev confirma : {Ev::Paga, Ev::FinalizaQueda}) {
    r.push_back({Ev::Paga, confirma, Ev::Reinicia, Ev::CancelaComprovante});
    r.push_back({Ev::Paga, confirma, Ev::CancelaComprovante, Ev::Cancela});
  }
  // A card whose notification the POS may or may not have had, then the sale's end or cancel.
  for (const Ev aviso : {Ev::PagaSemAviso, Ev::PagaSemAvisoLida, Ev::PagaOuvidaQueda, Ev::PagaQueda})
    for (const auto& d : std::vector<Sequencia>{{Ev::Finaliza}, {Ev::Cancela}, {Ev::Paga, Ev::Finaliza},
                                                {Ev::Reinicia, Ev::Paga, Ev::Finaliza}, {Ev::Negada, Ev::Finaliza}}) {
      Sequencia s = {aviso};
      s.insert(s.end(), d.begin(), d.end());
      r.push_back(s);
    }
  return r;
}

// Every sequence up to pPassos events that starts with a card being paid (nothing before one
// has anything to settle).
std::vector<Sequencia> Exaustivas(int pPassos) {
  std::vector<Sequencia> r, nivel = {{Ev::Paga},         {Ev::PagaQueda},        {Ev::PagaSemEspaco},
                                     {Ev::PagaSemAviso}, {Ev::PagaSemAvisoLida}, {Ev::PagaOuvidaQueda}};
  for (int n = 1; n <= pPassos && !nivel.empty(); ++n) {
    r.insert(r.end(), nivel.begin(), nivel.end());
    std::vector<Sequencia> proximo;
    if (n < pPassos)
      for (const auto& s : nivel)
        for (const Ev e : kEventos) {
          auto t = s;
          t.push_back(e);
          proximo.push_back(t);
        }
    nivel = std::move(proximo);
  }
  return r;
}

// A seeded sample of longer sequences drawn from a grammar of a store's sales rather than
// from uniform letters: a day is sales one after the other; a sale is one to three cards
// (mostly approved, some denied, approved with the POS never told, approved with the disk
// full), now and then something in between (a restart, an activation, another
// transaction's cancel, an entry damaged), and the POS's word at its end (end, cancel, the
// gateway refusing the cancel, the network refusing it, the service dying in the end, the
// sale left); a sale whose end the service died in is often cancelled next, by a POS that
// never got its answer. One day in three is a long day of one short sale repeated (one card,
// nothing in between, the same word at its end: five sales left in a row, a document
// cancelled and reused again and again).
std::vector<Sequencia> Amostra(int pQuantas, int pDe, int pAte, uint32_t pSemente) {
  std::mt19937 g(pSemente);
  const auto escolhe = [&](std::initializer_list<std::pair<Ev, int>> pPesos) {
    int total = 0;
    for (const auto& p : pPesos) total += p.second;
    int x = std::uniform_int_distribution<int>(0, total - 1)(g);
    for (const auto& p : pPesos)
      if ((x -= p.second) < 0) return p.first;
    return pPesos.begin()->first;
  };
  const auto chance = [&](int pPorCento) { return std::uniform_int_distribution<int>(0, 99)(g) < pPorCento; };
  const auto algoNoMeio = [&] {
    return escolhe({{Ev::Reinicia, 2}, {Ev::Reativa, 1}, {Ev::AtivaOutro, 1}, {Ev::OutraCancelada, 2},
                    {Ev::DanificaVazio, 2}, {Ev::DanificaLixo, 2}, {Ev::AtivaInstante, 1}, {Ev::DiaSeguinte, 1}});
  };
  const auto venda = [&] {
    Sequencia v;
    const int cartoes = 1 + (chance(40) ? 1 + (chance(30) ? 1 : 0) : 0);
    for (int c = 0; c < cartoes; ++c) {
      v.push_back(escolhe({{Ev::Paga, 10}, {Ev::Negada, 3}, {Ev::PagaQueda, 2}, {Ev::PagaSemEspaco, 2},
                           {Ev::PagaSemAviso, 1}, {Ev::PagaSemAvisoLida, 1}, {Ev::PagaOuvidaQueda, 2},
                           {Ev::PagaInstante, 1}}));
      if (chance(30)) v.push_back(algoNoMeio());
    }
    const Ev fim = escolhe({{Ev::Finaliza, 4}, {Ev::FinalizaQueda, 2}, {Ev::Cancela, 3}, {Ev::CancelaRecusada, 2},
                            {Ev::CancelaSemRede, 2}, {Ev::Abandona, 2}, {Ev::FinalizaRecusada, 2},
                            {Ev::FinalizaMorte, 2}, {Ev::CancelaInstante, 1}, {Ev::CancelaComprovante, 1}});
    v.push_back(fim);
    if ((fim == Ev::FinalizaQueda || fim == Ev::FinalizaMorte) && chance(50)) v.push_back(Ev::Cancela);
    // A cancel the POS never heard answered: it asks again.
    if (fim == Ev::CancelaInstante && chance(70)) v.push_back(Ev::Cancela);
    // A word refused: the POS says its next one on the same sale.
    if ((fim == Ev::FinalizaRecusada || fim == Ev::CancelaRecusada || fim == Ev::CancelaSemRede) && chance(70))
      v.push_back(escolhe({{Ev::Finaliza, 2}, {Ev::Cancela, 2}, {Ev::Paga, 1}, {Ev::Reinicia, 1}}));
    return v;
  };
  const auto curta = [&] {
    return Sequencia{escolhe({{Ev::Paga, 4}, {Ev::Negada, 1}, {Ev::PagaQueda, 1}}),
                     escolhe({{Ev::Finaliza, 1}, {Ev::FinalizaQueda, 1}, {Ev::Cancela, 1}, {Ev::CancelaRecusada, 1},
                              {Ev::CancelaSemRede, 1}, {Ev::Abandona, 1}})};
  };
  std::vector<Sequencia> r;
  for (int i = 0; i < pQuantas; ++i) {
    const bool repete = chance(33);
    const size_t n = static_cast<size_t>(std::uniform_int_distribution<int>(repete ? pAte - 3 : pDe, pAte)(g));
    const Sequencia primeira = repete ? curta() : venda();
    Sequencia s;
    while (s.size() < n) {
      const Sequencia v = repete || s.empty() ? primeira : venda();
      s.insert(s.end(), v.begin(), v.end());
    }
    // A day ends where it stops: a sale left half-way is still a sale (the epilogue restart
    // settles what the POS was never told of).
    s.resize(n);
    r.push_back(s);
  }
  return r;
}

class LiquidacaoExplorador : public ::testing::Test {
 protected:
  test::CallbackListener pos;
  std::vector<std::unique_ptr<test::TempDir>> pastasProntas;
};

TEST_F(LiquidacaoExplorador, EverySequenceKeepsTheSettlementRule) {
  const int passos = Ambiente("VX_TEF_EXPLORAR_PASSOS", 2);
  const int amostras = Ambiente("VX_TEF_EXPLORAR_AMOSTRAS", 12);
  const uint32_t semente = static_cast<uint32_t>(Ambiente("VX_TEF_EXPLORAR_SEMENTE", 72));
  std::vector<Sequencia> sequencias;
  if (const char* uma = std::getenv("VX_TEF_EXPLORAR_SEQUENCIA"); uma && *uma) {
    Sequencia s;
    for (const char* c = uma; *c; ++c) s.push_back(static_cast<Ev>(*c));
    sequencias.push_back(s);
  } else {
    sequencias = Exaustivas(passos);
    const auto dias = Dias();
    sequencias.insert(sequencias.end(), dias.begin(), dias.end());
    const auto mais = Amostra(amostras, 3, 12, semente);
    sequencias.insert(sequencias.end(), mais.begin(), mais.end());
    // The sanitized build runs one sequence in so many of them, spread over the whole list:
    // it is there for the memory checks, at several times the plain build's cost per run; the
    // plain build explores them all.
    if (const int parte = std::max(1, Ambiente("VX_TEF_EXPLORAR_PARTE", Sanitizado() ? 10 : 1)); parte > 1) {
      std::vector<Sequencia> umaEmN;
      for (size_t i = 0; i < sequencias.size(); i += static_cast<size_t>(parte)) umaEmN.push_back(sequencias[i]);
      sequencias = std::move(umaEmN);
    }
  }
  if (std::getenv("VX_TEF_EXPLORAR_LISTA")) {
    // Only the sequences, one a line (to see what a seed draws).
    for (const auto& s : sequencias) std::cout << Letras(s) << "\n";
    return;
  }
  const std::string filtro = std::getenv("VX_TEF_EXPLORAR_GATEWAYS") ? std::getenv("VX_TEF_EXPLORAR_GATEWAYS") : "";
  // The runs go on side by side: most of a run's time is the service's own pauses (a final
  // message's minimum display time), not work.
  const int paralelo = std::max(1, Ambiente("VX_TEF_EXPLORAR_PARALELO", 12));
  const auto inicio = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<test::FakeVendorLibrary>> prontas;
  // A file-exchange gateway's files under a run's drive folder (as the gateway names them), to
  // be placed under each run's own drive. A client the gateway never starts (Banese's, and
  // those whose program it finds otherwise: PayGo's, Auttar's) runs from a folder of its own.
  const std::string unidade = "/@unidade@";
  const auto arquivosDe = [&](const GatewayExplorado& g) {
    const test::ScopedEnv e("VEXOLL_UNIDADE_C", unidade);
    TZUZiTEFD t;
    const auto& d = *t.Gateway(g.Tipo);
    // (A client with files of its own is named by its own files, not the intpos ones.)
    if (const auto* p = dynamic_cast<const gateways::TZUZiTEFDClassArqProprio*>(&d))
      return test::TArquivosCliente{unidade + "/bcard/cliente.py", p->ArqReq(), p->ArqResp(), p->ArqSTS(),
                                    p->ArqTemp(), g.Protocolo};
    const std::string programa = d.GPExeName().empty() ? unidade + "/cliente/" + g.Nome + ".py" : d.GPExeName();
    return test::TArquivosCliente{programa, d.ArqReq(), d.ArqResp(), d.ArqSTS(), d.ArqTemp(), g.Protocolo};
  };
  const auto naUnidade = [&](std::string f, const std::string& pDrive) {
    const auto i = f.find(unidade);
    return i == std::string::npos ? f : f.replace(i, unidade.size(), pDrive);
  };
  struct Rodada {
    const GatewayExplorado* G;
    const test::FakeVendorLibrary* Pronta;
    test::TArquivosCliente Arquivos;  // a file-exchange gateway's
    Sequencia S;
    uint32_t Semente;
    std::vector<std::string> Falhas;
    std::string Registro;
  };
  // Each sequence run so many times, the k-th with the seed + k (the moments drawn by time).
  const int repete = std::max(1, Ambiente("VX_TEF_EXPLORAR_REPETE", 1));
  std::vector<Rodada> rodadas;
  for (const auto& g : kGateways) {
    if (!filtro.empty() && ("," + filtro + ",").find(std::string(",") + g.Nome + ",") == std::string::npos) continue;
    const test::FakeVendorLibrary* pronta = nullptr;
    if (g.Dll) {
      test::TempDir& dir = *pastasProntas.emplace_back(std::make_unique<test::TempDir>());
      prontas.push_back(std::make_unique<test::FakeVendorLibrary>(g.Dll, g.Fonte, dir.Path()));
      pronta = prontas.back().get();
    }
    const test::TArquivosCliente arquivos = g.Dll ? test::TArquivosCliente{} : arquivosDe(g);
    // A row sharing the default run: one in Parte of the sequences.
    const bool parte = g.Parte > 1 && filtro.empty() && !std::getenv("VX_TEF_EXPLORAR_SEQUENCIA");
    const size_t desvio = static_cast<size_t>(&g - kGateways);
    for (size_t i = 0; i < sequencias.size(); ++i) {
      const auto& s = sequencias[i];
      if (parte && (i + desvio) % static_cast<size_t>(g.Parte) != 0) continue;
      if (std::none_of(s.begin(), s.end(), [&](Ev e) { return std::strchr(g.Fora, static_cast<char>(e)); }))
        for (int k = 0; k < repete; ++k)
          rodadas.push_back({&g, pronta, arquivos, s, semente + static_cast<uint32_t>(k), {}, ""});
    }
  }
  std::atomic<size_t> proxima{0};
  std::vector<std::thread> trabalhadores;
  for (int t = 0; t < paralelo; ++t)
    trabalhadores.emplace_back([&] {
      for (size_t i; (i = proxima++) < rodadas.size();) {
        auto& r = rodadas[i];
        // Each run on fresh folders: no entry, no sale record, no call from before.
        test::TempDir dir, drive;
        std::optional<test::FakeVendorLibrary> lib;
        std::optional<test::TClienteIntpos> dial;
        if (r.Pronta) {
          lib.emplace(*r.Pronta, dir.Path());
          lib->Fila();
        } else {
          auto a = r.Arquivos;
          for (auto* f : {&a.Programa, &a.Req, &a.Resp, &a.STS, &a.Temp}) *f = naUnidade(*f, drive.Path());
          dial.emplace(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py", a);
          if (!dial->Inicia()) {
            r.Falhas.push_back(std::string(r.G->Nome) + "'s client program did not start");
            continue;
          }
        }
        // A POS that stops listening stops for its own service only: such a run has an address
        // of its own (the others share one, each on its own path).
        std::optional<test::CallbackListener> propria;
        if (std::find(r.S.begin(), r.S.end(), Ev::PagaSemAviso) != r.S.end()) propria.emplace();
        Execucao x(*r.G, lib ? &*lib : nullptr, dial ? &*dial : nullptr, propria ? *propria : pos, dir.Path(),
                   drive.Path(), "/tef/" + std::to_string(i), r.Semente);
        x.Roda(r.S);
        r.Falhas = x.Falhas;
        r.Registro = x.Registro;
      }
    });
  for (auto& t : trabalhadores) t.join();
  int falhas = 0;
  for (const auto& r : rodadas) {
    if (std::getenv("VX_TEF_EXPLORAR_MOSTRA"))
      std::cout << r.G->Nome << " " << Letras(r.S) << " seed " << r.Semente << "\n" << r.Registro;
    if (r.Falhas.empty()) continue;
    ++falhas;
    std::string texto;
    for (const auto& f : r.Falhas) texto += "    " + f + "\n";
    ADD_FAILURE() << r.G->Nome << ": " << Nomes(r.S) << "\n  letters " << Letras(r.S) << ", seed " << r.Semente
                  << " (VX_TEF_EXPLORAR_SEQUENCIA=" << Letras(r.S) << " VX_TEF_EXPLORAR_GATEWAYS=" << r.G->Nome
                  << " VX_TEF_EXPLORAR_SEMENTE=" << r.Semente << ")\n" << texto << "  what happened:\n" << r.Registro;
  }
  const size_t total = rodadas.size();
  std::cout << "[explorer] " << total << " runs, " << falhas << " failing, in "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count()
            << " ms (exhaustive to " << passos << ", " << amostras << " sampled, seed " << semente
            << (repete > 1 ? " to " + std::to_string(semente + static_cast<uint32_t>(repete) - 1) : std::string())
            << ")\n";
}

}  // namespace explorador
}  // namespace
}  // namespace vx::payment
