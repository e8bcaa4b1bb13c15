#pragma once
// The two index keys of a grade record (table Punteggio of the player archive), packed from
// its 25 values, so that an identical stored record is found by one seek on the index
// FinderKey (Finder1, Finder2) instead of a comparison of 25 fields.
#include <QtGlobal>

namespace qvr {

// Packs the keys. The grades are multiples of 0.5 from -1 to 10, the special value multiples
// of 0.5 from -10 to 10; goals scored 0-3, assists and goals conceded 0-7, every other count
// and flag 0-1 (flags count by absolute value, so True as -1 counts as 1). A value outside
// its range gives false and leaves `finder1` and `finder2` as they were: the caller then
// finds the record by comparing every field. The keys are never negative (Finder1 uses bits
// 0-26, Finder2 bits 0-21).
bool CalcolaFinder(double Voto1, double Voto2, double Voto3, double ValoreSpeciale,
                   qint16 GolFatti1, qint16 GolFatti2, qint16 GolFatti3,
                   qint16 GolFattiSuRigore1, qint16 GolFattiSuRigore2, qint16 GolFattiSuRigore3,
                   qint16 Autogol1, qint16 Autogol2, qint16 Autogol3,
                   qint16 GolSubiti, qint16 GolSubitiSuRigore, qint16 Assist,
                   qint16 GolVittoria, qint16 GolPareggio, qint16 Def1, qint16 Def2, qint16 Def3,
                   qint16 RigSba, qint16 RigPar, qint16 Amm, qint16 Esp,
                   qint32 &Finder1, qint32 &Finder2);

} // namespace qvr
