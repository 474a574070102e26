#pragma once
// The choices of the fiscal components' security back-ends as the middleware's local
// settings keep them; the ordinals are the ones stored in settings files.
#include <cstdint>

namespace vx::core {

enum TSSLLib : uint8_t { libNone, libOpenSSL, libCapicom, libCapicomSoap, libWinCrypt, libCustom };
enum TSSLCryptLib : uint8_t { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum TSSLHttpLib : uint8_t { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib : uint8_t { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum TSSLType : uint8_t { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

}  // namespace vx::core
