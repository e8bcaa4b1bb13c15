#include "common/ReproducibleDraw.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// SplitMix64's finaliser: every input bit reaches every output bit, so nearby identifiers
// (matches 41 and 42) give unrelated numbers.
quint64 mescola(quint64 x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// FNV-1a over the UTF-16 units of the purpose: stable across runs, unlike qHash's seed.
quint64 impronta(QStringView testo)
{
    quint64 h = 0xCBF29CE484222325ull;
    for (const QChar c : testo) {
        h ^= c.unicode();
        h *= 0x100000001B3ull;
    }
    return h;
}

} // namespace THIS_FILE
} // namespace

SorteggioRiproducibile::SorteggioRiproducibile(qint32 idLega, qint64 idOggetto, QStringView scopo)
{
    quint64 s = THIS_FILE::mescola(static_cast<quint64>(static_cast<quint32>(idLega)));
    s = THIS_FILE::mescola(s ^ static_cast<quint64>(idOggetto));
    m_stato = THIS_FILE::mescola(s ^ THIS_FILE::impronta(scopo));
}

double SorteggioRiproducibile::prossimo()
{
    m_stato += 0x9E3779B97F4A7C15ull;
    // 53 bits fill a double's mantissa exactly: the result is below 1.
    return static_cast<double>(THIS_FILE::mescola(m_stato) >> 11) / 9007199254740992.0;
}

qint32 SorteggioRiproducibile::prossimoIntero(qint32 n)
{
    if (n < 1)
        n = 1;
    return static_cast<qint32>(std::floor(n * prossimo() + 1));
}

double Sorteggia(qint32 idLega, qint64 idOggetto, QStringView scopo)
{
    return SorteggioRiproducibile(idLega, idOggetto, scopo).prossimo();
}

} // namespace qvr
