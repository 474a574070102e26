/*
 * Turns results and errors into response texts, splits request addresses and form fields into
 * argument lists, and answers two questions from the local settings file: whether tracing is on
 * and whether a login is known. The typed Result2JSON forms differ mainly in the setter that makes
 * the value; most then share one path, which wraps it as a one-member object and attaches the
 * serve-file flag. Trace lookups keep a file name per thread, while each login check opens the
 * settings file itself.
 */
#include "core/json/server_utils.h"

#include "core/security/config_cipher.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_compartilhado.h"
#include "core/settings/ini_file.h"
#include "core/settings/ini_ws_local.h"
#include "core/settings/paths.h"
#include "platform/text.h"

namespace vx::core {
namespace {

TResponseInfo Resposta(std::string text, bool pServeFile) {
  TResponseInfo info;
  info.Text = std::move(text);
  info.ServeFile = pServeFile;
  return info;
}

// {"<name>": value} as text.
std::string Objeto(const std::string& name, TJSONValuePtr value) {
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), name, std::move(value));
  return TJSONUtil::ToString(json.get());
}

TIniFile IniDoPrograma() { return TIniFile(GetPathAtual() + "/" + kArquivoIniWSLocal); }

// %XX sequences to their bytes (the result is UTF-8); anything else stays as it is.
std::string URLDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    int hi, lo;
    // Both digits must lie inside the text, so a cut sequence such as "%4" at the end is copied
    // unchanged. For "%2F", hi is 2 and lo is 15, giving byte 47, a slash.
    if (text[i] == '%' && i + 2 < text.size() && (hi = platform::HexDigitValue(text[i + 1])) >= 0 &&
        (lo = platform::HexDigitValue(text[i + 2])) >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The first n characters of a UTF-8 text.
std::string Primeiros(const std::string& text, size_t n) {
  // Counts lead bytes and steps over the continuation bytes (10xxxxxx) after each, so a cut never
  // splits a character: the first 2 characters of "ção" take 4 bytes.
  size_t i = 0, count = 0;
  while (i < text.size() && count < n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++count;
  }
  return text.substr(0, i);
}

// The settings file's name as this thread last made it (see GetGerarTrace).
struct CaminhoDoTrace {
  // Starts at the largest 64-bit value, so a thread's first call, on getting any other generation,
  // makes the name.
  std::uint64_t Pasta = ~std::uint64_t{0};
  std::string Arquivo;
};
thread_local CaminhoDoTrace tCaminhoDoTrace;

}  // namespace

// Touching the thread_local makes the calling thread construct its copy here at the latest, not
// inside its first GetGerarTrace.
void TServerUtils::PreparaDaThread() { (void)tCaminhoDoTrace.Pasta; }

TResponseInfo TServerUtils::Error2JSON(const std::string& wsError, bool pServeFile) {
  return Resposta(Objeto("error", TJSONUtil::SetStr(wsError)), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(int32_t wsResult, bool pServeFile) {
  return Resposta(Objeto("result", TJSONUtil::SetInt(wsResult)), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(int64_t wsResult, bool pServeFile) {
  return Resposta(Objeto("result", TJSONUtil::SetInt64(wsResult)), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(bool wsResult, bool pServeFile) {
  return Resposta(Objeto("result", TJSONUtil::SetBool(wsResult)), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(const std::string& wsResult, bool pStringAsJSON, bool pServeFile) {
  // Serving a file wins over pStringAsJSON: the text goes out bare, without the "result" wrapper.
  if (pServeFile) return Resposta(wsResult, true);
  // The text is pasted in unescaped, so it must already be JSON: [1,2] gives {"result":[1,2]}.
  if (pStringAsJSON) return Resposta("{\"result\":" + wsResult + "}", false);
  return Resposta(Objeto("result", TJSONUtil::SetStr(wsResult)), false);
}

TResponseInfo TServerUtils::Result2JSON(platform::TDateTime wsResult, const std::string& pFormat, bool pServeFile) {
  return Resposta(Objeto("result", TJSONUtil::SetDateTime(wsResult, pFormat)), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(TJSONValuePtr wsResult, bool pServeFile) {
  // Add ignores a missing value, so without this the answer would be {} instead of
  // {"result":null}.
  if (!wsResult) wsResult = TJSONUtil::SetNull();
  return Resposta(Objeto("result", std::move(wsResult)), pServeFile);
}

TResponseInfo TServerUtils::Result2JSON(const TResultErro& wsResult, bool pServeFile) {
  // The message is any text: written as a JSON string, so the answer stays JSON.
  TJSONValuePtr json = TJSONUtil::NewJSONObjet();
  // The status goes out as a JSON string, not a number. NewJSONString also keeps the message
  // whole, where SetStr would drop characters outside the valid set.
  TJSONUtil::Add(json.get(), "STATUS", TJSONUtil::NewJSONString(std::to_string(wsResult.STATUS)));
  TJSONUtil::Add(json.get(), "MENSAGEM", TJSONUtil::NewJSONString(wsResult.MENSAGEM));
  return Resposta(TJSONUtil::ToString(json.get()), pServeFile);
}

bool TServerUtils::GetGerarTrace() {
  // Asked on every call: the settings file's shared copy, looked at again at most once a
  // second; the file's name is made again only when the program folder changes.
  try {
    CaminhoDoTrace& caminho = tCaminhoDoTrace;
    if (const std::uint64_t pasta = GeracaoPastaDoPrograma(); caminho.Pasta != pasta) {
      caminho.Arquivo = PastaDoPrograma() + "/" + kArquivoIniWSLocal;
      // Set after the name: if making the name throws, the old generation stays and the next call
      // tries again.
      caminho.Pasta = pasta;
    }
    static const std::string kSecao = "Middleware", kChave = "gerar_trace";
    return IniCompartilhadoLeBool(caminho.Arquivo, kSecao, kChave, false);
  } catch (const std::exception&) {
    return false;
  }
}

TArguments TServerUtils::ParseRESTURL(const std::string& Cmd) {
  size_t n = 0;
  // One argument per slash in Cmd; whatever precedes the first slash is dropped. "/a/b" gives "a"
  // and "b", "a/b" gives only "b", and "/a/" gives "a" and an empty text.
  for (char c : Cmd) n += c == '/';
  std::string rest = Cmd + "/";
  rest.erase(0, rest.find('/') + 1);
  TArguments args;
  args.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    size_t slash = rest.find('/');
    // Decoded after the split, so an encoded slash (%2F) stays inside its argument.
    args.push_back(URLDecode(rest.substr(0, slash)));
    rest.erase(0, slash == std::string::npos ? rest.size() : slash + 1);
  }
  return args;
}

TArguments TServerUtils::ParseWebFormsParams(const std::vector<std::string>& Params, const std::string& URL) {
  TArguments args;
  args.reserve(Params.size() + 1);
  std::string first;
  if (size_t a = URL.find('/'); a != std::string::npos) {
    size_t b = URL.find('/', a + 1);
    first = URL.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  }
  // Index 0 always holds the piece between the URL's first two slashes, empty when there is no
  // slash, so form values start at index 1.
  args.push_back(first);
  for (const std::string& param : Params) {
    size_t eq = param.find('=');
    // Cuts at the first '=' only: "a=b=c" gives "b=c", and a field without '=' is kept whole. The
    // limit counts characters, not bytes, and %XX sequences stay undecoded.
    args.push_back(Primeiros(eq == std::string::npos ? param : param.substr(eq + 1), 255));
  }
  return args;
}

bool TServerUtils::ValidarUsuario(const std::string& pUsuario, const std::string& pSenha) {
  std::vector<TServerParams> usuarios;
  try {
    TIniFile ini = IniDoPrograma();
    for (int i = 1; i <= kTotalUsuariosAPI; ++i) {
      TServerParams usuario;
      usuario.UserName = ini.ReadString(kSecaoUsuariosAPI, "usuario" + std::to_string(i), "");
      usuario.Password = DescriptografaTextoSegur(ini.ReadString(kSecaoUsuariosAPI, "senha" + std::to_string(i), ""));
      usuario.HasAuthentication = true;
      usuarios.push_back(std::move(usuario));
    }
  } catch (const std::exception&) {
    // All slots are read before any is compared, so an exception on one slot refuses the login
    // whichever user was asked for.
    return false;
  }
  // The empty tests keep an unfilled slot, which reads as an empty name, from matching a login
  // with empty fields.
  for (const TServerParams& u : usuarios)
    if (u.HasAuthentication && !u.UserName.empty() && !u.Password.empty() && u.UserName == pUsuario &&
        u.Password == pSenha)
      return true;
  return false;
}

}  // namespace vx::core
