#include "platform/locale/UserLocale.h"

#include <QMutex>
#include <QMutexLocker>

namespace qvr::locale {

namespace {
namespace THIS_FILE {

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

} // namespace THIS_FILE
} // namespace

QString decimalSymbol()
{
    QMutexLocker lock(&THIS_FILE::mutex());
    return THIS_FILE::settings().decimal;
}

void setDecimalSymbol(const QString &symbol)
{
    QMutexLocker lock(&THIS_FILE::mutex());
    THIS_FILE::settings().decimal = symbol;
}

QString groupingSymbol()
{
    QMutexLocker lock(&THIS_FILE::mutex());
    return THIS_FILE::settings().grouping;
}

void setGroupingSymbol(const QString &symbol)
{
    QMutexLocker lock(&THIS_FILE::mutex());
    THIS_FILE::settings().grouping = symbol;
}

DateOrder dateOrder()
{
    QMutexLocker lock(&THIS_FILE::mutex());
    return THIS_FILE::settings().order;
}

void setDateOrder(DateOrder order)
{
    QMutexLocker lock(&THIS_FILE::mutex());
    THIS_FILE::settings().order = order;
}

void resetToProgramSymbols()
{
    QMutexLocker lock(&THIS_FILE::mutex());
    THIS_FILE::settings() = THIS_FILE::Settings();
}

} // namespace qvr::locale
