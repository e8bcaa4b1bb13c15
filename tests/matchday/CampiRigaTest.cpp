// The checks of a grade or roster file's fields against the regular expressions they were
// first written with, over texts near every boundary: the same texts pass, with the same values.
#include "matchday/archive/CampiRiga.h"

#include "common/Numbers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace qvr;

namespace {

// The yardstick InteroInIntervallo is measured against: trim, match the whole text, convert, then
// check the bounds, both included. A malformed text and a number outside the bounds give the same
// empty result, so a caller cannot tell them apart.
std::optional<qint64> interoConEspressione(const QString &testo, qint64 minimo, qint64 massimo)
{
    // Eighteen digits at most keep the conversion below from overflowing: 999999999999999999 is
    // under the qint64 limit of 9223372036854775807. A 19-digit text is refused even where its
    // value would fit. Without the Unicode option \d takes ASCII digits alone, so U+0663 does not
    // match.
    static const QRegularExpression intero(QStringLiteral("^[+-]?\\d{1,18}$"));
    const QString t = testo.trimmed();
    if (!intero.match(t).hasMatch())
        return std::nullopt;
    const qint64 valore = t.toLongLong();
    if (valore < minimo || valore > massimo)
        return std::nullopt;
    return valore;
}

std::optional<double> votoConEspressione(const QString &testo)
{
    // Either one to six digits with an optional separator and up to six decimals, or a separator
    // with at least one decimal: "6," and ",5" match, "," and "-" do not. A leading plus is
    // refused, unlike in whole numbers.
    static const QRegularExpression decimale(QStringLiteral("^-?(\\d{1,6}([.,]\\d{0,6})?|[.,]\\d{1,6})$"));
    const QString t = testo.trimmed();
    // An empty text skips the pattern, which would refuse it, and goes on to the conversion.
    if (!t.isEmpty() && !decimale.match(t).hasMatch())
        return std::nullopt;
    const double valore = StrToDbl(t);
    // The values 0 and -1 change places: a text "0" returns -1 and a text "-1" returns 0.
    // Returning at once matters, since assigning -1 here would let the next test turn it back into
    // 0.
    if (valore == 0)
        return -1.0;
    if (valore == -1)
        return 0.0;
    return valore;
}

std::optional<QDateTime> dataConEspressione(const QString &testo)
{
    // Each separator is chosen on its own, so "1-2.1980" passes; the year needs exactly four
    // digits.
    static const QRegularExpression gma(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})$"));
    // Year first is accepted with hyphens alone: "1990/12/31" matches neither pattern.
    static const QRegularExpression amg(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = testo.trimmed();
    QDate data;
    if (const auto m = gma.match(t); m.hasMatch())
        data = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto m2 = amg.match(t); m2.hasMatch())
        data = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    // Catches two cases at once: no pattern matched, which leaves the date null, or the digits
    // name no real day, such as 29/02/1900, month 13 or year 0.
    if (!data.isValid())
        return std::nullopt;
    return QDateTime(data, QTime(0, 0));
}

} // namespace

// A line's fields are those a split at every TAB gives: empty ones between two TABs, before
// the first and after the last, and the one field of a line without a TAB.
TEST(CampiRigaTest, FieldsAreWhatASplitAtEveryTabGives)
{
    for (const QString &riga : {QString(), QStringLiteral("101"), QStringLiteral("101\tRossi"), QStringLiteral("\t"),
                                QStringLiteral("\t101\t\tRossi\t"), QStringLiteral("101\tRossi Mario\tP\t6,5\t\t\t0")}) {
        const CampiRiga campi(riga);
        // An empty line still splits into one empty field, and a lone TAB into two.
        const QList<QStringView> attesi = QStringView(riga).split(u'\t');
        EXPECT_TRUE(campi.ha(int(attesi.size()))) << riga.toStdString();
        EXPECT_FALSE(campi.ha(int(attesi.size()) + 1)) << riga.toStdString();
        // Fields count from 1 while the list counts from 0, hence the n - 1.
        for (int n = 1; n <= attesi.size(); ++n)
            EXPECT_EQ(campi.testo(n), attesi[n - 1].toString()) << riga.toStdString() << ", field " << n;
        // One field past the end reads as an empty text.
        EXPECT_EQ(campi.testo(int(attesi.size()) + 1), QString()) << riga.toStdString();
    }
}

TEST(CampiRigaTest, WholeNumbersReadAsTheExpressionReadThem)
{
    // The no-break and em spaces are trimmed like ordinary blanks, so U+00A0 around 12 still reads
    // as 12; the Arabic and full-width digits are refused.
    const char16_t *const testi[] = {
        u"", u" ", u"0", u"7", u" 42 ", u"\t12\t", u"+5", u"-5", u"+-5", u"--5", u"+",
        u"-", u"5-", u"1 2", u"1.0", u"1,0", u"1e3", u"0x10", u"abc", u"007",
        u"32767", u"32768", u"-32768", u"-32769", u"2147483647", u"2147483648",
        u"-2147483648", u"999999999999999999", u"-999999999999999999", u"1000000000000000000",
        u"9223372036854775807", u"\u0663", u"1\u0663", u"\uFF11", u"\u00A012\u00A0", u"12\u2003",
    };
    // The last interval admits every qint64, so there only the pattern can refuse; {1, 1} leaves a
    // single accepted value.
    const std::pair<qint64, qint64> intervalli[] = {
        {0, 32767}, {-32768, 32767}, {-2147483648LL, 2147483647LL}, {1, 1}, {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
    };
    for (const char16_t *testo : testi) {
        const QString t = QString::fromUtf16(testo);
        for (const auto &[minimo, massimo] : intervalli) {
            SCOPED_TRACE(t.toStdString() + " in " + std::to_string(minimo) + ".." + std::to_string(massimo));
            // Compares the optionals themselves: a refusal must meet a refusal, and a value the
            // same value.
            EXPECT_EQ(InteroInIntervallo(t, minimo, massimo), interoConEspressione(t, minimo, massimo));
        }
    }
}

TEST(CampiRigaTest, GradesReadAsTheExpressionReadThem)
{
    const char16_t *const testi[] = {
        u"", u"  ", u"0", u"-1", u"6", u"6,5", u"6.5", u" 7,25 ", u"-0,5", u",5",
        u".5", u"-,5", u"6,", u"6.", u",", u".", u"-", u"-,", u"6,5,5", u"6.5.5",
        u"6,,5", u"123456", u"1234567", u"1,123456", u"1,1234567", u",123456", u",1234567",
        u"123456,123456", u"+6", u"--6", u"6a", u"a6", u"6 ,5", u"0,0", u"-1,0",
        u"-0", u"00,000", u"\u0666,5", u"6,\u0665",
    };
    for (const char16_t *testo : testi) {
        const QString t = QString::fromUtf16(testo);
        SCOPED_TRACE(t.toStdString());
        // The doubles are compared exactly, without tolerance.
        EXPECT_EQ(VotoDaFile(t), votoConEspressione(t));
    }
}

TEST(CampiRigaTest, BirthDatesReadAsTheExpressionsReadThem)
{
    // Near misses of both patterns, such as three-digit days and two-digit years, stand beside
    // texts that match but name no calendar day, such as 31/04/1990.
    const char16_t *const testi[] = {
        u"", u"1/2/1980", u"01/02/1980", u" 31.12.1999 ", u"31-12-1999", u"1-2.1980",
        u"29/02/2000", u"29/02/1900", u"31/04/1990", u"0/1/1990", u"1/13/1990", u"001/1/1990",
        u"1/001/1990", u"1/1/90", u"1/1/01990", u"1990-1-2", u"1990-01-02", u"1990-12-31",
        u"1990/12/31", u"1990.12.31", u"1990-13-01", u"1990-001-01", u"1990-1-", u"-1-1990",
        u"1//1990", u"1/1/1990/", u"1 /1/1990", u"1/1/1990x", u"1_1_1990", u"0000-01-01",
        u"1/1/0000", u"\u0661/1/1990", u"12/1990", u"1990", u"1/1/1990 ",
    };
    for (const char16_t *testo : testi) {
        const QString t = QString::fromUtf16(testo);
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(DataDaTesto(t), dataConEspressione(t));
    }
}
