// The credits ledger: numbering within a team, dates, the entries of a registration.
#include "db/records/cEntryInBilancio.h"
#include "db/records/cTesserato.h"
#include "db/teams/Ledger.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves only this helper, not the
// calling test.
void nuovaVoce(LeagueDb &db, qint32 squadra, qint32 crediti, qint32 tesserato = 0)
{
    cEntryInBilancio v;
    v.IDSquadra = squadra;
    // The number is the team's last one plus 1, so a team without entries starts at 0 + 1 = 1.
    v.Progressivo = UltimoProgressivoBilancio(db, squadra) + 1;
    v.Descrizione = QStringLiteral("Voce ") + QString::number(v.Progressivo);
    v.Crediti = crediti;
    v.IDTesserato = tesserato;
    ASSERT_TRUE(AggiungiEntryInBilancio(db, v));
}

// The key of a team's entry, as the reads and the deletion take it.
cEntryInBilancio voce(qint32 squadra, qint32 progressivo)
{
    cEntryInBilancio v;
    v.IDSquadra = squadra;
    v.Progressivo = progressivo;
    return v;
}

QList<qint32> progressivi(LeagueDb &db, qint32 squadra)
{
    QList<cEntryInBilancio> voci;
    ListaMovimentiBilancio(db, squadra, voci);
    QList<qint32> p;
    // Element 0 is a filler, so the entries start at index 1 and an empty ledger gives an empty
    // list.
    for (int i = 1; i < voci.size(); ++i)
        p << voci[i].Progressivo;
    return p;
}

} // namespace

TEST(Ledger, NumberingWithinEachTeam)
{
    TeamsFixture t;
    const qint32 a = t.squadra(1), b = t.squadra(2);
    EXPECT_EQ(UltimoProgressivoBilancio(t.db(), a), 0);
    // A team that does not exist answers 0, just like one without entries.
    EXPECT_EQ(UltimoProgressivoBilancio(t.db(), 4242), 0);
    for (int i = 0; i < 3; ++i)
        nuovaVoce(t.db(), a, -10);
    nuovaVoce(t.db(), b, 5);
    // Team b starts at 1 although team a already has three entries.
    EXPECT_EQ(progressivi(t.db(), b), (QList<qint32>{1}));

    cEntryInBilancio terza = voce(a, 3);
    EliminaEntryInBilancio(t.db(), terza);
    // With entry 3 deleted the highest number is 2, so the new entry takes 3 again.
    nuovaVoce(t.db(), a, -1);
    EXPECT_EQ(progressivi(t.db(), a), (QList<qint32>{1, 2, 3}));
    cEntryInBilancio seconda = voce(a, 2);
    EliminaEntryInBilancio(t.db(), seconda);
    // Deleting from the middle leaves a gap: the highest is still 3, so the next is 4 and number 2
    // is not filled in.
    nuovaVoce(t.db(), a, -1);
    EXPECT_EQ(progressivi(t.db(), a), (QList<qint32>{1, 3, 4}));
}

TEST(Ledger, DatesBlanksAndNulls)
{
    TeamsFixture t;
    const qint32 a = t.squadra(1);
    cEntryInBilancio v;
    v.IDSquadra = a;
    v.Progressivo = 1;
    v.Descrizione = QStringLiteral("   ");
    v.DataTransazione = QDateTime(QDate(2001, 1, 1), QTime(0, 0));
    v.IDTesserato = 9;
    // Two seconds of slack keep the comparison below valid if the stored time loses its fraction
    // of a second.
    const QDateTime prima = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_TRUE(AggiungiEntryInBilancio(t.db(), v));

    cEntryInBilancio letta = voce(a, 1);
    ASSERT_TRUE(LeggiEntryInBilancio(t.db(), letta));
    EXPECT_GE(letta.DataTransazione, prima);          // stamped now, whatever the record held
    EXPECT_EQ(letta.Descrizione, QString());           // blanks stored as Null
    EXPECT_EQ(letta.IDTesserato, 9);
    const QDateTime data = letta.DataTransazione;
    letta.Crediti = 4;
    // Unlike the add, an update keeps the date held in the record. The check compares whole
    // seconds.
    ASSERT_TRUE(AggiornaEntryInBilancio(t.db(), letta));
    cEntryInBilancio riletta = voce(a, 1);
    LeggiEntryInBilancio(t.db(), riletta);
    EXPECT_EQ(riletta.DataTransazione.toSecsSinceEpoch(), data.toSecsSinceEpoch());
    EXPECT_EQ(riletta.Crediti, 4);

    // Plain SQL puts the Nulls in place directly, without going through the record functions.
    t.db().leagueHandle().Execute(
        QStringLiteral("UPDATE EntryInBilancio SET DataTransazione=Null, UltimaGiornata=Null;"));
    QList<cEntryInBilancio> voci;
    ListaMovimentiBilancio(t.db(), a, voci);
    ASSERT_EQ(voci.size(), 2);
    // A Null date reads as the default of a new record, and a Null matchday as 0.
    EXPECT_EQ(voci[1].DataTransazione, cEntryInBilancio{}.DataTransazione);
    EXPECT_EQ(voci[1].UltimaGiornata, 0);
    EXPECT_EQ(voci[1].IDTesserato, 0); // the list does not read it
}

TEST(Ledger, EntryOfAnUnknownTeamIsRefused)
{
    TeamsFixture t;
    cEntryInBilancio v = voce(4242, 1);
    // The add is refused inside a level opened here, and the test ends that level itself. The
    // caller gets false and one message box, not an exception.
    t.db().IniziaTransazione();
    EXPECT_FALSE(AggiungiEntryInBilancio(t.db(), v));
    t.db().AnnullaTransazione();
    EXPECT_EQ(t.f.ui.boxes().size(), 1);
}

TEST(Ledger, AFailedReadIsReportedNotShortened)
{
    TeamsFixture t;
    const qint32 a = t.squadra(1);
    nuovaVoce(t.db(), a, -1);
    nuovaVoce(t.db(), a, -2);
    // A damaged file: a column the list reads is gone.
    dropField(t.db().leagueHandle(), QStringLiteral("EntryInBilancio"), QStringLiteral("UltimaGiornata"));
    QList<cEntryInBilancio> voci;
    EXPECT_THROW(ListaMovimentiBilancio(t.db(), a, voci), dao::DaoError);
    // Only the filler is in the list after the throw; neither of the two stored entries was added.
    EXPECT_EQ(voci.size(), 1);
}

TEST(Ledger, EntriesOfARegistration)
{
    TeamsFixture t;
    const qint32 a = t.squadra(1);
    cTesserato acquisto;
    acquisto.ID = t.tessera(a, t.giocatore(2, QStringLiteral("Nesta")), 2);
    // The cost of 25 is set on this record and differs from the 20 booked below, so the update has
    // something to correct.
    acquisto.CostoAcq = 25;
    nuovaVoce(t.db(), a, -20, acquisto.ID);
    nuovaVoce(t.db(), a, -3);

    // The entry is found through the registration's ID and its credits become the negated cost:
    // -20 turns into -25. Entry 2, tied to no registration, keeps its -3.
    AggiornaCreditiMovimento(t.db(), acquisto);
    cEntryInBilancio v;
    ASSERT_TRUE(GetMovimentoTesserato(t.db(), acquisto.ID, v));
    EXPECT_EQ(v.Progressivo, 1);
    EXPECT_EQ(v.Crediti, -25);
    cEntryInBilancio altra = voce(a, 2);
    LeggiEntryInBilancio(t.db(), altra);
    EXPECT_EQ(altra.Crediti, -3);

    cEntryInBilancio nessuna;
    nessuna.Descrizione = QStringLiteral("invariata");
    // When no entry belongs to the registration the answer is false and the caller's record is
    // left as it was.
    EXPECT_FALSE(GetMovimentoTesserato(t.db(), 777, nessuna));
    EXPECT_EQ(nessuna.Descrizione, QStringLiteral("invariata"));

    // Only the entry tied to the registration goes; the remaining one keeps number 2 and is not
    // renumbered.
    EliminaMovimentiTesserato(t.db(), acquisto);
    EXPECT_EQ(progressivi(t.db(), a), (QList<qint32>{2}));
}

} // namespace qvr::test
