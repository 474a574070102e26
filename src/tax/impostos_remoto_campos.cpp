// generated from tools/gen/tax_records/remoto.tsv by tools/gen/tax_records/generate.py; do not edit
#include "tax/impostos_remoto.h"

#include "tax/arredondamento.h"
#include "tax/impostos_modelo.h"

namespace vx::tax {

void CopiaCampos(const TImpostosConfiguracoesRemoto& pRemoto, TImpostosConfiguracoes& pDestino) {
  pDestino.SetChaveParceiroVendaAoConsumidor(pRemoto.ChaveParceiroVendaAoConsumidor);
  pDestino.TransporteMercadoriasICMS = pRemoto.TransporteMercadoriasICMS;
  pDestino.NumeroCasasDecimais = pRemoto.NumeroCasasDecimais;
  pDestino.CreditaICMSDevolucao = pRemoto.CreditaICMSDevolucao;
  pDestino.ValidaCodEnquadramentoIPI = pRemoto.ValidaCodEnquadramentoIPI;
  pDestino.ValidaCEST = pRemoto.ValidaCEST;
  pDestino.PercPartilhaICMSDestino = pRemoto.PercPartilhaICMSDestino;
  pDestino.PercIPITransferencias = pRemoto.PercIPITransferencias;
  pDestino.PercIPITransfAtacadista = pRemoto.PercIPITransfAtacadista;
  pDestino.PermiteRevendaSemIE = pRemoto.PermiteRevendaSemIE;
  pDestino.ForcaConsumidorFinal = pRemoto.ForcaConsumidorFinal;
  pDestino.DestacaSTDadosAdicionais = pRemoto.DestacaSTDadosAdicionais;
  pDestino.MajorarBaseICMSProprioPart = pRemoto.MajorarBaseICMSProprioPart;
  pDestino.ZerarBaseICMSTransfProdTrib = pRemoto.ZerarBaseICMSTransfProdTrib;
  pDestino.SomarIPINoCalcCreditoICMS = pRemoto.SomarIPINoCalcCreditoICMS;
  pDestino.AliqTransfEstICMS = pRemoto.AliqTransfEstICMS;
  pDestino.BaseIPIComDesconto = pRemoto.BaseIPIComDesconto;
  pDestino.AliquotaEspecialContribuinte = pRemoto.AliquotaEspecialContribuinte;
  pDestino.IgnorarDIFAL = pRemoto.IgnorarDIFAL;
  pDestino.GerarDiferimentoSimplesNacional = pRemoto.GerarDiferimentoSimplesNacional;
  pDestino.DestacaDesoneracaoApenasSuframa = pRemoto.DestacaDesoneracaoApenasSuframa;
  pDestino.AceitaCSOSN103 = pRemoto.AceitaCSOSN103;
  pDestino.CalculaDIFALBaseDupla = pRemoto.CalculaDIFALBaseDupla;
}

void CopiaCampos(const TImpostosUFRemoto& pRemoto, TImpostosUF& pDestino) {
  pDestino.AliqICMS = pRemoto.AliqICMS;
  pDestino.AliqICMSInterno = pRemoto.AliqICMSInterno;
  pDestino.NormalInterno = pRemoto.NormalInterno;
  pDestino.AliqICMSImportacao = pRemoto.AliqICMSImportacao;
  pDestino.SetSiglaUF(pRemoto.SiglaUF);
  pDestino.AliqFundoCombatePobreza = pRemoto.AliqFundoCombatePobreza;
  pDestino.MajorarBaseICMSDestDifal = pRemoto.MajorarBaseICMSDestDifal;
}

void CopiaCampos(const TImpostosFilialRemoto& pRemoto, TImpostosFilial& pDestino) {
  pDestino.UFLoja = pRemoto.UFLoja;
  pDestino.BaseICMSMajorada = pRemoto.BaseICMSMajorada;
  pDestino.ReducaoBaseICMSConsumidorFinal = pRemoto.ReducaoBaseICMSConsumidorFinal;
  pDestino.Importadora = pRemoto.Importadora;
  pDestino.Substituta = pRemoto.Substituta;
  pDestino.RegimeTributario = pRemoto.RegimeTributario;
  pDestino.TipoTributacaoSimples = pRemoto.TipoTributacaoSimples;
  pDestino.PermiteCreditoSimples = pRemoto.PermiteCreditoSimples;
  pDestino.PercDespOperacional = pRemoto.PercDespOperacional;
  pDestino.PercDespOperacionalFixa = pRemoto.PercDespOperacionalFixa;
  pDestino.DestacaIPI = pRemoto.DestacaIPI;
  pDestino.AliqPisVenda = pRemoto.AliqPisVenda;
  pDestino.AliqCofVenda = pRemoto.AliqCofVenda;
  pDestino.AliqSimples = pRemoto.AliqSimples;
  pDestino.ObservacaoDestaqueST = pRemoto.ObservacaoDestaqueST;
  pDestino.TipoComercio = pRemoto.TipoComercio;
  pDestino.DestacaIPITransf = pRemoto.DestacaIPITransf;
  pDestino.Documento = pRemoto.Documento;
  pDestino.AliqPisParaRetencaoEmServico = pRemoto.AliqPisParaRetencaoEmServico;
  pDestino.AliqCofinsParaRetencaoEmServico = pRemoto.AliqCofinsParaRetencaoEmServico;
  pDestino.AliqCsllParaRetencaoEmServico = pRemoto.AliqCsllParaRetencaoEmServico;
  pDestino.LimiteRetencao = pRemoto.LimiteRetencao;
  pDestino.DECRETO_7212_ART_5 = pRemoto.DECRETO_7212_ART_5;
}

void CopiaCampos(const TImpostosParceiroRemoto& pRemoto, TImpostosParceiro& pDestino) {
  pDestino.Simples = pRemoto.Simples;
  pDestino.ConsumidorFinal = pRemoto.Isento;
  pDestino.InscEstadual = pRemoto.InscEstadual;
  pDestino.TipoDocumento = pRemoto.TipoDocumento;
  pDestino.TipoParceiro = pRemoto.TipoParceiro;
  pDestino.SetChaveParceiro(pRemoto.ChaveParceiro);
  pDestino.CodigoPais = pRemoto.CodigoPais;
  pDestino.Suframa = pRemoto.Suframa;
  pDestino.Documento = pRemoto.Documento;
  pDestino.OptanteMEI = pRemoto.OptanteMEI;
  pDestino.Contribuinte = pRemoto.Contribuinte;
}

void CopiaCampos(const TImpostosNaturezaRemoto& pRemoto, TImpostosNatureza& pDestino) {
  pDestino.CalcTribut = pRemoto.CalcTribut;
  pDestino.SerieVinculada = pRemoto.SerieVinculada;
  pDestino.TipoNatureza = pRemoto.TipoNatureza;
  pDestino.CSTProdutosNormais = pRemoto.CSTProdutosNormais;
  pDestino.CSTProdutosST = pRemoto.CSTProdutosST;
  pDestino.NaturezaDentro = pRemoto.NaturezaDentro;
  pDestino.NaturezaFora = pRemoto.NaturezaFora;
  pDestino.GeraFinanceiro = pRemoto.GeraFinanceiro;
  pDestino.ConsumoLocal = pRemoto.ConsumoLocal;
  pDestino.ConsumoFinal = pRemoto.ConsumoFinal;
  pDestino.CSTPIS = pRemoto.CSTPIS;
  pDestino.CSTCOFINS = pRemoto.CSTCOFINS;
}

void CopiaCampos(const TImpostosMunicipaisRemoto& pRemoto, TImpostosMunicipais& pDestino) {
  pDestino.CodigoIBGE = pRemoto.CodigoIBGE;
  pDestino.SitTributISSQN = pRemoto.SitTributISSQN;
  pDestino.AliqISSQN = pRemoto.AliqISSQN;
}

void CopiaCampos(const TImpostosFederaisRemoto& pRemoto, TImpostosFederais& pDestino) {
  pDestino.AliqIPI = pRemoto.AliqIPI;
  pDestino.AliqIRRF = pRemoto.AliqIRRF;
  pDestino.AliqSOC = pRemoto.AliqSOC;
  pDestino.IsentoPisCofins = pRemoto.IsentoPisCofins;
  pDestino.Substituido = pRemoto.Substituido;
  pDestino.RetemPisCofCSSL = pRemoto.RetemPisCofCSSL;
  pDestino.ExcecaoIPI = pRemoto.ExcecaoIPI;
  pDestino.SitIPI = pRemoto.SitIPI;
  pDestino.SitPisCof = pRemoto.SitPisCof;
  pDestino.AliqPisValor = pRemoto.AliqPisValor;
  pDestino.AliqCofValor = pRemoto.AliqCofValor;
  pDestino.AliqPisVenda = pRemoto.AliqPisVenda;
  pDestino.AliqCofVenda = pRemoto.AliqCofVenda;
  pDestino.TipoMPBem = pRemoto.TipoMPBem;
  pDestino.SubstitutoFederal = pRemoto.SubstitutoFederal;
  pDestino.AliqPisImp = pRemoto.AliqPisImp;
  pDestino.AliqCofImp = pRemoto.AliqCofImp;
  pDestino.CodEnquadramentoIPI = pRemoto.CodEnquadramentoIPI;
  pDestino.RetiraICMSProprioDaBasePisCofins = pRemoto.RetiraICMSProprioDaBasePisCofins;
  pDestino.RetiraIPIDaBasePisCofinsEntradas = pRemoto.RetiraIPIDaBasePisCofinsEntradas;
  pDestino.RetiraIPIDaBasePisCofinsSaidas = pRemoto.RetiraIPIDaBasePisCofinsSaidas;
}

void CopiaCampos(const TImpostosEstaduaisRemoto& pRemoto, TImpostosEstaduais& pDestino) {
  pDestino.Regime = pRemoto.Regime;
  pDestino.AliqICMS = pRemoto.AliqICMS;
  pDestino.SitTrib = pRemoto.SitTrib;
  pDestino.CalcSub = pRemoto.CalcSub;
  pDestino.AliqICMSEsp = pRemoto.AliqICMSEsp;
  pDestino.PercRedAliqICMS = pRemoto.PercRedAliqICMS;
  pDestino.PercRedAliqICMSInterestadual = pRemoto.PercRedAliqICMSInterestadual;
  pDestino.PercRedAliqICMSConsumidorFinal = pRemoto.PercRedAliqICMSConsumidorFinal;
  pDestino.AplicacaoRedICMSConsumidorFinal = pRemoto.AplicacaoRedICMSConsumidorFinal;
  pDestino.PercRedAliqICMS07 = pRemoto.PercRedAliqICMS07;
  pDestino.PercRedAliqICMS12 = pRemoto.PercRedAliqICMS12;
  pDestino.PercRedAliqICMSSTSimples = pRemoto.PercRedAliqICMSSTSimples;
  pDestino.AplicacaoRedAliq = pRemoto.AplicacaoRedAliq;
  pDestino.MVAInterno = pRemoto.MVAInterno;
  pDestino.PercRetencaoME = pRemoto.PercRetencaoME;
  pDestino.PercServicoRegEsp8020 = pRemoto.PercServicoRegEsp8020;
  pDestino.InsumoAgropecuarioDeduzido = pRemoto.InsumoAgropecuarioDeduzido;
  pDestino.IsentaICMSFormacaoPreco = pRemoto.IsentaICMSFormacaoPreco;
  pDestino.RegimeEspecialParaImportacao = pRemoto.RegimeEspecialParaImportacao;
  pDestino.ReduzBaseICMSProprio = pRemoto.ReduzBaseICMSProprio;
  pDestino.AliqFundoCombatePobreza = pRemoto.AliqFundoCombatePobreza;
  pDestino.CodigoBeneficioFiscal_00 = pRemoto.CodigoBeneficioFiscal_00;
  pDestino.CodigoBeneficioFiscal_10 = pRemoto.CodigoBeneficioFiscal_10;
  pDestino.CodigoBeneficioFiscal_20 = pRemoto.CodigoBeneficioFiscal_20;
  pDestino.CodigoBeneficioFiscal_30 = pRemoto.CodigoBeneficioFiscal_30;
  pDestino.CodigoBeneficioFiscal_40 = pRemoto.CodigoBeneficioFiscal_40;
  pDestino.CodigoBeneficioFiscal_41 = pRemoto.CodigoBeneficioFiscal_41;
  pDestino.CodigoBeneficioFiscal_50 = pRemoto.CodigoBeneficioFiscal_50;
  pDestino.CodigoBeneficioFiscal_51 = pRemoto.CodigoBeneficioFiscal_51;
  pDestino.CodigoBeneficioFiscal_60 = pRemoto.CodigoBeneficioFiscal_60;
  pDestino.CodigoBeneficioFiscal_70 = pRemoto.CodigoBeneficioFiscal_70;
  pDestino.CodigoBeneficioFiscal_90 = pRemoto.CodigoBeneficioFiscal_90;
  pDestino.PercICMSDiferimento = pRemoto.PercICMSDiferimento;
  pDestino.ReducaoDIFAL = pRemoto.ReducaoDIFAL;
}

void CopiaCampos(const TImpostosNaturezaProdutoRemoto& pRemoto, TImpostosNaturezaProduto& pDestino) {
  pDestino.CfopCompraCFDentro = pRemoto.CfopCompraCFDentro;
  pDestino.CfopCompraRevDentro = pRemoto.CfopCompraRevDentro;
  pDestino.CfopDevVendaCFDentro = pRemoto.CfopDevVendaCFDentro;
  pDestino.CfopDevVendaRevDentro = pRemoto.CfopDevVendaRevDentro;
  pDestino.CfopDevCompraCFDentro = pRemoto.CfopDevCompraCFDentro;
  pDestino.CfopDevCompraRevDentro = pRemoto.CfopDevCompraRevDentro;
  pDestino.CfopEntradaTransfCFDentro = pRemoto.CfopEntradaTransfCFDentro;
  pDestino.CfopEntradaTransfRevDentro = pRemoto.CfopEntradaTransfRevDentro;
  pDestino.CfopConsumoCFDentro = pRemoto.CfopConsumoCFDentro;
  pDestino.CfopConsumoRevDentro = pRemoto.CfopConsumoRevDentro;
  pDestino.CfopSaidaTransfCFDentro = pRemoto.CfopSaidaTransfCFDentro;
  pDestino.CfopSaidaTransfRevDentro = pRemoto.CfopSaidaTransfRevDentro;
  pDestino.CfopVendaCFDentro = pRemoto.CfopVendaCFDentro;
  pDestino.CfopVendaRevDentro = pRemoto.CfopVendaRevDentro;
  pDestino.CfopCompraCFFora = pRemoto.CfopCompraCFFora;
  pDestino.CfopCompraRevFora = pRemoto.CfopCompraRevFora;
  pDestino.CfopDevVendaCFFora = pRemoto.CfopDevVendaCFFora;
  pDestino.CfopDevVendaRevFora = pRemoto.CfopDevVendaRevFora;
  pDestino.CfopDevCompraCFFora = pRemoto.CfopDevCompraCFFora;
  pDestino.CfopDevCompraRevFora = pRemoto.CfopDevCompraRevFora;
  pDestino.CfopEntrTransfCFFora = pRemoto.CfopEntrTransfCFFora;
  pDestino.CfopEntrTransfRevFora = pRemoto.CfopEntrTransfRevFora;
  pDestino.CfopConsumoCFFora = pRemoto.CfopConsumoCFFora;
  pDestino.CfopConsumoRevFora = pRemoto.CfopConsumoRevFora;
  pDestino.CfopSaidaTranfCFFora = pRemoto.CfopSaidaTranfCFFora;
  pDestino.CfopSaidaTranfRevFora = pRemoto.CfopSaidaTranfRevFora;
  pDestino.CfopVendaCFFora = pRemoto.CfopVendaCFFora;
  pDestino.CfopVendaRevFora = pRemoto.CfopVendaRevFora;
}

void CopiaCampos(const TImpostosImportacaoRemoto& pRemoto, TImpostosImportacao& pDestino) {
  pDestino.AliqII = pRemoto.AliqII;
}

void CopiaCampos(const TComissaoRemoto& pRemoto, TComissao& pDestino) {
  pDestino.SetComissaoSobre(pRemoto.ComissaoSobre);
  pDestino.SetFormulaComissao(pRemoto.FormulaComissao);
  pDestino.PerComissaoParcelas = pRemoto.PerComissaoParcelas;
  pDestino.PerComissaoEntrada = pRemoto.PerComissaoEntrada;
  pDestino.PerComissaoVendedor = pRemoto.PerComissaoVendedor;
  pDestino.PerComissaoProduto = pRemoto.PerComissaoProduto;
  pDestino.PerComissaoProdutoSugerido = pRemoto.PerComissaoProdutoSugerido;
}

void CopiaCampos(const TImpostosProdutoServicoRemoto& pRemoto, TImpostosProdutoServico& pDestino) {
  pDestino.BaseSTUltimaCompra = pRemoto.BaseSTUltimaCompra;
  pDestino.ValorSTUltimaCompra = pRemoto.ValorSTUltimaCompra;
  pDestino.BaseIpiUltimaCompra = pRemoto.BaseIpiUltimaCompra;
  pDestino.ValorIpiUltimaCompra = pRemoto.ValorIpiUltimaCompra;
  pDestino.ValorFreteUltimaCompra = pRemoto.ValorFreteUltimaCompra;
  pDestino.OrigemProduto = pRemoto.OrigemProduto;
  pDestino.ProducaoPropria = pRemoto.ProducaoPropria;
  pDestino.CEST = pRemoto.CEST;
  pDestino.ForcaSubstituido60 = pRemoto.ForcaSubstituido60;
  pDestino.PrecoCompra = pRemoto.PrecoCompra;
  pDestino.ValorICMSUltimaCompra = pRemoto.ValorICMSUltimaCompra;
  pDestino.AliqICMSUltimaCompra = pRemoto.AliqICMSUltimaCompra;
}

void CopiaCampos(const TImpostosItemDocumentoRemotoIn& pRemoto, TImpostosItemDocumento& pDestino) {
  pDestino.ChaveItem = pRemoto.ChaveItem;
  pDestino.SetPrecoVenda(pRemoto.PrecoVenda);
  pDestino.Situacao = pRemoto.Situacao;
  pDestino.SetQuantidadeVendida(pRemoto.QuantidadeVendida);
  pDestino.SetPrecoUnitarioSemVariacoes(pRemoto.PrecoUnitarioSemVariacoes);
  pDestino.ValorCustoMarkup = pRemoto.ValorCustoMarkup;
  pDestino.CustoAquisicao = pRemoto.CustoAquisicao;
  pDestino.Orcamento = pRemoto.Orcamento;
  pDestino.CSTItemOriginal = pRemoto.CSTItemOriginal;
  pDestino.Promocao = pRemoto.Promocao;
  pDestino.DescAcrescRateado = pRemoto.DescAcrescRateado;
  pDestino.OutrasTaxasRateado = pRemoto.OutrasTaxasRateado;
  pDestino.ValorFreteRateado = pRemoto.ValorFreteRateado;
  pDestino.ValorSeguroRateado = pRemoto.ValorSeguroRateado;
  pDestino.DescontoItem = pRemoto.DescontoItem;
  pDestino.ValorAntiDumping = MoedaDeReal(pRemoto.ValorAntiDumping);
  pDestino.ProdutoSugerido = pRemoto.ProdutoSugerido;
  pDestino.PrecoVendaDest = pRemoto.PrecoVendaDest;
  pDestino.ValorICMSCredito = pRemoto.ValorICMSCredito;
  pDestino.ValorICMSEstorno = pRemoto.ValorICMSEstorno;
  pDestino.MotivoDesoneracao = pRemoto.MotivoDesoneracao;
  pDestino.TipoEntrega = pRemoto.TipoEntrega;
}

void CopiaCampos(const TImpostosDocumentoRemotoIn& pRemoto, TImpostosDocumento& pDestino) {
  pDestino.DescAcres = pRemoto.DescAcres;
  pDestino.OutrasTaxas = pRemoto.OutrasTaxas;
  pDestino.UsaPoliticaFrete = pRemoto.UsaPoliticaFrete;
  pDestino.ValorFrete = pRemoto.ValorFrete;
  pDestino.ValorSeguro = pRemoto.ValorSeguro;
  pDestino.ValorParcelas = pRemoto.ValorParcelas;
  pDestino.ValorEntrada = pRemoto.ValorEntrada;
  pDestino.EfetuaRateio = pRemoto.EfetuaRateio;
  pDestino.ForcaDentroEstado = pRemoto.ForcaDentroEstado;
  pDestino.ValorDespesasAduaneiras = pRemoto.ValorDespesasAduaneiras;
  pDestino.IndicadorPresenca = pRemoto.IndicadorPresenca;
}

void CopiaCampos(const TImpostosItemDocumento& pOrigem, TImpostosItemDocumentoRemotoOut& pRemoto) {
  pRemoto.ChaveItem = pOrigem.ChaveItem;
  pRemoto.ValorBruto = pOrigem.ValorBruto();
  pRemoto.RegraForcaNormal = pOrigem.RegraForcaNormal;
  pRemoto.RegraTipoSubstituicao = pOrigem.RegraTipoSubstituicao;
  pRemoto.RegraMVAOperacao = pOrigem.RegraMVAOperacao;
  pRemoto.RegraTipoTributacao = pOrigem.RegraTipoTributacao;
  pRemoto.RegraAliqRedICMS = pOrigem.RegraAliqRedICMS;
  pRemoto.RegraAliqICMS = pOrigem.RegraAliqICMS;
  pRemoto.RegraAliqICMSInternoST = pOrigem.RegraAliqICMSInternoST;
  pRemoto.RegraAliqRedICMSInternoST = pOrigem.RegraAliqRedICMSInternoST;
  pRemoto.RegraAliqFundoCombatePobrezaOrigem = pOrigem.RegraAliqFundoCombatePobrezaOrigem;
  pRemoto.RegraAliqFundoCombatePobrezaDestino = pOrigem.RegraAliqFundoCombatePobrezaDestino;
  pRemoto.RegraAliqSTFundoCombatePobreza = pOrigem.RegraAliqSTFundoCombatePobreza;
  pRemoto.RegraAliquotaSuportadaConsumidorST = pOrigem.RegraAliquotaSuportadaConsumidorST;
  pRemoto.RegraPercPartilhaICMSDestino = pOrigem.RegraPercPartilhaICMSDestino;
  pRemoto.RegraAliqPartilhaICMSDestino = pOrigem.RegraAliqPartilhaICMSDestino;
  pRemoto.RegraAliqPartilhaICMSInter = pOrigem.RegraAliqPartilhaICMSInter;
  pRemoto.RegraAliqRedICMSEfetivo = pOrigem.RegraAliqRedICMSEfetivo;
  pRemoto.RegraAliqICMSEfetivo = pOrigem.RegraAliqICMSEfetivo;
  pRemoto.ValorComissao = pOrigem.ValorComissao;
  pRemoto.ValorDespOperacional = pOrigem.ValorDespOperacional;
  pRemoto.ValorDespOperacionalFixa = pOrigem.ValorDespOperacionalFixa;
  pRemoto.ValorLucro = pOrigem.ValorLucro;
  pRemoto.DescAcrescRateado = pOrigem.DescAcrescRateado;
  pRemoto.OutrasTaxasRateado = pOrigem.OutrasTaxasRateado;
  pRemoto.ValorFreteRateado = pOrigem.ValorFreteRateado;
  pRemoto.ValorSeguroRateado = pOrigem.ValorSeguroRateado;
  pRemoto.BaseIPI = pOrigem.BaseIPI;
  pRemoto.ValorIPI = pOrigem.ValorIPI;
  pRemoto.BasePIS = pOrigem.BasePIS;
  pRemoto.BaseCOFINS = pOrigem.BaseCOFINS;
  pRemoto.ValorIPIFrete = pOrigem.ValorIPIFrete;
  pRemoto.ValorPIS = pOrigem.ValorPIS;
  pRemoto.ValorCOFINS = pOrigem.ValorCOFINS;
  pRemoto.ValorIRR = pOrigem.ValorIRR;
  pRemoto.ValorSOC = pOrigem.ValorSOC;
  pRemoto.BaseICMS = pOrigem.BaseICMS;
  pRemoto.ValorICMS = pOrigem.ValorICMS;
  pRemoto.ValorICMSOrigem = pOrigem.ValorICMSOrigem;
  pRemoto.BaseICMSDest = pOrigem.BaseICMSDest;
  pRemoto.ValorICMSDest = pOrigem.ValorICMSDest;
  pRemoto.BaseICMSFundoCombatePobrezaDestino = pOrigem.BaseICMSFundoCombatePobrezaDestino;
  pRemoto.ValorICMSFundoCombatePobrezaDestino = pOrigem.ValorICMSFundoCombatePobrezaDestino;
  pRemoto.BaseICMSFundoCombatePobrezaOrigem = pOrigem.BaseICMSFundoCombatePobrezaOrigem;
  pRemoto.ValorICMSFundoCombatePobrezaOrigem = pOrigem.ValorICMSFundoCombatePobrezaOrigem;
  pRemoto.BaseICMSSTFundoCombatePobreza = pOrigem.BaseICMSSTFundoCombatePobreza;
  pRemoto.ValorICMSSTFundoCombatePobreza = pOrigem.ValorICMSSTFundoCombatePobreza;
  pRemoto.CreditoSimples = pOrigem.CreditoSimples;
  pRemoto.BaseISS = pOrigem.BaseISS;
  pRemoto.ValorISS = pOrigem.ValorISS;
  pRemoto.PercLucro = pOrigem.PercLucro;
  pRemoto.BaseICMSSemReducao = pOrigem.BaseICMSSemReducao;
  pRemoto.ValorICMSSemReducao = pOrigem.ValorICMSSemReducao;
  pRemoto.BaseST = pOrigem.BaseST;
  pRemoto.ValorST = pOrigem.ValorST;
  pRemoto.Observacoes = pOrigem.Observacoes;
  pRemoto.CSTIcms = pOrigem.CSTIcms;
  pRemoto.CFOP = pOrigem.CFOP;
  pRemoto.AliqIPI = pOrigem.AliqIPI;
  pRemoto.CSTIPI = pOrigem.CSTIPI;
  pRemoto.AliqPIS = pOrigem.AliqPIS;
  pRemoto.CSTPIS = pOrigem.CSTPIS;
  pRemoto.AliqCOFINS = pOrigem.AliqCOFINS;
  pRemoto.CSTCOFINS = pOrigem.CSTCOFINS;
  pRemoto.AliqICMS = pOrigem.AliqICMS;
  pRemoto.PercRedICMS = pOrigem.PercRedICMS;
  pRemoto.BaseII = pOrigem.BaseII.ToDouble();
  pRemoto.ValorII = pOrigem.ValorII.ToDouble();
  pRemoto.ValorPISCredito = pOrigem.ValorPISCredito;
  pRemoto.AliqPISCredito = pOrigem.AliqPISCredito;
  pRemoto.ValorCOFINSCredito = pOrigem.ValorCOFINSCredito;
  pRemoto.AliqCOFINSCredito = pOrigem.AliqCOFINSCredito;
  pRemoto.ValorDespAduaneiras = pOrigem.ValorDespAduaneiras.ToDouble();
  pRemoto.ValorComissaoProSug = pOrigem.ValorComissaoProSug;
  pRemoto.AliqIPICalc = pOrigem.AliqIPICalc;
  pRemoto.BaseIPICalc = pOrigem.BaseIPICalc;
  pRemoto.ValorIPICalc = pOrigem.ValorIPICalc;
  pRemoto.BaseSTUltimaCompra = pOrigem.BaseSTUltimaCompra;
  pRemoto.ValorSTUltimaCompra = pOrigem.ValorSTUltimaCompra;
  pRemoto.CodEnquadramentoIPI = pOrigem.CodEnquadramentoIPI;
  pRemoto.BasePisCofinsCsllRetido = pOrigem.BasePisCofinsCsllRetido;
  pRemoto.AliqPISRetidoEmServico = pOrigem.AliqPISRetidoEmServico;
  pRemoto.AliqCOFINSRetidoEmServico = pOrigem.AliqCOFINSRetidoEmServico;
  pRemoto.AliqCSLLRetidoEmServico = pOrigem.AliqCSLLRetidoEmServico;
  pRemoto.ValorPISRetidoEmServico = pOrigem.ValorPISRetidoEmServico;
  pRemoto.ValorCOFINSRetidoEmServico = pOrigem.ValorCOFINSRetidoEmServico;
  pRemoto.ValorCSLLRetidoEmServico = pOrigem.ValorCSLLRetidoEmServico;
  pRemoto.BaseICMSEfetivo = pOrigem.BaseICMSEfetivo;
  pRemoto.ValorICMSEfetivo = pOrigem.ValorICMSEfetivo;
  pRemoto.ValorICMSUltimaCompra = pOrigem.ValorICMSUltimaCompra;
  pRemoto.ValorICMSCredito = pOrigem.ValorICMSCredito;
  pRemoto.ValorICMSEstorno = pOrigem.ValorICMSEstorno;
  pRemoto.CodigoBeneficioFiscal = pOrigem.CodigoBeneficioFiscal;
  pRemoto.ValorICMSDesonerado = pOrigem.ValorICMSDesonerado;
  pRemoto.MotivoDesoneracao = pOrigem.MotivoDesoneracao;
  pRemoto.PercentualDiferimento = pOrigem.PercentualDiferimento;
  pRemoto.ValorICMSDiferido = pOrigem.ValorICMSDiferido;
  pRemoto.ValorICMSSemDiferimento = pOrigem.ValorICMSSemDiferimento;
}

void CopiaCampos(const TImpostosDocumento& pOrigem, TImpostosDocumentoRemotoOut& pRemoto) {
  pRemoto.ValorItens = pOrigem.ValorItens;
  pRemoto.ValorPromocional = pOrigem.ValorPromocional;
  pRemoto.ValorItensProdutos = pOrigem.ValorItensProdutos;
  pRemoto.ValorItensServicos = pOrigem.ValorItensServicos;
  pRemoto.BaseIPI = pOrigem.BaseIPI;
  pRemoto.ValorIPI = pOrigem.ValorIPI;
  pRemoto.BasePIS = pOrigem.BasePIS;
  pRemoto.ValorPIS = pOrigem.ValorPIS;
  pRemoto.BaseCOFINS = pOrigem.BaseCOFINS;
  pRemoto.ValorCOFINS = pOrigem.ValorCOFINS;
  pRemoto.BaseICMS = pOrigem.BaseICMS;
  pRemoto.ValorICMS = pOrigem.ValorICMS;
  pRemoto.ValorICMSOrigem = pOrigem.ValorICMSOrigem;
  pRemoto.BaseICMSDest = pOrigem.BaseICMSDest;
  pRemoto.ValorICMSDest = pOrigem.ValorICMSDest;
  pRemoto.ValorICMSFundoCombatePobrezaDestino = pOrigem.ValorICMSFundoCombatePobrezaDestino;
  pRemoto.ValorICMSFundoCombatePobrezaOrigem = pOrigem.ValorICMSFundoCombatePobrezaOrigem;
  pRemoto.BaseST = pOrigem.BaseST;
  pRemoto.ValorST = pOrigem.ValorST;
  pRemoto.BaseISS = pOrigem.BaseISS;
  pRemoto.ValorISS = pOrigem.ValorISS;
  pRemoto.BaseSTUltimaCompra = pOrigem.BaseSTUltimaCompra;
  pRemoto.ValorSTUltimaCompra = pOrigem.ValorSTUltimaCompra;
  pRemoto.ValorCreditoSimples = pOrigem.ValorCreditoSimples;
  pRemoto.ObservacoesFiscais = pOrigem.ObservacoesFiscais;
  pRemoto.RegraConsumidorFinal = pOrigem.RegraConsumidorFinal;
  pRemoto.RegraDentroEstado = pOrigem.RegraDentroEstado;
  pRemoto.RegraContribuinte = pOrigem.RegraContribuinte;
  pRemoto.ValorPISRetidoEmServico = pOrigem.ValorPISRetidoEmServico;
  pRemoto.ValorCOFINSRetidoEmServico = pOrigem.ValorCOFINSRetidoEmServico;
  pRemoto.ValorCSLLRetidoEmServico = pOrigem.ValorCSLLRetidoEmServico;
  pRemoto.ValorICMSDesonerado = pOrigem.ValorICMSDesonerado;
}

}  // namespace vx::tax
