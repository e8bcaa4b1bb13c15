/*
 * Converts a formation between its three counts and its display text, finds the first one able to
 * hold a set of starters, and expands it into eleven role bands and eleven pitch points. The bands
 * and the points share one order, goalkeeper, defenders, midfielders, forwards, so the same
 * element of both arrays describes the same starter. Apart from a constant table of points no
 * state is kept, and the functions can be called in any order.
 */
#include "matchday/lineups/Formations.h"


namespace qvr::formazioni {

QString TestoModulo(const cModulo &modulo)
{
    return QStringLiteral(" %1 - %2 - %3").arg(modulo.NumDife).arg(modulo.NumCent).arg(modulo.NumAtta);
}

std::optional<cModulo> LeggiTestoModulo(const QString &testo)
{
    // Trimming drops the leading blank that TestoModulo writes, so "4 - 4 - 2" is nine characters
    // long with its digits at 0, 4 and 8.
    const QString t = testo.trimmed();
    if (t.size() < 9)
        return std::nullopt;
    const std::array<QChar, 3> cifre{t.at(0), t.at(4), t.at(8)};
    for (QChar c : cifre)
        if (!c.isDigit())
            return std::nullopt;
    cModulo m;
    m.NumDife = quint8(cifre[0].digitValue());
    m.NumCent = quint8(cifre[1].digitValue());
    m.NumAtta = quint8(cifre[2].digitValue());
    return m;
}

int ScegliModulo(const QList<cModulo> &moduli, int portieri, int difensori, int centrocampisti, int attaccanti)
{
    // The record has no count for goalkeepers because BandeModulo gives them one row, so a second
    // one can never fit.
    if (portieri > 1)
        return -1;
    for (int i = 0; i < moduli.size(); ++i) {
        const cModulo &m = moduli.at(i);
        // Comparing with <= lets an unfinished line-up fit: 3 defenders, 4 midfielders and 1
        // forward fit both 4-4-2 and 3-4-3, and the earlier of the two in the list wins.
        if (difensori <= m.NumDife && centrocampisti <= m.NumCent && attaccanti <= m.NumAtta)
            return i;
    }
    return -1;
}

std::array<int, 11> BandeModulo(const cModulo &modulo)
{
    std::array<int, 11> bande{};
    bande.fill(Nessuno);
    bande[0] = Portiere;
    int riga = 1;
    const std::array<std::pair<int, int>, 3> gruppi{
        {{Difensore, modulo.NumDife}, {Centrocampista, modulo.NumCent}, {Attaccante, modulo.NumAtta}}};
    // The bound on riga keeps counts that add up to more than ten from writing past the array;
    // with fewer than ten the tail stays Nessuno.
    for (const auto &[ruolo, quanti] : gruppi)
        for (int k = 0; k < quanti && riga < 11; ++k)
            bande[std::size_t(riga++)] = ruolo;
    return bande;
}

namespace {
namespace THIS_FILE {


// Defender places depend only on their number; midfielders and forwards on the formation.
std::array<QPoint, 6> postiDifesa(int difensori)
{
    // The array has room for six, so with fewer defenders the trailing points stay at (0, 0) and
    // the caller must read only the first `difensori` of them.
    switch (difensori) {
    case 3: return {QPoint(1812, 3852), QPoint(732, 3432), QPoint(2892, 3432)};
    case 4: return {QPoint(1032, 3852), QPoint(2592, 3852), QPoint(792, 3132), QPoint(2832, 3132)};
    case 5: return {QPoint(1092, 3852), QPoint(2532, 3852), QPoint(1812, 3192), QPoint(732, 2652), QPoint(2892, 2652)};
    case 6:
        return {QPoint(1812, 3972), QPoint(732, 3612), QPoint(2892, 3612),
                QPoint(1812, 3072), QPoint(732, 2712), QPoint(2892, 2712)};
    default: return {};
    }
}

struct Avanti
{
    int d, c, a;
    // The first c points are the midfielders' and the next a the forwards'; three defenders leave
    // seven to fill, the largest number the table uses.
    std::array<QPoint, 8> punti; // midfielders then forwards
};

const QList<Avanti> &tabellaAvanti()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Avanti> t = {
        {3, 2, 5, {QPoint(1152, 2652), QPoint(2472, 2652), QPoint(972, 1572), QPoint(2652, 1572), QPoint(852, 912), QPoint(2772, 912), QPoint(1812, 372)}},
        {3, 3, 4, {QPoint(1812, 2652), QPoint(732, 1992), QPoint(2892, 1992), QPoint(1812, 1332), QPoint(732, 792), QPoint(2892, 792), QPoint(1812, 312)}},
        {3, 4, 3, {QPoint(1092, 2772), QPoint(2532, 2772), QPoint(732, 1992), QPoint(2892, 1992), QPoint(1812, 1332), QPoint(1092, 552), QPoint(2532, 552)}},
        {3, 5, 2, {QPoint(1812, 2832), QPoint(672, 2412), QPoint(2952, 2412), QPoint(1092, 1572), QPoint(2532, 1572), QPoint(1092, 552), QPoint(2532, 552)}},
        {3, 6, 1, {QPoint(1812, 2772), QPoint(732, 2352), QPoint(2892, 2352), QPoint(1812, 1932), QPoint(672, 1392), QPoint(2952, 1392), QPoint(1812, 372)}},
        {4, 1, 5, {QPoint(1812, 2412), QPoint(732, 1452), QPoint(2892, 1452), QPoint(1812, 1032), QPoint(1152, 372), QPoint(2472, 372)}},
        {4, 2, 4, {QPoint(1152, 2232), QPoint(2472, 2232), QPoint(732, 1092), QPoint(2892, 1092), QPoint(1152, 312), QPoint(2472, 312)}},
        {4, 3, 3, {QPoint(1812, 2412), QPoint(792, 1872), QPoint(2832, 1872), QPoint(1812, 1152), QPoint(792, 432), QPoint(2832, 432)}},
        {4, 4, 2, {QPoint(1032, 2112), QPoint(2592, 2112), QPoint(792, 1332), QPoint(2832, 1332), QPoint(1152, 432), QPoint(2472, 432)}},
        {4, 5, 1, {QPoint(1812, 2592), QPoint(792, 2052), QPoint(2832, 2052), QPoint(1092, 1332), QPoint(2532, 1332), QPoint(1812, 432)}},
        {5, 2, 3, {QPoint(1032, 1752), QPoint(2592, 1752), QPoint(732, 732), QPoint(2892, 732), QPoint(1812, 312)}},
        {5, 3, 2, {QPoint(1812, 2052), QPoint(732, 1452), QPoint(2892, 1452), QPoint(1152, 552), QPoint(2472, 552)}},
        {5, 4, 1, {QPoint(1092, 1872), QPoint(2532, 1872), QPoint(792, 1212), QPoint(2832, 1212), QPoint(1812, 432)}},
        {6, 1, 3, {QPoint(1812, 1932), QPoint(1812, 972), QPoint(732, 432), QPoint(2892, 432)}},
        {6, 2, 2, {QPoint(1092, 1632), QPoint(2532, 1632), QPoint(1092, 432), QPoint(2532, 432)}},
        {6, 3, 1, {QPoint(1812, 2112), QPoint(792, 1512), QPoint(2832, 1512), QPoint(1812, 432)}},
    };
    return t;
}

} // namespace THIS_FILE
} // namespace

std::optional<std::array<QPoint, 11>> PostiModulo(const cModulo &modulo)
{
    for (const THIS_FILE::Avanti &a : THIS_FILE::tabellaAvanti()) {
        if (a.d != modulo.NumDife || a.c != modulo.NumCent || a.a != modulo.NumAtta)
            continue;
        std::array<QPoint, 11> posti{};
        posti[0] = kPostoPortiere;
        const std::array<QPoint, 6> difesa = THIS_FILE::postiDifesa(a.d);
        for (int k = 0; k < a.d; ++k)
            posti[std::size_t(1 + k)] = difesa[std::size_t(k)];
        // Defenders start at element 1 and the others right after them: with 4-4-2 the defenders
        // take 1 to 4, the midfielders 5 to 8 and the forwards 9 and 10. The three counts of a
        // table row must add up to ten to fill the array exactly.
        for (int k = 0; k < a.c + a.a; ++k)
            posti[std::size_t(1 + a.d + k)] = a.punti[std::size_t(k)];
        return posti;
    }
    return std::nullopt;
}

} // namespace qvr::formazioni
