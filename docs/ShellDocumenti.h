#pragma once
// What the documents library asks of the desktop: opening a file with its handler, finding
// and running the program associated with a file's type (waiting for it), printing, and
// telling a file that would run code from one that only holds data.
//
// The associated program is the desktop entry that xdg-mime names for the file's type; its
// Exec line is split by the desktop entry rules and run with the file as one argument, so no
// file name can change the command. Printing goes through `lp`.
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::documenti {

// The command an entry's Exec line gives for `file`: the program and its arguments, with the
// file in place of the first file or URL field code (%f %F %u %U) or appended when the line
// has none; the other field codes are dropped. nullopt for an empty or unbalanced line.
std::optional<QStringList> ComandoDaExec(const QString &exec, const QString &file);

// The Exec line of the desktop entry named `idEntry` ("name.desktop"), looked up in the
// "applications" folders of XDG_DATA_HOME and XDG_DATA_DIRS; empty when there is none.
QString ExecDaVoceDesktop(const QString &idEntry);

// The program associated with the file's type, as a command for that file; nullopt when the
// desktop names none (or xdg-mime is missing).
std::optional<QStringList> ProgrammaAssociato(const QString &file);

// Runs the command and waits until it ends; false when it could not be started.
bool EseguiEAttendi(const QStringList &comando, const QString &cartellaLavoro);

// Opens the file with the desktop's handler (xdg-open); false when that cannot start.
bool ApriConDesktop(const QString &file);

// Prints through `lp`; false when lp is missing or refuses the file.
bool StampaFile(const QString &file);

// True when opening the file would run code: a desktop entry, or a program or script by its
// type or its contents.
bool EUnProgramma(const QString &file);

} // namespace qvr::documenti
