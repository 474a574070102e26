/*
 * Drives payments, administrative operations and cancellations through the PayGo Web library
 * binding, and confirms or undoes them. Each operation calls FazerRequisicao, which starts the
 * transaction and empties the current answer, then ExecutarRequisicao, which runs it, copies the
 * results into the answer and checks them. An answer that fails the check is undone at once and
 * reported as a failure; a good one goes on to the base class's processing. Confirmations and
 * undos meet in FinalizarPGWeb, which keeps the backup file in step with the library so that a
 * crash in between can be settled.
 */
#include "payment/gateways/paygoweb/tefd_paygoweb.h"

#include <cmath>
#include <cstdio>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/paygo/paygo_redes.h"
#include "payment/gateways/paygoweb/pgweb_api.h"
#include "payment/gateways/paygoweb/resp_paygoweb.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/tefd.h"
#include "platform/text.h"

namespace vx::payment::gateways::paygoweb {

using namespace paygo;

namespace {

std::string CentavosPGWeb(const platform::Decimal& pValor) {
  return EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos);
}

// The same key=value form in which PreencheResposta gets the results back.
std::string ParametroPGWeb(uint16_t pInfo, const std::string& pValor) { return std::to_string(pInfo) + "=" + pValor; }

// The mark of the backup's line 899-001 while a confirmation is on its way to the library:
// after a crash the transaction is confirmed again (the library takes a repeated confirmation),
// never undone.

// Results read as numbers: a text that is not one makes the answer untrustworthy.
constexpr uint16_t kResultadosNumericosPGWeb[] = {
    PWINFO_CURRENCY, PWINFO_CARDTYPE, PWINFO_REQNUM, PWINFO_FINTYPE, PWINFO_INSTALLMENTS, PWINFO_CARDENTMODE,
};
// Amounts (two implied decimals), read as the answer reads them (separators dropped: "1.000"
// is 10.00); an amount below zero is no payment either.
constexpr uint16_t kResultadosValoresPGWeb[] = {
    PWINFO_TOTAMNT,   PWINFO_DISCOUNTAMT,  PWINFO_CASHBACKAMT,  PWINFO_BOARDINGTAX,
    PWINFO_TIPAMOUNT, PWINFO_INSTALLM1AMT, PWINFO_INSTALLMAMNT, PWINFO_TRNORIGAMNT,
};

// What the confirmation names the transaction by; the virtual merchant may be empty at a host
// with a single merchant.
constexpr uint16_t kIdentificadoresPGWeb[] = {PWINFO_REQNUM, PWINFO_AUTLOCREF, PWINFO_AUTEXTREF, PWINFO_AUTHSYST};

}  // namespace

TZUZiTEFDPayGoWeb::TZUZiTEFDPayGoWeb(TZUZiTEFD& pTEFD)
    : TZUZiTEFDClass(pTEFD, "TZUZiTEFDPayGoWeb"), FAPI(std::make_unique<TZUZiTEFPGWebAPI>()) {
  // The handlers capture this, which holds because this object owns FAPI. Setting pTratado reports
  // the log line as dealt with.
  FAPI->OnGravarLog = [this](const std::string& pLinha, bool& pTratado) {
    GravaLog(pLinha);
    pTratado = true;
  };
  FAPI->OnAvaliarTransacaoPendente = [this](uint32_t& pStatus, const std::string&, const std::string&,
                                            const std::string& pExtRef, const std::string&,
                                            const std::string& pAuthSyst) {
    // The binding gives the external reference before the network, while AvaliarPendenteHost takes
    // the network first; both are strings, so a swap would still compile.
    AvaliarPendenteHost(pStatus, pAuthSyst, pExtRef);
  };
  FAPI->OnExibeQRCode = [this](const std::string& pDados) { TEFD().DoExibeQRCode(pDados); };
  SetTipo(gpPayGoWeb);
  Name = "PayGoWeb";
  SetResp(std::make_shared<TZUZiTEFDRespPayGoWeb>());
}

TZUZiTEFDPayGoWeb::~TZUZiTEFDPayGoWeb() = default;

// The cast is unchecked and relies on the answer the constructor installs; an answer of another
// type set through SetResp would break it.
TZUZiTEFDRespPayGoWeb& TZUZiTEFDPayGoWeb::RespPGWeb() { return static_cast<TZUZiTEFDRespPayGoWeb&>(Resp()); }

void TZUZiTEFDPayGoWeb::Inicializar() {
  // A repeated call does nothing, so settings changed after the first start are not copied to the
  // binding by calling this again.
  if (fpInicializado) return;
  TZUZiTEFD& tef = TEFD();
  FAPI->SetSoftwareHouse(tef.Identificacao.SoftwareHouse());
  FAPI->SetNomeAplicacao(tef.Identificacao.NomeAplicacao());
  FAPI->SetVersaoAplicacao(tef.Identificacao.VersaoAplicacao());
  FAPI->SuportaDesconto = tef.SuportaDesconto;
  FAPI->SuportaSaque = tef.SuportaSaque;
  FAPI->ImprimeViaClienteReduzida = tef.ImprimirViaClienteReduzida;
  FAPI->PastaPrograma = core::GetPathAtual();
  // Comes after the settings above, so that the binding has the application's identity and
  // capabilities by the time it starts.
  FAPI->SetInicializada(true);
  GravaLog(Name + " Inicializado " + Name);
  // The library's start settles the ledger, by its rule alone (never by a printer's state).
  LiquidaNaAtivacao();
  // Set last: if the settlement throws, the gateway stays uninitialised and the next call goes
  // through the whole start again.
  fpInicializado = true;
}

void TZUZiTEFDPayGoWeb::DesInicializar() {
  FAPI->SetInicializada(false);
  TZUZiTEFDClass::DesInicializar();
}

void TZUZiTEFDPayGoWeb::AtivarGP() { throw EZUZiTEFDErro("AtivarGP não se aplica a " + Name); }

void TZUZiTEFDPayGoWeb::FazerRequisicao(uint16_t pOperacao, const std::string& pHeader, int32_t pMoeda,
                                        const std::string& pDocumento, const platform::Decimal& pValor,
                                        const std::vector<std::string>& pParametros) {
  GravaLog("FazerRequisicao: Oper:" + PWOPERToString(static_cast<uint8_t>(pOperacao)) + ", Header:" + pHeader +
           ", Valor:" + EscreveValorTEF(pValor, devices::TCampoId::TEFCliSiTef) + ", Documento:" + pDocumento);
  // With several cards in one sale, the earlier ones are confirmed before the next payment starts.
  if (TransacaoEPagamento(pHeader) && TEFD().MultiplosCartoes()) ConfirmarTransacoesAnteriores();
  Req().Clear();
  Req().SetHeader(pHeader);
  Req().SetDocumentoVinculado(pDocumento);
  Req().SetValorTotal(pValor);

  std::vector<std::string> parametros;
  // An amount of zero is left out together with its currency, as the administrative operations do.
  // The exponent 2 goes with a total written in cents.
  if (pValor > platform::Decimal::DeInteiro(0)) {
    parametros.push_back(ParametroPGWeb(PWINFO_CURREXP, "2"));
    parametros.push_back(ParametroPGWeb(PWINFO_TOTAMNT, CentavosPGWeb(pValor)));
    parametros.push_back(
        ParametroPGWeb(PWINFO_CURRENCY, std::to_string(MoedaToISO4217(static_cast<uint8_t>(pMoeda)))));
  }
  const std::string documento = platform::Trim(pDocumento);
  if (!documento.empty()) parametros.push_back(ParametroPGWeb(PWINFO_FISCALREF, documento));
  // The caller's parameters go last, after the common ones; CNC uses this for the original
  // transaction's data.
  parametros.insert(parametros.end(), pParametros.begin(), pParametros.end());
  // The transaction starts before the answer is cleared, so if the start throws, the previous
  // answer is still there.
  FAPI->IniciarTransacao(static_cast<uint8_t>(pOperacao), parametros);

  TZUZiTEFDResp& resp = Resp();
  resp.Clear();
  ++fpIDSeq;
  // The clear above has emptied the content, so the request's type, sequence number and document
  // are written again here. An empty document takes the sequence number in its place.
  resp.Conteudo.GravaInformacao(899, 100, pHeader);
  resp.Conteudo.GravaInformacao(899, 101, std::to_string(fpIDSeq));
  resp.Conteudo.GravaInformacao(899, 102, pDocumento.empty() ? std::to_string(fpIDSeq) : pDocumento);
  resp.TipoGP = gpPayGoWeb;
}

void TZUZiTEFDPayGoWeb::PreencheResposta() {
  // The results are fetched only when the binding holds none yet.
  if (FAPI->DadosDaTransacao().Count() == 0) FAPI->ObterDadosDaTransacao();
  TZUZiTEFDRespPayGoWeb& resp = RespPGWeb();
  const TZUZiTEFParametros& dados = FAPI->DadosDaTransacao();
  for (int i = 0; i < dados.Count(); ++i) {
    std::string chave, valor;
    // Entries without a key or a value are skipped, and so are keys that are not a number of zero
    // or more, because the key becomes the line's code.
    if (!ParseKeyValue(dados.Strings(i), chave, valor) || valor.empty()) continue;
    int32_t codigo = -1;
    if (!core::TryStrToInt(platform::Trim(chave), codigo) || codigo < 0) continue;
    resp.GravaResultado(codigo, valor);
  }
  // Must precede ConteudoToProperty, which reads this flag when it chooses the customer's receipt.
  resp.ViaClienteReduzida = TEFD().ImprimirViaClienteReduzida;
  resp.ConteudoToProperty();
}

bool TZUZiTEFDPayGoWeb::ExecutarRequisicao() {
  bool ok = false;
  try {
    ok = FAPI->ExecutarTransacao();
  } catch (...) {
    // Whatever results arrived are still copied, so the caller can read them after the failure; an
    // error in doing so is dropped in favour of the first one.
    try {
      PreencheResposta();
    } catch (...) {
      // The run's own failure is the one to report.
    }
    throw;
  }
  PreencheResposta();
  // A refused run returns with the answer already filled, so its message is available.
  if (!ok) return false;
  const std::string motivo = MotivoRespostaInvalida();
  // RecusaRespostaInvalida returns false in every case, so true comes back only when no reason was
  // found.
  return motivo.empty() || RecusaRespostaInvalida(motivo);
}

// Returns the first reason not to accept the answer, or an empty text when there is none. It reads
// the raw lines and not the properties, since a garbled number may already have become a
// harmless-looking 0 there.
std::string TZUZiTEFDPayGoWeb::MotivoRespostaInvalida() {
  TZUZiTEFDResp& resp = Resp();
  for (const uint16_t info : kResultadosNumericosPGWeb) {
    const std::string valor = platform::Trim(resp.LeInformacao(info).AsString());
    int64_t numero = 0;
    // A blank result passes: an absent field is not a garbled one.
    if (!valor.empty() && !core::TryDecimalToInt64(valor, numero))
      return PWINFOToString(info) + " não numérico: " + valor;
  }
  // Bounds the count on both sides; a blank one reads as 0 and passes. MontaParcelasPGWeb builds
  // no instalments beyond the same limit.
  if (const std::string parcelas = platform::Trim(resp.LeInformacao(PWINFO_INSTALLMENTS).AsString());
      DecimalTEF(parcelas, 0) < 0 || DecimalTEF(parcelas, 0) > kMaxParcelasTEF)
    return PWINFOToString(PWINFO_INSTALLMENTS) + " inválido: " + parcelas;
  for (const uint16_t info : kResultadosValoresPGWeb) {
    const std::string valor = platform::Trim(resp.LeInformacao(info).AsString());
    if (TextoIlegivelTEF(LeValorCentavosTEF(valor, 2)).empty()) continue;
    // A minus sign before an otherwise readable amount gets its own wording, so "-500" is told
    // apart from "5x0" in the log.
    if (valor[0] == '-' && TextoIlegivelTEF(LeValorCentavosTEF(valor.substr(1), 2)).empty())
      return PWINFOToString(info) + " negativo: " + valor;
    return PWINFOToString(info) + " não numérico: " + valor;
  }
  // The identifiers matter only when a confirmation is due, because FinalizarTransacao needs them
  // to name the transaction.
  if (resp.Confirmar)
    for (const uint16_t info : kIdentificadoresPGWeb)
      if (platform::Trim(resp.LeInformacao(info).AsString()).empty()) return PWINFOToString(info) + " não informado";
  return "";
}

bool TZUZiTEFDPayGoWeb::RecusaRespostaInvalida(const std::string& pMotivo) {
  TZUZiTEFDResp& resp = Resp();
  GravaLog(Name + " Resposta inválida da PGWebLib, transação desfeita: " + pMotivo);
  if (resp.Confirmar) {
    // Undone with the identifiers as the library gave them: it knows its own texts.
    auto texto = [&](uint16_t info) { return platform::Trim(resp.LeInformacao(info).AsString()); };
    try {
      // A failure here is logged and no more; the answer is refused all the same.
      FAPI->FinalizarTransacao(PWCNF_REV_ABORT, texto(PWINFO_REQNUM), texto(PWINFO_AUTLOCREF), texto(PWINFO_AUTEXTREF),
                               texto(PWINFO_VIRTMERCH), texto(PWINFO_AUTHSYST));
    } catch (const std::exception& e) {
      GravaLog(Name + " Desfazimento da resposta inválida falhou: " + e.what());
    }
  }
  // The library's own text now, never the approval's text that came with the answer.
  std::string atual;
  try {
    // Asked after the undo, so it can tell how that went. If the text cannot be had, the message
    // goes without it.
    atual = platform::Trim(FAPI->ObterUltimoRetorno());
  } catch (const std::exception&) {
  }
  const std::string aprovada = platform::Trim(resp.LeInformacao(PWINFO_RESULTMSG).AsString());
  std::string mensagem = "Transação desfeita: resposta inválida da PGWebLib (" + pMotivo + ")";
  // Text equal to the approval's is left out, as it would tell the operator that the payment went
  // through.
  if (!atual.empty() && atual != aprovada) mensagem += "\r\n" + atual;
  // With the flag down, the CNF and NCN without arguments do nothing for this answer, which has
  // already had its undo.
  resp.Confirmar = false;
  resp.Sucesso = false;
  resp.TextoEspecialOperador = mensagem;
  TEFD().DoExibeMsg(opmOK, mensagem);
  return false;
}

void TZUZiTEFDPayGoWeb::ATV() {
  FazerRequisicao(OperacaoATV, "ATV", 0, "", platform::Decimal::DeInteiro(0));
  // Nothing is returned: a refused activation just skips the processing, while an exception
  // reaches the caller.
  if (ExecutarRequisicao()) ProcessarResposta();
}

bool TZUZiTEFDPayGoWeb::ADM() {
  FazerRequisicao(OperacaoADM, "ADM", 0, "", platform::Decimal::DeInteiro(0));
  const bool ok = ExecutarRequisicao();
  if (ok) ProcessarResposta();
  return ok;
}

bool TZUZiTEFDPayGoWeb::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                            const std::string& pDocumentoVinculado, int32_t pMoeda, const std::string&) {
  // A zero amount skips the payment check, and FazerRequisicao then sends no total.
  if (!pValor.Zero()) VerificarTransacaoPagamento(pValor);
  FazerRequisicao(OperacaoCRT, "CRT", pMoeda, pDocumentoVinculado, pValor);
  if (!ExecutarRequisicao()) return false;
  return ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
}

// Of the cheque's data only the amount, the payment index and the document are used; the unnamed
// parameters are accepted for the common interface and not sent.
bool TZUZiTEFDPayGoWeb::CHQ(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                            const std::string& pDocumentoVinculado, const std::string&, char, const std::string&,
                            platform::TDateTime, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&) {
  if (!pValor.Zero()) VerificarTransacaoPagamento(pValor);
  FazerRequisicao(OperacaoCHQ, "CHQ", 0, pDocumentoVinculado, pValor);
  if (!ExecutarRequisicao()) return false;
  return ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor);
}

// Goes through the general processing and not the payment one, so no payment index is involved and
// the amount is not checked beforehand.
bool TZUZiTEFDPayGoWeb::PRE(const platform::Decimal& pValor, const std::string& pDocumentoVinculado, int32_t pMoeda,
                            const std::string&) {
  FazerRequisicao(OperacaoPRE, "PRE", pMoeda, pDocumentoVinculado, pValor);
  const bool ok = ExecutarRequisicao();
  if (ok) ProcessarResposta();
  return ok;
}

bool TZUZiTEFDPayGoWeb::CNC() {
  const TZUZiTEFDResp& r = Resp();
  // The values are copied because they belong to the current answer, which FazerRequisicao clears
  // on the way.
  return CNC(std::string(r.Rede), std::string(r.NSU), r.DataHoraTransacaoLocal, platform::Decimal(r.ValorTotal),
             std::string(r.CodigoAutorizacaoTransacao), "");
}

bool TZUZiTEFDPayGoWeb::CNC(const std::string& pRede, const std::string& pNSU, platform::TDateTime pDataHoraTransacao,
                            const platform::Decimal& pValor, const std::string& pCodigoAutorizacaoTransacao,
                            const std::string&) {
  // The original's date and time go as separate digits: 5 March 2024 at 14:07:09 becomes 050324
  // and 140709.
  std::vector<std::string> parametros = {
      ParametroPGWeb(PWINFO_AUTHSYST, pRede),
      ParametroPGWeb(PWINFO_TRNORIGNSU, pNSU),
      ParametroPGWeb(PWINFO_TRNORIGDATE, core::FormatDateTime("ddmmyy", pDataHoraTransacao)),
      ParametroPGWeb(PWINFO_TRNORIGTIME, core::FormatDateTime("hhnnss", pDataHoraTransacao)),
      ParametroPGWeb(PWINFO_TRNORIGAMNT, CentavosPGWeb(pValor)),
  };
  if (!pCodigoAutorizacaoTransacao.empty()) {
    // The one authorization code is sent under both codes the library has for it.
    parametros.push_back(ParametroPGWeb(PWINFO_TRNORIGAUTH, pCodigoAutorizacaoTransacao));
    parametros.push_back(ParametroPGWeb(PWINFO_TRNORIGAUTHCODE, pCodigoAutorizacaoTransacao));
  }
  TZUZiTEFDResp& atual = Resp();
  // Only when the current answer is the very transaction being cancelled can its local reference
  // and request number be added. Amounts are compared in cents, so 10.0 and 10.00 match, while the
  // date and time must be equal exactly.
  if (atual.Rede == pRede && atual.NSU == pNSU &&
      CentavosTEF(atual.ValorTotal) == CentavosTEF(pValor) &&
      double(atual.DataHoraTransacaoLocal) == double(pDataHoraTransacao)) {
    parametros.push_back(ParametroPGWeb(PWINFO_TRNORIGLOCREF, atual.Finalizacao));
    parametros.push_back(ParametroPGWeb(PWINFO_TRNORIGREQNUM, std::to_string(atual.NumeroLoteTransacao)));
    for (const uint16_t info : {PWINFO_CARDTYPE, PWINFO_VIRTMERCH, PWINFO_AUTMERCHID, PWINFO_FINTYPE}) {
      const std::string valor = atual.LeInformacao(info).AsString();
      if (!platform::Trim(valor).empty()) parametros.push_back(ParametroPGWeb(info, valor));
    }
  }
  FazerRequisicao(OperacaoCNC, "CNC", 0, "", pValor, parametros);
  const bool ok = ExecutarRequisicao();
  if (ok) ProcessarResposta();
  return ok;
}

void TZUZiTEFDPayGoWeb::FinalizarPGWeb(uint32_t pStatus, const std::string& pRede, const std::string& pNSU,
                                       const std::string& pFinalizacao) {
  // The request number and the virtual merchant are the confirmed transaction's own: with
  // several cards in a sale the current answer is the latest card's.
  TZUZiTEFResp* origem = &Resp();
  TZUZiTEFDResp* pendente = nullptr;
  auto& pendentes = TEFD().RespostasPendentes();
  for (int i = 0; i < pendentes.Count(); ++i) {
    const auto& resp = pendentes.Objects(i);
    if (resp && resp->Rede == pRede && resp->NSU == pNSU && resp->Finalizacao == pFinalizacao) {
      origem = resp.get();
      pendente = dynamic_cast<TZUZiTEFDResp*>(resp.get());
      break;
    }
  }
  const std::string reqNum = std::to_string(origem->NumeroLoteTransacao), estabelecimento = origem->Estabelecimento;
  // A crash while the library takes the confirmation must not turn it into an undo at the
  // next start: the backup says so before the call, and that it went through after it.
  const bool confirma = pStatus == PWCNF_CNF_AUTO || pStatus == PWCNF_CNF_MANU_AUT;
  // The backup is marked only for a confirmation of a pending answer whose file exists and which
  // is not yet recorded as sent. Undos leave the file untouched.
  const bool marca = confirma && pendente && !pendente->CNFEnviado() && ExisteArquivoTEF(pendente->ArqBackup());
  if (marca) {
    pendente->Conteudo.GravaInformacao(899, 1, kConfirmacaoEmCursoTEF);
    GravaArquivoSeguroTEF(*pendente, pendente->ArqBackup());
  }
  // Cleared before each attempt, so that a result from an earlier call cannot linger.
  fpNadaALiquidar = false;
  try {
    FAPI->FinalizarTransacao(pStatus, reqNum, pFinalizacao, pNSU, estabelecimento, pRede);
  } catch (const EZUZiTEFPayGoWeb&) {
    // The flag records that the library does not know the transaction, so there is nothing left to
    // settle; the exception still goes on to the caller.
    fpNadaALiquidar = FAPI->UltimoRetornoConfirmacao() == PWRET_INVALIDTRN;
    // The library answered, refusing: nothing is on its way, and the POS's word (none, when
    // the next card asked for it) is what the entry keeps.
    if (marca) {
      // Only the library's own refusal takes the mark off. Any other exception leaves it in the
      // file, as the outcome is then unknown and the confirmation has to be repeated.
      pendente->Conteudo.GravaInformacao(899, 1, "");
      GravaArquivoSeguroTEF(*pendente, pendente->ArqBackup());
    }
    throw;
  }
  if (marca) {
    // Set before the file is written, so the saved backup already says that the confirmation went
    // through.
    pendente->SetCNFEnviado(true);
    GravaArquivoSeguroTEF(*pendente, pendente->ArqBackup());
  }
}

void TZUZiTEFDPayGoWeb::CNF(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                            const std::string&, const std::string&) {
  FinalizarPGWeb(PWCNF_CNF_AUTO, pRede, pNSU, pFinalizacao);
}

void TZUZiTEFDPayGoWeb::NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                            const std::string&, const platform::Decimal&, const std::string&) {
  // Shares the search for the transaction's identifiers with CNF, but as this status is no
  // confirmation, the backup gets no mark.
  FinalizarPGWeb(PWCNF_REV_FISC_AUT, pRede, pNSU, pFinalizacao);
}

void TZUZiTEFDPayGoWeb::CNF() {
  // An answer that needs no confirmation, or one refused and undone earlier, makes this a no-op.
  if (Resp().Confirmar) TZUZiTEFDClass::CNF();
}

void TZUZiTEFDPayGoWeb::NCN() {
  if (Resp().Confirmar) TZUZiTEFDClass::NCN();
}

// Asks the customer for a piece of data on the PIN pad. The entity is one of three letters or the
// prompt's number as text; other text becomes 0 and ends in the exception below. An empty reply
// leaves pResposta empty and returns false.
bool TZUZiTEFDPayGoWeb::CDP(const std::string& pEntidade, std::string& pResposta) {
  int32_t id = 0;
  if (pEntidade == "F")
    id = PWDPIN_DIGITE_O_CPF;
  else if (pEntidade == "X")
    id = PWDPIN_DIGITE_O_TELEFONE;
  else if (pEntidade == "J")
    id = PWDPIN_DIGITE_O_CNPJ;
  else
    id = core::StrToIntDef(pEntidade, 0);
  int minimo = 0, maximo = 0;
  // Each prompt has its range of digits: 7 takes exactly 11, 3 takes 8 or 9. A new prompt needs
  // its case here, or it is refused as unsupported.
  switch (id) {
    case 1: case 2: minimo = 2, maximo = 2; break;
    case 3: case 4: minimo = 8, maximo = 9; break;
    case 5: case 6: minimo = 10, maximo = 11; break;
    case 7: case 8: minimo = 11, maximo = 11; break;
    case 9: case 10: minimo = 5, maximo = 11; break;
    case 11: minimo = 4, maximo = 4; break;
    case 12: minimo = 3, maximo = 5; break;
    case 13: case 14: minimo = 14, maximo = 14; break;
    default: {
      char texto[256];
      std::snprintf(texto, sizeof texto, "Captura Tipo: %s não suportada por: %s", pEntidade.c_str(),
                    ClassName().c_str());
      throw EZUZiTEFDErro(texto);
    }
  }
  pResposta = FAPI->ObterDadoPinPad(static_cast<uint16_t>(id), static_cast<uint8_t>(minimo),
                                    static_cast<uint8_t>(maximo), 30);
  return !pResposta.empty();
}

void TZUZiTEFDPayGoWeb::ExibirMensagemPinPad(const std::string& pMensagem) { FAPI->ExibirMensagemPinPad(pMensagem); }

void TZUZiTEFDPayGoWeb::AvaliarPendenteHost(uint32_t& pStatus, const std::string& pAutorizador,
                                            const std::string& pNSU) {
  // The setting gives the default, confirm or undo, and a handler may then change it. The status
  // is a reference, so the final choice travels back to the binding through the callback set in
  // the constructor.
  pStatus = FAPI->ConfirmarTransacoesPendentesNoHost ? PWCNF_CNF_MANU_AUT : PWCNF_REV_MANU_AUT;
  if (OnAvaliarTransacaoPendente)
    OnAvaliarTransacaoPendente(pStatus, "Transação Pendente.\r\n" + pAutorizador + "\r\nNSU: " + pNSU, Resp());
}

}  // namespace vx::payment::gateways::paygoweb
