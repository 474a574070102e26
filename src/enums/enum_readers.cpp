// The readers that look for key texts inside their input instead of comparing it whole:
// the card brand of a card transaction's brand text, the receipt kind of an e-commerce
// platform's payment-method name, and the printer model of a configured name.
#include <string>

#include "enums/enum_readers_data.h"
#include "enums/enums_ecommerce.h"
#include "enums/enums_payment.h"
#include "enums/enums_printer_codes.h"
#include "platform/text.h"

namespace vx::enums {

namespace {

// The identifier of the first key that occurs anywhere in the text.
template <typename E, std::size_t N>
E FirstKeyIn(const enumconv::Column<E, std::string_view, N>& keys, std::string_view text, E none) {
  for (const auto& key : keys)
    if (text.find(key.value) != std::string_view::npos) return key.id;
  return none;
}

}  // namespace

TEnumBandeiraCartao EnumsPayment::BandeiraCartaoFromStr(std::string_view pDescricao) {
  // Case-sensitive on purpose: the transaction reports the brand in capitals.
  return FirstKeyIn(readers::kChavesBandeira, pDescricao, readers::kBandeiraSemChave);
}

TEnumRecebimentoOrc EnumsEcommerce::RecebimentoFromSkyhub(std::string_view pValor) {
  return FirstKeyIn(readers::kChavesSkyhub, vx::platform::UpperAscii(pValor), readers::kRecebimentoSemChave);
}

TEnumRecebimentoOrc EnumsEcommerce::RecebimentoFromWebStore(std::string_view pValor) {
  // Only ASCII letters are upper-cased, so an accented lower-case letter never meets the
  // upper-case keys.
  return FirstKeyIn(readers::kChavesWebStore, vx::platform::UpperAscii(pValor), readers::kRecebimentoSemChave);
}

TEnumModeloImpressora EnumsPrinterCodes::ModeloImpressoraFromStr(std::string_view pModelo) {
  const std::string modelo = vx::platform::UpperAscii(pModelo);
  for (TEnumModeloImpressora id : EnumInfo<TEnumModeloImpressora>::kIdentifiers)
    if (vx::platform::UpperAscii(ModeloImpressoraToStr(id)) == modelo) return id;
  enumconv::Raise(enumconv::Message::kOwnThenInput, EnumInfo<TEnumModeloImpressora>::kTypeName, pModelo,
                  readers::kModeloImpressoraNaoTratado);
}

}  // namespace vx::enums
