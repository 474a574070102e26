/*
 * Implements the platform connection over SOCI. Connect maps the provider name to a back-end,
 * loads it if needed, builds the connection text in that back-end's own syntax and classifies a
 * failure by its message. The session, the back-end name and a transaction flag are the shared
 * state; the flag, not the server, answers InTransaction, so each path that begins or ends a
 * transaction has to keep it right. Library errors leave as EDatabaseError.
 */
#include "core/db/db_connection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/db/db_connection_impl.h"
#include "platform/text.h"

namespace vx::core {

namespace {

bool Contem(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// An empty result means an unsupported provider. SQL Server is reached through ODBC, and both
// Interbase and Firebird use the same back-end.
std::string BackendDoProvider(const std::string& pProvider) {
  const std::string p = platform::LowerAscii(pProvider);
  if (p == "postgresql") return "postgresql";
  if (p == "interbase" || p == "firebird") return "firebird";
  if (p == "sql server") return "odbc";
  if (p == "oracle") return "oracle";
  return "";
}

// libpq's quoting: the value between single quotes, with quote and backslash escaped.
std::string ValorPG(const std::string& v) {
  // For example, d'or becomes 'd\'or'.
  std::string r = "'";
  for (char c : v) {
    if (c == '\'' || c == '\\') r += '\\';
    r += c;
  }
  return r + "'";
}

// ODBC's quoting: braces, a closing brace doubled.
std::string ValorODBC(const std::string& v) {
  // For example, a}b becomes {a}}b}.
  std::string r = "{";
  for (char c : v) {
    r += c;
    if (c == '}') r += '}';
  }
  return r + "}";
}

// The Firebird and Oracle back-ends split their connection text at blanks and take no
// quoting, so a blank or '=' in a value would become another setting.
std::string ValorSimples(const std::string& nome, const std::string& v) {
  // The error names the setting but does not repeat its value, which may be the password.
  if (std::any_of(v.begin(), v.end(), [](unsigned char c) { return std::isspace(c) || c == '=' || c == '\''; }))
    throw EDatabaseError("Valor inválido para " + nome + " da conexão: espaços, '=' e aspas não são aceitos.");
  return v;
}

std::string TextoConexao(const TDBConnection& c, const std::string& backend) {
  const std::string porta = c.Port > 0 ? std::to_string(c.Port) : "";
  if (backend == "postgresql") {
    std::string t;
    if (!c.Server.empty()) t += "host=" + ValorPG(c.Server) + " ";
    if (!porta.empty()) t += "port=" + ValorPG(porta) + " ";
    t += "dbname=" + ValorPG(c.Database);
    if (!c.Username.empty()) t += " user=" + ValorPG(c.Username);
    if (!c.Password.empty()) t += " password=" + ValorPG(c.Password);
    // libpq takes 0 or a negative timeout as no limit, so the least sent is 1 second.
    t += " connect_timeout=" + ValorPG(std::to_string(std::max(1, c.ConnectTimeout)));
    // Text is UTF-8 throughout the program; dates come back in ISO form for the reader.
    t += " client_encoding='UTF8' options='-c DateStyle=ISO,YMD -c jit=off' application_name='VexollWSLocal'";
    return t;
  }
  if (backend == "firebird") {
    // Server "srv", port 3050 and database "/d/pos.fdb" give "srv/3050:/d/pos.fdb".
    std::string servico = ValorSimples("Server", c.Server);
    if (!porta.empty()) servico += "/" + porta;
    servico += ":" + ValorSimples("Database", c.Database);
    return "service=" + servico + " user=" + ValorSimples("Username", c.Username) +
           " password=" + ValorSimples("Password", c.Password) + " charset=UTF8";
  }
  if (backend == "odbc") {
    std::string t = "DRIVER={FreeTDS};SERVER=" + ValorODBC(c.Server);
    // The port needs no quoting: it was made from a positive integer and holds only digits.
    if (!porta.empty()) t += ";PORT=" + porta;
    return t + ";DATABASE=" + ValorODBC(c.Database) + ";UID=" + ValorODBC(c.Username) +
           ";PWD=" + ValorODBC(c.Password) + ";ClientCharset=UTF-8";
  }
  // Oracle: the server, port and service name form an easy-connect address; a server
  // given as "host:port:name" carries all three.
  std::string servico;
  // The first and last colons must differ, so two are needed. "srv:1521:base" with an empty
  // Database gives "//srv:1521/base"; a server with a single colon is used as it stands in the
  // other branch.
  const size_t p1 = c.Server.find(':'), p2 = c.Server.rfind(':');
  if (c.Database.empty() && p1 != std::string::npos && p2 > p1)
    servico = "//" + ValorSimples("Server", c.Server.substr(0, p1)) + ":" +
              ValorSimples("Server", c.Server.substr(p1 + 1, p2 - p1 - 1)) + "/" +
              ValorSimples("Server", c.Server.substr(p2 + 1));
  else
    servico = "//" + ValorSimples("Server", c.Server) + (porta.empty() ? "" : ":" + porta) + "/" +
              ValorSimples("Database", c.Database);
  return "service=" + servico + " user=" + ValorSimples("Username", c.Username) +
         " password=" + ValorSimples("Password", c.Password);
}

std::string SemPrefixoSOCI(std::string m) {
  // Tried in this order, so a text that has the second prefix right after the first loses both.
  for (std::string_view prefixo : {"Cannot establish connection to the database.", "Error connecting to database: "}) {
    if (m.rfind(prefixo, 0) == 0) m.erase(0, prefixo.size());
  }
  while (!m.empty() && (m.front() == '\n' || m.front() == ' ')) m.erase(m.begin());
  while (!m.empty() && std::isspace(static_cast<unsigned char>(m.back()))) m.pop_back();
  return m;
}

// Searches case-sensitively for known fragments, unreachable server first. Text that matches
// nothing, including an empty one, is dekOutro.
EDatabaseError::TKind ClassificaFalhaConexao(const std::string& m) {
  // Texts of libpq, Firebird and FreeTDS for a server that cannot be reached.
  static const std::array<std::string_view, 11> inacessivel = {
      "Connection refused",           "could not translate host name", "timeout expired",
      "No route to host",             "Network is unreachable",        "Connection timed out",
      "could not connect to server",  "Name or service not known",     "Temporary failure in name resolution",
      "Unable to complete network request", "Unable to connect to data source"};
  for (auto t : inacessivel)
    if (Contem(m, t)) return EDatabaseError::dekServidorInacessivel;
  // Tested in two pieces because the database's name stands between them. Asking for the first
  // piece keeps a missing role, which also "does not exist", out of this kind.
  if ((Contem(m, "database \"") && Contem(m, "does not exist")) || Contem(m, "Cannot open database") ||
      (Contem(m, "I/O error during") && Contem(m, "No such file or directory")))
    return EDatabaseError::dekBaseInexistente;
  return EDatabaseError::dekOutro;
}

}  // namespace

EDatabaseError ErroBanco(const std::exception& e) {
  // An error that is already an EDatabaseError is copied as it is, so its kind survives.
  if (auto* proprio = dynamic_cast<const EDatabaseError*>(&e)) return *proprio;
  return EDatabaseError(SemPrefixoSOCI(e.what()));
}

soci::session& TDBConnection::Impl::SessaoAberta() const {
  if (!Sessao) throw EDatabaseError("Conexão com o banco de dados não está aberta.");
  return *Sessao;
}

// Null without a session or on another back-end, so callers must test it. The session still owns
// the returned handle.
PGconn* TDBConnection::Impl::ConexaoPG() const {
  if (!Sessao || Backend != "postgresql") return nullptr;
  return static_cast<soci::postgresql_session_backend*>(Sessao->get_backend())->conn_;
}

TDBConnection::TDBConnection() : impl_(std::make_unique<Impl>()) {}

TDBConnection::~TDBConnection() {
  try {
    Disconnect();
  } catch (...) {  // a connection that is going away has nothing left to report to
  }
}

bool TDBConnection::ProviderDisponivel(const std::string& pProviderName) {
  const std::string backend = BackendDoProvider(pProviderName);
  if (backend.empty()) return false;
  if (backend == "postgresql") return true;  // linked in
  try {
    // Looks among the back-ends already loaded before registering one. Registering loads the
    // library and throws when that fails, which is how a missing library becomes false.
    const auto carregados = soci::dynamic_backends::list_all();
    if (std::find(carregados.begin(), carregados.end(), backend) != carregados.end()) return true;
    soci::dynamic_backends::register_backend(backend);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TDBConnection::Connect() {
  // With a session open nothing is read again: changed properties take effect only after
  // Disconnect.
  if (impl_->Sessao) return;
  const std::string backend = BackendDoProvider(ProviderName);
  if (backend.empty() || !ProviderDisponivel(ProviderName))
    throw EDatabaseError("Provedor de banco de dados não disponível: " + ProviderName);
  const std::string texto = TextoConexao(*this, backend);
  // Held locally until it opens, so a failed attempt leaves the object disconnected and free to
  // try again.
  auto sessao = std::make_unique<soci::session>();
  try {
    // PostgreSQL is linked in and passed as a factory; the others are found by the name that
    // ProviderDisponivel registered.
    if (backend == "postgresql") sessao->open(soci::postgresql, texto);
    else sessao->open(backend, texto);
  } catch (const std::exception& e) {
    std::string m = SemPrefixoSOCI(e.what());
    throw EDatabaseError(m, ClassificaFalhaConexao(m));
  }
  impl_->Sessao = std::move(sessao);
  impl_->Backend = backend;
  impl_->EmTransacao = false;
}

void TDBConnection::Disconnect() {
  if (!impl_->Sessao) return;
  // The members are cleared before the rollback and the close, so if closing throws the object
  // already counts as disconnected.
  auto sessao = std::move(impl_->Sessao);
  const bool emTransacao = impl_->EmTransacao;
  impl_->EmTransacao = false;
  impl_->Backend.clear();
  if (emTransacao) {
    try {
      sessao->rollback();
    } catch (...) {  // closing the session ends the transaction on the server anyway
    }
  }
  sessao->close();
}

bool TDBConnection::Connected() const { return impl_->Sessao != nullptr; }

std::string TDBConnection::BackendName() const { return impl_->Backend; }

void TDBConnection::StartTransaction() {
  auto& s = impl_->SessaoAberta();
  if (impl_->EmTransacao) throw EDatabaseError("Já existe uma transação aberta nesta conexão.");
  try {
    s.begin();
  } catch (const std::exception& e) {
    throw ErroBanco(e);
  }
  // Set only once the begin has succeeded; a failed one leaves no transaction to end.
  impl_->EmTransacao = true;
}

void TDBConnection::Commit() {
  auto& s = impl_->SessaoAberta();
  if (!impl_->EmTransacao) throw EDatabaseError("Não há transação aberta nesta conexão.");
  // Cleared before the server answers: even when the commit fails the transaction counts as over,
  // and a Rollback after it raises the no-transaction error.
  impl_->EmTransacao = false;
  // Asks libpq for the state it already tracks. Without this test the caller would take a commit
  // that saved nothing for a success.
  if (PGconn* pg = impl_->ConexaoPG(); pg && PQtransactionStatus(pg) == PQTRANS_INERROR) {
    // PostgreSQL answers COMMIT of an aborted transaction with a silent rollback.
    try {
      s.rollback();
    } catch (...) {
    }
    throw EDatabaseError(
        "A transação foi desfeita pelo banco de dados porque um comando anterior falhou; nada foi gravado.");
  }
  try {
    s.commit();
  } catch (const std::exception& e) {
    throw ErroBanco(e);
  }
}

void TDBConnection::Rollback() {
  auto& s = impl_->SessaoAberta();
  if (!impl_->EmTransacao) throw EDatabaseError("Não há transação aberta nesta conexão.");
  impl_->EmTransacao = false;
  try {
    s.rollback();
  } catch (const std::exception& e) {
    throw ErroBanco(e);
  }
}

// Records a transaction whose start the caller sends itself. Nothing goes to the server from here;
// only the flag changes, so that InTransaction and Disconnect take it into account.
void TDBConnection::IniciaTransacaoEnviada() {
  impl_->SessaoAberta();
  if (impl_->EmTransacao) throw EDatabaseError("Já existe uma transação aberta nesta conexão.");
  impl_->EmTransacao = true;
}

void TDBConnection::ConcluiTransacaoEnviada() {
  impl_->SessaoAberta();
  if (!impl_->EmTransacao) throw EDatabaseError("Não há transação aberta nesta conexão.");
  PGconn* pg = impl_->ConexaoPG();
  // Idle means that the server has left the transaction. In any other state the flag stays set, so
  // a Rollback is still possible. Other back-ends have no such handle and get the error.
  if (!pg || PQtransactionStatus(pg) != PQTRANS_IDLE)
    throw EDatabaseError("A transação não foi concluída pelo banco de dados; nada foi gravado.");
  impl_->EmTransacao = false;
}

bool TDBConnection::InTransaction() const { return impl_->Sessao && impl_->EmTransacao; }

}  // namespace vx::core
