#pragma once
// The open league: the league database core that every storage layer, window and job works
// through.
//
// One object, owned by the application context (tests build their own), holds what the
// program keeps about the league it has open:
//   - the four database handles on the default workspace: the league file and the player
//     archive for the query layers, and the record layers' own handle on each file;
//   - the two paths the last opening was given, the league list of the DATA folder and the
//     current league's identity (name, file, list position, season);
//   - the nested transactions of the default workspace and the shared database error report;
//   - the process-wide flags the opening reads or sets (forced conversion, rounding).
// Nothing of it is global. Its procedures keep the names the rest of the program calls them
// by; they are spread over several source files by task (handles and transactions here, the
// current league in CurrentLeague.cpp, and so on). The opening of a league file and its
// openers of the league list, the making of a new one and the refresh of the copies of other
// leagues call the storage layers above this folder (settings, schema, archive, teams), so they
// lie above them too, in db/opening/, as procedures that take this object
// (db/opening/LeagueOpening.h, CurrentLeagueOpening.h, NewLeague.h, OtherLeagueCaches.h).
//
// All of it runs on the one user-interface thread.
#include "db/core/LeagueList.h"
#include "db/core/LeagueServices.h"
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>

namespace qvr {

class CartellaDati;
struct Opzioni;

namespace ui {
class Ui;
}

class LeagueDb
{
public:
    // The engine, the data folder, the options and the ui service belong to the application
    // context and outlive this object.
    LeagueDb(dao::DBEngine &engine, const CartellaDati &cartellaDati, const Opzioni &opzioni, ui::Ui &ui);
    // Closes the league, rolling back the levels still open.
    ~LeagueDb();
    LeagueDb(const LeagueDb &) = delete;
    LeagueDb &operator=(const LeagueDb &) = delete;

    dao::DBEngine &engine() const { return m_engine; }
    const CartellaDati &cartellaDati() const { return m_cartellaDati; }
    const Opzioni &opzioni() const { return m_opzioni; }
    ui::Ui &ui() const { return m_ui; }

    // What the neighbouring subsystems plug into the opening and closing (LeagueServices.h).
    ServiziApertura &servizi() { return m_servizi; }

    // ---------------------------------------------------------------- the four handles
    // The query layers' handles: set by the opening (CaricaLega), open until the league is closed.
    dao::Database &leagueHandle() { return m_dbLega; }
    dao::Database &archiveHandle() { return m_dbArchivio; }
    // The record layers' own handles on the same two files. A record procedure called while
    // its handle is closed fails into GestisciErroreDB.
    dao::Database &leagueRecordHandle() { return m_dbLegaRecord; }
    dao::Database &archiveRecordHandle() { return m_dbArchivioRecord; }

    // The two paths the last opening was given, trimmed ("data\" and the file name).
    const QString &percorsoArchivioAperto() const { return m_percorsoArchivio; }
    const QString &percorsoLegaAperto() const { return m_percorsoLega; }

    // Open, close, suspend and reopen the record layers' handles. None handles a failure:
    // a missing file or a current-league position outside the list reaches the caller.
    void ApriDBArchivio(const QString &percorso);
    void ChiudiDBArchivio();
    void SospendiDBArchivio();
    void RiapriDBArchivio();
    void ApriDBLega(const QString &percorso);
    void ChiudiDBLega();
    void SospendiDBLega();
    void RiapriDBLega();

    // ---------------------------------------------------------------- nested transactions
    // At most five levels on the default workspace. Callers pair each IniziaTransazione with
    // exactly one ConfermaTransazione or AnnullaTransazione, and each of the two ends its
    // level whatever the engine meets:
    //   - a begin refused at five open levels (or failed in the engine) is remembered, and
    //     the matching commit or rollback does nothing, so it never ends another level;
    //   - a level whose work GestisciErroreDB has undone stays open and is marked failed:
    //     what is written afterwards goes into it, and its commit rolls it back;
    //   - on a full disk or an I/O error the engine may end the whole transaction itself
    //     (dao::Workspace::TransactionEnded): every open level is then failed, nothing more
    //     is written until the outermost ends, and each commit rolls back;
    //   - a commit the engine refuses (the files could not be written) rolls its level back
    //     and shows the error report's box, without undoing a further level.
    // ConfermaTransazione returns false when the level's work is lost (failed, ended or
    // refused); AnnullaTransazione never fails, so a destructor may call it.
    void IniziaTransazione();
    bool ConfermaTransazione();
    void AnnullaTransazione();
    // The number of levels open (0 to 5).
    int ProfonditaTransazioni() const { return int(m_livelli.size()); }
    // True when the innermost open level is marked failed, or the engine ended the transaction.
    bool LivelloInternoFallito() const;
    // Work whose rows must stay whatever the owners of the open levels decide afterwards (the
    // record of a mail that has gone): it runs at once when no level is open, otherwise right
    // after the outermost level has ended, committed or rolled back, or as the league closes.
    // Jobs run in the order given and report their own failures; they must not throw.
    void DopoLeTransazioni(std::function<void()> lavoro);

    // A transaction on the separate workspace "wks", which serves another league's files;
    // it is not counted. The workspace is made on first use, with no log-in.
    dao::Workspace WorkspaceSeparato();
    void IniziaTransazioneSeparata();
    void AnnullaTransazioneSeparata();

    // ---------------------------------------------------------------- the error report
    // Shows "Errore numero N (description) nel modulo S alla linea L." and the advice that
    // the last operation was undone, in a box titled "Errore rilevato"; then undoes the work
    // of the innermost open level, which stays open and marked failed (see above). Never
    // fails, never raises: the caller goes on to its own clean-up and default result.
    void GestisciErroreDB(const QString &numero, const QString &descrizione, const QString &sorgente,
                          const QString &linea);
    void GestisciErroreDB(qint64 numero, const QString &descrizione, const QString &sorgente, qint64 linea);
    void GestisciErroreDB(const dao::DaoError &errore, const QString &sorgente, qint64 linea = 0);
    // The box of the error report alone, for a failure whose level is already over.
    void MostraErroreDB(const dao::DaoError &errore, const QString &sorgente, qint64 linea = 0);
    // What a window's catch of every exception says: an engine error (a dao::DaoError is a
    // std::exception) goes to GestisciErroreDB; any other is shown by its own text, in a box.
    void GestisciEccezione(const std::exception &errore, const QString &sorgente);

    // ---------------------------------------------------------------- the league list
    // Positions 1 to n hold the leagues; position 0 is the empty entry of no league.
    const QList<InfoLega> &ElencoLeghe() const { return m_elencoLeghe; }
    // Rebuilds the list from the league files of DATA; unreadable files are reported and
    // left out.
    void CaricaElencoLeghe();
    // The last position whose league file equals `fileLega` ("data\" and the name), both
    // trimmed and ignoring case; 0 (the empty entry) when none does.
    qint16 posizioneDelFile(const QString &fileLega) const;

    // ---------------------------------------------------------------- the current league
    // IndiceLegaCorrente is 0 at start and -1 after a close; below 1 no league is open.
    const QString &NomeLegaCorrente() const { return m_nomeLegaCorrente; }
    const QString &FileLegaCorrente() const { return m_fileLegaCorrente; }
    qint16 IndiceLegaCorrente() const { return m_indiceLegaCorrente; }
    qint16 StagioneLegaCorrente() const { return m_stagioneLegaCorrente; }
    bool RipristinoFinestreInCorso() const { return m_ripristinoFinestre; }
    // The state of the current league's files now (dao::FileStamp of the league file and of
    // its archive): what is kept from the files between two openings (the saved views) holds
    // only while they are in the state it was taken from (db/core/StatoFileViste.h).
    QByteArray statoFileLegaCorrente() const { return statoFile(legaCorrente()); }
    // Whether the opening of the current league found both files as their last clean close
    // left them, so that they were spared the full check: a file that was not (a program
    // ended while it was open, another program wrote it, a damage was found in it) may hold
    // anything, whatever its state says.
    bool fileFidatiAllApertura() const { return m_fileFidatiAllApertura; }
    bool legaAperta() const { return m_indiceLegaCorrente >= 1; }
    // The start-up and the league settings window name a league file before it is opened.
    void setFileLegaCorrente(const QString &file) { m_fileLegaCorrente = file; }
    // The entry of the current league (the empty entry when none is open).
    const InfoLega &legaCorrente() const;
    // The openers of the list (db/opening/CurrentLeagueOpening.h) make the entry at `posizione`,
    // whose files the opening has opened, the current league.
    void rendiCorrente(qint16 posizione);
    // Reopens the views saved for the current league (the slot CaricaStatoFinestre), with
    // RipristinoFinestreInCorso true meanwhile.
    void ripristinaFinestre();

    // Holding Shift+Ctrl+Alt while choosing the league: every versioned upgrade step runs
    // whatever the stored versions, after both files are copied beside themselves.
    bool ConversioneForzata = false;
    // The league setting Approssima, read by the opening; Arrotonda3Decimali takes it.
    bool ApprossimaLega = false;

    // ---------------------------------------------------------------- the opening's steps
    // What the opening (CaricaLega, db/opening/LeagueOpening.h) changes here. It begins by
    // rolling back every level still open and keeping the two paths it was given, trimmed; the
    // files are not trusted until it has checked them.
    void iniziaApertura(const QString &percorsoArchivio, const QString &percorsoLega);
    // The query layers' handles on the two files of the opening, the archive's first: a league
    // file that cannot be opened leaves the archive's handle set.
    void apriFileDellApertura();
    void setFileFidatiAllApertura(bool fidati) { m_fileFidatiAllApertura = fidati; }
    // The default workspace, on which the league's files are open.
    dao::Workspace workspace() const { return m_engine.Workspaces(0); }

    // True when the league file and the archive of the matching entry are both in DATA.
    bool VerificaFileLega(const QString &fileLega);
    // Makes the download folder of an archive year (CartellaDati::cartellaDownload) when it
    // is missing: an opened or new league has it before its first download or grade import,
    // so the user can put the portal's files there by hand.
    void PreparaCartellaDownload(qint16 annoArchivio) const;
    // Saves the views when the option asks, closes the league and the views, clears the
    // current league and disables the league commands. Harmless with no league open.
    void ChiudiLegaCorrente();
    // Rolls back every level still open and closes the four handles.
    void ChiudiLega();

    // ---------------------------------------------------------------- compaction and release
    // Callers have a league open and no level open.
    void CompattaArchivio();
    void CompattaLega();
    // Release a file around a copy of it; the matching reopening restores the handles (and
    // does nothing while no league is open).
    void ChiudiArchivioTemporaneo();
    void RiapriArchivio();
    void ChiudiLegaTemporanea();
    void RiapriLega();

    // ---------------------------------------------------------------- SQL and relinking
    // Runs an action statement on the league file (`suLega` true) or the archive; the
    // statement's failure reaches the caller.
    void EseguiSQL(const QString &sql, bool suLega);
    // Replaces every link of the league file with links to the tables of the archive its
    // settings name. The path is "data\" and the file name. The archive's tables are read
    // from `archivioDaLeggere` when given (a file that is to take the archive's place), else
    // from the archive in DATA.
    void RicollegaArchivioLega(const QString &fileLega, const QString &archivioDaLeggere = {});

private:
    struct Livello
    {
        bool fallito = false;
    };

    QByteArray statoFile(const InfoLega &voce) const;
    dao::Database apriSulWorkspace(const QString &percorso);
    // Compacts a file of the open league once no handle of the workspace holds it.
    void compattaSeRilasciato(const QString &percorso);
    void annullaLavoroLivelloInterno();
    // Once the engine has ended the transaction, no open level holds anything of its work.
    void segnaFallitiSeTransazioneFinita();
    void annullaTuttiILivelli();
    void eseguiLavoriDopoLeTransazioni();
    // What the workspace says of a file a statement found damaged (dao::Workspace::OnDamagedRead).
    void fileDanneggiatoInLettura(const QString &file);

    dao::DBEngine &m_engine;
    const CartellaDati &m_cartellaDati;
    const Opzioni &m_opzioni;
    ui::Ui &m_ui;
    ServiziApertura m_servizi;

    dao::Database m_dbLega;
    dao::Database m_dbArchivio;
    dao::Database m_dbLegaRecord;
    dao::Database m_dbArchivioRecord;
    QString m_percorsoArchivio;
    QString m_percorsoLega;

    QList<Livello> m_livelli;
    int m_iniziRifiutati = 0;
    QList<std::function<void()>> m_lavoriDopoLeTransazioni;

    QList<InfoLega> m_elencoLeghe{InfoLega{}};
    QString m_nomeLegaCorrente;
    QString m_fileLegaCorrente;
    qint16 m_indiceLegaCorrente = 0;
    qint16 m_stagioneLegaCorrente = 0;
    bool m_ripristinoFinestre = false;
    bool m_fileFidatiAllApertura = false;
};

} // namespace qvr
