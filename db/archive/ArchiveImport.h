#pragma once
// The import of another player archive of DATA (the source) into the open league's
// archive: its teams, matchdays, real matches and players with their appearances and grade
// records are added under new identifiers, and its series flags switched on. The source is
// opened read-only and only read. Writes go through the record procedures and join the
// caller's transaction; nothing here begins or ends one.
//
// The caller runs: ApriArchivioImport, ImportaSquadreDiA, ImportaGiornateDiA,
// ImportaRisultatiSerieA, ImportaGiocatori, ImportaImpostazioniArchivio, ChiudiArchivioImport.
#include "platform/dao/Database.h"

#include <QList>
#include <QString>

namespace qvr {

class BarraAvanzamento;
class LeagueDb;

// A team copied in phase 1: its ID in the source and the ID it got in the open archive.
struct CoppiaSquadre
{
    qint32 IDPart = 0;
    qint32 IDDest = 0;
};

// Element 0 is empty; the pairs lie at 1 to n, in the source's order.
using MappaSquadre = QList<CoppiaSquadre>;

class ImportazioneArchivio
{
public:
    explicit ImportazioneArchivio(LeagueDb &db) : m_db(db) {}
    ~ImportazioneArchivio() { ChiudiArchivioImport(); }
    ImportazioneArchivio(const ImportazioneArchivio &) = delete;
    ImportazioneArchivio &operator=(const ImportazioneArchivio &) = delete;

    // Opens the archive file of DATA named by `percorso` (only its bare file name counts)
    // read-only. When the open archive seems to hold this source already, asks before going
    // on. False, with the source closed and a message shown, when the file is no archive of
    // DATA or no plain file, is the open archive itself (through any link), or holds a value
    // that its record cannot hold (a matchday over 255, a role outside 1-4: the table and row
    // are named), and when the user declines. Nothing is written before all this is known.
    // A failing open reaches the caller as DaoError.
    bool ApriArchivioImport(const QString &percorso);
    void ChiudiArchivioImport();
    bool sorgenteAperta() const { return !m_sorgente.isNothing(); }

    // The phases. Each needs the source open and the caller's level not failed (false
    // otherwise) and lets an engine error of its own reads reach the caller as DaoError. The
    // source is read row by row. A record procedure that fails has reported the engine's error
    // and undone the caller's level: the phase stops there, names the row in one message and
    // gives false, and the caller runs no further phase.
    bool ImportaSquadreDiA(MappaSquadre &mappa, BarraAvanzamento &barra);
    bool ImportaGiornateDiA(BarraAvanzamento &barra);
    bool ImportaRisultatiSerieA(const MappaSquadre &mappa, BarraAvanzamento &barra);
    bool ImportaGiocatori(const MappaSquadre &mappa, BarraAvanzamento &barra);
    // Switches on in the open archive's header the series flags the source has on.
    bool ImportaImpostazioniArchivio();
    // The IDs of the source's "{SERIE MINORE}", "{SERIE ESTERA}" and "{ELIMINATA}"; -1 each
    // when absent.
    void GetIDSquadreSpecialiImport(qint32 &idSerieMinore, qint32 &idSerieEstera, qint32 &idEliminata);

private:
    bool sorgenteGiaImportata();
    bool puoProseguire() const;
    // False, after the one message naming the row, when the step failed or left the caller's
    // level failed.
    bool riuscito(bool ok, const QString &tabella, const QString &riga);

    LeagueDb &m_db;
    dao::Database m_sorgente;
    QString m_nomeSorgente;
};

} // namespace qvr
