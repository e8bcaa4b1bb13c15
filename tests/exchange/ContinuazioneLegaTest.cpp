// The continuation of the season fixture's league into the next season, into a missing
// archive (made from the old one) and into an existing one (the history through the
// association), and what a step given up leaves behind.
#include "db/archive/ArchiveSql.h"
#include "db/archive/SerieATeams.h"
#include "db/core/SeparateFile.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "exchange/continuation/ContinuazioneLega.h"
#include "exchange/continuation/CopiaStorico.h"
#include "exchange/continuation/DatiStorici.h"
#include "exchange/continuation/PassiContinuazione.h"
#include "tests/support/ContinuazioneSilenziosa.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

namespace qvr::test {

namespace {

// Keeps what the job reports instead of showing it, so a test can ask afterwards which phases were
// entered, which were marked done and what text each one got.
struct ProgressoRegistrato : ProgressoContinuazione
{
    void evidenzia(int fase, bool si) override
    {
        // Only switching a highlight on is kept, so the list gives the phases in the order they
        // were entered, and a phase missing from it was never highlighted.
        if (si)
            evidenziate << fase;
    }
    void fatta(int fase) override { fatte.insert(fase); }
    // The first piece for a phase starts from an empty string and later ones are appended, so the
    // stored label is all the text added to that phase.
    void aggiungi(int fase, const QString &t) override { etichette[fase] += t; }
    void barra(int v) override { valore = v; }
    void massimo(int m) override { massimoBarra = m; }
    void suffisso(const QString &t) override { suffissi << t; }
    void ridisegna() override {}
    QList<int> evidenziate;
    QSet<int> fatte;
    QMap<int, QString> etichette;
    QStringList suffissi;
    int valore = 0;
    int massimoBarra = 0;
};

// The proposals as the user leaves them for the old players kept; the others set absent.
struct AssociazioneScelta : AssociazioneProposta
{
    // Lets the base class build its proposals first and then changes the rows it returned, so the
    // pairs that stay are the ones the matching by name found, not pairs made up by the test.
    std::optional<QList<std::optional<CoppiaAssociata>>> mostra(int quanti) override
    {
        auto righe = AssociazioneProposta::mostra(quanti);
        // An empty set means no choice was made and leaves the proposals as they are; it does not
        // mean that every old player is absent.
        if (!tenuti.isEmpty())
            for (std::optional<CoppiaAssociata> &riga : *righe)
                if (!tenuti.contains(riga->vecchio))
                    riga->nuovo = -1;
        return righe;
    }
    QSet<qint32> tenuti;
};

// Every file of DATA with the digest of its bytes.
QMap<QString, QByteArray> contenuto(const QString &cartella)
{
    // Hidden files count too, so a temporary file left behind shows as an extra name, and a
    // changed byte shows as another digest. Subfolders are not looked into. The map keeps the
    // names sorted, which the comparisons of key lists below rely on.
    QMap<QString, QByteArray> file;
    for (const QString &nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(cartella).filePath(nome));
        f.open(QIODevice::ReadOnly);
        file.insert(nome, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5));
    }
    return file;
}

int intero(dao::Database &db, const QString &sql)
{
    return archivio::primoValore(db, sql).toInt();
}

// Gives each test its own season in its own data folder, with the job's input ready and its
// progress and association recorded. The tests change and read the files directly, through a
// FileSeparato in a block of its own where the file must be closed again before the job runs.
class Continuazione : public ::testing::Test
{
protected:
    Continuazione()
    {
        // The opener computes the old season's history before the job.
        CalcolaStoricoEChiudi(s);
        dati = ContinuazioneDellaStagione();
    }

    // An empty file name gives the folder itself.
    QString data() const { return s.f.dataFile(QString()); }
    QString file(const QString &nome) const { return s.f.dataFile(nome); }

    bool continua()
    {
        return ContinuaLega(s.db(), dati, progresso, associazione);
    }

    Season s;
    DatiContinuazione dati;
    ProgressoRegistrato progresso;
    AssociazioneScelta associazione;
};

} // namespace

TEST_F(Continuazione, IntoAMissingArchiveMakesItFromTheOldOne)
{
    LeagueDb &db = s.db();
    // Three different players, so that each change below tests one rule and does not disturb the
    // others.
    const qint32 emigrato = s.archivio.giocatori[0];
    const qint32 senzaUltima = s.archivio.giocatori[35];
    const qint32 trasferito = s.archivio.giocatori[70];
    {
        FileSeparato vecchio(file(Season::lega().fileArchivio()));
        qint32 estera = intero(vecchio.db(), QStringLiteral("SELECT ID FROM SquadraDiA WHERE Nome='{SERIE ESTERA}';"));
        // Abroad on the last matchday only; no appearance on it; moved to another team midway.
        vecchio.db().Execute(QStringLiteral("UPDATE GiocaIn SET IDSquadra=%1 WHERE IDGiocatore=%2 AND Giornata=38;")
                                 .arg(estera).arg(emigrato));
        vecchio.db().Execute(QStringLiteral("DELETE FROM GiocaIn WHERE IDGiocatore=%1 AND Giornata=38;").arg(senzaUltima));
        // Rows from matchday 30 to 38 get the new team and those up to 29 keep the old one; the
        // new archive must give him the new team in all of them.
        vecchio.db().Execute(QStringLiteral("UPDATE GiocaIn SET IDSquadra=%1 WHERE IDGiocatore=%2 AND Giornata>=30;")
                                 .arg(s.archivio.squadre[9]).arg(trasferito));
    }
    // Taken after the edits above, so that equal digests later mean the job itself left the old
    // league and archive untouched.
    const QMap<QString, QByteArray> prima = contenuto(data());
    qint32 vecchioID = 0;
    {
        FileSeparato vecchia(file(Season::lega().fileLega()));
        vecchioID = intero(vecchia.db(), QStringLiteral("SELECT IDLega FROM Lega;"));
    }

    ASSERT_TRUE(continua());
    EXPECT_FALSE(db.legaAperta());
    const QMap<QString, QByteArray> dopo = contenuto(data());
    EXPECT_EQ(dopo.value(Season::lega().fileLega()), prima.value(Season::lega().fileLega()));
    EXPECT_EQ(dopo.value(Season::lega().fileArchivio()), prima.value(Season::lega().fileArchivio()));
    // What remains after taking away the old names must be exactly the new archive and the new
    // league, so a leftover temporary file fails here. The list follows the sorted keys, archive
    // first.
    QStringList nuovi = dopo.keys();
    for (const QString &nome : prima.keys())
        nuovi.removeAll(nome);
    EXPECT_EQ(nuovi, (QStringList{dati.nuovoFileArchivio, dati.nuovoFileLega}));

    {
        FileSeparato archivio(file(dati.nuovoFileArchivio));
        dao::Database &a = archivio.db();
        // The player abroad loses his player row and his appearances but keeps his history row.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiocatoreA WHERE ID=%1;").arg(emigrato)), 0);
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE IDGiocatore=%1;").arg(emigrato)), 0);
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM Storico WHERE IDGiocatore=%1;").arg(emigrato)), 1);
        // One fewer than the old archive: only the player abroad is dropped, while the one without
        // a last matchday is still counted.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiocatoreA;")), int(s.archivio.giocatori.size()) - 1);
        // One team per player over the whole season: his last one.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE IDGiocatore=%1 AND IDSquadra<>%2;")
                                .arg(trasferito).arg(s.archivio.squadre[9])),
                  0);
        // Counts each pair of player and team once. With one team each there are as many pairs as
        // players; a second team left on one player would make it one more.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT IDGiocatore, IDSquadra FROM GiocaIn) "
                                           "AS Coppie;")),
                  intero(a, QStringLiteral("SELECT Count(*) FROM GiocatoreA;")));
        // Without an appearance on the last matchday he keeps his others.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE IDGiocatore=%1;").arg(senzaUltima)), 37);
        // One blank grade record, referred to by every appearance.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM Punteggio;")), 1);
        // The count above says there is a single record, and this one says that the record is the
        // blank one.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM Punteggio WHERE Voto1=-1 AND Voto2=-1 AND Voto3=-1 AND "
                                           "ValoreSpeciale=0 AND GolFatti1=0 AND Amm=false;")),
                  1);
        // No appearance may point to a record that does not exist; with one record in the table,
        // this means that all of them share it.
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE IDPunteggio NOT IN (SELECT ID FROM "
                                           "Punteggio);")),
                  0);
        // Nothing of the played season may remain: no matches, no matchday marked as played, no
        // player with a Dudud cost or code. The 38 matchdays themselves stay, as the count after
        // the loop checks.
        for (const char *sql :
             {"SELECT Count(*) FROM IncontraInA;", "SELECT Count(*) FROM Tutti6;",
              "SELECT Count(*) FROM GiornataDiA WHERE Giocata<>false;",
              "SELECT Count(*) FROM GiocatoreA WHERE CostoDudud<>0 OR CodiceDudud<>0;"})
            EXPECT_EQ(intero(a, QString::fromLatin1(sql)), 0) << sql;
        EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiornataDiA;")), 38);
    }
    {
        FileSeparato lega(file(dati.nuovoFileLega));
        dao::Database &l = lega.db();
        // The tables tied to the old season must be empty, while the teams are carried over and
        // the new fixtures are already there.
        for (const char *tabella : {"Tesserato", "Formazione", "Tabellino", "Sito", "SitoVariabili", "EntryInBilancio"})
            EXPECT_EQ(intero(l, QStringLiteral("SELECT Count(*) FROM %1;").arg(QLatin1String(tabella))), 0) << tabella;
        EXPECT_GT(intero(l, QStringLiteral("SELECT Count(*) FROM Incontro;")), 0);
        EXPECT_EQ(intero(l, QStringLiteral("SELECT Count(*) FROM Fantasquadra WHERE CMTerminato<>false;")), 0);
        EXPECT_EQ(intero(l, QStringLiteral("SELECT Count(*) FROM Fantasquadra;")), Season::kSquadre);
        const qint32 id = intero(l, QStringLiteral("SELECT IDLega FROM Lega;"));
        // Both checks are needed, since a zero would also differ from a non-zero old ID.
        EXPECT_NE(id, 0);
        EXPECT_NE(id, vecchioID);
        EXPECT_EQ(intero(l, QStringLiteral("SELECT Stagione FROM Lega;")), 2);
        EXPECT_EQ(intero(l, QStringLiteral("SELECT AnnoArchivio FROM Lega;")), 2007);
        EXPECT_EQ(archivio::primoValore(l, QStringLiteral("SELECT Nome FROM Lega;")).toString(), Season::lega().nome);
    }

    // Phases 0 to 4 are marked done, phase 3 too though it never ran; no association.
    EXPECT_EQ(progresso.fatte, (QSet<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(progresso.evidenziate.contains(3));
    EXPECT_TRUE(associazione.righe.isEmpty());
    EXPECT_EQ(progresso.etichette.value(5), QStringLiteral("..."));
    EXPECT_EQ(progresso.suffissi.last(), QStringLiteral(" (generazione incontri)"));

    // Opening the result by name, the way the program does, checks that it is a working league
    // file and not just a set of right rows.
    db.CaricaElencoLeghe();
    ApriLegaPerNome(db, QStringLiteral("data\\") + dati.nuovoFileLega, true);
    EXPECT_TRUE(db.legaAperta());
}

TEST_F(Continuazione, IntoAnExistingArchiveCarriesTheHistoryThroughTheAssociation)
{
    // The next season's archive of another league, with three players: one of the old season
    // by his exact name, one by a name to check, one new.
    TestLeague altra;
    altra.nome = QStringLiteral("Altra");
    // The year the season continues into, so this league's archive is the file the job finds under
    // its new archive name.
    altra.annoArchivio = 2007;
    s.f.createLeague(altra);
    QString nomeA, nomeB;
    const qint32 vecchioA = s.archivio.giocatori[3], vecchioB = s.archivio.giocatori[100];
    QList<qint32> nuoviID;
    {
        FileSeparato vecchio(file(Season::lega().fileArchivio()));
        nomeA = archivio::primoValore(vecchio.db(), QStringLiteral("SELECT Nome FROM GiocatoreA WHERE ID=%1;").arg(vecchioA))
                    .toString();
        nomeB = archivio::primoValore(vecchio.db(), QStringLiteral("SELECT Nome FROM GiocatoreA WHERE ID=%1;").arg(vecchioB))
                    .toString();
        FileSeparato nuovo(file(dati.nuovoFileArchivio));
        dao::Recordset rs = nuovo.db().OpenRecordset(QStringLiteral("GiocatoreA"), dao::dbOpenTable);
        // The first name differs from the old one in case only and must still pair. The added "
        // jr" makes the second a near match, which counts among those to verify. The third has no
        // old player.
        for (const QString &nome : QStringList{nomeA.toUpper(), nomeB + QStringLiteral(" jr"), QStringLiteral("Nuovissimo")}) {
            rs.AddNew();
            // The ID is read while the new row is still being edited, because after Update the
            // recordset does not stay on the added row.
            nuoviID << rs[QStringLiteral("ID")].Value().toInt();
            rs[QStringLiteral("Nome")].SetValue(dao::Variant(nome));
            rs[QStringLiteral("Ruolo")].SetValue(dao::Variant(1));
            rs.Update();
        }
        rs.Close();
        // The new archive's own rows: one of the copied year (replaced), one of another (kept).
        dao::Recordset storico = nuovo.db().OpenRecordset(QStringLiteral("Storico"), dao::dbOpenTable);
        // Both rows carry 99 credits. The 2006 one must give way to the copied history, and the
        // 2004 one must still read 99 at the end.
        for (const int anno : {2006, 2004}) {
            storico.AddNew();
            storico[QStringLiteral("IDGiocatore")].SetValue(dao::Variant(nuoviID[0]));
            storico[QStringLiteral("Anno")].SetValue(dao::Variant(anno));
            storico[QStringLiteral("ValoreCrediti")].SetValue(dao::Variant(99));
            storico.Update();
        }
        storico.Close();
    }
    // A league file of the new name is replaced.
    QFile(file(dati.nuovoFileLega)).open(QIODevice::WriteOnly);
    // Taken once the other league's files and the empty league file exist, so the job is expected
    // to add no name at all, only to change contents.
    const QMap<QString, QByteArray> prima = contenuto(data());
    // The user keeps the two pairs and sets every other old player absent.
    associazione.tenuti = {vecchioA, vecchioB};

    ASSERT_TRUE(continua());
    const QMap<QString, QByteArray> dopo = contenuto(data());
    // The same names as before: both new files replace existing ones, and no temporary or
    // set-aside copy remains.
    EXPECT_EQ(dopo.keys(), prima.keys());
    EXPECT_EQ(dopo.value(Season::lega().fileLega()), prima.value(Season::lega().fileLega()));
    EXPECT_EQ(dopo.value(Season::lega().fileArchivio()), prima.value(Season::lega().fileArchivio()));
    EXPECT_NE(dopo.value(dati.nuovoFileLega), prima.value(dati.nuovoFileLega));

    // Every old player with history was offered.
    EXPECT_EQ(associazione.righe.size(), s.archivio.giocatori.size());
    EXPECT_GT(associazione.daVerificare, 0);
    FileSeparato nuovo(file(dati.nuovoFileArchivio));
    FileSeparato vecchio(file(Season::lega().fileArchivio()));
    dao::Database &a = nuovo.db();
    // Still the three players added above: an existing archive receives history, but no players
    // from the old one.
    EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM GiocatoreA;")), 3);
    EXPECT_EQ(intero(a, QStringLiteral("SELECT ValoreCrediti FROM Storico WHERE IDGiocatore=%1 AND Anno=2004;")
                            .arg(nuoviID[0])),
              99);
    for (const auto &[vecchioID, nuovoID] : {std::pair{vecchioA, nuoviID[0]}, std::pair{vecchioB, nuoviID[1]}}) {
        // Packs two fields into one number to compare them in one query: 30 appearances and 12
        // credits give 30012. The two stay apart as long as the credits are below 1000.
        const QString campi = QStringLiteral("SELECT Presenze*1000+ValoreCrediti FROM Storico WHERE Anno=2006 AND IDGiocatore=%1;");
        EXPECT_EQ(intero(a, campi.arg(nuovoID)), intero(vecchio.db(), campi.arg(vecchioID)));
        EXPECT_EQ(archivio::primoValore(a, QStringLiteral("SELECT ListaSquadre FROM Storico WHERE Anno=2006 AND "
                                                          "IDGiocatore=%1;").arg(nuovoID)).toString(),
                  archivio::primoValore(vecchio.db(), QStringLiteral("SELECT ListaSquadre FROM Storico WHERE Anno=2006 "
                                                                     "AND IDGiocatore=%1;").arg(vecchioID)).toString());
    }
    // The kept 2004 row plus one copied 2006 row for each of the two pairs. A 2006 row not
    // replaced would make four, and old players set absent must add none.
    EXPECT_EQ(intero(a, QStringLiteral("SELECT Count(*) FROM Storico;")), 3);
    EXPECT_EQ(progresso.fatte, (QSet<int>{0, 1, 2, 3, 4}));
    // Unlike with a missing archive, phase 3 really runs here, so it is highlighted as well as
    // marked done.
    EXPECT_TRUE(progresso.evidenziate.contains(3));
    EXPECT_TRUE(progresso.suffissi.contains(QStringLiteral(" (copia dati storici)")));
    EXPECT_FALSE(progresso.etichette.value(3).isEmpty());
}

TEST_F(Continuazione, AStepGivenUpLeavesTheDataFolderAsItWas)
{
    // The new archive cannot be read; a league of the new name exists.
    {
        // The file exists, so the job takes the way of an existing archive, but its 4096 equal
        // bytes are no database and the step fails on each try.
        QFile rotto(file(dati.nuovoFileArchivio));
        rotto.open(QIODevice::WriteOnly);
        rotto.write(QByteArray(4096, 'x'));
    }
    {
        QFile esistente(file(dati.nuovoFileLega));
        esistente.open(QIODevice::WriteOnly);
        esistente.write("una lega di prima");
    }
    const QMap<QString, QByteArray> prima = contenuto(data());
    // Earlier boxes are dropped so that the first two seen below are the job's own. Retry makes
    // the step run and fail once more, and Cancel then gives it up.
    s.f.ui.clear();
    s.f.ui.queueAnswer(ui::Answer::Retry);
    s.f.ui.queueAnswer(ui::Answer::Cancel);

    EXPECT_FALSE(continua());
    // Covers the old files, the unreadable archive and the earlier league file with its text, and
    // that no file was added.
    EXPECT_EQ(contenuto(data()), prima);
    // The step was tried twice; the unreadable league file of the new name, back in place, is
    // then reported by the league list as it always is.
    ASSERT_GE(s.f.ui.boxes().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ui::Box &box = s.f.ui.boxes()[i];
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Errore nella copia della lega: "))) << box.text.toStdString();
        EXPECT_EQ(box.buttons, ui::Buttons::RetryCancel);
    }
    // A third copy error would mean that the step was tried again after Cancel.
    for (int i = 2; i < s.f.ui.boxes().size(); ++i)
        EXPECT_FALSE(s.f.ui.boxes()[i].text.startsWith(QStringLiteral("Errore nella copia"))) << i;
    EXPECT_FALSE(s.db().legaAperta());
}

// Exercises the file handling without the job: a name already taken and a free one, each copied to
// a temporary and installed, then either undone or confirmed.
TEST(FileContinuazione, GivingUpPutsBackWhatWasSetAsideAndRemovesWhatWasMade)
{
    TempDir cartella;
    const auto scrivi = [&](const QString &nome, const QByteArray &testo) {
        QFile f(cartella.file(nome));
        f.open(QIODevice::WriteOnly);
        f.write(testo);
    };
    const auto leggi = [&](const QString &nome) {
        QFile f(cartella.file(nome));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    scrivi(QStringLiteral("sorgente"), "nuovo");
    scrivi(QStringLiteral("Esistente.qvr"), "vecchio");
    // Undoing comes first because it must bring the folder back to its two starting files, which
    // the confirming turn then starts from. The other way round, "mancante" would already exist in
    // the second turn.
    for (const bool conferma : {false, true}) {
        FileContinuazione files(cartella.path());
        // The name differs from the file on disk only in case and must be taken for the same file,
        // or the old content would not be replaced.
        files.copiaTemporanea(cartella.file(QStringLiteral("sorgente")), QStringLiteral("esistente.QVR"));
        files.copiaTemporanea(cartella.file(QStringLiteral("sorgente")), QStringLiteral("mancante"));
        files.installa(QStringLiteral("esistente.QVR"));
        files.installa(QStringLiteral("mancante"));
        // The new content is in place as soon as it is installed, before confirming, so undoing
        // has to bring the old content back.
        EXPECT_EQ(leggi(QStringLiteral("Esistente.qvr")), "nuovo");
        if (conferma)
            files.conferma();
        else
            files.annulla();
        EXPECT_EQ(leggi(QStringLiteral("Esistente.qvr")), conferma ? "nuovo" : "vecchio");
        EXPECT_EQ(QFile::exists(cartella.file(QStringLiteral("mancante"))), conferma);
        // Confirmed, the folder holds the source, the replaced file and the new one; undone, the
        // source and the old file. Any temporary or set-aside copy left over would raise the
        // count.
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files).size(), conferma ? 3 : 2);
    }
}

} // namespace qvr::test
