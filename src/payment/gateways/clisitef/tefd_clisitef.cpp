/*
 * Runs card, cheque, cancellation, pre-authorisation and administrative functions through the
 * CliSiTef library held in FAPI. FazerRequisicao starts a function, ContinuarRequisicao answers
 * the library's commands for as long as it returns 10000, and ProcessaAprovada handles the answer
 * once the status is 0. The shared answer, Resp(), collects the fields of the dialogue and, in its
 * 899 lines, the document and start time under which FinalizarTransacao confirms or undoes the
 * function. Backup files carry that answer over failures and restarts. Inicializar has to succeed
 * first: until then starting or finalising a function throws.
 */
#include "payment/gateways/clisitef/tefd_clisitef.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unistd.h>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "payment/gateways/clisitef/clisitef_api.h"
#include "payment/gateways/clisitef/resp_clisitef.h"
#include "payment/gateways/tef_erro.h"
#include "payment/gateways/valor_tef.h"
#include "payment/resultado_modal.h"
#include "payment/tefd.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::payment::gateways {

namespace {

// Amounts go to the library with "," for decimals and "." between thousands, whatever the
// process settings say.
std::string ValorTextoCliSiTef(const platform::Decimal& pValor) {
  // The loop below counts groups of three digits back from the comma, so it relies on the text
  // having one. "1234567,89" becomes "1234.567,89" and then "1.234.567,89". For a negative amount
  // inicio is 1, which keeps a point from landing right after the sign: "-123,45" stays as it is.
  std::string texto = EscreveValorTEF(pValor, devices::TCampoId::TEFCliSiTef);
  const std::size_t inicio = texto[0] == '-' ? 1 : 0;
  for (std::size_t p = texto.find(','); p > inicio + 3; p -= 3) texto.insert(p - 3, 1, '.');
  return texto;
}

// A typed amount: digits with "," or "." as decimal separator, the last one counting and
// the others taken for thousands separators; 0 when unreadable. Read without the machine's
// locale, and without the exponents and hexadecimal forms a C number reader would take.
platform::Decimal ValorDigitadoCliSiTef(const std::string& pTexto) {
  // With "1.234,56" the last separator is the comma at index 5: the point is dropped, the comma
  // becomes ".", and the reader gets "1234.56". A '-' is accepted at index 0 alone; anywhere else
  // it makes the whole text unreadable.
  const std::string t = platform::Trim(pTexto);
  const auto ultimo = t.find_last_of(",.");
  std::string numero;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == ',' || c == '.') {
      if (i == ultimo) numero += '.';
    } else if ((c >= '0' && c <= '9') || (c == '-' && i == 0)) {
      numero += c;
    } else {
      return platform::Decimal::DeInteiro(0);
    }
  }
  // Only digits, a leading '-' and one '.' are left: the decimal reader takes nothing more.
  const auto valor = platform::Decimal::Le(numero);
  return valor && valor->Finito() ? *valor : platform::Decimal::DeInteiro(0);
}

// Replaces each occurrence of pDe with CR LF, scanning left to right. pDe must not be empty: an
// empty text matches at every position without moving i forward, and the loop would not end.
std::string TrocaTodosCliSiTef(const std::string& pTexto, std::string_view pDe) {
  std::string r;
  for (std::size_t i = 0; i < pTexto.size();) {
    if (pTexto.compare(i, pDe.size(), pDe) == 0) {
      r += "\r\n";
      i += pDe.size();
    } else {
      r += pTexto[i++];
    }
  }
  return r;
}

// The library's line breaks ("@" and "/n") as CR LF.
std::string MensagemCliSiTef(const std::string& pTexto) { return TrocaTodosCliSiTef(TrocaTodosCliSiTef(pTexto, "@"), "/n"); }

// Splits "1:A;2:B;" into "1:A" and "2:B". An empty option between two others is kept, because the
// menu event answers with a position in this list and dropping an entry would shift the ones after
// it.
std::vector<std::string> OpcoesMenuCliSiTef(const std::string& pTexto) {
  std::vector<std::string> opcoes;
  std::size_t inicio = 0;
  for (;;) {
    const auto fim = pTexto.find(';', inicio);
    std::string opcao = pTexto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    // A piece closed by ';' counts even when empty; the empty rest after a final ';' does not.
    if (!opcao.empty() || fim != std::string::npos) opcoes.push_back(opcao);
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  if (!opcoes.empty() && opcoes.back().empty()) opcoes.pop_back();
  return opcoes;
}

// Drops every character that is not a digit, so a formatted number such as "12.345-6" becomes
// "123456".
std::string SoDigitosCliSiTef(const std::string& pTexto) {
  std::string d;
  for (char c : platform::Trim(pTexto))
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// Gives a field of exactly pTamanho digits: short values get zeros on the left ("12" in 4 is
// "0012"), long ones keep their first digits ("12345" in 4 is "1234"). The fixed width matters
// because CHQ joins these fields without separators.
std::string CampoChequeCliSiTef(const std::string& pTexto, std::size_t pTamanho) {
  std::string d = SoDigitosCliSiTef(pTexto);
  if (d.size() > pTamanho) return d.substr(0, pTamanho);
  return std::string(pTamanho - d.size(), '0') + d;
}

// Bounds the interruption of an abandoned capture: a library that never ends its function
// does not hold the request forever.
constexpr int kMaxInterrupcoesCliSiTef = 10;
// The final status of a capture the library did not end.
constexpr int32_t kSemStatusCliSiTef = std::numeric_limits<int32_t>::min();

// What became of a function whose operation failed, as the POS is told it.
std::string DesfechoCliSiTef(bool pDesfeita) {
  // Starts with a line break because the callers append it to the text of the error being
  // reported.
  return pDesfeita ? "\r\nTransação TEF desfeita." : "\r\nTransação TEF pendente até o fim da venda.";
}

}  // namespace

// The answer object set here has to be a TZUZiTEFDRespCliSiTef, since RespCliSiTef casts Resp() to
// that type without a check.
TZUZiTEFDCliSiTef::TZUZiTEFDCliSiTef(TZUZiTEFD& pTEFD)
    : TZUZiTEFDClass(pTEFD, "TZUZiTEFDCliSiTef"), FAPI(std::make_unique<TZUZiTEFCliSiTefAPI>()) {
  Name = "CliSiTef";
  SetTipo(gpCliSiTef);
  SetResp(std::make_shared<TZUZiTEFDRespCliSiTef>());
}

// Defaulted here, where the library wrapper's header is included: destroying the object FAPI owns
// needs its complete type.
TZUZiTEFDCliSiTef::~TZUZiTEFDCliSiTef() = default;

TZUZiTEFDRespCliSiTef& TZUZiTEFDCliSiTef::RespCliSiTef() { return static_cast<TZUZiTEFDRespCliSiTef&>(Resp()); }

std::string TZUZiTEFDCliSiTef::DocumentoFiscal() const {
  return FDocumentoFiscal.empty() ? core::FormatDateTime("hhnnss", platform::Now()) : FDocumentoFiscal;
}

// 0 means that no fiscal date was set, and the clock is used. FinalizarTransacao puts it back to
// 0, so a date that was set does not carry over to functions started after that.
platform::TDateTime TZUZiTEFDCliSiTef::DataHoraFiscal() const {
  return FDataHoraFiscal == 0 ? platform::Now() : FDataHoraFiscal;
}

std::string TZUZiTEFDCliSiTef::PathDLL() const { return FAPI->PathDLL; }
void TZUZiTEFDCliSiTef::SetPathDLL(const std::string& pValor) { FAPI->PathDLL = pValor; }

// FRespostas holds "field=value" lines prepared before a function starts. The '=' belongs to the
// search key, so field 50 does not match the line of field 501. A field without a line gives an
// empty text.
std::string TZUZiTEFDCliSiTef::ValorResposta(int32_t pCampo) const {
  const std::string chave = std::to_string(pCampo) + "=";
  for (const auto& linha : FRespostas)
    if (linha.starts_with(chave)) return linha.substr(chave.size());
  return "";
}

// Replaces the line of a field that is already there, which keeps one line per field;
// ValorResposta returns the first match and would otherwise go on giving the old value.
void TZUZiTEFDCliSiTef::DefineResposta(int32_t pCampo, const std::string& pValor) {
  const std::string chave = std::to_string(pCampo) + "=";
  for (auto& linha : FRespostas)
    if (linha.starts_with(chave)) {
      linha = chave + pValor;
      return;
    }
  FRespostas.push_back(chave + pValor);
}

// Discounts need a software house name, a handler for the ECF subtotal and payments that are not
// made automatically. The result is used twice: Inicializar announces the capability to the
// library, and FazerRequisicao adds the matching restriction to CRT and CHQ.
bool TZUZiTEFDCliSiTef::SuportaDesconto() const {
  return !TEFD().Identificacao.SoftwareHouse().empty() && bool(TEFD().OnComandaECFSubtotaliza) &&
         !TEFD().AutoEfetuarPagamento();
}

// --- initialisation ---

void TZUZiTEFDCliSiTef::Inicializar() {
  if (fpInicializado) return;
  // Both events are required up front because ContinuarRequisicao calls them without testing
  // whether they are set.
  if (!OnExibeMenu) throw EZUZiTEFDErro("Evento \"OnExibeMenu\" não programado");
  if (!OnObtemCampo) throw EZUZiTEFDErro("Evento \"OnObtemCampo\" não programado");
  FAPI->SetInicializada(true);

  // Adds "name=value" to the additional parameters, or finds the line already there. With
  // pSubstitui the new value wins, as for the pin pad port; without it a value configured by hand
  // is kept, as for the Cielo version.
  auto define = [this](const std::string& pNome, const std::string& pValor, bool pSubstitui) {
    for (auto& linha : ParametrosAdicionais)
      if (linha.starts_with(pNome + "=")) {
        if (pSubstitui) linha = pNome + "=" + pValor;
        return;
      }
    ParametrosAdicionais.push_back(pNome + "=" + pValor);
  };
  if (PortaPinPad > 0) define("PortaPinPad", std::to_string(PortaPinPad), true);
  if (SuportaDesconto()) {
    // The name takes exactly eight characters before the "10": a longer one is cut and "ABC" gets
    // five spaces.
    std::string sh = TEFD().Identificacao.SoftwareHouse().substr(0, 8);
    sh.resize(8, ' ');
    define("VersaoAutomacaoCielo", sh + "10", false);
  }
  std::string parametros;
  // Joins the lines with ';' and puts brackets around them, so two parameters become "[a=1;b=2]".
  // The CNPJ block follows as a bracketed group of its own, after another ';', and is added when
  // both numbers are filled in.
  for (const auto& linha : ParametrosAdicionais) parametros += (parametros.empty() ? "" : ";") + linha;
  parametros = platform::Trim(parametros);
  if (!parametros.empty()) parametros = "[" + parametros + "]";
  if (!platform::Trim(CNPJEstabelecimento).empty() && !platform::Trim(CNPJSoftwareHouse).empty())
    parametros += (parametros.empty() ? "" : ";") + std::string("[ParmsClient=1=") + CNPJEstabelecimento + ";2=" +
                  CNPJSoftwareHouse + "]";

  GravaLog("*** ConfiguraIntSiTefInterativoEx. EnderecoIP: " + EnderecoIP + " CodigoLoja: " + CodigoLoja +
           " NumeroTerminal: " + NumeroTerminal + " Resultado: 0" + " ParametrosAdicionais: " + parametros);
  const int32_t sts = FAPI->ConfiguraIntSiTefInterativo(EnderecoIP, CodigoLoja, NumeroTerminal, 0, parametros);
  if (sts != 0) {
    // Only 0 configures the library: a code without its own text is a failure as well.
    std::string erro = TZUZiTEFCliSiTefAPI::TraduzirErroInicializacao(sts);
    if (erro.empty()) erro = "Erro na configuração da CliSiTef (" + std::to_string(sts) + ")";
    throw EZUZiTEFDErro(erro);
  }
  GravaLog(Name + " Inicializado CliSiTEF");
  // Set before the pending transactions are checked: while it is false FinalizarTransacao throws
  // and ObtemQuantidadeTransacoesPendentes answers -1, so nothing could be settled.
  fpInicializado = true;
  if (!TEFD().ControleDePendenciaExternoNaInicializacao) VerificarTransacoesPendentesClass(true);
}

void TZUZiTEFDCliSiTef::DesInicializar() {
  FAPI->SetInicializada(false);
  TZUZiTEFDClass::DesInicializar();
}

void TZUZiTEFDCliSiTef::AtivarGP() { throw EZUZiTEFDErro("CliSiTef não pode ser ativado localmente"); }

// The flag is raised by FazerRequisicao and ContinuarRequisicao and lowered by FinalizarTransacao,
// so this throws when no function has started since the last finalisation.
void TZUZiTEFDCliSiTef::VerificarIniciouRequisicao() {
  if (!FIniciouRequisicao) throw EZUZiTEFDErro("Nenhuma Requisição Iniciada");
}

// --- the flows ---

int32_t TZUZiTEFDCliSiTef::ExecutaFuncao(int32_t pFuncao, const std::string& pHeader, const platform::Decimal& pValor,
                                         const std::string& pDocumento, const std::string& pRestricoes) {
  // A start that returns 10000 has opened a dialogue, which ContinuarRequisicao carries to its
  // final status. A start that returns another value is already over. Zero is success; other codes
  // may be shown to the operator by AvaliaErro and are still returned, so the callers skip the
  // processing of the answer.
  int32_t sts = FazerRequisicao(pFuncao, pHeader, pValor, pDocumento, pRestricoes);
  if (sts == 10000) sts = ContinuarRequisicao();
  if (sts != 0) AvaliaErro(sts);
  return sts;
}

// Returns true or throws: ProcessarResposta gives no result of its own, and ProcessaAprovada
// decides what happens to the approved function when it fails.
bool TZUZiTEFDCliSiTef::ProcessaRespostaAprovada() {
  return ProcessaAprovada([this] {
    ProcessarResposta();
    return true;
  });
}

void TZUZiTEFDCliSiTef::ATV() {
  if (ExecutaFuncao(OperacaoATV, "ATV", platform::Decimal::DeInteiro(0), "", "") == 0) ProcessaRespostaAprovada();
}

bool TZUZiTEFDCliSiTef::ADM() {
  return ExecutaFuncao(OperacaoADM, "ADM", platform::Decimal::DeInteiro(0), "", Restricoes) == 0 &&
         ProcessaRespostaAprovada();
}

// A function whose call the library held past the bound, under the document about to be
// paid again: the POS trying again means that one failed for it. Whatever the library made of
// it meanwhile is undone first (the library settles a document's functions together, so the
// new payment would otherwise confirm it with itself), and the POS told.
void TZUZiTEFDCliSiTef::DesfazAbandonadas(const std::string& pDocumento) {
  if (pDocumento.empty()) return;
  // Each backup is loaded into the shared Resp(), replacing the answer that was there. This has to
  // happen before the new function starts, since FazerRequisicao then fills the same object.
  for (const auto& arquivo : ArquivosBackup()) {
    Resp().LeArquivo(arquivo);
    Resp().TipoGP = gpCliSiTef;
    // Two lines must match: the "S" that ContinuarRequisicao writes when the library kept the
    // call, and the document recorded at the start. Backups of other documents, or without that
    // mark, are left alone.
    if (platform::Trim(Resp().LeInformacao(899, kLinhaSemRespostaCliSiTef).AsString()) != "S" ||
        platform::Trim(Resp().LeInformacao(899, 102).AsString()) != pDocumento)
      continue;
    platform::TDateTime data = DataHoraFiscalResposta();
    if (data == 0) data = platform::Now();
    const int32_t pendentes = ObtemQuantidadeTransacoesPendentes(data, pDocumento);
    // A negative count means that the question failed, not that nothing is pending. Throwing here
    // stops the payment before a second function is started under the same document.
    if (pendentes < 0)
      throw EZUZiTEFDErro("Pendências da CliSiTef não consultadas (" + std::to_string(pendentes) +
                          "): a transação anterior do documento " + pDocumento + " não foi desfeita");
    auto copia = CopiaResp();
    if (pendentes > 0) {
      // The intention is recorded before the library is told to undo, so that an interruption
      // between the two leaves a trace of what had been decided.
      GravaIntencaoTEF(*copia, kIntencaoDesfazerTEF);
      GravaLog(Name + " Transação sem resposta do documento " + pDocumento + " desfeita antes de nova tentativa: " +
               arquivo);
      FinalizarTransacao(false, pDocumento, "");
      // The next function of this document is settled on its own.
      FDocumentosProcessados.clear();
    } else {
      GravaLog(Name + " A CliSiTef não tem a transação sem resposta do documento " + pDocumento + ": backup descartado " +
               arquivo);
    }
    // Comes after the finalisation on purpose: if that throws, the file is still there and the
    // next attempt finds the transaction again. With a count of 0 there was nothing to undo, so
    // the file goes and the event below is not raised.
    ApagaEVerifica(arquivo);
    if (pendentes > 0 && TEFD().OnDepoisCancelarTransacoes) {
      TZUZiTEFDRespostasPendentes desfeitas;
      desfeitas.Add(copia);
      TEFD().OnDepoisCancelarTransacoes(desfeitas);
    }
  }
  // The lines of the last backup read must not remain as the current answer.
  Resp().Clear();
}

bool TZUZiTEFDCliSiTef::CRT(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                            const std::string& pDocumentoVinculado, int32_t, const std::string&) {
  ExigeInicializado();
  // A zero amount is not checked against the sale.
  if (!pValor.Zero()) VerificarTransacaoPagamento(pValor);
  // The caller's document comes first, then the fiscal one. If both are empty, DesfazAbandonadas
  // returns at once and FazerRequisicao falls back to the time of day.
  const std::string documento = pDocumentoVinculado.empty() ? FDocumentoFiscal : pDocumentoVinculado;
  DesfazAbandonadas(documento);
  return ExecutaFuncao(OperacaoCRT, "CRT", pValor, documento, Restricoes.empty() ? "[10]" : Restricoes) == 0 &&
         ProcessaAprovada([&] { return ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor); });
}

bool TZUZiTEFDCliSiTef::CHQ(const platform::Decimal& pValor, const std::string& pIndiceFPG_ECF,
                            const std::string& pDocumentoVinculado, const std::string& pCMC7, char pTipoPessoa,
                            const std::string& pDocumentoPessoa, platform::TDateTime pDataCheque,
                            const std::string& pBanco, const std::string& pAgencia, const std::string& pAgenciaDC,
                            const std::string& pConta, const std::string& pContaDC, const std::string& pCheque,
                            const std::string& pChequeDC, const std::string& pCompensacao, const std::string&) {
  ExigeInicializado();
  if (!pDocumentoVinculado.empty() && !pValor.Zero()) VerificarTransacaoPagamento(pValor);
  // The cheque's data is stored as ready answers. When the library asks for one of these fields,
  // ContinuarRequisicao finds the value through ValorResposta and hands it to the field event as
  // the initial answer, or sends it as it is for a command that asks the operator nothing.
  DefineResposta(501, pTipoPessoa == 'J' ? "1" : "0");
  if (!pDocumentoPessoa.empty()) DefineResposta(502, SoDigitosCliSiTef(pDocumentoPessoa));
  if (pDataCheque != 0) DefineResposta(506, core::FormatDateTime("ddmmyyyy", pDataCheque));
  // A magnetic line read as a whole goes with the prefix "1:". Otherwise the prefix is "0:" and
  // the parts are joined at fixed widths 3+3+4+1+10+1+6+1, which makes 29 digits; an empty part
  // still fills its place with zeros, so the later ones do not move.
  if (!pCMC7.empty())
    DefineResposta(517, "1:" + pCMC7);
  else
    DefineResposta(517, "0:" + CampoChequeCliSiTef(pCompensacao, 3) + CampoChequeCliSiTef(pBanco, 3) +
                            CampoChequeCliSiTef(pAgencia, 4) + CampoChequeCliSiTef(pAgenciaDC, 1) +
                            CampoChequeCliSiTef(pConta, 10) + CampoChequeCliSiTef(pContaDC, 1) +
                            CampoChequeCliSiTef(pCheque, 6) + CampoChequeCliSiTef(pChequeDC, 1));
  const std::string documento = pDocumentoVinculado.empty() ? FDocumentoFiscal : pDocumentoVinculado;
  return ExecutaFuncao(OperacaoCHQ, "CHQ", pValor, documento, Restricoes.empty() ? "[15;25]" : Restricoes) == 0 &&
         ProcessaAprovada([&] { return ProcessarRespostaPagamento(pIndiceFPG_ECF, pValor); });
}

bool TZUZiTEFDCliSiTef::CNC() { return CancelaPelaResposta(); }

bool TZUZiTEFDCliSiTef::CNC(const std::string&, const std::string& pNSU, platform::TDateTime pDataHoraTransacao,
                            const platform::Decimal& pValor, const std::string&, const std::string&) {
  // The original amount, date and NSU are prepared as answers to the fields the library asks for
  // during the cancellation. No document is passed, so FazerRequisicao uses the fiscal document or
  // the time of day.
  const std::string valor = EscreveValorTEF(pValor, devices::TCampoId::TEFReais);
  DefineResposta(146, valor);
  DefineResposta(147, valor);
  DefineResposta(515, core::FormatDateTime("ddmmyyyy", pDataHoraTransacao));
  DefineResposta(516, pNSU);
  return ExecutaFuncao(OperacaoCNC, "CNC", pValor, "", Restricoes.empty() ? "[10]" : Restricoes) == 0 &&
         ProcessaAprovada([&] {
           // The confirmation runs whatever the registration returned, because
           // ConfirmaCancelamento checks for itself whether the cancellation reached the pending
           // list. The registration's result is still what the caller receives.
           const bool registrado = ProcessarRespostaPagamento("01", pValor);
           ConfirmaCancelamento();
           return registrado;
         });
}

// An approved cancellation is confirmed before the POS hears "OK": what it was told is done
// stays done, so nothing settled later (the sale's cancellation, a restart) may undo it. It
// stays in the sale's list, confirmed, for its receipt; its backup goes once the library took
// the confirmation.
void TZUZiTEFDCliSiTef::ConfirmaCancelamento() {
  auto& pendentes = TEFD().RespostasPendentes();
  if (pendentes.Count() == 0) return;
  // The cancellation just registered is the last entry in the list. The header and CNFEnviado
  // tests keep a payment, or a cancellation already confirmed, from being confirmed here when the
  // registration added nothing.
  auto resp = std::dynamic_pointer_cast<TZUZiTEFDResp>(pendentes.Objects(pendentes.Count() - 1));
  if (!resp || resp->Header != "CNC" || resp->CNFEnviado()) return;
  GravaIntencaoTEF(*resp, kIntencaoConfirmarTEF);
  // The answer itself is passed along so that its own start time is used for the library. The sent
  // mark and the removal of the backup come afterwards: if this call throws, the entry still
  // counts as unconfirmed and keeps its file.
  FinalizarTransacao(true, resp->DocumentoVinculado, resp->Finalizacao, resp.get());
  resp->SetCNFEnviado(true);
  ApagaEVerifica(resp->ArqBackup());
  resp->SetArqBackup("");
}

bool TZUZiTEFDCliSiTef::PRE(const platform::Decimal& pValor, const std::string&, int32_t, const std::string&) {
  return ExecutaFuncao(OperacaoPRE, "PRE", pValor, "", Restricoes) == 0 && ProcessaRespostaAprovada();
}

// The matching entry of the pending list supplies the start time of the function. When none
// matches, RespostaPendente gives null and FinalizarTransacao works from the current answer.
void TZUZiTEFDCliSiTef::CNF(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                            const std::string& pDocumentoVinculado, const std::string&) {
  FinalizarTransacao(true, pDocumentoVinculado, pFinalizacao,
                     RespostaPendente(pRede, pNSU, pFinalizacao, pDocumentoVinculado));
}

void TZUZiTEFDCliSiTef::NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao,
                            const std::string& pDocumentoVinculado, const platform::Decimal&, const std::string&) {
  FinalizarTransacao(false, pDocumentoVinculado, pFinalizacao,
                     RespostaPendente(pRede, pNSU, pFinalizacao, pDocumentoVinculado));
}

// "F" asks for document type 1, "J" for type 2 and anything else for type 3. An inactive gateway
// and an empty reading both give false, without an exception.
bool TZUZiTEFDCliSiTef::CDP(const std::string& pEntidade, std::string& pResposta) {
  pResposta.clear();
  if (!fpInicializado) return false;
  const int32_t tipo = pEntidade == "F" ? 1 : pEntidade == "J" ? 2 : 3;
  pResposta = FAPI->ObtemDadoPinPadDiretoEx(tipo, PinPadChaveAcesso, PinPadIdentificador);
  return !pResposta.empty();
}

void TZUZiTEFDCliSiTef::ExibirMensagemPinPad(const std::string& pMensagem) {
  ExigeInicializado();
  const int32_t sts = FAPI->DefineMensagemPermanentePinPad(pMensagem);
  // A code for which there is a text is raised as an error; one without a text ends the call
  // quietly. DefineMensagemPermanentePinPad is the variant that returns the code itself.
  if (sts == 0) return;
  const std::string erro = TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(sts);
  if (!erro.empty()) throw EZUZiTEFDErro(erro);
}

void TZUZiTEFDCliSiTef::ExigeInicializado() const {
  if (!fpInicializado) throw EZUZiTEFDErro("CliSiTEF não inicializado");
}

void TZUZiTEFDCliSiTef::AvaliaErro(int32_t pSts) {
  // Affects the display alone: with the option off, or for a code without a text, the caller still
  // gets the status from ExecutaFuncao.
  if (!ExibirErroRetorno) return;
  const std::string erro = TZUZiTEFCliSiTefAPI::TraduzirErroTransacao(pSts);
  if (!erro.empty()) TEFD().DoExibeMsg(opmOK, erro);
}

// --- one function ---

int32_t TZUZiTEFDCliSiTef::FazerRequisicao(int32_t pFuncao, const std::string& pHeader, const platform::Decimal& pValor,
                                           const std::string& pDocumento, const std::string& pRestricoes) {
  ExigeInicializado();
  const std::string documento = pDocumento.empty() ? DocumentoFiscal() : pDocumento;
  Req().SetDocumentoVinculado(documento);
  Req().SetValorTotal(pValor);
  // Set while ContinuarRequisicao is in its dialogue. It stops an event handler from starting a
  // second function in the middle of the first, which would replace the answer being collected.
  if (fpAguardandoResposta) throw EZUZiTEFDErro("Requisição anterior não concluida");
  std::string restricoes = pRestricoes;
  // Added for CRT and CHQ when discounts are supported, unless the caller's restrictions already
  // contain it, so that it does not appear twice.
  if (restricoes.find("{TipoTratamento=4}") == std::string::npos && (pHeader == "CRT" || pHeader == "CHQ") &&
      SuportaDesconto())
    restricoes += "{TipoTratamento=4}";
  FIniciouRequisicao = true;
  const platform::TDateTime quando = DataHoraFiscal();
  const std::string data = core::FormatDateTime("yyyymmdd", quando), hora = core::FormatDateTime("hhnnss", quando);
  const std::string valor = ValorTextoCliSiTef(pValor);
  // A new function may use the same document as the one before it. Without this its finalisation
  // could be taken for one already done.
  FDocumentosProcessados.clear();
  GravaLog("*** IniciaFuncaoSiTefInterativo. Modalidade: " + std::to_string(pFuncao) + " Valor: " + valor +
           " Documento: " + documento + " Data: " + data + " Hora: " + hora + " Operador: " + Operador +
           " Restricoes: " + restricoes);
  const int32_t sts = FAPI->IniciaFuncaoSiTefInterativo(pFuncao, valor, documento, data, hora, Operador, restricoes);
  Req().SetHeader(pHeader);
  // Clears the previous answer before the 899 lines are written. Those lines hold the header, the
  // ID, the document, the amount and the start time; the fields received in the dialogue are added
  // to the same object, so this must not be moved below them.
  Resp().Clear();
  ++fpIDSeq;
  Req().SetID(fpIDSeq);
  Resp().Conteudo.GravaInformacao(899, 100, pHeader);
  Resp().Conteudo.GravaInformacao(899, 101, std::to_string(fpIDSeq));
  Resp().Conteudo.GravaInformacao(899, 102, documento);
  Resp().Conteudo.GravaInformacao(899, 103, EscreveValorTEF(pValor, devices::TCampoId::TEFCentavos));
  // The key the library holds the function by: a function left pending is asked for and
  // settled under it, also after a restart and on another day.
  Resp().Conteudo.GravaInformacao(899, 106, data + hora);
  Resp().TipoGP = gpCliSiTef;
  return sts;
}

// Sends -1 until the library returns something other than 10000, at most ten times. The result is
// the library's final status, or kSemStatusCliSiTef when it did not end or a call threw. The
// fields offered meanwhile are not stored.
int32_t TZUZiTEFDCliSiTef::AbandonaCaptura(char* pBuffer) {
  int16_t comando = 0, minimo = 0, maximo = 0;
  int32_t campo = 0;
  int32_t sts = 10000;
  try {
    for (int i = 0; i < kMaxInterrupcoesCliSiTef && sts == 10000; ++i) {
      // The buffer works in both directions: emptying it keeps the text of the last round from
      // being sent back as an answer.
      pBuffer[0] = 0;
      GravaLog("ContinuaFuncaoSiTefInterativo, Chamando: Continua = -1 Buffer = ");
      sts = FAPI->ContinuaFuncaoSiTefInterativo(comando, campo, minimo, maximo, pBuffer,
                                                TZUZiTEFCliSiTefAPI::kTamanhoBuffer, -1);
      if (sts != 10000) GravaLog("*** ContinuaFuncaoSiTefInterativo, Finalizando: STS = " + std::to_string(sts));
    }
  } catch (...) {
    // The exception that brought us here is the one the caller must see.
    return kSemStatusCliSiTef;
  }
  return sts == 10000 ? kSemStatusCliSiTef : sts;
}

void TZUZiTEFDCliSiTef::EncerraCaptura() {
  // This runs inside exception handlers, so a failure to release the keyboard is swallowed: the
  // flags below must still be reset, or FazerRequisicao would refuse every later function.
  try {
    TEFD().BloquearMouseTeclado(false);
  } catch (...) {
  }
  fpAguardandoResposta = false;
  FCancelamento = false;
}

void TZUZiTEFDCliSiTef::MantemPendente() {
  try {
    // Keeps a backup made during the dialogue if its file still exists, and writes one otherwise.
    // A failure here is logged and not thrown, because the callers are already reporting another
    // error.
    if (FArqBackUp.empty() || !ExisteArquivoTEF(FArqBackUp)) FArqBackUp = CopiarResposta();
    GravaLog(Name + " Transação mantida pendente para o fim da venda: " + FArqBackUp);
  } catch (const std::exception& e) {
    GravaLog(Name + " Transação pendente sem arquivo de backup: " + e.what());
  }
  // The name is forgotten while the file stays. CopiarResposta deletes the file named here before
  // writing a new one, so a name left behind would cost the pending transaction its backup.
  FArqBackUp.clear();
}

bool TZUZiTEFDCliSiTef::DesfazFuncao() {
  const std::string documento = Resp().LeInformacao(899, 102).AsString();
  // False means that the library could not be told to undo; the function is then kept pending with
  // its backup, and the caller words its message accordingly. The backup is deleted once the
  // finalisation has returned.
  try {
    FinalizarTransacao(false, documento, "");
  } catch (const std::exception& e) {
    GravaLog(Name + " Transação não desfeita: " + e.what());
    MantemPendente();
    return false;
  }
  if (!FArqBackUp.empty()) std::remove(FArqBackUp.c_str());
  FArqBackUp.clear();
  return true;
}

bool TZUZiTEFDCliSiTef::ProcessaAprovada(const std::function<bool()>& pProcessa) {
  const std::string documento = Resp().LeInformacao(899, 102).AsString();
  const int32_t id = Resp().LeInformacao(899, 101).AsInteger();
  // Copied before the processing, which may change the answer: if it fails, these lines still hold
  // the document and start time needed to undo the function or keep it pending.
  const TZUZiTEFArquivo conteudo = Resp().Conteudo;
  try {
    return pProcessa();
  } catch (const std::exception& e) {
    // Handed over: the pending answers settle it with the sale. Settled: nothing is left.
    auto& pendentes = TEFD().RespostasPendentes();
    // An entry with this ID in the pending list means that the sale already owns the transaction.
    // Undoing it here as well would settle it twice, so the exception just passes on.
    for (int i = 0; i < pendentes.Count(); ++i)
      if (const auto* r = dynamic_cast<const TZUZiTEFDResp*>(pendentes.Objects(i).get());
          r && r->TipoGP == gpCliSiTef && r->ID == id)
        throw;
    // Entries have the form "document@start|". The '|' in front and the '@' behind make the
    // comparison cover the whole document: "|7@" is not found in "|77@...".
    if (("|" + FDocumentosProcessados).find("|" + documento + "@") != std::string::npos) throw;
    const std::string erro = e.what();
    FArqBackUp = Resp().ArqBackup();
    // The lines only: they are what the undoing and the backup read.
    Resp().Conteudo = conteudo;
    bool desfeita = false;
    // The shared arrival rule decides between undoing now and waiting for the end of the sale. The
    // caller gets the original error with the outcome added.
    if (DesfazNaChegada(TChegadaRespostaTEF::Invalida))
      desfeita = DesfazFuncao();
    else
      MantemPendente();
    throw EZUZiTEFDErro(erro + DesfechoCliSiTef(desfeita));
  }
}

int32_t TZUZiTEFDCliSiTef::ContinuarRequisicao() {
  std::string msgOperador, msgCliente, tituloMenu, resposta;
  bool interromper = false, carteiraDigital = false, finalizaInterrompida = false;
  FIniciouRequisicao = true;
  FCancelamento = false;
  FReimpressao = false;
  // Forgets the file of an earlier function, so that the first backup of this one does not delete
  // it.
  FArqBackUp.clear();
  fpAguardandoResposta = true;
  int32_t navegacao = 0;
  // One area serves both ways: the library writes its prompt into it and the answer is copied over
  // that before the next call. It starts zeroed, so the first call sends an empty answer.
  std::vector<char> area(TZUZiTEFCliSiTefAPI::kTamanhoBuffer, 0);
  int32_t sts = 0;
  int16_t comando = 0, minimo = 0, maximo = 0;
  int32_t campo = 0;
  // The answer of a hidden field never reaches the log.
  bool respostaOculta = false;
  // The library ended the function (its final status is sts).
  bool terminou = false;
  TEFD().BloquearMouseTeclado(true);
  try {
    do {
      // The buffers are shown with their control characters named: a receipt's line breaks
      // do not make lines of their own in the log.
      GravaLog("ContinuaFuncaoSiTefInterativo, Chamando: Continua = " + std::to_string(navegacao) +
                   " Buffer = " + (respostaOculta && !resposta.empty() ? std::string("********") : resposta),
               true);
      sts = FAPI->ContinuaFuncaoSiTefInterativo(comando, campo, minimo, maximo, area.data(),
                                                TZUZiTEFCliSiTefAPI::kTamanhoBuffer, navegacao);
      // Tells the handlers below whether the library has finished. If it has not, an exception
      // must first interrupt the function before its outcome can be judged.
      terminou = sts != 10000;
      // The navigation value applies to one call: 0 goes on, 1 goes back to the previous step and
      // -1 interrupts. Resetting it keeps a step back from being repeated in the following round.
      navegacao = 0;
      std::string texto = platform::AnsiToUtf8(
          platform::TrimRight(std::string_view(area.data(), strnlen(area.data(), area.size()))));
      if (UsaUTF8) texto = platform::AnsiRoundTrip(texto);
      resposta.clear();
      respostaOculta = false;
      bool voltar = false, digitado = true;
      GravaLog("ContinuaFuncaoSiTefInterativo, Retornos: STS = " + std::to_string(sts) +
               " ProximoComando = " + std::to_string(comando) + " TipoCampo = " + std::to_string(campo) +
               " Buffer = " + texto + " Tam.Min = " + std::to_string(minimo) + " Tam.Max = " +
               std::to_string(maximo),
           true);
      if (sts == 10000) {
        // A prepared answer is the starting value. The field event receives it and may change it,
        // while the commands that ask a question or open a menu put their own result in its place.
        if (campo > 0) resposta = ValorResposta(campo);
        // An interrupted wallet payment is undone as soon as the loop ends.
        auto aguardaCarteira = [&] {
          // Asks the POS whether to stop waiting for the wallet. A stop sends -1 to the library
          // and also sets finalizaInterrompida, which leads to the undoing after the loop.
          interromper = false;
          TEFD().OnAguardaResp("52", 0, interromper);
          if (interromper) {
            navegacao = -1;
            finalizaInterrompida = true;
          }
        };
        auto obtem = [&](TZUZiTEFDCliSiTefOperacaoCampo pOperacao) {
          // Keyboard and mouse are blocked during the whole dialogue, so they have to be released
          // while the operator types and blocked again afterwards. The menu below does the same.
          TEFD().BloquearMouseTeclado(false);
          OnObtemCampo(texto, minimo, maximo, campo, pOperacao, resposta, digitado, voltar);
          TEFD().BloquearMouseTeclado(true);
        };
        switch (comando) {
          case 0:
            // Command 0 delivers data and asks nothing; the value is stored under its field
            // number. Some fields also steer this method through the flags set below.
            RespCliSiTef().GravaInformacao(campo, texto);
            switch (campo) {
              case 1:
              case 133:
              // These fields trigger a backup before the dialogue is over, so a crash from here on
              // leaves a file. CopiarResposta removes the previous one first, which leaves a
              // single file holding the lines received so far.
              case 952: FArqBackUp = CopiarResposta(); break;
              case 15:
              case 25:
              // Stores "True" over the text just recorded for these fields.
              case 29: RespCliSiTef().GravaInformacao(campo, "True"); break;
              case 56:
              case 57:
              // Makes FinalizarTransacao return without calling the library.
              case 58: FReimpressao = true; break;
              // From here on each message for both displays (command 3) also asks the POS whether
              // to give up waiting.
              case 107: carteiraDigital = true; break;
              // While this is set FinalizarTransacao confirms even when asked to undo. It is
              // cleared again before this method ends, so it does not reach later finalisations.
              case 110: FCancelamento = true; break;
              default: break;
            }
            break;
          case 1:
            msgOperador = MensagemCliSiTef(texto);
            TEFD().DoExibeMsg(opmExibirMsgOperador, msgOperador, campo == 5005);
            break;
          case 2:
            msgCliente = MensagemCliSiTef(texto);
            TEFD().DoExibeMsg(opmExibirMsgCliente, msgCliente, campo == 5005);
            break;
          case 3:
            msgOperador = msgCliente = MensagemCliSiTef(texto);
            TEFD().DoExibeMsg(opmExibirMsgOperador, msgOperador, campo == 5005);
            TEFD().DoExibeMsg(opmExibirMsgCliente, msgCliente, campo == 5005);
            if (carteiraDigital) aguardaCarteira();
            break;
          case 4: tituloMenu = texto; break;
          case 11:
            msgOperador.clear();
            TEFD().DoExibeMsg(opmRemoverMsgOperador, "");
            break;
          case 12:
            msgCliente.clear();
            TEFD().DoExibeMsg(opmRemoverMsgCliente, "");
            break;
          case 13:
            TEFD().DoExibeMsg(opmRemoverMsgOperador, "");
            TEFD().DoExibeMsg(opmRemoverMsgCliente, "");
            break;
          case 14: tituloMenu.clear(); break;
          case 20:
            resposta = TEFD().DoExibeMsg(opmYesNo, texto.empty() ? "CONFIRMA ?" : texto) == mrYes ? "0" : "1";
            // interromper outlives the round: once true it makes the later rounds send -1 as well,
            // unless the operator goes back. Answering no to this question withdraws the
            // interruption, and the dialogue continues.
            if (campo == 5013 && resposta == "1") interromper = false;
            break;
          case 21: {
            const std::vector<std::string> opcoes = OpcoesMenuCliSiTef(texto);
            int32_t item = -1;
            TEFD().BloquearMouseTeclado(false);
            OnExibeMenu(tituloMenu, opcoes, item, voltar);
            TEFD().BloquearMouseTeclado(true);
            if (!voltar) {
              // The event returns a position counted from 0. The initial -1, or a position outside
              // the list, counts as no choice and interrupts the function through digitado.
              if (item < 0 || item >= static_cast<int32_t>(opcoes.size())) {
                digitado = false;
              } else {
                const auto& opcao = opcoes[std::size_t(item)];
                const auto dois = opcao.find(':');
                // The library expects the code before the colon and not the position: for
                // "2:Debito" the answer is "2". An option without a colon gives an empty answer.
                resposta = dois == std::string::npos ? "" : opcao.substr(0, dois);
              }
            }
            break;
          }
          case 22: TEFD().DoExibeMsg(opmOK, texto.empty() ? "PRESSIONE <ENTER>" : texto); break;
          case 23:
            interromper = false;
            TEFD().OnAguardaResp("23", 0, interromper);
            if (interromper) navegacao = -1;
            break;
          case 30:
            obtem(tcString);
            respostaOculta = campo == 500;
            RespCliSiTef().GravaInformacao(campo, resposta);
            break;
          case 31: obtem(tcCMC7); break;
          case 34:
            obtem(tcDouble);
            // Brings what was typed into the library's format, so "1234,56" is sent as "1.234,56".
            // An unreadable text is sent as zero.
            resposta = ValorTextoCliSiTef(ValorDigitadoCliSiTef(resposta));
            break;
          case 35: obtem(tcBarCode); break;
          case 41:
            obtem(tcStringMask);
            respostaOculta = true;
            break;
          case 50: TEFD().DoExibeQRCode(MensagemCliSiTef(texto)); break;
          case 51: TEFD().DoExibeQRCode(""); break;
          case 52: aguardaCarteira(); break;
          default: break;
        }
        // Field 500 is hidden whichever command asks for it; the flag takes effect in the log line
        // of the next call.
        if (campo == 500) respostaOculta = true;
      } else {
        GravaLog("*** ContinuaFuncaoSiTefInterativo, Finalizando: STS = " + std::to_string(sts));
      }
      // Going back takes precedence over an interruption. A field left unanswered or a standing
      // interruption sends -1.
      if (voltar)
        navegacao = 1;
      else if (!digitado || interromper)
        navegacao = -1;
      if ((voltar && sts == 10000) || !digitado) {
        TEFD().DoExibeMsg(opmRemoverMsgOperador, "");
        TEFD().DoExibeMsg(opmRemoverMsgCliente, "");
      }
      const std::string enviar = platform::Utf8ToAnsi(resposta);
      // The answer is measured after its conversion to ANSI, because those are the bytes the
      // library reads. It is cut one byte short of the area to leave room for the closing zero.
      const std::size_t n = std::min(enviar.size(), area.size() - 1);
      std::memcpy(area.data(), enviar.data(), n);
      area[n] = 0;
    } while (sts == 10000);

    // What follows the loop runs under the same recovery: the function may be approved.
    if (!FArqBackUp.empty() && ExisteArquivoTEF(FArqBackUp)) ::unlink(FArqBackUp.c_str());
    // The file of the dialogue is no longer needed. Its name goes with it, so that MantemPendente
    // writes a fresh backup if something below fails.
    FArqBackUp.clear();
    // The answer's properties are derived only below: the document of this transaction is
    // the one its start recorded.
    if (finalizaInterrompida) FinalizarTransacao(false, Resp().LeInformacao(899, 102).AsString(), "");
    TEFD().BloquearMouseTeclado(false);
    if (LogDebug)
      for (const auto& linha : Resp().Conteudo.Linhas()) GravaLog(linha);
    Resp().ConteudoToProperty();
  } catch (const EZUZiTEFCliSiTefSemResposta& e) {
    // The library holds the call: the function's outcome is its own, to be settled by its
    // document when the sale ends (confirmed only if the library then holds it pending), or
    // undone before the POS tries the same document again. The backup says which it is.
    EncerraCaptura();
    // The mark has to be in the answer before the backup is rewritten below: MantemPendente leaves
    // an existing file as it is, and DesfazAbandonadas finds these transactions by this line. The
    // function is not interrupted here, since the library has not returned from the call.
    Resp().Conteudo.GravaInformacao(899, kLinhaSemRespostaCliSiTef, "S");
    if (!FArqBackUp.empty() && ExisteArquivoTEF(FArqBackUp)) GravaArquivoSeguroTEF(Resp(), FArqBackUp);
    MantemPendente();
    throw EZUZiTEFDErro(e.what() + DesfechoCliSiTef(false));
  } catch (const std::exception& e) {
    // If the library had finished, its own status counts; otherwise the function is interrupted
    // and the status that brings is used. The capture is closed after that, because closing it
    // clears the cancellation flag and FinalizarTransacao must not see it when undoing.
    const int32_t final = terminou ? sts : AbandonaCaptura(area.data());
    EncerraCaptura();
    bool desfeita = true;
    if (final == 0 || final == kSemStatusCliSiTef) {
      // Approved but unusable, or held by the library: the rule says which is undone now.
      if (DesfazNaChegada(final == 0 ? TChegadaRespostaTEF::Invalida : TChegadaRespostaTEF::SemResposta)) {
        desfeita = DesfazFuncao();
      } else {
        MantemPendente();
        desfeita = false;
      }
    } else if (!FArqBackUp.empty()) {
      // Any other final status means that the library did not approve the function: there is
      // nothing to settle, and just the backup of the dialogue is removed.
      std::remove(FArqBackUp.c_str());
    }
    FArqBackUp.clear();
    // An event's failure inside the dialogue reaches the caller as it was.
    if (!terminou) throw;
    // The library had finished, so the failure came from what followed its last return. The
    // message says so and adds whether the transaction was undone or is still pending.
    throw EZUZiTEFDErro("Resposta da CliSiTef inválida: " + std::string(e.what()) + DesfechoCliSiTef(desfeita));
  } catch (...) {
    if (!terminou) AbandonaCaptura(area.data());
    EncerraCaptura();
    throw;
  }
  FUltimoSTS = sts;
  fpAguardandoResposta = false;
  FCancelamento = false;
  return sts;
}

// --- confirmation ---

platform::TDateTime TZUZiTEFDCliSiTef::DataHoraFiscalResposta(TZUZiTEFResp* pResp) {
  TZUZiInformacao info;
  info.SetAsString((pResp ? *pResp : Resp()).LeInformacao(899, 106).AsString());
  return info.AsTimeStampSQL();
}

TZUZiTEFResp* TZUZiTEFDCliSiTef::RespostaPendente(const std::string& pRede, const std::string& pNSU,
                                                  const std::string& pFinalizacao,
                                                  const std::string& pDocumentoVinculado) {
  auto& pendentes = TEFD().RespostasPendentes();
  for (int i = 0; i < pendentes.Count(); ++i) {
    const auto& resp = pendentes.Objects(i);
    // All four values must match, since the cards of one sale can share a document. The pointer
    // belongs to the pending list and is valid only while the entry lives.
    if (resp && resp->Rede == pRede && resp->NSU == pNSU && resp->Finalizacao == pFinalizacao &&
        resp->DocumentoVinculado == pDocumentoVinculado)
      return resp.get();
  }
  return nullptr;
}

void TZUZiTEFDCliSiTef::FinalizarTransacao(bool pConfirma, std::string pDocumentoVinculado,
                                           const std::string& pParametrosAdicionais, TZUZiTEFResp* pProprio) {
  ExigeInicializado();
  // The prepared answers belong to the function that ends here; left in place they would be
  // offered to the next one that asks for the same fields.
  FRespostas.clear();
  FIniciouRequisicao = false;
  if (FReimpressao) return;
  // A sale's cards are its own functions, each under the second it started: the current
  // answer is only the latest card's.
  TZUZiTEFResp& proprio = pProprio ? *pProprio : Resp();
  platform::TDateTime quando;
  // Whether the function's start is known; when it is not, the clock stands in for the library
  // but must not tell two finalisations of one document apart (they may straddle a second).
  bool inicioConhecido = true;
  // The recorded start is trusted only if the answer belongs to the document being finalised;
  // another document's start would give the library a wrong key.
  const platform::TDateTime inicio = proprio.LeInformacao(899, 102).AsString() == pDocumentoVinculado
                                         ? DataHoraFiscalResposta(&proprio)
                                         : platform::TDateTime(0);
  // The order is the fiscal date that was set, the start of the function, the receipt's date if
  // recent, and finally the clock.
  if (FDataHoraFiscal != 0) {
    quando = FDataHoraFiscal;
  } else if (inicio != 0) {
    // The function's own start: the library holds it under that date, whatever day it is
    // settled on.
    quando = inicio;
  } else {
    // Cuts the current time to midnight and goes back three days: at 45000.6 the limit is 44997,
    // and a receipt dated after that is accepted. An older or missing date counts as unknown.
    const double inicioPermitido = std::floor(double(platform::Now())) - 3;
    inicioConhecido = proprio.DataHoraTransacaoComprovante > inicioPermitido;
    quando = inicioConhecido ? proprio.DataHoraTransacaoComprovante : platform::Now();
  }
  const std::string data = core::FormatDateTime("yyyymmdd", quando), hora = core::FormatDateTime("hhnnss", quando);
  // The library holds a sale's functions by document and start time: functions of one
  // document started at other times (a restart between two cards) are finalised each. Whole
  // entries only: document "7" is not done because "77" was.
  const std::string chave = pDocumentoVinculado + "@" + (inicioConhecido ? data + hora : std::string());
  // A second request for the same function ends here without calling the library. With an unknown
  // start the entry is just "7@", so a repeat one second later is still recognised. An empty
  // document is not checked, as it identifies nothing.
  if (!pDocumentoVinculado.empty() && ("|" + FDocumentosProcessados).find("|" + chave + "|") != std::string::npos)
    return;
  FDocumentosProcessados += chave + "|";
  // A date that was set serves this finalisation and no later one.
  FDataHoraFiscal = 0;
  const int16_t confirma = (pConfirma || FCancelamento) ? 1 : 0;
  GravaLog(std::string("*** FinalizaTransacaoSiTefInterativo. Confirma: ") + (confirma ? "SIM" : "NAO") +
           " Documento: " + pDocumentoVinculado + " Data: " + data + " Hora: " + hora);
  FAPI->FinalizaFuncaoSiTefInterativo(confirma, pDocumentoVinculado, data, hora, pParametrosAdicionais);
  // A confirmation is silent; the messages below are for an operator who asked for an undoing.
  if (pConfirma) return;
  if (FCancelamento) {
    TEFD().DoExibeMsg(opmOK, "Transação T.E.F. realizada com sucesso.\r\nPara reimpressão, favor solicitar o último "
                             "cupom.\r\n" + Resp().NSU + "\r\nNo caso da Cielo, utilize apenas os 6 últimos dígitos");
    return;
  }
  char estado = 'O';
  try {
    // The printer state only selects the wording. If reading it fails the short message is used,
    // so that a printer error does not make a completed undoing look like a failed one.
    estado = TEFD().EstadoECF();
  } catch (...) {
    estado = 'O';
  }
  TEFD().DoExibeMsg(opmOK, estado == 'O' ? "Transação T.E.F. não efetuada."
                                         : "Transação T.E.F. não efetuada.\r\nFavor reter o Cupom");
}

void TZUZiTEFDCliSiTef::ProcessarResposta() { ProcessaRespostaBiblioteca(); }

bool TZUZiTEFDCliSiTef::ProcessarRespostaPagamento(const std::string& pIndiceFPG_ECF, const platform::Decimal& pValor) {
  return RegistraPagamentoPendente(pIndiceFPG_ECF, pValor, "Erro na impressão.\r\nDeseja tentar novamente ?", true);
}

std::string TZUZiTEFDCliSiTef::CopiarResposta() {
  const std::string anterior = platform::Trim(FArqBackUp);
  if (!anterior.empty()) {
    // A failed deletion matters only if the file is still there; one already gone is accepted.
    // Otherwise the method stops before writing, so that two backups of one function do not exist
    // side by side.
    if (ExisteArquivoTEF(anterior) && ::unlink(anterior.c_str()) != 0 && ExisteArquivoTEF(anterior))
      throw EZUZiTEFDErro("Não foi possivel apagar o arquivo \"" + anterior + "\" de backup!");
    FArqBackUp.clear();
  }
  return TZUZiTEFDClass::CopiarResposta();
}

bool TZUZiTEFDCliSiTef::ConfirmaPendente(const std::string& pArquivo) {
  // Whether to confirm is the ledger's decision; this only asks the library whether it still
  // holds the function under the document it was started with.
  const std::string documento = Resp().LeInformacao(899, 102).AsString();
  // The recorded start is the best key. An answer without one falls back to the receipt's date and
  // then to today.
  platform::TDateTime data = DataHoraFiscalResposta();
  if (data == 0) data = Resp().DataHoraTransacaoComprovante;
  if (data == 0) data = platform::Now();
  const int32_t pendentes = ObtemQuantidadeTransacoesPendentes(data, documento);
  if (pendentes > 0) return true;
  // The library could not be asked, or the gateway is inactive (-1). The backup stays and nothing
  // is confirmed, so the question can be put again later.
  if (pendentes < 0) {
    GravaLog(Name + " Pendências da CliSiTef não consultadas (" + std::to_string(pendentes) +
             "), mantido: " + pArquivo);
    return false;
  }
  // The library finished nothing under that document (the function never ended, or was
  // settled already): there is nothing to confirm.
  GravaLog(Name + " A CliSiTef não tem transação pendente do documento " + documento + ": backup descartado " +
           pArquivo);
  ApagaEVerifica(pArquivo);
  return false;
}

// --- the library's own operations ---

int32_t TZUZiTEFDCliSiTef::DefineMensagemPermanentePinPad(const std::string& pMensagem) {
  // Unlike ExibirMensagemPinPad, this returns -1 on an inactive gateway and leaves the reading of
  // the library's code to the caller.
  if (!fpInicializado) return -1;
  return FAPI->DefineMensagemPermanentePinPad(pMensagem);
}

int32_t TZUZiTEFDCliSiTef::ObtemQuantidadeTransacoesPendentes(platform::TDateTime pData,
                                                              const std::string& pCupomFiscal) {
  // A released library is not loaded again to answer: the gateway is inactive.
  if (!fpInicializado) return -1;
  return FAPI->ObtemQuantidadeTransacoesPendentes(pData, pCupomFiscal);
}

int32_t TZUZiTEFDCliSiTef::EnviaRecebeSiTefDireto(int16_t RedeDestino, int16_t FuncaoSiTef, int16_t OffsetCartao,
                                                  const std::string& DadosTx, std::string& DadosRx,
                                                  int16_t& CodigoResposta, int16_t TempoEsperaRx,
                                                  const std::string& CupomFiscal, bool Confirmar,
                                                  const std::string& pOperador) {
  // Logged before the state is tested, so a call refused with -1 also leaves a line in the log. In
  // that case DadosRx and CodigoResposta are not touched.
  GravaLog("EnviaRecebeSiTefDireto -> Rede:" + std::to_string(RedeDestino) + ", Funcao:" +
               std::to_string(FuncaoSiTef) + ", OffSetCartao:" + std::to_string(OffsetCartao) + ", DadosTX:" +
               DadosTx + ", TimeOut" + std::to_string(TempoEsperaRx) + " Cupom:" + CupomFiscal + ", " +
               (Confirmar ? "Confirmar" : "NAO Confirmar"),
           true);
  if (!fpInicializado) return -1;
  return FAPI->EnviaRecebeSiTefDireto(RedeDestino, FuncaoSiTef, OffsetCartao, DadosTx, DadosRx, CodigoResposta,
                                      TempoEsperaRx, CupomFiscal, Confirmar, pOperador);
}

int32_t TZUZiTEFDCliSiTef::ValidaCampoCodigoEmBarras(const std::string& Dados, int16_t& Tipo) {
  GravaLog("ValidaCampoCodigoEmBarras -> Dados:" + Dados, true);
  // On an inactive gateway Tipo keeps the value the caller gave it, so the result must be checked
  // before Tipo is used.
  if (!fpInicializado) return -1;
  return FAPI->ValidaCampoCodigoEmBarras(Dados, Tipo);
}

bool TZUZiTEFDCliSiTef::VerificaPresencaPinPad() {
  GravaLog("VerificaPresencaPinpad", true);
  // False stands both for a pin pad that was not found and for a gateway that is not initialised;
  // the library is not called in the second case.
  return fpInicializado && FAPI->VerificaPresencaPinPad();
}

std::string TZUZiTEFDCliSiTef::ObtemDadoPinPadDiretoEx(int32_t TipoDocumento, const std::string& ChaveAcesso,
                                                        const std::string& Identificador) {
  // An empty text is the answer of an inactive gateway; CDP also treats an empty reading as a
  // failure.
  if (!fpInicializado) return "";
  return FAPI->ObtemDadoPinPadDiretoEx(TipoDocumento, ChaveAcesso, Identificador);
}

}  // namespace vx::payment::gateways
