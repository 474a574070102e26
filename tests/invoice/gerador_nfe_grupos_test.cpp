// The builder's groups that only some notes carry, each through a whole build (signed by the
// test certificate, checked by xmllint against nfe_v4.00.xsd): a new vehicle sold on an
// NF-e, the reference to the document the first item came from, and the notes of the maker's
// test company.
#include <gtest/gtest.h>

#include <filesystem>

#include "domain/docemitido_item.h"
#include "domain/precos.h"
#include "domain/produtos.h"
#include "invoice/builder/gerador_nfe.h"
#include "invoice/builder/gerador_nfe_contexto.h"
#include "invoice/component/notas_fiscais.h"
#include "invoice/pasta_programa_fixture.h"
#include "support/test_certificates.h"

namespace vx::invoice {
namespace {

namespace fs = std::filesystem;
using platform::Currency;

// Used twice: set as the origin's authorization key and searched for in the XML, so the test
// proves that the key reaches refNFe unchanged.
constexpr const char* kChaveOrigem = "35240511222333000181550010000001231000001234";

using test_nfe::Entre;

// Each test alters the transaction in T_ through Doc() and Item(), then calls Nota(), which builds
// from whatever T_ holds at that moment. Changes therefore pile up within a test: a later build
// still sees earlier settings unless the test sets them back.
class GruposNfeTest : public test_nfe::PastaProgramaTest {
 protected:
  void SetUp() override {
    PastaProgramaTest::SetUp();
    Esquemas("Schemas/ve400");
    T_ = TransacaoNFCe();
    // A fatal failure in SetUp keeps the test body from running, which matters because Doc() and
    // Item() dereference T_ without a check.
    ASSERT_TRUE(T_);
  }
  domain::TDocEmitido& Doc() { return *T_->DocEmitido(); }
  domain::TDocEmitidoItem& Item(int i) { return *Doc().Itens()->Items(i); }

  // The signed note, after xmllint accepted it; empty (with the failure) when the build
  // answered an error.
  std::string Nota(bool beta = false, bool homologacao = false) {
    const auto& cert = test::CertificadoSAN();
    // A new generator is made for each call, and it takes the document's model here, so SetModelo
    // has to come before Nota(). The certificate and its password come from the same test object.
    gerador_ = std::make_unique<TGeradorNfe>(cert.Pfx, "", 0, nullptr, Doc().Modelo(), beta, "000001",
                                             "CSC-DE-TESTE-0123456789", cert.Senha);
    const auto& emitente = Doc().Emitente();
    // A fixed time well away from midnight, used for both date arguments of the build.
    const auto emissao = platform::EncodeDateTime(platform::DateParts{2024, 5, 10, 10, 0, 0, 0});
    const core::TRetorno r = gerador_->GeraXMLDocEmitidoEletronico(
        *emitente, *emitente->EnderecoList()->First(), emissao, emissao, 0, "", homologacao, false, true, false,
        enums::TEnumER_VexollSistemas, *T_);
    // r.Mensagem holds the XML on success and the error text otherwise. EXPECT is used with an
    // explicit return because ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(r.Tipo, core::tfOk) << r.Mensagem;
    if (r.Tipo != core::tfOk) return "";
    // xmllint reads a file, so the XML is first written to the test's folder.
    test::WriteFile(dir_ / "nota.xml", r.Mensagem);
    const auto lint = test::Run({"xmllint", "--noout", "--schema",
                                 std::string(VX_SOURCE_DIR) + "/schemas/nfe/nfe_v4.00.xsd", dir_ / "nota.xml"});
    // A schema violation marks the test as failed, but the XML is still returned and the caller's
    // own comparisons still run and report.
    EXPECT_EQ(lint.ExitCode, 0) << lint.Err;
    return r.Mensagem;
  }
  TNFe& Modelo() { return gerador_->ZuziNFe().NotasFiscais().Items(0).NFe(); }

  // The fixture's first item made a new car: the model on the product, the unit on the lot.
  void Veiculo() {
    auto produto = Item(0).Produto();
    produto->SetCodMdv(7);
    produto->SetCondicaoVeiculo(1);
    produto->SetCodigoCorMontadora("PR01");
    produto->SetDescricaoCorVeiculo("PRETO");
    produto->SetPotenciaVeiculo("110");
    produto->SetCilindradaVeiculo("1598");
    produto->SetPesoLiquido(Currency::FromDouble(1234.5));
    produto->SetPesoBruto(Currency::FromInt(1300));
    produto->SetTipoCombustivelVeiculo("16");
    produto->SetMaximaTracaoVeiculo("1.8");
    produto->SetDistanciaEixosVeiculo("2600");
    produto->SetAnoModeloVeiculo(2025);
    // Deliberately different from the lot's 2024: the expected anoFab is 2024, which shows that
    // the lot's year wins over the product's. With equal years the test could not tell them apart.
    produto->SetAnoFabricacaoVeiculo(2023);
    produto->SetTipoPinturaVeiculo("M");
    produto->SetCondicaoVINVeiculo("N");
    produto->SetTipoVeiculo(6);
    produto->SetEspecieVeiculo(1);
    produto->SetCodMarcaModeloVeiculo("123456");
    produto->SetCapacidadeMaximaVeiculo(5);
    produto->SetCodigoCorDenatran(2);
    auto lote = std::make_shared<domain::TLote>();
    lote->SetChassiVeiculo("9BWZZZ377VT004251");
    lote->SetSerialVeiculo("S12345");
    lote->SetNumeroMotorVeiculo("MOT998877");
    lote->SetAnoFabricacaoVeiculo(2024);
    Item(0).SetLote(lote);
    // Operation and restriction belong to the item, not to the product or the lot; they come out
    // as tpOp and tpRest. The restriction is zero and must still be written.
    Item(0).SetTipoOperacaoVeiculo(1);
    Item(0).SetRestricaoVeiculo(0);
  }

  std::shared_ptr<domain::TTransacao> T_;
  std::unique_ptr<TGeradorNfe> gerador_;
};

TEST_F(GruposNfeTest, ANewVehicleOnAnNFeWithItsLotAndTheRecipientAsDeliveryPlace) {
  Doc().SetModelo(enums::mdNFe);
  // With no delivery address of its own, the document's entrega group is expected to carry the
  // recipient's name, CPF and address.
  Doc().SetEnderecoDeEntrega(nullptr);
  Veiculo();
  const std::string xml = Nota();
  const std::string veiculo = Entre(xml, "<veicProd>", "</veicProd>");
  // The whole content of the group is compared, so the order of the tags counts as well as their
  // values. The net weight 1234.5 is written with a decimal comma, while the traction text "1.8"
  // keeps its point.
  EXPECT_EQ(veiculo,
            "<tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi><cCor>PR01</cCor><xCor>PRETO</xCor><pot>110</pot>"
            "<cilin>1598</cilin><pesoL>1234,5</pesoL><pesoB>1300</pesoB><nSerie>S12345</nSerie><tpComb>16</tpComb>"
            "<nMotor>MOT998877</nMotor><CMT>1.8</CMT><dist>2600</dist><anoMod>2025</anoMod><anoFab>2024</anoFab>"
            "<tpPint>M</tpPint><tpVeic>6</tpVeic><espVeic>1</espVeic><VIN>N</VIN><condVeic>1</condVeic>"
            "<cMod>123456</cMod><cCorDENATRAN>2</cCorDENATRAN><lota>5</lota><tpRest>0</tpRest>")
      << xml;
  EXPECT_EQ(Entre(xml, "<entrega>", "</entrega>"),
            "<CPF>12345678909</CPF><xNome>Consumidor de Teste</xNome>"
            "<xLgr>Avenida Paulista</xLgr><nro>1000</nro><xBairro>Bela Vista</xBairro><cMun>3550308</cMun>"
            "<xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01310100</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>");

  // The product is still a vehicle but its lot is gone. The build then throws instead of answering
  // an error in TRetorno, hence ErrorOf around Nota(). The message counts items from 1, so
  // Items(0) is "Item 1".
  Item(0).SetLote(nullptr);
  const std::string semLote = test::ErrorOf<platform::Exception>([&] { Nota(); });
  EXPECT_EQ(semLote, "Lote do veículo não informado para o [Item 1 - Cafe torrado 500g]");
}

TEST_F(GruposNfeTest, AnNFeWithoutReferencesRefersToTheOriginOfItsFirstItem) {
  Doc().SetModelo(enums::mdNFe);
  auto cupom = std::make_shared<domain::TCupomFiscal>();
  cupom->SetSerieInterna("CF");
  // The coupon number is padded to six digits in the XML: 4321 becomes 004321. The ECF number is
  // text and keeps its own zeros.
  cupom->SetCoo(4321);
  cupom->SetNumeroECF("007");
  Item(0).SetOrigem(cupom);
  EXPECT_NE(Nota().find("<NFref><refECF><mod>2D</mod><nECF>007</nECF><nCOO>004321</nCOO></refECF></NFref>"),
            std::string::npos);

  auto nota = std::make_shared<domain::TDocEmitidoEletronico>();
  nota->SetSerieInterna("1");
  nota->SetChaveAutorizacao(kChaveOrigem);
  // The same item now comes from an electronic document, so the reference changes from refECF to
  // refNFe with the access key.
  Item(0).SetOrigem(nota);
  EXPECT_NE(Nota().find(std::string("<NFref><refNFe>") + kChaveOrigem + "</refNFe></NFref>"), std::string::npos);

  // A coupon without a number, an NF-e over a receipt and an NFC-e refer to nothing.
  cupom->SetCoo(0);
  // The coupon is the one that gave a reference above; its number, now zero, is the difference
  // that removes the group.
  Item(0).SetOrigem(cupom);
  EXPECT_EQ(Nota().find("<NFref>"), std::string::npos);
  Item(0).SetOrigem(nota);
  Doc().SetNFSobreRecibo(true);
  EXPECT_EQ(Nota().find("<NFref>"), std::string::npos);
  // Set back so that the model alone explains the missing reference in the last build.
  Doc().SetNFSobreRecibo(false);
  Doc().SetModelo(enums::mdNFCe);
  EXPECT_EQ(Nota().find("<NFref>"), std::string::npos);
}

TEST_F(GruposNfeTest, TheTestCompanysNotesAreHomologationWithItsFixedData) {
  const TEmitenteTeste& t = EmitenteTeste();
  // The build recognises the test company by this document number; the last case puts another
  // number in its place and gets the production environment.
  Doc().Emitente()->SetDocumento(t.CNPJ);
  // Its NFC-e: homologation whatever the caller asked, in the test places.
  std::string xml = Nota(false, false);
  EXPECT_EQ(Entre(xml, "<tpAmb>", "</tpAmb>"), "2");
  EXPECT_EQ(Entre(xml, "<cUF>", "</cUF>"), "13");
  // cMun, IE, xNome and UF can occur in more than one group, so the emitter or recipient block is
  // cut out first and the tag is looked up inside it.
  EXPECT_EQ(Entre(Entre(xml, "<emit>", "</emit>"), "<cMun>", "</cMun>"), "1302603");
  EXPECT_EQ(Entre(Entre(xml, "<emit>", "</emit>"), "<IE>", "</IE>"), LocalTesteEmitente().IE);
  // On the NFC-e the emitter keeps the fixture's name, although its place and IE are the test
  // ones; the NF-e below takes the name from EmitenteTeste() too.
  EXPECT_EQ(Entre(Entre(xml, "<emit>", "</emit>"), "<xNome>", "</xNome>"), "Loja Exemplo de Teste Ltda");
  EXPECT_EQ(Entre(Entre(xml, "<dest>", "</dest>"), "<UF>", "</UF>"), "AM");

  // Its NF-e on a beta installation: the whole fixed emitter; the recipient's own place.
  Doc().SetModelo(enums::mdNFe);
  // The recipient's state shows the difference between the models: AM on the NFC-e above, SP here.
  xml = Nota(true, false);
  EXPECT_EQ(Entre(xml, "<tpAmb>", "</tpAmb>"), "2");
  const std::string emit = Entre(xml, "<emit>", "</emit>");
  EXPECT_EQ(Entre(emit, "<CNPJ>", "</CNPJ>"), t.CNPJ);
  EXPECT_EQ(Entre(emit, "<xNome>", "</xNome>"), t.xNome);
  EXPECT_EQ(Entre(emit, "<xPais>", "</xPais>"), "Brasil");
  EXPECT_EQ(Entre(Entre(xml, "<dest>", "</dest>"), "<UF>", "</UF>"), "SP");

  // Any other emitter keeps the environment it was given.
  Doc().Emitente()->SetDocumento("11222333000181");
  // Beta is on and homologation was not asked for, so a result of "1" shows that the beta flag
  // alone does not change the environment.
  EXPECT_EQ(Entre(Nota(true, false), "<tpAmb>", "</tpAmb>"), "1");
}

}  // namespace
}  // namespace vx::invoice
