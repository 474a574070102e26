#pragma once
// What both PayGo gateways share: the table of card networks that turns the network an
// answer names into the acquirer data of the electronic invoice and SAT receipt, the
// currency numbers of the PayGo Web library, its "code=value" lines and its error class.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "payment/gateways/tef_erro.h"

namespace vx::payment::gateways::paygo {

// The built-in network table: a comment line, then one network a line, "|" between the
// columns and CR LF between the lines.
extern const std::string_view kRedesPayGo;

inline constexpr uint16_t MIN_PWINFO = 2;
inline constexpr uint16_t MAX_PWINFO = 49040;
inline constexpr uint8_t PWDAT_NONE = 0;

class EZUZiTEFPayGoWeb : public EZUZiTEFErro {
 public:
  using EZUZiTEFErro::EZUZiTEFErro;
  std::string ClassName() const override { return "EZUZiTEFPayGoWeb"; }
};

struct TZUZiTEFPayGoRede {
  int32_t Codigo = 0;
  std::string NomeTrad;
  std::string NomePGWeb;
  int32_t CodSATCFe = 0;
  std::string CNPJ;
};

// Loaded on the first lookup: "RedesPayGo.txt" beside the program replaces the built-in
// table whole. Lookups take the first match, so an earlier row wins over a later twin.
class TZUZiTEFPayGoTabelaRedes {
 public:
  explicit TZUZiTEFPayGoTabelaRedes(std::string pFileName = "", std::string pResourceName = "");

  // The program folder's "RedesPayGo.txt" unless another name was given.
  std::string FileName() const;
  // A different name of a file that does not exist is refused and the old name kept;
  // otherwise the next lookup reloads.
  void SetFileName(const std::string& pFileName);
  const std::string& ResourceName() const { return FResourceName; }
  bool Loaded() const;

  void Load();
  bool LoadFromFile();
  bool LoadFromResource();
  void LoadFromStringList(const std::vector<std::string>& pLinhas);
  void Add(std::shared_ptr<TZUZiTEFPayGoRede> pRede);
  int Count() const;
  std::shared_ptr<const TZUZiTEFPayGoRede> Objects(int pIndice) const;

  std::shared_ptr<const TZUZiTEFPayGoRede> Find(int32_t pCodigo);
  std::shared_ptr<const TZUZiTEFPayGoRede> FindPGWeb(const std::string& pNome);

 private:
  void LoadLocked();
  void LoadFromStringListLocked(const std::vector<std::string>& pLinhas);

  mutable std::mutex FMutex;
  std::string FFileName;
  std::string FResourceName;
  bool FLoaded = false;
  std::vector<std::shared_ptr<TZUZiTEFPayGoRede>> FRedes;
};

// The one table of the process.
TZUZiTEFPayGoTabelaRedes& TabelaRedes();

// Currency index (0 real, 1 dollar, 2 euro) to its ISO 4217 number and back.
uint16_t MoedaToISO4217(uint8_t pMoeda);
uint8_t ISO4217ToMoeda(uint16_t pISO);

// "code=value": the key before the first "=", the value after it; false (both empty) when
// there is no "=" or no key.
bool ParseKeyValue(const std::string& pLinha, std::string& pChave, std::string& pValor);

}  // namespace vx::payment::gateways::paygo
