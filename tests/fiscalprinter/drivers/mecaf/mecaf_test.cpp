/*
 * Runs the Mecaf driver against a simulated serial printer and checks the commands it sends, the
 * answers it decodes and the errors it raises. The fixture builds a printer with a chosen firmware
 * version, connects a driver to it and, where a test asks, activates it, which reads the version
 * that decides columns and item layout. Tests then replace the answer of a status or register
 * query, call the driver and compare its result or the commands logged since a mark. A spy
 * subclass adds the time-out in force for each command.
 */
#include "fiscalprinter/drivers/mecaf/mecaf.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "support/fake_mecaf.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace mecaf_casos {

using test::DadosMecaf;
using test::ImpressoraFake;
using test::RespostaFake;

// The two generations differ in item layout and columns, so tests choose one of these when they
// connect.
const char* const kMecNova = "V510.00";
const char* const kMecAntiga = "V301.00";

// Builds an answer from its raw text, a sign followed by a code, so that tests can also send
// malformed ones.
RespostaFake SinalMec(const std::string& retorno) {
  RespostaFake r;
  r.Retorno = retorno;
  return r;
}

// Records the time-out each command ran with.
class DUVIvUZEMecafEspiao : public DUVIvUZEMecaf {
 public:
  using DUVIvUZEMecaf::DUVIvUZEMecaf;
  std::string EnviaComando_ECF(const std::string& cmd) override {
    // Noted before the call is passed on, so a command that fails is recorded too, with the
    // time-out as it stood at that moment.
    tempos.emplace_back(cmd, GetTimeOut());
    return DUVIvUZEMecaf::EnviaComando_ECF(cmd);
  }
  std::vector<std::pair<std::string, int32_t>> tempos;
};

TEST(MecafQuadro, TextFramesAndTheDriversDefaults) {
  ComponenteTeste componente;
  DUVIvUZEMecaf driver(&componente);
  // STX, ESC, a dollar sign, the text and ETX. There is no checksum, so a damaged answer can only
  // be recognised by its form.
  EXPECT_EQ(platform::BytesToHex(DUVIvUZEMecaf::PreparaCmd("34M41")), "021B2433344D343103");
  EXPECT_EQ(DUVIvUZEMecaf::LimpaStr(std::string("A\0B", 3)), "A B");
  EXPECT_EQ(driver.Colunas(), 40);
  EXPECT_EQ(driver.GetModeloStr(), "Mecaf");
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsRTS_CTS);
}

class MecafSerial : public ::testing::Test {
 protected:
  // Connects without activating, for tests that must change an answer first. The printer is
  // created before the driver because the port comes from it. Retries are off and the time-out is
  // short, so a refusal or a silence surfaces as an error at once.
  void Liga(const std::string& versao) {
    impressora = std::make_unique<ImpressoraFake>(test::CodecMecaf(), test::PerfilMecaf(versao));
    driver = std::make_unique<DUVIvUZEMecafEspiao>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetRetentar(false);
  }
  void Ativa(const std::string& versao) {
    Liga(versao);
    driver->Ativar();
  }
  // Some tests call this themselves at the end of a loop round, to start the next one with a new
  // printer and driver; the framework's own call then closes the last pair.
  void TearDown() override { EncerraNaFake(driver, impressora); }
  // The texts of the commands since `desde`, status and register queries left out.
  std::vector<std::string> Enviados(size_t desde) const {
    // Leaves out code 32 and codes starting with 34M. Other queries stay in the list, such as the
    // rate table read with code 30.
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "32" && cmds[i].Codigo.rfind("34M", 0) != 0) r.push_back(cmds[i].Codigo + cmds[i].Campos[0]);
    return r;
  }
  size_t Quantos() const { return impressora->Comandos().size(); }

  // Declared first so that it is destroyed last: the driver holds a pointer to it.
  ComponenteTeste componente;
  std::unique_ptr<ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZEMecafEspiao> driver;
};

TEST_F(MecafSerial, FirmwareGenerationsSetTheColumns) {
  // Old firmware and wide paper are separate questions: V302.00 counts as old but has 40 columns,
  // and only V301.00 gives 48 here.
  const struct {
    const char* versao;
    bool antiga;
    int32_t colunas;
  } casos[] = {{kMecAntiga, true, 48}, {"V302.00", true, 40}, {kMecNova, false, 40}};
  for (const auto& c : casos) {
    Ativa(c.versao);
    EXPECT_EQ(driver->GetNumVersao(), c.versao);
    EXPECT_EQ(driver->IsOldMecaf(), c.antiga) << c.versao;
    EXPECT_EQ(driver->Colunas(), c.colunas) << c.versao;
    EXPECT_EQ(impressora->Codigos().front(), "34M47");
    TearDown();
  }
  Liga(kMecNova);
  // An empty version stops activation and leaves the driver inactive, since columns and layouts
  // depend on that answer.
  impressora->Responde("34M47", DadosMecaf(""));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Mecaf");
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(MecafSerial, AnswersDecodedBySignAndCode) {
  Ativa(kMecNova);
  int avisos = 0;
  driver->SetOnMsgPoucoPapel([&](DUVIvUZEClass&) { ++avisos; });
  const std::string prefixo = "EZUZiECFSemResposta: Erro retornado pela Impressora: Mecaf\n\n";
  RespostaFake semETX;
  semETX.Corrompida = true;
  // The sign is judged before the number: -33 is the end of paper, while +33 is a plain success.
  // With a minus, a missing number reads as 0 and one without a text is shown as it is. Any sign
  // other than plus or minus is an invalid answer, even with code 00. An answer that never ends is
  // waited for until the time-out.
  const struct {
    RespostaFake r;
    std::string erro;
    int avisos;
  } casos[] = {
      {SinalMec("-22"), prefixo + "Necessário abrir cupom", 0},
      {SinalMec("-"), prefixo + "Erro retornado pelo ECF: 0", 0},
      {SinalMec("-05"), prefixo + "Campo deve iniciar com `@´, `&´ ou `%´", 0},
      {SinalMec("-14"), prefixo + "A situação tributária deve iniciar com `T´, `F´,`I´ ou ´N´", 0},
      {SinalMec("-77"), prefixo + "Erro retornado pelo ECF: 77", 0},
      {SinalMec("-33"), "EZUZiECFSemPapel: FIM DE PAPEL", 0},
      {SinalMec("+01"), "", 1},
      {SinalMec("+33"), "", 0},
      // A cut or garbled answer is no success.
      {SinalMec("?00"), prefixo + "Resposta do ECF inválida", 0},
      {SinalMec("X22"), prefixo + "Resposta do ECF inválida", 0},
      {semETX, "EZUZiECFTimeOut: Impressora Mecaf não está respondendo", 0},
  };
  for (const auto& c : casos) {
    avisos = 0;
    // Daylight saving is only a carrier here: the call sends one simple command whose answer can
    // be swapped.
    impressora->RespondeUmaVez("27", c.r);
    EXPECT_EQ(ErroECF([&] { driver->MudaHorarioVerao(true); }), c.erro) << c.r.Retorno;
    EXPECT_EQ(avisos, c.avisos) << c.r.Retorno;
  }
}

TEST_F(MecafSerial, StateFromStatusBytesAndTheFiscalDay) {
  Ativa(kMecNova);
  // Taken once so that both layouts of the fiscal day and the later comparison use the same date.
  const platform::TDateTime hoje = platform::Now();
  const std::string barras = core::FormatDateTime("dd/mm/yy", hoje);
  const std::string junto = core::FormatDateTime("ddmmyy", hoje);
  // Cases that isolate the priorities. With 05 in the first byte the day decides: today's fiscal
  // day means blocked, an older one leaves a sale open. 25 asks for the Z even with the same day.
  // With 01, the last byte separates payment from sale, and with 00 the report register separates
  // an open report from a free printer.
  const struct {
    std::string status, dia, relatorio;
    DUVIvUZEEstado estado;
  } casos[] = {
      {"0500000000", barras, "00", estBloqueada},
      {"0500000000", junto, "00", estBloqueada},
      {"2500000000", barras, "00", estRequerZ},
      {"0500000000", "01/01/00", "00", estVenda},
      {"0000008000", barras, "00", estRequerX},
      {"0100000002", barras, "00", estPagamento},
      {"0100000010", barras, "00", estPagamento},
      {"0100000000", barras, "00", estVenda},
      {"0000000000", barras, "04", estRelatorio},
      {"0000000000", barras, "00", estLivre},
  };
  for (const auto& c : casos) {
    impressora->Responde("32", DadosMecaf(c.status));
    impressora->Responde("34M83", DadosMecaf(c.dia));
    impressora->Responde("34M84", DadosMecaf(c.relatorio));
    EXPECT_EQ(driver->GetEstado(), c.estado) << c.status << " " << c.dia;
  }
  // Both layouts of the fiscal day read as the same date.
  for (const auto& dia : {barras, junto}) {
    impressora->Responde("34M83", DadosMecaf(dia));
    // The casts drop the time of day, as the printer gives only a date.
    EXPECT_EQ(static_cast<int>(driver->GetDataMovimento()), static_cast<int>(hoje)) << dia;
  }
  impressora->Responde("32", DadosMecaf("4000420400"));
  EXPECT_TRUE(driver->GetHorarioVerao());
  EXPECT_TRUE(driver->GetGavetaAberta());
  EXPECT_TRUE(driver->GetPoucoPapel());
  EXPECT_TRUE(driver->GetChequePronto());
  // One pair that is not hexadecimal fails the query, instead of passing for a closed drawer.
  impressora->Responde("32", DadosMecaf("00ZZ000000"));
  EXPECT_EQ(ErroECF([&] { driver->GetGavetaAberta(); }).rfind("EConvertError", 0), 0u);
  // The register that shows an open report with 04 carries the rounding mode as well, here with
  // 40.
  impressora->Responde("34M84", DadosMecaf("40"));
  EXPECT_TRUE(driver->GetArredonda());
}

TEST_F(MecafSerial, ItemsByFirmwareAndOptions) {
  const std::string cinquenta(50, 'D');
  // G is followed by 18 digits: 1.5 at 2.34 is 0001500 and 00000000234. A price with three
  // decimals switches to H, so 2.345 ends in 2345. Old firmware takes 17 digits after a minus,
  // which disappears when long descriptions are on. A discount is % with four digits (10% is 1000)
  // or & with fifteen (1.50 is 150). The digit before the description gives its extra rows: 0 for
  // 20 characters, 1 for 38, 2 for 76, so 50 letters need 2, and are cut to 20 when the option is
  // off.
  const struct {
    const char* versao;
    bool grande;
    double qtd, preco, desconto;
    const char* tipo;
    std::string descricao;
    std::string inicio, descontoCampo;
    char linhas;
    size_t tamanho;
  } casos[] = {
      {kMecNova, false, 1.5, 2.34, 0, "%", "ARROZ", "G000150000000000234", "%0000", '0', 20},
      {kMecAntiga, false, 1.5, 2.34, 0, "%", "ARROZ", "-00150000000000234", "%0000", '0', 20},
      {kMecAntiga, true, 1.5, 2.34, 0, "%", "ARROZ", "00150000000000234", "%0000", '0', 20},
      {kMecNova, false, 9999, 2.345, 10, "%", "ARROZ", "H999900000000002345", "%1000", '0', 20},
      {kMecNova, false, 1, 1, 1.5, "$", "ARROZ", "G000100000000000100", "&000000000000150", '0', 20},
      {kMecNova, true, 1, 1, 0, "$", cinquenta, "G000100000000000100", "&000000000000000", '2', 76},
      {kMecNova, false, 1, 1, 0, "$", cinquenta, "G000100000000000100", "&000000000000000", '0', 20},
      {kMecNova, true, 1, 1, 0, "$", std::string(30, 'E'), "G000100000000000100", "&000000000000000", '1', 38},
  };
  for (const auto& c : casos) {
    Ativa(c.versao);
    driver->SetDescricaoGrande(c.grande);
    const size_t antes = Quantos();
    driver->VendeItem("789", c.descricao, "T00", Pdv(c.qtd), Pdv(c.preco), Pdv(c.desconto), "UN", c.tipo, "D", 0);
    const auto enviados = Enviados(antes);
    ASSERT_EQ(enviados.size(), 1u);
    // Appending blanks and then cutting gives a description of exactly the expected width, whether
    // the text is shorter or longer.
    const std::string esperado = "11" + c.inicio + "T00" + c.descontoCampo + "UN" + "789" + std::string(10, ' ') +
                                 c.linhas + (c.descricao + std::string(c.tamanho, ' ')).substr(0, c.tamanho);
    EXPECT_EQ(enviados[0], esperado) << c.versao << " " << c.qtd << " " << c.descricao.size();
    TearDown();
  }
  Ativa(kMecNova);
  const size_t antes = Quantos();
  // 9999 itself was sold in the table above, and half a unit more is refused. Neither this call
  // nor the next one sends anything, not even a status query.
  EXPECT_EQ(ErroECF([&] { driver->VendeItem("1", "X", "T00", 9999.5_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }),
            "EZUZiECFCMDInvalido: Quantidade deve ser inferior a 9999.");
  EXPECT_EQ(ErroECF([&] { driver->VendeItem("1", "X", "T00", 1_pdv, 1_pdv, 1_pdv, "UN", "%", "A", 0); }),
            "EZUZiECFCMDInvalido: ECF Mecaf não permite Acréscimo por Item");
  EXPECT_EQ(Quantos(), antes);
}

TEST_F(MecafSerial, PaymentsLinkedReceiptsAndChange) {
  Ativa(kMecNova);
  // Each register holds a name in 16 characters and a total in 15 digits. The cash form sits in
  // 34M52, and the change below goes out under number 02.
  impressora->Responde("34M50", DadosMecaf("CHEQUE          " + std::string(15, '0')));
  impressora->Responde("34M52", DadosMecaf("Dinheiro        " + std::string(15, '0')));
  size_t antes = Quantos();
  // Five units travel as 500 in 15 digits. The note follows behind a 2, filled up to 40
  // characters.
  driver->EfetuaPagamento("01", 5_pdv, "NSU 123", true, 0);
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"0701000000000000500" "2NSU 123" + std::string(33, ' ')});
  antes = Quantos();
  const std::string erro = ErroECF([&] { driver->EfetuaPagamento("01", 1_pdv, "", true, 0); });
  EXPECT_EQ(erro.rfind("EZUZiECFErro: Já existe Forma de Pagamento com \ncomprovante NAO fiscal vinculado pendente. "
                       "\nImpressora: Mecaf aceita apenas um \nComprovante não Fiscal Viculado por Cupom.",
                       0),
            0u)
      << erro;
  EXPECT_EQ(Quantos(), antes);
  // The subtotal starts a new round of payments and clears the pending linked receipt, which is
  // what allows the next linked payment.
  driver->SubtotalizaCupom(0_pdv, "");
  EXPECT_FALSE(driver->Vinculado());

  // A payment the printer refused asked for no receipt: its retry goes through.
  impressora->RespondeUmaVez("07", SinalMec("-58"));
  EXPECT_NE(ErroECF([&] { driver->EfetuaPagamento("01", 5_pdv, "", true, 0); }), "");
  EXPECT_FALSE(driver->Vinculado());
  EXPECT_EQ(ErroECF([&] { driver->EfetuaPagamento("01", 5_pdv, "", true, 0); }), "");

  // Paid beyond the subtotal: the change goes out in the cash form.
  impressora->Responde("34M96", DadosMecaf("000000000001000"));
  impressora->Responde("34M97", DadosMecaf("000000000000250"));
  // The subtotal is 10.00 and 12.50 is paid, so the printer reports 2.50 over. The driver closes
  // this with a second payment whose amount is zero; the printer works out the change.
  antes = Quantos();
  driver->EfetuaPagamento("01", 12.5_pdv, "", false, 0);
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"0701000000000001250", "0702" + std::string(15, '0')}));
  // A trailing minus turns the balance into an amount still owed, so the total paid is 10.00 -
  // 2.50 = 7.50.
  impressora->Responde("34M97", DadosMecaf("000000000000250-"));
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 7.5);
}

TEST_F(MecafSerial, DocumentCommands) {
  Ativa(kMecNova);
  const std::string linha40 = "OBRIGADO" + std::string(32, ' ');
  // The amount fills 15 digits, the payee 80 characters and the city 20; the date goes as day,
  // month and year in two digits each. The city keeps its accent as the single byte C3h, so the
  // UTF-8 text is converted before it is padded.
  const std::string cheque = std::string("02$KH\n$\n$$($$K") + "000000000012345" + "FULANO" + std::string(74, ' ') +
                             "S\xC3O PAULO" + std::string(11, ' ') + "1" + "150324" + "PAGO";
  // The cases share one driver and run in this order. In the subtotals the sign is not part of the
  // number: a surcharge puts @ before the &, while zero and discounts send the & alone with the
  // absolute value. The 041 in the closing command counts the 40-character line plus its line
  // feed.
  const struct {
    const char* nome;
    std::function<void()> chama;
    std::vector<std::string> enviados;
  } casos[] = {
      {"AbreCupom", [&] { driver->AbreCupom(); }, {"10"}},
      {"AbreCupom CPF",
       [&] {
         // Comes after the plain opening case, which expects no consumer. The 11 digits go
         // unpunctuated, filled to 28 characters.
         driver->Consumidor().AtribuiConsumidor("12345678909", "", "");
         driver->AbreCupom();
       },
       {"10" "12345678909" + std::string(17, ' ')}},
      {"CancelaItemVendido", [&] { driver->CancelaItemVendido(3); }, {"12003"}},
      {"Subtotal 0", [&] { driver->SubtotalizaCupom(0_pdv, ""); }, {"06&000000000000000"}},
      {"Subtotal +", [&] { driver->SubtotalizaCupom(1.5_pdv, ""); }, {"06@&000000000000150"}},
      {"Subtotal -", [&] { driver->SubtotalizaCupom(-2_pdv, ""); }, {"06&000000000000200"}},
      {"FechaCupom", [&] { driver->FechaCupom("OBRIGADO", 0); }, {"08S041" + linha40 + "\n"}},
      {"NaoFiscal",
       [&] {
         driver->AbreNaoFiscal("", "", "");
         driver->RegistraItemNaoFiscal("16", 5_pdv, "TROCO");
         // Sends no command of its own to the printer, and the text given to the closing call is
         // not printed either. The item's description does go out, as a separate line after the
         // amount.
         driver->SubtotalizaNaoFiscal(0_pdv, "");
         driver->FechaNaoFiscal("NADA", 0);
       },
       {"22", "2316000000000000500&000000000000000", "260TROCO" + std::string(35, ' '), "21"}},
      {"CancelaNaoFiscal", [&] { driver->CancelaNaoFiscal(); }, {"25"}},
      {"Relatorio",
       [&] {
         driver->AbreRelatorioGerencial(0);
         // Report text loses its accents, unlike the city on a cheque, and is filled to 40
         // characters.
         driver->LinhaRelatorioGerencial("ÁGUA", 0);
       },
       {"151", "260AGUA" + std::string(36, ' ')}},
      {"Vinculado", [&] { driver->AbreCupomVinculado("1", "01", "", 5_pdv); }, {"20"}},
      {"Gaveta", [&] { driver->AbreGaveta(); }, {"240\x14P"}},
      {"Cheque",
       [&] {
         driver->ImprimeCheque("001", platform::Decimal::Parse("123.45"), "FULANO", "SÃO PAULO", platform::EncodeDate(2024, 3, 15), "PAGO");
         driver->CancelaImpressaoCheque();
       },
       {"011", cheque, "04"}},
      {"Leituras",
       [&] {
         driver->LeituraX();
         driver->ReducaoZ(0);
         driver->MudaHorarioVerao(true);
         driver->MudaArredondamento(true);
       },
       {"150", "160", "27+", "501"}},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    c.chama();
    EXPECT_EQ(Enviados(antes), c.enviados) << c.nome;
  }
  // Closing a report depends on this register showing one open; it is put back to 00 so that the
  // cancellation below starts without a report.
  impressora->Responde("34M84", DadosMecaf("01"));
  size_t antes = Quantos();
  driver->FechaRelatorio();
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"21"});
  impressora->Responde("34M84", DadosMecaf("00"));

  // Code 51: one token item lets the printer cancel; a text holding 51 under another code does not.
  impressora->RespondeUmaVez("14", SinalMec("-51"));
  antes = Quantos();
  // The first 14 gets the one-time refusal, the token item goes out, and the second 14 meets the
  // normal answer: three commands in all.
  driver->CancelaCupom(0);
  const auto cancelado = Enviados(antes);
  ASSERT_EQ(cancelado.size(), 3u);
  EXPECT_EQ(cancelado[1].substr(0, 2), "11");
  EXPECT_NE(cancelado[1].find("CUPOM SERA CANCELADO"), std::string::npos);
  EXPECT_EQ(cancelado[2], "14");
  impressora->RespondeUmaVez("14", SinalMec("?51"));
  antes = Quantos();
  // With a question mark as sign the 51 is no code, so no item is sold and the error goes up after
  // a single attempt.
  EXPECT_NE(ErroECF([&] { driver->CancelaCupom(0); }), "");
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"14"});
}

TEST_F(MecafSerial, TablesCountersAndReadings) {
  Ativa(kMecNova);
  // Sixteen slots of four digits, 1800 being 18%. Empty slots are skipped but keep their position,
  // so the last rate is T05 and not T02. The register value 1 set below marks the first slot as
  // service tax.
  impressora->Responde("30", DadosMecaf("1800" "0500" "0000" "0000" "0000" "1200" + std::string(40, '0')));
  impressora->Responde("34M86", DadosMecaf("000001"));
  driver->CarregaAliquotas();
  auto aliquotas = driver->GetAliquotas();
  std::vector<std::string> lidas;
  for (const auto& a : *aliquotas) lidas.push_back(a->Indice + " " + core::FloatToStr(a->Aliquota) + " " + a->Tipo());
  EXPECT_EQ(lidas, (std::vector<std::string>{"T00 18 S", "T01 5 T", "T05 12 T"}));
  // A loose spelling still finds its slot: TT5 is read as position 5.
  std::string codigo = "TT5";
  const auto achada = driver->AchaICMSAliquota(codigo);
  ASSERT_NE(achada, nullptr);
  EXPECT_EQ(achada->Indice, "T05");
  // An exempt code has no rate, so the result is null, but the variable is completed to the
  // two-digit form that the item command needs.
  codigo = "F";
  EXPECT_EQ(driver->AchaICMSAliquota(codigo), nullptr);
  EXPECT_EQ(codigo, "F00");

  impressora->Responde("30", DadosMecaf(std::string(64, '0')));
  size_t antes = Quantos();
  // The table is read first to find a free slot. Slot 00 is free as well, yet the rate goes to 01;
  // 7% is sent as 0700 and the lower-case type is accepted.
  driver->ProgramaAliquota(platform::Decimal::Parse("7"), 's', "");
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"30", "46010700001"}));
  // The fake still answers with a table of zeros, so this entry comes from the driver's own list,
  // updated after programming.
  ASSERT_EQ(driver->GetAliquotas()->Count(), 1);
  EXPECT_EQ((*driver->GetAliquotas())[0]->Indice, "T01");
  EXPECT_EQ((*driver->GetAliquotas())[0]->Tipo(), 'S');

  // Names are filled to 16 characters after the register number. The last argument of the second
  // call does not appear in its command.
  std::string descricao = "VALE";
  antes = Quantos();
  driver->ProgramaFormaPagamento(descricao, false, "");
  descricao = "TROCA";
  driver->ProgramaComprovanteNaoFiscal(descricao, "", "5");
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"2902VALE" + std::string(12, ' '), "2917TROCA" + std::string(11, ' ')}));

  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_EQ(driver->GetNumCRZ(), "0007");
  EXPECT_EQ(driver->GetNumCRO(), "0002");
  EXPECT_EQ(driver->GetNumECF(), "0001");
  EXPECT_EQ(driver->GetNumSerie(), "MC01234567");
  EXPECT_EQ(driver->GetNumCCF(), "000100");
  EXPECT_EQ(driver->GetNumCOOInicial(), "000090");
  EXPECT_EQ(driver->GetCNPJ(), "12.345.678/0001-90");
  EXPECT_EQ(driver->GetIE(), "123456789110   ");
  EXPECT_EQ(driver->GetNumGNF(), "0042");
  EXPECT_DOUBLE_EQ(driver->GetGrandeTotal(), 12345.67);
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", driver->GetDataHora()), "15/03/2024 10:30:00");
  // The number was read successfully a moment ago, but a refused or invalid answer still raises an
  // error instead of returning that value.
  impressora->Responde("34M41", SinalMec("-22"));
  EXPECT_NE(ErroECF([&] { driver->GetNumCupom(); }), "");
  impressora->Responde("34M41", SinalMec("?00"));
  EXPECT_NE(ErroECF([&] { driver->GetNumCupom(); }), "");

  // Earlier queries were recorded too; clearing leaves just the report command.
  driver->tempos.clear();
  driver->LeituraMemoriaFiscal(10, 20, false);
  ASSERT_EQ(driver->tempos.size(), 1u);
  EXPECT_EQ(driver->tempos[0].first, "1800100020");
  // The fixture set 1, so the driver must raise the time-out by itself for a report that takes
  // long to print.
  EXPECT_GE(driver->tempos[0].second, 410);
  RespostaFake memoria = DadosMecaf(std::string("MEMORIA\0FISCAL\r\nZ 0010", 22));
  impressora->Responde("37", memoria);
  std::vector<std::string> linhas;
  // The 00h inside the text becomes a blank and does not cut the line. The start of the answer,
  // +0000, stays in front of the first line, so callers must expect it there.
  driver->LeituraMemoriaFiscalSerial(10, 20, linhas, false);
  EXPECT_EQ(linhas, (std::vector<std::string>{"+0000MEMORIA FISCAL", "Z 0010"}));
}

}  // namespace mecaf_casos
}  // namespace vx::fiscalprinter::testing
