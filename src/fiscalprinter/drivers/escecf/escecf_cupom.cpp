// The ESC/ECF printer's documents: the fiscal coupon from opening to cancelling, non-fiscal
// receipts, withdrawals and supplies, management reports and the receipts linked to a payment
// (CCD) with their reversal, and the text and formatting tags report lines go through. Most
// commands leave a few of their answer's values in the answer cache, which the getters and
// the linked-receipt opening read back.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/epson/epson.h"
#include "fiscalprinter/drivers/escecf/escecf.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Equals the 512 bytes GetComando cuts the parameter block to; report text beyond it would be
// lost, so LinhaRelatorioGerencial splits before sending.
constexpr size_t kEscECFCupomBloco = 512;
constexpr char kEscECFCupomESC = '\x1B';

// Decided by the first letter after trimming, in either case: " desconto" is a discount. Anything
// else, an empty text included, counts as a surcharge.
bool EscECFCupomDesconto(const std::string& tipo) {
  const std::string t = platform::UpperAscii(platform::Trim(tipo));
  return !t.empty() && t[0] == 'D';
}

// Counts bytes and returns shorter texts whole.
std::string EscECFCupomCorta(const std::string& texto, size_t n) { return texto.substr(0, n); }

}  // namespace

// --- the answer cache --------------------------------------------------------------------------

void DUVIvUZEEscECF::GuardaCampos(std::initializer_list<const char*> nomes, size_t de, bool limpa) {
  // The clearing comes before the length check, so with `limpa` a short answer leaves the cache
  // empty rather than holding the previous document's values.
  if (limpa) fpRespostasComando->Clear();
  const auto& p = fsEscECFResposta->Params();
  // All or nothing: three names against an answer of two parameters write no field. Parameters
  // beyond the last name are ignored.
  if (p.size() < de + nomes.size()) return;
  size_t i = de;
  for (const char* nome : nomes) fpRespostasComando->AddField(nome, p[i++]);
}

// Appends document digits, name and address to the command being built, so it must run after
// SetCMD, which clears the parameters, and at the place where the command expects these three.
void DUVIvUZEEscECF::GuardaConsumidor() {
  const DUVIvUZEConsumidor& c = *fpConsumidor;
  fsEscECFComando->AddParamString(EscECFCupomCorta(core::TrazSomenteNumeros(c.Documento()), 14));
  fsEscECFComando->AddParamString(EscECFCupomCorta(c.Nome(), 30));
  fsEscECFComando->AddParamString(EscECFCupomCorta(c.Endereco(), 79));
}

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZEEscECF::AbreCupom() {
  fsEscECFComando->SetCMD(1);
  GuardaConsumidor();
  EnviaComando("");
  // Set after the command has gone through: FechaCupom then does not send the consumer a second
  // time, while a refused opening leaves the flag as it was.
  fpConsumidor->SetEnviado(true);
  fsEmPagamento = false;
  // Emptying the cache also drops the NumPagtos, TotalPago and Pagto entries of the previous
  // coupon, so EfetuaPagamento starts counting from zero.
  GuardaCampos({"COO", "DataHora", "VendaBruta", "NumSerie"}, 0, true);
  SalvaRespostasMemoria(false);
}

// The sale and its discount are two commands: the item goes first, then
// DescontoAcrescimoItemAnterior acts on it. A discount of zero or below sends no second command.
void DUVIvUZEEscECF::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                               const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                               const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                               const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                               int32_t /*CodDepartamento*/) {
  // The discount's field (as DescontoAcrescimoItemAnterior writes it) is written before the item
  // goes: a discount the printer cannot take refuses the whole sale.
  if (ValorDescontoAcrescimo > DecimalECF(0)) EscreveCampoECF(ValorDescontoAcrescimo, devices::CampoNumerico("escecf", 2, 0));
  std::string codigo = EscECFCupomCorta(Codigo, 14);
  // Codes have 3 to 14 bytes, short ones filled with zeros on the left: "7" becomes "007".
  if (codigo.size() < 3) codigo = std::string(3 - codigo.size(), '0') + codigo;
  fsEscECFComando->SetCMD(2);
  fsEscECFComando->AddParamString(codigo);
  fsEscECFComando->AddParamString(EscECFCupomCorta(Descricao, 233));
  fsEscECFComando->AddParamString(AliquotaECF);
  fsEscECFComando->AddParamString(platform::Trim(EscECFCupomCorta(core::LetrasENumeros(Unidade), 3)));
  // Each scaled number is followed by the decimals it was scaled with. With 3 quantity decimals,
  // 1.5 goes as 1500 and then 3; changing one without the other would shift the value by powers of
  // ten.
  fsEscECFComando->AddParamDecimal(fpDecimaisQtd, Qtd);
  fsEscECFComando->AddParamInteger(fpDecimaisQtd);
  fsEscECFComando->AddParamDecimal(fpDecimaisPreco, ValorUnitario);
  fsEscECFComando->AddParamInteger(fpDecimaisPreco);
  fsEscECFComando->AddParamString(fpArredondaItemMFD ? "A" : "T");
  EnviaComando("");
  fsEmPagamento = false;
  GuardaCampos({"NumUltItem", "TotalItem", "SubTotal"});
  // The sale moved the printer's gross total, hence true: with the old total in the file, the next
  // activation would discard the cache.
  SalvaRespostasMemoria(true);
  // By now the item is registered and saved, so an error from this call does not undo the sale.
  if (ValorDescontoAcrescimo > DecimalECF(0))
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
}

// The first parameter is 0 for a discount and 1 for a surcharge, the second 0 for a percentage and
// 1 for an amount. Both kinds carry two decimals, so 5% and 5.00 both go as 500. VendeItem passes
// item 0 for the one it has just sold.
void DUVIvUZEEscECF::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                   const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  fsEscECFComando->SetCMD(27);
  fsEscECFComando->AddParamInteger(EscECFCupomDesconto(DescontoAcrescimo) ? 0 : 1);
  fsEscECFComando->AddParamInteger(platform::Trim(TipoDescontoAcrescimo) == "%" ? 0 : 1);
  fsEscECFComando->AddParamDecimal(2, ValorDescontoAcrescimo);
  fsEscECFComando->AddParamInteger(NumItem);
  EnviaComando("");
  GuardaCampos({"TotalItem", "SubTotal"});
  SalvaRespostasMemoria(false);
}

void DUVIvUZEEscECF::CancelaItemVendido(int32_t NumItem) {
  fsEscECFComando->SetCMD(3);
  fsEscECFComando->AddParamInteger(NumItem);
  EnviaComando("");
  // Just the subtotal is replaced; NumUltItem and TotalItem keep the values of the earlier
  // answers.
  GuardaCampos({"SubTotal"});
  SalvaRespostasMemoria(false);
}

void DUVIvUZEEscECF::CancelaItemVendidoParcial(int32_t NumItem, const platform::Decimal& Quantidade) {
  fsEscECFComando->SetCMD(151);
  fsEscECFComando->AddParamInteger(NumItem);
  // The scale is fixed at three decimals and is not sent, unlike in VendeItem: 1.5 goes as 1500
  // whatever fpDecimaisQtd holds.
  fsEscECFComando->AddParamDecimal(3, Quantidade);
  EnviaComando("");
  GuardaCampos({"TotalItem", "SubTotal"});
  SalvaRespostasMemoria(false);
}

void DUVIvUZEEscECF::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  fsEscECFComando->SetCMD(28);
  // Same coding as command 27: 0 for a discount, 1 for a surcharge.
  fsEscECFComando->AddParamInteger(EscECFCupomDesconto(TipoAcrescimoDesconto) ? 0 : 1);
  fsEscECFComando->AddParamInteger(NumItem);
  EnviaComando("");
  GuardaCampos({"TotalItem", "SubTotal"});
  SalvaRespostasMemoria(false);
}

// The sign chooses the kind and the amount goes without it: -2.50 sends 0, 1, 250 and +2.50 sends
// 1, 1, 250. With zero no command is sent and the coupon is just marked as in payment.
void DUVIvUZEEscECF::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (!DescontoAcrescimo.Zero()) {
    fsEscECFComando->SetCMD(29);
    fsEscECFComando->AddParamInteger(DescontoAcrescimo < DecimalECF(0) ? 0 : 1);
    fsEscECFComando->AddParamInteger(1);
    fsEscECFComando->AddParamDecimal(2, DescontoAcrescimo.Abs());
    EnviaComando("");
    GuardaCampos({"SubTotal"});
    SalvaRespostasMemoria(false);
  }
  // CancelaCupomDoc reads this mark to decide whether a refused cancellation deserves a second
  // try.
  fsEmPagamento = true;
}

void DUVIvUZEEscECF::CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) {
  fsEscECFComando->SetCMD(30);
  // The character is wrapped in a text so that the common discount test applies.
  fsEscECFComando->AddParamInteger(EscECFCupomDesconto(std::string(1, TipoAcrescimoDesconto)) ? 0 : 1);
  EnviaComando("");
  GuardaCampos({"SubTotal"});
  SalvaRespostasMemoria(false);
}

// Registers the payment, then adds it to the list in the cache from which AbreCupomVinculado later
// works out the payment's sequence number.
void DUVIvUZEEscECF::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                     bool /*ImprimeVinculado*/, int32_t CodMeioPagamento) {
  // Means of payment outside 1 to 7 are sent as 7: 0 and 9 both become 7, while 3 stays 3.
  const int32_t meio = CodMeioPagamento < 1 || CodMeioPagamento > 7 ? 7 : CodMeioPagamento;
  fsEscECFComando->SetCMD(4);
  fsEscECFComando->AddParamString(CodFormaPagto);
  fsEscECFComando->AddParamDecimal(2, Valor);
  fsEscECFComando->AddParamInteger(1);
  fsEscECFComando->AddParamString(EscECFCupomCorta(Observacao, 84));
  fsEscECFComando->AddParamInteger(meio);
  EnviaComando("");

  TZUZiInformacoes& info = *fpRespostasComando;
  int32_t n = 0;
  double pago = 0;
  // An absent field raises, so on the first payment both the count and the total keep their zero.
  try {
    n = info.AsInteger("NumPagtos");
  } catch (const EZUZiECFErro&) {  // NOLINT(bugprone-empty-catch): the coupon's first payment
  }
  try {
    pago = info.AsFloat("TotalPago");
  } catch (const EZUZiECFErro&) {  // NOLINT(bugprone-empty-catch): nothing paid yet
  }
  const auto& p = fsEscECFResposta->Params();
  const std::string aPagar = p.empty() ? "000" : p[0];
  ++n;
  info.AddField("NumPagtos", std::to_string(n));
  // AbreCupomVinculado splits this entry at the bars, reading the code before the first and the
  // amount between the first and second. The order of the parts must stay the same in both
  // methods.
  info.AddField("Pagto" + std::to_string(n), CodFormaPagto + "|" + TextoDoValor(Valor) + "|" + std::to_string(meio));
  info.AddField("TotalAPagar", aPagar);
  // Added as integer hundredths, which keeps binary rounding out of the running total: 10.10 and
  // then 5.05 store 1010 + 505 = 1515.
  info.AddField("TotalPago", std::to_string(EscECFCentesimos(Valor) + EscECFCentesimos(pago)));
  SalvaRespostasMemoria(false);
}

// One command moves the amount from the first form of payment to the second, so the order of the
// two codes decides which one is reversed.
void DUVIvUZEEscECF::EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                                      const platform::Decimal& Valor, const std::string& Observacao) {
  fsEscECFComando->SetCMD(19);
  fsEscECFComando->AddParamString(CodFormaPagtoEstornar);
  fsEscECFComando->AddParamString(CodFormaPagtoEfetivar);
  fsEscECFComando->AddParamDecimal(2, Valor);
  fsEscECFComando->AddParamInteger(1);
  fsEscECFComando->AddParamString(EscECFCupomCorta(Observacao, 84));
  EnviaComando("");
  GuardaCampos({"COO", "DataHora", "VendaBruta", "NumSerie"});
  SalvaRespostasMemoria(false);
}

void DUVIvUZEEscECF::EnviaConsumidor() {
  fsEscECFComando->SetCMD(149);
  GuardaConsumidor();
  try {
    EnviaComando("");
  } catch (const platform::Exception&) {  // NOLINT(bugprone-empty-catch): the close goes on without it
  }
  // Marked as sent even after a refusal, so the close does not try again.
  fpConsumidor->SetEnviado(true);
}

void DUVIvUZEEscECF::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  // Must come before SetCMD(5): EnviaConsumidor builds its own command in the same object and
  // would wipe parameters already added for the close.
  if (!fpConsumidor->Enviado()) EnviaConsumidor();
  fsEscECFComando->SetCMD(5);
  fsEscECFComando->AddParamInteger(0);
  fsEscECFComando->AddParamInteger(1);
  fsEscECFComando->AddParamString(AjustaComandosControleImpressao(Observacao));
  EnviaComando("");
  fsEmPagamento = false;
  // The cache is not emptied here: the payment entries must outlive the coupon for the linked
  // receipts opened after it.
  GuardaCampos({"COO", "DataHora", "VendaBruta"});
  SalvaRespostasMemoria(false);
}

// --- non-fiscal receipts -----------------------------------------------------------------------

void DUVIvUZEEscECF::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) {
  // A blank document number keeps the consumer already set instead of replacing it with blanks.
  if (!platform::Trim(CPF_CNPJ).empty()) fpConsumidor->AtribuiConsumidor(CPF_CNPJ, Nome, Endereco);
  fsEscECFComando->SetCMD(16);
  // Copied into the command before Zera empties the consumer; the other way round the receipt
  // would open without the data.
  GuardaConsumidor();
  fpConsumidor->Zera();
  EnviaComando("");
  fsEmPagamento = false;
  GuardaCampos({"COO", "DataHora", "VendaBruta", "NumSerie"}, 0, true);
  SalvaRespostasMemoria(false);
}

void DUVIvUZEEscECF::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  fsEscECFComando->SetCMD(17);
  fsEscECFComando->AddParamString(CodCNF);
  fsEscECFComando->AddParamDecimal(2, Valor);
  EnviaComando("");
  fsEmPagamento = false;
  GuardaCampos({"NumUltItem", "SubTotal"});
  // As with a sold item, the gross total is read again before the cache is written.
  SalvaRespostasMemoria(true);
}

void DUVIvUZEEscECF::FechaNaoFiscal(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  // Sent before command 18 is built, because both use the one command object.
  if (!fpConsumidor->Enviado()) EnviaConsumidor();
  fsEscECFComando->SetCMD(18);
  fsEscECFComando->AddParamInteger(1);
  // The closing text is fitted to the printer's width and held to eight lines.
  fsEscECFComando->AddParamString(AjustaLinhasColunas(Observacao, 8));
  EnviaComando("");
  fsEmPagamento = false;
  GuardaCampos({"COO", "DataHora", "VendaBruta"});
  SalvaRespostasMemoria(false);
}

// Sangria and Suprimento share this and differ in `Tipo` alone. Since it starts a new document,
// the cache is emptied and any payment list in it goes too.
void DUVIvUZEEscECF::MovimentoCaixa(int32_t Tipo, const platform::Decimal& Valor, const std::string& Obs) {
  fsEscECFComando->SetCMD(23);
  fsEscECFComando->AddParamInteger(Tipo);
  fsEscECFComando->AddParamDecimal(2, Valor);
  fsEscECFComando->AddParamString(AjustaLinhasColunas(Obs, 8));
  EnviaComando("");
  GuardaCampos({"COO", "DataHora", "VendaBruta", "NumSerie"}, 0, true);
  SalvaRespostasMemoria(false);
}

void DUVIvUZEEscECF::Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string&, const std::string&, int32_t) {
  MovimentoCaixa(2, Valor, Obs);
}

void DUVIvUZEEscECF::Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string&, const std::string&,
                                int32_t) {
  MovimentoCaixa(1, Valor, Obs);
}

// --- reports and linked receipts ---------------------------------------------------------------

void DUVIvUZEEscECF::AbreRelatorioGerencial(int32_t Indice) {
  fsEscECFComando->SetCMD(12);
  // Report numbers start at 1; zero and negative indexes open the first report.
  fsEscECFComando->AddParamInteger(std::max(1, Indice));
  EnviaComando("");
  GuardaCampos({"COO", "DataHora", "VendaBruta", "NumSerie"}, 0, true);
  SalvaRespostasMemoria(false);
}

// Fits the text to the width, restores the escaped breaks, adds the control bytes and sends the
// result in pieces of at most 512 bytes, one command 9 each.
void DUVIvUZEEscECF::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  const std::string esc(1, kEscECFCupomESC);
  // The printer's own escaped line breaks survive the fitting under stand-in bytes.
  std::string texto = SubstituiTexto(SubstituiTexto(Linha, esc + "\r", esc + "\xD5"), esc + "\n", esc + "\xD2");
  texto = AjustaLinhasColunas(texto, 0);
  // The real breaks must be back before AjustaComandosControleImpressao runs, as it looks for ESC
  // right before an LF.
  texto = SubstituiTexto(SubstituiTexto(texto, esc + "\xD5", esc + "\r"), esc + "\xD2", esc + "\n");
  texto = AjustaComandosControleImpressao(texto);

  const size_t colunas = static_cast<size_t>(std::max(1, fpColunas));
  while (!texto.empty()) {
    size_t n = texto.size();
    if (n > kEscECFCupomBloco) {
      // The search starts at byte 511, so a piece ending after the LF it finds has at most 512
      // bytes and splits no line.
      const size_t lf = texto.rfind('\n', kEscECFCupomBloco - 1);
      n = lf == std::string::npos ? 0 : lf + 1;
      // Without an LF in reach the cut falls on a whole number of lines: 48 columns give 10 x 48 =
      // 480 bytes, 57 columns give 8 x 57 = 456.
      if (n == 0) n = (kEscECFCupomBloco / colunas) * colunas;
    }
    std::string pedaco = texto.substr(0, n);
    // A full piece gives up its closing LF and goes out with 511 bytes. `n` is unchanged, so the
    // LF is still erased from the text and does not open the next piece.
    if (pedaco.size() == kEscECFCupomBloco && pedaco.back() == '\n') pedaco.pop_back();
    fsEscECFComando->SetCMD(9);
    fsEscECFComando->AddParamString(pedaco);
    // One second for every four line feeds, rounded down: 10 give 2 and 3 give 0. It has to follow
    // SetCMD, which clears the time-out.
    fsEscECFComando->SetTimeOut(static_cast<int32_t>(std::count(pedaco.begin(), pedaco.end(), '\n') / 4));
    EnviaComando("");
    // After a piece that is exactly one line wide and has no LF of its own, an LF waiting at the
    // start of the rest is skipped with it.
    if (n == colunas && !pedaco.empty() && pedaco.back() != '\n' && n < texto.size() && texto[n] == '\n') ++n;
    texto.erase(0, std::min(n, texto.size()));
  }
}

// Finds the payment among those EfetuaPagamento recorded and sends its sequence number with
// command 8. An entry already used carries a "*" before its code, so two equal payments of form 02
// give sequence 1 on the first call and, outside Epson, 2 on the second.
void DUVIvUZEEscECF::AbreCupomVinculado(const std::string& /*COO*/, const std::string& CodFormaPagto,
                                        const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& Valor) {
  TZUZiInformacoes& info = *fpRespostasComando;
  int32_t seq = 1;
  int32_t i = 1;
  bool achou = false;
  std::string entrada;
  int32_t total = 0;
  try {
    total = info.AsInteger("NumPagtos");
  } catch (const EZUZiECFErro&) {  // NOLINT(bugprone-empty-catch): no payment recorded, the first
  }
  // With one payment or none there is nothing to choose: the sequence stays 1 and no entry is
  // marked.
  if (total > 1) {
    while (i <= total) {
      try {
        entrada = info.FieldByName("Pagto" + std::to_string(i));
      } catch (const EZUZiECFErro&) {
        entrada.clear();
      }
      const size_t barra = entrada.find('|');
      const std::string codigo = entrada.substr(0, barra);
      // A used entry reads "*02" and so does not equal "02"; it is passed over here but still
      // counts towards the sequence below.
      if (codigo == CodFormaPagto) {
        // `valor` stays 0 when the caller gives no amount, so the comparison below then accepts
        // the first unused entry of this form.
        double valor = 0;
        if (Valor > DecimalECF(0) && barra != std::string::npos) {
          const size_t barra2 = entrada.find('|', barra + 1);
          if (barra2 != std::string::npos && !core::TryStrToFloat(entrada.substr(barra + 1, barra2 - barra - 1), valor))
            valor = 0;
        }
        // Compared in hundredths, so that the two amounts match without depending on binary
        // fractions.
        if (EscECFCentesimos(Valor) == EscECFCentesimos(valor)) {
          entrada = "*" + entrada;
          achou = true;
          break;
        }
      }
      ++i;
      // On Epson the sequence counts just the forms that allow a linked receipt. If form 01 does
      // not and 02 does, a coupon paid with 01 and then 02 sends 1 for the second payment; other
      // brands send 2.
      if (IsEpson()) {
        // The "*" comes off before the lookup, since the table knows the bare code.
        const std::string semMarca = !codigo.empty() && codigo[0] == '*' ? codigo.substr(1) : codigo;
        const auto forma = AchaFPGIndice(semMarca);
        if (forma && forma->PermiteVinculado) ++seq;
      } else {
        ++seq;
      }
    }
  }
  fsEscECFComando->SetCMD(8);
  fsEscECFComando->AddParamInteger(seq);
  fsEscECFComando->AddParamString(CodFormaPagto);
  fsEscECFComando->AddParamInteger(1);
  fsEscECFComando->AddParamInteger(1);
  GuardaConsumidor();
  EnviaComando("");
  fpConsumidor->SetEnviado(true);
  fsEmPagamento = false;
  // The entry is marked as used when the answer has at least seven parameters, the number the
  // fields below need. A shorter answer leaves both the payment and the fields as they were.
  if (fsEscECFResposta->Params().size() > 6) {
    if (achou) info.AddField("Pagto" + std::to_string(i), entrada);
    // Written without emptying the cache, so the remaining payments stay available for further
    // linked receipts.
    GuardaCampos({"COO", "DataHora", "VendaBruta", "NumSerie", "SeqPagto", "NumParcela", "NumParcelaFalta"});
  }
  SalvaRespostasMemoria(false);
}

// Closes reports and linked receipts alike; EstornaCCD calls it after each reversal and
// CancelaCupomDoc when it finds a report open.
void DUVIvUZEEscECF::FechaRelatorio() {
  fsEscECFComando->SetCMD(10);
  fsEscECFComando->AddParamInteger(1);
  EnviaComando("");
  fsEmPagamento = false;
  GuardaCampos({"COO", "DataHora", "VendaBruta"});
  SalvaRespostasMemoria(false);
}

void DUVIvUZEEscECF::SegundaViaVinculado() {
  fsEscECFComando->SetCMD(14);
  EnviaComando("");
}

void DUVIvUZEEscECF::ReimpressaoVinculado() {
  fsEscECFComando->SetCMD(15);
  EnviaComando("");
}

void DUVIvUZEEscECF::AbreGaveta() {
  fsEscECFComando->SetCMD(6);
  EnviaComando("");
}

void DUVIvUZEEscECF::CortaPapel(bool /*CorteParcial*/) {
  fsEscECFComando->SetCMD(11);
  EnviaComando("");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// --- CCD reversal and coupon cancellation ------------------------------------------------------

int32_t DUVIvUZEEscECF::EstornaCCD(int32_t COO, bool Adiante) {
  // Onwards nothing lies beyond the current coupon: a printer that keeps accepting numbers
  // would otherwise be walked for ever.
  const int32_t limite = Adiante ? InteiroECFDef(platform::Trim(GetNumCupom()), COO) : 1;
  int32_t conta = 0;
  int32_t coo = COO;
  // Backwards the walk ends at number 1, so a start of 0 does nothing and returns 0. Onwards, a
  // start of 101 with the current coupon at 100 also returns 0 without sending a command.
  while (Adiante ? coo <= limite : coo >= limite) {
    try {
      fsEscECFComando->SetCMD(13);
      fsEscECFComando->AddParamInteger(coo);
      GuardaConsumidor();
      EnviaComando("");
      fpRespostasComando->Clear();
      GuardaCampos({"COO", "DataHora", "VendaBruta", "NumSerie", "SeqPagto", "NumParcela"});
      // Each reversal is closed before the next number is tried. A refused close lands in the same
      // catch, and that number is not counted.
      FechaRelatorio();
    } catch (const platform::Exception&) {
      if (conta == 0) throw;
      break;
    }
    ++conta;
    coo += Adiante ? 1 : -1;
  }
  fpConsumidor->SetEnviado(true);
  fsEmPagamento = false;
  // The count matters to CancelaCupomDoc, which uses it to step back to the coupon and to decide
  // whether trying again makes sense.
  return conta;
}

// Walks backwards from the current coupon whatever the argument says; a coupon number that is not
// an integer counts as 0 and reverses nothing.
int32_t DUVIvUZEEscECF::EstornaCCD(bool /*Todos*/) {
  return EstornaCCD(InteiroECFDef(platform::Trim(GetNumCupom()), 0), false);
}

void DUVIvUZEEscECF::CancelaCupom(int32_t NumCOOCancelar) { CancelaCupomDoc(NumCOOCancelar, false); }

// The printer's state picks the way: command 31 for an open document, a plain close for an open
// report, and otherwise command 7 with a coupon number. `Repetindo` marks the second try and keeps
// the recursion to one level.
void DUVIvUZEEscECF::CancelaCupomDoc(int32_t NumCOOCancelar, bool Repetindo) {
  fpRespostasComando->Clear();
  const DUVIvUZEEstado estado = GetEstado();
  if (estado == estVenda || estado == estPagamento || estado == estNaoFiscal) {
    try {
      fsEscECFComando->SetCMD(31);
      EnviaComando("");
    } catch (const platform::Exception&) {
      // Category 11 while the driver believes the coupon is in payment gets one more try with that
      // mark lowered. Other refusals, and one on the second try, go to the caller.
      if (!(fsEmPagamento && fsEscECFResposta->CAT() == 11) || Repetindo) throw;
      fsEmPagamento = false;
      CancelaCupomDoc(0, true);
      return;
    }
  } else if (estado == estRelatorio) {
    FechaRelatorio();
  } else {
    const int32_t atual = InteiroECFDef(platform::Trim(GetNumCupom()), 0);
    // Zero and the current number both mean the last document.
    const bool ultimo = NumCOOCancelar == 0 || NumCOOCancelar == atual;
    int32_t alvo = ultimo ? atual : NumCOOCancelar;
    // When linked receipts were printed last, they are reversed first and the target moves back by
    // their count: with CCDs at 120 and 119, two reversals give 120 - 2 = 118. This call is
    // outside the try, so a refusal of the first reversal goes straight to the caller.
    if (ultimo && GetTipoUltimoDocumento() == docCCD) alvo = atual - EstornaCCD(atual, false);
    try {
      fsEscECFComando->SetCMD(7);
      fsEscECFComando->AddParamInteger(alvo);
      EnviaComando("");
    } catch (const platform::Exception&) {
      // Copied at once, because the reversals below send commands of their own and replace the
      // last answer.
      const uint8_t cat = fsEscECFResposta->CAT();
      const uint8_t motivo = fsEscECFResposta->RET().ECF();
      // These refusals are handled by reversing the CCDs after the coupon, those of `atras` by
      // reversing from the given number downwards. At most one of the two walks runs.
      const bool adiante = (cat == 5 && motivo == 10) || (IsEpson() && cat == 16 && motivo == 21);
      const bool generico = IsBematech() && cat == 2 && motivo == 2;
      const bool atras = !adiante && (generico || (IsEpson() && cat == 16 && motivo == 18) ||
                                      (IsDaruma() && cat == 16 && motivo == 146));
      int32_t conta = 0;
      // The walks and the second try are made once: a printer that refuses again is answered
      // with its refusal, not with another walk.
      if (!Repetindo && atras) {
        // Caught here so that a fruitless walk leaves the original refusal as the exception the
        // `throw` at the end passes on.
        try {
          conta = EstornaCCD(alvo, false);
        } catch (const platform::Exception&) {  // NOLINT(bugprone-empty-catch): nothing reversed
        }
        // The numbers reversed backwards were CCDs, so the coupon lies that many places earlier:
        // 120 with two reversed becomes 118.
        alvo -= conta;
      } else if (!Repetindo && adiante) {
        try {
          // The receipts follow the coupon in this case, so the walk starts one number later and
          // the target stays.
          conta = EstornaCCD(alvo + 1, true);
        } catch (const platform::Exception&) {  // NOLINT(bugprone-empty-catch): nothing reversed
        }
      }
      // A second try makes sense only if a reversal succeeded. The nested call also lowers the
      // payment mark and saves the cache, hence the plain return.
      if (conta > 0) {
        CancelaCupomDoc(alvo, true);
        return;
      }
      if (generico) throw EZUZiECFErro("Cancelamento não permitido");
      throw;
    }
  }
  fsEmPagamento = false;
  // When the cache was left empty by the clearing at the start, VendaBruta is absent and is read
  // afresh, so the saved file can still be checked at the next activation.
  SalvaRespostasMemoria(false);
}

// --- operator and application ------------------------------------------------------------------

void DUVIvUZEEscECF::IdentificaOperador(const std::string& Nome) {
  // Cut before the comparison below; a longer name would otherwise differ from the printer's copy
  // and be sent on each call.
  const std::string nome = EscECFCupomCorta(Nome, 20);
  std::string atual;
  try {
    if (IsBematech())
      atual = LeParametro("99|05", 2);
    else if (IsDaruma())
      atual = RetornaInfoECF("130");
    else if (IsEpson())
      atual = RetornaInfoECF("99|17");
  } catch (const platform::Exception&) {
    // A failed read counts as no known operator, so the name is sent. The same holds for a brand
    // without a register listed here.
    atual.clear();
  }
  // Skips the command when the printer already holds this name, and also when both texts are
  // empty.
  if (atual == nome) return;
  fsEscECFComando->SetCMD(154);
  fsEscECFComando->AddParamString(nome);
  EnviaComando("");
}

void DUVIvUZEEscECF::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  const size_t colunas = static_cast<size_t>(std::max(0, fpColunas));
  // The MD5 fills exactly one printed line and the program's name starts the next. With 48 columns
  // and 32 digits, 16 blanks follow and 84 - 48 = 36 bytes remain for the name; Bematech's extra
  // blank leaves 35.
  std::string texto = MD5.substr(0, std::min(MD5.size(), colunas));
  texto.resize(colunas, ' ');
  if (IsBematech()) texto += ' ';
  texto = EscECFCupomCorta(texto + NomeVersao, 84);
  // Kept before sending, so it holds the new text even if the printer refuses the command.
  fsPAF = texto;
  fsEscECFComando->SetCMD(24);
  fsEscECFComando->AddParamString(texto);
  EnviaComando("");
}

// --- text and tags -----------------------------------------------------------------------------

std::string DUVIvUZEEscECF::AjustaLinhasColunas(const std::string& Texto, int32_t MaxLinhas) {
  std::string r = AjustaLinhas(Texto, fpColunas, MaxLinhas);
  // Rebuilds the text line by line with blanks: at 48 columns "ABC" gets 45 of them before its LF.
  // The loop copies what ends in an LF, so it relies on AjustaLinhas closing the last line too.
  if (IsBematech()) {
    const size_t colunas = static_cast<size_t>(std::max(1, fpColunas));
    std::string cheio;
    size_t inicio = 0;
    for (size_t lf = r.find('\n'); lf != std::string::npos; lf = r.find('\n', inicio)) {
      std::string linha = r.substr(inicio, lf - inicio);
      if (linha.size() < colunas) linha.resize(colunas, ' ');
      cheio += linha + '\n';
      inicio = lf + 1;
    }
    r = cheio;
  }
  if (!r.empty() && r.back() == '\n') r.back() = '\0';
  return r;
}

std::string DUVIvUZEEscECF::AjustaComandosControleImpressao(const std::string& Texto) {
  if (IsDaruma() || (IsEpson() && fpDevice != nullptr && fpDevice->IsSerialPort())) return Texto;
  const bool bematech = IsBematech();
  std::string r;
  r.reserve(Texto.size() + Texto.size() / 8);
  for (size_t i = 0; i < Texto.size(); ++i) {
    if (Texto[i] == '\n') {
      // An LF at the very start has no predecessor; comparing it with itself avoids reading before
      // the text and makes it count as not escaped.
      const char antes = i == 0 ? Texto[0] : Texto[i - 1];
      // "A", LF, "B" becomes "A", CR, LF, "B". With ESC before the LF no CR is added, and on
      // Bematech pop_back removes that ESC, the last byte copied, leaving a bare LF.
      if (antes != kEscECFCupomESC)
        r += '\r';
      else if (bematech && i > 0)
        r.pop_back();
    }
    r += Texto[i];
  }
  return r;
}

std::string DUVIvUZEEscECF::TraduzirTag(const std::string& ATag) {
  if (IsBematech()) return BematechTraduzirTag(ATag);
  if (IsEpson()) {
    // Created at the first Epson tag and kept in the driver, so the same attributes object serves
    // later tags.
    if (!fsAtributosTag) fsAtributosTag = std::make_unique<TEpsonAtributosTag>();
    return EpsonTraduzirTag(ATag, *fsAtributosTag);
  }
  if (IsDaruma()) return DarumaTraduzirTag(ATag);
  return DUVIvUZEClass::TraduzirTag(ATag);
}

std::string DUVIvUZEEscECF::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  // Daruma's translation is returned as it is, without the escaping done below for the other
  // brands.
  if (IsDaruma()) return DarumaTraduzirTagBloco(ATag, ConteudoBloco, this);
  std::string r;
  if (IsBematech())
    r = BematechTraduzirTagBloco(ATag, ConteudoBloco, ConfigBarras(), true, fsNumVersao);
  else if (IsEpson())
    r = EpsonTraduzirTagBloco(ATag, ConteudoBloco, ConfigBarras(), true);
  else
    r = DUVIvUZEClass::TraduzirTagBloco(ATag, ConteudoBloco);
  const bool epson = IsEpson();
  std::string saida;
  saida.reserve(r.size() + 8);
  for (char c : r) {
    // Translated blocks may hold these bytes as data. The ESC lets LinhaRelatorioGerencial carry
    // CR and LF through the line fitting untouched, and keeps AjustaComandosControleImpressao from
    // putting a CR before an LF.
    if (c == '\0' || c == '\n' || (epson && c == '\r')) saida += kEscECFCupomESC;
    saida += c;
  }
  return saida;
}

}  // namespace vx::fiscalprinter
