/*
 * Saves three queries as files, registers four entries for them in the league database and writes
 * the site's query data from them. A wrapper around the source's regeneration callback logs the
 * statistics stored after each run, which shows when a query reuses those already there. The files
 * written are then checked for row and column counts, and the query with a missing file for its
 * message.
 */
#include "app/FonteInterrogazioniSito.h"
#include "db/archive/StatisticsTables.h"
#include "db/site/SiteSettings.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "output/site/ContestoSito.h"
#include "output/site/DatiInterrogazioni.h"
#include "platform/grid/Grid.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"
#include "views/queries/EditorInterrogazione.h"
#include "views/queries/FileInterrogazione.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::interrogazioni;
using namespace qvr::test;

namespace {

// A query saved as the statistics query window saves it: every column shown, by Fantamedia
// descending. Its SQL key holds a statement that must never run.
void SalvaQuery(const QString &cartella, DatiInterrogazione d)
{
    grid::Grid grdInt, grdOrd, grdVis;
    EditorInterrogazione editor{grdInt, grdOrd, grdVis};
    editor.ImpostaGriglieInterrogazione({}, {});
    editor.Tutte();
    grdOrd.userToggleCheck(oPiu, 1);
    editor.ClicOrdinamento(1);
    grdOrd.userSelectListItem(oDato, 1, 21 - 1);
    grdOrd.userSelectListItem(oOrdine, 1, 1);
    // d is a copy, so the statement goes into the saved file and the caller's query stays as it
    // was.
    d.SQL = QStringLiteral("DELETE FROM Statistiche;");
    QString errore;
    ASSERT_TRUE(SalvaFileInterrogazione(cartella, d, grdOrd, grdVis, grdInt, &errore)) << errore.toStdString();
}

} // namespace

TEST(SitoInterrogazioniStagione, SavedQueriesRunFromTheirGridsWithTheStatisticsTheyNeed)
{
    Season stagione;
    LeagueDb &db = stagione.db();
    // The queries are read from one folder and the site files written to the other.
    TempDir dati, js;
    const QString cartella = CartellaInterrogazioni(dati.path());

    DatiInterrogazione migliori;
    migliori.Nome = QStringLiteral("Migliori");
    migliori.Limita = 1;
    migliori.NumeroRisultati = QStringLiteral("5");
    SalvaQuery(cartella, migliori);
    // These settings differ from the defaults on purpose of the log below: DatiGenerazione 1 is
    // stored as Delta 0 and the range as 1..2, hence "Giornate 0 1..2". With no limit set, all its
    // rows are written.
    DatiInterrogazione giornate;
    giornate.Nome = QStringLiteral("Giornate");
    giornate.DatiGenerazione = 1;
    giornate.FiltraGiornate = 1;
    giornate.GiornataDa = 1;
    giornate.GiornataA = 2;
    SalvaQuery(cartella, giornate);
    DatiInterrogazione rotta;
    rotta.Nome = QStringLiteral("Rotta");
    SalvaQuery(cartella, rotta);
    // Without its .vis file the query is still registered but can't be loaded whole.
    ASSERT_TRUE(QFile::remove(FileInterrogazione(cartella, rotta.Nome, QStringLiteral(".vis"))));
    // The number of an entry names its output file, qvrQueryQ1.js to qvrQueryQ4.js. "Migliori" is
    // entered twice, first and last, so that it runs both before and after the others have changed
    // the statistics.
    for (const cSitoQuery &q : {cSitoQuery{1, "Migliori"}, cSitoQuery{2, "Giornate"}, cSitoQuery{3, "Rotta"},
                                cSitoQuery{4, "Migliori"}})
        ASSERT_TRUE(AggiungiSitoQuery(db, q));

    const ContestoVoti voti = ContestoDaLega(db, stagione.f.competizioni, false);
    sito::AvanzamentoSito av;
    bool interrotta = false;
    sito::ContestoSito c{db, stagione.f.ui, js.path(), av, interrotta};
    sito::FonteInterrogazioni fonte = FonteInterrogazioniSito(db, dati.path(), voti, av);
    QStringList generazioni;
    cStatisticheInfo info;
    // The callback is copied out before it is replaced; calling fonte.rigenera from inside the
    // wrapper would make it call itself without end.
    const auto rigenera = fonte.rigenera;
    fonte.rigenera = [&](const QString &nome) {
        rigenera(nome);
        // Read back from the database once the generation is over, so the log holds what was
        // stored and not what was asked for.
        LeggiStatisticheInfo(db, info);
        generazioni << QStringLiteral("%1 %2 %3..%4").arg(nome).arg(info.Delta).arg(info.GiornataDa).arg(info.GiornataA);
    };
    sito::ScriviDatiInterrogazioni(c, fonte, false);

    // Never generated: the first query generates (deltas, whole season); the range of
    // "Giornate" and then the defaults of "Rotta" generate again; the second "Migliori" finds
    // the statistics it needs.
    EXPECT_EQ(generazioni, (QStringList{"Migliori 1 -1..-1", "Giornate 0 1..2", "Rotta 1 -1..-1"}));

    // Three lines come before the results and the limit is 5, so 8 lines in all. The ASSERT also
    // guards the indexing of primi[2] below.
    const QStringList primi = RigheDati(js.file(QStringLiteral("qvrQueryQ1.js")));
    ASSERT_EQ(primi.size(), 3 + 5);
    EXPECT_TRUE(primi[2].startsWith(QStringLiteral("a[1]=new RisQuery(\"Giocatore%Squadra%Ruolo%Cod%FMld%Ts%")));
    // Every heading is followed by a "%", so 32 of them mean 32 columns; the result rows must have
    // the same number.
    EXPECT_EQ(primi[2].count(QLatin1Char('%')), 32);
    for (int r = 3; r < primi.size(); ++r)
        EXPECT_EQ(primi[r].count(QLatin1Char('%')), 32) << primi[r].toStdString();
    // The statistics were generated twice since the first run, for matchdays 1..2 and then for the
    // whole season again. Equal rows show that the second generation brought back what "Migliori"
    // needs.
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryQ4.js"))), primi);
    // The whole archive, so the stored DELETE never ran.
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryQ2.js"))).size(), 3 + 20 * 30);
    // The broken query leaves no file and gives the one message box, yet the run goes on to entry
    // 4.
    EXPECT_FALSE(QFile::exists(js.file(QStringLiteral("qvrQueryQ3.js"))));
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
    EXPECT_TRUE(stagione.f.ui.boxes()[0].text.contains(QStringLiteral("Rotta")));
    // Two lines plus four, as many as the entries registered, "Rotta" included although it has no
    // file of its own.
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryDati.js"))).size(), 2 + 4);
}
