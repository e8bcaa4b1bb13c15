#pragma once
// A side's rows packed to what the computation of a match reads of every row: the walk that
// indexes the side and the totals of its pitch. A row of a line-up carries names, ids and the
// figures of the rare steps (the choice list, extra time, penalties) as well, and a computation
// of many matches held in memory waits mostly on reading those wide rows; the packed rows of a
// whole season stay in the processor's cache. The rows themselves are still read for those
// rare steps, by the positions the slots name, so both forms keep the same order.
#include "engine/match/MatchTypes.h"

#include <QList>
#include <QVarLengthArray>

#include <span>

namespace qvr {

struct RigaCompatta
{
    // The role, the place and the flags in one word, laid out as the side index's key of the
    // row (VoceIndice) with the row's number, bits 16 to 31, left 0: the index reads a row in
    // one load. Role above the place, the place as 16 bits (0 starter, k bench number, -1 out).
    quint64 testa = Testa(0, -1, kSenzaVoto);
    qint16 fontiPunti = 1;
    qint16 fontiVoto = 1;
    double punti = -1;                 // the row's punti.valore
    double voto = -1;                  // the row's voto.valore
    double bonusAttacco = 0;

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

// The packed form of one row, and of a side's rows in their order.
RigaCompatta CompattaRiga(const GiocatoreCalcolo &g);
QList<RigaCompatta> CompattaRighe(const FormazioneCalcolo &righe);

// The packed rows of a side made on the spot, without allocating for a roster, by the callers
// that hold only the rows.
class RigheCompatteLocali
{
public:
    explicit RigheCompatteLocali(const FormazioneCalcolo &righe);
    operator std::span<const RigaCompatta>() const { return {m_righe.constData(), size_t(m_righe.size())}; }

private:
    QVarLengthArray<RigaCompatta, 48> m_righe;
};

} // namespace qvr
