/*
 * Answers reads of one matchday's memberships and grade records from memory, and gathers changed
 * grade pointers for a grouped write. The first LeggiGiocaIn of the matchday runs carica, which
 * fills m_presenze; LeggiPunteggio then answers from the same entries. Punta holds a new pointer
 * in m_puntatori and updates the entry, so later reads agree with what is not yet stored. Libera
 * writes what is held and forgets one player or all; a player forgotten alone goes into m_dalFile
 * and is read through m_giocatori from then on.
 */
#include "db/archive/MatchdayAppearances.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/GradeTable.h"
#include "db/archive/PlayerTables.h"
#include "db/core/LeagueDb.h"
#include "db/settings/CampiRecord.h"

#include <QStringList>

namespace qvr {

// Pointers are held by player alone, so the fixed condition on Giornata is what ties them to this
// matchday; Punta must therefore send any other matchday elsewhere.
PresenzeGiornata::PresenzeGiornata(LeagueDb &db, TabelleGiocatori &giocatori, TabellaPunteggi &punteggi,
                                   quint8 giornata)
    : m_db(db)
    , m_giocatori(giocatori)
    , m_punteggi(punteggi)
    , m_giornata(giornata)
    , m_puntatori(db.archiveRecordHandle(), QStringLiteral("GiocaIn"), QStringLiteral("IDGiocatore"),
                  {QStringLiteral("IDPunteggio")}, QStringLiteral("Giornata=") + archivio::n(giornata))
{
}

// Each membership, then each grade record the memberships point to, once: equal grades share
// one record, and the matchday's 600 memberships name a fraction as many. Their columns are
// read as LeggiGiocaIn and LeggiPunteggio read them, in their order, so that a value they
// would refuse is refused here by the same column, for every membership that names it.
void PresenzeGiornata::carica()
{
    // The field's own type chooses the conversion.
    const auto leggi = [](const dao::Row &riga, int colonna, const QString &nome, auto &campo) {
        campo = campi::converti<std::remove_reference_t<decltype(campo)>>(riga[colonna].value(), nome);
    };
    m_presenze.clear();
    QHash<qint32, QList<qint32>> perRecord;   // the players pointing to each record
    archivio::leggiRighe(
        m_db.archiveHandle(),
        QStringLiteral("SELECT IDGiocatore, IDSquadra, Giornata, IDPunteggio FROM GiocaIn WHERE Giornata=%1;")
            .arg(archivio::n(m_giornata)),
        [&](const dao::Row &riga) {
            Presenza p;
            try {
                leggi(riga, 0, QStringLiteral("IDGiocatore"), p.giocaIn.IDGiocatore);
                leggi(riga, 1, QStringLiteral("IDSquadra"), p.giocaIn.IDSquadra);
                leggi(riga, 2, QStringLiteral("Giornata"), p.giocaIn.Giornata);
                leggi(riga, 3, QStringLiteral("IDPunteggio"), p.giocaIn.IDPunteggio);
            } catch (const dao::DaoError &e) {
                // The failure stays with this player, so one unreadable row does not stop the
                // loading of the others.
                p.erroreGiocaIn = e;
            }
            // Taken from the row, because a failed conversion may have left p.giocaIn half filled.
            const qint32 giocatore = riga[0].toInt();
            if (!riga[3].isNull())
                perRecord[riga[3].toInt()].append(giocatore);
            m_presenze.insert(giocatore, p);
        });

    // The column order fixes the positions read below: ID at 0, the 25 values at 1 to 25, Finder1
    // at 1 + 25 = 26 and Finder2 at 27.
    QStringList colonne{QStringLiteral("ID")};
    perOgniValore(cPunteggio{}, [&](const QString &colonna, const dao::Variant &) { colonne << colonna; });
    colonne << QStringLiteral("Finder1") << QStringLiteral("Finder2");
    constexpr int kPrimoValore = 1;
    constexpr int kFinder1 = kPrimoValore + 25;
    archivio::leggiRighe(
        m_db.archiveHandle(),
        QStringLiteral("SELECT %1 FROM Punteggio WHERE ID IN (SELECT IDPunteggio FROM GiocaIn WHERE Giornata=%2);")
            .arg(colonne.join(QStringLiteral(", ")), archivio::n(m_giornata)),
        [&](const dao::Row &riga) {
            const auto giocatori = perRecord.constFind(riga[0].toInt());
            if (giocatori == perRecord.constEnd())
                return;
            // Exactly one of the two ends up set: the record is stored only after its last column
            // converted.
            std::optional<cPunteggio> punteggio;
            std::optional<dao::DaoError> errore;
            try {
                cPunteggio letto;
                leggi(riga, 0, QStringLiteral("ID"), letto.ID);
                leggiValoriPunteggio(riga, letto, kPrimoValore);
                leggi(riga, kFinder1, QStringLiteral("Finder1"), letto.Finder1);
                leggi(riga, kFinder1 + 1, QStringLiteral("Finder2"), letto.Finder2);
                punteggio = letto;
            } catch (const dao::DaoError &e) {
                errore = e;
            }
            // Every player pointing to a record was read above: look it up, add no empty one.
            for (const qint32 giocatore : *giocatori) {
                const auto p = m_presenze.find(giocatore);
                if (p == m_presenze.end())
                    continue;
                p->punteggio = punteggio;
                p->errorePunteggio = errore;
            }
        });
    // Set last: if either statement throws, the next LeggiGiocaIn loads again from the start.
    m_caricate = true;
}

bool PresenzeGiornata::LeggiGiocaIn(cGiocaIn &giocaIn)
{
    // Held pointers are written before the file is read, or the read could return a pointer
    // already replaced; if that write fails, nothing is read.
    if (giocaIn.Giornata != m_giornata || m_dalFile.contains(giocaIn.IDGiocatore))
        return scrivi() && m_giocatori.LeggiGiocaIn(giocaIn);
    if (!m_caricate) {
        try {
            carica();
        } catch (const dao::DaoError &e) {
            m_db.GestisciErroreDB(e, QStringLiteral("LeggiGiocaIn"));
            return false;
        }
    }
    const auto presenza = m_presenze.constFind(giocaIn.IDGiocatore);
    if (presenza == m_presenze.constEnd())
        return true;   // no membership: the record stays as it was
    if (presenza->erroreGiocaIn) {
        m_db.GestisciErroreDB(*presenza->erroreGiocaIn, QStringLiteral("LeggiGiocaIn"));
        return false;
    }
    giocaIn = presenza->giocaIn;
    return true;
}

bool PresenzeGiornata::LeggiPunteggio(const cGiocaIn &giocaIn, cPunteggio &punteggio)
{
    // The loaded record serves only while the membership still points to it. After a re-pointing
    // from record 7 to 9, the entry still carries the values of 7, so 9 is read by its ID. No
    // write is needed first, since that read does not go through GiocaIn.
    const auto presenza = m_presenze.constFind(giocaIn.IDGiocatore);
    if (giocaIn.Giornata != m_giornata || m_dalFile.contains(giocaIn.IDGiocatore) || presenza == m_presenze.constEnd()
        || !presenza->punteggioLetto || presenza->giocaIn.IDPunteggio != punteggio.ID)
        return m_punteggi.LeggiPunteggio(punteggio);
    if (presenza->errorePunteggio) {
        m_db.GestisciErroreDB(*presenza->errorePunteggio, QStringLiteral("LeggiPunteggio"));
        return false;
    }
    // When no record has the ID, the caller's record stays as it was and the answer is still true.
    if (presenza->punteggio)
        punteggio = *presenza->punteggio;
    return true;
}

bool PresenzeGiornata::Punta(const cGiocaIn &giocaIn)
{
    if (giocaIn.Giornata != m_giornata)
        return scrivi() && m_giocatori.AggiornaGiocaIn(giocaIn);
    m_puntatori.Imposta(giocaIn.IDGiocatore, {dao::Variant(giocaIn.IDPunteggio)});
    // A player in m_dalFile has no entry here; his pointer is held all the same, and LeggiGiocaIn
    // writes it before reading him again.
    const auto presenza = m_presenze.find(giocaIn.IDGiocatore);
    if (presenza != m_presenze.end()) {
        presenza->giocaIn.IDPunteggio = giocaIn.IDPunteggio;
        presenza->punteggioLetto = false;
    }
    return true;
}

bool PresenzeGiornata::Libera(std::optional<qint32> idGiocatore)
{
    // The result is kept aside so that the forgetting below happens even when the write failed.
    const bool scritti = scrivi();
    if (idGiocatore) {
        m_dalFile.insert(*idGiocatore);
        m_presenze.remove(*idGiocatore);
    } else {
        // The next load reads every player afresh, so the single exceptions end here too.
        m_dalFile.clear();
        m_presenze.clear();
        m_caricate = false;
    }
    return scritti;
}

bool PresenzeGiornata::scrivi()
{
    try {
        m_puntatori.Scrivi();
        return true;
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("AggiornaGiocaIn"));
        return false;
    }
}

} // namespace qvr
