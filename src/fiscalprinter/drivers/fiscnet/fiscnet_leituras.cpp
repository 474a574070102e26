// The FiscNET printer's tables (rates, payment forms, non-fiscal kinds, reports) with their
// programming and day totals, the data of the last Z reduction decoded from the printer's
// summary text, and the readings the printer hands over as text instead of printing them.
#include <chrono>
#include <cmath>
#include <exception>
#include <iomanip>
#include <span>
#include <sstream>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"
#include "platform/escala_tempo.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Marks where a field lies in the summary text. A field that repeats is described by its first
// occurrence: the n-th one, counted from 0, starts at Inicio + n * Largura.
struct TFiscNETTrechoRZ {
  int32_t Inicio;  // from 1; 0 when the layout lacks the field
  int32_t Largura;
  int32_t ExigeMaiorQue;  // the text's length must exceed this for the field to be read
};
struct TFiscNETValorRZ {
  // A pointer to member, so that one loop in GetDadosUltimaReducaoZ can fill the amounts of either
  // layout from a table.
  double DUVIvUZEDadosRZ::* Campo;
  TFiscNETTrechoRZ Trecho;
};
// One row of the filter built by DocumentosToStr: Codigos goes out when Documento is in the
// requested set, unless SalvoCom is in that set too.
struct TFiscNETDocumentoLeitura {
  DUVIvUZETipoDocumento Documento;
  const char* Codigos;
  DUVIvUZETipoDocumento SalvoCom;  // docNenhum: always
};
#include "fiscalprinter/drivers/fiscnet/fiscnet_leituras.inc"

bool FnLeiContem(const std::string& texto, const char* trecho) { return texto.find(trecho) != std::string::npos; }

std::string FnLeiDoisDigitos(int32_t n) {
  std::ostringstream s;
  s << std::setw(2) << std::setfill('0') << n;
  return s.str();
}

// Copy(texto, inicio, largura) with positions from 1: what part of it the text holds.
std::string FnLeiTrecho(const std::string& texto, int32_t inicio, int32_t largura) {
  // Tested before substr, which throws when the start lies past the end of the string. A field cut
  // short by the end of the text comes back partly: "abc" from 3 with width 2 gives "c".
  if (inicio < 1 || largura <= 0 || static_cast<size_t>(inicio) > texto.size()) return "";
  return texto.substr(static_cast<size_t>(inicio - 1), static_cast<size_t>(largura));
}

// An amount in cents; `padrao` when the field is no number.
double FnLeiCentavos(const std::string& campo, double padrao) {
  int64_t v = 0;
  // The field holds whole cents without a separator, so "1234" becomes 12.34. Callers choose
  // `padrao` to tell an unreadable field from a real zero where that matters.
  if (!TryInteiro64ECF(platform::Trim(campo), v)) return padrao;
  return core::RoundWithDec(2, static_cast<double>(v) / 100.0);
}

int32_t FnLeiInteiro(const std::string& campo, int32_t padrao) {
  int32_t v = 0;
  return TryInteiroECF(platform::Trim(campo), v) ? v : padrao;
}

// "ddmmyy" as a date, the year through the century window; 0 when it does not read.
platform::TDateTime FnLeiDataCurta(const std::string& campo) {
  if (campo.size() < 6) return 0;
  core::FormatSettings fs;
  fs.DateSeparator = '/';
  fs.ShortDateFormat = "dd/mm/yy";
  platform::TDateTime d = 0;
  const std::string texto = campo.substr(0, 2) + "/" + campo.substr(2, 2) + "/" + campo.substr(4, 2);
  // Checked digit by digit, so that a blank or a sign inside the field is refused here and not
  // left to the date parser. "050324" goes on as "05/03/24".
  for (char c : campo.substr(0, 6))
    if (c < '0' || c > '9') return 0;
  return core::TryStrToDateTime(texto, d, fs) ? d : platform::TDateTime(0);
}

void FnLeiPausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int32_t FnLeiDias(platform::TDateTime a, platform::TDateTime b) {
  // The time of day is cut off and the order of the dates does not matter: 10.9 and 12.1 are 2
  // days apart. The readings by date use this to stretch their time-out.
  return static_cast<int32_t>(std::fabs(std::trunc(b.Value) - std::trunc(a.Value)));
}

}  // namespace

// --- loading the tables ------------------------------------------------------------------------

template <class Lista>
void DUVIvUZEFiscNET::CarregaTabela(std::shared_ptr<Lista>& lista, const char* comando, const char* parametro,
                                    const std::vector<int32_t>& codigos, const char* naoDefinido,
                                    void (DUVIvUZEFiscNET::*entrada)(Lista&)) {
  // An entry the printer answered with a garbled field is no table the printer lacks: that
  // fails the loading, naming the field, where a command the printer refuses leaves the table out.
  std::exception_ptr lido;
  // Asks for the codes one by one. Comando and Envia leave the answer in fsFiscNETResposta, and
  // `entrada` turns that answer into one list entry before the next command replaces it.
  try {
    for (int32_t codigo : codigos) {
      Comando(comando).AddParamInteger(parametro, codigo);
      try {
        Envia();
      } catch (const platform::Exception& e) {
        // A code without programming is a gap in the table, not its end, so the codes after it are
        // still asked for.
        if (FnLeiContem(e.Message(), naoDefinido)) continue;
        throw;
      }
      try {
        (this->*entrada)(*lista);
      } catch (...) {
        // Kept aside instead of thrown here, because the outer handler would take it for a refused
        // command, log it and go on.
        lido = std::current_exception();
        break;
      }
    }
  } catch (const std::exception& e) {
    // Absent again, so that the next use loads it anew; the caller goes on without it.
    GravaLog(std::string("   Tabela não carregada (") + comando + "): " + e.what());
    // `lista` is a reference to the driver's own pointer, so this drops the driver's table
    // together with the entries read so far.
    lista.reset();
  }
  if (lido) {
    // Dropped before the error goes up, so that no half-filled table stays behind for later
    // callers.
    lista.reset();
    std::rethrow_exception(lido);
  }
}

// Builds the entry from the answer that CarregaTabela has just received, and sends nothing itself.
// The other Entrada methods work the same way.
void DUVIvUZEFiscNET::EntradaAliquota(DUVIvUZEAliquotas& lista) {
  auto a = std::make_shared<DUVIvUZEAliquota>();
  a->Indice = platform::Trim(fsFiscNETResposta.Valor("CodAliquotaProgramavel"));
  // The printer writes the rate's decimals after a comma or a point ("18,00", "5.5"), never both.
  const std::string valor = fsFiscNETResposta.Valor("PercentualAliquota");
  // The separator is chosen for each value: "18,00" is read with a comma, "5.5" with a point, and
  // a value with neither also takes the point.
  const char separador = valor.find(',') != std::string::npos ? ',' : '.';
  a->Aliquota = DecimalLidoECF(valor, {.Separador = separador, .Digitos = 4});
  const std::string icms = fsFiscNETResposta.Valor("AliquotaICMS");
  const char inicial = icms.empty() ? ' ' : platform::UpperAscii(icms[0]);
  // An answer beginning with F or N, in either case, makes the rate 'S'. Anything else, an empty
  // answer included, makes it 'T'.
  a->SetTipo(inicial == 'F' || inicial == 'N' ? 'S' : 'T');
  lista.Add(a);
}

void DUVIvUZEFiscNET::EntradaFormaPagamento(DUVIvUZEFormasPagamento& lista) {
  auto f = std::make_shared<DUVIvUZEFormaPagamento>();
  f->Indice = platform::Trim(fsFiscNETResposta.Valor("CodMeioPagamentoProgram"));
  f->Descricao = fsFiscNETResposta.Valor("NomeMeioPagamento");
  const std::string vinculado = fsFiscNETResposta.Valor("PermiteVinculado");
  const char inicial = vinculado.empty() ? ' ' : platform::UpperAscii(vinculado[0]);
  // Here an empty or unknown answer counts as false; it must begin with T or Y to allow the linked
  // receipt.
  f->PermiteVinculado = inicial == 'T' || inicial == 'Y';
  lista.Add(f);
}

void DUVIvUZEFiscNET::EntradaNaoFiscal(DUVIvUZEComprovantesNaoFiscais& lista) {
  auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
  c->Indice = platform::Trim(fsFiscNETResposta.Valor("CodNaoFiscal"));
  c->Descricao = fsFiscNETResposta.Valor("NomeNaoFiscal");
  lista.Add(c);
}

void DUVIvUZEFiscNET::EntradaGerencial(DUVIvUZERelatoriosGerenciais& lista) {
  auto r = std::make_shared<DUVIvUZERelatorioGerencial>();
  r->Indice = platform::Trim(fsFiscNETResposta.Valor("CodGerencial"));
  r->Descricao = fsFiscNETResposta.Valor("NomeGerencial");
  lista.Add(r);
}

namespace {
// Both ends are included, so 0 to 15 gives sixteen codes. An end below the start gives an empty
// list.
std::vector<int32_t> FnLeiFaixa(int32_t de, int32_t ate) {
  std::vector<int32_t> r;
  for (int32_t i = de; i <= ate; ++i) r.push_back(i);
  return r;
}
}  // namespace

void DUVIvUZEFiscNET::CarregaAliquotas() {
  // Must come first: CarregaTabela dereferences the table pointer to add entries, so a list has to
  // be in place by then. The three loaders below keep the same order.
  DUVIvUZEClass::CarregaAliquotas();
  CarregaTabela(fpAliquotas, "LeAliquota", "CodAliquotaProgramavel", FnLeiFaixa(0, 15), "ErroCMDAliquotaNaoCarregada",
                &DUVIvUZEFiscNET::EntradaAliquota);
}

void DUVIvUZEFiscNET::CarregaFormasPagamento() {
  DUVIvUZEClass::CarregaFormasPagamento();
  // -2 is the cash form, which has no programmable code.
  std::vector<int32_t> codigos = FnLeiFaixa(0, 14);
  // Placed in front so that cash comes first in the list; LerTotaisFormaPagamento reads the entry
  // at position 0 from the cash register.
  codigos.insert(codigos.begin(), -2);
  CarregaTabela(fpFormasPagamentos, "LeMeioPagamento", "CodMeioPagamentoProgram", codigos,
                "ErroCMDFormaPagamentoIndefinida", &DUVIvUZEFiscNET::EntradaFormaPagamento);
}

void DUVIvUZEFiscNET::CarregaComprovantesNaoFiscais() {
  DUVIvUZEClass::CarregaComprovantesNaoFiscais();
  CarregaTabela(fpComprovantesNaoFiscais, "LeNaoFiscal", "CodNaoFiscal", FnLeiFaixa(0, 14), "ErroCMDNaoFiscalIndefinido",
                &DUVIvUZEFiscNET::EntradaNaoFiscal);
}

void DUVIvUZEFiscNET::CarregaRelatoriosGerenciais() {
  DUVIvUZEClass::CarregaRelatoriosGerenciais();
  CarregaTabela(fpRelatoriosGerenciais, "LeGerencial", "CodGerencial", FnLeiFaixa(0, 19),
                "ErroCMDGerencialNaoDefinido", &DUVIvUZEFiscNET::EntradaGerencial);
}

// --- programming -------------------------------------------------------------------------------

void DUVIvUZEFiscNET::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) {
  // A rate has two integer digits and two decimals, and no sign: any other is refused first.
  EscreveCampoECF(Aliquota, devices::CampoNumerico(devices::TCampoId::FiscNETAliquota));
  // Only 'S' or 's' programs a service rate; every other letter is sent as ICMS. The same flag
  // picks the description's prefix and the type kept in the list.
  const bool icms = platform::UpperAscii(Tipo) != 'S';
  Comando("DefineAliquota").AddParamBool("AliquotaICMS", icms);
  // A Posicao that is no number is sent as -1. The payment forms and reports leave the code out of
  // the command instead.
  fsFiscNETComando.AddParamInteger("CodAliquotaProgramavel", FnLeiInteiro(Posicao, -1));
  fsFiscNETComando.AddParamString("DescricaoAliquota",
                                  std::string(icms ? "ICMS: " : "ISS: ") + TextoDoValor(Aliquota) + "%");
  fsFiscNETComando.AddParamDecimal("PercentualAliquota", Aliquota);
  Envia();
  // Without a loaded table there is nothing to update; the next load reads the new rate from the
  // printer with the others.
  if (!fpAliquotas) return;
  auto a = std::make_shared<DUVIvUZEAliquota>();
  // The index comes from the answer and not from Posicao, so the list holds the code the printer
  // reports even when -1 was sent.
  a->Indice = platform::Trim(fsFiscNETResposta.Valor("CodAliquotaProgramavel"));
  a->Aliquota = Aliquota;
  a->SetTipo(icms ? 'T' : 'S');
  fpAliquotas->Add(a);
}

void DUVIvUZEFiscNET::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                             const std::string& Posicao) {
  Comando("DefineMeioPagamento");
  const int32_t codigo = FnLeiInteiro(Posicao, -1);
  // With an empty or non-numeric Posicao the command goes out without a code, and the one used is
  // taken from the answer below.
  if (codigo >= 0) fsFiscNETComando.AddParamInteger("CodMeioPagamentoProgram", codigo);
  // The same text serves both fields, cut to 80 characters for the description and 16 for the
  // name. substr accepts a shorter text, an empty one included.
  fsFiscNETComando.AddParamString("DescricaoMeioPagamento", Descricao.substr(0, 80));
  fsFiscNETComando.AddParamString("NomeMeioPagamento", Descricao.substr(0, 16));
  fsFiscNETComando.AddParamBool("PermiteVinculado", PermiteVinculado);
  Envia();
  if (!fpFormasPagamentos) return;
  auto f = std::make_shared<DUVIvUZEFormaPagamento>();
  f->Indice = platform::Trim(fsFiscNETResposta.Valor("CodMeioPagamentoProgram"));
  f->Descricao = Descricao;
  f->PermiteVinculado = PermiteVinculado;
  fpFormasPagamentos->Add(f);
}

void DUVIvUZEFiscNET::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                   const std::string& Posicao) {
  const char inicial = Tipo.empty() ? ' ' : platform::UpperAscii(Tipo[0]);
  Comando("DefineNaoFiscal").AddParamInteger("CodNaoFiscal", FnLeiInteiro(Posicao, -1));
  fsFiscNETComando.AddParamString("DescricaoNaoFiscal", Descricao);
  fsFiscNETComando.AddParamString("NomeNaoFiscal", Descricao);
  // The flag is false when Tipo begins with '-', '0' or 'F', and true for anything else. An empty
  // Tipo therefore counts as true.
  fsFiscNETComando.AddParamBool("TipoNaoFiscal", !(inicial == '-' || inicial == '0' || inicial == 'F'));
  Envia();
  if (!fpComprovantesNaoFiscais) return;
  auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
  c->Indice = platform::Trim(fsFiscNETResposta.Valor("CodNaoFiscal"));
  c->Descricao = Descricao;
  fpComprovantesNaoFiscais->Add(c);
}

void DUVIvUZEFiscNET::ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) {
  Comando("DefineGerencial");
  const int32_t codigo = FnLeiInteiro(Posicao, -1);
  if (codigo >= 0) fsFiscNETComando.AddParamInteger("CodGerencial", codigo);
  fsFiscNETComando.AddParamString("DescricaoGerencial", Descricao);
  fsFiscNETComando.AddParamString("NomeGerencial", Descricao);
  Envia();
  // As with the other tables, the list is touched only after Envia has succeeded and only if it is
  // already loaded.
  if (!fpRelatoriosGerenciais) return;
  auto r = std::make_shared<DUVIvUZERelatorioGerencial>();
  r->Indice = platform::Trim(fsFiscNETResposta.Valor("CodGerencial"));
  r->Descricao = Descricao;
  fpRelatoriosGerenciais->Add(r);
}

// --- day totals --------------------------------------------------------------------------------

int32_t DUVIvUZEFiscNET::BaseTotalDia(int32_t& base, const std::string& registrador) {
  // 99 means not yet found; a two-digit index ends the search there.
  for (int32_t k = 0; base == 99; ++k) {
    // `base` is the driver's stored index, so the search runs once and later calls skip the loop.
    // If [00] to [02] are refused and [03] can be read, base becomes 3.
    if (k > 99)
      throw EZUZiECFErro("Índice inicial do registrador " + registrador + " não encontrado até " + registrador +
                         "[99]");
    try {
      LeMoeda(registrador + "[" + FnLeiDoisDigitos(k) + "]");
      base = k;
      // Index 99 equals the "not yet found" mark, so the loop condition would not stop here;
      // without this return the next round would throw.
      if (k == 99) return k;
    } catch (const platform::Exception& e) {
      // An error text with 11017 moves the search to the next index. Any other failure goes up to
      // the caller and leaves base at 99, so a later call searches again.
      if (!FnLeiContem(e.Message(), "11017")) throw;
    }
  }
  return base;
}

void DUVIvUZEFiscNET::LerTotaisAliquota() {
  const auto aliquotas = GetAliquotas();
  if (!aliquotas) return;
  // Each total is looked up by the rate's own code, so the order of the list does not matter here.
  for (const auto& a : *aliquotas) a->Total = LeMoeda("TotalDiaValorAliquota[" + platform::Trim(a->Indice) + "]");
}

void DUVIvUZEFiscNET::LerTotaisFormaPagamento() {
  const auto formas = GetFormasPagamentos();
  if (!formas) return;
  const int32_t base = BaseTotalDia(fsBaseTotalDiaMeioPagamento, "TotalDiaMeioPagamento");
  // Registers follow the position in the list, not Indice. Cash at position 0 has its own
  // register, so the others are shifted by one: with base 2, position 1 reads [02] and position 3
  // reads [04].
  for (int32_t p = 0; p < formas->Count(); ++p)
    (*formas)[p]->Total =
        LeMoeda(p == 0 ? std::string("TotalDiaDinheiro")
                       : "TotalDiaMeioPagamento[" + FnLeiDoisDigitos(base + p - 1) + "]");
}

void DUVIvUZEFiscNET::LerTotaisComprovanteNaoFiscal() {
  const auto cnfs = GetComprovantesNaoFiscais();
  if (!cnfs) return;
  const int32_t base = BaseTotalDia(fsBaseTotalDiaNaoFiscal, "TotalDiaNaoFiscal");
  for (int32_t p = 0; p < cnfs->Count(); ++p) {
    // There is no cash entry here, so position 0 falls on the base itself. The same index serves
    // the total and the CON counter.
    const std::string indice = "[" + FnLeiDoisDigitos(base + p) + "]";
    (*cnfs)[p]->Total = LeMoeda("TotalDiaNaoFiscal" + indice);
    (*cnfs)[p]->Contador = LeInteiro("CON" + indice);
  }
}

void DUVIvUZEFiscNET::LerTotaisRelatoriosGerenciais() {
  const auto relatorios = GetRelatoriosGerenciais();
  if (!relatorios) return;
  for (const auto& r : *relatorios) r->Contador = LeInteiro("CER[" + platform::Trim(r->Indice) + "]");
}

// --- the last Z reduction ------------------------------------------------------------------------

std::string DUVIvUZEFiscNET::GetDadosUltimaReducaoZ() {
  InitDadosUltimaReducaoZ();
  DUVIvUZEDadosRZ& rz = DadosReducaoZClass();
  const auto aliquotas = GetAliquotas();
  const auto cnfs = GetComprovantesNaoFiscais();
  IZUZiECFComponente& c = Owner();
  // Each read through the component, so that it names itself in the log.
  auto contador = [&](std::string (IZUZiECFComponente::*viaComponente)()) {
    try {
      return FnLeiInteiro((c.*viaComponente)(), 0);
    } catch (const std::exception&) {
      // -1 stands for a counter that could not be read at all; an answer that is no number gives
      // 0.
      return -1;
    }
  };
  const int32_t crz = contador(&IZUZiECFComponente::GetNumCRZClass);
  const int32_t cro = contador(&IZUZiECFComponente::GetNumCROClass);
  platform::TDateTime dataHora = 0;
  try {
    dataHora = c.GetDataHoraUltimaReducaoZClass();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): no date then
  }
  double vendaBruta = -1;
  try {
    // The register is indexed by the reduction's number, which is why the CRZ is read before it.
    vendaBruta = LeMoeda("VendaBrutaReducao[" + std::to_string(crz) + "]");
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the gross sale stays absent
  }

  const std::string texto = LeTexto("DadosUltimaReducaoZ");
  // Set before the text is decoded, because decoding may replace them: layout A overwrites the
  // emission date below.
  rz.DataHoraEmissao = dataHora;
  rz.CRO = cro;
  rz.CRZ = crz;
  rz.ValorVendaBruta = vendaBruta;

  // The length after trimming is the only thing that tells the layouts apart: 468 characters mean
  // A, any other length B. Field positions still count from the start of the untrimmed text.
  const bool layoutA = platform::Trim(texto).size() == 468;
  const int32_t tamanho = static_cast<int32_t>(texto.size());
  const auto lido = [&](const TFiscNETTrechoRZ& t) { return t.Inicio > 0 && tamanho > t.ExigeMaiorQue; };
  // With Inicio 10 and Largura 14, n = 2 starts at 38. A piece past the end of the text comes back
  // empty, so the reader's default applies.
  const auto trecho = [&](const TFiscNETTrechoRZ& t, int32_t n = 0) {
    return FnLeiTrecho(texto, t.Inicio + n * t.Largura, t.Largura);
  };
  // The spans give two arrays of different lengths one common type for the conditional. An amount
  // that was read but is no number becomes -0.01, while a field the text is too short for keeps
  // what the record already had.
  for (const auto& v : layoutA ? std::span<const TFiscNETValorRZ>(kFNRZValoresA) : std::span<const TFiscNETValorRZ>(kFNRZValoresB))
    if (lido(v.Trecho)) rz.*v.Campo = FnLeiCentavos(trecho(v.Trecho), -0.01);

  const TFiscNETTrechoRZ& tAliquotas = layoutA ? kFNRZAliquotasA : kFNRZAliquotasB;
  for (int32_t p = 0; aliquotas && p < aliquotas->Count(); ++p) {
    // A copy, so that the totals of the last reduction do not overwrite the day totals held in the
    // driver's own table.
    auto copia = std::make_shared<DUVIvUZEAliquota>();
    copia->Assign(*(*aliquotas)[p]);
    // Layout B places each rate by its code, layout A in the list's order.
    const int32_t n = layoutA ? p : FnLeiInteiro(copia->Indice, p);
    // The summary has sixteen places for rates, matching codes 0 to 15 in CarregaAliquotas. A rate
    // outside them is left out of the record.
    if (n < 0 || n >= 16) continue;
    copia->Total = FnLeiCentavos(trecho(tAliquotas, n), 0);
    rz.AdicionaAliquota(copia);
  }

  const TFiscNETTrechoRZ& tCOO = layoutA ? kFNRZCOOA : kFNRZCOOB;
  if (lido(tCOO)) rz.COO = FnLeiInteiro(trecho(tCOO), layoutA ? -1 : 0);
  const TFiscNETTrechoRZ& tData = layoutA ? kFNRZDataA : kFNRZDataB;
  if (lido(tData)) {
    const platform::TDateTime data = FnLeiDataCurta(trecho(tData));
    // Layout A takes the emission date from the text, replacing the one obtained from the
    // component; layout B keeps that one. An unreadable date is stored as 0.
    if (layoutA) rz.DataHoraEmissao = data;
    rz.SetDataDoMovimento(data);
  }

  if (layoutA) {
    // Layout A has its net sale worked out here, so this must follow the loop that fills the
    // amounts: 100.00 gross less 5.00 discount and 10.00 cancelled gives 85.00.
    rz.VendaLiquida = rz.ValorVendaBruta - rz.DescontoICMS - rz.CancelamentoICMS;
    rz.TotalISSQN = 0;
  } else {
    // Nine kinds fit the summary; further ones have no place in it.
    for (int32_t p = 0; cnfs && p < cnfs->Count() && p < 9; ++p) {
      auto copia = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      copia->Assign(*(*cnfs)[p]);
      // Totals and counters stand in two separate runs of the text, both indexed by the position
      // in the list.
      copia->Total = FnLeiCentavos(trecho(kFNRZTotaisNaoFiscaisB, p), 0);
      copia->Contador = FnLeiInteiro(trecho(kFNRZContadoresNaoFiscaisB, p), 0);
      rz.TotalizadoresNaoFiscais->Add(copia);
    }
  }
  // Runs after all the fields taken from the text are in place, and before the record is written
  // out as text.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

// --- readings as text --------------------------------------------------------------------------

std::string DUVIvUZEFiscNET::DocumentosToStr(const DUVIvUZETipoDocumentoSet& Documentos) {
  // docTodos outweighs whatever else is in the set and gives an empty filter. A set that matches
  // no row of the table gives the same empty text.
  if (Documentos.count(docTodos) != 0) return "";
  std::string r;
  for (const auto& d : kFNDocumentosLeitura) {
    if (Documentos.count(d.Documento) == 0) continue;
    // This row gives way when the document named in SalvoCom was requested as well.
    if (d.SalvoCom != docNenhum && Documentos.count(d.SalvoCom) != 0) continue;
    r += (r.empty() ? "" : ",") + std::string(d.Codigos);
  }
  return r;
}

std::string DUVIvUZEFiscNET::AjustaLeitura(const std::string& Leitura) {
  // The configured width holds unless the text itself shows another one.
  int32_t colunas = fpColunas;
  for (size_t i = Leitura.find('-'); i != std::string::npos; i = Leitura.find('-', i)) {
    size_t fim = Leitura.find_first_not_of('-', i);
    if (fim == std::string::npos) fim = Leitura.size();
    // The first run of at least 40 dashes is taken for a full-width rule, so a line of 48 dashes
    // sets 48 columns. Shorter runs, such as 10 dashes in a heading, are passed over.
    if (fim - i >= 40) {
      colunas = static_cast<int32_t>(fim - i);
      break;
    }
    i = fim;
  }
  // The print commands are removed before the lines are adjusted, so that they do not take up
  // columns.
  return AjustaLinhas(RemoveStrings(Leitura, fsComandosImpressao), colunas, 0);
}

void DUVIvUZEFiscNET::LeituraSerial(int32_t pausaMs, std::vector<std::string>& Linhas) {
  // A printer that never ends its text is given the reading's own time-out, no more.
  const int32_t segundos = std::max(fsFiscNETComando.TimeOut(), GetTimeOut());
  // Sends the command the caller has built, which starts the reading. The text is then collected
  // piece by piece with LeImpressao.
  Envia();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::MsEscalados(int64_t{segundos} * 1000));
  FnLeiPausa(pausaMs);
  std::string leitura;
  for (;;) {
    Comando("LeImpressao");
    Envia();
    const std::string pedaco = fsFiscNETResposta.Valor("TextoImpressao");
    // An empty piece marks the end of the text. It is tested before the deadline, so a reading
    // that finishes late is still accepted.
    if (pedaco.empty()) break;
    leitura += pedaco;
    if (std::chrono::steady_clock::now() >= limite)
      throw EZUZiECFTimeOut(FormataModelo("Impressora %s não está respondendo"));
    FnLeiPausa(100);
  }
  const std::string texto = AjustaLeitura(leitura);
  // Replaced only once the whole text is in, so a time-out or a failed command leaves the caller's
  // lines as they were.
  Linhas.clear();
  // Blank lines are kept, but a line feed at the very end adds none: "a\n\nb\n" gives "a", "" and
  // "b".
  for (size_t inicio = 0; inicio < texto.size();) {
    size_t lf = texto.find('\n', inicio);
    if (lf == std::string::npos) lf = texto.size();
    Linhas.push_back(texto.substr(inicio, lf - inicio));
    inicio = lf + 1;
  }
}

void DUVIvUZEFiscNET::LeituraXSerial(std::vector<std::string>& Linhas) {
  Comando("EmiteLeituraX", 10).AddParamString("Destino", "S");
  fsFiscNETComando.AddParamString("Operador", OperadorECF());
  LeituraSerial(500, Linhas);
}

void DUVIvUZEFiscNET::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                                 std::vector<std::string>& Linhas, bool Simplificada) {
  // The time-out grows by a second for each reduction asked for: 100 to 120 gives 20 + 30 = 50
  // seconds.
  Comando("EmiteLeituraMF", ReducaoFinal - ReducaoInicial + 30).AddParamString("Destino", "S");
  fsFiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  fsFiscNETComando.AddParamString("Operador", OperadorECF());
  fsFiscNETComando.AddParamInteger("ReducaoFinal", ReducaoFinal);
  fsFiscNETComando.AddParamInteger("ReducaoInicial", ReducaoInicial);
  LeituraSerial(500, Linhas);
}

void DUVIvUZEFiscNET::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                 std::vector<std::string>& Linhas, bool Simplificada) {
  // Here the time-out grows with the days covered, so a range of 60 days gets 90 seconds.
  Comando("EmiteLeituraMF", FnLeiDias(DataInicial, DataFinal) + 30).AddParamDateTime("DataFinal", 'D', DataFinal);
  fsFiscNETComando.AddParamDateTime("DataInicial", 'D', DataInicial);
  fsFiscNETComando.AddParamString("Destino", "S");
  fsFiscNETComando.AddParamBool("LeituraSimplificada", Simplificada);
  fsFiscNETComando.AddParamString("Operador", OperadorECF());
  LeituraSerial(500, Linhas);
}

void DUVIvUZEFiscNET::LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                       std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet& Documentos) {
  Comando("EmiteLeituraFitaDetalhe", FnLeiDias(DataInicial, DataFinal) + 5)
      .AddParamDateTime("DataFinal", 'D', DataFinal);
  fsFiscNETComando.AddParamDateTime("DataInicial", 'D', DataInicial);
  fsFiscNETComando.AddParamString("Destino", "S");
  fsFiscNETComando.AddParamString("TipoDocumento", DocumentosToStr(Documentos));
  LeituraSerial(500, Linhas);
}

void DUVIvUZEFiscNET::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                                       const DUVIvUZETipoDocumentoSet& Documentos) {
  // One second for each COO in the range plus 5: from 1000 to 1100 that makes 105 seconds.
  Comando("EmiteLeituraFitaDetalhe", COOFinal - COOInicial + 5).AddParamInteger("COOFinal", COOFinal);
  fsFiscNETComando.AddParamInteger("COOInicial", COOInicial);
  fsFiscNETComando.AddParamString("Destino", "S");
  fsFiscNETComando.AddParamString("TipoDocumento", DocumentosToStr(Documentos));
  LeituraSerial(400, Linhas);
}

platform::TDateTime DUVIvUZEFiscNET::GetDataHoraSB() {
  // The date is found by asking the printer for a reading, so in any other state the answer is 0
  // and no reading is requested.
  if (GetEstado() != estLivre) return 0;
  // The range starts and ends at the same reduction, which keeps the reading short. If the counter
  // is no number, reduction 1 is used.
  const int32_t n = FnLeiInteiro(GetNumCRZ(), 1);
  std::vector<std::string> linhas;
  LeituraMemoriaFiscalSerial(n, n, linhas, false);
  auto versao = [](const std::string& linha) {
    // The version, then the installation's date and time on the same line.
    const std::string t = platform::Trim(linha);
    // Accepts a line that begins like "01.00.02": two digits, a point, two digits, a point, two
    // digits. The length is tested first, so the indexes below stay inside the string.
    if (t.size() < 8 || t[2] != '.' || t[5] != '.') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7})
      if (t[i] < '0' || t[i] > '9') return false;
    return true;
  };
  std::string achada;
  size_t i = 0;
  while (i < linhas.size() && linhas[i].find("SOFTWARE B") == std::string::npos) ++i;
  if (i < linhas.size()) {
    ++i;
    while (i < linhas.size() && platform::Trim(linhas[i]).empty()) ++i;
    // The versions stand on consecutive lines and the last one wins; the first line of another
    // form ends the list.
    for (; i < linhas.size() && versao(linhas[i]); ++i) achada = linhas[i];
  }
  if (achada.empty()) return 0;
  const size_t barra = achada.find('/');
  const size_t doisPontos = achada.find(':');
  platform::TDateTime data = 0, hora = 0;
  // Two characters must stand before the slash, otherwise the subtraction would wrap and substr
  // would throw.
  if (barra != std::string::npos && barra >= 2) {
    core::FormatSettings fs;
    fs.ShortDateFormat = "dd/mm/yyyy";
    platform::TDateTime d = 0;
    if (core::TryStrToDateTime(achada.substr(barra - 2, 10), d, fs)) data = d;
  }
  if (doisPontos != std::string::npos && doisPontos >= 2) {
    const int32_t h = FnLeiInteiro(achada.substr(doisPontos - 2, 2), -1);
    // FnLeiTrecho counts from 1 while doisPontos counts from 0, so + 2 is the character right
    // after the colon. In "08:15:30" the colon is at 2, the minutes are read from 4 and the
    // seconds from 7.
    const int32_t m = FnLeiInteiro(FnLeiTrecho(achada, static_cast<int32_t>(doisPontos) + 2, 2), -1);
    const int32_t s = FnLeiInteiro(FnLeiTrecho(achada, static_cast<int32_t>(doisPontos) + 5, 2), -1);
    // All three parts must be in range, or the time stays at midnight; a line without seconds
    // therefore gives the date alone.
    if (h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60) hora = platform::EncodeTime(h, m, s);
  }
  // The date is the whole part and the time the fraction, so they add up. A part that could not be
  // read counts as 0.
  return platform::TDateTime(data.Value + hora.Value);
}

std::string DUVIvUZEFiscNET::GetErroAtoCotepe1704(int32_t Codigo) {
  // Codes run from -1 down to minus the table's size, and -3 picks entry 2. The size is cast to
  // signed before the minus, since negating an unsigned value would wrap to a huge number.
  if (Codigo >= 0 || Codigo < -static_cast<int32_t>(std::size(kFNErrosBiblioteca))) return "";
  return kFNErrosBiblioteca[-Codigo - 1];
}

}  // namespace vx::fiscalprinter
