// The list of registrations, in process: after it the modules reach each other as the
// service needs them.
#include "host/registro.h"

#include <gtest/gtest.h>

#include "core/json/json_util.h"
#include "core/operador.h"
#include "core/security/ead.h"
#include "core/settings/paths.h"
#include "devices/cheque/zuzi_chq.h"
#include "domain/docemitido.h"
#include "domain/transacao.h"
#include "enums/t_enum.h"
#include "fiscalprinter/component/ecf.h"
#include "host/mensagem.h"
#include "host/servidor.h"
#include "platform/soap/dispatcher.h"
#include "platform/text.h"
#include "support/test_support.h"
#include "tax/campanha_documento.h"
#include "transactions/transacao_load_dao.h"

namespace vx::host {
namespace {

// Checks that calling RegistraModulos leaves the SOAP interfaces, the devices, the fiscal printer
// and the campaign models able to reach each other inside the test process, without HTTP. Envelope
// wraps an operation, its namespace and ready-made parameter XML, inserted unescaped, into a SOAP
// 1.1 request; the first test hands it to platform::soap::Dispatch and searches the answer as
// text. The other two tests give transaction XML to the checkout DAO and inspect the concrete tax
// objects in the lists it builds. Each test calls RegistraModulos for itself before anything else
// needs the wiring, so none depends on another having run first.
std::string Envelope(const std::string& operacao, const std::string& ns, const std::string& parametros) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
         "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:" +
         operacao + " xmlns:ns=\"" + ns + "\">" + parametros + "</ns:" + operacao + "></e:Body></e:Envelope>";
}

TEST(Registro, RegistraModulosWiresTheModulesOnceWhateverTheCalls) {
  test::TempDir programa;
  // Set before the registrations, so that code asking for the program folder gets the temporary
  // one; the last statement changes it again while programa still exists.
  core::SetProgramFolderForTesting(programa.Path());
  RegistraModulos();
  // The repeated call is part of the test: every check below runs against modules that were
  // registered twice.
  RegistraModulos();

  // Core's interfaces are served; the JSON bridge goes through the host's router to the
  // host's PAF API, which answers its own error for a body without parameters.
  const auto sobre = platform::soap::Dispatch(
      "/soap/IConexaoLocalAPI", "text/xml", "", Envelope("Sobre", "urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI", ""));
  EXPECT_EQ(sobre.Status, 200) << sobre.Body;
  EXPECT_NE(sobre.Body.find("SistemaVersao"), std::string::npos) << sobre.Body;
  const auto paf = platform::soap::Dispatch(
      "/soap/ISoapAPIIIntf", "text/xml", "",
      Envelope("Executa", "urn:VXUSoapAPIIIntf-ISoapAPIIIntf",
               "<pAPI>TPafLocalAPI</pAPI><pComando>ArquivosPAFECF</pComando><pMetodo>POST</pMetodo>"
               "<pParamIn>{}</pParamIn>"));
  // The PAF API's own error travels inside a normal answer, so the status is still 200 and only
  // the body tells that the command failed.
  EXPECT_EQ(paf.Status, 200) << paf.Body;
  // The searched text stops before the accented letter, so the match does not depend on how the
  // answer encodes it.
  EXPECT_NE(paf.Body.find("Erro ao executar servi"), std::string::npos) << paf.Body;

  // The fiscal printer service is served, with no printer active yet.
  const auto ecf = platform::soap::Dispatch("/soap/IVexollECFWS", "text/xml", "",
                                            Envelope("ECF_GetAtivo", "urn:VXUVexollECFWSIntf-IVexollECFWS", ""));
  EXPECT_EQ(ecf.Status, 200) << ecf.Body;
  // Starting the match at the closing bracket of the opening tag pins the whole value, whatever
  // attributes that tag carries: 0 matches, 10 does not.
  EXPECT_NE(ecf.Body.find(">0</return>"), std::string::npos) << ecf.Body;

  // The serial barcode reader and the signal light are served, neither active yet.
  const auto leitor = platform::soap::Dispatch(
      "/soap/ILeitorSerial", "text/xml", "",
      Envelope("LSR_AdicionaPrefixo", "urn:VXULeitorSerialIntf-ILeitorSerial", "<pPrefixo>P</pPrefixo>"));
  EXPECT_NE(leitor.Body.find(">-1</return>"), std::string::npos) << leitor.Body;
  const auto sinaleira = platform::soap::Dispatch(
      "/soap/ISinaleira", "text/xml", "", Envelope("SIN_Desativar", "urn:VXUSinaleiraIntf-ISinaleira", ""));
  // Deactivating a light that was never activated answers 1, whereas the inactive reader above
  // answers -1 to a new prefix.
  EXPECT_NE(sinaleira.Body.find(">1</return>"), std::string::npos) << sinaleira.Body;
  // So is the scale, which wants a model before anything else.
  const auto balanca = platform::soap::Dispatch(
      "/soap/IVexollBALWS", "text/xml", "", Envelope("BAL_Ativar", "urn:VXUVexollBALWSIntf-IVexollBALWS", ""));
  EXPECT_NE(balanca.Body.find(">-1</return>"), std::string::npos) << balanca.Body;

  // So is the cheque printer, and a fiscal printer component prints the cheques of a cheque
  // printer linked to it, until it goes.
  const auto cheque = platform::soap::Dispatch(
      "/soap/IVexollCHQWS", "text/xml", "",
      Envelope("CHQ_GetUltimoErro", "urn:VXUVexollCHQWSIntf-IVexollCHQWS", "<Buffer></Buffer>"));
  EXPECT_NE(cheque.Body.find(">1</return>"), std::string::npos) << cheque.Body;
  // Declared outside the inner block so that it outlives the fiscal printer component it is linked
  // to.
  devices::TZUZiCHQ chq;
  {
    fiscalprinter::DUVIvUZE ecf;
    chq.SetECF(&ecf);
    // Linking the component is enough to change the model; the test never sets one itself.
    EXPECT_EQ(chq.Modelo(), devices::chqImpressoraECF);
    try {
      chq.Ativar();
      // Reached only if Ativar returns. The component was never activated, so the call has to
      // throw, and without this line a silent success would pass.
      ADD_FAILURE() << "activated";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Para usar Imp.Cheques \"chqImpressoraECF\", ZUZiECF deve estar Ativo");
    }
  }
  // The component was destroyed at the end of the block, so the link must have been cleared by
  // then; a pointer kept here would dangle.
  EXPECT_EQ(chq.ECF(), nullptr);

  // The fiscal printer subsystem signs for core; the server starts the data-load thread.
  EXPECT_EQ(platform::UpperAscii(core::NovoZUZiEAD()->MD5FromString("abc")), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_TRUE(FabricaThreadCarga().IsSet());

  // Questions go to the host's message boxes; without a screen nobody consents.
  EXPECT_TRUE(core::OperadorPergunta().IsSet());
  // Asked only without a display, since with one the question would go to a message box and wait
  // for somebody to answer it.
  if (!DisplayDisponivel()) {
    // Cancel is among the buttons offered, yet the unattended answer is No.
    EXPECT_EQ(core::Pergunta("Cancelar o cupom?", "ECF", core::TOperadorBotoes::obSimNaoCancela),
              core::TOperadorResposta::orNao);
  }
  // The Epson model has its driver.
  EXPECT_TRUE(fiscalprinter::DriverECFDisponivel(fiscalprinter::ecfEpson));
  core::SetProgramFolderForTesting("");
}

TEST(Registro, CampaignLinesOfIssuedDocumentsBecomeTheEnginesItemCampaigns) {
  RegistraModulos();
  // The first line fills in the permission flag and a coupon; the second leaves them out, to show
  // what missing elements give.
  const std::string campanha =
      "<ItensCampanhaItem><CampanhaDescontoChave>0010000000007EXTRA</CampanhaDescontoChave>"
      "<SolicitaPermissaoDeDescontoAcimaDoPermitido>true</SolicitaPermissaoDeDescontoAcimaDoPermitido>"
      "<QuantidadeAtendida>1.5</QuantidadeAtendida><ValorTotalDesconto>3.3333</ValorTotalDesconto>"
      "<CupomDescontoChave>0020000000009</CupomDescontoChave><CupomDescontoNumero>CUPOM-9</CupomDescontoNumero>"
      "</ItensCampanhaItem><ItensCampanhaItem><CampanhaDescontoChave>003X</CampanhaDescontoChave>"
      "<QuantidadeAtendida>2</QuantidadeAtendida><ValorTotalDesconto>1</ValorTotalDesconto></ItensCampanhaItem>";
  const std::string xml =
      "<Transacoes Filial=\"001\" ECF=\"003\"><Transacao Id=\"1\" COO=\"55\"><CRO>9</CRO>"
      "<VersaoSistema>X5.r1</VersaoSistema><Tipo>104</Tipo><Situacao></Situacao><Inicio>2024-03-05T09:10:11</Inicio><UsuarioChave>001OPER</UsuarioChave>"
      "<ParticipanteChave>001000123</ParticipanteChave><Operacao><DocEmitido><Numero>101</Numero><Modelo>65</Modelo>"
      "<DocEmitidoItens><DocEmitidoItem><ItemFiscal>1</ItemFiscal><Quantidade>3</Quantidade>"
      "<QuantidadeTributada>3</QuantidadeTributada><ValorTotal>30</ValorTotal><ItensCampanha>" +
      campanha + "</ItensCampanha></DocEmitidoItem></DocEmitidoItens></DocEmitido></Operacao></Transacao></Transacoes>";
  const auto transacoes = transactions::TFabricaCheckoutDAO(enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
  // Fatal, because the next statement dereferences the document of the first transaction.
  ASSERT_TRUE(transacoes->Count() == 1 && transacoes->First()->DocEmitido());
  const auto& itens = *transacoes->First()->DocEmitido()->Itens()->First()->ItensCampanha();
  ASSERT_EQ(itens.Count(), 2);
  // The cast gives null unless the loader built the tax module's own class, which is what the
  // registration is for.
  const auto* primeira = dynamic_cast<const tax::TCampanhaDeDescontoDocumentoItemCampanha*>(itens[0].get());
  const auto* segunda = dynamic_cast<const tax::TCampanhaDeDescontoDocumentoItemCampanha*>(itens[1].get());
  ASSERT_TRUE(primeira && segunda);
  EXPECT_EQ(primeira->Chave(), "0010000000007EXTRA");
  EXPECT_EQ(primeira->CampanhaDeDesconto()->Chave(), "0010000000007EXTRA");
  EXPECT_EQ(primeira->CampanhaDeDesconto()->Filial(), "001");
  // The key is split by position: 001 is the Filial, the next ten characters 0000000007 are the
  // Sequen, and the trailing EXTRA belongs to neither.
  EXPECT_EQ(primeira->CampanhaDeDesconto()->Sequen(), "0000000007");
  EXPECT_DOUBLE_EQ(primeira->QuantidadeAtendida(), 1.5);
  EXPECT_TRUE(primeira->SolicitaPermissaoDeDescontoAcimaDoPermitido());
  // The raw value counts ten-thousandths, so 3.3333 is 33333 with no rounding.
  EXPECT_EQ(primeira->ValorTotalDesconto(), platform::Currency::FromRaw(33333));
  const auto& cupom = primeira->CampanhaDeDesconto()->CupomDeDescontoGuardado();
  ASSERT_TRUE(cupom);
  EXPECT_EQ(cupom->Chave(), "0020000000009");
  // The coupon's key splits in the same way: 002, then 0000000009. The number comes from its own
  // element.
  EXPECT_EQ(cupom->Filial() + "|" + cupom->Sequen() + "|" + cupom->Numero(), "002|0000000009|CUPOM-9");
  EXPECT_EQ(segunda->CampanhaDescontoChave(), "003X");
  // A key shorter than thirteen characters gives what is left after the first three: 003X leaves
  // X.
  EXPECT_EQ(segunda->CampanhaDeDesconto()->Sequen(), "X");
  EXPECT_EQ(segunda->CupomDescontoChave(), "");
  // The signed total counts a discount as negative, so a ValorTotalDesconto of 1 reads as -1.
  EXPECT_DOUBLE_EQ(segunda->ValorTotalAcrescimoDesconto(), -1);
}

TEST(Registro, DiscountCouponsOfATransactionAreTheCampaignModelsCoupons) {
  RegistraModulos();
  // The second coupon has nothing but a two-character campaign key, to show the defaults and the
  // handling of a short key.
  const std::string xml =
      "<Transacoes Filial=\"001\" ECF=\"003\"><Transacao Id=\"1\"><Tipo>104</Tipo><UsuarioChave>001OPER"
      "</UsuarioChave><CuponsDesconto><CupomDesconto><CupomNumero>C-1</CupomNumero><CampanhaChave>0010000001234XYZ"
      "</CampanhaChave><TipoImpressao>B</TipoImpressao><Descricao>Dez</Descricao><DataInicio>2024-02-01T08:30:00"
      "</DataInicio><NumeroMaximoUso>3</NumeroMaximoUso><Ativo>true</Ativo></CupomDesconto><CupomDesconto>"
      "<CampanhaChave>01</CampanhaChave></CupomDesconto></CuponsDesconto></Transacao></Transacoes>";
  const auto transacoes = transactions::TFabricaCheckoutDAO(enums::tcXML, xml).GetTransacaoDAO()->newTransacoes();
  ASSERT_EQ(transacoes->Count(), 1);
  const auto& cupons = *transacoes->First()->ListaCuponsDeDesconto();
  ASSERT_EQ(cupons.Count(), 2);
  // The shared pointer cast keeps the coupon in the form that toJSON takes below.
  const auto cupom = std::dynamic_pointer_cast<tax::TCupomDeDesconto>(cupons[0]);
  const auto segundo = std::dynamic_pointer_cast<tax::TCupomDeDesconto>(cupons[1]);
  ASSERT_TRUE(cupom && segundo);
  // The XML gives the coupon a number but no key of its own, and the number is not used in its
  // place.
  EXPECT_EQ(cupom->Chave(), "");
  EXPECT_EQ(cupom->Filial() + "|" + cupom->Numero() + "|" + cupom->Descricao(), "001|C-1|Dez");
  EXPECT_EQ(cupom->TipoDeCodigoImpresso(), enums::TEnumTipoCodigoImpressoCupomDeDesconto_Barras);
  EXPECT_EQ(cupom->NumeroMaximoDeUso(), 3);
  EXPECT_TRUE(cupom->Ativo());
  // A coupon without recorded uses still has a list, an empty one.
  EXPECT_EQ(cupom->Usos()->Count(), 0);
  const auto& campanha = cupom->CampanhaDeDescontoGuardada();
  ASSERT_TRUE(campanha);
  EXPECT_EQ(campanha->Chave(), "0010000001234XYZ");
  // Here 0010000001234XYZ gives 001 and 0000001234, and XYZ is left out of both.
  EXPECT_EQ(campanha->Filial() + "|" + campanha->Sequen(), "001|0000001234");
  // The key 01 ends before the fourth character, where the Sequen starts, so the campaign exists
  // with an empty one.
  EXPECT_EQ(segundo->CampanhaDeDescontoGuardada()->Sequen(), "");
  // Without a TipoImpressao the type is QRCode; the first coupon's B gave Barras.
  EXPECT_EQ(segundo->TipoDeCodigoImpresso(), enums::TEnumTipoCodigoImpressoCupomDeDesconto_QRCode);

  // The model's JSON writer gives the coupon with its campaign, by the campaign's key.
  const std::string json = core::TJSONUtil::ToString(tax::TCupomDeDescontoHelper::toJSON(cupom).get());
  EXPECT_NE(json.find("\"Numero\":\"C-1\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"TipoDeCodigoImpresso\":\"B\""), std::string::npos) << json;
  // The date is written day first: 2024-02-01T08:30:00 becomes 01/02/2024 08:30:00, the first of
  // February.
  EXPECT_NE(json.find("\"DataInicioVigencia\":\"01/02/2024 08:30:00\""), std::string::npos) << json;
  // The match includes the opening brace, so Chave must be the first member of the nested
  // campaign; these searches also expect no spaces around the colons.
  EXPECT_NE(json.find("\"CampanhaDeDesconto\":{\"Chave\":\"0010000001234XYZ\""), std::string::npos) << json;
}

}  // namespace
}  // namespace vx::host
