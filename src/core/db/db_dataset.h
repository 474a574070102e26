#pragma once
// Queries, stored procedures and scripts over a TDBConnection. SQL text names its
// parameters as ":name"; every value travels as a bound parameter, never inside the text.
// An opened query holds all its rows in memory and walks them with a cursor, so the
// connection is free for other statements while the rows are read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/db/db_connection.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::core {

enum TFieldType {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftLargeint,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,  // exact decimal
  ftDate,
  ftTime,
  ftDateTime,
  ftTimeStamp,  // date-time with time zone
  ftBlob,
  ftMemo,
};

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

// The lines of a statement; the owning data set notices every change.
class TSQLLines {
 public:
  void Add(const std::string& pLinha);
  void Clear();
  // Each line followed by LF.
  std::string Text() const;
  void SetText(const std::string& pTexto);
  int Count() const { return static_cast<int>(FLinhas.size()); }
  const std::string& operator[](int i) const { return FLinhas.at(static_cast<size_t>(i)); }
  const std::vector<std::string>& Linhas() const { return FLinhas; }
  uint64_t Versao() const { return FVersao; }

 private:
  std::vector<std::string> FLinhas;
  uint64_t FVersao = 0;
};

// A named parameter. Setting a value through an As* setter also sets the data type.
class TDBParam {
 public:
  explicit TDBParam(std::string pNome, TFieldType pTipo = ftUnknown, TParamType pDirecao = ptUnknown)
      : Name(std::move(pNome)), DataType(pTipo), ParamType(pDirecao) {}

  std::string Name;
  TFieldType DataType;
  TParamType ParamType;

  bool IsNull() const { return !FValor.has_value(); }
  // Back to null, keeping the data type.
  void Clear() { FValor.reset(); }

  void SetAsString(const std::string& v);
  void SetAsInteger(int32_t v);
  void SetAsLargeInt(int64_t v);
  void SetAsFloat(double v);
  void SetAsCurrency(platform::Currency v);
  void SetAsDateTime(platform::TDateTime v);
  void SetAsDate(platform::TDateTime v);
  void SetAsBoolean(bool v);
  void SetAsBlob(const std::string& bytes);

  // The value in the canonical text the statements bind: '.' decimals, ISO dates,
  // "true"/"false"; none when null.
  const std::optional<std::string>& Texto() const { return FValor; }
  void SetTexto(std::optional<std::string> v) { FValor = std::move(v); }

  std::string AsString() const;
  int64_t AsLargeInt() const;
  double AsFloat() const;

 private:
  std::optional<std::string> FValor;
};

// The parameters of a statement, found by name without regard to case.
class TDBParams {
 public:
  int Count() const { return static_cast<int>(FItens.size()); }
  TDBParam& Items(int i) const { return *FItens.at(static_cast<size_t>(i)); }
  // None when absent.
  TDBParam* FindParam(const std::string& pNome) const;
  // Raises EDatabaseError when absent.
  TDBParam& ParamByName(const std::string& pNome) const;
  TDBParam& Add(const std::string& pNome, TFieldType pTipo, TParamType pDirecao);
  void Clear() { FItens.clear(); }
  // Keeps the parameters named in pNomes, in that order, reusing the existing ones.
  void Sincroniza(const std::vector<std::string>& pNomes);

 private:
  std::vector<std::shared_ptr<TDBParam>> FItens;
};

class TDBDataSet;

// A column of an open data set; its value is the current row's.
class TDBField {
 public:
  TDBField(TDBDataSet& pDataSet, int pIndice, std::string pNome, TFieldType pTipo)
      : Name(std::move(pNome)), DataType(pTipo), FDataSet(pDataSet), FIndice(pIndice) {}

  const std::string Name;
  const TFieldType DataType;
  int Index() const { return FIndice; }
  // Whether the column refuses nulls (known for PostgreSQL table columns).
  bool Required() const;

  bool IsNull() const;
  // Texts as stored; numbers and dates in the process format settings; Booleans "True"
  // or "False"; null as the empty text.
  std::string AsString() const;
  int32_t AsInteger() const;
  int64_t AsLargeInt() const;
  double AsFloat() const;
  platform::Currency AsCurrency() const;
  platform::TDateTime AsDateTime() const;
  bool AsBoolean() const;
  // The raw bytes of a binary column.
  std::string AsBytes() const;

 private:
  const std::optional<std::string>& Valor() const;
  TDBDataSet& FDataSet;
  int FIndice;
};

class TDBDataSet {
 public:
  explicit TDBDataSet(std::shared_ptr<TDBConnection> pConn = nullptr);
  virtual ~TDBDataSet();
  TDBDataSet(const TDBDataSet&) = delete;
  TDBDataSet& operator=(const TDBDataSet&) = delete;

  std::shared_ptr<TDBConnection> Connection;
  std::map<std::string, std::string> SpecificOptions;
  bool CachedUpdates = false;
  bool ReadOnly = false;
  bool RequiredFieldsEnforced = true;

  TSQLLines& SQL() { return FSQL; }
  const TSQLLines& SQL() const { return FSQL; }
  // The parameters named in the SQL text (for a stored procedure, the ones added).
  TDBParams& Params();

  // Runs the statement and keeps its rows; the cursor is on the first row.
  void Open();
  void Close();
  bool Active() const { return FAtivo; }
  // Runs a statement that returns no rows.
  void ExecSQL();
  int64_t RowsAffected() const { return FLinhasAfetadas; }

  bool Eof() const;
  bool Bof() const;
  void First();
  void Next();
  void Prior();
  void Last();
  int RecordCount() const { return static_cast<int>(FLinhas.size()); }
  bool IsEmpty() const { return FLinhas.empty(); }
  int RecNo() const { return FCursor; }

  int FieldCount() const { return static_cast<int>(FCampos.size()); }
  TDBField& Fields(int i) const { return *FCampos.at(static_cast<size_t>(i)); }
  // The first column of that name, case ignored; none when absent.
  TDBField* FindField(const std::string& pNome) const;
  // Raises EDatabaseError "Campo \"nome\" não encontrado." when absent.
  TDBField& FieldByName(const std::string& pNome) const;

 protected:
  // The statement text that runs and the parameters in the order of their placeholders.
  virtual std::string TextoExecucao(std::vector<TDBParam*>& pUsos);
  virtual bool ParamsDoTexto() const { return true; }
  void Executa(bool pComLinhas);

 private:
  friend class TDBField;
  struct Coluna {
    uint32_t Tabela = 0;  // PostgreSQL table and column the value comes from, 0 when none
    int ColunaTabela = 0;
    mutable std::optional<bool> Obrigatoria;
  };

  void SincronizaParams();
  bool ColunaObrigatoria(int i) const;
  const std::optional<std::string>& ValorAtual(int i) const;

  TSQLLines FSQL;
  TDBParams FParams;
  uint64_t FVersaoParams = ~uint64_t{0};
  bool FAtivo = false;
  int64_t FLinhasAfetadas = -1;
  std::vector<std::unique_ptr<TDBField>> FCampos;
  std::vector<Coluna> FColunas;
  std::vector<std::vector<std::optional<std::string>>> FLinhas;
  int FCursor = 0;
  bool FEof = true;
  bool FBof = true;
};

class TDBQuery : public TDBDataSet {
 public:
  using TDBDataSet::TDBDataSet;
};

// A stored procedure (a PostgreSQL function): Params are added by the caller; ExecProc
// calls it with the input parameters and fills the output ones from its first row.
class TDBStoredProc : public TDBDataSet {
 public:
  using TDBDataSet::TDBDataSet;
  std::string StoredProcName;
  void ExecProc();

 protected:
  std::string TextoExecucao(std::vector<TDBParam*>& pUsos) override;
  bool ParamsDoTexto() const override { return false; }
};

// Several statements separated by ';' run one after the other.
class TDBScript {
 public:
  explicit TDBScript(std::shared_ptr<TDBConnection> pConn = nullptr) : Connection(std::move(pConn)) {}
  std::shared_ptr<TDBConnection> Connection;
  TSQLLines& SQL() { return FSQL; }
  void Execute();

 private:
  TSQLLines FSQL;
};

// The statements of a script: split at ';' outside quotes, comments and dollar quotes;
// blank statements dropped.
std::vector<std::string> SeparaComandosSQL(const std::string& pTexto);
// The ":name" placeholders of a statement in order (quotes, comments and "::" casts
// skipped), and the text with each placeholder renamed ":p1", ":p2"...
std::vector<std::string> ParametrosSQL(const std::string& pTexto, std::string* pTextoPosicional = nullptr);

}  // namespace vx::core
