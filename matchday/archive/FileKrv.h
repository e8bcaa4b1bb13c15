#pragma once
// The scrambled files of the partner portal: grade files ("VOTI" + matchday + series +
// ".KRV") and roster files ("ROSE" + matchday + ".KRV"). A file's bytes are scrambled as a
// whole by the program's cyclic scrambler with a key made of a stored piece followed by the
// file's name (trimmed, upper-cased); once unscrambled the bytes are Windows-1252 text (UTF-8
// from newer tools) whose lines end with CR LF.
#include <QString>
#include <QStringList>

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
// Text after the last line break is allowed (the readers never read it), a CR at the very end
// too: what a file cut inside a line break ends with, which TestoKrvChiuso tells.
bool TestoConRigheCrLf(const QString &testo);

// ---- Files cut short
// A file broken off while it was downloaded or copied would otherwise be read as a complete
// one that lacks its last players: the imports would give them no grade and offer to move
// them out of their teams. These tell such a file apart before anything is written.

// True when the text closes as the portal closes its files: its last line with CR LF and, for
// a grade file (`rigaDiChiusura`), one more CR LF after it, the two characters the grade
// import drops.
bool TestoKrvChiuso(const QString &testo, bool rigaDiChiusura);
// The player lines of a text: lines closed by a CR that are not comments and whose code is a
// whole number above 0.
int ContaRigheGiocatori(const QString &testo);
// True when the players of a file fall far below those the archive holds in real teams on
// the matchday: under half of them.
bool PochiGiocatori(int nelFile, int inArchivio);
// "Il file X sembra incompleto: <motivo> Non è stato importato nulla." ("I file X e Y sembrano
// incompleti: ..." for the joined files of a grade import).
QString MessaggioFileIncompleto(const QStringList &file, const QString &motivo);
QString MotivoSenzaACapoFinale(int file);
QString MotivoPochiGiocatori(int file, int nelFile, int inArchivio, int giornata);

// The grade file of a real matchday and series letter: "VOTI05A.KRV", "VOTI12C.KRV".
QString NomeFileVoti(int realeGiornata, QChar serie);
// The roster file of a matchday: "ROSE05.KRV", "ROSE100.KRV".
QString NomeFileRose(int giornata);

} // namespace qvr
