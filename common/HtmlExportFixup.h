#pragma once
// Fix-ups of an HTML file that a grid export has just written, so that the file and its
// pictures can be mailed or published as a self-contained set. The file is Windows-1252.
#include <QString>

namespace qvr {

// Cleans the file in place: removes its own folder ("folder/") and every "file://" (case
// ignored), so picture references become relative; turns the title of an exported calendar
// (on each line, from the first "WIDTH" to the last "Calendario") into one large cell
// spanning two columns; writes the text back followed by CR LF; then renames the pictures
// (RinominaImmaginiSquadre). A file that cannot be read throws RuntimeError and stays
// untouched. The text is replaced in one step, so a failed write never loses the file.
void CorreggiFileHtml(const QString &path);

// Renames the pictures a grid export wrote beside the HTML file ("SPR" and up to five
// characters, ".jpg") to Squadra1.jpg, Squadra2.jpg, ... in listing order, replacing an
// older picture of the new name and every reference in the file (case ignored), then writes
// the file back followed by CR LF. A picture that cannot be renamed ends the renaming there;
// the file then refers to the pictures renamed so far under their new names and to the
// others under their old ones. The current folder is not moved.
void RinominaImmaginiSquadre(const QString &path);

} // namespace qvr
