/*
 * Sells a coupon on the printer, from opening through items, subtotal and payments to closing or
 * cancelling. Methods join a command code with fields laid end to end and pass the text to
 * EnviaComando, so widths and order are part of the protocol. What a command needs, such as
 * fsAguardaImpressao or the reply size in fsBytesResp, is set just before it is sent. fsTotalPago
 * grows with the payments and returns to zero when a coupon opens, changes by a sale or subtotal,
 * closes or is cancelled. The consumer's Enviado flag links the opening to the closing, which
 * prints the consumer's data only if the opening did not send it.
 */
#include <chrono>
#include <cmath>
#include <thread>
#include <variant>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/bematech/bematech_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Ends the fields that have no fixed width. It is built by count because a "\0" literal would
// convert to an empty string.
const std::string kBemaFimCampo(1, '\0');

// A percentage (4 digits) or an amount (8 digits), both with 2 decimals.
std::string BemaDescontoItem(const platform::Decimal& valor, const std::string& tipo) {
  // 12.5 with "%" gives "1250", while an amount of 3.40 gives "00000340". Any type other than "%"
  // is taken as an amount.
  return BemaNumero(valor, 2, tipo == "%" ? 4 : 8);
}

// A negative number is sent as zero; 7 at width 3 becomes "007".
std::string BemaNumItem(int32_t n, size_t largura) { return BemaZeros(std::to_string(n < 0 ? 0 : n), largura); }

}  // namespace

// --- opening -----------------------------------------------------------------------------------

void DEZOrUZODivurora::AbreCupom() {
  auto& c = Consumidor();
  std::string consumidor;
  // The three fields have no separators, so each is added only when the one before it is present:
  // no name without a document, no address without a name.
  if (!platform::Trim(c.Documento()).empty()) {
    consumidor = BemaTexto(c.Documento(), 29);
    if (fs25MFD && !platform::Trim(c.Nome()).empty()) {
      consumidor += BemaTexto(c.Nome(), 30);
      if (!platform::Trim(c.Endereco()).empty()) consumidor += BemaTexto(c.Endereco(), 80);
    }
  }
  fpUltimaMsgPoucoPapel = 0;
  fsAguardaImpressao = true;
  EnviaComando(std::string(1, '\0') + consumidor, 10);
  // Marked only after the command went through. FechaCupom reads this flag to decide whether the
  // consumer's data still has to be printed in the closing text.
  c.SetEnviado(!consumidor.empty());
  fsTotalPago = 0;
}

void DEZOrUZODivurora::AbreBilhetePassagem(const std::string& Origem, const std::string& Destino,
                                           const std::string& UFDestino, const std::string& PassageiroNome,
                                           const std::string& PassageiroRG, const std::string& PassageiroEnd,
                                           DUVIvUZETipoBilhete Tipo, const std::string& Plataforma,
                                           const std::string& Poltrona, platform::TDateTime DataHora,
                                           const std::string& Agencia, const std::string& Linha) {
  const auto tipo = static_cast<int32_t>(Tipo);
  // The check comes before any state changes. It also keeps the type's offset, sent below as a
  // single character, inside the known range.
  if (tipo < static_cast<int32_t>(tbRodIntermun) || tipo > static_cast<int32_t>(tbAquInternac))
    throw EZUZiECFErro("Tipo de Bilhete de passagem desconhecido!");
  fpUltimaMsgPoucoPapel = 0;
  fsAguardaImpressao = true;
  // The fields follow the printer's order, not the parameters': the line comes before the agency,
  // with 80 blanks between them. The type is sent as its distance from tbRodIntermun, so that
  // first type goes as '0'.
  const std::string cmd = "%011" + BemaTexto(Origem, 40) + BemaTexto(Destino, 40) + BemaTexto(Linha, 40) +
                          std::string(80, ' ') + BemaTexto(Agencia, 40) + core::FormatDateTime("ddmmyy", DataHora) +
                          core::FormatDateTime("hhnnss", DataHora) + BemaTexto(Poltrona, 2) +
                          BemaTexto(Plataforma, 3) + static_cast<char>('0' + (tipo - static_cast<int32_t>(tbRodIntermun))) +
                          BemaTexto(UFDestino, 2) + BemaTexto(PassageiroRG, 29) + BemaTexto(PassageiroNome, 30) +
                          BemaTexto(PassageiroEnd, 80);
  EnviaComando(cmd, 10);
  // The command carries the passenger and not the consumer, so FechaCupom must still print the
  // consumer's data.
  Consumidor().SetEnviado(false);
  fsTotalPago = 0;
}

// --- item sale ---------------------------------------------------------------------------------

void DEZOrUZODivurora::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                 const std::string& AliquotaECF, const platform::Decimal& Qtd,
                                 const platform::Decimal& ValorUnitario, const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                 int32_t CodDepartamento) {
  // 9999 itself passes: with 3 decimals it becomes 9999000, which fills the 7 digits of the
  // quantity field.
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  const std::string descricao = platform::Trim(Descricao);
  const std::string unidade = BemaTexto(Unidade, 2);
  const std::string subModelo = fpMFD ? platform::Trim(GetSubModeloECF()) : "";
  // The search runs inside the constant, so a submodel that is only a part of it also matches. An
  // empty text would be found in it too, hence the separate test.
  if (fpMFD && !subModelo.empty() && std::string("MP-7000 TH FI").find(subModelo) != std::string::npos &&
      ArredondaItemMFD()) {
    const std::string codigo = BemaTexto(Codigo, 14);
    // Both fields are always sent, the discount first. A 10% discount gives "1000" there and
    // leaves "0000" in the increase; the terminator lets an 8-digit amount take the place of the 4
    // digits. In this form whatever is not "A" counts as a discount.
    std::string acrescimo = "0000" + kBemaFimCampo, desconto = acrescimo;
    if (!ValorDescontoAcrescimo.Zero())
      (DescontoAcrescimo == "A" ? acrescimo : desconto) =
          BemaDescontoItem(ValorDescontoAcrescimo, TipoDescontoAcrescimo) + kBemaFimCampo;
    try {
      EnviaComando(">I" + codigo + AliquotaECF + unidade + BemaNumero(Qtd, 3, 7) + BemaNumero(ValorUnitario, 3, 8) +
                   desconto + acrescimo + descricao + kBemaFimCampo);
    } catch (const EZUZiECFErro&) {
      // With this status bit set, the printer has turned down this form of the sale, and the item
      // is sold again in another one. The flag goes off first so that the inner call does not come
      // back to this branch. Errors without the bit go to the caller.
      if ((fsST1 & 0x04) == 0) throw;
      SetArredondaItemMFD(false);
      VendeItem(codigo, descricao, AliquotaECF, Qtd, ValorUnitario, ValorDescontoAcrescimo, unidade,
                TipoDescontoAcrescimo, DescontoAcrescimo, -1);
      // The inner call has already reset the totals.
      return;
    }
  } else if (fs25MFD || (DescontoAcrescimo != "D" && ValorDescontoAcrescimo > DecimalECF(0))) {
    SetArredondaItemMFD(false);
    std::string valor;
    if (TipoDescontoAcrescimo != "%") {
      valor = BemaNumero(ValorDescontoAcrescimo, 2, 10);
    } else {
      // A percentage becomes money the way the printer itself takes it: the item's total to cents
      // (halves to even) times the percentage is the amount in cents, rounded as the printer's
      // rounding flag says (halves to even) or cut; on the POS's decimals, so that no binary
      // error moves a cent.
      using platform::Decimal;
      // With 3 units at 3.33 the total is 9.99; 10% of it gives 99.9, sent as 100 cents when the
      // printer rounds and as 99 when it cuts.
      const Decimal total = (ValorUnitario * Qtd).Arredonda(2, Decimal::Regra::MetadePar);
      const Decimal a = (total * ValorDescontoAcrescimo)
                            .Arredonda(0, GetArredonda() ? Decimal::Regra::MetadePar : Decimal::Regra::Corta);
      valor = EscreveCampoECF(a, devices::CampoNumerico("bematech", 0, 10));
    }
    const std::string zeros(10, '0');
    // Discount and increase are two neighbouring fields of 10 digits, and the one not in use is
    // filled with zeros. Only "D" selects the discount.
    const bool desconto = DescontoAcrescimo == "D";
    EnviaComando("?" + AliquotaECF + BemaNumero(ValorUnitario, 3, 9) + BemaNumero(Qtd, 3, 7) +
                 (desconto ? valor : zeros) + (desconto ? zeros : valor) + "01" + std::string(20, '0') + unidade +
                 platform::Trim(Codigo) + kBemaFimCampo + descricao.substr(0, 200) + kBemaFimCampo);
  } else {
    SetArredondaItemMFD(false);
    const std::string codigo = BemaTexto(Codigo, 13);
    // The quantity's length depends on its value: 2 goes as "0002", 1.5 as "0001500".
    const std::string quantidade = CabeEmCasas(Qtd, 0) ? BemaNumero(Qtd, 0, 4) : BemaNumero(Qtd, 3, 7);
    // The price's decimals select the command code below, so the two must change together: 2.50
    // goes as "00000250" under \x09, 2.499 as "00002499" under '8'.
    const bool duasCasas = CabeEmCasas(ValorUnitario, 2);
    const std::string preco = BemaNumero(ValorUnitario, duasCasas ? 2 : 3, 8);
    // Every field of the item before the unit and the long description go ahead of it.
    const std::string descontoItem = BemaDescontoItem(ValorDescontoAcrescimo, TipoDescontoAcrescimo);
    // A version that cannot be read counts as 0, which leaves out both optional commands.
    const int32_t versao = InteiroECFDef(GetNumVersao(), 0);
    if (versao >= 300 && !platform::Trim(Unidade).empty()) EnviaComando(">3" + unidade);
    // The sale itself holds 29 characters of the description, so the long form is worth sending
    // only from 30 on. It must come before the sale it belongs to.
    if (DescricaoGrande() && descricao.size() >= 30 && versao >= 300) EnviaComando(">4" + descricao.substr(0, 200));
    EnviaComando(std::string(1, duasCasas ? '\x09' : '8') + codigo + BemaTexto(descricao, 29) + AliquotaECF +
                 quantidade + preco + descontoItem);
  }
  (void)CodDepartamento;
  // Reached only after the sale was sent: a command that throws leaves the paid total and the
  // partial totals as they were.
  fsTotalPago = 0;
  fsTotalizadoresParciais.clear();
}

void DEZOrUZODivurora::VendeItemEx(
    const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMS,
    const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
    const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
    const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo, int32_t /*CodDepartamento*/,
    const std::string& EAN13, int32_t CasasDecimaisQtde, int32_t CasasDecimaisValor, char ArredondaTrunca,
    const std::string& NCM, const std::string& CFOP, const std::string& InformacaoAdicional,
    const platform::Decimal& TotalDosTributos, int32_t OrigemProduto, const std::string& CST_ICMS,
    int32_t ModalidadeBCICMS, const platform::Decimal& PercentualReducaoBCICMS, const std::string& CSOSN,
    const platform::Decimal& ValorBaseCalculoSN, const platform::Decimal& ValorICMSRetidoSN,
    const platform::Decimal& AliquotaCalculoCreditoSN, const platform::Decimal& ValorCreditoICMSSN,
    const std::string& /*ItemListaServico*/, const std::string& /*CodigoISS*/,
    const std::string& /*NaturezaOperacaoISS*/, const std::string& /*IndicadorIncentivoFiscalISS*/,
    const std::string& CodigoIBGE, int32_t ModalidadeBCICMSST, const platform::Decimal& PercentualMargemICMSST,
    const platform::Decimal& PercentualReducaoBCICMSST, const platform::Decimal& ValorReducaoBCICMSST,
    const platform::Decimal& AliquotaICMSST, const platform::Decimal& ValorICMSST,
    const platform::Decimal& ValorICMSDesonerado, int32_t MotivoDesoneracaoICMS, const std::string& CST_PIS,
    const platform::Decimal& BaseCalculoPIS, const platform::Decimal& AliquotaPIS, const platform::Decimal& ValorPIS,
    const platform::Decimal& QuantidadeVendidaPIS, const platform::Decimal& ValorAliquotaPIS,
    const std::string& CST_COFINS, const platform::Decimal& BaseCalculoCOFINS, const platform::Decimal& AliquotaCOFINS,
    const platform::Decimal& ValorCOFINS, const platform::Decimal& QuantidadeVendidaCOFINS,
    const platform::Decimal& ValorAliquotaCOFINS, const std::string& CEST) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  using TValor = std::variant<std::string, platform::Decimal, int32_t>;
  // In the order of the field table; an empty letter field goes as a blank.
  const TValor valores[] = {
      Codigo, EAN13, Descricao, AliquotaICMS, Unidade, Qtd, ValorUnitario, std::string(1, ArredondaTrunca),
      TipoDescontoAcrescimo, ValorDescontoAcrescimo, NCM, CFOP, CST_ICMS, OrigemProduto, CSOSN, ValorBaseCalculoSN,
      ValorICMSRetidoSN, InformacaoAdicional, DescontoAcrescimo, CodigoIBGE, ModalidadeBCICMS,
      PercentualReducaoBCICMS, ModalidadeBCICMSST, PercentualMargemICMSST, PercentualReducaoBCICMSST,
      ValorReducaoBCICMSST, AliquotaICMSST, ValorICMSST, ValorICMSDesonerado, MotivoDesoneracaoICMS,
      AliquotaCalculoCreditoSN, ValorCreditoICMSSN, TotalDosTributos, CST_PIS, BaseCalculoPIS, AliquotaPIS, ValorPIS,
      QuantidadeVendidaPIS, ValorAliquotaPIS, CST_COFINS, BaseCalculoCOFINS, AliquotaCOFINS, ValorCOFINS,
      QuantidadeVendidaCOFINS, ValorAliquotaCOFINS,
  };
  // Compares only the counts. Two values swapped here still compile, and std::get throws at run
  // time if the form then asks for another type.
  static_assert(std::size(valores) == std::size(kBematechCamposItemEx));
  std::string cmd = "\x0A";
  for (size_t i = 0; i < std::size(valores); ++i) {
    const auto& campo = kBematechCamposItemEx[i];
    const auto& v = valores[i];
    const auto largura = static_cast<size_t>(campo.Largura);
    // The form selects both the type taken from the variant and the way it is written. 'i' is the
    // only numeric form without padding, and a letter that has no case adds nothing to the
    // command.
    switch (campo.Forma) {
      case 't': cmd += BemaTexto(std::get<std::string>(v), largura); break;
      case 'l': {
        const std::string& s = std::get<std::string>(v);
        cmd += s.empty() ? ' ' : s[0];
        break;
      }
      case 'c':
        // Index 5 is Qtd, the only 'c' value that uses the quantity's decimals. Inserting a field
        // ahead of it means changing this number.
        cmd += BemaNumero(std::get<platform::Decimal>(v), i == 5 ? CasasDecimaisQtde : CasasDecimaisValor, largura);
        break;
      case 'm': cmd += BemaNumero(std::get<platform::Decimal>(v), 2, largura); break;
      case 'i': cmd += std::to_string(std::get<int32_t>(v)); break;
      case 'd': cmd += BemaNumItem(std::get<int32_t>(v), largura); break;
      case 'z': cmd += BemaZeros(platform::Trim(std::get<std::string>(v)), largura); break;
      default: break;
    }
  }
  EnviaComando(cmd);
  fsTotalPago = 0;
  fsTotalizadoresParciais.clear();
  // Sent after the sale because it names the item by the number of the last one sold. For item 5,
  // "28.038.00" gives ">_C", "005" and "2803800".
  const std::string cest = core::TrazSomenteNumeros(CEST);
  if (!cest.empty()) EnviaComando(">_C" + BemaNumItem(GetNumUltimoItem(), 3) + BemaZeros(cest, 7));
}

void DEZOrUZODivurora::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo,
                                                     const std::string& DescontoAcrescimo,
                                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  // Classic printers have no such command: saying so beats a silent success.
  if (!fs25MFD) ErroAbstract("DescontoAcrescimoItemAnterior");
  // Zero stands for the last item sold.
  if (NumItem == 0) NumItem = GetNumUltimoItem();
  // A 5% discount on item 3 is sent as "]D0030500". Whatever is not "A" counts as a discount.
  EnviaComando("]" + std::string(DescontoAcrescimo == "A" ? "A" : "D") + BemaNumItem(NumItem, 3) +
               BemaDescontoItem(ValorDescontoAcrescimo, TipoDescontoAcrescimo));
}

void DEZOrUZODivurora::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  if (!fs25MFD) ErroAbstract("CancelaDescontoAcrescimoItem");
  if (NumItem == 0) NumItem = GetNumUltimoItem();
  EnviaComando("r" + std::string(TipoAcrescimoDesconto == "A" ? "A" : "D") + BemaNumItem(NumItem, 3));
}

// The item number takes 4 digits here, against 3 in the discount commands: item 12 goes as "0012".
void DEZOrUZODivurora::CancelaItemVendido(int32_t NumItem) { EnviaComando("\x1F" + BemaNumItem(NumItem, 4)); }

// --- subtotal, payment, close ------------------------------------------------------------------

void DEZOrUZODivurora::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // The letter carries the sign and the digits the absolute value: -5 becomes " d00000000000500".
  // Zero goes as an increase of zero.
  EnviaComando(std::string(" ") + (DescontoAcrescimo < DecimalECF(0) ? "d" : "a") + BemaNumero(DescontoAcrescimo.Abs(), 2, 14));
  fsTotalPago = 0;
  fsTotalizadoresParciais.clear();
}

void DEZOrUZODivurora::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                       bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  // The payment is added to fsTotalPago only after this returns, so a refused one is not counted.
  EnviaComando("H" + CodFormaPagto + BemaNumero(Valor, 2, 14) + Observacao.substr(0, 80));
  // The paid total is the driver's own reading (GetTotalPago answers a double), in the cents sent.
  fsTotalPago += ArredondaLongeDoZero(Valor, 2).ToDouble();
}

void DEZOrUZODivurora::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  auto& c = Consumidor();
  std::string texto;
  // Applies when the opening sent no consumer, or when the consumer was filled in later. As in the
  // opening, the name depends on the document and the address on the name.
  if (!c.Enviado() && !c.Documento().empty()) {
    texto = "CNPJ/CPF: " + c.Documento() + "\n";
    if (!c.Nome().empty()) {
      texto += "Nome: " + c.Nome() + "\n";
      if (!c.Endereco().empty()) texto += "Endereco: " + c.Endereco() + "\n";
    }
  }
  texto += Observacao;
  if (!Operador().empty()) {
    if (!texto.empty()) texto += "\n";
    texto += "Operador: " + Operador();
  }
  if (texto.empty() || texto.back() != '\n') texto += "\n";
  // The order is consumer, message, operator, so a text beyond 492 characters loses its end, the
  // operator's line first.
  texto = texto.substr(0, 492);
  fsAguardaImpressao = true;
  // The escaped double quote is the command code itself, not a delimiter around the text.
  EnviaComando("\"" + texto, 15);
  fsTotalPago = 0;
}

void DEZOrUZODivurora::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  const uint8_t r17 = RegistroByte(17);
  // Register 17 is read once, before any command, and decides which preparation the cancel needs;
  // with bit 0x20 set there is none.
  if ((r17 & 0x20) == 0) {
    if (fs25MFD) {
      if ((RegistroByte(65) & 0x40) != 0) {
        fsAguardaImpressao = true;
        try {
          EnviaComando("f", 5);
        } catch (const EZUZiECFErro&) {  // NOLINT(bugprone-empty-catch): the cancel below decides
        }
      }
    } else if ((r17 & 0x01) != 0) {
      // Sells a token item so that there is something to cancel. Since fs25MFD is false here, the
      // "D" with a zero value keeps VendeItem out of its "?" form.
      VendeItem("00000", "CUPOM SERA CANCELADO", "NN", DecimalECF(1), DecimalECF(1, 2), DecimalECF(0), "", "%", "D", -1);
    }
  }
  fsAguardaImpressao = true;
  EnviaComando("\x0E", 15);
  fsTotalPago = 0;
  fsTotalizadoresParciais.clear();
  // When fpMFD is false the report is closed without asking for the state; otherwise only if the
  // printer says one is open. The totals are already reset, so a failure here changes nothing in
  // them.
  if (!fpMFD || GetEstado() == estRelatorio) {
    try {
      FechaRelatorio();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): nothing may have been open
    }
  }
}

platform::Decimal DEZOrUZODivurora::GetSubTotal() {
  std::string digitos;
  // The register's bit 0x01 selects the source: information 66, already in digits, or the subtotal
  // command, whose 7 bytes hold two digits each. A subtotal of 12.34 comes as "00000000001234".
  if (fpMFD && (RegistroByte(65) & 0x01) != 0) {
    digitos = RetornaInfoECF("66");
  } else {
    fsBytesResp = 7;
    digitos = BematechBCDParaDigitos(EnviaComando("\x1D"));
  }
  // Digits with the cents implied; a nibble that is no digit is a garbled subtotal.
  return DecimalLidoECF(digitos, {.Casas = 2, .BrancoZero = true});
}

double DEZOrUZODivurora::GetTotalPago() {
  const std::string r = platform::Trim(RetornaInfoECF("22"));
  int64_t n = 0;
  // Without a usable number from the printer, the sum kept by EfetuaPagamento is the answer.
  if (r.empty() || !TryInteiro64ECF(r, n)) return fsTotalPago;
  // The printer reports whole cents: "1050" becomes 10.50.
  return core::RoundWithDec(2, static_cast<double>(n) / 100.0);
}

void DEZOrUZODivurora::CorrigeEstadoErro(bool Reducao) {
  try {
    EnviaComando("F");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the base's correction follows
  }
  // This call and the state reading after it are outside the try blocks, so their errors reach the
  // caller, unlike those of the steps around them.
  DUVIvUZEClass::CorrigeEstadoErro(Reducao);
  const DUVIvUZEEstado e = GetEstado();
  // The state is read after the base's correction, so only a sale or payment that survived it is
  // handled here. The opening is tried first and the cancel follows whether or not it worked.
  if (e == estVenda || e == estPagamento) {
    try {
      AbreCupom();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a coupon may be open already
    }
    try {
      CancelaCupom(0);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the state is read again by the caller
    }
  }
}

}  // namespace vx::fiscalprinter
