/*
 * Unscrambles a grade or roster file into text and tells whether that text looks whole. The key
 * depends on the file's own name, so a copy under another name is read with another key. The
 * checks work on text that is already unscrambled, and the line count relies on CR LF endings, so
 * TestoConRigheCrLf belongs before ContaRigheGiocatori. The Motivo functions supply the reason
 * that MessaggioFileIncompleto sets into its sentence.
 */
#include "matchday/archive/FileKrv.h"

#include "common/Scrambler.h"
#include "common/settings/ImpostazioniInternet.h"
#include "matchday/archive/CampiRiga.h"
#include "platform/codec/Cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace qvr {

ChiaviFileKrv ChiaviFileKrv::da(const ImpostazioniDownload &download)
{
    return {download.ChiaveVoti, download.ChiaveVotiAlternativa, download.ChiaveRose};
}

ChiaviFileKrv ChiaviFileKrv::predefinite()
{
    return {ImpostazioniDownload::kChiaveVoti, ImpostazioniDownload::kChiaveVotiAlternativa,
            ImpostazioniDownload::kChiaveRose};
}

QString ChiaveFileKrv(const QString &pezzo, const QString &nomeFile)
{
    // Only the name is normalised, the piece goes in as stored: "voti05a.krv" and "VOTI05A.KRV"
    // give the same key.
    return pezzo + nomeFile.trimmed().toUpper();
}

std::optional<QString> LeggiFileKrv(const QString &percorso, const QString &pezzoChiave)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray byte = file.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a partial
    // read from a complete one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // The bytes are unscrambled as stored, then read as the text they hold.
    const QString chiave = ChiaveFileKrv(pezzoChiave, QFileInfo(percorso).fileName());
    return codec::fromUtf8OrCp1252(CifraXorByte(chiave, byte));
}

bool TestoConRigheCrLf(const QString &testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        // A CR in last place passes because nothing follows it: "a\r" is accepted, "a\rb" is not.
        if (testo.at(i) == u'\r' && i + 1 < testo.size() && testo.at(i + 1) != u'\n')
            return false;
        // The test for i == 0 comes first so that at(i - 1) stays inside the text.
        if (testo.at(i) == u'\n' && (i == 0 || testo.at(i - 1) != u'\r'))
            return false;
    }
    return true;
}

bool TestoKrvChiuso(const QString &testo, bool rigaDiChiusura)
{
    // Empty text fails in both cases. "x\r\n" passes as a roster file but not as a grade file.
    return testo.endsWith(rigaDiChiusura ? QLatin1String("\r\n\r\n") : QLatin1String("\r\n"));
}

int ContaRigheGiocatori(const QString &testo)
{
    int giocatori = 0;
    qsizetype inizio = 0;
    // The next line starts at cr + 2, past the LF. Text after the last CR is never counted: in
    // "12\tA\r\n;x\r\n0\tB\r\n7" only the line of code 12 counts.
    for (qsizetype cr = testo.indexOf(u'\r'); cr >= 0; inizio = cr + 2, cr = testo.indexOf(u'\r', inizio)) {
        const QStringView riga = QStringView(testo).mid(inizio, cr - inizio);
        if (riga.startsWith(u';'))
            continue;
        // Without a TAB the whole line is tested as the code.
        const qsizetype tab = riga.indexOf(u'\t');
        const auto codice = InteroInIntervallo(riga.left(tab < 0 ? riga.size() : tab), 1,
                                               std::numeric_limits<qint32>::max());
        if (codice)
            ++giocatori;
    }
    return giocatori;
}

bool PochiGiocatori(int nelFile, int inArchivio)
{
    // Exactly half is still enough: 10 of 20 gives 20 < 20, false, while 9 gives 18 < 20, true.
    // The wider type keeps the doubling from overflowing.
    return qint64(nelFile) * 2 < inArchivio;
}

QString MessaggioFileIncompleto(const QStringList &file, const QString &motivo)
{
    // Three names read "A, B e C"; an empty list gives an empty name.
    const QString nomi = file.size() > 1 ? file.mid(0, file.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ")
                                               + file.last()
                                         : file.value(0);
    // The reason must bring its own full stop, since another sentence follows it. Both texts go in
    // through one arg call, so a "%2" inside a file name is not replaced.
    return (file.size() > 1 ? QStringLiteral("I file %1 sembrano incompleti: %2 Non è stato importato nulla.")
                            : QStringLiteral("Il file %1 sembra incompleto: %2 Non è stato importato nulla."))
        .arg(nomi, motivo);
}

QString MotivoSenzaACapoFinale(int file)
{
    return file > 1 ? QStringLiteral("la loro ultima riga non termina con un a capo, come accade a un file interrotto "
                                     "durante lo scaricamento o la copia.")
                    : QStringLiteral("la sua ultima riga non termina con un a capo, come accade a un file interrotto "
                                     "durante lo scaricamento o la copia.");
}

QString MotivoPochiGiocatori(int file, int nelFile, int inArchivio, int giornata)
{
    return QStringLiteral("%1 %2 giocatori, mentre l'Archivio Giocatori ne ha %3 nelle squadre di Serie A alla giornata %4.")
        .arg(file > 1 ? QStringLiteral("elencano") : QStringLiteral("elenca"))
        .arg(nelFile)
        .arg(inArchivio)
        .arg(giornata);
}

QString NomeFileVoti(int realeGiornata, QChar serie)
{
    // The width of 2 is a minimum: 5 becomes "05" and 12 stays "12".
    return QStringLiteral("VOTI") + QStringLiteral("%1").arg(realeGiornata, 2, 10, QLatin1Char('0')) + serie
        + QStringLiteral(".KRV");
}

QString NomeFileRose(int giornata)
{
    return QStringLiteral("ROSE") + QStringLiteral("%1").arg(giornata, 2, 10, QLatin1Char('0')) + QStringLiteral(".KRV");
}

} // namespace qvr
