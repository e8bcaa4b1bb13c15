// The league settings window driven through its controls: a new league in an empty data
// folder and over an existing file, the open league's settings on the season fixture, the
// presets, the counters, the rename and the season change.
#include "common/WindowPlacement.h"
#include "common/gui/frmNome.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/records/cLega.h"
#include "db/settings/LeagueSettings.h"
#include "league/gui/frmRU.h"
#include "league/gui/frmSetupLega.h"
#include "output/gui/UpDown.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace qvr::test {

namespace {

// Drives the league settings window as a user would, clicking and typing into controls found by
// object name, then checks labels, message boxes, the database and the files on disk. Two fixtures
// open it in its two modes: NuovaLegaTest writes -2 into txtIDLega to create a league,
// ImpostazioniLegaTest writes -1 to edit the one already open. The window's text fields are filled
// before show(), and after it closes fields such as txtRetval and txtRenameNew carry the outcome
// back. A test that meets a second dialog registers its handler before the click that opens it.
QString etichetta(QWidget &w, const char *nome)
{
    return controllo<QLabel>(w, nome)->text();
}
QString testo(QWidget &w, const char *nome)
{
    return controllo<QLineEdit>(w, nome)->text();
}
void spin(QWidget &w, const char *nome, bool su, int volte = 1)
{
    for (int i = 0; i < volte; ++i)
        QTest::mouseClick(su ? controllo<UpDown>(w, nome)->btnUp() : controllo<UpDown>(w, nome)->btnDown(), Qt::LeftButton);
}

} // namespace

// Each test starts on its own factory. f is declared before smart because the initializer of smart
// reads f.folder.path(), and members are built in declaration order.
class NuovaLegaTest : public ::testing::Test
{
protected:
    std::unique_ptr<frmSetupLega> apri()
    {
        auto w = std::make_unique<frmSetupLega>(f.db, smart);
        EXPECT_TRUE(w->livelloAperto());
        // The date is pinned before show() so the proposed year doesn't depend on the day the
        // tests run: 1 September 2010 gives the season 2010/2011 and the archive year 2010.
        w->oggi = QDate(2010, 9, 1);
        w->txtIDLega()->setText(QStringLiteral("-2"));
        w->show();
        return w;
    }

    LeagueFactory f;
    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
};

// The names on disk come from the typed name, the season counter and the archive year. One step on
// UpDown2 takes the season from 1 to 2, so Amici, 2 and 2010 give Amici-2-2010.qvr, and the
// archive name SerieA gives ArchivioA2010SerieA.qva.
TEST_F(NuovaLegaTest, InAnEmptyDataFolderOkCreatesTheLeagueWithItsTeamsAndArchive)
{
    auto w = apri();
    EXPECT_EQ(controllo<QTabWidget>(*w, "SSActiveTabs1")->count(), 4);
    EXPECT_TRUE(controllo<QPushButton>(*w, "btnRinomina")->isHidden());
    EXPECT_FALSE(controllo<QPushButton>(*w, "btnCopiaLega")->isEnabled());
    EXPECT_EQ(etichetta(*w, "txtAnno"), QStringLiteral("2010/2011"));
    // No archive of the year: the name stays typed in, the red label says so, OK works.
    QComboBox *archivio = controllo<QComboBox>(*w, "cmbNomeArchivio");
    EXPECT_FALSE(archivio->isHidden());
    EXPECT_EQ(archivio->currentText(), QStringLiteral("SerieA"));
    EXPECT_FALSE(controllo<QLabel>(*w, "Label24")->isHidden());
    EXPECT_TRUE(controllo<QPushButton>(*w, "btnOk")->isEnabled());
    controllo<QLineEdit>(*w, "txtNomeLega")->setText(QStringLiteral("Amici"));
    spin(*w, "UpDown2", true);
    clic(*w, "btnOk");
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(w->txtRetval()->text(), QStringLiteral("1"));
    EXPECT_EQ(f.db.FileLegaCorrente(), QStringLiteral("data\\Amici-2-2010.qvr"));
    EXPECT_TRUE(QFile::exists(f.dataFile(QStringLiteral("Amici-2-2010.qvr"))));
    EXPECT_TRUE(QFile::exists(f.dataFile(QStringLiteral("ArchivioA2010SerieA.qva"))));
    // A depth of zero shows that no transaction is still open after the window has closed.
    EXPECT_EQ(f.db.ProfonditaTransazioni(), 0);

    f.db.CaricaElencoLeghe();
    ApriLegaPerNome(f.db, QStringLiteral("data\\Amici-2-2010.qvr"));
    ASSERT_TRUE(f.db.legaAperta());
    EXPECT_EQ(conta(f.db, QStringLiteral("Fantasquadra")), 8);
    EXPECT_EQ(valore(f.db, QStringLiteral("SELECT Nome FROM Fantasquadra WHERE NumeroSquadra=8")).toString(),
              QStringLiteral("Squadra 8"));
    // LeggiLega looks the league up by the name and season already in the record, so both are set
    // before the call.
    cLega lega;
    lega.Nome = QStringLiteral("Amici");
    lega.Stagione = 2;
    LeggiLega(f.db, lega);
    EXPECT_EQ(lega.CreditiIniziali, 260);
    EXPECT_EQ(lega.nomearchivio, QStringLiteral("SerieA"));
}

// The stored name is Amici and the typed one amici, so the clash is found only if the comparison
// ignores case. The file's bytes are the measure: equal after No, different after Yes.
TEST_F(NuovaLegaTest, AnExistingFileIsReplacedOnlyOnYesWhateverTheCaseOfItsName)
{
    f.createLeague([] {
        TestLeague l;
        l.nome = QStringLiteral("Amici");
        l.annoArchivio = 2010;
        return l;
    }());
    const QString file = f.dataFile(QStringLiteral("Amici-1-2010.qvr"));
    const QByteArray prima = ContenutoFile(file);
    auto w = apri();
    // The year's archive is listed and chosen.
    EXPECT_EQ(controllo<QComboBox>(*w, "cmbNomeArchivio")->currentText(), QStringLiteral("Standard"));
    EXPECT_TRUE(controllo<QLabel>(*w, "Label24")->isHidden());
    controllo<QLineEdit>(*w, "txtNomeLega")->setText(QStringLiteral("amici"));
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    f.ui.queueAnswer(ui::Answer::No);
    clic(*w, "btnOk");
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.texts().first().startsWith(QStringLiteral("Una lega con questo nome è già presente")));
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(testo(*w, "txtNomeLega"), QStringLiteral("amici"));
    EXPECT_EQ(ContenutoFile(file), prima);
    f.ui.queueAnswer(ui::Answer::Yes);
    clic(*w, "btnOk");
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(w->txtRetval()->text(), QStringLiteral("1"));
    // The file replaced is the one there, under its own name: no second file in another case.
    EXPECT_EQ(f.db.FileLegaCorrente(), QStringLiteral("data\\Amici-1-2010.qvr"));
    EXPECT_NE(ContenutoFile(file), prima);
    // On a file system that tells case apart, creating amici-1-2010.qvr would leave two files, so
    // the count catches what a look at the first file alone would miss.
    EXPECT_EQ(QDir(f.dataFile(QString())).entryList({QStringLiteral("*.qvr")}, QDir::Files).size(), 1);
}

// The only archive belongs to 2011, while the window starts on 2010. The warning label therefore
// shows at first and goes away once the counter reaches 2011/2012 and the archive is selected.
TEST_F(NuovaLegaTest, TheYearCounterListsThatYearsArchives)
{
    f.createLeague([] {
        TestLeague l;
        l.annoArchivio = 2011;
        return l;
    }());
    auto w = apri();
    EXPECT_FALSE(controllo<QLabel>(*w, "Label24")->isHidden());
    spin(*w, "UpDown1", true);
    EXPECT_EQ(etichetta(*w, "txtAnno"), QStringLiteral("2011/2012"));
    EXPECT_EQ(controllo<QComboBox>(*w, "cmbNomeArchivio")->currentText(), QStringLiteral("Standard"));
    EXPECT_TRUE(controllo<QLabel>(*w, "Label24")->isHidden());
    // A pasted archive name loses what a file name cannot hold.
    QLineEdit *nome = controllo<QComboBox>(*w, "cmbNomeArchivio")->lineEdit();
    // Selecting all first makes the keys replace Standard. Of the typed ../Ser:ie the two dots,
    // the slash and the colon are dropped, leaving Serie.
    nome->selectAll();
    QTest::keyClicks(nome, QStringLiteral("../Ser:ie"));
    EXPECT_EQ(nome->text(), QStringLiteral("Serie"));
    clic(*w, "btnAnnulla");
    EXPECT_EQ(w->txtRetval()->text(), QStringLiteral("0"));
    EXPECT_EQ(f.db.ProfonditaTransazioni(), 0);
}

// Options 4 and 5 expect the same credits and 3+8+8+6 = 25 players, option 0 fewer credits and
// 3+8+7+5 = 23 players. Each case uses a fresh window, so no value carries over from the preset
// before it.
TEST_F(NuovaLegaTest, ThePresetsSetTheLeagueOfEachYear)
{
    struct Caso
    {
        int opzione;
        QString iniziali, totali;
        QStringList rosa;
    };
    for (const Caso &caso : QList<Caso>{{4, "260", "320", {"3", "8", "8", "6"}},
                                       {5, "260", "320", {"3", "8", "8", "6"}},
                                       {0, "240", "300", {"3", "8", "7", "5"}}}) {
        auto w = apri();
        // The handler is set up before btnKRV is clicked because frmRU is dealt with while that
        // click is still running.
        quandoAppare<frmRU>([o = caso.opzione](frmRU &ru) {
            QTest::mouseClick(ru.findChild<QRadioButton *>(QStringLiteral("optRU_") + QString::number(o)), Qt::LeftButton);
            clic(ru, "btnOk");
        });
        clic(*w, "btnKRV");
        EXPECT_EQ(testo(*w, "txtCreditiIniziali"), caso.iniziali) << caso.opzione;
        EXPECT_EQ(testo(*w, "txtCreditiTotali"), caso.totali) << caso.opzione;
        EXPECT_EQ(QStringList({etichetta(*w, "txtGiocatoriInRosaP"), etichetta(*w, "txtGiocatoriInRosaD"),
                               etichetta(*w, "txtGiocatoriInRosaC"), etichetta(*w, "txtGiocatoriInRosaA")}),
                  caso.rosa)
            << caso.opzione;
        clic(*w, "btnAnnulla");
    }
    auto w = apri();
    clic(*w, "btnDudud");
    EXPECT_TRUE(controllo<QRadioButton>(*w, "optGestecoDudud")->isChecked());
    EXPECT_EQ(testo(*w, "txtCostoP"), QStringLiteral("1"));
    EXPECT_FALSE(controllo<QLineEdit>(*w, "txtCostoP")->isEnabled());
    EXPECT_EQ(etichetta(*w, "txtNumeroSquadre"), QStringLiteral("1"));
    EXPECT_EQ(testo(*w, "txtPrestP"), QStringLiteral("3"));
    clic(*w, "btnAnnulla");
}

// The counters are pushed past both ends. The season starts at 1, so three steps down leave 1, and
// 120 steps up stop at 99 rather than reaching 121. The lower bound varies: txtGiocatoriInRosaP
// stops at 1, txtMaxExtra at 0.
TEST_F(NuovaLegaTest, CountersSlidersAndDependencies)
{
    auto w = apri();
    spin(*w, "UpDown2", false, 3);
    EXPECT_EQ(etichetta(*w, "txtStagione"), QStringLiteral("1"));
    spin(*w, "UpDown2", true, 120);
    EXPECT_EQ(etichetta(*w, "txtStagione"), QStringLiteral("99"));
    spin(*w, "UpDown4", false, 5);
    EXPECT_EQ(etichetta(*w, "txtGiocatoriInRosaP"), QStringLiteral("1"));
    QCheckBox *extra = controllo<QCheckBox>(*w, "chkLimitaExtra");
    EXPECT_FALSE(controllo<QLabel>(*w, "txtMaxExtra")->isEnabled());
    extra->setChecked(true);
    spin(*w, "UpDown8", false, 3);
    EXPECT_EQ(etichetta(*w, "txtMaxExtra"), QStringLiteral("0"));
    spin(*w, "UpDown8", true, 120);
    EXPECT_EQ(etichetta(*w, "txtMaxExtra"), QStringLiteral("99"));
    for (const auto &[v, t] : {std::pair{0, "0%"}, std::pair{100, "100%"}}) {
        controllo<QSlider>(*w, "sldRecuperaMin")->setValue(v);
        EXPECT_EQ(etichetta(*w, "txtPercRecuperoMin"), QString::fromLatin1(t));
    }
    // From here each choice builds on the one before. sldRecuperaEst is switched off through
    // chkRecupera and is expected back once optGestecoNormale is chosen, without the box being
    // ticked again by the test.
    controllo<QRadioButton>(*w, "optRoseLibere")->setChecked(true);
    EXPECT_FALSE(controllo<QWidget>(*w, "fraRosa")->isEnabled());
    controllo<QCheckBox>(*w, "chkRecupera")->setChecked(false);
    EXPECT_FALSE(controllo<QSlider>(*w, "sldRecuperaEst")->isEnabled());
    controllo<QRadioButton>(*w, "optGestecoDudud")->setChecked(true);
    EXPECT_FALSE(controllo<QLineEdit>(*w, "txtCreditiMinimi")->isEnabled());
    EXPECT_TRUE(controllo<QLineEdit>(*w, "txtCreditiIniziali")->isEnabled());
    controllo<QRadioButton>(*w, "optGestecoNormale")->setChecked(true);
    EXPECT_TRUE(controllo<QSlider>(*w, "sldRecuperaEst")->isEnabled());
    // An impossible deadline is refused with the window open.
    controllo<QCheckBox>(*w, "chkVinc")->setChecked(true);
    // The text has the right shape but February has no 31st, so it takes a real date check to
    // refuse it.
    controllo<QLineEdit>(*w, "txtData")->setText(QStringLiteral("31/02/2010"));
    clic(*w, "btnOk");
    EXPECT_EQ(f.ui.texts().value(0), QStringLiteral("La data inserita nella funzione di limite operazioni non è valida."));
    EXPECT_FALSE(w->isHidden());
    clic(*w, "btnAnnulla");
}

class ImpostazioniLegaTest : public ::testing::Test
{
protected:
    // The window reads the league under the name and season it is given.
    std::unique_ptr<frmSetupLega> apri(std::optional<int> stagione = std::nullopt)
    {
        auto w = std::make_unique<frmSetupLega>(db, smart);
        EXPECT_TRUE(w->livelloAperto());
        w->txtNL()->setText(db.NomeLegaCorrente());
        // The season can be overridden because a test that has just changed it opens the next
        // window under the new number, as apri(7) does.
        w->txtS()->setText(QString::number(stagione.value_or(db.StagioneLegaCorrente())));
        w->txtIDLega()->setText(QStringLiteral("-1"));
        w->show();
        return w;
    }
    // Reads the record anew at each call, so a copy taken before the window opens can be compared
    // with one taken after it closes. The season fits quint8 because the window accepts 1 to 99.
    cLega letta()
    {
        cLega l;
        l.Nome = db.NomeLegaCorrente();
        l.Stagione = quint8(db.StagioneLegaCorrente());
        LeggiLega(db, l);
        return l;
    }
    QString fileLega() { return s.f.dataFile(Season::lega().fileLega()); }

    Season s;
    LeagueDb &db = s.db();
    SmartDialogs smart{s.f.folder.path(), [] { return QString(); }};
};

TEST_F(ImpostazioniLegaTest, TheOpenLeaguesSettingsLoadLockedAndOkStoresThem)
{
    const cLega prima = letta();
    auto w = apri();
    EXPECT_EQ(controllo<QTabWidget>(*w, "SSActiveTabs1")->count(), 3);
    EXPECT_EQ(testo(*w, "txtNomeLega"), prima.Nome);
    EXPECT_FALSE(controllo<QLineEdit>(*w, "txtNomeLega")->isEnabled());
    EXPECT_FALSE(controllo<QComboBox>(*w, "cmbNomeArchivio")->isEnabled());
    EXPECT_EQ(controllo<QComboBox>(*w, "cmbNomeArchivio")->currentText(), prima.nomearchivio.trimmed());
    EXPECT_FALSE(controllo<QPushButton>(*w, "btnRinomina")->isHidden());
    // A marker text shows that OK leaves txtRetval alone in this mode, unlike for a new league,
    // where it becomes 1.
    w->txtRetval()->setText(QStringLiteral("qualcosa"));
    controllo<QLineEdit>(*w, "txtCreditiIniziali")->setText(QStringLiteral("777"));
    controllo<QCheckBox>(*w, "chkDuplicati")->setChecked(!prima.GiocatoriDuplicati);
    clic(*w, "btnOk");
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(w->txtRetval()->text(), QStringLiteral("qualcosa"));
    EXPECT_TRUE(w->txtRenameNew()->text().isEmpty());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    const cLega dopo = letta();
    EXPECT_EQ(dopo.CreditiIniziali, 777);
    EXPECT_NE(dopo.GiocatoriDuplicati, prima.GiocatoriDuplicati);
    // The same IDLega shows that the settings went into the existing league and not into a new
    // one.
    EXPECT_EQ(dopo.IDLega, prima.IDLega);
}

TEST_F(ImpostazioniLegaTest, AnnullaLeavesTheFileAsItWas)
{
    const QByteArray prima = ContenutoFile(fileLega());
    auto w = apri();
    controllo<QLineEdit>(*w, "txtCreditiIniziali")->setText(QStringLiteral("1"));
    clic(*w, "btnAnnulla");
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(ContenutoFile(fileLega()), prima);
}

// Name and season are both typed into frmNome. The refused inputs come first, each in its own
// window; then the season is changed, and after it the name, in a window opened under the new
// season.
TEST_F(ImpostazioniLegaTest, RenameAndSeasonChangeCommitTheNewValueAndNameTheFiles)
{
    const TestLeague lega = Season::lega();
    struct Caso
    {
        bool stagione;
        QString digitato;
        QString errore;
    };
    // The league's own name in capitals counts as taken, so names are compared without regard to
    // case. 0 and 100 lie just outside 1 to 99, and x is no number at all.
    const QList<Caso> rifiuti = {
        {false, lega.nome.toUpper(),
         QStringLiteral("Una lega con questo nome, questa stagione e in questo anno esiste già. Impossibile rinominare.")},
        {true, QStringLiteral("0"), QStringLiteral("Deve essere inserito un numero tra 1 e 99.")},
        {true, QStringLiteral("100"), QStringLiteral("Deve essere inserito un numero tra 1 e 99.")},
        {true, QStringLiteral("x"), QStringLiteral("Deve essere inserito un numero tra 1 e 99.")},
    };
    for (const Caso &caso : rifiuti) {
        // Clearing the messages makes value(0) below the message of this case and not of an
        // earlier one.
        s.f.ui.clear();
        auto w = apri();
        quandoAppare<frmNome>([t = caso.digitato](frmNome &n) {
            n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(t);
            QTest::mouseClick(n.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        clic(*w, caso.stagione ? "btnModStag" : "btnRinomina");
        EXPECT_EQ(s.f.ui.texts().value(0), caso.errore) << caso.digitato.toStdString();
        EXPECT_FALSE(w->isHidden());
        clic(*w, "btnAnnulla");
    }

    auto w = apri();
    quandoAppare<frmNome>([](frmNome &n) {
        // 07 is read as a number: the file name gets -7- and the fields show 7, without the
        // leading zero.
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("07"));
        QTest::mouseClick(n.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    clic(*w, "btnModStag");
    EXPECT_TRUE(w->isHidden());
    // The old and new file names are handed over in txtRenameOld and txtRenameNew, while the
    // season itself is already committed to the database.
    EXPECT_EQ(w->txtRenameOld()->text(), lega.fileLega());
    EXPECT_EQ(w->txtRenameNew()->text(), lega.nome + QStringLiteral("-7-") + QString::number(lega.annoArchivio) + ".qvr");
    EXPECT_EQ(w->txtS()->text(), QStringLiteral("7"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(valore(db, QStringLiteral("SELECT Stagione FROM Lega")).toInt(), 7);

    auto r = apri(7);
    EXPECT_EQ(etichetta(*r, "txtStagione"), QStringLiteral("7"));
    quandoAppare<frmNome>([](frmNome &n) {
        // The double quotes change in two ways: to single quotes in the stored name and to
        // underscores in the file name, where Windows doesn't allow a double quote.
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Lega \"Nuova\""));
        QTest::mouseClick(n.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    clic(*r, "btnRinomina");
    EXPECT_TRUE(r->isHidden());
    EXPECT_EQ(r->txtNL()->text(), QStringLiteral("Lega 'Nuova'"));
    EXPECT_EQ(valore(db, QStringLiteral("SELECT Nome FROM Lega")).toString(), QStringLiteral("Lega 'Nuova'"));
    EXPECT_TRUE(r->txtRenameNew()->text().startsWith(QStringLiteral("Lega _Nuova_-")));
}

} // namespace qvr::test
