#pragma once
// A sysfs and /dev stand-in for USB devices: the tree the USB device layer walks when
// pointed at Root(). A device's node may stand for a real one (a pseudo-terminal).
#include <string>

namespace vx::test {

class FakeUsbTree {
 public:
  FakeUsbTree();
  ~FakeUsbTree();
  FakeUsbTree(const FakeUsbTree&) = delete;
  FakeUsbTree& operator=(const FakeUsbTree&) = delete;
  const std::string& Root() const { return root_; }
  // A device at sys/bus/usb/devices/<sysName>. `node` "lpN" makes it a usblp printer port
  // (dev/usb/lpN), "ttyXXX" a tty (dev/ttyXXX), "" no node; the node is a link to
  // `target` when one is given, else an empty file.
  void Add(const std::string& sysName, const std::string& vendorId, const std::string& productId,
           const std::string& product, const std::string& node = "", const std::string& target = "");

 private:
  std::string root_;
};

}  // namespace vx::test
