#pragma once
// The point-of-sale program's reports printed on the fiscal printer as managerial reports
// (payment means per day, issued DAVs, program identification, configuration parameters) and
// the lines of a DAV printed the same way. The builders answer the report's lines in the
// printer's formatting tags, UTF-8, fitted to the paper's `Colunas`; the component prints them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/driver/tabelas.h"
#include "platform/datetime.h"

namespace vx::fiscalprinter {

class DUVIvUZEDAV {
 public:
  std::string Titulo;
  double Valor = 0;
  int32_t COO_Cupom = 0;
  int32_t COO_Dav = 0;
  std::string Numero;
  platform::TDateTime DtEmissao = 0;

  void Assign(const DUVIvUZEDAV& origem) { *this = origem; }
};

class DUVIvUZEDAVs : public TZUZiListaRegistros<DUVIvUZEDAV> {
 public:
  // By the issue date as yyyymmdd followed by the trimmed number, as text.
  void Ordenar();
  double ValorTotalAcumulado() const;
};

class DUVIvUZEEmpresa {
 public:
  void SetCNPJ(const std::string& v);
  void SetIE(const std::string& v);  // "ISENTO" stays as it is
  void SetIM(const std::string& v);
  const std::string& CNPJ() const { return fCNPJ; }
  const std::string& IE() const { return fIE; }
  const std::string& IM() const { return fIM; }
  std::string Uf, Cep, RazaoSocial, Contato, Cidade, Endereco, Telefone, Email;

 private:
  std::string fCNPJ, fIE, fIM;
};

class DUVIvUZEArquivo {
 public:
  void SetMD5(const std::string& v);   // first 32 characters, trimmed, upper case
  void SetNome(const std::string& v);  // first 40 characters, trimmed
  const std::string& MD5() const { return fMD5; }
  const std::string& Nome() const { return fNome; }

 private:
  std::string fMD5, fNome;
};

class DUVIvUZEArquivos : public TZUZiListaRegistros<DUVIvUZEArquivo> {
 public:
  using TZUZiListaRegistros<DUVIvUZEArquivo>::Add;
  int32_t Add(const std::string& Nome);
};

class TZUZiAACECF {
 public:
  std::string NumeroSerie;
  int32_t CRO = 0;
  platform::TDateTime DtHrAtualizado = 0;
  int32_t CNI = 0;
  double ValorGT() const { return fValorGT; }
  void SetValorGT(double v);  // rounded to cents
  std::string LinhaDados() const;
  void SetLinhaDados(const std::string& texto);

 private:
  double fValorGT = 0;
};

class TZUZiAACECFs : public TZUZiListaRegistros<TZUZiAACECF> {};

enum class TZUZiPAFTipoFuncionamento : int32_t { tpfStandAlone, tpfEmRede, tpfParametrizavel };
enum class TZUZiPAFTipoDesenvolvimento : int32_t { tpdComercializavel, tpdExclusivoProprio, tpdExclusivoTerceirizado };
enum class TZUZiPAFTipoIntegracao : int32_t { tpiRetaguarda, tpiPED, tpiAmbos, tpiNaoIntegra };

class DUVIvUZEInfoPaf {
 public:
  std::string Nome;
  const std::string& Versao() const { return fVersao; }
  void SetVersao(const std::string& v);  // first 10 characters, trimmed
  DUVIvUZEArquivo PrincipalExe;
  std::string Linguagem, SistemaOperacional, BancoDados, PerfilRequisitos, UFContribuinte;
  TZUZiPAFTipoFuncionamento TipoFuncionamento = TZUZiPAFTipoFuncionamento::tpfStandAlone;
  TZUZiPAFTipoDesenvolvimento TipoDesenvolvimento = TZUZiPAFTipoDesenvolvimento::tpdComercializavel;
  TZUZiPAFTipoIntegracao IntegracaoPAFECF = TZUZiPAFTipoIntegracao::tpiRetaguarda;
  bool RealizaPreVenda = false, RealizaDAVECF = false, RealizaDAVNaoFiscal = false, RealizaDAVOS = false,
       DAVConfAnexoII = false, RealizaLancamentoMesa = false, IndiceTecnicoProd = false,
       BarSimilarECFRestaurante = false, BarSimilarECFComum = false, BarSimilarBalanca = false,
       UsaImpressoraNaoFiscal = false, DAVDiscrFormula = false, ImpedeVendaVlrZero = false,
       AcumulaVolumeDiario = false, ArmazenaEncerranteIniFinal = false, EmiteContrEncerrAposREDZLEIX = false,
       IntegradoComBombas = false, CriaAbastDivergEncerrante = false, CadastroPlacaBomba = false,
       TransportePassageiro = false, TotalizaValoresLista = false, TransfPreVenda = false, TransfDAV = false,
       RecompoeGT = false, RecompoeNumSerie = false, EmitePED = false, MinasLegal = false, CupomMania = false,
       NotaLegalDF = false, ParaibaLegal = false, TrocoEmCartao = false;

 private:
  std::string fVersao;
};

class DUVIvUZEIdentificacaoPAF {
 public:
  std::string NumeroLaudo, NumeroCredencimento, VersaoER;
  platform::TDateTime DataLaudo = 0;
  DUVIvUZEEmpresa Empresa;
  DUVIvUZEInfoPaf Paf;
  DUVIvUZEArquivos OutrosArquivos;
  TZUZiAACECFs ECFsAutorizados;
  DUVIvUZEArquivo ArquivoListaAutenticados;
};

// --- the reports' lines (raise EZUZiECFErro for a missing identification or parameters)
std::vector<std::string> LinhasRelMeiosPagamento(const DUVIvUZEFormasPagamento& Formas, const std::string& Titulo,
                                                 int32_t Indice, int32_t Colunas);
std::vector<std::string> LinhasRelDAVEmitidos(DUVIvUZEDAVs& DAVs, const std::string& Titulo, int32_t Indice,
                                              int32_t Colunas);
std::vector<std::string> LinhasRelIdentificacaoPafECF(const DUVIvUZEIdentificacaoPAF* Identificacao, int32_t Indice);
std::vector<std::string> LinhasRelParametrosConfiguracao(const std::string& PerfilRequisitos);
std::vector<std::string> LinhasRelParametrosConfiguracao(const DUVIvUZEInfoPaf* Parametros, int32_t Colunas);

// --- the DAV's blocks
struct TZUZiDAVCabecalho {
  platform::TDateTime AEmissao = 0;
  std::string ADescrDocumento, ANumero, ASituacao, AVendedor, AObservacao, ACNPJCPF, ANomeCliente, AEndereco,
      ANumFabricacao, AMarca, AModelo, AAno, APlaca, ARenavam;
};
std::vector<std::string> LinhasDAVAbertura(const TZUZiDAVCabecalho& c);
// ItemCount is the item's own number (already counted); ItemTotal comes back.
std::vector<std::string> LinhasDAVItem(int32_t ItemCount, const std::string& ACodigo, const std::string& ADescricao,
                                       const std::string& AUnid, double AQuantidade, double AVlrUnitario,
                                       double AVlrDesconto, double AVlrAcrescimo, bool ACancelado, double& ItemTotal);
std::vector<std::string> LinhasDAVFechamento(int32_t ItemCount, double Total, const std::string& AObservacao,
                                             double AVlrDesconto, double AVlrAcrescimo);

}  // namespace vx::fiscalprinter
