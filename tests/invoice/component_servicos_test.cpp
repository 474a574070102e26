// The invoice component's service table, schema files, saved files, the NFC-e QR-code
// texts (hashes checked with sha1sum, signatures with openssl) and the contingency key.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <vector>

#include "core/functions.h"
#include "invoice/component/zuzi_nfe.h"
#include "invoice/vocab/eventos.h"
#include "nfe_writer_fixture.h"
#include "platform/text.h"
#include "support/address_space.h"
#include "support/crypto_tools.h"
#include "support/test_certificates.h"
#include "support/test_support.h"

namespace vx::invoice {
namespace {

using enum TdfeTipoAmbiente;

// Both keys have 44 digits and differ only in the 35th, the emission type: 1 is normal emission
// and 9 is the offline contingency of the NFC-e. The QR-code tests switch between the two forms by
// that digit.
constexpr const char* kChaveOnline = "35240511222333000181650010000000771000000017";
constexpr const char* kChaveOffline = "35240511222333000181650010000000779000000017";

// Gives the component its table directly, so a test depends neither on a file nor on the built-in
// addresses. The whole table is replaced, not added to.
void Tabela(TZUZiNFe& nfe, const std::vector<std::string>& linhas) { nfe.Configuracoes().WebServices().Params = linhas; }

// A section is named by model, state and environment (H or P). Inside it the newest versioned key
// not above the version asked for wins, then the key without a version; Usar sends the lookup to
// another section.
TEST(TabelaServicos, VersionedKeysRedirectionAndMessages) {
  TZUZiNFe nfe;
  // Key names are compared without regard to case: "url-qrcode_1.00" answers a lookup of
  // "URL-QRCode".
  Tabela(nfe, {"; comentário", "[NFCe_XX_H]", "url-qrcode_1.00=http://v1", "URL-QRCode=http://plain",
               "URL-ConsultaNFCe=http://consulta", "[NFCe_YY_H]", "Usar=NFCe_XX_H", "[NFCe_ZZ_H]",
               "URL-QRCode=http://so-plain", "[NFCe_LL_H]", "Usar=NFCe_LL_H", "[NFCe_SU_H]", "Outra=1",
               "[NFCe_MG_H]", "URL-QRCode_2.00=http://v2"});
  // For XX, asking 2.00 finds the 1.00 key and reports 1.00. Asking 0.5 finds no versioned key old
  // enough, so the plain address answers and the version asked for is reported back. YY gets XX's
  // answer through Usar, and MG at 3.00 settles for 2.00.
  struct {
    std::string uf;
    double versao;
    std::string url;
    double achada;
  } casos[] = {
      {"XX", 2.00, "http://v1", 1.00},  {"XX", 1.00, "http://v1", 1.00},   {"XX", 0.5, "http://plain", 0.5},
      {"YY", 2.00, "http://v1", 1.00},  {"ZZ", 2.00, "http://so-plain", 2.00}, {"MG", 3.00, "http://v2", 2.00},
  };
  // The address and the version are looked up by separate calls, which must agree on the row they
  // choose.
  for (const auto& c : casos) {
    EXPECT_EQ(nfe.LerURLDeParams("NFCe", c.uf, c.versao, "URL-QRCode", taHomologacao), c.url) << c.uf << c.versao;
    EXPECT_DOUBLE_EQ(nfe.LerVersaoDeParams("NFCe", c.uf, c.versao, "URL-QRCode", taHomologacao), c.achada);
  }
  auto erro = [&](const std::string& modelo, const std::string& uf, double versao, TdfeTipoAmbiente amb) {
    return test::ErrorOf<EZUZiDFeException>([&] { nfe.LerURLDeParams(modelo, uf, versao, "URL-QRCode", amb); });
  };
  // LL redirects to itself. The lookup has to notice this, as following Usar blindly would not
  // end.
  EXPECT_EQ(erro("NFCe", "LL", 2, taHomologacao),
            "Redirecionamento circular detectado: Sessão \"NFCe_LL_H\" no arquivo \"ZUZiNFeServicos\"");
  // The homologation section is there, but it does not stand in for the missing production one.
  EXPECT_EQ(erro("NFCe", "XX", 2, taProducao), "Sessão \"NFCe_XX_P\", não encontrada no arquivo \"ZUZiNFeServicos\"");
  // Here the section exists and the key does not, which has a message of its own, so the reader
  // knows which of the two to add.
  EXPECT_EQ(erro("NFCe", "SU", 2, taHomologacao),
            "URL para o serviço \"URL-QRCode\" não encontrada na sessão \"NFCe_SU_H\" no arquivo \"ZUZiNFeServicos\"");
  // MG has only a 2.00 key. At version 1 it is too new, and with no plain key to fall back on the
  // lookup fails.
  EXPECT_EQ(erro("NFCe", "MG", 1, taHomologacao),
            "URL para o serviço \"URL-QRCode\" não encontrada na sessão \"NFCe_MG_H\" no arquivo \"ZUZiNFeServicos\"");
  // Empty arguments are named as such, where a search would have reported a section with a hole in
  // its name.
  EXPECT_EQ(erro("", "SP", 2, taHomologacao), "ModeloDFe não pode ser vazio");
  EXPECT_EQ(erro("NFCe", "", 2, taHomologacao), "UF não pode ser vazia");
}

TEST(TabelaServicos, BuiltInTableAndFileInItsPlace) {
  test::TempDir dir;
  TZUZiNFe nfe;
  // A table file that does not exist is no error: the built-in table answers.
  nfe.Configuracoes().Arquivos().SetIniServicos(dir / "nao-existe.ini");
  EXPECT_EQ(nfe.LerURLDeParams("NFCe", "SP", 2, "URL-QRCode", taProducao),
            "https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx");
  EXPECT_EQ(nfe.LerURLDeParams("NFCe", "MG", 2, "URL-ConsultaNFCe", taHomologacao),
            "https://hportalsped.fazenda.mg.gov.br/portalnfce");
  // Every state that issues NFC-e answers both addresses in production; the states the
  // README lists as missing fail with the lookup's message.
  for (const char* uf : {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                         "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"}) {
    EXPECT_TRUE(nfe.LerURLDeParams("NFCe", uf, 2, "URL-QRCode", taProducao).starts_with("http")) << uf;
    EXPECT_TRUE(nfe.LerURLDeParams("NFCe", uf, 2, "URL-ConsultaNFCe", taProducao).starts_with("http")) << uf;
  }
  EXPECT_EQ(test::ErrorOf<EZUZiDFeException>(
                [&] { nfe.LerURLDeParams("NFCe", "RR", 2, "URL-QRCode", taHomologacao); }),
            "Sessão \"NFCe_RR_H\", não encontrada no arquivo \"ZUZiNFeServicos\"");

  TZUZiNFe outro;
  // The file replaces the built-in address of this section, and its CRLF line ends must not stay
  // attached to the address.
  test::WriteFile(dir / "servicos.ini", "[NFCe_SP_P]\r\nURL-QRCode=http://do-arquivo\r\n");
  outro.Configuracoes().Arquivos().SetIniServicos(dir / "servicos.ini");
  EXPECT_EQ(outro.LerURLDeParams("NFCe", "SP", 2, "URL-QRCode", taProducao), "http://do-arquivo");

  // The table read is kept for the next components while the file is unchanged: the file
  // rewritten in place (same size) is read again by the next one, and a file that goes away
  // gives the built-in table back.
  test::WriteFile(dir / "servicos.ini", "[NFCe_SP_P]\r\nURL-QRCode=http://do-arquivX\r\n");
  // The first turn has to notice the rewritten file and the second takes the table as just read;
  // both must give the new address.
  for (const char* esperado : {"http://do-arquivX", "http://do-arquivX"}) {
    TZUZiNFe seguinte;
    seguinte.Configuracoes().Arquivos().SetIniServicos(dir / "servicos.ini");
    EXPECT_EQ(seguinte.LerURLDeParams("NFCe", "SP", 2, "URL-QRCode", taProducao), esperado);
  }
  std::filesystem::remove(dir / "servicos.ini");
  TZUZiNFe semArquivo;
  semArquivo.Configuracoes().Arquivos().SetIniServicos(dir / "servicos.ini");
  EXPECT_EQ(semArquivo.LerURLDeParams("NFCe", "SP", 2, "URL-QRCode", taProducao),
            "https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx");
}

// The version asked for is matched in any letter case, but an older version counts only when its
// name has the case asked for. The version is passed by reference and comes back as the one found,
// or 0 with an empty name when nothing fits.
TEST(ArquivosSchema, WantedNameAnyCaseOlderVersionSameCase) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  std::filesystem::create_directories(dir / "c");
  std::filesystem::create_directories(dir / "vazia");
  test::WriteFile(dir / "a/nfe_v4.00.xsd", "");
  test::WriteFile(dir / "b/Nfe_v3.10.xsd", "");
  test::WriteFile(dir / "b/Nfe_v2.00.xsd", "");
  test::WriteFile(dir / "c/nfe_v3.10.xsd", "");
  TZUZiNFe nfe;
  auto& arq = nfe.Configuracoes().Arquivos();
  // Asked for "Nfe" at 4.0, folder a answers with its lower-case file of that very version. Folder
  // b has none, so 3.10 wins over 2.00. Folder c holds an older version in another case, which
  // does not count.
  struct {
    std::string pasta, arquivo;
    double versao;
  } casos[] = {{"a", "a/nfe_v4.00.xsd", 4.0}, {"b", "b/Nfe_v3.10.xsd", 3.1}, {"c", "", 0}};
  for (const auto& c : casos) {
    arq.SetPathSchemas(dir / c.pasta);
    // Reset on each turn, since the previous look-up has overwritten it with the version it found.
    double versao = 4.0;
    std::string arquivo;
    nfe.AchaArquivoSchema("Nfe", versao, arquivo);
    EXPECT_EQ(arquivo, c.arquivo.empty() ? "" : dir / c.arquivo) << c.pasta;
    EXPECT_DOUBLE_EQ(versao, c.versao) << c.pasta;
  }
  // A folder with no schema at all raises an error, unlike folder c, whose schemas merely did not
  // fit.
  arq.SetPathSchemas(dir / "vazia");
  double versao = 4.0;
  std::string arquivo;
  EXPECT_EQ(test::ErrorOf<EZUZiDFeException>([&] { nfe.AchaArquivoSchema("Nfe", versao, arquivo); }),
            "Nenhum arquivo de Schema encontrado na pasta: \r\n" + dir / "vazia/");

  // The project's own schemas: the file name is formed from the layout's schema name and the
  // version, and found in lower case.
  arq.SetPathSchemas(VX_SOURCE_DIR + "/schemas/nfe");
  EXPECT_EQ(nfe.GerarNomeArqSchema(TLayOut::LayNfeAutorizacao, 4.0), VX_SOURCE_DIR + "/schemas/nfe/nfe_v4.00.xsd");
  EXPECT_EQ(nfe.NomeServicoToNomeSchema("NfeRecepcao"), "Nfe");
  // A service that has no XML of its own to validate gives an empty name, not an error.
  EXPECT_EQ(nfe.NomeServicoToNomeSchema("URL-QRCode"), "");
}

// The folder's listing is kept between look-ups and components, but a schema added, removed
// or renamed there counts from the next look-up, even in the same instant.
TEST(ArquivosSchema, AFileAddedRemovedOrRenamedCountsFromTheNextLookUp) {
  test::TempDir dir;
  test::WriteFile(dir / "nfe_v3.10.xsd", "");
  TZUZiNFe nfe;
  nfe.Configuracoes().Arquivos().SetPathSchemas(dir.Path());
  // Asks for "nfe" in lower case, like the files, because the steps below rely on falling back to
  // older versions. The version starts at 4.0 on each call, as the look-up changes it.
  auto acha = [&](TZUZiNFe& componente) {
    double versao = 4.0;
    std::string arquivo;
    componente.AchaArquivoSchema("nfe", versao, arquivo);
    return arquivo;
  };
  // The steps build on each other and must stay in this order: 3.10 alone, then 4.00 beside it,
  // then 4.00 renamed to 3.90, which still beats 3.10, and last 3.90 removed.
  struct {
    std::function<void()> mudanca;
    std::string achado;
  } passos[] = {
      {[] {}, "nfe_v3.10.xsd"},
      {[&] { test::WriteFile(dir / "nfe_v4.00.xsd", ""); }, "nfe_v4.00.xsd"},
      {[&] { std::filesystem::rename(dir / "nfe_v4.00.xsd", dir / "nfe_v3.90.xsd"); }, "nfe_v3.90.xsd"},
      {[&] { std::filesystem::remove(dir / "nfe_v3.90.xsd"); }, "nfe_v3.10.xsd"},
  };
  for (const auto& p : passos) {
    p.mudanca();
    EXPECT_EQ(acha(nfe), dir / p.achado);
    // A second component must see the change too, whether it lists the folder itself or takes a
    // kept listing.
    TZUZiNFe outro;
    outro.Configuracoes().Arquivos().SetPathSchemas(dir.Path());
    EXPECT_EQ(acha(outro), dir / p.achado);
  }
  // With the last schema gone, the kept listing must not go on answering with a file that is no
  // longer there.
  std::filesystem::remove(dir / "nfe_v3.10.xsd");
  EXPECT_EQ(test::ErrorOf<EZUZiDFeException>([&] { acha(nfe); }),
            "Nenhum arquivo de Schema encontrado na pasta: \r\n" + dir / "");
}

// A folder never looked at before, listed with the heap full but for `pBuracos` small blocks
// here and there: the schema is found, or the look-up is refused for memory. Exit 0 for
// either; 4 when memory that ran short was told as a folder without schemas.
int ListaComOHeapCheio(const std::string& pPasta, size_t pBuracos) {
  // The component and its folder are set up before the heap is filled, so that the memory refused
  // is the look-up's and not the preparation's.
  TZUZiNFe nfe;
  nfe.Configuracoes().Arquivos().SetPathSchemas(pPasta);
  double versao = 4.0;
  std::string arquivo;
  // Exit 2 means the heap could not be filled and so nothing was tested; exit 3, below, means
  // another file was found. Both count as failures in the caller.
  if (!test::FillHeapUnderCap(1u << 20, pBuracos, 256)) return 2;
  try {
    nfe.AchaArquivoSchema("Nfe", versao, arquivo);
    // Joining the two texts may itself need memory; a refusal here also ends in the handler below
    // and counts as memory.
    return arquivo == pPasta + "nfe_v4.00.xsd" ? 0 : 3;
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (const EZUZiDFeException& e) {
    // Written with fputs, as building a longer message would need the memory that has run out.
    std::fputs(e.what(), stderr);
    return 4;
  }
}

// Memory that runs short while the schema folder is listed is memory, never a folder
// without schemas: the note's answer would send the store to look for files that are
// there. Every amount of small room left, from none to more than a listing takes.
TEST(ArquivosSchema, AListingThatRanOutOfMemoryIsNotAFolderWithoutSchemas) {
  // The test runs in three levels: this process prepares the folders and starts its own program
  // again with this variable set; that child forks once for each number of holes; each grandchild
  // fills its heap and makes one look-up.
  const char* const kFilho = "VX_TESTE_LISTAGEM_SEM_MEMORIA";
  if (const char* pasta = std::getenv(kFilho)) {
    std::string falhas;
    for (size_t buracos = 0; buracos <= 400; ++buracos) {
      // A process for each count, because a filled heap cannot be relied on afterwards, and what
      // one look-up keeps must not help the next.
      const pid_t neto = ::fork();
      // _exit leaves at once, without exit handlers or the test framework's own ending, which
      // would run on a full heap.
      if (neto == 0) ::_exit(ListaComOHeapCheio(std::string(pasta) + "/" + std::to_string(buracos) + "/", buracos));
      int status = 0;
      ::waitpid(neto, &status, 0);
      // A grandchild killed by a signal fails as well as one with a wrong exit code. The raw
      // status is kept, so the report tells the two apart.
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        falhas += " " + std::to_string(buracos) + ":" + std::to_string(status);
    }
    if (!falhas.empty()) std::fprintf(stderr, "\nholes:status of the failures:%s\n", falhas.c_str());
    ::_exit(falhas.empty() ? 0 : 1);
  }
  test::TempDir dir;
  // The folders are made here, with memory to spare, one for each count from 0 to 400, so each
  // grandchild lists a folder of its own.
  for (size_t buracos = 0; buracos <= 400; ++buracos) {
    std::filesystem::create_directories(dir / std::to_string(buracos));
    test::WriteFile(dir / (std::to_string(buracos) + "/nfe_v4.00.xsd"), "");
  }
  // Options already set are kept and these added after them. Under the address sanitizer a refused
  // allocation must come back as null instead of ending the program, and freed blocks must be
  // usable at once, or the holes would stay closed.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The filter has to go on matching this test's name: a child that finds no test to run also ends
  // with 0, and the check would then prove nothing.
  test::Child filho({"/proc/self/exe", "--gtest_filter=ArquivosSchema.AListingThatRanOutOfMemory*"},
                    {{kFilho, dir.Path()},
                     {"ASAN_OPTIONS", std::string(asan ? asan : "") +
                                          ":allocator_may_return_null=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0"}});
  EXPECT_EQ(filho.Wait(std::chrono::seconds(120)), 0) << filho.Ended() << "\n" << filho.Err();
}

TEST(Gravar, DeclarationMarkersAndFailures) {
  test::TempDir dir;
  TZUZiNFe nfe;
  nfe.Configuracoes().Arquivos().SetPathSalvar(dir / "salvos");
  // A bare name goes into PathSalvar, which is created when needed. The "<->" marks are taken out
  // and the missing declaration is put in front.
  EXPECT_TRUE(nfe.Gravar("a.xml", "<a>x<-><->y</a>"));
  EXPECT_EQ(test::ReadFile(dir / "salvos/a.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>xy</a>");
  // A name with its own folder is used as it stands, and the folder "sub" is created. The
  // ISO-8859-1 declaration is replaced by UTF-8, while the text, already UTF-8, is left alone.
  EXPECT_TRUE(nfe.Gravar(dir / "sub/b.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><b>ç</b>"));
  EXPECT_EQ(test::ReadFile(dir / "sub/b.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><b>ç</b>");

  std::vector<std::string> log;
  nfe.OnGerarLog = [&](const std::string& msg, bool&) { log.push_back(msg); };
  // The path ends in a slash and so names no file. The log handler leaves its flag untouched, so
  // the error is logged once and then thrown.
  EXPECT_EQ(test::ErrorOf<EZUZiDFeException>([&] { nfe.Gravar(dir / "", "<a/>"); }), "Nome de arquivo não informado");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "ERRO: Nome de arquivo não informado");
  // When the handler sets the flag, the failure counts as dealt with and Gravar answers false
  // instead of throwing.
  nfe.OnGerarLog = [](const std::string&, bool& tratado) { tratado = true; };
  // A plain file stands where the folder would have to be, so the folder cannot be created.
  test::WriteFile(dir / "arquivo", "");
  EXPECT_FALSE(nfe.Gravar(dir / "arquivo/c.xml", "<c/>"));
}

// A component with its own table and CSC, and a São Paulo NFC-e with the online key. Each test
// changes only what its case needs; the QR-code version is left at the component's default, which
// gives the version 2 form.
class QRCode : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& cfg = nfe.Configuracoes();
    cfg.Geral().SetModeloDF(TdfeModeloDF::moNFCe);
    cfg.Geral().SetCSC("ABCDEF0123456789");
    cfg.Geral().SetIdCSC("1");
    // Version 2 uses the plain address, as the 3.00 key is too new for it, and version 3 uses its
    // own. RS has an address that already carries a query, and SP in production is sent to the
    // homologation section.
    Tabela(nfe, {"[NFCe_SP_H]", "URL-QRCode=https://sp/qr", "URL-QRCode_3.00=https://sp/qr3?p=",
                 "URL-ConsultaNFCe=https://sp/consulta", "[NFCe_RS_H]", "URL-QRCode=https://rs/qr?x=1",
                 "[NFCe_SP_P]", "Usar=NFCe_SP_H"});
    test_nfe::PreencherNota(n, 65, 1);
    n.infNFe.SetID(std::string("NFe") + kChaveOnline);
    // Amounts have four decimals: 3.0050 is written 3.01 and 0.5449 is written 0.54. A half goes
    // up here, while the contingency key tested further down rounds it to even.
    n.Total.ICMSTot.vNF = platform::Currency::FromRaw(30050);
    n.Total.ICMSTot.vICMS = platform::Currency::FromRaw(5449);
    // The digest stays in its Base64 form. The QR-code turns these characters into hexadecimal,
    // not the bytes they stand for.
    n.signature.DigestValue = "sH1ZbRe+g0sCpc6hC/Ahqm0YQ0g=";
  }
  // The hash is computed by an outside tool, so the component is not checked against its own code.
  // The first 40 characters are the digest; the file name after them is dropped.
  static std::string Sha1sum(const std::string& texto) {
    const auto r = test::Run({"sha1sum"}, test::kLimiteFerramenta, {}, "", texto);
    return platform::UpperAscii(r.Out.substr(0, 40));
  }
  TZUZiNFe nfe;
  TNFe n;
};

TEST_F(QRCode, Version2OnlineAndOffline) {
  const std::string online = nfe.GetURLQRCode(n);
  // Key, QR-code version 2 and environment 2. The hash covers these, the identifier without its
  // leading zeros and the CSC joined directly to it; the CSC itself does not appear in the
  // address.
  const std::string parametros = std::string(kChaveOnline) + "|2|2|";
  EXPECT_EQ(online, "https://sp/qr?p=" + parametros + "1|" + Sha1sum(parametros + "1ABCDEF0123456789"));

  // Only the key changes, not the note's emission type field, so the offline form is chosen by the
  // key's 35th digit. It adds the day of issue, the total and the digest.
  n.infNFe.SetID(std::string("NFe") + kChaveOffline);
  const std::string digHex = platform::BytesToHex(n.signature.DigestValue, false);
  const std::string offline = std::string(kChaveOffline) + "|2|2|10|3.01|" + digHex + "|";
  EXPECT_EQ(nfe.GetURLQRCode(n), "https://sp/qr?p=" + offline + "1|" + Sha1sum(offline + "1ABCDEF0123456789"));

  // Elsewhere the digest's hexadecimal form is upper case, and an address with its own
  // query keeps it.
  n.Ide.cUF = 43;
  // The address and the letter case follow the note's state code, now 43 for RS, although the key
  // still begins with 35.
  const std::string rs = nfe.GetURLQRCode(n);
  EXPECT_NE(rs.find("|" + platform::UpperAscii(digHex) + "|"), std::string::npos);
  EXPECT_TRUE(rs.starts_with("https://rs/qr?x=1?p=" + std::string(kChaveOffline)));
}

TEST_F(QRCode, Version1CarriesTheSixDigitIdentifier) {
  nfe.Configuracoes().Geral().VersaoQRCode = TdfeVersaoQrCode::veqr100;
  // The offset in the issue time comes from the state, so the expected "-03:00" does not depend on
  // the machine's time zone.
  nfe.Configuracoes().WebServices().TimeZoneConf.SetModoDeteccao(tzPorUF);
  const std::string texto = nfe.GetURLQRCode(n);
  const std::string dhEmi = platform::BytesToHex(std::string("2024-05-10T10:20:30-03:00"), false);
  // Version 1 has named fields, and the issue time and digest are written in lower-case
  // hexadecimal. Order matters, as the hash is taken over this very text.
  const std::string parametros = std::string("chNFe=") + kChaveOnline + "&nVersao=100&tpAmb=2&dhEmi=" + dhEmi +
                                 "&vNF=3.01&vICMS=0.54&digVal=" +
                                 platform::BytesToHex(n.signature.DigestValue, false) + "&cIdToken=";
  // The identifier keeps its six digits here, where version 2 wrote "1". The CSC follows it in the
  // hashed text only.
  EXPECT_EQ(texto,
            "https://sp/qr?" + parametros + "000001&cHashQRCode=" + Sha1sum(parametros + "000001ABCDEF0123456789"));
  // A version left undefined gives the same text as version 1.
  nfe.Configuracoes().Geral().VersaoQRCode = TdfeVersaoQrCode::veqr000;
  EXPECT_EQ(nfe.GetURLQRCode(n), texto);
}

TEST_F(QRCode, WithoutCSCNoTextIsMade) {
  // Without the CSC no valid hash can be made, so the call stops with an error that names what is
  // missing, instead of returning an address.
  nfe.Configuracoes().Geral().SetCSC("");
  EXPECT_EQ(test::ErrorOf<EZUZiNFeException>([&] { nfe.GetURLQRCode(n); }),
            "CSC não informado: o QR-Code da NFC-e versão 2 precisa do Código de Segurança do Contribuinte (CSC) "
            "e do seu identificador (IdCSC)");
}

TEST_F(QRCode, Version3SignedOfflineWithTheCertificate) {
  const auto& cert = test::CertificadoCN();
  auto& cfg = nfe.Configuracoes();
  // The offline form is signed, so the library, the file and the password have to be set before
  // the address is asked for.
  cfg.Geral().SetSSLLib(libOpenSSL);
  cfg.Certificados().SetArquivoPFX(cert.Pfx);
  cfg.Certificados().SetSenha(cert.Senha);
  cfg.Geral().VersaoQRCode = TdfeVersaoQrCode::veqr300;
  cfg.Geral().SetCSC("");  // version 3 needs none

  // Online, version 3 ends after the environment: neither a hash nor a signature follows.
  EXPECT_EQ(nfe.GetURLQRCode(n), std::string("https://sp/qr3?p=") + kChaveOnline + "|3|2");

  n.infNFe.SetID(std::string("NFe") + kChaveOffline);
  const std::string texto = nfe.GetURLQRCode(n);
  // The two empty places at the end are the recipient's type and document. The text signed stops
  // before the separator that introduces the signature.
  const std::string assinado = std::string(kChaveOffline) + "|3|2|10|3.01||";
  ASSERT_TRUE(texto.starts_with("https://sp/qr3?p=" + assinado + "|")) << texto;
  // Base64 has no "|" in its alphabet, so the last one in the address marks where the signature
  // begins.
  const std::string assinatura = core::DecodeBase64(texto.substr(texto.rfind('|') + 1));

  test::TempDir dir;
  test::WriteFile(dir / "dados", assinado);
  test::WriteFile(dir / "assinatura", assinatura);
  // The public key comes from the certificate's PEM file and openssl does the check, so a wrong
  // text, key or hash shows as a non-zero exit code.
  const auto pub = test::Openssl({"x509", "-in", cert.CertPem, "-pubkey", "-noout"});
  test::WriteFile(dir / "pub.pem", pub.Out);
  const auto r = test::Openssl(
      {"dgst", "-sha1", "-verify", dir / "pub.pem", "-signature", dir / "assinatura", dir / "dados"});
  EXPECT_EQ(r.ExitCode, 0) << r.Out << r.Err;

  // A recipient with a CPF fills both places: type 2, then the number.
  n.Dest.CNPJCPF = "12345678909";
  EXPECT_NE(nfe.GetURLQRCode(n).find("|10|3.01|2|12345678909|"), std::string::npos);
}

// The consultation address has only a plain key in this table, so the plain key answers.
// Production reaches the same address through Usar.
TEST_F(QRCode, ConsultationAddressFollowsTheQRCodeVersion) {
  EXPECT_EQ(nfe.GetURLConsultaNFCe(35, taHomologacao, 4.0), "https://sp/consulta");
  EXPECT_EQ(nfe.GetURLConsultaNFCe(35, taProducao, 4.0), "https://sp/consulta");
}

// The check digit as an outside reader computes it from the published weights.
int DigitoIndependente(const std::string& digitos35) {
  // The weights run from 2 to 9 starting at the rightmost digit and then begin again. A remainder
  // of 0 or 1 gives the digit 0; a remainder of 4, say, gives 7.
  const auto r = test::Run({"/usr/bin/python3", "-c",
                            "import sys; d=sys.argv[1]; w='43298765432987654329876543298765432';"
                            "s=sum(int(a)*int(b) for a,b in zip(d,w)); r=s%11; print(0 if r<2 else 11-r)",
                            digitos35});
  return std::stoi(r.Out);
}

// The key has 36 digits: state (2), emission type (1), recipient's document (14), total in cents
// (14), one flag each for ICMS and ST, day (2) and check digit. A flag is 1 when the amount is
// present and 2 when it is not.
TEST(ChaveContingencia, ForeignAndDomesticRecipients) {
  TNFe n;
  test_nfe::PreencherNota(n, 55, 1);
  n.Dest.EnderDest.UF = "EX";
  n.Dest.EnderDest.cMun = 9999999;
  n.Dest.CNPJCPF = "";
  n.Ide.tpEmis = TdfeTipoEmissao::teFSDA;
  n.Total.ICMSTot.vNF = platform::Currency::FromRaw(100050);  // 10.0050: halves to even, 1000 cents
  n.Total.ICMSTot.vICMS = platform::Currency::FromRaw(0);
  n.Total.ICMSTot.vST = platform::Currency::FromRaw(100);
  const std::string chave = TZUZiNFe::GerarChaveContingencia(n);
  ASSERT_EQ(chave.size(), 36u);
  // A recipient abroad gives state 99 and, with no document, fourteen zeros; FS-DA is type 5. No
  // ICMS and some ST give "21", and the note was issued on day 10.
  EXPECT_EQ(chave.substr(0, 35), "99500000000000000" "00000000001000" "21" "10");
  EXPECT_EQ(chave[35] - '0', DigitoIndependente(chave.substr(0, 35)));

  n.Dest.EnderDest.UF = "RJ";
  n.Dest.EnderDest.cMun = 3304557;
  n.Dest.CNPJCPF = "12345678909";
  n.Ide.tpEmis = TdfeTipoEmissao::teNormal;
  n.Total.ICMSTot.vNF = platform::Currency::FromRaw(100150);  // 10.0150 -> 1002 cents
  // An ICMS of 0.0001 is nothing in cents but still counts as present, so the flag is taken from
  // the amount before rounding.
  n.Total.ICMSTot.vICMS = platform::Currency::FromRaw(1);
  const std::string domestica = TZUZiNFe::GerarChaveContingencia(n);
  // Normal emission gives 0 as the third digit, and the CPF is filled with zeros to fourteen
  // digits. 1001.5 cents goes to the even 1002, as 1000.5 went to 1000 above.
  EXPECT_EQ(domestica.substr(0, 35), "33000012345678909" "00000000001002" "11" "10");
  EXPECT_EQ(domestica[35] - '0', DigitoIndependente(domestica.substr(0, 35)));
}

}  // namespace
}  // namespace vx::invoice
