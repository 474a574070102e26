#pragma once
// Choices and digests of the certificate and signing facade. The back-end choices are the
// ones the settings already keep.
#include <cstdint>
#include <string>

#include "core/security/ssl_opcoes.h"

namespace vx::invoice {

using core::TSSLCryptLib;
using core::TSSLHttpLib;
using core::TSSLLib;
using core::TSSLType;
using core::TSSLXmlSignLib;
using enum core::TSSLCryptLib;
using enum core::TSSLHttpLib;
using enum core::TSSLXmlSignLib;

enum TSSLTipoCertificado : uint8_t { tpcDesconhecido, tpcA1, tpcA3 };
enum TSSLDgst : uint8_t { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
enum TSSLHashOutput : uint8_t { outHexa, outBase64, outBinary };
enum TSSLStoreLocation : uint8_t { slMemory, slLocalMachine, slCurrentUser, slActiveDirectory, slSmartCard };

// The byte-wise scrambler of passwords kept in memory: byte i combined by exclusive or with
// key byte i (the key repeated), a byte equal to its key byte left as it is. Applying it
// twice with the same key gives the text back; an empty text or key is left unchanged.
std::string StrCrypt(const std::string& AText, const std::string& AKey);

}  // namespace vx::invoice
