#pragma once
// The values of a source archive that the open archive's records cannot hold. An archive
// written by the program holds none, but one changed by hand or by another tool may hold a
// matchday 306 or a role 7, which a record would silently narrow (306 becomes 50) or carry
// into the league. The import looks for them before it writes anything.
#include <QString>

#include <optional>

namespace qvr {

namespace dao {
class Database;
}

// The first value of the source, table by table in the order the import reads them, that
// its record field cannot hold: "nella tabella T, riga con K, il campo C vale V (ammessi da
// A a B)". nullopt when every value fits. An engine error reaches the caller as DaoError.
std::optional<QString> PrimoValoreNonAmmesso(dao::Database &sorgente);

} // namespace qvr
