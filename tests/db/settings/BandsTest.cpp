// Score bands and the eight band tables: each table's named routines, the order of the lists,
// what cascades and what does not, and the refusals.
#include "db/core/SeparateFile.h"
#include "db/records/cCompetizione.h"
#include "db/settings/Bands.h"
#include "tests/db/settings/SettingsFixture.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace qvr::test {

namespace {

// One table's family of named routines.
struct Famiglia
{
    // Must be the table's exact name: it goes into the row counts and is matched against
    // NomeTabellaFasce.
    const char *tabella;
    std::function<void(LeagueDb &, qint32, qint32)> aggiungi;
    std::function<void(LeagueDb &, qint32, qint32)> elimina;
    std::function<void(LeagueDb &, qint32, QList<cFascia> &)> lista;
    // Reads through a plain database handle, so it also works on a file that is not the open
    // league.
    std::function<void(dao::Database &, qint32, QList<cFascia> &)> listaDaDatabase;
};

// Builds one entry from a table name. TabellaGol yields the text "TabellaGol", the calls
// AggiungiTabellaGol and EliminaTabellaGol, and the record cTabellaGol{c, f}, competition first
// and band second. The list routine is passed separately because its name doesn't follow from the
// table's, as with TabellaPortiere and ListaFascePortiere; its database variant is that name plus
// DaDatabase.
#define QVR_FAMIGLIA(Tabella, Lista)                                                                          \
    Famiglia                                                                                                  \
    {                                                                                                         \
        #Tabella, [](LeagueDb &db, qint32 c, qint32 f) { Aggiungi##Tabella(db, c##Tabella{c, f}); },          \
            [](LeagueDb &db, qint32 c, qint32 f) { Elimina##Tabella(db, c##Tabella{c, f}); }, Lista,          \
            Lista##DaDatabase                                                                                 \
    }

// Some tests take entry 0 as the goals table, and the totals 32, 8 and 7 expected below come from
// the eight entries here. A new table or another order means revisiting those.
const Famiglia kFamiglie[] = {
    QVR_FAMIGLIA(TabellaGol, ListaFasceTabellaGol),
    QVR_FAMIGLIA(TabellaGolSupple, ListaFasceTabellaGolSupple),
    QVR_FAMIGLIA(TabellaPortiere, ListaFascePortiere),
    QVR_FAMIGLIA(TabellaDifesa, ListaFasceTabellaDifesa),
    QVR_FAMIGLIA(TabellaNumDifensori, ListaFasceNumDifensori),
    QVR_FAMIGLIA(TabellaCentrocampoMedia, ListaFasceCentrocampoMedia),
    QVR_FAMIGLIA(TabellaCentrocampoDiffe, ListaFasceCentrocampoDiffe),
    QVR_FAMIGLIA(TabellaNumCentrocampisti, ListaFasceNumCentrocampisti),
};
#undef QVR_FAMIGLIA

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
QList<double> minimi(const QList<cFascia> &fasce)
{
    QList<double> out;
    for (const cFascia &f : fasce)
        out << f.Min;
    return out;
}

} // namespace

class BandsTest : public SettingsTest
{
protected:
    // Adds a band and links it to the competition through the family's named add.
    cFascia aggiungiFascia(const Famiglia &famiglia, qint32 competizione, double min, double max, double valore)
    {
        cFascia fascia{0, min, max, valore};
        AggiungiFascia(db, fascia);
        famiglia.aggiungi(db, competizione, fascia.ID);
        return fascia;
    }

    // Member initialisers run after the base fixture is constructed, so both competitions are
    // stored before a test body starts.
    qint32 campionato = aggiungi(QStringLiteral("Campionato")).ID;
    qint32 coppa = aggiungi(QStringLiteral("Coppa")).ID;
};

TEST_F(BandsTest, EachTableListsItsOwnBandsOfTheCompetitionInAscendingMin)
{
    // All tables are filled before any is read, so a list that took bands from another table would
    // come out too long. The other competition's band has Min 1 and would sort to the front if it
    // leaked in.
    for (const Famiglia &famiglia : kFamiglie) {
        // Each table gets bands of its own; the other competition's bands must not show.
        aggiungiFascia(famiglia, campionato, 70, 70, 3);
        aggiungiFascia(famiglia, coppa, 1, 1, 1);
        aggiungiFascia(famiglia, campionato, 66, 69.5, 2);
        aggiungiFascia(famiglia, campionato, 72, 73, 4);
    }
    for (const Famiglia &famiglia : kFamiglie) {
        // Starts with a stale band that the list call has to replace. The bands were added as 70,
        // 66, 72 and must come back as 66, 70, 72.
        QList<cFascia> fasce{cFascia{99}};
        famiglia.lista(db, campionato, fasce);
        ASSERT_EQ(fasce.size(), 3) << famiglia.tabella;
        EXPECT_EQ(minimi(fasce), QList<double>({66, 70, 72})) << famiglia.tabella;
        EXPECT_EQ(fasce[0].Max, 69.5);
        EXPECT_EQ(fasce[0].Valore, 2);
        EXPECT_EQ(conta(QString::fromLatin1(famiglia.tabella), QStringLiteral("IDFascia=%1").arg(fasce[1].ID)), 1)
            << famiglia.tabella;
    }
    // Four bands for each of the eight tables; the bands of all of them share the one Fascia
    // table.
    EXPECT_EQ(conta(QStringLiteral("Fascia")), 32);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(BandsTest, ACompetitionWithoutBandsGetsAnEmptyList)
{
    QList<cFascia> fasce{cFascia{1}, cFascia{2}};
    ListaFasceTabellaGol(db, campionato, fasce);
    EXPECT_TRUE(fasce.isEmpty());
}

TEST_F(BandsTest, EveryAddGivesANewIdentifierAndAnEditedMinMovesTheBand)
{
    const Famiglia &gol = kFamiglie[0];
    cFascia a = aggiungiFascia(gol, campionato, 66, 66, 1);
    cFascia b = aggiungiFascia(gol, campionato, 72, 72, 2);
    // The copy already carries the ID of a, and the add must still give it a new one. It is never
    // linked to the competition, so the list below has two bands although three are stored.
    cFascia stessa = a;
    AggiungiFascia(db, stessa);
    EXPECT_NE(stessa.ID, a.ID);
    EXPECT_NE(a.ID, b.ID);

    // Moves the band from before 72 to after it. The link goes by ID and needs no change.
    a.Min = 80;
    AggiornaFascia(db, a);
    QList<cFascia> fasce;
    ListaFasceTabellaGol(db, campionato, fasce);
    ASSERT_EQ(fasce.size(), 2);
    EXPECT_EQ(fasce[0].ID, b.ID);
    EXPECT_EQ(fasce[1].ID, a.ID);

    // An identifier no band has changes nothing.
    AggiornaFascia(db, cFascia{a.ID + 100, 1, 1, 1});
    // Had the update inserted a band for the unknown ID, its Min of 1 would be found here.
    EXPECT_EQ(conta(QStringLiteral("Fascia"), QStringLiteral("Min=1")), 0);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(BandsTest, DeletingABandTakesItsLinkExceptInTheExtraTimeTable)
{
    for (const Famiglia &famiglia : kFamiglie) {
        const cFascia fascia = aggiungiFascia(famiglia, campionato, 60, 60, 1);
        EliminaFascia(db, fascia);
        // Each pass uses its own table and one link, so the count is exactly what the band's
        // deletion left behind.
        const int righe = conta(QString::fromLatin1(famiglia.tabella));
        if (QLatin1String(famiglia.tabella) == QLatin1String("TabellaGolSupple")) {
            // No relation: the link stays, and the join no longer lists it.
            EXPECT_EQ(righe, 1);
            QList<cFascia> fasce;
            famiglia.lista(db, campionato, fasce);
            EXPECT_TRUE(fasce.isEmpty());
            // The leftover link can still be removed by its key pair although its band is gone.
            famiglia.elimina(db, campionato, fascia.ID);
            EXPECT_EQ(conta(QString::fromLatin1(famiglia.tabella)), 0);
        } else {
            EXPECT_EQ(righe, 0) << famiglia.tabella;
        }
    }
    EXPECT_EQ(conta(QStringLiteral("Fascia")), 0);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(BandsTest, DeletingALinkLeavesTheBandAndAMissingKeyIsNoError)
{
    for (const Famiglia &famiglia : kFamiglie) {
        const cFascia fascia = aggiungiFascia(famiglia, campionato, 60, 60, 1);
        famiglia.elimina(db, campionato, fascia.ID);
        // The second delete finds no row. It is repeated to show that this passes without a
        // message.
        famiglia.elimina(db, campionato, fascia.ID);
        EXPECT_EQ(conta(QString::fromLatin1(famiglia.tabella)), 0) << famiglia.tabella;
    }
    // One band per table is left: deleting a link never deletes its band.
    EXPECT_EQ(conta(QStringLiteral("Fascia")), 8);
    EliminaFascia(db, cFascia{9999});
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(BandsTest, ARefusedLinkIsReportedAndUndoesTheOpenLevel)
{
    const Famiglia &gol = kFamiglie[0];
    const cFascia fascia = aggiungiFascia(gol, campionato, 60, 60, 1);

    // The refusal has to happen inside an open transaction, with an earlier change in it, to show
    // what it undoes.
    db.IniziaTransazione();
    cFascia nellaTransazione{0, 5, 5, 5};
    AggiungiFascia(db, nellaTransazione);
    gol.aggiungi(db, campionato, fascia.ID); // the pair exists
    EXPECT_EQ(erroriRiportati(), 1);
    // Checked before AnnullaTransazione, so it is the refused link itself that has rolled back the
    // band added in this transaction. The link stored before the transaction began survives, as
    // the count of 1 below shows.
    EXPECT_EQ(conta(QStringLiteral("Fascia"), QStringLiteral("ID=%1").arg(nellaTransazione.ID)), 0);
    db.AnnullaTransazione();
    EXPECT_EQ(conta(QStringLiteral("TabellaGol")), 1);

    // A band that does not exist: refused by the related tables, stored in the extra-time
    // one, where no list shows it.
    f.ui.clear();
    for (const Famiglia &famiglia : kFamiglie)
        famiglia.aggiungi(db, campionato, 9999);
    EXPECT_EQ(erroriRiportati(), 7);
    EXPECT_EQ(conta(QStringLiteral("TabellaGolSupple"), QStringLiteral("IDFascia=9999")), 1);
    QList<cFascia> fasce;
    ListaFasceTabellaGolSupple(db, campionato, fasce);
    EXPECT_TRUE(fasce.isEmpty());
}

TEST_F(BandsTest, AllTablesAtOnceGiveWhatEachTablesListGives)
{
    // Different bands in each table, added out of order, with two of equal Min in some.
    double k = 0;
    for (const Famiglia &famiglia : kFamiglie) {
        // k runs from 1 to 8 and makes each table's values distinct. Table 1 gets 71-72, then
        // 59-65, then 71-76, so sorting has to move the second band to the front. Tables 3 and 6
        // skip the last band and have no equal Min.
        ++k;
        aggiungiFascia(famiglia, campionato, 70 + k, 71 + k, k);
        aggiungiFascia(famiglia, coppa, 1, 1, 1);
        aggiungiFascia(famiglia, campionato, 60 - k, 65, -k);
        if (int(k) % 3 != 0)
            aggiungiFascia(famiglia, campionato, 70 + k, 75 + k, 2 * k);
    }
    // The text includes the ID, so two bands of equal Min must also come in the same order in both
    // lists.
    const auto testo = [](const QList<cFascia> &fasce) {
        QStringList t;
        for (const cFascia &f : fasce)
            t << QStringLiteral("%1:%2-%3=%4").arg(f.ID).arg(f.Min).arg(f.Max).arg(f.Valore);
        return t;
    };
    // An ID that neither competition has, for which both ways of reading must give empty lists.
    const qint32 nessuna = coppa + 1;
    for (qint32 competizione : {campionato, coppa, nessuna}) {
        const FasceCompetizione tutte = ListaFasceCompetizione(db, competizione);
        for (TabellaFasce tabella : kTutteLeTabelleFasce) {
            const QString nome = NomeTabellaFasce(tabella);
            // Matched by table name, so kFamiglie need not follow the order of the enum. The
            // result of ListaFasceCompetizione, in contrast, is indexed by the enum's value.
            const auto famiglia = std::find_if(std::begin(kFamiglie), std::end(kFamiglie),
                                               [&](const Famiglia &x) { return nome == QLatin1String(x.tabella); });
            ASSERT_NE(famiglia, std::end(kFamiglie));
            QList<cFascia> attese;
            famiglia->lista(db, competizione, attese);
            EXPECT_EQ(testo(tutte[std::size_t(tabella)]), testo(attese)) << nome.toStdString() << " " << competizione;
        }
    }
}

TEST_F(BandsTest, TheListsReadAnotherLeagueFile)
{
    for (const Famiglia &famiglia : kFamiglie) {
        aggiungiFascia(famiglia, campionato, 8, 9, 1);
        aggiungiFascia(famiglia, campionato, 2, 3, 1);
    }
    // Dropped while the league is still open, to stand for a file without this table. The same
    // file is then closed and opened again as a separate one, so the competition's ID still
    // applies.
    togliTabella(QStringLiteral("TabellaGolSupple"));
    db.ChiudiLegaCorrente();

    FileSeparato altra(f.dataFile(TestLeague().fileLega()));
    for (const Famiglia &famiglia : kFamiglie) {
        // The stale band shows that the list is emptied even when the read then throws.
        QList<cFascia> fasce{cFascia{1}};
        if (QLatin1String(famiglia.tabella) == QLatin1String("TabellaGolSupple")) {
            // An older file without the extra-time table fails to the caller, the list emptied.
            EXPECT_THROW(famiglia.listaDaDatabase(altra.db(), campionato, fasce), dao::DaoError);
            EXPECT_TRUE(fasce.isEmpty());
            continue;
        }
        famiglia.listaDaDatabase(altra.db(), campionato, fasce);
        EXPECT_EQ(minimi(fasce), QList<double>({2, 8})) << famiglia.tabella;
    }
}

} // namespace qvr::test
