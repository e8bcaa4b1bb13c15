/*
 * Appends one fantasy team to a print sheet from top to bottom: the team heading, the roster, then
 * on request the released and injured players and the ledger. Both public entry points run one
 * shared routine and differ only in the style they pass, which picks the headings, the cells of a
 * row and the column for a zero amount. The routine keeps a counter at the next free row and
 * raises the sheet's row count as it advances, so the row helpers write without checking. Each
 * section ends up as a print block with its heading rows, and the returned row count is the next
 * team's start.
 */
#include "output/PrintRoster.h"

#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Rosters.h"
#include "output/PrintRosterHeadings.h"
#include "output/PrintSheet.h"

#include <cstdlib>
#include <optional>

namespace qvr::output {

namespace {
namespace THIS_FILE {

enum class Stile { Standard, Estesa };
// The list decides which columns follow the first four; those four depend on the style alone.
enum class Lista { Rosa, Svincolati, Infortunati };

// The day that stands for no date: TestoDataBilancio prints only the time of an entry that carries
// it.
const QDate kDataZero(1899, 12, 30);

// The height of a player's, a ledger entry's and the credits' row, in points: a team of 25
// players bought one by one prints on one page. The ledger keeps its own smaller type.
constexpr double kAltezzaRiga = 11.5;

QString nomeRuolo(int ruolo)
{
    switch (ruolo) {
    case 1: return QStringLiteral("Portiere");
    case 2: return QStringLiteral("Difensore");
    case 3: return QStringLiteral("Centrocampista");
    case 4: return QStringLiteral("Attaccante");
    default: return {};
    }
}

// The cells of a player row from column 3: a text or a whole number each, and whether it
// is centred.
struct Cella
{
    QString testo;
    // When set, even to 0, it wins over the text, so a zero cost is written as a number and not
    // left empty.
    std::optional<qint64> numero;
    bool centrata = false;
};

// The order must match the column headings of the same list and style, since rigaGiocatore places
// the cells by position alone. A released player in the extended style gives six cells, for
// columns 3 to 8; in the standard style he gives the same four as a rostered one.
QList<Cella> celleGiocatore(const RigaRosa &v, Lista lista, Stile stile)
{
    auto testo = [](const QString &t, bool centrata = false) { return Cella{t.trimmed(), {}, centrata}; };
    auto numero = [](qint64 n) { return Cella{{}, n, true}; };
    const Cella nome = testo(v.NomeGiocatore), squadra = testo(v.NomeSquadra);
    if (stile == Stile::Standard) {
        QList<Cella> celle{nome, squadra, testo(TestoContratto(v.AnnoDiContratto), true), numero(v.CostoAcq)};
        if (lista == Lista::Infortunati)
            celle.append(numero(v.InizioInfortunio));
        return celle;
    }
    QList<Cella> celle{numero(v.CodiceDudud), nome, squadra, numero(v.CostoAcq)};
    switch (lista) {
    case Lista::Rosa:
        celle.append(numero(v.CostoDudud));
        break;
    case Lista::Svincolati:
        celle.append(numero(v.CostoCess));
        celle.append(numero(v.CostoDudud));
        break;
    case Lista::Infortunati:
        celle.append(numero(v.InizioInfortunio));
        break;
    }
    return celle;
}

// Row r must already exist. The frame's last column follows from the number of cells: four cells
// fill columns 3 to 6, the counter ends at 7 and the frame closes at L = 6; six cells close it at
// 8.
void rigaGiocatore(grid::Grid &sheet, int r, const RigaRosa &v, Lista lista, Stile stile)
{
    sheet.setRowHeight(r, kAltezzaRiga);
    if (v.Ruolo >= 1 && v.Ruolo <= 4) {
        sheet.SetText(2, r, nomeRuolo(v.Ruolo));
        sheet.setBlockMode(false);
        // Column -1 addresses the row as a whole, so the role's colour also covers the cells
        // filled in below.
        sheet.setCol(-1);
        sheet.setRow(r);
        sheet.setFontName(kFontName);
        sheet.setForeColor(roleColour(v.Ruolo));
    }
    const QList<Cella> celle = celleGiocatore(v, lista, stile);
    int c = 3;
    for (const Cella &cella : celle) {
        if (cella.numero)
            sheet.SetText(c, r, double(*cella.numero));
        else
            sheet.SetText(c, r, cella.testo);
        if (cella.centrata)
            styleCell(sheet, c, r, TextStyle().withHAlign(grid::AlignCenter).keepFontName());
        ++c;
    }
    const int L = c - 1;
    // The player's name and his Serie A team's.
    const int nome = stile == Stile::Standard ? 3 : 4;
    // The extended style has the player's code in column 3, which moves both names one column to
    // the right.
    markNameColumn(sheet, nome);
    markNameColumn(sheet, nome + 1);
    drawLines(sheet, 2, r, L, r, grid::colour::Grey, grid::SideBottom);
    drawLines(sheet, 2, r, 2, r, grid::colour::Grey, grid::SideLeft);
    drawLines(sheet, L, r, L, r, grid::colour::Grey, grid::SideRight);
}

// The sign shows only in the column and the colour: -15 prints as 15 in column 7 in dark red, and
// 15 goes to column 6 in green.
void rigaBilancio(grid::Grid &sheet, int r, const cEntryInBilancio &voce, Stile stile)
{
    styleRange(sheet, 1, r, 8, r, TextStyle().withSize(6));
    sheet.setRowHeight(r, kAltezzaRiga);
    sheet.SetText(2, r, voce.Descrizione.trimmed());
    // The standard layout counts 0 as an income, the extended one as an expense.
    const bool entrata = stile == Stile::Standard ? voce.Crediti >= 0 : voce.Crediti > 0;
    writeNumber(sheet, entrata ? 6 : 7, r, double(std::llabs(qint64(voce.Crediti))),
                TextStyle()
                    .withHAlign(grid::AlignCenter)
                    .withFore(entrata ? grid::colour::Green : grid::colour::DarkRed)
                    .keepFontName());
    writeText(sheet, 8, r, TestoDataBilancio(voce.DataTransazione),
              TextStyle().withHAlign(grid::AlignLeft).withFore(grid::colour::Black).keepFontName());
    drawLines(sheet, 2, r, 8, r, grid::colour::Grey, grid::SideTop | grid::SideBottom);
    drawLines(sheet, 2, r, 2, r, grid::colour::Grey, grid::SideLeft | grid::SideTop);
    drawLines(sheet, 8, r, 8, r, grid::colour::Grey, grid::SideRight);
}

int stampaRosa(LeagueDb &db, grid::Grid &sheet, const StampaRosaDati &dati, int inizio, bool ultimaSquadra,
               bool conBilancio, bool conSvincolati, Stile stile)
{
    cFantasquadra squadra;
    squadra.ID = dati.idSquadra;
    LeggiFantasquadra(db, squadra);

    // The team heading takes up to seven rows and raises no row count itself, so its room is made
    // here.
    sheet.setMaxRows(sheet.MaxRows() + 9);
    int r = stile == Stile::Standard ? StampaSchedaSquadra(sheet, inizio, squadra, dati.maglia)
                                     : StampaSchedaSquadraEstesa(sheet, inizio, squadra, dati.maglia);
    auto avanza = [&](int righe = 1) {
        r += righe;
        raiseRowCount(sheet, r);
    };
    auto giocatori = [&](const QList<RigaRosa> &lista, Lista tipo) {
        for (qsizetype i = 1; i < lista.size(); ++i) {
            rigaGiocatore(sheet, r, lista[i], tipo, stile);
            avanza();
        }
    };

    // Each section prints on one page where it fits; one longer than a page repeats its
    // headings (the team's, or the section's title and column headings) where it goes on.
    auto sezione = [&](int prima, int intestazione) {
        // The height is r - prima, so r must already stand just past the section's last row.
        sheet.AddPrintBlock(1, prima, 8, r - prima, intestazione);
    };

    raiseRowCount(sheet, r);
    // With inizio 1 and a full heading, r is 8 here and the heading counts 7 rows. Three players
    // then fill rows 8 to 10, the block covers rows 1 to 10, and the next section starts at row 12
    // after a blank one.
    const int intestazioneSquadra = r - inizio;
    giocatori(dati.rosa, Lista::Rosa);
    sezione(inizio, intestazioneSquadra);
    avanza();

    if (conSvincolati) {
        // A size of 1 is element 0 alone, so the section is left out with its headings.
        if (dati.svincolati.size() > 1) {
            const int prima = r;
            stile == Stile::Standard ? StampaSvincolati(sheet, r) : StampaSvincolatiEstesa(sheet, r);
            avanza(2);
            giocatori(dati.svincolati, Lista::Svincolati);
            sezione(prima, 2);
            avanza();
        }
        if (dati.infortunati.size() > 1) {
            const int prima = r;
            stile == Stile::Standard ? StampaInfortunati(sheet, r) : StampaInfortunatiEstesa(sheet, r);
            avanza(2);
            giocatori(dati.infortunati, Lista::Infortunati);
            sezione(prima, 2);
            avanza();
        }
    }

    if (conBilancio) {
        const int prima = r;
        stile == Stile::Standard ? StampaBilancio(sheet, r) : StampaBilancioEstesa(sheet, r);
        avanza(2);
        for (qsizetype i = 1; i < dati.bilancio.size(); ++i) {
            rigaBilancio(sheet, r, dati.bilancio[i], stile);
            avanza();
        }
        // This line is written even when the ledger has no entries.
        sheet.SetText(2, r, QStringLiteral("Crediti Residui: %1").arg(dati.creditiResidui));
        styleCell(sheet, 2, r, TextStyle().withBold(true).keepFontName());
        sheet.setRowHeight(r, kAltezzaRiga);
        avanza();
        // Registered after the step past the credits row, so that the credits belong to the block.
        sezione(prima, 2);
    }

    if (!ultimaSquadra) {
        // Sets the exact count instead of raising it, which also cuts spare rows left from the
        // heading. With r at 12, the count, the page break and the returned start row are all 13.
        sheet.setMaxRows(r + 1);
        sheet.setBlockMode(false);
        sheet.setRow(r + 1);
        sheet.setRowPageBreak(true);
    }
    return sheet.MaxRows();
}

} // namespace THIS_FILE
} // namespace

int StampaRosaContratti(LeagueDb &db, grid::Grid &sheet, const StampaRosaDati &dati, int inizio, bool ultimaSquadra,
                        bool conBilancio, bool conSvincolatiEInfortunati)
{
    return THIS_FILE::stampaRosa(db, sheet, dati, inizio, ultimaSquadra, conBilancio, conSvincolatiEInfortunati,
                      THIS_FILE::Stile::Standard);
}

int StampaRosa(LeagueDb &db, grid::Grid &sheet, const StampaRosaDati &dati, int inizio, bool ultimaSquadra,
               bool conBilancio, bool conSvincolatiEInfortunati)
{
    return THIS_FILE::stampaRosa(db, sheet, dati, inizio, ultimaSquadra, conBilancio, conSvincolatiEInfortunati,
                      THIS_FILE::Stile::Estesa);
}

// Day zero at 14:05 gives "14:05:00", and any other day at exactly midnight gives the day alone.
QString TestoDataBilancio(const QDateTime &data)
{
    if (!data.isValid())
        return QStringLiteral("Sconosciuta");
    const bool senzaData = data.date() == THIS_FILE::kDataZero;
    const bool mezzanotte = data.time() == QTime(0, 0);
    if (senzaData && mezzanotte)
        return QStringLiteral("Sconosciuta");
    if (senzaData)
        return data.time().toString(QStringLiteral("HH:mm:ss"));
    if (mezzanotte)
        return data.date().toString(QStringLiteral("dd/MM/yyyy"));
    return data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace qvr::output
