#pragma once
// The participant importer of the class-based load: the participants themselves, their links
// to current accounts and the order in which their child tables follow them, with the
// search texts that the POS front end finds participants and pre-sale orders by. It shares
// the table flow of the configuration importer.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {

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

  // Gives the participant a terminal created (origin and local id) the back office's key.
  bool AtualizaParticipanteLocal(const std::string& pParChave, int64_t pIdInclusao, const std::string& pLocalInclusao);
  // The row's razão social, nome fantasia or document differs from the stored participant's.
  bool IdentificacaoDoParceiroAlterada(const core::TJSONValue* pJSON);
  // The key of the store's final consumer; empty when none is configured.
  std::string RetornaChaveConsumidorFinal();
  // The search texts of every participant changed since the run's start.
  void UpdateParticipante();

  std::string MontaBuscaParticipante(const std::string& pParRazaoSocial, const std::string& pParNomeFantasia,
                                     const std::string& pParDocumento, const std::string& pParDocumento2,
                                     const std::string& pParMatricula, const std::string& pParObservacao,
                                     const std::string& pParConjuge, const std::string& pParEmail,
                                     const std::string& pVinculoDocumento, const std::string& pVinculoInscricaoEstadual,
                                     bool pParAtivo, const std::string& pParID, const std::string& pParPlacas,
                                     const std::string& pCnpjs);
  // The documents of the participant's addresses other than pDocumento, with their masks.
  std::string DocumentosDoParticipante(const std::string& pParID, const std::string& pDocumento);
  // The documents of the participant's addresses, each after a blank.
  std::string CNPJsDoParticipante(const std::string& pParid);
  // The search texts of the participant's pre-sale orders, rebuilt from its stored fields.
  void GravaBuscaDePreVenda(const std::string& pParChave);

  // A child table step that another importer provides, with the four arguments of
  // ImportaParticipanteETabelasFilhas; a step never registered is passed over.
  using TEtapaFilha = std::function<bool(TServicoCargaParticipante& pImportador, const std::string& pStatus,
                                         const std::string& pChave, platform::TDateTime pInicio,
                                         platform::TDateTime pAtual)>;
  static void RegistraEtapaFilha(const std::string& pOperacao, TEtapaFilha pEtapa);

 private:
  // The stored razão social, nome fantasia and document of the rows' participants, by key.
  std::unordered_map<std::string, std::array<std::string, 3>> IdentificacoesGravadas(
      const std::vector<core::TJSONValue*>& pLinhas);
  bool ImportaPassoParticipante(int32_t pTabela, const std::string& pStatus, const std::string& pChave,
                                platform::TDateTime pInicio, platform::TDateTime pFim,
                                const std::function<bool(const TArquivo*)>& pImportaArquivo);
};

class TServicoCargaProduto : public TServicoCargaClass {
 public:
  using TServicoCargaClass::TServicoCargaClass;

  // The stored product of that key; the defaults when there is none.
  TDadosProduto RetornaDadosProduto(const std::string& pChavePro);
  std::string MontaBuscaProduto(const std::string& pProNome, const std::string& pProComplemento,
                                const std::string& pProUnidade, const std::string& pProTermoAssociado,
                                const std::string& pProReferenciaBasica, const std::string& pProReferencia,
                                const std::string& pProObservacao, platform::Currency pProPreco, bool pProUsaBalanca,
                                bool pProUsoControlado, bool pProAtivo, const std::string& pProDescricaoDetalhada,
                                const std::string& pProDescricao, const std::string& pProEspecificacao);
  bool AtualizaBuscaProduto(int64_t pProID, const std::string& pProBusca);
  // Rebuilds the texts of the products changed since pDataInicio, a page of keys at a time,
  // each page committed on its own.
  void AtualizaBuscaProdutos(platform::TDateTime pDataInicio);
  static constexpr int kPaginaBuscaProdutos = 500;
};

// Registers the participant and product steps with the class-based load run.
void RegistraEtapasCargaParticipante();

}  // namespace vx::dataload
