// Print, export and send of the active view through the main window's commands, offscreen on
// a copy of the season: the grades register, the standings, the Serie A and the calendar
// windows, and test views of the query and Top & Flop kinds built with the controls their
// reports read; a view that lacks one of them is told its name.
#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/Named.h"
#include "common/gui/VistaFinestra.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "messaging/ComposizioneRegistrata.h"
#include "output/gui/ReportFinestre.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/CartellaXlsx.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

namespace {

// The query window as its reports see it: eight tabs (the seventh is the comparison), the
// query's name, the results and the comparison grids. `senzaConfronto` leaves the latter out.
class VistaInterrogazione : public VistaFinestra
{
public:
    // With `senzaConfronto` true the object named grdComp is never created, so a lookup by that
    // name finds nothing, while the tabs, the combo and grdDati stay as they are.
    explicit VistaInterrogazione(bool senzaConfronto = false)
        : VistaFinestra(tipo_vista::Top, QStringLiteral("frmTop"))
    {
        auto *l = new QVBoxLayout(this);
        tabctrl = named(new QTabWidget(this), "tabctrl");
        // Captions count from 1 but tab indexes from 0: setCurrentIndex(6) selects the tab
        // captioned "7", the comparison.
        for (int i = 1; i <= 8; ++i)
            tabctrl->addTab(new QWidget(tabctrl), QString::number(i));
        cmbQuery = named(new QComboBox(this), "cmbQuery");
        // The combo holds no items, and setEditText has an effect only on an editable combo. This
        // text is what the export's file name ends with.
        cmbQuery->setEditable(true);
        cmbQuery->setEditText(QStringLiteral("Top attaccanti"));
        l->addWidget(tabctrl);
        l->addWidget(cmbQuery);
        for (const char *nome : {"grdDati", "grdComp"}) {
            // The QByteArray makes this a comparison of contents; two `const char *` would compare
            // addresses.
            if (senzaConfronto && QByteArray(nome) == "grdComp")
                continue;
            auto *g = named(new grid::GridView(this), nome);
            g->grid().setMaxCols(2);
            g->grid().setMaxRows(2);
            // Column comes first, then row: row 0 takes the caption, and row 1 the grid's own
            // name.
            g->grid().SetText(1, 0, QStringLiteral("Nome"));
            g->grid().SetText(1, 1, QString::fromLatin1(nome));
            l->addWidget(g);
        }
    }
    void AggiornaDati() override {}
    void ReloadDati() override {}
    QTabWidget *tabctrl;
    QComboBox *cmbQuery;
};

// The Top & Flop view as its report sees it; no matchday chosen in its combo.
class VistaTopFlop : public VistaFinestra
{
public:
    VistaTopFlop()
        : VistaFinestra(tipo_vista::TopFlop, QStringLiteral("frmTopFlop"))
    {
        auto *l = new QVBoxLayout(this);
        // The sheet grid is a hidden child outside the layout, reachable by its object name. The
        // test reads it after the export and expects no rows left in it.
        auto *stampa = named(new grid::GridView(this), "grdPrint");
        stampa->hide();
        auto *tipo = named(new QLineEdit(QStringLiteral("0"), this), "txtTipo");
        tipo->hide();
        // These combos get no items, so their current index is -1; the exported heading then reads
        // "0a di Serie A".
        for (const char *nome : {"cmbGiornata", "cmbDa", "cmbA"})
            l->addWidget(named(new QComboBox(this), nome));
        for (const char *nome : {"grdTTit", "grdTRis", "grdFTit", "grdFRis"}) {
            auto *g = named(new grid::GridView(this), nome);
            g->grid().setMaxCols(6);
            l->addWidget(g);
        }
        l->addWidget(named(new QLabel(QStringLiteral("0"), this), "lblTTot"));
        l->addWidget(named(new QLabel(QStringLiteral("0"), this), "lblFTot"));
    }
    void AggiornaDati() override {}
    void ReloadDati() override {}
};

// Gives each test its own main window over its own copy of the season, with dialogs answered by
// code, mail recorded in `posta` and print sent to a PDF. The member order matters: the window is
// declared after the context it uses, and the context after `dir`, `ui` and `posta`, so
// destruction runs from user to used.
class ReportFinestreTest : public ::testing::Test
{
protected:
    ReportFinestreTest()
    {
        contesto = test::ContestoStagione(dir, ui);
        // The folder that the scripted folder dialog answers with has to exist before the first
        // export.
        QDir().mkpath(dir.file(QStringLiteral("uscita")));
        finestra = std::make_unique<frmQVR2000>(*contesto);
        // The context gets a plain pointer to the recorder, which the fixture owns and which
        // outlives the context.
        contesto->composizione = &posta;
        finestra->show();
        // The league is selected before its parameters are read: `nomeLega` and `anno` are parts
        // of the file names and mail subjects the tests expect.
        finestra->selezionaLega(0);
        nomeLega = GetParametroLega(contesto->lega, 0).toString().trimmed();
        anno = GetParametroLega(contesto->lega, 2).toString().trimmed();
        // This may be null, and a constructor cannot use ASSERT_TRUE, so the tests that rely on
        // the hook check the pointer on their first line.
        dialoghi = output::DialoghiReport::di(*finestra);
        if (dialoghi)
            dialoghi->mostra = [this](QDialog &d) {
                // Counts every dialog handed to the hook, though only the options window is
                // answered. The total tells a test whether a command got as far as asking.
                ++mostrate;
                if (auto *s = qobject_cast<frmStampa *>(&d)) {
                    // A negative value leaves the destination the command preselected, which is
                    // what the print and mail tests want to see.
                    if (destinazione >= 0)
                        s->cmbSel->setCurrentIndex(destinazione);
                    // Without a preview no further dialog follows, so one command adds one to
                    // `mostrate`.
                    s->chkAnte->setChecked(false);
                    s->btnOk->click();
                }
            };
        if (ComandiArchivio *comandi = ComandiArchivio::di(*finestra))
            comandi->stampante().setPdfOutput(dir.file(QStringLiteral("stampa.pdf")));
    }

    ~ReportFinestreTest() override
    {
        // The window goes first because it was built on `*contesto`; only then is the league
        // closed. The last step carries out pending deleteLater calls, which plain
        // sendPostedEvents would leave for an event loop that no longer runs here.
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The query and Top & Flop kinds as test views with only the controls their reports read.
    void visteDiProva()
    {
        // The lambda reads `senzaConfronto` each time a view is made, not at registration, so a
        // test can change the flag between two openings. Call this method before opening either
        // kind; otherwise the program's own windows are made.
        finestra->finestre().registraTipo(tipo_vista::Top, [this](ServiziViste &) -> VistaFinestra * {
            return new VistaInterrogazione(senzaConfronto);
        });
        finestra->finestre().registraTipo(tipo_vista::TopFlop,
                                          [](ServiziViste &) -> VistaFinestra * { return new VistaTopFlop; });
    }

    // Runs a command on the active view with the destination chosen in the options window
    // (-1: as the command preselects it); the folder dialog answers `cartella`.
    void comando(const char *id, int dest = -1, bool conCartella = true)
    {
        // Set before the command runs, because the dialog hook reads it while EseguiComando is
        // still working.
        destinazione = dest;
        // Queue a folder only for a command that will ask for one: printing, mailing and a tab
        // without a report pass false.
        if (conCartella)
            ui.queueFolder(uscita());
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(id)));
        QApplication::processEvents();
    }
    // Commands work on the active view, so this confirms that the view just opened is the current
    // MDI window. The null check also catches a failed cast by the caller.
    void attiva(VistaFinestra *v)
    {
        ASSERT_TRUE(v);
        QApplication::processEvents();
        ASSERT_EQ(finestra->findChild<QMdiArea *>()->currentSubWindow()->widget(), v);
    }
    QString uscita() const { return dir.file(QStringLiteral("uscita")); }
    bool scritto(const QString &nome) const { return QFileInfo(uscita() + u'/' + nome).isFile(); }

    test::TempDir dir;
    ui::ScriptedUi ui;
    ComposizioneRegistrata posta;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
    output::DialoghiReport *dialoghi = nullptr;
    QString nomeLega, anno;
    int destinazione = -1;
    int mostrate = 0;
    bool senzaConfronto = false;
};

} // namespace

TEST_F(ReportFinestreTest, TheThreeCommandsOnTheSeasonsGradesRegister)
{
    ASSERT_TRUE(dialoghi);
    // The three actions must already be enabled here, before the test opens a view.
    for (const char *id : {"id_FileStampa", "ID_FileEsportaDati", "ID_FileInvia"})
        EXPECT_TRUE(finestra->findChild<QAction *>(QString::fromLatin1(id))->isEnabled()) << id;
    VistaFinestra *registro = finestra->finestre().ApriFinestraRegVoti();
    attiva(registro);
    auto *squadre = registro->findChild<QComboBox *>(QStringLiteral("cmbI"));
    ASSERT_TRUE(squadre);
    // The register's file name includes the team, so it is read from the combo before the export.
    // For a team "Alfa" the name ends in "_Registro voti Alfa.htm".
    const QString squadra = squadre->currentText().trimmed();
    auto &griglia = registro->findChild<grid::GridView *>(QStringLiteral("grdDati"))->grid();
    // The size is noted before the reports run, to prove at the end that print, export and mail
    // left the window's grid as they found it.
    const int righe = griglia.MaxRows(), colonne = griglia.MaxCols();

    comando("id_FileStampa", -1, false);
    EXPECT_GT(QFileInfo(dir.file(QStringLiteral("stampa.pdf"))).size(), 0);
    comando("ID_FileEsportaDati");
    EXPECT_TRUE(scritto(nomeLega + QStringLiteral("_Registro voti ") + squadra + QStringLiteral(".htm")))
        << QDir(uscita()).entryList().join(u',').toStdString();
    comando("ID_FileInvia", -1, false);
    ASSERT_EQ(posta.chiamate.size(), 1);
    EXPECT_EQ(posta.chiamate[0].oggetto, QStringLiteral("Registro voti [") + nomeLega + u']');
    // One options window for each of the three commands, and no other dialog.
    EXPECT_EQ(mostrate, 3);
    EXPECT_EQ(griglia.MaxRows(), righe);
    EXPECT_EQ(griglia.MaxCols(), colonne);
    EXPECT_TRUE(griglia.Visible());
    EXPECT_FALSE(ui.busy()) << "the dispatcher puts the pointer back";
}

TEST_F(ReportFinestreTest, TheStandingsSerieAAndCalendarWindows)
{
    ASSERT_TRUE(dialoghi);
    VistaFinestra *classifica = finestra->finestre().ApriFinestraClassifica();
    attiva(classifica);
    // The index in the options window decides the format: in these tests 1 writes .htm, 2 .xlsx
    // and 3 .tab.
    comando("ID_FileEsportaDati", 1);
    EXPECT_TRUE(scritto(QStringLiteral("Classifica ") + nomeLega + QStringLiteral(".htm")));

    VistaFinestra *serieA = finestra->finestre().ApriFinestraSerieA();
    attiva(serieA);
    auto *schede = serieA->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"));
    ASSERT_TRUE(schede);
    // The same window yields two reports: tab 0 exports the standings and tab 1 the calendar, each
    // under its own file name.
    schede->setCurrentIndex(0);
    comando("ID_FileEsportaDati", 2);
    EXPECT_TRUE(scritto(QStringLiteral("Classifica Serie A ") + anno + QStringLiteral(".xlsx")));
    schede->setCurrentIndex(1);
    comando("ID_FileEsportaDati", 1);
    EXPECT_TRUE(scritto(QStringLiteral("Calendario Serie A ") + anno + QStringLiteral(".htm")));

    VistaFinestra *calendario = finestra->finestre().ApriFinestraCalendario();
    attiva(calendario);
    comando("ID_FileEsportaDati", 3);
    EXPECT_TRUE(scritto(QStringLiteral("Calendario ") + nomeLega + QStringLiteral(".tab")));
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'\n').toStdString();
}

TEST_F(ReportFinestreTest, TheStandingsStayOnViewBehindTheirPrintPreview)
{
    ASSERT_TRUE(dialoghi);
    VistaFinestra *classifica = finestra->finestre().ApriFinestraClassifica();
    attiva(classifica);
    QMdiSubWindow *cornice = finestra->findChild<QMdiArea *>()->currentSubWindow();
    auto *griglia = classifica->findChild<grid::GridView *>(QStringLiteral("grdCal"));
    ASSERT_TRUE(griglia);
    // Column 1 is copied from row 0, the captions, to the last row, as plain strings that later
    // changes to the grid cannot touch.
    const QStringList celle = [&] {
        QStringList t;
        for (int r = 0; r <= griglia->grid().MaxRows(); ++r)
            t << griglia->grid().GetText(1, r);
        return t;
    }();
    // Guards the comparison below: two nearly empty lists would match and prove nothing.
    ASSERT_GT(celle.size(), 10);
    // Lets pending layout and painting finish, since the pictures are later compared pixel by
    // pixel.
    QTest::qWait(50);
    const QImage prima = cornice->grab().toImage();

    // The print with its preview: while the preview is open the window behind it looks as it did.
    QImage durante;
    bool anteprima = false;
    // Replaces the fixture's hook for this test, so `destinazione` and `mostrate` play no part. It
    // is called twice: first with the options window, where the preview is switched on, then with
    // the preview itself.
    dialoghi->mostra = [&](QDialog &d) {
        if (auto *s = qobject_cast<frmStampa *>(&d)) {
            s->cmbSel->setCurrentIndex(0);
            s->chkAnte->setChecked(true);
            s->btnOk->click();
        } else if (auto *p = qobject_cast<frmPreview *>(&d)) {
            anteprima = true;
            QApplication::processEvents();
            // The picture has to be taken inside the hook, while the print is still under way;
            // after the command returns the preview is gone.
            durante = cornice->grab().toImage();
            p->btnAnnulla()->click();
        }
    };
    comando("id_FileStampa");
    // If the preview never came, `durante` would be a null image and the comparison below would
    // say nothing about it.
    ASSERT_TRUE(anteprima);
    EXPECT_TRUE(durante == prima) << "the standings changed behind the preview";

    // Once it is closed the grid is the window's again, as it was.
    QApplication::processEvents();
    EXPECT_TRUE(griglia->isVisible());
    EXPECT_EQ(classifica->findChildren<QLabel *>(QStringLiteral("qt_grid_picture")).size(), 0);
    QStringList dopo;
    for (int r = 0; r <= griglia->grid().MaxRows(); ++r)
        dopo << griglia->grid().GetText(1, r);
    EXPECT_EQ(dopo, celle);
    EXPECT_TRUE(cornice->grab().toImage() == prima);
}

TEST_F(ReportFinestreTest, TheStandingsWorkbookHoldsNumbersInTheWindowsFormats)
{
    // Exported as a spreadsheet, the standings keep what the window shows: the positions and
    // points are numbers, the averages numbers of three decimals, no number stored as text.
    ASSERT_TRUE(dialoghi);
    VistaFinestra *classifica = finestra->finestre().ApriFinestraClassifica();
    attiva(classifica);
    comando("ID_FileEsportaDati", 2);
    const QString file = uscita() + QStringLiteral("/Classifica ") + nomeLega + QStringLiteral(".xlsx");
    ASSERT_TRUE(QFileInfo(file).isFile()) << QDir(uscita()).entryList().join(u',').toStdString();
    const QHash<QString, test::CellaXlsx> celle = test::CelleXlsx(file);
    // The captions' row, then a row per team.
    QHash<QString, QString> colonna;
    // Maps a caption to its column letters, so the checks don't depend on the column order: a text
    // cell at "H3" holding "PT" gives PT -> "H". The size limit allows for at most two letters
    // before the 3.
    for (auto it = celle.cbegin(); it != celle.cend(); ++it)
        if (it.key().endsWith(u'3') && it.key().size() <= 3 && !it.value().numero)
            colonna.insert(it.value().testo, it.key().chopped(1));
    ASSERT_TRUE(colonna.contains(QStringLiteral("PT")) && colonna.contains(QStringLiteral("PMed")))
        << QStringList(colonna.keys()).join(u',').toStdString();
    int righe = 0;
    // Teams start at row 4 and the loop ends at the first row with no cell in column A. Position
    // is r - 3, so row 4 must hold 1 and row 5 must hold 2.
    for (int r = 4; celle.contains(QStringLiteral("A%1").arg(r)); ++r, ++righe) {
        const test::CellaXlsx posizione = celle.value(QStringLiteral("A%1").arg(r));
        EXPECT_TRUE(posizione.numero) << "position " << posizione.testo.toStdString();
        EXPECT_EQ(posizione.testo, QString::number(r - 3));
        const test::CellaXlsx punti = celle.value(colonna.value(QStringLiteral("PT")) + QString::number(r));
        EXPECT_TRUE(punti.numero) << r;
        EXPECT_EQ(punti.formato, QStringLiteral("0")) << r;
        const test::CellaXlsx media = celle.value(colonna.value(QStringLiteral("PMed")) + QString::number(r));
        EXPECT_TRUE(media.numero) << r;
        EXPECT_EQ(media.formato, QStringLiteral("0.000")) << r;
    }
    // Also catches a loop that stopped early or never ran, in which case the checks inside it
    // would have passed unnoticed.
    EXPECT_EQ(righe, test::Season::kSquadre);
}

TEST_F(ReportFinestreTest, QueryAndTopFlopTestViewsAndAMissingControl)
{
    ASSERT_TRUE(dialoghi);
    visteDiProva();
    // The cast succeeds only if the registered test view was made. It is a dynamic_cast because
    // the class has no Q_OBJECT, which qobject_cast requires.
    auto *query = dynamic_cast<VistaInterrogazione *>(finestra->finestre().ApriFinestraTop());
    attiva(query);
    query->tabctrl->setCurrentIndex(6); // "Co&mpara"
    comando("ID_FileEsportaDati", 3);
    EXPECT_TRUE(scritto(QStringLiteral("Comparazione Top attaccanti.tab")));
    query->tabctrl->setCurrentIndex(0);
    comando("ID_FileEsportaDati", 3);
    EXPECT_TRUE(scritto(nomeLega + QStringLiteral("_Risultati Top attaccanti.tab")));
    // An eighth tab has no report: nothing is asked or written.
    query->tabctrl->setCurrentIndex(7);
    // The files already written by the two exports above are counted, so that an unchanged number
    // shows this command added none.
    const int file = QDir(uscita()).entryList(QDir::Files).size();
    comando("ID_FileEsportaDati", 1, false);
    EXPECT_EQ(QDir(uscita()).entryList(QDir::Files).size(), file);

    VistaFinestra *topFlop = finestra->finestre().ApriFinestraTopFlop();
    attiva(topFlop);
    comando("ID_FileEsportaDati", 3);
    const QString tab = uscita() + QStringLiteral("/Top Flop ") + nomeLega + QStringLiteral(".tab");
    QFile f(tab);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("Relativo alla giornata: 0a di Serie A"))) << "no matchday chosen";
    EXPECT_TRUE(testo.contains(QStringLiteral("Calcolata in base alle Fantamedie, Aff. minima: 1%")));
    EXPECT_EQ(topFlop->findChild<grid::GridView *>(QStringLiteral("grdPrint"))->grid().MaxRows(), 0);

    // A query view without its comparison grid: told, and no options window.
    senzaConfronto = true;
    finestra->finestre().ApriFinestraTop();
    QApplication::processEvents();
    // Forgets earlier messages and, with the counter below, earlier dialogs, so what is checked
    // next comes from this command alone.
    ui.clear();
    mostrate = 0;
    comando("ID_FileEsportaDati", 1, false);
    EXPECT_EQ(mostrate, 0);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_TRUE(ui.boxes()[0].text.contains(QStringLiteral("grdComp"))) << ui.boxes()[0].text.toStdString();
}

TEST_F(ReportFinestreTest, TheQueryAndTopFlopWindowsOfTheProgram)
{
    ASSERT_TRUE(dialoghi);
    VistaFinestra *query = finestra->finestre().ApriFinestraTop();
    attiva(query);
    auto *schede = query->findChild<QTabWidget *>(QStringLiteral("tabctrl"));
    ASSERT_TRUE(schede);
    schede->setCurrentIndex(5); // "&Risultati"
    const QString nome = query->findChild<QComboBox *>(QStringLiteral("cmbQuery"))->currentText().trimmed();
    comando("ID_FileEsportaDati", 3);
    // The outer trimmed() covers an empty query name: "Lega_Risultati " becomes "Lega_Risultati"
    // before ".tab" is added.
    EXPECT_TRUE(scritto(QString(nomeLega + QStringLiteral("_Risultati ") + nome).trimmed() + QStringLiteral(".tab")))
        << QDir(uscita()).entryList().join(u',').toStdString();

    VistaFinestra *topFlop = finestra->finestre().ApriFinestraTopFlop();
    attiva(topFlop);
    comando("ID_FileEsportaDati", 2);
    EXPECT_TRUE(scritto(QStringLiteral("Top Flop ") + nomeLega + QStringLiteral(".xlsx")));
    const grid::Grid &foglio = topFlop->findChild<grid::GridView *>(QStringLiteral("grdPrint"))->grid();
    EXPECT_EQ(foglio.MaxRows(), 0);
    // The window leaves its print grid undesigned: the report gives it the sheet's columns.
    EXPECT_EQ(foglio.MaxCols(), 11);
    EXPECT_FALSE(foglio.DisplayColHeaders() || foglio.DisplayRowHeaders() || foglio.PrintGrid());
    EXPECT_TRUE(foglio.AllowCellOverflow());
    // Destination 4 is mail, which asks for no folder.
    comando("ID_FileInvia", 4, false);
    ASSERT_EQ(posta.chiamate.size(), 1);
    EXPECT_EQ(posta.chiamate[0].oggetto, QStringLiteral("Top & Flop [") + nomeLega + u']');
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'\n').toStdString();
}

TEST_F(ReportFinestreTest, TheRollOfHonourMailsThroughTheProgramsComposer)
{
    // The command shows the window modally; its "Invia" opens its print dialog, whose
    // preselected mail destination is confirmed; then OK closes the window.
    bool inviato = false, chiuso = false;
    // Starts at a value no list entry has, so the check below fails if the print dialog was never
    // reached.
    int destinazioneOfferta = -1;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        // Tested first because the print dialog, once open, is the active modal widget above the
        // roll window. Its destination is only read, never set, so the 4 checked later is the
        // program's own choice.
        if (auto *stampa = qobject_cast<frmStampa *>(modale)) {
            destinazioneOfferta = stampa->cmbSel->currentIndex();
            stampa->btnOk->click();
            return;
        }
        // Nothing to act on yet; the next tick looks again.
        if (!modale || modale->objectName() != QLatin1String("frmAlbodoro"))
            return;
        // The flag turns two visits to the same window into two steps: the first presses btnInvia,
        // the second, after the mail has gone, btnOk.
        auto *pulsante = modale->findChild<QPushButton *>(inviato ? QStringLiteral("btnOk") : QStringLiteral("btnInvia"));
        ASSERT_TRUE(pulsante);
        if (inviato) {
            // Stopped before the closing click is queued, so no later tick presses the button
            // again.
            timer.stop();
            chiuso = true;
        }
        inviato = true;
        // Clicked from an event of its own: the dialog it opens runs a loop this timer
        // has to reach.
        QTimer::singleShot(0, pulsante, &QPushButton::click);
    });
    // Must start before the command, which returns only when the modal window has closed; until
    // then the ticks are what moves the test forward.
    timer.start(20);
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("ID_Albod'Oro")));
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(destinazioneOfferta, 4);
    ASSERT_EQ(posta.chiamate.size(), 1);
    EXPECT_EQ(posta.chiamate[0].oggetto, QStringLiteral("Albo d'Oro [") + nomeLega + u']');
    EXPECT_TRUE(posta.chiamate[0].contenuti.contains(QStringLiteral("Albo d'Oro.htm")));
    // After the mail is handed over, no ExpTemp folder may remain in the data folder.
    EXPECT_FALSE(QDir(contesto->cartellaDati.percorso() + QStringLiteral("/ExpTemp")).exists());
}
