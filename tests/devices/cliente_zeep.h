#pragma once
// A python3-zeep client of a device service: the script's body runs after the client is
// built from the WSDL address (its first argument) and `cfg_device(porta)` gives the serial
// device settings record with every member filled, as zeep needs them.
#include <chrono>
#include <string>
#include <vector>

#include "support/soap_encoding_schema.h"
#include "support/test_support.h"

namespace vx::devices::testing {

inline test::RunResult RodaClienteZeep(const test::TempDir& dir, const std::string& corpo,
                                       const std::vector<std::string>& argumentos) {
  test::WriteFile(dir / "soapenc.xsd", test::kSoapEncodingSchema);
  test::WriteFile(dir / "client.py", R"PY(import sys
from zeep import Client
from zeep.cache import InMemoryCache
from zeep.transports import Transport

sys.stdout.reconfigure(encoding="utf-8")
cache = InMemoryCache()
cache.add("http://schemas.xmlsoap.org/soap/encoding/", open("soapenc.xsd", "rb").read())
client = Client(sys.argv[1], transport=Transport(cache=cache))


def cfg_device(porta):
    return client.get_type("{urn:VXUMiddleware}TCfgDeviceRemoto")(
        Porta=porta, Baud=9600, Data=8, Parity="TEnumSerialParity_None", Stop="TEnumSerialStop_1", MaxBandwidth=0,
        SendBytesCount=0, SendBytesInterval=0, HandShake="TEnumHandShake_Nenhum", SoftFlow=False, HardFlow=False,
        TimeOut=3, ArqLOG="")


)PY" + corpo);
  std::vector<std::string> argv{"/usr/bin/python3", "client.py"};
  argv.insert(argv.end(), argumentos.begin(), argumentos.end());
  return test::Run(argv, std::chrono::seconds(90), {}, dir.Path());
}

}  // namespace vx::devices::testing
