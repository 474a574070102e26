// generated from tools/gen/enums data (tables/tax_codes.json); edit the data and run tools/gen/enums/generate.py, not this file
#pragma once
// Tax codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/enums_document_models.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Two enumerations of the tax regime.
enum TEnumRegimeTributario : uint8_t {
  // No explicit values are given, so the enumerators count up from 0: rtVazio is 0 and
  // rtRegimeNormal is 3. A zero-initialised variable of this type therefore holds rtVazio.
  rtVazio,
  rtSimplesNacional,
  rtSimplesNacionalEx,
  rtRegimeNormal,
};

// Generic code reaches the name and the lists of an enumeration through EnumInfo<T>. The
// specialization has to be declared before the first use that would instantiate EnumInfo for this
// type, so keep it directly behind the enumeration.
template <>
struct EnumInfo<TEnumRegimeTributario> {
  // The view refers to a string literal, which lives for the whole run of the program, so callers
  // may keep it without copying the characters.
  static constexpr std::string_view kTypeName = "TEnumRegimeTributario";
  // std::to_array takes the length from the list itself, so size() counts the entries really
  // written. A static constexpr member is implicitly inline, which lets many source files include
  // this header without duplicate definitions.
  static constexpr auto kIdentifiers = std::to_array<TEnumRegimeTributario>({
      rtVazio,
      rtSimplesNacional,
      rtSimplesNacionalEx,
      rtRegimeNormal,
  });
  // Entry i names entry i of kIdentifiers: index 2 is rtSimplesNacionalEx in both lists. The size
  // assertion compares lengths and not spellings, so two swapped names would still compile and
  // give each value the other's text.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "rtVazio",
      "rtSimplesNacional",
      "rtSimplesNacionalEx",
      "rtRegimeNormal",
  });
  // The literal count catches an entry lost from both lists, and the second comparison catches one
  // lost from a single list. A new enumerator has to go into the enumeration, both lists and this
  // count together.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  // Consecutive values starting at 0 make an enumerator's value equal to its index in both lists:
  // rtRegimeNormal is 3 and stands at index 3. An explicit value that left a gap would break that
  // match.
  static_assert(NumberedFromZero(kIdentifiers));
};

// This type is numbered independently of TEnumRegimeTributario, and the same number means
// something else in each: 1 is rtPresumido here but rtSimplesNacional there. A cast from one type
// to the other compiles and changes the meaning, so map the members by name.
enum EnumRegimeTributario : uint8_t {
  rtSimples,
  rtPresumido,
  rtReal,
  // The value is 3, the same number that rtRegimeNormal has in the other enumeration. Both
  // enumerations are unscoped and put their members straight into vx::enums, so no member name may
  // occur in both.
  rtSimplesComExcesso,
};

// Separate specialization for the second regime type. The two type names differ only by the
// leading T, and choosing the wrong one in EnumInfo<T> selects a different set of members without
// an error at that point.
template <>
struct EnumInfo<EnumRegimeTributario> {
  // The text has no leading T, just like the type. With the T added it would equal the kTypeName
  // of the other regime enumeration, and the two could no longer be told apart by name.
  static constexpr std::string_view kTypeName = "EnumRegimeTributario";
  static constexpr auto kIdentifiers = std::to_array<EnumRegimeTributario>({
      rtSimples,
      rtPresumido,
      rtReal,
      rtSimplesComExcesso,
  });
  // These are the spellings of the identifiers, not text for users. Renaming an enumerator means
  // changing it here as well, because nothing in the assertions below compares the text with the
  // identifier.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "rtSimples",
      "rtPresumido",
      "rtReal",
      "rtSimplesComExcesso",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Taxation of a branch under the simplified regime.
enum TEnumTipoTribSimples : uint8_t {
  // "Not applicable" takes the value 0, so a zero-initialised variable starts out without stating
  // any taxation.
  ttsNaoSeAplica,
  ttsNaoTributado,
  ttsTributacaoOriginal,
  ttsNaoTribExcetoSubstituidos,
};

// The lists below follow the declaration order, so ttsTributacaoOriginal, the third member with
// value 2, stands at index 2 in both.
template <>
struct EnumInfo<TEnumTipoTribSimples> {
  static constexpr std::string_view kTypeName = "TEnumTipoTribSimples";
  static constexpr auto kIdentifiers = std::to_array<TEnumTipoTribSimples>({
      ttsNaoSeAplica,
      ttsNaoTributado,
      ttsTributacaoOriginal,
      ttsNaoTribExcetoSubstituidos,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ttsNaoSeAplica",
      "ttsNaoTributado",
      "ttsTributacaoOriginal",
      "ttsNaoTribExcetoSubstituidos",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Tax situation of an item for the sales tax.
enum TEnumRegraTipoTributacao : uint8_t {
  // The type name is part of each member name because unscoped enumerators share the namespace.
  // Short names such as Isento or Normal would soon clash with those of other enumerations. As
  // value 0, this member is also what zero-initialisation gives.
  TEnumRegraTipoTributacao_NaoInformado,
  TEnumRegraTipoTributacao_Tributado,
  TEnumRegraTipoTributacao_NaoTributado,
  TEnumRegraTipoTributacao_Isento,
  TEnumRegraTipoTributacao_Substituido,
  // Exempt has two separate members, TEnumRegraTipoTributacao_Isento with value 3 and this one
  // with value 5. Code that tests for exemption has to decide whether it means one or both.
  TEnumRegraTipoTributacao_IsentoEstado,
};

template <>
struct EnumInfo<TEnumRegraTipoTributacao> {
  static constexpr std::string_view kTypeName = "TEnumRegraTipoTributacao";
  static constexpr auto kIdentifiers = std::to_array<TEnumRegraTipoTributacao>({
      TEnumRegraTipoTributacao_NaoInformado,
      TEnumRegraTipoTributacao_Tributado,
      TEnumRegraTipoTributacao_NaoTributado,
      TEnumRegraTipoTributacao_Isento,
      TEnumRegraTipoTributacao_Substituido,
      TEnumRegraTipoTributacao_IsentoEstado,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRegraTipoTributacao_NaoInformado",
      "TEnumRegraTipoTributacao_Tributado",
      "TEnumRegraTipoTributacao_NaoTributado",
      "TEnumRegraTipoTributacao_Isento",
      "TEnumRegraTipoTributacao_Substituido",
      "TEnumRegraTipoTributacao_IsentoEstado",
  });
  // Six entries are expected, with values 0 to 5. A member inserted in the middle would move all
  // later ones up by one: placed before Isento, it would take 3 and push Isento to 4.
  static_assert(kIdentifiers.size() == 6 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// What to do with the tax substitution of an item.
enum TEnumRegraTipoSubstituicao : uint8_t {
  // Value 0 is a real choice here and not an "unset" marker, so a forgotten assignment cannot be
  // told from a deliberate TEnumRegraTipoSubstituicao_Tributa.
  TEnumRegraTipoSubstituicao_Tributa,
  TEnumRegraTipoSubstituicao_DestacaST,
  TEnumRegraTipoSubstituicao_CalculaST,
};

template <>
struct EnumInfo<TEnumRegraTipoSubstituicao> {
  static constexpr std::string_view kTypeName = "TEnumRegraTipoSubstituicao";
  static constexpr auto kIdentifiers = std::to_array<TEnumRegraTipoSubstituicao>({
      TEnumRegraTipoSubstituicao_Tributa,
      TEnumRegraTipoSubstituicao_DestacaST,
      TEnumRegraTipoSubstituicao_CalculaST,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRegraTipoSubstituicao_Tributa",
      "TEnumRegraTipoSubstituicao_DestacaST",
      "TEnumRegraTipoSubstituicao_CalculaST",
  });
  // The three members have the values 0, 1 and 2, so 3 is the first number without a name,
  // although the uint8_t underlying type can hold it.
  static_assert(kIdentifiers.size() == 3 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether the tax substitution is withheld or shown.
enum TEnumCalcSub : uint8_t {
  // With only two members, a zero-initialised variable means withheld. There is no third member
  // for "not decided".
  TEnumCalcSub_Retem,
  TEnumCalcSub_Destaca,
};

// The pairing is by position here too: index 0 is TEnumCalcSub_Retem and index 1 is
// TEnumCalcSub_Destaca in both lists.
template <>
struct EnumInfo<TEnumCalcSub> {
  static constexpr std::string_view kTypeName = "TEnumCalcSub";
  static constexpr auto kIdentifiers = std::to_array<TEnumCalcSub>({
      TEnumCalcSub_Retem,
      TEnumCalcSub_Destaca,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumCalcSub_Retem",
      "TEnumCalcSub_Destaca",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Modality of the sales-tax base of an item.
enum TEnumModalidadeBC : uint8_t {
  // The order differs from TEnumModalidadeBCST below even where the names agree. The added-value
  // margin is 0 here and 4 there, and the fixed price list mbPauta is 1 here while bsPauta is 5
  // there.
  mbMargemValorAgregado,
  mbPauta,
  mbPrecoTabelado,
  // The operation value is 3 in this enumeration, while 3 in TEnumModalidadeBCST is bsListaNeutra.
  // Never carry a raw number from one modality to the other.
  mbValorOperacao,
};

template <>
struct EnumInfo<TEnumModalidadeBC> {
  static constexpr std::string_view kTypeName = "TEnumModalidadeBC";
  static constexpr auto kIdentifiers = std::to_array<TEnumModalidadeBC>({
      mbMargemValorAgregado,
      mbPauta,
      mbPrecoTabelado,
      mbValorOperacao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "mbMargemValorAgregado",
      "mbPauta",
      "mbPrecoTabelado",
      "mbValorOperacao",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Modality of the tax-substitution base of an item.
enum TEnumModalidadeBCST : uint8_t {
  // This member is 0, whereas mbPrecoTabelado is 2. The bs and mb prefixes keep the similar member
  // names of the two modalities apart in the shared namespace.
  bsPrecoTabelado,
  bsListaNegativa,
  bsListaPositiva,
  bsListaNeutra,
  bsMargemValorAgregado,
  bsPauta,
  bsValordaOperacao,
};

template <>
struct EnumInfo<TEnumModalidadeBCST> {
  static constexpr std::string_view kTypeName = "TEnumModalidadeBCST";
  static constexpr auto kIdentifiers = std::to_array<TEnumModalidadeBCST>({
      bsPrecoTabelado,
      bsListaNegativa,
      bsListaPositiva,
      bsListaNeutra,
      bsMargemValorAgregado,
      bsPauta,
      bsValordaOperacao,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "bsPrecoTabelado",
      "bsListaNegativa",
      "bsListaPositiva",
      "bsListaNeutra",
      "bsMargemValorAgregado",
      "bsPauta",
      "bsValordaOperacao",
  });
  // Seven entries with values 0 to 6. The three list members at 1 to 3 have no counterpart in
  // TEnumModalidadeBC, so not every value of this type can be translated into the other.
  static_assert(kIdentifiers.size() == 7 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Reason of a sales-tax exemption of an item.
enum TEnumMotivoDesoneracao : uint8_t {
  // Value 0 stands for "no reason defined", so the actual reasons begin at 1 with
  // TEnumMotivoDesoneracao_TAXI.
  TEnumMotivoDesoneracao_NaoDefinido,
  TEnumMotivoDesoneracao_TAXI,
  TEnumMotivoDesoneracao_DEFICIENTE_FISICO,
  TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO,
  TEnumMotivoDesoneracao_FROTISTA_LOCADORA,
  TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR,
  TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA,
  TEnumMotivoDesoneracao_SUFRAMA,
  TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO,
  // The catch-all reason is 9 and is not the last member, as three more specific ones follow it.
  // Moving it to the end would renumber those three, so code must not treat the last member as
  // "others".
  TEnumMotivoDesoneracao_OUTROS,
  TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR,
  // The spelling DEFICIENT, without the final E, is part of the identifier and is repeated in
  // kNames. Code that looks the member up by text has to use exactly this form.
  TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR,
  TEnumMotivoDesoneracao_ORGAO_FOMENTO,
};

template <>
struct EnumInfo<TEnumMotivoDesoneracao> {
  static constexpr std::string_view kTypeName = "TEnumMotivoDesoneracao";
  static constexpr auto kIdentifiers = std::to_array<TEnumMotivoDesoneracao>({
      TEnumMotivoDesoneracao_NaoDefinido,
      TEnumMotivoDesoneracao_TAXI,
      TEnumMotivoDesoneracao_DEFICIENTE_FISICO,
      TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO,
      TEnumMotivoDesoneracao_FROTISTA_LOCADORA,
      TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR,
      TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA,
      TEnumMotivoDesoneracao_SUFRAMA,
      TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO,
      TEnumMotivoDesoneracao_OUTROS,
      TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR,
      TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR,
      TEnumMotivoDesoneracao_ORGAO_FOMENTO,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumMotivoDesoneracao_NaoDefinido",
      "TEnumMotivoDesoneracao_TAXI",
      "TEnumMotivoDesoneracao_DEFICIENTE_FISICO",
      "TEnumMotivoDesoneracao_PRODUTOR_AGROPECUARIO",
      "TEnumMotivoDesoneracao_FROTISTA_LOCADORA",
      "TEnumMotivoDesoneracao_DIPLOMATICO_CONSULAR",
      "TEnumMotivoDesoneracao_UTILITARIOS_AMAZONIA",
      "TEnumMotivoDesoneracao_SUFRAMA",
      "TEnumMotivoDesoneracao_VENDA_ORGAO_PUBLICO",
      "TEnumMotivoDesoneracao_OUTROS",
      "TEnumMotivoDesoneracao_DEFICIENTE_CONDUTOR",
      "TEnumMotivoDesoneracao_DEFICIENT_NAO_CONDUTOR",
      "TEnumMotivoDesoneracao_ORGAO_FOMENTO",
  });
  // Thirteen entries: the undefined reason plus twelve real ones. The highest value is therefore
  // 12 and not 13.
  static_assert(kIdentifiers.size() == 13 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Origin of the goods.
enum TEnumOrigemProduto : uint8_t {
  // The digit inside each name equals the value of the member, from 0 here to 8 at the end. The
  // members have to stay in the order of these digits, since the values come from the position
  // alone.
  TEnumOrigemProduto_0_Nacional,
  TEnumOrigemProduto_1_EstImpDir,
  TEnumOrigemProduto_2_EstMercInt,
  TEnumOrigemProduto_3_NacSup40,
  TEnumOrigemProduto_4_NacProcProd,
  // As the sixth member it has the value 5, which agrees with the digit in its name. Removing any
  // earlier member would lower this value to 4 while the name still said 5.
  TEnumOrigemProduto_5_NacInf40,
  TEnumOrigemProduto_6_EstImpDirSemSim,
  TEnumOrigemProduto_7_EstMercIntSemSim,
  TEnumOrigemProduto_8_NacImp70,
};

template <>
struct EnumInfo<TEnumOrigemProduto> {
  static constexpr std::string_view kTypeName = "TEnumOrigemProduto";
  static constexpr auto kIdentifiers = std::to_array<TEnumOrigemProduto>({
      TEnumOrigemProduto_0_Nacional,
      TEnumOrigemProduto_1_EstImpDir,
      TEnumOrigemProduto_2_EstMercInt,
      TEnumOrigemProduto_3_NacSup40,
      TEnumOrigemProduto_4_NacProcProd,
      TEnumOrigemProduto_5_NacInf40,
      TEnumOrigemProduto_6_EstImpDirSemSim,
      TEnumOrigemProduto_7_EstMercIntSemSim,
      TEnumOrigemProduto_8_NacImp70,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumOrigemProduto_0_Nacional",
      "TEnumOrigemProduto_1_EstImpDir",
      "TEnumOrigemProduto_2_EstMercInt",
      "TEnumOrigemProduto_3_NacSup40",
      "TEnumOrigemProduto_4_NacProcProd",
      "TEnumOrigemProduto_5_NacInf40",
      "TEnumOrigemProduto_6_EstImpDirSemSim",
      "TEnumOrigemProduto_7_EstMercIntSemSim",
      "TEnumOrigemProduto_8_NacImp70",
  });
  static_assert(kIdentifiers.size() == 9 && kNames.size() == kIdentifiers.size());
  // This ties values to list positions. The digits in the names are plain text to the compiler, so
  // their agreement with the values has to be kept by hand in the source data.
  static_assert(NumberedFromZero(kIdentifiers));
};

// To whom a reduced sales-tax rate applies.
enum TEnumAplicacaoRedAliq : uint8_t {
  // Value 0 already selects a group of recipients, legal entities. The enumeration has no member
  // for "applies to nobody", so that case has to be expressed outside this type.
  TEnumAplicacaoRedAliq_PessoasJuridicas,
  TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas,
  TEnumAplicacaoRedAliq_SomenteContribuintes,
  TEnumAplicacaoRedAliq_SomenteRevendas,
};

template <>
struct EnumInfo<TEnumAplicacaoRedAliq> {
  static constexpr std::string_view kTypeName = "TEnumAplicacaoRedAliq";
  static constexpr auto kIdentifiers = std::to_array<TEnumAplicacaoRedAliq>({
      TEnumAplicacaoRedAliq_PessoasJuridicas,
      TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas,
      TEnumAplicacaoRedAliq_SomenteContribuintes,
      TEnumAplicacaoRedAliq_SomenteRevendas,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumAplicacaoRedAliq_PessoasJuridicas",
      "TEnumAplicacaoRedAliq_PessoasJuridicasExcetoRevendas",
      "TEnumAplicacaoRedAliq_SomenteContribuintes",
      "TEnumAplicacaoRedAliq_SomenteRevendas",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Where the sales-tax reduction for the final consumer applies.
enum TEnumAplicacaoRedICMSConsumidorFinal : uint8_t {
  // Unlike TEnumAplicacaoRedAliq, this type has a member for "does not apply", and it is value 0,
  // so a zero-initialised variable grants no reduction.
  TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica,
  TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro,
  TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora,
  TEnumAplicacaoRedICMSConsumidorFinal_Todos,
};

template <>
struct EnumInfo<TEnumAplicacaoRedICMSConsumidorFinal> {
  static constexpr std::string_view kTypeName = "TEnumAplicacaoRedICMSConsumidorFinal";
  static constexpr auto kIdentifiers = std::to_array<TEnumAplicacaoRedICMSConsumidorFinal>({
      TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica,
      TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro,
      TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora,
      TEnumAplicacaoRedICMSConsumidorFinal_Todos,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumAplicacaoRedICMSConsumidorFinal_NaoAplica",
      "TEnumAplicacaoRedICMSConsumidorFinal_SomenteDentro",
      "TEnumAplicacaoRedICMSConsumidorFinal_SomenteFora",
      "TEnumAplicacaoRedICMSConsumidorFinal_Todos",
  });
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Sales-tax regime of a state for a branch.
enum TEnumRegimeUF : uint8_t {
  // The normal regime is value 0 and so also the zero-initialised state; the special regime has to
  // be set explicitly.
  TEnumRegimeUF_Normal,
  TEnumRegimeUF_Especial,
};

template <>
struct EnumInfo<TEnumRegimeUF> {
  static constexpr std::string_view kTypeName = "TEnumRegimeUF";
  static constexpr auto kIdentifiers = std::to_array<TEnumRegimeUF>({
      TEnumRegimeUF_Normal,
      TEnumRegimeUF_Especial,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRegimeUF_Normal",
      "TEnumRegimeUF_Especial",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Whether a document for the tax calculation is issued or received.
enum TEnumImpostosTipoNota : uint8_t {
  // Issued is 0 and received is 1. In a condition the unscoped value converts to bool, so "if
  // (tipo)" would be true for a received document; compare with the member instead.
  TEnumImpostosTipoNota_Emitida,
  TEnumImpostosTipoNota_Recebida,
};

template <>
struct EnumInfo<TEnumImpostosTipoNota> {
  static constexpr std::string_view kTypeName = "TEnumImpostosTipoNota";
  static constexpr auto kIdentifiers = std::to_array<TEnumImpostosTipoNota>({
      TEnumImpostosTipoNota_Emitida,
      TEnumImpostosTipoNota_Recebida,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumImpostosTipoNota_Emitida",
      "TEnumImpostosTipoNota_Recebida",
  });
  static_assert(kIdentifiers.size() == 2 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Nature of the credit base of the federal contributions.
enum TEnumNatCredPISCOFINS : uint8_t {
  // Value 0 is an actual credit nature, goods bought for resale. The empty member ncNulo stands at
  // the end, so a zero-initialised variable does not mean "none".
  ncAquisicaoBensRevenda,
  ncAquisicaoBensUtilComoInsumo,
  ncAquisicaoServUtilComoInsumo,
  ncEnergiaEletricaTermica,
  ncAlugueisPredios,
  ncAlugueisMaqEquip,
  ncArmazenagemMercadoriaFrete,
  ncContraprestacoesMercantil,
  ncCreditoSobreEncargoDepreciacao,
  ncCreditoBaseValorAquisicao,
  ncAmortDeprecEdificBenfImoveis,
  ncDevolucaoVendasSujIncidencia,
  ncOutrasOperComDireitoACredito,
  ncAtividadeTransporteCargas,
  ncCustoUnidadeImobiliaria,
  ncCustoUnidadeNaoConcluida,
  ncAtividadePrestServico,
  ncEstoqueAberturaBens,
  // The null member has the value 18, being the nineteenth. Code that needs "no nature" must
  // assign it explicitly, and a loop over kIdentifiers meets it last, together with the real
  // natures.
  ncNulo,
};

template <>
struct EnumInfo<TEnumNatCredPISCOFINS> {
  static constexpr std::string_view kTypeName = "TEnumNatCredPISCOFINS";
  static constexpr auto kIdentifiers = std::to_array<TEnumNatCredPISCOFINS>({
      ncAquisicaoBensRevenda,
      ncAquisicaoBensUtilComoInsumo,
      ncAquisicaoServUtilComoInsumo,
      ncEnergiaEletricaTermica,
      ncAlugueisPredios,
      ncAlugueisMaqEquip,
      ncArmazenagemMercadoriaFrete,
      ncContraprestacoesMercantil,
      ncCreditoSobreEncargoDepreciacao,
      ncCreditoBaseValorAquisicao,
      ncAmortDeprecEdificBenfImoveis,
      ncDevolucaoVendasSujIncidencia,
      ncOutrasOperComDireitoACredito,
      ncAtividadeTransporteCargas,
      ncCustoUnidadeImobiliaria,
      ncCustoUnidadeNaoConcluida,
      ncAtividadePrestServico,
      ncEstoqueAberturaBens,
      ncNulo,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "ncAquisicaoBensRevenda",
      "ncAquisicaoBensUtilComoInsumo",
      "ncAquisicaoServUtilComoInsumo",
      "ncEnergiaEletricaTermica",
      "ncAlugueisPredios",
      "ncAlugueisMaqEquip",
      "ncArmazenagemMercadoriaFrete",
      "ncContraprestacoesMercantil",
      "ncCreditoSobreEncargoDepreciacao",
      "ncCreditoBaseValorAquisicao",
      "ncAmortDeprecEdificBenfImoveis",
      "ncDevolucaoVendasSujIncidencia",
      "ncOutrasOperComDireitoACredito",
      "ncAtividadeTransporteCargas",
      "ncCustoUnidadeImobiliaria",
      "ncCustoUnidadeNaoConcluida",
      "ncAtividadePrestServico",
      "ncEstoqueAberturaBens",
      "ncNulo",
  });
  // Nineteen entries, of which eighteen are credit natures and one is ncNulo. A new nature placed
  // before ncNulo changes the value 18 of that member.
  static_assert(kIdentifiers.size() == 19 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// Which product code the fiscal documents carry.
enum TEnumRegraCodigoFiscal : uint8_t {
  // The internal key is value 0 and therefore what a zero-initialised setting selects.
  TEnumRegraCodigoFiscal_ChaveInterna,
  TEnumRegraCodigoFiscal_ReferenciaBasica,
  TEnumRegraCodigoFiscal_ReferenciaGrade,
  TEnumRegraCodigoFiscal_CodigoExterno,
};

template <>
struct EnumInfo<TEnumRegraCodigoFiscal> {
  static constexpr std::string_view kTypeName = "TEnumRegraCodigoFiscal";
  static constexpr auto kIdentifiers = std::to_array<TEnumRegraCodigoFiscal>({
      TEnumRegraCodigoFiscal_ChaveInterna,
      TEnumRegraCodigoFiscal_ReferenciaBasica,
      TEnumRegraCodigoFiscal_ReferenciaGrade,
      TEnumRegraCodigoFiscal_CodigoExterno,
  });
  static constexpr auto kNames = std::to_array<std::string_view>({
      "TEnumRegraCodigoFiscal_ChaveInterna",
      "TEnumRegraCodigoFiscal_ReferenciaBasica",
      "TEnumRegraCodigoFiscal_ReferenciaGrade",
      "TEnumRegraCodigoFiscal_CodigoExterno",
  });
  // Four entries, with values 0 to 3; both lists have to keep the declaration order for the index
  // to match the value.
  static_assert(kIdentifiers.size() == 4 && kNames.size() == kIdentifiers.size());
  static_assert(NumberedFromZero(kIdentifiers));
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsTaxCodes {
  // The converters are static members and need no object. This number pair works on
  // TEnumRegimeTributario, while the text pairs below work on EnumRegimeTributario, although all
  // share the stem RegimeTributario.
  static int32_t RegimeTributarioToInt(::vx::enums::TEnumRegimeTributario pEnum);
  // The parameter is wider than the uint8_t behind the enumeration, so negative and large numbers
  // arrive here unchanged. A plain cast would wrap them: 256 would become 0, which is rtVazio.
  static ::vx::enums::TEnumRegimeTributario RegimeTributarioFromInt(int32_t pValor);
  // Passing a TEnumRegimeTributario here does not compile, since one enumeration does not convert
  // implicitly to another. That keeps the two regime types from being mixed up in a call.
  static std::string RegimeTributarioToStr(::vx::enums::EnumRegimeTributario pEnum);
  static ::vx::enums::EnumRegimeTributario RegimeTributarioFromStr(std::string_view pValor);
  // Second text form of the same enumeration, with its own reverse function below. Text written by
  // this function should be read back with RegimeTributarioFromStrZevu and not with
  // RegimeTributarioFromStr.
  static std::string RegimeTributarioToStrZevu(::vx::enums::EnumRegimeTributario pEnum);
  static ::vx::enums::EnumRegimeTributario RegimeTributarioFromStrZevu(std::string_view pValor);
  static std::string TipoTribSimplesToStr(::vx::enums::TEnumTipoTribSimples pEnum);
  static ::vx::enums::TEnumTipoTribSimples TipoTribSimplesFromStr(std::string_view pValor);
  // It has the same parameter and return type as TipoTribSimplesToStr, so calling the wrong one
  // compiles silently. Only the ToStr form has a FromStr counterpart.
  static std::string TipoTribSimples(::vx::enums::TEnumTipoTribSimples pEnum);
  static std::string TipoTributacaoToStr(::vx::enums::TEnumRegraTipoTributacao pEnum);
  // The result can hold nothing but an enumeration value, so a caller has no separate flag to
  // check for text that was not recognised.
  static ::vx::enums::TEnumRegraTipoTributacao TipoTributacaoFromStr(std::string_view pValor);
  static std::string TipoTributacao(::vx::enums::TEnumRegraTipoTributacao pEnum);
  // The one-letter situation of the fiscal-printer program's files.
  static std::string TipoTributacaoPAFECFToStr(::vx::enums::TEnumRegraTipoTributacao pEnum, ::vx::enums::TEnumTipoItem pTipFps);
  // This type is converted to and from numbers only; no text form is declared for it here.
  static int32_t RegraTipoSubstituicaoToInt(::vx::enums::TEnumRegraTipoSubstituicao pEnum);
  static ::vx::enums::TEnumRegraTipoSubstituicao RegraTipoSubstituicaoFromInt(int32_t pValor);
  static std::string CalcSubToStr(::vx::enums::TEnumCalcSub pTipo);
  static ::vx::enums::TEnumCalcSub CalcSubFromStr(std::string_view pTipo);
  static int32_t ModalidadeBCToInt(::vx::enums::TEnumModalidadeBC pEnum);
  // Takes the number of the plain base modality only. The int32_t does not tell which modality it
  // came from, so a number meant for ModalidadeBCSTFromInt would be accepted here by the compiler.
  static ::vx::enums::TEnumModalidadeBC ModalidadeBCFromInt(int32_t pValor);
  static std::string ModalidadeBC(::vx::enums::TEnumModalidadeBC pEnum);
  static int32_t ModalidadeBCSTToInt(::vx::enums::TEnumModalidadeBCST pEnum);
  static ::vx::enums::TEnumModalidadeBCST ModalidadeBCSTFromInt(int32_t pValor);
  static std::string ModalidadeBCST(::vx::enums::TEnumModalidadeBCST pEnum);
  static int32_t MotivoDesoneracaoToInt(::vx::enums::TEnumMotivoDesoneracao pEnum);
  // Use this function for numbers from outside rather than a cast: a cast of 13 compiles and
  // yields a value that has no member and no entry in the lists.
  static ::vx::enums::TEnumMotivoDesoneracao MotivoDesoneracaoFromInt(int32_t pValor);
  static std::string MotivoDesoneracao(::vx::enums::TEnumMotivoDesoneracao pEnum);
  static int32_t OrigemProdutoToInt(::vx::enums::TEnumOrigemProduto pEnum);
  static ::vx::enums::TEnumOrigemProduto OrigemProdutoFromInt(int32_t pValor);
  static std::string OrigemProduto(::vx::enums::TEnumOrigemProduto pEnum);
  static std::string AplicacaoRedAliqToStr(::vx::enums::TEnumAplicacaoRedAliq pEnum);
  static ::vx::enums::TEnumAplicacaoRedAliq AplicacaoRedAliqFromStr(std::string_view pValor);
  static std::string AplicacaoRedICMSConsumidorFinalToStr(::vx::enums::TEnumAplicacaoRedICMSConsumidorFinal pEnum);
  static ::vx::enums::TEnumAplicacaoRedICMSConsumidorFinal AplicacaoRedICMSConsumidorFinalFromStr(std::string_view pValor);
  // The argument would also convert implicitly to an integer without this call, because the
  // enumeration is unscoped. Calling the converter keeps the outside number independent of the
  // declaration order.
  static int32_t RegimeUFToInt(::vx::enums::TEnumRegimeUF pEnum);
  static ::vx::enums::TEnumRegimeUF RegimeUFFromInt(int32_t pValor);
  static std::string ImpostosTipoNotaToStr(::vx::enums::TEnumImpostosTipoNota pEnum);
  static ::vx::enums::TEnumImpostosTipoNota ImpostosTipoNotaFromStr(std::string_view pValor);
  static std::string ImpostosTipoNota(::vx::enums::TEnumImpostosTipoNota pEnum);
  static std::string NatCredPISCOFINSToStr(::vx::enums::TEnumNatCredPISCOFINS pEnum);
  // The view is not owned, so the characters have to stay alive until the call returns.
  static ::vx::enums::TEnumNatCredPISCOFINS NatCredPISCOFINSFromStr(std::string_view pValor);
  static std::string NatCredPISCOFINS(::vx::enums::TEnumNatCredPISCOFINS pEnum);
  static int32_t RegraCodigoFiscalToInt(::vx::enums::TEnumRegraCodigoFiscal pEnum);
  static ::vx::enums::TEnumRegraCodigoFiscal RegraCodigoFiscalFromInt(int32_t pValor);
  // A one-way text form with no reverse declared; the value itself is carried by the ToInt and
  // FromInt pair above.
  static std::string RegraCodigoFiscal(::vx::enums::TEnumRegraCodigoFiscal pEnum);
};

}  // namespace vx::enums
