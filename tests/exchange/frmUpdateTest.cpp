// The update window driven through its controls on the season fixture: its pages and buttons,
// the series changed and undone, a download from a local server imported with the Serie A
// scores, OK and Annulla, the calendar offer and the program updates verified by the portal's
// MD5 list.
#include "common/WindowPlacement.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "exchange/download/Eseguiti.h"
#include "exchange/download/PaginaAggiornamenti.h"
#include "exchange/gui/frmUpdate.h"
#include "matchday/archive/DialoghiImportazione.h"
#include "matchday/gui/frmSetupSqA.h"
#include "platform/dao/Recordset.h"
#include "platform/shell/Shell.h"
#include "tests/support/FileKrv.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

QString md5(const QByteArray &b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

// Every new player is left out, every list answered with "keep".
class DialoghiMuti : public SceltaImportazione, public ListaNonTrovati
{
public:
    void prepara(const QList<GiocatoreRuolo> &) override {}
    SceltaGiocatore chiedi(const QString &, const QString &) override { return {SceltaGiocatore::NonImportare, 0}; }
    void chiudi() override {}
    QList<int> nonTrovati(const QList<RigaNonTrovato> &righe) override { return QList<int>(righe.size(), 0); }
    QList<int> ruoli(const QList<RigaRuoloDiverso> &righe) override { return QList<int>(righe.size(), 0); }
};

class frmUpdateTest : public ::testing::Test
{
protected:
    frmUpdateTest()
        : posizioni(stagione.f.folder.path(), [] { return QString(); })
        , cartella(stagione.f.folder.path())
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(peer.start(QStringLiteral("http_peer.py"), {QStringLiteral("--root"), server.path()}))
            << peer.error().toStdString();
        d.Server = d.ServerDownload = QStringLiteral("127.0.0.1:%1").arg(peer.port());
        d.Folder = QStringLiteral("/qvrfiles");
        d.FolderDownload = QStringLiteral("/programmi");
        d.Listfile = QStringLiteral("qvrfiles.txt");
        d.ListfileMD5 = QStringLiteral("v<versione>/qvrfilesmd5.txt");
    }

    std::unique_ptr<frmUpdate> apri(int versione = 850)
    {
        ServiziUpdate s{stagione.f.opzioni, d, cartella, versione};
        s.salvaOpzioni = [this] { ++salvataggi; };
        s.esegui = [this](const QString &p) {
            eseguiti << QFileInfo(p).fileName();
            return shell::runAndWait(p, {}).started;
        };
        s.apriDescrizione = [this](const QString &f) {
            descrizioni << f;
            return true;
        };
        s.armaUscita = [this](const QString &p, const QString &digest) { armato = {p, digest}; };
        auto f = std::make_unique<frmUpdate>(db, posizioni, stagione.f.ui, s);
        f->sceltaImportazione = &dialoghi;
        f->listaNonTrovati = &dialoghi;
        f->show();
        return f;
    }

    QString cartellaAnno() const
    {
        return QDir(stagione.f.folder.path()).filePath(QStringLiteral("DL/") + QString::number(db.legaCorrente().AnnoArchivio));
    }

    // The grade file of a matchday as the portal makes it (its key holds its name): every
    // player of a real team, the first goalkeepers having conceded `subiti` goals.
    void scriviVoti(const QString &percorso, int giornata, int subiti)
    {
        QStringList righe;
        dao::Recordset rs = db.archiveHandle().OpenRecordset(
            QStringLiteral("SELECT GiocatoreA.CodiceDudud, GiocatoreA.Nome, GiocatoreA.Ruolo, SquadraDiA.Nome AS Squadra "
                           "FROM (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) INNER JOIN "
                           "SquadraDiA ON GiocaIn.IDSquadra = SquadraDiA.ID WHERE GiocaIn.Giornata = %1 AND "
                           "SquadraDiA.Nome NOT LIKE '{*' ORDER BY GiocatoreA.CodiceDudud")
                .arg(giornata),
            dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            RigaVotiTest r;
            r.codice = QString::number(rs[0].Value().toInt());
            r.nome = rs[1].Value().toString();
            r.ruolo = QString(QStringLiteral("?PDCA").at(rs[2].Value().toInt()));
            r.squadra = rs[3].Value().toString();
            if (r.ruolo == QLatin1String("P") && rs[0].Value().toInt() % 100 == 1)
                r.golSubiti = QString::number(subiti);
            righe << r.testo();
        }
        rs.Close();
        ScriviFileKrv(percorso, ChiaviFileKrv::predefinite().voti, righe);
    }

    // "home-away" goals of each match of the matchday, and whether it is played.
    QStringList risultati(int giornata)
    {
        QList<qint32> casa, fuori;
        QList<qint16> gc, gf;
        ListaIncontriGiornataDiA(db, casa, fuori, gc, gf, qint16(giornata));
        QStringList r;
        for (qsizetype i = 1; i < gc.size(); ++i)
            r << QStringLiteral("%1-%2").arg(gc[i]).arg(gf[i]);
        return r;
    }

    void offri(const QString &percorso, const QByteArray &contenuto) { server.write(percorso, contenuto); }

    QStringList righeElenco(frmUpdate &f)
    {
        QStringList r;
        for (int i = 0; i < f.lstGio->count(); ++i)
            r << f.lstGio->item(i)->text();
        return r;
    }

    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    CartellaDati cartella;
    TempDir server;
    PeerProcess peer;
    ImpostazioniDownload d;
    DialoghiMuti dialoghi;
    int salvataggi = 0;
    QStringList eseguiti;
    QStringList descrizioni;
    std::optional<std::pair<QString, QString>> armato;
};

TEST_F(frmUpdateTest, PagesSwitchTheirButtonsAndTheLastPageSaysWhatIsCurrent)
{
    auto f = apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Aggiornamento guidato"));
    EXPECT_FALSE(f->lblArch->text().isEmpty());
    EXPECT_EQ(f->lblVoti->text(), QStringLiteral("Serie A"));
    const auto stati = [&] {
        return QList<bool>{f->btnAvanti->isEnabled(), f->btnIndietro->isEnabled(), f->btnOk->isEnabled()};
    };
    EXPECT_EQ(stati(), (QList<bool>{true, false, false}));
    QTest::mouseClick(f->btnAvanti, Qt::LeftButton);
    EXPECT_EQ(f->SSActiveTabs1->currentIndex(), 1);
    EXPECT_EQ(stati(), (QList<bool>{true, true, false}));
    QTest::mouseClick(f->btnAvanti, Qt::LeftButton);
    EXPECT_EQ(f->SSActiveTabs1->currentIndex(), 2);
    EXPECT_EQ(stati(), (QList<bool>{false, true, true}));
    EXPECT_EQ(f->lblAggPrg->text(),
              QStringLiteral("Quorvane 2006 - Vantor Edition è già aggiornato all'ultima versione disponibile."));
    EXPECT_EQ(f->lblAggVoti->text(),
              QStringLiteral("L'Archivio Giocatori non richiede aggiornamento. Premi Ok per uscire da questa finestra."));
    EXPECT_FALSE(f->lstGio->isVisible());
    EXPECT_FALSE(f->btnImporta->isVisible());
    QTest::mouseClick(f->btnIndietro, Qt::LeftButton);
    EXPECT_EQ(f->SSActiveTabs1->currentIndex(), 1);

    QTest::mouseClick(f->btnAvanti, Qt::LeftButton);
    f->chkTuttiVoti->setChecked(true);
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_EQ(f->txtRetVal->text(), QStringLiteral("True"));
    EXPECT_TRUE(stagione.f.opzioni.ScaricaTutteSerie);
    EXPECT_EQ(salvataggi, 1);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmUpdateTest, SeriesChangedThroughTheSettingsWindowAreUndoneByAnnulla)
{
    auto f = apri();
    QTimer::singleShot(0, [] {
        auto *w = qobject_cast<frmSetupSqA *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        w->chkSerieB->setChecked(true);
        w->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    QTest::mouseClick(f->btnMod, Qt::LeftButton);
    EXPECT_EQ(f->lblVoti->text(), QStringLiteral("Serie A, Serie B"));
    cArchivioA a;
    LeggiArchivio(db, a);
    EXPECT_TRUE(a.ImportaB);

    f->close(); // the close box is Annulla
    EXPECT_EQ(f->txtRetVal->text(), QStringLiteral("False"));
    LeggiArchivio(db, a);
    EXPECT_FALSE(a.ImportaB);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmUpdateTest, DownloadedGradeFilesAreImportedWithTheScoresAndOkKeepsThem)
{
    const QStringList prima = risultati(5);
    offri(QStringLiteral("qvrfiles/qvrfiles.txt"), "VOTI05A.KRV|VOTI06A.KRV|VOTI05B.KRV|voti05a.des");
    scriviVoti(server.path() + QStringLiteral("/qvrfiles/VOTI05A.KRV"), 5, 3);
    scriviVoti(server.path() + QStringLiteral("/qvrfiles/VOTI06A.KRV"), 6, 1);
    offri(QStringLiteral("qvrfiles/VOTI05B.KRV"), "serie B");
    offri(QStringLiteral("qvrfiles/voti05a.des"), "descrizione");

    auto f = apri();
    f->SSActiveTabs1->setCurrentIndex(1);
    QTest::mouseClick(f->btnScarica, Qt::LeftButton);
    ASSERT_EQ(f->grdFiles->rowCount(), 3);
    EXPECT_EQ(f->grdFiles->item(0, 0)->text(), QStringLiteral("VOTI05A.KRV"));
    EXPECT_EQ(f->grdFiles->item(0, 1)->text(), QStringLiteral("Voti e rose Serie A giornata 05"));
    EXPECT_TRUE(f->lblStato->text().isEmpty());
    EXPECT_TRUE(f->btnScarica->isEnabled());

    QTest::mouseClick(f->btnAvanti, Qt::LeftButton);
    EXPECT_EQ(righeElenco(*f), (QStringList{"Giornata 05 (A)", "Giornata 06 (A)"}));
    EXPECT_TRUE(f->lstGio->isVisibleTo(f.get()));
    f->lstGio->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::mouseClick(f->btnDesc, Qt::LeftButton);
    ASSERT_EQ(descrizioni.size(), 1);
    EXPECT_TRUE(descrizioni[0].endsWith(QLatin1String("/voti05a.des")));

    f->lstGio->item(1)->setSelected(false);
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    EXPECT_EQ(righeElenco(*f), (QStringList{"Giornata 05 (A):OK", "Giornata 06 (A)"}));
    EXPECT_EQ(f->label10->text(), QStringLiteral("Importazione 5..."));
    EXPECT_EQ(risultati(5), QStringList(prima.size(), QStringLiteral("3-3")));
    // Imported again: the marks go first.
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    EXPECT_EQ(righeElenco(*f), (QStringList{"Giornata 05 (A):OK", "Giornata 06 (A)"}));

    // Back and forth: matchday 5 is current now.
    QTest::mouseClick(f->btnIndietro, Qt::LeftButton);
    QTest::mouseClick(f->btnAvanti, Qt::LeftButton);
    EXPECT_EQ(righeElenco(*f), QStringList{"Giornata 06 (A)"});
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_EQ(f->txtRetVal->text(), QStringLiteral("True"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(risultati(5), QStringList(prima.size(), QStringLiteral("3-3")));
}

TEST_F(frmUpdateTest, StopStaysLiveWhileARunDownloads)
{
    offri(QStringLiteral("qvrfiles/qvrfiles.txt"), "VOTI05A.KRV|VOTI06A.KRV");
    offri(QStringLiteral("qvrfiles/VOTI05A.KRV"), QByteArray(2000000, 'x'));
    offri(QStringLiteral("qvrfiles/VOTI06A.KRV"), "sei");
    auto f = apri();
    f->SSActiveTabs1->setCurrentIndex(1);
    // Pressed as soon as the run lets the window's events through.
    QTimer::singleShot(0, f.get(), [&] {
        EXPECT_FALSE(f->btnScarica->isEnabled());
        EXPECT_TRUE(f->btnStopDL->isEnabled());
        QTest::mouseClick(f->btnStopDL, Qt::LeftButton);
    });
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnScarica, Qt::LeftButton);
    EXPECT_EQ(f->grdFiles->rowCount(), 0);
    EXPECT_FALSE(QFile::exists(cartellaAnno() + QStringLiteral("/VOTI06A.KRV")));
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
    EXPECT_TRUE(f->btnScarica->isEnabled());
    EXPECT_TRUE(f->btnAvanti->isEnabled());
}

TEST_F(frmUpdateTest, AnnullaUndoesTheImportAndTheFilesAreListedAgain)
{
    const QStringList prima = risultati(5);
    scriviVoti(cartellaAnno() + QStringLiteral("/VOTI05A.KRV"), 5, 4);

    auto f = apri();
    f->SSActiveTabs1->setCurrentIndex(2);
    ASSERT_EQ(righeElenco(*f), QStringList{"Giornata 05 (A)"});
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    EXPECT_EQ(righeElenco(*f), QStringList{"Giornata 05 (A):OK"}) << stagione.f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(risultati(5), QStringList(prima.size(), QStringLiteral("4-4")));
    QTest::mouseClick(f->btnAnnulla, Qt::LeftButton);
    EXPECT_EQ(f->txtRetVal->text(), QStringLiteral("False"));
    EXPECT_EQ(risultati(5), prima);
    f.reset();

    auto g = apri();
    g->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_EQ(righeElenco(*g), QStringList{"Giornata 05 (A)"});
    // Nothing selected: a message and no import.
    g->lstGio->clearSelection();
    stagione.f.ui.clear();
    QTest::mouseClick(g->btnImporta, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{"Seleziona almeno una giornata da importare."});
}

TEST_F(frmUpdateTest, OkAfterAStorageFailureKeepsNothingAndSaysSo)
{
    QList<qint32> casa, fuori;
    QList<qint16> gc, gf;
    ListaIncontriGiornataDiA(db, casa, fuori, gc, gf, 5);
    ASSERT_TRUE(AggiungiTutti6(db, {casa[1], 5, 1}));
    auto f = apri();
    f->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_FALSE(AggiungiTutti6(db, {casa[1], 5, 1})); // a failed write inside the window's level
    ASSERT_TRUE(db.LivelloInternoFallito());
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_EQ(f->txtRetVal->text(), QStringLiteral("False"));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmUpdateTest, AMatchdayIsHandedToTheImportOncePerPress)
{
    cArchivioA a;
    LeggiArchivio(db, a);
    a.ImportaB = true;
    AggiornaArchivio(db, a);
    for (const char *nome : {"VOTI05B.KRV", "VOTI05A.KRV", "VOTI00A.KRV", "VOTI05C.KRV"})
        ScriviTestoKrv(cartellaAnno() + u'/' + QLatin1String(nome), ChiaviFileKrv::predefinite().voti, QStringLiteral("rotto"));
    auto f = apri();
    f->SSActiveTabs1->setCurrentIndex(2);
    ASSERT_EQ(righeElenco(*f), (QStringList{"Rose iniziali (A)", "Giornata 05 (A)", "Giornata 05 (B)"}));

    f->lstGio->item(1)->setSelected(false);
    f->lstGio->item(2)->setSelected(false);
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    EXPECT_EQ(f->label10->text(), QStringLiteral("Importazione rose iniziali..."));
    EXPECT_EQ(righeElenco(*f), (QStringList{"Rose iniziali (A):ERR", "Giornata 05 (A)", "Giornata 05 (B)"}));

    f->lstGio->selectAll();
    stagione.f.ui.clear();
    QTest::mouseClick(f->btnImporta, Qt::LeftButton);
    EXPECT_EQ(righeElenco(*f), (QStringList{"Rose iniziali (A):ERR", "Giornata 05 (A):ERR", "Giornata 05 (B):ERR"}));
    EXPECT_EQ(f->label10->text(), QStringLiteral("Importazione 5..."));
    // One failed import for the roster file, one for matchday 5 whatever its rows.
    EXPECT_EQ(stagione.f.ui.boxes().size(), 2) << stagione.f.ui.texts().join(u'\n').toStdString();
}

TEST_F(frmUpdateTest, AFileIsListedOnlyWhenNewerThanTheLastImportToTheMinute)
{
    cGiornataDiA g;
    g.Giornata = 5;
    LeggiGiornataDiA(db, g);
    const QDateTime ultimo(QDate(2026, 3, 1), QTime(12, 30));
    g.UltimoUpdateA = ultimo;
    ASSERT_TRUE(AggiornaGiornataDiA(db, g));
    const struct
    {
        QDateTime file;
        bool listato;
    } casi[] = {
        {QDateTime(QDate(2026, 3, 1), QTime(12, 30, 59), QTimeZone::utc()), false},
        {QDateTime(QDate(2026, 3, 1), QTime(12, 31), QTimeZone::utc()), true},
        {QDateTime(QDate(2026, 3, 1), QTime(12, 29, 59), QTimeZone::utc()), false},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(FileVotiDaImportare(c.file, ultimo), c.listato) << c.file.toString().toStdString();
    }
    QDir().mkpath(cartellaAnno());
    QFile file(cartellaAnno() + QStringLiteral("/VOTI05A.KRV"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.setFileTime(QDateTime(QDate(2026, 3, 1), QTime(12, 30, 40), QTimeZone::utc()), QFileDevice::FileModificationTime);
    file.close();
    auto f = apri();
    f->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_TRUE(righeElenco(*f).isEmpty());
}

TEST_F(frmUpdateTest, TheDownloadedCalendarIsOfferedUntilItIsImported)
{
    const QString nome = QStringLiteral("calendarioa%1.MDB").arg(db.legaCorrente().AnnoArchivio);
    QDir().mkpath(cartellaAnno());
    ScriviCalendario(stagione.f.engine, cartellaAnno() + u'/' + nome, CalendarioAndataRitorno(20));
    auto f = apri();
    stagione.f.ui.queueAnswer(ui::Answer::No);
    f->SSActiveTabs1->setCurrentIndex(2);
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
    EXPECT_TRUE(stagione.f.ui.boxes()[0].text.startsWith(QLatin1String("E' stato scaricato il file che definisce")));
    EXPECT_EQ(LeggiEseguito(cartella, nome), 0);

    stagione.f.ui.clear();
    stagione.f.ui.queueAnswer(ui::Answer::Yes); // import it
    stagione.f.ui.queueAnswer(ui::Answer::No);  // keep the matches there are
    f->SSActiveTabs1->setCurrentIndex(1);
    f->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_EQ(LeggiEseguito(cartella, nome), 1);
    stagione.f.ui.clear();
    f->SSActiveTabs1->setCurrentIndex(1);
    f->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
}

TEST_F(frmUpdateTest, ProgramUpdatesRunOrWaitOnlyWhenTheMd5ListGivesTheirDigest)
{
    const QByteArray script = "#!/bin/sh\necho eseguito > \"$0.fatto\"\n";
    const QByteArray programma = "nuova versione";
    QDir().mkpath(cartellaAnno());
    for (const auto &[nome, contenuto] :
         {std::pair{"UPDATE001.EXE", script}, std::pair{"UPDATE002.EXE", script}, std::pair{"QVR851.EXE", programma},
          std::pair{"QVR850TO851.EXE", programma}}) {
        QFile f(cartellaAnno() + u'/' + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    // UPDATE002 and the incremental update are listed with another digest.
    offri(QStringLiteral("qvrfiles/v8/qvrfilesmd5.txt"),
          ("UPDATE001.EXE|01/01/2026|" + md5(script) + "\r\nUPDATE002.EXE|01/01/2026|" + md5("altro")
           + "\r\nQVR851.EXE|01/01/2026|" + md5(programma) + "\r\nQVR850TO851.EXE|01/01/2026|" + md5("altro")
           + "\r\n*end*")
              .toLatin1());
    auto f = apri();
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    f->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_EQ(eseguiti, QStringList{"UPDATE001.EXE"});
    EXPECT_TRUE(QFile::exists(cartellaAnno() + QStringLiteral("/UPDATE001.EXE.fatto")));
    EXPECT_FALSE(QFile::exists(cartellaAnno() + QStringLiteral("/UPDATE002.EXE.fatto")));
    EXPECT_EQ(LeggiEseguito(cartella, QStringLiteral("UPDATE001.EXE")), 1);
    EXPECT_EQ(LeggiEseguito(cartella, QStringLiteral("UPDATE002.EXE")), 0);
    EXPECT_FALSE(armato); // the incremental update goes first, and fails
    EXPECT_EQ(f->lblAggPrg->text(), QStringLiteral("L'aggiornamento scaricato QVR850TO851.EXE non ha superato la "
                                                   "verifica e non verrà installato."));
    EXPECT_TRUE(stagione.f.ui.texts().contains(
        QStringLiteral("L'aggiornamento QVR850TO851.EXE non corrisponde alla lista MD5 del sito e non è stato eseguito.")));

    // Without the incremental update the full one is verified and waits for the exit.
    QFile::remove(cartellaAnno() + QStringLiteral("/QVR850TO851.EXE"));
    stagione.f.ui.clear();
    stagione.f.ui.queueAnswer(ui::Answer::No);
    f->SSActiveTabs1->setCurrentIndex(1);
    f->SSActiveTabs1->setCurrentIndex(2);
    ASSERT_TRUE(armato);
    EXPECT_EQ(armato->first, cartellaAnno() + QStringLiteral("/QVR851.EXE"));
    EXPECT_EQ(armato->second, md5(programma));
    EXPECT_TRUE(QFileInfo(armato->first).permissions().testFlag(QFileDevice::ExeOwner));
    EXPECT_EQ(f->lblAggPrg->text(), QStringLiteral("E' stata scaricata la versione 8.5.1 di Quorvane 2006 - Vantor "
                                                   "Edition. E' necessario uscire dal programma per completare "
                                                   "l'aggiornamento."));
    EXPECT_EQ(LeggiEseguito(cartella, QStringLiteral("QVR851.EXE")), 1);
    EXPECT_EQ(stagione.f.ui.texts(),
              QStringList{"Sono stati scaricati uno o più aggiornamenti diversi del programma. Vuoi eseguirli ora?"});
}

TEST_F(frmUpdateTest, AnUnverifiedProgramIsNeverArmed)
{
    QDir().mkpath(cartellaAnno());
    QFile f(cartellaAnno() + QStringLiteral("/QVR851.EXE"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("programma");
    f.close();
    // The plain list verifies nothing, and the MD5 list is missing.
    offri(QStringLiteral("qvrfiles/qvrfiles.txt"), "QVR851.EXE");
    auto w = apri();
    w->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_FALSE(armato);
    EXPECT_FALSE(QFileInfo(f.fileName()).permissions().testFlag(QFileDevice::ExeOwner));
    EXPECT_EQ(LeggiEseguito(cartella, QStringLiteral("QVR851.EXE")), 0);

    // At version 8.5.1 nothing is newer.
    auto v = apri(851);
    v->SSActiveTabs1->setCurrentIndex(2);
    EXPECT_EQ(v->lblAggPrg->text(),
              QStringLiteral("Quorvane 2006 - Vantor Edition è già aggiornato all'ultima versione disponibile."));
}

} // namespace
