/*
 * Draws three one-colour pictures, saves them in a temporary folder and stores them as documents
 * of the first two teams in the list. One picture goes through a compressor set to method 10, the
 * other two through one with the league's own options. The captions come from the same list that
 * didascalie() hands to the tests, so both sides agree on texts and order.
 */
#include "tests/support/SeasonPictures.h"

#include "common/Compression.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "common/settings/CartellaDati.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "platform/fs/Md5File.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace qvr::test {

namespace {

struct Immagine
{
    int squadra;      // index into the team list
    QString file;
    QSize dimensione;
    QColor colore;
    QString didascalia;
    int ordine;
    bool compressa;
};

} // namespace

const QStringList &ImmaginiStagione::didascalie()
{
    static const QStringList d{QStringLiteral("Curva Sud"), QStringLiteral("Lo stadio"), QStringLiteral("La rosa")};
    return d;
}

void ImmaginiStagione::riempi(LeagueDb &db, const QList<qint32> &squadre)
{
    ASSERT_GE(squadre.size(), 2);
    const QList<Immagine> immagini{
        {0, QStringLiteral("curva.jpg"), {320, 160}, QColor(200, 30, 30), didascalie()[0], 1, false},
        {0, QStringLiteral("stadio.bmp"), {120, 240}, QColor(30, 160, 30), didascalie()[1], 2, true},
        {1, QStringLiteral("rosa.jpg"), {200, 200}, QColor(30, 30, 200), didascalie()[2], 1, false},
    };
    QTemporaryDir sorgenti;
    ASSERT_TRUE(sorgenti.isValid());
    // The tall picture goes in by the zlib method, so the strip has a copy to expand.
    Opzioni zlib = db.opzioni();
    // Changes a local copy of the options. The value must match the 10 written to d.Compressione
    // below for the same picture.
    zlib.CompDoc = 10;
    const Compressione compressa(db.cartellaDati().percorso(), QString(), zlib);
    const Compressione semplice(db.cartellaDati().percorso(), QString(), db.opzioni());
    const qint32 categoria = GetIDCategoriaImmagini(db);
    for (const Immagine &i : immagini) {
        QImage disegno(i.dimensione, QImage::Format_RGB32);
        disegno.fill(i.colore);
        QPainter p(&disegno);
        // A white corner a quarter of each side, 80 by 40 on the 320 by 160 picture.
        p.fillRect(QRect(QPoint(0, 0), i.dimensione / 4), Qt::white);
        // The painter must let go of the image before it is saved.
        p.end();
        const QString percorso = sorgenti.filePath(i.file);
        // QImage picks the format, JPEG or BMP, from the file name's suffix.
        ASSERT_TRUE(disegno.save(percorso));
        cDocumento d;
        d.IDCategoria = categoria;
        d.Descrizione = QStringLiteral("Fantasquadra: ") + i.didascalia;
        d.Squadra_ID = squadre[i.squadra];
        d.Squadra_Nome = i.didascalia;
        d.Squadra_Ordine = qint16(i.ordine);
        d.MD5 = fs::Md5File(percorso);
        d.Compressione = i.compressa ? 10 : 0;
        ASSERT_TRUE(AggiungiDocumento(db, i.compressa ? compressa : semplice, d, percorso)) << i.file.toStdString();
    }
}

} // namespace qvr::test
