#pragma once
// Encoding a voice message to MP3 with the outside encoder "lame": the program folder's copy
// first, else the one on PATH. The option MP3CommandLine is split as a command line into
// arguments, and "%wav%" and "%mp3%" (any letter case) are replaced inside each argument, so
// no path can change the command; nothing goes through a shell.
#include <QString>
#include <QStringList>

namespace qvr {

// The encoder's arguments for these two paths.
QStringList ArgomentiMP3(const QString &rigaDiComando, const QString &wav, const QString &mp3);
// The MP3 path beside the WAV: the trimmed path less its last four characters, ".mp3".
QString PercorsoMP3(const QString &wav);
// The encoder to start: the program folder's "lame", else "lame" on PATH; empty when neither.
QString ProgrammaLame(const QString &cartellaProgramma);

struct EsitoCodifica
{
    bool riuscita = false;
    QString mp3;    // the MP3 made
    QString errore; // why it was not made
};

// Encodes `wav` beside itself; on success the WAV is deleted. On a failure the WAV stays and
// no half-made MP3 is left.
EsitoCodifica CodificaMP3(const QString &wav, const QString &rigaDiComando, const QString &cartellaProgramma);

} // namespace qvr
