// The settlement rule as one scenario table: each row an event of a sale, each column a card
// gateway, each cell that gateway's fake (vendor library built by the test, or the scripted
// client program) driven as the POS drives the service where the service takes the gateway,
// and asserting what reached the wire, the POS (notifications, answers) and the backup folder.
// A cell that cannot happen for a gateway says why in one line (kImpossiveis); a test checks
// that every row has, for every gateway, a cell or a reason.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/cliente_intpos.h"
#include "payment/gateways/banese/tefd_banese.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/ticketcar/tefd_ticketcar.h"
#include "payment/gateways/valor_tef.h"
#include "payment/service/janelas_tef.h"
#include "payment/service/vexoll_tef_ws.h"
#include "payment/tefd.h"
#include "payment/venda_gateway_teste.h"
#include "platform/datetime.h"
#include "support/decimal_pdv.h"
#include "support/escala_tempo.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {
namespace {

using namespace gateways;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
namespace fs = std::filesystem;
using Linhas = std::vector<std::string>;

// The rows: the events of the rule.
enum class Evento {
  DesfazimentoRecusado,          // the POS cancels the sale, the gateway refuses the undo
  ConfirmacaoRecusadaCancelada,  // a refused confirmation, then the POS cancels, then a restart
  CancelamentoInformado,         // an approved cancellation, then the sale's cancellation
  CancelamentoDuranteVenda,      // the POS cancels another transaction during a sale with a card
  OutraVendaFinaliza,            // a later sale (cash only) is finished while a card of an earlier one waits
  QuedaAposResposta,             // the service dies (SIGKILL) at each step after an approval is read
  CancelamentoSemDesfazimento,   // the POS cancels a sale on a gateway that cannot undo
  RespostaComOutroNumero,        // the approval comes first under another request number, then under its own
  RespostaAposLimite,            // an approval comes after the bound, while the next payment is asked
  ConfirmacaoRecusadaReinicio,   // a refused confirmation, then a restart
  ChamadaAposLimite,             // a library call passes the bound, the POS pays the same document again, the call approves
  OutroGatewayNaVenda,           // a card of the sale approved, then another gateway is asked to start
  DoisCartoesComReinicio,        // two cards of one sale with a restart between them
  CanceladaComGatewayFora,       // the POS cancels the sale while its card's gateway is not started
  FinalizadaComGatewayFora,      // the POS ends the sale while its card's gateway is not started
  AdministrativoDuranteVenda,    // a card approved, then a cancellation that the library finalises itself
  CancelamentoSemComprovante,    // an approved cancellation that needs confirming and prints nothing
  AtivacaoDuranteVenda,          // the gateway started again between the cards of a sale
  PerguntaNaoGravada,            // the question file cannot be written, then the folder is back
  CopiaReimpressao,              // the copy of the answer kept for reprints
  CancelamentoNegativo,          // the POS asks for a cancellation of a negative amount
  CancelamentoFinal,             // the POS cancels, the undo is refused, a later sale reuses the document and ends
  DataPropria,                   // a card, then another transaction dated otherwise in the sale, then the sale's end
  VendasNaoFinalizadas,          // more sales than the card limit left without a word, then another sale's card
  EntradaIlegivel,               // a ledger entry found empty or garbled (also a told card's, after a restart), then the POS cancels
  AprovacaoNaoRegistrada,        // no room to write the approval's entry when it arrives
  QuedaNoAviso,                  // the service dies while the POS is told of an approval; the POS pays again
  CanceladaAposConfirmacao,      // the sale's end confirmed at a start, a restart, then the POS cancels
  ConfirmadaAntesDoSeguinte,     // a card confirmed when the next starts, a restart, then the POS cancels
  FinalizadaRecusadaReusada,     // the sale's end refused (-1), a later sale reuses the document, pays and is cancelled
  ConfirmadaVendaAbandonada,     // a card confirmed when the next starts, the sale left without a word, another sale
};
const char* NomeEvento(Evento e) {
  switch (e) {
    case Evento::DesfazimentoRecusado: return "DesfazimentoRecusado";
    case Evento::ConfirmacaoRecusadaCancelada: return "ConfirmacaoRecusadaCancelada";
    case Evento::CancelamentoInformado: return "CancelamentoInformado";
    case Evento::CancelamentoDuranteVenda: return "CancelamentoDuranteVenda";
    case Evento::OutraVendaFinaliza: return "OutraVendaFinaliza";
    case Evento::QuedaAposResposta: return "QuedaAposResposta";
    case Evento::CancelamentoSemDesfazimento: return "CancelamentoSemDesfazimento";
    case Evento::RespostaComOutroNumero: return "RespostaComOutroNumero";
    case Evento::RespostaAposLimite: return "RespostaAposLimite";
    case Evento::ConfirmacaoRecusadaReinicio: return "ConfirmacaoRecusadaReinicio";
    case Evento::ChamadaAposLimite: return "ChamadaAposLimite";
    case Evento::OutroGatewayNaVenda: return "OutroGatewayNaVenda";
    case Evento::DoisCartoesComReinicio: return "DoisCartoesComReinicio";
    case Evento::CanceladaComGatewayFora: return "CanceladaComGatewayFora";
    case Evento::FinalizadaComGatewayFora: return "FinalizadaComGatewayFora";
    case Evento::AdministrativoDuranteVenda: return "AdministrativoDuranteVenda";
    case Evento::CancelamentoSemComprovante: return "CancelamentoSemComprovante";
    case Evento::AtivacaoDuranteVenda: return "AtivacaoDuranteVenda";
    case Evento::PerguntaNaoGravada: return "PerguntaNaoGravada";
    case Evento::CopiaReimpressao: return "CopiaReimpressao";
    case Evento::CancelamentoNegativo: return "CancelamentoNegativo";
    case Evento::CancelamentoFinal: return "CancelamentoFinal";
    case Evento::DataPropria: return "DataPropria";
    case Evento::VendasNaoFinalizadas: return "VendasNaoFinalizadas";
    case Evento::EntradaIlegivel: return "EntradaIlegivel";
    case Evento::AprovacaoNaoRegistrada: return "AprovacaoNaoRegistrada";
    case Evento::QuedaNoAviso: return "QuedaNoAviso";
    case Evento::CanceladaAposConfirmacao: return "CanceladaAposConfirmacao";
    case Evento::ConfirmadaAntesDoSeguinte: return "ConfirmadaAntesDoSeguinte";
    case Evento::FinalizadaRecusadaReusada: return "FinalizadaRecusadaReusada";
    case Evento::ConfirmadaVendaAbandonada: return "ConfirmadaVendaAbandonada";
  }
  return "";
}
const Evento kEventos[] = {Evento::DesfazimentoRecusado,   Evento::ConfirmacaoRecusadaCancelada,
                           Evento::CancelamentoInformado,  Evento::CancelamentoDuranteVenda,
                           Evento::OutraVendaFinaliza,     Evento::QuedaAposResposta,
                           Evento::CancelamentoSemDesfazimento, Evento::RespostaComOutroNumero,
                           Evento::RespostaAposLimite, Evento::ConfirmacaoRecusadaReinicio,
                           Evento::ChamadaAposLimite, Evento::OutroGatewayNaVenda,
                           Evento::DoisCartoesComReinicio, Evento::CanceladaComGatewayFora,
                           Evento::AdministrativoDuranteVenda, Evento::CancelamentoSemComprovante,
                           Evento::AtivacaoDuranteVenda, Evento::PerguntaNaoGravada,
                           Evento::CopiaReimpressao, Evento::CancelamentoNegativo,
                           Evento::FinalizadaComGatewayFora, Evento::CancelamentoFinal,
                           Evento::DataPropria, Evento::VendasNaoFinalizadas,
                           Evento::EntradaIlegivel, Evento::AprovacaoNaoRegistrada, Evento::QuedaNoAviso,
                           Evento::CanceladaAposConfirmacao, Evento::ConfirmadaAntesDoSeguinte,
                           Evento::FinalizadaRecusadaReusada, Evento::ConfirmadaVendaAbandonada};

// The columns.
const char* const kGateways[] = {"TEFDial", "Banese", "TicketCar", "CliDTEF", "CliSiTef", "PayGoWeb", "AuttarWeb",
                                 "VeSPague"};

// The service cannot activate V&SPague (it gives the gateway no menu events): its settling
// runs through the same core steps as TEFDial's, and its component suite drives its agent.
const char* const kVeSPagueSemServico = "not through the service, which cannot activate it; the core steps are TEFDial's";

// The service cannot activate CliDTEF either (it gives the gateway no menu events).
const char* const kCliDTEFSemServico = "not through the service, which cannot activate it (no menu events)";

// The cells that cannot happen, and why.
const std::map<std::pair<Evento, std::string>, std::string> kImpossiveis = {
    {{Evento::DesfazimentoRecusado, "TEFDial"}, "an intpos NCN has no answer: the client cannot refuse it"},
    {{Evento::DesfazimentoRecusado, "Banese"}, "the client has no undo: row CancelamentoSemDesfazimento"},
    {{Evento::DesfazimentoRecusado, "TicketCar"}, "the client has no undo: row CancelamentoSemDesfazimento"},
    {{Evento::DesfazimentoRecusado, "CliDTEF"}, "FinalizaTransacao returns nothing: the library cannot refuse"},
    {{Evento::DesfazimentoRecusado, "CliSiTef"}, "FinalizaFuncaoSiTefInterativo returns nothing to refuse with"},
    {{Evento::DesfazimentoRecusado, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::ConfirmacaoRecusadaCancelada, "TEFDial"}, "an intpos CNF has no answer: the client cannot refuse it"},
    {{Evento::ConfirmacaoRecusadaCancelada, "Banese"}, "confirmed by a file the client never answers"},
    {{Evento::ConfirmacaoRecusadaCancelada, "TicketCar"}, "the client confirms nothing: its approval stands"},
    {{Evento::ConfirmacaoRecusadaCancelada, "CliDTEF"}, "FinalizaTransacao returns nothing: the library cannot refuse"},
    {{Evento::ConfirmacaoRecusadaCancelada, "CliSiTef"}, "FinalizaFuncaoSiTefInterativo returns nothing to refuse with"},
    {{Evento::ConfirmacaoRecusadaCancelada, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CancelamentoInformado, "Banese"}, "cancellations run only in the client's administrative function"},
    {{Evento::CancelamentoInformado, "TicketCar"}, "cancellations run only in the client's administrative function"},
    {{Evento::CancelamentoInformado, "CliDTEF"}, "cancellations run only in the library's administrative menu"},
    {{Evento::CancelamentoInformado, "TEFDial"}, "its cancellation is confirmed once printed: row CancelamentoDuranteVenda"},
    {{Evento::CancelamentoInformado, "PayGoWeb"}, "its cancellation is confirmed once printed, as TEFDial's"},
    {{Evento::CancelamentoInformado, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CancelamentoDuranteVenda, "Banese"}, "cancellations run only in the client's administrative function"},
    {{Evento::CancelamentoDuranteVenda, "TicketCar"}, "cancellations run only in the client's administrative function"},
    {{Evento::CancelamentoDuranteVenda, "CliDTEF"}, "cancellations run only in the library's administrative menu"},
    {{Evento::CancelamentoDuranteVenda, "CliSiTef"}, "its cancellation never prints a report: row CancelamentoInformado"},
    {{Evento::CancelamentoDuranteVenda, "AuttarWeb"}, "confirmed before its report: row CancelamentoInformado"},
    {{Evento::CancelamentoDuranteVenda, "PayGoWeb"}, "the report path is TEFDial's (the same core step)"},
    {{Evento::CancelamentoDuranteVenda, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::OutraVendaFinaliza, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::OutraVendaFinaliza, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::OutraVendaFinaliza, "CliDTEF"}, "the library confirms by its own pending count, not by sale"},
    {{Evento::OutraVendaFinaliza, "CliSiTef"}, "the library settles by the sale's document (its suite)"},
    {{Evento::OutraVendaFinaliza, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::QuedaAposResposta, "CliDTEF"}, "a library in the process dies with it: nothing is left to settle"},
    {{Evento::QuedaAposResposta, "CliSiTef"}, "a library in the process dies with it: its pending count settles"},
    {{Evento::QuedaAposResposta, "PayGoWeb"}, "a library in the process dies with it: its pending list settles"},
    {{Evento::QuedaAposResposta, "AuttarWeb"}, "a library in the process dies with it: nothing is left to settle"},
    {{Evento::QuedaAposResposta, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CancelamentoSemDesfazimento, "TEFDial"}, "every gateway but Banese and TicketCar can undo"},
    {{Evento::CancelamentoSemDesfazimento, "CliDTEF"}, "every gateway but Banese and TicketCar can undo"},
    {{Evento::CancelamentoSemDesfazimento, "CliSiTef"}, "every gateway but Banese and TicketCar can undo"},
    {{Evento::CancelamentoSemDesfazimento, "PayGoWeb"}, "every gateway but Banese and TicketCar can undo"},
    {{Evento::CancelamentoSemDesfazimento, "AuttarWeb"}, "every gateway but Banese and TicketCar can undo"},
    {{Evento::CancelamentoSemDesfazimento, "VeSPague"}, "every gateway but Banese and TicketCar can undo"},
    {{Evento::RespostaComOutroNumero, "Banese"}, "its answers carry no request number"},
    {{Evento::RespostaComOutroNumero, "TicketCar"}, "its answers carry no request number"},
    {{Evento::RespostaComOutroNumero, "CliDTEF"}, "a library call answers its own call only"},
    {{Evento::RespostaComOutroNumero, "CliSiTef"}, "a library call answers its own call only"},
    {{Evento::RespostaComOutroNumero, "PayGoWeb"}, "a library call answers its own call only"},
    {{Evento::RespostaComOutroNumero, "AuttarWeb"}, "a library call answers its own call only"},
    {{Evento::RespostaComOutroNumero, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::RespostaAposLimite, "TEFDial"}, "intpos answers carry the request number: undone before the next (its suite)"},
    {{Evento::RespostaAposLimite, "CliDTEF"}, "a library call answers its own call only"},
    {{Evento::RespostaAposLimite, "CliSiTef"}, "the hung call is kept pending for its sale's end (its suite)"},
    {{Evento::RespostaAposLimite, "PayGoWeb"}, "a library call answers its own call only"},
    {{Evento::RespostaAposLimite, "AuttarWeb"}, "a library call answers its own call only"},
    {{Evento::RespostaAposLimite, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::ConfirmacaoRecusadaReinicio, "TEFDial"}, "an intpos CNF has no answer: the client cannot refuse it"},
    {{Evento::ConfirmacaoRecusadaReinicio, "Banese"}, "confirmed by a file the client never answers"},
    {{Evento::ConfirmacaoRecusadaReinicio, "TicketCar"}, "the client confirms nothing: its approval stands"},
    {{Evento::ConfirmacaoRecusadaReinicio, "CliDTEF"}, "FinalizaTransacao returns nothing: the library cannot refuse"},
    {{Evento::ConfirmacaoRecusadaReinicio, "CliSiTef"}, "FinalizaFuncaoSiTefInterativo returns nothing to refuse with"},
    {{Evento::ConfirmacaoRecusadaReinicio, "PayGoWeb"}, "its own start confirms a confirmation in doubt (its suite)"},
    {{Evento::ConfirmacaoRecusadaReinicio, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::ChamadaAposLimite, "TEFDial"}, "no library call: row RespostaComOutroNumero"},
    {{Evento::ChamadaAposLimite, "Banese"}, "no library call: row RespostaAposLimite"},
    {{Evento::ChamadaAposLimite, "TicketCar"}, "no library call: row RespostaAposLimite"},
    {{Evento::ChamadaAposLimite, "CliDTEF"}, "its calls have no bound of their own"},
    {{Evento::ChamadaAposLimite, "PayGoWeb"}, "its calls have no bound of their own"},
    {{Evento::ChamadaAposLimite, "AuttarWeb"}, "its calls have no bound of their own"},
    {{Evento::ChamadaAposLimite, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::OutroGatewayNaVenda, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::OutroGatewayNaVenda, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::OutroGatewayNaVenda, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::OutroGatewayNaVenda, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::DoisCartoesComReinicio, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::DoisCartoesComReinicio, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::DoisCartoesComReinicio, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::DoisCartoesComReinicio, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CanceladaComGatewayFora, "Banese"}, "the client has no undo: row CancelamentoSemDesfazimento"},
    {{Evento::CanceladaComGatewayFora, "TicketCar"}, "the client has no undo: row CancelamentoSemDesfazimento"},
    {{Evento::CanceladaComGatewayFora, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::CanceladaComGatewayFora, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::FinalizadaComGatewayFora, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::FinalizadaComGatewayFora, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::FinalizadaComGatewayFora, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::FinalizadaComGatewayFora, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::AdministrativoDuranteVenda, "TEFDial"}, "each intpos answer is settled under its own number: row CancelamentoDuranteVenda"},
    {{Evento::AdministrativoDuranteVenda, "Banese"}, "cancellations run only in the client's administrative function"},
    {{Evento::AdministrativoDuranteVenda, "TicketCar"}, "cancellations run only in the client's administrative function"},
    {{Evento::AdministrativoDuranteVenda, "CliDTEF"}, "cancellations run only in the library's administrative menu"},
    {{Evento::AdministrativoDuranteVenda, "CliSiTef"}, "its finalisation names the sale's document and time, not a counter"},
    {{Evento::AdministrativoDuranteVenda, "PayGoWeb"}, "its confirmation names the transaction's own numbers, not a counter"},
    {{Evento::AdministrativoDuranteVenda, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CancelamentoSemComprovante, "TEFDial"}, "an intpos cancellation is confirmed once its answer is settled: row CancelamentoDuranteVenda"},
    {{Evento::CancelamentoSemComprovante, "Banese"}, "cancellations run only in the client's administrative function"},
    {{Evento::CancelamentoSemComprovante, "TicketCar"}, "cancellations run only in the client's administrative function"},
    {{Evento::CancelamentoSemComprovante, "CliDTEF"}, "cancellations run only in the library's administrative menu"},
    {{Evento::CancelamentoSemComprovante, "CliSiTef"}, "confirmed before its report, printed or not: row CancelamentoInformado"},
    {{Evento::CancelamentoSemComprovante, "AuttarWeb"}, "confirmed before its report, printed or not: row CancelamentoInformado"},
    {{Evento::CancelamentoSemComprovante, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::AtivacaoDuranteVenda, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::AtivacaoDuranteVenda, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::AtivacaoDuranteVenda, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::AtivacaoDuranteVenda, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::PerguntaNaoGravada, "TEFDial"}, "only Banese and TicketCar keep a question for a late answer"},
    {{Evento::PerguntaNaoGravada, "CliDTEF"}, "a library call: no question file"},
    {{Evento::PerguntaNaoGravada, "CliSiTef"}, "a library call: no question file"},
    {{Evento::PerguntaNaoGravada, "PayGoWeb"}, "a library call: no question file"},
    {{Evento::PerguntaNaoGravada, "AuttarWeb"}, "a library call: no question file"},
    {{Evento::PerguntaNaoGravada, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CopiaReimpressao, "TEFDial"}, "only Banese keeps a copy of its answer for reprints"},
    {{Evento::CopiaReimpressao, "TicketCar"}, "only Banese keeps a copy of its answer for reprints"},
    {{Evento::CopiaReimpressao, "CliDTEF"}, "only Banese keeps a copy of its answer for reprints"},
    {{Evento::CopiaReimpressao, "CliSiTef"}, "only Banese keeps a copy of its answer for reprints"},
    {{Evento::CopiaReimpressao, "PayGoWeb"}, "only Banese keeps a copy of its answer for reprints"},
    {{Evento::CopiaReimpressao, "AuttarWeb"}, "only Banese keeps a copy of its answer for reprints"},
    {{Evento::CopiaReimpressao, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CancelamentoNegativo, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::CancelamentoFinal, "TEFDial"}, "an intpos NCN has no answer: the client cannot refuse it"},
    {{Evento::CancelamentoFinal, "Banese"}, "the client has no undo: row CancelamentoSemDesfazimento"},
    {{Evento::CancelamentoFinal, "TicketCar"}, "the client has no undo: row CancelamentoSemDesfazimento"},
    {{Evento::CancelamentoFinal, "CliDTEF"}, "FinalizaTransacao returns nothing: the library cannot refuse"},
    {{Evento::CancelamentoFinal, "CliSiTef"}, "FinalizaFuncaoSiTefInterativo returns nothing to refuse with"},
    {{Evento::CancelamentoFinal, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::DataPropria, "TEFDial"}, "an intpos CNF names the transaction by its network and NSU, not a date"},
    {{Evento::DataPropria, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::DataPropria, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::DataPropria, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::DataPropria, "CliSiTef"}, "its finalisation names the sale's document and time, not an answer's date"},
    {{Evento::DataPropria, "PayGoWeb"}, "its confirmation names the transaction's own numbers, not a date"},
    {{Evento::DataPropria, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::VendasNaoFinalizadas, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::VendasNaoFinalizadas, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::VendasNaoFinalizadas, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::VendasNaoFinalizadas, "CliSiTef"}, "the library settles by the sale's document (its suite)"},
    {{Evento::VendasNaoFinalizadas, "AuttarWeb"}, "the limit is the core step's, as for TEFDial and PayGoWeb"},
    {{Evento::VendasNaoFinalizadas, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::EntradaIlegivel, "Banese"}, "its entries are read by the same core step as TEFDial's"},
    {{Evento::EntradaIlegivel, "TicketCar"}, "its entries are read by the same core step as TEFDial's"},
    {{Evento::EntradaIlegivel, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::EntradaIlegivel, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::AprovacaoNaoRegistrada, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::AprovacaoNaoRegistrada, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::AprovacaoNaoRegistrada, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::AprovacaoNaoRegistrada, "CliSiTef"}, "its entry is written inside the library's dialogue, before the approval ends"},
    {{Evento::AprovacaoNaoRegistrada, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::QuedaNoAviso, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::QuedaNoAviso, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::QuedaNoAviso, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::QuedaNoAviso, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CanceladaAposConfirmacao, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::CanceladaAposConfirmacao, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::CanceladaAposConfirmacao, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::CanceladaAposConfirmacao, "CliSiTef"}, "its cancellation transaction needs the library's own menu"},
    {{Evento::CanceladaAposConfirmacao, "AuttarWeb"}, "its cancellation transaction needs the library's own dialogue"},
    {{Evento::CanceladaAposConfirmacao, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::ConfirmadaAntesDoSeguinte, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::ConfirmadaAntesDoSeguinte, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::ConfirmadaAntesDoSeguinte, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::ConfirmadaAntesDoSeguinte, "CliSiTef"}, "the library finalises a document's functions together, at its end"},
    {{Evento::ConfirmadaAntesDoSeguinte, "AuttarWeb"}, "a card is finalised only at the sale's end"},
    {{Evento::ConfirmadaAntesDoSeguinte, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::CancelamentoNegativo, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::FinalizadaRecusadaReusada, "TEFDial"}, "an intpos CNF has no answer: the client cannot refuse it"},
    {{Evento::FinalizadaRecusadaReusada, "Banese"}, "confirmed by a file the client never answers"},
    {{Evento::FinalizadaRecusadaReusada, "TicketCar"}, "the client confirms nothing: its approval stands"},
    {{Evento::FinalizadaRecusadaReusada, "CliDTEF"}, "FinalizaTransacao returns nothing: the library cannot refuse"},
    {{Evento::FinalizadaRecusadaReusada, "CliSiTef"}, "FinalizaFuncaoSiTefInterativo returns nothing to refuse with"},
    {{Evento::FinalizadaRecusadaReusada, "VeSPague"}, kVeSPagueSemServico},
    {{Evento::ConfirmadaVendaAbandonada, "TEFDial"}, "its confirmed card of an abandoned sale is the core step's, shown on PayGoWeb"},
    {{Evento::ConfirmadaVendaAbandonada, "Banese"}, "approvals stand confirmed at the client when read"},
    {{Evento::ConfirmadaVendaAbandonada, "TicketCar"}, "approvals stand confirmed at the client when read"},
    {{Evento::ConfirmadaVendaAbandonada, "CliDTEF"}, kCliDTEFSemServico},
    {{Evento::ConfirmadaVendaAbandonada, "CliSiTef"}, "the library finalises a document's functions together, at its end"},
    {{Evento::ConfirmadaVendaAbandonada, "AuttarWeb"}, "a card is finalised only at the sale's end"},
    {{Evento::ConfirmadaVendaAbandonada, "VeSPague"}, kVeSPagueSemServico},
};

std::string Notificacao(const std::string& m, const std::string& r) {
  return R"({"Mensagem":")" + m + R"(","Retorno":")" + r + R"("})";
}

std::string Hoje(const char* pFormato) { return core::FormatDateTime(pFormato, platform::Now()); }

class LiquidacaoTEF;
struct TCelula {
  Evento Linha;
  std::string Gateway;
  void (LiquidacaoTEF::*Roda)();
  TZUZiTEFDTipo Tipo = gpNenhum;  // the gateway of a row whose cells run one body on each
};

class LiquidacaoTEF : public VendaGatewayTeste, public ::testing::WithParamInterface<TCelula> {
 public:
  void DesfazimentoRecusadoAuttarWeb();
  void DesfazimentoRecusadoPayGoWeb();
  void ConfirmacaoRecusadaCanceladaPayGoWeb();
  void ConfirmacaoRecusadaCanceladaAuttarWeb();
  void CancelamentoInformadoCliSiTef();
  void CancelamentoInformadoAuttarWeb();
  void CancelamentoDuranteVendaTEFDial();
  void OutraVendaFinalizaTEFDial();
  void OutraVendaFinalizaAuttarWeb();
  void QuedaAposRespostaBanese();
  void QuedaAposRespostaTicketCar();
  void CancelamentoSemDesfazimentoBanese();
  void CancelamentoSemDesfazimentoTicketCar();
  void RespostaComOutroNumeroTEFDial();
  void RespostaAposLimiteBanese();
  void QuedaAposRespostaTEFDial();
  void ConfirmacaoRecusadaReinicioAuttarWeb();
  void ChamadaAposLimiteCliSiTef();
  void OutraVendaFinalizaPayGoWeb();
  void RespostaAposLimiteTicketCar() { RespostaAposLimite(gpTicketCar); }
  void OutroGatewayNaVenda();
  void DoisCartoesComReinicio();
  void CanceladaComGatewayFora();
  void FinalizadaComGatewayFora();
  void CartaoAntesDeReinicioSemGateway();
  void AdministrativoDuranteVendaAuttarWeb();
  void CancelamentoSemComprovantePayGoWeb();
  void AtivacaoDuranteVenda();
  void PerguntaNaoGravada();
  void CopiaReimpressaoBanese();
  void CancelamentoNegativo();
  void CancelamentoFinalPayGoWeb();
  void CancelamentoFinalAuttarWeb();
  void DataPropriaAuttarWeb();
  void VendasNaoFinalizadas();
  void EntradaIlegivel();
  void AprovacaoNaoRegistrada();
  void QuedaNoAviso();
  void CanceladaAposConfirmacao();
  void ConfirmadaAntesDoSeguintePayGoWeb();
  void ConfirmadaAntesDoSeguinteTEFDial();
  void FinalizadaRecusadaReusadaPayGoWeb();
  void ConfirmadaVendaAbandonadaPayGoWeb();
  void FinalizadaRecusadaReusadaAuttarWeb();

 protected:
  // A restart of the service on the same folders, activated again.
  void Reinicia(TZUZiTEFDTipo pTipo) {
    servico = std::make_unique<TVexollTEFWS>();
    ASSERT_EQ(Ativa(pTipo), 1) << UltimoErro();
  }
  std::string Backup(const std::string& pNome) const { return test::ReadFile(pasta / ("TEF/" + pNome)); }
  // The notifications since the mark, and a new mark.
  Linhas NovasNotificacoes() {
    const Linhas todas = Corpos();
    Linhas novas(todas.begin() + std::min(FMarca, todas.size()), todas.end());
    FMarca = todas.size();
    return novas;
  }
  // An approved intpos card payment and cancellation, as the client program answers them.
  std::unique_ptr<test::TClienteIntpos> ClienteDial() {
    TZUZiTEFD t;
    auto cliente = std::make_unique<test::TClienteIntpos>(
        VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py", *t.Gateway(gpTefDial),
        R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "998877", "022-000": "26012026",
            "023-000": "101112", "027-000": "FIM", "028-000": "1", "029-001": "\"VIA\""}},
            "CNC": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "555", "027-000": "FIMC",
            "028-000": "1", "029-001": "\"CANCELAMENTO\""}}})");
    EXPECT_TRUE(cliente->Inicia());
    return cliente;
  }
  // The component a test drives on its own (gateways the service gives no events to, and the
  // child processes killed at a step), on the fixture's folders.
  std::unique_ptr<TZUZiTEFD> Componente(Linhas& pEventos, Linhas& pConfirmadas, Linhas& pCanceladas,
                                        const std::string& pMorreEm = "") {
    auto tef = std::make_unique<TZUZiTEFD>();
    tef->SetPathBackup(pasta / "TEF");
    tef->SetEsperaSleep(10);
    tef->EsperaMinimaMensagemFinal = 0;
    tef->OnExibeMsg = [&pEventos](TZUZiTEFDOperacaoMensagem op, const std::string& msg, int& resultado) {
      if (op == opmOK || op == opmYesNo) pEventos.push_back(msg);
      if (op == opmYesNo) resultado = mrNo;
    };
    tef->OnComandaECF = [](TZUZiTEFDOperacaoECF, TZUZiTEFDResp&, int& r) { r = 1; };
    tef->OnComandaECFAbreVinculado = [](const std::string&, const std::string&, const platform::Decimal&,
                                       int& r) { r = 1; };
    tef->OnComandaECFImprimeVia = [](TZUZiTEFDTipoRelatorio, int, const Linhas&, int& r) { r = 1; };
    tef->OnComandaECFPagamento = [](const std::string&, const platform::Decimal&, int& r) { r = 1; };
    tef->OnInfoECF = [](TZUZiTEFDInfoECF pergunta, std::string& resposta) {
      resposta = pergunta == ineEstadoECF ? "V" : pergunta == ineSubTotal ? "100,00" : "0";
    };
    tef->OnGravarLog = [pMorreEm](TZUZiTEFDTipo, const std::string& texto, bool& tratado) {
      // The step the child process dies at: killed as a power cut would, with no clean-up.
      if (!pMorreEm.empty() && texto.find(pMorreEm) != std::string::npos) ::kill(::getpid(), SIGKILL);
      tratado = true;
    };
    tef->OnDepoisConfirmarTransacoes = [&pConfirmadas](TZUZiTEFDRespostasPendentes& lista) {
      for (int i = 0; i < lista.Count(); ++i)
        pConfirmadas.push_back(lista.Objects(i)->Header + " " + gateways::TextoValorTEF(lista.Objects(i)->ValorTotal));
    };
    tef->OnDepoisCancelarTransacoes = [&pCanceladas](TZUZiTEFDRespostasPendentes& lista) {
      pCanceladas.push_back(std::to_string(lista.Count()));
    };
    auto& banese = dynamic_cast<TZUZiTEFDBanese&>(*tef->Gateway(gpBanese));
    banese.EsperaConfirmacao[0] = banese.EsperaConfirmacao[1] = banese.EsperaConfirmacao[2] = 20;
    dynamic_cast<TZUZiTEFDTicketCar&>(*tef->Gateway(gpTicketCar)).OnObtemDadosVenda =
        [](int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, std::string&, std::string&, platform::Decimal&,
           platform::Decimal&, platform::Decimal&) {};
    return tef;
  }
  std::unique_ptr<test::TClienteIntpos> ClienteArqProprio(TZUZiTEFD& pTEF, TZUZiTEFDTipo pTipo,
                                                          bool pPortao = false) {
    auto& gp = dynamic_cast<TZUZiTEFDClassArqProprio&>(*pTEF.Gateway(pTipo));
    const bool banese = pTipo == gpBanese;
    auto cliente = std::make_unique<test::TClienteIntpos>(
        VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
        test::TArquivosCliente{banese ? drive / "bcard/cliente.py" : gp.GPExeName(), gp.ArqReq(), gp.ArqResp(),
                               gp.ArqSTS(), gp.ArqTemp(), banese ? "banese" : "ticketcar"},
        std::string(banese ? R"({"C": {"codigo": "00", "texto": "RECIBO BANESE")"
                           : R"({"CRT": {"resposta": {"514-000": "1", "515-001": "|RECIBO|"}, "sts": {"517-000": "0"})") +
            (pPortao ? ", \"portao\": true}}" : "}}"));
    if (banese) {
      EXPECT_TRUE(cliente->Inicia());
    }
    return cliente;
  }
  void QuedaAposResposta(TZUZiTEFDTipo pTipo, const Linhas& pPassos);
  void RespostaAposLimite(TZUZiTEFDTipo pTipo);

  void TearDown() override {
    // A failed cell keeps the service's log beside the run's, for the one reading it.
    if (HasFailure())
      test::WriteFile(::testing::TempDir() + "/liquidacao-" + NomeEvento(GetParam().Linha) + "-" + GetParam().Gateway +
                          ".log",
                      test::ReadLogs(pasta.Path()));
    VendaGatewayTeste::TearDown();
  }

  std::size_t FMarca = 0;
};

// --- refused undo --------------------------------------------------------------------------

// The library refuses to undo: the POS hears -1 with the library's text, never "Cancelado";
// the backup stays with the POS's intent (undo), and the undo is sent again at the next
// activation, even after a restart.
void LiquidacaoTEF::DesfazimentoRecusadoAuttarWeb() {
  test::FakeVendorLibrary dll("ctfClient.dll", "ctfclient.c", pasta.Path());
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  dll.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
             "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n"
             "finalizaTransacaoCTF 17\nfinalizaTransacaoCTF 17\nfinalizaTransacaoCTF 17\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
  dll.TakeCalls();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("não desfeita (17)"));
  EXPECT_EQ(servico->TEF_GetCancelarVenda(), -1);
  EXPECT_NE(servico->TEF_GetStatusVenda(), stsCancelada);
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), Contains("0,01," + Hoje("yyyymmdd")));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  EXPECT_THAT(Backup("ZUZi_AuttarWeb_001.tef"), HasSubstr("899-151 = D\r\n"));
  // A restart (the library loaded anew, now taking the undo): the activation sends the undo
  // again, and the POS hears it done.
  dll.Script("");
  Reinicia(gpAuttarWeb);
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("0,01," + Hoje("yyyymmdd")));
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(Backups(), IsEmpty());

  // An approval the dialogue's own end undoes, the library refusing: kept to be undone again.
  dll.Script("continuaTransacaoCTF 99 0 7031 0 654321\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
             "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 3 0 0 0\n"
             "finalizaTransacaoCTF 0\nfinalizaTransacaoCTF 17\nfinalizaTransacaoCTF 0\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "78", "");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "Cancelado")));
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  EXPECT_THAT(Backup("ZUZi_AuttarWeb_001.tef"), HasSubstr("899-151 = D\r\n"));
  dll.TakeCalls();
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("0,01," + Hoje("yyyymmdd")));
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(Backups(), IsEmpty());
}

void LiquidacaoTEF::DesfazimentoRecusadoPayGoWeb() {
  test::FakeVendorLibrary dll("PGWebLib.dll", "pgweblib.c", pasta.Path());
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n");
  ASSERT_EQ(Ativa(gpPayGoWeb, ""), 1) << UltimoErro();
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.37 0 1010\nPW_iGetResult.49 0 20240305102030\n"
             "PW_iGetResult.50 0 777\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM01\nPW_iGetResult.67 0 1\n"
             "PW_iGetResult.68 0 LOC1\nPW_iGetResult.69 0 NSU1\nPW_iGetResult.70 0 AUT1\nPW_iGetResult.244 0 1\n"
             "PW_iGetResult.84 0 VIA\nPW_iConfirmation -2470\nPW_iConfirmation -2470\nPW_iConfirmation -2470\n");
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10.10), ValorPDV(10.10), ValorPDV(20.20), "55", "");
  NovasNotificacoes();
  dll.TakeCalls();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), Not(IsEmpty()));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  EXPECT_THAT(Backup("ZUZi_PayGoWeb_001.tef"), HasSubstr("899-151 = D\r\n"));
  dll.TakeCalls();
  // The next payment sends the undo again first, and the POS hears it done.
  dll.Script("PW_iConfirmation 0\nPW_iExecTransac 0\nPW_iGetResult.37 0 1010\nPW_iGetResult.49 0 20240305102030\n"
             "PW_iGetResult.50 0 778\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM01\nPW_iGetResult.67 0 1\n"
             "PW_iGetResult.68 0 LOC2\nPW_iGetResult.69 0 NSU2\nPW_iGetResult.70 0 AUT2\nPW_iGetResult.244 0 1\n"
             "PW_iGetResult.84 0 VIA\n");
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10.10), ValorPDV(10.10), ValorPDV(20.20), "56", "");
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "PW_iConfirmation"), ElementsAre("602417,777,LOC1,NSU1,VM01,CIELO"));
  const Linhas notificacoes = NovasNotificacoes();
  EXPECT_THAT(notificacoes, ElementsAre(Notificacao("FazerCancelamento", "Cancelado"), Notificacao("Finalizado", "OK")));
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("NSU2"));
}

// --- a refused confirmation, then the POS's cancel: its last word is undo -----------------

void LiquidacaoTEF::ConfirmacaoRecusadaCanceladaPayGoWeb() {
  test::FakeVendorLibrary dll("PGWebLib.dll", "pgweblib.c", pasta.Path());
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n");
  ASSERT_EQ(Ativa(gpPayGoWeb, ""), 1) << UltimoErro();
  std::string recusas;
  for (int i = 0; i < 6; ++i) recusas += "PW_iConfirmation -2470\n";
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.37 0 1010\nPW_iGetResult.49 0 20240305102030\n"
             "PW_iGetResult.50 0 777\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM01\nPW_iGetResult.67 0 1\n"
             "PW_iGetResult.68 0 LOC1\nPW_iGetResult.69 0 NSU1\nPW_iGetResult.70 0 AUT1\nPW_iGetResult.244 0 1\n"
             "PW_iGetResult.84 0 VIA\n" + recusas);
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10.10), ValorPDV(10.10), ValorPDV(20.20), "55", "");
  NovasNotificacoes();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(NovasNotificacoes(), IsEmpty());  // neither "Confirmado" nor "Cancelado"
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  EXPECT_THAT(Backup("ZUZi_PayGoWeb_001.tef"), HasSubstr("899-151 = D\r\n"));
  dll.TakeCalls();
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n");
  Reinicia(gpPayGoWeb);
  // Undone, not confirmed: the POS cancelled the sale.
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "PW_iConfirmation"), ElementsAre("602417,777,LOC1,NSU1,VM01,CIELO"));
  const Linhas notificacoes = NovasNotificacoes();
  EXPECT_THAT(notificacoes, Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(notificacoes, Not(Contains(Notificacao("Confirmado", "Aberto"))));
  EXPECT_THAT(Backups(), IsEmpty());
}

void LiquidacaoTEF::ConfirmacaoRecusadaCanceladaAuttarWeb() {
  test::FakeVendorLibrary dll("ctfClient.dll", "ctfclient.c", pasta.Path());
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  std::string recusas;
  for (int i = 0; i < 6; ++i) recusas += "finalizaTransacaoCTF 17\n";
  dll.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
             "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n" + recusas);
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  NovasNotificacoes();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(NovasNotificacoes(), IsEmpty());
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  dll.TakeCalls();
  dll.Script("");
  Reinicia(gpAuttarWeb);
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("0,01," + Hoje("yyyymmdd")));
  const Linhas notificacoes = NovasNotificacoes();
  EXPECT_THAT(notificacoes, Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(notificacoes, Not(Contains(Notificacao("Confirmado", "Aberto"))));
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- a cancellation the POS was told went through stays done ------------------------------

void LiquidacaoTEF::CancelamentoInformadoCliSiTef() {
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(gpCliSiTef), 1) << UltimoErro();
  dll.TakeCalls();
  dll.Script("IniciaFuncaoSiTefInterativo 10000\nContinuaFuncaoSiTefInterativo 10000 0 134 0 0 444444\n"
             "ContinuaFuncaoSiTefInterativo 10000 0 121 0 0 CANCELAMENTO\nContinuaFuncaoSiTefInterativo 0 0 0 0 0\n");
  servico->TEF_FazerCancelamento(0, "REDE", "444444", "97", platform::Now(), ValorPDV(10));
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "OK")));
  // Confirmed before the POS heard "OK"; nothing pending is left to undo it.
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "FinalizaFuncaoSiTefInterativo"),
              ElementsAre(::testing::StartsWith("1,97,")));
  EXPECT_THAT(Backups(), IsEmpty());
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  Reinicia(gpCliSiTef);
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "FinalizaFuncaoSiTefInterativo"), IsEmpty());
}

void LiquidacaoTEF::CancelamentoInformadoAuttarWeb() {
  test::FakeVendorLibrary dll("ctfClient.dll", "ctfclient.c", pasta.Path());
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  dll.TakeCalls();
  dll.Script("continuaTransacaoCTF 99 0 7031 0 998877\ncontinuaTransacaoCTF 99 0 7302 0 CANCELAMENTO\n"
             "continuaTransacaoCTF 0 0 0 0\n");
  servico->TEF_FazerCancelamento(0, "REDE", "998877", "", platform::EncodeDate(2026, 3, 4), ValorPDV(10));
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "OK")));
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("1,01," + Hoje("yyyymmdd")));
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  Reinicia(gpAuttarWeb);
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), IsEmpty());
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- another transaction cancelled during a sale leaves the sale's card alone --------------

void LiquidacaoTEF::CancelamentoDuranteVendaTEFDial() {
  auto cliente = ClienteDial();
  ASSERT_EQ(Ativa(gpTefDial), 1) << UltimoErro();
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
  servico->TEF_FazerCancelamento(0, "REDE", "555", "77", platform::Now(), ValorPDV(5));
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "OK")));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  // The cancellation confirmed once printed; the sale's card confirmed by its end, never undone.
  Linhas liquidacoes;
  for (const auto& c : cliente->Cabecalhos("012-000"))
    if (c.starts_with("CNF") || c.starts_with("NCN")) liquidacoes.push_back(c);
  EXPECT_THAT(liquidacoes, ElementsAre("CNF 555", "CNF 998877"));
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- a later sale never confirms an earlier sale's card -----------------------------------

void LiquidacaoTEF::OutraVendaFinalizaTEFDial() {
  auto cliente = ClienteDial();
  ASSERT_EQ(Ativa(gpTefDial), 1) << UltimoErro();
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  // The POS gave that sale up without a word; the next one is paid in cash.
  servico->TEF_FazerPagamento("01", 0, 1, ValorPDV(20), ValorPDV(20), ValorPDV(20), "88", "");
  servico->TEF_FinalizarVenda();
  EXPECT_THAT(cliente->Cabecalhos(), Not(Contains("CNF")));
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("899-150 = 77\r\n"));
  // The next activation undoes it.
  ASSERT_EQ(Ativa(gpTefDial), 1) << UltimoErro();
  Linhas liquidacoes;
  for (const auto& c : cliente->Cabecalhos("012-000"))
    if (c.starts_with("CNF") || c.starts_with("NCN")) liquidacoes.push_back(c);
  EXPECT_THAT(liquidacoes, ElementsAre("NCN 998877"));
  EXPECT_THAT(Backups(), IsEmpty());
}

void LiquidacaoTEF::OutraVendaFinalizaAuttarWeb() {
  test::FakeVendorLibrary dll("ctfClient.dll", "ctfclient.c", pasta.Path());
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  dll.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
             "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  dll.TakeCalls();
  servico->TEF_FazerPagamento("01", 0, 1, ValorPDV(20), ValorPDV(20), ValorPDV(20), "88", "");
  servico->TEF_FinalizarVenda();
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), IsEmpty());
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("Confirmado", "Aberto"))));
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("0,01," + Hoje("yyyymmdd")));
  EXPECT_THAT(Backups(), IsEmpty());
}

void LiquidacaoTEF::OutraVendaFinalizaPayGoWeb() {
  test::FakeVendorLibrary dll("PGWebLib.dll", "pgweblib.c", pasta.Path());
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n");
  ASSERT_EQ(Ativa(gpPayGoWeb, ""), 1) << UltimoErro();
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.37 0 1010\nPW_iGetResult.49 0 20240305102030\n"
             "PW_iGetResult.50 0 777\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM01\nPW_iGetResult.67 0 1\n"
             "PW_iGetResult.68 0 LOC1\nPW_iGetResult.69 0 NSU1\nPW_iGetResult.70 0 AUT1\nPW_iGetResult.244 0 1\n"
             "PW_iGetResult.84 0 VIA\n");
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10.10), ValorPDV(10.10), ValorPDV(20.20), "55", "");
  servico->TEF_FazerPagamento("01", 0, 1, ValorPDV(20), ValorPDV(20), ValorPDV(20), "66", "");
  dll.TakeCalls();
  servico->TEF_FinalizarVenda();
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "PW_iConfirmation"), IsEmpty());
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("Confirmado", "Aberto"))));
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  dll.Script("PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n");
  ASSERT_EQ(Ativa(gpPayGoWeb, ""), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "PW_iConfirmation"), ElementsAre("602417,777,LOC1,NSU1,VM01,CIELO"));
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- the service killed at each step after an approval is read -----------------------------

// A child process runs the payment and is killed (SIGKILL) when the named step is logged; the
// component started afresh settles what it left: the approval, which these clients confirm as
// they answer, is reported to the POS exactly once, and no backup is left behind.
void LiquidacaoTEF::QuedaAposResposta(TZUZiTEFDTipo pTipo, const Linhas& pPassos) {
  for (const auto& passo : pPassos) {
    SCOPED_TRACE(passo);
    std::error_code ec;
    fs::remove_all(pasta / "TEF", ec);
    fs::create_directories(pasta / "TEF");
    Linhas eventos, confirmadas, canceladas;
    auto tef = Componente(eventos, confirmadas, canceladas);
    auto cliente = ClienteArqProprio(*tef, pTipo);
    tef.reset();
    const pid_t filho = test::ForkTranquilo();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      Linhas e, c, k;
      auto morre = Componente(e, c, k, passo);
      try {
        morre->Inicializar(pTipo);
        morre->CRT(5.55_pdv, "01", "91");
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(passo.empty() ? 0 : 4);  // the step was never reached
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    if (passo.empty()) {
      EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "status " << estado;
    }
    auto reiniciado = Componente(eventos, confirmadas, canceladas);
    reiniciado->Inicializar(pTipo);
    EXPECT_THAT(confirmadas, ElementsAre("CRT 5,55"));
    EXPECT_THAT(canceladas, IsEmpty());
    EXPECT_THAT(Backups(), IsEmpty());
    if (pTipo == gpBanese) {
      // The client program reads the confirmation in its own time, after the call returned.
      const auto limite = std::chrono::steady_clock::now() + test::Escalado(std::chrono::seconds(10));
      while (!::testing::Value(cliente->Pedidos(), Contains(Linhas{"CF0000TTTT00"})) &&
             std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_THAT(cliente->Pedidos(), Contains(Linhas{"CF0000TTTT00"}));
    }
  }
}

void LiquidacaoTEF::QuedaAposRespostaBanese() {
  // After the answer is read; while it is backed up; while the client hears the confirmation;
  // after the payment returned, before the sale ended.
  QuedaAposResposta(gpBanese, {"Banese Resposta: 00", "CopiarResposta", "Banese CNF", ""});
}

void LiquidacaoTEF::QuedaAposRespostaTicketCar() {
  QuedaAposResposta(gpTicketCar, {"TicketCar Status de CRT", "CopiarResposta", ""});
}

// The intpos client: the service dies after the answer is read, while it is backed up, and
// after the payment returned; the component started afresh undoes the approval once (the sale
// never ended), from its backup or from the answer file the client left.
void LiquidacaoTEF::QuedaAposRespostaTEFDial() {
  auto cliente = ClienteDial();
  const Linhas passos = {"LerRespostaRequisicao: CRT, Verificando conteudo", "CopiarResposta", ""};
  for (const auto& passo : passos) {
    SCOPED_TRACE(passo);
    const std::size_t antes = cliente->Pedidos().size();
    const pid_t filho = test::ForkTranquilo();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      Linhas e, c, k;
      auto morre = Componente(e, c, k, passo);
      try {
        morre->Inicializar(gpTefDial);
        morre->CRT(5.55_pdv, "01", "91");
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(passo.empty() ? 0 : 4);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    if (passo.empty()) {
      EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "status " << estado;
    }
    Linhas eventos, confirmadas, canceladas;
    auto reiniciado = Componente(eventos, confirmadas, canceladas);
    reiniciado->Inicializar(gpTefDial);
    Linhas liquidacoes;
    const auto cabecalhos = cliente->Cabecalhos("012-000");
    for (std::size_t i = antes; i < cabecalhos.size(); ++i)
      if (cabecalhos[i].starts_with("CNF") || cabecalhos[i].starts_with("NCN")) liquidacoes.push_back(cabecalhos[i]);
    EXPECT_THAT(liquidacoes, ElementsAre("NCN 998877"));
    EXPECT_THAT(confirmadas, IsEmpty());
    EXPECT_THAT(Backups(), IsEmpty());
    TZUZiTEFD t;
    EXPECT_FALSE(fs::exists(t.Gateway(gpTefDial)->ArqResp()));
    EXPECT_FALSE(fs::exists(t.Gateway(gpTefDial)->ArqResp() + ".reservado"));
  }
}

// A confirmation refused at the sale's end is sent again after a restart, under the
// transaction's own number, and the POS told once it went through.
void LiquidacaoTEF::ConfirmacaoRecusadaReinicioAuttarWeb() {
  test::FakeVendorLibrary dll("ctfClient.dll", "ctfclient.c", pasta.Path());
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  dll.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
             "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n"
             "finalizaTransacaoCTF 17\nfinalizaTransacaoCTF 17\nfinalizaTransacaoCTF 17\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  NovasNotificacoes();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_THAT(NovasNotificacoes(), IsEmpty());
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  EXPECT_THAT(Backup("ZUZi_AuttarWeb_001.tef"), HasSubstr("899-151 = C\r\n"));
  dll.TakeCalls();
  dll.Script("");
  Reinicia(gpAuttarWeb);
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("1,01," + Hoje("yyyymmdd")));
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Confirmado", "Aberto")));
  // Acknowledged, the entry stays while the sale may still be cancelled; the sale's end, said
  // again, lets it go with nothing sent.
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  EXPECT_THAT(Backup("ZUZi_AuttarWeb_001.tef"), HasSubstr("899-001 = S\r\n"));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosDe(dll.TakeCalls(), "finalizaTransacaoCTF"), IsEmpty());
  EXPECT_THAT(Backups(), IsEmpty());
}

// The library holds a call past the bound; the POS pays the same document again once the call
// returned with an approval: that approval is undone (the POS was told the payment failed)
// before the new function starts, and only the new one is confirmed by the sale's end.
void LiquidacaoTEF::ChamadaAposLimiteCliSiTef() {
  test::WriteFile(pasta / "VexollWSLocal.ini", "[TEF]\nTempoLimiteCliSiTef=1\n");
  test::FakeVendorLibrary dll("CliSiTef32I.dll", "clisitef.c", pasta.Path());
  ASSERT_EQ(Ativa(gpCliSiTef), 1) << UltimoErro();
  dll.Script("IniciaFuncaoSiTefInterativo 10000\nIniciaFuncaoSiTefInterativo 10000\n"
             "ContinuaFuncaoSiTefInterativo 10000 0 134 0 0 111111\n"
             "ContinuaFuncaoSiTefInterativo 10000 0 121 0 0 VIA 1\n"
             "ContinuaFuncaoSiTefInterativo 0 !60000 0 0 0 0\n"
             "ContinuaFuncaoSiTefInterativo 10000 0 134 0 0 222222\n"
             "ContinuaFuncaoSiTefInterativo 10000 0 121 0 0 VIA 2\n"
             "ContinuaFuncaoSiTefInterativo 0 0 0 0 0\n");
  dll.TakeCalls();
  EXPECT_THAT(test::ErrorOf([&] { servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "600", ""); }),
              HasSubstr("A CliSiTef não respondeu em 1 segundos"));
  // The held call returns: the library approved that function after all.
  test::WriteFile(dll.Path() + ".solta", "");
  int32_t pendentes = -1;
  test::WaitUntil([&] {  // hang guard
    try {
      pendentes = servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::Now(), "600");
    } catch (const std::exception&) {
    }
    return pendentes >= 1;
  }, std::chrono::seconds(30));
  ASSERT_EQ(pendentes, 1) << "hang guard: the released call never approved";
  NovasNotificacoes();
  dll.TakeCalls();
  servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "600", "");
  const Linhas notificacoes = NovasNotificacoes();
  EXPECT_THAT(notificacoes, Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(notificacoes, Contains(Notificacao("Finalizado", "OK")));
  EXPECT_EQ(servico->TEF_GetDadosVenda().NSU, "222222");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  Linhas finaliza;
  for (const auto& f : ArgumentosDe(dll.TakeCalls(), "FinalizaFuncaoSiTefInterativo")) finaliza.push_back(f.substr(0, 5));
  EXPECT_THAT(finaliza, ElementsAre("0,600", "1,600"));
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- a gateway that cannot undo says so ----------------------------------------------------

void LiquidacaoTEF::CancelamentoSemDesfazimentoBanese() {
  TZUZiTEFD t;
  auto& gp = dynamic_cast<TZUZiTEFDBanese&>(*t.Gateway(gpBanese));
  test::TClienteIntpos cliente(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
                               test::TArquivosCliente{drive / "bcard/cliente.py", gp.ArqReq(), gp.ArqResp(),
                                                      gp.ArqSTS(), gp.ArqTemp(), "banese"},
                               R"({"C": {"codigo": "00", "texto": "RECIBO BANESE"}})");
  ASSERT_TRUE(cliente.Inicia());
  ASSERT_EQ(Ativa(gpBanese), 1) << UltimoErro();
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("o cancelamento é feito na função administrativa do cliente Banese"));
  EXPECT_EQ(servico->TEF_GetCancelarVenda(), -1);
  EXPECT_NE(servico->TEF_GetStatusVenda(), stsCancelada);
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  // Nothing but the payment and its confirmation reached the client.
  EXPECT_EQ(cliente.Pedidos(), (std::vector<Linhas>{{"SP0001TTTTC000000001000"}, {"CF0000TTTT00"}}));
  // A restart tells the operator once and settles nothing more; the sale's cancel still fails
  // naming the card the client holds charged, at this start and the next.
  for (int reinicio = 0; reinicio < 2; ++reinicio) {
    Reinicia(gpBanese);
    EXPECT_EQ(servico->TEF_CancelarVenda(), -1) << "restart " << reinicio;
    EXPECT_THAT(UltimoErro(), HasSubstr("Venda 77 com transação TEF confirmada, não cancelada"));
    EXPECT_THAT(UltimoErro(), HasSubstr("Banese (NSU "));
    EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  }
  EXPECT_EQ(cliente.Pedidos().size(), 2u);
  // The POS's next sale lets the card go: that sale's cancel is its own.
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "78", "");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(Backups(), IsEmpty());
  Linhas marcas;
  for (const auto& f : std::filesystem::directory_iterator(pasta / "TEF"))
    if (f.path().string().find(".finalizada") != std::string::npos) marcas.push_back(f.path().filename());
  EXPECT_EQ(marcas.size(), 1u) << "sale 78's own card keeps its mark until the POS's next word";
}

void LiquidacaoTEF::CancelamentoSemDesfazimentoTicketCar() {
  Linhas eventos, confirmadas, canceladas;
  auto tef = Componente(eventos, confirmadas, canceladas);
  auto cliente = ClienteArqProprio(*tef, gpTicketCar);
  tef->Inicializar(gpTicketCar);
  ASSERT_TRUE(tef->CRT(5.55_pdv, "01", "91"));
  EXPECT_THAT(test::ErrorOf<EZUZiTEFDErro>([&] { tef->CancelarTransacoesPendentes(); }),
              HasSubstr("o cancelamento é feito na função administrativa do cliente TicketCar"));
  EXPECT_THAT(canceladas, IsEmpty());
  EXPECT_EQ(cliente->Pedidos().size(), 1u);
}

// --- one transaction under two request numbers ---------------------------------------------

// The client writes the approval under the previous request's number, then under this one's:
// it is one transaction, confirmed by the sale's end and never undone.
void LiquidacaoTEF::RespostaComOutroNumeroTEFDial() {
  auto cliente = ClienteDial();
  cliente->Roteiro(R"({"CRT": {"anterior": true, "campos": {"009-000": "0", "010-000": "REDE", "012-000": "998877",
      "022-000": "26012026", "023-000": "101112", "027-000": "FIM", "028-000": "1", "029-001": "\"VIA\""}}})");
  ASSERT_EQ(Ativa(gpTefDial), 1) << UltimoErro();
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  Linhas liquidacoes;
  for (const auto& c : cliente->Cabecalhos("012-000"))
    if (c.starts_with("CNF") || c.starts_with("NCN")) liquidacoes.push_back(c);
  EXPECT_THAT(liquidacoes, ElementsAre("CNF 998877"));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  for (const auto& f : fs::directory_iterator(pasta / "TEF"))
    EXPECT_NE(f.path().extension(), ".tardia") << f.path();
}

// --- an answer after the bound ------------------------------------------------------------

// These clients' answers carry no transaction number: while the abandoned question can still
// be answered, no new one is sent (the POS told which transaction is awaited); the late
// approval, when it comes, is settled as the transaction it answers, and only then is the new
// payment asked.
void LiquidacaoTEF::RespostaAposLimite(TZUZiTEFDTipo pTipo) {
  Linhas eventos, confirmadas, canceladas;
  auto tef = Componente(eventos, confirmadas, canceladas);
  auto cliente = ClienteArqProprio(*tef, pTipo, true);
  auto& gp = dynamic_cast<TZUZiTEFDClassArqProprio&>(*tef->Gateway(pTipo));
  tef->Inicializar(pTipo);
  gp.EsperaResp = 1;
  // The wait gives up only once the client has taken the question (the component starts this
  // client program for each question).
  tef->OnAguardaResp = cliente->DesisteAposLerPedido(0);
  EXPECT_EQ(test::ErrorOf<EZUZiTEFArquivo>([&] { tef->CRT(10_pdv, "01", "91"); }),
            "Arquivo: " + gp.ArqSTS() + " não encontrado");
  tef->OnAguardaResp = nullptr;
  // The next payment, the client still silent: nothing is asked, the operator kept waiting.
  EXPECT_EQ(test::ErrorOf<EZUZiTEFDErro>([&] { tef->CRT(20_pdv, "01", "92"); }),
            "Aguardando a resposta do cliente " + gp.Name +
                " à transação anterior: CRT de R$ 10,00 (documento 91). Finalize-a ou cancele-a no cliente " + gp.Name +
                " antes de uma nova transação.");
  EXPECT_THAT(eventos, Contains(HasSubstr("ainda não respondeu à transação anterior: CRT de R$ 10,00")));
  EXPECT_EQ(cliente->Pedidos().size(), 1u);
  // The client answers the first question at last; the next payment settles it as the 10.00
  // one, then asks its own 20.00.
  cliente->AbrePortao();
  ASSERT_TRUE(test::WaitUntil([&] { return cliente->Tempos().size() == 1; }, std::chrono::seconds(30)));
  gp.EsperaResp = 30;
  EXPECT_TRUE(tef->CRT(20_pdv, "01", "92"));
  EXPECT_THAT(confirmadas, ElementsAre("CRT 10,00"));
  ASSERT_EQ(tef->RespostasPendentes().Count(), 1);
  EXPECT_EQ(tef->RespostasPendentes().Objects(0)->ValorTotal, Pdv(20));
  if (pTipo == gpBanese) {
    EXPECT_EQ(cliente->Pedidos(), (std::vector<Linhas>{{"SP0001TTTTC000000001000"}, {"CF0000TTTT00"},
                                                       {"SP0001TTTTC000000002000"}, {"CF0000TTTT00"}}));
  } else {
    EXPECT_EQ(cliente->Pedidos().size(), 2u);
  }
}

// --- one sale's cards, whatever comes between them -----------------------------------------

// The name a gateway's entries carry, as the POS reads it in a refusal.
std::string NomeGateway(TZUZiTEFDTipo pTipo) {
  TZUZiTEFD t;
  return t.Gateway(pTipo)->Name;
}

// A card approved on one gateway: no other gateway starts while the sale holds it (the POS
// told why, also after a restart; nothing reaches the other's library), so the sale ends on
// the gateway that approved it and its card is confirmed; then the other starts.
void LiquidacaoTEF::OutroGatewayNaVenda() {
  const TZUZiTEFDTipo tipo = GetParam().Tipo, outro = tipo == gpAuttarWeb ? gpPayGoWeb : gpAuttarWeb;
  PreparaGateway(tipo);
  NovoServico();
  Liga();
  CartaoDaVenda(1, 10);
  ASSERT_EQ(Backups().size(), 1u);
  const test::FakeVendorLibrary outroFalso(outro == gpAuttarWeb ? "ctfClient.dll" : "PGWebLib.dll",
                                           outro == gpAuttarWeb ? "ctfclient.c" : "pgweblib.c", pasta.Path());
  for (const bool reinicio : {false, true}) {
    SCOPED_TRACE(reinicio ? "after a restart" : "same run");
    if (reinicio) NovoServico();
    EXPECT_EQ(Ativa(outro), -1);
    EXPECT_THAT(UltimoErro(), HasSubstr("A venda 55 tem transação TEF aprovada em " + NomeGateway(tipo) +
                                        " ainda não finalizada"));
    EXPECT_THAT(outroFalso.TakeCalls(), IsEmpty());
    // The POS's next card is not charged on the gateway it asked to leave, without a word.
    if (!reinicio) {
      EXPECT_ANY_THROW(servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(5), ValorPDV(5), ValorPDV(20), "55", ""));
      EXPECT_THAT(UltimoErro(), HasSubstr("Pagamento não iniciado: a troca de TEF foi recusada"));
      EXPECT_EQ(Backups().size(), 1u);
    }
  }
  Liga();
  Liquidacoes();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), "C");
  EXPECT_THAT(Backups(), IsEmpty());
  if (outro == gpPayGoWeb) outroFalso.Script(ScriptVersaoPGW());
  EXPECT_EQ(Ativa(outro), 1) << UltimoErro();
}

// Two cards of one sale with a restart between them: the sale's end confirms both, the first
// from the ledger alone; the start between them settles neither.
void LiquidacaoTEF::DoisCartoesComReinicio() {
  PreparaGateway(GetParam().Tipo);
  NovoServico();
  Liga();
  CartaoDaVenda(1, 10);
  ASSERT_EQ(Backups().size(), 1u);
  NovoServico();
  Liquidacoes();
  Liga();
  EXPECT_EQ(Liquidacoes(), "") << "the start settled a card";
  CartaoDaVenda(2, 20);
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), Confirmacoes(2));
  EXPECT_EQ(PendentesNoGateway(), 0);
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Confirmado", "Aberto")));
  EXPECT_THAT(Backups(), IsEmpty());
}

// The gateway started again (TEF_Ativar, no restart) between the cards of a sale: nothing is
// undone, and the sale's end confirms both and answers 1.
void LiquidacaoTEF::AtivacaoDuranteVenda() {
  PreparaGateway(GetParam().Tipo);
  NovoServico();
  Liga();
  CartaoDaVenda(1, 10);
  Liquidacoes();
  Liga();
  EXPECT_EQ(Liquidacoes(), "") << "the activation settled a card";
  CartaoDaVenda(2, 20);
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), Confirmacoes(2));
  EXPECT_EQ(PendentesNoGateway(), 0);
  EXPECT_THAT(Backups(), IsEmpty());
}

// A card of the sale, then the service restarted with the card's gateway not started.
void LiquidacaoTEF::CartaoAntesDeReinicioSemGateway() {
  PreparaGateway(GetParam().Tipo);
  NovoServico();
  Liga();
  CartaoDaVenda(1, 20);
  ASSERT_EQ(Backups().size(), 1u);
  Liquidacoes();
  NovoServico();
  NovasNotificacoes();
}

// The service restarts and the POS cancels the sale before the card's gateway is started:
// -1 (nothing reached the gateway, the POS never hears "Cancelado"), the POS's word kept in
// the ledger; the gateway's next start undoes the card, never confirms it.
void LiquidacaoTEF::CanceladaComGatewayFora() {
  ASSERT_NO_FATAL_FAILURE(CartaoAntesDeReinicioSemGateway());
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_EQ(servico->TEF_GetCancelarVenda(), -1);
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  EXPECT_EQ(Liquidacoes(), "");
  for (const auto& b : Backups()) EXPECT_THAT(Backup(b), HasSubstr("899-151 = D\r\n"));
  Liga();
  EXPECT_EQ(Liquidacoes(), "D");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(Backups(), IsEmpty());
}

// The same with the sale ended: -1, never "Confirmado", the word kept; the gateway's next start
// confirms the card and only then is the POS told.
void LiquidacaoTEF::FinalizadaComGatewayFora() {
  ASSERT_NO_FATAL_FAILURE(CartaoAntesDeReinicioSemGateway());
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("Confirmado", "Aberto"))));
  EXPECT_EQ(Liquidacoes(), "");
  for (const auto& b : Backups()) EXPECT_THAT(Backup(b), HasSubstr("899-151 = C\r\n"));
  Liga();
  EXPECT_EQ(Liquidacoes(), "C");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Confirmado", "Aberto")));
  EXPECT_EQ(PendentesNoGateway(), 0);
  // Acknowledged, the entry stays while the sale may still be cancelled (row
  // CanceladaAposConfirmacao); the sale's end, said again, lets it go with nothing sent.
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("899-001 = S\r\n"));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), "");
  EXPECT_THAT(Backups(), IsEmpty());
}

// A cancellation of a negative amount never reaches a gateway.
void LiquidacaoTEF::CancelamentoNegativo() {
  const TZUZiTEFDTipo tipo = GetParam().Tipo;
  const auto cancela = [&] {
    return test::ErrorOf([&] {
      servico->TEF_FazerCancelamento(0, "REDE", "123456", "55", platform::EncodeDate(2024, 3, 5), ValorPDV(-10.00));
    });
  };
  if (tipo == gpBanese || tipo == gpTicketCar) {
    // The client programs: nothing may reach their folders.
    Linhas eventos, confirmadas, canceladas;
    auto cliente = ClienteArqProprio(*Componente(eventos, confirmadas, canceladas), tipo);
    NovoServico();
    ASSERT_EQ(Ativa(tipo), 1) << UltimoErro();
    EXPECT_THAT(cancela(), HasSubstr("pValor inválido: -10.00"));
    EXPECT_THAT(cliente->Pedidos(), IsEmpty());
    return;
  }
  PreparaGateway(tipo);
  NovoServico();
  Liga();
  Chamadas();
  EXPECT_THAT(cancela(), HasSubstr("pValor inválido: -10.00"));
  EXPECT_THAT(Chamadas(), IsEmpty());
}

// A card approved on AuttarWeb, then a cancellation of an earlier transaction in the same
// sale, which the library finalises under its own number: the sale's end still finalises the
// card under the card's number, and only then is the POS told it was confirmed.
void LiquidacaoTEF::AdministrativoDuranteVendaAuttarWeb() {
  test::FakeVendorLibrary auttar("ctfClient.dll", "ctfclient.c", pasta.Path());
  NovoServico();
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  // The fake answers its n-th call with its n-th line: both dialogues at once.
  auttar.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
                "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n"
                "continuaTransacaoCTF 99 0 7031 0 998877\ncontinuaTransacaoCTF 99 0 7302 0 CANCELAMENTO\n"
                "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 99 0 7311 0 " +
                Hoje("ddmmyyyy") + "\ncontinuaTransacaoCTF 0 0 0 0\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  auttar.TakeCalls();
  servico->TEF_FazerCancelamento(0, "REDE", "998877", "", platform::EncodeDate(2026, 3, 4), ValorPDV(10));
  EXPECT_THAT(ArgumentosDe(auttar.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("1,02," + Hoje("yyyymmdd")));
  EXPECT_THAT(Backups(), ElementsAre("ZUZi_AuttarWeb_001.tef"));
  NovasNotificacoes();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosDe(auttar.TakeCalls(), "finalizaTransacaoCTF"), ElementsAre("1,01," + Hoje("yyyymmdd")));
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Confirmado", "Aberto")));
  EXPECT_THAT(Backups(), IsEmpty());
}

// An approved PayGo Web cancellation that the library holds until confirmed, with no receipt
// to print: confirmed before the POS hears OK; refused, the POS does not hear OK and the entry
// is confirmed at the next start.
void LiquidacaoTEF::CancelamentoSemComprovantePayGoWeb() {
  PreparaGateway(gpPayGoWeb);
  const std::string cancelamento =
      "PW_iExecTransac 0\nPW_iGetResult.37 0 1000\nPW_iGetResult.50 0 333\nPW_iGetResult.53 0 CIELO\n"
      "PW_iGetResult.54 0 VM333\nPW_iGetResult.67 0 1\nPW_iGetResult.68 0 L333\nPW_iGetResult.69 0 N333\n";
  const auto cancela = [&] {
    servico->TEF_FazerCancelamento(0, "CIELO", "123456", "55", platform::EncodeDate(2024, 3, 5), ValorPDV(10.00));
  };
  const std::string ok = Notificacao("FazerCancelamento", "OK");
  NovoServico();
  Liga();
  pgw->TakeCalls();
  pgw->Script(cancelamento);
  cancela();
  EXPECT_THAT(ArgumentosDe(pgw->TakeCalls(), "PW_iConfirmation"), ElementsAre(ConfirmaPGW("333")));
  EXPECT_EQ(Corpos().back(), ok);
  EXPECT_THAT(Backups(), IsEmpty());

  pgw->Script(cancelamento + "PW_iConfirmation -2470\nPW_iConfirmation -2470\nPW_iConfirmation -2470\n");
  NovasNotificacoes();
  EXPECT_ANY_THROW(cancela());
  EXPECT_THAT(ArgumentosDe(pgw->TakeCalls(), "PW_iConfirmation"), Not(IsEmpty()));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(ok)));
  ASSERT_THAT(Backups(), ElementsAre("ZUZi_PayGoWeb_001.tef"));
  EXPECT_THAT(Backup("ZUZi_PayGoWeb_001.tef"), HasSubstr("899-151 = C\r\n"));
  NovoServico();
  Liga();
  EXPECT_THAT(ArgumentosDe(pgw->TakeCalls(), "PW_iConfirmation"), ElementsAre(ConfirmaPGW("333")));
  EXPECT_THAT(Backups(), IsEmpty());
}

// A question whose file could not be put in the client's folder never reached the client:
// the payment fails, nothing is awaited, and once the folder is back the next payment goes
// through (Banese through the service; TicketCar, whose sale data the service cannot give,
// on the component).
void LiquidacaoTEF::PerguntaNaoGravada() {
  const TZUZiTEFDTipo tipo = GetParam().Tipo;
  Linhas eventos, confirmadas, canceladas;
  auto tef = Componente(eventos, confirmadas, canceladas);
  auto cliente = ClienteArqProprio(*tef, tipo);
  const fs::path pergunta =
      fs::path(dynamic_cast<TZUZiTEFDClassArqProprio&>(*tef->Gateway(tipo)).ArqReq()).parent_path();
  ASSERT_FALSE(pergunta.empty());
  if (tipo == gpBanese) {
    tef.reset();
    NovoServico();
    ASSERT_EQ(Ativa(gpBanese), 1) << UltimoErro();
    fs::rename(pergunta, pergunta.string() + ".fora");
    EXPECT_ANY_THROW(servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", ""));
    EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("Finalizado", "OK"))));
    fs::rename(pergunta.string() + ".fora", pergunta);
    servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
    EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
    EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
    EXPECT_THAT(test::ReadLogs(pasta.Path()), Not(HasSubstr("Aguardando a resposta do cliente")));
    return;
  }
  tef->Inicializar(tipo);
  fs::rename(pergunta, pergunta.string() + ".fora");
  EXPECT_ANY_THROW(tef->CRT(12.34_pdv, "01", "123"));
  fs::rename(pergunta.string() + ".fora", pergunta);
  EXPECT_TRUE(tef->CRT(12.34_pdv, "01", "123"));
  EXPECT_THAT(eventos, Not(Contains(HasSubstr("ainda não respondeu"))));
}

// The copy of the last answer Banese keeps for reprints stays on disk after the sale: it holds
// no card number in full (the fixture's check reads every file the service wrote), and only
// the service's user reads it.
void LiquidacaoTEF::CopiaReimpressaoBanese() {
  TZUZiTEFD t;
  auto& gp = dynamic_cast<TZUZiTEFDBanese&>(*t.Gateway(gpBanese));
  test::TClienteIntpos cliente(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
                               test::TArquivosCliente{drive / "bcard/cliente.py", gp.ArqReq(), gp.ArqResp(),
                                                      gp.ArqSTS(), gp.ArqTemp(), "banese"},
                               R"({"C": {"codigo": "00", "texto": "CARTAO 5078601234567890"}})");
  ASSERT_TRUE(cliente.Inicia());
  NovoServico();
  ASSERT_EQ(Ativa(gpBanese), 1) << UltimoErro();
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  const std::string copia = drive / "bcard/resposta.txt";
  ASSERT_TRUE(fs::exists(copia)) << copia;
  EXPECT_THAT(test::ReadFile(copia), HasSubstr("CARTAO 507860"));
  EXPECT_EQ(fs::status(copia).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Banese, as the POS drives it, with the answer bound shortened to a second: the approval of
// a payment the POS was told failed comes late; meanwhile no new question is sent (the POS
// told which transaction is awaited); when it comes it is settled as the transaction it
// answers (the client confirmed it as it answered: it stands, and is reported), and only then
// is the new payment asked.
void LiquidacaoTEF::RespostaAposLimiteBanese() {
  const test::ScopedEnv limite("VX_TEST_TEF_ESPERA_RESPOSTA", "1");
  TZUZiTEFD t;
  auto& gp = dynamic_cast<TZUZiTEFDBanese&>(*t.Gateway(gpBanese));
  test::TClienteIntpos cliente(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
                               test::TArquivosCliente{drive / "bcard/cliente.py", gp.ArqReq(), gp.ArqResp(),
                                                      gp.ArqSTS(), gp.ArqTemp(), "banese"},
                               R"({"C": {"codigo": "00", "texto": "RECIBO BANESE", "portao": true}})");
  ASSERT_TRUE(cliente.Inicia());
  // The operator keeps waiting for the client rather than give the first question up.
  operador.Mensagem = [](const std::string& pTexto) {
    return pTexto.find("ainda não respondeu") != std::string::npos ? int(mrNo) : int(mrYes);
  };
  NovoServico();
  ASSERT_EQ(Ativa(gpBanese), 1) << UltimoErro();
  EXPECT_ANY_THROW(servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "91", ""));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("Finalizado", "OK"))));
  EXPECT_THAT(test::ErrorOf([&] { servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(20), ValorPDV(20), ValorPDV(20), "92", ""); }),
              HasSubstr("Aguardando a resposta do cliente Banese à transação anterior: CRT de R$ 10,00"));
  EXPECT_EQ(cliente.Pedidos().size(), 1u);
  // The client answers the first question at last; the next payment settles it, then asks
  // its own.
  cliente.AbrePortao();
  ASSERT_TRUE(test::WaitUntil([&] { return cliente.Tempos().size() == 1; }, std::chrono::seconds(30)));
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(20), ValorPDV(20), ValorPDV(20), "92", "");
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  const auto limiteCliente = std::chrono::steady_clock::now() + test::Escalado(std::chrono::seconds(10));
  while (cliente.Pedidos().size() < 4 && std::chrono::steady_clock::now() < limiteCliente)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Two questions only, each confirmed (the sale's end may confirm the last one again).
  const auto pedidos = cliente.Pedidos();
  ASSERT_GE(pedidos.size(), 4u);
  EXPECT_EQ(std::vector<Linhas>(pedidos.begin(), pedidos.begin() + 4),
            (std::vector<Linhas>{{"SP0001TTTTC000000001000"}, {"CF0000TTTT00"}, {"SP0001TTTTC000000002000"},
                                 {"CF0000TTTT00"}}));
  for (size_t i = 4; i < pedidos.size(); ++i) EXPECT_EQ(pedidos[i], Linhas{"CF0000TTTT00"});
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- a refused word gives way to the POS's next one -------------------------------------

// Sale "55" is paid by card and cancelled; the network refuses the undo (-1), so the sale is
// still the POS's. It pays another card with the document and ends the sale: the refused
// cancel is never carried out against that newer word. The first card is confirmed before the
// next one (as PayGo Web settles), the second at the end, each once; nothing is undone after
// the refusal and nothing stays in the ledger.
void LiquidacaoTEF::CancelamentoFinalPayGoWeb() {
  PreparaGateway(gpPayGoWeb);
  NovoServico();
  Liga();
  pgw->Script(CartaoPGW("111") + "PW_iConfirmation -2470\n");
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  Chamadas();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(ArgumentosDe(Chamadas(), "PW_iConfirmation"), Contains(DesfazPGW("111")));
  pgw->Script(CartaoPGW("222"));
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  const Linhas finalizacoes = ArgumentosDe(Chamadas(), "PW_iConfirmation");
  EXPECT_EQ(std::count(finalizacoes.begin(), finalizacoes.end(), ConfirmaPGW("111")), 1);
  EXPECT_EQ(std::count(finalizacoes.begin(), finalizacoes.end(), ConfirmaPGW("222")), 1);
  EXPECT_THAT(finalizacoes, Not(Contains(DesfazPGW("111"))));
  EXPECT_THAT(finalizacoes, Not(Contains(DesfazPGW("222"))));
  EXPECT_THAT(Backups(), IsEmpty());
}

void LiquidacaoTEF::CancelamentoFinalAuttarWeb() {
  PreparaGateway(gpAuttarWeb);
  NovoServico();
  Liga();
  ctf->Script(std::string("continuaTransacaoCTF 99 0 7031 0 111111\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
                          "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n"
                          "continuaTransacaoCTF 99 0 7031 0 222222\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
                          "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n"
                          "finalizaTransacaoCTF 17\n"));
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  Liquidacoes();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_EQ(Liquidacoes().find('C'), std::string::npos);
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  Liquidacoes();
  // The end is the POS's newer word: only confirmations go out (the library goes on refusing
  // them here), the refused undo is never sent again, and both entries keep the end's word.
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_EQ(Liquidacoes().find('D'), std::string::npos);
  for (const auto& b : Backups()) EXPECT_THAT(Backup(b), HasSubstr("899-151 = C\r\n")) << b;
  // The network is back at the next start: both cards confirmed, nothing undone.
  NovoServico();
  ctf->Script("");
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), "CC");
}

// --- each transaction is finalised with its own date ---------------------------------------

// The card's answer is dated yesterday, the cancellation run in the same sale today: the sale's
// end finalises the card with yesterday's date.
void LiquidacaoTEF::DataPropriaAuttarWeb() {
  test::FakeVendorLibrary auttar("ctfClient.dll", "ctfclient.c", pasta.Path());
  NovoServico();
  ASSERT_EQ(Ativa(gpAuttarWeb), 1) << UltimoErro();
  const platform::TDateTime ontem = double(platform::Now()) - 1;
  auttar.Script("continuaTransacaoCTF 99 0 7031 0 123456\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
                "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 99 0 7311 0 " +
                core::FormatDateTime("ddmmyyyy", ontem) +
                "\ncontinuaTransacaoCTF 0 0 0 0\n"
                "continuaTransacaoCTF 99 0 7031 0 998877\ncontinuaTransacaoCTF 99 0 7302 0 CANCELAMENTO\n"
                "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 99 0 7311 0 " +
                Hoje("ddmmyyyy") + "\ncontinuaTransacaoCTF 0 0 0 0\n");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "77", "");
  servico->TEF_FazerCancelamento(0, "REDE", "998877", "", platform::EncodeDate(2026, 3, 4), ValorPDV(10));
  auttar.TakeCalls();
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosDe(auttar.TakeCalls(), "finalizaTransacaoCTF"),
              ElementsAre("1,01," + core::FormatDateTime("yyyymmdd", ontem)));
}

// --- sales left without a word never block the next --------------------------------------

// Six sales, each paid by card and never ended nor cancelled (the POS gave them up): the
// sixth is paid all the same; the earlier ones wait in the ledger for the next start.
void LiquidacaoTEF::VendasNaoFinalizadas() {
  PreparaGateway(GetParam().Tipo);
  NovoServico();
  Liga();
  for (int venda = 1; venda <= 6; ++venda) {
    SCOPED_TRACE(venda);
    if (pgw) pgw->Script(CartaoPGW(std::string(3, char('0' + venda))));
    NovasNotificacoes();
    servico->TEF_FazerPagamento("03", FTipo == gpPayGoWeb ? 0 : 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(10), std::to_string(60 + venda), "");
    EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK"))) << UltimoErro();
  }
  EXPECT_EQ(Backups().size(), 6u);
  // The POS cancels the last sale: no sale will claim the others', all are undone.
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- an entry that cannot be read is kept for an operator ---------------------------------

// How the unreadable entries come to be. Found so when the gateway first starts (a zero-length
// one and a garbled one, no approval of them ever seen by this run); or a card of the sale
// approved and the POS told, the service down, the card's entry then found empty or garbled at
// the restart, with whatever the gateway left of that approval (the client program's answer
// file, for an intpos gateway) still in place and the POS's word awaited.
struct TCasoIlegivel {
  const char* Nome;
  bool AprovadaInformada;
  std::string Conteudo;  // what the told card's entry is found holding
};
const TCasoIlegivel kCasosIlegivel[] = {
    {"found at the first start", false, ""},
    {"told, down, found empty", true, ""},
    {"told, down, found garbled", true, std::string("\x01\xff\x7f lixo \x00\x02", 12)},
};

// Neither entry is settled as anything at the start, nor when the POS cancels or ends its
// sale (nothing reaches the gateway), both stay, and the POS is answered -1 naming them,
// never "Cancelado". Between cases an operator has seen to the entries (removed, with the
// sale's record), so each case starts from an empty ledger.
void LiquidacaoTEF::EntradaIlegivel() {
  PreparaGateway(GetParam().Tipo);
  const std::string nome = NomeGateway(GetParam().Tipo);
  for (const auto& caso : kCasosIlegivel) {
    SCOPED_TRACE(caso.Nome);
    Linhas ilegiveis;
    if (!caso.AprovadaInformada) {
      fs::create_directories(pasta / "TEF");
      test::WriteFile(pasta / ("TEF/ZUZi_" + nome + "_001.tef"), "");
      test::WriteFile(pasta / ("TEF/ZUZi_" + nome + "_002.tef"), "\x01\x7f\x03garbage, no line of a field\r\n");
      ilegiveis = {"ZUZi_" + nome + "_001.tef", "ZUZi_" + nome + "_002.tef"};
    } else {
      NovoServico();
      Liga();
      NovasNotificacoes();
      CartaoDaVenda(1, 10);
      ASSERT_THAT(NovasNotificacoes(), Contains(Notificacao("Finalizado", "OK")));
      ilegiveis = Backups();
      ASSERT_EQ(ilegiveis.size(), 1u);
      servico.reset();
      test::WriteFile(pasta / ("TEF/" + ilegiveis[0]), caso.Conteudo);
    }
    Liquidacoes();
    NovoServico();
    Liga();
    EXPECT_EQ(Liquidacoes(), "") << "the start settled an approval whose entry cannot be read";
    EXPECT_THAT(Backups(), ::testing::ContainerEq(ilegiveis));
    if (dial && caso.AprovadaInformada) {
      // The client's answer of the card is not lost: kept beside the ledger for the operator.
      bool guardada = false;
      for (const auto& f : fs::directory_iterator(pasta / "TEF"))
        guardada = guardada || (f.path().extension() != ".tef" &&
                                test::ReadFile(f.path()).find("998877") != std::string::npos);
      EXPECT_TRUE(guardada) << "the client's answer of the told card was dropped";
    }
    NovasNotificacoes();
    EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
    for (const auto& arquivo : ilegiveis) EXPECT_THAT(UltimoErro(), HasSubstr(arquivo));
    EXPECT_EQ(Liquidacoes(), "");
    EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
    EXPECT_THAT(Backups(), ::testing::ContainerEq(ilegiveis));
    EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
    for (const auto& arquivo : ilegiveis) EXPECT_THAT(UltimoErro(), HasSubstr(arquivo));
    EXPECT_EQ(Liquidacoes(), "");
    EXPECT_THAT(Backups(), ::testing::ContainerEq(ilegiveis));
    // The operator's part, before the next case.
    servico.reset();
    fs::remove_all(pasta / "TEF");
    fs::remove(pasta / "Venda.ini");
  }
}

// --- an approval the ledger cannot record is undone at once --------------------------------

// The entry's file cannot be written when the approval arrives (its place taken, as a full
// disk would): the approval is undone before the POS hears anything, and the POS is told the
// payment did not go through.
void LiquidacaoTEF::AprovacaoNaoRegistrada() {
  PreparaGateway(GetParam().Tipo);
  NovoServico();
  Liga();
  const std::string nome = NomeGateway(GetParam().Tipo);
  // A folder with something in it where the entry's file is written first: it cannot be replaced.
  fs::create_directories(pasta / ("TEF/ZUZi_" + nome + "_001.tef.tmp/x"));
  Liquidacoes();
  NovasNotificacoes();
  EXPECT_THAT(test::ErrorOf([&] { CartaoDaVenda(1, 10); }), HasSubstr("Transação TEF desfeita"));
  EXPECT_EQ(Liquidacoes(), "D");
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("Finalizado", "OK"))));
  EXPECT_THAT(Backups(), IsEmpty());
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), "");
}

// --- an approval the POS was never told of -------------------------------------------------

// The service dies while the POS is receiving the approval's notification: the restart finds
// the folder as it was at that moment (taken while the POS holds the notification's answer).
// Whether the POS read it nobody knows: the first card is undone at the restart, the POS pays
// the document again with another card, and its end answers -1 naming the undone card (a POS
// that heard of it charges it again); only the second is confirmed.
void LiquidacaoTEF::QuedaNoAviso() {
  PreparaGateway(GetParam().Tipo);
  NovoServico();
  Liga();
  std::map<std::string, std::string> noAviso;
  pos.SetDelay(std::chrono::milliseconds(300));
  std::thread pagamento([&] { CartaoDaVenda(1, 10); });
  for (int i = 0; i < 2000 && noAviso.empty(); ++i) {
    const auto corpos = Corpos();
    if (std::find(corpos.begin(), corpos.end(), Notificacao("Finalizado", "OK")) != corpos.end())
      for (const auto& b : Backups()) noAviso[b] = Backup(b);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pagamento.join();
  pos.SetDelay(std::chrono::milliseconds(0));
  ASSERT_EQ(noAviso.size(), 1u);
  for (const auto& b : Backups()) fs::remove(pasta / ("TEF/" + b));
  for (const auto& [b, conteudo] : noAviso) test::WriteFile(pasta / ("TEF/" + b), conteudo);
  NovoServico();
  Liquidacoes();
  Liga();
  EXPECT_EQ(Liquidacoes(), "D");
  CartaoDaVenda(2, 20);
  // The POS may have read the first card's approval: the end says it was undone (it charges
  // it again), then ends the sale once told.
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("Transação TEF desfeita, cobre novamente"));
  EXPECT_EQ(Liquidacoes(), "C");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), "");
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- a confirmed card the POS cancels -------------------------------------------------------

// The sale ended while its card's gateway was not started (the POS heard -1); the gateway's
// start confirms the card. Another restart sends that acknowledged confirmation no more. The
// POS, never told the sale ended, cancels it: the confirmed card needs a cancellation
// transaction, which the network refuses: -1 naming the card, never "Cancelado", and the
// entry kept with the POS's word (undo).
void LiquidacaoTEF::CanceladaAposConfirmacao() {
  ASSERT_NO_FATAL_FAILURE(CartaoAntesDeReinicioSemGateway());
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  Liga();
  EXPECT_EQ(Liquidacoes(), "C");
  NovoServico();
  Liga();
  EXPECT_EQ(Liquidacoes(), "") << "an acknowledged confirmation was sent again";
  NovasNotificacoes();
  if (pgw) pgw->Script("PW_iExecTransac -2599\n");
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("não cancelada"));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  if (pgw) {
    // The library undoes its own refused cancellation transaction; the card is neither
    // confirmed again nor "undone" (a confirmed card cannot be).
    const Linhas finalizacoes = ArgumentosDe(Chamadas(), "PW_iConfirmation");
    EXPECT_THAT(finalizacoes, Not(Contains(ConfirmaPGW("111"))));
    EXPECT_THAT(finalizacoes, Not(Contains(DesfazPGW("111"))));
  } else {
    EXPECT_EQ(Liquidacoes(), "");
  }
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("899-151 = D\r\n"));
}

// Two cards of sale "55": PayGo Web confirms the first when the second starts. A restart, then
// the POS cancels: the second is undone, the first needs a cancellation transaction, which the
// network refuses: -1 naming it and no "Cancelado" (a card stays charged); the first is never
// confirmed again, and its entry stays for another cancellation.
void LiquidacaoTEF::ConfirmadaAntesDoSeguintePayGoWeb() {
  PreparaGateway(gpPayGoWeb);
  NovoServico();
  Liga();
  CartaoDaVenda(1, 5);
  CartaoDaVenda(2, 10);
  const Linhas antes = ArgumentosDe(Chamadas(), "PW_iConfirmation");
  ASSERT_THAT(antes, Contains(ConfirmaPGW("111"))) << "the first card was not confirmed when the second started";
  NovoServico();
  Liga();
  EXPECT_THAT(ArgumentosDe(Chamadas(), "PW_iConfirmation"), IsEmpty()) << "the start settled a card";
  NovasNotificacoes();
  pgw->Script("PW_iConfirmation 0\nPW_iExecTransac -2599\n");
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1);
  EXPECT_THAT(UltimoErro(), HasSubstr("N111"));
  const Linhas depois = ArgumentosDe(Chamadas(), "PW_iConfirmation");
  EXPECT_THAT(depois, Contains(DesfazPGW("222")));
  EXPECT_THAT(depois, Not(Contains(ConfirmaPGW("111"))));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("N111"));
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("899-151 = D\r\n"));
}

// Approved, denied, approved in sale "55" on TEF Dial, a restart between the second and the
// third: the client confirms the first when the second starts (each approval its own NSU, as
// the network numbers its transactions). The restart never confirms it again, nor forgets it.
// The POS cancels: the third is undone (NCN under its own NSU); the first needs a cancellation
// (CNC under its own NSU). The client refuses it: -1 naming the card, no "Cancelado", the
// entry kept with the POS's word; once the client approves it, 1 and "Cancelado".
void LiquidacaoTEF::ConfirmadaAntesDoSeguinteTEFDial() {
  PreparaGateway(gpTefDial);
  const std::string aprovada =
      R"("CRT": {"numera": ["012-000"], "campos": {"009-000": "0", "010-000": "REDE", "012-000": "99887", )"
      R"("022-000": "26012026", "023-000": "101112", "027-000": "FIM", "028-000": "1", "029-001": "\"VIA\""}})";
  const std::string cancelamento =
      R"("CNC": {"campos": {"009-000": "%s", "010-000": "REDE", "012-000": "555", "027-000": "FIMC", "028-000": "1", )"
      R"("029-001": "\"CANCELAMENTO\""}})";
  const auto roteiro = [&](const std::string& pCRT, const char* pCNC) {
    std::string cnc = cancelamento;
    cnc.replace(cnc.find("%s"), 2, pCNC);
    dial->Roteiro("{" + pCRT + ", " + cnc + "}");
  };
  roteiro(aprovada, "FF");
  NovoServico();
  Liga();
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(5), ValorPDV(5), ValorPDV(20), "55", "");
  roteiro(R"("CRT": {"campos": {"009-000": "FF", "030-000": "NEGADA"}})", "FF");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(5), ValorPDV(5), ValorPDV(20), "55", "");
  ASSERT_THAT(dial->Cabecalhos("012-000"), Contains("CNF 998871")) << "the first card was not confirmed";
  roteiro(aprovada, "FF");
  NovoServico();
  Chamadas();
  Liga();
  EXPECT_THAT(Chamadas(), Not(Contains("CNF"))) << "an acknowledged confirmation was sent again";
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(5), ValorPDV(5), ValorPDV(20), "55", "");
  Chamadas();
  NovasNotificacoes();
  EXPECT_EQ(servico->TEF_CancelarVenda(), -1) << "answered while the first card stays charged";
  EXPECT_THAT(UltimoErro(), HasSubstr("998871"));
  const auto pedidos = dial->Cabecalhos("012-000");
  EXPECT_THAT(pedidos, Contains("NCN 998872"));
  EXPECT_THAT(pedidos, Contains("CNC 998871"));
  EXPECT_THAT(pedidos, Not(Contains("NCN 998871")));
  EXPECT_THAT(NovasNotificacoes(), Not(Contains(Notificacao("FazerCancelamento", "Cancelado"))));
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("998871"));
  EXPECT_THAT(Backup(Backups()[0]), HasSubstr("899-151 = D\r\n"));
  // The client approves the cancellation: the sale is cancelled, nothing stays charged.
  roteiro(aprovada, "0");
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- a refused end gives way to the POS's cancel -----------------------------------------

// Sale "55" is paid by card and ended; the network refuses the confirmation (-1), so the sale is
// still the POS's. It pays another card with the document and cancels the sale: the refused end
// is never carried out against that newer word, no start confirms it later, and the POS hears
// "Cancelado" only once nothing of the sale stays charged (PayGo Web confirmed the first card
// before the next one: its cancellation transaction cancels it).
void LiquidacaoTEF::FinalizadaRecusadaReusadaPayGoWeb() {
  PreparaGateway(gpPayGoWeb);
  NovoServico();
  Liga();
  std::string recusas;
  for (int i = 0; i < 6; ++i) recusas += "PW_iConfirmation -2470\n";
  pgw->Script(CartaoPGW("111") + recusas);
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  Chamadas();
  pgw->Script(CartaoPGW("222"));
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  Chamadas();
  NovasNotificacoes();
  // A restart between: the activation carries out nothing of the sale.
  NovoServico();
  pgw->Script(ScriptVersaoPGW());
  ASSERT_EQ(Ativa(gpPayGoWeb), 1) << UltimoErro();
  EXPECT_THAT(ArgumentosDe(Chamadas(), "PW_iConfirmation"), IsEmpty());
  // The cancellation's receipt cannot print (the printer holds a receipt open) and the
  // operator gives up reprinting: the approved cancellation stands, settled before its
  // receipt, and the operator is told to reprint it.
  operador.Mensagem = [](const std::string& m) { return m.find("Erro na impressão") != std::string::npos ? int(mrNo) : int(mrYes); };
  pgw->Script(CartaoPGW("333"));
  const int cancelou = servico->TEF_CancelarVenda();
  EXPECT_THAT(operador.Mensagens, Contains(HasSubstr("o comprovante não foi impresso")));
  const Linhas noCancelamento = Chamadas();
  EXPECT_THAT(ArgumentosDe(noCancelamento, "PW_iConfirmation"), Contains(DesfazPGW("222")));
  EXPECT_THAT(ArgumentosDe(noCancelamento, "PW_iConfirmation"), Not(Contains(ConfirmaPGW("111"))));
  EXPECT_THAT(ArgumentosDe(noCancelamento, "PW_iNewTransac"), Contains("34")) << "the confirmed card was not cancelled";
  EXPECT_EQ(cancelou, 1) << UltimoErro();
  EXPECT_THAT(NovasNotificacoes(), Contains(Notificacao("FazerCancelamento", "Cancelado")));
  EXPECT_THAT(Backups(), IsEmpty());
}

void LiquidacaoTEF::FinalizadaRecusadaReusadaAuttarWeb() {
  PreparaGateway(gpAuttarWeb);
  NovoServico();
  Liga();
  std::string recusas;
  for (int i = 0; i < 6; ++i) recusas += "finalizaTransacaoCTF 17\n";
  ctf->Script(std::string("continuaTransacaoCTF 99 0 7031 0 111111\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
                          "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n"
                          "continuaTransacaoCTF 99 0 7031 0 222222\ncontinuaTransacaoCTF 99 0 7302 0 VIA\n"
                          "continuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n") +
              recusas);
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), -1);
  EXPECT_EQ(Liquidacoes().find('D'), std::string::npos);
  ctf->Script("");
  servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(10), ValorPDV(20), "55", "");
  Liquidacoes();
  // The cancel is the POS's newer word: both cards undone, nothing confirmed.
  EXPECT_EQ(servico->TEF_CancelarVenda(), 1) << UltimoErro();
  EXPECT_EQ(Liquidacoes(), "DD");
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- a sale left without a word ----------------------------------------------------------

// Two cards of sale "55": PayGo Web confirms the first when the second starts (a step of the
// gateway, not the POS's word: the POS heard "Finalizado OK" for each, never "Confirmado").
// The POS leaves the sale without a word and sells "56" by card, ended. The sale never ended:
// neither of its cards may stay charged. While other sales run they wait (nothing can be
// settled behind the POS at a payment); at the next start the unconfirmed one is undone and
// the confirmed one cancelled, each under its own identifiers, and neither is confirmed again.
void LiquidacaoTEF::ConfirmadaVendaAbandonadaPayGoWeb() {
  PreparaGateway(gpPayGoWeb);
  NovoServico();
  Liga();
  CartaoDaVenda(1, 5);
  CartaoDaVenda(2, 10);
  ASSERT_THAT(ArgumentosDe(Chamadas(), "PW_iConfirmation"), Contains(ConfirmaPGW("111")));
  pgw->Script(CartaoPGW("333") + "PW_iConfirmation 0\n");
  servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(20), ValorPDV(20), ValorPDV(20), "56", "");
  EXPECT_EQ(servico->TEF_FinalizarVenda(), 1) << UltimoErro();
  const Linhas naOutraVenda = ArgumentosDe(Chamadas(), "PW_iConfirmation");
  EXPECT_THAT(naOutraVenda, ElementsAre(ConfirmaPGW("333")));
  ASSERT_EQ(Backups().size(), 2u);
  NovoServico();
  NovasNotificacoes();
  pgw->Script(ScriptVersaoPGW() + "PW_iConfirmation 0\nPW_iExecTransac 0\nPW_iGetResult.37 0 1000\n"
              "PW_iGetResult.50 0 444\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM444\nPW_iGetResult.67 0 1\n"
              "PW_iGetResult.68 0 L444\nPW_iGetResult.69 0 N444\nPW_iGetResult.244 0 1\nPW_iConfirmation 0\n");
  ASSERT_EQ(Ativa(gpPayGoWeb), 1) << UltimoErro();
  const Linhas naAtivacao = Chamadas();
  const Linhas finalizacoes = ArgumentosDe(naAtivacao, "PW_iConfirmation");
  EXPECT_THAT(finalizacoes, Contains(DesfazPGW("222")));
  EXPECT_THAT(finalizacoes, Not(Contains(ConfirmaPGW("111"))));
  EXPECT_THAT(finalizacoes, Not(Contains(ConfirmaPGW("222"))));
  EXPECT_THAT(naAtivacao, Contains(HasSubstr("N111"))) << ::testing::PrintToString(naAtivacao);
  EXPECT_THAT(Backups(), IsEmpty());
}

// --- the table -------------------------------------------------------------------------------

void PrintTo(const TCelula& pCelula, std::ostream* pSaida) {
  *pSaida << NomeEvento(pCelula.Linha) << " × " << pCelula.Gateway;
}

const TCelula kCelulas[] = {
    {Evento::DesfazimentoRecusado, "AuttarWeb", &LiquidacaoTEF::DesfazimentoRecusadoAuttarWeb},
    {Evento::DesfazimentoRecusado, "PayGoWeb", &LiquidacaoTEF::DesfazimentoRecusadoPayGoWeb},
    {Evento::ConfirmacaoRecusadaCancelada, "PayGoWeb", &LiquidacaoTEF::ConfirmacaoRecusadaCanceladaPayGoWeb},
    {Evento::ConfirmacaoRecusadaCancelada, "AuttarWeb", &LiquidacaoTEF::ConfirmacaoRecusadaCanceladaAuttarWeb},
    {Evento::CancelamentoInformado, "CliSiTef", &LiquidacaoTEF::CancelamentoInformadoCliSiTef},
    {Evento::CancelamentoInformado, "AuttarWeb", &LiquidacaoTEF::CancelamentoInformadoAuttarWeb},
    {Evento::CancelamentoDuranteVenda, "TEFDial", &LiquidacaoTEF::CancelamentoDuranteVendaTEFDial},
    {Evento::OutraVendaFinaliza, "TEFDial", &LiquidacaoTEF::OutraVendaFinalizaTEFDial},
    {Evento::OutraVendaFinaliza, "AuttarWeb", &LiquidacaoTEF::OutraVendaFinalizaAuttarWeb},
    {Evento::QuedaAposResposta, "Banese", &LiquidacaoTEF::QuedaAposRespostaBanese},
    {Evento::QuedaAposResposta, "TicketCar", &LiquidacaoTEF::QuedaAposRespostaTicketCar},
    {Evento::CancelamentoSemDesfazimento, "Banese", &LiquidacaoTEF::CancelamentoSemDesfazimentoBanese},
    {Evento::CancelamentoSemDesfazimento, "TicketCar", &LiquidacaoTEF::CancelamentoSemDesfazimentoTicketCar},
    {Evento::RespostaComOutroNumero, "TEFDial", &LiquidacaoTEF::RespostaComOutroNumeroTEFDial},
    {Evento::RespostaAposLimite, "Banese", &LiquidacaoTEF::RespostaAposLimiteBanese},
    {Evento::RespostaAposLimite, "TicketCar", &LiquidacaoTEF::RespostaAposLimiteTicketCar},
    {Evento::QuedaAposResposta, "TEFDial", &LiquidacaoTEF::QuedaAposRespostaTEFDial},
    {Evento::ConfirmacaoRecusadaReinicio, "AuttarWeb", &LiquidacaoTEF::ConfirmacaoRecusadaReinicioAuttarWeb},
    {Evento::ChamadaAposLimite, "CliSiTef", &LiquidacaoTEF::ChamadaAposLimiteCliSiTef},
    {Evento::OutraVendaFinaliza, "PayGoWeb", &LiquidacaoTEF::OutraVendaFinalizaPayGoWeb},
    {Evento::OutroGatewayNaVenda, "TEFDial", &LiquidacaoTEF::OutroGatewayNaVenda, gpTefDial},
    {Evento::OutroGatewayNaVenda, "CliSiTef", &LiquidacaoTEF::OutroGatewayNaVenda, gpCliSiTef},
    {Evento::OutroGatewayNaVenda, "PayGoWeb", &LiquidacaoTEF::OutroGatewayNaVenda, gpPayGoWeb},
    {Evento::OutroGatewayNaVenda, "AuttarWeb", &LiquidacaoTEF::OutroGatewayNaVenda, gpAuttarWeb},
    {Evento::DoisCartoesComReinicio, "TEFDial", &LiquidacaoTEF::DoisCartoesComReinicio, gpTefDial},
    {Evento::DoisCartoesComReinicio, "CliSiTef", &LiquidacaoTEF::DoisCartoesComReinicio, gpCliSiTef},
    {Evento::DoisCartoesComReinicio, "PayGoWeb", &LiquidacaoTEF::DoisCartoesComReinicio, gpPayGoWeb},
    {Evento::DoisCartoesComReinicio, "AuttarWeb", &LiquidacaoTEF::DoisCartoesComReinicio, gpAuttarWeb},
    {Evento::CanceladaComGatewayFora, "TEFDial", &LiquidacaoTEF::CanceladaComGatewayFora, gpTefDial},
    {Evento::CanceladaComGatewayFora, "CliSiTef", &LiquidacaoTEF::CanceladaComGatewayFora, gpCliSiTef},
    {Evento::CanceladaComGatewayFora, "PayGoWeb", &LiquidacaoTEF::CanceladaComGatewayFora, gpPayGoWeb},
    {Evento::CanceladaComGatewayFora, "AuttarWeb", &LiquidacaoTEF::CanceladaComGatewayFora, gpAuttarWeb},
    {Evento::AtivacaoDuranteVenda, "TEFDial", &LiquidacaoTEF::AtivacaoDuranteVenda, gpTefDial},
    {Evento::AtivacaoDuranteVenda, "CliSiTef", &LiquidacaoTEF::AtivacaoDuranteVenda, gpCliSiTef},
    {Evento::AtivacaoDuranteVenda, "PayGoWeb", &LiquidacaoTEF::AtivacaoDuranteVenda, gpPayGoWeb},
    {Evento::AtivacaoDuranteVenda, "AuttarWeb", &LiquidacaoTEF::AtivacaoDuranteVenda, gpAuttarWeb},
    {Evento::CancelamentoNegativo, "TEFDial", &LiquidacaoTEF::CancelamentoNegativo, gpTefDial},
    {Evento::CancelamentoNegativo, "CliSiTef", &LiquidacaoTEF::CancelamentoNegativo, gpCliSiTef},
    {Evento::CancelamentoNegativo, "PayGoWeb", &LiquidacaoTEF::CancelamentoNegativo, gpPayGoWeb},
    {Evento::CancelamentoNegativo, "AuttarWeb", &LiquidacaoTEF::CancelamentoNegativo, gpAuttarWeb},
    {Evento::AdministrativoDuranteVenda, "AuttarWeb", &LiquidacaoTEF::AdministrativoDuranteVendaAuttarWeb},
    {Evento::CancelamentoSemComprovante, "PayGoWeb", &LiquidacaoTEF::CancelamentoSemComprovantePayGoWeb},
    {Evento::FinalizadaComGatewayFora, "TEFDial", &LiquidacaoTEF::FinalizadaComGatewayFora, gpTefDial},
    {Evento::FinalizadaComGatewayFora, "CliSiTef", &LiquidacaoTEF::FinalizadaComGatewayFora, gpCliSiTef},
    {Evento::FinalizadaComGatewayFora, "PayGoWeb", &LiquidacaoTEF::FinalizadaComGatewayFora, gpPayGoWeb},
    {Evento::FinalizadaComGatewayFora, "AuttarWeb", &LiquidacaoTEF::FinalizadaComGatewayFora, gpAuttarWeb},
    {Evento::CancelamentoNegativo, "Banese", &LiquidacaoTEF::CancelamentoNegativo, gpBanese},
    {Evento::CancelamentoNegativo, "TicketCar", &LiquidacaoTEF::CancelamentoNegativo, gpTicketCar},
    {Evento::PerguntaNaoGravada, "Banese", &LiquidacaoTEF::PerguntaNaoGravada, gpBanese},
    {Evento::PerguntaNaoGravada, "TicketCar", &LiquidacaoTEF::PerguntaNaoGravada, gpTicketCar},
    {Evento::CopiaReimpressao, "Banese", &LiquidacaoTEF::CopiaReimpressaoBanese},
    {Evento::CancelamentoFinal, "PayGoWeb", &LiquidacaoTEF::CancelamentoFinalPayGoWeb},
    {Evento::CancelamentoFinal, "AuttarWeb", &LiquidacaoTEF::CancelamentoFinalAuttarWeb},
    {Evento::DataPropria, "AuttarWeb", &LiquidacaoTEF::DataPropriaAuttarWeb},
    {Evento::VendasNaoFinalizadas, "TEFDial", &LiquidacaoTEF::VendasNaoFinalizadas, gpTefDial},
    {Evento::VendasNaoFinalizadas, "PayGoWeb", &LiquidacaoTEF::VendasNaoFinalizadas, gpPayGoWeb},
    {Evento::EntradaIlegivel, "TEFDial", &LiquidacaoTEF::EntradaIlegivel, gpTefDial},
    {Evento::EntradaIlegivel, "CliSiTef", &LiquidacaoTEF::EntradaIlegivel, gpCliSiTef},
    {Evento::EntradaIlegivel, "PayGoWeb", &LiquidacaoTEF::EntradaIlegivel, gpPayGoWeb},
    {Evento::EntradaIlegivel, "AuttarWeb", &LiquidacaoTEF::EntradaIlegivel, gpAuttarWeb},
    {Evento::AprovacaoNaoRegistrada, "TEFDial", &LiquidacaoTEF::AprovacaoNaoRegistrada, gpTefDial},
    {Evento::AprovacaoNaoRegistrada, "PayGoWeb", &LiquidacaoTEF::AprovacaoNaoRegistrada, gpPayGoWeb},
    {Evento::AprovacaoNaoRegistrada, "AuttarWeb", &LiquidacaoTEF::AprovacaoNaoRegistrada, gpAuttarWeb},
    {Evento::QuedaNoAviso, "TEFDial", &LiquidacaoTEF::QuedaNoAviso, gpTefDial},
    {Evento::QuedaNoAviso, "CliSiTef", &LiquidacaoTEF::QuedaNoAviso, gpCliSiTef},
    {Evento::QuedaNoAviso, "PayGoWeb", &LiquidacaoTEF::QuedaNoAviso, gpPayGoWeb},
    {Evento::QuedaNoAviso, "AuttarWeb", &LiquidacaoTEF::QuedaNoAviso, gpAuttarWeb},
    {Evento::CanceladaAposConfirmacao, "TEFDial", &LiquidacaoTEF::CanceladaAposConfirmacao, gpTefDial},
    {Evento::CanceladaAposConfirmacao, "PayGoWeb", &LiquidacaoTEF::CanceladaAposConfirmacao, gpPayGoWeb},
    {Evento::ConfirmadaAntesDoSeguinte, "PayGoWeb", &LiquidacaoTEF::ConfirmadaAntesDoSeguintePayGoWeb},
    {Evento::ConfirmadaAntesDoSeguinte, "TEFDial", &LiquidacaoTEF::ConfirmadaAntesDoSeguinteTEFDial},
    {Evento::FinalizadaRecusadaReusada, "PayGoWeb", &LiquidacaoTEF::FinalizadaRecusadaReusadaPayGoWeb},
    {Evento::ConfirmadaVendaAbandonada, "PayGoWeb", &LiquidacaoTEF::ConfirmadaVendaAbandonadaPayGoWeb},
    {Evento::FinalizadaRecusadaReusada, "AuttarWeb", &LiquidacaoTEF::FinalizadaRecusadaReusadaAuttarWeb},
};

TEST_P(LiquidacaoTEF, Celula) { (this->*GetParam().Roda)(); }

INSTANTIATE_TEST_SUITE_P(Tabela, LiquidacaoTEF, ::testing::ValuesIn(kCelulas),
                         [](const ::testing::TestParamInfo<TCelula>& info) {
                           return std::string(NomeEvento(info.param.Linha)) + "_" + info.param.Gateway;
                         });

// Every row meets every gateway: a cell that runs, or a line saying why it cannot happen.
TEST(LiquidacaoTabela, EveryRowHasACellOrAReasonForEveryGateway) {
  std::set<std::pair<Evento, std::string>> celulas;
  for (const auto& c : kCelulas) EXPECT_TRUE(celulas.insert({c.Linha, c.Gateway}).second) << c.Gateway;
  for (const Evento e : kEventos)
    for (const char* g : kGateways) {
      const bool celula = celulas.count({e, g}) > 0, motivo = kImpossiveis.count({e, g}) > 0;
      EXPECT_TRUE(celula != motivo) << NomeEvento(e) << " × " << g;
    }
}

}  // namespace
}  // namespace vx::payment
