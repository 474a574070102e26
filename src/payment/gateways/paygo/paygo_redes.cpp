/*
 * Holds a table of card networks in memory and answers lookups by numeric code or by name. The
 * first lookup loads it from a pipe-separated text file, or from the built-in text when that file
 * cannot be read. One mutex guards the rows, the file name and the loaded flag; methods ending in
 * Locked expect the caller to hold it already. The closing functions are stateless helpers for
 * currency codes and key=value lines.
 */
#include "payment/gateways/paygo/paygo_redes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "platform/text.h"

namespace vx::payment::gateways::paygo {

namespace {

constexpr const char* kArquivoRedesPayGo = "RedesPayGo.txt";

// Blank lines in the middle are kept, but the empty piece after a final newline is not:
// "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> LinhasRedesPayGo(std::string_view pTexto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  while (inicio <= pTexto.size()) {
    std::size_t fim = pTexto.find('\n', inicio);
    if (fim == std::string_view::npos) fim = pTexto.size();
    std::string_view linha = pTexto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (fim < pTexto.size() || !linha.empty()) linhas.emplace_back(linha);
    inicio = fim + 1;
  }
  return linhas;
}

// On failure pTexto is left untouched. The error_code overload makes a bad path return false
// instead of throwing, and a directory is refused too.
bool LeArquivoRedesPayGo(const std::string& pArquivo, std::string& pTexto) {
  std::error_code erro;
  if (pArquivo.empty() || !std::filesystem::is_regular_file(pArquivo, erro)) return false;
  std::ifstream entrada(pArquivo, std::ios::binary);
  if (!entrada.is_open()) return false;
  std::ostringstream texto;
  texto << entrada.rdbuf();
  pTexto = texto.str();
  return true;
}

}  // namespace

TZUZiTEFPayGoTabelaRedes::TZUZiTEFPayGoTabelaRedes(std::string pFileName, std::string pResourceName)
    : FFileName(std::move(pFileName)), FResourceName(pResourceName.empty() ? "RedesPayGo" : std::move(pResourceName)) {}

std::string TZUZiTEFPayGoTabelaRedes::FileName() const {
  std::lock_guard lock(FMutex);
  return FFileName.empty() ? core::GetPathAtual() + "/" + kArquivoRedesPayGo : FFileName;
}

// An empty name is accepted and brings back the default path. Clearing FLoaded makes the next
// lookup read the new file; setting the name already in force changes nothing.
void TZUZiTEFPayGoTabelaRedes::SetFileName(const std::string& pFileName) {
  // FileName() takes FMutex itself, so it has to run before the lock below.
  const std::string atual = FileName();
  if (pFileName == atual) return;
  std::error_code erro;
  if (!pFileName.empty() && !std::filesystem::exists(pFileName, erro))
    throw EZUZiTEFErro("Arquivo: " + pFileName + " não encontrado");
  std::lock_guard lock(FMutex);
  FFileName = pFileName;
  FLoaded = false;
}

bool TZUZiTEFPayGoTabelaRedes::Loaded() const {
  std::lock_guard lock(FMutex);
  return FLoaded;
}

void TZUZiTEFPayGoTabelaRedes::Load() {
  std::lock_guard lock(FMutex);
  LoadLocked();
}

void TZUZiTEFPayGoTabelaRedes::LoadLocked() {
  // The parser only appends, so without this a reload would repeat the rows.
  FRedes.clear();
  std::string texto;
  // The path is worked out here because FileName() would lock FMutex again. A readable but empty
  // file counts as read: the built-in text is not used and the table stays empty.
  if (!LeArquivoRedesPayGo(FFileName.empty() ? core::GetPathAtual() + "/" + kArquivoRedesPayGo : FFileName, texto))
    texto = kRedesPayGo;
  LoadFromStringListLocked(LinhasRedesPayGo(texto));
  FLoaded = true;
}

bool TZUZiTEFPayGoTabelaRedes::LoadFromFile() {
  std::string texto;
  if (!LeArquivoRedesPayGo(FileName(), texto)) return false;
  LoadFromStringList(LinhasRedesPayGo(texto));
  return true;
}

bool TZUZiTEFPayGoTabelaRedes::LoadFromResource() {
  LoadFromStringList(LinhasRedesPayGo(kRedesPayGo));
  return true;
}

void TZUZiTEFPayGoTabelaRedes::LoadFromStringList(const std::vector<std::string>& pLinhas) {
  std::lock_guard lock(FMutex);
  LoadFromStringListLocked(pLinhas);
}

// Appends one row per usable line. "5|A|B|x" gives code 5, names A and B, CodSATCFe 999 since "x"
// is no number, and no CNPJ.
void TZUZiTEFPayGoTabelaRedes::LoadFromStringListLocked(const std::vector<std::string>& pLinhas) {
  for (const std::string& linha : pLinhas) {
    if (!linha.empty() && linha[0] == '#') continue;
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (;;) {
      const std::size_t barra = linha.find('|', inicio);
      partes.push_back(linha.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio));
      if (barra == std::string::npos) break;
      inicio = barra + 1;
    }
    // Blank lines end here as well, since they split into a single empty part.
    if (partes.size() < 4) continue;
    auto rede = std::make_shared<TZUZiTEFPayGoRede>();
    if (!core::TryStrToInt(partes[0], rede->Codigo)) continue;
    rede->NomeTrad = platform::Trim(partes[1]);
    rede->NomePGWeb = platform::Trim(partes[2]);
    if (!core::TryStrToInt(partes[3], rede->CodSATCFe)) rede->CodSATCFe = 999;
    // A hand-made file may leave out the last column: the network is still named.
    if (partes.size() > 4) rede->CNPJ = partes[4];
    FRedes.push_back(std::move(rede));
  }
}

void TZUZiTEFPayGoTabelaRedes::Add(std::shared_ptr<TZUZiTEFPayGoRede> pRede) {
  std::lock_guard lock(FMutex);
  FRedes.push_back(std::move(pRede));
}

int TZUZiTEFPayGoTabelaRedes::Count() const {
  std::lock_guard lock(FMutex);
  return static_cast<int>(FRedes.size());
}

// An index out of range, negative ones included, throws std::out_of_range. The shared pointer
// keeps the row alive even if a reload clears the table.
std::shared_ptr<const TZUZiTEFPayGoRede> TZUZiTEFPayGoTabelaRedes::Objects(int pIndice) const {
  std::lock_guard lock(FMutex);
  return FRedes.at(static_cast<std::size_t>(pIndice));
}

// With duplicate codes the first row loaded wins; an unknown code gives nullptr.
std::shared_ptr<const TZUZiTEFPayGoRede> TZUZiTEFPayGoTabelaRedes::Find(int32_t pCodigo) {
  std::lock_guard lock(FMutex);
  if (!FLoaded) LoadLocked();
  for (const auto& rede : FRedes)
    if (rede->Codigo == pCodigo) return rede;
  return nullptr;
}

// Case and outer spaces in pNome are ignored. Row names were trimmed when parsed, so they only
// need upper-casing here.
std::shared_ptr<const TZUZiTEFPayGoRede> TZUZiTEFPayGoTabelaRedes::FindPGWeb(const std::string& pNome) {
  const std::string nome = platform::UpperAscii(platform::Trim(pNome));
  std::lock_guard lock(FMutex);
  if (!FLoaded) LoadLocked();
  for (const auto& rede : FRedes)
    if (platform::UpperAscii(rede->NomePGWeb) == nome) return rede;
  return nullptr;
}

TZUZiTEFPayGoTabelaRedes& TabelaRedes() {
  static TZUZiTEFPayGoTabelaRedes tabela;
  return tabela;
}

uint16_t MoedaToISO4217(uint8_t pMoeda) {
  switch (pMoeda) {
    case 0: return 986;
    case 1: return 840;
    case 2: return 978;
    default: return pMoeda;
  }
}

// Undoes MoedaToISO4217 for each uint8_t value: 0 becomes 986 and returns to 0, 3 stays 3 both
// ways. Other numbers above 255 keep only the remainder, so 826 gives 58.
uint8_t ISO4217ToMoeda(uint16_t pISO) {
  switch (pISO) {
    case 986: return 0;
    case 840: return 1;
    case 978: return 2;
    default: return static_cast<uint8_t>(pISO % 256);
  }
}

// Splits at the first '=', so "a=b=c" gives "a" and "b=c", and "a=" is valid with an empty value.
// Without '=' or with an empty key it returns false, both outputs cleared.
bool ParseKeyValue(const std::string& pLinha, std::string& pChave, std::string& pValor) {
  pChave.clear();
  pValor.clear();
  const std::size_t igual = pLinha.find('=');
  if (igual == std::string::npos || igual == 0) return false;
  pChave = pLinha.substr(0, igual);
  pValor = pLinha.substr(igual + 1);
  return true;
}

}  // namespace vx::payment::gateways::paygo
