/*
 * Builds a throwaway directory tree under /tmp that mimics the sysfs device folders and their /dev
 * nodes, one Add per device, and deletes it with the object.
 */
#include "support/fake_usb_tree.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vx::test {

namespace fs = std::filesystem;

FakeUsbTree::FakeUsbTree() {
  char tpl[] = "/tmp/vx-usb-XXXXXX";
  // mkdtemp rewrites the X's in place, so tpl has to be a writable array and is copied only
  // afterwards.
  if (!::mkdtemp(tpl)) throw std::runtime_error("mkdtemp");
  root_ = tpl;
  fs::create_directories(root_ + "/sys/bus/usb/devices");
  fs::create_directories(root_ + "/dev/usb");
}

FakeUsbTree::~FakeUsbTree() {
  std::error_code ec;
  // With the error_code overload a failed removal is not thrown out of the destructor. Links are
  // removed, not followed, so a node's target survives.
  fs::remove_all(root_, ec);
}

void FakeUsbTree::Add(const std::string& sysName, const std::string& vendorId, const std::string& productId,
                      const std::string& product, const std::string& node, const std::string& target) {
  const fs::path dev = fs::path(root_) / "sys/bus/usb/devices" / sysName;
  fs::create_directories(dev);
  auto put = [](const fs::path& p, const std::string& text) { std::ofstream(p) << text << "\n"; };
  put(dev / "idVendor", vendorId);
  put(dev / "idProduct", productId);
  if (!product.empty()) put(dev / "product", product);
  // Device "1-2" gets the interface folder "1-2:1.0", even when it has no node.
  const fs::path iface = dev / (sysName + ":1.0");
  fs::create_directories(iface);
  if (node.empty()) return;
  fs::path devNode;
  if (node.rfind("lp", 0) == 0) {
    fs::create_directories(iface / "usbmisc" / node);
    devNode = fs::path(root_) / "dev/usb" / node;
  } else {
    fs::create_directories(iface / "tty" / node);
    devNode = fs::path(root_) / "dev" / node;
  }
  if (target.empty()) std::ofstream(devNode).flush();
  else fs::create_symlink(target, devNode);
}

}  // namespace vx::test
