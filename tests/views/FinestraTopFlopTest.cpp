// The Top & Flop window and its options dialog on the season, driven through their controls.
#include "db/archive/StatisticsTables.h"
#include "db/records/StatisticsRecords.h"
#include "db/settings/LeagueOptions.h"
#include "platform/dao/Dao.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/BordoColonna.h"
#include "tests/support/CelleLette.h"
#include "tests/support/FileAlterati.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "views/gui/CampoUndici.h"
#include "views/gui/frmOpzioniTop11.h"
#include "views/gui/frmTopFlop.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace qvr::test {

namespace {

// Stands in for the services the window calls and keeps a log of the player cards asked for, so
// that a test can compare whole lists of requests.
class ServiziSchede : public ServiziDiProva
{
public:
    // A request without an id is logged as 0, so it still lengthens the list instead of passing
    // unnoticed. No card is built, hence the null result.
    VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &, std::optional<qint32> id,
                                         std::optional<qint32>) override
    {
        schede << id.value_or(0);
        return nullptr;
    }
    QList<qint32> schede;
};

// Holds one season and at most one window on it. The window is declared last and therefore
// destroyed first, while the season, the saved placements, the services and the lambdas' captured
// fixture still exist.
class FinestraTopFlop : public ::testing::Test
{
protected:
    // The placements are built from the season's data folder, so the season has to stay declared
    // before them.
    FinestraTopFlop()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
    {
    }

    // Builds and shows the window. With nuova the "***" written after show() makes it load as a
    // new window; with false the test drives the loading itself. The returned reference dies with
    // the window, so a test that resets or reopens it must take a new one.
    frmTopFlop &apri(bool nuova = true)
    {
        AmbienteTopFlop a{stagione.db(), stagione.f.competizioni, &posizioni};
        // The shirt size is kept in the fixture rather than in the window, so it outlives a closed
        // window.
        a.caricaDimensione = [this] { return dimensioneSalvata; };
        a.salvaDimensione = [this](qint16 d) { dimensioneSalvata = d; };
        // Runs the test's script on the options dialog in place of a user. The dialog is only lent
        // for the call, so a script must read and click everything before it returns.
        a.mostraOpzioni = [this](QDialog &d) {
            if (nelDialogo)
                nelDialogo(d);
        };
        finestra = std::make_unique<frmTopFlop>(servizi, a);
        finestra->setTag(QStringLiteral("3"));
        finestra->show();
        if (nuova)
            finestra->txtStart()->setText(QStringLiteral("***"));
        return *finestra;
    }
    // Finds a child by object name. ASSERT cannot be used in a function that returns a value, so a
    // missing child is recorded with its name and null is returned.
    template <typename W>
    W *c(const char *nome)
    {
        W *w = finestra->findChild<W *>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QString pulsanteTipo() { return c<QPushButton>("btnTipo")->text(); }
    // Reads the matchday range back from the database, so the tests check what was stored and not
    // what the controls show.
    cStatisticheTopFlopInfo info()
    {
        cStatisticheTopFlopInfo i;
        LeggiStatisticheTopFlopInfo(stagione.db(), i);
        return i;
    }

    Season stagione;
    SmartDialogs posizioni;
    ServiziSchede servizi;
    qint16 dimensioneSalvata = 0;
    std::function<void(QDialog &)> nelDialogo;
    std::unique_ptr<frmTopFlop> finestra;
};

} // namespace

TEST_F(FinestraTopFlop, NewWindowShowsTheSeasonAndTheTypesCycle)
{
    frmTopFlop &f = apri();
    EXPECT_EQ(f.txtTipo()->text(), QStringLiteral("1"));
    EXPECT_EQ(pulsanteTipo(), QStringLiteral("&Lega"));
    EXPECT_EQ(info().GiornataDa, 1);
    // The season type runs to the last matchday of the calendar, not to the last one played.
    EXPECT_EQ(info().GiornataA, stagione.archivio.giornate);
    const grid::Grid &titolari = f.grdTTit()->grid();
    ASSERT_EQ(titolari.MaxRows(), 11);
    // GetText takes the column first and then the row; row 0 is the header and players start at
    // row 1.
    EXPECT_EQ(titolari.GetText(2, 0), QStringLiteral("Nome (Squadra)"));
    EXPECT_EQ(titolari.GetText(1, 1), QStringLiteral("P"));
    // The hidden column 6 carries the player's id, which the double click test reads.
    EXPECT_TRUE(titolari.isColHidden(6));
    EXPECT_EQ(f.grdTRis()->grid().MaxRows(), 13);
    EXPECT_FALSE(c<QLabel>("lblTTot")->text().isEmpty());
    // The pitch: names under the shirts, the club after the value.
    EXPECT_FALSE(c<QLabel>("lblT1")->text().isEmpty());
    EXPECT_TRUE(c<QLabel>("lblTn1")->text().endsWith(QLatin1Char(')')));
    EXPECT_FALSE(c<QComboBox>("cmbGiornata")->isVisible());

    // Lega -> Serie di giornate: the first and the last entry.
    QTest::mouseClick(c<QPushButton>("btnTipo"), Qt::LeftButton);
    EXPECT_EQ(pulsanteTipo(), QStringLiteral("&Serie di giornate"));
    QComboBox *da = c<QComboBox>("cmbDa");
    QComboBox *a = c<QComboBox>("cmbA");
    EXPECT_TRUE(da->isVisible());
    EXPECT_EQ(da->currentIndex(), 0);
    EXPECT_EQ(a->currentIndex(), a->count() - 1);
    EXPECT_EQ(info().GiornataDa, da->currentData().toInt());
    EXPECT_EQ(info().GiornataA, a->currentData().toInt());

    // -> Giornata: the first entry of the last played matchday.
    QTest::mouseClick(c<QPushButton>("btnTipo"), Qt::LeftButton);
    QComboBox *giornata = c<QComboBox>("cmbGiornata");
    EXPECT_EQ(pulsanteTipo(), QStringLiteral("&Giornata"));
    EXPECT_TRUE(giornata->isVisible());
    EXPECT_FALSE(da->isVisible());
    // The entry's data holds the matchday number, while its index is only a place in the list.
    EXPECT_EQ(giornata->currentData().toInt(), stagione.archivio.giornateGiocate);
    EXPECT_EQ(info().GiornataA, stagione.archivio.giornateGiocate);

    // A series running backwards is refused; the statistics stay.
    c<QAction>("ID_SeriediGiornate")->trigger();
    EXPECT_EQ(f.txtTipo()->text(), QStringLiteral("2"));
    // Earlier messages are dropped so that the refusal found below can only come from the next two
    // changes.
    stagione.f.ui.clear();
    da->setCurrentIndex(da->count() - 1);
    // With the start on the last entry, moving the end to the first one reverses the range.
    a->setCurrentIndex(0);
    EXPECT_TRUE(stagione.f.ui.texts().contains(kSerieRovesciata));
    // The stored end is still the last matchday, so the refused range was not written over it.
    EXPECT_EQ(info().GiornataA, stagione.archivio.giornate);

    // A reload goes back to the season.
    f.txtStart()->setText(QStringLiteral("0.5"));
    EXPECT_EQ(f.txtTipo()->text(), QStringLiteral("1"));
    // The season type uses no range, so the end list is left with no entry selected.
    EXPECT_EQ(a->currentIndex(), -1);
    EXPECT_EQ(info().GiornataDa, 1);
}

TEST_F(FinestraTopFlop, RestoredWindowWaitsForTheManager)
{
    frmTopFlop &f = apri(false);
    // The lock goes on before any field is filled. While it is on, the changes of text load
    // nothing, which the empty grid and the empty button caption show.
    f.chkLockEvents()->setChecked(true);
    f.txtStart()->setText(QStringLiteral("***"));
    f.txtTipo()->setText(QStringLiteral("0"));
    EXPECT_EQ(f.grdTTit()->grid().MaxRows(), 0);
    EXPECT_TRUE(pulsanteTipo().isEmpty());
    // The manager restores the type, then refreshes.
    f.txtTipo()->setText(QStringLiteral("1"));
    // The explicit refresh loads the data even though the lock is still on, and it uses the type
    // set just before.
    f.AggiornaDati();
    EXPECT_EQ(f.grdTTit()->grid().MaxRows(), 11);
    f.chkLockEvents()->setChecked(false);
    // The doubled ampersand is how Qt writes a literal one in texts where a single one marks a
    // shortcut key.
    EXPECT_EQ(servizi.voci.value(servizi.voci.size() - 1), QStringLiteral("Top && Flop"));
}

TEST_F(FinestraTopFlop, DoubleClickOpensThePlayerCard)
{
    frmTopFlop &f = apri();
    const qint32 id = f.grdTTit()->grid().GetText(6, 2).toInt();
    // The signal carries column and row. Row 2 is a player and must open a card; row 0 in the next
    // line is the header and must add nothing, so the list ends with exactly one id.
    emit f.grdTTit()->DblClick(2, 2);
    emit f.grdFRis()->DblClick(2, 0);
    ASSERT_EQ(servizi.schede, QList<qint32>{id});
    // Row 1 is the goalkeeper, so row 2 is the first player of the second role: role 2, place 1,
    // both counted from one.
    EXPECT_EQ(id, f.top().giocatori[2][1].ID);
}

TEST_F(FinestraTopFlop, OptionsDialogStoresAndRecomputes)
{
    frmTopFlop &f = apri();
    // The first use shows the defaults; choosing a formation turns the search off.
    QStringList viste;
    // Runs inside the click on btnImpostaT below. It notes the values first and changes them
    // afterwards, so viste holds what the dialog showed on opening.
    nelDialogo = [&viste](QDialog &d) {
        auto *modulo = d.findChild<QComboBox *>(QStringLiteral("cmbModulo"));
        viste << modulo->currentText() << d.findChild<QComboBox *>(QStringLiteral("cmbAff"))->currentText()
              << QString::number(d.findChild<QCheckBox *>(QStringLiteral("chkMigliore"))->isChecked());
        modulo->setCurrentIndex(modulo->findText(QStringLiteral("4 - 4 - 2")));
        // An emptied reserve field counts as its default, so the option is expected to read 4 and
        // not 0.
        d.findChild<QLineEdit *>(QStringLiteral("txtRisD"))->clear();
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    };
    QTest::mouseClick(c<QPushButton>("btnImpostaT"), Qt::LeftButton);
    EXPECT_EQ(viste, (QStringList{"4 - 3 - 3", "Non escludere", "1"}));
    EXPECT_EQ(GetOpzione(stagione.db(), QStringLiteral("Top11Migliore"), 1), QStringLiteral("0"));
    EXPECT_EQ(GetOpzione(stagione.db(), QStringLiteral("Top11RisD"), QStringLiteral("4")), QStringLiteral("4"));
    // The counts go by role from the goalkeeper: 1 + 4 + 4 + 2 = 11. The options were opened from
    // the Top side, yet the Flop team takes the same formation.
    EXPECT_EQ(f.top().modulo, (ConteggiRuoli{1, 4, 4, 2}));
    EXPECT_EQ(f.flop().modulo, (ConteggiRuoli{1, 4, 4, 2}));
    EXPECT_TRUE(f.picFormT()->isVisible());

    // Annulla changes nothing.
    const QString totale = c<QLabel>("lblFTot")->text();
    nelDialogo = [](QDialog &d) {
        d.findChild<QComboBox *>(QStringLiteral("cmbOrdine"))->setCurrentIndex(1);
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    };
    QTest::mouseClick(c<QPushButton>("btnImpostaF"), Qt::LeftButton);
    EXPECT_EQ(c<QLabel>("lblFTot")->text(), totale);
    EXPECT_EQ(GetOpzione(stagione.db(), QStringLiteral("Top11Ordine"), 0), QStringLiteral("0"));
}

// Drives the dialog directly, without showing it, to check how it corrects values and how its
// boxes depend on each other.
TEST_F(FinestraTopFlop, DialogRules)
{
    apri(false);
    frmOpzioniTop11 d(stagione.db(), posizioni, stagione.f.ui);
    OpzioniTop11 o;
    o.MinAff = 33; // not one of the list's values
    o.Modulo = 40; // outside the formation list
    // The two unlisted values are treated differently: the percentage leaves its list unselected,
    // while the formation falls back on 4 - 3 - 3.
    d.imposta(o);
    auto *aff = d.findChild<QComboBox *>(QStringLiteral("cmbAff"));
    EXPECT_EQ(aff->currentIndex(), -1);
    EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("cmbModulo"))->currentText(), QStringLiteral("4 - 3 - 3"));
    // With the second argument true the same unlisted 33 is replaced by the default entry.
    d.imposta(o, true);
    EXPECT_EQ(aff->currentText(), QStringLiteral("Non escludere"));
    aff->setCurrentIndex(aff->findText(QStringLiteral("100 %")));
    EXPECT_EQ(d.scelta().MinAff, 100);

    auto *tesserati = d.findChild<QCheckBox *>(QStringLiteral("chkTesserati"));
    auto *liberi = d.findChild<QCheckBox *>(QStringLiteral("chkLiberi"));
    // At least one of the two boxes stays ticked. Clearing liberi is allowed while tesserati is
    // on; clearing tesserati as well ticks liberi again, and clearing liberi once more brings
    // tesserati back.
    QTest::mouseClick(liberi, Qt::LeftButton);
    EXPECT_FALSE(liberi->isChecked());
    QTest::mouseClick(tesserati, Qt::LeftButton);
    EXPECT_FALSE(tesserati->isChecked());
    EXPECT_TRUE(liberi->isChecked());
    QTest::mouseClick(liberi, Qt::LeftButton);
    EXPECT_TRUE(tesserati->isChecked());

    auto *migliore = d.findChild<QCheckBox *>(QStringLiteral("chkMigliore"));
    auto *solo = d.findChild<QCheckBox *>(QStringLiteral("chkMiglioreSolo"));
    // Choosing a formation by hand unticks the search for the best one, and chkMiglioreSolo can be
    // used only while that search is on.
    d.findChild<QComboBox *>(QStringLiteral("cmbModulo"))->setCurrentIndex(0);
    EXPECT_FALSE(migliore->isChecked());
    EXPECT_FALSE(solo->isEnabled());
    QTest::mouseClick(migliore, Qt::LeftButton);
    EXPECT_TRUE(solo->isEnabled());

    // Empty reserve fields give the defaults, 0 stays 0; letters are not taken.
    auto *risP = d.findChild<QLineEdit *>(QStringLiteral("txtRisP"));
    auto *risA = d.findChild<QLineEdit *>(QStringLiteral("txtRisA"));
    risP->clear();
    risA->setText(QStringLiteral("0"));
    QTest::keyClicks(risA, QStringLiteral("-x"));
    EXPECT_EQ(risA->text(), QStringLiteral("0"));
    // The field holds four characters: after the 0 already there, three of the five nines fit,
    // giving "0999".
    QTest::keyClicks(risA, QStringLiteral("99999"));
    EXPECT_EQ(risA->text(), QStringLiteral("0999"));
    risA->setText(QStringLiteral("0"));
    // The cleared first field gives 1, the two untouched ones keep 4, and the typed 0 is a real
    // choice that no default replaces.
    EXPECT_EQ(d.scelta().Riserve, (std::array<qint16, 4>{1, 4, 4, 0}));
}

TEST_F(FinestraTopFlop, SizeButtonsStepWithinBounds)
{
    frmTopFlop &f = apri();
    auto *piu = c<QPushButton>("btnSizeAumenta");
    auto *meno = c<QPushButton>("btnSizeDiminuisci2");
    EXPECT_EQ(c<QLabel>("lblT1")->font().pointSize(), 8);
    EXPECT_EQ(c<QLabel>("lblTn1")->font().pointSize(), 6);
    // More clicks than needed, so that the last ones press against the upper bound of 20; the
    // twelve below do the same at the lower bound of 2.
    for (int k = 0; k < 8; ++k)
        QTest::mouseClick(piu, Qt::LeftButton);
    EXPECT_EQ(f.dimensioneMagliette(), 20);
    // The new size has also gone out through salvaDimensione, not just into the window.
    EXPECT_EQ(dimensioneSalvata, 20);
    EXPECT_EQ(c<QLabel>("imgT1")->width(), 80);
    for (int k = 0; k < 12; ++k)
        QTest::mouseClick(meno, Qt::LeftButton);
    EXPECT_EQ(f.dimensioneMagliette(), 2);
    EXPECT_EQ(c<QLabel>("lblT1")->font().pointSize(), 2);
    // The font under the shirt is smaller than the one on it, 6 beside 8, but it stops at 1
    // because Qt needs a point size above zero.
    EXPECT_EQ(c<QLabel>("lblTn1")->font().pointSize(), 1);
}

TEST_F(FinestraTopFlop, PitchPlacesAndTabs)
{
    frmTopFlop &f = apri();
    // A fixed size gives the pitches room before their positions are compared.
    f.resize(900, 640);
    auto *schede = c<QTabWidget>("SSActiveTabs1");
    CampoUndici *t = f.picFormT();
    CampoUndici *fl = f.picFormF();
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(fl->isVisible());
    schede->setCurrentIndex(2);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(fl->isVisible());
    // On the third tab the pitches stand side by side, 4 pixels apart; on the second the Flop
    // pitch moves into the place of the hidden Top one.
    EXPECT_EQ(fl->x(), t->x() + t->width() + 4);
    schede->setCurrentIndex(1);
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(fl->x(), t->x());

    // Shirts centred on their places, names right under them.
    ASSERT_TRUE(t->Disegna(4, 4, 2, 8));
    const QLabel *maglia = t->maglia(2);
    // Places are fractions of the pitch, so they follow its size. On a pitch 400 wide the centre
    // belongs at 112.4; a shirt 30 wide at x 97 has its centre at 112, and the tolerance of 1
    // covers such rounding.
    EXPECT_NEAR(maglia->x() + maglia->width() / 2.0, 0.281 * t->width(), 1);
    EXPECT_NEAR(maglia->y() + maglia->height() / 2.0, 0.736 * t->height(), 1);
    EXPECT_NEAR(t->nome(2)->x() + t->nome(2)->width() / 2.0, 0.281 * t->width(), 1);
    EXPECT_EQ(t->nome(2)->y(), maglia->y() + maglia->height());
    EXPECT_EQ(t->valore(2)->y(), t->nome(2)->y() + t->nome(2)->height());
    // Shirt 11 lies near the top edge and shirt 2 well below the middle, so the team plays up the
    // screen.
    EXPECT_NEAR(t->maglia(11)->y() + t->maglia(11)->height() / 2.0, 0.083 * t->height(), 1);
    // Counts that do not make ten leave the pitch as it was.
    const QPoint prima = t->maglia(5)->pos();
    // 4 + 4 + 3 is 11 outfield players. The counts are refused before any shirt moves, as the
    // unchanged position shows.
    EXPECT_FALSE(t->Disegna(4, 4, 3, 8));
    EXPECT_EQ(t->maglia(5)->pos(), prima);
}

TEST_F(FinestraTopFlop, NoPlayedMatchdayClosesTheWindow)
{
    // Has to run before the window opens, because the check for a played matchday is made while it
    // loads.
    stagione.db().archiveHandle().Execute(QStringLiteral("UPDATE GiornataDiA SET Giocata=False;"));
    frmTopFlop &f = apri();
    EXPECT_TRUE(stagione.f.ui.texts().contains(QStringLiteral(
        "Per poter visualizzare la finestra di Top & Flop è necessario che almeno una giornata sia stata giocata.")));
    // The window is closed but still owned by the fixture, so it can be asked whether it is
    // visible.
    EXPECT_FALSE(f.isVisible());
}

} // namespace qvr::test

namespace qvr::test {

// A team of 50 characters owning a player of the Top 11: the owners' column "Tess" ends inside
// the grid, each owner reading whole or as its beginning ending in "…" with the whole text as
// tip, and so it stays once the user drags the names' column left of it wider, after F5 and
// after the window is opened again with its widths.
TEST_F(FinestraTopFlop, TheOwnersColumnEndsInsideTheGridAlsoAfterTheColumnBeforeItIsDraggedWider)
{
    frmTopFlop &primo = apri();
    const grid::Grid &g = primo.grdTTit()->grid();
    int riga = 0;
    // Stops at the first row with an owner; riga stays 0 when there is none, and the assertion
    // below ends the test.
    for (int r = 1; r <= g.MaxRows() && riga == 0; ++r)
        if (!g.GetText(4, r).trimmed().isEmpty())
            riga = r;
    ASSERT_GT(riga, 0);
    // A cell can list several owners separated by commas; the first one is enough.
    const QString proprietario = g.GetText(4, riga).split(QStringLiteral(", ")).first().trimmed();
    // The place of the name in the league's list is also the place of the team's database id, used
    // in the update below. An unknown name gives -1 and stops the test.
    const qsizetype k = Season::lega().squadre.indexOf(proprietario);
    ASSERT_GE(k, 0) << qPrintable(proprietario);
    const QString lungo = QStringLiteral("Polisportiva Intercomunale Valdarno Superiore Unit");
    stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome = '%1' WHERE ID = %2;")
                                             .arg(lungo)
                                             .arg(stagione.squadre.squadre.at(k)));
    // Goes through finestra at each call, because the window is replaced during the test and the
    // references taken at the start no longer hold.
    const auto controlla = [&](const char *quando) {
        SCOPED_TRACE(quando);
        // Lets pending layout and resize events finish, since the widths are measured right after.
        QApplication::processEvents();
        grid::GridView *vista = finestra->grdTTit();
        ASSERT_TRUE(vista->grid().GetText(4, riga).contains(lungo));
        // The view counts columns from 0 and the grid from 1, so view column 3 is grid column 4.
        // Its left edge plus its width must not pass the visible area.
        EXPECT_LE(vista->columnViewportPosition(3) + vista->columnWidth(3), vista->viewport()->width());
        const QStringList nonLetti = TestiNonLetti(vista, Accorciati::ConSuggerimento);
        EXPECT_TRUE(nonLetti.isEmpty()) << qPrintable(nonLetti.join(u'\n'));
    };
    // The open window was filled with the old name; a new one reads the long name from the
    // database.
    finestra.reset();
    apri();
    controlla("opened");

    grid::GridView *vista = finestra->grdTTit();
    // The free space right of the owners' column plus 40 pixels. If the area is 500 wide and the
    // column ends at 480, the drag is 60, which would push the end to 540 unless the grid makes up
    // for it.
    const int oltre = vista->viewport()->width() - (vista->columnViewportPosition(3) + vista->columnWidth(3)) + 40;
    TrascinaBordoColonna(vista, 2, oltre);
    ASSERT_TRUE(vista->columnSizedByUser(2));
    controlla("dragged");
    QTest::keyClick(finestra.get(), Qt::Key_F5);
    controlla("F5");
    // The widths are saved while the window still exists. The placements belong to the fixture, so
    // the next window finds them there.
    WidgetPlacement posto(finestra.get());
    posizioni.SalvaGriglieForm(posto);
    finestra.reset();
    apri();
    // Shows that the dragged width was restored, so the last check does not merely repeat the one
    // on default widths.
    ASSERT_TRUE(finestra->grdTTit()->columnSizedByUser(2));
    controlla("opened again");
}

// Statistics the engine cannot read (their table gone from the archive) are said by the shared
// error report, as every window says a failure of the engine; and so again once the window is
// closed and opened anew.
TEST_F(FinestraTopFlop, StatisticsTheEngineCannotReadAreSaidByTheSharedReport)
{
    EseguiSenzaRegole(stagione.db().archiveHandle().Name(), "DROP TABLE StatisticheTesserato;");
    ui::ScriptedUi &ui = stagione.f.ui;
    for (const char *quando : {"opened", "opened again"}) {
        // Emptied on each pass, so the count of one box below belongs to this opening alone and a
        // report shown only the first time would fail the second pass.
        ui.clear();
        // Does nothing on the first pass, when there is no window yet; on the second it closes the
        // old one before the new one is built.
        finestra.reset();
        apri();
        // Must stop the test on a wrong count, because first() needs a list that is not empty.
        ASSERT_EQ(ui.boxes().size(), 1) << quando;
        const ui::Box &box = ui.boxes().first();
        EXPECT_EQ(box.title.toStdString(), "Errore rilevato") << quando << ": " << box.text.toStdString();
        // The space after the number keeps a longer one, such as 30781, from matching.
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Errore numero 3078 "))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral(" nel modulo AggiornaDati alla linea 0.")))
            << box.text.toStdString();
    }
}

} // namespace qvr::test
