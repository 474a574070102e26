/*
 * Turns coupon, receipt, report and paper operations into printer commands. An operation names its
 * command with Comando, adds parameters to the shared fsFiscNETComando and sends it with Envia, so
 * one command must be complete before the next is begun; answers are read from fsFiscNETResposta.
 * Refusals arrive as exceptions whose text carries the printer's code, and several methods search
 * that text to retry in another form. fsEmPagamento follows the coupon from subtotal to close, and
 * the text stored by IdentificaPAF is printed when the coupon closes.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/functions.h"
#include "devices/channel/device_types.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The printer's error is recognised by a piece of the message, either a number such as "8031" or
// an error name, so wrapping or rewording these messages would disable the recoveries that depend
// on it.
bool FiscNETNomeia(const platform::Exception& e, const char* trecho) {
  return e.Message().find(trecho) != std::string::npos;
}

// A reversal loop on a printer that keeps refusing the cancel would never end.
constexpr int32_t kFiscNETMaxEstornos = 10;
// The largest text one ImprimeTexto carries.
constexpr size_t kFiscNETBlocoTexto = 492;

}  // namespace

// Adds to the command already begun, so it belongs between Comando and Envia. The texts are
// converted first and cut afterwards, which makes the limits of 29, 30 and 80 count bytes as they
// are sent.
void DUVIvUZEFiscNET::AddConsumidor(const std::string& Documento, const std::string& Nome,
                                    const std::string& Endereco) {
  fsFiscNETComando.AddParamString("IdConsumidor", CodificarPaginaDeCodigoECF(Documento).substr(0, 29));
  fsFiscNETComando.AddParamString("NomeConsumidor", CodificarPaginaDeCodigoECF(Nome).substr(0, 30));
  fsFiscNETComando.AddParamString("EnderecoConsumidor", CodificarPaginaDeCodigoECF(Endereco).substr(0, 80));
}

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZEFiscNET::AbreCupom() {
  Comando("AbreCupomFiscal", 10);
  AddConsumidor(Consumidor().Documento(), Consumidor().Nome(), Consumidor().Endereco());
  Envia();
  // Marked only after the printer has accepted the command. FechaCupom looks at this flag and does
  // not identify the customer a second time.
  Consumidor().SetEnviado(true);
  fsEmPagamento = false;
}

void DUVIvUZEFiscNET::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                                const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                                const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                                const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                int32_t CodDepartamento) {
  // The discount's field (as DescontoAcrescimoItemAnterior writes it) is written before the item
  // goes: a discount the printer cannot take refuses the whole sale.
  if (ValorDescontoAcrescimo > DecimalECF(0)) EscreveCampoECF(ValorDescontoAcrescimo, devices::CampoNumerico(devices::TCampoId::FiscNET));
  // The unit is always two characters wide: "KILO" becomes "KI", "L" gains a trailing space and an
  // empty unit becomes two spaces.
  std::string unidade = Unidade.substr(0, 2);
  unidade.resize(2, ' ');
  int32_t aliquota = 0;
  // Checked before any command is begun, so a rate code that is not a number stops the sale
  // without anything reaching the printer.
  if (!core::TryStrToInt(AliquotaECF, aliquota)) throw EZUZiECFCMDInvalido("Aliquota Inválida: " + AliquotaECF);

  int32_t departamento = CodDepartamento;
  bool repetiu8031 = false;
  // Repeats the sale until it is accepted or no recovery is left. The command is built anew on
  // each pass, because its name and the department may have changed.
  for (;;) {
    int32_t enviado = departamento;
    // A truncating printer asked to round the item is told to truncate by department 1.
    if (enviado == -1 && ArredondaItemMFD() && !GetArredonda()) enviado = 1;
    Comando(fsComandoVendeItem.empty() ? "VendeItem" : fsComandoVendeItem);
    // A department of -1 means that none was given, and the parameter is then left out altogether.
    if (enviado != -1) fsFiscNETComando.AddParamInteger("CodDepartamento", enviado);
    fsFiscNETComando.AddParamInteger("CodAliquota", aliquota);
    fsFiscNETComando.AddParamString("CodProduto", CodificarPaginaDeCodigoECF(Codigo).substr(0, 48));
    // Converted before the cut: cutting the UTF-8 text first could split an accented letter in
    // two.
    fsFiscNETComando.AddParamString("NomeProduto", platform::Utf8ToAnsi(Descricao).substr(0, 200));
    fsFiscNETComando.AddParamDecimal("PrecoUnitario", ValorUnitario);
    fsFiscNETComando.AddParamDecimal("Quantidade", Qtd);
    fsFiscNETComando.AddParamString("Unidade", unidade);
    try {
      Envia();
      break;
    } catch (const platform::Exception& e) {
      // Each recovery runs once: a printer answering the same again has the last word.
      if (FiscNETNomeia(e, "8031") && departamento == -1 && !repetiu8031) {
        repetiu8031 = true;
        // With this setting off, the next pass no longer replaces -1 by department 1, so the item
        // goes without a department.
        SetArredondaItemMFD(false);
        continue;
      }
      if (FiscNETNomeia(e, "ComandoInexistente") && fsComandoVendeItem.empty()) {
        // The other command name stays in the member, so later sales start with it at once. Being
        // no longer empty, it also keeps this branch from running twice.
        fsComandoVendeItem = "VendaDeItem";
        departamento = -1;
        continue;
      }
      throw;
    }
  }
  // The discount is a command of its own and can only follow an accepted item. Item number 0
  // leaves NumItem out.
  if (ValorDescontoAcrescimo > DecimalECF(0))
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
  fsEmPagamento = false;
}

void DUVIvUZEFiscNET::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                    const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  Comando("AcresceItemFiscal").AddParamBool("Cancelar", false);
  if (NumItem > 0) fsFiscNETComando.AddParamInteger("NumItem", NumItem);
  // The sign tells a discount from a surcharge: 5 with "D" and "%" goes out as ValorPercentual -5,
  // and without the "D" as 5.
  const platform::Decimal valor = DescontoAcrescimo == "D" ? -ValorDescontoAcrescimo : ValorDescontoAcrescimo;
  fsFiscNETComando.AddParamDecimal(TipoDescontoAcrescimo == "%" ? "ValorPercentual" : "ValorAcrescimo", valor);
  Envia();
}

void DUVIvUZEFiscNET::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& /*TipoAcrescimoDesconto*/) {
  // The same command that applies the change also removes it; only the Cancelar flag differs, and
  // no value is sent.
  Comando("AcresceItemFiscal").AddParamBool("Cancelar", true);
  if (NumItem > 0) fsFiscNETComando.AddParamInteger("NumItem", NumItem);
  Envia();
}

void DUVIvUZEFiscNET::CancelaItemVendido(int32_t NumItem) {
  Comando("CancelaItemFiscal").AddParamInteger("NumItem", NumItem);
  Envia();
}

void DUVIvUZEFiscNET::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // A zero adjustment sends nothing, but the coupon still moves to the payment stage. A discount
  // is expected here as a negative value, since the sign is passed on unchanged.
  if (!DescontoAcrescimo.Zero()) {
    Comando("AcresceSubtotal").AddParamBool("Cancelar", false);
    fsFiscNETComando.AddParamDecimal("ValorAcrescimo", DescontoAcrescimo);
    Envia();
  }
  fsEmPagamento = true;
}

void DUVIvUZEFiscNET::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                      bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  // Converted before Comando, so that a conversion error does not leave a payment command half
  // built.
  const int32_t codigo = core::StrToInt(CodFormaPagto);
  Comando("PagaCupom").AddParamInteger("CodMeioPagamento", codigo);
  fsFiscNETComando.AddParamString("TextoAdicional", Observacao);
  fsFiscNETComando.AddParamDecimal("Valor", Valor);
  Envia();
}

void DUVIvUZEFiscNET::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  std::string obs = Observacao;
  // The application's identification goes above the caller's text unless that text already
  // contains it. The joined text is then fitted to the paper width and to the footer's line limit.
  if (!fsPAF.empty() && obs.find(fsPAF) == std::string::npos) {
    obs = obs.empty() ? fsPAF : fsPAF + "\n" + obs;
    obs = AjustaLinhas(obs, fpColunas, GetNumMaxLinhasRodape());
  }
  if (!obs.empty()) {
    Comando("ImprimeTexto").AddParamString("TextoLivre", obs);
    Envia();
    // Once printed as free text the message is emptied, so the closing command does not print it
    // again.
    obs.clear();
  }
  // Reached when the customer was not sent with the opening. The flag is set only on success, and
  // a refusal here must not keep the coupon from closing.
  if (!Consumidor().Enviado()) {
    try {
      Comando("IdentificaConsumidor").AddParamString("IdConsumidor",
                                                     CodificarPaginaDeCodigoECF(Consumidor().Documento()).substr(0, 29));
      fsFiscNETComando.AddParamString("NomeConsumidor", CodificarPaginaDeCodigoECF(Consumidor().Nome()).substr(0, 30));
      fsFiscNETComando.AddParamString("EnderecoConsumidor",
                                      CodificarPaginaDeCodigoECF(Consumidor().Endereco()).substr(0, 80));
      Envia();
      Consumidor().SetEnviado(true);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the receipt closes without it
    }
  }
  try {
    Comando("EncerraDocumento", 5).AddParamString("TextoPromocional", obs);
    fsFiscNETComando.AddParamString("Operador", OperadorECF());
    Envia();
    // The answer itself can report an error without Envia having thrown, so its text is searched
    // as well.
    if (fsFiscNETResposta.Resposta().find("Erro") != std::string::npos)
      throw EZUZiECFCMDInvalido(fsFiscNETResposta.Resposta());
  } catch (const platform::Exception& e) {
    // These three errors concern the sequence or state of the printer, and the close is then tried
    // once more with the operator alone. Any other error goes to the caller.
    if (!FiscNETNomeia(e, "ErroProtSequenciaComando") && !FiscNETNomeia(e, "ErroCMDForaDeSequencia") &&
        !FiscNETNomeia(e, "ErroBNFEstadoInvalido"))
      throw;
    if (!obs.empty()) {
      Comando("ImprimeTexto").AddParamString("TextoLivre", obs);
      Envia();
    }
    Comando("EncerraDocumento", 5).AddParamString("Operador", OperadorECF());
    Envia();
  }
  fsEmPagamento = false;
}

void DUVIvUZEFiscNET::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  std::string erro;
  try {
    Comando("CancelaCupom", 30).AddParamString("Operador", OperadorECF());
    Envia();
  } catch (const platform::Exception& e) {
    // The message is kept instead of thrown, since the loop below decides by its text whether
    // vouchers are in the way.
    erro = e.Message();
  }
  if (!erro.empty()) {
    int32_t coo = 0;
    if (!TryInteiroECF(GetNumCupom(), coo)) coo = 0;
    // An open credit/debit voucher blocks the cancel: each one is reversed, newest first.
    for (int32_t estornos = 0; erro.find("8000") != std::string::npos || erro.find("8086") != std::string::npos;
         ++estornos) {
      // After ten rounds the last error is still in erro and is thrown below.
      if (estornos == kFiscNETMaxEstornos) break;
      erro.clear();
      try {
        Comando("EstornaCreditoDebito").AddParamInteger("COO", coo);
        Envia();
        // Lowered only after the reversal was accepted. With the last receipt at 120, the rounds
        // try 120, then 119, and so on; a refused reversal leaves the number as it is for the next
        // round.
        --coo;
        Comando("EncerraDocumento").AddParamString("Operador", OperadorECF());
        Envia();
        // The cancel is tried after every reversal, so the loop stops as soon as enough vouchers
        // are gone. A new error without 8000 or 8086 ends it too.
        Comando("CancelaCupom").AddParamString("Operador", OperadorECF());
        Envia();
      } catch (const platform::Exception& e) {
        erro = e.Message();
      }
    }
  }
  if (!erro.empty()) throw EZUZiECFErro(erro);
  fsEmPagamento = false;
  // Sends something only if the printer is in the report state, so it can be called here
  // unconditionally.
  FechaRelatorio();
}

// --- non-fiscal receipts and vouchers ----------------------------------------------------------

void DUVIvUZEFiscNET::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) {
  Comando("AbreCupomNaoFiscal", 5);
  AddConsumidor(CPF_CNPJ, Nome, Endereco);
  Envia();
}

void DUVIvUZEFiscNET::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  const int32_t codigo = core::StrToInt(CodCNF);
  Comando("EmiteItemNaoFiscal", 5).AddParamInteger("CodNaoFiscal", codigo);
  fsFiscNETComando.AddParamDecimal("Valor", Valor);
  Envia();
}

void DUVIvUZEFiscNET::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                        const std::string& CodFormaPagto, const std::string& Obs, int32_t IndiceBMP) {
  // The steps go through the owning component and not through this driver's methods directly, so
  // whatever the component does around each call also applies here.
  IZUZiECFComponente& ecf = Owner();
  ecf.AbreNaoFiscal("", "", "");
  auto cancelaERelanca = [&ecf] {
    try {
      ecf.CancelaNaoFiscal();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first failure is the one reported
    }
    // A bare throw needs an exception being handled, so this lambda may only be called from a
    // catch block. The handler for the failed cancel has ended by now, so the caller's exception
    // is the one rethrown.
    throw;
  };
  try {
    ecf.RegistraItemNaoFiscal(CodCNF, Valor, "");
  } catch (...) {
    cancelaERelanca();
  }
  try {
    ecf.SubtotalizaNaoFiscal(DecimalECF(0), "");
    ecf.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the close below says whether it worked
  }
  try {
    ecf.FechaNaoFiscal(Obs, IndiceBMP);
  } catch (const std::exception&) {
    try {
      // A second attempt without the message, in case the text was what the printer refused. If
      // this fails too, the receipt is cancelled and the second error is the one reported.
      ecf.FechaNaoFiscal("", IndiceBMP);
    } catch (...) {
      cancelaERelanca();
    }
  }
}

void DUVIvUZEFiscNET::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                         const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& Valor) {
  // An unregistered payment method is refused before any command is sent.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  Comando("AbreCreditoDebito", 5).AddParamInteger("CodMeioPagamento", core::StrToIntDef(CodFormaPagto, 0));
  fsFiscNETComando.AddParamInteger("COO", core::StrToIntDef(COO, 0));
  fsFiscNETComando.AddParamDecimal("Valor", Valor);
  Envia();
}

void DUVIvUZEFiscNET::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

int32_t DUVIvUZEFiscNET::EstornaCCD(bool Todos) {
  // Only a voucher as the last document can be reversed; otherwise the answer is zero and no
  // command is sent.
  if (GetTipoUltimoDocumento() != docCCD) return 0;
  int32_t coo = 0;
  if (!TryInteiroECF(GetNumCupom(), coo)) coo = 0;
  int32_t estornados = 0;
  // Receipt numbers run out at 1: below it there is nothing left to reverse.
  while (coo > 0) {
    try {
      Comando("EstornaCreditoDebito").AddParamInteger("COO", coo);
      Envia();
      Comando("EncerraDocumento").AddParamString("Operador", OperadorECF());
      Envia();
    } catch (const platform::Exception& e) {
      // When all are to be reversed, this refusal marks the end: the number tried is not a voucher
      // that can be reversed. With a single reversal it is an error like any other.
      if (Todos && FiscNETNomeia(e, "ErroCMDCOOInvalido")) break;
      throw;
    }
    --coo;
    ++estornados;
    if (!Todos) break;
  }
  return estornados;
}

// --- reports -----------------------------------------------------------------------------------

void DUVIvUZEFiscNET::AbreRelatorioGerencial(int32_t Indice) {
  // Report 0 is read first just to learn whether it exists; if the reading fails, it is defined
  // with a default name before being opened.
  if (Indice == 0) {
    try {
      Comando("LeGerencial").AddParamInteger("CodGerencial", 0);
      Envia();
    } catch (const std::exception&) {
      Comando("DefineGerencial").AddParamInteger("CodGerencial", 0);
      fsFiscNETComando.AddParamString("DescricaoGerencial", "Relatorio Gerencial");
      fsFiscNETComando.AddParamString("NomeGerencial", "Relatorio Gerencial");
      Envia();
    }
  }
  Comando("AbreGerencial", 5).AddParamInteger("CodGerencial", Indice);
  Envia();
}

void DUVIvUZEFiscNET::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  const std::string texto = AjustaLinhas(Linha, fpColunas, 0);
  // At least 1, because a width of zero would produce empty blocks and the loop would not advance.
  const size_t colunas = static_cast<size_t>(std::max(1, fpColunas));
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t tamanho = texto.size() - inicio;
    if (tamanho > kFiscNETBlocoTexto) {
      // Looks backwards for the last line break that still fits. With 1000 bytes left and inicio
      // at 0 the search starts at index 491; a break at 480 gives a block of 481 bytes. Without a
      // break in the block, a single paper width is sent.
      const size_t lf = texto.rfind('\n', inicio + kFiscNETBlocoTexto - 1);
      tamanho = lf == std::string::npos || lf < inicio ? colunas : lf - inicio + 1;
    }
    const std::string bloco = texto.substr(inicio, tamanho);
    // One unit for every four line breaks: a block with 16 gives 4, which is also the first count
    // to switch on waiting for the print.
    const int32_t espera = static_cast<int32_t>(std::count(bloco.begin(), bloco.end(), '\n') / 4);
    if (espera > 3) SetAguardaImpressao(true);
    Comando("ImprimeTexto", espera).AddParamString("TextoLivre", bloco);
    Envia();
    inicio += bloco.size();
    // A block cut at the paper width already fills its line, so a break right after it is skipped;
    // sent, it would start the next block with a blank line.
    if (tamanho == colunas && !bloco.empty() && bloco.back() != '\n' && inicio < texto.size() && texto[inicio] == '\n')
      ++inicio;
  }
}

void DUVIvUZEFiscNET::FechaRelatorio() {
  // In any other state nothing is sent, so callers need not know whether a report is open.
  if (GetEstado() != estRelatorio) return;
  Comando("EncerraDocumento", 5).AddParamString("Operador", OperadorECF());
  Envia();
}

void DUVIvUZEFiscNET::LeituraX() {
  Comando("EmiteLeituraX", 30).AddParamString("Destino", "I");
  fsFiscNETComando.AddParamString("Operador", OperadorECF());
  Envia();
}

void DUVIvUZEFiscNET::ReducaoZ(platform::TDateTime DataHora) {
  // A zero date means that the caller gave no time, and the parameter is left out from the first
  // pass.
  bool comHora = DataHora.Value != 0;
  for (;;) {
    Comando("EmiteReducaoZ", 900);
    if (comHora) fsFiscNETComando.AddParamDateTime("Hora", 'H', DataHora);
    fsFiscNETComando.AddParamString("Operador", OperadorECF());
    try {
      Envia();
      return;
    } catch (const platform::Exception& e) {
      // The printer refuses the time given: once more without it, and no further.
      if (!comHora || !FiscNETNomeia(e, "8092")) throw;
      comHora = false;
    }
  }
}

void DUVIvUZEFiscNET::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                           bool Simplificada) {
  // The time of day is dropped and the difference made positive, so the order of the dates does
  // not matter here: 1 to 31 January gives 30 days and an argument of 60.
  const int32_t dias = static_cast<int32_t>(std::fabs(std::trunc(DataFinal.Value) - std::trunc(DataInicial.Value)));
  Comando("EmiteLeituraMF", dias + 30).AddParamDateTime("DataFinal", 'D', DataFinal);
  fsFiscNETComando.AddParamDateTime("DataInicial", 'D', DataInicial);
  fsFiscNETComando.AddParamString("Destino", "I");
  fsFiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  fsFiscNETComando.AddParamString("Operador", OperadorECF());
  Envia();
}

void DUVIvUZEFiscNET::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  // Grows with the number of reductions asked for: from 100 to 150 it is 80.
  Comando("EmiteLeituraMF", ReducaoFinal - ReducaoInicial + 30).AddParamString("Destino", "I");
  fsFiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  fsFiscNETComando.AddParamString("Operador", OperadorECF());
  fsFiscNETComando.AddParamInteger("ReducaoFinal", ReducaoFinal);
  fsFiscNETComando.AddParamInteger("ReducaoInicial", ReducaoInicial);
  Envia();
}

// --- paper, drawer, clock and identification -----------------------------------------------------

void DUVIvUZEFiscNET::AbreGaveta() {
  Comando("AbreGaveta");
  Envia();
}

void DUVIvUZEFiscNET::PulaLinhas(int32_t NumLinhas) {
  const int32_t linhas = NumLinhas == 0 ? LinhasEntreCupons() : NumLinhas;
  // The feed is sent in units of 30 per line, so 7 lines become 210. The multiplication is done in
  // 64 bits so that a large count does not overflow.
  Comando("AvancaPapel").AddParamInteger("Avanco", static_cast<int64_t>(linhas) * 30);
  Envia();
}

void DUVIvUZEFiscNET::CortaPapel(bool CorteParcial) {
  Comando("CortaPapel").AddParamInteger("TipoCorte", CorteParcial ? 1 : 0);
  Envia();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// Without an argument it inverts the state the printer reports now, so two calls in a row bring
// back the first state.
void DUVIvUZEFiscNET::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZEFiscNET::MudaHorarioVerao(bool EHorarioVerao) {
  Comando("AcertaHorarioVerao").AddParamInteger("EntradaHV", EHorarioVerao ? 1 : 0);
  Envia();
}

void DUVIvUZEFiscNET::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  // Kept in the member as well as written to the printer, because FechaCupom puts it on the
  // coupon's footer.
  fsPAF = platform::Trim(MD5 + "\n" + NomeVersao);
  Comando("EscreveTexto").AddParamString("NomeTexto", "TextoLivre");
  fsFiscNETComando.AddParamString("ValorTexto", fsPAF);
  Envia();
}

void DUVIvUZEFiscNET::CancelaImpressaoCheque() {
  Comando("ChancelaCheque");
  Envia();
}

void DUVIvUZEFiscNET::ImprimeCheque(const std::string& /*Banco*/, const platform::Decimal& /*Valor*/,
                                    const std::string& /*Favorecido*/,
                                    const std::string& /*Cidade*/, platform::TDateTime /*Data*/,
                                    const std::string& /*Observacao*/) {}

std::string DUVIvUZEFiscNET::LeituraCMC7() {
  Comando("LeTexto").AddParamString("NomeTexto", "CMC7Documento");
  // Set before Envia so that it already applies to this command; the answer is read only after the
  // pause that follows.
  SetAguardaImpressao(true);
  Envia();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  return fsFiscNETResposta.Valor("ValorTexto");
}

void DUVIvUZEFiscNET::CorrigeEstadoErro(bool Reducao) {
  // The general correction runs first, and the printer is restarted only if its state is still not
  // free. An error in reading that state is swallowed with the rest, so the caller has to check
  // the state afterwards.
  DUVIvUZEClass::CorrigeEstadoErro(Reducao);
  try {
    if (GetEstado() != estLivre) {
      Comando("ReinicializaEquipamento");
      Envia();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the restart is a last resort
  }
}

// --- formatting tags and bar codes ---------------------------------------------------------------

std::string DUVIvUZEFiscNET::TraduzirTag(const std::string& ATag) {
  const bool nova = NovaFamilia();
  // The lengths are written out because some sequences contain a zero byte, at which a plain C
  // string would end. Newer models take ESC ! with a mode byte, older ones a separate code for
  // each effect.
  if (ATag == "<e>") return nova ? std::string("\x1B!\x20", 3) : std::string("\x0E", 1);
  // Zero clears the whole mode byte, so on newer models closing either tag also ends the other
  // effect. Older models get nothing here.
  if (ATag == "</e>") return nova ? std::string("\x1B!\x00", 3) : std::string();
  // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  if (ATag == "<n>") return nova ? std::string("\x1B!\x08", 3) : std::string("\x1B" "E", 2);
  if (ATag == "</n>") return nova ? std::string("\x1B!\x00", 3) : std::string("\x1B" "F", 2);
  return "";
}

std::string DUVIvUZEFiscNET::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  // The number is the symbology code that the GS k command expects.
  static const std::pair<const char*, char> kSimbologias[] = {{"<ean8>", 3},    {"<ean13>", 2}, {"<inter>", 5},
                                                               {"<code39>", 4}, {"<upca>", 0},  {"<codabar>", 6}};
  const auto* it = std::find_if(std::begin(kSimbologias), std::end(kSimbologias),
                                [&](const auto& s) { return ATag == s.first; });
  // An unknown block tag is no error: its content is returned without the tag.
  if (it == std::end(kSimbologias)) return ConteudoBloco;
  const devices::DUVIvUZEConfigBarras& barras = ConfigBarras();
  std::string r;
  if (barras.MostrarCodigo) {
    // GS H 2 prints the digits below the bars and GS f 0 picks their font. The zero byte is
    // appended separately, being outside the five counted bytes.
    r += std::string("\x1DH\x02\x1D" "f", 5) + '\0';
  } else {
    r += std::string("\x1DH", 2) + '\0';
  }
  // Zero or less sends no command and leaves the printer's current height and width. Other values
  // are brought into range: a height of 300 becomes 255, a line width of 1 becomes 2.
  if (barras.Altura > 0) r += std::string("\x1Dh", 2) + static_cast<char>(std::clamp(barras.Altura, 1, 255));
  if (barras.LarguraLinha > 0) r += std::string("\x1Dw", 2) + static_cast<char>(std::clamp(barras.LarguraLinha, 2, 6));
  // This form of GS k has no length byte: the data runs until the closing zero, which must
  // therefore stay. An EAN-13 goes out as 1D 6B 02, the digits and 00.
  r += std::string("\x1Dk", 2) + it->second + ConteudoBloco + '\0';
  return r;
}

}  // namespace vx::fiscalprinter
