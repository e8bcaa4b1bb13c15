/*
 * Cleans a league's name step by step into a bare file name, and looks through DATA for a name
 * already taken.
 */
#include "db/core/LeagueFileNames.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"

#include <QDir>

namespace qvr {

QString NomeFileLegaDaImpostazioni(const QString &nome, qint16 stagione, qint16 annoArchivio)
{
    QString pulito = NomeFileValido(nome);
    for (QChar &c : pulito)
        if (c.unicode() < 0x20 || c == u'<' || c == u'>')
            c = u'_';
    // One pass can leave a new pair behind: "a...b" becomes "a..b", and only the second pass gives
    // "a.b".
    while (pulito.contains(QStringLiteral("..")))
        pulito.replace(QStringLiteral(".."), QStringLiteral("."));
    while (pulito.startsWith(u'.'))
        pulito.remove(0, 1);
    // A name of dots alone, such as "...", is empty by now and gives "_-2-2010.qvr".
    if (pulito.trimmed().isEmpty())
        pulito = QStringLiteral("_");
    return pulito + u'-' + QString::number(stagione) + u'-' + QString::number(annoArchivio) + QStringLiteral(".qvr");
}

bool EsisteFileLegaInData(const CartellaDati &cartellaDati, const QString &nomeFile)
{
    const QDir data(cartellaDati.file(nomi::CartellaLeghe));
    for (const QString &presente : data.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (presente.compare(nomeFile.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace qvr
