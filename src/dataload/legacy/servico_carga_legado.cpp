#include "dataload/legacy/servico_carga_legado.h"

#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/json/json_util.h"
#include "dataload/registros_retorno.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

const TConvencoesCarga kConvencoesCargaLegado{
    "C",
    "_assinatura",
    {"_INCLUSOEM", "_INCLUSAEM", "_ALTERADOEM", "_ALTERADAEM"},
    900,
    "Cfg_AtualizadoEm",
    true,
    "INSERT INTO cargaerro (carerr_tabela, carerr_erro, carerr_data) VALUES (:tabela, :erro, localtimestamp)",
    "UPDATE cargainconsistencia SET carinc_json = :json, carinc_data = localtimestamp WHERE carinc_tabela = :tabela "
    "AND carinc_campochave = :campo AND carinc_valorchave = :valor",
    "INSERT INTO cargainconsistencia (carinc_tabela, carinc_campochave, carinc_valorchave, carinc_json, carinc_tipo, "
    "carinc_erro, carinc_data, carinc_ativo) VALUES (:tabela, :campo, :valor, :json, :tipo, :erro, localtimestamp, "
    "true)",
    "INSERT INTO cargastatus (carsta_tabela, carsta_qtderegistrosimportar, carsta_qtderegistrosimportados, "
    "carsta_qtdeinconsistencias, carsta_horainicioconsulta, carsta_horafimconsulta) VALUES (:tabela, :importar, "
    ":importados, :inconsistencias, :inicio, :fim)",
    "UPDATE cargastatus SET carsta_qtderegistrosimportados = :importados, carsta_qtdeinconsistencias = "
    ":inconsistencias, carsta_horainicioimportacao = :inicio, carsta_horafimimportacao = :fim WHERE carsta_tabela = "
    ":tabela",
    {"cargastatus", "cargaerro"},
    "amb_acessoinicialcommit = localtimestamp",
    "amb_primeiracarga = :valor",
    "amb_ultimatabelaatualizada = :valor",
    "amb_primeiracarga = NULL",
    {"Del_Tabela", "Del_Chave1", "Del_Chave2"},
    {{
        {"TT_CAM", ceTexto, ceData,
         "DELETE FROM cambio WHERE cam_id IN (SELECT cam_id FROM cambio INNER JOIN moeda ON moeda.moe_id = "
         "cambio.moe_id WHERE moe_chave = :c1 AND cam_data = CAST(:c2 AS date))"},
        {"TT_EAN", ceTexto, ceTexto,
         "DELETE FROM ean WHERE ean_id IN (SELECT ean.ean_id FROM produto INNER JOIN ean ON produto.pro_id = "
         "ean.ean_proid WHERE pro_chavealternativa = :c2 AND ean_codigo = :c1)"},
        {"TT_FILXPLA", ceJuntaSegunda, ceNenhuma, "DELETE FROM planofilial WHERE plafil_chave = :c1"},
        {"TT_LIM", ceTexto, ceTexto,
         "DELETE FROM participanteccc WHERE parccc_id IN (SELECT participanteccc.parccc_id FROM participante INNER "
         "JOIN participanteccc ON participanteccc.parccc_parid = participante.par_id INNER JOIN contacorrente ON "
         "contacorrente.ccc_id = participanteccc.parccc_cccid WHERE participante.par_chave = :c1 AND "
         "contacorrente.ccc_chave = :c2)"},
        {"TT_TCP", ceTexto, ceInteiro,
         "DELETE FROM cartaotaxas WHERE cartax_id IN (SELECT cartax_id FROM cartaotaxas INNER JOIN cartao ON "
         "cartaotaxas.cartax_carid = cartao.car_id WHERE cartao.car_chave = :c1 AND cartax_parcelas = "
         "CAST(:c2 AS integer))"},
        {"TT_GRA", ceAparada, ceNenhuma,
         "UPDATE produto SET pro_ativo = false, pro_busca = replace(pro_busca, 'FtsAtivoFts', '') WHERE "
         "pro_chavealternativa = :c1"},
        {"TT_PRE", ceAparada, ceAparada,
         "UPDATE preco SET pre_ativo = false WHERE pre_tabpreid IN (SELECT p.tabpre_id FROM tabelapreco p WHERE "
         "p.tabpre_chave = :c2) AND pre_proid IN (SELECT p.pro_id FROM produto p WHERE p.pro_chavealternativa = :c1)"},
    }},
    "SELECT end_id FROM endereco WHERE par_id = CAST(:v0 AS bigint) AND end_chave = :v1",
};

TServicoCarga::TServicoCarga(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                             std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados)
    : TServicoCargaClass(std::move(In_DB), std::move(In_BancodeDados), kConvencoesCargaLegado) {}

core::TJSONValuePtr TServicoCarga::MontaParametros(const std::string& pstr_Filial, const std::string& pstr_ECF,
                                                   platform::TDateTime pdateHour_Inicio,
                                                   platform::TDateTime pdateHour_Fim, const std::string& pstr_Estoque,
                                                   const std::string& pstr_Ativo, const std::string& pNome,
                                                   const std::string& pValor) {
  return TServicoCargaClass::MontaParametros(pstr_Filial, pstr_ECF, pValor, pNome, pstr_Ativo, pstr_Estoque,
                                             pdateHour_Fim, pdateHour_Inicio);
}

void TServicoCarga::GravaFimDaCarga(platform::TDateTime pDataHora) {
  core::TDBParam valor("valor");
  valor.SetAsDateTime(pDataHora);
  AtualizaAmbiente("GravaFimDaCarga", "amb_ultimacarga = :valor, amb_ultimacargafim = localtimestamp", valor.Texto(),
                   true);
}

bool TServicoCarga::ImportaJSON(const std::string& pTabela, const std::string& pAlias, const std::string& pCampoChave,
                                const std::string& pCamposWhere, core::TJSONValue* pJSON,
                                const std::string& pCamposSetarNulo) {
  return TServicoCargaClass::ImportaJSON(pTabela, pAlias, pCamposSetarNulo, pJSON, pCamposWhere, pCampoChave);
}

void TServicoCarga::TrataInconsistencia(const core::TJSONValue* pJSON, const std::string& pTabela,
                                        const std::string& pCampoChave, char pTipo, const std::string& pErro) {
  TServicoCargaClass::TrataInconsistencia(pJSON, pTabela, pErro, pTipo, pCampoChave);
}

bool TServicoCarga::ImportaArquivoJSON(const std::string& pMetodo, const std::string& pTabela,
                                       const TArquivo* pArquivo, const std::string& pAlias,
                                       const std::string& pCampoChave, const std::string& pCamposWhere,
                                       const std::string& pCamposSetarNulo, const TPreparoLinha& pPreparo,
                                       const std::function<void(const std::vector<core::TJSONValue*>&)>& pInicioArquivo,
                                       const std::function<void(core::TJSONValue&, bool)>& pAposGravacao) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  return ImportaArquivoLinhas(pMetodo, pTabela, pArquivo, [&](core::TJSONValue& pLinhas, const TContaLinhaCarga& conta) {
    if (pInicioArquivo) {
      std::vector<core::TJSONValue*> objetos;
      for (auto& linha : pLinhas.GetArray())
        if (core::TJSONUtil::IsObject(&linha)) objetos.push_back(&linha);
      pInicioArquivo(objetos);
    }
    // Rows a preparation refuses are counted at once; the others when the writer has them.
    std::vector<core::TJSONValue*> gravar;
    bool ultimaAceita = true;
    for (auto& linha : pLinhas.GetArray()) {
      ultimaAceita = !pPreparo || !core::TJSONUtil::IsObject(&linha) || pPreparo(linha);
      if (ultimaAceita) {
        gravar.push_back(&linha);
        continue;
      }
      if (!situacao->ImportandoInconsistencia()) situacao->AtualizaRegistroAtual();
      conta(false);
    }
    bool ultimaGravada = false;
    ImportaJSONLista(pTabela, pAlias, pCamposSetarNulo, gravar, pCamposWhere, pCampoChave,
                     [&](size_t pIndice, bool pGravada) {
                       if (pAposGravacao) pAposGravacao(*gravar[pIndice], pGravada);
                       ultimaGravada = pGravada;
                       conta(pGravada);
                     },
                     kTamanhoBlocoArquivo, false);
    return ultimaAceita && ultimaGravada;
  });
}

bool TServicoCarga::ExcluiRegistros(const std::string& /*pTabela*/, const TArquivo* pArquivo) {
  return ExcluiArquivoRegistros(pArquivo);
}

void TServicoCarga::DesativaRegistrosTabela(const std::string& pTabela, const std::string& pColunaAtivo,
                                            const std::string& pColunaChave, const std::string& pValorChave,
                                            const std::string& pValorInChave, const std::string& pCondicaoEspecial) {
  TServicoCargaClass::DesativaRegistrosTabela(pTabela, pColunaAtivo, pCondicaoEspecial, pValorInChave, pValorChave,
                                              pColunaChave);
}

int64_t TServicoCarga::RetornaIDRelacional(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON,
                                           const std::string& pTabela, const std::string& pCampoRetorno,
                                           const std::string& pCampoChave, int64_t pIDDefault) {
  return TServicoCargaClass::RetornaIDRelacional(pJSON, pCampoChaveJSON, pIDDefault, pCampoChave, pCampoRetorno,
                                                 pTabela);
}

TDados TServicoCarga::RetornaIDNome(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON,
                                    const std::string& pTabela, const std::string& pCampoIDRetorno,
                                    const std::string& pCampoNomeRetorno, const std::string& pCampoChave,
                                    int64_t pIDDefault) {
  TDados dados;
  TServicoCargaClass::RetornaIDNome(pJSON, pCampoChaveJSON, dados, pIDDefault, pCampoChave, pCampoNomeRetorno,
                                    pCampoIDRetorno, pTabela);
  return dados;
}

}  // namespace vx::dataload
