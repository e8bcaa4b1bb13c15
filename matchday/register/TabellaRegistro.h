#pragma once
// The grades register as a table of cells: what a register window in table mode builds in
// place of its grid, for the web-site generator, which reads it after each build.
//
// Indexed [row][column] from 0, mirroring the grid of a fantasy team's register cell by
// cell: row 0 the column headings, rows 1..P the players, the five summary rows at the
// bottom; column 0 the row labels, column 1 always empty, one column per match, then the 26
// statistics columns. A cell never styled holds 0 in both colours (row 0 always).
#include <QList>
#include <QString>
#include <QtGlobal>

namespace qvr {

struct CellaRegistro
{
    QString Testo;
    bool Grassetto = false;    // bold: the player started the match; goalkeepers' and midfielders' names
    bool Corsivo = false;      // italic: the player was on the bench
    bool Sottolineato = false; // underline: the player came onto the pitch
    qint32 ColoreSfondo = 0;   // Windows colour values, red in the low byte
    qint32 ColoreTesto = 0;    // grey 0x808080 / silver 0xC0C0C0: not in the match's line-up
    qint16 Centrato = 0;       // 1 in the statistics columns of rows 1..R

    bool operator==(const CellaRegistro &) const = default;
};

using TabellaRegistro = QList<QList<CellaRegistro>>;

} // namespace qvr
