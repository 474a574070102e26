#include "core/db/db_copia.h"

#include "core/db/db_connection_impl.h"

namespace vx::core {

namespace {

// COPY's text form: backslash, tab, line feed and carriage return escaped; \N is NULL.
void AcrescentaValorCopia(std::string& pSaida, const std::optional<std::string>& pValor) {
  if (!pValor) {
    pSaida += "\\N";
    return;
  }
  const std::string& v = *pValor;
  size_t inicio = 0;
  for (size_t p; (p = v.find_first_of("\\\t\n\r", inicio)) != std::string::npos; inicio = p + 1) {
    pSaida.append(v, inicio, p - inicio);
    switch (v[p]) {
      case '\\': pSaida += "\\\\"; break;
      case '\t': pSaida += "\\t"; break;
      case '\n': pSaida += "\\n"; break;
      default: pSaida += "\\r";
    }
  }
  pSaida.append(v, inicio, std::string::npos);
}

std::string MensagemPG(PGconn* pg) {
  std::string m = PQerrorMessage(pg);
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  return m;
}

}  // namespace

std::string IdentificadorSQL(const std::string& pNome) {
  std::string r = "\"";
  for (char c : pNome) {
    r += c;
    if (c == '"') r += '"';
  }
  return r + "\"";
}

void CopiaLinhas(TDBConnection& pConn, const std::string& pTabela, const std::vector<std::string>& pColunas,
                 const std::vector<TLinhaCopia>& pLinhas) {
  std::vector<const TLinhaCopia*> linhas;
  linhas.reserve(pLinhas.size());
  for (const auto& l : pLinhas) linhas.push_back(&l);
  CopiaLinhas(pConn, pTabela, pColunas, linhas);
}

void CopiaLinhas(TDBConnection& pConn, const std::string& pTabela, const std::vector<std::string>& pColunas,
                 const std::vector<const TLinhaCopia*>& pLinhas) {
  PGconn* pg = pConn.Connected() ? pConn.GetImpl().ConexaoPG() : nullptr;
  if (!pg) throw EDatabaseError("Cópia de linhas disponível apenas em conexão PostgreSQL aberta.");
  std::string comando = "COPY " + IdentificadorSQL(pTabela) + " (";
  for (size_t i = 0; i < pColunas.size(); ++i) comando += (i ? ", " : "") + IdentificadorSQL(pColunas[i]);
  comando += ") FROM STDIN";

  PGresult* r = PQexec(pg, comando.c_str());
  const bool aberto = PQresultStatus(r) == PGRES_COPY_IN;
  PQclear(r);
  if (!aberto) throw EDatabaseError(MensagemPG(pg));

  // Sent in pieces of about 256 KiB so a large block never doubles in memory.
  std::string dados;
  bool falhou = false;
  dados.reserve(256 * 1024 + 4096);
  for (const TLinhaCopia* ponteiro : pLinhas) {
    const TLinhaCopia& linha = *ponteiro;
    for (size_t c = 0; c < pColunas.size(); ++c) {
      if (c) dados += '\t';
      AcrescentaValorCopia(dados, c < linha.size() ? linha[c] : std::nullopt);
    }
    dados += '\n';
    if (dados.size() >= 256 * 1024) {
      if (PQputCopyData(pg, dados.data(), static_cast<int>(dados.size())) != 1) {
        falhou = true;
        break;
      }
      dados.clear();
    }
  }
  if (!falhou && !dados.empty() && PQputCopyData(pg, dados.data(), static_cast<int>(dados.size())) != 1)
    falhou = true;
  if (PQputCopyEnd(pg, falhou ? "cópia interrompida" : nullptr) != 1) falhou = true;

  std::string erro;
  while (PGresult* fim = PQgetResult(pg)) {
    if (PQresultStatus(fim) != PGRES_COMMAND_OK && erro.empty()) {
      erro = PQresultErrorMessage(fim);
      while (!erro.empty() && (erro.back() == '\n' || erro.back() == ' ')) erro.pop_back();
    }
    PQclear(fim);
  }
  if (!erro.empty()) throw EDatabaseError(erro);
  if (falhou) throw EDatabaseError(MensagemPG(pg));
}

}  // namespace vx::core
