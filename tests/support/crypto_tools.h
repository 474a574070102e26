#pragma once
// The independent crypto checkers of the tests: an RSA key pair made by the openssl command
// line once per test program, openssl and md5sum runs, and hexadecimal to bytes.
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vx::test {

struct RsaKeys {
  std::string Folder;      // priv.pem, pub.pem
  std::string PrivatePem;  // PEM text (PKCS #8, as openssl genrsa writes it)
  std::string PublicPem;   // PEM SubjectPublicKeyInfo
  std::string PrivateFile;
  std::string PublicFile;
};

// The shared pair (1024 bits, as the fiscal rules use); read-only for the tests.
const RsaKeys& SharedRsaKeys();

// Runs openssl without a shell; fails the test on a non-zero exit.
RunResult Openssl(const std::vector<std::string>& args);
// Runs openssl to make a key or certificate the tests build on; throws, failing the test at
// once with openssl's complaint, when it fails or `madeFile` is not there, so that no later
// step works on a missing file (and a later test tries the making again).
void OpensslMakes(const std::vector<std::string>& args, const std::string& madeFile);
// "openssl dgst -<digest> -verify publicFile -signature <signature> dataFile" said "Verified OK".
bool OpensslVerifies(const std::string& publicFile, const std::string& dataFile, const std::string& signature,
                     const std::string& digest = "md5");
// The file ends in an EAD line ("EAD" and 256 hexadecimal digits) that openssl accepts as
// the MD5 signature, by the public key file, of everything before it.
bool OpensslAcceptsEad(const std::string& signedFile, const std::string& publicFile = SharedRsaKeys().PublicFile);
// md5sum of the file, upper case.
std::string Md5sum(const std::string& file);
// Hexadecimal (either case) to bytes; text that is not hex pairs fails the test.
std::string HexToBytes(const std::string& hex);

}  // namespace vx::test
