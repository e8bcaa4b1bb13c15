// The line-up window driven through its controls on the season.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Matches.h"
#include "engine/match/LineupCheck.h"
#include "matchday/gui/AreaRilascio.h"
#include "matchday/gui/CampoFormazione.h"
#include "matchday/gui/frmFormazioni.h"
#include "matchday/lineups/LineupMessage.h"
#include "messaging/ComposizioneRegistrata.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/matchday/FormazioniStagione.h"
#include "tests/matchday/SupportoArchivio.h"
#include "tests/support/FotoSchermo.h"
#include "tests/support/Season.h"
#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMouseEvent>
#include <QMimeData>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QDir>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Stands in for the window that lists errors and warnings. It shows nothing and returns at once,
// so a test is not held up. Each call overwrites both lists, so they hold what the last call was
// given.
class ControlloScritto : public FinestraControlloFormazioni
{
public:
    bool mostra(const QStringList &e, const QStringList &a, const QString &) override
    {
        errori = e;
        avvisi = a;
        return risposta;
    }
    // The answer starts as a refusal. A test that wants the line-up accepted sets this to true
    // before the press.
    bool risposta = false;
    QStringList errori, avvisi;
};

// Answers the questions about names that a pasted list raises. The lines of nobody pile up in
// nonRiconosciute over the calls and are not cleared between them.
class RiconoscimentoScritto : public DialoghiRiconoscimento
{
public:
    // The -1 picks none of the offered names. This call is not recorded, unlike the one below.
    int scegliTraPiu(const QString &, const QStringList &) override { return -1; }
    int scegliNonRiconosciuto(const QString &linea, const QStringList &, bool &ferma) override
    {
        nonRiconosciute << linea;
        ferma = false;
        return -1;
    }
    QStringList nonRiconosciute;
};

// Each test gets its own season and opens its own window on it through apri(). The window is a
// local of the test body, so it is destroyed before the scripted services whose addresses it was
// given.
class frmFormazioniTest : public ::testing::Test
{
protected:
    frmFormazioniTest() : posizioni(stagione.f.folder.path(), [] { return QString(); })
    {
        AmmettiModuliStagione(stagione);
    }

    // Builds the window on the scripted services and moves it to the wanted matchday. The window
    // is not shown, so the tests send their events straight to its controls. A test that needs the
    // window on screen calls show() itself.
    std::unique_ptr<frmFormazioni> apri(qint16 giornata = 5)
    {
        ServiziFormazioni servizi;
        servizi.controllo = &controllo;
        servizi.posta = &posta;
        servizi.riconoscimento = &riconoscimento;
        servizi.stampante = &stampante;
        auto f = std::make_unique<frmFormazioni>(db, stagione.f.competizioni, posizioni, stagione.f.ui, servizi);
        f->txtGiornataDiA->setText(QString::number(giornata));
        return f;
    }

    // Chooses the championship entry of "Squadra n" and empties its line-up with btnReset.
    void scegliVuota(frmFormazioni &f, int squadra)
    {
        // The number is padded to two digits with a zero: 3 looks for "Fantasquadra 03
        // [Campionato]".
        const int k = f.cmbSq->findText(QStringLiteral("Fantasquadra %1 [Campionato]").arg(squadra, 2, 10, QLatin1Char('0')));
        // A failed ASSERT leaves only this helper and the test goes on. The combo then keeps its
        // entry and btnReset is not pressed.
        ASSERT_GE(k, 0);
        f.cmbSq->setCurrentIndex(k);
        QTest::mouseClick(f.btnReset, Qt::LeftButton);
        // Boxes raised by the choice or the reset are dropped here, so that a test can compare
        // texts() with just what its own steps produce.
        stagione.f.ui.clear();
    }

    // The roster rows of a role, by the letter in the row header.
    QList<int> righeRuolo(frmFormazioni &f, const QString &lettera)
    {
        // The rows come out from top to bottom, so [0] is the first player of the role. Callers
        // index the list directly: the season must give each team at least two P, four D, four C
        // and three A.
        QList<int> righe;
        for (int r = 0; r < f.grdRosa->rowCount(); ++r)
            if (f.grdRosa->verticalHeaderItem(r)->text() == lettera)
                righe << r;
        return righe;
    }

    void aggiungi(frmFormazioni &f, int riga)
    {
        // btnAdd works on the current row of the roster, so the row has to be chosen before the
        // click.
        f.grdRosa->setCurrentCell(riga, frmFormazioni::ColNome);
        QTest::mouseClick(f.btnAdd, Qt::LeftButton);
    }

    QString nomeRosa(frmFormazioni &f, int riga) { return f.grdRosa->item(riga, frmFormazioni::ColNome)->text(); }

    QStringList tabellaFormazione()
    {
        // Each row becomes one string with its five fields joined by commas. The fixed ORDER BY
        // makes two readings comparable as lists, since without it the database may return equal
        // contents in a different order.
        QStringList righe;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT IDGioc, IDIncontro, IDSquadra, Pos, Rig FROM Formazione ORDER BY IDIncontro, "
                           "IDSquadra, IDGioc;"),
            dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            righe << QStringLiteral("%1,%2,%3,%4,%5")
                         .arg(rs[0].Value().toString(), rs[1].Value().toString(), rs[2].Value().toString(),
                              rs[3].Value().toString(), rs[4].Value().toString());
        rs.Close();
        return righe;
    }

    // A line-up of 1 goalkeeper, 4 defenders, 4 midfielders and 2 forwards by the buttons.
    void undici(frmFormazioni &f)
    {
        // The order of adding decides the places: the goalkeeper takes place 1, the four defenders
        // 2 to 5, the midfielders 6 to 9 and the forwards 10 and 11. The tests rely on it when
        // they empty place 3 and later put back the second defender.
        const QList<int> p = righeRuolo(f, QStringLiteral("P")), d = righeRuolo(f, QStringLiteral("D")),
                         c = righeRuolo(f, QStringLiteral("C")), a = righeRuolo(f, QStringLiteral("A"));
        for (int r : {p[0], d[0], d[1], d[2], d[3], c[0], c[1], c[2], c[3], a[0], a[1]})
            aggiungi(f, r);
    }

    // Must stay the first member: db is bound to it and posizioni is built from its folder, and
    // members are initialised in the order of declaration.
    Season stagione;
    LeagueDb &db = stagione.db();
    // The stored line-up of the selected entry: (player, pos, Rig) of its fielded players.
    QStringList schierati(frmFormazioni &f)
    {
        QStringList righe;
        // The count starts at 1, so element 0 of the model's rows is left out. A negative Pos
        // means not fielded. A lone goalkeeper whose ID is 57 gives "57:0:11", as in the test of
        // the pasted list.
        for (int i = 1; i < f.modello().righe().size(); ++i) {
            const RigaFormazione &r = f.modello().righe().at(i);
            if (r.Pos >= 0)
                righe << QStringLiteral("%1:%2:%3").arg(r.IDGiocatore).arg(r.Pos).arg(r.Rig);
        }
        return righe;
    }

    static QPoint centroDrop(frmFormazioni &f)
    {
        // The point is in viewport coordinates, which is why the events below go to the viewport
        // and not to grdDrop itself.
        return f.grdDrop->visualRect(f.grdDrop->model()->index(0, 0)).center();
    }

    // Data dragged from another program onto the drop area and let go there.
    static void trascina(frmFormazioni &f, QMimeData *dati)
    {
        // A drag enters before it drops, so the two events are sent in that order. sendEvent
        // returns after the handling is done and does not take over dati: the caller still owns it
        // and may change it, send it again or delete it.
        const QPoint centro = centroDrop(f);
        QDragEnterEvent entra(centro, Qt::CopyAction | Qt::MoveAction, dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.grdDrop->viewport(), &entra);
        QDropEvent rilascio(QPointF(centro), Qt::CopyAction | Qt::MoveAction, dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.grdDrop->viewport(), &rilascio);
    }

    // A right click on the drop area: the paste.
    static void clicDestro(frmFormazioni &f)
    {
        // Press and release fall on the same point, so the click does not become a drag. The
        // window asks before it pastes, so callers fill the clipboard and queue the answer first.
        QTest::mouseClick(f.grdDrop->viewport(), Qt::RightButton, {}, centroDrop(f));
    }

    SmartDialogs posizioni;
    ControlloScritto controllo;
    ComposizioneRegistrata posta;
    RiconoscimentoScritto riconoscimento;
    // This one is the real print engine, not a recorder. The print test turns its output into a
    // PDF file.
    grid::QtPrintEngine stampante;
};

TEST_F(frmFormazioniTest, ElevenAndABenchAreEnteredRefusedAndRemovedThroughTheControls)
{
    auto f = apri();
    scegliVuota(*f, 2);
    // Index 4 holds the total over the roles, in lblN for the pitch and in lblNR for the bench.
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("0"));
    // The text list keeps a row for each of the eleven places even when they are empty. A reserve
    // adds a row after them, hence 12 further down.
    EXPECT_EQ(f->grdForm->rowCount(), 11);
    undici(*f);
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("11"));
    EXPECT_EQ(f->cmbMod->currentText(), QStringLiteral(" 4 - 4 - 2"));
    for (int posto = 1; posto <= 11; ++posto) {
        // isHidden() is used because the window is not shown: isVisible() would be false for every
        // label, filled or not. Places count from 1 and rows from 0.
        EXPECT_FALSE(f->picForm->lbl(posto)->isHidden()) << posto;
        EXPECT_FALSE(f->grdForm->item(posto - 1, frmFormazioni::ColNome)->text().isEmpty()) << posto;
    }
    // The roster rows of the eleven turn silver.
    const int portiere = righeRuolo(*f, QStringLiteral("P"))[0];
    EXPECT_EQ(f->grdRosa->item(portiere, frmFormazioni::ColNome)->foreground().color(), QColor(192, 192, 192));

    // The twelfth, by a double click, sits on the bench.
    const int riserva = righeRuolo(*f, QStringLiteral("A"))[2];
    f->grdRosa->setCurrentCell(riserva, frmFormazioni::ColNome);
    // The signal is emitted directly, so this covers what the window does on a double click and
    // not how the grid detects one.
    emit f->grdRosa->cellDoubleClicked(riserva, frmFormazioni::ColNome);
    EXPECT_EQ(f->lblNR[4]->text(), QStringLiteral("1"));
    ASSERT_GE(f->grdPanc->columnCount(), 1);
    // The strip may hold only the beginning of a name, so the roster name is compared by its
    // start. The name is in row 1 of the reserve's column.
    EXPECT_TRUE(nomeRosa(*f, riserva).startsWith(f->grdPanc->item(1, 0)->text().trimmed()));
    EXPECT_EQ(f->grdForm->rowCount(), 12);
    EXPECT_TRUE(stagione.f.ui.texts().isEmpty());

    // Removed from the pitch: the place empties and the counters follow.
    QTest::mouseDClick(f->picForm->lbl(3), Qt::LeftButton);
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("10"));
    EXPECT_TRUE(f->picForm->lbl(3)->isHidden());
    // From the text list and the bench strip.
    emit f->grdForm->cellDoubleClicked(0, frmFormazioni::ColNome);
    // Row 0 is place 1, the goalkeeper, so the total goes from 10 to 9.
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("9"));
    emit f->grdPanc->cellDoubleClicked(1, 0);
    EXPECT_EQ(f->lblNR[4]->text(), QStringLiteral("0"));

    // Back to eleven with the two removed, then a second goalkeeper refused as a starter.
    aggiungi(*f, portiere);
    aggiungi(*f, righeRuolo(*f, QStringLiteral("D"))[1]);
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("11"));
    // click() ticks the box first and the window then has to untick it, which is why its state is
    // checked after the message.
    f->chkErrata->click();
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{QStringLiteral("Impossibile settare l'inferiorità numerica dopo aver già inserito in "
                                         "formazione 11 giocatori. Rimuovere prima i giocatori in eccesso.")});
    EXPECT_FALSE(f->chkErrata->isChecked());
    stagione.f.ui.clear();
    // Row 10 is place 11, the second forward. Without him there are 1, 4, 4 and 1 players. There
    // is room for an eleventh, so the second goalkeeper is refused for the resulting formation and
    // not for the number.
    f->grdForm->setCurrentCell(10, frmFormazioni::ColNome);
    QTest::mouseClick(f->btnRimF, Qt::LeftButton);
    aggiungi(*f, righeRuolo(*f, QStringLiteral("P"))[1]);
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{QStringLiteral("Impossibile inserire il giocatore in formazione: il modulo che ne "
                                         "deriverebbe non è ammesso nella competizione.")});
    EXPECT_EQ(f->cmbMod->currentIndex(), -1);
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("10"));

    // Confirming with btnOk also leaves "False" here and closes the transaction. "True" is
    // expected in the test of btnVoti.
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_EQ(f->txtRetval->text(), QStringLiteral("False"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmFormazioniTest, CancelAndTheCloseBoxLeaveTheFilesAsTheyWere)
{
    // Both pictures are taken before a window opens, because the window works inside a transaction
    // on the same files. Leaving it must close that transaction and bring back exactly these
    // contents.
    const QStringList formazioni = tabellaFormazione();
    const QStringList archivio = FotoArchivio(db);
    for (bool chiudi : {false, true}) {
        SCOPED_TRACE(chiudi ? "close box" : "Annulla");
        auto f = apri();
        scegliVuota(*f, 4);
        undici(*f);
        if (chiudi)
            f->close();
        else
            QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
        EXPECT_EQ(f->txtRetval->text(), QStringLiteral("False"));
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        EXPECT_EQ(tabellaFormazione(), formazioni);
        EXPECT_EQ(FotoArchivio(db), archivio);
    }
}

TEST_F(frmFormazioniTest, TheGradesButtonOnAShortLineUpListsItAndStaysOpen)
{
    auto f = apri();
    scegliVuota(*f, 6);
    const QString testo = f->cmbSq->currentText();
    // One goalkeeper alone makes the line-up incomplete, so the check has something to report.
    aggiungi(*f, righeRuolo(*f, QStringLiteral("P"))[0]);
    QTest::mouseClick(f->btnVoti, Qt::LeftButton);
    EXPECT_EQ(controllo.errori, QStringList{testo});
    EXPECT_EQ(f->txtRetval->text(), QStringLiteral("False"));
    // After a refusal the transaction is still open, at depth 1: the window stays usable and its
    // changes are neither kept nor dropped. Once the answer is true the same button gives "True"
    // and depth 0.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    controllo.risposta = true;
    QTest::mouseClick(f->btnVoti, Qt::LeftButton);
    EXPECT_EQ(f->txtRetval->text(), QStringLiteral("True"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmFormazioniTest, PageKeysWalkTheEntriesAndStopAtTheEnds)
{
    auto f = apri();
    // The first PageUp proves something only if the window opens on the first entry.
    ASSERT_EQ(f->cmbSq->currentIndex(), 0);
    // The keys go to the grids, not to the combo: here to the roster, at the end to the text list.
    // The window has to catch them in both.
    QTest::keyClick(f->grdRosa, Qt::Key_PageUp);
    EXPECT_EQ(f->cmbSq->currentIndex(), 0);
    QTest::keyClick(f->grdRosa, Qt::Key_PageDown);
    EXPECT_EQ(f->cmbSq->currentIndex(), 1);
    EXPECT_EQ(f->modello().voceScelta(), 1);
    f->cmbSq->setCurrentIndex(f->cmbSq->count() - 1);
    QTest::keyClick(f->grdForm, Qt::Key_PageDown);
    EXPECT_EQ(f->cmbSq->currentIndex(), f->cmbSq->count() - 1);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

// A team of 63 characters chosen in the team list, at the window's first size: the list shows
// the beginning of its entry ending in "…" with the whole entry as tip, as every list of names
// does, not the entry cut at the arrow.
TEST_F(frmFormazioniTest, TheTeamListEndsALongTeamInAnEllipsisWithItsTip)
{
    const QString squadra = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    // The team is renamed before the window opens, so that its list is filled with the long name.
    stagione.rinominaSquadra(5, squadra);
    auto f = apri();
    f->show();
    // The window has to be on screen here, since the width of the combo and the text drawn in it
    // are what is measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const int k = f->cmbSq->findText(squadra, Qt::MatchStartsWith);
    ASSERT_GE(k, 0);
    f->cmbSq->setCurrentIndex(k);
    QApplication::processEvents();
    const QString voce = f->cmbSq->currentText();
    // If the whole entry fitted, the check below would pass without any shortening having taken
    // place.
    ASSERT_GT(f->cmbSq->fontMetrics().horizontalAdvance(voce), f->cmbSq->width());
    // An empty result means that the entry is shown as it should be. Otherwise the text says what
    // is wrong and is printed with the failure.
    const QString letto = NonLettoIntero(f->cmbSq, voce);
    EXPECT_TRUE(letto.isEmpty()) << qPrintable(letto);
    TieniFoto(f.get(), QStringLiteral("formazioni-squadra-lunga"));
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

TEST_F(frmFormazioniTest, TakersOfAKnockOutMatchMoveWithTheArrows)
{
    auto f = apri();
    scegliVuota(*f, 8);
    cIncontro i = f->modello().incontro();
    i.IDTipo = 7;
    AggiornaIncontro(db, i);
    // The entry is left and chosen again because a combo signals nothing when it is set to the
    // index it already has. The return makes the window take in the new type of match.
    f->cmbSq->setCurrentIndex(f->cmbSq->currentIndex() == 0 ? 1 : 0);
    const int k = f->cmbSq->findText(QStringLiteral("Fantasquadra 08 [Campionato]"));
    f->cmbSq->setCurrentIndex(k);
    EXPECT_TRUE(f->SSActiveTabs1->isTabEnabled(2));
    const QList<int> d = righeRuolo(*f, QStringLiteral("D"));
    aggiungi(*f, righeRuolo(*f, QStringLiteral("P"))[0]);
    aggiungi(*f, d[0]);
    // One row for each player fielded: the goalkeeper and the first defender, enough for one move.
    ASSERT_EQ(f->grdRig->rowCount(), 2);
    const QString primo = f->grdRig->item(0, 0)->text();
    f->grdRig->setCurrentCell(0, 0);
    EXPECT_FALSE(f->btnSu->isEnabled());
    EXPECT_TRUE(f->btnGiu->isEnabled());
    QTest::mouseClick(f->btnGiu, Qt::LeftButton);
    EXPECT_EQ(f->grdRig->item(1, 0)->text(), primo);
    // The selection follows the moved player, so a further press would act on him again.
    EXPECT_EQ(f->grdRig->currentRow(), 1);

    // A championship match shows the text page instead.
    f->SSActiveTabs1->setCurrentIndex(2);
    // The takers' page has just been made the current one. Disabling it must therefore also take
    // the window to page 1.
    i.IDTipo = 1;
    AggiornaIncontro(db, i);
    f->cmbSq->setCurrentIndex(k == 0 ? 1 : 0);
    EXPECT_FALSE(f->SSActiveTabs1->isTabEnabled(2));
    EXPECT_EQ(f->SSActiveTabs1->currentIndex(), 1);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

TEST_F(frmFormazioniTest, AMessageSentIsReadBackByPasteDropAndMail)
{
    auto f = apri();
    scegliVuota(*f, 3);
    undici(*f);
    aggiungi(*f, righeRuolo(*f, QStringLiteral("A"))[2]);
    // Kept before the reset, as the measure for each later reading of the message. It includes the
    // reserve added above and the Rig of each player.
    const QStringList attesi = schierati(*f);
    const QString squadra = f->cmbSq->currentText();
    ASSERT_TRUE(f->btnFastSend->isEnabled());
    QTest::mouseClick(f->btnFastSend, Qt::LeftButton);
    ASSERT_EQ(posta.chiamate.size(), 1);
    EXPECT_EQ(posta.chiamate[0].tipo, ComposizioneRegistrata::Chiamata::Tipo::MessaggioFormazione);
    EXPECT_TRUE(posta.chiamate[0].oggetto.startsWith(QStringLiteral("Formazione ") + squadra + QStringLiteral(", ")));
    const QString messaggio = posta.chiamate[0].testo;

    // Pasted while another entry is selected: the named entry is selected and shown.
    QTest::mouseClick(f->btnReset, Qt::LeftButton);
    f->cmbSq->setCurrentIndex(f->cmbSq->currentIndex() == 0 ? 1 : 0);
    QApplication::clipboard()->setText(messaggio);
    // The answer is queued before the click because the question comes up while the click is being
    // handled.
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    clicDestro(*f);
    EXPECT_EQ(f->cmbSq->currentText(), squadra);
    EXPECT_EQ(schierati(*f), attesi);
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("11"));

    // Malformed messages dropped: the decoding message, nothing changed.
    const QList<QString> rotti = {QString(messaggio).replace(QStringLiteral("[IDSQUADRA]="), QStringLiteral("[IDSQUADRA]=x")),
                                  QString(messaggio).replace(QStringLiteral("\\\r\n\r\nComunicazioni"), QStringLiteral("\r\n\r\nComunicazioni")),
                                  QString(messaggio).replace(QRegularExpression(QStringLiteral("\\[FRMCODE\\]=(\\d+)")), QStringLiteral("[FRMCODE]=\\1R300"))};
    // The line-up is emptied first, so that a broken message which wrote any player would show.
    QTest::mouseClick(f->btnReset, Qt::LeftButton);
    for (const QString &testo : rotti) {
        stagione.f.ui.clear();
        auto *dati = new QMimeData;
        dati->setText(testo);
        trascina(*f, dati);
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{kErroreDecodifica});
        // A message that cannot be read selects the first entry; ours stays empty.
        f->cmbSq->setCurrentIndex(f->cmbSq->findText(squadra));
        EXPECT_TRUE(schierati(*f).isEmpty());
        delete dati;
    }

    // Dropped as it is: not newer than the one pasted, so nothing is written; a newer one is.
    auto *dati = new QMimeData;
    dati->setText(messaggio);
    trascina(*f, dati);
    f->cmbSq->setCurrentIndex(f->cmbSq->findText(squadra));
    EXPECT_TRUE(schierati(*f).isEmpty());
    // The pattern stops at the carriage return, so only the date on that line changes and the rest
    // of the message stays as sent.
    dati->setText(QString(messaggio).replace(QRegularExpression(QStringLiteral("compilazione: [^\r]*")),
                                             QStringLiteral("compilazione: 01/01/2029 10:00:00")));
    stagione.f.ui.clear();
    trascina(*f, dati);
    delete dati;
    EXPECT_TRUE(stagione.f.ui.texts().isEmpty());
    EXPECT_EQ(schierati(*f), attesi);

    // From the mailbox: only from an address of the team.
    QTest::mouseClick(f->btnReset, Qt::LeftButton);
    db.leagueHandle().Execute(QStringLiteral("UPDATE Fantasquadra SET EMail='pres@example.org' WHERE ID=%1;")
                                  .arg(f->modello().voce()->idSquadra));
    // Dated a year after the copy just dropped, since a message that is not newer than the stored
    // one writes nothing.
    const QString nuovo = QString(messaggio).replace(QRegularExpression(QStringLiteral("compilazione: [^\\r]*")),
                                                     QStringLiteral("compilazione: 01/01/2030 10:00:00"));
    posta.messaggiDaRicevere = {{1, QStringLiteral("Da: Altro <altro@example.org>\r\nOggetto: x\r\n\r\n") + nuovo}};
    stagione.f.ui.clear();
    stagione.f.ui.queueAnswer(ui::Answer::No);
    QTest::mouseClick(f->btnFastRecieve, Qt::LeftButton);
    // Two texts: the question answered with No, then the notice that names the unknown sender.
    ASSERT_EQ(stagione.f.ui.texts().size(), 2);
    EXPECT_TRUE(stagione.f.ui.texts()[1].contains(QStringLiteral("altro@example.org")));
    f->cmbSq->setCurrentIndex(f->cmbSq->findText(squadra));
    EXPECT_TRUE(schierati(*f).isEmpty());
    // The sender is written in another letter case than the address stored for the team and must
    // still be recognised.
    posta.messaggiDaRicevere = {{1, QStringLiteral("Da: Presidente <PRES@example.org>\r\nOggetto: x\r\n\r\n") + nuovo}};
    stagione.f.ui.queueAnswer(ui::Answer::No);
    QTest::mouseClick(f->btnFastRecieve, Qt::LeftButton);
    EXPECT_EQ(schierati(*f), attesi);
    ASSERT_EQ(posta.ricezioni.size(), 2);
    EXPECT_TRUE(posta.ricezioni[1].soloNonLetti);
    EXPECT_FALSE(QDir(stagione.f.folder.path() + QStringLiteral("/ExpTemp")).exists());

    // A file where the messages' folder goes: the person is told, and no mail is read.
    const QString inMezzo = stagione.f.folder.path() + QStringLiteral("/ExpTemp");
    {
        // The inner block closes the file before the button is pressed. With a file under that
        // name the folder cannot be created.
        QFile file(inMezzo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    stagione.f.ui.clear();
    // No answer is queued: the failure comes before the question, so the message is the only text.
    // The count of receptions stays at 2.
    QTest::mouseClick(f->btnFastRecieve, Qt::LeftButton);
    EXPECT_EQ(
        stagione.f.ui.texts(),
        QStringList{QStringLiteral("Non è stato possibile preparare la cartella %1, in cui arrivano i messaggi: la "
                                   "posta non è stata letta.\r\n[Errore N.75: Errore di accesso al percorso/file]")
                        .arg(QDir::toNativeSeparators(inMezzo))});
    EXPECT_EQ(posta.ricezioni.size(), 2);
    ASSERT_TRUE(QFile::remove(inMezzo));
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

TEST_F(frmFormazioniTest, TheDropAreaOutlinesTheCellUnderADragAndItsTextIsDraggedOutWithTheRightButton)
{
    auto f = apri();
    AreaRilascio *area = f->grdDrop;
    QWidget *vista = area->viewport();
    const QPoint centro = centroDrop(*f);
    // Data dragged in over the cell: whether the area takes it, and with which action.
    const auto sopra = [&](QMimeData &dati, Qt::KeyboardModifiers tasti) {
        // The area is told of the entry and then of a move over the cell. The result is read from
        // the move, the event that decides whether a drop there would be taken.
        QDragEnterEvent entra(centro, Qt::CopyAction | Qt::MoveAction, &dati, Qt::LeftButton, tasti);
        QApplication::sendEvent(vista, &entra);
        QDragMoveEvent e(centro, Qt::CopyAction | Qt::MoveAction, &dati, Qt::LeftButton, tasti);
        QApplication::sendEvent(vista, &e);
        return std::pair{e.isAccepted(), e.dropAction()};
    };
    const auto contornoBlu = [&] {
        // Looks for a single pixel of pure blue in a picture of the area. RGB32 has a full alpha
        // value, as qRgb gives, so the comparison is exact.
        const QImage img = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == qRgb(0, 0, 255))
                    return true;
        return false;
    };
    // There must be no blue before the drag, or finding it later would prove nothing about the
    // outline.
    EXPECT_FALSE(contornoBlu());

    QMimeData testo;
    testo.setText(QStringLiteral("Portiere: Rossi"));
    // With both actions on offer, a plain drag is taken as a move and one with Ctrl as a copy.
    EXPECT_EQ(sopra(testo, Qt::NoModifier), std::pair(true, Qt::MoveAction));
    EXPECT_EQ(sopra(testo, Qt::ControlModifier), std::pair(true, Qt::CopyAction));
    EXPECT_EQ(area->cellaEvidenziata(), std::optional(std::pair(0, 0)));
    EXPECT_TRUE(contornoBlu());
    // A picture has no cell to go to here.
    QMimeData immagine;
    immagine.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(sopra(immagine, Qt::NoModifier).first);
    QDragLeaveEvent esce;
    QApplication::sendEvent(vista, &esce);
    EXPECT_FALSE(area->cellaEvidenziata());
    EXPECT_FALSE(contornoBlu());

    // Dragged out with the right button: copied it stays, moved it leaves; while it is out it
    // cannot be dropped back on its own cell, and no paste is asked.
    area->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Portiere: Rossi")));
    const struct
    {
        Qt::DropAction presa;
        const char *resta;
    } casi[] = {{Qt::CopyAction, "Portiere: Rossi"}, {Qt::MoveAction, ""}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(int(caso.presa));
        QString offerto;
        bool rifiutataSuSeStessa = false;
        // Replaces the real drag, which would wait for the mouse. It runs inside the handling of
        // the move event sent below, tries the drop on the own cell while the text is out, and
        // returns the action as if a target had taken it.
        area->eseguiTrascinamento = [&](QMimeData *dati, Qt::DropActions azioni) {
            offerto = dati->text();
            EXPECT_EQ(azioni, Qt::CopyAction | Qt::MoveAction);
            rifiutataSuSeStessa = !sopra(*dati, Qt::NoModifier).first;
            // Over its own cell, outlined but refused.
            EXPECT_EQ(area->cellaEvidenziata(), std::optional(std::pair(0, 0)));
            // The data is handed over to whoever carries out the drag, as with a QDrag, so it is
            // deleted here.
            delete dati;
            return caso.presa;
        };
        stagione.f.ui.clear();
        // Ten pixels more than the distance at which Qt counts a movement as a drag.
        const QPoint via = centro + QPoint(QApplication::startDragDistance() + 10, 0);
        QTest::mousePress(vista, Qt::RightButton, {}, centro);
        // Built by hand so that it states that the right button is held during the move. The
        // button field stays NoButton, because a move is caused by none.
        QMouseEvent muovi(QEvent::MouseMove, QPointF(via), QPointF(vista->mapToGlobal(via)), Qt::NoButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(vista, &muovi);
        QTest::mouseRelease(vista, Qt::RightButton, {}, via);
        EXPECT_EQ(offerto, QStringLiteral("Portiere: Rossi"));
        EXPECT_TRUE(rifiutataSuSeStessa);
        EXPECT_EQ(area->item(0, 0)->text(), QString::fromLatin1(caso.resta));
        // The release after the drag must not count as a right click, which would ask about a
        // paste.
        EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
    }
    // Once back, a drop on the cell is taken again.
    EXPECT_TRUE(sopra(testo, Qt::NoModifier).first);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

TEST_F(frmFormazioniTest, APastedListOfNamesIsReadAndALineOfNobodyIsAskedAbout)
{
    auto f = apri();
    scegliVuota(*f, 9);
    const int portiere = righeRuolo(*f, QStringLiteral("P"))[0];
    // The player's ID is kept as user data of the code cell, apart from the text shown there.
    const qint32 id = f->grdRosa->item(portiere, frmFormazioni::ColCodice)->data(Qt::UserRole).toInt();
    db.archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET Nome='GALLO' WHERE ID=%1;").arg(id));
    f->cmbSq->setCurrentIndex(f->cmbSq->currentIndex());
    // The combo is already on this entry and signals no change, so the model is told to select it
    // again after the renaming.
    f->modello().SelezionaVoce(f->modello().voceScelta());
    QApplication::clipboard()->setText(QStringLiteral("P: Gallo (XYZ)\nZorro\n"));
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    clicDestro(*f);
    // The first line is recognised despite its letter case and the text in brackets, so only the
    // second is asked about, in capitals. The scripted -1 leaves it without a player, and the
    // goalkeeper stays the only one fielded.
    EXPECT_EQ(riconoscimento.nonRiconosciute, QStringList{QStringLiteral("ZORRO")});
    EXPECT_EQ(schierati(*f), QStringList{QStringLiteral("%1:0:11").arg(id)});
    EXPECT_EQ(f->lblN[4]->text(), QStringLiteral("1"));
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

TEST_F(frmFormazioniTest, TheChosenMatchesArePrintedToPdfWithTheirTeamsAndHeader)
{
    if (!shell::programExists(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is missing (poppler-utils, scripts/deps.sh)";
    const QString pdf = stagione.f.folder.path() + QStringLiteral("/formazioni.pdf");
    stampante.setPdfOutput(pdf);
    auto f = apri();
    // The first two championship matches of the list.
    const auto scegli = [&f] {
        // Runs while the print dialog is open. The ASSERT stops here if there is none, before any
        // control is touched.
        frmStampa *d = f->dialogoStampa();
        ASSERT_NE(d, nullptr);
        d->optSoloIncontri->click();
        int scelti = 0;
        // Only lines with " - " between two names count as matches; the others are passed over.
        // The loop ends after two.
        for (int k = 0; k < d->lstInc->count() && scelti < 2; ++k)
            if (d->lstInc->item(k)->text().contains(QStringLiteral(" - "))) {
                d->lstInc->item(k)->setSelected(true);
                ++scelti;
            }
        EXPECT_EQ(d->cmbSel->currentIndex(), 0);
        d->btnOk->click();
    };
    // The click on btnStampa does not return until the dialog is closed. The timer is therefore
    // set before it and fires in the dialog's own event loop, where scegli makes the choice and
    // presses OK.
    QTimer::singleShot(0, f.get(), scegli);
    QTest::mouseClick(f->btnStampa, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    // With -layout the words keep their places on the line, so headings printed in one row can be
    // found as one text.
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, pdf + QStringLiteral(".txt")});
    ASSERT_EQ(r.exitCode, 0);
    QFile testo(pdf + QStringLiteral(".txt"));
    ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(testo.readAll());
    EXPECT_TRUE(t.contains(QStringLiteral("Formazioni Incontri")));
    // The 5 is the matchday that apri() sets when it is given none.
    EXPECT_TRUE(t.contains(QStringLiteral("5a di Serie A")));
    EXPECT_TRUE(t.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Formazioni")));
    EXPECT_TRUE(t.contains(QStringLiteral("Pagina 1 di")));
    EXPECT_TRUE(t.contains(QStringLiteral("Nome (Squadra)")));
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
}

} // namespace
