// The system's time zone read once: the same local dates as when the C library looked it up
// at every conversion, and a zone the user chose left alone.
#include "platform/locale/FusoOrario.h"

#include "platform/dao/Variant.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

using namespace qvr;

namespace {

// Restores TZ as the test found it.
class FusoOrarioTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (prima)
            qputenv("TZ", *prima);
        else
            qunsetenv("TZ");
        tzset();
    }

    // Local dates around the changes of summer time, as the archive stores them (OLE days),
    // each with the instant it names.
    static QList<std::pair<double, qint64>> date()
    {
        QList<std::pair<double, qint64>> risultato;
        for (const char *testo : {"1899-12-30T00:00:00", "1900-01-01T00:00:00", "1980-05-17T00:00:00",
                                  "2006-03-26T01:59:00", "2006-03-26T03:00:00", "2006-10-29T02:30:00",
                                  "2007-08-31T23:59:00"}) {
            const QDateTime data = QDateTime::fromString(QString::fromLatin1(testo), Qt::ISODate);
            const double giorni = dao::Variant(data).toOleDate();
            risultato.append({giorni, dao::dateTimeFromOleDate(giorni).toMSecsSinceEpoch()});
        }
        return risultato;
    }

    std::optional<QByteArray> prima = qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
};

} // namespace

TEST_F(FusoOrarioTest, DatesReadTheSameOnceTheZoneIsKept)
{
    qunsetenv("TZ");
    tzset();
    const auto cercandoOgniVolta = date();
    LeggiFusoOrarioUnaVolta();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(date(), cercandoOgniVolta);
}

TEST_F(FusoOrarioTest, AZoneTheUserChoseStays)
{
    for (const QByteArray &scelto : {QByteArray("Europe/Rome"), QByteArray()}) {
        qputenv("TZ", scelto);
        LeggiFusoOrarioUnaVolta();
        EXPECT_EQ(qgetenv("TZ"), scelto);
    }
}
