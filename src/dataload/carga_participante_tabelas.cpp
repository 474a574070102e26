// The participant's side tables: addresses, credit answers, its roles (supplier, carrier,
// sales agent) and the reference tables that classify participants.
#include <rapidjson/document.h>

#include <map>
#include <utility>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/vexoll_exception.h"
#include "dataload/carga_participante.h"
#include "dataload/enderecos_arquivo.h"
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
  TIdsArquivoEndereco lidos(kEnderecosNovoPOS, [](const std::string& pNome) {
    std::string nome = pNome;
    for (char& c : nome)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return nome;
  });
  // The file before may still be written meanwhile: the look-ups leave out its keys, which
  // idsDoArquivo and proximoId hold.
  std::optional<std::shared_ptr<core::TConexaoVexollPOSBancoDAO>> lateral;
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    lidos.Le(
        ConexaoAoLadoDoBloco(lateral), pLinhas,
        [&](int64_t p, const std::string& c) { return idsDoArquivo.count({p, c}) > 0; },
        [&](int64_t p) { return proximoId.count(p) > 0; });
  };
  const bool resultado = ImportaArquivoTabela(
      importador, pArquivo,
      [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        const std::string chave = MembroTextoCarga(&pLinha, "EnderecoChave");
        const std::string local = MembroTextoCarga(&pLinha, "EnderecoInclusaoLocal");
        const int64_t inclusao = InteiroMembroCarga(pLinha, "EnderecoInclusaoId");
        const int64_t participante = lidos.Participante(pLinha, [&] {
          return RetornaIDRelacional(&pLinha, "ParticipanteChave", 0, "ParticipanteChave", "ParticipanteId",
                                     "Participante");
        });
        if (!local.empty() && inclusao != 0 && participante > 0)
          AtualizaEnderecoLocal(chave, static_cast<int32_t>(participante), static_cast<int32_t>(inclusao), local);
        if (participante == 0) {
          TrataInconsistencia(&pLinha, "Endereco", "Participante não encontrado [" + chave + "]", 'R', "EnderecoChave");
          ++recusadas;
          return false;
        }
        int64_t cidade = lidos.Cidade(pLinha, [&] {
          return RetornaIDRelacional(&pLinha, "EnderecoCidadeChave", 0, "CidadeChave", "CidadeId", "Cidade");
        });
        const int64_t pais = lidos.Referencia(pLinha, "EnderecoCidadePaisChave", [&] {
          return RetornaIDRelacional(&pLinha, "EnderecoCidadePaisChave", 1, "PaisChave", "PaisId", "Pais");
        });
        const int64_t tipo = lidos.Referencia(pLinha, "EnderecoTipoEnderecoChave", [&] {
          return RetornaIDRelacional(&pLinha, "EnderecoTipoEnderecoChave", 1, "TipoEnderecoChave", "TipoEnderecoId",
                                     "TipoEndereco");
        });
        int64_t id = 0;
        const auto doArquivo = idsDoArquivo.find({participante, chave});
        if (doArquivo != idsDoArquivo.end()) {
          id = doArquivo->second;
        } else {
          id = lidos.Endereco(participante, chave,
                              [&] { return RetornaIDEndereco(&pLinha, "EnderecoChave", participante); });
          if (id == 0) {
            auto proximo = proximoId.find(participante);
            if (proximo == proximoId.end())
              proximo = proximoId
                            .emplace(participante, lidos.PrimeiroNovo(participante, [&] {
                              return RetornaMaiorEndereco(static_cast<int32_t>(participante));
                            }))
                            .first;
            id = proximo->second++;
          }
          idsDoArquivo.emplace(std::make_pair(participante, chave), id);
        }
        if (cidade == 0)
          cidade = lidos.CidadePeloNome(pLinha, [&] {
            return RetornaIDCidadePeloNome(&pLinha, "EnderecoCidadeNome", "EnderecoCidadeUnidadeFederativaSigla");
          });
        if (cidade == 0) cidade = 1;
        const int64_t ibge =
            lidos.CodigoIBGE(cidade, [&] { return RetornaCodigoIBGE(static_cast<int32_t>(cidade)); });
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
      q->Params().ParamByName("CreditoValorConcedido").SetAsCurrency(TJSONUtil::GetCurr(pJSON, "CreditoValorConcedido"));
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
          .SetAsCurrency(TJSONUtil::GetCurr(pJSON, "CreditoValorConcedido"));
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
