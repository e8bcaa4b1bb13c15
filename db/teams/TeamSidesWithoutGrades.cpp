#include "db/teams/TeamSidesWithoutGrades.h"

#include "db/core/LeagueDb.h"
#include "db/records/cFormazione.h"
#include "db/teams/LineupRowReading.h"
#include "platform/dao/RowReader.h"


namespace qvr {

namespace {
namespace THIS_FILE {

// The texts of the loader with grades, so that the rows come in the same order (a side's rows
// as the team's index gives them) and the engine translates each statement once for both.
const char *const kRigheSquadra =
    "PARAMETERS P1 Long; SELECT Formazione.IDIncontro, Formazione.IDSquadra, Formazione.IDGioc, Formazione.Pos, "
    "Formazione.Rig, Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale FROM Formazione WHERE "
    "Formazione.IDSquadra=[P1] AND Formazione.IDLega+0=0;";
enum ColonnaRigaLato { lIncontro, lSquadra, lGiocatore, lPos, lRig, lEntrato };
// A side's rows are told apart by their place in Pos on the way through the roles.
static_assert(sizeof(PosizioneFormazione::Pos) == sizeof(qint16));

QString registrazioniSquadra()
{
    return QStringLiteral("PARAMETERS P1 Long; SELECT %1, %2 FROM Tesserato INNER JOIN GiocatoreA ON GiocatoreA.ID = "
                          "Tesserato.IDGiocatore WHERE Tesserato.IDSquadra=[P1];")
        .arg(QLatin1String(formazioni::kColonneRegistrazioni), QLatin1String(formazioni::kColonneGiocatore));
}

} // namespace THIS_FILE
} // namespace

QHash<qint32, QList<RigaLatoSquadra>> CaricaLatiSquadraSenzaVoti(LeagueDb &db, qint32 idSquadra,
                                                                 QList<qint32> *giocatori)
{
    QHash<qint32, formazioni::DatiGiocatore> dati;
    dao::QueryDef registrazioni = db.leagueHandle().CreateQueryDef(QString(), THIS_FILE::registrazioniSquadra());
    registrazioni.SetParameter(QStringLiteral("P1"), idSquadra);
    const formazioni::RegistrazioniSquadra proprie =
        formazioni::leggiRegistrazioni(registrazioni, &dati).value(idSquadra);
    // Only a registered player's rows are kept.
    if (giocatori)
        for (auto it = dati.cbegin(); it != dati.cend(); ++it)
            giocatori->append(it.key());

    // The rows by match in the order read. A side's rows come one after another (they are
    // stored so): its list is found once per run of them.
    QHash<qint32, QList<RigaLatoSquadra>> lette;
    qint32 incontroPrecedente = 0;
    QList<RigaLatoSquadra> *delLato = nullptr;
    dao::QueryDef righe = db.leagueHandle().CreateQueryDef(QString(), QLatin1String(THIS_FILE::kRigheSquadra));
    righe.SetParameter(QStringLiteral("P1"), idSquadra);
    righe.ReadRows([&](const dao::Row &c) {
        const qint32 giocatore = c[THIS_FILE::lGiocatore].toInt();
        if (!dati.contains(giocatore))
            return;
        const qint32 incontro = c[THIS_FILE::lIncontro].toInt();
        if (!delLato || incontro != incontroPrecedente) {
            incontroPrecedente = incontro;
            delLato = &lette[incontro];
        }
        delLato->append({giocatore, 0, qint16(c[THIS_FILE::lPos].toInt()), c[THIS_FILE::lEntrato].toBool()});
    });

    // The roles and order as every line-up's, chosen by player and name alone: each row goes
    // through them as a light entry that carries its place among the side's rows in Pos.
    QHash<qint32, QList<RigaLatoSquadra>> lati;
    lati.reserve(lette.size());
    QList<PosizioneFormazione> voci;
    for (auto it = lette.cbegin(); it != lette.cend(); ++it) {
        const QList<RigaLatoSquadra> &delLatoLette = *it;
        voci.clear();
        for (qsizetype i = 0; i < delLatoLette.size(); ++i)
            voci.append({delLatoLette[i].IDGiocatore, dati.value(delLatoLette[i].IDGiocatore).nome, 0, qint16(i)});
        QList<RigaLatoSquadra> &lato = lati[it.key()];
        const QList<PosizioneFormazione> scelte = formazioni::righeConRuolo(voci, proprie, formazioni::Tipo::ConPunteggio);
        lato.reserve(scelte.size());
        for (const PosizioneFormazione &v : scelte) {
            RigaLatoSquadra r = delLatoLette[v.Pos];
            r.Ruolo = v.Ruolo;
            lato.append(r);
        }
    }
    return lati;
}

const cPunteggio *PunteggioDelLato(const QHash<qint32, StagioneArchivio> &stagioni, const QHash<qint32, QString> &squadreA,
                                   qint32 giocatore, int giornata)
{
    const auto stagione = stagioni.constFind(giocatore);
    if (stagione == stagioni.cend() || giornata < 1 || giornata >= stagione->punteggi.size())
        return nullptr;
    const std::optional<cPunteggio> &voto = stagione->punteggi[giornata];
    const qint32 squadra = giornata < stagione->squadre.size() ? stagione->squadre[giornata] : 0;
    if (!voto || squadra == 0 || !squadreA.contains(squadra))
        return nullptr;
    return &*voto;
}

} // namespace qvr
