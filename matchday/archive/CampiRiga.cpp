#include "matchday/archive/CampiRiga.h"

#include "common/Numbers.h"

#include <QRegularExpression>

namespace qvr {

CampiRiga::CampiRiga(const QString &riga)
    : m_campi(riga.split(u'\t'))
{
}

QString CampiRiga::testo(int n) const
{
    return n >= 1 && n <= m_campi.size() ? m_campi.at(n - 1) : QString();
}

std::optional<qint64> InteroInIntervallo(const QString &testo, qint64 minimo, qint64 massimo)
{
    static const QRegularExpression intero(QStringLiteral("^[+-]?\\d{1,18}$"));
    const QString t = testo.trimmed();
    if (!intero.match(t).hasMatch())
        return std::nullopt;
    const qint64 valore = t.toLongLong();
    if (valore < minimo || valore > massimo)
        return std::nullopt;
    return valore;
}

std::optional<double> VotoDaFile(const QString &testo)
{
    static const QRegularExpression decimale(QStringLiteral("^-?(\\d{1,6}([.,]\\d{0,6})?|[.,]\\d{1,6})$"));
    const QString t = testo.trimmed();
    if (!t.isEmpty() && !decimale.match(t).hasMatch())
        return std::nullopt;
    const double valore = StrToDbl(t);
    if (valore == 0)
        return -1.0;
    if (valore == -1)
        return 0.0;
    return valore;
}

std::optional<quint8> RuoloDaLettera(const QString &testo)
{
    const QString t = testo.trimmed().toUpper();
    static const QString lettere = QStringLiteral("PDCA");
    if (t.size() != 1)
        return std::nullopt;
    const qsizetype i = lettere.indexOf(t.at(0));
    return i < 0 ? std::nullopt : std::optional<quint8>(quint8(i + 1));
}

std::optional<QDateTime> DataDaTesto(const QString &testo)
{
    static const QRegularExpression gma(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})$"));
    static const QRegularExpression amg(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = testo.trimmed();
    QDate data;
    if (const auto m = gma.match(t); m.hasMatch())
        data = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto m2 = amg.match(t); m2.hasMatch())
        data = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    if (!data.isValid())
        return std::nullopt;
    return QDateTime(data, QTime(0, 0));
}

QDateTime DataNascitaPredefinita()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

} // namespace qvr
