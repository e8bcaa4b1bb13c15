// The best-eleven window and its settings dialog driven through their controls on the season,
// from the line-up window's button to the line-up rebuilt from the suggestion.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueOptions.h"
#include "matchday/gui/frmBest11.h"
#include "matchday/gui/frmFormazioni.h"
#include "matchday/gui/frmImpostazioniBest11.h"
#include "matchday/lineups/AvailabilityList.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/matchday/FormazioniStagione.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Holds the season, the window positions and the download options that the tests share. A test
// opens the line-up window with apri(), acts inside the best-eleven window through best11(), then
// compares the stored line-up with what it saw there.
class frmBest11Test : public ::testing::Test
{
protected:
    frmBest11Test() : posizioni(stagione.f.folder.path(), [] { return QString(); })
    {
        AmmettiModuliStagione(stagione);
    }

    // The line-up window on matchday 5 with the championship entry of "Fantasquadra 01" emptied.
    std::unique_ptr<frmFormazioni> apri()
    {
        ServiziFormazioni servizi;
        // The options are looked up at each call, so a test can change the server while the window
        // is open. A key that is absent gives the default the window passed.
        servizi.opzioneDownload = [this](const QString &chiave, const QString &predefinito) {
            return opzioniDownload.value(chiave, predefinito);
        };
        auto f = std::make_unique<frmFormazioni>(db, stagione.f.competizioni, posizioni, stagione.f.ui, servizi);
        f->txtGiornataDiA->setText(QStringLiteral("5"));
        // The entry is looked up by its text once the matchday is set; findText gives -1 if it is
        // absent, which would select nothing.
        f->cmbSq->setCurrentIndex(f->cmbSq->findText(QStringLiteral("Fantasquadra 01 [Campionato]")));
        QTest::mouseClick(f->btnReset, Qt::LeftButton);
        // Drops what was said while opening and emptying, so that a test can compare the messages
        // with an exact list.
        stagione.f.ui.clear();
        return f;
    }

    // Opens the best-eleven window with the button and runs `azioni` in it once it is shown.
    void best11(frmFormazioni &f, const std::function<void(frmBest11 &)> &azioni)
    {
        // The hook runs before the window is shown, so the actions are queued and run from the
        // window's own event loop. The click below returns once the window is closed, hence the
        // actions must close it, and capturing them by reference is enough.
        f.primaDiMostrareBest11 = [&azioni](frmBest11 &b) {
            QTimer::singleShot(0, &b, [&b, &azioni] { azioni(b); });
        };
        QTest::mouseClick(f.btnBest11, Qt::LeftButton);
    }

    // Column 1 holds the names. A place without an item reads as an empty string, so an empty
    // place can be tested by comparing with QString().
    static QStringList nomi(QTableWidget *g)
    {
        QStringList n;
        for (int r = 0; r < g->rowCount(); ++r)
            n << (g->item(r, 1) ? g->item(r, 1)->text() : QString());
        return n;
    }

    // The players of the stored line-up: starters (Pos 0) and reserves by bench place.
    static QList<qint32> schierati(frmFormazioni &f, bool titolari)
    {
        QList<std::pair<int, qint32>> r;
        // Row 0 of the model is not read, and a row with a negative Pos belongs to neither list.
        for (int i = 1; i < f.modello().righe().size(); ++i) {
            const RigaFormazione &x = f.modello().righe().at(i);
            if (titolari ? x.Pos == 0 : x.Pos > 0)
                r << std::pair<int, qint32>(x.Pos, x.IDGiocatore);
        }
        // Pairs sort by Pos first, then by id. Reserves (2, 140) and (1, 305) come out as 305,
        // 140; starters all have Pos 0, so they come out by id and not by their place on the
        // field.
        std::sort(r.begin(), r.end());
        QList<qint32> ids;
        for (const auto &[pos, id] : r)
            ids << id;
        return ids;
    }

    // The player ids of a list's real rows, in list order.
    static QList<qint32> suggeriti(frmBest11 &b, bool titolari)
    {
        QList<qint32> ids;
        // A place that is not real has no player behind it, so its riga must not be used as an
        // index into the roster rows.
        const auto aggiungi = [&](const PostoBest11 &p) {
            if (p.reale())
                ids << b.modello().righe().at(p.riga).id;
        };
        if (titolari)
            std::for_each(b.modello().titolari().begin(), b.modello().titolari().end(), aggiungi);
        else
            std::for_each(b.modello().panchina().begin(), b.modello().panchina().end(), aggiungi);
        return ids;
    }

    // Members are built in this order: db and posizioni both take their value from stagione, so it
    // has to stay first. It is also destroyed last, after what refers to it.
    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    QHash<QString, QString> opzioniDownload;
};

} // namespace

// Follows one suggestion through an exclusion, a removal by hand and a recalculation, then checks
// that OK passes on exactly what the window showed last.
TEST_F(frmBest11Test, TheSuggestionEditedByHandIsHandedOverToTheLineUp)
{
    auto f = apri();
    ASSERT_TRUE(f->btnBest11->isEnabled());
    QList<qint32> titolari, riserve;
    best11(*f, [&](frmBest11 &b) {
        EXPECT_EQ(b.windowTitle(), QStringLiteral("Best 11"));
        EXPECT_EQ(b.lblSq->text(), QStringLiteral("Fantasquadra 01"));
        EXPECT_EQ(b.grdRosa->rowCount(), f->grdRosa->rowCount());
        EXPECT_EQ(b.cmbMod->currentText(), f->cmbMod->itemText(0));
        EXPECT_FALSE(nomi(b.grdTit).contains(QString())) << "a whole eleven";
        EXPECT_TRUE(b.lblB->isVisible());
        EXPECT_FALSE(b.btnRicalcola->isEnabled());

        // Ticking a starter's box runs the selection without him.
        const QString primo = nomi(b.grdTit).at(1);
        int riga = -1;
        // The roster and the list of starters have their own orders, so the player's row is found
        // by name; -1 means he is not in the roster.
        for (int r = 0; r < b.grdRosa->rowCount(); ++r)
            if (b.grdRosa->item(r, frmBest11::ColNome)->text() == primo)
                riga = r;
        ASSERT_GE(riga, 0);
        b.grdRosa->item(riga, frmBest11::ColEsc)->setCheckState(Qt::Checked);
        EXPECT_FALSE(nomi(b.grdTit).contains(primo));
        EXPECT_FALSE(nomi(b.grdPan).contains(primo));

        // A starter taken out by a double click: "Mod", one starter fewer, then recalculated.
        const QString tolto = nomi(b.grdTit).at(10);
        // Emitting the signal directly spares working out where the cell is on screen. Row 10 is
        // the last of the eleven.
        emit b.grdTit->cellDoubleClicked(10, 1);
        EXPECT_EQ(nomi(b.grdTit).at(10), QString());
        EXPECT_TRUE(b.lblM->isVisible());
        EXPECT_FALSE(b.lblB->isVisible());
        ASSERT_TRUE(b.btnRicalcola->isEnabled());
        QTest::mouseClick(b.btnRicalcola, Qt::LeftButton);
        // Removing by double click excludes nobody: the recalculation puts the same player back in
        // the same place, unlike a ticked box, which keeps him out of the selection.
        EXPECT_EQ(nomi(b.grdTit).at(10), tolto);
        EXPECT_TRUE(b.lblB->isVisible());

        // Read just before OK, while the window and its model still exist, to be compared after it
        // has closed.
        titolari = suggeriti(b, true);
        riserve = suggeriti(b, false);
        QTest::mouseClick(b.btnOk, Qt::LeftButton);
    });
    ASSERT_EQ(titolari.size(), 11);
    // One list comes by id and the other in the window's order, so both are sorted: who plays
    // counts here, not the place.
    QList<qint32> inseriti = schierati(*f, true), attesi = titolari;
    std::sort(inseriti.begin(), inseriti.end());
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(inseriti, attesi);
    // The reserves the competition allows, in the bench list's order.
    const QList<qint32> panchina = schierati(*f, false);
    // Needed for the next check to mean something: with no reserves stored, mid(0, 0) would be
    // empty too and the two would match.
    EXPECT_FALSE(panchina.isEmpty());
    EXPECT_EQ(panchina, riserve.mid(0, panchina.size()));
    // isHidden() tells whether the control itself was hidden. isVisible() would not do, as it is
    // false for any child of a window that is not on screen, and apri() does not show this one.
    EXPECT_FALSE(f->btnBest11->isHidden());
    EXPECT_TRUE(f->prcBest11->isHidden());
}

TEST_F(frmBest11Test, BeforeAnyPlayedSerieAMatchdayOnlyTheMessageIsShown)
{
    auto f = apri();
    // Changed after the line-up window is open, so the condition has to be noticed when the button
    // is clicked.
    db.archiveHandle().Execute(QStringLiteral("UPDATE GiornataDiA SET Giocata=False;"));
    bool aperta = false;
    best11(*f, [&aperta](frmBest11 &b) {
        // Should the window open after all, closing it lets the click return, and the test fails
        // on the flag instead of waiting forever.
        aperta = true;
        b.close();
    });
    EXPECT_FALSE(aperta);
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{testi_best11::kNessunaGiornata});
    EXPECT_TRUE(schierati(*f, true).isEmpty());
    EXPECT_FALSE(f->btnBest11->isHidden());
}

TEST_F(frmBest11Test, CancelAndTheCloseBoxLeaveTheLineUpAlone)
{
    // Each pass opens a new line-up window on the same season, and apri() empties the entry again,
    // so empty lists at the end mean nothing was handed over.
    for (bool chiudi : {false, true}) {
        SCOPED_TRACE(chiudi ? "close box" : "Annulla");
        auto f = apri();
        best11(*f, [chiudi](frmBest11 &b) {
            if (chiudi)
                b.close();
            else
                QTest::mouseClick(b.btnAnnulla, Qt::LeftButton);
        });
        EXPECT_TRUE(schierati(*f, true).isEmpty());
        EXPECT_TRUE(schierati(*f, false).isEmpty());
    }
}

// Runs one dialog object twice, first cancelled and then confirmed, to show that the second run
// starts from the stored settings and not from the controls as they were left.
TEST_F(frmBest11Test, SettingsDialogShowsDefaultsKeepsEqualSlidersAndStoresOnlyOnOk)
{
    frmImpostazioniBest11 d(db, posizioni, stagione.f.ui);
    // Queued before esegui() because that call returns only when the dialog closes; the actions
    // run in its event loop.
    QTimer::singleShot(0, &d, [&] {
        EXPECT_EQ(d.cmbGio->currentText(), QStringLiteral("Tutte"));
        for (QLabel *l : d.lblVal)
            EXPECT_EQ(l->text(), QStringLiteral("50 / 50"));
        EXPECT_EQ(d.lblValCF->text(), QStringLiteral("25 / 75"));
        EXPECT_EQ(d.txtDiffCasa->text(), QStringLiteral("0,2"));
        EXPECT_EQ(d.txtDiffCresc->text(), QStringLiteral("0,2"));
        EXPECT_EQ(d.cmbAff->currentText(), QStringLiteral("Non escludere"));
        EXPECT_EQ(d.cmbDispo->currentText(), QStringLiteral("Non escludere"));
        EXPECT_FALSE(d.chkUguali->isChecked());

        d.sldVal[0]->setValue(30);
        d.sldVal[3]->setValue(70);
        EXPECT_EQ(d.sldVal[1]->value(), 50) << "unticked: each slider alone";
        // Ticking the box aligns the four sliders to the first one. Slider 0 stands at 30 and
        // slider 3, moved last, at 70: all must end at 30.
        d.chkUguali->click();
        for (QSlider *s : d.sldVal)
            EXPECT_EQ(s->value(), 30) << "the goalkeeper's position, not the last moved";
        // With the box ticked, moving one slider moves them all. The label shows 100 minus the
        // position, then the position: 80 reads "20 / 80".
        d.sldVal[3]->setValue(80);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(d.lblVal[std::size_t(r)]->text(), QStringLiteral("20 / 80"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    EXPECT_FALSE(d.esegui());
    // The "-" default comes back only if the option is absent, which tells "not stored" from
    // "stored with its default value".
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11MvFm1"), QStringLiteral("-")), QStringLiteral("-"));

    QTimer::singleShot(0, &d, [&] {
        // The box was ticked and the sliders stood at 80 when the first run was cancelled, so
        // these values prove a reload.
        EXPECT_FALSE(d.chkUguali->isChecked());
        EXPECT_EQ(d.sldVal[0]->value(), 50);
        d.txtDiffCasa->clear();
        // Typed key by key, so that the field can refuse a character: the x is dropped and 0,35
        // remains.
        QTest::keyClicks(d.txtDiffCasa, QStringLiteral("0x,35"));
        EXPECT_EQ(d.txtDiffCasa->text(), QStringLiteral("0,35"));
        // Left empty on purpose: OK stores an empty difference as 0, as checked below.
        d.txtDiffCresc->clear();
        d.cmbDispo->setCurrentIndex(10);
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    EXPECT_TRUE(d.esegui());
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11DiffPreferisci"), 0), QStringLiteral("0,35"));
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11DiffAndamento"), 0), QStringLiteral("0"));
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11EscludiDisponibilita"), 0), QStringLiteral("10"));
    // OK stores the values nobody touched too: this option was absent after the cancelled run and
    // now holds its default, 50.
    EXPECT_EQ(GetOpzione(db, QStringLiteral("Best11MvFm1"), QStringLiteral("-")), QStringLiteral("50"));
}

// The settings dialog's OK stores inside the line-up window's pending changes, so cancelling that
// window must take them back, even after the best-eleven window itself was confirmed.
TEST_F(frmBest11Test, SettingsConfirmedAreUndoneByTheLineUpWindowsCancel)
{
    auto f = apri();
    best11(*f, [](frmBest11 &b) {
        // A second window opens inside the first. Its actions are queued before the click on
        // btnImposta, since that click does not return until the settings dialog is closed.
        QTimer::singleShot(0, &b, [&b] {
            frmImpostazioniBest11 *d = b.impostazioni();
            ASSERT_NE(d, nullptr);
            d->cmbGio->setCurrentIndex(3);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(b.btnImposta, Qt::LeftButton);
        // Index 0 of the list is "Tutte", so index 3 stands for three matchdays.
        EXPECT_EQ(b.modello().impostazioni().giornateDiCalcolo, 3);
        QTest::mouseClick(b.btnOk, Qt::LeftButton);
    });
    // Still pending at this point, yet already visible to a read through the same database object.
    EXPECT_EQ(LeggiImpostazioniBest11(db).giornateDiCalcolo, 3);
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    // Nothing was stored before the test, so undoing must give back the defaults of a newly built
    // ImpostazioniBest11.
    EXPECT_EQ(LeggiImpostazioniBest11(db), ImpostazioniBest11());
}

// A list is already on disk before the click, so the test can tell a download that stops early
// from one that empties or replaces the file.
TEST_F(frmBest11Test, WithoutAServerTheDownloadSaysNoneIsSetAndKeepsTheStoredList)
{
    auto f = apri();
    const QString percorso = PercorsoDisponibilita(db, 5);
    // Opening a QFile for writing does not create missing folders.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile lista(percorso);
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    // The file is opened without text mode, so the line ends are written as they stand and the
    // final comparison is byte for byte.
    lista.write("1\t90\t0\r\n");
    lista.close();
    // The options name no server: the page alone is not enough to ask anywhere.
    opzioniDownload.remove(QStringLiteral("Server"));
    opzioniDownload[QStringLiteral("Dispofile")] = QStringLiteral("/dispo<giornata>.txt");
    best11(*f, [&](frmBest11 &b) {
        QTest::mouseClick(b.btnScarica, Qt::LeftButton);
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{kNessunServerDisponibilita});
        EXPECT_TRUE(stagione.f.ui.texts().value(0).contains(QStringLiteral("nessun server configurato")));
        EXPECT_TRUE(b.btnScarica->isEnabled());
        EXPECT_FALSE(b.lblStato->isVisible());
        QTest::mouseClick(b.btnAnnulla, Qt::LeftButton);
    });
    QFile stored(percorso);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("1\t90\t0\r\n"));
    stored.close();
    QFile::remove(percorso);
}

// Covers the whole path of a list: served by a local peer process, saved at percorso, shown in the
// roster and applied to the exclusion boxes. The server then goes away while the window stays
// open.
TEST_F(frmBest11Test, TheAvailabilityListIsDownloadedShownAndUsedAndAServerDownIsTold)
{
    auto f = apri();
    const QString percorso = PercorsoDisponibilita(db, 5);
    // A file left at this path would fill the probability column, which must be empty before the
    // download.
    QFile::remove(percorso);
    TempDir server;
    PeerProcess peer;
    ASSERT_TRUE(peer.start(QStringLiteral("http_peer.py"), {QStringLiteral("--root"), server.path()}))
        << peer.error().toStdString();
    opzioniDownload[QStringLiteral("Server")] = QStringLiteral("127.0.0.1:%1").arg(peer.port());
    // The placeholders must expand to the file name of percorso, under which the list is put on
    // the server below; the query after the question mark is not part of that name.
    opzioniDownload[QStringLiteral("Dispofile")] = QStringLiteral("/dispo<giornata><database>.txt?fonte=prova");
    ImpostazioniBest11 s;
    s.escludiDisponibilita = 10;
    // Written before the window opens, so that the exclusions below follow this setting and not
    // the default, which excludes nobody.
    ScriviImpostazioniBest11(db, s);

    best11(*f, [&](frmBest11 &b) {
        EXPECT_EQ(b.grdRosa->item(0, frmBest11::ColProb)->text(), QString()) << "no list stored yet";
        const QList<RigaBest11> &righe = b.modello().righe();
        // The list names players by code, so the codes are taken from the first three roster rows.
        // The fourth row is left out on purpose, to see how a player missing from the list is
        // shown.
        const QByteArray lista = QByteArray::number(righe.at(0).codice) + "\t90\t0\n" +
                                 QByteArray::number(righe.at(1).codice) + "\t30\t0\n" +
                                 QByteArray::number(righe.at(2).codice) + "\t45\t1\n";
        server.write(QFileInfo(percorso).fileName(), lista);
        QTest::mouseClick(b.btnScarica, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(percorso));
        const QStringList prob{b.grdRosa->item(0, frmBest11::ColProb)->text(),
                               b.grdRosa->item(1, frmBest11::ColProb)->text(),
                               b.grdRosa->item(2, frmBest11::ColProb)->text(),
                               b.grdRosa->item(3, frmBest11::ColProb)->text()};
        // Row 2 has 1 in its last field and gets the "I:" prefix; row 3 is not in the list and
        // shows a question mark.
        EXPECT_EQ(prob, (QStringList{"90", "30", "I:45", "?"}));
        // With the setting at 10, 90 stays in while 30 and the "I:" player are ticked out. The
        // player missing from the list is not excluded.
        EXPECT_EQ(b.grdRosa->item(0, frmBest11::ColEsc)->checkState(), Qt::Unchecked);
        EXPECT_EQ(b.grdRosa->item(1, frmBest11::ColEsc)->checkState(), Qt::Checked);
        EXPECT_EQ(b.grdRosa->item(2, frmBest11::ColEsc)->checkState(), Qt::Checked);
        EXPECT_EQ(b.grdRosa->item(3, frmBest11::ColEsc)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(stagione.f.ui.texts().isEmpty()) << stagione.f.ui.texts().join(u'|').toStdString();
        EXPECT_FALSE(b.lblStato->isVisible());

        // The server down: its message, the stored list kept, the button usable again.
        opzioniDownload[QStringLiteral("Server")] = QStringLiteral("127.0.0.1:%1").arg(PeerProcess::freePort());
        QTest::mouseClick(b.btnScarica, Qt::LeftButton);
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Errore Internet: impossibile connettersi.")});
        EXPECT_EQ(b.lblStato->text(), QStringLiteral("ERRORE"));
        EXPECT_TRUE(b.btnScarica->isEnabled());
        // The failed download must leave the values of the earlier list on show.
        EXPECT_EQ(b.grdRosa->item(1, frmBest11::ColProb)->text(), QStringLiteral("30"));
        QTest::mouseClick(b.btnAnnulla, Qt::LeftButton);
    });
    QFile::remove(percorso);
}
