#pragma once
// The answer forms of the local JSON API: {"result": value} on success and
// {"error": message} on failure, the trace switch, and the helpers of a REST host in
// front of the same router (path splitting, form parameters, the API users).
#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_util.h"
#include "platform/datetime.h"

namespace vx::core {

// The router's answer: the body, or a file name when ServeFile.
struct TResponseInfo {
  std::string Text;
  bool ServeFile = false;
};

struct TResultErro {
  int32_t STATUS = 0;
  std::string MENSAGEM;
};

// The segments of a REST path: API family, transport, API name, method name.
using TArguments = std::vector<std::string>;

// One API user of the REST host.
struct TServerParams {
  std::string UserName;
  std::string Password;
  bool HasAuthentication = false;
};

// The ini section and keys of the API users: usuario1..usuario7 and senha1..senha7, the
// passwords enciphered with the configuration-value cipher as the database password is.
inline constexpr const char* kSecaoUsuariosAPI = "UsuariosAPI";
inline constexpr int kTotalUsuariosAPI = 7;

class TServerUtils {
 public:
  TServerUtils() = delete;

  // {"error": wsError}, the text cleaned as every JSON text is.
  static TResponseInfo Error2JSON(const std::string& wsError, bool pServeFile);
  static TResponseInfo Result2JSON(int32_t wsResult, bool pServeFile);
  static TResponseInfo Result2JSON(int64_t wsResult, bool pServeFile);
  static TResponseInfo Result2JSON(bool wsResult, bool pServeFile);
  // pServeFile: the text itself (a file name). pStringAsJSON: {"result": followed by the
  // text as it stands (it must be JSON already) and "}". Otherwise {"result": "text"}.
  static TResponseInfo Result2JSON(const std::string& wsResult, bool pStringAsJSON, bool pServeFile);
  static TResponseInfo Result2JSON(const char* wsResult, bool pStringAsJSON, bool pServeFile) {
    return Result2JSON(std::string(wsResult), pStringAsJSON, pServeFile);
  }
  static TResponseInfo Result2JSON(const char* wsResult, bool pServeFile) = delete;  // say which text form
  static TResponseInfo Result2JSON(platform::TDateTime wsResult, const std::string& pFormat, bool pServeFile);
  // An object or array, taken over.
  static TResponseInfo Result2JSON(TJSONValuePtr wsResult, bool pServeFile);
  // {"STATUS": "<n>", "MENSAGEM": "<text>"}, without "result".
  static TResponseInfo Result2JSON(const TResultErro& wsResult, bool pServeFile);

  // [Middleware] gerar_trace of the program folder's "VexollWSLocal.ini", read on every
  // call; a missing or unreadable file reads as off.
  static bool GetGerarTrace();
  // Sets up what GetGerarTrace keeps per thread, for a thread that will serve calls, at its
  // start (see PreparaLogDaThread).
  static void PreparaDaThread();

  // "/datasnap/rest/TConexaoLocalAPI/Sobre" -> datasnap, rest, TConexaoLocalAPI, Sobre
  // (one element per '/', each URL-decoded as UTF-8).
  static TArguments ParseRESTURL(const std::string& Cmd);
  // The first path segment of URL, then the value of each name=value (at most 255 characters).
  static TArguments ParseWebFormsParams(const std::vector<std::string>& Params, const std::string& URL);
  // True when one of the configured API users has this name and password (exact). A slot
  // without a name or a password is no user.
  static bool ValidarUsuario(const std::string& pUsuario, const std::string& pSenha);
};

}  // namespace vx::core
