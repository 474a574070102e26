#pragma once
// TSqlAdd: builds a statement line by line over a query or a stored procedure and sets its
// parameters with the value's type, or null when asked. Values always travel as
// parameters; the formatting form of Add is for the program's own fixed pieces of text
// (numbers, column lists), never for text that comes from outside.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/db/db_dataset.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::core {

// A date without its time of day, for the date form of SetParam.
struct TDate {
  platform::TDateTime Value;
};

// The value kinds a variant parameter can carry; monostate is "empty", nullptr_t "null".
using TVariant = std::variant<std::monostate, std::nullptr_t, int8_t, int16_t, int32_t, uint8_t, uint16_t, uint32_t,
                              int64_t, uint64_t, float, double, platform::Currency, platform::TDateTime, bool,
                              std::string>;

// Printf-like formatting of %s, %d, %u, %x, %f, %g, %e and %% with optional flags, width
// and precision ("%5.2f", "%-10s"); an argument of the wrong kind or a missing one raises.
using TFormatArg = std::variant<int64_t, double, std::string>;
std::string FormatSQL(const std::string& pFormato, const std::vector<TFormatArg>& pArgs);

class TSqlAdd {
 public:
  // Keeps the query and clears its SQL text; with pSQLInList the lines wait in a list
  // until MoveToQuery.
  TSqlAdd(std::shared_ptr<TDBDataSet> Query, bool pSQLInList);
  // Keeps the stored procedure, clears its SQL text and names the procedure.
  TSqlAdd(std::shared_ptr<TDBStoredProc> Query, const std::string& pStoredProcName);
  TSqlAdd(std::shared_ptr<TDBStoredProc> Query, const char* pStoredProcName)
      : TSqlAdd(std::move(Query), std::string(pStoredProcName ? pStoredProcName : "")) {}
  static std::shared_ptr<TSqlAdd> CriaSqlAdd(std::shared_ptr<TDBDataSet> Query, bool pSQLInList);
  static std::shared_ptr<TSqlAdd> CriaSqlAdd(std::shared_ptr<TDBStoredProc> Query, const std::string& pStoredProcName);
  static std::shared_ptr<TSqlAdd> CriaSqlAdd(std::shared_ptr<TDBStoredProc> Query, const char* pStoredProcName) {
    return CriaSqlAdd(std::move(Query), std::string(pStoredProcName ? pStoredProcName : ""));
  }

  // Appends a line; raises "Método não permitido para TUniStoredProc." on a procedure.
  void Add(const std::string& Expressao);
  void Add(const std::string& Expressao, bool Inserir);
  template <class... A>
  void Add(const std::string& Expressao, bool Inserir, const A&... Args) {
    if (Inserir) Add(FormatSQL(Expressao, {ArgFormato(Args)...}));
  }
  void MoveToQuery();
  void ClearSQL();

  void NewParamStringIn(const std::string& pNome);
  void NewParamStringOut(const std::string& pNome);
  void NewParamIntegerIn(const std::string& pNome);
  void NewParamIntegerOut(const std::string& pNome);
  void NewParamDateTimeIn(const std::string& pNome);
  void NewParamDateTimeOut(const std::string& pNome);
  void NewParamDateIn(const std::string& pNome);
  void NewParamDateOut(const std::string& pNome);
  void NewParamCurrencyIn(const std::string& pNome);
  void NewParamCurrencyOut(const std::string& pNome);
  void NewParamBooleanIn(const std::string& pNome);
  void NewParamBooleanOut(const std::string& pNome);
  void NewParamFloatIn(const std::string& pNome);
  void NewParamFloatOut(const std::string& pNome);

  // Each form does nothing when the statement has no parameter of that name; the flag
  // makes a zero (or an empty text) null.
  void SetParam(const std::string& pNome, int32_t pValor, bool pAnulaZero = false);
  void SetParam(const std::string& pNome, const std::string& pValor, bool pAnulaVazio = false);
  void SetParam(const std::string& pNome, const char* pValor, bool pAnulaVazio = false);
  void SetParam(const std::string& pNome, int64_t pValor, bool pAnulaZero = false);
  void SetParam(const std::string& pNome, platform::Currency pValor, bool pAnulaZero = false);
  void SetParam(const std::string& pNome, platform::TDateTime pValor, bool pAnulaZero = false);
  void SetParam(const std::string& pNome, TDate pValor, bool pAnulaZero = false);
  void SetParam(const std::string& pNome, bool pValor);
  // Null when pAnulaZero and the value rounded to 4 decimals is 0.
  void SetParam(const std::string& pNome, double pValor, bool pAnulaZero = false);
  // The bytes of a stream, as a binary value.
  void SetParam(const std::string& pNome, const std::vector<uint8_t>& pStream);
  // Dispatched by the value's kind; an empty or null variant sets nothing and logs
  // "Tipo de "Variant" não esperado "Campo: <nome>" - "Valor: <valor>"".
  void SetParam(const std::string& pNome, const TVariant& pValor, bool pAnulaZero);

  void ClearValueParam();
  // Nothing for a query; raises the procedure text for a stored procedure.
  void Clipbrd(const std::string& Mensagem);

  const std::vector<std::string>& SQLList() const { return FSQLList; }
  bool SQLInList() const { return FSQLInList; }

 private:
  static TFormatArg ArgFormato(const std::string& v) { return v; }
  static TFormatArg ArgFormato(const char* v) { return std::string(v ? v : ""); }
  static TFormatArg ArgFormato(double v) { return v; }
  static TFormatArg ArgFormato(float v) { return static_cast<double>(v); }
  template <class I>
  static TFormatArg ArgFormato(I v)
    requires std::is_integral_v<I>
  {
    return static_cast<int64_t>(v);
  }

  bool EhStoredProc() const { return FStoredProc != nullptr; }
  TDBParam* Param(const std::string& pNome) const;
  void NovoParam(const std::string& pNome, TFieldType pTipo, TParamType pDirecao);

  std::shared_ptr<TDBDataSet> FQuery;
  std::shared_ptr<TDBStoredProc> FStoredProc;
  bool FSQLInList = false;
  std::vector<std::string> FSQLList;
};

}  // namespace vx::core
