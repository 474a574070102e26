/*
 * Loads the local ini into a settings record and writes the database connection back to it.
 * Loading fills a separate record and hands it to the holder once complete; BancodeDadosPOS then
 * copies the connection fields out, and GravarIni puts them over the file's current text. The
 * password is deciphered on the way in and enciphered on the way out, and a stored text that fails
 * to decipher travels in the record so that a save can return it. The holder's mutex guards the
 * pointer, not the record's fields.
 */
#include "core/settings/ini_ws_local.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

#include "core/config/cfg_banco_de_dados.h"
#include "core/security/config_cipher.h"
#include "core/security/security.h"
#include "core/settings/ini_file.h"
#include "core/settings/log_writer.h"
#include "core/settings/paths.h"

namespace vx::core {

namespace {

constexpr const char* kSenhaPadraoEmbutida = "m2rt9x5b@DBA";

// Every start reads the ini more than once; one line per file and stored text is enough.
bool PrimeiraVez(const std::string& pArquivo, const std::string& pTexto) {
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::string>> vistos;
  std::lock_guard lock(mutex);
  // Keyed by file and text: the same undeciphered password gives true, then false on the next
  // load, and true again once the stored text changes.
  return vistos.emplace(pArquivo, pTexto).second;
}

}  // namespace

std::string SenhaPadraoBancoDados() {
  // A variable that is set but empty counts as unset.
  if (const char* v = std::getenv(kVarSenhaBanco); v && *v) return v;
  return kSenhaPadraoEmbutida;
}

TIniWSLocal::TIniWSLocal() : FIniGuardaLocal(std::make_shared<TIniGuardaLocal>()) {}

std::shared_ptr<TIniGuardaLocal> TIniWSLocal::IniGuardaLocal() {
  std::lock_guard lock(mutex_);
  // Covers a null given to SetObjGuardaLocal, so callers can use the result without a check.
  if (!FIniGuardaLocal) FIniGuardaLocal = std::make_shared<TIniGuardaLocal>();
  return FIniGuardaLocal;
}

void TIniWSLocal::SetObjGuardaLocal(std::shared_ptr<TIniGuardaLocal> Value) {
  std::lock_guard lock(mutex_);
  FIniGuardaLocal = std::move(Value);
}

std::shared_ptr<TCfgBancodeDados> TIniWSLocal::BancodeDadosPOS() {
  // This reference keeps the record alive during the copies even if another thread replaces it in
  // the holder.
  const auto g = IniGuardaLocal();
  auto cfg = std::make_shared<TCfgBancodeDados>();
  cfg->Tipo = enums::bdPostgreSQL;
  cfg->Host = g->host;
  cfg->Porta = g->porta;
  cfg->Database = g->database;
  cfg->Usuario = g->usuario;
  cfg->Senha = g->senha;
  return cfg;
}

std::shared_ptr<TIniWSLocal> TIniWSLocalHelper::CarregarIni() {
  return CarregarIni(GetPathAtual() + "/" + kArquivoIniWSLocal);
}

std::shared_ptr<TIniWSLocal> TIniWSLocalHelper::CarregarIni(const std::string& pArquivo) {
  auto result = std::make_shared<TIniWSLocal>();
  auto g = std::make_shared<TIniGuardaLocal>();
  // Defaults only when there is no file: one that cannot be read raises its reason instead.
  const TIniFile ini(pArquivo);
  if (!ini.Existe()) {
    // Only the connection has defaults here: the scale values stay 0 without a file.
    g->host = "localhost";
    g->database = "vexollpos";
    g->usuario = "vexollpos";
    g->senha = SenhaPadraoBancoDados();
    g->porta = "5432";
    result->SetObjGuardaLocal(g);
    return result;
  }
  // Read first because it picks the default database name: NovoPOS=1 without a database key gives
  // "pos", while a key that is present wins, even when empty.
  g->NovoPOS = ini.ReadBool("Geral", "NovoPOS", false);
  const std::string databasePadrao = g->NovoPOS ? "pos" : "vexollpos";
  g->host = ini.ReadString("BancoDados", "host", "localhost");
  g->database = ini.ReadString("BancoDados", "database", databasePadrao);
  g->usuario = ini.ReadString("BancoDados", "usuario", "vexollpos");
  std::string erro;
  const std::string senhaGravada = ini.ReadString("BancoDados", "senha", "");
  if (!TryDescriptografaTextoSegur(senhaGravada, g->senha, erro)) {
    // Never take the failure's text for the password; the default applies below, and the
    // stored text is kept for writing back.
    if (PrimeiraVez(pArquivo, senhaGravada))
      RegistraLog("[BancoDados] senha de " + pArquivo + " não pôde ser decifrada (" + erro +
                  "); usando a senha padrão e mantendo o valor gravado. A variável de ambiente " + kVarSenhaInterna +
                  " pode estar ausente ou diferente da instalação que gravou o arquivo.");
    g->senha.clear();
    g->senhaNaoDecifrada = senhaGravada;
  }
  g->porta = ini.ReadString("BancoDados", "portabanco", "5432");
  // Flags must be integers: versao_beta=1 turns it on, but versao_beta=true does not convert and
  // gives false.
  g->VersaoBeta = ini.ReadBool("Geral", "versao_beta", false);
  g->GerarTrace = ini.ReadBool("Geral", "gerar_trace", false);
  g->FaixaVariacaoPeso = ini.ReadFloat("Balanca", "FaixaVariacaoPeso", 0.009);
  g->NumeroLeituraEstabilidadePeso = ini.ReadInteger("Balanca", "NumeroLeituraEstabilidadePeso", 4);
  // A partly numeric text is rejected whole: "30s" gives 60, not 30.
  g->TimeOutLeitura = ini.ReadInteger("Balanca", "TimeOutLeitura", 60);
  g->PermitirMultiplasInstancias = ini.ReadBool("Geral", "permitir_instancias", false);
  if (g->senha.empty()) g->senha = SenhaPadraoBancoDados();
  g->DataHoraInicialRefazBusca = ini.ReadDateTime("Carga", "DataHoraInicialRefazBusca", 0);
  result->SetObjGuardaLocal(g);
  return result;
}

void TIniWSLocalHelper::GravarIni(TIniWSLocal& pIniWSLocal) { GravarIni(pIniWSLocal, kArquivoIniWSLocal); }

void TIniWSLocalHelper::GravarIni(TIniWSLocal& pIniWSLocal, const std::string& pArquivo) {
  const auto g = pIniWSLocal.IniGuardaLocal();
  // Starts from the file as it is now, so the other sections and comments survive the save.
  TIniFile ini(pArquivo);
  ini.WriteString("BancoDados", "host", g->host);
  ini.WriteString("BancoDados", "database", g->database);
  ini.WriteString("BancoDados", "usuario", g->usuario);
  // With the default still in use, the undeciphered text goes back unchanged; a different password
  // set since then is enciphered and replaces it.
  if (!g->senhaNaoDecifrada.empty() && g->senha == SenhaPadraoBancoDados())
    ini.WriteString("BancoDados", "senha", g->senhaNaoDecifrada);
  else
    ini.WriteString("BancoDados", "senha", CriptografaTextoSegur(g->senha));
  ini.WriteString("BancoDados", "portabanco", g->porta);
  // The writes above change memory only, so a value refused for a line break throws before the
  // file is touched.
  ini.UpdateFile();
}

}  // namespace vx::core
