// Every cheque printer model as the POS reaches it (IVexollCHQWS through a client built from its
// WSDL, python3-zeep) with many amounts: the edges of each model's field, halves, negatives,
// NaN, infinities, empty text and seeded random amounts (every cent of a few ranges and amounts
// past the fields when long). The amount on the printer's bytes is the decimal asked in the
// model's form, or the call answers -1 and nothing at all went to the printer.
//
// The reference model, from the models' description: A9,2 (Bematech, Chronos, Sotomaq) is the
// cents, rounded half to even, as 11 digits split by a comma after the ninth; C14 (Schalter,
// Urano, Elgin) the cents as 14 digits; Menno the amount as "#####0.00" (halves to even, as
// every model's cents, with the program's decimal comma). No model's amount has a sign.
//
// VX_TESTE_VALORES_LONGO=n runs n times more values; VX_TESTE_VALORES_SEMENTE fixes the seed.
// A failure prints the model, the amount and the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/settings/paths.h"
#include "devices/cliente_zeep.h"
#include "devices/registro.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/soap/registry.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

TEST(ValoresChequeZeep, EveryModelPrintsTheAmountAskedOrNothing) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/python3")) << "python3-zeep is needed (scripts/install-deps)";
  if (!platform::soap::Registry::Instance().Find("IVexollCHQWS")) RegistraVexollCHQWS();
  test::TempDir dir;
  core::SetProgramFolderForTesting(dir.Path());
  platform::soap::HttpServerBridge servidor(0);
  servidor.Activate();
  const char* longo = std::getenv("VX_TESTE_VALORES_LONGO");
  const char* semente = std::getenv("VX_TESTE_VALORES_SEMENTE");
  const std::string corpo = R"PY(import os, random
from decimal import Decimal, ROUND_HALF_EVEN
s = client.bind("IVexollCHQWSservice", "IVexollCHQWSPort")
arquivo, longo, semente = sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
cfg = cfg_device("FILE:" + arquivo)
ESC = b"\x1b"
def a92(c):
    d = "%011d" % c
    return d[:9] + "," + d[9:] if c < 10**11 else None
def c14(c):
    return "%014d" % c if c < 10**14 else None
MODELOS = [
    ("chqBematech", ROUND_HALF_EVEN, a92, ESC + b"\xa3", b"\r"),
    ("chqChronos", ROUND_HALF_EVEN, a92, ESC + b"\xa3", b"\r"),
    ("chqSotomaq", ROUND_HALF_EVEN, a92, ESC + b"\xa3", b"\r"),
    ("chqSchalter", ROUND_HALF_EVEN, c14, ESC + b"V", b""),
    ("chqUrano", ROUND_HALF_EVEN, c14, ESC + b"v", b"$"),
    ("chqElgin", ROUND_HALF_EVEN, c14, ESC + b"V", b""),
    ("chqMenno", ROUND_HALF_EVEN, lambda c: "%d,%02d" % (c // 100, c % 100), ESC + b"\xa3", b"\r"),
]
def valores(g, maximo):
    # In CI the edges and a few amounts; every cent of the ranges and more random ones when long.
    v = ["82606.26", "0.015", "0.025", "655.345", "167770.165", "999999999.99", "999999999.995", "999999999999.99", "1000000000000", "-0.01", "NaN", ""]
    v += ["%d.%02d" % divmod(g.randint(0, maximo), 100) for _ in range(longo)]
    if longo > 1:
        v += ["0.01", "0.005", "1000000000", "INF"]
        v += ["%d.%02d" % (c // 100, c % 100) for c in range(0, 6 * longo)]
        v += ["%d.%02d" % (c // 100, c % 100) for c in range(6553600, 6553600 + 12 * longo)]
        v += ["%d.%02d" % divmod(g.randint(maximo, maximo * 100), 100) for _ in range(longo)]
        v += ["-5.00", "-INF", "1e13"]
    return v
falhas = []
for modelo, regra, forma, antes, depois in MODELOS:
    g = random.Random(semente)
    maximo = 10**11 - 1 if forma is a92 else 10**14 - 1
    for texto in valores(g, maximo):
        if os.path.exists(arquivo):
            os.remove(arquivo)
        r = s.CHQ_ImprimeCheque(modelo, cfg, "", "001", texto, "Ana", "Itu", "05/03/2024", "", "")
        impresso = open(arquivo, "rb").read() if os.path.exists(arquivo) else b""
        campo = None
        if texto not in ("", "NaN", "INF", "-INF") and not texto.startswith("-"):
            campo = forma(int((Decimal(texto) * 100).quantize(Decimal(1), rounding=regra)))
        caso = "%s %r (seed %d)" % (modelo, texto, semente)
        if campo is None:
            if r != -1 or impresso:
                falhas.append("%s: answered %s, printed %r" % (caso, r, impresso[:80]))
        elif r != 1:
            falhas.append("%s: refused (%s)" % (caso, s.CHQ_GetUltimoErro("")["Buffer"]))
        elif antes + campo.encode() + depois not in impresso:
            falhas.append("%s: %r not in %r" % (caso, campo, impresso[:120]))
print("\n".join(falhas[:40]))
print("%d failure(s)" % len(falhas))
)PY";
  const std::string wsdl = "http://127.0.0.1:" + std::to_string(servidor.Port()) + "/wsdl/IVexollCHQWS";
  std::random_device aleatorio;
  const std::string s = semente ? semente : std::to_string(aleatorio() % 1000000);
  auto r = testing::RodaClienteZeep(dir, corpo,
                                    {wsdl, dir / "cheque.prn", std::to_string(longo ? std::max(1, std::atoi(longo)) : 1), s});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;
  EXPECT_EQ(r.Out, "\n0 failure(s)\n") << "seed " << s;
  core::SetProgramFolderForTesting("");
}

}  // namespace
}  // namespace vx::devices
