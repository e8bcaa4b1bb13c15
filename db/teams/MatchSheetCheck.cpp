/*
 * Walks the matchdays from the first to the archive's last and looks up the stored sheet of each
 * side of every played match. With no matchday in the archive the loop never runs and the answer
 * is true.
 */
#include "db/teams/MatchSheetCheck.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/fixtures/CalendarLists.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheets.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Match kinds without an away side.
constexpr qint32 kSquadraInRiposo = 2;
constexpr qint32 kGranPremio = 3;

// A sheet that is not stored keeps the marker the caller put in its list.
bool tabellinoPresente(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    cTabellino tabellino;
    tabellino.IDIncontro = idIncontro;
    tabellino.IDSquadra = idSquadra;
    tabellino.IDLega = idLega;
    // The marker tells a missing sheet from one stored with an empty list, which counts as
    // present.
    tabellino.Lista = QStringLiteral("***");
    LeggiTabellino(db, tabellino);
    return tabellino.Lista.trimmed() != QLatin1String("***");
}

} // namespace THIS_FILE
} // namespace

bool VerificaTuttiTabellini(LeagueDb &db)
{
    const int ultima = UltimaGiornataDiA(db);
    bool completi = true;
    QList<RigaIncontro> incontri;
    for (int giornata = 1; giornata <= ultima && completi; ++giornata) {
        ListaTuttiIncontriGiornata(db, incontri, qint16(giornata));
        for (const RigaIncontro &incontro : std::as_const(incontri)) {
            // A match not yet played needs no sheet and cannot make the check fail.
            if (!incontro.Giocato)
                continue;
            if (!THIS_FILE::tabellinoPresente(db, incontro.ID, incontro.IDCasa, incontro.IDLegaCasa))
                completi = false;
            // For kinds 2 and 3 only the home sheet is required; any other kind needs both, each
            // under its own side's league.
            const bool senzaOspiti = incontro.IDTipo == THIS_FILE::kGranPremio || incontro.IDTipo == THIS_FILE::kSquadraInRiposo;
            if (!senzaOspiti && !THIS_FILE::tabellinoPresente(db, incontro.ID, incontro.IDFuori, incontro.IDLegaFuori))
                completi = false;
        }
    }
    return completi;
}

} // namespace qvr
