#pragma once
// TZUZiCHQModelos: where each bank's cheque puts the amount, the amount in words, the
// payee, the city and the date, one row per bank code, read from the "Formato" section of a
// layout file in the form of Bematech's "BemaFi32.ini"; without a file, the built-in rows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx::devices {

// Lines are printer lines from the top of the cheque; columns are in the layout file's unit.
// The date shares the city's line.
struct TZUZiCHQModeloBanco {
  int32_t fsLinhaExtenso1 = 0;
  int32_t fsLinhaExtenso2 = 0;
  int32_t fsLinhaLocal = 0;
  int32_t fsLinhaValor = 0;
  int32_t fsLinhaFavorecido = 0;
  int32_t fsColunaExtenso1 = 0;
  int32_t fsColunaExtenso2 = 0;
  int32_t fsColunaLocal = 0;
  int32_t fsColunaMes = 0;
  int32_t fsColunaValor = 0;
  int32_t fsColunaDia = 0;
  int32_t fsColunaFavorecido = 0;
  int32_t fsColunaAno = 0;
  std::string fsBanco;
};

class TZUZiCHQModelos {
 public:
  // An empty path means the program folder's "BemaFi32.ini".
  const std::string& ArquivoBemaFiINI() const { return fsArquivoBemaFiINI; }
  // A file that does not exist fails with "Arquivo <path> não encontrado."; a file that
  // cannot be read leaves the previous path, the table holding the fallback rows.
  void SetArquivoBemaFiINI(const std::string& pArquivo);
  // Loads the table again. A reading error is raised after the table holds the fallback
  // rows, so a caller that catches it still has a usable table.
  void CarregaBemaFiINI();
  // The bank's row, else bank 000's; loads the table when it is empty. A code that is no
  // number fails with the conversion error.
  std::optional<TZUZiCHQModeloBanco> AchaModeloBanco(const std::string& pBanco);

  void Add(const TZUZiCHQModeloBanco& pLinha) { fsLinhas.push_back(pLinha); }
  void Insert(std::size_t pIndice, const TZUZiCHQModeloBanco& pLinha);
  std::size_t Count() const { return fsLinhas.size(); }
  const TZUZiCHQModeloBanco& operator[](std::size_t pIndice) const { return fsLinhas.at(pIndice); }
  TZUZiCHQModeloBanco& operator[](std::size_t pIndice) { return fsLinhas.at(pIndice); }

 private:
  std::vector<TZUZiCHQModeloBanco> fsLinhas;
  std::string fsArquivoBemaFiINI;
};

}  // namespace vx::devices
