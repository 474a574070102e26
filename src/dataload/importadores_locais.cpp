// The importers of places, holidays, branches and the reasons for returns and price changes.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"

namespace vx::dataload {

using core::TJSONUtil;

// The tax id of the maker's own laboratory, whose installations load the test branch.
inline constexpr const char* kCNPJLaboratorioCarga = "40718293000155";

bool TServicoCargaConfiguracao::ImportaCidade() {
  return ImportaSimples("Cidade", &TServicoCargaConfiguracao::ImportaArquivoCidade);
}

bool TServicoCargaConfiguracao::ImportaArquivoCidade(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Cidade");
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // Id 1 stands for none: a city needs its state.
    if (pIds[0] == 1) {
      RejeitaLinha(importador, pLinha,
                   " Chave do Unidade Federativa (UF) não localizada para cidade (" +
                       MembroTextoCarga(&pLinha, "CidadeNome") + ")");
      return false;
    }
    MaiusculaMembroCarga(pLinha, "CidadeNome");
    return true;
  });
}

bool TServicoCargaConfiguracao::ImportaFeriado() {
  return ImportaSimples("Feriado", &TServicoCargaConfiguracao::ImportaArquivoFeriado);
}

bool TServicoCargaConfiguracao::ImportaArquivoFeriado(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Feriado"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaMotivoDevolucao() {
  return ImportaSimples("MotivoDevolucao", &TServicoCargaConfiguracao::ImportaArquivoMotivoDevolucao);
}

bool TServicoCargaConfiguracao::ImportaArquivoMotivoDevolucao(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("MotivoDevolucao"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaMotivoPreco() {
  return ImportaSimples("MotivoPreco", &TServicoCargaConfiguracao::ImportaArquivoMotivoPreco);
}

bool TServicoCargaConfiguracao::ImportaArquivoMotivoPreco(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("MotivoPreco"), pArquivo);
}

// ---- Filial -----------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaFilial() {
  return ImportaSimples("Filial", &TServicoCargaConfiguracao::ImportaArquivoFilial);
}

bool TServicoCargaConfiguracao::ImportaArquivoFilial(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Filial");
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // The ids in the order of the importer's references; the address belongs to the
    // participant of the branch's address.
    enum { kParticipanteEndereco = 7 };
    const int64_t enderecoId = RetornaIDEndereco(&pLinha, "FilialEnderecoChave", pIds[kParticipanteEndereco]);
    const std::string chave = MembroTextoCarga(&pLinha, "FilialChave");
    bool replica = false;
    if (!core::TryStrToBool(core::Trim(MembroTextoCarga(&pLinha, "FilialReplicaEstoque")), replica)) replica = false;

    // The back office pads the branch's texts: every member it sent is written trimmed, as
    // text; the ids and the list text just appended keep their values.
    const size_t acrescentados = importador.Referencias + 1u;
    const size_t enviados = pLinha.MemberCount() > acrescentados ? pLinha.MemberCount() - acrescentados : 0;
    core::TJSONValuePtr nova = TJSONUtil::NewJSONObjet();
    size_t i = 0;
    for (auto m = pLinha.MemberBegin(); m != pLinha.MemberEnd(); ++m, ++i) {
      const std::string nome = core::Trim(std::string(m->name.GetString(), m->name.GetStringLength()));
      if (i >= enviados) {
        TJSONUtil::Add(nova.get(), nome, TJSONUtil::Clone(&m->value));
        continue;
      }
      std::string valor = core::Trim(TJSONUtil::ValueText(&m->value));
      // The card-payment commands are read up to each ";", the last one included.
      if (nome == "FilialTEFComandosAVista" && !valor.empty() && valor.back() != ';') valor += ';';
      TJSONUtil::Add(nova.get(), nome, TJSONUtil::NewJSONString(valor));
    }
    TJSONUtil::Add(nova.get(), "FilialEnderecoId", TJSONUtil::SetInt64(enderecoId));
    TJSONUtil::Add(nova.get(), "FilialMiddleNovo", TJSONUtil::SetBool(false));
    pLinha = std::move(*nova);

    if (chave != core::TInicializadorWSLocal::GetDadosAmbiente()->CodFilial()) return true;
    core::TInicializadorWSLocal::GetDadosAmbiente()->SetReplicaEstoque(replica);
    if (!Laboratorio() || AtualizaEnderecoFilialLaboratorio(enderecoId, pIds[kParticipanteEndereco])) return true;
    // The branch is still written, but counts as not loaded while its address is not the
    // laboratory's.
    ImportaJSON(std::string(importador.Tabela), std::string(importador.Tabela), std::string(importador.Nulos), &pLinha,
                std::string(importador.Chave), std::string(importador.ChaveFalha));
    return false;
  });
}

bool TServicoCargaConfiguracao::AtualizaEnderecoFilialLaboratorio(int64_t pEnderecoId, int64_t pParticipanteId) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "UPDATE Endereco SET EnderecoDocumento = :documento WHERE ParticipanteId = :participante AND "
          "EnderecoId = :endereco");
      q->Params().ParamByName("documento").SetAsString(kCNPJLaboratorioCarga);
      q->Params().ParamByName("participante").SetAsLargeInt(pParticipanteId);
      q->Params().ParamByName("endereco").SetAsLargeInt(pEnderecoId);
      q->ExecSQL();
    });
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("AtualizaEnderecoFilialLaboratorio", e, "Filial");
    return false;
  }
}

}  // namespace vx::dataload
