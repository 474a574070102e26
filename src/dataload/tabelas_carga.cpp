#include "dataload/tabelas_carga.h"

#include <algorithm>

#include "dataload/tabelas_carga_dados.h"
#include "platform/text.h"

namespace vx::dataload {

namespace {

const TTabelaCargaLinha* LinhaTabelaCarga(int32_t pTabela) {
  const auto it = std::lower_bound(kTabelasCarga.begin(), kTabelasCarga.end(), pTabela,
                                   [](const TTabelaCargaLinha& l, int32_t c) { return l.Codigo < c; });
  return it != kTabelasCarga.end() && it->Codigo == pTabela ? &*it : nullptr;
}

}  // namespace

std::string GetNomeTabela(int32_t pTabela) {
  const TTabelaCargaLinha* linha = LinhaTabelaCarga(pTabela);
  return linha ? std::string(linha->Nome) : std::to_string(pTabela);
}

std::string GetDescricaoTabela(int32_t pTabela) {
  const TTabelaCargaLinha* linha = LinhaTabelaCarga(pTabela);
  return linha ? std::string(linha->Descricao) : std::string();
}

int32_t GetCodigoTabela(const std::string& pTabela) {
  // Every catalogue name is ASCII, so folding ASCII letters decides the match: a text with
  // an accented letter of either case matches no name.
  const std::string nome = platform::LowerAscii(pTabela);
  const auto it = std::lower_bound(kCodigosTabelaCarga.begin(), kCodigosTabelaCarga.end(), nome,
                                   [](const TTabelaCargaNome& l, const std::string& n) { return l.Nome < n; });
  return it != kCodigosTabelaCarga.end() && it->Nome == nome ? it->Codigo : 0;
}

}  // namespace vx::dataload
