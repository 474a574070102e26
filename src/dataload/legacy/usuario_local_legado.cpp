// The older schema's users (the back office's top-level user takes over local
// user 2) and the places and other plain reference tables.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga_comum.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// The places of the ids in the lookups of the user map.
constexpr size_t kUsuarioFilialLegado = 1, kUsuarioParticipanteLegado = 2;
// The local user the top-level user of the back office becomes, and the level
// it gets.
constexpr int64_t kUsuarioVexollLegado = 2;
constexpr int32_t kNivelUsuarioVexollLegado = 8;

// A place and the members its rule reads: its key, the text refusing it, its name and an
// abbreviation (none when null), both written upper-cased.
struct TLugarLegado {
  const char *Chave, *Recusa, *Nome, *Sigla;
};

// The state of a city, the country of a state: a place needs the one it lies in, found by
// its first lookup, where id 1 stands for none.
bool ImportaLugarLegado(TServicoCarga& pCarga, const std::string& pMetodo, const std::string& pTabela,
                        const TArquivo* pArquivo, const TLugarLegado& pLugar) {
  return pCarga.ImportaTabelaMapeada(
      pMetodo, pTabela, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
        if (pIds[0] == 1) {
          pCarga.TrataInconsistencia(
              &pLinha, pTabela, pLugar.Chave, 'R',
              TServicoCarga::MensagemDeNotificacao(1) + pLugar.Recusa + MembroTextoCarga(&pLinha, pLugar.Nome) + ")");
          return false;
        }
        MaiusculaMembroCarga(pLinha, pLugar.Nome);
        if (pLugar.Sigla) MaiusculaMembroCarga(pLinha, pLugar.Sigla);
        return true;
      });
}

}  // namespace

bool TServicoCarga::ImportaUsuario(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada(
      "ImportaUsuario", pTabela, pArquivo,
      [this, &pTabela](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
        const std::string chave = MembroTextoCarga(&pLinha, "Usu_Chave");
        const std::string nivel = MembroTextoCarga(&pLinha, "Usu_Nivel");
        const std::string participante = MembroTextoCarga(&pLinha, "Usu_ParChave");
        std::string permissoes = MembroTextoCarga(&pLinha, "Usu_Permissoes");
        const bool ativo = TJSONUtil::GetBool(&pLinha, "Usu_Ativo", true);
        if (nivel == "9") {
          // The write that follows finds local user 2 by this key and updates
          // it.
          TrataChaveUsuarioVexoll(chave);
          // A laboratory's administrator may do everything.
          if (core::TInicializadorWSLocal::GetDadosAmbiente()->BaseForcadaLaboratorio())
            for (char& c : permissoes)
              if (c == 'N') c = 'S';
        }
        const bool vender = Permite("Vender", permissoes, nivel);
        if (pIds[kUsuarioParticipanteLegado] == 0) {
          // Keyed by the user, so that each user is asked for again on its own.
          TrataInconsistencia(&pLinha, pTabela, "Usu_Chave", 'R', "Participante não encontrado [" + participante + "]");
          RecusaSemImportar();
          return false;
        }
        const TDadosParticipante dados = RetornaDadosParticipante(participante);
        const std::string busca = MontaBuscaUsuario(MembroTextoCarga(&pLinha, "Usu_Apelido"), dados.RazaoSocial,
                                                    dados.NomeFantasia, MembroTextoCarga(&pLinha, "Usu_Matricula"),
                                                    std::to_string(pIds[kUsuarioFilialLegado]), ativo, vender);
        auto nova = LinhaTextosAparadosCarga(
            pLinha,
            [&](const std::string& pNome, std::string pValor) {
              return pNome == "Usu_Permissoes" ? permissoes : pValor;
            },
            false);
        pLinha = std::move(*nova);
        TJSONUtil::Add(&pLinha, "usu_busca", TJSONUtil::SetStr(busca));
        return true;
      });
}

void TServicoCarga::TrataChaveUsuarioVexoll(const std::string& pUsuChave) {
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "UPDATE usuario SET \n"
          "   usu_chave = :usu_chave, \n"
          "   usu_nivel = :usu_nivel \n"
          " WHERE usu_id = :usu_id ");
      q->Params().ParamByName("usu_chave").SetAsString(pUsuChave);
      q->Params().ParamByName("usu_nivel").SetAsInteger(kNivelUsuarioVexollLegado);
      q->Params().ParamByName("usu_id").SetAsLargeInt(kUsuarioVexollLegado);
      q->ExecSQL();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("TrataChaveUsuarioVexoll", e);
  }
}

bool TServicoCarga::Permite(const std::string& pPermissao, const std::string& pUsuPermissoes,
                            const std::string& pUsuNivel) {
  // The level the top-level user is stamped with may sell whatever its
  // permission text says.
  return PermissaoUsuarioCarga(pPermissao, pUsuPermissoes, pUsuNivel == "8");
}

TDadosParticipante TServicoCarga::RetornaDadosParticipante(const std::string& pChavePar) {
  TDadosParticipante dados;
  try {
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "SELECT par_razaosocial, par_nomefantasia \n"
          "  FROM participante \n"
          " WHERE par_chave = :par_chave");
      q->Params().ParamByName("par_chave").SetAsString(pChavePar);
      q->Open();
      if (!q->Eof()) {
        dados.RazaoSocial = q->Fields(0).IsNull() ? "" : q->Fields(0).AsString();
        dados.NomeFantasia = q->Fields(1).IsNull() ? "" : q->Fields(1).AsString();
      }
      q->Close();
    });
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaDadosParticipante", e);
  }
  return dados;
}

bool TServicoCarga::ImportaUnidadeFederativa(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaLugarLegado(*this, "ImportaUnidadeFederativa", pTabela, pArquivo,
                            {"Uf_Chave", " Chave do país não localizada para UF (", "Uf_Nome", "Uf_Sigla"});
}

bool TServicoCarga::ImportaCidade(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaLugarLegado(
      *this, "ImportaCidade", pTabela, pArquivo,
      {"Cid_Chave", " Chave do Unidade Federativa (UF) não localizada para cidade (", "Cid_Nome", nullptr});
}

bool TServicoCarga::ImportaPeriodo(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada(
      "ImportaPeriodo", pTabela, pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        if (MembroTextoCarga(&pLinha, "Per_Codigo").empty())
          SubstituiMembroCarga(pLinha, "Per_Codigo",
                               TJSONUtil::SetStr(InicioCarga(MembroTextoCarga(&pLinha, "Per_Nome"), 2)));
        return true;
      });
}

bool TServicoCarga::ImportaFuncionalidade(const std::string& pTabela, const TArquivo* pArquivo) {
  return ImportaTabelaMapeada("ImportaFuncionalidade", pTabela, pArquivo,
                              [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                // The POS's own functionalities are never the back office's.
                                TJSONUtil::Add(&pLinha, "fun_interna", TJSONUtil::SetBool(false));
                                return true;
                              });
}

void RegistraImportadoresLegadoUsuarios() {
  TServicoCarga::RegistraImportadorMetodo("ImportaUsuario", &TServicoCarga::ImportaUsuario);
  TServicoCarga::RegistraImportadorMetodo("ImportaUnidadeFederativa", &TServicoCarga::ImportaUnidadeFederativa);
  TServicoCarga::RegistraImportadorMetodo("ImportaCidade", &TServicoCarga::ImportaCidade);
  TServicoCarga::RegistraImportadorMetodo("ImportaPeriodo", &TServicoCarga::ImportaPeriodo);
  TServicoCarga::RegistraImportadorMetodo("ImportaFuncionalidade", &TServicoCarga::ImportaFuncionalidade);
  for (const char* simples : {"ImportaPais", "ImportaFeriado", "ImportaGabarito", "ImportaOmnichannel",
                              "ImportaUnidadeNegocio", "ImportaTipoDeEndereco", "ImportaTipoDeEntrega"})
    TServicoCarga::RegistraImportadorMapeado(simples);
}

}  // namespace vx::dataload
