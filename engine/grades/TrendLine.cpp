/*
 * Fits a least-squares line by gathering running sums into two normal equations and solving them
 * by elimination.
 */
#include "engine/grades/TrendLine.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Gaussian elimination on the first pivot, no row exchange; both divisors tested first.
void RisolviSistema2x2(const double m[2][2], const double b[2], double r[2])
{
    // `r[1]` is left untouched here, so the caller must have zeroed it; an empty series, with n =
    // 0, takes this path.
    if (m[0][0] == 0) {
        r[0] = 0;
        return;
    }
    const double d = m[1][1] - m[1][0] * m[0][1] / m[0][0];
    r[1] = d != 0 ? (b[1] - b[0] * m[1][0] / m[0][0]) / d : 0;
    r[0] = (b[0] - r[1] * m[0][1]) / m[0][0];
}

} // namespace THIS_FILE
} // namespace

void CalcolaAndamento(const QList<double> &y, const QList<double> &x, double &intercetta, double &pendenza)
{
    const qsizetype n = y.size();
    if (n == 1) {
        intercetta = y[0];
        pendenza = 0;
        return;
    }
    if (n == 2) {
        pendenza = y[1] - y[0];
        intercetta = y[0];
        return;
    }
    // For y = 6, 7, 5 at x = 1, 2, 3 the sums are sx 6, sxx 14, sy 18 and sxy 35; the reduced
    // divisor is 14 - 36/3 = 2, giving slope -0.5 and intercept 7.
    double sx = 0, sxx = 0, sy = 0, sxy = 0;
    for (qsizetype k = 0; k < x.size(); ++k) {
        sx += x[k];
        sxx += x[k] * x[k];
        sy += y[k];
        sxy += y[k] * x[k];
    }
    const double m[2][2] = {{double(n), sx}, {sx, sxx}};
    const double b[2] = {sy, sxy};
    double r[2] = {0, 0};
    THIS_FILE::RisolviSistema2x2(m, b, r);
    intercetta = r[0];
    pendenza = r[1];
}

double Andamento(const QList<double> &y)
{
    QList<double> x(y.size());
    for (qsizetype k = 0; k < x.size(); ++k)
        x[k] = double(k + 1);
    double a = 0, b = 0;
    CalcolaAndamento(y, x, a, b);
    return b;
}

} // namespace qvr
