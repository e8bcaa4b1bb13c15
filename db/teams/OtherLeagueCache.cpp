#include "db/teams/OtherLeagueCache.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/LeagueFileIdentity.h"

namespace qvr {

namespace {

dao::Variant testoONull(const QString &testo)
{
    return testo.trimmed().isEmpty() ? dao::Variant() : dao::Variant(testo);
}

// A table of the open league file through the record layer, on its index PrimaryKey.
dao::Recordset tabellaPerChiave(LeagueDb &db, const QString &tabella)
{
    dao::Recordset rs = db.leagueRecordHandle().OpenRecordset(tabella, dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

void chiudi(dao::Recordset &rs)
{
    dao::onErrorResumeNext([&] {
        if (!rs.isNothing())
            rs.Close();
    });
}

} // namespace

void AggiungiCacheNomeLega(LeagueDb &db, const cCacheNomelega &record)
{
    dao::Recordset rs;
    try {
        rs = db.leagueRecordHandle().OpenRecordset(QStringLiteral("CacheNomelega"), dao::dbOpenTable);
        rs.AddNew();
        rs["IDLega"].SetValue(record.IDLega);
        rs["Nome"].SetValue(record.Nome);
        rs["Filename"].SetValue(record.Filename);
        rs.Update();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiungiCacheNomeLega"));
    }
    chiudi(rs);
}

void LeggiCacheNomeLega(LeagueDb &db, cCacheNomelega &record)
{
    dao::Recordset rs;
    try {
        rs = tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
        rs.Seek(QStringLiteral("="), record.IDLega);
        if (!rs.NoMatch()) {
            record.IDLega = rs["IDLega"].Value().toInt();
            record.Nome = rs["Nome"].Value().toString();
            record.Filename = rs["Filename"].Value().toString();
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("LeggiCacheNomeLega"));
    }
    chiudi(rs);
}

void AggiornaCacheNomeLega(LeagueDb &db, const cCacheNomelega &record)
{
    dao::Recordset rs;
    try {
        rs = tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
        rs.Seek(QStringLiteral("="), record.IDLega);
        if (!rs.NoMatch()) {
            rs.Edit();
            rs["IDLega"].SetValue(record.IDLega);
            rs["Nome"].SetValue(record.Nome);
            rs["Filename"].SetValue(record.Filename);
            rs.Update();
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiornaCacheNomeLega"));
    }
    chiudi(rs);
}

void EliminaCacheNomeLega(LeagueDb &db, const cCacheNomelega &record)
{
    dao::Recordset rs;
    try {
        rs = tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
        for (rs.Seek(QStringLiteral("="), record.IDLega); !rs.NoMatch(); rs.Seek(QStringLiteral("="), record.IDLega))
            rs.Delete();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("EliminaCacheNomeLega"));
    }
    chiudi(rs);
}

void AggiornaCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record)
{
    dao::Recordset rs;
    try {
        rs = tabellaPerChiave(db, QStringLiteral("CacheFantasquadra"));
        rs.Seek(QStringLiteral("="), record.IDLega, record.IDSquadra);
        if (!rs.NoMatch()) {
            rs.Edit();
            rs["IDLega"].SetValue(record.IDLega);
            rs["IDSquadra"].SetValue(record.IDSquadra);
            rs["Nome"].SetValue(testoONull(record.Nome));
            rs["Presidente"].SetValue(testoONull(record.Presidente));
            rs["EMail"].SetValue(testoONull(record.Email));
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
            rs.Update();
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiornaCacheFantasquadra"));
    }
    chiudi(rs);
}

void EliminaCacheFantasquadra(LeagueDb &db, const cCacheFantasquadra &record)
{
    dao::Recordset rs;
    try {
        rs = tabellaPerChiave(db, QStringLiteral("CacheFantasquadra"));
        for (rs.Seek(QStringLiteral("="), record.IDLega, record.IDSquadra); !rs.NoMatch();
             rs.Seek(QStringLiteral("="), record.IDLega, record.IDSquadra))
            rs.Delete();
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("EliminaCacheFantasquadra"));
    }
    chiudi(rs);
}

QString CercaFileLegaPerID(LeagueDb &db, cCacheNomelega &record)
{
    const CartellaDati &cartella = db.cartellaDati();
    const QString cached = NomeFileNudo(record.Filename);
    if (!cached.isEmpty() && EsisteFileInData(cartella.percorso(), cached))
        return cached;

    const QString data = cartella.file(nomi::CartellaLeghe);
    for (const QString &nome : listFiles(data, QStringLiteral("*.qvr"))) {
        bool corrisponde = false;
        // A file that cannot be read as a league file is passed over.
        dao::onErrorResumeNext([&] {
            corrisponde = LeggiVersioneLegaFile(cartella, nome) >= 6 && LeggiIDLegaFile(cartella, nome) == record.IDLega;
        });
        if (!corrisponde)
            continue;
        record.Filename = nome;
        dao::onErrorResumeNext([&] { record.Nome = LeggiNomeLegaFile(cartella, nome); });
        bool presente = false;
        {
            dao::Recordset rs = tabellaPerChiave(db, QStringLiteral("CacheNomelega"));
            rs.Seek(QStringLiteral("="), record.IDLega);
            presente = !rs.NoMatch();
            rs.Close();
        }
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
        rs = altraLega.OpenRecordset(QStringLiteral("Fantasquadra"), dao::dbOpenTable);
        rs.SetIndex(QStringLiteral("PrimaryKey"));
        rs.Seek(QStringLiteral("="), squadra.ID);
        if (!rs.NoMatch()) {
            trovata = true;
            squadra.ID = rs["ID"].Value().toInt();
            squadra.NumeroSquadra = qint16(rs["NumeroSquadra"].Value().toInt());
            squadra.Nome = rs["Nome"].Value().toString();
            squadra.Presidente = rs["Presidente"].Value().toString();
            squadra.Telef1 = rs["Telef1"].Value().toString();
            squadra.Telef2 = rs["Telef2"].Value().toString();
            squadra.Telef3 = rs["Telef3"].Value().toString();
            squadra.Email = rs["EMail"].Value().toString();
            squadra.Codice = rs["Codice"].Value().toString();
            squadra.Password = rs["Password"].Value().toString();
            squadra.OperazioniP = quint8(rs["OperazioniP"].Value().toInt());
            squadra.OperazioniDCA = quint8(rs["OperazioniDCA"].Value().toInt());
            squadra.CreditiBonus = rs["CreditiBonus"].Value().toInt();
            squadra.PresGioc = rs["PresGioc"].Value().toBool();
            squadra.CMTerminato = rs["CMTerminato"].Value().toBool();
            squadra.TipoMaglia = rs["TipoMaglia"].Value().toInt();
            squadra.TipoPantaloncino = rs["TipoPantaloncino"].Value().toInt();
            squadra.TipoCalzettone = rs["TipoCalzettone"].Value().toInt();
            squadra.ColoreMaglia1 = rs["ColoreMaglia1"].Value().toInt();
            squadra.ColoreMaglia2 = rs["ColoreMaglia2"].Value().toInt();
            squadra.ColoreMaglia3 = rs["ColoreMaglia3"].Value().toInt();
            squadra.ColorePantaloncino1 = rs["ColorePantaloncino1"].Value().toInt();
            squadra.ColorePantaloncino2 = rs["ColorePantaloncino2"].Value().toInt();
            squadra.ColoreCalzettone1 = rs["ColoreCalzettone1"].Value().toInt();
            squadra.ColoreCalzettone2 = rs["ColoreCalzettone2"].Value().toInt();
            squadra.IDDIvisione = rs["IDDivisione"].Value().toInt();
        }
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("CaricaFantasquadraDaDatabase"));
    }
    chiudi(rs);
    return trovata;
}

} // namespace qvr
