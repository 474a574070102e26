// The build of the note model from the POS fixture's NFC-e, changed case by case: series,
// dates at midnight, the recipient's phone and e-mail, the payments with change and instant
// payments, additional information and the destination rate.
#include "invoice/builder/gerador_nfe.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "domain/docemitido_item.h"
#include "domain/pagamentos.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/pasta_programa_fixture.h"
#include "platform/exception.h"

namespace vx::invoice {
namespace {

namespace fs = std::filesystem;
using platform::Currency;

class GeradorNfeTest : public test_nfe::PastaProgramaTest {
 protected:
  void SetUp() override {
    PastaProgramaTest::SetUp();
    T_ = TransacaoNFCe();
    ASSERT_TRUE(T_);
  }
  domain::TDocEmitido& Doc() { return *T_->DocEmitido(); }

  TNFe& Gerar(platform::TDateTime emissao = platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 10, 0, 0, 0})) {
    gerador_ = std::make_unique<TGeradorNfe>("", "", 0, nullptr, enums::mdNFCe, false, "", "", "");
    const auto& emitente = Doc().Emitente();
    gerador_->GerarDocEmitidoEletronico(*emitente, *emitente->EnderecoList()->First(), emissao, emissao, 0, "", true,
                                        false, false, enums::TEnumER_VexollSistemas, *T_);
    return gerador_->ZuziNFe().NotasFiscais().Items(0).NFe();
  }
  std::string Falha() {
    try {
      Gerar();
    } catch (const platform::Exception& e) {
      return e.Message();
    }
    return "";
  }
  void Pagar(enums::TEnumTipoPagamento tipo, int valor, int troco, const std::string& autorizacao = "",
             bool entradaDeTroco = false) {
    if (!T_->ListaPagamentos()) T_->SetListaPagamentos(std::make_shared<core::TVexollList<domain::TPagamento>>());
    auto p = std::make_shared<domain::TPagamento>();
    p->SetTipoPagamento(tipo);
    p->SetValorPagamento(Currency::FromInt(valor));
    p->SetValorTroco(Currency::FromInt(troco));
    p->SetAutorizacaoCartao(autorizacao);
    p->SetBandeiraCartao(enums::bcVazio);
    p->SetTroco(entradaDeTroco);
    T_->ListaPagamentos()->Add(p);
  }

  std::shared_ptr<domain::TTransacao> T_;
  std::unique_ptr<TGeradorNfe> gerador_;
};

TEST_F(GeradorNfeTest, SeriesZeroIsAcceptedOthersThatAreNotNumbersAreNot) {
  Doc().SetSerieFiscal("0");
  EXPECT_EQ(Gerar().Ide.serie, 0);
  Doc().SetSerieFiscal("");
  EXPECT_EQ(Falha(), "Série fiscal não definida para o Documento! Contate o suporte.");
  Doc().SetSerieFiscal("A1");
  EXPECT_EQ(Falha(), "Série fiscal (A1) inválida, Verifique TD_SER.SEREXT, deve conter apenas números.");
}

TEST_F(GeradorNfeTest, AnEmissionAtMidnightIsMovedToThreeOClock) {
  const auto meiaNoite = platform::EncodeDate(2024, 5, 10);
  EXPECT_DOUBLE_EQ(Gerar(meiaNoite).Ide.dEmi, meiaNoite + 3.0 / 24);
  const auto umSegundo = platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 0, 0, 1, 0});
  EXPECT_DOUBLE_EQ(Gerar(umSegundo).Ide.dEmi, umSegundo);
}

TEST_F(GeradorNfeTest, RecipientPhoneAndEmailWithinTheirLengths) {
  struct Caso {
    std::string fone, esperado;
  };
  for (const Caso& c : {Caso{" 12345 ", ""}, Caso{"1133334444", "1133334444"}, Caso{"123456789012345", ""}}) {
    Doc().Destinatario()->SetTelefone(c.fone);
    EXPECT_EQ(Gerar().Dest.EnderDest.fone, c.esperado) << c.fone;
  }
  Doc().Destinatario()->SetEmail(std::string(49, 'a') + "@example.com");
  EXPECT_EQ(Gerar().Dest.Email, "");
  Doc().Destinatario()->SetEmail("cliente@example.com");
  EXPECT_EQ(Gerar().Dest.Email, "cliente@example.com");
}

TEST_F(GeradorNfeTest, PaymentsWithChangeAndAnInstantPayment) {
  Pagar(enums::tfDinheiro, 50, 0);
  Pagar(enums::tfDinheiro, 60, 5);
  Pagar(enums::tfDinheiro, 5, 0, "", true);
  Pagar(enums::tfCartaoDebito, 10, 0, std::string(32, '7'));
  const TNFe& n = Gerar();
  ASSERT_EQ(n.pag.Count(), 3);
  EXPECT_EQ(n.pag.Items(0).vPag, Currency::FromInt(50));
  EXPECT_EQ(n.pag.Items(1).vPag, Currency::FromInt(60));
  EXPECT_EQ(n.pag.vTroco, Currency::FromInt(5));
  EXPECT_EQ(n.pag.Items(2).tPag, TdfeFormaPagamento::fpPagamentoInstantaneo);
  EXPECT_EQ(n.pag.Items(2).CNPJ, "");
  EXPECT_EQ(T_->ListaPagamentos()->Items(3)->Descricao(), "PIX");
}

TEST_F(GeradorNfeTest, WithoutPaymentsOneOfTheNoPaymentKind) {
  const TNFe& n = Gerar();
  ASSERT_EQ(n.pag.Count(), 1);
  EXPECT_EQ(n.pag.Items(0).tPag, TdfeFormaPagamento::fpSemPagamento);
  EXPECT_EQ(n.pag.Items(0).vPag, Currency());
}

TEST_F(GeradorNfeTest, ObservationLinesAndEveryRateAPercentage) {
  Doc().Itens()->Items(0)->SetAliquotaICMS_UFDestino(Currency::FromDouble(1.5));
  const TNFe& n = Gerar();
  EXPECT_EQ(n.InfAdic.infCpl, "Obrigado pela preferencia;Volte sempre;");
  EXPECT_EQ(n.Det.Items(0).Imposto.ICMS.pICMSST, Currency::FromDouble(1.5));
  EXPECT_EQ(n.Det.Count(), 2);
  EXPECT_EQ(n.Det.Items(1).Prod.cEAN, "SEM GTIN");
  EXPECT_EQ(n.Transp.modFrete, TdfeModalidadeFrete::mfSemFrete);
}

}  // namespace
}  // namespace vx::invoice
