#pragma once
// The continuation of a league into the next season: a new league file made from the old
// one, with a new identifier, the next season and the next year's archive, its rosters,
// line-ups, match sheets, matches, ledger and site settings emptied and its fixtures
// generated again; the new archive made from the old one when it is missing, or given the
// old season's history through the association when it exists.
//
// The job works on copies under temporary names beside the final ones and puts them in place
// only once everything before the fixture generation has succeeded; an existing league file
// of the new name, and the existing new archive, are kept aside until the end, so a job the
// user gives up leaves DATA as it found it. The old league file and archive are only read.
#include <QString>

#include <functional>

namespace qvr {

class DialogoAssociazione;
class LeagueDb;

// What the progress window shows: six phase labels with their done marks and one bar whose
// caption carries a suffix.
class ProgressoContinuazione
{
public:
    virtual ~ProgressoContinuazione() = default;
    virtual void evidenzia(int fase, bool evidenziata) = 0;
    virtual void fatta(int fase) = 0;
    virtual void aggiungi(int fase, const QString &testo) = 0;
    virtual void barra(int valore) = 0;
    virtual void massimo(int massimo) = 0;
    virtual void suffisso(const QString &testo) = 0;
    virtual void ridisegna() = 0;
};

struct DatiContinuazione
{
    QString fileArchivio;        // the old files as the league list names them ("data\" and the name)
    QString fileLega;
    QString nuovoFileArchivio;   // bare names in DATA
    QString nuovoFileLega;
    QString nomeArchivio;
    qint16 stagione = 0;         // the new season
    qint16 anno = 0;             // the new archive year
};

// Runs the job with no league open; no league is open after it. Every step that fails shows
// "Errore nella copia della lega: " and the reason with Riprova and Annulla: Riprova runs the
// step again, Annulla gives up the job, which removes the files it made, puts back what it set
// aside and returns false.
bool ContinuaLega(LeagueDb &db, const DatiContinuazione &dati, ProgressoContinuazione &progresso,
                  DialogoAssociazione &dialogo);

} // namespace qvr
