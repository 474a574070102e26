// The Sweda documents other than the fiscal coupon: non-fiscal receipts, linked coupons,
// management reports, line feed and cut, the drawer and the cheque printer.
#include <cmath>
#include <cstdio>

#include "core/functions.h"
#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/sweda/sweda.h"
#include "fiscalprinter/drivers/sweda/sweda_comum.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// TDateTime counts in days, so a number of seconds times this constant can be compared with the
// difference of two clock readings.
constexpr double kSwedaDocSegundo = 1.0 / 86400.0;

std::string SwedaDocCentavos(const platform::Decimal& valor, int largura) {
  return EscreveCampoECF(valor, devices::CampoNumerico("sweda", 2, largura));
}

// "Enviando %s  %dª Via " filled with the document and the copy.
std::string SwedaViaMsg(const std::string& modelo, const std::string& tipo, int32_t via) {
  const size_t s = modelo.find("%s"), d = modelo.find("%d");
  // A template that lacks either mark, or has %d before %s, is returned unchanged. With "Cupom
  // Vinculado" and copy 2 the usual one becomes "Enviando Cupom Vinculado  2ª Via ".
  if (s == std::string::npos || d == std::string::npos || d < s) return modelo;
  return modelo.substr(0, s) + tipo + modelo.substr(s + 2, d - s - 2) + std::to_string(via) + modelo.substr(d + 2);
}

// True for plain digits with optional blanks around them. Empty text, a sign or a decimal point
// gives false, and callers then use a fallback instead of converting the text.
bool SwedaNumerico(const std::string& texto) {
  const std::string t = platform::Trim(texto);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

void DUVIvUZESweda::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {
  // The receipt opens with its first item.
}

void DUVIvUZESweda::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  // Only the first item finds the printer outside estNaoFiscal and sends the opening command;
  // later items go straight to the "07" line below.
  if (GetEstado() != estNaoFiscal) {
    std::string titulo;
    if (SwedaNumerico(CodCNF)) {
      // The receipt opens under the title that governs the item, so the search goes backwards from
      // the item's own index. For "05" it tries 04, 03, 02 and 01, and stops at the first kind
      // marked with '&' or at the first index that is not registered.
      for (int64_t i = SwedaNumero(CodCNF) - 1; i >= 1; --i) {
        const auto cnf = AchaCNFIndice(SwedaDigitos(i, 2));
        if (!cnf) break;
        if (platform::Utf8ToAnsi(cnf->Descricao).substr(0, 3).find('&') != std::string::npos) {
          titulo = cnf->Indice;
          break;
        }
      }
    }
    // With no title above it, or with a code that is not a number, the item's own code opens the
    // receipt.
    if (titulo.empty()) titulo = CodCNF;
    fsAguardaImpressao = true;
    EnviaComando("19" + titulo, versao == swdST ? 5 : 15);
    // Reset only when this call opened the receipt, so a further item does not disturb it.
    fsTotalPago = -1;
  }
  EnviaComando("07" + CodCNF + SwedaDocCentavos(Valor, 12) + (versao >= swdB ? std::string(40, ' ') : ""));
}

void DUVIvUZESweda::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto, const std::string&,
                                       const platform::Decimal&) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  // A COO that is not a number becomes four blanks, so that the payment code after it keeps its
  // column.
  const std::string coo = SwedaNumerico(COO) ? SwedaDigitos(SwedaNumero(COO), 4) : std::string(4, ' ');
  // Kept beyond this call because ListaCupomVinculado sends the same text again to open further
  // copies on the older versions. The suffix built below is not part of it.
  fsCMDVinculado = coo + CodFormaPagto;
  const std::string parcelas =
      versao == swdB || versao == swdD || versao == swdST ? std::string(20, ' ') + "01" : std::string();
  fsAguardaImpressao = true;
  EnviaComando("1900" + fsCMDVinculado + parcelas, versao == swdST ? 5 : 10);
  // The flag is set only once the printer has reached the non-fiscal state. FechaRelatorio reads
  // it later to decide on an extra step for one firmware.
  EsperaEstado({estNaoFiscal}, 2000);
  fsEmVinculado = true;
}

void DUVIvUZESweda::LinhaCupomVinculado(const std::string& Linha) {
  ImprimirLinhaALinha(platform::Utf8ToAnsi(Linha), "080");
}

void DUVIvUZESweda::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  ImprimirLinhaALinha(platform::Utf8ToAnsi(Linha), "080");
}

void DUVIvUZESweda::ListaCupomVinculado(const std::vector<std::string>& Relatorio, int32_t Vias) {
  // The version values are ordered, so this test takes in swdC and those after it, which use the
  // base class's handling of copies.
  if (GetVersaoSweda() >= swdC) {
    DUVIvUZEClass::ListaCupomVinculado(Relatorio, Vias);
    return;
  }
  // The older printers take one linked coupon per copy: each further copy opens its own.
  for (int32_t via = 1; via <= Vias; ++via) {
    FormMsgPinta(SwedaViaMsg("Enviando %s  %dª Via ", "Cupom Vinculado", via));
    for (const auto& linha : Relatorio) LinhaCupomVinculado(linha.substr(0, static_cast<size_t>(fpColunas)));
    // The last copy opens nothing after it. With three copies, AbreCupomVinculado opened the first
    // and this branch opens the other two.
    if (via < Vias) {
      PulaLinhas(0);
      EnviaComando("1900" + fsCMDVinculado);
    }
  }
  // One close is sent per copy, matching the coupons opened above, with a pause between closes but
  // none after the last.
  for (int32_t via = 1; via <= Vias; ++via) {
    FechaRelatorio();
    if (via < Vias) PausarRelatorio(via);
  }
}

void DUVIvUZESweda::AbreRelatorioGerencial(int32_t Indice) {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  const int32_t T = versao == swdST ? 10 : 50;
  std::string parametro = "S";
  // Index 0 or below sends "S" alone. A positive index must be in the list of kinds, and its
  // description follows in 15 columns; an unknown index throws before the printer receives
  // anything.
  if (Indice > 0) {
    const auto rg = AchaRGIndice(SwedaDigitos(Indice, 2));
    if (!rg) throw EZUZiECFErro("Relatório Gerencial: " + std::to_string(Indice) + " não foi cadastrado.");
    parametro += SwedaPreenche(platform::Utf8ToAnsi(rg->Descricao), 15);
  }
  fsAguardaImpressao = true;
  // The minimum wait is set before the command goes out, so it is counted from the start of the
  // report and not from the reply.
  if (versao < swdST) EsperaMinimaRelatorio();
  EnviaComando("13" + parametro, T);
}

void DUVIvUZESweda::ListaRelatorioGerencial(const std::vector<std::string>& Relatorio, int32_t Vias,
                                            int32_t /*Indice*/) {
  // Here the copies share one open report, unlike the linked coupons of the older versions: they
  // are parted by a line feed and a cut, and the report is closed once at the end. The calls go
  // through Owner() and not directly to this object.
  const bool nova = GetVersaoSweda() >= swdC;
  for (int32_t via = 1; via <= Vias; ++via) {
    FormMsgPinta(SwedaViaMsg(nova ? fsMsgRelatorio : "Enviando %s  %dª Via ", "Relatório Gerencial", via));
    for (const auto& linha : Relatorio)
      Owner().LinhaRelatorioGerencial(linha.substr(0, static_cast<size_t>(fpColunas)), 0);
    if (via < Vias) {
      Owner().PulaLinhas(0);
      Owner().CortaPapel(false);
      if (nova) PausarRelatorio(via);
    }
  }
  FormMsgPinta(nova ? "Fechando Relatório Gerencial" : "Imprimindo Relatório Gerencial");
  Owner().FechaRelatorio();
}

void DUVIvUZESweda::FechaRelatorio() {
  const DUVIvUZESwedaVersao versao = GetVersaoSweda();
  // What is sent to close depends on what the printer says is open. If the status is not valid,
  // neither closing command goes out.
  const StatusSweda s = LeStatus();
  const bool firmware11 = versao == swdB && platform::Trim(fsNumVersao) == "1.1";
  std::string parametro;
  if (versao == swdST)
    parametro = "N";
  else if ((versao == swdB && !firmware11) || versao == swdC)
    parametro = "NN";
  bool espera = false;
  if (s.Valido) {
    // The status reply has its letter at position 7 up to swdA and at 10 afterwards. The code of
    // the last document is nine places further on, so at 16 or 19.
    const size_t letra = versao <= swdA ? 7 : 10;
    const std::string ultimo = SwedaTrecho(s.Resposta, letra + 9, 2);
    // A non-fiscal document is closed unless the letter is 'C'. A last document "08" within
    // "VENDAS" is closed whatever the letter says.
    if ((s.Letra != 'C' && s.Transacao == "N.FISCAL") || (ultimo == "08" && s.Transacao == "VENDAS")) {
      fsAguardaImpressao = true;
      EnviaComando("12" + parametro, 10);
      // On swdD the first close goes out without a parameter and is followed by a second one with
      // "N"; only then is the free state awaited.
      if (versao == swdD) {
        fsAguardaImpressao = true;
        EnviaComando("12N", 10);
        espera = true;
      }
    } else if (s.Letra != 'C' && s.Transacao == "LEIT. X") {
      fsAguardaImpressao = true;
      EnviaComando("08", 10);
      espera = true;
    }
  }
  // The flag is cleared before the commands, so a failure does not make the next close repeat
  // them. Errors are swallowed because the document itself has already been dealt with above.
  if (firmware11 && fsEmVinculado) {
    fsEmVinculado = false;
    try {
      EnviaComando("13N");
      GetDataHora();
    } catch (const std::exception&) {
    }
  }
  if (espera) EsperaEstado({estLivre}, 2000);
}

void DUVIvUZESweda::PulaLinhas(int32_t NumLinhas) {
  // Zero asks for the configured distance between coupons. The command has room for one digit,
  // hence the limit of 9: a request for 12 lines sends "0899", or "089D9" on swdA.
  if (NumLinhas == 0) NumLinhas = fsLinhasEntreCupons;
  NumLinhas = std::clamp(NumLinhas, 0, 9);
  EnviaComando((GetVersaoSweda() == swdA ? "089D" : "089") + std::to_string(NumLinhas));
}

void DUVIvUZESweda::CortaPapel(bool CorteParcial) {
  // With fpMFD set the printer's own cut command is used and CorteParcial has no effect; otherwise
  // the base class decides.
  if (fpMFD)
    EnviaComando("087");
  else
    DUVIvUZEClass::CortaPapel(CorteParcial);
}

void DUVIvUZESweda::AbreGaveta() {
  const char m = fsModeloSweda;
  try {
    // The opening command depends on the model letter. A failure is not reported to the caller,
    // who only sees a short pause.
    EnviaComando(m == 'B' || m == 'C' || m == 'E' || m == 'H' ? "21" : "42");
  } catch (const std::exception&) {
    SwedaPausa(300);
  }
}

bool DUVIvUZESweda::GetGavetaAberta() {
  return EnviaComando(fsModeloSweda == 'B' ? "22" : "43").rfind(".+G000", 0) == 0;
}

bool DUVIvUZESweda::GetPoucoPapel() {
  fsOldSeq.clear();
  // GetChequePronto sends the same query: the sixth character tells about the paper, the fifth
  // about the cheque.
  return SwedaTrecho(EnviaComando("23"), 6, 1) == "5";
}

bool DUVIvUZESweda::GetChequePronto() { return SwedaTrecho(EnviaComando("23"), 5, 1) == "0"; }

void DUVIvUZESweda::CancelaImpressaoCheque() { EnviaComando("25"); }

void DUVIvUZESweda::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                  const std::string& Favorecido, const std::string& Cidade, platform::TDateTime Data,
                                  const std::string& Observacao) {
  // Checked before anything is sent, so a missing cheque leaves the printer untouched.
  if (!GetChequePronto()) throw EZUZiECFErro("Cheque não está posicionado");
  const int64_t banco = SwedaNumerico(Banco) ? SwedaNumero(Banco) : 1;
  // The cheque takes two commands. This one hands over payee, city and the currency's singular and
  // plural in fixed columns; "24" below brings bank, value, note and date and does the printing.
  EnviaComando("44" + SwedaPreenche(platform::Utf8ToAnsi(Favorecido), 80) +
               SwedaPreenche(platform::Utf8ToAnsi(Cidade), 30) + SwedaPreenche("Real", 20) +
               SwedaPreenche("Reais", 20));
  SwedaPausa(300);
  const auto d = platform::DecodeDateTime(Data);
  char data[16];
  // Day, month and four-digit year without separators: 5 March 2024 gives "05032024". The
  // remainders keep the text at eight characters.
  std::snprintf(data, sizeof data, "%02d%02d%04d", d.Day % 100, d.Month % 100, d.Year % 10000);
  const std::string imprime = "24" + SwedaDigitos(banco, 3) + SwedaDocCentavos(Valor, 12) + " " +
                              SwedaPreenche(platform::Utf8ToAnsi(Observacao), 120) + "4" + data;
  const bool retentar = fsRetentar;
  fsRetentar = false;
  // Puts fsRetentar back on every way out, including an exception from the printing command and
  // the returns inside the loop. The cheque queries below also run with it off.
  struct RestauraRetentar {
    bool& campo;
    bool valor;
    ~RestauraRetentar() { campo = valor; }
  } restaura{fsRetentar, retentar};

  platform::TDateTime inicio = platform::Now();
  fsAguardaImpressao = true;
  EnviaComando(imprime, 25);
  // Model B is sent the printing command twice, and the removal time counts from the second.
  if (fsModeloSweda == 'B') {
    inicio = platform::Now();
    fsAguardaImpressao = true;
    EnviaComando(imprime, 25);
  }
  int32_t W = fsEsperaRemocaoCheque;
  for (;;) {
    bool presente = true;
    // GetChequePronto now serves to see whether the cheque is still there. A failed query counts
    // as still there and is tried again. A wait of 0 seconds skips the polling and asks the
    // operator at once.
    while (presente && platform::Now() - inicio < W * kSwedaDocSegundo) {
      try {
        presente = GetChequePronto();
      } catch (const std::exception&) {
        SwedaPausa(100);
      }
    }
    if (!presente) return;
    // Any answer but OK ends the wait without an error. OK grants five more seconds of polling
    // before the question returns.
    if (core::Pergunta("Favor remover o cheque e pressionar OK", fpModeloStr, core::TOperadorBotoes::obOKCancela) !=
        core::TOperadorResposta::orOK)
      return;
    W = 5;
    inicio = platform::Now();
  }
}

std::string DUVIvUZESweda::LeituraCMC7() {
  std::string resultado;
  // Other printers get an empty result without being asked.
  if (fpMFD && GetVersaoSweda() == swdST) {
    const std::string r = EnviaComando("492", 13);
    // Drops the leading ".{" and the last character, so ".{123}" gives "123". The size test keeps
    // the subtraction from wrapping below zero.
    if (r.rfind(".{", 0) == 0 && r.size() >= 3) resultado = r.substr(2, r.size() - 3);
  }
  SwedaPausa(100);
  return resultado;
}

}  // namespace vx::fiscalprinter
