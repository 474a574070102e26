// The row writer of the load: each row updates the POS row of its key or is inserted.
// Many rows go in blocks, each one transaction: staged by COPY into a temporary table, then
// one set-based update and one insert. A block the database refuses is written again row
// by row, so only the rows at fault are recorded and the others land.
#include <charconv>
#include <cmath>
#include <set>

#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/db_copia.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

core::TFieldType TipoColunaCarga(const std::string& pTipo) {
  if (pTipo == "int2" || pTipo == "int4") return core::ftInteger;
  if (pTipo == "int8") return core::ftLargeint;
  if (pTipo == "bool") return core::ftBoolean;
  if (pTipo == "float4" || pTipo == "float8") return core::ftFloat;
  if (pTipo == "numeric") return core::ftBCD;
  if (pTipo == "money") return core::ftCurrency;
  if (pTipo == "date") return core::ftDate;
  if (pTipo == "time" || pTipo == "timetz") return core::ftTime;
  if (pTipo == "timestamp") return core::ftDateTime;
  if (pTipo == "timestamptz") return core::ftTimeStamp;
  if (pTipo == "bytea") return core::ftBlob;
  if (pTipo == "text") return core::ftMemo;
  if (pTipo == "varchar" || pTipo == "bpchar" || pTipo == "char" || pTipo == "name") return core::ftString;
  return core::ftUnknown;
}

// A number as the back office writes it in JSON ('.'), or with the decimal comma.
bool LeNumeroCarga(const std::string& pTexto, double& pValor) {
  const std::string t = core::Trim(pTexto);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = b + t.size();
  if (*b == '+') ++b;
  auto r = std::from_chars(b, e, pValor);
  if (r.ec == std::errc() && r.ptr == e) return std::isfinite(pValor);
  core::FormatSettings virgula = core::GetProcessFormatSettings();
  virgula.DecimalSeparator = ',';
  return core::TryStrToFloat(t, pValor, virgula) && std::isfinite(pValor);
}

// A date-time from "dd/mm/yyyy[ hh:nn:ss]" or, with pXML, an XML date-time; 0 when neither.
platform::TDateTime LeDataCarga(const std::string& pTexto, bool pXML) {
  platform::TDateTime v = 0;
  if (core::TryStrToDateTime(pTexto, v) && v.Value != 0) return v;
  if (pXML && platform::TryParseXsdDateTime(core::Trim(pTexto), v)) return v;
  return 0;
}

// The members of a row by upper-cased name; the first of a name wins.
std::map<std::string, const core::TJSONValue*> MembrosCarga(const core::TJSONValue& pJSON) {
  std::map<std::string, const core::TJSONValue*> membros;
  for (auto it = pJSON.MemberBegin(); it != pJSON.MemberEnd(); ++it)
    membros.emplace(core::UpperCase(std::string(it->name.GetString(), it->name.GetStringLength())), &it->value);
  return membros;
}

std::set<std::string> ListaNomesCarga(const std::string& pLista) {
  std::set<std::string> nomes;
  size_t inicio = 0;
  while (inicio <= pLista.size()) {
    size_t fim = pLista.find(';', inicio);
    if (fim == std::string::npos) fim = pLista.size();
    const std::string nome = core::Trim(pLista.substr(inicio, fim - inicio));
    if (!nome.empty()) nomes.insert(core::UpperCase(nome));
    inicio = fim + 1;
  }
  return nomes;
}

std::vector<std::string> ListaOrdenadaCarga(const std::string& pLista) {
  std::vector<std::string> nomes;
  size_t inicio = 0;
  while (inicio <= pLista.size()) {
    size_t fim = pLista.find(';', inicio);
    if (fim == std::string::npos) fim = pLista.size();
    const std::string nome = core::Trim(pLista.substr(inicio, fim - inicio));
    if (!nome.empty()) nomes.push_back(nome);
    inicio = fim + 1;
  }
  return nomes;
}

bool NomeDataHoraBanco(const std::string& pNomeUpper) {
  return pNomeUpper.find("INCLUSAODATAHORA") != std::string::npos ||
         pNomeUpper.find("ALTERACAODATAHORA") != std::string::npos ||
         pNomeUpper.find("ATUALIZACAODATAHORA") != std::string::npos;
}

}  // namespace

const TColunaCarga* TEstruturaTabelaCarga::Coluna(const std::string& pNomeUpper) const {
  for (const auto& c : Colunas)
    if (c.NomeUpper == pNomeUpper) return &c;
  return nullptr;
}

std::optional<std::string> ValorColunaCarga(const TColunaCarga& pColuna, const std::string& pValor) {
  const bool anula = !pColuna.Obrigatoria;
  core::TDBParam p(pColuna.Nome);
  switch (pColuna.Tipo) {
    case core::ftSmallint:
    case core::ftInteger:
    case core::ftLargeint: {
      int64_t v = 0;
      if (!core::TryStrToInt64(core::Trim(pValor), v)) v = 0;
      if (pColuna.Tipo != core::ftLargeint && (v < INT32_MIN || v > INT32_MAX)) v = 0;
      if (v == 0 && anula) return std::nullopt;
      return std::to_string(v);
    }
    case core::ftBoolean: {
      bool v = false;
      if (!core::TryStrToBool(core::Trim(pValor), v)) v = false;
      return v ? "true" : "false";
    }
    case core::ftFloat:
    case core::ftCurrency:
    case core::ftBCD: {
      double v = 0;
      if (!LeNumeroCarga(pValor, v)) v = 0;
      const platform::Currency dinheiro = platform::Currency::FromDouble(v);
      if (dinheiro.Raw() == 0 && anula) return std::nullopt;
      p.SetAsCurrency(dinheiro);
      return p.Texto();
    }
    case core::ftDate:
    case core::ftDateTime:
    case core::ftTimeStamp: {
      platform::TDateTime v = LeDataCarga(pValor, pColuna.Tipo != core::ftTimeStamp);
      if (pColuna.Tipo == core::ftDate) v = std::floor(v.Value);
      if (v.Value == 0) {
        if (anula) return std::nullopt;
        return pColuna.Tipo == core::ftDate ? "0001-01-01" : "0001-01-01 00:00:00";
      }
      if (pColuna.Tipo == core::ftDate) p.SetAsDate(v);
      else p.SetAsDateTime(v);
      return p.Texto();
    }
    case core::ftTime: {
      platform::TDateTime v = 0;
      if (!core::TryStrToDateTime(pValor, v)) v = 0;
      const double fracao = v.Value - std::floor(v.Value);
      if (fracao == 0 && anula && core::Trim(pValor).empty()) return std::nullopt;
      const auto d = platform::DecodeDateTime(fracao);
      char texto[32];
      std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", d.Hour, d.Minute, d.Second);
      return std::string(texto);
    }
    default:
      if (pValor.empty() && anula) return std::nullopt;
      return pValor;
  }
}

// One row as the writer sends it: the columns it writes, in column order, with their values,
// and the key columns with the values they are found by.
struct TServicoCargaClass::TLinhaPreparada {
  std::vector<const TColunaCarga*> Colunas;
  std::vector<std::optional<std::string>> Valores;
  std::vector<const TColunaCarga*> DataHora;  // always the database's time
  std::vector<const TColunaCarga*> Chaves;
  std::vector<std::string> ValoresChave;
  std::string Assinatura;  // the column set: rows of one set share a statement
  std::string Chave;       // the key values, to keep a key once per block
  bool ChaveComoGravada = true;  // the written key values are the ones searched for
  std::string JSON;
};

const TEstruturaTabelaCarga& TServicoCargaClass::EstruturaTabela(const std::string& pTabela) {
  if (FEstruturaTabela && FTabelaAnterior == pTabela) return *FEstruturaTabela;
  FEstruturaTabela.reset();
  FTabelaAnterior.clear();
  auto q = FDB->NewQuery();
  q->SQL().SetText(
      "SELECT c.relname, a.attname, CASE WHEN t.typtype = 'd' THEN b.typname ELSE t.typname END, a.attnotnull "
      "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid JOIN pg_type t ON t.oid = a.atttypid "
      "LEFT JOIN pg_type b ON b.oid = t.typbasetype "
      "WHERE c.relname = lower(:tabela) AND c.relkind IN ('r', 'p') AND pg_table_is_visible(c.oid) "
      "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum");
  q->Params().ParamByName("tabela").SetAsString(pTabela);
  q->Open();
  if (q->Eof()) throw core::TVexollException("Tabela \"" + pTabela + "\" não encontrada no banco de dados do POS.");
  auto estrutura = std::make_shared<TEstruturaTabelaCarga>();
  estrutura->Tabela = q->Fields(0).AsString();
  for (; !q->Eof(); q->Next()) {
    TColunaCarga c;
    c.Nome = q->Fields(1).AsString();
    c.NomeUpper = core::UpperCase(c.Nome);
    c.Tipo = TipoColunaCarga(q->Fields(2).AsString());
    c.Obrigatoria = q->Fields(3).AsBoolean();
    c.DataHoraBanco = NomeDataHoraBanco(c.NomeUpper);
    estrutura->Colunas.push_back(std::move(c));
  }
  FEstruturaTabela = std::move(estrutura);
  FTabelaAnterior = pTabela;
  return *FEstruturaTabela;
}

bool TServicoCargaClass::PreparaLinha(const TEstruturaTabelaCarga& pEstrutura, const std::string& pTabela,
                                      const std::string& pAlias, const std::string& pCamposSetarNulo,
                                      core::TJSONValue& pJSON, const std::string& pCamposWhere,
                                      const std::string& pCampoChave, TLinhaPreparada& pLinha) {
  // The local signature of a loaded row is always emptied.
  TJSONUtil::RemovePair(&pJSON, pAlias + "Assinatura");
  TJSONUtil::Add(&pJSON, pAlias + "Assinatura", TJSONUtil::NewJSONString(""));
  pLinha.JSON = TJSONUtil::ToString(&pJSON);

  const auto membros = MembrosCarga(pJSON);
  const auto anular = ListaNomesCarga(pCamposSetarNulo);
  for (const auto& coluna : pEstrutura.Colunas) {
    if (coluna.DataHoraBanco) {
      pLinha.DataHora.push_back(&coluna);
      pLinha.Assinatura += "@" + coluna.Nome;
      continue;
    }
    const auto it = membros.find(coluna.NomeUpper);
    if (it == membros.end()) continue;
    const std::string valor = TJSONUtil::ValueText(it->second);
    pLinha.Colunas.push_back(&coluna);
    if (anular.count(coluna.NomeUpper) && (valor.empty() || valor == "0")) pLinha.Valores.push_back(std::nullopt);
    else pLinha.Valores.push_back(ValorColunaCarga(coluna, valor));
    pLinha.Assinatura += "," + coluna.Nome;
  }

  for (const auto& nome : ListaOrdenadaCarga(pCamposWhere)) {
    const core::TJSONValue* membro = TJSONUtil::GetValue(&pJSON, nome);
    const TColunaCarga* coluna = membro ? pEstrutura.Coluna(core::UpperCase(nome)) : nullptr;
    if (!coluna) continue;
    // The key is searched for as it is, without the empty-is-NULL rule of the written values.
    TColunaCarga exata = *coluna;
    exata.Obrigatoria = true;
    const std::string valor = *ValorColunaCarga(exata, TJSONUtil::ValueText(membro));
    pLinha.Chaves.push_back(coluna);
    pLinha.ValoresChave.push_back(valor);
    pLinha.Assinatura += "|" + coluna->Nome;
    pLinha.Chave += valor + '\x1f';
    for (size_t i = 0; i < pLinha.Colunas.size(); ++i)
      if (pLinha.Colunas[i] == coluna && pLinha.Valores[i] != valor) pLinha.ChaveComoGravada = false;
  }

  if (pLinha.Chaves.empty()) {
    // Without a key the row cannot be found nor told apart: it is not written, and it is
    // kept as a failed row so that it is not lost silently.
    const std::string texto =
        TrataErro("ImportaJSON [tabela " + pTabela + "] sem condição definida para atualização.", pLinha.JSON, pTabela);
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
    TrataInconsistencia(&pJSON, pTabela, texto, 'R', pCampoChave);
    return false;
  }
  return true;
}

bool TServicoCargaClass::GravaLinha(const std::string& pTabela, const TLinhaPreparada& pLinha,
                                    const core::TJSONValue& pJSON, const std::string& pCampoChave) {
  const std::string tabela = core::IdentificadorSQL(FEstruturaTabela->Tabela);
  std::string set, colunas, valores, condicao;
  for (size_t i = 0; i < pLinha.Colunas.size(); ++i) {
    const std::string nome = core::IdentificadorSQL(pLinha.Colunas[i]->Nome);
    const std::string valor = pLinha.Valores[i] ? ":c" + std::to_string(i) : "NULL";
    set += (set.empty() ? "" : ", ") + nome + " = " + valor;
    colunas += (colunas.empty() ? "" : ", ") + nome;
    valores += (valores.empty() ? "" : ", ") + valor;
  }
  for (const auto* coluna : pLinha.DataHora) {
    const std::string nome = core::IdentificadorSQL(coluna->Nome);
    set += (set.empty() ? "" : ", ") + nome + " = current_timestamp";
    colunas += (colunas.empty() ? "" : ", ") + nome;
    valores += (valores.empty() ? "" : ", ") + std::string("current_timestamp");
  }
  for (size_t i = 0; i < pLinha.Chaves.size(); ++i)
    condicao += (condicao.empty() ? "" : " AND ") + core::IdentificadorSQL(pLinha.Chaves[i]->Nome) + " = :k" +
                std::to_string(i);
  if (set.empty()) {
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(TrataErro(
        "ImportaJSON [tabela " + pTabela + "] sem colunas definidas para atualização.", pLinha.JSON, pTabela));
    return true;
  }

  const auto liga = [&](core::TDBQuery& q) {
    for (size_t i = 0; i < pLinha.Colunas.size(); ++i)
      if (auto* p = q.Params().FindParam("c" + std::to_string(i))) p->SetTexto(pLinha.Valores[i]);
    for (size_t i = 0; i < pLinha.Chaves.size(); ++i)
      if (auto* p = q.Params().FindParam("k" + std::to_string(i))) p->SetTexto(pLinha.ValoresChave[i]);
  };
  std::string comando = "UPDATE " + tabela + " SET " + set + " WHERE " + condicao;
  try {
    FDB->StartTransaction();
    auto q = FDB->NewQuery();
    q->SQL().SetText(comando);
    liga(*q);
    q->ExecSQL();
    if (q->RowsAffected() == 0) {
      comando = "INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + valores + ")";
      q->SQL().SetText(comando);
      liga(*q);
      q->ExecSQL();
    }
    GravaAcessoCommit();
    FDB->Commit();
    return true;
  } catch (const std::exception& e) {
    try {
      if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the row's own failure is the one recorded
    }
    const std::string texto = TrataErro("Erro ao realizar persistência de dados na TABELA[" + pTabela + "]",
                                        "ERRO[" + std::string(e.what()) + "]\rSQL[" + comando + "]\rJSON[" +
                                            pLinha.JSON + "]",
                                        pTabela);
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
    if (ErroImportacaoEstrutural(e)) throw;
    TrataInconsistencia(&pJSON, pTabela, texto.empty() ? e.what() : texto, 'S', pCampoChave);
    return false;
  }
}

bool TServicoCargaClass::ImportaJSON(const std::string& pTabela, const std::string& pAlias,
                                     const std::string& pCamposSetarNulo, core::TJSONValue* pJSON,
                                     const std::string& pCamposWhere, const std::string& pCampoChave) {
  try {
    if (!pJSON || !TJSONUtil::IsObject(pJSON))
      throw core::TVexollException("JSON não inicializado para importação da Tabela \"" + pTabela + "\".");
    const auto& estrutura = EstruturaTabela(pTabela);
    TLinhaPreparada linha;
    if (!PreparaLinha(estrutura, pTabela, pAlias, pCamposSetarNulo, *pJSON, pCamposWhere, pCampoChave, linha))
      return false;
    return GravaLinha(pTabela, linha, *pJSON, pCampoChave);
  } catch (const std::exception& e) {
    FalhaOperacao("ImportaJSON TABELA[" + pTabela + "]", e, pTabela);
    return false;
  }
}

void TServicoCargaClass::DefineParametros(core::TDBDataSet& pComando, const std::string& pValor,
                                          const std::string& pCampo) {
  if (!FEstruturaTabela) return;
  const TColunaCarga* coluna = FEstruturaTabela->Coluna(core::UpperCase(pCampo));
  core::TDBParam* parametro = coluna ? pComando.Params().FindParam(pCampo) : nullptr;
  if (parametro) parametro->SetTexto(ValorColunaCarga(*coluna, pValor));
}

bool TServicoCargaClass::GravaBloco(const std::vector<const TLinhaPreparada*>& pBloco) {
  const TLinhaPreparada& modelo = *pBloco.front();
  const std::string tabela = core::IdentificadorSQL(FEstruturaTabela->Tabela);
  // Named after the column set; lower case, as the statements below fold it.
  const std::string temporaria =
      "vx_carga_" + core::LowerCase(core::MD5(FEstruturaTabela->Tabela + modelo.Assinatura).substr(0, 20));
  std::vector<std::string> nomes;
  std::string lista, listaStaging, set, condicao, condicaoExiste;
  for (const auto* c : modelo.Colunas) {
    const std::string n = core::IdentificadorSQL(c->Nome);
    nomes.push_back(c->Nome);
    lista += (lista.empty() ? "" : ", ") + n;
    listaStaging += (listaStaging.empty() ? "" : ", ") + ("s." + n);
    set += (set.empty() ? "" : ", ") + n + " = s." + n;
  }
  for (const auto* c : modelo.DataHora) {
    const std::string n = core::IdentificadorSQL(c->Nome);
    lista += (lista.empty() ? "" : ", ") + n;
    listaStaging += (listaStaging.empty() ? "" : ", ") + std::string("current_timestamp");
    set += (set.empty() ? "" : ", ") + n + " = current_timestamp";
  }
  for (const auto* c : modelo.Chaves) {
    const std::string n = core::IdentificadorSQL(c->Nome);
    condicao += (condicao.empty() ? "" : " AND ") + ("t." + n + " = s." + n);
    condicaoExiste += (condicaoExiste.empty() ? "" : " AND ") + ("x." + n + " = s." + n);
  }
  std::vector<core::TLinhaCopia> linhas;
  linhas.reserve(pBloco.size());
  for (const auto* l : pBloco) linhas.push_back(l->Valores);

  const auto executa = [&](const std::string& sql) {
    auto q = FDB->NewQuery();
    q->SQL().SetText(sql);
    q->ExecSQL();
  };
  try {
    // Made outside the block's transaction, so a refused block does not take it along.
    std::string colunasStaging;
    for (const auto& n : nomes) colunasStaging += (colunasStaging.empty() ? "" : ", ") + core::IdentificadorSQL(n);
    if (!FTabelasTemporarias.count(temporaria)) {
      executa("CREATE TEMP TABLE IF NOT EXISTS " + temporaria + " ON COMMIT DELETE ROWS AS SELECT " + colunasStaging +
              " FROM " + tabela + " WITH NO DATA");
      FTabelasTemporarias.emplace(temporaria, modelo.Assinatura);
    }
    FDB->StartTransaction();
    core::CopiaLinhas(*FDB->Conn(), temporaria, nomes, linhas);
    executa("UPDATE " + tabela + " t SET " + set + " FROM " + temporaria + " s WHERE " + condicao);
    executa("INSERT INTO " + tabela + " (" + lista + ") SELECT " + listaStaging + " FROM " + temporaria +
            " s WHERE NOT EXISTS (SELECT 1 FROM " + tabela + " x WHERE " + condicaoExiste + ")");
    GravaAcessoCommit();
    FDB->Commit();
    return true;
  } catch (...) {
    try {
      if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the block is written again row by row, which reports what is wrong
    }
    // A new session (after a reconnection) has lost it: the next block makes it again.
    FTabelasTemporarias.erase(temporaria);
    return false;
  }
}

size_t TServicoCargaClass::ImportaJSONLista(const std::string& pTabela, const std::string& pAlias,
                                            const std::string& pCamposSetarNulo,
                                            const std::vector<core::TJSONValue*>& pLinhas,
                                            const std::string& pCamposWhere, const std::string& pCampoChave,
                                            const std::function<void(size_t pIndice, bool pGravado)>& pAoGravar) {
  const auto situacao = TSituacaoImportacao::ObterInstancia();
  size_t gravadas = 0;
  const auto conta = [&](size_t i, bool ok) {
    if (!situacao->ImportandoInconsistencia()) situacao->AtualizaRegistroAtual();
    if (ok) ++gravadas;
    if (pAoGravar) pAoGravar(i, ok);
  };
  const TEstruturaTabelaCarga* estrutura = nullptr;
  try {
    estrutura = &EstruturaTabela(pTabela);
  } catch (const std::exception&) {
    estrutura = nullptr;
  }
  // Without the table's structure, or inside a caller's transaction, each row goes alone
  // and reports its own failure.
  if (!estrutura || FDB->InTransaction()) {
    for (size_t i = 0; i < pLinhas.size(); ++i)
      conta(i, ImportaJSON(pTabela, pAlias, pCamposSetarNulo, pLinhas[i], pCamposWhere, pCampoChave));
    return gravadas;
  }

  std::vector<TLinhaPreparada> preparadas(pLinhas.size());
  std::vector<size_t> bloco;
  std::set<std::string> chavesBloco;
  const auto fechaBloco = [&] {
    if (bloco.empty()) return;
    std::vector<const TLinhaPreparada*> linhas;
    for (size_t i : bloco) linhas.push_back(&preparadas[i]);
    if (bloco.size() > 1 && GravaBloco(linhas)) {
      for (size_t i : bloco) conta(i, true);
    } else {
      for (size_t i : bloco) conta(i, GravaLinha(pTabela, preparadas[i], *pLinhas[i], pCampoChave));
    }
    bloco.clear();
    chavesBloco.clear();
  };
  for (size_t i = 0; i < pLinhas.size(); ++i) {
    core::TJSONValue* json = pLinhas[i];
    bool pronta = false;
    try {
      if (!json || !TJSONUtil::IsObject(json))
        throw core::TVexollException("JSON não inicializado para importação da Tabela \"" + pTabela + "\".");
      pronta = PreparaLinha(*estrutura, pTabela, pAlias, pCamposSetarNulo, *json, pCamposWhere, pCampoChave,
                            preparadas[i]);
    } catch (const std::exception& e) {
      fechaBloco();
      FalhaOperacao("ImportaJSON TABELA[" + pTabela + "]", e, pTabela);
      conta(i, false);
      continue;
    }
    if (!pronta) {
      fechaBloco();
      conta(i, false);
      continue;
    }
    const TLinhaPreparada& linha = preparadas[i];
    // A key met twice waits for the next block: the second write must see the first.
    const bool cabe = bloco.empty() || (preparadas[bloco.front()].Assinatura == linha.Assinatura &&
                                        !chavesBloco.count(linha.Chave) && bloco.size() < kTamanhoBlocoGravacao);
    const bool sozinha = !linha.ChaveComoGravada || linha.Colunas.empty();
    if (!cabe || sozinha) fechaBloco();
    if (sozinha) {
      conta(i, GravaLinha(pTabela, linha, *json, pCampoChave));
      continue;
    }
    bloco.push_back(i);
    chavesBloco.insert(linha.Chave);
  }
  fechaBloco();
  return gravadas;
}

}  // namespace vx::dataload
