/*
 * Checks the Urano driver from both ends: its framing and reply-length rules on a bare driver,
 * then whole operations against a fake printer on a serial port. The fake logs the commands it
 * receives, and the fixture turns that log into short strings that tests compare with the expected
 * traffic. A test takes the command count before acting and looks only at what came after it.
 * Replies set with RespondeUmaVez serve one command, while those set with Responde stay until
 * replaced, so the order in which replies are queued and calls made matters.
 */
#include "fiscalprinter/drivers/urano/urano.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "support/fake_urano.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace urano_casos {

using test::ImpressoraFake;
using test::RegistroUrano;
using test::RespostaFake;
using test::StatusUrano;

// Opening of the errors built from a printer status byte. Commands refused before sending carry
// another exception class, such as EZUZiECFCMDInvalido, and so do not start with it.
const std::string kUrPrefixo = "EZUZiECFSemResposta: Erro retornado pela Impressora: Urano\n\n";

TEST(UranoQuadro, FrameLengthsAndTheEmptyCommand) {
  ComponenteTeste componente;
  DUVIvUZEUrano driver(&componente);
  // The frame is the bytes 1B 66 followed by the command as plain text: "23XXXXX" gives 32 33 and
  // five 58, nine bytes in all, with no terminator or checksum.
  EXPECT_EQ(platform::BytesToHex(driver.PreparaCmd("23XXXXX")), "1B66323358585858" "58");
  // An empty command yields no frame at all, not even the two leading bytes.
  EXPECT_EQ(driver.PreparaCmd(""), "");
  EXPECT_EQ(driver.RFDID(), "UR");
  EXPECT_EQ(driver.Colunas(), 48);
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsRTS_CTS);
  // A register's answer is its status byte and 21 data bytes; any other, the status byte.
  const std::pair<int32_t, size_t> casos[][2] = {{{21, 21}, {21, 22}}, {{0, 0}, {0, 1}}};
  platform::TDateTime limite;
  // Each pair holds the expected data bytes and the bytes received so far. Reading ends at data
  // plus one: 21 bytes of an expected 21 are still short, 22 complete the reply.
  for (const auto& par : casos) {
    for (size_t i = 0; i < 2; ++i) {
      driver.SetBytesResp(par[i].first);
      std::string r(par[i].second, ' ');
      EXPECT_EQ(driver.VerificaFimLeitura(r, limite), i == 1) << par[i].first << " " << par[i].second;
    }
  }
  // Starts from a register-sized expectation so that the check below proves the refused command
  // reset it. Left at 21, it would make a following one-byte answer look incomplete.
  driver.SetBytesResp(21);
  EXPECT_EQ(ErroECF([&] { driver.EnviaComando_ECF(""); }),
            "EZUZiECFCMDInvalido: Comando vazio não pode ser enviado à Impressora Urano");
  EXPECT_EQ(driver.BytesResp(), 0);
}

class UranoSerial : public DriverNaFake<DUVIvUZEUrano> {
 protected:
  // Connects the driver without activating it, so a test can call this alone when it wants to
  // watch activation fail. The five lines and the operator set here reappear in the expected data
  // as "200:05" and "CAIXA1  ".
  void Liga() override {
    LigaNaFake(test::CodecUrano(), test::PerfilUrano());
    driver->SetLinhasEntreCupons(5);
    driver->SetOperador("CAIXA1");
  }
  // "code:data" of the commands since `desde`, state queries and register reads left out.
  std::vector<std::string> Enviados(size_t desde) const {
    // `desde` is the Quantos() value taken before the action under test. Code "23" is dropped by
    // exact match, the register reads by their "24" prefix, and only the first field of each
    // remaining command is kept.
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "23" && cmds[i].Codigo.rfind("24", 0) != 0) r.push_back(cmds[i].Codigo + ":" + cmds[i].Campos[0]);
    return r;
  }
};

TEST_F(UranoSerial, StatusBytesStatesAndRegisters) {
  Liga();
  componente.device.SetPorta("LPT1");
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }),
            "EZUZiECFErro: A impressora: Urano requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  componente.device.SetPorta(impressora->Porta());
  // A blank answer to register 97 makes activation fail. It is served once, so the second Ativar()
  // gets the fake's normal answer and succeeds with no further setup.
  impressora->RespondeUmaVez("2497", RegistroUrano(""));
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Urano");
  EXPECT_FALSE(driver->Ativo());
  driver->Ativar();
  EXPECT_EQ(driver->GetNumVersao(), "01.00");

  // '\x7C' is the '|' character. The last two bytes have no state of their own and must come out
  // as estDesconhecido rather than as an error.
  const std::pair<char, DUVIvUZEEstado> estados[] = {
      {'w', estVenda},    {'v', estLivre},     {'2', estRequerZ},      {'\x7C', estBloqueada},
      {'}', estRelatorio}, {'y', estPagamento}, {'A', estDesconhecido}, {'!', estDesconhecido}};
  for (const auto& [byte, estado] : estados) {
    impressora->RespondeUmaVez("23", StatusUrano(byte));
    EXPECT_EQ(driver->GetEstado(), estado) << byte;
  }
  // Keeps the last packet the fake received. It must be the state query just made, byte for byte
  // the frame PreparaCmd builds in the first test.
  EXPECT_EQ(platform::BytesToHex(impressora->Fio().empty() ? "" : [&] {
              std::string ultimo;
              for (const auto& p : impressora->Fio())
                if (p.Recebido) ultimo = p.Bytes;
              return ultimo;
            }()),
            "1B66323358585858" "58");
  EXPECT_FALSE(driver->GetPoucoPapel());
  // The same byte '1' means low paper in the answer to 271 but is reported as error 49 in the
  // answer to 110 below, so a status byte has to be read in the light of its command.
  impressora->RespondeUmaVez("271", StatusUrano('1'));
  EXPECT_TRUE(driver->GetPoucoPapel());

  // '!' is success. Bytes without a text of their own are reported by decimal value: '1' is 49 and
  // 'p' is 112. A zero byte counts as no answer, and 'W' raises its own exception class without
  // the Urano prefix.
  const std::pair<char, std::string> status[] = {
      {'!', ""},
      {'1', kUrPrefixo + "Erro retornado pelo ECF: 49"},
      {'p', kUrPrefixo + "Erro retornado pelo ECF: 112"},
      {'$', kUrPrefixo + "Aliquota inexistente"},
      {'"', kUrPrefixo + "Cancelamento inválido"},
      {'`', kUrPrefixo + "Limite de autenticação alcançado"},
      {'\0', kUrPrefixo + "Nenhuma resposta do ECF"},
      {'W', "EZUZiECFSemPapel: FIM DE PAPEL"},
  };
  for (const auto& [byte, erro] : status) {
    impressora->RespondeUmaVez("110", StatusUrano(byte));
    EXPECT_EQ(ErroECF([&] { driver->LeituraX(); }), erro) << static_cast<int>(byte);
    EXPECT_EQ(driver->BytesResp(), 0);
  }
  bool avisado = false;
  // With a handler set, the end of paper goes to the handler and LeituraX returns normally;
  // without one, the same 'W' raised an exception in the table above.
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { avisado = true; });
  impressora->RespondeUmaVez("110", StatusUrano('W'));
  EXPECT_EQ(ErroECF([&] { driver->LeituraX(); }), "");
  EXPECT_TRUE(avisado);

  // A failed register read leaves the next command expecting its status byte alone.
  impressora->RespondeUmaVez("2418", StatusUrano('8'));
  EXPECT_EQ(ErroECF([&] { driver->RetornaInfoECF("18"); }), kUrPrefixo + "Comando inexistente");
  EXPECT_EQ(driver->BytesResp(), 0);
  driver->AbreGaveta();
  // The blanks around the register's data are trimmed before it is returned.
  impressora->RespondeUmaVez("2418", RegistroUrano("   12345   "));
  EXPECT_EQ(driver->RetornaInfoECF("18"), "12345");
  // The printer's number must read as 1234.56 under either decimal separator. The two separators
  // are swapped together so they never coincide, and the process-wide settings are put back before
  // the value is checked.
  for (const char separador : {',', '.'}) {
    core::FormatSettings fs = core::GetProcessFormatSettings();
    const core::FormatSettings antes = fs;
    fs.DecimalSeparator = separador;
    fs.ThousandSeparator = separador == ',' ? '.' : ',';
    core::SetProcessFormatSettings(fs);
    const double valor = driver->RetornaInfoECFValor("01");
    core::SetProcessFormatSettings(antes);
    EXPECT_EQ(valor, 1234.56) << separador;
  }
}

TEST_F(UranoSerial, ItemsDiscountsAndSubtotals) {
  Ativa();
  // The code fills 13 characters and the description 66, both padded on the right with blanks.
  const std::string codigo = "7891" + std::string(9, ' ');
  const std::string arroz = "ARROZ" + std::string(61, ' ');
  struct Caso {
    double qtd, preco, desconto;
    std::string tipo, flag;
    std::vector<std::string> enviados;  // or the error
  };
  // A whole quantity goes as seven digits with the price in cents: 10.5 becomes 000001050. A
  // fractional one goes as "001,500" with the price in thousandths, 000010500, and the final digit
  // changes from 0 to 2. A discount follows as a second command: 5% of 2 x 10 is 1.00, sent as 100
  // in eleven digits, while the fixed 1.25 is sent as 125 in nine. 9999.5 breaks both quantity
  // limits and reports the general one, so that is tested first.
  const Caso casos[] = {
      {2, 10.5, 0, "%", "D", {"01:" + codigo + arroz + "0000002" "000001050" "00" "UN" "0"}},
      {1.5, 10.5, 0, "%", "D", {"01:" + codigo + arroz + "001,500" "000010500" "00" "UN" "2"}},
      {2, 10, 5, "%", "D",
       {"01:" + codigo + arroz + "0000002" "000001000" "00" "UN" "0",
        "030:Desconto Aplicado" + std::string(9, ' ') + "00000000100"}},
      {1, 10, 1.25, "$", "D",
       {"01:" + codigo + arroz + "0000001" "000001000" "00" "UN" "0",
        "030:Desconto Aplicado" + std::string(9, ' ') + "000000125"}},
      {1, 10, 1, "$", "A", {"EZUZiECFCMDInvalido: ECF Urano não permite Acréscimo por Item"}},
      {9999.5, 1, 0, "%", "D", {"EZUZiECFCMDInvalido: Quantidade deve ser inferior a 9999."}},
      {1000.5, 1, 0, "%", "D", {"EZUZiECFCMDInvalido: Quantidade fracionária deve ser inferior a 1000."}},
  };
  for (const auto& c : casos) {
    const size_t antes = Quantos();
    const std::string erro =
        ErroECF([&] { driver->VendeItem("7891", "ARROZ", "00", Pdv(c.qtd), Pdv(c.preco), Pdv(c.desconto), "UN", c.tipo, c.flag, 0); });
    if (!erro.empty()) {
      // For a refused item the list holds the error text instead of commands. The full count must
      // not move either: a surcharge is rejected before the item itself is sent, so no item is
      // left registered without it.
      EXPECT_EQ(std::vector<std::string>{erro}, c.enviados) << c.qtd;
      EXPECT_EQ(Quantos(), antes);
    } else {
      EXPECT_EQ(Enviados(antes), c.enviados) << c.qtd << " " << c.preco;
    }
  }

  // Payments add up until the next item, subtotal, closing or cancellation.
  const std::pair<const char*, std::function<void()>> zeram[] = {
      {"item", [&] { driver->VendeItem("1", "X", "00", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }},
      {"subtotal", [&] { driver->SubtotalizaCupom(0_pdv, ""); }},
      {"fecha", [&] { driver->FechaCupom("", 0); }},
      {"cancela", [&] { driver->CancelaCupom(0); }},
  };
  // Each round needs the previous one to have cleared the total: if it did not, the two payments
  // would add to 31 instead of 15.5.
  for (const auto& [nome, zera] : zeram) {
    const size_t antes = Quantos();
    driver->EfetuaPagamento("00", 10_pdv, "", false, 0);
    driver->EfetuaPagamento("01", 5.5_pdv, "", true, 0);
    EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 15.5) << nome;
    // Amounts go in cents over eleven digits, 5.5 as 00000000550, and the last digit carries the
    // boolean argument: 0 for false, 1 for true.
    EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"04:00" + std::string(17, ' ') + "00000001000" "0",
                                                          "04:01" + std::string(17, ' ') + "00000000550" "1"}));
    zera();
    EXPECT_EQ(driver->GetTotalPago(), 0) << nome;
  }

  // The sign picks the command and only the magnitude is sent: -1.5 goes as 150 under 100, 2.25 as
  // 225 under 090. Zero sends neither.
  const std::pair<platform::Decimal, std::vector<std::string>> subtotais[] = {
      {-1.5_pdv, {"100:" + std::string(10, ' ') + "0000000150"}},
      {2.25_pdv, {"090:" + std::string(10, ' ') + "0000000225"}},
      {0_pdv, {}},
  };
  for (const auto& [valor, enviados] : subtotais) {
    const size_t antes = Quantos();
    driver->SubtotalizaCupom(valor, "");
    EXPECT_EQ(Enviados(antes), enviados) << valor.ToString();
  }
  const size_t antes = Quantos();
  driver->CancelaItemVendido(3);
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"02:Item Cancelado        003"});
}

// Every command waits 300 ms for its answer: the documents are a suite of their own so that
// they run beside the others.
class UranoDocumentos : public UranoSerial {};

TEST_F(UranoDocumentos, OpeningClosingCancellingAndReports) {
  Ativa();
  // A header already printed leaves the coupon open; any other refusal stands.
  impressora->RespondeUmaVez("00", StatusUrano('I'));
  EXPECT_EQ(ErroECF([&] { driver->AbreCupom(); }), "");
  impressora->RespondeUmaVez("00", StatusUrano('3'));
  EXPECT_EQ(ErroECF([&] { driver->AbreCupom(); }), kUrPrefixo + "Fechamendo do dia (Redução Z) já realizada");

  const std::string op = "CAIXA1  ";
  // The digit before the document tells its kind: 0 for eleven digits, 1 for fourteen.
  const std::pair<std::string, std::string> documentos[] = {{"12345678901", "0"}, {"12345678000190", "1"}};
  for (const auto& [documento, tipo] : documentos) {
    driver->Consumidor().AtribuiConsumidor(documento, "", "");
    const size_t antes = Quantos();
    driver->FechaCupom("OBRIGADO", 0);
    // Order matters here: consumer, message, then the closing with the operator padded to eight
    // characters. The document fills 18 characters and 84 blanks follow it. The message fills 192,
    // four lines of 48, so the 8 letters of OBRIGADO take 184 blanks.
    EXPECT_EQ(Enviados(antes),
              (std::vector<std::string>{"34:IDENTIFICACAO DO CONSUMIDOR" + std::string(15, ' ') + tipo +
                                            documento + std::string(18 - documento.size() + 84, ' '),
                                        "170:OBRIGADO" + std::string(184, ' '), "050:" + op}));
  }

  // One call, different commands: the state reported by the printer decides what CancelaCupom
  // sends, and in state '2' it sends nothing beyond queries.
  const std::pair<char, std::vector<std::string>> cancelamentos[] = {
      {'v', {"081:" + op}}, {'w', {"07:" + op}}, {'x', {"07:" + op}}, {'}', {"12:" + op}}, {'2', {}}};
  for (const auto& [estado, enviados] : cancelamentos) {
    impressora->Responde("23", StatusUrano(estado));
    const size_t antes = Quantos();
    driver->CancelaCupom(0);
    EXPECT_EQ(Enviados(antes), enviados) << estado;
  }
  // The replies in the loop were lasting ones, so the free state has to be restored before the
  // calls below.
  impressora->Responde("23", StatusUrano('v'));

  // Twenty-five lines go as blocks of ten, each line padded to the columns and the block
  // to 480 bytes with NULs.
  std::string texto;
  for (int i = 1; i <= 25; ++i) texto += "LINHA " + std::to_string(i) + "\n";
  size_t antes = Quantos();
  driver->LinhaRelatorioGerencial(texto, 0);
  auto enviados = Enviados(antes);
  ASSERT_EQ(enviados.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const std::string bloco = enviados[i].substr(3);
    ASSERT_EQ(bloco.size(), 480u);
    EXPECT_EQ(bloco.substr(0, 48), "LINHA " + std::to_string(i * 10 + 1) + std::string(i == 0 ? 41 : 40, ' '));
    const size_t linhas = i < 2 ? 10 : 5;
    // A full block has no NUL. The last one holds five lines, so its first NUL stands at 5 x 48 =
    // 240.
    EXPECT_EQ(bloco.find('\0'), linhas == 10 ? std::string::npos : linhas * 48) << i;
  }
  antes = Quantos();
  driver->LinhaCupomVinculado(std::string(50, 'A'));
  enviados = Enviados(antes);
  ASSERT_EQ(enviados.size(), 1u);
  // Text wider than the 48 columns wraps instead of being cut: the two letters left over open a
  // second, padded line.
  EXPECT_EQ(enviados[0].substr(3, 96), std::string(48, 'A') + "AA" + std::string(46, ' '));

  // The payment form must be in the printer's table; "07" is not, while "01" below is accepted.
  EXPECT_EQ(ErroECF([&] { driver->AbreCupomVinculado("", "07", "", 1_pdv); }),
            "EZUZiECFErro: Forma de Pagamento: 07 não foi cadastrada.");
  antes = Quantos();
  driver->AbreCupomVinculado("", "01", "", 1_pdv);
  driver->PulaLinhas(0);
  driver->RegistraItemNaoFiscal("00", 12.5_pdv, "");
  driver->LeituraMemoriaFiscal(1, 3, false);
  driver->LeituraMemoriaFiscal(platform::EncodeDate(2024, 3, 1), platform::EncodeDate(2024, 3, 2), false);
  // PulaLinhas(0) falls back to the five lines set in the fixture. The two memory reports share
  // one layout, twelve characters of dates and eight of numbers, with the unused part blank: 1 to
  // 3 gives 00010003, and the dates go as ddmmyy.
  EXPECT_EQ(Enviados(antes), (std::vector<std::string>{"44:00000001", "200:05", "41:00" + std::string(20, ' ') + "000001250",
                                                        "161:" + std::string(12, ' ') + "00010003",
                                                        "160:010324020324" + std::string(8, ' ')}));
}

TEST_F(UranoSerial, TablesCountersAndWhatThePrinterLacks) {
  Ativa();
  const auto aliquotas = driver->GetAliquotas();
  ASSERT_EQ(aliquotas->Count(), 2);
  EXPECT_EQ((*aliquotas)[0]->Indice, "00");
  EXPECT_EQ((*aliquotas)[0]->Aliquota.ToDouble(), 18);
  EXPECT_NE((*aliquotas)[0]->Tipo(), 'S');
  EXPECT_EQ((*aliquotas)[1]->Indice, "01");
  EXPECT_EQ((*aliquotas)[1]->Aliquota.ToDouble(), 5);
  EXPECT_EQ((*aliquotas)[1]->Tipo(), 'S');
  // F, I1 and N map to fixed codes and return null, since no table entry stands behind them; T1
  // returns an entry. The argument is overwritten with the code, hence the copy made in the loop.
  const std::pair<std::string, std::string> codigos[] = {{"F", "16"}, {"I1", "17"}, {"N", "18"}, {"T1", "01"}};
  for (const auto& [entrada, saida] : codigos) {
    std::string aliquota = entrada;
    const auto a = driver->AchaICMSAliquota(aliquota);
    EXPECT_EQ(aliquota, saida) << entrada;
    EXPECT_EQ(a != nullptr, entrada[0] == 'T') << entrada;
  }
  const auto formas = driver->GetFormasPagamentos();
  ASSERT_EQ(formas->Count(), 2);
  EXPECT_EQ((*formas)[1]->Indice, "01");
  EXPECT_EQ((*formas)[1]->Descricao, "CARTAO");
  impressora->Responde("2453", RegistroUrano("42.10"));
  // `formas` was fetched before this call, so the total must land in the entries already handed
  // out.
  driver->LerTotaisFormaPagamento();
  EXPECT_EQ((*formas)[1]->Total, 42.1);

  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_EQ(driver->GetGrandeTotal(), 1234.56);
  EXPECT_EQ(driver->GetVendaBruta(), 1134.56);
  EXPECT_EQ(driver->GetCNPJ(), "12345678000190");
  // The printer's date reads the same whatever the process date format, which stays as it was.
  core::FormatSettings fs = core::GetProcessFormatSettings();
  const core::FormatSettings formato = fs;
  // Month-first order is chosen because the fake's date is 15/03/2024: read with this format, 15
  // would be taken for a month.
  fs.ShortDateFormat = "mm-dd-yyyy";
  fs.DateSeparator = '-';
  core::SetProcessFormatSettings(fs);
  const platform::TDateTime agora = driver->GetDataHora();
  EXPECT_EQ(core::GetProcessFormatSettings().ShortDateFormat, "mm-dd-yyyy");
  core::SetProcessFormatSettings(formato);
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", agora), "15/03/2024 10:30:00");
  const size_t antes = Quantos();
  EXPECT_EQ(driver->GetNumCRO(), "0002");
  EXPECT_EQ(driver->GetNumCRO(), "0002");
  // Two reads cost one command, so the second answer comes from the value the driver kept.
  EXPECT_EQ(Quantos(), antes + 1);

  std::vector<std::string> linhas;
  // The serial memory read is missing only for a range of numbers; the overload taking dates
  // works, as shown further down.
  const std::function<void()> faltam[] = {
      [&] { driver->MudaHorarioVerao(); },
      [&] { driver->MudaHorarioVerao(true); },
      [&] { driver->MudaArredondamento(true); },
      [&] {
        std::string d = "PIX";
        driver->ProgramaFormaPagamento(d, false, "");
      },
      [&] {
        std::string d = "TROCO";
        driver->ProgramaComprovanteNaoFiscal(d, "", "");
      },
      [&] { driver->LeituraMemoriaFiscalSerial(1, 2, linhas, false); },
  };
  for (const auto& f : faltam) EXPECT_NE(ErroECF(f).find("não implementada para a Impressora: Urano"), std::string::npos);
  // The count is unchanged since the check above, so none of these calls reached the printer
  // before being refused.
  EXPECT_EQ(Quantos(), antes + 1);

  RespostaFake memoria;
  memoria.Campos = {"MEMORIA FISCAL\r\nZ 0001\r\n"};
  impressora->RespondeUmaVez("16", memoria);
  driver->LeituraMemoriaFiscalSerial(platform::EncodeDate(2024, 3, 1), platform::EncodeDate(2024, 3, 11), linhas, false);
  // The reply is split at its line breaks, and the final one leaves no empty line behind.
  EXPECT_EQ(linhas, (std::vector<std::string>{"MEMORIA FISCAL", "Z 0001"}));
  // The serial read fills the unused number range with zeros, where the printed report by date
  // leaves it blank.
  EXPECT_EQ(impressora->Comandos().back().Campos[0], "010324110324" "00000000");
  EXPECT_EQ(driver->BytesResp(), 0);
}

}  // namespace urano_casos
}  // namespace vx::fiscalprinter::testing
