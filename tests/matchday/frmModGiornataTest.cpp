// Results typed by hand, driven through the window's controls on the season fixture: the
// competition's matches of a Serie A matchday, the played box, the figures written in one go
// with placeholder sheets where no computed sheet exists, the Grand Prix total, the goals
// that do not fit and the emptied cells, Annulla, and a matchday with nothing to edit.
#include "common/WindowPlacement.h"
#include "common/Numbers.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Matches.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheets.h"
#include "matchday/gui/frmModGiornata.h"
#include "platform/dao/Dao.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Types match results into the window's table and checks what OK writes to the matches and to
// their team sheets. carica puts one match on each row. The tests then change cells through scrivi
// or the played box and press a button, and incontro and tabellino read the database again. A
// window that accepts its input hides itself, while a refused one stays open with a message. Most
// of the tests work on the matchday given here, whose championship matches the fixture holds as
// played.
constexpr qint16 kGiocata = 13;

// Every test gets a new fixture object with its own Season, so results written by one test are not
// seen by the next.
class frmModGiornataTest : public ::testing::Test
{
protected:
    frmModGiornataTest() : posizioni(stagione.f.folder.path(), [] { return QString(); }) {}

    std::unique_ptr<frmModGiornata> apri(qint32 competizione, qint16 giornata)
    {
        auto f = std::make_unique<frmModGiornata>(db, posizioni, stagione.f.ui);
        // carica answers false when there is nothing to edit, so this helper is for matchdays that
        // do have matches.
        EXPECT_TRUE(f->carica(competizione, giornata));
        // The window has to be shown, because the tests tell an accepted OK from a refused one by
        // whether it is still visible.
        f->show();
        return f;
    }

    // The match as never played: no result, no sheets.
    void maiGiocato(qint32 id)
    {
        // The figures are cleared together with the flag, so the match looks as if no result had
        // ever been entered.
        db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=False, GolCasa=0, GolFuori=0, ParzCasa=0, "
                                                 "ParzFuori=0, TotCasa=0, TotFuori=0 WHERE ID=%1;")
                                      .arg(id));
        // With its sheets gone, an OK on this match has to create placeholders instead of finding
        // computed sheets to keep.
        db.leagueHandle().Execute(QStringLiteral("DELETE FROM Tabellino WHERE IDIncontro=%1;").arg(id));
    }

    // Rows are sorted by home team, so a match's row is not known in advance and is found through
    // the ID column.
    int riga(frmModGiornata &f, qint32 idIncontro)
    {
        for (int i = 0; i < f.grdMod->rowCount(); ++i)
            if (f.grdMod->item(i, frmModGiornata::ColID)->text().toInt() == idIncontro)
                return i;
        // The failure is recorded but does not end the test; returning 0 lets the caller go on
        // with the first row.
        ADD_FAILURE() << "match " << idIncontro << " not listed";
        return 0;
    }

    QTableWidgetItem *cella(frmModGiornata &f, int i, int colonna) { return f.grdMod->item(i, colonna); }

    void scrivi(frmModGiornata &f, int i, int colonna, const QString &testo)
    {
        QTableWidgetItem *c = cella(f, i, colonna);
        // setText from code would also change a locked cell, so the flag is checked first to keep
        // to what a user can type. The assertion leaves this helper alone: the test itself goes
        // on.
        ASSERT_TRUE(c->flags() & Qt::ItemIsEditable) << i << ' ' << colonna;
        c->setText(testo);
    }

    cIncontro incontro(qint32 id)
    {
        cIncontro m;
        m.ID = id;
        EXPECT_TRUE(LeggiIncontro(db, m));
        return m;
    }

    cTabellino tabellino(qint32 idIncontro, qint32 idSquadra)
    {
        cTabellino t;
        t.IDIncontro = idIncontro;
        t.IDSquadra = idSquadra;
        // A sheet is found by match and team together. The result of the read is not checked here,
        // so callers have to judge by the fields.
        LeggiTabellino(db, t);
        return t;
    }

    // The season is declared first because db refers into it and posizioni takes its folder path.
    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
};

TEST_F(frmModGiornataTest, TheCompetitionsMatchesSortedWithWhatTheyHold)
{
    auto f = apri(stagione.competizioni.campionato, kGiocata);
    const auto partite = stagione.incontriGiornata(kGiocata);
    ASSERT_EQ(f->grdMod->rowCount(), partite.size());
    EXPECT_FALSE(f->lblComp->text().isEmpty());
    EXPECT_EQ(f->lblGio->text(), QStringLiteral("13"));
    QStringList casa;
    for (int i = 0; i < f->grdMod->rowCount(); ++i) {
        casa << cella(*f, i, frmModGiornata::ColCasa)->text();
        // The names are padded towards the middle, a space after the home team and one before the
        // away team. Whoever needs the bare name has to trim it.
        EXPECT_TRUE(casa.last().endsWith(u' '));
        EXPECT_TRUE(cella(*f, i, frmModGiornata::ColFuori)->text().startsWith(u' '));
        // Type 1 is what a championship match shows here; the Grand Prix test finds 2.
        EXPECT_EQ(cella(*f, i, frmModGiornata::ColTipo)->text(), QStringLiteral("1"));
        const cIncontro m = incontro(cella(*f, i, frmModGiornata::ColID)->text().toInt());
        ASSERT_TRUE(m.Giocato);
        EXPECT_EQ(cella(*f, i, frmModGiornata::ColGiocato)->checkState(), Qt::Checked);
        EXPECT_EQ(cella(*f, i, frmModGiornata::ColGolC)->text(), QString::number(m.GolCasa));
        // Totals are shown with three decimals and a comma: 72.5 reads "72,500".
        EXPECT_EQ(cella(*f, i, frmModGiornata::ColTotF)->text(),
                  QString::number(m.TotFuori, 'f', 3).replace(u'.', u','));
        EXPECT_TRUE(cella(*f, i, frmModGiornata::ColParzC)->flags() & Qt::ItemIsEditable);
    }
    QStringList ordinati = casa;
    // The expected order ignores case; a plain comparison would put capitals before small letters.
    std::sort(ordinati.begin(), ordinati.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(casa, ordinati);
    // Hidden columns still hold their text, and riga depends on that to find a match by its ID.
    for (int c : {frmModGiornata::ColID, frmModGiornata::ColVuota, frmModGiornata::ColTipo})
        EXPECT_TRUE(f->grdMod->isColumnHidden(c));
}

TEST_F(frmModGiornataTest, TypedResultsAreWrittenWithPlaceholderSheetsWhereNoneWasComputed)
{
    const qint16 giornata = kGiocata;
    // Two matches of one matchday play different parts: the first is made unplayed and typed by
    // hand, the last keeps its computed sheets.
    const auto [id, casa, fuori] = stagione.incontriGiornata(giornata).first();
    const auto [giocato, casaG, fuoriG] = stagione.incontriGiornata(kGiocata).last();
    maiGiocato(id);
    // Read before any window opens, to be compared with the same sheet at the end.
    const cTabellino calcolato = tabellino(giocato, casaG);
    // A sheet with a list is how a computed one is recognised here, so the comparison would prove
    // nothing if it were empty.
    ASSERT_FALSE(calcolato.Lista.trimmed().isEmpty());
    {
        auto f = apri(stagione.competizioni.campionato, giornata);
        const int i = riga(*f, id);
        EXPECT_EQ(cella(*f, i, frmModGiornata::ColGiocato)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(cella(*f, i, frmModGiornata::ColGolC)->flags() & Qt::ItemIsEditable);
        // Ticking the box unlocks the figures and starts them at 0; without it scrivi would stop
        // at a locked cell.
        cella(*f, i, frmModGiornata::ColGiocato)->setCheckState(Qt::Checked);
        EXPECT_EQ(cella(*f, i, frmModGiornata::ColGolC)->text(), QStringLiteral("0"));
        scrivi(*f, i, frmModGiornata::ColGolC, QStringLiteral("3"));
        scrivi(*f, i, frmModGiornata::ColGolF, QStringLiteral("1"));
        scrivi(*f, i, frmModGiornata::ColParzC, QStringLiteral("70,5"));
        scrivi(*f, i, frmModGiornata::ColParzF, QStringLiteral("62"));
        scrivi(*f, i, frmModGiornata::ColTotC, QStringLiteral("72,5"));
        // An emptied cell counts 0.
        scrivi(*f, i, frmModGiornata::ColTotF, QString());
        f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(f->isHidden());
        EXPECT_TRUE(stagione.f.ui.texts().isEmpty()) << stagione.f.ui.texts().join(u'|').toStdString();
    }
    // OK writes match and sheets in one go, and no transaction may remain open after it.
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    // The first pass checks what the first OK wrote and then presses OK again on the unchanged
    // window; the second pass expects the same values once more.
    for (int volta = 0; volta < 2; ++volta) {
        const cIncontro m = incontro(id);
        EXPECT_TRUE(m.Giocato);
        EXPECT_EQ(m.GolCasa, 3);
        EXPECT_EQ(m.GolFuori, 1);
        EXPECT_DOUBLE_EQ(m.ParzCasa, 70.5);
        EXPECT_DOUBLE_EQ(m.ParzFuori, 62);
        EXPECT_DOUBLE_EQ(m.TotCasa, 72.5);
        // This is the emptied cell, stored as 0.
        EXPECT_DOUBLE_EQ(m.TotFuori, 0);
        const cTabellino c = tabellino(id, casa);
        const cTabellino o = tabellino(id, fuori);
        // The placeholder has no list, only the typed figures, with the flags that say they exist.
        EXPECT_TRUE(c.Lista.isEmpty());
        EXPECT_EQ(c.Gol, 3);
        EXPECT_TRUE(c.GolEsiste);
        EXPECT_DOUBLE_EQ(c.ParzialeSquadra, 70.5);
        EXPECT_DOUBLE_EQ(c.TotaleSquadra, 72.5);
        EXPECT_TRUE(c.TotaleSquadraEsiste);
        EXPECT_EQ(o.Gol, 1);
        EXPECT_DOUBLE_EQ(o.ParzialeSquadra, 62);
        EXPECT_TRUE(o.ParzialeSquadraEsiste);
        // A second OK without changes writes the same again.
        if (volta == 0) {
            auto f = apri(stagione.competizioni.campionato, giornata);
            f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        }
    }

    // A computed match: its row takes the typed goals, its sheets stay as computed.
    {
        auto f = apri(stagione.competizioni.campionato, kGiocata);
        scrivi(*f, riga(*f, giocato), frmModGiornata::ColGolC, QStringLiteral("9"));
        f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    }
    EXPECT_EQ(incontro(giocato).GolCasa, 9);
    const cTabellino dopo = tabellino(giocato, casaG);
    EXPECT_EQ(dopo.Lista, calcolato.Lista);
    // The match now says 9 home goals while the sheet keeps the count it was computed with: typed
    // figures do not overwrite a computed sheet.
    EXPECT_EQ(dopo.Gol, calcolato.Gol);
}

TEST_F(frmModGiornataTest, TakingThePlayedTickAwayZeroesTheMatchAndKeepsItsSheets)
{
    const auto [id, casa, fuori] = stagione.incontriGiornata(kGiocata).first();
    const cTabellino prima = tabellino(id, casa);
    auto f = apri(stagione.competizioni.campionato, kGiocata);
    const int i = riga(*f, id);
    // Taking the tick away locks and zeroes the cells at once, before OK writes anything.
    cella(*f, i, frmModGiornata::ColGiocato)->setCheckState(Qt::Unchecked);
    for (int c : {frmModGiornata::ColGolC, frmModGiornata::ColGolF, frmModGiornata::ColParzC,
                  frmModGiornata::ColParzF, frmModGiornata::ColTotC, frmModGiornata::ColTotF}) {
        EXPECT_FALSE(cella(*f, i, c)->flags() & Qt::ItemIsEditable) << c;
        // Compared as a number, since goals and totals write zero differently.
        EXPECT_EQ(StrToDbl(cella(*f, i, c)->text()), 0) << c;
    }
    f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    const cIncontro m = incontro(id);
    EXPECT_FALSE(m.Giocato);
    EXPECT_EQ(m.GolCasa + m.GolFuori, 0);
    EXPECT_DOUBLE_EQ(m.TotCasa + m.TotFuori + m.ParzCasa + m.ParzFuori, 0);
    // The sheet outlives the result: its list is the same as before the match was set to unplayed.
    EXPECT_EQ(tabellino(id, casa).Lista, prima.Lista);
}

TEST_F(frmModGiornataTest, AGrandPrixMatchTakesItsTeamsTotalAlone)
{
    auto f = apri(stagione.competizioni.granPremio, kGiocata);
    ASSERT_GT(f->grdMod->rowCount(), 0);
    // There is no second team, so a fixed text stands in the away column.
    EXPECT_EQ(cella(*f, 0, frmModGiornata::ColFuori)->text(), QStringLiteral("[Granpremio]"));
    EXPECT_EQ(cella(*f, 0, frmModGiornata::ColTipo)->text(), QStringLiteral("2"));
    // All figure columns except ColTotC are blank and locked, since one total is the whole result.
    for (int c : {frmModGiornata::ColGolC, frmModGiornata::ColGolF, frmModGiornata::ColParzC,
                  frmModGiornata::ColParzF, frmModGiornata::ColTotF}) {
        EXPECT_TRUE(cella(*f, 0, c)->text().isEmpty()) << c;
        EXPECT_FALSE(cella(*f, 0, c)->flags() & Qt::ItemIsEditable) << c;
    }
    const qint32 id = cella(*f, 0, frmModGiornata::ColID)->text().toInt();
    const cIncontro prima = incontro(id);
    // scrivi stops at a locked cell, so the match must be played before its total is typed.
    if (cella(*f, 0, frmModGiornata::ColGiocato)->checkState() != Qt::Checked)
        cella(*f, 0, frmModGiornata::ColGiocato)->setCheckState(Qt::Checked);
    scrivi(*f, 0, frmModGiornata::ColTotC, QStringLiteral("80,25"));
    f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    const cIncontro m = incontro(id);
    EXPECT_DOUBLE_EQ(m.TotCasa, 80.25);
    // The one typed total goes into both home figures: "80,25" gives 80.25 as total and as
    // partial.
    EXPECT_DOUBLE_EQ(m.ParzCasa, 80.25);
    // The blank cells must not be taken for zeros: goals and away total keep what the database
    // held.
    EXPECT_EQ(m.GolCasa, prima.GolCasa);
    EXPECT_DOUBLE_EQ(m.TotFuori, prima.TotFuori);
}

TEST_F(frmModGiornataTest, WhatCannotBeStoredIsRefusedAndAnnullaWritesNothing)
{
    const auto [id, casa, fuori] = stagione.incontriGiornata(kGiocata).first();
    const cIncontro prima = incontro(id);
    auto f = apri(stagione.competizioni.campionato, kGiocata);
    const int i = riga(*f, id);
    // The message names the match as home and away joined by a dash, so the padding of the cells
    // is trimmed off.
    const QString nome = cella(*f, i, frmModGiornata::ColCasa)->text().trimmed() + QStringLiteral(" - ")
        + cella(*f, i, frmModGiornata::ColFuori)->text().trimmed();
    // 256 is the first goal count over the limit of 255, and 1000 lies just above the highest
    // score, 999,999. The last case is not a number at all, and its message quotes the typed text.
    const struct
    {
        int colonna;
        const char *testo;
        const char *messaggio;
    } casi[] = {
        {frmModGiornata::ColGolC, "300", "i gol devono essere un numero intero da 0 a 255."},
        {frmModGiornata::ColGolF, "256", "i gol devono essere un numero intero da 0 a 255."},
        {frmModGiornata::ColTotC, "1000", "i punteggi non possono superare 999,999."},
        {frmModGiornata::ColParzF, "6x", "\"6x\" non è un numero."},
    };
    for (const auto &c : casi) {
        // The old text is put back at the end of each round, so that the next refusal has its own
        // cause and not the previous one.
        const QString vecchio = cella(*f, i, c.colonna)->text();
        scrivi(*f, i, c.colonna, QString::fromLatin1(c.testo));
        stagione.f.ui.clear();
        f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(f->isVisible()) << c.testo;
        EXPECT_EQ(stagione.f.ui.texts(),
                  QStringList{QStringLiteral("Incontro ") + nome + QStringLiteral(": ") + QString::fromUtf8(c.messaggio)});
        scrivi(*f, i, c.colonna, vecchio);
    }
    // Four refused OKs have left the stored match untouched.
    EXPECT_EQ(incontro(id).GolCasa, prima.GolCasa);
    // A goal count that OK would accept, so it is Annulla alone that keeps it from being stored.
    scrivi(*f, i, frmModGiornata::ColGolC, QStringLiteral("7"));
    f->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(incontro(id).GolCasa, prima.GolCasa);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmModGiornataTest, NothingToEditIsSaidAndTheRegenerationShowsItsProgress)
{
    // Built here and not through apri, which expects carica to succeed.
    frmModGiornata vuota(db, posizioni, stagione.f.ui);
    EXPECT_FALSE(vuota.carica(999999, kGiocata));
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{QStringLiteral("Non ci sono incontri da modificare in questa giornata e questa competizione.")});

    auto f = apri(stagione.competizioni.campionato, kGiocata);
    // This box asks for the regeneration together with OK.
    f->chkRical->setChecked(true);
    f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    EXPECT_TRUE(f->isHidden());
    // isHidden() tells whether the bar itself was hidden. isVisible() would be false here in any
    // case, because the window around it has closed.
    EXPECT_FALSE(f->prc->isHidden());
    EXPECT_EQ(f->EclipseBar1->value(), 100);
}

} // namespace
