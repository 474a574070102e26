// Port settings through the kernel's termios2, which carries any baud rate (BOTHER).
// glibc's termios functions refuse a port left at such a rate, so every setting goes
// through here. This file must not see <termios.h>: its struct termios clashes with the
// kernel's.
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace vx::devices::detail {

namespace {

speed_t StandardSpeed(int baud) {
  switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 500000: return B500000;
    case 576000: return B576000;
    case 921600: return B921600;
    case 1000000: return B1000000;
    case 1152000: return B1152000;
    case 1500000: return B1500000;
    case 2000000: return B2000000;
    case 2500000: return B2500000;
    case 3000000: return B3000000;
    case 3500000: return B3500000;
    case 4000000: return B4000000;
    default: return BOTHER;
  }
}

int Get(int fd, termios2& tio) { return ::ioctl(fd, TCGETS2, &tio) < 0 ? errno : 0; }
int Set(int fd, const termios2& tio) { return ::ioctl(fd, TCSETS2, &tio) < 0 ? errno : 0; }

}  // namespace

// Raw bytes both ways, reads never blocking in the driver (we wait with poll).
int MakeRaw(int fd) {
  termios2 tio{};
  if (int err = Get(fd, tio)) return err;
  tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
  tio.c_oflag &= ~OPOST;
  tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  return Set(fd, tio);
}

int ApplyConfig(int fd, int baud, int bits, char parity, int stop, bool softFlow, bool hardFlow) {
  termios2 tio{};
  if (int err = Get(fd, tio)) return err;
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
  switch (bits) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    default: tio.c_cflag |= CS8; break;
  }
  switch (parity) {
    case 'O': tio.c_cflag |= PARENB | PARODD; break;
    case 'E': tio.c_cflag |= PARENB; break;
    case 'M': tio.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 'S': tio.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  // There is no 1.5: ports take two stop bits for it.
  if (stop != 0) tio.c_cflag |= CSTOPB;
  if (hardFlow) tio.c_cflag |= CRTSCTS;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (softFlow) tio.c_iflag |= IXON | IXOFF;
  const speed_t speed = StandardSpeed(baud);
  tio.c_cflag |= speed | (speed << IBSHIFT);
  tio.c_ispeed = static_cast<speed_t>(baud);
  tio.c_ospeed = static_cast<speed_t>(baud);
  return Set(fd, tio);
}

}  // namespace vx::devices::detail
