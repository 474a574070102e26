#pragma once
// Regular expressions for the tests, compiled in one unit of the test support library:
// <regex> costs about two seconds of compile time in every unit that instantiates it.
// ECMAScript syntax, as std::regex's default.
#include <cstddef>
#include <string>
#include <vector>

namespace vx::test {

// The first match of `pattern` in `text`: the whole match, then each group; empty when none.
std::vector<std::string> RegexBusca(const std::string& text, const std::string& pattern);
// Group `group` of the first match; empty when none.
std::string RegexGrupo(const std::string& text, const std::string& pattern, std::size_t group = 1);
bool RegexEncontra(const std::string& text, const std::string& pattern);
// The whole text matches: the whole match, then each group; empty when it does not.
std::vector<std::string> RegexInteiro(const std::string& text, const std::string& pattern);
std::string RegexTroca(const std::string& text, const std::string& pattern, const std::string& format);
// Every match in order, each as the whole match and then its groups.
std::vector<std::vector<std::string>> RegexTodos(const std::string& text, const std::string& pattern);
// The pieces between the matches.
std::vector<std::string> RegexDivide(const std::string& text, const std::string& pattern);

}  // namespace vx::test
