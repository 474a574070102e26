#pragma once
// What the sources of the load engine share and nobody else needs.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json_util.h"
#include "core/vexoll_exception.h"

namespace vx::core {
class TCfgBancodeDados;
class TConexaoVexollPOSBancoDAO;
}  // namespace vx::core

namespace vx::dataload {

inline constexpr const char* kLogCarga = "TServicoCarga.log";
// Every temporary folder of the load (an answer kept, its files unpacked) starts with this, so
// clean-up never leaves it.
inline constexpr const char* kPrefixoPastaCarga = "vxcarga";
inline constexpr const char* kFalhaConsultaCarga =
    "Erro ao realizar consulta de dados no Middleware Matriz \"CONNECTION FAILED\".";

// A table's answer that came but does not prove itself whole: no failed connection, and no
// structural failure either, as the other tables of the run are still asked and written.
class TCargaIncompleta : public core::TVexollException {
 public:
  using core::TVexollException::TVexollException;
};

// The middleware's answer came but cannot be read (its archive broken or not written, its files
// no lists of rows).
class TRespostaIlegivelCarga : public core::TVexollException {
 public:
  using core::TVexollException::TVexollException;
};

// Why an answer does not prove its table whole: the count's fault (pFalhaQuantidade, empty
// when the count is one), else pDistintas distinct rows of pRecebidas against the count.
std::string MotivoRespostaIncompleta(const std::string& pFalhaQuantidade, int64_t pAnunciadas, int64_t pRecebidas,
                                     int64_t pDistintas);

// What the reading thread of an answer (TServicoCargaClass::FAoLerArquivo) makes of each file
// ahead of the writing thread, handed over in the files' order. A file is told by its first
// row: out of step, nothing more is handed over, and the writing thread reads for itself.
template <class T>
class TAntecipacaoArquivosCarga {
 public:
  // The reading thread, once per file in the files' order.
  void Poe(const core::TJSONValue* pPrimeira, T pFeito) {
    const std::lock_guard<std::mutex> trava(FTrava);
    if (!FDesligado) FFeitos.emplace_back(pPrimeira, std::move(pFeito));
  }
  // The writing thread, once per file in the same order; none when nothing was made ahead.
  std::optional<T> Toma(const core::TJSONValue* pPrimeira) {
    const std::lock_guard<std::mutex> trava(FTrava);
    if (FDesligado || FFeitos.empty()) return std::nullopt;
    if (FFeitos.front().first != pPrimeira) {
      FDesligado = true;
      FFeitos.clear();
      return std::nullopt;
    }
    // Swapped out, not moved: GCC takes a move out of a T holding an optional for a read of
    // one never made (-Wmaybe-uninitialized).
    std::optional<T> feito(std::in_place);
    std::swap(*feito, FFeitos.front().second);
    FFeitos.pop_front();
    return feito;
  }

 private:
  std::mutex FTrava;
  std::deque<std::pair<const core::TJSONValue*, T>> FFeitos;
  bool FDesligado = false;
};

// A new POS connection from the settings.
std::shared_ptr<core::TConexaoVexollPOSBancoDAO> NovaConexaoCarga(const core::TCfgBancodeDados& pCfg);
// An importer's own connection: while a run goes on (TConexoesRunCarga), one an importer
// before it left open and idle, or a new one; kept for the next importer when let go.
std::shared_ptr<core::TConexaoVexollPOSBancoDAO> ConexaoImportadorCarga(const core::TCfgBancodeDados& pCfg);
// The span of a run: the connections kept meanwhile are closed when the last span ends.
class TConexoesRunCarga {
 public:
  TConexoesRunCarga();
  ~TConexoesRunCarga();
  TConexoesRunCarga(const TConexoesRunCarga&) = delete;
  TConexoesRunCarga& operator=(const TConexoesRunCarga&) = delete;
};
// For a side connection of the load, whose statements take their keys or ids as one list
// parameter: planned for each call with the list's values, the planner weighs every element
// against the column's statistics, which took longer than the look-ups themselves (a few
// milliseconds a thousand keys); planned without them it takes the same index for any list.
void PlanosGenericosCarga(core::TConexaoVexollPOSBancoDAO& pDB);
// The text of a row member (name, lower-case or upper-case form); empty when absent or null.
std::string MembroTextoCarga(const core::TJSONValue* pJSON, const std::string& pMembro);
// The settings are loaded and [Geral] versao_beta is off: details and information texts go
// to the load log, and errors are not kept in the database.
bool CargaRegistraDetalhes();
// Upper or lower case of ASCII and of the Latin-1 letters, accents kept.
std::string CaixaLatinaCarga(std::string pTexto, bool pMaiuscula);
// The longest word start (in characters) the search texts hold: a word gives its starts of 1
// to all but one character, up to this many, so that a text's search text grows with its
// length and not with its square. Words typed at the POS are far shorter; a longer word is
// still found whole, as the text it came from is in the search text too.
inline constexpr size_t kInicioMaximoBusca = 64;
// Whether a word's starts are given already by the word walked before it in the search text's
// sorted list (the word is found inside it), in time linear in their lengths.
bool PalavraRepetidaBusca(std::string_view pAnterior, std::string_view pPalavra);
// The first pN characters (not bytes) of a UTF-8 text.
std::string InicioCarga(const std::string& pTexto, size_t pN);
// The member TJSONUtil::GetValue finds (the first of the name as given, else the first of its
// lower-case spelling, else of its upper-case one) whose value pCabe takes (any value when
// none is given), in one pass over the row: an absent name costs one pass, not three.
const core::TJSONValue* MembroCarga(const core::TJSONValue& pLinha, std::string_view pNome,
                                    bool (*pCabe)(const core::TJSONValue&) = nullptr);
// MembroTextoCarga by MembroCarga, written into pTexto (kept by the caller for the next row).
const std::string& TextoMembroCarga(const core::TJSONValue& pLinha, std::string_view pNome, std::string& pTexto);
// The members a row is read for, found in one pass over it: for each name the first member of
// the name as given, of its lower-case and of its upper-case spelling, so that each is then
// what MembroCarga finds. Valid until the row changes.
class TMembrosLinhaCarga {
 public:
  explicit TMembrosLinhaCarga(std::vector<std::string> pNomes);
  void Localiza(const core::TJSONValue& pLinha);
  // MembroCarga of the pIndice-th name.
  const core::TJSONValue* Membro(size_t pIndice, bool (*pCabe)(const core::TJSONValue&) = nullptr) const;
  // MembroTextoCarga of the pIndice-th name.
  std::string Texto(size_t pIndice) const;

 private:
  std::vector<std::string> FNomes;
  std::vector<std::array<const core::TJSONValue*, 3>> FAchados;
  // Rows mostly repeat the member names of the row before, in the same order: what the name
  // in each place matched there (the name's index, and a bit per spelling: as given, lower
  // case, upper case) is taken again when the name in that place is the same.
  struct TLugarMembro {
    std::string Nome;
    std::vector<std::pair<size_t, unsigned char>> Casamentos;
  };
  std::vector<TLugarMembro> FLugares;
};
// TJSONUtil::RemovePair in one pass over the row.
void RetiraMembroCarga(core::TJSONValue& pLinha, std::string_view pNome);
// Whether TJSONUtil::SetStr keeps pTexto as it is: all of it ASCII of the JSON texts' valid
// characters (nearly every text), so it can go into a row without the filter's copy.
bool TextoMantidoJSONCarga(std::string_view pTexto);
// A whole-number member; 0 when absent or not a whole number.
int64_t InteiroMembroCarga(const core::TJSONValue& pLinha, const std::string& pMembro);
// Every pDe (not empty) in pTexto replaced by pPara, left to right.
inline std::string TrocaTextoCarga(const std::string& pTexto, const std::string& pDe, const std::string& pPara) {
  std::string saida;
  size_t inicio = 0;
  for (size_t achado; (achado = pTexto.find(pDe, inicio)) != std::string::npos; inicio = achado + pDe.size())
    saida.append(pTexto, inicio, achado - inicio).append(pPara);
  return saida.append(pTexto, inicio, std::string::npos);
}
// A stored text the back office sends with its tabs and line feeds as "<TAB>" and "<BR>",
// perhaps closed by the "</script>" of the page it was edited in.
inline std::string TrocaMarcasTextoCarga(const std::string& pTexto) {
  return TrocaTextoCarga(TrocaTextoCarga(TrocaTextoCarga(pTexto, "<TAB>", "\t"), "<BR>", "\n"), "</script>", "");
}
// A carrier of the staff, told by "FUNCIONARIO" or "COLABORADOR" in its list text after its
// first character (a name that begins with the word does not count; the list text of an
// inactive carrier begins with "[", so there it always counts).
bool PortadorDeFuncionarioCarga(const std::string& pLista);
// A picture path (a Windows path mapped to this machine) that names no file here.
bool ImagemAusenteCarga(const std::string& pCaminho);
// Replaces a row member (under its name, lower-case or upper-case spelling) with pValor,
// appended at the end.
void SubstituiMembroCarga(core::TJSONValue& pLinha, const std::string& pMembro, core::TJSONValuePtr pValor);
// Replaces a text member with its upper-case form, accents kept.
void MaiusculaMembroCarga(core::TJSONValue& pLinha, const std::string& pMembro);
// A copy of a row whose members' names and values are trimmed, every value a JSON text (a
// null one "null"), so that the writer converts each by its column; pAjuste, when given,
// may change a value, knowing its trimmed name. pFiltra: the texts pass the filter of
// TJSONUtil::SetStr; else they are taken as they are.
using TAjusteTextoCarga = std::function<std::string(const std::string& pNome, std::string pValor)>;
core::TJSONValuePtr LinhaTextosAparadosCarga(const core::TJSONValue& pLinha, const TAjusteTextoCarga& pAjuste,
                                             bool pFiltra);
// Whether a user's permission text grants the named permission: false for a permission of
// no known place; else "S" or "A" at its place, or pNivelConcede.
bool PermissaoUsuarioCarga(const std::string& pPermissao, const std::string& pUsuPermissoes, bool pNivelConcede);
// The series rules of both schemas, over the members named (code, name, receipt flag,
// model, key, last document): code and name upper-cased, model 90 for a receipt series,
// and a last document number never lower than the local one (pUltimoLocal of the key).
struct TMembrosSerieCarga {
  const char *Codigo, *Nome, *Recibo, *Modelo, *Chave, *UltimoDocumento;
};
void AplicaRegrasSerieCarga(core::TJSONValue& pLinha, const TMembrosSerieCarga& pMembros,
                            const std::function<int64_t(const std::string& pChave)>& pUltimoLocal);
// The fiscal-nature rules of both schemas: the description capitalised, its accents
// restored and cut to 40 characters; with pRegraPreco, a blank price of a state CFOP of
// group 915 or 910 is added as "R".
void AplicaRegrasNaturezaCarga(core::TJSONValue& pLinha, const std::string& pDescricao, const std::string& pPreco,
                               const std::string& pCFOP, bool pRegraPreco);
// Whether the company's price rule applies: pMarca in its name after another word.
bool RegraPrecoEmpresaCarga(const std::string& pNomeEmpresa, const std::string& pMarca);

}  // namespace vx::dataload
