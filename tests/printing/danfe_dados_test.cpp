// The data sets the DANFE, event and voiding templates read, filled from small notes.
#include <gtest/gtest.h>

#include <functional>

#include "core/security/config_cipher.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/model/evento_modelo.h"
#include "platform/datetime.h"
#include "printing/danfe_escpos_fixture.h"
#include "printing/danfe_fixture.h"
#include "printing/report/zuzi_nfe_fr.h"
#include "support/test_support.h"

namespace vx::printing {
namespace {

using test_danfe::Valor;
using CD = TConjuntoDANFE;

// The note's own fields repeat parts of this key: state 42, model 55, series 1, number 456, cNF
// 10000456 and digit 8. The events test expects model, series, number and month taken from it, so
// a change here must be made in both places.
const std::string kChaveNFe = "42240512345678000195550010000004566100004568";

// Every data set as one JSON object, in creation order.
std::string Dump(const TZUZiNFeFRClass& dm) {
  std::string out = "{";
  for (const TDefConjunto& def : kDefConjuntosDANFE) {
    // The text starts with one character, the brace, so a longer one means that a data set has
    // been written and a comma is due.
    if (out.size() > 1) out += ",\n";
    out += "\"" + std::string(def.Nome) + "\": " + dm.cds(def.Conjunto).ComoJSON();
  }
  return out + "}\n";
}

// The receipt DANFE's note issued off-line instead, without protocol and with no change
// of its own (the printer holds it).
void NotaNFCe(invoice::TNFe& n) {
  // Starts from the receipt fixture, so a change there also changes the golden file and the
  // expected values of the NFC-e cases.
  test_escpos::NotaFixture(n);
  n.Ide.tpEmis = invoice::TdfeTipoEmissao::teOffLine;
  // Off-line and without protocol, the note is pending authorisation, and the messages must say
  // so.
  n.procNFe.nProt.clear();
  // With no change in the note, the 2.5 held by the printer is used instead.
  n.pag.vTroco = Valor(0);
  n.Emit.CRT = invoice::TdfeCRT::crtSimplesNacional;
  // The accents check that the town is written plain: SAO JOSE.
  n.Emit.EnderEmit.xMun = "SÃO JOSÉ";
  n.Emit.EnderEmit.CEP = 99999999;
  // The bar marks a line break: a carriage return in item descriptions, and a full line break in
  // the additional information.
  n.Det.Items(1).Prod.xProd = "FEIJÃO|CARIOCA";
  n.InfAdic.infCpl = "Volte sempre|Obrigado";
}

// SVC-AN contingency, a vehicle, two duplicates, an invoice, a carrier, two volumes, a
// pickup place and three processes.
void NotaNFe(invoice::TNFe& n) {
  n.infNFe.SetID("NFe" + kChaveNFe);
  n.infNFe.Versao = 4.0;
  auto& ide = n.Ide;
  ide.cUF = 42;
  ide.cNF = 10000456;
  ide.natOp = "VENDA DE MERCADORIA";
  ide.modelo = 55;
  ide.serie = 1;
  ide.nNF = 456;
  // The time is given too, but for model 55 only the date of issue is shown; model 65 shows both.
  ide.dEmi = platform::EncodeDate(2024, 5, 6) + platform::EncodeTime(9, 0, 0);
  // The exit is split into two fields, DSaiEnt and HoraSaida, so date and time both matter here.
  ide.dSaiEnt = platform::EncodeDate(2024, 5, 7) + platform::EncodeTime(14, 15, 0);
  ide.tpNF = invoice::TdfeTipoNFe::tnSaida;
  ide.cMunFG = 4216602;
  ide.tpImp = invoice::TdfeTipoImpressao::tiRetrato;
  // Under this contingency the additional information opens with a line made from dhCont and xJust
  // below.
  ide.tpEmis = invoice::TdfeTipoEmissao::teSVCAN;
  ide.cDV = 8;
  ide.tpAmb = invoice::TdfeTipoAmbiente::taProducao;
  ide.verProc = "VX 1.0";
  ide.dhCont = platform::EncodeDate(2024, 5, 6) + platform::EncodeTime(8, 30, 0);
  ide.xJust = "SEFAZ FORA DO AR";
  auto& e = n.Emit;
  e.CNPJCPF = "12345678000195";
  e.xNome = "INDUSTRIA EXEMPLO SA";
  e.IE = "255123456";
  e.CRT = invoice::TdfeCRT::crtRegimeNormal;
  e.EnderEmit.xLgr = "AV BRASIL";
  e.EnderEmit.nro = "1000";
  e.EnderEmit.xCpl = "SALA 2";
  e.EnderEmit.xBairro = "INDUSTRIAL";
  e.EnderEmit.cMun = 4216602;
  e.EnderEmit.xMun = "São José";
  e.EnderEmit.UF = "SC";
  e.EnderEmit.CEP = 88100000;
  e.EnderEmit.cPais = 1058;
  e.EnderEmit.xPais = "BRASIL";
  e.EnderEmit.fone = "4833334444";
  auto& d = n.Dest;
  d.CNPJCPF = "98765432000198";
  d.xNome = "CLIENTE ATACADO LTDA";
  d.IE = "251234567";
  d.EnderDest.xLgr = "RUA DO PORTO";
  d.EnderDest.nro = "5";
  d.EnderDest.xBairro = "CAIS";
  d.EnderDest.cMun = 4200101;
  d.EnderDest.xMun = "Açaí-Mirim";
  d.EnderDest.UF = "SC";
  d.EnderDest.CEP = 88000001;
  // The street decides whether the pickup place gets a record. Entrega is left empty, so
  // LocalEntrega stays without one.
  auto& r = n.Retirada;
  r.CNPJCPF = "11222333000181";
  r.xNome = "DEPOSITO";
  r.xLgr = "RODOVIA SC 401";
  r.nro = "KM 5";
  r.xBairro = "RURAL";
  r.cMun = 4205407;
  r.xMun = "Florianópolis";
  r.UF = "SC";
  r.CEP = 88050000;
  auto& det = test_escpos::NovoItem(n, "VEIC01", "AUTOMOVEL SEDAN", 1, "UN", 80000, 80000);
  det.Prod.NCM = "87032310";
  det.Prod.CFOP = "5102";
  det.Prod.uTrib = "UN";
  det.Prod.qTrib = Valor(1);
  det.Prod.vUnTrib = 80000;
  // The discount gives the tax base: 80000 less 500 is 79500, and 17 percent of that is 13515.
  det.Prod.vDesc = Valor(500);
  det.Prod.xPed = "PED-77";
  // Text in the note but an integer in the data set, where a value that does not convert, such as
  // "3A", becomes 0.
  det.Prod.nItemPed = "3";
  det.Prod.veicProd.chassi = "9BWZZZ377VT004251";
  det.Prod.veicProd.xCor = "PRATA";
  det.Prod.veicProd.anoMod = 2024;
  det.Prod.veicProd.anoFab = 2024;
  det.Imposto.ICMS.CST = invoice::TdfeCSTIcms::cst00;
  det.Imposto.ICMS.vBC = Valor(79500);
  det.Imposto.ICMS.pICMS = Valor(17);
  det.Imposto.ICMS.vICMS = Valor(13515);
  det.Imposto.vTotTrib = Valor(20000);
  // The totals are written by hand and not summed from the item, so they must be changed together
  // with it.
  auto& tot = n.Total.ICMSTot;
  tot.vBC = Valor(79500);
  tot.vICMS = Valor(13515);
  tot.vProd = Valor(80000);
  tot.vDesc = Valor(500);
  tot.vNF = Valor(79500);
  tot.vTotTrib = Valor(20000);
  auto& t = n.Transp;
  t.modFrete = invoice::TdfeModalidadeFrete::mfContaEmitente;
  t.Transporta.CNPJCPF = "44555666000177";
  t.Transporta.xNome = "TRANSPORTES RAPIDOS";
  t.Transporta.xEnder = "RUA DA CARGA 9";
  t.Transporta.xMun = "Içara";
  t.Transporta.UF = "SC";
  t.veicTransp.placa = "ABC1D23";
  t.veicTransp.UF = "SC";
  // The second volume weighs twice the first, 201 net and 220 gross, so the two records cannot be
  // confused.
  for (int i = 1; i <= 2; ++i) {
    auto& v = t.Vol.New();
    v.qVol = i;
    v.esp = "CAIXA";
    v.nVol = std::to_string(i);
    v.pesoL = Valor(100.5 * i);
    v.pesoB = Valor(110 * i);
  }
  // In layout 4.00 the Fatura table gets its record only when this number is filled.
  n.Cobr.Fat.nFat = "FAT-456";
  n.Cobr.Fat.vOrig = Valor(80000);
  n.Cobr.Fat.vDesc = Valor(500);
  n.Cobr.Fat.vLiq = Valor(79500);
  for (int i = 1; i <= 2; ++i) {
    auto& dup = n.Cobr.Dup.New();
    dup.nDup = "00" + std::to_string(i);
    // The months are 5 + i, so the duplicates fall due on 6 June and 6 July; two of 39750 make up
    // the 79500 of the invoice.
    dup.dVenc = platform::EncodeDate(2024, 5 + i, 6);
    dup.vDup = Valor(39750);
  }
  auto& pag = n.pag.New();
  pag.tPag = invoice::TdfeFormaPagamento::fpDuplicataMercantil;
  pag.vPag = Valor(79500);
  for (int i = 1; i <= 3; ++i) n.InfAdic.procRef.New().nProc = "PROC" + std::to_string(i);
  n.InfAdic.infCpl = "PEDIDO 77";
  // Protocol, status and receipt time together make the authorisation text, unless the printer has
  // a protocol of its own.
  n.procNFe.nProt = "342240000012345";
  n.procNFe.cStat = 100;
  n.procNFe.dhRecbto = platform::EncodeDate(2024, 5, 6) + platform::EncodeTime(9, 1, 2);
}

// Everything one load needs: component, note, printer and data module. The printer is tied to the
// component and the module to the printer through plain pointers, so the order of the members
// matters: they are destroyed from the last to the first, and the module goes before what it
// points to.
struct Montagem {
  invoice::TZUZiNFe componente;
  invoice::TNFe nota;
  // Held as the base type, because the two kinds of note use different printer classes; NFe and
  // NFCe give back the derived one.
  std::shared_ptr<TZUZiDFeDANFeReport> dono;
  std::unique_ptr<TZUZiNFeFRClass> dm;

  explicit Montagem(bool nfce) {
    if (nfce) {
      auto d = std::make_shared<TZUZiNFeDANFCEFR>();
      // Change kept by the printer and not by the note: the source of the extra "Troco R$"
      // payment.
      d->vTroco = Valor(2.5);
      dono = d;
      NotaNFCe(nota);
    } else {
      auto d = std::make_shared<TZUZiNFeDANFEFR>();
      // Without the payment box an NF-e printer leaves the Pagamento table empty.
      d->ExibeCampoDePagamento = invoice::TdfeInformacoesDePagamento::eipQuadro;
      dono = d;
      NotaNFe(nota);
    }
    dono->Sistema = "VEXOLL PDV";
    dono->SetZUZiNFE(&componente);
    // Built last, since its constructor takes the printer and raises on a null one.
    dm = std::make_unique<TZUZiNFeFRClass>(dono.get());
  }
  // The reference cast raises std::bad_cast when a case flagged as NFC-e asks for the NF-e
  // printer, so a wrong flag shows up at once.
  TZUZiNFeDANFEFR& NFe() { return dynamic_cast<TZUZiNFeDANFEFR&>(*dono); }
  TZUZiNFeDANFCEFR& NFCe() { return dynamic_cast<TZUZiNFeDANFCEFR&>(*dono); }
  // Call this after the note and the printer have been changed: the tables are filled here and the
  // dump is taken straight away.
  std::string Carregar() {
    dm->SetNFe(&nota);
    dm->CarregaDadosNFe();
    return Dump(*dm);
  }
};

TEST(DanfeDados, GoldenDumpsOfAnNFCeAndAnNFe) {
  for (const bool nfce : {true, false}) {
    Montagem m(nfce);
    const std::string nome = nfce ? "danfe_dados_nfce.json" : "danfe_dados_nfe.json";
    // Called once and kept, so that the file written and the text compared are the same dump.
    const std::string atual = m.Carregar();
    // What this run made, beside the build, to compare or to take as the new golden file.
    test::WriteFile(VX_BINARY_DIR + "/" + nome, atual);
    // The comparison is of the whole text, so the order of data sets and fields and the number
    // format count as well as the values.
    EXPECT_EQ(atual, test::ReadFile(VX_SOURCE_DIR + "/tests/fixtures/printing/" + nome)) << nome;
  }
}

// One change to a standard note or printer, and the condition the complete dump must then meet.
struct CasoDados {
  const char* nome;
  bool nfce;
  // May be empty, when the unchanged fixture already shows the rule.
  std::function<void(Montagem&)> preparar;
  std::string filtro;  // jq, true when the data sets are right
};

TEST(DanfeDados, ValuesOfTheDataSets) {
  const std::string logo = VX_BINARY_DIR + "/danfe_dados_logo.bin";
  // The length is given because the bytes include a zero, where a plain literal would end.
  const std::string bytesLogo("\x89PNG\r\n\x1a\n\0\xff", 10);
  // Written before the cases run, as the logo case names this file and expects its content in
  // base64; a Logo that is no file is passed on as it stands.
  test::WriteFile(logo, bytesLogo);
  const std::string logoBase64 = core::LbEncodeBase64A(bytesLogo);
  // Grouped by data set. A printer protocol such as "123-15/03/2024 14:30:00" is split at the dash
  // into number and date, while " 999 88 " has no date, is only trimmed, and shows the zero date
  // 30/12/1899. The change comes from the note if it has any and otherwise from the printer, and
  // it is added to the total paid: with 1 in the note, 70.5.
  const std::vector<CasoDados> casos = {
      // Identificacao
      {"NNF formatted", true, nullptr, R"(.Identificacao[0].NNF == "000.000.123")"},
      {"NNF plain", true, [](Montagem& m) { m.NFCe().FormatarNumeroDocumento = false; },
       R"(.Identificacao[0].NNF == "123")"},
      {"NNF of an NF-e owner", false, [](Montagem& m) { m.NFe().FormatarNumeroDocumento = false; },
       R"(.Identificacao[0].NNF == "456")"},
      {"DEmi of model 65", true, nullptr, R"(.Identificacao[0].DEmi == "10/05/2024 14:30:00")"},
      {"DEmi of model 55", false, nullptr,
       R"(.Identificacao[0] | .DEmi == "06/05/2024" and .DSaiEnt == "07/05/2024" and .HoraSaida == "14:15:00")"},
      {"MensagemFiscal", true, nullptr,
       R"(.Identificacao[0].MensagemFiscal == "EMITIDA EM CONTINGÊNCIA\r\nPendente de autorização\r\n\r\nEMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")"},
      {"MensagemFiscal in production with protocol", true,
       [](Montagem& m) {
         // Production removes the homologation sentence from the message.
         m.nota.Ide.tpAmb = invoice::TdfeTipoAmbiente::taProducao;
         // A protocol removes the contingency and pending lines, even though the note still says
         // off-line; with both changes the message is empty.
         m.nota.procNFe.nProt = "1";
       },
       R"(.Identificacao[0].MensagemFiscal == "")"},
      {"URL from urlChave", true, nullptr,
       R"(.Identificacao[0].URL == "www.fazenda.sp.gov.br/nfce/consulta")"},
      {"URL from the component", true, [](Montagem& m) { m.nota.infNFeSupl.urlChave.clear(); },
       R"(.Identificacao[0].URL | startswith("http"))"},
      {"URL and xPed of model 55", false, [](Montagem& m) { m.nota.compra.xPed = "OC-9"; },
       R"(.Identificacao[0] | .URL == "" and .xPed == "OC-9" and .cUF == "42")"},
      // Parametros
      {"Mensagem0 in homologation", true, nullptr,
       R"(.Parametros[0].Mensagem0 | startswith("SEM VALOR FISCAL\r\n") and endswith("\n\r"))"},
      {"cStat 101", false,
       [](Montagem& m) {
         // A cancelled note changes two places: the large message and the description of the
         // protocol.
         m.nota.procNFe.cStat = 101;
         // Normal emission replaces the fixture's SVC-AN, so that the status alone is left to
         // choose the description.
         m.nota.Ide.tpEmis = invoice::TdfeTipoEmissao::teNormal;
       },
       R"(.Parametros[0] | (.Mensagem0 | contains("NFE CANCELADA")) and .Contingencia_Descricao == "PROTOCOLO DE HOMOLOGAÇÃO DO CANCELAMENTO")"},
      {"cStat 110", false,
       [](Montagem& m) {
         // Denied use, which has its own message and its own protocol description.
         m.nota.procNFe.cStat = 110;
         m.nota.Ide.tpEmis = invoice::TdfeTipoEmissao::teNormal;
       },
       R"(.Parametros[0] | (.Mensagem0 | startswith("NFe DENEGADA pelo Fisco")) and .Contingencia_Descricao == "PROTOCOLO DE DENEGAÇÃO DE USO")"},
      {"protocol of the printer with a date", false,
       [](Montagem& m) { m.dono->ProtocoloNFe = "123-15/03/2024 14:30:00"; },
       R"(.Parametros[0] | .nProt == "123" and .dhRecbto == "15/03/2024 14:30:00" and .Contingencia_Valor == "123-15/03/2024 14:30:00")"},
      {"protocol of the printer without a date", false, [](Montagem& m) { m.dono->ProtocoloNFe = " 999 88 "; },
       R"(.Parametros[0] | .nProt == "999 88" and .dhRecbto == "30/12/1899 00:00:00")"},
      {"protocol of the note", false, [](Montagem& m) { m.nota.Ide.tpEmis = invoice::TdfeTipoEmissao::teNormal; },
       R"(.Parametros[0] | .nProt == "342240000012345" and .Contingencia_Valor == "342240000012345 06/05/2024 09:01:02" and .Contingencia_Descricao == "PROTOCOLO DE AUTORIZAÇÃO DE USO")"},
      {"contingency key", false, [](Montagem& m) { m.nota.Ide.tpEmis = invoice::TdfeTipoEmissao::teFSDA; },
       R"(.Parametros[0] | (.Contingencia_ID | length) == 36 and .Contingencia_Descricao == "DADOS DA NF-E" and .ConsultaAutenticidade == "")"},
      {"logo file", true, [&logo](Montagem& m) { m.dono->Logo = logo; },
       ".Parametros[0].LogoCarregado == \"base64:" + logoBase64 + "\""},
      {"logo text", true, [](Montagem& m) { m.dono->Logo = "logo como dado"; },
       R"(.Parametros[0] | .LogoCarregado == "logo como dado" and .Imagem == "logo como dado")"},
      {"credit text without a system", true, [](Montagem& m) { m.dono->Sistema.clear(); },
       ".Parametros[0].Sistema == \"" + std::string(kCreditoSistemaPadrao) + "\""},
      {"watermark after the messages", false,
       [](Montagem& m) {
         // The watermark is put after the other messages with a separator between them, and stands
         // alone when there are none.
         m.NFe().MarcaDaguaMSG = "CÓPIA";
         // The fixture is in production, so homologation is set to bring in the message that goes
         // before the watermark.
         m.nota.Ide.tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
       },
       R"(.Parametros[0].Mensagem0 == "SEM VALOR FISCAL\n\rCÓPIA")"},
      {"watermark alone", false, [](Montagem& m) { m.NFe().MarcaDaguaMSG = "CÓPIA"; },
       R"(.Parametros[0].Mensagem0 == "CÓPIA")"},
      // Emitente, Destinatario and places
      {"emitter", true, nullptr,
       R"(.Emitente[0] | .XMun == "SAO JOSE" and .CEP == "99999-999" and .DESCR_CST == "CSOSN / CST")"},
      {"DADOS_ENDERECO", false, [](Montagem& m) { m.dono->Site = "www.exemplo.com.br"; },
       R"(.Emitente[0].DADOS_ENDERECO == "AV BRASIL, 1000, SALA 2 - INDUSTRIAL - SAO JOSE - SC - CEP: 88100-000\r Fone: (48)3333-4444\rwww.exemplo.com.br")"},
      {"recipient's town", false, nullptr, R"(.Destinatario[0] | .XMun == "ACAI-MIRIM" and .Consumidor == "")"},
      {"consumer not identified", true, nullptr,
       R"(.Destinatario[0].Consumidor == "CONSUMIDOR NÃO IDENTIFICADO")"},
      {"consumer with a CPF", true,
       [](Montagem& m) {
         // Eleven digits are shown as a CPF with its punctuation, 123.456.789-09.
         m.nota.Dest.CNPJCPF = "12345678909";
         // The name follows the document on the same line; a consumer without a document gets the
         // not-identified text.
         m.nota.Dest.xNome = "MARIA";
       },
       R"(.Destinatario[0].Consumidor == "CONSUMIDOR CPF: 123.456.789-09 MARIA")"},
      {"no pickup street, no pickup record", false, [](Montagem& m) { m.nota.Retirada.xLgr.clear(); },
       R"(.LocalRetirada == [] and .LocalEntrega == [])"},
      // Money and change
      {"change held by the NFC-e owner", true, nullptr,
       R"((.Pagamento | length == 3 and .[2].tPag == "Troco R$" and .[2].vPag == 2.5) and (.CalculoImposto[0] | .vTotPago == .VNF + 2.5 and .vTroco == 2.5))"},
      {"the note's change first", true, [](Montagem& m) { m.nota.pag.vTroco = Valor(1); },
       R"(.Pagamento[2].vPag == 1 and .CalculoImposto[0].vTotPago == 70.5)"},
      {"VTotTrib for trbNormal", false, nullptr, R"(.CalculoImposto[0].VTotTrib == 20000)"},
      {"no VTotTrib for an NF-e otherwise", false,
       [](Montagem& m) { m.dono->ImprimeTributos = TdfeTributos::trbNenhum; },
       R"(.CalculoImposto[0].VTotTrib == null)"},
      {"VTotTrib for model 65", true, [](Montagem& m) { m.dono->ImprimeTributos = TdfeTributos::trbNenhum; },
       R"(.CalculoImposto[0].VTotTrib == 9.75)"},
      {"payments of an NF-e owner without the payment box", false,
       [](Montagem& m) { m.NFe().ExibeCampoDePagamento = invoice::TdfeInformacoesDePagamento::eipAdicionais; },
       R"(.Pagamento == [])"},
      // Empty tables
      {"no items", true, [](Montagem& m) { m.NFCe().ImprimeItens = false; }, R"(.DadosProdutos == [])"},
      {"no nFat in layout 4.00", false, [](Montagem& m) { m.nota.Cobr.Fat.nFat.clear(); }, R"(.Fatura == [])"},
      {"nFat in layout 4.00", false, nullptr,
       R"(.Fatura == [{"iForma": 0, "Pagamento": "DADOS DA FATURA", "nFat": "FAT-456", "vOrig": 80000, "vDesc": 500, "vLiq": 79500}])"},
      {"no invoice box", false, [](Montagem& m) { m.NFe().ExibeCampoFatura = false; }, R"(.Fatura == [])"},
      {"duplicates shown", false, nullptr, R"(.Duplicatas | length == 2 and .[1].DVenc == "06/07/2024")"},
      {"duplicates hidden", false, [](Montagem& m) { m.NFe().ExibeCampoDuplicata = false; }, R"(.Duplicatas == [])"},
      {"no duplicates for an NFC-e owner", true, [](Montagem& m) { m.nota.Cobr.Dup.New().nDup = "001"; },
       R"(.Duplicatas == [])"},
      // Limits and items
      {"a long description is cut", true, [](Montagem& m) { m.nota.Det.Items(0).Prod.xProd = std::string(130, 'x'); },
       R"(.DadosProdutos[0].XProd == ")" + std::string(120, 'x') + "\""},
      {"line breaks of a description", true, nullptr, R"(.DadosProdutos[1].XProd == "FEIJÃO\rCARIOCA")"},
      {"order item number", false, nullptr, R"(.DadosProdutos[0] | .nItemPed == 3 and .xPed == "PED-77")"},
      {"order item number that is no number", false, [](Montagem& m) { m.nota.Det.Items(0).Prod.nItemPed = "3A"; },
       R"(.DadosProdutos[0].nItemPed == 0)"},
      {"no order item number", false, [](Montagem& m) { m.nota.Det.Items(0).Prod.nItemPed.clear(); },
       R"(.DadosProdutos[0].nItemPed == 0)"},
      // Additional information
      {"SVC-AN contingency line", false, nullptr,
       R"(.InformacoesAdicionais[0] | (.OBS | startswith("<b>CONTINGÊNCIA SVC-AN Entrada em contingência em: 06/05/2024 08:30:00 com justificativa: SEFAZ FORA DO AR.</b>\r\n")) and (.OBS | endswith("\r\n")) and .LinhasOBS == 1)"},
      {"pending authorisation of an off-line NFC-e", true, nullptr,
       R"(.InformacoesAdicionais[0] | .MensagemSEFAZ == "\r\n<b>EMITIDA EM CONTINGÊNCIA</b>\r\nPendente de Autorização" and .OBS == "Volte sempre\r\nObrigado\r\n")"},
      {"no additional information", true, [](Montagem& m) { m.nota.InfAdic.infCpl.clear(); },
       R"(.InformacoesAdicionais[0] | .OBS == "" and .LinhasOBS == 0)"},
  };
  for (const auto& caso : casos) {
    // A new set for each case, so no change made by one reaches the next.
    Montagem m(caso.nfce);
    // Calling an empty std::function would raise, so cases without preparation skip it.
    if (caso.preparar) caso.preparar(m);
    // The case name is printed on failure, because the line number is the same for all of them.
    EXPECT_TRUE(test::JqTrue(m.Carregar(), caso.filtro)) << caso.nome;
  }
}

TEST(DanfeDados, EventsAndVoiding) {
  // The events and the voiding are loaded without CarregaDadosNFe, so none of the tables checked
  // below depends on the note.
  Montagem m(false);
  auto eventos = std::make_shared<invoice::evento::TEventoNFe>();
  // The component shares the list, so events added after this call are seen by it as well.
  m.componente.SetEventoNFe(eventos);
  auto& cce = eventos->Evento.New();
  // Modelo, Serie, Numero and MesAno are cut out of this key: 2405 gives 05/24, and 000000456
  // keeps its zeros.
  cce.InfEvento.chNFe = kChaveNFe;
  cce.InfEvento.tpEvento = invoice::TdfeTpEvento::teCCe;
  cce.InfEvento.tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  cce.InfEvento.nSeqEvento = 1;
  // The bar becomes a carriage return, as in item descriptions.
  cce.InfEvento.detEvento.xCorrecao = "TROCA|DO ENDERECO";
  // In the conditions of use the breaks go after the colon and after each bar, and the bar itself
  // stays in the text.
  cce.InfEvento.detEvento.SetxCondUso("uso regulado com: I - a correcao|II - outra");
  cce.RetInfEvento.cStat = 135;
  cce.RetInfEvento.nProt = "342240000099999";
  // This reference is used again by a case below, after another New, so the list must not move its
  // elements as it grows.
  auto& ator = eventos->Evento.New();
  ator.InfEvento.chNFe = kChaveNFe;
  ator.InfEvento.tpEvento = invoice::TdfeTpEvento::teAtorInteressadoNFe;
  // This kind of event has no justification of its own: xJust is composed from the authorised
  // document and the type of authorisation.
  ator.InfEvento.detEvento.autXML.New().CNPJCPF = "12345678909";
  // Appears as its code, 1, at the end of the composed text.
  ator.InfEvento.detEvento.tpAutorizacao = invoice::TAutorizacao::taPermite;
  auto& cancelamento = eventos->Evento.New();
  cancelamento.InfEvento.chNFe = kChaveNFe;
  cancelamento.InfEvento.tpEvento = invoice::TdfeTpEvento::teCancelamento;
  // A plain justification is passed on unchanged, and xCondUso stays null for this event.
  cancelamento.InfEvento.detEvento.xJust = "ERRO DE DIGITACAO";

  struct CasoEvento {
    // Counts from 1, as the printer's index does.
    int indice;
    std::function<void()> preparar;
    std::string filtro;
  };
  // The order matters, because the third case changes the second event in place and so must come
  // after the case that expects its first values. Index 4 is past the last event and gives an
  // empty table, which also shows that records from earlier loads do not remain.
  const std::vector<CasoEvento> casos = {
      {1, nullptr,
       R"(.[0] | .Modelo == "55" and .Serie == "001" and .Numero == "000000456" and .MesAno == "05/24" and .Barras == "42240512345678000195550010000004566100004568" and .tpAmb == "HOMOLOGAÇÃO - SEM VALOR FISCAL" and .cStat == 135 and .xCorrecao == "TROCA\rDO ENDERECO" and .xCondUso == "uso regulado com:\r I - a correcao|\rII - outra")"},
      {2, nullptr, R"(.[0].xJust == "CPF: 12345678909 - Tipo Autorização: 1")"},
      {2,
       [&ator] {
         // Fourteen digits switch the label from CPF to CNPJ.
         ator.InfEvento.detEvento.autXML.Items(0).CNPJCPF = "98765432000198";
         // When the type is not informed, that whole part of the text is left out, dash included.
         ator.InfEvento.detEvento.tpAutorizacao = invoice::TAutorizacao::taNaoInformar;
       },
       R"(.[0].xJust == "CNPJ: 98765432000198")"},
      {3, nullptr, R"(.[0] | .xJust == "ERRO DE DIGITACAO" and .xCondUso == null)"},
      {4, nullptr, R"(. == [])"},
  };
  for (const auto& caso : casos) {
    if (caso.preparar) caso.preparar();
    // The index is read during the load, so it has to be set first.
    m.dono->SetIndexImpressaoEventosIndividual(caso.indice);
    m.dm->CarregaDadosEventos();
    EXPECT_TRUE(test::JqTrue(m.dm->cds(CD::Eventos).ComoJSON(), caso.filtro)) << "event " << caso.indice;
  }

  auto inutilizacao = std::make_shared<invoice::evento::TInutNFe>();
  auto& r = inutilizacao->RetInutNFe;
  // The "ID" in front is removed in the data set.
  r.Id = "ID42241234567800019555001000000010000000010";
  r.tpAmb = invoice::TdfeTipoAmbiente::taHomologacao;
  // Shown as the state's letters, SC, while the note's Identificacao keeps the number 42.
  r.cUF = 42;
  r.CNPJ = "12345678000195";
  r.nNFIni = 10;
  r.nNFFin = 12;
  r.versao = "4.00";
  m.componente.SetInutNFe(inutilizacao);
  m.dm->CarregaDadosInutilizacao();
  EXPECT_TRUE(test::JqTrue(
      m.dm->cds(CD::Inutilizacao).ComoJSON(),
      R"(.[0] | .ID == "42241234567800019555001000000010000000010" and .cUF == "SC" and .TpAmb == "HOMOLOGAÇÃO - SEM VALOR FISCAL" and .CNPJ == "12.345.678/0001-95" and .nNFFin == 12 and .versao == "4.00")"));
  // Nothing here loaded a note, so the event and voiding loads open the parameters themselves.
  EXPECT_TRUE(m.dm->cds(CD::Parametros).Ativo());
}

TEST(DanfeDados, CreationAndTheEngineList) {
  // The module cannot work without a printer, and refuses a null one on construction.
  EXPECT_EQ(test::ErrorOf<invoice::EZUZiNFeException>([] { TZUZiNFeFRClass dm(nullptr); }),
            "AOwner deve ser do tipo TZUZiDFeDANFeReport");
  auto dono = std::make_shared<TZUZiNFeDANFEFR>();
  TZUZiNFeFRClass dm(dono.get());
  // This table gets its fields only when events are loaded, while Identificacao already has its
  // own.
  EXPECT_TRUE(dm.cds(CD::Eventos).Campos().empty());
  EXPECT_EQ(dm.cds(CD::Identificacao).Campos().size(), 25u);
  dm.SetDataSetsToFrxReport();
  // Each name is followed by a space, which is why the expected text ends in one; the order of the
  // list is checked too. Tables that are still empty are in it as well, Eventos among them.
  std::string nomes;
  for (const TTabelaMemoria* t : dm.DataSetsHabilitados()) nomes += t->NomeUsuario() + " ";
  EXPECT_EQ(nomes,
            "Identificacao Emitente Destinatario DadosProdutos CalculoImposto Transportador Veiculo Volumes Eventos "
            "ISSQN Fatura LocalRetirada LocalEntrega InformacoesAdicionais Pagamento Parametros Duplicatas "
            "Inutilizacao ");
  // Without a note the parameters still hold the printer's settings.
  dm.CarregaDadosNFe();
  // With no note the load does not raise: the note's tables stay empty and only the printer's
  // settings are written.
  EXPECT_EQ(dm.cds(CD::Identificacao).RecordCount(), 0);
  // std::get raises if the value is not text, so the type of the field is checked together with
  // its content.
  EXPECT_EQ(std::get<std::string>(dm.cds(CD::Parametros).Valor(0, "DESCONTO")), "VALOR");
}

TEST(DanfeDados, TypedTable) {
  // One field of each type. The last number is the size, which limits only text: five characters
  // for Nome.
  static constexpr TDefCampo kCampos[] = {{"Nome", TTipoCampo::ftTexto, 5},
                                          {"Valor", TTipoCampo::ftFloat, 0},
                                          {"Qtde", TTipoCampo::ftInteiro, 0},
                                          {"Quando", TTipoCampo::ftDataHora, 0},
                                          {"Ativo", TTipoCampo::ftBooleano, 0},
                                          {"Dados", TTipoCampo::ftBinario, 0}};
  TTabelaMemoria t("Teste");
  t.DefinirCampos(kCampos);
  // Defining the fields does not open the table; CriarDataSet does, and a record appended before
  // it raises with the table's name.
  EXPECT_EQ(test::ErrorOf([&t] { t.Append(); }), "Teste: Cannot perform this operation on a closed dataset");
  t.CriarDataSet();
  t.Append();
  // Field names are matched without regard to case, here and below, but the JSON uses the spelling
  // of the definition. Six letters of two bytes each are cut to five.
  t.SetTexto("NOME", "ÁÉÍÓÚÇ");  // cut by characters, not bytes
  t.SetFloat("valor", 1.5);
  t.SetInteiro("QTDE", 7);
  t.SetDataHora("Quando", platform::EncodeDate(2024, 3, 15));
  t.SetBooleano("ativo", true);
  // The length is given because of the zero byte, which has to survive into the base64 text.
  t.SetBinario("Dados", std::string("\xff\x00", 2));
  // An unknown name raises, but the record being filled is not lost and is posted next.
  EXPECT_EQ(test::ErrorOf([&t] { t.SetTexto("Outro", "x"); }), "Teste: Field 'Outro' not found");
  t.Post();
  // Posted without values, so each of its fields is null and not zero or an empty text.
  t.Append();
  t.Post();
  t.Append();
  // The cancelled record is dropped, leaving two in the JSON.
  t.Cancel();
  EXPECT_EQ(t.ComoJSON(),
            "[\n {\"Nome\": \"ÁÉÍÓÚ\", \"Valor\": 1.5, \"Qtde\": 7, \"Quando\": \"15/03/2024 00:00:00\", \"Ativo\": true, "
            "\"Dados\": \"base64:/wA=\"},\n {\"Nome\": null, \"Valor\": null, \"Qtde\": null, \"Quando\": null, "
            "\"Ativo\": null, \"Dados\": null}\n]");
  // Defining the fields again closes the table and discards its records, so CriarDataSet is needed
  // once more.
  t.DefinirCampos(kCampos);
  EXPECT_FALSE(t.Ativo());
  EXPECT_EQ(t.RecordCount(), 0);
}

TEST(DanfeDados, CollateBr) {
  // Letters lose their accents and become capitals; hyphen and apostrophe stay. Other characters
  // become one space each, so "(Sul)." ends in two spaces. The count is by character and not by
  // byte: "Ø/ß," gives four spaces, though two of its characters take two bytes.
  const std::pair<const char*, const char*> casos[] = {
      {"SÃO JOSÉ", "SAO JOSE"},
      {"Açaí-Mirim", "ACAI-MIRIM"},
      {"Santa Bárbara d'Oeste", "SANTA BARBARA D'OESTE"},
      {"ÝýÿÑñÕÜùÌ", "YYYNNOUUI"},
      {"Vila Nova (Sul).", "VILA NOVA  SUL  "},
      {"Ø/ß,", "    "},
      {"", ""},
  };
  for (const auto& [de, para] : casos) EXPECT_EQ(TZUZiNFeFRClass::CollateBr(de), para) << de;
}

}  // namespace
}  // namespace vx::printing
