/*
 * Loads and programs the printer's tables of tax rates, payment forms and non-fiscal receipt
 * kinds, and reads its counters, totals, clock and fiscal memory. The loaders ask for each
 * position in turn; the Programa methods reload the table, choose a position, send the command and
 * then add the entry to the local list. Most readings cut fixed positions, counted from 1, out of
 * an answer. The kSchResumo summary is queried afresh, while GetDadosLeituraX and GetDadosUsuario
 * answer from a cache once filled, so the reading X must be cleared when the printer's figures
 * move.
 */
#include <cmath>
#include <set>

#include "core/functions.h"
#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/drivers/schalter/schalter.h"
#include "fiscalprinter/drivers/schalter/schalter_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// One answer serves several readers: the printer number at 4, the coupon counter at 9, the time
// from 17 and the date from 23, the subtotal at 31 and the grand total at 55.
const std::string kSchResumo = "\xE0  ";

// The position asked for when it reads as 0 to `ultima`; else the first index the list lacks.
template <class Lista>
int32_t SchPosicao(const std::string& Posicao, const Lista& lista, int32_t ultima) {
  int32_t p = -1;
  // A valid request is returned without a look at the list, so it can name a position already in
  // use. A blank, unreadable or out-of-range one falls through to the search.
  if (core::TryStrToInt(platform::Trim(Posicao), p) && p >= 0 && p <= ultima) return p;
  std::set<std::string> usadas;
  for (const auto& e : lista) usadas.insert(e->Indice);
  // With "00", "01" and "03" taken, the answer is 2. When everything up to `ultima` is taken the
  // result is `ultima` + 1, which the callers treat as a full table.
  p = 0;
  while (usadas.count(SchZeros(p, 2)) != 0) ++p;
  return p;
}

// ddmmyy of a date.
std::string SchDDMMAA(platform::TDateTime data) { return core::FormatDateTime("ddmmyy", data); }

}  // namespace

// --- tax rates ---------------------------------------------------------------------------------

void DUVIvUZESchalter::CarregaAliquotas() {
  // The base call comes first because it puts in place the new table that the lambda then fills.
  DUVIvUZEClass::CarregaAliquotas();
  SchCarrega(fpAliquotas, [&] {
    for (int32_t n = 0; n <= 15; ++n) {
      const std::string r = Consulta("\xE1" + SchZeros(n, 2));
      // "18,00": two digits, a comma, the cents.
      const platform::Decimal taxa = DecimalLidoECF(SchTrecho(r, 5, 5), {.Separador = ',', .Digitos = 4, .BrancoZero = true});
      // A position with a zero or blank rate is left out of the table, so SchPosicao sees it as
      // free for a new rate.
      if (!(taxa > DecimalECF(0))) continue;
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = SchZeros(n, 2);
      a->Aliquota = taxa;
      a->Total = SchValor(SchTrecho(r, 11, 16));
      if (SchTrecho(r, 4, 1) == "S") a->SetTipo('S');
      fpAliquotas->Add(a);
    }
  });
}

// The totals come in the same answers as the table entries, so refreshing them means loading the
// table again; the payment forms and receipt kinds do the same.
void DUVIvUZESchalter::LerTotaisAliquota() { CarregaAliquotas(); }

void DUVIvUZESchalter::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  // Written before anything else, so a rate that does not fit four digits is refused with the
  // printer and the table untouched. 18% becomes "1800".
  const std::string taxa = SchCampo(Aliquota, 2, 4);
  const char tipo = platform::UpperAscii(Tipo) == 'S' ? 'S' : 'T';
  // Loaded again so that the free position is chosen from what the printer holds now and not from
  // an older list.
  CarregaAliquotas();
  const int32_t p = SchPosicao(Posicao, *fpAliquotas, 15);
  if (p > 15) throw EZUZiECFErro("Não há espaço para programar novas Aliquotas");
  // Position 3 with a normal rate of 18% sends "03T1800" after the command byte. Any type other
  // than S, in either case, goes as T.
  EnviaComando("\x22" + SchZeros(p, 2) + tipo + taxa);
  auto a = std::make_shared<DUVIvUZEAliquota>();
  a->Indice = SchZeros(p, 2);
  // The table keeps the rate the printer now holds: its two decimals, ties to the even.
  a->Aliquota = ArredondaPar(Aliquota, 2);
  a->SetTipo(tipo);
  if (fpAliquotas) fpAliquotas->Add(a);
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZESchalter::AchaICMSAliquota(std::string& Aliquota) {
  const char primeiro = Aliquota.empty() ? ' ' : Aliquota[0];
  if (primeiro == 'F' || primeiro == 'I' || primeiro == 'N') {
    // The codes 16 to 18 follow directly on the rate positions 00 to 15. Firmware 3 itself already
    // takes this newer set.
    const bool nova = Versao() >= 3;
    if (primeiro == 'F') Aliquota = nova ? "16" : "12";
    if (primeiro == 'I') Aliquota = nova ? "17" : "13";
    if (primeiro == 'N') Aliquota = nova ? "18" : "14";
    return nullptr;
  }
  // Brings the number to two digits, the form that Indice has in the table: "T5" becomes "T05".
  if (primeiro == 'T') Aliquota = "T" + SchZeros(Aliquota.substr(1, 2), 2);
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

// --- payment forms -----------------------------------------------------------------------------

void DUVIvUZESchalter::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  SchCarrega(fpFormasPagamentos, [&] {
    // The table is built without asking the printer, with one entry that allows no linked receipt.
    if (Versao() <= 3) {
      // The older firmware knows cash only.
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = "00";
      f->Descricao = "Dinheiro";
      f->PermiteVinculado = false;
      fpFormasPagamentos->Add(f);
      return;
    }
    for (int32_t n = 0; n <= 19; ++n) {
      const std::string r = Consulta("\xE2" + SchZeros(n, 2));
      const std::string descricao = platform::Trim(SchTrecho(r, 6, 20));
      // Position 4 of the answer tells whether the entry is in use. One without a name is also
      // skipped, so it counts as free when a new form is programmed.
      if (SchTrecho(r, 4, 1) != "S" || descricao.empty()) continue;
      auto f = std::make_shared<DUVIvUZEFormaPagamento>();
      f->Indice = SchZeros(n, 2);
      f->Descricao = platform::AnsiToUtf8(descricao);
      f->PermiteVinculado = SchTrecho(r, 5, 1) == "S";
      f->Total = SchValor(SchTrecho(r, 27, 20));
      fpFormasPagamentos->Add(f);
    }
  });
}

void DUVIvUZESchalter::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void DUVIvUZESchalter::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                              const std::string& Posicao) {
  // Converted to the printer's code page before it is padded, so the field has exactly 20 bytes
  // even with accented letters.
  const std::string descricao = SchTexto(platform::Utf8ToAnsi(Descricao), 20);
  CarregaFormasPagamento();
  const int32_t p = SchPosicao(Posicao, *fpFormasPagamentos, 19);
  if (p > 19) throw EZUZiECFErro("Não há espaço para programar novas Formas de Pagamento");
  EnviaComando("\x24" + SchZeros(p, 2) + descricao);
  auto f = std::make_shared<DUVIvUZEFormaPagamento>();
  f->Indice = SchZeros(p, 2);
  f->Descricao = platform::Trim(Descricao);
  // Stays false until the linked receipt kind has been created below; if that step raises, the
  // form remains in the table without permission for linked receipts.
  f->PermiteVinculado = false;
  if (fpFormasPagamentos) fpFormasPagamentos->Add(f);
  // A form allows linked receipts through a receipt kind tied to it, so one with the same name is
  // programmed: form 05 passes the type "V05". The new form must already be in the table, since
  // ProgramaComprovanteNaoFiscal looks it up there.
  if (PermiteVinculado) {
    std::string cnf = Descricao;
    ProgramaComprovanteNaoFiscal(cnf, "V" + SchZeros(p, 2), "");
    f->PermiteVinculado = true;
  }
}

// --- non-fiscal receipt kinds ------------------------------------------------------------------

void DUVIvUZESchalter::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  SchCarrega(fpComprovantesNaoFiscais, [&] {
    for (int32_t n = 0; n <= 19; ++n) {
      const std::string r = Consulta("\xE3" + SchZeros(n, 2));
      const std::string descricao = platform::Trim(SchTrecho(r, 5, 20));
      if (SchTrecho(r, 4, 1) != "S" || descricao.empty()) continue;
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Indice = SchZeros(n, 2);
      c->Descricao = platform::AnsiToUtf8(descricao);
      c->PermiteVinculado = SchTrecho(r, 30, 1) == "S";
      // Holds the index of the payment form this kind is linked to, by which AbreCupomVinculado
      // can find the kind when none is given.
      c->FormaPagamento = SchTrecho(r, 31, 2);
      c->Contador = InteiroECFDef(platform::Trim(SchTrecho(r, 34, 6)), 0);
      c->Total = SchValor(SchTrecho(r, 48, 18));
      fpComprovantesNaoFiscais->Add(c);
    }
  });
}

void DUVIvUZESchalter::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

// Reads Tipo in three ways: empty stands for "DAC", a plain number is the index of the payment
// form to link, and letters are flags in which V must be followed by that index. "V01" gives the
// link 1, "DAC" gives none.
void DUVIvUZESchalter::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                    const std::string& Posicao) {
  std::string tipo = platform::UpperAscii(Tipo);
  const std::string descricao = SchTexto(Descricao, 20);
  int32_t vinculo = -1;
  if (tipo.empty()) {
    tipo = "DAC";
  } else if (!core::TryStrToInt(tipo, vinculo)) {
    // Set again because the failed conversion may have changed it; a negative value means no link
    // in everything below.
    vinculo = -1;
    if (const size_t v = tipo.find('V'); v != std::string::npos && !core::TryStrToInt(tipo.substr(v + 1, 2), vinculo))
      throw EZUZiECFErro("A impressora " + fpModeloStr + " necessita como \r\n"
                         "parâmetro o Indice de uma Forma de Pagamento para permitir \r\n"
                         "o Vinculado.\r\n\r\n"
                         "Experimente passar para o parametro Tipo \r\n"
                         "o valor \"V01\" onde 01 é o indice da Forma de Pagamento a \r\n"
                         "ser usada para o Vinculo.");
  }
  std::shared_ptr<DUVIvUZEFormaPagamento> forma;
  if (vinculo >= 0) {
    // A link replaces the other letters, so only the V flag goes to the printer even when Tipo had
    // more of them.
    tipo = "V";
    // 99 goes to the printer without a payment form being looked up, so forma stays null; the
    // question further down leaves 99 out for the same reason.
    if (vinculo != 99) {
      forma = AchaFPGIndice(SchZeros(vinculo, 2));
      if (!forma) throw EZUZiECFErro("Forma de Pagamento: " + SchZeros(vinculo, 2) + " não encontrada.");
    }
  }
  std::string flags;
  // One S or N per letter, in this order: "DAC" gives "SSSNN" and a link gives "NNNNS".
  for (char letra : std::string("DACPV")) flags += tipo.find(letra) != std::string::npos ? 'S' : 'N';
  CarregaComprovantesNaoFiscais();
  const int32_t p = SchPosicao(Posicao, *fpComprovantesNaoFiscais, 19);
  if (p >= 20) throw EZUZiECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
  // The conditions here imply that forma was found above, so it can be used in the text. A link to
  // form 00 is made without asking.
  if (vinculo > 0 && vinculo != 99) {
    const std::string pergunta =
        "Atenção. Você irá criar um vinculo entre:\r\nForma de Pagamento: " + forma->Descricao + " e o \r\n" +
        "Comprovante não Fiscal: " + descricao + "\r\n\r\n" +
        "Dessa maneira, toda vez que a Forma de Pagamento for utilizada, será OBRIGATÓRIA a emissao de um "
        "Comprovante Não Fiscal Vinculado. (Consulte o manual da " + fpModeloStr + ")\r\n\r\nContinua com a operação ?";
    // Any answer but yes raises, and nothing has been sent to the printer by then.
    if (core::Pergunta(pergunta, GetModeloStr(), core::TOperadorBotoes::obSimNaoCancela) != core::TOperadorResposta::orSim)
      throw EZUZiECFErro("Programaçao de Comprovante não Fiscal cancelada");
  }
  // "-1" is as wide as an index, so the last field keeps its two characters with or without a
  // link.
  const std::string ligada = vinculo < 0 ? "-1" : SchZeros(vinculo, 2);
  EnviaComando("\x23" + SchZeros(p, 2) + SchTexto(platform::Utf8ToAnsi(Descricao), 20) + std::string(20, ' ') + flags +
               ligada);
  auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
  c->Indice = SchZeros(p, 2);
  c->Descricao = platform::Trim(Descricao);
  // Index 4 is the V in "DACPV"; a change to the order of the letters above has to be followed
  // here.
  c->PermiteVinculado = flags[4] == 'S';
  c->FormaPagamento = ligada;
  if (fpComprovantesNaoFiscais) fpComprovantesNaoFiscais->Add(c);
}

// --- counters and totals -----------------------------------------------------------------------

std::string DUVIvUZESchalter::GetDadosUsuario() {
  if (fsDadosUsuario.empty()) {
    const std::string status = Consulta("\xDF  ");
    // The user number is the value of the fourth byte, not a digit: a byte of 5 asks for "05". The
    // unsigned cast keeps bytes above 127 from turning negative, and an answer that is too short
    // means user 0.
    const int32_t usuario = status.size() >= 4 ? static_cast<uint8_t>(status[3]) : 0;
    fsDadosUsuario = Consulta("\xE5" + SchZeros(usuario, 2), 60);
  }
  return fsDadosUsuario;
}

std::string DUVIvUZESchalter::GetDadosLeituraX() {
  // The readers below share this one answer, so their figures agree with each other until an
  // operation empties the string. If the query raises, the string stays empty and the next call
  // asks again.
  if (fsDadosLeituraX.empty()) fsDadosLeituraX = Consulta("\x12 ", 5);
  return fsDadosLeituraX;
}

platform::TDateTime DUVIvUZESchalter::GetDataHora() {
  const std::string r = Consulta(kSchResumo);
  // The format is fixed here so that the program's regional settings cannot swap day and month.
  // The text is put together from two-digit pieces: the date at 23, 26 and 29, the time at 17, 19
  // and 21.
  core::FormatSettings fs = core::GetProcessFormatSettings();
  fs.ShortDateFormat = "dd/mm/yyyy";
  fs.DateSeparator = '/';
  fs.TimeSeparator = ':';
  return core::StrToDateTime(SchTrecho(r, 23, 2) + "/" + SchTrecho(r, 26, 2) + "/" + SchTrecho(r, 29, 2) + " " +
                                 SchTrecho(r, 17, 2) + ":" + SchTrecho(r, 19, 2) + ":" + SchTrecho(r, 21, 2),
                             fs);
}

std::string DUVIvUZESchalter::GetNumCupom() {
  std::string r;
  // Only the query is repeated, up to three attempts, and the third failure goes to the caller. An
  // answer that arrives but does not hold a valid counter raises at once.
  for (int32_t tentativa = 1;; ++tentativa) {
    try {
      r = Consulta(kSchResumo);
      break;
    } catch (const std::exception&) {
      if (tentativa >= 3) throw;
    }
  }
  // Six digits with no field after them: a letter, a blank among them or a seventh digit is a
  // garbled answer, not another counter.
  int32_t n = InteiroECF(ContadorLidoECF(CampoFixoECF(r, 9, 6, TDepoisCampoECF::Livre), 6, 6));
  // With "2" at position 8 and no sale open, the counter is taken as one ahead of the coupon:
  // 000124 is returned as "000123". The state is asked for only when that mark is present.
  if (SchTrecho(r, 8, 1) == "2" && GetEstado() != estVenda) --n;
  return SchZeros(n, 6);
}

std::string DUVIvUZESchalter::GetNumECF() {
  if (fsNumECF.empty()) {
    const std::string n = SchTrecho(Consulta(kSchResumo), 4, 4);
    // Only a number that is not blank is kept; a blank one is returned as it came and asked for
    // again at the next call.
    if (!platform::Trim(n).empty()) fsNumECF = n;
    return n;
  }
  return fsNumECF;
}

platform::Decimal DUVIvUZESchalter::GetSubTotal() { return SchValorDecimal(SchTrecho(Consulta(kSchResumo), 31, 21)); }
double DUVIvUZESchalter::GetGrandeTotal() { return SchValor(SchTrecho(Consulta(kSchResumo), 55, 18)); }
double DUVIvUZESchalter::GetTotalPago() { return fsTotalPago; }
std::string DUVIvUZESchalter::GetNumLoja() { return SchTrecho(GetDadosUsuario(), 151, 4); }
std::string DUVIvUZESchalter::GetCNPJ() { return SchTrecho(GetDadosUsuario(), 161, 18); }
std::string DUVIvUZESchalter::GetIE() { return SchTrecho(GetDadosUsuario(), 180, 15); }
std::string DUVIvUZESchalter::GetNumCRO() { return SchTrecho(GetDadosLeituraX(), 16, 4); }
std::string DUVIvUZESchalter::GetNumCOOInicial() { return SchTrecho(GetDadosLeituraX(), 20, 6); }

// Gives one less than the counter in the reading X: "0124" there becomes "0123".
std::string DUVIvUZESchalter::GetNumCRZ() {
  // A counter that cannot be read raises: a made-up "0000" would reach the fiscal files.
  return SchZeros(InteiroECF(platform::Trim(SchTrecho(GetDadosLeituraX(), 4, 4))) - 1, 4);
}

platform::TDateTime DUVIvUZESchalter::GetDataMovimento() {
  try {
    core::FormatSettings fs = core::GetProcessFormatSettings();
    fs.ShortDateFormat = "dd/mm/yyyy";
    fs.DateSeparator = '/';
    return core::StrToDate(SchTrecho(GetDadosLeituraX(), 8, 8), fs);
  } catch (const std::exception&) {
    // Used when the reading cannot be obtained or its date cannot be read. The whole part of the
    // value is the day, so rounding down removes the time.
    return platform::TDateTime(std::floor(GetDataHora().Value));
  }
}

// From here the amounts of the reading X lie back to back: four of 21 characters at 38, 59, 80 and
// 101, then three of 18 at 122, 140 and 158. Each one starts where the one before it ends.
double DUVIvUZESchalter::GetTotalCancelamentos() { return SchValor(SchTrecho(GetDadosLeituraX(), 38, 21)); }
double DUVIvUZESchalter::GetTotalDescontos() { return SchValor(SchTrecho(GetDadosLeituraX(), 59, 21)); }
double DUVIvUZESchalter::GetTotalAcrescimos() { return SchValor(SchTrecho(GetDadosLeituraX(), 80, 21)); }
double DUVIvUZESchalter::GetVendaBruta() { return SchValor(SchTrecho(GetDadosLeituraX(), 101, 21)); }
double DUVIvUZESchalter::GetTotalSubstituicaoTributaria() {
  return SchValor(SchTrecho(GetDadosLeituraX(), 122, 18));
}
double DUVIvUZESchalter::GetTotalIsencao() { return SchValor(SchTrecho(GetDadosLeituraX(), 140, 18)); }
double DUVIvUZESchalter::GetTotalNaoTributado() { return SchValor(SchTrecho(GetDadosLeituraX(), 158, 18)); }

int32_t DUVIvUZESchalter::GetNumUltimoItem() {
  // Outside a sale the answer is 0 and the query for the last item is not sent.
  if (GetEstado() != estVenda) return 0;
  return InteiroECFDef(platform::Trim(SchTrecho(Consulta("\xE8  "), 6, 3)), 0);
}

bool DUVIvUZESchalter::GetHorarioVerao() { return false; }
bool DUVIvUZESchalter::GetArredonda() { return true; }

// --- readings ----------------------------------------------------------------------------------

void DUVIvUZESchalter::LeituraX() {
  Imprime("\x14" + OperadorCmd(), 35);
  PulaLinhas(0);
}

void DUVIvUZESchalter::LeituraXSerial(std::vector<std::string>& Linhas) {
  Linhas.clear();
  // Can come from the cache, in which case the lines are those of the last reading and the printer
  // is not asked.
  Linhas = SchLinhas(GetDadosLeituraX());
}

void DUVIvUZESchalter::ReducaoZ(platform::TDateTime /*DataHora*/) {
  Imprime("\x13" + OperadorCmd(), 45);
  PulaLinhas(0);
  // The Z changes the counters and the movement date that the cached reading holds. ZeraVinculados
  // comes last, so an exception from it reaches the caller with the Z already done.
  fsDadosLeituraX.clear();
  ZeraVinculados();
}

void DUVIvUZESchalter::MudaHorarioVerao() { MudaHorarioVerao(true); }

void DUVIvUZESchalter::MudaHorarioVerao(bool /*EHorarioVerao*/) {
  // The printer moves its clock to the host's; the direction is not part of the command.
  const platform::TDateTime agora = platform::Now();
  // The time goes seconds first and "nn" stands for the minutes: 14:05:30 is sent as "300514".
  // Time and date come from a single reading of the clock, so they cannot fall on either side of
  // midnight.
  EnviaComando("\x16" + core::FormatDateTime("ssnnhh", agora) + " " + SchDDMMAA(agora));
}

// Serves both kinds of fiscal memory reading. Without Linhas the printer prints it; with Linhas
// the text comes back over the serial port and replaces what the list held.
void DUVIvUZESchalter::LeituraMF(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>* Linhas) {
  if (Linhas == nullptr) {
    Imprime(cmd, lTimeOut);
    return;
  }
  Linhas->clear();
  // The answer is free text of unknown length, so no byte count is set. EnviaComando is called
  // directly because Consulta would set the length that belongs to the command's first byte.
  fsBytesResp = -1;
  std::string r = EnviaComando(cmd, lTimeOut);
  std::string texto;
  for (char c : r) texto += c == '\n' ? std::string("\r\n") : std::string(1, c);
  *Linhas = SchLinhas(texto);
}

namespace {
// Counts calendar days and ignores the time of day, so late on one day to early on the next is 1.
int32_t SchDias(platform::TDateTime a, platform::TDateTime b) {
  return static_cast<int32_t>(std::floor(b.Value) - std::floor(a.Value));
}
// Has the same 22 bytes as SchPorZ: command, form, 12 places for two dates and 8 for two Z
// numbers. The range that is not used goes as zeros.
std::string SchPorDatas(char forma, platform::TDateTime a, platform::TDateTime b) {
  return std::string("\x15") + forma + SchDDMMAA(a) + SchDDMMAA(b) + std::string(8, '0');
}
// Z 5 to 12 ends in "00050012" after the 12 zeros of the dates. The form byte has to match the
// range and the destination: 1 and 3 go by date, 2 and 4 by Z number, with 1 and 2 printed and 3
// and 4 returned as text.
std::string SchPorZ(char forma, int32_t a, int32_t b) {
  return std::string("\x15") + forma + std::string(12, '0') + SchZeros(a, 4) + SchZeros(b, 4);
}
}  // namespace

void DUVIvUZESchalter::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                            bool /*Simplificada*/) {
  // The time-out grows with the range, as a longer period takes longer to print: 30 days give 30 +
  // 40 = 70. The readings over the serial port start from 60 instead.
  LeituraMF(SchPorDatas('\x01', DataInicial, DataFinal), SchDias(DataInicial, DataFinal) + 40, nullptr);
}

void DUVIvUZESchalter::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool /*Simplificada*/) {
  LeituraMF(SchPorZ('\x02', ReducaoInicial, ReducaoFinal), ReducaoFinal - ReducaoInicial + 40, nullptr);
}

void DUVIvUZESchalter::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                  std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  LeituraMF(SchPorDatas('\x03', DataInicial, DataFinal), SchDias(DataInicial, DataFinal) + 60, &Linhas);
}

void DUVIvUZESchalter::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                                  std::vector<std::string>& Linhas, bool /*Simplificada*/) {
  LeituraMF(SchPorZ('\x04', ReducaoInicial, ReducaoFinal), ReducaoFinal - ReducaoInicial + 60, &Linhas);
}

}  // namespace vx::fiscalprinter
