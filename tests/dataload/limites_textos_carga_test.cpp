// What one text or number of the back office costs the load and how it is kept: a word's
// starts in the search texts are capped, so a text's search text grows with its length and a
// long observation loads in bounded memory; money and quantities are rounded on the decimal
// the reply wrote (halves to the even neighbour); a text holding a character its column cannot
// keep is a failed row naming the field, never a value cut short.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "dataload/carga_fixture.h"
#include "dataload/carga_participante.h"
#include "dataload/carga_produto.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/servico_carga.h"
#include "dataload/servico_carga_comum.h"
#include "support/address_space.h"

namespace vx::dataload {
namespace {

using SC = TServicoCargaClass;

// The longest word start the search texts hold (the cap chosen for the POS's searches).
constexpr size_t kCap = 64;

// ---- the word starts, as the search texts' rule gives them ---------------------------------

bool MenorSemCaixa(const std::string& a, const std::string& b) {
  const auto baixa = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return static_cast<unsigned char>(baixa(x)) <
                                                                   static_cast<unsigned char>(baixa(y)); });
}

std::vector<std::string> PartesEmBrancos(const std::string& t) {
  std::vector<std::string> r;
  size_t i = 0;
  for (;;) {
    const size_t p = t.find(' ', i);
    r.push_back(t.substr(i, p == std::string::npos ? std::string::npos : p - i));
    if (p == std::string::npos) return r;
    i = p + 1;
  }
}

std::string Aparado(const std::string& t) {
  const size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

// Line breaks become blanks; the words, and the pieces separators split a word into, sorted
// without regard to case; from the last word to the first (an empty word ends the walk), a word
// found inside the word walked before it (first, the separators' own text) gives nothing, any
// other its starts of 1 to all but one character, at most kCap. A word longer than kCap + 1
// characters gives only the starts of its first kCap + 1 characters, and is taken as given
// already when the word walked before it begins with those (the texts here are ASCII).
std::string ModeloInicios(std::string texto) {
  static const std::string kSeparadores = "-+/:,;#%$&*()_{}|<>.@'\"[]";
  for (size_t p; (p = texto.find("\r\n")) != std::string::npos;) texto.replace(p, 2, " ");
  std::replace(texto.begin(), texto.end(), '\r', ' ');
  std::replace(texto.begin(), texto.end(), '\n', ' ');
  std::vector<std::string> palavras = PartesEmBrancos(texto);
  const size_t originais = palavras.size();
  for (size_t i = 0; i < originais; ++i) {
    std::string partes = palavras[i];
    for (char& c : partes)
      if (kSeparadores.find(c) != std::string::npos) c = ' ';
    partes = Aparado(partes);
    if (partes.find(' ') == std::string::npos) continue;
    for (auto& p : PartesEmBrancos(partes)) palavras.push_back(p);
  }
  std::stable_sort(palavras.begin(), palavras.end(), MenorSemCaixa);
  std::string saida, anterior = kSeparadores;
  for (size_t i = palavras.size(); i-- > 0;) {
    const std::string& w = palavras[i];
    if (w.empty()) break;
    const bool dada = w.size() <= kCap + 1 ? anterior.find(w) != std::string::npos
                                           : anterior.compare(0, kCap + 1, w, 0, kCap + 1) == 0;
    anterior = w;
    if (dada) continue;
    const size_t n = std::min(Aparado(w).size(), kCap + 1);
    for (size_t k = 1; k < n; ++k) saida += " " + w.substr(0, k);
  }
  return saida;
}

// Every text over pAlfabeto of 1 to pMaximo characters, to pVisita.
template <class F>
void TodosOsTextos(const std::string& pAlfabeto, size_t pMaximo, F&& pVisita) {
  std::string t;
  const std::function<void()> desce = [&] {
    if (!t.empty()) pVisita(t);
    if (t.size() == pMaximo) return;
    for (char c : pAlfabeto) {
      t.push_back(c);
      desce();
      t.pop_back();
    }
  };
  desce();
}

uint32_t Semente() {
  const char* s = std::getenv("VX_TEST_SEMENTE");
  return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : std::random_device{}();
}

// How many generated cases beyond the exhaustive ones (VX_TEST_CASOS for a longer run).
size_t CasosAleatorios(size_t pPadrao) {
  const char* s = std::getenv("VX_TEST_CASOS");
  return s ? static_cast<size_t>(std::strtoull(s, nullptr, 10)) : pPadrao;
}

TEST(LimitesTextosCarga, WordStartsFollowTheRuleAndStopAtTheCap) {
  // Every short text over letters that repeat, separators, blanks and line breaks.
  size_t casos = 0;
  TodosOsTextos("AB-. \n", 6, [&](const std::string& t) {
    ++casos;
    ASSERT_EQ(ModeloInicios(t), SC::SplitPalavras(t)) << "text [" << t << "]";
  });
  EXPECT_EQ(55986u, casos);
  // Beyond: texts of a few words of up to 90 characters (past the cap), many of them starts
  // of one another.
  const uint32_t semente = Semente();
  std::mt19937 gerador(semente);
  const std::string letras = "ABC-.";
  for (size_t n = 0, total = CasosAleatorios(3000); n < total; ++n) {
    std::string t;
    const std::string base = [&] {
      std::string b;
      for (size_t i = 0, m = gerador() % 90; i < m; ++i) b += letras[gerador() % letras.size()];
      return b;
    }();
    for (size_t p = 0, palavras = 1 + gerador() % 5; p < palavras; ++p) {
      if (p) t += gerador() % 4 ? " " : "\r\n";
      std::string w = base.substr(0, gerador() % (base.size() + 1));
      for (size_t i = 0, m = gerador() % 30; i < m; ++i) w += letras[gerador() % letras.size()];
      t += w;
    }
    const std::string esperado = ModeloInicios(t), obtido = SC::SplitPalavras(t);
    const size_t d = std::mismatch(esperado.begin(), esperado.end(), obtido.begin(), obtido.end()).first - esperado.begin();
    ASSERT_EQ(esperado, obtido) << "seed " << semente << ", case " << n << ": [" << t << "]; from " << d << ": ["
                                << esperado.substr(d > 80 ? d - 80 : 0, 240) << "] against ["
                                << obtido.substr(d > 80 ? d - 80 : 0, 240) << "]";
  }
}

// A word of pTamanho letters drawn from a few (its starts are not one another's).
std::string PalavraLonga(size_t pTamanho, uint32_t pSemente = 7) {
  std::mt19937 g(pSemente);
  std::string w;
  for (size_t i = 0; i < pTamanho; ++i) w += static_cast<char>('A' + g() % 6);
  return w;
}

// A text of pTamanho characters of words of 1 to 80 letters.
std::string TextoDePalavras(size_t pTamanho, uint32_t pSemente = 11) {
  std::mt19937 g(pSemente);
  std::string t;
  while (t.size() < pTamanho) {
    if (!t.empty()) t += ' ';
    t += PalavraLonga(1 + g() % 80, g());
  }
  t.resize(pTamanho);
  return t;
}

// The participant's and the product's search texts with pObservacao as the observation.
std::pair<std::string, std::string> Buscas(const std::string& pObservacao) {
  return {TextoBuscaParticipante("CLIENTE LONGO", "", "", "", "", pObservacao, "", "", "", "", true, "", "",
                                 [](const std::string&) { return std::string(); }),
          TServicoCargaProduto::TextoBuscaProduto("ARROZ TIPO 1", "", "UN", "", "", "", pObservacao,
                                                  platform::Currency(), false, false, true, "", "", "")};
}

TEST(LimitesTextosCarga, ASearchTextGrowsWithItsFieldsLengthNotItsSquare) {
  for (const bool umaPalavra : {true, false}) {
    SCOPED_TRACE(umaPalavra ? "one word" : "words");
    const auto texto = [&](size_t n) { return umaPalavra ? PalavraLonga(n) : TextoDePalavras(n); };
    const auto [participante1, produto1] = Buscas(texto(4000));
    const auto [participante2, produto2] = Buscas(texto(8000));
    // Twice the text, at most about twice the search text (four times, were every start kept).
    EXPECT_LE(participante2.size(), participante1.size() * 21 / 10)
        << participante1.size() << " -> " << participante2.size();
    EXPECT_LE(produto2.size(), produto1.size() * 21 / 10) << produto1.size() << " -> " << produto2.size();
    // And a bound per character: the text, its variants and at most kCap starts per word.
    EXPECT_LE(participante2.size(), 8000u * (kCap + 4)) << participante2.size();
    EXPECT_LE(produto2.size(), 8000u * 2 * (kCap + 16)) << produto2.size();
  }
  // What the POS types still finds the word: its starts up to the cap are there, and the
  // whole word, however long.
  const std::string w = PalavraLonga(5000);
  const auto [participante, produto] = Buscas("obs " + w);
  const auto palavras = [](const std::string& t) {
    std::set<std::string> r;
    for (auto& p : PartesEmBrancos(t)) r.insert(p);
    return r;
  };
  const auto doParticipante = palavras(participante), doProduto = palavras(produto);
  for (size_t k : {size_t{1}, size_t{10}, kCap}) {
    EXPECT_TRUE(doParticipante.count(w.substr(0, k))) << k;
    EXPECT_TRUE(doProduto.count("FTSCLASSFTS" + w.substr(0, k))) << k;
  }
  EXPECT_FALSE(doParticipante.count(w.substr(0, kCap + 1)));
  EXPECT_TRUE(doParticipante.count(w));
  EXPECT_TRUE(doParticipante.count("OB"));
}

// The peak of the resident memory the search texts of a pTamanho-character observation took, in
// KiB, measured in a child whose address space is capped at what is mapped plus 1 GiB; -1 when
// the child could not build them there.
long PicoDeMemoriaKiB(size_t pTamanho, bool pUmaPalavra) {
  const std::string observacao = pUmaPalavra ? PalavraLonga(pTamanho) : TextoDePalavras(pTamanho);
  int canal[2];
  if (::pipe(canal) != 0) return -1;
  const pid_t filho = ::fork();
  if (filho == 0) {
    ::close(canal[0]);
    const auto hwm = [] {
      std::ifstream status("/proc/self/status");
      for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmHWM:", 0) == 0) return std::stol(linha.substr(6));
      return -1L;
    };
    long pico = -1;
    rlimit cap{static_cast<rlim_t>(test::AddressSpaceKiB()) * 1024 + (rlim_t{1} << 30), RLIM_INFINITY};
    // The peak starts again from what is resident now.
    if (::setrlimit(RLIMIT_AS, &cap) == 0 && std::ofstream("/proc/self/clear_refs") << "5") {
      const long antes = hwm();
      try {
        const auto buscas = Buscas(observacao);
        if (!buscas.first.empty() && !buscas.second.empty()) pico = hwm() - antes;
      } catch (...) {
      }
    }
    [[maybe_unused]] const ssize_t n = ::write(canal[1], &pico, sizeof pico);
    ::_exit(0);
  }
  ::close(canal[1]);
  long pico = -1;
  if (filho < 0 || ::read(canal[0], &pico, sizeof pico) != static_cast<ssize_t>(sizeof pico)) pico = -1;
  ::close(canal[0]);
  int estado = 0;
  if (filho > 0) ::waitpid(filho, &estado, 0);
  return pico;
}

TEST(LimitesTextosCarga, AnObservationOfAHundredThousandCharactersLoadsInBoundedMemory) {
  for (const bool umaPalavra : {true, false}) {
    SCOPED_TRACE(umaPalavra ? "one word" : "words");
    const long metade = PicoDeMemoriaKiB(50000, umaPalavra);
    const long inteira = PicoDeMemoriaKiB(100000, umaPalavra);
    ASSERT_GE(metade, 0) << "the search texts of 50,000 characters did not fit in 1 GiB";
    ASSERT_GE(inteira, 0) << "the search texts of 100,000 characters did not fit in 1 GiB";
    // Twice the text, at most about twice the memory (a few MiB of the allocator's slack aside),
    // and a few tens of MiB in all.
    EXPECT_LE(inteira, metade * 5 / 2 + 8192) << metade << " KiB -> " << inteira << " KiB";
    EXPECT_LE(inteira, 64 * 1024) << inteira << " KiB";
  }
}

// ---- money rounded on the decimal --------------------------------------------------------

// A decimal text ("-12.34565") at four places, halves to the even neighbour, as "-12.3456".
std::string ModeloDinheiro(const std::string& pTexto) {
  std::string t = pTexto;
  const bool negativo = !t.empty() && t[0] == '-';
  if (negativo) t.erase(0, 1);
  const size_t ponto = t.find('.');
  std::string inteiro = t.substr(0, ponto), fracao = ponto == std::string::npos ? "" : t.substr(ponto + 1);
  fracao.resize(std::max<size_t>(fracao.size(), 5), '0');
  const std::string resto = fracao.substr(4);
  std::string digitos = inteiro + fracao.substr(0, 4);
  const bool metade = resto[0] == '5' && resto.find_first_not_of('0', 1) == std::string::npos;
  const bool acima = resto[0] > '5' || (resto[0] == '5' && !metade);
  const bool par = (digitos.back() - '0') % 2 == 0;
  if (acima || (metade && !par))
    for (size_t i = digitos.size(); i-- > 0;) {
      if (digitos[i] == '9') {
        digitos[i] = '0';
        if (i == 0) digitos.insert(0, "1");
        continue;
      }
      ++digitos[i];
      break;
    }
  digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size() - 5));
  const bool zero = digitos.find_first_not_of('0') == std::string::npos;
  return (negativo && !zero ? "-" : "") + digitos.substr(0, digitos.size() - 4) + "." + digitos.substr(digitos.size() - 4);
}

// pTexto as the reply's JSON number reaches the writer and the money getter.
void ConfereDinheiro(const std::string& pTexto, const std::string& pContexto) {
  const std::string esperado = ModeloDinheiro(pTexto);
  const auto linha = TJSONUtil::ParseJSONText(R"({"v":)" + pTexto + "}");
  ASSERT_TRUE(linha) << pContexto;
  const std::string lido = TextoNumeroCarga(*TJSONUtil::GetValue(linha.get(), "v"));
  for (const core::TFieldType tipo : {core::ftCurrency, core::ftBCD, core::ftFloat}) {
    TColunaCarga coluna;
    coluna.Nome = "valor";
    coluna.NomeUpper = "VALOR";
    coluna.Tipo = tipo;
    coluna.Obrigatoria = true;
    ASSERT_EQ(esperado, ValorColunaCarga(coluna, lido).value_or("NULL")) << pContexto << ": " << pTexto;
    // The same value written by the back office as a text, with the decimal point or comma.
    ASSERT_EQ(esperado, ValorColunaCarga(coluna, pTexto).value_or("NULL")) << pContexto << ": " << pTexto;
    std::string virgula = pTexto;
    std::replace(virgula.begin(), virgula.end(), '.', ',');
    ASSERT_EQ(esperado, ValorColunaCarga(coluna, virgula).value_or("NULL")) << pContexto << ": " << virgula;
  }
  const int64_t bruto = TJSONUtil::GetCurr(linha.get(), "v").Raw();
  const unsigned long long absoluto =
      bruto < 0 ? 0ULL - static_cast<unsigned long long>(bruto) : static_cast<unsigned long long>(bruto);
  char texto[48];
  std::snprintf(texto, sizeof texto, "%s%llu.%04llu", bruto < 0 ? "-" : "", absoluto / 10000, absoluto % 10000);
  ASSERT_EQ(esperado, texto) << pContexto << ": " << pTexto << " by GetCurr";
}

TEST(LimitesTextosCarga, MoneyIsRoundedOnTheDecimalTheReplyWroteWithHalvesToEven) {
  // The issue's values, then every fraction of five places with a tie for the units 0 to 2, both
  // signs.
  for (const char* t : {"2.77315", "9.49575", "0.00015", "-2.77315", "0.00005", "0.00025", "9999.99995"})
    ConfereDinheiro(t, "fixed");
  for (int unidade = 0; unidade <= 2; ++unidade)
    for (int fracao = 5; fracao < 100000; fracao += 10)
      for (const char* sinal : {"", "-"}) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%s%d.%05d", sinal, unidade, fracao);
        ConfereDinheiro(texto, "ties");
        if (HasFatalFailure()) return;
      }
  // Beyond: up to 15 significant digits (what the reply's JSON number keeps exactly), ties at the
  // fifth place and any other fifth to eighth place.
  const uint32_t semente = Semente();
  std::mt19937_64 gerador(semente);
  for (size_t n = 0, total = CasosAleatorios(20000); n < total; ++n) {
    const int casasInteiras = 1 + static_cast<int>(gerador() % 10);
    const int decimais = 5 + static_cast<int>(gerador() % 4);
    std::string t = gerador() % 3 ? "" : "-";
    for (int i = 0; i < casasInteiras; ++i) t += static_cast<char>('0' + (i == 0 && casasInteiras > 1 ? 1 + gerador() % 9 : gerador() % 10));
    t += '.';
    const int guardadas = std::min(decimais, 15 - casasInteiras);
    for (int i = 0; i < guardadas; ++i) t += static_cast<char>('0' + gerador() % 10);
    if (gerador() % 2 && guardadas >= 5) t.replace(t.size() - (guardadas - 4), guardadas - 4, "5");
    ConfereDinheiro(t, "seed " + std::to_string(semente) + ", case " + std::to_string(n));
    if (HasFatalFailure()) return;
  }
}

// ---- the whole road: a run of the data-load thread over PostgreSQL and the middleware -------

// The members of a participant row in each schema.
struct MembrosParticipante {
  const char* Chave;
  const char* Razao;
  const char* Observacao;
  const char* Email;
  const char* Limite;
  const char* Tabela;  // the stored table's columns, for the checks
  const char* ColunaChave;
  const char* ColunaObservacao;
  const char* ColunaBusca;
  const char* ColunaLimite;
};

template <class TServico, bool pNovoPOS>
class LimitesTextosRunTest : public CargaPosteriorTest<TServico, pNovoPOS> {
 protected:
  using Base = CargaPosteriorTest<TServico, pNovoPOS>;
  static constexpr MembrosParticipante kMembros =
      pNovoPOS ? MembrosParticipante{"ParticipanteChave", "ParticipanteRazaoSocial", "ParticipanteObservacao",
                                     "ParticipanteEmail", "ParticipanteLimiteCredito", "Participante",
                                     "ParticipanteChave", "ParticipanteObservacao", "ParticipanteBusca",
                                     "ParticipanteLimiteCredito"}
               : MembrosParticipante{"Par_Chave", "Par_RazaoSocial", "Par_Observacao", "Par_Email", "Par_LimiteCredito",
                                     "participante", "par_chave", "par_observacao", "par_busca", "par_limitecredito"};
  void SetUp() override {
    Base::SetUp();
    if (this->HasFatalFailure()) return;
    if (pNovoPOS) RegistraEtapasCargaParticipante();
    const auto m = kMembros;
    const auto linha = [&](const std::string& chave, const std::string& mais) {
      return std::string(R"({")") + m.Chave + R"(":")" + chave + R"(",")" + m.Razao + R"(":"CLIENTE )" + chave +
             R"(",)" + (pNovoPOS ? R"("ParticipanteTipoPessoa":0,"ParticipanteAtivo":true,)" : "") + mais + "}";
    };
    // A long observation, a NUL inside an e-mail, and limits with a tie at the fifth place.
    linhas = {{"P1", linha("P1", std::string(R"(")") + m.Observacao + R"(":")" + PalavraLonga(kLonga) + R"(")")},
              {"P2", linha("P2", std::string(R"(")") + m.Email + R"(":"ana\u0000maria@exemplo.com.br")")},
              {"P3", linha("P3", std::string(R"(")") + m.Limite + R"(":2.77315)")},
              {"P4", linha("P4", std::string(R"(")") + m.Limite + R"(":9.49575)")},
              {"P5", linha("P5", std::string(R"(")") + m.Limite + R"(":0.00015)")}};
    // The participants answer every row, or the one of the key asked for (a failed row's retry).
    this->mw.RespondeCom(kConsulta, [this](const std::string& corpo) {
      const auto t = test::RegexBusca(corpo, R"re("Tipo":(\d+))re");
      const int tipo = t.empty() ? 0 : std::stoi(t[1]);
      if (tipo == 1) return RespostaFalsa{RespostaComArquivo(1, "i.zip", this->hora)};
      if (tipo != 34) return RespostaFalsa{RespostaDeErro("", "Consulta sem dados")};
      const auto chave = test::RegexBusca(corpo, R"re("Valor":"(P\d)")re");
      std::string json;
      int n = 0;
      for (const auto& [k, l] : linhas)
        if (chave.empty() || chave[1] == k) json += (n++ ? "," : "[") + l;
      return RespostaFalsa{RespostaComArquivo(n, "p.zip", this->Zip({{"p.json", json + "]"}}))};
    });
  }
  void TearDown() override {
    if (pNovoPOS) RemoveEtapasCargaPOS();
    Base::TearDown();
  }
  std::string Coluna(const std::string& pColuna, const std::string& pChave) {
    return this->db->Scalar(std::string("SELECT coalesce(") + pColuna + "::text, 'null') FROM " + kMembros.Tabela +
                            " WHERE " + kMembros.ColunaChave + " = '" + pChave + "'");
  }
  void Confere() {
    this->Roda();
    const auto m = kMembros;
    // The long observation is stored whole, with a search text of bounded size that holds the
    // name's starts.
    EXPECT_EQ(std::to_string(kLonga), Coluna(std::string("length(") + m.ColunaObservacao + ")", "P1"));
    const std::string busca = Coluna(m.ColunaBusca, "P1");
    EXPECT_LT(busca.size(), kLonga * 3) << busca.size();
    EXPECT_NE(std::string::npos, busca.find(" CLIEN ")) << busca.substr(0, 400) << "..." << busca.substr(busca.size() - std::min<size_t>(busca.size(), 400));
    // The NUL makes a failed row naming the field; the participant is not stored cut short.
    EXPECT_EQ("", this->db->Scalar(std::string("SELECT string_agg(") + m.ColunaChave + ", ',') FROM " + m.Tabela +
                                   " WHERE " + m.ColunaChave + " = 'P2'"));
    const std::string falhas =
        pNovoPOS ? this->FalhasDaTabela(34)
                 : this->db->Scalar("SELECT string_agg(carinc_tipo || '|' || carinc_campochave || '|' || "
                                    "carinc_valorchave || '|' || carinc_erro, E'\\n') FROM cargainconsistencia "
                                    "WHERE carinc_tabela = 34");
    EXPECT_NE(std::string::npos, falhas.find("|P2|")) << falhas << this->db->Scalar("SELECT string_agg(CargaErroErro, E'\\n') FROM CargaErro");
    EXPECT_NE(std::string::npos, core::LowerCase(falhas).find(pNovoPOS ? "participanteemail" : "par_email")) << falhas;
    // Ties at the fifth place go to the even neighbour, on the decimal.
    EXPECT_EQ("2.7732", Coluna(m.ColunaLimite, "P3"));
    EXPECT_EQ("9.4958", Coluna(m.ColunaLimite, "P4"));
    EXPECT_EQ("0.0002", Coluna(m.ColunaLimite, "P5"));
  }
  static constexpr size_t kLonga = 8000;
  std::vector<std::pair<std::string, std::string>> linhas;
};

using LimitesTextosRunNovoTest = LimitesTextosRunTest<TServicoCargaPOS, true>;
using LimitesTextosRunLegadoTest = LimitesTextosRunTest<TServicoCarga, false>;

TEST_F(LimitesTextosRunNovoTest, LongTextsNulsAndTiesThroughARun) { Confere(); }
TEST_F(LimitesTextosRunLegadoTest, LongTextsNulsAndTiesThroughARun) { Confere(); }

}  // namespace
}  // namespace vx::dataload
