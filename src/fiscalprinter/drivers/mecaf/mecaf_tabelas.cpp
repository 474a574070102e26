/*
 * Turns the driver's requests for tables, clock, totals and readings into short text commands and
 * register reads, and cuts the answers at fixed positions. A table load calls the base method
 * first and then fills the list from the printer. The programming methods reload the table, choose
 * a position, send the command and only then add the entry, so a refused command leaves the list
 * as loaded. Payment forms and receipt kinds share one printer table, split at position 16, and
 * get their totals with a full reload; rates keep their entries and have the totals read into
 * them.
 */
#include <cmath>
#include <set>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/mecaf/mecaf.h"
#include "fiscalprinter/drivers/mecaf/mecaf_comum.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// The position asked for when it reads as `primeira` to `ultima`; else the first index from
// `desde` that the list lacks (indexes are `prefixo` + two digits).
template <class Lista>
int32_t MecPosicao(const std::string& Posicao, const Lista* lista, int32_t primeira, int32_t ultima, int32_t desde,
                   const std::string& prefixo) {
  int32_t p = -1;
  // A position in range is returned without a look at the list, so a caller can name one already
  // in use. Text that is no number or lies out of range is not refused: it falls through to the
  // search.
  if (core::TryStrToInt(platform::Trim(Posicao), p) && p >= primeira && p <= ultima) return p;
  std::set<std::string> usadas;
  // A null list counts as empty, which makes `desde` the answer.
  if (lista != nullptr)
    for (const auto& e : *lista) usadas.insert(e->Indice);
  // The search has no upper bound: with T01 to T15 all taken it returns 16, and the callers turn a
  // result past their last position into an error.
  p = desde;
  while (usadas.count(prefixo + SchZeros(p, 2)) != 0) ++p;
  return p;
}

// A field of digits that must be a number; EConvertError when it is not.
int32_t MecInteiroEstrito(const std::string& campo) {
  int32_t v = 0;
  if (!TryInteiroECF(campo, v)) throw platform::EConvertError("'" + campo + "' is not a valid integer value");
  return v;
}

// Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950.
platform::TDateTime MecData(int32_t dia, int32_t mes, int32_t ano2) {
  return platform::EncodeDate(ano2 < 50 ? 2000 + ano2 : 1900 + ano2, mes, dia);
}

std::string MecDDMMYY(platform::TDateTime data) { return core::FormatDateTime("ddmmyy", data); }

// Entries `primeiro` to `primeiro` + 15 of the printer's one table of payment forms and receipt
// kinds, from registers 50 + n: description at 6-21, total at 22-36. A failing query leaves
// the list freed (the base reloads it when next needed) and raises.
template <class Lista>
void MecCarregaTabela(DUVIvUZEMecaf& driver, std::shared_ptr<Lista>& lista, int32_t primeiro) {
  try {
    for (int32_t n = primeiro; n <= primeiro + 15; ++n) {
      // With `primeiro` 0 this reads registers 50 to 65, with 16 registers 66 to 81.
      const std::string r = driver.LeRegistro(50 + n);
      const std::string descricao = platform::Trim(SchTrecho(r, 6, 16));
      // A blank description marks an unused position. Skipping it leaves gaps, so an entry is
      // identified by its Indice and not by its place in the list.
      if (descricao.empty()) continue;
      auto e = std::make_shared<typename Lista::Ptr::element_type>();
      e->Indice = SchZeros(n, 2);
      e->Descricao = platform::AnsiToUtf8(descricao);
      e->Total = MecCentavosCampo(SchTrecho(r, 22, 15));
      lista->Add(e);
    }
  } catch (...) {
    lista.reset();
    throw;
  }
}

}  // namespace

// --- tax rates ---------------------------------------------------------------------------------

void DUVIvUZEMecaf::CarregaAliquotas() {
  // Both queries go out before the list is touched, so one that raises leaves fpAliquotas as this
  // method found it.
  const std::string flags = LeRegistro(86);
  uint8_t altas = 0;
  uint8_t baixas = 0;
  try {
    altas = MecByteHex(flags, 8);
    baixas = MecByteHex(flags, 10);
  } catch (const platform::EConvertError&) {  // NOLINT(bugprone-empty-catch): unreadable flags are none
  }
  const std::string r = EnviaComando("30");
  DUVIvUZEClass::CarregaAliquotas();
  for (size_t n = 0; n <= 15; ++n) {
    // Four digits a rate, the cents implied; an unused position is zeros.
    const platform::Decimal taxa = DecimalLidoECF(SchTrecho(r, 6 + 4 * n, 4), {.Casas = 2, .Digitos = 4, .BrancoZero = true});
    // Skipped positions still count: a rate at n = 2 is read from characters 14 to 17 and stays
    // T02 even when T00 and T01 are unused.
    if (!(taxa > DecimalECF(0))) continue;
    auto a = std::make_shared<DUVIvUZEAliquota>();
    a->Indice = "T" + SchZeros(static_cast<int64_t>(n), 2);
    a->Aliquota = taxa;
    // One bit per position marks a service rate: `baixas` covers 0 to 7 and `altas` 8 to 15. For n
    // = 9 bit 1 of `altas` is tested, so 0x02 there marks T09.
    const bool servico = n > 7 ? ((altas >> (n - 8)) & 1) != 0 : ((baixas >> n) & 1) != 0;
    if (servico) a->SetTipo('S');
    fpAliquotas->Add(a);
  }
}

void DUVIvUZEMecaf::LerTotaisAliquota() {
  if (!fpAliquotas) CarregaAliquotas();
  for (const auto& a : *fpAliquotas) {
    int32_t registro = 0;
    // The two digits after the letter are the register number: "T05" reads register 5. The min
    // keeps substr from raising on an empty Indice, which is then skipped as not a number.
    if (!TryInteiroECF(a->Indice.substr(std::min<size_t>(1, a->Indice.size()), 2), registro)) continue;
    const std::string r = LeRegistro(registro);
    // An empty answer keeps the total the entry already had.
    if (!r.empty()) a->Total = MecCentavosCampo(SchTrecho(r, 6, 15));
  }
}

void DUVIvUZEMecaf::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  const std::string taxa = SchCampo(Aliquota, 2, 4);
  const std::string tipo = platform::UpperAscii(Tipo) == 'S' ? "001" : "000";
  // Reloading first lets the search for a free position see what the printer holds now.
  CarregaAliquotas();
  // Both the accepted range and the search start at 1, so position 0 is never programmed from here
  // although the load reads it.
  const int32_t p = MecPosicao(Posicao, fpAliquotas.get(), 1, 15, 1, "T");
  if (p > 15) throw EZUZiECFErro("Não há espaço para programar novas Aliquotas");
  EnviaComando("46" + SchZeros(p, 2) + taxa + tipo);
  auto a = std::make_shared<DUVIvUZEAliquota>();
  a->Indice = "T" + SchZeros(p, 2);
  // The table keeps the rate the printer now holds: its two decimals, ties to the even.
  a->Aliquota = ArredondaPar(Aliquota, 2);
  if (tipo == "001") a->SetTipo('S');
  if (fpAliquotas) fpAliquotas->Add(a);
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEMecaf::AchaICMSAliquota(std::string& Aliquota) {
  // The caller's string is rewritten in place. "TT05" loses one T here and gets it back below, so
  // "T05" and "TT05" both reach the base search as "TT05".
  if (Aliquota.rfind("TT", 0) == 0) Aliquota.erase(0, 1);
  const char primeiro = Aliquota.empty() ? ' ' : Aliquota[0];
  if (primeiro == 'F' || primeiro == 'I' || primeiro == 'N') {
    // These three letters have no entry in the rate table: "F1" becomes "F00" and null is returned
    // with the code left in the argument.
    Aliquota = std::string(1, primeiro) + "00";
    return nullptr;
  }
  if (primeiro == 'T') Aliquota = "TT" + SchZeros(Aliquota.substr(1, 2), 2);
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

// --- payment forms and receipt kinds (one table of 32 entries) ---------------------------------

void DUVIvUZEMecaf::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  // The entries are added through the pointer, so the base call above has to come first and leave
  // a list in it.
  MecCarregaTabela(*this, fpFormasPagamentos, 0);
}

// Totals sit in the same registers as the descriptions, so reading them rebuilds the entries; a
// pointer kept from an earlier load does not see the new totals.
void DUVIvUZEMecaf::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void DUVIvUZEMecaf::ProgramaFormaPagamento(std::string& Descricao, bool /*PermiteVinculado*/,
                                           const std::string& Posicao) {
  // The text is converted before it is fitted to 16 positions, because an accented letter takes
  // two bytes in UTF-8 but one in the printer's encoding.
  const std::string descricao = SchTexto(platform::Utf8ToAnsi(Descricao), 16);
  CarregaFormasPagamento();
  // Position 0 can be found by the search but not asked for: "0" is outside 1 to 15 and is treated
  // like no position.
  const int32_t p = MecPosicao(Posicao, fpFormasPagamentos.get(), 1, 15, 0, "");
  if (p > 15) throw EZUZiECFErro("Não há espaço para programar novas Formas de Pagamento");
  EnviaComando("29" + SchZeros(p, 2) + descricao);
  auto f = std::make_shared<DUVIvUZEFormaPagamento>();
  f->Indice = SchZeros(p, 2);
  f->Descricao = Descricao;
  if (fpFormasPagamentos) fpFormasPagamentos->Add(f);
}

void DUVIvUZEMecaf::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  MecCarregaTabela(*this, fpComprovantesNaoFiscais, 16);
}

void DUVIvUZEMecaf::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void DUVIvUZEMecaf::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& /*Tipo*/,
                                                 const std::string& Posicao) {
  const std::string descricao = SchTexto(platform::Utf8ToAnsi(Descricao), 16);
  CarregaComprovantesNaoFiscais();
  const int32_t p = MecPosicao(Posicao, fpComprovantesNaoFiscais.get(), 16, 31, 16, "");
  if (p > 31) throw EZUZiECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
  // This is the same command that programs payment forms; the position, 16 or above, is what makes
  // the entry a receipt kind.
  EnviaComando("29" + SchZeros(p, 2) + descricao);
  auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
  c->Indice = SchZeros(p, 2);
  c->Descricao = Descricao;
  if (fpComprovantesNaoFiscais) fpComprovantesNaoFiscais->Add(c);
}

// --- clock, fiscal day, identity and totals ----------------------------------------------------

platform::TDateTime DUVIvUZEMecaf::GetDataHora() {
  // The fields are two digits each and start three characters apart, from the day at 6 to the
  // second at 21. A field that is not a number raises instead of giving a wrong date.
  const std::string r = EnviaComando("33");
  const platform::TDateTime data = MecData(MecInteiroEstrito(SchTrecho(r, 6, 2)), MecInteiroEstrito(SchTrecho(r, 9, 2)),
                                           MecInteiroEstrito(SchTrecho(r, 12, 2)));
  return data + platform::EncodeTime(MecInteiroEstrito(SchTrecho(r, 15, 2)), MecInteiroEstrito(SchTrecho(r, 18, 2)),
                                     MecInteiroEstrito(SchTrecho(r, 21, 2)));
}

platform::TDateTime DUVIvUZEMecaf::GetDataMovimento() {
  const std::string d = DataMovimentoDDMMYY();
  // Zero stands for no movement date.
  if (d.empty()) return 0;
  return MecData(MecInteiroEstrito(d.substr(0, 2)), MecInteiroEstrito(d.substr(2, 2)),
                 MecInteiroEstrito(d.substr(4, 2)));
}

std::string DUVIvUZEMecaf::GetNumGNF() {
  const std::string r = EnviaComando("31");
  return !r.empty() && r[0] == '+' ? SchZeros(MecInteiroCampo(SchTrecho(r, 352, 4)), 4) : "";
}

std::string DUVIvUZEMecaf::GetCNPJ() {
  // One read of register 88 fills both fields, which are then kept. While fsCNPJ is blank, each
  // call asks the printer again.
  if (platform::Trim(fsCNPJ).empty()) {
    const std::string r = LeRegistro(88);
    fsCNPJ = SchTrecho(r, 6, 18);
    fsIE = SchTrecho(r, 24, 15);
  }
  return fsCNPJ;
}

std::string DUVIvUZEMecaf::GetIE() {
  // Called for its side effect of filling fsIE.
  GetCNPJ();
  return fsIE;
}

double DUVIvUZEMecaf::GetTotalPago() {
  const std::string r = LeRegistro(97);
  if (r.empty()) return 0;
  const double diferenca = MecCentavosCampo(SchTrecho(r, 6, 15));
  const double subtotal = GetSubTotal().ToDouble();
  // The register holds the distance between subtotal and payment, with the sign at the very end of
  // the answer. With a subtotal of 50.00 and a difference of 20.00, a closing "-" gives 30.00
  // paid, otherwise 70.00.
  const double pago = r.back() == '-' ? subtotal - diferenca : subtotal + diferenca;
  return std::round(pago * 100) / 100;
}

// --- readings and settings ---------------------------------------------------------------------

void DUVIvUZEMecaf::LeituraX() { EnviaComando("150", 40); }

void DUVIvUZEMecaf::ReducaoZ(platform::TDateTime /*DataHora*/) { EnviaComando("160", 40); }

void DUVIvUZEMecaf::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void DUVIvUZEMecaf::MudaHorarioVerao(bool EHorarioVerao) { EnviaComando(EHorarioVerao ? "27+" : "27-", 3); }

void DUVIvUZEMecaf::MudaArredondamento(bool Arredondar) { EnviaComando(Arredondar ? "501" : "500"); }

void DUVIvUZEMecaf::LeituraMF(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>* Linhas) {
  if (Linhas == nullptr) {
    EnviaComando(cmd, lTimeOut);
    return;
  }
  // Cleared before the command, so a failing reading leaves an empty list and not the lines of an
  // earlier one.
  Linhas->clear();
  *Linhas = SchLinhas(LimpaStr(EnviaComando(cmd, lTimeOut)));
}

void DUVIvUZEMecaf::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                         bool /*Simplificada*/) {
  // Floor drops the time of day and abs accepts dates in either order. The time-out grows by one
  // per day: a span of 30 days waits up to 430.
  const auto dias = static_cast<int32_t>(std::abs(std::floor(double(DataFinal)) - std::floor(double(DataInicial))));
  LeituraMF("17" + MecDDMMYY(DataInicial) + MecDDMMYY(DataFinal), dias + 400, nullptr);
}

void DUVIvUZEMecaf::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool /*Simplificada*/) {
  // The time-out grows with the number of reductions: 10 to 60 gives 450.
  LeituraMF("18" + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4), ReducaoFinal - ReducaoInicial + 400,
            nullptr);
}

void DUVIvUZEMecaf::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                               std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  const auto dias = static_cast<int32_t>(std::abs(std::floor(double(DataFinal)) - std::floor(double(DataInicial))));
  // Returning the lines starts from a base of 60, where the reading without a list starts from
  // 400.
  LeituraMF("36" + MecDDMMYY(DataInicial) + MecDDMMYY(DataFinal), dias + 60, &Linhas);
}

void DUVIvUZEMecaf::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                               std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  LeituraMF("37" + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4), ReducaoFinal - ReducaoInicial + 60, &Linhas);
}

}  // namespace vx::fiscalprinter
