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
  return ImportaSimples("Cartao", &TServicoCargaConfiguracao::ImportaArquivoCartao);
}

bool TServicoCargaConfiguracao::ImportaArquivoCartao(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Cartao");
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Without a holder the card is written with 0; the holder that stands for none is a
    // back-office mistake, kept with the holder key for the retry.
    if (pIds[0] == 1) {
      TrataInconsistencia(&pLinha, std::string(importador.Tabela),
                          MensagemDeNotificacao(1) + " Chave do Portador não localizada para cartão (" +
                              MembroTextoCarga(&pLinha, "CartaoNome") + ")",
                          'R', "CartaoPortadorChave");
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
  // The programme that stands for none is named before the first row and switched after
  // the last file, also for an answer without rows; an answer without an archive leaves it.
  const bool arquivo = pArquivo && pArquivo->TemBase64() && !core::Trim(pArquivo->Nome).empty();
  bool nomeado = false;
  const auto nomeia = [&] {
    if (nomeado) return;
    nomeado = true;
    AtualizaNomeRegistroFidelizacaoChaveEscolha();
  };
  return ImportaArquivoTabela(
      Importador("Fidelizacao"), pArquivo,
      [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        nomeia();
        // An image this machine does not have would be shown broken.
        if (ImagemAusenteCarga(MembroTextoCarga(&pLinha, "FidelizacaoLinkImagem")))
          SubstituiMembroCarga(pLinha, "FidelizacaoLinkImagem", TJSONUtil::SetStr(""));
        return true;
      },
      arquivo ? std::function<void()>([&] {
        nomeia();
        ControleAtivacaoFidelizacaoChaveEscolha();
      })
              : nullptr);
}

void TServicoCargaConfiguracao::AtualizaNomeRegistroFidelizacaoChaveEscolha() {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "UPDATE Fidelizacao SET FidelizacaoNome = :nome, FidelizacaoLista = :lista WHERE FidelizacaoId = 1");
      q->Params().ParamByName("nome").SetAsString("-- Nenhuma --");
      q->Params().ParamByName("lista").SetAsString("-- Nenhuma --");
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaNomeRegistroFidelizacaoChaveEscolha", e, "Fidelizacao");
  }
}

void TServicoCargaConfiguracao::ControleAtivacaoFidelizacaoChaveEscolha() {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "UPDATE Fidelizacao SET FidelizacaoAtiva = NOT EXISTS (SELECT 1 FROM Fidelizacao WHERE FidelizacaoChave = "
          ":chave AND FidelizacaoNome = :nome) WHERE FidelizacaoId = 1");
      q->Params().ParamByName("chave").SetAsString("0");
      q->Params().ParamByName("nome").SetAsString("NAO USA");
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("ControleAtivacaoFidelizacaoChaveEscolha", e, "Fidelizacao");
  }
}

}  // namespace vx::dataload
