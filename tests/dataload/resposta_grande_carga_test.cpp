// An answer whose file holds far more rows than the page asked for (a middleware that ignores
// the page size): its rows reach the importers in lists of a page at most, with the same
// texts as a small file's, and the process's memory does not follow the file's size.
#include <gtest/gtest.h>

#include <fstream>

#include "core/zip_files.h"
#include "dataload/carga_fixture.h"
#include "dataload/servico_carga_pos.h"
#include "support/test_support.h"

namespace vx::dataload {
namespace {

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in MB.
double MemoriaRespostaGrandeMB(const std::string& pCampo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(pCampo, 0) == 0) return std::atof(linha.c_str() + pCampo.size()) / 1024.0;
  return -1;
}

class RespostaGrandeCargaTest : public CargaBaseTest<TServicoCargaPOS> {
 protected:
  // An answer of one file of these bytes, zipped by the load's own archiver.
  std::shared_ptr<TArquivo> Arquivo1(const std::string& pBytes) {
    test::TempDir pasta;
    const std::string arquivo = pasta.Path() + "/t.json";
    test::WriteFile(arquivo, pBytes);
    core::CompactFile(pasta.Path() + "/t.zip", arquivo);
    auto a = std::make_shared<TArquivo>();
    a->Nome = "t.zip";
    a->Base64 = core::EncodeBase64(test::ReadFile(pasta.Path() + "/t.zip"));
    return a;
  }
  // Each list's size, and each row's member "N", as the reading hands them over.
  void Le(const TArquivo& pArquivo, std::vector<size_t>& pListas, std::vector<std::string>& pValores) {
    servico->LeArquivosJSON(&pArquivo, "teste", [&](core::TJSONValue& linhas) {
      pListas.push_back(TJSONUtil::Count(&linhas));
      for (size_t i = 0; i < pListas.back(); ++i)
        pValores.push_back(TJSONUtil::ValueText(TJSONUtil::GetValue(TJSONUtil::Item(&linhas, i), "N")));
    });
  }
};

// A whole table in one file of 50,000 rows, then of 200,000: both come in lists of a page at
// most, every row once and in order, and the peak of the process's memory above idle does not
// follow the file: the larger file's peak stays below what its extra rows' text alone would
// add if the reading held them at once. Two runs compared, rather than one figure against a
// budget, keep the verdict clear of what a busy machine's allocator adds to either.
TEST_F(RespostaGrandeCargaTest, AWholeTableInOneFileComesInPagesWithinTheMemoryBudget) {
  struct TLeitura {
    double PicoMB = 0;
    double ArquivoMB = 0;
  };
  const auto le = [&](int pLinhas) {
    std::string json = "[";
    for (int i = 0; i < pLinhas; ++i)
      json += std::string(i ? ",\n" : "") + R"({"ParticipanteChave":"P)" + std::to_string(i) +
              R"(","ParticipanteRazaoSocial":"CLIENTE )" + std::to_string(i) + R"( DA SILVA","N":")" +
              std::to_string(i) + R"("})";
    json += "]";
    TLeitura leitura;
    leitura.ArquivoMB = static_cast<double>(json.size()) / (1024.0 * 1024.0);
    const auto arquivo = Arquivo1(json);
    json = std::string();
    size_t linhas = 0, maior = 0, listas = 0;
    std::string primeira, ultima;
    DevolveMemoriaCarga();
    const double repouso = MemoriaRespostaGrandeMB("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    servico->LeArquivosJSON(arquivo.get(), "teste", [&](core::TJSONValue& lista) {
      const size_t n = TJSONUtil::Count(&lista);
      ++listas;
      linhas += n;
      maior = std::max(maior, n);
      if (primeira.empty()) primeira = TJSONUtil::ValueText(TJSONUtil::GetValue(TJSONUtil::Item(&lista, 0), "N"));
      ultima = TJSONUtil::ValueText(TJSONUtil::GetValue(TJSONUtil::Item(&lista, n - 1), "N"));
    });
    leitura.PicoMB = MemoriaRespostaGrandeMB("VmHWM:") - repouso;
    EXPECT_EQ(static_cast<size_t>(pLinhas), linhas);
    EXPECT_EQ("0", primeira);
    EXPECT_EQ(std::to_string(pLinhas - 1), ultima);
    EXPECT_LE(maior, static_cast<size_t>(TServicoCargaClass::kTamanhoBlocoConsulta));
    EXPECT_GE(listas, static_cast<size_t>(pLinhas / TServicoCargaClass::kTamanhoBlocoConsulta));
    std::printf("[ leitura de %d linhas num arquivo de %.1f MB: pico de %.1f MB acima do repouso ]\n", pLinhas,
                leitura.ArquivoMB, leitura.PicoMB);
    return leitura;
  };
  const TLeitura pequena = le(50000);
  const TLeitura grande = le(200000);
  // Under AddressSanitizer its quarantine keeps every freed block resident, so the figure
  // measures the sanitizer: there the pieces' size above is what holds memory down.
  if (!vx::test::Sanitizado()) {
    EXPECT_LT(grande.PicoMB - pequena.PicoMB, grande.ArquivoMB - pequena.ArquivoMB)
        << "MB the peak grew with the file's extra rows";
  }
  EXPECT_TRUE(PastaTemporariaVazia());
}

// Files of more than a megabyte, which are cut while they are read.
TEST_F(RespostaGrandeCargaTest, ACutFileGivesTheTextsAndFailuresOfAWholeOne) {
  const std::string preenche(1100 * 1024, ' ');
  // Rows whose texts hold what a cut must not cut at: list and object marks, escaped quotes
  // and backslashes, characters of several bytes across the reading's pieces.
  std::string marcas = "[";
  std::vector<std::string> esperados;
  for (int i = 0; i < 30000; ++i) {
    marcas += std::string(i ? "," : "") + R"({"N":"a],[{\"b\\\"}Ωé)" + std::to_string(i) + R"("})";
    esperados.push_back("a],[{\"b\\\"}Ωé" + std::to_string(i));
  }
  marcas += "]";
  // The back office's single-byte page: the whole file is converted, as a small one is.
  std::string ansi = "[";
  for (int i = 0; i < 100000; ++i) ansi += std::string(i ? "," : "") + "{\"N\":\"JOS\xC9\"}";
  ansi += "]";
  struct Caso {
    const char* nome;
    std::string bytes;
    std::vector<std::string> valores;  // every row's, in order
    const char* erro;                  // the failure's words, when the file is refused
  } casos[] = {
      {"marcas", preenche + marcas + "\r\n", esperados, nullptr},
      {"windows-1252", ansi, std::vector<std::string>(100000, "JOSÉ"), nullptr},
      {"lista vazia", preenche + "[ ]" + preenche, {}, nullptr},
      {"lista cortada", preenche + marcas.substr(0, marcas.size() - 10), {}, "não contém uma lista JSON de registros"},
      {"objeto", "{\"N\":\"" + std::string(1100 * 1024, 'x') + "\"}", {}, "não contém uma lista JSON de registros"},
      {"vírgula sobrando", preenche + "[{\"N\":\"1\"},]", {}, "não contém uma lista JSON de registros"},
      {"linha quebrada", preenche + "[{\"N\":\"1\"},{\"N\":}]", {}, "ilegível"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto arquivo = Arquivo1(c.bytes);
    std::vector<size_t> listas;
    std::vector<std::string> valores;
    if (c.erro) {
      try {
        Le(*arquivo, listas, valores);
        ADD_FAILURE() << "read";
      } catch (const std::exception& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(c.erro)) << e.what();
      }
    } else {
      ASSERT_NO_THROW(Le(*arquivo, listas, valores));
      EXPECT_TRUE(valores == c.valores) << valores.size() << " rows; first "
                                        << (valores.empty() ? "" : valores.front());
      for (size_t n : listas) EXPECT_LE(n, static_cast<size_t>(TServicoCargaClass::kTamanhoBlocoConsulta));
      EXPECT_FALSE(listas.empty()) << "an empty list is still handed over";
    }
    EXPECT_TRUE(PastaTemporariaVazia());
  }
}

}  // namespace
}  // namespace vx::dataload
