#pragma once
// A CUPS server on loopback, speaking HTTP/1.1 and IPP/2.0 from their own descriptions, that
// knows three printers: "TM-T20" on a USB device, "PDF" on the virtual cups-pdf port and
// "SemPorta" without a device. Point CUPS_SERVER at 127.0.0.1:Porta() to use it.
//
// Operations: CUPS-Get-Printers and Get-Printer-Attributes answer the printers; CUPS-Get-Default
// answers not-found (no default printer); Create-Job opens a job, Send-Document adds its
// document, Print-Job does both at once; Cancel-Job withdraws an open job; Get-Job-Attributes
// tells a job's state (client-error-not-found for a job the server never made). A job counts
// as printed once its document arrived whole and an answer written to the client told it
// completed (9), or told no state at all.
//
// Failure modes, for the requests of one operation (or of all, with operation 0):
// - FechaAposBytes: reads n bytes of the request's body (the IPP message with its document)
//   and closes the connection without answering.
// - FechaAntesDoDocumento: reads the IPP message up to its end-of-attributes tag and closes
//   before reading any byte of the document that follows.
// - Lento: answers normally, one byte a second (the job is printed only once the answer is out).
// - Aleatorio: an HTTP 200 "application/ipp" answer whose body is n random bytes.
// A request under a failure mode never prints.
//
// Job states (EstadoDoTrabalho): the answers of one operation (by default those that carry a
// document) state the job-state and job-state-reasons given; a job left canceled (7) or aborted
// (8) prints nothing. Otherwise a new job is pending (3, "none"), one whose document arrived
// completed (9, "job-completed-successfully") and a withdrawn one canceled (7,
// "job-canceled-by-user"). A state told is the job's from then on: a job told pending stays
// pending for every later Get-Job-Attributes.
// Job progress (Progresso): the states a job goes through once its document arrived, as
// RFC 8011 has a job move from pending through processing to one of its three ends
// (completed, aborted, canceled): the answer that carries the document tells the first, each
// Get-Job-Attributes for the job then tells the next, and the last one stays.
// Reading chosen: a server that aborts or cancels a job it accepted still answers the request
// successful-ok, as RFC 8011 has the job's fate told by the job attributes of the answer, not
// by its status; job-state-reasons is one keyword.
// Reading chosen: the spooler's "open the printer, start a document, write, end it" is CUPS's
// Get-Printer-Attributes, Create-Job and Send-Document (or Print-Job at once); the printer list
// is CUPS-Get-Printers and the default printer CUPS-Get-Default. Bytes are counted from the
// first byte of the HTTP body, and "one byte a second" covers the whole HTTP answer.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vx::test {

class CupsFalso {
 public:
  struct Trabalho {
    std::string Impressora, Nome, Documento;
  };
  struct Estado {
    int Codigo;  // job-state (RFC 8011 5.3.7): 3 pending ... 9 completed
    std::string Motivo;  // job-state-reasons
  };
  enum class Modo { Normal, FechaAposBytes, FechaAntesDoDocumento, Lento, Aleatorio };
  // IPP operation codes the fake knows.
  static constexpr int kPrintJob = 0x0002, kCreateJob = 0x0005, kSendDocument = 0x0006, kCancelJob = 0x0008,
                       kGetJobAttributes = 0x0009, kGetPrinterAttributes = 0x000B, kCupsGetDefault = 0x4001, kCupsGetPrinters = 0x4002;
  // For Falha: the requests that carry a document (Print-Job, Send-Document).
  static constexpr int kComDocumento = -1;

  CupsFalso();
  ~CupsFalso();
  CupsFalso(const CupsFalso&) = delete;
  CupsFalso& operator=(const CupsFalso&) = delete;
  int Porta() const { return porta_; }
  // The jobs whose document arrived whole, in arrival order, once every answer being written
  // (but a slow one) is out.
  std::vector<Trabalho> Trabalhos() const;
  // The operation codes of the requests received (whole or not), in arrival order.
  std::vector<int> Operacoes() const;
  // From now on the requests of pOperacao (0: all) fail as pModo says.
  void Falha(Modo pModo, int pOperacao = 0, std::size_t pBytes = 0);
  // From now on the answers of pOperacao state pEstado and pMotivo for the job (pEstado 0: the
  // usual states again; -1: the answers leave job-state and job-state-reasons out, and the job
  // prints as usual).
  void EstadoDoTrabalho(int pEstado, const std::string& pMotivo = "", int pOperacao = kComDocumento);
  // From now on each job whose document arrives goes through pEstados (empty: completed at once).
  void Progresso(std::vector<Estado> pEstados);

 private:
  void Aceita();
  void Atende(int fd);
  // The IPP answer; pImpresso the open job the answer tells printed.
  std::string Responde(const std::string& pedido, std::optional<std::size_t>& pImpresso);
  // Sleeps, or answers false at once when the fake is going.
  bool Pausa(std::chrono::milliseconds d);

  int escuta_ = -1;
  int porta_ = 0;
  std::atomic<bool> parando_{false};
  std::thread aceita_;
  mutable std::mutex lock_;
  mutable std::condition_variable sinal_;
  int respondendo_ = 0;  // answers of printed jobs being written
  std::vector<std::thread> conexoes_;
  std::vector<int> abertas_;  // connections' sockets, shut down when the fake goes
  std::vector<Trabalho> abertos_, trabalhos_;
  // Per open job: its state as last told, the step of its progress, and whether it printed.
  struct Andamento {
    Estado Atual{3, "none"};
    std::vector<Estado> Progresso;
    std::size_t Passo = 0;
    bool ComDocumento = false, Impresso = false;
  };
  std::vector<Andamento> andamentos_;
  std::vector<Estado> progresso_;
  std::vector<int> operacoes_;
  Modo modo_ = Modo::Normal;
  int operacaoFalha_ = 0;
  std::size_t bytesFalha_ = 0;
  int estadoTrabalho_ = 0, operacaoEstado_ = kComDocumento;
  std::string motivoEstado_;
};

}  // namespace vx::test
