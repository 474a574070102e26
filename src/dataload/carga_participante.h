#pragma once
// The participant importer of the class-based load: the participants themselves, their links
// to current accounts and the order in which their child tables follow them, with the
// search texts that the POS front end finds participants and pre-sale orders by. It shares
// the table flow of the configuration importer.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/vexoll_list.h"
#include "dataload/carga_produto.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {

class TRetornoTituloBancarioNossoNumero;

class TServicoCargaParticipante : public TServicoCargaConfiguracao {
 public:
  using TServicoCargaConfiguracao::TServicoCargaConfiguracao;

  // Rows of the participant table handled in this run (written or not); no child table is
  // asked for while it is 0.
  int32_t FQuantidadeParticipantes = 0;

  // The participants, then (when any came) the child tables in their fixed order.
  void ImportaParticipanteETabelasFilhas(const std::string& pStatusAtivoParticipante,
                                         const std::string& pChaveParticipante,
                                         platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaParticipante(const std::string& pStatusAtivoParticipante, const std::string& pChaveParticipante,
                           platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaArquivoParticipante(const TArquivo* pArquivo);
  bool ImportaParticipanteContaCorrente(const std::string& pStatusAtivoParticipante,
                                        const std::string& pChaveParticipante,
                                        platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaArquivoParticipanteContaCorrente(const TArquivo* pArquivo);

  // The row's razão social, nome fantasia or document differs from the stored participant's.
  bool IdentificacaoDoParceiroAlterada(const core::TJSONValue* pJSON);
  // The key of the store's final consumer; empty when none is configured.
  std::string RetornaChaveConsumidorFinal();
  // The search texts of every participant changed since the run's start.
  void UpdateParticipante();

  // The search texts of the participant's pre-sale orders, rebuilt from its stored fields.
  // The texts of the participant's pre-sale orders; a failure undoes them alone, is recorded
  // and counted as a failed row of the participants (false).
  bool GravaBuscaDePreVenda(const std::string& pParChave);

  // The participant's side tables: addresses, credit answers and roles follow the
  // participant's filter; the reference tables are asked for whole.
  bool ImportaEndereco(const std::string& pStatusAtivoParticipante, const std::string& pChaveParticipante,
                       platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaCredito(const std::string& pStatusAtivoParticipante, const std::string& pChaveParticipante,
                      platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaFornecedor(const std::string& pStatusAtivoParticipante, const std::string& pChaveParticipante,
                         platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaTransportadora(const std::string& pStatusAtivoParticipante, const std::string& pChaveParticipante,
                             platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaIndicador(const std::string& pStatusAtivoParticipante, const std::string& pChaveParticipante,
                        platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaMarca(const std::string& pStatusAtivoParticipante, const std::string& pChaveParticipante,
                    platform::TDateTime pDataParaInicioDaCarga, platform::TDateTime pDataHoraAtual);
  bool ImportaCategoria1();
  bool ImportaCategoria2();
  bool ImportaCategoria3();
  bool ImportaConcorrente();
  bool ImportaContaCorrente();
  bool ImportaMedico();

  bool ImportaArquivoEndereco(const TArquivo* pArquivo);
  bool ImportaArquivoCredito(const TArquivo* pArquivo);
  bool ImportaArquivoFornecedor(const TArquivo* pArquivo);
  bool ImportaArquivoTransportadora(const TArquivo* pArquivo);
  bool ImportaArquivoIndicador(const TArquivo* pArquivo);
  bool ImportaArquivoMarca(const TArquivo* pArquivo);
  bool ImportaArquivoCategoria1(const TArquivo* pArquivo);
  bool ImportaArquivoCategoria2(const TArquivo* pArquivo);
  bool ImportaArquivoCategoria3(const TArquivo* pArquivo);
  bool ImportaArquivoConcorrente(const TArquivo* pArquivo);
  bool ImportaArquivoContaCorrente(const TArquivo* pArquivo);
  bool ImportaArquivoMedico(const TArquivo* pArquivo);



  // A child table step that another importer provides, with the four arguments of
  // ImportaParticipanteETabelasFilhas; a step never registered is passed over.
  using TEtapaFilha = std::function<bool(TServicoCargaParticipante& pImportador, const std::string& pStatus,
                                         const std::string& pChave, platform::TDateTime pInicio,
                                         platform::TDateTime pAtual)>;
  static void RegistraEtapaFilha(const std::string& pOperacao, TEtapaFilha pEtapa);

 private:
  // The stored razão social, nome fantasia and document of participants, by key.
  struct TIdentificacoesParticipante {
    std::string Texto;  // holds the views
    std::unordered_map<std::string_view, std::array<std::string_view, 3>> PorChave;
  };
  // The keys of one file's rows.
  struct TChavesArquivoParticipante {
    std::string Texto;  // holds the views
    std::unordered_set<std::string_view> Chaves;
  };
  // Those of pChaves, read through pDB.
  void IdentificacoesGravadas(const std::unordered_set<std::string_view>& pChaves,
                              const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                              TIdentificacoesParticipante& pGravadas);
  // The same in two halves: the reading is started (false: nothing to read, pGravadas is
  // empty), and its answer is taken later, before anything else uses pDB.
  bool PedeIdentificacoes(const std::unordered_set<std::string_view>& pChaves,
                          const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                          TIdentificacoesParticipante& pGravadas);
  void RecebeIdentificacoes(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                            TIdentificacoesParticipante& pGravadas);
  // A table asked for by participant: skipped when already imported in this run (unless one
  // participant is asked for), concluded only when all were asked for; pDepois runs when a
  // file came.
  bool ImportaPassoParticipante(const TImportadorCarga& pImportador, const std::string& pStatus,
                                const std::string& pChave, platform::TDateTime pInicio, platform::TDateTime pFim,
                                const std::function<bool(const TArquivo*)>& pImportaArquivo,
                                const std::function<void()>& pDepois = nullptr);
  bool ImportaPassoParticipante(const char* pMetodo, const std::string& pStatus, const std::string& pChave,
                                platform::TDateTime pInicio, platform::TDateTime pAtual,
                                bool (TServicoCargaParticipante::*pImportaArquivo)(const TArquivo*),
                                const std::function<void()>& pDepois = nullptr);
  // Rows of the participant's roles: written only when the participant is loaded.
  bool ImportaArquivoPapel(const char* pMetodo, const TArquivo* pArquivo);
};


// A participant's search text from its fields; pDocumentos gives the documents of its other
// addresses (other than the digits of its own document it is given).
std::string TextoBuscaParticipante(const std::string& pParRazaoSocial, const std::string& pParNomeFantasia,
                                   const std::string& pParDocumento, const std::string& pParDocumento2,
                                   const std::string& pParMatricula, const std::string& pParObservacao,
                                   const std::string& pParConjuge, const std::string& pParEmail,
                                   const std::string& pVinculoDocumento, const std::string& pVinculoInscricaoEstadual,
                                   bool pParAtivo, const std::string& pParPlacas, const std::string& pCnpjs,
                                   const std::function<std::string(const std::string& pDocumento)>& pDocumentos);
// Rebuilds the search texts of a participant's pre-sale orders: pLeitura (bound :Par_Chave)
// gives them with the members the text is made of, pGravacao (:Trn_Busca, :Trn_Id) writes
// each; left to the connection's next commit.
void GravaBuscasPreVenda(TServicoCargaClass& pServico, core::TConexaoVexollPOSBancoDAO& pDB,
                         const std::string& pLeitura, const std::string& pGravacao, const std::string& pParChave);

// Rebuilds the participants' search texts of both schemas, a page of ids at a time, so that
// a load of any size holds one page: pLeitura (bound :inicio, the changed-since time, and
// :ultimo, the last id of the page before) gives the changed participants in id order, the id
// first, with the fields pTexto makes the text of, at most kPaginaBuscaParticipantes rows;
// pEnderecos (bound :ids, the page's ids joined by chr(31)) gives the documents of their
// addresses (the id, the document, the second document; each participant's in the table's
// order); pGravacao writes a page's texts in one statement ($1 the ids as a bigint[] in text
// form, $2 the texts as a text[] in binary form). pTexto gets a row's fields as their texts
// (AsString) and its addresses; it runs on several threads at once, and a failure it raises
// is handed to pFalha on the calling thread, in row order, the row's text left empty. A
// page is written while the next one is read and its texts made. Left to the connection's
// next commit.
inline constexpr int kPaginaBuscaParticipantes = 1000;
using TTextoBuscaPagina =
    std::function<std::string(const std::vector<std::string>& pCampos, const TEnderecosParticipante& pEnderecos)>;
// The search text of a participant of a page read in both schemas' column order: id, razão
// social, nome fantasia, document, second document, registration, note, e-mail, spouse (taken
// in upper case), active, plates, kind of person, the linked participant's two documents.
TTextoBuscaPagina TextoBuscaPaginaParticipante();
// The pages are read through pConexaoLeitura (pDB when none), which needs no transaction:
// while pDB writes a page, the next is read beside it (the texts read nothing the writing
// changes). pLeitura takes its page of participants before joining their linked ones: right
// after a big load the statistics still tell of a few rows, and a join planned on them read
// every participant past the page, for every page. pGravacao leaves alone a text already as
// made: a participant-only run rebuilds every participant of its last 30 days, most of them
// unchanged, and writing those again made a new version of each row.
void AtualizaBuscasParticipantes(core::TConexaoVexollPOSBancoDAO& pDB, core::TConexaoVexollPOSBancoDAO* pConexaoLeitura,
                                 const std::string& pLeitura, const std::string& pEnderecos,
                                 const std::string& pGravacao, platform::TDateTime pInicio,
                                 const TTextoBuscaPagina& pTexto,
                                 const std::function<void(const std::exception& pErro)>& pFalha);

// Registers the participant and product steps with the class-based load run.
void RegistraEtapasCargaParticipante();

}  // namespace vx::dataload
