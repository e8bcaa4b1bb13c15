/*
 * Fills a grid with the players of a matchday, one row each, from a single SELECT built out of the
 * chosen team and sort keys. The grid formats whatever cell, row or block is currently selected,
 * so each setting depends on the selection calls just before it, and their order matters. Text,
 * role colour, italics and borders are set row by row; font, bold and centring follow once the
 * last row is known.
 */
#include "db/archive/PlayerPrintout.h"

#include "db/archive/ArchiveSql.h"
#include "db/core/LeagueDb.h"
#include "platform/grid/Grid.h"

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

// The sort keys' columns, by key number; a key outside the table is refused.
const std::array<QString, 5> kColonneOrdine{QStringLiteral("GiocatoreA.CodiceDudud"),
                                            QStringLiteral("GiocatoreA.CostoDudud"), QStringLiteral("GiocatoreA.Nome"),
                                            QStringLiteral("SquadraDiA.Nome"), QStringLiteral("GiocatoreA.Ruolo")};

struct AspettoRuolo
{
    QString parola;
    grid::Colour colore;
};

// Roles 1 to 4; any other role is printed black with an empty role cell.
AspettoRuolo aspetto(int ruolo)
{
    switch (ruolo) {
    case 1:
        return {QStringLiteral("Portiere"), grid::rgb(128, 128, 0)};
    case 2:
        return {QStringLiteral("Difensore"), grid::rgb(0, 128, 0)};
    case 3:
        return {QStringLiteral("Centrocampista"), grid::rgb(128, 0, 0)};
    case 4:
        return {QStringLiteral("Attaccante"), grid::rgb(0, 0, 128)};
    default:
        return {QString(), grid::colour::Black};
    }
}

// Leaves block mode on, so the settings that follow reach the whole rectangle; the caller must
// turn it off before addressing single cells again.
void selezionaBlocco(grid::Grid &foglio, int col, int row, int col2, int row2)
{
    foglio.setCol(col);
    foglio.setRow(row);
    foglio.setCol2(col2);
    foglio.setRow2(row2);
    foglio.setBlockMode(true);
}

// Frames cells of one row only; equal col and col2 give a single cell. It moves the selection, so
// cell settings must come before it or select again.
void bordo(grid::Grid &foglio, int col, int row, int col2, int lati)
{
    foglio.setBorderColour(grid::rgb(128, 128, 128));
    foglio.setBorderStyle(1);
    foglio.setBorderSides(lati);
    selezionaBlocco(foglio, col, row, col2, row);
    foglio.setAction(grid::ActionBorder);
    foglio.setBlockMode(false);
}

} // namespace THIS_FILE
} // namespace

bool StampaGiocatoriSquadraDiA(LeagueDb &db, grid::Grid &foglio, bool tutteLeSquadre, qint32 idSquadra, qint16 giornata,
                               OrdineStampa primo, OrdineStampa secondo, OrdineStampa terzo)
{
    QStringList ordine;
    // The keys are checked before the query and the first change to the sheet, so a refusal leaves
    // it untouched. Key 4 with a non-zero discendente becomes "GiocatoreA.Ruolo DESC".
    for (const OrdineStampa &o : {primo, secondo, terzo}) {
        if (o.chiave < 0 || o.chiave >= qint16(THIS_FILE::kColonneOrdine.size()))
            return false;
        ordine.append(THIS_FILE::kColonneOrdine[size_t(o.chiave)] + (o.discendente != 0 ? QStringLiteral(" DESC") : QString()));
    }
    QString sql = QStringLiteral("SELECT CodiceDudud, Ruolo, CostoDudud, Extracom, GiocatoreA.Nome, SquadraDiA.Nome FROM "
                                 "SquadraDiA INNER JOIN (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = "
                                 "GiocaIn.IDGiocatore) ON SquadraDiA.ID = GiocaIn.IDSquadra WHERE GiocaIn.Giornata=")
        + archivio::n(giornata) + QStringLiteral(" ");
    if (!tutteLeSquadre)
        sql += QStringLiteral("AND SquadraDiA.ID=") + archivio::n(idSquadra) + QStringLiteral(" ");
    sql += QStringLiteral("ORDER BY ") + ordine.join(QStringLiteral(", ")) + QStringLiteral(";");
    dao::Recordset rs = archivio::leggi(db.archiveHandle(), sql);

    foglio.setBlockMode(false);
    // Column and row -1 together select the whole sheet, clearing the role colours of an earlier
    // print.
    foglio.setCol(-1);
    foglio.setRow(-1);
    foglio.setForeColor(grid::colour::Black);
    // Cutting back to the two heading rows drops the players printed before.
    foglio.setMaxRows(2);
    foglio.setReDraw(false);

    int riga = 2;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++riga;
        // The sheet grows before the row is written; the first player takes row 3.
        foglio.setMaxRows(riga);
        const THIS_FILE::AspettoRuolo ruolo = THIS_FILE::aspetto(rs[1].Value().toInt());
        // Fields are read by position because two columns are called Nome: 4 is the player's, 5
        // the team's.
        foglio.SetText(2, riga, rs[0].Value().toInt());
        foglio.SetText(3, riga, rs[2].Value().toInt());
        foglio.SetText(4, riga, ruolo.parola);
        foglio.SetText(5, riga, rs[5].Value().toString());
        foglio.SetText(6, riga, rs[4].Value().toString());
        // Column -1 with a set row colours the entire row; the column is then narrowed to 6, so
        // only the name turns italic, when Extracom is true.
        foglio.setCol(-1);
        foglio.setRow(riga);
        foglio.setForeColor(ruolo.colore);
        foglio.setCol(6);
        foglio.setFontItalic(rs[3].Value().toBool());
        THIS_FILE::bordo(foglio, 2, riga, 6, grid::SideBottom);
        THIS_FILE::bordo(foglio, 2, riga, 2, grid::SideLeft);
        THIS_FILE::bordo(foglio, 6, riga, 6, grid::SideRight);
    }
    rs.Close();

    // Without players riga is still 2, and a block from row 3 to row 2 would be upside down.
    if (riga >= 3) {
        THIS_FILE::selezionaBlocco(foglio, 1, 3, 6, riga);
        foglio.setFontName(QStringLiteral("Verdana"));
        THIS_FILE::selezionaBlocco(foglio, 6, 3, 6, riga);
        foglio.setFontBold(true);
        THIS_FILE::selezionaBlocco(foglio, 1, 3, 3, riga);
        foglio.setTypeHAlign(grid::AlignCenter);
        foglio.setBlockMode(false);
    }
    return true;
}

} // namespace qvr
