/*
 * Finds the encoder, runs it on a WAV and waits for it, then judges the result by the exit code
 * and by the file it left. Exactly one of the two files is meant to remain: the WAV is deleted
 * after a good MP3, the MP3 after a failure.
 */
#include "messaging/CodificaMP3.h"

#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kLame{"lame", "the MP3 encoder, when one lies beside the program (ProgrammaLame, "
                                        "messaging/CodificaMP3.cpp)"};

} // namespace THIS_FILE
} // namespace

QStringList ArgomentiMP3(const QString &rigaDiComando, const QString &wav, const QString &mp3)
{
    // Splitting before the replacement keeps a path with spaces in one piece: "-V2 %wav% %mp3%"
    // gives three arguments even for "/tmp/my voice.wav".
    QStringList argomenti = QProcess::splitCommand(rigaDiComando);
    for (QString &a : argomenti) {
        a.replace(QStringLiteral("%wav%"), wav, Qt::CaseInsensitive);
        a.replace(QStringLiteral("%mp3%"), mp3, Qt::CaseInsensitive);
    }
    return argomenti;
}

QString PercorsoMP3(const QString &wav)
{
    // The extension is assumed to be a dot and three characters: "/tmp/voce.wav" gives
    // "/tmp/voce.mp3". The minimum keeps chopped() within the length of a shorter path, which it
    // requires.
    return wav.trimmed().chopped(qMin<qsizetype>(4, wav.trimmed().size())) + QStringLiteral(".mp3");
}

QString ProgrammaLame(const QString &cartellaProgramma)
{
    const QString locale = THIS_FILE::kLame.in(cartellaProgramma);
    // A local copy without execute permission is passed over, and the search goes on to PATH.
    if (!cartellaProgramma.isEmpty() && QFileInfo(locale).isExecutable())
        return locale;
    return shell::programExists(QStringLiteral("lame")) ? QStringLiteral("lame") : QString();
}

EsitoCodifica CodificaMP3(const QString &wav, const QString &rigaDiComando, const QString &cartellaProgramma)
{
    EsitoCodifica esito;
    const QString programma = ProgrammaLame(cartellaProgramma);
    if (programma.isEmpty()) {
        esito.errore = QStringLiteral("Il codificatore MP3 (lame) non è stato trovato.");
        return esito;
    }
    const QString mp3 = PercorsoMP3(wav);
    // An MP3 left from an earlier run has to go first, or the checks on the file below could
    // accept it as the new one.
    QFile::remove(mp3);
    const shell::RunResult r = shell::runAndWait(programma, ArgomentiMP3(rigaDiComando, wav, mp3));
    // A zero exit code alone is not enough: the MP3 must also exist and hold something, because
    // success leads to deleting the recording.
    if (!r.started || !r.finished || r.exitCode != 0 || !QFileInfo(mp3).isFile() || QFileInfo(mp3).size() == 0) {
        QFile::remove(mp3);
        esito.errore = r.error.isEmpty() ? QStringLiteral("Il codificatore MP3 (lame) non è riuscito a codificare il "
                                                          "messaggio (codice %1).")
                                               .arg(r.exitCode)
                                         : r.error;
        return esito;
    }
    QFile::remove(wav);
    esito.riuscita = true;
    esito.mp3 = mp3;
    return esito;
}

} // namespace qvr
