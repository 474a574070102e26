#pragma once
// Many rows into one table in a single round trip: PostgreSQL's COPY FROM STDIN in its text
// form. The values are the canonical texts the statements bind (none for NULL); the
// server types them by the table's columns, as it does with bound parameters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::core {

class TDBConnection;

using TLinhaCopia = std::vector<std::optional<std::string>>;

// Copies pLinhas (one value per column of pColunas, in that order) into pTabela. Table and
// column names are quoted as identifiers, so they must be the names as the database keeps
// them. Raises EDatabaseError when the server refuses a row (nothing of the copy stays) or
// when the connection is not a PostgreSQL one.
void CopiaLinhas(TDBConnection& pConn, const std::string& pTabela, const std::vector<std::string>& pColunas,
                 const std::vector<TLinhaCopia>& pLinhas);
// The same for rows kept elsewhere (not copied).
void CopiaLinhas(TDBConnection& pConn, const std::string& pTabela, const std::vector<std::string>& pColunas,
                 const std::vector<const TLinhaCopia*>& pLinhas);

// The rows as COPY reads them (pColunas values each), made apart from the copy so that the
// next rows' text can be made while the server is still busy with earlier work.
std::string TextoCopia(const std::vector<const TLinhaCopia*>& pLinhas, size_t pColunas);
// The same into pTexto, whose storage is kept: a caller making one block after another
// reuses it.
void TextoCopia(const std::vector<const TLinhaCopia*>& pLinhas, size_t pColunas, std::string& pTexto);
// Copies rows already in that form, as CopiaLinhas does.
void CopiaTexto(TDBConnection& pConn, const std::string& pTabela, const std::vector<std::string>& pColunas,
                const std::string& pTexto);

// Starts pSQLAntes, a COPY of pTexto (in TextoCopia's form) into pTabela and then pSQLDepois
// (each one text, ';'-separated, no parameters; either may be empty) as one command, and
// returns once the rows are sent, without waiting for the server to read them: only the
// opening of the copy is waited for. AguardaComando takes the answer of all of it; the first
// statement that fails, or a row the server refuses, skips the rest. Raises EDatabaseError
// when the copy could not be opened (nothing is left due on the connection then).
void EnviaCopiaTexto(TDBConnection& pConn, const std::string& pSQLAntes, const std::string& pTabela,
                     const std::vector<std::string>& pColunas, const std::string& pTexto,
                     const std::string& pSQLDepois);

// A statement kept prepared under pNome for the rest of the session (one of that name that is
// already there is replaced, also inside a transaction, which goes on), its parameters written
// $1, $2... Raises EDatabaseError.
void PreparaComando(TDBConnection& pConn, const std::string& pNome, const std::string& pSQL);
// Starts the prepared statement and returns without waiting: the server runs it while the
// caller works. Nothing else may use the connection until AguardaComando has taken the answer.
// pBinarios tells the values in their type's binary form (ArrayTextoBinario); the rest, and all
// of them when it is empty, go as text.
void EnviaComando(TDBConnection& pConn, const std::string& pNome, const std::vector<std::string>& pValores,
                  const std::vector<bool>& pBinarios = {});
// The texts as a text[] parameter in binary form: the server takes each text as it is, where
// splitting one long text (string_to_array) costs it a few nanoseconds a byte.
std::string ArrayTextoBinario(const std::vector<std::string_view>& pTextos);
// Starts the statements of pSQL (one text, ';'-separated, no parameters) and returns without
// waiting, as EnviaComando does; the first that fails skips the rest.
void EnviaComandos(TDBConnection& pConn, const std::string& pSQL);
// Starts a query of parameters pValores ($1, $2...) without waiting; AguardaValor takes its
// answer. Nothing else may use the connection until then.
void EnviaConsulta(TDBConnection& pConn, const std::string& pSQL, const std::vector<std::string>& pValores);
// The first column of the first row the query sent returned (none: no row, or NULL); raises
// EDatabaseError with the server's message when it failed.
std::optional<std::string> AguardaValor(TDBConnection& pConn);
// The answer of the statement(s) sent: raises EDatabaseError with the server's message when
// one failed. Nothing sent: returns at once.
void AguardaComando(TDBConnection& pConn);

// The name between double quotes, inner double quotes doubled.
std::string IdentificadorSQL(const std::string& pNome);

}  // namespace vx::core
