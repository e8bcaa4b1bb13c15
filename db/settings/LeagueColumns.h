#pragma once
// The league settings row column by column: for every column of the table Lega, the field of
// cLega it fills, its place in the table with its default and flags, how LeggiLega reads it,
// its number for the readers and the writer by index and what those give for a stored Null.
// The table of a new league file (CreaTabellaLega), the columns the upgrade gives older files
// with what their stored rows get (db/opening/upgrade/UpgradeColumns.h), the record's initial
// values (held to the defaults by the build), the record reader and writer (LeagueSettings.h),
// the readers and the writer by index (LeagueSettingByIndex.h), the row a new league file is
// written with (CreaNuovaLega) and the checks of the table in a new and in an upgraded league
// file all walk this one list, so a column of Lega is one row of it and its field
// (CONTRIBUTING.md, "A column of a league table").
#include "db/records/cLega.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/ColumnList.h"

#include <span>
#include <variant>

namespace qvr {

using MembroLega = std::variant<bool cLega::*, quint8 cLega::*, qint16 cLega::*, qint32 cLega::*, double cLega::*,
                                QString cLega::*, QDate cLega::*>;

struct ColonnaLega
{
    const char *nome; // as the record layer names it (the table spells NomeArchivio)
    MembroLega membro;
    qint32 indice; // its number for GetParametroLega and SetParametroLega
    PostoColonna posto; // its place in the table and how the table holds it
    campi::Lettura lettura = campi::Lettura::Semplice;
    double sostituto = 0;           // LeggiLega's: a Boolean's 0 or 1, a date's day number
    NullPerIndice nullLegaAperta{}; // GetParametroLega's
    NullPerIndice nullAltraLega{};  // GetParametroLegaDaDatabase's
};

// Every column, in the order LeggiLega reads them (which shows only when a read fails: the
// fields before the failing column stay filled).
std::span<const ColonnaLega> ColonneLega();

// The column of an index number; none outside 0 to the last number.
const ColonnaLega *ColonnaLegaDiIndice(qint32 indice);

// The rows whose stored default a new cLega does not hold, one line each (colonne::valoriInizialiDiversi):
// the build runs this and stops while any is left.
QStringList ValoriInizialiDiversiLega();

} // namespace qvr
