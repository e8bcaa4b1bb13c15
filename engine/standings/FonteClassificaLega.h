#pragma once
// The standings reader of the open league: its storage layers, its competition rules and
// its match sheets.
//
// A computation starts by listing the group's matches; what the criteria then ask again and
// again (the competition's rules, the group's entries, the pass bonuses, the shoot-outs of
// the group's sheets, the league's identifier) is read once per computation and kept until
// the next one starts, so a ranking with every criterion in use reads the file a few times
// only.
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "engine/standings/FonteClassifica.h"

#include <QMap>

#include <optional>
#include <tuple>

namespace qvr {

class LeagueDb;

class FonteClassificaLega : public FonteClassifica
{
public:
    // The open league outlives this object.
    explicit FonteClassificaLega(LeagueDb &db);

    QList<cIncontro> ListaIncontriGirone(qint32 idGirone) override;
    QList<cIncontro> ListaIncontriGironeIntervallo(qint32 idGirone, qint16 prima, qint16 ultima) override;
    bool ListaSquadreIncontriGirone(qint32 idGirone, QList<SquadraLega> &squadre) override;
    QList<cTipoClassifica> ListaClassificheGirone(qint32 idGirone) override;
    QList<cTipoClassifica> ListaClassificheGruppo(qint32 idGruppo) override;
    QList<cIscritta> ListaIscritteGirone(qint32 idGirone) override;
    QList<cGirone> GironiDelGruppo(qint32 idCompetizione, qint32 idGruppo) override;
    qint16 PuntiPerVittoria(qint32 idCompetizione) override;
    bool NuovaMediaInglese(qint32 idCompetizione) override;
    double BonusMalusPassaggio(qint32 idGirone, SquadraLega squadra) override;
    RigoriTabellino LeggiRigori(qint32 idIncontro, SquadraLega squadra) override;
    qint32 IDLegaSorteggio() override;
    bool Approssima() override;

private:
    void nuovoCalcolo(qint32 idGirone);
    void leggiRegole(qint32 idCompetizione);
    void caricaRigori(qint32 idGirone);

    LeagueDb &m_db;
    qint32 m_ultimoGirone = 0;
    QList<cIncontro> m_incontri; // every match of the group last listed
    // Kept for the computation under way.
    std::optional<qint32> m_gironeRigori;
    QMap<std::tuple<qint32, qint32, qint32>, RigoriTabellino> m_rigori; // (match, team, league)
    QMap<qint32, qint16> m_puntiPerVittoria;                             // by competition
    QMap<qint32, bool> m_nuovaMediaInglese;
    QMap<qint32, QList<cIscritta>> m_iscritte;                           // by group
    QMap<qint32, bool> m_passaggiNelGirone;                              // any pass entry in the group
    std::optional<qint32> m_idLega;
};

} // namespace qvr
