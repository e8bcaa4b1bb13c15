#pragma once
// Pages of a database file changed as a damaged disk changes them: made unreadable, or one value
// of an index entry or of a row flipped where every page still reads well.
#include <QString>

namespace qvr::test {

// The first page of the table `tabella`'s b-tree; 0 when the file has no such table.
quint32 RadiceTabella(const QString &file, const char *tabella);

// The page `pagina` filled with 0xff; page 1 keeps the file's header.
void SovrascriviPagina(const QString &file, quint32 pagina);

// Where the last leaf of the table `tabella`'s b-tree, under its right-most interior pages,
// begins in the file, in bytes; -1 when the file has no such table.
qint64 InizioUltimaFoglia(const QString &file, const char *tabella);

// The last leaf of the table `tabella`'s b-tree, under its right-most interior pages, filled
// with `riempimento` (0xff: bytes no page can hold): a page no structural check reads, so only
// a full check finds the file damaged. `mantieniOrari` keeps the file's times, so that a record
// of a clean close still vouches for it.
void DanneggiaUltimaFoglia(const QString &file, const char *tabella, bool mantieniOrari, char riempimento = '\xff');

// One byte of the text `testo` (UTF-16, as the engine stores it) flipped in the entry of the
// index `indice` (its name as SQLite knows it, "Fantasquadra$FantasquadraNome"), whose root
// page must be its only one: every page still reads well and the row keeps its text, but the
// index no longer finds the row by it. The file's times are kept, so that a record of a clean
// close still vouches for it.
void CambiaVoceIndice(const QString &file, const char *indice, const QString &testo);

// The first key of the index `indice` (its name as SQLite knows it, "Formazione$IDSquadra"),
// an integer, made another integer in its first entry: every page still reads well and the row
// keeps its value, but the index no longer finds the row by it ("row 1 missing from index" to
// SQLite's full check). The file's times are kept, so that a record of a clean close still
// vouches for it.
void CambiaChiaveIntera(const QString &file, const char *indice);

// The integer in the column `colonna` (counted from 0 in the table's order) of the first row of
// the table `tabella` made another integer in the row itself (a real, as a date is stored,
// another real days away): the row reads well, but every index of the column holds the value
// it had. The file's times are kept.
void CambiaInteroRiga(const QString &file, const char *tabella, int colonna);

// The first letter of the text `testo` (UTF-16, as the engine stores it) made the next letter in
// the row of the table `tabella` that holds it, on any leaf of the table's b-tree: the row reads
// well, but every index of its column holds the text it had. The file's times are kept.
void CambiaTestoRiga(const QString &file, const char *tabella, const QString &testo);

} // namespace qvr::test
