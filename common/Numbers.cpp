#include "common/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qvr {

namespace {
namespace THIS_FILE {

// Products such as 1.001 × 1000 come out as 1000.9999999999999 in binary; no value the
// program computes carries more than 15 meaningful digits, so rounding there first gives the
// decimal number that was meant before anything is truncated.
double toSignificantDigits(double value, int digits)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::general, digits);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

// The digits after the decimal sign of a fraction in [0, 1) written with at most 15
// significant digits and without exponent ("0.550000000000182" gives "550000000000182").
// Empty when the fraction writes as "0", or as "1" after rounding.
QString fractionDigits(double fraction)
{
    if (fraction == 0)
        return {};
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, fraction,
                                       std::chars_format::scientific, 14);
    const std::string text(buffer, written.ptr); // "d.ddddddddddddde-XX"
    const size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    if (exponent >= 0)
        return {};
    std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    return QString(-exponent - 1, u'0') + QString::fromLatin1(mantissa);
}

} // namespace THIS_FILE
} // namespace

double StrToDbl(const QString &text)
{
    return StrToDbl(QStringView(text));
}

double StrToDbl(QStringView text)
{
    std::string integerDigits;
    std::string decimalDigits;
    bool decimal = false;
    bool minus = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            (decimal ? decimalDigits : integerDigits).push_back(static_cast<char>(c.unicode()));
        else if (c == u',' || c == u'.')
            decimal = true;
        else if (c == u'-')
            minus = true;
    }
    // The whole decimal number is converted at once, so the result is the nearest double
    // rather than a sum of rounded digit values.
    const std::string number = (integerDigits.empty() ? std::string("0") : integerDigits) + '.'
        + decimalDigits + '0';
    double value = 0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        const bool tooLarge = integerDigits.find_first_not_of('0') != std::string::npos;
        value = tooLarge ? std::numeric_limits<double>::max() : 0.0;
    }
    if (value == 0)
        return 0.0;
    return minus ? -value : value;
}

double Arrotonda3Decimali(double x, bool approssimaLega)
{
    if (!std::isfinite(x))
        return x;
    // Whole thousandths (nearly every grade and bonus) come back unchanged from the general way
    // below, which writes and reads them as text.
    const double exact = std::fabs(x) * 1000;
    if (exact < 1e15 && exact == std::floor(exact)) {
        const double result = exact / 1000;
        return result == 0 ? 0.0 : x < 0 ? -result : result;
    }
    const double thousandths = THIS_FILE::toSignificantDigits(exact, 15);
    double whole = std::floor(thousandths);
    if (approssimaLega && CifreOltreMeta(THIS_FILE::fractionDigits(thousandths - whole), 1))
        whole += 1;
    const double result = whole / 1000;
    if (result == 0)
        return 0.0;
    return x < 0 ? -result : result;
}

bool CifreOltreMeta(const QString &digits, int position)
{
    for (qsizetype i = std::max(position, 1) - 1; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c == u'5')
            continue;
        return c >= u'6' && c <= u'9';
    }
    return false;
}

double ArrotondaIntero(double x, bool up)
{
    const double magnitude = std::fabs(x);
    double whole = std::floor(magnitude);
    if (up && magnitude != whole)
        whole += 1;
    if (whole == 0)
        return 0.0;
    return x < 0 ? -whole : whole;
}

double TroncaAMezzo(double x)
{
    if (!std::isfinite(x))
        return x;
    // Tenths first, with the same care for binary misses as Arrotonda3Decimali (0.5 computed
    // as 0.49999999999999994 stays 0.5).
    const double tenths = std::floor(THIS_FILE::toSignificantDigits(std::fabs(x) * 10, 15));
    const double halves = std::floor(tenths / 5);
    const double result = halves * 0.5;
    if (result == 0)
        return 0.0;
    return x < 0 ? -result : result;
}

qint32 Massimo(qint32 first, qint32 second)
{
    return first > second ? first : second;
}

} // namespace qvr
