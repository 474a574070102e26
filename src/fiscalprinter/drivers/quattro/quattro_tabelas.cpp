/*
 * Reads the printer's counters, totals and tables, programs rates, payment forms and receipts,
 * runs the serial readings and prints cheques. Answers are fixed-width text addressed by position
 * from 1; a query answer with an unexpected beginning becomes an empty string, which most getters
 * turn into zero, blank or an empty result. Longer tables are cut out of several answers, joined,
 * and then split into entries of equal width. Rates, forms and receipts live in the base class's
 * tables, which must be loaded before their totals are read, because totals are handed out in
 * table order. Cheque formats are loaded when first needed.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sys/stat.h>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/quattro/quattro.h"
#include "fiscalprinter/drivers/quattro/quattro_comum.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// A field of digits as a number, then zero-filled to `n`; a field that is no number is 0.
std::string QtZerosCampo(const std::string& campo, size_t n) { return SchZeros(MecInteiroCampo(campo), n); }

// A directory or other special file of that name counts as absent, so the cheque loader does not
// try to read it.
bool QtArquivoExiste(const std::string& arquivo) {
  struct stat st {};
  return ::stat(arquivo.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Two-digit years below 50 fall in this century: "49" gives 2049 and "50" gives 1950. Callers
// check for six digits first, since a field that is no number would count as 0 here.
platform::TDateTime QtData(const std::string& ddmmyy) {
  const int32_t ano = MecInteiroCampo(ddmmyy.substr(4, 2));
  return platform::EncodeDate(ano < 50 ? 2000 + ano : 1900 + ano, MecInteiroCampo(ddmmyy.substr(2, 2)),
                              MecInteiroCampo(ddmmyy.substr(0, 2)));
}

// An empty text is refused too, since all_of alone would accept it.
bool QtSoDigitos(const std::string& t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// --- queries -----------------------------------------------------------------------------------

std::string DUVIvUZEQuattro::Consulta(const std::string& cmd, const std::string& prefixo, int32_t lTimeOut) {
  // Without a positive time-out the command goes out with the default wait of EnviaComando.
  const std::string r = lTimeOut > 0 ? EnviaComando(cmd, lTimeOut) : EnviaComando(cmd);
  // Searching backwards from position 0 tests only the beginning. The prefix stays in the result,
  // so the callers' positions count it: after ".+C" the data start at 4, after ".+01" at 5.
  return r.rfind(prefixo, 0) == 0 ? r : "";
}

// Stopping at the first refusal keeps the joined text a true beginning of the table, so entry
// numbers worked out from positions still hold. `todas` tells the caller whether every part came.
std::string DUVIvUZEQuattro::Trechos(const std::vector<std::pair<std::string, std::pair<size_t, size_t>>>& partes,
                                     const std::string& prefixo, bool paraNaRecusa, bool* todas) {
  std::string texto;
  if (todas != nullptr) *todas = true;
  for (const auto& [cmd, faixa] : partes) {
    const std::string r = Consulta(cmd, prefixo);
    if (r.empty()) {
      if (todas != nullptr) *todas = false;
      if (paraNaRecusa) break;
      continue;
    }
    // Both ends of a range count: 49 to 112 is 64 characters, or four rate entries of 16. An entry
    // may also begin in one answer and end in the next, which is why the parts are joined before
    // they are split.
    texto += SchTrecho(r, faixa.first, faixa.second - faixa.first + 1);
  }
  return texto;
}

std::string DUVIvUZEQuattro::GetNumECF() {
  // Only an accepted answer is kept, so a refused query leaves the field empty and the next call
  // asks again.
  if (fsNumECF.empty()) {
    const std::string r = Consulta("27", ".+C");
    if (!r.empty()) fsNumECF = QtZerosCampo(SchTrecho(r, 4, 3), 4);
  }
  return fsNumECF;
}

// Without six digits in the answer, or with an impossible date, the result is today at midnight;
// the caller cannot tell this from a date the printer gave.
platform::TDateTime DUVIvUZEQuattro::GetDataMovimento() {
  const std::string r = Consulta("271", ".+C");
  const std::string d = SchTrecho(r, 8, 6);
  if (d.size() == 6 && QtSoDigitos(d)) {
    try {
      return QtData(d);
    } catch (const platform::EConvertError&) {  // NOLINT(bugprone-empty-catch): an impossible date is today's
    }
  }
  return std::floor(double(platform::Now()));
}

std::string DUVIvUZEQuattro::GetNumCOOInicial() { return SchTrecho(Consulta("271", ".+C"), 14, 4); }
// This getter and its neighbours send their query again on each call, so the value is current but
// costs one exchange. A refused query reads as 0.
double DUVIvUZEQuattro::GetGrandeTotal() { return QtValorCampo(SchTrecho(Consulta("271", ".+C"), 20, 17)); }
double DUVIvUZEQuattro::GetVendaBruta() { return QtValorCampo(SchTrecho(Consulta("271", ".+C"), 45, 12)); }
double DUVIvUZEQuattro::GetTotalCancelamentos() {
  const std::string r = Consulta("271", ".+C");
  // Both fields come from the same answer and are added as exact decimals; only the sum becomes a
  // double, so no binary rounding enters the addition.
  return (QtDecimalCampo(SchTrecho(r, 61, 12)) + QtDecimalCampo(SchTrecho(r, 77, 12))).ToDouble();
}
double DUVIvUZEQuattro::GetTotalDescontos() { return QtValorCampo(SchTrecho(Consulta("271", ".+C"), 93, 12)); }
std::string DUVIvUZEQuattro::GetNumCCF() { return QtZerosCampo(SchTrecho(Consulta("271", ".+C"), 121, 4), 6); }
double DUVIvUZEQuattro::GetTotalIsencao() { return QtValorCampo(SchTrecho(Consulta("272", ".+C"), 19, 12)); }
double DUVIvUZEQuattro::GetTotalNaoTributado() { return QtValorCampo(SchTrecho(Consulta("272", ".+C"), 31, 12)); }
double DUVIvUZEQuattro::GetTotalSubstituicaoTributaria() {
  return QtValorCampo(SchTrecho(Consulta("272", ".+C"), 43, 12));
}
double DUVIvUZEQuattro::GetTotalAcrescimos() { return QtValorCampo(SchTrecho(Consulta("279", ".+C"), 76, 12)); }

// The ten digits after "!" are day, month, year, hour and minute: "0503241430" is 5 March 2024,
// 14:30, with seconds at zero. No "!" gives 0, while a short or non-numeric field throws.
platform::TDateTime DUVIvUZEQuattro::GetDataHora() {
  const std::string r = EnviaComando("28");
  const size_t p = r.find('!');
  if (p == std::string::npos) return 0;
  const std::string t = r.substr(p + 1, 10);
  if (t.size() < 10 || !QtSoDigitos(t)) throw platform::EConvertError("'" + t + "' is not a valid date and time");
  return double(QtData(t.substr(0, 6))) +
         double(platform::EncodeTime(MecInteiroCampo(t.substr(6, 2)), MecInteiroCampo(t.substr(8, 2)), 0));
}

// The "!" marks an answer that carries the receipt data; without it the subtotal is 0. The twelve
// digits hold two decimals, so "000000012345" is 123.45.
platform::Decimal DUVIvUZEQuattro::GetSubTotal() {
  const std::string r = EnviaComando("28");
  if (r.find('!') == std::string::npos) return DecimalECF(0);
  return DecimalLidoECF(SchTrecho(r, 19, 12), {.Casas = 2, .Digitos = 12});
}

bool DUVIvUZEQuattro::GetHorarioVerao() {
  const std::string r = EnviaComando("28");
  return r.find('!') != std::string::npos && SchTrecho(r, 54, 1) == "S";
}

int32_t DUVIvUZEQuattro::GetNumUltimoItem() {
  // The prefix's "0" is also the first of the four digits read, which is why the field starts at 3
  // and not at 4: ".+0012" gives item 12.
  const std::string r = Consulta("28", ".+0");
  return r.empty() ? 0 : InteiroECF(SchTrecho(r, 3, 4));
}

double DUVIvUZEQuattro::GetTotalPago() {
  // The receipt data are asked for only when one of the two flags at positions 5 and 6 is "S";
  // otherwise nothing counts as paid.
  if (SchTrecho(EnviaComando("5608"), 5, 2).find('S') == std::string::npos) return 0;
  const std::string r = EnviaComando("28");
  if (r.find('!') == std::string::npos) return 0;
  // The amount paid is the subtotal field less the field at 100: 100.00 and 30.00 give 70.00. A
  // negative difference is returned as 0.
  const double pago = (QtDecimalCampo(SchTrecho(r, 19, 12)) - QtDecimalCampo(SchTrecho(r, 100, 12))).ToDouble();
  return std::max(0.0, pago);
}

std::string DUVIvUZEQuattro::GetNumCRZ() {
  const std::string r = Consulta("5601", ".+01");
  return r.empty() ? "" : QtZerosCampo(SchTrecho(r, 5, 4), 4);
}

// Kept after the first accepted answer, unlike GetNumCRZ, which asks each time.
std::string DUVIvUZEQuattro::GetNumCRO() {
  if (fsNumCRO.empty()) {
    const std::string r = Consulta("5602", ".+02");
    if (!r.empty()) fsNumCRO = QtZerosCampo(SchTrecho(r, 5, 4), 4);
  }
  return fsNumCRO;
}

std::string DUVIvUZEQuattro::GetNumSerie() {
  const std::string r = Consulta("5603", ".+03");
  return r.empty() ? "" : platform::Trim(SchTrecho(r, 5, 6));
}

std::string DUVIvUZEQuattro::GetNumVersao() {
  if (fsNumVersao.empty()) {
    const std::string r = Consulta("5604", ".+04");
    // The closing "}" is no part of a short version.
    std::string v = SchTrecho(r, 5, 5);
    if (const size_t fim = v.find('}'); fim != std::string::npos) v.erase(fim);
    fsNumVersao = v;
  }
  return fsNumVersao;
}

// A refused query gives six blanks, not zeros, so callers can tell it from a number. ".+091234}"
// loses its prefix and closing brace and becomes "001234".
std::string DUVIvUZEQuattro::GetNumCupom() {
  const std::string r = Consulta("5609", ".+09");
  if (r.empty()) return std::string(6, ' ');
  // The counter is the answer's last four characters: a longer or shorter one is a garbled
  // answer, not the first four digits of another number.
  std::string resto = r.size() > 4 ? r.substr(4) : "";
  if (!resto.empty() && resto.back() == '}') resto.pop_back();
  return SchZeros(std::stoll(ContadorLidoECF(resto, 4, 4)), 6);
}

bool DUVIvUZEQuattro::GetArredonda() {
  // A blank means the printer has not been asked yet. The flag is the character right after
  // ".+10"; once it is stored, no further query is sent.
  if (fsArredonda == ' ') {
    const std::string r = Consulta("5610", ".+10", 6);
    if (!r.empty() && r.size() >= 5) fsArredonda = r[4];
  }
  return fsArredonda == 'S';
}

// Answers without asking the printer, so it says nothing about whether a cheque is inserted.
bool DUVIvUZEQuattro::GetChequePronto() { return true; }

// Each answer has two slots, at 8 and 61, and five answers give up to ten. The last slot before
// one filled with dashes wins, so the search must run in order. A refused answer is passed over,
// and no filled slot gives an empty text.
std::string DUVIvUZEQuattro::GetCNPJ() {
  std::string achado;
  for (const char* cmd : {"29A", "29B", "29C", "29D", "29E"}) {
    const std::string r = Consulta(cmd, ".+T");
    if (r.empty()) continue;
    bool fim = false;
    for (const size_t inicio : {size_t{8}, size_t{61}}) {
      const std::string slot = SchTrecho(r, inicio, 22);
      if (slot == std::string(22, '-')) {
        fim = true;
        break;
      }
      achado = slot;
    }
    if (fim) break;
  }
  return platform::Trim(platform::AnsiToUtf8(achado));
}

// Walks the same slots as GetCNPJ, but reads the 21 characters that follow each 22-character
// field: 8 + 22 = 30 and 61 + 22 = 83.
std::string DUVIvUZEQuattro::GetIE() {
  std::string achado;
  for (const char* cmd : {"29A", "29B", "29C", "29D", "29E"}) {
    const std::string r = Consulta(cmd, ".+T");
    if (r.empty()) continue;
    bool fim = false;
    for (const size_t inicio : {size_t{30}, size_t{83}}) {
      const std::string slot = SchTrecho(r, inicio, 21);
      if (slot == std::string(21, '-')) {
        fim = true;
        break;
      }
      achado = slot;
    }
    if (fim) break;
  }
  return platform::Trim(platform::AnsiToUtf8(achado));
}

// --- tax rates ---------------------------------------------------------------------------------

void DUVIvUZEQuattro::CarregaAliquotas() {
  // The three ranges give 64 + 112 + 64 = 240 characters, fifteen entries of 16. The printer is
  // read before the base class's load runs, so an exception from the exchange leaves the current
  // table as it was.
  const std::string texto = Trechos({{"293", {49, 112}}, {"294", {8, 119}}, {"295", {8, 71}}}, ".+T", true);
  DUVIvUZEClass::CarregaAliquotas();
  for (size_t n = 0; n < 15; ++n) {
    const std::string e = SchTrecho(texto, 16 * n + 1, 16);
    if (e.size() < 3) break;
    const char letra = e[0];
    // Entries that do not begin with T or S and a positive number are passed over; the rest keep
    // their own index, such as "T03".
    if ((letra != 'T' && letra != 'S') || MecInteiroCampo(e.substr(1, 2)) <= 0) continue;
    auto a = std::make_shared<DUVIvUZEAliquota>();
    a->Indice = e.substr(0, 3);
    // Characters 9 to 12 hold the rate in hundredths: "1800" becomes 18.00.
    a->Aliquota = DecimalECF(MecInteiroCampo(SchTrecho(e, 9, 4)), 2);
    if (letra == 'S') a->SetTipo('S');
    fpAliquotas->Add(a);
  }
}

void DUVIvUZEQuattro::LerTotaisAliquota() {
  // The totals carry no rate index that is checked here; they are assigned in table order, so the
  // table has to exist first.
  if (!fpAliquotas || fpAliquotas->Count() == 0) CarregaAliquotas();
  const std::string texto =
      Trechos({{"272", {95, 109}}, {"273", {8, 122}}, {"274", {8, 122}}, {"275", {8, 122}}}, ".+C", false);
  size_t n = 0;
  // Each entry takes 15 characters and its amount starts at the fourth: the second rate reads 12
  // characters from 15 + 4 = 19.
  for (const auto& a : *fpAliquotas) a->Total = QtValorCampo(SchTrecho(texto, 15 * n++ + 4, 12));
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZEQuattro::AchaICMSAliquota(std::string& Aliquota) {
  if (Aliquota.rfind("TT", 0) == 0 || Aliquota.rfind("SS", 0) == 0) Aliquota.erase(0, 1);
  const char primeiro = Aliquota.empty() ? ' ' : Aliquota[0];
  if (primeiro == 'F' || primeiro == 'I' || primeiro == 'N') {
    Aliquota = std::string(1, primeiro) + "  ";
    return nullptr;
  }
  if (primeiro == 'S' || primeiro == 'T') Aliquota = std::string("T") + primeiro + SchZeros(Aliquota.substr(1, 2), 2);
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

void DUVIvUZEQuattro::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  const std::string taxa = SchCampo(Aliquota, 2, 4);
  const char tipo = platform::UpperAscii(Tipo) == 'S' ? 'S' : 'T';
  // The table is read afresh, so that the search for a free number sees what the printer holds
  // now.
  CarregaAliquotas();
  int32_t p = 0;
  // A position that is blank, not numeric or outside 1 to 15 means the first free number. T and S
  // rates share one numbering, so "S02" also occupies 2 for a T rate.
  if (!core::TryStrToInt(platform::Trim(Posicao), p) || p < 1 || p > 15) {
    p = 1;
    auto usado = [&](int32_t n) {
      for (const auto& a : *fpAliquotas)
        if (a->Indice == "T" + SchZeros(n, 2) || a->Indice == "S" + SchZeros(n, 2)) return true;
      return false;
    };
    while (usado(p)) ++p;
  }
  // Only the search can pass 15, when all the numbers are taken; the error comes before any
  // programming command is sent.
  if (p > 15) throw EZUZiECFErro("Não há espaço para programar novas Aliquotas");
  EnviaComando("33" + std::string(1, tipo) + SchZeros(p, 2) + taxa);
  auto a = std::make_shared<DUVIvUZEAliquota>();
  a->Indice = std::string(1, tipo) + SchZeros(p, 2);
  // The table keeps the rate the printer now holds: its two decimals, ties to the even.
  a->Aliquota = ArredondaPar(Aliquota, 2);
  a->SetTipo(tipo);
  fpAliquotas->Add(a);
}

// --- payment forms -----------------------------------------------------------------------------

void DUVIvUZEQuattro::CarregaFormasPagamento() {
  // 45 + 105 characters make ten entries of 15. An entry's place gives its index, so a blank one
  // is skipped but still uses up its number.
  const std::string texto = Trechos({{"295", {72, 116}}, {"296", {8, 112}}}, ".+T", true);
  DUVIvUZEClass::CarregaFormasPagamento();
  for (size_t n = 0; n < 10; ++n) {
    const std::string nome = platform::TrimRight(SchTrecho(texto, 15 * n + 1, 15));
    if (nome.empty()) continue;
    auto f = std::make_shared<DUVIvUZEFormaPagamento>();
    f->Indice = SchZeros(static_cast<int64_t>(n + 1), 2);
    f->Descricao = platform::AnsiToUtf8(nome);
    // The "$" that ProgramaFormaPagamento puts in front of the name is the only mark of this
    // permission, and it stays in the description.
    f->PermiteVinculado = nome[0] == '$';
    fpFormasPagamentos->Add(f);
  }
}

void DUVIvUZEQuattro::LerTotaisFormaPagamento() {
  if (!fpFormasPagamentos || fpFormasPagamentos->Count() == 0) CarregaFormasPagamento();
  const std::string texto = Trechos({{"275", {8, 126}}, {"276", {8, 55}}}, ".+C", false);
  size_t n = 0;
  for (const auto& f : *fpFormasPagamentos) f->Total = QtValorCampo(SchTrecho(texto, 16 * n++ + 5, 12));
}

// The "$" counts towards the 15 characters, leaving 14 for the name. Conversion to the single-byte
// page comes first, so the limit counts characters. `Descricao` returns the text as sent, "$"
// included, so the caller can look it up in the reloaded table.
void DUVIvUZEQuattro::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                             const std::string& /*Posicao*/) {
  const std::string descricao = SchTexto((PermiteVinculado ? "$" : "") + platform::Utf8ToAnsi(Descricao), 15);
  Descricao = platform::AnsiToUtf8(descricao);
  EnviaComando("37" + descricao);
  // The printer numbers the new form itself; only its table says which number it took.
  CarregaFormasPagamento();
}

// --- non-fiscal receipts -----------------------------------------------------------------------

void DUVIvUZEQuattro::CarregaComprovantesNaoFiscais() {
  bool todas = false;
  // 120 + 120 + 60 characters make twenty entries of 15.
  const std::string texto =
      Trechos({{"297", {8, 127}}, {"298", {8, 127}}, {"299", {8, 67}}}, ".+T", true, &todas);
  // A refused part leaves the loaded kinds as they were (none yet is an empty table).
  if (!todas && fpComprovantesNaoFiscais) return;
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  if (!todas) return;
  for (size_t i = 0; i < 20; ++i) {
    const std::string bruto = SchTrecho(texto, 15 * i + 1, 15);
    const std::string nome = platform::Trim(bruto);
    if (nome.empty() || bruto == std::string(15, '-')) continue;
    auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
    // Numbering starts at 11, so the first entry is "11" and the twentieth "30". Blank and dashed
    // entries are skipped without moving the numbers of those after them.
    c->Indice = SchZeros(static_cast<int64_t>(i + 11), 2);
    c->Descricao = platform::AnsiToUtf8(nome);
    fpComprovantesNaoFiscais->Add(c);
  }
}

void DUVIvUZEQuattro::LerTotaisComprovanteNaoFiscal() {
  if (!fpComprovantesNaoFiscais || fpComprovantesNaoFiscais->Count() == 0) CarregaComprovantesNaoFiscais();
  if (!fpComprovantesNaoFiscais) return;
  const std::string texto =
      Trechos({{"276", {56, 119}}, {"277", {8, 119}}, {"278", {8, 119}}, {"279", {8, 67}}}, ".+C", false);
  size_t n = 0;
  for (const auto& c : *fpComprovantesNaoFiscais) {
    // Each 16-character entry is a four-digit counter followed by twelve digits of hundredths.
    const std::string e = SchTrecho(texto, 16 * n++ + 1, 16);
    c->Contador = MecInteiroCampo(SchTrecho(e, 1, 4));
    c->Total = QtValorCampo(SchTrecho(e, 5, 12));
  }
}

void DUVIvUZEQuattro::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                   const std::string& /*Posicao*/) {
  // A blank type means "+". The type is sent as the first character of the 15-character
  // description, which leaves 14 for the text.
  const std::string tipo = platform::Trim(Tipo).empty() ? "+" : Tipo;
  if (tipo != "&" && tipo != "+" && tipo != "-")
    throw EZUZiECFErro(
        "Os Tipos válidos para Quattro são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n+  Entrada de Recursos\r\n"
        "-  Saida de Recursos");
  EnviaComando("38N" + SchTexto(tipo + platform::Utf8ToAnsi(Descricao), 15));
  // As with payment forms, the printer's own numbering comes back with its table.
  CarregaComprovantesNaoFiscais();
}

// --- readings ----------------------------------------------------------------------------------

void DUVIvUZEQuattro::LeBufferSerial(const std::string& cmd, std::vector<std::string>& Linhas) {
  const bool retentar = fsRetentar;
  const int32_t tempoInicioMsg = fsTempoInicioMsg;
  // Parts carry no number that is checked here, so a repeated "++" could not be told from a
  // request for the next part. Retries therefore stay off until the reading ends, and both ways
  // out restore the two saved settings.
  fsRetentar = false;
  fsTempoInicioMsg = 10;
  Linhas.clear();
  std::string texto;
  // Turns the collected text into lines. End markers go first, since their own "}" would otherwise
  // produce a false line. From each piece, ".+" and the four characters after it are dropped:
  // ".+0001TOTAL}" gives "TOTAL" and ".+0000}" a blank line. A piece without ".+" is kept whole.
  auto separa = [&] {
    std::string t = texto;
    for (size_t p = t.find(".]}"); p != std::string::npos; p = t.find(".]}")) t.erase(p, 3);
    size_t inicio = 0;
    while (inicio < t.size()) {
      size_t fim = t.find('}', inicio);
      if (fim == std::string::npos) fim = t.size();
      const size_t marca = t.find(".+", inicio);
      const size_t de = marca != std::string::npos && marca < fim ? std::min(marca + 6, fim) : inicio;
      Linhas.push_back(platform::AnsiToUtf8(t.substr(de, fim - de)));
      inicio = fim + 1;
    }
  };
  // The printer stays in its reading until told to abort.
  auto aborta = [&] {
    try {
      EnviaComando("41");
    } catch (const std::exception& e) {
      GravaLog(std::string("Quattro: abortar a leitura falhou: ") + e.what());
    }
  };
  try {
    // The reading's own command may be answered with the end marker alone: nothing to read.
    fsLeituraSerial = true;
    // If this first command fails, the reading is aborted and the exception goes on to the caller
    // with `Linhas` empty. A failure in a later part does not throw; the lines already received
    // are returned.
    texto = EnviaComando(cmd, 10);
    fsLeituraSerial = false;
  } catch (...) {
    fsLeituraSerial = false;
    aborta();
    fsRetentar = retentar;
    fsTempoInicioMsg = tempoInicioMsg;
    throw;
  }
  // Every part answered in time keeps the reading going, a blank line (".+0000}") as much as
  // any other: each "++" is bounded by its own time-out, and a part the printer leaves
  // unanswered ends the reading below.
  for (std::string parte = texto; parte.find(".]}") == std::string::npos;) {
    try {
      parte = EnviaComando("++", 10);
    } catch (const std::exception& e) {
      // A part the printer refuses or leaves unanswered ends the reading with what came.
      GravaLog(std::string("Quattro: leitura serial encerrada: ") + e.what());
      aborta();
      break;
    }
    texto += parte;
  }
  separa();
  fsRetentar = retentar;
  fsTempoInicioMsg = tempoInicioMsg;
}

void DUVIvUZEQuattro::LeituraXSerial(std::vector<std::string>& Linhas) {
  Linhas.clear();
  // The final "|" sets the serial readings apart: the printed memory readings send the same
  // commands, 15 and 16, without it.
  LeBufferSerial("13|", Linhas);
}

void DUVIvUZEQuattro::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool /*Simplificada*/) {
  // The time-out grows with the range: reductions 100 to 130 give 30 + 20 = 50.
  ComandoImpresso("15" + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4), ReducaoFinal - ReducaoInicial + 20);
}

void DUVIvUZEQuattro::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                           bool /*Simplificada*/) {
  // Whole days only: the time of day is dropped from both dates before subtracting, so 1 to 31
  // January gives 30 days and a time-out of 50.
  const auto dias = static_cast<int32_t>(std::floor(double(DataFinal)) - std::floor(double(DataInicial)));
  ComandoImpresso("16" + core::FormatDateTime("ddmmyy", DataInicial) + core::FormatDateTime("ddmmyy", DataFinal),
               dias + 20);
}

void DUVIvUZEQuattro::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                                 std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  LeBufferSerial("15" + SchZeros(ReducaoInicial, 4) + SchZeros(ReducaoFinal, 4) + "|", Linhas);
}

void DUVIvUZEQuattro::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                 std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  LeBufferSerial(
      "16" + core::FormatDateTime("ddmmyy", DataInicial) + core::FormatDateTime("ddmmyy", DataFinal) + "|", Linhas);
}

// --- cheques -----------------------------------------------------------------------------------

const std::vector<std::string>& DUVIvUZEQuattro::ModelosCheque() {
  if (fsModelosCheque.empty()) CarregaFormato_ChequeTXT();
  return fsModelosCheque;
}

void DUVIvUZEQuattro::SetArqFormato_ChequeTXT(const std::string& Arquivo) {
  fsArqFormato_ChequeTXT = Arquivo;
  CarregaFormato_ChequeTXT();
}

// A chosen file that is missing throws, but the choice and its rows are cleared first, so the next
// use falls back to the defaults. With no choice, Formato_cheque.txt in the current path is used
// if it exists, and the built-in rows otherwise.
void DUVIvUZEQuattro::CarregaFormato_ChequeTXT() {
  if (!fsArqFormato_ChequeTXT.empty() && !QtArquivoExiste(fsArqFormato_ChequeTXT)) {
    const std::string arquivo = fsArqFormato_ChequeTXT;
    fsArqFormato_ChequeTXT.clear();
    // The rows of the file chosen before must not outlive the choice.
    fsModelosCheque.clear();
    throw EZUZiECFErro("Arquivo " + arquivo + " não encontrado. Valores padrões serão utilizados.");
  }
  const std::string arquivo =
      fsArqFormato_ChequeTXT.empty() ? core::GetPathAtual() + "/Formato_cheque.txt" : fsArqFormato_ChequeTXT;
  fsModelosCheque.clear();
  if (QtArquivoExiste(arquivo)) {
    std::ifstream in(arquivo, std::ios::binary);
    for (std::string linha; std::getline(in, linha);) {
      // The file is read in binary, so a row ending in CR LF still has its CR here.
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      fsModelosCheque.push_back(linha);
    }
  } else {
    fsModelosCheque = QtModelosChequePadrao();
  }
}

// The bank is zero-filled to match the rows, "1" becoming "001". The first matching row wins and
// only its digits after the third character are kept, so "001 12-34" gives "1234".
std::string DUVIvUZEQuattro::AchaModeloBanco(const std::string& Banco) {
  const std::string banco = SchZeros(platform::Trim(Banco), 3);
  for (const auto& linha : ModelosCheque()) {
    if (linha.compare(0, 3, banco) != 0 || linha.size() < 3) continue;
    std::string digitos;
    for (size_t i = 3; i < linha.size(); ++i)
      if (std::isdigit(static_cast<unsigned char>(linha[i]))) digitos += linha[i];
    return digitos;
  }
  return "";
}

void DUVIvUZEQuattro::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                    const std::string& Favorecido, const std::string& Cidade, platform::TDateTime Data,
                                    const std::string& Observacao) {
  // Loading comes before the first command, so a missing formats file throws before the printer
  // has received part of a cheque.
  if (fsModelosCheque.empty()) CarregaFormato_ChequeTXT();
  // The texts are converted before they are cut, so the limits count single-byte characters and no
  // accented letter is split.
  const std::string favorecido = platform::Utf8ToAnsi(Favorecido);
  const std::string cidade = platform::Utf8ToAnsi(Cidade);
  const std::string nota = platform::Utf8ToAnsi(Observacao);
  const auto d = platform::DecodeDateTime(Data);
  EnviaComando("5901" + favorecido.substr(0, std::min<size_t>(favorecido.size(), 65)));
  EnviaComando("5902" + cidade.substr(0, std::min<size_t>(cidade.size(), 30)));
  EnviaComando("5903" + SchZeros(d.Day, 2) + SchZeros(d.Month, 2) + SchZeros(d.Year % 100, 2));
  EnviaComando("5904" + SchCentavos(Valor, 12));
  // The note fills two lines of 60: one of 100 characters is sent as 60 and 40. Anything beyond
  // 120 is dropped.
  EnviaComando("5905" + (nota.size() > 0 ? nota.substr(0, 60) : ""));
  EnviaComando("5906" + (nota.size() > 60 ? nota.substr(60, 60) : ""));
  EnviaComando("5907Real");
  EnviaComando("5908Reais");
  // A bank that is not a number is sent as 001. Command 5909 comes last because it prints what the
  // earlier ones supplied, and it is the only one followed by the print-end wait.
  int32_t banco = 1;
  if (!core::TryStrToInt(platform::Trim(Banco), banco)) banco = 1;
  ComandoImpresso("5909" + SchZeros(banco, 3) + "S" + AchaModeloBanco(Banco), 30);
}

void DUVIvUZEQuattro::CancelaImpressaoCheque() {
  throw EZUZiECFErro("Impressora " + fpModeloStr + " não possui comando para cancelar a impressão de cheques. \r\n"
                     "Por favor desligue e ligue a impressora ou insira um documento.");
}

}  // namespace vx::fiscalprinter
