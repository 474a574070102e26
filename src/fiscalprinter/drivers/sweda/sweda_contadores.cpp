// The Sweda printers' read-only queries: document counters, day totals, identification and
// the clock, each cut from an information answer or from the "28" status answer.
#include <algorithm>
#include <cstdio>
#include <map>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/sweda/sweda.h"
#include "fiscalprinter/drivers/sweda/sweda_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Day, month and two-digit year (two digits each) read as "dd/mm/yy", whatever the
// program's date format.
platform::TDateTime SwedaData(const std::string& ddmmaa) {
  // The separator and pattern are set on a local copy, so the program's own date format is
  // untouched. "050324" is handed over as "05/03/24", day first.
  core::FormatSettings fs = core::GetProcessFormatSettings();
  fs.DateSeparator = '/';
  fs.ShortDateFormat = "dd/mm/yy";
  return core::StrToDate(SwedaTrecho(ddmmaa, 1, 2) + "/" + SwedaTrecho(ddmmaa, 3, 2) + "/" + SwedaTrecho(ddmmaa, 5, 2),
                         fs);
}

// The date at `p` (day, month, year) with the hour at `h` and the minute at `h` + 2.
platform::TDateTime SwedaDataHora(const std::string& r, size_t p, size_t h) {
  // SwedaNumero gives 0 for blanks or garbled text, so an unreadable hour or minute counts as 0
  // here.
  const auto hora = static_cast<int>(SwedaNumero(SwedaTrecho(r, h, 2)));
  const auto minuto = static_cast<int>(SwedaNumero(SwedaTrecho(r, h + 2, 2)));
  const platform::TDateTime data = SwedaData(SwedaTrecho(r, p, 6));
  platform::TDateTime t = 0;
  // A time out of range, such as hour 25, leaves t at 0: the result is then the date at midnight
  // and the bad time raises nothing.
  if (hora >= 0 && hora < 24 && minuto >= 0 && minuto < 60) t = platform::EncodeTime(hora, minuto, 0);
  return data + t;
}

// The first table entry with this name whose generation range, both ends included, holds the
// version. Null means this generation does not have the field, and callers must test for it.
// ValorCampo walks the table itself because it needs every matching entry, not the first.
const SwedaCampoDef* SwedaAchaCampo(const std::string& nome, DUVIvUZESwedaVersao versao) {
  for (const auto& c : kSwedaCampos)
    if (nome == c.Campo && versao >= c.De && versao <= c.Ate) return &c;
  return nullptr;
}

// What follows a number field in its answer: another field of the same query, or positions of
// none, where the field's number going on is a number wider than the field.
TDepoisCampoECF SwedaDepois(const SwedaCampoDef& c) {
  // Queries are compared as text, since equal literals need not share an address. A field at
  // position 10 with 12 characters has a neighbour when another field of the same query starts at
  // 22.
  for (const auto& o : kSwedaCampos)
    if (std::string_view(o.Consulta) == c.Consulta && o.Posicao == c.Posicao + c.Tamanho) return TDepoisCampoECF::Outro;
  return TDepoisCampoECF::Livre;
}

}  // namespace

bool DUVIvUZESweda::Campo(const std::string& Nome, std::string& Valor, int32_t Tentativas, std::string* Resposta) {
  // Emptied first, because GetNumSerie, GetNumCOOInicial and GetNumCRZ ignore the result and
  // return whatever is left here.
  Valor.clear();
  const SwedaCampoDef* c = SwedaAchaCampo(Nome, fsVersaoSweda);
  if (c == nullptr) return false;
  for (int32_t t = 1; t <= Tentativas; ++t) {
    const std::string r = Consulta(c->Consulta);
    if (!r.empty()) {
      // Only the form of the answer decides success. A blank or shortened field still returns
      // true, so checking the content is left to the caller.
      Valor = SwedaTrecho(r, static_cast<size_t>(c->Posicao), static_cast<size_t>(c->Tamanho));
      if (Resposta != nullptr) *Resposta = r;
      return true;
    }
    // No pause after the last try: the three tries of Contador wait 200 ms at most, besides the
    // time of the queries.
    if (t < Tentativas) SwedaPausa(100);
  }
  return false;
}

double DUVIvUZESweda::ValorCampo(const std::string& Nome) {
  // Answers are kept by query for this one call. Two parts listed under the same query then cost a
  // single command and come from the same reading; an empty answer is kept too and is not asked
  // for again.
  std::map<std::string, std::string> respostas;
  // The sum runs in whole cents, so adding the parts brings in no binary fraction error.
  int64_t centavos = 0;
  for (const auto& c : kSwedaCampos) {
    if (Nome != c.Campo || fsVersaoSweda < c.De || fsVersaoSweda > c.Ate) continue;
    auto it = respostas.find(c.Consulta);
    if (it == respostas.end()) it = respostas.emplace(c.Consulta, Consulta(c.Consulta)).first;
    const std::string campo = SwedaTrecho(it->second, static_cast<size_t>(c.Posicao), static_cast<size_t>(c.Tamanho));
    // A total one digit too long runs into the positions after its field.
    if (!it->second.empty())
      CampoFixoECF(it->second, static_cast<size_t>(c.Posicao), static_cast<size_t>(c.Tamanho), SwedaDepois(c));
    // A field of other than blanks and digits is a garbled answer, not a total of 0.
    NumeroLidoECF(campo, {.Casas = 2, .Sinal = true, .BrancoZero = true});
    // Stays 0 when the text gives no number, so a blank part adds nothing. A sum past 64 bits is
    // refused instead of wrapping around.
    int64_t n = 0;
    if (TryContagemECF(campo, 2, n) && __builtin_add_overflow(centavos, n, &centavos)) RecusaValorECF(campo);
  }
  // Cents become the amount only here: 123456 gives 1234.56.
  return ValorECFLimitado(static_cast<double>(centavos) / 100.0, std::to_string(centavos));
}

std::string DUVIvUZESweda::Contador(const std::string& Nome, int Digitos) {
  // The definition is looked up here as well as in Campo, because the width check below needs the
  // field's position and size along with the whole answer.
  const SwedaCampoDef* c = SwedaAchaCampo(Nome, fsVersaoSweda);
  std::string v, r;
  if (c == nullptr || !Campo(Nome, v, 3, &r)) return "";
  // Digits only, none past the field: "2 01" or a counter one digit too long is a garbled answer.
  CampoFixoECF(r, static_cast<size_t>(c->Posicao), static_cast<size_t>(c->Tamanho), SwedaDepois(*c));
  // The conversion drops the field's own leading zeros before padding to the caller's width:
  // "0042" with 6 digits gives "000042". The width is a minimum, so a longer number is not cut.
  return SwedaDigitos(std::stoll(ContadorLidoECF(v, static_cast<size_t>(c->Tamanho))), Digitos);
}

// --- counters ----------------------------------------------------------------------------------

std::string DUVIvUZESweda::GetNumCupom() { return Contador("COO", 6); }
std::string DUVIvUZESweda::GetNumCCF() { return Contador("CCF", 6); }
std::string DUVIvUZESweda::GetNumGNF() { return Contador("GNF", 6); }
std::string DUVIvUZESweda::GetNumGRG() { return Contador("GRG", 6); }
std::string DUVIvUZESweda::GetNumCDC() { return Contador("CDC", 4); }

// Asked once and then kept in fsNumECF. A query without an answer leaves the member empty, so the
// next call asks again. A field of "7" is kept as "0007".
std::string DUVIvUZESweda::GetNumECF() {
  std::string v;
  if (fsNumECF.empty() && Campo("NumECF", v)) fsNumECF = SwedaDigitos(SwedaNumero(v), 4);
  return fsNumECF;
}

std::string DUVIvUZESweda::GetNumCRO() {
  std::string v;
  if (fsNumCRO.empty() && Campo("CRO", v)) fsNumCRO = SwedaDigitos(SwedaNumero(v), 4);
  return fsNumCRO;
}

// Empty when the printer does not give the information, since Campo clears the text before asking.
std::string DUVIvUZESweda::GetNumSerie() {
  std::string v;
  Campo("NumSerie", v);
  return platform::Trim(v);
}

std::string DUVIvUZESweda::GetNumCOOInicial() {
  std::string v;
  Campo("COOInicial", v);
  return v;
}

// Returned exactly as cut from the answer, without the digit check and padding Contador does.
std::string DUVIvUZESweda::GetNumCRZ() {
  std::string v;
  Campo("CRZ", v);
  return v;
}

int32_t DUVIvUZESweda::GetNumUltimoItem() {
  const std::string r = EnviaComando("28");
  // Tests that the answer starts with ".+0"; any other form, errors included, counts as no item.
  if (r.rfind(".+0", 0) != 0) return 0;
  return InteiroECF(SwedaTrecho(r, 7, 3));
}

std::string DUVIvUZESweda::GetNumReducoesZRestantes() {
  char b[16];
  // A counter of 3600 gives "0093": the result is padded to four digits.
  std::snprintf(b, sizeof b, "%4.4d", static_cast<int>(3693 - SwedaNumero(GetNumCRZ())));
  return b;
}

// --- totals ------------------------------------------------------------------------------------

double DUVIvUZESweda::GetGrandeTotal() { return ValorCampo("GrandeTotal"); }
double DUVIvUZESweda::GetVendaBruta() { return ValorCampo("VendaBruta"); }
double DUVIvUZESweda::GetTotalCancelamentos() { return ValorCampo("Cancelamentos"); }
double DUVIvUZESweda::GetTotalDescontos() { return ValorCampo("Descontos"); }
double DUVIvUZESweda::GetTotalAcrescimos() { return ValorCampo("Acrescimos"); }
double DUVIvUZESweda::GetTotalAcrescimosISSQN() { return ValorCampo("AcrescimosISSQN"); }
double DUVIvUZESweda::GetTotalCancelamentosISSQN() { return ValorCampo("CancelamentosISSQN"); }
double DUVIvUZESweda::GetTotalDescontosISSQN() { return ValorCampo("DescontosISSQN"); }
// ValorCampo accepts signed fields; this total and the next two turn a negative sum into 0, while
// the other totals keep their sign.
double DUVIvUZESweda::GetTotalIsencao() { return std::max(0.0, ValorCampo("Isencao")); }
double DUVIvUZESweda::GetTotalNaoTributado() { return std::max(0.0, ValorCampo("NaoTributado")); }
double DUVIvUZESweda::GetTotalSubstituicaoTributaria() { return std::max(0.0, ValorCampo("SubstituicaoTributaria")); }
double DUVIvUZESweda::GetTotalTroco() { return ValorCampo("Troco"); }
double DUVIvUZESweda::GetTotalIsencaoISSQN() { return ValorCampo("IsencaoISSQN"); }
double DUVIvUZESweda::GetTotalNaoTributadoISSQN() { return ValorCampo("NaoTributadoISSQN"); }
double DUVIvUZESweda::GetTotalSubstituicaoTributariaISSQN() { return ValorCampo("SubstituicaoTributariaISSQN"); }

// --- identification ----------------------------------------------------------------------------

std::string DUVIvUZESweda::RegistroUsuario(char& Letra) {
  std::string ultimo;
  Letra = ' ';
  for (char l : std::string("HIJKL")) {
    const std::string r = Consulta(std::string("29") + l);
    if (!r.empty() && !platform::Trim(SwedaTrecho(r, 8, 22)).empty()) {
      ultimo = r;
      Letra = l;
    }
  }
  return ultimo;
}

std::string DUVIvUZESweda::GetCNPJ() { return CampoUsuario("CNPJ"); }
std::string DUVIvUZESweda::GetIE() { return CampoUsuario("IE"); }
std::string DUVIvUZESweda::GetIM() { return CampoUsuario("IM"); }

// The table supplies only the position and size here; the answer is that of the last filled
// record, whatever query the table names. Each call reads the five records again.
std::string DUVIvUZESweda::CampoUsuario(const std::string& Nome) {
  char l;
  const std::string r = RegistroUsuario(l);
  const SwedaCampoDef* c = SwedaAchaCampo(Nome, fsVersaoSweda);
  return r.empty() || c == nullptr ? "" : SwedaTrecho(r, static_cast<size_t>(c->Posicao), static_cast<size_t>(c->Tamanho));
}

std::string DUVIvUZESweda::GetUsuarioAtual() {
  char l;
  if (RegistroUsuario(l).empty()) return "";
  // The record's letter becomes a number from 1: H gives "0001" and L gives "0005".
  return SwedaDigitos(l - 'H' + 1, 4);
}

std::string DUVIvUZESweda::GetCliche() {
  std::string cliche;
  // Each text line has 40 characters, with one position skipped between the two lines of an
  // answer: 12 to 51, then 53 to 92. A missing answer drops its lines without leaving blank ones,
  // so the text can have fewer than five.
  if (const std::string r = Consulta("291"); !r.empty())
    cliche += SwedaTrecho(r, 12, 40) + "\r\n" + SwedaTrecho(r, 53, 40) + "\r\n";
  if (const std::string r = Consulta("292"); !r.empty())
    cliche += SwedaTrecho(r, 9, 40) + "\r\n" + SwedaTrecho(r, 50, 40) + "\r\n";
  if (const std::string r = Consulta("293"); !r.empty()) cliche += SwedaTrecho(r, 9, 40);
  return cliche;
}

// --- clock and fiscal day ----------------------------------------------------------------------

platform::TDateTime DUVIvUZESweda::GetDataHora() {
  const StatusSweda s = LeStatus();
  if (!s.Valido) return 0;
  // The date takes the six positions after the "!", the hour and minute the next four. Seconds are
  // not read and count as 0.
  return SwedaDataHora(s.Resposta, s.P + 1, s.P + 7);
}

// The flag is the position right after the minute that GetDataHora reads. Without a valid status
// the answer is false.
bool DUVIvUZESweda::GetHorarioVerao() {
  const StatusSweda s = LeStatus();
  return s.Valido && SwedaTrecho(s.Resposta, s.P + 11, 1) == "S";
}

platform::TDateTime DUVIvUZESweda::GetDataMovimento() {
  std::string v;
  // Without the information the day is unknown: today's date would pass for the printer's.
  if (!Campo("DataMovimento", v)) return 0;
  return SwedaData(v);
}

platform::TDateTime DUVIvUZESweda::GetDataHoraSB() {
  // Sent directly instead of through Consulta, so only the presence of an "H" is tested before
  // cutting. The date and time sit four positions later on printers with fpMFD.
  const std::string r = EnviaComando("29H");
  if (r.find('H') == std::string::npos) return 0;
  return fpMFD ? SwedaDataHora(r, 71, 77) : SwedaDataHora(r, 67, 73);
}

}  // namespace vx::fiscalprinter
