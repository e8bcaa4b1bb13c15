#pragma once
// How a league list entry takes its values from the first row of the league file's table
// Lega. Both programs list the leagues of DATA (the main program's league combo, the quick
// loader's menu) and read a file the same way, so a file shows alike in both or is left out
// of both. The file comes from anywhere: its values are checked, and its names made fit to
// show in one line of a menu.
#include "platform/dao/Variant.h"

#include <QString>

namespace qvr {

// The size of Lega's field Nome: a longer name is no name the program stored.
inline constexpr int kLunghezzaNomeLega = 40;

// The archive year or the season, in the 16 bits the list holds it in. A value outside them
// (a file written by something else) throws RuntimeError (Overflow), and a text or bytes in
// the number's column RuntimeError (TypeMismatch): the file is not read as a league, rather
// than shown with another number. The caller has checked for Null.
qint16 NumeroVoceLega(const dao::Variant &valore);

// A name read from a file as one line of a caption shows it: cut to `lunghezza` characters
// (never through a character of two units), its line breaks, tabs and other control
// characters as blanks, and the invisible characters that turn or join the text around them
// (direction marks, zero-width joiners, lone halves of a pair) left out, so that no entry
// can look like another or take the place of a second line.
QString TestoDaMostrare(const QString &testo, int lunghezza);

} // namespace qvr
