/*
 * Runs the openssl and md5sum programs as separate processes, so that tests can compare results
 * with an implementation other than their own. Signatures and cut-out contents pass to openssl
 * through files in temporary folders. The key pair is made on first use and shared by the whole
 * program.
 */
#include "support/crypto_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/text.h"

namespace vx::test {

namespace {

RunResult RunOpenssl(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"openssl"};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(argv, kLimiteFerramenta);
}

std::string Describe(const std::vector<std::string>& args, const RunResult& r) {
  std::string cmd = "openssl";
  for (const auto& a : args) cmd += " " + a;
  const std::string how =
      r.ExitCode == -1 ? "was killed or ran past its time limit" : "exited with " + std::to_string(r.ExitCode);
  return cmd + ": " + how + "; " + r.Err;
}

}  // namespace

// A non-zero exit marks the test as failed but does not stop it: the result still comes back to
// the caller.
RunResult Openssl(const std::vector<std::string>& args) {
  RunResult r = RunOpenssl(args);
  EXPECT_EQ(0, r.ExitCode) << Describe(args, r);
  return r;
}

void OpensslMakes(const std::vector<std::string>& args, const std::string& madeFile) {
  const RunResult r = RunOpenssl(args);
  std::error_code ec;
  if (r.ExitCode != 0) throw std::runtime_error("test set-up failed: " + Describe(args, r));
  // On an error file_size returns the largest value, not 0, so ec has to be tested as well.
  if (std::filesystem::file_size(madeFile, ec) == 0 || ec)
    throw std::runtime_error("test set-up failed: openssl made no " + madeFile);
}

const RsaKeys& SharedRsaKeys() {
  // Static, like the keys, so the files outlast this call. If making them throws, keys stays
  // uninitialised and the next call runs the lambda again in the same folder.
  static TempDir folder;
  static const RsaKeys keys = [] {
    RsaKeys k;
    k.Folder = folder.Path();
    k.PrivateFile = folder / "priv.pem";
    k.PublicFile = folder / "pub.pem";
    OpensslMakes({"genrsa", "-out", k.PrivateFile, "1024"}, k.PrivateFile);
    OpensslMakes({"rsa", "-in", k.PrivateFile, "-pubout", "-out", k.PublicFile}, k.PublicFile);
    k.PrivatePem = ReadFile(k.PrivateFile);
    k.PublicPem = ReadFile(k.PublicFile);
    return k;
  }();
  return keys;
}

bool OpensslVerifies(const std::string& publicFile, const std::string& dataFile, const std::string& signature,
                     const std::string& digest) {
  TempDir dir;
  WriteFile(dir / "sig", signature);
  const RunResult r =
      Run({"openssl", "dgst", "-" + digest, "-verify", publicFile, "-signature", dir / "sig", dataFile},
          kLimiteFerramenta);
  return r.ExitCode == 0 && r.Out.find("Verified OK") != std::string::npos;
}

bool OpensslAcceptsEad(const std::string& signedFile, const std::string& publicFile) {
  const std::string signedText = ReadFile(signedFile);
  // 259 is the 3 letters of "EAD" plus 256 hexadecimal digits, a signature of 128 bytes. A file of
  // 1000 characters is thus checked over its first 741.
  if (signedText.size() < 259) return false;
  TempDir dir;
  WriteFile(dir / "content", signedText.substr(0, signedText.size() - 259));
  return OpensslVerifies(publicFile, dir / "content", HexToBytes(signedText.substr(signedText.size() - 256)));
}

std::string Md5sum(const std::string& file) {
  const RunResult r = Run({"md5sum", file}, kLimiteFerramenta);
  EXPECT_EQ(0, r.ExitCode) << r.Err;
  // md5sum prints the 32 digits first and the file name after them.
  return platform::UpperAscii(r.Out.substr(0, 32));
}

std::string HexToBytes(const std::string& hex) {
  std::string out;
  EXPECT_TRUE(platform::HexToBytes(hex, out)) << hex;
  return out;
}

}  // namespace vx::test
