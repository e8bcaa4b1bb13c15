#pragma once
// The program's figures for the players of a match: the grade calculation core's grade tests,
// grades, fantasy points and attack bonus, under the match's competition and with the league's
// calculation settings.
#include "engine/grades/GradeContext.h"
#include "engine/match/StoredMatch.h"

namespace qvr {

class ValutazioneDaVoti : public ValutazioneGiocatori
{
public:
    // The context outlives this object.
    explicit ValutazioneDaVoti(const ContestoVoti &contesto) : m_contesto(contesto) {}

    void valuta(const cCompetizione &c, qint16 giornataDiA, const RigaFormazioneConPunteggio &riga,
                GiocatoreCalcolo &giocatore) override;

private:
    const ContestoVoti &m_contesto;
};

} // namespace qvr
