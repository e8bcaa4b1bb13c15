#pragma once
// Inside the register's builds: the working tables of one build and the small rules the
// build's files share.
#include "db/archive/RegisterLists.h"
#include "db/teams/TeamSidesWithoutGrades.h"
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

    // Read once per build: the players' seasons, the Serie A matches by matchday, the
    // played matchdays, the Serie A teams' names.
    QHash<qint32, StagioneArchivio> stagioni;
    QList<QList<cIncontraInA>> incontriA;
    QList<bool> giocate;
    QHash<qint32, QString> nomiSquadreA;

    // A fantasy team's register with the averages of its line-ups: the team's sides by match,
    // whose rows find their grade records among the players' seasons (theirs are read with
    // the roster's).
    QHash<qint32, QList<RigaLatoSquadra>> lati;
    QList<qint32> giocatoriDeiLati;
};

// The matchdays on which a player's Serie A team of the day played at home and away,
// ascending, from his teams by matchday and the matches by matchday.
void GiornateCasaFuori(const QList<qint32> &squadre, const QList<QList<cIncontraInA>> &incontriA, QList<qint16> &casa,
                       QList<qint16> &fuori);

// The text colour of a player's "SG" button by role; none outside 1-4.
std::optional<grid::Colour> ColorePulsante(qint16 ruolo);

} // namespace qvr
