// The component's non-fiscal receipt steps, withdrawal and supply, and the reversal of
// linked credit/debit receipts. The driver base's composite receipt runs these same steps,
// so their checks hold there too.
#include "core/settings/format_settings.h"
#include "fiscalprinter/component/ecf.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

// The consumer of a sale coupon stays out of a non-fiscal receipt: these arguments only
// reach the printer.
void DUVIvUZE::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) {
  ComandoLOG("AbreNaoFiscal( " + CPF_CNPJ + "," + Nome + "," + Endereco + " )");
  fsECF->AbreNaoFiscal(CPF_CNPJ, Nome, Endereco);
}

void DUVIvUZE::RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& ValorPDV, const std::string& Obs) {
  const std::string codigo = platform::Trim(CodCNF);
  const platform::Decimal Valor = ArredondaPar(ValorPDV, 2);
  const std::string obs = platform::TrimRight(Obs);
  ComandoLOG("RegistraItemNaoFiscal( " + codigo + " , " + TextoDoValor(Valor) + " , " + obs + " )");
  ExigeValorFinito(Valor, "Valor");  // before the look-up, which may read the kinds from the printer
  if (!AchaCNFIndice(codigo)) throw EZUZiECFErro("Comprovante não fiscal: " + codigo + " inválido");
  fsECF->RegistraItemNaoFiscal(codigo, Valor, platform::Utf8ToAnsi(obs));
}

void DUVIvUZE::SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimoPDV, const std::string& MensagemRodape) {
  ExigeValorFinito(DescontoAcrescimoPDV, "DescontoAcrescimo");  // before the message is kept
  const platform::Decimal DescontoAcrescimo = ArredondaPar(DescontoAcrescimoPDV, 2);
  fsMensagemRodape = SubstituiTexto(SubstituiTexto(MensagemRodape, "\r\n", "\n"), "|", "\n");
  ComandoLOG("SubtotalizaNaoFiscal( " + TextoDoValor(DescontoAcrescimo) + " , " + fsMensagemRodape + " )");
  fsECF->SubtotalizaNaoFiscal(DescontoAcrescimo, platform::Utf8ToAnsi(fsMensagemRodape));
}

void DUVIvUZE::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, const platform::Decimal& ValorPDV,
                                        const std::string& Observacao, bool ImprimeVinculado) {
  const std::string codigo = platform::Trim(CodFormaPagto);
  const std::string obs = UmaLinha(Observacao);
  const platform::Decimal Valor = ArredondaPar(ValorPDV, 2);
  ComandoLOG("EfetuaPagamentoNaoFiscal( " + codigo + " , " + TextoDoValor(Valor) + " , " + obs + ", " +
             Bool(ImprimeVinculado) + " )");
  ExigeValorFinito(Valor, "Valor");
  ChecaFormaPagamento(codigo, ImprimeVinculado);
  fsECF->EfetuaPagamentoNaoFiscal(codigo, Valor, platform::Utf8ToAnsi(obs), ImprimeVinculado);
}

// A receipt closed without a note prints the subtotal's message. Unlike a coupon's, the note
// gets no footer block, no consumer lines and no fitting to the printer's lines.
void DUVIvUZE::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  std::string obs = platform::TrimRight(Observacao.empty() ? fsMensagemRodape : Observacao);
  obs = SubstituiTexto(SubstituiTexto(obs, "\r\n", "\n"), "|", "\n");
  ComandoLOG("FechaNaoFiscal( " + obs + " )");
  fsECF->FechaNaoFiscal(DecodificarTagsFormatacao(obs), IndiceBMP);
  LimpaDadosCupom();
}

void DUVIvUZE::CancelaNaoFiscal() {
  ComandoLOG("CancelaNaoFiscal");
  fsECF->CancelaNaoFiscal();
}

void DUVIvUZE::Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                       const std::string& DescricaoFPG, int32_t IndiceBMP) {
  MovimentoDeCaixa("Sangria", "SANGRIA", &DUVIvUZEClass::Sangria, Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}

void DUVIvUZE::Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& DescricaoCNF,
                          const std::string& DescricaoFPG, int32_t IndiceBMP) {
  MovimentoDeCaixa("Suprimento", "SUPRIMENTO", &DUVIvUZEClass::Suprimento, Valor, Obs, DescricaoCNF, DescricaoFPG,
                   IndiceBMP);
}

// The driver finds the receipt kind and the payment form by these descriptions. Only an
// empty one takes the default: a blank is the caller's own description.
void DUVIvUZE::MovimentoDeCaixa(const char* operacao, const char* cnfPadrao, TMovimentoDeCaixa movimento,
                                const platform::Decimal& ValorPDV, const std::string& Obs, const std::string& DescricaoCNF,
                                const std::string& DescricaoFPG, int32_t IndiceBMP) {
  const platform::Decimal Valor = ArredondaPar(ValorPDV, 2);
  const std::string obs = platform::TrimRight(Obs);
  const std::string cnf = DescricaoCNF.empty() ? cnfPadrao : DescricaoCNF;
  const std::string fpg = DescricaoFPG.empty() ? "DINHEIRO" : DescricaoFPG;
  ComandoLOG(std::string(operacao) + "( " + TextoDoValor(Valor) + ", " + obs + ", " + cnf + ", " + fpg + " )");
  ExigeValorFinito(Valor, "Valor");
  ((*fsECF).*movimento)(Valor, platform::Utf8ToAnsi(obs), cnf, fpg, IndiceBMP);
}

int32_t DUVIvUZE::EstornaCCD(bool Todos) {
  ComandoLOG("EstornaCCD( " + Bool(Todos) + " )");
  return fsECF->EstornaCCD(Todos);
}

}  // namespace vx::fiscalprinter
