#pragma once
// The field kinds of the fiscal XML and the two output forms of the text writer. These
// move to the generated NF-e code tables (src/invoice/codes/) with their text converters;
// until then the writer and the reader take them from here, with the same names and order.
#include <cstdint>

namespace vx::invoice {

enum TdfeTipoCampo : uint8_t {
  tcStr,
  tcInt,
  tcDat,
  tcDatHor,
  tcEsp,
  tcDe2,
  tcDe3,
  tcDe4,
  tcDe5,
  tcDe6,
  tcDe7,
  tcDe8,
  tcDe10,
  tcHor,
  tcDatCFe,
  tcHorCFe,
  tcDatVcto,
  tcDatHorCFe,
  tcBoolStr,
  tcStrOrig,
  tcNumStr,
  tcInt64,
  tcDe1,
  tcDatBol
};

enum TdfeFormatoGravacao : uint8_t { fgXML, fgTXT };

}  // namespace vx::invoice
