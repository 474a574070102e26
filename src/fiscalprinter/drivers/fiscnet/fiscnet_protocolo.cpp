/*
 * Speaks a text protocol of braced frames, {counter;name;parameters;size}, with a fiscal printer.
 * SetNomeComando starts a command and must come before the AddParam methods, since it empties the
 * parameter list; GetComando then renders the frame, and PreparaCmd does the filling from a single
 * string. EnviaComando_ECF sends the frame, reads the answer, parses it through SetResposta and
 * turns an unreadable answer or a non-zero return code into an exception or, for three codes, into
 * an event. The counter ties question and answer together: VerificaFimLeitura uses it to discard
 * what belongs to another command.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "devices/channel/device.h"
#include "devices/channel/serial_port.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/driver/valores_textos.h"
#include "fiscalprinter/drivers/fiscnet/fiscnet.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Numbers and dates on the wire never follow the process settings.
const core::FormatSettings& FiscNETFormato() {
  static const core::FormatSettings fs = [] {
    core::FormatSettings f;
    f.DecimalSeparator = ',';
    f.ThousandSeparator = '.';
    f.DateSeparator = '/';
    f.TimeSeparator = ':';
    return f;
  }();
  return fs;
}

// Blanks around the number are tolerated. The caller decides what an unreadable number means: a
// size becomes 0, while a counter or return code raises an exception.
bool FiscNETInteiro(const std::string& texto, int32_t& valor) { return TryInteiroECF(platform::Trim(texto), valor); }

// Turns every backslash, "x", two hexadecimal digits into the byte.
std::string FiscNETDesfazEscapes(const std::string& v) {
  std::string r;
  r.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // The bound i + 3 keeps both digits inside the text, so an escape cut short at the end is
    // copied as it stands. After a match i moves by 3 and the loop adds the fourth step.
    if (v[i] == '\\' && i + 3 < v.size() && v[i + 1] == 'x' && platform::HexDigitValue(v[i + 2]) >= 0 &&
        platform::HexDigitValue(v[i + 3]) >= 0) {
      r += static_cast<char>(platform::HexDigitValue(v[i + 2]) * 16 + platform::HexDigitValue(v[i + 3]));
      i += 3;
    } else {
      r += v[i];
    }
  }
  return r;
}

}  // namespace

// --- the command ------------------------------------------------------------------------------

void DUVIvUZEFiscNETComando::SetNomeComando(const std::string& Value) {
  // The counter runs from 1 to 250 and then starts again at 1, so neighbouring commands differ. It
  // advances here and not on sending, so a frame sent again keeps its number.
  fsCont = fsCont >= 250 ? 1 : static_cast<uint8_t>(fsCont + 1);
  fsNomeComando = platform::Trim(Value);
  fsTimeOut = 0;
  fsParams.clear();
}

// The size counts the bytes from the opening brace to the last parameter, before the final
// semicolon. Counter 7, name Abre and parameter A=1 give "{7;Abre;A=1", 11 bytes, hence
// "{7;Abre;A=1;11}"; without parameters the frame is "{7;Abre;;8}".
std::string DUVIvUZEFiscNETComando::GetComando() const {
  std::string texto = "{" + std::to_string(fsCont) + ";" + fsNomeComando + ";";
  for (const std::string& p : fsParams) texto += platform::Trim(p) + " ";
  texto = platform::Trim(texto);
  return texto + ";" + std::to_string(texto.size()) + "}";
}

void DUVIvUZEFiscNETComando::AddParamString(const std::string& ParamName, const std::string& AString) {
  // An empty text sends no parameter at all, not an empty pair of quotes.
  if (AString.empty()) return;
  // Backslashes are doubled before quotes are escaped; in the other order the backslash put before
  // a quote would itself be doubled and the quote would end the value.
  std::string v = SubstituiTexto(AString, "\\", "\\\\");
  v = SubstituiTexto(v, "\"", "\\\"");
  // An escape the caller already wrote goes out as written.
  v = SubstituiTexto(v, "\\\\x", "\\x");
  std::string escapado;
  escapado.reserve(v.size());
  for (unsigned char c : v) {
    // The loop variable is unsigned, so accented bytes compare as 128 and above and go out as
    // hexadecimal escapes; as a signed char they could fall under 32 by sign alone.
    if (c < 32 || c > 127) {
      escapado += "\\x" + platform::BytesToHex(&c, 1);
    } else {
      escapado += static_cast<char>(c);
    }
  }
  while (!escapado.empty() && escapado.back() == ' ') escapado.pop_back();
  fsParams.push_back(ParamName + "=\"" + escapado + "\"");
}

void DUVIvUZEFiscNETComando::AddParamDecimal(const std::string& ParamName, const platform::Decimal& ADecimal) {
  // A field of free width: bounded by the money limit alone. A parameter carries its sign (a
  // discount is a negative surcharge), except a price, a quantity and an amount paid or moved.
  const bool semSinal = ParamName == "PrecoUnitario" || ParamName == "Quantidade" || ParamName == "Valor";
  fsParams.push_back(ParamName + "=" + EscreveCampoECF(ADecimal, devices::CampoNumerico(semSinal ? devices::TCampoId::FiscNET
                                                                                                   : devices::TCampoId::FiscNETAcrescimo)));
}

void DUVIvUZEFiscNETComando::AddParamInteger(const std::string& ParamName, int64_t AInteger) {
  fsParams.push_back(ParamName + "=" + std::to_string(AInteger));
}

void DUVIvUZEFiscNETComando::AddParamBool(const std::string& ParamName, bool ABool) {
  fsParams.push_back(ParamName + "=" + (ABool ? "t" : "f"));
}

void DUVIvUZEFiscNETComando::AddParamDateTime(const std::string& ParamName, char Tipo, platform::TDateTime ADateTime) {
  // In the format nn is minutes and mm is months. Any Tipo other than H or T sends the date.
  const char* formato = (Tipo == 'H' || Tipo == 'T') ? "hh:nn:ss" : "dd/mm/yyyy";
  fsParams.push_back(ParamName + "=#" + core::FormatDateTime(formato, ADateTime, FiscNETFormato()) + "#");
}

// --- the answer -------------------------------------------------------------------------------

void DUVIvUZEFiscNETResposta::SetResposta(const std::string& Value) {
  // Everything is reset before parsing, so an empty answer leaves code 0 and no parameters, and an
  // answer that throws halfway leaves nothing of the previous one.
  fsParams.clear();
  fsCont = 0;
  fsCodRetorno = 0;
  fsTamanho = 0;
  fsResposta.clear();
  if (Value.empty()) return;
  fsResposta = Value;
  // The first and last characters are dropped without looking at them; EnviaComando_ECF checks the
  // opening brace itself.
  std::string buf = Value.size() >= 2 ? Value.substr(1, Value.size() - 2) : "";

  // The size is cut from the right, because the parameters in between may hold semicolons.
  // "{7;0;A=1;8}" gives size 8 and leaves "7;0;A=1", from which campo takes 7 and 0. A size that
  // does not read counts as 0 and is no error.
  const size_t ultimo = buf.rfind(';');
  if (ultimo != std::string::npos) {
    int32_t tamanho = 0;
    fsTamanho = FiscNETInteiro(buf.substr(ultimo + 1), tamanho) ? tamanho : 0;
    buf.erase(ultimo);
  }
  // Takes the text up to the next semicolon off the front of buf, so the order of the two calls
  // below is the order of the fields on the wire.
  auto campo = [&buf](const char* erro) {
    const size_t p = buf.find(';');
    const std::string t = buf.substr(0, p);
    buf = p == std::string::npos ? "" : buf.substr(p + 1);
    int32_t v = 0;
    if (!FiscNETInteiro(t, v)) throw EZUZiECFErro(erro);
    return v;
  };
  fsCont = campo("Num.Identificação inválido");
  fsCodRetorno = campo("Cod.Retorno inválido");
  buf = platform::Trim(buf);
  if (buf.empty()) return;

  // An escaped quote must not look like the end of a value.
  buf = SubstituiTexto(buf, "\\\"", "\\x22");
  // Each pass cuts one parameter off the front. A value opened by a quote or # runs to the same
  // mark and may hold blanks; a bare one ends at the first blank. A="x y" B=3 is stored as "A=x y"
  // and "B=3".
  for (size_t igual = buf.find('='); igual != std::string::npos; igual = buf.find('=')) {
    const char delim = igual + 1 < buf.size() ? buf[igual + 1] : '\0';
    size_t fim = std::string::npos;
    const bool delimitado = delim == '"' || delim == '#';
    if (delimitado) {
      const size_t primeiro = buf.find(delim);
      fim = buf.find(delim, primeiro + 1);
    } else {
      fim = buf.find(' ');
    }
    const size_t tamanho = fim == std::string::npos ? buf.size() : fim + 1;
    std::string param = platform::Trim(buf.substr(0, tamanho));
    buf = platform::Trim(buf.substr(tamanho));
    if (delimitado) {
      const size_t p = param.find('=');
      // Skips the equals sign and the opening mark; the closing mark goes with pop_back. Escapes
      // are undone only now, when a decoded quote can no longer be taken for a delimiter.
      std::string valor = param.substr(p + 2);
      if (!valor.empty()) valor.pop_back();
      param = param.substr(0, p + 1) + FiscNETDesfazEscapes(valor);
    }
    fsParams.push_back(param);
  }
}

// The name is compared without regard to case and the first match wins. An absent parameter and an
// empty one both give an empty text.
std::string DUVIvUZEFiscNETResposta::Valor(const std::string& Nome) const {
  for (const std::string& p : fsParams) {
    const size_t igual = p.find('=');
    if (igual != std::string::npos && platform::SameText(std::string_view(p).substr(0, igual), Nome))
      return p.substr(igual + 1);
  }
  return "";
}

bool ContadorRespostaFiscNET(const std::string& quadro, int32_t& cont) {
  if (quadro.empty() || quadro[0] != '{') return false;
  const size_t p = quadro.find(';');
  return p != std::string::npos && FiscNETInteiro(quadro.substr(1, p - 1), cont);
}

// Gives the length of the first frame, closing brace included, or 0 when it has no end. Braces
// inside quotes do not count: {7;0;A="}";10} gives 14, not 9.
size_t FimQuadroFiscNET(const std::string& texto) {
  bool aspas = false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (aspas && c == '\\') {
      // Steps over the escaped character, so a quote behind a backslash does not close the value.
      ++i;
    } else if (c == '"') {
      aspas = !aspas;
    } else if (!aspas && c == '}') {
      return i + 1;
    }
  }
  return 0;
}

// --- the driver's steps ------------------------------------------------------------------------

void DUVIvUZEFiscNET::PreparaCmd(const std::string& cmd) {
  const size_t p = cmd.find(';');
  fsFiscNETComando.SetNomeComando(cmd.substr(0, p));
  if (p == std::string::npos) return;
  const std::string resto = cmd.substr(p + 1);
  std::string linha;
  bool temLinha = false;
  for (size_t i = 0; i < resto.size(); ++i) {
    const char c = resto[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair is one break; taken as two it would add an empty parameter.
      if (c == '\r' && i + 1 < resto.size() && resto[i + 1] == '\n') ++i;
      fsFiscNETComando.Params().push_back(linha);
      linha.clear();
      temLinha = false;
      continue;
    }
    linha += c;
    temLinha = true;
  }
  if (temLinha) fsFiscNETComando.Params().push_back(linha);
}

std::string DUVIvUZEFiscNET::EnviaComando_ECF(const std::string& cmd) {
  // An empty cmd sends the command already built in fsFiscNETComando, with the counter it was
  // given then.
  if (!cmd.empty()) PreparaCmd(cmd);
  const std::string frame = fsFiscNETComando.GetComando();
  fpComandoEnviado.clear();
  fpRespostaComando.clear();
  fsFiscNETResposta.SetResposta("");

  // The command's least time-out holds for this exchange only.
  struct Volta {
    devices::TZUZiDevice* device;
    int32_t ms;
    bool muda;
    // Being a destructor, it puts the time-out back on the exceptions below as well as on a normal
    // return.
    ~Volta() {
      if (muda) device->SetTimeOutMilissegundos(ms);
    }
  } volta{fpDevice, fpDevice != nullptr ? fpDevice->GetTimeOutMilissegundos() : 0,
          fpDevice != nullptr && fsFiscNETComando.TimeOut() > GetTimeOut()};
  if (volta.muda) SetTimeOut(fsFiscNETComando.TimeOut());

  if (fpDevice != nullptr && fpDevice->IsSerialPort()) fpDevice->GetDeviceSerial().SetDeadlockTimeout(2000);
  if (fpDevice != nullptr) fpDevice->Limpar();
  for (;;) {
    if (fpDevice != nullptr) fpDevice->Limpar();
    if (TransmiteComando(frame)) break;
  }
  fpComandoEnviado = frame;
  LeResposta();

  std::string erro;
  try {
    // A parser exception is turned into erro, so a malformed answer fails with the same exception
    // type and heading as an error reported by the printer.
    fsFiscNETResposta.SetResposta(fpRespostaComando);
    // Neither a braced answer nor a negative return code is one the printer gives: neither is
    // taken for a success.
    if (fpRespostaComando.empty() || fpRespostaComando[0] != '{')
      erro = "Resposta do ECF inválida\r\nNão inicia com {";
    else if (fsFiscNETResposta.CodRetorno() < 0)
      erro = "Resposta do ECF inválida\r\nCod.Retorno inválido";
    else if (fsFiscNETResposta.CodRetorno() > 0)
      erro = "Erro: " + std::to_string(fsFiscNETResposta.CodRetorno()) + " - " +
             fsFiscNETResposta.Valor("NomeErro") + "\n" + fsFiscNETResposta.Valor("Circunstancia");
  } catch (const platform::Exception& e) {
    erro = "Resposta do ECF inválida\r\n" + e.Message();
  }
  if (erro.empty()) {
    if (fsIntervaloAposComando > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsIntervaloAposComando));
    return "";
  }
  const std::string texto = "Erro retornado pela Impressora: " + fpModeloStr + "\r\n\r\n" + erro;
  const int32_t codigo = fsFiscNETResposta.CodRetorno();
  // These codes are logged and passed to DoOnErrorSemPapel; if that returns, so does this method,
  // with the same empty text as a success. CodRetorno still holds the code.
  if (codigo == 7003 || codigo == 7004 || codigo == 15011) {
    GravaLog(texto);
    DoOnErrorSemPapel();
    return "";
  }
  throw EZUZiECFSemResposta(texto);
}

bool DUVIvUZEFiscNET::VerificaFimLeitura(std::string& Retorno, platform::TDateTime& /*TempoLimite*/) {
  for (;;) {
    // A whole frame has at least three semicolons, as in "{7;0;;5}", so a brace arriving before
    // that does not end the reading.
    if (Retorno.empty() || Retorno.back() != '}' || std::count(Retorno.begin(), Retorno.end(), ';') <= 2) return false;
    // A late answer of an earlier command that timed out is not this command's: it is dropped
    // and the reading goes on. A counter that does not read is the parser's to refuse.
    int32_t cont = 0;
    if (!ContadorRespostaFiscNET(Retorno, cont) || cont == fsFiscNETComando.Cont()) return true;
    const size_t fim = FimQuadroFiscNET(Retorno);
    if (fim == 0) return true;
    GravaLog("Resposta de outro comando descartada (esperado " + std::to_string(fsFiscNETComando.Cont()) +
             "): " + Retorno.substr(0, fim));
    // The loop then looks at what is left. Expecting 8, "{7;0;;5}{8;0;;5}" loses its first frame
    // and the second ends the reading; with the first alone, the text becomes empty and false asks
    // for more.
    Retorno.erase(0, fim);
  }
}

}  // namespace vx::fiscalprinter
