#include "common/TextHelpers.h"

#include <QRegularExpression>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kCrLfMarker = QStringLiteral("//**CRLF**//");
const QString kCrMarker = QStringLiteral("//**CR**//");
const QString kLfMarker = QStringLiteral("//**LF**//");

} // namespace THIS_FILE
} // namespace

QString SostituisciTesto(const QString &text, const QString &replacement, const QString &sought)
{
    if (sought.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(sought, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + sought.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString RimuoviACapo(const QString &text)
{
    return SostituisciTesto(SostituisciTesto(text, QString(), QStringLiteral("\r")), QString(),
                            QStringLiteral("\n"));
}

QString RimuoviParentesi(const QString &text)
{
    // "." does not match a line feed, so the greedy match stays within one line.
    static const QRegularExpression kParenthesised(QStringLiteral(R"(\(.*\))"));
    QString result = text;
    return result.remove(kParenthesised);
}

QString RimuoviCifreESimboli(const QString &text)
{
    static const QString kRemoved = QStringLiteral("1234567890-><\v:.,;|\"%&/()=[]+#@*!");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!kRemoved.contains(c))
            result += c;
    }
    return result;
}

QString CodificaACapo(const QString &text)
{
    QString result = text;
    // The pair goes first, so that it becomes one marker and not two.
    result.replace(QStringLiteral("\r\n"), THIS_FILE::kCrLfMarker);
    result.replace(u'\r', THIS_FILE::kCrMarker);
    result.replace(u'\n', THIS_FILE::kLfMarker);
    return result;
}

QString DecodificaACapo(const QString &text)
{
    QString result = text;
    result.replace(THIS_FILE::kCrLfMarker, QStringLiteral("\r\n"));
    result.replace(THIS_FILE::kCrMarker, QStringLiteral("\r"));
    result.replace(THIS_FILE::kLfMarker, QStringLiteral("\n"));
    return result;
}

QString SostituisciVirgolette(const QString &text)
{
    QString result = text;
    return result.replace(u'"', u'\'');
}

QString ElencoPerMessaggio(const QStringList &voci, const QString &restanti)
{
    constexpr qsizetype kMostrate = 30;
    QString testo = voci.mid(0, kMostrate).join(u'\n');
    if (voci.size() > kMostrate)
        testo += u'\n' + restanti.arg(voci.size() - kMostrate);
    return testo;
}

} // namespace qvr
