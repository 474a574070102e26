// The Sweda fiscal coupon: opening, items, discounts, subtotal, payments, closing and
// cancelling, with the two running amounts the driver keeps between calls.
#include <cmath>
#include <functional>
#include <vector>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/sweda/sweda.h"
#include "fiscalprinter/drivers/sweda/sweda_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Amount in cents, halves to the even neighbour.

std::string SwedaCentavos(const platform::Decimal& valor, int largura) {
  return EscreveCampoECF(valor, devices::CampoNumerico("sweda", 2, largura));
}

// VendeItem writes the quantity and the unit price with three decimals, while totals and discounts
// go in cents.
std::string SwedaMilesimos(const platform::Decimal& valor, int largura) {
  return EscreveCampoECF(valor, devices::CampoNumerico("sweda", 3, largura));
}

// The discount value as the printer shows it: two decimals, the program's separator, in 10
// characters (9 digits).
std::string SwedaValorDesconto(const platform::Decimal& valor) {
  // The blanks on the right keep the command's width fixed, so the cents that follow always start
  // at the same position.
  return SwedaPreenche(EscreveCampoECF(valor, devices::CampoNumerico(devices::TCampoId::SwedaDesconto)), 10);
}

// The observation in lines of the column count, at most `maximo`.
std::vector<std::string> SwedaLinhas(const std::string& texto, size_t colunas, size_t maximo) {
  std::vector<std::string> linhas;
  std::string atual;
  bool temTexto = false;
  auto fecha = [&] {
    // The body runs at least once, so an empty line in the text still gives one empty line. A
    // longer one is cut at the column count: 100 characters in 40 columns give 40, 40 and 20.
    do {
      linhas.push_back(atual.substr(0, colunas));
      atual.erase(0, std::min(colunas, atual.size()));
    } while (!atual.empty());
  };
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      // A CR followed by LF is a single break; counted apart they would add a blank line.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      fecha();
      temTexto = false;
      continue;
    }
    atual += c;
    temTexto = true;
  }
  // Only text after the last break is closed here, so "A" followed by a final break gives one
  // line, not two.
  if (temTexto) fecha();
  if (linhas.size() > maximo) linhas.resize(maximo);
  return linhas;
}

}  // namespace

void DUVIvUZESweda::AbreCupom() {
  fpUltimaMsgPoucoPapel = 0;
  auto& consumidor = Consumidor();
  std::string documento;
  // GetVersaoSweda runs first in this function, and the later test of fsVersaoSweda counts on
  // that. Printers before swdB get the opening command without the document.
  if (GetVersaoSweda() >= swdB && !platform::Trim(consumidor.Documento()).empty())
    documento = SwedaPreenche(platform::Utf8ToAnsi(consumidor.Documento()), 20);
  fsAguardaImpressao = true;
  EnviaComando("17" + documento, fsVersaoSweda == swdST ? 5 : 10);
  // A negative value means the driver has no running total, and GetTotalPago then asks the
  // printer.
  fsTotalPago = -1;
  // The consumer counts as sent only when the document went with the opening and there is no name
  // or address still to be printed.
  consumidor.SetEnviado(!documento.empty() && platform::Trim(consumidor.Nome()).empty() &&
                        platform::Trim(consumidor.Endereco()).empty());
  // EsperaEstado never raises, so after two seconds the function returns even if the sale state
  // was not seen.
  EsperaEstado({estVenda}, 2000);
}

void DUVIvUZESweda::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                              const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  // Refused before any command goes, so the coupon stays as it was.
  if (ValorDescontoAcrescimo > DecimalECF(0) && platform::UpperAscii(platform::Trim(DescontoAcrescimo)) == "A")
    throw EZUZiECFCMDInvalido("ECF " + fpModeloStr + " não permite Acréscimo por Item");
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  // Converted before any cut, because the widths below count the printer's one-byte characters; a
  // cut in UTF-8 could split an accented letter.
  std::string descricao = platform::Utf8ToAnsi(Descricao);
  if (!Unidade.empty()) descricao += " " + SwedaPreenche(platform::Utf8ToAnsi(Unidade), 2);
  std::string segunda;
  if (fsDescricaoGrande && descricao.size() > 23) {
    // The part past 23 characters goes at the end of the command, after the rate. A text of 30
    // characters leaves 7: padded to 40 on the older printers, sent as 7 on swdST, whose limit is
    // 209. An all-blank rest is dropped.
    segunda = descricao.substr(23, versao == swdST ? 209 : 40);
    if (platform::Trim(segunda).empty())
      segunda.clear();
    else if (versao != swdST)
      segunda = SwedaPreenche(segunda, 40);
    else
      while (!segunda.empty() && segunda.back() == ' ') segunda.pop_back();
  }
  descricao = SwedaPreenche(descricao, 23);

  // The exact product: ABNT NBR 5891 (the nearest cent, a lone final 5 to the even one), or cut,
  // not rounded, as the printer drops the fraction of a cent.
  using platform::Decimal;
  const Decimal produto = Qtd * ValorUnitario;
  // For 1.5 x 0.33 = 0.495, rounding gives 0.50 and cutting gives 0.49. The choice must match the
  // printer's own, or the total sent differs by a cent from the one it works out.
  const Decimal total = produto.Arredonda(2, GetArredonda() ? Decimal::Regra::MetadePar : Decimal::Regra::NoveDepoisCorta);
  const std::string comando = "01" + SwedaPreenche(platform::Utf8ToAnsi(Codigo), 13) + SwedaMilesimos(Qtd, 7) +
                              SwedaMilesimos(ValorUnitario, 9) +
                              EscreveCampoECF(total, devices::CampoNumerico("sweda", 2, 12)) + "~" + descricao +
                              AliquotaECF + segunda;
  // The discount's fields are written before the item goes, so that a discount the printer
  // cannot take refuses the whole sale rather than leave the item sold without it.
  std::string desconto;
  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    // A percentage is taken on the item's total already brought to cents: 10 % of 12.35 is 1.235,
    // which goes to the even cent, 1.24. Any other type is taken as an amount.
    const Decimal valor = TipoDescontoAcrescimo != "%"
                              ? ValorDescontoAcrescimo
                              : (ValorDescontoAcrescimo * total * Decimal::DeInteiro(1, 2))
                                    .Arredonda(2, Decimal::Regra::MetadePar);
    desconto = (versao < swdD ? "02" + SwedaValorDesconto(ValorDescontoAcrescimo) : std::string("020000")) +
               EscreveCampoECF(valor, devices::CampoNumerico("sweda", 2, 12));
  }

  const int32_t intervalo = fsIntervaloAposComando;
  // Printers without fpMFD get at least 200 ms after this command. The raise is for the item
  // alone, so the old interval comes back both on success and on failure.
  if (!fpMFD) fsIntervaloAposComando = std::max(intervalo, 200);
  try {
    EnviaComando(comando, 5, 5);
  } catch (...) {
    fsIntervaloAposComando = intervalo;
    throw;
  }
  fsIntervaloAposComando = intervalo;
  // A new item makes the earlier running total stale. It is dropped before the discount goes, so
  // this holds even if that command raises.
  fsTotalPago = -1;

  // Sent after the item because the command carries no item number; it relies on the item just
  // sold. When the item itself fails, this line is not reached.
  if (!desconto.empty()) EnviaComando(desconto);
}

void DUVIvUZESweda::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string&,
                                                  const std::string&, int32_t) {
  EnviaComando((GetVersaoSweda() < swdD ? "02" + SwedaValorDesconto(ValorDescontoAcrescimo) : std::string("020000")) +
               SwedaCentavos(ValorDescontoAcrescimo, 12));
}

// The item number takes three digits: item 7 goes as "04007".
void DUVIvUZESweda::CancelaItemVendido(int32_t NumItem) { EnviaComando("04" + SwedaDigitos(NumItem, 3)); }

void DUVIvUZESweda::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string&) {
  EnviaComando("64" + SwedaDigitos(NumItem, 3));
}

void DUVIvUZESweda::CancelaDescontoAcrescimoSubTotal(char) { EnviaComando("630"); }

void DUVIvUZESweda::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  // The sign picks the command: negative is a discount ("03"), positive a surcharge ("11"), and
  // zero sends neither.
  if (DescontoAcrescimo < DecimalECF(0)) {
    const std::string v = SwedaCentavos(DescontoAcrescimo.Abs(), 12);
    const std::string brancos = "03        R$";
    std::string cmd;
    // The generations differ in the text before the amount and in the closing "S". Within swdB,
    // printers of version 1.1 take the zeros of the later generations instead of the blanks with
    // "R$".
    switch (versao) {
      case swdA: cmd = brancos + v; break;
      case swdB: cmd = (platform::Trim(fsNumVersao) == "1.1" ? "030000" : brancos) + v + "S"; break;
      case swdC: cmd = brancos + v + "S"; break;
      case swdD: cmd = "030000" + v + "S"; break;
      default: cmd = "030000" + v; break;
    }
    EnviaComando(cmd, 10);
  } else if (DescontoAcrescimo > DecimalECF(0)) {
    // Eleven digits here, one fewer than in the discount command.
    const std::string v = SwedaCentavos(DescontoAcrescimo, 11);
    EnviaComando(versao < swdB ? "11530000" + v + "   N" : "11510000" + v + (versao == swdD ? "" : "S"), 3);
  }
  if (versao >= swdB) EnviaComando("10");
  fsVinculado = 0;
  // Zero, unlike -1, starts the driver's own count: until a payment is made GetTotalPago answers 0
  // without asking the printer.
  fsTotalPago = 0;
}

void DUVIvUZESweda::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                    bool ImprimeVinculado, int32_t /*CodMeioPagamento*/) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  if (ImprimeVinculado) {
    // Before swdD a coupon takes a single linked receipt. The second is refused before its payment
    // is sent, and the count returns to 0 at the next subtotal or closing.
    if (versao < swdD && fsVinculado > 0)
      throw EZUZiECFErro("Já existe Forma de Pagamento com \r\ncomprovante NAO fiscal vinculado pendente. \r\n"
                         "Impressora: " + fpModeloStr + " Modelo: " + std::string(1, fsModeloSweda) + "\r\n" +
                         " aceita apenas 1 Compr.NAO Fiscal Viculado por Cupom.");
    ++fsVinculado;
  }
  std::string obs;
  if (versao >= swdB && !platform::Trim(Observacao).empty()) obs = "{" + platform::Utf8ToAnsi(Observacao).substr(0, 80);
  fsAguardaImpressao = fsModeloSweda == 'B' || fsModeloSweda == 'C';
  EnviaComando("10" + CodFormaPagto + SwedaCentavos(Valor, 12) + obs);
  // True for the first payment, both after SubtotalizaCupom (0) and without a running total (-1).
  if (fsTotalPago <= 0) {
    if (versao < swdST) {
      // The first payment: the printer is asked until it shows the amount paid.
      fsTotalPago = -1;
      try {
        // With the total at -1, GetTotalPago reads the status each time. The value serves only to
        // end the wait: at most ten readings, 200 ms apart. A failed reading ends it too, without
        // an error, because the payment command has already gone through.
        for (int i = 0; i < 10 && GetTotalPago() == 0; ++i) SwedaPausa(200);
      } catch (const std::exception&) {
      }
    }
    // The count starts from zero and adds what the caller passed: payments of 50 and then 30 leave
    // 80.
    fsTotalPago = 0;
  }
  // The paid total is the driver's own reading (GetTotalPago answers a double), never a field.
  fsTotalPago += Valor.ToDouble();
}

double DUVIvUZESweda::GetTotalPago() {
  // From zero up the driver's own count answers and nothing is sent.
  if (fsTotalPago >= 0) return fsTotalPago;
  const StatusSweda s = LeStatus();
  if (s.Letra != 'P' || !s.Valido) return 0;
  // Paid is the subtotal less the balance still due: 100.00 with 40.00 due gives 60.00. A balance
  // above the subtotal gives 0, not a negative amount.
  return std::max(0.0, core::RoundWithDec(2, core::RoundWithDec(2, s.SubTotal) - core::RoundWithDec(2, s.SaldoAPagar)));
}

platform::Decimal DUVIvUZESweda::GetSubTotal() {
  const StatusSweda s = LeStatus();
  // The field starts 24 positions before the "!", so a nearer "!" leaves no room for it and the
  // subtotal is 0. With the "!" at 40, positions 16 to 27 are read.
  if (!s.Valido || s.P <= 24) return DecimalECF(0);
  return DecimalLidoECF(SwedaTrecho(s.Resposta, s.P - 24, 12), {.Casas = 2, .Sinal = true, .Digitos = 12});
}

void DUVIvUZESweda::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  std::string linhas;
  // Each line goes as "0" plus exactly fpColunas characters, so the printer can tell where the
  // next starts. Lines past the eighth are dropped.
  for (const auto& l : SwedaLinhas(platform::Utf8ToAnsi(Observacao), static_cast<size_t>(fpColunas), 8))
    linhas += "0" + SwedaPreenche(l, static_cast<size_t>(fpColunas));
  std::string flags;
  if (versao >= swdB) {
    // The first flag tells whether a linked receipt is pending. With one pending, swdC sends "SN",
    // swdD only "N", and swdA no flag at all.
    if (platform::Trim(fsNumVersao) != "1.1" && versao != swdD) flags = fsVinculado > 0 ? "S" : "N";
    flags += "N";
  }
  if (versao < swdST) SwedaPausa(1000);
  fsAguardaImpressao = true;
  EnviaComando("12" + flags + linhas, versao == swdST ? 5 : 20);
  // Reset only after the closing command returns; if it raises, the pending receipt and the paid
  // total are kept for another attempt.
  fsVinculado = 0;
  fsTotalPago = -1;
  EsperaEstado({estLivre}, 5000);
}

void DUVIvUZESweda::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  const int32_t T = versao == swdST ? 10 : 25;
  fsAguardaImpressao = true;
  // Forgotten before the first command, so even after a failed cancellation the next GetTotalPago
  // asks the printer.
  fsTotalPago = -1;
  std::string erro;
  // Runs a step and keeps its error message instead of raising, so the recovery can go on; a later
  // failure replaces the earlier message.
  auto tenta = [&erro](const std::function<void()>& f) {
    try {
      f();
    } catch (const platform::Exception& e) {
      erro = e.Message();
    }
  };
  try {
    EnviaComando("05", T);
  } catch (const platform::Exception& e) {
    if (versao < swdST) {
      // The coupon may still be waiting for its payment: pay it, close it and cancel the
      // closed coupon.
      tenta([&] {
        // The whole subtotal is paid with form "01". The steps share one call to tenta, so the
        // first that fails skips the rest and its message is the one reported.
        EnviaComando("1001" + SwedaCentavos(GetSubTotal(), 12));
        fsAguardaImpressao = true;
        // The number of flags follows the generation: swdA and swdD get one "N", swdB and swdC
        // two.
        EnviaComando("12" + std::string(versao >= swdB ? "N" : "") + (versao < swdD ? "N" : ""), 10);
        fsAguardaImpressao = true;
        EnviaComando("05", T);
      });
    } else {
      erro = e.Message();
      // Pending card receipts hold the cancellation; each round undoes one. A printer that
      // keeps asking is not followed for ever.
      for (int rodada = 0; rodada < 5 && erro.find("ESTORNAR CCD") != std::string::npos; ++rodada) {
        // Cleared so that the loop goes on only if this round's commands bring the request back.
        // The three steps are tried separately, so a refusal of "53" or "12" does not keep "05"
        // from being sent.
        erro.clear();
        tenta([&] { EnviaComando("53"); });
        tenta([&] { EnviaComando("12"); });
        tenta([&] { EnviaComando("05", T); });
      }
    }
  }
  // Reached after the direct cancellation or after the recovery; only without a remaining message
  // does the function go on to FechaRelatorio.
  if (!erro.empty()) throw EZUZiECFErro(erro);
  FechaRelatorio();
}

}  // namespace vx::fiscalprinter
