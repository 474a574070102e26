#pragma once
// One connection to the print server (CUPS) whose connect and every exchange on it are
// bounded: a server that accepts and never answers, or that refuses, fails within
// kEsperaServidorImpressao seconds and says which of the two it was. The printer list and
// the spooler's jobs both go through it.
#include <string>

struct _http_s;

namespace vx::core {

inline constexpr int kEsperaServidorImpressao = 5;  // seconds, for the connect and for each exchange

class TConexaoImpressao {
 public:
  // Connects at once to the server that CUPS_SERVER or client.conf names.
  TConexaoImpressao();
  ~TConexaoImpressao();
  TConexaoImpressao(const TConexaoImpressao&) = delete;
  TConexaoImpressao& operator=(const TConexaoImpressao&) = delete;

  // The connection, or nullptr when it could not be made.
  _http_s* Http() const { return FHttp; }
  // Why the last exchange failed: "servidor de impressão não respondeu em N s", "conexão
  // recusada por <servidor>:<porta>", or the server's own text; empty when nothing failed.
  std::string Falha() const;
  // The server itself failed: refused, unreachable or silent past the bound.
  bool ServidorFalhou() const { return !FHttp || FEsgotou; }

 private:
  static int AoEsgotar(_http_s*, void* pDados);
  _http_s* FHttp = nullptr;
  std::string FServidor;
  int FErroConexao = 0;
  bool FEsgotou = false;
};

}  // namespace vx::core
