// A newer-schema load of many participants, products and prices, its thread run as the service
// runs it, in a child process whose address space is capped a few MiB above what it has mapped:
// every load ends within a bound, and it either says complete, with every row in the POS
// database, or says memory and that the load is not complete. A load short of memory never
// blames the middleware or the network (the fake middleware is up the whole time), nor an
// internal error.
//
// The child is forked once the parent's other threads sleep; the fake middleware answers from
// the parent, whose memory is not capped, with answers zipped before the first child. The
// number of rows per table is VX_CARGA_MEMORIA_LINHAS (default below), the caps' rooms in MiB
// VX_CARGA_MEMORIA_FOLGAS ("16,17,18,20,24": the first fails at the start, the second, here,
// while the prices are read and written; the others complete).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "core/settings/uws_local.h"
#include "dataload/carga_fixture.h"
#include "dataload/carga_participante.h"
#include "dataload/carga_produto.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"
#include "support/address_space.h"
#include "support/escala_tempo.h"
#include "support/test_support.h"
#include "support/texto_regex.h"

namespace vx::dataload {
namespace {

using namespace std::chrono_literals;
using test::RespostaFalsa;

constexpr int kLinhasCargaMemoria = 20000;
// A cap with room for the load's threads and their heaps, where the load must complete.
constexpr long kFolgaFolgadaMiB = 1024;

std::string NumeroCargaMemoria(int i) {
  char t[16];
  std::snprintf(t, sizeof t, "%06d", i);
  return t;
}

// The back office's rows per table, under the newer schema's member names, and each row's key.
struct TabelaCargaMemoria {
  std::vector<std::string> Linhas;
  std::vector<std::string> Chaves;
};

std::map<int, TabelaCargaMemoria> VerdadeCargaMemoria(int pLinhas) {
  std::map<int, TabelaCargaMemoria> t;
  for (int i = 0; i < pLinhas; ++i) {
    const std::string n = NumeroCargaMemoria(i);
    t[34].Linhas.push_back(R"({"ParticipanteChave":"P)" + n + R"(","ParticipanteRazaoSocial":"CLIENTE )" + n +
                           R"( DA SILVA","ParticipanteNomeFantasia":"LOJA )" + n +
                           R"(","ParticipanteTipoPessoa":0,"ParticipanteAtivo":true})");
    t[34].Chaves.push_back("P" + n);
    t[41].Linhas.push_back(R"({"ProdutoChave":"X)" + n + R"(","ProdutoNome":"PRODUTO )" + n +
                           R"( EMBALAGEM ECONOMICA","ProdutoAtivo":true,"ProdutoClasse1Chave":"0",)"
                           R"("ProdutoClasse2Chave":"0","ProdutoClasse3Chave":"0","ProdutoClasse4Chave":"0"})");
    t[41].Chaves.push_back("X" + n);
    t[40].Linhas.push_back(R"({"PrecoProdutoChave":"X)" + n + R"(","PrecoTabelaPrecoChave":"TA","PrecoPreco":)" +
                           std::to_string(i % 997 + 1) + R"(.25,"PrecoMoedaChave":"M)" + std::to_string(i % 2) + R"("})");
    t[40].Chaves.push_back("X" + n);
  }
  for (int m = 0; m < 2; ++m) {
    t[29].Linhas.push_back(R"({"MoedaChave":"M)" + std::to_string(m) + R"(","MoedaSimbolo":"S)" + std::to_string(m) +
                           R"(","MoedaAtiva":true})");
    t[29].Chaves.push_back("M" + std::to_string(m));
  }
  return t;
}

// What the child's load ended with, as the POS reads it from the load's status.
struct FimCargaMemoria {
  std::string ErroCritico, UltimoErro, Tabelas;
};

class CargaMemoriaProcessTest : public CargaPosteriorTest<TServicoCargaPOS, true> {
 protected:
  void SetUp() override {
    CargaPosteriorTest::SetUp();
    if (HasFatalFailure()) return;
    RegistraEtapasCargaParticipante();
    RegistraEtapasCargaProduto();
    mw.Responde("TVendaroAPI/ConsultaRetaguarda",
                {{R"({"result":[{"Fil_ReplicaEstoque":false,"ECF_EstChave":"E1","ECF_Chave":"ECF1","Filial":"F1",)"
                  R"("ECF_TabPreChave":"TA"}]})"}});
    horaServidor = Zip({{"i.json", R"([{"HoraDoServidor":"15-12-2026 10.00.00",)"
                                   R"("ConfiguracaoAtualizacaoDataHora":"01-12-2026 09.00.00"}])"}});
    mw.RespondeCom(test::kConsulta, [this](const std::string& corpo) { return Responde(corpo); });
  }
  void TearDown() override {
    RemoveEtapasCargaPOS();
    CargaPosteriorTest::TearDown();
  }

  // A terminal loaded before (its last load on 14/12 10:00) in a database of its own, its
  // price table TA and the classes that stand for none as the back office names them.
  void NovoBanco() {
    db = NewDatabase(true);
    // The run reads its settings from the file again.
    const std::string arquivoIni = dir.Path() + "/VexollWSLocal.ini";
    core::TIniWSLocalHelper::GravarIni(*core::TUWSLocal::GetInstance().Ini(), arquivoIni);
    test::WriteFile(arquivoIni, test::ReadFile(arquivoIni) + "\r\n[Geral]\r\nNovoPOS=1\r\n");
    const std::string porta = test::RegexTroca(mw.Endereco(), R"(.*:(\d+)/vx)", "$1");
    const std::string chave = core::TCfgBancodeDadosHelper::getChave("retaguarda", "matriz", "vx");
    db->Exec("INSERT INTO Ambiente (AmbienteId, AmbienteCNPJInstalacao, AmbienteServidorNome, AmbienteServidorPorta, "
             "AmbienteVersaoBase, AmbienteChaveBanco, AmbientePrimeiraCarga, AmbienteUltimaCarga) VALUES (1, "
             "'11222333000181', '127.0.0.1', '" + porta + "', 513, '" + chave +
             "', '2026-12-01', '2026-12-14 10:00:00')");
    db->Exec("INSERT INTO TabelaPreco (TabelaPrecoId, TabelaPrecoChave, TabelaPrecoNome) VALUES (50, 'TA', 'VAREJO'); "
             "UPDATE Classe1 SET Classe1Chave = '0'; UPDATE Classe2 SET Classe2Chave = '0'; UPDATE Classe3 SET "
             "Classe3Chave = '0'; UPDATE Classe4 SET Classe4Chave = '0'");
  }

  // The back office: the server's time, the tables of the truth (zipped once per page size),
  // a failed row's retry by its key, and no data for every other table.
  RespostaFalsa Responde(const std::string& pCorpo) {
    const auto tipoLido = test::RegexBusca(pCorpo, R"re("Tipo"\s*:\s*(\d+))re");
    if (tipoLido.empty()) return {"", 400};
    const int tipo = std::stoi(tipoLido[1]);
    if (tipo == 1) return {RespostaComArquivo(1, "i.zip", horaServidor)};
    const auto tabela = verdade.find(tipo);
    if (tabela == verdade.end()) return {RespostaDeErro("", "Consulta sem dados")};
    std::string filtro;
    static const std::regex kPar(R"re(\{"Nome"\s*:\s*"(str_Produto|str_Cliente)"\s*,\s*"Valor"\s*:\s*"([^"]+)"\})re");
    std::smatch m;
    if (std::regex_search(pCorpo, m, kPar)) filtro = m[2];
    if (!filtro.empty()) {
      std::vector<std::string> linhas;
      for (size_t i = 0; i < tabela->second.Chaves.size(); ++i)
        if (tabela->second.Chaves[i] == filtro) linhas.push_back(tabela->second.Linhas[i]);
      if (linhas.empty()) return {RespostaDeErro("", "Consulta sem dados")};
      return {test::RespostaPaginada(pCorpo, linhas)};
    }
    const auto bloco = test::RegexBusca(pCorpo, R"re("TamanhoBloco"\s*:\s*(\d+))re");
    const std::string chave = std::to_string(tipo) + "/" + (bloco.empty() ? std::string() : std::string(bloco[1]));
    std::lock_guard trava(travaRespostas);
    auto& resposta = respostas[chave];
    if (resposta.empty()) resposta = test::RespostaPaginada(pCorpo, tabela->second.Linhas);
    return {resposta};
  }
  // The answers zipped before any child runs: a child's time is its load's.
  void PreparaRespostas() {
    const std::string pedido = R"({"TamanhoBloco":)" + std::to_string(TServicoCargaClass::kTamanhoBlocoConsulta) + "}";
    for (const auto& [tipo, tabela] : verdade) {
      std::lock_guard trava(travaRespostas);
      respostas[std::to_string(tipo) + "/" + std::to_string(TServicoCargaClass::kTamanhoBlocoConsulta)] =
          test::RespostaPaginada(pedido, tabela.Linhas);
    }
  }

  // One cycle of the data-load thread in a child whose address space is capped, at the start of
  // the cycle, at what it has mapped plus pFolgaMiB. False (with the fault added) when the child
  // did not end within the bound or did not end by itself.
  bool RodaSobLimite(long pFolgaMiB, FimCargaMemoria& pFim) {
    const std::string arquivo = tmp.Path() + "/fim-" + std::to_string(pFolgaMiB) + ".txt";
    const auto cfg = core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS();
    const pid_t filho = test::ForkTranquilo();
    if (filho < 0) {
      ADD_FAILURE() << "fork";
      return false;
    }
    if (filho == 0) {
      int codigo = 0;
      try {
        // The service's load thread is made when the service starts; the cap comes while it runs.
        std::thread carga([&] {
          rlimit cap{static_cast<rlim_t>(test::AddressSpaceKiB()) * 1024 + static_cast<rlim_t>(pFolgaMiB) * 1024 * 1024,
                     RLIM_INFINITY};
          if (::setrlimit(RLIMIT_AS, &cap) != 0) {
            codigo = 5;
            return;
          }
          try {
            TServicoCargaPOS servico(nullptr, cfg);
            servico.IniciaImportacaoCarga("operador", "");
          } catch (const std::exception&) {  // a run that stops raises its failure to the thread
          }
          const rlimit livre{RLIM_INFINITY, RLIM_INFINITY};
          ::setrlimit(RLIMIT_AS, &livre);
        });
        carga.join();
        const auto situacao = TSituacaoImportacao::ObterInstancia();
        std::ofstream fim(arquivo, std::ios::binary);
        fim << situacao->ErroCritico() << '\x1f' << situacao->UltimoErro() << '\x1f';
        for (const auto& item : situacao->SituacaoImportacaoItens())
          fim << item->Tabela() << (item->StatusConclusao() ? " concluída" : " não concluída") << ": "
              << item->MensagemErro() << '\n';
      } catch (...) {
        codigo = 6;
      }
      ::_exit(codigo);
    }
    // The one timed bound: a load that does not end is the fault. Generous, as a hang guard is:
    // the sanitized build's load of 60,000 rows runs several times slower, and on two busy
    // cores it took past 44 s.
    const auto limite = std::chrono::steady_clock::now() +
                        test::Escalado(std::chrono::seconds(test::Sanitizado() ? 240 : 60));
    int estado = 0;
    pid_t r = 0;
    while ((r = ::waitpid(filho, &estado, WNOHANG)) == 0 && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(20ms);
    if (r == 0) {
      ::kill(filho, SIGKILL);
      ::waitpid(filho, &estado, 0);
      ADD_FAILURE() << "the load did not end within the bound";
      return false;
    }
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
      ADD_FAILURE() << "the child did not end by itself: status " << estado;
      return false;
    }
    std::istringstream lido(test::ReadFile(arquivo));
    std::getline(lido, pFim.ErroCritico, '\x1f');
    std::getline(lido, pFim.UltimoErro, '\x1f');
    std::getline(lido, pFim.Tabelas, '\0');
    return true;
  }

  // What the database holds that differs from every row of the truth landed.
  std::string Diferencas() {
    const std::string n = std::to_string(linhas);
    std::string d;
    const struct {
      const char* Nome;
      const char* Sql;
    } contagens[] = {
        {"participants", "SELECT count(*) FROM Participante WHERE ParticipanteChave LIKE 'P%'"},
        {"products", "SELECT count(*) FROM Produto WHERE ProdutoChave LIKE 'X%'"},
        {"prices", "SELECT count(*) FROM Preco JOIN Produto p ON p.ProdutoId = PrecoProdutoId WHERE PrecoTabelaPrecoId = "
                   "50 AND round(PrecoPreco, 2) = (CAST(substr(p.ProdutoChave, 2) AS int) % 997 + 1) + 0.25"},
        {"the terminal's prices on the products",
         "SELECT count(*) FROM Produto WHERE ProdutoChave LIKE 'X%' AND round(coalesce(ProdutoPreco, 0), 2) = "
         "(CAST(substr(ProdutoChave, 2) AS int) % 997 + 1) + 0.25"},
    };
    for (const auto& c : contagens)
      if (const std::string v = db->Scalar(c.Sql); v != n) d += std::string("\n  ") + c.Nome + ": " + v + " of " + n;
    if (const std::string devidas = db->Scalar("SELECT count(*) FROM CargaPendente"); devidas != "0")
      d += "\n  tables still due: " + devidas;
    return d;
  }

  const int linhas = test::AmbienteInt("VX_CARGA_MEMORIA_LINHAS", kLinhasCargaMemoria);
  const std::map<int, TabelaCargaMemoria> verdade = VerdadeCargaMemoria(linhas);
  std::string horaServidor;
  std::mutex travaRespostas;
  std::map<std::string, std::string> respostas;
};

std::vector<long> FolgasCargaMemoria() {
  std::vector<long> folgas;
  const char* lidas = std::getenv("VX_CARGA_MEMORIA_FOLGAS");
  std::istringstream t(lidas && *lidas ? lidas : "16,17,18,20,24");
  for (std::string f; std::getline(t, f, ',');)
    if (!f.empty()) folgas.push_back(std::stol(f));
  return folgas;
}

// The caps of a few MiB, then a roomy one. The sanitizer's allocator ends the process when it
// finds no room instead of failing the allocation, whatever the load does, so its build runs the
// roomy cap alone (with the sanitizer's share of the address space on top): there every load must
// end, complete, within the bound.
TEST_F(CargaMemoriaProcessTest, UnderACapEveryLoadEndsCompleteOrSaysMemory) {
  const bool sanitizado = test::Sanitizado();
  std::vector<long> folgas = sanitizado ? std::vector<long>{} : FolgasCargaMemoria();
  folgas.push_back(sanitizado ? 4 * kFolgaFolgadaMiB : kFolgaFolgadaMiB);
  PreparaRespostas();
  int completas = 0, semMemoria = 0;
  for (const long folga : folgas) {
    SCOPED_TRACE("address space: what it has mapped + " + std::to_string(folga) + " MiB");
    NovoBanco();
    const auto inicio = std::chrono::steady_clock::now();
    FimCargaMemoria fim;
    if (!RodaSobLimite(folga, fim)) continue;
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    const std::string todas = fim.ErroCritico + "\n" + fim.UltimoErro + "\n" + fim.Tabelas;
    const bool completa = fim.ErroCritico.empty();
    std::cerr << "+" << folga << " MiB: " << (completa ? "complete" : fim.ErroCritico.substr(0, 300)) << " ("
              << segundos << " s)\n";
    for (const char* proibida : {"Middleware", "CONNECTION FAILED", "Erro interno", "Resource temporarily unavailable"}) {
      EXPECT_EQ(todas.find(proibida), std::string::npos) << proibida << " in:\n" << todas;
    }
    if (completa) {
      ++completas;
      EXPECT_EQ("", Diferencas()) << "reported complete\n" << fim.Tabelas;
    } else {
      ++semMemoria;
      EXPECT_NE(fim.ErroCritico.find("Memória insuficiente"), std::string::npos) << todas;
      EXPECT_NE(fim.ErroCritico.find("não foi concluída"), std::string::npos) << todas;
    }
    if (folga == folgas.back()) {
      EXPECT_TRUE(completa) << "the roomy cap's load:\n" << todas;
    }
  }
  std::cerr << completas << " complete, " << semMemoria << " short of memory\n";
}

}  // namespace
}  // namespace vx::dataload
