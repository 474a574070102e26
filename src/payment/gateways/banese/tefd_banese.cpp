/*
 * Runs card operations by trading text files with a client program: one question line goes out,
 * the status file and then the answer file are awaited, and "00" at characters 19 and 20 of the
 * answer's first line means approval. A sale passes from FazerRequisicao through RealizaTransacao
 * to ProcessaRespostaRequisicao, which parks the approved lines in FLinhasAprovadas; only then is
 * it backed up, accepted and confirmed. Cancellations and closings are accepted as soon as they
 * are read. LeRespostaTardia settles an answer left on disk, using the operation, document and
 * amount noted with its question.
 */
#include "payment/gateways/banese/tefd_banese.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/system_helpers.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/tef_log.h"
#include "payment/gateways/valor_tef.h"
#include "payment/resultado_modal.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

// Where the receipt starts on the answer's first line, and the width of its lines.
constexpr std::size_t kInicioTextoBanese = 24;
constexpr std::size_t kLarguraBanese = 40;

}  // namespace

void TZUZiTEFDRespBanese::ProcessarTipoInterno(const TZUZiTEFLinha& pLinha) {
  if (pLinha.Identificacao() == 899 && pLinha.Sequencia() == 130)
    TextoEspecialOperador = pLinha.Informacao().AsString();
  else
    TZUZiTEFDRespArqProprio::ProcessarTipoInterno(pLinha);
}

TZUZiTEFDBanese::TZUZiTEFDBanese(TZUZiTEFD& pTEFD)
    : TZUZiTEFDClassArqProprio(pTEFD, gpBanese, "Banese", "TZUZiTEFDBanese") {
  SetResp(std::make_shared<TZUZiTEFDRespBanese>());
  SetTipo(gpBanese);
  FExibeImprimindo = true;
  // The temporary and the final question share a folder, so CNF can publish its line by a plain
  // rename.
  SetArqReq("C:\\bcard\\req\\pergunta.txt");
  SetArqTemp("C:\\bcard\\req\\pergunta.tmp");
  SetArqSTS("C:\\bcard\\resp\\status.txt");
  SetArqResp("C:\\bcard\\resp\\resposta.txt");
  SetArqRespBkp("C:\\bcard\\resposta.txt");
  SetArqRespMovBkp("C:\\bcard\\copiamovimento.txt");
}

void TZUZiTEFDBanese::SetArqRespBkp(const std::string& pValor) {
  FArqRespBkp = core::CaminhoWindows(platform::Trim(pValor));
}
// Kept as given (not trimmed), as the client names it.
void TZUZiTEFDBanese::SetArqRespMovBkp(const std::string& pValor) { FArqRespMovBkp = core::CaminhoWindows(pValor); }

void TZUZiTEFDBanese::AtivarGP() { throw EZUZiTEFDErro("CliBanese não pode ser ativado localmente"); }

// Carries no amount; the actual function is picked later by OnObtemInformacao inside
// FazerRequisicao.
bool TZUZiTEFDBanese::ADM() { return FazerRequisicao("ADM", "0", platform::Decimal::DeInteiro(0)); }

// Only a sale carries an amount. A reprint has no question, because it is served from the copy on
// disk.
std::string TZUZiTEFDBanese::Pergunta(TOperacaoTEFBanese pOperacao, const platform::Decimal& pValor) {
  switch (pOperacao) {
    case operCRT: return "SP0001TTTTC" + EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos12);
    case operCancelamento: return "SP0001TTTTL";
    case operFechamento: return "SP0001TTTTM";
    default: return "";
  }
}

void TZUZiTEFDBanese::MontaArquivoResposta(const std::string& pNSU, std::vector<std::string>& pLinhas,
                                           TOperacaoTEFBanese pOperacao) {
  std::vector<std::string> comprovante;
  const std::string primeira = pLinhas.empty() ? "" : pLinhas.front();
  // Cuts by bytes while the text is still ANSI, then converts each piece: converted first, an
  // accented letter would take two bytes and shift the later cuts. A first line of 104 bytes gives
  // pieces at 24 and 64, so two full receipt lines; one of 24 bytes or fewer gives none.
  for (std::size_t inicio = kInicioTextoBanese; inicio < primeira.size(); inicio += kLarguraBanese)
    comprovante.push_back(platform::AnsiToUtf8(primeira.substr(inicio, kLarguraBanese)));
  if (pOperacao != operCRT) {
    pLinhas = std::move(comprovante);
    return;
  }
  std::string texto;
  for (std::size_t i = 0; i < comprovante.size(); ++i) texto += (i ? "\r\n" : "") + comprovante[i];
  // A scratch answer turns the three values into field lines, the form MontaRespostaPagamento is
  // given, without touching Resp.
  TZUZiTEFDRespBanese r;
  r.Conteudo.GravaInformacao(134, 0, pNSU);
  r.Conteudo.GravaInformacao(102, 0, "T.E.F.");
  GravaCampoBibliotecaTEF(r.Conteudo, 121, texto);
  pLinhas = r.Conteudo.Linhas();
}

// Any header other than "ADM" is handled as a sale. False means nothing was approved or no
// function could be run.
bool TZUZiTEFDBanese::FazerRequisicao(const std::string& pHeader, const std::string& pDocumento,
                                      const platform::Decimal& pValor) {
  const bool adm = pHeader == "ADM";
  if (adm && !OnObtemInformacao) throw EZUZiTEFDErro("Evento \"OnObtemInformacao\" não programado");
  PreparaRequisicao();
  const std::string nsu = NSUHorario();
  GravaLog(Name + " FazerRequisicao: " + pHeader + " NSU: " + nsu);
  // Stays -1 when the event sets nothing, which falls into the default case below and ends the
  // request.
  int32_t item = -1;
  bool resultado = false;
  if (adm) {
    OnObtemInformacao(item);
    switch (item) {
      case 1:
        // A reprint asks the client nothing, so it depends entirely on the copy left by an earlier
        // accepted answer.
        if (!ExisteArquivoTEF(FArqRespBkp)) {
          TEFD().DoExibeMsg(opmOK, "Não existe arquivo de resposta para imprimir");
          return false;
        }
        resultado = true;
        break;
      case 2:
        // The operation's number is noted with the question so that LeRespostaTardia can tell what
        // a late answer belongs to.
        RegistraPergunta(pHeader, pDocumento, platform::Decimal::DeInteiro(0), std::to_string(operCancelamento));
        resultado = RealizaTransacao(operCancelamento, platform::Decimal::DeInteiro(0));
        break;
      case 3:
        RegistraPergunta(pHeader, pDocumento, platform::Decimal::DeInteiro(0), std::to_string(operFechamento));
        resultado = RealizaTransacao(operFechamento, platform::Decimal::DeInteiro(0));
        break;
      default:
        // No function chosen: nothing was asked of the client, so there is no answer to
        // take (the last payment's copy is not a new answer).
        GravaLog(Name + " ADM sem função escolhida: " + std::to_string(item));
        return false;
    }
  } else {
    RegistraPergunta(pHeader, pDocumento, pValor, std::to_string(operCRT));
    if (!RealizaTransacao(operCRT, pValor)) return false;
    // The approval is in its backup before the client hears the confirmation, and the noted
    // question goes only after it: a stop anywhere in between leaves one or the other.
    const std::vector<std::string> linhas = std::move(FLinhasAprovadas);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly and no approved
    // lines can reach the next sale.
    FLinhasAprovadas.clear();
    GuardaAprovada(linhas, nsu, pDocumento, pValor);
    AceitaResposta(linhas, operCRT);
    EsquecePergunta();
    return true;
  }
  if (!resultado) return false;

  Resp().Clear();
  if (adm) {
    // A cancellation has just written its answer to the same copy a reprint reads, so both print
    // from there; a closing has its own file. MontaArquivoResposta only separates sales from the
    // rest, so passing operCancelamento for a closing yields the same receipt lines, and the "0"
    // goes unused.
    std::vector<std::string> linhas = LeLinhasAnsiTEF(item == 3 ? FArqRespMovBkp : FArqRespBkp);
    MontaArquivoResposta("0", linhas, item == 1 ? operReimpressao : operCancelamento);
    ImprimirComprovantes(linhas);
    return true;
  }
  return true;
}

void TZUZiTEFDBanese::GuardaAprovada(const std::vector<std::string>& pLinhas, const std::string& pNSU,
                                     const std::string& pDocumento, const platform::Decimal& pValor) {
  // A name here means the question's approval was already backed up in an earlier pass; that file
  // is reused below instead of adding a second backup for one payment.
  const std::string anterior = BackupDaPergunta();
  Resp().Clear();
  MontaRespostaCRT(pLinhas, pNSU, pDocumento, pValor);
  if (!anterior.empty()) {
    Resp().SetArqBackup(anterior);
    fpReusaBackup = true;
  }
  AnotaBackupPergunta(CopiarResposta());
  // The payment's registration keeps it in the same file.
  fpReusaBackup = true;
}

// The lines are taken by value because MontaArquivoResposta replaces them, while the caller still
// needs the client's raw lines for AceitaResposta.
void TZUZiTEFDBanese::MontaRespostaCRT(std::vector<std::string> pLinhas, const std::string& pNSU,
                                       const std::string& pDocumento, const platform::Decimal& pValor) {
  MontaArquivoResposta(pNSU, pLinhas, operCRT);
  Resp().Conteudo.GravaInformacao(899, 130, "IMPRIMINDO...");
  MontaRespostaPagamento(pLinhas, "CRT", pDocumento, pValor);
}

void TZUZiTEFDBanese::AceitaResposta(const std::vector<std::string>& pLinhas, TOperacaoTEFBanese pOperacao) {
  // The reprint copy stays on disk after the sale: it keeps no card number in full, and only
  // the service's user reads it.
  std::vector<std::string> copia;
  copia.reserve(pLinhas.size());
  for (const auto& linha : pLinhas) copia.push_back(FiltraCartaoLogTEF(linha));
  // A closing goes to its own file so that it does not overwrite the last answer kept for
  // reprints. The copy is written before the client's files are removed, so a stop between the two
  // still leaves the answer on disk.
  GravaLinhasAnsiTEF(pOperacao == operFechamento ? FArqRespMovBkp : FArqRespBkp, copia, false, true, true);
  ApagaEVerifica(ArqSTS());
  ApagaEVerifica(ArqResp());
  // Its client confirms as it answers: the rule's order for an answer that arrived on a gateway
  // without undo is the confirmation its client expects.
  if ((pOperacao == operCRT || pOperacao == operCancelamento) &&
      AcaoNaChegada(TChegadaRespostaTEF::Registrada) == TAcaoLiquidacaoTEF::Confirmar)
    CNF("", "", "");
}

// Nenhuma when no answer file exists, Recusada for any code but "00", Tratada for an approved
// cancellation or closing, and Pagamento for an approved sale, which is backed up first.
TZUZiTEFDClassArqProprio::TRespostaTardia TZUZiTEFDBanese::LeRespostaTardia(TZUZiTEFArquivo& pPergunta) {
  if (!ExisteArquivoTEF(ArqResp())) return TRespostaTardia::Nenhuma;
  const auto operacao = static_cast<TOperacaoTEFBanese>(pPergunta.LeInformacao(899, 104).AsInteger());
  const std::string documento = platform::Trim(pPergunta.LeInformacao(899, 102).AsString());
  const platform::Decimal valor = pPergunta.LeInformacao(899, 103).AsValor();
  const std::vector<std::string> linhas = LeLinhasAnsiTEF(ArqResp());
  const std::string primeira = linhas.empty() ? "" : linhas.front();
  // An empty or short first line (under 20 characters) yields no code and so counts as refused.
  if ((primeira.size() >= 20 ? primeira.substr(18, 2) : "") != "00") {
    // The status file may already be gone, since the normal reading deletes it before waiting for
    // the answer; its removal is therefore not checked.
    std::remove(ArqSTS().c_str());
    ApagaEVerifica(ArqResp());
    return TRespostaTardia::Recusada;
  }
  if (operacao != operCRT) {
    AceitaResposta(linhas, operacao);
    return TRespostaTardia::Tratada;
  }
  GuardaAprovada(linhas, NSUHorario(), documento, valor);
  AceitaResposta(linhas, operacao);
  return TRespostaTardia::Pagamento;
}

bool TZUZiTEFDBanese::RealizaTransacao(TOperacaoTEFBanese pOperacao, const platform::Decimal& pValor) {
  EnviaLinhas({Pergunta(pOperacao, pValor)});
  return ProcessaRespostaRequisicao(pOperacao);
}

bool TZUZiTEFDBanese::ProcessaRespostaRequisicao(TOperacaoTEFBanese pOperacao) {
  auto Aguarda = [this](const std::string& pArquivo) {
    if (!AguardaArquivo(pArquivo)) throw EZUZiTEFArquivo("Arquivo: " + pArquivo + " não encontrado");
  };
  // A file that does not arrive raises before EsquecePergunta is reached in this block. The status
  // is deleted once seen, so a later wait cannot mistake it for a new one.
  return LeRespostaEApagaPergunta([&] {
    Aguarda(ArqSTS());
    std::remove(ArqSTS().c_str());
    Aguarda(ArqResp());
    const std::vector<std::string> linhas = LeLinhasAnsiTEF(ArqResp());
    const std::string primeira = linhas.empty() ? "" : linhas.front();
    const std::string codigo = primeira.size() >= 20 ? primeira.substr(18, 2) : "";
    GravaLog(Name + " Resposta: " + codigo);
    if (codigo == "00" && pOperacao == operCRT) {
      // Backed up and accepted by the caller, which then forgets the question.
      FLinhasAprovadas = linhas;
      return true;
    }
    // What remains is a refusal or an approved cancellation or closing; neither produces a payment
    // to back up, so the question is dropped here rather than by the caller.
    EsquecePergunta();
    if (codigo != "00") {
      ApagaEVerifica(ArqResp());
      // A refusal's text starts where a receipt would, after the first 24 characters; a shorter
      // line shows an empty message.
      TEFD().DoExibeMsg(opmOK, platform::AnsiToUtf8(primeira.size() > kInicioTextoBanese
                                                          ? primeira.substr(kInicioTextoBanese)
                                                          : ""));
      return false;
    }
    AceitaResposta(linhas, pOperacao);
    return true;
  });
}

// The arguments are ignored: the confirmation is one fixed line that names no transaction.
void TZUZiTEFDBanese::CNF(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) {
  GravaLog(Name + " CNF");
  // Written under the temporary name and renamed after the first pause, so the client never finds
  // a half-written question.
  GravaLinhasAnsiTEF(ArqTemp(), {"CF0000TTTT00"}, false);
  // The service's stop cuts the client's pauses short, never the confirmation: a confirmation
  // half sent would leave an approval neither confirmed nor pending.
  const auto pausa = [](int32_t pMs) { (void)platform::AguardaSemParada(std::chrono::milliseconds(pMs)); };
  pausa(EsperaConfirmacao[0]);
  if (std::rename(ArqTemp().c_str(), ArqReq().c_str()) != 0)
    throw EZUZiTEFArquivo("Erro ao Renomear:\r\n" + ArqTemp() + "para:" + "\r\n" + ArqReq());
  pausa(EsperaConfirmacao[1]);
  // Whatever the client left in answer to the confirmation is discarded unread, otherwise the next
  // operation would take it as its own. A missing file is no error here.
  std::remove(ArqResp().c_str());
  pausa(EsperaConfirmacao[2]);
  std::remove(ArqSTS().c_str());
}

}  // namespace vx::payment::gateways
