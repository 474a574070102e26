#pragma once
// One sale's cards on any gateway whose fake the service drives (the vendor libraries built
// by the test, the scripted intpos client program), as the POS drives the service: the
// gateway's start, a card of the sale "55" (of 20,00) approved, and the confirmations and
// undos the gateway received since it was last asked. After each test no file the service
// wrote (backups, the sale's file, logs, the gateways' folders) keeps a card number whole,
// in any grouping.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "payment/cliente_intpos.h"
#include "payment/servico_tef_teste.h"
#include "payment/tefd.h"
#include "platform/datetime.h"
#include "support/fake_vendor_library.h"
#include "support/test_support.h"

namespace vx::payment {

using test::ArgumentosDe;

class VendaGatewayTeste : public ServicoTEFTeste {
 protected:
  using Linhas = std::vector<std::string>;

  // The card number the fakes print on their receipts, grouped as a receipt prints it.
  static constexpr const char* kCartaoRecibo = "4111\\s1111\\s1111\\s1111";
  // Every card number a fake of these tests prints, digits only.
  static std::vector<std::string> CartoesDosFalsos() { return {"4111111111111111", "5078601234567890"}; }

  static std::string ScriptVersaoPGW() { return "PW_iExecTransac 0\nPW_iGetResult.66 0 0004.0000.0082.0003\n"; }
  static std::string CartaoPGW(const std::string& pN) {
    return "PW_iExecTransac 0\nPW_iGetResult.37 0 1000\nPW_iGetResult.49 0 20240305102030\nPW_iGetResult.50 0 " +
           pN + "\nPW_iGetResult.53 0 CIELO\nPW_iGetResult.54 0 VM" + pN + "\nPW_iGetResult.67 0 1\nPW_iGetResult.68 0 L" +
           pN + "\nPW_iGetResult.69 0 N" + pN + "\nPW_iGetResult.244 0 1\nPW_iGetResult.84 0 VIA\\x0DCARTAO " +
           kCartaoRecibo + "\n";
  }
  static std::string ConfirmaPGW(const std::string& pN) {
    return "289," + pN + ",L" + pN + ",N" + pN + ",VM" + pN + ",CIELO";
  }
  static std::string DesfazPGW(const std::string& pN) {
    return "602417," + pN + ",L" + pN + ",N" + pN + ",VM" + pN + ",CIELO";
  }

  void TearDown() override {
    servico.reset();
    for (const auto* raiz : {&pasta, &drive}) {
      std::error_code ec;
      for (std::filesystem::recursive_directory_iterator i(raiz->Path(), ec), fim; !ec && i != fim; i.increment(ec)) {
        // The fakes' own scripts and records (a library's, a client program's beside it) are
        // the test's, not the service's.
        const std::string extensao = i->path().extension().string();
        if (!i->is_regular_file(ec) || extensao == ".so" || extensao == ".c" || extensao == ".script" ||
            extensao == ".calls" || extensao == ".py" || extensao == ".json" ||
            i->path().filename().string().find(".exe") != std::string::npos)
          continue;
        std::string digitos;
        for (const char c : test::ReadFile(i->path().string()))
          if (c != ' ' && c != '-' && c != '.' && c != '\t') digitos += c;
        for (const auto& cartao : CartoesDosFalsos())
          EXPECT_EQ(digitos.find(cartao), std::string::npos) << "full card number in " << i->path();
      }
    }
    ServicoTEFTeste::TearDown();
  }

  int32_t Ativa(gateways::TZUZiTEFDTipo pTipo, const std::string& pEstabelecimento = "12345") {
    const bool auttar = pTipo == gateways::gpAuttarWeb;
    return servico->TEF_Ativar("11222333000181", "44555666000199", "127.0.0.1", auttar ? "001" : "T0001",
                               auttar ? "0001" : "00000000", "Loja", "REG1", "PDV", "1.0", "SH", 3, pTipo,
                               pos.Url("/tef"), pEstabelecimento);
  }
  // A new service on the same folders (a restart), taking several cards per sale.
  void NovoServico() {
    servico = std::make_unique<TVexollTEFWS>();
    servico->TEF_SetMultiplosCartoes(true);
    servico->TEF_SetTrocoMaximo(100);
  }
  Linhas Backups() const {
    Linhas nomes;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(pasta / "TEF", ec))
      if (f.path().extension() == ".tef") nomes.push_back(f.path().filename());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  // The gateway's fake, ready before its first start.
  void PreparaGateway(gateways::TZUZiTEFDTipo pTipo) {
    FTipo = pTipo;
    using namespace gateways;
    if (pTipo == gpPayGoWeb) pgw = std::make_unique<test::FakeVendorLibrary>("PGWebLib.dll", "pgweblib.c", pasta.Path());
    if (pTipo == gpCliSiTef)
      sitef = std::make_unique<test::FakeVendorLibrary>("CliSiTef32I.dll", "clisitef.c", pasta.Path());
    if (pTipo == gpAuttarWeb) {
      ctf = std::make_unique<test::FakeVendorLibrary>("ctfClient.dll", "ctfclient.c", pasta.Path());
      // Its fake answers its n-th call with its n-th line: two approved dialogues.
      std::string roteiro;
      for (const char* nsu : {"111111", "222222"})
        roteiro += std::string("continuaTransacaoCTF 99 0 7031 0 ") + nsu + "\ncontinuaTransacaoCTF 99 0 7302 0 VIA\\sCARTAO\\s" +
                   kCartaoRecibo + "\ncontinuaTransacaoCTF 99 0 7942 0 REDE\ncontinuaTransacaoCTF 0 0 0 0\n";
      ctf->Script(roteiro);
    }
    if (pTipo == gpTefDial) {
      TZUZiTEFD t;
      dial = std::make_unique<test::TClienteIntpos>(
          VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py", *t.Gateway(gpTefDial),
          R"({"CRT": {"campos": {"009-000": "0", "010-000": "REDE", "012-000": "998877", "022-000": "26012026",
              "023-000": "101112", "027-000": "FIM", "028-000": "2", "029-001": "\"VIA\"",
              "029-002": "\"CARTAO 4111 1111 1111 1111\""}}})");
      ASSERT_TRUE(dial->Inicia());
    }
  }
  // The gateway's start through TEF_Ativar.
  void Liga() {
    if (pgw) pgw->Script(ScriptVersaoPGW());
    ASSERT_EQ(Ativa(FTipo), 1) << UltimoErro();
  }
  // Card pN of the sale "55", paying pPago of its 20,00.
  void CartaoDaVenda(int pN, double pPago) {
    const std::string n(3, char('0' + pN));
    if (pgw) {
      pgw->Script(CartaoPGW(n));
      return servico->TEF_FazerPagamento("03", 0, 1, ValorPDV(10), ValorPDV(pPago), ValorPDV(20), "55", "");
    }
    if (sitef) {
      // Each card a function of its own second, as at a real counter: the library knows a
      // function by its document, date and start time.
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
      std::this_thread::sleep_for(std::chrono::milliseconds(1010 - ms % 1000));
      sitef->Script("IniciaFuncaoSiTefInterativo 10000\nContinuaFuncaoSiTefInterativo 10000 0 134 0 0 " + n + n +
                    "\nContinuaFuncaoSiTefInterativo 10000 0 121 0 0 VIA CARTAO 4111 1111 1111 1111\n"
                    "ContinuaFuncaoSiTefInterativo 0 0 0 0 0\n");
      return servico->TEF_FazerPagamento("03", 3, 1, ValorPDV(10), ValorPDV(pPago), ValorPDV(20), "55", "");
    }
    servico->TEF_FazerPagamento("03", 2, 1, ValorPDV(10), ValorPDV(pPago), ValorPDV(20), "55", "");
  }
  // "C" for each confirmation, "D" for each undo the gateway received, in the order sent.
  std::string Liquidacoes() {
    std::string r;
    if (pgw) {
      for (const auto& a : ArgumentosDe(pgw->TakeCalls(), "PW_iConfirmation")) r += a.starts_with("289,") ? "C" : "D";
    } else if (ctf) {
      for (const auto& a : ArgumentosDe(ctf->TakeCalls(), "finalizaTransacaoCTF")) r += a.starts_with("1,") ? "C" : "D";
    } else if (sitef) {
      for (const auto& a : ArgumentosDe(sitef->TakeCalls(), "FinalizaFuncaoSiTefInterativo"))
        r += a.starts_with("1,") ? "C" : "D";
    } else if (dial) {
      const auto todos = dial->Cabecalhos();
      for (size_t i = FDial; i < todos.size(); ++i)
        if (todos[i] == "CNF" || todos[i] == "NCN") r += todos[i] == "CNF" ? "C" : "D";
      FDial = todos.size();
    }
    return r;
  }
  // What Liquidacoes() reads once pN cards of the sale were confirmed: one finalisation each
  // (CliSiTef's each under its own function's start).
  std::string Confirmacoes(int pN) const { return std::string(pN, 'C'); }
  // The functions the gateway still holds unsettled for the sale (the library's own count,
  // asked through the service; the other gateways hold none the service can ask of).
  int32_t PendentesNoGateway() {
    return sitef ? servico->TEF_GetObtemQuantidadeTransacoesPendentes(platform::Now(), "55") : 0;
  }
  // Every call the gateway's fake received since it was last asked (the client program's
  // request headers for the intpos one).
  Linhas Chamadas() {
    if (pgw) return pgw->TakeCalls();
    if (ctf) return ctf->TakeCalls();
    if (sitef) return sitef->TakeCalls();
    Linhas r;
    if (dial) {
      const auto todos = dial->Cabecalhos();
      r.assign(todos.begin() + std::min(FDial, todos.size()), todos.end());
      FDial = todos.size();
    }
    return r;
  }

  gateways::TZUZiTEFDTipo FTipo = gateways::gpNenhum;
  std::unique_ptr<test::FakeVendorLibrary> pgw, ctf, sitef;
  std::unique_ptr<test::TClienteIntpos> dial;
  size_t FDial = 0;
};

}  // namespace vx::payment
