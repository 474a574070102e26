// The receipt printer's throughput against the serial line it usually drives: a 200-line
// receipt with a QR code, built and sent through a pseudo-terminal configured for 115200
// baud. A pseudo-terminal carries bytes at memory speed, so a third measure holds the
// channel to the line's own rate (11520 bytes/s: 10 bits a byte) to show the component
// keeps that line busy. Prints bytes/s of each measure and its ratio to the line rate.
// The same receipts also go through the USB channel to a USB printer port whose device
// node is a pseudo-terminal, side by side with a FILE: port as the floor.
// Usage: bench_posprinter [receipts per measure, default 20]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "devices/channel/usb_device_api.h"
#include "devices/posprinter/pos_printer.h"
#include "support/fake_usb_tree.h"
#include "support/pty_peer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLinha115200 = 115200.0 / 10.0;

void Cupom(vx::devices::TZUZiPosPrinter& pp) {
  pp.Buffer().Add("</zera><ce><e>SUPERMERCADO VEXOLL</e></ce>");
  pp.Buffer().Add("<c>CNPJ 12.345.678/0001-90 IE 123456789</c>");
  pp.Buffer().Add("</linha_simples>");
  for (int i = 1; i <= 190; ++i) {
    char linha[96];
    std::snprintf(linha, sizeof linha, "%03d 7891234567%03d Feijão carioca 1kg   1 UN x 8,49     8,49", i, i);
    pp.Buffer().Add(linha);
  }
  pp.Buffer().Add("</linha_dupla>");
  pp.Buffer().Add("<n>TOTAL R$ 1.613,10</n>");
  pp.Buffer().Add("<qrcode>https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?p=43240112345678000190650010000012341000"
                  "012345|2|1|1|3B2F1C0A9E8D7C6B5A4F3E2D1C0B9A8F7E6D5C4B</qrcode>");
  pp.Buffer().Add("<ce>Consulte pela chave de acesso</ce>");
  pp.Buffer().Add("<ad>Obrigado!</ad>");
  pp.Imprimir("</corte_total>");
}

struct Medida {
  double bytes = 0, segundos = 0;
};

// receipts through the pty; bandwidth 0 means as fast as the channel goes. With `usb` the
// pty is the node of a USB printer port and the receipts go through the USB channel.
Medida PeloPty(int cupons, int32_t bandwidth, bool usb = false) {
  vx::test::PtyPeer impressora;
  const std::string nome = impressora.slave();
  std::atomic<bool> parar{false};
  std::atomic<long> recebidos{0};
  std::thread dreno([&] {
    while (!parar) recebidos += static_cast<long>(impressora.ReadSome(20).size());
  });
  Medida m;
  {
    vx::test::FakeUsbTree arvore;
    vx::devices::TZUZiPosPrinter pp;
    pp.SetModelo(vx::devices::ppEscPosEpson);
    if (usb) {
      arvore.Add("1-1", "04b8", "0e03", "TM-T20", "lp0", nome);
      vx::devices::SetRaizSistemaUSB(arvore.Root());
      pp.SetPorta("USB:Epson, TM-T20");
    } else {
      pp.SetPorta(nome);
    }
    pp.Device().SetParamsString("BAUD=115200");
    pp.SetLinhasEntreCupons(4);
    pp.Ativar();
    pp.Device().SetMaxBandwidth(bandwidth);
    const auto inicio = Clock::now();
    for (int i = 0; i < cupons; ++i) Cupom(pp);
    m.segundos = std::chrono::duration<double>(Clock::now() - inicio).count();
    pp.Desativar();
    vx::devices::SetRaizSistemaUSB("");
  }
  const auto fim = Clock::now() + std::chrono::seconds(2);
  while (Clock::now() < fim) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  parar = true;
  dreno.join();
  m.bytes = static_cast<double>(recebidos);
  return m;
}

Medida SoMontagem(int cupons) {
  vx::devices::TZUZiPosPrinter pp;
  pp.SetModelo(vx::devices::ppEscPosEpson);
  pp.SetPorta("NULL");
  pp.SetLinhasEntreCupons(4);
  Medida m;
  pp.SetOnEnviarStringDevice([&](const std::string& b, bool& tratado) {
    m.bytes += static_cast<double>(b.size());
    tratado = true;
  });
  pp.Ativar();
  const auto inicio = Clock::now();
  for (int i = 0; i < cupons; ++i) Cupom(pp);
  m.segundos = std::chrono::duration<double>(Clock::now() - inicio).count();
  return m;
}

// The floor: the same receipts into a file.
Medida NoArquivo(int cupons) {
  char pasta[] = "/tmp/vx-bench-XXXXXX";
  if (!::mkdtemp(pasta)) std::exit(1);
  const std::string arquivo = std::string(pasta) + "/cupons.prn";
  Medida m;
  {
    vx::devices::TZUZiPosPrinter pp;
    pp.SetModelo(vx::devices::ppEscPosEpson);
    pp.SetPorta("FILE:" + arquivo);
    pp.SetLinhasEntreCupons(4);
    pp.Ativar();
    const auto inicio = Clock::now();
    for (int i = 0; i < cupons; ++i) Cupom(pp);
    m.segundos = std::chrono::duration<double>(Clock::now() - inicio).count();
    pp.Desativar();
  }
  struct stat st {};
  if (::stat(arquivo.c_str(), &st) == 0) m.bytes = static_cast<double>(st.st_size);
  ::unlink(arquivo.c_str());
  ::rmdir(pasta);
  return m;
}

void Mostrar(const char* nome, const Medida& m) {
  const double bps = m.bytes / m.segundos;
  std::printf("%-34s %10.0f bytes %8.3f s %12.0f bytes/s %8.2f x line rate\n", nome, m.bytes, m.segundos, bps,
              bps / kLinha115200);
}

}  // namespace

int main(int argc, char** argv) {
  const int cupons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::printf("line rate at 115200 baud: %.0f bytes/s\n", kLinha115200);
  SoMontagem(2);  // loads the code-page tables once, outside every measure
  Mostrar("built only (no port)", SoMontagem(cupons));
  Mostrar("through the pseudo-terminal", PeloPty(cupons, 0));
  Mostrar("held to the line rate (2 receipts)", PeloPty(2, static_cast<int32_t>(kLinha115200)));
  const Medida arquivo = NoArquivo(cupons);
  const Medida usb = PeloPty(cupons, 0, true);
  Mostrar("FILE: port (floor)", arquivo);
  Mostrar("USB channel, pseudo-terminal node", usb);
  std::printf("USB channel / FILE: port throughput: %.2f\n",
              (usb.bytes / usb.segundos) / (arquivo.bytes / arquivo.segundos));
  return 0;
}
