// The Serie A calendar editor on the season's archive, offscreen: the grid of 38 matchdays,
// adding, editing and removing matchdays through the real matchday dialog, the import, and
// the window's level ended by OK or Annulla.
#include "views/gui/frmCalendarioA.h"

#include "common/WindowPlacement.h"
#include "db/archive/SerieAMatchdays.h"
#include "matchday/gui/frmModGiornataDiA.h"
#include "platform/grid/gui/GridView.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/FileKrv.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

int contaArchivio(LeagueDb &db, const QString &query)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(query, dao::dbOpenForwardOnly);
    const int n = rs.Eof() ? 0 : rs[0].Value().toInt();
    rs.Close();
    return n;
}

struct Editor
{
    Editor()
        : posizioni(s.f.folder.path(), [] { return QString(); })
    {
        profondita = s.db().ProfonditaTransazioni();
        finestra = std::make_unique<frmCalendarioA>(s.db(), posizioni, QCoreApplication::applicationDirPath());
        finestra->show();
    }

    grid::Grid &g() { return finestra->grdCal->grid(); }

    // The matchday dialog answered by `pulsante` once it shows; with `squadre`, its rows get
    // the teams 1-2, 3-4, ... of its lists first.
    void rispondi(const char *pulsante, bool squadre = false)
    {
        quandoAppare<frmModGiornataDiA>([pulsante, squadre](frmModGiornataDiA &d) {
            grid::Grid &gio = d.grdGio->grid();
            if (squadre)
                for (int r = 1; r <= gio.MaxRows(); ++r) {
                    gio.userSelectListItem(1, r, 2 * (r - 1));
                    gio.userSelectListItem(2, r, 2 * (r - 1) + 1);
                }
            d.findChild<QPushButton *>(QLatin1String(pulsante))->click();
        });
    }

    Season s;
    SmartDialogs posizioni;
    int profondita = 0;
    std::unique_ptr<frmCalendarioA> finestra;
};

} // namespace

TEST(frmCalendarioATest, TheGridOfTheSeason)
{
    Editor e;
    e.s.db().archiveHandle().Execute(QStringLiteral("UPDATE GiornataDiA SET Giocata=False WHERE Giornata=38"));
    e.finestra->CaricaCalendarioA();
    // 20 teams: blocks of 12 rows, matchdays 1 and 2 from row 1, 3 and 4 from row 13.
    EXPECT_EQ(e.g().MaxRows(), 228);
    EXPECT_EQ(e.g().GetText(1, 1), QStringLiteral("Giornata: 1"));
    EXPECT_EQ(e.g().GetText(4, 1), QStringLiteral("Giornata: 2"));
    EXPECT_EQ(e.g().GetText(1, 13), QStringLiteral("Giornata: 3"));
    EXPECT_EQ(e.g().cell(2, 13).fmt().type, grid::CellType::Button);
    EXPECT_EQ(e.g().cell(2, 13).fmt().buttonText, QStringLiteral("Mod"));
    EXPECT_EQ(e.finestra->GiornataDelPulsante(2, 13), 3);
    EXPECT_EQ(e.finestra->GiornataDelPulsante(5, 217), 38);
    EXPECT_EQ(e.finestra->GiornataDelPulsante(1, 13), 0);
    EXPECT_EQ(e.g().cell(1, 1).fmt().fore, grid::rgb(0, 0, 255));
    EXPECT_EQ(e.g().cell(4, 217).fmt().fore, grid::rgb(255, 0, 0));
    EXPECT_TRUE(e.g().GetText(1, 2).contains(QStringLiteral(" - ")));
    EXPECT_TRUE(e.finestra->btnRim->isEnabled());
    EXPECT_EQ(e.s.db().ProfonditaTransazioni(), e.profondita + 1);

    // The import's first offer names the archive's year.
    e.s.db().leagueHandle().Execute(QStringLiteral("UPDATE Lega SET AnnoArchivio=2011"));
    EXPECT_TRUE(FileCalendarioAPredefinito(e.s.db(), QStringLiteral("/prog"))
                    .endsWith(QStringLiteral("/prog/CalendarioA2011.mdb")));
}

TEST(frmCalendarioATest, AddEditAndRemoveThroughTheMatchdayDialog)
{
    Editor e;
    LeagueDb &db = e.s.db();
    const int presenze = contaArchivio(db, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=38"));

    // Annulla: nothing stored.
    e.rispondi("btnAnnulla");
    QTest::mouseClick(e.finestra->btnAgg, Qt::LeftButton);
    EXPECT_EQ(UltimaGiornataDiA(db), 38);
    EXPECT_EQ(e.g().MaxRows(), 228);

    // OK with the goals left empty: ten matches at 0-0 and every membership carried over.
    e.rispondi("btnOk", true);
    QTest::mouseClick(e.finestra->btnAgg, Qt::LeftButton);
    EXPECT_EQ(UltimaGiornataDiA(db), 39);
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=39")), 10);
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=39 AND "
                                               "(GolCasa>0 OR GolFuori>0)")),
              0);
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=39")), presenze);
    EXPECT_EQ(e.g().MaxRows(), 240);
    EXPECT_EQ(e.g().GetText(1, 229), QStringLiteral("Giornata: 39"));
    EXPECT_EQ(e.g().cell(1, 229).fmt().fore, grid::rgb(255, 0, 0));

    // "Ok, no inc.": the matchday and its memberships, no match.
    e.rispondi("btnNulla");
    QTest::mouseClick(e.finestra->btnAgg, Qt::LeftButton);
    EXPECT_EQ(UltimaGiornataDiA(db), 40);
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=40")), 0);
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=40")), presenze);

    // Editing matchday 1 with "Ok, no inc." deletes its matches; its block is drawn again.
    e.rispondi("btnNulla");
    e.finestra->grdCal->refresh();
    const QModelIndex mod = e.finestra->grdCal->model()->index(0, 1);
    QTest::mouseClick(e.finestra->grdCal->viewport(), Qt::LeftButton, {},
                      e.finestra->grdCal->visualRect(mod).center());
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=1")), 0);
    EXPECT_TRUE(e.g().GetText(1, 2).trimmed().isEmpty());
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=1")), presenze);

    // Removing asks first: No keeps, Yes removes the last only.
    e.s.f.ui.clear();
    e.s.f.ui.queueAnswer(ui::Answer::No);
    QTest::mouseClick(e.finestra->btnRim, Qt::LeftButton);
    EXPECT_EQ(e.s.f.ui.texts().value(0), QStringLiteral("Vuoi davvero eliminare la giornata 40?"));
    EXPECT_EQ(UltimaGiornataDiA(db), 40);
    e.s.f.ui.queueAnswer(ui::Answer::Yes);
    QTest::mouseClick(e.finestra->btnRim, Qt::LeftButton);
    EXPECT_EQ(UltimaGiornataDiA(db), 39);
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=40")), 0);

    // Annulla rolls every change back.
    QTest::mouseClick(e.finestra->findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    EXPECT_EQ(db.ProfonditaTransazioni(), e.profondita);
    EXPECT_EQ(UltimaGiornataDiA(db), 38);
    EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE Giornata=1")), 10);
}

TEST(frmCalendarioATest, NoMatchdayAfter255)
{
    Editor e;
    e.s.db().archiveHandle().Execute(QStringLiteral("INSERT INTO GiornataDiA (Giornata, Giocata) VALUES (255, False)"));
    QTest::mouseClick(e.finestra->btnAgg, Qt::LeftButton);
    EXPECT_EQ(e.s.f.ui.texts(), QStringList{AvvisoTroppeGiornate()});
    EXPECT_EQ(UltimaGiornataDiA(e.s.db()), 255);
}

TEST(frmCalendarioATest, ImportThenAnnullaOrOkAndAFailedImport)
{
    TempDir cartella;
    const QString file = cartella.file(QStringLiteral("CalendarioA2011.mdb"));
    for (bool ok : {false, true}) {
        Editor e;
        LeagueDb &db = e.s.db();
        // The first matchday alone, replacing every stored match.
        ScriviCalendario(e.s.f.engine, file, CalendarioAndataRitorno(20).mid(0, 10));
        e.s.f.ui.queueFile(file);
        e.s.f.ui.queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(e.finestra->btnImporta, Qt::LeftButton);
        EXPECT_TRUE(e.finestra->CalendarioImportato());
        EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM IncontraInA")), 10);
        QTest::mouseClick(e.finestra->findChild<QPushButton *>(QLatin1String(ok ? "btnOk" : "btnAnnulla")), Qt::LeftButton);
        EXPECT_EQ(db.ProfonditaTransazioni(), e.profondita);
        EXPECT_EQ(contaArchivio(db, QStringLiteral("SELECT Count(*) FROM IncontraInA")), ok ? 10 : 380);
    }

    // A file that is no calendar: the message, nothing imported; a cancelled choice: nothing.
    Editor e;
    e.s.f.ui.queueFile(cartella.write(QStringLiteral("rotto.mdb"), QByteArray("non un archivio")));
    QTest::mouseClick(e.finestra->btnImporta, Qt::LeftButton);
    EXPECT_FALSE(e.finestra->CalendarioImportato());
    EXPECT_TRUE(e.s.f.ui.texts().contains(QStringLiteral("L'archivio fornito non è valido o non è corretto.")));
    QTest::mouseClick(e.finestra->btnImporta, Qt::LeftButton);
    EXPECT_FALSE(e.finestra->CalendarioImportato());
}

} // namespace qvr::test
