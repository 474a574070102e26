#pragma once
// The gateways that reach the card networks through a client program on the same machine:
// requests and answers are intpos files in a pair of folders. A request is written under a
// temporary name and renamed into place, so the client program never reads half of it; the
// client acknowledges it with a status file and, for most requests, writes an answer file.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "payment/gateways/tefd_class.h"
#include "payment/gateways/tefd_gateways.h"

namespace vx::payment::gateways {

class TVigiaPastaTEF;

class TZUZiTEFDClassTXT : public TZUZiTEFDClass {
 public:
  // Kind, name, class, files and program from the gateway's row.
  TZUZiTEFDClassTXT(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo);
  ~TZUZiTEFDClassTXT() override;

  // Seconds an answer is awaited; when they run out the transaction counts as not approved.
  int32_t EsperaResp = EsperaRespostaPadraoTEF();

#include "payment/gateways/tefd_troca_arquivos_txt_sobreposicoes.inc"

  // An approved answer that no request of this run awaits (it came after its wait ended, during
  // another request, or while the service was down) is never just deleted: before a new request it is undone
  // (NCN), logged and reported as a cancelled transaction. It is kept in a file of its own
  // until the undo went through.
  void LiquidaRespostaTardia();

 private:
  std::string ArquivoRespostaTardia() const;
  // An answer that this run knows: a pending answer of the sale, a backup or the report
  // being printed; the settling of those is theirs.
  bool RespostaConhecida(const TZUZiTEFDResp& pResp) const;
  // Drops the answer set aside to be undone when it is the transaction just read under
  // another request number (the same header, network, NSU, finalisation and amount): undoing
  // it would undo the payment itself.
  void DescartaTardiaDaMesmaTransacao();
  bool FLiquidandoTardia = false;
  // LerRespostaRequisicao accepted an answer file that FinalizarResposta has not handled yet.
  bool FRespostaLida = false;

  // Waits on pArquivo until it exists, the interrupt flag is raised or pLimite seconds
  // pass; OnAguardaResp gets pArquivoEvento and the seconds left (pRegressivo) or past.
  bool AguardaArquivo(const std::string& pArquivo, const std::string& pArquivoEvento, int32_t pLimite,
                      bool pRegressivo);
  // The same from one moment to another: a wait bound across several files keeps its fractions
  // of a second, and the seconds past count from where the bound was set, whatever ran between.
  bool AguardaArquivo(const std::string& pArquivo, const std::string& pArquivoEvento,
                      std::chrono::steady_clock::time_point pInicio, std::chrono::steady_clock::time_point pLimite,
                      bool pRegressivo);
  // Moves the answer file aside before it is judged, so that the client writing a new one
  // meanwhile loses nothing; empty when there is none.
  std::string ReservaArquivoResposta();
  // Judges a claimed answer that is not the awaited one: an approval no request of this run
  // knows is logged and kept in the late answer file to be undone (true), unless an entry of the
  // gateway cannot be read (it may be that entry's: kept for the operator, false); anything
  // else goes.
  bool SeparaRespostaAlheia(const std::string& pReservado, const std::string& pCabecalho);

  // The watch of the folder last waited on, kept: setting one up and closing it costs more
  // than a whole exchange.
  std::unique_ptr<TVigiaPastaTEF> FVigia;
};

class TZUZiTEFDAuttar : public TZUZiTEFDClassTXT {
 public:
  TZUZiTEFDAuttar(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo);
#include "payment/gateways/tefd_troca_arquivos_auttar_sobreposicoes.inc"
  // The client program under the program files folder the environment names.
  static std::string ProgramaAuttar();
};

class TZUZiTEFDDialScopeGetcard : public TZUZiTEFDClassTXT {
 public:
  TZUZiTEFDDialScopeGetcard(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo);
  // The client program can produce different copies for customer and store.
  bool SuportaViasDiferenciadas = true;
#include "payment/gateways/tefd_troca_arquivos_dial_sobreposicoes.inc"

 protected:
  // The version of the file interface the identification names (field 733).
  virtual const char* VersaoInterface() const { return "210"; }
  // What the automation can do (field 706).
  virtual int Capacidades() const;
};

class TZUZiTEFDRespScopeGetcard : public TZUZiTEFDRespTXT {
 public:
  void ConteudoToProperty() override;
  void ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) override;
};

class TZUZiTEFDElgin : public TZUZiTEFDClassTXT {
 public:
  using TZUZiTEFDClassTXT::TZUZiTEFDClassTXT;
  // An instant payment: paid and registered like a card, but not a card payment for the
  // confirmation of earlier cards.
  bool PIX(const std::string& pIndiceFPG_ECF, const std::string& pDocumentoVinculado, int32_t pMoeda,
           const platform::Decimal& pValor);
};

// The gateway object of an intpos row (its own class where the client program differs).
std::shared_ptr<TZUZiTEFDClass> CriaGatewayTXT(TZUZiTEFD& pTEFD, const TZUZiTEFDGatewayInfo& pInfo);

}  // namespace vx::payment::gateways
