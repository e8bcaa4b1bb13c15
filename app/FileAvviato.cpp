/*
 * Writes, reads and removes the running marker. At start LeggiEdEliminaFileAvviato must come
 * before ScriviFileAvviato, which deletes the old marker and with it the trace of the last run.
 */
#include "app/FileAvviato.h"

#include "common/settings/CartellaDati.h"

#include <QFile>

#include <cmath>

namespace qvr {

bool ScriviFileAvviato(const CartellaDati &cartella, const std::optional<QString> &valore)
{
    const QString percorso = cartella.file(kFileAvviato);
    if (QFile::exists(percorso))
        QFile::remove(percorso);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (valore)
        file.write((*valore + QStringLiteral("\r\n")).toLatin1());
    return file.error() == QFileDevice::NoError;
}

qint16 UltimaEsecuzione::posizioneLega() const
{
    bool ok = false;
    const double numero = contenuto.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(numero) || numero < 1 || numero > 32767)
        return 0;
    return qint16(std::floor(numero));
}

UltimaEsecuzione LeggiEdEliminaFileAvviato(const CartellaDati &cartella)
{
    UltimaEsecuzione ultima;
    QFile file(cartella.file(kFileAvviato));
    if (!file.exists())
        return ultima;
    // Set before opening, so a marker that is empty or cannot be read still counts as a crash.
    ultima.crash = true;
    if (file.open(QIODevice::ReadOnly))
        ultima.contenuto = QString::fromLatin1(file.readAll());
    file.close();
    file.remove();
    return ultima;
}

void EliminaFileAvviato(const CartellaDati &cartella)
{
    const QString percorso = cartella.file(kFileAvviato);
    if (QFile::exists(percorso))
        QFile::remove(percorso);
}

} // namespace qvr
