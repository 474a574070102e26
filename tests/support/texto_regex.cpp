/*
 * Runs the tests' regular expression searches, whole matches, replacements and splits on top of
 * std::regex. The functions taking a pattern get it from one shared cache, so a pattern is
 * compiled once per process and then reused. The lock covers the lookup and insertion; matching
 * runs after it is released, on a const regex. Results are copied into strings, so they outlive
 * the match objects.
 */
#include "support/texto_regex.h"

#include <map>
#include <mutex>
#include <regex>

namespace vx::test {
namespace {

// Patterns are kept once compiled: several tests match the same one in a loop.
const std::regex& Compilado(const std::string& pattern) {
  static std::mutex mutex;
  static std::map<std::string, std::regex> compiled;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = compiled.find(pattern);
  // A malformed pattern throws std::regex_error before anything is inserted.
  if (it == compiled.end()) it = compiled.emplace(pattern, std::regex(pattern)).first;
  // The reference outlives the lock because map nodes do not move and nothing erases them.
  return it->second;
}

std::vector<std::string> Grupos(const std::smatch& m) {
  std::vector<std::string> groups;
  for (const auto& g : m) groups.push_back(g.str());
  return groups;
}

}  // namespace

std::vector<std::string> RegexBusca(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(text, m, Compilado(pattern)) ? Grupos(m) : std::vector<std::string>{};
}

std::string RegexGrupo(const std::string& text, const std::string& pattern, std::size_t group) {
  std::smatch m;
  return std::regex_search(text, m, Compilado(pattern)) && group < m.size() ? m[group].str() : std::string();
}

bool RegexEncontra(const std::string& text, const std::string& pattern) {
  return std::regex_search(text, Compilado(pattern));
}

std::vector<std::string> RegexInteiro(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_match(text, m, Compilado(pattern)) ? Grupos(m) : std::vector<std::string>{};
}

std::string RegexTroca(const std::string& text, const std::string& pattern, const std::string& format) {
  return std::regex_replace(text, Compilado(pattern), format);
}

std::vector<std::vector<std::string>> RegexTodos(const std::string& text, const std::string& pattern) {
  std::vector<std::vector<std::string>> all;
  for (std::sregex_iterator it(text.begin(), text.end(), Compilado(pattern)), end; it != end; ++it)
    all.push_back(Grupos(*it));
  return all;
}

std::vector<std::string> RegexDivide(const std::string& text, const std::string& pattern) {
  std::vector<std::string> pieces;
  // Submatch -1 selects the text between matches: "a,b" split on "," gives "a" and "b".
  for (std::sregex_token_iterator it(text.begin(), text.end(), Compilado(pattern), -1), end; it != end; ++it)
    pieces.push_back(it->str());
  return pieces;
}

}  // namespace vx::test
