#pragma once
// A side's rows packed to what the computation of a match reads of every row: the walk that
// indexes the side and the totals of its pitch. A row of a line-up carries names, ids and the
// figures of the rare steps (the choice list, extra time, penalties) as well, and a computation
// of many matches held in memory waits mostly on reading those wide rows; the packed rows of a
// whole season stay in the processor's cache. The rows themselves are still read for those
// rare steps, by the positions the slots name, so both forms keep the same order.
#include "engine/match/MatchTypes.h"

#include <QList>

#include <span>
#include <type_traits>

namespace qvr {

struct RigaCompatta
{
    // The role, the place and the flags in one word, laid out as the side index's key of the
    // row (VoceIndice) with the row's number, bits 16 to 31, left 0: the index reads a row in
    // one load. Role above the place, the place as 16 bits (0 starter, k bench number, -1 out).
    // Left unset on construction, so that a side's packed rows are made without writing each
    // twice: CompattaRiga writes every field.
    quint64 testa;
    qint16 fontiPunti;
    qint16 fontiVoto;
    double punti;                      // the row's punti.valore
    double voto;                       // the row's voto.valore
    double bonusAttacco;

    // The flags, in the lowest bits: the index's keys read the first as "not graded".
    static constexpr quint8 kSenzaVoto = 1;        // not graded for the head-to-head match
    static constexpr quint8 kManuale = 2;          // carries a manual substitution
    static constexpr quint8 kRigoriParati = 4;     // saved a penalty

    static constexpr quint64 Testa(quint8 ruolo, qint16 posizione, quint8 segni)
    {
        return quint64(ruolo) << 48 | quint64(quint16(posizione)) << 32 | segni;
    }
    int ruolo() const { return int(testa >> 48); }
    int posizione() const { return qint16(testa >> 32); }
    quint8 segni() const { return quint8(testa); }
    bool conVoto() const { return !(testa & kSenzaVoto); }
    VotoFonti puntiFonti() const { return {punti, fontiPunti}; }
    VotoFonti votoFonti() const { return {voto, fontiVoto}; }
};
static_assert(sizeof(RigaCompatta) == 40, "a packed row holds no more than it names");
static_assert(std::is_trivial_v<RigaCompatta>, "a side's packed rows are made without writing each twice");

// What the index and the totals read of a row, from either form: a computation from the rows
// alone reads them in place instead of packing them first. The flags are or-ed without a
// branch: the rows' values follow no pattern a processor could guess.
inline quint64 TestaRiga(const GiocatoreCalcolo &g)
{
    return RigaCompatta::Testa(g.Ruolo, g.Pos,
                               quint8(quint8(!g.conVoto) * RigaCompatta::kSenzaVoto
                                      | quint8(g.Manuale != 0) * RigaCompatta::kManuale
                                      | quint8(g.RigPar > 0) * RigaCompatta::kRigoriParati));
}
inline quint64 TestaRiga(const RigaCompatta &c) { return c.testa; }
inline VotoFonti PuntiRiga(const GiocatoreCalcolo &g) { return g.punti; }
inline VotoFonti PuntiRiga(const RigaCompatta &c) { return c.puntiFonti(); }
inline VotoFonti VotoRiga(const GiocatoreCalcolo &g) { return g.voto; }
inline VotoFonti VotoRiga(const RigaCompatta &c) { return c.votoFonti(); }
inline double BonusAttaccoRiga(const GiocatoreCalcolo &g) { return g.bonusAttacco; }
inline double BonusAttaccoRiga(const RigaCompatta &c) { return c.bonusAttacco; }
inline bool RigoriParatiRiga(const GiocatoreCalcolo &g) { return g.RigPar > 0; }
inline bool RigoriParatiRiga(const RigaCompatta &c) { return c.testa & RigaCompatta::kRigoriParati; }

// The packed form of one row, and of a side's rows in their order.
inline RigaCompatta CompattaRiga(const GiocatoreCalcolo &g)
{
    RigaCompatta c;
    c.testa = TestaRiga(g);
    c.fontiPunti = g.punti.fonti;
    c.fontiVoto = g.voto.fonti;
    c.punti = g.punti.valore;
    c.voto = g.voto.valore;
    c.bonusAttacco = g.bonusAttacco;
    return c;
}
QList<RigaCompatta> CompattaRighe(const FormazioneCalcolo &righe);

// A side's rows as the calculation reads them in place.
inline std::span<const GiocatoreCalcolo> RigheDi(const FormazioneCalcolo &righe)
{
    return {righe.constData(), size_t(righe.size())};
}

} // namespace qvr
