// The printer's tables through the fiscal printer service, over loopback HTTP, on a printer
// played on a pseudo-terminal that holds rates, payment forms, receipt kinds and reports with
// their totals: the list texts, the records one entry at a time with their range answers,
// the look-ups, and descriptions in the printer's code page both ways.
#include <gtest/gtest.h>

#include "servico_ecf.h"

namespace vx::fiscalprinter::testing {
namespace {

class TabelasECF : public ServicoECF {
 protected:
  // The printer's tables before activation; a code page other than 0 is the printer's own.
  void Ativa(ImpressoraPty& impressora, uint16_t paginaDeCodigo = 0) {
    RegistraDriverECF(kModeloPty, [paginaDeCodigo](IZUZiECFComponente* owner) {
      return std::make_unique<DriverPtyTabelas>(owner, paginaDeCodigo);
    });
    ServicoECF::Ativa(impressora);
  }
  static void Tabelas(ImpressoraPty& impressora) {
    impressora.Responde("LA", "01|T|18;02|S|5");
    impressora.Responde("TA", "0;1234.5");
    impressora.Responde("LF", "01|DINHEIRO|0|20250102|;1234|CARTAO|1|20250103|CC;12345|CHEQUE|1||");
    impressora.Responde("TF", "10.5;0;99");
    impressora.Responde("LC", "01|SANGRIA|0|01|3;02|SUPRIMENTO|1|01|4");
    impressora.Responde("TC", "20;7.25");
    impressora.Responde("LR", "01|GERAL|9");
  }
  // The var parameter `nome` of the answer to `op`.
  static std::string Var(const std::string& op, const std::string& params, const std::string& nome,
                         std::string* retorno = nullptr) {
    const std::string resposta = Chama(op, params);
    if (retorno) *retorno = Saida(resposta, op);
    return Saida(resposta, op, nome);
  }
};

TEST_F(TabelasECF, ListTextsRenderEveryTable) {
  ImpressoraPty impressora;
  Tabelas(impressora);
  Ativa(impressora);
  struct Caso {
    const char* op;
    const char* param;
    std::string texto, retorno;
  };
  for (const Caso& c : {
           Caso{"ECF_GetAliquotasStr", "Buffer", "  01 T18,00|  02 S5,00|", "1"},
           Caso{"ECF_LerTotaisAliquotaStr", "Buffer", "  010,00|  021234,50|", "21"},
           // An index of four characters or more is never cut.
           Caso{"ECF_GetFormasPagamentoStr", "Buffer", "  01  DINHEIRO|1234 VCARTAO|12345 VCHEQUE|", "1"},
           Caso{"ECF_LerTotaisFormaPagamentoStr", "Buffer", "  0110,50|12340,00|1234599,00|", "30"},
           Caso{"ECF_ComprovantesNaoFiscais", "v_ComprovantesNaoFiscais", "  01  SANGRIA|  02 VSUPRIMENTO", "1"},
           Caso{"ECF_LerTotaisComprovante", "v_LerTotaisComprovante", "  0120,00|  027,25|", "1"},
       }) {
    SCOPED_TRACE(c.op);
    std::string retorno;
    EXPECT_EQ(Var(c.op, std::string("<") + c.param + ">antes</" + c.param + ">", c.param, &retorno), c.texto);
    EXPECT_EQ(retorno, c.retorno);
  }
  EXPECT_EQ(Var("ECF_GetALCount", "<value>-7</value>", "value"), "2");
  EXPECT_EQ(Retorno("ECF_LerTotaisFormaPagamento"), "3");
  // This model reads no report totals: the driver's own refusal.
  EXPECT_EQ(Retorno("ECF_LerTotaisRelatoriosGerenciais"), "-1");
  EXPECT_NE(UltimoErro().find("LerTotaisRelatoriosGerenciais"), std::string::npos) << UltimoErro();
  // Each table was read from the printer once, when first asked for.
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "LA", "TA", "LF", "TF", "LC", "TC", "TF"}));
}

TEST_F(TabelasECF, APrinterWithoutReceiptKinds) {
  ImpressoraPty impressora;
  impressora.Responde("LC", "");
  Ativa(impressora);
  std::string retorno;
  EXPECT_EQ(Var("ECF_ComprovantesNaoFiscais", "<v_ComprovantesNaoFiscais>antes</v_ComprovantesNaoFiscais>",
                "v_ComprovantesNaoFiscais", &retorno),
            "antes");
  EXPECT_EQ(retorno, "1");
  EXPECT_EQ(Var("ECF_LerTotaisComprovante", "<v_LerTotaisComprovante>antes</v_LerTotaisComprovante>",
                "v_LerTotaisComprovante", &retorno),
            "");
  EXPECT_EQ(retorno, "1");
  EXPECT_EQ(Var("ECF_GetCNFCount", "<value>5</value>", "value"), "0");
  // The list text loads the table when it is first asked for, and again since it is empty.
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "LC", "LC", "TC"}));
}

TEST_F(TabelasECF, RecordsOneEntryAtATime) {
  ImpressoraPty impressora;
  Tabelas(impressora);
  Ativa(impressora);
  // A failure whose text the range answers must leave in place.
  ASSERT_EQ(Retorno("ECF_AchaFPGIndice", "<indice>77</indice><retFormaPagamento/>"), "-1");
  const std::string erro = UltimoErro();
  ASSERT_FALSE(erro.empty());
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "LF"}));

  const std::string fpg = "//" + E("ECF_GetFormaPagamentoResponse") + "/" + E("retFormaPagamento") + "/";
  const std::string r = Chama("ECF_GetFormaPagamento", "<retFormaPagamento/><index>1</index>");
  EXPECT_EQ(Saida(r, "ECF_GetFormaPagamento"), "1");
  EXPECT_EQ(XPath(r, fpg + E("Indice")), "1234");
  EXPECT_EQ(XPath(r, fpg + E("Descricao")), "CARTAO");
  EXPECT_EQ(XPath(r, fpg + E("PermiteVinculado")), "true");
  EXPECT_EQ(XPath(r, fpg + E("Data")), "03/01/2025");  // midnight: the date alone
  EXPECT_EQ(XPath(r, fpg + E("TipoDoc")), "CC");

  struct Fora {
    const char* op;
    std::string params;
  };
  for (const Fora& f : {Fora{"ECF_GetFormaPagamento", "<retFormaPagamento/><index>-1</index>"},
                        Fora{"ECF_GetFormaPagamento", "<retFormaPagamento/><index>3</index>"},
                        Fora{"ECF_GetComprovanteNaoFiscal", "<retComprovanteNaoFiscal/><index>-1</index>"},
                        Fora{"ECF_GetComprovanteNaoFiscal", "<retComprovanteNaoFiscal/><index>2</index>"},
                        Fora{"ECF_GetRelatoriosGerenciais", "<retRelatorios/><index>1</index>"}}) {
    SCOPED_TRACE(f.op + f.params);
    EXPECT_EQ(Retorno(f.op, f.params), "-3");
    EXPECT_EQ(UltimoErro(), erro);
  }
  // The negative index touched no table; the others read theirs once.
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "LF", "LC", "LR"}));

  const std::string cnf =
      Chama("ECF_GetComprovanteNaoFiscal", "<retComprovanteNaoFiscal/><index>1</index>");
  const std::string c = "//" + E("retComprovanteNaoFiscal") + "/";
  EXPECT_EQ(XPath(cnf, c + E("Descricao")) + XPath(cnf, c + E("PermiteVinculado")) +
                XPath(cnf, c + E("FormaPagamento")) + XPath(cnf, c + E("Contador")),
            "SUPRIMENTOtrue014");

  // The rates have no range answer of their own: the list's error.
  EXPECT_EQ(Retorno("ECF_GetAliquota", "<retAliquota/><index>5</index>"), "-1");
  EXPECT_EQ(UltimoErro(), "List index out of bounds (5)");
  const std::string al = Chama("ECF_GetAliquota", "<retAliquota/><index>1</index>");
  const std::string a = "//" + E("retAliquota") + "/";
  EXPECT_EQ(XPath(al, a + E("Indice")) + " " + XPath(al, a + E("Aliquota")) + " " + XPath(al, a + E("Tipo")) + " " +
                XPath(al, a + E("Sequencia")),
            "02 5 S 2");
  // A request without the record to fill fails.
  EXPECT_EQ(Retorno("ECF_GetRelatoriosGerenciais", "<index>0</index>"), "-1");
  EXPECT_EQ(UltimoErro(), "Parâmetro retRelatorios não enviado");
}

TEST_F(TabelasECF, LookUps) {
  ImpressoraPty impressora;
  Tabelas(impressora);
  impressora.Responde("LA", "02|S|5");
  Ativa(impressora);
  std::string retorno;
  EXPECT_EQ(Var("ECF_AchaIcmsAliquota", "<Aliq>18</Aliq><Tipo>T</Tipo><ret_pos>x</ret_pos>", "ret_pos", &retorno),
            "  -1");
  EXPECT_EQ(retorno, "1");
  EXPECT_EQ(Var("ECF_AchaIcmsAliquota", "<Aliq>5</Aliq><Tipo>S</Tipo><ret_pos>x</ret_pos>", "ret_pos"), "  02");
  // The rate is rounded on the digits the POS wrote: an exact half cent goes up to 5.00.
  EXPECT_EQ(Var("ECF_AchaIcmsAliquota", "<Aliq>4.995</Aliq><Tipo>S</Tipo><ret_pos>x</ret_pos>", "ret_pos"), "  02");

  const std::string enviado = "<retFormaPagamento><Indice>x</Indice><Descricao>y</Descricao></retFormaPagamento>";
  const std::string semAchar = Chama("ECF_AchaFPGDescricao", "<descricao>PIX</descricao><BuscaExata>false</BuscaExata>"
                                                             "<IgnorarCase>true</IgnorarCase>" + enviado);
  EXPECT_EQ(Saida(semAchar, "ECF_AchaFPGDescricao"), "-1");
  EXPECT_EQ(XPath(semAchar, "//" + E("retFormaPagamento") + "/" + E("Indice")), "x");
  EXPECT_EQ(XPath(semAchar, "//" + E("retFormaPagamento") + "/" + E("Descricao")), "y");

  struct Caso {
    const char* op;
    std::string params, registro, indice;
  };
  for (const Caso& c : {
           Caso{"ECF_AchaFPGDescricao",
                "<descricao>car</descricao><BuscaExata>false</BuscaExata><IgnorarCase>true</IgnorarCase>",
                "retFormaPagamento", "1234"},
           Caso{"ECF_AchaFPGIndice", "<indice> 01 </indice>", "retFormaPagamento", "01"},
           Caso{"ECF_AchaCNFDescricao", "<descricao>suprimento</descricao><busca>true</busca><ignore>true</ignore>",
                "retComprovanteNaoFiscal", "02"},
       }) {
    SCOPED_TRACE(c.op);
    const std::string r = Chama(c.op, c.params + "<" + c.registro + "/>");
    EXPECT_EQ(Saida(r, c.op), "1");
    EXPECT_EQ(XPath(r, "//" + E(c.registro) + "/" + E("Indice")), c.indice);
  }
}

TEST_F(TabelasECF, DescriptionsInThePrintersCodePage) {
  ImpressoraPty impressora;
  impressora.Responde("LF", "01|\xC7O|0|20250102|");  // code 850's capital A with tilde
  Ativa(impressora, 850);
  ASSERT_EQ(Retorno("ECF_CarregaFormasPagamento"), "1") << UltimoErro();
  EXPECT_EQ(Var("ECF_GetFormasPagamentoStr", "<Buffer/>", "Buffer"), "  01  ÃO|");

  std::string retorno;
  EXPECT_EQ(Var("ECF_ProgramaFormaPagamento", "<Descricao>ÇÃ</Descricao><PermiteVinculado>true</PermiteVinculado>",
                "Descricao", &retorno),
            "€Ç");  // the printer's bytes 80 C7, read in the service's single-byte page
  EXPECT_EQ(retorno, "1");
  EXPECT_EQ(impressora.Comandos().back(), "PF\x80\xC7|1");

  EXPECT_EQ(Var("ECF_ProgramaComprovanteNaoFiscal", "<Descricao>é</Descricao><Tipo>+</Tipo><Posicao>05</Posicao>",
                "Descricao"),
            "‚");  // 850's byte 82
  EXPECT_EQ(impressora.Comandos().back(), "PC\x82|+|05");
  EXPECT_EQ(Var("ECF_ProgramaRelatoriosGerenciais", "<Descricao>Ó</Descricao><Posicao></Posicao>", "Descricao"),
            "à");
  EXPECT_EQ(impressora.Comandos().back(), "PR\xE0|");
  EXPECT_EQ(Retorno("ECF_ProgramaAliquota", "<Aliquota>12</Aliquota><Tipo>T</Tipo>"), "1");
  EXPECT_EQ(impressora.Comandos().back(), "PA12.00|T|");

  // A programming the printer refuses returns the description as it was sent.
  impressora.Responde("PF\x80|0", "NAO");
  EXPECT_EQ(Var("ECF_ProgramaFormaPagamento", "<Descricao>Ç</Descricao><PermiteVinculado>false</PermiteVinculado>",
                "Descricao", &retorno),
            "Ç");
  EXPECT_EQ(retorno, "-1");
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
