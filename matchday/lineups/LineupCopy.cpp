// Copying a line-up into the selected entry: from the team's other match of the matchday,
// or from its last played match.
#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "db/records/cFormazione.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "matchday/lineups/CompetitionLimits.h"
#include "matchday/lineups/Formations.h"
#include "matchday/lineups/LineupModel.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

namespace qvr {

QList<int> ModelloFormazioni::CandidatiCopia() const
{
    QList<int> k;
    const VoceFormazioni *v = voce();
    if (!v)
        return k;
    // Team and league are compared together, since a team number alone does not tell apart teams
    // of different leagues. The results are indices into m_voci for CopiaDaVoce and hold until the
    // entries are loaded again.
    for (int i = 0; i < m_voci.size(); ++i)
        if (i != m_voce && m_voci.at(i).idSquadra == v->idSquadra && m_voci.at(i).idLega == v->idLega)
            k << i;
    return k;
}

void ModelloFormazioni::scriviRigaIncontro(qint32 idIncontro, qint32 idGiocatore, qint16 pos, int rig)
{
    // An entry must be selected, as the pointer is used unchecked; both copy methods return early
    // when there is none.
    const VoceFormazioni *v = voce();
    cFormazione f;
    f.IDGIoc = idGiocatore;
    f.IDIncontro = idIncontro;
    f.IDSquadra = v->idSquadra;
    f.IDLega = v->idLega;
    // The stored row is read first so that fields not set below keep their values through the
    // update.
    LeggiFormazione(m_db, f);
    f.pos = pos;
    f.Rig = quint8(rig);
    f.Entrato = f.EntratoRiserva = false;
    f.Manuale = 0;
    AggiornaFormazione(m_db, f);
}

void ModelloFormazioni::ricarica()
{
    caricaRighe();
    MostraFormazione();
}

void ModelloFormazioni::CopiaDaVoce(int sorgente)
{
    const VoceFormazioni *corrente = voce();
    if (!corrente || sorgente < 0 || sorgente >= m_voci.size())
        return;
    // Both entries are copied, so the work below does not depend on pointers into m_voci.
    const VoceFormazioni v = *corrente;
    const VoceFormazioni s = m_voci.at(sorgente);
    MouseInAttesa attesa(m_ui);
    protetto([&] {
        QList<RigaFormazione> righe;
        CaricaFormazione(m_db, s.idIncontro, v.idSquadra, v.idLega, righe);
        std::array<int, 5> titolari{};
        int extracom = 0;
        bool schierato = false;
        for (int i = 1; i < righe.size(); ++i) {
            const RigaFormazione &r = righe.at(i);
            // Loaded rows are read from element 1 on, here and in the other loops; Pos is 0 for a
            // starter, positive for the bench and -1 for a player left out.
            if (r.Pos == 0 && r.Ruolo >= 1 && r.Ruolo <= 4)
                ++titolari[r.Ruolo];
            extracom += r.Extracom && r.Pos >= 0 ? 1 : 0;
            schierato = schierato || r.Pos != -1;
        }
        // Every check that can refuse the copy comes before the first write, so a refusal leaves
        // the target line-up as it was. The return leaves just the lambda, and notifica still
        // runs.
        if (formazioni::ScegliModulo(m_moduli, titolari[1], titolari[2], titolari[3], titolari[4]) < 0)
            return avvisa(testi_formazioni::kCopiaModulo);
        if (m_maxExtracom != -1 && extracom > m_maxExtracom)
            return avvisa(testi_formazioni::kCopiaExtracom);
        const std::array<int, 5> limiti = LimitiPanchina(m_db, s.idCompetizione);
        bool stessaPanchina = limiti[0] == m_maxRiserve;
        // The source competition's bench limits are compared with those of the selected entry, one
        // by one. If any differs the benches are not interchangeable and the starters alone are
        // copied.
        for (std::size_t r = 1; r <= 4; ++r)
            stessaPanchina = stessaPanchina && limiti[r] == m_maxRiserveRuolo[r];
        if (!stessaPanchina)
            m_ui.information(testi_formazioni::kCopiaPanchina);
        if (!schierato) {
            ui::Box domanda{testi_formazioni::kCopiaVuota, ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question};
            if (m_ui.message(domanda) != ui::Answer::Yes)
                return ricarica();
        }
        // Everybody goes out first, because the next loop skips the reserves when the benches
        // differ and they would otherwise keep an earlier place or penalty order.
        for (int i = 1; i < righe.size(); ++i)
            scriviRigaIncontro(v.idIncontro, righe.at(i).IDGiocatore, -1, 0);
        int schierati = 0, rigoristi = 0;
        for (int i = 1; i < righe.size(); ++i) {
            const RigaFormazione &r = righe.at(i);
            if (!stessaPanchina && r.Pos != 0)
                continue;
            scriviRigaIncontro(v.idIncontro, r.IDGiocatore, r.Pos, r.Rig);
            schierati += r.Pos >= 0 ? 1 : 0;
            rigoristi += r.Rig != 0 ? 1 : 0;
        }
        // Takers numbered anew, for all or none: with every fielded player a taker 1, 2, ...;
        // otherwise the starters 11, 10, ... (1, 2, ... when only the starters come over).
        if (m_paginaRigori && rigoristi < schierati) {
            // The bench counts among the fielded, so eleven starters with an order and seven
            // reserves without, 11 against 18, also lead here. The rows are then written a second
            // time, replacing the orders just copied.
            const bool tutti = stessaPanchina && m_tuttiRigoristi;
            int contatore = tutti || !stessaPanchina ? 1 : 11;
            for (int i = 1; i < righe.size(); ++i) {
                const RigaFormazione &r = righe.at(i);
                if (tutti ? r.Pos < 0 : r.Pos != 0)
                    continue;
                scriviRigaIncontro(v.idIncontro, r.IDGiocatore, r.Pos, contatore);
                contatore += tutti || !stessaPanchina ? 1 : -1;
            }
        }
        ricarica();
    });
    notifica();
}

void ModelloFormazioni::CopiaDaPrecedente()
{
    const VoceFormazioni *corrente = voce();
    if (!corrente)
        return;
    const VoceFormazioni v = *corrente;
    MouseInAttesa attesa(m_ui);
    bool rosaDiversa = false;
    protetto([&] {
        const qint32 ultimo = UltimoIncontroGiocato(m_db, v.idSquadra);
        if (ultimo == -1)
            return avvisa(testi_formazioni::kNessunIncontro);
        QList<RigaFormazione> righe;
        CaricaFormazione(m_db, ultimo, v.idSquadra, 0, righe);
        // The selected entry's own rows are cleared, not those of the old match, as the roster may
        // have changed since.
        for (int i = 1; i < m_righe.size(); ++i)
            scriviRigaIncontro(v.idIncontro, m_righe.at(i).IDGiocatore, -1, 0);
        int contatore = m_tuttiRigoristi ? 1 : 11;
        for (int i = 1; i < righe.size(); ++i) {
            const RigaFormazione &r = righe.at(i);
            // A player of the old match who is no longer in the loaded roster is skipped, and the
            // user is told once at the end.
            if (!rigaCaricata(r.IDGiocatore)) {
                rosaDiversa = true;
                continue;
            }
            // The old match's penalty orders are not taken over. A skipped player uses up no
            // number: with two of eleven starters gone, the other nine get 11 down to 3.
            int rig = 0;
            if (m_paginaRigori && m_tuttiRigoristi && r.Pos >= 0)
                rig = contatore++;
            else if (m_paginaRigori && !m_tuttiRigoristi && r.Pos == 0)
                rig = contatore--;
            scriviRigaIncontro(v.idIncontro, r.IDGiocatore, r.Pos, rig);
        }
        ricarica();
    });
    if (rosaDiversa)
        m_ui.information(testi_formazioni::kRosaDiversa);
    notifica();
}

} // namespace qvr
