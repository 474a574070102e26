// The printer's properties, raw commands, clock and till operations over SOAP, on the
// pseudo-terminal printer model.
#include <algorithm>
#include <cerrno>
#include <ctime>

#include "fiscalprinter/service/servico_ecf.h"

namespace vx::fiscalprinter::testing {
namespace {

// The test model with the readings and till commands these operations reach. The commands that
// the component may label carry the label pending when the driver got them, after a "|".
class DriverPropriedades : public DriverPty {
 public:
  using DriverPty::DriverPty;
  // "DH" and "DM" answer yyyymmddhhnnss; "0" is no date.
  platform::TDateTime Data(const std::string& comando) {
    // The length decides what counts as a date: the 14 characters of "20250314153000" split into
    // 2025, 3, 14, 15, 30 and 0, with the milliseconds set to 0. An answer of another length, such
    // as "0" or an empty one, gives 0. The characters themselves are not checked, so 14 letters
    // would make stoi throw.
    const std::string r = EnviaComando(comando);
    if (r.size() != 14) return 0;
    auto n = [&](size_t de, size_t tam) { return std::stoi(r.substr(de, tam)); };
    return platform::EncodeDateTime({n(0, 4), n(4, 2), n(6, 2), n(8, 2), n(10, 2), n(12, 2), 0});
  }
  platform::TDateTime GetDataHora() override { return Data("DH"); }
  platform::TDateTime GetDataMovimento() override { return Data("DM"); }
  std::string GetNumCupom() override { return EnviaComando("NC"); }
  int32_t GetNumUltimoItem() override {
    const std::string r = EnviaComando("NU");
    // The check comes before stoi, which would take "7x" as 7 and throw its own exception on
    // "ERRO". An empty answer needs its own test, since find_first_not_of finds nothing wrong in
    // it.
    if (r.empty() || r.find_first_not_of("0123456789") != std::string::npos)
      throw EZUZiECFErro("Número do item ilegível: " + r);
    return std::stoi(r);
  }
  // ComandoLOG() is read at the moment the command goes out, so what follows the "|" shows whether
  // the label was already set when the driver was called. Without a label the command ends in a
  // bare "|", as in "CT1|".
  std::string Rotulado(const std::string& comando) { return EnviaComando(comando + "|" + ComandoLOG()); }
  void Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string& CNF, const std::string& FPG,
               int32_t IndiceBMP) override {
    EnviaComando("SG" + N(Valor) + "|" + Obs + "|" + CNF + "|" + FPG + "|" + std::to_string(IndiceBMP));
  }
  void Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& CNF, const std::string& FPG,
                  int32_t IndiceBMP) override {
    EnviaComando("SP" + N(Valor) + "|" + Obs + "|" + CNF + "|" + FPG + "|" + std::to_string(IndiceBMP));
  }
  void CortaPapel(bool CorteParcial) override { Rotulado(CorteParcial ? "CT1" : "CT0"); }
  void CorrigeEstadoErro(bool Reducao) override { Rotulado(Reducao ? "CE1" : "CE0"); }
  void PulaLinhas(int32_t NumLinhas) override { Rotulado("PL" + std::to_string(NumLinhas)); }
  void AbreGaveta() override { Rotulado("AG"); }
  void MudaHorarioVerao() override { Rotulado("HV"); }
};

class PropriedadesECF : public ServicoECF {
 protected:
  void SetUp() override {
    ServicoECF::SetUp();
    RegistraDriverECF(kModeloPty,
                      [](IZUZiECFComponente* owner) { return std::make_unique<DriverPropriedades>(owner); });
  }
  void TearDown() override {
    // The clock hook set by the test below captures locals of the test body by reference. Those
    // are gone by now, so the hook must not stay in place for a later test to call.
    AcertaRelogioSistema().Reset();
    PortasSeriaisECF().Reset();
    ServicoECF::TearDown();
  }
  // Sends "x" in the named element and returns what comes back under the same name. The call's own
  // return value is dropped; use Retorno or Saida where it matters. Some operations name the
  // element otherwise, such as "ticks".
  static std::string Buffer(const std::string& op, const std::string& nome = "Buffer", const std::string& extra = "") {
    return Saida(Chama(op, extra + "<" + nome + ">x</" + nome + ">"), op, nome);
  }
};

TEST_F(PropriedadesECF, TheLastAnswerIsRenderedByteByByte) {
  // A component whose activation failed at the port has sent nothing yet.
  ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfYanco</Modelo>"), "1");
  ASSERT_EQ(Retorno("ECF_SetPorta", "<Porta>/dev/nenhuma-porta-ecf</Porta>"), "1");
  ASSERT_EQ(Retorno("ECF_Ativar"), "-1");
  std::string r = Chama("ECF_GetRespostaComando", "<Buffer>x</Buffer>");
  EXPECT_EQ(Saida(r, "ECF_GetRespostaComando"), "0");
  EXPECT_EQ(Saida(r, "ECF_GetRespostaComando", "Buffer"), "");

  ImpressoraPty impressora;
  Ativa(impressora);
  struct Caso {
    std::string comando, bytes, legivel;
  };
  // The lengths are given because the second answer starts with a zero byte, which would end a
  // plain C string at once. Its bytes 0, 12 and 255 come out as [0], [12] and [FF], and 3 as
  // [ETX].
  for (const Caso& c : {Caso{"XX", std::string("\x06\x02OK\x03", 5), "[ACK][STX]OK[ETX]"},
                        Caso{"YY", std::string("\x00\x0c\xff\x03", 4), "[0][12][FF][ETX]"}}) {
    impressora.RespondeCru(c.comando, c.bytes);
    r = Chama("ECF_EnviaComando", "<cmd>" + c.comando + "</cmd><timeout>2</timeout><Buffer>como veio</Buffer>");
    EXPECT_EQ(Saida(r, "ECF_EnviaComando"), "1") << UltimoErro();
    EXPECT_EQ(Saida(r, "ECF_EnviaComando", "Buffer"), "como veio");
    r = Chama("ECF_GetRespostaComando", "<Buffer>x</Buffer>");
    EXPECT_EQ(Saida(r, "ECF_GetRespostaComando", "Buffer"), c.legivel);
    // The return value counts the characters of the rendered text, not the bytes received: 5 bytes
    // give "[ACK][STX]OK[ETX]", which is 17.
    EXPECT_EQ(Saida(r, "ECF_GetRespostaComando"), std::to_string(c.legivel.size()));
  }
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "XX", "YY"}));
  EXPECT_EQ(RespostaComandoLegivel(std::string("\x1b\r\n~\x7f\x80\xc8", 7)), "[ESC]\r\n~\x7f[128][200]");
}

TEST_F(PropriedadesECF, IdentityDatesFlagsAndFailingGetters) {
  ImpressoraPty impressora;
  Ativa(impressora);
  impressora.Responde("NC", "000123");
  // With no movement date from the printer, the movement day is taken from the clock's reading, so
  // DH's 14/03/2025 is expected until DM answers a date of its own further down.
  impressora.Responde("DM", "0");
  impressora.Responde("DH", "20250314153000");
  EXPECT_EQ(Buffer("ECF_GetNumCOO"), "000123");
  EXPECT_EQ(Buffer("ECF_GetNumCupom"), "000123");
  EXPECT_EQ(Buffer("ECF_GetDataMovimento", "ticks"), "14/03/2025");
  EXPECT_EQ(Buffer("ECF_GetDataMovimentoStr"), "14/03/2025");
  EXPECT_EQ(Buffer("ECF_GetDataHora", "ticks"), "14/03/2025 15:30:00");
  impressora.Responde("DM", "20250313000000");
  EXPECT_EQ(Buffer("ECF_GetDataMovimento", "ticks"), "13/03/2025");
  EXPECT_EQ(Retorno("ECF_GetMFD"), "0");
  EXPECT_EQ(Retorno("ECF_ConfigBarras_GetMostrarCodigo"), "1");
  EXPECT_EQ(Retorno("ECF_GetColunas"), "48");
  impressora.Responde("NU", "7");
  EXPECT_EQ(Retorno("ECF_GetNumUltItem"), "7");
  impressora.Responde("NU", "ERRO");
  EXPECT_EQ(Retorno("ECF_GetNumUltItem"), "-1");
  EXPECT_EQ(UltimoErro(), "Número do item ilegível: ERRO");
}

TEST_F(PropriedadesECF, SettingsReadBackAndAreTheDefaultsAfterTheNextActivation) {
  ImpressoraPty impressora;
  Ativa(impressora);
  // lido is what the getter gives after the setter, padrao what it gives after a new activation.
  // The two differ in each row, so a setting that survived the activation would be noticed.
  struct Caso {
    std::string getter, setter, parametro, valor, lido, padrao;
  };
  const std::vector<Caso> casos = {
      {"ECF_GetGavetaSinalInvertido", "ECF_SetGavetaSinalInvertido", "GavetaSinalInvertido", "true", "1", "0"},
      {"ECF_ConfigBarras_GetMostrarCodigo", "ECF_ConfigBarras_SetMostrarCodigo", "value", "false", "0", "1"},
      {"ECF_GetIntervaloAposComando", "ECF_SetIntervaloAposComando", "Intervalo", "250", "250", "100"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Retorno(c.setter, "<" + c.parametro + ">" + c.valor + "</" + c.parametro + ">"), "1") << c.setter;
    EXPECT_EQ(Retorno(c.getter), c.lido) << c.getter;
  }
  EXPECT_EQ(Retorno("ECF_SetDecimaisPreco", "<DecimaisPreco>4</DecimaisPreco>"), "-1");
  EXPECT_EQ(UltimoErro(), "Valor de DecimaisPreco deve estar entre 0-3");
  // The component is activated again with no deactivation in between, and that alone puts these
  // three settings back. A POS that wants its own values has to set them after activating.
  ASSERT_EQ(Retorno("ECF_Ativar"), "1") << UltimoErro();
  for (const Caso& c : casos) EXPECT_EQ(Retorno(c.getter), c.padrao) << c.getter;
}

TEST_F(PropriedadesECF, TillAndPaperOperationsReachTheirDriverOperations) {
  ImpressoraPty impressora;
  Ativa(impressora);
  struct Caso {
    std::string op, params, comando;
  };
  for (const Caso& c : {
           // The empty descriptions reach the driver as SANGRIA and DINHEIRO, and 10.5 goes out as
           // 10.50. In the next row the trailing blank of "fundo " is gone and the given TROCO is
           // kept.
           Caso{"ECF_Sangria",
                "<Valor>10.5</Valor><Obs></Obs><DescricaoCNF></DescricaoCNF><DescricaoFPG></DescricaoFPG>"
                "<IndiceBMP>0</IndiceBMP>",
                "SG10.50||SANGRIA|DINHEIRO|0"},
           Caso{"ECF_Suprimento",
                "<Valor>20</Valor><Obs>fundo </Obs><DescricaoCNF>TROCO</DescricaoCNF><DescricaoFPG></DescricaoFPG>"
                "<IndiceBMP>1</IndiceBMP>",
                "SP20.00|fundo|TROCO|DINHEIRO|1"},
           Caso{"ECF_CortaPapel", "<CorteParcial>true</CorteParcial>", "CT1|"},
           Caso{"ECF_CorrigeEstadoErro", "<ReducaoZ>false</ReducaoZ>", "CE0|"},
           Caso{"ECF_PulaLinhas", "<NumLinhas>3</NumLinhas>", "PL3|PulaLinhas( 3 ) "},
           Caso{"ECF_AbreGaveta", "", "AG|AbreGaveta"},
           Caso{"ECF_MudaHorarioVerao", "", "HV|MudaHorarioVerao"},
       }) {
    EXPECT_EQ(Retorno(c.op, c.params), "1") << c.op << ": " << UltimoErro();
    EXPECT_EQ(impressora.Comandos().back(), c.comando) << c.op;
  }
}

TEST_F(PropriedadesECF, DiscoveryAnswersZeroForNotFoundAndFindsThePrinterOnTheListedPorts) {
  test::PtyPeer muda;  // a port where nothing answers
  ImpressoraPty impressora;
  ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfYanco</Modelo>"), "1");
  ASSERT_EQ(Retorno("ECF_SetPorta", "<Porta>" + muda.slave() + "</Porta>"), "1");
  ASSERT_EQ(Retorno("ECF_SetTimeOut", "<TimeOut>1</TimeOut>"), "1");
  ASSERT_EQ(Retorno("ECF_Ativar"), "-1");
  // Kept to show that a search without a result is not an error: it answers 0 and leaves the
  // message of the failed activation in place.
  const std::string erro = UltimoErro();
  EXPECT_EQ(Retorno("ECF_AcharPorta", "<TimeOut>1</TimeOut>"), "0");
  EXPECT_EQ(UltimoErro(), erro);

  // The silent port is listed first, so the search has to give up on it and go on to the second to
  // succeed.
  const std::vector<std::string> portas{muda.slave(), impressora.Porta()};
  PortasSeriaisECF().Set([portas] { return portas; });
  EXPECT_EQ(Retorno("ECF_AcharECF", "<ProcuraModelo>false</ProcuraModelo><ProcuraPorta>true</ProcuraPorta>"
                                    "<TimeOut>1</TimeOut>"),
            "1");
  EXPECT_EQ(Buffer("ECF_GetPorta"), impressora.Porta());
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "0");
}

TEST_F(PropriedadesECF, SetLocalTimeHandsTheClockOneReadingAndReportsARefusal) {
  ImpressoraPty impressora;
  Ativa(impressora);
  impressora.Responde("DH", "20251231235959");
  std::vector<std::pair<clockid_t, timespec>> pedidos;
  int falha = 0;
  // Stands in for the system call and keeps its convention: 0 on success, -1 with errno set on
  // refusal. falha is captured by reference, so changing it later in the test changes the answer.
  AcertaRelogioSistema().Set([&](clockid_t relogio, const timespec& t) {
    pedidos.emplace_back(relogio, t);
    if (falha == 0) return 0;
    errno = falha;
    return -1;
  });
  EXPECT_EQ(Retorno("ECF_SetLocalTime"), "1") << UltimoErro();
  std::tm local{};
  local.tm_year = 125;
  local.tm_mon = 11;
  local.tm_mday = 31;
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_sec = 59;
  // -1 leaves it to mktime to work out whether daylight saving applies, so the expected value fits
  // the zone of the machine running the test.
  local.tm_isdst = -1;
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].first, CLOCK_REALTIME);
  EXPECT_EQ(pedidos[0].second.tv_sec, std::mktime(&local));
  EXPECT_EQ(pedidos[0].second.tv_nsec, 0);
  const auto comandos = impressora.Comandos();
  // One DH reading has to serve for both date and time: at 23:59:59 a second one could fall in the
  // next year and mix the two.
  EXPECT_EQ(std::count(comandos.begin(), comandos.end(), "DH"), 1);

  falha = EPERM;
  EXPECT_EQ(Retorno("ECF_SetLocalTime"), "-1");
  EXPECT_EQ(UltimoErro(), "Não foi possível acertar o relógio do sistema: Operation not permitted");
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
