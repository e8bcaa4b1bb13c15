#pragma once
// The competition rules row column by column: for every column of the table Competizione, the
// field of cCompetizione it fills, its number for the readers by index, its place in the table
// with its default and flags, how LeggiCompetizione reads it and what GetParametroCompetizione
// gives for a stored Null. The table of a new league file (CreaTabellaCompetizione), the columns
// the upgrade gives older files with what their stored rows get
// (db/opening/upgrade/UpgradeColumns.h), the record's initial values (held to the defaults by
// the build), the record reader and writers (CompetitionRules.h) and the readers by index
// (CompetitionRuleByIndex.h) walk this one list, so a column of Competizione is one row of it
// and its field (CONTRIBUTING.md, "A column of a league table").
#include "db/records/cCompetizione.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/ColumnList.h"

#include <span>
#include <variant>

namespace qvr {

using MembroCompetizione = std::variant<bool cCompetizione::*, quint8 cCompetizione::*, qint16 cCompetizione::*,
                                        qint32 cCompetizione::*, double cCompetizione::*, QString cCompetizione::*>;

struct ColonnaCompetizione
{
    const char *nome; // as the table names it
    MembroCompetizione membro;
    qint32 indice; // its number for GetParametroCompetizione
    PostoColonna posto; // its place in the table and how the table holds it
    campi::Lettura lettura = campi::Lettura::Semplice;
    double sostituto = 0;          // LeggiCompetizione's: a Boolean's 0 or 1; a text's is always ""
    NullPerIndice nullPerIndice{}; // GetParametroCompetizione's
};

// Every column, in the order LeggiCompetizione reads them (which shows only when a read fails:
// the fields before the failing column stay filled).
std::span<const ColonnaCompetizione> ColonneCompetizione();

// The column of a rule's index number; none outside 0 to the last number.
const ColonnaCompetizione *ColonnaCompetizioneDiIndice(qint32 indice);

// The rows whose stored default a new cCompetizione does not hold, one line each (colonne::valoriInizialiDiversi):
// the build runs this and stops while any is left.
QStringList ValoriInizialiDiversiCompetizione();

} // namespace qvr
