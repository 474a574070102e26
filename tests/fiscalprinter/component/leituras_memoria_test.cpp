// The component's readings and memory files over a spy driver: the MFD refusal, the labels,
// readings decoded from the printer's code page, file readings, the compact date texts, the
// closing data read through the component, and the PAF files signed with the key of the
// component's key event, checked with openssl.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "espiao.h"
#include "fiscalprinter/component/ecf.h"
#include "fiscalprinter/files/ead.h"
#include "support/crypto_tools.h"
#include "support/test_support.h"

namespace vx::fiscalprinter {
namespace {

class LeiturasECF : public testing::Componente {
 protected:
  // Active on a printer with an MFD, no label pending.
  void SetUp() override {
    Componente::SetUp();
    Ativo();
    espiao->fpMFD = true;
    espiao->SetComandoLOG("");
  }
  static bool Existe(const std::string& arquivo) {
    struct stat info {};
    return ::stat(arquivo.c_str(), &info) == 0;
  }

  test::TempDir pasta;
};

TEST_F(LeiturasECF, SemMFDNadaEEnviadoNemGravado) {
  espiao->fpMFD = false;
  const std::string arquivo = pasta / "mfd.txt";
  try {
    ecf->LeituraMFDSerial(1, 9, arquivo, {docTodos});
    FAIL() << "sem MFD";
  } catch (const EZUZiECFErro& e) {
    EXPECT_STREQ(e.what(), "ECF Espiao não é MFD");
  }
  EXPECT_THROW(ecf->ArquivoMFD_Binario_DLL(arquivo), EZUZiECFErro);
  EXPECT_TRUE(espiao->chamadas.empty());
  EXPECT_FALSE(Existe(arquivo));
}

TEST_F(LeiturasECF, LeiturasDecodificadasRotulosEArquivos) {
  espiao->SetPaginaDeCodigo(850);
  espiao->linhasLidas = {"REDU\x80\xC7O", "A B"};  // "REDUÇÃO" in code page 850
  std::vector<std::string> linhas;
  ecf->LeituraMemoriaFiscalSerial(1, 2, linhas, true);
  EXPECT_EQ(linhas, (std::vector<std::string>{"REDUÇÃO", "A B"}));
  EXPECT_EQ(espiao->rotulos.back(), "LeituraMemoriaFiscalSerial( 1 , 2 , Linhas ,-1 )");

  // A file reading logs its own label and replaces the file with the lines, CR LF each.
  const std::string arquivo = pasta / "lmf.txt";
  test::WriteFile(arquivo, "antigo e mais longo que o novo\r\n");
  ecf->LeituraMemoriaFiscalSerial(3, 4, arquivo, false);
  EXPECT_EQ(espiao->rotulos.back(), "LeituraMemoriaFiscalSerial( 3 , 4 , " + arquivo + " ,0 )");
  EXPECT_EQ(test::ReadFile(arquivo), "REDU\xC7\xC3O\r\nA B\r\n");  // Windows-1252
  ecf->LeituraMFDSerial(5, 6, arquivo, {docTodos});
  EXPECT_EQ(espiao->rotulos.back(), "LeituraMFDSerial( 5 , 6 , " + arquivo + " ) ");

  // A folder or a device under the name is refused, naming it.
  for (const std::string& nome : {pasta.Path(), std::string("/dev/null")}) {
    try {
      ecf->LeituraMemoriaFiscalSerial(1, 1, nome, false);
      ADD_FAILURE() << nome << " aceito";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + nome + "\""), std::string::npos) << e.what();
    }
  }

  ecf->ArquivoMFD_Binario_DLL(pasta / "mfd.bin", platform::EncodeDate(2025, 2, 1), platform::EncodeDate(2025, 2, 28));
  EXPECT_EQ(espiao->chamadas.back(), "ArquivoMFD_Binario_DLL 1|01022025|28022025");
  EXPECT_EQ(espiao->rotulos.back(), "ArquivoMFD_Binario_DLL( " + (pasta / "mfd.bin") + ", 01022025, 28022025 ) ");
  ecf->MudaArredondamento(true);
  EXPECT_EQ(ecf->GetComandoLOGClass(), "MudaArredondamento( -1 )");
}

TEST_F(LeiturasECF, DadosDaReducaoPeloComponente) {
  espiao->aliquotas = {{"01", 0.0}, {"FF", 0.0}, {"03", 18.0}};
  espiao->crz = "ABC";
  const std::string texto = ecf->GetDadosReducaoZ();
  const DUVIvUZEDadosRZ& rz = ecf->ECF().DadosReducaoZClass();
  ASSERT_EQ(rz.TodasAliquotas->Count(), 2);
  EXPECT_EQ((*rz.TodasAliquotas)[0]->Indice, "01");
  EXPECT_EQ((*rz.TodasAliquotas)[1]->Indice, "03");
  EXPECT_EQ(rz.CRZ, -1);  // not a number: absent, never a false zero
  EXPECT_EQ(rz.COO, 123);
  EXPECT_EQ(texto.find("NumCRZ"), std::string::npos);
  EXPECT_NE(texto.find("NumCOO = 000123\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("NumSerie = ABC0001234\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("[Aliquotas]\r\n01T0000 = 0,00\r\n02T1800 = 0,00\r\n"), std::string::npos) << texto;
}

TEST_F(LeiturasECF, ArquivosPAFAssinadosComAChaveDoEvento) {
  const test::RsaKeys& chaves = test::SharedRsaKeys();
  ecf->SetOnPAFGetKeyRSA([&](std::string& chave) { chave = chaves.PrivatePem; });

  const std::string cotepe = pasta / "cotepe.txt";
  ecf->PafMF_LMFC_Cotepe1704(1, 5, cotepe);
  EXPECT_EQ(espiao->chamadas.back(), "ArquivoMFD_DLL 1|5|todos|0|CRZ");
  const std::string conteudo = test::ReadFile(cotepe);
  // The printer's lines, then one EAD line closing the file.
  EXPECT_EQ(conteudo.rfind("E01ESPIAO\r\nE02ESPIAO\r\nEAD", 0), 0u);
  EXPECT_EQ(conteudo.find("\r\n", 22), std::string::npos);
  EXPECT_TRUE(test::OpensslAcceptsEad(cotepe));

  // Only the first date: the whole detail memory; the signature goes into the companion.
  const std::string binario = pasta / "mfd.bin";
  ecf->PafMF_ArqMFD_Binario(binario, true, platform::EncodeDate(2025, 2, 1), 0);
  EXPECT_EQ(espiao->chamadas.back(), "ArquivoMFD_Binario_DLL 0||");
  const std::string companheiro = test::ReadFile(pasta / "mfd.TXT");
  ASSERT_EQ(companheiro.size(), 259u);
  EXPECT_EQ(companheiro.substr(0, 3), "EAD");
  EXPECT_TRUE(test::OpensslVerifies(chaves.PublicFile, binario, test::HexToBytes(companheiro.substr(3))));

  // A dump the driver did not make.
  espiao->geraArquivo = false;
  const std::string faltando = pasta / "faltando.bin";
  try {
    ecf->PafMF_ArqMFD_Binario(faltando, true, 0, 0);
    FAIL() << "sem arquivo";
  } catch (const EZUZiEADException& e) {
    EXPECT_EQ(std::string(e.what()), "Arquivo MFD: \"" + faltando + "\" não foi gerado");
  }

  // A signing event takes the place of the signer.
  std::string assinado;
  ecf->SetOnPAFCalcEAD([&](const std::string& arquivo) { assinado = arquivo; });
  espiao->geraArquivo = true;
  ecf->PafMF_MFD_Cotepe1704(7, 8, cotepe);
  EXPECT_EQ(espiao->chamadas.back(), "ArquivoMFD_DLL 7|8|todos|1|COO");
  EXPECT_EQ(assinado, cotepe);
}

}  // namespace
}  // namespace vx::fiscalprinter
