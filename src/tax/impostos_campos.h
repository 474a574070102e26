#pragma once
// generated from tools/gen/tax_records/modelo.tsv by tools/gen/tax_records/generate.py; do not edit
// The fields of the tax document model, one base per class; the classes themselves, with
// their checks and derived values, are in tax/impostos_modelo.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/currency.h"
#include "tax/comissao.h"
#include "enums/enums_budget_items.h"
#include "enums/enums_document_models.h"
#include "enums/enums_import_codes.h"
#include "enums/enums_invoice_codes.h"
#include "enums/enums_items.h"
#include "enums/enums_partners.h"
#include "enums/enums_service_invoice.h"
#include "enums/enums_tax_codes.h"

namespace vx::tax {

class TImpostosUF;
class TImpostosEstaduais;
class TImpostosFederais;
class TImpostosMunicipais;
class TImpostosImportacao;
class TImpostosNaturezaProduto;
class TImpostosProdutoServico;
class TImpostosServico;
class TImpostosNatureza;
class TImpostosParceiro;
class TImpostosFilial;
class TImpostosItemDocumento;
class TImpostosDocumento;
class TImpostosConfiguracoes;

struct TImpostosUFCampos {
  double AliqICMS = 0;
  double AliqICMSInterno = 0;
  bool NormalInterno = false;
  double AliqICMSImportacao = 0;
  const std::string& SiglaUF() const { return FSiglaUF; }
  double AliqFundoCombatePobreza = 0;
  bool MajorarBaseICMSDestDifal = true;
 protected:
  std::string FSiglaUF;
};

struct TImpostosEstaduaisCampos {
  double MVAInterno = 0;
  std::shared_ptr<TImpostosUF> UF;
  enums::TEnumRegimeUF Regime = enums::TEnumRegimeUF_Normal;
  double PercRedAliqICMS = 0;
  double PercRedAliqICMSInterestadual = 0;
  enums::TEnumCalcSub CalcSub = enums::TEnumCalcSub_Destaca;
  enums::TEnumRegraTipoTributacao SitTrib = enums::TEnumRegraTipoTributacao_Tributado;
  double AliqICMS = 0;
  double PercRedAliqICMS07 = 0;
  double PercRedAliqICMS12 = 0;
  double PercRedAliqICMSSTSimples = 0;
  enums::TEnumAplicacaoRedAliq AplicacaoRedAliq = enums::TEnumAplicacaoRedAliq_SomenteContribuintes;
  double PercRetencaoME = 0;
  double PercServicoRegEsp8020 = 0;
  bool InsumoAgropecuarioDeduzido = false;
  bool IsentaICMSFormacaoPreco = false;
  double PercRedAliqICMSConsumidorFinal = 0;
  enums::TEnumAplicacaoRedICMSConsumidorFinal AplicacaoRedICMSConsumidorFinal = enums::TEnumAplicacaoRedICMSConsumidorFinal_Todos;
  double AliqICMSEsp = 0;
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
  double MVA04 = 0;
  double MVA07 = 0;
  double MVA12 = 0;
};

struct TImpostosFederaisCampos {
  bool IsentoPisCofins = false;
  bool Substituido = false;
  bool RetemPisCofCSSL = true;
  double AliqIPI = 0;
  double AliqIRRF = 0;
  std::string SitIPI;
  std::string SitPisCof;
  std::string ExcecaoIPI;
  double AliqPisValor = 0;
  double AliqCofValor = 0;
  double AliqPisVenda = 0;
  double AliqCofVenda = 0;
  double AliqPisImp = 0;
  double AliqCofImp = 0;
  enums::TEnumTipoMPBem TipoMPBem = enums::TEnumTipoMPBem_Vazio;
  bool SubstitutoFederal = false;
  double AliqSOC = 0;
  int32_t CodEnquadramentoIPI = 0;
  bool RetiraICMSProprioDaBasePisCofins = false;
  bool RetiraIPIDaBasePisCofinsSaidas = true;
  bool RetiraIPIDaBasePisCofinsEntradas = true;
};

struct TImpostosMunicipaisCampos {
  int32_t CodigoIBGE = 0;
  enums::TEnumSitTributISSQN SitTributISSQN = enums::TEnumSitTributISSQN_Normal;
  double AliqISSQN = 0;
  enums::TEnumExigibilidadeISS ExigibilidadeISS = enums::TEnumExigibilidadeISS_Nulo;
  std::string DadosComplementaresRPS;
  enums::TEnumNaturezaOuOperacaoDaNFSe NaturezaOuOperacaoDaNFSe = enums::TEnumNaturezaOuOperacaoDaNFSe_Nulo;
  enums::TEnumTipoDeTributacaoServico TipoDeTributacaoServico = enums::TEnumTipoDeTributacaoServico_Nulo;
  std::string CodigoServico;
  std::string DescricaoServico;
};

struct TImpostosImportacaoCampos {
  double AliqII = 0;
};

struct TImpostosNaturezaProdutoCampos {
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

struct TImpostosProdutoServicoCampos {
  std::shared_ptr<TImpostosEstaduais> ImpIufOrigem;
  std::shared_ptr<TImpostosEstaduais> ImpIufDestino;
  std::shared_ptr<TImpostosFederais> ImpostosFederais;
  double BaseSTUltimaCompra = 0;
  double ValorSTUltimaCompra = 0;
  double BaseIpiUltimaCompra = 0;
  double ValorIpiUltimaCompra = 0;
  double ValorFreteUltimaCompra = 0;
  enums::TEnumOrigemProduto OrigemProduto = enums::TEnumOrigemProduto_0_Nacional;
  bool ProducaoPropria = false;
  std::shared_ptr<TImpostosNaturezaProduto> NaturezaProduto;
  std::string CEST;
  std::shared_ptr<TImpostosImportacao> ImpImportacao;
  bool ForcaSubstituido60 = false;
  double PrecoCompra = 0;
  double ValorICMSUltimaCompra = 0;
  double AliqICMSUltimaCompra = 0;
};

struct TImpostosServicoCampos {
  std::shared_ptr<TImpostosMunicipais> ImpostosMunicipais;
};

struct TImpostosNaturezaCampos {
  bool CalcTribut = true;
  std::string SerieVinculada;
  enums::TEnumTipoNatureza TipoNatureza = enums::TEnumTipoNatureza_Venda;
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

struct TImpostosParceiroCampos {
  bool Simples = false;
  std::string InscEstadual;
  enums::TEnumTipoDocumento TipoDocumento = enums::TEnumTipoDocumento_RG;
  bool ConsumidorFinal = true;
  enums::TEnumTipoParceiro TipoParceiro = enums::TEnumTipoParceiro_Fisica;
  const std::string& ChaveParceiro() const { return FChaveParceiro; }
  int32_t CodigoPais = 1058;
  enums::TEnumDetTipoParceiro DetalheTipoParceiro = enums::dtpNulo;
  bool EntidadeIsenta = false;
  std::string Suframa;
  std::string Documento;
  bool OptanteMEI = false;
  bool Contribuinte = false;
 protected:
  std::string FChaveParceiro;
};

struct TImpostosFilialCampos {
  std::string UFLoja;
  bool BaseICMSMajorada = false;
  bool ReducaoBaseICMSConsumidorFinal = true;
  bool Importadora = false;
  bool Substituta = false;
  enums::EnumRegimeTributario RegimeTributario = enums::rtSimples;
  enums::TEnumRegimeUF Regime = enums::TEnumRegimeUF_Normal;
  double PercDespOperacional = 0;
  double PercDespOperacionalFixa = 0;
  bool DestacaIPI = true;
  platform::Currency AliqPisVenda;
  platform::Currency AliqCofVenda;
  bool PermiteCreditoSimples = true;
  platform::Currency AliqSimples;
  enums::TEnumTipoTribSimples TipoTributacaoSimples = enums::ttsNaoSeAplica;
  std::string ObservacaoDestaqueST;
  enums::TEnumTipoComercio TipoComercio = enums::TEnumTipoComercio_Varejo;
  bool DestacaIPITransf = false;
  std::string Documento;
  platform::Currency LimiteRetencao;
  platform::Currency AliqPisParaRetencaoEmServico;
  platform::Currency AliqCofinsParaRetencaoEmServico;
  platform::Currency AliqCsllParaRetencaoEmServico;
  bool DECRETO_7212_ART_5 = false;
};

struct TImpostosItemDocumentoCampos {
  std::string ChaveItem;
  std::shared_ptr<TImpostosProdutoServico> ProdutoServico;
  double PrecoVenda() const { return FPrecoVenda; }
  enums::TEnumSituacaoItem Situacao = enums::tfNormal;
  double QuantidadeVendida() const { return FQuantidadeVendida; }
  double PrecoUnitarioSemVariacoes() const { return FPrecoUnitarioSemVariacoes; }
  double ValorCustoMarkup = 0;
  std::shared_ptr<TComissao> Comissao = std::make_shared<TComissao>();
  double CustoAquisicao = 0;
  bool Orcamento = false;
  std::string CSTItemOriginal;
  bool Promocao = false;
  bool PermiteDescontoPromocao = false;
  double DescAcrescRateado = 0;
  double OutrasTaxasRateado = 0;
  double ValorFreteRateado = 0;
  double ValorSeguroRateado = 0;
  double DescontoItem = 0;
  platform::Currency ValorAntiDumping;
  bool ProdutoSugerido = false;
  double PrecoVendaDest = 0;
  platform::Currency ValorICMSCredito;
  platform::Currency ValorICMSEstorno;
  enums::TEnumMotivoDesoneracao MotivoDesoneracao = enums::TEnumMotivoDesoneracao_NaoDefinido;
  enums::TEnumTipoEntrega TipoEntrega = enums::tfNaoDefinido;
  std::string ChaveParaErro;
  double PercDespOperacional = 0;
  double PercDespOperacionalFixa = 0;
  double VlrUnitarioUSD = 0;
  platform::Currency PesoLiquido;
  platform::Currency ValorAcrescimoAdicao;
  bool RegraForcaNormal = false;
  enums::TEnumRegraTipoSubstituicao RegraTipoSubstituicao = enums::TEnumRegraTipoSubstituicao_Tributa;
  enums::TEnumRegraTipoTributacao RegraTipoTributacao = enums::TEnumRegraTipoTributacao_Tributado;
  double RegraMVAOperacao = 0;
  double RegraAliqRedICMS = 0;
  double RegraAliqICMS = 0;
  double RegraAliqICMSDesonerado = 0;
  double RegraAliqICMSInternoST = 0;
  double RegraAliqRedICMSInternoST = 0;
  double RegraPercPartilhaICMSDestino = 0;
  double RegraAliqFundoCombatePobrezaDestino = 0;
  double RegraAliqFundoCombatePobrezaOrigem = 0;
  double RegraAliquotaSuportadaConsumidorST = 0;
  double RegraAliqSTFundoCombatePobreza = 0;
  double RegraAliqPartilhaICMSDestino = 0;
  double RegraAliqPartilhaICMSInter = 0;
  platform::Currency RegraAliqRedICMSEfetivo;
  platform::Currency RegraAliqICMSEfetivo;
  std::string CSTIcms;
  std::string CFOP;
  double AliqICMS = 0;
  double PercRedICMS = 0;
  double BaseICMS = 0;
  double ValorICMS = 0;
  double BaseICMSSemReducao = 0;
  double ValorICMSSemReducao = 0;
  double ValorICMSMajorado = 0;
  double ValorICMSMajoradoSemReducao = 0;
  double ValorICMSIsencao = 0;
  std::string CodigoBeneficioFiscal;
  platform::Currency ValorICMSDesonerado;
  platform::Currency BaseICMSDesonerado;
  platform::Currency PercentualDiferimento;
  platform::Currency ValorICMSDiferido;
  platform::Currency ValorICMSSemDiferimento;
  platform::Currency BaseICMSEfetivo;
  platform::Currency ValorICMSEfetivo;
  double BaseST = 0;
  double ValorST = 0;
  double BaseSTUltimaCompra = 0;
  double ValorSTUltimaCompra = 0;
  double ValorICMSUltimaCompra = 0;
  double BaseICMSSTFundoCombatePobreza = 0;
  double ValorICMSSTFundoCombatePobreza = 0;
  double BaseICMSFundoCombatePobrezaOrigem = 0;
  double ValorICMSFundoCombatePobrezaOrigem = 0;
  double BaseICMSFundoCombatePobrezaDestino = 0;
  double ValorICMSFundoCombatePobrezaDestino = 0;
  double ValorICMSOrigem = 0;
  double BaseICMSDest = 0;
  double ValorICMSDest = 0;
  std::string CSTIPI;
  double AliqIPI = 0;
  double BaseIPI = 0;
  double ValorIPI = 0;
  double ValorIPIFrete = 0;
  double AliqIPICalc = 0;
  double BaseIPICalc = 0;
  double ValorIPICalc = 0;
  int32_t CodEnquadramentoIPI = 0;
  platform::Currency FracaoBaseIPITransf;
  std::string CSTPIS;
  std::string CSTCOFINS;
  double AliqPIS = 0;
  double BasePIS = 0;
  double ValorPIS = 0;
  double AliqCOFINS = 0;
  double BaseCOFINS = 0;
  double ValorCOFINS = 0;
  double AliqPISCredito = 0;
  double ValorPISCredito = 0;
  double AliqCOFINSCredito = 0;
  double ValorCOFINSCredito = 0;
  double BasePisCofinsCsllRetido = 0;
  double AliqPISRetidoEmServico = 0;
  double ValorPISRetidoEmServico = 0;
  double AliqCOFINSRetidoEmServico = 0;
  double ValorCOFINSRetidoEmServico = 0;
  double AliqCSLLRetidoEmServico = 0;
  double ValorCSLLRetidoEmServico = 0;
  double BaseISS = 0;
  double ValorISS = 0;
  double CreditoSimples = 0;
  double ValorComissao = 0;
  double ValorComissaoProSug = 0;
  double ValorDespOperacional = 0;
  double ValorDespOperacionalFixa = 0;
  double ValorLucro = 0;
  double PercLucro = 0;
  double ValorSOC = 0;
  double ValorIRR = 0;
  platform::Currency BaseII;
  platform::Currency AliqII;
  platform::Currency ValorII;
  platform::Currency ValorDespAduaneiras;
  platform::Currency OutrasDespAduaneiras;
  platform::Currency VlrFOBUSD;
  platform::Currency VlrFreteUSDRateado;
  platform::Currency VlrSeguroUSDRateado;
  platform::Currency VlrCIFUSD;
  platform::Currency VlrAduaneiroBRL;
  platform::Currency VlrAduaneiroUnitBRL;
  platform::Currency VlrFornecedorBRL;
  double PrecoUnitario = 0;
  std::vector<std::string> Observacoes;
 protected:
  double FPrecoVenda = 0;
  double FQuantidadeVendida = 0;
  double FPrecoUnitarioSemVariacoes = 0;
};

struct TImpostosDocumentoCampos {
  std::shared_ptr<TImpostosParceiro> Parceiro;
  std::shared_ptr<TImpostosFilial> Filial;
  std::shared_ptr<TImpostosFilial> FilialDestino;
  std::vector<std::shared_ptr<TImpostosItemDocumento>> ItemDocumentoList;
  std::shared_ptr<TImpostosNatureza> Natureza;
  std::shared_ptr<TImpostosUF> UFOrigem;
  std::shared_ptr<TImpostosUF> UFDestino;
  double DescAcres = 0;
  double OutrasTaxas = 0;
  double ValorFrete = 0;
  double ValorSeguro = 0;
  double ValorDespesasAduaneiras = 0;
  bool UsaPoliticaFrete = false;
  double ValorParcelas = 0;
  double ValorEntrada = 0;
  bool EfetuaRateio = true;
  bool ForcaDentroEstado = false;
  enums::TEnumIndicadorPresenca IndicadorPresenca = enums::ipOperacaoPresencial;
  enums::TEnumImpostosTipoNota TipoNota = enums::TEnumImpostosTipoNota_Emitida;
  bool ForcaBaseIPIPrecoSimulado = false;
  platform::Currency DolarFornecedor;
  platform::Currency DolarFiscal;
  platform::Currency DolarFrete;
  platform::Currency DolarSeguro;
  platform::Currency ValorFreteUSD;
  platform::Currency ValorSeguroUSD;
  platform::Currency DespAduanTribBRL;
  platform::Currency OutDespAduanBRL;
  bool RegraDentroEstado = false;
  bool RegraContribuinte = false;
  bool RegraContribuinteIsentoIE = false;
  bool RegraConsumidorFinal = false;
  bool RegraPermiteContribuinteIsento = true;
  bool RegraDestacaIPI = true;
  bool RegraSubtrairICMSProprio = false;
  bool RegraPermiteCreditoSimples = false;
  double ValorItens = 0;
  double ValorItensProdutos = 0;
  double ValorItensServicos = 0;
  double ValorPromocional = 0;
  double ValorPromocionalSemDescAcres = 0;
  double BaseICMS = 0;
  double ValorICMS = 0;
  double BaseST = 0;
  double ValorST = 0;
  double BaseIPI = 0;
  double ValorIPI = 0;
  double BasePIS = 0;
  double ValorPIS = 0;
  double BaseCOFINS = 0;
  double ValorCOFINS = 0;
  double BaseISS = 0;
  double ValorISS = 0;
  double ValorCreditoSimples = 0;
  double ValorICMSOrigem = 0;
  double BaseICMSDest = 0;
  double ValorICMSDest = 0;
  double BaseICMSFundoCombatePobrezaOrigem = 0;
  double ValorICMSFundoCombatePobrezaOrigem = 0;
  double BaseICMSFundoCombatePobrezaDestino = 0;
  double ValorICMSFundoCombatePobrezaDestino = 0;
  double BaseICMSSTFundoCombatePobreza = 0;
  double ValorICMSSTFundoCombatePobreza = 0;
  double BaseSTUltimaCompra = 0;
  double ValorSTUltimaCompra = 0;
  double ValorPISRetidoEmServico = 0;
  double ValorCOFINSRetidoEmServico = 0;
  double ValorCSLLRetidoEmServico = 0;
  platform::Currency ValorICMSDesonerado;
  std::vector<std::string> ObservacoesFiscais;
};

struct TImpostosConfiguracoesCampos {
  const std::string& ChaveParceiroVendaAoConsumidor() const { return FChaveParceiroVendaAoConsumidor; }
  bool TransporteMercadoriasICMS = true;
  int32_t NumeroCasasDecimais = 4;
  bool CreditaICMSDevolucao = false;
  bool ValidaCodEnquadramentoIPI = false;
  bool ValidaCEST = false;
  double PercPartilhaICMSDestino = 0;
  double PercIPITransferencias = 90;
  double PercIPITransfAtacadista = 90;
  bool PermiteRevendaSemIE = false;
  bool ForcaConsumidorFinal = false;
  bool DestacaSTDadosAdicionais = true;
  bool MajorarBaseICMSProprioPart = false;
  bool ZerarBaseICMSTransfProdTrib = false;
  bool SomarIPINoCalcCreditoICMS = false;
  platform::Currency AliqTransfEstICMS;
  platform::Currency AliqICMSImportacao;
  platform::Currency PercDiferimentoImportacao;
  std::string TTD_NFImp;
  bool CalcularSTNFImp = false;
  bool CalcularICMSNFImp = false;
  bool BaseIPIComDesconto = false;
  double AliquotaEspecialContribuinte = 0;
  bool IgnorarDIFAL = false;
  bool GerarDiferimentoSimplesNacional = false;
  bool DescRegAliqICMSInter = false;
  bool DestacaDesoneracaoApenasSuframa = false;
  bool AceitaCSOSN103 = false;
  bool CalculaDIFALBaseDupla = false;
 protected:
  std::string FChaveParceiroVendaAoConsumidor;
};

}  // namespace vx::tax
