// The row writer of the load: each row updates the POS row of its key or is inserted.
// Many rows go in blocks, each one transaction: staged by COPY into a temporary table, then
// one set-based update and one insert. A block the database refuses is written again row
// by row, so only the rows at fault are recorded and the others land.
#include <charconv>
#include <cmath>
#include <memory_resource>
#include <set>
#include <unordered_set>

#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/db_copia.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "platform/decimal.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

// The column of each member name, for the rows of one call: rows mostly repeat the member
// names of the row before, in the same order, so a name is matched again only when it
// differs from the one in its place in that row (-1: no column).
struct TNomesMembrosCarga {
  std::vector<std::pair<std::string, int>> Anteriores;
  // Where each name of that row was: a name an importer appends from a text of static storage
  // is at the same place in every row, and is then known without reading it.
  std::vector<const char*> Enderecos;
};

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

// A number as the back office writes it in JSON ('.'), or with the decimal comma, read as the
// decimal it is: no binary fraction stands between the reply's digits and the rounding.
std::optional<platform::Decimal> LeNumeroCarga(const std::string& pTexto) {
  std::string t = core::Trim(pTexto);
  if (t.empty()) return std::nullopt;
  auto valor = platform::Decimal::Le(t);
  if (!valor && std::count(t.begin(), t.end(), ',') == 1 && t.find('.') == std::string::npos) {
    std::replace(t.begin(), t.end(), ',', '.');
    valor = platform::Decimal::Le(t);
  }
  if (!valor || !valor->Finito()) return std::nullopt;
  return valor;
}

// A date-time from "dd/mm/yyyy[ hh:nn:ss]" or, with pXML, an XML date-time; 0 when neither.
platform::TDateTime LeDataCarga(const std::string& pTexto, bool pXML) {
  // The back office's usual form, a bare day/month/year, read without the general parser.
  if (pTexto.size() == 10 && pTexto[2] == '/' && pTexto[5] == '/') {
    int dia = 0, mes = 0, ano = 0;
    const char* t = pTexto.data();
    const auto numero = [](const char* b, const char* e, int& n) {
      return std::from_chars(b, e, n).ptr == e;
    };
    if (numero(t, t + 2, dia) && numero(t + 3, t + 5, mes) && numero(t + 6, t + 10, ano) &&
        platform::IsValidDate(ano, mes, dia))
      return platform::EncodeDate(ano, mes, dia);
  }
  platform::TDateTime v = 0;
  if (core::TryStrToDateTime(pTexto, v) && v.Value != 0) return v;
  if (pXML && platform::TryParseXsdDateTime(core::Trim(pTexto), v)) return v;
  return 0;
}

// The row's member of each column (matched by upper-cased name; the first of a name wins).
void MembrosCarga(const TEstruturaTabelaCarga& pEstrutura, const core::TJSONValue& pJSON,
                  std::vector<const core::TJSONValue*>& pMembros, TNomesMembrosCarga& pNomes) {
  pMembros.assign(pEstrutura.Colunas.size(), nullptr);
  size_t posicao = 0;
  for (auto it = pJSON.MemberBegin(); it != pJSON.MemberEnd(); ++it, ++posicao) {
    const std::string_view nome(it->name.GetString(), it->name.GetStringLength());
    if (posicao >= pNomes.Anteriores.size()) {
      pNomes.Anteriores.emplace_back(std::string(), -1);
      pNomes.Enderecos.push_back(nullptr);
    }
    auto& [anterior, coluna] = pNomes.Anteriores[posicao];
    const char*& endereco = pNomes.Enderecos[posicao];
    const bool mesmoEndereco = endereco == nome.data() && anterior.size() == nome.size();
    endereco = nome.data();
    if (!mesmoEndereco && anterior != nome) {
      anterior.assign(nome);
      std::string upper(nome);
      for (char& c : upper) c = platform::UpperAscii(c);
      const auto indice = pEstrutura.Indice.find(upper);
      coluna = indice == pEstrutura.Indice.end() ? -1 : static_cast<int>(indice->second);
    }
    // A member named twice is bound last: the later one (an importer's appended value) wins.
    if (coluna >= 0) pMembros[static_cast<size_t>(coluna)] = &it->value;
  }
}

// The upper-cased names of a ";"-separated list, in order, blanks skipped.
std::vector<std::string> ListaOrdenadaCarga(const std::string& pLista) {
  std::vector<std::string> nomes;
  size_t inicio = 0;
  while (inicio <= pLista.size()) {
    size_t fim = pLista.find(';', inicio);
    if (fim == std::string::npos) fim = pLista.size();
    const std::string nome = core::Trim(pLista.substr(inicio, fim - inicio));
    if (!nome.empty()) nomes.push_back(core::UpperCase(nome));
    inicio = fim + 1;
  }
  return nomes;
}

std::set<std::string> ListaNomesCarga(const std::string& pLista) {
  const auto nomes = ListaOrdenadaCarga(pLista);
  return {nomes.begin(), nomes.end()};
}

// The member of that name (in any letter case) holds an empty text: the first one found is
// emptied in place, or the member is appended.
void EsvaziaMembroCarga(core::TJSONValue& pJSON, const std::string& pNome) {
  for (auto it = pJSON.MemberBegin(); it != pJSON.MemberEnd(); ++it) {
    if (it->name.GetStringLength() == pNome.size() &&
        platform::SameText(std::string_view(it->name.GetString(), it->name.GetStringLength()), pNome)) {
      it->value.SetString("", 0);
      return;
    }
  }
  TJSONUtil::Add(&pJSON, pNome, TJSONUtil::NewJSONString(""));
}

// A column's place in a row's column set: a mark and the index in two bytes.
void AcrescentaIndiceCarga(std::string& pAssinatura, char pMarca, size_t pIndice) {
  pAssinatura += pMarca;
  pAssinatura += static_cast<char>(pIndice & 0xff);
  pAssinatura += static_cast<char>((pIndice >> 8) & 0xff);
}

bool NomeDataHoraBanco(const std::string& pNomeUpper, const TConvencoesCarga& pConvencoes) {
  for (std::string_view marca : pConvencoes.MarcasDataHoraBanco)
    if (!marca.empty() && pNomeUpper.find(marca) != std::string::npos) return true;
  return false;
}

// A key value that its column's kind does not read is refused rather than searched for as
// 0 or as no date: the row would otherwise update or create a row of another key.
bool ChaveLegivelCarga(const TColunaCarga& pColuna, const std::string& pValor) {
  const std::string t = core::Trim(pValor);
  switch (pColuna.Tipo) {
    case core::ftSmallint:
    case core::ftInteger:
    case core::ftLargeint: {
      int64_t v = 0;
      return core::TryStrToInt64(t, v);
    }
    case core::ftFloat:
    case core::ftCurrency:
    case core::ftBCD:
      return LeNumeroCarga(t).has_value();
    case core::ftDate:
    case core::ftDateTime:
    case core::ftTimeStamp:
      return LeDataCarga(t, pColuna.Tipo != core::ftTimeStamp).Value != 0;
    case core::ftTime: {
      platform::TDateTime v = 0;
      return core::TryStrToDateTime(t, v);
    }
    default:
      return true;
  }
}

// The kinds whose value is the member's text as it came (the last case of ValorCampoCarga).
bool TextoLiteralCarga(core::TFieldType pTipo) {
  switch (pTipo) {
    case core::ftSmallint:
    case core::ftInteger:
    case core::ftLargeint:
    case core::ftBoolean:
    case core::ftFloat:
    case core::ftCurrency:
    case core::ftBCD:
    case core::ftDate:
    case core::ftDateTime:
    case core::ftTimeStamp:
    case core::ftTime:
      return false;
    default:
      return true;
  }
}

// A value its column cannot keep: the row is a failed row that names the field, never a value
// the database would take cut short (a text is handed over up to its first NUL).
class TValorNaoGuardadoCarga : public core::TVexollException {
 public:
  using core::TVexollException::TVexollException;
};

void ExigeValorGuardadoCarga(const TColunaCarga& pColuna, std::string_view pValor) {
  const size_t nulo = pValor.find('\0');
  if (nulo == std::string_view::npos) return;
  throw TValorNaoGuardadoCarga("O campo " + pColuna.Nome + " tem um caractere nulo (U+0000) na posição " +
                               std::to_string(nulo + 1) +
                               ", que a coluna não guarda; o registro não foi gravado para não ficar cortado.");
}

}  // namespace

const TColunaCarga* TEstruturaTabelaCarga::Coluna(const std::string& pNomeUpper) const {
  const auto it = Indice.find(pNomeUpper);
  return it == Indice.end() ? nullptr : &Colunas[it->second];
}

// The value by the column's type; pAnula makes an empty text or a zero number NULL.
std::optional<std::string> ValorCampoCarga(const TColunaCarga& pColuna, std::string pValor, bool anula);

std::string TextoNumeroCarga(const core::TJSONValue& pMembro) {
  // The JSON writer's form of a double need not be the shortest: 0.24685 would come out as
  // 0.24685000000000001, and its tie at the fifth place would be lost.
  if (pMembro.IsDouble()) return platform::Decimal::DeDouble(pMembro.GetDouble()).ToString();
  return TJSONUtil::ValueText(&pMembro);
}

std::optional<std::string> ValorColunaCarga(const TColunaCarga& pColuna, const std::string& pValor) {
  return ValorCampoCarga(pColuna, pValor, !pColuna.Obrigatoria);
}

std::optional<std::string> ValorCampoCarga(const TColunaCarga& pColuna, std::string pValor, bool anula) {
  char texto[48];
  // The kinds read here are the ones TextoLiteralCarga leaves out.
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
      bool v = pValor == "true";
      if (!v && pValor != "false" && !core::TryStrToBool(core::Trim(pValor), v)) v = false;
      return v ? "true" : "false";
    }
    case core::ftFloat:
    case core::ftCurrency:
    case core::ftBCD: {
      // Money with four decimals, rounded on the decimal with halves to the even neighbour.
      const auto numero = LeNumeroCarga(pValor);
      const auto lido = numero ? platform::Currency::FromDecimal(*numero) : std::optional(platform::Currency());
      if (!lido) throw platform::EConvertError("Valor fora da faixa de moeda: " + core::Trim(pValor));
      const platform::Currency dinheiro = *lido;
      if (dinheiro.Raw() == 0 && anula) return std::nullopt;
      const int64_t bruto = dinheiro.Raw();
      const unsigned long long absoluto =
          bruto < 0 ? 0ULL - static_cast<unsigned long long>(bruto) : static_cast<unsigned long long>(bruto);
      std::string resultado = bruto < 0 ? "-" : "";
      resultado.append(texto, std::to_chars(texto, texto + sizeof texto, absoluto / 10000ULL).ptr);
      const unsigned long long fracao = absoluto % 10000ULL;
      const char decimais[] = {'.', static_cast<char>('0' + fracao / 1000), static_cast<char>('0' + fracao / 100 % 10),
                               static_cast<char>('0' + fracao / 10 % 10), static_cast<char>('0' + fracao % 10)};
      return resultado.append(decimais, sizeof decimais);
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
      const auto d = platform::DecodeDateTime(v);
      if (pColuna.Tipo == core::ftDate) std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
      else
        std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.Year, d.Month, d.Day, d.Hour,
                      d.Minute, d.Second, d.Millisecond);
      return std::string(texto);
    }
    case core::ftTime: {
      platform::TDateTime v = 0;
      if (!core::TryStrToDateTime(pValor, v)) v = 0;
      const double fracao = v.Value - std::floor(v.Value);
      if (fracao == 0 && anula && core::Trim(pValor).empty()) return std::nullopt;
      const auto d = platform::DecodeDateTime(fracao);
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
// The column set of rows: rows of one set share a statement and a block.
struct TFormaLinhaCarga {
  std::vector<const TColunaCarga*> Colunas;
  std::vector<const TColunaCarga*> DataHora;  // always the database's time
  std::vector<const TColunaCarga*> Chaves;
  std::string Assinatura;
};

struct TServicoCargaClass::TLinhaPreparada {
  const TFormaLinhaCarga* Forma = nullptr;
  std::vector<std::optional<std::string>> Valores;  // one per column of the set
  std::vector<std::string> ValoresChave;            // one per key column
  std::string Chave;                                // the key values, to keep a key once per block
  bool ChaveComoGravada = true;  // the written key values are the ones searched for
};

// The writer's lists, read once per call (the set-null columns and the key members), and
// the column sets met so far.
struct TServicoCargaClass::TRegrasGravacao {
  std::set<std::string> Anular;
  std::vector<std::string> Chaves;
  std::string Assinatura;  // the member the local signature is kept in
  std::unordered_map<std::string, std::unique_ptr<TFormaLinhaCarga>> Formas;
  // The lists by column of the table the rows go to: whether a column is set to NULL, and
  // the column of each key member (none when the table has no such column).
  const TEstruturaTabelaCarga* Estrutura = nullptr;
  std::vector<char> AnularColuna;
  std::vector<const TColunaCarga*> ColunasChave;
  // Reused for each row.
  std::vector<const core::TJSONValue*> Membros;
  TNomesMembrosCarga Nomes;
  TFormaLinhaCarga Forma;
  // The column set of the row before: rows mostly repeat it.
  const TFormaLinhaCarga* Anterior = nullptr;
  TRegrasGravacao(const std::string& pAlias, const std::string& pCamposSetarNulo, const std::string& pCamposWhere,
                  std::string_view pSufixoAssinatura)
      : Anular(ListaNomesCarga(pCamposSetarNulo)), Chaves(ListaOrdenadaCarga(pCamposWhere)),
        Assinatura(pAlias + std::string(pSufixoAssinatura)) {}
  void ConheceEstrutura(const TEstruturaTabelaCarga& pEstrutura) {
    if (Estrutura == &pEstrutura) return;
    Estrutura = &pEstrutura;
    AnularColuna.assign(pEstrutura.Colunas.size(), 0);
    for (size_t i = 0; i < pEstrutura.Colunas.size(); ++i)
      AnularColuna[i] = Anular.count(pEstrutura.Colunas[i].NomeUpper) ? 1 : 0;
    ColunasChave.clear();
    for (const auto& nome : Chaves) ColunasChave.push_back(pEstrutura.Coluna(nome));
  }
  const TFormaLinhaCarga* FormaAtual() {
    if (Anterior && Anterior->Assinatura == Forma.Assinatura) return Anterior;
    auto& f = Formas[Forma.Assinatura];
    if (!f) f = std::make_unique<TFormaLinhaCarga>(Forma);
    Anterior = f.get();
    return Anterior;
  }
};

// Rows and block storage of blocks already answered, taken again by the next rows instead of
// being freed and allocated anew for every block.
struct TServicoCargaClass::TReservaLinhas {
  // Never more than this many rows are kept.
  static constexpr size_t kMaximo = 4096;
  std::vector<TLinhaPreparada> Linhas;
  std::vector<std::pair<size_t, TLinhaPreparada>> Bloco;  // empty, its capacity kept
  std::string TextoCopia;
  TLinhaPreparada Toma() {
    if (Linhas.empty()) return {};
    TLinhaPreparada linha = std::move(Linhas.back());
    Linhas.pop_back();
    return linha;
  }
  void Devolve(std::vector<std::pair<size_t, TLinhaPreparada>>& pBloco) {
    for (auto& [i, linha] : pBloco) {
      if (Linhas.size() >= kMaximo) break;
      Linhas.push_back(std::move(linha));
    }
    pBloco.clear();
    if (pBloco.capacity() > Bloco.capacity()) Bloco.swap(pBloco);
  }
};

const TEstruturaTabelaCarga& TServicoCargaClass::EstruturaTabela(const std::string& pTabela) {
  if (FEstruturaTabela && FTabelaAnterior == pTabela) return *FEstruturaTabela;
  // A block still with the server is reported by the structure of its own table.
  ConcluiBlocoAdiado();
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
    c.DataHoraBanco = NomeDataHoraBanco(c.NomeUpper, FConvencoes);
    estrutura->Indice.emplace(c.NomeUpper, estrutura->Colunas.size());
    estrutura->Colunas.push_back(std::move(c));
  }
  FEstruturaTabela = std::move(estrutura);
  FTabelaAnterior = pTabela;
  return *FEstruturaTabela;
}

bool TServicoCargaClass::PreparaLinha(const TEstruturaTabelaCarga& pEstrutura, TRegrasGravacao& pRegras,
                                      core::TJSONValue& pJSON, TLinhaPreparada& pLinha) {
  // The local signature of a loaded row is always emptied.
  EsvaziaMembroCarga(pJSON, pRegras.Assinatura);

  pRegras.ConheceEstrutura(pEstrutura);
  auto& membros = pRegras.Membros;
  auto& forma = pRegras.Forma;
  forma.Colunas.clear();
  forma.DataHora.clear();
  forma.Chaves.clear();
  forma.Assinatura.clear();
  MembrosCarga(pEstrutura, pJSON, membros, pRegras.Nomes);
  // pLinha may come back from an earlier block: its values are written over in place, so the
  // texts keep their storage from row to row.
  auto& valores = pLinha.Valores;
  size_t escritos = 0;
  std::string texto;
  for (size_t i = 0; i < pEstrutura.Colunas.size(); ++i) {
    const TColunaCarga& coluna = pEstrutura.Colunas[i];
    if (coluna.DataHoraBanco) {
      forma.DataHora.push_back(&coluna);
      AcrescentaIndiceCarga(forma.Assinatura, '@', i);
      continue;
    }
    const core::TJSONValue* membro = membros[i];
    if (!membro) continue;
    std::string_view valor;
    if (membro->IsString()) valor = std::string_view(membro->GetString(), membro->GetStringLength());
    else {
      texto = TextoLiteralCarga(coluna.Tipo) ? TJSONUtil::ValueText(membro) : TextoNumeroCarga(*membro);
      valor = texto;
    }
    forma.Colunas.push_back(&coluna);
    if (escritos == valores.size()) valores.emplace_back();
    std::optional<std::string>& destino = valores[escritos++];
    ExigeValorGuardadoCarga(coluna, valor);
    if ((valor.empty() || valor == "0") && pRegras.AnularColuna[i]) destino.reset();
    else if (TextoLiteralCarga(coluna.Tipo)) {
      if (valor.empty() && !coluna.Obrigatoria) destino.reset();
      else if (destino) destino->assign(valor);
      else destino.emplace(valor);
    } else destino = ValorCampoCarga(coluna, std::string(valor), !coluna.Obrigatoria);
    AcrescentaIndiceCarga(forma.Assinatura, ',', i);
  }
  valores.resize(escritos);

  pLinha.Chave.clear();
  pLinha.ChaveComoGravada = true;
  size_t chaves = 0;
  for (const TColunaCarga* coluna : pRegras.ColunasChave) {
    const size_t indice = coluna ? static_cast<size_t>(coluna - pEstrutura.Colunas.data()) : 0;
    const core::TJSONValue* membro = coluna ? membros[indice] : nullptr;
    if (!membro) continue;
    texto = TextoLiteralCarga(coluna->Tipo) ? TJSONUtil::ValueText(membro) : TextoNumeroCarga(*membro);
    ExigeValorGuardadoCarga(*coluna, texto);
    if (!ChaveLegivelCarga(*coluna, texto))
      throw core::TVexollException("Valor de chave inválido para a coluna " + coluna->Nome + ": " + texto);
    // The key is searched for as it is, without the empty-is-NULL rule of the written values.
    std::string valor = *ValorCampoCarga(*coluna, std::move(texto), false);
    forma.Chaves.push_back(coluna);
    AcrescentaIndiceCarga(forma.Assinatura, '|', indice);
    pLinha.Chave += valor;
    pLinha.Chave += '\x1f';
    for (size_t i = 0; i < forma.Colunas.size(); ++i)
      if (forma.Colunas[i] == coluna && valores[i] != valor) pLinha.ChaveComoGravada = false;
    if (chaves == pLinha.ValoresChave.size()) pLinha.ValoresChave.push_back(std::move(valor));
    else pLinha.ValoresChave[chaves] = std::move(valor);
    ++chaves;
  }
  pLinha.ValoresChave.resize(chaves);
  pLinha.Forma = pRegras.FormaAtual();
  return !pLinha.Forma->Chaves.empty();
}

// Without a key the row cannot be found nor told apart: it is not written, and it is kept as
// a failed row so that it is not lost silently.
void TServicoCargaClass::RegistraLinhaSemChave(const core::TJSONValue& pJSON, const std::string& pTabela,
                                               const std::string& pCampoChave) {
  const std::string texto = TrataErro("ImportaJSON [tabela " + pTabela + "] sem condição definida para atualização.",
                                      TJSONUtil::ToString(&pJSON), pTabela);
  TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
  TrataInconsistencia(&pJSON, pTabela, texto, 'R', pCampoChave);
}

bool TServicoCargaClass::GravaLinha(const std::string& pTabela, const TLinhaPreparada& pLinha,
                                    const core::TJSONValue& pJSON, const std::string& pCampoChave) {
  const std::string tabela = core::IdentificadorSQL(FEstruturaTabela->Tabela);
  std::string set, colunas, valores, condicao;
  for (size_t i = 0; i < pLinha.Forma->Colunas.size(); ++i) {
    const std::string nome = core::IdentificadorSQL(pLinha.Forma->Colunas[i]->Nome);
    const std::string valor = pLinha.Valores[i] ? ":c" + std::to_string(i) : "NULL";
    set += (set.empty() ? "" : ", ") + nome + " = " + valor;
    colunas += (colunas.empty() ? "" : ", ") + nome;
    valores += (valores.empty() ? "" : ", ") + valor;
  }
  for (const auto* coluna : pLinha.Forma->DataHora) {
    const std::string nome = core::IdentificadorSQL(coluna->Nome);
    set += (set.empty() ? "" : ", ") + nome + " = current_timestamp";
    colunas += (colunas.empty() ? "" : ", ") + nome;
    valores += (valores.empty() ? "" : ", ") + std::string("current_timestamp");
  }
  for (size_t i = 0; i < pLinha.Forma->Chaves.size(); ++i)
    condicao += (condicao.empty() ? "" : " AND ") + core::IdentificadorSQL(pLinha.Forma->Chaves[i]->Nome) + " = :k" +
                std::to_string(i);
  if (set.empty()) {
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(TrataErro(
        "ImportaJSON [tabela " + pTabela + "] sem colunas definidas para atualização.", TJSONUtil::ToString(&pJSON),
        pTabela));
    return true;
  }

  const auto liga = [&](core::TDBQuery& q) {
    for (size_t i = 0; i < pLinha.Forma->Colunas.size(); ++i)
      if (auto* p = q.Params().FindParam("c" + std::to_string(i))) p->SetTexto(pLinha.Valores[i]);
    for (size_t i = 0; i < pLinha.Forma->Chaves.size(); ++i)
      if (auto* p = q.Params().FindParam("k" + std::to_string(i))) p->SetTexto(pLinha.ValoresChave[i]);
  };
  std::string comando = "UPDATE " + tabela + " SET " + set + " WHERE " + condicao;
  // In a transaction the caller left open, a refused statement aborts it on PostgreSQL and
  // every later statement with it: the row goes under a savepoint, so a refusal undoes only
  // the row, and the caller's work and the next rows go on.
  const bool sobSavepoint = FDB->InTransaction() && FDB->Conn()->BackendName() == "postgresql";
  const auto savepoint = [this](const char* pComando) {
    auto s = FDB->NewQuery();
    s->SQL().SetText(std::string(pComando) + " vx_linha_carga");
    s->ExecSQL();
  };
  try {
    FDB->StartTransaction();
    if (sobSavepoint) savepoint("SAVEPOINT");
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
    if (sobSavepoint) savepoint("RELEASE SAVEPOINT");
    GravaAcessoCommit();
    FDB->Commit();
    return true;
  } catch (const std::exception& e) {
    try {
      if (sobSavepoint && FDB->InTransaction()) savepoint("ROLLBACK TO SAVEPOINT");
      else if (FDB->InTransaction()) FDB->Rollback();
    } catch (...) {  // the row's own failure is the one recorded
      try {
        FDB->Rollback();
      } catch (...) {
      }
    }
    const std::string erro = MensagemErro("GravaLinha", e);
    const std::string texto = TrataErro("Erro ao realizar persistência de dados na TABELA[" + pTabela + "]",
                                        "ERRO[" + erro + "]\rSQL[" + comando + "]\rJSON[" +
                                            TJSONUtil::ToString(&pJSON) + "]",
                                        pTabela);
    TSituacaoImportacao::ObterInstancia()->SetUltimoErro(texto);
    if (ErroImportacaoEstrutural(e)) throw;
    TrataInconsistencia(&pJSON, pTabela, texto.empty() ? erro : texto, 'S', pCampoChave);
    return false;
  }
}

bool TServicoCargaClass::ImportaJSON(const std::string& pTabela, const std::string& pAlias,
                                     const std::string& pCamposSetarNulo, core::TJSONValue* pJSON,
                                     const std::string& pCamposWhere, const std::string& pCampoChave) {
  try {
    ConcluiBlocoAdiado();
    if (!pJSON || !TJSONUtil::IsObject(pJSON))
      throw core::TVexollException("JSON não inicializado para importação da Tabela \"" + pTabela + "\".");
    const auto& estrutura = EstruturaTabela(pTabela);
    TLinhaPreparada linha;
    TRegrasGravacao regras(pAlias, pCamposSetarNulo, pCamposWhere, FConvencoes.SufixoAssinatura);
    if (!PreparaLinha(estrutura, regras, *pJSON, linha)) {
      RegistraLinhaSemChave(*pJSON, pTabela, pCampoChave);
      return false;
    }
    return GravaLinha(pTabela, linha, *pJSON, pCampoChave);
  } catch (const std::exception& e) {
    FalhaOperacao("ImportaJSON TABELA[" + pTabela + "]", e, pTabela);
    if (dynamic_cast<const TValorNaoGuardadoCarga*>(&e)) TrataInconsistencia(pJSON, pTabela, e.what(), 'S', pCampoChave);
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

bool TServicoCargaClass::IniciaBloco(const std::vector<const TLinhaPreparada*>& pBloco,
                                     const std::string& pTextoCopia, bool pEsperaDisco, std::string& pTemporaria) {
  const TFormaLinhaCarga& modelo = *pBloco.front()->Forma;
  // Named after the column set; lower case, as the statements below fold it. The block's
  // statement is kept prepared under the same name, as long as the table.
  pTemporaria =
      "vx_carga_" + core::LowerCase(core::MD5(FEstruturaTabela->Tabela + modelo.Assinatura).substr(0, 20));
  std::vector<std::string> nomes;
  for (const auto* c : modelo.Colunas) nomes.push_back(c->Nome);
  try {
    if (!FTabelasTemporarias.count(pTemporaria)) {
      const std::string tabela = core::IdentificadorSQL(FEstruturaTabela->Tabela);
      std::string lista, listaStaging, set, colunasStaging, condicao, chaves, condicaoAtualizada;
      for (const auto* c : modelo.Colunas) {
        const std::string n = core::IdentificadorSQL(c->Nome);
        lista += (lista.empty() ? "" : ", ") + n;
        listaStaging += (listaStaging.empty() ? "" : ", ") + ("s." + n);
        set += (set.empty() ? "" : ", ") + n + " = s." + n;
        colunasStaging += (colunasStaging.empty() ? "" : ", ") + n;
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
        chaves += (chaves.empty() ? "" : ", ") + ("s." + n);
        condicaoAtualizada += (condicaoAtualizada.empty() ? "" : " AND ") + ("a." + n + " = s." + n);
      }
      // Made outside the block's transaction, so a refused block does not take it along.
      auto q = FDB->NewQuery();
      q->SQL().SetText("CREATE TEMP TABLE IF NOT EXISTS " + pTemporaria + " ON COMMIT DELETE ROWS AS SELECT " +
                       colunasStaging + " FROM " + tabela + " WITH NO DATA");
      q->ExecSQL();
      // One statement: the update, the insert of the staged keys the update did not find
      // (looked for among the updated keys rather than in the whole table again), and the
      // commit stamp of the environment row.
      // Only the last block of a call waits for the disk ($1): its commit also makes every
      // earlier block durable (the log is written in order), so when the call returns all its
      // rows are kept, and a crash before that loses only rows of a table the resume queries
      // again.
      core::PreparaComando(
          *FDB->Conn(), pTemporaria,
          "WITH atualizadas AS (UPDATE " + tabela + " t SET " + set + " FROM " + pTemporaria + " s WHERE " +
              condicao + " RETURNING " + chaves + "), inseridas AS (INSERT INTO " + tabela + " (" + lista +
              ") SELECT " + listaStaging + " FROM " + pTemporaria + " s WHERE NOT EXISTS (SELECT 1 FROM atualizadas a "
              "WHERE " + condicaoAtualizada + ")), acesso AS (UPDATE Ambiente SET " +
              std::string(FConvencoes.AmbienteAcessoCommit) + ") SELECT CASE WHEN $1::boolean THEN '' ELSE set_config('synchronous_commit', 'off', "
              "true) END");
      FTabelasTemporarias.emplace(pTemporaria, modelo.Assinatura);
    }
    FDB->ConcluiPendencia();
    FDB->Conn()->IniciaTransacaoEnviada();
    // The block's statement is planned again each time: a plan kept from the first blocks,
    // made while the table was small, scans the whole table for every block once it is big.
    // The table being loaded is in memory while its blocks come: priced at a disk's random
    // read, its index lost to a whole scan of the table (a hash join, read again for every
    // block) from a few tens of thousands of rows until several times that, and each block
    // took two to four times as long.
    // The transaction, the copy, the statement and the commit go as one command: the server
    // reads the rows and ends the block while the next one is prepared.
    core::EnviaCopiaTexto(*FDB->Conn(), "BEGIN", pTemporaria, nomes, pTextoCopia,
                          "SET LOCAL plan_cache_mode = force_custom_plan; SET LOCAL random_page_cost = 1.1; "
                          "EXECUTE " + pTemporaria + "(" + (pEsperaDisco ? "true" : "false") + "); COMMIT");
    return true;
  } catch (...) {
    DesfazBloco(pTemporaria);
    return false;
  }
}

bool TServicoCargaClass::TerminaBloco(const std::string& pTemporaria) {
  try {
    core::AguardaComando(*FDB->Conn());
    FDB->Conn()->ConcluiTransacaoEnviada();
    return true;
  } catch (...) {
    DesfazBloco(pTemporaria);
    return false;
  }
}

void TServicoCargaClass::DesfazBloco(const std::string& pTemporaria) {
  try {
    core::AguardaComando(*FDB->Conn());
  } catch (...) {  // the block is written again row by row, which reports what is wrong
  }
  try {
    if (FDB->InTransaction()) FDB->Rollback();
  } catch (...) {
  }
  // A new session (after a reconnection) has lost the table and the statement: the next
  // block makes them again.
  FTabelasTemporarias.erase(pTemporaria);
}

void TServicoCargaClass::AcompanhaCrescimento(size_t pLinhas) {
  // Below this the whole table is read about as fast as its index: gathering would not pay.
  constexpr double kMinimoAnaliseCarga = 5000;
  // Between two gatherings the planner scales the rows it knew by the table's pages, which
  // holds while the rows look alike; a table five times the size it was gathered at is
  // gathered again, in case they do not.
  constexpr double kCrescimentoAnaliseCarga = 4;
  if (!FEstruturaTabela || FDB->Conn()->BackendName() != "postgresql") return;
  const std::string& tabela = FEstruturaTabela->Tabela;
  const auto contadas = [&] {
    auto q = FDB->NewQuery();
    q->SQL().SetText("SELECT reltuples FROM pg_class WHERE relname = :tabela AND relkind IN ('r', 'p') "
                     "AND pg_table_is_visible(oid)");
    q->Params().ParamByName("tabela").SetAsString(tabela);
    q->Open();
    // -1: never counted since it was made or emptied.
    return q->Eof() ? 0.0 : std::max(0.0, q->Fields(0).AsFloat());
  };
  try {
    auto [item, nova] = FCrescimento.try_emplace(tabela);
    auto& crescimento = item->second;
    if (nova) crescimento.Conhecidas = contadas();
    crescimento.Gravadas += static_cast<int64_t>(pLinhas);
    if (static_cast<double>(crescimento.Gravadas) <
        std::max(kMinimoAnaliseCarga, kCrescimentoAnaliseCarga * crescimento.Conhecidas))
      return;
    auto q = FDB->NewQuery();
    // A user who does not own the table gets a warning and nothing else.
    q->SQL().SetText("ANALYZE " + core::IdentificadorSQL(tabela));
    q->ExecSQL();
    crescimento.Conhecidas = contadas();
    crescimento.Gravadas = 0;
  } catch (const std::exception&) {
    // Only the plans are at stake; a lost connection is reported by the next block.
  }
}

// A block sent to the server and not committed yet, with what reporting its rows needs: it
// may outlive the call that sent it, whose rows and rules it then keeps.
struct TServicoCargaClass::TBlocoAdiado {
  std::vector<std::pair<size_t, TLinhaPreparada>> Linhas;  // with their places in the call's rows
  std::vector<core::TJSONValue*> JSON;                     // each row's JSON, as Linhas
  std::shared_ptr<TRegrasGravacao> Regras;                 // holds the rows' column sets
  std::string Tabela, CampoChave, Temporaria;
  bool Duravel = false;  // its commit waits for the disk
  std::function<void(size_t pIndice, bool pGravado)> Conta;
};

void TServicoCargaClass::GravaBlocoLinhaALinha(TBlocoAdiado& pBloco) {
  bool algumaGravada = false;
  for (size_t j = 0; j < pBloco.Linhas.size(); ++j) {
    const bool ok = GravaLinha(pBloco.Tabela, pBloco.Linhas[j].second, *pBloco.JSON[j], pBloco.CampoChave);
    algumaGravada = algumaGravada || ok;
    pBloco.Conta(pBloco.Linhas[j].first, ok);
  }
  if (algumaGravada) FBlocosSemEspera = false;
}

void TServicoCargaClass::DescartaBlocoAdiado() {
  if (!FBlocoAdiado) return;
  if (FDB) FDB->DefinePendencia(nullptr);
  const auto bloco = std::move(FBlocoAdiado);
  FBlocoAdiado.reset();
  DesfazBloco(bloco->Temporaria);
}

core::TConexaoVexollPOSBancoDAO& TServicoCargaClass::ConexaoAoLadoDoBloco(
    std::optional<std::shared_ptr<core::TConexaoVexollPOSBancoDAO>>& pLateral) {
  if (FBlocoAdiado && !pLateral) {
    try {
      auto conexao = NovaConexaoCarga(*FBancodeDados);
      PlanosGenericosCarga(*conexao);
      pLateral = std::move(conexao);
    } catch (const std::exception&) {
      // Not tried again: the look-ups wait for the block instead.
      pLateral = nullptr;
    }
  }
  if (FBlocoAdiado && pLateral && *pLateral) return **pLateral;
  ConcluiBlocoAdiado();
  return *FDB;
}

void TServicoCargaClass::ConcluiBlocoAdiado() {
  if (!FBlocoAdiado) return;
  FDB->DefinePendencia(nullptr);
  const auto bloco = std::move(FBlocoAdiado);
  FBlocoAdiado.reset();
  if (TerminaBloco(bloco->Temporaria)) {
    FBlocosSemEspera = !bloco->Duravel;
    AcompanhaCrescimento(bloco->Linhas.size());
    for (const auto& [i, linha] : bloco->Linhas) bloco->Conta(i, true);
  } else GravaBlocoLinhaALinha(*bloco);
  if (!FReservaLinhas) FReservaLinhas = std::make_shared<TReservaLinhas>();
  FReservaLinhas->Devolve(bloco->Linhas);
}

size_t TServicoCargaClass::ImportaJSONLista(const std::string& pTabela, const std::string& pAlias,
                                            const std::string& pCamposSetarNulo,
                                            const std::vector<core::TJSONValue*>& pLinhas,
                                            const std::string& pCamposWhere, const std::string& pCampoChave,
                                            const std::function<void(size_t pIndice, bool pGravado)>& pAoGravar,
                                            size_t pTamanhoBloco, bool pEsperaDisco) {
  return GravaListaCarga(pTabela, pAlias, pCamposSetarNulo, pLinhas, pCamposWhere, pCampoChave, pAoGravar,
                         pTamanhoBloco, pEsperaDisco, false);
}

size_t TServicoCargaClass::ImportaJSONListaAdiando(const std::string& pTabela, const std::string& pAlias,
                                                   const std::string& pCamposSetarNulo,
                                                   const std::vector<core::TJSONValue*>& pLinhas,
                                                   const std::string& pCamposWhere, const std::string& pCampoChave,
                                                   const std::function<void(size_t pIndice, bool pGravado)>& pAoGravar,
                                                   size_t pTamanhoBloco) {
  return GravaListaCarga(pTabela, pAlias, pCamposSetarNulo, pLinhas, pCamposWhere, pCampoChave, pAoGravar,
                         pTamanhoBloco, false, true);
}

bool TServicoCargaClass::GravaLinhasArquivo(const std::string& pTabela, const std::string& pAlias,
                                            const std::string& pCamposSetarNulo, std::vector<core::TJSONValue*> pLinhas,
                                            const std::string& pCamposWhere, const std::string& pCampoChave,
                                            TAoGravarArquivo pAoGravar, bool pAdia) {
  const auto linhas = std::make_shared<const std::vector<core::TJSONValue*>>(std::move(pLinhas));
  const auto aoGravar = [linhas, pAoGravar = std::move(pAoGravar)](size_t pIndice, bool pGravado) {
    pAoGravar(*(*linhas)[pIndice], pIndice, pGravado);
  };
  if (!pAdia) {
    ImportaJSONLista(pTabela, pAlias, pCamposSetarNulo, *linhas, pCamposWhere, pCampoChave, aoGravar,
                     kTamanhoBlocoArquivo, false);
    return false;
  }
  ImportaJSONListaAdiando(pTabela, pAlias, pCamposSetarNulo, *linhas, pCamposWhere, pCampoChave, aoGravar,
                          kTamanhoBlocoArquivo);
  return BlocoAdiado();
}

size_t TServicoCargaClass::GravaListaCarga(const std::string& pTabela, const std::string& pAlias,
                                           const std::string& pCamposSetarNulo,
                                           const std::vector<core::TJSONValue*>& pLinhas,
                                           const std::string& pCamposWhere, const std::string& pCampoChave,
                                           const std::function<void(size_t pIndice, bool pGravado)>& pAoGravar,
                                           size_t pTamanhoBloco, bool pEsperaDisco, bool pAdia) {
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
  // and reports its own failure. A block left by the call before is in a transaction of
  // the writer's own.
  if (!estrutura || (!FBlocoAdiado && FDB->InTransaction())) {
    ConcluiBlocoAdiado();
    for (size_t i = 0; i < pLinhas.size(); ++i)
      conta(i, ImportaJSON(pTabela, pAlias, pCamposSetarNulo, pLinhas[i], pCamposWhere, pCampoChave));
    return gravadas;
  }

  const auto regras =
      std::make_shared<TRegrasGravacao>(pAlias, pCamposSetarNulo, pCamposWhere, FConvencoes.SufixoAssinatura);
  if (!FReservaLinhas) FReservaLinhas = std::make_shared<TReservaLinhas>();
  TReservaLinhas& reserva = *FReservaLinhas;
  using TBlocoCarga = std::vector<std::pair<size_t, TLinhaPreparada>>;
  // The rows waiting in the block, with their places in pLinhas.
  TBlocoCarga bloco;
  if (pTamanhoBloco == 0) pTamanhoBloco = 1;
  bloco.reserve(pTamanhoBloco);
  // The keys of the rows in the block, seen in those rows (the block never outgrows the room
  // reserved for it, so its rows stay in place); their nodes are kept from block to block.
  std::pmr::unsynchronized_pool_resource nosChaves;
  std::pmr::unordered_set<std::string_view> chavesBloco(&nosChaves);
  chavesBloco.reserve(pTamanhoBloco * 2);
  // The block the server is writing while the next one is prepared (FBlocoAdiado): nothing
  // else uses the connection, and no row is counted after it, until its answer is taken.
  const auto linhaALinha = [&](const TBlocoCarga& pBloco) {
    bool algumaGravada = false;
    for (const auto& [i, linha] : pBloco) {
      const bool ok = GravaLinha(pTabela, linha, *pLinhas[i], pCampoChave);
      algumaGravada = algumaGravada || ok;
      conta(i, ok);
    }
    if (algumaGravada) FBlocosSemEspera = false;
  };
  const auto terminaPendente = [&] { ConcluiBlocoAdiado(); };
  // Left by an error on its way out: the block's rows are not counted, and the connection
  // is free again.
  struct TDesfazPendente {
    TServicoCargaClass& Servico;
    bool Ativo = true;
    ~TDesfazPendente() {
      if (Ativo) Servico.DescartaBlocoAdiado();
    }
  } desfazPendente{*this};
  // The block waits in the server while the next rows are prepared; pEspera: its answer is
  // taken at once, before rows outside blocks are written or counted.
  const auto fechaBloco = [&](bool pUltimo, bool pEspera) {
    if (bloco.size() > 1) {
      std::vector<const TLinhaPreparada*> linhas;
      std::vector<const core::TLinhaCopia*> valores;
      linhas.reserve(bloco.size());
      valores.reserve(bloco.size());
      for (const auto& [i, linha] : bloco) {
        linhas.push_back(&linha);
        valores.push_back(&linha.Valores);
      }
      // Made while the server may still be writing the block before.
      std::string& texto = reserva.TextoCopia;
      core::TextoCopia(valores, bloco.front().second.Forma->Colunas.size(), texto);
      terminaPendente();
      const bool duravel = pUltimo && pEsperaDisco;
      std::string temporaria;
      if (IniciaBloco(linhas, texto, duravel, temporaria)) {
        auto pendente = std::make_shared<TBlocoAdiado>();
        pendente->Temporaria = std::move(temporaria);
        pendente->Duravel = duravel;
        pendente->Tabela = pTabela;
        pendente->CampoChave = pCampoChave;
        pendente->Regras = regras;
        pendente->Conta = conta;
        pendente->JSON.reserve(bloco.size());
        for (const auto& [i, linha] : bloco) pendente->JSON.push_back(pLinhas[i]);
        pendente->Linhas = std::move(bloco);
        FBlocoAdiado = std::move(pendente);
        // Whoever uses the connection next takes the block's answer first.
        FDB->DefinePendencia([this] { ConcluiBlocoAdiado(); });
        bloco = std::move(reserva.Bloco);
        reserva.Bloco = TBlocoCarga();
        bloco.clear();
        bloco.reserve(pTamanhoBloco);
      } else linhaALinha(bloco);
    } else {
      terminaPendente();
      linhaALinha(bloco);
    }
    bloco.clear();
    chavesBloco.clear();
    if (pEspera) terminaPendente();
  };
  for (size_t i = 0; i < pLinhas.size(); ++i) {
    core::TJSONValue* json = pLinhas[i];
    TLinhaPreparada linha = reserva.Toma();
    bool pronta = false;
    try {
      if (!json || !TJSONUtil::IsObject(json))
        throw core::TVexollException("JSON não inicializado para importação da Tabela \"" + pTabela + "\".");
      pronta = PreparaLinha(*estrutura, *regras, *json, linha);
    } catch (const std::exception& e) {
      fechaBloco(false, true);
      FalhaOperacao("ImportaJSON TABELA[" + pTabela + "]", e, pTabela);
      if (dynamic_cast<const TValorNaoGuardadoCarga*>(&e)) TrataInconsistencia(json, pTabela, e.what(), 'S', pCampoChave);
      conta(i, false);
      continue;
    }
    if (!pronta) {
      // Recorded after the rows before the block being filled, before that block.
      terminaPendente();
      RegistraLinhaSemChave(*json, pTabela, pCampoChave);
      fechaBloco(false, true);
      conta(i, false);
      continue;
    }
    // A key met twice waits for the next block: the second write must see the first.
    const bool cabe = bloco.empty() || (bloco.front().second.Forma == linha.Forma &&
                                        !chavesBloco.count(linha.Chave) && bloco.size() < pTamanhoBloco);
    const bool sozinha = !linha.ChaveComoGravada || linha.Forma->Colunas.empty();
    if (!cabe || sozinha) fechaBloco(false, sozinha);
    if (sozinha) {
      const bool ok = GravaLinha(pTabela, linha, *json, pCampoChave);
      if (ok) FBlocosSemEspera = false;
      conta(i, ok);
      continue;
    }
    bloco.emplace_back(i, std::move(linha));
    chavesBloco.insert(bloco.back().second.Chave);
  }
  fechaBloco(true, !pAdia);
  desfazPendente.Ativo = false;
  if (FBlocoAdiado) {
    // Reported after the return: only by what outlives the call.
    FBlocoAdiado->Conta = [situacao, pAoGravar](size_t i, bool ok) {
      if (!situacao->ImportandoInconsistencia()) situacao->AtualizaRegistroAtual();
      if (pAoGravar) pAoGravar(i, ok);
    };
    return gravadas;
  }
  // Rows the call reports written are on disk when it returns.
  if (pEsperaDisco) GravaBlocosEmDisco(pTabela);
  return gravadas;
}

void TServicoCargaClass::GravaBlocosEmDisco(const std::string& pTabela) {
  ConcluiBlocoAdiado();
  if (!FBlocosSemEspera) return;
  try {
    // The log is written in order: this commit's wait covers every block before it.
    ExecutaNaTransacao(FDB, [this] { GravaAcessoCommit(); });
    FBlocosSemEspera = false;
  } catch (const std::exception& e) {
    FalhaOperacao("ImportaJSON TABELA[" + pTabela + "]", e, pTabela);
  }
}

}  // namespace vx::dataload
