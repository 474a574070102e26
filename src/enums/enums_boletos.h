// generated from tools/gen/enums data (tables/boletos.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Bank titles (boletos) and remittance.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Action requested for a bank title in a remittance to the bank: include, cancel, pay at the store, check, change amounts or due date.
enum TEnumAcaoTituloBancario : uint8_t {
  // Numbered 0, so a value-initialised variable of this type already means Incluir, a real action
  // and not an "unset" marker.
  TEnumAcaoTituloBancario_Incluir,
  TEnumAcaoTituloBancario_Cancelar,
  // The code is "P", and the descriptive text reads "Pagar em carteira".
  TEnumAcaoTituloBancario_PagarEmCarteira,
  // The code is "I", the initial of Incluir, while Incluir itself has "A". Guessing codes from the
  // names would swap the meaning.
  TEnumAcaoTituloBancario_Consistir,
  // Shares the code "V" with AlterarValor and is the one of the two that reading a "V" returns.
  TEnumAcaoTituloBancario_AlterarValores,
  TEnumAcaoTituloBancario_AlterarData,
  // Can be written but not read back: its code "V" returns as AlterarValores. Only the enumerator,
  // its name or its description keeps it distinct.
  TEnumAcaoTituloBancario_AlterarValor,
};

// Gives templates the type's name, its enumerators and their spellings as compile-time data,
// because C++20 has no way to list an enumeration by itself. The specialisation stands directly
// after the enum, since it must be declared before anything instantiates it for this type.
template <>
struct EnumInfo<TEnumAcaoTituloBancario> {
  static constexpr std::string_view kTypeName = "TEnumAcaoTituloBancario";
  // Listed in declaration order, so the position equals the numeric value: entry 2 is
  // PagarEmCarteira, whose value is 2. Inserting an enumerator in the middle renumbers those after
  // it and needs the same insertion here.
  static constexpr auto kIdentifiers = std::to_array<TEnumAcaoTituloBancario>({
      TEnumAcaoTituloBancario_Incluir,
      TEnumAcaoTituloBancario_Cancelar,
      TEnumAcaoTituloBancario_PagarEmCarteira,
      TEnumAcaoTituloBancario_Consistir,
      TEnumAcaoTituloBancario_AlterarValores,
      TEnumAcaoTituloBancario_AlterarData,
      TEnumAcaoTituloBancario_AlterarValor,
  });
  // Entry i is the spelling of entry i in the list above, prefix included. These are identifiers,
  // not the codes "A", "C" and so on, nor the texts meant for display.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumAcaoTituloBancario_Incluir",
      "TEnumAcaoTituloBancario_Cancelar",
      "TEnumAcaoTituloBancario_PagarEmCarteira",
      "TEnumAcaoTituloBancario_Consistir",
      "TEnumAcaoTituloBancario_AlterarValores",
      "TEnumAcaoTituloBancario_AlterarData",
      "TEnumAcaoTituloBancario_AlterarValor",
  });
  // Compares lengths only. Two swapped strings would still compile and give each enumerator the
  // other's name, so the order has to be kept when the data changes.
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  // Holds the rule that values run from 0 without gaps. An explicit value such as "= 10" on an
  // enumerator would stop the build here.
  static_assert(NumberedFromZero(kIdentifiers));
};

// Which date a search for bank titles filters on: the sale date or the due date.
enum TEnumCampoFiltroDataTitulosBancarios : uint8_t {
  // Doubles as the reader's default: text other than "Vencimento" gives this value, and so does
  // value-initialisation.
  TEnumCampoFiltroDataTitulosBancarios_DataVenda,
  TEnumCampoFiltroDataTitulosBancarios_DataVencimento,
};

// The names held here are the full identifiers. CampoFiltroDataTitulosBancariosFromStr reads the
// short word "Vencimento" instead, so passing it a name from this list would end in DataVenda.
template <>
struct EnumInfo<TEnumCampoFiltroDataTitulosBancarios> {
  static constexpr std::string_view kTypeName = "TEnumCampoFiltroDataTitulosBancarios";
  static constexpr auto kIdentifiers = std::to_array<TEnumCampoFiltroDataTitulosBancarios>({
      TEnumCampoFiltroDataTitulosBancarios_DataVenda,
      TEnumCampoFiltroDataTitulosBancarios_DataVencimento,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCampoFiltroDataTitulosBancarios_DataVenda",
      "TEnumCampoFiltroDataTitulosBancarios_DataVencimento",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Characteristic of the collection portfolio of a bank account.
enum TEnumCaracteristicaCarteira : uint8_t {
  // Value 0 but code "1". It is also what an unknown code is read as, so finding Simples does not
  // prove that "1" was read.
  TEnumCaracteristicaCarteira_Simples,
  TEnumCaracteristicaCarteira_Vinculada,
  TEnumCaracteristicaCarteira_Caucionada,
  TEnumCaracteristicaCarteira_Descontada,
  // Differs from Simples by registration and has its own code, "5". A test for simple portfolios
  // has to name both enumerators.
  TEnumCaracteristicaCarteira_SimplesComRegistro,
  TEnumCaracteristicaCarteira_CaucionadaComRegistro,
  TEnumCaracteristicaCarteira_Vendor,
};

// Positions in these lists are not the codes: CaucionadaComRegistro is at position 5 and has code
// "6".
template <>
struct EnumInfo<TEnumCaracteristicaCarteira> {
  static constexpr std::string_view kTypeName = "TEnumCaracteristicaCarteira";
  static constexpr auto kIdentifiers = std::to_array<TEnumCaracteristicaCarteira>({
      TEnumCaracteristicaCarteira_Simples,
      TEnumCaracteristicaCarteira_Vinculada,
      TEnumCaracteristicaCarteira_Caucionada,
      TEnumCaracteristicaCarteira_Descontada,
      TEnumCaracteristicaCarteira_SimplesComRegistro,
      TEnumCaracteristicaCarteira_CaucionadaComRegistro,
      TEnumCaracteristicaCarteira_Vendor,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCaracteristicaCarteira_Simples",
      "TEnumCaracteristicaCarteira_Vinculada",
      "TEnumCaracteristicaCarteira_Caucionada",
      "TEnumCaracteristicaCarteira_Descontada",
      "TEnumCaracteristicaCarteira_SimplesComRegistro",
      "TEnumCaracteristicaCarteira_CaucionadaComRegistro",
      "TEnumCaracteristicaCarteira_Vendor",
  });
  // The 7 is written out so that a row lost from both lists at once is noticed; comparing the two
  // lengths alone would let that pass.
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Who delivers the printed bank titles to the payer: not informed, the bank, the customer, or the bank by e-mail.
enum TEnumDistribuicaoBoleto : uint8_t {
  // The explicit "nothing chosen" value and the zero of the type, so a value-initialised field
  // starts as not informed.
  TEnumDistribuicaoBoleto_NaoInformado,
  TEnumDistribuicaoBoleto_BancoDistribui,
  TEnumDistribuicaoBoleto_ClienteDistribui,
  // Also a delivery by the bank. Code that asks whether the bank delivers has to consider this
  // value as well as BancoDistribui.
  TEnumDistribuicaoBoleto_BancoEnviaPorEmail,
};

// Adding a way of delivery touches the enum, both lists and the count of 4 in this header, and the
// code and description tables of the converters.
template <>
struct EnumInfo<TEnumDistribuicaoBoleto> {
  static constexpr std::string_view kTypeName = "TEnumDistribuicaoBoleto";
  static constexpr auto kIdentifiers = std::to_array<TEnumDistribuicaoBoleto>({
      TEnumDistribuicaoBoleto_NaoInformado,
      TEnumDistribuicaoBoleto_BancoDistribui,
      TEnumDistribuicaoBoleto_ClienteDistribui,
      TEnumDistribuicaoBoleto_BancoEnviaPorEmail,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumDistribuicaoBoleto_NaoInformado",
      "TEnumDistribuicaoBoleto_BancoDistribui",
      "TEnumDistribuicaoBoleto_ClienteDistribui",
      "TEnumDistribuicaoBoleto_BancoEnviaPorEmail",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Instruction to the bank on writing off or returning an unpaid title.
enum TEnumInstrucaoBaixaTitulo : uint8_t {
  // Zero in memory, zero as integer and the default for unknown integers, so the three ways of
  // having no instruction agree.
  TEnumInstrucaoBaixaTitulo_SemInstrucoes,
  TEnumInstrucaoBaixaTitulo_Baixar,
  // An explicit order not to write off, integer 2. It is distinct from SemInstrucoes, so code must
  // not test merely for "not Baixar" when the difference matters.
  TEnumInstrucaoBaixaTitulo_NaoBaixar,
};

// The integer conversions do not use these lists; they have a table of their own. A new enumerator
// therefore needs an entry there as well as here.
template <>
struct EnumInfo<TEnumInstrucaoBaixaTitulo> {
  static constexpr std::string_view kTypeName = "TEnumInstrucaoBaixaTitulo";
  static constexpr auto kIdentifiers = std::to_array<TEnumInstrucaoBaixaTitulo>({
      TEnumInstrucaoBaixaTitulo_SemInstrucoes,
      TEnumInstrucaoBaixaTitulo_Baixar,
      TEnumInstrucaoBaixaTitulo_NaoBaixar,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumInstrucaoBaixaTitulo_SemInstrucoes",
      "TEnumInstrucaoBaixaTitulo_Baixar",
      "TEnumInstrucaoBaixaTitulo_NaoBaixar",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Print layout of the bank titles of an account: standard, booklet, invoice, standard with delivery receipt, others.
enum TEnumLayoutBoleto : uint8_t {
  // The default of LayoutBoletoFromStr and the zero of the type, so unknown letters and
  // value-initialised variables both give the standard layout.
  TEnumLayoutBoleto_Padrao,
  TEnumLayoutBoleto_Carne,
  TEnumLayoutBoleto_Fatura,
  // A layout of its own with code "E". Comparing with Padrao alone does not cover it.
  TEnumLayoutBoleto_PadraoEntrega,
  TEnumLayoutBoleto_Outro,
};

// The spelling for Outro is singular here while its description is "O - Outros", so a search for
// one text will not find the other.
template <>
struct EnumInfo<TEnumLayoutBoleto> {
  static constexpr std::string_view kTypeName = "TEnumLayoutBoleto";
  static constexpr auto kIdentifiers = std::to_array<TEnumLayoutBoleto>({
      TEnumLayoutBoleto_Padrao,
      TEnumLayoutBoleto_Carne,
      TEnumLayoutBoleto_Fatura,
      TEnumLayoutBoleto_PadraoEntrega,
      TEnumLayoutBoleto_Outro,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumLayoutBoleto_Padrao",
      "TEnumLayoutBoleto_Carne",
      "TEnumLayoutBoleto_Fatura",
      "TEnumLayoutBoleto_PadraoEntrega",
      "TEnumLayoutBoleto_Outro",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Record width of the bank remittance file of an account: the two CNAB layouts of 240 and 400 positions.
enum TEnumLayoutRemessa : uint8_t {
  // Its numeric value is 0, not 240. The digits in the name are only part of the identifier, and
  // LayoutRemessaToInt supplies the width.
  TEnumLayoutRemessa_240,
  // Numeric value 1. Unknown integers are read as this layout, whereas value-initialisation gives
  // the 240 one, so a variable should be set explicitly.
  TEnumLayoutRemessa_400,
};

// Both entries end in digits, yet positions and values are 0 and 1. Using 240 or 400 as an index
// would run past the end of the lists.
template <>
struct EnumInfo<TEnumLayoutRemessa> {
  static constexpr std::string_view kTypeName = "TEnumLayoutRemessa";
  static constexpr auto kIdentifiers = std::to_array<TEnumLayoutRemessa>({
      TEnumLayoutRemessa_240,
      TEnumLayoutRemessa_400,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumLayoutRemessa_240",
      "TEnumLayoutRemessa_400",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Who issues the bank titles of an account: the bank, the customer, the bank re-issuing or not re-issuing.
enum TEnumResponEmissaoTituloBancario : uint8_t {
  // The zero of the type, so an unset variable looks like "the bank issues". The reader does not
  // use it as a default.
  TEnumResponEmissaoTituloBancario_BancoEmite,
  TEnumResponEmissaoTituloBancario_CliEmite,
  TEnumResponEmissaoTituloBancario_BancoReemite,
  // Not the same as CliEmite: this value has its own code "4" and says that the bank does not
  // re-issue.
  TEnumResponEmissaoTituloBancario_BancoNaoReemite,
};

// The spelling uses the short form CliEmite, while the description says "Cliente Emite"; names
// from this list are therefore not fit for display.
template <>
struct EnumInfo<TEnumResponEmissaoTituloBancario> {
  static constexpr std::string_view kTypeName = "TEnumResponEmissaoTituloBancario";
  static constexpr auto kIdentifiers = std::to_array<TEnumResponEmissaoTituloBancario>({
      TEnumResponEmissaoTituloBancario_BancoEmite,
      TEnumResponEmissaoTituloBancario_CliEmite,
      TEnumResponEmissaoTituloBancario_BancoReemite,
      TEnumResponEmissaoTituloBancario_BancoNaoReemite,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumResponEmissaoTituloBancario_BancoEmite",
      "TEnumResponEmissaoTituloBancario_CliEmite",
      "TEnumResponEmissaoTituloBancario_BancoReemite",
      "TEnumResponEmissaoTituloBancario_BancoNaoReemite",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of collection portfolio of a bank account: registered, simple or electronic.
enum TEnumTipoCarteiraTituloBancario : uint8_t {
  // Numeric value 0 and code "1". A raw value stored in place of the code would be read one step
  // too low: 1 stands for Simples in memory but for Registrada as a code.
  TEnumTipoCarteiraTituloBancario_Registrada,
  TEnumTipoCarteiraTituloBancario_Simples,
  TEnumTipoCarteiraTituloBancario_Eletronica,
};

// With three entries the largest valid position is 2, while the largest code is "3", so a code
// must be converted before it is used with these lists.
template <>
struct EnumInfo<TEnumTipoCarteiraTituloBancario> {
  static constexpr std::string_view kTypeName = "TEnumTipoCarteiraTituloBancario";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoCarteiraTituloBancario>({
      TEnumTipoCarteiraTituloBancario_Registrada,
      TEnumTipoCarteiraTituloBancario_Simples,
      TEnumTipoCarteiraTituloBancario_Eletronica,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoCarteiraTituloBancario_Registrada",
      "TEnumTipoCarteiraTituloBancario_Simples",
      "TEnumTipoCarteiraTituloBancario_Eletronica",
  });
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Protest instruction of a bank title: none, protest after calendar days, protest after working days, do not protest.
enum TEnumTipoDiasProtesto : uint8_t {
  // The zero of the type and the default for unknown integers; it says nothing about protest,
  // unlike NaoProtestar.
  TEnumTipoDiasProtesto_SemInstrucoes,
  TEnumTipoDiasProtesto_ProtestarDiasCorridos,
  TEnumTipoDiasProtesto_ProtestarDiasUteis,
  // The last value, 3. A test such as "not SemInstrucoes" would include it among the choices that
  // ask for a protest, so the two protest values should be named.
  TEnumTipoDiasProtesto_NaoProtestar,
};

// Values, list positions and the integers of the converters all run from 0 to 3 here. That
// agreement belongs to this type and fails for TEnumTipoDeJurosMora, whose integers start at 1.
template <>
struct EnumInfo<TEnumTipoDiasProtesto> {
  static constexpr std::string_view kTypeName = "TEnumTipoDiasProtesto";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDiasProtesto>({
      TEnumTipoDiasProtesto_SemInstrucoes,
      TEnumTipoDiasProtesto_ProtestarDiasCorridos,
      TEnumTipoDiasProtesto_ProtestarDiasUteis,
      TEnumTipoDiasProtesto_NaoProtestar,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDiasProtesto_SemInstrucoes",
      "TEnumTipoDiasProtesto_ProtestarDiasCorridos",
      "TEnumTipoDiasProtesto_ProtestarDiasUteis",
      "TEnumTipoDiasProtesto_NaoProtestar",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Kind of document of the titles of a bank account: traditional or book-entry.
enum TEnumTipoDocumentoTituloBancario : uint8_t {
  // Value 0 and code "1", so a value-initialised variable reads as traditional although the reader
  // itself never falls back to it.
  TEnumTipoDocumentoTituloBancario_Tradicional,
  TEnumTipoDocumentoTituloBancario_Escritural,
};

// Two entries, and both lists and the count of 2 must grow together if a kind of document is
// added.
template <>
struct EnumInfo<TEnumTipoDocumentoTituloBancario> {
  static constexpr std::string_view kTypeName = "TEnumTipoDocumentoTituloBancario";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDocumentoTituloBancario>({
      TEnumTipoDocumentoTituloBancario_Tradicional,
      TEnumTipoDocumentoTituloBancario_Escritural,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDocumentoTituloBancario_Tradicional",
      "TEnumTipoDocumentoTituloBancario_Escritural",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How late-payment interest of a bank title is expressed: amount per day, monthly rate, exempt, monthly amount, daily rate.
enum TEnumTipoDeJurosMora : uint8_t {
  // Value 0, integer 1. It is the default in both directions: unknown integers are read as this
  // value, and values outside the enumeration are written as 1.
  TEnumTipoDeJurosMora_ValorDia,
  TEnumTipoDeJurosMora_TaxaMensal,
  // Value 2, integer 3. Zero does not mean exempt: as an integer it is read as ValorDia.
  TEnumTipoDeJurosMora_Isento,
  TEnumTipoDeJurosMora_ValorMensal,
  TEnumTipoDeJurosMora_TaxaDiaria,
};

// Position 3 is ValorMensal, but the integer 3 stands for Isento. Use TipoDeJurosMoraFromInt
// before indexing these lists with a stored integer.
template <>
struct EnumInfo<TEnumTipoDeJurosMora> {
  static constexpr std::string_view kTypeName = "TEnumTipoDeJurosMora";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDeJurosMora>({
      TEnumTipoDeJurosMora_ValorDia,
      TEnumTipoDeJurosMora_TaxaMensal,
      TEnumTipoDeJurosMora_Isento,
      TEnumTipoDeJurosMora_ValorMensal,
      TEnumTipoDeJurosMora_TaxaDiaria,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDeJurosMora_ValorDia",
      "TEnumTipoDeJurosMora_TaxaMensal",
      "TEnumTipoDeJurosMora_Isento",
      "TEnumTipoDeJurosMora_ValorMensal",
      "TEnumTipoDeJurosMora_TaxaDiaria",
  });
  static_assert(kIdentifiers.size() == 5 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// How the late-payment fine of a bank title is expressed; the codes are the symbols "#", "$", "%" and "@".
enum TEnumTipoDeMulta : uint8_t {
  // First in the enum, so value-initialisation gives the corrected percentage, while an unknown
  // symbol is read as plain Percentual.
  TEnumTipoDeMulta_PercentualCorrigido,
  TEnumTipoDeMulta_Valor,
  TEnumTipoDeMulta_Percentual,
  TEnumTipoDeMulta_ValorCorrigido,
};

// The order of the entries follows the enum, and plain and corrected forms are not neighbours:
// each plain form stands between other kinds, so no arithmetic on the value leads from one to the
// other.
template <>
struct EnumInfo<TEnumTipoDeMulta> {
  static constexpr std::string_view kTypeName = "TEnumTipoDeMulta";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoDeMulta>({
      TEnumTipoDeMulta_PercentualCorrigido,
      TEnumTipoDeMulta_Valor,
      TEnumTipoDeMulta_Percentual,
      TEnumTipoDeMulta_ValorCorrigido,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumTipoDeMulta_PercentualCorrigido",
      "TEnumTipoDeMulta_Valor",
      "TEnumTipoDeMulta_Percentual",
      "TEnumTipoDeMulta_ValorCorrigido",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsBoletos {
  // The names follow one pattern: ToStr or ToInt gives the stored code, FromStr or FromInt reads
  // it, and the bare name gives the text for people.
  static std::string AcaoTituloBancarioToStr(::vx::enums::TEnumAcaoTituloBancario pEnum);
  // Fails on an unknown code, as do the readers for distribution, issuer, portfolio kind and
  // document kind. The other readers return a default.
  static ::vx::enums::TEnumAcaoTituloBancario AcaoTituloBancarioFromStr(std::string_view pValor);
  static std::string AcaoTituloBancario(::vx::enums::TEnumAcaoTituloBancario pEnum);
  static std::string CampoFiltroDataTitulosBancarios(::vx::enums::TEnumCampoFiltroDataTitulosBancarios pEnum);
  // Cannot report bad input: anything but "Vencimento" gives DataVenda.
  static ::vx::enums::TEnumCampoFiltroDataTitulosBancarios CampoFiltroDataTitulosBancariosFromStr(std::string_view pValor);
  static std::string CaracteristicaCarteiraToStr(::vx::enums::TEnumCaracteristicaCarteira pEnum);
  // Returns Simples for an unknown code, so success does not show that the code was valid.
  static ::vx::enums::TEnumCaracteristicaCarteira CaracteristicaCarteiraFromStr(std::string_view pValor);
  static std::string CaracteristicaCarteira(::vx::enums::TEnumCaracteristicaCarteira pEnum);
  static std::string DistribuicaoBoletoToStr(::vx::enums::TEnumDistribuicaoBoleto pEnum);
  static ::vx::enums::TEnumDistribuicaoBoleto DistribuicaoBoletoFromStr(std::string_view pValor);
  static std::string DistribuicaoBoleto(::vx::enums::TEnumDistribuicaoBoleto pEnum);
  static int32_t InstrucaoBaixaTituloToInt(::vx::enums::TEnumInstrucaoBaixaTitulo pEnum);
  // Lenient like the other three FromInt readers; an integer without a row gives SemInstrucoes.
  static ::vx::enums::TEnumInstrucaoBaixaTitulo InstrucaoBaixaTituloFromInt(int32_t pValor);
  static std::string InstrucaoBaixaTitulo(::vx::enums::TEnumInstrucaoBaixaTitulo pEnum);
  static std::string LayoutBoletoToStr(::vx::enums::TEnumLayoutBoleto pEnum);
  static ::vx::enums::TEnumLayoutBoleto LayoutBoletoFromStr(std::string_view pValor);
  static std::string LayoutBoleto(::vx::enums::TEnumLayoutBoleto pEnum);
  static int32_t LayoutRemessaToInt(::vx::enums::TEnumLayoutRemessa pEnum);
  // Gives the 400 layout for any integer but 240, so a caller that must reject other widths has to
  // compare the integer first.
  static ::vx::enums::TEnumLayoutRemessa LayoutRemessaFromInt(int32_t pValor);
  static std::string LayoutRemessa(::vx::enums::TEnumLayoutRemessa pEnum);
  static std::string ResponEmissaoTituloBancarioToStr(::vx::enums::TEnumResponEmissaoTituloBancario pEnum);
  static ::vx::enums::TEnumResponEmissaoTituloBancario ResponEmissaoTituloBancarioFromStr(std::string_view pValor);
  static std::string ResponEmissaoTituloBancario(::vx::enums::TEnumResponEmissaoTituloBancario pEnum);
  static std::string TipoCarteiraTituloBancarioToStr(::vx::enums::TEnumTipoCarteiraTituloBancario pEnum);
  static ::vx::enums::TEnumTipoCarteiraTituloBancario TipoCarteiraTituloBancarioFromStr(std::string_view pValor);
  static std::string TipoCarteiraTituloBancario(::vx::enums::TEnumTipoCarteiraTituloBancario pEnum);
  static int32_t TipoDiasProtestoToInt(::vx::enums::TEnumTipoDiasProtesto pEnum);
  // Expects 0 to 3 and gives SemInstrucoes for the rest.
  static ::vx::enums::TEnumTipoDiasProtesto TipoDiasProtestoFromInt(int32_t pValor);
  static std::string TipoDiasProtesto(::vx::enums::TEnumTipoDiasProtesto pEnum);
  static std::string TipoDocumentoTituloBancarioToStr(::vx::enums::TEnumTipoDocumentoTituloBancario pEnum);
  static ::vx::enums::TEnumTipoDocumentoTituloBancario TipoDocumentoTituloBancarioFromStr(std::string_view pValor);
  static std::string TipoDocumentoTituloBancario(::vx::enums::TEnumTipoDocumentoTituloBancario pEnum);
  static int32_t TipoDeJurosMoraToInt(::vx::enums::TEnumTipoDeJurosMora pEnum);
  // Expects 1 to 5; do not pass the enumerator's own value, as 4 would turn TaxaDiaria into
  // ValorMensal.
  static ::vx::enums::TEnumTipoDeJurosMora TipoDeJurosMoraFromInt(int32_t pValor);
  static std::string TipoDeJurosMora(::vx::enums::TEnumTipoDeJurosMora pEnum);
  static std::string TipoDeMultaToStr(::vx::enums::TEnumTipoDeMulta pEnum);
  // Returns Percentual for an unknown symbol. Pass the bare symbol, for example "$" and not "$ -
  // Valor".
  static ::vx::enums::TEnumTipoDeMulta TipoDeMultaFromStr(std::string_view pValor);
  static std::string TipoDeMulta(::vx::enums::TEnumTipoDeMulta pEnum);
};

}  // namespace vx::enums
