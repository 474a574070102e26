#pragma once
// ITCargaVexollPOSWS: the POS stores its database connection, asks for a load now, follows
// the load's progress, reads the report of the rows that failed to load and clears the
// load's error texts. The service keeps nothing of its own: what it answers is copied from
// the process's load status when asked.
#include <memory>
#include <string>

#include "platform/ansi_string.h"
#include "platform/seam.h"

namespace vx::dataload {

struct TSituacaoImportacaoItemRemoto;
struct TSituacaoImportacaoRemoto;
struct TRegistrosInconsistentesRemoto;

class TCargaVexollPOSWS {
 public:
  // Writes [BancoDados] of the program folder's ini; the settings already loaded stay.
  bool ConfiguraConexaoVexollPOS(const std::string& pServidor, const std::string& pDatabase,
                                 const std::string& pUsuario, const std::string& pSenha, const std::string& pPorta);
  // Stores who asked and for what in the environment, then starts one load without waiting.
  bool InicializaImportacao(const std::string& pUsuario, const std::string& pChaveParticipante,
                            const std::string& pDocumento);
  platform::AnsiString getUltimoErro();
  // The last item of that exact table name; none when there is none.
  std::shared_ptr<TSituacaoImportacaoItemRemoto> SituacaoDaImportacaoTabela(const std::string& pTabela);
  std::shared_ptr<TSituacaoImportacaoRemoto> SituacaoDaImportacao();
  // The failed rows of the schema [Geral] NovoPOS selects; none when there is none.
  std::shared_ptr<TRegistrosInconsistentesRemoto> ConsultaRegistrosInconsistentes();
  // Empties the last and the critical error; the items keep theirs.
  void LimpaErrosAnteriores();
};

// Starts one load like the data-load thread's on the process's on-demand worker, without
// waiting for it: false when there is no data-load thread (the server is not running). A
// load already under way makes the new one return at once. The host fills it.
platform::Seam<bool()>& CargaSobDemanda();

std::shared_ptr<TCargaVexollPOSWS> TCargaVexollPOSWSFactory();
// Registers ITCargaVexollPOSWS with the SOAP registry and the older schema's re-import.
void RegistraCargaVexollPOSWS();

}  // namespace vx::dataload
