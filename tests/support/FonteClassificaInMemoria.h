#pragma once
// A standings reader over plain lists, for tests and benchmarks: matches, entries, criteria lists, groups,
// match sheets and rules set by the test.
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "engine/standings/FonteClassifica.h"

#include <QHash>
#include <QList>
#include <QMap>

#include <tuple>

namespace qvr {
// Tests compare team references as values.
inline bool operator==(const SquadraLega &a, const SquadraLega &b)
{
    return a.ID == b.ID && a.IDLega == b.IDLega;
}
} // namespace qvr

namespace qvr::test {

struct FonteClassificaInMemoria : FonteClassifica
{
    QList<cIncontro> incontri;
    QList<cIscritta> iscritte;
    QList<cGirone> gironi;
    QMap<qint32, QList<qint32>> criteriGirone;  // group -> codes in order
    QMap<qint32, QList<qint32>> criteriGruppo;  // group of groups -> codes in order
    QMap<std::tuple<qint32, qint32, qint32>, RigoriTabellino> rigori; // (match, team, league)
    QMap<std::tuple<qint32, qint32, qint32>, double> bonusPassaggio;  // (group, team, league)
    qint16 puntiPerVittoria = 3;
    qint16 puntiPerVittoriaScontri = -1; // -1: as puntiPerVittoria
    bool nuovaMediaInglese = false;
    bool approssima = false;
    qint32 idLega = 777;
    int letturePuntiPerVittoria = 0;

    QList<cIncontro> ListaIncontriGirone(qint32 g) override;
    QList<cIncontro> ListaIncontriGironeIntervallo(qint32 g, qint16 prima, qint16 ultima) override;
    bool ListaSquadreIncontriGirone(qint32 g, QList<SquadraLega> &squadre) override;
    QList<cTipoClassifica> ListaClassificheGirone(qint32 g) override;
    QList<cTipoClassifica> ListaClassificheGruppo(qint32 y) override;
    QList<cIscritta> ListaIscritteGirone(qint32 g) override;
    QList<cGirone> GironiDelGruppo(qint32 c, qint32 y) override;
    qint16 PuntiPerVittoria(qint32) override
    {
        ++letturePuntiPerVittoria;
        return puntiPerVittoria;
    }
    qint16 PuntiPerVittoriaScontriDiretti(qint32) override
    {
        return puntiPerVittoriaScontri >= 0 ? puntiPerVittoriaScontri : puntiPerVittoria;
    }
    bool NuovaMediaInglese(qint32) override { return nuovaMediaInglese; }
    double BonusMalusPassaggio(qint32 g, SquadraLega s) override
    {
        return bonusPassaggio.value({g, s.ID, s.IDLega}, 0.0);
    }
    RigoriTabellino LeggiRigori(qint32 m, SquadraLega s) override
    {
        return rigori.value({m, s.ID, s.IDLega});
    }
    qint32 IDLegaSorteggio() override { return idLega; }
    bool Approssima() override { return approssima; }

    // Enters team `squadra` of league `lega` in group `g` at position `pos`.
    void iscrivi(qint32 g, qint32 squadra, double bonusMalus = 0, quint8 giornataDiIscrizione = 0, qint16 pos = 1,
                 qint32 lega = 0);

    // Adds a played match of kind 1 (unless told otherwise) to group `g` and returns it.
    cIncontro &gioca(qint32 g, qint32 casa, qint32 fuori, int golCasa, int golFuori, qint16 giornata = 1,
                     qint32 tipo = 1, bool giocato = true);
};

// The criteria records of a list of codes.
QList<cTipoClassifica> criteri(const QList<qint32> &codici);

} // namespace qvr::test
