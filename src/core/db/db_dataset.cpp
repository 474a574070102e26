/*
 * Runs SQL with named parameters and keeps the whole answer in memory as optional texts, which the
 * fields convert when they are read. The SQL lines carry a version number, and the parameter list
 * is rebuilt from the text when that number has moved. An execution turns :name into positional
 * marks, binds one value per use, copies columns and rows out of the library and sets the cursor
 * before the first read. Fields hold no value of their own: they ask the data set for their column
 * in the current row, so they live only until the next Close or execution. Stored procedures reuse
 * the same path with a generated call text, while scripts are split into commands and sent one by
 * one without parameters.
 */
#include "core/db/db_dataset.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "core/db/db_connection_impl.h"
#include "core/settings/format_settings.h"
#include "core/functions.h"
#include "platform/text.h"

namespace vx::core {

namespace {

using platform::Currency;
using platform::SameText;
using platform::TDateTime;

// The cast matters: the ctype functions are undefined for negative values, which a plain char
// holds for bytes of accented UTF-8 letters where char is signed.
bool InicioDeNome(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ParteDeNome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Length of a PostgreSQL dollar-quote tag ("$$", "$tag$") starting at i; 0 when none.
size_t TagDolar(const std::string& t, size_t i) {
  // For "$$" j stops at once and the length is 2; for "$tag$" it is 5. "$1" gives 0, because a tag
  // cannot start with a digit, so positional marks stay plain text.
  size_t j = i + 1;
  if (j < t.size() && InicioDeNome(t[j]))
    while (j < t.size() && ParteDeNome(t[j])) ++j;
  return j < t.size() && t[j] == '$' ? j - i + 1 : 0;
}

// Walks the SQL text, calling pTrecho for plain text and skipping over quotes and comments
// (handed over unchanged through pLiteral).
template <class FTexto, class FLiteral>
void PercorreSQL(const std::string& t, FTexto pTexto, FLiteral pLiteral) {
  // pTexto gets the index of a plain character and returns where to go on; it must return more
  // than it was given or the loop never ends. pLiteral gets each quoted piece or comment whole, so
  // a ':' or ';' inside one is never taken for a parameter or a separator.
  size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    size_t fim = i;
    if (c == '\'' || c == '"') {
      fim = i + 1;
      while (fim < t.size()) {
        if (t[fim] == c) {
          // A doubled quote is the quote itself, not the end: 'it''s' is one literal. A literal
          // that is never closed runs to the end of the text.
          if (fim + 1 < t.size() && t[fim + 1] == c) {
            fim += 2;
            continue;
          }
          ++fim;
          break;
        }
        ++fim;
      }
    } else if (c == '-' && i + 1 < t.size() && t[i + 1] == '-') {
      // The comment ends before the line feed, which is then handed over as plain text, so the
      // line after it stays separate.
      fim = t.find('\n', i);
      fim = fim == std::string::npos ? t.size() : fim;
    } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
      fim = t.find("*/", i + 2);
      fim = fim == std::string::npos ? t.size() : fim + 2;
    } else if (c == '$' && (i == 0 || !ParteDeNome(t[i - 1]))) {
      // A '$' right after a name character belongs to that name, as in a$b$c, and so does not open
      // a quote. The closing tag must be the same text as the opening one, so $a$ may hold $$
      // inside.
      if (size_t n = TagDolar(t, i)) {
        const std::string tag = t.substr(i, n);
        fim = t.find(tag, i + n);
        fim = fim == std::string::npos ? t.size() : fim + n;
      }
    }
    if (fim > i) {
      pLiteral(t.substr(i, fim - i));
      i = fim;
    } else {
      i = pTexto(i);
    }
  }
}

// ---- canonical texts -------------------------------------------------------------------

std::string TextoDouble(double v) {
  // to_chars writes the shortest text that reads back as the same double and ignores the locale:
  // 0.1 gives "0.1", with a dot everywhere. It writes no terminating zero, hence the end pointer.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Reads the canonical dot form, whatever the process separator. The whole text must be consumed,
// so "12abc" is refused, yet v already holds 12 by then: use v only when true comes back.
bool LeDouble(const std::string& s, double& v) {
  const char* b = s.data();
  const char* e = b + s.size();
  while (b < e && *b == ' ') ++b;
  // from_chars does not accept a leading '+' or leading blanks, so both are stepped over first.
  if (b < e && *b == '+') ++b;
  auto r = std::from_chars(b, e, v);
  if (r.ec == std::errc() && r.ptr == e) return true;
  std::string m = LowerCase(std::string(b, e));
  if (m == "nan") v = std::numeric_limits<double>::quiet_NaN();
  else if (m == "infinity" || m == "inf") v = std::numeric_limits<double>::infinity();
  else if (m == "-infinity" || m == "-inf") v = -std::numeric_limits<double>::infinity();
  else return false;
  return true;
}

std::string TextoCurrency(Currency v) {
  // The raw value counts ten-thousandths: -12345 gives "-1.2345" and 5 gives "0.0005". The
  // magnitude is taken in unsigned arithmetic because negating the lowest int64_t would overflow.
  const int64_t raw = v.Raw();
  const unsigned long long a = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%llu.%04llu", raw < 0 ? "-" : "", a / 10000ULL, a % 10000ULL);
  return buf;
}

std::string TextoData(TDateTime v) {
  const auto p = platform::DecodeDateTime(v);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.Year, p.Month, p.Day);
  return buf;
}

// Always writes the milliseconds, in the same layout LeDataHoraISO reads back.
std::string TextoDataHora(TDateTime v) {
  const auto p = platform::DecodeDateTime(v);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                p.Second, p.Millisecond);
  return buf;
}

// Reads exactly n digits and leaves i after them. A missing digit raises with an empty message,
// which LeDataHoraISO catches and turns into false.
int Digitos(const std::string& s, size_t& i, size_t n) {
  int v = 0;
  for (size_t k = 0; k < n; ++k, ++i) {
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) throw platform::EConvertError("");
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// "yyyy-mm-dd", "hh:nn:ss[.fff…]" or both joined by a blank or 'T'; a zone suffix is
// read past. "infinity" and dates before Christ give 0.
bool LeDataHoraISO(const std::string& s, TDateTime& out) {
  // Set before anything else, so that the early returns below report success with the value 0.
  out = 0;
  if (s.empty()) return true;
  if (s.find("infinity") != std::string::npos || s.find(" BC") != std::string::npos) return true;
  try {
    platform::DateParts p;
    // Day zero of TDateTime: a text with only a time keeps this date and so yields just the
    // fraction of the day.
    p.Year = 1899, p.Month = 12, p.Day = 30;
    size_t i = 0;
    // The length is tested first, which keeps the two fixed positions inside the text. "12:30:00"
    // has only 8 characters and goes straight to the time part.
    const bool temData = s.size() >= 10 && s[4] == '-' && s[7] == '-';
    if (temData) {
      p.Year = Digitos(s, i, 4);
      ++i;
      p.Month = Digitos(s, i, 2);
      ++i;
      p.Day = Digitos(s, i, 2);
      if (i < s.size() && (s[i] == ' ' || s[i] == 'T')) ++i;
    }
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      p.Hour = Digitos(s, i, 2);
      // The ':' after the hour is required and consumed here; the seconds are optional, so "08:15"
      // is accepted.
      if (i >= s.size() || s[i++] != ':') return false;
      p.Minute = Digitos(s, i, 2);
      if (i < s.size() && s[i] == ':') {
        ++i;
        p.Second = Digitos(s, i, 2);
      }
      if (i < s.size() && s[i] == '.') {
        ++i;
        double frac = 0, escala = 0.1;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
          frac += (s[i++] - '0') * escala;
          escala /= 10;
        }
        // ".25" gives 250. PostgreSQL sends up to six digits, and ".9996" would round to 1000,
        // which is not a valid millisecond; it is held at 999 instead of carrying into the
        // seconds.
        p.Millisecond = static_cast<int>(std::lround(frac * 1000));
        if (p.Millisecond > 999) p.Millisecond = 999;
      }
      // PostgreSQL accepts 24:00:00 as a time, but an hour of 24 cannot be encoded, so it becomes
      // the last millisecond of the same day.
      if (p.Hour == 24) p.Hour = 23, p.Minute = 59, p.Second = 59, p.Millisecond = 999;
    }
    // What follows the time, such as "-03", is not looked at: the hour stays as the server wrote
    // it, with no zone conversion.
    return platform::TryEncodeDateTime(p, out);
  } catch (const platform::EConvertError&) {
    return false;
  }
}

// bytea in PostgreSQL's hex form, \x and then hex pairs; a text in any other form is taken
// as the bytes themselves.
std::string HexParaBytes(const std::string& s) {
  std::string r;
  if (s.size() < 2 || s[0] != '\\' || s[1] != 'x' || !platform::HexToBytes(std::string_view(s).substr(2), r)) return s;
  return r;
}

// The inverse of HexParaBytes, used when a blob parameter is bound on PostgreSQL: the bytes "AB"
// go out as \x4142.
std::string BytesParaHex(const std::string& s) { return "\\x" + platform::BytesToHex(s, false); }

// PostgreSQL's built-in types have fixed OIDs, so no catalogue query is needed. A type not listed,
// such as an array or an enum, becomes ftString and keeps the server's text.
TFieldType TipoPG(Oid oid) {
  switch (oid) {
    case 16: return ftBoolean;
    case 20: case 26: return ftLargeint;
    case 21: return ftSmallint;
    case 23: return ftInteger;
    case 700: case 701: return ftFloat;
    case 790: return ftCurrency;
    case 1700: return ftBCD;
    case 1082: return ftDate;
    case 1083: case 1266: return ftTime;
    case 1114: return ftDateTime;
    case 1184: return ftTimeStamp;
    case 17: return ftBlob;
    default: return ftString;
  }
}

TFieldType TipoSOCI(soci::data_type t) {
  switch (t) {
    case soci::dt_date: return ftDateTime;
    case soci::dt_double: return ftFloat;
    case soci::dt_integer: return ftInteger;
    case soci::dt_long_long: case soci::dt_unsigned_long_long: return ftLargeint;
    case soci::dt_blob: return ftBlob;
    default: return ftString;
  }
}

std::optional<std::string> ValorSOCI(const soci::row& r, size_t i) {
  // The indicator comes first because SOCI raises when a plain value is read from a null column.
  if (r.get_indicator(i) == soci::i_null) return std::nullopt;
  switch (r.get_properties(i).get_data_type()) {
    case soci::dt_string: case soci::dt_xml: return r.get<std::string>(i);
    case soci::dt_double: return TextoDouble(r.get<double>(i));
    case soci::dt_integer: return std::to_string(r.get<int>(i));
    case soci::dt_long_long: return std::to_string(r.get<long long>(i));
    case soci::dt_unsigned_long_long: return std::to_string(r.get<unsigned long long>(i));
    case soci::dt_date: {
      const std::tm tm = r.get<std::tm>(i);
      char buf[96];
      std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                    tm.tm_hour, tm.tm_min, tm.tm_sec);
      return std::string(buf);
    }
    default: return std::nullopt;  // large objects are not read through this back-end
  }
}

// The map orders its keys with regard to case, so find() would miss a name written differently;
// hence the scan with SameText. When the option is present, a value other than "true" counts as
// false; pPadrao's role, the default, applies only when it is absent.
bool OpcaoVerdadeira(const std::map<std::string, std::string>& opcoes, const std::string& nome, bool padrao) {
  for (const auto& [k, v] : opcoes)
    if (SameText(k, nome)) return SameText(Trim(v), "true");
  return padrao;
}

}  // namespace

// ---- parsing the SQL text ----------------------------------------------------------------

std::vector<std::string> ParametrosSQL(const std::string& pTexto, std::string* pTextoPosicional) {
  // One name is returned per use, repeats included, in text order. "a = :x or b = :x" gives {x, x}
  // and the text "a = :p1 or b = :p2", so the numbering matches the list of values to bind.
  std::vector<std::string> nomes;
  std::string saida;
  PercorreSQL(
      pTexto,
      [&](size_t i) -> size_t {
        // Both colons of a PostgreSQL cast are taken together; otherwise the second one in
        // "v::int" would start a parameter named int.
        if (pTexto[i] == ':' && i + 1 < pTexto.size() && pTexto[i + 1] == ':') {
          saida += "::";
          return i + 2;
        }
        if (pTexto[i] == ':' && i + 1 < pTexto.size() && InicioDeNome(pTexto[i + 1])) {
          size_t j = i + 1;
          while (j < pTexto.size() && ParteDeNome(pTexto[j])) ++j;
          nomes.push_back(pTexto.substr(i + 1, j - i - 1));
          saida += ":p" + std::to_string(nomes.size());
          return j;
        }
        saida += pTexto[i];
        return i + 1;
      },
      [&](const std::string& literal) { saida += literal; });
  if (pTextoPosicional) *pTextoPosicional = std::move(saida);
  return nomes;
}

std::vector<std::string> SeparaComandosSQL(const std::string& pTexto) {
  std::vector<std::string> comandos;
  std::string atual;
  // Closes the current command. Blank ones are dropped, so ";;" or a trailing ';' adds nothing.
  auto fecha = [&] {
    if (!Trim(atual).empty()) comandos.push_back(Trim(atual));
    atual.clear();
  };
  PercorreSQL(
      pTexto,
      [&](size_t i) -> size_t {
        if (pTexto[i] == ';') fecha();
        else atual += pTexto[i];
        return i + 1;
      },
      [&](const std::string& literal) { atual += literal; });
  // The last command needs no ';' after it.
  fecha();
  return comandos;
}

// ---- TSQLLines ---------------------------------------------------------------------------

void TSQLLines::Add(const std::string& pLinha) {
  FLinhas.push_back(pLinha);
  // Every change to the lines must raise the version; TDBDataSet::Params compares it to decide
  // whether the parameter list is stale.
  ++FVersao;
}

void TSQLLines::Clear() {
  FLinhas.clear();
  ++FVersao;
}

std::string TSQLLines::Text() const {
  std::string t;
  // Each line gets a line feed, the last one too, so SetText("a") followed by Text() gives "a\n".
  for (const auto& l : FLinhas) t += l + "\n";
  return t;
}

void TSQLLines::SetText(const std::string& pTexto) {
  FLinhas.clear();
  size_t i = 0;
  while (i < pTexto.size()) {
    size_t f = pTexto.find('\n', i);
    if (f == std::string::npos) f = pTexto.size();
    std::string l = pTexto.substr(i, f - i);
    // Accepts both kinds of line ending: "a\r\nb" gives "a" and "b". A final line feed adds no
    // empty line, since the loop stops at the end of the text.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    FLinhas.push_back(std::move(l));
    i = f + 1;
  }
  ++FVersao;
}

// ---- TDBParam ----------------------------------------------------------------------------

void TDBParam::SetAsString(const std::string& v) { DataType = ftString, FValor = v; }
// Each setter stores the type along with a canonical text that does not depend on regional
// settings; Executa binds from that text. The type decides how it is bound, so both must change
// together.
void TDBParam::SetAsInteger(int32_t v) { DataType = ftInteger, FValor = std::to_string(v); }
void TDBParam::SetAsLargeInt(int64_t v) { DataType = ftLargeint, FValor = std::to_string(v); }
void TDBParam::SetAsFloat(double v) { DataType = ftFloat, FValor = TextoDouble(v); }
void TDBParam::SetAsCurrency(Currency v) { DataType = ftCurrency, FValor = TextoCurrency(v); }
void TDBParam::SetAsDateTime(TDateTime v) { DataType = ftDateTime, FValor = TextoDataHora(v); }
void TDBParam::SetAsDate(TDateTime v) { DataType = ftDate, FValor = TextoData(v); }
// These exact words matter: AsLargeInt and the binding in Executa compare the text with "true".
void TDBParam::SetAsBoolean(bool v) { DataType = ftBoolean, FValor = v ? "true" : "false"; }
// Holds the raw bytes; the hex form is made only when the value is bound.
void TDBParam::SetAsBlob(const std::string& bytes) { DataType = ftBlob, FValor = bytes; }

std::string TDBParam::AsString() const { return FValor.value_or(""); }

int64_t TDBParam::AsLargeInt() const {
  if (!FValor) return 0;
  if (DataType == ftBoolean) return *FValor == "true" ? 1 : 0;
  int64_t v = 0;
  if (TryStrToInt64(*FValor, v)) return v;
  double d = 0;
  // A text that is not a whole number is read as a decimal and rounded, halves going to the even
  // neighbour in the default rounding mode: "2.5" gives 2 and "3.5" gives 4. Anything else is left
  // to StrToInt64.
  return LeDouble(*FValor, d) ? static_cast<int64_t>(std::nearbyint(d)) : StrToInt64(*FValor);
}

double TDBParam::AsFloat() const {
  if (!FValor) return 0;
  double d = 0;
  if (LeDouble(*FValor, d)) return d;
  return StrToFloat(*FValor);
}

// ---- TDBParams ---------------------------------------------------------------------------

TDBParam* TDBParams::FindParam(const std::string& pNome) const {
  for (const auto& p : FItens)
    if (SameText(p->Name, pNome)) return p.get();
  return nullptr;
}

TDBParam& TDBParams::ParamByName(const std::string& pNome) const {
  if (auto* p = FindParam(pNome)) return *p;
  throw EDatabaseError("Parâmetro \"" + pNome + "\" não encontrado.");
}

TDBParam& TDBParams::Add(const std::string& pNome, TFieldType pTipo, TParamType pDirecao) {
  // Duplicates are not checked, and a search by name finds the first. The returned reference
  // survives later additions, since the list stores pointers and not the objects themselves.
  FItens.push_back(std::make_shared<TDBParam>(pNome, pTipo, pDirecao));
  return *FItens.back();
}

// Rebuilds the list in text order, one entry per name, case ignored. Parameters still in use keep
// their object, with its value and type; those gone from the text are dropped. With a=1 and b=2
// held, the names {b, c, b} leave b=2 and a new c.
void TDBParams::Sincroniza(const std::vector<std::string>& pNomes) {
  std::vector<std::shared_ptr<TDBParam>> novos;
  for (const auto& nome : pNomes) {
    if (std::any_of(novos.begin(), novos.end(), [&](const auto& p) { return SameText(p->Name, nome); })) continue;
    auto it = std::find_if(FItens.begin(), FItens.end(), [&](const auto& p) { return SameText(p->Name, nome); });
    novos.push_back(it != FItens.end() ? *it : std::make_shared<TDBParam>(nome));
  }
  FItens = std::move(novos);
}

// ---- TDBField ----------------------------------------------------------------------------

const std::optional<std::string>& TDBField::Valor() const { return FDataSet.ValorAtual(FIndice); }

bool TDBField::Required() const { return FDataSet.ColunaObrigatoria(FIndice); }

bool TDBField::IsNull() const { return !Valor().has_value(); }

// Text for display, in the process's regional format; AsBytes gives the stored text unchanged.
std::string TDBField::AsString() const {
  const auto& v = Valor();
  if (!v) return "";
  switch (DataType) {
    case ftBoolean: return AsBoolean() ? "True" : "False";
    case ftFloat: return FloatToStr(AsFloat());
    case ftBCD: {
      // Exact decimals as the database wrote them, with the process decimal separator.
      std::string t = *v;
      // Trailing zeros go only when there is a decimal point, so "100" stays as it is. "10.50"
      // becomes "10,5" where the separator is a comma, and "10.00" becomes "10" without one.
      if (const size_t p = t.find('.'); p != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
        else t[p] = GetProcessFormatSettings().DecimalSeparator;
      }
      return t;
    }
    case ftDate: return DateToStr(AsDateTime());
    case ftTime: return TimeToStr(AsDateTime());
    case ftDateTime: case ftTimeStamp: return DateTimeToStr(AsDateTime());
    default: return *v;
  }
}

int32_t TDBField::AsInteger() const {
  const int64_t v = AsLargeInt();
  // Raises instead of cutting the value to 32 bits.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    throw platform::EConvertError("Valor do campo " + Name + " fora da faixa de inteiros: " + std::to_string(v));
  return static_cast<int32_t>(v);
}

int64_t TDBField::AsLargeInt() const {
  const auto& v = Valor();
  if (!v) return 0;
  switch (DataType) {
    case ftBoolean: return AsBoolean() ? 1 : 0;
    case ftFloat: case ftBCD: case ftCurrency: return static_cast<int64_t>(std::nearbyint(AsFloat()));
    case ftSmallint: case ftInteger: case ftLargeint: return StrToInt64(*v);
    default: return StrToInt64(Trim(*v));
  }
}

double TDBField::AsFloat() const {
  const auto& v = Valor();
  if (!v) return 0;
  switch (DataType) {
    case ftBoolean: return AsBoolean() ? 1 : 0;
    // The TDateTime number itself: whole days since day zero, with the time of day as the
    // fraction.
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp: return AsDateTime().Value;
    case ftString: case ftMemo: return StrToFloat(*v);
    default: {
      double d = 0;
      if (LeDouble(*v, d)) return d;
      throw platform::EConvertError("'" + *v + "' não é um valor numérico válido");
    }
  }
}

Currency TDBField::AsCurrency() const {
  const auto& v = Valor();
  if (!v) return Currency();
  switch (DataType) {
    // Parsed from the decimal text without passing through a double, so no binary rounding enters
    // the amount.
    case ftBCD: return Currency::Parse(*v);
    case ftSmallint: case ftInteger: case ftLargeint: return Currency::FromInt(AsLargeInt());
    default: return Currency::FromDouble(AsFloat());
  }
}

TDateTime TDBField::AsDateTime() const {
  const auto& v = Valor();
  if (!v) return 0;
  switch (DataType) {
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp: {
      TDateTime d;
      if (LeDataHoraISO(*v, d)) return d;
      throw platform::EConvertError("'" + *v + "' não é uma data válida");
    }
    case ftString: case ftMemo: {
      TDateTime d;
      // The ISO form is tried first so that it reads the same under every regional setting; only a
      // text in another form goes to StrToDateTime. An empty text gives 0.
      if (LeDataHoraISO(*v, d)) return d;
      return StrToDateTime(*v);
    }
    default: return AsFloat();
  }
}

bool TDBField::AsBoolean() const {
  const auto& v = Valor();
  if (!v || v->empty()) return false;
  // PostgreSQL writes booleans as "t" and "f", so the first character settles it.
  if (DataType == ftBoolean) return (*v)[0] == 't' || (*v)[0] == 'T' || (*v)[0] == '1';
  bool b = false;
  if (TryStrToBool(*v, b)) return b;
  // c_str() makes an all-blank text yield the terminating zero here, and thus false, where there
  // is no first character to read. "Sim" and "yes" both give true.
  const char c = platform::UpperAscii(Trim(*v).c_str()[0]);
  return c == 'T' || c == 'S' || c == 'Y';
}

std::string TDBField::AsBytes() const { return Valor().value_or(""); }

// ---- TDBDataSet --------------------------------------------------------------------------

TDBDataSet::TDBDataSet(std::shared_ptr<TDBConnection> pConn) : Connection(std::move(pConn)) {}

TDBDataSet::~TDBDataSet() = default;

TDBParams& TDBDataSet::Params() {
  // The text is parsed again only when its version moved since the last time, so values set
  // earlier survive repeated calls.
  if (ParamsDoTexto() && FVersaoParams != FSQL.Versao()) SincronizaParams();
  return FParams;
}

void TDBDataSet::SincronizaParams() {
  FParams.Sincroniza(ParametrosSQL(FSQL.Text()));
  FVersaoParams = FSQL.Versao();
}

std::string TDBDataSet::TextoExecucao(std::vector<TDBParam*>& pUsos) {
  std::string texto;
  const auto nomes = ParametrosSQL(FSQL.Text(), &texto);
  auto& params = Params();
  // A parameter used twice is listed twice, in the order of the :p marks. Params() has brought the
  // list up to date just before, and the pointers stay good as long as the SQL text is not
  // changed.
  for (const auto& n : nomes) pUsos.push_back(&params.ParamByName(n));
  return texto;
}

void TDBDataSet::Open() { Executa(true); }

void TDBDataSet::ExecSQL() { Executa(false); }

void TDBDataSet::Close() {
  // Destroys the TDBField objects, so pointers and references to them must not be kept past this
  // call. The SQL text and the parameters stay, ready for another execution.
  FAtivo = false;
  FCampos.clear();
  FColunas.clear();
  FLinhas.clear();
  FCursor = 0;
  FEof = FBof = true;
}

void TDBDataSet::Executa(bool pComLinhas) {
  if (!Connection || !Connection->Connected()) throw EDatabaseError("Conexão com o banco de dados não está aberta.");
  // The previous answer goes before the new statement runs, so a failure leaves the data set
  // closed rather than showing old rows.
  Close();
  auto& impl = Connection->GetImpl();
  auto& sessao = impl.SessaoAberta();
  const bool pg = impl.Backend == "postgresql";

  std::vector<TDBParam*> usos;
  const std::string texto = TextoExecucao(usos);

  // Values stay where SOCI reads them until the statement has run.
  struct Valor {
    std::string s;
    long long ll = 0;
    double d = 0;
    int i = 0;
    std::tm tm{};
    soci::indicator ind = soci::i_ok;
  };
  // Given its full size before binding: SOCI keeps references to these elements, and a vector that
  // grew would move them.
  std::vector<Valor> valores(usos.size());
  try {
    // Declared before the statement, which refers to it, so that it is destroyed after it.
    soci::row linha;
    soci::statement st(sessao);
    // PostgreSQL rows are read from the whole result libpq keeps, in the server's text
    // forms, so every column type reads and nothing is lost to a conversion.
    if (pComLinhas && !pg) st.exchange(soci::into(linha));
    for (size_t k = 0; k < usos.size(); ++k) {
      const TDBParam& p = *usos[k];
      Valor& v = valores[k];
      if (p.IsNull()) v.ind = soci::i_null;
      if (pg) {
        // libpq takes every value as text and the server types it by its use.
        if (!p.IsNull()) v.s = p.DataType == ftBlob ? BytesParaHex(*p.Texto()) : *p.Texto();
        st.exchange(soci::use(v.s, v.ind));
        continue;
      }
      switch (p.DataType) {
        case ftSmallint: case ftInteger: case ftLargeint:
          if (!p.IsNull()) v.ll = p.AsLargeInt();
          st.exchange(soci::use(v.ll, v.ind));
          break;
        case ftFloat:
          if (!p.IsNull()) v.d = p.AsFloat();
          st.exchange(soci::use(v.d, v.ind));
          break;
        case ftBoolean:
          // Bound as an int, 1 or 0, since SOCI has no exchange for bool.
          if (!p.IsNull()) v.i = *p.Texto() == "true" ? 1 : 0;
          st.exchange(soci::use(v.i, v.ind));
          break;
        case ftDate: case ftTime: case ftDateTime: case ftTimeStamp: {
          TDateTime dt;
          if (!p.IsNull() && LeDataHoraISO(*p.Texto(), dt)) {
            const auto d = platform::DecodeDateTime(dt);
            // std::tm counts years from 1900 and months from 0: 2024-03-05 becomes 124, 2 and 5.
            // It has no milliseconds, so they are not sent.
            v.tm.tm_year = d.Year - 1900, v.tm.tm_mon = d.Month - 1, v.tm.tm_mday = d.Day;
            v.tm.tm_hour = d.Hour, v.tm.tm_min = d.Minute, v.tm.tm_sec = d.Second;
          }
          st.exchange(soci::use(v.tm, v.ind));
          break;
        }
        default:
          if (!p.IsNull()) v.s = *p.Texto();
          st.exchange(soci::use(v.s, v.ind));
      }
    }
    st.alloc();
    // On PostgreSQL a statement run once goes to the server with its values in one round
    // trip; prepared under a name it took three (prepare, run, and the DEALLOCATE when it is
    // freed), which was most of a small query's time.
    st.prepare(texto, pg ? soci::details::st_one_time_query : soci::details::st_repeatable_query);
    st.define_and_bind();
    // With true the first row is fetched as well, and the result tells whether there was one.
    const bool temDados = st.execute(true);

    if (pg) {
      auto* be = static_cast<soci::postgresql_statement_backend*>(st.get_backend());
      // The result still belongs to the statement: it is not cleared here, and everything needed
      // is copied before st goes out of scope.
      const PGresult* res = be->result_.get_result();
      if (pComLinhas && res) {
        const int nc = PQnfields(res), nl = PQntuples(res);
        for (int c = 0; c < nc; ++c) {
          FCampos.push_back(std::make_unique<TDBField>(*this, c, PQfname(res, c), TipoPG(PQftype(res, c))));
          Coluna col;
          // libpq gives 0 for a column that is not a plain table column, such as an expression;
          // ColunaObrigatoria relies on that.
          col.Tabela = PQftable(res, c);
          col.ColunaTabela = PQftablecol(res, c);
          FColunas.push_back(col);
        }
        FLinhas.reserve(static_cast<size_t>(nl));
        for (int l = 0; l < nl; ++l) {
          std::vector<std::optional<std::string>> valoresLinha(static_cast<size_t>(nc));
          for (int c = 0; c < nc; ++c) {
            // The entry stays without a value, which keeps NULL apart from an empty text.
            if (PQgetisnull(res, l, c)) continue;
            std::string v(PQgetvalue(res, l, c), static_cast<size_t>(PQgetlength(res, l, c)));
            // Blobs are turned back into raw bytes once, here, so AsBytes can return them
            // directly.
            valoresLinha[static_cast<size_t>(c)] = FCampos[static_cast<size_t>(c)]->DataType == ftBlob ? HexParaBytes(v) : v;
          }
          FLinhas.push_back(std::move(valoresLinha));
        }
      }
    } else if (pComLinhas) {
      for (size_t c = 0; c < linha.size(); ++c) {
        const auto& prop = linha.get_properties(c);
        FCampos.push_back(std::make_unique<TDBField>(*this, static_cast<int>(c), prop.get_name(),
                                                     TipoSOCI(prop.get_data_type())));
        FColunas.emplace_back();
      }
      // The first row was already fetched by execute; calling fetch before reading it would lose
      // it.
      for (bool ha = temDados; ha; ha = st.fetch()) {
        std::vector<std::optional<std::string>> valoresLinha;
        for (size_t c = 0; c < linha.size(); ++c) valoresLinha.push_back(ValorSOCI(linha, c));
        FLinhas.push_back(std::move(valoresLinha));
      }
    }
    try {
      FLinhasAfetadas = st.get_affected_rows();
    } catch (const std::exception&) {
      // The statement has already run, so a back-end that cannot tell the count does not make it
      // fail; -1 means unknown.
      FLinhasAfetadas = -1;
    }
  } catch (const EDatabaseError&) {
    // Drops fields and rows gathered before the failure. This error is passed on as it is, since
    // going through ErroBanco would build a new one in its place.
    Close();
    throw;
  } catch (const std::exception& e) {
    Close();
    throw ErroBanco(e);
  }
  // Without rows requested the data set stays closed, even if the statement returned some.
  if (pComLinhas) {
    FAtivo = true;
    FCursor = 0;
    FEof = FLinhas.empty();
    FBof = true;
  }
}

// A closed data set is at both ends, so a loop on !Eof() does not run.
bool TDBDataSet::Eof() const { return !FAtivo || FEof; }
bool TDBDataSet::Bof() const { return !FAtivo || FBof; }

void TDBDataSet::First() {
  FCursor = 0;
  FEof = FLinhas.empty();
  FBof = true;
}

void TDBDataSet::Next() {
  if (FCursor + 1 < RecordCount()) {
    ++FCursor;
    FBof = false;
  } else {
    // The cursor stays on the last row, so fields keep reading it after Eof turns true. With two
    // rows, the first Next moves to row 1 and the second only sets Eof.
    FEof = true;
  }
}

void TDBDataSet::Prior() {
  if (FCursor > 0) {
    --FCursor;
    FEof = false;
  } else {
    FBof = true;
  }
}

void TDBDataSet::Last() {
  // An empty answer leaves the cursor at 0 and not at -1. Eof is true at once here, without a
  // further Next.
  FCursor = std::max(0, RecordCount() - 1);
  FEof = true;
  FBof = FLinhas.empty();
}

TDBField* TDBDataSet::FindField(const std::string& pNome) const {
  // When a join returns two columns of the same name, the first is found; the other is reachable
  // only by its position.
  for (const auto& f : FCampos)
    if (SameText(f->Name, pNome)) return f.get();
  return nullptr;
}

TDBField& TDBDataSet::FieldByName(const std::string& pNome) const {
  if (auto* f = FindField(pNome)) return *f;
  throw EDatabaseError("Campo \"" + pNome + "\" não encontrado.");
}

const std::optional<std::string>& TDBDataSet::ValorAtual(int i) const {
  // A shared null to refer to when there are no rows, as the method returns a reference.
  // References into the rows hold until Close; a column index out of range raises through at().
  static const std::optional<std::string> nulo;
  if (FLinhas.empty()) return nulo;
  return FLinhas[static_cast<size_t>(FCursor)].at(static_cast<size_t>(i));
}

bool TDBDataSet::ColunaObrigatoria(int i) const {
  const Coluna& col = FColunas.at(static_cast<size_t>(i));
  if (col.Obrigatoria) return *col.Obrigatoria;
  // Stored before the tests below, so that a "no" or a failed query is remembered too and the
  // catalogue is asked at most once per column and execution.
  col.Obrigatoria = false;
  if (col.Tabela == 0 || col.ColunaTabela <= 0 || !Connection) return false;
  if (!OpcaoVerdadeira(SpecificOptions, "PostgreSQL.ExtendedFieldsInfo", true)) return false;
  PGconn* pg = Connection->GetImpl().ConexaoPG();
  if (!pg) return false;
  const std::string tabela = std::to_string(col.Tabela), coluna = std::to_string(col.ColunaTabela);
  // Both numbers go as text with no declared types; the casts in the query give them theirs.
  const char* valores[2] = {tabela.c_str(), coluna.c_str()};
  PGresult* r = PQexecParams(pg, "SELECT attnotnull FROM pg_attribute WHERE attrelid = $1::oid AND attnum = $2::int2",
                             2, nullptr, valores, nullptr, nullptr, 0);
  if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) col.Obrigatoria = PQgetvalue(r, 0, 0)[0] == 't';
  PQclear(r);
  return *col.Obrigatoria;
}

// ---- TDBStoredProc -----------------------------------------------------------------------

std::string TDBStoredProc::TextoExecucao(std::vector<TDBParam*>& pUsos) {
  // The name is joined into the command as text, since it cannot be a bound parameter; only
  // letters, digits, '_' and '.' pass, so a quoted name is refused.
  if (StoredProcName.empty() || !std::all_of(StoredProcName.begin(), StoredProcName.end(), [](char c) {
        return ParteDeNome(c) || c == '.';
      }))
    throw EDatabaseError("Nome de procedimento inválido: \"" + StoredProcName + "\".");
  std::string args;
  auto& params = Params();
  for (int i = 0; i < params.Count(); ++i) {
    TDBParam& p = params.Items(i);
    // Output parameters are not arguments and take no number: with a (input), r (output) and b
    // (input) the arguments are ":p1, :p2", bound to a and b.
    if (p.ParamType == ptOutput || p.ParamType == ptResult) continue;
    pUsos.push_back(&p);
    args += (args.empty() ? ":p" : ", :p") + std::to_string(pUsos.size());
  }
  // Each back-end has its own call syntax. The SELECT form returns the outputs as columns of a
  // row, which ExecProc reads.
  const std::string backend = Connection ? Connection->BackendName() : "";
  if (backend == "firebird") return "EXECUTE PROCEDURE " + StoredProcName + (args.empty() ? "" : " " + args);
  if (backend == "odbc") return "{call " + StoredProcName + "(" + args + ")}";
  return "SELECT * FROM " + StoredProcName + "(" + args + ")";
}

void TDBStoredProc::ExecProc() {
  Open();
  auto& params = Params();
  int proximo = 0;
  for (int i = 0; i < params.Count(); ++i) {
    TDBParam& p = params.Items(i);
    if (p.ParamType != ptOutput && p.ParamType != ptInputOutput && p.ParamType != ptResult) continue;
    TDBField* f = FindField(p.Name);
    // A column is matched by name first, then by the parameter's position among the outputs. The
    // position advances even after a match by name, so outputs "total" and "msg" over columns "x"
    // and "msg" take column 0 and column 1.
    if (!f && proximo < FieldCount()) f = &Fields(proximo);
    ++proximo;
    // Takes the stored text and not AsString, whose regional format could not be bound again as a
    // canonical value. Only the first row is read.
    if (f) p.SetTexto(IsEmpty() || f->IsNull() ? std::nullopt : std::optional<std::string>(f->AsBytes()));
  }
  // Only after the copying, because f points into the fields this destroys.
  Close();
}

// ---- TDBScript ---------------------------------------------------------------------------

void TDBScript::Execute() {
  if (!Connection || !Connection->Connected()) throw EDatabaseError("Conexão com o banco de dados não está aberta.");
  auto& impl = Connection->GetImpl();
  // No transaction is opened here: when a command fails, the ones before it are not undone by this
  // method and the ones after it do not run.
  for (const auto& comando : SeparaComandosSQL(FSQL.Text())) {
    if (PGconn* pg = impl.ConexaoPG()) {
      // Goes straight to libpq, so a ':' in the command reaches the server without being read as a
      // parameter.
      PGresult* r = PQexec(pg, comando.c_str());
      const auto status = PQresultStatus(r);
      // The message is copied because PQclear frees it.
      std::string erro = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(r);
      PQclear(r);
      // The status is tested too, because a null result counts as PGRES_FATAL_ERROR but carries no
      // message. A command made only of comments answers PGRES_EMPTY_QUERY, also without a
      // message, and passes.
      if (!erro.empty() || status == PGRES_FATAL_ERROR) throw EDatabaseError(Trim(erro));
      continue;
    }
    try {
      impl.SessaoAberta() << comando;
    } catch (const std::exception& e) {
      throw ErroBanco(e);
    }
  }
}

}  // namespace vx::core
