// "Continua lega" of the league settings window in its new-league mode: the archive offered,
// the names the continuation gets, and a new league's name that is taken.
#include "common/WindowPlacement.h"
#include "common/gui/frmSelezione.h"
#include "league/gui/frmSetupLega.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/LeagueFactory.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace qvr::test {

namespace {

// Every test runs against the same two leagues on disk. The calls have a fixed order: apri() shows
// the window with "Amici" selected, scegliArchivio() arms the answer to the list dialog, and only
// then is btnCopiaLega clicked. The continuation itself is replaced by a callback, so the tests
// see what the window asks for and how it reacts to the result.
class ContinuaLegaDaImpostazioni : public ::testing::Test
{
protected:
    ContinuaLegaDaImpostazioni()
    {
        // "Amici" is the league to continue and sets no archive name, so it uses the one that
        // shows up later as ArchivioA2006Standard.qva. "Altra" is there for its archive of 2007,
        // the year after 2006, which the continuation can offer.
        TestLeague amici;
        amici.nome = QStringLiteral("Amici");
        amici.stagione = 3;
        amici.annoArchivio = 2006;
        TestLeague altra;
        altra.nome = QStringLiteral("Altra");
        altra.annoArchivio = 2007;
        altra.nomeArchivio = QStringLiteral("SerieA");
        f.createLeague(altra);
        // Closed again, so the window does not start with "Amici" as the current league.
        f.openLeague(amici).ChiudiLegaCorrente();
    }

    std::unique_ptr<frmSetupLega> apri()
    {
        auto w = std::make_unique<frmSetupLega>(f.db, smart);
        // Stands in for the real continuation: it keeps the request and returns riesce, read at
        // the moment of the call, so a test can change the result up to the click. It creates no
        // file.
        w->ContinuaLega = [this](const ContinuazioneLega &d) {
            chiamate.append(d);
            return riesce;
        };
        w->txtIDLega()->setText(QStringLiteral("-2"));
        w->show();
        QComboBox *leghe = controllo<QComboBox>(*w, "cmbLega");
        // The entry is made of name, season and archive year. findText returns -1 when the entry
        // is missing, which the check below reports.
        leghe->setCurrentIndex(leghe->findText(QStringLiteral("Amici [3:2006]")));
        EXPECT_GE(leghe->currentIndex(), 0);
        return w;
    }

    // Chooses the archive in the list dialog.
    void scegliArchivio(const QString &nome)
    {
        // Must be called before the click that opens the dialog, because the handler runs when the
        // dialog appears. By then this function has returned, hence the copy of nome in the
        // lambda. A failed ASSERT leaves only the lambda.
        quandoAppare<frmSelezione>([nome](frmSelezione &s) {
            const QList<QListWidgetItem *> voci = s.findChild<QListWidget *>(QStringLiteral("lst"))->findItems(nome, Qt::MatchExactly);
            ASSERT_EQ(voci.size(), 1);
            s.findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentItem(voci[0]);
            s.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
    }

    LeagueFactory f;
    SmartDialogs smart{f.folder.path(), [] { return QString(); }};
    QList<ContinuazioneLega> chiamate;
    bool riesce = true;
};

} // namespace

TEST_F(ContinuaLegaDaImpostazioni, TheNextSeasonsNamesReachTheContinuation)
{
    auto w = apri();
    QPushButton *copia = controllo<QPushButton>(*w, "btnCopiaLega");
    ASSERT_TRUE(copia->isEnabled());
    scegliArchivio(QStringLiteral("SerieA"));
    copia->click();
    ASSERT_EQ(chiamate.size(), 1);
    const ContinuazioneLega &d = chiamate[0];
    // Season 3 becomes 4 and year 2006 becomes 2007. The new names come without a folder, while
    // the old files below carry "data\\".
    EXPECT_EQ(d.nuovoFileLega, QStringLiteral("Amici-4-2007.qvr"));
    EXPECT_EQ(d.nuovoFileArchivio, QStringLiteral("ArchivioA2007SerieA.qva"));
    EXPECT_EQ(d.fileLega, QStringLiteral("data\\Amici-3-2006.qvr"));
    EXPECT_EQ(d.fileArchivio, QStringLiteral("data\\ArchivioA2006Standard.qva"));
    EXPECT_EQ(d.nomeArchivio, QStringLiteral("SerieA"));
    EXPECT_EQ(d.stagione, 4);
    EXPECT_EQ(d.anno, 2007);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->txtRetval()->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->daContinuazione());
    // The callback opened nothing, so the window itself made the new file the current league.
    EXPECT_EQ(f.db.FileLegaCorrente(), QStringLiteral("data\\Amici-4-2007.qvr"));
}

TEST_F(ContinuaLegaDaImpostazioni, ATakenNameIsReplacedOnlyAfterYes)
{
    // An empty file is enough to make the name taken.
    QFile(f.dataFile(QStringLiteral("Amici-4-2007.qvr"))).open(QIODevice::WriteOnly);
    auto w = apri();
    QPushButton *copia = controllo<QPushButton>(*w, "btnCopiaLega");
    // Drops earlier messages, so the count of boxes below covers just this click.
    f.ui.clear();
    f.ui.queueAnswer(ui::Answer::No);
    scegliArchivio(QStringLiteral("SerieA"));
    copia->click();
    EXPECT_TRUE(chiamate.isEmpty());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.startsWith(QStringLiteral("Una lega con questo nome è già presente")));

    // After No the window is still open, so the same button serves for a second try. The list
    // dialog comes up again and needs arming again.
    f.ui.queueAnswer(ui::Answer::Yes);
    scegliArchivio(QStringLiteral("SerieA"));
    copia->click();
    EXPECT_EQ(chiamate.size(), 1);
}

// No archive of the next year: the warning says how to get one, and nothing else happens.
TEST_F(ContinuaLegaDaImpostazioni, WithoutAnArchiveOfTheNextYearTheWarningSaysWhereOneComesFrom)
{
    // Only the archive of 2006 is left. No list dialog is armed here, because the warning comes in
    // its place.
    ASSERT_TRUE(QFile::remove(f.dataFile(QStringLiteral("ArchivioA2007SerieA.qva"))));
    auto w = apri();
    f.ui.clear();
    controllo<QPushButton>(*w, "btnCopiaLega")->click();
    EXPECT_TRUE(chiamate.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(f.ui.texts(), QStringList{QStringLiteral(
                                "Non vi sono Archivi Giocatori disponibili nell'anno 2007/2008 per continuare la Lega."
                                "\n\nPer averne uno, aprire la lega da continuare e duplicarne l'archivio per "
                                "l'anno 2007/2008 (File > Archivio Giocatori > Duplica...); dopo la continuazione, "
                                "le rose e i voti della nuova stagione si scaricano e si importano con File > "
                                "Aggiorna...")});
}

TEST_F(ContinuaLegaDaImpostazioni, AFailedContinuationIsReportedAndTheWindowStays)
{
    riesce = false;
    auto w = apri();
    f.ui.clear();
    scegliArchivio(QStringLiteral("SerieA"));
    controllo<QPushButton>(*w, "btnCopiaLega")->click();
    // The request did reach the callback; what fails is the value it returned.
    EXPECT_EQ(chiamate.size(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->daContinuazione());
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].text, QStringLiteral("Errore nella continuazione della lega."));
}

} // namespace qvr::test
