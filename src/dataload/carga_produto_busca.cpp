// The product's search text and its writers, and the registration of the participant and
// product steps with the class-based load run.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/uws_local.h"
#include "dataload/carga_participante.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"

namespace vx::dataload {

namespace {

// A positive price with four decimals and a '.', whatever the process's separators.
std::string PrecoBuscaProduto(platform::Currency pPreco) {
  const int64_t bruto = pPreco.Raw();
  std::string fracao = std::to_string(bruto % 10000);
  fracao.insert(0, 4 - fracao.size(), '0');
  return std::to_string(bruto / 10000) + "." + fracao;
}

}  // namespace

TDadosProduto TServicoCargaProduto::RetornaDadosProduto(const std::string& pChavePro) {
  auto dados = RetornaDadosProdutos({pChavePro});
  const auto achado = dados.find(pChavePro);
  return achado == dados.end() ? TDadosProduto() : achado->second;
}

std::unordered_map<std::string, TDadosProduto> LeDadosProdutos(core::TConexaoVexollPOSBancoDAO& pDB,
                                                               std::string_view pSQL,
                                                               const std::vector<std::string>& pChaves) {
  std::unordered_map<std::string, TDadosProduto> produtos;
  // The keys travel as one bound text, separated by a character no key holds.
  std::string chaves;
  for (const auto& c : pChaves)
    if (c.find('\x1f') == std::string::npos) (chaves += c) += '\x1f';
  if (chaves.empty()) return produtos;
  chaves.pop_back();
  auto q = pDB.NewQuery();
  q->SQL().SetText(std::string(pSQL));
  q->Params().ParamByName("chaves").SetAsString(chaves);
  for (q->Open(); !q->Eof(); q->Next()) {
    const auto [achado, novo] = produtos.try_emplace(q->Fields(16).AsString());
    if (!novo) continue;
    TDadosProduto& dados = achado->second;
    const auto texto = [&](int i) { return q->Fields(i).AsString(); };
    dados.ID = q->Fields(0).AsLargeInt();
    dados.Ativo = q->Fields(1).AsBoolean();
    dados.TipoProduto = texto(2);
    dados.Nome = texto(3);
    dados.Complemento = texto(4);
    dados.Unidade = texto(5);
    dados.TermoAssociado = texto(6);
    dados.ReferenciaBasica = texto(7);
    dados.Referencia = texto(8);
    dados.Observacao = texto(9);
    dados.UsaBalanca = q->Fields(10).AsBoolean();
    dados.UsoControlado = q->Fields(11).AsBoolean();
    dados.DescricaoDetalhada = texto(12);
    dados.Descricao = texto(13);
    dados.Especificacao = texto(14);
    dados.Preco = q->Fields(15).AsCurrency();
    dados.ProdutoEncontrado = true;
  }
  return produtos;
}

std::unordered_map<std::string, TDadosProduto> TServicoCargaProduto::RetornaDadosProdutos(
    const std::vector<std::string>& pChaves, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB) {
  try {
    // Of two rows of one key the first stored answers, as the single lookup's first row.
    return LeDadosProdutos(
        *(pDB ? pDB : FDB),
        "SELECT ProdutoId, ProdutoAtivo, ProdutoTipoProduto, ProdutoNome, ProdutoComplemento, ProdutoUnidade, "
        "ProdutoTermos, ProdutoReferenciaBasica, ProdutoReferencia, ProdutoObservacao, ProdutoUsaBalanca, "
        "ProdutoUsoControlado, ProdutoDescricaoDetalhada, ProdutoDescricao, ProdutoEspecificacao, ProdutoPreco, "
        "ProdutoChave FROM Produto WHERE ProdutoChave = ANY(string_to_array(:chaves, chr(31))) ORDER BY ProdutoId",
        pChaves);
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaDadosProduto", e);
  }
  return {};
}

std::string TServicoCargaProduto::MontaBuscaProduto(
    const std::string& pProNome, const std::string& pProComplemento, const std::string& pProUnidade,
    const std::string& pProTermoAssociado, const std::string& pProReferenciaBasica, const std::string& pProReferencia,
    const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca, bool pProUsoControlado,
    bool pProAtivo, const std::string& pProDescricaoDetalhada, const std::string& pProDescricao,
    const std::string& pProEspecificacao) {
  try {
    return TextoBuscaProduto(pProNome, pProComplemento, pProUnidade, pProTermoAssociado, pProReferenciaBasica,
                             pProReferencia, pProObservacao, pProPreco, pProUsaBalanca, pProUsoControlado, pProAtivo,
                             pProDescricaoDetalhada, pProDescricao, pProEspecificacao);
  } catch (const std::exception& e) {
    FalhaOperacao("MontaBuscaProduto", e);
    return "";
  }
}

std::string TServicoCargaProduto::TextoBuscaProduto(
    const std::string& pProNome, const std::string& pProComplemento, const std::string& pProUnidade,
    const std::string& pProTermoAssociado, const std::string& pProReferenciaBasica, const std::string& pProReferencia,
    const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca, bool pProUsoControlado,
    bool pProAtivo, const std::string& pProDescricaoDetalhada, const std::string& pProDescricao,
    const std::string& pProEspecificacao) {
  {
    const bool comPreco = pProPreco > platform::Currency();
    std::string texto = pProUnidade;
    for (const std::string* parte :
         {&pProNome, &pProDescricao, &pProEspecificacao, &pProReferenciaBasica, &pProReferencia, &pProTermoAssociado})
      texto += "\r\n" + SeparaTiposDeCaracteres(*parte);
    if (comPreco) texto += AlinhaDir(PrecoBuscaProduto(pProPreco), 17, ' ');
    texto = RemoveTags(RetiraAcento(ChrEspeciais(), true, texto));
    texto += " FtsTodosFts " + SplitPalavras(texto);

    const std::string nome = core::Trim(pProNome);
    if (const size_t branco = nome.find(' '); branco != std::string::npos) {
      const std::string palavra = RetiraAcento(ChrEspeciais(), true, nome.substr(0, branco));
      texto += "\r\n" + TrocaTextoCarga(" " + SplitPalavras(palavra), " ", " FTSSTARTFTS");
    }

    std::string classe = " " + TrocaTextoCarga(pProComplemento, " . ", " ") + pProDescricaoDetalhada + " " + pProObservacao;
    classe = RetiraAcento(ChrEspeciais(), true, SeparaTiposDeCaracteres(RemoveTagsComplementares(classe)));
    classe += " " + SplitPalavras(classe);
    texto += "\r\n" + TrocaTextoCarga(classe, " ", " FTSCLASSFTS");

    if (comPreco) texto += "\r\nFtsComPrecoFts";
    if (pProAtivo) texto += "\r\nFtsAtivoFts";
    if (pProUsaBalanca) texto += "\r\nFtsBalancaFts";
    if (pProUsoControlado) texto += "\r\nFtsControladoFts";
    return TrocaTextoCarga(TrocaTextoCarga(texto, "<BR>", " "), "\r\n", " ");
  }
}

bool TServicoCargaProduto::AtualizaBuscaProduto(int64_t pProID, const std::string& pProBusca) {
  try {
    ExecutaNaTransacao(FDB, [&] { AtualizaBuscaProdutoCarga(*FDB, kComandosProdutoNovoPOS, pProID, pProBusca); });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaBuscaProduto", e);
    return false;
  }
}

void TServicoCargaProduto::AtualizaBuscaProdutos(platform::TDateTime pDataInicio) {
  try {
    FDB->StartTransaction();
    auto contagem = FDB->NewQuery();
    contagem->SQL().SetText(
        "select count(*) as TotalRegistros from Produto WHERE ProdutoAlteracaoDataHora >= :pro_alteradoem");
    contagem->Params().ParamByName("pro_alteradoem").SetAsDateTime(pDataInicio);
    contagem->Open();
    int64_t restantes = contagem->Fields(0).AsLargeInt();
    contagem.reset();
    if (restantes <= 0) {
      FDB->Commit();
      return;
    }
    // Pages follow the ids, so a product changed meanwhile neither shifts a page nor is
    // read twice, and each page is committed: a failure loses only the page under way.
    int64_t paginas = restantes / kPaginaBuscaProdutos + 1;
    int64_t ultimo = 0;
    auto atualiza = FDB->NewQuery();
    atualiza->SQL().SetText("UPDATE Produto SET ProdutoBusca = :pro_busca WHERE ProdutoId = :pro_id");
    while (restantes > 0 && paginas-- > 0) {
      FDB->StartTransaction();
      auto pagina = FDB->NewQuery();
      pagina->SQL().SetText(
          "select ProdutoId AS pro_id, ProdutoChave AS pro_chave from Produto "
          "WHERE ProdutoAlteracaoDataHora >= :pro_alteradoem AND ProdutoId > :pro_ultimo order by ProdutoId limit " +
          std::to_string(kPaginaBuscaProdutos));
      pagina->Params().ParamByName("pro_alteradoem").SetAsDateTime(pDataInicio);
      pagina->Params().ParamByName("pro_ultimo").SetAsLargeInt(ultimo);
      std::vector<std::string> chaves;
      for (pagina->Open(); !pagina->Eof(); pagina->Next()) {
        ultimo = pagina->Fields(0).AsLargeInt();
        chaves.push_back(pagina->Fields(1).AsString());
      }
      pagina.reset();
      for (const auto& chave : chaves) {
        --restantes;
        const TDadosProduto d = RetornaDadosProduto(chave);
        if (d.ID <= 0) continue;
        atualiza->Params().ParamByName("pro_busca").SetAsString(
            MontaBuscaProduto(d.Nome, d.Complemento, d.Unidade, d.TermoAssociado, d.ReferenciaBasica, d.Referencia,
                              d.Observacao, d.Preco, d.UsaBalanca, d.UsoControlado, d.Ativo, d.DescricaoDetalhada,
                              d.Descricao, d.Especificacao));
        atualiza->Params().ParamByName("pro_id").SetAsLargeInt(d.ID);
        atualiza->ExecSQL();
      }
      FDB->Commit();
      if (chaves.size() < static_cast<size_t>(kPaginaBuscaProdutos)) break;
    }
  } catch (const std::exception& e) {
    FDB->Rollback();
    FalhaOperacao("AtualizaBuscaProdutos", e);
  }
}

void RegistraEtapasCargaParticipante() {
  const auto configuracao = [] { return core::TUWSLocal::GetInstance().Ini()->BancodeDadosPOS(); };
  TServicoCargaPOS::RegistraEtapa("ImportaParticipanteETabelasFilhas", [configuracao](TServicoCargaPOS& pCarga) {
    TServicoCargaParticipante importador(nullptr, configuracao());
    importador.SetEPrimeiraCarga(pCarga.EPrimeiraCarga());
    importador.SetCargaCompleta(pCarga.CargaCompleta());
    importador.SetGravarLogJSON(pCarga.GravarLogJSON());
    importador.FQuantidadeParticipantes = static_cast<int32_t>(pCarga.FQuantidadeParticipantes);
    const auto argumentos = pCarga.ArgumentosParticipante();
    importador.ImportaParticipanteETabelasFilhas(argumentos.StatusAtivo, argumentos.Chave, argumentos.Inicio,
                                                 argumentos.Fim);
    pCarga.FQuantidadeParticipantes = importador.FQuantidadeParticipantes;
    return true;
  });
  // The participant importer's steps of the run's own sequence.
  const auto participante = [configuracao](TServicoCargaPOS& pCarga,
                                           const std::function<bool(TServicoCargaParticipante&)>& pEtapa) {
    TServicoCargaParticipante importador(nullptr, configuracao());
    importador.SetEPrimeiraCarga(pCarga.EPrimeiraCarga());
    importador.SetCargaCompleta(pCarga.CargaCompleta());
    importador.SetGravarLogJSON(pCarga.GravarLogJSON());
    return pEtapa(importador);
  };
  for (const auto& [nome, etapa] :
       {std::pair<const char*, bool (TServicoCargaParticipante::*)()>{"ImportaCategoria1",
                                                                       &TServicoCargaParticipante::ImportaCategoria1},
        {"ImportaCategoria2", &TServicoCargaParticipante::ImportaCategoria2},
        {"ImportaCategoria3", &TServicoCargaParticipante::ImportaCategoria3},
        {"ImportaConcorrente", &TServicoCargaParticipante::ImportaConcorrente},
        {"ImportaContaCorrente", &TServicoCargaParticipante::ImportaContaCorrente},
        {"ImportaMedico", &TServicoCargaParticipante::ImportaMedico}})
    TServicoCargaPOS::RegistraEtapa(nome, [participante, etapa = etapa](TServicoCargaPOS& pCarga) {
      return participante(pCarga, [etapa](TServicoCargaParticipante& i) { return (i.*etapa)(); });
    });
  TServicoCargaPOS::RegistraEtapa("ImportaNossoNumero", [participante](TServicoCargaPOS& pCarga) {
    return participante(pCarga, [](TServicoCargaParticipante& i) {
      i.ImportaNossoNumero();
      return true;
    });
  });
  RegistraEtapasCargaProduto();
  TServicoCargaPOS::RegistraEtapa("AtualizaBuscaProdutos", [configuracao](TServicoCargaPOS&) {
    TServicoCargaProduto(nullptr, configuracao())
        .AtualizaBuscaProdutos(core::TUWSLocal::GetInstance().Ini()->IniGuardaLocal()->DataHoraInicialRefazBusca);
    return true;
  });
}

}  // namespace vx::dataload
