#pragma once
// The standings reader of the open league: its storage layers, its competition rules and
// its match sheets. The shoot-outs of a group's sheets are read once per computation.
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
    QList<SquadraLega> ListaSquadreIncontriGirone(qint32 idGirone) override;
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
    void caricaRigori(qint32 idGirone);

    LeagueDb &m_db;
    // The shoot-outs of the group last listed: (match, team, league) -> sheet.
    std::optional<qint32> m_gironeRigori;
    qint32 m_ultimoGirone = 0;
    QMap<std::tuple<qint32, qint32, qint32>, RigoriTabellino> m_rigori;
};

} // namespace qvr
