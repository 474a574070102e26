#pragma once
// The emulated fiscal printer's tests: the operator who answers the legal warning, and the
// state file read back as an independent reader (Python's configparser) sees it.
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/operador.h"
#include "support/test_support.h"

namespace vx::fiscalprinter::testing {

// Answers every question with `resposta` while it lives; with none, nobody is present.
class OperadorNaoFiscal {
 public:
  explicit OperadorNaoFiscal(std::optional<core::TOperadorResposta> resposta) {
    if (!resposta) {
      core::OperadorPergunta().Reset();
      return;
    }
    core::OperadorPergunta().Set(
        [this, r = *resposta](const std::string& texto, const std::string&, core::TOperadorBotoes botoes) {
          std::lock_guard lock(mutex_);
          perguntas_.push_back(texto);
          botoes_ = botoes;
          return r;
        });
  }
  ~OperadorNaoFiscal() { core::OperadorPergunta().Reset(); }
  OperadorNaoFiscal(const OperadorNaoFiscal&) = delete;
  OperadorNaoFiscal& operator=(const OperadorNaoFiscal&) = delete;

  std::vector<std::string> Perguntas() const {
    std::lock_guard lock(mutex_);
    return perguntas_;
  }
  core::TOperadorBotoes Botoes() const {
    std::lock_guard lock(mutex_);
    return botoes_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> perguntas_;
  core::TOperadorBotoes botoes_ = core::TOperadorBotoes::obOK;
};

// The sections in file order and their keys, as configparser reads them (key case kept).
struct IniNaoFiscal {
  std::vector<std::string> Secoes;
  std::map<std::string, std::map<std::string, std::string>> Valores;

  std::string Valor(const std::string& secao, const std::string& chave) const {
    auto s = Valores.find(secao);
    if (s == Valores.end()) return "<sem seção>";
    auto k = s->second.find(chave);
    return k == s->second.end() ? "<sem chave>" : k->second;
  }

  static IniNaoFiscal Le(const std::string& arquivo) {
    const test::RunResult r = test::Run(
        {"/usr/bin/python3", "-c",
         "import configparser, sys\n"
         "c = configparser.ConfigParser(interpolation=None)\n"
         "c.optionxform = str\n"
         "c.read(sys.argv[1], encoding='utf-8')\n"
         "for s in c.sections():\n"
         "    print('[' + s)\n"
         "    for k, v in c.items(s):\n"
         "        print(k + '\\t' + v)\n",
         arquivo});
    IniNaoFiscal ini;
    if (r.ExitCode != 0) {
      ini.Secoes.push_back("<configparser: " + r.Err + ">");
      return ini;
    }
    std::istringstream in(r.Out);
    std::string linha, secao;
    while (std::getline(in, linha)) {
      if (linha.rfind('[', 0) == 0) {
        secao = linha.substr(1);
        ini.Secoes.push_back(secao);
        continue;
      }
      const size_t tab = linha.find('\t');
      ini.Valores[secao][linha.substr(0, tab)] = tab == std::string::npos ? "" : linha.substr(tab + 1);
    }
    return ini;
  }
};

}  // namespace vx::fiscalprinter::testing
