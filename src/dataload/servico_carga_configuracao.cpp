#include "dataload/servico_carga_configuracao.h"

#include <rapidjson/document.h>

#include <unordered_map>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// Keys holding this character are looked up one by one: it separates the keys of a batch.
constexpr char kSeparadorChavesCarga = '\x1f';

}  // namespace

const TImportadorCarga& TServicoCargaConfiguracao::Importador(std::string_view pMetodo) {
  for (const auto& i : kImportadoresCarga)
    if (i.Metodo == pMetodo) return i;
  throw core::TVexollException("Importador de tabela desconhecido: " + std::string(pMetodo));
}

// ---- the common flow --------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaTabela(const TImportadorCarga& pImportador,
                                              const std::function<bool(const TArquivo*)>& pImportaArquivo,
                                              const std::function<void()>& pPreEtapa) {
  if (GetTabelaImportou(pImportador.Codigo)) return false;
  core::TJSONValuePtr parametros;
  switch (pImportador.Consulta) {
    case fcCompleta:
      parametros = MontaParametros("", "", "", "", "", "", 0, 0);
      break;
    case fcIncremental:
      parametros = MontaParametros("", "", "", "", "", "", GetDataHoraAtualConsulta(), GetDataParaInicioDaCarga());
      break;
    case fcFilial:
      parametros = MontaParametros(core::TInicializadorWSLocal::GetDadosAmbiente()->CodFilial(), "", "", "", "", "",
                                   0, GetDataParaInicioDaCarga());
      break;
    // Through this flow a participant's table is asked for whole, from the load's start.
    case fcParticipante:
    case fcParticipanteAtual:
    case fcParticipanteFilial:
      parametros = MontaParametros("", "", "", "", "", "", 0, GetDataParaInicioDaCarga());
      break;
  }
  const auto arquivo = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguardaNovoPOS(), pImportador.Codigo, "",
                                               std::move(parametros), 1);
  bool resultado = false;
  if (arquivo) {
    if (pPreEtapa) pPreEtapa();
    resultado = pImportaArquivo(arquivo.get());
  }
  TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(std::string(pImportador.Tabela));
  return resultado;
}

void TServicoCargaConfiguracao::RejeitaLinha(const TImportadorCarga& pImportador, const core::TJSONValue& pLinha,
                                             const std::string& pMensagem) {
  TrataInconsistencia(&pLinha, std::string(pImportador.Tabela), MensagemDeNotificacao(1) + pMensagem, 'R',
                      std::string(pImportador.ChaveFalha));
}

std::string TServicoCargaConfiguracao::ReferenciaRecusada(const TImportadorCarga& pImportador,
                                                          const core::TJSONValue& pLinha,
                                                          const std::vector<int64_t>& pIds) {
  for (uint16_t r = 0; r < pImportador.Referencias; ++r) {
    const TReferenciaCarga& ref = kReferenciasCarga[pImportador.PrimeiraReferencia + r];
    if (ref.Rejeicao.empty() || pIds[r] != 0) continue;
    const std::string erro =
        TrocaTextoCarga(std::string(ref.Rejeicao), "{}", MembroTextoCarga(&pLinha, std::string(ref.Membro)));
    TrataInconsistencia(&pLinha, std::string(pImportador.Tabela), erro, 'R',
                        std::string(ref.ChaveRejeicao.empty() ? pImportador.ChaveFalha : ref.ChaveRejeicao));
    return erro;
  }
  return "";
}

void TServicoCargaConfiguracao::DescontaRecusadas(const std::string& pTabela, int64_t pRecusadas) {
  // The table flow counts every row handled as imported; a refused row is a failed row only.
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  if (pRecusadas <= 0 || situacao->ImportandoInconsistencia()) return;
  for (const auto& item : situacao->SituacaoImportacaoItens()) {
    if (core::UpperCase(item->Tabela()) != core::UpperCase(pTabela) || !item->DescricaoComplementarTabela().empty())
      continue;
    item->SetNumeroRegistrosImportados(item->NumeroRegistrosImportados() - pRecusadas);
    situacao->AtualizaSitucacaoTabela(pTabela, item->NumeroRegistrosImportados(), "", situacao->UltimoErro(),
                                      item->NumeroInconsistencias());
    GravaCargaStatus(*item, "I");
    break;
  }
}

std::vector<std::vector<int64_t>> TServicoCargaConfiguracao::ResolveReferencias(
    const TImportadorCarga& pImportador, const std::vector<core::TJSONValue*>& pLinhas) {
  std::vector<std::vector<int64_t>> ids(pLinhas.size(), std::vector<int64_t>(pImportador.Referencias, 0));
  for (uint16_t r = 0; r < pImportador.Referencias; ++r) {
    const TReferenciaCarga& ref = kReferenciasCarga[pImportador.PrimeiraReferencia + r];
    const std::string membro(ref.Membro), tabela(ref.Tabela), coluna(ref.ColunaChave), id(ref.ColunaId);
    // A table that refers to itself sees the rows written before, so it is looked up row
    // by row; any other is read once for all the file's keys.
    std::unordered_map<std::string, int64_t> achados;
    bool lote = ref.Tabela != pImportador.Tabela;
    auto* const guardados =
        lote && FIdsReferenciasGuardados ? &(*FIdsReferenciasGuardados)[pImportador.PrimeiraReferencia + r] : nullptr;
    if (lote) {
      std::string chaves;
      for (const auto* linha : pLinhas) {
        const std::string chave = MembroTextoCarga(linha, membro);
        if (chave.empty() || chave.find(kSeparadorChavesCarga) != std::string::npos) continue;
        if (guardados && guardados->count(chave)) continue;
        if (achados.emplace(chave, 0).second) (chaves += chave) += kSeparadorChavesCarga;
      }
      auto novas = std::move(achados);
      achados.clear();
      if (!chaves.empty()) {
        chaves.pop_back();
        try {
          auto q = FDB->NewQuery();
          q->SQL().SetText("SELECT " + coluna + ", " + id + " FROM " + tabela + " WHERE " + coluna +
                           " = ANY(string_to_array(:chaves, chr(31)))");
          q->Params().ParamByName("chaves").SetAsString(chaves);
          for (q->Open(); !q->Eof(); q->Next())
            achados.emplace(q->Fields(0).AsString(), q->Fields(1).IsNull() ? 0 : q->Fields(1).AsLargeInt());
          if (guardados) {
            // A key read and not found is held as not found.
            for (auto& [chave, valor] : achados) guardados->emplace(chave, valor);
            for (auto& [chave, valor] : novas) guardados->emplace(chave, 0);
          }
        } catch (const std::exception&) {
          // Looked up row by row instead, which records what is wrong.
          lote = false;
        }
      }
    }
    const auto& encontrados = guardados && lote ? *guardados : achados;
    for (size_t i = 0; i < pLinhas.size(); ++i) {
      const std::string chave = MembroTextoCarga(pLinhas[i], membro);
      if (!lote || chave.find(kSeparadorChavesCarga) != std::string::npos) {
        ids[i][r] = RetornaIDRelacional(pLinhas[i], membro, ref.Padrao, coluna, id, tabela);
        continue;
      }
      const auto achado = chave.empty() ? encontrados.end() : encontrados.find(chave);
      const int64_t valor = achado == encontrados.end() ? 0 : achado->second;
      ids[i][r] = valor == 0 && ref.Padrao > 0 ? ref.Padrao : valor;
    }
  }
  return ids;
}

bool TServicoCargaConfiguracao::ImportaArquivoTabela(const TImportadorCarga& pImportador, const TArquivo* pArquivo,
                                                     const TAdaptacaoLinha& pAdaptacao,
                                                     const std::function<void()>& pPosEtapa,
                                                     const TAposGravacao& pAposGravacao,
                                                     const TAntesDoArquivo& pAntesDoArquivo) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  const std::string tabela(pImportador.Tabela);
  const bool conta = !situacao->ImportandoInconsistencia();
  FLinhasRecusadas = 0;
  const auto linhasArquivo = [&](core::TJSONValue& pLinhas, const TContaLinhaCarga& contaLinha) {
    std::vector<core::TJSONValue*> linhas;
    for (auto& l : pLinhas.GetArray()) linhas.push_back(&l);
    if (linhas.empty()) return false;
    std::vector<core::TJSONValue*> objetos;
    for (auto* l : linhas)
      if (TJSONUtil::IsObject(l)) objetos.push_back(l);
    if (pAntesDoArquivo) pAntesDoArquivo(objetos);
    const auto ids = ResolveReferencias(pImportador, objetos);
    // Adapted in row order; the rows a rule refuses are counted here, the others when the
    // writer has them.
    std::vector<char> aceita(linhas.size(), 1);
    std::vector<core::TJSONValue*> gravar;
    std::vector<size_t> posicao;
    const auto recusa = [&](size_t i) {
      if (conta) situacao->AtualizaRegistroAtual();
      aceita[i] = 0;
      ++FLinhasRecusadas;
      contaLinha(false);
    };
    for (size_t i = 0, o = 0; i < linhas.size(); ++i) {
      core::TJSONValue* linha = linhas[i];
      if (TJSONUtil::IsObject(linha)) {
        const auto& idsLinha = ids[o++];
        // A required reference not found refuses the row as it came, before anything is added.
        if (const std::string erro = ReferenciaRecusada(pImportador, *linha, idsLinha); !erro.empty()) {
          recusa(i);
          continue;
        }
        for (uint16_t r = 0; r < pImportador.Referencias; ++r)
          TJSONUtil::Add(linha, std::string(kReferenciasCarga[pImportador.PrimeiraReferencia + r].MembroId),
                         TJSONUtil::SetInt64(idsLinha[r]));
        if (!pImportador.ListaNome.empty())
          TJSONUtil::Add(linha, tabela + "Lista",
                         TJSONUtil::SetStr(RetornarLista(linha, std::string(pImportador.ListaNome),
                                                         std::string(pImportador.ListaAtivo))));
        if (pAdaptacao && !pAdaptacao(*linha, idsLinha)) {
          recusa(i);
          continue;
        }
      }
      gravar.push_back(linha);
      posicao.push_back(i);
    }
    // The file's last block may still be with the server when the writer returns: the next
    // file is prepared meanwhile, and its rows are reported (in order, before the next
    // file's) from what outlives this file.
    const auto gravada = std::make_shared<std::vector<char>>(linhas.size(), 0);
    auto aoGravar = [gravada, posicao = std::move(posicao), &pAposGravacao, contaLinha](
                              core::TJSONValue& pLinha, size_t pIndice, bool pGravado) {
      // The writer hands rows over with the connection free and no block open.
      if (pAposGravacao) pGravado = pAposGravacao(pLinha, pGravado);
      (*gravada)[posicao[pIndice]] = pGravado;
      contaLinha(pGravado);
    };
    // Only a file whose last row is written leaves its block behind: the outcome of that row,
    // reported last, is then the file's.
    if (GravaLinhasArquivo(tabela, tabela, std::string(pImportador.Nulos), std::move(gravar),
                           std::string(pImportador.Chave), std::string(pImportador.ChaveFalha), std::move(aoGravar),
                           aceita.back() != 0))
      return true;
    // The file's result follows its last row, written or refused.
    return aceita.back() && gravada->back();
  };
  return ImportaArquivoLinhas("Importa" + std::string(pImportador.Metodo), tabela, pArquivo, linhasArquivo,
                              pPosEtapa);
}

// ---- the tables -------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaMoeda() {
  return ImportaTabela(Importador("Moeda"), [this](const TArquivo* a) { return ImportaArquivoMoeda(a); });
}

bool TServicoCargaConfiguracao::ImportaArquivoMoeda(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Moeda"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaCambio() {
  return ImportaTabela(Importador("Cambio"), [this](const TArquivo* a) { return ImportaArquivoCambio(a); });
}

bool TServicoCargaConfiguracao::ImportaArquivoCambio(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Cambio");
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Id 1 stands for none: a rate needs its currency.
    if (pIds[0] != 1) return true;
    RejeitaLinha(importador, pLinha,
                 " Chave do Moeda não localizada para câmbio da data (" +
                     platform::FormatDateTimeBR(TJSONUtil::GetDateTime(&pLinha, "CambioData")) + ")");
    return false;
  });
}

}  // namespace vx::dataload
