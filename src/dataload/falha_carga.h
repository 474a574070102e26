#pragma once
// What kind of failure stopped a load's work, told by what was thrown, never by a guess at its
// text: the run's message says memory for memory, and names the middleware or the network only
// for a fault of theirs.
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

#include "core/db/db_connection.h"
#include "core/http/cliente_http.h"
#include "core/vexoll_exception.h"
#include "dataload/servico_carga_comum.h"
#include "platform/soap/call_memory.h"

namespace vx::dataload {

enum class TTipoFalhaCarga {
  tfMemoria,     // no memory, or no thread or mapping to be had for want of room
  tfBanco,       // the POS database
  tfMiddleware,  // the middleware answered with a failure
  tfRede,        // no whole answer came (connection, time-out, TLS)
  tfDados        // what came cannot be loaded (an unreadable answer, a table not proven whole, a row)
};

inline TTipoFalhaCarga TipoFalhaCarga(const std::exception& pErro) {
  if (dynamic_cast<const std::bad_alloc*>(&pErro) || dynamic_cast<const platform::soap::ECallMemory*>(&pErro))
    return TTipoFalhaCarga::tfMemoria;
  if (const auto* s = dynamic_cast<const std::system_error*>(&pErro);
      s && (s->code() == std::errc::not_enough_memory || s->code() == std::errc::resource_unavailable_try_again))
    return TTipoFalhaCarga::tfMemoria;
  if (dynamic_cast<const core::EDatabaseError*>(&pErro)) return TTipoFalhaCarga::tfBanco;
  if (dynamic_cast<const core::EHttpTransporte*>(&pErro)) return TTipoFalhaCarga::tfRede;
  if (dynamic_cast<const TCargaIncompleta*>(&pErro)) return TTipoFalhaCarga::tfDados;
  // The query's own failures (an answer that cannot be read, the middleware's failure, a retry
  // that ran out) carry its text.
  if (dynamic_cast<const TRespostaIlegivelCarga*>(&pErro) ||
      std::string_view(pErro.what()).starts_with(kFalhaConsultaCarga))
    return TTipoFalhaCarga::tfMiddleware;
  return TTipoFalhaCarga::tfDados;
}

// The message of a failure of memory during the load's operation pOperacao: it names memory and
// says the load is not complete.
inline std::string MensagemFalhaMemoriaCarga(const std::string& pOperacao) {
  return "Memória insuficiente para executar " + pOperacao +
         ": a carga de dados não foi concluída e será retomada na próxima execução.";
}

// Raises again the structural failure a step kept (pFalha, its text pTexto) once its table's
// status is closed. Memory's goes on as itself: raised as its text ("std::bad_alloc") it was
// no longer told as memory, so the run said neither memory nor that it was not complete, and a
// step that weighs a failure by its kind took it for a row's and went on.
[[noreturn]] inline void LancaFalhaEstruturalCarga(const std::exception_ptr& pFalha, const std::string& pTexto) {
  if (pFalha) {
    try {
      std::rethrow_exception(pFalha);
    } catch (const std::exception& e) {
      if (TipoFalhaCarga(e) == TTipoFalhaCarga::tfMemoria) throw;
    }
  }
  throw core::TVexollException(pTexto);
}

// The run's message when the load's service could not be made at all (it opens its connection to
// the POS database then): memory that ran short is memory, anything else the database's.
inline std::string MensagemFalhaInicioCarga(const std::exception& pErro) {
  if (TipoFalhaCarga(pErro) == TTipoFalhaCarga::tfMemoria)
    return "Carga não iniciada: " + MensagemFalhaMemoriaCarga("IniciaCarga");
  return "Carga não iniciada: não foi possível conectar ao banco de dados do POS.\r\n" + std::string(pErro.what());
}

}  // namespace vx::dataload
