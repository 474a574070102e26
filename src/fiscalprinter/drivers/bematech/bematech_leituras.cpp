/*
 * Prints or fetches the printer's reports, changes clock and rounding settings, and assembles the
 * data of the last Z reduction. Printed reports set fsAguardaImpressao before sending, while
 * reports returned as text go through BemaLeituraTexto, which splits the answer into lines.
 * Timeouts grow with the range asked for. GetDadosUltimaReducaoZ decodes one packed answer in
 * either the 'X' or the '7' layout, using position tables from the included .inc, and fills the
 * shared DadosReducaoZClass object before its text is built.
 */
#include <cmath>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/bematech/bematech_comum.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

struct TBemaRetornoDll {
  int32_t Codigo;
  const char* Texto;
};
// Describes where one field of the reduction lies in the digit string. The member pointer lets one
// loop fill many fields, and T lets the same shape serve counters and amounts.
template <class T>
struct TBemaCampoRZ {
  // Layout the row belongs to, 'X' with MFD or '7' without; rows of the other layout are skipped.
  char Mapa;
  T DUVIvUZEDadosRZ::*Campo;
  // Inicio counts digits, not bytes, and starts at 1, as BemaDigitos expects.
  int32_t Inicio, Digitos;
};
struct TBemaBlocoRZ {
  int32_t Inicio, Digitos;
};

}  // namespace

#include "fiscalprinter/drivers/bematech/bematech_dll_rz.inc"

namespace {

// Six digits, the same width as a zero-padded reduction number, so both kinds of range fit the
// same command layout.
std::string BemaDataCurta(platform::TDateTime d) { return core::FormatDateTime("ddmmyy", d); }

int32_t BemaDias(platform::TDateTime de, platform::TDateTime ate) {
  // Whole days only, since the time of day is cut off first: the 1st at 23:00 to the 3rd at 01:00
  // is 2. The absolute value keeps the timeouts built on it from shrinking when the dates come
  // reversed.
  return static_cast<int32_t>(std::fabs(std::trunc(ate) - std::trunc(de)));
}

// `n` digits from position `p` (from 1); short answers give what there is.
std::string BemaDigitos(const std::string& d, int32_t p, int32_t n) {
  // The range test precedes the cast because p - 1 would wrap for p below 1, and substr throws
  // past the end.
  if (p < 1 || static_cast<size_t>(p - 1) >= d.size()) return "";
  return d.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

double BemaValorRZ(const std::string& d, int32_t p, int32_t n) {
  return core::RoundWithDec(2, BemaDigitosValor(BemaDigitos(d, p, n), 2));
}

// The movement date "ddmmyy"; `estrito` raises on a bad one, otherwise it gives 0.
platform::TDateTime BemaDataRZ(const std::string& ddmmyy, bool estrito) {
  int32_t dia = 0, mes = 0, ano = 0;
  const bool numeros = ddmmyy.size() == 6 && TryInteiroECF(ddmmyy.substr(0, 2), dia) &&
                       TryInteiroECF(ddmmyy.substr(2, 2), mes) && TryInteiroECF(ddmmyy.substr(4, 2), ano);
  // Two-digit years are taken as 2000 to 2099. "310224" is made of numbers but names 31 February,
  // so it fails here just as letters would.
  if (numeros && platform::IsValidDate(2000 + ano, mes, dia)) return platform::EncodeDate(2000 + ano, mes, dia);
  if (estrito) throw platform::EConvertError("'" + ddmmyy + "' is not a valid date");
  return 0;
}

}  // namespace

std::string DEZOrUZODivurora::AnalisarRetornoDll(int32_t ARetorno) {
  std::string r = "Cod.: " + std::to_string(ARetorno);
  // The first row with the code supplies the text; an unlisted code still returns its number, as
  // in "Cod.: 99".
  for (const auto& t : kBemaRetornosDll)
    if (t.Codigo == ARetorno) return r + " - " + t.Texto;
  return r;
}

// --- printed readings ---------------------------------------------------------------------------

void DEZOrUZODivurora::LeituraX() {
  // Set before the command goes out, so it already holds while EnviaComando runs.
  fsAguardaImpressao = true;
  EnviaComando("\x06", fpMFD ? 20 : 40);
}

void DEZOrUZODivurora::ReducaoZ(platform::TDateTime DataHora) {
  fsAguardaImpressao = true;
  // A DataHora of 0 sends the bare command with no date. The format uses "nn" for minutes because
  // "mm" is the month.
  EnviaComando("\x05" + (DataHora != 0 ? core::FormatDateTime("ddmmyyhhnnss", DataHora) : std::string()),
               fpMFD ? 30 : 40);
}

void DEZOrUZODivurora::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  fsAguardaImpressao = true;
  // Reductions 5 to 12 send "000005000012" and a timeout of 12 - 5 + 80 = 87. The last letter
  // selects the report: 'I' or 'i' for printing here, 'R' or 'r' in the Serial versions, lower
  // case when simplified.
  EnviaComando("\x08" + BemaZeros(std::to_string(ReducaoInicial), 6) + BemaZeros(std::to_string(ReducaoFinal), 6) +
                   (Simplificada ? "i" : "I"),
               ReducaoFinal - ReducaoInicial + 80);
}

void DEZOrUZODivurora::LeituraMemoriaFiscal(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                            bool Simplificada) {
  fsAguardaImpressao = true;
  EnviaComando("\x08" + BemaDataCurta(DataInicial) + BemaDataCurta(DataFinal) + (Simplificada ? "i" : "I"),
               BemaDias(DataInicial, DataFinal) + 80);
}

// --- readings returned as text ------------------------------------------------------------------

std::string DEZOrUZODivurora::BemaLeituraTexto(const std::string& cmd, int32_t timeout,
                                               std::vector<std::string>& Linhas) {
  // Cleared before sending, so a failed command leaves no lines from an earlier report.
  Linhas.clear();
  // These reports vary in length, so -1 stands in place of a byte count.
  fsBytesResp = -1;
  const std::string r = EnviaComando(cmd, timeout);
  const std::string texto = SubstituiTexto(r, "\r\n", "\n");
  size_t inicio = 0;
  // Blank lines are kept, but a final line break adds no empty line: "A\r\n\r\nB\r\n" gives "A",
  // "" and "B". A last line without a break is still taken. The returned text keeps its original
  // line ends.
  while (inicio < texto.size()) {
    size_t lf = texto.find('\n', inicio);
    if (lf == std::string::npos) lf = texto.size();
    Linhas.push_back(texto.substr(inicio, lf - inicio));
    inicio = lf + 1;
  }
  return r;
}

void DEZOrUZODivurora::LeituraXSerial(std::vector<std::string>& Linhas) { BemaLeituraTexto("E", 10, Linhas); }

void DEZOrUZODivurora::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal,
                                                  std::vector<std::string>& Linhas, bool Simplificada) {
  // Half a unit of timeout per reduction on a base of 30, in integer division: 5 to 12 gives 7 / 2
  // + 30 = 33.
  BemaLeituraTexto("\x08" + BemaZeros(std::to_string(ReducaoInicial), 6) + BemaZeros(std::to_string(ReducaoFinal), 6) +
                       (Simplificada ? "r" : "R"),
                   (ReducaoFinal - ReducaoInicial) / 2 + 30, Linhas);
}

void DEZOrUZODivurora::LeituraMemoriaFiscalSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                                  std::vector<std::string>& Linhas, bool Simplificada) {
  BemaLeituraTexto("\x08" + BemaDataCurta(DataInicial) + BemaDataCurta(DataFinal) + (Simplificada ? "r" : "R"),
                   BemaDias(DataInicial, DataFinal) / 2 + 30, Linhas);
}

void DEZOrUZODivurora::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, std::vector<std::string>& Linhas,
                                        const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  // GetProp may send a command of its own, so it finishes before BemaLeituraTexto prepares
  // fsBytesResp.
  const std::string usuario = GetProp();
  // COO 100 to 150 allows 2 * 50 + 30 = 130.
  BemaLeituraTexto(">EC" + BemaZeros(std::to_string(COOInicial), 6) + BemaZeros(std::to_string(COOFinal), 6) + usuario,
                   2 * (COOFinal - COOInicial) + 30, Linhas);
}

void DEZOrUZODivurora::LeituraMFDSerial(platform::TDateTime DataInicial, platform::TDateTime DataFinal,
                                        std::vector<std::string>& Linhas,
                                        const DUVIvUZETipoDocumentoSet& /*Documentos*/) {
  BemaLeituraTexto(">ED" + BemaDataCurta(DataInicial) + BemaDataCurta(DataFinal),
                   BemaDias(DataInicial, DataFinal) / 2 + 30, Linhas);
}

// --- clock settings -----------------------------------------------------------------------------

void DEZOrUZODivurora::MudaHorarioVerao() { EnviaComando("\x12"); }

void DEZOrUZODivurora::MudaHorarioVerao(bool EHorarioVerao) {
  // The command carries no value and flips the current setting, so it must go out only when the
  // setting differs; sending it regardless would undo a correct one.
  if (GetHorarioVerao() != EHorarioVerao) MudaHorarioVerao();
}

void DEZOrUZODivurora::MudaArredondamento(bool Arredondar) {
  // The byte is appended as a char because a NUL inside a C string literal would end the text and
  // be lost.
  EnviaComando(std::string("'") + (Arredondar ? '\x01' : '\0'));
}

// --- last reduction -----------------------------------------------------------------------------

std::string DEZOrUZODivurora::GetDadosUltimaReducaoZ() {
  // Done first because the object is shared and the loops below add to its lists.
  InitDadosUltimaReducaoZ();
  DUVIvUZEDadosRZ& rz = DadosReducaoZClass();
  // The rate and receipt lists are obtained before fsBytesResp is set, since loading them sends
  // commands that use the same member.
  auto aliquotas = GetAliquotas();
  auto cnfs = GetComprovantesNaoFiscais();
  const char mapa = fpMFD ? 'X' : '7';
  std::string d;
  if (fpMFD) {
    auto relatorios = GetRelatoriosGerenciais();
    rz.DataHoraEmissao = GetDataHoraUltimaReducaoZ();
    fsBytesResp = 621;
    // 621 BCD bytes become 1242 digits, and the table positions refer to those digits.
    d = BematechBCDParaDigitos(EnviaComando("X", 5));
  } else {
    // Without MFD these two counters are asked for separately; -1 marks one that could not be
    // read.
    rz.CRZ = InteiroECFDef(GetNumCRZ(), -1);
    rz.CRO = InteiroECFDef(GetNumCRO(), -1);
    fsBytesResp = 308;
    d = BematechBCDParaDigitos(EnviaComando(">7", 5));
  }
  for (const auto& c : kBemaRZContadores)
    if (c.Mapa == mapa) rz.*c.Campo = InteiroECFDef(BemaDigitos(d, c.Inicio, c.Digitos), 0);
  for (const auto& v : kBemaRZValores)
    if (v.Mapa == mapa) rz.*v.Campo = BemaValorRZ(d, v.Inicio, v.Digitos);
  const TBemaBlocoRZ blocoAliquotas = fpMFD ? kBemaRZXAliquotas : kBemaRZ7Aliquotas;
  for (int32_t k = 0; k < aliquotas->Count(); ++k) {
    // A copy takes the total of the last reduction, so the current total in the printer's own rate
    // list is not overwritten.
    auto a = std::make_shared<DUVIvUZEAliquota>();
    a->Assign(*(*aliquotas)[k]);
    // Totals are 14 digits each and follow the rate slots: the third rate, k = 2, starts 28 digits
    // into the block. This works by list position because CarregaAliquotas keeps zero rates that
    // lie between used ones.
    a->Total = BemaValorRZ(d, blocoAliquotas.Inicio + 14 * k, 14);
    rz.AdicionaAliquota(a);
  }
  if (fpMFD) {
    // The cash withdrawal and supply figures are joined in front of the numbered receipts, making
    // slots 0 and 1 of T and C. Totals take 14 digits a slot and counters 4.
    const std::string T = BemaDigitos(d, kBemaRZXSangriaSuprimentoTotais.Inicio, kBemaRZXSangriaSuprimentoTotais.Digitos) +
                          BemaDigitos(d, kBemaRZXNaoFiscaisTotais.Inicio, kBemaRZXNaoFiscaisTotais.Digitos);
    const std::string C =
        BemaDigitos(d, kBemaRZXSangriaSuprimentoContadores.Inicio, kBemaRZXSangriaSuprimentoContadores.Digitos) +
        BemaDigitos(d, kBemaRZXNaoFiscaisContadores.Inicio, kBemaRZXNaoFiscaisContadores.Digitos);
    for (int32_t k = 0; k < cnfs->Count(); ++k) {
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Assign(*(*cnfs)[k]);
      int32_t indice = 0;
      // "SA" and "SU" are not numbers, so they use their list positions 0 and 1. Numbered kinds
      // use their own index, because blank slots are left out of the list: "03" goes to slot 4,
      // whose total starts at digit 57 and counter at 17, even if "02" is not programmed.
      const int32_t p = TryInteiroECF(c->Indice, indice) ? indice + 1 : k;
      c->Total = BemaValorRZ(T, 14 * p + 1, 14);
      c->Contador = InteiroECFDef(BemaDigitos(C, 4 * p + 1, 4), 0);
      rz.TotalizadoresNaoFiscais->Add(c);
    }
    auto relatorios = GetRelatoriosGerenciais();
    for (int32_t k = 0; k < relatorios->Count(); ++k) {
      auto r = std::make_shared<DUVIvUZERelatorioGerencial>();
      r->Assign(*(*relatorios)[k]);
      r->Contador = InteiroECFDef(BemaDigitos(d, kBemaRZXRelatoriosContadores.Inicio + 4 * k, 4), 0);
      rz.RelatorioGerencial->Add(r);
    }
    // With this layout a bad movement date becomes 0 and the rest of the data is still returned.
    rz.SetDataDoMovimento(BemaDataRZ(BemaDigitos(d, kBemaRZXDataDoMovimento.Inicio, 6), false));
  } else {
    for (int32_t k = 0; k < cnfs->Count(); ++k) {
      auto c = std::make_shared<DUVIvUZEComprovanteNaoFiscal>();
      c->Assign(*(*cnfs)[k]);
      c->Total = BemaValorRZ(d, kBemaRZ7NaoFiscaisTotais.Inicio + 14 * k, 14);
      rz.TotalizadoresNaoFiscais->Add(c);
    }
    // Here a bad movement date raises EConvertError, so no text is built from the answer.
    rz.SetDataDoMovimento(BemaDataRZ(BemaDigitos(d, kBemaRZ7DataDoMovimento.Inicio, 6), true));
  }
  // Runs after the fields and lists are filled and before the text is assembled from them.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

}  // namespace vx::fiscalprinter
