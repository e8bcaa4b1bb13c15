#pragma once
// A page of a database file made unreadable, as a damaged disk leaves it.
#include <QString>

namespace qvr::test {

// The first page of the table `tabella`'s b-tree; 0 when the file has no such table.
quint32 RadiceTabella(const QString &file, const char *tabella);

// The page `pagina` filled with 0xff; page 1 keeps the file's header.
void SovrascriviPagina(const QString &file, quint32 pagina);

} // namespace qvr::test
