/*
 * Fits the shared load engine to the older POS schema: one constant supplies that schema's SQL and
 * column names, and thin methods turn the older argument order into the one TServicoCargaClass
 * expects. ImportaArquivoJSON does more: it prepares a file's rows, counts the refused ones, hands
 * the accepted ones to the writer and counts those as their outcomes come back. A preparation
 * answers it by its result and by two member flags, which hold for one row at a time.
 * GravaFimDaCarga records the end of a load, and there the order of the writes matters.
 */
#include "dataload/legacy/servico_carga_legado.h"

#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "core/json/json_util.h"
#include "dataload/enderecos_arquivo.h"
#include "dataload/registros_retorno.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

// The list is positional: an entry moved or dropped shifts those after it, and a lost comma joins
// two neighbouring literals into one statement. In the deletion entries :c1 and :c2 differ in
// meaning by table: TT_EAN has the ean code in :c1 and the product in :c2, TT_PRE the product in
// :c1 and the price table in :c2. TT_GRA and TT_PRE deactivate rows instead of deleting them. Of
// the Pla_ValidoNaFilial pair, the one setting false must run before the one setting true; plans
// without an active planofilial row match neither and keep their value.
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
    {
        "SELECT 1 FROM cargastatus WHERE carsta_tabela = 999 LIMIT 1",
        "SELECT fil.fil_id FROM ambiente amb LEFT JOIN ecf ecf ON ecf.ecf_nomecomputador = amb.amb_numeroserie "
        "LEFT JOIN filial fil ON fil.fil_id = ecf.fil_id",
        "SELECT cfg_planomultiploid FROM configuracao",
        "SELECT por_id, por_filialid, por_banco, por_agencia, por_digitoagencia, por_contacorrente, "
        "por_codigocarteira, por_agenciaficticia FROM portador WHERE por_tipo = 'B' and por_ativo = true and "
        "por_id <> 1 and por_geratitulobancario = true",
        "SELECT COUNT(nosnum_id) AS total FROM nossonumero WHERE nosnum_portadorid = :portador",
        "INSERT INTO nossonumero (nosnum_numero, nosnum_inclusoem, nosnum_assinatura, nosnum_portadorid, "
        "nosnum_numeroformatado) VALUES (:numero, :inclusao, :assinatura, :portador, :formatado)",
        "SELECT ecf_pulmaodenossonumero FROM ecf WHERE ecf_chave = :chave",
        "SELECT pla_id FROM plano WHERE pla_ativo = true and pla_id <> :multiplo and pla_porparcelasid = :portador "
        "LIMIT 1",
        "DELETE FROM nossonumero WHERE nosnum_portadorid IN (SELECT por.por_id FROM portador por WHERE "
        "por.por_chave = :chave AND (coalesce(por.por_banco, '') <> :banco OR coalesce(por.por_agencia, '') <> "
        ":agencia OR coalesce(por.por_digitoagencia, '') <> :digito OR coalesce(por.por_contacorrente, '') <> "
        ":conta OR coalesce(por.por_codigocarteira, 0) <> :carteira OR coalesce(por.por_agenciaficticia, '') <> "
        ":ficticia))",
    },
    "SELECT CASE WHEN pcs_valorbooleano THEN 'true' ELSE 'false' END FROM parametrocfgsistema WHERE "
    "pcs_nomeparametro = :v0",
    "SELECT sql_expressao FROM \"sql\" WHERE sql_chave = :v0",
    {
        {"UPDATE planocartao SET PlaCar_Ativo = false WHERE PlaCar_PlaId = :plano",
         "UPDATE planofator SET PlaFat_Ativo = false WHERE PlaFat_PlaId = :plano",
         "UPDATE planofilial SET PlaFil_Ativo = false WHERE PlaFil_PlaId = :plano"},
        "DELETE FROM parcelaplano WHERE Pla_Id = :plano AND ParPla_Parcelas > 0",
        "INSERT INTO parcelaplano (pla_id, parpla_parcelas, parpla_dav, parpla_fator, parpla_fatorid) SELECT "
        "p.pla_id, n, false, 0, 0 FROM plano p CROSS JOIN LATERAL generate_series(p.pla_qtdparcelasminimo, "
        "p.pla_qtdparcelasmaximo) n WHERE p.pla_id = :plano ORDER BY n",
        "UPDATE parcelaplano SET ParPla_Fator = :fator, ParPla_FatorId = :fatorid, ParPla_DAV = false WHERE Pla_Id = "
        ":plano AND ParPla_Parcelas = :parcelas",
        "insert into parcelaplano (pla_id, parpla_parcelas, parpla_dav, parpla_fator, parpla_fatorid) select "
        "p.pla_id, 1, false, 0, 0 from plano p where p.pla_id = 1 and not exists (select 1 from parcelaplano pc where "
        "pc.pla_id = p.pla_id and pc.parpla_parcelas = 1)",
        // Above one: the single payment's row stays, and with it its id 1.
        "delete from parcelaplano where Pla_Id = 1 and ParPla_Parcelas > 1",
        "UPDATE parcelaplano SET ParPla_Id = 1 WHERE Pla_Id = 1 AND ParPla_Parcelas = 1 AND ParPla_Id <> 1",
        "UPDATE plano pla SET Pla_ValidoNaFilial = false WHERE exists (select pf.PlaFil_PlaId from planofilial pf "
        "where (pf.plafil_ativo = true) and (pf.plafil_plaid = pla.pla_id))",
        "UPDATE plano pla SET Pla_ValidoNaFilial = true WHERE exists (select pf.PlaFil_PlaId from planofilial pf "
        "where (pf.plafil_ativo = true) and (pf.PlaFil_FilId = :filial) and (pf.PlaFil_UniNegId = :unidade) and "
        "(pf.plafil_plaid = pla.pla_id))",
        "select formulasql(:Formula, :Parametro1, :Parametro2) as retorno",
        "plano",
        "parcelaplano",
    },
    "UPDATE fidelizacao SET Fid_Nome = :nome, Fid_Lista = :lista WHERE Fid_Id = 1",
    "UPDATE fidelizacao SET Fid_Ativa = NOT EXISTS (SELECT 1 FROM fidelizacao f WHERE f.Fid_Chave = :chave AND "
    "f.Fid_Nome = :nome) WHERE Fid_Id = 1",
    "",
    "SELECT carpen_tabela, carpen_inicio FROM cargapendente",
    "DELETE FROM cargapendente WHERE carpen_tabela = :tabela",
    "INSERT INTO cargapendente (carpen_tabela, carpen_inicio, carpen_motivo) VALUES (:tabela, :inicio, :motivo)",
    {
        "update credito set Cre_ValorConcedido = :valor, Cre_Validade = :validade, Cre_Codigo = :codigo, "
        "Cre_RespostaEm = CURRENT_TIMESTAMP where Cre_Documento = :documento and Cre_RespostaEm <= :corte",
        "update participante set Par_LimiteCredito = :valor, Par_ValidadeLimiteCredito = :validade "
        "where Par_Documento = :documento",
        "Cre_ValorConcedido",
        "Cre_Validade",
        "Cre_Codigo",
        "Cre_Documento",
        "update transportadora set tra_busca = (select par_busca from participante where par_id = tra_parid "
        "limit 1) where tra_alteradaem > :inicio",
        "update indicador set ind_busca = (select par_busca from participante where par_id = ind_parid "
        "limit 1) where ind_alteradoem > :inicio",
        "SELECT end_documento, end_documento2 FROM endereco WHERE par_id = :par_id AND end_documento <> :documento "
        "AND end_documento <> ''",
        "SELECT end_documento FROM endereco WHERE end_documento <> '' AND par_id = :par_id",
        "UPDATE participante SET par_chave = :chave WHERE par_idinclusao = :inclusao AND par_localinclusao = :local",
        &kEnderecosLegado,
    },
};

TServicoCarga::TServicoCarga(std::shared_ptr<core::TConexaoVexollPOSBancoDAO> In_DB,
                             std::shared_ptr<core::TCfgBancodeDados> In_BancodeDados)
    : TServicoCargaClass(std::move(In_DB), std::move(In_BancodeDados), kConvencoesCargaLegado) {}

// The first two arguments keep their places and the other six go over in reverse, so the end of
// the period precedes its start. Neighbours of the same type make a wrong order compile without
// complaint. This declaration hides the base's, so a call on a TServicoCarga takes the older
// order.
core::TJSONValuePtr TServicoCarga::MontaParametros(const std::string& pstr_Filial, const std::string& pstr_ECF,
                                                   platform::TDateTime pdateHour_Inicio,
                                                   platform::TDateTime pdateHour_Fim, const std::string& pstr_Estoque,
                                                   const std::string& pstr_Ativo, const std::string& pNome,
                                                   const std::string& pValor) {
  return TServicoCargaClass::MontaParametros(pstr_Filial, pstr_ECF, pValor, pNome, pstr_Ativo, pstr_Estoque,
                                             pdateHour_Fim, pdateHour_Inicio);
}

void TServicoCarga::GravaFimDaCarga(platform::TDateTime pDataHora) {
  // Serves to turn the date into text for :valor. The other column takes localtimestamp from the
  // database, so the two times can come from different clocks.
  core::TDBParam valor("valor");
  valor.SetAsDateTime(pDataHora);
  AtualizaAmbiente("GravaFimDaCarga", "amb_ultimacarga = :valor, amb_ultimacargafim = localtimestamp", valor.Texto(),
                   true);
  // The first load's own mark comes last: lost between the two, the next run is a first load
  // again rather than a later load of a terminal never loaded whole.
  if (FEPrimeiraCarga) GravaPrimeiraCarga(pDataHora);
}

// The last four arguments are reversed: pCampoChave goes from third to last and pCamposSetarNulo
// from last to third. Both are plain strings, so the compiler would not notice the key column
// being passed as the columns to set null.
bool TServicoCarga::ImportaJSON(const std::string& pTabela, const std::string& pAlias, const std::string& pCampoChave,
                                const std::string& pCamposWhere, core::TJSONValue* pJSON,
                                const std::string& pCamposSetarNulo) {
  return TServicoCargaClass::ImportaJSON(pTabela, pAlias, pCamposSetarNulo, pJSON, pCamposWhere, pCampoChave);
}

// The key column and the error text trade places: (row, "endereco", "end_chave", 'R', "message")
// goes on as (row, "endereco", "message", 'R', "end_chave").
void TServicoCarga::TrataInconsistencia(const core::TJSONValue* pJSON, const std::string& pTabela,
                                        const std::string& pCampoChave, char pTipo, const std::string& pErro) {
  TServicoCargaClass::TrataInconsistencia(pJSON, pTabela, pErro, pTipo, pCampoChave);
}

// Matches name and complementary description together, ignoring case, so two items of one table
// with different descriptions stay apart. The description comes from
// FDescricaoComplementarArquivo, which must already be that of the file in hand. The result can be
// null, so callers test it.
std::shared_ptr<TSituacaoImportacaoItem> TServicoCarga::ItemDaTabelaLegado(const std::string& pTabela) const {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  // A re-import of failed rows has no item here, which leaves the tables' failure counts as they
  // are.
  if (situacao->ImportandoInconsistencia()) return nullptr;
  const std::string tabela = core::UpperCase(pTabela), descricao = core::UpperCase(FDescricaoComplementarArquivo);
  for (const auto& item : situacao->SituacaoImportacaoItens())
    if (core::UpperCase(item->Tabela()) == tabela && core::UpperCase(item->DescricaoComplementarTabela()) == descricao)
      return item;
  return nullptr;
}

// Each file goes through two passes: all its rows are prepared, then the accepted ones are written
// together. A preparation therefore cannot count on finding an earlier row of the same file in the
// database, and refusals are counted ahead of the file's writes.
bool TServicoCarga::ImportaArquivoJSON(const std::string& pMetodo, const std::string& pTabela,
                                       const TArquivo* pArquivo, const std::string& pAlias,
                                       const std::string& pCampoChave, const std::string& pCamposWhere,
                                       const std::string& pCamposSetarNulo, const TPreparoLinha& pPreparo,
                                       const std::function<void()>& pPosEtapa,
                                       const std::function<void(const std::vector<core::TJSONValue*>&)>& pInicioArquivo,
                                       const std::function<void(core::TJSONValue&, bool)>& pAposGravacao) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  return ImportaArquivoLinhas(pMetodo, pTabela, pArquivo, [&](core::TJSONValue& pLinhas, const TContaLinhaCarga& conta) {
    if (pInicioArquivo) {
      // Holds pointers into the file's own array, as gravar does below, so callbacks may change a
      // row but must not cause the array to grow or shrink. Rows that are not JSON objects are
      // left out here, yet still go to the writer.
      std::vector<core::TJSONValue*> objetos;
      for (auto& linha : pLinhas.GetArray())
        if (core::TJSONUtil::IsObject(&linha)) objetos.push_back(&linha);
      pInicioArquivo(objetos);
    }
    // Rows a preparation refuses are counted at once; the others when the writer has them.
    std::vector<core::TJSONValue*> gravar;
    // Runs in step with gravar, not with the file. If B of rows A, B, C is refused and C called
    // FalhaMesmoGravada, gravar is {A, C} and this is {0, 1}; index 1 means C, which counts as
    // failed even when written.
    std::vector<char> falhaMesmoGravada;
    // Starts true, so a file with no rows, or with none but those refused through
    // RecusaSemImportar, does not count as ending in a refusal.
    bool ultimaAceita = true;
    for (auto& linha : pLinhas.GetArray()) {
      // Cleared before the preparation runs, or a request made for one row would also apply to the
      // next; the reset after the loop does the same for the last row.
      FRecusaSoInconsistencia = FFalhaMesmoGravada = false;
      // Without a preparation every row is accepted. A row that is not an object skips the
      // preparation and is left to the writer.
      const bool aceita = !pPreparo || !core::TJSONUtil::IsObject(&linha) || pPreparo(linha);
      if (aceita) {
        ultimaAceita = true;
        gravar.push_back(&linha);
        falhaMesmoGravada.push_back(FFalhaMesmoGravada);
        continue;
      }
      if (!situacao->ImportandoInconsistencia()) situacao->AtualizaRegistroAtual();
      if (FRecusaSoInconsistencia) {
        // Neither imported nor an outcome of the table: only one failure more.
        if (const auto item = ItemDaTabelaLegado(pTabela)) item->AtualizaNumeroInconsistencias();
        // ultimaAceita stays as it was: with A accepted and then B refused this way, the outcome
        // is still A's.
        continue;
      }
      ultimaAceita = false;
      conta(false);
    }
    FRecusaSoInconsistencia = FFalhaMesmoGravada = false;
    // As in the newer schema's frame: a file whose last row is accepted may leave its last
    // block with the server while the next file is read and prepared; its rows are reported
    // (before the next file's are written) from what outlives this file.
    const auto ultimaGravada = std::make_shared<bool>(false);
    // The writer may call this after the enclosing lambda has returned, so the list, the counter
    // and the shared result are held by value. pAposGravacao is held by reference and is sure to
    // last only until ImportaArquivoJSON returns; pending rows must be reported before then.
    auto aoGravar = [ultimaGravada, falhaMesmoGravada = std::move(falhaMesmoGravada), &pAposGravacao, conta](
                        core::TJSONValue& pLinha, size_t pIndice, bool pGravada) {
      // The hook hears whether the row was written, whatever FalhaMesmoGravada asked; the count
      // and the outcome take both into account. It runs first, so an exception from it leaves the
      // row uncounted.
      if (pAposGravacao) pAposGravacao(pLinha, pGravada);
      *ultimaGravada = pGravada && !falhaMesmoGravada[pIndice];
      conta(*ultimaGravada);
    };
    // When the writer gives true, the outcome is true without reading ultimaGravada, which may not
    // be set yet for a block still pending.
    if (GravaLinhasArquivo(pTabela, pAlias, pCamposSetarNulo, std::move(gravar), pCamposWhere, pCampoChave,
                           std::move(aoGravar), ultimaAceita))
      return true;
    // Both parts are needed: after A written and B refused, ultimaGravada still speaks of A and is
    // true, while the outcome must be false. If no row was reported it keeps its initial false.
    return ultimaAceita && *ultimaGravada;
  }, pPosEtapa);
}

// The unused table name keeps the signature of TImportaMetodoLegado, so the pass can be registered
// like a table importer.
bool TServicoCarga::ExcluiRegistros(const std::string& /*pTabela*/, const TArquivo* pArquivo) {
  return ExcluiArquivoRegistros(pArquivo);
}

void TServicoCarga::DesativaRegistrosTabela(const std::string& pTabela, const std::string& pColunaAtivo,
                                            const std::string& pColunaChave, const std::string& pValorChave,
                                            const std::string& pValorInChave, const std::string& pCondicaoEspecial) {
  // The last four arguments are reversed. The base's name must stay qualified: all six are
  // strings, so an unqualified call would pick this method again and recurse without end.
  TServicoCargaClass::DesativaRegistrosTabela(pTabela, pColunaAtivo, pCondicaoEspecial, pValorInChave, pValorChave,
                                              pColunaChave);
}

// The row and its JSON key field stay in front; the last four arguments are reversed, which brings
// the default id from last to third.
int64_t TServicoCarga::RetornaIDRelacional(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON,
                                           const std::string& pTabela, const std::string& pCampoRetorno,
                                           const std::string& pCampoChave, int64_t pIDDefault) {
  return TServicoCargaClass::RetornaIDRelacional(pJSON, pCampoChaveJSON, pIDDefault, pCampoChave, pCampoRetorno,
                                                 pTabela);
}

// The base fills an output argument, placed third; here it becomes the return value. The five
// arguments after the JSON key field go over in reverse, so the id and name columns, both strings,
// must not be mixed up.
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
