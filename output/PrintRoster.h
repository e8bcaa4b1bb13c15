#pragma once
// The transfer market's roster printout: one fantasy team appended to the print sheet, in
// the standard layout (StampaRosaContratti, with the contract column) or the extended one
// (StampaRosa, with the player's code, current value and sale price). The heading of the
// layout, one row per rostered player, on request the released and the injured players and
// the ledger closed by the remaining credits, and a page break when another team follows.
//
// The lists are as the storage loaders give them (CaricaRosa, CaricaRosaVenduti,
// CaricaRosaInfortunati, ListaMovimentiBilancio): element 0 is not read.
#include "db/records/cEntryInBilancio.h"
#include "db/records/cTesserato.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace qvr {
class LeagueDb;
namespace grid {
class Grid;
}
} // namespace qvr

namespace qvr::output {

struct StampaRosaDati
{
    qint32 idSquadra = 0;                 // Fantasquadra.ID, read by the routine
    QByteArray maglia;                    // the team's shirt picture
    QList<RigaRosa> rosa;                 // element 0 not read
    QList<RigaRosa> svincolati;
    QList<RigaRosa> infortunati;
    QList<cEntryInBilancio> bilancio;
    qint32 creditiResidui = 0;
};

// Appends the team from `inizio` and returns the sheet's row count, which the caller passes
// as the next team's start row. `ultimaSquadra` off: the block ends with an empty row and a
// row that carries a page break.
int StampaRosaContratti(LeagueDb &db, grid::Grid &sheet, const StampaRosaDati &dati, int inizio, bool ultimaSquadra,
                        bool conBilancio, bool conSvincolatiEInfortunati);
int StampaRosa(LeagueDb &db, grid::Grid &sheet, const StampaRosaDati &dati, int inizio, bool ultimaSquadra,
               bool conBilancio, bool conSvincolatiEInfortunati);

// A ledger entry's date as printed: "dd/MM/yyyy HH:mm:ss", without the time at midnight and
// without the date for a time alone; "Sconosciuta" for the zero date.
QString TestoDataBilancio(const QDateTime &data);

} // namespace qvr::output
