// The emulated printer's other documents: X reading and Z reduction with their report body,
// management report, linked coupon, free lines, non-fiscal receipt, drawer and paper cut.
#include <chrono>
#include <cmath>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

std::string NFRValor(double v) { return core::FormatFloat("###,###,##0.00", v); }
// The POS's amount as the receipt prints it: two decimals, the thousands grouped.
std::string NFRValor(const platform::Decimal& v) {
  return devices::ComMilhares(EscreveCampoECF(v, devices::CampoNumerico("nao_fiscal", 2, 0)));
}

const char* const kNFRNaoLivre = "O Estado da Impressora não é \"LIVRE\"";

}  // namespace

// --- readings ------------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::AddBufferRelatorio() {
  // Label and value travel in one string split by '|', which LinhaLabelValor turns into a single
  // report line.
  auto lv = [this](const std::string& t) { fsBuffer.push_back(LinhaLabelValor(t)); };
  fsBuffer.push_back(LinhaCheia('-'));
  fsBuffer.push_back(LinhaTitulo(" Contadores "));
  lv("Reducoes Z:|" + ZeroFill(fsReducoesZ, 4));
  lv("Leitura  X:|" + ZeroFill(fsLeiturasX, 6));
  lv("Cancelamentos de Cupom:|" + ZeroFill(fsCuponsCancelados, 6));
  lv("COO do Primeiro Cupom:|" + ZeroFill(fsCOOInicial, 6));
  lv("COO do Ultimo Cupom:|" + ZeroFill(fsCOOFinal, 6));
  fsBuffer.push_back(LinhaTitulo(" Totalizadores "));
  double vendido = 0;
  // The sum is rounded after each rate, so binary floating-point drift cannot build up. The same
  // figure feeds both Venda Bruta Diaria and the closing T O T A L line, so the two agree.
  for (const DUVIvUZENaoFiscalAliquota& a : fsAliquotas) vendido = Arredonda2(vendido + a.fsTotalDia);
  lv("Totalizador Geral:|" + NFRValor(fsGrandeTotal));
  lv("Venda Bruta Diaria:|" + NFRValor(vendido));
  fsBuffer.push_back(LinhaTitulo("Total Vendido por Aliquota"));
  // The first three table positions are fixed: 0 is FF, 1 is NN and 2 is II, printed here in the
  // order 0, 2, 1. A table with fewer than three entries makes at() throw, so those entries must
  // exist before any report is built.
  lv("Substituicao Tributaria (FF)|" + NFRValor(fsAliquotas.at(0).fsTotalDia));
  lv("Isencao (II)|" + NFRValor(fsAliquotas.at(2).fsTotalDia));
  lv("Nao Incidencia (NN)|" + NFRValor(fsAliquotas.at(1).fsTotalDia));
  // The remaining rates are numbered by their table position, so the first one, at index 3, prints
  // as 03, followed by S when it is marked as ISS or T otherwise. Reordering the table would
  // change the printed numbers.
  for (size_t i = 3; i < fsAliquotas.size(); ++i)
    lv(ZeroFill(static_cast<int64_t>(i), 2) + "|" + (fsAliquotas[i].fsISS ? "S" : "T") +
       EscreveCampoECF(fsAliquotas[i].fsAliquota, devices::CampoNumerico("nao_fiscal", 2, 0)) + "%|" + NFRValor(fsAliquotas[i].fsTotalDia));
  lv("Total Cancelado R$|" + NFRValor(fsCuponsCanceladosTotal));
  lv("T O T A L   R$|" + NFRValor(vendido));
  fsBuffer.push_back(LinhaTitulo(" Relatorio Gerencial "));
  lv(" Relatorio Geral:|" + ZeroFill(fsNumCER, 6));
  fsBuffer.push_back(LinhaTitulo("Formas de Pagamento"));
  for (const DUVIvUZENaoFiscalFormaPagamento& f : fsFormasPagamento)
    lv(f.fsIndice + "  " + Preenche(f.fsDescricao, 20) + "|" + NFRValor(f.fsTotalDia));
  fsBuffer.push_back(LinhaTitulo("Comprovantes nao Fiscal"));
  for (const DUVIvUZENaoFiscalComprovanteNaoFiscal& c : fsComprovantesNaoFiscais)
    lv(c.fsIndice + "  " + Preenche(c.fsDescricao, 20) + "|" + NFRValor(c.fsTotalDia));
  AddBufferRodape();
}

// The body is buffered before the counter moves, so the paper shows the readings made before this
// one: with fsLeiturasX at 4 it prints 000004 and the register then becomes 5. The snapshot has to
// come before the counter and state changes, so that it holds the old values.
void DUVIvUZENaoFiscal::ListaLeituraX(DUVIvUZEEstado EstadoApos) {
  ZeraBuffer();
  fsBuffer.push_back(LinhaExpandida("LEITURA X"));
  AddBufferRelatorio();
  SalvaEstadoAtual();
  // This must be read before fpEstado is overwritten below, since it depends on the state in which
  // the reading was requested.
  const bool abreDia = fpEstado == estRequerZ || fpEstado == estRequerX;
  EsvaziaDocumento();
  ++fsLeiturasX;
  fpEstado = EstadoApos;
  AbreDocumentoOuRestaura(abreDia);
}

void DUVIvUZENaoFiscal::LeituraX() {
  // A printer waiting for its X reading skips the coupon check, because this reading is what moves
  // it on to estLivre.
  if (GetEstado() != estRequerX) TestaPodeAbrirCupom();
  ListaLeituraX(estLivre);
}

void DUVIvUZENaoFiscal::ReducaoZ(platform::TDateTime /*DataHora*/) {
  // The state on entry is kept because it decides both whether the reduction is allowed and,
  // further down, which state follows it.
  const DUVIvUZEEstado estado = GetEstado();
  if (estado == estBloqueada) throw EZUZiECFErro("Dia já foi fechado. Redução Z já emitida");
  if (estado != estLivre && estado != estRequerZ)
    throw EZUZiECFErro(std::string(kNFRNaoLivre) + " Cancele o último Documento");
  ZeraBuffer();
  fsBuffer.push_back(LinhaExpandida("REDUCAO Z"));
  // The report must be buffered before the day registers are cleared, or its totals would print as
  // zero. It also shows the reduction count before this one: with fsReducoesZ at 11 it prints
  // 0011, and the register then becomes 12.
  AddBufferRelatorio();

  SalvaEstadoAtual();
  EsvaziaDocumento();
  ++fsReducoesZ;
  // A reduction that was pending frees the printer and starts a new day at the current time. One
  // requested from estLivre closes the day instead: the state becomes estBloqueada, and another
  // call in that state is refused above.
  if (estado == estRequerZ) {
    fpEstado = estLivre;
    fsDia = platform::Now();
  } else {
    fpEstado = estBloqueada;
  }
  // These are the registers of the day. The grand total and the GNF and GRG sequences are not
  // reset in this block, while fsNumCER restarts at zero.
  fsCuponsCancelados = 0;
  fsCuponsCanceladosTotal = 0;
  fsVendaBruta = 0;
  fsNumCER = 0;
  for (DUVIvUZENaoFiscalAliquota& a : fsAliquotas) a.fsTotalDia = 0;
  for (DUVIvUZENaoFiscalFormaPagamento& f : fsFormasPagamento) f.fsTotalDia = 0;
  for (DUVIvUZENaoFiscalComprovanteNaoFiscal& c : fsComprovantesNaoFiscais) c.fsTotalDia = 0;
  AbreDocumentoOuRestaura(true);
}

// --- reports -------------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::AbreRelatorioGerencial(int32_t /*Indice*/) {
  const DUVIvUZEEstado estado = GetEstado();
  if (estado != estLivre && estado != estRequerZ && estado != estRequerX) throw EZUZiECFErro(kNFRNaoLivre);
  ++fsNumGNF;
  ++fsNumGRG;
  ++fsNumCER;
  ZeraBuffer();
  // The heading carries the numbers already raised above, so a report opened with fsNumGNF at 7
  // prints GNF:000008.
  fsBuffer.push_back(
      Centraliza("GNF:" + ZeroFill(fsNumGNF, 6) + std::string(9, ' ') + "GRG:" + ZeroFill(fsNumGRG, 6), fpColunas));
  fsBuffer.push_back(LinhaCheia('-'));
  fsBuffer.push_back(Centraliza("NAO E DOCUMENTO FISCAL", fpColunas));
  fsBuffer.push_back(LinhaExpandida("RELATORIO GERENCIAL"));
  fsBuffer.emplace_back();
  SalvaEstadoAtual();
  EsvaziaDocumento();
  // Management reports and linked coupons share this state, which is why FechaRelatorio can close
  // either one.
  fpEstado = estRelatorio;
  AbreDocumentoOuRestaura(false);
}

void DUVIvUZENaoFiscal::LinhaRelatorioGerencial(const std::string& Linha, int32_t /*IndiceBMP*/) {
  const std::string ajustada = AjustaColunas(Linha);
  std::string saida;
  // Each line feed gets a carriage return in front, so "a\nb" goes out as "a\r\nb". The text is
  // sent straight to the port without passing through fsBuffer.
  for (char c : ajustada) {
    if (c == '\n') saida += '\r';
    saida += c;
  }
  ImprimePorta(saida);
}

void DUVIvUZENaoFiscal::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void DUVIvUZENaoFiscal::FechaRelatorio() {
  // With no report open the call does nothing, and prints no footer.
  if (fpEstado != estRelatorio) return;
  ZeraBuffer();
  AddBufferRodape();
  ImprimeBuffer();
  // The footer is already on paper when the registers are saved. If the save throws, the report
  // counts as open again and the caller gets the exception; a later call then passes the guard and
  // prints the footer once more.
  const DUVIvUZEEstado estado = fpEstado;
  fpEstado = estLivre;
  try {
    GravaArqINI();
  } catch (...) {
    fpEstado = estado;
    throw;
  }
}

void DUVIvUZENaoFiscal::AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                           const std::string& /*CodComprovanteNaoFiscal*/, const platform::Decimal& Valor) {
  std::string coo = platform::Trim(COO);
  if (coo.empty()) throw EZUZiECFErro("COO inválido");
  if (GetEstado() != estLivre) throw EZUZiECFErro(kNFRNaoLivre);
  // The payments kept from the last coupon serve as the proof that there is a coupon to link to.
  if (fsPagamentosCupom.empty()) throw EZUZiECFErro("Ultimo Documento não é Cupom");
  // The COO is brought to exactly six characters: "123" becomes "000123", and "12345678" keeps
  // only its first six, "123456".
  coo = coo.size() >= 6 ? coo.substr(0, 6) : std::string(6 - coo.size(), '0') + coo;
  const int32_t posicao = AchaFPGIndiceNaoFiscal(CodFormaPagto);
  if (posicao < 0) throw EZUZiECFErro("Posição de Pagamento: " + CodFormaPagto + " inválida");
  const std::string& forma = fsFormasPagamento[static_cast<size_t>(posicao)].fsDescricao;
  bool usada = false;
  // Knowing the payment method is not enough: it must also have been used in that coupon, matched
  // by its position in fsFormasPagamento.
  for (const DUVIvUZENaoFiscalPagamentoCupom& p : fsPagamentosCupom) usada = usada || p.fsPosFPG == posicao;
  if (!usada) throw EZUZiECFErro("Forma de Pagamento: " + forma + " não foi utilizada no Cupom anterior");

  ++fsNumGNF;
  ++fsNumCDC;
  ZeraBuffer();
  fsBuffer.push_back(
      Centraliza("GNF:" + ZeroFill(fsNumGNF, 6) + std::string(9, ' ') + "CDC:" + ZeroFill(fsNumCDC, 6), fpColunas));
  fsBuffer.emplace_back();
  fsBuffer.push_back(Centraliza("COMPROVANTE NAO FISCAL VINCULADO", fpColunas));
  fsBuffer.emplace_back();
  fsBuffer.push_back(LinhaLabelValor("COO do documento de compra:|" + coo));
  fsBuffer.push_back(
      LinhaLabelValor("VALOR TOTAL DA COMPRA   R$:|" + NFRValor(fswSubTotal)));
  fsBuffer.push_back(LinhaLabelValor(Preenche(forma, 23) + " R$:|" + NFRValor(Valor)));
  fsBuffer.emplace_back();
  SalvaEstadoAtual();
  EsvaziaDocumento();
  fpEstado = estRelatorio;
  AbreDocumentoOuRestaura(false);
}

// --- non-fiscal receipt --------------------------------------------------------------------------

void DUVIvUZENaoFiscal::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                      const std::string& Endereco) {
  TestaPodeAbrirCupom();
  ZeraBuffer();
  const std::string documento = platform::Trim(CPF_CNPJ);
  // Nome and Endereco are printed only along with a document number; when that is blank, both are
  // ignored and the receipt opens without a consumer block.
  if (!documento.empty()) {
    fsBuffer.push_back(LinhaCheia('-'));
    fsBuffer.push_back(Padroniza("CPF/CNPJ Consumidor: " + documento));
    if (!Nome.empty()) fsBuffer.push_back(Padroniza("Nome: " + Nome));
    if (!Endereco.empty()) fsBuffer.push_back(Padroniza("Endereco: " + Endereco));
    fsBuffer.push_back(LinhaCheia('-'));
  }
  SalvaEstadoAtual();
  EsvaziaDocumento();
  fpEstado = estNaoFiscal;
  AbreDocumentoOuRestaura(false);
}

void DUVIvUZENaoFiscal::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) {
  if (fpEstado != estNaoFiscal) throw EZUZiECFErro("Comprovante Não Fiscal não foi aberto");
  // Zero is refused as well as negative amounts.
  if (Valor <= DecimalECF(0)) throw EZUZiECFErro("Erro. Parâmetros inválidos.");
  const int32_t posicao = AchaCNFIndiceNaoFiscal(CodCNF);
  if (posicao < 0) throw EZUZiECFErro("Comprovante Não Fiscal " + CodCNF + " Inválido");
  TestaLimiteEntradas(fsCNFCupom.size(), kMaxEntradasTabela, "comprovantes não fiscais no documento");
  // The new subtotal is worked out and checked before anything is printed, and is stored only
  // after the item has been sent to the printer.
  const platform::Decimal subTotal = ExigeTotalDoCupom(Arredonda2(Valor + fsSubTotal));
  ZeraBuffer();
  // The item number comes from the list before this item joins it, so the first one prints as 001.
  fsBuffer.push_back(LinhaLabelValor(ZeroFill(static_cast<int64_t>(fsCNFCupom.size()) + 1, 3) + "|" +
                                     fsComprovantesNaoFiscais[static_cast<size_t>(posicao)].fsDescricao + "|" +
                                     NFRValor(Valor)));
  AddBufferPedacos(Obs);
  // Printing comes before the snapshot and the register changes, so an exception thrown here
  // leaves the subtotal, day total and item list as they were.
  ImprimeBuffer();

  SalvaEstadoAtual();
  // Subtotal, day total, item list and saved file have to change together. A failure at any of
  // these steps restores the snapshot and passes the exception on.
  try {
    // The printer's own registers, kept in its file as numbers of cents.
    const double valor = Valor.ToDouble();
    fsSubTotal = subTotal;
    DUVIvUZENaoFiscalComprovanteNaoFiscal& k = fsComprovantesNaoFiscais[static_cast<size_t>(posicao)];
    k.fsTotalDia = Arredonda2(valor + k.fsTotalDia);
    fsCNFCupom.push_back({Valor, posicao});
    GravaArqINI();
  } catch (...) {
    RestauraEstadoAnterior();
    throw;
  }
}

// --- drawer and cut ------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::AbreGaveta() {
  // The command is read on first use and then kept in the field, so a changed setting has no
  // effect here while the field is filled. In the default, the hex escape ends at v because that
  // is not a hex digit; a letter from a to f in its place would be absorbed into the byte.
  if (fsGavetaCmd.empty()) fsGavetaCmd = LeComandoImpressora("Comando_Abrir_Gaveta", "\x1Bv\x96");
  ImprimePorta(fsGavetaCmd);
}

void DUVIvUZENaoFiscal::CortaPapel(bool CorteParcial) {
  // Both cut commands are loaded together, and if either is empty both are read again on the next
  // call.
  if (fsCortaPapelCompletoCmd.empty() || fsCortaPapelParcialCmd.empty()) {
    fsCortaPapelCompletoCmd = LeComandoImpressora("Comando_Corta_Papel_Completo", "\x1Bw");
    fsCortaPapelParcialCmd = LeComandoImpressora("Comando_Corta_Papel_Parcial", "\x1Bm");
  }
  const std::string& cmd = CorteParcial ? fsCortaPapelParcialCmd : fsCortaPapelCompletoCmd;
  // An empty command sends nothing, yet the 100 ms pause below still blocks the caller.
  if (!cmd.empty()) ImprimePorta(cmd);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace vx::fiscalprinter
