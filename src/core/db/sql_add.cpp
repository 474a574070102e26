/*
 * Collects the text of a statement and binds typed values to its parameters. Lines go straight
 * into the query or wait in a list until MoveToQuery, depending on the flag given at construction,
 * and for a stored procedure only the name and the parameters matter. Each SetParam form looks its
 * parameter up by name, fixes the data type and then stores the value or null; the variant form
 * picks one of the others. FormatSQL is independent of that state and only turns a format and its
 * arguments into text.
 */
#include "core/db/sql_add.h"

#include <cmath>
#include <cstdio>

#include "core/settings/format_settings.h"
#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"

namespace vx::core {

namespace {

constexpr const char* kProcedimentoNaoPermitido = "Método não permitido para TUniStoredProc.";

}  // namespace

// Copies plain text through and rebuilds each % item as a printf specification of its own, taking
// arguments strictly from left to right. Arguments left over at the end are ignored. For example,
// "%5.2f" with 3.14159 collects "%5.2", adds "f" and yields " 3.14".
std::string FormatSQL(const std::string& pFormato, const std::vector<TFormatArg>& pArgs) {
  std::string r;
  size_t arg = 0;
  for (size_t i = 0; i < pFormato.size(); ++i) {
    if (pFormato[i] != '%') {
      r += pFormato[i];
      continue;
    }
    // A doubled percent sign yields one and consumes no argument.
    if (i + 1 < pFormato.size() && pFormato[i + 1] == '%') {
      r += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    std::string spec = "%";
    while (j < pFormato.size() && std::string("-+ 0#").find(pFormato[j]) != std::string::npos) spec += pFormato[j++];
    while (j < pFormato.size() && std::isdigit(static_cast<unsigned char>(pFormato[j]))) spec += pFormato[j++];
    if (j < pFormato.size() && pFormato[j] == '.') {
      spec += pFormato[j++];
      while (j < pFormato.size() && std::isdigit(static_cast<unsigned char>(pFormato[j]))) spec += pFormato[j++];
    }
    // Reached when the text ends before a type letter, as with a lone % at the end.
    if (j >= pFormato.size()) throw TVexollException("Formato inválido: \"" + pFormato + "\"");
    const char tipo = static_cast<char>(std::tolower(static_cast<unsigned char>(pFormato[j])));
    if (arg >= pArgs.size()) throw TVexollException("Argumentos insuficientes para o formato \"" + pFormato + "\"");
    const TFormatArg& a = pArgs[arg++];
    char buf[512];
    if (tipo == 's') {
      const std::string* s = std::get_if<std::string>(&a);
      // Numbers are accepted for %s too, so the integer 7 becomes "7" before width and precision
      // apply.
      std::string texto = s ? *s : std::holds_alternative<int64_t>(a) ? std::to_string(std::get<int64_t>(a))
                                                                       : FloatToStr(std::get<double>(a));
      // Width and precision apply to the text as printf would.
      std::string fmt = spec + "s";
      // The first call only measures, so text of any length fits. The extra byte holds the
      // terminator snprintf writes, and pop_back removes it again.
      const int n = std::snprintf(nullptr, 0, fmt.c_str(), texto.c_str());
      std::string saida(static_cast<size_t>(n) + 1, '\0');
      std::snprintf(saida.data(), saida.size(), fmt.c_str(), texto.c_str());
      saida.pop_back();
      r += saida;
    } else if (tipo == 'd' || tipo == 'u' || tipo == 'x') {
      // A double is refused here, not truncated, while the floating types below do accept an
      // integer.
      if (!std::holds_alternative<int64_t>(a))
        throw TVexollException("Argumento inválido para %" + std::string(1, tipo) + " no formato \"" + pFormato + "\"");
      // The ll modifier must match the long long argument. Hexadecimal comes out in capitals, so
      // 255 with %x gives FF.
      std::snprintf(buf, sizeof buf, (spec + "ll" + (tipo == 'x' ? "X" : tipo == 'u' ? "u" : "d")).c_str(),
                    static_cast<long long>(std::get<int64_t>(a)));
      r += buf;
    } else if (tipo == 'f' || tipo == 'g' || tipo == 'e' || tipo == 'n' || tipo == 'm') {
      double v = 0;
      if (const auto* d = std::get_if<double>(&a)) v = *d;
      else if (const auto* n = std::get_if<int64_t>(&a)) v = static_cast<double>(*n);
      else throw TVexollException("Argumento inválido para %" + std::string(1, tipo) + " no formato \"" + pFormato + "\"");
      const char conv = tipo == 'g' ? 'g' : tipo == 'e' ? 'e' : 'f';
      // Without a stated precision printf would show six decimals; here 1.5 with %f gives 1.50.
      if (tipo != 'g' && tipo != 'e' && spec.find('.') == std::string::npos) spec += ".2";
      std::snprintf(buf, sizeof buf, (spec + conv).c_str(), v);
      r += buf;
    } else {
      throw TVexollException("Formato inválido: \"" + pFormato + "\"");
    }
    // Leaves i on the type letter, and the loop's own increment then steps past it.
    i = j;
  }
  return r;
}

TSqlAdd::TSqlAdd(std::shared_ptr<TDBDataSet> Query, bool pSQLInList) : FQuery(std::move(Query)), FSQLInList(pSQLInList) {
  // A procedure handed over as a plain dataset is still recognised, so Add and MoveToQuery refuse
  // it as well.
  FStoredProc = std::dynamic_pointer_cast<TDBStoredProc>(FQuery);
  if (FQuery) FQuery->SQL().Clear();
}

// FQuery copies the pointer before FStoredProc takes it over. Members are initialised in the order
// the class declares them, so swapping those two fields would leave FQuery empty.
TSqlAdd::TSqlAdd(std::shared_ptr<TDBStoredProc> Query, const std::string& pStoredProcName)
    : FQuery(Query), FStoredProc(std::move(Query)), FSQLInList(false) {
  if (FStoredProc) {
    FStoredProc->SQL().Clear();
    FStoredProc->StoredProcName = pStoredProcName;
  }
}

std::shared_ptr<TSqlAdd> TSqlAdd::CriaSqlAdd(std::shared_ptr<TDBDataSet> Query, bool pSQLInList) {
  return std::make_shared<TSqlAdd>(std::move(Query), pSQLInList);
}

std::shared_ptr<TSqlAdd> TSqlAdd::CriaSqlAdd(std::shared_ptr<TDBStoredProc> Query, const std::string& pStoredProcName) {
  return std::make_shared<TSqlAdd>(std::move(Query), pStoredProcName);
}

void TSqlAdd::Add(const std::string& Expressao) {
  if (EhStoredProc()) throw TVexollException(kProcedimentoNaoPermitido);
  if (FSQLInList) FSQLList.push_back(Expressao);
  else if (FQuery) FQuery->SQL().Add(Expressao);
}

void TSqlAdd::Add(const std::string& Expressao, bool Inserir) {
  if (Inserir) Add(Expressao);
}

void TSqlAdd::MoveToQuery() {
  if (EhStoredProc()) throw TVexollException(kProcedimentoNaoPermitido);
  // Without the line list the lines already went straight into the query.
  if (!FQuery || !FSQLInList) return;
  // Clearing first lets a repeated call replace the text instead of doubling it. The list itself
  // is kept, so lines added later go out together with the earlier ones.
  FQuery->SQL().Clear();
  for (const auto& l : FSQLList) FQuery->SQL().Add(l);
}

void TSqlAdd::ClearSQL() {
  FSQLList.clear();
  if (FQuery) FQuery->SQL().Clear();
}

// The NewParam forms all end here and differ only in type and direction; with no query nothing is
// created.
void TSqlAdd::NovoParam(const std::string& pNome, TFieldType pTipo, TParamType pDirecao) {
  if (FQuery) FQuery->Params().Add(pNome, pTipo, pDirecao);
}

void TSqlAdd::NewParamStringIn(const std::string& pNome) { NovoParam(pNome, ftString, ptInput); }
void TSqlAdd::NewParamStringOut(const std::string& pNome) { NovoParam(pNome, ftString, ptOutput); }
void TSqlAdd::NewParamIntegerIn(const std::string& pNome) { NovoParam(pNome, ftInteger, ptInput); }
void TSqlAdd::NewParamIntegerOut(const std::string& pNome) { NovoParam(pNome, ftInteger, ptOutput); }
void TSqlAdd::NewParamDateTimeIn(const std::string& pNome) { NovoParam(pNome, ftDateTime, ptInput); }
void TSqlAdd::NewParamDateTimeOut(const std::string& pNome) { NovoParam(pNome, ftDateTime, ptOutput); }
void TSqlAdd::NewParamDateIn(const std::string& pNome) { NovoParam(pNome, ftDate, ptInput); }
void TSqlAdd::NewParamDateOut(const std::string& pNome) { NovoParam(pNome, ftDate, ptOutput); }
void TSqlAdd::NewParamCurrencyIn(const std::string& pNome) { NovoParam(pNome, ftCurrency, ptInput); }
void TSqlAdd::NewParamCurrencyOut(const std::string& pNome) { NovoParam(pNome, ftCurrency, ptOutput); }
void TSqlAdd::NewParamBooleanIn(const std::string& pNome) { NovoParam(pNome, ftBoolean, ptInput); }
void TSqlAdd::NewParamBooleanOut(const std::string& pNome) { NovoParam(pNome, ftBoolean, ptOutput); }
void TSqlAdd::NewParamFloatIn(const std::string& pNome) { NovoParam(pNome, ftFloat, ptInput); }
void TSqlAdd::NewParamFloatOut(const std::string& pNome) { NovoParam(pNome, ftFloat, ptOutput); }

// Null stands for both a missing query and an unknown name, so the SetParam forms need one check.
TDBParam* TSqlAdd::Param(const std::string& pNome) const {
  return FQuery ? FQuery->Params().FindParam(pNome) : nullptr;
}

void TSqlAdd::SetParam(const std::string& pNome, int32_t pValor, bool pAnulaZero) {
  if (auto* p = Param(pNome)) {
    // The type is set before the value is decided, so a null is also given its type.
    p->DataType = ftInteger;
    if (pAnulaZero && pValor == 0) p->Clear();
    else p->SetAsInteger(pValor);
  }
}

void TSqlAdd::SetParam(const std::string& pNome, const std::string& pValor, bool pAnulaVazio) {
  if (auto* p = Param(pNome)) {
    p->DataType = ftString;
    if (pAnulaVazio && pValor.empty()) p->Clear();
    else p->SetAsString(pValor);
  }
}

void TSqlAdd::SetParam(const std::string& pNome, const char* pValor, bool pAnulaVazio) {
  // A null pointer counts as empty text. This overload also keeps a string literal from choosing
  // the bool form, since C++ prefers the pointer-to-bool conversion over building a std::string.
  SetParam(pNome, std::string(pValor ? pValor : ""), pAnulaVazio);
}

void TSqlAdd::SetParam(const std::string& pNome, int64_t pValor, bool pAnulaZero) {
  if (auto* p = Param(pNome)) {
    p->DataType = ftLargeint;
    if (pAnulaZero && pValor == 0) p->Clear();
    else p->SetAsLargeInt(pValor);
  }
}

void TSqlAdd::SetParam(const std::string& pNome, platform::Currency pValor, bool pAnulaZero) {
  if (auto* p = Param(pNome)) {
    p->DataType = ftCurrency;
    if (pAnulaZero && pValor.Raw() == 0) p->Clear();
    else p->SetAsCurrency(pValor);
  }
}

void TSqlAdd::SetParam(const std::string& pNome, platform::TDateTime pValor, bool pAnulaZero) {
  if (auto* p = Param(pNome)) {
    p->DataType = ftDateTime;
    if (pAnulaZero && pValor.Value == 0) p->Clear();
    else p->SetAsDateTime(pValor);
  }
}

void TSqlAdd::SetParam(const std::string& pNome, TDate pValor, bool pAnulaZero) {
  if (auto* p = Param(pNome)) {
    p->DataType = ftDate;
    if (pAnulaZero && pValor.Value.Value == 0) p->Clear();
    else p->SetAsDate(pValor.Value);
  }
}

void TSqlAdd::SetParam(const std::string& pNome, bool pValor) {
  // There is no null flag here: false is a value of its own.
  if (auto* p = Param(pNome)) p->SetAsBoolean(pValor);
}

void TSqlAdd::SetParam(const std::string& pNome, double pValor, bool pAnulaZero) {
  if (auto* p = Param(pNome)) {
    p->DataType = ftFloat;
    // Rounding serves only the zero test. With the flag on, 0.00004 becomes null, while 1.23456 is
    // stored unrounded.
    if (pAnulaZero && RoundWithDec(4, pValor) == 0) p->Clear();
    else p->SetAsFloat(pValor);
  }
}

void TSqlAdd::SetParam(const std::string& pNome, const std::vector<uint8_t>& pStream) {
  // Copying by iterator range keeps zero bytes, which would end a C string.
  if (auto* p = Param(pNome)) p->SetAsBlob(std::string(pStream.begin(), pStream.end()));
}

void TSqlAdd::SetParam(const std::string& pNome, const TVariant& pValor, bool pAnulaZero) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Returning without a SetParam call means the parameter keeps whatever value it had
        // before.
        if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::nullptr_t>) {
          try {
            RegistraLog(std::string("Tipo de \"Variant\" não esperado \"Campo: ") + pNome + "\" - \"Valor: " + "\"");
          } catch (...) {  // the log never fails its caller
          }
        } else if constexpr (std::is_same_v<T, bool>) {
          // Must precede the integral branch, because bool is an integral type in C++ and would
          // otherwise be bound as an integer.
          SetParam(pNome, v);
        } else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
          // uint32_t travels as 64 bits because its upper half, from 2147483648 on, does not fit
          // int32_t.
          SetParam(pNome, static_cast<int64_t>(v), pAnulaZero);
        } else if constexpr (std::is_integral_v<T>) {
          SetParam(pNome, static_cast<int32_t>(v), pAnulaZero);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          // Floating values are bound as currency here, unlike in the double form, so 1.23456 is
          // rounded to 1.2346 first.
          SetParam(pNome, platform::Currency::FromDouble(RoundWithDec(4, static_cast<double>(v))), pAnulaZero);
        } else if constexpr (std::is_same_v<T, platform::Currency>) {
          SetParam(pNome, v, pAnulaZero);
        } else if constexpr (std::is_same_v<T, platform::TDateTime>) {
          SetParam(pNome, v, pAnulaZero);
        } else {
          // Only text is left at this point. Empty text becomes null whatever pAnulaZero says.
          SetParam(pNome, v, true);
        }
      },
      pValor);
}

void TSqlAdd::ClearValueParam() {
  if (!FQuery) return;
  auto& params = FQuery->Params();
  // Clears output parameters along with input ones, and leaves the SQL text and the line list
  // alone.
  for (int i = 0; i < params.Count(); ++i) params.Items(i).Clear();
}

void TSqlAdd::Clipbrd(const std::string&) {
  if (EhStoredProc()) throw TVexollException(kProcedimentoNaoPermitido);
}

}  // namespace vx::core
