#pragma once
// A scripted card network client program (tests/fixtures/tef_cliente_intpos.py) installed at
// a file-exchange gateway's program path, watching the gateway's folders. The client programs
// with files of their own (Banese, TicketCar) are given their files and protocol.
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/escala_tempo.h"
#include "support/test_support.h"

#include "core/system_helpers.h"
#include "payment/gateways/tefd_class.h"

namespace vx::test {

struct TArquivosCliente {
  std::string Programa, Req, Resp, STS, Temp;
  // "banese" or "ticketcar"; empty for intpos.
  std::string Protocolo;
};

class TClienteIntpos {
 public:
  // pRoteiro: the JSON object of the script's "roteiro" member.
  TClienteIntpos(const std::string& pFonte, const payment::gateways::TZUZiTEFDClass& pGP,
                 const std::string& pRoteiro = "{}")
      : TClienteIntpos(pFonte, TArquivosCliente{pGP.GPExeName(), pGP.ArqReq(), pGP.ArqResp(), pGP.ArqSTS(),
                                                pGP.ArqTemp(), ""},
                       pRoteiro) {}
  TClienteIntpos(const std::string& pFonte, const TArquivosCliente& pArquivos, const std::string& pRoteiro = "{}")
      : FPrograma(pArquivos.Programa), FReq(pArquivos.Req), FResp(pArquivos.Resp), FSTS(pArquivos.STS),
        FProtocolo(pArquivos.Protocolo) {
    namespace fs = std::filesystem;
    for (const auto& f : {FPrograma, FReq, FResp, FSTS, pArquivos.Temp})
      fs::create_directories(fs::path(f).parent_path());
    for (const char* sufixo : {".parar", ".fins", ".inicios", ".pedidos", ".tempos", ".argumentos", ".portao", ".numeros"})
      fs::remove(FPrograma + sufixo);
    // A link to the committed script, not a copy of it: a copy is open for writing while it is
    // made (and the library's copy does not mark that descriptor close-on-exec), so a program
    // another thread starts in that moment (the explorer's runs each start their own client)
    // inherits it and keeps it for its whole life, and the kernel refuses to start a program
    // open for writing (ETXTBSY). The script is never written.
    fs::remove(FPrograma);
    fs::create_symlink(fs::absolute(pFonte), FPrograma);
    Roteiro(pRoteiro);
  }
  ~TClienteIntpos() { Para(); }
  TClienteIntpos(const TClienteIntpos&) = delete;
  TClienteIntpos& operator=(const TClienteIntpos&) = delete;

  const std::string& Programa() const { return FPrograma; }

  void Roteiro(const std::string& pRoteiro) {
    std::ofstream(FPrograma + ".json.tmp") << "{\"arqreq\": \"" << FReq << "\", \"arqresp\": \"" << FResp
                                           << "\", \"arqsts\": \"" << FSTS << "\", \"protocolo\": \"" << FProtocolo
                                           << "\", \"roteiro\": " << pRoteiro << "}";
    std::filesystem::rename(FPrograma + ".json.tmp", FPrograma + ".json");
  }
  // Starts it as the gateway would and waits until it runs.
  bool Inicia() {
    const int antes = Inicios();
    if (!core::IniciaProgramaDesanexado({FPrograma})) return false;
    return Aguarda([&] { return Inicios() > antes; });
  }
  // Asks every running copy to end and waits for them.
  void Para() {
    if (Inicios() == 0) return;
    std::ofstream(FPrograma + ".parar").put('\n');
    Aguarda([&] { return Linhas(".fins").size() >= Linhas(".inicios").size(); });
    std::filesystem::remove(FPrograma + ".parar");
  }
  // Lets the steps scripted with "portao" write their files, or holds the next ones again.
  void AbrePortao() { std::ofstream(FPrograma + ".portao").put('\n'); }
  void FechaPortao() { std::filesystem::remove(FPrograma + ".portao"); }
  int Inicios() const { return static_cast<int>(Linhas(".inicios").size()); }
  // The requests it read, each as its lines.
  std::vector<std::vector<std::string>> Pedidos() const {
    std::vector<std::vector<std::string>> pedidos(1);
    for (const auto& linha : Linhas(".pedidos")) {
      if (linha == "----")
        pedidos.emplace_back();
      else if (!linha.empty())
        pedidos.back().push_back(linha.back() == '\r' ? linha.substr(0, linha.size() - 1) : linha);
    }
    pedidos.pop_back();
    return pedidos;
  }
  // The requests' headers (000-000) and, after a blank, the named field when present.
  std::vector<std::string> Cabecalhos(const std::string& pCampo = "") const {
    std::vector<std::string> cabecalhos;
    for (const auto& pedido : Pedidos()) {
      std::string c;
      for (const auto& linha : pedido) {
        if (linha.starts_with("000-000 = ")) c = linha.substr(10) + c;
        if (!pCampo.empty() && linha.starts_with(pCampo + " = ")) c += " " + linha.substr(pCampo.size() + 3);
      }
      cabecalhos.push_back(c);
    }
    return cabecalhos;
  }
  // The arguments of each start by the gateway (one line a start).
  std::vector<std::string> Argumentos() const { return Linhas(".argumentos"); }
  // The raw text of everything it read, CR LF kept.
  std::string TextoPedidos() const { return Le(".pedidos"); }
  // When each answer was renamed into place, in nanoseconds since the epoch.
  std::vector<std::string> Tempos() const { return Linhas(".tempos"); }
  // A wait hook (the component's OnAguardaResp) that lets a payment give up only once this
  // client has read a request beyond its first pLidos: a program started late on a busy machine
  // would find its question taken back, and never answer.
  std::function<void(const std::string&, int, bool&)> DesisteAposLerPedido(std::size_t pLidos) const {
    return [this, pLidos](const std::string&, int pSegundos, bool&) {
      if (pSegundos >= 0) {
        EXPECT_TRUE(Aguarda([&] { return Pedidos().size() > pLidos; }));
      }
    };
  }

 private:
  // Hang guard: thirty seconds (stretched with the time scale), for a busy machine to start a program.
  template <class F>
  // (Stretched with the kit's time scale: a program's start on a busy machine is the machine's.)
  static bool Aguarda(F pCondicao) { return WaitUntil(pCondicao, Escalado(std::chrono::seconds(30))); }
  std::string Le(const char* pSufixo) const {
    std::ifstream in(FPrograma + pSufixo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Linhas(const char* pSufixo) const {
    std::vector<std::string> linhas;
    std::istringstream in(Le(pSufixo));
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    return linhas;
  }

  std::string FPrograma, FReq, FResp, FSTS, FProtocolo;
};

}  // namespace vx::test
