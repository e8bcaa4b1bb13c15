#include "common/settings/BackupIni.h"

#include "common/settings/CartellaDati.h"
#include "platform/fs/FileNames.h"
#include "platform/ini/IniFile.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kSezione = QStringLiteral("Backup");

ini::IniFile fileBackup(const QString &cartella)
{
    return ini::IniFile(fs::resolvePath(cartella, nomi::FileBackup));
}

} // namespace THIS_FILE
} // namespace

ValoreOpzione LeggiValoreBackupIni(const QString &cartella, const QString &chiave)
{
    QString testo = THIS_FILE::fileBackup(cartella).readString(THIS_FILE::kSezione, chiave.trimmed());
    if (const qsizetype nul = testo.indexOf(QChar(0)); nul >= 0)
        testo.truncate(nul);
    testo = testo.trimmed();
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
    ini::IniFile file = THIS_FILE::fileBackup(cartella);
    ini::IniHold tenuto(file);
    for (const auto &[chiave, valore] : valori)
        file.writeString(THIS_FILE::kSezione, chiave.trimmed(), valore.comeTesto().trimmed());
    return tenuto.release();
}

} // namespace qvr
