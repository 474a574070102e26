/*
 * Checks a fiscal printer driver from its byte frames up to its calls into the vendor library. The
 * frame test needs no printer; the others run on the DarumaSerial fixture, where Liga connects a
 * driver to a fake printer of one family and Ativa also opens it. A test scripts answers by
 * command code in hex, calls the driver, then compares return values, "Class: message" error texts
 * and the commands that reached the fake since a count taken beforehand. A test that visits
 * several families calls TearDown between them, so that the next Ativa starts a new session.
 */
#include "fiscalprinter/drivers/daruma/daruma.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "core/settings/paths.h"
#include "fiscalprinter/drivers/daruma/daruma_serial.h"
#include "platform/text.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::fiscalprinter::testing {
namespace daruma_casos {

// Hex keeps control bytes legible when a comparison fails.
std::string HexDaruma(const std::string& bytes) { return platform::BytesToHex(bytes); }

TEST(DarumaQuadro, FramesCleaningRegistersAndTexts) {
  ComponenteTeste componente(false);
  DUVIvUZEDaruma driver(&componente);
  struct Caso {
    const char* nome;
    std::string cmd, quadro;
  };
  // Literals are split wherever a hex digit would follow a \x escape, because C++ would read that
  // digit into the escape. In the first row the check byte is the exclusive-or of the whole frame:
  // 1C^52^C8^30^38^32 = BC. In the second the two 41h cancel out and leave 1C, so a 00h is added
  // behind it.
  const Caso quadros[] = {
      {"register 82: FS + exclusive-or", "\x1CR\xC8" "082", "1C52C8303832BC"},
      {"check byte 1Ch is followed by 00h", "\x1C" "AA", "1C41411C00"},
      {"check byte FS gets 00h", std::string("\x1C\x1C\x1C", 3), "1C1C1C1C00"},
      {"GS ACK: check byte, never 00h", "\x1D\x06", "1D061B"},
      {"ESC: CR and no check byte", "\x1B\xC3", "1BC30D"},
      {"GS ENQ: CR", "\x1D\x05", "1D050D"},
      {"empty", "", ""},
  };
  for (const auto& c : quadros) EXPECT_EQ(HexDaruma(driver.PreparaCmd(c.cmd)), c.quadro) << c.nome;

  // A reply must have a colon and, after it, a carriage return. Whatever precedes the colons is
  // dropped and one colon of the pair is kept; a reply with no CR, with the CR ahead of the colon
  // or with no colon gives an empty string.
  const std::pair<std::string, std::string> limpos[] = {
      {"xx::10043 texto\r", ":10043 texto\r"},
      {"\x06::10043", ""},
      {"\r:10043", ""},
      {"sem dois pontos\r", ""},
  };
  for (const auto& [bruto, limpo] : limpos) EXPECT_EQ(DUVIvUZEDaruma::LimpaRetorno(bruto), limpo) << bruto;
  // The explicit length 3 carries the NUL into the string; without it the literal would end at
  // "a". The NUL comes back as a space, so the later characters keep their positions.
  EXPECT_EQ(DUVIvUZEDaruma::LimpaChr0(std::string("a\0b", 3)), "a b");

  EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(40), "Índice inválido");
  EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(184), "Parâmetro só pode ser \"A\" ou \"T\"");
  // Codes at and beyond the edges, and gaps inside the table, must give the fallback text rather
  // than a neighbour's description.
  for (int c : {0, 181, 250, 302}) EXPECT_EQ(DUVIvUZEDaruma::ErroEstendidoTexto(c), "Erro não documentado") << c;
  // An extended code with a known text decides the description; with 0 and 2 there is nothing to
  // report from either table, so the generic text comes back.
  EXPECT_EQ(DescricaoRetornoDaruma(9, 40), "Índice inválido");
  EXPECT_EQ(DescricaoRetornoDaruma(0, 2), "Erro não catalogado!");
}

TEST_F(DarumaSerial, ActivationNamesEachFamily) {
  struct Caso {
    DarumaFamilia familia;
    const char* subModelo;
    const char* versao;
    bool mfd;
    int32_t decQtd, decPreco;
  };
  // One column serves both MFD() and Termica(), as the two agree for these three families. MACH1
  // is the one that takes 2 decimals in a price instead of 3.
  for (const Caso& c : {Caso{DarumaFamilia::MACH1, "MACH1", "010101", true, 3, 2},
                        Caso{DarumaFamilia::FS2000, "FS-2000", "2000", false, 3, 3},
                        Caso{DarumaFamilia::FS345, "FS-345", "345", false, 3, 3}}) {
    Ativa(c.familia);
    EXPECT_EQ(driver->GetSubModeloECF(), c.subModelo);
    EXPECT_EQ(driver->GetNumVersao(), c.versao);
    EXPECT_EQ(driver->MFD(), c.mfd);
    EXPECT_EQ(driver->Termica(), c.mfd);
    EXPECT_EQ(driver->DecimaisQtd(), c.decQtd) << c.subModelo;
    EXPECT_EQ(driver->DecimaisPreco(), c.decPreco) << c.subModelo;
    EXPECT_EQ(driver->GetEstado(), estLivre) << c.subModelo;
    // Called by hand to end this family's session before the next Ativa. The framework calls
    // TearDown once more after the test body, so it has to tolerate being run twice.
    TearDown();
  }
  // Liga alone leaves the driver closed, so the answer to 1BC3 can be emptied before Ativar asks
  // for it. The activation must then raise and leave the driver inactive.
  Liga(DarumaFamilia::FS345);
  impressora->Responde("1BC3", test::RespostaFake{});
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), "EZUZiECFNaoInicializado: Erro inicializando a impressora Daruma");
  EXPECT_FALSE(driver->Ativo());
}

TEST_F(DarumaSerial, AnswerCodesBecomeErrorsNoticesOrNothing) {
  const std::string cmd = "\x1C" "F\xC8";
  struct Caso {
    const char* retorno;
    std::string erro;
    int avisos;
  };
  // The seven digits read as 2 + 3 + 2: error, extended error, notice. "1604000" is error 16 with
  // extended error 040 and no notice, while "0000001" is notice 01 alone. Error 21 counts as a
  // paper notice and not as a failure, error 50 has its own exception class, and a number without
  // a text, such as 77, is shown as it came.
  const Caso casos[] = {
      {"1604000", "EZUZiECFSemResposta: Erro retornado pela Impressora: Daruma\r\n\r\nErro de sintaxe no comando\r\n"
                  "Erro estendido (040 -> Índice inválido)", 0},
      {"0000001", "", 1},
      {"2100000", "", 1},
      {"0007200", "", 0},  // carried out: raising would make the POS repeat it
      {"5000000", "EZUZiECFSemPapel: FIM DE PAPEL", 0},
      {"7700000", "EZUZiECFSemResposta: Erro retornado pela Impressora: Daruma\r\n\r\nErro retornado pelo ECF: 77", 0},
  };
  for (const auto& c : casos) {
    // A fresh driver each time: the paper-low notice shows at most once a second.
    Ativa(DarumaFamilia::MACH1);
    // Reset after activation, so that a notice raised while opening the printer is not counted for
    // the command under test.
    poucoPapel = 0;
    // The scripted code is the start of the frame in hex, 1C 46 C8, the same bytes that cmd holds.
    impressora->RespondeUmaVez("1C46C8", Retorno(c.retorno));
    EXPECT_EQ(ErroECF([&] { driver->EnviaComando(cmd); }), c.erro) << c.retorno;
    EXPECT_EQ(poucoPapel, c.avisos) << c.retorno;
    TearDown();
  }
}

TEST_F(DarumaSerial, BusyTenTimesFailsAfterTenPauses) {
  Ativa(DarumaFamilia::MACH1);
  // Responde stays in force, unlike RespondeUmaVez, so each of the ten attempts meets the same
  // busy answer.
  impressora->Responde("1C46C8", Retorno("3500040"));
  // Drops the lines written during activation; the loop below should see this command's attempts
  // alone.
  log.clear();
  // A steady clock is not moved by changes to the system time, which could otherwise spoil the
  // measured wait.
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(ErroECF([&] { driver->EnviaComando("\x1C" "F\xC8"); }),
            "EZUZiECFTimeOut: Impressora Daruma não está respondendo");
  // Ten pauses in at least 1000 ms means 100 ms each on average. There is no upper bound, so a
  // slow machine does not fail the test.
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1000));
  std::vector<std::string> falhas;
  for (size_t i = 0; i < log.size(); ++i) {
    // rfind with position 0 tests just the start of the line and works as "starts with".
    if (log[i].rfind("Daruma: Falha no Envio do CMD. Tentativa: ", 0) != 0) continue;
    // The text from " - Erro:" on is cut away, leaving the attempt number. If that mark is
    // missing, find returns npos and the whole line is kept.
    falhas.push_back(log[i].substr(0, log[i].find(" - Erro:")));
    EXPECT_EQ(i + 1 < log.size() ? log[i + 1] : "", "        Tentando novamente");
  }
  // ASSERT stops the test here when the count differs, because falhas[9] below would otherwise
  // read past the end.
  ASSERT_EQ(falhas.size(), 10u);
  EXPECT_EQ(falhas[9], "Daruma: Falha no Envio do CMD. Tentativa: 10");
  // The last code on the wire is still the busy command, so nothing else was sent after giving up.
  EXPECT_EQ(impressora->Codigos().back(), "1C46C8");
}

TEST_F(DarumaSerial, RegistersAndState) {
  Ativa(DarumaFamilia::MACH1);
  const size_t antes = impressora->Comandos().size();
  // Numbers outside the known registers are refused before anything is sent; the unchanged command
  // count after the loop proves it.
  for (const char* r : {"0", "579"})
    EXPECT_EQ(ErroECF([&] { driver->RetornaInfoECF(r); }),
              std::string("EZUZiECFErro: Não existe nenhum Informação com o Registrador: ") + r + "(" + r + ")");
  EXPECT_EQ(impressora->Comandos().size(), antes);
  // Register "7" is asked for as REG007, padded to three digits. The five bytes of the answer
  // include a NUL, which becomes a space, and the outer blanks are trimmed: " a\0b " gives "a b".
  impressora->Responde("REG007", [] {
    test::RespostaFake r;
    r.Campos = {std::string(" a\0b ", 5)};
    return r;
  }());
  EXPECT_EQ(driver->RetornaInfoECF("7"), "a b");

  // The last digit of the flags selects the state: 4 asks for a Z report and 8 means blocked.
  // "000X" is not a number and must give estDesconhecido, not be taken as zero, which would mean
  // free.
  const std::pair<const char*, DUVIvUZEEstado> flags[] = {
      {"0004", estRequerZ}, {"0008", estBloqueada}, {"0000", estLivre}, {"000X", estDesconhecido}};
  for (const auto& [flag, estado] : flags) {
    impressora->Responde("1D06", [&] {
      test::RespostaFake r;
      r.Campos = {flag};
      return r;
    }());
    EXPECT_EQ(driver->GetEstado(), estado) << flag;
  }
  TearDown();

  Ativa(DarumaFamilia::FS2000);
  impressora->Responde("1BEB", [] {
    test::RespostaFake r;
    r.Campos = {"000006"};
    return r;
  }());
  EXPECT_EQ(driver->GetEstado(), estDesconhecido);
  TearDown();

  Ativa(DarumaFamilia::FS345);
  // A payment in progress is known to the driver itself. GetEstado answers estPagamento from that
  // and sends nothing, which the equal counts confirm.
  driver->SetEmPagamento(true);
  const size_t enviados = impressora->Comandos().size();
  EXPECT_EQ(driver->GetEstado(), estPagamento);
  EXPECT_EQ(impressora->Comandos().size(), enviados);
}

TEST_F(DarumaSerial, RateTablesLookupsAndProgramming) {
  Ativa(DarumaFamilia::MACH1);
  // The table has entries of five characters: a kind digit (0 for T, 1 for S) and a rate in
  // hundredths of a percent. "01800" is T 18.00 and "10500" is S 5.00; the "00000" entry and the
  // blank ones produce no record. The 20 digits and 60 blanks make 16 entries.
  impressora->Responde("REG125", Dados("01800012001050000000" + std::string(60, ' ')));
  driver->CarregaAliquotas();
  std::vector<std::string> aliquotas;
  // to_string writes six decimals, so five characters are kept: 18.000000 becomes "18.00" and
  // 5.000000 becomes "5.000".
  for (const auto& a : *driver->GetAliquotas())
    aliquotas.push_back(a->Indice + " " + a->Tipo() + " " + std::to_string(a->Aliquota.ToDouble()).substr(0, 5));
  EXPECT_EQ(aliquotas, (std::vector<std::string>{"01 T 18.00", "02 T 12.00", "03 S 5.000"}));

  struct Busca {
    const char* texto;
    const char* depois;
    const char* indice;  // of the record found; "" when none
  };
  // The text is passed by reference and comes back as the index for the printer, even when no
  // record matches: "I1" becomes "19" and "NS2" becomes "28" with a null result. "TA" is no
  // number, so it is returned as "TTA" and finds nothing.
  for (const Busca& b : {Busca{"T3", "03", "03"}, Busca{"TA", "TTA", ""}, Busca{"I1", "19", ""},
                         Busca{"NS2", "28", ""}, Busca{"t1", "01", "01"}}) {
    std::string texto = b.texto;
    const auto a = driver->AchaICMSAliquota(texto);
    EXPECT_EQ(texto, b.depois) << b.texto;
    EXPECT_EQ(a ? a->Indice : "", b.indice) << b.texto;
  }

  const size_t antes = impressora->Comandos().size();
  // The duplicate check ignores the case of the kind: 's' with 5 matches record 03, S 5.00. REG125
  // is read first, so the check runs against the printer's current table, and no programming
  // command follows.
  EXPECT_EQ(ErroECF([&] { driver->ProgramaAliquota(platform::Decimal::Parse("5"), 's', ""); }), "EZUZiECFErro: Aliquota (5,00) já existe.");
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"REG125"});
  driver->ProgramaAliquota(platform::Decimal::Parse("7.5"), 'S', "");
  // 7.5 travels as four digits in hundredths, "0750", after the kind letter. The table is read
  // once before programming, for the duplicate check, and once after. The + 1 skips the read made
  // by the refused call above.
  EXPECT_EQ(Enviados(antes + 1), (std::vector<std::string>{"REG125", "1BDC " + platform::BytesToHex("S0750"), "REG125"}));
  // Totals are 13 digits each, in cents. The first 16 belong to the rates, since 2 written amounts
  // and 182 zeros (14 x 13) fill them, and the 17th is F1. So 2050 gives 20.50 for rate 02 and 700
  // gives 7.00.
  impressora->Responde("REG003", Dados(std::string("0000000001000") + "0000000002050" + std::string(182, '0') +
                                       "0000000000700"));
  driver->LerTotaisAliquota();
  EXPECT_DOUBLE_EQ((*driver->GetAliquotas())[1]->Total, 20.5);
  driver->LerTotaisTotalizadoresNaoTributados();
  EXPECT_EQ((*driver->GetTotalizadoresNaoTributados())[0]->Indice, "F1");
  EXPECT_DOUBLE_EQ((*driver->GetTotalizadoresNaoTributados())[0]->Total, 7);
  TearDown();

  // The older printers: index "T" + the letter, ISS in lower case.
  Ativa(DarumaFamilia::FS345);
  impressora->Responde("1BE7", Dados("xA1800b0500C????yy"));
  driver->CarregaAliquotas();
  aliquotas.clear();
  for (const auto& a : *driver->GetAliquotas()) aliquotas.push_back(a->Indice + " " + a->Tipo());
  EXPECT_EQ(aliquotas, (std::vector<std::string>{"TA T", "TB S"}));
  std::string texto = "TA";
  ASSERT_NE(driver->AchaICMSAliquota(texto), nullptr);
  EXPECT_EQ(texto, "TA");
  texto = "F1";
  // Only the rewritten text matters in this lookup: this family takes "F " with a blank, so the
  // digit of "F1" is replaced.
  driver->AchaICMSAliquota(texto);
  EXPECT_EQ(texto, "F ");
}

TEST_F(DarumaSerial, PaymentFormsReceiptsAndReports) {
  // FS-2000: forms from position 721 in entries of 22, the 17th taking index 51.
  Ativa(DarumaFamilia::FS2000);
  // 704 characters hold 32 entries of 22. Each replace writes as many characters as it removes, so
  // the later entries stay in position. The first letter says whether a linked receipt is allowed:
  // V yes, X no.
  std::string formas(704, ' ');
  formas.replace(0, 9, "VDINHEIRO");
  formas.replace(16 * 22, 7, "XCHEQUE");
  impressora->Responde("1BEA", Dados(std::string(719, ' ') + formas));
  // Amounts are 14 digits in cents. The second one, 5.00, goes to CHEQUE although that form sits
  // in the 17th slot, so totals follow the order of the forms found, not the slot number.
  impressora->Responde("1BED", Dados(std::string(161, ' ') + "00000000001234" + "00000000000500"));
  driver->LerTotaisFormaPagamento();
  std::vector<std::string> lidas;
  for (const auto& f : *driver->GetFormasPagamentos())
    lidas.push_back(f->Indice + " " + f->Descricao + (f->PermiteVinculado ? " V " : " X ") + std::to_string(f->Total));
  EXPECT_EQ(lidas, (std::vector<std::string>{"01 DINHEIRO V 12.340000", "51 CHEQUE X 5.000000"}));
  std::string descricao = "PIX";
  EXPECT_EQ(ErroECF([&] { driver->ProgramaFormaPagamento(descricao, false, ""); }),
            "EZUZiECFErro: ProgramaFormaPagamento ainda não implemenado na FS2000");
  EXPECT_EQ(ErroECF([&] { driver->CarregaRelatoriosGerenciais(); }),
            "EZUZiECFErro: ProgramaRelatorioGerencial ainda não implemenado na FS2000");
  TearDown();

  // FS-345: a slot still holding the default name is not a form.
  Ativa(DarumaFamilia::FS345);
  // Positions here count from 1, hence posicao - 1 in the helper. The first character is cut off
  // by substr(1) when the answer is scripted, so the data handed to the fake starts at position 2.
  std::string ee(710 + 288, ' ');
  auto poe = [&](size_t posicao, const std::string& texto) { ee.replace(posicao - 1, texto.size(), texto); };
  poe(710, "VDINHEIRO");
  // Entries are 18 wide, so this is the third slot, letter C. It holds the default name for that
  // letter and must not appear in the list.
  poe(710 + 2 * 18, "XPAGAMENTO TIPO C");
  poe(22, "+SUPRIMENTO");
  poe(374, "CARTAO");
  impressora->Responde("1BEE", Dados(ee.substr(1)));
  driver->CarregaFormasPagamento();
  lidas.clear();
  for (const auto& f : *driver->GetFormasPagamentos()) lidas.push_back(f->Indice + " " + f->Descricao);
  for (const auto& c : *driver->GetComprovantesNaoFiscais()) lidas.push_back(c->Indice + " " + c->Descricao);
  for (const auto& c : *driver->GetComprovantesNaoFiscaisVinculado()) lidas.push_back(c->Indice + " " + c->Descricao);
  EXPECT_EQ(lidas, (std::vector<std::string>{"A DINHEIRO", "A SUPRIMENTO", "A CARTAO"}));
  // The kind is checked before the table matters: "X" is not among V, + and -, and the message
  // lists those three.
  EXPECT_EQ(ErroECF([&] { driver->ProgramaComprovanteNaoFiscal(descricao, "X", ""); }),
            "EZUZiECFErro: Os Tipos válidos para Daruma são:\r\nV  Comprovante Vinculado\r\n+  Entrada de Recursos\r\n"
            "-  Saida de Recursos");
  descricao = "cartao";
  // "cartao" matches the stored CARTAO although the case differs, so the kind already exists.
  EXPECT_EQ(ErroECF([&] { driver->ProgramaComprovanteNaoFiscal(descricao, "", ""); }),
            "EZUZiECFErro: Comprovante não fiscal (cartao) já existe.");
  const size_t antes = impressora->Comandos().size();
  descricao = "PIX";
  // DINHEIRO holds letter A, so PIX is programmed under B: "PG", the V flag, "B" and the name
  // padded to 17. The second command carries V and the name padded to 21. 1BEE is read before,
  // between and after them.
  driver->ProgramaFormaPagamento(descricao, true, "");
  // The form takes the first free letter and a linked-coupon kind of the same name follows.
  EXPECT_EQ(Enviados(antes),
            (std::vector<std::string>{"1BEE", "1BDA " + platform::BytesToHex("PGVBPIX" + std::string(14, ' ')), "1BEE",
                                      "1BE2 " + platform::BytesToHex("VPIX" + std::string(18, ' ')), "1BEE"}));
  EXPECT_EQ(ErroECF([&] { driver->CarregaRelatoriosGerenciais(); }),
            "EZUZiECFErro: ECF FS345 não suporta RelatorioGerencial");
  TearDown();

  // MFD: registers 126/127 and 128/44, programming by slot.
  Ativa(DarumaFamilia::MACH1);
  // Names are 15 wide. The third one contains FFh and is treated as an empty slot, which is why
  // PIX later goes into slot 03.
  impressora->Responde("REG126", Dados(std::string("DINHEIRO       ") + "CARTAO         " + "X\xFF" + std::string(13, ' ')));
  impressora->Responde("REG127", Dados(std::string("SANGRIA        ") + "SUPRIMENTO     "));
  impressora->Responde("REG128", Dados(std::string("GERAL          ") + "               " + "CAIXA          "));
  // Counters are four digits by slot: 0005, 0000, 0009. The blank second report is skipped but
  // still uses up its counter, so CAIXA keeps index 03 and counter 9.
  impressora->Responde("REG044", Dados("000500000009"));
  lidas.clear();
  for (const auto& f : *driver->GetFormasPagamentos())
    lidas.push_back(f->Indice + " " + f->Descricao + (f->PermiteVinculado ? " V" : " X"));
  for (const auto& r : *driver->GetRelatoriosGerenciais())
    lidas.push_back(r->Indice + " " + r->Descricao + " " + std::to_string(r->Contador));
  EXPECT_EQ(lidas, (std::vector<std::string>{"01 DINHEIRO X", "02 CARTAO V", "01 GERAL 5", "03 CAIXA 9"}));
  // Outer blanks and case are ignored when looking for a duplicate, and the message shows the
  // trimmed name.
  descricao = "  caixa ";
  EXPECT_EQ(ErroECF([&] { driver->ProgramaRelatorioGerencial(descricao, ""); }),
            "EZUZiECFErro: Relatório Gerencial (caixa) já existe.");
  const size_t antesMFD = impressora->Comandos().size();
  descricao = "PIX";
  driver->ProgramaFormaPagamento(descricao, true, "");
  descricao = "TROCO";
  driver->ProgramaComprovanteNaoFiscal(descricao, "", "");
  descricao = "VENDAS";
  driver->ProgramaRelatorioGerencial(descricao, "");
  std::vector<std::string> programas;
  // Keeps the programming commands and drops the table reads made around them.
  for (const auto& e : Enviados(antesMFD))
    if (e.rfind("1C43", 0) == 0) programas.push_back(e);
  // The form and the receipt go to 03, after two used slots. The report takes 02, the gap between
  // GERAL and CAIXA, not the slot after the last.
  EXPECT_EQ(programas, (std::vector<std::string>{"1C43CB " + platform::BytesToHex("03PIX" + std::string(12, ' ')),
                                                 "1C43CC " + platform::BytesToHex("03TROCO" + std::string(10, ' ')),
                                                 "1C43CD " + platform::BytesToHex("02VENDAS" + std::string(9, ' '))}));
}

TEST_F(DarumaSerial, FlagsClockAndOperatorPerFamily) {
  struct Caso {
    DarumaFamilia familia;
    std::vector<std::string> esperados;
  };
  // Both families pad the name to 20 bytes, with C2 as the single byte for the accented letter.
  // The older family gets its flags as a 40-character mask in which X leaves a flag unchanged, so
  // "XXXXX1" followed by 34 X touches only the sixth. With an argument the flag is written
  // directly; without one it is read first.
  const Caso casos[] = {
      {DarumaFamilia::MACH1,
       {"1C43D1 " + platform::BytesToHex("\xC2NGELA" + std::string(14, ' ')), "1C43C8 31", "REG108", "1C43C8 31"}},
      {DarumaFamilia::FS345,
       {"1BDA " + platform::BytesToHex("O\xC2NGELA" + std::string(14, ' ')),
        "1BE4 " + platform::BytesToHex("XXXXX1" + std::string(34, 'X')), "1BE5",
        "1BE4 " + platform::BytesToHex("XXXXX1" + std::string(34, 'X'))}},
  };
  for (const auto& c : casos) {
    Ativa(c.familia);
    const size_t antes = impressora->Comandos().size();
    // In the printer's code page; on the MFD the check of the first bytes is already zero.
    driver->IdentificaOperador("ÂNGELA");
    driver->MudaHorarioVerao(true);
    driver->MudaHorarioVerao();  // reads "not in daylight saving", so switches it on
    EXPECT_EQ(Enviados(antes), c.esperados);
    TearDown();
  }

  Ativa(DarumaFamilia::MACH1);
  // 01/01/2000 stands for no movement date and comes back as 0, not as that day.
  impressora->Responde("REG070", Dados("01012000"));
  impressora->Responde("REG066", Dados("31122024235958"));
  EXPECT_EQ(driver->GetDataMovimento(), 0);
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataHora()), "31/12/2024 23:59:58");
  // A date answer that is too short must raise a conversion error instead of returning a partial
  // date.
  impressora->Responde("REG066", Dados("3112"));
  EXPECT_EQ(ErroECF([&] { driver->GetDataHora(); }), "EConvertError: '3112' is not a valid date");
  impressora->Responde("1DFF", Dados("89"));
  EXPECT_TRUE(driver->GetGavetaAberta());
  EXPECT_TRUE(driver->GetPoucoPapel());
  TearDown();

  // Changing the rounding makes the next reading ask the printer again.
  Ativa(DarumaFamilia::FS345);
  impressora->Responde("1BE5", Dados("00001"));
  // The first call asks the printer and the second reuses the answer. The fake goes on reporting 1
  // after the change to false, so the third call returning true, together with the count of two
  // reads, shows that the value was asked for again.
  EXPECT_TRUE(driver->GetArredonda());
  EXPECT_TRUE(driver->GetArredonda());
  driver->MudaArredondamento(false);
  EXPECT_TRUE(driver->GetArredonda());
  size_t lidos = 0;
  for (const auto& codigo : impressora->Codigos()) lidos += codigo == "1BE5";
  EXPECT_EQ(lidos, 2u);
  // This clock answer has two leading characters to skip and a two-digit year, 24 for 2024.
  impressora->Responde("1BE6", Dados("xx311224235958"));
  EXPECT_EQ(platform::FormatDateTimeBR(driver->GetDataHora()), "31/12/2024 23:59:58");
}

TEST_F(DarumaSerial, ApplicationIdentificationSetsTheLibraryKeys) {
  test::TempDir pasta;
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", pasta.Path());
  Ativa(DarumaFamilia::MACH1);
  driver->SetPathDLL(pasta.Path());
  const size_t antes = impressora->Comandos().size();
  const std::string md5 = "0123456789ABCDEF0123456789ABCDEF";
  driver->IdentificaPAF("PDV 1.0", md5);
  // The hash (32 characters + 10 blanks) and the program name (7 + 35) fill two lines of 42 each.
  EXPECT_EQ(Enviados(antes), std::vector<std::string>{"1C43D6 " + platform::BytesToHex(
                                                          md5 + std::string(10, ' ') + "PDV 1.0" + std::string(35, ' '))});
  const std::string porta = impressora->Porta();
  const std::string programa = core::GetPathAtual();
  // The order counts: the registry mode is set before the first key, and unloading comes last. The
  // port and speed are those of the driver's own connection, so the library opens the same
  // printer.
  EXPECT_EQ(biblioteca.TakeCalls(),
            (std::vector<std::string>{"eDefinirModoRegistro_Daruma(2)",
                                      "regAlterarValor_Daruma(START\\Produto,ECF)",
                                      "regAlterarValor_Daruma(ECF\\ControleAutomatico,1)",
                                      "regAlterarValor_Daruma(ECF\\PortaSerial," + porta + ")",
                                      "regAlterarValor_Daruma(ECF\\Velocidade," + std::to_string(driver->GetVelocidade()) + ")",
                                      "regAlterarValor_Daruma(START\\LocalArquivos," + programa + ")",
                                      "regAlterarValor_Daruma(START\\LocalArquivosRelatorios," + programa + ")",
                                      "regAlterarValor_Daruma(ECF\\MensagemApl1," + md5 + ")",
                                      "regAlterarValor_Daruma(ECF\\MensagemApl2,PDV 1.0)",
                                      "DarumaFrameWork_Unload()"}));
  EXPECT_FALSE(driver->DLLCarregada());
  EXPECT_TRUE(driver->Ativo());
  EXPECT_EQ(driver->GetEstado(), estLivre);

  // A refused key names the call; the identification still stands.
  biblioteca.Script("regAlterarValor_Daruma 1\nregAlterarValor_Daruma -4\n");
  driver->LoadDLLFunctions();
  EXPECT_EQ(ErroECF([&] { driver->ConfigurarDLL("/pasta"); }),
            "EZUZiECFErro: Erro: -4 Chave do Registry não encontrada.\r\nao chamar: \r\n"
            "xregAlterarValor_Daruma( \"ECF\\ControleAutomatico\", \"1\" ) ");
  // The failed ConfigurarDLL was called directly and does not unload the library, so the test does
  // it before going on.
  driver->UnloadDLLFunctions();
  biblioteca.Script("regAlterarValor_Daruma -4\n");
  EXPECT_EQ(ErroECF([&] { driver->IdentificaPAF("PDV 1.0", md5); }), "");
  EXPECT_FALSE(driver->DLLCarregada());
  biblioteca.TakeCalls();

  // The library frame: the port goes to the library and comes back.
  biblioteca.Script("rEfetuarDownloadMF_ECF_Daruma -52\n");
  // The printer is inactive inside the callback because the library needs the port for itself. It
  // must be active again afterwards even though the call returned -52 and raised.
  EXPECT_EQ(ErroECF([&] {
              driver->ExecutaDLL(pasta.Path(), "rEfetuarDownloadMF_ECF_Daruma", [&] {
                EXPECT_FALSE(driver->Ativo());
                return reinterpret_cast<DUVIvUZEDaruma::TFuncaoDaruma1>(driver->xrEfetuarDownloadMF_ECF_Daruma)("MF.bin");
              });
            }),
            "EZUZiECFErro: Erro ao executar rEfetuarDownloadMF_ECF_Daruma.\r\nCod.: -52 Erro ao abrir arquivo.");
  EXPECT_TRUE(driver->Ativo());
  EXPECT_EQ(biblioteca.TakeCalls().back(), "DarumaFrameWork_Unload()");
  EXPECT_EQ(DUVIvUZEDaruma::GetDescricaoErroDLL(-102), "Erro ao LER ou ESCREVER arquivo.");
  EXPECT_EQ(DUVIvUZEDaruma::GetDescricaoErroDLL(7), "Erro desconhecido.");
}

TEST_F(DarumaSerial, AMissingLibraryFunctionIsNamed) {
  test::TempDir pasta;
  // The last argument lists functions to leave out of the fake library, so the loader meets a
  // missing symbol. Liga is enough here, as loading needs no open printer.
  test::FakeVendorLibrary biblioteca("DarumaFrameWork.dll", "daruma_framework.c", pasta.Path(), {"eDefinirProduto"});
  Liga(DarumaFamilia::MACH1);
  driver->SetPathDLL(pasta.Path());
  EXPECT_EQ(ErroECF([&] { driver->LoadDLLFunctions(); }),
            "EZUZiECFErro: Erro ao carregar a função: eDefinirProduto de: DarumaFrameWork.dll");
  // Loading raised halfway, so the library is still released explicitly.
  driver->UnloadDLLFunctions();
}

}  // namespace daruma_casos
}  // namespace vx::fiscalprinter::testing
