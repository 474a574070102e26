// The participant's side tables: addresses, credit answers, its roles (supplier, carrier,
// sales agent) and the reference tables that classify participants.
#include <rapidjson/document.h>

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/carga_participante.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// The laboratory's own document, which a load must not overwrite in a laboratory base.
constexpr const char* kDocumentoLaboratorio = "40718293000155";

// Credit requests answered at or before this date are still pending.
platform::TDateTime CorteCreditoPendente() { return platform::EncodeDate(2017, 1, 1); }

// Runs pAcao under a savepoint when the connection is in a transaction, so that a refused
// statement undoes only itself and the transaction goes on.
void SobSavepointTabelas(core::TConexaoVexollPOSBancoDAO& pDB, const std::function<void()>& pAcao) {
  const bool sob = pDB.InTransaction();
  const auto comando = [&](const char* pTexto) {
    auto s = pDB.NewQuery();
    s->SQL().SetText(std::string(pTexto) + " vx_tabela_participante");
    s->ExecSQL();
  };
  if (sob) comando("SAVEPOINT");
  try {
    pAcao();
  } catch (...) {
    if (sob && pDB.InTransaction()) {
      try {
        comando("ROLLBACK TO SAVEPOINT");
      } catch (...) {  // the statement's own failure is the one reported
      }
    }
    throw;
  }
  if (sob) comando("RELEASE SAVEPOINT");
}

constexpr char kSeparadorEndereco = '\x1f';

// The ids of an address file's keys, read for the whole file in a few statements before its
// rows are adapted: a row at a time, the five look-ups of each address were nearly all of the
// step's time. Only what a row-by-row look-up would have found alike is kept: a key that
// several rows of its table hold (the row-by-row look-up takes any of them) is looked up
// alone, as is a key with the separator of the lists.
struct TIdsArquivoEndereco {
  // Participants by key and addresses by participant and key: the single id, or none when
  // there is none. A key not in the map was not read.
  std::unordered_map<std::string, std::optional<int64_t>> Participantes, Cidades;
  std::map<std::pair<int64_t, std::string>, std::optional<int64_t>> Enderecos;
  // The highest address id of each participant (0: none).
  std::unordered_map<int64_t, int64_t> Maiores;
  // The IBGE code of each city id read, kept for the whole answer: nothing writes the cities
  // during the step.
  std::unordered_map<int64_t, int64_t> CodigosIBGE;

  // pSQL's rows of (key..., id, count) into pIds, pChave making a row's key.
  template <class TMapa>
  static void LeUnicos(core::TConexaoVexollPOSBancoDAO& pDB, const std::string& pSQL,
                       const std::vector<std::pair<std::string, std::string>>& pParametros,
                       const std::function<typename TMapa::key_type(core::TDBQuery&)>& pChave, TMapa& pIds) {
    auto q = pDB.NewQuery();
    q->SQL().SetText(pSQL);
    for (const auto& [nome, valor] : pParametros) q->Params().ParamByName(nome).SetAsString(valor);
    for (q->Open(); !q->Eof(); q->Next()) {
      const int c = q->FieldCount();
      // Several rows of one key: not kept, so the row looks it up alone.
      if (q->Fields(c - 1).AsLargeInt() != 1) continue;
      pIds[pChave(*q)] =
          q->Fields(c - 2).IsNull() ? std::nullopt : std::optional<int64_t>(q->Fields(c - 2).AsLargeInt());
    }
  }
};

std::string ListaEndereco(const std::vector<std::string>& pValores) {
  std::string lista;
  for (const auto& v : pValores) (lista += v) += kSeparadorEndereco;
  if (!lista.empty()) lista.pop_back();
  return lista;
}

}  // namespace

// ---- the table steps --------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaPassoParticipante(const char* pMetodo, const std::string& pStatus,
                                                         const std::string& pChave, platform::TDateTime pInicio,
                                                         platform::TDateTime pAtual,
                                                         bool (TServicoCargaParticipante::*pImportaArquivo)(const TArquivo*),
                                                         const std::function<void()>& pDepois) {
  const TImportadorCarga& importador = Importador(pMetodo);
  return ImportaPassoParticipante(importador, pStatus, pChave, pInicio,
                                  importador.Consulta == fcParticipanteAtual ? pAtual : platform::TDateTime(0),
                                  [this, pImportaArquivo](const TArquivo* a) { return (this->*pImportaArquivo)(a); },
                                  pDepois);
}

bool TServicoCargaParticipante::ImportaEndereco(const std::string& pStatusAtivoParticipante,
                                                const std::string& pChaveParticipante,
                                                platform::TDateTime pDataParaInicioDaCarga,
                                                platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Endereco", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoEndereco);
}

bool TServicoCargaParticipante::ImportaCredito(const std::string& pStatusAtivoParticipante,
                                               const std::string& pChaveParticipante,
                                               platform::TDateTime pDataParaInicioDaCarga,
                                               platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Credito", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoCredito);
}

bool TServicoCargaParticipante::ImportaFornecedor(const std::string& pStatusAtivoParticipante,
                                                  const std::string& pChaveParticipante,
                                                  platform::TDateTime pDataParaInicioDaCarga,
                                                  platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Fornecedor", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoFornecedor);
}

bool TServicoCargaParticipante::ImportaTransportadora(const std::string& pStatusAtivoParticipante,
                                                      const std::string& pChaveParticipante,
                                                      platform::TDateTime pDataParaInicioDaCarga,
                                                      platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Transportadora", pStatusAtivoParticipante, pChaveParticipante,
                                  pDataParaInicioDaCarga, pDataHoraAtual,
                                  &TServicoCargaParticipante::ImportaArquivoTransportadora,
                                  [this] { UpdateTransportadora(); });
}

bool TServicoCargaParticipante::ImportaIndicador(const std::string& pStatusAtivoParticipante,
                                                 const std::string& pChaveParticipante,
                                                 platform::TDateTime pDataParaInicioDaCarga,
                                                 platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Indicador", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoIndicador,
                                  [this] { UpdateIndicador(); });
}

bool TServicoCargaParticipante::ImportaMarca(const std::string& pStatusAtivoParticipante,
                                             const std::string& pChaveParticipante,
                                             platform::TDateTime pDataParaInicioDaCarga,
                                             platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante("Marca", pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                  pDataHoraAtual, &TServicoCargaParticipante::ImportaArquivoMarca);
}

bool TServicoCargaParticipante::ImportaCategoria1() {
  return ImportaTabela(Importador("Categoria1"), [this](const TArquivo* a) { return ImportaArquivoCategoria1(a); });
}
bool TServicoCargaParticipante::ImportaCategoria2() {
  return ImportaTabela(Importador("Categoria2"), [this](const TArquivo* a) { return ImportaArquivoCategoria2(a); });
}
bool TServicoCargaParticipante::ImportaCategoria3() {
  return ImportaTabela(Importador("Categoria3"), [this](const TArquivo* a) { return ImportaArquivoCategoria3(a); });
}
bool TServicoCargaParticipante::ImportaConcorrente() {
  return ImportaTabela(Importador("Concorrente"), [this](const TArquivo* a) { return ImportaArquivoConcorrente(a); });
}
bool TServicoCargaParticipante::ImportaContaCorrente() {
  return ImportaTabela(Importador("ContaCorrente"),
                       [this](const TArquivo* a) { return ImportaArquivoContaCorrente(a); });
}
bool TServicoCargaParticipante::ImportaMedico() {
  return ImportaTabela(Importador("Medico"), [this](const TArquivo* a) { return ImportaArquivoMedico(a); });
}

// ---- list tables --------------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoCategoria1(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Categoria1"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoCategoria2(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Categoria2"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoCategoria3(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Categoria3"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoConcorrente(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Concorrente"), pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoMedico(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Medico"), pArquivo);
}

bool TServicoCargaParticipante::ImportaArquivoContaCorrente(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("ContaCorrente"), pArquivo,
                              [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                // The note's layout keeps its tabs and line feeds: no cleaning after the markers.
                                std::string formato = TJSONUtil::GetStr(&pLinha, "ContaCorrenteFormatoPromissoria");
                                TJSONUtil::RemovePair(&pLinha, "ContaCorrenteFormatoPromissoria");
                                formato = TrocaMarcasTextoCarga(formato);
                                TJSONUtil::Add(&pLinha, "ContaCorrenteFormatoPromissoria",
                                               TJSONUtil::NewJSONString(formato));
                                return true;
                              });
}

bool TServicoCargaParticipante::ImportaArquivoMarca(const TArquivo* pArquivo) {
  // The list text is made of the upper-cased name either way.
  return ImportaArquivoTabela(Importador("Marca"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    MaiusculaMembroCarga(pLinha, "MarcaNome");
    return true;
  });
}

// ---- the participant's roles ------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoPapel(const char* pMetodo, const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador(pMetodo);
  const std::string tabela(importador.Tabela);
  const std::string membroChave(importador.ChaveFalha), membroId = tabela + "ParticipanteId";
  int64_t recusadas = 0;
  const bool resultado =
      ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        const int64_t id =
            RetornaIDRelacional(&pLinha, membroChave, 0, "ParticipanteChave", "ParticipanteId", "Participante");
        if (tabela == "Transportadora") {
          // Filled from the participant afterwards; the writer needs the member either way.
          SubstituiMembroCarga(pLinha, "TransportadoraBusca",
                               TJSONUtil::NewJSONString(MembroTextoCarga(&pLinha, "TransportadoraBusca")));
        }
        if (id == 0) {
          TrataInconsistencia(&pLinha, tabela,
                              "Participante não encontrado [" + MembroTextoCarga(&pLinha, membroChave) + "]", 'R',
                              membroChave);
          ++recusadas;
          return false;
        }
        TJSONUtil::Add(&pLinha, membroId, TJSONUtil::SetInt(static_cast<int32_t>(id)));
        return true;
      });
  DescontaRecusadas(tabela, recusadas);
  return resultado;
}

bool TServicoCargaParticipante::ImportaArquivoFornecedor(const TArquivo* pArquivo) {
  return ImportaArquivoPapel("Fornecedor", pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoIndicador(const TArquivo* pArquivo) {
  return ImportaArquivoPapel("Indicador", pArquivo);
}
bool TServicoCargaParticipante::ImportaArquivoTransportadora(const TArquivo* pArquivo) {
  return ImportaArquivoPapel("Transportadora", pArquivo);
}

void TServicoCargaParticipante::CopiaBuscaParticipante(const char* pOperacao, const std::string& pTabela) {
  try {
    FDB->StartTransaction();
    auto q = FDB->NewQuery();
    q->SQL().SetText("update " + pTabela + " set " + pTabela +
                     "Busca = (select ParticipanteBusca from Participante where ParticipanteId = " + pTabela +
                     "ParticipanteId limit 1) where " + pTabela + "AlteracaoDataHora > :inicio");
    q->Params().ParamByName("inicio").SetAsDateTime(GetDataParaInicioDaCarga());
    q->ExecSQL();
    FDB->Commit();
  } catch (const std::exception& e) {
    try {
      if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the statement's own failure is the one recorded
    }
    FalhaOperacao(pOperacao, e);
  }
}

void TServicoCargaParticipante::UpdateTransportadora() { CopiaBuscaParticipante("UpdateTransportadora", "Transportadora"); }
void TServicoCargaParticipante::UpdateIndicador() { CopiaBuscaParticipante("UpdateIndicador", "Indicador"); }

// ---- addresses ----------------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoEndereco(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Endereco");
  const bool laboratorio = core::TInicializadorWSLocal::GetDadosAmbiente()->BaseForcadaLaboratorio();
  // The rows of one file are written together: each new address of a participant takes the
  // id after the one the file's previous new address took, and a key seen before keeps its id.
  std::map<int64_t, int64_t> proximoId;
  std::map<std::pair<int64_t, std::string>, int64_t> idsDoArquivo;
  int64_t recusadas = 0;
  TIdsArquivoEndereco lidos;
  // Whether the file's addresses were read: not when a row renames an address made at a
  // terminal (AtualizaEnderecoLocal), which the rows after it must see.
  bool enderecosLidos = false;
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    lidos.Participantes.clear();
    lidos.Enderecos.clear();
    lidos.Maiores.clear();
    enderecosLidos = false;
    std::vector<std::string> participantes, cidades;
    bool renomeia = false;
    for (const auto* linha : pLinhas) {
      const std::string participante = MembroTextoCarga(linha, "ParticipanteChave");
      if (!participante.empty() && participante.find(kSeparadorEndereco) == std::string::npos)
        participantes.push_back(participante);
      const std::string cidade = MembroTextoCarga(linha, "EnderecoCidadeChave");
      if (!cidade.empty() && cidade.find(kSeparadorEndereco) == std::string::npos && !lidos.Cidades.count(cidade))
        cidades.push_back(cidade);
      renomeia = renomeia || (!MembroTextoCarga(linha, "EnderecoInclusaoLocal").empty() &&
                              InteiroMembroCarga(*linha, "EnderecoInclusaoId") != 0);
    }
    try {
      // The file before is on the server first, as a row-by-row look-up would have it.
      ConcluiBlocoAdiado();
      const std::function<std::string(core::TDBQuery&)> texto = [](core::TDBQuery& q) { return q.Fields(0).AsString(); };
      if (!participantes.empty())
        TIdsArquivoEndereco::LeUnicos(
            *FDB,
            "SELECT ParticipanteChave, min(ParticipanteId), count(*) FROM Participante "
            "WHERE ParticipanteChave = ANY(string_to_array(:chaves, chr(31))) GROUP BY ParticipanteChave",
            {{"chaves", ListaEndereco(participantes)}}, texto, lidos.Participantes);
      for (const auto& p : participantes) lidos.Participantes.try_emplace(p, std::nullopt);
      if (!cidades.empty()) {
        TIdsArquivoEndereco::LeUnicos(
            *FDB,
            "SELECT CidadeChave, min(CidadeId), count(*) FROM Cidade "
            "WHERE CidadeChave = ANY(string_to_array(:chaves, chr(31))) GROUP BY CidadeChave",
            {{"chaves", ListaEndereco(cidades)}}, texto, lidos.Cidades);
        for (const auto& c : cidades) lidos.Cidades.try_emplace(c, std::nullopt);
      }
      // The city of an address whose city is not found, too.
      std::vector<std::string> ibge;
      if (!lidos.CodigosIBGE.count(1)) ibge.push_back("1");
      for (const auto& [chave, id] : lidos.Cidades)
        if (id && *id > 0 && !lidos.CodigosIBGE.count(*id)) ibge.push_back(std::to_string(*id));
      if (!ibge.empty()) {
        auto q = FDB->NewQuery();
        q->SQL().SetText(
            "SELECT CidadeId, CidadeCodigoIBGE::text FROM Cidade WHERE CidadeId = ANY(string_to_array(:ids, chr(31))::bigint[])");
        q->Params().ParamByName("ids").SetAsString(ListaEndereco(ibge));
        for (q->Open(); !q->Eof(); q->Next()) {
          int64_t codigo = 0;
          if (q->Fields(1).IsNull() || !core::TryStrToInt64(core::Trim(q->Fields(1).AsString()), codigo)) codigo = 0;
          lidos.CodigosIBGE[q->Fields(0).AsLargeInt()] = codigo;
        }
        for (const auto& id : ibge) lidos.CodigosIBGE.try_emplace(std::stoll(id), 0);
      }
      if (renomeia) return;
      // The addresses of the file's participants not met in an earlier file of the answer.
      std::vector<std::string> idsParticipantes, chaves, maiores;
      for (const auto* linha : pLinhas) {
        const auto p = lidos.Participantes.find(MembroTextoCarga(linha, "ParticipanteChave"));
        if (p == lidos.Participantes.end() || !p->second || *p->second <= 0) continue;
        const std::string chave = MembroTextoCarga(linha, "EnderecoChave");
        if (core::Trim(chave).empty() || chave.find(kSeparadorEndereco) != std::string::npos) continue;
        const int64_t id = *p->second;
        if (idsDoArquivo.count({id, chave})) continue;
        idsParticipantes.push_back(std::to_string(id));
        chaves.push_back(chave);
        if (!proximoId.count(id)) maiores.push_back(std::to_string(static_cast<int32_t>(id)));
      }
      if (!chaves.empty())
        TIdsArquivoEndereco::LeUnicos(
            *FDB,
            "SELECT e.ParticipanteId, e.EnderecoChave, min(e.EnderecoId), count(*) FROM Endereco e "
            "JOIN unnest(string_to_array(:ids, chr(31))::bigint[], string_to_array(:chaves, chr(31))) AS "
            "k(participante, chave) ON e.ParticipanteId = k.participante AND e.EnderecoChave = k.chave "
            "GROUP BY e.ParticipanteId, e.EnderecoChave",
            {{"ids", ListaEndereco(idsParticipantes)}, {"chaves", ListaEndereco(chaves)}},
            std::function<std::pair<int64_t, std::string>(core::TDBQuery&)>(
                [](core::TDBQuery& q) { return std::make_pair(q.Fields(0).AsLargeInt(), q.Fields(1).AsString()); }),
            lidos.Enderecos);
      for (size_t i = 0; i < chaves.size(); ++i)
        lidos.Enderecos.try_emplace({std::stoll(idsParticipantes[i]), chaves[i]}, std::nullopt);
      if (!maiores.empty()) {
        auto q = FDB->NewQuery();
        q->SQL().SetText(
            "SELECT ParticipanteId, MAX(EnderecoId) FROM Endereco "
            "WHERE ParticipanteId = ANY(string_to_array(:ids, chr(31))::bigint[]) GROUP BY ParticipanteId");
        q->Params().ParamByName("ids").SetAsString(ListaEndereco(maiores));
        for (q->Open(); !q->Eof(); q->Next())
          lidos.Maiores[q->Fields(0).AsLargeInt()] = q->Fields(1).IsNull() ? 0 : q->Fields(1).AsLargeInt();
        for (const auto& id : maiores) lidos.Maiores.try_emplace(std::stoll(id), 0);
      }
      enderecosLidos = true;
    } catch (const std::exception&) {
      // Each row then looks its ids up alone, which records what is wrong.
      lidos.Participantes.clear();
      lidos.Cidades.clear();
      lidos.Enderecos.clear();
      lidos.Maiores.clear();
      enderecosLidos = false;
    }
  };
  // The id read for the file, or the row's own look-up.
  const auto lido = [](const auto& pMapa, const auto& pChave, const std::function<int64_t()>& pConsulta,
                       int64_t pPadrao) -> int64_t {
    const auto achado = pMapa.find(pChave);
    if (achado == pMapa.end()) return pConsulta();
    return achado->second && *achado->second != 0 ? *achado->second : pPadrao;
  };
  const bool resultado = ImportaArquivoTabela(
      importador, pArquivo,
      [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        const std::string chave = MembroTextoCarga(&pLinha, "EnderecoChave");
        const std::string local = MembroTextoCarga(&pLinha, "EnderecoInclusaoLocal");
        const int64_t inclusao = InteiroMembroCarga(pLinha, "EnderecoInclusaoId");
        const int64_t participante = lido(lidos.Participantes, MembroTextoCarga(&pLinha, "ParticipanteChave"), [&] {
          return RetornaIDRelacional(&pLinha, "ParticipanteChave", 0, "ParticipanteChave", "ParticipanteId",
                                     "Participante");
        }, 0);
        if (!local.empty() && inclusao != 0 && participante > 0)
          AtualizaEnderecoLocal(chave, static_cast<int32_t>(participante), static_cast<int32_t>(inclusao), local);
        if (participante == 0) {
          TrataInconsistencia(&pLinha, "Endereco", "Participante não encontrado [" + chave + "]", 'R', "EnderecoChave");
          ++recusadas;
          return false;
        }
        int64_t cidade = lido(lidos.Cidades, MembroTextoCarga(&pLinha, "EnderecoCidadeChave"), [&] {
          return RetornaIDRelacional(&pLinha, "EnderecoCidadeChave", 0, "CidadeChave", "CidadeId", "Cidade");
        }, 0);
        const int64_t pais = RetornaIDRelacional(&pLinha, "EnderecoCidadePaisChave", 1, "PaisChave", "PaisId", "Pais");
        const int64_t tipo = RetornaIDRelacional(&pLinha, "EnderecoTipoEnderecoChave", 1, "TipoEnderecoChave",
                                                 "TipoEnderecoId", "TipoEndereco");
        int64_t id = 0;
        const auto doArquivo = idsDoArquivo.find({participante, chave});
        if (doArquivo != idsDoArquivo.end()) {
          id = doArquivo->second;
        } else {
          id = enderecosLidos ? lido(lidos.Enderecos, std::make_pair(participante, chave), [&] {
            return RetornaIDEndereco(&pLinha, "EnderecoChave", participante);
          }, 0)
                              : RetornaIDEndereco(&pLinha, "EnderecoChave", participante);
          if (id == 0) {
            auto proximo = proximoId.find(participante);
            if (proximo == proximoId.end()) {
              const auto maior =
                  enderecosLidos ? lidos.Maiores.find(static_cast<int32_t>(participante)) : lidos.Maiores.end();
              proximo = proximoId
                            .emplace(participante, maior == lidos.Maiores.end()
                                                       ? RetornaMaiorEndereco(static_cast<int32_t>(participante))
                                                   : maior->second > 0 ? maior->second + 1
                                                                       : 101)
                            .first;
            }
            id = proximo->second++;
          }
          idsDoArquivo.emplace(std::make_pair(participante, chave), id);
        }
        if (cidade == 0)
          cidade = RetornaIDCidadePeloNome(&pLinha, "EnderecoCidadeNome", "EnderecoCidadeUnidadeFederativaSigla");
        if (cidade == 0) cidade = 1;
        const auto codigo = lidos.CodigosIBGE.find(static_cast<int32_t>(cidade));
        const int64_t ibge =
            codigo != lidos.CodigosIBGE.end() ? codigo->second : RetornaCodigoIBGE(static_cast<int32_t>(cidade));
        if (laboratorio && RetornaDocumentoEndereco(&pLinha, "EnderecoChave", static_cast<int32_t>(participante)) ==
                               kDocumentoLaboratorio)
          SubstituiMembroCarga(pLinha, "EnderecoDocumento", TJSONUtil::SetStr(kDocumentoLaboratorio));
        for (const auto& [membro, valor] : {std::pair<const char*, int64_t>{"EnderecoId", id},
                                            {"EnderecoCidadeId", cidade},
                                            {"EnderecoCidadePaisId", pais},
                                            {"ParticipanteId", participante},
                                            {"EnderecoTipoEnderecoId", tipo},
                                            {"EnderecoCodigoIBGE", ibge}})
          TJSONUtil::Add(&pLinha, membro, TJSONUtil::SetInt(static_cast<int32_t>(valor)));
        return true;
      },
      nullptr, nullptr, antes);
  DescontaRecusadas("Endereco", recusadas);
  return resultado;
}

int64_t TServicoCargaParticipante::RetornaMaiorEndereco(int32_t pIDParticipante) {
  try {
    auto q = FDB->NewQuery();
    q->SQL().SetText("SELECT MAX(EnderecoId) AS id FROM Endereco WHERE ParticipanteId = :par_id");
    q->Params().ParamByName("par_id").SetAsLargeInt(pIDParticipante);
    q->Open();
    if (!q->Eof() && !q->Fields(0).IsNull() && q->Fields(0).AsLargeInt() > 0) return q->Fields(0).AsLargeInt() + 1;
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaMaiorEndereco", e);
  }
  return 101;
}

int64_t TServicoCargaParticipante::RetornaIDCidadePeloNome(const core::TJSONValue* pJSON,
                                                           const std::string& pEndCidade, const std::string& pEndUF) {
  try {
    if (pEndCidade.empty() || pEndUF.empty()) return 0;
    std::string nome = MembroTextoCarga(pJSON, pEndCidade);
    for (char& c : nome)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (nome.empty()) return 0;
    const std::string uf = MembroTextoCarga(pJSON, pEndUF);
    if (uf.empty()) return 0;
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "SELECT cid.CidadeId AS cid_id FROM Cidade cid "
        "LEFT JOIN UnidadeFederativa und ON und.UnidadeFederativaId = cid.CidadeUnidadeFederativaId "
        "WHERE und.UnidadeFederativaSigla = :uf AND upper(cid.CidadeNome) = :nome");
    q->Params().ParamByName("uf").SetAsString(uf);
    q->Params().ParamByName("nome").SetAsString(nome);
    q->Open();
    return q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsLargeInt();
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaIDCidadePeloNome", e);
    return 0;
  }
}

int64_t TServicoCargaParticipante::RetornaCodigoIBGE(int32_t pCidID) {
  try {
    if (pCidID <= 0) return 0;
    auto q = FDB->NewQuery();
    q->SQL().SetText("SELECT CidadeCodigoIBGE FROM Cidade WHERE CidadeId = :cid_id");
    q->Params().ParamByName("cid_id").SetAsLargeInt(pCidID);
    q->Open();
    if (q->Eof() || q->Fields(0).IsNull()) return 0;
    int64_t codigo = 0;
    return core::TryStrToInt64(core::Trim(q->Fields(0).AsString()), codigo) ? codigo : 0;
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaCodigoIBGE", e);
    return 0;
  }
}

std::string TServicoCargaParticipante::RetornaDocumentoEndereco(const core::TJSONValue* pJSON,
                                                                const std::string& pEndChave,
                                                                int32_t pIDParticipante) {
  try {
    if (pEndChave.empty()) return "";
    const std::string chave = MembroTextoCarga(pJSON, pEndChave);
    if (chave.empty()) return "";
    auto q = FDB->NewQuery();
    q->SQL().SetText("SELECT EnderecoDocumento FROM Endereco WHERE ParticipanteId = :par_id AND EnderecoChave = :chave");
    q->Params().ParamByName("par_id").SetAsLargeInt(pIDParticipante);
    q->Params().ParamByName("chave").SetAsString(chave);
    q->Open();
    return q->Eof() ? "" : q->Fields(0).AsString();
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaDocumentoEndereco", e);
    return "";
  }
}

bool TServicoCargaParticipante::AtualizaEnderecoLocal(const std::string& pEndChave, int32_t pParID,
                                                      int32_t pIdInclusao, const std::string& pLocalInclusao) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "UPDATE Endereco SET EnderecoChave = :pEndChave WHERE EnderecoInclusaoId = :pIdInclusao "
          "AND EnderecoInclusaoLocal = :pLocalInclusao AND ParticipanteId = :pParID");
      q->Params().ParamByName("pEndChave").SetAsString(pEndChave);
      q->Params().ParamByName("pIdInclusao").SetAsLargeInt(pIdInclusao);
      q->Params().ParamByName("pLocalInclusao").SetAsString(pLocalInclusao);
      q->Params().ParamByName("pParID").SetAsLargeInt(pParID);
      q->ExecSQL();
    });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaEnderecoLocal", e);
    return false;
  }
}

// ---- credit answers -----------------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoCredito(const TArquivo* pArquivo) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  const std::string tabela = "Credito";
  const bool conta = !situacao->ImportandoInconsistencia();
  bool resultado = false;
  situacao->SetUltimoErro("");
  std::shared_ptr<TSituacaoImportacaoItem> item;
  if (conta) {
    item = situacao->AtualizaSitucacaoTabela(tabela, 0, "", "", 0);
    item->AtualizaHoraInicioImportacao();
  }
  std::string estrutural;
  try {
    // The answers join one transaction, each under its savepoint, committed with the table.
    FDB->StartTransaction();
    LeArquivosJSON(pArquivo, "ImportaCredito", [&](core::TJSONValue& pLinhas) {
      for (auto& linha : pLinhas.GetArray()) {
        if (!TJSONUtil::IsObject(&linha)) continue;
        if (conta) situacao->AtualizaRegistroAtual();
        bool respondida = false;
        resultado = AtualizaCredito(&linha, &respondida);
        if (resultado && respondida) AtualizaLimiteCreditoParticipante(&linha);
        if (!conta) continue;
        item->AtualizaNumeroRegistrosImportados();
        if (!resultado) item->AtualizaNumeroInconsistencias();
      }
    });
    if (FDB->InTransaction()) FDB->Commit();
  } catch (const std::exception& e) {
    try {
      if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the failure itself is the one recorded
    }
    situacao->SetUltimoErro(TrataErro("ImportaCredito", e, tabela));
    if (ErroImportacaoEstrutural(e)) estrutural = e.what();
  }
  if (conta) EncerraItemImportacao(*item, tabela, estrutural.empty());
  if (!estrutural.empty()) throw core::TVexollException(estrutural);
  return resultado;
}

bool TServicoCargaParticipante::AtualizaCredito(const core::TJSONValue* pJSON, bool* pRespondida) {
  try {
    FDB->StartTransaction();
    SobSavepointTabelas(*FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "update Credito set CreditoValorConcedido = :CreditoValorConcedido, CreditoValidade = :CreditoValidade, "
          "CreditoCodigo = :CreditoCodigo, CreditoRespostaDataHora = CURRENT_TIMESTAMP "
          "where CreditoDocumento = :CreditoDocumento and CreditoRespostaDataHora <= :Cre_RespostaEm");
      q->Params().ParamByName("CreditoValorConcedido").SetAsFloat(TJSONUtil::GetDoub(pJSON, "CreditoValorConcedido", 0));
      q->Params().ParamByName("CreditoValidade").SetAsDate(TJSONUtil::GetDateTime(pJSON, "CreditoValidade", 0));
      q->Params().ParamByName("CreditoCodigo").SetAsString(TJSONUtil::GetStr(pJSON, "CreditoCodigo"));
      q->Params().ParamByName("CreditoDocumento").SetAsString(TJSONUtil::GetStr(pJSON, "CreditoDocumento"));
      q->Params().ParamByName("Cre_RespostaEm").SetAsDate(CorteCreditoPendente());
      q->ExecSQL();
      if (pRespondida) *pRespondida = q->RowsAffected() > 0;
    });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaCredito", e);
    return false;
  }
}

void TServicoCargaParticipante::AtualizaLimiteCreditoParticipante(const core::TJSONValue* pJSON) {
  try {
    FDB->StartTransaction();
    SobSavepointTabelas(*FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "update Participante set ParticipanteLimiteCredito = :ParticipanteLimiteCredito, "
          "ParticipanteValidadeLimiteCredito = :ParticipanteValidadeLimiteCredito "
          "where ParticipanteDocumento = :ParticipanteDocumento");
      q->Params().ParamByName("ParticipanteLimiteCredito")
          .SetAsFloat(TJSONUtil::GetDoub(pJSON, "CreditoValorConcedido", 0));
      q->Params().ParamByName("ParticipanteValidadeLimiteCredito")
          .SetAsDate(TJSONUtil::GetDateTime(pJSON, "CreditoValidade", 0));
      q->Params().ParamByName("ParticipanteDocumento").SetAsString(TJSONUtil::GetStr(pJSON, "CreditoDocumento"));
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaLimiteCreditoParticipante", e);
  }
}

}  // namespace vx::dataload
