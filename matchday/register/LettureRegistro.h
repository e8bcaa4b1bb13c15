#pragma once
// What a run of many register builds in a row (the site's tables: every fantasy team under
// every grade source) reads of the league and the archive once instead of once per build:
// the played and last matchdays, the Serie A matches and team names, each player's season,
// each fantasy team's matches, roster, line-ups and opponents' names.
//
// It lives only as long as that run: a build that is given it does not see what is edited
// after the first read, so the register window's own builds never use one.
#include "db/archive/RegisterLists.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cTesserato.h"
#include "db/teams/TeamSidesWithoutGrades.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace qvr {

struct LettureRegistro
{
    std::optional<int> ultimaGiocata; // UltimaGiornataGiocata
    std::optional<int> ultima;        // UltimaGiornataDiA

    // The archive's matchdays 1 to `limite`: the players' seasons read so far, the Serie A
    // matches by matchday, the played flags, the Serie A teams' names.
    int limite = -1;
    QHash<qint32, StagioneArchivio> stagioni;
    QList<QList<cIncontraInA>> incontriA;
    QList<bool> giocate;
    QHash<qint32, QString> nomiSquadreA;

    // By fantasy team.
    QHash<qint32, QList<IncontroSquadra>> incontriSquadra;
    QHash<qint32, QList<RigaRosa>> rose;
    // The sides of the line-ups, and the players of their rows.
    QHash<qint32, QHash<qint32, QList<RigaLatoSquadra>>> lati;
    QHash<qint32, QList<qint32>> giocatoriDeiLati;
    // Opponents' names by (league, team): 0 for this league's own teams.
    QHash<QPair<qint32, qint32>, QString> nomiAvversari;
};

} // namespace qvr
