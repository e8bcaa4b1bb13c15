#pragma once
// The columns of a grade record, shared by the procedures that read or write its 25 values
// (the grade records themselves, the grade lists, the import from another archive).
#include "db/records/SerieARecords.h"
#include "platform/dao/Dao.h"

#include <QString>

namespace qvr {

// The 25 values with their columns' names, in the table's order.
template <class Visita>
void perOgniValore(const cPunteggio &p, Visita &&visita)
{
    visita(QStringLiteral("GolFatti1"), dao::Variant(int(p.GolFatti1)));
    visita(QStringLiteral("GolFatti2"), dao::Variant(int(p.GolFatti2)));
    visita(QStringLiteral("GolFatti3"), dao::Variant(int(p.GolFatti3)));
    visita(QStringLiteral("GolFattiSuRigore1"), dao::Variant(int(p.GolFattiSuRigore1)));
    visita(QStringLiteral("GolFattiSuRigore2"), dao::Variant(int(p.GolFattiSuRigore2)));
    visita(QStringLiteral("GolFattiSuRigore3"), dao::Variant(int(p.GolFattiSuRigore3)));
    visita(QStringLiteral("GolVittoria"), dao::Variant(p.GolVittoria));
    visita(QStringLiteral("GolPareggio"), dao::Variant(p.GolPareggio));
    visita(QStringLiteral("Voto1"), dao::Variant(p.Voto1));
    visita(QStringLiteral("Voto2"), dao::Variant(p.Voto2));
    visita(QStringLiteral("Voto3"), dao::Variant(p.Voto3));
    visita(QStringLiteral("ValoreSpeciale"), dao::Variant(p.ValoreSpeciale));
    visita(QStringLiteral("Def1"), dao::Variant(p.Def1));
    visita(QStringLiteral("Def2"), dao::Variant(p.Def2));
    visita(QStringLiteral("Def3"), dao::Variant(p.Def3));
    visita(QStringLiteral("RigSba"), dao::Variant(int(p.RigSba)));
    visita(QStringLiteral("RigPar"), dao::Variant(int(p.RigPar)));
    visita(QStringLiteral("Autogol1"), dao::Variant(int(p.Autogol1)));
    visita(QStringLiteral("Autogol2"), dao::Variant(int(p.Autogol2)));
    visita(QStringLiteral("Autogol3"), dao::Variant(int(p.Autogol3)));
    visita(QStringLiteral("GolSubiti"), dao::Variant(int(p.GolSubiti)));
    visita(QStringLiteral("GolSubitiSuRigore"), dao::Variant(int(p.GolSubitiSuRigore)));
    visita(QStringLiteral("Assist"), dao::Variant(int(p.Assist)));
    visita(QStringLiteral("Amm"), dao::Variant(p.Amm));
    visita(QStringLiteral("Esp"), dao::Variant(p.Esp));
}

// Reads the 25 values from the current row's columns of the same names; a Null fails as a
// conversion error (DaoError).
void leggiValoriPunteggio(dao::Recordset &rs, cPunteggio &p);
// The same from the 25 columns in the table's order from position `prima` of a row read
// straight from its statement: for large results, where finding each column by name costs
// more than reading it.
void leggiValoriPunteggio(const dao::Row &riga, cPunteggio &p, int prima);

} // namespace qvr
