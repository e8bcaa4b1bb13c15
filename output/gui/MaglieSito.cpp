/*
 * Draws the shirts of the Serie A teams and the fantasy teams and saves each as a JPEG and a GIF
 * in the site's folder. ScriviMaglieSito collects both groups from the database and passes them
 * one after the other to Scrivi, which goes through the teams, builds the file names, shows
 * progress and reports errors. For each team MagliaSito makes the 32 by 32 picture and SalvaGif
 * writes the GIF through giflib. A team that fails is reported to the user and the run goes on
 * with the next.
 */
#include "output/gui/MaglieSito.h"

#include "common/Paths.h"
#include "common/gui/frmTemp.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/TeamLists.h"
#include "output/site/ContestoSito.h"
#include "output/site/PercorsiUpload.h"
#include "platform/ui/Ui.h"

#include <QFile>

#include <gif_lib.h>

#include <vector>

namespace qvr::sito {

// The answer is always a 32 by 32 opaque picture: a type that is not listed, an empty reference or
// a template that cannot be loaded gives a plain white one.
QImage MagliaSito(qint32 tipo, qint32 colore1, qint32 colore2, qint32 colore3,
                  const QList<QPair<qint32, QString>> &tipi, const QString &cartellaProgramma)
{
    QImage bianca(32, 32, QImage::Format_RGB32);
    bianca.fill(Qt::white);
    QString riferimento;
    // The loop does not stop at a match, so if a type is listed twice the last entry counts.
    for (const auto &[id, rif] : tipi) {
        if (id == tipo)
            riferimento = rif;
    }
    if (riferimento.isEmpty())
        return bianca;
    const QImage modello = CaricaModello(riferimento, cartellaProgramma);
    if (modello.isNull())
        return bianca;
    // Scaling keeps the proportions, so a template that is not square comes out smaller than 32
    // one way. It is copied from the top left corner: at 32 by 24, rows 24 to 31 stay white.
    const QImage colorata = ContornoSuChiaro(RicoloraModello(modello, colore1, colore2, colore3)
                                                 .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The surroundings, transparent in the template, become white.
    QImage risultato = bianca;
    for (int y = 0; y < colorata.height(); ++y) {
        for (int x = 0; x < colorata.width(); ++x) {
            const QRgb p = colorata.pixel(x, y);
            // Only fully transparent pixels are left white. A partly transparent one is copied
            // with its own colour made opaque, not mixed with the white.
            if (qAlpha(p) != 0 && p != 0)
                risultato.setPixel(x, y, qRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    }
    return risultato;
}

// No value means that the file was written and closed; otherwise the result is the error text.
std::optional<QString> SalvaGif(const QImage &immagine, const QString &percorso)
{
    // The quantizer of giflib wants red, green and blue as separate arrays, one byte per pixel,
    // and fills `indici` with each pixel's palette number.
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB32);
    const unsigned larghezza = unsigned(rgb.width());
    const unsigned altezza = unsigned(rgb.height());
    const std::size_t n = std::size_t(larghezza) * altezza;
    std::vector<GifByteType> rosso(n), verde(n), blu(n), indici(n);
    for (unsigned y = 0; y < altezza; ++y) {
        for (unsigned x = 0; x < larghezza; ++x) {
            const QRgb p = rgb.pixel(int(x), int(y));
            const std::size_t i = std::size_t(y) * larghezza + x;
            rosso[i] = GifByteType(qRed(p));
            verde[i] = GifByteType(qGreen(p));
            blu[i] = GifByteType(qBlue(p));
        }
    }
    int colori = 256;
    std::vector<GifColorType> tavolozza(256);
    // The colours are reduced before the file is opened, so a failure here leaves the disk
    // untouched.
    if (GifQuantizeBuffer(larghezza, altezza, &colori, rosso.data(), verde.data(), blu.data(), indici.data(),
                          tavolozza.data())
        == GIF_ERROR)
        return QStringLiteral("riduzione dei colori non riuscita");
    int errore = 0;
    // The argument false lets giflib overwrite a file that already exists.
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(percorso).constData(), false, &errore);
    if (!gif)
        return QString::fromUtf8(GifErrorString(errore));
    // giflib accepts only maps whose size is a power of two, so all 256 entries are passed even
    // when the quantizer lowers `colori`.
    ColorMapObject *mappa = GifMakeMapObject(256, tavolozza.data());
    bool ok = mappa && EGifPutScreenDesc(gif, int(larghezza), int(altezza), 8, 0, mappa) != GIF_ERROR
              && EGifPutImageDesc(gif, 0, 0, int(larghezza), int(altezza), false, nullptr) != GIF_ERROR;
    // The rows go out from top to bottom, as the image is not interlaced, and the first failure
    // ends the loop.
    for (unsigned y = 0; ok && y < altezza; ++y)
        ok = EGifPutLine(gif, indici.data() + std::size_t(y) * larghezza, int(larghezza)) != GIF_ERROR;
    // The error code must be read now, because closing frees the structure that `gif` points to.
    const int erroreScrittura = gif->Error;
    // giflib keeps its own copy of the map for the screen, so this one is still ours to free.
    if (mappa)
        GifFreeMapObject(mappa);
    int erroreChiusura = 0;
    // The file is closed after a failed write too, to release the handle. The write error is then
    // reported ahead of the closing error, being the earlier one.
    const bool chiuso = EGifCloseFile(gif, &erroreChiusura) != GIF_ERROR;
    if (!ok)
        return QString::fromUtf8(GifErrorString(erroreScrittura));
    if (!chiuso)
        return QString::fromUtf8(GifErrorString(erroreChiusura));
    return std::nullopt;
}

namespace {
namespace THIS_FILE {

// Filled by position in ScriviMaglieSito, so the order of the fields matters; the last one has a
// default and may be left out.
struct Squadra
{
    QString nome;
    qint32 tipo, c1, c2, c3;
    // One of the archive's special teams ("{ELIMINATA}" and the like): its shirt is drawn,
    // but the progress never names a team the user never made.
    bool segnaposto = false;
};

// Each team advances the progress by one, failed or not, so the bar reaches its maximum. At the
// end it returns to 0, ready for the next group.
void Scrivi(ContestoSito &c, const QString &cartellaProgramma, const QList<Squadra> &squadre,
            const QList<QPair<qint32, QString>> &tipi)
{
    AvanzamentoSito &av = c.avanzamento;
    av.massimo(int(squadre.size()));
    int n = 0;
    for (const Squadra &s : squadre) {
        if (!s.segnaposto)
            av.etichetta(s.nome.trimmed());
        // Only a bare name reaches the folder: a "/" in a team's name is no sub-folder. A name
        // the upload could never carry (a line break in it) is no picture at all.
        const QString nome = NomeFileValido(s.nome);
        const QString base = c.cartella + QLatin1Char('/') + nome;
        QString errore;
        if (nome.isEmpty() || !NomeCaricabile(nome)) {
            errore = QStringLiteral("nome non valido");
        } else {
            // The old pictures go first, so a failed save does not leave last time's shirt looking
            // current. With an invalid name nothing is removed.
            QFile::remove(base + QStringLiteral(".jpg"));
            QFile::remove(base + QStringLiteral(".gif"));
            const QImage maglia = MagliaSito(s.tipo, s.c1, s.c2, s.c3, tipi, cartellaProgramma);
            // If the JPEG cannot be saved, the GIF is not tried and the user gets one message for
            // the team.
            if (!maglia.save(base + QStringLiteral(".jpg"), "JPG", 100)) {
                errore = QStringLiteral("JPEG non salvato");
            } else {
                // The GIF is the conversion of the JPEG just written.
                const QImage jpeg(base + QStringLiteral(".jpg"));
                if (const auto e = SalvaGif(jpeg.isNull() ? maglia : jpeg, base + QStringLiteral(".gif")))
                    errore = *e;
            }
        }
        if (!errore.isEmpty())
            c.ui.critical(QStringLiteral("Si è verificato un errore [") + errore + QStringLiteral("] nel salvataggio "
                                                                                                  "dell'immagine ")
                          + base + QStringLiteral(".gif\nLa creazione del sito proseguirà, ma potrebbe mancare una "
                                                  "maglietta."));
        av.valore(++n);
        av.lasciaEventi();
    }
    av.valore(0);
}

} // namespace THIS_FILE
} // namespace

// Both lists are read from element 1. The two groups share one folder, so where a fantasy team has
// the same file name as a Serie A team, the fantasy shirt, written later, replaces the other.
void ScriviMaglieSito(ContestoSito &c, const QString &cartellaProgramma)
{
    const QList<QPair<qint32, QString>> tipi = TipiMaglia();
    QList<qint32> ids;
    ListaIDSquadreDiA(c.db, ids);
    QList<THIS_FILE::Squadra> serieA;
    for (qsizetype i = 1; i < ids.size(); ++i) {
        cSquadraDiA s;
        s.ID = ids[i];
        // A team whose record cannot be read is left out without a message.
        if (LeggiSquadraDiA(c.db, s))
            serieA.append({s.Nome, s.TipoMaglia, s.ColoreMaglia1, s.ColoreMaglia2, s.ColoreMaglia3,
                           eSquadraSpeciale(s.Nome)});
    }
    THIS_FILE::Scrivi(c, cartellaProgramma, serieA, tipi);
    QList<cFantasquadra> fanta;
    ListaFantasquadre(c.db, fanta);
    QList<THIS_FILE::Squadra> squadre;
    // The placeholder flag is left at false here, so a fantasy team's name is shown in the
    // progress.
    for (qsizetype i = 1; i < fanta.size(); ++i)
        squadre.append({fanta[i].Nome, fanta[i].TipoMaglia, fanta[i].ColoreMaglia1, fanta[i].ColoreMaglia2,
                        fanta[i].ColoreMaglia3});
    THIS_FILE::Scrivi(c, cartellaProgramma, squadre, tipi);
}

} // namespace qvr::sito
