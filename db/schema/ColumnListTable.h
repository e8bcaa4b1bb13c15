#pragma once
// The table of a settings record whose columns a list gives (LeagueColumns.h for Lega,
// CompetitionColumns.h for Competizione): each row's place, type, length, default and flags
// made into the field a new file's table has, so the table follows from the list.
#include "db/schema/TableLayout.h"
#include "db/settings/ColumnList.h"

#include <span>

namespace qvr::schema {

// One row's field: its engine type (from the record's field) with the row's place and flags.
FieldLayout campoDellaLista(const char *nome, int tipo, const PostoColonna &posto);

// The fields of every row, in the order of their places (the list holds each place 1 to the
// last once: its build checks it).
template <class Colonna>
QList<FieldLayout> campiDellaLista(std::span<const Colonna> colonne)
{
    QList<FieldLayout> campi(qsizetype(colonne.size()));
    for (const Colonna &colonna : colonne)
        campi[colonna.posto.posizione - 1] =
            campoDellaLista(colonne::nomeInTabella(colonna), colonne::tipoDellaColonna(colonna), colonna.posto);
    return campi;
}

} // namespace qvr::schema
