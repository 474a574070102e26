/*
 * Builds the commands for coupons, non-fiscal receipts, reports and cheques and sends them through
 * EnviaComando, in the forms that the firmware's age allows. A coupon runs AbreCupom, VendeItem,
 * SubtotalizaCupom, EfetuaPagamento and FechaCupom. fsVinculado remembers that a payment of this
 * coupon asked for a linked receipt; the subtotal and the closing clear it. Lines of reports and
 * linked receipts both print through ImprimeLinhas, and FechaRelatorio ends whichever is open.
 */
#include <chrono>
#include <cmath>
#include <thread>

#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/mecaf/mecaf.h"
#include "fiscalprinter/drivers/mecaf/mecaf_comum.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

void DUVIvUZEMecaf::ImprimeLinhas(const std::string& Linhas) { ImprimirLinhaALinha(SemAcentos(Linhas), "260"); }

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZEMecaf::AbreCupom() {
  fpUltimaMsgPoucoPapel = 0;
  auto& consumidor = Consumidor();
  const std::string documento = consumidor.Documento();
  // The opening command has room for the document alone, so a name or an address leaves the
  // consumer marked as not sent. So does an older model, which gets a bare "10".
  const bool envia = !IsOldMecaf() && !documento.empty();
  EnviaComando(envia ? "10" + SchTexto(platform::Utf8ToAnsi(documento), 28) : "10", 8);
  consumidor.SetEnviado(envia && platform::Trim(consumidor.Nome()).empty() &&
                        platform::Trim(consumidor.Endereco()).empty());
}

void DUVIvUZEMecaf::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                              const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  if (ValorDescontoAcrescimo > DecimalECF(0) && DescontoAcrescimo == "A")
    throw EZUZiECFCMDInvalido("ECF " + fpModeloStr + " não permite Acréscimo por Item");
  const bool antiga = IsOldMecaf();
  ExigeCasas(Qtd, 3);
  // Six digits reach 999.999 and seven reach 9999.999; 1.5 goes as 001500 or 0001500.
  const std::string qtd = SchCampo(Qtd, 3, antiga ? 6 : 7);
  std::string forma;
  std::string preco;
  if (antiga) {
    // The older models take cents alone: a price of mills is refused, not billed rounded.
    ExigeCasas(ValorUnitario, 2);
    forma = fsDescricaoGrande ? "" : "-";
    preco = SchCentavos(ValorUnitario, 11);
  } else if (!CabeEmCasas(ValorUnitario, 2)) {
    // "H" goes with three decimals and "G" with two: 1.999 is "H" and 00000001999, 2.50 is "G" and
    // 00000000250.
    forma = "H";
    preco = SchCampo(ValorUnitario, 3, 11);
  } else {
    forma = "G";
    preco = SchCentavos(ValorUnitario, 11);
  }
  // This field is part of the item command even without a discount, and then holds zeros. 10% is
  // "%1000"; 5.00 is "&" and 500 cents in 15 digits.
  const std::string desconto = TipoDescontoAcrescimo == "%"
                                   ? "%" + SchCampo(ValorDescontoAcrescimo, 2, 4)
                                   : "&" + SchCentavos(ValorDescontoAcrescimo, 15);
  std::string descricao = SemAcentos(platform::TrimRight(Descricao));
  // 190 is five rows of 38, which keeps the row count below within one digit.
  descricao = descricao.substr(0, std::min<size_t>(descricao.size(), 190));
  char linhas = '0';
  if (descricao.size() > 20 && fsDescricaoGrande) {
    // Rounds up to whole rows: 45 characters give (45 + 37) / 38 = 2, so the text is padded to 76
    // and linhas is '2'.
    const size_t n = (descricao.size() + 37) / 38;
    descricao = SchTexto(descricao, n * 38);
    linhas = static_cast<char>('0' + n);
  } else {
    descricao = SchTexto(descricao, 20);
  }
  EnviaComando("11" + forma + qtd + preco + AliquotaECF + desconto + SchTexto(Unidade, 2) + SchTexto(Codigo, 13) +
                   linhas + descricao,
               2);
}

void DUVIvUZEMecaf::CancelaItemVendido(int32_t NumItem) { EnviaComando("12" + SchZeros(NumItem, 3), 1); }

void DUVIvUZEMecaf::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // A surcharge has "@" before the amount and a discount does not. Zero is sent too, as fifteen
  // zeros.
  EnviaComando(std::string("06") + (DescontoAcrescimo > DecimalECF(0) ? "@" : "") + "&" +
                   SchCentavos(DescontoAcrescimo.Abs(), 15),
               2);
  fsVinculado = false;
}

void DUVIvUZEMecaf::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                    bool ImprimeVinculado, int32_t /*CodMeioPagamento*/) {
  bool marcou = false;
  if (ImprimeVinculado) {
    if (fsVinculado)
      throw EZUZiECFErro("Já existe Forma de Pagamento com \ncomprovante NAO fiscal vinculado pendente. \nImpressora: " +
                         fpModeloStr + " aceita apenas um \nComprovante não Fiscal Viculado por Cupom.");
    fsVinculado = marcou = true;
  }
  std::string nota;
  std::string linhas;
  if (!IsOldMecaf()) {
    nota = SemAcentos(Observacao);
    // The note has two sizes: 30 characters are padded to 40 and marked "2", 60 are padded to 80
    // and marked "4".
    if (nota.size() > 41) {
      nota = SchTexto(nota, 80);
      linhas = "4";
    } else if (nota.size() >= 2) {
      nota = SchTexto(nota, 40);
      linhas = "2";
    }
  }
  // marcou limits the undo to this call's own mark: a failed payment that asked for no receipt
  // must leave an earlier one pending.
  try {
    EnviaComando("07" + CodFormaPagto + SchCentavos(Valor, 15) + linhas + nota, 5);
  } catch (...) {
    // The printer took no payment: a retry must not be refused for a receipt never asked for.
    if (marcou) fsVinculado = false;
    throw;
  }
  // With more paid than the printer's subtotal, a second payment of zero goes under the first form
  // whose name begins with DINHEIRO, or "00" if there is none. It stands outside the try because
  // the first payment has been taken by now, so its linked receipt stays due even if this command
  // fails.
  if (GetSubTotal().ToDouble() < GetTotalPago()) {
    std::string troco = "00";
    for (const auto& f : *GetFormasPagamentos())
      if (platform::UpperAscii(f->Descricao).rfind("DINHEIRO", 0) == 0) {
        troco = f->Indice;
        break;
      }
    EnviaComando("07" + troco + std::string(15, '0'), 5);
  }
}

void DUVIvUZEMecaf::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  const std::string ajustado = AjustaLinhas(SemAcentos(Observacao), fpColunas, 8);
  std::string texto;
  int32_t lfs = 0;
  size_t inicio = 0;
  while (inicio < ajustado.size()) {
    size_t lf = ajustado.find('\n', inicio);
    if (lf == std::string::npos) lf = ajustado.size();
    texto += SchTexto(ajustado.substr(inicio, lf - inicio), static_cast<size_t>(fpColunas)) + "\n";
    ++lfs;
    inicio = lf + 1;
  }
  // The length counts the padded text with its line feeds: two lines of 40 columns make 82, sent
  // as "082", and the time allowed is 2 + 7. An empty text sends "000".
  EnviaComando("08S" + SchZeros(static_cast<int64_t>(texto.size()), 3) + texto, lfs + 7);
  fsVinculado = false;
}

void DUVIvUZEMecaf::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  try {
    EnviaComando("14", 18);
  } catch (const EZUZiECFSemResposta&) {
    // Code 51: the printer refuses to cancel a coupon without items; one token item lets it.
    if (fsCodigoErro != 51) throw;
    VendeItem("00000", "CUPOM SERA CANCELADO", "NN", DecimalECF(1), DecimalECF(1, 2), DecimalECF(0), "", "%", "D", 0);
    // This second try has no handler, so a refusal here reaches the caller, as does one from the
    // token item.
    EnviaComando("14", 18);
  }
  FechaRelatorio();
}

// --- non-fiscal documents and reports ----------------------------------------------------------

void DUVIvUZEMecaf::AbreNaoFiscal(const std::string& /*CPF_CNPJ*/, const std::string& /*Nome*/,
                                  const std::string& /*Endereco*/) {
  EnviaComando("22", 10);
}

void DUVIvUZEMecaf::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) {
  EnviaComando("23" + CodCNF + SchCentavos(Valor, 15) + "&" + std::string(15, '0'), 5);
  // The note is cut to two lines' worth, 80 bytes at 40 columns. It goes in separate commands
  // after the item, so if printing fails the item is already registered.
  if (!platform::Trim(Obs).empty()) ImprimeLinhas(Obs.substr(0, static_cast<size_t>(2 * fpColunas)));
}

void DUVIvUZEMecaf::SubtotalizaNaoFiscal(const platform::Decimal& /*DescontoAcrescimo*/, const std::string& /*MensagemRodape*/) {}

void DUVIvUZEMecaf::FechaNaoFiscal(const std::string& /*Observacao*/, int32_t /*IndiceBMP*/) { EnviaComando("21", 12); }

void DUVIvUZEMecaf::CancelaNaoFiscal() { EnviaComando("25", 10); }

void DUVIvUZEMecaf::AbreRelatorioGerencial(int32_t /*Indice*/) { EnviaComando("151", 40); }

void DUVIvUZEMecaf::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) { ImprimeLinhas(Linha); }

void DUVIvUZEMecaf::LinhaCupomVinculado(const std::string& Linha) { ImprimeLinhas(Linha); }

void DUVIvUZEMecaf::AbreCupomVinculado(const std::string& /*COO*/, const std::string& /*CodFormaPagto*/,
                                       const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& /*Valor*/) {
  EnviaComando("20", 8);
}

void DUVIvUZEMecaf::FechaRelatorio() {
  // The printer is asked first, so a call with nothing open sends no closing; CancelaCupom counts
  // on that.
  if (RelatorioAberto()) EnviaComando("21", 12);
}

void DUVIvUZEMecaf::AbreGaveta() {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The escape stops before P, which is no hexadecimal digit, so the bytes are 0x14 and then 'P'.
  EnviaComando("240\x14P");
}

// --- cheques -----------------------------------------------------------------------------------

void DUVIvUZEMecaf::ImprimeCheque(const std::string& /*Banco*/, const platform::Decimal& Valor,
                                  const std::string& Favorecido, const std::string& Cidade, platform::TDateTime Data,
                                  const std::string& Observacao) {
  EnviaComando("011");
  const auto d = platform::DecodeDateTime(Data);
  const std::string nota = SemAcentos(Observacao);
  // The fields before the note have fixed widths, the date as ddmmyy, so 5 March 2024 is 050324.
  // The note is cut at 160 but not padded, so it has to come last.
  EnviaComando("02" "$KH\n$\n$$($$K" + SchCentavos(Valor, 15) + SchTexto(platform::Utf8ToAnsi(Favorecido), 80) +
                   SchTexto(platform::Utf8ToAnsi(Cidade), 20) + "1" + SchZeros(d.Day, 2) + SchZeros(d.Month, 2) +
                   SchZeros(d.Year % 100, 2) + nota.substr(0, std::min<size_t>(nota.size(), 160)),
               10);
}

void DUVIvUZEMecaf::CancelaImpressaoCheque() { EnviaComando("04"); }

}  // namespace vx::fiscalprinter
