#include "db/teams/LineupPositions.h"

#include "db/core/LeagueDb.h"
#include "db/teams/LineupRowReading.h"
#include "platform/dao/RowReader.h"

#include <QSet>

namespace qvr {

namespace {
namespace THIS_FILE {

// The one-side loader's joins (match, membership at the match's Serie A matchday, grade
// record, Serie A team, player), so the same rows come back, and each row once per
// registration of its player in the team: the roles are chosen from those as the loaders do.
// The team's registrations lead (a few rows, each finding its player's line-up rows by his
// index); the "+0" keep the engine from starting at every row of the team instead, which
// then searches the team's registrations once per row.
const char *const kPosizioni =
    "PARAMETERS P1 Long; SELECT Formazione.IDIncontro, Formazione.IDGioc, Formazione.Pos, GiocatoreA.Nome, "
    "Tesserato.ID, Tesserato.Ruolo, Tesserato.Venduto, Tesserato.InizioInfortunio FROM (((((Formazione INNER JOIN "
    "Incontro ON Incontro.ID = Formazione.IDIncontro) INNER JOIN GiocaIn ON (GiocaIn.Giornata = Incontro.GiornataDiA "
    "AND GiocaIn.IDGiocatore = Formazione.IDGioc)) INNER JOIN Punteggio ON Punteggio.ID = GiocaIn.IDPunteggio) INNER "
    "JOIN SquadraDiA ON SquadraDiA.ID = GiocaIn.IDSquadra) INNER JOIN GiocatoreA ON GiocatoreA.ID = Formazione.IDGioc) "
    "INNER JOIN Tesserato ON Tesserato.IDGiocatore = Formazione.IDGioc "
    "WHERE Tesserato.IDSquadra=[P1] AND Formazione.IDSquadra+0=[P1] AND Formazione.IDLega+0=0 AND Formazione.Pos>=0;";

enum ColonnaPosizione { pIncontro, pGiocatore, pPos, pNome, pTesserato, pRuolo, pVenduto, pInfortunio };

} // namespace THIS_FILE
} // namespace

QHash<qint32, QList<PosizioneFormazione>> CaricaPosizioniFormazioniSquadra(LeagueDb &db, qint32 idSquadra,
                                                                           const QList<qint32> &incontri)
{
    const QSet<qint32> richiesti(incontri.cbegin(), incontri.cend());
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(QString(), QLatin1String(THIS_FILE::kPosizioni));
    q.SetParameter(QStringLiteral("P1"), idSquadra);

    // The rows as read (each once), by match, and the team's registrations met on the way.
    QHash<qint32, QList<PosizioneFormazione>> lette;
    QSet<QPair<qint32, qint32>> righeViste;
    formazioni::RegistrazioniSquadra registrazioni;
    QSet<qint32> registrazioniViste;
    q.ReadRows([&](const dao::Row &c) {
        const qint32 incontro = c[THIS_FILE::pIncontro].toInt();
        if (!richiesti.contains(incontro))
            return;
        const qint32 giocatore = c[THIS_FILE::pGiocatore].toInt();
        const qint32 tesserato = c[THIS_FILE::pTesserato].toInt();
        if (!registrazioniViste.contains(tesserato)) {
            registrazioniViste.insert(tesserato);
            registrazioni.insert(giocatore, {tesserato, quint8(c[THIS_FILE::pRuolo].toInt()), c[THIS_FILE::pVenduto].toBool(),
                                             c[THIS_FILE::pInfortunio].toInt() != -1});
        }
        if (righeViste.contains({incontro, giocatore}))
            return;
        righeViste.insert({incontro, giocatore});
        lette[incontro].append({giocatore, c[THIS_FILE::pNome].toString(), 0, qint16(c[THIS_FILE::pPos].toInt())});
    });

    QHash<qint32, QList<PosizioneFormazione>> posizioni;
    for (auto it = lette.cbegin(); it != lette.cend(); ++it)
        posizioni.insert(it.key(), formazioni::righeConRuolo(*it, registrazioni, formazioni::Tipo::ConPunteggio));
    return posizioni;
}

} // namespace qvr
