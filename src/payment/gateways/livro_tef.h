#pragma once
// The ledger of card settlement. Every approved card transaction and every approved
// cancellation is an entry: its backup file in the component's backup folder
// ("ZUZi_<gateway>_<n>.tef"), written privately and synced before anything else happens to
// it, holding the gateway's answer (what the gateway needs to confirm or undo it), the sale's
// document (899-150) and instance (899-153) and the POS's latest intent (899-151). The files belong to the folder,
// not to a gateway object: they outlive activations of any gateway and restarts.
//
// One table decides what happens to an entry: for each event of the sale, the entry's intent
// and whether it belongs to the sale, the intent written before anything is sent and the
// action a gateway then carries out. Gateways only carry out (confirm, undo, read answers).
#include <cstdint>
#include <string>
#include <vector>

namespace vx::payment::gateways {

class TZUZiTEFArquivo;

inline constexpr int32_t kLinhaDocumentoVendaTEF = 150;
inline constexpr int32_t kLinhaIntencaoTEF = 151;
// The sale instance the entry belongs to: a document number can come back, and the sale that
// reuses it is another sale. Assigned when a sale's first card starts, kept in the sale's
// record until the sale ends or is cancelled. An entry without it (written before it was kept)
// goes by its document alone, as those always did.
inline constexpr int32_t kLinhaInstanciaVendaTEF = 153;
inline constexpr char kIntencaoConfirmarTEF = 'C';
inline constexpr char kIntencaoDesfazerTEF = 'D';
inline constexpr char kSemIntencaoTEF = '\0';
// Whether the POS was told of the approval: "N" from the moment the entry is written until the
// payment's answer reached the POS, then "S". An entry without the line (written before it was
// kept) reads as told, as those were always settled.
inline constexpr int32_t kLinhaAvisoPDVTEF = 160;
inline constexpr char kNaoInformadaTEF = 'N';
inline constexpr char kInformadaTEF = 'S';

enum class TEventoLiquidacaoTEF {
  Ativacao,         // a gateway starts (TEF_Ativar, a restart)
  VendaFinalizada,  // the POS ends the sale: TEF_FinalizarVenda
  VendaCancelada,   // the POS cancels the sale: TEF_CancelarVenda
  Retomada,         // before the next operation: what the POS said and was refused is sent again
  ProximoCartao,    // the sale's next card starts on a gateway that settles the earlier ones first
};

// An entry with the sale's document belongs to it, and so does one without a document (written
// before sales carried theirs); another document's does not, nor does one of another instance
// of the same document (when both the entry and the sale at hand know theirs).
enum class TRelacaoVendaTEF { DaVenda, OutraVenda };

// A sale as the ledger tells one from another: the POS's document and the instance.
struct TVendaLivroTEF {
  std::string Documento;
  std::string Instancia;
};

// Whether a row holds for an entry the POS was told of, one it was not told of, or either.
enum class TAvisoPDVTEF { Qualquer, Informada, NaoInformada };

// What the gateway acknowledged of the entry: nothing yet, or its confirmation (line 899-001
// "S", the answer's own mark that its confirmation went through). An undone or cancelled
// entry has nothing left: it is gone from the ledger.
enum class TReconhecimentoTEF { Nenhum, Confirmada };

// CancelarNoCliente: the gateway cannot undo (its client program confirms as it answers), so
// the operator is told to cancel the approval in the client's own administrative function.
// Desfazer of a confirmed entry is carried out as a cancellation transaction (a confirmed card
// cannot be undone); one the gateway refuses keeps the entry and fails the POS's answer.
// Encerrar: the gateway holds it settled as the POS wants it; the entry goes, nothing is sent.
enum class TAcaoLiquidacaoTEF { Manter, Confirmar, Desfazer, CancelarNoCliente, Encerrar };

struct TTransicaoLiquidacaoTEF {
  TEventoLiquidacaoTEF Evento;
  char Intencao;  // the entry's intent before the event
  TRelacaoVendaTEF Relacao;
  char NovaIntencao;  // written (and synced) before the action is carried out
  TAcaoLiquidacaoTEF Acao;
  // What a gateway that cannot undo carries out instead: an approval nobody spoke of stands
  // at its client, and is reported confirmed; one the POS gave up is cancelled at the client.
  TAcaoLiquidacaoTEF SemDesfazimento;
  TAvisoPDVTEF Aviso = TAvisoPDVTEF::Qualquer;
  TReconhecimentoTEF Reconhecida = TReconhecimentoTEF::Nenhum;
};

// The rule. Every (event, intent, relation) has exactly one row; the POS's cancel is final,
// only its own sale confirms an approval that has no word, and another sale's approval is
// undone when a gateway starts.
inline constexpr TTransicaoLiquidacaoTEF kTransicoesLiquidacaoTEF[] = {
    // A gateway starts: what the POS said is carried out; the recorded sale's approvals the
    // POS was told of wait for its end; one it was never told of is undone (the POS pays
    // again), and so are another sale's approvals without a word.
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Informada},
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::Confirmar, TAvisoPDVTEF::NaoInformada},
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    // The POS ends the sale: its approvals are confirmed; one the POS cancelled stays undone
    // (a cancelled sale's document can come back with a later sale, which never claims its
    // cards); another sale's wait for theirs unless the POS has spoken of them.
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    // The POS cancels the sale: every approval of the sale is undone; another sale's keep
    // their word, and one without a word is undone (no sale will claim it).
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    // Before the next operation: only what the POS said is sent again.
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter},
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente},
    // The sale's next card starts where the gateway takes no new transaction before the earlier
    // ones are settled: the sale's cards are confirmed, keeping no word of the POS (a sale then
    // left without one is reversed whole); what the POS said of them, and other sales', waits.
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Confirmar,
     TAcaoLiquidacaoTEF::Confirmar},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter},
    // A confirmation the gateway acknowledged is never sent again. The entry stays while its
    // sale may still be cancelled (a restart between the confirmation and the POS's answer);
    // the POS's cancel then needs a cancellation transaction, and so does another sale's card
    // nobody spoke of (as its undo would be); the sale's end or the POS's moving on lets the
    // entry go. What the POS cancelled is cancelled, whatever comes after. A gateway that
    // cannot undo leaves a card nobody spoke of standing at its client.
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Ativacao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Encerrar,
     TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Ativacao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Encerrar,
     TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaFinalizada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Encerrar,
     TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaFinalizada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaCancelada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::VendaCancelada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Retomada, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Encerrar,
     TAcaoLiquidacaoTEF::Encerrar, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::Retomada, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Desfazer,
     TAcaoLiquidacaoTEF::CancelarNoCliente, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::DaVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::ProximoCartao, kSemIntencaoTEF, TRelacaoVendaTEF::OutraVenda, kSemIntencaoTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::DaVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoConfirmarTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoConfirmarTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::DaVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
    {TEventoLiquidacaoTEF::ProximoCartao, kIntencaoDesfazerTEF, TRelacaoVendaTEF::OutraVenda, kIntencaoDesfazerTEF, TAcaoLiquidacaoTEF::Manter,
     TAcaoLiquidacaoTEF::Manter, TAvisoPDVTEF::Qualquer, TReconhecimentoTEF::Confirmada},
};

// pHaVenda: whether a sale is at hand. A gateway's start knows one only when a sale was
// recorded with its document; with none, no sale will end an approval, and each is another's.
TRelacaoVendaTEF RelacaoVendaTEF(const TVendaLivroTEF& pEntrada, const TVendaLivroTEF& pVenda, bool pHaVenda = true);
// The relation at a gateway's start, with the recorded sale (no document: none recorded).
inline TRelacaoVendaTEF RelacaoAtivacaoTEF(const TVendaLivroTEF& pEntrada, const TVendaLivroTEF& pVenda) {
  return RelacaoVendaTEF(pEntrada, pVenda, !pVenda.Documento.empty());
}
// A new sale instance: unique across restarts and machines' clocks set back (time, process and
// randomness).
std::string NovaInstanciaVendaTEF();
// The row of the table for the entry; an intent the table does not know reads as none.
// pInformada: whether the POS was told of the approval; pConfirmada: whether the gateway
// acknowledged its confirmation.
const TTransicaoLiquidacaoTEF& TransicaoLiquidacaoTEF(TEventoLiquidacaoTEF pEvento, char pIntencao,
                                                      TRelacaoVendaTEF pRelacao, bool pInformada = true,
                                                      bool pConfirmada = false);

// Whether an entry whose confirmation the gateway just acknowledged stays on disk: while its
// sale may still be cancelled, and, pFimEmCurso, during the POS's end of the sale until the
// end is done (EncerraLivroTEF): a POS that never hears its answer may still cancel.
inline bool FicaAposConfirmarTEF(TEventoLiquidacaoTEF pEvento, char pIntencao, TRelacaoVendaTEF pRelacao,
                                 bool pInformada, bool pFimEmCurso) {
  const auto acao = TransicaoLiquidacaoTEF(pEvento, pIntencao, pRelacao, pInformada, true).Acao;
  return acao == TAcaoLiquidacaoTEF::Manter || (acao == TAcaoLiquidacaoTEF::Encerrar && pFimEmCurso);
}

// One entry of the ledger as read from its file.
struct TEntradaLivroTEF {
  std::string Arquivo;
  std::string Gateway;  // the gateway's name, as in the file name
  std::string Documento;
  std::string Instancia;
  TVendaLivroTEF Venda() const { return {Documento, Instancia}; }
  char Intencao = kSemIntencaoTEF;
  bool Informada = true;
  bool Confirmada = false;
  // Why the entry cannot be read (empty when it can): it is never settled as anything, it is
  // kept for an operator, and every answer of the POS that would count on it is -1.
  std::string Ilegivel;
};

// Why the entry's file cannot be read as an entry ("" when it can): missing, empty, or a line
// that is no field ("key = value"), as a damaged disk leaves it. Every entry the ledger
// writes (this version's and the earlier ones') is lines of fields only.
std::string EntradaIlegivelTEF(const std::string& pArquivo);

// Every entry in the folder, of every gateway, sorted by file name; one that does not read
// comes with the reason.
std::vector<TEntradaLivroTEF> EntradasLivroTEF(const std::string& pPasta);

// The event's intents written into every entry of the folder that the table gives a new one,
// whatever its gateway, each file replaced atomically and synced; an entry the table lets go
// (Encerrar) is removed, but for the sale's end (see EncerraLivroTEF). Entries it could not
// write are returned (with the reason) and keep their old intent.
std::vector<std::string> AnotaEventoLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                             const TVendaLivroTEF& pVenda);

// Removes every entry the event lets go (Encerrar): at the sale's end, once the end is done.
// Entries it could not remove are returned (with the reason).
std::vector<std::string> EncerraLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                         const TVendaLivroTEF& pVenda);

// The entries the event leaves to be carried out now (confirmed, undone or cancelled), and
// every one that cannot be read; empty once every one was settled.
std::vector<TEntradaLivroTEF> PendentesLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                                const TVendaLivroTEF& pVenda);

// The POS was told of the approval whose entry is the file: its line says so (synced), also in
// pConteudo when given (the copy in memory, which may be written back later).
void AnotaAvisoPDVLivroTEF(const std::string& pArquivo, TZUZiTEFArquivo* pConteudo = nullptr);

// Writes the lines under a temporary name readable by the owner only, forces them to disk and
// renames the file into place (syncing the folder), so a crash leaves the old file or the new
// one, never half of it.
void GravaArquivoSeguroTEF(const TZUZiTEFArquivo& pConteudo, const std::string& pNomeArquivo);

}  // namespace vx::payment::gateways
