// The standings window on the season, driven through its controls.
#include "db/fixtures/Matches.h"
#include "db/records/FixtureRecords.h"
#include "engine/standings/ClassificheLega.h"
#include "engine/standings/ColonneClassifica.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/GraficoClassifica.h"
#include "views/gui/frmClassifica.h"
#include "views/gui/frmSelezioneColonne.h"
#include "views/standings/GraficiClassifica.h"
#include "views/standings/GrigliaClassifica.h"
#include "tests/support/MedieAMeta.h"
#include "tests/views/FinestraClassificaSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <tuple>

namespace qvr::test {

namespace {

// Opens the standings window on a season built afresh for each test, with placements and
// window-list entries going to test doubles, and drives it by writing to its controls and reading
// back grid, chart, column file and entries. A test prepares the league first, then calls apri(),
// because the start text makes the window compute at once and later changes to the database show
// only after a recompute. The controls are found by object name, so those names are part of what
// the tests rely on. The window borrows the database, the placement memory and the services, which
// must all outlive it.
class FinestraClassifica : public ::testing::Test
{
protected:
    // posizioni takes its folder from stagione, which works because members are built in the order
    // of their declaration and stagione comes first.
    FinestraClassifica()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
    {
    }

    // Builds the window and, unless nuova is false, starts it as a new one. With false it is shown
    // but not started, its lists still empty, which is the state a saved view is put back into. A
    // second call would replace the window and leave pointers from c() dangling.
    frmClassifica &apri(bool nuova = true)
    {
        finestra = std::make_unique<frmClassifica>(servizi, AmbienteViste{stagione.db(), &posizioni});
        finestra->setTag(QStringLiteral("1"));
        // Shown before anything is checked: a child's isVisible() is true only while its window is
        // shown too, so the tests on which filters appear depend on this.
        finestra->show();
        // The start is a text written to a control: this exact value makes the window fill its
        // lists and compute.
        if (nuova)
            finestra->txtStart()->setText(QStringLiteral("***VAI***"));
        return *finestra;
    }

    // Searches all descendants for a control with this object name and this type. A wrong name or
    // type fails the expectation with the name in the message, but an EXPECT does not end the test
    // and the result is then null.
    template <typename W>
    W *c(const char *nome) const
    {
        W *w = finestra->findChild<W *>(QLatin1String(nome));
        EXPECT_TRUE(w) << nome;
        return w;
    }
    QString tipo() const { return c<QLineEdit>("txtTipo")->text(); }
    grid::Grid &griglia() { return finestra->grid(); }
    QString fileColonne() const { return FileColonneClassifica(stagione.f.cartellaDati); }

    // The order matters: posizioni is built from stagione, and finestra, declared last, is
    // destroyed first, while the database, placements and services it uses still exist.
    Season stagione;
    SmartDialogs posizioni;
    ServiziDiProva servizi;
    std::unique_ptr<frmClassifica> finestra;
};

} // namespace

TEST_F(FinestraClassifica, NewWindowShowsTheFirstCompetition)
{
    frmClassifica &f = apri();
    EXPECT_EQ(tipo(), QStringLiteral("0"));
    EXPECT_EQ(c<QPushButton>("btnTipo")->text(), QStringLiteral("&Competizioni"));
    EXPECT_FALSE(c<QPushButton>("btnTipo")->icon().isNull());
    EXPECT_TRUE(c<QComboBox>("cmbComp")->isVisible());
    EXPECT_FALSE(c<QComboBox>("cmbGir")->isVisible());
    EXPECT_EQ(c<QComboBox>("cmbComp")->currentIndex(), 0);
    // MaxRows leaves out the header row 0, so it equals the number of teams. GetText takes the
    // column first: (0, 1) is the row header of the first team.
    EXPECT_EQ(griglia().MaxRows(), Season::kSquadre);
    EXPECT_TRUE(griglia().Visible());
    EXPECT_EQ(griglia().GetText(0, 1), QStringLiteral("1"));
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Classifica: Campionato"));
    // The type tools follow the lists.
    for (const char *id : {"ID_Competizioni", "ID_Gironi", "ID_Giornate", "ID_SeriediGiornate"})
        EXPECT_TRUE(c<QAction>(id)->isEnabled()) << id;
    // Each start shows the first chart, one line per team.
    EXPECT_EQ(c<QComboBox>("cmbTipoGrafico")->currentIndex(), 0);
    EXPECT_EQ(f.findChild<GraficoClassifica *>(QStringLiteral("graph"))->dati().serie.size(), Season::kSquadre);
    // Default columns: all but bonus/malus and the two ID columns.
    EXPECT_FALSE(griglia().isColHidden(1));
    // Hidden columns keep their text: column 32 holds the team's ID, and other tests find a team's
    // row by reading it there.
    EXPECT_TRUE(griglia().isColHidden(32));
    EXPECT_TRUE(griglia().isColHidden(33));
    EXPECT_TRUE(griglia().isColHidden(34));
}

// Computes each standings table twice, once through the window and once by calling the engine
// directly on the same database, and compares all cells, headers included. The selection is read
// from the window, so this proves that the grid agrees with the selection, not that the selection
// is the one the lists intend.
TEST_F(FinestraClassifica, GridEqualsTheEnginesForEveryTypeAndGroup)
{
    frmClassifica &f = apri();
    LeagueDb &db = stagione.db();
    // The ASSERT here leaves just this lambda, so the loops go on with the next entry after a
    // failure.
    const auto confronta = [&](const char *dove) {
        const std::optional<SelezioneClassifica> s = f.selezione();
        ASSERT_TRUE(s) << dove;
        grid::Grid atteso;
        PreparaGrigliaClassifica(atteso);
        const bool ok = s->intervallo
                            ? MostraClassificaGironeIntervallo(db, s->idCompetizione, s->idGirone, atteso, s->prima,
                                                               s->ultima, true)
                            : MostraClassificaGirone(db, s->idCompetizione, s->idGirone, atteso, true);
        // When the engine has no standings to show, the grid must be hidden, and its cells are
        // then not compared.
        EXPECT_EQ(griglia().Visible(), ok) << dove;
        if (ok) {
            EXPECT_EQ(celle(griglia()), celle(atteso)) << dove << " girone " << s->idGirone << " " << s->prima;
        }
    };
    auto *comp = c<QComboBox>("cmbComp");
    // Index 0 is already current after the start and setting it again emits no change, so the
    // first pass compares the grid that the start itself computed.
    for (int i = 0; i < comp->count(); ++i) {
        comp->setCurrentIndex(i);
        confronta("competizione");
    }
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("1"));
    auto *gir = c<QComboBox>("cmbGir");
    for (int i = 0; i < gir->count(); ++i) {
        gir->setCurrentIndex(i);
        confronta("girone");
    }
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("2"));
    auto *giornata = c<QComboBox>("cmbGiornata");
    for (int i = 0; i < giornata->count(); ++i) {
        giornata->setCurrentIndex(i);
        confronta("giornata");
    }
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("3"));
    auto *da = c<QComboBox>("cmbDa");
    auto *a = c<QComboBox>("cmbA");
    // Each series spans ten entries and overlaps the one before: in lists of 20 entries the
    // indexes are 0 to 9, 7 to 16 and 14 to 19, the end held to the last entry. As the step of 7
    // is less than the span, moving the start first never puts it past the old end: it goes to 7
    // while the end is still at 9.
    for (int i = 0; i < da->count(); i += 7) {
        da->setCurrentIndex(i);
        a->setCurrentIndex(std::min(a->count() - 1, i + 9));
        confronta("serie");
    }
}

// A series of matchdays, approximation off: each cell is its value rounded at the third decimal
// as a person rounds it, halves away from zero. A total stored as 9.689499999999997, a few
// binary steps below the half, is 9.6895 written with fifteen digits and so 9.690 wherever it
// shows (the opponent's mean, the lowest and highest total), and 65.0015 is 65.002.
TEST_F(FinestraClassifica, ASeriesShowsItsCellsRoundedOnTheirDecimalValue)
{
    stagione.db().ApprossimaLega = false;
    const auto [id, casa, fuori] = stagione.incontriGiornata(1).first();
    cIncontro m;
    // The whole record is read before the two totals are changed, so that writing it back keeps
    // the other fields. This must come before apri(), which computes from the stored match.
    m.ID = id;
    ASSERT_TRUE(LeggiIncontro(stagione.db(), m));
    m.TotCasa = 65.0015;
    m.TotFuori = 9.689499999999997;
    ASSERT_TRUE(AggiornaIncontro(stagione.db(), m));
    apri();
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("3"));
    // First and last are the same matchday, so each team has one match and its mean, lowest and
    // highest total are all that one total. This lets the expected cells be read straight off the
    // two values stored above.
    c<QComboBox>("cmbDa")->setCurrentIndex(0);
    c<QComboBox>("cmbA")->setCurrentIndex(0);
    const std::optional<SelezioneClassifica> s = finestra->selezione();
    ASSERT_TRUE(s && s->intervallo && s->prima == 1 && s->ultima == 1);
    grid::Grid &g = griglia();
    // Finds a team's row by the ID in hidden column 32. For a team not listed it records a failure
    // and returns row 1, so the reads that follow still have a row to look at.
    const auto riga = [&](qint32 squadra) {
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(32, r).toInt() == squadra)
                return r;
        ADD_FAILURE() << "team " << squadra << " not listed";
        return 1;
    };
    // TMed 25, TMin 26, TMax 27, TAvv 29.
    const int h = riga(casa), a = riga(fuori);
    // The home team's opponent is the away team, so its TAvv is the away total 9.6895, and the
    // away team's TAvv is the home total 65.0015. The same two numbers come back as each team's
    // own lowest total.
    EXPECT_EQ(g.GetText(29, h), QStringLiteral("9,690"));
    EXPECT_EQ(g.GetText(26, a), QStringLiteral("9,690"));
    EXPECT_EQ(g.GetText(27, a), QStringLiteral("9,690"));
    EXPECT_EQ(g.GetText(29, a), QStringLiteral("65,002"));
    EXPECT_EQ(g.GetText(26, h), QStringLiteral("65,002"));
}

// A season whose opponents' means end in a decimal half that the binary sums hold a hair below:
// the championship's standings, and those of the series of all its matchdays, show them
// rounded up, as the user works them out by hand (PAvv 24, TAvv 29).
TEST_F(FinestraClassifica, MeansEndingInADecimalHalfShowRoundedUp)
{
    // Changes the season's results, so it has to run before the window opens and computes.
    const MedieAMeta medie = ConMedieAMeta(stagione);
    // Makes sure the case is the hard one: the stored means lie below the half, so rounding the
    // binary value would give 67,977 and 66,442 where 67,978 and 66,443 are expected.
    ASSERT_LT(medie.mediaParziali, 67.9775);
    ASSERT_LT(medie.mediaTotali, 66.4425);
    apri();
    // Checks the one row of the team concerned and returns; reaching the end of the loop means the
    // team is missing, which must fail rather than pass unchecked.
    const auto mostra = [&](const char *dove) {
        grid::Grid &g = griglia();
        for (int r = 1; r <= g.MaxRows(); ++r) {
            if (g.GetText(32, r).toInt() != medie.squadra)
                continue;
            EXPECT_EQ(g.GetText(24, r), QStringLiteral("67,978")) << dove;
            EXPECT_EQ(g.GetText(29, r), QStringLiteral("66,443")) << dove;
            return;
        }
        ADD_FAILURE() << dove << ": team " << medie.squadra << " not listed";
    };
    ASSERT_EQ(servizi.voci.last(), QStringLiteral("Classifica: Campionato"));
    mostra("competizione");
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("3"));
    c<QComboBox>("cmbDa")->setCurrentIndex(0);
    c<QComboBox>("cmbA")->setCurrentIndex(c<QComboBox>("cmbA")->count() - 1);
    const std::optional<SelezioneClassifica> s = finestra->selezione();
    // The series covers the same group from matchday 1 to the last one played, hence the same
    // matches as the championship, and the same two means are expected from the other way of
    // computing.
    ASSERT_TRUE(s && s->intervallo && s->idGirone == stagione.competizioni.gironeCampionato && s->prima == 1
                && s->ultima == stagione.archivio.giornateGiocate);
    mostra("serie di giornate");
}

TEST_F(FinestraClassifica, TypeButtonCyclesAndTheMenuChooses)
{
    apri();
    auto *pulsante = c<QPushButton>("btnTipo");
    // The type before any click is recorded too, so four clicks give five entries and the last one
    // shows the step from 3 back to 0.
    QStringList visti{tipo()};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(pulsante, Qt::LeftButton);
        visti << tipo();
    }
    EXPECT_EQ(visti, (QStringList{"0", "1", "2", "3", "0"}));
    EXPECT_EQ(pulsante->text(), QStringLiteral("&Competizioni"));

    // A series: from the first entry to the last, the chart's "Solo Visual." available.
    c<QMenu>("ID_mnuC")->actions().at(3)->trigger();
    EXPECT_EQ(tipo(), QStringLiteral("3"));
    EXPECT_EQ(pulsante->text(), QStringLiteral("Serie di &giornate"));
    EXPECT_EQ(c<QComboBox>("cmbDa")->currentIndex(), 0);
    EXPECT_EQ(c<QComboBox>("cmbA")->currentIndex(), c<QComboBox>("cmbA")->count() - 1);
    EXPECT_TRUE(c<QComboBox>("cmbA")->isVisible());
    c<QComboBox>("cmbTipoGrafico")->setCurrentIndex(1);
    EXPECT_TRUE(c<QCheckBox>("chkSoloVis")->isEnabled());

    // The position of a menu action is the type it chooses: 3 above, 1 here. Leaving the series
    // type must disable the box that it had enabled.
    c<QMenu>("ID_mnuC")->actions().at(1)->trigger();
    EXPECT_EQ(tipo(), QStringLiteral("1"));
    EXPECT_FALSE(c<QCheckBox>("chkSoloVis")->isEnabled());
}

TEST_F(FinestraClassifica, FilterClicksRecomputeAndRenameTheEntry)
{
    apri();
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("1"));
    auto *gir = c<QComboBox>("cmbGir");
    // findData gives -1 when the group is not in the list; the assertion stops the test there,
    // since selecting -1 would clear the list instead of choosing the cup.
    const int coppa = gir->findData(stagione.competizioni.gironiCoppa.first());
    ASSERT_GE(coppa, 0);
    gir->setCurrentIndex(coppa);
    EXPECT_EQ(griglia().MaxRows(), 5);
    // The list's text is trimmed before the comparison because the window-list entry carries the
    // name without surrounding spaces.
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Classifica: ") + gir->itemText(coppa).trimmed());
    // Changing to a type whose list already has a selection recomputes at once.
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("0"));
    EXPECT_EQ(griglia().MaxRows(), Season::kSquadre);
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("1"));
    EXPECT_EQ(griglia().MaxRows(), 5);
}

TEST_F(FinestraClassifica, F5RecomputesTheSelection)
{
    frmClassifica &f = apri();
    // Emptying the grid by hand leaves a mark: rows can be back only if the standings were
    // computed again. The tests on locking and restoring use the row count in the same way.
    griglia().setMaxRows(0);
    const QString prima = f.txtReStart()->text();
    QTest::keyClick(&f, Qt::Key_F5);
    // F5 works through this control: it must write a text different from the last one, since
    // setting an equal text emits no change and nothing would be recomputed.
    EXPECT_NE(f.txtReStart()->text(), prima);
    EXPECT_EQ(griglia().MaxRows(), Season::kSquadre);
}

TEST_F(FinestraClassifica, LockedWindowIgnoresItsEvents)
{
    frmClassifica &f = apri();
    f.chkLockEvents()->setChecked(true);
    // With the grid emptied, each way to start a computation is tried in turn: the key, the two
    // start texts, a list and the type. A count still at 0 shows that none got through.
    griglia().setMaxRows(0);
    QTest::keyClick(&f, Qt::Key_F5);
    f.txtReStart()->setText(QStringLiteral("123"));
    f.txtStart()->setText(QStringLiteral("altro"));
    c<QComboBox>("cmbComp")->setCurrentIndex(1);
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("2"));
    EXPECT_EQ(griglia().MaxRows(), 0);
    EXPECT_FALSE(c<QComboBox>("cmbGiornata")->isVisible());

    // Unlocking shows the type's filters and redraws the chart, computing no standings.
    f.chkLockEvents()->setChecked(false);
    // The type 2 written while locked was kept, and its filters appear only now.
    EXPECT_TRUE(c<QComboBox>("cmbGiornata")->isVisible());
    EXPECT_FALSE(c<QComboBox>("cmbComp")->isVisible());
    EXPECT_EQ(griglia().MaxRows(), 0);
}

TEST_F(FinestraClassifica, RestoredWindowEnablesItsToolsFromItsLists)
{
    frmClassifica &f = apri(false);
    // Locked before the lists are filled, so that adding entries and setting the type do not set
    // off the window's handlers halfway through.
    f.chkLockEvents()->setChecked(true);
    // What the saved view puts back: a group list and its competitions, no matchdays.
    c<QComboBox>("cmbGir")->addItem(QStringLiteral("Campionato [1]"), stagione.competizioni.gironeCampionato);
    c<QComboBox>("cmbIdComp")->addItem(QString::number(stagione.competizioni.campionato));
    c<QLineEdit>("txtTipo")->setText(QStringLiteral("1"));
    f.chkLockEvents()->setChecked(false);
    // A tool is enabled when its own list has entries: here the groups have one, while
    // competitions and matchdays have none.
    EXPECT_TRUE(c<QAction>("ID_Gironi")->isEnabled());
    EXPECT_FALSE(c<QAction>("ID_Competizioni")->isEnabled());
    EXPECT_FALSE(c<QAction>("ID_Giornate")->isEnabled());
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Classifica: Campionato [1]"));
    EXPECT_EQ(griglia().MaxRows(), 0);
    // The button goes by the type number alone: it moves from 1 to 2 although the matchday tool is
    // disabled.
    QTest::mouseClick(c<QPushButton>("btnTipo"), Qt::LeftButton);
    EXPECT_EQ(tipo(), QStringLiteral("2"));
}

TEST_F(FinestraClassifica, ColumnChooserOkStoresAndShowsAnnullaLeavesAll)
{
    frmClassifica &f = apri();
    // The function given here receives the chooser and plays the user: it checks the boxes,
    // changes two and ends with a button. It stays in place until another is set, so each stage
    // sets its own.
    f.impostaMostraScelta([](QDialog &d) {
        EXPECT_TRUE(d.findChild<QCheckBox *>(QStringLiteral("chkC3"))->isChecked());
        EXPECT_FALSE(d.findChild<QCheckBox *>(QStringLiteral("chkC34"))->isChecked());
        d.findChild<QCheckBox *>(QStringLiteral("chkC3"))->setChecked(false);
        d.findChild<QCheckBox *>(QStringLiteral("chkC34"))->setChecked(true);
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(c<QPushButton>("btnSelCol"), Qt::LeftButton);
    EXPECT_TRUE(griglia().isColHidden(3));
    EXPECT_FALSE(griglia().isColHidden(34));
    const qint32 girone = stagione.competizioni.gironeCampionato;
    // The choice is filed under the championship's group although the window is showing a
    // competition, so it is read back by that group's ID.
    EXPECT_FALSE(CaricaColonneClassifica(stagione.db(), girone).visibile(3));

    // Annulla after a preset: grid and file as they were.
    f.impostaMostraScelta([](QDialog &d) {
        auto *preset = d.findChild<QComboBox *>(QStringLiteral("cmbImp"));
        preset->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // the signal is sent by hand to apply the preset.
        emit preset->activated(1);
        EXPECT_FALSE(d.findChild<QCheckBox *>(QStringLiteral("chkC4"))->isChecked());
        d.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    });
    QTest::mouseClick(c<QPushButton>("btnSelCol"), Qt::LeftButton);
    EXPECT_FALSE(griglia().isColHidden(4));
    EXPECT_FALSE(CaricaColonneClassifica(stagione.db(), girone).visibile(3));
    EXPECT_TRUE(CaricaColonneClassifica(stagione.db(), girone).visibile(4));

    // The next refresh applies the stored choice again.
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_TRUE(griglia().isColHidden(3));
}

// The chooser's "Preimpostazione:" shows the preset the group's columns are, and follows the
// boxes as the user ticks them: empty for a choice of the user's own, the preset once it is
// back.
TEST_F(FinestraClassifica, ColumnChooserShowsThePresetTheColumnsMatch)
{
    const qint32 girone = stagione.competizioni.gironeCampionato;
    ASSERT_TRUE(SalvaColonneClassifica(stagione.db(), girone, *PreimpostazioneColonne(0)));
    frmClassifica &f = apri();
    QTest::keyClick(&f, Qt::Key_F5);
    QStringList mostrati;
    // Reads the preset's name three times: on opening, after column 3 is flipped and after it is
    // flipped back. Negating the box instead of setting a fixed value makes the test hold
    // whichever way the preset has that column.
    f.impostaMostraScelta([&mostrati](QDialog &d) {
        auto *preset = d.findChild<QComboBox *>(QStringLiteral("cmbImp"));
        mostrati << preset->currentText();
        d.findChild<QCheckBox *>(QStringLiteral("chkC3"))->setChecked(!d.findChild<QCheckBox *>(QStringLiteral("chkC3"))->isChecked());
        mostrati << preset->currentText();
        d.findChild<QCheckBox *>(QStringLiteral("chkC3"))->setChecked(!d.findChild<QCheckBox *>(QStringLiteral("chkC3"))->isChecked());
        mostrati << preset->currentText();
        d.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    });
    QTest::mouseClick(c<QPushButton>("btnSelCol"), Qt::LeftButton);
    EXPECT_EQ(mostrati, (QStringList{QStringLiteral("Campionato a Scontri Diretti"), QString(),
                                     QStringLiteral("Campionato a Scontri Diretti")}));
}

TEST_F(FinestraClassifica, FailedColumnSaveIsReported)
{
    frmClassifica &f = apri();
    // A folder with something in it takes the path of the column file, so the file can be neither
    // opened for writing nor put in its place.
    QDir().mkpath(fileColonne() + QStringLiteral("/occupato"));
    f.impostaMostraScelta([](QDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(c<QPushButton>("btnSelCol"), Qt::LeftButton);
    ASSERT_FALSE(stagione.f.ui.boxes().isEmpty());
    EXPECT_TRUE(stagione.f.ui.boxes().last().text.startsWith(QStringLiteral("Impossibile salvare le colonne della classifica: ")));
}

TEST_F(FinestraClassifica, DamagedColumnFileReadsAsDefaults)
{
    // The group's own section, its values garbled.
    const QByteArray sezione =
        SezioneColonneClassifica(stagione.db().legaCorrente().FileLega, stagione.competizioni.gironeCampionato).toUtf8();
    QFile file(fileColonne());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xff\xfe[" + sezione + "]\r\nClaPunti=\x01\x02\r\nClaNome=\xe9\xe8 no\r\nClaBM\r\n=Falso\r\n\x00\x00");
    // Closed before the window opens, so that the bytes are on disk when the columns are read.
    file.close();
    apri();
    // These are the columns a window shows with no file at all, so no garbled value may hide one
    // of them or bring up column 34.
    for (int col = 1; col <= 31; ++col)
        EXPECT_FALSE(griglia().isColHidden(col)) << col;
    EXPECT_TRUE(griglia().isColHidden(34));
}

// Each type's selection is read from its own lists alone as from all of them, whatever the
// lists have selected, as nothing yet.
TEST_F(FinestraClassifica, EachTypeSelectsFromItsOwnListsAsFromAllOfThem)
{
    frmClassifica &f = apri();
    const auto stesseSelezioni = [&f](const char *quando) {
        // The range runs one past the valid types 0 to 3 on both sides, so a type that does not
        // exist must also give the same answer from both sets of lists.
        for (int tipo = -1; tipo <= 4; ++tipo)
            EXPECT_EQ(SelezioneDelTipo(tipo, f.listeDelTipo(tipo)), SelezioneDelTipo(tipo, f.liste())) << quando << tipo;
    };
    const char *elenchi[] = {"cmbComp", "cmbGir", "cmbGiornata", "cmbDa", "cmbA"};
    stesseSelezioni("as opened");
    for (const char *elenco : elenchi)
        c<QComboBox>(elenco)->setCurrentIndex(-1);
    stesseSelezioni("nothing selected");
    for (const bool ultima : {false, true}) {
        for (const char *elenco : elenchi) {
            auto *lista = c<QComboBox>(elenco);
            // In an empty list setting index 0 would leave nothing selected and quietly repeat the
            // case above.
            ASSERT_GT(lista->count(), 0) << elenco;
            lista->setCurrentIndex(ultima ? lista->count() - 1 : 0);
        }
        stesseSelezioni(ultima ? "the last entries" : "the first entries");
    }
}

TEST_F(FinestraClassifica, EveryChartDrawsItsTeamsLines)
{
    frmClassifica &f = apri();
    f.resize(900, 600);
    c<QTabWidget>("SSActiveTabs1")->setCurrentIndex(1);
    auto *grafico = f.findChild<GraficoClassifica *>(QStringLiteral("graph"));
    auto *tipi = c<QComboBox>("cmbTipoGrafico");
    for (int t = 0; t < tipi->count(); ++t) {
        tipi->setCurrentIndex(t);
        const DatiGrafico &d = grafico->dati();
        ASSERT_EQ(d.serie.size(), Season::kSquadre) << t;
        EXPECT_EQ(d.righe(), stagione.archivio.giornateGiocate) << t;
        // A point is an optional value: this asks that the last matchday has one, and a value of 0
        // would pass as well.
        EXPECT_TRUE(d.serie[0].punti.last()) << t;
        EXPECT_LT(d.minimo, d.massimo);
        QImage immagini[2];
        for (const bool treD : {true, false}) {
            c<QCheckBox>("chk3D")->setChecked(treD);
            // The bool serves as the index: the flat picture goes to 0, the 3-D one to 1.
            immagini[treD] = grafico->immagine();
            EXPECT_TRUE(contieneColore(immagini[treD], GraficoClassifica::coloreSerie(0))) << t << treD;
        }
        // The bands behind the lines are what 3-D adds.
        EXPECT_NE(immagini[true], immagini[false]) << t;
    }
    // Emptied first, so that a picture left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(c<QPushButton>("btnCopia"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->image().size(), grafico->immagine().size());
    // The tip of a point is its value with the decimal comma.
    EXPECT_FALSE(grafico->testoPunto(1, 1).isEmpty());
    EXPECT_TRUE(grafico->testoPunto(1, 999).isEmpty());
}

TEST_F(FinestraClassifica, ChartsTakeEachTeamOnceWithItsNameOverTheMatchdaysSelected)
{
    LeagueDb &db = stagione.db();
    const auto [partita, casa, fuori] = stagione.incontriGiornata(1).first();
    // An older file leaves the league of this file's own team Null: the same team as a 0.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET IDLegaCasa=Null WHERE ID=") +
                              QString::number(partita));
    // The leading spaces are there on purpose: the chart's label is expected without them.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='  Zebre Volanti' WHERE ID=") +
                              QString::number(casa));
    SelezioneClassifica tutte;
    tutte.idGirone = stagione.competizioni.gironeCampionato;
    SelezioneClassifica dallaTerza = tutte;
    dallaTerza.intervallo = true;
    dallaTerza.prima = 3;
    // Both ends count: matchdays 3, 4 and 5 give the three rows expected below.
    dallaTerza.ultima = 5;
    for (const auto &[selezione, righe, tipoClassifica] :
         {std::tuple{tutte, stagione.archivio.giornateGiocate, tipo_classifica::Gironi},
          std::tuple{dallaTerza, 3, tipo_classifica::SerieGiornate}}) {
        for (int tipo = 0; tipo < VociTipoGrafico().size(); ++tipo) {
            const DatiGrafico d = CostruisciGrafico(db, tipo, tipoClassifica, selezione, false);
            ASSERT_TRUE(d.errore.isEmpty()) << d.errore.toStdString();
            // If Null and 0 were taken for two leagues, the home team of the changed match would
            // appear as two teams and the count would be one too many.
            ASSERT_EQ(d.serie.size(), Season::kSquadre) << tipo << righe;
            EXPECT_EQ(d.righe(), righe) << tipo;
            const auto zebre = std::find_if(d.serie.cbegin(), d.serie.cend(), [](const SerieGrafico &s) {
                return s.etichetta == QLatin1String("Zebre Volanti");
            });
            ASSERT_NE(zebre, d.serie.cend()) << tipo << righe;
            // Its match with the Null league counts for it.
            EXPECT_TRUE(zebre->punti.first()) << tipo << righe;
        }
    }
}

TEST_F(FinestraClassifica, LeagueWithoutMatchesLeavesEverythingEmpty)
{
    // A league of its own, apart from the fixture's season. The window is built here and not by
    // apri(), so the fixture's finestra stays null and c() and griglia() cannot be used. Being
    // declared last, the window goes before the league and the placements it uses.
    LeagueFactory vuota;
    vuota.openLeague();
    SmartDialogs altre(vuota.cartellaDati.percorso(), [] { return QString(); });
    frmClassifica f(servizi, AmbienteViste{vuota.db, &altre});
    f.show();
    f.txtStart()->setText(QStringLiteral("***VAI***"));
    // The first chart drawing sets the first type; its empty list selects nothing.
    EXPECT_EQ(f.findChild<QLineEdit *>(QStringLiteral("txtTipo"))->text(), QStringLiteral("0"));
    EXPECT_FALSE(f.grid().Visible() && f.grid().MaxRows() > 0);
    EXPECT_TRUE(f.findChild<GraficoClassifica *>(QStringLiteral("graph"))->dati().serie.isEmpty());
    for (const char *id : {"ID_Competizioni", "ID_Gironi", "ID_Giornate", "ID_SeriediGiornate"})
        EXPECT_FALSE(f.findChild<QAction *>(QLatin1String(id))->isEnabled()) << id;
    // With nothing selected, neither the refresh nor the column button may put up a message.
    QTest::keyClick(&f, Qt::Key_F5);
    QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("btnSelCol")), Qt::LeftButton);
    EXPECT_TRUE(vuota.ui.boxes().isEmpty());
}

// A chart drawn again keeps the lines of the teams whose points are as before and gives the
// others theirs: every line shows exactly the last data, and the picture is the one a new chart
// draws of them.
TEST(GraficoClassificaRidisegnato, EveryLineShowsTheLastDataAsANewChartDoes)
{
    // Makes two lines of four points: the first is the same each time, the second varies in its
    // third and fourth point, where nullopt is a matchday without a value.
    const auto dati = [](double terzo, std::optional<double> ultimo) {
        DatiGrafico d;
        d.etichetteRighe = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        d.massimo = 12;
        d.serie = {{QStringLiteral("Uno"), {1.0, 2.0, 3.0, 4.0}}, {QStringLiteral("Due"), {5.0, 6.0, terzo, ultimo}}};
        return d;
    };
    // Sets the same size for both charts and lets pending events run before taking the picture, so
    // that a difference can come only from the lines.
    const auto disegnato = [](GraficoClassifica &grafico, const DatiGrafico &d) {
        grafico.resize(600, 400);
        grafico.disegna(d);
        QApplication::processEvents();
        return grafico.immagine();
    };
    GraficoClassifica riusato;
    // A first drawing gives the reused chart lines to keep; without it the first pass would
    // compare two new charts.
    disegnato(riusato, dati(7, 8));
    // Changed points and a point gone, a value a hair apart, the first data again, the same again.
    for (const DatiGrafico &d : {dati(11, std::nullopt), dati(11 + 1e-12, std::nullopt), dati(7, 8), dati(7, 8)}) {
        GraficoClassifica nuovo;
        // The pictures alone would not tell 11 from 11 + 1e-12, so the points are also compared
        // exactly below: a line kept because its values were nearly equal would fail there.
        EXPECT_EQ(disegnato(riusato, d), disegnato(nuovo, d)) << d.serie[1].punti[2].value();
        const QList<QAbstractSeries *> linee = riusato.chart()->series();
        ASSERT_EQ(linee.size(), d.serie.size());
        for (qsizetype c = 0; c < linee.size(); ++c) {
            // Starts with no value in each row and fills in those the line has. A point's x counts
            // from 1, so x = 3 goes to index 2, and a point that is gone stays empty, as it is in
            // the data.
            QList<std::optional<double>> mostrati(d.righe());
            for (const QPointF &p : static_cast<QLineSeries *>(linee[c])->points())
                mostrati[qsizetype(p.x()) - 1] = p.y();
            EXPECT_EQ(mostrati, d.serie[c].punti) << c;
        }
    }
}

} // namespace qvr::test
