#pragma once
// The two number forms every comparison of the match calculation goes through.
#include <QString>

namespace qvr {

// The decimal normal form: x rounded to fifteen significant digits, as the system writes a
// double for display. Noise in the last binary digits of a sum never decides a band or a
// rule threshold when both sides of a comparison are in this form.
double FormaNormale(double x);

// Three-decimal rounding with the league's rounding option, bound once per calculation.
class Arrotondamento
{
public:
    explicit Arrotondamento(bool approssima = false) : m_approssima(approssima) {}
    double operator()(double x) const;
    bool approssima() const { return m_approssima; }

private:
    bool m_approssima;
};

// A double as the system writes it for the user: at most fifteen significant digits, the
// locale's decimal symbol, no grouping ("68,5", "66", "-0,25").
QString TestoNumero(double x);

} // namespace qvr
