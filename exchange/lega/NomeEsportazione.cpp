#include "exchange/lega/NomeEsportazione.h"

#include "common/VersioneProgramma.h"

#include <QRegularExpression>

namespace qvr::esportazione {

namespace {
namespace THIS_FILE {

// The last match of a pattern in the text.
QRegularExpressionMatch ultimaCorrispondenza(const QRegularExpression &schema, const QString &testo)
{
    QRegularExpressionMatch ultima;
    auto it = schema.globalMatch(testo);
    while (it.hasNext())
        ultima = it.next();
    return ultima;
}

// The part after the last separator of either kind.
QString nomeNudo(const QString &percorso)
{
    const qsizetype taglio = std::max(percorso.lastIndexOf(u'/'), percorso.lastIndexOf(u'\\'));
    return percorso.mid(taglio + 1);
}

} // namespace THIS_FILE
} // namespace

int VersioneCorrente()
{
    return QStringLiteral("%1%2%3").arg(kVersioneMaggiore).arg(kVersioneMinore).arg(kVersioneRevisione).toInt();
}

NomeEsportazione LeggiNomeEsportazione(const QString &percorso)
{
    static const QRegularExpression senzaParentesi(QStringLiteral("-([lz])-(\\d+)\\.exp"));
    static const QRegularExpression tipo(QStringLiteral("-\\[([lz])\\]-"));
    static const QRegularExpression versione(QStringLiteral("-\\[(\\d+)\\]\\.exp"));

    const QString testo = percorso.trimmed();
    NomeEsportazione nome;
    QString resto = THIS_FILE::nomeNudo(testo);

    if (const auto m = THIS_FILE::ultimaCorrispondenza(senzaParentesi, testo); m.hasMatch()) {
        nome.senzaParentesi = true;
        nome.conVersione = true;
        nome.tipo = m.captured(1).at(0).toUpper();
        // Every digit counts, so a version of four digits is read whole.
        nome.versione = m.captured(2).toInt();
        if (resto.endsWith(m.captured(0)))
            resto.chop(m.captured(0).size());
    } else {
        if (const auto m = THIS_FILE::ultimaCorrispondenza(tipo, testo); m.hasMatch())
            nome.tipo = m.captured(1).at(0).toUpper();
        if (const auto m = THIS_FILE::ultimaCorrispondenza(versione, testo); m.hasMatch()) {
            nome.conVersione = true;
            nome.versione = m.captured(1).toInt();
            if (resto.endsWith(m.captured(0))) {
                resto.chop(m.captured(0).size());
                static const QRegularExpression marca(QStringLiteral("-\\[[lz]\\]$"));
                resto.remove(marca);
            }
        } else if (resto.endsWith(QLatin1String(".exp"), Qt::CaseInsensitive)) {
            resto.chop(4);
        }
    }
    nome.fileLega = resto.trimmed() + QStringLiteral(".qvr");
    return nome;
}

std::optional<QString> NomeFileEsportazione(const QString &fileLega, int compExp)
{
    QString marca;
    if (compExp >= 20 && compExp <= 29)
        marca = QStringLiteral("-[l]");
    else if (compExp >= 30 && compExp <= 39)
        marca = QStringLiteral("-[z]");
    else
        return std::nullopt;
    QString nome = THIS_FILE::nomeNudo(fileLega.trimmed());
    const qsizetype punto = nome.lastIndexOf(u'.');
    if (punto > 0)
        nome.truncate(punto);
    return nome.trimmed() + marca + QStringLiteral("-[") + QString::number(VersioneCorrente()) + QStringLiteral("].exp");
}

} // namespace qvr::esportazione
