/*
 * Fills a grid, indexed by role and rank, with the best or worst players of StatisticheTopFlop.
 * Each of the roles 1 to 4 has its own statement, whose sort order decides the ranks; the rows are
 * then walked once and each cell's record is read by ID. The reserve lists use the same statement
 * but pass over a number of leading rows, so with the first list's counts as salta and the same
 * filter they continue where that list ended. The public functions only choose the direction and
 * whether one team's players are wanted.
 */
#include "db/statistics/TopFlopLists.h"

#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "platform/dao/Dao.h"

#include <algorithm>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

enum class Genere { Top, Flop };

// The statement of one role; numbers are the code's own.
QString istruzione(Genere genere, int ruolo, const FiltroTopFlop &f, std::optional<qint32> fantasquadra)
{
    QString s;
    // A given team takes precedence over genere here: the role is then the one in Tesserato, sold
    // players are left out, and genere decides only the sorting.
    if (fantasquadra) {
        s = QStringLiteral("SELECT StatisticheTopFlop.*,Tesserato.Ruolo AS TRuolo FROM Tesserato INNER JOIN "
                           "StatisticheTopFlop ON Tesserato.IDGiocatore = StatisticheTopFlop.ID  WHERE "
                           "Tesserato.IDSquadra=") +
            QString::number(*fantasquadra) + QStringLiteral(" AND Tesserato.Venduto=False AND Tesserato.Ruolo=");
    } else if (genere == Genere::Top) {
        s = QStringLiteral("SELECT * FROM StatisticheTopFlop WHERE Ruolo=");
    } else {
        // Flop sorts upwards, so players with both values at 0 would fill the first ranks; this
        // condition drops them.
        s = QStringLiteral("SELECT * FROM StatisticheTopFlop WHERE (MVT<>0 OR FMT<>0) AND Ruolo=");
    }
    s += QString::number(ruolo) + QStringLiteral(" AND  Affidabilita>=") + QString::number(f.minimaAffidabilita);
    // Two equal flags add no condition: with both set or both unset, marked and unmarked players
    // are listed together.
    if (f.tesserati && !f.liberi)
        s += QStringLiteral(" AND MarkTesserato=true ");
    else if (!f.tesserati && f.liberi)
        s += QStringLiteral(" AND MarkTesserato=false ");
    // The second column only breaks ties in the first. For Top, a player with FMT 7 and MVT 6
    // comes before one with 6.5 and 6.5 when ordine is 0, and after him for any other value.
    if (genere == Genere::Top)
        s += f.ordine == 0 ? QStringLiteral(" ORDER BY FMT DESC, MVT DESC;") : QStringLiteral(" ORDER BY MVT DESC, FMT DESC;");
    else
        s += f.ordine == 0 ? QStringLiteral(" ORDER BY FMT, MVT;") : QStringLiteral(" ORDER BY MVT, FMT;");
    return s;
}

// Makes griglia[ruolo][rango] valid. Roles and ranks count from 1, hence five rows for four roles,
// and four cells for rank 3. The grid only grows, so cells from an earlier call are kept.
void assicuraCella(GrigliaTopFlop &griglia, int ruolo, int rango)
{
    if (griglia.size() < 5)
        griglia.resize(5);
    if (griglia[ruolo].size() <= rango)
        griglia[ruolo].resize(rango + 1);
}

cStatisticheTopFlop nessuno()
{
    cStatisticheTopFlop r;
    r.ID = -1;
    return r;
}

// The cell gets the player of the current row (read whole by ID), or -1 when none is left.
void riempiCella(LeagueDb &db, GrigliaTopFlop &griglia, int ruolo, int rango, dao::Recordset &rs)
{
    assicuraCella(griglia, ruolo, rango);
    cStatisticheTopFlop r = nessuno();
    // Moving to the next row happens here, so the callers' loops only count ranks and must not
    // advance the recordset themselves.
    if (!rs.Eof()) {
        r.ID = rs["ID"].Value().toInt();
        LeggiStatisticheTopFlop(db, r);
        rs.MoveNext();
    }
    griglia[ruolo][rango] = r;
}

void listaTopFlop(LeagueDb &db, Genere genere, GrigliaTopFlop &griglia, const ConteggiRuoli &conteggi,
                  const FiltroTopFlop &filtro, std::optional<qint32> fantasquadra)
{
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        dao::Recordset rs = db.archiveHandle().OpenRecordset(istruzione(genere, ruolo, filtro, fantasquadra),
                                                             dao::dbOpenForwardOnly);
        // Asking for 3 players when the statement gives 2 fills ranks 1 and 2 and puts ID -1 in
        // rank 3. Cells beyond the count are left as they were. The counts start at index 0 for
        // role 1, hence the minus one.
        for (int j = 1; j <= conteggi[std::size_t(ruolo - 1)]; ++j)
            riempiCella(db, griglia, ruolo, j, rs);
        rs.Close();
    }
}

void riserve(LeagueDb &db, Genere genere, GrigliaTopFlop &griglia, const ConteggiRuoli &salta,
             const ConteggiRuoli &riempi, const FiltroTopFlop &filtro, std::optional<qint32> fantasquadra)
{
    // All roles are blanked to the largest count: with 1, 3, 3, 2 each role has ranks 1 to 3 set
    // to ID -1, and role 1 then fills only rank 1. If every count is 0 or less, no cell is
    // touched.
    const int n = std::max<int>(0, *std::max_element(riempi.begin(), riempi.end()));
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int j = 1; j <= n; ++j) {
            assicuraCella(griglia, ruolo, j);
            griglia[ruolo][j] = nessuno();
        }
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        dao::Recordset rs = db.archiveHandle().OpenRecordset(istruzione(genere, ruolo, filtro, fantasquadra),
                                                             dao::dbOpenForwardOnly);
        // With 4 rows to skip, the fifth player of the statement lands in rank 1 of the reserves.
        // If the rows run out during the skip, the role keeps its blank cells.
        for (int k = 0; k < salta[std::size_t(ruolo - 1)] && !rs.Eof(); ++k)
            rs.MoveNext();
        // Unlike in listaTopFlop, the loop can stop at the last row, because the remaining cells
        // already hold ID -1.
        for (int j = 1; j <= riempi[std::size_t(ruolo - 1)] && !rs.Eof(); ++j)
            riempiCella(db, griglia, ruolo, j, rs);
        rs.Close();
    }
}

} // namespace THIS_FILE
} // namespace

void ListaTopRuoli(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &conteggi, const FiltroTopFlop &filtro)
{
    THIS_FILE::listaTopFlop(db, THIS_FILE::Genere::Top, griglia, conteggi, filtro, std::nullopt);
}

void ListaFlopRuoli(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &conteggi, const FiltroTopFlop &filtro)
{
    THIS_FILE::listaTopFlop(db, THIS_FILE::Genere::Flop, griglia, conteggi, filtro, std::nullopt);
}

void ListaTopRuoliFantasquadra(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &conteggi,
                               const FiltroTopFlop &filtro, qint32 idFantasquadra)
{
    THIS_FILE::listaTopFlop(db, THIS_FILE::Genere::Top, griglia, conteggi, filtro, idFantasquadra);
}

void ListaTopRuoliRiserve(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &salta,
                          const ConteggiRuoli &riempi, const FiltroTopFlop &filtro)
{
    THIS_FILE::riserve(db, THIS_FILE::Genere::Top, griglia, salta, riempi, filtro, std::nullopt);
}

void ListaFlopRuoliRiserve(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &salta,
                           const ConteggiRuoli &riempi, const FiltroTopFlop &filtro)
{
    THIS_FILE::riserve(db, THIS_FILE::Genere::Flop, griglia, salta, riempi, filtro, std::nullopt);
}

void ListaTopRuoliFantasquadraRiserve(LeagueDb &db, GrigliaTopFlop &griglia, const ConteggiRuoli &salta,
                                      const ConteggiRuoli &riempi, const FiltroTopFlop &filtro,
                                      qint32 idFantasquadra)
{
    THIS_FILE::riserve(db, THIS_FILE::Genere::Top, griglia, salta, riempi, filtro, idFantasquadra);
}

} // namespace qvr
