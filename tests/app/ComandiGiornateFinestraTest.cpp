// The matchday and competition commands inside the main window, on a copy of the 38-matchday
// season: the per-matchday menus built when the league opens and swept when it closes, a click
// on an entry reaching its branch through the dispatcher, the commands whose windows are not
// part of the program yet present and disabled, and the deletion of a competition.
#include "app/ComandiCompetizioni.h"
#include "app/ComandiGiornate.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/frmQVR2000.h"
#include "matchday/gui/frmVoti.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/VistaDiProva.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

namespace {

class ComandiGiornateFinestraTest : public ::testing::Test
{
protected:
    ComandiGiornateFinestraTest()
    {
        contesto = test::ContestoStagione(dir, ui);
        finestra = std::make_unique<frmQVR2000>(*contesto);
        finestra->selezionaLega(0);
    }

    ~ComandiGiornateFinestraTest() override
    {
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
    }

    QAction *azione(const QString &id) { return finestra->barraComandi().strumento(id); }
    QMenu *menu(const char *id) { return finestra->barraComandi().menu(QString::fromLatin1(id)); }

    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
};

} // namespace

TEST_F(ComandiGiornateFinestraTest, OpeningTheSeasonListsItsMatchdaysAndClosingSweepsThem)
{
    ASSERT_TRUE(contesto->lega.legaAperta());
    const qint16 prossima = ProssimaGiornataDaGiocare(contesto->lega);
    for (const char *id : {"id_IncontroInserisciformazioni", "id_IncontroInseriscivoti", "ID_IncontroCalcolaRisultati"}) {
        SCOPED_TRACE(id);
        QList<int> giornate;
        int marcata = 0;
        for (QAction *voce : menu(id)->actions()) {
            if (voce->isSeparator())
                continue;
            giornate << voce->data().toInt();
            if (!voce->icon().isNull())
                marcata = voce->data().toInt();
        }
        ASSERT_EQ(giornate.size(), 38);
        EXPECT_EQ(giornate.first(), 1);
        EXPECT_EQ(giornate.last(), 38);
        EXPECT_EQ(marcata, prossima);
    }
    EXPECT_TRUE(finestra->barraComandi().abilitatoRichiesto(QStringLiteral("ID_InserisciProssimaFormazione")));
    EXPECT_TRUE(finestra->barraComandi().abilitatoRichiesto(QStringLiteral("id_IncontroCalendario")));
    // The results, line-up and wizard windows are part of the program.
    for (const char *id : {"ID_CalcolaProssimiRisultati", "ID_RisultatiFast", "RisultatiGiornata 5",
                           "ID_InserisciProssimaFormazione", "FormGiornata 5", "ID_Wizard"})
        EXPECT_TRUE(azione(QString::fromLatin1(id))->isEnabled()) << id;
    EXPECT_TRUE(azione(QStringLiteral("id_CompetizioneElimina"))->isEnabled());
    // So is the transfer market window.
    EXPECT_TRUE(azione(QStringLiteral("id_SquadreCalciomercato"))->isEnabled());

    // The program has its calendar view: the command and the tool are offered, and open one.
    EXPECT_TRUE(azione(QStringLiteral("ID_CalendarioFast"))->isEnabled());
    ASSERT_TRUE(azione(QStringLiteral("id_IncontroCalendario"))->isEnabled());
    azione(QStringLiteral("id_IncontroCalendario"))->trigger();
    EXPECT_EQ(finestra->finestre().ContaFinestre(), 1);

    EXPECT_TRUE(azione(QStringLiteral("VotiGiornata 5"))->isEnabled());

    // A click on an entry goes through the dispatcher's third stage to its chain: the grade
    // entry window of that matchday, left with Annulla, ends it.
    QString giornataMostrata;
    std::function<void(int)> annullaVoti = [&](int tentativi) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *voti = qobject_cast<frmVoti *>(w); voti && voti->isVisible()) {
                giornataMostrata = voti->txtGiornataDiA->text();
                voti->btnAnnulla->click();
                return;
            }
        if (tentativi > 0)
            QTimer::singleShot(20, [&, tentativi] { annullaVoti(tentativi - 1); });
    };
    QTimer::singleShot(20, [&] { annullaVoti(500); });
    EXPECT_TRUE(finestra->EseguiComando(QStringLiteral("votigiornata 3")));
    EXPECT_EQ(giornataMostrata, QStringLiteral("3"));
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(contesto->lega.ProfonditaTransazioni(), 0);
    EXPECT_FALSE(ui.busy());

    contesto->lega.ChiudiLegaCorrente();
    for (int n : {1, 38})
        for (const char *prefisso : {"FormGiornata ", "VotiGiornata ", "RisultatiGiornata "})
            EXPECT_EQ(azione(QString::fromLatin1(prefisso) + QString::number(n)), nullptr) << prefisso << n;
    EXPECT_FALSE(finestra->barraComandi().abilitatoRichiesto(QStringLiteral("ID_InserisciProssimaFormazione")));
}

TEST_F(ComandiGiornateFinestraTest, DeletingTheSelectedCompetitionAsksThenRefreshesTheComboAndTheMatchdays)
{
    QComboBox *combo = finestra->barraComandi().combo(QStringLiteral("id_Competizione1"));
    ASSERT_EQ(combo->count(), 3);
    combo->setCurrentIndex(1);
    const qint32 scelta = combo->currentData().toInt();

    ui.queueAnswer(ui::Answer::No);
    finestra->EseguiComando(QStringLiteral("id_CompetizioneElimina"));
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(ui.texts(), QStringList{DomandaEliminaCompetizione()});

    ui.queueAnswer(ui::Answer::Yes);
    finestra->EseguiComando(QStringLiteral("id_CompetizioneElimina"));
    QList<cCompetizione> rimaste;
    ListaCompetizioni(contesto->lega, rimaste);
    ASSERT_EQ(rimaste.size(), 2);
    for (const cCompetizione &c : rimaste)
        EXPECT_NE(c.ID, scelta);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 0);
    int voci = 0;
    for (QAction *voce : menu("id_IncontroInseriscivoti")->actions())
        voci += !voce->isSeparator();
    EXPECT_EQ(voci, 38);
    EXPECT_FALSE(ui.busy());
}

TEST_F(ComandiGiornateFinestraTest, TheNextResultsAreComputedStoredAndEveryViewReloaded)
{
    LeagueDb &db = contesto->lega;
    db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=False WHERE GiornataDiA>=13 AND IDTipo<>2;"));
    ASSERT_EQ(ProssimaGiornataDaGiocare(db), 13);
    const auto giocati = [&db] {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA=13 AND Giocato=True;"),
            dao::dbOpenForwardOnly);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    };
    finestra->finestre().registraTipo(tipo_vista::Calendario, [](ServiziViste &) {
        return new test::VistaDiProva(tipo_vista::Calendario, QStringLiteral("frmCalendario"));
    });
    auto *vista = static_cast<test::VistaDiProva *>(finestra->finestre().ApriFinestraCalendario());
    ASSERT_NE(vista, nullptr);
    vista->eventi.clear();

    // The results window opens on the next matchday with entry 0 stored; OK is clicked there.
    int voci = -1;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        // Notes of the line-up check, if any, are passed over.
        if (modale->objectName() == QLatin1String("frmCheckFormazioni")) {
            modale->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            return;
        }
        if (modale->objectName() != QLatin1String("frmRisultati"))
            return;
        timer.stop();
        voci = modale->findChild<QComboBox *>(QStringLiteral("cmbIncontro"))->count();
        EXPECT_EQ(giocati(), 1);
        modale->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    timer.start(20);
    ASSERT_TRUE(azione(QStringLiteral("ID_CalcolaProssimiRisultati"))->isEnabled());
    azione(QStringLiteral("ID_CalcolaProssimiRisultati"))->trigger();
    ASSERT_GT(voci, 10);
    EXPECT_EQ(giocati(), voci);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(ProssimaGiornataDaGiocare(db), 14);
    // The open view was made to reload.
    EXPECT_FALSE(vista->eventi.isEmpty());
    EXPECT_FALSE(ui.busy());
}
