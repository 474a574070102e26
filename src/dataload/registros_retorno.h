#pragma once
// The records that travel in the middleware's replies: one zipped data file, the answer of
// a table query and one bank-slip number, with their JSON forms.
#include <cstdint>
#include <memory>
#include <string>

#include "core/json/json_util.h"
#include "core/vexoll_list.h"
#include "core/vexoll_object.h"

namespace vx::dataload {

class TRespostaArquivoCarga;

// A zipped data file. MD5 is the back office's digest of it, carried along unchecked.
class TArquivo : public core::TVexollObject {
 public:
  std::string MD5;
  std::string Nome;
  std::string Base64;
  // When set, the Base64 text was left in this reply's file (and Base64 is empty).
  std::shared_ptr<TRespostaArquivoCarga> Resposta;
  // The rows the answer that brought the file announced ("QtdeRegistros"); -1: the file came
  // with no answer's count (handed over whole by its caller), so nothing is checked against it.
  int64_t QtdeRegistros = -1;
  // Why that count cannot prove the file whole (absent, not a number, negative); empty when
  // it can.
  std::string QtdeRegistrosFalha;
  // The table code of the query that brought the file and the start of the window it asked
  // for ("dd/mm/yyyy hh:nn:ss"; empty: none), so a file that proves short holds that window.
  int32_t Tabela = 0;
  std::string InicioJanela;
  // The Base64 text, here or in the reply's file, holds more than blanks.
  bool TemBase64() const;
};

// The answer of a table query: its row count and its file (none when no file came).
class TDadosRetornoRetaguarda : public core::TVexollObject {
 public:
  int32_t QtdeRegistros = 0;
  // Why "QtdeRegistros" is no count of rows (absent, not a whole number, negative, too big);
  // empty when it is one.
  std::string QtdeRegistrosFalha;
  std::shared_ptr<TArquivo> Arquivo;
};

class TRetornoTituloBancarioNossoNumero : public core::TVexollObject {
 public:
  std::string NossoNumero;
  std::string NossoNumeroFormatado;
};

struct TArquivoHelper {
  // "Chave", "Nome", "MD5", "Base64" (missing ones empty); none for no object.
  static std::shared_ptr<TArquivo> fromJSON(const core::TJSONValue* pJSONObj);
  // The items of the named array, null items skipped; none when the member is missing.
  static std::shared_ptr<core::TVexollList<TArquivo>> ListaFromJSON(const core::TJSONValue* pJSONObj,
                                                                      const std::string& pNomeArray);
  // "Nome" always; "MD5" and "Base64" when not blank.
  static core::TJSONValuePtr toJSON(const std::shared_ptr<TArquivo>& pArquivo);
  // The file's name and its bytes in Base64; compacted, a zip of it named ".zip".
  static std::shared_ptr<TArquivo> NewArquivo(const std::string& pArquivo, bool pCompactado);
};

struct TDadosConsultaRetaguardaHelper {
  // "Chave", "QtdeRegistros" (0 when it is no count, with the reason) and the object
  // "Arquivo"; none for no object.
  static std::shared_ptr<TDadosRetornoRetaguarda> fromJSON(const core::TJSONValue* pJSONObj);
  // "QtdeRegistros" and "Arquivo".
  static core::TJSONValuePtr toJSON(const std::shared_ptr<TDadosRetornoRetaguarda>& pDados);
  // An answer carrying the file as it is (not compacted).
  static std::shared_ptr<TDadosRetornoRetaguarda> MontaRetorno(const std::string& pArquivo, int32_t pQtdeRegistros);
};

struct TRetornoTituloBancarioNossoNumeroHelper {
  // One object's three members; none for no object.
  static std::shared_ptr<TRetornoTituloBancarioNossoNumero> fromJSON(const core::TJSONValue* pJSONObj);
  // One item per element of the array, in order.
  static std::shared_ptr<core::TVexollList<TRetornoTituloBancarioNossoNumero>> ListaFromJSONArray(
      const core::TJSONValue* pJSONArray);
  // The same for a named array member; none when it is missing.
  static std::shared_ptr<core::TVexollList<TRetornoTituloBancarioNossoNumero>> ListaFromJSON(
      const core::TJSONValue* pJSONObj, const std::string& pNomeLista);
  // "NossoNumero" and "NossoNumeroFormatado".
  static core::TJSONValuePtr toJSON(const std::shared_ptr<TRetornoTituloBancarioNossoNumero>& pRetorno);
  static core::TJSONValuePtr ListaToJSON(const core::TVexollList<TRetornoTituloBancarioNossoNumero>& pLista);
};

}  // namespace vx::dataload
