/*
 * Loads the match sheets of one matchday into a hash by side and answers lookups from memory. Rows
 * that fail to convert go to a separate list with their error. After storing a sheet, the caller
 * passes it to memorizzato to keep the copy current.
 */
#include "db/teams/MatchdaySheets.h"

#include "db/core/LeagueDb.h"
#include "db/teams/MatchSheets.h"
#include "platform/dao/Dao.h"
#include "platform/dao/RowReader.h"

namespace qvr {

const cTabellino *TabelliniGiornata::tabellino(qint32 idIncontro, qint32 idSquadra, qint32 idLega) const
{
    // The pointer leads into the hash, so it must not be kept across a call to memorizzato.
    const auto it = m_tabellini.constFind({idIncontro, idSquadra, idLega});
    return it == m_tabellini.cend() ? nullptr : &it.value();
}

const dao::DaoError *TabelliniGiornata::errore(qint32 idIncontro, qint32 idSquadra, qint32 idLega) const
{
    for (const auto &[k, e] : m_errori)
        if (k == Chiave{idIncontro, idSquadra, idLega})
            return &e;
    return nullptr;
}

namespace {
namespace THIS_FILE {

// The sheet as it reads back once stored: the texts lose their outer blanks, and a blank one
// comes back empty.
cTabellino comeMemorizzato(cTabellino t)
{
    for (QString *testo : {&t.Lista, &t.Ruolo, &t.Voto, &t.Modif, &t.Tot, &t.ListaSupplementari,
                           &t.VotoSupplementari, &t.ListaRigori, &t.VotoRigori})
        *testo = testo->trimmed();
    return t;
}

} // namespace THIS_FILE
} // namespace

bool TabelliniGiornata::giaMemorizzato(const cTabellino &t) const
{
    // A side whose row could not be read has no entry here, so it counts as not stored.
    const cTabellino *memorizzato = tabellino(t.IDIncontro, t.IDSquadra, t.IDLega);
    return memorizzato && THIS_FILE::comeMemorizzato(t) == *memorizzato;
}

void TabelliniGiornata::memorizzato(const cTabellino &t)
{
    m_tabellini.insert(chiave(t), THIS_FILE::comeMemorizzato(t));
    // Without this, errore would still report the replaced row.
    m_errori.removeIf([k = chiave(t)](const auto &errore) { return errore.first == k; });
}

TabelliniGiornata CaricaTabelliniGiornata(LeagueDb &db, qint16 giornataDiA)
{
    TabelliniGiornata letti;
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [Giornata] Short; SELECT %1 FROM Tabellino WHERE IDIncontro IN (SELECT "
                                  "Incontro.ID FROM Incontro WHERE Incontro.GiornataDiA=[Giornata]);")
                       .arg(ColonneTabellino()));
    q.SetParameter(QStringLiteral("Giornata"), int(giornataDiA));
    q.ReadRows([&](const dao::Row &riga) {
        // The keys come first and are required columns: a row always has them.
        const TabelliniGiornata::Chiave k{riga[0].toInt(), riga[1].toInt(), riga[2].toInt()};
        cTabellino t;
        // Caught row by row: one damaged sheet does not stop the others.
        try {
            LeggiRigaTabellino(riga, t);
            letti.m_tabellini.insert(k, std::move(t));
        } catch (const dao::DaoError &e) {
            letti.m_errori.append({k, e});
        }
    });
    return letti;
}

} // namespace qvr
