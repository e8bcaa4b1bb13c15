#pragma once
// What the standings engine reads of the league file that holds a group: its matches, the
// teams of its matches, its criteria lists, its entries and match sheets, and the rules the
// criteria count with. The open league reads them through its storage layers; another
// league file through its own handle; tests and benchmarks from plain lists.
//
// A reader that fails reports as its storage layer does and answers with what it read; the
// engine goes on with it, except where a reader answers with a status.
#include "db/records/FixtureRecords.h"

#include <QList>

namespace qvr {

struct cGirone;
struct cIncontro;
struct cIscritta;
struct cTipoClassifica;

// A side's penalty shoot-out, read from its match sheet; no sheet means no shoot-out.
struct RigoriTabellino
{
    bool Rigori = false;
    qint16 GolRigori = 0;
};

class FonteClassifica
{
public:
    virtual ~FonteClassifica() = default;

    // Every match of the group, played or not, by Serie A matchday.
    virtual QList<cIncontro> ListaIncontriGirone(qint32 idGirone) = 0;
    // The group's matches of the Serie A matchdays from `prima` to `ultima`, both included.
    virtual QList<cIncontro> ListaIncontriGironeIntervallo(qint32 idGirone, qint16 prima, qint16 ultima) = 0;
    // The distinct (team, league) pairs of the group's matches, team 0 left out. False, after
    // the reader's report, when they could not all be read: the standings then stop, since a
    // table without some of the group's teams would pass for the group's standings.
    virtual bool ListaSquadreIncontriGirone(qint32 idGirone, QList<SquadraLega> &squadre) = 0;
    // The criteria of a group and of a group of groups, in ascending Ordinale.
    virtual QList<cTipoClassifica> ListaClassificheGirone(qint32 idGirone) = 0;
    virtual QList<cTipoClassifica> ListaClassificheGruppo(qint32 idGruppo) = 0;
    // The group's entries by position.
    virtual QList<cIscritta> ListaIscritteGirone(qint32 idGirone) = 0;
    // The groups of the group of groups, in the order the file lists them. `idCompetizione`
    // is the competition whose groups another league file lists; the open league lists all.
    virtual QList<cGirone> GironiDelGruppo(qint32 idCompetizione, qint32 idGruppo) = 0;

    // Points for a win, for "Punti" and for the head-to-head points (another league file
    // reads them from different files).
    virtual qint16 PuntiPerVittoria(qint32 idCompetizione) = 0;
    virtual qint16 PuntiPerVittoriaScontriDiretti(qint32 idCompetizione) { return PuntiPerVittoria(idCompetizione); }
    virtual bool NuovaMediaInglese(qint32 idCompetizione) = 0;
    // The bonus/malus a team brought into the group through a qualification pass (always
    // read from the open league, where the pass entries are).
    virtual double BonusMalusPassaggio(qint32 idGirone, SquadraLega squadra) = 0;
    // The side's shoot-out from its match sheet.
    virtual RigoriTabellino LeggiRigori(qint32 idIncontro, SquadraLega squadra) = 0;

    // The league the draws by lot are derived from (the IDLega of the file holding the group)
    // and the league's rounding setting Approssima.
    virtual qint32 IDLegaSorteggio() = 0;
    virtual bool Approssima() = 0;
};

} // namespace qvr
