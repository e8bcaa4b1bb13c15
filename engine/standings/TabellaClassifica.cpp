#include "engine/standings/TabellaClassifica.h"

#include "engine/match/Decimals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qvr {

namespace {

const double celVuota = std::numeric_limits<double>::quiet_NaN();

// The decimal value decides, as Arrotonda3Decimali has it: the thousandths written with
// fifteen significant digits, then rounded half away from zero. A mean of 130.003 over two
// matches is 65.0015 (65.00149999999999 in binary) and shows 65.002; a binary miss never
// merges or splits a tie.
double treDecimali(double v)
{
    if (!std::isfinite(v))
        return v;
    const double millesimi = std::floor(FormaNormale(std::fabs(v) * 1000.0) + 0.5);
    const double r = millesimi / 1000.0;
    if (r == 0.0)
        return 0.0; // no negative zero: it prints as "-0"
    return v < 0 ? -r : r;
}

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
        riga.celle.fill(celVuota);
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
    m_righe[r - 1].celle[c - 1] = treDecimali(v);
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
            v = treDecimali(v);
    m_righe.append(riga);
}

} // namespace qvr
