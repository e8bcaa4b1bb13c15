#include "db/teams/LineupLoadingMatchday.h"

#include "db/core/LeagueDb.h"
#include "db/teams/LineupRowReading.h"

#include <algorithm>

namespace qvr {

namespace {

using formazioni::Tipo;

// The sides a loader reads, as a condition on Formazione alone, with at most one parameter
// [Scelta] of the type given. Only open-league rows: another league's roles are in its own
// file. The league only filters ("+0"): nearly every row has 0, so its index would pick them
// all; the matches are picked by their own index, so each side's rows come in the order the
// one-side statement gives them (the match's index, then storage order) and rows of equal
// role and name end up alike.
struct Filtro
{
    QString condizione;
    QString tipoParametro;   // empty: no parameter
    qint32 valore = 0;
};

const QString kSoloLegaAperta = QStringLiteral(" AND Formazione.IDLega+0=0");

dao::Recordset apri(LeagueDb &db, const QString &sql, const Filtro &filtro)
{
    if (filtro.tipoParametro.isEmpty())
        return db.leagueHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [Scelta] %1; %2").arg(filtro.tipoParametro, sql));
    q.SetParameter(QStringLiteral("Scelta"), filtro.valore);
    return q.OpenRecordset(dao::dbOpenForwardOnly);
}

// A long list of matches goes in pieces, so no statement grows without bound.
constexpr qsizetype kIncontriPerLettura = 200;

} // namespace

// Fills the result: the rows of every side, then each side's roles and order from its team's
// registrations, as the one-side loader does.
struct LettoreFormazioni
{
    static void carica(LeagueDb &db, const Filtro &filtro, FormazioniConPunteggio &caricate)
    {
        const Tipo tipo = Tipo::ConPunteggio;
        const int colonnaIncontro = formazioni::numeroColonne(tipo);
        dao::Recordset rs = apri(db,
                                 QStringLiteral("SELECT %1, Formazione.IDIncontro, Formazione.IDSquadra FROM %2 WHERE %3;")
                                     .arg(formazioni::colonne(tipo), formazioni::origine(tipo), filtro.condizione),
                                 filtro);
        QHash<QPair<qint32, qint32>, QList<RigaFormazioneConPunteggio>> lette;
        const formazioni::Campi campi(rs, colonnaIncontro + 2);
        for (; !rs.Eof(); rs.MoveNext()) {
            RigaFormazioneConPunteggio r;
            formazioni::leggiRiga(campi, r);
            lette[{campi[colonnaIncontro].toInt(), campi[colonnaIncontro + 1].toInt()}] << r;
        }
        rs.Close();

        // The registrations of every team the rows name.
        rs = apri(db,
                  QStringLiteral("SELECT %1 FROM Tesserato WHERE Tesserato.IDSquadra IN (SELECT Formazione.IDSquadra "
                                 "FROM Formazione WHERE %2);")
                      .arg(QLatin1String(formazioni::kColonneRegistrazioni), filtro.condizione),
                  filtro);
        const QHash<qint32, formazioni::RegistrazioniSquadra> registrazioni = formazioni::leggiRegistrazioni(rs);

        for (auto it = lette.cbegin(); it != lette.cend(); ++it) {
            QList<RigaFormazioneConPunteggio> righe{RigaFormazioneConPunteggio{}};
            righe += formazioni::righeConRuolo(*it, registrazioni.value(it.key().second), tipo);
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
                                              "Incontro.GiornataDiA=[Scelta])")
                                   + kSoloLegaAperta,
                               QStringLiteral("Short"), giornataDiA},
                              caricate);
    return caricate;
}

FormazioniConPunteggio CaricaFormazioniSquadraConPunteggio(LeagueDb &db, qint32 idSquadra)
{
    FormazioniConPunteggio caricate;
    LettoreFormazioni::carica(
        db, {QStringLiteral("Formazione.IDSquadra=[Scelta]") + kSoloLegaAperta, QStringLiteral("Long"), idSquadra},
        caricate);
    return caricate;
}

FormazioniConPunteggio CaricaFormazioniIncontriConPunteggio(LeagueDb &db, QList<qint32> incontri)
{
    std::sort(incontri.begin(), incontri.end());
    incontri.erase(std::unique(incontri.begin(), incontri.end()), incontri.end());
    FormazioniConPunteggio caricate;
    for (qsizetype inizio = 0; inizio < incontri.size(); inizio += kIncontriPerLettura) {
        // Only numbers enter the text: IDs of the matches, written by this code.
        QStringList elenco;
        for (qint32 id : incontri.mid(inizio, kIncontriPerLettura))
            elenco << QString::number(id);
        LettoreFormazioni::carica(
            db, {QStringLiteral("Formazione.IDIncontro IN (%1)").arg(elenco.join(u',')) + kSoloLegaAperta, QString(), 0},
            caricate);
    }
    return caricate;
}

} // namespace qvr
