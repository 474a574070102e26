#include "fiscalprinter/drivers/yanco/yanco.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <thread>

#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/impressora_fake_teste.h"
#include "fiscalprinter/service/venda_soap.h"
#include "platform/text.h"
#include "support/fake_yanco.h"
#include "support/test_support.h"
#include "support/decimal_pdv.h"

namespace vx::fiscalprinter::testing {
namespace yanco_casos {

using test::ImpressoraFake;
using test::PayloadYanco;
using test::RespostaFake;

std::string YcHex(const std::string& bytes) { return platform::BytesToHex(bytes); }

// The frames the driver sent, byte for byte.
std::vector<std::string> YcQuadros(const ImpressoraFake& impressora) {
  std::vector<std::string> r;
  for (const auto& p : impressora.Fio())
    if (p.Recebido && !p.Bytes.empty() && p.Bytes[0] == '\x02') r.push_back(p.Bytes);
  return r;
}

TEST(YancoQuadro, SequenceChecksumAndEndOfAnswer) {
  ComponenteTeste componente;
  DUVIvUZEYanco driver(&componente);
  EXPECT_EQ(driver.GetModeloStr(), "Yanco");
  EXPECT_EQ(componente.device.GetHandShake(), devices::hsRTS_CTS);
  EXPECT_EQ(YcHex(driver.PreparaCmd("1FZUZI")), "0230303031" "31465A555A49" "03028F");
  // STX + "0001" + 572 'z' + 12h + ETX: a byte sum of 70,000, kept modulo 65,536.
  driver.SetSeq(0);
  const std::string q = driver.PreparaCmd(std::string(572, 'z') + "\x12");
  EXPECT_EQ(YcHex(q.substr(q.size() - 2)), "1170");
  driver.SetSeq(9998);
  EXPECT_EQ(driver.PreparaCmd("25").substr(1, 4), "9999");
  EXPECT_EQ(driver.PreparaCmd("25").substr(1, 4), "0001");
  platform::TDateTime limite;
  const std::pair<std::string, bool> fins[] = {
      {"\x02" "0001" "00" "\x03" "ab", false},      // 10 characters: never complete
      {"\x02" "0001" "00" "0" "\x03" "ab", true},   // 11, ETX third from the end
      {"\x02" "0001" "00" "00" "ab" "\x03", false},
  };
  for (auto [r, completa] : fins) EXPECT_EQ(driver.VerificaFimLeitura(r, limite), completa) << YcHex(r);
}

class YancoSerial : public DriverNaFake<DUVIvUZEYanco> {
 protected:
  void SetUp() override { core::SetProgramFolderForTesting(pasta.Path()); }
  void Liga() override {
    LigaNaFake(test::CodecYanco(), test::PerfilYanco());
    driver->Ativar();
  }
  void TearDown() override {
    DriverNaFake::TearDown();
    core::SetProgramFolderForTesting("");
  }
  test::TempDir pasta;
};

TEST_F(YancoSerial, AnswersAndErrorCodes) {
  Liga();
  int32_t semPapel = 0;
  driver->SetOnErrorSemPapel([&](DUVIvUZEClass&) { ++semPapel; });
  const std::string erro = "EZUZiECFSemResposta: Erro retornado pela Impressora: Yanco\n\n";
  struct Caso {
    RespostaFake resposta;
    std::string resultado;  // or the error
    int32_t semPapel;
  };
  RespostaFake outraSeq = PayloadYanco("123");
  outraSeq.Retorno = "EE";
  const Caso casos[] = {
      {PayloadYanco("00"), "00", 0},
      {PayloadYanco("1234"), "1234", 0},
      {PayloadYanco("99"), erro + "Erro Código (99)", 0},
      {PayloadYanco("31"), erro + "Função não permitida após totalização", 0},
      {PayloadYanco("10"), "10", 1},
      {outraSeq, erro + "Retorno da Impressora inválido.", 0},
      {PayloadYanco(""), "EZUZiECFTimeOut: Impressora Yanco não está respondendo", 0},
  };
  for (const auto& c : casos) {
    impressora->RespondeUmaVez("34077", c.resposta);
    std::string r;
    const std::string e = ErroECF([&] { r = driver->GetNumCupom(); });
    EXPECT_EQ(e.empty() ? r : e, c.resultado);
    EXPECT_EQ(semPapel, c.semPapel) << c.resultado;
    semPapel = 0;
  }
}

TEST_F(YancoSerial, ARetryTheUserAcceptsWaitsForTheAcknowledgementAgain) {
  Liga();
  int32_t perguntas = 0;
  driver->SetOnMsgRetentar([&](const std::string& m, const std::string& situacao, bool& r) {
    ++perguntas;
    EXPECT_EQ(situacao, "LerACK");
    EXPECT_EQ(m.substr(0, m.find('\r')), "Impressora Yanco não responde (ACK = 0)");
    // Past the first attempt's deadline before the user answers.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    r = perguntas == 1;
  });
  RespostaFake mudo;
  mudo.Silencio = true;
  impressora->RespondeUmaVez("34077", mudo);
  impressora->RespondeUmaVez("34077", PayloadYanco("000123"));
  EXPECT_EQ(driver->GetNumCupom(), "000123");
  EXPECT_EQ(perguntas, 1);
}

TEST_F(YancoSerial, RefusalsBeforeAnythingIsSent) {
  Liga();
  const size_t antes = impressora->Comandos().size();
  EXPECT_EQ(ErroECF([&] { driver->VendeItem("1", "X", "14", 10000_pdv, 1_pdv, 0_pdv, "UN", "%", "D", 0); }),
            "EZUZiECFCMDInvalido: Quantidade deve ser inferior a 9999.");
  driver->CarregaFormasPagamento();
  const size_t depois = impressora->Comandos().size();
  EXPECT_EQ(ErroECF([&] { driver->AbreCupomVinculado("", "07", "", 1_pdv); }),
            "EZUZiECFErro: Forma de Pagamento: 07 não foi cadastrada.");
  EXPECT_EQ(impressora->Comandos().size(), depois);
  EXPECT_EQ(depois, antes + 1);
  ASSERT_EQ(driver->GetFormasPagamentos()->Count(), 2);
  EXPECT_EQ(driver->GetFormasPagamentos()->GetObject(1)->Descricao, "CARTAO");
  driver->CarregaAliquotas();
  ASSERT_EQ(driver->GetAliquotas()->Count(), 1);
  EXPECT_EQ(driver->GetAliquotas()->GetObject(0)->Indice, "01");
  EXPECT_DOUBLE_EQ(driver->GetAliquotas()->GetObject(0)->Aliquota.ToDouble(), 18);
  EXPECT_EQ(driver->GetNumCRO(), "0002");
  EXPECT_EQ(driver->GetNumCRZ(), "0010");
  EXPECT_EQ(driver->GetNumSerie(), "YC12345678");
  EXPECT_EQ(driver->GetNumVersao(), "01");
  EXPECT_EQ(driver->GetSubTotal(), platform::Decimal::Parse("15.5"));
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy hh:nn", driver->GetDataHora()), "15/03/2024 10:30");
  EXPECT_EQ(core::FormatDateTime("dd/mm/yyyy", driver->GetDataMovimento()), "15/03/2024");
  EXPECT_EQ(driver->GetEstado(), estLivre);
}

// --- over the fiscal printer service -----------------------------------------------------------

class YancoServico : public ServicoImpressoraFake {
 protected:
  YancoServico() : ServicoImpressoraFake(test::CodecYanco(), test::PerfilYanco()) {}
  std::string Ini() const {
    return core::TIniFile(core::GetPathAtual() + "/ZUZiECFYanco.ini").ReadString("Variaveis", "TotalPago", "?");
  }
  std::vector<std::string> Enviados(size_t desde) const {
    std::vector<std::string> r;
    const auto cmds = impressora.Comandos();
    for (size_t i = desde; i < cmds.size(); ++i)
      if (cmds[i].Codigo != "25" && cmds[i].Codigo.rfind("34", 0) != 0 && cmds[i].Codigo != "2E")
        r.push_back(cmds[i].Codigo + cmds[i].Campos[0]);
    return r;
  }
};

TEST_F(YancoServico, ActivationAnswersZUZI) {
  ASSERT_EQ(VendaSoap::Ativa("ecfYanco", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  const auto quadros = YcQuadros(impressora);
  ASSERT_FALSE(quadros.empty());
  EXPECT_EQ(YcHex(quadros[0]), "0230303031" "31465A555A49" "03028F");
  Retorno("ECF_Desativar");

  impressora.RespondeUmaVez("1F", PayloadYanco("ZUZ1"));
  EXPECT_EQ(VendaSoap::Ativa("ecfYanco", impressora.Porta()), "-1");
  EXPECT_EQ(VendaSoap::UltimoErro(), "Erro inicializando a impressora Yanco");
  EXPECT_EQ(Retorno("ECF_GetAtivo"), "0");
}

TEST_F(YancoServico, SaleWithDiscountPaymentsAndTheAmountPaidKept) {
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(VendaSoap::Ativa("ecfYanco", impressora.Porta()), "1") << VendaSoap::UltimoErro();
  const size_t inicio = impressora.Comandos().size();
  ASSERT_EQ(VendaSoap::AbreCupom(), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(Retorno("ECF_VendeItem",
                    "<Codigo>789</Codigo><Descricao>" + std::string(40, 'D') +
                        "</Descricao><AliquotaICMS>FF</AliquotaICMS><Qtd>1</Qtd><ValorUnitario>10</ValorUnitario>"
                        "<DescontoPorc>10</DescontoPorc><Unidade>UN</Unidade><TipoDescontoAcrescimo>%"
                        "</TipoDescontoAcrescimo><DescontoAcrescimo>D</DescontoAcrescimo>"
                        "<CodDepartamento>0</CodDepartamento>"),
            "1")
      << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::VendeItem("2", "PAO", "FF", 1, 6.5), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::Subtotaliza(0), "1") << VendaSoap::UltimoErro();
  const size_t aposSubtotal = impressora.Comandos().size();
  ASSERT_EQ(VendaSoap::Subtotaliza(-1), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Enviados(aposSubtotal), std::vector<std::string>{});
  ASSERT_EQ(VendaSoap::Paga("01", 10), "1") << VendaSoap::UltimoErro();
  ASSERT_EQ(VendaSoap::Paga("02", 5.5), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Ini(), "15,5");
  ASSERT_EQ(VendaSoap::Fecha("OBRIGADO"), "1") << VendaSoap::UltimoErro();
  EXPECT_EQ(Ini(), "0");

  const auto enviados = Enviados(inicio);
  ASSERT_EQ(enviados.size(), 7u) << ::testing::PrintToString(enviados);
  EXPECT_EQ(enviados[0], "130");
  EXPECT_EQ(enviados[1], "14" + std::string("789") + std::string(10, ' ') + "001 " + std::string(26, 'D') +
                             "000010000" "0001000" "000000010000" "14" "0");
  EXPECT_EQ(enviados[2], "18" + std::string(12, '0') + "1000" + "1");
  EXPECT_EQ(enviados[3].substr(0, 22), "142" + std::string(12, ' ') + "002 PAO");
  EXPECT_EQ(enviados[4], "1501" "0000000010000");
  EXPECT_EQ(enviados[5], "1502" "0000000005500");
  EXPECT_EQ(enviados[6].size(), 4u + 168u);
  EXPECT_EQ(enviados[6].substr(0, 12), "1600OBRIGADO");
}

}  // namespace yanco_casos
}  // namespace vx::fiscalprinter::testing
