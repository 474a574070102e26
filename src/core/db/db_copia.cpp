#include "core/db/db_copia.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/db/db_connection_impl.h"

namespace vx::core {

namespace {

// COPY's text form: backslash, tab, line feed and carriage return escaped; \N is NULL.
// Eight bytes at a time: a word without a backslash and without a byte below 0x0e (tab, line
// feed and carriage return are among those) is copied as it is; any other byte by byte.
bool PalavraComEscapeCopia(uint64_t pPalavra) {
  constexpr uint64_t kUns = 0x0101010101010101ULL;
  constexpr uint64_t kAltos = 0x8080808080808080ULL;
  const uint64_t abaixo = (pPalavra - kUns * 0x0e) & ~pPalavra & kAltos;
  const uint64_t barra = pPalavra ^ (kUns * static_cast<uint64_t>('\\'));
  return (abaixo | ((barra - kUns) & ~barra & kAltos)) != 0;
}

// pSaida has room for twice the value.
char* EscreveValorCopia(char* pSaida, const std::string& pValor) {
  const char* p = pValor.data();
  const char* const e = p + pValor.size();
  for (; e - p >= 8; p += 8, pSaida += 8) {
    uint64_t palavra;
    std::memcpy(&palavra, p, 8);
    if (PalavraComEscapeCopia(palavra)) break;
    std::memcpy(pSaida, &palavra, 8);
  }
  for (; p != e; ++p) {
    const char c = *p;
    if (c != '\\' && c != '\t' && c != '\n' && c != '\r') {
      *pSaida++ = c;
      continue;
    }
    *pSaida++ = '\\';
    *pSaida++ = c == '\\' ? '\\' : c == '\t' ? 't' : c == '\n' ? 'n' : 'r';
  }
  return pSaida;
}

// The most a row takes in COPY's text (every byte escaped).
size_t TamanhoMaximoLinhaCopia(const TLinhaCopia& pLinha, size_t pColunas) {
  size_t tamanho = pColunas + 2 * pColunas;
  for (size_t c = 0; c < pColunas && c < pLinha.size(); ++c)
    if (pLinha[c]) tamanho += 2 * pLinha[c]->size();
  return tamanho;
}

void AcrescentaLinhaCopia(std::string& pSaida, const TLinhaCopia& pLinha, size_t pColunas) {
  const size_t usado = pSaida.size();
  pSaida.resize(usado + TamanhoMaximoLinhaCopia(pLinha, pColunas));
  char* const inicio = pSaida.data();
  char* o = inicio + usado;
  for (size_t c = 0; c < pColunas; ++c) {
    if (c) *o++ = '\t';
    if (c < pLinha.size() && pLinha[c]) o = EscreveValorCopia(o, *pLinha[c]);
    else {
      *o++ = '\\';
      *o++ = 'N';
    }
  }
  *o++ = '\n';
  pSaida.resize(static_cast<size_t>(o - inicio));
}

std::string MensagemPG(PGconn* pg) {
  std::string m = PQerrorMessage(pg);
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  return m;
}

PGconn* ConexaoPGAberta(TDBConnection& pConn, const char* pOperacao) {
  PGconn* pg = pConn.Connected() ? pConn.GetImpl().ConexaoPG() : nullptr;
  if (!pg) throw EDatabaseError(std::string(pOperacao) + " disponível apenas em conexão PostgreSQL aberta.");
  return pg;
}

// A failed answer's message, without the line break libpq ends it with.
std::string MensagemRespostaPG(const PGresult* r) {
  std::string m = PQresultErrorMessage(r);
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  return m;
}

// Every answer still due on the connection; the first error's message, empty when none.
// pValor, when given, takes the first column of the first row the answers returned.
std::string ErroDasRespostasPG(PGconn* pg, std::optional<std::string>* pValor = nullptr) {
  std::string erro;
  while (PGresult* r = PQgetResult(pg)) {
    const auto estado = PQresultStatus(r);
    if (estado == PGRES_TUPLES_OK) {
      if (pValor && !*pValor && PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0))
        pValor->emplace(PQgetvalue(r, 0, 0), static_cast<size_t>(PQgetlength(r, 0, 0)));
    } else if (estado != PGRES_COMMAND_OK && erro.empty()) {
      erro = MensagemRespostaPG(r);
      // A failure is never taken for success for want of a message.
      if (erro.empty()) erro = MensagemPG(pg);
    }
    PQclear(r);
  }
  return erro;
}

std::string ComandoCopiaPG(const std::string& pTabela, const std::vector<std::string>& pColunas) {
  std::string comando = "COPY " + IdentificadorSQL(pTabela) + " (";
  for (size_t i = 0; i < pColunas.size(); ++i) comando += (i ? ", " : "") + IdentificadorSQL(pColunas[i]);
  return comando + ") FROM STDIN";
}

// The rows of a copy the server is waiting for, in pieces of 256 KiB; false when one could
// not be sent.
bool EnviaDadosCopiaPG(PGconn* pg, const std::string& pTexto) {
  for (size_t inicio = 0; inicio < pTexto.size(); inicio += 256 * 1024) {
    const size_t tamanho = std::min<size_t>(256 * 1024, pTexto.size() - inicio);
    if (PQputCopyData(pg, pTexto.data() + inicio, static_cast<int>(tamanho)) != 1) return false;
  }
  return true;
}

void AbreCopiaPG(PGconn* pg, const std::string& pTabela, const std::vector<std::string>& pColunas) {
  PGresult* r = PQexec(pg, ComandoCopiaPG(pTabela, pColunas).c_str());
  const bool aberto = PQresultStatus(r) == PGRES_COPY_IN;
  PQclear(r);
  if (!aberto) throw EDatabaseError(MensagemPG(pg));
}

void FechaCopiaPG(PGconn* pg, bool pFalhou) {
  if (PQputCopyEnd(pg, pFalhou ? "cópia interrompida" : nullptr) != 1) pFalhou = true;
  const std::string erro = ErroDasRespostasPG(pg);
  if (!erro.empty()) throw EDatabaseError(erro);
  if (pFalhou) throw EDatabaseError(MensagemPG(pg));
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
  PGconn* pg = ConexaoPGAberta(pConn, "Cópia de linhas");
  AbreCopiaPG(pg, pTabela, pColunas);
  // Sent in pieces of about 256 KiB so a large block never doubles in memory.
  std::string dados;
  bool falhou = false;
  dados.reserve(256 * 1024 + 4096);
  for (const TLinhaCopia* linha : pLinhas) {
    AcrescentaLinhaCopia(dados, *linha, pColunas.size());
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
  FechaCopiaPG(pg, falhou);
}

std::string TextoCopia(const std::vector<const TLinhaCopia*>& pLinhas, size_t pColunas) {
  std::string texto;
  TextoCopia(pLinhas, pColunas, texto);
  return texto;
}

void TextoCopia(const std::vector<const TLinhaCopia*>& pLinhas, size_t pColunas, std::string& pTexto) {
  // Sized by the values themselves (escapes are rare), with room for the most a row may take
  // while it is written, so the text is not moved while it grows.
  size_t tamanho = 0, maiorLinha = 0;
  for (const TLinhaCopia* linha : pLinhas) {
    tamanho += pColunas;
    for (size_t c = 0; c < pColunas && c < linha->size(); ++c) tamanho += (*linha)[c] ? (*linha)[c]->size() : 2;
    if (linha->size() < pColunas) tamanho += 2 * (pColunas - linha->size());
    maiorLinha = std::max(maiorLinha, TamanhoMaximoLinhaCopia(*linha, pColunas));
  }
  pTexto.clear();
  pTexto.reserve(tamanho + tamanho / 64 + maiorLinha);
  for (const TLinhaCopia* linha : pLinhas) AcrescentaLinhaCopia(pTexto, *linha, pColunas);
}

void CopiaTexto(TDBConnection& pConn, const std::string& pTabela, const std::vector<std::string>& pColunas,
                const std::string& pTexto) {
  PGconn* pg = ConexaoPGAberta(pConn, "Cópia de linhas");
  AbreCopiaPG(pg, pTabela, pColunas);
  FechaCopiaPG(pg, !EnviaDadosCopiaPG(pg, pTexto));
}

void EnviaCopiaTexto(TDBConnection& pConn, const std::string& pSQLAntes, const std::string& pTabela,
                     const std::vector<std::string>& pColunas, const std::string& pTexto,
                     const std::string& pSQLDepois) {
  PGconn* pg = ConexaoPGAberta(pConn, "Cópia de linhas");
  // One simple-protocol command: the server goes on with the statements after the copy once
  // it has read the rows, so reading them overlaps the caller's work instead of a wait.
  std::string comando = pSQLAntes;
  if (!comando.empty()) comando += "; ";
  comando += ComandoCopiaPG(pTabela, pColunas);
  if (!pSQLDepois.empty()) comando += "; " + pSQLDepois;
  if (PQsendQuery(pg, comando.c_str()) != 1) throw EDatabaseError(MensagemPG(pg));
  // The statements before the copy answer first; the copy's opening follows.
  std::string erro;
  bool aberta = false;
  while (!aberta) {
    PGresult* r = PQgetResult(pg);
    if (!r) break;
    const auto estado = PQresultStatus(r);
    aberta = estado == PGRES_COPY_IN;
    if (!aberta && estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK && erro.empty())
      erro = MensagemRespostaPG(r);
    PQclear(r);
  }
  if (!aberta) {
    const std::string resto = ErroDasRespostasPG(pg);
    if (erro.empty()) erro = resto.empty() ? MensagemPG(pg) : resto;
    throw EDatabaseError(erro);
  }
  const bool enviados = EnviaDadosCopiaPG(pg, pTexto);
  // A copy cut short is refused by the server, which then skips the statements after it.
  if (PQputCopyEnd(pg, enviados ? nullptr : "cópia interrompida") != 1) {
    const std::string mensagem = MensagemPG(pg);
    ErroDasRespostasPG(pg);
    throw EDatabaseError(mensagem);
  }
}

void PreparaComando(TDBConnection& pConn, const std::string& pNome, const std::string& pSQL) {
  PGconn* pg = ConexaoPGAberta(pConn, "Comando preparado");
  const auto prepara = [&] {
    PGresult* r = PQprepare(pg, pNome.c_str(), pSQL.c_str(), 0, nullptr);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    // 42P05: a statement of that name survives from earlier in the session.
    const bool existe = !ok && estado && std::string(estado) == "42P05";
    PQclear(r);
    if (!ok && !existe) throw EDatabaseError(MensagemPG(pg));
    return ok;
  };
  // Inside a transaction a refused PREPARE would abort it: one of that name is let go first.
  if (PQtransactionStatus(pg) == PQTRANS_INTRANS) {
    const char* nome = pNome.c_str();
    PGresult* e =
        PQexecParams(pg, "SELECT 1 FROM pg_prepared_statements WHERE name = $1", 1, nullptr, &nome, nullptr, nullptr, 0);
    const bool lido = PQresultStatus(e) == PGRES_TUPLES_OK;
    const bool existe = lido && PQntuples(e) > 0;
    PQclear(e);
    if (!lido) throw EDatabaseError(MensagemPG(pg));
    if (existe) {
      PGresult* r = PQexec(pg, ("DEALLOCATE " + IdentificadorSQL(pNome)).c_str());
      const bool liberado = PQresultStatus(r) == PGRES_COMMAND_OK;
      PQclear(r);
      if (!liberado) throw EDatabaseError(MensagemPG(pg));
    }
  }
  if (prepara()) return;
  PGresult* r = PQexec(pg, ("DEALLOCATE " + IdentificadorSQL(pNome)).c_str());
  const bool liberado = PQresultStatus(r) == PGRES_COMMAND_OK;
  PQclear(r);
  if (!liberado || !prepara()) throw EDatabaseError(MensagemPG(pg));
}

void EnviaComando(TDBConnection& pConn, const std::string& pNome, const std::vector<std::string>& pValores,
                  const std::vector<bool>& pBinarios) {
  PGconn* pg = ConexaoPGAberta(pConn, "Comando preparado");
  std::vector<const char*> valores;
  std::vector<int> tamanhos, formatos;
  valores.reserve(pValores.size());
  for (size_t i = 0; i < pValores.size(); ++i) {
    valores.push_back(pValores[i].c_str());
    tamanhos.push_back(static_cast<int>(pValores[i].size()));
    formatos.push_back(i < pBinarios.size() && pBinarios[i] ? 1 : 0);
  }
  if (PQsendQueryPrepared(pg, pNome.c_str(), static_cast<int>(valores.size()), valores.data(), tamanhos.data(),
                          formatos.data(), 0) != 1)
    throw EDatabaseError(MensagemPG(pg));
}

std::string ArrayTextoBinario(const std::vector<std::string_view>& pTextos) {
  std::string array;
  size_t bytes = 20;
  for (const auto t : pTextos) bytes += 4 + t.size();
  array.reserve(bytes);
  const auto int32 = [&array](uint32_t pValor) {
    for (int deslocamento = 24; deslocamento >= 0; deslocamento -= 8)
      array.push_back(static_cast<char>((pValor >> deslocamento) & 0xFF));
  };
  constexpr uint32_t kOidText = 25;
  // Dimensions, no NULLs, the elements' type; then the one dimension's size and lower bound.
  int32(pTextos.empty() ? 0 : 1);
  int32(0);
  int32(kOidText);
  if (!pTextos.empty()) {
    int32(static_cast<uint32_t>(pTextos.size()));
    int32(1);
  }
  for (const auto t : pTextos) {
    int32(static_cast<uint32_t>(t.size()));
    array.append(t);
  }
  return array;
}

void EnviaComandos(TDBConnection& pConn, const std::string& pSQL) {
  PGconn* pg = ConexaoPGAberta(pConn, "Comando preparado");
  if (PQsendQuery(pg, pSQL.c_str()) != 1) throw EDatabaseError(MensagemPG(pg));
}

void EnviaConsulta(TDBConnection& pConn, const std::string& pSQL, const std::vector<std::string>& pValores) {
  PGconn* pg = ConexaoPGAberta(pConn, "Consulta");
  std::vector<const char*> valores;
  valores.reserve(pValores.size());
  for (const auto& v : pValores) valores.push_back(v.c_str());
  if (PQsendQueryParams(pg, pSQL.c_str(), static_cast<int>(valores.size()), nullptr, valores.data(), nullptr, nullptr,
                        0) != 1)
    throw EDatabaseError(MensagemPG(pg));
}

std::optional<std::string> AguardaValor(TDBConnection& pConn) {
  PGconn* pg = ConexaoPGAberta(pConn, "Consulta");
  std::optional<std::string> valor;
  const std::string erro = ErroDasRespostasPG(pg, &valor);
  if (!erro.empty()) throw EDatabaseError(erro);
  return valor;
}

void AguardaComando(TDBConnection& pConn) {
  PGconn* pg = ConexaoPGAberta(pConn, "Comando preparado");
  const std::string erro = ErroDasRespostasPG(pg);
  if (!erro.empty()) throw EDatabaseError(erro);
}

}  // namespace vx::core
