#pragma once
// Shortcuts as freedesktop ".desktop" entries: the stand-in for the shell links the quick
// loader offer puts into the user's Startup folder (the autostart folder of the desktop).
#include <QString>

namespace qvr {

struct CollegamentoDesktop
{
    QString file;        // the entry's path
    QString destinazione; // the program it starts
    QString cartellaLavoro;
    QString argomenti;
    QString icona;
    QString nome;        // the name the desktop shows: the entry file's name without ".desktop"
};

// Writes the entry over any existing one. False (nothing written) with an empty path or
// target, or when the file cannot be written.
bool CreaCollegamento(const CollegamentoDesktop &collegamento);

// The user's autostart folder ("Startup"); empty when the desktop has no configuration folder.
QString CartellaAvvioAutomatico();

// The quick loader's entry: named after the program's title followed by " Quick Loader",
// starting "qvrload" of the program folder there.
CollegamentoDesktop CollegamentoQuickLoader(const QString &cartellaAvvio, const QString &cartellaProgramma);

} // namespace qvr
