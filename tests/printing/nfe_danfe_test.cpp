// The texts and numbers only the NF-e DANFE shows.
#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "printing/danfe_fixture.h"
#include "printing/report/zuzi_nfe_danfe.h"

namespace vx::printing {
namespace {

using test_danfe::UmItem;
using test_danfe::Valor;

// The three keys have 44 digits. Digits 21 and 22 are the model, and kChave59 differs from
// kChave55 in just those two, so in ReferencedDocuments nothing but the model can move a key from
// the NFe label to the CFe-SAT one.
const std::string kChave55 = "35240512345678000195550010000001231000001234";
const std::string kChave55b = "35240598765432000198550010000004561000004567";
const std::string kChave59 = "35240512345678000195590010000001231000001234";

TEST(NFeDanfeDetalhes, VehicleWithTheDefaultDetails) {
  invoice::TNFe nfe;
  UmItem(nfe);
  auto& v = nfe.Det.Items(0).Prod.veicProd;
  v.chassi = "9BWZZZ377VT004251";
  v.xCor = "PRATA";
  // cCor, tpRest and tpOP are filled but stay out of the first expected text: a filled field is
  // printed when DetVeiculos also has it.
  v.cCor = "10";
  v.nSerie = "S1";
  v.tpComb = "2";
  v.nMotor = "M1";
  v.anoMod = 2024;
  v.anoFab = 2023;
  v.tpRest = 1;
  v.tpOP = invoice::TdfeTipoOperacao::toVendaConcessionaria;

  TZUZiNFeDANFEClass d;
  // 26378 has seven bits set, as many as the lines of the text below. Moving a member inside the
  // set changes the number even where the text stays the same.
  EXPECT_EQ(d.DetVeiculos.Bits(), 26378u);
  EXPECT_EQ(d.ManterVeiculos(nfe, 0),
            "\r\nCHASSI: 9BWZZZ377VT004251\r\nNOME DA COR: PRATA\r\nNÚMERO DE SÉRIE: S1\r\n"
            "COMBUSTÍVEL: 02-GASOLINA\r\nNÚMERO DO MOTOR: M1\r\nANO DO MODELO: 2024\r\n"
            "ANO DE FABRICAÇÃO: 2023\r\n");

  // The first and the last member, printed in member order whatever the order they were chosen in.
  d.DetVeiculos = {TDetVeiculo::dv_tpRest, TDetVeiculo::dv_tpOp};
  // Without line breaks the separator becomes " - ", and it still stands before the first field
  // and after the last, as the CR LF pairs do above.
  d.QuebraLinhaEmDetalhamentos = false;
  EXPECT_EQ(d.ManterVeiculos(nfe, 0),
            " - TIPO DA OPERAÇÃO: 1-VENDA CONCESSIONÁRIA - RESTRIÇÃO: 1-ALIENAÇÃO FIDUCIÁRIA - ");
  // The chassis decides whether there is a vehicle at all: with it empty the result is empty,
  // although the two chosen fields are still filled and the chassis is not among them.
  v.chassi.clear();
  EXPECT_EQ(d.ManterVeiculos(nfe, 0), "");
}

TEST(NFeDanfeDetalhes, MedicineByLayoutVersion) {
  invoice::TNFe nfe;
  UmItem(nfe);
  auto& med = nfe.Det.Items(0).Prod.med.New();
  med.cProdANVISA = "1234567890123";
  med.nLote = "L9";
  med.qLote = Valor(2.5);
  med.dFab = platform::EncodeDate(2024, 1, 2);
  med.dVal = platform::EncodeDate(2026, 3, 4);
  med.vPMC = Valor(12.5);

  TZUZiNFeDANFEClass d;
  // The same record is read under two layouts. Version 4.0 gives the ANVISA registration and the
  // PMC; 3.1 gives lot, quantity, dates and PMC without the registration. So the version has to be
  // set before the text is asked for.
  nfe.infNFe.Versao = 4.0;
  EXPECT_EQ(d.ManterMedicamentos(nfe, 0), "\r\nRegistro ANVISA 1234567890123\r\nPMC: R$12,50\r\n");
  nfe.infNFe.Versao = 3.1;
  EXPECT_EQ(d.ManterMedicamentos(nfe, 0),
            "\r\nLOTE: L9\r\nQTD: 2,500\r\nFAB: 02/01/2024\r\nVAL: 04/03/2026\r\nPMC: R$12,50\r\n");
  d.DetMedicamentos = {TDetMedicamento::dm_nLote};
  EXPECT_EQ(d.ManterMedicamentos(nfe, 0), "\r\nLOTE: L9\r\n");
}

TEST(NFeDanfeDetalhes, FuelWithNozzleReadings) {
  invoice::TNFe nfe;
  UmItem(nfe);
  auto& comb = nfe.Det.Items(0).Prod.comb;
  comb.cProdANP = 320102001;
  comb.UFcons = "SP";
  comb.encerrante.nBico = 1;
  comb.encerrante.nTanque = 2;
  comb.encerrante.vEncIni = Valor(100.5);
  comb.encerrante.vEncFin = Valor(130.25);

  TZUZiNFeDANFEClass d;
  const std::string encerrante = "ENCERRANTE\r\nBICO: 1\r\nTANQUE: 2\r\nNO INÍCIO: 100,500\r\nNO FINAL: 130,250\r\n";
  EXPECT_EQ(d.ManterCombustivel(nfe, 0), "\r\nCÓD. PRODUTO ANP: 320102001\r\nUF DE CONSUMO: SP\r\n" + encerrante);

  comb.CODIF = "C1";
  // This quantity prints with four decimals and the fifth is rounded: 10.12345 gives 10,1235.
  comb.qTemp = Valor(10.12345);
  comb.CIDE.qBCProd = Valor(3);
  comb.CIDE.vAliqProd = Valor(0.1);
  comb.CIDE.vCIDE = Valor(0.3);
  comb.encerrante.nBomba = 4;
  // The nozzle block follows the chosen fields without being one of them: the set names three
  // fields and ENCERRANTE is still printed. The CIDE base and rate, filled but not chosen, are
  // left out.
  d.DetCombustiveis = {TDetCombustivel::dc_CODIF, TDetCombustivel::dc_qTemp, TDetCombustivel::dc_vCIDE};
  EXPECT_EQ(d.ManterCombustivel(nfe, 0),
            "\r\nAUTORIZAÇÃO/CODIF: C1\r\nQTD. FATURADA TEMP. AMBIENTE: 10,1235\r\nVALOR CIDE: 0,30\r\n"
            "ENCERRANTE\r\nBICO: 1\r\nBOMBA: 4\r\nTANQUE: 2\r\nNO INÍCIO: 100,500\r\nNO FINAL: 130,250\r\n");
}

TEST(NFeDanfeDetalhes, ArmsTraceabilityAndTheItemTextsTogether) {
  invoice::TNFe nfe;
  UmItem(nfe, "P1", "PISTOLA");
  auto& item = nfe.Det.Items(0);
  auto& arma = item.Prod.arma.New();
  arma.tpArma = invoice::TdfeTipoArma::taUsoPermitido;
  arma.nSerie = "A1";
  arma.nCano = "C1";
  arma.descr = "CAL 38";
  auto& rastro = item.Prod.rastro.New();
  rastro.nLote = "R1";
  rastro.qLote = Valor(1);
  rastro.dFab = platform::EncodeDate(2024, 2, 29);
  rastro.dVal = platform::EncodeDate(2025, 12, 31);

  TZUZiNFeDANFEClass d;
  const std::string armaTexto = "\r\nTIPO DE ARMA: 0-USO PERMITIDO\r\nNo. SÉRIE ARMA: A1\r\nNo. SÉRIE CANO: C1\r\nDESCRIÇÃO ARMA: CAL 38\r\n";
  const std::string rastroTexto = "\r\nLOTE: R1\r\nQTD: 1,000\r\nFAB: 29/02/2024\r\nVAL: 31/12/2025\r\n";
  EXPECT_EQ(d.ManterArma(nfe, 0), armaTexto);
  EXPECT_EQ(d.ManterRastro(nfe, 0), rastroTexto);
  // The description comes first, then traceability, then the arm. Both texts open and close with
  // CR LF, so joining them leaves an empty line between the lot and the arm.
  EXPECT_EQ(d.ManterXProd(nfe, 0), "PISTOLA" + rastroTexto + armaTexto);
  d.ImprimeDetalhamentoEspecifico = false;
  EXPECT_EQ(d.ManterXProd(nfe, 0), "PISTOLA");
  d.DetRastros = {};
  EXPECT_EQ(d.ManterRastro(nfe, 0), "");
}

TEST(NFeDanfeDetalhes, ApproximateTaxesOfAnItem) {
  invoice::TNFe nfe;
  UmItem(nfe);
  auto& item = nfe.Det.Items(0);
  item.Prod.vProd = Valor(50);
  item.Prod.vFrete = Valor(30);
  item.Imposto.IPI.vIPI = Valor(20);

  TZUZiNFeDANFEClass d;
  d.ExibeTotalTributosItem = true;
  EXPECT_EQ(d.ManterValAprox(nfe, 0), "") << "no taxes";
  item.Imposto.vTotTrib = Valor(10);
  EXPECT_EQ(d.ManterValAprox(nfe, 0), "\r\nVal Aprox Tributos: 10,00 (20,00%)");
  // The base goes from the products alone to products, freight and IPI together: 10 / 50 is 20%,
  // 10 / (50 + 30 + 20) is 10%.
  d.SetTributosPercentual(invoice::TdfePercentualTributos::ptValorNF);
  EXPECT_EQ(d.ManterValAprox(nfe, 0), "\r\nVal Aprox Tributos: 10,00 (10,00%)");
  // With a base of zero there is nothing to divide by, so the percentage in brackets is dropped
  // and the amount stays.
  item.Prod.vProd = Valor(0);
  item.Prod.vFrete = Valor(0);
  item.Imposto.IPI.vIPI = Valor(0);
  EXPECT_EQ(d.ManterValAprox(nfe, 0), "\r\nVal Aprox Tributos: 10,00");
  d.ExibeTotalTributosItem = false;
  EXPECT_EQ(d.ManterValAprox(nfe, 0), "");
}

TEST(NFeDanfeNotas, ReferencedDocuments) {
  struct Caso {
    std::vector<std::string> chaves;
    std::string esperado;
  };
  // A label is written when the model differs from that of the key before it: two keys of model 55
  // share one NFe label, while 59 followed by 55 gives two labels, in the order of the note. No
  // references give an empty text, without the closing CR LF.
  const Caso casos[] = {
      {{kChave55, kChave55b},
       "NFe Ref.:(3524 0512 3456 7800 0195 5500 1000 0001 2310 0000 1234), "
       "(3524 0598 7654 3200 0198 5500 1000 0004 5610 0000 4567)\r\n"},
      {{kChave59}, "CFe-SAT Ref.:(3524 0512 3456 7800 0195 5900 1000 0001 2310 0000 1234)\r\n"},
      {{kChave59, kChave55},
       "CFe-SAT Ref.:(3524 0512 3456 7800 0195 5900 1000 0001 2310 0000 1234), "
       "NFe Ref.:(3524 0512 3456 7800 0195 5500 1000 0001 2310 0000 1234)\r\n"},
      {{}, ""},
  };
  TZUZiNFeDANFEClass d;
  for (const auto& c : casos) {
    invoice::TNFe nfe;
    for (const auto& chave : c.chaves) nfe.Ide.NFref.New().refNFe = chave;
    EXPECT_EQ(d.ManterDocreferenciados(nfe), c.esperado);
  }

  invoice::TNFe nfe;
  auto& ecf = nfe.Ide.NFref.New().RefECF;
  ecf.modelo = invoice::TdfeECFModRef::ECFModRef2D;
  ecf.nECF = "001";
  ecf.nCOO = "000123";
  auto& nf = nfe.Ide.NFref.New().RefNF;
  nf.CNPJ = "12345678000195";
  nf.serie = 1;
  nf.nNF = 77;
  // Here the model is a number and prints as 1; in the NFP reference it is text, so the zero of 04
  // is kept.
  nf.modelo = 1;
  auto& nfp = nfe.Ide.NFref.New().RefNFP;
  nfp.nNF = 5;
  nfp.serie = 2;
  nfp.modelo = "04";
  // The number of digits picks the format: 11 give 123.456.789-09, while the 14 of the NF
  // reference give 12.345.678/0001-95.
  nfp.CNPJCPF = "12345678909";
  nfp.IE = "ISENTO";
  nfp.cUF = 35;
  EXPECT_EQ(d.ManterDocreferenciados(nfe),
            "ECF Ref.:(modelo: 2D ECF: 001 COO: 000123), "
            "NF Ref.:(série: 1 número: 77 emit: 12.345.678/0001-95 modelo: 1), "
            "NFP Ref.:(série: 2 número: 5 modelo: 04 emit: 123.456.789-09 IE: ISENTO UF: SP)\r\n");
  d.ExibeDadosDocReferenciados = false;
  EXPECT_EQ(d.ManterDocreferenciados(nfe), "");
}

TEST(NFeDanfeNotas, ContingencyProtocolSuframaAndPayments) {
  using invoice::TdfeTipoEmissao;
  TZUZiNFeDANFEClass d;
  const std::string tecnico = "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS|";
  const std::pair<TdfeTipoEmissao, std::string> contingencias[] = {
      {TdfeTipoEmissao::teNormal, ""},
      {TdfeTipoEmissao::teOffLine, tecnico},
      {TdfeTipoEmissao::teSVCAN, tecnico},
      {TdfeTipoEmissao::teDPEC,
       "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL|"
       "DATA/HORA INÍCIO:  |MOTIVO CONTINGÊNCIA:  |"},
  };
  for (const auto& [tipo, esperado] : contingencias) {
    invoice::TNFe nfe;
    nfe.Ide.tpEmis = tipo;
    EXPECT_EQ(d.ManterContingencia(nfe), esperado) << static_cast<int>(tipo);
  }

  invoice::TNFe nfe;
  nfe.Ide.tpEmis = TdfeTipoEmissao::teFSDA;
  nfe.procNFe.cStat = 100;
  nfe.procNFe.nProt = "135240000000001";
  nfe.procNFe.dhRecbto = platform::EncodeDate(2024, 5, 17) + platform::EncodeTime(9, 8, 7);
  EXPECT_EQ(d.ManterProtocolo(nfe), "PROTOCOLO DE AUTORIZAÇÃO DE USO: 135240000000001 17/05/2024 09:08:07|");
  // The status decides, not the number: with 110 the protocol and its date are still filled and
  // nothing is printed.
  nfe.procNFe.cStat = 110;
  EXPECT_EQ(d.ManterProtocolo(nfe), "");

  nfe.Dest.ISUF = "123456789";
  EXPECT_EQ(d.ManterSuframa(nfe), "INSCRIÇÃO SUFRAMA: 123456789|");
  d.ExibeDadosInscricaoSuframa = false;
  EXPECT_EQ(d.ManterSuframa(nfe), "");

  auto& dinheiro = nfe.pag.New();
  dinheiro.tPag = invoice::TdfeFormaPagamento::fpDinheiro;
  dinheiro.vPag = Valor(1234.5);
  auto& cartao = nfe.pag.New();
  cartao.tPag = invoice::TdfeFormaPagamento::fpCartaoCredito;
  cartao.vPag = Valor(10);
  EXPECT_EQ(d.ManterPagamentos(nfe), "");
  d.ExibeCampoDePagamento = invoice::TdfeInformacoesDePagamento::eipAdicionais;
  EXPECT_EQ(d.ManterPagamentos(nfe), "Pagamento(s): (Dinheiro R$1.234,50, Cartão de Crédito R$10,00)\r\n");
}

TEST(NFeDanfeNumeros, DiscountTaxPercentageAndDiscountColumn) {
  TZUZiNFeDANFEClass d;
  EXPECT_DOUBLE_EQ(d.ManterVDesc(Valor(5), 20, 5), 5) << "the value itself";
  d.ImprimeDescPorPercentual = true;
  EXPECT_DOUBLE_EQ(d.ManterVDesc(Valor(5), 20, 5), 5);
  // The gross value is the second argument times the third. 5 on 20 x 5 = 100 is 5%, the same
  // figure as the plain amount, so this case tells the two modes apart: 5 on 40 x 5 = 200 is 2.5%.
  EXPECT_DOUBLE_EQ(d.ManterVDesc(Valor(5), 40, 5), 2.5);
  // A price of zero makes the gross value zero, so 0 comes back instead of the result of a
  // division.
  EXPECT_DOUBLE_EQ(d.ManterVDesc(Valor(5), 0, 5), 0);
  EXPECT_DOUBLE_EQ(d.ManterVDesc(Valor(0), 20, 5), 0);

  using invoice::TdfePercentualTributos;
  // The default base is the second argument, 10 / 50 = 20%. ptValorNF below takes the third, 10 /
  // 100 = 10%. In both modes a base of zero gives 0.
  EXPECT_DOUBLE_EQ(d.ManterVTribPerc(10, 50, 100), 20);
  EXPECT_DOUBLE_EQ(d.ManterVTribPerc(10, 0, 100), 0);
  // The setter is ignored outside ptPersonalizado, so the mode must be set before the value.
  d.SetTributosPercentualPersonalizado(12.5);
  EXPECT_EQ(d.TributosPercentualPersonalizado(), 0) << "only in the personalised mode";
  d.SetTributosPercentual(TdfePercentualTributos::ptValorNF);
  EXPECT_DOUBLE_EQ(d.ManterVTribPerc(10, 50, 100), 10);
  EXPECT_DOUBLE_EQ(d.ManterVTribPerc(10, 50, 0), 0);
  d.SetTributosPercentual(TdfePercentualTributos::ptPersonalizado);
  d.SetTributosPercentualPersonalizado(12.5);
  EXPECT_DOUBLE_EQ(d.ManterVTribPerc(10, 50, 100), 12.5);
  d.SetTributosPercentual(TdfePercentualTributos::ptValorProdutos);
  EXPECT_EQ(d.TributosPercentualPersonalizado(), 0) << "another mode resets it";

  using invoice::TdfeImprimeDescAcrescItem;
  // A new printer shows the column even for a discount of zero; idaiComValor asks for a value
  // above it, and 0.01 is enough.
  EXPECT_TRUE(d.ManterColunaDesconto(0));
  d.ImprimeDescAcrescItem = TdfeImprimeDescAcrescItem::idaiNunca;
  EXPECT_FALSE(d.ManterColunaDesconto(3));
  d.ImprimeDescAcrescItem = TdfeImprimeDescAcrescItem::idaiComValor;
  EXPECT_FALSE(d.ManterColunaDesconto(0));
  EXPECT_TRUE(d.ManterColunaDesconto(0.01));
}

}  // namespace
}  // namespace vx::printing
