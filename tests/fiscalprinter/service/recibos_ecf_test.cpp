// The fiscal printer service's receipts other than the sale coupon, called over loopback HTTP
// on a printer played on a pseudo-terminal: a whole non-fiscal receipt, management reports,
// linked receipt lines and cheques.
#include <gtest/gtest.h>

#include "servico_ecf.h"

namespace vx::fiscalprinter::testing {
namespace {

using Passos = std::vector<std::pair<const char*, std::string>>;

void TodosAceitos(const Passos& passos) {
  for (const auto& [op, params] : passos) EXPECT_EQ(ServicoECF::Retorno(op, params), "1") << op << ": "
                                                                                           << ServicoECF::UltimoErro();
}

TEST_F(ServicoECF, ANonFiscalReceiptAnswersOneAtEveryStepAndSendsTheCommandsInOrder) {
  ImpressoraPty impressora;
  Ativa(impressora);
  TodosAceitos({
      {"ECF_AbreNaoFiscal", "<CPF_CNPJ>111</CPF_CNPJ><Nome>ANA</Nome><Endereco>RUA A</Endereco>"},
      {"ECF_RegistraItemNaoFiscal", "<CodCNF> 01 </CodCNF><Valor>10.125</Valor><Obs>TROCO</Obs>"},
      {"ECF_SubtotalizaNaoFiscal", "<DescontoAcrescimo>0</DescontoAcrescimo><MensagemRodape/>"},
      {"ECF_EfetuaPagamentoNaoFiscal",
       "<CodFormaPagto>01</CodFormaPagto><Valor>10.12</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>"},
      {"ECF_FechaNaoFiscal", "<Observacao>FIM</Observacao><IndiceBMP>2</IndiceBMP>"},
  });
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "AN111|ANA|RUA A", "RN01|10.12|TROCO", "SN0.00",
                                                             "PN01|10.12", "FNFIM|2"}));
  EXPECT_FALSE(impressora.Intercalou());
}

TEST_F(ServicoECF, ManagementReportsWholeAndLineByLine) {
  ImpressoraPty impressora;
  Ativa(impressora);
  // The whole report: whatever was left open is closed, the kind opened, the lines printed
  // in one copy, and the report closed; an empty list still runs it.
  TodosAceitos({{"ECF_RelatorioGerencial",
                 "<linhas><item>TOTAL</item><item>FIM</item></linhas><Vias>1</Vias><Indice>3</Indice>"},
                {"ECF_RelatorioGerencial", "<linhas/><Vias>1</Vias><Indice>4</Indice>"}});
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "FR", "AR3", "RLTOTAL\r\nFIM|0", "FR", "FR", "AR4",
                                                             "RL|0", "FR"}));

  // A line with no report open: the printer's refusal is the last error, and the line
  // reached it as sent, its tags untranslated.
  impressora.Responde("RL<n>TOTAL</n>|1", "Relatorio nao aberto");
  EXPECT_EQ(Retorno("ECF_LinhaRelatorioGerencial", "<Linha>&lt;n&gt;TOTAL&lt;/n&gt;</Linha><IndiceBMP>1</IndiceBMP>"),
            "-1");
  EXPECT_EQ(UltimoErro(), "Relatorio nao aberto");
  EXPECT_EQ(impressora.Comandos().back(), "RL<n>TOTAL</n>|1");

  TodosAceitos({{"ECF_AbreRelatorioGerencial", "<Indice>2</Indice>"},
                {"ECF_LinhaRelatorioGerencial", "<Linha>SALDO</Linha><IndiceBMP>0</IndiceBMP>"},
                {"ECF_FechaRelatorio", ""},
                {"ECF_AbreCupomVinculadoCNF",
                 "<COO>123</COO><CodFormaPagto> 01</CodFormaPagto><CodComprovanteNaoFiscal>01 </CodComprovanteNaoFiscal>"
                 "<Valor>5</Valor>"},
                {"ECF_LinhaCupomVinculado", "<Linha>&lt;n&gt;VIA&lt;/n&gt;</Linha>"},
                {"ECF_FechaRelatorio", ""}});
  const std::vector<std::string> comandos = impressora.Comandos();
  EXPECT_EQ(std::vector<std::string>(comandos.end() - 6, comandos.end()),
            (std::vector<std::string>{"AR2", "RLSALDO|0", "FR", "AV123|01|01|5.00", "LV<n>VIA</n>", "FR"}));
}

TEST_F(ServicoECF, ChequesAndTheirMagneticLine) {
  ImpressoraPty impressora;
  Ativa(impressora);
  const auto cheque = [](const std::string& data) {
    return "<Banco>001</Banco><Valor>0.125</Valor><Favorecido>ANA</Favorecido><Cidade>RIO</Cidade><Data>" + data +
           "</Data><Observacao>L1&#13;&#10;L2&#10;L3</Observacao>";
  };
  EXPECT_EQ(Retorno("ECF_ImprimeCheque", cheque("31/02/2025")), "-1");
  EXPECT_NE(UltimoErro(), "");
  EXPECT_EQ(impressora.Comandos(), std::vector<std::string>{"ES"});

  EXPECT_EQ(Retorno("ECF_ImprimeCheque", cheque("28/02/2025")), "1") << UltimoErro();
  // 28/02/2025 is day 45716 of the program's dates; the note is one line, the value in cents.
  EXPECT_EQ(impressora.Comandos().back(), "CQ001|0.12|ANA|RIO|45716.00|L1L2L3");
  // The amount is rounded on the POS's digits: just above the half cent it goes up. Past what a
  // double keeps it is refused as the POS wrote it, never rounded into another number.
  const auto valor = [](const std::string& v) {
    return "<Banco>001</Banco><Valor>" + v + "</Valor><Favorecido>ANA</Favorecido><Cidade>RIO</Cidade>"
           "<Data>28/02/2025</Data><Observacao/>";
  };
  EXPECT_EQ(Retorno("ECF_ImprimeCheque", valor("0.1250000000000001")), "1") << UltimoErro();
  EXPECT_EQ(impressora.Comandos().back(), "CQ001|0.13|ANA|RIO|45716.00|");
  EXPECT_EQ(Retorno("ECF_ImprimeCheque", valor("0.12500000000000000001")), "-1");
  EXPECT_EQ(UltimoErro(), "Valor fora da faixa da impressora: 0.12500000000000000001 (mais casas decimais do que o campo tem)");
  EXPECT_EQ(Retorno("ECF_ImprimeCheque", valor("")), "-1");
  EXPECT_EQ(UltimoErro(), "Valor inválido para Valor: vazio");

  impressora.Responde("LM", "NAO HA CHEQUE");
  const std::string falha = Chama("ECF_LeituraCMC7", "<Buffer>anterior</Buffer>");
  EXPECT_EQ(Saida(falha, "ECF_LeituraCMC7"), "-1");
  EXPECT_EQ(Saida(falha, "ECF_LeituraCMC7", "Buffer"), "anterior");
  EXPECT_EQ(UltimoErro(), "NAO HA CHEQUE");
  impressora.Responde("LM", "OK<00100012<0180000015>123456789012:");
  const std::string lida = Chama("ECF_LeituraCMC7", "<Buffer>anterior</Buffer>");
  EXPECT_EQ(Saida(lida, "ECF_LeituraCMC7"), "1");
  EXPECT_EQ(Saida(lida, "ECF_LeituraCMC7", "Buffer"), "<00100012<0180000015>123456789012:");
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
