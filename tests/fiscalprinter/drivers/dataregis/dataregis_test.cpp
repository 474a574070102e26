/*
 * Checks a fiscal printer driver that numbers its frames and keeps the open coupon in an INI file.
 * The fixture pairs the driver with a fake printer whose profile maps command codes to answers,
 * and redirects the program folder to a temporary directory where that file is written. Ativa
 * starts a new printer and driver, while Reinicia replaces just the driver, so the printer and the
 * file survive as they would through a restart. Tests script one-time or lasting answers, call the
 * driver and compare values, errors, sent commands and file contents.
 */
#include "fiscalprinter/drivers/dataregis/dataregis.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "fiscalprinter/drivers/nao_fiscal_teste.h"
#include "platform/text.h"
#include "support/fake_dataregis.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace dataregis_casos {

using test::DadosDataRegis;
using test::ImpressoraFake;
using test::RespostaFake;
using test::StatusDataRegis;

// Shared start of the messages for refused or unreadable answers; the cases append the specific
// reason.
const std::string kDrgPrefixo = "EZUZiECFSemResposta: Erro retornado pela Impressora: DataRegis\n\n";

TEST(DataRegisQuadro, FramesSequenceAndBlocks) {
  ComponenteTeste componente;
  DUVIvUZEDataRegis driver(&componente);
  // A frame is FE, sequence, command byte, parameter length, parameters and a sum. The sum covers
  // the command, length and parameters but not the sequence: for "PS" it is 50 + 01 + 53 = A4.
  EXPECT_EQ(platform::BytesToHex(driver.PreparaCmd("R")), "FE01520052");
  driver.SetSequencia(4);
  EXPECT_EQ(platform::BytesToHex(driver.PreparaCmd("PS")), "FE05500153A4");
  // An empty command yields no frame and uses no sequence number, so the next line still finds 5.
  EXPECT_EQ(driver.PreparaCmd(""), "");
  EXPECT_EQ(driver.Sequencia(), 5);
  // The number is raised before use: 249 gives FAh (250), and the next frame wraps to 1, skipping
  // 0.
  driver.SetSequencia(249);
  EXPECT_EQ(driver.PreparaCmd("R")[1], '\xFA');
  EXPECT_EQ(driver.PreparaCmd("R")[1], '\x01');
  EXPECT_EQ(driver.Colunas(), 40);
  EXPECT_EQ(driver.RFDID(), "DT");
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsDTR_DSR);
  // Each block starts with FE, 01 and two header characters and ends with 03; 1A marks the last
  // one. The payloads are joined in order, so AB, CD and E give "ABCDE". Leading 06 or 08 replies
  // are dropped, and a lone 04 has no payload.
  const std::pair<std::string, std::string> blocos[] = {
      {std::string("\x08\r\xFE\x01Pa") + "ABC" + "\x03\x1A\r", "ABC"},
      {std::string("\x08\r\xFE\x01P1") + "AB" + "\x03\r" + "\xFE\x01P2" + "CD" + "\x03\r\xFE\x01P3" + "E" + "\x03\x1A\r",
       "ABCDE"},
      {std::string("\x06\r\x08\r\xFE\x01R1") + "LSNNNK" + "\x03\x1A\r", "LSNNNK"},
      {"\x04\r", ""},
  };
  for (const auto& [bruto, payload] : blocos) EXPECT_EQ(DUVIvUZEDataRegis::ExtraiRetorno(bruto), payload);
}

class DataRegisSerial : public ::testing::Test {
 protected:
  // Without this the state file would be written to the real program folder and could leak from
  // one test into the next.
  void SetUp() override { core::SetProgramFolderForTesting(pasta.Path()); }
  void Liga(std::map<std::string, RespostaFake> perfil) {
    // The old driver is closed first and the old fake's traffic checked next, before the
    // assignment below destroys that fake.
    driver.reset();
    if (impressora) ConfereFioECF(*impressora);
    impressora = std::make_unique<ImpressoraFake>(test::CodecDataRegis(), std::move(perfil));
    driver = std::make_unique<DUVIvUZEDataRegis>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(2);
    driver->SetIntervaloAposComando(0);
    // With retries off, a bad answer surfaces at once and the sent commands can be counted
    // exactly.
    driver->SetRetentar(false);
  }
  void Ativa(std::map<std::string, RespostaFake> perfil) {
    Liga(std::move(perfil));
    driver->Ativar();
  }
  // Another driver on the same printer, as after a restart of the service.
  void Reinicia() {
    // The assignment destroys the previous driver before Ativar runs below, so two drivers never
    // hold the port at the same time.
    driver = std::make_unique<DUVIvUZEDataRegis>(&componente);
    componente.driver = driver.get();
    driver->SetTimeOut(2);
    driver->SetIntervaloAposComando(0);
    driver->SetRetentar(false);
    driver->Ativar();
  }
  void TearDown() override {
    EncerraNaFake(driver, impressora);
    core::SetProgramFolderForTesting("");
  }
  // The commands since `desde`, status and identification requests left out.
  std::vector<std::string> Enviados(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "R" && cmds[i].Codigo != "l") r.push_back(cmds[i].Codigo + cmds[i].Campos[0]);
    return r;
  }
  size_t Quantos() const { return impressora->Comandos().size(); }
  // The number in the name is the printer's own, the "001" that the tests also read back as
  // NumECF.
  std::string Arquivo() const { return pasta / "ZUZiECFDataRegis001.ini"; }
  // The product code 7891 is padded to six digits and followed by the item number within the
  // coupon, so identical products remain distinct.
  std::string Item(const std::string& num, const std::string& desc) const {
    return SchItem("007891 " + num + " " + desc);
  }
  // Needs at most 36 characters: the subtraction is unsigned, and a longer text would make it wrap
  // round to a huge count.
  static std::string SchItem(const std::string& s) { return s + std::string(36 - s.size(), ' '); }

  // Declared first and therefore destroyed last, after the driver that writes into this folder.
  test::TempDir pasta;
  ComponenteTeste componente;
  std::unique_ptr<ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZEDataRegis> driver;
};

TEST_F(DataRegisSerial, AnswersStatusAndActivation) {
  Liga(test::PerfilDataRegis05());
  componente.device.SetPorta("LPT1");
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }),
            "EZUZiECFErro: Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  componente.device.SetPorta(impressora->Porta());
  // Each of the three requests gets one empty answer, so the first activation fails and the one
  // after it meets the normal profile again.
  for (const char* c : {"PS", "l", "PA"}) impressora->RespondeUmaVez(c, DadosDataRegis(""));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora DataRegis");
  EXPECT_FALSE(driver->Ativo());
  driver->Ativar();
  EXPECT_EQ(driver->GetNumVersao(), "V0105");
  EXPECT_TRUE(driver->IsV05());
  EXPECT_EQ(driver->ArqINI(), Arquivo());

  auto resposta = [](const std::string& retorno, std::vector<std::string> campos = {}) {
    RespostaFake r;
    r.Retorno = retorno;
    r.Campos = std::move(campos);
    return r;
  };
  struct Caso {
    RespostaFake gaveta;          // the answer to "N"
    std::string status;           // the status that follows an ACK ("" when none is asked)
    std::string erro;
  };
  // An acknowledged "0000" makes the driver ask for the status, whose second letter holds the
  // error: K is fine, k and b are refusals and P is end of paper. "LSN" is too short to hold that
  // letter. "EOT" finishes without a status, and an answer of an unknown kind is rejected without
  // asking for one.
  const Caso casos[] = {
      {resposta("EOT"), "", ""},
      {resposta("0000"), StatusDataRegis('L'), ""},
      {resposta("0000"), StatusDataRegis('L', 'k'), kDrgPrefixo + "Erro Código (k)"},
      {resposta("0000"), StatusDataRegis('L', 'b'), kDrgPrefixo + "Item de Cancelamento não encontrado"},
      {resposta("0000"), "LSN", kDrgPrefixo + "Não foi possivel detectar o Erro"},
      {resposta("0000"), StatusDataRegis('L', 'P'), "EZUZiECFSemPapel: FIM DE PAPEL"},
      {resposta("ECO", {"X"}), "", kDrgPrefixo + "Resposta do ECF inválida"},
      {resposta("Z"), "", kDrgPrefixo + "Resposta do ECF inválida"},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    impressora->RespondeUmaVez("N", c.gaveta);
    if (!c.status.empty()) impressora->RespondeUmaVez("R", DadosDataRegis(c.status));
    EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), c.erro) << c.erro;
    const auto cmds = impressora->Comandos();
    // ASSERT, because the checks below index into the list and rely on its last element being the
    // status request.
    ASSERT_EQ(cmds.size() - antes, c.status.empty() ? 1u : 2u) << c.erro;
    if (!c.status.empty()) {
      EXPECT_EQ(cmds.back().Codigo, "R");
      // Between the drawer command and the status request the sequence moves by two, for example
      // from 5 to 7.
      EXPECT_EQ(cmds.back().Seq, cmds[antes].Seq % 250 + 2 > 250 ? 1 : cmds[antes].Seq + 2);
    }
  }
  bool avisado = false;
  // With a handler installed, end of paper is reported through it and the call returns normally;
  // the same status raised an exception in the table above.
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { avisado = true; });
  impressora->RespondeUmaVez("R", DadosDataRegis(StatusDataRegis('L', 'P')));
  EXPECT_EQ(ErroECF([&] { driver->AbreGaveta(); }), "");
  EXPECT_TRUE(avisado);
  // The answer is spread over three blocks and must come back as one string.
  impressora->RespondeUmaVez("X", resposta("0000", {"AB", "CD", "E"}));
  EXPECT_EQ(driver->EnviaComando("X1"), "ABCDE");

  // The first status letter alone gives the state, and an unlisted letter such as '?' falls to
  // estDesconhecido.
  const std::pair<char, DUVIvUZEEstado> estados[] = {{'X', estBloqueada}, {'O', estRequerZ}, {'A', estRequerX},
                                                     {'F', estPagamento}, {'V', estVenda},   {'R', estRelatorio},
                                                     {'L', estLivre},     {'I', estNaoFiscal}, {'?', estDesconhecido}};
  for (const auto& [byte, estado] : estados) {
    impressora->RespondeUmaVez("R", DadosDataRegis(StatusDataRegis(byte)));
    EXPECT_EQ(driver->GetEstado(), estado) << byte;
  }
  impressora->RespondeUmaVez("R", DadosDataRegis(StatusDataRegis('L', 'K', true, true)));
  EXPECT_TRUE(driver->GetPoucoPapel());
  // Scripted again because each getter asks the printer for itself. The third reading gets the
  // profile's ordinary status and returns false, so the earlier answer is not kept.
  impressora->RespondeUmaVez("R", DadosDataRegis(StatusDataRegis('L', 'K', true, true)));
  EXPECT_TRUE(driver->GetGavetaAberta());
  EXPECT_FALSE(driver->GetGavetaAberta());
}

TEST_F(DataRegisSerial, ItemsPaymentsAndTheStateFileAcrossARestart) {
  Ativa(test::PerfilDataRegis05());
  const std::string arroz = Item("001", "ARROZ");
  struct Caso {
    double qtd, preco, desconto;
    std::string tipo, flag;
    std::string enviado;  // or the error
  };
  // Quantity is in thousandths and the discount in hundredths of a percent. The price is in cents,
  // or in thousandths when it has a third decimal: 1.23 is sent as 123 and 1.234 as 1234. The
  // command letter depends on this and on the flag: A or a for a discount, v or w for a surcharge.
  // A discount of 1 in money on 2 x 5 is 10 percent, "1000". The quantity of 1000 is refused
  // before anything is sent.
  const Caso casos[] = {
      {2.5, 1.23, 0, "%", "D", "A" + Item("001", "ARROZ") + "00" "002500" "000000123" "0000" "01"},
      {1, 1.234, 0, "%", "D", "a" + Item("002", "ARROZ") + "00" "001000" "000001234" "0000" "A01"},
      {1, 1.234, 0, "%", "A", "w" + Item("003", "ARROZ") + "00" "001000" "000001234" "0000" "A01"},
      {2, 5, 1, "$", "D", "A" + Item("004", "ARROZ") + "00" "002000" "000000500" "1000" "01"},
      {2, 5, 1, "%", "A", "v" + Item("005", "ARROZ") + "00" "002000" "000000500" "0100" "01"},
      {1000, 1, 0, "%", "D", "EZUZiECFCMDInvalido: Quantidade deve ser inferior a 9999."},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    const std::string erro =
        ErroECF([&] { driver->VendeItem("7891", "ARROZ", "00", Pdv(c.qtd), Pdv(c.preco), Pdv(c.desconto), "UN", c.tipo, c.flag, 0); });
    // For a refused sale the expected column holds the message, so an unexpected error also fails
    // here, and the command count must stay the same.
    if (!erro.empty()) {
      EXPECT_EQ(erro, c.enviado);
      EXPECT_EQ(Quantos(), antes);
      continue;
    }
    const auto env = Enviados(antes);
    // the units of measure are loaded once, with the first item
    ASSERT_FALSE(env.empty());
    // Looks at the last command, since the first sale also loads the units before it sends the
    // item.
    EXPECT_EQ(env.back(), c.enviado) << c.qtd << " " << c.preco;
  }
  EXPECT_EQ(driver->GetNumUltimoItem(), 5);
  {
    const auto ini = IniNaoFiscal::Le(Arquivo());
    EXPECT_EQ(ini.Valor("ECF", "NumECF"), "001");
    EXPECT_EQ(ini.Valor("ECF", "NumSerie"), "DR12345");
    EXPECT_EQ(ini.Valores.at("Itens").size(), 5u);
    // Keys count from zero, so "001" is the second item. The stored line is the sent one without
    // the command letter and the extra A, ready to be reused for a cancellation.
    EXPECT_EQ(ini.Valor("Itens", "001"), Item("002", "ARROZ") + "00" "001000" "000001234" "0000" "01");
    // 3.07 + 1.23 + 1.23 + 10 + 10
    EXPECT_EQ(ini.Valor("Variaveis", "TotalAcumulado"), "25,53");
  }

  // The printer is still selling after a restart: the items come back from the file.
  impressora->Responde("R", DadosDataRegis(StatusDataRegis('V')));
  impressora->Responde("C", DadosDataRegis("S00000000002553"));
  Reinicia();
  EXPECT_EQ(driver->GetNumUltimoItem(), 5);
  size_t antes = Quantos();
  driver->CancelaItemVendido(2);
  // The cancellation repeats the line saved for item 2 behind "b", which is possible after a
  // restart only because the file kept it. The new subtotal is then read with "C".
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"b" + Item("002", "ARROZ") + "00" "001000" "000001234" "0000" "01",
                                                       "C"}));
  EXPECT_EQ(ErroECF([&] { driver->CancelaItemVendido(6); }), "EZUZiECFErro: Item (006) não encontrado");

  // A subtotal discount travels with the first payment.
  driver->SubtotalizaCupom(-2.5_pdv, "");
  antes = Quantos();
  driver->EfetuaPagamento("00", 10_pdv, "", false, 0);
  // Form 00, then 10.00 and 2.50 as 14 digits of cents, then D for the discount.
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"c00" "00000000001000" "00000000000250" "D"}));
  // The discount counts as paid: 10 + 2.5 = 12.5. Otherwise the coupon would appear to have 2.5
  // still open.
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 12.5);
  {
    const auto ini = IniNaoFiscal::Le(Arquivo());
    EXPECT_EQ(ini.Valor("Variaveis", "TotalPago"), "12,5");
    // Once payment has begun the item lines are gone from the file, since single items are no
    // longer to be cancelled.
    EXPECT_EQ(ini.Valores.count("Itens"), 0u);
  }
  EXPECT_EQ(ErroECF([&] { driver->SubtotalizaCupom(0_pdv, ""); }), "EZUZiECFErro: SubTotalizaCupom já efetuado");

  // An unreadable subtotal is an error, never a zero that pays and closes the coupon.
  impressora->RespondeUmaVez("C", DadosDataRegis("?"));
  antes = Quantos();
  // rfind with position 0 checks the exception class and leaves the message free.
  EXPECT_EQ(ErroECF([&] { driver->CancelaCupom(0); }).rfind("EZUZiECFSemResposta:", 0), 0u);
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"C"}));

  // With the printer free, a restart erases the item lines the file still holds.
  driver->FechaCupom("", 0);
  driver->VendeItem("7891", "ARROZ", "00", 1_pdv, 2_pdv, 0_pdv, "UN", "%", "D", 0);
  driver->VendeItem("7891", "ARROZ", "00", 1_pdv, 2_pdv, 0_pdv, "UN", "%", "D", 0);
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valores.at("Itens").size(), 2u);
  impressora->Responde("R", DadosDataRegis(StatusDataRegis('L')));
  Reinicia();
  EXPECT_EQ(driver->GetNumUltimoItem(), 0);
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valores.count("Itens"), 0u);
  EXPECT_EQ(IniNaoFiscal::Le(Arquivo()).Valor("Variaveis", "TotalAcumulado"), "0");
}

TEST_F(DataRegisSerial, TablesCountersAndOperator) {
  Ativa(test::PerfilDataRegis03());
  EXPECT_TRUE(driver->IsV03());
  // Two digits of count, then entries of a kind letter and four digits of rate. The index starts
  // at "00", while the running number in AsString starts at 1.
  impressora->RespondeUmaVez("Q", DadosDataRegis("02T1800S0500"));
  const auto aliquotas = driver->GetAliquotas();
  ASSERT_EQ(aliquotas->Count(), 2);
  EXPECT_EQ((*aliquotas)[0]->AsString(), "1|00|18|T|0|");
  EXPECT_EQ((*aliquotas)[1]->AsString(), "2|01|5|S|0|");
  impressora->RespondeUmaVez("Q", DadosDataRegis("09T1800S0500T0700T0100T0200T0300T0400T1200F0000"));
  driver->CarregaAliquotas();
  // T7 means index 07, the eighth entry, which is T1200; a rate of 7 percent exists at index 02
  // and must not be chosen. "FF" is resolved to the F entry at 08, whose record reports kind T.
  std::string texto = "T7";
  auto a = driver->AchaICMSAliquota(texto);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Aliquota.ToDouble(), 12);
  EXPECT_EQ(texto, "07");
  texto = "FF";
  a = driver->AchaICMSAliquota(texto);
  ASSERT_TRUE(a);
  EXPECT_EQ(texto, "08");
  EXPECT_EQ(a->Tipo(), 'T');
  const auto formas = driver->GetFormasPagamentos();
  ASSERT_EQ(formas->Count(), 2);
  EXPECT_EQ((*formas)[1]->Indice, "01");
  // The name is returned with its padding, so callers comparing it have to trim it.
  EXPECT_EQ((*formas)[1]->Descricao, "CARTAO        ");
  EXPECT_EQ((*formas)[1]->Total, 10);
  EXPECT_EQ(driver->GetNumECF(), "001");
  EXPECT_EQ(driver->GetNumSerie(), "123456");
  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_EQ(driver->GetNumCRZ(), "000007");
  // This version gives no such counter, and the getter returns an empty string instead of raising.
  EXPECT_EQ(driver->GetNumCRO(), "");
  EXPECT_EQ(driver->GetGrandeTotal(), 1234.56);
  EXPECT_EQ(driver->GetTotalDescontos(), 3);
  EXPECT_EQ(driver->GetOperador(), 42);
  EXPECT_EQ(platform::Trim(driver->GetIE()), "ISENTO");
  {
    // The printer's date layout is its own: another process format neither misreads it nor changes.
    const core::FormatSettings antes = core::GetProcessFormatSettings();
    core::FormatSettings iso = antes;
    iso.ShortDateFormat = "yyyy-mm-dd";
    iso.DateSeparator = '-';
    core::SetProcessFormatSettings(iso);
    const platform::TDateTime lida = driver->GetDataHora();
    // Copied while the ISO format is still in force, to show that reading the clock did not
    // replace it.
    const std::string formato = core::GetProcessFormatSettings().ShortDateFormat;
    // Restored before the checks, so the formatting in them and the following tests run under the
    // original settings.
    core::SetProcessFormatSettings(antes);
    EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", lida), "15/03/2024 10:30:00");
    EXPECT_EQ(formato, "yyyy-mm-dd");
  }
  size_t antes = Quantos();
  EXPECT_EQ(ErroECF([&] { driver->SetOperador(1000000); }), "EZUZiECFErro: Valor Inválido para o Operador");
  EXPECT_EQ(ErroECF([&] { driver->LeituraMemoriaFiscal(platform::EncodeDate(2024, 3, 1), platform::EncodeDate(2024, 3, 31), false); }),
            "EZUZiECFErro: Essa Impressora Fiscal não possui este recurso");
  // Both refusals happen in the driver; nothing reached the printer.
  EXPECT_EQ(Quantos(), antes);

  auto perfil04 = test::PerfilDataRegis03();
  perfil04["PS"] = DadosDataRegis("V0104");
  // The 03 profile's answer to "PS" is served under "PA" here, because on this version "PS"
  // returns the version text. The serial number must still come out the same.
  perfil04["PA"] = test::PerfilDataRegis03()["PS"];
  Ativa(perfil04);
  EXPECT_TRUE(driver->IsV04());
  EXPECT_EQ(driver->GetNumSerie(), "123456");
  antes = Quantos();
  EXPECT_EQ(ErroECF([&] { driver->SetOperador(1000000); }), "EZUZiECFErro: Valor Inválido para o Operador");
  // The largest operator number in six digits, just below the refused 1000000.
  driver->SetOperador(999999);
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"O999999"});

  Ativa(test::PerfilDataRegis05());
  // One empty answer to "q" is queued before the reading, and both receipt kinds must still come
  // back.
  impressora->RespondeUmaVez("q", DadosDataRegis(""));
  const auto cnfs = driver->GetComprovantesNaoFiscais();
  ASSERT_EQ(cnfs->Count(), 2);
  EXPECT_EQ((*cnfs)[0]->Indice, "90");
  EXPECT_EQ((*cnfs)[1]->Descricao, "SUPRIMENTO");
  EXPECT_EQ((*cnfs)[1]->Total, 10);
  EXPECT_EQ(driver->GetAliquotas()->Count(), 5);
  EXPECT_EQ((*driver->GetAliquotas())[0]->Total, 123.45);
  EXPECT_EQ(driver->GetTotalSubstituicaoTributaria(), 7);
  EXPECT_EQ(driver->GetTotalIsencao(), 0);
  EXPECT_EQ(driver->GetNumSerie(), "DR12345");
  EXPECT_EQ(driver->GetNumCRO(), "002");
  EXPECT_EQ(driver->GetNumCCF(), "000055");
  EXPECT_EQ(driver->GetTotalDescontos(), 3.03);
  EXPECT_EQ(driver->GetCNPJ(), "12345678000190      ");
  EXPECT_EQ(driver->GetIE(), "123456789012        ");
  antes = Quantos();
  driver->SetOperador(1000000);
  driver->IdentificaOperador("Caixa 07");
  driver->IdentificaOperador("Caixa");
  // This version sends the operator in ten digits, so 1000000 is accepted. IdentificaOperador
  // takes the number out of the name: "Caixa 07" gives 7, and "Caixa", with no digits, sends
  // nothing.
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"O0001000000", "O0000000007"}));
}

TEST_F(DataRegisSerial, ReadingsReportsDaylightSavingAndCheques) {
  Ativa(test::PerfilDataRegis05());
  const platform::TDateTime data = platform::EncodeDate(2024, 3, 15);
  // The bank's 20-digit layout, the amount as 14 digits of cents, the payee padded to 50, the city
  // padded to 20 and the date as ddmmyy.
  const std::string cheque = "02750412070010001325" "00000000012345" + std::string("FULANO") + std::string(44, ' ') +
                             "CURITIBA" + std::string(12, ' ') + "150324";
  struct Caso {
    // Held as a function so that the call runs inside the loop, after the command count has been
    // taken.
    std::string nome;
    std::function<void()> chama;
    std::vector<std::string> enviados;
  };
  // Banks "1" and "001" and the amounts -123.45 and 123.45 must give the same cheque: the code is
  // padded to three digits and the sign is dropped. Dates go out as ddmmyy, reductions as four
  // digits and report lines padded to 40. Closing a report when none is open sends nothing.
  const Caso casos[] = {
      {"LMF datas", [&] { driver->LeituraMemoriaFiscal(platform::EncodeDate(2024, 3, 1), platform::EncodeDate(2024, 3, 31), false); },
       {"IN010324310324"}},
      {"LMF reduções", [&] { driver->LeituraMemoriaFiscal(1, 31, false); }, {"iN00010031"}},
      {"cheque 1", [&] { driver->ImprimeCheque("1", platform::Decimal::Parse("-123.45"), "FULANO", "CURITIBA", data, ""); }, {"UA" + cheque}},
      {"cheque 001", [&] { driver->ImprimeCheque("001", platform::Decimal::Parse("123.45"), "FULANO", "CURITIBA", data, ""); }, {"UA" + cheque}},
      {"relatório", [&] { driver->AbreRelatorioGerencial(0); driver->LinhaRelatorioGerencial("TOTAL", 0); },
       {"j00" + std::string(40, ' '), "j00TOTAL" + std::string(35, ' ')}},
      {"fecha fora de relatório", [&] { driver->FechaRelatorio(); }, {}},
      {"leitura X", [&] { driver->LeituraX(); }, {"G"}},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    c.chama();
    EXPECT_EQ(Enviados(antes), c.enviados) << c.nome;
  }
  // A reading by reductions may take its time: the printer answers after the device's own time-out.
  RespostaFake lenta;
  // 2.6 seconds is longer than the 2 second time-out. The reading must widen its own wait and put
  // the configured value back afterwards.
  lenta.PausaMs = 2600;
  impressora->RespondeUmaVez("iN", lenta);
  EXPECT_EQ(ErroECF([&] { driver->LeituraMemoriaFiscal(1, 31, false); }), "");
  EXPECT_EQ(driver->GetTimeOut(), 2);
  EXPECT_EQ(ErroECF([&] { driver->ImprimeCheque("2", platform::Decimal::Parse("1"), "", "", data, ""); }),
            "EZUZiECFErro: Modelo de cheque do Banco: 2 não encontrado");
  EXPECT_EQ(driver->ModelosCheque().size(), 83u);
  // Two lines for the same bank: the first one wins.
  test::WriteFile(pasta / "bancos.txt", "001BANCO A                 11111111111111111111\r\n"
                                        "001BANCO B                 22222222222222222222\r\n");
  driver->SetArqPrgBcoTXT(pasta / "bancos.txt");
  EXPECT_EQ(driver->AchaModeloBanco("1"), "11111111111111111111");
  // The refused path raises but leaves the table already loaded in use. After CarregaPrgBcoTXT,
  // bank 001 has again the layout used for the cheques above.
  EXPECT_EQ(ErroECF([&] { driver->SetArqPrgBcoTXT(pasta / "nenhum.txt"); }),
            "EZUZiECFErro: Arquivo " + (pasta / "nenhum.txt") + " não encontrado. Valores padrões serão utilizados.");
  EXPECT_EQ(driver->AchaModeloBanco("001"), "11111111111111111111");
  driver->CarregaPrgBcoTXT();
  EXPECT_EQ(driver->AchaModeloBanco("001"), "02750412070010001325");

  // Into daylight saving only outside the printer's first hour of the day.
  const std::pair<std::string, std::string> horas[] = {
      {"00:30", "Exception: Não é possível mudar para o horário de verão.\rAguarde ate a hora 01:00 para poder alterar"},
      {"01:00", ""}};
  for (const auto& [hora, erro] : horas) {
    // A lasting answer, because the clock is read twice per attempt. The fields sit at columns 1
    // and 10 of a 40-character line.
    impressora->Responde("d", DadosDataRegis(test::CamposDataRegis(40, {{1, "15/03/24"}, {10, hora}})));
    const size_t antes = Quantos();
    EXPECT_EQ(ErroECF([&] { driver->MudaHorarioVerao(); }), erro) << hora;
    std::vector<std::string> esperado = {"d", "d"};
    // "TA" goes out at 01:00 but not at 00:30, where going back an hour would cross into the
    // previous day.
    if (erro.empty()) esperado.push_back("TA");
    EXPECT_EQ(Enviados(antes), esperado) << hora;
  }
}

}  // namespace dataregis_casos
}  // namespace vx::fiscalprinter::testing
