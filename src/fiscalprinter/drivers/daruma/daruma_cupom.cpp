// The Daruma fiscal coupon: opening, items, discounts, payments, closing with the consumer's
// identification, cancelling; then the non-fiscal receipts, linked coupons and management
// reports. Each operation has one command for the MFD printers, one for the FS-2000 and one
// for the other older printers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The literal is split because "F" is a hexadecimal digit: written together, it would be taken as
// part of the \x escape. The same holds for the other split literals below.
const std::string kDarumaCupomFS = "\x1C" "F";

// The quantity of the older printers: its shortest decimal form, with a comma (`separador`
// ",") or as a whole number of thousandths (`separador` ""), zeros on the left to the width. A quantity with
// more decimals than the width leaves room for is refused, never sold rounded.
std::string DarumaQuantidadeAntiga(const platform::Decimal& qtd, size_t largura, const std::string& separador) {
  // Counts the digits before the comma: 12.5 gives 2. The limit of 18 keeps the power of ten
  // within int64_t.
  int32_t inteiros = 1;
  for (int64_t p = 10; inteiros < 18 && qtd.Abs() >= DecimalECF(p); p *= 10) ++inteiros;
  // Decimals that still fit beside the whole digits and the comma: 12.5 in a width of 6 leaves 6 -
  // 2 - 1 = 3, while 1234 in a width of 5 leaves none.
  const int32_t casas = separador.empty() ? 0 : std::max(0, static_cast<int32_t>(largura) - inteiros - 1);
  // In a width of 5, 12.34 passes, but 12.345 is refused because only two decimals fit.
  ExigeCasas(qtd, casas);
  // The comma takes one place of the width, so it is not counted as a digit.
  const int32_t digitos = static_cast<int32_t>(largura) - (casas > 0 ? 1 : 0);
  std::string r = EscreveCampoECF(qtd, devices::CampoNumerico("daruma.qtd", casas, digitos));
  if (r.size() < largura) r.insert(0, largura - r.size(), '0');
  return r;
}

// False for an empty string, so a caller that gets true may read the first character.
bool DarumaSoLetras(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// The text broken so that no line is longer than `colunas`; the LFs stay.
std::string DarumaQuebraColunas(const std::string& texto, int32_t colunas) {
  // Without a known column count the text goes unbroken.
  if (colunas <= 0) return texto;
  std::string r;
  size_t naLinha = 0;
  for (char c : texto) {
    if (c == '\n') {
      // An LF of the text restarts the count. Since a break is added only when one more character
      // arrives on a full line, a line of exactly `colunas` characters followed by its own LF gets
      // no second one. With 3 columns, "abcde" becomes "abc\nde" and "abc\nde" stays as it is.
      naLinha = 0;
    } else if (naLinha == static_cast<size_t>(colunas)) {
      r += '\n';
      // The character about to be added is already the first of the new line.
      naLinha = 1;
    } else {
      ++naLinha;
    }
    r += c;
  }
  return r;
}

std::string DarumaBitmap(int32_t indice) {
  // Zero or a negative index gives no sequence at all. Only the last digit is sent, so the
  // sequence always has three bytes: index 12 goes as '2'.
  return indice > 0 ? std::string("\x1B" "B") + static_cast<char>('0' + indice % 10) : std::string();
}

}  // namespace

// Turns the version text into a number for comparisons. A text of 10 characters or more, or one
// that is not an integer, gives `padrao`; callers pass 0 or -1 so that an unknown version is
// treated as an old one.
int32_t DUVIvUZEDaruma::VersaoNumero(int32_t padrao) const {
  int32_t v = 0;
  return fsNumVersao.size() < 10 && TryInteiroECF(fsNumVersao, v) ? v : padrao;
}

std::string DUVIvUZEDaruma::TextoConsumidor() {
  auto& c = Consumidor();
  // Each part is converted before it is cut, so the limits of 20, 30 and 79 count characters as
  // the printer receives them. The terminators go even after empty parts, which keeps the three
  // fields in their places.
  return platform::Utf8ToAnsi(c.Documento()).substr(0, 20) + kDarumaFF +
         platform::Utf8ToAnsi(c.Nome()).substr(0, 30) + kDarumaFF + platform::Utf8ToAnsi(c.Endereco()).substr(0, 79) +
         kDarumaFF;
}

// --- opening and items -------------------------------------------------------------------------

void DUVIvUZEDaruma::AbreCupom() {
  // The state of the previous coupon is dropped before anything is sent, so a refused opening does
  // not leave old numbers to be read as current.
  fsSubTotal.clear();
  fsNumCupom.clear();
  fsNumCCF.clear();
  fsNumUltimoItem = 0;
  fpUltimaMsgPoucoPapel = 0;
  fsAguardaImpressao = true;
  if (fpMFD) {
    const std::string r = EnviaComando(kDarumaCupomFS + "\xC8" + TextoConsumidor());
    // The identification went with the opening command, and this mark keeps FechaCupom from
    // sending it again.
    Consumidor().SetEnviado(true);
    fpRespostasComando->Clear();
    // The COO is at characters 10 to 15 and the CCF at 16 to 21. Both are trimmed so that blanks
    // become an empty field, which makes the number getters ask the printer.
    fpRespostasComando->AddField("COO", platform::Trim(DarumaTrecho(r, 10, 6)));
    fpRespostasComando->AddField("CCF", platform::Trim(DarumaTrecho(r, 16, 6)));
    fsNumCupom = fpRespostasComando->FieldByName("COO");
    fsNumCCF = fpRespostasComando->FieldByName("CCF");
    if (ModoPreVendaAtivado()) EnviaComando("\x1C" "C\xE2" "1");
  } else {
    // The older opening carries no consumer; FechaCupom sends the identification later.
    EnviaAcaoAntiga("\x1B\xC8", 8);
  }
  ZeraTotalApagar();
}

namespace {

// The MFD's discount or surcharge of an item: the kind, then a percentage of 4 digits and seven
// zeros, or an amount of 11 digits.
std::string DarumaCampoDescontoItem(const platform::Decimal& valor, const std::string& DescontoAcrescimo,
                                    const std::string& TipoDescontoAcrescimo) {
  // The kinds are 0 and 1 for a discount by percentage and by amount, 2 and 3 for a surcharge.
  // Anything other than "D" is a surcharge, and anything other than "%" an amount. Both forms have
  // 12 characters: a 10% discount is "0", "1000" and seven zeros.
  const bool desconto = DescontoAcrescimo == "D";
  return TipoDescontoAcrescimo == "%"
             ? std::string(desconto ? "0" : "2") + DarumaValor(valor, 2, 4) + std::string(7, '0')
             : std::string(desconto ? "1" : "3") + DarumaValor(valor, 2, 11);
}

}  // namespace

// Sells one item with the layout of the printer's family. The MFD printers take the discount as a
// second command, which needs the item number from the first answer; the older ones take it inside
// the sale command.
void DUVIvUZEDaruma::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                               const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                               const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                               const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                               int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(99999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 99999.");
  const bool desconto = DescontoAcrescimo == "D";
  const bool percentual = TipoDescontoAcrescimo == "%";
  if (fpMFD) {
    // The discount's field is written before anything goes: a discount the printer cannot take
    // refuses the whole sale rather than leave the item sold without it.
    if (ValorDescontoAcrescimo > DecimalECF(0)) DarumaCampoDescontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo);
    // The code and unit have fixed widths because the command is read by position. Only the
    // description varies in length, so it goes last and carries a terminator.
    const std::string codigo = DarumaCampo(Codigo, 14);
    const std::string unidade = DarumaCampo(Unidade, 3);
    const std::string descricao = DarumaSemBrancosDireita(Descricao.substr(0, 233)) + kDarumaFF;
    const std::string flag = fsDescricaoGrande ? "00" : "18";
    const std::string campos = AliquotaECF + DarumaValor(Qtd, fpDecimaisQtd, 7) +
                               DarumaValor(ValorUnitario, fpDecimaisPreco, 8) + std::string(12, '0') + flag + codigo +
                               unidade;
    std::string cmd;
    // These models take rounding or truncation ("A" or "T") in each sale command. An FS-700L whose
    // version cannot be read counts as -1 and uses the older command, where rounding is set
    // beforehand.
    if (fsModeloDaruma > fs700L || (fsModeloDaruma == fs700L && VersaoNumero(-1) > 10000)) {
      cmd = kDarumaCupomFS + "\xCF" + campos + (fpArredondaItemMFD ? "A" : "T") + descricao;
    } else {
      if (fpArredondaItemMFD) {
        try {
          EnviaComando("\x1C" "C\xDB" "A");
        } catch (const std::exception& e) {
          // The printer cannot round: the item goes truncated rather than not at all.
          fpArredondaItemMFD = false;
          GravaLog(std::string("Daruma: arredondamento recusado: ") + e.what());
        }
      }
      cmd = kDarumaCupomFS + "\xC9" + campos + descricao;
    }
    const std::string r = EnviaComando(cmd);
    // An item the printer gives no number to was not sold (a busy warning with error 0 is
    // answered so). Some firmware pads the number with blanks: still the item's number.
    int32_t numeroItem = 0;
    if (!TryInteiroECF(DarumaTrecho(r, 10, 3), numeroItem) || numeroItem <= 0)
      RespostaInvalida("item sem número: " + platform::ShowControlBytes(r));
    fpRespostasComando->Clear();
    fpRespostasComando->AddField("NumeroItem", DarumaTrecho(r, 10, 3));
    fpRespostasComando->AddField("ValorLiquido", DarumaTrecho(r, 14, 11));
    // Kept for the discount just below and for GetNumUltimoItem.
    fsNumUltimoItem = numeroItem;
    if (ValorDescontoAcrescimo > DecimalECF(0))
      DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, fsNumUltimoItem);
  } else if (Fs2000()) {
    fpArredondaItemMFD = false;
    // Ten characters in every case: the kind, five zeros and a percentage of 4 digits, or the kind
    // and an amount of 9. A 5% discount is "0000000500" and a surcharge of 2.50 is "3000000250".
    std::string campoDesconto(10, '0');
    if (ValorDescontoAcrescimo > DecimalECF(0))
      campoDesconto = percentual ? std::string(desconto ? "0" : "2") + "00000" + DarumaValor(ValorDescontoAcrescimo, 2, 4)
                                 : std::string(desconto ? "1" : "3") + DarumaValor(ValorDescontoAcrescimo, 2, 9);
    // Price and quantity both go in thousandths here, whatever fpDecimaisPreco and fpDecimaisQtd
    // say: a quantity of 1.5 is "00001500".
    EnviaAcaoAntiga("\x1B\xCA" + AliquotaECF + DarumaCampo(Codigo, 18) + campoDesconto +
                 DarumaValor(ValorUnitario, 3, 10) + DarumaValor(Qtd, 3, 8) + DarumaCampo(Unidade, 2) +
                 DarumaSemBrancosDireita(Descricao.substr(0, 200)) + kDarumaFF);
  } else {
    fpArredondaItemMFD = false;
    std::string codigo = DarumaCampo(Codigo, 13);
    // The share of the exact gross, for the field to round as it rounds a percentage.
    const platform::Decimal bruto = ValorUnitario * Qtd;
    // These printers take only a percentage, so an amount is turned into its share of the gross:
    // 5.00 on 2 x 25.00 is 10%. A zero gross gives zero percent, which avoids the division.
    const platform::Decimal porcento =
        percentual ? ValorDescontoAcrescimo
                   : (!bruto.Zero() ? QuocienteECF(ValorDescontoAcrescimo * DecimalECF(100), bruto) : DecimalECF(0));
    const std::string campoDesconto = std::string(desconto ? "0" : "1") + DarumaValor(porcento, 2, 4);
    const int32_t versao = InteiroECF(GetNumVersao());
    std::string descricao, preco, separador;
    char comando = 0;
    size_t largura = 0;
    platform::Decimal qtd = Qtd;
    // Firmware before 345 takes a description of exactly 30 characters and a price with two
    // decimals; later ones take a description of variable length and a price with three.
    if (versao < 345) {
      descricao = DarumaCampo(Descricao, 30);
      preco = DarumaValor(ValorUnitario, 2, 9);
      codigo += "000";
      comando = '\xD7';
      largura = 5;
      separador = ",";
    } else {
      descricao = DarumaSemBrancosDireita(Descricao.substr(0, 174)) + kDarumaFF;
      // More than two decimals need the command that takes whole thousandths: 1.234 goes as 1234
      // in 8 places, without a comma. A fourth decimal is rounded half away from zero, so 1.2345
      // goes as 1235.
      if (!CabeEmCasas(Qtd, 2)) {
        qtd = Qtd.Arredonda(3, platform::Decimal::Regra::MetadeLongeDoZero) * DecimalECF(1000);
        preco = DarumaValor(ValorUnitario, 3, 10);
        comando = '\xDF';
        largura = 8;
      } else {
        separador = ",";
        preco = DarumaValor(ValorUnitario, 3, 9);
        // This command and the one for old firmware take a code of 16 characters, the 13 of the
        // field plus three zeros; the command for thousandths keeps 13.
        codigo += "000";
        comando = '\xE1';
        largura = 6;
      }
    }
    // Here the code and discount come before price and quantity, while the MFD command begins with
    // the quantity. The order is positional and must be kept.
    EnviaAcaoAntiga(std::string("\x1B") + comando + AliquotaECF + codigo + campoDesconto + preco +
                 DarumaQuantidadeAntiga(qtd, largura, separador) + DarumaCampo(Unidade, 2) + descricao);
  }
  ZeraTotalApagar();
}

void DUVIvUZEDaruma::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                   const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  // Silently does nothing on the older printers, whose discount travelled inside the sale command.
  if (!fpMFD) return;
  const std::string campo = DarumaCampoDescontoItem(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo);
  EnviaComando(kDarumaCupomFS + "\xCA" + DarumaDigitos(NumItem, 3) + campo);
}

void DUVIvUZEDaruma::CancelaItemVendido(int32_t NumItem) {
  const std::string item = DarumaDigitos(NumItem, 3);
  if (fpMFD) {
    // Only the MFD answer carries the cancelled amount. On the older printers fpRespostasComando
    // is left as it was.
    const std::string r = EnviaComando(kDarumaCupomFS + "\xCB" + item);
    fpRespostasComando->Clear();
    fpRespostasComando->AddField("ValorCancelado", DarumaTrecho(r, 13, 11));
  } else {
    EnviaAcaoAntiga((Fs2000() ? "\x1B\xCC" : "\x1B\xCD") + item);
  }
}

void DUVIvUZEDaruma::CancelaItemVendidoParcial(int32_t NumItem, const platform::Decimal& Quantidade) {
  // Nothing is sent and no error is raised on the older printers, so a caller cannot take a plain
  // return as proof of cancellation.
  if (!fpMFD) return;
  const std::string r =
      EnviaComando(kDarumaCupomFS + "\xCC" + DarumaDigitos(NumItem, 3) + DarumaValor(Quantidade, fpDecimaisQtd, 7));
  fpRespostasComando->Clear();
  // The amount starts at character 10 here, against 13 in the answer to a full cancellation.
  fpRespostasComando->AddField("ValorCancelado", DarumaTrecho(r, 10, 11));
}

void DUVIvUZEDaruma::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& /*TipoAcrescimoDesconto*/) {
  if (fpMFD) EnviaComando(kDarumaCupomFS + "\xCD" + DarumaDigitos(NumItem, 3));
}

void DUVIvUZEDaruma::LegendaInmetroProximoItem() {
  if (fpMFD) EnviaComando("\x1C" "C\xD7" "1");
}

// --- subtotal and payments ---------------------------------------------------------------------

void DUVIvUZEDaruma::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // The sign becomes a kind: "1" for a discount or no change, "3" for a surcharge. The amount
  // follows without sign in 12 digits, so -2.50 is "1000000000250".
  const std::string campo =
      std::string(DescontoAcrescimo <= DecimalECF(0) ? "1" : "3") + DarumaValor(DescontoAcrescimo.Abs(), 2, 12);
  if (fpMFD) {
    const std::string r = EnviaComando(kDarumaCupomFS + "\xCE" + campo, 5);
    fpRespostasComando->Clear();
    fpRespostasComando->AddField("SubTotal", DarumaTrecho(r, 10, 12));
    // GetSubTotal uses this text instead of reading register 47.
    fsSubTotal = fpRespostasComando->FieldByName("SubTotal");
  } else {
    EnviaAcaoAntiga((Fs2000() ? "\x1B\xCE" : "\x1B\xF1") + campo, 5);
  }
  fsEmPagamento = true;
  // Must follow the command, so that the balance to pay already includes the discount or
  // surcharge. On the older printers this asks the printer's status.
  fsTotalAPagar = GetSubTotal().ToDouble();
  // The totals have just changed, so the kept status answer no longer describes the coupon.
  fsRet244.clear();
}

void DUVIvUZEDaruma::CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) {
  if (!fpMFD) return;
  // 'D' and 'A' are translated to the printer's digits; any other character goes as given, so a
  // caller may also pass '0' or '1' directly.
  const char tipo = TipoAcrescimoDesconto == 'D' ? '0' : TipoAcrescimoDesconto == 'A' ? '1' : TipoAcrescimoDesconto;
  EnviaComando(kDarumaCupomFS + "\xD0" + tipo);
}

void DUVIvUZEDaruma::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                     bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  const std::string valor = DarumaValor(Valor, 2, 12);
  if (fpMFD) {
    const std::string r =
        EnviaComando(kDarumaCupomFS + "\xD1" + CodFormaPagto + valor + Observacao.substr(0, 84) + kDarumaFF, 2);
    // The balance comes as a sign at character 10 and 12 digits of cents from character 11.
    const std::string saldo = DarumaTrecho(r, 11, 12);
    const bool positivo = DarumaTrecho(r, 10, 1) == "+";
    int64_t centavos = 0;
    const bool numero = TryInteiro64ECF(platform::Trim(saldo), centavos);
    // "+" with 000000001050 leaves 10.50 to pay, while another sign with 000000000500 gives -5.00.
    // An unreadable balance counts as zero.
    fsTotalAPagar = numero ? core::RoundWithDec(2, (positivo ? 1 : -1) * static_cast<double>(centavos) / 100.0) : 0;
    fpRespostasComando->Clear();
    // A positive balance keeps its 12 digits; a negative one is rewritten with its sign, as
    // "-500".
    fpRespostasComando->AddField("Saldo", positivo ? saldo : std::to_string(numero ? -centavos : 0));
  } else {
    // The answer is not used for the balance, which is reckoned just below from what
    // SubtotalizaCupom left. The subtotal must therefore come before the first payment.
    EnviaAcaoAntiga((Fs2000() ? "\x1B\xCF" : "\x1B\xF2") + CodFormaPagto + valor + Observacao.substr(0, 48) + kDarumaFF,
                 2);
    // What is left to pay is the driver's own reading (a double), the payment taken off exactly.
    fsTotalAPagar = ArredondaLongeDoZero(platform::Decimal::DeDouble(fsTotalAPagar) - Valor, 2).ToDouble();
  }
  fsEmPagamento = true;
  fsRet244.clear();
}

void DUVIvUZEDaruma::EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                                      const platform::Decimal& Valor, const std::string& Observacao) {
  // Only the MFD printers have this operation here; on the others the call returns without effect.
  if (!fpMFD) return;
  EnviaComando(kDarumaCupomFS + "\xE4" + CodFormaPagtoEstornar + CodFormaPagtoEfetivar + DarumaValor(Valor, 2, 12) +
               Observacao.substr(0, 619) + kDarumaFF);
}

// --- closing and cancelling --------------------------------------------------------------------

void DUVIvUZEDaruma::EnviaIdentificacaoConsumidor() {
  auto& c = Consumidor();
  const std::string doc = platform::Utf8ToAnsi(c.Documento());
  const std::string nome = platform::Utf8ToAnsi(c.Nome());
  const std::string endereco = platform::Utf8ToAnsi(c.Endereco());
  fsAguardaImpressao = true;
  // An MFD with version 010400 does not take this command and goes on to the ESC forms below.
  if (fpMFD && fsNumVersao != "010400")
    EnviaComando(kDarumaCupomFS + "\xF0" + TextoConsumidor());
  else if (Fs2000())
    EnviaComando("\x1B\xD0" + DarumaCampo(DarumaCampo(doc, 27) + DarumaCampo(nome, 42) + DarumaCampo(endereco, 42), 153));
  else
    EnviaComando("\x1B\xC9" + DarumaCampo(nome, 84) + DarumaCampo(endereco, 84) + DarumaCampo(doc, 84));
}

void DUVIvUZEDaruma::FechaCupom(const std::string& Observacao, int32_t IndiceBMP) {
  auto& c = Consumidor();
  // True after an MFD opening, which already carried the consumer; otherwise this is the last
  // chance to print the lines.
  if (!c.Enviado()) {
    // The coupon can still be closed without the consumer's lines; they count as printed only
    // once the printer took them.
    try {
      EnviaIdentificacaoConsumidor();
      c.SetEnviado(true);
    } catch (const std::exception& e) {
      GravaLog(std::string("Daruma: identificação do consumidor recusada: ") + e.what());
    }
  }
  // A CR ends an ESC command of the older printers: their closing text keeps its bare LFs.
  std::string texto = (fpMFD ? DarumaCRLF(Observacao) : Observacao) + kDarumaFF;
  if (fpMFD) {
    // Checked against the text before the closing command goes, while the coupon is still open.
    VerificarBmpTexto(IndiceBMP, Observacao);
    texto = DarumaBitmap(IndiceBMP) + texto;
    fsAguardaImpressao = true;
    const std::string r = EnviaComando(kDarumaCupomFS + "\xD2" "0" + texto, 5);
    fpRespostasComando->Clear();
    fpRespostasComando->AddField("COO", DarumaTrecho(r, 10, 6));
    fpRespostasComando->AddField("TotalLiquido", DarumaTrecho(r, 16, 12));
    // The net total replaces the earlier subtotal, so GetSubTotal keeps answering for the closed
    // coupon until the next opening clears it.
    fsSubTotal = fpRespostasComando->FieldByName("TotalLiquido");
  } else {
    fsAguardaImpressao = true;
    EnviaAcaoAntiga((Fs2000() ? "\x1B\xD1" : "\x1B\xF3") + texto, 10);
  }
  ZeraTotalApagar();
}

// The COO given is ignored: the printer cancels the document it holds as cancellable.
void DUVIvUZEDaruma::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  // Cleared first, so that GetNumCupom below reads the current number from the printer rather than
  // the one kept at opening.
  fsNumCupom.clear();
  if (fpMFD) {
    const std::string r46 = EnviaComando("\x1CR\xC8" "046");
    if (DarumaTrecho(r46, 6, 1) == "0") throw EZUZiECFCMDInvalido("Não existe documento para cancelar.");
    // The linked documents issued after the coupon are closed and cancelled first.
    try {
      const std::string r50 = DarumaTrecho(EnviaComando("\x1CR\xC8" "050"), 6, 6);
      int32_t cancelavel = 0, atual = 0;
      // A register that is not a number gives no bound: nothing is walked rather than every COO.
      if (TryInteiroECF(r50, cancelavel) && TryInteiroECF(GetNumCupom(), atual)) {
        // Goes down from the newest document and stops at the cancellable one: with 123
        // cancellable and 125 current, it cancels 125 and then 124. The closing command goes
        // before and after each cancellation.
        while (cancelavel < atual) {
          EnviaComando(kDarumaCupomFS + "\xD6", 15);
          EnviaComando(kDarumaCupomFS + "\xDA" + DarumaDigitos(atual, 6) + "\xFF\xFF\xFF", 15);
          EnviaComando(kDarumaCupomFS + "\xD6", 15);
          --atual;
        }
      }
    } catch (const std::exception& e) {
      // A failure here does not stop the cancelling of the coupon itself, whose own command then
      // succeeds or raises its error.
      GravaLog(std::string("Daruma: documentos vinculados não cancelados: ") + e.what());
    }
    fsAguardaImpressao = true;
    const std::string r = EnviaComando(kDarumaCupomFS + "\xD3", 15);
    fpRespostasComando->Clear();
    fpRespostasComando->AddField("COO", DarumaTrecho(r, 10, 6));
    fpRespostasComando->AddField("CCF", DarumaTrecho(r, 16, 6));
    fpRespostasComando->AddField("ValorCancelado", DarumaTrecho(r, 22, 12));
    fsNumCupom.clear();
    fsNumCCF.clear();
  } else {
    fsAguardaImpressao = true;
    EnviaAcaoAntiga(Fs2000() ? "\x1B\xD3" : "\x1B\xCE", 15);
  }
  ZeraTotalApagar();
  // Closes whatever document the printer still reports as open after the cancellation.
  FechaRelatorio();
}

platform::Decimal DUVIvUZEDaruma::GetSubTotal() {
  // Digits with the cents implied, no sign.
  const TFormaLidaECF forma{.Casas = 2, .BrancoZero = true};
  std::string texto;
  if (fpMFD) {
    if (!fsSubTotal.empty()) {
      const platform::Decimal s = DecimalLidoECF(fsSubTotal, forma);
      // A kept subtotal of zero is not trusted as an answer and gives way to the register.
      if (s > DecimalECF(0)) return s;
    }
    texto = RetornaInfoECF("47");
  } else if (Fs2000()) {
    const std::string r = EnviaComando("\x1B\xEB");
    texto = r.compare(0, 1, ":") == 0 ? DarumaTrecho(r, 29, 12) : "0";
  } else {
    const std::string r = EnviaComando("\x1B\xEF");
    if (r.compare(0, 3, ":\x1B\xEF") == 0)
      texto = VersaoNumero(0) < 345 ? DarumaTrecho(r, 31, 21) : DarumaTrecho(r, 29, 14);
    else
      texto = "0";
  }
  // The last two digits are cents: 000000012345 reads as 123.45.
  return DecimalLidoECF(texto, forma);
}

double DUVIvUZEDaruma::GetTotalPago() {
  if (fpMFD) return DarumaCentesimos(RetornaInfoECF("48"));
  // This value marks that no balance has been set, so nothing has been paid yet.
  if (fsTotalAPagar == -987654) return 0;
  // Paid is the subtotal less what is left: 100.00 with 30.00 to pay gives 70.00.
  return core::RoundWithDec(2, GetSubTotal().ToDouble() - fsTotalAPagar);
}

// --- non-fiscal receipts -----------------------------------------------------------------------

void DUVIvUZEDaruma::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) {
  fsNumCupom.clear();
  fsSubTotal.clear();
  // The older printers get no opening command; their receipt begins with RegistraItemNaoFiscal.
  if (fpMFD)
    EnviaComando(kDarumaCupomFS + "\xDB" + platform::Trim(CPF_CNPJ) + kDarumaFF + platform::Trim(Nome) + kDarumaFF +
                 platform::Trim(Endereco) + kDarumaFF);
  fsRet244.clear();
}

void DUVIvUZEDaruma::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) {
  // Obs is printed only by the older printers, cut to 40 characters; the MFD command has no place
  // for it.
  if (fpMFD)
    EnviaComando(kDarumaCupomFS + "\xDC" + CodCNF + DarumaValor(Valor, 2, 11) + std::string(12, '0'));
  else
    EnviaComando("\x1B\xD9" + CodCNF + std::string(13, '0') + DarumaValor(Valor, 2, 12) + Obs.substr(0, 40) +
                 kDarumaFF);
  fsRet244.clear();
}

void DUVIvUZEDaruma::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (fpMFD)
    EnviaComando(kDarumaCupomFS + "\xDF" + (DescontoAcrescimo <= DecimalECF(0) ? "1" : "3") +
                 DarumaValor(DescontoAcrescimo.Abs(), 2, 12));
  fsRet244.clear();
}

void DUVIvUZEDaruma::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                              const std::string& Observacao, bool ImprimeVinculado) {
  // The older printers share the coupon's payment, which also updates fsTotalAPagar and
  // fsEmPagamento. The MFD branch leaves both alone.
  if (fpMFD)
    EnviaComando(kDarumaCupomFS + "\xE1" + CodFormaPagto + DarumaValor(Valor, 2, 12) + Observacao.substr(0, 84) +
                 kDarumaFF);
  else
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
  fsRet244.clear();
}

void DUVIvUZEDaruma::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  if (fpMFD) {
    VerificarBmpTexto(IndiceBMP, Observacao);
    // The cut comes after the line ends are converted, so the added CRs count towards the 619
    // characters; the bitmap sequence does not.
    EnviaComando(kDarumaCupomFS + "\xE2" + DarumaBitmap(IndiceBMP) + DarumaCRLF(Observacao).substr(0, 619) + kDarumaFF);
  }
  fsEmPagamento = false;
  fsRet244.clear();
}

void DUVIvUZEDaruma::CancelaNaoFiscal() {
  fsNumCupom.clear();
  if (fpMFD)
    EnviaComando(kDarumaCupomFS + "\xE5");
  else
    CancelaCupom(0);
  fsRet244.clear();
}

void DUVIvUZEDaruma::CancelaItemNaoFiscal(int32_t AItem) { EnviaComando(kDarumaCupomFS + "\xDD" + DarumaDigitos(AItem, 3)); }

// Runs a whole receipt: opening, one item, subtotal, payment and closing. The steps go through
// Owner() rather than directly to this driver. The opening stands outside the try, so a refused
// opening triggers no cancellation.
void DUVIvUZEDaruma::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                       const std::string& CodFormaPagto, const std::string& Obs,
                                       int32_t IndiceBMP) {
  fsNumCupom.clear();
  // Checked before the opening, so a bad bitmap index or text leaves no receipt open.
  VerificarBmpTexto(IndiceBMP, Obs);
  auto& c = Owner();
  c.AbreNaoFiscal("", "", "");
  try {
    c.RegistraItemNaoFiscal(CodCNF, Valor, "");
    try {
      c.SubtotalizaNaoFiscal(DecimalECF(0), "");
      c.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (const std::exception& e) {
      // The closing that follows tells whether the receipt can still be finished.
      GravaLog(std::string("Daruma: ") + e.what());
    }
    // Obs is converted back to UTF-8 for the owner's method.
    c.FechaNaoFiscal(platform::AnsiToUtf8(Obs), IndiceBMP);
  } catch (...) {
    try {
      c.CancelaNaoFiscal();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first error is the one to report
    }
    // The caller gets the error that stopped the receipt, after the attempt to cancel it.
    throw;
  }
}

void DUVIvUZEDaruma::Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                             const std::string& DescricaoFPG, int32_t IndiceBMP) {
  fsNumCupom.clear();
  VerificarBmpTexto(IndiceBMP, Obs);
  // Only the MFD printers have a single command for this; the others follow the driver base.
  if (!fpMFD) return DUVIvUZEClass::Sangria(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
  // The bitmap sequence is part of the text here, so it counts towards the 619 characters.
  const std::string texto = (IndiceBMP > 0 ? "\x1B" "B" + std::to_string(IndiceBMP) : "") + Obs;
  EnviaComando(kDarumaCupomFS + "\xE3" + DarumaValor(Valor, 2, 11) + texto.substr(0, 619) + kDarumaFF);
}

void DUVIvUZEDaruma::Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                                const std::string& DescricaoFPG, int32_t IndiceBMP) {
  fsNumCupom.clear();
  VerificarBmpTexto(IndiceBMP, Obs);
  if (!fpMFD) return DUVIvUZEClass::Suprimento(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
  const std::string texto = (IndiceBMP > 0 ? "\x1B" "B" + std::to_string(IndiceBMP) : "") + Obs;
  EnviaComando(kDarumaCupomFS + "\xEC" + DarumaValor(Valor, 2, 11) + texto.substr(0, 619) + kDarumaFF);
}

// --- linked coupons ----------------------------------------------------------------------------

std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> DUVIvUZEDaruma::AchaCNFVincIndice(const std::string& Indice) {
  // The index is compared as text, so "1" does not find "01". A missing list gives the same null
  // as an index not found.
  const auto lista = GetComprovantesNaoFiscaisVinculado();
  if (lista)
    for (const auto& c : *lista)
      if (c->Indice == Indice) return c;
  return nullptr;
}

void DUVIvUZEDaruma::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                        const std::string& CodComprovanteNaoFiscal, const platform::Decimal& Valor) {
  fsNumCupom.clear();
  std::string coo = platform::Trim(COO);
  // "123" becomes "000123"; a longer number is not cut.
  if (coo.size() < 6) coo.insert(0, 6 - coo.size(), '0');
  const std::string valor = DarumaValor(Valor, 2, 12);
  if (fpMFD) {
    std::string codigo = platform::Trim(CodFormaPagto);
    // A payment method given by letter becomes its place in the alphabet: "A" or "a" is "01" and
    // "C" is "03". Setting bit 0x20 lowers the case, and only the first letter counts.
    if (DarumaSoLetras(codigo)) codigo = DarumaDigitos((codigo[0] | 0x20) - 'a' + 1, 2);
    fsAguardaImpressao = true;
    EnviaComando(kDarumaCupomFS + "\xD4" + codigo + "01" + coo + valor + TextoConsumidor());
    Consumidor().SetEnviado(true);
    // Tells LinhaRelatorioGerencial which line command to use, sparing a reading of register 56.
    fsTipoRel = 'V';
  } else if (Fs2000()) {
    fsAguardaImpressao = true;
    EnviaComando("\x1B\xD5" + CodFormaPagto + coo + valor, 8);
  } else {
    const auto fpg = AchaFPGIndice(CodFormaPagto);
    if (!fpg) throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
    std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> cnf;
    if (!CodComprovanteNaoFiscal.empty()) {
      cnf = AchaCNFVincIndice(CodComprovanteNaoFiscal);
      if (!cnf) throw EZUZiECFErro("Comprovante NÃO Fiscal Vinculado: " + CodComprovanteNaoFiscal + " não cadastrado.");
    } else {
      // Without a code, the receipt is the one registered under the same description as the
      // payment method.
      cnf = AchaCNFVincDescricao(fpg->Descricao);
      if (!cnf)
        throw EZUZiECFErro("Não existe nenhum Comprovante NÃO Fiscal Vinculado com a Descrição: " + fpg->Descricao);
    }
    // Set only after the lookups, so an unregistered method or receipt does not leave the flag on
    // for some later command.
    fsAguardaImpressao = true;
    EnviaComando("\x1B\xDB" + cnf->Indice + fpg->Indice + coo + valor, 8);
  }
}

// Shares the splitting of the report lines; fsTipoRel decides there which of the two commands
// goes.
void DUVIvUZEDaruma::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void DUVIvUZEDaruma::SegundaViaVinculado() {
  fsNumCupom.clear();
  EnviaComando(kDarumaCupomFS + "\xD8");
}

void DUVIvUZEDaruma::ReimpressaoVinculado() {
  fsNumCupom.clear();
  EnviaComando(kDarumaCupomFS + "\xD9");
}

// --- management reports ------------------------------------------------------------------------

void DUVIvUZEDaruma::AbreRelatorioGerencial(int32_t Indice) {
  fsNumCupom.clear();
  const std::string indice = DarumaDigitos(Indice, 2);
  if (fpMFD) {
    // Zero or a negative index means report "01" and is not looked up; any other must be
    // registered. The older printers ignore the index.
    if (Indice > 0 && !AchaRGIndice(indice)) throw EZUZiECFErro("Relatório Gerencial: " + indice + " não foi cadastrado.");
    fsAguardaImpressao = true;
    EnviaComando(kDarumaCupomFS + "\xE6" + (Indice <= 0 ? std::string("01") : indice), 5);
    fsTipoRel = 'G';
  } else {
    fsAguardaImpressao = true;
    EnviaComando(Fs2000() ? "\x1B\xD6" : "\x1B\xD3", 30);
  }
}

void DUVIvUZEDaruma::LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) {
  std::string texto = DarumaQuebraColunas(Linha, fpColunas);
  if (!fpMFD) {
    std::vector<std::string> linhas;
    size_t ini = 0;
    for (;;) {
      const size_t lf = texto.find('\n', ini);
      linhas.push_back(texto.substr(ini, lf == std::string::npos ? std::string::npos : lf - ini));
      // An LF at the very end closes the last line and adds no empty one: "a\n" is one command,
      // while "a\n\nb" is three. An empty text still sends one blank line.
      if (lf == std::string::npos || lf + 1 == texto.size()) break;
      ini = lf + 1;
    }
    for (const auto& l : linhas) EnviaComando((Fs2000() ? "\x1B\xD7" : "\x1B\xD5") + l + "\n");
    return;
  }
  VerificarBmpTexto(IndiceBMP, Linha);
  // The kind is unknown when the document was not opened through this object. The printer then
  // says which one is open: "4" is a report and "3" a linked coupon.
  if (fsTipoRel != 'G' && fsTipoRel != 'V') {
    const std::string r56 = RetornaInfoECF("56");
    fsTipoRel = r56 == "4" ? 'G' : r56 == "3" ? 'V' : ' ';
  }
  while (!texto.empty()) {
    size_t n = texto.size();
    bool nasColunas = false;
    if (n >= 620) {
      // Cuts after the last LF among the first 619 characters, so a printed line is not split
      // between two commands.
      const size_t lf = texto.rfind('\n', 618);
      if (lf != std::string::npos) {
        n = lf + 1;
      } else {
        // Reached only when fpColunas is above 618, zero or negative, since otherwise the wrapping
        // has put an LF within reach. The minimum of 1 guarantees that the loop advances.
        n = static_cast<size_t>(std::max(1, fpColunas));
        nasColunas = true;
      }
    }
    const std::string bloco = texto.substr(0, n);
    // One unit of waiting for every four lines: 40 LFs give 10.
    const auto tempo = static_cast<int32_t>(std::count(bloco.begin(), bloco.end(), '\n') / 4);
    // Only a long block keeps the printer busy long enough to wait for its print end.
    if (tempo > 3) fsAguardaImpressao = true;
    EnviaComando(kDarumaCupomFS + (fsTipoRel == 'V' ? "\xD5" : "\xE7") + DarumaBitmap(IndiceBMP) + bloco + kDarumaFF,
                 tempo);
    texto.erase(0, n);
    // The block already ended at the column limit, so the LF that follows it would print an empty
    // line. Only that one is dropped.
    if (nasColunas && bloco.back() != '\n' && !texto.empty() && texto[0] == '\n') texto.erase(0, 1);
  }
}

// Asks the printer what is open and closes only that, so it may be called with nothing open, as
// CancelaCupom does.
void DUVIvUZEDaruma::FechaRelatorio() {
  if (fpMFD) {
    const std::string r56 = platform::Trim(RetornaInfoECF("56"));
    // "2" is closed as a non-fiscal receipt, "3" as a linked coupon and "4" as a report. Any other
    // state sends nothing.
    const char* fecha = r56 == "2" ? "\xE2" : r56 == "3" ? "\xD6" : r56 == "4" ? "\xE8" : nullptr;
    if (fecha != nullptr) EnviaComando(kDarumaCupomFS + fecha, 8);
    // Forgotten so that a later line does not use the command of the document just closed.
    fsTipoRel = ' ';
  } else if (Fs2000()) {
    const std::string r = EnviaComando("\x1B\xEB");
    // The size is checked first because a short answer has no state character; such an answer
    // closes nothing.
    if (r.size() >= 7 && r[6] >= '2' && r[6] <= '5') {
      fsAguardaImpressao = true;
      EnviaComando("\x1B\xD8", 8);
    }
  } else {
    const std::string r = EnviaComando("\x1B\xEF");
    // This family has its state one place further on, at character 8, with its own values: only
    // '0' and '3' call for closing.
    if (r.size() >= 8 && (r[7] == '0' || r[7] == '3')) {
      fsAguardaImpressao = true;
      EnviaComando("\x1B\xD4", 8);
    }
  }
}

}  // namespace vx::fiscalprinter
