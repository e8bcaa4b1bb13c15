#pragma once
// The values of a source archive that the open archive's records cannot hold. An archive
// written by the program holds none, but one changed by hand or by another tool may hold a
// matchday 306, a role 7 or a name of a million characters, which a record would silently
// narrow (306 becomes 50), carry into the league or refuse halfway through the import. The
// import looks for them before it writes anything.
#include <QString>

#include <optional>

namespace qvr {

namespace dao {
class Database;
}

// The first value of the source, table by table in the order the import reads them, that
// its record field cannot hold: "nella tabella T, riga con K, il campo C vale V (ammessi da
// A a B)", or for a text longer than its field "... il campo C ha N caratteri (ammessi al
// massimo M)". nullopt when every value fits. An engine error reaches the caller as DaoError.
std::optional<QString> PrimoValoreNonAmmesso(dao::Database &sorgente);

} // namespace qvr
