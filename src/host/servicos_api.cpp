/*
 * Translates the names of the service APIs and of their methods to enumerators and back. A caller
 * first resolves the API name with ServicosAPIFromStr, then the method with the function of that
 * API, since the same method name can occur under several APIs. Each API has one constant table,
 * which the two templates DeTexto and ParaTexto search in either direction. The two levels fail
 * differently: an unknown API raises EEnumeradorInvalido, while an unknown method gives that API's
 * NaoEncontrado value, which the caller has to test for. The tables are constant, so the functions
 * can be called in any order.
 */
#include "host/servicos_api.h"

#include <array>

#include "enums/enumerador_invalido.h"
#include "platform/text.h"

namespace vx::host {
namespace {

// One method of a table: its value and the texts that name it (an alternative text only
// where a method answers to two names). The not-found value has no text.
template <class E>
struct Metodo {
  // The key ParaTexto searches by. It should occur once in a table, because the first row that has
  // it decides the text.
  E Id;
  // The main spelling, and the one ParaTexto returns. The view points at a string literal, so it
  // stays valid for the whole run.
  std::string_view Texto;
  // Read only by DeTexto. Empty by default, so a row can be written with two values; IgualSemCaixa
  // then refuses it as a match.
  std::string_view Outro{};
};

// An empty name (a method without a second spelling) never matches.
bool IgualSemCaixa(std::string_view a, std::string_view b) { return !b.empty() && platform::SameText(a, b); }

// Goes through the rows in order and returns the first whose main or second text equals the whole
// name, ignoring case. With "testacomunicacao" on kTConexaoAPI, the first row has no text and
// cannot match, "ConectaMiddleware" differs, and the third row gives TConexaoAPI_TestaComunicacao.
// Two rows whose texts differ only in case would leave the later one unreachable.
template <class E, size_t N>
E DeTexto(const std::array<Metodo<E>, N>& tabela, std::string_view valor, E naoEncontrado) {
  for (const auto& m : tabela)
    if (IgualSemCaixa(valor, m.Texto) || IgualSemCaixa(valor, m.Outro)) return m.Id;
  // Reached by an unknown name and by an empty one, since empty texts are refused as matches. No
  // exception is raised here.
  return naoEncontrado;
}

// The way back from value to name. It yields the main spelling even if the value was read from the
// second one: "ImportaXMLNFe" becomes TVendaroAPI_ImportaXMLDFe, which becomes "ImportaXMLDFe".
template <class E, size_t N>
std::string ParaTexto(const std::array<Metodo<E>, N>& tabela, E id) {
  for (const auto& m : tabela)
    if (m.Id == id) return std::string(m.Texto);
  // A value without a row gives the same empty text as the not-found row, so a caller cannot tell
  // the two apart.
  return "";
}

// The position carries the meaning: the name at index i belongs to the enumerator with value i +
// 1, so "TConexaoAPI" is 1 and "TMiddlewareAPI", at index 13, is 14. The order must follow
// TEnumServicosAPI, and a new API needs its name at the matching place. The loyalty and vehicle
// tables below have no name in this list, so ServicosAPIFromStr raises for "TFidelidadeAPI" and
// "TVeiculoAPI".
constexpr std::array<std::string_view, 14> kNomesAPI = {
    "TConexaoAPI",      "TNFeAPI",       "TCTeAPI",      "TMDFeAPI", "TVendaroAPI",  "TImpressoraNaoFiscalAPI",
    "TNFeLocalAPI",     "TSSLAPI",       "TSSLLocalAPI", "TPAFAPI",  "TPafLocalAPI", "TVendaroLocalAPI",
    "TConexaoLocalAPI", "TMiddlewareAPI"};

// The array sizes in these tables are written by hand. More rows than the size do not compile;
// fewer leave zeroed rows at the end, whose empty texts match no name. Adding a method therefore
// means adding its row and raising the number. The lower-case texts, such as "token", are what
// ParaTexto gives back, though any case is accepted on the way in.
constexpr std::array<Metodo<TEnumServicos_TConexaoAPI>, 11> kTConexaoAPI = {{
    {TConexaoAPI_NaoEncontrado, ""},
    {TConexaoAPI_ConectaMiddleware, "ConectaMiddleware"},
    {TConexaoAPI_TestaComunicacao, "TestaComunicacao"},
    {TConexaoAPI_Sobre, "Sobre"},
    {TConexaoAPI_MiddlewareOnline, "MiddlewareOnline"},
    {TConexaoAPI_ConsultaImpressora, "ConsultaImpressora"},
    {TConexaoAPI_CadastrarAlterarEmpresa, "CadastrarAlterarEmpresa"},
    {TConexaoAPI_CadastraXML, "CadastraXML"},
    {TConexaoAPI_ExcluiDocumentosEmHomologacao, "ExcluiDocumentosEmHomologacao"},
    {TConexaoAPI_Token, "token"},
    {TConexaoAPI_ValidaSessao, "validasessao"},
}};

// Both names also stand in kTConexaoAPI, but here they lead to values of another enum. A method
// name means nothing until its API is known.
constexpr std::array<Metodo<TEnumServicos_TConexaoLocalAPI>, 3> kTConexaoLocalAPI = {{
    {TConexaoLocalAPI_NaoEncontrado, ""},
    {TConexaoLocalAPI_Sobre, "Sobre"},
    {TConexaoLocalAPI_TestaComunicacao, "TestaComunicacao"},
}};

// The not-found row is last here and first in other tables. That makes no difference, because rows
// are found by their contents and not by their position.
constexpr std::array<Metodo<TEnumServicos_TFidelidadeAPI>, 10> kTFidelidadeAPI = {{
    {TFidelidadeAPI_ConsultaSaldo, "ConsultaSaldo"},
    {TFidelidadeAPI_Credito, "Credito"},
    {TFidelidadeAPI_Debito, "Debito"},
    {TFidelidadeAPI_DebitoProvisorio, "DebitoProvisorio"},
    {TFidelidadeAPI_AtualizaProvisorio, "AtualizaProvisorio"},
    {TFidelidadeAPI_ListaProvisoriosPendentes, "ListaProvisoriosPendentes"},
    {TFidelidadeAPI_DevolverPontos, "DevolverPontos"},
    {TFidelidadeAPI_Login, "Login"},
    {TFidelidadeAPI_RefreshToken, "RefreshToken"},
    {TFidelidadeAPI_NaoEncontrado, ""},
}};

// "Login" is also a loyalty method; the function called decides which of the two enums answers.
constexpr std::array<Metodo<TEnumServicos_TVeiculoAPI>, 3> kTVeiculoAPI = {{
    {TVeiculoAPI_ConsultaPlaca, "ConsultaPlaca"},
    {TVeiculoAPI_Login, "Login"},
    {TVeiculoAPI_NaoEncontrado, ""},
}};

// Names are compared whole, so "Token" and "TokenID", or "CancelarNFe" and "CancelarNFeSEFAZ", can
// stand in any order without the shorter one catching the longer. "CartaCorrecao" and
// "ConsultaPeloUltimoNSU" are in the CT-e table as well.
constexpr std::array<Metodo<TEnumServicos_TNFeAPI>, 60> kTNFeAPI = {{
    {TNFeAPI_NaoEncontrado, ""},
    {TNFeAPI_AutenticaSEFAZ, "AutenticaSEFAZ"},
    {TNFeAPI_ProcessaXMLs, "ProcessaXMLs"},
    {TNFeAPI_HoraSefazOnline, "HoraSefazOnline"},
    {TNFeAPI_CancelarNFeSEFAZ, "CancelarNFeSEFAZ"},
    {TNFeAPI_CancelarNFe, "CancelarNFe"},
    {TNFeAPI_CancelarNFCe, "CancelarNFCe"},
    {TNFeAPI_CancelaCFeSAT, "CancelaCFeSAT"},
    {TNFeAPI_Token, "Token"},
    {TNFeAPI_TokenID, "TokenID"},
    {TNFeAPI_Certificado, "Certificado"},
    {TNFeAPI_SenhaCertificado, "SenhaCertificado"},
    {TNFeAPI_AutenticaCFeSAT, "AutenticaCFeSAT"},
    {TNFeAPI_ConverteArqNF, "ConverteArqNF"},
    {TNFeAPI_ValidaArqNF, "ValidaArqNF"},
    {TNFeAPI_AutenticaArqNF, "AutenticaArqNF"},
    {TNFeAPI_AutenticaCFeSATArqNF, "AutenticaCFeSATArqNF"},
    {TNFeAPI_ConsultaXMLAutenticado, "ConsultaXMLAutenticado"},
    {TNFeAPI_SATAtivo, "SATAtivo"},
    {TNFeAPI_InutilizaSEFAZ, "InutilizaSEFAZ"},
    {TNFeAPI_ReplicaDadosGuarda, "ReplicaDadosGuarda"},
    {TNFeAPI_GetProximaNota, "GetProximaNota"},
    {TNFeAPI_SetProximaNota, "SetProximaNota"},
    {TNFeAPI_ZerarNumeroNota, "ZerarNumeroNota"},
    {TNFeAPI_EnviaEmailGuarda, "EnviaEmailGuarda"},
    {TNFeAPI_CartaCorrecao, "CartaCorrecao"},
    {TNFeAPI_SefazOnLine, "SefazOnLine"},
    {TNFeAPI_ImprimeDANFE, "ImprimeDANFE"},
    {TNFeAPI_ConsultaNF, "ConsultaNF"},
    {TNFeAPI_GetUltimaNota, "GetUltimaNota"},
    {TNFeAPI_AutenticaNFSeAssinc, "AutenticaNFSeAssinc"},
    {TNFeAPI_ImprimeDANFEPeloXML, "ImprimeDANFEPeloXML"},
    {TNFeAPI_ImprimeEventoNFe, "ImprimeEventoNFe"},
    {TNFeAPI_EnviaRPSsParaPrefeitura, "EnviaRPSsParaPrefeitura"},
    {TNFeAPI_ConsultaRPSsNaPrefeitura, "ConsultaRPSsNaPrefeitura"},
    {TNFeAPI_SituacaoGuarda, "SituacaoGuarda"},
    {TNFeAPI_SituacaoGuardaParaNFSe, "SituacaoGuardaParaNFSe"},
    {TNFeAPI_AutenticaErpNFeSefaz, "AutenticaErpNFeSefaz"},
    {TNFeAPI_ConsultaStatusOperacionalSAT, "ConsultaStatusOperacionalSAT"},
    {TNFeAPI_GetGuarda, "GetGuarda"},
    {TNFeAPI_GeraPDFPeloXML, "GeraPDFPeloXML"},
    {TNFeAPI_RegerarXMLNaGuarda, "RegerarXMLNaGuarda"},
    {TNFeAPI_GeraXMLDFeFromTransacaoPOS, "GeraXMLDFeFromTransacaoPOS"},
    {TNFeAPI_AutenticaCFeSATComplementar, "AutenticaCFeSATComplementar"},
    {TNFeAPI_ConsultaPeloUltimoNSU, "ConsultaPeloUltimoNSU"},
    {TNFeAPI_ManifestarNFe, "ManifestarNFe"},
    {TNFeAPI_GeraPreviaPDFPeloXML, "GeraPreviaPDFPeloXML"},
    {TNFeAPI_SetImprimirNFe, "SetImprimirNFe"},
    {TNFeAPI_CancelaNFSePeloRPS, "CancelaNFSePeloRPS"},
    {TNFeAPI_GeraPDFEventoNFe, "GeraPDFEventoNFe"},
    {TNFeAPI_RetornaEmailsNFe, "RetornaEmailsNFe"},
    {TNFeAPI_GetXMLEventoNFe, "GetXMLEventoNFe"},
    {TNFeAPI_GeraPDFPeloXMLNFSe, "GeraPDFPeloXMLNFSe"},
    {TNFeAPI_GeraPDFPeloNroNotaNFSe, "GeraPDFPeloNroNotaNFSe"},
    {TNFeAPI_ImprimeDANFSEPeloXML, "ImprimeDANFSEPeloXML"},
    {TNFeAPI_ConsultarNumeroSessaoSAT, "ConsultarNumeroSessaoSAT"},
    {TNFeAPI_ConsultaLoteCFeSAT, "ConsultaLoteCFeSAT"},
    {TNFeAPI_AtualizaSituacaoNFSe, "AtualizaSituacaoNFSe"},
    {TNFeAPI_ConsultarUltimaSessaoFiscalSAT, "ConsultarUltimaSessaoFiscalSAT"},
    {TNFeAPI_ConsultarAutenticacaoSAT, "ConsultarAutenticacaoSAT"},
}};

// The import row is the only one in these tables with a second text: "ImportaXMLDFe" and
// "ImportaXMLNFe" both give TVendaroAPI_ImportaXMLDFe. The texts cannot be derived from the
// enumerator names: TVendaroAPI_ConsultaRecebimentosDebito answers to "ConsultaContasAReceber",
// and "ConsultaRecebimentosDebito" is not found. Correcting a text to look like its enumerator
// would cut off callers that send the present one.
constexpr std::array<Metodo<TEnumServicos_TVendaroAPI>, 85> kTVendaroAPI = {{
    {TVendaroAPI_NaoEncontrado, ""},
    {TVendaroAPI_ConsultaRetaguarda, "ConsultaRetaguarda"},
    {TVendaroAPI_ExecutaGravaTransacoes, "ExecutaGravaTransacoes"},
    {TVendaroAPI_Separar, "Separar"},
    {TVendaroAPI_ParametrosMiddleware, "ParametrosMiddleware"},
    {TVendaroAPI_ConsultaDevolucoes, "ConsultaDevolucoes"},
    {TVendaroAPI_DadosDevolucao, "DadosDevolucao"},
    {TVendaroAPI_ProcessaDevolucao, "ProcessaDevolucao"},
    {TVendaroAPI_ImprimirCancSeguro, "ImprimirCancSeguro"},
    {TVendaroAPI_ReceberMercadoriaImportacao, "ReceberMercadoriaImportacao"},
    {TVendaroAPI_ProcessaXMLDI, "ProcessaXMLDI"},
    {TVendaroAPI_ProcessaDeclaracaoImportacao, "ProcessaDeclaracaoImportacao"},
    {TVendaroAPI_ProcessaNotaImportacao, "ProcessaNotaImportacao"},
    {TVendaroAPI_BloqueiaOrigem, "BloqueiaOrigem"},
    {TVendaroAPI_DesbloqueiaOrigem, "DesbloqueiaOrigem"},
    {TVendaroAPI_ProximoCodigo, "ProximoCodigo"},
    {TVendaroAPI_ProcessaNFSobreRecibo, "ProcessaNFSobreRecibo"},
    {TVendaroAPI_ListaNossoNumero, "ListaNossoNumero"},
    {TVendaroAPI_AtualizaStatusECF, "AtualizaStatusECF"},
    {TVendaroAPI_PersistePDV, "PersistePDV"},
    {TVendaroAPI_ReinicializaPoS, "ReinicializaPoS"},
    {TVendaroAPI_ReimpressaoCupomEmNotaFiscal, "ReimpressaoCupomEmNotaFiscal"},
    {TVendaroAPI_ProcessaNFSesAutomatico, "ProcessaNFSesAutomatico"},
    {TVendaroAPI_GeraXMLTransacoesPendentes, "GeraXMLTransacoesPendentes"},
    {TVendaroAPI_ConsultaTitulosBancarios, "ConsultaTitulosBancarios"},
    {TVendaroAPI_ArquivoRemessaCNAB, "ArquivoRemessaCNAB"},
    {TVendaroAPI_ProcessaArquivoRetornoCNAB, "ProcessaArquivoRetornoCNAB"},
    {TVendaroAPI_ProcessaNotaDeTransferencia, "ProcessaNotaDeTransferencia"},
    {TVendaroAPI_ProcessaNotaCreditoICMS, "ProcessaNotaCreditoICMS"},
    {TVendaroAPI_ImportaXMLDFe, "ImportaXMLDFe", "ImportaXMLNFe"},
    {TVendaroAPI_PersisteParceiro, "PersisteParceiro"},
    {TVendaroAPI_PersisteDAV, "PersisteDAV"},
    {TVendaroAPI_GeraNotaDAVPreVenda, "GeraNotaDAVPreVenda"},
    {TVendaroAPI_ConsultaModeloOrdemDeSeparacaoDAV, "ConsultaModeloOrdemDeSeparacaoDAV"},
    {TVendaroAPI_ConsultaModeloDeclaracaoTransporte, "ConsultaModeloDeclaracaoTransporte"},
    {TVendaroAPI_ImprimeOrdemDeSeparacaoDAV, "ImprimeOrdemDeSeparacaoDAV"},
    {TVendaroAPI_ImprimeDeclaracaoTransporte, "ImprimeDeclaracaoTransporte"},
    {TVendaroAPI_SincronizaSkyhub, "SincronizaSkyhub"},
    {TVendaroAPI_Get_OrderSkyHub, "Get_OrderSkyHub"},
    {TVendaroAPI_CancelaOrcamento, "CancelaOrcamento"},
    {TVendaroAPI_GerarNFESeparacaoDAV, "GerarNFESeparacaoDAV"},
    {TVendaroAPI_SetStatusEcommerce, "SetStatusEcommerce"},
    {TVendaroAPI_EnviaEmailCotacaoFornecedor, "EnviaEmailCotacaoFornecedor"},
    {TVendaroAPI_ProcessaCotacaoFornecedor, "ProcessaCotacaoFornecedor"},
    {TVendaroAPI_AprovarCotacaoFornecedor, "AprovarCotacaoFornecedor"},
    {TVendaroAPI_DefineVencedoresCotacaoFornecedor, "DefineVencedoresCotacaoFornecedor"},
    {TVendaroAPI_ProcessaCFeSATComplementar, "ProcessaCFeSATComplementar"},
    {TVendaroAPI_AtualizaStatusDFe, "AtualizaStatusDFe"},
    {TVendaroAPI_CancelaDocumentoEmitido, "CancelaDocumentoEmitido"},
    {TVendaroAPI_IntegracaoInventarioEstoqueZevu, "IntegracaoInventarioEstoqueZevu"},
    {TVendaroAPI_MarcaExportacaoECommerce, "MarcaExportacaoECommerce"},
    {TVendaroAPI_ConsultaDadosRetaguarda, "ConsultaDadosRetaguarda"},
    {TVendaroAPI_CalculaDescontoDaCampanha, "CalculaDescontoDaCampanha"},
    {TVendaroAPI_Usuarios, "usuarios"},
    {TVendaroAPI_Parceiros, "parceiros"},
    {TVendaroAPI_Orcamentos, "orcamentos"},
    {TVendaroAPI_Cancelamento, "cancelamento"},
    {TVendaroAPI_Situacao, "situacao"},
    {TVendaroAPI_Exportado, "exportado"},
    {TVendaroAPI_ConsultaDadosLGPD, "ConsultaDadosLGPD"},
    {TVendaroAPI_ConsultaDocumentosEmitidos, "ConsultaDocumentosEmitidos"},
    {TVendaroAPI_AnonimizarDadosLGPD, "AnonimizarDadosLGPD"},
    {TVendaroAPI_ComparacaoDocumentosCFeSAT, "ComparacaoDocumentosCFeSAT"},
    {TVendaroAPI_RecepcaoTransferencia, "RecepcaoTransferencia"},
    {TVendaroAPI_TabelasDePreco, "tabelasdepreco"},
    {TVendaroAPI_LancamentosDeEstoque, "lancamentosdeestoque"},
    {TVendaroAPI_SaldosDeEstoque, "saldosdeestoque"},
    {TVendaroAPI_Produtos, "produtos"},
    {TVendaroAPI_Lotes, "lotes"},
    {TVendaroAPI_SaldoDeLotes, "saldodelotes"},
    {TVendaroAPI_ImportaXMLsGuardaToVendaro, "importaxmlsguardatovendaro"},
    {TVendaroAPI_ConsultaQuantidadeVendasPromocionais, "consultaquantidadevendaspromocionais"},
    {TVendaroAPI_AtualizarContasReceberCliente, "AtualizarContasReceberCliente"},
    {TVendaroAPI_ConsultaRecebimentosDebito, "ConsultaContasAReceber"},
    {TVendaroAPI_ConsultaReforco, "ConsultaReforco"},
    {TVendaroAPI_ConsultaItensVendidos, "ConsultaItensVendidos"},
    {TVendaroAPI_ConsultaDocumento, "ConsultaDocumento"},
    {TVendaroAPI_GetProximoNumeroDocumento, "GetProximoNumeroDocumento"},
    {TVendaroAPI_ProcessaIntegracao, "ProcessaIntegracao"},
    {TVendaroAPI_ConsultaFatura, "ConsultaFatura"},
    {TVendaroAPI_GerarNotaRemessa, "GerarNotaRemessa"},
    {TVendaroAPI_GerarNotaRemessaClienteLeva, "GerarNotaRemessaClienteLeva"},
    {TVendaroAPI_GerarNotaMultiplasFiliais, "GerarNotaMultiplasFiliais"},
    {TVendaroAPI_ConsultaModeloComprovanteDeposito, "ConsultaModeloComprovanteDeposito"},
    {TVendaroAPI_ImprimeComprovanteDeposito, "ImprimeComprovanteDeposito"},
}};

// Some texts begin in lower case, such as "imprimeDANFENFCe" and "getAtivo". This matters only to
// whoever compares the text ParaTexto returns, as reading a name ignores case.
constexpr std::array<Metodo<TEnumServicos_TImpressoraNaoFiscalAPI>, 17> kTImpressoraNaoFiscalAPI = {{
    {TImpressoraNaoFiscalAPI_NaoEncontrado, ""},
    {TImpressoraNaoFiscalAPI_InicializaImpressoraNaoFiscal, "InicializaImpressoraNaoFiscal"},
    {TImpressoraNaoFiscalAPI_Ativar, "Ativar"},
    {TImpressoraNaoFiscalAPI_Desativar, "Desativar"},
    {TImpressoraNaoFiscalAPI_imprimeTextoNaoFiscal, "imprimeTextoNaoFiscal"},
    {TImpressoraNaoFiscalAPI_imprimeDANFENFCe, "imprimeDANFENFCe"},
    {TImpressoraNaoFiscalAPI_imprimeDANFENM, "imprimeDANFENM"},
    {TImpressoraNaoFiscalAPI_imprimeEvento, "imprimeEvento"},
    {TImpressoraNaoFiscalAPI_CortarPapel, "CortarPapel"},
    {TImpressoraNaoFiscalAPI_getAtivo, "getAtivo"},
    {TImpressoraNaoFiscalAPI_SetvTroco, "SetvTroco"},
    {TImpressoraNaoFiscalAPI_ImprimirExtratoCFeSAT, "ImprimirExtratoCFeSAT"},
    {TImpressoraNaoFiscalAPI_ImprimirExtratoResumidoCFeSAT, "ImprimirExtratoResumidoCFeSAT"},
    {TImpressoraNaoFiscalAPI_ImprimirExtratoCancelamento, "ImprimirExtratoCancelamento"},
    {TImpressoraNaoFiscalAPI_AbrirGaveta, "AbrirGaveta"},
    {TImpressoraNaoFiscalAPI_SetUsaCodigoEanImpressao, "SetUsaCodigoEanImpressao"},
    {TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto, "ImprimirCupomDeDesconto"},
}};

// One method besides the not-found value, so every other name sent to this API ends in
// TNFeLocalAPI_NaoEncontrado.
constexpr std::array<Metodo<TEnumServicos_TNFeLocalAPI>, 2> kTNFeLocalAPI = {{
    {TNFeLocalAPI_NaoEncontrado, ""},
    {TNFeLocalAPI_ConsultaFormaEmissaoCFe, "ConsultaFormaEmissaoCFe"},
}};

// "DadosCertificado" is offered here and by the local table below, each with its own enumerator.
constexpr std::array<Metodo<TEnumServicos_TSSLAPI>, 3> kTSSLAPI = {{
    {TSSLAPI_NaoEncontrado, ""},
    {TSSLAPI_AssinarXML, "AssinarXML"},
    {TSSLAPI_DadosCertificado, "DadosCertificado"},
}};

// The single method has the name of the call RegistraHost places behind ComandoDadosCertificado,
// which a TSSLLocalAPI object answers.
constexpr std::array<Metodo<TEnumServicos_TSSLLocalAPI>, 2> kTSSLLocalAPI = {{
    {TSSLLocalAPI_NaoEncontrado, ""},
    {TSSLLocalAPI_DadosCertificado, "DadosCertificado"},
}};

// A name ending in _2 is a method of its own, not a variant resolved from the plain one.
// "InclusaoFiscoEstoque_2" gives TPAFAPI_InclusaoFiscoEstoque_2, and a suffix without a row, such
// as _3, gives TPAFAPI_NaoEncontrado instead of falling back to the name without it.
constexpr std::array<Metodo<TEnumServicos_TPAFAPI>, 35> kTPAFAPI = {{
    {TPAFAPI_NaoEncontrado, ""},
    {TPAFAPI_PermiteGeracaoFiscoReducaoZ, "PermiteGeracaoFiscoReducaoZ"},
    {TPAFAPI_PermiteGeracaoFiscoEstoque, "PermiteGeracaoFiscoEstoque"},
    {TPAFAPI_TransmissaoFiscoReducaoZ, "TransmissaoFiscoReducaoZ"},
    {TPAFAPI_TransmissaoFiscoEstoque, "TransmissaoFiscoEstoque"},
    {TPAFAPI_InclusaoFiscoReducaoZ, "InclusaoFiscoReducaoZ"},
    {TPAFAPI_InclusaoFiscoEstoque, "InclusaoFiscoEstoque"},
    {TPAFAPI_MensagemPendenciasFiscoReducaoZ, "MensagemPendenciasFiscoReducaoZ"},
    {TPAFAPI_MensagemPendenciasFiscoEstoque, "MensagemPendenciasFiscoEstoque"},
    {TPAFAPI_PermiteGeracaoFiscoReducaoZ_2, "PermiteGeracaoFiscoReducaoZ_2"},
    {TPAFAPI_PermiteGeracaoFiscoEstoque_2, "PermiteGeracaoFiscoEstoque_2"},
    {TPAFAPI_TransmissaoFiscoReducaoZ_2, "TransmissaoFiscoReducaoZ_2"},
    {TPAFAPI_TransmissaoFiscoEstoque_2, "TransmissaoFiscoEstoque_2"},
    {TPAFAPI_InclusaoFiscoReducaoZ_2, "InclusaoFiscoReducaoZ_2"},
    {TPAFAPI_InclusaoFiscoEstoque_2, "InclusaoFiscoEstoque_2"},
    {TPAFAPI_MensagemPendenciasFiscoReducaoZ_2, "MensagemPendenciasFiscoReducaoZ_2"},
    {TPAFAPI_MensagemPendenciasFiscoEstoque_2, "MensagemPendenciasFiscoEstoque_2"},
    {TPAFAPI_UltimaTransmissaoFiscoReducaoZ, "UltimaTransmissaoFiscoReducaoZ"},
    {TPAFAPI_UltimaTransmissaoFiscoEstoque, "UltimaTransmissaoFiscoEstoque"},
    {TPAFAPI_UltimoRegistroFiscoReducaoZ, "UltimoRegistroFiscoReducaoZ"},
    {TPAFAPI_UltimoRegistroFiscoEstoque, "UltimoRegistroFiscoEstoque"},
    {TPAFAPI_MensagemPendenciasPublicFiscoReducaoZ, "MensagemPendenciasPublicFiscoReducaoZ"},
    {TPAFAPI_MensagemPendenciasPublicFiscoEstoque, "MensagemPendenciasPublicFiscoEstoque"},
    {TPAFAPI_ConsultarPerfilEstado, "ConsultarPerfilEstado"},
    {TPAFAPI_GeraTabelaPerfilUFWiki, "GeraTabelaPerfilUFWiki"},
    {TPAFAPI_VendasIdentificadas, "VendasIdentificadas"},
    {TPAFAPI_GeracaoFiscoReducaoZ, "GeracaoFiscoReducaoZ"},
    {TPAFAPI_GeracaoFiscoEstoque, "GeracaoFiscoEstoque"},
    {TPAFAPI_DAVEmitidos, "DAVEmitidos"},
    {TPAFAPI_ImprimeDAV, "ImprimeDAV"},
    {TPAFAPI_ParametrosConfiguracao, "ParametrosConfiguracao"},
    {TPAFAPI_TabelaIndiceTecnicoProducao, "TabelaIndiceTecnicoProducao"},
    {TPAFAPI_IdentificacaoPAFECF, "IdentificacaoPAFECF"},
    {TPAFAPI_RegistrosPAFECF, "RegistrosPAFECF"},
    {TPAFAPI_GeraArquivoRequisicaoExterna, "GeraArquivoRequisicaoExterna"},
}};

// Its method is the one RegistraHost routes through ComandoArquivosPAFECF to a TPafLocalAPI
// object.
constexpr std::array<Metodo<TEnumServicos_TPafLocalAPI>, 2> kTPafLocalAPI = {{
    {TPafLocalAPI_NaoEncontrado, ""},
    {TPafLocalAPI_ArquivosPAFECF, "ArquivosPAFECF"},
}};

// Shares "ImprimeDAV" with the PAF table and "CalculaDescontoDaCampanha" with kTVendaroAPI.
// "GeraBoleto" and "GeraBoletoPDF", like the CNPJ and CPF queries with and without Captcha, are
// kept apart by the whole-text comparison.
constexpr std::array<Metodo<TEnumServicos_TVendaroLocalAPI>, 13> kTVendaroLocalAPI = {{
    {TVendaroLocalAPI_NaoEncontrado, ""},
    {TVendaroLocalAPI_GeraBoletoPDF, "GeraBoletoPDF"},
    {TVendaroLocalAPI_GeraBoleto, "GeraBoleto"},
    {TVendaroLocalAPI_EnviaEmail, "EnviaEmail"},
    {TVendaroLocalAPI_ConsultaCNPJCaptcha, "ConsultaCNPJCaptcha"},
    {TVendaroLocalAPI_ConsultaCNPJ, "ConsultaCNPJ"},
    {TVendaroLocalAPI_ConsultaCPFCaptcha, "ConsultaCPFCaptcha"},
    {TVendaroLocalAPI_ConsultaCPF, "ConsultaCPF"},
    {TVendaroLocalAPI_ConsultaModelosDAV, "ConsultaModelosDAV"},
    {TVendaroLocalAPI_ImprimeDAV, "ImprimeDAV"},
    {TVendaroLocalAPI_CalculaDescontoDaCampanha, "CalculaDescontoDaCampanha"},
    {TVendaroLocalAPI_ModeloFichaCadastralCliente, "ModeloFichaCadastralCliente"},
    {TVendaroLocalAPI_ImprimirFichaCadastralCliente, "ImprimirFichaCadastralCliente"},
}};

// "CSRT" is matched without regard to case like the rest, so "csrt" finds it too.
constexpr std::array<Metodo<TEnumServicos_TMiddlewareAPI>, 4> kTMiddlewareAPI = {{
    {TMiddlewareAPI_NaoEncontrado, ""},
    {TMiddlewareAPI_RegistraDocumento, "RegistraDocumento"},
    {TMiddlewareAPI_CSRT, "CSRT"},
    {TMiddlewareAPI_ConsultaQtdDocsPorCNPJ, "ConsultaQtdDocsPorCNPJ"},
}};

// Besides its own CT-e names, this table repeats three of kTNFeAPI: "CartaCorrecao",
// "ConsultaPeloUltimoNSU" and "ConsultaXMLAutenticado". A new shared name must be added to each
// table that should accept it.
constexpr std::array<Metodo<TEnumServicos_TCTeAPI>, 19> kTCTeAPI = {{
    {TCTeAPI_NaoEncontrado, ""},
    {TCTeAPI_AutenticaCTe, "AutenticaCTe"},
    {TCTeAPI_CancelarCTeSefaz, "CancelarCTeSefaz"},
    {TCTeAPI_ConsultarCTe, "ConsultarCTe"},
    {TCTeAPI_InutilizaCTe, "InutilizaCTe"},
    {TCTeAPI_CTeOnLine, "CTeOnLine"},
    {TCTeAPI_ImprimeCTeDACTE, "ImprimeCTeDACTE"},
    {TCTeAPI_ImprimeEventoCTe, "ImprimeEventoCTe"},
    {TCTeAPI_ImprimeCTeDACTEPeloXML, "ImprimeCTeDACTEPeloXML"},
    {TCTeAPI_GeraCTePDFPeloXML, "GeraCTePDFPeloXML"},
    {TCTeAPI_ConsultaPeloUltimoNSU, "ConsultaPeloUltimoNSU"},
    {TCTeAPI_ManifestarCTe, "ManifestarCTe"},
    {TCTeAPI_CartaCorrecao, "CartaCorrecao"},
    {TCTeAPI_GeraCTePreviaPDFPeloXML, "GeraCTePreviaPDFPeloXML"},
    {TCTeAPI_GeraPDFEventoCTe, "GeraPDFEventoCTe"},
    {TCTeAPI_SetImprimirCTe, "SetImprimirCTe"},
    {TCTeAPI_RetornaEmailsCTe, "RetornaEmailsCTe"},
    {TCTeAPI_GetXMLEventoCTe, "GetXMLEventoCTe"},
    {TCTeAPI_ConsultaXMLAutenticado, "ConsultaXMLAutenticado"},
}};

// The enumerator TMDFeAPI_MDFeOnline has the text "MDFeOnLine", with a capital L. The difference
// is lost when reading a name but appears in what ServicosMDFeAPIToStr returns.
constexpr std::array<Metodo<TEnumServicos_TMDFeAPI>, 17> kTMDFeAPI = {{
    {TMDFeAPI_NaoEncontrado, ""},
    {TMDFeAPI_AutenticaMDFe, "AutenticaMDFe"},
    {TMDFeAPI_CancelarMDFeSefaz, "CancelarMDFeSefaz"},
    {TMDFeAPI_ConsultarMDFe, "ConsultarMDFe"},
    {TMDFeAPI_MDFeOnline, "MDFeOnLine"},
    {TMDFeAPI_ImprimeMDFeDAMDFE, "ImprimeMDFeDAMDFE"},
    {TMDFeAPI_ImprimeEventoMDFe, "ImprimeEventoMDFe"},
    {TMDFeAPI_ImprimeMDFeDAMDFEPeloXML, "ImprimeMDFeDAMDFEPeloXML"},
    {TMDFeAPI_GeraMDFePDFPeloXML, "GeraMDFePDFPeloXML"},
    {TMDFeAPI_EncerrarMDFe, "EncerrarMDFe"},
    {TMDFeAPI_IncluirDFe, "IncluirDFe"},
    {TMDFeAPI_IncluirCondutor, "IncluirCondutor"},
    {TMDFeAPI_GeraMDFePreviaPDFPeloXML, "GeraMDFePreviaPDFPeloXML"},
    {TMDFeAPI_SetImprimirMDFe, "SetImprimirMDFe"},
    {TMDFeAPI_RetornaEmailsMDFe, "RetornaEmailsMDFe"},
    {TMDFeAPI_GetXMLEventoMDFe, "GetXMLEventoMDFe"},
    {TMDFeAPI_ConsultaXMLAutenticado, "ConsultaXMLAutenticado"},
}};

}  // namespace

// Raises for a value outside the named range, where the method functions answer an empty text.
std::string EnumsServicosAPI::ServicosAPIToStr(TEnumServicosAPI pEnum) {
  // Guards the index below: a value of 0 would make pEnum - 1 negative, and one above the last
  // name would read past the array. An API added after TMiddlewareAPI needs this upper limit moved
  // along with its name in kNomesAPI.
  if (pEnum < TEnumServicosAPI_TConexaoAPI || pEnum > TEnumServicosAPI_TMiddlewareAPI)
    throw enums::EEnumeradorInvalido("Enumerador inválido para TEnumServicos.");
  // Values start at 1 and the array at 0: value 14 reads index 13, "TMiddlewareAPI".
  return std::string(kNomesAPI[pEnum - 1]);
}

// Unlike the method names, the API name must match in case too: "TNFeAPI" is accepted and
// "tnfeapi" raises.
TEnumServicosAPI EnumsServicosAPI::ServicosAPIFromStr(std::string_view pValor) {
  // The index found is turned back into the value by adding 1, the reverse of ServicosAPIToStr:
  // "TNFeAPI" is at index 1 and gives 2.
  for (size_t i = 0; i < kNomesAPI.size(); ++i)
    if (pValor == kNomesAPI[i]) return static_cast<TEnumServicosAPI>(i + 1);
  // There is no not-found value to return for an API. The rejected text goes into the message as
  // received, and an empty name ends here as well.
  throw enums::EEnumeradorInvalido("Valor de enumerador \"" + std::string(pValor) + "\" inválido para TEnumServicos.");
}

// The pattern of all the functions below: each ties one table to its enum and its own not-found
// value. The template takes the type from both the table and the default, so pairing a table with
// another API's enumerator does not compile.
TEnumServicos_TConexaoAPI EnumsServicosAPI::ServicosConexaoAPIFromStr(std::string_view pValor) {
  return DeTexto(kTConexaoAPI, pValor, TConexaoAPI_NaoEncontrado);
}

// Gives the text as the table spells it, so TConexaoAPI_ValidaSessao comes back as "validasessao"
// and not in the enumerator's capitals.
std::string EnumsServicosAPI::ServicosConexaoAPIToStr(TEnumServicos_TConexaoAPI pEnum) {
  return ParaTexto(kTConexaoAPI, pEnum);
}

// This API has only the reading direction here; there is no function beside it that turns the
// value back into a name.
TEnumServicos_TConexaoLocalAPI EnumsServicosAPI::ServicosConexaoLocalAPIFromStr(std::string_view pValor) {
  return DeTexto(kTConexaoLocalAPI, pValor, TConexaoLocalAPI_NaoEncontrado);
}

// Callable directly, although the API itself has no entry in kNomesAPI and so cannot be reached
// through ServicosAPIFromStr.
TEnumServicos_TFidelidadeAPI EnumsServicosAPI::ServicosFidelidadeAPIFromStr(std::string_view pValor) {
  return DeTexto(kTFidelidadeAPI, pValor, TFidelidadeAPI_NaoEncontrado);
}

// TFidelidadeAPI_NaoEncontrado gives an empty text, so a name that was not recognised is not
// recovered by converting back; keep the original if it has to be reported.
std::string EnumsServicosAPI::ServicosFidelidadeAPIToStr(TEnumServicos_TFidelidadeAPI pEnum) {
  return ParaTexto(kTFidelidadeAPI, pEnum);
}

TEnumServicos_TVeiculoAPI EnumsServicosAPI::ServicosVeiculoAPIFromStr(std::string_view pValor) {
  return DeTexto(kTVeiculoAPI, pValor, TVeiculoAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosVeiculoAPIToStr(TEnumServicos_TVeiculoAPI pEnum) {
  return ParaTexto(kTVeiculoAPI, pEnum);
}

// An unknown name is not an error at this level: "CancelarNF" matches no row in full and gives
// TNFeAPI_NaoEncontrado.
TEnumServicos_TNFeAPI EnumsServicosAPI::ServicosNFeAPIFromStr(std::string_view pValor) {
  return DeTexto(kTNFeAPI, pValor, TNFeAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosNFeAPIToStr(TEnumServicos_TNFeAPI pEnum) { return ParaTexto(kTNFeAPI, pEnum); }

// The one reader where two different names can give the same value, because of the import row's
// second text.
TEnumServicos_TVendaroAPI EnumsServicosAPI::ServicosVendaroAPIFromStr(std::string_view pValor) {
  return DeTexto(kTVendaroAPI, pValor, TVendaroAPI_NaoEncontrado);
}

// Not an exact inverse of the reader above: the second spelling is never returned, and "Usuarios"
// comes back as "usuarios".
std::string EnumsServicosAPI::ServicosVendaroAPIToStr(TEnumServicos_TVendaroAPI pEnum) {
  return ParaTexto(kTVendaroAPI, pEnum);
}

TEnumServicos_TImpressoraNaoFiscalAPI EnumsServicosAPI::ServicosImpressoraNaoFiscalAPIFromStr(std::string_view pValor) {
  return DeTexto(kTImpressoraNaoFiscalAPI, pValor, TImpressoraNaoFiscalAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosImpressoraNaoFiscalAPIToStr(TEnumServicos_TImpressoraNaoFiscalAPI pEnum) {
  return ParaTexto(kTImpressoraNaoFiscalAPI, pEnum);
}

// Accepts the local table only; a kTNFeAPI name such as "CancelarNFe" is not found here.
TEnumServicos_TNFeLocalAPI EnumsServicosAPI::ServicosNFeLocalAPIFromStr(std::string_view pValor) {
  return DeTexto(kTNFeLocalAPI, pValor, TNFeLocalAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosNFeLocalAPIToStr(TEnumServicos_TNFeLocalAPI pEnum) {
  return ParaTexto(kTNFeLocalAPI, pEnum);
}

TEnumServicos_TSSLAPI EnumsServicosAPI::ServicosSSLAPIFromStr(std::string_view pValor) {
  return DeTexto(kTSSLAPI, pValor, TSSLAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosSSLAPIToStr(TEnumServicos_TSSLAPI pEnum) { return ParaTexto(kTSSLAPI, pEnum); }

// "AssinarXML" belongs to kTSSLAPI alone, so it gives TSSLLocalAPI_NaoEncontrado here.
TEnumServicos_TSSLLocalAPI EnumsServicosAPI::ServicosSSLLocalAPIFromStr(std::string_view pValor) {
  return DeTexto(kTSSLLocalAPI, pValor, TSSLLocalAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosSSLLocalAPIToStr(TEnumServicos_TSSLLocalAPI pEnum) {
  return ParaTexto(kTSSLLocalAPI, pEnum);
}

TEnumServicos_TPAFAPI EnumsServicosAPI::ServicosPAFAPIFromStr(std::string_view pValor) {
  return DeTexto(kTPAFAPI, pValor, TPAFAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosPAFAPIToStr(TEnumServicos_TPAFAPI pEnum) { return ParaTexto(kTPAFAPI, pEnum); }

// Like the local connection API, this one has a reader and no function for the way back.
TEnumServicos_TPafLocalAPI EnumsServicosAPI::ServicosPafLocalAPIFromStr(std::string_view pValor) {
  return DeTexto(kTPafLocalAPI, pValor, TPafLocalAPI_NaoEncontrado);
}

// "ConsultaModelosDAV" is found here, while the similar "ConsultaModeloOrdemDeSeparacaoDAV"
// belongs to kTVendaroAPI and is not.
TEnumServicos_TVendaroLocalAPI EnumsServicosAPI::ServicosVendaroLocalAPIFromStr(std::string_view pValor) {
  return DeTexto(kTVendaroLocalAPI, pValor, TVendaroLocalAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosVendaroLocalAPIToStr(TEnumServicos_TVendaroLocalAPI pEnum) {
  return ParaTexto(kTVendaroLocalAPI, pEnum);
}

TEnumServicos_TMiddlewareAPI EnumsServicosAPI::ServicosMiddlewareAPIFromStr(std::string_view pValor) {
  return DeTexto(kTMiddlewareAPI, pValor, TMiddlewareAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosMiddlewareAPIToStr(TEnumServicos_TMiddlewareAPI pEnum) {
  return ParaTexto(kTMiddlewareAPI, pEnum);
}

// "CartaCorrecao" gives TCTeAPI_CartaCorrecao here and TNFeAPI_CartaCorrecao through
// ServicosNFeAPIFromStr, so the wrong function would still return a plausible value, of another
// enum type.
TEnumServicos_TCTeAPI EnumsServicosAPI::ServicosCTeAPIFromStr(std::string_view pValor) {
  return DeTexto(kTCTeAPI, pValor, TCTeAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosCTeAPIToStr(TEnumServicos_TCTeAPI pEnum) { return ParaTexto(kTCTeAPI, pEnum); }

// "mdfeonline" and "MDFeOnLine" both give TMDFeAPI_MDFeOnline, while "CartaCorrecao", known to the
// NF-e and CT-e tables, is not found.
TEnumServicos_TMDFeAPI EnumsServicosAPI::ServicosMDFeAPIFromStr(std::string_view pValor) {
  return DeTexto(kTMDFeAPI, pValor, TMDFeAPI_NaoEncontrado);
}

std::string EnumsServicosAPI::ServicosMDFeAPIToStr(TEnumServicos_TMDFeAPI pEnum) { return ParaTexto(kTMDFeAPI, pEnum); }

}  // namespace vx::host
