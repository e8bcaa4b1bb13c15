// The results window driven through its controls on the season fixture: the entries, the
// rows and figures of a computed match, Page Up and Page Down, a Grand Prix team's panel, a
// grade correction, OK committing and Annulla rolling back, and a matchday without matches.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/Matches.h"
#include "db/records/FixtureRecords.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/gui/frmRisultati.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Each test starts the results window on one matchday and drives it through controls found by
// object name, comparing what they show with the RisultatiGiornata object behind the window. An
// entry of the combo box and an entry of that object share one index, and choosing an entry
// computes its match. The window is started by avvia without being shown; mostra runs it modally
// until a button closes it, so clicks for that phase must be queued beforehand. Database counts
// and the transaction depth then show what was kept.
constexpr qint16 kRitorni = 13;

class frmRisultatiTest : public ::testing::Test
{
protected:
    frmRisultatiTest()
        : posizioni(stagione.f.folder.path(), [] { return QString(); })
        , contesto(ContestoDaLega(db, stagione.f.competizioni, false))
    {
    }

    // Starts the window without showing it. avvia is expected to succeed even when the filter
    // leaves no entry, since the last test depends on that.
    std::unique_ptr<frmRisultati> apri(qint16 giornata, const QString &filtro = {})
    {
        auto f = std::make_unique<frmRisultati>(db, contesto, posizioni, stagione.f.ui);
        EXPECT_TRUE(f->avvia(giornata, {}, filtro, true));
        return f;
    }

    template <typename W>
    W *controllo(QWidget &f, const char *nome)
    {
        W *w = f.findChild<W *>(QLatin1String(nome));
        // Records the name of a control that cannot be found, as the callers use the returned
        // pointer directly.
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    // Clicks a button of the modal window once it runs.
    void clicPoi(frmRisultati &f, const char *nome)
    {
        // Call it before mostra, which does not return until the window closes: the zero timer
        // fires in the event loop that mostra runs. With f as its context the timer is dropped if
        // the window is destroyed first.
        QTimer::singleShot(0, &f, [this, &f, nome] { controllo<QPushButton>(f, nome)->click(); });
    }

    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    ContestoVoti contesto;
};

TEST_F(frmRisultatiTest, TheEntriesAndTheChosenMatchAsComputed)
{
    auto f = apri(kRitorni);
    RisultatiGiornata &r = f->risultati();
    auto *combo = controllo<QComboBox>(*f, "cmbIncontro");
    ASSERT_EQ(combo->count(), r.NumeroVoci());
    ASSERT_GT(combo->count(), 10);
    for (int p = 0; p < combo->count(); ++p)
        EXPECT_EQ(combo->itemText(p), r.TestoVoce(p));

    // Entry 0 is shown as computed when the window opens.
    const VistaIncontro &v = r.Vista();
    for (int k = 1; k <= 11; ++k) {
        // The labels are numbered from 1 and the rows from 0, so lblNomeSx1 shows righe[0][0] and
        // lblNomeSx11 shows righe[0][10].
        const RigaMostrata &riga = v.righe[0][size_t(k - 1)];
        // Returns the built name by value; the temporary lives to the end of the statement, so
        // constData() stays valid during the lookup.
        const auto nome = [k](const char *radice) { return QByteArray(QByteArray(radice) + QByteArray::number(k)); };
        EXPECT_EQ(controllo<QLabel>(*f, nome("lblRuoloSx").constData())->text(), riga.ruolo);
        EXPECT_EQ(controllo<QLabel>(*f, nome("lblNomeSx").constData())->text(), riga.nome);
        EXPECT_EQ(controllo<QLabel>(*f, nome("lblVotoSx").constData())->text(), riga.voto);
        EXPECT_EQ(controllo<QLabel>(*f, nome("lblModifSx").constData())->toolTip(), riga.eventi);
        EXPECT_EQ(controllo<QLabel>(*f, nome("lblTotSx").constData())->text(), riga.tot);
        // A row without a player has idGiocatore 0, and its button must be disabled.
        EXPECT_EQ(controllo<QPushButton>(*f, nome("bntMod").constData())->isEnabled(), riga.idGiocatore != 0);
    }
    EXPECT_EQ(controllo<QLabel>(*f, "lblParzSx")->text(), v.figure[0].parziale);
    EXPECT_FALSE(controllo<QLabel>(*f, "lblParzSx")->text().isEmpty());
    EXPECT_EQ(controllo<QLabel>(*f, "lblGio")->text(), r.Competizione().Nome.trimmed());

    // A head-to-head match shows both sides' figures.
    int scontro = 0;
    // IDTipo 3 is a Grand Prix entry, a team without an opponent; the loop stops at the first
    // entry of another type or at the end.
    while (scontro < r.NumeroVoci() && r.IncontroVoce(scontro).IDTipo == 3)
        ++scontro;
    ASSERT_LT(scontro, r.NumeroVoci());
    combo->setCurrentIndex(scontro);
    // Setting the index in code does not send activated, which Qt keeps for the user's own choice,
    // so the test sends it to have the match computed.
    emit combo->activated(scontro);
    EXPECT_TRUE(r.Calcolato(scontro));
    EXPECT_EQ(controllo<QLabel>(*f, "lblTotSqDx")->text(), r.Vista().figure[1].totale);
    EXPECT_EQ(controllo<QLabel>(*f, "lblGolSx")->text(), QString::number(r.Esito().scontro.lati[0].Gol));
}

TEST_F(frmRisultatiTest, TwoMatchesOfTheSameTeamsOnOneMatchdayAreNamedWithTheirCompetition)
{
    // On a Serie A matchday of the championship and of the cup, the cup pairs the same two
    // teams as a championship match.
    constexpr qint16 kGiornata = 5;
    QList<RigaIncontro> incontri;
    ListaTuttiIncontriGiornata(db, incontri, kGiornata);
    // Finds the competition's first match between two different teams, leaving out Grand Prix
    // entries. The fixture must have one on this matchday, as the result is used without a test
    // for the end.
    const auto primo = [&](qint32 competizione) {
        return *std::find_if(incontri.cbegin(), incontri.cend(), [&](const RigaIncontro &m) {
            return m.IDCompetizione == competizione && m.IDTipo != 3 && m.IDCasa != m.IDFuori;
        });
    };
    const RigaIncontro campionato = primo(stagione.competizioni.campionato);
    const RigaIncontro coppa = primo(stagione.competizioni.coppa);
    // The cup match is given the championship's teams before the window opens, so that the entries
    // are built with two equal pairings.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET IDCasa=%1, IDFuori=%2 WHERE ID=%3;")
                                  .arg(campionato.IDCasa)
                                  .arg(campionato.IDFuori)
                                  .arg(coppa.ID));

    auto f = apri(kGiornata);
    auto *combo = controllo<QComboBox>(*f, "cmbIncontro");
    QStringList voci;
    for (int p = 0; p < combo->count(); ++p)
        voci << combo->itemText(p);
    const QString incontro = campionato.NomeCasa.trimmed() + QStringLiteral(" - ") + campionato.NomeFuori.trimmed();
    EXPECT_TRUE(voci.contains(incontro + QStringLiteral(" [Campionato]"))) << qPrintable(voci.join(u'|'));
    EXPECT_TRUE(voci.contains(incontro + QStringLiteral(" [Coppa]"))) << qPrintable(voci.join(u'|'));
    // The same team's Grand Prix entry says which it is too, and no two entries read alike.
    EXPECT_TRUE(voci.contains(campionato.NomeCasa.trimmed() + QStringLiteral(" [Gran Premio]")));
    // A set drops repeated texts, so equal sizes mean that all entries differ.
    EXPECT_EQ(QSet<QString>(voci.cbegin(), voci.cend()).size(), voci.size()) << qPrintable(voci.join(u'|'));

    // Each entry is the match it names.
    for (const QString &competizione : {QStringLiteral("Campionato"), QStringLiteral("Coppa")}) {
        // indexOf gives -1 for a missing text, which the ASSERT stops before it is used as an
        // index.
        const int p = int(voci.indexOf(incontro + QStringLiteral(" [%1]").arg(competizione)));
        ASSERT_GE(p, 0);
        combo->setCurrentIndex(p);
        emit combo->activated(p);
        EXPECT_EQ(controllo<QLabel>(*f, "lblGio")->text(), competizione);
    }
}

TEST_F(frmRisultatiTest, PageUpAndPageDownMoveThroughTheEntries)
{
    auto f = apri(kRitorni);
    f->show();
    // Key presses are handled by focus, so the window is shown and activated and the combo box
    // focused first.
    QApplication::setActiveWindow(f.get());
    auto *combo = controllo<QComboBox>(*f, "cmbIncontro");
    combo->setFocus();
    RisultatiGiornata &r = f->risultati();
    QTest::keyClick(combo, Qt::Key_PageUp);
    // On entry 0 Page Up has nowhere to go and the choice stays; the same is tested below for Page
    // Down on the last entry.
    EXPECT_EQ(r.Scelta(), 0);
    QTest::keyClick(combo, Qt::Key_PageDown);
    EXPECT_EQ(r.Scelta(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(r.Calcolato(1));
    QTest::keyClick(combo, Qt::Key_PageUp);
    EXPECT_EQ(r.Scelta(), 0);
    const int ultima = r.NumeroVoci() - 1;
    combo->setCurrentIndex(ultima);
    emit combo->activated(ultima);
    QTest::keyClick(combo, Qt::Key_PageDown);
    EXPECT_EQ(r.Scelta(), ultima);
    f->hide();
}

TEST_F(frmRisultatiTest, AGrandPrixTeamHasItsOwnPanel)
{
    auto f = apri(kRitorni);
    RisultatiGiornata &r = f->risultati();
    int gp = 0;
    // Has no bound of its own, so the matchday must contain at least one Grand Prix entry.
    while (r.IncontroVoce(gp).IDTipo != 3)
        ++gp;
    auto *combo = controllo<QComboBox>(*f, "cmbIncontro");
    combo->setCurrentIndex(gp);
    emit combo->activated(gp);
    EXPECT_EQ(controllo<QLabel>(*f, "lblInc")->text(), QStringLiteral("S&quadra:"));
    EXPECT_EQ(controllo<QTabWidget>(*f, "SSActiveTabs1")->currentIndex(), 1);
    EXPECT_TRUE(controllo<QLabel>(*f, "lblGolSx")->isHidden());
    EXPECT_TRUE(controllo<QLabel>(*f, "lblGolSx")->text().isEmpty());
    EXPECT_EQ(controllo<QLabel>(*f, "lblTotGP")->text(), r.Vista().figure[0].parziale);
    EXPECT_TRUE(controllo<QLabel>(*f, "lblNomeDx1")->text().isEmpty());
    EXPECT_FALSE(controllo<QPushButton>(*f, "bntMod12")->isEnabled());
    // Back to a head-to-head match.
    const int altro = gp == 0 ? 1 : 0;
    combo->setCurrentIndex(altro);
    emit combo->activated(altro);
    EXPECT_EQ(controllo<QLabel>(*f, "lblInc")->text(), QStringLiteral("&Incontro:"));
    EXPECT_EQ(controllo<QTabWidget>(*f, "SSActiveTabs1")->currentIndex(), 0);
}

TEST_F(frmRisultatiTest, AConfirmedGradeCorrectionLeavesTheMatchToBeComputedAgain)
{
    auto f = apri(kRitorni);
    QList<qint32> aperti;
    bool risposta = false;
    // risposta is captured by reference, so one callback first plays a cancelled correction and
    // then, once set to true, a confirmed one.
    f->ModificaGiocatore = [&](qint32 id, qint16 giornata, bool) {
        aperti << id;
        EXPECT_EQ(giornata, kRitorni);
        return risposta;
    };
    int scontro = 0;
    while (f->risultati().IncontroVoce(scontro).IDTipo == 3)
        ++scontro;
    f->cmbIncontro->setCurrentIndex(scontro);
    emit f->cmbIncontro->activated(scontro);
    const qint32 primo = f->risultati().Vista().righe[1][0].idGiocatore;
    // The buttons run on from the left side's eleven, so number 12 belongs to the first row on the
    // right, righe[1][0].
    auto *bottone = controllo<QPushButton>(*f, "bntMod12");
    ASSERT_TRUE(bottone->isEnabled());
    bottone->click();
    // A cancelled correction must leave the computed match valid; after the confirmed one below it
    // must count as not computed.
    EXPECT_TRUE(f->risultati().Calcolato(scontro));
    risposta = true;
    bottone->click();
    EXPECT_EQ(aperti, (QList<qint32>{primo, primo}));
    EXPECT_FALSE(f->risultati().Calcolato(scontro));
}

TEST_F(frmRisultatiTest, OkCommitsAndAnnullaRollsBack)
{
    const auto giocati = [this] {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA=%1 AND Giocato=True;").arg(kRitorni),
            dao::dbOpenForwardOnly);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    };
    // Clears the played mark on the whole matchday, so the counts below come from the window
    // alone.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=False WHERE GiornataDiA=%1;").arg(kRitorni));
    {
        auto f = apri(kRitorni);
        clicPoi(*f, "btnAnnulla");
        EXPECT_FALSE(f->mostra());
    }
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(giocati(), 0);
    {
        auto f = apri(kRitorni);
        // Read before mostra, to be compared with the matches marked afterwards: OK must mark
        // every entry as played, though the test chose none itself.
        const int voci = f->risultati().NumeroVoci();
        clicPoi(*f, "btnOk");
        EXPECT_TRUE(f->mostra());
        EXPECT_TRUE(f->isHidden());
        EXPECT_EQ(giocati(), voci);
    }
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmRisultatiTest, AMatchdayWithoutMatchesToComputeSaysSo)
{
    auto f = apri(kRitorni, QStringLiteral("999999\\"));
    EXPECT_EQ(controllo<QComboBox>(*f, "cmbIncontro")->count(), 0);
    stagione.f.ui.clear();
    // No click is queued here: with no entries mostra must report and return false by itself,
    // without waiting for a button.
    EXPECT_FALSE(f->mostra());
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{QStringLiteral("Non ci sono incontri validi da calcolare in questa giornata.")});
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

} // namespace
