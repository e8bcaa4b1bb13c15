#pragma once
// Splitting, building and testing paths, for every window and job.
//
// Paths use "/" as separator; the splitting routines also accept "\" because stored texts
// (league list entries, settings written on older systems) hold it. The file system root "/"
// plays the part that a bare drive ("C:") played: it is the top every absolute path reaches.
//
// Names compare without regard to case, as the program's stored texts expect ("DATA" and
// "data" are one folder): a name that does not exist as written finds the entry that equals
// it ignoring case. A name starting with "." counts as hidden; an entry that is neither a
// file nor a folder (device, pipe, socket, broken link) counts as a system entry.
//
// Several routines work relative to the process's current folder. Unless a routine says
// otherwise it leaves the current folder as it found it; `CambiaCartella` moves it.
//
// Routines marked "throws" have no error handling of their own: their failure reaches the
// caller as a qvr::RuntimeError (common/RuntimeError.h) whose number says what failed.
#include <QString>
#include <QStringList>

namespace qvr {

// The trimmed path with "/" appended unless it already ends in "/" or "\"; "" gives "/".
QString AggiungiBackslash(const QString &path);
// The same as AggiungiBackslash (the options window's name for it).
QString TerminaConBackslash(const QString &path);

// The part after the last separator, trimmed; a path without separator comes back whole
// (trimmed); a path ending in a separator gives "". Throws InvalidArgument for "".
QString EstraiNomeFile(const QString &path);
// The part before the last separator, trimmed; a path without separator comes back whole
// (trimmed). When the only separator is the first character the result is that separator,
// the root (as 'C:\x.txt' gave the drive 'C:'). Throws InvalidArgument for "".
QString EstraiCartella(const QString &path);
// The part after the last ".", trimmed; a name without "." comes back whole (trimmed), not as
// an empty text. Throws InvalidArgument for "".
QString EstraiEstensione(const QString &fileName);
// Drive letters do not exist: always "", the answer for a path on no drive.
QString EstraiUnita(const QString &path);
// Drive letters do not exist, so there is no CD-ROM drive letter: always "".
QString ElencoDriveCD();

// Every * " ' \ / : | ? replaced by "_", then trimmed; "<" and ">" stay.
QString NomeFileValido(const QString &text);
// 'name-season-year.ext' becomes 'name [season:year]' ('Lega Amici-2006-2006.qvr' gives
// 'Lega Amici [2006:2006]'). A name too short for the pattern, or with no "-" before the
// season, comes back trimmed and otherwise unchanged.
QString FormatNomeFileLega(const QString &name);

// True when the trimmed path is a folder. Throws FileNotFound or PathNotFound when it does
// not exist.
bool IsCartella(const QString &path);
// True when a file (not a folder, not hidden, not a system entry) of the current folder
// matches the name or wildcard pattern ("*", "?", "*.*" for any file). A pattern may carry a
// folder part, relative to the current folder. Failures to read the folder give False.
bool EsisteFile(const QString &pattern);
// True when the file exists. An absolute path is tested where it points; any other text is
// looked up by its file name alone in the current folder ('data/x.qvr' as 'x.qvr'), as the
// callers expect. Empty or failing texts give False. Never moves the current folder.
bool EsisteFileCompleto(const QString &path);
// True when the file `name` exists in the "DATA" sub-folder (spelt in any case) of the data
// folder `cartellaDati`, creating "DATA" when it is missing. False when the data folder
// cannot be entered or the sub-folder cannot be made.
bool EsisteFileInData(const QString &cartellaDati, const QString &name);
// True when a folder of the current folder (hidden and system ones included) matches the name
// or pattern; "." and ".." always match. A file of that name gives False.
bool EsisteCartella(const QString &name);
// True when every folder of the absolute path exists; the root "/" is True at once. A path
// ending in a separator loses it in the caller's text. A relative path is False: it never
// reaches the root, so its folders cannot be proved to exist.
bool EsistePercorso(QString &path);
bool EsistePercorso(const QString &path);

// Makes the folder current, or the folder of the file when the path names a file.
// Throws FileNotFound or PathNotFound when the path does not exist, PathFileAccess when the
// folder cannot be entered.
void CambiaCartella(const QString &path);

// Creates an empty file with a unique name in the user's temporary folder and returns its
// full path. The name starts with the first three characters of the trimmed prefix, and the
// trimmed prefix is written back to the caller's text. Throws PathFileAccess when no file
// can be created.
QString GetNomeFileTemp(QString &prefix);
QString GetNomeFileTemp(const QString &prefix);

// Shared with the other file routines.

// The names of the files (not folders, not hidden, not system entries) of `folder` that
// match the name or wildcard pattern, in listing order (by name, case ignored).
QStringList listFiles(const QString &folder, const QString &pattern);
// True when `name` matches the wildcard pattern as folder listings match it: case ignored,
// "*" any run, "?" one character (or none right before a "." or the end), and a final ".*"
// also matching a name without extension ("*.*" matches every name).
bool matchesWildcard(const QString &name, const QString &pattern);

} // namespace qvr
