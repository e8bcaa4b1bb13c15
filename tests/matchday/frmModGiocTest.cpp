// The player grade record editor driven through its controls on the season fixture, and the
// rules of its texts.
#include "db/archive/ArchiveHeader.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "matchday/archive/ModificaPunteggio.h"
#include "matchday/gui/frmModGioc.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/Season.h"
#include "common/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Drives the grade editor's own controls on a season fixture and compares the database before and
// after. The usual path is apri, which puts a player and a matchday into the window, then changes
// to the controls, then the OK button. After that punteggio follows the player's membership to the
// stored record and reads it back. imposta works the other way, preparing a record before the
// window opens. Where nothing may be stored, two FotoArchivio lists taken around the action must
// be equal.
class frmModGiocTest : public ::testing::Test
{
protected:
    frmModGiocTest() : posizioni(stagione.f.folder.path(), [] { return QString(); }) {}

    // The editor on a player and matchday, as its callers make it.
    std::unique_ptr<frmModGioc> apri(qint32 id, int giornata)
    {
        auto finestra = std::make_unique<frmModGioc>(db, posizioni, stagione.f.ui);
        // No load call follows: filling these two boxes is what brings the record into the window,
        // and the tests read the loaded values straight after.
        finestra->txtID->setText(QString::number(id));
        finestra->txtGiornata->setText(QString::number(giornata));
        return finestra;
    }

    cPunteggio punteggio(qint32 id, int giornata)
    {
        cPunteggio p;
        // The record is reached through the membership, so the player must have one on that
        // matchday. After an OK this number may differ from the one before, which is why it is
        // looked up on each call.
        p.ID = AppartenenzaDi(db, id, giornata)->idPunteggio;
        EXPECT_TRUE(LeggiPunteggio(db, p));
        return p;
    }

    // Points the player's membership at a record with these values.
    void imposta(qint32 id, int giornata, cPunteggio p)
    {
        cGiocaIn g{id, 0, quint8(giornata), 0};
        // The row is read by player and matchday first, so the update below changes the record
        // number and leaves its other fields as they were.
        ASSERT_TRUE(LeggiGiocaIn(db, g));
        // Values equal to those of an existing record give that record's number, so two players
        // can be put on one record this way.
        g.IDPunteggio = *TrovaOAggiungiPunteggio(db, p);
        ASSERT_TRUE(AggiornaGiocaIn(db, g));
    }

    // Members are built in this order: db refers into stagione, the constructor reads the season's
    // folder path for posizioni, and id is looked up through db. Moving stagione down would use it
    // before it exists.
    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    const qint32 id = IdGiocatorePerCodice(db, 104);
};

TEST_F(frmModGiocTest, GradeTextsAreStoredByTheirNotation)
{
    // Each case gives the typed text, the text left in the box after OK, and the stored flag and
    // grade. A plain 0 is stored as -1 and "0,0" as a real 0. So "-3" is first corrected to "0"
    // and then stored as -1, while "11" comes down to 10. "?" stores an undefined grade.
    const struct
    {
        const char *testo;
        const char *corretto;
        bool definito;
        double voto;
    } casi[] = {
        {"6,5", "6,5", true, 6.5}, {"6.5", "6.5", true, 6.5}, {"11", "10", true, 10}, {"-3", "0", true, -1},
        {"0", "0", true, -1},      {"0,0", "0,0", true, 0},    {"?", "?", false, 0},  {"", "0", true, -1},
    };
    for (const auto &c : casi) {
        // Each case opens a new window on the record left by the case before it, so the box must
        // take its result from the typed text and not from what was loaded.
        auto finestra = apri(id, 5);
        finestra->txtVoto[1]->setText(QString::fromUtf8(c.testo));
        QTest::mouseClick(finestra->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        // A corrected text is still accepted: OK confirms and shows the correction instead of
        // refusing.
        EXPECT_TRUE(finestra->confermato()) << c.testo;
        EXPECT_EQ(finestra->txtVoto[1]->text(), QString::fromUtf8(c.corretto)) << c.testo;
        const cPunteggio p = punteggio(id, 5);
        EXPECT_EQ(p.Def2, c.definito) << c.testo;
        EXPECT_DOUBLE_EQ(p.Voto2, c.voto) << c.testo;
    }
}

TEST_F(frmModGiocTest, LoadingShowsTheRecordAndItsNotation)
{
    cPunteggio p;
    p.Def1 = false;
    p.Def2 = true;
    // -1 and the 0 given to the third grade are different values, and the window must show them as
    // "0" and "0,0".
    p.Voto2 = -1;
    p.Def3 = true;
    p.Voto3 = 0;
    p.GolFatti1 = 2;
    // Both flags of each exclusive pair are set, which ticking the boxes cannot produce. Loading
    // has to settle it, and the second of each pair wins: Esp over Amm, GolPareggio over
    // GolVittoria.
    p.Amm = p.Esp = true;
    p.GolVittoria = p.GolPareggio = true;
    p.ValoreSpeciale = 1.5;
    imposta(id, 7, p);
    cArchivioA a;
    // The settings are read before two names are changed, so the update keeps the rest of them.
    LeggiArchivio(db, a);
    // The space at the end is deliberate: the label below is expected without it.
    a.NomeQuot1 = QStringLiteral("Gazzetta ");
    a.NomeSpeciale = QStringLiteral("Bonus");
    AggiornaArchivio(db, a);

    auto finestra = apri(id, 7);
    EXPECT_EQ(finestra->txtVoto[0]->text(), QStringLiteral("?"));
    EXPECT_EQ(finestra->txtVoto[1]->text(), QStringLiteral("0"));
    // Shown as a plain "0", this grade would turn into -1 at the next OK, because OK stores what
    // the text says.
    EXPECT_EQ(finestra->txtVoto[2]->text(), QStringLiteral("0,0"));
    EXPECT_EQ(finestra->txtGol[0]->text(), QStringLiteral("2"));
    EXPECT_FALSE(finestra->chkAmm->isChecked());
    EXPECT_TRUE(finestra->chkEsp->isChecked());
    EXPECT_FALSE(finestra->chkGVit->isChecked());
    EXPECT_TRUE(finestra->chkGPar->isChecked());
    EXPECT_EQ(finestra->txtSpeciale->text(), QStringLiteral("1,5"));
    EXPECT_EQ(finestra->lblSpec->text(), QStringLiteral("Bonus"));
    EXPECT_EQ(finestra->lblNomeQuot[0]->text(), QStringLiteral("Voto (&1) Gazzetta"));
    // The "&" marks the access key of the source's grade box, not a character to show.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(finestra->lblNomeQuot[i]->buddy(), finestra->txtVoto[i]) << i;
    EXPECT_FALSE(finestra->lblNome->text().isEmpty());

    // OK keeps the real 0 and drops only one of each exclusive pair.
    QTest::mouseClick(finestra->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    const cPunteggio dopo = punteggio(id, 7);
    EXPECT_TRUE(dopo.Def3);
    EXPECT_DOUBLE_EQ(dopo.Voto3, 0);
    EXPECT_FALSE(dopo.Amm);
    EXPECT_TRUE(dopo.Esp);
    EXPECT_FALSE(dopo.GolVittoria);
}

TEST_F(frmModGiocTest, CountsAreCorrectedAndACountAbove255IsRefused)
{
    auto finestra = apri(id, 5);
    finestra->txtGol[0]->setText(QStringLiteral("1"));
    // More penalties than goals: 2 out of 1 comes down to 1. The conceded goals below do the same,
    // 3 out of 2 giving 2.
    finestra->txtGolRig[0]->setText(QStringLiteral("2"));
    finestra->txtGSub->setText(QStringLiteral("2"));
    finestra->txtGSubRig->setText(QStringLiteral("3"));
    finestra->txtAssist->setText(QString());
    // One count that does not fit refuses the whole record, including the figures that could have
    // been corrected.
    finestra->txtAGol[2]->setText(QStringLiteral("300"));
    const QStringList prima = FotoArchivio(db);
    QTest::mouseClick(finestra->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_FALSE(finestra->confermato());
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Un conteggio non può superare 255.")});
    EXPECT_EQ(FotoArchivio(db), prima);

    // The same window goes on after the refusal. With this count put right, the other typed
    // figures are corrected and stored by the second OK.
    finestra->txtAGol[2]->setText(QStringLiteral("3"));
    QTest::mouseClick(finestra->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_TRUE(finestra->confermato());
    EXPECT_EQ(finestra->txtGolRig[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(finestra->txtGSubRig->text(), QStringLiteral("2"));
    EXPECT_EQ(finestra->txtAssist->text(), QStringLiteral("0"));
    const cPunteggio p = punteggio(id, 5);
    EXPECT_EQ(p.GolFattiSuRigore1, 1);
    EXPECT_EQ(p.GolSubitiSuRigore, 2);
    EXPECT_EQ(p.Autogol3, 3);
}

TEST_F(frmModGiocTest, OnlyThisPlayerGetsTheNewRecord)
{
    // Two players sharing one record.
    const qint32 altro = IdGiocatorePerCodice(db, 204);
    // Giving the second player values equal to the first one's makes both memberships point at one
    // record; the assertion below confirms it before the test relies on it.
    cPunteggio comune = punteggio(id, 5);
    imposta(altro, 5, comune);
    const qint32 condiviso = AppartenenzaDi(db, id, 5)->idPunteggio;
    ASSERT_EQ(AppartenenzaDi(db, altro, 5)->idPunteggio, condiviso);
    const int record = ContaPunteggi(db);

    // OK without a change adds nothing and keeps the link.
    auto invariato = apri(id, 5);
    QTest::mouseClick(invariato->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_EQ(AppartenenzaDi(db, id, 5)->idPunteggio, condiviso);
    EXPECT_EQ(ContaPunteggi(db), record);

    auto finestra = apri(id, 5);
    finestra->txtVoto[0]->setText(QStringLiteral("9,75"));
    QTest::mouseClick(finestra->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    // The edit moves this player to another record. Changing the shared one in place would have
    // altered the other player's grades too.
    EXPECT_NE(AppartenenzaDi(db, id, 5)->idPunteggio, condiviso);
    EXPECT_EQ(AppartenenzaDi(db, altro, 5)->idPunteggio, condiviso);
}

TEST_F(frmModGiocTest, AnnullaAndTheCloseBoxStoreNothing)
{
    const QStringList prima = FotoArchivio(db);
    for (const bool chiusura : {false, true}) {
        auto finestra = apri(id, 5);
        finestra->txtVoto[0]->setText(QStringLiteral("3"));
        // The box is turned to whichever state it did not have, so there is a real change to lose
        // whatever the fixture holds.
        finestra->chkAmm->setChecked(!finestra->chkAmm->isChecked());
        if (chiusura)
            finestra->close();
        else
            QTest::mouseClick(finestra->findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        EXPECT_FALSE(finestra->confermato());
        // Leaving without storing must not leave a transaction open on the database.
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        EXPECT_EQ(FotoArchivio(db), prima);
    }
}

TEST_F(frmModGiocTest, APlayerWithoutMembershipIsToldAndNothingIsStored)
{
    const QStringList prima = FotoArchivio(db);
    // The player has no membership on matchday 60, so punteggio cannot be used here and the check
    // rests on the photo of the archive.
    auto finestra = apri(id, 60);
    EXPECT_EQ(finestra->txtVoto[0]->text(), QStringLiteral("?"));
    finestra->txtVoto[0]->setText(QStringLiteral("6"));
    QTest::mouseClick(finestra->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    EXPECT_FALSE(finestra->confermato());
    EXPECT_EQ(stagione.f.ui.texts().size(), 1);
    EXPECT_EQ(FotoArchivio(db), prima);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmModGiocTest, TickingOneBoxOfAPairClearsTheOther)
{
    auto finestra = apri(id, 5);
    finestra->chkAmm->setChecked(true);
    finestra->chkEsp->click();
    EXPECT_TRUE(finestra->chkEsp->isChecked());
    EXPECT_FALSE(finestra->chkAmm->isChecked());
    finestra->chkGVit->click();
    finestra->chkGPar->click();
    EXPECT_TRUE(finestra->chkGPar->isChecked());
    EXPECT_FALSE(finestra->chkGVit->isChecked());
    // Unticking changes nothing else.
    finestra->chkGPar->click();
    EXPECT_FALSE(finestra->chkGVit->isChecked());
}

// modifica returns once its window has been answered, so the press is queued before the call and
// runs from the event loop that the call starts.
TEST_F(frmModGiocTest, TheCallersOneCallOpensCommitsAndAnswers)
{
    // A window the caller shows: scripted here by pressing OK once it is up.
    QTimer::singleShot(0, [] {
        // The window is made inside modifica and the test holds no pointer to it, hence the search
        // among the visible top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmModGioc *>(w); f && f->isVisible()) {
                f->txtVoto[0]->setText(QStringLiteral("8"));
                f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            }
    });
    EXPECT_TRUE(frmModGioc::modifica(db, posizioni, stagione.f.ui, id, 9, true));
    EXPECT_DOUBLE_EQ(punteggio(id, 9).Voto1, 8);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

} // namespace
