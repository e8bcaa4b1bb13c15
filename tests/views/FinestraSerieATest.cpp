// The Serie A window on the season, driven through its controls.
#include "platform/grid/gui/GridView.h"
#include "views/gui/frmSerieA.h"
#include "tests/support/FileAlterati.h"
#include "tests/views/FinestraClassificaSupport.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace qvr::test {

namespace {

class FinestraSerieA : public ::testing::Test
{
protected:
    FinestraSerieA()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
    {
    }

    frmSerieA &apri(LeagueDb &db, bool nuova = true)
    {
        finestra = std::make_unique<frmSerieA>(servizi, AmbienteViste{db, &posizioni});
        finestra->setTag(QStringLiteral("4"));
        finestra->show();
        if (nuova)
            finestra->txtStart()->setText(QStringLiteral("***"));
        return *finestra;
    }
    grid::Grid &classifica() { return finestra->classifica()->grid(); }
    grid::Grid &calendario() { return finestra->calendario()->grid(); }
    QStringList nomi()
    {
        QStringList n;
        for (int r = 2; r <= classifica().MaxRows(); ++r)
            n << classifica().GetText(1, r);
        return n;
    }

    Season stagione;
    SmartDialogs posizioni;
    ServiziDiProva servizi;
    std::unique_ptr<frmSerieA> finestra;
};

} // namespace

TEST_F(FinestraSerieA, NewWindowFillsTableAndCalendar)
{
    apri(stagione.db());
    const int squadre = SeasonArchive::kSquadre;
    ASSERT_EQ(classifica().MaxRows(), squadre + 1);
    classifica().setCol(2);
    classifica().setRow(1);
    EXPECT_EQ(classifica().TypeButtonText(), QStringLiteral("PT"));
    EXPECT_TRUE(classifica().isColHidden(19));
    // Ranked by points.
    for (int r = 3; r <= classifica().MaxRows(); ++r)
        EXPECT_GE(*classifica().GetNumber(2, r - 1), *classifica().GetNumber(2, r)) << r;
    EXPECT_EQ(calendario().MaxRows(), (squadre / 2 + 2) * ((stagione.archivio.giornate + 1) / 2));
    EXPECT_EQ(calendario().GetText(4, 1), QStringLiteral("Giornata: 2"));
    EXPECT_FALSE(calendario().GetText(1, 2).isEmpty());
}

// The calendar tab shows its matchdays' blocks from the top: no row of spreadsheet column
// letters above them.
TEST_F(FinestraSerieA, TheCalendarShowsNoColumnLetters)
{
    apri(stagione.db());
    finestra->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1);
    QTest::qWait(20);
    grid::GridView *vista = finestra->calendario();
    ASSERT_TRUE(vista->isVisible());
    EXPECT_FALSE(vista->horizontalHeader()->isVisible());
    EXPECT_EQ(vista->rowAt(0), 0);
    EXPECT_EQ(vista->model()->index(0, 0).data().toString(), QStringLiteral("Giornata: 1"));
}

TEST_F(FinestraSerieA, TitleClicksSortAndRowHeadersStay)
{
    apri(stagione.db());
    const QStringList prima = nomi();
    emit finestra->classifica()->ButtonClicked(1, 1);
    QStringList ordinati = prima;
    std::sort(ordinati.begin(), ordinati.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(nomi(), ordinati);
    emit finestra->classifica()->ButtonClicked(1, 1);
    std::reverse(ordinati.begin(), ordinati.end());
    EXPECT_EQ(nomi(), ordinati);
    for (int r = 2; r <= classifica().MaxRows(); ++r)
        EXPECT_EQ(classifica().GetText(0, r), QString::number(r - 1));
    // A double click on the corner header restores the standard order.
    emit finestra->classifica()->DblClick(0, 1);
    EXPECT_EQ(nomi(), prima);
}

TEST_F(FinestraSerieA, TabTitlesNameTheWindowListEntry)
{
    apri(stagione.db());
    auto *schede = finestra->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"));
    schede->setCurrentIndex(1);
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Serie A: Calendario"));
    schede->setCurrentIndex(0);
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Serie A: Classifica"));
}

TEST_F(FinestraSerieA, LockStopsReloadsAndF5)
{
    frmSerieA &f = apri(stagione.db(), false);
    EXPECT_EQ(classifica().MaxRows(), 1); // the design only, until the first reload
    f.chkLockEvents()->setChecked(true);
    QTest::keyClick(&f, Qt::Key_F5);
    f.txtReStart()->setText(QStringLiteral("42"));
    EXPECT_EQ(classifica().MaxRows(), 1);
    // Unlocked, the window keeps the bar it shows (a restored view's, as it was saved) and
    // names its entry after it: no tab was chosen yet.
    f.chkLockEvents()->setChecked(false);
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Serie A"));
    EXPECT_EQ(classifica().MaxRows(), 1);
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(classifica().MaxRows(), SeasonArchive::kSquadre + 1);
}

TEST_F(FinestraSerieA, ArchiveWithoutTeamsOrMatchdays)
{
    LeagueFactory vuota;
    LeagueDb &db = vuota.openLeague();
    db.archiveHandle().Execute(QStringLiteral("DELETE FROM GiornataDiA;"));
    db.archiveHandle().Execute(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='Squadra 1' OR Nome='Squadra 2';"));
    apri(db);
    EXPECT_EQ(classifica().MaxRows(), 1);
    EXPECT_EQ(calendario().MaxRows(), 0);
    EXPECT_TRUE(vuota.ui.boxes().isEmpty());
}

// An archive the engine cannot read (its clubs' table gone) is said by the shared error report,
// as every window says a failure of the engine, once for the table and once for the calendar;
// a refresh with F5 says it again, and the window stays open.
TEST_F(FinestraSerieA, AnArchiveTheEngineCannotReadIsSaidByTheSharedReport)
{
    EseguiSenzaRegole(stagione.db().archiveHandle().Name(), "DROP TABLE SquadraDiA;");
    ui::ScriptedUi &ui = stagione.f.ui;
    const auto dettoDalReport = [&ui](const char *quando) {
        ASSERT_EQ(ui.boxes().size(), 2) << quando;
        for (int i = 0; i < 2; ++i) {
            const ui::Box &box = ui.boxes()[i];
            EXPECT_EQ(box.title.toStdString(), "Errore rilevato") << quando << ": " << box.text.toStdString();
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("Errore numero 3078 "))) << box.text.toStdString();
            const QString modulo = i == 0 ? QStringLiteral("RiempiClassifica") : QStringLiteral("RiempiCalendario");
            EXPECT_TRUE(box.text.contains(QStringLiteral(" nel modulo ") + modulo + QStringLiteral(" alla linea 0.")))
                << box.text.toStdString();
        }
        ui.clear();
    };
    ui.clear();
    frmSerieA &f = apri(stagione.db());
    dettoDalReport("opened");
    QTest::keyClick(&f, Qt::Key_F5);
    dettoDalReport("refreshed");
    EXPECT_TRUE(f.isVisible());
}

} // namespace qvr::test
