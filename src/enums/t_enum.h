#pragma once
// TEnum: every converter between an enumeration value and its stored code, integer code,
// description and selection list, as static functions (TEnum::TipoTransacaoFromInt(102)).
// Each group of enumerations declares its converters in its own header; this class only
// gathers them under the one name callers use.
#include "enums/enums_boletos.h"
#include "enums/enums_budget_items.h"
#include "enums/enums_budgets.h"
#include "enums/enums_campaigns.h"
#include "enums/enums_database_load.h"
#include "enums/enums_device_codes.h"
#include "enums/enums_document_models.h"
#include "enums/enums_document_states.h"
#include "enums/enums_ecommerce.h"
#include "enums/enums_finance.h"
#include "enums/enums_fiscal_printer.h"
#include "enums/enums_import_codes.h"
#include "enums/enums_integration.h"
#include "enums/enums_invoice_codes.h"
#include "enums/enums_items.h"
#include "enums/enums_partners.h"
#include "enums/enums_payment.h"
#include "enums/enums_pos_transaction.h"
#include "enums/enums_printer_codes.h"
#include "enums/enums_purchasing.h"
#include "enums/enums_service_invoice.h"
#include "enums/enums_tax_codes.h"
#include "enums/enums_tef.h"

namespace vx::enums {

class TEnum : public EnumsPosTransaction,
              public EnumsDocumentStates,
              public EnumsDocumentModels,
              public EnumsTaxCodes,
              public EnumsInvoiceCodes,
              public EnumsImportCodes,
              public EnumsServiceInvoice,
              public EnumsFiscalPrinter,
              public EnumsPrinterCodes,
              public EnumsDeviceCodes,
              public EnumsDatabaseLoad,
              public EnumsPayment,
              public EnumsTef,
              public EnumsFinance,
              public EnumsBoletos,
              public EnumsPartners,
              public EnumsItems,
              public EnumsBudgets,
              public EnumsCampaigns,
              public EnumsPurchasing,
              public EnumsIntegration,
              public EnumsBudgetItems,
              public EnumsEcommerce {
 public:
  TEnum() = delete;
};

}  // namespace vx::enums
