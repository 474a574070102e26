// The sale coupon cycle of the fiscal printer component and the footer it composes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The POS's decimal in the log as FloatToStr writes the double that carries it.
std::string NumPDV(const platform::Decimal& v) { return TextoDoValor(v); }
std::string Int(int64_t v) { return std::to_string(v); }

// The width counts digits and not the sign: 7 at width 3 gives "007" and -7 gives "-007". Nothing
// is ever cut, so a number longer than the width makes the field wider instead of losing digits.
std::string ComZeros(int64_t valor, int largura) {
  std::string s = std::to_string(valor < 0 ? -valor : valor);
  if (static_cast<int>(s.size()) < largura) s.insert(0, static_cast<size_t>(largura) - s.size(), '0');
  return valor < 0 ? "-" + s : s;
}

// An amount of the footer to the cent, halves away from zero (the footer's rule: 0.125 has
// always printed "0,13"), thousands grouped.
std::string ComMilhares(const platform::Decimal& valor) {
  // EscreveCampoECF rounds to two decimals first, and the grouping then works on the finished
  // text. The devices:: prefix is needed because the helper of the same name in this namespace
  // would hide the one meant here.
  return devices::ComMilhares(EscreveCampoECF(valor, devices::CampoNumerico("rodape", 2, 0)));
}

// Only the first character of each text counts, so "DESC" passes as 'D'. The test is case
// sensitive and an empty text fails it, which is why the callers put the kind in upper case and
// fill in the defaults "D" and "%" beforehand.
void ChecaDescontoAcrescimo(const std::string& DescontoAcrescimo, const std::string& TipoDescontoAcrescimo) {
  const char da = DescontoAcrescimo.empty() ? '\0' : DescontoAcrescimo[0];
  if (da != 'A' && da != 'D')
    throw EZUZiECFCMDInvalido("DescontoAcrescimo deve ser \"A\"-Acrescimo, ou \"D\"-Desconto");
  const char tipo = TipoDescontoAcrescimo.empty() ? '\0' : TipoDescontoAcrescimo[0];
  if (tipo != '%' && tipo != '$')
    throw EZUZiECFCMDInvalido("TipoDescontoAcrescimo deve ser \"%\"-Porcentagem, ou \"$\"-Valor");
}

}  // namespace

// Encodes the text for the printer's code page and then reads the resulting bytes back as ANSI
// into UTF-8. The result is therefore still a UTF-8 string, as the rest of the component expects,
// but already carries the printer's character mapping.
std::string DUVIvUZE::PaginaDoECF(const std::string& texto) {
  return platform::AnsiToUtf8(CodificarPaginaDeCodigoECF(texto));
}

// Drops everything that belongs to one coupon: the message kept by SubtotalizaCupom, the consumer
// and the footer data. FechaCupom and CancelaCupom call it after the driver has returned, so a
// command that throws leaves the data in place for another attempt, and a finished coupon leaks
// nothing into the next one.
void DUVIvUZE::LimpaDadosCupom() {
  fsMensagemRodape.clear();
  Consumidor().Zera();
  InfoRodapeCupom().Clear();
}

// --- opening and identification ----------------------------------------------------------------

void DUVIvUZE::AbreCupom(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco,
                         bool ModoPreVenda) {
  ComandoLOG("AbreCupom( " + CPF_CNPJ + ", " + Nome + ", " + Endereco + " )");
  // A blank document skips the identification altogether, so a name or address given without one
  // is not stored by this call.
  if (!platform::Trim(CPF_CNPJ).empty()) IdentificaConsumidor(CPF_CNPJ, Nome, Endereco);
  // A pending operator identification is tried before the coupon opens. IdentificaOperador lowers
  // the flag as its last step, so a failure leaves it raised and the next AbreCupom tries again,
  // while this sale goes on.
  if (fsIdentificarOperador) {
    try {
      IdentificaOperador(Operador());
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): stays pending for the next try
    }
  }
  // The mode has to reach the driver before the opening command. SubtotalizaCupom switches it off
  // again.
  fsECF->SetModoPreVenda(ModoPreVenda);
  fsECF->AbreCupom();
}

void DUVIvUZE::IdentificaConsumidor(const std::string& CPF_CNPJ, const std::string& Nome,
                                    const std::string& Endereco) {
  // Nothing is sent to the printer here. The consumer is stored, with name and address mapped to
  // the printer's page and the document as given, and FechaCupom adds it to the footer if it has
  // not gone out by then.
  Consumidor().AtribuiConsumidor(CPF_CNPJ, PaginaDoECF(Nome), PaginaDoECF(Endereco));
}

void DUVIvUZE::IdentificaOperador(const std::string& Nome) {
  ComandoLOG("IdentificaOperador(" + Nome + ")");
  fsECF->IdentificaOperador(Nome);
  fsECF->SetOperador(Nome);
  // Lowered last, so an exception from the driver keeps the identification pending for AbreCupom.
  fsIdentificarOperador = false;
}

bool DUVIvUZE::TestaPodeAbrirCupom() {
  ComandoLOG("TestaPodeAbrirCupom");
  return fsECF->TestaPodeAbrirCupom();
}

void DUVIvUZE::LegendaInmetroProximoItem() {
  ComandoLOG("LegendaInmetroProximoItem");
  fsECF->LegendaInmetroProximoItem();
}

// --- items -------------------------------------------------------------------------------------

void DUVIvUZE::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMS,
                         const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                         const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                         const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                         int32_t CodDepartamento) {
  // The rate is trimmed and put in upper case before the empty test below, so a rate made of
  // blanks is refused like an empty one.
  const std::string aliquota = platform::UpperAscii(platform::Trim(AliquotaICMS));
  std::string da = platform::UpperAscii(platform::Trim(DescontoAcrescimo));
  // A missing kind means a discount, and a missing type means a percentage. A sale without either
  // therefore passes ChecaDescontoAcrescimo with a value of 0.
  if (da.empty()) da = "D";
  const std::string tipo = TipoDescontoAcrescimo.empty() ? "%" : TipoDescontoAcrescimo;
  // Blanks count as no unit and become "UN". A unit with text in it is passed on untouched,
  // surrounding blanks included.
  const std::string unidade = platform::Trim(Unidade).empty() ? "UN" : Unidade;
  // Quantity and price are rounded before the log and the checks, so that what is logged and
  // tested is what gets sold. With three decimals a quantity of 0.0004 becomes 0 here and is
  // refused below. The discount value is not rounded in this method.
  platform::Decimal qtd = ArredondaPar(Qtd, DecimaisQtd());
  const platform::Decimal valorUnitario = ArredondaPar(ValorUnitario, DecimaisPreco());

  ComandoLOG("VendeItem( " + Codigo + " , " + Descricao + " , " + aliquota + " , " + NumPDV(qtd) + " , " +
             NumPDV(valorUnitario) + " , " + NumPDV(ValorDescontoAcrescimo) + " , " + unidade + " , " + tipo + " , " + da +
             " , " + Int(CodDepartamento) + " )");

  // Written so that a NaN or an empty value fails them too, and an infinity is no quantity, price
  // or discount.
  const platform::Decimal zero = DecimalECF(0);
  if (!(qtd > zero) || !qtd.Finito()) throw EZUZiECFCMDInvalido("Quantidade deve ser superior a 0.");
  if (!(valorUnitario > zero) || !valorUnitario.Finito())
    throw EZUZiECFCMDInvalido("Valor Unitario deve ser superior a 0.");
  // Zero is accepted here because it stands for an item without discount or surcharge, while
  // DescontoAcrescimoItemAnterior demands more than zero.
  if (!(ValorDescontoAcrescimo >= zero) || !ValorDescontoAcrescimo.Finito())
    throw EZUZiECFCMDInvalido("ValorDescontoAcrescimo deve ser positivo");
  if (aliquota.empty()) throw EZUZiECFCMDInvalido("Aliquota de ICMS não pode ser vazia.");
  ChecaDescontoAcrescimo(da, tipo);

  // The look-up works on its own copy, and that copy goes to the driver. The rate as the POS gave
  // it stays in the const variable that was logged.
  std::string aliquotaECF = aliquota;
  AchaICMSAliquota(aliquotaECF);
  // The quantity is adjusted when the option is on and the printer does not round by itself. This
  // happens after the log line, which therefore shows the quantity before the adjustment. The -2
  // makes the comparison run in cents.
  if (ArredondaPorQtd() && !GetArredondaClass()) ArredondarPorQtd(qtd, valorUnitario, -2);

  fsECF->VendeItem(Codigo, PaginaDoECF(Descricao), aliquotaECF, qtd, valorUnitario, ValorDescontoAcrescimo, unidade,
                   tipo, da, CodDepartamento);
}

void DUVIvUZE::ArredondarPorQtd(platform::Decimal& Qtd, const platform::Decimal& ValorUnitario, int32_t Precisao) {
  // The exact product, so that no binary error decides whether the printer's cut loses a cent.
  using platform::Decimal;
  // The quantity is changed in place, and a value that is not finite returns it as it came, since
  // the loop below could not reach an end with it.
  if (!Qtd.Finito() || !ValorUnitario.Finito()) return;
  // A precision of -2 gives a factor of 100, which turns the total into cents. The step for the
  // quantity is one unit of its last decimal, 0.001 with three decimals.
  const Decimal escala = DecimalECF(1, Precisao);
  const int32_t decimais = DecimaisQtd();
  const Decimal passo = DecimalECF(1, decimais);
  auto total = [&](const Decimal& q) { return q * ValorUnitario * escala; };
  // No printer takes a total beyond 64-bit cents; such a quantity is left for it to refuse.
  if (!(total(Qtd).Abs() < DecimalECF(9000000000000000000))) return;
  // This is the total the sale should show, and the cut one is what a truncating printer would
  // make of it. For 1.005 at 1.99 the product is 199.995 cents: 200 when rounded but 199 when cut.
  const Decimal totalArredondado = total(Qtd).Arredonda(0, Decimal::Regra::MetadeLongeDoZero);
  Decimal totalTruncado = total(Qtd).Arredonda(0, Decimal::Regra::NoveDepoisCorta);
  // When the cut loses nothing the quantity stays as the POS sent it, as with 499.3 cents, which
  // gives 499 both ways.
  if (totalTruncado >= totalArredondado) return;
  // Raises the quantity one step at a time until the cut total reaches the rounded one. In the
  // example 1.006 gives 200.194 cents, cut to 200, and the loop stops. VendeItem has already
  // refused a price that is not above zero, so the total grows on each pass and the loop ends.
  for (;;) {
    Qtd = ArredondaPar(Qtd + passo, decimais);
    totalTruncado = total(Qtd).Arredonda(0, Decimal::Regra::NoveDepoisCorta);
    // One step can jump past the target when the price is high. For 0.333 at 15.00 the target is
    // 500 cents, the cut gives 499, and 0.334 already gives 501. The step is then taken back,
    // since charging a cent too little is preferred to charging more than the rounded total.
    if (totalTruncado > totalArredondado) {
      Qtd = ArredondaPar(Qtd - passo, decimais);
      break;
    }
    if (totalTruncado == totalArredondado) break;
  }
}

void DUVIvUZE::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                             const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  // Upper case but not trimmed, unlike in VendeItem, so a leading blank makes the kind fail the
  // check below.
  std::string da = platform::UpperAscii(DescontoAcrescimo);
  if (da.empty()) da = "D";
  const std::string tipo = TipoDescontoAcrescimo.empty() ? "%" : TipoDescontoAcrescimo;
  ComandoLOG("DescontoAcrescimoItemAnterior( " + NumPDV(ValorDescontoAcrescimo) + " , " + da + " , " + tipo + " , " +
             Int(NumItem) + " )");
  // The comparison is negated so that a NaN fails it as well. Zero is refused, since the call
  // would have nothing to apply.
  if (!(ValorDescontoAcrescimo > DecimalECF(0)) || !ValorDescontoAcrescimo.Finito())
    throw EZUZiECFCMDInvalido("ValorDescontoAcrescimo deve ser positivo");
  ChecaDescontoAcrescimo(da, tipo);
  fsECF->DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, da, tipo, NumItem);
}

void DUVIvUZE::CancelaItemVendido(int32_t NumItem) {
  ComandoLOG("CancelaItemVendido( " + Int(NumItem) + " )");
  fsECF->CancelaItemVendido(NumItem);
}

void DUVIvUZE::CancelaItemVendidoParcial(int32_t NumItem, const platform::Decimal& Quantidade) {
  ComandoLOG("CancelaItemVendidoParcial");
  // The amount is checked before the driver sees it, but after the command has been logged.
  ExigeValorFinito(Quantidade, "Quantidade");
  fsECF->CancelaItemVendidoParcial(NumItem, Quantidade);
}

void DUVIvUZE::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  ComandoLOG("CancelaDescontoAcrescimoItem");
  fsECF->CancelaDescontoAcrescimoItem(NumItem, TipoAcrescimoDesconto);
}

// --- subtotal and payments ---------------------------------------------------------------------

void DUVIvUZE::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) {
  ExigeValorFinito(DescontoAcrescimo, "DescontoAcrescimo");  // before the message is kept
  const platform::Decimal valor = ArredondaPar(DescontoAcrescimo, 2);
  // Both "\r\n" and "|" become a plain line break, so "A|B\r\nC" is kept as three lines. The
  // result stays in the field because FechaCupom prints it when it gets no message of its own. It
  // is set before the driver call and so survives a subtotal that fails.
  fsMensagemRodape = SubstituiTexto(SubstituiTexto(MensagemRodape, "\r\n", "\n"), "|", "\n");
  ComandoLOG("SubtotalizaCupom( " + NumPDV(valor) + " , " + fsMensagemRodape + " )");
  // Ends the mode that AbreCupom may have switched on, before the subtotal command goes out.
  fsECF->SetModoPreVenda(false);
  // The driver gets the message in ANSI, while the field keeps the UTF-8 text that FechaCupom goes
  // on composing with.
  fsECF->SubtotalizaCupom(valor, platform::Utf8ToAnsi(fsMensagemRodape));
}

void DUVIvUZE::CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) {
  ComandoLOG("CancelaDescontoAcrescimoSubTotal");
  fsECF->CancelaDescontoAcrescimoSubTotal(TipoAcrescimoDesconto);
}

void DUVIvUZE::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                               bool ImprimeVinculado, int32_t CodMeioPagamento) {
  // The trimmed code is used throughout: in the log, in the look-up and in the command, so padding
  // from the POS cannot make a known form look unknown.
  const std::string codigo = platform::Trim(CodFormaPagto);
  const std::string obs = UmaLinha(Observacao);
  const platform::Decimal valor = ArredondaPar(Valor, 2);
  ComandoLOG("EfetuaPagamento( " + codigo + " , " + NumPDV(valor) + " , " + obs + ", " + Bool(ImprimeVinculado) + ", " +
             Int(CodMeioPagamento) + " )");
  ExigeValorFinito(valor, "Valor");  // before the look-up, which may read the forms from the printer
  ChecaFormaPagamento(codigo, ImprimeVinculado);
  fsECF->EfetuaPagamento(codigo, valor, platform::Utf8ToAnsi(obs), ImprimeVinculado, CodMeioPagamento);
}

// Stops a payment before the driver is called. The form must exist, and if a linked coupon is
// asked for, the form must also allow one; without that request the permission is not looked at.
void DUVIvUZE::ChecaFormaPagamento(const std::string& Codigo, bool ImprimeVinculado) {
  const auto forma = AchaFPGIndice(Codigo);
  if (!forma) throw EZUZiECFErro("Forma de Pagamento: " + Codigo + " inválida");
  if (ImprimeVinculado && !forma->PermiteVinculado)
    throw EZUZiECFErro("Forma de Pagamento: " + Codigo + " \nnão permite Cupom Vinculado");
}

void DUVIvUZE::EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                                const platform::Decimal& Valor, const std::string& Observacao) {
  // The code to reverse is trimmed, while the one that replaces it goes to the log and the driver
  // as given. Neither is looked up with ChecaFormaPagamento here.
  const std::string estornar = platform::Trim(CodFormaPagtoEstornar);
  const std::string obs = UmaLinha(Observacao);
  const platform::Decimal valor = ArredondaPar(Valor, 2);
  ComandoLOG("EstornaPagamento( " + estornar + ", " + CodFormaPagtoEfetivar + ", " + NumPDV(valor) + " , " + obs + " )");
  ExigeValorFinito(valor, "Valor");
  fsECF->EstornaPagamento(estornar, CodFormaPagtoEfetivar, valor, platform::Utf8ToAnsi(obs));
}

double DUVIvUZE::Subtotal() { return SubtotalDecimal().ToDouble(); }

// Asks the driver on each call and keeps no copy. The footer methods use this decimal directly
// instead of Subtotal, so no conversion to double comes between the printer's figure and their
// arithmetic.
platform::Decimal DUVIvUZE::SubtotalDecimal() {
  ComandoLOG("Subtotal");
  // The decimal the driver read from the printer; the POS's double is made of it at the edge.
  return ArredondaPar(fsECF->GetSubTotal(), 2);
}

double DUVIvUZE::TotalPago() {
  ComandoLOG("TotalPago");
  return ArredondaPar(fsECF->GetTotalPago(), 2);
}

// --- closing -----------------------------------------------------------------------------------

void DUVIvUZE::FechaCupom(const std::string& Observacao, int32_t IndiceBMP) {
  // A message given here replaces the one kept by SubtotalizaCupom; the two are not joined.
  std::string obs = Observacao.empty() ? fsMensagemRodape : Observacao;
  DUVIvUZEConsumidor& consumidor = Consumidor();
  // The consumer goes into the footer text only if it was not sent earlier and the driver does not
  // print it there itself. Without both tests the data could appear twice on the coupon.
  if (!consumidor.Enviado() && !fsECF->IdentificaConsumidorRodape()) {
    // Each part is added only when filled, with '|' as a separator that becomes a line break
    // below.
    if (!consumidor.Documento().empty()) obs += "|CPF/CNPJ consumidor: " + consumidor.Documento();
    if (!consumidor.Nome().empty()) obs += "|Nome: " + consumidor.Nome();
    if (!consumidor.Endereco().empty()) obs += "|Endereco: " + consumidor.Endereco();
  }
  if (!platform::Trim(obs).empty()) {
    // The pair "\r\n" is replaced first, otherwise the next step would turn its '\r' into a second
    // break and leave an empty line. A lone '\r' and '|' then become '\n' too.
    obs = SubstituiTexto(obs, "\r\n", "\n");
    std::replace(obs.begin(), obs.end(), '\r', '\n');
    std::replace(obs.begin(), obs.end(), '|', '\n');
  }
  // The block is composed while the coupon is still open, because it may read the subtotal and the
  // counters from the printer. If it throws, the closing command has not been sent and the coupon
  // data is still there.
  const std::string rodape = platform::Trim(GetRodapePaf());
  if (!rodape.empty()) obs = rodape + "\n" + obs;
  // Fitted by characters of the printed text, one byte each.
  if (fsECF->GetNumMaxLinhasRodape() > 0)
    obs = platform::AnsiToUtf8(
        AjustaLinhas(platform::Utf8ToAnsi(obs), fsECF->Colunas(), fsECF->GetNumMaxLinhasRodape()));
  ComandoLOG("FechaCupom( " + obs + " )");
  // Formatting tags, such as the <n> that GetRodapeUF writes, are still readable in the logged
  // text and are decoded just for the driver.
  fsECF->FechaCupom(DecodificarTagsFormatacao(obs, true), IndiceBMP);
  // Reached only when the driver closed the coupon without an exception, so a failed closing can
  // be repeated with the same consumer and footer.
  LimpaDadosCupom();
}

void DUVIvUZE::CancelaCupom(int32_t NumCOOCancelar) {
  ComandoLOG("CancelaCupom");
  fsECF->CancelaCupom(NumCOOCancelar);
  // A cancellation that throws skips this and keeps the coupon's data.
  LimpaDadosCupom();
}

// --- the footer block --------------------------------------------------------------------------

std::string DUVIvUZE::GetRodapePaf() {
  DUVIvUZERodape& r = InfoRodapeCupom();
  std::string linha;
  // The first line of the block is built from the filled fields with nothing between them: a
  // PreVenda of "12" and a Dav of "7" give "PV12DAV7".
  const std::string md5 = platform::Trim(r.MD5());
  if (!md5.empty()) {
    linha += "MD-5:" + md5;
    // The mark depends on the MD-5 being present and on a consumer that was already sent with a
    // document, so one merely stored for the footer does not produce it.
    if (r.NotaLegalDF().Imprimir && Consumidor().Enviado() && !Consumidor().Documento().empty()) linha += "\"NL\"";
  }
  if (!platform::Trim(r.PreVenda).empty()) linha += "PV" + platform::Trim(r.PreVenda);
  if (!platform::Trim(r.Dav).empty()) linha += "DAV" + platform::Trim(r.Dav);
  if (!platform::Trim(r.DavOs).empty()) linha += "DAV-OS" + platform::Trim(r.DavOs);

  std::string bloco = platform::Trim(linha);
  // All three parts are composed before the loop starts, in this order, so their printer readings
  // happen even if another part is empty. Each is trimmed, which removes the line break it begins
  // with, and joined with exactly one; empty parts leave no blank line.
  for (const std::string& parte : {GetRodapeRestaurante(), GetRodapeUF(), GetRodapeImposto()}) {
    const std::string p = platform::Trim(parte);
    if (p.empty()) continue;
    bloco = bloco.empty() ? p : platform::Trim(bloco) + "\n" + p;
  }
  return platform::Trim(bloco);
}

std::string DUVIvUZE::GetRodapeRestaurante() {
  const DUVIvUZERodapeRestaurante& r = InfoRodapeCupom().Restaurante();
  if (!r.Imprimir) return "";
  // A COO below 1 means no check was issued for the table, and the line says so in place of the
  // numbers.
  if (r.COO < 1) return "\nMesa " + r.Mesa + " – SEM EMISSÃO DE CONFERÊNCIA DE MESA";
  // A text that is not a number counts as 0 and prints as "000". With ECF "7", CER 12 and COO 45
  // the line reads "ECF:007 - Conf. de Mesa - CER:0012 – COO:000045".
  std::string texto = "\nECF:" + ComZeros(core::StrToIntDef(platform::Trim(r.ECF), 0), 3) + " - Conf. de Mesa";
  if (r.CER > 0) texto += " - CER:" + ComZeros(r.CER, 4);
  return texto + " – COO:" + ComZeros(r.COO, 6);
}

std::string DUVIvUZE::GetRodapeUF() {
  // At most one state's text is printed. The options are tested in the order below and the first
  // one that is on wins, even if others are set as well.
  DUVIvUZERodape& r = InfoRodapeCupom();
  // The subtotal as whole cents without a separator, so 12.34 prints as "1234". It is a lambda so
  // that the printer is asked only by the branches that print the amount.
  auto centavos = [this] { return Int(TruncFix(SubtotalDecimal() * DecimalECF(100))); };
  if (r.CupomMania) {
    // At most eight digits of the registration are used, and a shorter one is taken whole.
    const std::string ie = core::TrazSomenteNumeros(GetIEClass()).substr(0, 8);
    const std::string data = core::FormatDateTime("ddmmyy", GetDataHoraClass());
    // The counters are turned into numbers so that they can be padded. The fields follow each
    // other with no separator, and the fixed widths keep them apart: coupon 123 on printer 1 ends
    // the code with "000123001".
    const int64_t coo = InteiroECF(GetNumCupomClass());
    const int64_t ecf = InteiroECF(GetNumECFClass());
    return "\nCUPOM MANIA, CONCORRA A PRÊMIOS\nENVIE SMS P/ 6789: " + ie + data + ComZeros(coo, 6) + ComZeros(ecf, 3) +
           "\nPROCON: Av. Rio Branco, 25 - Centro–RJ. Tel: 151\nALERJ - Rua da Alfandega, 8 - Tel. 0800 2827060";
  }
  if (r.MinasLegal) {
    const std::string cnpj = core::TrazSomenteNumeros(GetCNPJClass());
    const std::string data = core::FormatDateTime("ddmmyyyy", GetDataHoraClass());
    return "\nMINAS LEGAL: " + cnpj + " " + data + " " + centavos();
  }
  if (r.ParaibaLegal) {
    const std::string ie = core::TrazSomenteNumeros(GetIEClass());
    const std::string data = core::FormatDateTime("ddmmyyyy", GetDataHoraClass());
    // Printed just as the driver returns it, without the padding of the branch above, since blanks
    // separate the fields here.
    const std::string coo = GetNumCupomClass();
    return "\nPARAÍBA LEGAL – RECEITA CIDADÃ\nTORPEDO PREMIADO:\n" + ie + " " + data + " " + coo + " " + centavos();
  }
  const DUVIvUZERodapeNotaLegalDF& nl = r.NotaLegalDF();
  if (nl.Imprimir) {
    // Both amounts are checked before any text is built, so a value that is not finite stops the
    // closing instead of reaching the paper.
    ExigeValorFinito(nl.ValorICMS, "NotaLegalDF.ValorICMS");
    ExigeValorFinito(nl.ValorISS, "NotaLegalDF.ValorISS");
    std::string texto;
    if (nl.ProgramaDeCredito)
      texto += "\nESTABELECIMENTO INCLUÍDO NO PROGRAMA DE\nCONCESSÃO DE CRÉDITOS - LEI Nº 4.159/2008.";
    return texto + "\n<n>NOTA LEGAL:</n> ICMS = " + ComMilhares(nl.ValorICMS) + " ISS = " + ComMilhares(nl.ValorISS);
  }
  return "";
}

std::string DUVIvUZE::GetRodapeImposto() {
  const DUVIvUZERodapeImposto& i = InfoRodapeCupom().Imposto();
  // Checked before the comparison below, where a NaN would count as not above zero and silently
  // drop the tax text.
  ExigeValorFinito(i.ValorAproximado, "Imposto.ValorAproximado");
  // With no tax amount there is no text, and the printer is not asked for the subtotal.
  if (!(i.ValorAproximado > DecimalECF(0))) return "";
  // A pattern that cannot be filled fails before anything is asked of the printer.
  std::optional<TPadraoTextoImposto> padrao;
  if (!platform::Trim(i.Texto).empty()) padrao.emplace(i.Texto);
  // The subtotal is the printer's, to the cent. The percentage is the exact quotient of the
  // POS's amount (to 18 decimals, a trace kept of anything past them), so that each place rounds
  // it once to the decimals it prints, halves away from zero: 1.15 of 8.00 is 14.375%, printed
  // "14,38", where a double's 14.374999… would print "14,37".
  const platform::Decimal subtotal = SubtotalDecimal();
  // A sale whose subtotal is 0 still closes, with a percentage of 0.
  const platform::Decimal percentual =
      subtotal.Zero() ? DecimalECF(0) : QuocienteECF(i.ValorAproximado * DecimalECF(100), subtotal);
  // A pattern of the POS replaces the standard sentence completely, so the source is not appended
  // to it here.
  if (padrao) return padrao->Preenche(i.ValorAproximado, percentual);
  // For 1.15 on a subtotal of 8.00 this gives "Val.Aprox.Impostos R$1,15(14,38%)".
  std::string texto =
      "Val.Aprox.Impostos R$" + ComMilhares(i.ValorAproximado) + "(" + ComMilhares(percentual) + "%)";
  if (!platform::Trim(i.Fonte).empty()) texto += " Fonte:" + i.Fonte;
  return texto;
}

}  // namespace vx::fiscalprinter
