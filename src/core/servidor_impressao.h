#pragma once
// The print server (CUPS) asked over IPP on a connection of our own, so that nothing it does
// can hold the service: the connect and every wait end after kEsperaServidorImpressao seconds
// of silence, the whole exchange ends at its deadline however slowly the server trickles, and
// the service's stop ends it at once. Every failure says what went wrong: refused, silent,
// too slow, the connection closed, an answer that is no HTTP or no IPP, or the server's own
// refusal. The printer list and the spooler's jobs both go through it.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

typedef struct _ipp_s ipp_t;

namespace vx::core {

inline constexpr int kEsperaServidorImpressao = 5;   // seconds of silence in the connect or any wait
inline constexpr int kPrazoServidorImpressao = 15;  // seconds for everything a print asks of the server

struct TLiberaIpp {
  void operator()(ipp_t* p) const;
};
using TIpp = std::unique_ptr<ipp_t, TLiberaIpp>;

// A printer (queue) as the server lists it.
struct TImpressoraServidor {
  std::string Nome, Dispositivo;
  bool Padrao = false;
};

// While one lives, the connections its thread makes share its time: the several exchanges of
// one print (the printer list, the printer, the job) are kPrazoServidorImpressao seconds in
// all, whatever the print does between them (reading the note, drawing its pages).
class TPrazoServidorImpressao {
 public:
  TPrazoServidorImpressao();
  ~TPrazoServidorImpressao();
  TPrazoServidorImpressao(const TPrazoServidorImpressao&) = delete;
  TPrazoServidorImpressao& operator=(const TPrazoServidorImpressao&) = delete;

 private:
  bool FExterno;
};

class TConexaoImpressao {
 public:
  // Connects at once to the server that CUPS_SERVER or client.conf names.
  TConexaoImpressao();
  ~TConexaoImpressao();
  TConexaoImpressao(const TConexaoImpressao&) = delete;
  TConexaoImpressao& operator=(const TConexaoImpressao&) = delete;

  // One request (with the document that follows it, if any) and the server's answer, whatever
  // its status; nullptr when the exchange failed (ServidorFalhou, Falha says why). An answer
  // with an error status leaves its message in Falha.
  TIpp Troca(ipp_t* pPedido, const std::string& pRecurso, const std::string& pDocumento = {});
  // Waits pTempo with the connection closed, as between two questions about a job, without
  // spending the exchange's time on it; false at once, with the failure set, when the service
  // stops meanwhile.
  bool Pausa(std::chrono::milliseconds pTempo);
  // The server's printers, its default one marked; false when the server could not be asked.
  bool Impressoras(std::vector<TImpressoraServidor>& pLista);

  // Why the last exchange failed: "servidor de impressão não respondeu em N s", "conexão
  // recusada por <servidor>:<porta>", the server's own text, or the fault of the exchange;
  // empty when nothing failed.
  std::string Falha() const { return FFalha; }
  // The server itself failed (unreachable, silent, too slow, closed, unreadable, stopped), as
  // opposed to answering a refusal.
  bool ServidorFalhou() const { return FServidorFalhou; }
  // "host:port" or the local socket's path, as the failures name the server.
  const std::string& Servidor() const { return FServidor; }

 private:
  bool Conecta();
  void Fecha();
  void FalhaServidor(const std::string& pMotivo);
  // Waits for the socket (POLLIN or POLLOUT); false with the failure set.
  bool Espera(short pEventos);
  bool Envia(const std::string& pBytes);
  // Reads more of the answer into FLido; false at its end (FFimDaConexao) or on failure.
  bool Le();
  bool LeAte(size_t pTamanho);
  bool LeLinha(std::string& pLinha);

  int FSocket = -1;
  std::string FServidor;  // "host:port" or the local socket's path, as failures name it
  std::string FHost;
  int FPorta = 0;
  std::chrono::steady_clock::time_point FInicio, FPrazo;
  std::string FLido;
  bool FFimDaConexao = false;
  size_t FRecebidos = 0;  // bytes of the current answer so far
  int FPedido = 0;
  std::string FFalha;
  bool FServidorFalhou = false;
};

}  // namespace vx::core
