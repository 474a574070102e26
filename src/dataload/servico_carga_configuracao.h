#pragma once
// The importer of the configuration and reference tables: one pair of operations per table
// (Importa<X> asks the middleware, ImportaArquivo<X> writes the answer's rows), all on one
// common flow driven by the table's constants (importadores_carga_dados.h).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dataload/servico_carga.h"

namespace vx::dataload {

struct TImportadorCarga;

class TServicoCargaConfiguracao : public TServicoCargaClass {
 public:
  using TServicoCargaClass::TServicoCargaClass;

  bool ImportaMoeda();
  bool ImportaArquivoMoeda(const TArquivo* pArquivo);
  bool ImportaCambio();
  bool ImportaArquivoCambio(const TArquivo* pArquivo);

  // The store's configuration and the fiscal tables.
  bool ImportaConfiguracao();
  bool ImportaArquivoConfiguracao(const TArquivo* pArquivo);
  bool ImportaCfop();
  bool ImportaArquivoCfop(const TArquivo* pArquivo);
  bool ImportaNatureza();
  bool ImportaArquivoNatureza(const TArquivo* pArquivo);
  bool ImportaNumeracaoNota();
  bool ImportaArquivoNumeracaoNota(const TArquivo* pArquivo);
  bool ImportaChave();
  bool ImportaArquivoChave(const TArquivo* pArquivo);
  // The row of this terminal also sets the environment's business unit, price table and stock.
  bool ImportaECF();
  bool ImportaArquivoECF(const TArquivo* pArquivo);
  // Functionalities the answer leaves out end inactive, unless they are internal.
  bool ImportaFuncionalidade();
  bool ImportaArquivoFuncionalidade(const TArquivo* pArquivo);
  bool ImportaGabarito();
  bool ImportaArquivoGabarito(const TArquivo* pArquivo);
  // This terminal's series; a series' last number stored here never goes back.
  bool ImportaSerie();
  bool ImportaArquivoSerie(const TArquivo* pArquivo);
  bool ImportaObservacaoFiscal();
  bool ImportaArquivoObservacaoFiscal(const TArquivo* pArquivo);
  // The last document number stored for the series; 0 when it is not stored (or unreadable).
  int64_t UltimoDocumentoSerie(const std::string& pSerieChave);

  // Places, calendar and branches.
  bool ImportaCidade();
  bool ImportaArquivoCidade(const TArquivo* pArquivo);
  bool ImportaFeriado();
  bool ImportaArquivoFeriado(const TArquivo* pArquivo);
  // The terminal's own branch also sets the environment's stock replication and, in the
  // laboratory, the document of its address.
  bool ImportaFilial();
  bool ImportaArquivoFilial(const TArquivo* pArquivo);
  bool ImportaMotivoDevolucao();
  bool ImportaArquivoMotivoDevolucao(const TArquivo* pArquivo);
  bool ImportaMotivoPreco();
  bool ImportaArquivoMotivoPreco(const TArquivo* pArquivo);
  // Points the branch's address at the laboratory's tax id; false (recorded) on failure.
  bool AtualizaEnderecoFilialLaboratorio(int64_t pEnderecoId, int64_t pParticipanteId);

  // Cards and the other financial tables.
  // A card whose holder key names the holder that stands for none is refused.
  bool ImportaCartao();
  bool ImportaArquivoCartao(const TArquivo* pArquivo);
  bool ImportaCartaoTaxas();
  bool ImportaArquivoCartaoTaxas(const TArquivo* pArquivo);
  bool ImportaConta();
  bool ImportaArquivoConta(const TArquivo* pArquivo);
  bool ImportaCorrespondenteBancario();
  bool ImportaArquivoCorrespondenteBancario(const TArquivo* pArquivo);
  bool ImportaFinanceira();
  bool ImportaArquivoFinanceira(const TArquivo* pArquivo);
  // Also keeps the programme with id 1 (none): its name, and active only while no programme
  // "0" named "NAO USA" exists.
  bool ImportaFidelizacao();
  bool ImportaArquivoFidelizacao(const TArquivo* pArquivo);

  // Service-order classes, situations and the passages between situations.
  bool ImportaOsClasse1();
  bool ImportaArquivoOsClasse1(const TArquivo* pArquivo);
  bool ImportaOsClasse2();
  bool ImportaArquivoOsClasse2(const TArquivo* pArquivo);
  bool ImportaOsSituacao();
  bool ImportaArquivoOsSituacao(const TArquivo* pArquivo);
  bool ImportaOsFluxo();
  bool ImportaArquivoOsFluxo(const TArquivo* pArquivo);

  // Carriers and the other configuration tables.
  bool ImportaPortador();
  bool ImportaArquivoPortador(const TArquivo* pArquivo);
  // Numbers of the carrier's billing pool were issued for its old banking data: they go
  // when any of the six billing fields changes (a stored NULL compares as empty or 0).
  void ControleDePulmaoNaMudancaDeDadosDeCobranca(const std::string& pPorChave, const std::string& pPorBanco,
                                                  const std::string& pPorAgencia,
                                                  const std::string& pPorDigitoAgencia,
                                                  const std::string& pPorContaCorrente,
                                                  const std::string& pPorAgenciaFicticia,
                                                  int64_t pPorCodigoCarteira);
  bool ImportaOutrosMeios();
  bool ImportaArquivoOutrosMeios(const TArquivo* pArquivo);
  bool ImportaSangriaReforco();
  bool ImportaArquivoSangriaReforco(const TArquivo* pArquivo);
  bool ImportaPais();
  bool ImportaArquivoPais(const TArquivo* pArquivo);
  bool ImportaUnidadeFederativa();
  bool ImportaArquivoUnidadeFederativa(const TArquivo* pArquivo);
  bool ImportaTipoDeEndereco();
  bool ImportaArquivoTipoDeEndereco(const TArquivo* pArquivo);
  bool ImportaTipoDeEntrega();
  bool ImportaArquivoTipoDeEntrega(const TArquivo* pArquivo);
  bool ImportaPeriodo();
  bool ImportaArquivoPeriodo(const TArquivo* pArquivo);
  bool ImportaUnidadeNegocio();
  bool ImportaArquivoUnidadeNegocio(const TArquivo* pArquivo);
  bool ImportaOmnichannel();
  bool ImportaArquivoOmnichannel(const TArquivo* pArquivo);
  // This terminal's parameters (branch and terminal filters) over the load's date window.
  bool ImportaParametroCfgSistema();
  bool ImportaArquivoParametroCfgSistema(const TArquivo* pArquivo);
  bool ImportaSQL();
  bool ImportaArquivoSQL(const TArquivo* pArquivo);

  // Payment plans with their instalments, cards, factors and the branches they are valid in.
  bool ImportaPlano();
  bool ImportaArquivoPlano(const TArquivo* pArquivo);
  bool ImportaPlanoCartao();
  bool ImportaArquivoPlanoCartao(const TArquivo* pArquivo);
  bool ImportaPlanoFator();
  bool ImportaArquivoPlanoFator(const TArquivo* pArquivo);
  bool ImportaPlanoFilial();
  bool ImportaArquivoPlanoFilial(const TArquivo* pArquivo);
  // Every plan's instalment rows rebuilt from its minimum and maximum, factors reset.
  void ImportaParcelaPlano();
  void DefineFatorDaParcelaDoPlano(int64_t pPlanoId, int32_t pParcelas, double pFator, int64_t pFatorId);
  void TrataPlanosValidosNaFilial(int64_t pUnidadeDeNegocioID, int64_t pFilialId);

  // The POS users with their permissions and search texts.
  bool ImportaUsuario();
  bool ImportaArquivoUsuario(const TArquivo* pArquivo);
  // "VEXOLL" until the first load is done: the middleware then sends only that user.
  std::string GetValorChaveUsuario();
  void TrataChaveUsuarioVexoll(const std::string& pUsuChave);
  bool Permite(const std::string& pPermissao, const std::string& pUsuPermissoes, const std::string& pUsuNivel);
  void RetornaDadosParticipante(const std::string& pChavePar, TDadosParticipante& pDados);
  std::string MontaBuscaUsuario(const std::string& pUsuApelido, const std::string& pUsuParNome,
                                const std::string& pUsuParSobrenome, const std::string& pUsuMatricula,
                                const std::string& pUsuFilId, bool pUsuAtivo, bool pPermiteVender);
  // The same text for either schema, raising what MontaBuscaUsuario records; pMaiusculas:
  // the cleaned text in upper case, as the older schema keeps it.
  static std::string TextoBuscaUsuario(const std::string& pUsuApelido, const std::string& pUsuParNome,
                                       const std::string& pUsuParSobrenome, const std::string& pUsuMatricula,
                                       const std::string& pUsuFilId, bool pUsuAtivo, bool pPermiteVender,
                                       bool pMaiusculas);

  // A row after its references and list text were appended (pIds: the references' ids in
  // the importer's order); false rejects it, after RejeitaLinha recorded why.
  using TAdaptacaoLinha = std::function<bool(core::TJSONValue& pLinha, const std::vector<int64_t>& pIds)>;

  // The constants of the importer Importa<pMetodo>; raises for an unknown one.
  static const TImportadorCarga& Importador(std::string_view pMetodo);

  // The common flow: the resume check, the request of the table's shape, pPreEtapa and the
  // file import when a file came, the conclusion mark. Errors reach the caller.
  bool ImportaTabela(const TImportadorCarga& pImportador,
                     const std::function<bool(const TArquivo*)>& pImportaArquivo,
                     const std::function<void()>& pPreEtapa = nullptr);
  // A row handed to the writer, once its outcome is known (pGravada); gives the row's outcome.
  using TAposGravacao = std::function<bool(core::TJSONValue& pLinha, bool pGravada)>;

  // The object rows of one JSON file, before any of them is adapted.
  using TAntesDoArquivo = std::function<void(const std::vector<core::TJSONValue*>& pLinhas)>;

  // One answer file: every JSON file's rows adapted and written, counted in the table's
  // status item (unless failed rows are being retried), the status row written and the
  // temporary files removed on every path. Gives the outcome of the last row.
  bool ImportaArquivoTabela(const TImportadorCarga& pImportador, const TArquivo* pArquivo,
                            const TAdaptacaoLinha& pAdaptacao = nullptr, const std::function<void()>& pPosEtapa = nullptr,
                            const TAposGravacao& pAposGravacao = nullptr,
                            const TAntesDoArquivo& pAntesDoArquivo = nullptr);
  // Records a row that a table rule refuses: a failed row of kind "R".
  void RejeitaLinha(const TImportadorCarga& pImportador, const core::TJSONValue& pLinha, const std::string& pMensagem);
  // Takes refused rows back out of the table's imported count (they are failed rows only).
  void DescontaRecusadas(const std::string& pTabela, int64_t pRecusadas);

 protected:
  // Rows that ImportaArquivoTabela refused by a rule (its references or the adaptation) in
  // its last call.
  int64_t FLinhasRecusadas = 0;
  // While set, the ids ResolveReferencias found, by reference (its place in kReferenciasCarga)
  // and key, kept from file to file so that only keys not held are read: an importer turns it
  // on for a step in which nothing writes the tables its rows refer to.
  std::shared_ptr<std::unordered_map<size_t, std::unordered_map<std::string, int64_t>>> FIdsReferenciasGuardados;

 private:
  // The references of one file's rows, each resolved by one statement for all its keys.
  // A table that goes through the common flow as it comes, or with one adaptation.
  bool ImportaSimples(std::string_view pMetodo, bool (TServicoCargaConfiguracao::*pImportaArquivo)(const TArquivo*),
                      const std::function<void()>& pPreEtapa = nullptr);
  // Records and answers the refusal of the first required reference of the row not found;
  // empty when none.
  std::string ReferenciaRecusada(const TImportadorCarga& pImportador, const core::TJSONValue& pLinha,
                                 const std::vector<int64_t>& pIds);
  std::vector<std::vector<int64_t>> ResolveReferencias(const TImportadorCarga& pImportador,
                                                       const std::vector<core::TJSONValue*>& pLinhas);
};

}  // namespace vx::dataload
