#pragma once
// A fresh league with its archive for the archive storage tests, and short ways of putting
// teams, players, matchdays and appearances into it through the storage procedures.
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "tests/support/LeagueFactory.h"

#include <QString>

#include <gtest/gtest.h>

namespace qvr::test {

class ArchiveTest : public ::testing::Test
{
public:
    // A grade record with the three sources filled in and these grades.
    static cPunteggio voti(double voto1, double voto2, double voto3);

protected:
    // A new league's archive comes with 34 empty matchdays: the tests start without any.
    ArchiveTest();

    // Each fails the test when the storage procedure reports a failure.
    qint32 aggiungiSquadra(const QString &nome, qint16 penalizzazione = 0);
    qint32 aggiungiGiocatore(const QString &nome, quint8 ruolo = 3, qint32 codice = 0);
    void aggiungiGiornata(int giornata, bool giocata = false);
    void aggiungiPresenza(qint32 giocatore, qint32 squadra, int giornata, qint32 punteggio);
    // The ID of the stored record with these values (found or added); the caller's record
    // is left as it was.
    qint32 idPunteggio(const cPunteggio &punteggio);
    // The first value of a query on the archive, and a count of rows.
    dao::Variant valore(const QString &sql);
    int conta(const QString &sql);
    void esegui(const QString &sql);
    // The ID of a special team by name.
    qint32 speciale(const QString &nome);
    // Error boxes shown so far ("Errore rilevato").
    int erroriMostrati() const;

    LeagueFactory f;
    LeagueDb &db;
};

} // namespace qvr::test
