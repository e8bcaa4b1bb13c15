/*
 * Keeps a player's yearly totals in the table Storico, keyed by player and year.
 * ScriviCampiStorico and LeggiCampiStorico hold the mapping between record and columns, so the
 * add, the history list and a caller with its own recordset share it. Adding and deleting go
 * through suTabellaDi on the record handle, while the list is a query on the plain archive handle
 * that also works out two means per season. A row is replaced by EliminaStorico followed by
 * AggiungiStorico, as there is no update.
 */
#include "db/archive/SeasonHistory.h"

#include "db/archive/ArchiveSql.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The mean of the averages that are not 0; 0 when all are.
double mediaDeiNonNulli(double a, double b, double c)
{
    // Zeros are left out of the count only: they add nothing to the sum, so the sum can take all
    // three. Averages 6, 0 and 7 give 13 / 2 = 6.5, not 13 / 3. The test on quanti avoids dividing
    // by zero.
    int quanti = 0;
    for (const double v : {a, b, c})
        if (v != 0)
            ++quanti;
    return quanti == 0 ? 0 : (a + b + c) / quanti;
}

} // namespace THIS_FILE
} // namespace

bool EliminaStorico(LeagueDb &db, const cStorico &storico)
{
    // The key values go in the order player, year; both are needed to single out one season.
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("Storico"), QStringLiteral("EliminaStorico"),
                       [&](dao::Recordset &rs) { eliminaPerChiave(rs, {int(storico.IDGiocatore), int(storico.Anno)}); });
}

void ScriviCampiStorico(dao::Recordset &rs, const cStorico &s)
{
    // The lambda is generic because the fields differ in type; comeVariant turns each into a value
    // the column takes. The caller must have called AddNew or Edit before, and calls Update after.
    const auto scrivi = [&](const char *colonna, const auto &valore) { rs[colonna].SetValue(campi::comeVariant(valore)); };
    scrivi("IDGiocatore", s.IDGiocatore);
    scrivi("Anno", s.Anno);
    scrivi("ListaSquadre", s.ListaSquadre);
    scrivi("MediaVoto1", s.MediaVoto1);
    scrivi("MediaVoto2", s.MediaVoto2);
    scrivi("MediaVoto3", s.MediaVoto3);
    scrivi("FantaMedia1", s.FantaMedia1);
    scrivi("FantaMedia2", s.FantaMedia2);
    scrivi("FantaMedia3", s.FantaMedia3);
    scrivi("Presenze", s.Presenze);
    scrivi("GolFatti", s.GolFatti);
    scrivi("GolFattiSuRigore", s.GolFattiSuRigore);
    scrivi("GolSubiti", s.GolSubiti);
    scrivi("Autogol", s.Autogol);
    scrivi("RigoriParati", s.RigoriParati);
    scrivi("RigoriSbagliati", s.RigoriSbagliati);
    scrivi("GolPareggio", s.GolPareggio);
    scrivi("GolVittoria", s.GolVittoria);
    scrivi("Ammonizioni", s.Ammonizioni);
    scrivi("Espulsioni", s.Espulsioni);
    scrivi("Assist", s.Assist);
    scrivi("ValoreCrediti", s.ValoreCrediti);
}

void LeggiCampiStorico(dao::Recordset &rs, cStorico &s)
{
    // The type of the field passed selects the conversion, so changing a field's type in cStorico
    // changes how its column is read. A new column needs a line here and one in
    // ScriviCampiStorico, or it is lost when history is copied.
    const auto leggi = [&](const char *colonna, auto &campo) { campi::leggi(rs, QString::fromLatin1(colonna), campo); };
    leggi("IDGiocatore", s.IDGiocatore);
    leggi("Anno", s.Anno);
    leggi("ListaSquadre", s.ListaSquadre);
    leggi("MediaVoto1", s.MediaVoto1);
    leggi("MediaVoto2", s.MediaVoto2);
    leggi("MediaVoto3", s.MediaVoto3);
    leggi("FantaMedia1", s.FantaMedia1);
    leggi("FantaMedia2", s.FantaMedia2);
    leggi("FantaMedia3", s.FantaMedia3);
    leggi("Presenze", s.Presenze);
    leggi("GolFatti", s.GolFatti);
    leggi("GolFattiSuRigore", s.GolFattiSuRigore);
    leggi("GolSubiti", s.GolSubiti);
    leggi("Autogol", s.Autogol);
    leggi("RigoriParati", s.RigoriParati);
    leggi("RigoriSbagliati", s.RigoriSbagliati);
    leggi("GolPareggio", s.GolPareggio);
    leggi("GolVittoria", s.GolVittoria);
    leggi("Ammonizioni", s.Ammonizioni);
    leggi("Espulsioni", s.Espulsioni);
    leggi("Assist", s.Assist);
    leggi("ValoreCrediti", s.ValoreCrediti);
}

bool AggiungiStorico(LeagueDb &db, const cStorico &s)
{
    return suTabellaDi(db, db.archiveRecordHandle(), QStringLiteral("Storico"), QStringLiteral("AggiungiStorico"),
                       [&](dao::Recordset &rs) {
                           // The fields must be set between AddNew and Update: Update is what
                           // stores the new row.
                           rs.AddNew();
                           ScriviCampiStorico(rs, s);
                           rs.Update();
                       });
}

void LeggiStoricoGiocatore(LeagueDb &db, qint32 idGiocatore, QList<StagioneStorico> &storico)
{
    archivio::svuota(storico);
    dao::Recordset rs = archivio::leggi(db.archiveHandle(),
                                        QStringLiteral("SELECT Storico.* From Storico Where (((Storico.IDGiocatore) = ")
                                            + archivio::n(idGiocatore) + QStringLiteral(")) ORDER BY Storico.Anno DESC;"));
    for (; !rs.Eof(); rs.MoveNext()) {
        // A new object for each row, so that a field the read leaves alone can't carry over a
        // value from the season before.
        StagioneStorico stagione;
        LeggiCampiStorico(rs, stagione.riga);
        const cStorico &s = stagione.riga;
        // The means are not stored: they come from the row just read, so this has to follow
        // LeggiCampiStorico.
        stagione.MediaVoti = THIS_FILE::mediaDeiNonNulli(s.MediaVoto1, s.MediaVoto2, s.MediaVoto3);
        stagione.MediaFantaMedie = THIS_FILE::mediaDeiNonNulli(s.FantaMedia1, s.FantaMedia2, s.FantaMedia3);
        storico.append(stagione);
    }
    rs.Close();
}

} // namespace qvr
