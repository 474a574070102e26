#pragma once
// Starting and stopping the HTTP server that carries every SOAP interface, and the
// data-load thread that runs beside it.
#include <functional>
#include <memory>
#include <mutex>

#include "platform/seam.h"

namespace vx::platform::soap {
class HttpServerBridge;
}

namespace vx::host {

// What the server needs of the data-load thread; the data-load module provides it.
class IThreadCarga {
 public:
  virtual ~IThreadCarga() = default;
  // Asks the thread to end: a waiting thread ends at once, a running load finishes first.
  virtual void Terminate() = 0;
};
// novoPOS chooses the class-based load (true) or the legacy one (false).
using ThreadCargaFactory = std::function<std::shared_ptr<IThreadCarga>(bool novoPOS)>;
// Unset, the server starts without a data-load thread.
platform::Seam<ThreadCargaFactory>& FabricaThreadCarga();

// Stand-in for the data module's server routines.
class TdmVexollWSLocal {
 public:
  TdmVexollWSLocal();
  ~TdmVexollWSLocal();

  // Starts listening on [WebService] porta (on the address of [WebService] endereco, the
  // loopback addresses when it is empty) and the data-load thread
  // (tried again by RetomaThreadCarga when it cannot be made now). Throws the listener's
  // error when the port cannot be taken or the address is none; nothing is left running then.
  bool iniciaServidor();
  // Stops the listener and the data-load thread; safe without a running server.
  bool pararServidor();
  // A data-load thread that could not be made at the start (no memory or no thread to be had)
  // is tried again; true when there is nothing left to start.
  bool RetomaThreadCarga();

  bool Ativo() const;
  int Porta() const;
  bool ThreadCargaAtiva() const;

 private:
  mutable std::mutex lock_;
  std::unique_ptr<platform::soap::HttpServerBridge> LServer;
  std::shared_ptr<IThreadCarga> ThreadCarga;
  bool CargaPendente = false;  // the data-load thread is still to be made
  bool CargaAdiada = false;    // and that was told in the log
  void IniciaThreadCarga();    // under lock_
};

// Reads [WebService] porta: text that is not an integer gives 8081; an integer outside 1..65535
// throws, naming the value.
int LePortaDoIni(const std::string& valor);

}  // namespace vx::host
