#pragma once
// generated from tools/gen/tax_records/remoto.tsv by tools/gen/tax_records/generate.py; do not edit
// The request and answer records of ITImpostosWS: members are the SOAP elements in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ansi_string.h"
#include "platform/currency.h"
#include "platform/soap/types.h"
#include "tax/impostos_campos.h"
#include "tax/impostos_enums.h"

// The program's enumerations that the records carry travel by their identifiers' names.
namespace vx::enums {

template <class E>
const platform::soap::TypeInfo& DescreveEnumSoap() {
  static const platform::soap::TypeInfo info = [] {
    std::vector<platform::soap::EnumItem> items;
    for (size_t i = 0; i < EnumInfo<E>::kNames.size(); ++i)
      items.push_back({std::string(EnumInfo<E>::kNames[i]), static_cast<int64_t>(EnumInfo<E>::kIdentifiers[i])});
    return platform::soap::detail::MakeEnum(EnumInfo<E>::kTypeName, "VXUEnumeradores", std::move(items));
  }();
  return info;
}

[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(EnumRegimeTributario*) { return DescreveEnumSoap<EnumRegimeTributario>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumTipoTribSimples*) { return DescreveEnumSoap<TEnumTipoTribSimples>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumTipoComercio*) { return DescreveEnumSoap<TEnumTipoComercio>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumTipoDocumento*) { return DescreveEnumSoap<TEnumTipoDocumento>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumTipoParceiro*) { return DescreveEnumSoap<TEnumTipoParceiro>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumTipoNatureza*) { return DescreveEnumSoap<TEnumTipoNatureza>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumSitTributISSQN*) { return DescreveEnumSoap<TEnumSitTributISSQN>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumTipoMPBem*) { return DescreveEnumSoap<TEnumTipoMPBem>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumRegimeUF*) { return DescreveEnumSoap<TEnumRegimeUF>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumRegraTipoTributacao*) { return DescreveEnumSoap<TEnumRegraTipoTributacao>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumCalcSub*) { return DescreveEnumSoap<TEnumCalcSub>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumAplicacaoRedICMSConsumidorFinal*) { return DescreveEnumSoap<TEnumAplicacaoRedICMSConsumidorFinal>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumAplicacaoRedAliq*) { return DescreveEnumSoap<TEnumAplicacaoRedAliq>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumOrigemProduto*) { return DescreveEnumSoap<TEnumOrigemProduto>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumSituacaoItem*) { return DescreveEnumSoap<TEnumSituacaoItem>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumMotivoDesoneracao*) { return DescreveEnumSoap<TEnumMotivoDesoneracao>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumTipoEntrega*) { return DescreveEnumSoap<TEnumTipoEntrega>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumIndicadorPresenca*) { return DescreveEnumSoap<TEnumIndicadorPresenca>(); }
[[maybe_unused]] inline const platform::soap::TypeInfo& VxSoapDescribe(TEnumRegraTipoSubstituicao*) { return DescreveEnumSoap<TEnumRegraTipoSubstituicao>(); }

}  // namespace vx::enums

namespace vx::tax {

struct TImpostosConfiguracoesRemoto {
  platform::AnsiString ChaveParceiroVendaAoConsumidor;
  bool TransporteMercadoriasICMS = false;
  int32_t NumeroCasasDecimais = 0;
  bool CreditaICMSDevolucao = false;
  bool ValidaCodEnquadramentoIPI = false;
  bool ValidaCEST = false;
  double PercPartilhaICMSDestino = 0;
  double PercIPITransferencias = 0;
  double PercIPITransfAtacadista = 0;
  bool PermiteRevendaSemIE = false;
  bool ForcaConsumidorFinal = false;
  bool DestacaSTDadosAdicionais = false;
  bool MajorarBaseICMSProprioPart = false;
  bool ZerarBaseICMSTransfProdTrib = false;
  bool SomarIPINoCalcCreditoICMS = false;
  platform::Currency AliqTransfEstICMS;
  bool BaseIPIComDesconto = false;
  double AliquotaEspecialContribuinte = 0;
  bool IgnorarDIFAL = false;
  bool GerarDiferimentoSimplesNacional = false;
  bool DestacaDesoneracaoApenasSuframa = false;
  bool AceitaCSOSN103 = false;
  bool CalculaDIFALBaseDupla = false;
};
VX_SOAP_CLASS(TImpostosConfiguracoesRemoto, "VXUImpostosWSIntf", ChaveParceiroVendaAoConsumidor, TransporteMercadoriasICMS, NumeroCasasDecimais, CreditaICMSDevolucao, ValidaCodEnquadramentoIPI, ValidaCEST, PercPartilhaICMSDestino, PercIPITransferencias, PercIPITransfAtacadista, PermiteRevendaSemIE, ForcaConsumidorFinal, DestacaSTDadosAdicionais, MajorarBaseICMSProprioPart, ZerarBaseICMSTransfProdTrib, SomarIPINoCalcCreditoICMS, AliqTransfEstICMS, BaseIPIComDesconto, AliquotaEspecialContribuinte, IgnorarDIFAL, GerarDiferimentoSimplesNacional, DestacaDesoneracaoApenasSuframa, AceitaCSOSN103, CalculaDIFALBaseDupla)

struct TImpostosUFRemoto {
  double AliqICMS = 0;
  double AliqICMSInterno = 0;
  bool NormalInterno = false;
  double AliqICMSImportacao = 0;
  std::string SiglaUF;
  double AliqFundoCombatePobreza = 0;
  bool MajorarBaseICMSDestDifal = false;
};
VX_SOAP_CLASS(TImpostosUFRemoto, "VXUImpostosWSIntf", AliqICMS, AliqICMSInterno, NormalInterno, AliqICMSImportacao, SiglaUF, AliqFundoCombatePobreza, MajorarBaseICMSDestDifal)

struct TImpostosFilialRemoto {
  std::string UFLoja;
  bool BaseICMSMajorada = false;
  bool ReducaoBaseICMSConsumidorFinal = false;
  bool Importadora = false;
  bool Substituta = false;
  enums::EnumRegimeTributario RegimeTributario = {};
  enums::TEnumTipoTribSimples TipoTributacaoSimples = {};
  bool PermiteCreditoSimples = false;
  double PercDespOperacional = 0;
  double PercDespOperacionalFixa = 0;
  bool DestacaIPI = false;
  platform::Currency AliqPisVenda;
  platform::Currency AliqCofVenda;
  platform::Currency AliqSimples;
  std::string ObservacaoDestaqueST;
  enums::TEnumTipoComercio TipoComercio = {};
  bool DestacaIPITransf = false;
  std::string Documento;
  platform::Currency AliqPisParaRetencaoEmServico;
  platform::Currency AliqCofinsParaRetencaoEmServico;
  platform::Currency AliqCsllParaRetencaoEmServico;
  platform::Currency LimiteRetencao;
  bool DECRETO_7212_ART_5 = false;
};
VX_SOAP_CLASS(TImpostosFilialRemoto, "VXUImpostosWSIntf", UFLoja, BaseICMSMajorada, ReducaoBaseICMSConsumidorFinal, Importadora, Substituta, RegimeTributario, TipoTributacaoSimples, PermiteCreditoSimples, PercDespOperacional, PercDespOperacionalFixa, DestacaIPI, AliqPisVenda, AliqCofVenda, AliqSimples, ObservacaoDestaqueST, TipoComercio, DestacaIPITransf, Documento, AliqPisParaRetencaoEmServico, AliqCofinsParaRetencaoEmServico, AliqCsllParaRetencaoEmServico, LimiteRetencao, DECRETO_7212_ART_5)

struct TImpostosParceiroRemoto {
  bool Simples = false;
  bool Isento = false;
  std::string InscEstadual;
  enums::TEnumTipoDocumento TipoDocumento = {};
  enums::TEnumTipoParceiro TipoParceiro = {};
  std::string ChaveParceiro;
  int32_t CodigoPais = 0;
  std::string Suframa;
  std::string Documento;
  bool OptanteMEI = false;
  bool Contribuinte = false;
};
VX_SOAP_CLASS(TImpostosParceiroRemoto, "VXUImpostosWSIntf", Simples, Isento, InscEstadual, TipoDocumento, TipoParceiro, ChaveParceiro, CodigoPais, Suframa, Documento, OptanteMEI, Contribuinte)

struct TImpostosNaturezaRemoto {
  bool CalcTribut = false;
  std::string SerieVinculada;
  enums::TEnumTipoNatureza TipoNatureza = {};
  std::string CSTProdutosNormais;
  std::string CSTProdutosST;
  std::string NaturezaDentro;
  std::string NaturezaFora;
  bool GeraFinanceiro = false;
  bool ConsumoLocal = false;
  bool ConsumoFinal = false;
  std::string CSTPIS;
  std::string CSTCOFINS;
};
VX_SOAP_CLASS(TImpostosNaturezaRemoto, "VXUImpostosWSIntf", CalcTribut, SerieVinculada, TipoNatureza, CSTProdutosNormais, CSTProdutosST, NaturezaDentro, NaturezaFora, GeraFinanceiro, ConsumoLocal, ConsumoFinal, CSTPIS, CSTCOFINS)

struct TImpostosMunicipaisRemoto {
  int32_t CodigoIBGE = 0;
  enums::TEnumSitTributISSQN SitTributISSQN = {};
  double AliqISSQN = 0;
};
VX_SOAP_CLASS(TImpostosMunicipaisRemoto, "VXUImpostosWSIntf", CodigoIBGE, SitTributISSQN, AliqISSQN)

struct TImpostosFederaisRemoto {
  double AliqIPI = 0;
  double AliqIRRF = 0;
  double AliqSOC = 0;
  bool IsentoPisCofins = false;
  bool Substituido = false;
  bool RetemPisCofCSSL = false;
  std::string ExcecaoIPI;
  std::string SitIPI;
  std::string SitPisCof;
  double AliqPisValor = 0;
  double AliqCofValor = 0;
  double AliqPisVenda = 0;
  double AliqCofVenda = 0;
  enums::TEnumTipoMPBem TipoMPBem = {};
  bool SubstitutoFederal = false;
  double AliqPisImp = 0;
  double AliqCofImp = 0;
  int32_t CodEnquadramentoIPI = 0;
  bool RetiraICMSProprioDaBasePisCofins = false;
  bool RetiraIPIDaBasePisCofinsEntradas = false;
  bool RetiraIPIDaBasePisCofinsSaidas = false;
};
VX_SOAP_CLASS(TImpostosFederaisRemoto, "VXUImpostosWSIntf", AliqIPI, AliqIRRF, AliqSOC, IsentoPisCofins, Substituido, RetemPisCofCSSL, ExcecaoIPI, SitIPI, SitPisCof, AliqPisValor, AliqCofValor, AliqPisVenda, AliqCofVenda, TipoMPBem, SubstitutoFederal, AliqPisImp, AliqCofImp, CodEnquadramentoIPI, RetiraICMSProprioDaBasePisCofins, RetiraIPIDaBasePisCofinsEntradas, RetiraIPIDaBasePisCofinsSaidas)

struct TImpostosEstaduaisRemoto {
  enums::TEnumRegimeUF Regime = {};
  double AliqICMS = 0;
  enums::TEnumRegraTipoTributacao SitTrib = {};
  enums::TEnumCalcSub CalcSub = {};
  double AliqICMSEsp = 0;
  double PercRedAliqICMS = 0;
  double PercRedAliqICMSInterestadual = 0;
  double PercRedAliqICMSConsumidorFinal = 0;
  enums::TEnumAplicacaoRedICMSConsumidorFinal AplicacaoRedICMSConsumidorFinal = {};
  double PercRedAliqICMS07 = 0;
  double PercRedAliqICMS12 = 0;
  double PercRedAliqICMSSTSimples = 0;
  enums::TEnumAplicacaoRedAliq AplicacaoRedAliq = {};
  double MVAInterno = 0;
  double PercRetencaoME = 0;
  double PercServicoRegEsp8020 = 0;
  bool InsumoAgropecuarioDeduzido = false;
  bool IsentaICMSFormacaoPreco = false;
  bool RegimeEspecialParaImportacao = false;
  bool ReduzBaseICMSProprio = false;
  double AliqFundoCombatePobreza = 0;
  std::string CodigoBeneficioFiscal_00;
  std::string CodigoBeneficioFiscal_10;
  std::string CodigoBeneficioFiscal_20;
  std::string CodigoBeneficioFiscal_30;
  std::string CodigoBeneficioFiscal_40;
  std::string CodigoBeneficioFiscal_41;
  std::string CodigoBeneficioFiscal_50;
  std::string CodigoBeneficioFiscal_51;
  std::string CodigoBeneficioFiscal_60;
  std::string CodigoBeneficioFiscal_70;
  std::string CodigoBeneficioFiscal_90;
  double PercICMSDiferimento = 0;
  double ReducaoDIFAL = 0;
};
VX_SOAP_CLASS(TImpostosEstaduaisRemoto, "VXUImpostosWSIntf", Regime, AliqICMS, SitTrib, CalcSub, AliqICMSEsp, PercRedAliqICMS, PercRedAliqICMSInterestadual, PercRedAliqICMSConsumidorFinal, AplicacaoRedICMSConsumidorFinal, PercRedAliqICMS07, PercRedAliqICMS12, PercRedAliqICMSSTSimples, AplicacaoRedAliq, MVAInterno, PercRetencaoME, PercServicoRegEsp8020, InsumoAgropecuarioDeduzido, IsentaICMSFormacaoPreco, RegimeEspecialParaImportacao, ReduzBaseICMSProprio, AliqFundoCombatePobreza, CodigoBeneficioFiscal_00, CodigoBeneficioFiscal_10, CodigoBeneficioFiscal_20, CodigoBeneficioFiscal_30, CodigoBeneficioFiscal_40, CodigoBeneficioFiscal_41, CodigoBeneficioFiscal_50, CodigoBeneficioFiscal_51, CodigoBeneficioFiscal_60, CodigoBeneficioFiscal_70, CodigoBeneficioFiscal_90, PercICMSDiferimento, ReducaoDIFAL)

struct TImpostosNaturezaProdutoRemoto {
  std::string CfopCompraCFDentro;
  std::string CfopCompraRevDentro;
  std::string CfopDevVendaCFDentro;
  std::string CfopDevVendaRevDentro;
  std::string CfopDevCompraCFDentro;
  std::string CfopDevCompraRevDentro;
  std::string CfopEntradaTransfCFDentro;
  std::string CfopEntradaTransfRevDentro;
  std::string CfopConsumoCFDentro;
  std::string CfopConsumoRevDentro;
  std::string CfopSaidaTransfCFDentro;
  std::string CfopSaidaTransfRevDentro;
  std::string CfopVendaCFDentro;
  std::string CfopVendaRevDentro;
  std::string CfopCompraCFFora;
  std::string CfopCompraRevFora;
  std::string CfopDevVendaCFFora;
  std::string CfopDevVendaRevFora;
  std::string CfopDevCompraCFFora;
  std::string CfopDevCompraRevFora;
  std::string CfopEntrTransfCFFora;
  std::string CfopEntrTransfRevFora;
  std::string CfopConsumoCFFora;
  std::string CfopConsumoRevFora;
  std::string CfopSaidaTranfCFFora;
  std::string CfopSaidaTranfRevFora;
  std::string CfopVendaCFFora;
  std::string CfopVendaRevFora;
};
VX_SOAP_CLASS(TImpostosNaturezaProdutoRemoto, "VXUImpostosWSIntf", CfopCompraCFDentro, CfopCompraRevDentro, CfopDevVendaCFDentro, CfopDevVendaRevDentro, CfopDevCompraCFDentro, CfopDevCompraRevDentro, CfopEntradaTransfCFDentro, CfopEntradaTransfRevDentro, CfopConsumoCFDentro, CfopConsumoRevDentro, CfopSaidaTransfCFDentro, CfopSaidaTransfRevDentro, CfopVendaCFDentro, CfopVendaRevDentro, CfopCompraCFFora, CfopCompraRevFora, CfopDevVendaCFFora, CfopDevVendaRevFora, CfopDevCompraCFFora, CfopDevCompraRevFora, CfopEntrTransfCFFora, CfopEntrTransfRevFora, CfopConsumoCFFora, CfopConsumoRevFora, CfopSaidaTranfCFFora, CfopSaidaTranfRevFora, CfopVendaCFFora, CfopVendaRevFora)

struct TImpostosImportacaoRemoto {
  double AliqII = 0;
};
VX_SOAP_CLASS(TImpostosImportacaoRemoto, "VXUImpostosWSIntf", AliqII)

struct TComissaoRemoto {
  TEnumComissaoSobre ComissaoSobre = {};
  TEnumFormulaComissao FormulaComissao = {};
  double PerComissaoParcelas = 0;
  double PerComissaoEntrada = 0;
  double PerComissaoVendedor = 0;
  double PerComissaoProduto = 0;
  platform::Currency PerComissaoProdutoSugerido;
};
VX_SOAP_CLASS(TComissaoRemoto, "VXUImpostosWSIntf", ComissaoSobre, FormulaComissao, PerComissaoParcelas, PerComissaoEntrada, PerComissaoVendedor, PerComissaoProduto, PerComissaoProdutoSugerido)

struct TImpostosProdutoServicoRemoto {
  TEnumTipoProdutoServico TipoProdutoServico = {};
  std::shared_ptr<TImpostosMunicipaisRemoto> ImpostosMunicipais;
  TImpostosFederaisRemoto ImpostosFederais;
  TImpostosEstaduaisRemoto ImpIufOrigem;
  TImpostosEstaduaisRemoto ImpIufDestino;
  double BaseSTUltimaCompra = 0;
  double ValorSTUltimaCompra = 0;
  double BaseIpiUltimaCompra = 0;
  double ValorIpiUltimaCompra = 0;
  double ValorFreteUltimaCompra = 0;
  enums::TEnumOrigemProduto OrigemProduto = {};
  bool ProducaoPropria = false;
  std::shared_ptr<TImpostosNaturezaProdutoRemoto> NaturezaProduto;
  std::string CEST;
  bool ForcaSubstituido60 = false;
  std::shared_ptr<TImpostosImportacaoRemoto> ImpImportacao;
  double PrecoCompra = 0;
  double ValorICMSUltimaCompra = 0;
  double AliqICMSUltimaCompra = 0;
};
VX_SOAP_CLASS(TImpostosProdutoServicoRemoto, "VXUImpostosWSIntf", TipoProdutoServico, ImpostosMunicipais, ImpostosFederais, ImpIufOrigem, ImpIufDestino, BaseSTUltimaCompra, ValorSTUltimaCompra, BaseIpiUltimaCompra, ValorIpiUltimaCompra, ValorFreteUltimaCompra, OrigemProduto, ProducaoPropria, NaturezaProduto, CEST, ForcaSubstituido60, ImpImportacao, PrecoCompra, ValorICMSUltimaCompra, AliqICMSUltimaCompra)

struct TImpostosItemDocumentoRemotoIn {
  std::string ChaveItem;
  TImpostosProdutoServicoRemoto ProdutoServico;
  double PrecoVenda = 0;
  enums::TEnumSituacaoItem Situacao = {};
  double QuantidadeVendida = 0;
  double PrecoUnitarioSemVariacoes = 0;
  double ValorCustoMarkup = 0;
  TComissaoRemoto comissao;
  double CustoAquisicao = 0;
  bool Orcamento = false;
  std::string CSTItemOriginal;
  bool Promocao = false;
  int64_t ValidadeId = 0;
  double DescAcrescRateado = 0;
  double OutrasTaxasRateado = 0;
  double ValorFreteRateado = 0;
  double ValorSeguroRateado = 0;
  double DescontoItem = 0;
  double ValorAntiDumping = 0;
  bool ProdutoSugerido = false;
  double PrecoVendaDest = 0;
  platform::Currency ValorICMSCredito;
  platform::Currency ValorICMSEstorno;
  enums::TEnumMotivoDesoneracao MotivoDesoneracao = {};
  enums::TEnumTipoEntrega TipoEntrega = {};
};
VX_SOAP_CLASS(TImpostosItemDocumentoRemotoIn, "VXUImpostosWSIntf", ChaveItem, ProdutoServico, PrecoVenda, Situacao, QuantidadeVendida, PrecoUnitarioSemVariacoes, ValorCustoMarkup, comissao, CustoAquisicao, Orcamento, CSTItemOriginal, Promocao, ValidadeId, DescAcrescRateado, OutrasTaxasRateado, ValorFreteRateado, ValorSeguroRateado, DescontoItem, ValorAntiDumping, ProdutoSugerido, PrecoVendaDest, ValorICMSCredito, ValorICMSEstorno, MotivoDesoneracao, TipoEntrega)

struct TImpostosDocumentoRemotoIn {
  std::vector<TImpostosItemDocumentoRemotoIn> ItemDocumentoList;
  TImpostosFilialRemoto Filial;
  TImpostosParceiroRemoto Parceiro;
  TImpostosNaturezaRemoto Natureza;
  TImpostosUFRemoto UFOrigem;
  TImpostosUFRemoto UFDestino;
  double DescAcres = 0;
  double OutrasTaxas = 0;
  bool UsaPoliticaFrete = false;
  double ValorFrete = 0;
  double ValorSeguro = 0;
  double ValorParcelas = 0;
  double ValorEntrada = 0;
  bool EfetuaRateio = false;
  bool ForcaDentroEstado = false;
  double ValorDespesasAduaneiras = 0;
  TImpostosFilialRemoto FilialDestino;
  enums::TEnumIndicadorPresenca IndicadorPresenca = {};
};
VX_SOAP_CLASS(TImpostosDocumentoRemotoIn, "VXUImpostosWSIntf", ItemDocumentoList, Filial, Parceiro, Natureza, UFOrigem, UFDestino, DescAcres, OutrasTaxas, UsaPoliticaFrete, ValorFrete, ValorSeguro, ValorParcelas, ValorEntrada, EfetuaRateio, ForcaDentroEstado, ValorDespesasAduaneiras, FilialDestino, IndicadorPresenca)

struct TImpostosItemDocumentoRemotoOut {
  std::string ChaveItem;
  double ValorBruto = 0;
  bool RegraForcaNormal = false;
  enums::TEnumRegraTipoSubstituicao RegraTipoSubstituicao = {};
  double RegraMVAOperacao = 0;
  enums::TEnumRegraTipoTributacao RegraTipoTributacao = {};
  double RegraAliqRedICMS = 0;
  double RegraAliqICMS = 0;
  double RegraAliqICMSInternoST = 0;
  double RegraAliqRedICMSInternoST = 0;
  double RegraAliqFundoCombatePobrezaOrigem = 0;
  double RegraAliqFundoCombatePobrezaDestino = 0;
  double RegraAliqSTFundoCombatePobreza = 0;
  double RegraAliquotaSuportadaConsumidorST = 0;
  double RegraPercPartilhaICMSDestino = 0;
  double RegraAliqPartilhaICMSDestino = 0;
  double RegraAliqPartilhaICMSInter = 0;
  platform::Currency RegraAliqRedICMSEfetivo;
  platform::Currency RegraAliqICMSEfetivo;
  double ValorComissao = 0;
  double ValorDespOperacional = 0;
  double ValorDespOperacionalFixa = 0;
  double ValorLucro = 0;
  double DescAcrescRateado = 0;
  double OutrasTaxasRateado = 0;
  double ValorFreteRateado = 0;
  double ValorSeguroRateado = 0;
  double BaseIPI = 0;
  double ValorIPI = 0;
  double BasePIS = 0;
  double BaseCOFINS = 0;
  double ValorIPIFrete = 0;
  double ValorPIS = 0;
  double ValorCOFINS = 0;
  double ValorIRR = 0;
  double ValorSOC = 0;
  double BaseICMS = 0;
  double ValorICMS = 0;
  double ValorICMSOrigem = 0;
  double BaseICMSDest = 0;
  double ValorICMSDest = 0;
  double BaseICMSFundoCombatePobrezaDestino = 0;
  double ValorICMSFundoCombatePobrezaDestino = 0;
  double BaseICMSFundoCombatePobrezaOrigem = 0;
  double ValorICMSFundoCombatePobrezaOrigem = 0;
  double BaseICMSSTFundoCombatePobreza = 0;
  double ValorICMSSTFundoCombatePobreza = 0;
  double CreditoSimples = 0;
  double BaseISS = 0;
  double ValorISS = 0;
  double PercLucro = 0;
  double BaseICMSSemReducao = 0;
  double ValorICMSSemReducao = 0;
  double BaseST = 0;
  double ValorST = 0;
  std::vector<std::string> Observacoes;
  std::string CSTIcms;
  std::string CFOP;
  double AliqIPI = 0;
  std::string CSTIPI;
  double AliqPIS = 0;
  std::string CSTPIS;
  double AliqCOFINS = 0;
  std::string CSTCOFINS;
  double AliqICMS = 0;
  double PercRedICMS = 0;
  double BaseII = 0;
  double ValorII = 0;
  double ValorPISCredito = 0;
  double AliqPISCredito = 0;
  double ValorCOFINSCredito = 0;
  double AliqCOFINSCredito = 0;
  double ValorDespAduaneiras = 0;
  double ValorComissaoProSug = 0;
  double AliqIPICalc = 0;
  double BaseIPICalc = 0;
  double ValorIPICalc = 0;
  double BaseSTUltimaCompra = 0;
  double ValorSTUltimaCompra = 0;
  int32_t CodEnquadramentoIPI = 0;
  double BasePisCofinsCsllRetido = 0;
  double AliqPISRetidoEmServico = 0;
  double AliqCOFINSRetidoEmServico = 0;
  double AliqCSLLRetidoEmServico = 0;
  double ValorPISRetidoEmServico = 0;
  double ValorCOFINSRetidoEmServico = 0;
  double ValorCSLLRetidoEmServico = 0;
  platform::Currency BaseICMSEfetivo;
  platform::Currency ValorICMSEfetivo;
  double ValorICMSUltimaCompra = 0;
  platform::Currency ValorICMSCredito;
  platform::Currency ValorICMSEstorno;
  std::string CodigoBeneficioFiscal;
  platform::Currency ValorICMSDesonerado;
  enums::TEnumMotivoDesoneracao MotivoDesoneracao = {};
  platform::Currency PercentualDiferimento;
  platform::Currency ValorICMSDiferido;
  platform::Currency ValorICMSSemDiferimento;
};
VX_SOAP_CLASS(TImpostosItemDocumentoRemotoOut, "VXUImpostosWSIntf", ChaveItem, ValorBruto, RegraForcaNormal, RegraTipoSubstituicao, RegraMVAOperacao, RegraTipoTributacao, RegraAliqRedICMS, RegraAliqICMS, RegraAliqICMSInternoST, RegraAliqRedICMSInternoST, RegraAliqFundoCombatePobrezaOrigem, RegraAliqFundoCombatePobrezaDestino, RegraAliqSTFundoCombatePobreza, RegraAliquotaSuportadaConsumidorST, RegraPercPartilhaICMSDestino, RegraAliqPartilhaICMSDestino, RegraAliqPartilhaICMSInter, RegraAliqRedICMSEfetivo, RegraAliqICMSEfetivo, ValorComissao, ValorDespOperacional, ValorDespOperacionalFixa, ValorLucro, DescAcrescRateado, OutrasTaxasRateado, ValorFreteRateado, ValorSeguroRateado, BaseIPI, ValorIPI, BasePIS, BaseCOFINS, ValorIPIFrete, ValorPIS, ValorCOFINS, ValorIRR, ValorSOC, BaseICMS, ValorICMS, ValorICMSOrigem, BaseICMSDest, ValorICMSDest, BaseICMSFundoCombatePobrezaDestino, ValorICMSFundoCombatePobrezaDestino, BaseICMSFundoCombatePobrezaOrigem, ValorICMSFundoCombatePobrezaOrigem, BaseICMSSTFundoCombatePobreza, ValorICMSSTFundoCombatePobreza, CreditoSimples, BaseISS, ValorISS, PercLucro, BaseICMSSemReducao, ValorICMSSemReducao, BaseST, ValorST, Observacoes, CSTIcms, CFOP, AliqIPI, CSTIPI, AliqPIS, CSTPIS, AliqCOFINS, CSTCOFINS, AliqICMS, PercRedICMS, BaseII, ValorII, ValorPISCredito, AliqPISCredito, ValorCOFINSCredito, AliqCOFINSCredito, ValorDespAduaneiras, ValorComissaoProSug, AliqIPICalc, BaseIPICalc, ValorIPICalc, BaseSTUltimaCompra, ValorSTUltimaCompra, CodEnquadramentoIPI, BasePisCofinsCsllRetido, AliqPISRetidoEmServico, AliqCOFINSRetidoEmServico, AliqCSLLRetidoEmServico, ValorPISRetidoEmServico, ValorCOFINSRetidoEmServico, ValorCSLLRetidoEmServico, BaseICMSEfetivo, ValorICMSEfetivo, ValorICMSUltimaCompra, ValorICMSCredito, ValorICMSEstorno, CodigoBeneficioFiscal, ValorICMSDesonerado, MotivoDesoneracao, PercentualDiferimento, ValorICMSDiferido, ValorICMSSemDiferimento)

struct TImpostosDocumentoRemotoOut {
  std::vector<TImpostosItemDocumentoRemotoOut> ItemDocumentoList;
  double ValorItens = 0;
  double ValorPromocional = 0;
  double ValorItensProdutos = 0;
  double ValorItensServicos = 0;
  double BaseIPI = 0;
  double ValorIPI = 0;
  double BasePIS = 0;
  double ValorPIS = 0;
  double BaseCOFINS = 0;
  double ValorCOFINS = 0;
  double BaseICMS = 0;
  double ValorICMS = 0;
  double ValorICMSOrigem = 0;
  double BaseICMSDest = 0;
  double ValorICMSDest = 0;
  double ValorICMSFundoCombatePobrezaDestino = 0;
  double ValorICMSFundoCombatePobrezaOrigem = 0;
  double BaseST = 0;
  double ValorST = 0;
  double BaseISS = 0;
  double ValorISS = 0;
  double BaseSTUltimaCompra = 0;
  double ValorSTUltimaCompra = 0;
  double ValorCreditoSimples = 0;
  std::vector<std::string> ObservacoesFiscais;
  bool RegraConsumidorFinal = false;
  bool RegraDentroEstado = false;
  bool RegraContribuinte = false;
  double ValorPISRetidoEmServico = 0;
  double ValorCOFINSRetidoEmServico = 0;
  double ValorCSLLRetidoEmServico = 0;
  platform::Currency ValorICMSDesonerado;
};
VX_SOAP_CLASS(TImpostosDocumentoRemotoOut, "VXUImpostosWSIntf", ItemDocumentoList, ValorItens, ValorPromocional, ValorItensProdutos, ValorItensServicos, BaseIPI, ValorIPI, BasePIS, ValorPIS, BaseCOFINS, ValorCOFINS, BaseICMS, ValorICMS, ValorICMSOrigem, BaseICMSDest, ValorICMSDest, ValorICMSFundoCombatePobrezaDestino, ValorICMSFundoCombatePobrezaOrigem, BaseST, ValorST, BaseISS, ValorISS, BaseSTUltimaCompra, ValorSTUltimaCompra, ValorCreditoSimples, ObservacoesFiscais, RegraConsumidorFinal, RegraDentroEstado, RegraContribuinte, ValorPISRetidoEmServico, ValorCOFINSRetidoEmServico, ValorCSLLRetidoEmServico, ValorICMSDesonerado)

// The elements that copy plainly between a record and its model object.
void CopiaCampos(const TImpostosConfiguracoesRemoto& pRemoto, TImpostosConfiguracoes& pDestino);
void CopiaCampos(const TImpostosUFRemoto& pRemoto, TImpostosUF& pDestino);
void CopiaCampos(const TImpostosFilialRemoto& pRemoto, TImpostosFilial& pDestino);
void CopiaCampos(const TImpostosParceiroRemoto& pRemoto, TImpostosParceiro& pDestino);
void CopiaCampos(const TImpostosNaturezaRemoto& pRemoto, TImpostosNatureza& pDestino);
void CopiaCampos(const TImpostosMunicipaisRemoto& pRemoto, TImpostosMunicipais& pDestino);
void CopiaCampos(const TImpostosFederaisRemoto& pRemoto, TImpostosFederais& pDestino);
void CopiaCampos(const TImpostosEstaduaisRemoto& pRemoto, TImpostosEstaduais& pDestino);
void CopiaCampos(const TImpostosNaturezaProdutoRemoto& pRemoto, TImpostosNaturezaProduto& pDestino);
void CopiaCampos(const TImpostosImportacaoRemoto& pRemoto, TImpostosImportacao& pDestino);
void CopiaCampos(const TComissaoRemoto& pRemoto, TComissao& pDestino);
void CopiaCampos(const TImpostosProdutoServicoRemoto& pRemoto, TImpostosProdutoServico& pDestino);
void CopiaCampos(const TImpostosItemDocumentoRemotoIn& pRemoto, TImpostosItemDocumento& pDestino);
void CopiaCampos(const TImpostosDocumentoRemotoIn& pRemoto, TImpostosDocumento& pDestino);
void CopiaCampos(const TImpostosItemDocumento& pOrigem, TImpostosItemDocumentoRemotoOut& pRemoto);
void CopiaCampos(const TImpostosDocumento& pOrigem, TImpostosDocumentoRemotoOut& pRemoto);

}  // namespace vx::tax
