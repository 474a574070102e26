#pragma once
// The local settings of "VexollWSLocal.ini": the POS database connection, the trace
// flags, the scale limits and the reload date. Other sections of the same file belong to
// the modules that read them and are kept as they are when the database section is written.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/datetime.h"

namespace vx::core {

class TCfgBancodeDados;

inline constexpr const char* kArquivoIniWSLocal = "VexollWSLocal.ini";
// Environment variable that replaces the built-in default database password (never logged).
inline constexpr const char* kVarSenhaBanco = "VEXOLL_SENHA_BANCO";

// The database password used when the ini holds none: VEXOLL_SENHA_BANCO when set and
// non-empty, else the built-in default.
std::string SenhaPadraoBancoDados();

struct TIniGuardaLocal {
  std::string host;
  std::string database;
  std::string usuario;
  std::string senha;  // plain in memory, enciphered in the file
  // The stored text of a password that did not decipher here (an ini carried over from another
  // installation). It is written back as it is while `senha` still holds the default that replaced it,
  // so that a start never destroys a password another pass phrase can still read.
  std::string senhaNaoDecifrada;
  std::string porta;
  bool VersaoBeta = false;
  bool GerarTrace = false;
  double FaixaVariacaoPeso = 0;
  std::int32_t NumeroLeituraEstabilidadePeso = 0;
  std::int32_t TimeOutLeitura = 0;
  platform::TDateTime DataHoraInicialRefazBusca;
  bool NovoPOS = false;
  bool PermitirMultiplasInstancias = false;
};

// Holder of the settings record.
class TIniWSLocal {
 public:
  TIniWSLocal();
  // The record; an empty one is made when there is none.
  std::shared_ptr<TIniGuardaLocal> IniGuardaLocal();
  void SetObjGuardaLocal(std::shared_ptr<TIniGuardaLocal> Value);
  // A new PostgreSQL configuration with the record's host, port, database, user and password.
  std::shared_ptr<TCfgBancodeDados> BancodeDadosPOS();

 private:
  std::mutex mutex_;
  std::shared_ptr<TIniGuardaLocal> FIniGuardaLocal;
};

class TIniWSLocalHelper {
 public:
  // Reads the program folder's "VexollWSLocal.ini"; the defaults when there is none. One that is
  // there but cannot be read raises EIniFileException with its name and the reason.
  static std::shared_ptr<TIniWSLocal> CarregarIni();
  static std::shared_ptr<TIniWSLocal> CarregarIni(const std::string& pArquivo);
  // Writes the [BancoDados] keys into "VexollWSLocal.ini" of the current folder.
  static void GravarIni(TIniWSLocal& pIniWSLocal);
  static void GravarIni(TIniWSLocal& pIniWSLocal, const std::string& pArquivo);
};

}  // namespace vx::core
