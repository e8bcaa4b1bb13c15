#pragma once
// The data folder: the one folder that holds all user data (leagues, saved queries,
// downloads, pictures, sites, saved views, backups and the settings files). It is fixed once
// at start and never changes during a run; the application context owns it and hands it down.
#include <QString>

#include <span>

namespace qvr::ui {
class Ui;
}

namespace qvr {

class CartellaDati
{
public:
    CartellaDati() = default;
    // `percorso` is kept with a trailing separator.
    explicit CartellaDati(const QString &percorso);

    // The folder's path, always ending in "/".
    const QString &percorso() const { return m_percorso; }
    bool isEmpty() const { return m_percorso.isEmpty(); }

    // A file or sub-folder of the data folder by its Windows name ("data\Lega.qvr",
    // "Inet.INI"): each part takes the spelling it has on disk, whatever its case.
    QString file(const QString &relativo) const;
    // The download folder of an archive year, "DL\<year>": the portal's files are saved
    // there and the grade import looks for them there.
    QString cartellaDownload(qint16 annoArchivio) const;

private:
    QString m_percorso;
};

// Names of the data folder's files and sub-folders, as the program writes them.
namespace nomi {
inline const QString FileOpzioni = QStringLiteral("QVR.ini");
inline const QString FileOpzioniSviluppo = QStringLiteral("QVR2000.ini");
inline const QString FileInternet = QStringLiteral("Inet.INI");
inline const QString FileBackup = QStringLiteral("Backup.INI");
inline const QString CartellaLeghe = QStringLiteral("DATA");
// The lock the running main program holds on its data folder (IstanzaSingola).
inline const QString FileLockIstanza = QStringLiteral("quorvane.lock");
inline const QString CartellaQuery = QStringLiteral("Query");
// The season continuation's working files in DATA, after the name of the file each is for: the
// copy it works on, and the file of that name set aside while the copy takes its place. The
// suffixes keep them out of every listing of leagues and archives.
inline const QString SuffissoCopiaContinuazione = QStringLiteral(".continuazione");
inline const QString SuffissoDaParteContinuazione = QStringLiteral(".continuazione-precedente");
// The options file's one section, named after the application title.
inline const QString SezioneOpzioni = QStringLiteral("Quorvane 2006");
} // namespace nomi

// What the choice of the data folder depends on, given by the start-up.
struct AmbienteCartellaDati
{
    QString cartellaProgramma;  // the folder of the running program
    QString cartellaDocumenti;  // the user's documents folder; empty when the desktop has none
    bool modoNoDocFolder = false; // "-nodocfolder": keep the data in the program folder

    // The running program's folder and the user's documents folder.
    static AmbienteCartellaDati delProcesso(bool modoNoDocFolder);
};

// Who puts an entry of the first run's copy into the program folder.
enum class OrigineCopiaIniziale {
    FileProgramma, // the build: a row of FileCartellaProgramma() (data/Programma/FileCartellaProgramma.cpp)
    Dimostrativa,  // the build: the demonstration season's generator (data/Dimostrativa/)
    Installazione, // the installer or an earlier version, never the build
};

struct CopiaIniziale
{
    const char *nome;
    OrigineCopiaIniziale origine;
};

// What a new data folder receives from the program folder, in this order: the files, then the
// folders. Each is copied only when the program folder has it.
std::span<const CopiaIniziale> FileCopiaIniziale();
std::span<const CopiaIniziale> CartelleCopiaIniziale();

struct EsitoPreparazione
{
    CartellaDati cartella;
    bool ok = true;
    QString errore; // what failed, for the start-up's report
};

// Installed mode: the program folder with "-nodocfolder", else the folder "Quorvane" of the
// documents folder. A data folder without the options file is new: after a warning box the
// settings files and data folders shipped in the program folder are copied into it. League
// and archive files already in its DATA folder are never overwritten.
EsitoPreparazione PreparaCartellaDati(const AmbienteCartellaDati &ambiente, ui::Ui &ui);

// Development mode (a development project file lies in the program folder): always the
// folder "Dev_Quorvane" of the documents folder, filled the same way without a box; its
// first-run test file is "QVR2000.ini".
EsitoPreparazione PreparaCartellaDatiSviluppo(const AmbienteCartellaDati &ambiente, ui::Ui &ui);

} // namespace qvr
