#pragma once
// generated from the enumeration tables; edit the tables' source, not this file
// Service invoice codes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "enums/enum_info.h"
#include "enums/par_lista.h"

namespace vx::enums {

// Reason for cancelling a service invoice.
enum TEnumMotivoCancelamentoNFSe : uint8_t {
  TEnumMotivoCancelamentoNFSe_ErroDeEmissao,
  TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido,
  TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao,
};

template <>
struct EnumInfo<TEnumMotivoCancelamentoNFSe> {
  static constexpr std::string_view kTypeName = "TEnumMotivoCancelamentoNFSe";
  static constexpr std::array<TEnumMotivoCancelamentoNFSe, 3> kIdentifiers = {
      TEnumMotivoCancelamentoNFSe_ErroDeEmissao,
      TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido,
      TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumMotivoCancelamentoNFSe_ErroDeEmissao",
      "TEnumMotivoCancelamentoNFSe_ServicoNaoConcluido",
      "TEnumMotivoCancelamentoNFSe_RPSCanceladoNaEmissao",
  };
};

// How service invoices are sent to the municipality.
enum TEnumModoEnvioNFSe : uint8_t {
  TEnumModoEnvioNFSe_Automatico,
  TEnumModoEnvioNFSe_LoteSincrono,
  TEnumModoEnvioNFSe_LoteAssincrono,
  TEnumModoEnvioNFSe_Unitario,
};

template <>
struct EnumInfo<TEnumModoEnvioNFSe> {
  static constexpr std::string_view kTypeName = "TEnumModoEnvioNFSe";
  static constexpr std::array<TEnumModoEnvioNFSe, 4> kIdentifiers = {
      TEnumModoEnvioNFSe_Automatico,
      TEnumModoEnvioNFSe_LoteSincrono,
      TEnumModoEnvioNFSe_LoteAssincrono,
      TEnumModoEnvioNFSe_Unitario,
  };
  static constexpr std::array<std::string_view, 4> kNames = {
      "TEnumModoEnvioNFSe_Automatico",
      "TEnumModoEnvioNFSe_LoteSincrono",
      "TEnumModoEnvioNFSe_LoteAssincrono",
      "TEnumModoEnvioNFSe_Unitario",
  };
};

// Service-tax situation of an item.
enum TEnumSitTributISSQN : uint8_t {
  TEnumSitTributISSQN_Isenta,
  TEnumSitTributISSQN_Normal,
  TEnumSitTributISSQN_Retida,
  TEnumSitTributISSQN_Substituta,
  TEnumSitTributISSQN_Nula,
};

template <>
struct EnumInfo<TEnumSitTributISSQN> {
  static constexpr std::string_view kTypeName = "TEnumSitTributISSQN";
  static constexpr std::array<TEnumSitTributISSQN, 5> kIdentifiers = {
      TEnumSitTributISSQN_Isenta,
      TEnumSitTributISSQN_Normal,
      TEnumSitTributISSQN_Retida,
      TEnumSitTributISSQN_Substituta,
      TEnumSitTributISSQN_Nula,
  };
  static constexpr std::array<std::string_view, 5> kNames = {
      "TEnumSitTributISSQN_Isenta",
      "TEnumSitTributISSQN_Normal",
      "TEnumSitTributISSQN_Retida",
      "TEnumSitTributISSQN_Substituta",
      "TEnumSitTributISSQN_Nula",
  };
};

// Who withholds the service tax.
enum TEnumResponsavelRetencao : uint8_t {
  TEnumResponsavelRetencao_Nenhum,
  TEnumResponsavelRetencao_Tomador,
  TEnumResponsavelRetencao_Prestador,
};

template <>
struct EnumInfo<TEnumResponsavelRetencao> {
  static constexpr std::string_view kTypeName = "TEnumResponsavelRetencao";
  static constexpr std::array<TEnumResponsavelRetencao, 3> kIdentifiers = {
      TEnumResponsavelRetencao_Nenhum,
      TEnumResponsavelRetencao_Tomador,
      TEnumResponsavelRetencao_Prestador,
  };
  static constexpr std::array<std::string_view, 3> kNames = {
      "TEnumResponsavelRetencao_Nenhum",
      "TEnumResponsavelRetencao_Tomador",
      "TEnumResponsavelRetencao_Prestador",
  };
};

// Liability of the service tax.
enum TEnumExigibilidadeISS : uint8_t {
  TEnumExigibilidadeISS_Nulo,
  TEnumExigibilidadeISS_Exigivel,
  TEnumExigibilidadeISS_NaoIncidencia,
  TEnumExigibilidadeISS_Isencao,
  TEnumExigibilidadeISS_Exportacao,
  TEnumExigibilidadeISS_Imunidade,
  TEnumExigibilidadeISS_SuspensaDecisaoJudicial,
  TEnumExigibilidadeISS_SuspensaProcessoAdministrativo,
  TEnumExigibilidadeISS_ISSFixo,
};

template <>
struct EnumInfo<TEnumExigibilidadeISS> {
  static constexpr std::string_view kTypeName = "TEnumExigibilidadeISS";
  static constexpr std::array<TEnumExigibilidadeISS, 9> kIdentifiers = {
      TEnumExigibilidadeISS_Nulo,
      TEnumExigibilidadeISS_Exigivel,
      TEnumExigibilidadeISS_NaoIncidencia,
      TEnumExigibilidadeISS_Isencao,
      TEnumExigibilidadeISS_Exportacao,
      TEnumExigibilidadeISS_Imunidade,
      TEnumExigibilidadeISS_SuspensaDecisaoJudicial,
      TEnumExigibilidadeISS_SuspensaProcessoAdministrativo,
      TEnumExigibilidadeISS_ISSFixo,
  };
  static constexpr std::array<std::string_view, 9> kNames = {
      "TEnumExigibilidadeISS_Nulo",
      "TEnumExigibilidadeISS_Exigivel",
      "TEnumExigibilidadeISS_NaoIncidencia",
      "TEnumExigibilidadeISS_Isencao",
      "TEnumExigibilidadeISS_Exportacao",
      "TEnumExigibilidadeISS_Imunidade",
      "TEnumExigibilidadeISS_SuspensaDecisaoJudicial",
      "TEnumExigibilidadeISS_SuspensaProcessoAdministrativo",
      "TEnumExigibilidadeISS_ISSFixo",
  };
};

// Nature of the operation of a service invoice.
enum TEnumNaturezaOuOperacaoDaNFSe : uint8_t {
  TEnumNaturezaOuOperacaoDaNFSe_Nulo,
  TEnumNaturezaOuOperacaoDaNFSe_SemDeducao,
  TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais,
  TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta,
  TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa,
  TEnumNaturezaOuOperacaoDaNFSe_Intermediacao,
};

template <>
struct EnumInfo<TEnumNaturezaOuOperacaoDaNFSe> {
  static constexpr std::string_view kTypeName = "TEnumNaturezaOuOperacaoDaNFSe";
  static constexpr std::array<TEnumNaturezaOuOperacaoDaNFSe, 6> kIdentifiers = {
      TEnumNaturezaOuOperacaoDaNFSe_Nulo,
      TEnumNaturezaOuOperacaoDaNFSe_SemDeducao,
      TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais,
      TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta,
      TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa,
      TEnumNaturezaOuOperacaoDaNFSe_Intermediacao,
  };
  static constexpr std::array<std::string_view, 6> kNames = {
      "TEnumNaturezaOuOperacaoDaNFSe_Nulo",
      "TEnumNaturezaOuOperacaoDaNFSe_SemDeducao",
      "TEnumNaturezaOuOperacaoDaNFSe_ComDeducaoMateriais",
      "TEnumNaturezaOuOperacaoDaNFSe_ImuneIsenta",
      "TEnumNaturezaOuOperacaoDaNFSe_DevolucaoSimplesRemessa",
      "TEnumNaturezaOuOperacaoDaNFSe_Intermediacao",
  };
};

// Taxation of a service.
enum TEnumTipoDeTributacaoServico : uint8_t {
  TEnumTipoDeTributacaoServico_Nulo,
  TEnumTipoDeTributacaoServico_IsentaISS,
  TEnumTipoDeTributacaoServico_NaoIncidencianoMunic,
  TEnumTipoDeTributacaoServico_Imune,
  TEnumTipoDeTributacaoServico_ExigibilidadeSusp,
  TEnumTipoDeTributacaoServico_NaoTributavel,
  TEnumTipoDeTributacaoServico_Tributavel,
  TEnumTipoDeTributacaoServico_TributavelFixo,
  TEnumTipoDeTributacaoServico_TributavelSN,
  TEnumTipoDeTributacaoServico_MEI,
};

template <>
struct EnumInfo<TEnumTipoDeTributacaoServico> {
  static constexpr std::string_view kTypeName = "TEnumTipoDeTributacaoServico";
  static constexpr std::array<TEnumTipoDeTributacaoServico, 10> kIdentifiers = {
      TEnumTipoDeTributacaoServico_Nulo,
      TEnumTipoDeTributacaoServico_IsentaISS,
      TEnumTipoDeTributacaoServico_NaoIncidencianoMunic,
      TEnumTipoDeTributacaoServico_Imune,
      TEnumTipoDeTributacaoServico_ExigibilidadeSusp,
      TEnumTipoDeTributacaoServico_NaoTributavel,
      TEnumTipoDeTributacaoServico_Tributavel,
      TEnumTipoDeTributacaoServico_TributavelFixo,
      TEnumTipoDeTributacaoServico_TributavelSN,
      TEnumTipoDeTributacaoServico_MEI,
  };
  static constexpr std::array<std::string_view, 10> kNames = {
      "TEnumTipoDeTributacaoServico_Nulo",
      "TEnumTipoDeTributacaoServico_IsentaISS",
      "TEnumTipoDeTributacaoServico_NaoIncidencianoMunic",
      "TEnumTipoDeTributacaoServico_Imune",
      "TEnumTipoDeTributacaoServico_ExigibilidadeSusp",
      "TEnumTipoDeTributacaoServico_NaoTributavel",
      "TEnumTipoDeTributacaoServico_Tributavel",
      "TEnumTipoDeTributacaoServico_TributavelFixo",
      "TEnumTipoDeTributacaoServico_TributavelSN",
      "TEnumTipoDeTributacaoServico_MEI",
  };
};

// Special tax regime of the company for service invoices.
enum TEnumRegTriEspNFSe : uint8_t {
  TEnumRegTriEspNFSe_Nenhum,
  TEnumRegTriEspNFSe_MicroempresaMunicipal,
  TEnumRegTriEspNFSe_Estimativa,
  TEnumRegTriEspNFSe_SociedadeProfissionais,
  TEnumRegTriEspNFSe_Cooperativa,
  TEnumRegTriEspNFSe_MicroempresarioIndividual,
  TEnumRegTriEspNFSe_MicroempresarioEmpresaPP,
  TEnumRegTriEspNFSe_LucroReal,
  TEnumRegTriEspNFSe_LucroPresumido,
  TEnumRegTriEspNFSe_SimplesNacional,
};

template <>
struct EnumInfo<TEnumRegTriEspNFSe> {
  static constexpr std::string_view kTypeName = "TEnumRegTriEspNFSe";
  static constexpr std::array<TEnumRegTriEspNFSe, 10> kIdentifiers = {
      TEnumRegTriEspNFSe_Nenhum,
      TEnumRegTriEspNFSe_MicroempresaMunicipal,
      TEnumRegTriEspNFSe_Estimativa,
      TEnumRegTriEspNFSe_SociedadeProfissionais,
      TEnumRegTriEspNFSe_Cooperativa,
      TEnumRegTriEspNFSe_MicroempresarioIndividual,
      TEnumRegTriEspNFSe_MicroempresarioEmpresaPP,
      TEnumRegTriEspNFSe_LucroReal,
      TEnumRegTriEspNFSe_LucroPresumido,
      TEnumRegTriEspNFSe_SimplesNacional,
  };
  static constexpr std::array<std::string_view, 10> kNames = {
      "TEnumRegTriEspNFSe_Nenhum",
      "TEnumRegTriEspNFSe_MicroempresaMunicipal",
      "TEnumRegTriEspNFSe_Estimativa",
      "TEnumRegTriEspNFSe_SociedadeProfissionais",
      "TEnumRegTriEspNFSe_Cooperativa",
      "TEnumRegTriEspNFSe_MicroempresarioIndividual",
      "TEnumRegTriEspNFSe_MicroempresarioEmpresaPP",
      "TEnumRegTriEspNFSe_LucroReal",
      "TEnumRegTriEspNFSe_LucroPresumido",
      "TEnumRegTriEspNFSe_SimplesNacional",
  };
};

// The converters of these enumerations; TEnum (enums/t_enum.h) gathers them all.
struct EnumsServiceInvoice {
  static int32_t MotivoCancelamentoNFSeToInt(::vx::enums::TEnumMotivoCancelamentoNFSe pEnum);
  static ::vx::enums::TEnumMotivoCancelamentoNFSe MotivoCancelamentoNFSeFromInt(int32_t pValor);
  static std::string MotivoCancelamentoNFSe(::vx::enums::TEnumMotivoCancelamentoNFSe pEnum);
  static std::string ModoEnvioNFSeToStr(::vx::enums::TEnumModoEnvioNFSe pEnum);
  static ::vx::enums::TEnumModoEnvioNFSe ModoEnvioNFSeFromStr(std::string_view pValor);
  static std::string ModoEnvioNFSe(::vx::enums::TEnumModoEnvioNFSe pEnum);
  static std::string SitTributISSQNToStr(::vx::enums::TEnumSitTributISSQN pEnum);
  static ::vx::enums::TEnumSitTributISSQN SitTributISSQNFromStr(std::string_view pValor);
  static std::string SitTributISSQN(::vx::enums::TEnumSitTributISSQN pEnum);
  static ::vx::enums::TEnumSitTributISSQN SitTributISSQNFromStr_Zevu(std::string_view pValor);
  static std::string ResponsavelRetencaoToStr(::vx::enums::TEnumResponsavelRetencao pEnum);
  static std::string ResponsavelRetencao(::vx::enums::TEnumResponsavelRetencao pEnum);
  static ::vx::enums::TEnumResponsavelRetencao ResponsavelRetencaoFromStr_Zevu(std::string_view pValor);
  static std::string ExigibilidadeISSToStr(::vx::enums::TEnumExigibilidadeISS pEnum);
  static ::vx::enums::TEnumExigibilidadeISS ExigibilidadeISSFromStr(std::string_view pValor);
  static std::string ExigibilidadeISS(::vx::enums::TEnumExigibilidadeISS pEnum);
  static ::vx::enums::TEnumExigibilidadeISS ExigibilidadeISSFromStrZevu(std::string_view pValor);
  static std::string NaturezaOuOperacaoDaNFSeToStr(::vx::enums::TEnumNaturezaOuOperacaoDaNFSe pEnum);
  static ::vx::enums::TEnumNaturezaOuOperacaoDaNFSe NaturezaOuOperacaoDaNFSeFromStr(std::string_view pValor);
  static std::string NaturezaOuOperacaoDaNFSe(::vx::enums::TEnumNaturezaOuOperacaoDaNFSe pEnum);
  static std::string TipoDeTributacaoServicoToStr(::vx::enums::TEnumTipoDeTributacaoServico pEnum);
  static ::vx::enums::TEnumTipoDeTributacaoServico TipoDeTributacaoServicoFromStr(std::string_view pValor);
  static std::string TipoDeTributacaoServico(::vx::enums::TEnumTipoDeTributacaoServico pEnum);
  static ::vx::enums::TEnumTipoDeTributacaoServico TipoDeTributacaoServicoFromStrZevu(std::string_view pValor);
  static int32_t RegTriEspNFSeToInt(::vx::enums::TEnumRegTriEspNFSe pEnum);
  static ::vx::enums::TEnumRegTriEspNFSe RegTriEspNFSeFromInt(int32_t pValor);
  static std::string RegTriEspNFSe(::vx::enums::TEnumRegTriEspNFSe pEnum);
  // A new selection list that the caller owns.
  static TListaParLista RegTriEspNFSeGetList();
};

}  // namespace vx::enums
