#include "engine/standings/TabellaClassifica.h"

#include "engine/match/Decimals.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

const double celVuota = std::numeric_limits<double>::quiet_NaN();

// A cell holds its value as a person rounds it by hand: the value's decimal normal form (fifteen
// significant digits, as the system writes it), rounded at its third decimal with halves away
// from zero. A sum of partials that binary arithmetic leaves as 824.2394999999999 is 824.2395
// in that form and so 824.240; a deviation of 9.689499999999997 is 9.690. The digits are read
// from the text and never multiplied in binary first (65.0015 times 1000 is 65001.49999999999).
// Noise in the last binary digits thus never moves a cell, nor a tie judged on it.
double treDecimali(double v)
{
    // Multiples of 1/8 already have at most three decimals.
    if (!std::isfinite(v) || SuOttavi(v))
        return v;
    const QString testo = TestoFormaNormale(std::fabs(v));
    // The exponent form: below a ten-thousandth, which is 0 at three decimals, or beyond what
    // whole thousandths hold exactly, left as it is.
    if (testo.contains(u'e'))
        return std::fabs(v) < 1 ? 0.0 : v;
    const qsizetype punto = testo.indexOf(u'.');
    const QStringView intera = QStringView(testo).left(punto < 0 ? testo.size() : punto);
    const QStringView decimali = punto < 0 ? QStringView() : QStringView(testo).mid(punto + 1);
    // At most fifteen whole digits and three decimals: exact in a 64-bit integer.
    qint64 millesimi = 0;
    for (const QChar c : intera)
        millesimi = millesimi * 10 + (c.unicode() - u'0');
    for (qsizetype i = 0; i < 3; ++i)
        millesimi = millesimi * 10 + (i < decimali.size() ? decimali[i].unicode() - u'0' : 0);
    if (decimali.size() > 3 && decimali[3] >= u'5')
        ++millesimi;
    if (millesimi == 0)
        return 0.0; // no negative zero: it prints as "-0"
    const double r = double(millesimi) / 1000.0;
    return v < 0 ? -r : r;
}

} // namespace THIS_FILE
} // namespace

void TabellaClassifica::svuota()
{
    m_righe.clear();
    m_chiavi.clear();
}

void TabellaClassifica::imposta(const QList<SquadraLega> &squadre)
{
    svuota();
    m_righe.reserve(squadre.size());
    for (const SquadraLega &s : squadre) {
        Riga riga;
        riga.celle.fill(THIS_FILE::celVuota);
        riga.celle[ColonnaSquadra - 1] = s.ID;
        riga.celle[ColonnaLega - 1] = s.IDLega;
        m_righe.append(riga);
    }
}

double TabellaClassifica::valore(int r, int c) const
{
    const double v = m_righe[r - 1].celle[c - 1];
    return std::isnan(v) ? 0.0 : v;
}

bool TabellaClassifica::vuota(int r, int c) const
{
    return std::isnan(m_righe[r - 1].celle[c - 1]);
}

void TabellaClassifica::scrivi(int r, int c, double v)
{
    m_righe[r - 1].celle[c - 1] = THIS_FILE::treDecimali(v);
}

SquadraLega TabellaClassifica::squadra(int r) const
{
    return {qint32(valore(r, ColonnaSquadra)), qint32(valore(r, ColonnaLega))};
}

int TabellaClassifica::CercaRigaSquadra(qint32 squadra, qint32 lega) const
{
    for (int i = 0; i < m_righe.size(); ++i) {
        const auto &c = m_righe[i].celle;
        if (c[ColonnaSquadra - 1] == squadra && c[ColonnaLega - 1] == lega)
            return i + 1;
    }
    return 0;
}

void TabellaClassifica::registraChiave(int k, Chiave chiave)
{
    if (m_chiavi.size() < k)
        m_chiavi.resize(k);
    m_chiavi[k - 1] = chiave;
}

void TabellaClassifica::ordina()
{
    QList<Chiave> chiavi;
    for (const auto &k : m_chiavi)
        if (k)
            chiavi.append(*k);
    if (chiavi.isEmpty())
        return;
    auto numero = [](double v) { return std::isnan(v) ? 0.0 : v; };
    std::stable_sort(m_righe.begin(), m_righe.end(), [&](const Riga &a, const Riga &b) {
        for (const Chiave &k : chiavi) {
            const double va = numero(a.celle[k.colonna - 1]);
            const double vb = numero(b.celle[k.colonna - 1]);
            if (va != vb)
                return k.crescente ? va < vb : va > vb;
        }
        return false;
    });
}

void TabellaClassifica::aggiungiCopiaRiga(const TabellaClassifica &origine, int r)
{
    Riga riga = origine.m_righe[r - 1];
    for (double &v : riga.celle)
        if (!std::isnan(v))
            v = THIS_FILE::treDecimali(v);
    m_righe.append(riga);
}

} // namespace qvr
