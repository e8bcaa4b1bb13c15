/*
 * Keeps the open league's cached copies of other leagues' names and teams, and finds and reads
 * other league files. The row procedures share one shape: open the table, act on the row, report a
 * DaoError, then close the recordset on either path. CercaFileLegaPerID builds on them, trying the
 * cached file name before searching the folder and bringing the cache row up to date with what it
 * finds. The two CaricaFantasquadra functions fetch one team from another league, through an open
 * database or straight from its file.
 */
#include "db/teams/OtherLeagueCache.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CampiRecord.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LeagueFileIdentity.h"
#include "platform/dao/FirstStoredRow.h"

namespace qvr {

namespace {
namespace THIS_FILE {


// A table of the open league file through the record layer, on its index PrimaryKey.
dao::Recordset tabellaPerChiave(LeagueDb &db, const QString &tabella)
{
    // Seek works only on a table-type recordset with a current index, hence dbOpenTable and the
    // index set before anyone searches.
    dao::Recordset rs = db.leagueRecordHandle().OpenRecordset(tabella, dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

// Runs after success and failure alike. The recordset is still Nothing when the opening itself
// failed, and an error in closing must not replace the result already decided.
void chiudi(dao::Recordset &rs)
{
    dao::onErrorResumeNext([&] {
        if (!rs.isNothing())
            rs.Close();
    });
}

} // namespace THIS_FILE
} // namespace

bool AggiungiCacheNomeLega(LeagueDb &db, const cCacheNomelega &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        // Opened without choosing an index, since adding a row needs no Seek.
        rs = db.leagueRecordHandle().OpenRecordset(QStringLiteral("CacheNomelega"), dao::dbOpenTable);
        rs.AddNew();
        rs["IDLega"].SetValue(record.IDLega);
        rs["Nome"].SetValue(record.Nome);
        rs["Filename"].SetValue(record.Filename);
        rs.Update();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiungiCacheNomeLega"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

bool LeggiCacheNomeLega(LeagueDb &db, cCacheNomelega &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        rs = THIS_FILE::tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
        rs.Seek(QStringLiteral("="), record.IDLega);
        // The return value does not tell whether a row was found: fatto is already true and only
        // an error changes it. A caller that needs to know must look at the record or seek for
        // itself.
        if (!rs.NoMatch()) {
            record.IDLega = rs["IDLega"].Value().toInt();
            record.Nome = rs["Nome"].Value().toString();
            record.Filename = rs["Filename"].Value().toString();
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("LeggiCacheNomeLega"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

bool AggiornaCacheNomeLega(LeagueDb &db, const cCacheNomelega &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        rs = THIS_FILE::tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
        rs.Seek(QStringLiteral("="), record.IDLega);
        if (!rs.NoMatch()) {
            // Edit must come before the assignments and Update after them: without Update the
            // changed values would be dropped when the recordset closes.
            rs.Edit();
            rs["IDLega"].SetValue(record.IDLega);
            rs["Nome"].SetValue(record.Nome);
            rs["Filename"].SetValue(record.Filename);
            rs.Update();
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiornaCacheNomeLega"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

bool EliminaCacheNomeLega(LeagueDb &db, const cCacheNomelega &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        rs = THIS_FILE::tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
        // After Delete the recordset has no valid current row, so the key is sought again each
        // time. One matching row means one deletion and a second search that ends the loop; no
        // match means no pass at all.
        for (rs.Seek(QStringLiteral("="), record.IDLega); !rs.NoMatch(); rs.Seek(QStringLiteral("="), record.IDLega))
            rs.Delete();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("EliminaCacheNomeLega"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

namespace {
namespace THIS_FILE {

// Fills the current row buffer only: the caller must have called AddNew or Edit before and must
// call Update after. Adding and updating share it, so both write the same columns.
void scriviCacheFantasquadra(dao::Recordset &rs, const cCacheFantasquadra &record)
{
    rs["IDLega"].SetValue(record.IDLega);
    rs["IDSquadra"].SetValue(record.IDSquadra);
    rs["Nome"].SetValue(campi::testoONull(record.Nome));
    rs["Presidente"].SetValue(campi::testoONull(record.Presidente));
    rs["EMail"].SetValue(campi::testoONull(record.Email));
    rs["TipoMaglia"].SetValue(record.TipoMaglia);
    rs["TipoPantaloncino"].SetValue(record.TipoPantaloncino);
    rs["TipoCalzettone"].SetValue(record.TipoCalzettone);
    rs["ColoreMaglia1"].SetValue(record.ColoreMaglia1);
    rs["ColoreMaglia2"].SetValue(record.ColoreMaglia2);
    rs["ColoreMaglia3"].SetValue(record.ColoreMaglia3);
    rs["ColorePantaloncino1"].SetValue(record.ColorePantaloncino1);
    rs["ColorePantaloncino2"].SetValue(record.ColorePantaloncino2);
    rs["ColoreCalzettone1"].SetValue(record.ColoreCalzettone1);
    rs["ColoreCalzettone2"].SetValue(record.ColoreCalzettone2);
}

} // namespace THIS_FILE
} // namespace

bool AggiungiCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        rs = db.leagueRecordHandle().OpenRecordset(QStringLiteral("CacheFantasquadra"), dao::dbOpenTable);
        rs.AddNew();
        THIS_FILE::scriviCacheFantasquadra(rs, record);
        rs.Update();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiungiCacheFantasquadra"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

bool LeggiCacheFantasquadra(LeagueDb &db, cCacheFantasquadra &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        rs = THIS_FILE::tabellaPerChiave(db, QStringLiteral("CacheFantasquadra"));
        // The values follow the order of the index, league first and then team; swapped, they
        // would look for another team or none.
        rs.Seek(QStringLiteral("="), record.IDLega, record.IDSquadra);
        if (!rs.NoMatch()) {
            // Read into a copy: a row that fails half-way leaves the caller's record alone.
            cCacheFantasquadra letto = record;
            // Kit columns have no Null test: a Null there is a damaged row, reported.
            const auto intero = [&](const char *colonna) {
                // The error thrown on a Null is caught by this same function, so it is reported
                // like an engine error and the answer is false.
                const dao::Variant v = rs[colonna].Value();
                if (v.isNull())
                    throw dao::jetError(dao::jet::kConversionError);
                return v.toInt();
            };
            letto.IDLega = intero("IDLega");
            letto.IDSquadra = intero("IDSquadra");
            letto.Nome = rs["Nome"].Value().toString();
            letto.Presidente = rs["Presidente"].Value().toString();
            letto.TipoMaglia = intero("TipoMaglia");
            letto.TipoPantaloncino = intero("TipoPantaloncino");
            letto.TipoCalzettone = intero("TipoCalzettone");
            letto.ColoreMaglia1 = intero("ColoreMaglia1");
            letto.ColoreMaglia2 = intero("ColoreMaglia2");
            letto.ColoreMaglia3 = intero("ColoreMaglia3");
            letto.ColorePantaloncino1 = intero("ColorePantaloncino1");
            letto.ColorePantaloncino2 = intero("ColorePantaloncino2");
            letto.ColoreCalzettone1 = intero("ColoreCalzettone1");
            letto.ColoreCalzettone2 = intero("ColoreCalzettone2");
            letto.Email = rs["EMail"].Value().toString();
            // Reached only when each column has been read, so the caller gets either the complete
            // row or its own record unchanged.
            record = letto;
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("LeggiCacheFantasquadra"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

bool AggiornaCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        rs = THIS_FILE::tabellaPerChiave(db, QStringLiteral("CacheFantasquadra"));
        rs.Seek(QStringLiteral("="), record.IDLega, record.IDSquadra);
        if (!rs.NoMatch()) {
            rs.Edit();
            THIS_FILE::scriviCacheFantasquadra(rs, record);
            rs.Update();
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiornaCacheFantasquadra"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

bool EliminaCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record)
{
    dao::Recordset rs;
    bool fatto = true;
    try {
        rs = THIS_FILE::tabellaPerChiave(db, QStringLiteral("CacheFantasquadra"));
        // Both parts of the key are needed in both searches: the other teams cached for the same
        // league must stay.
        for (rs.Seek(QStringLiteral("="), record.IDLega, record.IDSquadra); !rs.NoMatch();
             rs.Seek(QStringLiteral("="), record.IDLega, record.IDSquadra))
            rs.Delete();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("EliminaCacheFantasquadra"));
        fatto = false;
    }
    THIS_FILE::chiudi(rs);
    return fatto;
}

// A cached name that proves right is returned at once, with neither the record nor the cache row
// touched. Otherwise the record changes only after a match, so an unsuccessful search leaves it as
// it came.
QString CercaFileLegaPerID(LeagueDb &db, cCacheNomelega &record)
{
    const CartellaDati &cartella = db.cartellaDati();
    // A file of the league sought: version 6 or later and the same IDLega. A file that
    // cannot be read as a league file is no match.
    const auto portaLaLega = [&](const QString &nome) {
        bool corrisponde = false;
        dao::onErrorResumeNext([&] {
            // The version is tested first, and the identifier is not even read from a file below
            // version 6. An error in either reading skips the assignment, and corrisponde stays
            // false.
            corrisponde = LeggiVersioneLegaFile(cartella, nome) >= 6 && LeggiIDLegaFile(cartella, nome) == record.IDLega;
        });
        return corrisponde;
    };
    // The cached name is trusted only once its file proves to hold the league: a file
    // replaced by another league's would send references to the wrong teams.
    const QString cached = NomeFileNudo(record.Filename);
    // The cheap tests come first: the file is opened for its version and identifier only when
    // there is a cached name and a file to go with it.
    if (!cached.isEmpty() && EsisteFileInData(cartella.percorso(), cached) && portaLaLega(cached))
        return cached;

    const QString data = cartella.file(nomi::CartellaLeghe);
    for (const QString &nome : listFiles(data, QStringLiteral("*.qvr"))) {
        if (!portaLaLega(nome))
            continue;
        record.Filename = nome;
        // The league's name is secondary: if it cannot be read the record keeps the one it had,
        // and the file found still counts.
        dao::onErrorResumeNext([&] { record.Nome = LeggiNomeLegaFile(cartella, nome); });
        bool presente = false;
        {
            // Presence is checked here because neither LeggiCacheNomeLega nor
            // AggiornaCacheNomeLega tells a missing row from a found one. No try surrounds this
            // block, so a DaoError raised in it reaches the caller.
            dao::Recordset rs = THIS_FILE::tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
            rs.Seek(QStringLiteral("="), record.IDLega);
            presente = !rs.NoMatch();
            // Closed before the row is written, as the procedures below open the same table on a
            // recordset of their own.
            rs.Close();
        }
        // The results of both writings are ignored: they report their own failures, and a cache
        // that could not be updated does not make the file found any less valid.
        if (!presente)
            AggiungiCacheNomeLega(db, record);
        AggiornaCacheNomeLega(db, record);
        return nome;
    }
    return {};
}

bool CaricaFantasquadraDaDatabase(LeagueDb &db, dao::Database &altraLega, cFantasquadra &squadra)
{
    dao::Recordset rs;
    bool trovata = false;
    try {
        // Opened on the other league's database, which tabellaPerChiave cannot do as it uses the
        // open league's handle. Errors still go through db.
        rs = altraLega.OpenRecordset(QStringLiteral("Fantasquadra"), dao::dbOpenTable);
        rs.SetIndex(QStringLiteral("PrimaryKey"));
        rs.Seek(QStringLiteral("="), squadra.ID);
        if (!rs.NoMatch()) {
            // Read into a copy: a row that fails half-way leaves the caller's record alone.
            cFantasquadra letta = squadra;
            LeggiFantasquadraDaRiga(rs, letta, true);
            squadra = letta;
            // Set last, so that a row which fails to convert is reported and counts as not found.
            trovata = true;
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("CaricaFantasquadraDaDatabase"));
    }
    // Closes the recordset only; the database stays open for its owner.
    THIS_FILE::chiudi(rs);
    return trovata;
}

// Reading the file happens outside the try, so its errors reach the caller, while a failure in
// converting the values is reported here and gives false.
bool CaricaFantasquadraDaFile(LeagueDb &db, const QString &file, cFantasquadra &squadra)
{
    // Read as it is: only the other league's own opening may rewrite its file. A file that
    // cannot be read raises its error, as its opening would.
    const std::optional<QList<dao::Variant>> riga = dao::ReadStoredRowWithKey(
        db.cartellaDati().file(nomi::CartellaLeghe + u'/' + NomeFileNudo(file)), QStringLiteral("Fantasquadra"),
        ColonneFantasquadra(), QStringLiteral("ID"), squadra.ID);
    // A team missing from the file is no error: false, with nothing reported.
    if (!riga)
        return false;
    try {
        // Read into a copy: a row that fails half-way leaves the caller's record alone.
        cFantasquadra letta = squadra;
        // The values come from the columns that ColonneFantasquadra asked for above, so that list
        // and this function must stay in step.
        LeggiFantasquadraDaValori(*riga, letta, true);
        squadra = letta;
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("CaricaFantasquadraDaDatabase"));
        return false;
    }
    return true;
}

} // namespace qvr
