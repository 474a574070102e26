#pragma once
// Many rows into one table in a single round trip: PostgreSQL's COPY FROM STDIN in its text
// form. The values are the canonical texts the statements bind (none for NULL); the
// server types them by the table's columns, as it does with bound parameters.
#include <optional>
#include <string>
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

// The name between double quotes, inner double quotes doubled.
std::string IdentificadorSQL(const std::string& pNome);

}  // namespace vx::core
