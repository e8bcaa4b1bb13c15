// The default competition and the event points kept in memory.
#include "common/RuntimeError.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/DefaultCompetition.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "tests/db/settings/SettingsFixture.h"

namespace qvr::test {

namespace {

const QString kFuoriRange = QStringLiteral("Errore, parametro PAz fuori range");

// Builds a competition whose nineteen event points are consecutive numbers from base, so a value
// tells both the competition and the index it came from. With base 10, index 12 gives 10, index 24
// gives 22 and index 30 gives 28.
cCompetizione conPunti(const QString &nome, double base, bool predefinita = false)
{
    cCompetizione c = competizioneCompleta();
    c.Nome = nome;
    c.Predefinita = predefinita;
    // The order is that of the indexes 12 to 30. The expected values below are computed from the
    // position, so swapping two entries breaks them.
    double *punti[] = {&c.PAzGolFattoP, &c.PAzGolFattoD, &c.PAzGolFattoC, &c.PAzGolFattoA, &c.PAzGolFattoRigP,
                       &c.PAzGolFattoRigD, &c.PAzGolFattoRigC, &c.PAzGolFattoRigA, &c.PAzGolPareggio,
                       &c.PAzGolVittoria, &c.PAzGolSubito, &c.PAzGolSubitoRigore, &c.PAzAutogol, &c.PAzAssist,
                       &c.PAzRigSba, &c.PAzRigPar, &c.PAzAmm, &c.PAzEsp, &c.PAzPort0Gol};
    for (int i = 0; i < 19; ++i)
        *punti[i] = base + i;
    return c;
}

} // namespace

class DefaultCompetitionTest : public SettingsTest
{
protected:
    // The fixture's own object, which opening a league also fills; the last test relies on that.
    CompetizionePredefinita &cache = f.competizioni;
};

TEST_F(DefaultCompetitionTest, ALeagueWithoutCompetitionsGetsTheBuiltInPoints)
{
    cache.CaricaCompetizionePredefinita();
    // Built-in points in index order from 12: index 24 takes element 12, which is -2, and index 28
    // takes element 16, which is -0.5.
    const double incorporati[] = {3, 3, 3, 3, 3, 3, 3, 3, 1, 3, -1, -1, -2, 1, -3, 3, -0.5, -1, 0};
    for (int indice = 12; indice <= 30; ++indice)
        EXPECT_EQ(cache.GetPuntiAzione(indice), incorporati[indice - 12]) << "index " << indice;
    const ImpostazioniVoto &voto = cache.ImpostazioniVotoPredefinite();
    EXPECT_EQ(voto.UsaTabellino, 0);
    EXPECT_EQ(voto.RisVoti2vsv, 0);
    EXPECT_EQ(voto.RisVoti3vvsv, 0);
    EXPECT_EQ(voto.risvoti3vsvsv, 2);
    EXPECT_TRUE(voto.UsaQuot1);
    EXPECT_FALSE(voto.UsaQuot2);
    EXPECT_FALSE(voto.UsaQuot3);
    // 0 stands for no competition. The built-in points are used as the default but are not kept
    // under that identifier.
    EXPECT_FALSE(cache.inCache(0));
    EXPECT_EQ(GetIDCompetizionePredefinita(db), 0);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(DefaultCompetitionTest, TheDefaultIsTheFirstMarkedElseTheFirstOfAll)
{
    struct Caso
    {
        const char *descrizione;
        QList<bool> marcate;
        int attesa; // position among the competitions added
    };
    // With two marked, the one added first wins; with none marked, the first of all does. A league
    // that has competitions therefore always has a default.
    const Caso casi[] = {
        {"none marked", {false, false, false}, 0},
        {"one marked", {false, true, false}, 1},
        {"two marked", {false, true, true}, 1},
    };
    for (const Caso &caso : casi) {
        sql(QStringLiteral("DELETE FROM Competizione"));
        QList<cCompetizione> aggiunte;
        // The bases are 10, 20 and 30, so PAzAutogol is 22, 32 or 42 and shows which competition
        // was taken.
        for (int i = 0; i < caso.marcate.size(); ++i)
            aggiunte << aggiungi(conPunti(QStringLiteral("C%1").arg(i), 10 * (i + 1), caso.marcate[i]));
        const cCompetizione &attesa = aggiunte[caso.attesa];
        EXPECT_EQ(GetIDCompetizionePredefinita(db), attesa.ID) << caso.descrizione;
        cache.CaricaCompetizionePredefinita();
        EXPECT_EQ(cache.GetPuntiAzione(24), attesa.PAzAutogol) << caso.descrizione;
        EXPECT_EQ(cache.ImpostazioniVotoPredefinite().risvoti3vsvsv, attesa.risvoti3vsvsv) << caso.descrizione;
        EXPECT_EQ(cache.ImpostazioniVotoPredefinite().UsaQuot2, attesa.UsaQuot2) << caso.descrizione;
    }
}

TEST_F(DefaultCompetitionTest, EveryCompetitionsPointsAreKeptByIdentifier)
{
    const cCompetizione uno = aggiungi(conPunti(QStringLiteral("Uno"), 10));
    const cCompetizione due = aggiungi(conPunti(QStringLiteral("Due"), 20));
    const cCompetizione tre = aggiungi(conPunti(QStringLiteral("Tre"), 30));
    // Leaves a gap between the identifiers, so points looked up by position instead of by ID would
    // come out wrong.
    sql(QStringLiteral("DELETE FROM Competizione WHERE ID=%1").arg(due.ID));
    cache.CaricaCompetizionePredefinita();

    for (int indice = 12; indice <= 30; ++indice) {
        EXPECT_EQ(cache.GetPuntiAzione(indice, uno.ID), 10 + indice - 12);
        EXPECT_EQ(cache.GetPuntiAzione(indice, tre.ID), 30 + indice - 12);
        // The same columns under the same numbers as the by-index reader.
        EXPECT_EQ(cache.GetPuntiAzione(indice, tre.ID),
                  GetParametroCompetizione(db, QString::number(tre.ID), indice).toDouble());
    }
    // All of a competition's points at once, alike.
    const cCompetizione &punti = cache.PuntiCompetizione(tre.ID);
    EXPECT_EQ(punti.PAzGolFattoP, 30);
    EXPECT_EQ(punti.PAzAutogol, 42);
    EXPECT_EQ(punti.PAzPort0Gol, 48);
    EXPECT_FALSE(cache.inCache(0));
    // An identifier without a row is an error, unlike an index out of range, which gives a message
    // and zero. The built-in or default points are not used in its place.
    EXPECT_THROW(cache.GetPuntiAzione(24, due.ID), RuntimeError);
    EXPECT_THROW(cache.GetPuntiAzione(24, tre.ID + 1), RuntimeError);
    EXPECT_THROW(cache.PuntiCompetizione(tre.ID + 1), RuntimeError);
}

TEST_F(DefaultCompetitionTest, AnEventIndexOutOfRangeShowsTheMessageAndGivesZero)
{
    const cCompetizione c = aggiungi(conPunti(QStringLiteral("Uno"), 10));
    cache.CaricaCompetizionePredefinita();
    // 11 and 31 are the numbers just outside the valid range of 12 to 30.
    EXPECT_EQ(cache.GetPuntiAzione(11), 0);
    EXPECT_EQ(cache.GetPuntiAzione(31, c.ID), 0);
    // No competition has this identifier, yet the message appears and nothing is thrown: the index
    // is checked before the competition is looked up.
    EXPECT_EQ(cache.GetPuntiAzione(31, c.ID + 5), 0);
    EXPECT_EQ(messaggi(), QStringList({kFuoriRange, kFuoriRange, kFuoriRange}));
    EXPECT_EQ(cache.GetPuntiAzione(30), c.PAzPort0Gol);
}

TEST_F(DefaultCompetitionTest, ChangedPointsReachTheCacheOnlyAtTheNextLoad)
{
    cCompetizione c = aggiungi(conPunti(QStringLiteral("Uno"), 10, true));
    cache.CaricaCompetizionePredefinita();
    c.PAzAutogol = -7;
    AggiornaCompetizione(db, c);
    EXPECT_EQ(GetParametroCompetizione(db, QString::number(c.ID), 24), ValoreVariant::doppio(-7));
    // Still 10 + 12, while the by-index reader, which goes to the database, already gives -7. Code
    // that changes the points has to load the cache again before relying on it, both for the
    // default and for a competition given by ID.
    EXPECT_EQ(cache.GetPuntiAzione(24), 22);
    EXPECT_EQ(cache.GetPuntiAzione(24, c.ID), 22);
    cache.CaricaCompetizionePredefinita();
    EXPECT_EQ(cache.GetPuntiAzione(24), -7);
    EXPECT_EQ(cache.GetPuntiAzione(24, c.ID), -7);
}

TEST_F(DefaultCompetitionTest, ACompetitionCreatedAfterTheLoadIsReadWithoutError)
{
    aggiungi(conPunti(QStringLiteral("Campionato"), 10, true));
    cache.CaricaCompetizionePredefinita();
    const cCompetizione coppa = aggiungi(conPunti(QStringLiteral("Coppa"), 40));
    // The load did not see this competition, so its points are read from the database at the first
    // request: 40 + 12 = 52.
    EXPECT_EQ(cache.GetPuntiAzione(24, coppa.ID), 52);
    EXPECT_TRUE(cache.inCache(coppa.ID));
    // Kept from then on, as the other competitions' points are.
    sql(QStringLiteral("UPDATE Competizione SET PAzAutogol = 0"));
    // The row now says 0. The value read on request is kept just as one loaded at the start, and
    // stays until the next load.
    EXPECT_EQ(cache.GetPuntiAzione(24, coppa.ID), 52);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(DefaultCompetitionTest, TheLoadSetsTheLeaguesRounding)
{
    // True comes first and false second, so the second pass fails if the load can switch the
    // rounding on but not off.
    for (bool approssima : {true, false}) {
        SetParametroLega(db, 29, approssima);
        cache.CaricaCompetizionePredefinita();
        EXPECT_EQ(db.ApprossimaLega, approssima);
    }
}

TEST_F(DefaultCompetitionTest, ANullPointStopsTheLoadWithAnError)
{
    aggiungi(conPunti(QStringLiteral("Uno"), 10, true));
    sql(QStringLiteral("UPDATE Competizione SET PAzAmm = Null"));
    // The event points have no substitute for Null, so the load fails. The error goes to the
    // caller as an exception and no message is shown.
    EXPECT_THROW(cache.CaricaCompetizionePredefinita(), dao::DaoError);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(DefaultCompetitionTest, TheLeagueOpeningLoadsTheCacheThroughItsSlot)
{
    aggiungi(conPunti(QStringLiteral("Uno"), 10, true));
    SetParametroLega(db, 29, true);
    db.ChiudiLegaCorrente();
    // Set to the opposite of the stored setting, so the true found at the end can only come from
    // the opening.
    db.ApprossimaLega = false;
    ApriLegaPerNome(db, QStringLiteral("data\\") + TestLeague().fileLega());
    // Stops the test here if the league did not open, since the checks below would then say
    // nothing about the slot.
    ASSERT_TRUE(db.legaAperta());
    // This test never calls the load itself: the 10 of index 12 is there because the opening did
    // it.
    EXPECT_EQ(cache.GetPuntiAzione(12), 10);
    EXPECT_TRUE(db.ApprossimaLega);
}

} // namespace qvr::test
