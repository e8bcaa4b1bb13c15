#include "platform/locale/UserLocale.h"

#include <QMutex>
#include <QMutexLocker>

namespace qvr::locale {

namespace {

struct Settings
{
    QString decimal = QStringLiteral(",");
    QString grouping = QStringLiteral(".");
    DateOrder order = DateOrder::DayMonthYear;
};

QMutex &mutex()
{
    static QMutex m;
    return m;
}

Settings &settings()
{
    static Settings s;
    return s;
}

} // namespace

QString decimalSymbol()
{
    QMutexLocker lock(&mutex());
    return settings().decimal;
}

void setDecimalSymbol(const QString &symbol)
{
    QMutexLocker lock(&mutex());
    settings().decimal = symbol;
}

QString groupingSymbol()
{
    QMutexLocker lock(&mutex());
    return settings().grouping;
}

void setGroupingSymbol(const QString &symbol)
{
    QMutexLocker lock(&mutex());
    settings().grouping = symbol;
}

DateOrder dateOrder()
{
    QMutexLocker lock(&mutex());
    return settings().order;
}

void setDateOrder(DateOrder order)
{
    QMutexLocker lock(&mutex());
    settings().order = order;
}

void resetToProgramSymbols()
{
    QMutexLocker lock(&mutex());
    settings() = Settings();
}

} // namespace qvr::locale
