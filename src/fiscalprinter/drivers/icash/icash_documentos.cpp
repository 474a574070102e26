/*
 * Turns coupons, non-fiscal receipts, cash movements, reports and readings into command strings, a
 * code followed by fixed-width fields, and sends them through Comando, whose second argument is
 * the time allowed. A sale runs AbreCupom, VendeItem, an optional SubtotalizaCupom,
 * EfetuaPagamento and FechaCupom; a non-fiscal receipt follows the same path with its own codes.
 * Both closings meet in Fecha. The consumer is shared state: its sent flag lets opening and
 * closing both try to identify it without sending it twice.
 */
#include <algorithm>
#include <cmath>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/icash/icash.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

std::string IcTexto(const std::string& texto, size_t n) { return SchTexto(platform::Utf8ToAnsi(texto), n); }

// "27"/"37" + kind + "0000" + the amount: "2" a discount, "4" a surcharge.
std::string IcDescontoAcrescimo(const std::string& cmd, const platform::Decimal& valor) {
  // The sign only picks the kind, so the amount goes without it: "27" with -5.00 gives "272",
  // "0000" and 500 cents in 12 digits. A zero would read as a surcharge, so the callers skip it.
  return cmd + (valor.Negativo() ? "2" : "4") + "0000" + SchCentavos(valor.Abs(), 12);
}

}  // namespace

// --- consumer and observation ------------------------------------------------------------------

void DUVIvUZEICash::IdentificaConsumidor() {
  // Does nothing for a blank document or one already sent, so a consumer given in mid-sale still
  // goes out at the closing. The flag is set after the command: if Comando raises, a later call
  // tries again.
  auto& c = Consumidor();
  if (platform::Trim(c.Documento()).empty() || c.Enviado()) return;
  std::string d;
  for (char ch : c.Documento())
    if (ch >= '0' && ch <= '9') d += ch;
  auto dig = [&](size_t de, size_t n) { return SchTrecho(d, de, n); };
  std::string campo;
  // Both layouts fill the same 32 characters. Up to 11 digits take the CPF form after 18 blanks,
  // so 12345678901 becomes 123.456.789-01; from 12 digits on, the 18 characters of a CNPJ come
  // first and 14 blanks follow.
  if (d.size() < 12)
    campo = std::string(18, ' ') + dig(1, 3) + "." + dig(4, 3) + "." + dig(7, 3) + "-" + dig(10, 2);
  else
    campo = dig(1, 2) + "." + dig(3, 3) + "." + dig(6, 3) + "/" + dig(9, 4) + "-" + dig(13, 2) + std::string(14, ' ');
  Comando("2C" + IcTexto(c.Nome(), 30) + IcTexto(c.Endereco(), 79) + SchTexto(campo, 32), 5);
  c.SetEnviado(true);
}

// Breaks a note into at most 8 lines and packs them in blocks of 4. Five lines give two blocks,
// the second with one line of text and three blank ones. A blank note gives no block, so Fecha
// then sends no note command.
std::vector<std::string> DUVIvUZEICash::Blocos(const std::string& Observacao) {
  const std::string texto = platform::Utf8ToAnsi(Observacao);
  std::vector<std::string> linhas;
  if (!platform::Trim(texto).empty()) {
    // CRLF is reduced to LF because the split below looks for LF alone; a CR left behind would end
    // up inside a printed line.
    const std::string ajustado = AjustaLinhas(SubstituiTexto(texto, "\r\n", "\n"), fpColunas, 8);
    size_t i = 0;
    while (i < ajustado.size() && linhas.size() < 8) {
      const size_t lf = ajustado.find('\n', i);
      linhas.push_back(ajustado.substr(i, lf == std::string::npos ? std::string::npos : lf - i));
      if (lf == std::string::npos) break;
      i = lf + 1;
    }
  }
  std::vector<std::string> blocos;
  for (size_t b = 0; b * 4 < linhas.size(); ++b) {
    std::string bloco;
    for (size_t s = 0; s < 4; ++s) {
      const size_t n = b * 4 + s;
      bloco += "0" + SchTexto(n < linhas.size() ? linhas[n] : "", 48);
    }
    blocos.push_back(bloco);
  }
  return blocos;
}

// The notes and the consumer belong to the open document, so they have to arrive before cmdFecha
// closes it. fsVinculado is cleared last: a closing that raises leaves it as it was.
void DUVIvUZEICash::Fecha(const std::string& Observacao, const std::string& cmdBloco, const std::string& cmdFecha) {
  for (const std::string& bloco : Blocos(Observacao)) Comando(cmdBloco + bloco, 6);
  IdentificaConsumidor();
  Comando(cmdFecha, 5);
  fsVinculado = false;
}

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZEICash::AbreCupom() {
  fpUltimaMsgPoucoPapel = 0;
  Comando("200", 10);
  IdentificaConsumidor();
}

// Sells in one or two commands: the item, then, for a positive discount or surcharge, an
// adjustment aimed at the number the printer gave that item.
void DUVIvUZEICash::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                              const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  // Two decimals when the third is zero; the price must fit 8 digits of cents either way.
  const int64_t milesimos = UnidadesCampoECF(ValorUnitario, devices::CampoNumerico("schalter", 3, 9));
  SchCentavos(ValorUnitario, 8);
  // The price in thousandths shows whether the third decimal is in use: 1.999 is 1999 and needs 3,
  // 2.50 is 2500 and goes with 2.
  const int32_t decimais = milesimos % 10 != 0 ? 3 : 2;
  // The digit after the price tells the printer how many decimals it has: 2.50 goes as 00000250
  // and "2", 1.999 as 00001999 and "3".
  const std::string item = "21" + IcTexto(Codigo, 14) + IcTexto(Descricao, 28) + SchCampo(Qtd, 3, 7) +
                           IcTexto(Unidade, 3) + SchCampo(ValorUnitario, decimais, 8) + std::to_string(decimais) +
                           AliquotaECF;
  // The discount's field is written before the item goes, so that a discount the printer cannot
  // take refuses the whole sale rather than leave the item sold without it.
  std::string campo;
  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    const bool desconto = platform::UpperAscii(platform::Trim(DescontoAcrescimo)) == "D";
    // The leading digit joins direction and kind: 1 and 3 are a percentage off and on, 2 and 4 an
    // amount off and on. Each kind has its own place and the unused one is zeros, so 10% off is
    // "1", "1000" and twelve zeros.
    if (TipoDescontoAcrescimo == "%")
      campo = std::string(desconto ? "1" : "3") + SchCampo(ValorDescontoAcrescimo, 2, 4) + std::string(12, '0');
    else
      campo = std::string(desconto ? "2" : "4") + "0000" + SchCentavos(ValorDescontoAcrescimo, 12);
  }
  const std::string r = Comando(item, 7);
  if (campo.empty()) return;
  // The first three characters of the item's answer are taken as its number and written back as
  // three digits, so the adjustment lands on that item.
  Comando("26" + campo + SchZeros(static_cast<int32_t>(SchNumero(SchTrecho(r, 1, 3))), 3), 4);
}

void DUVIvUZEICash::CancelaItemVendido(int32_t NumItem) { Comando("25" + SchZeros(NumItem, 3), 10); }

void DUVIvUZEICash::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (!DescontoAcrescimo.Zero()) Comando(IcDescontoAcrescimo("27", DescontoAcrescimo));
}

void DUVIvUZEICash::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& /*Observacao*/,
                                    bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  Comando("22" + CodFormaPagto + SchCentavos(Valor, 13));
}

void DUVIvUZEICash::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) { Fecha(Observacao, "23", "17"); }

void DUVIvUZEICash::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  // The state picks the command: "2A" when the printer is free, with no coupon open, and "29"
  // otherwise.
  if (GetEstado() == estLivre)
    Comando("2A", 20);
  else
    Comando("29", 8);
}

// --- non-fiscal receipts and cash movements ----------------------------------------------------

void DUVIvUZEICash::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& /*Nome*/,
                                  const std::string& /*Endereco*/) {
  const std::string doc = platform::Trim(CPF_CNPJ);
  // A document passed here replaces the stored one but keeps the stored name and address; a blank
  // one leaves the consumer alone. It has to be in place before IdentificaConsumidor runs below.
  if (!doc.empty()) {
    auto& c = Consumidor();
    c.AtribuiConsumidor(doc, c.Nome(), c.Endereco());
  }
  Comando("30", 10);
  IdentificaConsumidor();
}

void DUVIvUZEICash::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  Comando("31" + SchCentavos(Valor, 12) + CodCNF);
}

void DUVIvUZEICash::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (!DescontoAcrescimo.Zero()) Comando(IcDescontoAcrescimo("37", DescontoAcrescimo));
}

void DUVIvUZEICash::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                             const std::string& /*Observacao*/, bool /*ImprimeVinculado*/) {
  Comando("32" + CodFormaPagto + SchCentavos(Valor, 13));
}

void DUVIvUZEICash::FechaNaoFiscal(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  Fecha(Observacao, "33", "18");
}

void DUVIvUZEICash::CancelaNaoFiscal() { Comando(GetEstado() == estNaoFiscal ? "38" : "39", 16); }

void DUVIvUZEICash::Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                            const std::string& DescricaoFPG, int32_t /*IndiceBMP*/) {
  // Both descriptions are looked up before the movement is sent, so an unknown one raises with no
  // cash moved. Of the note only the first block, four lines, goes with the command.
  const auto cnf = AchaCNFDescricao(DescricaoCNF, true, true);
  if (!cnf)
    throw EZUZiECFErro("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + DescricaoCNF + "\"");
  const auto fpg = AchaFPGDescricao(DescricaoFPG, true, true, false);
  if (!fpg) throw EZUZiECFErro("Não existe nenhuma Forma de Pagamento cadastrada como: \"" + DescricaoFPG + "\"");
  const auto blocos = Blocos(Obs);
  Comando("41" + cnf->Indice + fpg->Indice + SchCentavos(Valor, 13) + (blocos.empty() ? "" : blocos[0]), 15);
}

void DUVIvUZEICash::Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                               const std::string& DescricaoFPG, int32_t IndiceBMP) {
  // Cash in uses the same "41" command as cash out, and the receipt type alone tells them apart.
  // "SUPRIMENTO", in any case, is looked up as "FUNDO DE CAIXA".
  const bool fundo = platform::UpperAscii(platform::Trim(DescricaoCNF)) == "SUPRIMENTO";
  Sangria(Valor, Obs, fundo ? "FUNDO DE CAIXA" : DescricaoCNF, DescricaoFPG, IndiceBMP);
}

// --- reports, readings and the day's end -------------------------------------------------------

std::vector<std::string> DUVIvUZEICash::LeDados(const std::string& cmd) {
  fsLeDadosSerial = true;
  std::string r = Comando(cmd, 20);
  std::replace(r.begin(), r.end(), '\0', ' ');
  return SchLinhas(r);
}

void DUVIvUZEICash::LeituraX() { Comando("510", 50); }
void DUVIvUZEICash::LeituraXSerial(std::vector<std::string>& Linhas) { Linhas = LeDados("650"); }

// The command carries a direction and 0 to 5 seconds of difference between the clocks; a zero
// DataHora sends "00". With the printer at 12:00:03 and DataHora at 12:00:00 it is "13"; with the
// printer 8 seconds behind it is "05".
void DUVIvUZEICash::ReducaoZ(platform::TDateTime DataHora) {
  std::string ajuste = "00";
  if (DataHora.Value != 0) {
    const platform::TDateTime relogio = GetDataHora();
    // Dates are doubles counting days, so 3 seconds may come out as 2.9999999; the small addition
    // keeps floor from making that 2.
    const double segundos = std::floor(std::fabs(relogio.Value - DataHora.Value) * 86400 + 1e-6);
    const int32_t n = static_cast<int32_t>(std::min(5.0, segundos));
    if (n > 0) ajuste = std::string(relogio.Value >= DataHora.Value ? "1" : "0") + std::to_string(n);
  }
  Comando("72" + ajuste, 50);
}

void DUVIvUZEICash::AbreGaveta() { Comando("45"); }
void DUVIvUZEICash::MudaHorarioVerao() { Comando("71", 3); }
// "71" carries no on or off and changes the setting over, so the current state is compared first:
// asking for what is already set must send nothing.
void DUVIvUZEICash::MudaHorarioVerao(bool EHorarioVerao) {
  if (EHorarioVerao != GetHorarioVerao()) MudaHorarioVerao();
}

void DUVIvUZEICash::AbreRelatorioGerencial(int32_t /*Indice*/) { Comando("5601", 50); }
void DUVIvUZEICash::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  ImprimirLinhaALinha(platform::Utf8ToAnsi(Linha), "570");
}

void DUVIvUZEICash::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                       const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& Valor) {
  Comando("47" + CodFormaPagto + "01" + SchCentavos(Valor, 13) + COO);
  fsVinculado = true;
}

void DUVIvUZEICash::LinhaCupomVinculado(const std::string& Linha) {
  ImprimirLinhaALinha(platform::Utf8ToAnsi(Linha), "420");
}

void DUVIvUZEICash::FechaRelatorio() {
  // With no report open nothing is sent; otherwise fsST1 tells the two closings apart.
  if (GetEstado() == estRelatorio) Comando(fsST1 == 'B' ? "58" : "43");
}

void DUVIvUZEICash::PulaLinhas(int32_t NumLinhas) { Comando("44" + SchZeros(std::clamp(NumLinhas, 0, 99), 2)); }

// The time allowed grows with the range: reductions 1 to 40 give 99. The floor of 1 covers a range
// given backwards.
void DUVIvUZEICash::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  Comando("54" + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4) + (Simplificada ? "1" : "0"),
          std::max(1, ReducaoFinal - ReducaoInicial + 60));
}

void DUVIvUZEICash::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                         bool Simplificada) {
  const int32_t dias = static_cast<int32_t>(std::floor(std::fabs(DataFinal.Value - DataInicial.Value)));
  Comando("55" + core::FormatDateTime("ddmmyyyy", DataInicial) + core::FormatDateTime("ddmmyyyy", DataFinal) +
              (Simplificada ? "1" : "0"),
          dias + 60);
}

void DUVIvUZEICash::LeituraMemoriaFiscalSerial(platform::TDateTime /*DataInicial*/, platform::TDateTime /*DataFinal*/,
                                               std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  Linhas = LeDados("660");
}

void DUVIvUZEICash::LeituraMemoriaFiscalSerial(int32_t, int32_t, std::vector<std::string>& Linhas, bool Simplificada) {
  const platform::TDateTime agora = platform::Now();
  LeituraMemoriaFiscalSerial(agora, agora, Linhas, Simplificada);
}

void DUVIvUZEICash::IdentificaOperador(const std::string& Nome) {
  // The command is sent only when the name differs from the one in register 90; case and outer
  // blanks do not count.
  const std::string atual = Registro(90);
  if (platform::UpperAscii(platform::Trim(platform::Utf8ToAnsi(Nome))) != platform::UpperAscii(platform::Trim(atual)))
    Comando("70" + IcTexto(Nome, 10));
}

}  // namespace vx::fiscalprinter
