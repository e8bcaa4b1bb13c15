// Divisions and their taking part in competitions.
#include "db/records/cCompetizione.h"
#include "db/settings/Divisions.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

using DivisionsTest = SettingsTest;

TEST_F(DivisionsTest, NamesAreStoredAsTheyAreAndBlanksAsNull)
{
    // The add replaces the 0 with the identifier of the new row.
    cDivisione prima{0, QStringLiteral(" Divisione 1 ")};
    cDivisione vuota{0, QStringLiteral("   ")};
    AggiungiDivisione(db, prima);
    AggiungiDivisione(db, vuota);
    EXPECT_GT(prima.ID, 0);
    EXPECT_NE(prima.ID, vuota.ID);
    EXPECT_EQ(conta(QStringLiteral("Divisione"), QStringLiteral("Nome Is Null")), 1);

    // The name is filled in advance, so the empty name expected for a Null shows that the read
    // overwrote it and did not skip it.
    cDivisione letta{prima.ID, QStringLiteral("x")};
    LeggiDivisione(db, letta);
    EXPECT_EQ(letta.Nome, QStringLiteral(" Divisione 1 "));
    letta = {vuota.ID, QStringLiteral("x")};
    LeggiDivisione(db, letta);
    EXPECT_EQ(letta.Nome, QString());

    AggiornaDivisione(db, {prima.ID, QStringLiteral("Serie Oro")});
    AggiornaDivisione(db, {vuota.ID, QStringLiteral("Serie Argento")});
    letta = {prima.ID, QString()};
    LeggiDivisione(db, letta);
    EXPECT_EQ(letta.Nome, QStringLiteral("Serie Oro"));
    AggiornaDivisione(db, {prima.ID, QStringLiteral(" ")});
    // One Null again, and a different row: the division stored blank was renamed above, and the
    // first one has just been blanked by the update.
    EXPECT_EQ(conta(QStringLiteral("Divisione"), QStringLiteral("Nome Is Null")), 1);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(DivisionsTest, AnIdentifierWithNoRowChangesNothing)
{
    cDivisione d{0, QStringLiteral("Divisione 1")};
    AggiungiDivisione(db, d);
    // The read finds no row and must leave both the identifier and the name of the record alone.
    cDivisione letta{d.ID + 5, QStringLiteral("come prima")};
    LeggiDivisione(db, letta);
    EXPECT_EQ(letta.ID, d.ID + 5);
    EXPECT_EQ(letta.Nome, QStringLiteral("come prima"));
    AggiornaDivisione(db, {d.ID + 5, QStringLiteral("altro")});
    // The only row keeps its name, so the update neither fell back on another row nor added one.
    EXPECT_EQ(conta(QStringLiteral("Divisione"), QStringLiteral("Nome='Divisione 1'")), 1);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(DivisionsTest, ADivisionTakesPartInACompetitionOnce)
{
    const qint32 campionato = aggiungi(QStringLiteral("Campionato")).ID;
    cDivisione d{0, QStringLiteral("Divisione 1")};
    AggiungiDivisione(db, d);
    AggiungiDivComp(db, {d.ID, campionato});
    EXPECT_EQ(conta(QStringLiteral("DivComp"), QStringLiteral("IDDivisione=%1 AND IDCompetizione=%2").arg(d.ID).arg(campionato)),
              1);

    db.IniziaTransazione();
    // This pair is new, while the next one repeats the link already stored.
    AggiungiDivComp(db, {d.ID, campionato + 1});
    AggiungiDivComp(db, {d.ID, campionato});
    EXPECT_EQ(erroriRiportati(), 1);
    // Just the link from before the transaction is left. The refused duplicate is reported once,
    // and the pair added ahead of it does not remain either, so a caller adding several links in a
    // transaction cannot count on the earlier ones after an error.
    EXPECT_EQ(conta(QStringLiteral("DivComp")), 1);
    db.AnnullaTransazione();
}

} // namespace qvr::test
