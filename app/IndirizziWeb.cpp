#include "app/IndirizziWeb.h"

#include <QUrl>

namespace qvr {

QString IndirizzoForumScelto(const IndirizziForum &indirizzi, qint32 numeroForum)
{
    if (numeroForum == -1)
        return QStringLiteral("http://") + indirizzi.Address;
    return ImpostazioniInternet::IndirizzoForum(indirizzi, indirizzi.BrowseString, numeroForum);
}

QString IndirizzoRicercaForum(const IndirizziForum &indirizzi, qint32 numeroForum, const QString &parole)
{
    const QString codificate = QString::fromLatin1(QUrl::toPercentEncoding(parole.trimmed()));
    return ImpostazioniInternet::IndirizzoForum(indirizzi, indirizzi.SearchString, numeroForum, codificate);
}

} // namespace qvr
