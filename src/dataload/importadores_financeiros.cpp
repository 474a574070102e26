// The importers of cards and their fees, accounts, banking correspondents, finance companies
// and loyalty programmes.
#include <rapidjson/document.h>

#include <filesystem>

#include "core/db/conexao_banco_dao.h"
#include "core/functions.h"
#include "core/system_helpers.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {

using core::TJSONUtil;

// ---- Cartao, CartaoTaxa -----------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaCartao() {
  // The name picks the importer's entry here and again in ImportaArquivoCartao, each looking it up
  // on its own, so a rename has to be made in both places.
  return ImportaSimples("Cartao", &TServicoCargaConfiguracao::ImportaArquivoCartao);
}

bool TServicoCargaConfiguracao::ImportaArquivoCartao(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Cartao");
  // The lambda sees a row before it is written, with pIds holding the local ids of the importer's
  // references in their order. Only the first one is tested: 1 rejects the card, while 0 goes
  // through.
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Without a holder the card is written with 0; the holder that stands for none is a
    // back-office mistake, kept under the card's own key, which the retry asks the card by.
    if (pIds[0] == 1) {
      TrataInconsistencia(&pLinha, std::string(importador.Tabela),
                          MensagemDeNotificacao(1) + " Chave do Portador não localizada para cartão (" +
                              MembroTextoCarga(&pLinha, "CartaoNome") + ")",
                          'R', std::string(importador.ChaveFalha));
      // The rejected row leaves before the acquirer default below, so that default is only given
      // to cards that go on to be written. An empty code becomes "999"; a code such as "12" stays
      // as sent.
      return false;
    }
    // The card's acquirer code the POS falls back to.
    if (MembroTextoCarga(&pLinha, "CartaoCredenciadoraCodigo").empty())
      SubstituiMembroCarga(pLinha, "CartaoCredenciadoraCodigo", TJSONUtil::SetStr("999"));
    return true;
  });
}

bool TServicoCargaConfiguracao::ImportaCartaoTaxas() {
  return ImportaSimples("CartaoTaxas", &TServicoCargaConfiguracao::ImportaArquivoCartaoTaxas);
}

bool TServicoCargaConfiguracao::ImportaArquivoCartaoTaxas(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("CartaoTaxas"), pArquivo);
}

// ---- Conta, CorrespondenteBancario, Financeira ------------------------------------------

bool TServicoCargaConfiguracao::ImportaConta() {
  return ImportaSimples("Conta", &TServicoCargaConfiguracao::ImportaArquivoConta);
}

bool TServicoCargaConfiguracao::ImportaArquivoConta(const TArquivo* pArquivo) {
  // Both titles are put in upper case before the row is written; no row is rejected here.
  return ImportaArquivoTabela(Importador("Conta"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    MaiusculaMembroCarga(pLinha, "ContaTitulo");
    MaiusculaMembroCarga(pLinha, "ContaTituloCurto");
    return true;
  });
}

bool TServicoCargaConfiguracao::ImportaCorrespondenteBancario() {
  return ImportaSimples("CorrespondenteBancario", &TServicoCargaConfiguracao::ImportaArquivoCorrespondenteBancario);
}

bool TServicoCargaConfiguracao::ImportaArquivoCorrespondenteBancario(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("CorrespondenteBancario"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaFinanceira() {
  return ImportaSimples("Financeira", &TServicoCargaConfiguracao::ImportaArquivoFinanceira);
}

bool TServicoCargaConfiguracao::ImportaArquivoFinanceira(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Financeira"), pArquivo);
}

// ---- Fidelizacao ------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaFidelizacao() {
  return ImportaSimples("Fidelizacao", &TServicoCargaConfiguracao::ImportaArquivoFidelizacao);
}

bool TServicoCargaConfiguracao::ImportaArquivoFidelizacao(const TArquivo* pArquivo) {
  // The choice is made once per file and its two functions share one flag, so the record is named
  // a single time however many rows come. The row lambda holds this local by reference and may run
  // only while this call is active.
  const TEscolhaFidelizacao escolha = EscolhaFidelizacao(pArquivo);
  return ImportaArquivoTabela(
      Importador("Fidelizacao"), pArquivo,
      [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        // Called for each row, but only the first call does the work, which puts the naming before
        // the first row's write.
        escolha.Nomeia();
        // An image this machine does not have would be shown broken.
        if (ImagemAusenteCarga(MembroTextoCarga(&pLinha, "FidelizacaoLinkImagem")))
          SubstituiMembroCarga(pLinha, "FidelizacaoLinkImagem", TJSONUtil::SetStr(""));
        return true;
      },
      escolha.Conclui);
}

// ---- the loyalty record that stands for none, in either schema ----------------------------

TServicoCargaClass::TEscolhaFidelizacao TServicoCargaClass::EscolhaFidelizacao(const TArquivo* pArquivo) {
  // The flag is shared through a pointer because both functions outlive this method. A plain local
  // captured by reference would be gone by the time they run.
  auto nomeado = std::make_shared<bool>(false);
  TEscolhaFidelizacao escolha;
  escolha.Nomeia = [this, nomeado] {
    // The flag is set before the update runs, so a naming that fails is not tried again for the
    // later rows of the same file.
    if (*nomeado) return;
    *nomeado = true;
    AtualizaNomeRegistroFidelizacaoChaveEscolha();
  };
  // Without a file, without base64 content or with a blank file name, Conclui stays an empty
  // function, and the activation step is not part of that import.
  if (pArquivo && pArquivo->TemBase64() && !core::Trim(pArquivo->Nome).empty())
    escolha.Conclui = [this, nomeia = escolha.Nomeia] {
      // A file with no rows never reached Nomeia, so it is called here too, ahead of the
      // activation. After a file of three rows this call finds the flag set and does nothing.
      nomeia();
      ControleAtivacaoFidelizacaoChaveEscolha();
    };
  return escolha;
}

void TServicoCargaClass::AtualizaNomeRegistroFidelizacaoChaveEscolha() {
  // The table name is copied into a string because the routine takes a C string, and a view does
  // not promise a terminating null.
  const std::string tabela(FConvencoes.TabelaFidelizacao);
  ExecutaRotina("AtualizaNomeRegistroFidelizacaoChaveEscolha", tabela.c_str(), [&] {
    auto q = FDB->NewQuery();
    // The statement comes from the conventions, which lets one method serve either schema. Each
    // schema's text must have the parameters "nome" and "lista".
    q->SQL().SetText(std::string(FConvencoes.NomeiaFidelizacaoEscolha));
    q->Params().ParamByName("nome").SetAsString("-- Nenhuma --");
    q->Params().ParamByName("lista").SetAsString("-- Nenhuma --");
    q->ExecSQL();
  });
}

void TServicoCargaClass::ControleAtivacaoFidelizacaoChaveEscolha() {
  const std::string tabela(FConvencoes.TabelaFidelizacao);
  ExecutaRotina("ControleAtivacaoFidelizacaoChaveEscolha", tabela.c_str(), [&] {
    auto q = FDB->NewQuery();
    q->SQL().SetText(std::string(FConvencoes.AtivaFidelizacaoEscolha));
    // The key is bound as text, not as a number, and the statement of either schema must name its
    // parameters "chave" and "nome".
    q->Params().ParamByName("chave").SetAsString("0");
    q->Params().ParamByName("nome").SetAsString("NAO USA");
    q->ExecSQL();
  });
}

}  // namespace vx::dataload
