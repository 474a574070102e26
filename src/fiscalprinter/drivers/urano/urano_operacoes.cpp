/*
 * Builds the text of each printer operation as fixed-width fields closed by "XXXXX" and sends it
 * through Comando, which throws when the printer refuses. Text is converted to ANSI before it is
 * fitted to its field, and amounts travel as digits without a point. Coupon methods also keep
 * fsTotalPago, the driver's own tally of payments, which starts again at zero when a coupon is
 * opened, changed, closed or cancelled. Tables, counters and totals are read from numbered
 * registers, one exchange for each register.
 */
#include <cmath>

#include "core/settings/format_settings.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "fiscalprinter/drivers/urano/urano.h"
#include "fiscalprinter/drivers/urano/urano_comum.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

constexpr int32_t kUrLinhasBloco = 10;
// The text field of command "06" has this fixed size: ten lines of 48 bytes fill it.
constexpr size_t kUrBloco = 480;


// ddmmyy of a date.
std::string UrDDMMAA(platform::TDateTime data) { return core::FormatDateTime("ddmmyy", data); }

// Whole days between two dates in either order, used to scale time-outs: 1 to 31 January gives 30,
// the same day gives 0.
int32_t UrDiasEntre(platform::TDateTime a, platform::TDateTime b) {
  return static_cast<int32_t>(std::floor(std::fabs(b.Value - a.Value)));
}

// The text cut into lines of at most `colunas` characters, starting anew at each line break.
std::vector<std::string> UrQuebraLinhas(const std::string& texto, size_t colunas) {
  std::vector<std::string> linhas;
  std::string linha;
  size_t i = 0;
  auto fecha = [&] {
    linhas.push_back(linha);
    linha.clear();
  };
  for (; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one break; without this skip it would add an empty line.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      fecha();
      continue;
    }
    // A full line is closed only when another character arrives. With 3 columns "abc\nd" gives
    // "abc" and "d", with no empty line between them.
    if (linha.size() == colunas) fecha();
    linha += c;
  }
  // A final break adds no empty line, but an empty text still gives one, so the caller always has
  // a line to print.
  if (!linha.empty() || linhas.empty()) fecha();
  return linhas;
}

}  // namespace

std::string DUVIvUZEUrano::OperadorCmd() const { return SchTexto(platform::Utf8ToAnsi(fsOperador), 8); }

// --- the fiscal coupon -------------------------------------------------------------------------

void DUVIvUZEUrano::AbreCupom() {
  // The handler recognises the case by the error's wording, which comes from the status table's
  // text; rewording that entry would turn a tolerated error into a failure.
  try {
    Comando("00XXXXX");
  } catch (const EZUZiECFErro& e) {
    // The header printed by an earlier attempt leaves the coupon open all the same.
    if (e.Message().find("já impresso") == std::string::npos) throw;
  }
  fsTotalPago = 0;
}

// All checks and fields come first, then the sale, then the discount as a command of its own. The
// tipo field tells the printer which form quantity and price take: "0" for whole units and cents,
// "2" for thousandths and mills.
void DUVIvUZEUrano::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                              const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  // Only a surcharge above zero is refused; "A" with a zero amount passes as a plain sale.
  if (ValorDescontoAcrescimo > DecimalECF(0) && platform::UpperAscii(platform::Trim(DescontoAcrescimo)) == "A")
    throw EZUZiECFCMDInvalido("ECF " + fpModeloStr + " não permite Acréscimo por Item");
  std::string qtd;
  std::string preco;
  std::string tipo;
  // A whole quantity takes a price in cents: a price of mills goes in the fractional form, which
  // carries them, rather than be billed rounded.
  if (CabeEmCasas(Qtd, 0) && (CabeEmCasas(ValorUnitario, 2) || Qtd >= DecimalECF(1000))) {
    // A whole quantity from 1000 up lands here even with a price in mills, since the fractional
    // form cannot hold it; the price must then fit two places.
    ExigeCasas(ValorUnitario, 2);
    // Two units at 12.34 become "0000002" and "000001234".
    qtd = SchCampo(Qtd, 0, 7);
    preco = SchCampo(ValorUnitario, 2, 9);
    tipo = "0";
  } else {
    // Three integer digits: a larger fraction would lose its leading digits.
    if (Qtd >= DecimalECF(1000)) throw EZUZiECFCMDInvalido("Quantidade fracionária deve ser inferior a 1000.");
    ExigeCasas(Qtd, 3);
    const std::string milesimos = SchCampo(Qtd, 3, 7);
    // 1.5 is written "0001500" and becomes "001,500": the leading digit, zero below 1000, gives
    // its place to the comma, so the field keeps seven characters.
    qtd = milesimos.substr(1, 3) + "," + milesimos.substr(4, 3);
    preco = SchCampo(ValorUnitario, 3, 9);
    tipo = "2";
  }
  // The discount's field is written before the item goes: a discount the printer cannot take
  // refuses the whole sale rather than leave the item sold without it.
  std::string valor;
  if (ValorDescontoAcrescimo > DecimalECF(0)) {
    // Leaving out the division by 100 gives the discount in cents directly: 2 units at 10.00 with
    // 5% make 100, which is 1.00.
    valor = TipoDescontoAcrescimo == "%"
                ? EscreveCampoECF(ValorUnitario * Qtd * ValorDescontoAcrescimo, devices::CampoNumerico("schalter", 0, 11))
                : SchCentavos(ValorDescontoAcrescimo, 9);
  }
  // The rate goes in as received, so the caller must pass it in the form the printer expects, as
  // AchaICMSAliquota leaves it.
  Comando("01" + SchTexto(Codigo, 13) + SchTexto(platform::Utf8ToAnsi(Descricao), 66) + qtd + preco + AliquotaECF +
              SchTexto(Unidade, 2) + tipo + "XXXXX",
          20);
  if (!valor.empty()) Comando("030" + SchTexto("Desconto Aplicado", 26) + valor + "XXXXX");
  fsTotalPago = 0;
}

void DUVIvUZEUrano::CancelaItemVendido(int32_t NumItem) {
  Comando("02" + SchTexto("Item Cancelado", 22) + SchZeros(NumItem, 3) + "XXXXX");
}

// The sign picks the command, "090" above zero and "100" below, and only the magnitude is sent:
// -5.00 goes out as "100" with 5.00. Zero sends nothing but still restarts the paid total.
void DUVIvUZEUrano::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  if (!DescontoAcrescimo.Zero())
    Comando(std::string(DescontoAcrescimo > DecimalECF(0) ? "090" : "100") + std::string(10, ' ') +
            SchCentavos(DescontoAcrescimo.Abs(), 10) + "XXXXX");
  fsTotalPago = 0;
}

// The payment is added to the tally after Comando returns, so one refused with an exception is not
// counted.
void DUVIvUZEUrano::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                    bool ImprimeVinculado, int32_t /*CodMeioPagamento*/) {
  Comando("04" + CodFormaPagto + SchTexto(platform::Utf8ToAnsi(Observacao), 17) + SchCentavos(Valor, 11) +
          (ImprimeVinculado ? "1" : "0") + "XXXXX");
  // The paid total is the driver's own reading (GetTotalPago answers a double), in the cents sent.
  fsTotalPago += ArredondaPar(Valor, 2).ToDouble();
}

void DUVIvUZEUrano::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  const std::string documento = platform::Trim(Consumidor().Documento());
  // Eleven characters, the length of a bare CPF, select "0"; any other length selects "1". Without
  // a document the command is left out.
  if (!documento.empty())
    Comando("34" + SchTexto("IDENTIFICACAO DO CONSUMIDOR", 42) + (documento.size() == 11 ? "0" : "1") +
            SchTexto(documento, 18) + std::string(84, ' ') + "XXXXX");
  if (!platform::Trim(Observacao).empty()) Comando("170" + SchTexto(platform::Utf8ToAnsi(Observacao), 192) + "XXXXX", 10);
  // The close goes last, after the optional identification and message; if any of them throws, the
  // coupon is not closed and the tally stays.
  Comando("050" + OperadorCmd() + "XXXXX", 10);
  fsTotalPago = 0;
}

void DUVIvUZEUrano::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  // The state decides what is cancelled: "081" when the printer is free, "07" while a sale or
  // payment is open. In other states no cancel is sent.
  const DUVIvUZEEstado estado = GetEstado();
  if (estado == estLivre)
    Comando("081" + OperadorCmd() + "XXXXX", 20);
  else if (estado == estVenda || estado == estPagamento)
    Comando("07" + OperadorCmd() + "XXXXX", 20);
  // Asks for the state again, so an open report is closed by this same call.
  FechaRelatorio();
  fsTotalPago = 0;
}

platform::Decimal DUVIvUZEUrano::GetSubTotal() { return RegistroDecimal(kUrRegSubTotal); }
// Answers from the driver's memory, without asking the printer.
double DUVIvUZEUrano::GetTotalPago() { return fsTotalPago; }

// --- non-fiscal receipts, reports and linked coupons -------------------------------------------

void DUVIvUZEUrano::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {}

// The description field goes out as 20 blanks, and Obs is not sent.
void DUVIvUZEUrano::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  Comando("41" + CodCNF + std::string(20, ' ') + SchCentavos(Valor, 9) + "XXXXX");
}

void DUVIvUZEUrano::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                      const std::string& CodFormaPagto, const std::string& Obs, int32_t IndiceBMP) {
  // The steps go through the owning component rather than this driver's own methods. The
  // registration stays outside the try: if it fails, nothing is paid, closed or cancelled.
  auto& c = Owner();
  c.RegistraItemNaoFiscal(CodCNF, Valor, "");
  try {
    c.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    c.FechaNaoFiscal(platform::AnsiToUtf8(Obs), IndiceBMP);  // the component takes text, not the driver's bytes
  } catch (...) {
    // A failing cancel is swallowed here so that it does not replace the error that led to it.
    try {
      c.CancelaNaoFiscal();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first error is the one to report
    }
    // The inner handler has ended by now, so this rethrows the payment or closing error.
    throw;
  }
}

// Sends nothing; the report's text goes out through ImprimeTexto.
void DUVIvUZEUrano::AbreRelatorioGerencial(int32_t /*Indice*/) {}

// Lines are padded to the full width because no line breaks are sent. At 48 columns, 23 lines make
// blocks of 10, 10 and 3; the last holds 144 bytes of text and 336 zero bytes.
void DUVIvUZEUrano::ImprimeTexto(const std::string& Texto) {
  // At least one column: a negative width cast to size_t would become huge, and zero would leave
  // the lines no room.
  const size_t colunas = static_cast<size_t>(std::max(1, fpColunas));
  // Converted before cutting, so that an accented letter, two bytes in UTF-8, counts as one column
  // and is not split.
  const auto linhas = UrQuebraLinhas(platform::Utf8ToAnsi(Texto), colunas);
  for (size_t i = 0; i < linhas.size(); i += kUrLinhasBloco) {
    std::string bloco;
    for (size_t j = i; j < linhas.size() && j < i + kUrLinhasBloco; ++j) bloco += SchTexto(linhas[j], colunas);
    bloco.resize(kUrBloco, '\0');
    Comando("06" + bloco + "XXXXX", 35);
  }
}

void DUVIvUZEUrano::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) { ImprimeTexto(Linha); }
void DUVIvUZEUrano::LinhaCupomVinculado(const std::string& Linha) { ImprimeTexto(Linha); }

void DUVIvUZEUrano::AbreCupomVinculado(const std::string& /*COO*/, const std::string& CodFormaPagto,
                                       const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& /*Valor*/) {
  // Checked before sending, because the command carries neither the payment form nor the value, so
  // the printer could not refuse an unknown one.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  Comando("4400000001XXXXX");
}

void DUVIvUZEUrano::FechaRelatorio() {
  // Asks for the state first, so outside a report this sends no closing command and callers need
  // not check.
  if (GetEstado() == estRelatorio) Comando("12" + OperadorCmd() + "XXXXX", 5);
}

void DUVIvUZEUrano::PulaLinhas(int32_t NumLinhas) {
  // Zero means the configured spacing between coupons, not "no lines".
  if (NumLinhas == 0) NumLinhas = fsLinhasEntreCupons;
  Comando("200" + SchZeros(NumLinhas, 2) + "XXXXX");
}

// --- readings and the drawer -------------------------------------------------------------------

void DUVIvUZEUrano::LeituraX() { Comando("110XXXXX", 35); }
void DUVIvUZEUrano::ReducaoZ(platform::TDateTime /*DataHora*/) { Comando("111XXXXX", 35); }
void DUVIvUZEUrano::AbreGaveta() { Comando("19XXXXX", 5); }

// The "161" form selects by reduction number and leaves the two date fields blank. It allows 30
// seconds for each reduction, both ends included: 1 to 10 gives 300.
void DUVIvUZEUrano::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool /*Simplificada*/) {
  Comando("161" + std::string(12, ' ') + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4) + "XXXXX",
          (ReducaoFinal - ReducaoInicial + 1) * 30);
}

// The "160" form selects by date and leaves the reduction fields blank. 1 to 31 January allows 900
// seconds; a single day gives 0, for which Comando uses the device's time-out.
void DUVIvUZEUrano::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                         bool /*Simplificada*/) {
  Comando("160" + UrDDMMAA(DataInicial) + UrDDMMAA(DataFinal) + std::string(8, ' ') + "XXXXX",
          UrDiasEntre(DataInicial, DataFinal) * 30);
}

void DUVIvUZEUrano::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                               std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  // Cleared before the exchange, so a failed reading leaves no lines from an earlier one.
  Linhas.clear();
  // One second for each five whole days on top of the device's time-out: 30 days add 6.
  const int32_t timeOut = UrDiasEntre(DataInicial, DataFinal) / 5 + GetTimeOut();
  // The length is not known beforehand; a negative count makes VerificaFimLeitura accept any
  // answer that is not empty. It must be set just before Comando.
  fsBytesResp = -1;
  const std::string r =
      Comando("16" + UrDDMMAA(DataInicial) + UrDDMMAA(DataFinal) + "00000000" + "XXXXX", timeOut);
  Linhas = SchLinhas(r);
}

// --- tables ------------------------------------------------------------------------------------

void DUVIvUZEUrano::CarregaAliquotas() {
  // Comes first because the rates below are added to fpAliquotas, which is not created here.
  DUVIvUZEClass::CarregaAliquotas();
  // A failing read keeps the rates read before it.
  for (int32_t i = 0; i <= 6; ++i) {
    // Read untrimmed: the kind sits at a fixed position, and trimming leading blanks would shift
    // it.
    std::string dados = RegistroBruto(SchZeros(kUrRegAliquotas + i, 2));
    // SchTrecho counts from 1, so this is dados[3]. It must be read before that byte is blanked.
    const bool servico = SchTrecho(dados, 4, 1) == "S";
    // Byte 4 holds the rate's kind, not a digit of it.
    if (dados.size() >= 4 && (dados[3] == 'S' || dados[3] == 'T')) dados[3] = ' ';
    // "18,00" after the blanks; an unused rate is blank or zero.
    const platform::Decimal taxa = DecimalLidoECF(dados, {.Separador = ',', .Digitos = 4, .BrancoZero = true});
    if (!(taxa > DecimalECF(0))) continue;
    auto a = std::make_shared<DUVIvUZEAliquota>();
    // The index is the register's position, not the place in the list: with only the first and
    // third in use, the entries are "00" and "02".
    a->Indice = SchZeros(i, 2);
    a->Aliquota = taxa;
    if (servico) a->SetTipo('S');
    fpAliquotas->Add(a);
  }
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEUrano::AchaICMSAliquota(std::string& Aliquota) {
  const char primeiro = Aliquota.empty() ? ' ' : Aliquota[0];
  if (primeiro == 'F' || primeiro == 'I' || primeiro == 'N') {
    // Rewrites the caller's text with the printer's fixed code. The null result means there is no
    // table entry, so the caller must go on with the changed Aliquota.
    Aliquota = primeiro == 'F' ? "16" : primeiro == 'I' ? "17" : "18";
    return nullptr;
  }
  // "T3" becomes "T03", so that the index has two digits for the base lookup.
  if (primeiro == 'T') Aliquota = "T" + SchZeros(Aliquota.substr(1, 2), 2);
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

void DUVIvUZEUrano::LerTotaisAliquota() {
  // The totals are stored in the table's entries, so the table is loaded first if it is not there
  // yet.
  if (!fpAliquotas) CarregaAliquotas();
  int32_t k = 0;
  for (const auto& a : *fpAliquotas) a->Total = RegistroValor(kUrRegTotalAliquota + k++);
}

// The template's body is in this file, so only code here can instantiate it; a use from another
// source file would not link.
template <class Registro, class Lista>
void DUVIvUZEUrano::CarregaDescricoes(std::shared_ptr<Lista>& lista, int32_t primeiro, int32_t quantos) {
  SchCarrega(lista, [&] {
    for (int32_t i = 0; i < quantos; ++i) {
      const std::string descricao = platform::Trim(RegistroBruto(SchZeros(primeiro + i, 2)).substr(0, 22));
      // An unused register is skipped, but i still advances, so later entries keep the index of
      // their own register.
      if (descricao.empty()) continue;
      auto e = std::make_shared<Registro>();
      e->Indice = SchZeros(i, 2);
      e->Descricao = platform::AnsiToUtf8(descricao);
      lista->Add(e);
    }
  });
}

void DUVIvUZEUrano::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  CarregaDescricoes<DUVIvUZEFormaPagamento>(fpFormasPagamentos, kUrRegFormasPagamento, 10);
}

void DUVIvUZEUrano::LerTotaisFormaPagamento() {
  // Loads the payment forms on first use, as they hold the totals; each form then costs one
  // register read.
  if (!fpFormasPagamentos) CarregaFormasPagamento();
  int32_t k = 0;
  for (const auto& f : *fpFormasPagamentos) f->Total = RegistroValor(kUrRegTotalFormaPagamento + k++);
}

void DUVIvUZEUrano::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  CarregaDescricoes<DUVIvUZEComprovanteNaoFiscal>(fpComprovantesNaoFiscais, kUrRegComprovantesNaoFiscais, 15);
}

// --- counters, totals and the clock ------------------------------------------------------------

platform::TDateTime DUVIvUZEUrano::GetDataHora() {
  // Trimmed as every register read: the printer may put a blank before the date.
  const std::string data = Registro(kUrRegData);
  const std::string hora = Registro(kUrRegHora);
  // The printer's own layout, whatever the process date format (and without touching it).
  core::FormatSettings fs = core::GetProcessFormatSettings();
  // Set on a local copy, so the process-wide format stays as it was.
  fs.ShortDateFormat = "dd/mm/yyyy";
  fs.DateSeparator = '/';
  fs.TimeSeparator = ':';
  // Takes the digit pairs at positions 1, 4 and 7 and supplies the separators itself: "25/03/24"
  // and "14:05:09" become "25/03/24 14:05:09".
  return core::StrToDateTime(SchTrecho(data, 1, 2) + "/" + SchTrecho(data, 4, 2) + "/" + SchTrecho(data, 7, 2) + " " +
                                 SchTrecho(hora, 1, 2) + ":" + SchTrecho(hora, 4, 2) + ":" + SchTrecho(hora, 7, 2),
                             fs);
}

std::string DUVIvUZEUrano::GetNumCupom() {
  // The counter's digits and nothing else: "2 01" or a seventh digit is a garbled answer.
  const std::string r = Registro(kUrRegNumCupom);
  // A blank register is passed on as empty, so the digit check applies only to an answer with
  // content.
  return r.empty() ? r : ContadorLidoECF(r, 6);
}
std::string DUVIvUZEUrano::GetNumCRO() {
  // Kept until the next Ativar, so a change in the printer during the session is not seen. A blank
  // answer is asked for again.
  if (fsNumCRO.empty()) fsNumCRO = Registro(kUrRegNumCRO);
  return fsNumCRO;
}
std::string DUVIvUZEUrano::GetNumECF() {
  if (fsNumECF.empty()) fsNumECF = Registro(kUrRegNumECF);
  return fsNumECF;
}
// Not cached, unlike the two numbers above: each call is an exchange with the printer.
std::string DUVIvUZEUrano::GetNumSerie() { return Registro(kUrRegNumSerie); }
std::string DUVIvUZEUrano::GetCNPJ() { return Registro(kUrRegCNPJ); }
std::string DUVIvUZEUrano::GetIE() { return Registro(kUrRegIE); }
std::string DUVIvUZEUrano::GetNumCRZ() { return Registro(kUrRegNumCRZ); }
std::string DUVIvUZEUrano::GetNumGNF() { return Registro(kUrRegNumGNF); }
std::string DUVIvUZEUrano::GetNumCOOInicial() { return Registro(kUrRegNumCOOInicial); }
double DUVIvUZEUrano::GetGrandeTotal() { return RegistroValor(kUrRegGrandeTotal); }
double DUVIvUZEUrano::GetTotalCancelamentos() { return RegistroValor(kUrRegTotalCancelamentos); }
double DUVIvUZEUrano::GetTotalDescontos() { return RegistroValor(kUrRegTotalDescontos); }
double DUVIvUZEUrano::GetTotalAcrescimos() { return RegistroValor(kUrRegTotalAcrescimos); }
double DUVIvUZEUrano::GetTotalIsencao() { return RegistroValor(kUrRegTotalIsencao); }
double DUVIvUZEUrano::GetTotalNaoTributado() { return RegistroValor(kUrRegTotalNaoTributado); }
double DUVIvUZEUrano::GetTotalSubstituicaoTributaria() { return RegistroValor(kUrRegTotalSubstituicaoTributaria); }
double DUVIvUZEUrano::GetVendaBruta() {
  // Two separate register reads, so the difference holds only if nothing is sold between them.
  const double bruta = GetGrandeTotal() - RegistroValor(kUrRegDeducaoVendaBruta);
  // Subtracting doubles can leave a stray fraction: 0.3 - 0.1 gives 0.19999999999999998, which
  // becomes 20 cents and then 0.2.
  return static_cast<double>(SchInteiro(bruta, 2)) / 100;
}

}  // namespace vx::fiscalprinter
