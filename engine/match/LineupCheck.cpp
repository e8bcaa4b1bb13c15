/*
 * Checks the line-ups of a matchday side by side and sorts the findings into errors and warnings.
 * Both whole-matchday entry points go through controlla, which gathers the matches, splits them
 * into sides, names them, loads their rows and has each one judged before showing the window.
 * LeggiRegolePanchina does the judging for a single side whose rows the caller already holds. Both
 * routes end in valutaLato, which counts the players and leaves the decision to
 * ValutaRegolePanchina, so a rule changed there holds for both.
 */
#include "engine/match/LineupCheck.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/fixtures/Matches.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cFormazione.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/OtherLeagueCache.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// A competition's bench limits: the four per-role ones and the total, -1 for no limit.
struct LimitiPanchina
{
    qint16 ruolo[4] = {-1, -1, -1, -1};
    qint16 totale = -1;
};

// A parameter that is null or empty becomes -1, while a stored 0 stays a real limit of no bench
// players. The difference matters later: role limits 1, 3, 3, 2 ask for a bench of 9, but if one
// of the four is -1 their sum is dropped and the total limit decides.
LimitiPanchina leggiLimitiPanchina(LeagueDb &db, qint32 idCompetizione)
{
    const QString id = QString::number(idCompetizione);
    const auto limite = [&](int indice) -> qint16 {
        const ValoreVariant v = GetParametroCompetizione(db, id, indice);
        return v.isNull() || v.isEmpty() ? qint16(-1) : qint16(v.toInt());
    };
    LimitiPanchina limiti;
    // Adding r to the first role's index relies on the four role parameters having consecutive
    // numbers.
    for (int r = 0; r < 4; ++r)
        limiti.ruolo[r] = limite(ParametroCompetizione::GiocInPanchinaP + r);
    limiti.totale = limite(ParametroCompetizione::GiocInPanchinaTotale);
    return limiti;
}

// The starters the side plays with as the match declares them (11 for a team not in it).
int giocatoriDichiarati(const cIncontro &incontro, qint32 idSquadra)
{
    // A stored 0 is returned as it is; ValutaRegolePanchina reads it as 11.
    if (idSquadra == incontro.IDCasa)
        return incontro.NGiocCasa;
    if (idSquadra == incontro.IDFuori)
        return incontro.NGiocFuori;
    return 11;
}

void valutaLato(const LimitiPanchina &limiti, const QList<RigaFormazione> &righe, int dichiarati, bool &incompleta,
                bool &inferiorita, bool &panchinaCorta)
{
    int titolari = 0;
    int panchina = 0;
    // Element 0 is unused, so counting starts at 1. An empty list gives no starters and no bench,
    // which makes the side incomplete.
    for (int i = 1; i < righe.size(); ++i) {
        titolari += righe[i].Pos == 0;
        // Players at -1 are outside the line-up and count nowhere: eleven rows at 0, seven from 1
        // to 7 and five at -1 give 11 starters and a bench of 7.
        panchina += righe[i].Pos != 0 && righe[i].Pos != -1;
    }
    // The flags must come in false: for a side declared short that fields the right number,
    // ValutaRegolePanchina doesn't touch incompleta, and an old true would remain.
    ValutaRegolePanchina(limiti.ruolo, limiti.totale, titolari, panchina, dichiarati, incompleta, inferiorita,
                         panchinaCorta);
}

} // namespace THIS_FILE
} // namespace

void LeggiRegolePanchina(LeagueDb &db, qint32 idCompetizione, qint32 idIncontro, qint32 idSquadra,
                         const QList<RigaFormazione> &righe, bool &incompleta, bool &inferiorita,
                         bool &panchinaCorta)
{
    // Limits and match are read again on each call; controlla keeps the limits by competition
    // instead, since it judges many sides in a row.
    const THIS_FILE::LimitiPanchina limiti = THIS_FILE::leggiLimitiPanchina(db, idCompetizione);
    cIncontro incontro;
    incontro.ID = idIncontro;
    LeggiIncontro(db, incontro);
    THIS_FILE::valutaLato(limiti, righe, THIS_FILE::giocatoriDichiarati(incontro, idSquadra), incompleta, inferiorita, panchinaCorta);
}

namespace {
namespace THIS_FILE {

// One side to judge, with all that the later loop needs, so that loop no longer goes back to the
// match. A squadra of 0 is a position without a team, a lega of 0 the open league.
struct LatoDaControllare
{
    QString nome;
    qint32 squadra = 0;
    qint32 lega = 0;
    qint32 incontro = 0;
    qint32 competizione = 0;
    int dichiarati = 11;
};

// The group and competition of the previous entry stay read: consecutive matches mostly share
// them.
class NomiCompetizioni
{
public:
    explicit NomiCompetizioni(LeagueDb &db) : m_db(db) {}

    void leggi(qint32 idGirone, qint32 &idCompetizione, QString &nome)
    {
        // The flag covers the first call, when a requested ID equal to that of the still blank
        // record would otherwise pass for one already read.
        if (idGirone != m_girone.ID || !m_letto) {
            m_girone = cGirone{};
            m_girone.ID = idGirone;
            LeggiGirone(m_db, m_girone);
            m_letto = true;
        }
        // Tested apart from the group: moving to another group of the same competition reads the
        // group only.
        if (m_girone.IDCompetizione != m_competizione.ID || !m_competizioneLetta) {
            m_competizione = cCompetizione{};
            m_competizione.ID = m_girone.IDCompetizione;
            LeggiCompetizione(m_db, m_competizione);
            m_competizioneLetta = true;
        }
        idCompetizione = m_girone.IDCompetizione;
        nome = m_competizione.Nome.trimmed();
    }

private:
    LeagueDb &m_db;
    cGirone m_girone;
    cCompetizione m_competizione;
    bool m_letto = false;
    bool m_competizioneLetta = false;
};

QString leggiNomeSquadra(LeagueDb &db, qint32 squadra, qint32 lega)
{
    // League 0 is the open one, with its own team record; teams of other leagues come from the
    // cache and are shown in braces, which tells them apart in the window.
    if (lega == 0) {
        cFantasquadra f;
        f.ID = squadra;
        LeggiFantasquadra(db, f);
        return f.Nome.trimmed();
    }
    cCacheFantasquadra c;
    c.IDLega = lega;
    c.IDSquadra = squadra;
    LeggiCacheFantasquadra(db, c);
    return QString(QStringLiteral("{") + c.Nome + QStringLiteral("}")).trimmed();
}

QList<cIncontro> incontriDaControllare(LeagueDb &db, qint16 giornataDiA, const QString &filtro)
{
    QList<cIncontro> incontri;
    if (filtro.trimmed().isEmpty()) {
        ListaIncontriGiornata(db, giornataDiA, incontri);
        return incontri;
    }
    // "12\7\" splits into "12", "7" and an empty last piece, which is dropped.
    QStringList pezzi = filtro.split(u'\\');
    if (!pezzi.isEmpty() && pezzi.last().isEmpty())
        pezzi.removeLast();
    // Only identifiers: a piece that is no number names no competition.
    QStringList competizioni;
    for (const QString &p : pezzi) {
        bool ok = false;
        p.trimmed().toInt(&ok);
        if (ok)
            competizioni.append(p.trimmed());
    }
    // A filter that is not blank but holds no number leaves the list empty rather than selecting
    // every match, so the check then finds nothing and answers true.
    if (!competizioni.isEmpty())
        ListaIncontriGiornataConCompetizione(db, giornataDiA, incontri, competizioni);
    return incontri;
}

bool controlla(LeagueDb &db, FinestraControlloFormazioni &finestra, qint16 giornataDiA,
               QList<FormazioneErrata> &errate, const OpzioniControlloFormazioni &opzioni, bool soloConErrori)
{
    // Cleared before anything else, so the caller gets the sides of this check alone, whatever the
    // list held.
    errate.clear();
    MouseInAttesa attesa(db.ui());
    QList<cIncontro> incontri = incontriDaControllare(db, giornataDiA, opzioni.filtroCompetizioni);
    // Has to happen before the sides are numbered: from here on a side's number is an index into
    // this list, which must keep its size and order.
    incontri.removeIf([](const cIncontro &i) { return i.IDTipo == 2; });

    // Sides 2k (home) and 2k + 1 (away) of match k; a team that plays twice is marked.
    const int lati = int(incontri.size()) * 2;
    QList<bool> doppio(lati, false);
    // Side 5, for example, is the away team of match 2.
    const auto squadraDi = [&](int s) { return s % 2 == 0 ? incontri[s / 2].IDCasa : incontri[s / 2].IDFuori; };
    const auto legaDi = [&](int s) { return s % 2 == 0 ? incontri[s / 2].IDLegaCasa : incontri[s / 2].IDLegaFuori; };
    for (int a = 0; a < lati; ++a) {
        for (int b = a + 1; b < lati; ++b) {
            // Positions without a team are left out, or all of them would count as the same team.
            // The league is compared too, as a team is identified by both numbers.
            if (squadraDi(a) != 0 && squadraDi(a) == squadraDi(b) && legaDi(a) == legaDi(b))
                doppio[a] = doppio[b] = true;
        }
    }

    NomiCompetizioni nomi(db);
    QList<LatoDaControllare> elenco;
    // A team plays in several competitions on a matchday: its name is read once.
    QHash<QPair<qint32, qint32>, QString> nomiSquadre;
    // Returns a copy of the stored name, so the competition added to it further down doesn't reach
    // the kept one.
    const auto nomeSquadra = [&](qint32 squadra, qint32 lega) {
        auto it = nomiSquadre.constFind({squadra, lega});
        if (it == nomiSquadre.cend())
            it = nomiSquadre.insert({squadra, lega}, leggiNomeSquadra(db, squadra, lega));
        return *it;
    };
    for (int s = 0; s < lati; ++s) {
        const cIncontro &incontro = incontri[s / 2];
        const bool casa = s % 2 == 0;
        // A match without an away team yields just its home side. The branch for a missing team
        // below is therefore reached only by home sides.
        if (!casa && incontro.IDFuori == 0)
            continue;
        LatoDaControllare lato;
        lato.squadra = squadraDi(s);
        lato.lega = legaDi(s);
        lato.incontro = incontro.ID;
        lato.dichiarati = giocatoriDichiarati(incontro, lato.squadra);
        QString nomeCompetizione;
        nomi.leggi(incontro.IDGirone, lato.competizione, nomeCompetizione);
        if (lato.squadra == 0) {
            // A position of the pairing template that no team fills yet.
            lato.nome = QStringLiteral("Squadra non ancora definita (%1, incontro %2)")
                            .arg(nomeCompetizione)
                            .arg(incontro.ID);
        } else {
            lato.nome = nomeSquadra(lato.squadra, lato.lega);
            // The same name would otherwise appear twice in the window with nothing to tell which
            // match is meant.
            if (doppio[s])
                lato.nome += QStringLiteral(" [") + nomeCompetizione + QStringLiteral("]");
        }
        elenco.append(lato);
    }

    // Read once per competition and taken from the listed match: nothing in the check writes
    // either. The open league's sides of the matchday are read together, unless the caller has.
    QHash<qint32, LimitiPanchina> limiti;
    // Owns the line-ups when the caller passed none; it is declared outside the loop because
    // formazioni points into it until the last side is judged.
    std::optional<FormazioniConPunteggio> lette;
    const FormazioniConPunteggio *formazioni = opzioni.formazioni;
    const bool conLegaAperta = std::any_of(elenco.cbegin(), elenco.cend(), [](const LatoDaControllare &lato) {
        return lato.squadra != 0 && lato.lega == 0;
    });
    // Skipped when no side belongs to the open league. The loop uses the pointer only for such
    // sides, so it is never null there.
    if (!formazioni && conLegaAperta)
        formazioni = &lette.emplace(CaricaFormazioniGiornataSenzaVoti(db, giornataDiA));
    QStringList errori;
    QStringList avvisi;
    for (const LatoDaControllare &lato : elenco) {
        // Stays empty for a position without a team, which then has no starters and ends up among
        // the errors as incomplete.
        QList<RigaFormazione> righe;
        if (lato.squadra != 0 && lato.lega == 0)
            righe = formazioni->formazioneSenzaVoti(lato.incontro, lato.squadra);
        else if (lato.squadra != 0)
            CaricaFormazione(db, lato.incontro, lato.squadra, lato.lega, righe);
        bool incompleta = false;
        bool inferiorita = false;
        bool panchinaCorta = false;
        auto competizione = limiti.constFind(lato.competizione);
        if (competizione == limiti.cend())
            competizione = limiti.insert(lato.competizione, leggiLimitiPanchina(db, lato.competizione));
        valutaLato(*competizione, righe, lato.dichiarati, incompleta, inferiorita, panchinaCorta);
        const FormazioneErrata errata{lato.squadra, lato.incontro, lato.lega};
        // Incomplete and short-handed exclude each other: declared 9 with 9 starters is
        // short-handed, declared 9 with 10 is incomplete. A short bench is judged separately and
        // can go with either.
        if (incompleta) {
            errori.append(lato.nome);
            errate.append(errata);
        }
        // Listed as an error in any case, so it can open the window by itself, but the side is
        // left out of the computation only when the option asks for it.
        if (inferiorita) {
            errori.append(lato.nome + QStringLiteral(" [inferiorità]"));
            if (opzioni.escludiInferiorita)
                errate.append(errata);
        }
        if (panchinaCorta)
            avvisi.append(lato.nome);
    }

    bool risposta = true;
    const bool daMostrare = soloConErrori ? !errori.isEmpty() : !(errori.isEmpty() && avvisi.isEmpty());
    // Without the window the answer stays true. The contents of errate don't depend on the answer:
    // they are complete before the user is asked.
    if (daMostrare && !opzioni.silenzioso)
        risposta = finestra.mostra(errori, avvisi, QString::fromUtf16(kNotaErroriFormazioni));
    return risposta;
}

} // namespace THIS_FILE
} // namespace

bool ControllaFormazioni(LeagueDb &db, FinestraControlloFormazioni &finestra, qint16 giornataDiA,
                         QList<FormazioneErrata> &errate, const OpzioniControlloFormazioni &opzioni)
{
    return THIS_FILE::controlla(db, finestra, giornataDiA, errate, opzioni, false);
}

bool ControllaFormazioniTutte(LeagueDb &db, FinestraControlloFormazioni &finestra, qint16 giornataDiA,
                              QList<FormazioneErrata> &errate, bool escludiInferiorita)
{
    // The other options keep their defaults: no competition filter, window allowed, and line-ups
    // read by the check itself.
    OpzioniControlloFormazioni opzioni;
    opzioni.escludiInferiorita = escludiInferiorita;
    return THIS_FILE::controlla(db, finestra, giornataDiA, errate, opzioni, true);
}

} // namespace qvr
