#pragma once
// "Backup.INI" in the backup folder: the checksum each league or archive file had when a
// backup last compressed it, so the next backup can reuse the stored copy of an unchanged
// file. One section "Backup", one key per file name (with extension, without folder), whose
// value is the file's MD5 checksum. Keys are never removed. Each dated backup folder holds a
// file of the same name and form, the record of its own archives: one key per archive's name
// ("Lega.qvr-[z].bkp"), the checksum of the file it holds, and sections of what the backup
// proved (exchange/backup/RegistroCartella.h). The backup job is the only user.
#include "common/settings/ValoreOpzione.h"

#include <QList>
#include <QString>

#include <utility>

namespace qvr {

// The value of `chiave` (trimmed), or the number 0 when the key is missing or empty, so that
// it never equals a checksum. `cartella` is the backup folder, with or without a trailing
// separator.
ValoreOpzione LeggiValoreBackupIni(const QString &cartella, const QString &chiave);

// Writes the value's text (trimmed) under the trimmed key, creating the file and the section
// when missing. False when the file cannot be written; the next backup then simply
// compresses that file again.
bool ScriviValoreBackupIni(const QString &cartella, const QString &chiave, const ValoreOpzione &valore);
// Several keys so, the file written once (not at all when the list is empty).
bool ScriviValoriBackupIni(const QString &cartella, const QList<std::pair<QString, ValoreOpzione>> &valori);

// A section of a dated folder's record besides "Backup", for what the backup alone reads
// (see exchange/backup/RegistroCartella.h).
struct SezioneBackupIni
{
    QString nome;
    QList<std::pair<QString, QString>> valori;
};
// The keys of the section `sezione` with their values, trimmed as LeggiValoreBackupIni trims
// them, in the file's order; empty when the file or the section is missing.
QList<std::pair<QString, QString>> LeggiSezioneBackupIni(const QString &cartella, const QString &sezione);
// The keys of several sections, the file written once (not at all when they are empty).
bool ScriviSezioniBackupIni(const QString &cartella, const QList<SezioneBackupIni> &sezioni);

} // namespace qvr
