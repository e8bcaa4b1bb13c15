#include "common/TextConversions.h"

#include "common/RuntimeError.h"
#include "platform/codec/Cp1252.h"
#include "platform/locale/UserLocale.h"

#include <QRegularExpression>

namespace qvr {

QString IntToStr(qint16 number)
{
    return QString::number(number);
}

QString FormatStagione(qint16 year)
{
    return QString::number(year) + u'/' + QString::number(year + 1);
}

QString CalcolaEta(const QString &date, const QDate &today)
{
    const std::optional<QDate> born = parseLocaleDate(date);
    if (!born)
        throw RuntimeError::of(RuntimeError::TypeMismatch);
    return QString::number(today.year() - born->year());
}

QString LetteraRuolo(qint16 role)
{
    switch (role) {
    case 0: return QStringLiteral("P");
    case 1: return QStringLiteral("D");
    case 2: return QStringLiteral("C");
    default: return QStringLiteral("A");
    }
}

QString VirgolaInPunto(const QString &text)
{
    QString result = text;
    return result.replace(u',', u'.');
}

QString UrlEncode(const QString &text)
{
    static const QString kUnchanged = QStringLiteral(
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz:/.?=_-$(){}~&");
    QString result;
    for (const QChar c : text) {
        if (kUnchanged.contains(c)) {
            result += c;
            continue;
        }
        const QString hex = QString::number(codec::charToCp1252(c), 16).toUpper();
        if (hex == u"20")
            result += u'+';
        else
            result += (hex.size() == 1 ? QStringLiteral("%0") : QStringLiteral("%")) + hex;
    }
    return result;
}

std::optional<QDate> parseLocaleDate(const QString &text)
{
    static const QRegularExpression kDate(
        QStringLiteral(R"(^\s*(\d{1,4})[/\-. ]+(\d{1,2})[/\-. ]+(\d{1,4})(\s.*)?$)"));
    const QRegularExpressionMatch m = kDate.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString first = m.captured(1);
    int a = first.toInt();
    int b = m.captured(2).toInt();
    int c = m.captured(3).toInt();
    const int yearDigits = first.size() > 2 ? first.size() : m.captured(3).size();

    int day = 0, month = 0, year = 0;
    if (first.size() > 2) {
        year = a, month = b, day = c;
    } else {
        switch (locale::dateOrder()) {
        case locale::DateOrder::MonthDayYear: month = a, day = b, year = c; break;
        case locale::DateOrder::DayMonthYear: day = a, month = b, year = c; break;
        case locale::DateOrder::YearMonthDay: year = a, month = b, day = c; break;
        }
    }
    if (yearDigits <= 2)
        year += year < 30 ? 2000 : 1900;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace qvr
