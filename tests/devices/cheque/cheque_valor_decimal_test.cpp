// The cheque's amount is the POS's decimal from the SOAP call to the printer's field and the
// amount in words: no header of the cheque printer (component, drivers, amount in words) names a
// binary double, and no function of its sources takes one, so a cent the double lost can never
// come back into the cheque through a signature.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/paths.h"

namespace vx::devices {
namespace {

// The source without its comments ("//" to the end of the line and "/* */", outside texts in
// quotes and character literals).
std::string SemComentariosCHQ(const std::string& fonte) {
  std::string r;
  for (size_t i = 0; i < fonte.size(); ++i) {
    const char c = fonte[i];
    if (c == '"' || c == '\'') {
      r += c;
      for (++i; i < fonte.size() && fonte[i] != c; ++i) {
        r += fonte[i];
        if (fonte[i] == '\\' && i + 1 < fonte.size()) r += fonte[++i];
      }
      if (i < fonte.size()) r += fonte[i];
    } else if (c == '/' && i + 1 < fonte.size() && fonte[i + 1] == '/') {
      while (i < fonte.size() && fonte[i] != '\n') ++i;
      r += '\n';
    } else if (c == '/' && i + 1 < fonte.size() && fonte[i + 1] == '*') {
      const size_t fim = fonte.find("*/", i + 2);
      i = fim == std::string::npos ? fonte.size() : fim + 1;
      r += ' ';
    } else {
      r += c;
    }
  }
  return r;
}

TEST(ChequeValorDecimal, NoSignatureOfTheChequePrinterTakesADouble) {
  namespace fs = std::filesystem;
  // A parameter of a declaration or definition: "(double x", ", const double& x".
  const std::regex parametro(R"([(,]\s*(const\s+)?double\s*&?\s*\w*\s*[,)=])");
  const std::regex palavra(R"(\bdouble\b)");
  // The check sees the forms a signature takes, and not a cast or a local.
  for (const char* s : {"void SetValor(double pValue);", "std::string ValorToTexto(T pFormato, double pValor) {",
                        "F(const double& v)", "G(double)", "H(int a, double b = 0)"})
    EXPECT_TRUE(std::regex_search(std::string(s), parametro)) << s;
  for (const char* s : {"static_cast<double>(ms) / e", "const double escala = E();", "Decimal::DeDouble(v)"})
    EXPECT_FALSE(std::regex_search(std::string(s), parametro)) << s;
  size_t lidos = 0;
  for (const auto& e : fs::directory_iterator(fs::path(VX_SOURCE_DIR) / "src/devices/cheque")) {
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string fonte = SemComentariosCHQ(ss.str());
    ++lidos;
    const std::string nome = e.path().filename().string();
    // A header declares what callers hand over and what the component keeps: no double at all.
    if (ext == ".h") {
      EXPECT_FALSE(std::regex_search(fonte, palavra)) << nome << " names a double";
    }
    std::smatch m;
    EXPECT_FALSE(std::regex_search(fonte, m, parametro)) << nome << " takes a double: " << m.str();
  }
  EXPECT_GE(lidos, 6u) << "the cheque printer's sources were not found under " << VX_SOURCE_DIR;
}

}  // namespace
}  // namespace vx::devices
