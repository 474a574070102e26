/*
 * Sends the commands that open, fill, pay, close and cancel fiscal coupons, and those for
 * non-fiscal documents, management reports and linked receipts. Methods build fixed-width fields
 * and pass them to Imprime or EnviaComando; where firmware 3 and below takes another command,
 * Versao picks the branch. fsTotalPago and fsEmPagamento hold the driver's own record of the
 * payment phase and are updated once the printer has accepted the step. fsDadosLeituraX, the
 * cached reading X, is emptied after operations that can change the printer's figures. Item
 * discounts and subtotal adjustments are formatted before the first command leaves, so a refused
 * value changes nothing on paper.
 */
#include <chrono>
#include <thread>

#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "fiscalprinter/drivers/schalter/schalter.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/escala_tempo.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// AbreNaoFiscal and AbreCupomVinculado follow this with a command of their own that sets the kind
// of document; AbreCupom needs no such second command.
const std::string kSchAbreDocumento = "\x01\x92";


// The shortest decimal text of a value, with the process separator.
std::string SchCurto(const platform::Decimal& valor) { return TextoDoValor(valor); }

// Counts the characters after the process separator, so the text must have been written with that
// same separator, as SchCurto does: "12,345" has its comma at 2 and a size of 6, which gives 3.
size_t SchCasas(const std::string& curto) {
  const size_t p = curto.find(core::ProcessFormatSettings().DecimalSeparator);
  return p == std::string::npos ? 0 : curto.size() - p - 1;
}

// Right-aligned in n with `enche` on the left; a longer text goes whole.
// "#,##0.00" of the decimal: two decimals (halves away from zero), the program's separators.
std::string SchMilhares(const platform::Decimal& valor) {
  return devices::ComMilhares(EscreveCampoECF(valor, devices::CampoNumerico("schalter.milhares", 2, 0)));
}

// A text longer than n is not cut and would push the following fields out of place, so VendeItem
// limits the digits first: 7 digits with two decimals reach at most "99.999,99", exactly 9
// characters.
std::string SchAoMenos(const std::string& texto, size_t n, char enche) {
  return texto.size() >= n ? texto : std::string(n - texto.size(), enche) + texto;
}

}  // namespace

// Converted before it is cut, so the 8 counts bytes as the printer gets them: an accented letter
// that takes two bytes in UTF-8 fills one place.
std::string DUVIvUZESchalter::OperadorCmd() { return SchTexto(platform::Utf8ToAnsi(fsOperador), 8); }

// Both forms have the same 32 bytes: 3 of command, 18 for the CNPJ and 11 for the CPF. The field
// not used goes as blanks, which keeps the other in its place.
std::string DUVIvUZESchalter::CmdConsumidor(const std::string& Documento) const {
  if (Documento.size() > 11) return "\x05  " + SchTexto(Documento, 18) + std::string(11, ' ');
  return "\x05  " + std::string(18, ' ') + SchTexto(Documento, 11);
}

void DUVIvUZESchalter::ImprimeTexto(const std::string& Texto) { ImprimirLinhaALinha(Texto, "n"); }

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZESchalter::AbreCupom() {
  fpUltimaMsgPoucoPapel = 0;
  auto& consumidor = Consumidor();
  const std::string documento = platform::Trim(consumidor.Documento());
  Imprime(kSchAbreDocumento, 10);
  fsTotalPago = 0;
  fsEmPagamento = false;
  // Firmware above 3 is sent the consumer's document here; above 2.04 and up to 3 it gets two
  // printed heading lines instead; older firmware gets neither.
  if (Versao() > 3) {
    const int32_t timeOutMs = fpDevice != nullptr ? fpDevice->GetTimeOutMilissegundos() : 0;
    auto restaura = [&] {
      if (fpDevice != nullptr) fpDevice->SetTimeOutMilissegundos(timeOutMs);
    };
    // The short time-out is meant for the identification alone. The previous value, kept in
    // milliseconds, is put back on both the normal and the raising way out, or every later command
    // would run with the short wait.
    SetTimeOut(1);
    try {
      if (!documento.empty()) {
        try {
          Imprime(CmdConsumidor(documento));
        } catch (const std::exception&) {
          // The printer may have taken the identification and lost only its answer: a coupon
          // that can be read in a known state means it did. Bounded by the device time-out,
          // after which the identification's own error stands.
          const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::MsEscalados(std::max(timeOutMs, 1000)));
          // At least one round is tried, since the limit is checked only after a failed one.
          // GetNumCupom repeats its own query up to three times, so a round that has begun can end
          // past the limit.
          for (;;) {
            bool pronto = false;
            try {
              GetNumCupom();
              pronto = GetEstado() != estDesconhecido;
            } catch (const std::exception&) {
              std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            if (pronto) break;
            // The polling handler has already ended at this point, so the bare throw raises the
            // identification's exception and not the one from the last poll.
            if (std::chrono::steady_clock::now() >= limite) throw;
          }
        }
      }
    } catch (...) {
      restaura();
      throw;
    }
    restaura();
    // The command carries only the document. With a name or an address filled in, the consumer
    // stays marked as not sent, because those details have not reached the printer.
    consumidor.SetEnviado(!documento.empty() && platform::Trim(consumidor.Nome()).empty() &&
                          platform::Trim(consumidor.Endereco()).empty());
  } else if (Versao() > 2.04) {
    for (const char* linha : {"Item  Codigo      Descricao", "                    Qtd            Preco"})
      EnviaComando("n" + SchTexto(linha, static_cast<size_t>(fpColunas)));
  }
  // GetDadosLeituraX asks the printer again only when this string is empty, so an operation that
  // moves counters or totals has to clear it or old figures would be returned.
  fsDadosLeituraX.clear();
}

// Checks and formats the whole sale first, then sends the item and, as a second command, its
// discount. A surcharge on an item is refused before anything is sent.
void DUVIvUZESchalter::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                 const std::string& AliquotaECF, const platform::Decimal& Qtd,
                                 const platform::Decimal& ValorUnitario,
                                 const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                 int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(99999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 99999.");
  if (ValorDescontoAcrescimo > DecimalECF(0) && platform::UpperAscii(platform::Trim(DescontoAcrescimo)) == "A")
    throw EZUZiECFCMDInvalido("ECF " + fpModeloStr + " não permite Acréscimo por Item");
  const std::string descricao = platform::Utf8ToAnsi(Descricao);
  const char separador = core::ProcessFormatSettings().DecimalSeparator;
  using platform::Decimal;
  const Decimal& qtdExata = Qtd;
  const Decimal& precoExato = ValorUnitario;
  // The discount's field is written before the item goes: a discount the printer cannot take
  // refuses the whole sale rather than leave the item sold without it.
  std::string desconto;
  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    // The field holds hundredths. For a percentage the division by 100 and the conversion to
    // hundredths cancel out: 10% on 2 units at 5,00 is 10 * 5 * 2 = 100, that is 1,00. A discount
    // given as an amount only needs the factor 100.
    const Decimal centavos = TipoDescontoAcrescimo == "%" ? ValorDescontoAcrescimo * precoExato * qtdExata
                                                          : ValorDescontoAcrescimo * Decimal::DeInteiro(100);
    // The explicit length 4 keeps the zero byte at the end of the literal; built from the bare
    // literal, the string would stop before it and the fields would shift by one.
    desconto = std::string("\xD3\x03 \x00", 4) + std::string(65, ' ') +
               EscreveCampoECF(centavos, devices::CampoNumerico("schalter", 0, 9));
  }
  if (Versao() > 3) {
    ExigeValorNoCampo(Qtd, 0, 7);
    std::string qtd = SchCurto(Qtd);
    // Seven characters include the separator, so the decimals are cut to what the integer part
    // leaves: "12,345678" has the separator at 2, which leaves 7 - 3 = 4 decimals and gives
    // "12,3457". The 99999 limit above keeps the integer part to five digits, so at least one
    // decimal fits.
    if (qtd.size() > 7) {
      const size_t p = qtd.find(separador);
      const int32_t casas = p == std::string::npos ? 0 : std::max<int32_t>(0, 7 - static_cast<int32_t>(p + 1));
      qtd = SchCurto(ArredondaPar(Qtd, casas));
    }
    // The command takes a comma whatever separator the process uses. The zeros come afterwards, so
    // 1.5 goes as "00001,5".
    for (char& c : qtd)
      if (c == separador) c = ',';
    qtd = SchZeros(qtd, 7);
    // This digit tells the printer how many decimals the price field has: 1.5 goes as "2" and
    // "000000150", 1.234 as "3" and "000001234". The digit and the field must use the same count,
    // or the price changes by a factor of ten.
    const int32_t decimais = SchCasas(SchCurto(ValorUnitario)) <= 2 ? 2 : 3;
    EnviaComando("\xD0    " + SchTexto(Codigo, 13) + " " + SchTexto(descricao, 62) + qtd + "x" + SchTexto(Unidade, 2) +
                 std::string(9, ' ') + std::to_string(decimais) + SchCampo(ValorUnitario, decimais, 9) +
                 AliquotaECF);
  } else {
    // "##,##0.00" and "###,##0.00" in 9 and 10 characters: 7 and 8 digits.
    ExigeValorNoCampo(Qtd, 2, 7);
    ExigeValorNoCampo(ValorUnitario, 2, 8);
    // The older command also carries the item's total, worked out here from the exact decimals.
    // Quantity and price go as readable text filled with blanks, the total as plain digits: 2 at
    // 5,00 ends in "0000001000".
    EnviaComando("\xD6" + SchTexto(Codigo, 10) + SchTexto(descricao, 48) +
                 SchAoMenos(SchMilhares(Qtd), 9, ' ') + SchAoMenos(SchMilhares(ValorUnitario), 10, ' ') +
                 EscreveCampoECF(qtdExata * precoExato, devices::CampoNumerico("schalter", 2, 10)) + AliquotaECF);
  }
  fsTotalPago = 0;
  fsEmPagamento = false;
  fsDadosLeituraX.clear();
  // Goes out only after the item is accepted, since it applies to that item. A failure here raises
  // with the item already on the coupon, which is why the state above is updated first.
  if (!desconto.empty()) EnviaComando(desconto);
}

void DUVIvUZESchalter::CancelaItemVendido(int32_t NumItem) {
  EnviaComando("\xD4" + SchZeros(NumItem, 4) + std::string(30, ' '));
  fsDadosLeituraX.clear();
}

void DUVIvUZESchalter::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // The discount's field is written before the subtotal goes: a value it cannot hold leaves the
  // coupon as it was.
  std::string ajuste;
  // The sign picks the second byte and the label: 0 for a discount, 1 for a surcharge. The amount
  // itself goes without a sign, so -2.50 becomes "Desconto:" and "0000000250". Zero leaves ajuste
  // empty and only the subtotal is sent.
  if (DescontoAcrescimo < DecimalECF(0))
    ajuste = std::string("\xD9\x00\x00", 3) + SchTexto("Desconto:", 25) + SchCentavos(-DescontoAcrescimo, 10);
  else if (DescontoAcrescimo > DecimalECF(0))
    ajuste = std::string("\xD9\x01\x00", 3) + SchTexto("Acrescimo:", 25) + SchCentavos(DescontoAcrescimo, 10);
  Imprime("\xD1 ");
  if (!ajuste.empty()) Imprime(ajuste);
  fsTotalPago = 0;
  fsDadosLeituraX.clear();
  // Set last, so a subtotal or adjustment that raises does not leave the coupon marked as being
  // paid.
  fsEmPagamento = true;
}

void DUVIvUZESchalter::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                       bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  const bool nova = Versao() > 3;
  const std::string obs = Observacao.substr(0, nova ? 48 : 10);
  if (nova) {
    // The third byte announces whether a text line follows. It must agree with the "n" line sent
    // at the end of this method, so both are decided by the same obs.
    Imprime(std::string("\xD5\x00", 2) + (obs.empty() ? '\x00' : '\x01') + '\x00' + std::string(10, ' ') +
                CodFormaPagto + SchCentavos(Valor, 10),
            5);
  } else {
    // This form has no field for the payment form: CodFormaPagto is not sent, in line with
    // CarregaFormasPagamento, which offers cash alone on this firmware.
    Imprime(std::string("\xD5\x00\x00\x00", 4) + std::string(12, ' ') + SchCentavos(Valor, 10), 5);
  }
  // The paid total is the printer's reading (GetTotalPago answers a double), never a field.
  fsTotalPago += Valor.ToDouble();
  fsEmPagamento = true;
  fsDadosLeituraX.clear();
  if (nova && !obs.empty()) Imprime("n" + SchTexto(obs, static_cast<size_t>(fpColunas)));
}

// The message has to go before the closing command, while the coupon is still open. PulaLinhas(0)
// then feeds the configured number of lines between coupons.
void DUVIvUZESchalter::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  if (!platform::Trim(Observacao).empty()) ImprimeTexto(Observacao);
  Imprime("\x06  " + OperadorCmd(), 10);
  fsTotalPago = 0;
  fsEmPagamento = false;
  fsDadosLeituraX.clear();
  PulaLinhas(0);
}

// Takes one of two routes by state. A coupon still selling is cancelled directly with its own
// command. A coupon in payment is first paid in full and closed, then cancelled as a finished
// document; in other states that last cancellation is sent at once.
void DUVIvUZESchalter::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  const DUVIvUZEEstado estado = GetEstado();
  if (estado == estVenda) {
    Imprime("\x07  " + OperadorCmd() + "    ", 15);
  } else {
    if (estado == estPagamento) {
      const platform::Decimal subtotal = GetSubTotal();
      const platform::Decimal pago = platform::Decimal::DeDouble(fsTotalPago);
      // Pays only what is missing: with a subtotal of 50,00 and 20,00 recorded in fsTotalPago, a
      // payment of 30,00 is made. When the record already covers the subtotal, no payment is sent.
      if (subtotal > DecimalECF(0) && subtotal > pago) {
        try {
          std::shared_ptr<DUVIvUZEFormaPagamento> forma;
          const auto formas = GetFormasPagamentos();
          // The first form whose name starts with "DINHEIRO" is preferred, in upper or lower case;
          // failing that the first in the table serves. With an empty table the payment is
          // skipped.
          for (const auto& f : *formas)
            if (!forma && platform::UpperAscii(f->Descricao).rfind("DINHEIRO", 0) == 0) forma = f;
          if (!forma && formas->Count() > 0) forma = (*formas)[0];
          if (forma)
            EfetuaPagamento(forma->Indice, subtotal - pago,
                            "CUPOM SERA CANCELADO", false, 0);
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the cancellation goes on
        }
      }
      Imprime("\x06  " + OperadorCmd(), 15);
    }
    Imprime("\xC7  " + OperadorCmd(), 15);
  }
  // Cleared before the paper feed and FechaRelatorio, so an exception from either does not leave
  // the cancelled coupon's payments behind. EfetuaPagamento above may have just added to
  // fsTotalPago.
  fsDadosLeituraX.clear();
  fsEmPagamento = false;
  fsTotalPago = 0;
  PulaLinhas(0);
  FechaRelatorio();
}

// --- non-fiscal documents and reports ----------------------------------------------------------

void DUVIvUZESchalter::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& /*Nome*/,
                                     const std::string& /*Endereco*/) {
  fpUltimaMsgPoucoPapel = 0;
  Imprime(kSchAbreDocumento, 10);
  Imprime("\xDD ", 5);
  const std::string documento = platform::Trim(CPF_CNPJ);
  if (!documento.empty()) {
    fsTotalPago = 0;
    fsEmPagamento = false;
    Imprime(CmdConsumidor(documento), 5);
  }
  fsDadosLeituraX.clear();
}

void DUVIvUZESchalter::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) {
  // Obs takes the 78-character description, followed by 9 digits of hundredths (12,50 as
  // "000001250") and the receipt kind's index.
  Imprime("\xD6" + SchTexto(Obs, 78) + SchCentavos(Valor, 9) + CodCNF, 5);
  fsDadosLeituraX.clear();
}

void DUVIvUZESchalter::SubtotalizaNaoFiscal(const platform::Decimal& /*DescontoAcrescimo*/, const std::string& /*MensagemRodape*/) {}

void DUVIvUZESchalter::AbreRelatorioGerencial(int32_t /*Indice*/) {
  Imprime("\x10" + OperadorCmd(), 35);
  fsDadosLeituraX.clear();
}

void DUVIvUZESchalter::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) { ImprimeTexto(Linha); }

void DUVIvUZESchalter::LinhaCupomVinculado(const std::string& Linha) { ImprimeTexto(Linha); }

// Finds the receipt kind by the index given or, when that is empty, by its link to the payment
// form. An unknown form, an unknown kind or one that does not allow linked receipts raises before
// the document is opened.
void DUVIvUZESchalter::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                          const std::string& CodComprovanteNaoFiscal, const platform::Decimal& Valor) {
  const auto forma = AchaFPGIndice(CodFormaPagto);
  if (!forma) throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  std::shared_ptr<DUVIvUZEComprovanteNaoFiscal> cnf;
  if (!CodComprovanteNaoFiscal.empty()) {
    cnf = AchaCNFIndice(CodComprovanteNaoFiscal);
    if (!cnf) throw EZUZiECFErro("Comprovante NÃO Fiscal: " + CodComprovanteNaoFiscal + " não cadastrado.");
  } else {
    cnf = AchaCNFFormaPagamento(forma->Indice);
    if (!cnf)
      throw EZUZiECFErro("Não existe nenhum Comprovante NÃO Fiscal  associado a Forma de Pagamento: " + forma->Indice);
  }
  if (!cnf->PermiteVinculado)
    throw EZUZiECFErro("O Comprovante não Fiscal: " + cnf->Descricao + " não permite Cupom NÃO Fiscal Vinculado");
  // The printer expects six digits: "123" goes as "000123".
  const std::string coo = SchZeros(platform::Trim(COO), 6);
  Imprime(kSchAbreDocumento, 10);
  Imprime("\xDE" + coo + cnf->Indice + SchCentavos(Valor, 9), 10);
  fsDadosLeituraX.clear();
}

// Asks for the status first and sends the closing command only when its sixth character is "Z",
// "z" or "|". It can therefore be called with no report open, as CancelaCupom does at its end.
void DUVIvUZESchalter::FechaRelatorio() {
  fsAguardaImpressao = true;
  const std::string r = Consulta("\xDF  ");
  const std::string estado = SchTrecho(r, 6, 1);
  if (estado == "Z" || estado == "z" || estado == "|") {
    Imprime("\x06  " + OperadorCmd(), 10);
    PulaLinhas(0);
  }
  fsDadosLeituraX.clear();
}

void DUVIvUZESchalter::PulaLinhas(int32_t NumLinhas) {
  if (NumLinhas == 0) NumLinhas = fsLinhasEntreCupons;
  // The literal is split in two because in a single one the digit 1 would be read as part of the
  // hexadecimal escape.
  EnviaComando("\xEC" "1" + SchZeros(NumLinhas, 2));
}

void DUVIvUZESchalter::AbreGaveta() {
  Imprime("\xFA  ");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// --- pending linked receipts -------------------------------------------------------------------

void DUVIvUZESchalter::ZeraVinculados() {
  if (Versao() <= 3) return;
  const std::vector<std::string> texto{"** CANCELANDO VINCULO PENDENTE **"};
  // Goes through the 30 positions 00 to 29 and handles those marked "S". An exception leaves the
  // positions after it untouched.
  for (int32_t n = 0; n <= 29; ++n) {
    const std::string r = Consulta("\xE7" + SchZeros(n, 2));
    if (SchTrecho(r, 4, 1) != "S") continue;
    const std::string forma = SchTrecho(r, 5, 2);
    const std::string coo = SchTrecho(r, 50, 6);
    double valor = SchValor(SchTrecho(r, 8, 20));
    // SchValor also gives 0 for an empty or unreadable field, so the second amount of the answer
    // is used in those cases too.
    if (valor == 0) valor = SchValor(SchTrecho(r, 29, 20));
    // The amount the printer itself holds for the pending receipt, as it reads.
    CupomVinculado(coo, forma, "", platform::Decimal::DeDouble(valor), texto, 1);
    // Cancels the receipt just printed before the next position is asked for, so the printer has
    // no open document when the loop goes on.
    CancelaCupom(0);
  }
  fsDadosLeituraX.clear();
}

void DUVIvUZESchalter::CorrigeEstadoErro(bool Reducao) {
  try {
    ZeraVinculados();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the state is put right below all the same
  }
  DUVIvUZEClass::CorrigeEstadoErro(Reducao);
}

}  // namespace vx::fiscalprinter
