#pragma once
// TEnum: every converter between an enumeration value and its stored code, integer code,
// description and selection list, as static functions (TEnum::TipoTransacaoFromInt(102)).
// Each group of enumerations declares its converters in its own header; this class only
// gathers them under the one name callers use.
#include "domain/enums_database_load.h"
#include "domain/enums_document_models.h"
#include "domain/enums_document_states.h"
#include "domain/enums_invoice_codes.h"
#include "domain/enums_pos_transaction.h"
#include "domain/enums_tax_codes.h"

namespace vx::domain {

class TEnum : public EnumsPosTransaction,
              public EnumsDocumentStates,
              public EnumsDocumentModels,
              public EnumsTaxCodes,
              public EnumsInvoiceCodes,
              public EnumsDatabaseLoad {
 public:
  TEnum() = delete;
};

}  // namespace vx::domain
