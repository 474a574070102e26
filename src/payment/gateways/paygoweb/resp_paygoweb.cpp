/*
 * Turns the stored result lines of a PayGo Web answer into the properties the rest of the program
 * reads. Results enter through GravaResultado, one line per code, and ConteudoToProperty rebuilds
 * the properties from those lines. It resets the values that add up, passes each line to
 * ConverteCampo and hands the codes unknown there to ProcessarTipoInterno. Receipts and
 * instalments come after that loop because they use the total, NSU and date it has read; success
 * and the operator's message are settled last.
 */
#include "payment/gateways/paygoweb/resp_paygoweb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/functions.h"
#include "payment/gateways/paygo/paygo_codigos.h"
#include "payment/gateways/paygo/paygo_redes.h"
#include "payment/gateways/valor_tef.h"
#include "platform/text.h"

namespace vx::payment::gateways::paygoweb {

using namespace paygo;

namespace {

bool EmBrancoRespPGWeb(const std::string& pTexto) { return platform::Trim(pTexto).empty(); }

// A blank receipt (an absent result reads as a blank) has no lines at all.
std::vector<std::string> ViaPGWeb(const std::string& pTexto) {
  return EmBrancoRespPGWeb(pTexto) ? std::vector<std::string>{} : LinhasComprovanteTEF(pTexto);
}

// Money in ten-thousandths, so that the instalments add up to the total exactly.
// A value that is none (a garbled amount, refused by the gateway's check) counts as 0.
int64_t DezMilesimosPGWeb(const platform::Decimal& pValor) {
  // Scale 4 turns 10.00 into 100000. Up to 18 digits fit an int64_t, so the length check keeps
  // std::stoll from throwing on overflow.
  const auto digitos = pValor.DigitosEscalados(4, platform::Decimal::Regra::MetadeLongeDoZero);
  if (!digitos || digitos->size() > 18) return 0;
  const int64_t unidades = std::stoll(*digitos);
  return pValor.Negativo() ? -unidades : unidades;
}

}  // namespace

bool TZUZiTEFDRespPayGoWeb::UmPGWeb(const std::string& pValor) { return platform::Trim(pValor) == "1"; }

std::string TZUZiTEFDRespPayGoWeb::UltimosQuatroPGWeb(const std::string& pValor) {
  return pValor.size() > 4 ? pValor.substr(pValor.size() - 4) : pValor;
}

void TZUZiTEFDRespPayGoWeb::GravaResultado(int32_t pInfo, const std::string& pValor) {
  const bool cartao = pInfo == PWINFO_CARDFULLPAN || pInfo == PWINFO_DEFAULTCARDPARCPAN;
  // The mask is applied before the line is stored, so ConverteCampo later reads BIN from masked
  // text.
  Conteudo.GravaInformacao(pInfo, 0, cartao ? MascaraNumeroCartao(pValor) : pValor);
}

std::string TZUZiTEFDRespPayGoWeb::TextoPGWeb(int32_t pInfo) { return LeInformacao(pInfo).AsBinary(); }

void TZUZiTEFDRespPayGoWeb::LeRedePGWeb(const std::string& pRede) {
  // A blank or unknown network leaves the fiscal fields as they were.
  if (EmBrancoRespPGWeb(pRede)) return;
  const auto rede = TabelaRedes().FindPGWeb(pRede);
  if (!rede) return;
  // Fills the brand only while it is empty, so a brand already read is kept.
  if (NFCeSAT.Bandeira.empty()) NFCeSAT.Bandeira = rede->NomePGWeb;
  NFCeSAT.CNPJCredenciadora = rede->CNPJ;
  char codigo[16];
  // Pads with zeros to three digits: 5 becomes "005".
  std::snprintf(codigo, sizeof codigo, "%03d", rede->CodSATCFe);
  NFCeSAT.CodCredenciadora = codigo;
}

void TZUZiTEFDRespPayGoWeb::LeFinanciamentoPGWeb(int32_t pTipo) {
  switch (pTipo) {
    case 2: ParceladoPor = parcADM, TipoOperacao = opParcelado; break;
    case 4: ParceladoPor = parcLoja, TipoOperacao = opParcelado; break;
    case 8: ParceladoPor = parcNenhum, TipoOperacao = opPreDatado; break;
    case 16: ParceladoPor = parcNenhum, TipoOperacao = opOutras; break;
    default: ParceladoPor = parcNenhum, TipoOperacao = opAvista; break;
  }
}

void TZUZiTEFDRespPayGoWeb::ConteudoToProperty() {
  ImagemComprovante1aVia.clear();
  ImagemComprovante2aVia.clear();
  // ConverteCampo sets these only when their line is present, and adds to the fee and the
  // cancelled date. Without the reset a second read of a 5.00 tax and a 2.00 tip would give 14.00
  // instead of 7.00.
  Debito = Credito = Digitado = false;
  TaxaServico = platform::Decimal::DeInteiro(0);
  DataHoraTransacaoCancelada = 0;
  // In the content's order, so a later code overrides an earlier one (196 the brand of 53
  // and 75, 8002 the card of 193).
  const std::vector<std::string> linhas = Conteudo.Linhas();
  for (const auto& texto : linhas) {
    TZUZiTEFLinha linha;
    linha.SetLinha(texto);
    if (!ConverteCampo(linha)) ProcessarTipoInterno(linha);
  }
  MontaComprovantesPGWeb();
  MontaParcelasPGWeb();
  // The first instalment's date also lands in DataPreDatado, and it means a pre-dated payment only
  // for that operation. MontaParcelasPGWeb reads the line itself, so clearing the property loses
  // nothing there.
  if (TipoOperacao != opPreDatado) DataPreDatado = 0;
  Confirmar = Confirmar || !QRCode.empty();
  // An answer without the return code never ran: it is no success.
  Sucesso = Conteudo.AchaLinha(PWINFO_RET, 0) >= 0 && LeInformacao(PWINFO_RET).AsInteger() == 0;
  if (Sucesso)
    TextoEspecialOperador = TextoPGWeb(PWINFO_RESULTMSG);
  else {
    // On failure the cancellation's display text comes first, and the general result text fills in
    // when it is blank.
    TextoEspecialOperador = TextoPGWeb(PWINFO_CNCDSPMSG);
    if (EmBrancoRespPGWeb(TextoEspecialOperador)) TextoEspecialOperador = TextoPGWeb(PWINFO_RESULTMSG);
  }
  if (CodigoAutorizacaoTransacao.empty() && platform::UpperAscii(Instituicao) == "BANRICOMPRAS" &&
      platform::UpperAscii(Rede) == "VERO")
    CodigoAutorizacaoTransacao = NSU;
  if (EmBrancoRespPGWeb(TextoEspecialOperador))
    TextoEspecialOperador = "TRANSACAO FINALIZADA";
  else if (TextoEspecialOperador[0] == '\r')
    TextoEspecialOperador.erase(0, 1);
}

void TZUZiTEFDRespPayGoWeb::MontaComprovantesPGWeb() {
  std::string vias = platform::Trim(LeInformacao(PWINFO_RCPTPRN).AsString());
  if (vias.empty()) vias = "3";
  const std::string loja = TextoPGWeb(PWINFO_RCPTMERCH), completo = TextoPGWeb(PWINFO_RCPTFULL);
  const bool viaCliente = vias == "1" || vias == "3";
  // A merchant text of its own yields the store copy even when the code asks for the customer's
  // alone: "1" with a merchant receipt gives both copies.
  const bool viaLoja = vias == "2" || vias == "3" || !EmBrancoRespPGWeb(loja);
  if (viaLoja) ImagemComprovante2aVia = ViaPGWeb(EmBrancoRespPGWeb(loja) ? completo : loja);
  if (viaCliente) {
    const std::string reduzido = TextoPGWeb(PWINFO_RCPTCHSHORT), portador = TextoPGWeb(PWINFO_RCPTCHOLDER);
    std::string via = ViaClienteReduzida ? reduzido : portador;
    // The preferred customer format gives way to the other one, then to the full receipt.
    if (EmBrancoRespPGWeb(via)) via = ViaClienteReduzida ? portador : reduzido;
    if (EmBrancoRespPGWeb(via)) via = completo;
    ImagemComprovante1aVia = ViaPGWeb(via);
  }
  QtdLinhasComprovante =
      static_cast<int32_t>(std::max(ImagemComprovante1aVia.size(), ImagemComprovante2aVia.size()));
}

void TZUZiTEFDRespPayGoWeb::MontaParcelasPGWeb() {
  Parcelas.Clear();
  QtdParcelas = LeInformacao(PWINFO_INSTALLMENTS).AsInteger();
  // A count no payment can have sizes nothing (a backup read at start-up included); the
  // gateway's check undoes such an answer.
  if (QtdParcelas <= 0 || QtdParcelas > kMaxParcelasTEF) return;
  double vencimento = double(LeInformacao(PWINFO_INSTALLMDATE).AsDate());
  // Without a first date the count starts 30 days after the local transaction day, the time of day
  // dropped.
  if (vencimento == 0) vencimento = std::floor(double(DataHoraTransacaoLocal)) + 30;
  int64_t parcela = DezMilesimosPGWeb(LeInformacao(PWINFO_INSTALLMAMNT).AsValor());
  // Zero stands for an absent or unreadable amount, so the total is split instead.
  if (parcela == 0) parcela = DezMilesimosPGWeb(ParteTEF(ValorTotal, QtdParcelas));
  int64_t primeira = DezMilesimosPGWeb(LeInformacao(PWINFO_INSTALLM1AMT).AsValor());
  if (primeira == 0) primeira = parcela;
  int64_t restante = DezMilesimosPGWeb(ValorTotal);
  for (int32_t i = 1; i <= QtdParcelas; ++i) {
    // The last instalment takes what is left: 100.00 in three with 33.33 given yields 33.33, 33.33
    // and 33.34. Testing for the last one first makes a single instalment equal the total,
    // whatever first amount came.
    const int64_t valor = i == QtdParcelas ? restante : i == 1 ? primeira : parcela;
    auto p = std::make_shared<TZUZiTEFRespParcela>();
    p->Vencimento = vencimento;
    p->ValorParcela = platform::Decimal::DeInteiro(valor, 4);
    p->NSUParcela = NSU;
    Parcelas.Add(std::move(p));
    vencimento += 30;
    restante -= valor;
  }
}

}  // namespace vx::payment::gateways::paygoweb
