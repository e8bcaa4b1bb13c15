#include "app/GuidaInLinea.h"

#include <QDir>
#include <QUrl>

namespace qvr {

namespace {

QString pagina(const QString &cartellaProgramma, const QString &nome)
{
    return QDir(cartellaProgramma).filePath(QStringLiteral("help/") + nome);
}

} // namespace

QString PaginaGuida(const QString &cartellaProgramma, ComandoGuida comando)
{
    return pagina(cartellaProgramma,
                  comando == ComandoGuida::Indice ? QStringLiteral("index.htm") : QStringLiteral("guida.htm"));
}

QString PaginaGuidaContesto(const QString &cartellaProgramma, int contesto)
{
    return pagina(cartellaProgramma, QString::number(contesto) + QStringLiteral(".htm"));
}

QString PaginaGuidaRicerca(const QString &cartellaProgramma, const QString &parola)
{
    // The keyword travels as one encoded query value, whatever it holds.
    return QUrl::fromLocalFile(PaginaGuida(cartellaProgramma, ComandoGuida::Indice)).toString(QUrl::FullyEncoded)
        + QStringLiteral("?cerca=") + QString::fromLatin1(QUrl::toPercentEncoding(parola));
}

} // namespace qvr
