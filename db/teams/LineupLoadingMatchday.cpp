#include "db/teams/LineupLoadingMatchday.h"

#include "common/ListValues.h"
#include "db/core/LeagueDb.h"
#include "db/schema/EngineIndexes.h"
#include "db/statistics/TeamLineupCounts.h"
#include "db/teams/LineupRowReading.h"

#include <QMap>

#include <algorithm>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// A player's part of his rows on one Serie A matchday: all but the line-up's own columns.
struct PresenzaGiornata
{
    RigaFormazioneConPunteggio parte;
    bool conVoto = false;
};
// By player.
using PresenzeGiornata = QHash<qint32, PresenzaGiornata>;

// A list of matches picks its rows by the index of their match.
const QString kPerIncontro = QStringLiteral(" INDEXED BY IDIncontro");

// The sides a loader reads, as a condition on Formazione alone, with parameters [P1], [P2],
// ... of one type, and the index Formazione is read by. Only open-league rows: another
// league's roles are in its own file. The league only filters ("+0"): nearly every row has 0,
// so its index would pick them all; the matches are picked by their own index, so each side's
// rows come in the order the one-side statement gives them (the match's index, then storage
// order) and rows of equal role and name end up alike.
struct Filtro
{
    QString condizione;
    QString tipoParametri;
    QList<qint32> valori;   // of [P1], [P2], ...
    // The teams whose registrations count, as a condition on Tesserato with the same
    // parameters.
    QString squadre;
    // Empty: each row is read joined with its grade record. Otherwise the grade records that
    // may be needed, as a condition on GiocaIn, read apart: for the rows of many competitions,
    // where a player's grade of one matchday comes back in several rows.
    QString voti = {};
    // With the grade records read apart: where every row read is also tallied, and for the
    // rows of many teams, where each team's rows are tallied.
    ConteggioTitolariEdEntrati *conteggio = nullptr;
    QHash<qint32, ConteggioTitolariEdEntrati> *conteggiPerSquadra = nullptr;
    // The rows of every team: their matches are read in one pass, not each by its key.
    bool ogniSquadra = false;
    // With the grade records read apart: the one team whose rows the condition picks, whose ID
    // is then not read again from each of its rows.
    std::optional<qint32> soloSquadra = {};
    // Each row without its grade record (its Serie A team only): for line-ups without grades.
    bool senzaVoti = false;
    // Set when every row picked is of one Serie A matchday's matches: each player's Serie A
    // team and grade record of that matchday, read apart once.
    const PresenzeGiornata *presenze = nullptr;
    // With the appearances read apart: the flags of who played of every row picked are kept
    // too, for entratiGiaMemorizzati.
    bool conEntrati = false;
    // What the statements write after Formazione: the index they read it by ("INDEXED BY"),
    // or none at all ("NOT INDEXED").
    QString indice = kPerIncontro;
};

const QString kSoloLegaAperta = QStringLiteral(" AND Formazione.IDLega+0=0");

// A list of matches goes in pieces of this many, each piece with the same statement text (the
// last match repeated to fill it), so the engine translates and prepares it once, and no
// statement grows without bound.
constexpr qsizetype kIncontriPerLetturaFormazioni = 32;

// The statement with its parameters set; its rows are read straight from the statement, as
// they come: these loaders read thousands of rows and copy each value once.
dao::QueryDef apriConFiltro(LeagueDb &db, const QString &sql, const Filtro &filtro)
{
    // The names P1, P2, ... made once: a list of matches sets 32 of them for every statement.
    static const QStringList nomi = [] {
        QStringList n;
        for (qsizetype i = 1; i <= kIncontriPerLetturaFormazioni; ++i)
            n << QStringLiteral("P%1").arg(i);
        return n;
    }();
    const auto nome = [](qsizetype i) { return i < nomi.size() ? nomi[i] : QStringLiteral("P%1").arg(i + 1); };
    QStringList dichiarati;
    for (qsizetype i = 0; i < filtro.valori.size(); ++i)
        dichiarati << nome(i) + u' ' + filtro.tipoParametri;
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), dichiarati.isEmpty() ? sql : QStringLiteral("PARAMETERS %1; %2").arg(dichiarati.join(QStringLiteral(", ")), sql));
    for (qsizetype i = 0; i < filtro.valori.size(); ++i)
        q.SetParameter(nome(i), filtro.valori[i]);
    return q;
}

// The teams of the rows of a list of matches.
QString squadreDelleRighe(const QString &condizione)
{
    return QStringLiteral("Tesserato.IDSquadra IN (SELECT Formazione.IDSquadra FROM Formazione%1 WHERE %2)")
        .arg(kPerIncontro, condizione);
}

// A list of at most this many matches reads only the registrations of its rows' teams. A longer
// one reads every team's: the whole table in storage order costs less than finding the teams
// through the line-up rows and then each team's registrations through its index, once the
// list holds a good part of the teams.
constexpr qsizetype kIncontriConSoleLoroSquadre = 4;

// A Serie A matchday with more than this many matches of a list reads its appearances and their
// grade records once, apart from the rows: for a few matches, joining their rows to them costs
// less than reading every appearance of the matchday.
constexpr qsizetype kIncontriConPresenzeAParte = 4;

// The list (sorted, without repeats) in pieces of kIncontriPerLetturaFormazioni, the last filled
// up with its last match.
QList<QList<qint32>> pezziDiIncontri(const QList<qint32> &incontri)
{
    QList<QList<qint32>> pezzi;
    for (qsizetype inizio = 0; inizio < incontri.size(); inizio += kIncontriPerLetturaFormazioni) {
        QList<qint32> parte = incontri.mid(inizio, kIncontriPerLetturaFormazioni);
        while (parte.size() < kIncontriPerLetturaFormazioni)
            parte << parte.last();
        pezzi << parte;
    }
    return pezzi;
}

// "[P1], [P2], ...": a piece's parameters.
QString segnapostoIncontri()
{
    QStringList segnaposto;
    for (qsizetype i = 1; i <= kIncontriPerLetturaFormazioni; ++i)
        segnaposto << QStringLiteral("[P%1]").arg(i);
    return segnaposto.join(QStringLiteral(", "));
}

Filtro filtroIncontri(const QList<qint32> &incontri)
{
    const QString condizione = QStringLiteral("Formazione.IDIncontro IN (%1)").arg(segnapostoIncontri()) + kSoloLegaAperta;
    return {condizione, QStringLiteral("Long"), incontri, squadreDelleRighe(condizione)};
}

// A line-up row is read in parts, so that what repeats is read once: the player's name and
// codes, with the registrations; the Serie A teams' names, from SquadraDiA; the row itself
// with either its grade record and Serie A team, or its match's Serie A matchday, by which the
// grade record read apart is found.
enum ColonnaRiga { rIncontro, rSquadra, rGiocatore, rPos, rRig, rEntrato, rEntratoRiserva, rManuale, rOltre };
const char *const kColonneRiga =
    "Formazione.IDIncontro, Formazione.IDSquadra, Formazione.IDGioc, Formazione.Pos, Formazione.Rig, "
    "Formazione.Entrato, Formazione.EntratoRiserva, Formazione.Manuale, ";
// Joined with the grade record when there is one: the one-side loaders' joins without the
// player and the Serie A team. A row without one is kept for the loader without grades. %1 is
// the filter's index.
const char *const kOrigineConVoto =
    "((Formazione%1 INNER JOIN Incontro ON Incontro.ID = Formazione.IDIncontro) INNER JOIN GiocaIn ON "
    "(GiocaIn.Giornata = Incontro.GiornataDiA AND GiocaIn.IDGiocatore = Formazione.IDGioc)) LEFT JOIN Punteggio "
    "ON Punteggio.ID = GiocaIn.IDPunteggio";
// The same rows without the grade record.
const char *const kOrigineSenzaVoto =
    "(Formazione%1 INNER JOIN Incontro ON Incontro.ID = Formazione.IDIncontro) INNER JOIN GiocaIn ON "
    "(GiocaIn.Giornata = Incontro.GiornataDiA AND GiocaIn.IDGiocatore = Formazione.IDGioc)";
// The appearances read apart: player, matchday, Serie A team and grade record.
enum ColonnaVoto { kVotoGiocatore, kVotoGiornata, kVotoSquadraDiA, kVotoPunteggio };

QHash<qint32, QString> nomiSquadreDiA(LeagueDb &db)
{
    QHash<qint32, QString> nomi;
    db.leagueHandle()
        .CreateQueryDef(QString(), QStringLiteral("SELECT SquadraDiA.ID, SquadraDiA.Nome FROM SquadraDiA;"))
        .ReadRows([&nomi](const dao::Row &c) { nomi.insert(c[0].toInt(), c[1].toString()); });
    return nomi;
}

// The facts of a row that come from its player and his Serie A team; false when one is
// missing, as the one-side statement's joins then leave the row out.
bool datiGiocatore(const QHash<qint32, formazioni::DatiGiocatore> &giocatori, qint32 idGiocatore,
                   const QHash<qint32, QString> &squadreDiA, qint32 idSquadraDiA, RigaFormazioneConPunteggio &r)
{
    const auto giocatore = giocatori.constFind(idGiocatore);
    const auto squadraDiA = squadreDiA.constFind(idSquadraDiA);
    if (giocatore == giocatori.cend() || squadraDiA == squadreDiA.cend())
        return false;
    r.IDGiocatore = idGiocatore;
    r.CodiceDudud = giocatore->codiceDudud;
    r.Extracom = giocatore->extracom;
    r.Nome = giocatore->nome;
    r.NomeSquadra = squadraDiA.value();
    r.IDSquadraDiA = idSquadraDiA;
    r.IDLega = 0;   // only open-league rows are read
    return true;
}

void datiFormazione(const dao::Row &campi, RigaFormazioneConPunteggio &r)
{
    r.Pos = qint16(campi[rPos].toInt());
    r.Rig = qint16(campi[rRig].toInt());
    r.Entrato = campi[rEntrato].toBool();
    r.EntratoRiserva = campi[rEntratoRiserva].toBool();
    r.Manuale = campi[rManuale].toInt();   // Null reads 0
}

// The rows as read, by side (match, team).
using Lati = QHash<QPair<qint32, qint32>, QList<RigaFormazioneConPunteggio>>;
// By side, the players whose rows have no grade record (a player's record is the same in each
// of his rows of a matchday: one per player and matchday).
using SenzaVoto = QHash<QPair<qint32, qint32>, QSet<qint32>>;
using Giocatori = QHash<qint32, formazioni::DatiGiocatore>;
// By side, the players of every row read whose flag of who played is set.
using Entrati = QHash<QPair<qint32, qint32>, QList<qint32>>;

// The side of a row as read, its list made with room for a whole line-up: growing it row by
// row moved every row several times.
QList<RigaFormazioneConPunteggio> &latoConPosto(Lati &lette, const QPair<qint32, qint32> &chiave)
{
    constexpr qsizetype kRigheDiUnaFormazione = 32;
    auto it = lette.find(chiave);
    if (it == lette.end()) {
        it = lette.insert(chiave, {});
        it->reserve(kRigheDiUnaFormazione);
    }
    return *it;
}

QList<RigaFormazioneConPunteggio> &lato(Lati &lette, const dao::Row &campi)
{
    return latoConPosto(lette, {campi[rIncontro].toInt(), campi[rSquadra].toInt()});
}

// Each row joined with its grade record, unless read without grades; the players of rows
// without one go to `senzaVoto`.
Lati righeConVoto(LeagueDb &db, const Filtro &filtro, const Giocatori &giocatori,
                  const QHash<qint32, QString> &squadreDiA, SenzaVoto &senzaVoto)
{
    const QString sql = filtro.senzaVoti
                            ? QStringLiteral("SELECT %1GiocaIn.IDSquadra FROM %2 WHERE %3;")
                                  .arg(QLatin1String(kColonneRiga), QString::fromLatin1(kOrigineSenzaVoto).arg(filtro.indice),
                                       filtro.condizione)
                            : QStringLiteral("SELECT %1GiocaIn.IDSquadra, %2 FROM %3 WHERE %4;")
                                  .arg(QLatin1String(kColonneRiga), formazioni::colonnePunteggio(),
                                       QString::fromLatin1(kOrigineConVoto).arg(filtro.indice), filtro.condizione);
    dao::QueryDef q = apriConFiltro(db, sql, filtro);
    Lati lette;
    q.ReadRows([&](const dao::Row &campi) {
        RigaFormazioneConPunteggio r;
        if (!datiGiocatore(giocatori, campi[rGiocatore].toInt(), squadreDiA, campi[rOltre].toInt(), r))
            return;
        datiFormazione(campi, r);
        if (!filtro.senzaVoti) {
            if (campi[rOltre + 1].isNull())
                senzaVoto[{campi[rIncontro].toInt(), campi[rSquadra].toInt()}].insert(r.IDGiocatore);
            else
                formazioni::leggiPunteggio(campi, rOltre + 1, r);
        }
        lato(lette, campi).append(std::move(r));
    });
    return lette;
}

// The grade records named (sorted, each once), each read once, by record. One that is not
// there is missing here too, as an inner join leaves out the appearance that names it.
QHash<qint32, RigaFormazioneConPunteggio> punteggiNominati(LeagueDb &db, const QList<qint32> &nominati)
{
    QHash<qint32, RigaFormazioneConPunteggio> punteggi;
    if (nominati.isEmpty())
        return punteggi;
    QStringList chiavi;
    chiavi.reserve(nominati.size());
    for (qint32 id : nominati)
        chiavi << QString::number(id);
    punteggi.reserve(nominati.size());
    db.leagueHandle()
        .CreateQueryDef(QString(), QStringLiteral("SELECT %1 FROM Punteggio WHERE Punteggio.ID IN (%2);")
                                       .arg(formazioni::colonnePunteggio(), chiavi.join(u',')))
        .ReadRows([&punteggi](const dao::Row &voto) {
            RigaFormazioneConPunteggio r;
            formazioni::leggiPunteggio(voto, 0, r);
            punteggi.insert(r.IDPunteggio, std::move(r));
        });
    return punteggi;
}

// The grade records first, each player's of each matchday once, then the rows. The
// appearances are read alone and each grade record they name once: equal grades are one
// record, so a team's players name a few hundred over a season, which joined to every
// appearance came from the engine again and again.
Lati righeConVotiAParte(LeagueDb &db, const Filtro &filtro, const Giocatori &giocatori,
                        const QHash<qint32, QString> &squadreDiA)
{
    struct Presenza
    {
        qint32 giocatore;
        qint32 giornata;
        qint32 squadraDiA;
        qint32 punteggio;
    };
    QList<Presenza> presenze;
    // Sorted and made unique once they are all read: a set's insert for each of the league's
    // appearances cost as much as reading it.
    QList<qint32> nominati;
    apriConFiltro(db,
                  QStringLiteral("SELECT GiocaIn.IDGiocatore, GiocaIn.Giornata, GiocaIn.IDSquadra, GiocaIn.IDPunteggio "
                                 "FROM GiocaIn WHERE %1;")
                      .arg(filtro.voti),
                  filtro)
        .ReadRows([&](const dao::Row &voto) {
            if (voto[kVotoPunteggio].isNull())
                return;
            presenze.append({voto[kVotoGiocatore].toInt(), voto[kVotoGiornata].toInt(), voto[kVotoSquadraDiA].toInt(),
                             voto[kVotoPunteggio].toInt()});
            nominati.append(presenze.constLast().punteggio);
        });
    std::sort(nominati.begin(), nominati.end());
    nominati.erase(std::unique(nominati.begin(), nominati.end()), nominati.end());
    const QHash<qint32, RigaFormazioneConPunteggio> punteggi = punteggiNominati(db, nominati);

    // A player's part of his rows on a Serie A matchday: all but the line-up's own columns.
    QHash<QPair<qint32, qint32>, RigaFormazioneConPunteggio> votati;
    votati.reserve(presenze.size());
    for (const Presenza &p : std::as_const(presenze)) {
        const auto punteggio = punteggi.constFind(p.punteggio);
        if (punteggio == punteggi.cend())
            continue;
        RigaFormazioneConPunteggio r = *punteggio;
        if (!datiGiocatore(giocatori, p.giocatore, squadreDiA, p.squadraDiA, r))
            continue;
        votati.insert({p.giocatore, p.giornata}, std::move(r));
    }

    // Every row the condition picks, also one whose match is missing: the tally takes them all;
    // a line-up, only those of a match. Each column is read once, and whether the row counts
    // is worked out here rather than by the engine: these readers go over every row of a
    // team, or of the league, and each value taken from the statement costs as much as the
    // figures made of it. The rows are kept until their matches' Serie A matchdays are read.
    struct RigaLetta
    {
        QPair<qint32, qint32> lato;
        qint32 giocatore;
        qint16 pos;
        qint16 rig;
        bool entrato;
        bool entratoRiserva;
        qint32 manuale;
        qint64 posto;   // in the table's storage order
    };
    QList<RigaLetta> righe;
    // A side's rows come one after another (they are stored so): its team's tally is looked up
    // at the side's first row and held until the side changes (only that lookup inserts,
    // which may move the entries).
    std::optional<QPair<qint32, qint32>> latoPrecedente;
    ConteggioTitolariEdEntrati *conteggioDellaSquadra = nullptr;
    // A team's own rows all hold its ID, which is then left out of the select list: the columns
    // after it come one place earlier.
    QString colonne = QLatin1String(kColonneRiga).chopped(2);
    if (filtro.soloSquadra)
        colonne.remove(QStringLiteral("Formazione.IDSquadra, "));
    const int dopoSquadra = filtro.soloSquadra ? -1 : 0;
    const auto pos = rPos + dopoSquadra, rig = rRig + dopoSquadra, entrato = rEntrato + dopoSquadra,
               entratoRiserva = rEntratoRiserva + dopoSquadra, manuale = rManuale + dopoSquadra;
    apriConFiltro(db, QStringLiteral("SELECT %1 FROM Formazione%2 WHERE %3;").arg(colonne, filtro.indice, filtro.condizione),
                  filtro)
        .ReadRowsWithStoragePlace([&](const dao::Row &campi) {
            RigaLetta riga{{campi[rIncontro].toInt(), filtro.soloSquadra ? *filtro.soloSquadra : campi[rSquadra].toInt()},
                           campi[rGiocatore + dopoSquadra].toInt(),
                           0,
                           0,
                           false,
                           false,
                           0,
                           campi.storagePlace()};
            if (riga.lato != latoPrecedente) {
                latoPrecedente = riga.lato;
                conteggioDellaSquadra = nullptr;
            }
            const bool senzaPos = campi[pos].isNull();
            riga.pos = qint16(campi[pos].toInt());
            riga.entrato = campi[entrato].toBool();
            if (ConteggioTitolariEdEntrati::Conta(senzaPos, riga.pos, riga.entrato)) {
                if (filtro.conteggio)
                    filtro.conteggio->riga(riga.giocatore, riga.pos);
                if (filtro.conteggiPerSquadra) {
                    if (!conteggioDellaSquadra)
                        conteggioDellaSquadra = &(*filtro.conteggiPerSquadra)[riga.lato.second];
                    conteggioDellaSquadra->riga(riga.giocatore, riga.pos);
                }
            }
            riga.rig = qint16(campi[rig].toInt());
            riga.entratoRiserva = campi[entratoRiserva].toBool();
            riga.manuale = campi[manuale].toInt();   // Null reads 0
            righe.append(riga);
        });
    // A team's rows come from the engine's index of the team, by match and player: put back in
    // the order they were stored in, each side's rows as the one-side statement gives them.
    const auto primaNelFile = [](const RigaLetta &a, const RigaLetta &b) { return a.posto < b.posto; };
    if (!std::is_sorted(righe.cbegin(), righe.cend(), primaNelFile))
        std::sort(righe.begin(), righe.end(), primaNelFile);

    // Each match's Serie A matchday: joined to every row, each row looked its match up again.
    // The rows of a team name a hundred matches of a league's thousand or more, each found by
    // its key; those of every team, nearly all of them, read in one pass.
    QHash<qint32, qint32> giornate;
    const auto leggiGiornate = [&db, &giornate](const QString &condizione) {
        db.leagueHandle()
            .CreateQueryDef(QString(), QStringLiteral("SELECT Incontro.ID, Incontro.GiornataDiA FROM Incontro%1;")
                                           .arg(condizione))
            .ReadRows([&giornate](const dao::Row &c) { giornate.insert(c[0].toInt(), c[1].toInt()); });
    };
    if (filtro.ogniSquadra) {
        leggiGiornate(QString());
    } else {
        QList<qint32> incontri;
        incontri.reserve(righe.size());
        for (const RigaLetta &riga : std::as_const(righe))
            // Read-only: last() would check at every row whether the list must be copied.
            if (incontri.isEmpty() || incontri.constLast() != riga.lato.first)
                incontri.append(riga.lato.first);
        std::sort(incontri.begin(), incontri.end());
        incontri.erase(std::unique(incontri.begin(), incontri.end()), incontri.end());
        // Only numbers enter the text, in pieces so that no statement grows without bound.
        constexpr qsizetype kIncontriPerLettura = 500;
        for (qsizetype inizio = 0; inizio < incontri.size(); inizio += kIncontriPerLettura) {
            QStringList chiavi;
            for (qint32 id : incontri.mid(inizio, kIncontriPerLettura))
                chiavi << QString::number(id);
            leggiGiornate(QStringLiteral(" WHERE Incontro.ID IN (%1)").arg(chiavi.join(u',')));
        }
    }

    // The sides in the order their rows came, each side's list found once per run of its rows.
    Lati lette;
    latoPrecedente.reset();
    QList<RigaFormazioneConPunteggio> *righeDelLato = nullptr;
    // A side's rows are of one match: its matchday is looked up once per run of them (the
    // table is not changed meanwhile, so the entry stays where it is).
    const qint32 *giornataDelLato = nullptr;
    for (const RigaLetta &riga : std::as_const(righe)) {
        if (riga.lato != latoPrecedente) {
            latoPrecedente = riga.lato;
            righeDelLato = nullptr;
            const auto giornata = giornate.constFind(riga.lato.first);
            giornataDelLato = giornata == giornate.cend() ? nullptr : &*giornata;
        }
        if (!giornataDelLato)
            continue;
        const auto votato = votati.constFind({riga.giocatore, *giornataDelLato});
        if (votato == votati.cend())
            continue;
        RigaFormazioneConPunteggio r = votato.value();
        r.Pos = riga.pos;
        r.Rig = riga.rig;
        r.Entrato = riga.entrato;
        r.EntratoRiserva = riga.entratoRiserva;
        r.Manuale = riga.manuale;
        if (!righeDelLato)
            righeDelLato = &latoConPosto(lette, riga.lato);
        righeDelLato->append(std::move(r));
    }
    return lette;
}

// Each player's Serie A team and, unless read without grades, grade record on the Serie A
// matchday, read once for all the rows of its matches: nearly every player of the matchday is
// in a line-up, some in several competitions', and no row goes through its match and the
// appearances to reach them. The appearances are read alone, then each grade record they name
// once: equal grades are one record, and a matchday's appearances name a quarter as many.
// As the joined reading: a player without a Serie A team on the matchday has no entry, one
// whose record is missing has no grade (conVoto false).
PresenzeGiornata presenzeGiornata(LeagueDb &db, qint16 giornataDiA, bool senzaVoti, const Giocatori &giocatori,
                                  const QHash<qint32, QString> &squadreDiA)
{
    const auto apri = [&db, giornataDiA](const QString &sql) {
        dao::QueryDef q = db.leagueHandle().CreateQueryDef(QString(), QStringLiteral("PARAMETERS [Giornata] Short; ") + sql);
        q.SetParameter(QStringLiteral("Giornata"), giornataDiA);
        return q;
    };
    // The records picked by the matchday in the statement: named one by one, each matchday's
    // statement would be translated and prepared anew. The appearances are read through the
    // engine's index of a matchday's appearances, picked as "Giornata+0 = [Giornata]+0", the
    // expression it is kept on, number to number (a parameter alone is compared as text too,
    // which no index answers): that index picks the rows of both statements.
    const QString giocaIn = QStringLiteral("GiocaIn") + schema::LetturaConIndice(db.leagueHandle(), schema::IndiceGiornataGiocaIn());
    QHash<qint32, RigaFormazioneConPunteggio> punteggi;
    if (!senzaVoti)
        apri(QStringLiteral("SELECT %1 FROM Punteggio WHERE Punteggio.ID IN (SELECT GiocaIn.IDPunteggio FROM %2 "
                            "WHERE GiocaIn.Giornata+0=[Giornata]+0);")
                 .arg(formazioni::colonnePunteggio(), giocaIn))
            .ReadRows([&punteggi](const dao::Row &voto) {
                RigaFormazioneConPunteggio r;
                formazioni::leggiPunteggio(voto, 0, r);
                punteggi.insert(r.IDPunteggio, std::move(r));
            });

    PresenzeGiornata presenze;
    presenze.reserve(giocatori.size());
    enum ColonnaPresenza { pGiocatore, pSquadraDiA, pPunteggio };
    apri(QStringLiteral("SELECT GiocaIn.IDGiocatore, GiocaIn.IDSquadra, GiocaIn.IDPunteggio FROM %1 WHERE "
                        "GiocaIn.Giornata+0=[Giornata]+0;")
             .arg(giocaIn))
        .ReadRows([&](const dao::Row &voto) {
            PresenzaGiornata p;
            const auto punteggio = punteggi.constFind(voto[pPunteggio].toInt());
            if (punteggio != punteggi.cend()) {
                p.parte = *punteggio;
                p.conVoto = true;
            }
            if (!datiGiocatore(giocatori, voto[pGiocatore].toInt(), squadreDiA, voto[pSquadraDiA].toInt(), p.parte))
                return;
            presenze.insert(p.parte.IDGiocatore, std::move(p));
        });
    return presenze;
}

// The rows of one Serie A matchday's matches, each with its player's part of the matchday read
// apart: a row whose player has no Serie A team on the matchday is left out (its flag of who
// played counts), one without a grade record goes to `senzaVoto`. With `entrati`, the players
// of every row whose flag of who played is set go there.
Lati righeGiornata(LeagueDb &db, const Filtro &filtro, SenzaVoto &senzaVoto, Entrati *entrati)
{
    const PresenzeGiornata &presenze = *filtro.presenze;
    Lati lette;
    apriConFiltro(db,
                  QStringLiteral("SELECT %1 FROM Formazione%2 WHERE %3;")
                      .arg(QLatin1String(kColonneRiga).chopped(2), filtro.indice, filtro.condizione),
                  filtro)
        .ReadRows([&](const dao::Row &campi) {
            const QPair<qint32, qint32> latoLetto{campi[rIncontro].toInt(), campi[rSquadra].toInt()};
            const qint32 giocatore = campi[rGiocatore].toInt();
            if (entrati && campi[rEntrato].toBool())
                (*entrati)[latoLetto].append(giocatore);
            const auto presenza = presenze.constFind(giocatore);
            if (presenza == presenze.cend())
                return;
            RigaFormazioneConPunteggio r = presenza->parte;
            datiFormazione(campi, r);
            if (!filtro.senzaVoti && !presenza->conVoto)
                senzaVoto[latoLetto].insert(giocatore);
            latoConPosto(lette, latoLetto).append(std::move(r));
        });
    return lette;
}

// The registrations of the teams, with their players' facts. A row's player is always among
// them: the rows of a player the team never registered are left out anyway.
struct Registrazioni
{
    Giocatori giocatori;
    QHash<qint32, formazioni::RegistrazioniSquadra> perSquadra;
};

// Those of the teams `filtro.squadre` picks; with no condition, those of every team.
Registrazioni leggiRegistrazioniGiornata(LeagueDb &db, const Filtro &filtro)
{
    dao::QueryDef q = apriConFiltro(db,
                                    QStringLiteral("SELECT %1, %2 FROM Tesserato INNER JOIN GiocatoreA ON GiocatoreA.ID = "
                                                   "Tesserato.IDGiocatore%3;")
                               .arg(QLatin1String(formazioni::kColonneRegistrazioni),
                                    QLatin1String(formazioni::kColonneGiocatore),
                                    filtro.squadre.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro.squadre),
                           filtro);
    Registrazioni r;
    r.perSquadra = formazioni::leggiRegistrazioni(q, &r.giocatori);
    return r;
}

} // namespace THIS_FILE
} // namespace

// Fills the result: the rows of every side, then each side's roles and order from its team's
// registrations, as the one-side loader does.
struct LettoreFormazioni
{
    static void carica(LeagueDb &db, const THIS_FILE::Filtro &filtro, const QHash<qint32, QString> &squadreDiA,
                       const THIS_FILE::Registrazioni &registrazioni, FormazioniConPunteggio &caricate)
    {
        THIS_FILE::SenzaVoto senzaVoto;
        caricate.m_conRigheSenzaVoto = filtro.voti.isEmpty();
        caricate.m_conVoti = !filtro.senzaVoti;
        caricate.m_conEntrati = filtro.conEntrati;
        THIS_FILE::Lati lette = filtro.presenze ? righeGiornata(db, filtro, senzaVoto, filtro.conEntrati ? &caricate.m_entrati : nullptr)
                     : filtro.voti.isEmpty()
                         ? righeConVoto(db, filtro, registrazioni.giocatori, squadreDiA, senzaVoto)
                         : righeConVotiAParte(db, filtro, registrazioni.giocatori, squadreDiA);
        caricate.m_lati.reserve(caricate.m_lati.size() + lette.size());
        // Each side's rows as read are let go once its line-up is made, so that the next side's
        // takes their memory rather than more of it.
        for (auto it = lette.begin(); it != lette.end(); it = lette.erase(it))
            caricate.m_lati.insert(
                it.key(), {formazioni::righeConRuolo(*it, registrazioni.perSquadra.value(it.key().second),
                                                     formazioni::Tipo::ConPunteggio, 1),
                           senzaVoto.value(it.key())});
    }

    static void carica(LeagueDb &db, const THIS_FILE::Filtro &filtro, const QHash<qint32, QString> &squadreDiA,
                       FormazioniConPunteggio &caricate)
    {
        carica(db, filtro, squadreDiA, THIS_FILE::leggiRegistrazioniGiornata(db, filtro), caricate);
    }
};

QList<FormazioniConPunteggio::Lato> FormazioniConPunteggio::lati() const
{
    Q_ASSERT(m_conVoti);
    QList<Lato> lati;
    lati.reserve(m_lati.size());
    for (auto it = m_lati.cbegin(); it != m_lati.cend(); ++it) {
        const auto votata = [&it](const RigaFormazioneConPunteggio &r) { return !it->senzaVoto.contains(r.IDGiocatore); };
        if (std::any_of(it->righe.cbegin() + 1, it->righe.cend(), votata))
            lati.append({it.key().first, it.key().second});
    }
    std::sort(lati.begin(), lati.end(), [](const Lato &a, const Lato &b) {
        return std::pair(a.idIncontro, a.idSquadra) < std::pair(b.idIncontro, b.idSquadra);
    });
    return lati;
}

QList<RigaFormazioneConPunteggio> FormazioniConPunteggio::formazione(qint32 idIncontro, qint32 idSquadra) const
{
    Q_ASSERT(m_conVoti);
    const auto lato = m_lati.constFind({idIncontro, idSquadra});
    if (lato == m_lati.cend())
        return {RigaFormazioneConPunteggio{}};
    if (lato->senzaVoto.isEmpty())
        return lato->righe;
    QList<RigaFormazioneConPunteggio> votate;
    votate.reserve(lato->righe.size());
    votate.append(RigaFormazioneConPunteggio{});
    for (qsizetype i = 1; i < lato->righe.size(); ++i)
        if (!lato->senzaVoto.contains(lato->righe[i].IDGiocatore))
            votate.append(lato->righe[i]);
    return votate;
}

bool FormazioniConPunteggio::entratiGiaMemorizzati(qint32 idIncontro, qint32 idSquadra, QList<qint32> giocatori) const
{
    if (!m_conEntrati)
        return false;
    QList<qint32> memorizzati = m_entrati.value({idIncontro, idSquadra});
    for (QList<qint32> *elenco : {&memorizzati, &giocatori}) {
        std::sort(elenco->begin(), elenco->end());
        elenco->erase(std::unique(elenco->begin(), elenco->end()), elenco->end());
    }
    return StessiValori(memorizzati, giocatori);
}

void FormazioniConPunteggio::entratiMemorizzati(qint32 idIncontro, qint32 idSquadra, const QList<qint32> &giocatori)
{
    if (!m_conEntrati)
        return;
    m_entrati[{idIncontro, idSquadra}] = giocatori;
    const auto lato = m_lati.find({idIncontro, idSquadra});
    if (lato == m_lati.end())
        return;
    for (qsizetype i = 1; i < lato->righe.size(); ++i)
        lato->righe[i].Entrato = giocatori.contains(lato->righe[i].IDGiocatore);
}

QList<RigaFormazione> FormazioniConPunteggio::formazioneSenzaVoti(qint32 idIncontro, qint32 idSquadra) const
{
    Q_ASSERT(m_conRigheSenzaVoto || m_lati.isEmpty());
    QList<RigaFormazione> righe{RigaFormazione{}};
    const auto lato = m_lati.constFind({idIncontro, idSquadra});
    if (lato == m_lati.cend())
        return righe;
    righe.reserve(lato->righe.size());
    for (qsizetype i = 1; i < lato->righe.size(); ++i) {
        const RigaFormazioneConPunteggio &r = lato->righe[i];
        righe.append(RigaFormazione{r.IDGiocatore, r.CodiceDudud, r.Nome, r.Extracom, r.Ruolo, r.Pos, r.Rig, r.Entrato,
                                    r.EntratoRiserva, r.Manuale, r.NomeSquadra, r.IDSquadraDiA, r.IDLega});
    }
    return righe;
}

// Every competition's matches of a matchday: nearly every team plays, so every team's
// registrations are read, once for all the matchdays of a reader.
struct LettoreFormazioniGiornate::Letture
{
    QHash<qint32, QString> squadreDiA;
    THIS_FILE::Registrazioni registrazioni;
};

LettoreFormazioniGiornate::LettoreFormazioniGiornate(LeagueDb &db)
    : m_db(db)
{
}

LettoreFormazioniGiornate::~LettoreFormazioniGiornate() = default;

FormazioniConPunteggio LettoreFormazioniGiornate::leggi(qint16 giornataDiA, bool senzaVoti)
{
    if (!m_letture)
        m_letture = std::make_unique<Letture>(Letture{THIS_FILE::nomiSquadreDiA(m_db), THIS_FILE::leggiRegistrazioniGiornata(m_db, {})});
    THIS_FILE::Filtro filtro{QStringLiteral("Formazione.IDIncontro IN (SELECT Incontro.ID FROM Incontro WHERE "
                                 "Incontro.GiornataDiA=[P1])")
                      + THIS_FILE::kSoloLegaAperta,
                  QStringLiteral("Short"),
                  {giornataDiA},
                  {}};
    filtro.senzaVoti = senzaVoti;
    const THIS_FILE::PresenzeGiornata presenze =
        THIS_FILE::presenzeGiornata(m_db, giornataDiA, senzaVoti, m_letture->registrazioni.giocatori, m_letture->squadreDiA);
    filtro.presenze = &presenze;
    filtro.conEntrati = !senzaVoti;
    FormazioniConPunteggio caricate;
    LettoreFormazioni::carica(m_db, filtro, m_letture->squadreDiA, m_letture->registrazioni, caricate);
    return caricate;
}

FormazioniConPunteggio LettoreFormazioniGiornate::ConPunteggio(qint16 giornataDiA)
{
    return leggi(giornataDiA, false);
}

FormazioniConPunteggio LettoreFormazioniGiornate::SenzaVoti(qint16 giornataDiA)
{
    return leggi(giornataDiA, true);
}

FormazioniConPunteggio CaricaFormazioniGiornataConPunteggio(LeagueDb &db, qint16 giornataDiA)
{
    return LettoreFormazioniGiornate(db).ConPunteggio(giornataDiA);
}

FormazioniConPunteggio CaricaFormazioniGiornataSenzaVoti(LeagueDb &db, qint16 giornataDiA)
{
    return LettoreFormazioniGiornate(db).SenzaVoti(giornataDiA);
}

FormazioniConPunteggio CaricaFormazioniSquadraConPunteggio(LeagueDb &db, qint32 idSquadra,
                                                           ConteggioTitolariEdEntrati *conteggio)
{
    // The team's own registrations, and the grades of its registered players on every
    // matchday: picking them through the team's rows would visit every row. The rows are read
    // through the engine's index of a team's rows, which holds every column read (no row is
    // looked up in the table), picked as "IDSquadra+0 = [P1]+0", the expression it is kept on.
    THIS_FILE::Filtro filtro{QStringLiteral("Formazione.IDSquadra+0=[P1]+0") + THIS_FILE::kSoloLegaAperta, QStringLiteral("Long"), {idSquadra},
                  QStringLiteral("Tesserato.IDSquadra=[P1]"),
                  QStringLiteral("GiocaIn.IDGiocatore IN (SELECT Tesserato.IDGiocatore FROM Tesserato WHERE "
                                 "Tesserato.IDSquadra=[P1])"),
                  conteggio};
    filtro.soloSquadra = idSquadra;
    filtro.indice = schema::LetturaConIndice(db.leagueHandle(), schema::IndiceSquadraFormazione());
    FormazioniConPunteggio caricate;
    LettoreFormazioni::carica(db, filtro, THIS_FILE::nomiSquadreDiA(db), caricate);
    return caricate;
}

FormazioniConPunteggio CaricaFormazioniSquadreConPunteggio(LeagueDb &db,
                                                            QHash<qint32, ConteggioTitolariEdEntrati> *conteggi)
{
    // Every row of the open league and every appearance, each table read once in storage
    // order: for the teams one by one, each team's rows and its players' appearances were
    // found through their indexes, one table lookup each, twice the work of the whole tables.
    // Each team's sides come as its own read gives them: a side's rows in storage order, and
    // the rows of a player the team never registered are left out with its roles.
    THIS_FILE::Filtro filtro{QStringLiteral("Formazione.IDLega=0"), {}, {}, {}, QStringLiteral("True")};
    filtro.indice = QStringLiteral(" NOT INDEXED");
    filtro.conteggiPerSquadra = conteggi;
    filtro.ogniSquadra = true;
    FormazioniConPunteggio caricate;
    LettoreFormazioni::carica(db, filtro, THIS_FILE::nomiSquadreDiA(db), caricate);
    return caricate;
}

FormazioniConPunteggio CaricaFormazioniIncontriConPunteggio(LeagueDb &db, QList<qint32> incontri)
{
    std::sort(incontri.begin(), incontri.end());
    incontri.erase(std::unique(incontri.begin(), incontri.end()), incontri.end());
    FormazioniConPunteggio caricate;
    if (incontri.isEmpty())
        return caricate;
    const QHash<qint32, QString> squadreDiA = THIS_FILE::nomiSquadreDiA(db);
    if (incontri.size() <= THIS_FILE::kIncontriConSoleLoroSquadre) {
        LettoreFormazioni::carica(db, THIS_FILE::filtroIncontri(THIS_FILE::pezziDiIncontri(incontri).first()), squadreDiA, caricate);
        return caricate;
    }
    // Every team's registrations, once for all the pieces (a whole season, say).
    const THIS_FILE::Registrazioni registrazioni = THIS_FILE::leggiRegistrazioniGiornata(db, {});
    // The matches by Serie A matchday; one not there has no rows to read.
    QMap<qint16, QList<qint32>> perGiornata;
    for (const QList<qint32> &parte : THIS_FILE::pezziDiIncontri(incontri))
        THIS_FILE::apriConFiltro(db,
                      QStringLiteral("SELECT Incontro.GiornataDiA, Incontro.ID FROM Incontro WHERE Incontro.ID IN (%1);")
                          .arg(THIS_FILE::segnapostoIncontri()),
                      THIS_FILE::filtroIncontri(parte))
            .ReadRows([&perGiornata](const dao::Row &c) { perGiornata[qint16(c[0].toInt())] << c[1].toInt(); });
    QList<qint32> uniti;   // those of matchdays with a few of the list's matches: joined
    for (auto it = perGiornata.begin(); it != perGiornata.end(); ++it) {
        std::sort(it->begin(), it->end());
        if (it->size() <= THIS_FILE::kIncontriConPresenzeAParte) {
            uniti << *it;
            continue;
        }
        const THIS_FILE::PresenzeGiornata presenze =
            THIS_FILE::presenzeGiornata(db, it.key(), false, registrazioni.giocatori, squadreDiA);
        for (const QList<qint32> &parte : THIS_FILE::pezziDiIncontri(*it)) {
            THIS_FILE::Filtro filtro = THIS_FILE::filtroIncontri(parte);
            filtro.presenze = &presenze;
            LettoreFormazioni::carica(db, filtro, squadreDiA, registrazioni, caricate);
        }
    }
    std::sort(uniti.begin(), uniti.end());
    for (const QList<qint32> &parte : THIS_FILE::pezziDiIncontri(uniti))
        LettoreFormazioni::carica(db, THIS_FILE::filtroIncontri(parte), squadreDiA, registrazioni, caricate);
    return caricate;
}

} // namespace qvr
