#pragma once
// Inside of TDBConnection, shared by the data-access sources only: the SOCI session.
// Debian's SOCI headers announce Boost support although Boost is not needed here, so the
// Boost bindings are switched off before SOCI is read.
#include <soci/soci-config.h>
#undef SOCI_HAVE_BOOST
#undef SOCI_HAVE_BOOST_DATE_TIME
#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <memory>
#include <string>

#include "core/db/db_connection.h"

namespace vx::core {

struct TDBConnection::Impl {
  std::unique_ptr<soci::session> Sessao;
  std::string Backend;  // "postgresql", "firebird", "odbc", "oracle"
  bool EmTransacao = false;

  soci::session& SessaoAberta() const;
  // The libpq connection of a PostgreSQL session; none for other backends.
  PGconn* ConexaoPG() const;
};

// A library error as the program's own: the message without SOCI's generic prefixes.
EDatabaseError ErroBanco(const std::exception& e);

}  // namespace vx::core
