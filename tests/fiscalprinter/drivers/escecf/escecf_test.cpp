/*
 * Checks the EscECF printer driver in three ways: its command and answer frames as bytes, whole
 * conversations with a fake printer, and the route through a fake of Epson's library. A serial
 * test scripts the fake's answers, calls the driver, then reads back the commands, their fields
 * and the raw wire that the fake recorded. One-time answers are used up in order, while standing
 * ones hold until replaced. The fixture builds a new fake and driver on each start, so answers
 * must be scripted after Liga or Ativa. The program folder is redirected to a temporary one
 * because the driver keeps its cache file there.
 */
#include "fiscalprinter/drivers/escecf/escecf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace escecf_casos {

// Frames are compared as hex text, so a control byte or NUL shows up readable when a comparison
// fails.
std::string HexEscECF(const std::string& bytes) { return platform::BytesToHex(bytes); }

std::string BytesEscECF(const std::string& hex) {
  std::string b;
  platform::HexToBytes(hex, b);
  return b;
}

// Turns the outcome of a call into text: "Class: message" when a platform::Exception is thrown, ""
// when nothing is. Another exception type passes through and fails the test, so "" does mean that
// the call returned.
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
  // The length 4 has to be given because the literal holds NUL bytes; built from the bare literal,
  // the string would stop after \x1A.
  std::string q = std::string("\x07\x1A\x00\x00", 4) + static_cast<char>(motivo) + std::string(3, '\0');
  // The block's size goes as two bytes, low byte first: 5 bytes give 05 00, 512 give 00 02.
  q += static_cast<char>(brs.size() & 0xFF);
  q += static_cast<char>(brs.size() >> 8);
  q += brs;
  // The sum runs over what follows the leading \x01 and keeps its low byte. Reading the characters
  // as unsigned matters for bytes above 0x7F, which could otherwise count as negative. A non-zero
  // ajusteChk spoils the result on purpose.
  unsigned soma = 0;
  for (unsigned char c : q) soma += c;
  return "\x01" + q + static_cast<char>((soma + static_cast<unsigned>(ajusteChk)) & 0xFF);
}

TEST(EscECFProtocolo, FramesParametersAndAnswers) {
  DUVIvUZEEscECFComando c;
  c.SetSEQ(7);
  c.SetCMD(26);
  c.AddParamString("15");
  c.AddParamString("0");
  // Read in pieces: 01, SEQ 07, command 1A (26), a zero byte, length 05 00, then "15|0|" as 31 35
  // 7C 30 7C. The bytes after the 01 add up to 0x1B4, so the checksum is B4.
  EXPECT_EQ(HexEscECF(c.GetComando()), "01071A00050031357C307CB4");

  // The sequence number is one byte wide and wraps from 255 to 0 instead of failing.
  c.SetSEQ(255);
  c.ProximaSEQ();
  EXPECT_EQ(c.SEQ(), 0);

  struct CasoParam {
    const char* nome;
    std::function<void(DUVIvUZEEscECFComando&)> adiciona;
    std::string bloco;
  };
  // Expected blocks in hex, each parameter closed by a bar (7C). Trailing blanks are dropped, a
  // bar inside a text goes out as a slash (2F), and an amount is sent as an integer without
  // separator: 12.345 with 2 decimals becomes 1234. In binary floating point 0.29 * 100 lies just
  // under 29, so truncating it would give 28.
  const CasoParam params[] = {
      {"a control byte is escaped in the list and a byte on the wire",
       [](auto& k) { k.AddParamString("A\rB  "); }, "410D427C"},
      {"a bar in a text moves no field", [](auto& k) { k.AddParamString("CAFE|10,00"); }, "434146452F31302C30307C"},
      {"a register keeps its bar", [](auto& k) { k.AddParamBruto("16|5"); }, "31367C357C"},
      {"amount truncated", [](auto& k) { k.AddParamDecimal(2, 12.345_pdv); }, "313233347C"},
      {"amount exact, where a double is a hair below it", [](auto& k) { k.AddParamDecimal(2, 0.29_pdv); }, "32397C"},
      {"date", [](auto& k) { k.AddParamDateTime('D', "", platform::EncodeDate(2024, 3, 15)); }, "31353033323032347C"},
  };
  for (const auto& p : params) {
    // Setting the command also has to empty the parameter list: the whole block is compared below,
    // so a leftover from the previous case would show.
    c.SetCMD(1);
    p.adiciona(c);
    const std::string q = c.GetComando();
    // Cuts off the 6 bytes before the block and the checksum after it, hence the size minus 7.
    EXPECT_EQ(HexEscECF(q.substr(6, q.size() - 7)), p.bloco) << p.nome;
  }
  // The list holds the parameter without its closing bar, which appears only in the frame.
  EXPECT_EQ(c.Params().back(), "15032024");
  c.SetCMD(1);
  c.AddParamString("\x0D");
  // In the list the carriage return is the four characters \x0D; it becomes a single byte when the
  // frame is built, as in the first case of the table.
  EXPECT_EQ(c.Params().back(), "\\x0D");

  c.SetCMD(1);
  // A parameter longer than the block allows is cut rather than refused: 600 letters leave a block
  // of 512 bytes.
  c.AddParamString(std::string(600, 'A'));
  const std::string longo = c.GetComando();
  // One leading byte, 5 of header, the block and the checksum make 519. This is an ASSERT because
  // the lines below index into the frame.
  ASSERT_EQ(longo.size(), 1u + 5 + 512 + 1);
  EXPECT_EQ(HexEscECF(longo.substr(4, 2)), "0002");
  unsigned soma = 0;
  // Skips the first byte, which is outside the sum, and the last, which is the checksum itself.
  for (size_t i = 1; i + 1 < longo.size(); ++i) soma += static_cast<unsigned char>(longo[i]);
  EXPECT_EQ(static_cast<unsigned char>(longo.back()), soma & 0xFF);

  // Command 255 needs an EXT value; without one the frame is refused while it is being built,
  // before anything could be sent.
  c.SetCMD(255);
  EXPECT_EQ(ErroEscECF([&] { c.GetComando(); }), "EZUZiECFErro: Para comandos 255, EXT deve ser especificado");

  // An empty erro means that the answer must parse and its parameters match; otherwise erro is the
  // beginning of the expected message.
  struct CasoResposta {
    const char* nome;
    std::string bytes;
    std::vector<std::string> params;
    std::string erro;
  };
  // "12|A" shows that text after the last bar still counts as a parameter. The wrong CHK comes
  // from an adjustment of 1, and the short form is a bare 6-byte status with neither block nor
  // checksum.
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
    // The CHK message goes on with figures after "Calculado:", so the comparison stops at the
    // length of the expected text.
    EXPECT_EQ(erro.substr(0, r.erro.size()), r.erro) << r.nome;
    if (r.erro.empty()) {
      EXPECT_EQ(resposta.Params(), r.params) << r.nome;
    }
  }
  // In the 6-byte form the second byte is the category (0x0F is 15) and the third the reason.
  DUVIvUZEEscECFResposta curta;
  curta.SetResposta(std::string("\x01\x0F\x01\x00\x00\x00", 6));
  EXPECT_EQ(curta.CAT(), 15);
  EXPECT_EQ(curta.RET().ECF(), 1);
  // The blocks of one answer accumulate.
  curta.SetResposta(RespostaEscECF("A|", 0));
  // The same object takes both frames: the second call appends to the list, which is how an answer
  // sent in several blocks is put together.
  curta.SetResposta(RespostaEscECF("B|"));
  EXPECT_EQ(curta.Params(), (std::vector<std::string>{"A", "B"}));

  ComponenteTeste componente(false);
  DUVIvUZEEscECF driver(&componente);
  // Three bytes of head, completed with three zeros below to make the 6-byte form. The second byte
  // is the category and the third the reason, so 0x63 is category 99. A reason without a text
  // leaves just its number, and an unknown category leaves the name empty after the dash.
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
  // Accents are replaced by plain letters and the text is cut to 15 characters, even in the middle
  // of a word.
  EXPECT_EQ(DUVIvUZEEscECF::AjustaDescricao("Cartão de Crédito Parcelado"), "Cartao de Credi");
}

// --- against the fake printer ------------------------------------------------------------------

// The driver with the width a printer of another model would report.
class EscECFLargura : public DUVIvUZEEscECF {
 public:
  using DUVIvUZEEscECF::DUVIvUZEEscECF;
  // Overwrites the column count that activation set from the brand, so it has to be called after
  // Ativar.
  void Largura(int32_t colunas) { fpColunas = colunas; }
};

// Fixture for the conversations with the fake printer. Liga connects a new printer and driver
// without activating, for tests that script the activation itself; Ativa does both. TearDown then
// checks that the fake recorded no errors, so a test can fail there even when its own expectations
// hold.
class EscECFSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetProgramFolderForTesting(pasta.Path());
    // Questions to the operator are answered orNao at once, so a failing command does not leave
    // the test waiting for a person.
    core::OperadorPergunta().Set(
        [](const std::string&, const std::string&, core::TOperadorBotoes) { return core::TOperadorResposta::orNao; });
  }
  void Liga(const std::string& marca, const std::string& versao = "01.00.00") {
    // The old driver goes before the printer it talks to is replaced, so it never outlives its
    // port.
    driver.reset();
    impressora = std::make_unique<test::ImpressoraFake>(test::CodecEscECF(), test::PerfilEscECF(marca, versao));
    driver = std::make_unique<EscECFLargura>(&componente);
    componente.device.SetPorta(impressora->Porta());
    componente.driver = driver.get();
    // Set before activation, because the first exchange already uses these values.
    driver->SetTimeOut(1);
    driver->SetIntervaloAposComando(0);
    // Log lines gather in the fixture and are not cleared here, so a test that starts twice sees
    // the lines of both drivers.
    driver->SetOnGravarLog([this](const std::string& linha, bool&) { log.push_back(linha); });
  }
  void Ativa(const std::string& marca, const std::string& versao = "01.00.00") {
    Liga(marca, versao);
    driver->Ativar();
  }
  void TearDown() override {
    core::OperadorPergunta().Reset();
    // The driver is destroyed while the printer still exists and before the program folder is put
    // back, so whatever it does on closing still reaches the temporary folder.
    driver.reset();
    core::SetProgramFolderForTesting("");
    // Null when a test ended before calling Liga.
    if (impressora) {
      EXPECT_EQ(impressora->Erros(), std::vector<std::string>{});
      if (HasFailure()) std::cerr << "wire:\n" << impressora->FioHex();
    }
  }
  // An answer carrying these fields, with the default status; an empty list is an answer without
  // data.
  static test::RespostaFake Campos(std::vector<std::string> c) {
    test::RespostaFake r;
    r.Campos = std::move(c);
    return r;
  }
  // The status is four hex digits, category then reason: "0F01" is category 15 reason 1, and
  // "050A" is category 5 reason 10.
  static test::RespostaFake Categoria(const std::string& retorno, uint16_t fisco = 0) {
    test::RespostaFake r;
    r.Retorno = retorno;
    r.StatusFiscal = fisco;
    return r;
  }
  // Counts commands as the printer received them, resends included. The code must match in full.
  size_t Vezes(const std::string& codigo) const {
    const auto c = impressora->Codigos();
    return static_cast<size_t>(std::count(c.begin(), c.end(), codigo));
  }
  // The times (ms) at which the driver asked for block `n`, from the wire's piece `desde` on.
  std::vector<double> Pedidos(char n, size_t desde) const {
    // A request for a block is a piece of exactly two bytes, 05 and the block number, among those
    // the printer received. The braces around the two characters matter: with parentheses
    // std::string would read them as a count and a fill character.
    std::vector<double> r;
    const auto fio = impressora->Fio();
    for (size_t i = desde; i < fio.size(); ++i)
      if (fio[i].Recebido && fio[i].Bytes == std::string{'\x05', n}) r.push_back(fio[i].Ms);
    return r;
  }

  // Members are destroyed in reverse order, so the driver goes before the printer, the component
  // it points to and the folder it writes in. Keep that order when adding fields.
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
  // The two BEMATECH rows differ only in version, which moves the footer limit from 8 to 20 lines.
  // DARUMA ends with port control off although the test switches it on.
  const Caso casos[] = {
      {"EPSON", "01.00.00", 850, 57, 8, 0, true},
      {"BEMATECH", "01.00.01", 1252, 48, 8, 5, true},
      {"BEMATECH", "01.00.02", 1252, 48, 20, 5, true},
      {"DARUMA", "01.00.00", 1252, 48, 8, 0, false},
      {"ELGIN", "01.00.00", 1252, 48, 8, 0, true},
  };
  for (const auto& c : casos) {
    Liga(c.marca, c.versao);
    // Switched on before activation, since activation is the step that may take it back for a
    // brand.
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
    // Activation costs exactly one command: brand, version and printer number all come from this
    // single register.
    EXPECT_EQ(impressora->Codigos(), std::vector<std::string>{"26|15|0"}) << c.marca;
  }

  Liga("EPSON");
  // A register that answers without data must stop the activation and leave the driver inactive.
  impressora->Responde("26|15|0", Campos({}));
  EXPECT_EQ(ErroEscECF([&] { driver->Ativar(); }),
            "EZUZiECFNaoInicializado: Erro inicializando a impressora EscECF");
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(EscECFSerial, SynchronisationSequenceAndResends) {
  Liga("ELGIN");
  // Three synchronisation answers in a row: one too short, one with the wrong first byte, and a
  // good one that carries sequence 0x2A. The first command must therefore go out with 0x2B, and
  // the log must count two failures but no third.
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
  // The odd answer is given once, so the repeated request gets the normal one and the state is
  // still read.
  impressora->RespondeUmaVez("26|16|5", estranha);
  EXPECT_EQ(driver->GetEstado(), estLivre);
  test::RespostaFake corrompida = Campos({"5"});
  corrompida.Corrompida = true;
  impressora->RespondeUmaVez("26|1|4", corrompida);
  // The first 50 characters end at "Calculado:"; the figures after it are left out of the
  // comparison.
  EXPECT_EQ(ErroEscECF([&] { driver->GetNumCRZ(); }).substr(0, 50),
            "EZUZiECFSemResposta: Erro CHK Resposta. Calculado:");

  // Protocol error: resent after a new synchronisation five times, then the printer's error.
  impressora->Responde("26|1|3", Categoria("0F01"));
  EXPECT_EQ(ErroEscECF([&] { driver->GetNumCRO(); }),
            "EZUZiECFSemResposta: Erro retornado pela Impressora: ELGIN\r\n\r\nCategoria: 15-Protocolo\r\nMotivo: "
            "1-Caractere de controle inválido no comando recebido pelo ECF.");
  // One first attempt and five resends. The refusal is a standing answer, so the driver's own
  // limit is what ends the loop.
  EXPECT_EQ(Vezes("26|1|3"), 6u);
}

TEST_F(EscECFSerial, BusyMultiBlockPaperAndMakerErrors) {
  Ativa("EPSON");
  test::RespostaFake ocupada = Campos({"22"});
  // Two busy replies come before the real one, so block 0 is asked for three times.
  ocupada.Ocupado = 2;
  impressora->Responde("26|16|5", ocupada);
  // A position in the wire rather than a time; Pedidos searches from here on and so leaves out the
  // activation.
  const size_t antes = impressora->Fio().size();
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  const auto pedidos = Pedidos('\0', antes);
  ASSERT_EQ(pedidos.size(), 3u);
  // The driver must pause at least 50 ms between requests while the printer is busy.
  EXPECT_GE(pedidos[1] - pedidos[0], 50);
  EXPECT_GE(pedidos[2] - pedidos[1], 50);

  test::RespostaFake blocos = Campos({"01", "DINHEIRO", "0"});
  // The second payment form sits wholly in the second block, so it appears only if the driver asks
  // for block 1 and joins the fields before splitting them in threes.
  blocos.Blocos = {{"05", "CARTAO", "1"}};
  impressora->Responde("26|14|0", blocos);
  driver->CarregaFormasPagamento();
  auto formas = driver->GetFormasPagamentos();
  ASSERT_EQ(formas->Count(), 2);
  EXPECT_EQ((*formas)[1]->Descricao, "CARTAO");
  EXPECT_TRUE((*formas)[1]->PermiteVinculado);
  EXPECT_EQ(Pedidos('\x01', antes).size(), 1u);

  // Category 0C, out of paper, has an exception class of its own instead of the general printer
  // error.
  impressora->Responde("80", Categoria("0C00"));
  EXPECT_EQ(ErroEscECF([&] { driver->MudaHorarioVerao(true); }), "EZUZiECFSemPapel: FIM DE PAPEL");
  int semPapel = 0;
  // With a handler installed the same refusal is reported through it and the call returns; an
  // exception escaping from the next line would fail the test.
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { ++semPapel; });
  driver->MudaHorarioVerao(true);
  EXPECT_EQ(semPapel, 1);
  ASSERT_FALSE(impressora->Comandos().empty());
  EXPECT_EQ(impressora->Comandos().back().Campos, std::vector<std::string>{"1"});

  impressora->Responde("26|16|1", Categoria("1001", 0x0001));
  // Category 16 showed only its number for reason 5 in the protocol test; here, on an EPSON,
  // reason 1 carries a text.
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
  // Rates come in groups of four fields. The ninth field starts a group that never completes and
  // must be ignored, so two rates remain.
  impressora->Responde("26|5|0", Campos({"01", "T", "1800", "0", "02", "T", "1200", "0", "03"}));
  driver->CarregaAliquotas();
  EXPECT_EQ(driver->GetAliquotas()->Count(), 2);
  std::string t1 = "t1";
  // A rate is found although the index is in lower case and lacks the zero of "T01".
  ASSERT_NE(driver->AchaICMSAliquota(t1), nullptr);

  driver->CarregaTotalizadoresNaoTributados();
  auto nt = driver->GetTotalizadoresNaoTributados();
  ASSERT_EQ(nt->Count(), 2);
  EXPECT_EQ((*nt)[0]->AsString(), "F1|T|1|");
  EXPECT_EQ((*nt)[1]->AsString(), "IS1|S|25|");
  // The exempt ISSQN total is that of the IS1 entry above, 25.
  EXPECT_DOUBLE_EQ(driver->GetTotalIsencaoISSQN(), 25.00);

  // A new payment form goes after the last index unless a position is given.
  std::string descricao = "Cheque à Vista Pré-datado";
  // The description is passed by reference and comes back as programmed: without accents and cut
  // to 15 characters, which here leaves a blank at the end. That blank is gone from the field on
  // the wire.
  driver->ProgramaFormaPagamento(descricao, false, "");
  EXPECT_EQ(descricao, "Cheque a Vista ");
  // After programming, the driver reads the table again, so the programming command is the last
  // but one.
  EXPECT_EQ(impressora->Comandos().back().Codigo, "26|14|0");
  const auto cmds = impressora->Comandos();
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
  // The phase decides the state, except that phase 0 with "2" in the second field of register
  // 26|8|0 means a Z reduction is due. A phase outside the known ones gives estDesconhecido rather
  // than an error.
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
  // An empty answer counts as no warning; the query does not throw.
  impressora->Responde("26|16|2", Campos({}));
  EXPECT_FALSE(driver->GetPoucoPapel());

  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_DOUBLE_EQ(driver->GetVendaBruta(), 123.45);
  // Third field of the 26|8|0 answer last scripted in the loop; the date of the movement is its
  // first.
  EXPECT_EQ(driver->GetNumCOOInicial(), "000100");
  EXPECT_DOUBLE_EQ(driver->GetDataMovimento(), platform::EncodeDate(2024, 3, 15));
  EXPECT_DOUBLE_EQ(driver->GetDataHora(), platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(12, 0, 0));
  impressora->Responde("26|15|4", Campos({"EL0123456789"}));
  EXPECT_EQ(driver->GetNumSerie(), "EL0123456789");

  // The cache: paid from what is due; written whole through a file beside it.
  auto& cache = driver->RespostasComando();
  // Cached amounts are in cents: a subtotal of 50.00 with 10.00 still due means that 40.00 was
  // paid.
  cache.AddField("TotalAPagar", "1000");
  cache.AddField("SubTotal", "5000");
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 40.00);
  driver->SalvaRespostasMemoria(false);
  // A rewrite puts a new file in place rather than writing over the old one.
  struct stat antes {};
  // The inode tells a replaced file from one written over. The new file is made while the old one
  // still exists, so the two numbers cannot be the same.
  ASSERT_EQ(stat(driver->ArqMemoria().c_str(), &antes), 0);
  driver->SalvaRespostasMemoria(false);
  struct stat depois {};
  ASSERT_EQ(stat(driver->ArqMemoria().c_str(), &depois), 0);
  EXPECT_NE(antes.st_ino, depois.st_ino);
  // Binary mode keeps the \r\n line ends as they are on disk.
  std::ifstream f(driver->ArqMemoria(), std::ios::binary);
  const std::string conteudo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // VendaBruta was never added by the test: saving stores the current gross sales, the figure that
  // a later activation compares with the printer's.
  EXPECT_EQ(conteudo, "TotalAPagar=1000\r\nSubTotal=5000\r\nVendaBruta=12345\r\n");
  EXPECT_FALSE(std::filesystem::exists(driver->ArqMemoria() + ".tmp"));

  // Believed again after a restart while the gross sales stand; emptied once they moved.
  driver->Desativar();
  driver->Ativar();
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 40.00);
  driver->Desativar();
  // Gross sales are now 223.45 against the 123.45 stored, so the cached values belong to an
  // earlier moment and must be dropped.
  impressora->Responde("26|4|2", Campos({"2", "22345"}));
  driver->Ativar();
  EXPECT_EQ(driver->RespostasComando().Count(), 0);
  EXPECT_DOUBLE_EQ(driver->GetTotalPago(), 0);
}

// --- documents ---------------------------------------------------------------------------------

TEST_F(EscECFSerial, SaleCacheAndLinkedReceipts) {
  Ativa("EPSON");
  // The fields of the opening answer are, in order, COO, date and time, gross sales and serial
  // number, and they go into the cache under those names.
  impressora->Responde("1", Campos({"000124", "15032024120000", "12345", "EP0001"}));
  impressora->Responde("8", Campos({"000125", "15032024120500", "12345", "EP0001", "1", "1", "0"}));
  driver->AbreCupom();
  // Read straight from disk, as the cache must already be saved when AbreCupom returns.
  const std::string cache = test::ReadFile(driver->ArqMemoria());
  for (const char* linha : {"COO=000124\r\n", "DataHora=15032024120000\r\n", "VendaBruta=12345\r\n", "NumSerie=EP0001\r\n"})
    EXPECT_NE(cache.find(linha), std::string::npos) << linha;

  struct Caso {
    const char* nome;
    std::function<void()> chama;
    std::vector<std::string> comando;  // code, then the parameters; empty: nothing sent
  };
  // The cases run in order on one driver and build on each other: the linked receipts need the two
  // payments before them, and the second one goes out as number 2. Quantities carry 3 decimals and
  // prices 2, so 1.5 at 2.99 is sent as 1500 and 299. Payment means 0 and 9 both end up as 7.
  const Caso casos[] = {
      {"short code padded", [&] { driver->VendeItem("7", "ITEM", "01", 1.5_pdv, 2.99_pdv, 0_pdv, "UN", "%", "D", 0); },
       {"2", "007", "ITEM", "01", "UN", "1500", "3", "299", "2", "T"}},
      {"long code cut", [&] { driver->VendeItem("12345678901234567890", "X", "01", 1_pdv, 1_pdv, 0_pdv, "k-g", "%", "D", 0); },
       {"2", "12345678901234", "X", "01", "kg", "1000", "3", "100", "2", "T"}},
      {"no subtotal adjustment", [&] { driver->SubtotalizaCupom(0_pdv, ""); }, {}},
      {"subtotal discount", [&] { driver->SubtotalizaCupom(-1.00_pdv, ""); }, {"29", "0", "1", "100"}},
      {"means code 0", [&] { driver->EfetuaPagamento("05", 10_pdv, "", false, 0); }, {"4", "05", "1000", "1", "", "7"}},
      {"means code 9", [&] { driver->EfetuaPagamento("05", 10_pdv, "", false, 9); }, {"4", "05", "1000", "1", "", "7"}},
      {"first linked receipt", [&] { driver->AbreCupomVinculado("", "05", "", 10_pdv); }, {"8", "1", "05", "1", "1", "", "", ""}},
      {"second linked receipt", [&] { driver->AbreCupomVinculado("", "05", "", 10_pdv); }, {"8", "2", "05", "1", "1", "", "", ""}},
  };
  for (const auto& c : casos) {
    const size_t antes = impressora->Comandos().size();
    c.chama();
    const auto cmds = impressora->Comandos();
    // A subtotal without adjustment must not send even a query, so the number of commands stays
    // the same.
    if (c.comando.empty()) {
      EXPECT_EQ(cmds.size(), antes) << c.nome;
      continue;
    }
    // The driver may send other commands around the one under test, so the search takes the first
    // with the right code since the case began.
    auto achado = std::find_if(cmds.begin() + static_cast<long>(antes), cmds.end(),
                               [&](const test::ComandoFake& k) { return k.Codigo == c.comando[0]; });
    ASSERT_NE(achado, cmds.end()) << c.nome;
    EXPECT_EQ(achado->Campos, std::vector<std::string>(c.comando.begin() + 1, c.comando.end())) << c.nome;
  }
  EXPECT_EQ(driver->GetEstado(), estLivre);
  auto& info = driver->RespostasComando();
  // Once both linked receipts are issued, the two payment entries carry a star: form 05, amount
  // 10, means 7.
  EXPECT_EQ(info.FieldByName("Pagto1"), "*05|10|7");
  EXPECT_EQ(info.FieldByName("Pagto2"), "*05|10|7");
  EXPECT_EQ(info.FieldByName("SeqPagto"), "1");
}

TEST_F(EscECFSerial, CancellationByStateAndCCDWalks) {
  const test::RespostaFake aceita = Campos({});
  // Lists what was sent since a position, without the 26 queries. Cancellations (7) and reversals
  // (13) also show their first field, so "13:122" names the document. Codes and commands are read
  // by the same index, which relies on the fake keeping both lists in step.
  auto codigosDesde = [&](size_t antes) {
    std::vector<std::string> r;
    const auto c = impressora->Codigos();
    for (size_t i = antes; i < c.size(); ++i)
      if (c[i].rfind("26|", 0) != 0) r.push_back(c[i] + (c[i] == "7" || c[i] == "13" ? ":" + impressora->Comandos()[i].Campos[0] : ""));
    return r;
  };

  // In a report the report is only closed.
  Ativa("EPSON");
  impressora->Responde("26|16|5", Campos({"31"}));
  size_t antes = impressora->Codigos().size();
  driver->CancelaCupom(0);
  EXPECT_EQ(codigosDesde(antes), std::vector<std::string>{"10"});

  // Right after a CCD: the CCDs backwards, then the coupon before them.
  impressora->Responde("26|16|5", Campos({"0"}));
  // Makes the last document a CCD. No number is given to CancelaCupom, so the walk starts at the
  // current coupon, 123.
  impressora->Responde("26|99|09", Campos({"27"}));
  impressora->RespondeUmaVez("13", aceita);
  impressora->RespondeUmaVez("13", aceita);
  // Two reversals succeed, each followed by a closing (10); the refusal at 121 shows that this one
  // is no CCD, so it is cancelled as the coupon.
  impressora->RespondeUmaVez("13", Categoria("0A01"));
  antes = impressora->Codigos().size();
  driver->CancelaCupom(0);
  EXPECT_EQ(codigosDesde(antes), (std::vector<std::string>{"13:123", "10", "13:122", "10", "13:121", "7:121"}));

  // A printer that accepts every reversal onwards: the walk ends at the current coupon and
  // the cancellation is tried once more, then its refusal stands.
  impressora->Responde("26|99|09", Campos({"1"}));
  // A standing refusal, category 5 reason 10, so the second attempt fails as well and its error
  // reaches the caller.
  impressora->Responde("7", Categoria("050A"));
  antes = impressora->Codigos().size();
  EXPECT_NE(ErroEscECF([&] { driver->CancelaCupom(120); }).find("Motivo: 10"), std::string::npos);
  EXPECT_EQ(codigosDesde(antes),
            (std::vector<std::string>{"7:120", "13:121", "10", "13:122", "10", "13:123", "10", "7:120"}));

  // Bematech's generic refusal with nothing to reverse.
  Ativa("BEMATECH");
  // With this refusal and no CCD to reverse, the caller gets one plain message instead of the
  // printer's category and reason.
  impressora->Responde("7", Categoria("0202"));
  impressora->Responde("13", Categoria("0A01"));
  EXPECT_EQ(ErroEscECF([&] { driver->CancelaCupom(120); }), "EZUZiECFErro: Cancelamento não permitido");
}

TEST_F(EscECFSerial, ReportTextChunksAndTags) {
  Ativa("EPSON");
  // Activation gives an EPSON 57 columns; 48 makes the arithmetic below hold. The cast is valid
  // because Liga always builds an EscECFLargura.
  static_cast<EscECFLargura&>(*driver).Largura(48);
  // The first chunk holds 10 lines: the device waits at least 2 s for its answer.
  const std::string logDevice = pasta.Path() + "/device.log";
  componente.device.SetArqLOG(logDevice);
  driver->LinhaRelatorioGerencial(std::string(600, 'A'), 0);
  // Ends the device log before the file is read, so that later traffic stays out of it.
  componente.device.SetArqLOG("");
  EXPECT_EQ(test::ReadFile(logDevice).find("SetTimeOut(2)") != std::string::npos, true);
  std::vector<std::string> pedacos;
  for (const auto& k : impressora->Comandos())
    if (k.Codigo == "9") pedacos.push_back(k.Campos.at(0));
  ASSERT_EQ(pedacos.size(), 2u);
  // 600 letters make 12 lines of 48 and one of 24. Ten lines with their line ends fill 490 bytes;
  // the other two and the 24 letters go in the second chunk, which a NUL closes.
  EXPECT_EQ(pedacos[0].size(), 490u);
  EXPECT_EQ(pedacos[0].substr(0, 49), std::string(48, 'A') + "\n");
  EXPECT_EQ(pedacos[1], std::string(48, 'A') + "\n" + std::string(48, 'A') + "\n" + std::string(24, 'A') +
                            std::string(1, '\0'));
  // The longer wait belongs to the chunk just sent and must not carry over to later commands.
  EXPECT_EQ(driver->Comando().TimeOut(), 0);

  EXPECT_EQ(HexEscECF(driver->TraduzirTagBloco("<qrcode>", "AB\n")), "1B40B1031B003203304142" "1B0A");

  // The operator goes only when the printer has another one.
  impressora->Responde("26|99|17", Campos({"JOAO"}));
  driver->IdentificaOperador("JOAO");
  // The printer already has JOAO, so nothing is sent.
  EXPECT_EQ(Vezes("154"), 0u);
  driver->IdentificaOperador("MARIA DA SILVA SAURO DE OLIVEIRA");
  // The name is cut to 20 characters.
  EXPECT_EQ(impressora->Comandos().back().Campos, std::vector<std::string>{"MARIA DA SILVA SAURO"});
  Ativa("BEMATECH");
  EXPECT_EQ(HexEscECF(driver->TraduzirTag("<n>")), "1B45");
  // Short text is filled with blanks to the 48 columns and closed with a NUL.
  EXPECT_EQ(driver->AjustaLinhasColunas("AB", 0), "AB" + std::string(46, ' ') + std::string(1, '\0'));
  // A line end becomes 0D 0A, but one marked with 1B before it stays a single 0A and the mark is
  // dropped.
  EXPECT_EQ(HexEscECF(driver->AjustaComandosControleImpressao("A\nB\x1B\n")), "410D0A420A");
  Ativa("DARUMA");
  EXPECT_EQ(HexEscECF(driver->TraduzirTag("<n>")), "1B4701");
  EXPECT_EQ(driver->AjustaComandosControleImpressao("A\n"), "A\n");
}

// --- readings and the day's data ---------------------------------------------------------------

TEST_F(EscECFSerial, ZReductionAndItsData) {
  Ativa("ELGIN");
  driver->ReducaoZ(0);
  // The dated reduction is refused once; the driver then repeats it without date and time, which
  // explains the third entry below.
  impressora->RespondeUmaVez("21", Categoria("0D03"));
  driver->ReducaoZ(platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(10, 30, 0, 0));
  std::vector<std::vector<std::string>> z;
  for (const auto& k : impressora->Comandos())
    if (k.Codigo == "21") z.push_back(k.Campos);
  EXPECT_EQ(z, (std::vector<std::vector<std::string>>{{"", "", "0"}, {"15032024", "103000", "0"}, {"", "", "0"}}));
  // The reduction clears what the sale left in the cache; just the gross sales remain.
  EXPECT_EQ(test::ReadFile(driver->ArqMemoria()), "VendaBruta=12345\r\n");

  impressora->Responde("26|1|4", Campos({"1", "5"}));
  EXPECT_EQ(ErroEscECF([&] { driver->GetDadosUltimaReducaoZ(); }),
            "EZUZiECFErro: Erro ao obter Dados da Redução Z: 5");
  // The register is asked three times before the driver gives up on the data.
  EXPECT_EQ(Vezes("26|17|5"), 3u);
  impressora->Responde("26|17|5", Campos({"Erro: sem dados"}));
  EXPECT_EQ(ErroEscECF([&] { driver->GetDadosUltimaReducaoZ(); }), "EZUZiECFErro: Erro: sem dados");

  impressora->Responde("26|8|0", Campos({"15032024", "0", "000100", "9999900"}));
  // Shared head of the Z data: among others the reduction number 5, COO 130, gross sales in cents
  // (500000 is 5000.00) and a discount of 100, or 1.00.
  const std::vector<std::string> cabeca = {"5",      "15032024", "15032024235959", "2", "000100", "000130",
                                           "0",      "500000",   "100",            "0", "0",      "0",
                                           "0",      "0"};
  auto com = [&](std::vector<std::string> resto) {
    std::vector<std::string> r = cabeca;
    r.insert(r.end(), resto.begin(), resto.end());
    r.push_back("FIM");
    return Campos(r);
  };
  struct Caso {
    const char* marca;
    test::RespostaFake r17;
    double aliquotaT, st, nt, gt;
  };
  // ELGIN sends three fields per total, and F1 and F2 add up: 10.00 + 5.00 = 15.00. DARUMA sends
  // two, and its first rate keeps the 123.45 read from the rate table because the answer has none.
  // A total of -1 means that the printer gave no such entry.
  const Caso casos[] = {
      {"ELGIN", com({"T", "1800", "150000", "F1", "0", "1000", "F2", "0", "500"}), 1500.00, 15.00, -1, 99999.00},
      {"DARUMA", com({"N1", "2500"}), 123.45, -1, 25.00, 99999.00},
  };
  for (const auto& c : casos) {
    Ativa(c.marca);
    // Scripted again on each round because Ativa has just replaced the printer.
    impressora->Responde("26|1|4", Campos({"1", "5"}));
    impressora->Responde("26|8|0", Campos({"15032024", "0", "000100", "9999900"}));
    impressora->Responde("26|17|5", c.r17);
    driver->GetDadosUltimaReducaoZ();
    const auto& rz = driver->DadosReducaoZClass();
    EXPECT_EQ(rz.CRZ, 5) << c.marca;
    EXPECT_EQ(rz.COO, 130) << c.marca;
    EXPECT_DOUBLE_EQ(rz.ValorVendaBruta, 5000.00) << c.marca;
    EXPECT_DOUBLE_EQ(rz.DescontoICMS, 1.00) << c.marca;
    ASSERT_EQ(rz.TodasAliquotas->Count(), 2) << c.marca;
    EXPECT_DOUBLE_EQ((*rz.TodasAliquotas)[0]->Total, c.aliquotaT) << c.marca;
    EXPECT_DOUBLE_EQ(rz.SubstituicaoTributariaICMS, c.st) << c.marca;
    EXPECT_DOUBLE_EQ(rz.NaoTributadoICMS, c.nt) << c.marca;
    // The grand total is not in the Z data; it is the fourth field of 26|8|0, 9999900 in cents.
    EXPECT_DOUBLE_EQ(rz.ValorGrandeTotal, c.gt) << c.marca;
  }

  // Epson: the rest from the walk of register "99|30&".
  Ativa("EPSON");
  impressora->Responde("26|1|4", Campos({"1", "5"}));
  impressora->Responde("26|17|5", com({"F1", "0", "1000"}));
  // Filled with zeros, then set by position. Fields 41 and 46 are counts: two entries, whose names
  // come first (42, 43) and then their values (44, 45), followed by one entry at 47 and 48. A
  // changed count moves everything after it.
  std::vector<std::string> passo(49, "0");
  passo[11] = "7";
  passo[14] = "8";
  passo[19] = "3";
  passo[22] = "12345678";
  passo[41] = "2";
  passo[42] = "F1";
  passo[43] = "N1";
  passo[44] = "1000";
  passo[45] = "250";
  passo[46] = "1";
  passo[47] = "FS1";
  passo[48] = "300";
  impressora->Responde("26|99|30&5", Campos(passo));
  const std::string texto = driver->GetDadosUltimaReducaoZ();
  const auto& rz = driver->DadosReducaoZClass();
  EXPECT_EQ(rz.GNF, 7);
  EXPECT_EQ(rz.CCF, 8);
  EXPECT_EQ(rz.CFC, 3);
  EXPECT_DOUBLE_EQ(rz.ValorGrandeTotal, 123456.78);
  // Both sources are added: 10.00 for F1 from the Z data and 10.00 from the register.
  EXPECT_DOUBLE_EQ(rz.SubstituicaoTributariaICMS, 20.00);
  EXPECT_DOUBLE_EQ(rz.NaoTributadoICMS, 2.50);
  EXPECT_DOUBLE_EQ(rz.SubstituicaoTributariaISSQN, 3.00);
  EXPECT_FALSE(texto.empty());

  // Bematech no longer holding this Z: the fiscal memory reading.
  Ativa("BEMATECH");
  impressora->Responde("26|1|4", Campos({"1", "5"}));
  impressora->Responde("26|8|0", Campos({"15032024", "0", "000100", "9999900"}));
  // The answer is for reduction 4 while the last one is 5, so the driver turns to the printed
  // reading.
  impressora->Responde("26|17|5", Campos({"4", "x"}));
  // Pads one half of a two-column line to 24 characters. The text must not be longer than that:
  // the unsigned subtraction would wrap to a huge length.
  auto metade = [](const std::string& t) { return t + std::string(24 - t.size(), ' '); };
  impressora->Responde("22", Campos({"LEITURA DA MEMORIA FISCAL\n", "CRZ  CRO COO       DATA\n",
                                     "0005       002  000000130  15/03/2024 23:59:59\n", "---\n",
                                     "000012 1.234,56\n", metade("DT=1,00") + metade("T18,00%=1.500,00") + "\n",
                                     metade("F1=15,00") + "\n", std::string(40, '-') + "\n"}));
  driver->GetDadosUltimaReducaoZ();
  const auto& mf = driver->DadosReducaoZClass();
  // The grand total is not taken from the reading, so the driver still queries it at the end.
  EXPECT_EQ(impressora->Comandos().back().Codigo, "26|8|0");
  EXPECT_EQ(mf.CRZ, 5);
  EXPECT_EQ(mf.CRO, 2);
  EXPECT_EQ(mf.COO, 130);
  EXPECT_EQ(mf.CFC, 12);
  // The reading gives 23:59:59 as well; the movement keeps the date alone.
  EXPECT_DOUBLE_EQ(mf.DataDoMovimento(), platform::EncodeDate(2024, 3, 15));
  EXPECT_DOUBLE_EQ(mf.ValorVendaBruta, 1234.56);
  EXPECT_DOUBLE_EQ(mf.DescontoICMS, 1.00);
  EXPECT_DOUBLE_EQ((*mf.TodasAliquotas)[0]->Total, 1500.00);
  EXPECT_DOUBLE_EQ(mf.SubstituicaoTributariaICMS, 15.00);
  EXPECT_DOUBLE_EQ(mf.ValorGrandeTotal, 99999.00);
}

TEST_F(EscECFSerial, ExportsThroughTheMakersDriver) {
  test::TempDir libs;
  test::FakeVendorLibrary biblioteca("InterfaceEpson.dll", "interface_epson.c", libs.Path());
  // Scripts one call: return value 0, then the data it hands out, with \x0A written as text for
  // the fake to expand.
  biblioteca.Script("EPSON_Obter_Dados_MF_MFD 0 ESPELHO\\x0A\n");
  const std::string alvo = libs.Path() + "/espelho.txt";
  struct Caso {
    const char* marca;
    std::string erro;
  };
  // Three outcomes: the library is there, the library for the brand is absent from the folder, and
  // the brand does not offer the export.
  const Caso casos[] = {
      {"EPSON", ""},
      {"DARUMA", "DarumaFrameWork.dll"},
      {"ELGIN", "EZUZiECFCMDInvalido: Procedure: EspelhoMFD_DLL"},
  };
  for (const auto& c : casos) {
    Ativa(c.marca);
    driver->SetPathDLL(libs.Path());
    // Unusual settings, so that a driver which went back to defaults instead of restoring the
    // caller's would be noticed.
    componente.device.SetBaud(38400);
    componente.device.SetHandShake(devices::hsDTR_DSR);
    const std::string antes = componente.device.GetParamsString();
    const std::string erro = ErroEscECF([&] { driver->EspelhoMFD_DLL(1, 5, alvo, {}); });
    if (c.erro.empty())
      EXPECT_EQ(erro, "") << c.marca;
    else
      EXPECT_NE(erro.find(c.erro), std::string::npos) << c.marca << ": " << erro;
    // Whatever the outcome, the port must be back with the driver: same name and settings, still
    // active, and answering a real query.
    EXPECT_EQ(componente.device.GetPorta(), impressora->Porta()) << c.marca;
    EXPECT_EQ(componente.device.GetParamsString(), antes) << c.marca;
    EXPECT_TRUE(driver->Ativo()) << c.marca;
    EXPECT_EQ(driver->GetNumCupom(), "000123") << c.marca;
  }
  EXPECT_EQ(test::ReadFile(alvo), "ESPELHO\n");
  const auto chamadas = biblioteca.TakeCalls();
  ASSERT_FALSE(chamadas.empty());
  EXPECT_EQ(chamadas[0], "EPSON_Serial_Abrir_Porta(115200,0)");
}

// --- through Epson's library -------------------------------------------------------------------

// A driver on Epson's library in `pasta`, activated.
struct EscECFNaBiblioteca {
  // The component comes first because the driver is built with its address, and it is destroyed
  // last for the same reason.
  ComponenteTeste componente;
  DUVIvUZEEscECF driver{&componente};
  explicit EscECFNaBiblioteca(const std::string& pasta) {
    componente.driver = &driver;
    // The port name "DLL" sends the traffic through the library. Folder and port must be set
    // before Ativar, which already loads the library and makes the first call.
    componente.device.SetPorta("DLL");
    driver.SetPathDLL(pasta);
    driver.SetIntervaloAposComando(0);
    driver.Ativar();
  }
};

TEST(EscECFBiblioteca, ActivationRegisterReadAndClose) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  test::FakeVendorLibrary biblioteca("InterfaceEpson.dll", "interface_epson.c", pasta.Path());
  // One answer per call, in order: activation, coupon number, then one that breaks off after three
  // fields and must be reported as invalid. The first figure is the function's return value.
  biblioteca.Script(
      "EPSON_Send_From_FileEX 0 0|1|0|0|0|EPSON|TM-T900F|||001|||||||2|3|01.00.00||||||01.00|\n"
      "EPSON_Send_From_FileEX 0 0|1|0|0|0|1|000321|\n"
      "EPSON_Send_From_FileEX 0 0|1|0\n");
  {
    // The inner block destroys the driver before the calls are examined, so a second closing of
    // the port would show in the list.
    EscECFNaBiblioteca epson(pasta.Path());
    DUVIvUZEEscECF& driver = epson.driver;
    EXPECT_EQ(driver.GetModeloStr(), "EPSON");
    EXPECT_EQ(driver.GetNumECF(), "001");
    EXPECT_EQ(driver.PaginaDeCodigo(), 850);
    EXPECT_EQ(driver.GetNumCupom(), "000321");
    EXPECT_EQ(ErroEscECF([&] { driver.GetNumCRZ(); }),
              "EZUZiECFCMDInvalido: Resposta Inválida de EPSON_Send_From_FileEX");
    driver.Desativar();
    EXPECT_FALSE(driver.Ativo());
  }
  // The command number goes out in hex, 26 as 1A, followed by the same fields as on the serial
  // line.
  EXPECT_EQ(biblioteca.TakeCalls(), (std::vector<std::string>{
                                        "EPSON_Serial_Abrir_Porta(115200,0)",
                                        "EPSON_Send_From_FileEX(1A|15|0|)",
                                        "EPSON_Send_From_FileEX(1A|1|1|)",
                                        "EPSON_Send_From_FileEX(1A|1|4|)",
                                        "EPSON_Serial_Fechar_Porta()",
                                    }));
  core::SetProgramFolderForTesting("");
}

// The library's status fields are decimal numbers: one in hexadecimal ("0x0", "$0", "x0") or
// of letters is a garbled answer, never the category 0 of a command that ran.
TEST(EscECFBiblioteca, StatusFieldsThatAreNoDecimalNumbersAreAGarbledAnswer) {
  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  test::FakeVendorLibrary biblioteca("InterfaceEpson.dll", "interface_epson.c", pasta.Path());
  // The five status fields come before the data. Each bad case spoils one of them, and the rest of
  // the answer stays good, so the status alone decides.
  const struct {
    std::string status;
    std::string erro;  // empty: the COO is read
  } casos[] = {
      {"0|1|0|0|0", ""},
      {"0x0|1|0|0|0", "EZUZiECFCMDInvalido: Resposta Inválida de EPSON_Send_From_FileEX"},
      {"$0|1|0|0|0", "EZUZiECFCMDInvalido: Resposta Inválida de EPSON_Send_From_FileEX"},
      {"0|x1|0|0|0", "EZUZiECFCMDInvalido: Resposta Inválida de EPSON_Send_From_FileEX"},
      {"0|1|0|0|$0", "EZUZiECFCMDInvalido: Resposta Inválida de EPSON_Send_From_FileEX"},
      {"Q|1|0|0|0", "EZUZiECFCMDInvalido: Resposta Inválida de EPSON_Send_From_FileEX"},
  };
  // The first answer serves the activation; the loop then adds one per case, in the order in which
  // they are read back below.
  std::string roteiro = "EPSON_Send_From_FileEX 0 0|1|0|0|0|EPSON|TM-T900F|||001|||||||2|3|01.00.00||||||01.00|\n";
  for (const auto& c : casos) roteiro += "EPSON_Send_From_FileEX 0 " + c.status + "|1|000321|\n";
  biblioteca.Script(roteiro);
  EscECFNaBiblioteca epson(pasta.Path());
  DUVIvUZEEscECF& driver = epson.driver;
  for (const auto& c : casos) {
    std::string coo;
    // A garbled answer fails just its own call: the same driver goes on to the next case without
    // being activated again.
    EXPECT_EQ(ErroEscECF([&] { coo = driver.GetNumCupom(); }), c.erro) << c.status;
    if (c.erro.empty()) {
      EXPECT_EQ(coo, "000321");
    }
  }
  driver.Desativar();
  core::SetProgramFolderForTesting("");
}

}  // namespace escecf_casos
}  // namespace vx::fiscalprinter::testing
