/*
 * Drives the Quattro printer with short text commands, most of them a numeric code followed by
 * fixed-width fields. EnviaComando_ECF frames a command, sends it, reads up to the closing "}" and
 * sorts the answer by its prefix into success, warning or error; the other methods build the
 * command texts and pick answers apart by position. Two pieces of state link the calls: fsFechando
 * records that the coupon is being paid and steers GetEstado, and fsOldSeq keeps the sequence of
 * the last success to tell paper running low from paper finished. Ativar has to succeed first, and
 * it needs a serial port.
 */
#include "fiscalprinter/drivers/quattro/quattro.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/quattro/quattro_comum.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

struct TQuattroErro {
  int32_t Codigo;
  const char* Texto;
};
#include "fiscalprinter/drivers/quattro/quattro_tabelas.inc"

// Stands in for an answer when the printer stays silent. It has the form of an error answer, so
// the ordinary ".-" branch handles it: the three characters before "}" are " 98", which gives code
// 98.
const char* const kQtSemResposta = ".-0001ERRO:         98}";
const char* const kQtDica =
    "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n- Os cabos estão conectados ?";

// The code of an error answer: the three characters before its final "}", leading blanks
// allowed; anything else is no number.
int32_t QtCodigoErro(const std::string& r) {
  const std::string t = r.size() >= 4 ? r.substr(r.size() - 4, 3) : r;
  const std::string n = platform::Trim(t);
  int32_t v = 0;
  // A blank inside the number, as in "1 2", is refused as well; only the outer ones have been
  // trimmed.
  if (n.empty() || n.find(' ') != std::string::npos || !TryInteiroECF(n, v))
    throw platform::EConvertError("'" + t + "' is not a valid integer value");
  return v;
}

// The "}" ends an answer, but a lone one or a two-character remnant does not count.
bool QtRespostaCompleta(const std::string& r) { return r.size() > 2 && r.back() == '}'; }

}  // namespace


double QtValorCampo(const std::string& campo) { return QtDecimalCampo(campo).ToDouble(); }

// Yields zero instead of raising when the field is blank, signed, punctuated or too long, so
// callers cannot tell such a field from a real zero.
platform::Decimal QtDecimalCampo(const std::string& campo) {
  const std::string t = platform::Trim(campo);
  // As MecCentavosLidos reads it: up to 19 digits and nothing else.
  if (t.empty() || t.size() > 19 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return DecimalECF(0);
  return platform::Decimal::Parse(t) * DecimalECF(1, 2);
}

std::vector<std::string> QtModelosChequePadrao() {
  return {std::begin(kQuattroCheques), std::end(kQuattroCheques)};
}

// Converts first, so that n counts single-byte characters and the cut cannot split a UTF-8
// sequence.
std::string QtTextoAnsi(const std::string& texto, size_t n) { return SchTexto(platform::Utf8ToAnsi(texto), n); }

// --- creation and framing ----------------------------------------------------------------------

DUVIvUZEQuattro::DUVIvUZEQuattro(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsDTR_DSR);
  fpColunas = 40;
  fpModeloStr = "Quattro";
  fpRFDID = "QT";
}

// The command "28" goes out as ESC, ".28}".
std::string DUVIvUZEQuattro::PreparaCmd(const std::string& cmd) { return "\x1B." + cmd + "}"; }

// --- the exchange ------------------------------------------------------------------------------

std::string DUVIvUZEQuattro::EnviaComando_ECF(const std::string& cmd) {
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  // The next part of a serial reading waits in the printer's buffer: a purge would lose it.
  const bool continuacao = cmd == "++";
  const std::string frame = PreparaCmd(cmd);
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  // Repeats until TransmiteComando reports success, so only that or an exception ends the loop.
  // The purge before each try keeps leftovers of an earlier exchange from being read as this
  // answer.
  while (fpComandoEnviado.empty()) {
    if (fpDevice != nullptr && !continuacao) fpDevice->Limpar();
    if (TransmiteComando(frame)) fpComandoEnviado = frame;
  }
  if (fpDevice != nullptr && fpDevice->IsSerialPort()) {
    auto& serial = fpDevice->GetDeviceSerial();
    if (fpDevice->GetHandShake() == devices::hsDTR_DSR) serial.SetDTR(true);
    if (!serial.GetCTS()) serial.SetRTS(false);
  }
  try {
    LeResposta();
  } catch (const EZUZiECFTimeOut&) {
    // Silence is the printer's own "not answering" error; a cut answer stays a time-out.
    if (!fpRespostaComando.empty()) throw;
  }
  const std::string r = fpRespostaComando.empty() ? std::string(kQtSemResposta) : fpRespostaComando;

  std::string erro;
  bool semPapel = false;
  // The prefixes nest, so the tests run from the narrowest to the widest: ".-P00" with exactly
  // seven characters, then ".-P", then ".-". In ".-P003}" the state is the character at index 5. A
  // state without a text of its own still becomes an error, because the checklist is appended in
  // every case.
  if (r.rfind(".-P00", 0) == 0 && r.size() == 7) {
    switch (r[5]) {
      case '2': erro = "Comando não foi enviado a Impressora."; break;
      case '3': erro = "Impressora fora de linha ou sem papel."; break;
      case '4':
      case '6': erro = "Não foi recebida a resposta da Impressora."; break;
      default: break;
    }
    erro += kQtDica;
  } else if (r.rfind(".-P", 0) == 0) {
    const char estado = r.size() >= 6 ? r[5] : '\0';
    if (estado == '1') {
      erro = std::string("Impressora fora de linha\r\n") + kQtDica;
    } else if (estado == '5') {
      // Compares the sequence in this answer with the one kept from the last ".+" answer. A
      // different one means printing went on, so the user is only warned and the command counts as
      // done; the same one means nothing more came out, and it is treated as the end of paper.
      if (SchTrecho(r, 9, 4) != fsOldSeq) {
        // The printer went on printing since the last success: paper is only ending.
        DoOnMsgPoucoPapel("Papel acabando");
      } else {
        erro = "FIM DE PAPEL";
        semPapel = true;
      }
    }
  } else if (r.rfind(".-", 0) == 0) {
    const int32_t codigo = QtCodigoErro(r);
    const auto* fim = std::end(kQuattroErros);
    const auto* it =
        std::find_if(std::begin(kQuattroErros), fim, [&](const TQuattroErro& e) { return e.Codigo == codigo; });
    if (it != fim) {
      erro = it->Texto;
    } else {
      // For a code the table lacks, the printer's own words are used: the first six characters and
      // the final "}" are dropped, so ".-0001ERRO: 12}" leaves "ERRO: 12".
      const std::string proprio = r.size() > 7 ? r.substr(6, r.size() - 7) : "";
      erro = platform::AnsiToUtf8(proprio);
    }
    // Code 68 takes the same out-of-paper path as state 5 above.
    semPapel = codigo == 68;
  } else if (r.rfind(".+", 0) == 0) {
    // Kept for the comparison made when a later answer reports state 5.
    fsOldSeq = SchTrecho(r, 3, 4);
  } else if (continuacao || fsLeituraSerial) {
    // A part of a serial reading carries the reading's own text: lines without ".+" and the
    // end marker ".]}", alone or after the last line.
  } else {
    // Not an answer this printer gives: never taken for a success.
    erro = "Resposta do ECF inválida";
  }

  if (!erro.empty()) {
    const std::string mensagem = "Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\n" + erro;
    // Running out of paper does not raise here. It is logged and passed to DoOnErrorSemPapel, and
    // if that returns, the caller receives the error answer itself and has to cope with a text
    // that does not start with ".+".
    if (!semPapel) throw EZUZiECFSemResposta(mensagem);
    GravaLog(mensagem);
    DoOnErrorSemPapel();
    return r;
  }
  if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
  return r;
}

bool DUVIvUZEQuattro::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  return QtRespostaCompleta(Retorno);
}

// Makes one round of polling; false means the printing is not known to be finished. The status
// request goes straight to the device and not through EnviaComando, so fpComandoEnviado and
// fpRespostaComando keep what belongs to the command being waited for.
bool DUVIvUZEQuattro::VerificaFimImpressao(platform::TDateTime& /*TempoLimite*/) {
  if (!EmLinha(1)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return false;
  }
  std::string r;
  try {
    fpDevice->Limpar();
    fpDevice->EnviaString(PreparaCmd("23"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the next round asks again
  }
  // The answer may arrive in pieces, so up to ten reads are joined until the closing "}" shows up.
  for (int i = 0; i < 10 && !QtRespostaCompleta(r); ++i) {
    try {
      r += fpDevice->LeString(100);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): nothing arrived in this slice
    }
  }
  return QtRespostaCompleta(r) && SchTrecho(r, 6, 1) == "0";
}

// --- activation and state ----------------------------------------------------------------------

void DUVIvUZEQuattro::Ativar() {
  if (fpAtivo) return;
  // Tested before the base class activates anything, so this refusal has nothing to undo.
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  DUVIvUZEClass::Ativar();
  fsNumVersao.clear();
  fsNumECF.clear();
  fsNumCRO.clear();
  fpModeloStr = "Quattro";
  try {
    fpDevice->Limpar();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Asking for the version doubles as the test that a printer is really there. An empty one is
    // raised as an error, and the handler below deactivates before passing any exception on, so a
    // failed start does not leave the driver active.
    if (GetNumVersao().empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

// Works down a ranked list: the flags of status 28 first, then fsFechando, then further queries.
// Each query is sent only while the state is still unknown, which spares an exchange whenever an
// earlier step has settled it.
DUVIvUZEEstado DUVIvUZEQuattro::GetEstado() {
  if (!fpAtivo) {
    fpEstado = estNaoInicializada;
    return fpEstado;
  }
  const std::string r = EnviaComando("28");
  // Without the "!" the answer is not taken as a status, and the last known state stands.
  if (r.find('!') == std::string::npos) return fpEstado;
  const std::string flagZ = SchTrecho(r, 18, 1);
  const std::string flagX = SchTrecho(r, 124, 1);
  DUVIvUZEEstado e = estDesconhecido;
  // The order decides when several flags are set: with "S" in flagZ and "N" in flagX the result is
  // estRequerX, not estBloqueada.
  if (flagZ == "F")
    e = estRequerZ;
  else if (flagX == "N")
    e = estRequerX;
  else if (flagZ == "S")
    e = estBloqueada;
  else if (fsFechando)
    e = estPagamento;
  // Finds a payment that fsFechando does not know of, for example one begun before this object
  // existed. An "S" in either of the two characters is enough.
  if (e == estDesconhecido && SchTrecho(EnviaComando("5608"), 5, 2).find('S') != std::string::npos) e = estPagamento;
  if (e == estDesconhecido) {
    const std::string v = EnviaComando("5606");
    // Position 6 marks a sale and position 7 a report. With neither set the state stays unknown
    // and the next query decides.
    if (v.rfind(".+06S", 0) == 0) {
      if (SchTrecho(v, 6, 1) == "S")
        e = estVenda;
      else if (SchTrecho(v, 7, 1) == "S")
        e = estRelatorio;
    }
  }
  if (e == estDesconhecido && EnviaComando("5605").rfind(".+05S", 0) == 0) e = estRelatorio;
  if (e == estDesconhecido) e = estLivre;
  fpEstado = e;
  return fpEstado;
}

// Only an answer starting with ".+G000" means closed; every other one counts as open.
bool DUVIvUZEQuattro::GetGavetaAberta() { return EnviaComando("22").rfind(".+G000", 0) != 0; }

bool DUVIvUZEQuattro::GetPoucoPapel() { return SchTrecho(EnviaComando("23"), 6, 1) == "5"; }

// --- the coupon --------------------------------------------------------------------------------

void DUVIvUZEQuattro::AbreCupom() {
  fpUltimaMsgPoucoPapel = 0;
  DUVIvUZEConsumidor& c = Consumidor();
  const std::string documento = c.Documento().empty() ? "" : QtTextoAnsi(c.Documento(), 20);
  ComandoImpresso("17" + documento, 10);
  fsFechando = false;
  // The opening command carries the document alone. The consumer is marked as sent only if there
  // is a document and no name or address is left over that this command could not deliver.
  c.SetEnviado(!documento.empty() && platform::Trim(c.Nome()).empty() && platform::Trim(c.Endereco()).empty());
}

void DUVIvUZEQuattro::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                                const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                                const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                                const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  if (ValorDescontoAcrescimo > DecimalECF(0) && platform::UpperAscii(platform::Trim(DescontoAcrescimo)) == "A")
    throw EZUZiECFCMDInvalido("ECF " + fpModeloStr + " não permite Acréscimo por Item");
  const std::string codigo = QtTextoAnsi(Codigo, 13);
  std::string descricao = platform::Utf8ToAnsi(Descricao);
  // The unit is joined to the description before the split, so it competes for the same 23
  // characters.
  if (!Unidade.empty()) descricao += " " + SchTexto(platform::Utf8ToAnsi(Unidade), 2);
  std::string descricao2;
  // Has to run before the description is cut to 23 below, or the remainder would be lost. What is
  // left over is filled up to whole lines of 40, at most four of them: 50 characters make 40 * (1
  // + 1) = 80, and 200 are held to 160.
  if (fsDescricaoGrande && descricao.size() > 23) {
    descricao2 = platform::Trim(descricao.substr(23));
    if (!descricao2.empty())
      descricao2 = SchTexto(descricao2, std::min<size_t>(40 * (descricao2.size() / 40 + 1), 160));
  }
  descricao = SchTexto(descricao, 23);
  const std::string item = "01" + codigo + SchCampo(Qtd, 3, 7) + SchCampo(ValorUnitario, 3, 9) +
                           std::string(12, ' ') + "~" + descricao + AliquotaECF + descricao2;
  // The discount, and the rounding flag it is worked out with, come before the item goes: a
  // discount the printer cannot take, or a flag it does not give, leaves no item sold without it.
  std::string desconto;
  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    using platform::Decimal;
    const Decimal produto = Qtd * ValorUnitario;
    // ABNT NBR 5891 on the exact product is the nearest cent, a lone final 5 to the even one.
    const Decimal total = GetArredonda() ? produto.Arredonda(2, Decimal::Regra::MetadePar)
                                         : produto.Arredonda(2, Decimal::Regra::NoveDepoisCorta);
    // A percentage applies to the rounded total, not to the exact product: 3 x 3.33 is 9.99, and
    // 10% of that, 0.999, becomes 1.00. Any type other than "%" is taken as an amount in money.
    const Decimal valor = TipoDescontoAcrescimo == "%"
                              ? (ValorDescontoAcrescimo * total * Decimal::DeInteiro(1, 2)).Arredonda(2, Decimal::Regra::MetadePar)
                              : ValorDescontoAcrescimo;
    desconto = "02" + std::string(10, ' ') + EscreveCampoECF(valor, devices::CampoNumerico("schalter", 2, 12));
  }
  // The item goes first because the discount command names no item. If the discount is then
  // refused, the exception leaves the item already sold.
  EnviaComando(item);
  fsFechando = false;
  if (!desconto.empty()) EnviaComando(desconto);
}

// The sign picks the command: a negative value is a discount, sent as "03" without its sign, and a
// positive one a surcharge, sent as "11". Zero sends nothing, yet the coupon still passes to the
// payment stage.
void DUVIvUZEQuattro::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (DescontoAcrescimo < DecimalECF(0))
    EnviaComando("03" + std::string(10, ' ') + SchCentavos(-DescontoAcrescimo, 12), 3);
  else if (DescontoAcrescimo > DecimalECF(0))
    EnviaComando("11  0000" + SchCentavos(DescontoAcrescimo, 11), 3);
  fsFechando = true;
}

// Announces through fsAguardaImpressao that the command prints, then sends it. After a success the
// flag is left as EnviaComando leaves it; only a failure clears it here.
std::string DUVIvUZEQuattro::ComandoImpresso(const std::string& cmd, int32_t lTimeOut) {
  fsAguardaImpressao = true;
  try {
    return EnviaComando(cmd, lTimeOut);
  } catch (...) {
    // A command refused before its answer was read must not leave the next one waiting.
    fsAguardaImpressao = false;
    throw;
  }
}

void DUVIvUZEQuattro::Pagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao) {
  const std::string nota = platform::Utf8ToAnsi(Observacao);
  // Shared by fiscal and non-fiscal payments. The note is cut after conversion, so the limit of 80
  // counts characters as the printer gets them.
  EnviaComando("10" + CodFormaPagto + SchCentavos(Valor, 12) + "{" + nota.substr(0, std::min<size_t>(nota.size(), 80)),
               5, 5);
}

void DUVIvUZEQuattro::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                      bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  Pagamento(CodFormaPagto, Valor, Observacao);
  // Set only once the payment has been accepted; a refused one raises first and leaves the stage
  // unchanged.
  fsFechando = true;
}

void DUVIvUZEQuattro::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  const std::string ajustado = AjustaLinhas(platform::Utf8ToAnsi(Observacao), fpColunas, 8);
  std::string linhas;
  size_t inicio = 0;
  // Cuts the adjusted text at each line feed and sends every line as "0" plus a text of fpColunas
  // characters, so "AB\nCD" becomes two such records. The last line needs no line feed, and with
  // no text at all the closing command is just "12".
  while (inicio < ajustado.size()) {
    size_t lf = ajustado.find('\n', inicio);
    if (lf == std::string::npos) lf = ajustado.size();
    linhas += "0" + SchTexto(ajustado.substr(inicio, lf - inicio), static_cast<size_t>(fpColunas));
    inicio = lf + 1;
  }
  ComandoImpresso("12" + linhas, 10);
  fsFechando = false;
}

void DUVIvUZEQuattro::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  try {
    ComandoImpresso("05", 25);
  } catch (const EZUZiECFSemResposta&) {
    // The printer refuses to cancel while paying: pay it off, close it, then cancel it.
    if (GetEstado() != estPagamento) throw;
    // Command "10" with payment code "01" for the whole subtotal, since the coupon can be closed
    // only when nothing is left to pay.
    EnviaComando("1001" + SchCentavos(GetSubTotal(), 12), 5, 5);
    ComandoImpresso("12", 10);
    ComandoImpresso("05", 25);
  }
  fsFechando = false;
  // Closes whatever report or receipt the printer still says is open after the cancellation.
  FechaRelatorio();
}

// The item number takes three digits: item 7 is sent as "04007".
void DUVIvUZEQuattro::CancelaItemVendido(int32_t NumItem) { EnviaComando("04" + SchZeros(NumItem, 3)); }

// --- non-fiscal receipts, reports and the drawer -----------------------------------------------

void DUVIvUZEQuattro::AbreNaoFiscal(const std::string& /*CPF_CNPJ*/, const std::string& /*Nome*/,
                                    const std::string& /*Endereco*/) {
  EnviaComando("19", 5);
}

void DUVIvUZEQuattro::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  EnviaComando("07" + CodCNF + SchCentavos(Valor, 12), 3);
}

void DUVIvUZEQuattro::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                               const std::string& Observacao, bool /*ImprimeVinculado*/) {
  // Unlike EfetuaPagamento, this leaves fsFechando alone, so a non-fiscal payment does not make
  // GetEstado report estPagamento by that flag.
  Pagamento(CodFormaPagto, Valor, Observacao);
}

void DUVIvUZEQuattro::FechaNaoFiscal(const std::string& /*Observacao*/, int32_t /*IndiceBMP*/) {
  EnviaComando("12", 10);
}

void DUVIvUZEQuattro::AbreGaveta() { EnviaComando("21", 7); }

void DUVIvUZEQuattro::LeituraX() {
  ComandoImpresso("13N", 45);
}

void DUVIvUZEQuattro::ReducaoZ(platform::TDateTime DataHora) {
  ComandoImpresso("14N", 50);
  // A zero date asks for the reduction without touching the clock. Otherwise the clock is set
  // after the reduction, as time then date: 09:05:07 on 3 February starts with "350905070302",
  // followed by two digits of the year.
  if (double(DataHora) == 0) return;
  try {
    EnviaComando("35" + core::FormatDateTime("hhnnssddmmyy", DataHora));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the clock may refuse; the reduction was made
  }
}

void DUVIvUZEQuattro::AbreRelatorioGerencial(int32_t /*Indice*/) {
  ComandoImpresso("13S", 50);
}

void DUVIvUZEQuattro::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  // The prefix "080" goes with the lines; the same command family serves PulaLinhas as "089" and
  // FechaRelatorio as a bare "08".
  ImprimirLinhaALinha(Linha, "080");
}

void DUVIvUZEQuattro::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void DUVIvUZEQuattro::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                         const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& /*Valor*/) {
  // Going through an integer drops surplus leading zeros, so "000123" fits the four-digit field as
  // "0123".
  const int32_t coo = core::StrToInt(COO);
  ComandoImpresso("1900" + SchZeros(coo, 4) + CodFormaPagto, 10);
}

// Relies on the printer's answers rather than on local flags, so calling it with nothing open
// sends two queries and closes nothing. The second query comes after the first closing and
// therefore sees its effect.
void DUVIvUZEQuattro::FechaRelatorio() {
  if (EnviaComando("5605").rfind(".+05S", 0) == 0) {
    ComandoImpresso("08", 10);
  }
  if (EnviaComando("5606").rfind(".+06S", 0) == 0) {
    ComandoImpresso("12", 10);
  }
}

void DUVIvUZEQuattro::PulaLinhas(int32_t NumLinhas) {
  int32_t n = NumLinhas == 0 ? fsLinhasEntreCupons : NumLinhas;
  // The command has room for a single digit: 12 is sent as "0899" and a negative count as "0890".
  n = std::clamp(n, 0, 9);
  EnviaComando("089" + std::to_string(n));
}

void DUVIvUZEQuattro::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZEQuattro::MudaHorarioVerao(bool EHorarioVerao) { EnviaComando(EHorarioVerao ? "36S" : "36N", 3); }

void DUVIvUZEQuattro::MudaArredondamento(bool Arredondar) {
  EnviaComando(Arredondar ? "5701S" : "5701N", 3);
  // Blanks the remembered flag instead of storing the new choice, so no "S" or "N" from before the
  // change stays behind. VendeItem depends on GetArredonda matching the printer when it works out
  // a discount.
  fsArredonda = ' ';
}

}  // namespace vx::fiscalprinter
