// generated from tools/gen/zuzi_factory data (conversores.tsv, conversoes.tsv); edit the data and run tools/gen/zuzi_factory/generate.py, not this file
#pragma once
// TConvZUZi: the program's enumerations and codes translated for the components.
// Each converter answers the value paired with its argument or raises a plain
// vx::platform::Exception with its message; none keeps state.
#include <cstdint>
#include <string>

#include "enums/t_enum.h"
#include "devices/factory/conv_zuzi.h"
#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"

namespace vx::invoice {

class TConvZUZi : public devices::TConvZUZi {
 public:
  static TdfeMotivoDesoneracaoICMS ConverteMotivoDesoneracao(enums::TEnumMotivoDesoneracao pValor);
  static TdfeECFModRef ConverteModeloFiscalCFRef(enums::TEnumModeloFiscalCFRef pValor);
  static TdfeDeterminacaoBaseIcmsST ConverteModalidadeBCST(enums::TEnumModalidadeBCST pValor);
  static TdfeDeterminacaoBaseIcms ConverteModalidadeBC(enums::TEnumModalidadeBC pValor);
  static TdfeTipoNFe ConverteTipoDocumentoFiscal(enums::TEnumTipoDocumentoFiscal pValor);
  static TdfeTipoEmissao ConverteTipoEmissao(enums::TEnumTipoEmissao pValor);
  static TdfeFinalidadeNFe ConverteFinalidadeNFe(enums::TEnumFinalidadeNfe pValor);
  static TdfeDestinoOperacao ConverteIdDestinoOperacao(enums::TEnumIdDestinoOperacao pValor);
  static TdfePresencaComprador ConverteIndicadorPresenca(enums::TEnumIndicadorPresenca pValor);
  static TtpIntegra ConverteTipoIntegracaoPagamento(enums::TEnumTipoIntegracaoPagamento pValor);
  static TdfeTipoOperacao ConverteTipoOperacaoVeiculo(int32_t pValor);
  static TdfeBandeiraCartao ConverteBandeiraCartao(enums::TEnumBandeiraCartao pValor);
  static TdfeCondicaoVeiculo ConverteCondicaoVeiculo(int32_t pValor);
  static TdfeCSOSNIcms ConverteCSOSNDeICMS(const std::string& pValor);
  static TdfeCSTIcms ConverteCSTDeICMS(const std::string& pValor);
  static TdfeCRT ConverteRegimeTributario(enums::TEnumRegimeTributario pValor);
  static TdfeTipoAmbiente ConverteAmbienteSEFAZ(enums::TEnumAmbienteSEFAZ pValor);
  static TdfeModeloDF ConverteModeloDocFiscal(enums::TEnumModeloDocumento pValor);
};

}  // namespace vx::invoice
