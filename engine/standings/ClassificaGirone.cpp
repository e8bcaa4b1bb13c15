// The group standings: setting up the work table, applying the criteria lists in order,
// finding the runs of level teams for the head-to-head criteria, and the sort.
#include "engine/standings/Classifiche.h"

#include "common/ListValues.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "engine/standings/CodiciClassifica.h"
#include "engine/standings/FonteClassifica.h"

namespace qvr {

Classifiche::Classifiche(FonteClassifica &fonte, RegoleClassifica regole)
    : m_fonte(fonte)
    , m_regole(regole)
{
}

// Ranks the group on all its matches; idGruppo of -1 means that no group-of-groups criteria are
// added.
bool Classifiche::CalcolaClassificaGirone(qint32 idCompetizione, qint32 idGirone, qint32 idGruppo,
                                          std::optional<bool> statistiche, const Progresso *progresso)
{
    if (progresso)
        (*progresso)(10);
    const QList<cIncontro> incontri = m_fonte.ListaIncontriGirone(idGirone);
    return classificaDaIncontri(idCompetizione, idGirone, idGruppo, incontri, statistiche, progresso);
}

// Same path as the full standings, but only the matches from prima to ultima are counted. The
// fixed -1 leaves out the group-of-groups criteria.
bool Classifiche::CalcolaClassificaGironeIntervallo(qint32 idCompetizione, qint32 idGirone, qint16 prima,
                                                    qint16 ultima, std::optional<bool> statistiche,
                                                    const Progresso *progresso)
{
    if (progresso)
        (*progresso)(10);
    const QList<cIncontro> incontri = m_fonte.ListaIncontriGironeIntervallo(idGirone, prima, ultima);
    return classificaDaIncontri(idCompetizione, idGirone, -1, incontri, statistiche, progresso);
}

bool Classifiche::classificaDaIncontri(qint32 idCompetizione, qint32 idGirone, qint32 idGruppo,
                                       const QList<cIncontro> &incontri, std::optional<bool> statistiche,
                                       const Progresso *progresso)
{
    // The rows are every team of all the group's matches, also when only a range counts.
    QList<SquadraLega> squadre;
    // Both early exits empty the work table, so a caller that ignores the false result does not
    // find the standings of a previous group in it.
    if (!m_fonte.ListaSquadreIncontriGirone(idGirone, squadre)) {
        m_tabella.svuota();
        return false;
    }
    const QList<cTipoClassifica> criteri = m_fonte.ListaClassificheGirone(idGirone);
    const QList<cTipoClassifica> criteriGruppo =
        idGruppo != -1 ? m_fonte.ListaClassificheGruppo(idGruppo) : QList<cTipoClassifica>{};

    if (squadre.isEmpty()) {
        m_tabella.svuota();
        return false;
    }
    m_tabella.imposta(squadre);

    const int n = int(criteri.size());
    // Criteria are numbered from 1 and must run in list order, because a head-to-head criterion
    // looks at the columns and keys left by those before it. Progress goes from 10 to 80: with
    // four criteria, the second reports 10 + 140 / 4 = 45. An empty list skips the loop, and with
    // it the division by n.
    for (int k = 1; k <= n; ++k) {
        ApplicaCriterioClassifica(criteri, k, idCompetizione, idGirone, incontri, true);
        if (progresso)
            (*progresso)(10 + (70.0 * k) / n);
    }
    // The group of groups' criteria fill their columns for its ranking and set no key: the
    // group is still ordered by its own criteria.
    for (int k = 1; k <= criteriGruppo.size(); ++k)
        ApplicaCriterioClassifica(criteriGruppo, k, idCompetizione, idGirone, incontri, false);

    // The last sort uses the keys of the group's own criteria, and it comes before the statistics
    // and the final 100.
    m_tabella.ordina();
    if (statistiche)
        CalcolaStatisticheClassifica(idCompetizione, idGirone, incontri);
    if (progresso)
        (*progresso)(100);
    return true;
}

// Fills the column of criterion k and, when impostaChiave is true, makes that column the k-th sort
// key. Ordinary criteria are computed over all rows at once; head-to-head criteria and unknown
// codes go on to applicaSpareggio. k counts from 1, hence criteri[k - 1].
void Classifiche::ApplicaCriterioClassifica(const QList<cTipoClassifica> &criteri, int k, qint32 idCompetizione,
                                            qint32 idGirone, const QList<cIncontro> &incontri, bool impostaChiave)
{
    const qint32 codice = criteri[k - 1].Codice;
    const auto criterio = CriterioDaCodice(codice);
    if (criterio && !criterio->scontriDiretti) {
        // Codes 1, 8 and 9 are told when they head the list; in any other position they receive no
        // value.
        const std::optional<bool> primo = k == 1 ? std::optional<bool>(true) : std::nullopt;
        switch (codice) {
        case 1: CalcolaCriterioPunti(idCompetizione, idGirone, incontri, primo); break;
        case 3: CalcolaCriterioDifferenzaReti(idCompetizione, idGirone, incontri); break;
        case 6: CalcolaCriterioMediaParziali(idCompetizione, idGirone, incontri); break;
        case 7: CalcolaCriterioMediaTotali(idCompetizione, idGirone, incontri); break;
        case 8: CalcolaCriterioSommaParziali(idCompetizione, idGirone, incontri, primo); break;
        case 9: CalcolaCriterioSommaTotali(idCompetizione, idGirone, incontri, primo); break;
        case 10: CalcolaCriterioGolFatti(idCompetizione, idGirone, incontri); break;
        case 11: CalcolaCriterioGiornataIngresso(idCompetizione, idGirone, incontri); break;
        case 12: CalcolaCriterioGolFattiX2(idCompetizione, idGirone, incontri); break;
        case 13: CalcolaCriterioSorteggio(idCompetizione, idGirone, incontri); break;
        case 16: CalcolaCriterioMediaInglese(idCompetizione, idGirone, incontri); break;
        }
        // The direction comes from the criterion's own description, so one where less is better
        // can sort upwards.
        if (impostaChiave)
            m_tabella.registraChiave(k, {criterio->colonna, criterio->crescente});
        return;
    }
    applicaSpareggio(criteri, k, idCompetizione, idGirone, incontri, impostaChiave, codice);
}

// A head-to-head criterion (or a code that names none): it works within each run of rows
// still level before it, in the order the keys so far give.
void Classifiche::applicaSpareggio(const QList<cTipoClassifica> &criteri, int k, qint32 idCompetizione,
                                   qint32 idGirone, const QList<cIncontro> &incontri, bool impostaChiave,
                                   qint32 codice)
{
    // Sorting by the keys so far brings level teams next to each other, which the scan for runs
    // below relies on.
    m_tabella.ordina();
    // The first criterion has nothing before it on which teams could be level, so it computes
    // nothing and sets no key.
    if (k == 1)
        return;
    const auto criterio = CriterioDaCodice(codice);

    // What makes two rows level: every earlier criterion of the list, or (another league
    // file) the column of the criterion just before.
    int colonnaPrecedente = 0;
    // In the single-column mode the criterion just before is criteri[k - 2], as k counts from 1.
    // If its code is unknown there is no column to compare, and the method ends without a key.
    if (!m_regole.pariSuTuttiICriteriPrecedenti) {
        const auto precedente = CriterioDaCodice(criteri[k - 2].Codice);
        if (!precedente)
            return;
        colonnaPrecedente = precedente->colonna;
    }
    auto valoriRiga = [&](int riga) {
        if (m_regole.pariSuTuttiICriteriPrecedenti)
            return LeggiValoriCriteri(k, riga, criteri);
        return QList<double>{m_tabella.valore(riga, colonnaPrecedente)};
    };

    const int righe = m_tabella.righe();
    int r = 1;
    // Each pass takes one run of level rows. With values 9, 7, 7, 7, 3 the runs are 1-1, 2-4 and
    // 5-5, and only 2-4 is computed, since a single row has no one to be compared with. Rows are
    // compared with the first of their run. Reordering waits until the loop ends, because inizio
    // and fine are row numbers in the present order.
    while (r <= righe) {
        const int inizio = r;
        const QList<double> v = valoriRiga(inizio);
        while (r < righe && ConfrontaValoriCriteri(valoriRiga(r + 1), v))
            ++r;
        const int fine = r;
        ++r;
        if (fine > inizio && criterio) {
            calcolaScontriDiretti(codice, idCompetizione, idGirone, incontri, inizio, fine);
            // Set only when some run was found, and again with the same values for each further
            // run; false puts the higher value first.
            if (impostaChiave)
                m_tabella.registraChiave(k, {criterio->colonna, false});
        }
    }
    m_tabella.ordina();
}

// Both bounds are included and count from 1. A code outside these five computes nothing.
void Classifiche::calcolaScontriDiretti(qint32 codice, qint32 idCompetizione, qint32 idGirone,
                                        const QList<cIncontro> &incontri, int prima, int ultima)
{
    switch (codice) {
    case 2: CalcolaCriterioPuntiScontriDiretti(idCompetizione, idGirone, incontri, prima, ultima); break;
    case 4: CalcolaCriterioDifferenzaRetiScontriDiretti(idCompetizione, idGirone, incontri, prima, ultima); break;
    case 5: CalcolaCriterioDifferenzaRetiScontriDirettiX2(idCompetizione, idGirone, incontri, prima, ultima); break;
    case 14: CalcolaCriterioGolFattiScontriDiretti(idCompetizione, idGirone, incontri, prima, ultima); break;
    case 15: CalcolaCriterioGolFattiScontriDirettiX2(idCompetizione, idGirone, incontri, prima, ultima); break;
    }
}

// Collects the row's values for the criteria before k. The list has k places but only the first k
// - 1 are filled: for k = 3 it holds the first value, the second value and 0. An unknown code also
// leaves 0 in its place for every row, so it cannot separate two teams.
QList<double> Classifiche::LeggiValoriCriteri(int k, int riga, const QList<cTipoClassifica> &criteri) const
{
    QList<double> valori(k, 0.0);
    for (int i = 1; i < k; ++i) {
        const auto criterio = CriterioDaCodice(criteri[i - 1].Codice);
        if (criterio)
            valori[i - 1] = m_tabella.valore(riga, criterio->colonna);
    }
    return valori;
}

bool Classifiche::ConfrontaValoriCriteri(const QList<double> &a, const QList<double> &b)
{
    return StessiValori(a, b);
}

// A team is identified by its ID together with its league's, since the same ID may occur in two
// leagues. An empty list gives false.
bool SquadraInLista(qint32 squadra, qint32 lega, const QList<SquadraLega> &elenco)
{
    for (const SquadraLega &s : elenco)
        if (s.ID == squadra && s.IDLega == lega)
            return true;
    return false;
}

bool Classifiche::CercaSquadraInElenco(qint32 squadra, qint32 lega, const QList<SquadraLega> &elenco)
{
    return SquadraInLista(squadra, lega, elenco);
}

} // namespace qvr
