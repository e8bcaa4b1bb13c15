#pragma once
// The hidden console of the main window: one SQL statement, typed by the user, run on the
// open league file or on its player archive.
namespace qvr {

class LeagueDb;
namespace ui {
class Ui;
}

// Asks for the database and the statement, and runs it in a transaction of its own: the
// engine's refusal is shown and undone, a success tells how many rows changed. Nothing else
// of the open league changes, and the program goes on either way.
void ConsoleSQL(LeagueDb &lega, ui::Ui &ui);

} // namespace qvr
