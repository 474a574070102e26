// The fiscal printer component over a spy driver: model choice and the settings a model
// change carries, activation, labels, the sale coupon cycle, the footer texts, tags and line
// fitting.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <cmath>
#include <cstdlib>

#include "espiao.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/files/ead.h"
#include "platform/text_encoding.h"
#include "support/crypto_tools.h"
#include "support/pty_peer.h"
#include "support/core/operador_roteiro.h"
#include "core/settings/format_settings.h"
#include "core/settings/paths.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter {
namespace {

using testing::DriverEspiao;
using testing::kModeloEspiao;
using testing::Componente;


// --- numbers and texts -------------------------------------------------------------------------

TEST(ComponenteNumeros, ArredondaComEmpateParaOPar) {
  // The rows with casas 0 tell half-to-even from half-up: 2.5 goes to 2 but 3.5 goes to 4.
  // Likewise 0.0625 at three decimals keeps the even 0.062, while 0.1875 rises to the even 0.188.
  struct Caso {
    double valor;
    int casas;
    double esperado;
  };
  for (const Caso& c : {Caso{0.0625, 3, 0.062}, Caso{0.1875, 3, 0.188}, Caso{0.125, 2, 0.12}, Caso{-1.125, 2, -1.12},
                        Caso{0.135, 2, 0.14}, Caso{2.5, 0, 2}, Caso{3.5, 0, 4}})
    EXPECT_DOUBLE_EQ(ArredondaPar(c.valor, c.casas), c.esperado) << c.valor << " a " << c.casas;
  // Cut toward zero on the decimal: 0.995 * 100 and 1.15 * 100 are 99.5 and 115 exactly, where
  // a double's product would be 99.49999… and 114.99999….
  EXPECT_EQ(TruncFix(platform::Decimal::Parse("0.995") * DecimalECF(100)), 99);
  EXPECT_EQ(TruncFix(platform::Decimal::Parse("1.15") * DecimalECF(100)), 115);
  // A cut toward zero is not a floor, which would give -3 here.
  EXPECT_EQ(TruncFix(platform::Decimal::Parse("-2.7")), -2);
  EXPECT_EQ(TruncFix(platform::Decimal::Parse("114.9999999996")), 115);  // 9 decimals first, away from zero
}

// A value named in a label or a printer's text reads as FloatToStr reads the double that carries
// it; a decimal past a double's digits keeps 15 of them, halves away from zero.
TEST(ComponenteNumeros, TextoDoValorComoODoubleQueOCarrega) {
  // The expected text comes from core::FloatToStr itself, so this loop holds only that the two
  // agree, from 0.00001 up to 1e20. The literals after it pin the texts themselves.
  for (double v : {0.0, 18.0, -18.5, 0.125, 7.05, 0.001, 0.0001, 0.00001, 1e15, 1e16, 123456789012345.0, 1e20,
                   -0.00012345, 99.99, 922337203685477.5})
    EXPECT_EQ(TextoDoValor(platform::Decimal::DeDouble(v)), core::FloatToStr(v)) << v;
  EXPECT_EQ(TextoDoValor(platform::Decimal::Parse("18.00")), "18");
  // Sixteen digits go in and fifteen come out: the last 6 rounds ...345 up to ...346. In the next
  // case the carry runs through all the nines, which leaves a one and the exponent form 1E16.
  EXPECT_EQ(TextoDoValor(platform::Decimal::Parse("0.1234567890123456")), "0,123456789012346");
  EXPECT_EQ(TextoDoValor(platform::Decimal::Parse("9999999999999999")), "1E16");
  EXPECT_EQ(TextoDoValor(platform::Decimal::Parse("-0")), "0");
  EXPECT_EQ(TextoDoValor(platform::Decimal::Parse("NaN")), core::FloatToStr(std::nan("")));
  EXPECT_EQ(TextoDoValor(platform::Decimal::Parse("-INF")), "-INF");
}

TEST(ComponenteNumeros, AjustaLinhas) {
  struct Caso {
    std::string texto;
    int colunas, maximo;
    std::string esperado;
  };
  const std::string cem(100, 'x');
  std::string dez, oito;
  for (int i = 0; i < 10; ++i) {
    dez += "linha" + std::to_string(i) + "\n";
    if (i < 8) oito += "linha" + std::to_string(i) + "\n";
  }
  // With 48 columns, 100 characters wrap into lines of 48, 48 and 4. A maximo of 0 sets no limit,
  // while 8 keeps the first eight of the ten lines. In the tag rows a plain cut at 4 would leave
  // "abc<" or "ab</"; two more characters complete the tag, so the line grows past its width
  // rather than splitting it. The result ends in a line feed even for an empty text.
  for (const Caso& c : {
           Caso{cem, 48, 0, std::string(48, 'x') + "\n" + std::string(48, 'x') + "\n" + std::string(4, 'x') + "\n"},
           Caso{"ab\n\ncd", 48, 0, "ab\n\ncd\n"},
           Caso{"ab\r\ncd", 48, 0, "ab\ncd\n"},
           Caso{dez, 48, 8, oito},
           Caso{"", 48, 0, "\n"},
           // A cut right after the start of a tag moves two characters on.
           Caso{"abc<n>def", 4, 0, "abc<n>\ndef\n"},
           Caso{"ab</n>cd", 4, 0, "ab</n>\ncd\n"},
       })
    EXPECT_EQ(AjustaLinhas(c.texto, c.colunas, c.maximo), c.esperado) << c.texto;
}

TEST(ComponenteNumeros, NomeArqCAT52) {
  DUVIvUZE ecf;
  const auto dia = platform::EncodeDate(2009, 12, 31);
  // The prefix fills three characters (EPSON is cut to EPS, EP is followed by a 1), and the serial
  // number gives its last five digits, padded with zeros when short, so 12 becomes 00012. In the
  // extension V is 31 and C is 12, counting on from A as 10, and 9 is the last digit of the year.
  EXPECT_EQ(ecf.NomeArqCAT52("EP", "ABC0001234", dia), "EP101234.VC9");
  EXPECT_EQ(ecf.NomeArqCAT52("EPSON", "12", dia), "EPS00012.VC9");
}

// --- model, settings and activation ------------------------------------------------------------

TEST_F(Componente, ModeloCarregaOsAjustesDoPontoDeVenda) {
  // A second component is used so that the settings can be made before a model is chosen. Choosing
  // the model puts another driver behind the component, and whatever is not copied across at that
  // moment falls back to the new driver's default.
  DUVIvUZE c;
  int aguarde = 0;
  c.SetRetentar(false);
  c.SetTimeOut(7);
  c.SetArqLOG("/tmp/ecf.log");
  c.SetMsgAguarde("espere %d");
  c.SetMsgTrabalhando("trabalhando");
  c.SetMsgRelatorio("rel");
  c.SetDecimaisQtd(2);
  c.SetDecimaisPreco(2);
  c.SetTempoInicioMsg(5);
  c.SetArredondaPorQtd(true);
  c.SetOperador("JOAO");
  c.SetOnMsgAguarde([&](const std::string&) { ++aguarde; });
  c.SetMsgPausaRelatorio("pausa");
  c.SetIgnorarErroSemPapel(true);
  c.SetPaginaDeCodigo(850);
  c.SetOnChequeEstado([](DUVIvUZECHQEstado, bool&) {});
  // SetMD5 drops the leading mark and keeps the bare digest, which is why abc is what reads back
  // after the change of model.
  c.InfoRodapeCupom().SetMD5("MD5:abc");
  c.InfoRodapeCupom().MinasLegal = true;
  c.InfoRodapeCupom().NotaLegalDF().ProgramaDeCredito = true;
  c.InfoRodapeCupom().Restaurante().Imprimir = true;
  c.InfoRodapeCupom().PreVenda = "99";

  c.SetModelo(kModeloEspiao);

  // The fixture's espiao now points at the driver made for this second component, not at the one
  // behind ecf.
  EXPECT_EQ(&c.ECF(), static_cast<DUVIvUZEClass*>(espiao));
  EXPECT_FALSE(c.Retentar());
  EXPECT_EQ(c.TimeOut(), 7);
  EXPECT_EQ(c.ArqLOG(), "/tmp/ecf.log");
  EXPECT_EQ(c.MsgAguarde(), "espere %d");
  EXPECT_EQ(c.MsgTrabalhando(), "trabalhando");
  EXPECT_EQ(c.MsgRelatorio(), "rel");
  EXPECT_EQ(c.DecimaisQtd(), 2);
  EXPECT_EQ(c.DecimaisPreco(), 2);
  EXPECT_EQ(c.TempoInicioMsg(), 5);
  EXPECT_TRUE(c.ArredondaPorQtd());
  EXPECT_EQ(c.Operador(), "JOAO");
  // Setting an operator leaves an identification pending until the printer has been told the name;
  // the pending state must cross the change of model along with the name itself.
  EXPECT_TRUE(c.IdentificarOperador());
  // The handler is called through the driver, not through the component, to show that the new
  // driver holds the same function. ASSERT is needed because calling an empty std::function
  // throws.
  ASSERT_TRUE(c.ECF().OnMsgAguarde());
  c.ECF().OnMsgAguarde()("x");
  EXPECT_EQ(aguarde, 1);
  // Back at the new driver's defaults.
  EXPECT_EQ(c.MsgPausaRelatorio(), "Destaque a %dª via, <ENTER> proxima, %d seg.");
  EXPECT_FALSE(c.IgnorarErroSemPapel());
  EXPECT_EQ(c.PaginaDeCodigo(), 0);
  // The footer's point-of-sale flags come along; the sale's values do not.
  EXPECT_EQ(c.InfoRodapeCupom().MD5(), "abc");
  EXPECT_TRUE(c.InfoRodapeCupom().MinasLegal);
  EXPECT_TRUE(c.InfoRodapeCupom().NotaLegalDF().ProgramaDeCredito);
  EXPECT_TRUE(c.InfoRodapeCupom().Restaurante().Imprimir);
  EXPECT_EQ(c.InfoRodapeCupom().PreVenda, "");
}

TEST_F(Componente, LimitesDosAjustes) {
  ecf->SetTimeOut(3);
  // The message delay cannot exceed the time-out, so 10 is cut to 3 without an error. The decimals
  // below behave differently: past 4 for quantities or 3 for prices the setter throws and the
  // former value stands.
  ecf->SetTempoInicioMsg(10);
  EXPECT_EQ(ecf->TempoInicioMsg(), 3);
  ecf->SetDecimaisQtd(4);
  ecf->SetDecimaisPreco(3);
  EXPECT_THROW(ecf->SetDecimaisQtd(5), EZUZiECFErro);
  EXPECT_THROW(ecf->SetDecimaisPreco(4), EZUZiECFErro);
  EXPECT_EQ(ecf->DecimaisQtd(), 4);
  EXPECT_EQ(ecf->DecimaisPreco(), 3);
}

TEST_F(Componente, ModelosRecusados) {
  DUVIvUZE c;
  try {
    c.Ativar();
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Modelo não definido");
  }
  // This model is refused as soon as it is chosen. A model that merely lacks a driver is accepted
  // by SetModelo and fails later, in Ativar, with its name in the message.
  EXPECT_THROW(c.SetModelo(ecfECFVirtual), EZUZiECFErro);
  // A model chosen whose driver is not registered (taken away while this runs).
  const TFabricaDriverECF yanco = RegistraDriverECF(ecfYanco, nullptr);
  c.SetModelo(ecfYanco);
  try {
    c.Ativar();
    ADD_FAILURE();
  } catch (const EZUZiECFErro& e) {
    EXPECT_NE(e.Message().find("ecfYanco"), std::string::npos) << e.Message();
  }
  // The registry is shared by the whole program, so the factory taken out above has to go back
  // before other tests ask for this model.
  RegistraDriverECF(ecfYanco, yanco);
  EXPECT_FALSE(c.Ativo());

  Ativo();
  ecf->SetModelo(kModeloEspiao);  // the same model: nothing, even active
  try {
    ecf->SetModelo(ecfNenhum);
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Não é possível mudar o Modelo com o ECF Ativo");
  }
  EXPECT_EQ(ecf->Modelo(), kModeloEspiao);
}

TEST_F(Componente, AtivarLeOEstadoEIdentificaOOperador) {
  ecf->SetOperador("MARIA");
  ecf->SetPorta("COM3");
  ecf->SetIgnorarErroSemPapel(false);
  ecf->Ativar();
  // The order is part of the contract: the port is opened, the state is read, and only then is the
  // pending operator sent.
  EXPECT_EQ(espiao->chamadas, (std::vector<std::string>{"Ativar COM3", "GetEstado", "IdentificaOperador MARIA"}));
  EXPECT_EQ(espiao->rotulos[1], "Estado");
  EXPECT_NE(std::find(log.begin(), log.end(), "  estLivre"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "AcharPorta( 3 )"), log.end());  // a named port is opened directly
  EXPECT_FALSE(ecf->IgnorarErroSemPapel());
  EXPECT_FALSE(ecf->IdentificarOperador());
  // The same name again is no change, so nothing becomes pending; a different name does, even
  // though the printer is already active.
  ecf->SetOperador("MARIA");
  EXPECT_FALSE(ecf->IdentificarOperador());
  ecf->SetOperador("ANA");
  EXPECT_TRUE(ecf->IdentificarOperador());
  ecf->Desativar();
  EXPECT_FALSE(ecf->Ativo());
  EXPECT_EQ(espiao->chamadas.back(), "Desativar");
}

TEST_F(Componente, EstadoSemPapelNaoFalha) {
  Ativo();
  // Estado is expected to overlook the lack of paper for the length of its own read and then
  // restore the setting. The three checks cover the answer, the setting afterwards, and the
  // driver's own GetEstado, which still throws.
  espiao->semPapel = true;
  log.clear();
  EXPECT_EQ(ecf->Estado(), estLivre);
  EXPECT_EQ(log, std::vector<std::string>{"  estLivre"});
  EXPECT_FALSE(ecf->IgnorarErroSemPapel());
  EXPECT_THROW(espiao->GetEstado(), EZUZiECFSemPapel);  // outside the state read the error stands
}

// The printer's identity goes to the operator as an information box, through the one operator
// seam; with nobody there it goes to the service log, never to standard output.
TEST_F(Componente, TestarDialogMostraAoOperadorEVoltaAoEstadoAnterior) {
  const std::string identidade =
      "Impressora: Espiao\r\nVersão: \r\nColunas: 48\r\n\r\nNumero de Serie: ABC0001234\r\nNumero do ECF: 002"
      "\r\nData / Hora: 02/01/2025 00:00:00 ";
  {
    // The scripted operator exists only inside this block. Once it is destroyed nobody is there to
    // answer, which is the situation the second TestarDialog call needs.
    test::OperadorRoteiro operador;
    EXPECT_TRUE(ecf->TestarDialog());
    const auto visto = operador.Visto();
    ASSERT_EQ(visto.perguntas.size(), 1u);
    EXPECT_EQ(visto.perguntas[0].texto, identidade);
    EXPECT_EQ(visto.perguntas[0].titulo, "Informação");
    EXPECT_EQ(visto.perguntas[0].botoes, core::TOperadorBotoes::obOK);
  }
  // The component was inactive before the call, so it must be inactive after it, although the
  // identity can only be read from an active printer. The driver must also still lead back to the
  // same component.
  EXPECT_FALSE(ecf->Ativo());
  EXPECT_EQ(GetECFComponente(espiao), ecf.get());

  test::TempDir pasta;
  core::SetProgramFolderForTesting(pasta.Path());
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(ecf->TestarDialog());
  const std::string saida = ::testing::internal::GetCapturedStdout();
  // This local hides the fixture's list of log lines: it holds the text of the log files written
  // under pasta, read before the program folder is changed again.
  const std::string log = test::ReadLogs(pasta.Path());
  core::SetProgramFolderForTesting("");
  EXPECT_EQ(saida, "");
  EXPECT_NE(log.find("Mensagem sem operador (Informação): Impressora: Espiao"), std::string::npos) << log;
}

TEST_F(Componente, AtivarSemPortaProcuraAImpressora) {
  // The word in place of a port name asks for a search. The time-out and the retry flag get values
  // of their own so that the checks below can tell whether the search put them back.
  ecf->SetPorta("Procurar");
  ecf->SetTimeOut(9);
  ecf->SetRetentar(true);
  // The spy answers on no port, so the search ends empty and the given port is opened.
  espiao->portaQueResponde = "nenhuma";
  EXPECT_THROW(ecf->Ativar(), EZUZiECFSemResposta);
  EXPECT_FALSE(ecf->Ativo());
  EXPECT_NE(std::find(log.begin(), log.end(), "AcharPorta( 3 )"), log.end());
  // A failed search leaves no trace in the settings: the port text, the time-out of 9 and the
  // retry flag are back, and the searching flag is down. The last activation therefore used the
  // word itself as the port, and its failure is what the caller sees.
  EXPECT_EQ(ecf->Porta(), "Procurar");
  EXPECT_EQ(ecf->TimeOut(), 9);
  EXPECT_TRUE(ecf->Retentar());
  EXPECT_FALSE(ecf->ProcurandoPorta());
  EXPECT_EQ(espiao->chamadas.back(), "Ativar Procurar");
}

TEST_F(Componente, RotulosDasLeituras) {
  // ComandoLOG holds a label that waits for the next driver command, and the spy records it with
  // that command. Readings differ in whether they respect a waiting label or replace it.
  ecf->ComandoLOG("Outro");
  ecf->GetNumSerieClass();
  EXPECT_EQ(espiao->rotulos.back(), "Outro");  // only when none is pending
  ecf->GetNumCRZClass();
  EXPECT_EQ(espiao->rotulos.back(), "NumCRZ");  // always
  // Clearing the waiting label lets the next reading supply its own.
  ecf->ComandoLOG("");
  EXPECT_EQ(ecf->GetMFAdicional(), "");
  EXPECT_EQ(espiao->rotulos.back(), "MF Adicional");
  EXPECT_EQ(ecf->GetCNPJClass(), "12.345.678/0001-90");
}

// --- the sale coupon ---------------------------------------------------------------------------

TEST_F(Componente, ArredondamentosDaVenda) {
  Ativo();
  struct Caso {
    double qtd, valor;
    bool porQtd, impressoraArredonda;
    std::string enviado;
  };
  // With 0.5 at 1.99 the exact total is 0.995, which a printer that cuts would take as 0.99.
  // Rounded it is 1.00, and 1.00 / 1.99 brings the quantity to 0.503, whose product 1.00097 is cut
  // to 1.00. A printer that rounds by itself gets 0.5 unchanged. In the large row the total is
  // 5970000100 cents, more than 32 bits can hold.
  for (const Caso& c : {Caso{0.0625, 2, false, false, "0.062|2"}, Caso{0.1875, 2, false, false, "0.188|2"},
                        Caso{0.5, 1.99, true, false, "0.503|1.99"}, Caso{0.5, 1.99, true, true, "0.5|1.99"},
                        Caso{0.5, 1.99, false, false, "0.5|1.99"}, Caso{1, 0.0625, false, false, "1|0.062"},
                        // Beyond the 32-bit cents of a 32-bit adjustment.
                        Caso{30000000.5, 1.99, true, false, "30000000.503|1.99"}}) {
    ecf->SetArredondaPorQtd(c.porQtd);
    espiao->arredonda = c.impressoraArredonda;
    ecf->VendeItem("1", "X", "18", Pdv(c.qtd), Pdv(c.valor), 0_pdv, "", "", "", 0);
    const std::string& v = espiao->chamadas.back();
    // The recorded call reads "VendeItem 1|X|01|quantity|price|...", where 01 is the index found
    // for the rate 18. Four characters skip "|01|", and the slice then runs to the second bar
    // after it, giving for example "0.062|2".
    const size_t inicio = v.find("|01|") + 4;
    EXPECT_EQ(v.substr(inicio, v.find("|", v.find('|', inicio) + 1) - inicio), c.enviado) << c.qtd << " x " << c.valor;
  }
  platform::Decimal qtd = 30000000.5_pdv;
  // The quantity is passed by reference and changed in place.
  ecf->ArredondarPorQtd(qtd, 1.99_pdv);
  EXPECT_EQ(qtd, 30000000.503_pdv);

  const size_t antes = espiao->chamadas.size();
  try {
    // The check is made on the rounded quantity: 0.0004 is positive but becomes 0 at three
    // decimals. The size compared below shows that the refusal comes before anything reaches the
    // driver.
    ecf->VendeItem("1", "X", "18", 0.0004_pdv, 2_pdv, 0_pdv, "", "", "", 0);
    FAIL();
  } catch (const EZUZiECFCMDInvalido& e) {
    EXPECT_EQ(e.Message(), "Quantidade deve ser superior a 0.");
  }
  EXPECT_EQ(espiao->chamadas.size(), antes);

  ecf->EfetuaPagamento("02", 0.125_pdv, "", false, 0);
  EXPECT_EQ(espiao->chamadas.back(), "EfetuaPagamento 02|0.12||0|0");
}

TEST_F(Componente, ChecagensDaVenda) {
  Ativo();
  struct Caso {
    double valorUnitario, desconto;
    std::string aliquota, tipo, da, mensagem;
  };
  // Apart from the fault it names, each row is a valid sale, so a message can come from one check
  // only. A rate of two blanks counts as empty, but a type of one blank is an error, whereas a
  // type left empty takes the default.
  for (const Caso& c :
       {Caso{0, 0, "18", "", "", "Valor Unitario deve ser superior a 0."},
        Caso{1, -1, "18", "", "", "ValorDescontoAcrescimo deve ser positivo"},
        Caso{1, 0, "  ", "", "", "Aliquota de ICMS não pode ser vazia."},
        Caso{1, 0, "18", "", "X", "DescontoAcrescimo deve ser \"A\"-Acrescimo, ou \"D\"-Desconto"},
        Caso{1, 0, "18", " ", "", "TipoDescontoAcrescimo deve ser \"%\"-Porcentagem, ou \"$\"-Valor"}}) {
    try {
      ecf->VendeItem("1", "X", c.aliquota, 1_pdv, Pdv(c.valorUnitario), Pdv(c.desconto), "", c.tipo, c.da, 0);
      ADD_FAILURE() << c.mensagem;
    } catch (const EZUZiECFCMDInvalido& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
  // A blank unit becomes UN and a lower-case "a" is raised to "A". The type is judged by its first
  // character yet passed on whole, hence "%x" in the recorded call. The next sale shows that a
  // unit with text keeps its leading blank.
  ecf->VendeItem("1", "X", "18", 1_pdv, 1_pdv, 0_pdv, "   ", "%x", "a", 0);
  EXPECT_EQ(espiao->chamadas.back(), "VendeItem 1|X|01|1|1|0|UN|%x|A|0");
  ecf->VendeItem("1", "X", "18", 1_pdv, 1_pdv, 0_pdv, " kg", "", "", 0);
  EXPECT_EQ(espiao->chamadas.back(), "VendeItem 1|X|01|1|1|0| kg|%|D|0");

  // Two separate refusals: index 09 is not in the printer's table at all, while 01 is there but
  // does not allow the linked receipt that the true argument asks for.
  try {
    ecf->EfetuaPagamento("09", 1_pdv, "", false, 0);
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Forma de Pagamento: 09 inválida");
  }
  try {
    ecf->EfetuaPagamento("01", 1_pdv, "", true, 0);
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Forma de Pagamento: 01 \nnão permite Cupom Vinculado");
  }
}

TEST_F(Componente, VendaCompletaPeloEspiao) {
  ecf->SetOperador("MARIA");
  ecf->SetArredondaPorQtd(true);
  // The adjustment by quantity, set on the line before, makes the component ask the driver about
  // rounding ahead of every item. Without it the GetArredonda entries would not be in the expected
  // list.
  ecf->Ativar();
  auto& rodape = ecf->InfoRodapeCupom();
  rodape.SetMD5("MD5:abc");
  rodape.PreVenda = "12";
  rodape.Dav = "34";
  rodape.Imposto().ValorAproximado = 1.5_pdv;

  ecf->AbreCupom("123.456.789-09", "José", "Rua A", false);
  ecf->VendeItem("7891", "Café", "18", 2_pdv, 3.5_pdv, 0_pdv, "", "", "", 0);
  ecf->VendeItem("7892", "Pão", "7,00", 0.5_pdv, 1.99_pdv, 0_pdv, "KG", "$", "d", 1);
  ecf->VendeItem("7893", "Água", "T02", 3_pdv, 1.25_pdv, 0_pdv, "", "", "", 0);
  ecf->DescontoAcrescimoItemAnterior(0.5_pdv, "", "$", 3);
  // The text given here is kept, not only sent: closing the coupon with an empty note prints it.
  // The amount is a tie, 112.5 cents, and goes to the even 112 with its sign kept.
  ecf->SubtotalizaCupom(-1.125_pdv, "Obrigado|Volte sempre");
  ecf->EfetuaPagamento(" 01 ", 5_pdv, "troco\r\nok", false, 0);
  ecf->EfetuaPagamento("02", 4.125_pdv, "", true, 3);
  // An empty note makes the footer use the text kept from the subtotal, after the digest, the
  // document numbers and the tax line, and before the consumer's data.
  ecf->FechaCupom("", 0);

  // Rates and payment methods are each loaded once, on first need, and not again for later items
  // or payments. The rates "18", "7,00" and "T02" all reach the driver as table indexes. Accents
  // are gone because no code page is set. The tax line shows 15,00% because 1.50 is measured
  // against a subtotal of 10, which is why GetSubTotal comes just before FechaCupom.
  const std::vector<std::string> golden = {
      "Ativar COM1",
      "GetEstado",
      "IdentificaOperador MARIA",
      "AbreCupom preVenda=0",
      "CarregaAliquotas",
      "GetArredonda",
      "VendeItem 7891|Cafe|01|2|3.5|0|UN|%|D|0",
      "GetArredonda",
      "VendeItem 7892|Pao|02|0.503|1.99|0|KG|$|D|1",
      "GetArredonda",
      "VendeItem 7893|Agua|02|3|1.25|0|UN|%|D|0",
      "DescontoAcrescimoItemAnterior 0.5|D|$|3",
      "SubtotalizaCupom -1.12|Obrigado\nVolte sempre",
      "CarregaFormasPagamento",
      "EfetuaPagamento 01|5|trocook|0|0",
      "EfetuaPagamento 02|4.12||1|3",
      "GetSubTotal",
      "FechaCupom MD-5:abcPV12DAV34\nVal.Aprox.Impostos R$1,50(15,00%)\nObrigado\nVolte sempre\n"
      "CPF/CNPJ consumidor: 123.456.789-09\nNome: Jose\nEndereco: Rua A\n|0",
  };
  EXPECT_EQ(espiao->chamadas, golden);
  // The label keeps what the point of sale passed: accents, the rate as typed, and the quantity
  // 0,5, although 0.503 went to the driver. An adjusted quantity is therefore not visible in the
  // label.
  EXPECT_EQ(espiao->rotulos[8], "VendeItem( 7892 , Pão , 7,00 , 0,5 , 1,99 , 0 , KG , $ , D , 1 )");
  EXPECT_EQ(espiao->rotulos[3], "AbreCupom( 123.456.789-09, José, Rua A )");
  EXPECT_EQ(espiao->rotulos[12], "SubtotalizaCupom( -1,12 , Obrigado\nVolte sempre )");
  // Booleans are written as -1 and 0 in labels but as 1 and 0 in the spy's own record, and the
  // amounts carry a decimal comma. The same 4.125 is shown already rounded.
  EXPECT_EQ(espiao->rotulos[15], "EfetuaPagamento( 02 , 4,12 , , -1, 3 )");
  // The coupon's data are gone; the point of sale's stay.
  EXPECT_EQ(ecf->MensagemRodape(), "");
  EXPECT_FALSE(ecf->Consumidor().Atribuido());
  EXPECT_EQ(rodape.PreVenda, "");
  EXPECT_EQ(rodape.Imposto().ValorAproximado, 0_pdv);
  EXPECT_EQ(rodape.MD5(), "abc");
}

TEST_F(Componente, FechaCupomQueFalhaGuardaORodape) {
  Ativo();
  ecf->IdentificaConsumidor("111", "Ana", "");
  ecf->SubtotalizaCupom(0_pdv, "Volte");
  espiao->falhaFechaCupom = true;
  // A refused close must leave the kept text and the consumer in place; otherwise a second attempt
  // would print a coupon without them. Only a successful close clears them.
  EXPECT_THROW(ecf->FechaCupom("", 0), EZUZiECFSemResposta);
  EXPECT_EQ(ecf->MensagemRodape(), "Volte");
  EXPECT_TRUE(ecf->Consumidor().Atribuido());
  espiao->falhaFechaCupom = false;
  espiao->fpIdentificaConsumidorRodape = true;  // this printer prints the consumer itself
  ecf->FechaCupom("", 0);
  EXPECT_EQ(espiao->chamadas.back(), "FechaCupom Volte\n|0");
}

TEST_F(Componente, ConsumidorGuardadoNaPaginaDaImpressora) {
  ecf->SetPaginaDeCodigo(850);
  ecf->IdentificaConsumidor(" 111 ", "José", "Rua Ó");
  // Back in single bytes the names are the printer's code-850 bytes.
  EXPECT_EQ(platform::Utf8ToAnsi(ecf->Consumidor().Nome()), "Jos\x82");
  EXPECT_EQ(platform::Utf8ToAnsi(ecf->Consumidor().Endereco()), "Rua \xE0");
  EXPECT_EQ(ecf->Consumidor().Documento(), "111");
  // A name without a document number is refused.
  EXPECT_THROW(ecf->IdentificaConsumidor("", "Ana", ""), EZUZiECFErro);
}

TEST_F(Componente, RodapeLimitadoAsLinhasDaImpressora) {
  Ativo();
  // Each bar becomes a line break before the limit is applied, so ten parts turn into ten lines
  // and the last two are dropped without an error.
  ecf->FechaCupom("1|2|3|4|5|6|7|8|9|10", 0);
  EXPECT_EQ(espiao->chamadas.back(), "FechaCupom 1\n2\n3\n4\n5\n6\n7\n8\n|0");
}

// --- non-fiscal receipts, withdrawal and supply -----------------------------------------------

TEST_F(Componente, NaoFiscalPassoAPasso) {
  Ativo();
  // The tables are loaded ahead so that the look-ups in the steps below add no commands of their
  // own and the recorded list holds the steps alone.
  ecf->CarregaComprovantesNaoFiscais();
  ecf->CarregaFormasPagamento();
  ecf->IdentificaConsumidor("111", "Rui", "");
  ecf->InfoRodapeCupom().PreVenda = "12";
  ecf->AbreNaoFiscal("123", "Ana", "Rua X");
  EXPECT_EQ(espiao->rotulos.back(), "AbreNaoFiscal( 123,Ana,Rua X )");
  EXPECT_EQ(ecf->Consumidor().Documento(), "111");  // the receipt identifies no consumer of its own

  // This position serves twice: it shows that the two refused steps sent nothing, and it marks
  // where the accepted steps begin in the record.
  const size_t antes = espiao->chamadas.size();
  try {
    ecf->RegistraItemNaoFiscal(" 99 ", 1_pdv, "");
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Comprovante não fiscal: 99 inválido");
  }
  try {
    ecf->EfetuaPagamentoNaoFiscal("03", 1_pdv, "", true);
    FAIL();
  } catch (const EZUZiECFErro& e) {
    EXPECT_EQ(e.Message(), "Forma de Pagamento: 03 \nnão permite Cupom Vinculado");
  }
  EXPECT_EQ(espiao->chamadas.size(), antes);

  // Both amounts in this sequence are ties: 1012.5 cents goes to 1012 and 962.5 to 962. Line
  // breaks are treated in two ways: the payment note loses them, so "a" and "b" join, while the
  // footer text keeps them as line feeds. Codes are trimmed on both sides.
  ecf->RegistraItemNaoFiscal(" 02 ", 10.125_pdv, "troco  ");
  ecf->SubtotalizaNaoFiscal(-0.5_pdv, "Obrigado\r\nVolte|sempre");
  ecf->EfetuaPagamentoNaoFiscal(" 02 ", 9.625_pdv, "a\r\nb ", true);
  // With an empty note the text kept from SubtotalizaNaoFiscal is printed, and a successful close
  // then clears it together with the consumer and the pre-sale number.
  ecf->FechaNaoFiscal("", 1);
  const std::vector<std::string> passos(espiao->chamadas.begin() + static_cast<std::ptrdiff_t>(antes),
                                        espiao->chamadas.end());
  EXPECT_EQ(passos, (std::vector<std::string>{"RegistraItemNaoFiscal 02|10.12|troco",
                                              "SubtotalizaNaoFiscal -0.5|Obrigado\nVolte\nsempre",
                                              "EfetuaPagamentoNaoFiscal 02|9.62|ab|1",
                                              "FechaNaoFiscal Obrigado\nVolte\nsempre|1"}));
  // The look-ups inside the steps left the steps' own labels waiting for their commands.
  const std::vector<std::string> rotulos(espiao->rotulos.end() - 4, espiao->rotulos.end());
  EXPECT_EQ(rotulos, (std::vector<std::string>{"RegistraItemNaoFiscal( 02 , 10,12 , troco )",
                                               "SubtotalizaNaoFiscal( -0,5 , Obrigado\nVolte\nsempre )",
                                               "EfetuaPagamentoNaoFiscal( 02 , 9,62 , ab, -1 )",
                                               "FechaNaoFiscal( Obrigado\nVolte\nsempre )"}));
  EXPECT_EQ(ecf->MensagemRodape(), "");
  EXPECT_FALSE(ecf->Consumidor().Atribuido());
  EXPECT_EQ(ecf->InfoRodapeCupom().PreVenda, "");

  // A note of its own: right-trimmed, CR LF and "|" as LF.
  ecf->FechaNaoFiscal("um|dois\r\ntres  ", 0);
  EXPECT_EQ(espiao->chamadas.back(), "FechaNaoFiscal um\ndois\ntres|0");
}

TEST_F(Componente, SangriaESuprimento) {
  Ativo();
  struct Caso {
    bool sangria;
    std::string obs, cnf, fpg, enviado, rotulo;
  };
  // An empty receipt or payment name takes the default for the operation, SANGRIA or SUPRIMENTO
  // and DINHEIRO, but a single blank is a value and goes through as it is. The note is trimmed on
  // the right only where it has trailing blanks to lose. In the last row it reaches the driver in
  // single bytes, C7 and E3, while the label keeps the original text.
  for (const Caso& c : {
           Caso{true, "", "", "", "Sangria 10.5||SANGRIA|DINHEIRO|0", "Sangria( 10,5, , SANGRIA, DINHEIRO )"},
           Caso{false, "", "", "", "Suprimento 10.5||SUPRIMENTO|DINHEIRO|0",
                "Suprimento( 10,5, , SUPRIMENTO, DINHEIRO )"},
           Caso{true, "Ok  ", " ", " ", "Sangria 10.5|Ok| | |0", "Sangria( 10,5, Ok,  ,   )"},
           Caso{false, "Ção", "TROCO", "PIX", "Suprimento 10.5|\xC7\xE3o|TROCO|PIX|0",
                "Suprimento( 10,5, Ção, TROCO, PIX )"},
       }) {
    SCOPED_TRACE(c.enviado);
    if (c.sangria)
      ecf->Sangria(10.5_pdv, c.obs, c.cnf, c.fpg, 0);
    else
      ecf->Suprimento(10.5_pdv, c.obs, c.cnf, c.fpg, 0);
    EXPECT_EQ(espiao->chamadas.back(), c.enviado);
    EXPECT_EQ(espiao->rotulos.back(), c.rotulo);
  }
  EXPECT_EQ(ecf->EstornaCCD(true), 3);
  EXPECT_EQ(espiao->rotulos.back(), "EstornaCCD( -1 )");
  EXPECT_EQ(ecf->EstornaCCD(false), 1);
}

// --- fiscal tables -----------------------------------------------------------------------------

TEST_F(Componente, BuscasNasTabelas) {
  Ativo();
  ecf->CarregaAliquotas();
  ecf->CarregaFormasPagamento();
  ecf->CarregaComprovantesNaoFiscais();
  // The loads above have labels of their own. Emptying the waiting label first means that what is
  // read afterwards was written by the look-up.
  ecf->ComandoLOG("");
  const auto forma = ecf->AchaFPGIndice(" 01 ");
  ASSERT_TRUE(forma);
  EXPECT_EQ(forma->Descricao, "DINHEIRO");
  EXPECT_EQ(ecf->ECF().ComandoLOG(), "AchaFPGIndice( 01 )");
  struct Caso {
    std::function<bool()> busca;
    std::string rotulo;
  };
  // Each function answers true when the look-up ends as the row expects, whether that is a match
  // or none, so a failed search is checked for its label in the same way as a successful one.
  for (const Caso& c : {
           Caso{[&] { return !!ecf->AchaFPGDescricao("car", false, true, false); }, "AchaFPGDescricao( car, 0, -1, 0 )"},
           Caso{[&] { return !ecf->AchaFPGDescricao("PIX", true, true, true); }, "AchaFPGDescricao( PIX, -1, -1, -1 )"},
           Caso{[&] { return !!ecf->AchaCNFIndice(" 02"); }, "AchaCNFIndice( 02 )"},
           Caso{[&] { return !ecf->AchaCNFDescricao("X", true, false); }, "AchaCNFDescricao( X, -1, 0 )"},
           Caso{[&] { return !ecf->AchaICMSAliquota(platform::Decimal::Parse("7"), 'S'); }, "AchaICMSAliquota( 7 , S )"},
       }) {
    ecf->ComandoLOG("");
    EXPECT_TRUE(c.busca()) << c.rotulo;
    EXPECT_EQ(ecf->ECF().ComandoLOG(), c.rotulo);
    // Inside another operation the look-up keeps that operation's label.
    ecf->ComandoLOG("Outra");
    c.busca();
    EXPECT_EQ(ecf->ECF().ComandoLOG(), "Outra");
  }
}

TEST_F(Componente, DescricoesNaPaginaDaImpressora) {
  Ativo();
  ecf->SetPaginaDeCodigo(850);
  espiao->descricaoLida = "\xC7O";  // code 850's capital A with tilde
  ecf->CarregaRelatoriosGerenciais();
  EXPECT_EQ(ecf->RelatoriosGerenciais()->GetObject(0)->Descricao, "ÃO");
  EXPECT_EQ(espiao->rotulos.back(), "CarregaRelatoriosGerenciais");

  // ProgramaFormaPagamento changes its argument: the description comes back in the printer's code
  // page, 80 and C7, so a caller that needs the original text has to keep a copy. The label is
  // written from the text as it was.
  std::string descricao = "ÇÃ";
  ecf->ProgramaFormaPagamento(descricao, true, "04");
  EXPECT_EQ(platform::Utf8ToAnsi(descricao), "\x80\xC7");
  EXPECT_EQ(espiao->chamadas.back(), "ProgramaFormaPagamento \x80\xC7|1|04");
  EXPECT_EQ(espiao->rotulos.back(), "ProgramaFormaPagamento( ÇÃ , -1 , 04 )");
}

// --- footer texts ------------------------------------------------------------------------------

TEST_F(Componente, TextosDoRodape) {
  auto& r = ecf->InfoRodapeCupom();
  EXPECT_EQ(ecf->GetRodapePaf(), "");

  r.SetMD5("abc");
  r.PreVenda = "12";
  r.Dav = "34";
  EXPECT_EQ(ecf->GetRodapePaf(), "MD-5:abcPV12DAV34");
  r.NotaLegalDF().Imprimir = true;
  ecf->IdentificaConsumidor("111", "Ana", "");
  // At this point the footer still has to carry the consumer's lines, so a line break follows the
  // first 18 characters. Once the consumer counts as sent those lines go, and the NL mark appears
  // between the digest and PV12.
  EXPECT_EQ(ecf->GetRodapePaf().substr(0, 18), "MD-5:abcPV12DAV34\n");  // the consumer is not sent yet
  ecf->Consumidor().SetEnviado(true);
  EXPECT_EQ(ecf->GetRodapePaf().substr(0, 21), "MD-5:abc\"NL\"PV12DAV34");
  r.NotaLegalDF().Imprimir = false;
  r.SetMD5("");
  r.PreVenda = r.Dav = "";

  r.Restaurante().Imprimir = true;
  r.Restaurante().Mesa = "5";
  EXPECT_EQ(ecf->GetRodapePaf(), "Mesa 5 – SEM EMISSÃO DE CONFERÊNCIA DE MESA");
  // Numbers are padded to fixed widths: the printer to three digits, the order number to six and
  // the CER to four.
  r.Restaurante().ECF = "2";
  r.Restaurante().COO = 123;
  EXPECT_EQ(ecf->GetRodapePaf(), "ECF:002 - Conf. de Mesa – COO:000123");
  r.Restaurante().CER = 7;
  // The restaurant text brings its own leading line break. GetRodapePaf, asked for the same data,
  // returns it without that break when nothing stands before it.
  EXPECT_EQ(ecf->GetRodapeRestaurante(), "\nECF:002 - Conf. de Mesa - CER:0007 – COO:000123");

  r.Imposto().ValorAproximado = 1.5_pdv;
  EXPECT_EQ(ecf->GetRodapePaf(), "ECF:002 - Conf. de Mesa - CER:0007 – COO:000123\nVal.Aprox.Impostos R$1,50(15,00%)");
  r.Restaurante().Imprimir = false;

  r.Imposto().Fonte = "IBPT";
  r.Imposto().ValorAproximado = 1234.5_pdv;
  // The share is 1234.50 of 10000, or 12.345 percent, and prints as 12,35. The rule of ties to the
  // even neighbour used for amounts would have given 12,34.
  espiao->subtotal = 10000;
  EXPECT_EQ(ecf->GetRodapeImposto(), "Val.Aprox.Impostos R$1.234,50(12,35%) Fonte:IBPT");
  espiao->subtotal = 0;  // the sale still closes
  EXPECT_EQ(ecf->GetRodapeImposto(), "Val.Aprox.Impostos R$1.234,50(0,00%) Fonte:IBPT");
  // The POS's pattern takes the amount and the percentage; one it cannot fill fails before
  // the subtotal is read.
  espiao->subtotal = 10000;
  // The amount fills the first placeholder without a thousands separator, unlike the built-in
  // text, which shows 1.234,50. The doubled percent sign prints a single one.
  r.Imposto().Texto = "Trib aprox R$ %.2f (%.2f%%) Fonte IBPT";
  EXPECT_EQ(ecf->GetRodapeImposto(), "Trib aprox R$ 1234,50 (12,35%) Fonte IBPT");
  r.Imposto().Texto = "Tributos 100% %s %.2f %n";
  espiao->chamadas.clear();
  EXPECT_THROW(ecf->GetRodapeImposto(), EZUZiECFErro);
  EXPECT_TRUE(espiao->chamadas.empty());
  // A zero amount means that there is no tax line, whatever pattern is set; the broken pattern
  // above is still in place and no longer throws.
  r.Imposto().ValorAproximado = 0_pdv;
  EXPECT_EQ(ecf->GetRodapeImposto(), "");
}

TEST_F(Componente, ProgramasEstaduais) {
  auto& r = ecf->InfoRodapeCupom();
  espiao->subtotal = 10.5;
  r.MinasLegal = true;
  // The amount is given in cents without a separator, so 10.50 becomes 1050, and the taxpayer
  // number loses its punctuation.
  EXPECT_EQ(ecf->GetRodapeUF(), "\nMINAS LEGAL: 12345678000190 02012025 1050");
  // MinasLegal is still on here: when both are set, only the CUPOM MANIA text is produced. Its
  // long number has the date as 020125 inside it and the printer's 002 at the end.
  r.CupomMania = true;
  EXPECT_EQ(ecf->GetRodapeUF(),
            "\nCUPOM MANIA, CONCORRA A PRÊMIOS\nENVIE SMS P/ 6789: 12345678020125000123002"
            "\nPROCON: Av. Rio Branco, 25 - Centro–RJ. Tel: 151\nALERJ - Rua da Alfandega, 8 - Tel. 0800 2827060");
  r.CupomMania = r.MinasLegal = false;
  r.ParaibaLegal = true;
  EXPECT_EQ(ecf->GetRodapeUF(),
            "\nPARAÍBA LEGAL – RECEITA CIDADÃ\nTORPEDO PREMIADO:\n123456789012 02012025 000123 1050");
  r.ParaibaLegal = false;
  r.NotaLegalDF().Imprimir = true;
  r.NotaLegalDF().ValorICMS = 1203.5_pdv;
  r.NotaLegalDF().ValorISS = 2_pdv;
  EXPECT_EQ(ecf->GetRodapeUF(), "\n<n>NOTA LEGAL:</n> ICMS = 1.203,50 ISS = 2,00");
}

// The footer's cents are counted on the subtotal's decimal: 10000000.03 is 1000000003 cents,
// where the double 10000000.03 times 100 is 1000000002.9999999, which a cut took for 1000000002.
TEST_F(Componente, OsCentavosDoRodapeVemDoSubtotalDecimal) {
  auto& r = ecf->InfoRodapeCupom();
  r.MinasLegal = true;
  // In the last pair, 0.29 times 100 as doubles is 28.999999999999996, which a cut would turn into
  // 28. The third has sixteen significant digits, one more than a text of fifteen digits could
  // carry.
  for (const auto& [subtotal, centavos] : {std::pair{10000000.03, "1000000003"}, std::pair{100000000000.01, "10000000000001"},
                                           std::pair{10000000000000.03, "1000000000000003"}, std::pair{0.29, "29"}}) {
    espiao->subtotal = subtotal;
    EXPECT_EQ(ecf->GetRodapeUF(), std::string("\nMINAS LEGAL: 12345678000190 02012025 ") + centavos) << subtotal;
  }
  r.MinasLegal = false;
}

// --- tags --------------------------------------------------------------------------------------

TEST_F(Componente, TagsSemSequenciaDoModelo) {
  struct Caso {
    std::string texto;
    int colunas;
    bool ignorar;
    std::string esperado;
  };
  const std::string sessenta(60, 'y');
  // Centring splits the free columns and gives the odd one to the right: 48 less 5 leaves 43, so
  // 21 and 22; at 40 columns it is 17 and 18. Text wider than the line is cut to the width. With
  // the tags ignored, bold disappears, but centring and ruled lines still take effect, since they
  // are made of plain characters and need no printer sequence.
  for (const Caso& c : {Caso{"</linha_dupla>", 48, false, std::string(48, '=')},
                        Caso{"</linha_dupla>", 48, true, std::string(48, '=')},
                        Caso{"</linha_simples>", 40, false, std::string(40, '-')},
                        Caso{"<ce>abcde</ce>", 48, false, std::string(21, ' ') + "abcde" + std::string(22, ' ')},
                        Caso{"<ce>abcde</ce>", 40, true, std::string(17, ' ') + "abcde" + std::string(18, ' ')},
                        Caso{"<ad>ab</ad>", 5, false, "   ab"},
                        Caso{"<ae>ab</ae>", 5, false, "ab   "},
                        Caso{"<ad>" + sessenta + "</ad>", 48, false, std::string(48, 'y')},
                        Caso{"a<n>b</n>", 48, true, "ab"},
                        Caso{"</pular_linhas>", 48, false, std::string(7, '\n')}}) {
    espiao->fpColunas = c.colunas;
    ecf->SetIgnorarTagsFormatacao(c.ignorar);
    EXPECT_EQ(ecf->DecodificarTagsFormatacao(c.texto), c.esperado) << c.texto;
  }
  ecf->SetIgnorarTagsFormatacao(false);
  EXPECT_EQ(ecf->DecodificarTagsFormatacao("Ação"), "Acao");  // no code page: accents go
}

// --- managerial reports and linked receipts ---------------------------------------------------

size_t Ocorrencias(const std::string& texto, const std::string& parte) {
  size_t n = 0;
  // Matches do not overlap, because each search starts after the one before. The part looked for
  // must not be empty, or the position would never move on.
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + parte.size())) ++n;
  return n;
}

// 22 short lines and, sixth, one of 100 characters: 25 lines of 48 columns once fitted.
std::string TextoDe25Linhas() {
  std::string texto;
  // The long line takes 48, 48 and 4 columns, three lines in all, which with the 22 short ones
  // makes 25.
  for (int i = 0; i < 23; ++i) texto += (i == 5 ? std::string(100, 'x') : "linha " + std::to_string(i)) + "\r\n";
  return texto;
}

TEST_F(Componente, RelatorioEmBlocos) {
  Ativo();
  std::string cem;
  for (int i = 0; i < 100; ++i) cem += std::string(60, 'a') + "\n";
  ecf->LinhaRelatorioGerencial(cem, 2);
  // No limit: one command with the text as given, not fitted to the 48 columns.
  EXPECT_EQ(espiao->chamadas, std::vector<std::string>{"LinhaRelatorioGerencial " + cem + "|2"});

  // A limit of 10 turns the report into blocks of 10, 10 and 5 lines. The limit counts lines after
  // fitting, so the long line uses three of the first ten.
  ecf->SetMaxLinhasBuffer(10);
  espiao->chamadas.clear();
  espiao->rotulos.clear();
  ecf->LinhaRelatorioGerencial(TextoDe25Linhas(), 0);
  ASSERT_EQ(espiao->chamadas.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Ocorrencias(espiao->chamadas[i], "\n"), i < 2 ? 10u : 5u) << espiao->chamadas[i];
    // In blocks the line ends are bare line feeds. The linked receipt below keeps CR LF instead,
    // so the two commands have to be counted differently.
    EXPECT_EQ(Ocorrencias(espiao->chamadas[i], "\r"), 0u);
  }
  // The long line was wrapped at the columns before the cut.
  EXPECT_NE(espiao->chamadas[0].find("linha 4\n" + std::string(48, 'x') + "\n" + std::string(48, 'x') + "\nxxxx\n"),
            std::string::npos);
  EXPECT_EQ(espiao->rotulos[2], "LinhaRelatorioGerencial( \"linha 18\nlinha 19\nlinha 20\nlinha 21\nlinha 22\n\", 0 )");

  espiao->chamadas.clear();
  espiao->rotulos.clear();
  ecf->LinhaCupomVinculado(TextoDe25Linhas());
  ASSERT_EQ(espiao->chamadas.size(), 4u);
  // A linked receipt sends its first line alone and the rest in blocks: 1, 10, 10 and 4 make the
  // same 25 lines.
  const size_t linhas[] = {1, 10, 10, 4};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Ocorrencias(espiao->chamadas[i], "\r\n"), linhas[i]) << espiao->chamadas[i];
    EXPECT_EQ(espiao->chamadas[i].substr(espiao->chamadas[i].size() - 2), "\r\n");
  }
  EXPECT_EQ(espiao->chamadas[0], "LinhaCupomVinculado linha 0\r\n");
  EXPECT_EQ(espiao->rotulos[0], "LinhaCupomVinculado( linha 0\r\n )");
}

TEST_F(Componente, BlocoDoRelatorioRecusado) {
  struct Caso {
    const char* nome;
    DUVIvUZEEstado estado;
    bool falhaEstado;
    int falhas;
    std::vector<std::string> chamadas;
    std::string erro;  // empty: the caller sees success
    std::string classe;
  };
  const std::string bloco = "LinhaRelatorioGerencial linha\n|0";
  // After a refused block the component reads the printer's state. If the printer is free, the
  // report was closed under it, so it is opened again and the block is sent once more. If the
  // report is still open, or the state cannot be read, nothing is sent again and the caller gets
  // an error. When the second attempt fails too, the message is still that of the first refusal,
  // but the class is the driver's.
  for (const Caso& c : {
           Caso{"relatorio fechado pela impressora", estLivre, false, 1,
                {bloco, "GetEstado", "AbreRelatorioGerencial 7", bloco}, "", ""},
           Caso{"relatorio ainda aberto", estRelatorio, false, 1, {bloco, "GetEstado"}, "bloco recusado 1",
                "EZUZiECFErro"},
           Caso{"estado sem resposta", estLivre, true, 1, {bloco, "GetEstado"}, "bloco recusado 1", "EZUZiECFErro"},
           Caso{"segunda tentativa recusada", estLivre, false, 2,
                {bloco, "GetEstado", "AbreRelatorioGerencial 7", bloco}, "bloco recusado 1", "EZUZiECFSemResposta"},
       }) {
    SCOPED_TRACE(c.nome);
    Ativo();
    ecf->SetMaxLinhasBuffer(10);
    ecf->SetTimeOut(3);
    // The index 7 has to be remembered from here, as it is what the recovery uses to open the
    // report again.
    ecf->AbreRelatorioGerencial(7);
    EXPECT_EQ(espiao->rotulos.back(), "AbreRelatorioGerencial");
    espiao->chamadas.clear();
    espiao->rotulos.clear();
    // The faults are set only now, so that activation and the opening of the report run against a
    // healthy printer.
    espiao->estado = c.estado;
    espiao->falhaEstado = c.falhaEstado;
    espiao->falhasLinhaRelatorio = c.falhas;
    std::string erro, classe;
    try {
      ecf->LinhaRelatorioGerencial("linha", 0);
    } catch (const platform::Exception& e) {
      erro = e.Message();
      classe = e.ClassName();
    }
    EXPECT_EQ(espiao->chamadas, c.chamadas);
    EXPECT_EQ(erro, c.erro);
    EXPECT_EQ(classe, c.classe);
    // The state read after a refusal gets at least 5 for its time-out, even though 3 is
    // configured. The 3 must be back afterwards, whether the recovery worked or not.
    EXPECT_EQ(espiao->timeOutNoEstado, 5);
    EXPECT_EQ(ecf->TimeOut(), 3);
    ecf->Desativar();
    // The rows share one fixture and one spy, so the faults are taken off before the next row
    // activates the component.
    espiao->falhaEstado = false;
    espiao->estado = estLivre;
    espiao->falhasLinhaRelatorio = 0;
  }
}

TEST_F(Componente, CupomVinculadoERelatorioInteiro) {
  Ativo();
  ecf->AbreCupomVinculado("123", " 02 ", 10.125_pdv);
  ecf->AbreCupomVinculado("124", "02 ", " 01", 0.135_pdv);
  // The form without a second code leaves that field empty in the recorded call. Codes are
  // trimmed, and both amounts are ties that go to the even cent: 10.12 down, 0.14 up.
  EXPECT_EQ(espiao->chamadas,
            (std::vector<std::string>{"AbreCupomVinculado 123|02||10.12", "AbreCupomVinculado 124|02|01|0.14"}));
  EXPECT_EQ(espiao->rotulos[0], "AbreCupomVinculado( 123 , 02 , 10,12 )");
  EXPECT_EQ(espiao->rotulos[1], "AbreCupomVinculado( 124 , 02 , 01 , 0,14 )");
  espiao->chamadas.clear();
  espiao->rotulos.clear();
  ecf->SetExibeMensagem(false);
  ecf->RelatorioGerencial({"um", "dois"}, 1, 3);
  // An earlier report is closed first, in case one was left open. No line limit is set here, so
  // both lines travel in one command, joined by CR LF and not fitted to the columns.
  EXPECT_EQ(espiao->chamadas, (std::vector<std::string>{"FechaRelatorio", "AbreRelatorioGerencial 3",
                                                        "LinhaRelatorioGerencial um\r\ndois|0", "FechaRelatorio"}));
  EXPECT_EQ(espiao->rotulos[0], "FechaRelatorio");
  EXPECT_EQ(espiao->rotulos[1], "AbreRelatorioGerencial");
}

// --- drawer, cheque, raw command, identification and signing ----------------------------------

TEST_F(Componente, ChequeNumaLinhaEArredondado) {
  Ativo();
  ecf->ImprimeCheque("001", platform::Decimal::Parse("0.125"), "Ana", "Rio", platform::EncodeDate(2025, 2, 28), "linha 1\r\nlinha 2\nlinha 3  ");
  // Line breaks in the note are removed rather than replaced by blanks, so its lines run together,
  // and the trailing blanks go. The date travels as a number, and the spy writes it through the
  // same formatting as used here.
  EXPECT_EQ(espiao->chamadas.back(),
            "ImprimeCheque 001|0.12|Ana|Rio|" + DriverEspiao::N(platform::EncodeDate(2025, 2, 28)) +
                "|linha 1linha 2linha 3");
  EXPECT_EQ(espiao->rotulos.back(), "ImprimeCheque( 001 , 0,12 , Ana , Rio , 28/02/2025 , linha 1linha 2linha 3 )");
}

TEST_F(Componente, IdentificaPAF) {
  struct Caso {
    std::string md5, enviado;
  };
  Ativo();
  // The mark before the digest is recognised in several spellings and in either case, then
  // replaced by "MD-5:". The digest's own letters keep their case, and an empty digest gets no
  // mark. The label shows the text as it was passed.
  for (const Caso& c : {Caso{"md5:ABCDEF0123", "MD-5:ABCDEF0123"}, Caso{"MD-5:abcdef0123", "MD-5:abcdef0123"},
                        Caso{"", ""}, Caso{"Md5ABC", "MD-5:ABC"}}) {
    ecf->IdentificaPAF("VEXOLL 1.0", c.md5);
    EXPECT_EQ(espiao->chamadas.back(), "IdentificaPAF VEXOLL 1.0|" + c.enviado) << c.md5;
    EXPECT_EQ(espiao->rotulos.back(), "IdentificaPAF(VEXOLL 1.0 , " + c.md5 + ")");
  }
  // The printer kept the digest, so the footer must not repeat it. The footer takes it only when
  // the printer cannot or must not hold it, as the two cases below show.
  EXPECT_EQ(ecf->InfoRodapeCupom().MD5(), "");

  // A printer that cannot keep it: no error, and the next coupon's footer carries it.
  espiao->falhaPAF = true;
  EXPECT_NO_THROW(ecf->IdentificaPAF("VEXOLL 1.0", "md5:ABCDEF0123"));
  ecf->FechaCupom("Fim", 0);
  EXPECT_EQ(espiao->chamadas.back().rfind("FechaCupom MD-5:ABCDEF0123\n", 0), 0u) << espiao->chamadas.back();

  // Nota Legal: the printer gets nothing to keep, the footer gets the digest.
  espiao->chamadas.clear();
  ecf->InfoRodapeCupom().NotaLegalDF().Imprimir = true;
  EXPECT_NO_THROW(ecf->IdentificaPAF("VEXOLL 1.0", "MD5:FEDC"));
  // The command still goes out, but with both fields blank.
  EXPECT_EQ(espiao->chamadas, std::vector<std::string>{"IdentificaPAF |"});
  EXPECT_EQ(ecf->InfoRodapeCupom().MD5(), "FEDC");
}

TEST_F(Componente, IdentificaOperadorRecusadoFicaPendente) {
  Ativo();
  ecf->SetOperador("ANA");
  espiao->falhaOperador = true;
  EXPECT_THROW(ecf->IdentificaOperador("ANA"), EZUZiECFSemResposta);
  // A refused name is not taken over: ANA remains the operator and remains pending, even after BIA
  // was tried.
  EXPECT_THROW(ecf->IdentificaOperador("BIA"), EZUZiECFSemResposta);
  EXPECT_TRUE(ecf->IdentificarOperador());
  EXPECT_EQ(ecf->Operador(), "ANA");
  espiao->falhaOperador = false;
  espiao->chamadas.clear();
  // A pending identification is retried before the coupon is opened, so the coupon is printed
  // under the right operator.
  ecf->AbreCupom("", "", "", false);
  EXPECT_EQ(espiao->chamadas, (std::vector<std::string>{"IdentificaOperador ANA", "AbreCupom preVenda=0"}));
  EXPECT_FALSE(ecf->IdentificarOperador());
}

TEST_F(Componente, EnviaComandoComTempoMinimo) {
  test::PtyPeer porta;
  // A pseudo-terminal gives the component a port that can really be opened; the spy still answers
  // the commands.
  ecf->SetPorta(porta.slave());
  Ativo();
  ecf->SetTimeOut(3);
  EXPECT_EQ(ecf->EnviaComando("X", 9), "resposta");
  EXPECT_EQ(espiao->rotulos.back(), "EnviaComando( X, 9 )");
  espiao->falhaComando = true;
  // The larger time-out applies to one command only. It must be undone when the command throws as
  // well, which is why the failing call comes before the check for 3.
  EXPECT_THROW(ecf->EnviaComando("Y", 9), EZUZiECFSemResposta);
  EXPECT_EQ(espiao->chamadas, (std::vector<std::string>{"EnviaComando X 9", "EnviaComando Y 9"}));
  EXPECT_EQ(ecf->TimeOut(), 3);
  // A shorter time-out than the device's leaves the device's.
  espiao->falhaComando = false;
  ecf->EnviaComando("Z", 1);
  EXPECT_EQ(espiao->chamadas.back(), "EnviaComando Z 3");
}

TEST_F(Componente, AssinaArquivoTrocaOEADQueJaTinha) {
  test::TempDir dir;
  const std::string arquivo = dir / "paf.txt";
  test::WriteFile(arquivo, "N1 dados\r\nN9 fim\r\n");
  const char* anterior = std::getenv(kVarChavePrivadaPadraoEAD);
  // The text is copied because setenv may invalidate the pointer that getenv returned. From here
  // on the pointer serves only to tell whether the variable was set.
  const std::string guardada = anterior ? anterior : "";
  ::setenv(kVarChavePrivadaPadraoEAD, test::SharedRsaKeys().PrivatePem.c_str(), 1);
  EXPECT_TRUE(ecf->AssinaArquivoComEAD(arquivo));
  // Signing again must replace the first EAD line. Appending a second one would also sign the old
  // signature as if it were data.
  EXPECT_TRUE(ecf->AssinaArquivoComEAD(arquivo));
  // The variable belongs to the whole process, so it is restored before the file is checked. The
  // two calls above use EXPECT, not ASSERT, and a false result therefore cannot skip this step.
  if (anterior)
    ::setenv(kVarChavePrivadaPadraoEAD, guardada.c_str(), 1);
  else
    ::unsetenv(kVarChavePrivadaPadraoEAD);
  const std::string assinado = test::ReadFile(arquivo);
  // Lines, not bare "EAD": the signature's hexadecimal digits can spell it.
  EXPECT_EQ(Ocorrencias(assinado, "\r\nEAD"), 1u);
  EXPECT_EQ(assinado.rfind("N1 dados\r\nN9 fim\r\nEAD", 0), 0u);
  EXPECT_TRUE(test::OpensslAcceptsEad(arquivo));
}

// --- printer discovery -------------------------------------------------------------------------

// A spy that notes every activation attempt as "model port" in a list shared by all models.
class DriverBusca : public DriverEspiao {
 public:
  DriverBusca(IZUZiECFComponente* owner, DUVIvUZEModelo modelo, std::string porta, std::vector<std::string>* tentativas)
      : DriverEspiao(owner), tentativas_(tentativas) {
    // The model's name is set here because one class plays every model; the shared list could not
    // tell the attempts apart otherwise.
    fpModeloStr = ModeloToStr(modelo);
    portaQueResponde = std::move(porta);
  }
  void Ativar() override {
    // The attempt is noted before the base class runs, so that one ending in an exception is
    // listed too.
    tentativas_->push_back(fpModeloStr + " " + Device()->GetPorta());
    DriverEspiao::Ativar();
  }

 private:
  // Not owned: the list has to outlive every driver that writes to it.
  std::vector<std::string>* tentativas_;
};

TEST(BuscaDoECF, ModelosEPortas) {
  struct Caso {
    const char* nome;
    std::vector<DUVIvUZEModelo> modelos;  // the models this system has drivers for
    DUVIvUZEModelo responde;              // the one answering on COM2 (ecfNenhum: none)
    DUVIvUZEModelo inicial;
    const char* porta;
    int chamada;  // 0: AcharECF(false, false); 1: AcharPorta; 2: AcharECF(true, true)
    bool achou;
    std::vector<std::string> tentativas;
    DUVIvUZEModelo modeloFinal;
    const char* portaFinal;
    std::vector<std::string> linhas;  // the search's own log lines
  };
  // In a full search each model is tried on every port before the next model, in the order of the
  // enumeration, and the first answer ends it: Epson on COM2 is the sixth attempt. A named port is
  // the only one tried. When nobody answers a full search, the model ends as ecfNenhum and the
  // port as "procurar", not as the values it started from, whereas a failed port search keeps
  // both.
  const std::vector<Caso> casos = {
      {"sem nada a procurar", {ecfDaruma}, ecfDaruma, ecfDaruma, "COM2", 0, false, {}, ecfDaruma, "COM2", {}},
      {"porta nomeada", {ecfDaruma}, ecfNenhum, ecfDaruma, "COM3", 1, false, {"ecfDaruma COM3"}, ecfDaruma, "COM3",
       {"AcharPorta( 1 )"}},
      {"procurar", {ecfDaruma}, ecfNenhum, ecfDaruma, "Procurar", 1, false,
       {"ecfDaruma COM1", "ecfDaruma COM2"}, ecfDaruma, "Procurar", {"AcharPorta( 1 )"}},
      {"modelo e porta", {ecfBematech, ecfDaruma, ecfEpson}, ecfEpson, ecfNenhum, "COM1", 2, true,
       {"ecfBematech COM1", "ecfBematech COM2", "ecfDaruma COM1", "ecfDaruma COM2", "ecfEpson COM1", "ecfEpson COM2"},
       ecfEpson, "COM2",
       {"AcharECF:  ProcuraModelo ProcuraPorta", "AcharPorta( 1 )", "AcharPorta( 1 )", "AcharPorta( 1 )"}},
      {"ninguém responde", {ecfSweda, ecfEpson}, ecfNenhum, ecfDaruma, "COM1", 2, false,
       {"ecfSweda COM1", "ecfSweda COM2", "ecfEpson COM1", "ecfEpson COM2"}, ecfNenhum, "procurar",
       {"AcharECF:  ProcuraModelo ProcuraPorta", "AcharPorta( 1 )", "AcharPorta( 1 )"}},
  };
  // The port list is replaced for the whole program, so the test does not depend on the machine's
  // serial ports. Reset at the end brings the real list back.
  PortasSeriaisECF().Set([] { return std::vector<std::string>{"COM1", "COM2"}; });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> tentativas;
    std::map<DUVIvUZEModelo, TFabricaDriverECF> antes;
    // Every real model is registered anew, not only those of the row: a model outside the row gets
    // an empty factory, so no actual driver can join the search.
    for (int32_t m = static_cast<int32_t>(ecfBematech); m < static_cast<int32_t>(ecfECFVirtual); ++m) {
      const auto modelo = static_cast<DUVIvUZEModelo>(m);
      TFabricaDriverECF fabrica;
      // The factory captures the model by value, since the loop variable is gone by the time the
      // search calls it. The row and the list of attempts are captured by reference and must
      // outlive the component.
      if (std::find(c.modelos.begin(), c.modelos.end(), modelo) != c.modelos.end())
        fabrica = [&, modelo](IZUZiECFComponente* owner) {
          return std::make_unique<DriverBusca>(owner, modelo, modelo == c.responde ? "COM2" : "nenhuma", &tentativas);
        };
      // Registering returns the former factory, which is kept for the restoration after the row.
      antes[modelo] = RegistraDriverECF(modelo, fabrica);
    }
    {
      // The block makes the component, and with it the last driver, go away before the factories
      // are restored. The log is declared first because the component's handler refers to it.
      std::vector<std::string> log;
      DUVIvUZE ecf;
      ecf.SetOnGravarLog([&](const std::string& linha, bool& tratado) {
        // Lines from activation are left out, so the table lists the search's own lines only.
        if (linha.rfind("Achar", 0) == 0) log.push_back(linha);
        tratado = true;
      });
      ecf.SetModelo(c.inicial);
      ecf.SetPorta(c.porta);
      ecf.SetTimeOut(7);
      ecf.SetRetentar(true);
      const bool achou = c.chamada == 0   ? ecf.AcharECF(false, false, 1)
                         : c.chamada == 1 ? ecf.AcharPorta(1)
                                          : ecf.AcharECF(true, true, 1);
      EXPECT_EQ(achou, c.achou);
      EXPECT_EQ(tentativas, c.tentativas);
      EXPECT_EQ(ecf.Modelo(), c.modeloFinal);
      EXPECT_EQ(ecf.Porta(), c.portaFinal);
      EXPECT_FALSE(ecf.Ativo());
      EXPECT_EQ(log, c.linhas);
      // Whatever the search used while probing, the time-out, the retry flag and the two searching
      // flags must read as they did before, after success and failure alike.
      EXPECT_EQ(ecf.TimeOut(), 7);
      EXPECT_TRUE(ecf.Retentar());
      EXPECT_FALSE(ecf.ProcurandoPorta());
      EXPECT_FALSE(ecf.ProcurandoECF());
    }
    for (auto& [modelo, fabrica] : antes) RegistraDriverECF(modelo, fabrica);
  }
  PortasSeriaisECF().Reset();
}

TEST_F(Componente, AcharPortaDeixaOComponenteAtivoNaPortaQueResponde) {
  PortasSeriaisECF().Set([] { return std::vector<std::string>{"COM1", "COM2", "COM3"}; });
  // The word is accepted in lower case here and with a capital in the tests above.
  ecf->SetPorta("procurar");
  espiao->portaQueResponde = "COM2";
  EXPECT_TRUE(ecf->AcharPorta(0));
  PortasSeriaisECF().Reset();
  // Unlike AcharECF in the table above, which leaves the component inactive even on success, a
  // port search that succeeds keeps the connection open and stores the port that answered.
  EXPECT_TRUE(ecf->Ativo());
  EXPECT_EQ(ecf->Porta(), "COM2");
  EXPECT_EQ(espiao->chamadas.front(), "Ativar COM1");
}

}  // namespace
}  // namespace vx::fiscalprinter
