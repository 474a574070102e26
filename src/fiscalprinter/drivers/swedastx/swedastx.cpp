// The SwedaSTX driver's operations: activation, state, the sales receipt, non-fiscal receipts,
// reports and linked vouchers with their tags, the drawer, cheques, the clock and recovery.
#include "fiscalprinter/drivers/swedastx/swedastx.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Date-times count in days, so one minute is 1/1440 of a day; ReducaoZ multiplies it by 5 for its
// tolerance.
constexpr double kSwxMinuto = 1.0 / 1440.0;
// Upper size of one plain piece of text in ImprimeTexto. A longer stretch is split at a line feed
// when one lies within this many characters, otherwise after one print line.
constexpr size_t kSwxPecaMaxima = 1190;

// Characters p..p+n-1 (from 1); shorter or empty past the end.
std::string SwxTrecho(const std::string& r, size_t p, size_t n) {
  // Both guards are needed: with p at 0, p - 1 would wrap round, and substr throws when it starts
  // past the end. A count that runs over the end is simply shortened by substr.
  return p == 0 || r.size() < p ? std::string() : r.substr(p - 1, n);
}

// Position p counts from 1 and bit 0 is the lowest, so a character of value 0x24 has bits 2 and 5
// set. A position past the end reads as a clear bit, which makes a short answer count as "no".
bool SwxBit(const std::string& r, size_t p, int bit) {
  return r.size() >= p && (static_cast<uint8_t>(r[p - 1]) >> bit & 1) != 0;
}

// The text as a whole number; `padrao` when it is not one.
int32_t SwxInteiro(const std::string& texto, int32_t padrao) {
  const std::string t = platform::Trim(texto);
  // Nine digits at most keep std::stoi in range, since 999999999 still fits in 32 bits. A sign, a
  // comma or an inner blank also gives `padrao`; blanks around the number do not.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return padrao;
  return std::stoi(t);
}

// Pads to two digits, 7 giving "07", the form the table indices take. A number above 99 keeps all
// its digits.
std::string SwxDoisDigitos(int32_t n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// Blanks on the right to the width; a longer text keeps its first characters.
std::string SwxPreenche(const std::string& texto, size_t largura) {
  std::string r = texto.substr(0, std::min(texto.size(), largura));
  r.resize(largura, ' ');
  return r;
}

std::string SwxAnsi(const std::string& texto, size_t maximo = std::string::npos) {
  // The cut comes after the conversion, so the limit counts bytes as they are sent and cannot
  // split a UTF-8 sequence in two.
  return platform::Utf8ToAnsi(texto).substr(0, maximo);
}

void SwxPausa(int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

// --- creation ----------------------------------------------------------------------------------

DUVIvUZESwedaSTX::DUVIvUZESwedaSTX(IZUZiECFComponente* AOwner) : DUVIvUZEClass(AOwner) {
  if (fpDevice != nullptr) fpDevice->SetHandShake(devices::hsDTR_DSR);
  fpPaginaDeCodigo = 1252;
  fpModeloStr = "SWEDA";
  fpRFDID = "SW";
  fpIdentificaConsumidorRodape = true;
}

std::string DUVIvUZESwedaSTX::AjustaValor(const platform::Decimal& Valor, int32_t casas) {
  // A field of free width: bounded by the money limit alone.
  return EscreveCampoECF(Valor, devices::CampoNumerico("swedastx", casas, 0));
}

std::string DUVIvUZESwedaSTX::Comando(const std::string& cmd, int32_t lTimeOut) {
  return lTimeOut > 0 ? EnviaComando(cmd, lTimeOut) : EnviaComando(cmd);
}

std::string DUVIvUZESwedaSTX::ComandoImprime(const std::string& cmd, int32_t lTimeOut) {
  // Must be set before the command goes out, as the wait for the end of printing belongs to that
  // same exchange.
  fsAguardaImpressao = true;
  return Comando(cmd, lTimeOut);
}

std::string DUVIvUZESwedaSTX::Registro(const std::string& Registrador) {
  // Turning NULs into blanks instead of dropping them keeps the fixed column positions by which
  // the table loaders cut their records.
  return RemoveNulos(RetornaInfoECF(Registrador));
}

// --- activation and state ----------------------------------------------------------------------

void DUVIvUZESwedaSTX::Ativar() {
  // A second call leaves the running session alone, with its version, cache and column count.
  if (fpAtivo) return;
  if (fpDevice == nullptr || !fpDevice->IsSerialPort())
    throw EZUZiECFErro("A impressora: " + fpModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  // The base goes first because the register queries below need a working connection. Everything
  // remembered from an earlier session is then cleared before the first query, so no cached answer
  // outlives it.
  DUVIvUZEClass::Ativar();
  fsVerProtocolo.clear();
  fsSubModelo.clear();
  fsApplicationPath = core::AppendTrailingBackslash(core::GetPathAtual());
  fsCache34.Clear();
  fsRespostasComando.clear();
  fsFalhasRX = 0;
  fsPoucoPapel = false;
  fpColunas = 56;
  fpMFD = true;
  fpTermica = true;
  // Failures in this block are fatal: the driver is deactivated again and the error passed on, so
  // no half-initialised session remains. The column width further down is optional and has its own
  // block.
  try {
    // The protocol version is one character, which is why plain string comparisons such as > "D"
    // elsewhere order versions correctly.
    fsVerProtocolo = platform::Trim(SwxTrecho(RetornaInfoECF("I1"), 82, 1));
    if (fsVerProtocolo.empty()) throw EZUZiECFNaoInicializado("Erro inicializando a impressora " + fpModeloStr);
    const std::string h2 = RetornaInfoECF("H2");
    // Two flags add up to the decimals of a price: "S" at 10 gives 2 and "S" at 11 adds 1. So "SS"
    // gives 3, "SN" gives 2, "NS" gives 1 and anything else 0.
    fpDecimaisPreco = 0;
    if (SwxTrecho(h2, 10, 1) == "S") fpDecimaisPreco = 2;
    if (SwxTrecho(h2, 11, 1) == "S") ++fpDecimaisPreco;
    const std::string u2 = RetornaInfoECF("U2");
    // Just the first character counts; when it is no digit, the number of quantity decimals stays
    // as it was.
    if (!u2.empty() && u2[0] >= '0' && u2[0] <= '9') fpDecimaisQtd = u2[0] - '0';
  } catch (...) {
    Desativar();
    throw;
  }
  try {
    const std::string r2 = RetornaInfoECF("R2");
    // Character 36 selects which of two character widths applies, the one at 37 or the one at 41.
    // Dividing the line width at 45 by it gives the columns: 576 over 12 would give 48. Unreadable
    // numbers become 0, and the test below then avoids a division by zero and a width of no
    // columns.
    const int32_t fonte = SwxInteiro(SwxTrecho(r2, SwxTrecho(r2, 36, 1) == "A" ? 37 : 41, 2), 0);
    const int32_t largura = SwxInteiro(SwxTrecho(r2, 45, 4), 0);
    if (fonte > 0 && largura / fonte > 0) fpColunas = largura / fonte;
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the width stays at 56
  }
}

DUVIvUZEEstado DUVIvUZESwedaSTX::GetEstado() {
  fpEstado = estNaoInicializada;
  if (!fpAtivo) return fpEstado;
  // Set before the query, so that a command that throws leaves the state as unknown and not at the
  // value of an earlier call.
  fpEstado = estDesconhecido;
  const std::string r = Comando("34");
  // The answer has to repeat the command number at characters 3 and 4 and be long enough for the
  // fixed positions read below; otherwise the state stays unknown.
  if (SwxTrecho(r, 3, 2) != "34" || r.size() < 18) return fpEstado;
  // Direct indices count from 0, while SwxTrecho and SwxBit count from 1: these two are characters
  // 10 and 11.
  const char estado = r[9];
  const char doc = r[10];
  DUVIvUZEEstado e = estDesconhecido;
  if (estado == 'A') {
    switch (doc) {
      case 'A': e = estLivre; break;
      // With a receipt open, the payment bit is tested before the sale bit, so payment wins when
      // both are set. With neither set the state is unknown.
      case 'C': e = SwxBit(r, 13, 5) ? estPagamento : SwxBit(r, 13, 4) ? estVenda : estDesconhecido; break;
      case 'D': e = estNaoFiscal; break;
      case 'E':
      case 'G':
      case 'I': e = estRelatorio; break;
      default: break;
    }
  } else if (estado == 'B') {
    e = estBloqueada;
  } else if (estado == 'C') {
    e = estRequerZ;
  }
  fpEstado = e;
  return fpEstado;
}

bool DUVIvUZESwedaSTX::GetGavetaAberta() {
  const std::string r = Comando("34");
  // Reads the same status answer as GetEstado, here bit 2 of character 12; GetPoucoPapel takes bit
  // 5 of that character. An answer to something else, or one too short, counts as closed.
  return SwxTrecho(r, 3, 2) == "34" && SwxBit(r, 12, 2);
}

bool DUVIvUZESwedaSTX::GetPoucoPapel() {
  const std::string r = Comando("34");
  return SwxTrecho(r, 3, 2) == "34" && SwxBit(r, 12, 5);
}

platform::TDateTime DUVIvUZESwedaSTX::GetDataHora() {
  const std::string r = platform::Trim(Registro("I8"));
  // The positions follow "dd/mm/yyyy hh:nn:ss", the separators being skipped unread. A part that
  // is not a number becomes -1 and is refused below, where 0 is accepted for hours, minutes and
  // seconds but not for day, month or year.
  auto n = [&](size_t p, size_t t) { return SwxInteiro(SwxTrecho(r, p, t), -1); };
  const int32_t d = n(1, 2), m = n(4, 2), a = n(7, 4), h = n(12, 2), mi = n(15, 2), s = n(18, 2);
  if (d < 1 || m < 1 || a < 1 || h < 0 || mi < 0 || s < 0)
    throw EZUZiECFErro("Data/Hora inválida retornada pela Impressora " + fpModeloStr + ": " + r);
  return platform::EncodeDate(a, m, d) + platform::EncodeTime(h, mi, s, 0);
}

// --- tables the documents need -----------------------------------------------------------------

void DUVIvUZESwedaSTX::CarregaAliquotas() {
  // The list is filled locally and assigned to the member at the very end, so a query that fails
  // midway leaves the previous table in place. The other three loaders work the same way.
  auto lista = std::make_shared<DUVIvUZEAliquotas>();
  const std::string icms = Registro("D4");
  const std::string iss = Registro("E4");
  for (const auto& [texto, tipo] : {std::pair{icms, 'T'}, std::pair{iss, 'S'}}) {
    // Each rate takes four digits with two implied decimals: "1800" is 18.00. Rate 2 is read from
    // characters 5 to 8, and an incomplete group at the end is ignored by the integer division.
    for (size_t n = 1; n <= texto.size() / 4; ++n) {
      auto a = std::make_shared<DUVIvUZEAliquota>();
      a->Indice = std::string(1, tipo) + SwxDoisDigitos(static_cast<int32_t>(n));
      a->Aliquota = DecimalECF(SwxInteiro(SwxTrecho(texto, 4 * n - 3, 4), 0), 2);
      a->SetTipo(tipo);
      lista->Add(a);
      // Numbering restarts at 1 for the "S" rates, as in Indice, so this is a place within the
      // type and not within the list. It is assigned after Add so that this value is the one that
      // stays.
      a->Sequencia = static_cast<uint8_t>(n);
    }
  }
  fpAliquotas = lista;
}

void DUVIvUZESwedaSTX::CarregaRelatoriosGerenciais() {
  auto lista = std::make_shared<DUVIvUZERelatoriosGerenciais>();
  const std::string nomes = Registro("F1");
  const std::string contadores = Registro("F2");
  for (size_t n = 1; n <= nomes.size() / 26; ++n) {
    auto rg = std::make_shared<DUVIvUZERelatorioGerencial>();
    rg->Indice = SwxDoisDigitos(static_cast<int32_t>(n));
    // Records are 26 characters wide, of which the first 25 are the name: record 2 runs from 27 to
    // 51. The counters come from a separate register with 4 characters each, matched by the same
    // n.
    rg->Descricao = SwxTrecho(nomes, 26 * n - 25, 25);
    rg->Contador = SwxInteiro(SwxTrecho(contadores, 4 * n - 3, 4), 0);
    lista->Add(rg);
  }
  fpRelatoriosGerenciais = lista;
}

void DUVIvUZESwedaSTX::CarregaFormasPagamento() {
  auto lista = std::make_shared<DUVIvUZEFormasPagamento>();
  const std::string nomes = Registro("B4");
  // One character per payment method, in the order of the names: the character at position n
  // belongs to method n, and "2" there allows a linked voucher.
  const std::string vinculados = RetornaInfoECF("B2");
  for (size_t n = 1; n <= nomes.size() / 21; ++n) {
    auto fpg = std::make_shared<DUVIvUZEFormaPagamento>();
    fpg->Indice = SwxDoisDigitos(static_cast<int32_t>(n));
    fpg->Descricao = SwxTrecho(nomes, 21 * n - 20, 21);
    fpg->PermiteVinculado = SwxTrecho(vinculados, n, 1) == "2";
    lista->Add(fpg);
  }
  fpFormasPagamentos = lista;
}

void DUVIvUZESwedaSTX::CarregaComprovantesNaoFiscais() {
  auto lista = std::make_shared<DUVIvUZEComprovantesNaoFiscais>();
  const std::string nomes = Registro("C4");
  for (size_t n = 1; n <= nomes.size() / 20; ++n) {
    auto cnf = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
    cnf->Indice = SwxDoisDigitos(static_cast<int32_t>(n));
    // Here the first character of each 20-character record is skipped, so record 1 gives
    // characters 2 to 20 and record 2 gives 22 to 40.
    cnf->Descricao = SwxTrecho(nomes, 20 * n - 18, 19);
    lista->Add(cnf);
  }
  fpComprovantesNaoFiscais = lista;
}

std::shared_ptr<DUVIvUZEAliquota> DUVIvUZESwedaSTX::AchaICMSAliquota(std::string& Aliquota) {
  const char c = Aliquota.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(Aliquota[0])));
  // An index such as "t1" is rewritten as "TT01" before the base looks it up: the letter in upper
  // case and doubled, then two digits. The parameter is a reference, so the caller sees the new
  // text too. Other values go through unchanged.
  if (c == 'S' || c == 'T') {
    std::string n = Aliquota.substr(1, 2);
    if (n.size() < 2) n.insert(0, 2 - n.size(), '0');
    Aliquota = std::string(2, c) + n;
  }
  return DUVIvUZEClass::AchaICMSAliquota(Aliquota);
}

// --- the sales receipt -------------------------------------------------------------------------

void DUVIvUZESwedaSTX::AbreCupom() {
  // A consumer known at this point goes ahead of the opening command, with "0" as the last field.
  // The sent mark is set only once the command has succeeded; it keeps FechaCupom from sending the
  // same data again.
  if (!platform::Trim(fpConsumidor->Documento()).empty()) {
    Comando("12|" + SwxAnsi(fpConsumidor->Documento(), 20) + "|" + SwxAnsi(fpConsumidor->Nome(), 30) + "|" +
            SwxAnsi(fpConsumidor->Endereco(), 79) + "|0");
    fpConsumidor->SetEnviado(true);
  }
  fpUltimaMsgPoucoPapel = 0;
  ComandoImprime("01");
}

void DUVIvUZESwedaSTX::VendeItem(const std::string& Codigo, const std::string& Descricao,
                                 const std::string& AliquotaECF, const platform::Decimal& Qtd,
                                 const platform::Decimal& ValorUnitario,
                                 const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                 int32_t /*CodDepartamento*/) {
  if (Qtd > DecimalECF(9999)) throw EZUZiECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  std::string arredonda;
  // The rounding or truncation suffix exists only on protocols after "D". On earlier ones the
  // option is switched off, so that the property shows what really applies to the sale.
  if (fsVerProtocolo > "D")
    arredonda = fpArredondaItemMFD ? "|A" : "|T";
  else
    fpArredondaItemMFD = false;
  std::string aliquota = AliquotaECF;
  const char primeira = aliquota.empty() ? '\0' : aliquota[0];
  if (primeira != 'F' && primeira != 'I' && primeira != 'N') {
    const auto a = AchaICMSIndice(AliquotaECF);
    if (!a) throw EZUZiECFCMDInvalido("Aliquota não encontrada: " + AliquotaECF);
    aliquota = std::string(1, a->Tipo()) +
               EscreveCampoECF(a->Aliquota, devices::CampoNumerico(devices::TCampoId::SwedaSTXAliquota)) + "%";
  }
  const size_t limite = fsDescricaoGrande ? 233 : 33;
  // The discount's field is written before the item goes: a discount the printer cannot take
  // refuses the whole sale rather than leave the item sold without it.
  if (ValorDescontoAcrescimo > DecimalECF(0)) AjustaValor(ValorDescontoAcrescimo, 2);
  // Texts are trimmed after being cut, because the cut itself can leave a blank at the end.
  // Quantity and price use the decimals that Ativar read from the printer.
  Comando("02|" + AjustaValor(Qtd, fpDecimaisQtd) + "|" + platform::Trim(SwxAnsi(Codigo, 14)) + "|" +
          AjustaValor(ValorUnitario, fpDecimaisPreco) + "|" + platform::Trim(SwxAnsi(Unidade, 2)) + "|" + aliquota +
          "|" + platform::Trim(SwxAnsi(Descricao, limite)) + arredonda);
  // Runs only once the sale has been accepted. Item number 0 leaves the number out of the command,
  // which then applies to the item just sold.
  if (ValorDescontoAcrescimo > DecimalECF(0))
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
}

void DUVIvUZESwedaSTX::DescontoAcrescimoItemAnterior(const platform::Decimal& ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                     const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  // "A" selects the surcharge command and any other value the discount. A discount of 5% on item 3
  // becomes "04|5,00%|3"; without "%" the figure is an amount.
  std::string cmd = (DescontoAcrescimo == "A" ? "03|" : "04|") + AjustaValor(ValorDescontoAcrescimo, 2) +
                    (TipoDescontoAcrescimo == "%" ? "%" : "");
  if (NumItem > 0) cmd += "|" + std::to_string(NumItem);
  Comando(cmd);
}

void DUVIvUZESwedaSTX::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  std::string cmd = "69";
  // The kind, 2 for a discount and 1 otherwise, goes only together with an item number; with
  // NumItem at 0 the parameter has no effect.
  if (NumItem > 0) cmd += "|" + std::to_string(NumItem) + (TipoAcrescimoDesconto == "D" ? "|2" : "|1");
  Comando(cmd);
}

void DUVIvUZESwedaSTX::CancelaItemVendido(int32_t NumItem) { Comando("05|" + std::to_string(NumItem)); }

void DUVIvUZESwedaSTX::SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // The sign picks the command and the amount is sent positive: -2.5 sends "55|2,50" and then
  // "64". Zero sends "64" alone.
  if (DescontoAcrescimo < DecimalECF(0))
    Comando("55|" + AjustaValor(-DescontoAcrescimo, 2));
  else if (DescontoAcrescimo > DecimalECF(0))
    Comando("54|" + AjustaValor(DescontoAcrescimo, 2));
  Comando("64");
}

void DUVIvUZESwedaSTX::EfetuaPagamento(const std::string& CodFormaPagto, const platform::Decimal& Valor, const std::string& Observacao,
                                       bool /*ImprimeVinculado*/, int32_t /*CodMeioPagamento*/) {
  Comando("06|" + CodFormaPagto + "|" + AjustaValor(Valor, 2) + "|" + SwxAnsi(Observacao, 84));
}

void DUVIvUZESwedaSTX::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  // Covers a consumer whose data was not sent at the opening, now with "1" as the last field. This
  // method also closes non-fiscal receipts, reports and vouchers, so the test runs for those as
  // well.
  if (!fpConsumidor->Enviado() && !platform::Trim(fpConsumidor->Documento()).empty()) {
    Comando("12|" + SwxAnsi(fpConsumidor->Documento(), 20) + "|" + SwxAnsi(fpConsumidor->Nome(), 30) + "|" +
            SwxAnsi(fpConsumidor->Endereco(), 79) + "|1");
    fpConsumidor->SetEnviado(true);
  }
  ComandoImprime("07|" + SwxAnsi(Observacao, 800));
}

void DUVIvUZESwedaSTX::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  // An open report or voucher is closed first. FechaRelatorio does nothing in other states, and
  // its errors are ignored because the steps below show whether the cancellation works.
  try {
    FechaRelatorio();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the cancellation still runs
  }
  // Number of linked vouchers to undo before the receipt itself; an unreadable count becomes 0 and
  // skips the loop.
  const int32_t vinculados = SwxInteiro(SwxTrecho(Registro("L8"), 3, 2), 0);
  for (int32_t i = 0; i < vinculados; ++i) {
    try {
      FechaCupom("", 0);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the voucher may be closed already
    }
    // Unlike the closing attempt above, these two calls may throw. The error then leaves the
    // method before "08", so the receipt is not cancelled while a voucher is still pending.
    Comando("52", 30);
    FechaCupom("", 0);
  }
  Comando("08");
}

// --- non-fiscal receipts -----------------------------------------------------------------------

void DUVIvUZESwedaSTX::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) { Comando("20"); }

void DUVIvUZESwedaSTX::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  // "3" and "03" find the same entry, since the number is formatted again to two digits. The index
  // is used only for the lookup; the command sends the receipt's description.
  const int32_t n = SwxInteiro(CodCNF, -1);
  if (n < 0) throw EZUZiECFErro("Indice não encontrado!");
  const auto cnf = AchaCNFIndice(SwxDoisDigitos(n));
  if (!cnf) throw EZUZiECFErro("Indice não encontrado!");
  Comando("21|" + platform::Trim(CodificarPaginaDeCodigoECF(cnf->Descricao)) + "|" + AjustaValor(Valor, 2));
}

void DUVIvUZESwedaSTX::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                         const std::string& CodFormaPagto, const std::string& Obs,
                                         int32_t IndiceBMP) {
  // The steps run through the owning component and not straight on this driver, so whatever the
  // component does around each call happens here too.
  IZUZiECFComponente& c = Owner();
  c.AbreNaoFiscal("", "", "");
  try {
    c.RegistraItemNaoFiscal(CodCNF, Valor, "");
    // A failure here is held back, and a failed subtotal also skips the payment. If the receipt
    // cannot be closed as a result, FechaNaoFiscal throws, and that error leads to the
    // cancellation below.
    try {
      c.SubtotalizaNaoFiscal(DecimalECF(0), "");
      c.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the closing tells
    }
    c.FechaNaoFiscal(Obs, IndiceBMP);
  } catch (...) {
    try {
      c.CancelaNaoFiscal();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the first error is the one to report
    }
    // The inner handler has finished by now, so this passes on the error that started the
    // cancellation, not one raised by CancelaNaoFiscal.
    throw;
  }
}

void DUVIvUZESwedaSTX::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) {
  // Non-fiscal receipts share the subtotal, payment, closing and cancellation commands of the
  // sale, so a change to those sale methods changes these as well.
  SubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
}
void DUVIvUZESwedaSTX::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                                const std::string& Observacao, bool ImprimeVinculado) {
  EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
}
void DUVIvUZESwedaSTX::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  FechaCupom(Observacao, IndiceBMP);
}
void DUVIvUZESwedaSTX::CancelaNaoFiscal() { CancelaCupom(0); }

void DUVIvUZESwedaSTX::AbreGaveta() {
  Comando("11");
  SwxPausa(200);
}

// --- readings and the day's close --------------------------------------------------------------

void DUVIvUZESwedaSTX::LeituraX() { ComandoImprime("15"); }

void DUVIvUZESwedaSTX::ReducaoZUmaVez(platform::TDateTime DataHora) {
  std::string cmd = "16";
  // A date of 0 means none was given, and the command then goes without parameters. In the format
  // "nn" stands for minutes, "mm" being the month.
  if (DataHora != 0)
    cmd += "|" + core::FormatDateTime("dd/mm/yyyy", DataHora) + "|" + core::FormatDateTime("hh:nn:ss", DataHora);
  ComandoImprime(cmd, 30);
}

void DUVIvUZESwedaSTX::ReducaoZ(platform::TDateTime DataHora) {
  if (DataHora != 0) {
    // The printer refuses a clock more than a few minutes away from its own.
    const platform::TDateTime relogio = GetDataHora();
    // The requested time is pulled to the nearest limit, not refused: with the printer at 18:00,
    // 18:12 becomes 18:05 and 17:50 becomes 17:55.
    const platform::TDateTime menor = relogio - 5 * kSwxMinuto;
    const platform::TDateTime maior = relogio + 5 * kSwxMinuto;
    if (DataHora < menor) DataHora = menor;
    if (DataHora > maior) DataHora = maior;
  }
  try {
    ReducaoZUmaVez(DataHora);
  } catch (const EZUZiECFErro& e) {
    // Only this refusal leads to a cancellation; any other error leaves at once with the open
    // document untouched.
    if (e.Message().find("0058") == std::string::npos) throw;
    // A receipt left open blocks the reduction. One cancellation clears it; a second refusal
    // means it did not, and repeating would only loop.
    CancelaCupom(0);
    ReducaoZUmaVez(DataHora);
  }
}

void DUVIvUZESwedaSTX::MudaHorarioVerao(bool EHorarioVerao) { Comando(std::string("35|") + (EHorarioVerao ? "S" : "N")); }

void DUVIvUZESwedaSTX::CorrigeEstadoErro(bool Reducao) {
  DUVIvUZEClass::CorrigeEstadoErro(Reducao);
  // The base recovery is tried first, and the steps below run only if the state is still unknown.
  // The X reading then serves as a probe: it either prints, which ends the recovery, or fails with
  // an error that names the cause.
  if (GetEstado() != estDesconhecido) return;
  try {
    LeituraX();
  } catch (const EZUZiECFErro& e) {
    // Only the printer's own return code 0216 (its date runs more than 30 days ahead of the
    // last document) is mended here; any other text merely holding "216" is not.
    if (e.Message().find("Erro (0216)") == std::string::npos) return;
    // The printer's clock is set from the host's, so the host must have the right time. The base
    // recovery then runs again, since the cause that defeated it may be gone.
    const platform::TDateTime agora = platform::Now();
    Comando("23|" + core::FormatDateTime("dd/mm/yyyy", agora) + "|" + core::FormatDateTime("hh:nn:ss", agora));
    DUVIvUZEClass::CorrigeEstadoErro(Reducao);
  }
}

// --- reports and linked vouchers ---------------------------------------------------------------

void DUVIvUZESwedaSTX::AbreRelatorioGerencial(int32_t Indice) {
  // Indices below 2 are raised to 2, so 0 and 1 both open the second report of the table.
  Indice = std::max(Indice, 2);
  const auto rg = AchaRGIndice(SwxDoisDigitos(Indice));
  if (!rg) throw EZUZiECFErro("Relatório Gerencial: " + std::to_string(Indice) + " não foi cadastrado.");
  ComandoImprime("43|" + CodificarPaginaDeCodigoECF(rg->Descricao).substr(0, 15));
}

void DUVIvUZESwedaSTX::ImprimeTexto(const std::string& Texto) {
  std::string t = AjustaLinhas(Texto, fpColunas, 0);
  if (!fpTermica) {
    ImprimirLinhaALinha(t, "25|");
    return;
  }
  // At least 1, because a piece of zero length would keep the loop below from advancing.
  const size_t colunas = static_cast<size_t>(std::max(fpColunas, 1));
  size_t i = 0;
  while (i < t.size()) {
    size_t n;
    // A stretch from STX to ETX is a printer command embedded in the text, such as the barcodes of
    // TraduzirTagBloco. It goes out whole as a command of its own, while the text before and after
    // it is sent as separate pieces. Without an ETX it takes the rest of the text.
    if (t[i] == '\x02') {
      const size_t etx = t.find('\x03', i);
      n = etx == std::string::npos ? t.size() - i : etx - i + 1;
    } else {
      const size_t stx = t.find('\x02', i);
      n = (stx == std::string::npos ? t.size() : stx) - i;
      if (n > kSwxPecaMaxima) {
        // Looks back from the last character allowed, so the piece keeps its line feed and stays
        // within the limit. The search can also hit a line feed already sent, before i, which is
        // why lf >= i is checked. With none in range, one print line is taken.
        const size_t lf = t.rfind('\n', i + kSwxPecaMaxima - 1);
        n = lf != std::string::npos && lf >= i ? lf - i + 1 : std::min(colunas, n);
      }
    }
    const std::string peca = t.substr(i, n);
    // One second of time-out for every four line feeds, and the wait for the end of printing from
    // 16 on: 20 lines give 5 seconds and a wait, 15 give 3 and none. Below four lines the result
    // is 0, which means the device's own time-out.
    const int32_t espera = static_cast<int32_t>(std::count(peca.begin(), peca.end(), '\n') / 4);
    fsAguardaImpressao = espera > 3;
    if (peca[0] == '\x02') {
      // Takes off the STX, and the ETX when there is one, leaving the bare command text for
      // Comando to send.
      const size_t fim = peca.back() == '\x03' ? peca.size() - 2 : peca.size() - 1;
      Comando(peca.substr(1, fim), espera);
    } else {
      Comando("25|" + peca, espera);
    }
    i += n;
    // A piece that fills the print width exactly has its following line feed dropped, as sending
    // it at the start of the next piece would add an empty line.
    if (peca.size() == colunas && peca.back() != '\n' && i < t.size() && t[i] == '\n') ++i;
  }
}

void DUVIvUZESwedaSTX::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) { ImprimeTexto(Linha); }
void DUVIvUZESwedaSTX::LinhaCupomVinculado(const std::string& Linha) { ImprimeTexto(Linha); }

void DUVIvUZESwedaSTX::AbreCupomVinculado(const std::string& /*COO*/, const std::string& CodFormaPagto,
                                          const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& Valor) {
  Comando("50|" + CodFormaPagto + "|" + AjustaValor(Valor, 2));
}

void DUVIvUZESwedaSTX::FechaRelatorio() {
  // Asks the printer first and sends nothing unless a report or voucher is open, so it can be
  // called in any state.
  if (GetEstado() == estRelatorio) FechaCupom("", 0);
}

void DUVIvUZESwedaSTX::CortaPapel(bool CorteParcial) {
  // Protocols up to "D" get the bare command, and the choice between partial and full cut has no
  // effect there.
  Comando(fsVerProtocolo > "D" ? (CorteParcial ? "62|1" : "62|2") : "62");
}

std::string DUVIvUZESwedaSTX::TraduzirTag(const std::string& ATag) {
  if (ATag == "<e>") return "\x16\xAB";
  if (ATag == "<n>") return "\x16\xA7";
  if (ATag == "<s>") return "\x16\xA3";
  // The literal is split because "A" is a hexadecimal digit and would otherwise be read as part of
  // the \x escape. The same goes for "\x02" "10|" in TraduzirTagBloco.
  if (ATag == "<c>") return "\x16" "A";
  // All four closing tags give the same sequence, so the printer is not told which style ends.
  if (ATag == "</e>" || ATag == "</n>" || ATag == "</s>" || ATag == "</c>") return "\x16\xAF";
  return "";
}

std::string DUVIvUZESwedaSTX::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  struct Barras {
    const char* Tag;
    const char* Tipo;
    int32_t Tamanho;  // zeros on the left to this length; 0: as given
    bool SoDepoisDeE;  // only on protocol versions after "E"
  };
  static constexpr Barras kBarras[] = {
      {"<ean8>", "D", 7, false},    {"<ean13>", "C", 12, false},  {"<upca>", "A", 11, false},
      {"<inter>", "F", 0, false},   {"<code39>", "E", 0, false},  {"<codabar>", "G", 0, false},
      {"<code93>", "I", 0, true},   {"<code128>", "J", 0, true},
  };
  const auto* fim = std::end(kBarras);
  const auto* b = std::find_if(std::begin(kBarras), fim, [&](const Barras& x) { return ATag == x.Tag; });
  // A tag outside the table returns its content unchanged, whereas a barcode the protocol does not
  // support, just below, returns nothing and its content is not printed.
  if (b == fim) return ConteudoBloco;
  if (b->SoDepoisDeE && !(fsVerProtocolo > "E")) return "";
  std::string codigo = platform::Trim(ConteudoBloco);
  if (b->Tamanho > 0) {
    // Cutting first keeps the subtraction below from going negative. With "<ean8>", "12345"
    // becomes "0012345". The lengths leave out the check digit, so a full 13-digit EAN loses its
    // last one.
    codigo = codigo.substr(0, static_cast<size_t>(b->Tamanho));
    codigo.insert(0, static_cast<size_t>(b->Tamanho) - codigo.size(), '0');
  }
  devices::DUVIvUZEConfigBarras& cfg = ConfigBarras();
  // 0 selects the default, 16 for the height and 2 for the bar width; other values are brought
  // into range, so a height of 50 becomes 32 and one of 2 becomes 3.
  const int32_t altura = cfg.Altura == 0 ? 16 : std::clamp(cfg.Altura, 3, 32);
  const int32_t largura = cfg.LarguraLinha == 0 ? 2 : std::clamp(cfg.LarguraLinha, 1, 5);
  // The STX and ETX around the command are what make ImprimeTexto send it by itself and not print
  // it as text.
  return "\x02" "10|" + std::string(b->Tipo) + "|" + codigo + "|1|" + std::to_string(altura) + "|" +
         std::to_string(largura) + "|" + (cfg.MostrarCodigo ? "2" : "0") + "|A|0\x03";
}

// --- cheques and identification ----------------------------------------------------------------

void DUVIvUZESwedaSTX::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                     const std::string& Favorecido, const std::string& Cidade, platform::TDateTime Data,
                                     const std::string& Observacao) {
  // A bank that is not a number becomes "001", and the remainder below keeps the field at three
  // digits.
  int32_t banco = SwxInteiro(Banco, 1);
  char b[16];
  std::snprintf(b, sizeof b, "%03d", banco % 1000);
  // The names are converted before they are padded, so the fixed widths of 80 and 30 count bytes
  // as sent, not UTF-8 bytes.
  Comando("14|" + std::string(b) + "|" + AjustaValor(Valor, 2) + "|" + SwxPreenche("Real", 20) + "|" +
          SwxPreenche("Reais", 20) + "|" + SwxPreenche(SwxAnsi(Favorecido), 80) + "|" +
          SwxPreenche(SwxAnsi(Cidade), 30) + "|" + core::FormatDateTime("dd/mm/yyyy", Data) + "|N|N|" +
          SwxAnsi(Observacao));
}

void DUVIvUZESwedaSTX::CancelaImpressaoCheque() { Comando("47"); }

std::string DUVIvUZESwedaSTX::LeituraCMC7() {
  Comando("24|1|0|1000");
  const int32_t anteriorMs = fpDevice != nullptr ? fpDevice->GetTimeOutMilissegundos() : 0;
  // Puts the device's time-out back on every way out, including an error while waiting for the
  // cheque. The old value is read before SetTimeOut can raise it.
  struct Volta {
    devices::TZUZiDevice* d;
    int32_t ms;
    ~Volta() {
      if (d != nullptr) d->SetTimeOutMilissegundos(ms);
    }
  } volta{fpDevice, anteriorMs};
  // Raises a short time-out to 10 for the wait on the cheque; a longer one already set is kept.
  if (GetTimeOut() < 10) SetTimeOut(10);
  GravaLog("         Aguardando Resposta CMC7");
  {
    // The reading comes as a further answer after the one to the command. Clearing the buffer and
    // reading happen under one lock, so that no other command's answer gets mixed in.
    auto trava = TravaComando();
    fsRespostasComando.clear();
    LeResposta();
  }
  const std::string r = AjustaRetorno(fsRespostasComando);
  const size_t p = r.find("!0110");
  if (p == std::string::npos) return "";
  // From 12 characters past the mark up to two before the next ETX.
  const size_t ini = p + 12;
  const size_t etx = r.find('\x03', ini);
  // An ETX right at the start would make the length below negative and wrap it round. If the
  // answer ends before that start, find returns npos, which gives an empty result as well.
  if (etx == std::string::npos || etx < ini + 1) return "";
  return r.substr(ini, etx - 1 - ini);
}

void DUVIvUZESwedaSTX::IdentificaOperador(const std::string& Nome) {
  // The driver's own cycle (no log line, no online check), but under the command lock, so
  // that another client's command never lands between its frame and its answer.
  auto trava = TravaComando();
  EnviaComando_ECF("56|" + SwxAnsi(Nome, 20));
}

void DUVIvUZESwedaSTX::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  // Both texts are cut or padded to exactly one print line and sent without a separator, so at 56
  // columns the name starts at character 57, on the second line.
  const size_t colunas = static_cast<size_t>(std::max(fpColunas, 0));
  Comando("39|D|" + SwxPreenche(MD5, colunas) + SwxPreenche(SwxAnsi(NomeVersao), colunas));
}

}  // namespace vx::fiscalprinter
