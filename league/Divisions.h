#pragma once
// The writes of the divisions windows: the league's divisions and the divisions that take
// part in one competition. Each runs in a transaction level of its own (LivelloComando.h):
// false when a write failed, the window's level untouched.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

// Names are trimmed and their double quotation marks become apostrophes.
QString NomeDivisione(const QString &digitato);

// A new division, linked to every competition given.
bool AggiungiDivisioneACompetizioni(LeagueDb &db, const QString &nome, const QList<qint32> &competizioni);
// "Divisione 1" and "Divisione 2", each linked to every competition given.
bool CreaDivisioniPredefinite(LeagueDb &db, const QList<qint32> &competizioni);
bool RinominaDivisione(LeagueDb &db, qint32 idDivisione, const QString &nome);
// The division goes with its links; its teams are left without one.
bool EliminaDivisioneConLegami(LeagueDb &db, qint32 idDivisione);
// Every division and link goes, and every team is left without a division.
bool DisabilitaDivisioni(LeagueDb &db);
// Stores each team's division: (team ID, division ID) pairs.
bool AssegnaDivisioni(LeagueDb &db, const QList<QPair<qint32, qint32>> &squadre);

// Replaces the competition's links with one per division given, in that order.
bool ScriviDivisioniCompetizione(LeagueDb &db, qint32 idCompetizione, const QList<qint32> &divisioni);

} // namespace qvr
