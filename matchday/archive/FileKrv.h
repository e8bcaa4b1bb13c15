#pragma once
// The scrambled files of the partner portal: grade files ("VOTI" + matchday + series +
// ".KRV") and roster files ("ROSE" + matchday + ".KRV"). A file's bytes are scrambled as a
// whole by the program's cyclic scrambler with a key made of a stored piece followed by the
// file's name (trimmed, upper-cased); once unscrambled the bytes are Windows-1252 text whose
// lines end with CR LF.
#include <QString>

#include <optional>

namespace qvr {

struct ImpostazioniDownload;

// The three stored key pieces (Inet.INI, section "Download").
struct ChiaviFileKrv
{
    QString voti;              // grade files
    QString votiAlternativa;   // grade files, when the user holds Shift on an import
    QString rose;              // roster files

    static ChiaviFileKrv da(const ImpostazioniDownload &download);
    // The pieces the program ships with.
    static ChiaviFileKrv predefinite();
};

// The key of a file: the piece followed by the file name, trimmed and upper-cased.
QString ChiaveFileKrv(const QString &pezzo, const QString &nomeFile);

// The unscrambled text of the file at `percorso` (its bare name builds the key); nullopt when
// the file cannot be read.
std::optional<QString> LeggiFileKrv(const QString &percorso, const QString &pezzoChiave);

// True when the lines of the text end with CR LF: no CR without its LF, no LF without its CR.
// Text after the last line break is allowed (the readers never read it).
bool TestoConRigheCrLf(const QString &testo);

// The grade file of a real matchday and series letter: "VOTI05A.KRV", "VOTI12C.KRV".
QString NomeFileVoti(int realeGiornata, QChar serie);
// The roster file of a matchday: "ROSE05.KRV", "ROSE100.KRV".
QString NomeFileRose(int giornata);

} // namespace qvr
