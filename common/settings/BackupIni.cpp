#include "common/settings/BackupIni.h"

#include "common/settings/CartellaDati.h"
#include "platform/fs/FileNames.h"
#include "platform/ini/IniFile.h"

namespace qvr {

namespace {

const QString kSezione = QStringLiteral("Backup");

ini::IniFile fileBackup(const QString &cartella)
{
    return ini::IniFile(fs::resolvePath(cartella, nomi::FileBackup));
}

} // namespace

ValoreOpzione LeggiValoreBackupIni(const QString &cartella, const QString &chiave)
{
    QString testo = fileBackup(cartella).readString(kSezione, chiave.trimmed());
    if (const qsizetype nul = testo.indexOf(QChar(0)); nul >= 0)
        testo.truncate(nul);
    testo = testo.trimmed();
    if (testo.isEmpty())
        return ValoreOpzione::intero(0);
    return ValoreOpzione::testo(testo);
}

bool ScriviValoreBackupIni(const QString &cartella, const QString &chiave, const ValoreOpzione &valore)
{
    return fileBackup(cartella).writeString(kSezione, chiave.trimmed(), valore.comeTesto().trimmed());
}

} // namespace qvr
