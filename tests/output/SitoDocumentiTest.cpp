/*
 * Publishes a league's documents into a site folder and checks both the copied files and the
 * script file that lists them. Two public documents and a private one are added first; the same
 * publishing call then runs three times over one site folder. The first run must create the
 * copies, the second must leave them alone, and the third must restore one that was changed in
 * between.
 */
#include "common/Compression.h"
#include "db/documents/Documents.h"
#include "db/records/cDocumento.h"
#include "output/site/DatiDocumenti.h"
#include "output/site/ListaCRC.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/LeagueFactory.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

TEST(SitoDocumenti, PublishedOnesCopiedOnceAndListedWithTheirSize)
{
    LeagueFactory f;
    LeagueDb &db = f.openLeague();
    TempDir origine;
    Compressione compressione(f.cartellaDati.percorso(), origine.path(), f.opzioni);
    // Writes a file of the given length, records it as a document and returns the record, whose
    // ID, set on adding, is part of the published file's name.
    const auto aggiungi = [&](const QString &nome, int byte, bool pubblica, const QString &descrizione) {
        const QString percorso = origine.file(nome);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(byte, 'd'));
        file.close();
        cDocumento d;
        d.IDCategoria = 1;
        d.Descrizione = descrizione;
        d.MD5 = DigestFile(percorso).toUpper(); // stored in capitals: still the same file
        d.Dimensione = byte;
        d.PubblicaSito = pubblica;
        EXPECT_TRUE(AggiungiDocumento(db, compressione, d, percorso));
        return d;
    };
    const cDocumento regolamento = aggiungi(QStringLiteral("regolamento.pdf"), 2048, true,
                                            QStringLiteral("Il \"regolamento\"//**CRLF**//della lega"));
    // One byte short of 1024: sizes are listed in whole kilobytes rounded down, so this one shows
    // 0 and the 2048 bytes above show 2.
    const cDocumento piccolo = aggiungi(QStringLiteral("nota.txt"), 1023, true, QStringLiteral("Nota"));
    aggiungi(QStringLiteral("privato.txt"), 10, false, QStringLiteral("Privato"));

    TempDir sito;
    // The script folder is made here, while the doc folder is left to the run.
    QDir(sito.path()).mkpath(QStringLiteral("js"));
    AvanzamentoSito av;
    bool interrotta = false;
    ContestoSito c{db, f.ui, sito.file(QStringLiteral("js")), av, interrotta, {}, &compressione};
    ScriviDatiDocumenti(c, sito.path());

    const QString pubblicato = sito.file(QStringLiteral("doc/%1_regolamento.pdf").arg(regolamento.ID));
    ASSERT_TRUE(QFile::exists(pubblicato));
    EXPECT_EQ(QFileInfo(pubblicato).size(), 2048);
    // Takes the third document added to have ID 3, so the number must follow the order of the
    // calls above.
    EXPECT_FALSE(QFile::exists(sito.file(QStringLiteral("doc/3_privato.txt"))));
    const QStringList righe = RigheDati(sito.file(QStringLiteral("js/qvrDocumentiDati.js")));
    // Two opening lines, one line per public document, and the empty piece after the last line
    // end.
    ASSERT_EQ(righe.size(), 5);
    EXPECT_EQ(righe[0], QStringLiteral("var arrDocumenti=new Array()"));
    // The two entries are joined so that their order does not matter.
    const QString prima = righe[2] + righe[3];
    EXPECT_TRUE(prima.contains(QStringLiteral(",\"Il &quot;regolamento&quot;<br>della lega\",2,\"%1_regolamento.pdf\",")
                                   .arg(regolamento.ID)))
        << prima.toStdString();
    EXPECT_TRUE(prima.contains(QStringLiteral(",\"Nota\",0,\"%1_nota.txt\",").arg(piccolo.ID)));
    EXPECT_TRUE(righe[4].isEmpty());

    // An unchanged file is left as it is; one changed by hand is written again.
    const QDateTime scritto = QFileInfo(pubblicato).lastModified();
    // Longer than a second, so that a rewrite would show a later time even where file times are
    // kept in whole seconds.
    QThread::msleep(1100);
    ScriviDatiDocumenti(c, sito.path());
    EXPECT_EQ(QFileInfo(pubblicato).lastModified(), scritto);
    // Opening for writing empties the file, which is then 7 bytes long; only a new copy brings it
    // back to 2048.
    QFile cambiato(pubblicato);
    ASSERT_TRUE(cambiato.open(QIODevice::WriteOnly));
    cambiato.write("changed");
    cambiato.close();
    ScriviDatiDocumenti(c, sito.path());
    EXPECT_EQ(QFileInfo(pubblicato).size(), 2048);
}
