/*
 * Checks the web service, certificate, NFS-e, SAT and DUIMP records: what their readers assume for
 * absent or odd values, which members are enciphered on the way to JSON, and how long a
 * contingency stays active. Most tests read a record from JSON, look at members and write it back.
 * The contingency test instead fills records by hand under a fixed clock, because the remaining
 * hours depend on the current time. Expected ciphertext is computed with CriptografaTextoSegur,
 * which gives the same result for the same text.
 */
#include "core/config/cfg_web_service.h"

#include <gtest/gtest.h>

#include "core/cfg_test_util.h"
#include "core/security/config_cipher.h"
#include "core/settings/log_writer.h"
#include "enums/enumerador_invalido.h"

namespace vx::core {
namespace {

using test::Json;
using test::Texto;

TEST(CfgCertificado, SerialNumberAndExpiryTexts) {
  TCfgCertificado c;
  EXPECT_EQ(c.GetDataVencimentoStr(), "00/00/0000");
  EXPECT_EQ(c.GetNumSerie(), "0000000000");
  // A blank serial number counts as missing, but one with surrounding spaces is given back
  // untrimmed.
  c.NumSerie = "   ";
  EXPECT_NE(Texto(TCfgCertificadoHelper::toJSON(c)).find(R"("NumSerie":"0000000000")"), std::string::npos);
  c.NumSerie = " 12AB ";
  EXPECT_EQ(c.GetNumSerie(), " 12AB ");
  c.DataVencimento = platform::EncodeDate(2026, 7, 31) + platform::EncodeTime(10, 0, 0);
  EXPECT_EQ(c.GetDataVencimentoStr(), "31/07/2026");

  auto lido = TCfgCertificadoHelper::fromJSON(Json(R"({"NumSerie": "   "})").get());
  // The round trip does not keep a blank serial: the writer puts ten zeros in its place, and the
  // second read stores them as if they were the number.
  auto relido = TCfgCertificadoHelper::fromJSON(TCfgCertificadoHelper::toJSON(*lido).get());
  EXPECT_EQ(relido->NumSerie, "0000000000");
}

TEST(CfgCertificado, RoundTripWithEncipheredPassword) {
  TCfgCertificado c;
  c.Caminho = "/etc/vexoll/certificado.pfx";
  c.Senha = "s3nh@";
  c.NumSerie = "ABC";
  c.DataVencimento = platform::EncodeDate(2026, 1, 2) + platform::EncodeTime(3, 4, 5);
  c.CNPJ = "12345678000199";
  const auto j = TCfgCertificadoHelper::toJSON(c);
  const std::string cifra = CriptografaTextoSegur("s3nh@");
  EXPECT_EQ(Texto(j), R"({"Caminho":"/etc/vexoll/certificado.pfx","Senha":")" + cifra +
                          R"(","NumSerie":"ABC","DataVencimento":"02/01/2026 03:04:05","CNPJ":"12345678000199"})");
  auto r = TCfgCertificadoHelper::fromJSON(j.get());
  EXPECT_EQ(r->Senha, "s3nh@");
  // The date is written as text down to the second, so this value, with no milliseconds, comes
  // back equal.
  EXPECT_DOUBLE_EQ(r->DataVencimento, c.DataVencimento);
  EXPECT_EQ(r->Caminho, c.Caminho);
}

// The fixture points the program folder at a scratch folder, so the log read below holds only what
// this test caused.
class CfgCifraInvalida : public test::PastaProgramaTeste {};

TEST_F(CfgCifraInvalida, ValueThatDoesNotDecipherReadsEmptyAndIsLogged) {
  auto r = TCfgCertificadoHelper::fromJSON(Json(R"({"Senha": "isto nao e cifra!"})").get());
  EXPECT_EQ(r->Senha, "");
  const std::string log = test::ReadFile(GetDiretorioLogs() + GetFileLogName());
  EXPECT_NE(log.find("Erro ao decifrar valor"), std::string::npos) << log;
  EXPECT_EQ(log.find("isto nao e cifra"), std::string::npos);  // the value itself is never logged
}

TEST(CfgWebService, ReaderDefaultsAndCaseRetry) {
  const TCfgWebService novo;
  auto vazio = TCfgWebServiceHelper::fromJSON(nullptr);
  // The cast gives both pointers the same type, which the braced list needs. A new record and one
  // read from null JSON must agree on the timeouts.
  for (const TCfgWebService* r : {&novo, static_cast<const TCfgWebService*>(vazio.get())}) {
    EXPECT_EQ(r->TimeOutNFe, 30);
    EXPECT_EQ(r->TimeOutNFCe, 3);
    EXPECT_EQ(r->TimeOutInutilizacao, 60);
    EXPECT_EQ(r->TimeOutWebService, 120);
  }
  // A key in another case is still found, but a number given as a string is not converted: "10"
  // leaves the default of 3.
  EXPECT_EQ(TCfgWebServiceHelper::fromJSON(Json(R"({"timeoutnfce": 10})").get())->TimeOutNFCe, 10);
  EXPECT_EQ(TCfgWebServiceHelper::fromJSON(Json(R"({"TimeOutNFCe": "10"})").get())->TimeOutNFCe, 3);
  // Only the NF-e contingency travels; the CT-e and MDF-e members keep their new values.
  auto r = TCfgWebServiceHelper::fromJSON(Json(R"({"UtilizarSVCCTe": true, "UtilizarSVCNFe": true})").get());
  EXPECT_TRUE(r->UtilizarSVCNFe);
  EXPECT_FALSE(r->UtilizarSVCCTe);
  EXPECT_EQ(Texto(TCfgWebServiceHelper::toJSON(novo)),
            R"({"UF":"","Ambiente":0,"ProcessamentoAssincronoNFe":false,"TimeOutNFe":30,"TimeOutNFCe":3,)"
            R"("TimeOutInutilizacao":60,"TimeOutWebService":120,"UtilizarSVCNFe":false,"UtilizarSVCNFeHoras":0,)"
            R"("DataInicioSVCNFe":"30/12/1899 00:00:00"})");
}

TEST(CfgWebService, ContingencyWindowUnderAFixedClock) {
  const platform::TDateTime agora = platform::EncodeDate(2025, 6, 1) + platform::EncodeTime(12, 0, 0);
  // The clock stays fixed until the end of the test, so the last record below is judged at the
  // same moment.
  test::RelogioFixo relogio(agora);
  const double hora = 1.0 / 24, minuto = hora / 60;
  const struct {
    bool Usa;
    int32_t Horas;
    double InicioAtras;  // days before now
    int32_t Restantes;
    bool Ativa;
  } casos[] = {
      {true, 24, 23 * hora + 30 * minuto, 1, true},
      {true, 24, 24 * hora, 0, false},
      {true, 24, 25 * hora, 0, false},
      {true, 24, 2 * hora, 23, true},
      {true, 0, 0, 0, false},
      {false, 24, hora, 24, false},
  };
  // A started hour counts in full: 23.5 hours into a 24-hour window leaves 1, and 2 hours into it
  // leaves 23, not 22. At exactly 24 hours the count is 0 and the contingency is off. The last
  // case has the switch off: the hours are still counted as 24, yet nothing is active. The three
  // document kinds must agree in each case.
  for (const auto& c : casos) {
    TCfgWebService w;
    w.UtilizarSVCNFe = w.UtilizarSVCCTe = w.UtilizarSVCMDFe = c.Usa;
    w.UtilizarSVCNFeHoras = w.UtilizarSVCCTeHoras = w.UtilizarSVCMDFeHoras = c.Horas;
    w.DataInicioSVCNFe = w.DataInicioSVCCTe = w.DataInicioSVCMDFe = agora - c.InicioAtras;
    EXPECT_EQ(w.HorasRestantesSVCNFe(), c.Restantes) << c.Horas << " " << c.InicioAtras;
    EXPECT_EQ(w.HorasRestantesSVCCTe(), c.Restantes);
    EXPECT_EQ(w.HorasRestantesSVCMDFe(), c.Restantes);
    EXPECT_EQ(w.AtivarSVCNFe(), c.Ativa);
    EXPECT_EQ(w.AtivarSVCCTe(), c.Ativa);
    EXPECT_EQ(w.AtivarSVCMDFe(), c.Ativa);
  }
  // The start is left at day zero, 30/12/1899. A window of 1000 hours is under 42 days, so it
  // ended early in 1900 and the switch alone does not activate it.
  TCfgWebService inicioZero;
  inicioZero.UtilizarSVCNFe = true;
  inicioZero.UtilizarSVCNFeHoras = 1000;
  EXPECT_FALSE(inicioZero.AtivarSVCNFe());
}

TEST(CfgWebServiceNFSe, CodesAndPlainPassword) {
  auto r = TCfgWebServiceNFSeHelper::fromJSON(
      Json(R"({"Ambiente": 1, "ModoEnvio": "s", "Senha": "plana", "FilialTabelaCST": "002"})").get());
  EXPECT_EQ(r->Ambiente, enums::amHomologacao);
  // The codes are case-sensitive: "s" is not "S" and falls back to automatic, as the unknown "X"
  // does below.
  EXPECT_EQ(r->ModoEnvio, enums::TEnumModoEnvioNFSe_Automatico);
  EXPECT_EQ(r->Senha, "plana");
  // Automatic mode is written as an empty code, so the "s" that was read is lost. The password is
  // written as plain text here, unlike the certificate's.
  const std::string t = Texto(TCfgWebServiceNFSeHelper::toJSON(*r));
  EXPECT_EQ(t, R"({"CodigoMunicipioIbge":"","Ambiente":1,"Usuario":"","Senha":"plana","ModoEnvio":"",)"
               R"("FraseSecr":"","ChaveAcesso":"","ChaveAutoriz":"","FilialTabelaCST":"002"})");
  const struct {
    const char* Codigo;
    enums::TEnumModoEnvioNFSe Modo;
  } modos[] = {{"S", enums::TEnumModoEnvioNFSe_LoteSincrono},
               {"A", enums::TEnumModoEnvioNFSe_LoteAssincrono},
               {"U", enums::TEnumModoEnvioNFSe_Unitario},
               {"X", enums::TEnumModoEnvioNFSe_Automatico}};
  for (const auto& m : modos)
    EXPECT_EQ(TCfgWebServiceNFSeHelper::fromJSON(Json(std::string(R"({"ModoEnvio":")") + m.Codigo + "\"}").get())
                  ->ModoEnvio,
              m.Modo);
  // Numeric enumerations are strict where the sending mode is lenient: an environment of 2 or a
  // tax regime of 10 throws, while regime 9 is still accepted.
  EXPECT_THROW(TCfgWebServiceNFSeHelper::fromJSON(Json(R"({"Ambiente": 2})").get()), enums::EEnumeradorInvalido);
  EXPECT_THROW(TCfgDadosNFSeHelper::fromJSON(Json(R"({"RegimeTributarioEspecial": 10})").get()),
               enums::EEnumeradorInvalido);
  EXPECT_EQ(TCfgDadosNFSeHelper::fromJSON(Json(R"({"RegimeTributarioEspecial": 9})").get())->RegimeTributarioEspecial,
            enums::TEnumRegTriEspNFSe_SimplesNacional);
}

TEST(CfgWebServiceSAT, StateDefaultsDifferBetweenReaderAndNewRecord) {
  // The state SP comes from the reader, not from the record's own initial value, so a record built
  // in code starts with an empty UF.
  EXPECT_EQ(TCfgWebServiceSATHelper::fromJSON(Json("{}").get())->UF, "SP");
  EXPECT_EQ(TCfgWebServiceSAT().UF, "");
  // The CT-e reader does not check the environment's range: 7 passes through, where the NFS-e
  // reader throws on 2.
  EXPECT_EQ(TCfgWebServiceCTeHelper::fromJSON(Json(R"({"Ambiente": 7})").get())->Ambiente, 7);
  EXPECT_TRUE(TCfgManifestacaoHelper::fromJSON(Json(R"({"ManifestaAutomaticamente": true})").get())
                  ->ManifestaAutomaticamente);
}

TEST(CfgDUIMP, UrlEncipheredInTheStandAloneObject) {
  TCfgDUIMP d;
  d.URLDUIMP = "https://duimp.exemplo/api";
  d.PassphraseDUIMP = "frase";
  const std::string t = Texto(TCfgDUIMPHelper::toJSON(d));
  EXPECT_EQ(t.find("duimp.exemplo"), std::string::npos);
  // Position 0 fixes the start of the text: the empty URLAPI stays empty, and the enciphered URL
  // follows it directly.
  EXPECT_EQ(t.find(R"({"URLAPI":"","URLDUIMP":")" + CriptografaTextoSegur(d.URLDUIMP)), 0u) << t;
  auto r = TCfgDUIMPHelper::fromJSON(TCfgDUIMPHelper::toJSON(d).get());
  EXPECT_EQ(r->URLDUIMP, d.URLDUIMP);
  EXPECT_EQ(r->PassphraseDUIMP, "frase");
}

}  // namespace
}  // namespace vx::core
