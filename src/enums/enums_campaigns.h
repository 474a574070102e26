// generated from tools/gen/enums data (tables/campaigns.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Discount campaigns, coupons, bonus and loyalty.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Sales channel to which a discount campaign applies, and the channel of the document that a campaign is computed for: all, store, omnichannel.
enum TEnumCanalDeAplicacaoCampanha : uint8_t {
  // Zero is "all channels", and it is also what CanalDeAplicacaoCampanhaFromStr returns for an
  // unknown code. A value-initialised variable and an unreadable code therefore behave alike.
  TEnumCanalDeAplicacaoCampanha_Todos,
  TEnumCanalDeAplicacaoCampanha_Loja,
  TEnumCanalDeAplicacaoCampanha_Omnichannel,
};

// The specialisation gives generic code the type's name, its values and their names without a
// switch for each enumeration. Enumerators, identifiers and names have to change together.
template <>
struct EnumInfo<TEnumCanalDeAplicacaoCampanha> {
  static constexpr std::string_view kTypeName = "TEnumCanalDeAplicacaoCampanha";
  static constexpr auto kIdentifiers = std::to_array<TEnumCanalDeAplicacaoCampanha>({
      TEnumCanalDeAplicacaoCampanha_Todos,
      TEnumCanalDeAplicacaoCampanha_Loja,
      TEnumCanalDeAplicacaoCampanha_Omnichannel,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCanalDeAplicacaoCampanha_Todos",
      "TEnumCanalDeAplicacaoCampanha_Loja",
      "TEnumCanalDeAplicacaoCampanha_Omnichannel",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// What a campaign does when the customer has a commercial agreement price: keep the agreement, or apply the better price for the consumer.
enum TEnumRegraAcordoComercialCampanha : uint8_t {
  // Keeping the agreement is 0, but reading an unknown code yields the other rule. The state of a
  // variable that was never read differs from that of one read from a bad code.
  TEnumRegraAcordoComercialCampanha_MantemAcordo,
  TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco,
};

template <>
struct EnumInfo<TEnumRegraAcordoComercialCampanha> {
  static constexpr std::string_view kTypeName = "TEnumRegraAcordoComercialCampanha";
  static constexpr auto kIdentifiers = std::to_array<TEnumRegraAcordoComercialCampanha>({
      TEnumRegraAcordoComercialCampanha_MantemAcordo,
      TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRegraAcordoComercialCampanha_MantemAcordo",
      "TEnumRegraAcordoComercialCampanha_AplicaMelhorPreco",
  });
  // Two identifiers and two names. The check compares lengths alone, so it would accept a name
  // written against the wrong rule.
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How a campaign is applied: freely, or only with a coupon.
enum TEnumTipoAplicacaoCampanha : uint8_t {
  // Free application is both the zero value and the result for an unknown code, so a campaign
  // needs an explicit PorCupom to depend on a coupon.
  TEnumTipoAplicacaoCampanha_Livre,
  TEnumTipoAplicacaoCampanha_PorCupom,
};

template <>
struct EnumInfo<TEnumTipoAplicacaoCampanha> {
  static constexpr std::string_view kTypeName = "TEnumTipoAplicacaoCampanha";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoAplicacaoCampanha>({
      TEnumTipoAplicacaoCampanha_Livre,
      TEnumTipoAplicacaoCampanha_PorCupom,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoAplicacaoCampanha_Livre",
      "TEnumTipoAplicacaoCampanha_PorCupom",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of trigger of a campaign: the current operation, or a coupon for future use.
enum TEnumTipoDeGatilhoCampanha : uint8_t {
  // The value 0 is the current operation, which is also the fallback when a code is read.
  TEnumTipoDeGatilhoCampanha_OpAtual,
  // Abbreviated in the enumerator; its description speaks of a coupon for future use. It is a
  // matter of when the benefit applies, and is separate from TEnumTipoAplicacaoCampanha, which
  // says whether a coupon is needed.
  TEnumTipoDeGatilhoCampanha_OpFutura,
};

template <>
struct EnumInfo<TEnumTipoDeGatilhoCampanha> {
  static constexpr std::string_view kTypeName = "TEnumTipoDeGatilhoCampanha";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDeGatilhoCampanha>({
      TEnumTipoDeGatilhoCampanha_OpAtual,
      TEnumTipoDeGatilhoCampanha_OpFutura,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDeGatilhoCampanha_OpAtual",
      "TEnumTipoDeGatilhoCampanha_OpFutura",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How many rules of a campaign trigger must hold for the products: any one of them, or all.
enum TEnumTipoObrigatoriedadeGatilhoCampanha : uint8_t {
  // One rule is enough; this is the zero value and the fallback of the reading function.
  TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm,
  // The strict variant, stored as "T". It takes effect only when set or read explicitly, because
  // neither value-initialisation nor an unknown code leads to it.
  TEnumTipoObrigatoriedadeGatilhoCampanha_Todas,
};

template <>
struct EnumInfo<TEnumTipoObrigatoriedadeGatilhoCampanha> {
  static constexpr std::string_view kTypeName = "TEnumTipoObrigatoriedadeGatilhoCampanha";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoObrigatoriedadeGatilhoCampanha>({
      TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm,
      TEnumTipoObrigatoriedadeGatilhoCampanha_Todas,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoObrigatoriedadeGatilhoCampanha_ApenasUm",
      "TEnumTipoObrigatoriedadeGatilhoCampanha_Todas",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of the discount that a campaign applies: fixed price per product, percentage, amount.
enum TEnumTipoDescontoAplicadoCampanha : uint8_t {
  // The discount kinds are 0 for a fixed price, 1 for a percentage and 2 for an amount. The fixed
  // price replaces the price of the product, while the other two are taken off it, so code that
  // calculates must handle each kind by name.
  TEnumTipoDescontoAplicadoCampanha_PrecoFixo,
  TEnumTipoDescontoAplicadoCampanha_Percentual,
  TEnumTipoDescontoAplicadoCampanha_Valor,
};

template <>
struct EnumInfo<TEnumTipoDescontoAplicadoCampanha> {
  static constexpr std::string_view kTypeName = "TEnumTipoDescontoAplicadoCampanha";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDescontoAplicadoCampanha>({
      TEnumTipoDescontoAplicadoCampanha_PrecoFixo,
      TEnumTipoDescontoAplicadoCampanha_Percentual,
      TEnumTipoDescontoAplicadoCampanha_Valor,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDescontoAplicadoCampanha_PrecoFixo",
      "TEnumTipoDescontoAplicadoCampanha_Percentual",
      "TEnumTipoDescontoAplicadoCampanha_Valor",
  });
  // A new discount kind has to raise this 3, extend both lists above and get a row in the code
  // table and in the description table of the source file.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Symbology printed on a discount coupon: bar code or QR code.
enum TEnumTipoCodigoImpressoCupomDeDesconto : uint8_t {
  // The bar code is 0, yet an unknown code is read as a QR code. Code that needs a bar code as
  // default has to set it itself.
  TEnumTipoCodigoImpressoCupomDeDesconto_Barras,
  TEnumTipoCodigoImpressoCupomDeDesconto_QRCode,
};

template <>
struct EnumInfo<TEnumTipoCodigoImpressoCupomDeDesconto> {
  static constexpr std::string_view kTypeName = "TEnumTipoCodigoImpressoCupomDeDesconto";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoCodigoImpressoCupomDeDesconto>({
      TEnumTipoCodigoImpressoCupomDeDesconto_Barras,
      TEnumTipoCodigoImpressoCupomDeDesconto_QRCode,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoCodigoImpressoCupomDeDesconto_Barras",
      "TEnumTipoCodigoImpressoCupomDeDesconto_QRCode",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of a bonus credit: granted to the customer, to the person who indicated the customer, to the salesperson, for sales, or other.
enum TEnumTipoBonus : uint8_t {
  // There is no undefined entry: zero already means a bonus for the customer. A variable that was
  // not set is thus indistinguishable from a real customer bonus.
  tbBonusCliente,
  tbBonusIndicador,
  tbBonusVendedor,
  tbBonusVendas,
  // The catch-all kind, value 4, is the result for an unknown code. It is last today, but code
  // should name it and not rely on its being the highest value.
  tbBonusOutros,
};

template <>
struct EnumInfo<TEnumTipoBonus> {
  static constexpr std::string_view kTypeName = "TEnumTipoBonus";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoBonus>({
      tbBonusCliente,
      tbBonusIndicador,
      tbBonusVendedor,
      tbBonusVendas,
      tbBonusOutros,
  });
  // Order as in the enumeration, so position 3 is tbBonusVendas. Its stored code is "X", which
  // shows that neither the name nor its initial can replace the code table.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "tbBonusCliente",
      "tbBonusIndicador",
      "tbBonusVendedor",
      "tbBonusVendas",
      "tbBonusOutros",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Step of a balance reservation with the loyalty service: two-letter codes, the first letter for the operation and the second for in progress or done.
enum TEnumStatusReservaFidelidade : uint8_t {
  // The steps come in pairs, in progress on the even value and done on the odd one after it:
  // cancellation 0 and 1, confirmation 2 and 3, return 4 and 5, reservation 6 and 7. A new
  // operation should add both of its steps.
  rfCancelamentoEmAndamento,
  rfCancelamentoRealizado,
  rfConfirmacaoEmAndamento,
  rfConfirmacaoRealizado,
  rfDevolucaoEmAndamento,
  rfDevolucaoRealizado,
  // The reservation is the last pair, 6 and 7, although the other operations build on a
  // reservation. The numbers do not give the order in which the steps happen.
  rfReservaEmAndamento,
  rfReservaRealizada,
};

template <>
struct EnumInfo<TEnumStatusReservaFidelidade> {
  static constexpr std::string_view kTypeName = "TEnumStatusReservaFidelidade";
  static constexpr auto kIdentifiers = std::to_array<TEnumStatusReservaFidelidade>({
      rfCancelamentoEmAndamento,
      rfCancelamentoRealizado,
      rfConfirmacaoEmAndamento,
      rfConfirmacaoRealizado,
      rfDevolucaoEmAndamento,
      rfDevolucaoRealizado,
      rfReservaEmAndamento,
      rfReservaRealizada,
  });
  // Spelled exactly as the enumerators, whose endings vary between Realizado and Realizada. Only
  // rfReservaRealizada has the feminine form, so a name put together from parts would miss it.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "rfCancelamentoEmAndamento",
      "rfCancelamentoRealizado",
      "rfConfirmacaoEmAndamento",
      "rfConfirmacaoRealizado",
      "rfDevolucaoEmAndamento",
      "rfDevolucaoRealizado",
      "rfReservaEmAndamento",
      "rfReservaRealizada",
  });
  // Eight entries, that is four operations with two steps each; an odd count would mean that one
  // step of a pair is absent.
  static_assert(kIdentifiers.size() == 8 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsCampaigns {
  // Gives the short code for storage or exchange, here "T", "L" or "O", and is the counterpart of
  // the FromStr function below it. Converting a listed value to its code and back returns the same
  // value.
  static std::string CanalDeAplicacaoCampanhaToStr(::vx::enums::TEnumCanalDeAplicacaoCampanha pEnum);
  // Does not report an unknown code but returns a default. A caller that has to reject bad input
  // must check the text before the call.
  static ::vx::enums::TEnumCanalDeAplicacaoCampanha CanalDeAplicacaoCampanhaFromStr(std::string_view pValor);
  // Returns the description for display, such as "O - Omnichannel". It takes the same argument as
  // the ToStr function, so mixing them up compiles and shows only in the stored or displayed text.
  static std::string CanalDeAplicacaoCampanha(::vx::enums::TEnumCanalDeAplicacaoCampanha pEnum);
  static std::string RegraAcordoComercialCampanhaToStr(::vx::enums::TEnumRegraAcordoComercialCampanha pEnum);
  static ::vx::enums::TEnumRegraAcordoComercialCampanha RegraAcordoComercialCampanhaFromStr(std::string_view pValor);
  static std::string RegraAcordoComercialCampanha(::vx::enums::TEnumRegraAcordoComercialCampanha pEnum);
  static std::string TipoAplicacaoCampanhaToStr(::vx::enums::TEnumTipoAplicacaoCampanha pEnum);
  static ::vx::enums::TEnumTipoAplicacaoCampanha TipoAplicacaoCampanhaFromStr(std::string_view pValor);
  static std::string TipoAplicacaoCampanha(::vx::enums::TEnumTipoAplicacaoCampanha pEnum);
  static std::string TipoDeGatilhoCampanhaToStr(::vx::enums::TEnumTipoDeGatilhoCampanha pEnum);
  static ::vx::enums::TEnumTipoDeGatilhoCampanha TipoDeGatilhoCampanhaFromStr(std::string_view pValor);
  static std::string TipoDeGatilhoCampanha(::vx::enums::TEnumTipoDeGatilhoCampanha pEnum);
  static std::string TipoObrigatoriedadeGatilhoCampanhaToStr(::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha pEnum);
  static ::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha TipoObrigatoriedadeGatilhoCampanhaFromStr(std::string_view pValor);
  static std::string TipoObrigatoriedadeGatilhoCampanha(::vx::enums::TEnumTipoObrigatoriedadeGatilhoCampanha pEnum);
  static std::string TipoDescontoAplicadoCampanhaToStr(::vx::enums::TEnumTipoDescontoAplicadoCampanha pEnum);
  static ::vx::enums::TEnumTipoDescontoAplicadoCampanha TipoDescontoAplicadoCampanhaFromStr(std::string_view pValor);
  static std::string TipoDescontoAplicadoCampanha(::vx::enums::TEnumTipoDescontoAplicadoCampanha pEnum);
  static std::string TipoCodigoImpressoCupomDeDescontoToStr(::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto pEnum);
  // The default for unknown text is the QR code, not the first enumerator, so the order of the
  // enumeration is no guide to the default of a reading function.
  static ::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto TipoCodigoImpressoCupomDeDescontoFromStr(std::string_view pValor);
  static std::string TipoCodigoImpressoCupomDeDesconto(::vx::enums::TEnumTipoCodigoImpressoCupomDeDesconto pEnum);
  static std::string TipoBonusToStr(::vx::enums::TEnumTipoBonus pEnum);
  static ::vx::enums::TEnumTipoBonus TipoBonusFromStr(std::string_view pValor);
  static std::string TipoBonus(::vx::enums::TEnumTipoBonus pEnum);
  static std::string StatusReservaFidelidadeToStr(::vx::enums::TEnumStatusReservaFidelidade pEnum);
  // Unlike the other reading functions of this struct, this one has no default value and fails on
  // an unknown code. Code that reads a loyalty status must allow for that, above all when the text
  // comes from outside the program.
  static ::vx::enums::TEnumStatusReservaFidelidade StatusReservaFidelidadeFromStr(std::string_view pValor);
  // Returns a full sentence about the step without its code, for example "Reserva de saldo em
  // andamento." for rfReservaEmAndamento. It suits messages, not storage.
  static std::string StatusReservaFidelidade(::vx::enums::TEnumStatusReservaFidelidade pEnum);
};

}  // namespace vx::enums
