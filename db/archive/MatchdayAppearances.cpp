#include "db/archive/MatchdayAppearances.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/archive/GradeTable.h"
#include "db/archive/PlayerTables.h"
#include "db/core/LeagueDb.h"
#include "db/settings/CampiRecord.h"

#include <QStringList>

namespace qvr {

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

// Each membership with its record's columns as LeggiGiocaIn and LeggiPunteggio read them, in
// their order, so that a value they would refuse is refused here by the same column.
void PresenzeGiornata::carica()
{
    QStringList colonne{QStringLiteral("GiocaIn.IDGiocatore"), QStringLiteral("GiocaIn.IDSquadra"),
                        QStringLiteral("GiocaIn.Giornata"), QStringLiteral("GiocaIn.IDPunteggio"),
                        QStringLiteral("Punteggio.ID")};
    perOgniValore(cPunteggio{}, [&](const QString &colonna, const dao::Variant &) {
        colonne << QStringLiteral("Punteggio.") + colonna;
    });
    colonne << QStringLiteral("Punteggio.Finder1") << QStringLiteral("Punteggio.Finder2");
    constexpr int kPrimoValore = 5;
    constexpr int kFinder1 = kPrimoValore + 25;
    m_presenze.clear();
    archivio::leggiRighe(
        m_db.archiveHandle(),
        QStringLiteral("SELECT %1 FROM GiocaIn LEFT JOIN Punteggio ON GiocaIn.IDPunteggio = Punteggio.ID WHERE "
                       "GiocaIn.Giornata=%2;")
            .arg(colonne.join(QStringLiteral(", ")), archivio::n(m_giornata)),
        [&](const dao::Row &riga) {
            const auto leggi = [&riga](int colonna, const QString &nome, auto &campo) {
                campo = campi::converti<std::remove_reference_t<decltype(campo)>>(riga[colonna].value(), nome);
            };
            Presenza p;
            try {
                leggi(0, QStringLiteral("IDGiocatore"), p.giocaIn.IDGiocatore);
                leggi(1, QStringLiteral("IDSquadra"), p.giocaIn.IDSquadra);
                leggi(2, QStringLiteral("Giornata"), p.giocaIn.Giornata);
                leggi(3, QStringLiteral("IDPunteggio"), p.giocaIn.IDPunteggio);
            } catch (const dao::DaoError &e) {
                p.erroreGiocaIn = e;
            }
            if (!riga[4].isNull()) {
                cPunteggio punteggio;
                try {
                    leggi(4, QStringLiteral("ID"), punteggio.ID);
                    leggiValoriPunteggio(riga, punteggio, kPrimoValore);
                    leggi(kFinder1, QStringLiteral("Finder1"), punteggio.Finder1);
                    leggi(kFinder1 + 1, QStringLiteral("Finder2"), punteggio.Finder2);
                    p.punteggio = punteggio;
                } catch (const dao::DaoError &e) {
                    p.errorePunteggio = e;
                }
            }
            m_presenze.insert(riga[0].toInt(), p);
        });
    m_caricate = true;
}

bool PresenzeGiornata::LeggiGiocaIn(cGiocaIn &giocaIn)
{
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
    const auto presenza = m_presenze.constFind(giocaIn.IDGiocatore);
    if (giocaIn.Giornata != m_giornata || m_dalFile.contains(giocaIn.IDGiocatore) || presenza == m_presenze.constEnd()
        || !presenza->punteggioLetto || presenza->giocaIn.IDPunteggio != punteggio.ID)
        return m_punteggi.LeggiPunteggio(punteggio);
    if (presenza->errorePunteggio) {
        m_db.GestisciErroreDB(*presenza->errorePunteggio, QStringLiteral("LeggiPunteggio"));
        return false;
    }
    if (presenza->punteggio)
        punteggio = *presenza->punteggio;
    return true;
}

bool PresenzeGiornata::Punta(const cGiocaIn &giocaIn)
{
    if (giocaIn.Giornata != m_giornata)
        return scrivi() && m_giocatori.AggiornaGiocaIn(giocaIn);
    m_puntatori.Imposta(giocaIn.IDGiocatore, {dao::Variant(giocaIn.IDPunteggio)});
    const auto presenza = m_presenze.find(giocaIn.IDGiocatore);
    if (presenza != m_presenze.end()) {
        presenza->giocaIn.IDPunteggio = giocaIn.IDPunteggio;
        presenza->punteggioLetto = false;
    }
    return true;
}

bool PresenzeGiornata::Libera(std::optional<qint32> idGiocatore)
{
    const bool scritti = scrivi();
    if (idGiocatore) {
        m_dalFile.insert(*idGiocatore);
        m_presenze.remove(*idGiocatore);
    } else {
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
