/*
 * Computes the matches of one Serie A matchday and stores each result, the flags of who played and
 * the match sheets inside one transaction level. Inizia must succeed first, since it opens the
 * level and creates the calculation; CaricaGiornata then builds the entries and computes the first
 * one at once. Each computation passes through calcola, which fills m_esito and m_vista, and the
 * writing steps read those two, so their order matters. CalcolaRestanti computes the entries not
 * yet done, and Conferma regenerates the fixtures before it commits. A failed write sets a flag
 * that keeps the level from being committed, and Annulla gives the level up.
 */
#include "matchday/results/RisultatiGiornata.h"

#include "common/Numbers.h"
#include "db/archive/GradeConsolidation.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/Matches.h"
#include "db/records/CacheRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cModulo.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupRows.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheetTable.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/SubstituteFlags.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "engine/match/PlayerGrades.h"
#include "engine/standings/ClassificheLega.h"
#include "matchday/results/DescriviEventi.h"
#include "platform/dao/DaoError.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <tuple>

namespace qvr {

namespace {
namespace THIS_FILE {

// The program's player figures, keeping the line-up rows the calculation was given: the
// window shows each player's grade and points from his own row.
class ValutazioneRisultati : public ValutazioneGiocatori
{
public:
    explicit ValutazioneRisultati(const ContestoVoti &contesto) : m_voti(contesto) {}

    // Passes the row on unchanged for the real evaluation and then keeps a copy, so `righe` ends
    // up in the order in which the calculation asked for its players.
    void valuta(const cCompetizione &c, qint16 giornataDiA, const RigaFormazioneConPunteggio &riga,
                GiocatoreCalcolo &giocatore) override
    {
        m_voti.valuta(c, giornataDiA, riga, giocatore);
        righe.append(riga);
    }

    // Grows with every evaluated player. The owner clears it before each match, otherwise rows of
    // the previous match would be split between the sides of the next one.
    QList<RigaFormazioneConPunteggio> righe;

private:
    ValutazioneDaVoti m_voti;
};

// `lato` is 0 for the home side, anything else reads the away side; `n` runs from 1 to 3 and is
// not checked here. For example lato 1 and n 2 give M2Fuori.
double valorePersonale(const RigaIncontro &m, int lato, int n)
{
    const double casa[3] = {m.M1Casa, m.M2Casa, m.M3Casa};
    const double fuori[3] = {m.M1Fuori, m.M2Fuori, m.M3Fuori};
    return lato == 0 ? casa[n - 1] : fuori[n - 1];
}

// Same numbering as valorePersonale, but through pointers so that the match row itself is changed.
void impostaPersonale(RigaIncontro &m, int lato, int n, double valore)
{
    double *casa[3] = {&m.M1Casa, &m.M2Casa, &m.M3Casa};
    double *fuori[3] = {&m.M1Fuori, &m.M2Fuori, &m.M3Fuori};
    *(lato == 0 ? casa : fuori)[n - 1] = valore;
}

// Any `n` other than 1 and 2 answers for the third value, so callers keep to the range 1 to 3.
bool usaPersonale(const cCompetizione &c, int n)
{
    return n == 1 ? c.UsaSpeciale1 : n == 2 ? c.UsaSpeciale2 : c.UsaSpeciale3;
}

// The fields a computed result writes on its match.
auto campiRisultato(const cIncontro &i)
{
    // The tuple holds references to the match's fields, so comparing two of them compares field by
    // field without copying. The match must outlive the tuple. A field that scriviIncontro starts
    // to write has to be added here too, or a change in that field alone would not be stored.
    return std::tie(i.Giocato, i.M1Casa, i.M2Casa, i.M3Casa, i.M1Fuori, i.M2Fuori, i.M3Fuori, i.ParzCasa, i.ParzFuori,
                    i.TotCasa, i.TotFuori, i.GolCasa, i.GolFuori);
}

} // namespace THIS_FILE
} // namespace

// The evaluation is created here and handed by reference to the calculation in Inizia;
// calcolaEMemorizza relies on its concrete type.
RisultatiGiornata::RisultatiGiornata(LeagueDb &db, const ContestoVoti &contesto)
    : m_db(db)
    , m_contesto(contesto)
    , m_valutazione(std::make_unique<THIS_FILE::ValutazioneRisultati>(contesto))
{
}

// A level still held is rolled back by its holder.
RisultatiGiornata::~RisultatiGiornata() = default;

// Opens the level and prepares what the computations need. On false nothing else was created, and
// no computation may be asked for, because m_calcolo and m_entrati are used without a check.
bool RisultatiGiornata::Inizia()
{
    m_livello = std::make_unique<LivelloComando>(m_db);
    if (!m_livello->aperto()) {
        // A level that did not open is dropped, so that a null m_livello always means there is
        // nothing to commit.
        m_livello.reset();
        return false;
    }
    // Read once per level: the computations that follow share this value instead of asking the
    // league setting for each player.
    m_utilizzaTutti6 = GetParametroLega(m_db, ParametroLega::UtilizzaTutti6).toBool();
    m_calcolo = std::make_unique<CalcoloIncontri>(m_db, *m_valutazione);
    m_entrati = std::make_unique<RegistroEntrati>(m_db, RegistroEntrati::Flag::Entrato);
    return true;
}

// Gives a competition's rules, reading them from the database at the first request and from
// m_regole afterwards. Rules changed after that first request are therefore not picked up by a
// later lookup of the same ID.
const RisultatiGiornata::RegoleCompetizione &RisultatiGiornata::regole(qint32 id)
{
    auto it = m_regole.find(id);
    if (it != m_regole.end())
        return *it;
    RegoleCompetizione r;
    r.c.ID = id;
    LeggiCompetizione(m_db, r.c);
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(m_db, id, moduli, ammessi);
    // One allowed formation with a modifier for either side is enough to show the formation box.
    // With Modif 0 and ModifAvv -1 the flag becomes true, and it stays true for the formations
    // after it.
    for (const cModuloAmmesso &a : ammessi)
        r.moduloAttivo = r.moduloAttivo || a.Modif != 0 || a.ModifAvv != 0;
    return *m_regole.insert(id, r);
}

// Rebuilds m_lista, the matches of the matchday, and m_voci, the entries that can be chosen.
// Excluded matches stay in m_lista without an entry, so a position in one list is not a position
// in the other; Voce keeps the link.
void RisultatiGiornata::costruisciLista(const QList<FormazioneErrata> &escluse, const QString &filtro)
{
    m_lista.clear();
    m_voci.clear();
    if (!filtro.trimmed().isEmpty()) {
        // Every ID is followed by the separator, so the split leaves an empty last piece: "3\7\"
        // gives "3", "7" and "", and the last one is removed.
        QStringList competizioni = filtro.trimmed().split(u'\\');
        if (!competizioni.isEmpty() && competizioni.last().isEmpty())
            competizioni.removeLast();
        ListaTuttiIncontriGiornataCompetizioni(m_db, m_lista, m_giornata, competizioni);
    } else {
        ListaTuttiIncontriGiornata(m_db, m_lista, m_giornata);
    }
    // A line-up counts as wrong only for the exact team, league and match, so a team excluded in
    // one match can still be computed in another on the same matchday.
    const auto errata = [&escluse](qint32 squadra, qint32 lega, qint32 incontro) {
        for (const FormazioneErrata &e : escluse)
            if (e.IDSquadra == squadra && e.IDLega == lega && e.IDIncontro == incontro)
                return true;
        return false;
    };
    // Each team of another league is read into a record of its own: one the cache lacks
    // shows empty braces, never the name of the team read before it.
    const auto nomeAltraLega = [this](qint32 lega, qint32 squadra) {
        cCacheFantasquadra cache;
        cache.IDLega = lega;
        cache.IDSquadra = squadra;
        LeggiCacheFantasquadra(m_db, cache);
        return QStringLiteral("{%1}").arg(cache.Nome.trimmed());
    };
    // A team that plays more than one match on the matchday (the championship and the cup on
    // one Serie A matchday, even against the same opponent) has its entries named with their
    // competition, as the line-up window names them; otherwise two entries could read alike.
    QHash<QPair<qint32, qint32>, int> partite;
    for (const RigaIncontro &m : std::as_const(m_lista)) {
        // Team and league form the key together, because two leagues may use the same team ID.
        // Excluded matches are counted as well, so the name of the competition appears even if
        // only one of a team's two matches gets an entry.
        ++partite[qMakePair(m.IDCasa, m.IDLegaCasa)];
        if (m.IDTipo != GiornataGranPremio)
            ++partite[qMakePair(m.IDFuori, m.IDLegaFuori)];
    }
    for (int i = 0; i < m_lista.size(); ++i) {
        RigaIncontro &m = m_lista[i];
        const bool granPremio = m.IDTipo == GiornataGranPremio;
        // One wrong side is enough to leave out the whole match. A Grand Prix has only its home
        // side to look at.
        if (errata(m.IDCasa, m.IDLegaCasa, m.ID) || (!granPremio && errata(m.IDFuori, m.IDLegaFuori, m.ID)))
            continue;
        const bool doppia = partite.value(qMakePair(m.IDCasa, m.IDLegaCasa)) > 1
                            || (!granPremio && partite.value(qMakePair(m.IDFuori, m.IDLegaFuori)) > 1);
        // League 0 stands for the league that is open, whose team names are already in the row;
        // the others are taken from the cache.
        if (m.IDLegaCasa != 0)
            m.NomeCasa = nomeAltraLega(m.IDLegaCasa, m.IDCasa);
        QString testo = m.NomeCasa.trimmed();
        if (!granPremio) {
            if (m.IDLegaFuori != 0)
                m.NomeFuori = nomeAltraLega(m.IDLegaFuori, m.IDFuori);
            testo += QStringLiteral(" - ") + m.NomeFuori.trimmed();
        }
        if (doppia)
            testo += QStringLiteral(" [%1]").arg(regole(m.IDCompetizione).c.Nome.trimmed());
        // The index refers to m_lista, and the entry starts as not computed, which is what
        // CalcolaRestanti looks for.
        m_voci.append(Voce{testo, i, false});
    }
}

// Replaces the current matchday. `caricate` and `tabellini` let a caller that has already read the
// matchday pass its data in, and they are used only in automatic mode; otherwise both are read
// here.
void RisultatiGiornata::CaricaGiornata(qint16 giornataDiA, const QList<FormazioneErrata> &escluse,
                                       const QString &filtro, bool automatico,
                                       std::optional<FormazioniConPunteggio> caricate,
                                       std::optional<TabelliniGiornata> tabellini)
{
    m_giornata = giornataDiA;
    costruisciLista(escluse, filtro);
    // Consolidation must come before the line-ups are read, since their rows carry the grades. In
    // automatic mode it is skipped here.
    if (!automatico)
        ConsolidaVotiGiornata(m_db, giornataDiA);
    m_caricate.reset();
    m_tabelliniMemorizzati.reset();
    // With no entries there is nothing to read or compute, and what was kept of the previous
    // matchday has already been dropped above.
    if (m_voci.isEmpty())
        return;
    // Every side of the matchday in a few statements, after the grades are consolidated.
    leggiFormazioni(automatico ? std::move(caricate) : std::nullopt);
    // Sheets that cannot be read are stored anew, as they were before they were compared; the
    // engine's errors come from storing them, if at all.
    if (tabellini && automatico)
        m_tabelliniMemorizzati = std::move(tabellini);
    else
        dao::onErrorResumeNext([&] { m_tabelliniMemorizzati = CaricaTabelliniGiornata(m_db, giornataDiA); });
    // The first entry is computed and stored right away, so the level must already be open. The
    // return value is not passed on; a failure remains in m_errore.
    Scegli(0);
}

// Takes the line-ups given, or reads them when there are none, and notes the database's change
// counter. A counter that differs later tells calcolaEMemorizza that something else was written in
// between.
void RisultatiGiornata::leggiFormazioni(std::optional<FormazioniConPunteggio> caricate)
{
    m_caricate = caricate ? std::move(caricate) : CaricaFormazioniGiornataConPunteggio(m_db, m_giornata);
    m_modificheLette = m_db.leagueHandle().ChangesSoFar();
}

// Chooses entry `p`, which must be a valid position in m_voci, and computes it. Proposals belong
// to one match, so they are emptied here, whereas Ricalcola keeps those of the chosen match.
bool RisultatiGiornata::Scegli(int p)
{
    m_scelta = p;
    m_proposte = {};
    return calcola();
}

bool RisultatiGiornata::Ricalcola()
{
    // A negative choice means that no entry has been chosen yet, and then nothing is computed.
    return m_scelta >= 0 && calcola();
}

// The home advantage in extra time, taken from the competition. It is zero for a Grand Prix and
// for the two match types listed, even when the competition sets a value. It describes the match
// computed last, not one about to be chosen.
double RisultatiGiornata::FattoreCampoSupplementari() const
{
    const qint32 tipo = m_esito.incontro.IDTipo;
    if (tipo == GiornataGranPremio || tipo == IncontroCampoNeutro || tipo == PartitaSecca)
        return 0;
    return m_competizione.FattoreCampoSupple;
}

// The Grand Prix test comes first because `scontro` holds the outcome of a head-to-head match
// only.
bool RisultatiGiornata::RiservaUfficioPortiere(int lato) const
{
    return !m_esito.granPremio && m_esito.scontro.scelte[size_t(lato)].RiservaUfficioPortiere;
}

// The one place where a database error from a computation is caught: callers get false and find
// the message in m_errore.
bool RisultatiGiornata::calcola()
{
    try {
        return calcolaEMemorizza();
    } catch (const dao::DaoError &errore) {
        // The entry counts as not computed again and nothing is shown as current, so a
        // half-finished computation cannot pass for a result.
        m_voci[m_scelta].calcolato = false;
        m_voceMostrata = -1;
        fallito(errore);
        return false;
    }
}

// Records a database error and reports it through the level if one is held, otherwise through the
// league.
void RisultatiGiornata::fallito(const dao::DaoError &errore)
{
    // What was read of the matchday's line-ups and sheets may hold what the rollback undid.
    m_caricate.reset();
    m_tabelliniMemorizzati.reset();
    // No method here sets this flag back: from now on fallimento returns its message and both
    // confirmations refuse.
    m_salvataggioFallito = true;
    if (m_livello)
        m_livello->Segnala(errore, QStringLiteral("frmRisultati"));
    else
        m_db.GestisciErroreDB(errore, QStringLiteral("frmRisultati"));
    m_errore = fallimento();
}

// Computes the chosen entry and stores what follows from it. The view is filled first, because the
// match row, the flags and the sheets are all taken from it. False means either that the match
// could not be computed, with nothing written for it, or that a sheet was not stored.
bool RisultatiGiornata::calcolaEMemorizza()
{
    m_errore.reset();
    Voce &voce = m_voci[m_scelta];
    RigaIncontro &entrata = m_lista[voce.indice];
    const RegoleCompetizione &r = regole(entrata.IDCompetizione);
    // A copy for the methods called below and for later ones such as CorreggiVoto, which work on
    // the match shown.
    m_competizione = r.c;

    VistaIncontro vista;
    vista.granPremio = entrata.IDTipo == GiornataGranPremio;
    vista.competizione = r.c.Nome.trimmed();
    const QString nomi[3] = {r.c.NomeSpeciale1, r.c.NomeSpeciale2, r.c.NomeSpeciale3};
    for (int n = 1; n <= 3; ++n) {
        if (!THIS_FILE::usaPersonale(r.c, n))
            continue;
        vista.nomiPersonali << nomi[n - 1];
        vista.numeriPersonali << n;
        // The box shows the entry's value; the computation reads the box back.
        for (int lato = 0; lato < (vista.granPremio ? 1 : 2); ++lato)
            vista.personali[size_t(lato)][size_t(n - 1)] = NumeroTabellino(THIS_FILE::valorePersonale(entrata, lato, n));
    }

    RichiestaIncontro richiesta = m_calcolo->RichiestaMemorizzata(entrata);
    richiesta.proposte = m_proposte;
    richiesta.avvisi = m_mostraSupplRigori ? m_avvisi : nullptr;
    // The cast holds because the constructor creates exactly this type.
    auto &valutazione = static_cast<THIS_FILE::ValutazioneRisultati &>(*m_valutazione);
    valutazione.righe.clear();
    // The line-ups read last are what the file holds as long as nothing was written since but
    // what the computations wrote, which they are kept in step with (the flags of who played;
    // the match rows and the sheets are no part of them). The line-up window and a grade
    // correction write: the matchday is read again, as it is after them.
    if (!m_caricate || m_db.leagueHandle().ChangesSoFar() != m_modificheLette)
        leggiFormazioni();
    EsitoIncontro esito = m_calcolo->Calcola(entrata, richiesta, &*m_caricate);
    // A match that cannot be computed leaves before any write. The save-failed flag is not set, so
    // the level is not spoiled by it, but the entry stays open.
    if (esito.errore) {
        m_errore = QStringLiteral("L'incontro %1 della giornata %2 non può essere calcolato:\n%3")
                       .arg(voce.testo)
                       .arg(m_giornata)
                       .arg(*esito.errore);
        voce.calcolato = false;
        m_voceMostrata = -1;
        return false;
    }
    // The proposals come back from the calculation and are kept, so that a Ricalcola of the same
    // match starts from them.
    m_proposte = richiesta.proposte;
    m_esito = std::move(esito);
    // The rows reached the calculation home side first.
    const qsizetype nCasa = qMin(valutazione.righe.size(), qsizetype(m_esito.righe[Casa].size()));
    // Both lists begin with an empty row, so the first player is at index 1. With 18 home rows and
    // 20 away rows, nCasa is 18: rows 0 to 17 go to the home side and 18 to 37 to the away side.
    // The qMin above keeps the split inside the list if fewer rows were evaluated.
    m_formazioni[Casa] = QList<RigaFormazioneConPunteggio>{RigaFormazioneConPunteggio{}} + valutazione.righe.mid(0, nCasa);
    m_formazioni[Fuori] = QList<RigaFormazioneConPunteggio>{RigaFormazioneConPunteggio{}} + valutazione.righe.mid(nCasa);

    vista.andata = entrata.IDTipo == RitornoEliminazione;
    if (vista.andata)
        for (int lato : {0, 1})
            vista.figure[size_t(lato)].golAndata = QString::number(richiesta.golAndata[size_t(lato)]);
    // The new view replaces the old one before the rows and figures are added, so nothing of the
    // previous match remains in it.
    m_vista = vista;
    m_voceMostrata = m_scelta;

    const int lati = m_esito.granPremio ? 1 : 2;
    // A Grand Prix has one side, so the away half of the view keeps its default values.
    for (int lato = 0; lato < lati; ++lato) {
        const PostiLato &posti =
            m_esito.granPremio ? m_esito.postiGranPremio : m_esito.scontro.posti.PostiInCampo[size_t(lato)];
        for (int k = 1; k <= kPostiInCampo; ++k)
            mostraRiga(lato, k, posti[size_t(k)]);
    }
    mostraFigure(r);
    scriviIncontro();
    for (int lato = 0; lato < lati; ++lato)
        segnaEntrati(lato);
    voce.calcolato = true;
    const bool salvati = salvaTabellini();
    // The computation's own writes moved the counter. Taking it again here keeps the next
    // computation from reading the whole matchday once more.
    m_modificheLette = m_db.leagueHandle().ChangesSoFar();
    return salvati;
}

// Fills row `k` of a side, counted from 1 while the view's array starts at 0. The row is emptied
// first, so it stays blank when the player or his line-up row cannot be found.
void RisultatiGiornata::mostraRiga(int lato, int k, const PostoInCampo &posto)
{
    RigaMostrata &riga = m_vista.righe[size_t(lato)][size_t(k - 1)];
    riga = RigaMostrata{};
    // A place without a player gets its text from its state and the competition's fixed grades.
    // Its player ID stays 0, which segnaEntrati and CorreggiVoto use to skip it.
    if (posto.Stato != PostoTitolare && posto.Stato != PostoRiserva) {
        riga = RigaSenzaGiocatore(posto.Stato, m_competizione.VotoDUfficio, m_competizione.VotoDUfficioPort);
        return;
    }
    const FormazioneCalcolo &righe = m_esito.righe[size_t(lato)];
    // Riga counts from 1, so 0 or a number past the line-up means there is no row to show.
    if (posto.Riga < 1 || posto.Riga > righe.size())
        return;
    const GiocatoreCalcolo &g = righe[posto.Riga - 1];
    // The player's own row (a Grand Prix in manual mode reorders the calculation's rows).
    const RigaFormazioneConPunteggio *fonte = nullptr;
    // The match is made by player ID and not by position. ID 0 is ruled out because the empty row
    // at the head of the list has it too.
    for (const RigaFormazioneConPunteggio &f : m_formazioni[size_t(lato)])
        if (f.IDGiocatore == g.ID && f.IDGiocatore != 0)
            fonte = &f;
    if (!fonte)
        return;
    const cCompetizione &c = m_competizione;
    const cPunteggio punteggio = CreaPunteggioDaRiga(*fonte);
    const double voto = CalcolaVotoIncontro(m_contesto, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1,
                                            c.UsaQuot2, c.UsaQuot3, m_utilizzaTutti6, punteggio, fonte->IDSquadraDiA,
                                            m_giornata, false)
                            .Somma;
    const double punti = CalcolaFantapuntiDettaglio(m_contesto, c.UsaTabellino, c.ID, punteggio, g.Ruolo,
                                                    fonte->IDSquadraDiA, m_giornata, c.UsaQuot1, c.UsaQuot2,
                                                    c.UsaQuot3, m_utilizzaTutti6);
    riga = RigaGiocatore(posto.Stato, g.Ruolo, g.Nome.trimmed(), voto, punti, m_db.ApprossimaLega);
    // The row number is kept for tabellino, which uses it to tell the players on the field from
    // the rest of the line-up.
    riga.indice = posto.Riga;
    riga.idGiocatore = g.ID;
    riga.eventi = DescriviEventi(c.UsaTabellino, punteggio);
}

// Turns the numeric outcome into the texts of the boxes. The flags set here say which modifiers
// the competition uses, and tabellino reads the same flags, so box and stored sheet agree.
void RisultatiGiornata::mostraFigure(const RegoleCompetizione &r)
{
    const bool a = m_db.ApprossimaLega;
    if (m_esito.granPremio) {
        m_vista.figure[0].parziale = NumeroTabellino(Arrotonda3Decimali(m_esito.totaleGranPremio, a));
        return;
    }
    const EsitoScontroDiretto &s = m_esito.scontro;
    m_vista.portiere = r.c.RegolaPortiere;
    m_vista.difesa = r.c.RegolaDifesa;
    // Two different midfield rules share one box and one figure; either of them makes it appear.
    m_vista.centrocampo = r.c.RegolaCentMedia || r.c.RegolaCentDiffe;
    m_vista.modulo = r.moduloAttivo;
    m_vista.attacco = r.c.RegolaAttacco;
    m_vista.supplementariORigori = s.Supplementari || s.Rigori;
    for (int lato : {0, 1}) {
        const RisultatoLato &l = s.lati[size_t(lato)];
        FigureLato &f = m_vista.figure[size_t(lato)];
        f.parziale = NumeroTabellino(Arrotonda3Decimali(l.ParzialeSquadra, a));
        f.fattoreCampo = NumeroTabellino(l.FattoreCampo);
        if (m_vista.portiere)
            f.portiere = NumeroTabellino(l.ModPortiere);
        if (m_vista.attacco)
            f.attacco = NumeroTabellino(l.ModAttacco);
        if (m_vista.difesa)
            f.difesa = NumeroTabellino(l.ModDifesa);
        if (m_vista.centrocampo)
            f.centrocampo = NumeroTabellino(l.ModCentrocampo);
        if (m_vista.modulo)
            f.modulo = NumeroTabellino(l.ModModulo);
        f.totale = NumeroTabellino(Arrotonda3Decimali(l.TotaleSquadra, a));
        f.gol = QString::number(l.Gol);
        m_vista.sceltaSostituzioni[size_t(lato)] = s.scelte[size_t(lato)].SceltaSostituzioni;
    }
}

// Writes the computed figures on the stored match. The row is read first so that the fields not
// touched here keep their stored values; if it cannot be read, nothing is written.
void RisultatiGiornata::scriviIncontro()
{
    const RigaIncontro &m = m_esito.incontro;
    cIncontro riga;
    riga.ID = m.ID;
    if (!LeggiIncontro(m_db, riga))
        return;
    const cIncontro letta = riga;
    // A value counts only if the competition uses it and its box is filled. In the other cases 0
    // is written, which also clears a value stored under earlier rules.
    const auto personale = [this](int lato, int n) {
        const QString &testo = m_vista.personali[size_t(lato)][size_t(n - 1)];
        return THIS_FILE::usaPersonale(m_competizione, n) && !testo.trimmed().isEmpty() ? StrToDbl(testo) : 0.0;
    };
    riga.Giocato = true;
    riga.M1Casa = personale(0, 1);
    riga.M2Casa = personale(0, 2);
    riga.M3Casa = personale(0, 3);
    if (m_esito.granPremio) {
        // A Grand Prix has a single total, stored both as partial and as final figure. Its goals
        // and away fields stay as they were read.
        riga.ParzCasa = riga.TotCasa = m_esito.totaleGranPremio;
    } else {
        const EsitoScontroDiretto &s = m_esito.scontro;
        riga.ParzCasa = s.lati[0].ParzialeSquadra;
        riga.ParzFuori = s.lati[1].ParzialeSquadra;
        riga.TotCasa = s.lati[0].TotaleSquadra;
        riga.TotFuori = s.lati[1].TotaleSquadra;
        riga.GolCasa = quint8(s.lati[0].Gol);
        riga.GolFuori = quint8(s.lati[1].Gol);
        riga.M1Fuori = personale(1, 1);
        riga.M2Fuori = personale(1, 2);
        riga.M3Fuori = personale(1, 3);
    }
    // A matchday confirmed again mostly finds its results as they are stored.
    if (THIS_FILE::campiRisultato(riga) != THIS_FILE::campiRisultato(letta))
        AggiornaIncontro(m_db, riga);
}

// Marks the players shown on the field as having played. It reads the rows of the view, so
// mostraRiga must have run for this side.
void RisultatiGiornata::segnaEntrati(int lato)
{
    const RigaIncontro &m = m_esito.incontro;
    const qint32 squadra = lato == 0 ? m.IDCasa : m.IDFuori;
    const qint32 lega = lato == 0 ? m.IDLegaCasa : m.IDLegaFuori;
    // Places that are empty or filled by an office reserve have ID 0 and are left out. The list
    // may therefore be shorter than eleven, or empty.
    QList<qint32> giocatori;
    for (const RigaMostrata &riga : m_vista.righe[size_t(lato)])
        if (riga.idGiocatore != 0)
            giocatori << riga.idGiocatore;
    // The line-ups read last hold the flags as stored: a computation that fields the players
    // already marked writes nothing.
    if (lega == 0 && m_caricate && m_caricate->entratiGiaMemorizzati(m.ID, squadra, giocatori))
        return;
    // The database comes first and the copy in memory after it: if the write throws, the copy does
    // not claim flags that were never stored. Only teams of the open league are mirrored.
    m_entrati->Registra(m.ID, squadra, lega, giocatori);
    if (lega == 0 && m_caricate)
        m_caricate->entratiMemorizzati(m.ID, squadra, giocatori);
}

// Builds the sheet of one side from the view and the outcome without writing anything. Grades and
// totals are read back from the texts shown, so the sheet holds the figures the window displays,
// rounding included.
cTabellino RisultatiGiornata::tabellino(int lato) const
{
    const RigaIncontro &m = m_esito.incontro;
    const cCompetizione &c = m_competizione;
    const bool a = m_db.ApprossimaLega;
    cTabellino t;
    t.IDIncontro = m.ID;
    t.IDSquadra = lato == 0 ? m.IDCasa : m.IDFuori;
    t.IDLega = lato == 0 ? m.IDLegaCasa : m.IDLegaFuori;

    // The eleven rows as shown, then everyone else of the line-up with his own figures.
    QList<SlotTabellino> undici;
    // Row numbers counted from 1, as in RigaMostrata; the loop over the other players adds 1 to
    // its index before it looks here.
    QSet<qint16> inCampo;
    for (const RigaMostrata &r : m_vista.righe[size_t(lato)]) {
        SlotTabellino s;
        switch (r.stato) {
        case PostoTitolare:
        case PostoRiserva:
            s.tipo = r.stato == PostoTitolare ? SlotTabellino::Tipo::Titolare : SlotTabellino::Tipo::Subentrato;
            s.IDGiocatore = r.idGiocatore;
            s.Ruolo = r.ruoloGiocatore;
            s.Voto = StrToDbl(r.voto);
            s.Modif = StrToDbl(r.modif);
            inCampo.insert(r.indice);
            break;
        case PostoUfficioP:
        case PostoUfficioD:
        case PostoUfficioC:
        case PostoUfficioA:
            s.tipo = SlotTabellino::Tipo::RiservaUfficio;
            // The role is worked out from the number of the state, so the office states must keep
            // their numbering in step with the roles.
            s.Ruolo = quint8(r.stato - 1);
            s.VotoUfficio = StrToDbl(r.tot);
            break;
        default:
            break;
        }
        // Empty places are appended too, so the list keeps one slot for each row shown and the
        // positions do not shift.
        undici.append(s);
    }
    QList<GiocatoreFuoriTabellino> altri;
    const FormazioneCalcolo &righe = m_esito.righe[size_t(lato)];
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (inCampo.contains(qint16(i + 1)))
            continue;
        const GiocatoreCalcolo &g = righe[i];
        // A grade of -1 stands for no grade. It remains when the player has no row or his computed
        // grade is -1, and then his points stay 0.
        GiocatoreFuoriTabellino f{g.ID, g.Ruolo, g.Pos, g.Nome, -1, 0};
        for (const RigaFormazioneConPunteggio &fonte : m_formazioni[size_t(lato)]) {
            if (fonte.IDGiocatore != g.ID || g.ID == 0)
                continue;
            const cPunteggio p = CreaPunteggioDaRiga(fonte);
            // Formatting the rounded grade and reading it back gives the same value a player on
            // the field gets from his box.
            const double voto = StrToDbl(NumeroTabellino(Arrotonda3Decimali(
                CalcolaVotoIncontro(m_contesto, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv, c.UsaQuot1,
                                    c.UsaQuot2, c.UsaQuot3, m_utilizzaTutti6, p, fonte.IDSquadraDiA, m_giornata,
                                    false)
                    .Somma,
                a)));
            if (voto != -1) {
                f.Voto = voto;
                f.Modif = CalcolaFantapuntiDettaglio(m_contesto, c.UsaTabellino, c.ID, p, g.Ruolo,
                                                     fonte.IDSquadraDiA, m_giornata, c.UsaQuot1, c.UsaQuot2,
                                                     c.UsaQuot3, m_utilizzaTutti6);
            }
            break;
        }
        altri.append(f);
    }
    const ListeTabellino liste = ComponiListePrincipali(undici, altri, a);
    t.Lista = liste.Lista;
    t.Ruolo = liste.Ruolo;
    t.Voto = liste.Voto;
    t.Modif = liste.Modif;
    t.Tot = liste.Tot;

    const FigureLato &f = m_vista.figure[size_t(lato)];
    const std::array<QString, 3> &pers = m_vista.personali[size_t(lato)];
    const auto personale = [&](int n, double &valore, bool &esiste) {
        esiste = THIS_FILE::usaPersonale(c, n);
        valore = esiste ? StrToDbl(pers[size_t(n - 1)]) : 0;
    };
    personale(1, t.ModM1Pers, t.ModM1PersEsiste);
    personale(2, t.ModM2Pers, t.ModM2PersEsiste);
    personale(3, t.ModM3Pers, t.ModM3PersEsiste);
    t.TotaleSquadraEsiste = true;
    // A Grand Prix sheet ends here: the total comes from the partial box, and the modifiers,
    // goals, extra time and penalties keep their defaults.
    if (m_esito.granPremio) {
        t.TotaleSquadra = StrToDbl(f.parziale);
        return t;
    }
    // Sets a figure together with the flag that says whether it exists, so a modifier the
    // competition does not use is stored as 0 and marked as missing.
    const auto figura = [](bool esiste, const QString &testo, double &valore, bool &flag) {
        flag = esiste;
        valore = esiste ? StrToDbl(testo) : 0;
    };
    figura(true, f.parziale, t.ParzialeSquadra, t.ParzialeSquadraEsiste);
    figura(true, f.fattoreCampo, t.FattoreCampo, t.FattoreCampoEsiste);
    figura(m_vista.portiere, f.portiere, t.ModPortiere, t.ModPortiereEsiste);
    figura(m_vista.difesa, f.difesa, t.ModDifesa, t.ModDifesaEsiste);
    figura(m_vista.centrocampo, f.centrocampo, t.ModCentrocampo, t.ModCentrocampoEsiste);
    figura(m_vista.attacco, f.attacco, t.ModAttacco, t.ModAttaccoEsiste);
    figura(m_vista.modulo, f.modulo, t.ModModulo, t.ModModuloEsiste);
    t.TotaleSquadra = StrToDbl(f.totale);
    t.Gol = qint16(StrToDbl(f.gol));
    t.GolEsiste = true;

    const EsitoScontroDiretto &s = m_esito.scontro;
    // Turns a row number counted from 1 into a player ID, with 0 for a number outside the line-up.
    const auto idRiga = [&righe](qint16 indice) {
        return indice >= 1 && indice <= righe.size() ? righe[indice - 1].ID : 0;
    };
    if (s.Supplementari) {
        const double fattore = lato == 0 ? FattoreCampoSupplementari() : 0;
        QList<SlotSupplementari> slot;
        // The sum starts from the home advantage, which only the home side has. With a factor of 1
        // and places worth 6.5 and 6, the extra-time partial is 13.5.
        double somma = fattore;
        for (const PostoSupplementari &p : s.supplementari.posti[size_t(lato)]) {
            // A place with a row takes that player's ID. Without a row, a grade of 0 gives ID 0,
            // an empty place, and any other grade gives -1, a grade that belongs to no player.
            const qint32 id = p.IndiceRiga >= 1 ? idRiga(p.IndiceRiga) : p.VotoPosto == 0 ? 0 : -1;
            slot.append({id, p.VotoPosto});
            somma += p.VotoPosto;
        }
        t.Supplementari = true;
        ComponiListeSupplementari(slot, t.ListaSupplementari, t.VotoSupplementari);
        // Passing through 15 significant digits removes the binary residue of the additions: 0.1 +
        // 0.2 would otherwise be kept as 0.30000000000000004 instead of 0.3.
        t.ParzialeSquadraSupplementari = QString::number(somma, 'g', 15).toDouble();
        t.FattoreCampoSupplementari = fattore;
        t.GolSupplementari = s.supplementari.gol[size_t(lato)];
    }
    if (s.Rigori) {
        QList<RigoreTabellino> calci;
        for (const CalcioDiRigore &k : s.rigori.calci[size_t(lato)]) {
            // Only the row number -2 becomes -1 here; every other number below 1 becomes 0, a kick
            // without a player.
            const qint32 id = k.IndiceRiga >= 1 ? idRiga(k.IndiceRiga) : k.IndiceRiga == -2 ? -1 : 0;
            calci.append({id, k.VotoRigore});
        }
        t.Rigori = true;
        ComponiListeRigori(calci, t.ListaRigori, t.VotoRigori);
        t.GolRigori = s.rigori.gol[size_t(lato)];
    }
    return t;
}

// Stores the sheet of each side, skipping those already stored with the same content. A side that
// fails does not stop the other, but the result is false and the whole level can no longer be
// confirmed.
bool RisultatiGiornata::salvaTabellini()
{
    const int lati = m_esito.granPremio ? 1 : 2;
    bool riuscito = true;
    // Created at the first save and kept for the following matches; it is released before the
    // level is committed or given up.
    if (!m_tabellini)
        m_tabellini = std::make_unique<TabellaTabellini>(m_db);
    for (int lato = 0; lato < lati; ++lato) {
        // Everything is built before the old sheet goes; the delete and the add share a level
        // of their own, so a failure of either keeps the old sheet.
        const cTabellino t = tabellino(lato);
        if (m_tabelliniMemorizzati && m_tabelliniMemorizzati->giaMemorizzato(t))
            continue;
        // A match computed for the first time has no old sheet: only a failed delete (the
        // level marked failed) stops the add.
        m_db.IniziaTransazione();
        // The old sheet must go before the new one is added, and the result of the delete itself
        // is not looked at: the state of the inner level decides.
        m_tabellini->Elimina(t);
        const bool aggiunto = !m_db.LivelloInternoFallito() && m_tabellini->Aggiungi(t);
        const bool fallito = !aggiunto || m_db.LivelloInternoFallito();
        if (fallito) {
            m_db.AnnullaTransazione();
        } else {
            m_db.ConfermaTransazione();
            // The copy in memory follows only after the inner level is confirmed, otherwise a
            // later comparison could skip a sheet that was rolled back.
            if (m_tabelliniMemorizzati)
                m_tabelliniMemorizzati->memorizzato(t);
        }
        if (fallito) {
            m_salvataggioFallito = true;
            riuscito = false;
            m_errore = QStringLiteral("Il tabellino di %1 nell'incontro %2 della giornata %3 non è stato memorizzato: "
                                      "resta quello di prima.")
                           .arg(lato == 0 ? m_esito.incontro.NomeCasa.trimmed() : m_esito.incontro.NomeFuori.trimmed(),
                                m_voci[m_scelta].testo)
                           .arg(m_giornata);
        }
    }
    return riuscito;
}

// Takes a value typed in one of the personal boxes. Empty text, a number outside 1 to 3 or no
// chosen entry changes nothing. No computation is started; the value enters the next one.
void RisultatiGiornata::ImpostaPersonale(int lato, int n, const QString &testo)
{
    if (m_scelta < 0 || n < 1 || n > 3 || testo.trimmed().isEmpty())
        return;
    // The match entry is changed as well as the box, because each computation builds a new view
    // from the entry and would otherwise bring the old value back.
    THIS_FILE::impostaPersonale(m_lista[m_voci[m_scelta].indice], lato, n, StrToDbl(testo));
    m_vista.personali[size_t(lato)][size_t(n - 1)] = testo;
}

// Refreshes the row of one player after his grade was corrected. Only the row shown changes: team
// totals, match and sheet wait for the next computation.
void RisultatiGiornata::CorreggiVoto(int lato, int k)
{
    if (m_scelta < 0 || k < 1 || k > kPostiInCampo)
        return;
    RigaMostrata &riga = m_vista.righe[size_t(lato)][size_t(k - 1)];
    if (riga.idGiocatore == 0)
        return;
    // The correction is in the archive: read the player's row of the line-up again. The
    // matchday's line-ups are read again before the next computation.
    m_caricate.reset();
    const RigaIncontro &m = m_esito.incontro;
    const qint32 squadra = lato == 0 ? m.IDCasa : m.IDFuori;
    const qint32 lega = lato == 0 ? m.IDLegaCasa : m.IDLegaFuori;
    QList<RigaFormazioneConPunteggio> righe;
    CaricaFormazioneConPunteggio(m_db, m.ID, squadra, lega, righe);
    // Element 0 is skipped, as the players start at index 1.
    for (int i = 1; i < righe.size(); ++i) {
        if (righe[i].IDGiocatore != riga.idGiocatore)
            continue;
        const cCompetizione &c = m_competizione;
        const cPunteggio p = CreaPunteggioDaRiga(righe[i]);
        const double voto = CalcolaVotoIncontro(m_contesto, c.RisVoti2vsv, c.RisVoti3vvsv, c.risvoti3vsvsv,
                                                c.UsaQuot1, c.UsaQuot2, c.UsaQuot3, m_utilizzaTutti6, p,
                                                righe[i].IDSquadraDiA, m_giornata, false)
                                .Somma;
        const double punti = CalcolaFantapuntiDettaglio(m_contesto, c.UsaTabellino, c.ID, p, riga.ruoloGiocatore,
                                                        righe[i].IDSquadraDiA, m_giornata, c.UsaQuot1, c.UsaQuot2,
                                                        c.UsaQuot3, m_utilizzaTutti6);
        const RigaMostrata nuova =
            RigaGiocatore(riga.stato, riga.ruoloGiocatore, riga.nome, voto, punti, m_db.ApprossimaLega);
        // The fields are copied one at a time because the new row lacks the row number and player
        // ID. Overwriting the whole row would lose them, and a later correction would find no
        // player here.
        riga.voto = nuova.voto;
        riga.coloreVoto = nuova.coloreVoto;
        riga.modif = nuova.modif;
        riga.tot = nuova.tot;
        riga.coloreTot = nuova.coloreTot;
        riga.eventi = DescriviEventi(c.UsaTabellino, p);
        break;
    }
    // The stored result still has the old grade: the confirmation computes the match again.
    m_voci[m_scelta].calcolato = false;
}

// Gives the reason why the matchday cannot be confirmed, or nothing. It covers both a failure
// noted by this object and one the league has marked on the level.
std::optional<QString> RisultatiGiornata::fallimento() const
{
    if (m_salvataggioFallito || m_db.LivelloInternoFallito())
        return QStringLiteral("Non è stato possibile memorizzare tutti i risultati della giornata %1: "
                              "nulla è stato confermato.")
            .arg(m_giornata);
    return std::nullopt;
}

// Computes in order the entries still open. `continua` is asked before each of them and may be
// empty; when it answers false the results stored so far stay in the open level. The last entry
// computed is left as the chosen one.
bool RisultatiGiornata::CalcolaRestanti(const std::function<bool()> &continua)
{
    for (int p = 0; p < m_voci.size(); ++p) {
        if (m_voci[p].calcolato)
            continue;
        if (continua && !continua())
            return false;
        if (!Scegli(p))
            return false;
    }
    return true;
}

// Commits the level without regenerating the fixtures. On a noted failure the level stays open for
// Annulla; once the commit has been tried the level is gone, whatever its outcome, and a second
// call returns false.
bool RisultatiGiornata::ConfermaLivello()
{
    if (!m_livello)
        return false;
    if ((m_errore = fallimento()))
        return false;
    // The sheet table works inside the level, so it is released before the level closes.
    m_tabellini.reset();
    const bool confermato = m_livello->Conferma();
    m_livello.reset();
    return confermato;
}

// The full confirmation: computes what is left, regenerates the fixtures and commits. Each step
// that fails returns false before the commit.
bool RisultatiGiornata::Conferma(const std::function<void(int)> *progresso)
{
    if (!m_livello || !CalcolaRestanti())
        return false;
    if ((m_errore = fallimento()))
        return false;
    try {
        // Runs after all results are stored and inside the same level, so the new fixtures and the
        // results they depend on are committed or rolled back together.
        GeneraIncontri(m_db, progresso);
    } catch (const dao::DaoError &errore) {
        fallito(errore);
        return false;
    }
    return ConfermaLivello();
}

// Releases the sheet table first and then the level, whose holder rolls back everything written
// since Inizia. Without a level it does nothing more.
void RisultatiGiornata::Annulla()
{
    m_tabellini.reset();
    m_livello.reset();
}

} // namespace qvr
