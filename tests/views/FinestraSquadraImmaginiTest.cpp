// The pictures page inside the team window on the season: loaded with the team, on a team
// change and by the reload of a restored window, and adding a picture in a window that
// remembers no placement.
#include "common/gui/ImageCombo.h"
#include "common/gui/frmNome.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "db/records/cDocumento.h"
#include "db/records/cFantasquadra.h"
#include "common/Compression.h"
#include "db/teams/FantasyTeams.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/TempDir.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "views/gui/SchedaImmaginiSquadra.h"
#include "views/gui/frmSquadra.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace qvr::test {

namespace {

// Fixture for the pictures page. A test opens the window with apri(), which also looks up the
// page, then drives both through their own controls. Members are destroyed in reverse order, so
// the window goes before the season, the services and the temporary folder it works on.
class FinestraSquadraImmagini : public ::testing::Test
{
protected:
    // The pictures are stored before any window exists, so the first load already finds them.
    FinestraSquadraImmagini() { ImmaginiStagione::riempi(stagione.db(), stagione.squadre.squadre); }

    // With `nuova` the start text makes the window load its team. Without it the window stays as a
    // restored one is before its state comes back: empty combo, nothing loaded.
    frmSquadra &apri(bool nuova)
    {
        AmbienteSquadra a{stagione.db(), stagione.f.competizioni};
        // Read at this moment, so a test has to assign datiSquadra before it calls apri().
        a.datiSquadra = datiSquadra;
        finestra = std::make_unique<frmSquadra>(servizi, a);
        finestra->setTag(QStringLiteral("4"));
        finestra->show();
        if (nuova)
            finestra->txtStart()->setText(QStringLiteral("**** VAI ****"));
        // The page has no meta-object of its own: found by name.
        pagina = dynamic_cast<SchedaImmaginiSquadra *>(
            finestra->findChild<QWidget *>(QStringLiteral("SchedaImmaginiSquadra")));
        // An ASSERT cannot be used in a function that returns a value, so a missing page is only
        // recorded as a failure here.
        EXPECT_NE(pagina, nullptr);
        return *finestra;
    }
    // Captions count from 1. A missing label gives an empty text, which fails the caller's
    // comparison.
    QString didascalia(int k)
    {
        auto *l = pagina->findChild<QLabel *>(QStringLiteral("lblImg%1").arg(k));
        return l ? l->text() : QString();
    }

    // Adds a picture file drawn here, captioned `testo`.
    void aggiungiImmagine(const QString &testo)
    {
        QImage disegno(QSize(40, 20), QImage::Format_RGB32);
        disegno.fill(Qt::magenta);
        const QString percorso = file.file(testo + QStringLiteral(".bmp"));
        ASSERT_TRUE(disegno.save(percorso));
        // Both answers are prepared before the click: the file to pick, then the form that asks
        // for the name. The click runs through them and returns when the picture is in.
        stagione.f.ui.queueFile(percorso);
        quandoAppare<frmNome>([testo](frmNome &n) {
            n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(testo);
            clic(n, "btnOk");
        });
        clic(*pagina, "btnAddImmagine");
    }

    Season stagione;
    std::function<void(qint32, QWidget *)> datiSquadra;
    ServiziDiProva servizi;
    TempDir file;
    std::unique_ptr<frmSquadra> finestra;
    // Owned by the window and looked up again by each apri().
    SchedaImmaginiSquadra *pagina = nullptr;
};

} // namespace

TEST_F(FinestraSquadraImmagini, ThePageFollowsTheTeamLoaded)
{
    frmSquadra &f = apri(true);
    EXPECT_EQ(f.sstb2->tabText(f.sstb2->indexOf(pagina)), QStringLiteral("&Immagini"));
    // The new window loads the team it shows.
    EXPECT_EQ(pagina->numeroSlot(), ImmaginiStagione::kPrimaSquadra);
    EXPECT_EQ(didascalia(1), ImmaginiStagione::didascalie()[0]);
    EXPECT_TRUE(pagina->btnAddImmagine()->isEnabled());
    // The choice alone loads nothing here; the click on the button does. The third team has no
    // pictures, so its page shows 0 slots.
    f.cmbI->setCurrentIndex(1);
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_EQ(pagina->numeroSlot(), ImmaginiStagione::kSecondaSquadra);
    f.cmbI->setCurrentIndex(2);
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_EQ(pagina->numeroSlot(), 0);

    // A picture added in a window that remembers no placement, named after the team shown.
    aggiungiImmagine(QStringLiteral("Festa"));
    // From 0 slots to 1: the new picture takes the first place, under the bare caption without the
    // team's name.
    EXPECT_EQ(pagina->numeroSlot(), 1);
    EXPECT_EQ(didascalia(1), QStringLiteral("Festa"));
}

TEST_F(FinestraSquadraImmagini, APictureAddedAfterARenameIsFiledUnderTheNewName)
{
    // Stands in for the data dialog. It reads the whole record before changing the name, so that
    // the other fields are written back unchanged.
    datiSquadra = [this](qint32 id, QWidget *) {
        cFantasquadra s;
        s.ID = id;
        ASSERT_TRUE(LeggiFantasquadra(stagione.db(), s));
        s.Nome = QStringLiteral("Nuovi Corsari");
        ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), s));
    };
    frmSquadra &f = apri(true);
    const qint32 id = f.IDSquadraCorrente();
    // 0 would mean that no team is loaded, and the list of documents below would be asked for the
    // wrong owner.
    ASSERT_NE(id, 0);
    clic(f, "btnDati");
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("Nuovi Corsari"));
    aggiungiImmagine(QStringLiteral("Curva Sud"));

    QList<qint32> documenti;
    // The list gives IDs only, so each document is read to get its description. The picture's is
    // the team's name, a colon and the caption: "Curva Sud" becomes "Nuovi Corsari: Curva Sud".
    ListaDocumentiFantasquadra(stagione.db(), documenti, id);
    const Compressione compressione(stagione.f.cartellaDati.percorso(), QString(), stagione.f.opzioni);
    QStringList descrizioni;
    for (qint32 d : documenti) {
        cDocumento doc;
        doc.ID = d;
        ASSERT_TRUE(LeggiDocumento(stagione.db(), compressione, doc));
        descrizioni << doc.Descrizione;
    }
    EXPECT_TRUE(descrizioni.contains(QStringLiteral("Nuovi Corsari: Curva Sud"))) << descrizioni.join(u'|').toStdString();
}

TEST_F(FinestraSquadraImmagini, ARestoredWindowShowsThePicturesAndAddsOnlyAfterItsFirstLoad)
{
    frmSquadra &f = apri(false);
    // Locked before the combo is filled, as during a restore, so that the team arrives through
    // ReloadDati() alone.
    f.chkLockEvents()->setChecked(true);
    const QString chiave = QStringLiteral("L") + QString::number(stagione.squadre.squadre[0]);
    f.cmbI->aggiungiVoce(Season::lega().squadre[0], chiave, chiave);
    f.cmbI->setCurrentIndex(0);
    f.ReloadDati();
    f.chkLockEvents()->setChecked(false);
    EXPECT_EQ(pagina->numeroSlot(), ImmaginiStagione::kPrimaSquadra);
    // The reload shows the pictures but leaves adding disabled; unlocking does not enable it
    // either.
    EXPECT_FALSE(pagina->btnAddImmagine()->isEnabled());
    // The next refresh of every view is the first full load.
    f.txtReStart()->setText(QStringLiteral("0.5"));
    EXPECT_TRUE(pagina->btnAddImmagine()->isEnabled());
}

} // namespace qvr::test
