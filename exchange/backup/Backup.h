#pragma once
// Backups of every league file (".qvr") and player archive (".qva") of DATA into a dated
// folder "QVRBKP<yyyyMMddhhmm>" of the backup folder, each file compressed on its own
// ("<name>-[l].bkp" a 7z archive, "<name>-[z].bkp" a zlib file). Each dated folder keeps its
// own record, "Backup.INI" (RegistroCartella.h), of the file each of its archives holds and of
// what it proved: a file whose digest is the one the newest earlier backup's record gives for
// its archive is copied from there instead of being compressed again, once the copy proves to
// give the file back: the very archive the record knows to give it back (by its own digest),
// or, expanded as the restore expands it, the file itself (else it is compressed anew: a
// record may name other bytes, a disk may change a byte of an archive). A folder without a
// record (made by an older version) is restored as any other, and never copied from. The
// backup folder's "Backup.INI" gets, as before, the digest of each file compressed anew. The
// backup folder keeps `BackupLivelli` dated folders.
//
// Each file is backed up as at its last commit: a commit cut short, its journal beside the
// file, is rolled back first, and the commits another tool left in a WAL beside it are taken
// into a copy of it (DATA's file and WAL stay as they are); a file that cannot be brought to its
// last commit is named and the backup stops, the earlier ones kept. Each file whose bytes (as
// at its last commit) are not those the previous backup found whole is checked by SQLite's
// full check, which reads every page and compares every index entry with its row: a damage
// that an opening trusting a clean close does not read is said to the user at once, and the
// file loses that trust, so its next opening checks it in full. The file is backed up as it
// is, and checked again by every backup until its bytes are whole.
//
// A backup is made in "~QVRBKP<...>", its record beside its files, and takes its dated name
// only once all of them are on the disk: a backup stopped at any moment (even killed, or cut
// by a power failure) leaves the earlier ones whole and usable, never a folder whose record
// names other bytes than its archives hold, and the next one removes what it left.
// The open league is closed for the duration, so that no file is read while it is written.
#include "exchange/lega/Avanzamento.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {

class Compressione;
class LeagueDb;

namespace backup {

inline const QString kPrefissoCartella = QStringLiteral("QVRBKP");

// "QVRBKP" and the date and time to the minute.
QString NomeCartellaBackup(const QDateTime &momento);
// The dated folders of a backup folder, oldest first (their names sort by time).
QStringList CartelleBackup(const QString &cartellaBackup);
// The choice list's text of a dated folder: "Data: dd/MM/yyyy Ora: hh:mm".
QString TestoCartellaBackup(const QString &nomeCartella);
// The date ("dd/MM/yyyy") and the time ("hh:mm") a dated folder's name carries.
QString DataCartellaBackup(const QString &nomeCartella);
QString OraCartellaBackup(const QString &nomeCartella);
// The backup folder of the options (trailing separator removed), or the data folder's
// "AUTOBKP" when the option is empty.
QString CartellaBackupOpzioni(const LeagueDb &db);

class Backup
{
public:
    Backup(LeagueDb &db, const Compressione &compressione);

    // Runs one backup; failures are told to the user. True when the new dated folder is
    // complete.
    bool EseguiBackup(const esportazione::Avanzamento &avanzamento = {});

    // The clock that names the dated folder (tests set their own).
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTime(); };
    // How many files were compressed anew by the last run (the rest were copied).
    int compressi = 0;
    // The dated folder the last complete run wrote; empty after a failed one.
    QString cartellaFatta;

private:
    // Takes the oldest dated folders out of `cartelle` down to the levels, and removes them,
    // but for the newest folder that holds a file of DATA (`files`) whole: while the file may be
    // damaged it is kept, and given back with the files it is kept for.
    QMap<QString, QStringList> ruota(const QString &cartella, QStringList &cartelle, const QStringList &files);
    // Removes the dated folder `nome`, saying what could not be removed.
    void togli(const QString &cartella, const QString &nome);

    LeagueDb &m_db;
    const Compressione &m_compressione;
};

class Restore
{
public:
    Restore(LeagueDb &db, const Compressione &compressione);

    // Asks for confirmation, offers the dated folders through `scelta` (their texts, oldest
    // first; it answers the chosen position or -1), then puts the chosen backup's league
    // files and archives in place of those of DATA. Everything is expanded into a work
    // folder first: a file that fails leaves DATA as it was and is named to the user. The
    // swap that follows is journalled: a program killed during it finds it finished at its
    // next start (RecuperaLavoriInterrotti). True when DATA now holds the backup.
    bool EseguiRestore(const std::function<int(const QStringList &voci)> &scelta,
                       const esportazione::Avanzamento &avanzamento = {});

    // Called before each move of the swap with its number, from 0, and once after the last
    // (the tests kill the program there).
    std::function<void(int spostamento)> primaDiSpostare;

private:
    LeagueDb &m_db;
    const Compressione &m_compressione;
};

// The name a backed-up file restores to, by the last "-[l]." or "-[z]." in it: the 7z kind
// (`setteZip`) restores the name stored in the archive; the zlib kinds the name without
// "-[z].bkp" or ".bkp". nullopt for a name that restores no league file or archive.
std::optional<QString> NomeRipristinato(const QString &nomeBackup, bool &setteZip);

} // namespace backup
} // namespace qvr
