// Which team holds a position of a group's standings, or of a ranking across the groups of
// a group of groups: the standings are computed on demand.
#include "engine/standings/Classifiche.h"

#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "engine/standings/CodiciClassifica.h"
#include "engine/standings/FonteClassifica.h"

#include <cmath>

namespace qvr {

SquadraLega Classifiche::SquadraInPosizione(qint32 idCompetizione, qint32 idGirone, qint16 posizione, qint16 *punti)
{
    const bool calcolata = CalcolaClassificaGirone(idCompetizione, idGirone, -1);
    return SquadraInPosizioneCalcolata(calcolata, posizione, punti);
}

SquadraLega Classifiche::SquadraInPosizioneCalcolata(bool calcolata, qint16 posizione, qint16 *punti) const
{
    if (punti)
        *punti = 0;
    if (!calcolata || posizione < 1 || posizione > m_tabella.righe())
        return SquadraNonRisolta;
    // Points are 0 when no criterion wrote them; halves go to the even whole number.
    if (punti && !m_tabella.vuota(posizione, colonna::Punti))
        *punti = qint16(std::nearbyint(m_tabella.valore(posizione, colonna::Punti)));
    return m_tabella.squadra(posizione);
}

SquadraLega Classifiche::SquadraInPosizioneGruppo(qint32 idCompetizione, qint32 idGruppo, qint16 x, qint16 y)
{
    m_tabellaGruppo.svuota();
    const auto gironi = m_fonte.GironiDelGruppo(idCompetizione, idGruppo);
    bool ultimoCalcolato = false;
    bool unoCalcolato = false;
    for (const cGirone &g : gironi) {
        ultimoCalcolato = CalcolaClassificaGirone(idCompetizione, g.ID, idGruppo);
        unoCalcolato = unoCalcolato || ultimoCalcolato;
        // A group that ranks fewer than y teams has no team at that place: it adds no row,
        // so the ranking never answers with a position the group does not hold.
        if (ultimoCalcolato && y >= 1 && y <= m_tabella.righe())
            AggiungiRigaGruppo(y);
    }
    if (m_regole.gruppoSeUltimoGironeClassificato ? !ultimoCalcolato : !unoCalcolato)
        return SquadraNonRisolta;
    OrdinaClassificaGruppo(idGruppo);
    if (x < 1 || x > m_tabellaGruppo.righe())
        return SquadraNonRisolta;
    return m_tabellaGruppo.squadra(x);
}

void Classifiche::AggiungiRigaGruppo(int riga)
{
    m_tabellaGruppo.aggiungiCopiaRiga(m_tabella, riga);
}

bool Classifiche::OrdinaClassificaGruppo(qint32 idGruppo)
{
    const QList<cTipoClassifica> criteri = m_fonte.ListaClassificheGruppo(idGruppo);
    m_tabellaGruppo.svuotaChiavi();
    for (int k = 1; k <= criteri.size(); ++k)
        ImpostaChiaveCriterio(criteri, k);
    m_tabellaGruppo.ordina();
    return true;
}

// A head-to-head criterion compares teams of one group only: it sets no key here.
void Classifiche::ImpostaChiaveCriterio(const QList<cTipoClassifica> &criteri, int k)
{
    const auto criterio = CriterioDaCodice(criteri[k - 1].Codice);
    if (criterio && !criterio->scontriDiretti)
        m_tabellaGruppo.registraChiave(k, {criterio->colonna, criterio->crescente});
}

} // namespace qvr
