// The scheme editor driven through its controls, on the season fixture and on a small league.
#include "common/WindowPlacement.h"
#include "db/core/SeparateFile.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Passes.h"
#include "db/records/CacheRecords.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/Divisions.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/FantasyTeams.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/SchemaScena.h"
#include "league/gui/frmCreazioneCompetizione.h"
#include "league/gui/frmDivComp.h"
#include "league/gui/frmGirone.h"
#include "tests/league/ModalHelpers.h"
#include "tests/league/SchemeFixture.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <memory>

namespace qvr::test {

namespace {

// Drags with the left button from one scene point to another, through the view's viewport.
void trascina(QGraphicsView *vista, QPointF da, QPointF a)
{
    // The scene points are turned into viewport pixels once, before the press, so a view that
    // scrolls during the drag does not shift the target. The halfway move gives the view a real
    // movement before the end point, as a hand would.
    QWidget *viewport = vista->viewport();
    const QPoint inizio = vista->mapFromScene(da);
    const QPoint fine = vista->mapFromScene(a);
    QTest::mousePress(viewport, Qt::LeftButton, {}, inizio);
    QTest::mouseMove(viewport, (inizio + fine) / 2);
    QTest::mouseMove(viewport, fine);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, fine);
}

// Counts only the segments on show; hidden items in the list add 0.
int visibili(const QList<QGraphicsLineItem *> &linee)
{
    int n = 0;
    for (const QGraphicsLineItem *l : linee)
        n += l->isVisible();
    return n;
}

// Gives the positions in the order ListaIscritteGirone returns the teams, so comparing the list
// checks the order as well as the numbers.
QList<int> posizioni(LeagueDb &db, qint32 girone)
{
    QList<cIscritta> iscritte;
    ListaIscritteGirone(db, girone, iscritte);
    QList<int> out;
    for (const cIscritta &i : iscritte)
        out << i.InPosizione;
    return out;
}

// True when some visible line ends at this point. line() is in the item's own coordinates, so the
// match with a scene point holds as long as the line items stand at the origin.
bool entraIn(const QList<QGraphicsLineItem *> &linee, QPointF punto)
{
    for (const QGraphicsLineItem *l : linee)
        if (l->isVisible() && l->line().p2() == punto)
            return true;
    return false;
}

int gironi(LeagueDb &db)
{
    return conta(db, QStringLiteral("Girone"));
}

} // namespace

// Runs the editor on the season's cup. Each test opens its own window on the same database and
// looks at the scene, the controls and the tables.
class SchemeEditorSeasonTest : public ::testing::Test
{
protected:
    // The competition is handed over as text in txtIDCompetizione, before show(). The fixed size
    // keeps the viewport the same for the drags, which need their start and end points in pixels.
    // The caller owns the window, which closes with the pointer.
    std::unique_ptr<frmCreazioneCompetizione> apri()
    {
        auto w = std::make_unique<frmCreazioneCompetizione>(db, smart, FinestreSchema{}, nullptr);
        w->txtIDCompetizione()->setText(QString::number(s.competizioni.coppa));
        w->resize(800, 560);
        w->show();
        return w;
    }

    // The season must stay the first member: db refers into it and smart takes its folder, and
    // members are built in the order they are declared.
    Season s;
    LeagueDb &db = s.db();
    SmartDialogs smart{s.f.folder.path(), [] { return QString(); }};
};

TEST_F(SchemeEditorSeasonTest, ABoxDraggedPastTheLeftEdgeEndsAtZeroWithItsArrows)
{
    auto w = apri();
    SchemaScena &scena = w->scena();
    ASSERT_EQ(scena.boxes().size(), 6);
    EXPECT_EQ(w->lblNomeCOmp()->text(), QStringLiteral("Coppa"));
    // Unplaced boxes stack down the left edge.
    EXPECT_EQ(scena.boxes()[2]->pos(), QPointF(10, 1224));
    // Six passes, all into boxes standing at the same left: five segments each.
    EXPECT_EQ(visibili(scena.lineaGirone()), 30);

    BoxGirone *finale = scena.boxDelGirone(s.competizioni.finale);
    ASSERT_NE(finale, nullptr);
    // A point well inside the box, 1500 from its left and 150 from its top, so that the press
    // lands on the box and not on an arrow or the background.
    const QPointF presa = finale->pos() + QPointF(1500, 150);
    trascina(w->picC(), presa, presa + QPointF(3000, 300));
    // The final is the sixth box, so it started at (10, 5 * 612) = (10, 3060); adding (3000, 300)
    // gives (3010, 3360).
    EXPECT_EQ(finale->pos(), QPointF(3010, 3360));
    // The semifinal is left of the final now by more than 100 twips: three segments each.
    EXPECT_EQ(visibili(scena.lineaGirone()), 4 * 5 + 2 * 3);
    // Arrows enter a box at its left edge, 306 below its top, and must follow the box when it
    // moves: here they end at (3010, 3666).
    EXPECT_TRUE(entraIn(scena.lineaGirone(), QPointF(3010, 3360 + 306)));

    const QPointF dopo = finale->pos() + QPointF(1500, 150);
    // From x = 3010 a move of -8000 would end at -4990; the box stops at 0 instead. The vertical
    // move is 0, so y stays at 3360.
    trascina(w->picC(), dopo, dopo - QPointF(8000, 0));
    EXPECT_EQ(finale->pos().x(), 0);
    EXPECT_TRUE(entraIn(scena.lineaGirone(), QPointF(0, finale->pos().y() + 306)));

    // The box switches between segmented arrows and a single line for each pass. In the second
    // form the list itself holds six items, so its size is checked and not just what is visible.
    QTest::mouseClick(w->chkRetto(), Qt::LeftButton);
    EXPECT_EQ(scena.lineaGirone().size(), 6);
    QTest::mouseClick(w->chkRetto(), Qt::LeftButton);
    // The final is now at 0 and the boxes that feed it are still at 10, so they no longer stand
    // over 100 twips to its left. Its two arrows go back to five segments: 6 * 5 = 30.
    EXPECT_EQ(visibili(scena.lineaGirone()), 30);
}

TEST_F(SchemeEditorSeasonTest, ABoxDraggedFarRightGrowsTheAreaAndShowsTheScrollBar)
{
    auto w = apri();
    BoxGirone *box = w->scena().boxes().first();
    const QPointF presa = box->pos() + QPointF(1500, 150);
    trascina(w->picC(), presa, presa + QPointF(9000, 0));
    // The area ends 500 past the right edge of a box 2712 wide. Starting at 10 and moved by 9000,
    // the box gives 9010 + 2712 + 500 = 12222; reading pos() keeps the check free of rounding in
    // the drag.
    EXPECT_EQ(w->scena().sceneRect().width(), box->pos().x() + 2712 + 500);
    EXPECT_TRUE(w->picC()->horizontalScrollBar()->isVisible());
}

TEST_F(SchemeEditorSeasonTest, AGroupEditedAndRenumberedThenOkRegeneratesTheFixtures)
{
    const qint32 gironeA = s.competizioni.gironiCoppa.first();
    // The team is noted before the edit, because afterwards position 2 belongs to another one.
    const qint32 tolta = valore(db, QStringLiteral("SELECT IDSquadra FROM Iscritta WHERE IDGirone=%1 AND InPosizione=2").arg(gironeA)).toInt();
    // The team must have fixtures now, or the same count being 0 at the end would prove nothing.
    ASSERT_GT(conta(db, QStringLiteral("Incontro"), QStringLiteral("IDGirone=%1 AND (IDCasa=%2 OR IDFuori=%2)").arg(gironeA).arg(tolta)), 0);
    auto w = apri();
    // The handler has to be in place before ApriGirone, which comes back only when the dialog has
    // been dealt with. Row 1 of the grid is position 2, the team noted above.
    quandoAppare<frmGirone>([](frmGirone &g) {
        g.chkConf()->setChecked(false);
        SelezionaRiga(g.grdSquadre(), 1);
        clic(g, "btnRimSquadra");
        EXPECT_EQ(g.grdSquadre()->rowCount(), 4);
        clic(g, "btnOk");
    });
    w->ApriGirone(gironeA);
    // The remaining teams close the gap left at 2, so the positions run from 1 again without a
    // hole.
    EXPECT_EQ(posizioni(db, gironeA), (QList<int>{1, 2, 3, 4}));
    clic(*w, "btnOk");
    EXPECT_FALSE(w->isVisible());
    // The progress bar has moved, which happens on OK and not on Annulla, where it stays at 0.
    EXPECT_GT(w->prcInc()->value(), 0);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(conta(db, QStringLiteral("Incontro"), QStringLiteral("IDGirone=%1 AND (IDCasa=%2 OR IDFuori=%2)").arg(gironeA).arg(tolta)), 0);
}

TEST_F(SchemeEditorSeasonTest, AnnullaAndTheCloseBoxRestoreEverything)
{
    const int prima = gironi(db);
    // Both ways out are tried in turn on the same database, so the second round also shows that
    // the first one left nothing behind.
    for (const bool chiudi : {false, true}) {
        auto w = apri();
        clic(*w, "btnNewGirone");
        clic(*w, "btnNewGirone");
        EXPECT_EQ(w->scena().boxes().size(), 8);
        // New boxes go below the others.
        EXPECT_EQ(w->scena().boxes().last()->pos(), QPointF(10, 7 * 612));
        if (chiudi)
            w->close();
        else
            clic(*w, "btnAnnulla");
        EXPECT_FALSE(w->isVisible());
        // No fixtures were regenerated, no transaction is left open, and the two new groups are
        // gone from the table.
        EXPECT_EQ(w->prcInc()->value(), 0);
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        EXPECT_EQ(gironi(db), prima);
    }
}

TEST_F(SchemeEditorSeasonTest, MirrorsReachTheOtherLeaguesOnceAfterTwoOks)
{
    TestLeague nord;
    nord.nome = QStringLiteral("Nord");
    TestLeague sud;
    sud.nome = QStringLiteral("Sud");
    // Each league gets an ID of its own, since the passes below name their target league by that
    // number. The file object ends with each turn of the loop, before the editor is opened.
    for (const auto &[lega, id] : QList<std::pair<TestLeague, int>>{{nord, 301}, {sud, 302}}) {
        s.f.createLeague(lega);
        FileSeparato file(s.f.dataFile(lega.fileLega()));
        file.db().Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(id));
    }
    // League 303 is known by name only: no file is created for it, so its pass cannot be delivered
    // and must end in a message.
    AggiungiCacheNomeLega(db, {303, QStringLiteral("Sparita"), QStringLiteral("Sparita-1-2006.qvr")});
    AggiungiPassaGirone(db, {s.competizioni.finale, 40, 1, 1, 0, 301, 0});
    AggiungiPassaGirone(db, {s.competizioni.finale, 41, 2, 1, 0, 302, 0});
    AggiungiPassaGirone(db, {s.competizioni.finale, 42, 1, 1, 0, 303, 0});
    // The second round finds the passes already delivered by the first. The messages are cleared
    // each time so that the whole list can be compared.
    for (int volta = 0; volta < 2; ++volta) {
        s.f.ui.clear();
        auto w = apri();
        clic(*w, "btnOk");
        EXPECT_EQ(w->Label1()->text(), QStringLiteral("Passaggi interlega..."));
        // Both bars reach their end even though one of the three leagues is not found.
        EXPECT_EQ(w->prcInc()->value(), w->prcInc()->maximum());
        EXPECT_EQ(w->EclipseBar1()->value(), 100);
        EXPECT_EQ(s.f.ui.texts(), QStringList{QStringLiteral("Nella definizione di un passaggio interlega non è "
                                                             "stata trovata una lega (Sparita).")});
    }
    for (const TestLeague &lega : {nord, sud}) {
        FileSeparato file(s.f.dataFile(lega.fileLega()));
        dao::Recordset rs = file.db().OpenRecordset(QStringLiteral("SELECT Count(*) FROM PassaGirone;"), dao::dbOpenForwardOnly);
        // One row after two OKs: a delivery that simply added would leave two. The league's name
        // is printed if the check fails.
        EXPECT_EQ(rs[0].Value().toInt(), 1) << lega.nome.toStdString();
        rs.Close();
    }
}

// ---------------------------------------------------------------------------- a small league

class SchemeEditorTest : public SchemeFixture
{
protected:
    // Tests that need groups create them before calling this, and then look for their boxes in the
    // scene.
    std::unique_ptr<frmCreazioneCompetizione> apri()
    {
        auto w = std::make_unique<frmCreazioneCompetizione>(db, smart, FinestreSchema{}, nullptr);
        w->txtIDCompetizione()->setText(QString::number(coppa));
        w->show();
        return w;
    }

    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
};

TEST_F(SchemeEditorTest, AnEmptyCompetitionHasAMinimalAreaAndNoDivisionsButton)
{
    auto w = apri();
    EXPECT_TRUE(w->scena().boxes().isEmpty());
    // With no box to reach past, the area is just the 500 margin in each direction.
    EXPECT_EQ(w->scena().sceneRect(), QRectF(0, 0, 500, 500));
    // This league has no divisions, so there is nothing to choose from; the last test makes two
    // and finds the button enabled.
    EXPECT_FALSE(controllo(*w, "btnDivisioni")->isEnabled());
    EXPECT_TRUE(w->chkRetto()->isChecked());
    clic(*w, "btnNewGruppo");
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("E' stato creato un nuovo gruppo di nome NuovoGruppo."));
    // A group with no members gets no frame.
    EXPECT_TRUE(w->scena().rectGruppo().isEmpty());
}

TEST_F(SchemeEditorTest, BoxesFollowTheirGroupsIDAcrossADeletion)
{
    const qint32 a = girone(coppa, QStringLiteral("A"));
    const qint32 b = girone(coppa, QStringLiteral("B"));
    const qint32 c = girone(coppa, QStringLiteral("C"));
    auto w = apri();
    BoxGirone *boxC = w->scena().boxDelGirone(c);
    const QPointF presa = boxC->pos() + QPointF(1500, 150);
    trascina(w->picC(), presa, presa + QPointF(4000, 0));
    // The place is kept as a value and the box is looked up again later, so the check does not
    // rely on the same box object surviving the deletion.
    const QPointF postoC = boxC->pos();
    // Group B deleted in its editor: C keeps the place it was dragged to, A its own.
    quandoAppare<frmGirone>([](frmGirone &g) { clic(g, "btnEliminaGirone"); });
    w->ApriGirone(b);
    // With B gone, C moves from index 2 to index 1. Places kept by index would put it where B was,
    // at (10, 612).
    ASSERT_EQ(w->scena().boxes().size(), 2);
    EXPECT_EQ(w->scena().boxDelGirone(c)->pos(), postoC);
    EXPECT_EQ(w->scena().boxDelGirone(a)->pos(), QPointF(10, 0));
    EXPECT_EQ(w->scena().boxes()[1]->titolo(), QStringLiteral("C(%1) ").arg(c));
}

TEST_F(SchemeEditorTest, AFrameSurroundsTheMembersOfAGroupOfGroups)
{
    const qint32 gr = gruppo(QStringLiteral("Fase finale"));
    girone(coppa, QStringLiteral("A"), gr, 10, 1);
    auto w = apri();
    ASSERT_EQ(w->scena().rectGruppo().size(), 1);
    // The box is at (10, 0) and 2712 wide, so it ends at 2722. The frame starts 300 to its left,
    // at -290, and ends 50 past it, at -290 + 3062 = 2772.
    EXPECT_EQ(w->scena().rectGruppo().first()->rect(), QRectF(-290, -299, 3062, 962));
    // The group's button sits 5 inside the frame's top left corner.
    EXPECT_EQ(w->scena().grpModGruppo().first()->pos(), QPointF(-285, -294));
    EXPECT_EQ(w->scena().boxes().first()->titolo(), QStringLiteral("A(%1)Fase finale").arg(w->scena().boxes().first()->IDGirone()));
}

TEST_F(SchemeEditorTest, RemovingADivisionWithEnrolledTeamsWarnsAndKeepsThem)
{
    cDivisione nord, sud;
    nord.Nome = QStringLiteral("Nord");
    sud.Nome = QStringLiteral("Sud");
    // AggiungiDivisione fills in the ID of the record, which the links to the competition need
    // below.
    AggiungiDivisione(db, nord);
    AggiungiDivisione(db, sud);
    AggiungiDivComp(db, {nord.ID, coppa});
    AggiungiDivComp(db, {sud.ID, coppa});
    cFantasquadra s;
    s.ID = squadre[0];
    // The whole record is read first, so that the update changes the division and writes the other
    // fields back as they were.
    LeggiFantasquadra(db, s);
    s.IDDIvisione = sud.ID;
    AggiornaFantasquadra(db, s);
    const qint32 g = girone(coppa);
    iscrivi(g, squadre[0], 1);
    auto w = apri();
    ASSERT_TRUE(controllo(*w, "btnDivisioni")->isEnabled());
    quandoAppare<frmDivComp>([](frmDivComp &d) { clic(d, "btnAnnulla"); });
    clic(*w, "btnDivisioni");
    // Counted after the cancelled round, so that only messages from the OK below are measured.
    const int messaggi = int(f.ui.texts().size());
    quandoAppare<frmDivComp>([](frmDivComp &d) {
        ASSERT_EQ(controllo<QTableWidget>(d, "grdDivisioni")->rowCount(), 2);
        // Row 1 is Sud, the division of the enrolled team, and is ticked because it is linked to
        // the competition.
        EXPECT_EQ(controllo<QTableWidget>(d, "grdDivisioni")->item(1, frmDivComp::ColScelta)->checkState(), Qt::Checked);
        controllo<QTableWidget>(d, "grdDivisioni")->item(1, frmDivComp::ColScelta)->setCheckState(Qt::Unchecked);
        clic(d, "btnOk");
    });
    clic(*w, "btnDivisioni");
    ASSERT_EQ(f.ui.texts().size(), messaggi + 1);
    EXPECT_TRUE(f.ui.texts().last().startsWith(QStringLiteral("Attenzione: è stata rimossa dalla Competizione")));
    // The message is only a warning: the team is still enrolled in the group.
    EXPECT_EQ(posizioniIscritte(g).size(), 1);
}

} // namespace qvr::test
