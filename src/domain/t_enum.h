#pragma once
// TEnum: every converter between an enumeration value and its stored code, integer code,
// description and selection list, as static functions (TEnum::TipoTransacaoFromInt(102)).
// Each group of enumerations declares its converters in its own header; this class only
// gathers them under the one name callers use.
#include "domain/enums_boletos.h"
#include "domain/enums_budget_items.h"
#include "domain/enums_budgets.h"
#include "domain/enums_campaigns.h"
#include "domain/enums_database_load.h"
#include "domain/enums_device_codes.h"
#include "domain/enums_document_models.h"
#include "domain/enums_document_states.h"
#include "domain/enums_ecommerce.h"
#include "domain/enums_finance.h"
#include "domain/enums_fiscal_printer.h"
#include "domain/enums_import_codes.h"
#include "domain/enums_integration.h"
#include "domain/enums_invoice_codes.h"
#include "domain/enums_items.h"
#include "domain/enums_partners.h"
#include "domain/enums_payment.h"
#include "domain/enums_pos_transaction.h"
#include "domain/enums_printer_codes.h"
#include "domain/enums_purchasing.h"
#include "domain/enums_service_invoice.h"
#include "domain/enums_tax_codes.h"
#include "domain/enums_tef.h"

namespace vx::domain {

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

}  // namespace vx::domain
