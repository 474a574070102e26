/*
 * Checks the settings of serial devices, label printers, SAT equipment and the proxy. Most tests
 * give a helper a small JSON object, look at the record it builds and compare the text written
 * from it. They also fix how unknown codes, null pointers and unusable list elements are treated,
 * which differs between helpers that look alike.
 */
#include "core/config/cfg_equipamentos.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"
#include "core/security/config_cipher.h"
#include "core/config/middleware_device_remoto.h"
#include "enums/enumerador_invalido.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

TEST(CfgEquipamentos, DeviceTimeOutIsNeverNonPositive) {
  // Zero and negative values are replaced by 30, while positive ones are kept as given, down to 1.
  const struct {
    int32_t Dado, Guardado;
  } casos[] = {{0, 30}, {-5, 30}, {1, 1}, {45, 45}};
  for (const auto& c : casos) {
    TCfgDevice d;
    d.SetTimeOut(c.Dado);
    EXPECT_EQ(d.TimeOut(), c.Guardado) << c.Dado;
  }
  TCfgDeviceRemoto remoto;
  remoto.Porta = "/dev/ttyS0";
  remoto.Parity = enums::TEnumSerialParity_Even;
  remoto.HandShake = enums::TEnumHandShake_RTS_CTS;
  remoto.ArqLOG = "balanca.log";
  // The four values set above must arrive in the device. Key, time-out, speed and data bits were
  // not set here, so they show the defaults.
  auto d = remoto.getCfgDevice();
  EXPECT_EQ(d->Chave(), "");
  EXPECT_EQ(d->TimeOut(), 30);
  EXPECT_EQ(d->Baud, 9600);
  EXPECT_EQ(d->Data, 8);
  EXPECT_EQ(d->Porta, "/dev/ttyS0");
  EXPECT_EQ(d->Parity, enums::TEnumSerialParity_Even);
  EXPECT_EQ(d->HandShake, enums::TEnumHandShake_RTS_CTS);
  EXPECT_EQ(d->ArqLOG, "balanca.log");
}

TEST(CfgEquipamentos, PrinterCodesReadAndWritten) {
  // Type and unit travel as letters and the resolution as its number. Ativo is missing from the
  // object and reads as false, although a new TImpressora starts as true.
  auto p = TImpressoraHelper::fromJSON(Json(R"({"Chave": "001", "Tipo": "Z", "DPI": 300, "Unidade": "D"})").get());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Chave(), "001");
  EXPECT_EQ(p->Tipo, enums::TEnumTipoComunicacaoImpressora_ZPLII);
  EXPECT_EQ(p->DPI, enums::TEnumDPIImpressora_300);
  EXPECT_EQ(p->Unidade, enums::TEnumUnidadeImpressora_Dots);
  EXPECT_FALSE(p->Ativo);
  // The key "001" was read but is not among the members written.
  EXPECT_EQ(Texto(TImpressoraHelper::toJSON(p.get())),
            R"({"Nome":"","Tipo":"Z","Porta":"","Velocidade":0,"Temperatura":0,"DPI":300,"Unidade":"D","Ativo":false})");

  // Letter codes are case-sensitive: "z" is not "Z" and gives Normal. A resolution outside the
  // known ones, here 250, becomes 203.
  auto outros = TImpressoraHelper::fromJSON(Json(R"({"Tipo": "z", "DPI": 250, "Unidade": "0"})").get());
  EXPECT_EQ(outros->Tipo, enums::TEnumTipoComunicacaoImpressora_Normal);
  EXPECT_EQ(outros->DPI, enums::TEnumDPIImpressora_203);
  EXPECT_EQ(outros->Unidade, enums::TEnumUnidadeImpressora_DecimoDeMilimetros);

  const TImpressora nova;
  EXPECT_TRUE(nova.Ativo);
  EXPECT_EQ(nova.Unidade, enums::TEnumUnidadeImpressora_Milimetros);
  // The two helpers treat null differently. TImpressoraHelper passes it on in both directions,
  // while TCfgImpressoraHelper writes an empty object and reads a new, active record.
  EXPECT_EQ(TImpressoraHelper::fromJSON(nullptr), nullptr);
  EXPECT_EQ(TImpressoraHelper::toJSON(nullptr), nullptr);
  EXPECT_EQ(Texto(TCfgImpressoraHelper::toJSON(nullptr)), "{}");
  auto cfg = TCfgImpressoraHelper::fromJSON(nullptr);
  EXPECT_TRUE(cfg->Ativo);
  EXPECT_EQ(cfg->Chave(), "");
}

TEST(CfgEquipamentos, PrinterLists) {
  // The keys "Lista" and "lista" hold different arrays, so the result shows that the name must
  // match exactly. The number 3 between the printers is skipped.
  const auto j = Json(R"({"Lista": [{"Nome": "A"}, 3, {"Nome": "B"}], "lista": [{"Nome": "C"}], "Texto": "x"})");
  auto lista = TImpressoraHelper::ListaFromJSON(j.get(), "Lista");
  ASSERT_TRUE(lista);
  ASSERT_EQ(lista->Count(), 2);
  EXPECT_EQ(lista->Items(0)->Nome, "A");
  EXPECT_EQ(lista->Items(1)->Nome, "B");
  EXPECT_EQ(Texto(TImpressoraHelper::ListaToJSON(*lista)).find(R"([{"Nome":"A",)"), 0u);

  // Wrong case, a value that is not an array and a missing key are handled alike: one helper
  // returns null, the other an empty list that can be used at once.
  for (const char* ausente : {"LISTA", "Texto", "Outra"}) {
    EXPECT_EQ(TImpressoraHelper::ListaFromJSON(j.get(), ausente), nullptr) << ausente;
    auto vazia = TCfgImpressoraHelper::ListaFromJSON(j.get(), ausente);
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Count(), 0);
  }
  EXPECT_EQ(TCfgImpressoraHelper::ListaFromJSON(nullptr, "Lista")->Count(), 0);
  EXPECT_EQ(Texto(TCfgImpressoraHelper::ListaToJSON(nullptr)), "[]");
}

TEST(CfgEquipamentos, SatDefaultsAndLayoutVersion) {
  auto s = TCfgSATHelper::fromJSON(Json("{}").get());
  EXPECT_EQ(s->NumeroSerie, 0);
  // A serial number of 0 marks the record as empty, even though its other members have defaults.
  EXPECT_TRUE(TCfgSATHelper::IsVazio(*s));
  EXPECT_TRUE(s->Ativo);
  EXPECT_EQ(s->LocalDLL, "C:\\SAT\\SAT.dll");
  EXPECT_EQ(s->AcessoDLL, enums::adStdcall);
  // The raw amount counts ten-thousandths, so 600 is 0.06, and the 0.08 read below becomes 800.
  EXPECT_EQ(s->VersaoLayout, platform::Currency::FromRaw(600));
  EXPECT_TRUE(s->UsaUTF8);

  auto v = TCfgSATHelper::fromJSON(Json(R"({"NumeroSerie": 900001, "VersaoLayout": 0.08, "CodigoAtivacao": "12345678"})").get());
  EXPECT_EQ(v->VersaoLayout, platform::Currency::FromRaw(800));
  EXPECT_FALSE(TCfgSATHelper::IsVazio(*v));
  const std::string t = Texto(TCfgSATHelper::toJSON(*v));
  EXPECT_EQ(t, R"({"NumeroSerie":900001,"Ativo":true,"CodigoAtivacao":"12345678","LocalDLL":"C:\\SAT\\SAT.dll",)"
               R"("AcessoDLL":2,"VersaoLayout":0.08,"UsaUTF8":true,"PaginaCodigoUTF8":0,"AssinaturaAC":"","TipoSAT":0})");
  // An unknown access code falls back to adNenhum, not to the adStdcall used for a missing key. An
  // unknown TipoSAT is an error instead, as the check on 3 shows.
  EXPECT_EQ(TCfgSATHelper::fromJSON(Json(R"({"AcessoDLL": 5})").get())->AcessoDLL, enums::adNenhum);
  EXPECT_EQ(TCfgSATHelper::fromJSON(Json(R"({"TipoSAT": 2})").get())->TipoSAT, enums::tsSDKTanca);
  EXPECT_THROW(TCfgSATHelper::fromJSON(Json(R"({"TipoSAT": 3})").get()), enums::EEnumeradorInvalido);

  // The entry with serial number 0 is dropped as empty and the bare 5 because it is no object,
  // which leaves one of three.
  auto lista = TCfgSATHelper::ListaFromJSON(Json(R"([{"NumeroSerie": 0}, 5, {"NumeroSerie": 7}])").get());
  ASSERT_EQ(lista->Count(), 1);
  EXPECT_EQ(Texto(TCfgSATHelper::ListaToJSON(*lista)).find(R"([{"NumeroSerie":7,)"), 0u);
  EXPECT_EQ(TCfgSATHelper::ListaFromJSON(nullptr)->Count(), 0);
}

TEST(CfgEquipamentos, ProxyPasswordEnciphered) {
  TCfgProxy p;
  p.Host = "proxy.loja";
  p.Porta = 3128;
  p.Usuario = "u";
  p.Senha = "p";
  const auto j = TCfgProxyHelper::toJSON(p);
  // Only the password is enciphered; host, port and user are written as they are.
  EXPECT_EQ(Texto(j), R"({"Host":"proxy.loja","Porta":3128,"Usuario":"u","Senha":")" + CriptografaTextoSegur("p") + "\"}");
  auto r = TCfgProxyHelper::fromJSON(j.get());
  EXPECT_EQ(r->Senha, "p");
  EXPECT_EQ(r->Porta, 3128);
}

}  // namespace
}  // namespace vx::core
