// Row maintenance and lookups of the load: deactivation, the back office's deletion log, the
// local ids of related rows by their back-office keys, list captions and a few values of the
// local configuration. Every value travels as a bound parameter; table and column names come
// from the importers' own constants and must be plain identifiers.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/settings/format_settings.h"
#include "core/functions.h"
#include "core/system_helpers.h"
#include "core/vexoll_exception.h"
#include "dataload/enderecos_arquivo.h"
#include "dataload/falha_carga.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// A table or column name as it may go into a statement: letters, digits and '_'.
bool NomeSimplesCarga(std::string_view pNome) {
  // The emptiness test comes first because the next one reads the first character. "par_id"
  // passes, "2par" and "par id" do not.
  bool valido = !pNome.empty() && !(pNome[0] >= '0' && pNome[0] <= '9');
  // The ranges are compared directly, without the locale, so accented letters are refused too.
  for (char c : pNome)
    valido = valido && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
  return valido;
}

// Hands back its own argument, so that the check can stand inside the concatenation that builds a
// statement. The reference lives no longer than the string passed in.
const std::string& IdentificadorCarga(const std::string& pNome) {
  if (!NomeSimplesCarga(pNome)) throw core::TVexollException("Nome de tabela ou coluna inválido: \"" + pNome + "\".");
  return pNome;
}

// A table name, or a table name and its alias separated by one blank (for the importer's
// own condition to name it by).
const std::string& TabelaComAliasCarga(const std::string& pNome) {
  // Only the first blank separates. "produto pro" passes; "produto as pro" and a name with two
  // blanks fail, because the rest after the first blank still holds one.
  const size_t espaco = pNome.find(' ');
  if (espaco == std::string::npos) return IdentificadorCarga(pNome);
  if (!NomeSimplesCarga(std::string_view(pNome).substr(0, espaco)) ||
      !NomeSimplesCarga(std::string_view(pNome).substr(espaco + 1)))
    throw core::TVexollException("Nome de tabela ou coluna inválido: \"" + pNome + "\".");
  return pNome;
}

// The members of a list of keys: comma-separated, each may be quoted with ' ('' inside).
std::vector<std::string> ListaValoresCarga(const std::string& pLista) {
  // Two flags drive the reading: aspas is true between quotes, where commas and blanks are plain
  // text, and citado remembers that the current value was quoted, so that it is kept untrimmed.
  // For example, 'A''B', C , gives the two values A'B and C.
  std::vector<std::string> valores;
  std::string atual;
  bool aspas = false, citado = false;
  for (size_t i = 0; i < pLista.size(); ++i) {
    const char c = pLista[i];
    if (aspas) {
      // A doubled quote is one quote of the value, and the second is skipped so that it does not
      // close the text. This test must come before the one for the closing quote.
      if (c == '\'' && i + 1 < pLista.size() && pLista[i + 1] == '\'') {
        atual += '\'';
        ++i;
      } else if (c == '\'') {
        aspas = false;
      } else {
        atual += c;
      }
    } else if (c == '\'') {
      if (!citado) atual.clear();  // blanks before the opening quote
      aspas = citado = true;
    } else if (c == ',') {
      // An empty place between two commas still counts as a value: A,,B gives three, the middle
      // one empty.
      valores.push_back(citado ? atual : core::Trim(atual));
      atual.clear();
      // Blanks between a closing quote and the next comma are dropped; an unquoted value keeps its
      // blanks here and loses the outer ones in Trim.
      citado = false;
    } else if (!(citado && (c == ' ' || c == '\t'))) {
      atual += c;
    }
  }
  // The last value has no comma after it. A trailing comma adds nothing, but a quoted empty text
  // at the end does count as a value.
  if (citado || !core::Trim(atual).empty()) valores.push_back(citado ? atual : core::Trim(atual));
  return valores;
}

// The date part of a key read as a date-time ("dd/mm/yyyy[ hh:nn:ss]" or ISO), as ISO.
std::string DataExclusaoCarga(const std::string& pTexto) {
  // The local format is tried first and the ISO reading is used only when that one fails.
  platform::TDateTime data = 0;
  if (!core::TryStrToDateTime(core::Trim(pTexto), data)) data = core::XMLDate2DateTime(core::Trim(pTexto));
  // Thrown before any statement runs, so a key without a usable date deletes nothing.
  // ExcluiArquivoRegistros catches it as a failure of that row.
  if (data.Value <= 0) throw core::TVexollException("Data inválida no registro de exclusão: \"" + pTexto + "\".");
  const platform::DateParts p = platform::DecodeDateTime(data);
  // The text takes ten characters and the terminator: "05/03/2024 10:30:00" becomes "2024-03-05".
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", p.Year, p.Month, p.Day);
  return texto;
}

// Brings a key of the deletion log to the form its statement compares with. With "01" and "A7",
// ceJuntaSegunda gives "01A7"; ceInteiro turns " 007 " into "7" and a blank key into "0"; ceTexto
// falls to the default and keeps the key as it came, outer blanks included.
std::string ChaveExclusaoCarga(TFormaChaveExclusao pForma, const std::string& pChave, const std::string& pSegunda) {
  switch (pForma) {
    case ceAparada:
      return core::Trim(pChave);
    case ceData:
      return DataExclusaoCarga(pChave);
    case ceInteiro:
      return core::Trim(pChave).empty() ? "0" : std::to_string(core::StrToInt64(core::Trim(pChave)));
    case ceJuntaSegunda:
      return pChave + pSegunda;
    case ceNenhuma:
      return "";
    default:
      return pChave;
  }
}

}  // namespace

// The names and statements of one schema; the methods below read such a table through FConvencoes,
// so they hold little SQL of their own. It is filled by position, so the entries must keep the
// order of the struct's members. Statements run by ConsultaLinhaCarga must name their parameters
// v0, v1 and so on, and the deletions use c1 and c2. Each deletion gives the type in upper case,
// the form of both keys and the statement. TT_GRA and TT_PRE deactivate instead of deleting, and
// TT_GRA also takes the active mark out of the product's search text.
const TConvencoesCarga kConvencoesCargaNovoPOS{
    "P",
    "Assinatura",
    {"INCLUSAODATAHORA", "ALTERACAODATAHORA", "ATUALIZACAODATAHORA", ""},
    0,
    "ConfiguracaoAtualizacaoDataHora",
    false,
    "INSERT INTO CargaErro (CargaErroTabela, CargaErroErro, CargaErroInclusaoDataHora, CargaErroAlteracaoDataHora) "
    "VALUES (:tabela, :erro, localtimestamp, localtimestamp)",
    "UPDATE CargaInconsistencia SET CargaInconsistenciaJSON = :json, CargaInconsistenciaAlteracaoDataHora = "
    "localtimestamp WHERE CargaInconsistenciaTabela = :tabela AND CargaInconsistenciaChaveCampo = :campo AND "
    "CargaInconsistenciaChaveValor = :valor",
    "INSERT INTO CargaInconsistencia (CargaInconsistenciaTabela, CargaInconsistenciaChaveCampo, "
    "CargaInconsistenciaChaveValor, CargaInconsistenciaJSON, CargaInconsistenciaTipo, CargaInconsistenciaErro, "
    "CargaInconsistenciaInclusaoDataHora, CargaInconsistenciaAlteracaoDataHora, CargaInconsistenciaAtivo) "
    "VALUES (:tabela, :campo, :valor, :json, :tipo, :erro, localtimestamp, localtimestamp, true)",
    "INSERT INTO CargaStatus (CargaStatusTabela, CargaStatusQuantidadeRegistrosImportar, "
    "CargaStatusQuantidadeRegistrosImportados, CargaStatusQuantidadeInconsistencias, "
    "CargaStatusDataHoraInicioConsulta, CargaStatusDataHoraFimConsulta) VALUES (:tabela, :importar, "
    ":importados, :inconsistencias, :inicio, :fim)",
    "UPDATE CargaStatus SET CargaStatusQuantidadeRegistrosImportados = :importados, "
    "CargaStatusQuantidadeInconsistencias = :inconsistencias, CargaStatusDataHoraInicioImportacao = :inicio, "
    "CargaStatusDataHoraFimImportacao = :fim WHERE CargaStatusTabela = :tabela",
    {"CargaStatus", "CargaErro"},
    "AmbienteAcessoInicialCommit = localtimestamp",
    "AmbientePrimeiraCarga = :valor",
    "AmbienteUltimaTabelaAtualizada = :valor",
    "AmbientePrimeiraCarga = TIMESTAMP '2000-01-01 00:00:01'",
    {"LogExclusaoTabela", "LogExclusaoChave1", "LogExclusaoChave2"},
    {{
        {"TT_CAM", ceTexto, ceData,
         "DELETE FROM Cambio WHERE CambioMoedaId IN (SELECT MoedaId FROM Moeda WHERE MoedaChave = :c1) "
         "AND CAST(CambioData AS date) = CAST(:c2 AS date)"},
        {"TT_EAN", ceTexto, ceTexto,
         "DELETE FROM EAN WHERE EANCodigo = :c1 AND EANProdutoId IN "
         "(SELECT ProdutoId FROM Produto WHERE ProdutoChaveAlternativa = :c2)"},
        {"TT_FILXPLA", ceJuntaSegunda, ceNenhuma, "DELETE FROM PlanoFilial WHERE PlanoFilialChave = :c1"},
        {"TT_LIM", ceTexto, ceTexto,
         "DELETE FROM ParticipanteContaCorrente WHERE ParticipanteContaCorrenteParticipanteId IN "
         "(SELECT ParticipanteId FROM Participante WHERE ParticipanteChave = :c1) AND "
         "ParticipanteContaCorrenteContaCorrenteId IN (SELECT ContaCorrenteId FROM ContaCorrente WHERE "
         "ContaCorrenteChave = :c2)"},
        {"TT_TCP", ceTexto, ceInteiro,
         "DELETE FROM CartaoTaxa WHERE CartaoTaxaCartaoId IN (SELECT CartaoId FROM Cartao WHERE CartaoChave = :c1) "
         "AND CartaoTaxaParcelas = CAST(:c2 AS integer)"},
        {"TT_GRA", ceAparada, ceNenhuma,
         "UPDATE Produto SET ProdutoAtivo = false, ProdutoBusca = replace(ProdutoBusca, 'FtsAtivoFts', '') "
         "WHERE ProdutoChaveAlternativa = :c1"},
        {"TT_PRE", ceAparada, ceAparada,
         "UPDATE Preco SET PrecoAtivo = false WHERE PrecoProdutoId IN (SELECT ProdutoId FROM Produto WHERE "
         "ProdutoChaveAlternativa = :c1) AND PrecoTabelaPrecoId IN (SELECT TabelaPrecoId FROM TabelaPreco WHERE "
         "TabelaPrecoChave = :c2)"},
    }},
    "SELECT EnderecoId FROM Endereco WHERE ParticipanteId = CAST(:v0 AS bigint) AND EnderecoChave = :v1",
    {
        "SELECT 1 FROM CargaStatus WHERE CargaStatusTabela = 999 LIMIT 1",
        "SELECT fil.FilialId AS fil_id FROM Ambiente amb "
        "LEFT JOIN ecf ecf ON ecf.ECFNomeComputador = amb.AmbienteNumeroSerie "
        "LEFT JOIN filial fil ON fil.FilialId = ecf.FilialId",
        "SELECT ConfiguracaoPlanoMultiploId AS cfg_planomultiploid FROM Configuracao",
        "SELECT PortadorId AS por_id, PortadorFilialId AS por_filialid, PortadorBanco AS por_banco, "
        "PortadorAgencia AS por_agencia, PortadorAgenciaDigito AS por_digitoagencia, "
        "PortadorContaCorrente AS por_contacorrente, PortadorCarteiraCodigo AS por_codigocarteira, "
        "PortadorAgenciaFicticia AS por_agenciaficticia FROM Portador "
        "WHERE PortadorTipo = 'B' AND PortadorAtivo = true AND PortadorId <> 1 AND PortadorGeraTituloBancario = true",
        "SELECT COUNT(NossoNumeroId) AS total FROM NossoNumero WHERE NossoNumeroPortadorId = :portador",
        "INSERT INTO NossoNumero (NossoNumeroNumero, NossoNumeroInclusaoDataHora, NossoNumeroAssinatura, "
        "NossoNumeroPortadorId, NossoNumeroNumeroFormatado) VALUES (:numero, :inclusao, :assinatura, :portador, "
        ":formatado)",
        "SELECT ECFTamanhoPulmaoDeNossoNumero AS ecf_pulmaodenossonumero FROM ECF WHERE ECFChave = :chave",
        "SELECT PlanoId AS pla_id FROM Plano WHERE PlanoAtivo = true and PlanoId <> :multiplo "
        "and PlanoPortadorParcelasId = :portador LIMIT 1",
        "DELETE FROM NossoNumero WHERE NossoNumeroPortadorId IN (SELECT PortadorId FROM Portador WHERE "
        "PortadorChave = :chave AND (coalesce(PortadorBanco, '') <> :banco OR coalesce(PortadorAgencia, '') <> "
        ":agencia OR coalesce(PortadorAgenciaDigito, '') <> :digito OR coalesce(PortadorContaCorrente, '') <> "
        ":conta OR coalesce(PortadorCarteiraCodigo, 0) <> :carteira OR coalesce(PortadorAgenciaFicticia, '') <> "
        ":ficticia))",
    },
    "SELECT CASE WHEN ParametroSistemaValorBooleano THEN 'true' ELSE 'false' END FROM ParametroSistema "
    "WHERE ParametroSistemaNome = :v0",
    "SELECT SQLExpressao FROM SQL WHERE SQLChave = :v0",
    {
        {"UPDATE PlanoCartao SET PlanoCartaoAtivo = false WHERE PlanoCartaoPlanoId = :plano",
         "UPDATE PlanoFator SET PlanoFatorAtivo = false WHERE PlanoFatorPlanoId = :plano",
         "UPDATE PlanoFilial SET PlanoFilialAtivo = false WHERE PlanoFilialPlanoId = :plano"},
        "DELETE FROM ParcelaPlano WHERE PlanoId = :plano AND ParcelaPlanoParcelas > 0",
        "INSERT INTO ParcelaPlano (PlanoId, ParcelaPlanoParcelas, ParcelaPlanoDav, ParcelaPlanoFator, "
        "ParcelaPlanoFatorId) SELECT PlanoId, n, false, 0, 0 FROM Plano CROSS JOIN LATERAL generate_series("
        "PlanoQuantidadeParcelasMinimo, PlanoQuantidadeParcelasMaximo) n WHERE PlanoId = :plano ORDER BY n",
        "UPDATE ParcelaPlano SET ParcelaPlanoFator = :fator, ParcelaPlanoFatorId = :fatorid, ParcelaPlanoDav = "
        "false WHERE PlanoId = :plano AND ParcelaPlanoParcelas = :parcelas",
        "INSERT INTO ParcelaPlano (PlanoId, ParcelaPlanoParcelas, ParcelaPlanoDav, ParcelaPlanoFator, "
        "ParcelaPlanoFatorId) SELECT PlanoId, 1, false, 0, 0 FROM Plano WHERE PlanoId = 1 AND NOT EXISTS (SELECT 1 "
        "FROM ParcelaPlano WHERE PlanoId = 1 AND ParcelaPlanoParcelas = 1)",
        "DELETE FROM ParcelaPlano WHERE PlanoId = 1 AND ParcelaPlanoParcelas = 1",
        "UPDATE ParcelaPlano SET ParcelaPlanoId = 1 WHERE PlanoId = 1 AND ParcelaPlanoParcelas = 1 AND "
        "ParcelaPlanoId <> 1",
        "UPDATE Plano SET PlanoValidoNaFilial = false WHERE EXISTS (SELECT 1 FROM PlanoFilial WHERE "
        "PlanoFilialPlanoId = Plano.PlanoId AND PlanoFilialAtivo)",
        "UPDATE Plano SET PlanoValidoNaFilial = true WHERE EXISTS (SELECT 1 FROM PlanoFilial WHERE "
        "PlanoFilialPlanoId = Plano.PlanoId AND PlanoFilialAtivo AND PlanoFilialFilialId = :filial AND "
        "PlanoFilialUnidadeNegocioId = :unidade)",
        "SELECT formulasql(:Formula, :Parametro1, :Parametro2) AS retorno",
        "Plano",
        "ParcelaPlano",
    },
    "UPDATE Fidelizacao SET FidelizacaoNome = :nome, FidelizacaoLista = :lista WHERE FidelizacaoId = 1",
    "UPDATE Fidelizacao SET FidelizacaoAtiva = NOT EXISTS (SELECT 1 FROM Fidelizacao WHERE FidelizacaoChave = :chave "
    "AND FidelizacaoNome = :nome) WHERE FidelizacaoId = 1",
    "Fidelizacao",
    "SELECT CargaPendenteTabela, CargaPendenteInicio FROM CargaPendente",
    "DELETE FROM CargaPendente WHERE CargaPendenteTabela = :tabela",
    "INSERT INTO CargaPendente (CargaPendenteTabela, CargaPendenteInicio, CargaPendenteMotivo) "
    "VALUES (:tabela, :inicio, :motivo)",
    {
        "update Credito set CreditoValorConcedido = :valor, CreditoValidade = :validade, CreditoCodigo = :codigo, "
        "CreditoRespostaDataHora = CURRENT_TIMESTAMP "
        "where CreditoDocumento = :documento and CreditoRespostaDataHora <= :corte",
        "update Participante set ParticipanteLimiteCredito = :valor, ParticipanteValidadeLimiteCredito = :validade "
        "where ParticipanteDocumento = :documento",
        "CreditoValorConcedido",
        "CreditoValidade",
        "CreditoCodigo",
        "CreditoDocumento",
        "update Transportadora set TransportadoraBusca = (select ParticipanteBusca from Participante where "
        "ParticipanteId = TransportadoraParticipanteId limit 1) where TransportadoraAlteracaoDataHora > :inicio",
        "update Indicador set IndicadorBusca = (select ParticipanteBusca from Participante where "
        "ParticipanteId = IndicadorParticipanteId limit 1) where IndicadorAlteracaoDataHora > :inicio",
        "SELECT EnderecoDocumento AS end_documento, EnderecoDocumento2 AS end_documento2 FROM Endereco "
        "WHERE ParticipanteId = :par_id AND EnderecoDocumento <> :documento AND EnderecoDocumento <> ''",
        "SELECT EnderecoDocumento AS end_documento FROM Endereco WHERE EnderecoDocumento <> '' "
        "AND ParticipanteId = :par_id",
        "UPDATE Participante SET ParticipanteChave = :chave "
        "WHERE ParticipanteInclusaoId = :inclusao AND ParticipanteInclusaoLocal = :local",
        &kEnderecosNovoPOS,
    },
};

// A null pointer, a value that is not an object, a blank member name, an absent member and a JSON
// null all give the empty text, so callers cannot tell these cases from a member that is really
// empty.
std::string MembroTextoCarga(const core::TJSONValue* pJSON, const std::string& pMembro) {
  if (!pJSON || !TJSONUtil::IsObject(pJSON) || std::all_of(pMembro.begin(), pMembro.end(), platform::IsBlank))
    return "";
  const core::TJSONValue* v = TJSONUtil::GetValue(pJSON, pMembro);
  return v && !v->IsNull() ? TJSONUtil::ValueText(v) : "";
}

// Text that is not an integer gives 0, as an absent member does: " 42 " gives 42 and "abc" gives
// 0. A caller must therefore not take 0 as proof that the row said zero.
int64_t InteiroMembroCarga(const core::TJSONValue& pLinha, const std::string& pMembro) {
  int64_t valor = 0;
  return core::TryStrToInt64(core::Trim(MembroTextoCarga(&pLinha, pMembro)), valor) ? valor : 0;
}

// Returns the first row only. An empty outer optional means that no row was found, while an empty
// inner one is a NULL column, so callers test both before using a value.
std::optional<std::vector<std::optional<std::string>>> TServicoCargaClass::ConsultaLinhaCarga(
    const std::string& pSQL, const std::vector<std::optional<std::string>>& pValores) {
  // A kept statement runs without asking the connection for a new query: a block still
  // with the server is taken here.
  ConcluiBlocoAdiado();
  // Queries are kept by their text. As the values are bound, a lookup repeated for many rows
  // reuses one entry; a value written into the text would add an entry for each value.
  auto& q = FConsultasPreparadas[pSQL];
  // A query made on an earlier connection cannot serve the present one, so it is made anew when
  // the connection has changed. A new entry starts out null and takes the same path.
  if (!q || q->Connection != FDB->Conn()) {
    q = FDB->NewQuery();
    q->SQL().SetText(pSQL);
  }
  // An earlier call that threw after Open may have left this kept query open.
  q->Close();
  // Values are bound by position: the first goes to v0, the second to v1. The statement has to use
  // exactly these names.
  for (size_t i = 0; i < pValores.size(); ++i) q->Params().ParamByName("v" + std::to_string(i)).SetTexto(pValores[i]);
  q->Open();
  if (q->Eof()) {
    q->Close();
    return std::nullopt;
  }
  // The row is copied into its own strings, because the query is closed before the caller reads
  // them.
  std::vector<std::optional<std::string>> linha;
  for (int i = 0; i < q->FieldCount(); ++i)
    linha.push_back(q->Fields(i).IsNull() ? std::nullopt : std::optional<std::string>(q->Fields(i).AsString()));
  q->Close();
  return linha;
}

// ---- deactivation -----------------------------------------------------------------------

void TServicoCargaClass::DesativaRegistrosTabela(const std::string& pTabela, const std::string& pColunaAtivo,
                                                 const std::string& pCondicaoEspecial,
                                                 const std::string& pValorInChave, const std::string& pValorChave,
                                                 const std::string& pColunaChave) {
  // Builds one update that sets the active column to false, narrowed by a single key, by a list of
  // keys or by the importer's condition. Names pass the identifier check and key values are bound.
  // Any failure is reported here and does not reach the caller.
  try {
    // The single key and the list exclude each other; without this test the single key would win
    // below and the list would be ignored in silence.
    if (!pValorChave.empty() && !pValorInChave.empty())
      throw core::TVexollException(
          "Para desativar os registros de uma Tabela deve informar a chave espeficica ou uma linha de chaves. "
          "[Entre em contato com o Suporte para verificação]\r\nTabela: " +
          pTabela + " Coluna: " + pColunaAtivo + "Coluna chave: " + pColunaChave +
          " Valores: Individual" + pValorChave + " - Lista ( " + pValorInChave + " ).");
    if (core::Trim(pTabela).empty() || core::Trim(pColunaAtivo).empty()) return;
    // With no key column, or with neither form of key, nothing narrows the update but
    // pCondicaoEspecial, and without that it reaches the whole table. The constant condition lets
    // each part that follows be appended with its own AND.
    std::string sql = "UPDATE " + TabelaComAliasCarga(pTabela) + " set " + IdentificadorCarga(pColunaAtivo) +
                      " = 'false'  WHERE 1 = 1 ";
    std::vector<std::string> valores;
    if (!pColunaChave.empty() && !pValorChave.empty()) {
      sql += "   AND " + IdentificadorCarga(pColunaChave) + " = :v0";
      valores.push_back(pValorChave);
    } else if (!pColunaChave.empty() && !pValorInChave.empty()) {
      // The list is taken apart and bound value by value: 'A','B' gives "in ( :v0, :v1 )" with A
      // and B as the parameters. Quotes and commas inside a key therefore cannot alter the
      // statement.
      valores = ListaValoresCarga(pValorInChave);
      std::string lista;
      for (size_t i = 0; i < valores.size(); ++i) lista += (i ? ", :v" : ":v") + std::to_string(i);
      sql += "   AND " + IdentificadorCarga(pColunaChave) + " in ( " + lista + " )";
    }
    // The condition is the importer's own text, never a value from a row.
    if (!pCondicaoEspecial.empty()) sql += "  " + pCondicaoEspecial;
    // The names v0, v1 and so on are rebuilt here in the order of valores, so they must stay the
    // same as those written into the text above.
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(sql);
      for (size_t i = 0; i < valores.size(); ++i) q->Params().ParamByName("v" + std::to_string(i)).SetTexto(valores[i]);
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("DesativaRegistrosTabela", e, pTabela);
  }
}

// ---- the deletion log -------------------------------------------------------------------

bool TServicoCargaClass::ExcluiRegistros() {
  // The number under which the deletion log is asked for and its import is looked up.
  constexpr int32_t kExclusao = 802;
  try {
    // A log already imported is not applied again; false here means that nothing was done, not
    // that something failed.
    if (GetTabelaImportou(kExclusao)) return false;
    auto arquivo = ConsultaDadosRetaguarda(std::string(FConvencoes.Origem), kExclusao, "",
                                           MontaParametros("", "", "", "", "", "", GetDataHoraAtual(),
                                                           GetDataParaInicioDaCarga()),
                                           1);
    // Without a file nothing is applied and the result is false.
    const bool resultado = arquivo && ExcluiArquivoRegistros(arquivo.get());
    // Reached with a false result too, when no file came or a row failed. Only an exception passes
    // over it, such as the structural failure that ExcluiArquivoRegistros raises at its end.
    TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela("exclusao");
    return resultado;
  } catch (const std::exception& e) {
    FalhaOperacao("ExcluiRegistros", e, "exclusao");
    return false;
  }
}

// Applies the log row by row, each in its own transaction, and keeps the progress under the name
// "exclusao". Ordinary failures are recorded and give a false result; structural ones are held
// back until the progress is closed and are then thrown to the caller.
bool TServicoCargaClass::ExcluiArquivoRegistros(const TArquivo* pArquivo) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  // Cleared first, because the text found here at the end goes into the closing progress and must
  // not come from an earlier table.
  situacao->SetUltimoErro("");
  const auto item = situacao->AtualizaSitucacaoTabela("exclusao", 0, "", "", 0);
  item->AtualizaHoraInicioImportacao();
  // Stays false for a log without rows, and is set again for each row: true means that the last
  // row handled was applied.
  bool resultado = false;
  // The text also serves as the mark that a structural failure happened; the exception itself is
  // kept beside it so that the final throw can still use the original.
  std::string estrutural;
  std::exception_ptr falhaEstrutural;
  try {
    LeArquivosJSON(pArquivo, "ImportaExcluiRegistros", [&](core::TJSONValue& pLinhas) {
      for (auto& linha : pLinhas.GetArray()) {
        resultado = false;
        situacao->AtualizaRegistroAtual();
        const auto& membros = FConvencoes.MembrosExclusao;
        // Upper-cased because the types in the table are written so and the comparison is exact.
        const std::string tipo = core::UpperCase(MembroTextoCarga(&linha, std::string(membros[0])));
        const std::string chave1 = MembroTextoCarga(&linha, std::string(membros[1]));
        const std::string chave2 = MembroTextoCarga(&linha, std::string(membros[2]));
        // Stays null for a type the table does not list. Such a row runs no statement, yet it is
        // counted and does not stop the log.
        const TExclusaoCarga* exclusao = nullptr;
        for (const auto& e : FConvencoes.Exclusoes)
          if (e.Tipo == tipo) exclusao = &e;
        try {
          // One transaction for each row, so a failure undoes that row alone and leaves the
          // earlier ones applied.
          ExecutaNaTransacao(FDB, [&] {
            if (exclusao) {
              // The keys are converted inside the guarded block, so an unreadable date counts as a
              // failure of this row. Only the first key may be joined with the second, which is
              // why the second call passes an empty text.
              const std::string c1 = ChaveExclusaoCarga(exclusao->Chave1, chave1, chave2);
              const std::string c2 = ChaveExclusaoCarga(exclusao->Chave2, chave2, "");
              auto q = FDB->NewQuery();
              q->SQL().SetText(std::string(exclusao->SQL));
              // Statements that use one key have no c2, so each parameter is looked for before it
              // is set.
              if (auto* p = q->Params().FindParam("c1")) p->SetAsString(c1);
              if (auto* p = q->Params().FindParam("c2")) p->SetAsString(c2);
              q->ExecSQL();
            }
            item->AtualizaNumeroRegistrosImportados();
          });
        } catch (const std::exception& e) {
          // The rows applied so far stay; the log stops at the failing one.
          const std::string texto = TrataErro("ExcluiRegistros", e.what(), "exclusao");
          situacao->SetUltimoErro(texto);
          // Checked while the exception is still being handled, since current_exception gives it
          // only inside the catch block.
          if (ErroImportacaoEstrutural(e)) {
            estrutural = e.what();
            falhaEstrutural = std::current_exception();
          }
          // Leaves the function that handles the rows, not the method: the closing steps below
          // still run.
          return;
        }
        resultado = true;
      }
    });
  } catch (const std::exception& e) {
    // Takes failures outside the rows' own handling, such as an error while the file is being
    // read, and sorts them in the same way as above.
    const std::string texto = TrataErro("ExcluiRegistros", e.what(), "exclusao");
    situacao->SetUltimoErro(texto);
    if (ErroImportacaoEstrutural(e)) {
      estrutural = e.what();
      falhaEstrutural = std::current_exception();
    }
  }
  // From here on the steps run after success and failure alike, so that the progress never stays
  // open: first the end time, then the totals and the last error.
  item->AtualizaHoraTerminoImportacao();
  situacao->AtualizaSitucacaoTabela("exclusao", item->NumeroRegistrosImportados(), "", situacao->UltimoErro(),
                                    item->NumeroInconsistencias());
  // The status row is written only when no structural failure was found.
  if (estrutural.empty()) GravaCargaStatus(*item, "I");
  // Must stay the last step before the return, because it leaves the method with the failure and
  // would cut off the closing of the progress.
  if (!estrutural.empty()) LancaFalhaEstruturalCarga(falhaEstrutural, estrutural);
  return resultado;
}

// ---- lookups ----------------------------------------------------------------------------

int64_t TServicoCargaClass::RetornaIDRelacional(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON,
                                                int64_t pIDDefault, const std::string& pCampoChave,
                                                const std::string& pCampoRetorno, const std::string& pTabela) {
  // A negative default counts as none. The default answers for a blank member name, an empty key,
  // a key not found, and an id that is NULL or 0.
  const int64_t padrao = pIDDefault > 0 ? pIDDefault : 0;
  std::string valor;
  try {
    if (core::Trim(pCampoChaveJSON).empty()) return padrao;
    valor = MembroTextoCarga(pJSON, pCampoChaveJSON);
    if (valor.empty()) return padrao;
    // Only the key varies from row to row and it is bound, so the rows of an import share one kept
    // statement for each lookup.
    const auto linha =
        ConsultaLinhaCarga("SELECT " + IdentificadorCarga(pCampoRetorno) + " FROM " + IdentificadorCarga(pTabela) +
                               " WHERE " + IdentificadorCarga(pCampoChave) + " = :v0",
                           {valor});
    // The first test is for the row, the second for a NULL id; both lead to 0 and so to the
    // default.
    const int64_t id = linha && (*linha)[0] ? core::StrToInt64(*(*linha)[0]) : 0;
    return id == 0 ? padrao : id;
  } catch (const std::exception& e) {
    // The failure is wrapped in a new exception that adds the columns and the key looked for,
    // since the database's message alone would not tell which row it was.
    FalhaOperacao("RetornaIDRelacional TABELA[" + pTabela + "]",
                  core::TVexollException("ERRO[" + std::string(e.what()) + "]\rCAMPO_CHAVE[" + pCampoChave +
                                         "]\rCAMPO_RETORNO[" + pCampoRetorno + "\rVALOR_CHAVE[" + valor + "]"),
                  pTabela);
    // An error gives 0 and not the default: with a default of 1, a key not found gives 1 and a
    // failed statement gives 0.
    return 0;
  }
}

void TServicoCargaClass::RetornaIDNome(const core::TJSONValue* pJSON, const std::string& pCampoChaveJSON,
                                       TDados& pDados, int64_t pIDDefault, const std::string& pCampoChave,
                                       const std::string& pCampoNomeRetorno, const std::string& pCampoIDRetorno,
                                       const std::string& pTabela) {
  // Emptied first, so that a caller reusing the same variable never keeps the id or name of the
  // previous row.
  pDados = TDados();
  try {
    const std::string valor = core::Trim(pCampoChaveJSON).empty() ? "" : MembroTextoCarga(pJSON, pCampoChaveJSON);
    if (!valor.empty()) {
      // The id is selected before the name, and the two positions read below depend on that order.
      const auto linha = ConsultaLinhaCarga("SELECT " + IdentificadorCarga(pCampoIDRetorno) + ", " +
                                                IdentificadorCarga(pCampoNomeRetorno) + " FROM " +
                                                IdentificadorCarga(pTabela) + " WHERE " +
                                                IdentificadorCarga(pCampoChave) + " = :v0",
                                            {valor});
      if (linha) {
        pDados.ID = (*linha)[0] ? core::StrToInt64(*(*linha)[0]) : 0;
        pDados.Nome = (*linha)[1].value_or("");
      }
    }
    // Applies when the key was empty or not found, and also when the id found was NULL or 0. The
    // fixed name then replaces any name that was read.
    if (pDados.ID == 0 && pIDDefault > 0) {
      pDados.ID = pIDDefault;
      pDados.Nome = "CHECKOUT:ESCOLHA";
    }
  } catch (const std::exception& e) {
    // The failure may come after the id was set; both fields are emptied so that no half-filled
    // result goes out.
    pDados = TDados();
    FalhaOperacao("RetornaIDNome", e, pTabela);
  }
}

int64_t TServicoCargaClass::RetornaIDEndereco(const core::TJSONValue* pJSON, const std::string& pEndChave,
                                              int64_t pIDParticipante) {
  try {
    const std::string valor = MembroTextoCarga(pJSON, pEndChave);
    // Trim serves only for this test; the lookup uses the key with its blanks. Without a key the
    // answer is 0, as it is when the participant has no such address.
    if (core::Trim(valor).empty()) return 0;
    // Values are bound as text, so the participant's id goes as a string and the statement casts
    // it to bigint. The address key is looked up within that participant only.
    const auto linha =
        ConsultaLinhaCarga(std::string(FConvencoes.ConsultaEndereco), {std::to_string(pIDParticipante), valor});
    return linha && (*linha)[0] ? core::StrToInt64(*(*linha)[0]) : 0;
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaIDEndereco", e);
    return 0;
  }
}

// Builds the caption shown in lists: the upper-cased name, a fixed text when it is empty, and
// brackets with a suffix when the row is inactive. "Loja" with a false flag gives "[LOJA] -
// Desativado".
std::string TServicoCargaClass::RetornarLista(const core::TJSONValue* pJSON, const std::string& pNome,
                                              const std::string& pAtivo) {
  try {
    std::string lista = CaixaLatinaCarga(MembroTextoCarga(pJSON, pNome), true);
    if (lista.empty()) lista = "-- SEM NOME --";
    const core::TJSONValue* ativo =
        pJSON && TJSONUtil::IsObject(pJSON) && !pAtivo.empty() ? TJSONUtil::GetValue(pJSON, pAtivo) : nullptr;
    // A row is inactive only when its flag is present and reads as false. An absent or unreadable
    // flag counts as active, and the value is set to true again because the failed reading may
    // have changed it.
    bool ligado = true;
    if (ativo && !core::TryStrToBool(TJSONUtil::ValueText(ativo), ligado)) ligado = true;
    if (ativo && !ligado) lista = "[" + lista + "] - Desativado";
    return lista;
  } catch (const std::exception& e) {
    FalhaOperacao("RetornarLista", e);
    return "";
  }
}

// An unknown key, a NULL expression and a failed query all give the empty text; only the failure
// is reported.
std::string TServicoCargaClass::LeFormulaSQL(const std::string& pChave) {
  try {
    const auto linha = ConsultaLinhaCarga(std::string(FConvencoes.Formula), {pChave});
    return linha ? (*linha)[0].value_or("") : "";
  } catch (const std::exception& e) {
    FalhaOperacao("LeFormulaSQL", e);
    return "";
  }
}

// Runs a step in a transaction and turns an exception into a report and false, so the caller goes
// on and decides by the result. True means that the transaction's call ended without an exception.
bool TServicoCargaClass::ExecutaRotina(const char* pContexto, const char* pTabela,
                                              const std::function<void()>& pAcao) {
  try {
    ExecutaNaTransacao(FDB, pAcao);
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao(pContexto, e, pTabela);
    return false;
  }
}

std::string TServicoCargaClass::RetornaNomeDaEmpresa() {
  try {
    const auto parametro = ConsultaLinhaCarga(
        "SELECT ParametroSistemaValorTexto FROM ParametroSistema WHERE ParametroSistemaNome = :v0", {"NOME_EMPRESA"});
    // A missing parameter, a NULL and an empty text are treated alike and lead on to the
    // configuration.
    std::string nome = parametro ? (*parametro)[0].value_or("") : "";
    if (!nome.empty()) return nome;
    // The order by id makes the choice of the row steady when the table has more than one.
    const auto configuracao =
        ConsultaLinhaCarga("SELECT ConfiguracaoNomeEmpresa FROM Configuracao ORDER BY ConfiguracaoId LIMIT 1", {});
    return configuracao ? (*configuracao)[0].value_or("") : "";
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaNomeDaEmpresa", e);
    return "";
  }
}

bool TServicoCargaClass::RetornaParametroCfgBooleano(const std::string& pNomeParametro) {
  try {
    if (core::Trim(pNomeParametro).empty()) return false;
    const auto linha = ConsultaLinhaCarga(std::string(FConvencoes.ParametroBooleano), {pNomeParametro});
    bool valor = false;
    // True needs a row, a value that is not NULL, a text readable as a boolean and that boolean
    // being true; anything else is false, so a missing parameter reads as switched off.
    return linha && (*linha)[0] && core::TryStrToBool(*(*linha)[0], valor) && valor;
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaParametroCfgBooleano", e);
    return false;
  }
}

// The new value goes to the end of the object, so the order of the members changes. Ownership of
// the value passes to the row.
void SubstituiMembroCarga(core::TJSONValue& pLinha, const std::string& pMembro, core::TJSONValuePtr pValor) {
  // Taken out first because adding to a RapidJSON object does not replace a member: the name would
  // stand twice and a lookup would find the old one.
  RetiraMembroCarga(pLinha, pMembro);
  TJSONUtil::Add(&pLinha, pMembro, std::move(pValor));
}

// The word must come after some other text, as its first occurrence is not accepted at position 0:
// "CARTAO FUNCIONARIO" is found at 7 and counts, "FUNCIONARIO" alone does not. The comparison is
// case-sensitive, so the list has to come in upper case.
bool PortadorDeFuncionarioCarga(const std::string& pLista) {
  const size_t funcionario = pLista.find("FUNCIONARIO"), colaborador = pLista.find("COLABORADOR");
  return (funcionario != std::string::npos && funcionario > 0) || (colaborador != std::string::npos && colaborador > 0);
}

// The form with an error code is used so that an unreachable path counts as absent instead of
// throwing. A directory is not a regular file and counts as absent too.
bool ImagemAusenteCarga(const std::string& pCaminho) {
  std::error_code erro;
  return pCaminho.empty() || !std::filesystem::is_regular_file(core::CaminhoWindows(pCaminho), erro);
}

void MaiusculaMembroCarga(core::TJSONValue& pLinha, const std::string& pMembro) {
  // The text is read and converted before the old member is taken out, as the argument is complete
  // when the call begins. A row without the member gains one.
  SubstituiMembroCarga(pLinha, pMembro, TJSONUtil::SetStr(CaixaLatinaCarga(MembroTextoCarga(&pLinha, pMembro), true)));
}

// Builds a new row whose values are all made from text, with names and values trimmed, and leaves
// the source untouched; numbers and booleans pass through their text as well. The caller owns the
// result, and ImportaUsuario moves it over its own row. The source must be a JSON object.
core::TJSONValuePtr LinhaTextosAparadosCarga(const core::TJSONValue& pLinha, const TAjusteTextoCarga& pAjuste,
                                             bool pFiltra) {
  core::TJSONValuePtr nova = TJSONUtil::NewJSONObjet();
  for (auto m = pLinha.MemberBegin(); m != pLinha.MemberEnd(); ++m) {
    const std::string nome = core::Trim(TJSONUtil::ValueText(&m->name));
    // A JSON null becomes the word null before the adjustment sees it, so pAjuste has to compare
    // with that text and not with an empty one.
    std::string valor = m->value.IsNull() ? "null" : core::Trim(TJSONUtil::ValueText(&m->value));
    // The adjustment is optional. It gets the trimmed name, so it must compare with names without
    // blanks, and what it returns is written without another trim.
    if (pAjuste) valor = pAjuste(nome, std::move(valor));
    TJSONUtil::Add(nova.get(), nome, pFiltra ? TJSONUtil::SetStr(valor) : TJSONUtil::NewJSONString(valor));
  }
  return nova;
}

std::string TServicoCargaClass::MensagemDeNotificacao(int32_t pCodigoMensagem) {
  // Only code 1 has a text. It ends in a colon because callers append the detail:
  // ImportaLugarLegado adds the missing key and the name, as in "Dado obrigatório não informado:
  // Chave do país não localizada para UF (Acre)".
  return pCodigoMensagem == 1 ? "Dado obrigatório não informado:" : "";
}

}  // namespace vx::dataload
