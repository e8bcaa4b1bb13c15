#pragma once
// The desktop's special folders and shortcuts. A shortcut is a freedesktop ".desktop" entry
// that starts a program with its arguments; the special folders are the desktop's own
// (QStandardPaths). Folder numbers are the shell's special-folder numbers the callers use.
#include <QString>

namespace qvr {

namespace fs {
class FileDelProgramma;
}

class cShellLink
{
public:
    // The special folders the program asks for.
    enum Cartella : qint32 {
        Desktop = 0,
        Programmi = 2,  // the applications folder (the desktop's "Programs")
        Documenti = 5,
        Preferiti = 6,  // none on this desktop
        AvvioAutomatico = 7,
        MenuAvvio = 11, // the applications folder as well
    };

    // True with the folder's path (no trailing separator) in `percorso`; false, `percorso`
    // unchanged, for a folder this desktop does not have.
    bool GetSystemFolderPath(qint32 finestra, qint32 cartella, QString &percorso) const;

    // Writes the entry `fileCollegamento` (replacing one of the same name) that starts
    // `destinazione` with `argomenti` (one argument; empty: none) in `cartellaLavoro`, with the
    // icon `fileIcona`. The entry's name is the link file's name without ".desktop". False,
    // nothing written, with an empty link path or target, or when the file cannot be written.
    // The icon index and the show command have no meaning here and are ignored.
    bool CreateShellLink(const QString &fileCollegamento, const QString &destinazione, const QString &cartellaLavoro,
                         const QString &argomenti, const QString &fileIcona, qint32 indiceIcona = 0,
                         qint32 comandoMostra = 5) const;
};

// The program's icon, shipped beside it (fs::elenco::Icona): the picture of the shortcuts that
// start it, which take its path from here.
extern const fs::FileDelProgramma kIconaProgramma;

// A bare file name made from `nome`: "/" and the characters no file name should hold become
// "_", leading dots and blanks are dropped; "_" when nothing is left.
QString NomeFileSicuro(const QString &nome);

// One argument of an Exec line, quoted by the desktop entry rules when it needs it.
QString ArgomentoExec(const QString &argomento);

} // namespace qvr
