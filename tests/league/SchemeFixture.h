#pragma once
// A small league for the scheme and group editors' tests: six teams, two competitions
// ("Coppa" and "Campionato"), and helpers that store groups, groups of groups, entries, passes,
// criteria, fantasy matchdays and pairings through the program's own storage.
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/LeagueFactory.h"

#include <QList>

#include <gtest/gtest.h>

namespace qvr::test {

TestLeague LegaSchema();

class SchemeFixture : public ::testing::Test
{
protected:
    SchemeFixture();

    qint32 girone(qint32 competizione, const QString &nome = {}, qint32 gruppo = 0, qint32 x = 0, qint32 y = 0);
    qint32 gruppo(const QString &nome);
    void iscrivi(qint32 girone, qint32 squadra, int posizione, qint32 lega = 0, double bonus = 0);
    cPassaGirone passaGirone(qint32 da, qint32 a, int xesimo, int inPosizione, qint32 legaPart = 0,
                             qint32 legaDest = 0, double bonus = 0);
    cPassaGruppo passaGruppo(qint32 da, qint32 a, int xesimo, int posYesima, int inPosizione, qint32 legaPart = 0,
                             qint32 legaDest = 0, double bonus = 0);
    void criterio(qint32 girone, qint32 codice, int ordinale);
    qint32 giornata(const QString &nome = {});
    qint32 accoppiamento(qint32 girone, qint32 giornata, int giornataDiA, int casa, int fuori, qint32 tipo = 1);
    // The stored positions of the group's entries, team by team.
    QList<QPair<qint32, int>> posizioniIscritte(qint32 girone);

    LeagueFactory f;
    LeagueDb &db;
    QList<qint32> squadre;
    qint32 coppa = 0;
    qint32 campionato = 0;
};

} // namespace qvr::test
