#pragma once
// The two number forms every comparison of the match calculation goes through.
#include <QString>

#include <bit>
#include <cmath>

namespace qvr {

// True for a nonzero multiple of 1/8 below a billion: such a double is exactly a decimal with
// at most three decimals (k / 8 = 125k / 1000), which both forms below leave as it is. Grades,
// points and most totals are; the test costs a multiplication where the general one divides.
inline bool SuOttavi(double x)
{
    // Nonzero and below a billion in one comparison of the bits past the sign: a double's size
    // orders as its bits do, and zero wraps round to the top.
    constexpr quint64 kMiliardo = std::bit_cast<quint64>(1e9) << 1;
    return (std::bit_cast<quint64>(x) << 1) - 1 < kMiliardo - 1 && double(qint64(x * 8)) == x * 8;
}

double FormaNormaleGenerale(double x);   // FormaNormale past its shortcut

// The decimal normal form's text: x written with fifteen significant digits, "." as the
// decimal sign, in exponent form below a ten-thousandth and from 10^15 ("65.0015", "1e-05").
QString TestoFormaNormale(double x);

// The decimal normal form: x rounded to fifteen significant digits, as the system writes a
// double for display. Noise in the last binary digits of a sum never decides a band or a
// rule threshold when both sides of a comparison are in this form.
inline double FormaNormale(double x)
{
    return SuOttavi(x) ? x : FormaNormaleGenerale(x);
}

// Three-decimal rounding with the league's rounding option, bound once per calculation.
class Arrotondamento
{
public:
    explicit Arrotondamento(bool approssima = false) : m_approssima(approssima) {}
    double operator()(double x) const { return SuOttavi(x) ? x : arrotonda(x); }
    bool approssima() const { return m_approssima; }

private:
    double arrotonda(double x) const;

    bool m_approssima;
};

// A double as the system writes it for the user: at most fifteen significant digits, the
// locale's decimal symbol, no grouping ("68,5", "66", "-0,25").
QString TestoNumero(double x);

} // namespace qvr
