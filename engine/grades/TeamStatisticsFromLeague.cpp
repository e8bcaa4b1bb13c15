#include "engine/grades/TeamStatistics.h"

#include "db/records/FixtureRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/MatchSheets.h"

namespace qvr {

StatisticheFantasquadra CalcolaStatisticheFantasquadra(LeagueDb &db, const ContestoVoti &contesto,
                                                        qint32 idSquadra, const QList<IncontroSquadra> &incontri)
{
    DatiFantasquadra dati;
    dati.formazione = [&](qint32 idIncontro) {
        QList<RigaFormazioneConPunteggio> righe;
        CaricaFormazioneConPunteggio(db, idIncontro, idSquadra, 0, righe);
        // The loader keeps its element 0 empty.
        return righe.mid(1);
    };
    dati.tabellino = [&](qint32 idIncontro, qint32 squadra, qint32 idLega) -> std::optional<cTabellino> {
        cTabellino t;
        t.IDIncontro = idIncontro;
        t.IDSquadra = squadra;
        t.IDLega = idLega;
        // A sentinel no stored sheet holds tells a sheet that is not there.
        t.Lista = QStringLiteral("\x01");
        if (!LeggiTabellino(db, t) || t.Lista == QStringLiteral("\x01"))
            return std::nullopt;
        return t;
    };
    dati.nomeFantasquadra = [&](qint32 squadra) {
        cFantasquadra f;
        f.ID = squadra;
        LeggiFantasquadra(db, f);
        return f.Nome;
    };
    if (!incontri.isEmpty()) {
        QList<qint16> titolari;
        ContaTitolariGiocatori(db, idSquadra, titolari);
        dati.titolari = titolari.mid(1);
        dati.sostituzioni = ContaEntrati(db, idSquadra);
    }
    return CalcolaStatisticheFantasquadra(contesto, idSquadra, incontri, dati);
}

} // namespace qvr
