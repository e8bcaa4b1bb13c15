// The results of a matchday computed, reviewed and stored without a window, on the season
// fixture: what is stored equals the match calculation's own results, Cancel leaves the files
// as before, the list leaves out faulty line-ups and follows the filter, errors keep the
// level from committing.
#include "common/Numbers.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayState.h"
#include "db/fixtures/Matches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "matchday/results/DescriviEventi.h"
#include "matchday/results/RisultatiGiornata.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace qvr;
using namespace qvr::test;

namespace {

constexpr qint16 kRitorni = 13;   // championship, cup return legs, Grand Prix

// Most tests here follow one path: Inizia opens a transaction level, CaricaGiornata lists the
// matches and computes entry 0, Scegli or CalcolaRestanti compute others, and then Conferma
// commits or Annulla rolls back. The helpers read through the same LeagueDb, so they also see what
// an open level has written but not yet committed.
class RisultatiGiornataTest : public ::testing::Test
{
protected:
    RisultatiGiornataTest() : contesto(ContestoDaLega(db, stagione.f.competizioni, false)) {}

    // Turns each record into one string, its fields joined by '|', so whole query results can be
    // compared as lists. A query that finds nothing gives an empty list.
    QStringList righe(const QString &sql)
    {
        QStringList r;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campi;
            for (int i = 0; i < rs.Fields().Count(); ++i)
                campi << rs[i].Value().toString();
            r << campi.join(u'|');
        }
        rs.Close();
        return r;
    }

    // What the results of a matchday leave in the league file.
    QStringList fotografia(qint16 giornata)
    {
        // Left without a closing semicolon because it is spliced into the IN clauses below as a
        // subquery.
        const QString incontri = QStringLiteral("SELECT ID FROM Incontro WHERE GiornataDiA=%1").arg(giornata);
        // The ORDER BY clauses matter: a sheet or flag that is deleted and inserted again may come
        // back in another physical position, and without a fixed order two equal states could
        // compare as different.
        return righe(QStringLiteral("SELECT ID, Giocato, ParzCasa, TotCasa, TotFuori, GolCasa, GolFuori, M1Casa FROM "
                                    "Incontro WHERE GiornataDiA=%1 ORDER BY ID;")
                         .arg(giornata))
               + righe(QStringLiteral("SELECT IDIncontro, IDSquadra, Lista, Ruolo, Voto, Tot, TotaleSquadra FROM "
                                      "Tabellino WHERE IDIncontro IN (%1) ORDER BY IDIncontro, IDSquadra;")
                           .arg(incontri))
               + righe(QStringLiteral("SELECT IDIncontro, IDSquadra, IDGioc, Entrato FROM Formazione WHERE "
                                      "IDIncontro IN (%1) ORDER BY IDIncontro, IDSquadra, IDGioc;")
                           .arg(incontri));
    }

    // Returns the position of the first entry of that type, or -1 if the matchday has none;
    // callers assert that it is not negative before they use it as an index.
    int voceDiTipo(const RisultatiGiornata &r, qint32 tipo)
    {
        for (int p = 0; p < r.NumeroVoci(); ++p)
            if (r.IncontroVoce(p).IDTipo == tipo)
                return p;
        return -1;
    }

    // The first head-to-head entry.
    int scontroDiretto(const RisultatiGiornata &r)
    {
        for (int p = 0; p < r.NumeroVoci(); ++p)
            if (r.IncontroVoce(p).IDTipo != GiornataGranPremio)
                return p;
        return -1;
    }

    // The order of these three members is a rule: C++ initialises them as declared, db refers into
    // stagione, and the constructor builds contesto from both. Moving contesto up would read
    // members that do not exist yet.
    Season stagione;
    LeagueDb &db = stagione.db();
    ContestoVoti contesto;
};

TEST_F(RisultatiGiornataTest, OkStoresWhatTheCalculationComputesAndCommits)
{
    // The next matchday to compute is 13 once the later ones are not played.
    db.leagueHandle().Execute(
        QStringLiteral("UPDATE Incontro SET Giocato=False WHERE GiornataDiA>=%1 AND IDTipo<>2;").arg(kRitorni));
    // Checks the preparation itself: matchdays before 13 stay played, so the first one left is 13.
    // Matches of type 2 keep their flag and must not disturb this.
    ASSERT_EQ(ProssimaGiornataDaGiocare(db), kRitorni);

    // The expected results come straight from CalcoloIncontri, before RisultatiGiornata touches
    // the files, so both calculations start from the same stored state.
    ValutazioneDaVoti valutazione(contesto);
    // Keyed by match ID, so the comparison does not depend on the order in which the list shows
    // the matches.
    QMap<qint32, EsitoIncontro> attesi;
    {
        CalcoloIncontri calcolo(db, valutazione);
        for (const EsitoIncontro &e : calcolo.CalcolaGiornata(kRitorni))
            attesi.insert(e.incontro.ID, e);
    }

    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(kRitorni, {});
    ASSERT_EQ(r.NumeroVoci(), attesi.size());
    // Entry 0 is computed and stored as soon as the matchday is loaded.
    EXPECT_TRUE(r.Calcolato(0));
    // Entry 1 is left uncomputed on purpose. The check further down that every expected match is
    // played therefore also shows that Conferma computes the entries nobody chose.
    EXPECT_FALSE(r.Calcolato(1));
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);

    // Who played in one head-to-head match, as shown.
    const int scontro = scontroDiretto(r);
    ASSERT_GE(scontro, 0);
    ASSERT_TRUE(r.Scegli(scontro));
    const qint32 idScontro = r.IDIncontroVoce(scontro);
    // Collected while the level is still open and this match is the one shown; the view holds only
    // one entry at a time.
    QSet<QString> mostrati;
    for (int lato : {0, 1})
        for (const RigaMostrata &riga : r.Vista().righe[size_t(lato)])
            if (riga.idGiocatore != 0)
                mostrati << QString::number(riga.idGiocatore);

    ASSERT_TRUE(r.Conferma(nullptr)) << r.Errore().value_or(QString()).toStdString();
    EXPECT_FALSE(r.Aperta());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);

    for (const EsitoIncontro &e : attesi) {
        cIncontro m;
        m.ID = e.incontro.ID;
        // The record is looked up by the key fields set beforehand; the ID alone is enough for a
        // match, while a sheet needs both match and team.
        ASSERT_TRUE(LeggiIncontro(db, m));
        SCOPED_TRACE(e.incontro.NomeCasa.toStdString());
        EXPECT_TRUE(m.Giocato);
        cTabellino casa;
        casa.IDIncontro = m.ID;
        casa.IDSquadra = m.IDCasa;
        ASSERT_TRUE(LeggiTabellino(db, casa));
        if (e.granPremio) {
            EXPECT_DOUBLE_EQ(m.TotCasa, e.totaleGranPremio);
            // The match keeps the total as computed, while the sheet holds it after
            // Arrotonda3Decimali with the league's ApprossimaLega setting. The two are therefore
            // compared with different expected values.
            EXPECT_DOUBLE_EQ(casa.TotaleSquadra, Arrotonda3Decimali(e.totaleGranPremio, db.ApprossimaLega));
            EXPECT_FALSE(casa.GolEsiste);
            // A Grand Prix entry has one team, so there is no away sheet to read and no goals to
            // compare.
            continue;
        }
        const EsitoScontroDiretto &s = e.scontro;
        EXPECT_DOUBLE_EQ(m.TotCasa, s.lati[0].TotaleSquadra);
        EXPECT_DOUBLE_EQ(m.TotFuori, s.lati[1].TotaleSquadra);
        EXPECT_EQ(m.GolCasa, s.lati[0].Gol);
        EXPECT_EQ(m.GolFuori, s.lati[1].Gol);
        EXPECT_EQ(casa.Gol, s.lati[0].Gol);
        cTabellino fuori;
        fuori.IDIncontro = m.ID;
        fuori.IDSquadra = m.IDFuori;
        ASSERT_TRUE(LeggiTabellino(db, fuori));
        EXPECT_DOUBLE_EQ(fuori.TotaleSquadra, Arrotonda3Decimali(s.lati[1].TotaleSquadra, db.ApprossimaLega));
    }
    // The query does not filter by team, because the set of shown players was gathered from both
    // sides of the match.
    const QStringList entrati = righe(
        QStringLiteral("SELECT IDGioc FROM Formazione WHERE IDIncontro=%1 AND Entrato=True;").arg(idScontro));
    // Compared as sets, since the rows on screen follow the field positions and the query has no
    // order.
    EXPECT_EQ(QSet<QString>(entrati.begin(), entrati.end()), mostrati);
    // The season moved on.
    EXPECT_GT(ProssimaGiornataDaGiocare(db), kRitorni);
}

TEST_F(RisultatiGiornataTest, CancelLeavesTheFilesAsBefore)
{
    // Taken before any level is opened, so it is the committed state that a rollback has to bring
    // back.
    const QStringList prima = fotografia(kRitorni);
    {
        RisultatiGiornata r(db, contesto);
        ASSERT_TRUE(r.Inizia());
        r.CaricaGiornata(kRitorni, {});
        ASSERT_TRUE(r.CalcolaRestanti());
        // Guards the test against proving nothing: if the computation left the files unchanged,
        // the comparison after Annulla would hold even without a rollback.
        EXPECT_NE(fotografia(kRitorni), prima);
        r.Annulla();
    }
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(fotografia(kRitorni), prima);

    // A window closed without an answer rolls back too.
    {
        RisultatiGiornata r(db, contesto);
        ASSERT_TRUE(r.Inizia());
        // Loading already computes entry 0 inside the open level. Neither Conferma nor Annulla
        // follows, so ending the level is left to the destructor at the closing brace.
        r.CaricaGiornata(kRitorni, {});
    }
    EXPECT_EQ(fotografia(kRitorni), prima);
}

// The matchday's line-ups read together when the list is built give every match, every sheet
// row and every flag exactly as each side read from the file gives them. A grade correction
// makes the object read every side from the file from then on: the same matchday is computed
// both ways, each in a level rolled back, and what each stored is compared whole.
TEST_F(RisultatiGiornataTest, LineUpsReadTogetherStoreWhatEachSideReadAloneStores)
{
    // Reads every column, unlike fotografia, so a difference in any stored field shows up. IDLega
    // is part of the sort because a team number alone need not identify a team across leagues.
    const auto tutto = [this](qint16 giornata) {
        const QString incontri = QStringLiteral("SELECT ID FROM Incontro WHERE GiornataDiA=%1").arg(giornata);
        return righe(QStringLiteral("SELECT * FROM Incontro WHERE GiornataDiA=%1 ORDER BY ID;").arg(giornata))
               + righe(QStringLiteral("SELECT * FROM Tabellino WHERE IDIncontro IN (%1) ORDER BY IDIncontro, "
                                      "IDSquadra, IDLega;")
                           .arg(incontri))
               + righe(QStringLiteral("SELECT * FROM Formazione WHERE IDIncontro IN (%1) ORDER BY IDIncontro, "
                                      "IDSquadra, IDLega, IDGioc;")
                           .arg(incontri));
    };
    // Every entry chosen in turn, as the recalculation chooses them; a match the calculation
    // refuses (the cup's knock-out rounds have no extra-time bands) stores nothing either way.
    const auto scegliTutte = [](RisultatiGiornata &r, int prima) {
        for (int p = prima; p < r.NumeroVoci(); ++p)
            r.Scegli(p);
    };
    for (qint16 giornata = 1; giornata <= 38; ++giornata) {
        SCOPED_TRACE(giornata);
        QStringList insieme;
        int voci = 0;
        {
            RisultatiGiornata r(db, contesto);
            ASSERT_TRUE(r.Inizia());
            r.CaricaGiornata(giornata, {}, {}, true);
            // Starts from 1 because loading has already computed entry 0.
            scegliTutte(r, 1);
            voci = r.NumeroVoci();
            // Has to be read before Annulla, which takes these writes back.
            insieme = tutto(giornata);
            r.Annulla();
        }
        // A matchday with a nearly empty list would make the comparison pass without testing much.
        ASSERT_GT(voci, 10);
        RisultatiGiornata r(db, contesto);
        ASSERT_TRUE(r.Inizia());
        r.CaricaGiornata(giornata, {}, {}, true);
        // A grade correction on a shown player (the first entry computed with one).
        int p = 0, k = 0;
        for (; p < voci && k == 0; ++p) {
            if (p > 0)
                r.Scegli(p);
            // The view is read only if entry p is really the one shown. When Scegli refuses a
            // match, the rows on show would belong to another entry.
            for (int riga = 1; riga <= kPostiInCampo && k == 0 && r.VoceMostrata() == p; ++riga)
                if (r.Vista().righe[0][size_t(riga - 1)].idGiocatore != 0)
                    k = riga;
        }
        ASSERT_GT(k, 0);
        r.CorreggiVoto(0, k);
        // Starts from 0 this time: the entries computed while looking for a player were stored
        // from the line-ups read together, and they must be stored again from the separate reads.
        scegliTutte(r, 0);
        const QStringList daSoli = tutto(giornata);
        // The sizes have to match first, because the loop below uses one index for both lists.
        // Comparing row by row makes a failure name the row that differs.
        ASSERT_EQ(daSoli.size(), insieme.size());
        for (qsizetype i = 0; i < daSoli.size(); ++i)
            ASSERT_EQ(insieme[i].toStdString(), daSoli[i].toStdString());
        r.Annulla();
    }
}

TEST_F(RisultatiGiornataTest, FaultyLineUpsLeaveOutTheirMatchOnly)
{
    // A first load without faulty line-ups supplies the reference: one match of each kind and the
    // full number of entries.
    RisultatiGiornata tutte(db, contesto);
    ASSERT_TRUE(tutte.Inizia());
    tutte.CaricaGiornata(kRitorni, {}, {}, true);
    const int scontro = scontroDiretto(tutte);
    const int granPremio = voceDiTipo(tutte, GiornataGranPremio);
    ASSERT_GE(scontro, 0);
    ASSERT_GE(granPremio, 0);
    // These are copies, not references, because they are used after tutte has ended its level and
    // other objects have loaded the matchday.
    const RigaIncontro m = tutte.IncontroVoce(scontro);
    const RigaIncontro gp = tutte.IncontroVoce(granPremio);
    const int n = tutte.NumeroVoci();
    // Closes this level before the loop, so that each case opens its own from the same files. The
    // list itself stays readable afterwards: TestoVoce is still called on it at the end of the
    // test.
    tutte.Annulla();

    // One faulty line-up and whether it must remove an entry. The cases vary team, match and
    // league in turn, since only a line-up that agrees with a listed match on all three removes
    // it.
    struct Caso
    {
        const char *nome;
        FormazioneErrata errata;
        bool tolta;
    };
    const Caso casi[] = {
        {"the away side", {m.IDFuori, m.ID, 0}, true},
        {"the home side", {m.IDCasa, m.ID, 0}, true},
        {"the team in another match", {m.IDFuori, m.ID + 100000, 0}, false},
        {"the team of another league", {m.IDFuori, m.ID, 7}, false},
        {"a Grand Prix team", {gp.IDCasa, gp.ID, 0}, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RisultatiGiornata r(db, contesto);
        ASSERT_TRUE(r.Inizia());
        r.CaricaGiornata(kRitorni, {c.errata}, {}, true);
        // One faulty side removes the whole match, so the count falls by exactly one whether the
        // home or the away team is at fault.
        EXPECT_EQ(r.NumeroVoci(), c.tolta ? n - 1 : n);
        bool presente = false;
        for (int p = 0; p < r.NumeroVoci(); ++p)
            presente = presente || r.IDIncontroVoce(p) == c.errata.IDIncontro;
        // The "another match" case needs its own condition. Its ID, m.ID + 100000, belongs to no
        // entry, so presente is false although nothing was removed; with !c.tolta alone, true
        // would be expected there.
        EXPECT_EQ(presente, !c.tolta && c.errata.IDIncontro != m.ID + 100000);
    }
    // The entries: a Grand Prix team alone, a head-to-head match "home - away"; every team of
    // the season also plays the Grand Prix that matchday, so each entry names its competition.
    const auto competizione = [this](qint32 id) {
        const CompetizioniStagione &c = stagione.competizioni;
        return id == c.campionato ? QStringLiteral(" [Campionato]")
                                  : id == c.granPremio ? QStringLiteral(" [Gran Premio]") : QStringLiteral(" [Coppa]");
    };
    // The stored names may carry padding, and the entry text is built from the trimmed ones.
    EXPECT_EQ(m.NomeCasa.trimmed() + QStringLiteral(" - ") + m.NomeFuori.trimmed() + competizione(m.IDCompetizione),
              tutte.TestoVoce(scontro));
    EXPECT_EQ(gp.NomeCasa.trimmed() + competizione(gp.IDCompetizione), tutte.TestoVoce(granPremio));
}

TEST_F(RisultatiGiornataTest, TheFilterListsOnlyItsCompetitions)
{
    const CompetizioniStagione &c = stagione.competizioni;
    // Each call opens its own level, and the destructor rolls it back on return, so the calls do
    // not affect one another. EXPECT is used because ASSERT would need a lambda that returns
    // nothing.
    const auto competizioni = [&](const QString &filtro) {
        RisultatiGiornata r(db, contesto);
        EXPECT_TRUE(r.Inizia());
        r.CaricaGiornata(kRitorni, {}, filtro, true);
        QSet<qint32> trovate;
        for (int p = 0; p < r.NumeroVoci(); ++p)
            trovate << r.IncontroVoce(p).IDCompetizione;
        return trovate;
    };
    // The filter is a list of competition IDs separated by backslashes: with IDs 1 and 3 it reads
    // 1\3. The two checks that follow show that a closing backslash makes no difference.
    const QString due = QStringLiteral("%1\\%2").arg(c.campionato).arg(c.granPremio);
    EXPECT_EQ(competizioni(due + u'\\'), (QSet<qint32>{c.campionato, c.granPremio}));
    EXPECT_EQ(competizioni(due), (QSet<qint32>{c.campionato, c.granPremio}));
    // A filter of blanks counts as no filter, the same as an empty one.
    EXPECT_EQ(competizioni(QStringLiteral("  ")), competizioni(QString()));
    EXPECT_TRUE(competizioni(QString()).contains(c.campionato));
}

TEST_F(RisultatiGiornataTest, AMatchThatCannotBeComputedStaysUncomputedAndOkCommitsNothing)
{
    // A competition that uses no grade source cannot be computed.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Competizione SET UsaQuot1=False, UsaQuot2=False, "
                                             "UsaQuot3=False WHERE ID=%1;")
                                  .arg(stagione.competizioni.granPremio));
    const QStringList prima = fotografia(kRitorni);
    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(kRitorni, {}, {}, true);
    const int gp = voceDiTipo(r, GiornataGranPremio);
    ASSERT_GE(gp, 0);
    // Refusing to compute is an ordinary outcome: Scegli returns false, Errore names the entry by
    // its list text, and the entry stays uncomputed.
    EXPECT_FALSE(r.Scegli(gp));
    ASSERT_TRUE(r.Errore());
    EXPECT_TRUE(r.Errore()->contains(r.TestoVoce(gp))) << r.Errore()->toStdString();
    EXPECT_FALSE(r.Calcolato(gp));

    // One uncomputed entry is enough to refuse the whole matchday. The object stays open with its
    // level still at depth 1, so the caller must still end it, here with Annulla.
    EXPECT_FALSE(r.Conferma(nullptr));
    EXPECT_TRUE(r.Aperta());
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    r.Annulla();
    EXPECT_EQ(fotografia(kRitorni), prima);
}

TEST_F(RisultatiGiornataTest, ASheetThatCannotBeStoredKeepsTheOldOneAndOkCommitsNothing)
{
    const QStringList prima = fotografia(kRitorni);
    // Picks one known match by its IDs, since the trigger below has to name a single sheet.
    const auto [id, casa, fuori] = stagione.incontriGiornata(kRitorni).last();
    cTabellino vecchio;
    vecchio.IDIncontro = id;
    vecchio.IDSquadra = casa;
    ASSERT_TRUE(LeggiTabellino(db, vecchio));
    {
        // The engine refuses the home team's new sheet as it would a broken relation.
        sqlite3 *file = nullptr;
        // The trigger is created through a separate SQLite connection on the league's data file.
        // That connection is closed before the matchday is loaded, so it cannot hold a lock during
        // the writes.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(stagione.f.dataFile(Season::lega().fileLega())).constData(), &file),
                  SQLITE_OK);
        // The WHEN clause limits the refusal to one team in one match, so other sheets are stored
        // normally. RAISE(ABORT) undoes just the failing statement and keeps the surrounding
        // transaction alive, so the code under test has to deal with the half-finished replacement
        // itself.
        const QByteArray trigger = QStringLiteral("CREATE TRIGGER prova BEFORE INSERT ON Tabellino WHEN "
                                                  "NEW.IDIncontro=%1 AND NEW.IDSquadra=%2 "
                                                  "BEGIN SELECT RAISE(ABORT, 'qvr:3201:Incontro'); END;")
                                       .arg(id)
                                       .arg(casa)
                                       .toUtf8();
        EXPECT_EQ(sqlite3_exec(file, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    }
    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(kRitorni, {}, {}, true);
    // Forgets messages from loading, so the first box examined below comes from choosing the match
    // with the blocked sheet.
    stagione.f.ui.clear();
    for (int p = 0; p < r.NumeroVoci(); ++p)
        if (r.IDIncontroVoce(p) == id)
            r.Scegli(p);
    ASSERT_FALSE(stagione.f.ui.boxes().isEmpty());
    EXPECT_EQ(stagione.f.ui.boxes().first().title, QStringLiteral("Errore rilevato"));
    cTabellino dopo;
    dopo.IDIncontro = id;
    dopo.IDSquadra = casa;
    ASSERT_TRUE(LeggiTabellino(db, dopo));
    // The previous sheet must still be there after the failed insert; a replacement that removed
    // it first and then failed would otherwise leave the team without one.
    EXPECT_EQ(dopo.Lista, vecchio.Lista);

    // A sheet that could not be stored blocks the commit as an uncomputed match does, but with its
    // own message.
    EXPECT_FALSE(r.Conferma(nullptr));
    ASSERT_TRUE(r.Errore());
    EXPECT_TRUE(r.Errore()->startsWith(QStringLiteral("Non è stato possibile memorizzare")))
        << r.Errore()->toStdString();
    r.Annulla();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(fotografia(kRitorni), prima);
}

TEST_F(RisultatiGiornataTest, AMatchdayComputedForTheFirstTimeStoresItsSheets)
{
    // A matchday never computed: no match played, no sheet stored yet.
    const QString incontri = QStringLiteral("SELECT ID FROM Incontro WHERE GiornataDiA=%1").arg(kRitorni);
    db.leagueHandle().Execute(
        QStringLiteral("UPDATE Incontro SET Giocato=False WHERE GiornataDiA>=%1 AND IDTipo<>2;").arg(kRitorni));
    // Done outside any level of the object under test, so the sheets are really gone when loading
    // starts and every one has to be inserted anew.
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM Tabellino WHERE IDIncontro IN (%1);").arg(incontri));

    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(kRitorni, {});
    ASSERT_GT(r.NumeroVoci(), 0);
    ASSERT_TRUE(r.Conferma(nullptr)) << r.Errore().value_or(QString()).toStdString();
    // No message may have appeared: finding no earlier sheet is a normal case, not an error to
    // report.
    EXPECT_EQ(stagione.f.ui.texts(), QStringList());
    // Every match listed is played, with both sheets of a head-to-head match and the home one
    // of a Grand Prix entry.
    for (int p = 0; p < r.NumeroVoci(); ++p) {
        const RigaIncontro &m = r.IncontroVoce(p);
        SCOPED_TRACE(r.TestoVoce(p).toStdString());
        EXPECT_EQ(righe(QStringLiteral("SELECT Giocato FROM Incontro WHERE ID=%1;").arg(m.ID)), QStringList{"True"});
        // Matches of type 3 store a single sheet; the other types store one for each side.
        EXPECT_EQ(righe(QStringLiteral("SELECT IDSquadra FROM Tabellino WHERE IDIncontro=%1;").arg(m.ID)).size(),
                  m.IDTipo == 3 ? 1 : 2);
    }
}

// A matchday computed again as it is stored writes neither a sheet, a flag of who played nor a
// match's result (the engine refuses any such write here); a sheet, a flag or a result that
// differs from the computation is stored again as the computation has it.
TEST_F(RisultatiGiornataTest, AMatchdayComputedAgainWritesOnlyWhatDiffers)
{
    // One full cycle with a commit. It runs three times: to set the reference, then with every
    // relevant write blocked, then after three kinds of stored data have been altered.
    const auto calcola = [&] {
        RisultatiGiornata r(db, contesto);
        EXPECT_TRUE(r.Inizia());
        r.CaricaGiornata(kRitorni, {}, {}, true);
        EXPECT_TRUE(r.CalcolaRestanti());
        EXPECT_TRUE(r.ConfermaLivello()) << r.Errore().value_or(QString()).toStdString();
    };
    // The season's stored results need not equal what the calculation gives, so a first run brings
    // the files to the computed state. Without it the blocked run could fail on legitimate
    // differences.
    calcola();
    const QStringList calcolata = fotografia(kRitorni);
    const QString incontri = QStringLiteral("SELECT ID FROM Incontro WHERE GiornataDiA=%1").arg(kRitorni);
    // The ASSERT inside returns from this lambda only; the test itself goes on.
    const auto sulFile = [this](const QString &sql) {
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(stagione.f.dataFile(Season::lega().fileLega())).constData(), &file),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.toStdString();
        sqlite3_close(file);
    };
    const QStringList scritture{QStringLiteral("INSERT ON Tabellino"), QStringLiteral("DELETE ON Tabellino"),
                                QStringLiteral("UPDATE ON Tabellino"), QStringLiteral("UPDATE ON Formazione"),
                                QStringLiteral("UPDATE ON Incontro")};
    // The text of each event serves both as trigger name and as trigger clause, and its last word
    // names the table in the error: "UPDATE ON Incontro" gives Incontro. SQLite fires an UPDATE
    // trigger for a matched row even when the new values equal the old ones, so rewriting
    // identical data is caught too.
    for (const QString &evento : scritture)
        sulFile(QStringLiteral("CREATE TRIGGER \"nessuna %1\" BEFORE %1 BEGIN SELECT RAISE(ABORT, 'qvr:3201:%2'); END;")
                    .arg(evento, evento.section(u' ', -1)));
    stagione.f.ui.clear();
    calcola();
    // A refused write would have raised a message, so an empty list shows that no write was
    // attempted.
    EXPECT_EQ(stagione.f.ui.texts(), QStringList());
    EXPECT_EQ(fotografia(kRitorni), calcolata);

    // The triggers must go before the tampering below, whose own updates they would refuse.
    for (const QString &evento : scritture)
        sulFile(QStringLiteral("DROP TRIGGER \"nessuna %1\";").arg(evento));
    const auto [id, casa, fuori] = stagione.incontriGiornata(kRitorni).first();
    // Both values are chosen to differ from the computed sheet: the total becomes 0 and the list
    // becomes the digit 1 followed by the team number, such as 112 for team 12.
    db.leagueHandle().Execute(
        QStringLiteral("UPDATE Tabellino SET TotaleSquadra=0, Lista='1%2' WHERE IDIncontro=%1 AND IDSquadra=%2;")
            .arg(id)
            .arg(fuori));
    // Negating the flag guarantees a difference whatever each row held. The outer condition covers
    // the whole matchday, so these three players are flipped in each of its line-ups that includes
    // them, not just in this match.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET Entrato=Not Entrato WHERE IDIncontro IN (%1) AND "
                                             "IDGioc IN (SELECT TOP 3 IDGioc FROM Formazione WHERE IDIncontro=%2 AND "
                                             "IDSquadra=%3 ORDER BY IDGioc);")
                                  .arg(incontri)
                                  .arg(id)
                                  .arg(casa));
    db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET TotCasa=0, GolFuori=9 WHERE ID=%1;").arg(id));
    // Confirms that the tampering is visible in the snapshot, without which the final comparison
    // would show nothing.
    ASSERT_NE(fotografia(kRitorni), calcolata);
    calcola();
    EXPECT_EQ(fotografia(kRitorni), calcolata);
}

TEST_F(RisultatiGiornataTest, AWindowThatCannotBeginItsLevelDoesNotOpen)
{
    // Five nested levels use up what LeagueDb allows, so the one that Inizia asks for is refused.
    for (int i = 0; i < 5; ++i)
        db.IniziaTransazione();
    stagione.f.ui.clear();
    {
        RisultatiGiornata r(db, contesto);
        EXPECT_FALSE(r.Inizia());
        EXPECT_FALSE(r.Aperta());
    }
    // Still five after the object is destroyed: neither the failed Inizia nor the destructor may
    // end a level that the object did not open.
    EXPECT_EQ(db.ProfonditaTransazioni(), 5);
    ASSERT_EQ(stagione.f.ui.texts().size(), 1);
    EXPECT_TRUE(stagione.f.ui.texts()[0].startsWith(QStringLiteral("TROPPE TRANSAZIONI APERTE!")));
    // The levels of the callers are still theirs to end.
    for (int i = 0; i < 5; ++i)
        db.AnnullaTransazione();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(RisultatiGiornataTest, TheStoredSheetIsTheReviewedOne)
{
    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(kRitorni, {}, {}, true);
    for (int p = 0; p < r.NumeroVoci(); ++p) {
        ASSERT_TRUE(r.Scegli(p));
        const RigaIncontro &m = r.IncontroVoce(p);
        for (int lato = 0; lato < (r.Vista().granPremio ? 1 : 2); ++lato) {
            SCOPED_TRACE(r.TestoVoce(p).toStdString());
            cTabellino t;
            t.IDIncontro = m.ID;
            t.IDSquadra = lato == 0 ? m.IDCasa : m.IDFuori;
            ASSERT_TRUE(LeggiTabellino(db, t));
            // The four lists run in parallel: the same index refers to the same player in all of
            // them.
            const QStringList lista = ElementiLista(t.Lista), ruolo = ElementiLista(t.Ruolo),
                              voto = ElementiLista(t.Voto), tot = ElementiLista(t.Tot);
            int giocatoriInCampo = 0;
            for (const RigaMostrata &riga : r.Vista().righe[size_t(lato)])
                giocatoriInCampo += riga.idGiocatore != 0;
            // The eleven rows, then every other player of the line-up.
            ASSERT_EQ(lista.size(), 11 + r.Formazione(lato).size() - 1 - giocatoriInCampo);
            for (int k = 0; k < 11; ++k) {
                const RigaMostrata &riga = r.Vista().righe[size_t(lato)][size_t(k)];
                EXPECT_EQ(voto[k], riga.voto);
                EXPECT_EQ(tot[k], riga.tot);
                // The state of a row decides how it is coded. State 0 is an empty row, 1 and 6 are
                // real players, and 2 to 5 are office reserves, stored as player -1 with role
                // stato - 1, so state 3 becomes role 2.
                switch (riga.stato) {
                case 0:
                    EXPECT_EQ(lista[k] + ruolo[k], QStringLiteral("00"));
                    break;
                case 1:
                case 6:
                    EXPECT_EQ(lista[k], QString::number(riga.idGiocatore));
                    // State 6 adds 4 to the role, which keeps it apart from state 1 in the stored
                    // sheet: a role 4 player is stored as 8.
                    EXPECT_EQ(ruolo[k].toInt(), riga.ruoloGiocatore + (riga.stato == 6 ? 4 : 0));
                    break;
                default:
                    EXPECT_EQ(lista[k], QStringLiteral("-1"));
                    EXPECT_EQ(ruolo[k].toInt(), riga.stato - 1);
                }
            }
            // Everyone else of the line-up after the eleven: starters who did not play with
            // their role negative, the bench 5 to 8, the stand -5 to -8.
            for (qsizetype k = 11; k < lista.size(); ++k) {
                const int codice = ruolo[k].toInt();
                EXPECT_TRUE((codice <= -1 && codice >= -8) || (codice >= 5 && codice <= 8)) << codice;
            }
            if (!r.Vista().granPremio) {
                // The shown text is turned back into a number, so this checks that the stored
                // total is the one displayed and not a more precise value behind it.
                EXPECT_DOUBLE_EQ(t.TotaleSquadra, StrToDbl(r.Vista().figure[size_t(lato)].totale));
                EXPECT_EQ(t.Gol, r.Vista().figure[size_t(lato)].gol.toInt());
            }
        }
    }
}

TEST_F(RisultatiGiornataTest, ACorrectedGradeMakesOkComputeTheMatchAgain)
{
    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(kRitorni, {}, {}, true);
    ASSERT_TRUE(r.Calcolato(0));
    // A copy, because the correction changes the row that the view holds.
    const RigaMostrata prima = r.Vista().righe[0][0];
    ASSERT_NE(prima.idGiocatore, 0);
    // The side counts from 0 but the row from 1, so this is the row at righe[0][0].
    r.CorreggiVoto(0, 1);
    // The correction by itself leaves the shown total alone and just marks the entry as
    // uncomputed. CalcolaRestanti then takes it up again, although it had been computed before.
    EXPECT_EQ(r.Vista().righe[0][0].tot, prima.tot);
    EXPECT_FALSE(r.Calcolato(0));
    ASSERT_TRUE(r.CalcolaRestanti());
    EXPECT_TRUE(r.Calcolato(0));
}

TEST_F(RisultatiGiornataTest, ACustomModifierTypedInCountsFromTheNextComputation)
{
    // Switched on before the matchday is loaded, so that the loaded competition already has the
    // modifier.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Competizione SET UsaSpeciale1=True, NomeSpeciale1='Bonus' "
                                             "WHERE ID=%1;")
                                  .arg(stagione.competizioni.campionato));
    RisultatiGiornata r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    r.CaricaGiornata(kRitorni, {}, {}, true);
    int p = 0;
    // The loop has no upper bound: it relies on this matchday having a championship match, as the
    // filter test confirms.
    while (r.IncontroVoce(p).IDCompetizione != stagione.competizioni.campionato)
        ++p;
    ASSERT_TRUE(r.Scegli(p));
    EXPECT_EQ(r.Vista().nomiPersonali, QStringList{QStringLiteral("Bonus")});
    EXPECT_EQ(r.Vista().personali[1][0], QStringLiteral("0"));
    // The total with the modifier still at 0, the base for the difference checked below.
    const double totale = StrToDbl(r.Vista().figure[1].totale);

    struct Caso
    {
        const char *testo;
        double valore;
    };
    // A comma is the decimal separator and the minus sign may come before or after the number.
    // Text that is not a number, or only blanks, counts as 0 and does not keep the previous value.
    for (const Caso &c : {Caso{"1,5", 1.5}, Caso{"-2", -2}, Caso{"2-", -2}, Caso{"x", 0}, Caso{"  ", 0}}) {
        SCOPED_TRACE(c.testo);
        // The side counts from 0 and the modifier from 1, so this is the away side's first
        // modifier, shown at personali[1][0].
        r.ImpostaPersonale(1, 1, QString::fromUtf8(c.testo));
        // The typed value reaches the entry at once; the total follows only after Ricalcola.
        EXPECT_DOUBLE_EQ(r.IncontroVoce(p).M1Fuori, c.valore);
    }
    r.ImpostaPersonale(1, 1, QStringLiteral("1,5"));
    ASSERT_TRUE(r.Ricalcola());
    EXPECT_EQ(r.Vista().personali[1][0], QStringLiteral("1,5"));
    // Both totals are read back from displayed text and may each carry a rounding, so the check
    // allows a small margin, far below the 1.5 being tested.
    EXPECT_NEAR(StrToDbl(r.Vista().figure[1].totale), totale + 1.5, 0.0015);
    cIncontro m;
    m.ID = r.IDIncontroVoce(p);
    // Read inside the level that is still open: the recalculation has already stored the modifier,
    // for the away side alone.
    ASSERT_TRUE(LeggiIncontro(db, m));
    EXPECT_DOUBLE_EQ(m.M1Fuori, 1.5);
    EXPECT_DOUBLE_EQ(m.M1Casa, 0);
}

TEST(RigheMostrate, RowsWithoutAPlayer)
{
    struct Caso
    {
        qint16 stato;
        const char *ruolo;
        quint32 colore;
        const char *nome;
        const char *tot;
    };
    // An empty row shows 25 dashes in place of a name.
    const QString trattini(25, u'-');
    const Caso casi[] = {
        {0, "--", kColoreBlu, "", "0"},
        {2, "PU", kColoreOliva, "Riserva d'ufficio", "3,5"},
        {3, "DU", kColoreVerde, "Riserva d'ufficio", "4"},
        {4, "CU", kColoreMarrone, "Riserva d'ufficio", "4"},
        {5, "AU", kColoreBlu, "Riserva d'ufficio", "4"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.stato);
        // The second argument is the grade of an outfield reserve and the third that of a
        // goalkeeper: state 2 shows 3,5, states 3 to 5 show 4, and state 0 uses neither and shows
        // 0.
        const RigaMostrata r = RigaSenzaGiocatore(c.stato, 4, 3.5);
        EXPECT_EQ(r.ruolo, QString::fromUtf8(c.ruolo));
        EXPECT_EQ(r.coloreRuolo, c.colore);
        EXPECT_EQ(r.nome, c.stato == 0 ? trattini : QString::fromUtf8(c.nome));
        // The reserve's grade appears in the total alone; the grade and modifier columns stay at
        // 0.
        EXPECT_EQ(r.voto, QStringLiteral("0"));
        EXPECT_EQ(r.modif, QStringLiteral("0"));
        EXPECT_EQ(r.tot, QString::fromUtf8(c.tot));
        EXPECT_EQ(r.coloreVoto, kColoreMarrone);
        EXPECT_EQ(r.coloreTot, kColoreMarrone);
        EXPECT_EQ(r.idGiocatore, 0);
        EXPECT_TRUE(r.eventi.isEmpty());
    }
}

TEST(RigheMostrate, RowsOfAPlayer)
{
    struct Caso
    {
        qint16 stato;
        int ruolo;
        double voto, punti;
        const char *testoRuolo, *testoVoto, *modif, *tot;
        quint32 coloreVoto, coloreTot;
    };
    // Each colour depends on whether its own value reaches 6: 5.5 with 0.5 has a brown grade and a
    // green total, and 5.999 is still brown. Texts keep at most three decimals, so 6.12345 +
    // 1.00049 = 7.12394 is shown as 7,123. A grade of -1 means no grade, and S.V. in black then
    // fills the total as well.
    const Caso casi[] = {
        {1, 4, 6, 3, "A", "6", "3", "9", kColoreVerde, kColoreVerde},
        {6, 4, 6, 0, "AR", "6", "0", "6", kColoreVerde, kColoreVerde},
        {6, 3, 5.999, 0, "CR", "5,999", "0", "5,999", kColoreMarrone, kColoreMarrone},
        {1, 2, 5.5, -0.5, "D", "5,5", "-0,5", "5", kColoreMarrone, kColoreMarrone},
        {1, 1, 5.5, 0.5, "P", "5,5", "0,5", "6", kColoreMarrone, kColoreVerde},
        {1, 3, 6.12345, 1.00049, "C", "6,123", "1", "7,123", kColoreVerde, kColoreVerde},
        {1, 3, -1, 0, "C", "S.V.", "0", "S.V.", kColoreNero, kColoreNero},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testoVoto);
        const RigaMostrata r = RigaGiocatore(c.stato, c.ruolo, QStringLiteral("Rossi"), c.voto, c.punti, false);
        EXPECT_EQ(r.ruolo, QString::fromUtf8(c.testoRuolo));
        EXPECT_EQ(r.nome, QStringLiteral("Rossi"));
        EXPECT_EQ(r.voto, QString::fromUtf8(c.testoVoto));
        EXPECT_EQ(r.modif, QString::fromUtf8(c.modif));
        EXPECT_EQ(r.tot, QString::fromUtf8(c.tot));
        EXPECT_EQ(r.coloreVoto, c.coloreVoto);
        EXPECT_EQ(r.coloreTot, c.coloreTot);
    }
    // The role colours match those of the rows without a player: blue for role 4 and olive for
    // role 1.
    EXPECT_EQ(RigaGiocatore(1, 4, {}, 6, 0, false).coloreRuolo, kColoreBlu);
    EXPECT_EQ(RigaGiocatore(1, 1, {}, 6, 0, false).coloreRuolo, kColoreOliva);
}

TEST(DescriviEventiTest, TheSummaryOfAPlayersEvents)
{
    struct Caso
    {
        qint16 selettore;
        cPunteggio p;
        const char *testo;
    };
    // Builds a cPunteggio from its defaults and lets the given function set just the fields a case
    // needs, so each one fits in a single array element.
    const auto punteggio = [](auto &&imposta) {
        cPunteggio p;
        imposta(p);
        return p;
    };
    // Selectors 1 to 3 read the fields ending in the same digit, so goals set only in GolFatti2
    // give nothing under selector 1. Selector 4 draws on several sources without adding them: 1
    // and 1 give 1, 2 and 1 give 2. The penalty note brings its own leading space, hence the two
    // spaces after a comma. A ValoreSpeciale of -1 adds no text, while 0.5 does.
    const Caso casi[] = {
        {1, {}, ""},
        {2, punteggio([](cPunteggio &p) { p.GolFatti2 = 1, p.Assist = 1, p.Amm = true; }),
         "1 Gol fatti, 1 Assist, Ammonito"},
        {4, punteggio([](cPunteggio &p) { p.GolFatti1 = 1, p.GolFatti2 = 1; }), "1 Gol fatti"},
        {4, punteggio([](cPunteggio &p) { p.GolFatti1 = 2, p.GolFatti2 = 1; }), "2 Gol fatti"},
        {1, punteggio([](cPunteggio &p) { p.GolFatti2 = 3; }), ""},
        {1, punteggio([](cPunteggio &p) { p.GolSubiti = 2, p.GolSubitiSuRigore = 1, p.RigPar = 1; }),
         "2 Gol subiti,  (1 su rigore), 1 Rigori parati"},
        {3, punteggio([](cPunteggio &p) { p.GolFatti3 = 2, p.GolFattiSuRigore3 = 1, p.Autogol3 = 1; }),
         "2 Gol fatti,  (1 su rigore), 1 Autogol"},
        {1, punteggio([](cPunteggio &p) { p.GolFattiSuRigore1 = 1; }), " (1 su rigore)"},
        {1, punteggio([](cPunteggio &p) { p.GolVittoria = p.GolPareggio = true; }), "Gol vittoria, Gol pareggio"},
        {1, punteggio([](cPunteggio &p) { p.Esp = true, p.ValoreSpeciale = 0.5; }), "Espulso, Speciale: 0,5"},
        {1, punteggio([](cPunteggio &p) { p.RigSba = 1, p.ValoreSpeciale = -1; }), "1 Rigori sbagliati"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(DescriviEventi(c.selettore, c.p), QString::fromUtf8(c.testo));
}

} // namespace
