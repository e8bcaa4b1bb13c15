#include "matchday/archive/FileKrv.h"

#include "common/Scrambler.h"
#include "common/settings/ImpostazioniInternet.h"
#include "platform/codec/Cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace qvr {

ChiaviFileKrv ChiaviFileKrv::da(const ImpostazioniDownload &download)
{
    return {download.ChiaveVoti, download.ChiaveVotiAlternativa, download.ChiaveRose};
}

ChiaviFileKrv ChiaviFileKrv::predefinite()
{
    return {ImpostazioniDownload::kChiaveVoti, ImpostazioniDownload::kChiaveVotiAlternativa,
            ImpostazioniDownload::kChiaveRose};
}

QString ChiaveFileKrv(const QString &pezzo, const QString &nomeFile)
{
    return pezzo + nomeFile.trimmed().toUpper();
}

std::optional<QString> LeggiFileKrv(const QString &percorso, const QString &pezzoChiave)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // The byte-for-byte decoding keeps every code, so scrambling the decoded text is
    // scrambling the bytes.
    return CifraXor(ChiaveFileKrv(pezzoChiave, QFileInfo(percorso).fileName()), codec::fromCp1252(byte));
}

bool TestoConRigheCrLf(const QString &testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo.at(i) == u'\r' && (i + 1 >= testo.size() || testo.at(i + 1) != u'\n'))
            return false;
        if (testo.at(i) == u'\n' && (i == 0 || testo.at(i - 1) != u'\r'))
            return false;
    }
    return true;
}

QString NomeFileVoti(int realeGiornata, QChar serie)
{
    return QStringLiteral("VOTI") + QStringLiteral("%1").arg(realeGiornata, 2, 10, QLatin1Char('0')) + serie
        + QStringLiteral(".KRV");
}

QString NomeFileRose(int giornata)
{
    return QStringLiteral("ROSE") + QStringLiteral("%1").arg(giornata, 2, 10, QLatin1Char('0')) + QStringLiteral(".KRV");
}

} // namespace qvr
