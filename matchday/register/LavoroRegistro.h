#pragma once
// Inside the register's builds: the working tables of one build and the small rules the
// build's files share.
#include "matchday/register/Registro.h"
#include "platform/grid/Cell.h"

#include <optional>

namespace qvr {

// Each matchday cell's grade record and role, by player row (from 0) and matchday column
// (from 1), for the summary rows; the loan appearances of each player row.
struct Registro::Lavoro
{
    QList<ListaStagione> punteggi;
    QList<QList<qint16>> ruoli;
    QList<qint16> prestiti;
};

// The text colour of a player's "SG" button by role; none outside 1-4.
std::optional<grid::Colour> ColorePulsante(qint16 ruolo);

} // namespace qvr
