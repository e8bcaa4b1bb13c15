/*
 * Reads and writes the backup folder's INI file, opening it anew for each call. The writing
 * functions all end in ScriviSezioniBackupIni, which does the trimming and the single write; both
 * readers clean values through pulito().
 */
#include "common/settings/BackupIni.h"

#include "common/settings/CartellaDati.h"
#include "platform/fs/FileNames.h"
#include "platform/ini/IniFile.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kSezione = QStringLiteral("Backup");

// Every access goes through here, so readers and writers resolve the same path.
ini::IniFile fileBackup(const QString &cartella)
{
    return ini::IniFile(fs::resolvePath(cartella, nomi::FileBackup));
}

// A value as far as a NUL, trimmed.
QString pulito(QString testo)
{
    // The cut comes before the trim: "ab", a space, a NUL and "cd" give "ab", whereas trimming
    // first would leave the space before the NUL.
    if (const qsizetype nul = testo.indexOf(QChar(0)); nul >= 0)
        testo.truncate(nul);
    return testo.trimmed();
}

} // namespace THIS_FILE
} // namespace

ValoreOpzione LeggiValoreBackupIni(const QString &cartella, const QString &chiave)
{
    const QString testo =
        THIS_FILE::pulito(THIS_FILE::fileBackup(cartella).readString(THIS_FILE::kSezione, chiave.trimmed()));
    // Tested after cleaning, so a value of blanks alone also counts as missing.
    if (testo.isEmpty())
        return ValoreOpzione::intero(0);
    return ValoreOpzione::testo(testo);
}

bool ScriviValoreBackupIni(const QString &cartella, const QString &chiave, const ValoreOpzione &valore)
{
    return ScriviValoriBackupIni(cartella, {{chiave, valore}});
}

bool ScriviValoriBackupIni(const QString &cartella, const QList<std::pair<QString, ValoreOpzione>> &valori)
{
    SezioneBackupIni sezione{THIS_FILE::kSezione, {}};
    for (const auto &[chiave, valore] : valori)
        sezione.valori.append({chiave, valore.comeTesto()});
    return ScriviSezioniBackupIni(cartella, {sezione});
}

QList<std::pair<QString, QString>> LeggiSezioneBackupIni(const QString &cartella, const QString &sezione)
{
    QList<std::pair<QString, QString>> valori;
    // Keys are passed on as the file gives them; only the values are cleaned.
    for (const auto &[chiave, valore] : THIS_FILE::fileBackup(cartella).entries(sezione))
        valori.append({chiave, THIS_FILE::pulito(valore)});
    return valori;
}

bool ScriviSezioniBackupIni(const QString &cartella, const QList<SezioneBackupIni> &sezioni)
{
    ini::IniFile file = THIS_FILE::fileBackup(cartella);
    // Holds back the writes of all sections until release(), whose result is the only sign of
    // failure.
    ini::IniHold tenuto(file);
    for (const SezioneBackupIni &sezione : sezioni)
        for (const auto &[chiave, valore] : sezione.valori)
            file.writeString(sezione.nome, chiave.trimmed(), valore.trimmed());
    return tenuto.release();
}

} // namespace qvr
