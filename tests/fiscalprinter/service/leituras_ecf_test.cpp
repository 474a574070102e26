// Readings, the Z reduction and the day's closing data through the fiscal printer service,
// over loopback HTTP, on a printer played on a pseudo-terminal that talks code page 850.
#include <gtest/gtest.h>

#include "servico_ecf.h"

namespace vx::fiscalprinter::testing {
namespace {

// Checks how readings and closing data come back through SOAP: text converted from the printer's
// code page, lines joined into one buffer, and rates split into ICMS and ISSQN totals. The
// printer's replies are scripted by command (LS, LA, TA), and Var makes one call and takes the
// output parameter and the return value from the same response. The closing-data accessors read a
// record that ECF_GetDadosReducaoZ fills, so the test queries them before and after that call.
class LeiturasServicoECF : public ServicoECF {
 protected:
  // The driver factory is registered before the service activates the model. The base call must be
  // qualified, since this method hides it and would otherwise call itself without end.
  void Ativa(ImpressoraPty& impressora) {
    RegistraDriverECF(kModeloPty, [](IZUZiECFComponente* owner) {
      return std::make_unique<DriverPtyTabelas>(owner, uint16_t{850});
    });
    ServicoECF::Ativa(impressora);
  }
  static std::string Var(const std::string& op, const std::string& params, const std::string& nome,
                         std::string* retorno = nullptr) {
    const std::string resposta = Chama(op, params);
    if (retorno) *retorno = Saida(resposta, op);
    return Saida(resposta, op, nome);
  }
  // Searches the whole log, not a part of it, so a test proves that nothing was sent by comparing
  // the result before and after; no match gives an empty string.
  static std::string Comandos(const ImpressoraPty& impressora, const std::string& prefixo) {
    std::string achados;
    for (const std::string& c : impressora.Comandos())
      if (c.rfind(prefixo, 0) == 0) achados += c + ";";
    return achados;
  }
};

TEST_F(LeiturasServicoECF, LeituraSerialComoUmTexto) {
  ImpressoraPty impressora;
  Ativa(impressora);
  struct Caso {
    std::string linhas, buffer;
  };
  // A tilde ends a line in the printer's reply. The first case has three lines: X-1 stays bare, A
  // B is quoted for its space, and C"D is quoted with its quote doubled. A lone tilde is one empty
  // line and gives two quotes, while no reply text gives an empty buffer. Bytes 80 and C7 are Ç
  // and Ã in code page 850.
  for (const Caso& c : {Caso{"X-1~A B~C\"D~", "X-1\n\"A B\"\n\"C\"\"D\""}, Caso{"~", "\"\""}, Caso{"", ""},
                        Caso{"REDU\x80\xC7O~", "REDUÇÃO"}}) {
    impressora.Responde("LS", c.linhas);
    std::string retorno;
    EXPECT_EQ(Var("ECF_LeituraMemoriaFiscalSerialData",
                  "<DataInicial>01/02/2025</DataInicial><DataFinal>28/02/2025</DataFinal>"
                  "<Simplificada>false</Simplificada><Buffer>antes</Buffer>",
                  "Buffer", &retorno),
              c.buffer)
        << c.linhas;
    EXPECT_EQ(retorno, "1") << UltimoErro();
  }
  // The LS reply of the loop's last case is still in force, so the reading by reduction number
  // returns the same word.
  EXPECT_EQ(Var("ECF_LeituraMemoriaFiscalSerialReducao",
                "<ReducaoInicial>1</ReducaoInicial><ReducaoFinal>2</ReducaoFinal><Simplificada>true</Simplificada>"
                "<Buffer/>",
                "Buffer"),
            "REDUÇÃO");

  // Bad dates fail before the printer is asked anything; so does a Z reduction without one.
  const std::string antes = Comandos(impressora, "LS");
  std::string retorno;
  // Day 32 fails the call, and the buffer keeps the text the caller sent.
  EXPECT_EQ(Var("ECF_LeituraMemoriaFiscalSerialData",
                "<DataInicial>32/02/2025</DataInicial><DataFinal>28/02/2025</DataFinal>"
                "<Simplificada>false</Simplificada><Buffer>antes</Buffer>",
                "Buffer", &retorno),
            "antes");
  EXPECT_EQ(retorno, "-1");
  EXPECT_FALSE(UltimoErro().empty());
  EXPECT_EQ(Comandos(impressora, "LS"), antes);
  EXPECT_EQ(Retorno("ECF_ReducaoZ", "<date></date>"), "-1");
  EXPECT_EQ(Comandos(impressora, "RZ"), "");
  EXPECT_EQ(Retorno("ECF_ReducaoZ", "<date>28/02/2025 23:59:00</date>"), "1") << UltimoErro();
  EXPECT_EQ(Comandos(impressora, "RZ").substr(0, 2), "RZ");
}

TEST_F(LeiturasServicoECF, DadosDaReducaoCampoACampo) {
  ImpressoraPty impressora;
  // The rates and the totals below pair up by position: 01 is T at 18 with 100, 02 is S at 5 with
  // 1234.5, 03 is T at 7 with 20.
  impressora.Responde("LA", "01|T|18;02|S|5;03|T|7");
  impressora.Responde("TA", "100;1234.5;20");
  Ativa(impressora);

  // Never filled: the initial values, and the fresh record's text.
  EXPECT_EQ(Retorno("ECF_DadosReducaoZClass_GetCOO"), "-1");
  // The 5 sent in must not be echoed back: an unfilled total reads -1.
  EXPECT_EQ(Var("ECF_DadosReducaoZClass_GetTotalICMS", "<value>5</value>", "value"), "-1");
  EXPECT_EQ(Var("ECF_DadosReducaoZClass_MontaDadosReducaoZ", "<Buffer/>", "Buffer"),
            "[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n");
  // Past the end: the indexed records answer -3, the rate lists fail with the list's error.
  EXPECT_EQ(Retorno("ECF_DadosReducaoZClass_GetCNF", "<retComprovanteNaoFiscal/><index>0</index>"), "-3");
  EXPECT_EQ(Retorno("ECF_DadosReducaoZClass_GetFPG", "<retFormaPagamento/><index>-1</index>"), "-3");
  EXPECT_EQ(Retorno("ECF_DadosReducaoZClass_GetICMS", "<retAliquota/><index>0</index>"), "-1");
  EXPECT_EQ(UltimoErro(), "List index out of bounds (0)");

  const std::string dados = Var("ECF_GetDadosReducaoZ", "<Buffer/>", "Buffer");
  EXPECT_NE(dados.find("[Aliquotas]\r\n01T1800 = 100,00\r\n02S0500 = 1234,50\r\n03T0700 = 20,00\r\n"),
            std::string::npos)
      << dados;
  // The two T rates add up, 100 + 20 = 120, and the S rate is left to the ISSQN total.
  EXPECT_EQ(Var("ECF_DadosReducaoZClass_GetTotalICMS", "<value/>", "value"), "120");
  EXPECT_EQ(Var("ECF_DadosReducaoZClass_GetTotalISSQN", "<value/>", "value"), "1234.5");
  EXPECT_EQ(Retorno("ECF_DadosReducaoZClass_GetICMSCount"), "2");
  // The index counts from zero within the ICMS rates, so 1 is the second T rate, whose printer
  // index is 03 because 02 is an S rate.
  const std::string icms = Chama("ECF_DadosReducaoZClass_GetICMS", "<retAliquota/><index>1</index>");
  EXPECT_EQ(Saida(icms, "ECF_DadosReducaoZClass_GetICMS"), "1");
  EXPECT_EQ(XPath(icms, "//" + E("retAliquota") + "/" + E("Indice")), "03") << icms;
  EXPECT_EQ(Var("ECF_DadosReducaoZClass_MontaDadosReducaoZ", "<Buffer/>", "Buffer"), dados);
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
