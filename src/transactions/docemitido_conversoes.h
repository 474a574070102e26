#pragma once
// What the issued-document and order loaders share: the conversions of the document's
// texts, the presence rule, the unit values of an item and the list of XML readers.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/functions.h"
#include "enums/t_enum.h"
#include "platform/currency.h"
#include "platform/datetime.h"

namespace vx::transactions {

inline constexpr int32_t kCodigoBrasil = 1058;

// Money with '.' as the decimal point and four decimals; empty text is 0.
inline platform::Currency Moeda(const std::string& pTexto) { return core::Str2Curr(pTexto); }
// Empty text is 0; any other text must be an integer.
inline int32_t Inteiro(const std::string& pTexto) { return core::Str2Int(pTexto); }
// Empty text is false.
inline bool Flag(const std::string& pTexto) { return core::Str2Bool(pTexto); }
// "yyyy-mm-dd[Thh:nn:ss]" read by position; blank text is the zero date.
inline platform::TDateTime DataHora(const std::string& pTexto) { return core::XMLDate2DateTime(pTexto); }

// The fiscal date of what a transaction books: its own when it has one, else the day it
// ended, at midnight.
inline platform::TDateTime DataFiscalOuDiaDoFim(platform::TDateTime pDataFiscal, platform::TDateTime pFim) {
  return pDataFiscal.Value > 0 ? pDataFiscal : platform::TDateTime(std::trunc(pFim.Value));
}

// The IBGE code of a state abbreviation compared exactly; -1 for any other text.
int32_t CodigoUF(const std::string& pSigla);

// The presence indicator of the code sent, as the model allows it: an NF-e never says home
// delivery (that is an NFC-e code); an NFC-e is presential unless it is a home delivery to
// an identified consumer.
enums::TEnumIndicadorPresenca IndicadorPresenca(enums::TEnumModeloDocumento pModelo, int32_t pCodigo,
                                                const std::string& pParticipanteDocumento);

// The values of a ";"-separated list, each trimmed, the blank ones left out.
std::vector<std::string> SeparaAutorizacoesXML(const std::string& pLista);

// pValor / pQuantidade to four decimals, halves to even, worked out on the exact counts.
// pQuantidade must not be 0.
platform::Currency DivideMoeda(platform::Currency pValor, platform::Currency pQuantidade);

}  // namespace vx::transactions
