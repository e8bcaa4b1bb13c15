/*
 * Checks the bonus credits typed, shapes stored field values for display and finds the rows whose
 * display order must be rewritten, each in a function that depends only on its argument.
 */
#include "views/team/DatiSquadra.h"

#include "common/TextHelpers.h"

#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qsizetype kCaratteriMostrati = 250;

} // namespace THIS_FILE
} // namespace

std::optional<qint32> LeggiCreditiBonus(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0;
    const qsizetype inizio = t.startsWith(u'-') ? 1 : 0;
    if (t.size() == inizio)
        return std::nullopt;
    // Checked digit by digit because toLongLong alone would also take a leading plus sign.
    for (qsizetype k = inizio; k < t.size(); ++k)
        if (t.at(k) < u'0' || t.at(k) > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong valore = t.toLongLong(&ok);
    // `ok` is false when the digits overflow even 64 bits; the comparisons catch what fits there
    // but not in 32.
    if (!ok || valore < std::numeric_limits<qint32>::min() || valore > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(valore);
}

QString MessaggioCreditiNonValidi()
{
    return QStringLiteral("I crediti di bonus/malus devono essere un numero intero compreso tra -2147483648 e 2147483647.");
}

QString TestoValoreCampo(const QString &valoreMemorizzato)
{
    QString testo = DecodificaACapo(valoreMemorizzato);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // Cut after the replacement, so a line break uses up one of the characters, not two.
    return testo.left(THIS_FILE::kCaratteriMostrati);
}

QList<qsizetype> RigheDaRinumerare(const QList<qint16> &ordiniMemorizzati)
{
    QList<qsizetype> righe;
    // Stored orders 1, 3, 3 give only index 1: the second row should hold 2, while the third
    // already holds 3.
    for (qsizetype i = 0; i < ordiniMemorizzati.size(); ++i)
        if (ordiniMemorizzati.at(i) != i + 1)
            righe.append(i);
    return righe;
}

} // namespace qvr
