// The point-of-sale program's files and reports through the fiscal printer service, over
// loopback HTTP, on a printer played on a pseudo-terminal: memory files signed with the
// security module's key (checked by openssl), binary dumps, the DAV and the printed reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "core/security/config_cipher.h"
#include "core/security/ead.h"
#include "fiscalprinter/registro.h"
#include "platform/soap/caller_message.h"
#include "servico_ecf.h"
#include "support/core/operador_roteiro.h"
#include "support/crypto_tools.h"

namespace vx::fiscalprinter::testing {
namespace {

// The memory files are written by the driver here, each call noted with the time-out it met.
class DriverPtyPaf : public DriverPty {
 public:
  explicit DriverPtyPaf(IZUZiECFComponente* owner) : DriverPty(owner) { fpMFD = true; }

  std::vector<std::string> arquivos;
  bool falhaBinario = false;
  bool naoEscreve = false;  // a library that answers success and writes nothing

  static std::string PafDocs(const DUVIvUZETipoDocumentoSet& d) {
    std::string t;
    for (auto k : d) t += std::to_string(static_cast<int>(k)) + ",";
    return t;
  }
  DUVIvUZEEstado GetEstado() override {
    const std::string r = EnviaComando("ES");
    return r == "R" ? estRelatorio : estLivre;
  }
  std::string GetNumCRZ() override { return EnviaComando("CR"); }
  std::string GetNumCupom() override { return EnviaComando("CO"); }
  void Escreve(const std::string& arquivo, const std::string& nota) {
    arquivos.push_back(nota + " t" + std::to_string(GetTimeOut()));
    EnviaComando("MF");
    if (!naoEscreve) test::WriteFile(arquivo, "E01" + nota + "\r\nE02ESPIAO\r\n");
  }
  void ArquivoMFD_DLL(int32_t Ini, int32_t Fim, const std::string& Arquivo, const DUVIvUZETipoDocumentoSet& D,
                      DUVIvUZEFinalizaArqMFD Fin, DUVIvUZETipoContador Tipo) override {
    Escreve(Arquivo, "MFD " + std::to_string(Ini) + "-" + std::to_string(Fim) + " " + PafDocs(D) + " f" +
                         std::to_string(static_cast<int>(Fin)) + (Tipo == tpcCOO ? " COO" : " CRZ"));
  }
  void ArquivoMFD_DLL(platform::TDateTime, platform::TDateTime, const std::string& Arquivo,
                      const DUVIvUZETipoDocumentoSet& D, DUVIvUZEFinalizaArqMFD Fin) override {
    Escreve(Arquivo, "MFD datas " + PafDocs(D) + " f" + std::to_string(static_cast<int>(Fin)));
  }
  void EspelhoMFD_DLL(int32_t, int32_t, const std::string& Arquivo, const DUVIvUZETipoDocumentoSet& D) override {
    Escreve(Arquivo, "Espelho " + PafDocs(D));
  }
  void ArquivoMF_Binario_DLL(const std::string& Arquivo) override {
    if (falhaBinario) throw EZUZiECFErro("dump recusado");
    test::WriteFile(Arquivo, std::string("\x00\x01\xff", 3));
  }
  void ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD, const std::string& Arquivo, const std::string&,
                              const std::string&) override {
    ArquivoMF_Binario_DLL(Arquivo);
  }
};

class PafServicoECF : public ServicoECF {
 protected:
  void SetUp() override {
    ServicoECF::SetUp();
    servico()->SetEsperaEstadoLivre(std::chrono::milliseconds(5), 2);
    // The security module's signer, as the host registers it (with the real drivers, put back after).
    bematech_ = RegistraDriverECF(ecfBematech, nullptr);
    epson_ = RegistraDriverECF(ecfEpson, nullptr);
    RegistraFiscalPrinter();
    // After the real drivers, which include one for the test model.
    RegistraDriverECF(kModeloPty, [this](IZUZiECFComponente* owner) {
      auto d = std::make_unique<DriverPtyPaf>(owner);
      driver_ = d.get();
      return d;
    });
    test::WriteFile(ChavePrivada(), core::EncryptStream(test::SharedRsaKeys().PrivatePem) + std::string(32, 'Z'));
  }
  void TearDown() override {
    std::filesystem::remove(ChavePrivada());
    ServicoECF::TearDown();
    core::FabricaZUZiEAD().Reset();
    RegistraDriverECF(ecfBematech, bematech_);
    RegistraDriverECF(ecfEpson, epson_);
  }
  static std::string ChavePrivada() { return pasta_->Path() + "/chvasn1.prv"; }
  void AtivaCom(ImpressoraPty& impressora, int timeOut) {
    ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfYanco</Modelo>"), "1");
    ASSERT_EQ(Retorno("ECF_SetPorta", "<Porta>" + impressora.Porta() + "</Porta>"), "1");
    ASSERT_EQ(Retorno("ECF_SetTimeOut", "<TimeOut>" + std::to_string(timeOut) + "</TimeOut>"), "1");
    ASSERT_EQ(Retorno("ECF_Ativar"), "1") << UltimoErro();
  }
  static bool ComandoComeca(const ImpressoraPty& impressora, const std::string& prefixo) {
    for (const auto& c : impressora.Comandos())
      if (c.rfind(prefixo, 0) == 0) return true;
    return false;
  }
  // Lines that start with "EAD": the signature's hexadecimal digits hold "EAD" now and then.
  static size_t LinhasEAD(const std::string& arquivo) {
    const std::string t = test::ReadFile(arquivo);
    size_t n = 0;
    for (size_t p = 0; p < t.size();) {
      if (t.compare(p, 3, "EAD") == 0) ++n;
      const size_t fim = t.find('\n', p);
      if (fim == std::string::npos) break;
      p = fim + 1;
    }
    return n;
  }

  DriverPtyPaf* driver_ = nullptr;
  TFabricaDriverECF bematech_, epson_;
};

TEST_F(PafServicoECF, ArquivoMFAssinadoComAChaveDoModuloDeSeguranca) {
  ImpressoraPty impressora;
  impressora.Responde("CR", "3");
  AtivaCom(impressora, 30);
  test::TempDir pasta;
  const std::string mf = pasta.Path() + "/MF.txt";
  test::WriteFile(pasta.Path() + "/MF.BIN", "antigo");
  ASSERT_EQ(Retorno("ECF_PafMF_ArquivoMF", "<Arquivo>" + mf + "</Arquivo><DataInicial></DataInicial><DataFinal></DataFinal>"),
            "1")
      << UltimoErro();
  EXPECT_EQ(driver_->arquivos, std::vector<std::string>{"MFD 1-3 18, f0 CRZ t70"});
  EXPECT_EQ(30, driver_->GetTimeOut());
  const std::string txt = pasta.Path() + "/MF.TXT";
  EXPECT_EQ(1u, LinhasEAD(txt));
  EXPECT_TRUE(test::OpensslAcceptsEad(txt));
  EXPECT_EQ(std::string("\x00\x01\xff", 3), test::ReadFile(pasta.Path() + "/MF.BIN"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/MF.old"));

  // A dot in a folder does not cut the name; a failed dump leaves no file of an earlier call
  // (it was deleted before the dump) and keeps the time-out.
  std::filesystem::create_directories(pasta.Path() + "/a.b");
  test::WriteFile(pasta.Path() + "/a.b/MF.BIN", "antigo");
  driver_->falhaBinario = true;
  EXPECT_EQ(Retorno("ECF_PafMF_ArquivoMF", "<Arquivo>" + pasta.Path() + "/a.b/MF</Arquivo><DataInicial/><DataFinal/>"),
            "-1");
  EXPECT_EQ("dump recusado", UltimoErro());
  EXPECT_TRUE(test::OpensslAcceptsEad(pasta.Path() + "/a.b/MF.TXT"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/a.b/MF.BIN"));
  EXPECT_EQ(30, driver_->GetTimeOut());

  // The dump alone: the caller's file is deleted first, so a failed one leaves none.
  const std::string dump = "<NomeArquivo>" + pasta.Path() + "/a.b/MF.BIN</NomeArquivo>";
  test::WriteFile(pasta.Path() + "/a.b/MF.BIN", "antigo");
  EXPECT_EQ(Retorno("ECF_ArquivoMF_Binario_DLL", dump), "-1");
  EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/a.b/MF.BIN"));
  driver_->falhaBinario = false;
  EXPECT_EQ(Retorno("ECF_ArquivoMF_Binario_DLL", dump), "1") << UltimoErro();
  EXPECT_EQ(std::string("\x00\x01\xff", 3), test::ReadFile(pasta.Path() + "/a.b/MF.BIN"));
  EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(pasta.Path() + "/a.b"), {}));

  // Only a final date: the empty initial one does not parse, and nothing is asked of the printer.
  driver_->arquivos.clear();
  EXPECT_EQ(Retorno("ECF_PafMF_ArquivoMF", "<Arquivo>" + mf + "</Arquivo><DataInicial/><DataFinal>02/01/2025</DataFinal>"),
            "-1");
  EXPECT_TRUE(driver_->arquivos.empty());
  EXPECT_EQ(30, driver_->GetTimeOut());

  // Without the key: the generated content stays as ".old", nothing unsigned under the name.
  std::filesystem::remove(ChavePrivada());
  EXPECT_EQ(Retorno("ECF_PafMF_ArquivoMF", "<Arquivo>" + mf + "</Arquivo><DataInicial/><DataFinal/>"), "-1");
  EXPECT_EQ(0u, UltimoErro().rfind("Não foi possivel Assinar arquivo.\r\n", 0)) << UltimoErro();
  EXPECT_FALSE(std::filesystem::exists(txt));
  EXPECT_EQ(0u, test::ReadFile(pasta.Path() + "/MF.old").rfind("E01MFD 1-3", 0));
}

// Signing needs the generated file renamed to ".old": a rename the file system refuses is a
// signing failure that says so, in the program's own words, and the customer's folder in the
// way is left as it was.
TEST_F(PafServicoECF, ARefusedRenameWhileSigningSaysSo) {
  ImpressoraPty impressora;
  impressora.Responde("CR", "3");
  AtivaCom(impressora, 30);
  test::TempDir pasta;
  std::filesystem::create_directories(pasta.Path() + "/MF.old/ocupada");  // a folder in the way
  std::mutex lock;
  std::vector<std::string> log;
  platform::soap::SetInternalErrorLog([&](const std::string& pTexto) {
    std::lock_guard guarda(lock);
    log.push_back(pTexto);
  });
  const std::string retorno =
      Retorno("ECF_PafMF_ArquivoMF", "<Arquivo>" + pasta.Path() + "/MF.txt</Arquivo><DataInicial/><DataFinal/>");
  platform::soap::SetInternalErrorLog(nullptr);
  EXPECT_EQ(retorno, "-1");
  EXPECT_EQ(0u, UltimoErro().rfind("Não foi possivel Assinar arquivo.\r\nNão foi possível renomear o arquivo \"" +
                                       pasta.Path() + "/MF.TXT\" para \"" + pasta.Path() + "/MF.old\": ",
                                   0))
      << UltimoErro();
  EXPECT_TRUE(std::filesystem::is_directory(pasta.Path() + "/MF.old/ocupada"));
  std::lock_guard guarda(lock);
  EXPECT_TRUE(log.empty()) << log[0];
}

// An export hands back only a file this call wrote. A target that is a folder is refused
// before the printer is asked, and nothing of it is moved; a file under the target's name is
// deleted first, so a leftover of an earlier export is neither signed nor handed back; and a
// signing failure carries the security module's own text.
TEST_F(PafServicoECF, ExportsHandBackOnlyWhatThisCallWrote) {
  ImpressoraPty impressora;
  AtivaCom(impressora, 2);
  test::TempDir pasta;
  const std::string alvo = pasta.Path() + "/mfd.txt";
  const std::string datas = "<DataInicial>01/01/2025</DataInicial><DataFinal>02/01/2025</DataFinal>";
  const std::string mfd = datas + "<Arquivo>" + alvo + "</Arquivo><Documentos><item>docCF</item></Documentos>"
                          "<Finalidade>5</Finalidade>";
  const std::string binario = "<NomeArquivo>" + alvo + "</NomeArquivo>";

  // A folder of the customer's as the target.
  std::filesystem::create_directories(alvo);
  test::WriteFile(alvo + "/cliente.txt", "do cliente");
  for (const auto& [op, params] : {std::pair<std::string, std::string>{"ECF_ArquivoMFD_DLL", mfd},
                                   {"ECF_ArquivoMF_Binario_DLL", binario}}) {
    driver_->arquivos.clear();
    EXPECT_EQ(Retorno(op, params), "-1") << op;
    EXPECT_EQ(UltimoErro(), "O destino \"" + alvo + "\" é uma pasta, não um arquivo") << op;
    EXPECT_TRUE(driver_->arquivos.empty()) << op;
    EXPECT_EQ(test::ReadFile(alvo + "/cliente.txt"), "do cliente") << op;
    EXPECT_FALSE(std::filesystem::exists(pasta.Path() + "/mfd.old")) << op;
  }
  std::filesystem::remove_all(alvo);

  // A library that answers success and writes nothing: last month's file is not signed again.
  test::WriteFile(alvo, "E01MES PASSADO\r\n");
  driver_->naoEscreve = true;
  EXPECT_EQ(Retorno("ECF_ArquivoMFD_DLL", mfd), "-1");
  EXPECT_EQ(UltimoErro(), "Arquivo não gerado: " + alvo);
  EXPECT_FALSE(std::filesystem::exists(alvo));
  driver_->naoEscreve = false;

  // Signing failures, in the security module's words.
  const std::string chave = test::ReadFile(ChavePrivada());
  const std::pair<std::string, std::string> chaves[] = {
      {"", "Arquivo de chave privada não encontrado."},
      {"sem chave nenhuma", "Não foi possível ler a chave privada."},
  };
  for (const auto& [conteudo, texto] : chaves) {
    if (conteudo.empty())
      std::filesystem::remove(ChavePrivada());
    else
      test::WriteFile(ChavePrivada(), conteudo);
    EXPECT_EQ(Retorno("ECF_ArquivoMFD_DLL", mfd), "-1");
    EXPECT_EQ(0u, UltimoErro().rfind("Não foi possivel Assinar arquivo.\r\n" + texto, 0)) << UltimoErro();
  }
  test::WriteFile(ChavePrivada(), chave);
  EXPECT_EQ(Retorno("ECF_ArquivoMFD_DLL", mfd), "1") << UltimoErro();
  EXPECT_TRUE(test::OpensslAcceptsEad(alvo));
}

// In the desktop modes (a main window shown) the printer's answers are awaited in the
// operator's wait window, which the host puts in the operator seam; each window closes when
// its answer came.
TEST_F(PafServicoECF, RespostasEsperadasNaJanelaDoOperador) {
  ImpressoraPty impressora;
  impressora.Responde("CR", "3");
  AtivaCom(impressora, 30);
  test::OperadorRoteiro operador;
  test::TempDir pasta;
  ASSERT_EQ(Retorno("ECF_PafMF_ArquivoMF", "<Arquivo>" + pasta.Path() + "/MF.txt</Arquivo><DataInicial/><DataFinal/>"),
            "1")
      << UltimoErro();
  const auto janelas = operador.Visto().janelas;
  const auto exibidas = std::count_if(janelas.begin(), janelas.end(),
                                      [](const std::string& j) { return j.rfind("exibir", 0) == 0; });
  EXPECT_GT(exibidas, 0) << ::testing::PrintToString(janelas);
  EXPECT_EQ(std::count(janelas.begin(), janelas.end(), "fechar"), exibidas);
  EXPECT_EQ(janelas.back(), "fechar");
}

TEST_F(PafServicoECF, TempoLongoFicaEArquivoMFDPorCOO) {
  ImpressoraPty impressora;
  impressora.Responde("CO", "000045");
  AtivaCom(impressora, 120);
  test::TempDir pasta;
  ASSERT_EQ(Retorno("ECF_PafMF_ArquivoMFD", "<Arquivo>" + pasta.Path() + "/MFD.txt</Arquivo><COOInicial/><COOFinal/>"),
            "1")
      << UltimoErro();
  EXPECT_EQ(driver_->arquivos, std::vector<std::string>{"MFD 1-45 18, f1 COO t120"});
  EXPECT_TRUE(test::OpensslAcceptsEad(pasta.Path() + "/MFD.TXT"));
  EXPECT_TRUE(std::filesystem::exists(pasta.Path() + "/MFD.BIN"));
}

TEST_F(PafServicoECF, DocumentosEFinalidadeDosArquivosMFD) {
  ImpressoraPty impressora;
  AtivaCom(impressora, 2);
  test::TempDir pasta;
  const std::string arq = "<Arquivo>" + pasta.Path() + "/x.txt</Arquivo>";
  const std::string datas = "<DataInicial>01/01/2025</DataInicial><DataFinal>02/01/2025</DataFinal>";
  const std::string coos = "<COOInicial>5</COOInicial><COOFinal>9</COOFinal>";
  struct Caso {
    const char* op;
    std::string params;
    const char* nota;
  } casos[] = {
      {"ECF_ArquivoMFD_DLL", datas + arq + "<Documentos/><Finalidade>3</Finalidade>", "MFD datas 18, f1"},
      {"ECF_ArquivoMFD_DLL", datas + arq + "<Documentos><item>docCF</item></Documentos><Finalidade>3</Finalidade>",
       "MFD datas 18, f3"},
      {"ECF_ArquivoMFD_DLL_COO",
       coos + arq + "<Documentos><item>docRZ</item></Documentos><Finalidade>8</Finalidade><TipoContador>1</TipoContador>",
       "MFD 5-9 18, f8 COO"},
      {"ECF_EspelhoMFD_DLL_COO", coos + arq + "<Documentos><item>docCF</item></Documentos>", "Espelho 2,"},
      {"ECF_EspelhoMFD_DLL_COO", coos + arq + "<Documentos/>", "Espelho 18,"},
  };
  for (const Caso& c : casos) {
    driver_->arquivos.clear();
    ASSERT_EQ(Retorno(c.op, c.params), "1") << c.op << ": " << UltimoErro();
    EXPECT_EQ(driver_->arquivos, std::vector<std::string>{std::string(c.nota) + " t2"}) << c.op;
    EXPECT_TRUE(test::OpensslAcceptsEad(pasta.Path() + "/x.txt")) << c.op;
  }
  // A signing failure names the security module's reason.
  std::filesystem::remove(ChavePrivada());
  EXPECT_EQ(Retorno("ECF_EspelhoMFD_DLL_COO", coos + arq + "<Documentos/>"), "-1");
  EXPECT_EQ(0u, UltimoErro().rfind("Não foi possivel Assinar arquivo.\r\n", 0)) << UltimoErro();
}

TEST_F(PafServicoECF, RelatoriosEDAVImpressos) {
  ImpressoraPty impressora;
  AtivaCom(impressora, 2);
  const std::string dav =
      "<DAVsEmitidos><item><Numero>7</Numero><COO_Cupom>2</COO_Cupom><COO_Dav>1</COO_Dav><Titulo>ORC</Titulo>"
      "<Valor>10.5</Valor><DtEmissao>45659</DtEmissao></item></DAVsEmitidos>";
  const std::string fim = "<TituloRelatorio></TituloRelatorio><IndiceRelatorio>7</IndiceRelatorio>";
  struct Recusa {
    const char* op;
    std::string params;
    const char* erro;
  } recusas[] = {
      {"ECF_PafMF_RelDAVEmitidos", dav + "<Index>0</Index>" + fim, "O Número de DAVs precisa ser maior que zero"},
      {"ECF_PafMF_RelDAVEmitidos", dav + "<Index>2</Index>" + fim,
       "O Número de DAVs (2) é maior que o número de itens da lista (1)"},
      {"ECF_PafMF_RelMeiosPagamento",
       "<formasPagamento><item><Indice>01</Indice><Descricao>DINHEIRO</Descricao><PermiteVinculado>false</PermiteVinculado>"
       "<Total>1</Total><Data></Data><TipoDoc>CF</TipoDoc></item></formasPagamento><Index>1</Index>" + fim,
       nullptr},
  };
  for (const Recusa& r : recusas) {
    EXPECT_EQ(Retorno(r.op, r.params), "-1") << r.op;
    if (r.erro) {
      EXPECT_EQ(r.erro, UltimoErro());
    }
  }
  EXPECT_FALSE(ComandoComeca(impressora, "AR"));

  ASSERT_EQ(Retorno("ECF_PafMF_RelDAVEmitidos", dav + "<Index>1</Index>" + fim), "1") << UltimoErro();
  EXPECT_TRUE(ComandoComeca(impressora, "AR7"));
  EXPECT_TRUE(ComandoComeca(impressora, "FR"));

  // The DAV: an item outside an open report is refused.
  auto item = [](const char* quantidade) {
    return Retorno("ECF_DAV_RegistrarItem", std::string("<ACodigo>1</ACodigo><ADescricao>A</ADescricao><AUnid>UN</AUnid>"
                                                        "<AQuantidade>") + quantidade +
                                                "</AQuantidade><AVlrUnitario>2</AVlrUnitario><AVlrDesconto>0"
                                                "</AVlrDesconto><AVlrAcrescimo>0</AVlrAcrescimo>"
                                                "<ACancelado>false</ACancelado>");
  };
  EXPECT_EQ(item("1"), "-1");
  EXPECT_EQ("Efetue a abertura do DAV antes de continuar.", UltimoErro());
  std::string abrir = "<AEmissao>45659.5</AEmissao>";
  for (const char* p : {"ADescrDocumento", "ANumero", "ASituacao", "AVendedor", "AObservacao", "ACNPJCPF", "ANomeCliente",
                        "AEndereco", "ANumFabricacao", "AMarca", "AModelo", "AAno", "APlaca", "ARenavam"})
    abrir += std::string("<") + p + ">" + (std::string(p) == "AMarca" ? "FIAT" : "x") + "</" + p + ">";
  ASSERT_EQ(Retorno("ECF_DAV_Abrir", abrir + "<AIndice>3</AIndice>"), "1") << UltimoErro();
  impressora.SetEstado('R');
  ASSERT_EQ(item("2"), "1") << UltimoErro();
  ASSERT_EQ(Retorno("ECF_DAV_Fechar", "<Observacao></Observacao>"), "1") << UltimoErro();
  bool marca = false, total = false;
  for (const auto& c : impressora.Comandos()) {
    marca = marca || c.find("Marca: FIAT") != std::string::npos;
    total = total || c.find("1 item               Valor Total: R$        4,00") != std::string::npos;
  }
  EXPECT_TRUE(marca);
  EXPECT_TRUE(total);
}

}  // namespace
}  // namespace vx::fiscalprinter::testing
