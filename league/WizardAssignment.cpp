/*
 * Keeps the plan's matchdays in two lists, those waiting and those placed on Serie A rows, and
 * moves them between the two. Riempi must come first, since it sizes both lists; Posiziona then
 * empties waiting slots into rows and Riporta does the reverse. The generation later reads the
 * rows, walking them with a cursor that prossima advances.
 */
#include "league/WizardAssignment.h"

namespace qvr {

void AssegnazioneGiornate::Riempi(const QList<RigaPiano> &piano, qint16 prima, int disponibili)
{
    m_attesa.clear();
    for (const RigaPiano &riga : piano)
        m_attesa.append(riga);
    m_righe.clear();
    for (int k = 0; k < disponibili; ++k) {
        RigaSerieA riga;
        riga.giornataA = qint16(prima + k);
        m_righe.append(riga);
    }
}

void AssegnazioneGiornate::Posiziona(int da, int a, int rigaDrop)
{
    // One before the drop row, because each placement steps forward first. The row is shared by
    // all kinds: two cup matchdays dropped on row 1 with row 2 already holding a cup land on rows
    // 1 and 3.
    int c = std::max(0, rigaDrop - 1);
    const int ultima = numeroRighe();
    for (int i = std::max(1, da); i <= std::min(a, int(m_attesa.size())); ++i) {
        std::optional<RigaPiano> &giornata = m_attesa[i - 1];
        if (!giornata)
            continue;
        ++c;
        while (c <= ultima && m_righe[c - 1].di(giornata->tipo))
            ++c;
        if (c > ultima)
            continue; // no free row left: it waits, and so does every later one of this drop
        m_righe[c - 1].di(giornata->tipo) = *giornata;
        giornata.reset();
    }
}

void AssegnazioneGiornate::Riporta(int primaRiga, int ultimaRiga, int primaColonna, int ultimaColonna)
{
    for (int i = std::max(1, primaRiga); i <= std::min(ultimaRiga, numeroRighe()); ++i)
        for (int j = std::max(1, primaColonna); j <= std::min(ultimaColonna, 3); ++j) {
            std::optional<RigaPiano> &posto = m_righe[i - 1].posto[size_t(j - 1)];
            if (!posto)
                continue;
            // The plan's sequence number doubles as the 1-based slot in the waiting list, so a
            // matchday returns to its old place.
            const int q = posto->sequenza;
            if (q >= 1 && q <= m_attesa.size())
                m_attesa[q - 1] = *posto;
            posto.reset();
        }
}

void AssegnazioneGiornate::Automatico(const QList<RigaPiano> &piano, qint16 prima, int disponibili)
{
    Riempi(piano, prima, disponibili);
    Posiziona(1, int(m_attesa.size()), 1);
}

bool AssegnazioneGiornate::VerificaAssegnazione() const
{
    for (const std::optional<RigaPiano> &giornata : m_attesa)
        if (giornata)
            return false;
    int ultimaCoppa = 0;
    int ultimoCampionato = 0;
    int sequenzaPrecedente = 0;
    // Stands for no super cup placed, and lies beyond the rows so that the last test passes.
    int primaSupercoppa = 10000;
    for (int r = 1; r <= numeroRighe(); ++r) {
        const RigaSerieA &riga = m_righe[r - 1];
        if (const auto &coppa = riga.di(TipoGiornata::Coppa)) {
            if (coppa->sequenza < sequenzaPrecedente)
                return false;
            sequenzaPrecedente = coppa->sequenza;
            ultimaCoppa = r;
        }
        if (riga.di(TipoGiornata::Campionato))
            ultimoCampionato = r;
        // Only the first super cup row counts. With the championship ending on row 30, row 31
        // passes and row 30 itself does not.
        if (riga.di(TipoGiornata::Supercoppa) && primaSupercoppa == 10000)
            primaSupercoppa = r;
    }
    // The super cup is played between the winners of both: after the last row of either.
    return primaSupercoppa > std::max(ultimaCoppa, ultimoCampionato);
}

// A cursor of 0 stands before the first row. The search may stop on the last row without finding
// the kind there.
void AssegnazioneGiornate::prossima(qint16 &riga, TipoGiornata tipo) const
{
    const int ultima = numeroRighe();
    if (riga >= ultima)
        return;
    int r = riga + 1;
    while (r < ultima && !m_righe[r - 1].di(tipo))
        ++r;
    riga = qint16(r);
}

qint16 AssegnazioneGiornate::GiornataDiA(int riga) const
{
    return riga >= 1 && riga <= numeroRighe() ? m_righe[riga - 1].giornataA : 0;
}

} // namespace qvr
