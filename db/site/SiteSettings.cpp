#include "db/site/SiteSettings.h"

#include "db/core/LeagueDb.h"
#include "db/settings/RecordLayer.h"
#include "platform/secret/UserSecret.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kNonTrovata = QStringLiteral("***NONTROVATA***");


QString passwordUsabile(const secret::UserSecret &segreto, const QString &memorizzata)
{
    if (memorizzata.isEmpty() || !secret::UserSecret::looksSealed(memorizzata))
        return memorizzata;
    return segreto.unprotect(memorizzata).value_or(QString());
}

} // namespace THIS_FILE
} // namespace

bool AggiungiSito(LeagueDb &db, secret::UserSecret &segreto, const cSito &sito)
{
    const std::optional<QString> protetta =
        sito.FTPPassword.isEmpty() ? std::optional<QString>(QString()) : segreto.protect(sito.FTPPassword);
    const QString sigillata = protetta.value_or(QString());
    // The rest of the settings is saved; the user must know the password is not, or the next
    // upload would fail with no hint of why.
    if (!protetta)
        db.ui().exclamation(QStringLiteral("La password FTP non è stata salvata: non è stato possibile proteggerla con "
                                           "la chiave personale dell'utente. Andrà inserita di nuovo al momento "
                                           "dell'invio del sito."));
    return suTabellaRecord(db, QStringLiteral("Sito"), QStringLiteral("AggiungiSito"), [&](dao::Recordset &rs) {
        rs.AddNew();
        rs["Skin"].SetValue(sito.Skin);
        rs["Cartella"].SetValue(sito.Cartella);
        rs["FTPServer"].SetValue(sito.FTPServer);
        rs["FTPFolder"].SetValue(sito.FTPFolder);
        rs["FTPUsername"].SetValue(sito.FTPUsername);
        rs["FTPPassword"].SetValue(sigillata);
        rs["PASV"].SetValue(sito.PASV);
        rs.Update();
    });
}

void CaricaSito(LeagueDb &db, const secret::UserSecret &segreto, cSito &sito)
{
    sito.Skin.clear();
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT * FROM Sito;"), dao::dbOpenForwardOnly);
    if (!rs.Eof()) {
        sito.Skin = rs["Skin"].Value().toString();
        sito.Cartella = rs["Cartella"].Value().toString();
        sito.FTPFolder = rs["FTPFolder"].Value().toString();
        sito.FTPUsername = rs["FTPUsername"].Value().toString();
        sito.FTPServer = rs["FTPServer"].Value().toString();
        sito.FTPPassword = THIS_FILE::passwordUsabile(segreto, rs["FTPPassword"].Value().toString());
        sito.PASV = rs["PASV"].Value().toBool();
    }
    rs.Close();
}

void SvuotaSito(LeagueDb &db) { db.leagueHandle().Execute(QStringLiteral("DELETE * FROM Sito;")); }

bool LeggiSitoVariabili(LeagueDb &db, cSitoVariabili &variabile)
{
    return suTabellaRecord(db, QStringLiteral("SitoVariabili"), QStringLiteral("LeggiSitoVariabili"),
                           [&](dao::Recordset &rs) {
                               // The index compares ignoring case; trailing blanks are not part of a name.
                               if (!cercaChiave(rs, {dao::Variant(variabile.Nome.trimmed())})) {
                                   variabile.Valore = THIS_FILE::kNonTrovata;
                                   return;
                               }
                               variabile.Nome = rs["Nome"].Value().toString();
                               variabile.Valore = rs["Valore"].Value().toString();
                           });
}

bool EliminaSitoVariabili(LeagueDb &db, const cSitoVariabili &variabile)
{
    return suTabellaRecord(db, QStringLiteral("SitoVariabili"), QStringLiteral("EliminaSitoVariabili"),
                           [&](dao::Recordset &rs) { eliminaPerChiave(rs, {dao::Variant(variabile.Nome.trimmed())}); });
}

bool AggiungiSitoVariabili(LeagueDb &db, const cSitoVariabili &variabile)
{
    return suTabellaRecord(db, QStringLiteral("SitoVariabili"), QStringLiteral("AggiungiSitoVariabili"),
                           [&](dao::Recordset &rs) {
                               rs.AddNew();
                               rs["Nome"].SetValue(variabile.Nome);
                               rs["Valore"].SetValue(variabile.Valore);
                               rs.Update();
                           });
}

void ListaVariabiliSito(LeagueDb &db, const QString &skin, QList<cSitoVariabili> &variabili)
{
    variabili.clear();
    dao::Recordset rs =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT * FROM SitoVariabili;"), dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        const dao::Variant nome = rs["Nome"].Value();
        if (nome.isNull())
            continue;
        const QString n = nome.toString().trimmed();
        const qsizetype duePunti = n.indexOf(QLatin1Char(':'));
        // A name without a colon belongs to no skin.
        if (duePunti < 0 || n.left(duePunti).compare(skin, Qt::CaseInsensitive) != 0)
            continue;
        variabili.append({n.mid(duePunti + 1), rs["Valore"].Value().toString().trimmed()});
    }
    rs.Close();
}

bool EliminaSitoQuery(LeagueDb &db, const cSitoQuery &query)
{
    return suTabellaRecord(db, QStringLiteral("SitoQuery"), QStringLiteral("EliminaSitoQuery"),
                           [&](dao::Recordset &rs) { eliminaPerChiave(rs, {dao::Variant(int(query.ID))}); });
}

bool AggiungiSitoQuery(LeagueDb &db, const cSitoQuery &query)
{
    return suTabellaRecord(db, QStringLiteral("SitoQuery"), QStringLiteral("AggiungiSitoQuery"), [&](dao::Recordset &rs) {
        rs.AddNew();
        rs["ID"].SetValue(int(query.ID));
        rs["Nome"].SetValue(query.Nome);
        rs.Update();
    });
}

void ListaQuerySito(LeagueDb &db, QList<cSitoQuery> &query)
{
    query.clear();
    dao::Recordset rs =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT * FROM SitoQuery;"), dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        query.append({qint16(rs["ID"].Value().toInt()), rs["Nome"].Value().toString().trimmed()});
    rs.Close();
}

} // namespace qvr
