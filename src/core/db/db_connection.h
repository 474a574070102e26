#pragma once
// The database connection the data-access layer is built on: one session to one database,
// chosen by provider name ("PostgreSQL", "Interbase", "SQL Server", "Oracle"), with
// flat transactions. PostgreSQL is always available; the other providers are served when
// their database library is installed on the machine.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/exception.h"

namespace vx::core {

// An error reported by the database or its client library. Kind tells the connection
// failures apart, so that callers can word them without reading library texts.
class EDatabaseError : public platform::Exception {
 public:
  enum TKind { dekOutro, dekServidorInacessivel, dekBaseInexistente };
  explicit EDatabaseError(std::string message, TKind kind = dekOutro)
      : Exception(std::move(message)), FKind(kind) {}
  std::string ClassName() const override { return "EDatabaseError"; }
  TKind Kind() const { return FKind; }

 private:
  TKind FKind;
};

class TDBConnection {
 public:
  TDBConnection();
  ~TDBConnection();
  TDBConnection(const TDBConnection&) = delete;
  TDBConnection& operator=(const TDBConnection&) = delete;

  std::string ProviderName;
  std::string Server;
  std::string Database;
  std::string Username;
  std::string Password;  // never logged
  int Port = 0;          // 0: the provider's default
  bool LoginPrompt = false;
  // Seconds a connection attempt may take before it fails.
  int ConnectTimeout = 15;
  // Provider options such as "PostgreSQL.Charset"; the client always talks UTF-8.
  std::map<std::string, std::string> SpecificOptions;

  // Whether a provider name can be served on this machine (its library loads).
  static bool ProviderDisponivel(const std::string& pProviderName);

  // Raises EDatabaseError (with its Kind) when the connection fails.
  void Connect();
  // Rolls back an open transaction; nothing without a connection.
  void Disconnect();
  bool Connected() const;

  // Flat transactions: StartTransaction while one is open raises, as the database would.
  void StartTransaction();
  // A transaction the database already aborted (an earlier command failed) is rolled
  // back and the commit raises, so lost work is never reported as saved.
  void Commit();
  void Rollback();
  bool InTransaction() const;
  // The BEGIN went to the server with other statements (core::EnviaCopiaTexto): the
  // transaction is open from here on, as StartTransaction opens it.
  void IniciaTransacaoEnviada();
  // The COMMIT went to the server with other statements (core::EnviaComandos) and its
  // answer has been taken: the transaction is over when the server says it is; raises
  // otherwise, the transaction still open for Rollback.
  void ConcluiTransacaoEnviada();

  // "postgresql", "firebird", "odbc" or "oracle" while connected; empty otherwise.
  std::string BackendName() const;

  struct Impl;
  Impl& GetImpl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vx::core
