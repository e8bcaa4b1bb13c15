#pragma once
// Opening a league: its two files checked, linked to each other and brought to the current
// schema, with the record layers' handles open on them. It calls the storage layers above the
// open league's core (the settings, the schema, the archive, the teams), so it lies above them.
#include <QString>

namespace qvr {

class LeagueDb;

namespace ui {
class Ui;
}

// Opens the entry's player archive and league file, links their tables, opens the record
// layers' handles and brings both files to the current schema. True when the league can be
// used. It does not make the league current (the openers of the list do,
// db/opening/CurrentLeagueOpening.h).
bool CaricaLega(LeagueDb &db, const QString &percorsoArchivio, const QString &percorsoLega);

// "Il file ... di questa Lega è danneggiato", with what it lacks when given, and whether the
// opening left the file as it was.
void avvisaFileDanneggiato(ui::Ui &ui, const QString &percorso, const QString &mancanze = {},
                           bool lasciatoComEra = true);

} // namespace qvr
