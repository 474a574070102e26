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
#include <functional>
#include <optional>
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
// A row's new intent that takes the entry's away: the POS's newer word on the sale (another
// card) replaces what it said before and the gateway refused, which is then never carried out.
inline constexpr char kRetiraIntencaoTEF = '-';
// Whether the POS was told of the approval: "N" from the moment the entry is written until the
// payment's answer reached the POS, then "S". An entry without the line (written before it was
// kept) reads as told, as those were always settled.
inline constexpr int32_t kLinhaAvisoPDVTEF = 160;
// Line 899-001 while a confirmation is inside the gateway's call: written (synced) before it,
// "S" once it answered. Found after a crash, the confirmation may have gone through: the entry
// is settled as confirmed (a cancel needs its cancellation transaction, never an undo).
inline constexpr const char* kConfirmacaoEmCursoTEF = "E";
inline constexpr char kNaoInformadaTEF = 'N';
inline constexpr char kInformadaTEF = 'S';
// Written before the POS is sent the approval, and left when the notification failed (refused,
// no answer, the connection lost) and the POS did not read the sale's state: the POS may or may
// not have heard of it. Such an entry is settled as one the POS was not told of (undone), and
// its undoing is kept as a mark (see the undone entries below) that makes the sale's end fail
// naming it, so a POS that heard of it learns the card was reversed.
inline constexpr char kAvisoIncertoTEF = '?';

enum class TEventoLiquidacaoTEF {
  Ativacao,         // a gateway starts (TEF_Ativar, a restart)
  VendaFinalizada,  // the POS ends the sale: TEF_FinalizarVenda
  VendaCancelada,   // the POS cancels the sale: TEF_CancelarVenda
  Retomada,         // before the next operation: what the POS said and was refused is sent again
  ProximoCartao,    // the sale's next card starts on a gateway that settles the earlier ones first
  NovoCartao,       // the POS pays another card in the sale: its newer word on the sale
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

// How a gateway's dialogue ended with an approval in hand, before the POS heard of it: the
// approval's first event, before any word of the POS.
enum class TChegadaRespostaTEF {
  Registrada,    // its entry written, the payment handed to the POS
  SemResposta,   // the library holds the call: its outcome is the library's
  Parada,        // the service's stop ended the dialogue
  Interrompida,  // the dialogue ended in an error, or a result other than success, after the approval
  Abandonada,    // the operator abandoned the dialogue
  Invalida,      // the answer cannot be a payment (a garbled amount, an impossible instalment count)
  ConfirmacaoRecusada,  // approved, its confirmation refused, and the POS told the operation failed
  SemRegistro,   // no entry could be written for it
};

struct TChegadaLiquidacaoTEF {
  TChegadaRespostaTEF Chegada;
  TAcaoLiquidacaoTEF Acao;
  TAcaoLiquidacaoTEF SemDesfazimento;  // what a gateway that cannot undo carries out instead
};

}  // namespace vx::payment::gateways

// The rule (tools/gen/liquidacao_tef/regras.tsv): every event, intent, relation, telling and
// acknowledgement has exactly one row; so has every way an answer arrives (chegadas.tsv). The
// code below and the gateways only carry it out.
#include "payment/gateways/livro_tef_regras.h"

namespace vx::payment::gateways {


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

// What the rule orders for an approval as its answer arrives (chegadas.tsv), on a gateway that
// can undo (pDesfaz) or one that cannot.
TAcaoLiquidacaoTEF AcaoChegadaTEF(TChegadaRespostaTEF pChegada, bool pDesfaz);

// The text the entry's intent line takes for a row's new intent (pNova) when it holds pAtual;
// none when the line stays as it is.
std::optional<std::string> TextoNovaIntencaoTEF(char pNova, char pAtual);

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
  // Told or not, nobody knows (the notification failed): settled as not told.
  bool Incerta = false;
  // The telling line as written ('\0' when the entry has none).
  char Aviso = '\0';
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

// Removes every entry the event lets go (Encerrar): at the sale's end, once the end is done,
// each confirmed card becoming a mark of the ended sale (see below; pNSU reads the entry's NSU
// for it; pMarcas, when given, gets the marks' files). Entries it could not remove are returned
// (with the reason).
std::vector<std::string> EncerraLivroTEF(
    const std::string& pPasta, TEventoLiquidacaoTEF pEvento, const TVendaLivroTEF& pVenda,
    const std::function<std::string(const TEntradaLivroTEF&)>& pNSU = {}, std::vector<std::string>* pMarcas = nullptr);

// The entries the event leaves to be carried out now (confirmed, undone or cancelled), and
// every one that cannot be read; empty once every one was settled.
std::vector<TEntradaLivroTEF> PendentesLivroTEF(const std::string& pPasta, TEventoLiquidacaoTEF pEvento,
                                                const TVendaLivroTEF& pVenda);

// The POS was told of the approval whose entry is the file: its line says so (synced), also in
// pConteudo when given (the copy in memory, which may be written back later).
void AnotaAvisoPDVLivroTEF(const std::string& pArquivo, TZUZiTEFArquivo* pConteudo = nullptr,
                           char pAviso = kInformadaTEF);
// What the entry's telling line says: told ("S", or no line: entries written before it was
// kept), not told ("N") or not known ("?", read as not told).
bool InformadaAvisoTEF(const std::string& pLinha);

// --- undone cards the POS may have heard of ---
// An approval the service undid although the POS was, or may have been, told of it keeps a mark
// beside the ledger ("<entry>.<unique>.desfeita", the entry's own lines) until the POS hears
// of it: the sale's end fails naming it (then the mark goes), a cancel of the sale that
// succeeds, or a later sale, lets it go. Marks are not entries: no gateway settles them.
inline constexpr const char* kExtensaoDesfeitaTEF = ".desfeita";
// Undone: the entry goes, or, told or maybe told, becomes a mark. Throws when it stays.
inline constexpr int32_t kLinhaNSUDesfeitaTEF = 162;
void EncerraDesfeitaLivroTEF(const std::string& pArquivo, const std::string& pNSU);
// The marks of the sale (pDaVenda) or of the other sales, read as entries.
std::vector<TEntradaLivroTEF> DesfeitasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda,
                                                bool pDaVenda = true);
// Removes those marks; the ones it could not remove are returned (with the reason).
std::vector<std::string> RemoveDesfeitasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda,
                                                 bool pDaVenda = true);
// The sale's end: its undone marks named for the POS (empty when none), and removed.
std::string RelataDesfeitasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda);

// --- confirmed cards of an ended sale the POS may not have heard of ---
// The sale's end, done, lets its confirmed cards go from the ledger before the POS has its
// answer: the service may die before the answer leaves. The POS that never heard it may then
// cancel the sale, and that cancel cannot be told from the cancel of the POS's next sale (neither
// names a document); its charged cards must not be reported cancelled, nor an ended sale's cards
// reversed. So each card keeps a mark ("<entry>.<unique>.finalizada", the entry's lines and its
// NSU) while the POS's next word may still be about that sale: a cancel of a sale of that
// document fails naming them (they stand confirmed; each is reversed by its own cancellation
// transaction), a card of another document lets them go. Marks are not entries: no gateway
// settles them.
inline constexpr const char* kExtensaoFinalizadaTEF = ".finalizada";
// The marks of ended sales of the document, read as entries (the NSU in the reason's place).
std::vector<TEntradaLivroTEF> FinalizadasLivroTEF(const std::string& pPasta, const std::string& pDocumento);
// The cancel's failure naming them, and the sale's confirmed entries beside them, which the
// cancel does not carry out either (a death inside the end may leave some of its cards marked
// and the others not yet); "" when the document has no mark.
std::string RelataFinalizadasLivroTEF(const std::string& pPasta, const TVendaLivroTEF& pVenda,
                                      const std::function<std::string(const TEntradaLivroTEF&)>& pNSU = {});
// The entry of a card that stands confirmed where nothing the service sends can cancel it
// (the client's own function does) made such a mark, so that its sale's cancel keeps failing
// naming it; the mark's file, or "" when it could not be made (the entry then stays).
std::string MarcaConfirmadaLivroTEF(const std::string& pArquivo, const std::string& pNSU);
// Removes the marks of the other documents' ended sales; the ones it could not remove are
// returned (with the reason).
std::vector<std::string> RemoveFinalizadasLivroTEF(const std::string& pPasta, const std::string& pDocumento);

// Writes the lines under a temporary name readable by the owner only, forces them to disk and
// renames the file into place (syncing the folder), so a crash leaves the old file or the new
// one, never half of it.
void GravaArquivoSeguroTEF(const TZUZiTEFArquivo& pConteudo, const std::string& pNomeArquivo);

}  // namespace vx::payment::gateways
