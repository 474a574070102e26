#include "invoice/vocab/eventos_funcoes.h"

#include <mutex>
#include <vector>

#include "platform/exception.h"
#include "platform/text.h"

namespace vx::invoice {

namespace {

// Filled while the program starts and read by the request threads afterwards; the lock
// keeps a late registration from racing a reader.
struct RegistroEventos {
  // The NF-e vocabulary registers its own converter as the registry comes to be.
  RegistroEventos() { lista.push_back({&StrToTpEventoNFe, "NFE"}); }
  std::mutex trava;
  std::vector<TStrToTpEventoDFe> lista;
};

RegistroEventos& Registro() {
  static RegistroEventos registro;
  return registro;
}

}  // namespace

void RegisterStrToTpEventoDFe(TStrToTpEvento AConvertProcedure, std::string_view ADFe) {
  std::string nome = platform::UpperAscii(ADFe);
  auto& registro = Registro();
  std::lock_guard<std::mutex> lock(registro.trava);
  for (const auto& item : registro.lista)
    if (item.NomeDFe == nome) return;
  registro.lista.push_back({AConvertProcedure, nome});
}

TdfeTpEvento StrToTpEventoDFe(bool& ok, std::string_view s, std::string_view aDFe) {
  std::string nome = platform::UpperAscii(aDFe);
  std::vector<TStrToTpEvento> conversores;
  {
    auto& registro = Registro();
    std::lock_guard<std::mutex> lock(registro.trava);
    for (const auto& item : registro.lista)
      if (item.NomeDFe == nome && item.StrToTpEventoMethod) conversores.push_back(item.StrToTpEventoMethod);
  }
  ok = false;
  TdfeTpEvento resultado = TdfeTpEvento::teNaoMapeado;
  for (auto conversor : conversores) resultado = conversor(ok, s);
  return resultado;
}

TSchemaDFe StrToSchemaDFe(std::string_view s) {
  std::string nome(s.substr(0, s.find('_')));
  // The prefix test is exact: "SchresNFe" gets a second prefix and matches nothing.
  if (nome.compare(0, 3, "sch") != 0) nome = "sch" + nome;
  const auto& nomes = VocabInfo<TSchemaDFe>::kNames;
  for (std::size_t i = 0; i < nomes.size(); ++i)
    if (platform::SameText(nomes[i], nome)) return static_cast<TSchemaDFe>(i);
  throw platform::Exception("\"" + nome + "\" não é um valor TSchemaDFe válido.");
}

}  // namespace vx::invoice
