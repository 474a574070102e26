// The importer of the POS users: levels, permissions, the partner each user is, and the
// search text of the front end.
#include <rapidjson/document.h>

#include <utility>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

using core::TJSONUtil;

namespace {

// The permissions whose place in a user's permission text is known here (from 1).
struct TPermissaoUsuario {
  const char* Nome;
  // Counted from 1 because PermissaoUsuarioCarga subtracts 1 before indexing: 10 reads index 9 of
  // the text. An entry of 0 would wrap that unsigned subtraction.
  size_t Posicao;
};
constexpr TPermissaoUsuario kPermissoesUsuario[] = {{"Vender", 10}};

// The places of the user's references in the importer's list.
constexpr size_t kReferenciaUsuarioFilial = 1, kReferenciaUsuarioParticipante = 2;

}  // namespace

// False covers three cases: the table was already imported, no file came back, or the import of
// the file failed. A caller cannot take it as an error by itself.
bool TServicoCargaConfiguracao::ImportaUsuario() {
  const TImportadorCarga& importador = Importador("Usuario");
  if (GetTabelaImportou(importador.Codigo)) return false;
  const auto arquivo = ConsultaDadosRetaguarda(
      GetCodigoConsultaRetaguardaNovoPOS(), importador.Codigo, "",
      MontaParametros("", "", GetValorChaveUsuario(), "str_Apeusu", "", "", 0, GetDataParaInicioDaCarga()), 1);
  const bool resultado = arquivo && ImportaArquivoUsuario(arquivo.get());
  // Runs whatever resultado is, a null arquivo included, so the table is marked as concluded even
  // when nothing was imported.
  TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(std::string(importador.Tabela));
  return resultado;
}

// Gives the key that goes with str_Apeusu in the query: "VEXOLL" while PrimeiraCarga() is zero or
// negative, an empty text afterwards.
std::string TServicoCargaConfiguracao::GetValorChaveUsuario() {
  return core::TInicializadorWSLocal::GetDadosAmbiente()->PrimeiraCarga() <= 0 ? "VEXOLL" : "";
}

// The callback handles one row at a time: it settles the permissions, checks the participant,
// builds the search text and then swaps the row for its trimmed form. Returning false refuses the
// row, returning true lets it go on. pIds must reach index 2, the highest reference read here.
bool TServicoCargaConfiguracao::ImportaArquivoUsuario(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("Usuario");
  return ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // A copy that can be changed: the laboratory branch edits it, and the edited text feeds both
    // the Vender test and the member written back into the row.
    std::string permissoes = MembroTextoCarga(&pLinha, "UsuarioPermissoes");
    const std::string nivel = MembroTextoCarga(&pLinha, "UsuarioNivel");
    const std::string participante = MembroTextoCarga(&pLinha, "UsuarioParticipanteChave");
    const bool ativo = TJSONUtil::GetBool(&pLinha, "UsuarioAtivo", true);
    // Done before the participant check, so a level 9 row passes its key on even if the row itself
    // is refused further down.
    if (nivel == "9") {
      TrataChaveUsuarioVexoll(MembroTextoCarga(&pLinha, "UsuarioChave"));
      // A laboratory's administrator may do everything.
      if (core::TInicializadorWSLocal::GetDadosAmbiente()->BaseForcadaLaboratorio())
        for (char& c : permissoes)
          if (c == 'N') c = 'S';
    }
    // Must come after the N to S change above: in a laboratory, a level 9 user with "N" in place
    // 10 is already read as "S" here.
    const bool vender = Permite("Vender", permissoes, nivel);
    // An id of 0 means the participant reference was not resolved. The row is noted as an
    // inconsistency and left out.
    if (pIds[kReferenciaUsuarioParticipante] == 0) {
      // Kept under the user's own key: the retry asks the user again, not a user keyed as
      // the participant that was missing.
      TrataInconsistencia(&pLinha, std::string(importador.Tabela), "Participante não encontrado [" + participante + "]",
                          'R', std::string(importador.ChaveFalha));
      return false;
    }
    // The names are looked up by the participant's key, not by the id in pIds. If the lookup finds
    // nothing, both names stay empty and the search text is built without them.
    TDadosParticipante dados;
    RetornaDadosParticipante(participante, dados);
    // Built while pLinha still holds the members as received, since the move below replaces the
    // whole row.
    const std::string busca =
        MontaBuscaUsuario(MembroTextoCarga(&pLinha, "UsuarioApelido"), dados.RazaoSocial, dados.NomeFantasia,
                          MembroTextoCarga(&pLinha, "UsuarioMatricula"),
                          std::to_string(pIds[kReferenciaUsuarioFilial]), ativo, vender);
    // Every member goes to the writer as its trimmed text, converted there by its column.
    auto nova = LinhaTextosAparadosCarga(
        pLinha,
        [&](const std::string& pNome, std::string pValor) { return pNome == "UsuarioPermissoes" ? permissoes : pValor; },
        true);
    pLinha = std::move(*nova);
    // Added after the move because anything put in the old row would be lost with it.
    TJSONUtil::Add(&pLinha, "UsuarioBusca", TJSONUtil::SetStr(busca));
    return true;
  });
}

// Rewrites the key and level of the fixed row UsuarioId = 2, whatever user the incoming row
// describes. If that row does not exist, the UPDATE changes nothing and raises no error.
void TServicoCargaConfiguracao::TrataChaveUsuarioVexoll(const std::string& pUsuChave) {
  ExecutaRotina("TrataChaveUsuarioVexoll", "Usuario", [&] {
    auto q = FDB->NewQuery();
    q->SQL().SetText("UPDATE Usuario SET UsuarioChave = :chave, UsuarioNivel = :nivel WHERE UsuarioId = 2");
    q->Params().ParamByName("chave").SetAsString(pUsuChave);
    q->Params().ParamByName("nivel").SetAsString("0");
    q->ExecSQL();
  });
}

// Looks the name up without regard to case, then reads the one letter at its place. For Vender,
// "NNNNNNNNNS" has 10 characters, so index 9 gives "S" and the answer is true. With only 8
// characters the size test gives an empty value, where substr would throw, and the answer falls to
// pNivelConcede.
bool PermissaoUsuarioCarga(const std::string& pPermissao, const std::string& pUsuPermissoes, bool pNivelConcede) {
  for (const auto& p : kPermissoesUsuario) {
    if (core::LowerCase(p.Nome) != core::LowerCase(pPermissao)) continue;
    const std::string valor =
        pUsuPermissoes.size() < p.Posicao ? std::string() : core::Trim(pUsuPermissoes.substr(p.Posicao - 1, 1));
    // The letters are compared with case, so a lower case "s" does not grant. pNivelConcede grants
    // whatever the letter is.
    return valor == "S" || valor == "A" || pNivelConcede;
  }
  // A name that is not in kPermissoesUsuario is refused, even when pNivelConcede is true.
  return false;
}

// The level is accepted but not used: false is passed on, so the letter in the permission text
// alone decides.
bool TServicoCargaConfiguracao::Permite(const std::string& pPermissao, const std::string& pUsuPermissoes,
                                        const std::string&) {
  return PermissaoUsuarioCarga(pPermissao, pUsuPermissoes, false);
}

// Clears pDados first, so a key with no participant returns empty names and nothing left over from
// an earlier row.
void TServicoCargaConfiguracao::RetornaDadosParticipante(const std::string& pChavePar, TDadosParticipante& pDados) {
  pDados = TDadosParticipante();
  try {
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "SELECT ParticipanteRazaoSocial, ParticipanteNomeFantasia FROM Participante WHERE ParticipanteChave = :chave");
    q->Params().ParamByName("chave").SetAsString(pChavePar);
    q->Open();
    if (!q->Eof()) {
      pDados.RazaoSocial = q->Fields(0).IsNull() ? "" : q->Fields(0).AsString();
      pDados.NomeFantasia = q->Fields(1).IsNull() ? "" : q->Fields(1).AsString();
    }
    q->Close();
  } catch (const std::exception& e) {
    // Cleared again because the failure may come after the first name was filled, which would
    // leave half a result.
    pDados = TDadosParticipante();
    FalhaOperacao("RetornaDadosParticipante", e, "Usuario");
  }
}

// Wraps TextoBuscaUsuario, asking for no upper case, and turns a failure into an empty search text
// once it is reported.
std::string TServicoCargaConfiguracao::MontaBuscaUsuario(const std::string& pUsuApelido, const std::string& pUsuParNome,
                                                         const std::string& pUsuParSobrenome,
                                                         const std::string& pUsuMatricula, const std::string& pUsuFilId,
                                                         bool pUsuAtivo, bool pPermiteVender) {
  try {
    return TextoBuscaUsuario(pUsuApelido, pUsuParNome, pUsuParSobrenome, pUsuMatricula, pUsuFilId, pUsuAtivo,
                             pPermiteVender, false);
  } catch (const std::exception& e) {
    FalhaOperacao("MontaBuscaUsuario", e, "Usuario");
    return "";
  }
}

// Joins the cleaned text, its split words and the marks to be searched by. For branch "3", an
// active user who may sell gets " Fts3Fts FtsAtivoFts FtsControladoFts" at the end.
std::string TServicoCargaConfiguracao::TextoBuscaUsuario(const std::string& pUsuApelido, const std::string& pUsuParNome,
                                                         const std::string& pUsuParSobrenome,
                                                         const std::string& pUsuMatricula, const std::string& pUsuFilId,
                                                         bool pUsuAtivo, bool pPermiteVender, bool pMaiusculas) {
  std::string texto =
      pUsuApelido + "\r\n" + pUsuParNome + "\r\n" + pUsuParSobrenome + "\r\n" + SeparaTiposDeCaracteres(pUsuMatricula) +
      "\r\n";
  texto = RetiraAcento(ChrEspeciais(), pMaiusculas, texto);
  // "<BR>" has to be replaced before "<" and ">": in the other order "A<BR>B" would become "A BR
  // B" and leave BR behind as a word.
  for (const char* tag : {"\r\n", "<BR>", "<", ">"}) texto = TrocaTextoCarga(texto, tag, " ");
  std::string busca = texto + " FtsTodosFts " + SplitPalavras(texto) + " Fts" + pUsuFilId + "Fts";
  if (pUsuAtivo) busca += " FtsAtivoFts";
  if (pPermiteVender) busca += " FtsControladoFts";
  return busca;
}

}  // namespace vx::dataload
