/*
 * Drives the NCR driver against an emulated printer and pins the bytes it sends, the answers it
 * accepts and the errors it raises. The packet classes are checked first on their own, without a
 * port. The fixture then connects the driver to the fake, and each test queues answers by command
 * code, calls the driver and compares the commands the fake recorded after a saved count. One-shot
 * answers are used up by the next matching command, while the others stay until replaced, so tests
 * put the profile's answer back before relying on it again.
 */
#include "fiscalprinter/drivers/ncr/ncr.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/settings/format_settings.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "platform/text.h"
#include "support/fake_ncr.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace ncr_casos {

using test::BrutaNCR;
using test::CamposNCR;
using test::ErroNCR;
using test::ImpressoraFake;
using test::RespostaFake;

// ErroECF gives the exception's class and message as one string, or an empty one when nothing is
// thrown. This prefix heads the failures read from an answer; time-outs and oversized commands are
// raised without it.
const std::string kNcrPrefixo = "EZUZiECFSemResposta: Erro retornado pela Impressora: NCR 7167/7197\n\n";

TEST(NCRPacote, FramingChecksumsSequenceAndAnswers) {
  struct Caso {
    std::string codigo;
    std::vector<std::string> params;
    uint8_t seq;
    std::string hex;
  };
  // Layout: 01h, sequence, command, parameter length, parameters, sum. Each parameter is closed by
  // 5Ch, so an empty one still takes a byte, and Ç travels as the single byte C7h. The sum leaves
  // out the 01h and keeps the low byte: 01h + DCh + 03h + 30h + 32h + 5Ch = 19Eh, sent as 9Eh.
  const Caso casos[] = {
      {"12", {}, 7, "01070C0013"},
      {"220", {"02"}, 1, "0101DC0330325C9E"},
      {"255", {}, 45, "012DFF002C"},  // 2Dh + FFh = 300
      {"30", {"Ç", ""}, 3, "01031E03C75C5CA3"},
  };
  for (const auto& c : casos) {
    DUVIvUZENCRComando cmd;
    cmd.SetComando(c.codigo);
    for (const auto& p : c.params) cmd.AddParam(p);
    cmd.fsSeq = c.seq;
    EXPECT_EQ(platform::BytesToHex(cmd.GetPacoteEnvio()), c.hex) << c.codigo;
  }
  DUVIvUZENCRComando cmd;
  EXPECT_EQ(cmd.fsSeq, 1);
  // SetComando moves the sequence on, and after 255 comes 1, not 0. It also clears the time-out
  // and the parameters, so both have to be set after it for each command.
  cmd.fsSeq = 254;
  cmd.SetComando("1");
  EXPECT_EQ(cmd.fsSeq, 255);
  cmd.fsTimeOut = 9;
  cmd.AddParam("x");
  cmd.SetComando("1");
  EXPECT_EQ(cmd.fsSeq, 1);
  EXPECT_EQ(cmd.fsTimeOut, 0);
  EXPECT_TRUE(cmd.fsParams.empty());
  // 254 characters and their 5Ch fill the 255 bytes that the length byte can tell, and five more
  // bytes frame them: 260. The empty parameter added next brings one more 5Ch, 256 in all, and
  // building the packet throws.
  cmd.AddParam(std::string(254, 'A'));
  EXPECT_EQ(cmd.GetPacoteEnvio().size(), 260u);
  cmd.AddParam("");
  EXPECT_EQ(ErroECF([&] { cmd.GetPacoteEnvio(); }),
            "EZUZiECFCMDInvalido: Comando 1 da impressora NCR com 256 bytes de parâmetros; o limite é 255");

  struct Resposta {
    std::string bytes, erro, texto;
    std::vector<std::string> campos;
  };
  // An answer to command 12 is cut by fixed widths 6, 6 and 1, and a short one leaves the
  // remaining fields empty; an answer to 99 yields no fields. A packet starting with 18h is a
  // refusal whose last two bytes are the error pair: 0Ch and 0Fh read as 012/015. SetResposta
  // accepts it without throwing, and TextoErro tells the reason, blank after the dash when the
  // pair has no text.
  const Resposta respostas[] = {
      {test::PacoteRespostaNCR(4, 12, "1503241030001"), "", "", {"150324", "103000", "1"}},
      {test::PacoteRespostaNCR(4, 12, "1503"), "", "", {"1503", "", ""}},
      {test::PacoteRespostaNCR(4, 99, "123"), "", "", {}},
      {std::string("\x18\x00\x00\x0C\x0F", 5), "", "Erro: 012/015 - O comando enviado não pode ser executado pois o ECF está em repouso.", {}},
      {std::string("\x18\x00\x00\x28\x01", 5), "", "Erro: 040/001 - ", {}},
      {std::string("\x18\x00\x00\x0B\x00", 5), "", "Erro: 011/000 - ", {}},
      {std::string("\x18\x00\x00\x03\x63", 5), "", "Erro: 003/099 - Conteúdo do parâmetro inválido.", {}},
      {std::string("\x02\x00\x00\x00\x00", 5), "EZUZiECFErro: Resposta inválida. Não inicia com SOH (01) ou CAN (24) ", "", {}},
  };
  for (const auto& r : respostas) {
    DUVIvUZENCRResposta resposta;
    EXPECT_EQ(ErroECF([&] { resposta.SetResposta(r.bytes); }), r.erro) << platform::BytesToHex(r.bytes);
    EXPECT_EQ(resposta.fsParams, r.campos);
    if (!r.texto.empty()) {
      EXPECT_EQ(resposta.TextoErro(), r.texto);
    }
  }
  // One added to the last byte breaks the sum and leaves the rest of the packet valid. Just the
  // end of the message is compared.
  std::string errada = test::PacoteRespostaNCR(4, 63, "0");
  errada.back() = static_cast<char>(errada.back() + 1);
  DUVIvUZENCRResposta resposta;
  const std::string erro = ErroECF([&] { resposta.SetResposta(errada); });
  const std::string fim = "Resposta inválida. CheckSum da Resposta não está correto.";
  EXPECT_EQ(erro.substr(erro.size() - fim.size()), fim);
}

class NCRSerial : public DriverNaFake<DUVIvUZENCR> {
 protected:
  void Liga() override {
    LigaNaFake(test::CodecNCR(), test::PerfilNCR());
  }
  // "code:param|param" of the commands since `desde`.
  std::vector<std::string> Enviados(size_t desde) const {
    // The recorded code may carry parameters after a bar, as the keys used to queue answers do, so
    // it is cut at the first bar before the fields are joined. A command without fields gives
    // "19:", one with two gives "17:0|0".
    std::vector<std::string> r;
    const auto cmds = impressora->Comandos();
    for (size_t i = desde; i < cmds.size(); ++i) {
      std::string e = cmds[i].Codigo.substr(0, cmds[i].Codigo.find('|')) + ":";
      for (size_t j = 0; j < cmds[i].Campos.size(); ++j) e += (j ? "|" : "") + cmds[i].Campos[j];
      r.push_back(e);
    }
    return r;
  }
  std::string Recebido() const {
    std::string r;
    for (const auto& p : impressora->Fio())
      if (p.Recebido) r += p.Bytes;
    return platform::BytesToHex(r);
  }
};

TEST_F(NCRSerial, ActivationTakesThePrinterSequenceAndItsSettings) {
  Liga();
  EXPECT_EQ(componente.device.GetBaud(), 115200);
  EXPECT_EQ(driver->DecimaisQtd(), 3);
  EXPECT_EQ(driver->DecimaisPreco(), 2);
  EXPECT_TRUE(driver->MFD() && driver->Termica() && driver->IdentificaConsumidorRodape());
  // The port is checked when activating, not when it is set. The fake's own port has to be put
  // back for the activations below.
  componente.device.SetPorta("LPT1");
  EXPECT_EQ(ErroECF([&] { driver->Ativar(); }),
            "EZUZiECFErro: A impressora: NCR 7167/7197 requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  componente.device.SetPorta(impressora->Porta());

  struct Caso {
    std::string campo63, colunas;
    std::string erro;
    int32_t esperadas;
  };
  // A "1" in the answer to 63 makes activation fail and leaves the driver inactive. The last field
  // of 187 is the column count, and text that is no number falls back to 48.
  const Caso casos[] = {
      {"1", "48", "EZUZiECFNaoInicializado: Erro inicializando a impressora NCR 7167/7197", 48},
      {"0", "40", "", 40},
      {"0", "ab", "", 48},
  };
  for (const auto& c : casos) {
    impressora->RespondeUmaVez("SYN", BrutaNCR("\x16\x05"));
    impressora->Responde("63", CamposNCR({c.campo63}));
    impressora->Responde("187", CamposNCR({"001", "0", "0", "0", "0", "0", "0", "0", "0", "000", "0", c.colunas}));
    // The fake keeps all the traffic since the start, so the length so far marks where this
    // activation begins. Twelve hex digits are six bytes: the SYN, then 01h, sequence 06h, command
    // 3Fh (63), length 0 and the sum 06h + 3Fh = 45h.
    const std::string antes = Recebido();
    EXPECT_EQ(ErroECF([&] { driver->Ativar(); }), c.erro);
    EXPECT_EQ(driver->Ativo(), c.erro.empty());
    // SYN, then "63" with the sequence after the printer's 05h.
    EXPECT_EQ(Recebido().substr(antes.size(), 12), "1601063F0045") << Recebido();
    if (c.erro.empty()) {
      EXPECT_EQ(driver->Colunas(), c.esperadas);
      EXPECT_EQ(impressora->Comandos().back().Seq, 7);
      EXPECT_FALSE(driver->ImprimeChequeDisponivel());
      driver->Desativar();
    }
  }
  // The sequence wraps from 255 to 1.
  for (const char* codigo : {"63", "187"}) impressora->Responde(codigo, test::PerfilNCR()[codigo]);
  // FEh is 254, so 63 goes out with 255 and 187 with 1.
  impressora->RespondeUmaVez("SYN", BrutaNCR("\x16\xFE"));
  driver->Ativar();
  const auto cmds = impressora->Comandos();
  EXPECT_EQ(cmds[cmds.size() - 2].Seq, 255);
  EXPECT_EQ(cmds.back().Seq, 1);
  EXPECT_TRUE(driver->ImprimeChequeDisponivel());
  EXPECT_TRUE(driver->LeituraCMC7Disponivel());
}

TEST_F(NCRSerial, ExchangeFaults) {
  Ativa();
  using Relogio = std::chrono::steady_clock;
  struct Caso {
    const char* nome;
    RespostaFake resposta;
    bool sempre;  // every packet of the command gets it, not only the first
    std::string erro;
    int minimoMs;
  };
  // The sequence of the driver's next command, with 255 followed by 1. It is worked out once,
  // before the loop, so the packet built from proxima - 1 is behind whatever the driver has sent
  // when its case runs.
  const uint8_t proxima = static_cast<uint8_t>(driver->NCRComando().fsSeq % 255 + 1);
  RespostaFake ocupadoPacote;
  ocupadoPacote.OcupadoNoPacote = true;
  RespostaFake ocupadoENQ = CamposNCR({"150324", "103000", "0"});
  ocupadoENQ.Ocupado = 1;
  RespostaFake ocupadoSempre = ocupadoENQ;
  // One busy reply is outlived by the driver; a hundred outlast its time-out. They belong to a
  // single queued answer, which is why that case needs no permanent one.
  ocupadoSempre.Ocupado = 100;
  RespostaFake corrompida = CamposNCR({"150324", "103000", "0"});
  corrompida.Corrompida = true;
  const std::string timeOut = "EZUZiECFTimeOut: Impressora NCR 7167/7197 não está respondendo";
  // The busy cases must take about a second, the pause before the driver tries again, with 50 ms
  // allowed for timer slack. Damaged or mismatched answers fail at once, so they have no minimum.
  Caso casos[] = {
      {"DC1 to the packet", ocupadoPacote, false, "", 950},
      {"DC1 to ENQ", ocupadoENQ, false, "", 950},
      {"DC1 to the packet for good", ocupadoPacote, true, timeOut, 950},
      {"DC1 to ENQ for good", ocupadoSempre, false, timeOut, 950},
      {"a lone NAK", BrutaNCR("\x15"), false, timeOut, 900},
      {"an older sequence", BrutaNCR(test::PacoteRespostaNCR(proxima - 1, 12, "1503241030000")), false,
       kNcrPrefixo + "Sequencia de Resposta diferente da enviada", 0},
      {"a wrong sum", corrompida, false, "CheckSum da Resposta não está correto.", 0},
      {"a first byte 02h", BrutaNCR(std::string("\x02\x00\x00\x00\x00", 5)), false,
       kNcrPrefixo + "Erro. Resposta da Impressora NCR 7167/7197 inválida\r\n (SOH = 2)", 0},
  };
  for (auto& c : casos) {
    if (c.sempre)
      impressora->Responde("12", c.resposta);
    else
      impressora->RespondeUmaVez("12", c.resposta);
    const auto inicio = Relogio::now();
    const std::string erro = ErroECF([&] { driver->GetDataHora(); });
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
    if (c.erro.rfind("CheckSum", 0) == 0)
      EXPECT_TRUE(erro.rfind(kNcrPrefixo, 0) == 0 && erro.find(c.erro) != std::string::npos) << erro;
    else
      EXPECT_EQ(erro, c.erro) << c.nome;
    EXPECT_GE(ms, c.minimoMs) << c.nome;
    EXPECT_LT(ms, kGuardaDeTravaMs) << c.nome;
    if (c.sempre) impressora->Responde("12", CamposNCR({"150324", "103000", "0"}));
    // The device stays usable.
    EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", driver->GetDataHora()), "15/03/2024 10:30:00") << c.nome;
  }
  // The packet again after the busy reply, a second later.
  impressora->RespondeUmaVez("12", ocupadoPacote);
  const auto antes = impressora->Fio().size();
  driver->GetDataHora();
  // Only pieces starting with 01h are command packets; ENQ and other control bytes are left out.
  // Both packets must be byte for byte equal, so the repeat keeps its sequence number instead of
  // taking a new one.
  std::vector<test::PedacoFio> pacotes;
  const auto fio = impressora->Fio();
  for (size_t i = antes; i < fio.size(); ++i)
    if (fio[i].Recebido && !fio[i].Bytes.empty() && fio[i].Bytes[0] == '\x01') pacotes.push_back(fio[i]);
  ASSERT_EQ(pacotes.size(), 2u);
  EXPECT_EQ(pacotes[0].Bytes, pacotes[1].Bytes);
  EXPECT_GE(pacotes[1].Ms - pacotes[0].Ms, 950);

  // A parameter block the length byte cannot tell is refused before anything is sent.
  const size_t quantos = Quantos();
  // The 300-character description alone exceeds the 255 bytes. The comparison stops before the
  // part of the message that tells the size.
  EXPECT_EQ(ErroECF([&] {
              driver->VendeItem("12345678901234", std::string(300, 'D'), "F", 1_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0);
            }).substr(0, 37),
            "EZUZiECFCMDInvalido: Comando 30 da im");
  EXPECT_EQ(Quantos(), quantos);
}

TEST_F(NCRSerial, StatesAndReadings) {
  Ativa();
  size_t desde = Quantos();
  driver->LeituraX();
  EXPECT_EQ(Enviados(desde), std::vector<std::string>{"19:"});
  struct Caso {
    std::string statusZ, movimento, relogio, tipo, fase;
    DUVIvUZEEstado estado;
  };
  // The first two cases differ in the clock alone: with the date from 60 a day behind, 01:01:59 is
  // still blocked and 02:01:00 asks for the X reading. A status 9 asks for the Z. With status 0
  // the pair from 64 decides: 04 with 05 is payment, 04 with 02 a sale.
  const Caso casos[] = {
      {"1", "000000", "010159", "15", "00", estBloqueada},
      {"1", "000000", "020100", "15", "00", estRequerX},
      {"9", "150324", "", "15", "00", estRequerZ},
      {"0", "150324", "", "04", "05", estPagamento},
      {"0", "150324", "", "04", "02", estVenda},
      {"0", "150324", "", "15", "00", estLivre},
      {"0", "150324", "", "14", "00", estRelatorio},
      {"0", "150324", "", "07", "01", estNaoFiscal},
      {"0", "150324", "", "01", "00", estDesconhecido},
  };
  for (const auto& c : casos) {
    impressora->Responde("65", CamposNCR({c.statusZ, c.movimento}));
    impressora->Responde("60", CamposNCR({"0", "120324"}));
    impressora->Responde("12", CamposNCR({"130324", c.relogio, "0"}));
    impressora->Responde("64", CamposNCR({c.tipo, c.fase}));
    EXPECT_EQ(driver->GetEstado(), c.estado) << c.statusZ << " " << c.relogio << " " << c.tipo << " " << c.fase;
  }
  // Leaves estRequerX as the state last read. The profile's answers then return, yet LeituraX goes
  // out as 18 instead of the 19 seen above and no state query precedes it: the choice rests on the
  // remembered state.
  impressora->Responde("65", CamposNCR({"1", "000000"}));
  impressora->Responde("12", CamposNCR({"130324", "020100", "0"}));
  EXPECT_EQ(driver->GetEstado(), estRequerX);
  for (const char* codigo : {"65", "60", "12", "64"}) impressora->Responde(codigo, test::PerfilNCR()[codigo]);
  desde = Quantos();
  driver->LeituraX();
  driver->ReducaoZ(0);
  EXPECT_EQ(Enviados(desde), (std::vector<std::string>{"18:", "17:0|0"}));

  // 012/015 means the printer is at rest, so both totals read as 0 instead of failing. Any other
  // refusal, such as 012/004 below, must reach the caller.
  impressora->RespondeUmaVez("70|95", ErroNCR("012/015"));
  impressora->RespondeUmaVez("70|98", ErroNCR("012/015"));
  EXPECT_EQ(driver->GetSubTotal().ToDouble(), 0);
  EXPECT_EQ(driver->GetTotalPago(), 0);
  impressora->RespondeUmaVez("70|95", CamposNCR({"1234"}));
  EXPECT_EQ(driver->GetSubTotal(), platform::Decimal::Parse("12.34"));
  impressora->RespondeUmaVez("70|95", ErroNCR("012/004"));
  EXPECT_EQ(ErroECF([&] { driver->GetSubTotal(); }), kNcrPrefixo + "Erro: 012/004 - ");
  // Amounts come in hundredths and the second is taken from the first: 1000.00 - 250.00 = 750.00.
  impressora->RespondeUmaVez("69|10", CamposNCR({"100000"}));
  impressora->RespondeUmaVez("71|10", CamposNCR({"25000"}));
  EXPECT_DOUBLE_EQ(driver->GetVendaBruta(), 750);
  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_FALSE(driver->GetHorarioVerao());
  desde = Quantos();
  driver->MudaHorarioVerao();
  // Zero lines asks for the default feed, which is sent as 7.
  driver->PulaLinhas(0);
  driver->LeituraMemoriaFiscal(1, 3, false);
  EXPECT_EQ(Enviados(desde), (std::vector<std::string>{"11:1", "205:7", "26:1|3"}));
}

// Loading the rates programs each one again as the printer answered it: an answer that is no
// count of hundredths fails naming it, and the rate is not sent back as the part of it a lenient
// reading took ("12" of "12a4", 0,18 of "18,0") or as 0.
TEST_F(NCRSerial, AGarbledRateIsRefusedNotProgrammedAgain) {
  Ativa();
  // The field is four characters: a blank one is no rate either, nor a decimal written with a comma.
  for (const char* garbled : {"12a4", "    ", "-500", "18,0"}) {
    impressora->Responde("161|1|02", CamposNCR({garbled}));
    const size_t desde = Quantos();
    const std::string erro = ErroECF([&] { driver->CarregaAliquotas(); });
    EXPECT_EQ(erro.rfind("EZUZiECFSemResposta: Resposta do ECF inválida: '" + std::string(garbled) + "'", 0), 0u)
        << garbled << ": " << erro;
    // The list ends at the query for the second rate: the first was already sent back as 5,00 when
    // the failure came, and no 72 follows for the garbled one.
    EXPECT_EQ(Enviados(desde), (std::vector<std::string>{"160:1", "161:1|01", "72:1|5,00", "161:1|02"})) << garbled;
  }
  impressora->Responde("161|1|02", CamposNCR({"1825"}));
  const size_t desde = Quantos();
  driver->CarregaAliquotas();
  EXPECT_EQ(Enviados(desde), (std::vector<std::string>{"160:1", "161:1|01", "72:1|5,00", "161:1|02", "72:1|18,25"}));
  EXPECT_EQ((*driver->GetAliquotas())[1]->Aliquota, platform::Decimal::Parse("18.25"));
}

TEST_F(NCRSerial, TablesCancellationLinkedReceiptsAndCheques) {
  Ativa();
  const auto aliquotas = driver->GetAliquotas();
  ASSERT_EQ(aliquotas->Count(), 2);
  EXPECT_EQ((*aliquotas)[1]->Indice, "02");
  EXPECT_DOUBLE_EQ((*aliquotas)[1]->Aliquota.ToDouble(), 18);
  EXPECT_DOUBLE_EQ((*aliquotas)[1]->Total, 12345);  // as the printer gives it

  // 167 tells how many forms there are, then each 169 gives the next index and 166 its details.
  // The one-shot answers to 169 are therefore queued in index order.
  impressora->Responde("167", CamposNCR({"3"}));
  for (const char* i : {"02", "03", "04"}) {
    impressora->RespondeUmaVez("169", CamposNCR({i}));
    impressora->Responde(std::string("166|") + i, CamposNCR({"1", std::string("FORMA ") + i}));
  }
  driver->CarregaFormasPagamento();
  size_t desde = Quantos();
  std::string descricao = "CARTAO DE CREDITO LONGO";
  // With 02 to 04 loaded, the position "0" is replaced by the next free one, 5. The name is cut to
  // 15 characters.
  driver->ProgramaFormaPagamento(descricao, true, "0");
  EXPECT_EQ(Enviados(desde), std::vector<std::string>{"109:5|1|CARTAO DE CREDI"});
  // Forms 2 to 20 fill the table, so asking for a free position fails. A position given by the
  // caller is still accepted, as the 7 below shows.
  impressora->Responde("167", CamposNCR({"19"}));
  for (int i = 2; i <= 20; ++i) {
    impressora->RespondeUmaVez("169", CamposNCR({std::to_string(i)}));
    impressora->Responde("166|" + std::to_string(i), CamposNCR({"0", "X"}));
  }
  driver->CarregaFormasPagamento();
  EXPECT_EQ(ErroECF([&] { driver->ProgramaFormaPagamento(descricao, false, ""); }),
            "EZUZiECFErro: Não há espaço para programar novas Formas de Pagamento");
  desde = Quantos();
  driver->ProgramaFormaPagamento(descricao, false, "7");
  EXPECT_EQ(Enviados(desde), std::vector<std::string>{"109:7|0|CARTAO DE CREDI"});

  // Non-fiscal receipts: the first free position, then the list again.
  impressora->Responde("76|01", CamposNCR({"3", "4550"}));
  driver->LerTotaisComprovanteNaoFiscal();
  const auto cnf = driver->GetComprovantesNaoFiscais();
  ASSERT_EQ(cnf->Count(), 1);
  EXPECT_EQ((*cnf)[0]->Descricao, "SANGRIA");
  EXPECT_EQ((*cnf)[0]->Contador, 3);
  EXPECT_DOUBLE_EQ((*cnf)[0]->Total, 45.5);
  // One receipt is loaded, so the new one takes position 2. Programming a rate also reloads the
  // rates, which sends each one back through 72.
  desde = Quantos();
  std::string vale = "VALE";
  driver->ProgramaComprovanteNaoFiscal(vale, "", "");
  driver->ProgramaAliquota(platform::Decimal::Parse("12"), 't', "");
  EXPECT_EQ(Enviados(desde), (std::vector<std::string>{"104:2|VALE", "163:", "164:", "165:", "162:01", "100:1|12",
                                                       "160:1", "161:1|01", "72:1|5,00", "161:1|02", "72:1|18,00"}));

  impressora->RespondeUmaVez("68", CamposNCR({"0"}));
  EXPECT_EQ(ErroECF([&] { driver->CancelaCupom(0); }), "EZUZiECFErro: Não existe documento para ser cancelado.");
  // Two payments; the second allows the linked receipt.
  impressora->Responde("224", CamposNCR({"2", "0", "2"}));
  impressora->Responde("225|1", CamposNCR({"01", "01", "1", "01"}));
  impressora->Responde("225|2", CamposNCR({"02", "02", "2", "05"}));
  // CancelaCupom reads the payments first and reverses through 211 just the second, before 22 and
  // 37. AbreCupomVinculado looks for its form in the last field of 225: "05" finds payment 02 and
  // sends 210, while "09" reads both payments, matches neither and sends nothing more.
  desde = Quantos();
  driver->CancelaCupom(0);
  driver->AbreCupomVinculado("", "05", "", 10_pdv);
  EXPECT_EQ(ErroECF([&] { driver->AbreCupomVinculado("", "09", "", 10_pdv); }),
            "EZUZiECFErro: Não registrado nenhum pagamento para comprovante vinculado.");
  // The amount goes out with a comma and no padding, 12,5. The bank and the date are not among the
  // fields of 232.
  driver->ImprimeCheque("001", platform::Decimal::Parse("12.5"), "FULANO", "CIDADE", 0, "OBS");
  impressora->RespondeUmaVez("216", CamposNCR({"<12345678<"}));
  EXPECT_EQ(driver->LeituraCMC7(), "<12345678<");
  EXPECT_EQ(Enviados(desde),
            (std::vector<std::string>{"68:", "224:", "225:1", "225:2", "211:02|1|0", "22:", "37:", "224:", "225:1",
                                      "225:2", "210:02|1|0", "224:", "225:1", "225:2", "232:12,5|FULANO|CIDADE|OBS",
                                      "216:0|"}));
}

}  // namespace ncr_casos
}  // namespace vx::fiscalprinter::testing
