#pragma once
// The standings reader of a group kept in another league file, through a handle the caller
// opened: the group's matches, teams, criteria, entries and groups come from that file; the
// points for a win of "Punti" and the bonus of a qualification pass from the open league,
// whose competition the standings are computed under.
#include "engine/standings/Classifiche.h"
#include "engine/standings/FonteClassifica.h"
#include "platform/dao/Variant.h"

#include <QString>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

class FonteClassificaAltraLega : public FonteClassifica
{
public:
    // `idLega` is the other file's league, from which its draws are derived. Both outlive
    // this object.
    FonteClassificaAltraLega(LeagueDb &lega, dao::Database &altra, qint32 idLega);

    QList<cIncontro> ListaIncontriGirone(qint32 idGirone) override;
    QList<cIncontro> ListaIncontriGironeIntervallo(qint32 idGirone, qint16 prima, qint16 ultima) override;
    bool ListaSquadreIncontriGirone(qint32 idGirone, QList<SquadraLega> &squadre) override;
    QList<cTipoClassifica> ListaClassificheGirone(qint32 idGirone) override;
    QList<cTipoClassifica> ListaClassificheGruppo(qint32 idGruppo) override;
    QList<cIscritta> ListaIscritteGirone(qint32 idGirone) override;
    QList<cGirone> GironiDelGruppo(qint32 idCompetizione, qint32 idGruppo) override;
    qint16 PuntiPerVittoria(qint32 idCompetizione) override;
    qint16 PuntiPerVittoriaScontriDiretti(qint32 idCompetizione) override;
    bool NuovaMediaInglese(qint32 idCompetizione) override;
    double BonusMalusPassaggio(qint32 idGirone, SquadraLega squadra) override;
    RigoriTabellino LeggiRigori(qint32, SquadraLega) override { return {}; }
    qint32 IDLegaSorteggio() override { return m_idLega; }
    bool Approssima() override;

    // The rule of a competition of the other file; a competition that file does not hold
    // reads that file's default competition, and the built-in value when it has none.
    dao::Variant RegolaAltraLega(qint32 idCompetizione, qint32 indice);

private:
    LeagueDb &m_lega;
    dao::Database &m_altra;
    qint32 m_idLega;
};

// The rules of another league file's standings: level rows are those equal in the column of
// the criterion just before, the away-goal criteria count the stored goals, and a ranking of
// a group of groups is answered when any of its groups ranks teams.
inline constexpr RegoleClassifica RegoleAltraLega{false, false, false};

// The team at a position of a group of that file, and the r-th of the ranking of the teams
// placed p in the groups of a group of groups there; (-1, 0) when there is none. The league of
// the answer is as that file stores it (0 for its own teams).
SquadraLega SquadraInPosizioneGironeExtra(LeagueDb &lega, dao::Database &altra, qint32 idLega, qint32 idCompetizione,
                                          qint32 idGirone, qint16 posizione);
SquadraLega SquadraInPosizioneGruppoExtra(LeagueDb &lega, dao::Database &altra, qint32 idLega, qint32 idCompetizione,
                                          qint32 idGruppo, qint16 r, qint16 p);

} // namespace qvr
