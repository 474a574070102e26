// generated from tools/gen/servicos_api data (apis.tsv, methods.tsv); edit the data and run tools/gen/servicos_api/generate.py, not this file
#pragma once
// The method tables of the API router: one enumeration per API name, whose value is the
// ordinal of its identifier (prefix, underscore, method name), with the converters the
// router uses. Method names match whole and without regard to ASCII letter case; a name
// that matches none gives the table's not-found value. The reverse converters give the
// method's text, and an empty text for the not-found value.
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::host {

// The API names the product family knows.
enum TEnumServicosAPI : uint8_t {
  // Zero here is the not-found value, so a zero-initialised TEnumServicosAPI names no API.
  // ServicosAPIFromStr never returns it for unknown text, because it raises instead; code that
  // tests for this value after that call tests for something that cannot arrive.
  TEnumServicosAPI_NaoEncontrado,
  // The fourteen names take ordinals 1 to 14 in this order, which is not the order of the method
  // tables below: TMiddlewareAPI is 14 although its table stands before those of TCTeAPI (3) and
  // TMDFeAPI (4). Inserting a name in the middle renumbers the ones after it, so a value kept as a
  // number outside the program would change meaning.
  TEnumServicosAPI_TConexaoAPI,
  TEnumServicosAPI_TNFeAPI,
  TEnumServicosAPI_TCTeAPI,
  TEnumServicosAPI_TMDFeAPI,
  TEnumServicosAPI_TVendaroAPI,
  TEnumServicosAPI_TImpressoraNaoFiscalAPI,
  TEnumServicosAPI_TNFeLocalAPI,
  TEnumServicosAPI_TSSLAPI,
  TEnumServicosAPI_TSSLLocalAPI,
  TEnumServicosAPI_TPAFAPI,
  // The spelling is Paf here and PAF in TPAFAPI. API names are compared with case, unlike method
  // names, so "TPAFLocalAPI" raises EEnumeradorInvalido and only "TPafLocalAPI" gives 11.
  TEnumServicosAPI_TPafLocalAPI,
  TEnumServicosAPI_TVendaroLocalAPI,
  TEnumServicosAPI_TConexaoLocalAPI,
  TEnumServicosAPI_TMiddlewareAPI,
};

// The enumerations are unscoped, so their enumerators all land in the namespace; the table prefix
// is what lets Sobre or TestaComunicacao appear in more than one table. They also convert silently
// to integers, so a value must stay with its own table: 1 is ConectaMiddleware here and Sobre in
// TConexaoLocalAPI.
enum TEnumServicos_TConexaoAPI : uint8_t {
  TConexaoAPI_NaoEncontrado,
  TConexaoAPI_ConectaMiddleware,
  TConexaoAPI_TestaComunicacao,
  TConexaoAPI_Sobre,
  TConexaoAPI_MiddlewareOnline,
  TConexaoAPI_ConsultaImpressora,
  TConexaoAPI_CadastrarAlterarEmpresa,
  TConexaoAPI_CadastraXML,
  TConexaoAPI_ExcluiDocumentosEmHomologacao,
  TConexaoAPI_Token,
  TConexaoAPI_ValidaSessao,
};

// Both methods also exist in TConexaoAPI, with other ordinals: Sobre is 1 here and 3 there,
// TestaComunicacao is 2 in both. A match in TestaComunicacao's number is chance, so convert by
// text and never by casting between the two types.
enum TEnumServicos_TConexaoLocalAPI : uint8_t {
  TConexaoLocalAPI_NaoEncontrado,
  TConexaoLocalAPI_Sobre,
  TConexaoLocalAPI_TestaComunicacao,
};

// TFidelidadeAPI is not among the names of TEnumServicosAPI, so ServicosAPIFromStr raises for it;
// whoever uses this table has to choose it some other way. Its not-found value comes last rather
// than first.
enum TEnumServicos_TFidelidadeAPI : uint8_t {
  // Ordinal 0 is a real method in this table. A zero-initialised variable therefore means
  // ConsultaSaldo, and a test such as "if (value)" would reject a valid call; compare with
  // TFidelidadeAPI_NaoEncontrado instead.
  TFidelidadeAPI_ConsultaSaldo,
  TFidelidadeAPI_Credito,
  TFidelidadeAPI_Debito,
  TFidelidadeAPI_DebitoProvisorio,
  TFidelidadeAPI_AtualizaProvisorio,
  TFidelidadeAPI_ListaProvisoriosPendentes,
  TFidelidadeAPI_DevolverPontos,
  TFidelidadeAPI_Login,
  TFidelidadeAPI_RefreshToken,
  // Being last, this value equals the number of methods, 9 at present. Each method added before it
  // moves it up, so use the name and never the number.
  TFidelidadeAPI_NaoEncontrado,
};

// Laid out like the TFidelidadeAPI table and likewise absent from TEnumServicosAPI: ConsultaPlaca
// is 0, Login is 1 and not-found is 2. Login exists in both tables, at 7 in the other.
enum TEnumServicos_TVeiculoAPI : uint8_t {
  TVeiculoAPI_ConsultaPlaca,
  TVeiculoAPI_Login,
  TVeiculoAPI_NaoEncontrado,
};

// Not-found is 0 again from here on, and the methods run from 1 to 59. Several names are near
// twins that differ in a few letters, so check the whole identifier when adding a case to a
// switch.
enum TEnumServicos_TNFeAPI : uint8_t {
  TNFeAPI_NaoEncontrado,
  TNFeAPI_AutenticaSEFAZ,
  TNFeAPI_ProcessaXMLs,
  TNFeAPI_HoraSefazOnline,
  // CancelarNFeSEFAZ (4), CancelarNFe (5) and CancelarNFCe (6) are separate methods. Since a name
  // must match whole, the shorter CancelarNFe does not capture a request for CancelarNFeSEFAZ,
  // whatever the order of the entries.
  TNFeAPI_CancelarNFeSEFAZ,
  TNFeAPI_CancelarNFe,
  TNFeAPI_CancelarNFCe,
  TNFeAPI_CancelaCFeSAT,
  // Token is 8 and TokenID is 9; a comparison by prefix would confuse them. TConexaoAPI has a
  // Token too, with the same value 9 as TokenID here.
  TNFeAPI_Token,
  TNFeAPI_TokenID,
  TNFeAPI_Certificado,
  TNFeAPI_SenhaCertificado,
  TNFeAPI_AutenticaCFeSAT,
  TNFeAPI_ConverteArqNF,
  TNFeAPI_ValidaArqNF,
  TNFeAPI_AutenticaArqNF,
  TNFeAPI_AutenticaCFeSATArqNF,
  TNFeAPI_ConsultaXMLAutenticado,
  TNFeAPI_SATAtivo,
  TNFeAPI_InutilizaSEFAZ,
  TNFeAPI_ReplicaDadosGuarda,
  TNFeAPI_GetProximaNota,
  TNFeAPI_SetProximaNota,
  TNFeAPI_ZerarNumeroNota,
  TNFeAPI_EnviaEmailGuarda,
  TNFeAPI_CartaCorrecao,
  TNFeAPI_SefazOnLine,
  TNFeAPI_ImprimeDANFE,
  TNFeAPI_ConsultaNF,
  TNFeAPI_GetUltimaNota,
  TNFeAPI_AutenticaNFSeAssinc,
  TNFeAPI_ImprimeDANFEPeloXML,
  TNFeAPI_ImprimeEventoNFe,
  TNFeAPI_EnviaRPSsParaPrefeitura,
  TNFeAPI_ConsultaRPSsNaPrefeitura,
  TNFeAPI_SituacaoGuarda,
  TNFeAPI_SituacaoGuardaParaNFSe,
  TNFeAPI_AutenticaErpNFeSefaz,
  TNFeAPI_ConsultaStatusOperacionalSAT,
  TNFeAPI_GetGuarda,
  TNFeAPI_GeraPDFPeloXML,
  TNFeAPI_RegerarXMLNaGuarda,
  TNFeAPI_GeraXMLDFeFromTransacaoPOS,
  TNFeAPI_AutenticaCFeSATComplementar,
  TNFeAPI_ConsultaPeloUltimoNSU,
  TNFeAPI_ManifestarNFe,
  TNFeAPI_GeraPreviaPDFPeloXML,
  TNFeAPI_SetImprimirNFe,
  TNFeAPI_CancelaNFSePeloRPS,
  TNFeAPI_GeraPDFEventoNFe,
  TNFeAPI_RetornaEmailsNFe,
  TNFeAPI_GetXMLEventoNFe,
  TNFeAPI_GeraPDFPeloXMLNFSe,
  TNFeAPI_GeraPDFPeloNroNotaNFSe,
  TNFeAPI_ImprimeDANFSEPeloXML,
  TNFeAPI_ConsultarNumeroSessaoSAT,
  TNFeAPI_ConsultaLoteCFeSAT,
  TNFeAPI_AtualizaSituacaoNFSe,
  TNFeAPI_ConsultarUltimaSessaoFiscalSAT,
  TNFeAPI_ConsultarAutenticacaoSAT,
};

// The largest table: methods run from 1 to 84. The uint8_t base holds values up to 255, so there
// is room to grow, but a table with more than 255 methods besides not-found would no longer
// compile.
enum TEnumServicos_TVendaroAPI : uint8_t {
  TVendaroAPI_NaoEncontrado,
  TVendaroAPI_ConsultaRetaguarda,
  TVendaroAPI_ExecutaGravaTransacoes,
  TVendaroAPI_Separar,
  TVendaroAPI_ParametrosMiddleware,
  TVendaroAPI_ConsultaDevolucoes,
  TVendaroAPI_DadosDevolucao,
  TVendaroAPI_ProcessaDevolucao,
  TVendaroAPI_ImprimirCancSeguro,
  TVendaroAPI_ReceberMercadoriaImportacao,
  TVendaroAPI_ProcessaXMLDI,
  TVendaroAPI_ProcessaDeclaracaoImportacao,
  TVendaroAPI_ProcessaNotaImportacao,
  TVendaroAPI_BloqueiaOrigem,
  TVendaroAPI_DesbloqueiaOrigem,
  TVendaroAPI_ProximoCodigo,
  TVendaroAPI_ProcessaNFSobreRecibo,
  TVendaroAPI_ListaNossoNumero,
  TVendaroAPI_AtualizaStatusECF,
  TVendaroAPI_PersistePDV,
  TVendaroAPI_ReinicializaPoS,
  TVendaroAPI_ReimpressaoCupomEmNotaFiscal,
  TVendaroAPI_ProcessaNFSesAutomatico,
  TVendaroAPI_GeraXMLTransacoesPendentes,
  TVendaroAPI_ConsultaTitulosBancarios,
  TVendaroAPI_ArquivoRemessaCNAB,
  TVendaroAPI_ProcessaArquivoRetornoCNAB,
  TVendaroAPI_ProcessaNotaDeTransferencia,
  TVendaroAPI_ProcessaNotaCreditoICMS,
  TVendaroAPI_ImportaXMLDFe,
  TVendaroAPI_PersisteParceiro,
  TVendaroAPI_PersisteDAV,
  TVendaroAPI_GeraNotaDAVPreVenda,
  TVendaroAPI_ConsultaModeloOrdemDeSeparacaoDAV,
  TVendaroAPI_ConsultaModeloDeclaracaoTransporte,
  TVendaroAPI_ImprimeOrdemDeSeparacaoDAV,
  TVendaroAPI_ImprimeDeclaracaoTransporte,
  TVendaroAPI_SincronizaSkyhub,
  // The method name itself contains an underscore. The prefix ends at the first underscore of the
  // identifier, so the text is "Get_OrderSkyHub"; cutting at the last one would leave
  // "OrderSkyHub", which matches nothing.
  TVendaroAPI_Get_OrderSkyHub,
  TVendaroAPI_CancelaOrcamento,
  TVendaroAPI_GerarNFESeparacaoDAV,
  TVendaroAPI_SetStatusEcommerce,
  TVendaroAPI_EnviaEmailCotacaoFornecedor,
  TVendaroAPI_ProcessaCotacaoFornecedor,
  TVendaroAPI_AprovarCotacaoFornecedor,
  TVendaroAPI_DefineVencedoresCotacaoFornecedor,
  TVendaroAPI_ProcessaCFeSATComplementar,
  TVendaroAPI_AtualizaStatusDFe,
  TVendaroAPI_CancelaDocumentoEmitido,
  TVendaroAPI_IntegracaoInventarioEstoqueZevu,
  TVendaroAPI_MarcaExportacaoECommerce,
  TVendaroAPI_ConsultaDadosRetaguarda,
  // TVendaroLocalAPI has a method of the same name, with ordinal 10 against 52 here, so the API
  // has to be settled before the method name is looked up.
  TVendaroAPI_CalculaDescontoDaCampanha,
  TVendaroAPI_Usuarios,
  TVendaroAPI_Parceiros,
  TVendaroAPI_Orcamentos,
  TVendaroAPI_Cancelamento,
  TVendaroAPI_Situacao,
  TVendaroAPI_Exportado,
  TVendaroAPI_ConsultaDadosLGPD,
  TVendaroAPI_ConsultaDocumentosEmitidos,
  TVendaroAPI_AnonimizarDadosLGPD,
  TVendaroAPI_ComparacaoDocumentosCFeSAT,
  TVendaroAPI_RecepcaoTransferencia,
  TVendaroAPI_TabelasDePreco,
  TVendaroAPI_LancamentosDeEstoque,
  TVendaroAPI_SaldosDeEstoque,
  TVendaroAPI_Produtos,
  TVendaroAPI_Lotes,
  TVendaroAPI_SaldoDeLotes,
  TVendaroAPI_ImportaXMLsGuardaToVendaro,
  TVendaroAPI_ConsultaQuantidadeVendasPromocionais,
  TVendaroAPI_AtualizarContasReceberCliente,
  TVendaroAPI_ConsultaRecebimentosDebito,
  TVendaroAPI_ConsultaReforco,
  TVendaroAPI_ConsultaItensVendidos,
  TVendaroAPI_ConsultaDocumento,
  TVendaroAPI_GetProximoNumeroDocumento,
  TVendaroAPI_ProcessaIntegracao,
  TVendaroAPI_ConsultaFatura,
  TVendaroAPI_GerarNotaRemessa,
  TVendaroAPI_GerarNotaRemessaClienteLeva,
  TVendaroAPI_GerarNotaMultiplasFiliais,
  TVendaroAPI_ConsultaModeloComprovanteDeposito,
  TVendaroAPI_ImprimeComprovanteDeposito,
};

enum TEnumServicos_TImpressoraNaoFiscalAPI : uint8_t {
  TImpressoraNaoFiscalAPI_NaoEncontrado,
  TImpressoraNaoFiscalAPI_InicializaImpressoraNaoFiscal,
  TImpressoraNaoFiscalAPI_Ativar,
  TImpressoraNaoFiscalAPI_Desativar,
  // Some names in this table start with a small letter. Lookup ignores ASCII case, so
  // "ImprimeTextoNaoFiscal" also gives 4, but C++ code must use the identifier exactly as spelled.
  TImpressoraNaoFiscalAPI_imprimeTextoNaoFiscal,
  TImpressoraNaoFiscalAPI_imprimeDANFENFCe,
  TImpressoraNaoFiscalAPI_imprimeDANFENM,
  TImpressoraNaoFiscalAPI_imprimeEvento,
  TImpressoraNaoFiscalAPI_CortarPapel,
  TImpressoraNaoFiscalAPI_getAtivo,
  TImpressoraNaoFiscalAPI_SetvTroco,
  TImpressoraNaoFiscalAPI_ImprimirExtratoCFeSAT,
  TImpressoraNaoFiscalAPI_ImprimirExtratoResumidoCFeSAT,
  TImpressoraNaoFiscalAPI_ImprimirExtratoCancelamento,
  TImpressoraNaoFiscalAPI_AbrirGaveta,
  TImpressoraNaoFiscalAPI_SetUsaCodigoEanImpressao,
  TImpressoraNaoFiscalAPI_ImprimirCupomDeDesconto,
};

enum TEnumServicos_TNFeLocalAPI : uint8_t {
  TNFeLocalAPI_NaoEncontrado,
  TNFeLocalAPI_ConsultaFormaEmissaoCFe,
};

enum TEnumServicos_TSSLAPI : uint8_t {
  TSSLAPI_NaoEncontrado,
  TSSLAPI_AssinarXML,
  TSSLAPI_DadosCertificado,
};

// DadosCertificado is 1 here and 2 in TSSLAPI, where 1 is AssinarXML. Passing the number from one
// table to the other would select a different method without any error.
enum TEnumServicos_TSSLLocalAPI : uint8_t {
  TSSLLocalAPI_NaoEncontrado,
  TSSLLocalAPI_DadosCertificado,
};

enum TEnumServicos_TPAFAPI : uint8_t {
  TPAFAPI_NaoEncontrado,
  TPAFAPI_PermiteGeracaoFiscoReducaoZ,
  TPAFAPI_PermiteGeracaoFiscoEstoque,
  TPAFAPI_TransmissaoFiscoReducaoZ,
  TPAFAPI_TransmissaoFiscoEstoque,
  TPAFAPI_InclusaoFiscoReducaoZ,
  TPAFAPI_InclusaoFiscoEstoque,
  TPAFAPI_MensagemPendenciasFiscoReducaoZ,
  TPAFAPI_MensagemPendenciasFiscoEstoque,
  // The suffix _2 belongs to the method name, as another underscore after the prefix. The eight _2
  // entries repeat the order of the eight before them, so each lies 8 above its twin:
  // PermiteGeracaoFiscoReducaoZ is 1 and its _2 form is 9. Whole matching keeps the two apart.
  TPAFAPI_PermiteGeracaoFiscoReducaoZ_2,
  TPAFAPI_PermiteGeracaoFiscoEstoque_2,
  TPAFAPI_TransmissaoFiscoReducaoZ_2,
  TPAFAPI_TransmissaoFiscoEstoque_2,
  TPAFAPI_InclusaoFiscoReducaoZ_2,
  TPAFAPI_InclusaoFiscoEstoque_2,
  TPAFAPI_MensagemPendenciasFiscoReducaoZ_2,
  TPAFAPI_MensagemPendenciasFiscoEstoque_2,
  TPAFAPI_UltimaTransmissaoFiscoReducaoZ,
  TPAFAPI_UltimaTransmissaoFiscoEstoque,
  TPAFAPI_UltimoRegistroFiscoReducaoZ,
  TPAFAPI_UltimoRegistroFiscoEstoque,
  TPAFAPI_MensagemPendenciasPublicFiscoReducaoZ,
  TPAFAPI_MensagemPendenciasPublicFiscoEstoque,
  TPAFAPI_ConsultarPerfilEstado,
  TPAFAPI_GeraTabelaPerfilUFWiki,
  TPAFAPI_VendasIdentificadas,
  TPAFAPI_GeracaoFiscoReducaoZ,
  TPAFAPI_GeracaoFiscoEstoque,
  TPAFAPI_DAVEmitidos,
  TPAFAPI_ImprimeDAV,
  TPAFAPI_ParametrosConfiguracao,
  TPAFAPI_TabelaIndiceTecnicoProducao,
  TPAFAPI_IdentificacaoPAFECF,
  TPAFAPI_RegistrosPAFECF,
  TPAFAPI_GeraArquivoRequisicaoExterna,
};

// This table has a converter from text only; there is none back to text, as with TConexaoLocalAPI.
enum TEnumServicos_TPafLocalAPI : uint8_t {
  TPafLocalAPI_NaoEncontrado,
  TPafLocalAPI_ArquivosPAFECF,
};

enum TEnumServicos_TVendaroLocalAPI : uint8_t {
  TVendaroLocalAPI_NaoEncontrado,
  TVendaroLocalAPI_GeraBoletoPDF,
  TVendaroLocalAPI_GeraBoleto,
  TVendaroLocalAPI_EnviaEmail,
  // The Captcha forms are distinct methods: ConsultaCNPJCaptcha is 4 and ConsultaCNPJ is 5.
  TVendaroLocalAPI_ConsultaCNPJCaptcha,
  TVendaroLocalAPI_ConsultaCNPJ,
  TVendaroLocalAPI_ConsultaCPFCaptcha,
  TVendaroLocalAPI_ConsultaCPF,
  TVendaroLocalAPI_ConsultaModelosDAV,
  TVendaroLocalAPI_ImprimeDAV,
  TVendaroLocalAPI_CalculaDescontoDaCampanha,
  TVendaroLocalAPI_ModeloFichaCadastralCliente,
  TVendaroLocalAPI_ImprimirFichaCadastralCliente,
};

enum TEnumServicos_TMiddlewareAPI : uint8_t {
  TMiddlewareAPI_NaoEncontrado,
  TMiddlewareAPI_RegistraDocumento,
  TMiddlewareAPI_CSRT,
  TMiddlewareAPI_ConsultaQtdDocsPorCNPJ,
};

// Some names are shared with TNFeAPI and TMDFeAPI at other positions: ConsultaXMLAutenticado is 18
// here, 17 in TNFeAPI and 16 in TMDFeAPI.
enum TEnumServicos_TCTeAPI : uint8_t {
  TCTeAPI_NaoEncontrado,
  TCTeAPI_AutenticaCTe,
  TCTeAPI_CancelarCTeSefaz,
  TCTeAPI_ConsultarCTe,
  TCTeAPI_InutilizaCTe,
  TCTeAPI_CTeOnLine,
  TCTeAPI_ImprimeCTeDACTE,
  TCTeAPI_ImprimeEventoCTe,
  TCTeAPI_ImprimeCTeDACTEPeloXML,
  TCTeAPI_GeraCTePDFPeloXML,
  TCTeAPI_ConsultaPeloUltimoNSU,
  TCTeAPI_ManifestarCTe,
  TCTeAPI_CartaCorrecao,
  TCTeAPI_GeraCTePreviaPDFPeloXML,
  TCTeAPI_GeraPDFEventoCTe,
  TCTeAPI_SetImprimirCTe,
  TCTeAPI_RetornaEmailsCTe,
  TCTeAPI_GetXMLEventoCTe,
  TCTeAPI_ConsultaXMLAutenticado,
};

enum TEnumServicos_TMDFeAPI : uint8_t {
  TMDFeAPI_NaoEncontrado,
  TMDFeAPI_AutenticaMDFe,
  TMDFeAPI_CancelarMDFeSefaz,
  TMDFeAPI_ConsultarMDFe,
  TMDFeAPI_MDFeOnline,
  TMDFeAPI_ImprimeMDFeDAMDFE,
  TMDFeAPI_ImprimeEventoMDFe,
  TMDFeAPI_ImprimeMDFeDAMDFEPeloXML,
  TMDFeAPI_GeraMDFePDFPeloXML,
  TMDFeAPI_EncerrarMDFe,
  TMDFeAPI_IncluirDFe,
  TMDFeAPI_IncluirCondutor,
  TMDFeAPI_GeraMDFePreviaPDFPeloXML,
  TMDFeAPI_SetImprimirMDFe,
  TMDFeAPI_RetornaEmailsMDFe,
  TMDFeAPI_GetXMLEventoMDFe,
  TMDFeAPI_ConsultaXMLAutenticado,
};

class EnumsServicosAPI {
 public:
  // Every member is static and no object can be made, so the converters keep no state in an
  // instance.
  EnumsServicosAPI() = delete;

  // The API name ("TConexaoAPI"...); the not-found value and values outside the table
  // raise EEnumeradorInvalido "Enumerador inválido para TEnumServicos.".
  static std::string ServicosAPIToStr(TEnumServicosAPI pEnum);
  // Exact, case-sensitive comparison with the fourteen names; any other text raises
  // EEnumeradorInvalido "Valor de enumerador \"<text>\" inválido para TEnumServicos.".
  static TEnumServicosAPI ServicosAPIFromStr(std::string_view pValor);

  // Unlike ServicosAPIFromStr, the method converters report an unknown name by their return value,
  // not by an exception. The caller must compare the result with the NaoEncontrado of the same
  // table before acting on it: that is 0 in most tables, but 9 for TFidelidadeAPI and 2 for
  // TVeiculoAPI.
  static TEnumServicos_TConexaoAPI ServicosConexaoAPIFromStr(std::string_view pValor);
  static std::string ServicosConexaoAPIToStr(TEnumServicos_TConexaoAPI pEnum);
  static TEnumServicos_TConexaoLocalAPI ServicosConexaoLocalAPIFromStr(std::string_view pValor);
  static TEnumServicos_TFidelidadeAPI ServicosFidelidadeAPIFromStr(std::string_view pValor);
  static std::string ServicosFidelidadeAPIToStr(TEnumServicos_TFidelidadeAPI pEnum);
  static TEnumServicos_TVeiculoAPI ServicosVeiculoAPIFromStr(std::string_view pValor);
  static std::string ServicosVeiculoAPIToStr(TEnumServicos_TVeiculoAPI pEnum);
  static TEnumServicos_TNFeAPI ServicosNFeAPIFromStr(std::string_view pValor);
  static std::string ServicosNFeAPIToStr(TEnumServicos_TNFeAPI pEnum);
  static TEnumServicos_TVendaroAPI ServicosVendaroAPIFromStr(std::string_view pValor);
  static std::string ServicosVendaroAPIToStr(TEnumServicos_TVendaroAPI pEnum);
  static TEnumServicos_TImpressoraNaoFiscalAPI ServicosImpressoraNaoFiscalAPIFromStr(std::string_view pValor);
  static std::string ServicosImpressoraNaoFiscalAPIToStr(TEnumServicos_TImpressoraNaoFiscalAPI pEnum);
  static TEnumServicos_TNFeLocalAPI ServicosNFeLocalAPIFromStr(std::string_view pValor);
  static std::string ServicosNFeLocalAPIToStr(TEnumServicos_TNFeLocalAPI pEnum);
  static TEnumServicos_TSSLAPI ServicosSSLAPIFromStr(std::string_view pValor);
  static std::string ServicosSSLAPIToStr(TEnumServicos_TSSLAPI pEnum);
  static TEnumServicos_TSSLLocalAPI ServicosSSLLocalAPIFromStr(std::string_view pValor);
  static std::string ServicosSSLLocalAPIToStr(TEnumServicos_TSSLLocalAPI pEnum);
  static TEnumServicos_TPAFAPI ServicosPAFAPIFromStr(std::string_view pValor);
  static std::string ServicosPAFAPIToStr(TEnumServicos_TPAFAPI pEnum);
  static TEnumServicos_TPafLocalAPI ServicosPafLocalAPIFromStr(std::string_view pValor);
  static TEnumServicos_TVendaroLocalAPI ServicosVendaroLocalAPIFromStr(std::string_view pValor);
  static std::string ServicosVendaroLocalAPIToStr(TEnumServicos_TVendaroLocalAPI pEnum);
  static TEnumServicos_TMiddlewareAPI ServicosMiddlewareAPIFromStr(std::string_view pValor);
  static std::string ServicosMiddlewareAPIToStr(TEnumServicos_TMiddlewareAPI pEnum);
  static TEnumServicos_TCTeAPI ServicosCTeAPIFromStr(std::string_view pValor);
  static std::string ServicosCTeAPIToStr(TEnumServicos_TCTeAPI pEnum);
  static TEnumServicos_TMDFeAPI ServicosMDFeAPIFromStr(std::string_view pValor);
  static std::string ServicosMDFeAPIToStr(TEnumServicos_TMDFeAPI pEnum);
};

}  // namespace vx::host
