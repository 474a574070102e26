/*
 * Writes the bytes of each send to a file or printer device that is opened for that send and
 * closed after it. Conectar stores the port, removes the old output of a file port and then makes
 * an empty send to test the path. Both steps resolve the target through NomeArq, and the
 * descriptor is shared with Fechar, which may be called at any time because it resets it to -1.
 */
#include "devices/channel/device_lpt.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "devices/channel/block_io.h"
#include "devices/channel/device.h"
#include "devices/channel/text_util.h"
#include "platform/text.h"

namespace vx::devices {

namespace {

using Clock = std::chrono::steady_clock;

// "LPT2" is the second printer port: /dev/lp1.
std::string CaminhoPorta(const std::string& nome) {
  if (nome.size() > 3 && platform::StartsWithText(nome, "LPT")) {
    int32_t n = 0;
    // "LPT1" becomes "/dev/lp0". A zero, a sign or a non-number after "LPT" leaves the text as a
    // plain path.
    if (text::TryStrToInt(nome.substr(3), n) && n >= 1 && nome[3] != '+' && nome[3] != '-')
      return "/dev/lp" + std::to_string(n - 1);
  }
  return nome;
}

bool ArquivoExiste(const std::string& nome) {
  struct stat st {};
  return ::stat(nome.c_str(), &st) == 0;
}

}  // namespace

TZUZiDeviceLPT::~TZUZiDeviceLPT() { Fechar(); }

std::string TZUZiDeviceLPT::NomeArq() const {
  // Before the first Conectar the channel has no port of its own, so the owner's is used.
  const std::string& porta = fpPorta.empty() ? Owner().GetPorta() : fpPorta;
  if (platform::StartsWithText(porta, "FILE:")) return porta.substr(5);
  return CaminhoPorta(porta);
}

void TZUZiDeviceLPT::Fechar() {
  if (fsArqPrn >= 0) ::close(fsArqPrn);  // a failed close has nothing left to save
  fsArqPrn = -1;
}

void TZUZiDeviceLPT::Conectar(const std::string& porta, int32_t timeOutMs) {
  TZUZiDeviceClass::Conectar(porta, timeOutMs);
  const std::string nome = NomeArq();
  GravaLog("  NomeArq: " + nome);
  try {
    // Deleting here, and appending in EnviaString, is what makes the file hold just the sends
    // since this activation.
    if (Owner().GetDeviceType() == dtFile && ArquivoExiste(nome)) {
      GravaLog("  DeleteFile(" + nome + ")");
      if (::unlink(nome.c_str()) < 0)
        throw EInOutError("Erro ao apagar " + nome + ": " + DescreverErro(errno));
    }
    // With no bytes the write loop is skipped, so this only opens and closes the target: a bad
    // path fails now and not at the first print.
    EnviaString("");
  } catch (const platform::Exception& e) {
    DoException(platform::Exception(e.ClassName() + ": " + e.Message()));
  }
}

void TZUZiDeviceLPT::Desconectar(bool ignorarErros) {
  TZUZiDeviceClass::Desconectar(ignorarErros);
  Fechar();
}

void TZUZiDeviceLPT::EnviaString(const std::string& bytes) {
  GravaLog("  TZUZiDeviceLPT.EnviaString ");
  const std::string nome = NomeArq();
  const bool arquivo = Owner().GetDeviceType() == dtFile;
  // O_NONBLOCK makes a busy port refuse a write with EAGAIN instead of blocking, which lets the
  // time-out below work.
  int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  if (arquivo && ArquivoExiste(nome)) flags |= O_APPEND;
  else flags |= O_TRUNC;
  // A missing printer port is an error, not a new file under /dev.
  if (nome.rfind("/dev/", 0) != 0) flags |= O_CREAT;
  Fechar();
  fsArqPrn = ::open(nome.c_str(), flags, 0644);
  if (fsArqPrn < 0) DoException(EInOutError("Erro ao abrir " + nome + ": " + DescreverErro(errno)));

  try {
    // Without a configured block size all bytes go as one block; with 4, ten bytes go as 4, 4 and
    // 2. The size is 0 only for empty input, which never enters the loop.
    const size_t bloco =
        Owner().GetSendBytesCount() > 0 ? static_cast<size_t>(Owner().GetSendBytesCount()) : bytes.size();
    // A port that takes nothing for the device's time-out fails instead of holding the caller.
    const auto limite = std::chrono::milliseconds(std::max(1, Owner().GetTimeOutMilissegundos()));
    for (size_t pos = 0; pos < bytes.size(); pos += bloco) {
      GravaLog("  BytesToSend:" + std::to_string(bloco));
      const std::string parte = bytes.substr(pos, bloco);
      size_t feito = 0;
      auto prazo = Clock::now() + limite;
      while (feito < parte.size()) {
        const ssize_t n = ::write(fsArqPrn, parte.data() + feito, parte.size() - feito);
        if (n > 0) {
          feito += static_cast<size_t>(n);
          // Progress renews the deadline, so the time-out limits a stall and not the whole send.
          prazo = Clock::now() + limite;
          continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
          throw EInOutError("Erro ao gravar em " + nome + ": " + DescreverErro(errno));
        if (Clock::now() >= prazo) throw EInOutError("Erro ao gravar em " + nome + ": " + DescreverErro(ETIMEDOUT));
        pollfd p{fsArqPrn, POLLOUT, 0};
        ::poll(&p, 1, 10);
        // The port said it was writable though the write took nothing, so a short sleep avoids a
        // tight spin.
        if (p.revents & POLLOUT) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      if (Owner().GetSendBytesInterval() > 0) {
        GravaLog("  Sleep(" + std::to_string(Owner().GetSendBytesInterval()) + ")");
        std::this_thread::sleep_for(std::chrono::milliseconds(Owner().GetSendBytesInterval()));
      }
    }
  } catch (const EInOutError& e) {
    // DoException throws, so the descriptor must be closed before it; the Fechar at the end is not
    // reached.
    Fechar();
    DoException(e);
  }
  Fechar();
}

}  // namespace vx::devices
