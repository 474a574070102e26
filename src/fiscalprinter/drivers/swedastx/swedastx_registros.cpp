// The SwedaSTX driver's read-only side: counters, totals, dates and identification from the
// information registers, the printer's tables with their totals and programming, the
// readings and the data of the last Z reduction.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/swedastx/swedastx.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Describes how to cut one value out of a register. Preparo is applied to the whole text first:
// 'A' trims it, 'L' cuts it at ETX and blanks its nulls, anything else leaves it raw. Inicio
// counts from 1 and a Tamanho of 0 runs to the end. Leitura then trims the piece with 'A', or adds
// the time to a date with 'H'.
struct TSwedaSTXRegistro {
  const char* Registro;
  char Preparo;
  size_t Inicio;
  size_t Tamanho;
  char Leitura;
};
// Gives where each non-taxed total starts. The same position serves for the ICMS register and for
// the ISSQN one.
struct TSwedaSTXNaoTributado {
  const char* Indice;
  size_t Inicio;
};
#include "fiscalprinter/drivers/swedastx/swedastx_registros.inc"

constexpr int32_t kSxrReducoesPossiveis = 3693;

// Characters p..p+n-1 (from 1), n 0 meaning to the end; shorter or empty past the end.
std::string SxrTrecho(const std::string& r, size_t p, size_t n) {
  if (p == 0 || r.size() < p) return "";
  return r.substr(p - 1, n == 0 ? std::string::npos : n);
}

// A digit string in hundredths; 0 when it is not a number.
platform::Decimal SxrCentesimosDecimal(const std::string& texto) {
  return DecimalLidoECF(texto, {.Casas = 2, .Sinal = true, .BrancoZero = true});
}

// "0000012345" becomes 123.45.
double SxrCentesimos(const std::string& texto) { return SxrCentesimosDecimal(texto).ToDouble(); }

int32_t SxrInteiroOuZero(const std::string& texto) {
  int32_t v = 0;
  // Unlike InteiroECF, used for dates, this does not raise on unreadable text, so a blank counter
  // simply reads as 0.
  return TryInteiroECF(platform::Trim(texto), v) ? v : 0;
}

std::string SxrDados(DUVIvUZESwedaSTX& d, const TSwedaSTXRegistro& r) {
  // Getters that share a register share its cached answer as well, so reading several values in a
  // row can cost a single query.
  const std::string t = d.RetornaInfoECF(r.Registro);
  // Trimming happens before the piece is cut, so for 'A' the positions count from the first
  // character that is not blank.
  if (r.Preparo == 'A') return platform::Trim(t);
  if (r.Preparo == 'L') return DUVIvUZESwedaSTX::RemoveNulos(t);
  return t;
}

std::string SxrPeca(DUVIvUZESwedaSTX& d, const TSwedaSTXRegistro& r) {
  return SxrTrecho(SxrDados(d, r), r.Inicio, r.Tamanho);
}

std::string SxrTexto(DUVIvUZESwedaSTX& d, const TSwedaSTXRegistro& r) {
  const std::string p = SxrPeca(d, r);
  return r.Leitura == 'A' ? platform::Trim(p) : p;
}

double SxrMoeda(DUVIvUZESwedaSTX& d, const TSwedaSTXRegistro& r) { return SxrCentesimos(SxrPeca(d, r)); }

// Day, month and year from the first position ("dd/mm/yyyy"), the time after a separator
// when asked; a piece that is not a number raises the conversion error.
platform::TDateTime SxrData(DUVIvUZESwedaSTX& d, const TSwedaSTXRegistro& r) {
  const std::string t = SxrDados(d, r);
  // Offsets are relative to r.Inicio: day at 0, month at 3, year at 6, then hour, minute and
  // second at 11, 14 and 17. The separators in between are skipped and not checked.
  auto n = [&](size_t p, size_t tam) { return InteiroECF(SxrTrecho(t, r.Inicio + p, tam)); };
  const platform::TDateTime dia = platform::EncodeDate(n(6, 4), n(3, 2), n(0, 2));
  if (r.Leitura != 'H') return dia;
  // The time is the fraction of a day, so adding it to the date gives the full moment.
  return platform::TDateTime{dia + platform::EncodeTime(n(11, 2), n(14, 2), n(17, 2))};
}

// The text put into a line list as a whole: CR LF, LF or CR end a line.
void SxrLinhas(const std::string& texto, std::vector<std::string>& Linhas) {
  Linhas.clear();
  size_t i = 0;
  while (i < texto.size()) {
    // A line end at the very end adds no empty line, but one in the middle does: "a\r\nb\r\n"
    // gives two lines and "a\n\nb" gives three.
    const size_t fim = texto.find_first_of("\r\n", i);
    if (fim == std::string::npos) {
      Linhas.push_back(platform::AnsiToUtf8(texto.substr(i)));
      break;
    }
    Linhas.push_back(platform::AnsiToUtf8(texto.substr(i, fim - i)));
    // CR LF is skipped as a pair; otherwise its LF would be taken as an extra empty line.
    i = fim + (texto[fim] == '\r' && fim + 1 < texto.size() && texto[fim + 1] == '\n' ? 2 : 1);
  }
}

std::string SxrDataTexto(platform::TDateTime d) { return core::FormatDateTime("dd/mm/yyyy", d); }

// Half the span plus 30 seconds, truncated.
int32_t SxrTempoLeitura(double span) { return static_cast<int32_t>(span / 2 + 30); }

}  // namespace

std::string DUVIvUZESwedaSTX::RemoveNulos(const std::string& texto) {
  // Without an ETX the whole text is kept. Nulls turn into blanks instead of being removed,
  // because the callers cut fields at fixed positions and these must not shift.
  std::string r = texto.substr(0, texto.find('\x03'));
  std::replace(r.begin(), r.end(), '\0', ' ');
  return r;
}

// --- single values -----------------------------------------------------------------------------

#define VX_SXR_TEXTO(Getter) \
  std::string DUVIvUZESwedaSTX::Getter() { return SxrTexto(*this, kStx##Getter); }
// Each of these macros pastes the getter's name onto kStx, so a new getter needs an entry of that
// exact name in the register table or it will not compile.
#define VX_SXR_MOEDA(Getter) \
  double DUVIvUZESwedaSTX::Getter() { return SxrMoeda(*this, kStx##Getter); }
#define VX_SXR_DATA(Getter) \
  platform::TDateTime DUVIvUZESwedaSTX::Getter() { return SxrData(*this, kStx##Getter); }
VX_SXR_TEXTO(GetNumCupom)
VX_SXR_TEXTO(GetNumECF)
VX_SXR_TEXTO(GetNumLoja)
VX_SXR_TEXTO(GetNumSerie)
VX_SXR_TEXTO(GetNumVersao)
VX_SXR_TEXTO(GetCNPJ)
VX_SXR_TEXTO(GetIE)
VX_SXR_TEXTO(GetIM)
VX_SXR_TEXTO(GetCliche)
VX_SXR_TEXTO(GetUsuarioAtual)
VX_SXR_TEXTO(GetPAF)
VX_SXR_TEXTO(GetNumCRO)
VX_SXR_TEXTO(GetNumCCF)
VX_SXR_TEXTO(GetNumGNF)
VX_SXR_TEXTO(GetNumGRG)
VX_SXR_TEXTO(GetNumCDC)
VX_SXR_TEXTO(GetNumCFC)
VX_SXR_TEXTO(GetNumGNFC)
VX_SXR_TEXTO(GetNumCRZ)
VX_SXR_TEXTO(GetNumCFD)
VX_SXR_TEXTO(GetNumNCN)
platform::Decimal DUVIvUZESwedaSTX::GetSubTotal() { return SxrCentesimosDecimal(SxrPeca(*this, kStxGetSubTotal)); }
VX_SXR_MOEDA(GetTotalPago)
VX_SXR_MOEDA(GetGrandeTotal)
VX_SXR_MOEDA(GetVendaBruta)
VX_SXR_MOEDA(GetTotalTroco)
VX_SXR_MOEDA(GetTotalAcrescimos)
VX_SXR_MOEDA(GetTotalCancelamentos)
VX_SXR_MOEDA(GetTotalDescontos)
VX_SXR_MOEDA(GetTotalAcrescimosISSQN)
VX_SXR_MOEDA(GetTotalCancelamentosISSQN)
VX_SXR_MOEDA(GetTotalDescontosISSQN)
VX_SXR_MOEDA(GetTotalAcrescimosOPNF)
VX_SXR_MOEDA(GetTotalCancelamentosOPNF)
VX_SXR_MOEDA(GetTotalDescontosOPNF)
VX_SXR_DATA(GetDataHoraSB)
VX_SXR_DATA(GetDataMovimento)
VX_SXR_DATA(GetDataHoraUltimaReducaoZ)
#undef VX_SXR_TEXTO
#undef VX_SXR_MOEDA
#undef VX_SXR_DATA

std::string DUVIvUZESwedaSTX::GetNumSerieMFD() { return fpMFD ? SxrTexto(*this, kStxGetNumSerieMFD) : ""; }

std::string DUVIvUZESwedaSTX::GetSubModeloECF() {
  // Kept in its own member, so it outlasts the register cache, which other commands empty. An
  // empty answer is not remembered and is asked for again at the next call.
  if (fsSubModelo.empty()) fsSubModelo = SxrTexto(*this, kStxGetSubModeloECF);
  return fsSubModelo;
}

int32_t DUVIvUZESwedaSTX::GetNumUltimoItem() { return SxrInteiroOuZero(SxrPeca(*this, kStxGetNumUltimoItem)); }

std::string DUVIvUZESwedaSTX::GetNumReducoesZRestantes() {
  char b[16];
  // Counts down from the total: CRZ 100 leaves "3593", and an unreadable CRZ counts as 0 and gives
  // "3693".
  std::snprintf(b, sizeof b, "%04d", kSxrReducoesPossiveis - SxrInteiroOuZero(GetNumCRZ()));
  return b;
}

bool DUVIvUZESwedaSTX::GetHorarioVerao() {
  // The register is trimmed first, so position 20 counts from its first character that is not
  // blank.
  const std::string c = SxrTrecho(platform::Trim(RetornaInfoECF("I8")), 20, 1);
  return c == "V" || c == "v";
}

bool DUVIvUZESwedaSTX::GetParamDescontoISSQN() { return SxrTrecho(RetornaInfoECF("H2"), 13, 1) == "S"; }

std::string DUVIvUZESwedaSTX::GetNumCOOInicial() {
  const std::string r = RemoveNulos(Comando("65|0000"));
  // The first 16 characters are dropped before positions are counted. Position 210 then holds the
  // same field that GetDadosUltimaReducaoZ stores as NumeroCOOInicial.
  return SxrTrecho(r.size() > 16 ? r.substr(16) : std::string(), 210, 6);
}

// The non-taxed totals read afresh, then summed over the totalisers of one prefix.
#define VX_SXR_SOMA(Getter, Prefixo)                      \
  double DUVIvUZESwedaSTX::Getter() {                     \
    LerTotaisTotalizadoresNaoTributados();                \
    return SomaTotalizadorNaoTributadoIndice(Prefixo);    \
  }
// Each getter refreshes all the non-taxed totals before summing, so the order in which they are
// called does not matter. Calls in a row find D1 and E1 in the cache.
VX_SXR_SOMA(GetTotalNaoTributado, "N")
VX_SXR_SOMA(GetTotalSubstituicaoTributaria, "F")
VX_SXR_SOMA(GetTotalIsencao, "I")
VX_SXR_SOMA(GetTotalNaoTributadoISSQN, "NS")
VX_SXR_SOMA(GetTotalSubstituicaoTributariaISSQN, "FS")
VX_SXR_SOMA(GetTotalIsencaoISSQN, "IS")
#undef VX_SXR_SOMA

// --- tables ------------------------------------------------------------------------------------

void DUVIvUZESwedaSTX::LerTotaisAliquota() {
  const auto lista = GetAliquotas();
  // The totals are slots of 13 digits, those of E2 directly after those of D2, so one index runs
  // through both. The third rate starts at position 27. A rate beyond the text gets 0.
  const std::string totais = RemoveNulos(RetornaInfoECF("D2")) + RemoveNulos(RetornaInfoECF("E2"));
  for (int32_t k = 0; k < lista->Count(); ++k)
    (*lista)[k]->Total = SxrCentesimos(SxrTrecho(totais, 13 * static_cast<size_t>(k) + 1, 13));
}

void DUVIvUZESwedaSTX::ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& /*Posicao*/) {
  const std::string p = EscreveCampoECF(Aliquota, devices::CampoNumerico(devices::TCampoId::SwedaSTXAliquota));
  // A blank or null type means 'T'; other letters are raised to capitals. The cast to unsigned
  // char is needed because std::toupper is undefined for negative values.
  const char tipo = Tipo == ' ' || Tipo == '\0' ? 'T' : static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo)));
  Comando("32|" + std::string(1, tipo) + p);
}

void DUVIvUZESwedaSTX::CarregaTotalizadoresNaoTributados() {
  auto lista = std::make_shared<DUVIvUZETotalizadoresNaoTributados>();
  const std::string h8 = RetornaInfoECF("H8");
  // Register H8 has one digit per group with the number of its totalisers. Where the digit is
  // missing, the three plain groups count as one each and the three with S as none.
  auto quantos = [&](size_t p, int32_t semDigito) {
    const std::string c = SxrTrecho(h8, p, 1);
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : semDigito;
  };
  const struct {
    const char* Prefixo;
    size_t Posicao;
    int32_t SemDigito;
    char Tipo;
  } grupos[] = {{"F", 1, 1, 'T'}, {"I", 2, 1, 'T'}, {"N", 3, 1, 'T'},
                {"FS", 4, 0, 'S'}, {"IS", 5, 0, 'S'}, {"NS", 6, 0, 'S'}};
  for (const auto& g : grupos) {
    // Numbering starts at 1: a digit 3 for "F" creates F1, F2 and F3, and a 0 creates nothing.
    for (int32_t n = 1; n <= quantos(g.Posicao, g.SemDigito); ++n) {
      auto t = lista->New();
      t->Indice = g.Prefixo + std::to_string(n);
      t->SetTipo(g.Tipo);
    }
  }
  // The member is replaced once the new list is complete, so an error while reading H8 leaves the
  // earlier list in place.
  fpTotalizadoresNaoTributados = lista;
}

void DUVIvUZESwedaSTX::LerTotaisTotalizadoresNaoTributados() {
  const auto lista = GetTotalizadoresNaoTributados();
  const std::string d1 = platform::Trim(RetornaInfoECF("D1"));
  const std::string e1 = platform::Trim(RetornaInfoECF("E1"));
  for (const auto& nt : kStxNaoTributados) {
    const std::string icms = nt.Indice;
    // The service counterpart has an S after the first letter: "F1" becomes "FS1". It is read from
    // E1 at the same position that "F1" has in D1.
    const std::string iss = icms.substr(0, 1) + "S" + icms.substr(1);
    for (const auto& [indice, registro] : {std::pair{icms, &d1}, std::pair{iss, &e1}}) {
      const auto t = AchaTotalizadorNaoTributadoIndice(indice);
      // The position table may name totalisers that this printer does not have; those are passed
      // over.
      if (t) t->Total = SxrCentesimos(SxrTrecho(*registro, nt.Inicio, 13));
    }
  }
}

void DUVIvUZESwedaSTX::LerTotaisFormaPagamento() {
  const auto lista = GetFormasPagamentos();
  // Laid out like the rate totals, 13 digits per entry, so the list must keep the printer's own
  // order for each total to reach its payment form.
  const std::string totais = RemoveNulos(RetornaInfoECF("B8"));
  for (int32_t k = 0; k < lista->Count(); ++k)
    (*lista)[k]->Total = SxrCentesimos(SxrTrecho(totais, 13 * static_cast<size_t>(k) + 1, 13));
}

void DUVIvUZESwedaSTX::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                              const std::string& /*Posicao*/) {
  // The description is converted to the ANSI code page for the printer, as in the other
  // programming commands with text. The position is ignored.
  Comando(std::string("36|") + (PermiteVinculado ? "2" : "0") + "|" + platform::Utf8ToAnsi(Descricao));
}

void DUVIvUZESwedaSTX::ProgramaRelatorioGerencial(std::string& Descricao, const std::string& /*Posicao*/) {
  Comando("42|" + platform::Utf8ToAnsi(Descricao));
}

void DUVIvUZESwedaSTX::LerTotaisComprovanteNaoFiscal() {
  const auto lista = GetComprovantesNaoFiscais();
  // Two registers run in parallel with different widths: the third receipt has its total from
  // position 27 of C2 and its counter from position 9 of C8.
  const std::string totais = RetornaInfoECF("C2");
  const std::string contadores = RetornaInfoECF("C8");
  for (int32_t k = 0; k < lista->Count(); ++k) {
    const size_t i = static_cast<size_t>(k);
    (*lista)[k]->Total = SxrCentesimos(SxrTrecho(totais, 13 * i + 1, 13));
    (*lista)[k]->Contador = SxrInteiroOuZero(SxrTrecho(contadores, 4 * i + 1, 4));
  }
}

void DUVIvUZESwedaSTX::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                    const std::string& /*Posicao*/) {
  Comando("37|" + Tipo + platform::Utf8ToAnsi(Descricao));
}

// --- readings ----------------------------------------------------------------------------------

void DUVIvUZESwedaSTX::LeituraSerial(const std::string& cmd, int32_t lTimeOut, std::vector<std::string>& Linhas) {
  // The reading arrives as many blocks. ExtraiRetornoLeituras joins their text before it is split,
  // so a line broken across two blocks comes out whole. The previous contents of Linhas are
  // replaced.
  SxrLinhas(ExtraiRetornoLeituras(Comando(cmd, lTimeOut)), Linhas);
}

void DUVIvUZESwedaSTX::LeituraXSerial(std::vector<std::string>& Linhas) { LeituraSerial("15|TXT|CPWIN", 0, Linhas); }

void DUVIvUZESwedaSTX::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  Comando("17|" + std::to_string(ReducaoInicial) + "|" + std::to_string(ReducaoFinal) + (Simplificada ? "|S" : "|C"));
}

void DUVIvUZESwedaSTX::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                            bool Simplificada) {
  ComandoImprime("18|" + SxrDataTexto(DataInicial) + "|" + SxrDataTexto(DataFinal) + (Simplificada ? "|S" : "|C"));
}

void DUVIvUZESwedaSTX::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                                  std::vector<std::string>& Linhas, bool Simplificada) {
  // The timeout grows with the range: reductions 1 to 100 differ by 99, and half of that plus 30,
  // truncated, is 79 seconds.
  LeituraSerial("17|" + std::to_string(ReducaoInicial) + "|" + std::to_string(ReducaoFinal) +
                    (Simplificada ? "|S" : "|C") + "|TXT|CPWIN",
                SxrTempoLeitura(ReducaoFinal - ReducaoInicial), Linhas);
}

void DUVIvUZESwedaSTX::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                  std::vector<std::string>& Linhas, bool Simplificada) {
  // Both dates lose their time of day before the subtraction, so the timeout depends on whole
  // days: a span of 30 days waits 45 seconds.
  LeituraSerial("18|" + SxrDataTexto(DataInicial) + "|" + SxrDataTexto(DataFinal) + (Simplificada ? "|S" : "|C") +
                    "|TXT||CPWIN",
                SxrTempoLeitura(std::trunc(DataFinal) - std::trunc(DataInicial)), Linhas);
}

void DUVIvUZESwedaSTX::LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                        std::vector<std::string>& Linhas, const DUVIvUZETipoDocumentoSet&) {
  LeituraSerial("45|" + SxrDataTexto(DataInicial) + "|" + SxrDataTexto(DataFinal) + "|TXT|CPWIN",
                SxrTempoLeitura(std::trunc(DataFinal) - std::trunc(DataInicial)), Linhas);
}

void DUVIvUZESwedaSTX::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                                        const DUVIvUZETipoDocumentoSet&) {
  // Long COO ranges wait accordingly: 1000 to 1500 allows 280 seconds.
  LeituraSerial("44|" + std::to_string(COOInicial) + "|" + std::to_string(COOFinal) + "||TXT|CPWIN",
                SxrTempoLeitura(COOFinal - COOInicial), Linhas);
}

// --- the last Z reduction ----------------------------------------------------------------------

std::string DUVIvUZESwedaSTX::GetDadosUltimaReducaoZ() {
  InitDadosUltimaReducaoZ();
  DUVIvUZEDadosRZ& rz = DadosReducaoZClass();
  // An empty or missing rate table is filled first, since the rates are what the amounts are
  // looked up by further down.
  if (!fpAliquotas || fpAliquotas->Count() == 0) LerTotaisAliquota();
  const auto aliquotas = GetAliquotas();
  std::string r = RemoveNulos(Comando("65|9999"));
  // As in GetNumCOOInicial, 16 characters are dropped before counting. An answer no longer than
  // that leaves r empty, and the fields below then become empty or zero without an exception.
  r = r.size() > 16 ? r.substr(16) : std::string();
  auto trecho = [&](size_t p, size_t n) { return SxrTrecho(r, p, n); };
  auto valor18 = [&](size_t p) { return core::RoundWithDec(2, SxrCentesimos(trecho(p, 18))); };
  auto data = [](const std::string& texto, const char* formato) {
    platform::TDateTime v = 0;
    // A local copy of the settings fixes the separators and date order to those of the printer,
    // whatever the process uses, and leaves the process settings untouched. Text that is not a
    // date gives 0.
    core::FormatSettings fs = core::GetProcessFormatSettings();
    fs.DateSeparator = '/';
    fs.TimeSeparator = ':';
    fs.ShortDateFormat = formato;
    return core::TryStrToDateTime(texto, v, fs) ? v : platform::TDateTime{0};
  };
  rz.NumeroDeSerie = trecho(51, 22);
  rz.NumeroDoECF = trecho(73, 3);
  rz.NumeroDeSerieMFD = trecho(76, 21);
  rz.CRZ = SxrInteiroOuZero(trecho(168, 4));
  // The date fills positions 172 to 181 and the time 183 to 190. The character between them is
  // skipped and a blank put in its place for the parser.
  rz.DataHoraEmissao = data(trecho(172, 10) + " " + trecho(183, 8), "dd/mm/yyyy");
  rz.COO = SxrInteiroOuZero(trecho(193, 6));
  rz.SetDataDoMovimento(data(trecho(199, 10), "dd/mm/yyyy"));
  rz.NumeroCOOInicial = trecho(210, 6);
  rz.CRO = SxrInteiroOuZero(trecho(216, 4));
  rz.VendaLiquida = valor18(272);
  rz.TotalOperacaoNaoFiscal = valor18(344);

  // Named amounts: a name padded to 5, then 18 digits; the first occurrence counts.
  auto nomeado = [&](const std::string& nome) {
    std::string chave = nome;
    // The padding makes the match exact for short names: "GT" is searched for as "GT" and three
    // blanks, so a longer name that begins with GT is not taken for it.
    chave.resize(std::max<size_t>(chave.size(), 5), ' ');
    const size_t p = r.find(chave);
    // An amount that the printer did not list counts as zero, which also lets the sums below ask
    // for totalisers that may not exist.
    if (p == std::string::npos) return 0.0;
    return core::RoundWithDec(2, SxrCentesimos(platform::Trim(r.substr(p + chave.size(), 18))));
  };
  for (const auto& a : *aliquotas) {
    // A copy goes into the report, so the amounts of the last reduction do not overwrite the
    // current totals in the driver's own table.
    auto copia = std::make_shared<DUVIvUZEAliquota>();
    copia->Assign(*a);
    // The name is the type letter followed by the rate as the register writes it, so the field
    // format must match the printer's text or the total comes out as 0.
    copia->Total = nomeado(std::string(1, a->Tipo()) +
                           EscreveCampoECF(a->Aliquota, devices::CampoNumerico(devices::TCampoId::SwedaSTXAliquotaRegistro)));
    rz.AdicionaAliquota(copia);
  }
  rz.ValorGrandeTotal = nomeado("GT");
  rz.ValorVendaBruta = nomeado("VB");
  rz.DescontoICMS = nomeado("DT");
  rz.DescontoISSQN = nomeado("DS");
  rz.AcrescimoICMS = nomeado("AT");
  rz.AcrescimoISSQN = nomeado("AS");
  rz.CancelamentoICMS = nomeado("CT");
  rz.CancelamentoISSQN = nomeado("CS");
  auto soma = [&](const char* prefixo) {
    double s = 0;
    // Adds up the totalisers numbered 1 to 3: the prefix "FS" looks for FS1, FS2 and FS3.
    for (int n = 1; n <= 3; ++n) s += nomeado(prefixo + std::to_string(n));
    return core::RoundWithDec(2, s);
  };
  rz.SubstituicaoTributariaICMS = soma("F");
  rz.NaoTributadoICMS = soma("N");
  rz.IsentoICMS = soma("I");
  rz.SubstituicaoTributariaISSQN = soma("FS");
  rz.NaoTributadoISSQN = soma("NS");
  rz.IsentoISSQN = soma("IS");
  // Has to come after all the assignments above and before the text is assembled in the next line.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

}  // namespace vx::fiscalprinter
