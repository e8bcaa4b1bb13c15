#pragma once
// What one walk over a side's rows gathers for the choice of mode and the automatic filling:
// per role the starters in row order and the graded bench players (numbered 1 and up) in bench
// order, row order for equal numbers, each entry carrying the figures of its row that the
// filling reads, so that after the walk only the chosen players' rows are read again.
#include "engine/match/CompactRows.h"
#include "engine/match/MatchTypes.h"

#include <QVarLengthArray>

#include <array>
#include <span>

namespace qvr {

// A starter or a graded bench player as the index lists him: his packed row's first word
// with the row's number put in. Its key orders the entries by role, then bench number (0 for a
// starter), then row: sorting the keys sorts the players. The row's flags below the number
// never decide, as no two entries share a row.
struct VoceIndice
{
    quint64 chiave;   // left unset on construction: the walk writes every entry it keeps

    int ruolo() const { return int(chiave >> 48); }
    int posizione() const { return int(chiave >> 32 & 0xFFFF); }   // 0 starter, else bench number
    int riga() const { return int(chiave >> 16 & 0xFFFF); }        // 0-based
    bool graduato() const { return !(chiave & RigaCompatta::kSenzaVoto); }
};

class IndiceRighe
{
public:
    static constexpr int kRigheInLinea = 48;   // rows kept without allocating (a roster)

    explicit IndiceRighe(std::span<const RigaCompatta> squadra);
    explicit IndiceRighe(std::span<const GiocatoreCalcolo> squadra);
    explicit IndiceRighe(const FormazioneCalcolo &squadra) : IndiceRighe(RigheDi(squadra)) {}

    std::span<const VoceIndice> titolari(int ruolo) const
    {
        return {m_titolari.constData() + m_fineTitolari[ruolo - 1],
                size_t(m_fineTitolari[ruolo] - m_fineTitolari[ruolo - 1])};
    }
    std::span<const VoceIndice> panchina(int ruolo) const
    {
        return {m_panchina.constData() + m_finePanchina[ruolo - 1],
                size_t(m_finePanchina[ruolo] - m_finePanchina[ruolo - 1])};
    }
    // The n-th graded bench player of the role (1-based position), or 0.
    int riserva(int ruolo, int n) const;
    // The graded bench player with the lowest bench number, the last in row order at that
    // number (1-based position), or 0.
    int primaRiserva(int ruolo) const;
    // The k-th starter of the role without a grade (1-based position), or 0.
    int mancante(int ruolo, int k) const;

    std::array<int, 5> graduatiInPanchina{};   // per role: graded, on the bench or any place but -1
    std::array<int, 5> mancanti{};             // per role: starters without a grade
    bool manuale = false;                      // a row carries a manual substitution

private:
    template <class Riga>
    void indicizza(const Riga *righe);

    // The starters and the graded bench players numbered 1 and up, by role; role r's end at
    // m_fine*[r], those of a role 0 before m_fine*[0], those of a role above 4 after role 4's.
    QVarLengthArray<VoceIndice, kRigheInLinea> m_titolari;
    QVarLengthArray<VoceIndice, kRigheInLinea> m_panchina;
    std::array<qint16, 5> m_fineTitolari{};
    std::array<qint16, 5> m_finePanchina{};
};

} // namespace qvr
