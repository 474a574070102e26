// The fiscal printer service called over loopback HTTP as the POS calls it: the frame
// without and with a component, a sale on a printer played on a pseudo-terminal, the
// footer and consumer records, two POS clients at once, and the wait until the printer is
// free.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "servico_ecf.h"

namespace vx::fiscalprinter::testing {
namespace {

using Relogio = std::chrono::steady_clock;

const char* const kSemComponente = "Componente ZUZiECF não está Ativo";

// A call, what it must answer and, when given, what the last error must then read.
struct Passo {
  const char* op;
  std::string params;
  std::string retorno;
  const char* ultimoErro = nullptr;
};

void Executa(const std::vector<Passo>& passos, bool soap12) {
  for (const Passo& p : passos) {
    SCOPED_TRACE(std::string(p.op) + (soap12 ? " (SOAP 1.2)" : " (SOAP 1.1)"));
    EXPECT_EQ(ServicoECF::Retorno(p.op, p.params, soap12), p.retorno);
    if (p.ultimoErro) {
      EXPECT_EQ(ServicoECF::Saida(ServicoECF::Chama("ECF_GetUltimoErro", "<Buffer/>", soap12), "ECF_GetUltimoErro",
                                  "Buffer"),
                p.ultimoErro);
      EXPECT_EQ(ServicoECF::Retorno("GetMsgErro", "", soap12), p.ultimoErro);
    }
  }
}

const std::string kVendeItem =
    "<Codigo>7891</Codigo><Descricao>ARROZ</Descricao><AliquotaICMS>18</AliquotaICMS><Qtd>2</Qtd>"
    "<ValorUnitario>5.5</ValorUnitario><DescontoPorc>0</DescontoPorc><Unidade>UN</Unidade>"
    "<TipoDescontoAcrescimo>%</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
    "<CodDepartamento>0</CodDepartamento>";

TEST_F(ServicoECF, AFreshServiceAnswersWithoutAComponentInBothSoapVersions) {
  for (bool soap12 : {false, true}) {
    Troca(std::make_shared<TVexollECFWS>());
    Executa({{"ECF_GetAtivo", "", "0", ""},
             {"ECF_GetModelo", "", "ecfNenhum", kSemComponente},
             {"ECF_GetEstado", "", "estDesconhecido", kSemComponente},
             {"ECF_SetPorta", "<Porta>COM2</Porta>", "1"},
             {"ECF_VendeItem", kVendeItem, "-1", kSemComponente},
             // A success, and the activity query, leave the failure's text in place.
             {"ECF_SetTimeOut", "<TimeOut>7</TimeOut>", "1", kSemComponente},
             {"ECF_GetAtivo", "", "0", kSemComponente},
             {"ECF_GetTimeOut", "", "7"},
             {"ECF_InfoRodapeCupom_SetDav", "<Dav>12</Dav>", "-1", kSemComponente},
             {"ECF_Desativar", "", "1"}},
            soap12);
  }
}

TEST_F(ServicoECF, GetMsgErroOfAFreshServiceIsEmpty) {
  EXPECT_EQ(Retorno("GetMsgErro"), "");
  EXPECT_EQ(UltimoErro(), "");
}

TEST_F(ServicoECF, ActivationHandsTheStoredSettingsToANewComponent) {
  ImpressoraPty impressora;
  ASSERT_EQ(Retorno("ECF_SetVelocidade", "<Velocidade>0</Velocidade>"), "1");
  ASSERT_EQ(Retorno("ECF_SetTimeOut", "<TimeOut>0</TimeOut>"), "1");
  ASSERT_EQ(Retorno("ECF_SetArqLOG", "<ArqLog>" + (*pasta_ / "ecf.log") + "</ArqLog>"), "1");
  ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfYanco</Modelo>"), "1");
  ASSERT_EQ(Retorno("ECF_SetPorta", "<Porta>" + impressora.Porta() + "</Porta>"), "1");
  ASSERT_EQ(Retorno("ECF_Ativar"), "1") << UltimoErro();

  EXPECT_EQ(Retorno("ECF_GetAtivo"), "1");
  EXPECT_EQ(Retorno("ECF_GetVelocidade"), "115200");
  EXPECT_EQ(Retorno("ECF_GetTimeOut"), "0");  // as stored; the component kept its own
  EXPECT_EQ(Saida(Chama("ECF_GetPorta", "<Buffer/>"), "ECF_GetPorta", "Buffer"), impressora.Porta());
  EXPECT_EQ(Saida(Chama("ECF_GetArqLOG", "<Buffer/>"), "ECF_GetArqLOG", "Buffer"), *pasta_ / "ecf.log");
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estLivre");
  // A model set now waits for the next activation.
  EXPECT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfDaruma</Modelo>"), "1");
  EXPECT_EQ(Retorno("ECF_GetModelo"), "ecfYanco");
  EXPECT_TRUE(test::FileExists(*pasta_ / "ecf.log"));

  const std::string log = test::ReadLogs(pasta_->Path());
  EXPECT_NE(log.find("Ativar ECF. Modelo:Pty Porta:" + impressora.Porta() + " Velocidade:115200 Timeout:"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("ECF Ativo."), std::string::npos);

  EXPECT_EQ(Retorno("ECF_Desativar"), "1");
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "0");
  EXPECT_EQ(Retorno("ECF_GetVelocidade"), "115200");
}

TEST_F(ServicoECF, AFailedActivationLeavesAnInactiveComponentThatDesativarFrees) {
  ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfYanco</Modelo>"), "1");
  ASSERT_EQ(Retorno("ECF_SetPorta", "<Porta>/dev/nonexistent-tty</Porta>"), "1");
  EXPECT_EQ(Retorno("ECF_Ativar"), "-1");
  const std::string erro = UltimoErro();
  EXPECT_FALSE(erro.empty());
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "0");
  // The inactive component is still there to be asked.
  EXPECT_EQ(Retorno("ECF_GetModelo"), "ecfYanco");
  EXPECT_EQ(Retorno("ECF_Desativar"), "1");
  EXPECT_EQ(Retorno("ECF_GetModelo"), "ecfNenhum");
  EXPECT_EQ(UltimoErro(), kSemComponente);
}

TEST_F(ServicoECF, AModelWithoutADriverFailsToActivateWithTheComponentsMessage) {
  // Every model has its driver: one is taken out of the registry for the test's time.
  struct SemDriver {
    TFabricaDriverECF anterior = RegistraDriverECF(ecfDataRegis, nullptr);
    ~SemDriver() { RegistraDriverECF(ecfDataRegis, std::move(anterior)); }
  } semDriver;
  ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfDataRegis</Modelo>"), "1");
  EXPECT_EQ(Retorno("ECF_Ativar"), "-1");
  EXPECT_NE(UltimoErro().find("Modelo ecfDataRegis não disponível"), std::string::npos) << UltimoErro();
}

TEST_F(ServicoECF, ASaleOnThePrinterAnswersOneAtEveryStepAndSendsTheCommandsInOrder) {
  ImpressoraPty impressora;
  Ativa(impressora);
  const std::vector<std::pair<const char*, std::string>> venda = {
      {"ECF_TestaPodeAbrirCupom", ""},
      {"ECF_AbreCupom", "<CPF_CNPJ/><Nome/><Endereco/><ModoPreVenda>false</ModoPreVenda>"},
      {"ECF_VendeItem", kVendeItem},
      {"ECF_VendeItem",
       "<Codigo>7892</Codigo><Descricao>FEIJAO</Descricao><AliquotaICMS>T01</AliquotaICMS><Qtd>1</Qtd>"
       "<ValorUnitario>8.25</ValorUnitario><DescontoPorc>0</DescontoPorc><Unidade/><TipoDescontoAcrescimo/>"
       "<DescontoAcrescimo/><CodDepartamento>0</CodDepartamento>"},
      {"ECF_SubtotalizaCupom", "<DescontoAcrescimo>0</DescontoAcrescimo><MensagemRodape/>"},
      {"ECF_EfetuaPagamento",
       "<CodFormaPagto>01</CodFormaPagto><Valor>20</Valor><Observacao/><ImprimeVinculado>false</ImprimeVinculado>"},
      {"ECF_FechaCupom", "<Observacao>OBRIGADO</Observacao>"},
  };
  for (const auto& [op, params] : venda) EXPECT_EQ(Retorno(op, params), "1") << op << ": " << UltimoErro();
  // The closing note reaches the printer fitted into lines, each ended by LF.
  EXPECT_EQ(impressora.Comandos(),
            (std::vector<std::string>{"ES", "ES", "AC", "VI7891|ARROZ|01|2.00|5.50", "VI7892|FEIJAO|01|1.00|8.25",
                                      "ST0.00", "PG01|20.00|0", "FCOBRIGADO\n|0"}));
  EXPECT_FALSE(impressora.Intercalou());

  // Cancelling names no coupon: the driver reads 0 as the last one.
  EXPECT_EQ(Retorno("ECF_CancelaCupom"), "1");
  EXPECT_EQ(impressora.Comandos().back(), "CC0");
}

TEST_F(ServicoECF, TheComponentsRefusalsComeBackAsTheLastError) {
  ImpressoraPty impressora;
  Ativa(impressora);
  std::string item = kVendeItem;
  item.replace(item.find("<Qtd>2</Qtd>"), 12, "<Qtd>0</Qtd>");
  EXPECT_EQ(Retorno("ECF_VendeItem", item), "-1");
  EXPECT_EQ(UltimoErro(), "Quantidade deve ser superior a 0.");
  EXPECT_EQ(Retorno("ECF_EfetuaPagamento",
                    "<CodFormaPagto>09</CodFormaPagto><Valor>1</Valor><Observacao/><ImprimeVinculado>false"
                    "</ImprimeVinculado>"),
            "-1");
  EXPECT_EQ(UltimoErro(), "Forma de Pagamento: 09 inválida");
  impressora.SetEstado('V');
  EXPECT_EQ(Retorno("ECF_TestaPodeAbrirCupom"), "-1");
  EXPECT_EQ(UltimoErro(), "Cupom Fiscal aberto");
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "ES"}));
}

// A NaN or an infinity is no amount: every operation that takes one refuses it with its own
// message, as it refuses a value out of range, and nothing reaches the printer.
TEST_F(ServicoECF, NonFiniteAmountsAreRefusedAndNothingReachesThePrinter) {
  ImpressoraPty impressora;
  Ativa(impressora);
  auto item = [](const std::string& campo, const std::string& valor) {
    std::string i = kVendeItem;
    const size_t p = i.find("<" + campo + ">") + campo.size() + 2;
    return i.replace(p, i.find('<', p) - p, valor);
  };
  for (const std::string v : {"NaN", "INF", "-INF"}) {
    const struct {
      const char* op;
      std::string params, erro;
    } casos[] = {
        {"ECF_VendeItem", item("Qtd", v), "Quantidade deve ser superior a 0."},
        {"ECF_VendeItem", item("ValorUnitario", v), "Valor Unitario deve ser superior a 0."},
        {"ECF_VendeItem", item("DescontoPorc", v), "ValorDescontoAcrescimo deve ser positivo"},
        {"ECF_DescontoAcrescimoItemAnterior",
         "<ValorDescontoAcrescimo>" + v + "</ValorDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
         "<TipoDescontoAcrescimo>$</TipoDescontoAcrescimo><Item>1</Item>",
         "ValorDescontoAcrescimo deve ser positivo"},
        {"ECF_CancelaItemVendidoParcial", "<NumItem>1</NumItem><Quantidade>" + v + "</Quantidade>",
         "Valor inválido para Quantidade: " + v},
        {"ECF_SubtotalizaCupom", "<DescontoAcrescimo>" + v + "</DescontoAcrescimo><MensagemRodape/>",
         "Valor inválido para DescontoAcrescimo: " + v},
        {"ECF_EfetuaPagamento",
         "<CodFormaPagto>01</CodFormaPagto><Valor>" + v + "</Valor><Observacao/><ImprimeVinculado>false"
         "</ImprimeVinculado>",
         "Valor inválido para Valor: " + v},
        {"ECF_EstornaPagamento",
         "<CodFormaPagtoEstornar>01</CodFormaPagtoEstornar><CodFormaPagtoEfetivar>02</CodFormaPagtoEfetivar>"
         "<Valor>" + v + "</Valor><Observacao/>",
         "Valor inválido para Valor: " + v},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.op) + " " + c.params);
      EXPECT_EQ(Retorno(c.op, c.params), "-1");
      EXPECT_EQ(UltimoErro(), c.erro);
    }
    // The amounts of the footer are printed by the closing, which then fails before it.
    const struct {
      const char *set, *parametro;
      std::string erro;
    } rodape[] = {
        {"ECF_InfoRodapeCupom_Imposto_SetValorAproximado", "valor", "Valor inválido para Imposto.ValorAproximado: " + v},
        {"ECF_InfoRodapeCupom_NotaLegalDF_SetValorICMS", "ValorICMS", "Valor inválido para NotaLegalDF.ValorICMS: " + v},
    };
    ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_NotaLegalDF_SetImprimir", "<Imprimir>true</Imprimir>"), "1");
    for (const auto& c : rodape) {
      SCOPED_TRACE(c.set + (" " + v));
      auto valor = [&](const std::string& x) { return "<" + std::string(c.parametro) + ">" + x + "</" + c.parametro + ">"; };
      ASSERT_EQ(Retorno(c.set, valor(v)), "1");
      EXPECT_EQ(Retorno("ECF_FechaCupom", "<Observacao>OBRIGADO</Observacao>"), "-1");
      EXPECT_EQ(UltimoErro(), c.erro);
      ASSERT_EQ(Retorno(c.set, valor("0")), "1");
    }
  }
  EXPECT_EQ(impressora.Comandos(), std::vector<std::string>{"ES"});
  // Numbers the printer takes still pass.
  EXPECT_EQ(Retorno("ECF_SubtotalizaCupom", "<DescontoAcrescimo>-1.5</DescontoAcrescimo><MensagemRodape/>"), "1");
  EXPECT_EQ(impressora.Comandos().back(), "ST-1.50");
}

// The POS's tax-burden line is a pattern filled with the approximate amount and its share of
// the subtotal; one that cannot be filled fails the closing before the printer is asked
// anything, and the closing can then be made again with the footer kept.
TEST_F(ServicoECF, TheTaxLineIsAPatternOfTheAmountAndItsPercentage) {
  ImpressoraPty impressora;
  Ativa(impressora);
  impressora.SetSubtotalCentavos(1000);
  ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_Imposto_SetValorAproximado", "<valor>1.5</valor>"), "1");
  for (const std::string errado : {"Tributos %s", "R$ %.2f (%.2f%%) %.2f", "Trib 100% aprox", "R$ %d"}) {
    SCOPED_TRACE(errado);
    ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_Imposto_SetTexto", "<texto>" + errado + "</texto>"), "1");
    EXPECT_EQ(Retorno("ECF_FechaCupom", "<Observacao>OBRIGADO</Observacao>"), "-1");
    EXPECT_EQ(UltimoErro().rfind("Texto de Imposto inválido: \"" + errado + "\" (", 0), 0u) << UltimoErro();
  }
  EXPECT_EQ(impressora.Comandos(), std::vector<std::string>{"ES"});

  ASSERT_EQ(Retorno("ECF_InfoRodapeCupom_Imposto_SetTexto", "<texto>Trib aprox R$ %.2f (%.2f%%) Fonte IBPT</texto>"),
            "1");
  EXPECT_EQ(Retorno("ECF_FechaCupom", "<Observacao>OBRIGADO</Observacao>"), "1") << UltimoErro();
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "SB",
                                                             "FCTrib aprox R$ 1,50 (15,00%) Fonte IBPT\nOBRIGADO\n|0"}));
}

// The printer's log is written by the service's user, so the POS may name only a regular file
// or a new one: a link, a FIFO, a folder or a device is refused with the reason, the refusal
// is logged and the path kept is the previous one. A new file is made 0640; an existing one
// grows. A log replaced by a link after it was accepted is not written through it.
TEST_F(ServicoECF, TheLogFileIsOnlyARegularFile) {
  test::TempDir dir;
  const std::string alvo = dir / "alvo.txt";
  test::WriteFile(alvo, "intacto\n");
  ASSERT_EQ(::symlink(alvo.c_str(), (dir / "link.log").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir((dir / "pasta.log").c_str(), 0700), 0);
  const std::pair<std::string, std::string> recusas[] = {{dir / "link.log", "é um link simbólico"},
                                                         {dir / "fifo.log", "é um FIFO"},
                                                         {dir / "pasta.log", "é uma pasta"},
                                                         {"/dev/null", "é um dispositivo"}};
  ASSERT_EQ(Retorno("ECF_SetArqLOG", "<ArqLog>" + (dir / "antes.log") + "</ArqLog>"), "1");
  for (const auto& [caminho, motivo] : recusas) {
    SCOPED_TRACE(caminho);
    EXPECT_EQ(Retorno("ECF_SetArqLOG", "<ArqLog>" + caminho + "</ArqLog>"), "-1");
    const std::string texto = "Arquivo de log do ECF recusado: \"" + caminho + "\" " + motivo;
    EXPECT_EQ(UltimoErro(), texto);
    EXPECT_NE(test::ReadLogs(pasta_->Path()).find("ECF_SetArqLOG - " + texto), std::string::npos);
    EXPECT_EQ(Saida(Chama("ECF_GetArqLOG", "<Buffer/>"), "ECF_GetArqLOG", "Buffer"), dir / "antes.log");
  }

  const mode_t mascara = ::umask(022);
  ImpressoraPty impressora;
  ASSERT_EQ(Retorno("ECF_SetArqLOG", "<ArqLog>" + (dir / "novo.log") + "</ArqLog>"), "1");
  Ativa(impressora);
  ::umask(mascara);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "novo.log").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_NE(test::ReadFile(dir / "novo.log").find("ATIVAR - "), std::string::npos);

  // The log the service made grows.
  const std::string existente = dir / "novo.log";
  const std::string antes = test::ReadFile(existente);
  ASSERT_EQ(Retorno("ECF_SetArqLOG", "<ArqLog>" + existente + "</ArqLog>"), "1");
  ASSERT_EQ(Retorno("ECF_Ativar"), "1") << UltimoErro();
  const std::string escrito = test::ReadFile(existente);
  EXPECT_EQ(escrito.rfind(antes, 0), 0u);
  EXPECT_NE(escrito.find("ATIVAR - ", antes.size()), std::string::npos);

  ASSERT_EQ(::unlink(existente.c_str()), 0);
  ASSERT_EQ(::symlink(alvo.c_str(), existente.c_str()), 0);
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estLivre");
  EXPECT_EQ(Retorno("ECF_GetEstado"), "estLivre");
  EXPECT_EQ(test::ReadFile(alvo), "intacto\n");
  const std::string log = test::ReadLogs(pasta_->Path());
  const std::string recusa = "Arquivo de log do ECF recusado: \"" + existente + "\" é um link simbólico";
  EXPECT_NE(log.find(recusa), std::string::npos) << log;
  EXPECT_EQ(log.find(recusa), log.rfind(recusa)) << "logged once";
}

// A log never names a file the program reads or keeps, in its folder or reached through a
// link to it, nor an existing file elsewhere that the service did not make as a log: the
// ini (which holds the database password), keys, state files, templates, the executable.
TEST_F(ServicoECF, ALogNeverNamesAFileTheProgramReads) {
  test::TempDir fora;
  const std::string programa = pasta_->Path();
  const std::string ini = programa + "/VexollWSLocal.ini";
  test::WriteFile(ini, "[BancoDados]\r\nsenha=segredo\r\n");
  test::WriteFile(programa + "/chvasn1.prv", "chave");
  const std::string segredo = fora / "segredo.txt";
  test::WriteFile(segredo, "segredo\n");
  ASSERT_EQ(::chmod(segredo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink(programa.c_str(), (fora / "atalho").c_str()), 0);
  std::filesystem::create_directories(programa + "/Logs");
  ASSERT_EQ(::link(ini.c_str(), (programa + "/Logs/ini.log").c_str()), 0);
  const std::string doPrograma = "é um arquivo do programa";
  const std::pair<std::string, std::string> recusas[] = {
      {ini, doPrograma},
      {fora / "atalho/VexollWSLocal.ini", doPrograma},
      {programa + "/chvasn1.prv", doPrograma},
      {programa + "/ZUZiECF001.INI", doPrograma},
      {programa + "/Venda.ini", doPrograma},
      {programa + "/certificado.pfx", doPrograma},
      {programa + "/Report/DANFe.fr3", doPrograma},
      {programa + "/Schemas/NFe/ve400/nfe_v4.00.xsd", doPrograma},
      {programa + "/vexoll-wslocal", doPrograma},
      {std::filesystem::read_symlink("/proc/self/exe").string(), "é o próprio programa"},
      {segredo, "já existe fora da pasta do programa e não foi criado como log pelo serviço"},
      {programa + "/Logs/ini.log", "tem outros nomes e não foi criado como log pelo serviço"},
  };
  for (const auto& [caminho, motivo] : recusas) {
    SCOPED_TRACE(caminho);
    EXPECT_EQ(Retorno("ECF_SetArqLOG", "<ArqLog>" + caminho + "</ArqLog>"), "-1");
    EXPECT_EQ(UltimoErro(), "Arquivo de log do ECF recusado: \"" + caminho + "\" " + motivo);
  }
  EXPECT_EQ(test::ReadFile(ini), "[BancoDados]\r\nsenha=segredo\r\n");
  EXPECT_EQ(test::ReadFile(segredo), "segredo\n");
  EXPECT_FALSE(test::FileExists(programa + "/ZUZiECF001.INI"));
  // The program's log folder, a log of its own name in the program folder, and a new file
  // elsewhere (which the service then keeps writing to).
  ImpressoraPty impressora;
  Ativa(impressora);
  ASSERT_EQ(Retorno("ECF_Desativar"), "1");
  for (const std::string& caminho : {programa + "/Logs/ecf.log", programa + "/ecf.log", fora / "ecf.log"}) {
    SCOPED_TRACE(caminho);
    for (int vez = 0; vez < 2; ++vez) {
      ASSERT_EQ(Retorno("ECF_SetArqLOG", "<ArqLog>" + caminho + "</ArqLog>"), "1") << UltimoErro();
      ASSERT_EQ(Retorno("ECF_Ativar"), "1") << UltimoErro();
      ASSERT_EQ(Retorno("ECF_Desativar"), "1");
    }
    const std::string escrito = test::ReadFile(caminho);
    EXPECT_NE(escrito.find("ATIVAR - "), escrito.rfind("ATIVAR - ")) << escrito;
  }
}

// Each footer field written through its setter and read back through its getter, in the
// shape of the getter: a text in Buffer, a flag or an integer as the answer, an amount in value.
TEST_F(ServicoECF, FooterFieldsGoToTheComponentsRecordAndBack) {
  ImpressoraPty impressora;
  Ativa(impressora);
  struct Campo {
    std::string nome, parametro, valor;
    enum { Texto, Resposta, Valor } forma;
    std::string lido;
  };
  const Campo campos[] = {
      {"MD5", "md5", "md5:0123abcd", Campo::Texto, "0123abcd"},
      {"Dav", "Dav", "0001", Campo::Texto, "0001"},
      {"DavOs", "DavOs", "OS-7", Campo::Texto, "OS-7"},
      {"PreVenda", "PreVenda", "PV9", Campo::Texto, "PV9"},
      {"CupomMania", "CupomMania", "true", Campo::Resposta, "1"},
      {"MinasLegal", "MinasLegal", "true", Campo::Resposta, "1"},
      {"ParaibaLegal", "ParaibaLegal", "false", Campo::Resposta, "0"},
      {"NotaLegalDF_Imprimir", "Imprimir", "true", Campo::Resposta, "1"},
      {"NotaLegalDF_ProgramaDeCredito", "ProgramaDeCredito", "true", Campo::Resposta, "1"},
      {"NotaLegalDF_ValorICMS", "ValorICMS", "12.34", Campo::Valor, "12.34"},
      {"NotaLegalDF_ValorISS", "ValorISS", "0.5", Campo::Valor, "0.5"},
      {"Restaurante_Imprimir", "Imprimir", "true", Campo::Resposta, "1"},
      {"Restaurante_ECF", "ECF", "3", Campo::Resposta, "3"},
      {"Restaurante_CER", "CER", "45", Campo::Resposta, "45"},
      {"Restaurante_COO", "COO", "678", Campo::Resposta, "678"},
      {"Restaurante_Mesa", "mesa", "Mesa 5", Campo::Texto, "Mesa 5"},
      {"Imposto_Texto", "texto", "Tributos R$ 1,00", Campo::Texto, "Tributos R$ 1,00"},
      {"Imposto_Fonte", "fonte", "IBPT", Campo::Texto, "IBPT"},
      {"Imposto_ValorAproximado", "valor", "1.25", Campo::Valor, "1.25"},
  };
  auto nome = [](const std::string& campo, const char* acao) {
    const size_t sub = campo.find('_');
    return "ECF_InfoRodapeCupom_" +
           (sub == std::string::npos ? acao + campo : campo.substr(0, sub + 1) + acao + campo.substr(sub + 1));
  };
  for (const Campo& c : campos) {
    SCOPED_TRACE(c.nome);
    const std::string get = nome(c.nome, "Get"), set = nome(c.nome, "Set");
    EXPECT_EQ(Retorno(set, "<" + c.parametro + ">" + c.valor + "</" + c.parametro + ">"), "1") << UltimoErro();
    switch (c.forma) {
      case Campo::Texto: {
        const std::string r = Chama(get, "<Buffer>antes</Buffer>");
        EXPECT_EQ(Saida(r, get), "1");
        EXPECT_EQ(Saida(r, get, "Buffer"), c.lido);
        break;
      }
      case Campo::Resposta: EXPECT_EQ(Retorno(get), c.lido); break;
      case Campo::Valor: {
        const std::string r = Chama(get, "<value>0</value>");
        EXPECT_EQ(Saida(r, get), "1");
        EXPECT_EQ(Saida(r, get, "value"), c.lido);
        break;
      }
    }
  }
  EXPECT_EQ(Retorno("ECF_InfoRodapeCupom_Restaurante_SetECF", "<ECF>0</ECF>"), "1");
  EXPECT_EQ(Retorno("ECF_InfoRodapeCupom_Restaurante_GetECF"), "0");
  // The restaurant's printer number is kept as text: a coupon's close clears it, and an
  // empty one is no number.
  EXPECT_EQ(Retorno("ECF_CancelaCupom"), "1");
  EXPECT_EQ(Retorno("ECF_InfoRodapeCupom_Restaurante_GetECF"), "-1");
  EXPECT_FALSE(UltimoErro().empty());

  // A new activation makes a new component: the POS sets the footer again.
  EXPECT_EQ(Retorno("ECF_InfoRodapeCupom_SetPreVenda", "<PreVenda>PV9</PreVenda>"), "1");
  EXPECT_EQ(Retorno("ECF_Ativar"), "1");
  EXPECT_EQ(Saida(Chama("ECF_InfoRodapeCupom_GetPreVenda", "<Buffer>x</Buffer>"), "ECF_InfoRodapeCupom_GetPreVenda",
                  "Buffer"),
            "");
}

// No one is there to answer the retry question: a printer that does not answer fails the
// command once its time-out has passed, and the activation with it.
TEST_F(ServicoECF, ASilentPrinterFailsWithoutRetrying) {
  test::PtyPeer mudo;
  ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfYanco</Modelo>"), "1");
  ASSERT_EQ(Retorno("ECF_SetPorta", "<Porta>" + mudo.slave() + "</Porta>"), "1");
  ASSERT_EQ(Retorno("ECF_SetTimeOut", "<TimeOut>1</TimeOut>"), "1");
  const auto inicio = Relogio::now();
  EXPECT_EQ(Retorno("ECF_Ativar"), "-1");
  EXPECT_LT(MsDesde(inicio), kGuardaDeTravaMs);  // a retry for ever would hang
  EXPECT_EQ(UltimoErro(), "Impressora Pty não está respondendo");
}

TEST_F(ServicoECF, TheConsumerRecordAnswersAsItReads) {
  ImpressoraPty impressora;
  Ativa(impressora);
  auto texto = [](const std::string& op) { return Saida(Chama(op, "<Buffer>x</Buffer>"), op, "Buffer"); };
  auto atribuido = [] {
    return Saida(Chama("ECF_Consumidor_GetAtribuido", "<value>true</value>"), "ECF_Consumidor_GetAtribuido", "value");
  };
  // Nothing assigned reads as sent, whatever the stored flag.
  EXPECT_EQ(Retorno("ECF_Consumidor_SetEnviado", "<value>false</value>"), "1");
  EXPECT_EQ(Retorno("ECF_Consumidor_GetEnviado"), "1");
  EXPECT_EQ(atribuido(), "false");

  EXPECT_EQ(Retorno("ECF_Consumidor_AtribuiConsumidor", "<CPF_CNPJ/><Nome>Ana</Nome><Endereco/>"), "-1");
  const std::string recusa = UltimoErro();
  EXPECT_EQ(recusa, "CPF/CNPJ Não informado");

  EXPECT_EQ(Retorno("ECF_Consumidor_AtribuiConsumidor",
                    "<CPF_CNPJ> 123.456.789-09 </CPF_CNPJ><Nome>Ana</Nome><Endereco>Rua A, 1</Endereco>"),
            "1");
  EXPECT_EQ(UltimoErro(), recusa);
  EXPECT_EQ(texto("ECF_Consumidor_GetDocumento"), "123.456.789-09");
  EXPECT_EQ(texto("ECF_Consumidor_GetNome"), "Ana");
  EXPECT_EQ(texto("ECF_Consumidor_GetEndereco"), "Rua A, 1");
  EXPECT_EQ(atribuido(), "true");
  EXPECT_EQ(Retorno("ECF_Consumidor_GetEnviado"), "0");
  EXPECT_EQ(Retorno("ECF_Consumidor_SetEnviado", "<value>true</value>"), "1");
  EXPECT_EQ(Retorno("ECF_Consumidor_GetEnviado"), "1");

  EXPECT_EQ(Retorno("ECF_Consumidor_Zera"), "1");
  EXPECT_EQ(texto("ECF_Consumidor_GetDocumento"), "");
  EXPECT_EQ(atribuido(), "false");
  EXPECT_TRUE(impressora.Comandos() == std::vector<std::string>{"ES"});
}

// Two POS stations selling at once on a slow printer: the service's lock lets one command at
// a time reach the printer, and every call of both succeeds.
TEST_F(ServicoECF, TwoClientsAtOnceNeverInterleaveCommandsOnThePrinter) {
  ImpressoraPty impressora(20);
  Ativa(impressora);
  constexpr int kItens = 8;
  std::atomic<int> falhas{0};
  auto caixa = [&](const std::string& codigo) {
    for (int i = 0; i < kItens; ++i) {
      std::string item = kVendeItem;
      item.replace(item.find("7891"), 4, codigo);
      if (Retorno("ECF_VendeItem", item) != "1") ++falhas;
    }
  };
  std::thread a(caixa, "AAAA"), b(caixa, "BBBB");
  a.join();
  b.join();
  EXPECT_EQ(falhas, 0) << UltimoErro();
  EXPECT_FALSE(impressora.Intercalou());
  const auto comandos = impressora.Comandos();
  ASSERT_EQ(comandos.size(), 1u + 2 * kItens);
  int deA = 0, deB = 0;
  for (size_t i = 1; i < comandos.size(); ++i) {
    deA += comandos[i] == "VIAAAA|ARROZ|01|2.00|5.50";
    deB += comandos[i] == "VIBBBB|ARROZ|01|2.00|5.50";
  }
  EXPECT_EQ(deA, kItens);
  EXPECT_EQ(deB, kItens);
}

// The wait holds the lock only while it reads the state: another station's calls go through
// meanwhile. A printer that never gets free fails the operation with the state's text, and
// the operation itself never runs.
TEST_F(ServicoECF, TheWaitUntilFreeIsBoundedAndLetsOtherCallersIn) {
  ImpressoraPty impressora;
  Ativa(impressora);
  impressora.SetEstado('V');
  // Polls far apart: a call let in must come in long before the wait is over.
  servico()->SetEsperaEstadoLivre(std::chrono::milliseconds(1500), 3);
  std::atomic<bool> executou{false}, terminou{false};
  int32_t resultado = 0;
  std::thread espera([&] {
    resultado = servico()->AposEstadoLivre("ECF_Teste", [&]() -> int32_t {
      executou = true;
      return 1;
    });
    terminou = true;
  });
  // The wait has begun once its first state query reached the printer.
  const auto inicio = Relogio::now();
  while (impressora.Comandos().size() < 2 && MsDesde(inicio) < test::Escalado(static_cast<int>(kGuardaDeTravaMs)))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Retorno("ECF_InfoRodapeCupom_SetDav", "<Dav>77</Dav>"), "1");
  // Behind the lock it would come only after the wait's last query (the fifth state query).
  EXPECT_FALSE(terminou);
  EXPECT_LT(impressora.Comandos().size(), 5u);
  espera.join();
  EXPECT_EQ(resultado, -1);
  EXPECT_FALSE(executou);
  EXPECT_EQ(UltimoErro(), "Cupom Fiscal aberto");
  EXPECT_EQ(impressora.Comandos(), (std::vector<std::string>{"ES", "ES", "ES", "ES", "ES"}));  // 1 + 4 polls
  const std::string log = test::ReadLogs(pasta_->Path());
  EXPECT_NE(log.find("Iniciando verificação do Estado do ECF. - ECF_Teste"), std::string::npos);
  EXPECT_NE(log.find("Aguardando ECF entrar em estado Livre Tentativa : 3 de 3.\\r\\nEstado Atual: Cupom Fiscal aberto - "
                     "ECF_Teste"),
            std::string::npos)
      << log;

  // Free at the first poll: the operation runs after it.
  impressora.SetEstado('L');
  EXPECT_EQ(servico()->AposEstadoLivre("ECF_Teste", [&]() -> int32_t {
    executou = true;
    return 1;
  }),
            1);
  EXPECT_TRUE(executou);
  EXPECT_EQ(impressora.Comandos().size(), 6u);
}

TEST(TextoEstadoECF, NamesEachStateAsTheWaitLogsIt) {
  const std::pair<DUVIvUZEEstado, std::string> casos[] = {
      {estNaoInicializada, "Componente ZUZiECF não está Ativo"},
      {estLivre, "Livre"},
      {estVenda, "Cupom Fiscal aberto"},
      {estBloqueada, "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00"},
      {estRequerZ, "Redução Z de dia anterior não emitida."},
      {estRequerX, "A impressora Pty requer Leitura X todo inicio de dia."},
      {estPagamento, "Estado da impressora Pty  é \r\n estPagamento (não é Livre) "},
  };
  for (const auto& [estado, texto] : casos) EXPECT_EQ(TextoEstadoECF(estado, "Pty"), texto);
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
