/*
 * Translates a tax-situation code between two code tables by exact text comparison. The regime
 * picks the direction: rtSimples goes to CSOSN, rtPresumido and rtReal go to CST, and a regime
 * outside these hands the text back untouched.
 */
#include "enums/icms_csosn.h"

#include <charconv>

#include "enums/enums_tax_codes.h"

namespace vx::enums {

namespace {

// The code read as a decimal integer; a text that is not one counts as 0.
int32_t CodigoComoInteiro(std::string_view text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars accepts a minus sign but not a plus, so a leading plus is stepped over.
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return 0;
  return value;
}

bool TemTresDigitos(int32_t value) {
  // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
  int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  return magnitude >= 100 && magnitude <= 999;
}

std::string CstParaCsosn(std::string_view cst, bool aceita103, bool permiteCredito) {
  const char* comCredito = permiteCredito ? "101" : "102";
  if (cst == "00" || cst == "20") return comCredito;
  if (cst == "10" || cst == "70") return permiteCredito ? "201" : "202";
  if (cst == "30") return aceita103 ? "103" : comCredito;
  if (cst == "40") return aceita103 ? (permiteCredito ? "300" : "103") : comCredito;
  if (cst == "41" || cst == "51") return "400";
  if (cst == "60") return "500";
  if (cst == "90") return "900";
  return std::string(cst);
}

std::string CsosnParaCst(std::string_view csosn) {
  // The test is on the value, not the length: "060" reads as 60 and is returned as it came, while
  // a three-digit code without a line below, such as "900", becomes "090".
  if (!TemTresDigitos(CodigoComoInteiro(csosn))) return std::string(csosn);
  if (csosn == "101" || csosn == "102") return "000";
  if (csosn == "201" || csosn == "202") return "010";
  if (csosn == "203") return "030";
  if (csosn == "103" || csosn == "300") return "040";
  if (csosn == "400") return "041";
  if (csosn == "500") return "060";
  return "090";
}

}  // namespace

std::string CalculaICMS_CSOSN(std::string_view pICMS, EnumRegimeTributario pRegimeTributario,
                              bool pAceitaCSOSN103, bool pPermiteCreditoSimples) {
  switch (pRegimeTributario) {
    case rtSimples:
      return CstParaCsosn(pICMS, pAceitaCSOSN103, pPermiteCreditoSimples);
    case rtPresumido:
    case rtReal:
      return CsosnParaCst(pICMS);
    default:
      return std::string(pICMS);
  }
}

}  // namespace vx::enums
