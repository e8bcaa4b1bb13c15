#pragma once
// Damage that the program's own storage refuses but a file can still hold (written by another
// program, or by an older version without the archive's relations): made through a
// connection of its own on the file, with the relations' triggers set aside meanwhile.
#include <QString>

namespace qvr::test {

// The grade record under the player's row of the Serie A matchday (GiocaIn) goes: the row
// stays, naming a record that is no more.
void TogliPunteggioDiGiornata(const QString &fileArchivio, qint32 idGiocatore, int giornata);

} // namespace qvr::test
