#pragma once
// IVexollECFWS: the SOAP service through which the POS drives the fiscal printer. The process
// has one service object over at most one fiscal printer component, which ECF_Ativar makes
// from the settings stored in the service and ECF_Desativar frees.
//
// Every operation answers a result code and keeps the message of a failure as the last
// error (ECF_GetUltimoErro, GetMsgErro); the caller never gets a SOAP fault. Calls arrive
// on many connection threads at once and share the one printer: each operation runs under
// the service's one lock, so two POS clients never interleave commands on the printer.
//
// The operations are declared as data (tools/gen/ecf_service/operacoes.tsv) in interface
// order; a generator writes from it the files that declare them here and register them.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/service/vexoll_ecf_ws_tabelas.h"
#include "platform/ansi_string.h"
#include "platform/seam.h"
#include "platform/soap/guarded_service.h"
#include "platform/soap/operations.h"

namespace vx::fiscalprinter {

// Models and states travel as their enumerators' names.
const platform::soap::TypeInfo& VxSoapDescribe(DUVIvUZEModelo*);
const platform::soap::TypeInfo& VxSoapDescribe(DUVIvUZEEstado*);

// What the wait until the printer is free reports of a state ("Livre", "Cupom Fiscal aberto"...).
std::string TextoEstadoECF(DUVIvUZEEstado estado, const std::string& modeloStr);

// A date or date-time text of the POS, read with the process format settings; a text that is
// no date raises the parser's error.
platform::TDateTime DataSoap(const std::string& texto);
// The lines of a serial reading as one text: LF between lines, none after the last; a line
// holding a double quote or any character from 1 to 32 goes inside double quotes, its own
// quotes doubled.
std::string TextoLeituraSerial(const std::vector<std::string>& Linhas);
// What `leitura` puts into an empty list of lines, as one text.
template <class F>
std::string LeituraSerial(F&& leitura) {
  std::vector<std::string> linhas;
  leitura(linhas);
  return TextoLeituraSerial(linhas);
}

// The printer's last answer as the POS reads it: control bytes named ("[STX]"), printable
// ones as they are, any other as its value in decimal between brackets ("[12]").
std::string RespostaComandoLegivel(const std::string& resposta);

// Sets the computer's clock: clock_settime unless a test fills it. Answers 0, or -1 with errno
// set, as clock_settime does.
platform::Seam<int(clockid_t relogio, const timespec& instante)>& AcertaRelogioSistema();

class TVexollECFWS : public platform::soap::GuardedService {
 public:
  using AnsiString = platform::AnsiString;

  TVexollECFWS() = default;
  ~TVexollECFWS();

#include "fiscalprinter/service/vexoll_ecf_ws_operacoes.inc"

  // Polls the printer's state until it is free (or blocked, or asking for a Z or X
  // reading), 2 s apart, at most 101 polls; logs every poll with the calling operation's
  // name. Each poll holds the service's lock only while it reads the state, so the other
  // callers go on meanwhile: call it without holding the lock. When the printer never gets
  // free, it raises EZUZiECFErro with the last state's text.
  void Aguarda_Estado_Livre_ECF(const std::string& operacao);
  // The wait, then `body` under the lock; a failure of either becomes the last error and -1.
  template <class F>
  int32_t AposEstadoLivre(const std::string& operacao, F&& body) {
    std::exception_ptr erro;
    try {
      Aguarda_Estado_Livre_ECF(operacao);
    } catch (...) {
      erro = std::current_exception();
    }
    if (erro) return Guarded([&]() -> int32_t { std::rethrow_exception(erro); });
    return Guarded(std::forward<F>(body));
  }
  // Signs the generated file with the security module's key: a signature line it has is
  // replaced. On a failure the generated content stays as "<name>.old" and nothing unsigned
  // stands under the name; raises "Não foi possivel Assinar arquivo." CR LF and the reason.
  void AssinaArquivoEAD(const std::string& Arquivo);
  // The pause between polls and the number of polls after the first (2 s and 100 in service).
  void SetEsperaEstadoLivre(std::chrono::milliseconds intervalo, int32_t tentativas);

 private:
  // The live component; raises "Componente ZUZiECF não está Ativo" when there is none.
  DUVIvUZE& Componente();
  // No user sits at the service: low paper goes unreported here (the POS reads it), and a
  // command that fails is never retried.
  void DoOnMsgPoucoPapel(DUVIvUZEClass& sender);
  void DoOnMsgRetentar(const std::string& mensagem, const std::string& situacao, bool& Result);
  // The single character of a Char parameter, in the single-byte page ('\0' when empty).
  static char UmCaractere(const std::string& texto);
  // The printer's log file the POS names: a regular file or a new name (the service would
  // write anywhere else as its own user). Any other is refused with the reason, and the
  // refusal logged.
  static AnsiString ArquivoLogAceito(const AnsiString& ArqLog);
  // The movement date as text; a printer that gives none answers its current date.
  static std::string TextoDataMovimento(DUVIvUZE& ecf);
  // A file an export writes under the POS's name. A name that is a folder is refused before
  // the printer or its library is asked, and nothing of it is moved. A file under the name is
  // deleted first, so a failed export leaves none, and only a file this call wrote is handed
  // back (signed with `assina`): a leftover of an earlier export is never taken for it.
  void Exporta(const std::string& Arquivo, bool assina, const std::function<void()>& gera);
  // The fiscal (MF) or detail (MFD) memory's text file, signed, and its binary dump.
  int32_t ArquivosDaMemoria(bool mfd, const std::string& Arquivo, const std::string& Inicial,
                            const std::string& Final);
  // The purpose of an MFD file: finMFD when the list gives no kind.
  static DUVIvUZEFinalizaArqMFD FinalidadeMFD(const TArrayZUZiECFTipoDocumento& Documentos, int32_t Finalidade);
  static DUVIvUZETipoDocumentoSet DocumentosOuTodos(const TArrayZUZiECFTipoDocumento& Documentos);
  // A code page number, which must fit the component's 16 bits.
  static uint16_t PaginaDeCodigoAceita(int32_t PaginaDeCodigo);

  AnsiString cPorta;
  DUVIvUZEModelo iModelo = ecfNenhum;
  int32_t iTimeOut = 0;
  int32_t iVelocidade = 0;
  std::string cPathDLL;  // handed to the driver at activation
  AnsiString cArqLOG;
  std::chrono::milliseconds fIntervaloEspera{2000};
  int32_t fTentativasEspera = 100;
  std::unique_ptr<DUVIvUZE> oZUZiECF;
};

// The process-wide service object.
std::shared_ptr<TVexollECFWS> VexollECFWSFactory();
// Registers IVexollECFWS with the SOAP registry, over the objects the factory hands out.
void RegistraVexollECFWS(std::function<std::shared_ptr<TVexollECFWS>()> fabrica = &VexollECFWSFactory);
// The operations in interface order (generated).
void OperacoesVexollECFWS(platform::soap::Operations<TVexollECFWS>& operations);

}  // namespace vx::fiscalprinter
