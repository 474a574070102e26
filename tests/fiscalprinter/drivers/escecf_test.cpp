/*
 * Checks the EscECF driver at three depths: the bytes of single command and answer frames, driver
 * calls against a fake printer, and the same driver working through a vendor library. In the fake
 * printer tests, Liga joins a new printer and driver, answers are scripted under a command code
 * such as 26|16|5, and the test compares the driver's results and often the commands the printer
 * recorded. Answers set with Responde stay in force for later calls, so the order of steps within
 * a test matters. Program folder and operator prompt are shared by the whole process, which is why
 * the tests put them back.
 */
#include "fiscalprinter/drivers/escecf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "core/operador.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "platform/text.h"
#include "support/fake_ecf.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::fiscalprinter::testing {
namespace escecf_casos {

std::string HexEscECF(const std::string& bytes) { return platform::BytesToHex(bytes); }

std::string BytesEscECF(const std::string& hex) {
  std::string b;
  platform::HexToBytes(hex, b);
  return b;
}

// Returns the class name and message in one string, so a single comparison checks both the
// exception type and its text. An empty string means nothing was thrown. Exceptions not derived
// from platform::Exception pass through and fail the test.
template <class F>
std::string ErroEscECF(F&& f) {
  try {
    f();
    return "";
  } catch (const platform::Exception& e) {
    return e.ClassName() + ": " + e.Message();
  }
}

// An answer frame: SEQ 7, command 26, CAT 0, the reason byte given, the parameter block.
std::string RespostaEscECF(const std::string& brs, uint8_t motivo = 1, int ajusteChk = 0) {
  // The length 4 is given explicitly because the literal holds zero bytes, at which a plain C
  // string would end.
  std::string q = std::string("\x07\x1A\x00\x00", 4) + static_cast<char>(motivo) + std::string(3, '\0');
  // The block size goes low byte first: 5 bytes are sent as 05 00, and 512 as 00 02.
  q += static_cast<char>(brs.size() & 0xFF);
  q += static_cast<char>(brs.size() >> 8);
  q += brs;
  // The sum covers everything after the leading 01 and keeps its low byte. A nonzero ajusteChk
  // shifts it, which is how the wrong CHK case is made.
  unsigned soma = 0;
  for (unsigned char c : q) soma += c;
  return "\x01" + q + static_cast<char>((soma + static_cast<unsigned>(ajusteChk)) & 0xFF);
}

// In the first frame, 01 opens, 07 is the sequence, 1A is command 26, 00 is the extension, 05 00
// is the size and 31357C307C is "15|0|". The bytes from 07 onward add up to 1B4 hex, so the last
// byte is B4.
TEST(EscECFProtocolo, FramesParametersAndAnswers) {
  DUVIvUZEEscECFComando c;
  c.SetSEQ(7);
  c.SetCMD(26);
  c.AddParamString("15");
  c.AddParamString("0");
  EXPECT_EQ(HexEscECF(c.GetComando()), "01071A00050031357C307CB4");

  // The sequence is one byte wide, so the number after 255 is 0.
  c.SetSEQ(255);
  c.ProximaSEQ();
  EXPECT_EQ(c.SEQ(), 0);

  struct CasoParam {
    const char* nome;
    std::function<void(DUVIvUZEEscECFComando&)> adiciona;
    std::string bloco;
  };
  // Each row gives the expected parameter block in hex, closing bar (7C) included. A bar inside
  // text becomes a slash (2F) so that it cannot split the field, while AddParamBruto leaves it
  // alone. Trailing spaces are dropped. With two decimals 12.345 is cut to 1234, yet 0.29 must
  // give 29, although 0.29 times 100 falls just under 29 in binary floating point.
  const CasoParam params[] = {
      {"a control byte is escaped in the list and a byte on the wire",
       [](auto& k) { k.AddParamString("A\rB  "); }, "410D427C"},
      {"a bar in a text moves no field", [](auto& k) { k.AddParamString("CAFE|10,00"); }, "434146452F31302C30307C"},
      {"a register keeps its bar", [](auto& k) { k.AddParamBruto("16|5"); }, "31367C357C"},
      {"amount truncated", [](auto& k) { k.AddParamDouble(2, 12.345); }, "313233347C"},
      {"amount exact despite binary", [](auto& k) { k.AddParamDouble(2, 0.29); }, "32397C"},
      {"date", [](auto& k) { k.AddParamDateTime('D', "", platform::EncodeDate(2024, 3, 15)); }, "31353033323032347C"},
  };
  for (const auto& p : params) {
    // SetCMD also empties the parameter list. Without it, the one command object would carry the
    // parameters of earlier rows into this block.
    c.SetCMD(1);
    p.adiciona(c);
    const std::string q = c.GetComando();
    // Skips the six header bytes and leaves off the checksum, so what remains is the parameter
    // block alone.
    EXPECT_EQ(HexEscECF(q.substr(6, q.size() - 7)), p.bloco) << p.nome;
  }
  // GetComando leaves the list in place, so the date from the last row can still be read here,
  // without its bar.
  EXPECT_EQ(c.Params().back(), "15032024");
  c.SetCMD(1);
  c.AddParamString("\x0D");
  // The list holds the readable form \x0D, while the first row above shows the raw byte 0D in the
  // frame.
  EXPECT_EQ(c.Params().back(), "\\x0D");

  c.SetCMD(1);
  c.AddParamString(std::string(600, 'A'));
  const std::string longo = c.GetComando();
  // The 600 letters plus their bar exceed the limit, so the block is cut to 512 bytes. Size and
  // checksum must describe the cut block: 512 is 0200 hex, sent as 00 02.
  ASSERT_EQ(longo.size(), 1u + 5 + 512 + 1);
  EXPECT_EQ(HexEscECF(longo.substr(4, 2)), "0002");
  unsigned soma = 0;
  for (size_t i = 1; i + 1 < longo.size(); ++i) soma += static_cast<unsigned char>(longo[i]);
  EXPECT_EQ(static_cast<unsigned char>(longo.back()), soma & 0xFF);

  c.SetCMD(255);
  EXPECT_EQ(ErroEscECF([&] { c.GetComando(); }), "EZUZiECFErro: Para comandos 255, EXT deve ser especificado");

  struct CasoResposta {
    const char* nome;
    std::string bytes;
    std::vector<std::string> params;
    std::string erro;
  };
  // Text after the last bar still counts as a parameter, so "12|ABC" gives two. The six-byte short
  // form has no sequence, size or checksum: its second byte is the category and its third the
  // reason.
  const CasoResposta respostas[] = {
      {"two parameters", RespostaEscECF(BytesEscECF("31327C414243")), {"12", "ABC"}, ""},
      {"a remainder", RespostaEscECF(BytesEscECF("31327C41")), {"12", "A"}, ""},
      {"empty block", RespostaEscECF(""), {}, ""},
      {"short form", std::string("\x01\x0F\x01\x00\x00\x00", 6), {}, ""},
      {"wrong CHK", RespostaEscECF("1|", 1, 1), {}, "EZUZiECFSemResposta: Erro CHK Resposta. Calculado:"},
      {"too short", std::string("\x01\x07\x1A", 3), {}, "EZUZiECFSemResposta: Tamanho de Resposta muito curto: 3 bytes"},
  };
  for (const auto& r : respostas) {
    DUVIvUZEEscECFResposta resposta;
    const std::string erro = ErroEscECF([&] { resposta.SetResposta(r.bytes); });
    EXPECT_EQ(erro.substr(0, r.erro.size()), r.erro) << r.nome;
    if (r.erro.empty()) {
      EXPECT_EQ(resposta.Params(), r.params) << r.nome;
    }
  }
  DUVIvUZEEscECFResposta curta;
  curta.SetResposta(std::string("\x01\x0F\x01\x00\x00\x00", 6));
  EXPECT_EQ(curta.CAT(), 15);
  EXPECT_EQ(curta.RET().ECF(), 1);
  // The blocks of one answer accumulate.
  curta.SetResposta(RespostaEscECF("A|", 0));
  curta.SetResposta(RespostaEscECF("B|"));
  EXPECT_EQ(curta.Params(), (std::vector<std::string>{"A", "B"}));

  ComponenteTeste componente(false);
  DUVIvUZEEscECF driver(&componente);
  // Each header is padded with three zero bytes to make the six-byte short form. A reason with no
  // known text is shown as its bare number, and an unknown category such as 99 keeps its number
  // with nothing after the dash.
  const std::pair<std::string, std::string> erros[] = {
      {"\x01\x0F\x01", "Categoria: 15-Protocolo\r\nMotivo: 1-Caractere de controle inválido no comando recebido pelo ECF."},
      {"\x01\x0E\x02", "Categoria: 14-Programação\r\nMotivo: 2-Índice de alíquota de ISSQN já existente  "},
      {"\x01\x06\x07", "Categoria: 6-Erro em Comprovante Não Fiscal\r\nMotivo: 7-A quantidade de parcelas somente pode "
                       "ser especificada para os pagamentos que envolvam meios que aceitem a emissão de CCD."},
      {"\x01\x0C\x01", "Categoria: 12-Sem Papel\r\nMotivo: 1"},
      {"\x01\x10\x05", "Categoria: 16-Erro específico do Fabricante\r\nMotivo: 5"},
      {"\x01\x63\x02", "Categoria: 99-\r\nMotivo: 2"},
  };
  for (const auto& [cabeca, texto] : erros) {
    DUVIvUZEEscECFResposta r;
    r.SetResposta(cabeca + std::string(3, '\0'));
    EXPECT_EQ(driver.TraduzErroMsg(r), texto);
  }
  // Accents are replaced first and the text is then cut to 15 characters, here in the middle of a
  // word.
  EXPECT_EQ(DUVIvUZEEscECF::AjustaDescricao("Cartão de Crédito Parcelado"), "Cartao de Credi");
}

// --- against the fake printer ------------------------------------------------------------------

class EscECFSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver writes its memory file to the program folder, so each test gets a temporary one
    // and cannot pick up a cache left by another.
    core::SetProgramFolderForTesting(pasta.Path());
    // Operator questions are answered No at once, so a test never waits for a person.
    core::OperadorPergunta().Set(
        [](const std::string&, const std::string&, core::TOperadorBotoes) { return core::TOperadorResposta::orNao; });
  }
  // Builds the pair but does not activate it, so a test can still script the activation answers or
  // change settings before calling Ativar.
  void Liga(const std::string& marca, const std::string& versao = "01.00.00") {
    // The old driver must go before its printer is replaced below, as it may still be using that
    // printer's port.
    driver.reset();
    impressora = std::make_unique<test::ImpressoraFake>(test::CodecEscECF(), test::PerfilEscECF(marca, versao));
    driver = std::make_unique<DUVIvUZEEscECF>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    driver->SetOnGravarLog([this](const std::string& linha, bool&) { log.push_back(linha); });
  }
  void Ativa(const std::string& marca, const std::string& versao = "01.00.00") {
    Liga(marca, versao);
    driver->Ativar();
  }
  void TearDown() override {
    core::OperadorPergunta().Reset();
    // Ends the driver while its surroundings exist. Its log callback writes to log, which is
    // declared after driver and would otherwise be destroyed before it.
    driver.reset();
    core::SetProgramFolderForTesting("");
    // The pointer is null when a test never called Liga. Otherwise the printer must have noted no
    // errors of its own, and the traffic is dumped only for a failed test.
    if (impressora) {
      EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
      if (HasFailure()) std::cerr << "wire:\n" << impressora->FioHex();
    }
  }
  static test::RespostaFake Campos(std::vector<std::string> c) {
    test::RespostaFake r;
    r.Campos = std::move(c);
    return r;
  }
  // The return code is hex text, category first and then reason: "0F01" is category 15, reason 1.
  static test::RespostaFake Categoria(const std::string& retorno, uint16_t fisco = 0) {
    test::RespostaFake r;
    r.Retorno = retorno;
    r.StatusFiscal = fisco;
    return r;
  }
  size_t Vezes(const std::string& codigo) const {
    const auto c = impressora->Codigos();
    return static_cast<size_t>(std::count(c.begin(), c.end(), codigo));
  }
  // The times (ms) at which the driver asked for block `n`, from the wire's piece `desde` on.
  std::vector<double> Pedidos(char n, size_t desde) const {
    std::vector<double> r;
    const auto fio = impressora->Fio();
    for (size_t i = desde; i < fio.size(); ++i)
      if (fio[i].Recebido && fio[i].Bytes == std::string{'\x05', n}) r.push_back(fio[i].Ms);
    return r;
  }

  test::TempDir pasta;
  ComponenteTeste componente;
  std::unique_ptr<test::ImpressoraFake> impressora;
  std::unique_ptr<DUVIvUZEEscECF> driver;
  std::vector<std::string> log;
};

TEST_F(EscECFSerial, ActivationByBrand) {
  struct Caso {
    const char* marca;
    const char* versao;
    uint16_t pagina;
    int32_t colunas, rodape, buffer;
    bool controlePorta;
  };
  // The footer limit depends on the firmware version as well as the brand: the same brand allows 8
  // lines at 01.00.01 and 20 at 01.00.02.
  const Caso casos[] = {
      {"EPSON", "01.00.00", 850, 57, 8, 0, true},
      {"BEMATECH", "01.00.01", 1252, 48, 8, 5, true},
      {"BEMATECH", "01.00.02", 1252, 48, 20, 5, true},
      {"DARUMA", "01.00.00", 1252, 48, 8, 0, false},
      {"ELGIN", "01.00.00", 1252, 48, 8, 0, true},
  };
  for (const auto& c : casos) {
    Liga(c.marca, c.versao);
    // Switched on before activation, so the row that expects false proves that activation itself
    // turned it off.
    driver->SetControlePorta(true);
    driver->Ativar();
    EXPECT_TRUE(driver->Ativo()) << c.marca;
    EXPECT_EQ(driver->GetModeloStr(), c.marca);
    EXPECT_EQ(driver->PaginaDeCodigo(), c.pagina) << c.marca;
    EXPECT_EQ(driver->Colunas(), c.colunas) << c.marca;
    EXPECT_EQ(driver->GetNumMaxLinhasRodape(), c.rodape) << c.marca << " " << c.versao;
    EXPECT_EQ(driver->MaxLinhasBuffer(), c.buffer) << c.marca;
    EXPECT_EQ(driver->ControlePorta(), c.controlePorta) << c.marca;
    EXPECT_EQ(driver->GetNumECF(), "001");
    EXPECT_EQ(driver->GetNumVersao(), c.versao);
    EXPECT_EQ(driver->DecimaisPreco(), 2);
    EXPECT_EQ(driver->ArqMemoria(), pasta.Path() + "/ZUZiECFEscECF001.txt");
    // Activation must learn brand, version and printer number from this single command. Liga makes
    // a new printer for each row, so the list holds nothing older.
    EXPECT_EQ(impressora->Codigos(), std::vector<std::string>{"26|15|0"}) << c.marca;
  }

  Liga("EPSON");
  // An answer without fields gives no model to work with, so activation must throw and leave the
  // driver inactive.
  impressora->Responde("26|15|0", Campos({}));
  EXPECT_EQ(ErroEscECF([&] { driver->Ativar(); }),
            "EZUZiECFNaoInicializado: Erro inicializando a impressora EscECF");
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(EscECFSerial, SynchronisationSequenceAndResends) {
  Liga("ELGIN");
  // The first two synchronisation answers are bad, one too short and one not starting with 16 hex.
  // The third carries the sequence 2A, so the first command goes out as 2B and the log stops at
  // failure 2.
  impressora->RespondeUmaVez("SYN", Campos({"\x16"}));
  impressora->RespondeUmaVez("SYN", Campos({"AB"}));
  impressora->RespondeUmaVez("SYN", Campos({"\x16\x2A"}));
  driver->Ativar();
  ASSERT_EQ(impressora->Comandos().size(), 1u);
  EXPECT_EQ(impressora->Comandos()[0].Seq, 0x2B);
  EXPECT_EQ(std::count(log.begin(), log.end(), "     Falha SYN: 2"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "     Falha SYN: 3"), 0);

  // A foreign block is dropped and asked for again; a wrong CHK fails the command.
  test::RespostaFake estranha = Campos({"0"});
  estranha.SequenciaEstranha = true;
  impressora->RespondeUmaVez("26|16|5", estranha);
  EXPECT_EQ(driver->GetEstado(), estLivre);
  test::RespostaFake corrompida = Campos({"5"});
  corrompida.Corrompida = true;
  impressora->RespondeUmaVez("26|1|4", corrompida);
  // The first 50 characters end just before the checksum figures, which this check leaves open.
  EXPECT_EQ(ErroEscECF([&] { driver->GetNumCRZ(); }).substr(0, 50),
            "EZUZiECFSemResposta: Erro CHK Resposta. Calculado:");

  // Protocol error: resent after a new synchronisation five times, then the printer's error.
  impressora->Responde("26|1|3", Categoria("0F01"));
  EXPECT_EQ(ErroEscECF([&] { driver->GetNumCRO(); }),
            "EZUZiECFSemResposta: Erro retornado pela Impressora: ELGIN\r\n\r\nCategoria: 15-Protocolo\r\nMotivo: "
            "1-Caractere de controle inválido no comando recebido pelo ECF.");
  // One first send plus five resends. Responde, unlike RespondeUmaVez, gives the same error every
  // time.
  EXPECT_EQ(Vezes("26|1|3"), 6u);
}

TEST_F(EscECFSerial, BusyMultiBlockPaperAndMakerErrors) {
  Ativa("EPSON");
  test::RespostaFake ocupada = Campos({"22"});
  // Two busy replies mean that block 0 is requested three times, and the driver must wait at least
  // 50 ms between requests.
  ocupada.Ocupado = 2;
  impressora->Responde("26|16|5", ocupada);
  // Marks the current end of the traffic, so requests made during activation are not counted.
  const size_t antes = impressora->Fio().size();
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  const auto pedidos = Pedidos('\0', antes);
  ASSERT_EQ(pedidos.size(), 3u);
  EXPECT_GE(pedidos[1] - pedidos[0], 50);
  EXPECT_GE(pedidos[2] - pedidos[1], 50);

  // Each payment form takes three fields: index, description and whether it permits a linked
  // receipt. The second form arrives in a second block, which the driver must request exactly
  // once.
  test::RespostaFake blocos = Campos({"01", "DINHEIRO", "0"});
  blocos.Blocos = {{"05", "CARTAO", "1"}};
  impressora->Responde("26|14|0", blocos);
  driver->CarregaFormasPagamento();
  auto formas = driver->GetFormasPagamentos();
  ASSERT_EQ(formas->Count(), 2);
  EXPECT_EQ((*formas)[1]->Descricao, "CARTAO");
  EXPECT_TRUE((*formas)[1]->PermiteVinculado);
  EXPECT_EQ(Pedidos('\x01', antes).size(), 1u);

  impressora->Responde("80", Categoria("0C00"));
  EXPECT_EQ(ErroEscECF([&] { driver->MudaHorarioVerao(true); }), "EZUZiECFSemPapel: FIM DE PAPEL");
  int semPapel = 0;
  // With a handler set, running out of paper calls it and the command returns normally, where the
  // same answer threw just above.
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { ++semPapel; });
  driver->MudaHorarioVerao(true);
  EXPECT_EQ(semPapel, 1);
  ASSERT_FALSE(impressora->Comandos().empty());
  EXPECT_EQ(impressora->Comandos().back().Campos, std::vector<std::string>{"1"});

  impressora->Responde("26|16|1", Categoria("1001", 0x0001));
  EXPECT_EQ(ErroEscECF([&] { driver->GetGavetaAberta(); }),
            "EZUZiECFSemResposta: Erro retornado pela Impressora: EPSON\r\n\r\nCategoria: 16-Erro específico do "
            "Fabricante\r\nMotivo: 1-Comando inválido para estado atual.");
}

TEST_F(EscECFSerial, TablesStateCountersAndCache) {
  Ativa("ELGIN");
  auto aliquotas = driver->GetAliquotas();
  ASSERT_EQ(aliquotas->Count(), 2);
  EXPECT_EQ((*aliquotas)[0]->AsString(), "0|T01|18|T|123,45|");
  EXPECT_EQ((*aliquotas)[1]->AsString(), "1|S02|5|S|0|");
  // A rate takes four fields. Nine fields make two whole rates, and the lone "03" left over must
  // not become a third.
  impressora->Responde("26|5|0", Campos({"01", "T", "1800", "0", "02", "T", "1200", "0", "03"}));
  driver->CarregaAliquotas();
  EXPECT_EQ(driver->GetAliquotas()->Count(), 2);
  // The lookup accepts lower case and a missing zero, so "t1" finds T01.
  std::string t1 = "t1";
  ASSERT_NE(driver->AchaICMSAliquota(t1), nullptr);

  driver->CarregaTotalizadoresNaoTributados();
  auto nt = driver->GetTotalizadoresNaoTributados();
  ASSERT_EQ(nt->Count(), 2);
  EXPECT_EQ((*nt)[0]->AsString(), "F1|T|1|");
  EXPECT_EQ((*nt)[1]->AsString(), "IS1|S|25|");
  EXPECT_DOUBLE_EQ(driver->GetTotalIsencaoISSQN(), 25.00);

  // A new payment form goes after the last index unless a position is given.
  std::string descricao = "Cheque à Vista Pré-datado";
  driver->ProgramaFormaPagamento(descricao, false, "");
  // The caller's string is changed in place. Cutting at 15 characters leaves a trailing space
  // here, but the parameter sent to the printer has none.
  EXPECT_EQ(descricao, "Cheque a Vista ");
  EXPECT_EQ(impressora->Comandos().back().Codigo, "26|14|0");
  const auto cmds = impressora->Comandos();
  // The driver reads the table again after programming it, so the programming command is the last
  // but one. Its index 6 follows the last one in the printer's table.
  EXPECT_EQ(cmds[cmds.size() - 2].Campos, (std::vector<std::string>{"6", "Cheque a Vista", "0"}));
  descricao = "PIX";
  driver->ProgramaFormaPagamento(descricao, true, "9");
  EXPECT_EQ(impressora->Comandos()[impressora->Comandos().size() - 2].Campos,
            (std::vector<std::string>{"9", "PIX", "1"}));

  struct CasoEstado {
    std::string fase, z;
    uint8_t fabricante;
    DUVIvUZEEstado estado;
  };
  // The phase code sets the state, but a pending "2" in the second field of 26|8|0 turns phase 0
  // into estRequerZ. A phase outside the known codes, such as 77, gives estDesconhecido.
  const CasoEstado estados[] = {
      {"0", "0", 0, estLivre},      {"10", "0", 0, estVenda},      {"22", "0", 0, estPagamento},
      {"20", "0", 0, estNaoFiscal}, {"31", "0", 0, estRelatorio}, {"0", "2", 0, estRequerZ},
      {"77", "0", 0, estDesconhecido},
  };
  for (const auto& e : estados) {
    test::RespostaFake fase = Campos({e.fase});
    fase.StatusImpressora = e.fabricante;
    impressora->Responde("26|16|5", fase);
    impressora->Responde("26|8|0", Campos({"15032024", e.z, "000100"}));
    EXPECT_EQ(driver->GetEstado(), e.estado) << e.fase << " " << e.z;
  }
  // An answer without fields must read as paper not low rather than raise an error.
  impressora->Responde("26|16|2", Campos({}));
  EXPECT_FALSE(driver->GetPoucoPapel());

  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_DOUBLE_EQ(driver->GetVendaBruta(), 123.45);
  // This value and the date below match the third and first fields of the 26|8|0 answer that the
  // loop set last.
  EXPECT_EQ(driver->GetNumCOOInicial(), "000100");
  EXPECT_DOUBLE_EQ(driver->GetDataMovimento(), platform::EncodeDate(2024, 3, 15));
  EXPECT_DOUBLE_EQ(driver->GetDataHora(), platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(12, 0, 0));
  impressora->Responde("26|15|4", Campos({"EL0123456789"}));
  EXPECT_EQ(driver->GetNumSerie(), "EL0123456789");

  // The cache: paid from what is due; written whole through a file beside it.
  auto& cache = driver->RespostasComando();
  cache.AddField("TotalAPagar", "1000");
  cache.AddField("SubTotal", "5000");
  // Cached amounts are in hundredths: a subtotal of 50.00 less 10.00 still due leaves 40.00 paid.
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 40.00);
  driver->SalvaRespostasMemoria(false);
  // A rewrite puts a new file in place rather than writing over the old one.
  struct stat antes {};
  ASSERT_EQ(stat(driver->ArqMemoria().c_str(), &antes), 0);
  driver->SalvaRespostasMemoria(false);
  struct stat depois {};
  ASSERT_EQ(stat(driver->ArqMemoria().c_str(), &depois), 0);
  // The replacement is created while the old file still exists, so the two inode numbers must
  // differ.
  EXPECT_NE(antes.st_ino, depois.st_ino);
  std::ifstream f(driver->ArqMemoria(), std::ios::binary);
  const std::string conteudo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // VendaBruta was not added by this test. The driver stores it with the cache so that a later
  // activation can compare it with the printer's figure.
  EXPECT_EQ(conteudo, "TotalAPagar=1000\r\nSubTotal=5000\r\nVendaBruta=12345\r\n");
  EXPECT_FALSE(std::filesystem::exists(driver->ArqMemoria() + ".tmp"));

  // Believed again after a restart while the gross sales stand; emptied once they moved.
  driver->Desativar();
  driver->Ativar();
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 40.00);
  driver->Desativar();
  // The file holds 12345 and the printer now reports 22345, so sales were made since the save and
  // the cached totals no longer apply.
  impressora->Responde("26|4|2", Campos({"2", "22345"}));
  driver->Ativar();
  EXPECT_EQ(driver->RespostasComando().Count(), 0);
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 0);
}

// --- through Epson's library -------------------------------------------------------------------

TEST(EscECFBiblioteca, ActivationRegisterReadAndClose) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  test::FakeVendorLibrary biblioteca("InterfaceEpson.dll", "interface_epson.c", pasta.Path());
  // The lines are used up one per call, in order: identification, coupon number, then an answer
  // too short to be valid, which must raise EZUZiECFCMDInvalido.
  biblioteca.Script(
      "EPSON_Send_From_FileEX 0 0|1|0|0|0|EPSON|TM-T900F|||001|||||||2|3|01.00.00||||||01.00|\n"
      "EPSON_Send_From_FileEX 0 0|1|0|0|0|1|000321|\n"
      "EPSON_Send_From_FileEX 0 0|1|0\n");
  ComponenteTeste componente;
  {
    DUVIvUZEEscECF driver(&componente);
    componente.driver = &driver;
    // The port name "DLL" sends commands through the library instead of a device.
    componente.device.SetPorta("DLL");
    driver.SetPathDLL(pasta.Path());
    driver.SetIntervaloAposComando(0);
    driver.Ativar();
    EXPECT_EQ(driver.GetModeloStr(), "EPSON");
    EXPECT_EQ(driver.GetNumECF(), "001");
    EXPECT_EQ(driver.PaginaDeCodigo(), 850);
    EXPECT_EQ(driver.GetNumCupom(), "000321");
    EXPECT_EQ(ErroEscECF([&] { driver.GetNumCRZ(); }),
              "EZUZiECFCMDInvalido: Resposta Inválida de EPSON_Send_From_FileEX");
    driver.Desativar();
    EXPECT_FALSE(driver.Ativo());
  }
  // Read after the driver's scope has ended, so a second close from its destructor would show up
  // here. Command 26 appears as 1A because the library takes it in hex.
  EXPECT_EQ(biblioteca.TakeCalls(), (std::vector<std::string>{
                                        "EPSON_Serial_Abrir_Porta(115200,0)",
                                        "EPSON_Send_From_FileEX(1A|15|0|)",
                                        "EPSON_Send_From_FileEX(1A|1|1|)",
                                        "EPSON_Send_From_FileEX(1A|1|4|)",
                                        "EPSON_Serial_Fechar_Porta()",
                                    }));
  // This test has no fixture, so it must reset the program folder itself before its temporary
  // folder disappears.
  core::SetProgramFolderForTesting("");
}

}  // namespace escecf_casos
}  // namespace vx::fiscalprinter::testing
