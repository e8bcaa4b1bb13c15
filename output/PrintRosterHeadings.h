#pragma once
// The headings of a fantasy team's roster printout, in the two layouts: the standard one
// with the contract column, and the extended one (leagues with GestioneEconomicaStileGazzetta)
// with the player's code and current value. The team sheet heading writes the shirt and
// name, the contact lines, the access code, "Rosa Giocatori" and the roster's column
// headings; each section heading writes a title row and a column-heading row.
//
// A president, phone or e-mail that holds "[NOEX]" in any letter case stays off the sheet;
// the team's password is never printed, its access code only in its own line.
#include "platform/grid/Grid.h"

#include <QByteArray>
#include <QString>

namespace qvr {
struct cFantasquadra;
}

namespace qvr::output {

// From `inizio` down, three to seven rows that the caller has made exist; `maglia` is the
// shirt picture. Returns the first row below the column headings.
int StampaSchedaSquadra(grid::Grid &sheet, int inizio, const cFantasquadra &squadra, const QByteArray &maglia);
int StampaSchedaSquadraEstesa(grid::Grid &sheet, int inizio, const cFantasquadra &squadra, const QByteArray &maglia);

// The section title at row r and its column headings at r + 1, after raising the row count
// to r + 1.
void StampaSvincolati(grid::Grid &sheet, int r);
void StampaSvincolatiEstesa(grid::Grid &sheet, int r);
void StampaInfortunati(grid::Grid &sheet, int r);
void StampaInfortunatiEstesa(grid::Grid &sheet, int r);
void StampaBilancio(grid::Grid &sheet, int r);
void StampaBilancioEstesa(grid::Grid &sheet, int r);

// True when the field carries the hiding marker "[NOEX]", in any letter case.
bool NascostoNeiFogli(const QString &campo);

} // namespace qvr::output
