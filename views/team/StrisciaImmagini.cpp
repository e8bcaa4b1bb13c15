/*
 * Pure functions that turn slot numbers and sizes into strip geometry, and a file check that runs
 * from cheap to costly: existence, size, then MD5.
 */
#include "views/team/StrisciaImmagini.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace qvr {

int SinistraSlot(int slot, int sinistraModello) { return sinistraModello + (slot - 1) * kPassoSlot; }

int LarghezzaStriscia(int slot)
{
    if (slot <= 0)
        return kMargineStriscia;
    // Three slots give 2 * 3102 + 3072 + 20 = 9296: the last frame is followed by the margin and
    // not by the gap.
    return SinistraSlot(slot, 0) + kLarghezzaCornice + kMargineStriscia;
}

FrecceSlot StatoFrecce(int slot, int totale) { return {slot > 1, slot < totale}; }

QRectF RettangoloAdattato(QSizeF immagine, QSizeF cornice)
{
    if (immagine.isEmpty() || cornice.isEmpty())
        return {};
    const float rs = float(immagine.width() / immagine.height());
    const float rt = float(cornice.width() / cornice.height());
    float w, h;
    // The frame is wider in proportion than the picture, so the height limits; otherwise the width
    // does. A 400 x 300 picture in a 3072 x 3072 frame becomes 3072 x 2304, painted 384 from the
    // top.
    if (rt > rs) {
        h = float(cornice.height());
        w = h * rs;
    } else {
        w = float(cornice.width());
        h = w / rs;
    }
    return {(cornice.width() - w) / 2, (cornice.height() - h) / 2, w, h};
}

BarraStriscia CalcolaBarra(int larghezzaStriscia, int larghezzaVisibile)
{
    if (larghezzaStriscia <= larghezzaVisibile)
        return {};
    return {true, larghezzaStriscia - larghezzaVisibile};
}

bool StessoMD5(const QString &memorizzato, const QString &calcolato)
{
    return memorizzato.trimmed().compare(calcolato.trimmed(), Qt::CaseInsensitive) == 0;
}

bool FileOriginaleUtilizzabile(const QString &percorso, qint64 dimensione, const QString &md5)
{
    const QFileInfo info(percorso);
    // A different size settles the answer before the whole file has to be read for its digest.
    if (!info.isFile() || info.size() != dimensione)
        return false;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return false;
    return StessoMD5(md5, QString::fromLatin1(hash.result().toHex()));
}

QString DescrizioneImmagine(const QString &nomeSquadra, const QString &didascalia)
{
    return nomeSquadra + QStringLiteral(": ") + didascalia;
}

} // namespace qvr
