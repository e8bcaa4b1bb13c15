#pragma once
// What the settings storage tests share: an open league from the league factory, records with
// every field set to a value of its own, field-by-field comparisons that name the field that
// differs, and small SQL helpers to put a file into the state a case needs (Nulls, missing
// columns).
#include "db/settings/ValoreVariant.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

// The two records are left to the tests that use them: most settings tests use one of them.
namespace qvr {
struct cCompetizione;
struct cLega;
}

namespace qvr::test {

// Every field of the record a value of its own; `variante` changes the pattern of the
// Booleans (True at positions where position % 3 != variante) and shifts every number, so two
// records with different variants differ in every number and in many flags.
cCompetizione competizioneCompleta(int variante = 0);
cLega legaCompleta(const cLega &chiave, int variante = 0);

void expectUguali(const cCompetizione &atteso, const cCompetizione &letto);
void expectUguali(const cLega &atteso, const cLega &letto);

// The value a field holds, with the type its column gives it.
ValoreVariant atteso(bool b);
ValoreVariant atteso(quint8 n);
ValoreVariant atteso(qint16 n);
ValoreVariant atteso(qint32 n);
ValoreVariant atteso(double d);
ValoreVariant atteso(const QString &s);
ValoreVariant atteso(const QDate &d);

class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest();

    // Adds a competition made of the record (its ID is set from the new row).
    cCompetizione aggiungi(cCompetizione c);
    cCompetizione aggiungi(const QString &nome);
    // The league's settings row as the factory wrote it.
    cLega legaAttuale();

    // Adds a row through a table-type recordset; the new row's ID (0 for a table without one).
    qint32 aggiungiRiga(const QString &tabella, const QList<QPair<QString, dao::Variant>> &valori);

    // Runs an action statement on the open league file; a failure fails the test.
    void sql(const QString &istruzione);
    // The first column of the first row of a query on the open league file (Null for no row).
    dao::Variant valore(const QString &query);
    int conta(const QString &tabella, const QString &dove = {});

    // Drops a column from a table of the open league file, as a file of an older version lacks it.
    void togliColonna(const QString &tabella, const QString &colonna);
    void togliTabella(const QString &tabella);

    // The texts of the boxes shown so far, and the number of "Errore rilevato" reports.
    QStringList messaggi() const { return f.ui.texts(); }
    int erroriRiportati() const;

    LeagueFactory f;
    LeagueDb &db;
};

} // namespace qvr::test
