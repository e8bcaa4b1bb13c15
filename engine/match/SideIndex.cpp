#include "engine/match/SideIndex.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Stable insertion sort of a few entries by key: they mostly come in order already, so each
// costs one comparison, and those before the first out of order are only compared.
void OrdinaVociIndice(VoceIndice *voci, qsizetype quante)
{
    qsizetype j = 1;
    while (j < quante && voci[j - 1].chiave <= voci[j].chiave)
        ++j;
    for (; j < quante; ++j) {
        const quint64 chiave = voci[j].chiave;
        qsizetype m = j;
        while (m > 0 && voci[m - 1].chiave > chiave) {
            voci[m] = voci[m - 1];
            --m;
        }
        voci[m].chiave = chiave;
    }
}

// An entry past the last of a list, above every key: the walks over a sorted list stop at it
// without counting.
constexpr quint64 kOltreOgniChiave = ~quint64(0);

// What the walk reads of a row, from either form: its key without the row's number, its place,
// whether it is graded, and the manual substitution it carries (0 none).
quint64 ChiaveSenzaRiga(const RigaCompatta &c)
{
    return c.testa;
}
quint64 ChiaveSenzaRiga(const GiocatoreCalcolo &g)
{
    return RigaCompatta::Testa(g.Ruolo, g.Pos, quint8(!g.conVoto));
}
int PosizioneDi(const RigaCompatta &c)
{
    return c.posizione();
}
int PosizioneDi(const GiocatoreCalcolo &g)
{
    return g.Pos;
}
bool GraduatoDi(const RigaCompatta &c)
{
    return c.conVoto();
}
bool GraduatoDi(const GiocatoreCalcolo &g)
{
    return g.conVoto;
}
// Or-ed over every row, whether one carries a manual substitution: of a packed row the whole
// first word, whose flag tells.
quint64 ManualeDi(const RigaCompatta &c)
{
    return c.testa;
}
quint64 ManualeDi(const GiocatoreCalcolo &g)
{
    return quint32(g.Manuale);
}
bool ConManuale(quint64 manuali, const RigaCompatta *)
{
    return manuali & RigaCompatta::kManuale;
}
bool ConManuale(quint64 manuali, const GiocatoreCalcolo *)
{
    return manuali != 0;
}

// Where each role's entries end in a sorted list closed by kOltreOgniChiave (roles 0 to 4: a
// role outside 1-4 has no accessor, and those above 4 sort after the last), and per role the
// entries without a grade.
void LimitiPerRuolo(const VoceIndice *voci, std::array<qint16, 5> &fine, std::array<int, 5> &senzaVoto)
{
    qsizetype k = 0;
    for (int ruolo = 0; ruolo <= RuoloA; ++ruolo) {
        const quint64 oltre = quint64(ruolo + 1) << 48;
        int senza = 0;
        for (; voci[k].chiave < oltre; ++k)
            senza += int(voci[k].chiave & 1);
        fine[ruolo] = qint16(k);
        senzaVoto[ruolo] = ruolo >= RuoloP ? senza : 0;
    }
}

} // namespace THIS_FILE
} // namespace

// Slots name rows with 16 bits: a line-up never comes near that many rows. Each list has room
// for every row and the entry that closes it.
IndiceRighe::IndiceRighe(std::span<const RigaCompatta> squadra)
    : m_titolari(std::min<qsizetype>(qsizetype(squadra.size()), 32767) + 1), m_panchina(m_titolari.size())
{
    indicizza(squadra.data());
}

IndiceRighe::IndiceRighe(std::span<const GiocatoreCalcolo> squadra)
    : m_titolari(std::min<qsizetype>(qsizetype(squadra.size()), 32767) + 1), m_panchina(m_titolari.size())
{
    indicizza(squadra.data());
}

template <class Riga>
void IndiceRighe::indicizza(const Riga *const righe)
{
    // The walk writes every row's entry at the end of both lists, which grow only by the rows
    // that belong: no branch on the rows' values, which follow no pattern a processor could
    // guess. A role outside 1-4 is kept with its key and left out by the role limits. Odd rows
    // (a manual substitution, a place below -1) are looked at again below.
    const qsizetype n = m_titolari.size() - 1;
    VoceIndice *const titolari = m_titolari.data();
    VoceIndice *const panchina = m_panchina.data();
    qsizetype quantiTitolari = 0;
    qsizetype quantiPanchina = 0;
    quint64 manuali = 0;   // every row's manual substitution or-ed: not 0 when one is
    int posMinima = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const quint64 chiave = THIS_FILE::ChiaveSenzaRiga(righe[i]) | quint64(i) << 16;
        const int pos = THIS_FILE::PosizioneDi(righe[i]);
        titolari[quantiTitolari].chiave = chiave;
        quantiTitolari += pos == 0;
        panchina[quantiPanchina].chiave = chiave;
        quantiPanchina += (pos >= 1) & THIS_FILE::GraduatoDi(righe[i]);
        manuali |= THIS_FILE::ManualeDi(righe[i]);
        posMinima = std::min(posMinima, pos);
    }
    THIS_FILE::OrdinaVociIndice(titolari, quantiTitolari);
    THIS_FILE::OrdinaVociIndice(panchina, quantiPanchina);
    titolari[quantiTitolari].chiave = THIS_FILE::kOltreOgniChiave;
    panchina[quantiPanchina].chiave = THIS_FILE::kOltreOgniChiave;
    std::array<int, 5> senzaVotoInPanchina;
    THIS_FILE::LimitiPerRuolo(titolari, m_fineTitolari, mancanti);
    THIS_FILE::LimitiPerRuolo(panchina, m_finePanchina, senzaVotoInPanchina);
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo)
        graduatiInPanchina[ruolo] = m_finePanchina[ruolo] - m_finePanchina[ruolo - 1];
    manuale = THIS_FILE::ConManuale(manuali, righe);
    // A row placed below -1 is neither a starter nor out of the line-up: graded, it counts with
    // the bench, though no bench number calls it.
    if (posMinima < -1) {
        for (qsizetype i = 0; i < n; ++i) {
            const int ruolo = int(THIS_FILE::ChiaveSenzaRiga(righe[i]) >> 48);
            if (THIS_FILE::PosizioneDi(righe[i]) < -1 && THIS_FILE::GraduatoDi(righe[i]) && unsigned(ruolo - RuoloP) < 4u)
                ++graduatiInPanchina[ruolo];
        }
    }
}

int IndiceRighe::riserva(int ruolo, int n) const
{
    const auto p = panchina(ruolo);
    return n >= 1 && size_t(n) <= p.size() ? p[size_t(n) - 1].riga() + 1 : 0;
}

int IndiceRighe::primaRiserva(int ruolo) const
{
    const auto p = panchina(ruolo);
    if (p.empty())
        return 0;
    size_t k = 0;
    while (k + 1 < p.size() && p[k + 1].posizione() == p[0].posizione())
        ++k;
    return p[k].riga() + 1;
}

int IndiceRighe::mancante(int ruolo, int k) const
{
    for (const VoceIndice &v : titolari(ruolo))
        if (!v.graduato() && k-- == 0)
            return v.riga() + 1;
    return 0;
}

} // namespace qvr
