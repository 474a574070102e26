// Numbers reach a device through the one number writer (EscreveNumero, EscreveCampoECF and the
// family helpers over them) and its table of fields. This test fails when a driver grows a
// formatting of its own: it counts, per source file of the drivers, the calls that turn a
// number into text (FormatFloat, FloatToStr, snprintf, std::to_string…) outside comments and
// compares them with the allowance below, written from the files as they were when the writer
// became the one. A count above its allowance, or in a file with none, fails; a count below it
// fails too, so that the allowance is lowered with the code and never covers a new call.
//
// Many of the allowed calls write integers (counters, item numbers, lengths), dates or texts for
// logs and files rather than device fields; the allowance is per file, so a new call of the same
// kind in the same file also fails, and is either written through the writer or counted in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/paths.h"

namespace vx::fiscalprinter {
namespace formatacao_numeros {

const char* const kChamadas[] = {"FormatFloat(", "FloatToStr(", "FormatCurr(", "CurrToStr(", "snprintf(",
                                 "sprintf(",     "std::to_string(", "std::to_chars(", "ostringstream",
                                 "std::format("};
// The folders of the drivers, and the writer's and reader's own files, left out.
const char* const kPastas[] = {"src/fiscalprinter/drivers", "src/fiscalprinter/driver", "src/devices/cheque"};
const char* const kDoEscritor[] = {"src/fiscalprinter/driver/valores_textos.cpp", "src/fiscalprinter/driver/numero_ecf.cpp"};

// The source without its comments ("//" to the end of the line, outside texts in quotes).
std::string SemComentarios(const std::string& fonte) {
  std::string r;
  bool texto = false;
  for (size_t i = 0; i < fonte.size(); ++i) {
    const char c = fonte[i];
    if (texto) {
      r += c;
      if (c == '\\' && i + 1 < fonte.size()) r += fonte[++i];
      else if (c == '"') texto = false;
    } else if (c == '"') {
      texto = true;
      r += c;
    } else if (c == '\'' && i + 2 < fonte.size()) {
      // a character literal ('"' or '\\') must not open a text
      const size_t fim = fonte.find('\'', i + (fonte[i + 1] == '\\' ? 3 : 2));
      if (fim == std::string::npos || fim > i + 4) {
        r += c;
        continue;
      }
      r += fonte.substr(i, fim - i + 1);
      i = fim;
    } else if (c == '/' && i + 1 < fonte.size() && fonte[i + 1] == '/') {
      while (i < fonte.size() && fonte[i] != '\n') ++i;
      r += '\n';
    } else {
      r += c;
    }
  }
  return r;
}

size_t Conta(const std::string& s, const std::string& chamada) {
  size_t n = 0;
  for (size_t p = s.find(chamada); p != std::string::npos; p = s.find(chamada, p + 1)) {
    // "snprintf(" is not also a "sprintf(", nor "std::vsnprintf(" one of either
    if (chamada == "sprintf(" && p > 0 && (s[p - 1] == 'n' || s[p - 1] == 'v')) continue;
    if (chamada == "snprintf(" && p > 0 && s[p - 1] == 'v') continue;
    ++n;
  }
  return n;
}

using Contagem = std::map<std::pair<std::string, std::string>, size_t>;

// Each source of the drivers' folders but the writer's own files (it is built over EscreveNumero,
// and counts units besides), by its path from the repository and its text without comments.
void ParaCadaFonteDosDrivers(const std::function<void(const std::string&, const std::string&)>& pFonte) {
  namespace fs = std::filesystem;
  for (const char* pasta : kPastas)
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VX_SOURCE_DIR) / pasta)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inc")) continue;
      const std::string rel = fs::relative(e.path(), VX_SOURCE_DIR).generic_string();
      bool escritor = false;
      for (const char* f : kDoEscritor) escritor |= rel == f;
      if (escritor) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      pFonte(rel, SemComentarios(ss.str()));
    }
}

Contagem ContaNasFontes() {
  Contagem c;
  ParaCadaFonteDosDrivers([&](const std::string& rel, const std::string& fonte) {
    for (const char* chamada : kChamadas)
      if (const size_t n = Conta(fonte, chamada)) c[{rel, chamada}] = n;
  });
  return c;
}

Contagem Permitidas() {
  Contagem c;
  std::ifstream in(std::filesystem::path(VX_SOURCE_DIR) / "tests/fiscalprinter/driver/formatacao_numeros_permitidas.tsv");
  std::string linha;
  while (std::getline(in, linha)) {
    if (linha.empty() || linha[0] == '#') continue;
    std::istringstream l(linha);
    std::string arquivo, chamada, n;
    std::getline(l, arquivo, '\t');
    std::getline(l, chamada, '\t');
    std::getline(l, n, '\t');
    c[{arquivo, chamada}] = std::stoul(n);
  }
  return c;
}

TEST(FormatacaoDeNumeros, NoDriverFormatsANumberOutsideTheWriterBeyondItsAllowance) {
  const Contagem agora = ContaNasFontes(), permitidas = Permitidas();
  ASSERT_FALSE(permitidas.empty()) << "the allowance file is missing or empty";
  ASSERT_FALSE(agora.empty()) << "no driver source found under " << VX_SOURCE_DIR;
  std::ostringstream tabela;
  for (const auto& [chave, n] : agora) tabela << chave.first << '\t' << chave.second << '\t' << n << '\n';
  for (const auto& [chave, n] : agora) {
    const auto p = permitidas.find(chave);
    const size_t permitido = p == permitidas.end() ? 0 : p->second;
    EXPECT_LE(n, permitido) << chave.first << ": " << n << " call(s) of " << chave.second << ", " << permitido
                            << " allowed: write the number through the one writer and its field table";
    EXPECT_GE(n, permitido) << chave.first << ": " << chave.second << " down to " << n
                            << ": lower its allowance to match";
  }
  for (const auto& [chave, n] : permitidas)
    EXPECT_TRUE(agora.count(chave)) << chave.first << ": no " << chave.second << " left: remove its allowance";
  if (::testing::Test::HasFailure()) std::cerr << "the counts as they are now:\n" << tabela.str();
}

// The POS's amounts, quantities and rates reach the drivers as its decimal: no parameter of the
// driver contract, nor of the interface the non-fiscal operations are called through, is a
// binary double, and the service hands no operation a double's reading of what the POS sent.
std::string Le(const char* arquivo) {
  std::ifstream in(std::filesystem::path(VX_SOURCE_DIR) / arquivo, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(FormatacaoDeNumeros, TheDriversTakeThePOSsDecimalNotADouble) {
  std::istringstream operacoes(Le("tools/gen/fiscal_driver/operacoes.tsv"));
  std::string linha;
  size_t lidas = 0;
  while (std::getline(operacoes, linha)) {
    if (linha.empty() || linha[0] == '#') continue;
    std::istringstream l(linha);
    std::string nome, retorno, parametros;
    std::getline(l, nome, '\t');
    std::getline(l, retorno, '\t');
    std::getline(l, parametros, '\t');
    ++lidas;
    EXPECT_EQ(parametros.find("double"), std::string::npos) << nome << "(" << parametros << ")";
  }
  EXPECT_GT(lidas, 100u) << "the driver contract's data was not found";
  const std::string componente = SemComentarios(Le("src/fiscalprinter/driver/componente.h"));
  EXPECT_EQ(componente.find("double"), std::string::npos) << "componente.h carries a double";
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(fs::path(VX_SOURCE_DIR) / "src/fiscalprinter/service")) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(SemComentarios(ss.str()).find("ValorExato("), std::string::npos)
        << e.path().filename() << " reads the POS's decimal as a double";
  }
}

// What a driver reads back (a printer's answer, a running total, a stored rate) goes to a field
// as the decimal it was read as: the one field writer has no double form, and no function of the
// drivers that takes a double writes a field, directly or through a wrapper that does (a wrapper
// being a short function whose body calls the writer or another wrapper, found to a fixed point).
struct FuncaoFonte {
  std::string arquivo, nome, parametros, corpo;
};

// The function definitions (and lambdas) of a source without comments: a name or "]", its
// parameter list without parentheses in it, then the body up to its matching brace.
std::vector<FuncaoFonte> Funcoes(const std::string& arquivo, const std::string& fonte) {
  static const std::regex definicao(
      R"((\w+|\])\s*\(([^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{)");
  static const std::set<std::string> palavras = {"if", "for", "while", "switch", "catch", "return", "sizeof"};
  std::vector<FuncaoFonte> r;
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), definicao); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (palavras.count(m[1].str())) continue;
    const size_t abre = static_cast<size_t>(m.position(0) + m.length(0)) - 1;
    size_t fim = abre, nivel = 0;
    for (; fim < fonte.size(); ++fim) {
      if (fonte[fim] == '{') ++nivel;
      else if (fonte[fim] == '}' && --nivel == 0) break;
    }
    r.push_back({arquivo, m[1].str(), m[2].str(), fonte.substr(abre, fim - abre + 1)});
  }
  return r;
}

bool Chama(const std::string& corpo, const std::string& nome) {
  static const std::string letras = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  for (size_t p = corpo.find(nome + "("); p != std::string::npos; p = corpo.find(nome + "(", p + 1))
    if (p == 0 || letras.find(corpo[p - 1]) == std::string::npos) return true;
  return false;
}

bool TemDouble(const std::string& parametros) {
  static const std::regex tipo(R"((^|[^\w])double([^\w]|$))");
  return std::regex_search(parametros, tipo);
}

TEST(FormatacaoDeNumeros, NoDoubleReachesAFieldOfADevice) {
  const std::string escritor = SemComentarios(Le("src/fiscalprinter/driver/valores_textos.h"));
  ASSERT_NE(escritor.find("EscreveCampoECF("), std::string::npos) << "the field writer was not found";
  EXPECT_FALSE(std::regex_search(escritor, std::regex(R"(EscreveCampoECF\s*\(\s*(const\s+)?double)")))
      << "EscreveCampoECF has a double form again";
  EXPECT_FALSE(std::regex_search(escritor, std::regex(R"(UnidadesCampoECF\s*\(\s*(const\s+)?double)")))
      << "UnidadesCampoECF has a double form";

  std::vector<FuncaoFonte> funcoes;
  ParaCadaFonteDosDrivers([&](const std::string& rel, const std::string& fonte) {
    const auto lidas = Funcoes(rel, fonte);
    funcoes.insert(funcoes.end(), lidas.begin(), lidas.end());
  });
  ASSERT_GT(funcoes.size(), 1000u) << "the drivers' functions were not found";
  // The writers of a field's characters. UnidadesCampoECF's count is what a driver compares
  // and keeps in its own files (EscECFCentesimos), not characters sent.
  std::set<std::string> escritores = {"EscreveCampoECF", "EscreveNumero"};
  // The wrappers: a function of a few lines over a writer (a family's field helper). Larger
  // functions are the operations themselves, which call the helpers rather than being one.
  for (bool mudou = true; mudou;) {
    mudou = false;
    for (const FuncaoFonte& f : funcoes) {
      if (f.nome == "]" || escritores.count(f.nome) || std::count(f.corpo.begin(), f.corpo.end(), '\n') > 6) continue;
      for (const std::string& e : std::set<std::string>(escritores))
        if (Chama(f.corpo, e)) {
          mudou |= escritores.insert(f.nome).second;
          break;
        }
    }
  }
  EXPECT_TRUE(escritores.count("SchCampo") && escritores.count("SwedaCentavos") && escritores.count("NFCValor"))
      << "the family helpers over the writer were not found";
  for (const FuncaoFonte& f : funcoes) {
    if (!TemDouble(f.parametros)) continue;
    for (const std::string& e : escritores)
      EXPECT_FALSE(Chama(f.corpo, e)) << f.arquivo << ": " << (f.nome == "]" ? "a lambda" : f.nome) << "("
                                      << f.parametros << ") takes a double and writes it through " << e;
  }
}

// The coupon footer's amounts (the approximate taxes, Nota Legal's ICMS and ISS, the fuel
// dispenser's readings) are held as the POS's decimal from the SOAP call to the printed text: the
// footer's records and its tax-line pattern take no double, nor does any footer operation of the
// service.
TEST(FormatacaoDeNumeros, TheFooterCarriesThePOSsDecimalNotADouble) {
  const std::string rodape = SemComentarios(Le("src/fiscalprinter/driver/rodape.h"));
  EXPECT_NE(rodape.find("struct DUVIvUZERodapeImposto"), std::string::npos) << "the footer's records were not found";
  EXPECT_EQ(rodape.find("double"), std::string::npos) << "rodape.h carries a double";
  std::istringstream operacoes(Le("tools/gen/ecf_service/operacoes.tsv"));
  std::string linha;
  size_t lidas = 0;
  while (std::getline(operacoes, linha)) {
    if (linha.empty() || linha[0] == '#' || linha.find("\tECF_InfoRodapeCupom_") == std::string::npos) continue;
    ++lidas;
    EXPECT_EQ(linha.find("double"), std::string::npos) << linha;
  }
  EXPECT_GT(lidas, 30u) << "the footer's operations were not found";
}

}  // namespace formatacao_numeros
}  // namespace vx::fiscalprinter
