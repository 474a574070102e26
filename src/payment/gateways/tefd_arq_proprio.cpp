/*
 * Runs payments through a client program that talks by files: a question is written to a temporary
 * file and renamed into place, then the answer file is polled for. A note on disk covers the time
 * between sending a question and reading its answer, and a backup of the approved answer covers
 * the time after that, so a stop in between can be settled later. PreparaRequisicao must come
 * before each question, since it settles what the previous one left before deleting the files.
 * Approved data end as lines in Resp, from which the answer class derives its properties.
 * Cancelling and undoing are refused here.
 */
#include "payment/gateways/tefd_arq_proprio.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/system_helpers.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/gateways/tefd_gateways.h"
#include "payment/resultado_modal.h"
#include "payment/tefd.h"
#include "platform/parada.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

// --- answer ------------------------------------------------------------------------------

void TZUZiTEFDRespArqProprio::ConteudoToProperty() {
  // Reset first because the same lines may be derived more than once, as after Assign: receipt
  // lines left from the earlier run would otherwise appear twice.
  ValorTotal = platform::Decimal::DeInteiro(0);
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  for (int i = 0; i < Conteudo.Count(); ++i) {
    const TZUZiTEFLinha& linha = Conteudo.Linha(i);
    // The gateway's own table is asked first; a line it does not know is offered as an internal
    // one, and ProcessarTipoInterno ignores it unless it is field 899.
    if (!ConverteCampo(linha)) ProcessarTipoInterno(linha);
  }
  // The first list stays as it is and the second gets its lines at the end: with 8 lines in the
  // first and 12 in the second, the second ends with 20 and QtdLinhasComprovante is 20.
  ImagemComprovante2aVia.insert(ImagemComprovante2aVia.end(), ImagemComprovante1aVia.begin(),
                                ImagemComprovante1aVia.end());
  QtdLinhasComprovante =
      static_cast<int32_t>(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));
  Parcelas.Clear();
  // QtdParcelas comes from the answer, so the cap of 999 keeps a garbled count from building a
  // huge list. With 3 instalments the sequences 1, 2 and 3 of fields 141 and 142 are read; with
  // zero or a negative count the list stays empty.
  for (int32_t n = 1; n <= QtdParcelas && n <= 999; ++n) {
    auto parcela = std::make_shared<TZUZiTEFRespParcela>();
    parcela->Vencimento = Conteudo.LeInformacao(141, n).AsDate();
    parcela->ValorParcela = Conteudo.LeInformacao(142, n).AsValor();
    Parcelas.Add(std::move(parcela));
  }
}

// --- gateway -----------------------------------------------------------------------------

TZUZiTEFDClassArqProprio::TZUZiTEFDClassArqProprio(TZUZiTEFD& pTEFD, TZUZiTEFDTipo pTipo, const std::string& pNome,
                                                   const std::string& pClasse)
    : TZUZiTEFDClass(pTEFD, pClasse) {
  SetTipo(pTipo);
  Name = pNome;
}

// This and the next three setters store the path already trimmed and converted, because the stored
// text goes directly to std::rename and std::remove.
void TZUZiTEFDClassArqProprio::SetArqReq(const std::string& pValor) {
  FArqReq = core::CaminhoWindows(platform::Trim(pValor));
}
void TZUZiTEFDClassArqProprio::SetArqTemp(const std::string& pValor) {
  FArqTemp = core::CaminhoWindows(platform::Trim(pValor));
}
void TZUZiTEFDClassArqProprio::SetArqSTS(const std::string& pValor) {
  FArqSTS = core::CaminhoWindows(platform::Trim(pValor));
}
void TZUZiTEFDClassArqProprio::SetArqResp(const std::string& pValor) {
  FArqResp = core::CaminhoWindows(platform::Trim(pValor));
}

// Six digits of local time, "nn" being the minutes: 14:05:09 gives "140509". There is no date in
// it.
std::string TZUZiTEFDClassArqProprio::NSUHorario() { return core::FormatDateTime("hhnnss", platform::Now()); }

void TZUZiTEFDClassArqProprio::PreparaRequisicao() {
  // The flag is set only while AguardaArquivo is polling, during which OnAguardaResp may run other
  // code. This must be tested before any deletion, or a second request would remove the answer the
  // first one is waiting for.
  if (fpAguardandoResposta) throw EZUZiTEFDErro("Requisição anterior não concluida");
  fpReusaBackup = false;
  // Has to precede the deletions: a late answer still lies in the client's files. When it throws,
  // because the previous question is still open, the four files are left untouched.
  LiquidaRespostaTardia();
  ApagaEVerifica(FArqTemp);
  ApagaEVerifica(FArqReq);
  ApagaEVerifica(FArqSTS);
  ApagaEVerifica(FArqResp);
}

void TZUZiTEFDClassArqProprio::EnviaLinhas(const std::vector<std::string>& pLinhas) {
  // A question that never reached the client's folder is not awaited: the note taken before
  // sending it goes, or every later payment would wait for an answer that cannot come.
  try {
    // Written under the temporary name so that the client, which looks for FArqReq, cannot pick up
    // a half-written question.
    GravaLinhasAnsiTEF(FArqTemp, pLinhas, true);
  } catch (...) {
    EsquecePergunta();
    throw;
  }
  // Even with LogDebug only the first line of the question goes to the log.
  GravaLog(Name + " Enviando: " + FArqReq + (LogDebug && !pLinhas.empty() ? "\r\n" + pLinhas.front() : ""));
  if (std::rename(FArqTemp.c_str(), FArqReq.c_str()) != 0) {
    std::remove(FArqTemp.c_str());
    EsquecePergunta();
    throw EZUZiTEFArquivo("Erro ao Renomear:\r\n" + FArqTemp + "para:" + "\r\n" + FArqReq);
  }
}

bool TZUZiTEFDClassArqProprio::AguardaArquivo(const std::string& pArquivo) {
  TZUZiTEFD& tef = TEFD();
  using Relogio = std::chrono::steady_clock;
  const auto inicio = Relogio::now();
  // A zero or negative EsperaResp still gives one second of waiting.
  const auto limite = inicio + std::chrono::seconds(std::max(1, EsperaResp));
  bool interrompe = false;
  // Looked for before the loop, so a file already present is accepted without sleeping or
  // reporting progress.
  bool recebido = ExisteArquivoTEF(pArquivo);
  fpAguardandoResposta = true;
  // Runs on both the normal and the exception path. The flag falls before the handler is called,
  // and -1 in place of the seconds tells the handler that the wait is over; changing interrompe at
  // this point no longer affects the result.
  auto Termina = [&] {
    fpAguardandoResposta = false;
    if (tef.OnAguardaResp) tef.OnAguardaResp("", -1, interrompe);
  };
  try {
    while (!recebido && !interrompe) {
      // The service's stop ends the wait, as the call's error; the question stays noted, so an
      // answer the client writes later is settled at the next start.
      if (!platform::AguardaSemParada(std::chrono::milliseconds(tef.EsperaSleep())) && !ExisteArquivoTEF(pArquivo))
        throw EZUZiTEFDErro(platform::kEsperaInterrompida);
      const auto agora = Relogio::now();
      if (tef.OnAguardaResp)
        tef.OnAguardaResp("", static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(agora - inicio).count()),
                          interrompe);
      // Checked after the handler, so a file that arrives during the same pass in which the
      // operator interrupts still counts as received. The time limit is likewise applied only when
      // this check finds nothing.
      recebido = ExisteArquivoTEF(pArquivo);
      if (!recebido && agora > limite) {
        GravaLog(Name + " Tempo limite de espera excedido: " + pArquivo);
        break;
      }
    }
  } catch (...) {
    Termina();
    throw;
  }
  Termina();
  return recebido;
}

// Only the question file is removed, not the note about it. If the client has already taken the
// file, std::remove fails and that is ignored; the result of pLeitura is returned unchanged.
bool TZUZiTEFDClassArqProprio::LeRespostaEApagaPergunta(const std::function<bool()>& pLeitura) {
  bool resultado = false;
  try {
    resultado = pLeitura();
  } catch (...) {
    std::remove(FArqReq.c_str());
    throw;
  }
  std::remove(FArqReq.c_str());
  return resultado;
}

void TZUZiTEFDClassArqProprio::MontaRespostaPagamento(const std::vector<std::string>& pLinhas,
                                                      const std::string& pHeader, const std::string& pDocumento,
                                                      const platform::Decimal& pValor) {
  TZUZiTEFDResp& resp = Resp();
  // Lines are appended to what Resp already holds; nothing is cleared here, so the caller must
  // start from an empty answer.
  for (const auto& linha : pLinhas) resp.Conteudo.AdicionaLinha(linha);
  resp.Conteudo.GravaInformacao(899, 100, pHeader);
  resp.Conteudo.GravaInformacao(899, 101, std::to_string(fpIDSeq));
  // The sale's document, recorded as every other gateway does, so the pending answer names it.
  resp.Conteudo.GravaInformacao(899, 102, pDocumento);
  resp.Conteudo.GravaInformacao(899, 103, EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos));
  resp.Conteudo.GravaInformacao(899, 104, pHeader);
  resp.TipoGP = Tipo();
  // Comes last because the properties are derived from Conteudo: run earlier, it would miss the
  // 899 lines just added.
  resp.ConteudoToProperty();
}

bool TZUZiTEFDClassArqProprio::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                                   const std::string& pDocumentoVinculado, int32_t, const std::string&) {
  VerificarTransacaoPagamento(pValor);
  if (!FazerRequisicao("CRT", pDocumentoVinculado, pValor)) return false;
  // The result is not passed on: once FazerRequisicao has succeeded, CRT answers true whatever
  // becomes of the registration.
  ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
  return true;
}

bool TZUZiTEFDClassArqProprio::CHQ(const platform::Decimal&, const std::string&, const std::string&, const std::string&,
                                   char, const std::string&, platform::TDateTime, const std::string&,
                                   const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&, const std::string&, const std::string&) {
  GravaLog(Name + " CHQ não suportado");
  return false;
}

bool TZUZiTEFDClassArqProprio::CNC() {
  const TZUZiTEFDResp& r = Resp();
  // Passes the current answer's data to the overload below, so it ends in the same refusal.
  return CNC(r.Rede, r.NSU, r.DataHoraTransacaoComprovante, platform::Decimal(r.ValorTotal),
             r.CodigoAutorizacaoTransacao, r.DadosAdicionais);
}

// The client cancels only through its own administrative function: answering true here
// would tell the POS that a transaction was cancelled while the client still holds it.
bool TZUZiTEFDClassArqProprio::CNC(const std::string&, const std::string& pNSU, platform::TDateTime,
                                   const platform::Decimal&, const std::string&, const std::string&) {
  GravaLog(Name + " CNC recusado (NSU " + pNSU +
           "): o cancelamento é feito pela função administrativa do próprio cliente");
  return false;
}

// The client confirms an approval as it answers and undoes nothing asked by a file: an undo
// reported as done would leave a charged payment the POS believes cancelled.
void TZUZiTEFDClassArqProprio::NCN(const std::string&, const std::string& pNSU, const std::string&, const std::string&,
                                   const platform::Decimal&, const std::string&) {
  // NCN has no return value, so unlike CNC it can report the refusal only by throwing.
  RecusaDesfazimento(pNSU);
}

void TZUZiTEFDClassArqProprio::RecusaDesfazimento(const std::string& pNSU) const {
  throw EZUZiTEFDCancelamentoNoCliente(
      "Transação " + Name + (pNSU.empty() ? std::string() : " NSU " + pNSU) +
      " não pode ser desfeita pela automação: o cancelamento é feito na função administrativa do cliente " + Name +
      ". A transação continua aprovada.");
}

bool TZUZiTEFDClassArqProprio::ProcessarRespostaPagamento(const std::string& pIndiceFPG_ECF,
                                                          const platform::Decimal& pValor) {
  return RegistraPagamentoPendente(pIndiceFPG_ECF, pValor, "Impressora não responde\r\nDeseja imprimir novamente ?",
                                   true);
}

void TZUZiTEFDClassArqProprio::ImprimirComprovantes(const std::vector<std::string>& pLinhas) {
  TZUZiTEFD& tef = TEFD();
  // Read once, so that blocking and releasing follow the same decision even if the setting changes
  // while printing.
  const bool bloqueia = FExibeImprimindo;
  // Mouse and keyboard are released however printing ends, and the report's backup goes:
  // it confirms nothing, so a later settling must not take it for a pending payment.
  struct Libera {
    TZUZiTEFD& T;
    bool Ativo;
    std::string Backup;
    ~Libera() {
      // Destructors are noexcept by default: an exception leaving this one would end the process.
      try {
        if (Ativo) T.BloquearMouseTeclado(false);
      } catch (...) {
      }
      if (!Backup.empty()) std::remove(Backup.c_str());
    }
  } libera{tef, false, CopiarResposta()};
  if (bloqueia) tef.BloquearMouseTeclado(true);
  // Set only after the blocking call returned, so a failure in that call causes no release of
  // something that was not blocked.
  libera.Ativo = bloqueia;
  bool impresso = false, tentou = false;
  while (!impresso) {
    bool mensagem = false;
    try {
      // Only from the second attempt on, since the failed one may have left a report open on the
      // printer.
      if (tentou) LiberaECFParaRelatorio();
      const auto inicio = std::chrono::steady_clock::now();
      if (FExibeImprimindo) {
        tef.DoExibeMsg(opmExibirMsgOperador, "IMPRIMINDO...");
        mensagem = true;
      }
      if (!pLinhas.empty()) {
        tef.ComandarECF(opeAbreGerencial);
        tef.ECFImprimeVia(trGerencial, 1, pLinhas);
        tef.ComandarECF(opeFechaGerencial);
        // Reached only after the report was closed. A failure while opening, printing or closing
        // therefore repeats the whole report, not just the remaining lines.
        impresso = true;
      }
      // The four seconds run from the start of the attempt, so printing time counts: after 1.5 s
      // of printing the message stays about 2.5 s more. A service stop ends the hold early.
      if (impresso && mensagem)
        while (std::chrono::steady_clock::now() - inicio <= std::chrono::seconds(4))
          if (!platform::AguardaSemParada(std::chrono::milliseconds(tef.EsperaSleep()))) break;
    } catch (const EZUZiTEFDECF&) {
      // Only printer errors lead to the retry question; any other exception leaves the method,
      // with Libera doing the clean-up.
      impresso = false;
    }
    if (mensagem) tef.DoExibeMsg(opmRemoverMsgOperador, "");
    tentou = true;
    if (!impresso && tef.DoExibeMsg(opmYesNo, "Impressora não responde\r\nDeseja imprimir novamente ?") != mrYes)
      break;
  }
}

std::string TZUZiTEFDClassArqProprio::ArquivoPergunta() const {
  // One note per gateway name, so a gateway has at most one question noted and a new note takes
  // the place of the old one.
  return TEFD().PathBackup() + "/ZUZi_" + Name + ".pergunta";
}

void TZUZiTEFDClassArqProprio::RegistraPergunta(const std::string& pHeader, const std::string& pDocumento,
                                                const platform::Decimal& pValor, const std::string& pOperacao) {
  // Kept as an answer's internal lines: header, document, value in cents, the operation.
  TZUZiTEFDResp pergunta;
  pergunta.Conteudo.GravaInformacao(899, 100, pHeader);
  pergunta.Conteudo.GravaInformacao(899, 102, pDocumento);
  pergunta.Conteudo.GravaInformacao(899, 103, EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos));
  // In a note, 104 holds the operation, whereas MontaRespostaPagamento repeats the header there.
  pergunta.Conteudo.GravaInformacao(899, 104, pOperacao);
  GravaArquivoSeguroTEF(pergunta, ArquivoPergunta());
}

// The result of the removal is ignored, so calling this without a note does no harm.
void TZUZiTEFDClassArqProprio::EsquecePergunta() { std::remove(ArquivoPergunta().c_str()); }

std::string TZUZiTEFDClassArqProprio::BackupDaPergunta() const {
  if (!ExisteArquivoTEF(ArquivoPergunta())) return "";
  TZUZiTEFDResp pergunta;
  try {
    pergunta.Conteudo.LeArquivo(ArquivoPergunta());
  } catch (const std::exception&) {
    // An unreadable note is treated like one without a backup; LiquidaRespostaTardia reads the
    // note itself and lets the error out.
    return "";
  }
  const std::string arquivo = platform::Trim(pergunta.LeInformacao(899, 105).AsString());
  // A path whose file has since gone counts as no backup, so callers never get a name they cannot
  // open.
  return ExisteArquivoTEF(arquivo) ? arquivo : "";
}

void TZUZiTEFDClassArqProprio::AnotaBackupPergunta(const std::string& pArquivo) {
  if (!ExisteArquivoTEF(ArquivoPergunta())) return;
  TZUZiTEFDResp pergunta;
  // The note is read back and written whole, so the header, document, value and operation stay
  // beside the new 105 line.
  pergunta.Conteudo.LeArquivo(ArquivoPergunta());
  pergunta.Conteudo.GravaInformacao(899, 105, pArquivo);
  GravaArquivoSeguroTEF(pergunta, ArquivoPergunta());
}

void TZUZiTEFDClassArqProprio::Inicializar() {
  if (fpInicializado) return;
  TZUZiTEFDClass::Inicializar();
}

void TZUZiTEFDClassArqProprio::LiquidaNaAtivacao() {
  // An answer that came while the service was down: settled now, or before the next
  // question when the client's files cannot be handled yet. Then the ledger's rule, as the
  // base carries it out for a gateway without undo.
  try {
    // False means no question to the operator and no exception over an unanswered request. Other
    // failures are only logged, so that the base settling below still runs.
    LiquidaRespostaTardia(false);
  } catch (const std::exception& e) {
    GravaLog(Name + " Resposta fora de hora não liquidada na inicialização: " + e.what());
  }
  TZUZiTEFDClass::LiquidaNaAtivacao();
  // Settling loads old answers into Resp; none of them may remain as the current one.
  Resp().Clear();
}

void TZUZiTEFDClassArqProprio::VerificarTransacoesPendentesClass(bool pVerificarCupom) {
  // Outside activation the base rule applies as it is; during activation pVerificarCupom plays no
  // part.
  if (!TEFD().Ativando()) return TZUZiTEFDClass::VerificarTransacoesPendentesClass(pVerificarCupom);
  LiquidaNaAtivacao();
}

bool TZUZiTEFDClassArqProprio::ForaDoLivroTEF(const std::string& pArquivo) {
  if (!TEFD().Ativando()) return false;
  // The question still noted owns its backup: its settling above kept it for a reason.
  if (pArquivo == BackupDaPergunta()) return true;
  // Only a payment of the client has anything left to settle at a start.
  if (Resp().Header == "CRT") return false;
  // By now the file is neither the noted question's backup nor a payment. The test above reads
  // Resp, which must therefore already hold the answer stored in pArquivo.
  ApagaEVerifica(pArquivo);
  return true;
}

void TZUZiTEFDClassArqProprio::LiquidaRespostaTardia(bool pAntesDePergunta) {
  const std::string arquivo = ArquivoPergunta();
  if (!ExisteArquivoTEF(arquivo)) return;
  TZUZiTEFArquivo pergunta;
  pergunta.LeArquivo(arquivo);
  const std::string header = pergunta.LeInformacao(899, 100).AsString();
  const std::string valor = TextoValorTEF(pergunta.LeInformacao(899, 103).AsValor());
  // Emptied before LeRespostaTardia, because the approved path below takes the NSU and the rest of
  // the payment from Resp.
  Resp().Clear();
  const TRespostaTardia resposta = LeRespostaTardia(pergunta);
  switch (resposta) {
    case TRespostaTardia::Nenhuma: {
      // Tested before the operator is involved: a missing answer file does not mean an unanswered
      // question when the answer was already saved.
      if (!BackupDaPergunta().empty()) {
        // Its answer was read and kept before the stop: the backup settles it.
        GravaLog(Name + " Pergunta respondida, resposta no backup " + BackupDaPergunta() + ": " + header);
        EsquecePergunta();
        return;
      }
      if (!pAntesDePergunta) {
        GravaLog(Name + " Pergunta ainda sem resposta, mantida: " + header + " Valor: " + valor);
        return;
      }
      // A document of "0" counts as none, so the message shows "(documento 123)" for 123 and
      // nothing for "0" or an empty field.
      const std::string documento = platform::Trim(pergunta.LeInformacao(899, 102).AsString());
      const std::string transacao =
          header + " de R$ " + valor + (documento.empty() || documento == "0" ? "" : " (documento " + documento + ")");
      if (TEFD().DoExibeMsg(opmYesNo, "O cliente " + Name + " ainda não respondeu à transação anterior: " + transacao +
                                          ".\r\nDesistir dela?") == mrYes) {
        GravaLog(Name + " Pergunta sem resposta abandonada pelo operador: " + header + " Valor: " + valor);
        // Giving up removes only the note; returning normally lets PreparaRequisicao go on to
        // delete the client's files and send the new question.
        EsquecePergunta();
        return;
      }
      GravaLog(Name + " Pergunta sem resposta mantida; nova pergunta não enviada: " + header + " Valor: " + valor);
      // Thrown with the note still in place, so the next attempt comes back to this same question.
      throw EZUZiTEFDErro("Aguardando a resposta do cliente " + Name + " à transação anterior: " + transacao +
                          ". Finalize-a ou cancele-a no cliente " + Name + " antes de uma nova transação.");
    }
    case TRespostaTardia::Recusada:
      GravaLog(Name + " Resposta fora de hora recusada pelo cliente: " + header + " Valor: " + valor);
      EsquecePergunta();
      return;
    case TRespostaTardia::Tratada:
      GravaLog(Name + " Resposta fora de hora tratada: " + header);
      EsquecePergunta();
      return;
    // The only outcome that continues below the switch; the others have returned or thrown.
    case TRespostaTardia::Pagamento: break;
  }
  GravaLog(Name + " Resposta aprovada fora de hora: " + header + " NSU: " + Resp().NSU + " Valor: " + valor +
           "; confirmada e guardada para reimpressão");
  // Kept like any payment until it is reported: a failure on the way leaves its backup (the
  // one made when its answer was read, when there is one).
  if (const std::string anterior = BackupDaPergunta(); !anterior.empty() && Resp().ArqBackup().empty()) {
    // Both settings must be made before CopiarResposta runs, so that the existing backup is used
    // again for this payment.
    Resp().SetArqBackup(anterior);
    fpReusaBackup = true;
  }
  // The order matters: the backup is made before the note is forgotten, so a stop at any point
  // leaves at least one of them to settle from.
  CopiarResposta();
  // A separate object is handed on because Resp is cleared before the final message, which still
  // needs the NSU.
  auto copia = CopiaResp();
  EsquecePergunta();
  TZUZiTEFDRespostasPendentes confirmadas;
  confirmadas.Add(copia);
  if (TEFD().OnDepoisConfirmarTransacoes) TEFD().OnDepoisConfirmarTransacoes(confirmadas);
  // Deleted only after the handler has returned: if it throws, the backup remains, and as a "CRT"
  // answer it is not discarded by ForaDoLivroTEF at the next start.
  ApagaEVerifica(copia->ArqBackup());
  Resp().Clear();
  TEFD().DoExibeMsg(opmOK, "Transação TEF efetuada.\r\nFavor Re-Imprimir Ultimo Cupom \r\nNSU: " + copia->NSU);
}

}  // namespace vx::payment::gateways
