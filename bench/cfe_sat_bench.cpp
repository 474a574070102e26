// Reading a 500-item CF-e-SAT sale into its model, side by side with the floor of any XML
// reading: `xmllint --noout` of the same bytes (a process per run, as the command is used)
// and libxml2's in-process parse. The items are parsed one element at a time; the cost
// must grow with the document, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "printing/sat/cfe_modelo.h"
#include "xml_bench_util.h"

namespace {

std::string CFe(int itens) {
  std::string t =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe Id=\"CFe35240111222333000181590001234560001234567895\" "
      "versao=\"0.08\" versaoDadosEnt=\"0.07\" versaoSB=\"010203\"><ide><cUF>35</cUF><cNF>123456</cNF><mod>59</mod>"
      "<nserieSAT>900001234</nserieSAT><nCFe>000777</nCFe><dEmi>20240115</dEmi><hEmi>134501</hEmi><cDV>5</cDV>"
      "<tpAmb>1</tpAmb><CNPJ>16716114000172</CNPJ><signAC>SGR-SAT</signAC><assinaturaQRCODE>QR==</assinaturaQRCODE>"
      "<numeroCaixa>001</numeroCaixa></ide><emit><CNPJ>11222333000181</CNPJ><xNome>Mercado São João</xNome>"
      "<enderEmit><xLgr>Rua A</xLgr><nro>1</nro><xBairro>Centro</xBairro><xMun>São Paulo</xMun><CEP>01001000</CEP>"
      "</enderEmit><IE>111111111111</IE><cRegTrib>3</cRegTrib><indRatISSQN>N</indRatISSQN></emit><dest/>";
  for (int i = 1; i <= itens; ++i) {
    const std::string n = std::to_string(i);
    t += "<det nItem=\"" + n + "\"><prod><cProd>" + n + "</cProd><cEAN>7891000100103</cEAN><xProd>Produto número " +
         n + "</xProd><NCM>19059090</NCM><CEST>1706200</CEST><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
         "<vUnCom>3.500</vUnCom><vProd>7.00</vProd><indRegra>A</indRegra><vItem>7.00</vItem></prod><imposto>"
         "<vItem12741>1.20</vItem12741><ICMS><ICMS00><Orig>0</Orig><CST>00</CST><pICMS>18.00</pICMS>"
         "<vICMS>1.26</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>7.00</vBC><pPIS>0.0165</pPIS>"
         "<vPIS>0.12</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>7.00</vBC><pCOFINS>0.0760</pCOFINS>"
         "<vCOFINS>0.53</vCOFINS></COFINSAliq></COFINS></imposto></det>";
  }
  return t + "<total><ICMSTot><vICMS>1.26</vICMS><vProd>3500.00</vProd></ICMSTot><vCFe>3500.00</vCFe></total>"
             "<pgto><MP><cMP>01</cMP><vMP>3500.00</vMP></MP><vTroco>0.00</vTroco></pgto></infCFe></CFe>";
}

const std::string& Documento() {
  static const std::string d = CFe(500);
  return d;
}

void BM_LerCFe500(benchmark::State& state) {
  for (auto _ : state) {
    vx::printing::TCFe cfe;
    cfe.SetXMLString(Documento());
    if (cfe.Det.Count() != 500) state.SkipWithError("items lost");
    benchmark::DoNotOptimize(cfe.Det.Count());
  }
}
BENCHMARK(BM_LerCFe500)->Unit(benchmark::kMillisecond);

// The same reading at twice the items: the time roughly doubles when the item area is
// walked once.
void BM_LerCFe1000(benchmark::State& state) {
  static const std::string d = CFe(1000);
  for (auto _ : state) {
    vx::printing::TCFe cfe;
    cfe.SetXMLString(d);
    benchmark::DoNotOptimize(cfe.Det.Count());
  }
}
BENCHMARK(BM_LerCFe1000)->Unit(benchmark::kMillisecond);

void BM_XmllintNoout500(benchmark::State& state) { vx::bench::XmllintNoout(state, Documento()); }
BENCHMARK(BM_XmllintNoout500)->Unit(benchmark::kMillisecond);

void BM_Libxml2Parse500(benchmark::State& state) { vx::bench::Libxml2Parse(state, Documento()); }
BENCHMARK(BM_Libxml2Parse500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
