#include "db/teams/LineupLoadingMatchday.h"

#include "db/core/LeagueDb.h"
#include "db/teams/LineupRowReading.h"

#include <algorithm>

namespace qvr {

namespace {

// The sides a loader reads, as a condition on Formazione alone, with parameters [P1], [P2],
// ... of one type. Only open-league rows: another league's roles are in its own file. The
// league only filters ("+0"): nearly every row has 0, so its index would pick them all; the
// matches are picked by their own index, so each side's rows come in the order the one-side
// statement gives them (the match's index, then storage order) and rows of equal role and
// name end up alike.
struct Filtro
{
    QString condizione;
    QString tipoParametri;
    QList<qint32> valori;   // of [P1], [P2], ...
    // The teams whose registrations count, as a condition on Tesserato with the same
    // parameters; empty: the teams of the rows.
    QString squadre = {};
};

const QString kSoloLegaAperta = QStringLiteral(" AND Formazione.IDLega+0=0");

dao::Recordset apri(LeagueDb &db, const QString &sql, const Filtro &filtro)
{
    QStringList dichiarati;
    for (qsizetype i = 1; i <= filtro.valori.size(); ++i)
        dichiarati << QStringLiteral("P%1 %2").arg(i).arg(filtro.tipoParametri);
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS %1; %2").arg(dichiarati.join(QStringLiteral(", ")), sql));
    for (qsizetype i = 0; i < filtro.valori.size(); ++i)
        q.SetParameter(QStringLiteral("P%1").arg(i + 1), filtro.valori[i]);
    return q.OpenRecordset(dao::dbOpenForwardOnly);
}

// A list of matches goes in pieces of this many, each piece with the same statement text (the
// last match repeated to fill it), so the engine translates and prepares it once, and no
// statement grows without bound.
constexpr qsizetype kIncontriPerLettura = 32;

QString condizioneIncontri()
{
    QStringList segnaposto;
    for (qsizetype i = 1; i <= kIncontriPerLettura; ++i)
        segnaposto << QStringLiteral("[P%1]").arg(i);
    return QStringLiteral("Formazione.IDIncontro IN (%1)").arg(segnaposto.join(QStringLiteral(", "))) + kSoloLegaAperta;
}

// The columns of a row as the loaders read it; the grade record's follow from kPunteggio on.
// A player's name and codes and his Serie A team's name are the same in all his rows, so
// they are read once (with the registrations, and from SquadraDiA) instead of joined to every
// row.
enum Colonna { kIncontro, kSquadra, kGiocatore, kPos, kRig, kEntrato, kEntratoRiserva, kManuale, kSquadraDiA, kPunteggio };
const char *const kColonneRiga =
    "Formazione.IDIncontro, Formazione.IDSquadra, Formazione.IDGioc, Formazione.Pos, Formazione.Rig, "
    "Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, GiocaIn.IDSquadra, ";
// The one-side loader's joins without the player and the Serie A team.
const char *const kOrigineRiga =
    "((Formazione INNER JOIN Incontro ON Incontro.ID = Formazione.IDIncontro) INNER JOIN GiocaIn ON "
    "(GiocaIn.Giornata = Incontro.GiornataDiA AND GiocaIn.IDGiocatore = Formazione.IDGioc)) INNER JOIN Punteggio "
    "ON Punteggio.ID = GiocaIn.IDPunteggio";

QHash<qint32, QString> nomiSquadreDiA(LeagueDb &db)
{
    QHash<qint32, QString> nomi;
    dao::Recordset rs =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT SquadraDiA.ID, SquadraDiA.Nome FROM SquadraDiA;"),
                                        dao::dbOpenForwardOnly);
    const formazioni::Campi c(rs, 2);
    for (; !rs.Eof(); rs.MoveNext())
        nomi.insert(c[0].toInt(), c[1].toString());
    rs.Close();
    return nomi;
}

} // namespace

// Fills the result: the rows of every side, then each side's roles and order from its team's
// registrations, as the one-side loader does.
struct LettoreFormazioni
{
    static void carica(LeagueDb &db, const Filtro &filtro, const QHash<qint32, QString> &squadreDiA,
                       FormazioniConPunteggio &caricate)
    {
        // The registrations of every team the rows name, with their players' facts. A row's
        // player is always among them: the rows of a player the team never registered are
        // left out anyway.
        const QString squadre = !filtro.squadre.isEmpty()
                                    ? filtro.squadre
                                    : QStringLiteral("Tesserato.IDSquadra IN (SELECT Formazione.IDSquadra FROM "
                                                     "Formazione WHERE %1)")
                                          .arg(filtro.condizione);
        dao::Recordset rs = apri(db,
                                 QStringLiteral("SELECT %1, %2 FROM Tesserato INNER JOIN GiocatoreA ON GiocatoreA.ID = "
                                                "Tesserato.IDGiocatore WHERE %3;")
                                     .arg(QLatin1String(formazioni::kColonneRegistrazioni),
                                          QLatin1String(formazioni::kColonneGiocatore), squadre),
                                 filtro);
        QHash<qint32, formazioni::DatiGiocatore> giocatori;
        const QHash<qint32, formazioni::RegistrazioniSquadra> registrazioni =
            formazioni::leggiRegistrazioni(rs, &giocatori);

        rs = apri(db,
                  QStringLiteral("SELECT %1%2 FROM %3 WHERE %4;")
                      .arg(QLatin1String(kColonneRiga), formazioni::colonnePunteggio(), QLatin1String(kOrigineRiga),
                           filtro.condizione),
                  filtro);
        QHash<QPair<qint32, qint32>, QList<RigaFormazioneConPunteggio>> lette;
        const formazioni::Campi campi(rs, kPunteggio + formazioni::numeroColonnePunteggio());
        for (; !rs.Eof(); rs.MoveNext()) {
            // As the one-side statement's joins would, a row without its player or Serie A
            // team is left out.
            const auto giocatore = giocatori.constFind(campi[kGiocatore].toInt());
            const auto squadraDiA = squadreDiA.constFind(campi[kSquadraDiA].toInt());
            if (giocatore == giocatori.cend() || squadraDiA == squadreDiA.cend())
                continue;
            RigaFormazioneConPunteggio r;
            r.IDGiocatore = giocatore.key();
            r.CodiceDudud = giocatore->codiceDudud;
            r.Extracom = giocatore->extracom;
            r.Nome = giocatore->nome;
            r.Pos = qint16(campi[kPos].toInt());
            r.Rig = qint16(campi[kRig].toInt());
            r.Entrato = campi[kEntrato].toBool();
            r.EntratoRiserva = campi[kEntratoRiserva].toBool();
            r.Manuale = campi[kManuale].toInt();   // Null reads 0
            r.NomeSquadra = squadraDiA.value();
            r.IDSquadraDiA = squadraDiA.key();
            r.IDLega = 0;   // only open-league rows are read
            formazioni::leggiPunteggio(campi, kPunteggio, r);
            lette[{campi[kIncontro].toInt(), campi[kSquadra].toInt()}] << r;
        }
        rs.Close();

        for (auto it = lette.cbegin(); it != lette.cend(); ++it) {
            QList<RigaFormazioneConPunteggio> righe{RigaFormazioneConPunteggio{}};
            righe += formazioni::righeConRuolo(*it, registrazioni.value(it.key().second), formazioni::Tipo::ConPunteggio);
            caricate.m_lati.insert(it.key(), righe);
        }
    }
};

QList<FormazioniConPunteggio::Lato> FormazioniConPunteggio::lati() const
{
    QList<Lato> lati;
    lati.reserve(m_lati.size());
    for (auto it = m_lati.cbegin(); it != m_lati.cend(); ++it)
        lati.append({it.key().first, it.key().second});
    std::sort(lati.begin(), lati.end(), [](const Lato &a, const Lato &b) {
        return std::pair(a.idIncontro, a.idSquadra) < std::pair(b.idIncontro, b.idSquadra);
    });
    return lati;
}

QList<RigaFormazioneConPunteggio> FormazioniConPunteggio::formazione(qint32 idIncontro, qint32 idSquadra) const
{
    return m_lati.value({idIncontro, idSquadra}, {RigaFormazioneConPunteggio{}});
}

FormazioniConPunteggio CaricaFormazioniGiornataConPunteggio(LeagueDb &db, qint16 giornataDiA)
{
    FormazioniConPunteggio caricate;
    LettoreFormazioni::carica(db,
                              {QStringLiteral("Formazione.IDIncontro IN (SELECT Incontro.ID FROM Incontro WHERE "
                                              "Incontro.GiornataDiA=[P1])")
                                   + kSoloLegaAperta,
                               QStringLiteral("Short"),
                               {giornataDiA}},
                              nomiSquadreDiA(db), caricate);
    return caricate;
}

FormazioniConPunteggio CaricaFormazioniSquadraConPunteggio(LeagueDb &db, qint32 idSquadra)
{
    FormazioniConPunteggio caricate;
    // The team's own registrations: picking them through its rows would visit every row.
    LettoreFormazioni::carica(db,
                              {QStringLiteral("Formazione.IDSquadra=[P1]") + kSoloLegaAperta, QStringLiteral("Long"),
                               {idSquadra}, QStringLiteral("Tesserato.IDSquadra=[P1]")},
                              nomiSquadreDiA(db), caricate);
    return caricate;
}

FormazioniConPunteggio CaricaFormazioniIncontriConPunteggio(LeagueDb &db, QList<qint32> incontri)
{
    std::sort(incontri.begin(), incontri.end());
    incontri.erase(std::unique(incontri.begin(), incontri.end()), incontri.end());
    FormazioniConPunteggio caricate;
    if (incontri.isEmpty())
        return caricate;
    const QString condizione = condizioneIncontri();
    const QHash<qint32, QString> squadreDiA = nomiSquadreDiA(db);
    for (qsizetype inizio = 0; inizio < incontri.size(); inizio += kIncontriPerLettura) {
        QList<qint32> parte = incontri.mid(inizio, kIncontriPerLettura);
        while (parte.size() < kIncontriPerLettura)
            parte << parte.last();
        LettoreFormazioni::carica(db, {condizione, QStringLiteral("Long"), parte}, squadreDiA, caricate);
    }
    return caricate;
}

} // namespace qvr
