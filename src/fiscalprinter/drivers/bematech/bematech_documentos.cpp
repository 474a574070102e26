/*
 * Issues the printer's documents other than the sale coupon, and drives the cheque printing,
 * drawer, paper cutter and needles. With fs25MFD, the steps of a non-fiscal receipt go to the
 * printer as they are called. Without it, they only fill fsNFCodCNF, fsNFValor and fsNFCodFPG, and
 * FechaNaoFiscal turns these into one command through NaoFiscalCompleto. Linked coupons and
 * reports share BemaLinhas, which splits the text and differs between them only by the prefix.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/cheque/chq_modelos_banco.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/bematech/bematech.h"
#include "fiscalprinter/drivers/bematech/bematech_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

// --- non-fiscal receipt ------------------------------------------------------------------------

void DEZOrUZODivurora::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                     const std::string& Endereco) {
  fsTotalizadoresParciais.clear();
  if (fs25MFD) {
    std::string doc = platform::TrimRight(CPF_CNPJ), nome = Nome, endereco = Endereco;
    if (!doc.empty()) {
      doc = BemaTexto(doc, 29);
      if (!platform::Trim(Nome).empty()) {
        nome = BemaTexto(Nome, 30);
        if (!platform::Trim(Endereco).empty()) endereco = BemaTexto(Endereco, 80);
      }
    }
    fsAguardaImpressao = true;
    EnviaComando("M" + doc + nome + endereco, 5);
  }
  // Forgets an item left by a receipt that was never closed; otherwise RegistraItemNaoFiscal would
  // refuse the first item of this one.
  fsNFValor = DecimalECF(0);
  fsNFCodCNF.clear();
}

void DEZOrUZODivurora::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& /*Obs*/) {
  fsTotalizadoresParciais.clear();
  if (fs25MFD) {
    // "SA" and "SU" are replaced by the printer's codes 29 and 30; other codes go as received.
    const std::string cod = CodCNF == "SA" ? "29" : CodCNF == "SU" ? "30" : CodCNF;
    EnviaComando("N" + cod + BemaNumero(Valor, 2, 14));
    fsNFValor = DecimalECF(0);
    fsNFCodCNF.clear();
    return;
  }
  // The stored code doubles as the sign that an item is already held, since the single command
  // sent at the end has room for only one.
  if (!fsNFCodCNF.empty()) throw EZUZiECFErro("Essa versão de ECF apenas permite o registro de 1 Item não Fiscal");
  fsNFCodCNF = CodCNF;
  fsNFValor = Valor;
}

void DEZOrUZODivurora::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  fsTotalizadoresParciais.clear();
  if (fs25MFD) {
    EnviaComando(std::string("O") + (DescontoAcrescimo.Negativo() ? "d" : "a") +
                 BemaNumero(DescontoAcrescimo.Abs(), 2, 14));
    return;
  }
  // The receipt's one item with its discount or increase, exact, a half cent up as before.
  const platform::Decimal valor = ArredondaLongeDoZero(fsNFValor + DescontoAcrescimo, 2);
  // A discount larger than the item leaves zero: 10.00 with -12.00 gives -2.00, held as 0.
  // FechaNaoFiscal then refuses the receipt.
  fsNFValor = valor.Negativo() ? DecimalECF(0) : valor;
}

void DEZOrUZODivurora::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& Valor,
                                                const std::string& Observacao, bool ImprimeVinculado) {
  fsTotalizadoresParciais.clear();
  fsNFCodFPG.clear();
  if (fs25MFD) {
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, 0);
    return;
  }
  // Only the code is kept, and a second payment replaces the first. The amount sent at closing is
  // the item's, not the one given here.
  fsNFCodFPG = CodFormaPagto;
}

void DEZOrUZODivurora::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  fsTotalizadoresParciais.clear();
  if (fs25MFD) {
    FechaCupom(Observacao, IndiceBMP);
    return;
  }
  // The receipt is copied and cleared before anything can throw, so a failed closing leaves no
  // item behind to block the next receipt.
  const std::string cnf = fsNFCodCNF, fpg = fsNFCodFPG;
  const platform::Decimal valor = fsNFValor;
  fsNFCodCNF.clear();
  fsNFCodFPG.clear();
  fsNFValor = DecimalECF(0);
  // With no item or no payment form held, the closing ends quietly and sends nothing.
  if (cnf.empty() || fpg.empty()) return;
  // A receipt of no value would close without printing: the caller must not take that for done.
  if (valor <= DecimalECF(0)) throw EZUZiECFErro("Erro. Parâmetros inválidos.");
  NaoFiscalCompleto(cnf, valor, fpg, Observacao, 0);
}

void DEZOrUZODivurora::CancelaNaoFiscal() {
  // Without fs25MFD nothing has been sent yet, so there is nothing to cancel on the printer; the
  // next AbreNaoFiscal clears the held item.
  if (fs25MFD) EnviaComando("Q");
}

void DEZOrUZODivurora::NaoFiscalCompleto(const std::string& CodCNF, const platform::Decimal& Valor,
                                         const std::string& CodFormaPagto, const std::string& Obs,
                                         int32_t IndiceBMP) {
  fsTotalizadoresParciais.clear();
  if (fs25MFD) {
    DUVIvUZEClass::NaoFiscalCompleto(CodCNF, Valor, CodFormaPagto, Obs, IndiceBMP);
    return;
  }
  // The command carries the payment form's description, not its code, so the form must be found
  // before anything is sent.
  const auto fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EZUZiECFErro("Forma de pagamento: " + CodFormaPagto + " não encontrada");
  fsAguardaImpressao = true;
  EnviaComando("\x19" + CodCNF + BemaNumero(Valor, 2, 14) + BemaTexto(fpg->Descricao, 16), 13);
}

// --- linked coupon and report ------------------------------------------------------------------

void DEZOrUZODivurora::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                          const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& Valor) {
  fsTotalizadoresParciais.clear();
  const auto fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EZUZiECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  const std::string coo = BemaZeros(platform::Trim(COO), 6);
  const std::string descricao = BemaTexto(CodificarPaginaDeCodigoECF(fpg->Descricao), 16);
  // The amount's field is written before anything goes: an amount the field cannot hold (or a
  // negative one) is refused, never left out in favour of the short form.
  const std::string valor = !Valor.Zero() ? BemaNumero(Valor, 2, 14) : std::string();
  // The long form, with amount and coupon number, needs fs25MFD or a version above 309. A zero
  // amount goes straight to the short form, which is also the second try when the printer refuses
  // the long one.
  if (!valor.empty() && (fs25MFD || InteiroECFDef(GetNumVersao(), 0) > 309)) {
    try {
      fsAguardaImpressao = true;
      EnviaComando("B" + descricao + valor + coo, 10);
      return;
    } catch (const EZUZiECFErro&) {  // NOLINT(bugprone-empty-catch): the short form follows
    }
  }
  fsAguardaImpressao = true;
  EnviaComando("B" + descricao, 10);
}

void DEZOrUZODivurora::BemaLinhas(const std::string& Linha, char prefixo) {
  // Line ends are unified before the text is fitted to the printer's columns, because the
  // splitting below looks only for '\n'.
  const std::string texto = AjustaLinhas(SubstituiTexto(Linha, "\r\n", "\n"), fpColunas, 0);
  if (!fpTermica) {
    ImprimirLinhaALinha(texto, std::string(1, prefixo));
    return;
  }
  // A thermal printer takes up to 620 characters a command, cut after a whole line.
  constexpr size_t kBemaMaxBloco = 620;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t n = texto.size() - inicio;
    if (n > kBemaMaxBloco) {
      // The search goes backwards from the last character that fits. With line ends at offsets 580
      // and 630 from the start, it finds 580 and the block takes 581 characters, line end
      // included. A result before the start belongs to an earlier block, so the text is then cut
      // at 620.
      const size_t lf = texto.rfind('\n', inicio + kBemaMaxBloco - 1);
      n = lf == std::string::npos || lf < inicio ? kBemaMaxBloco : lf - inicio + 1;
    }
    const std::string bloco = texto.substr(inicio, n);
    // Allows one unit of time for every four lines. A block of 20 lines gets 5 and waits for the
    // printing; below 16 lines the flag is switched off.
    const auto timeout = static_cast<int32_t>(std::count(bloco.begin(), bloco.end(), '\n') / 4);
    fsAguardaImpressao = timeout > 3;
    EnviaComando(std::string(1, prefixo) + bloco, timeout);
    inicio += n;
  }
}

void DEZOrUZODivurora::LinhaCupomVinculado(const std::string& Linha) { BemaLinhas(Linha, 'C'); }

void DEZOrUZODivurora::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  BemaLinhas(Linha, '\x14');
}

void DEZOrUZODivurora::AbreRelatorioGerencial(int32_t Indice) {
  fsTotalizadoresParciais.clear();
  const std::string indice = BemaZeros(std::to_string(std::max(0, Indice)), 2);
  fsAguardaImpressao = true;
  // A numbered report must be registered, and is looked up by its two digits, 2 as "02". Index 0,
  // or a printer without fpMFD, opens the default report with the code that also prefixes its
  // lines.
  if (fpMFD && Indice > 0) {
    if (!AchaRGIndice(indice)) throw EZUZiECFErro("Relatório Gerencial: " + indice + " não foi cadastrado.");
    EnviaComando("S" + indice, 10);
  } else {
    EnviaComando("\x14", 30);
  }
}

void DEZOrUZODivurora::FechaRelatorio() {
  fsAguardaImpressao = true;
  EnviaComando("\x15", 10);
}

// --- cheque, drawer, cut, application, needles ------------------------------------------------

void DEZOrUZODivurora::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                     const std::string& Favorecido, const std::string& Cidade, platform::TDateTime Data,
                                     const std::string& Observacao) {
  // The amount's field before anything goes: an amount it cannot hold is refused.
  const std::string valor = BemaNumero(Valor.Abs(), 2, 14);
  // Passing through a number drops zeros or blanks of the caller's, so "1" and "0001" both look up
  // "001".
  const std::string banco = BemaZeros(std::to_string(core::StrToInt(platform::Trim(Banco))), 3);
  std::string cidade = platform::Trim(Cidade).substr(0, 27);
  // Aligns the city to the right in 27 characters. The cut above must come first: with a longer
  // text this unsigned subtraction would wrap around.
  cidade.insert(0, 27 - cidade.size(), ' ');
  // The models are created at the first cheque and kept for the following ones.
  if (!fsModelosCheque) fsModelosCheque = std::make_shared<devices::TZUZiCHQModelos>();
  const auto m = fsModelosCheque->AchaModeloBanco(banco);
  if (!m) throw EZUZiECFErro("Modelo de cheque do Banco: " + banco + " não encontrado");
  std::string layout;
  // Eight columns and then five lines, each sent as one raw byte: column 10 is the character with
  // code 10, not the text "10". The order is the command's layout.
  for (int32_t v : {m->fsColunaValor, m->fsColunaExtenso1, m->fsColunaExtenso2, m->fsColunaFavorecido,
                    m->fsColunaLocal, m->fsColunaDia, m->fsColunaMes, m->fsColunaAno, m->fsLinhaValor,
                    m->fsLinhaExtenso1, m->fsLinhaExtenso2, m->fsLinhaFavorecido, m->fsLinhaLocal})
    layout += static_cast<char>(v);
  EnviaComando("9" + valor + BemaTexto(Favorecido, 45) + cidade +
               core::FormatDateTime("ddmmyyyy", Data) + layout + Observacao.substr(0, 120));
}

void DEZOrUZODivurora::CancelaImpressaoCheque() { EnviaComando(">1"); }

bool DEZOrUZODivurora::GetChequePronto() {
  fsBytesResp = 1;
  const std::string r = EnviaComando(">0");
  // Bit 0x20 means not ready. An empty reply counts as ready, whereas GetGavetaAberta takes one as
  // a closed drawer.
  return r.empty() || (static_cast<unsigned char>(r[0]) & 0x20) == 0;
}

void DEZOrUZODivurora::AbreGaveta() {
  // The literal is split because 'd' is a hexadecimal digit and would otherwise be read as part of
  // the \x16 escape.
  EnviaComando("\x16" "d");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool DEZOrUZODivurora::GetGavetaAberta() {
  fsBytesResp = 1;
  const std::string r = EnviaComando("\x17");
  return !r.empty() && r[0] != '\0';
}

void DEZOrUZODivurora::CortaPapel(bool CorteParcial) {
  if (!fpMFD) {
    DUVIvUZEClass::CortaPapel(CorteParcial);
    return;
  }
  // The cut travels as a line of the report, so it can only be sent while one is open; in other
  // states the call does nothing.
  if (GetEstado() != estRelatorio) return;
  try {
    LinhaRelatorioGerencial(std::string("\x1B") + (CorteParcial ? "m" : "w"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const EZUZiECFErro&) {
    // Only a refusal with this status bit falls back to the base class's cut; other errors go to
    // the caller.
    if ((fsST1 & 0x04) == 0) throw;
    DUVIvUZEClass::CortaPapel(CorteParcial);
  }
}

void DEZOrUZODivurora::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  // Two fields of 42 characters, the MD5 first. GetPAF answers with this padded copy without
  // asking the printer.
  fsPAF = BemaTexto(MD5, 42) + BemaTexto(NomeVersao, 42);
  EnviaComando(">@" + fsPAF);
}

std::string DEZOrUZODivurora::GetPAF() { return fsPAF; }

void DEZOrUZODivurora::ImpactoAgulhas(int32_t NivelForca) {
  // A version that cannot be read counts as 0 and is refused as well.
  if (fs25MFD || InteiroECFDef(GetNumVersao(), 0) < 310)
    throw EZUZiECFErro("Comando para aumentar o impacto das agulhas não disponível neste modelo de ECF.");
  // Values outside the range are brought to its nearest end: 0 goes as 1, and 9 as 3.
  EnviaComando("|" + std::to_string(std::clamp(NivelForca, 1, 3)));
}

}  // namespace vx::fiscalprinter
