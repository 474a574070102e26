#pragma once
// The base of every card payment gateway. The client component (TZUZiTEFD) owns one object
// of each gateway and drives the current one. A transaction runs through a fixed sequence
// of virtual steps (start a request, add identification, finish and send it, read the
// answer, process it, finish it); a gateway that talks to a library or a socket overrides
// the steps and keeps the flows built on them. The base also keeps a backup file of every
// answer awaiting confirmation and settles the ones an interrupted sale left behind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "payment/gateways/livro_tef.h"
#include "payment/gateways/tefd_req.h"
#include "payment/gateways/tefd_resp.h"
#include "payment/gateways/tefd_tipo.h"
#include "platform/datetime.h"

namespace vx::payment {
class TZUZiTEFD;
}

namespace vx::payment::gateways {

// The sale's document an answer was backed up under; empty for backups older than the rule.
std::string DocumentoVendaTEF(const TZUZiTEFResp& pResp);
// The sale an answer was backed up under: its document and instance (blank when not kept).
TVendaLivroTEF VendaTEF(const TZUZiTEFResp& pResp);
// The POS's latest intent kept with the answer: 'C', 'D' or '\0'.
char IntencaoTEF(const TZUZiTEFResp& pResp);
// Whether the POS was told of the answer's approval (its ledger line; none reads as told).
bool InformadaTEF(const TZUZiTEFResp& pResp);
// Whether the approval's notification failed (or the service stopped inside it): of an
// answer this run holds, the only way the POS may not know of it.
bool AvisoIncertoTEF(const TZUZiTEFResp& pResp);
// Records the intent in the answer and, when it has one, rewrites its backup first.
void GravaIntencaoTEF(TZUZiTEFDResp& pResp, char pIntencao);
// How long, in seconds, a client program's answer is awaited: 300, unless a test sets
// VX_TEST_TEF_ESPERA_RESPOSTA (1 to 300) to reach what comes after the bound through the
// service. An installation never has it.
int32_t EsperaRespostaPadraoTEF();

class TZUZiTEFDClass {
 public:
  // pClasse: the class name that error texts show.
  TZUZiTEFDClass(TZUZiTEFD& pTEFD, std::string pClasse);
  TZUZiTEFDClass(const TZUZiTEFDClass&) = delete;
  TZUZiTEFDClass& operator=(const TZUZiTEFDClass&) = delete;
  virtual ~TZUZiTEFDClass() = default;

  TZUZiTEFD& TEFD() const { return FTEFD; }
  const std::string& ClassName() const { return FClasse; }
  // The gateway's name: it stands in every log line and in the backup file names.
  std::string Name;
  // Empty: no log file.
  std::string ArqLOG;
  bool Habilitado = false;
  // Also log the whole content of every request and answer.
  bool LogDebug = false;
  bool AutoAtivarGP = true;
  int32_t EsperaSTS = 7;

  TZUZiTEFDTipo Tipo() const { return fpTipo; }
  const std::string& ArqReq() const { return FArqReq; }
  void SetArqReq(const std::string& pValor);
  const std::string& ArqTemp() const { return FArqTemp; }
  void SetArqTemp(const std::string& pValor);
  const std::string& ArqResp() const { return FArqResp; }
  void SetArqResp(const std::string& pValor);
  const std::string& ArqSTS() const { return FArqSTS; }
  void SetArqSTS(const std::string& pValor);
  const std::string& GPExeName() const { return FGPExeName; }
  void SetGPExeName(const std::string& pValor);
  int32_t NumVias() const { return FNumVias; }

  TZUZiTEFDReq& Req() { return FReq; }
  TZUZiTEFDResp& Resp() { return *FResp; }
  const std::shared_ptr<TZUZiTEFDResp>& RespPtr() const { return FResp; }
  bool AguardandoResposta() const { return fpAguardandoResposta; }

  bool Inicializado() const { return fpInicializado; }
  // True runs Inicializar, false DesInicializar.
  void SetInicializado(bool pValor);
  // EZUZiTEFDGPNaoInicializado while the gateway is not initialised.
  void VerificaInicializado() const;

  // The steps, the settling and the flows that each gateway refines.
#include "payment/gateways/tefd_class_virtuais.inc"

  // The message of the last answer CancelarTransacoesPendentesClass could not undo (its backup
  // kept); empty when every one was settled.
  const std::string& FalhaCancelamento() const { return fpFalhaCancelamento; }
  // Undoes the named backups (a confirmed one by a cancellation), each after its intent is
  // recorded as undo; a refused one keeps its backup and its message in FalhaCancelamento.
  void DesfazArquivosBackup(const std::vector<std::string>& pArquivos);
  // Sends again the undos the POS asked for and the gateway refused (backups whose intent is
  // undo), before the next operation; what is still refused stays, logged.
  void RefazDesfazimentosRecusados();

  // Through the component's OnGravarLog, else appended to ArqLOG; card numbers are masked.
  // pTraduz: control characters become readable tokens first.
  void GravaLog(const std::string& pTexto, bool pTraduz = false);
  // A new, empty answer of the class that the gateway kind uses.
  static std::shared_ptr<TZUZiTEFDResp> CriarResposta(TZUZiTEFDTipo pTipo);

  // The backup files of this gateway ("ZUZi_" + Name + "_*.tef"), sorted by name; the one of a
  // report whose receipt is printing is not among them.
  std::vector<std::string> ArquivosBackup() const;
  // This gateway's entries that cannot be read, left out of ArquivosBackup and kept for an
  // operator: whatever answer of the gateway turns up may be one of theirs.
  std::vector<std::string> ArquivosBackupIlegiveis() const;
  // The entries' names run from 001 to 999; whether one is free, and the refusal when none is.
  static constexpr int kNomesBackupTEF = 999;
  bool HaNomeLivreBackupTEF() const;
  std::string SemNomeLivreBackupTEF() const;
  // Those backups read back, each with its file; one that does not read is left out.
  std::vector<std::pair<std::string, std::shared_ptr<TZUZiTEFDResp>>> BackupsLidos() const;
  // Whether the answer's confirmation, in doubt, is to be sent again before the ledger goes on
  // counting it done: where the gateway answers a repeated one as settled, and wherever the
  // POS ended the sale.
  bool ConfirmacaoAReconfirmarTEF(TZUZiTEFDResp& pResp) const;

 protected:
  // Replaces the answer object (at creation, by a gateway whose answers have their own class).
  void SetResp(std::shared_ptr<TZUZiTEFDResp> pResp);
  void SetTipo(TZUZiTEFDTipo pTipo);
  // The read answer's lines, kept by the gateway's own class.
  std::shared_ptr<TZUZiTEFDResp> CopiaResp() const;
  // A library gateway's approved payment: the answer is backed up and kept pending, the
  // payment registered on the fiscal printer (each printer failure asks pPerguntaRepetir; a
  // No gives up, cancelling the receipt first when pCancelaCupom) and the receipt finished
  // when nothing is left to pay.
  // An answer of an administrative function or cancellation: without receipt lines nothing
  // more (but the operator's special text, when pExibeTextoOperador); otherwise it is printed
  // as a report (which confirms or undoes it) and handed to OnDepoisConfirmarTransacoes, the
  // pending answers emptied in any case.
  void ProcessaRespostaBiblioteca(bool pExibeTextoOperador = false);
  // The cancellation transaction of the answer in Resp (a confirmed card read from its entry),
  // by its own NSU, its own date (the host's, else the receipt's, else the local one) and
  // amount, through the gateway's CNC with those identifiers.
  bool CancelaPelaResposta();
  // Keeps the entry of an approved answer that is no card of the sale (a cancellation, an
  // administrative function) whose settling the gateway refused, as a sale of its own whose
  // intent (pIntencao) the next settling carries out; false when it could not be kept.
  bool GuardaComoPropriaTEF(const std::string& pArquivo, char pIntencao, const std::string& pMotivo);
  // What the ledger's rule orders for the approval at hand as its answer arrives, on this
  // gateway (by its traits: whether it can undo). The gateway only carries it out.
  TAcaoLiquidacaoTEF AcaoNaChegada(TChegadaRespostaTEF pChegada) const;
  // Whether it orders the approval undone: through the gateway's undo, which on a gateway that
  // cannot undo tells the operator to cancel it at its client.
  bool DesfazNaChegada(TChegadaRespostaTEF pChegada) const {
    const auto acao = AcaoNaChegada(pChegada);
    return acao == TAcaoLiquidacaoTEF::Desfazer || acao == TAcaoLiquidacaoTEF::CancelarNoCliente;
  }
  // Writes the approval's entry; one that cannot be written is undone at once and fails
  // the payment. One the gateway would not undo either is kept in memory (fpSemRegistro).
  void RegistraAprovacao();
  // Tries again to undo the approvals neither recorded nor undone; the text names those still
  // standing (empty once none is). While one stands, no end or cancel of a sale is a success.
  std::string DesfazSemRegistro();
  bool RegistraPagamentoPendente(const std::string& pIndiceFPG_ECF, const platform::Decimal& pValor,
                                 const std::string& pPerguntaRepetir, bool pCancelaCupom);

  // Before a report is tried again: a linked receipt or a report left open is closed and a
  // sale cancelled; EZUZiTEFDECF "ECF não está LIVRE" when the printer is still not free.
  void LiberaECFParaRelatorio();
  // Whether the sale's list holds approved payments.
  bool VendaComAprovacoes();

  // An approved intpos answer whose amount (003-000) is not whole cents is undone (NCN) and
  // the payment fails (EZUZiTEFDErro) rather than recording a wrong amount.
  void VerificaValorResposta();
  // The next request number; with fpIDSeqPersistente, after the last one kept in the program
  // folder (read once).
  int32_t ProximoIDSeq();
  // With fpIDSeqPersistente, keeps fpIDSeq in the program folder, beside the sale's file, so
  // that a restart never asks under a number used before.
  void GravaIDSeq();
  bool fpIDSeqPersistente = false;
  std::string ArquivoIDSeq() const;

  TZUZiTEFDTipo fpTipo = gpNenhum;
  int32_t fpIDSeq = 0;
  bool FIDSeqLido = false;
  // The backup of the report whose receipt is printing, left out of the backup listing, and
  // its answer's header and identifier (its answer file is not a pending one either).
  std::string FArqBackupEmImpressao;
  std::string FHeaderEmImpressao;
  int32_t FIDEmImpressao = 0;
  // Whether the answer is the report's whose receipt is printing.
  bool EmImpressao(const TZUZiTEFDResp& pResp) const {
    return !FHeaderEmImpressao.empty() && pResp.Header == FHeaderEmImpressao && pResp.ID == FIDEmImpressao;
  }
  // True while the backups left pending are being confirmed or cancelled.
  bool fpLiquidandoPendentes = false;
  // The event the confirming of backups carries out by the ledger's rule: the sale's end (the
  // POS's word, or a receipt the printer shows closed) unless a gateway's start is settling.
  TEventoLiquidacaoTEF fpEventoLiquidacao = TEventoLiquidacaoTEF::VendaFinalizada;
  // The next CopiarResposta rewrites the answer's own backup (ArqBackup) instead of a new one.
  bool fpReusaBackup = false;
  bool fpInicializado = false;
  bool fpAguardandoResposta = false;
  bool fpSalvarArquivoBackup = true;
  std::string fpFalhaCancelamento;
  // Approvals the ledger could not record and the gateway would not undo: nothing on disk
  // speaks of them, so this process tries their undo again before every settlement.
  std::vector<std::shared_ptr<TZUZiTEFDResp>> fpSemRegistro;

 protected:
  const std::vector<std::shared_ptr<TZUZiTEFDResp>>& AprovacoesSemRegistro() const { return fpSemRegistro; }
  // Backup files are tried this many times before settling moves on to the next one.
  static constexpr int kTentativasBackupTEF = 3;

 private:

  // Reads and processes the answer (a document query only takes the document read); the
  // answer is finished (its file deleted) in any case.
  bool LerEProcessar(std::string* pDocumentoPessoa = nullptr);
  // Starts, fills (document, value, currency, additional data) and sends a request.
  void EnviaRequisicaoValor(const std::string& pHeader, const platform::Decimal& pValor,
                            const std::string& pDocumentoVinculado, int32_t pMoeda,
                            const std::string& pDadosAdicionais);

  TZUZiTEFD& FTEFD;
  std::string FClasse;
  std::string FArqReq, FArqTemp, FArqResp, FArqSTS, FGPExeName;
  int32_t FNumVias = 2;
  TZUZiTEFDReq FReq;
  std::shared_ptr<TZUZiTEFDResp> FResp;
};

// A gateway kind whose implementation is not in this system: the object exists, so the
// component's list is whole, but it refuses to be initialised.
class TZUZiTEFDNaoDisponivel : public TZUZiTEFDClass {
 public:
  TZUZiTEFDNaoDisponivel(TZUZiTEFD& pTEFD, TZUZiTEFDTipo pTipo, const std::string& pNome, const std::string& pClasse);
#include "payment/gateways/tefd_class_nao_disponivel_sobreposicoes.inc"

 private:
  [[noreturn]] void Recusa() const;
};

// Writes the answer's backup lines (ConteudoArquivo) under a temporary name readable by the
// owner only, forces them to disk and renames the file into place, so a crash leaves the
// old file or the new one, never half of it.
void GravaArquivoSeguroTEF(const TZUZiTEFDResp& pResp, const std::string& pNomeArquivo);
// Sends a backed-up answer's confirmation (pEnvia) with its outcome kept in its entry: "E"
// before the call, "S" after it; a refusal (an exception) takes the mark away again.
void ConfirmaComMarcaTEF(TZUZiTEFDResp& pResp, const std::string& pArquivo, const std::function<void()>& pEnvia);
// Whether the named file exists (false for an empty name and for a folder).
bool ExisteArquivoTEF(const std::string& pNome);
// Deletes the file when the name is not empty; EZUZiTEFArquivo "Erro ao apagar o
// arquivo:\r\n" + name when it still exists afterwards.
void ApagaEVerifica(const std::string& pNomeArquivo);

}  // namespace vx::payment::gateways
