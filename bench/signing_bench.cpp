// Signing and verifying a 50-item NFC-e with the facade (OpenSSL back-end, libxml2 signer),
// side by side with the xmlsec1 command signing the same document and with the RSA-2048
// sign time that `openssl speed rsa2048` reports; the ratios are printed after the run.
// Needs the openssl and xmlsec1 commands.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "invoice/xml/signing/dfe_ssl.h"
#include "xml_bench_util.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using vx::invoice::TDFeSSL;

using vx::bench::Executar;
using vx::bench::MsPorVez;

// Adds the unsigned invoice to the test certificate, whose folder, key, PFX and password the code
// below uses. The facade and xmlsec1 both start from this same text, which keeps their times
// comparable.
struct Ambiente : vx::bench::CertificadoDeTeste {
  std::string nfce;
  Ambiente() : CertificadoDeTeste("vx-bench-sign") {
    std::string itens;
    // Fifty items of 10.00 add up to the 500.00 written as vNF below; changing the count or the
    // price means changing that total as well.
    for (int i = 1; i <= 50; ++i) {
      const std::string n = std::to_string(i);
      // The accented letters and the &amp; make the signer handle multi-byte text and an escaped
      // character in each item, not just plain ASCII.
      itens += "<det nItem=\"" + n + "\"><prod><cProd>" + n + "</cProd><cEAN>SEM GTIN</cEAN><xProd>Produto " + n +
               " açúcar &amp; café</xProd><NCM>21011110</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom>"
               "<vUnCom>10.00</vUnCom><vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib>"
               "<qTrib>1.0000</qTrib><vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMSSN102>"
               "<orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS></imposto></det>";
    }
    // The Id on infNFe is what the signature's reference points to, so the element must keep it
    // for the document to be signed and verified.
    nfce = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
           "<infNFe versao=\"4.00\" Id=\"NFe35240511222333000181650010000012341123456786\"><ide><cUF>35</cUF>"
           "<mod>65</mod><nNF>1234</nNF></ide><emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA BENCH</xNome></emit>" +
           itens + "<total><ICMSTot><vNF>500.00</vNF></ICMSTot></total></infNFe></NFe>";
  }
};

// Created on first use, so the certificate is made after main has begun, and shared by the
// benchmarks and Comparar.
Ambiente& Amb() {
  static Ambiente a;
  return a;
}

// Path and password are set before CarregarCertificado, which needs both. Callers do this outside
// their timed loops, so loading the certificate does not count as signing time.
std::unique_ptr<TDFeSSL> NovoSSL() {
  auto ssl = std::make_unique<TDFeSSL>();
  ssl->SetSSLCryptLib(vx::invoice::cryOpenSSL);
  ssl->SetSSLXmlSignLib(vx::invoice::xsLibXml2);
  ssl->SetArquivoPFX(Amb().pfx);
  ssl->SetSenha(Amb().senha);
  ssl->CarregarCertificado();
  return ssl;
}

void BM_AssinarNFCe50(benchmark::State& state) {
  auto ssl = NovoSSL();
  for (auto _ : state) benchmark::DoNotOptimize(ssl->Assinar(Amb().nfce, "NFe", "infNFe"));
}
BENCHMARK(BM_AssinarNFCe50)->Unit(benchmark::kMicrosecond);

void BM_VerificarNFCe50(benchmark::State& state) {
  auto ssl = NovoSSL();
  // Signed once before the loop, so that the iterations time verification alone.
  const std::string assinado = ssl->Assinar(Amb().nfce, "NFe", "infNFe");
  std::string msg;
  for (auto _ : state)
    if (!ssl->VerificarAssinatura(assinado, msg, "infNFe")) state.SkipWithError(msg.c_str());
}
BENCHMARK(BM_VerificarNFCe50)->Unit(benchmark::kMicrosecond);

// The same document signed by the independent tool, a process per signature, and the
// RSA-2048 sign time of `openssl speed` (the floor for one signature).
void Comparar() {
  auto ssl = NovoSSL();
  const std::string modelo = Amb().pasta + "/modelo.xml";
  // xmlsec1 fills in a signature template instead of creating one, so the document gets its
  // Signature element first. The temporary stream is closed at the end of this statement, which
  // puts the whole file on disk before the command reads it.
  std::ofstream(modelo) << ssl->AdicionarSignatureElement(Amb().nfce, true, "NFe");
  const double nosso = MsPorVez(200, [&] { ssl->Assinar(Amb().nfce, "NFe", "infNFe"); });
  const std::string assinado = ssl->Assinar(Amb().nfce, "NFe", "infNFe");
  std::string msg;
  const double verificar = MsPorVez(200, [&] { ssl->VerificarAssinatura(assinado, msg, "infNFe"); });
  // The cost of merely starting the process, taken off further down to bring the xmlsec1 figure
  // closer to the signing work itself.
  const double partida = MsPorVez(20, [] { Executar({"xmlsec1", "--version"}); });
  int falhasXmlsec = 0;
  const double xmlsec = MsPorVez(20, [&] {
    // The file has no DTD to declare Id as an identifier, so --id-attr names the attribute and its
    // element; without it the reference would not resolve. Each nonzero exit adds 1 to the count,
    // since a command that fails early would pass for a fast one.
    falhasXmlsec += Executar({"xmlsec1", "--sign", "--privkey-pem", Amb().chave, "--id-attr:Id",
              "http://www.portalfiscal.inf.br/nfe:infNFe", "--output", Amb().pasta + "/xmlsec.xml", modelo}) != 0;
  });
  if (falhasXmlsec) std::printf("xmlsec1 --sign failed %d times: its time is not comparable\n", falhasXmlsec);
  const double rsa = vx::bench::MsAssinaturaRSA2048(Amb().pasta);
  std::printf("\n50-item NFC-e, ms per operation:\n");
  std::printf("  facade sign                    %8.3f\n", nosso);
  std::printf("  facade verify                  %8.3f\n", verificar);
  std::printf("  xmlsec1 --sign (process)       %8.3f  (start-up alone %.3f)\n", xmlsec, partida);
  std::printf("  openssl speed rsa2048 sign     %8.3f\n", rsa);
  // With 2 ms for the facade, 10 for xmlsec1 and 6 for its start-up, the first two ratios are 0.20
  // and 2 / (10 - 6) = 0.50. A start-up measured as long as the signature, or an RSA time of 0,
  // prints 0.00 instead of dividing by zero or showing a negative ratio.
  std::printf("ratios: facade/xmlsec1 %.2f, facade/xmlsec1 without start-up %.2f, facade/RSA sign %.2f\n",
              nosso / xmlsec, xmlsec > partida ? nosso / (xmlsec - partida) : 0.0, rsa > 0 ? nosso / rsa : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Runs after the registered benchmarks whatever filter was given on the command line, so even a
  // narrowed run does these signatures and needs both commands.
  Comparar();
  benchmark::Shutdown();
  return 0;
}
