#pragma once
// The assignment of the plan's fantasy matchdays to Serie A matchdays, as the wizard's two
// grids show it: the list of fantasy matchdays still waiting (grdG, one row per matchday of
// the plan, empty once placed) and one row per available Serie A matchday holding at most
// one fantasy matchday of each kind (grdA). Rows are numbered from 1, as the grids number them.
#include "league/WizardPlan.h"

#include <QList>

#include <array>
#include <optional>

namespace qvr {

struct RigaSerieA
{
    qint16 giornataA = 0;
    // By kind (championship, cup, super cup): the fantasy matchday placed here.
    std::array<std::optional<RigaPiano>, 3> posto;

    std::optional<RigaPiano> &di(TipoGiornata tipo) { return posto[size_t(tipo)]; }
    const std::optional<RigaPiano> &di(TipoGiornata tipo) const { return posto[size_t(tipo)]; }
};

class AssegnazioneGiornate
{
public:
    // Rebuilds both lists: the plan waiting, and `disponibili` empty Serie A rows from `prima`.
    void Riempi(const QList<RigaPiano> &piano, qint16 prima, int disponibili);

    // Row r of the waiting list: nullopt once placed.
    const QList<std::optional<RigaPiano>> &inAttesa() const { return m_attesa; }
    const QList<RigaSerieA> &righe() const { return m_righe; }
    int numeroRighe() const { return int(m_righe.size()); }
    const RigaSerieA &riga(int r) const { return m_righe[r - 1]; }

    // Places the waiting matchdays of rows `da` to `a` (in this order, placed ones skipped),
    // each on the first row after the previous one placed, from row `rigaDrop` on, that is
    // free for its kind. `rigaDrop` below 1 starts at row 1. What finds no row stays waiting.
    void Posiziona(int da, int a, int rigaDrop);
    // Moves back the matchdays inside the block of Serie A rows and name columns (1
    // championship, 2 cup, 3 super cup; others ignored) to their own rows of the waiting list.
    void Riporta(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna);
    // The plan placed afresh, one matchday per Serie A row in plan order.
    void Automatico(const QList<RigaPiano> &piano, qint16 prima, int disponibili);

    // Every matchday placed, the cup's in plan order, and the super cup after the last row of
    // both the championship and the cup.
    bool VerificaAssegnazione() const;

    // Moves `riga` on to the next row carrying a cup (super-cup) matchday, or to the last row
    // when none follows; a row index already at the last row or beyond stays.
    void ProssimaGiornataCoppa(qint16 &riga) const { prossima(riga, TipoGiornata::Coppa); }
    void ProssimaGiornataSupercoppa(qint16 &riga) const { prossima(riga, TipoGiornata::Supercoppa); }
    // The Serie A matchday of row `riga` (0 outside the rows).
    qint16 GiornataDiA(int riga) const;

private:
    void prossima(qint16 &riga, TipoGiornata tipo) const;

    QList<std::optional<RigaPiano>> m_attesa;
    QList<RigaSerieA> m_righe;
};

} // namespace qvr
