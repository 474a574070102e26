// The NFC-e DANFE on the receipt printer: a 100-item note composed and sent through a
// pseudo-terminal held to the rate of a 115200-baud line (11520 bytes/s: 10 bits a byte),
// side by side with the bare line: the same bytes, already composed, sent through the same
// channel. Composing must stay small next to the wire. Also prints the composing time alone.
// Usage: bench_danfe_escpos [receipts through the line, default 2]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "devices/posprinter/pos_printer.h"
#include "invoice/component/zuzi_nfe.h"
#include "platform/datetime.h"
#include "printing/escpos/danfe_escpos.h"
#include "support/pty_peer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLinha115200 = 115200.0 / 10.0;

vx::platform::Currency ReaisBench(double v) { return vx::platform::Currency::FromDouble(v); }

void NotaCemItens(vx::invoice::TNFe& nfe) {
  nfe.infNFe.SetID("NFe35240512345678000195650010000001231000001234");
  nfe.infNFe.Versao = 4.0;
  nfe.Emit.CNPJCPF = "12345678000195";
  nfe.Emit.xNome = "MERCADINHO EXEMPLO LTDA";
  nfe.Emit.IE = "110042490114";
  nfe.Emit.EnderEmit = {};
  nfe.Emit.EnderEmit.xLgr = "RUA DAS FLORES";
  nfe.Emit.EnderEmit.nro = "100";
  nfe.Emit.EnderEmit.xMun = "SAO PAULO";
  nfe.Emit.EnderEmit.UF = "SP";
  nfe.Ide.cUF = 35;
  nfe.Ide.modelo = 65;
  nfe.Ide.serie = 1;
  nfe.Ide.nNF = 123;
  nfe.Ide.dEmi = vx::platform::EncodeDateTime({2024, 5, 10, 14, 30, 0, 0});
  double total = 0;
  for (int i = 1; i <= 100; ++i) {
    auto& det = nfe.Det.New();
    det.Prod.nItem = i;
    det.Prod.cProd = std::to_string(7891000 + i);
    det.Prod.cEAN = "SEM GTIN";
    det.Prod.xProd = "PRODUTO DE MERCEARIA NUMERO " + std::to_string(i);
    det.Prod.qCom = ReaisBench(i % 3 ? 1 : 1.5);
    det.Prod.uCom = "UN";
    det.Prod.vUnCom = 4.99;
    det.Prod.vProd = ReaisBench(i % 3 ? 4.99 : 7.49);
    if (i % 10 == 0) det.Prod.vDesc = ReaisBench(0.5);
    total += det.Prod.vProd.ToDouble();
  }
  nfe.Total.ICMSTot.vProd = ReaisBench(total);
  nfe.Total.ICMSTot.vDesc = ReaisBench(5);
  nfe.Total.ICMSTot.vNF = ReaisBench(total - 5);
  auto& pag = nfe.pag.New();
  pag.tPag = vx::invoice::TdfeFormaPagamento::fpDinheiro;
  pag.vPag = ReaisBench(total);
  nfe.procNFe.nProt = "135240000012345";
  nfe.procNFe.dhRecbto = nfe.Ide.dEmi;
  nfe.infNFeSupl.urlChave = "www.fazenda.sp.gov.br/nfce/consulta";
  nfe.infNFeSupl.qrCode =
      "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240512345678000195650010000001231000001234|2|2|1|"
      "3B2F1C0A9E8D7C6B5A4F3E2D1C0B9A8F7E6D5C4B";
}

std::shared_ptr<vx::printing::TZUZiNFeDANFeESCPOS> NovoDanfe(const std::shared_ptr<vx::devices::TZUZiPosPrinter>& pp) {
  auto d = std::make_shared<vx::printing::TZUZiNFeDANFeESCPOS>();
  d->SetPosPrinter(pp);
  d->SetImprimeEmUmaLinha(true);
  return d;
}

// The bytes of one receipt, and the time composing (tags decoded, code page converted) takes.
std::string Composto(vx::invoice::TNFe& nfe, int vezes, double& segundos) {
  auto pp = std::make_shared<vx::devices::TZUZiPosPrinter>();
  pp->SetModelo(vx::devices::ppEscPosEpson);
  pp->SetPorta("NULL");
  std::string bytes;
  pp->SetOnEnviarStringDevice([&](const std::string& b, bool& tratado) {
    bytes = b;
    tratado = true;
  });
  pp->Ativar();
  auto danfe = NovoDanfe(pp);
  danfe->ImprimirDANFE(&nfe);  // loads the code-page tables outside the measure
  const auto inicio = Clock::now();
  for (int i = 0; i < vezes; ++i) danfe->ImprimirDANFE(&nfe);
  segundos = std::chrono::duration<double>(Clock::now() - inicio).count() / vezes;
  return bytes;
}

// Seconds per receipt through a pseudo-terminal held to the line rate: composed by the DANFE
// printer, or (with `bytes`) the bytes sent as they are.
double PelaLinha(vx::invoice::TNFe& nfe, int vezes, const std::string* bytes) {
  vx::test::PtyPeer impressora;
  std::atomic<bool> parar{false};
  std::thread dreno([&] {
    while (!parar) impressora.ReadSome(20);
  });
  double segundos = 0;
  {
    auto pp = std::make_shared<vx::devices::TZUZiPosPrinter>();
    pp->SetModelo(vx::devices::ppEscPosEpson);
    pp->SetPorta(impressora.slave());
    pp->Device().SetParamsString("BAUD=115200");
    pp->Ativar();
    pp->Device().SetMaxBandwidth(static_cast<int32_t>(kLinha115200));
    auto danfe = NovoDanfe(pp);
    const auto inicio = Clock::now();
    for (int i = 0; i < vezes; ++i) bytes ? pp->EnviarStringDevice(*bytes) : danfe->ImprimirDANFE(&nfe);
    segundos = std::chrono::duration<double>(Clock::now() - inicio).count() / vezes;
    pp->Desativar();
  }
  parar = true;
  dreno.join();
  return segundos;
}

}  // namespace

int main(int argc, char** argv) {
  const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
  vx::invoice::TNFe nfe;
  NotaCemItens(nfe);
  double montagem = 0;
  const std::string bytes = Composto(nfe, 50, montagem);
  const double danfe = PelaLinha(nfe, vezes, nullptr);
  const double linha = PelaLinha(nfe, vezes, &bytes);
  std::printf("100-item NFC-e DANFE: %zu bytes; line rate at 115200 baud: %.0f bytes/s (%.3f s for them)\n",
              bytes.size(), kLinha115200, static_cast<double>(bytes.size()) / kLinha115200);
  std::printf("%-40s %9.4f s per receipt\n", "composing alone", montagem);
  std::printf("%-40s %9.4f s per receipt\n", "composed and sent at the line rate", danfe);
  std::printf("%-40s %9.4f s per receipt\n", "the same bytes sent bare at the line rate", linha);
  std::printf("composed+sent / bare line: %.3f; composing / bare line: %.4f\n", danfe / linha, montagem / linha);
  return 0;
}
