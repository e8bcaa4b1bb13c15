/*
 * Computes fixtures held in the league database and stores which substitutes came on. Rules, band
 * tables and groups are read on first use and kept by id, so a run over many fixtures loads each
 * competition once. Each side's rows become a graded FormazioneCalcolo, which goes either to the
 * Grand Prix total or, with the opponent's, to CalcolaScontroDiretto. The matchday entry point
 * lists the fixtures, drops the excluded ones, reads the line-ups together and computes them one
 * by one inside a single transaction. Failures of the calculation come back in the result's
 * errore, while exceptions undo the whole run.
 */
#include "engine/match/StoredMatch.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/Groups.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/SubstituteFlags.h"
#include "engine/match/GrandPrix.h"

namespace qvr {

// Reads three settings in one query instead of one query per setting. c.ID must already be set,
// and the three fields are overwritten whatever they held.
void LeggiRegolePerIndice(LeagueDb &db, cCompetizione &c)
{
    // Built on the first call and then reused: only the competition's id changes, and it travels
    // as a query parameter.
    static const QString sql = QStringLiteral("PARAMETERS [Competizione] Long; SELECT %1, %2, %3 FROM Competizione "
                                              "WHERE ID = [Competizione];")
                                   .arg(ColonnaParametroCompetizione(ParametroCompetizione::VotoDufficioTS),
                                        ColonnaParametroCompetizione(ParametroCompetizione::TuttiRigoristi),
                                        ColonnaParametroCompetizione(ParametroCompetizione::RegolaPortiereNoRigori));
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(QString(), sql);
    q.SetParameter(QStringLiteral("Competizione"), int(c.ID));
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    const bool trovata = !rs.Eof();
    // colonna is the 0-based place in the SELECT list above and indice names the same setting for
    // the fallbacks, so the two must be changed together with the query.
    const auto regola = [&](int colonna, qint32 indice) {
        // No such competition: the by-index reader gives its own answer (an engine error).
        if (!trovata)
            return GetParametroCompetizione(db, QString::number(c.ID), indice).valore();
        const dao::Variant valore = rs[colonna].Value();
        // A null column takes the setting's substitute value, so the conversions below never see a
        // null from the row.
        return valore.isNull() ? SostitutoNullCompetizione(indice).valore() : valore;
    };
    c.VotoDufficioTS = regola(0, ParametroCompetizione::VotoDufficioTS).toDouble();
    c.TuttiRigoristi = regola(1, ParametroCompetizione::TuttiRigoristi).toBool();
    c.RegolaPortiereNoRigori = regola(2, ParametroCompetizione::RegolaPortiereNoRigori).toBool();
    rs.Close();
}

// Turns the loaded rows of one side into the form the calculation reads, keeping their order and
// grading each player on the way.
FormazioneCalcolo FormazioneDaRighe(ValutazioneGiocatori &valutazione, const cCompetizione &c, qint16 giornataDiA,
                                    const QList<RigaFormazioneConPunteggio> &righe)
{
    FormazioneCalcolo f;
    f.reserve(righe.size());
    // Element 0 is skipped, so righe[k] ends up at index k - 1: a list of 12 gives 11 players, and
    // an empty list or one with a single element gives an empty formation. A 1-based row number in
    // the calculation therefore equals the index in righe.
    for (int i = 1; i < righe.size(); ++i) {
        const RigaFormazioneConPunteggio &r = righe[i];
        GiocatoreCalcolo g;
        g.ID = r.IDGiocatore;
        g.Nome = r.Nome;
        g.Ruolo = r.Ruolo;
        g.Pos = r.Pos;
        g.Rig = r.Rig;
        g.Manuale = r.Manuale;
        g.EntratoRiserva = r.EntratoRiserva;
        g.IDSquadraDiA = r.IDSquadraDiA;
        g.RigPar = r.RigPar;
        valutazione.valuta(c, giornataDiA, r, g);
        f.append(std::move(g));
    }
    return f;
}

CalcoloIncontri::CalcoloIncontri(LeagueDb &db, ValutazioneGiocatori &valutazione)
    : m_db(db)
    , m_valutazione(valutazione)
{
    m_idLega = GetParametroLega(db, ParametroLega::IDLega).toInt();
}

// Deleting what m_entrati owns needs RegistroEntrati as a complete type, which it is here.
CalcoloIncontri::~CalcoloIncontri() = default;

// Returns the rules and tables of a competition, loading them the first time. Settings changed in
// the database after that are not seen through an entry already kept. The reference points into
// m_competizioni, so finish with it before asking for another id, which may insert.
const CalcoloIncontri::DatiCompetizione &CalcoloIncontri::competizione(qint32 id)
{
    auto it = m_competizioni.find(id);
    if (it != m_competizioni.end())
        return *it;
    DatiCompetizione d;
    d.regole.ID = id;
    LeggiCompetizione(m_db, d.regole);
    // Runs after LeggiCompetizione so that its three values are the ones that stand.
    LeggiRegolePerIndice(m_db, d.regole);
    TabelleCompetizione &t = d.tabelle;
    FasceCompetizione fasce = ListaFasceCompetizione(m_db, id);
    // Moves the list out of fasce, so each table can be taken only once.
    const auto prendi = [&fasce](TabellaFasce tabella) { return std::move(fasce[std::size_t(tabella)]); };
    t.gol = prendi(TabellaFasce::Gol);
    t.golSupple = prendi(TabellaFasce::GolSupple);
    t.portiere = prendi(TabellaFasce::Portiere);
    t.difesa = prendi(TabellaFasce::Difesa);
    t.numDifensori = prendi(TabellaFasce::NumDifensori);
    t.centrocampoMedia = prendi(TabellaFasce::CentrocampoMedia);
    t.centrocampoDiffe = prendi(TabellaFasce::CentrocampoDiffe);
    t.numCentrocampisti = prendi(TabellaFasce::NumCentrocampisti);
    ListaModuliCompetizione(m_db, id, t.moduli, t.moduliAmmessi);
    // Must follow the filling of all the tables, as it prepares them for the lookups. The rounding
    // has to be the one Calcola passes on: TotaliEGol prepares the tables again for every match
    // when the two differ.
    d.pronte = PreparaTabelle(d.regole, t, m_db.ApprossimaLega);
    // Inserted only when every read has succeeded, so an exception leaves no half-filled entry to
    // be found later.
    return *m_competizioni.insert(id, d);
}

const cGirone &CalcoloIncontri::girone(qint32 id)
{
    auto it = m_gironi.find(id);
    if (it != m_gironi.end())
        return *it;
    cGirone g;
    g.ID = id;
    LeggiGirone(m_db, g);
    return *m_gironi.insert(id, g);
}

// Stores the substitutes chosen for one side, but only when a choice was made and it differs from
// the flags the rows were loaded with.
void CalcoloIncontri::registraScelta(const RigaIncontro &incontro, int lato, const SceltaLato &scelta,
                                     const FormazioneCalcolo &righe)
{
    if (!scelta.SceltaSostituzioni)
        return;
    // Computing a match again mostly finds its choice stored already: then nothing is written.
    bool giaRegistrata = true;
    // Compares both ways, so a flag to clear counts as much as one to set: with player 7 flagged,
    // 9 not, and a choice of 9 alone, both rows differ and the choice is written.
    for (const GiocatoreCalcolo &g : righe)
        giaRegistrata = giaRegistrata && g.EntratoRiserva == scelta.idEntratoRiserva.contains(g.ID);
    if (giaRegistrata)
        return;
    const qint32 squadra = lato == Casa ? incontro.IDCasa : incontro.IDFuori;
    const qint32 lega = lato == Casa ? incontro.IDLegaCasa : incontro.IDLegaFuori;
    // Created at the first real write and reused for later matches; a run that changes nothing
    // never creates it.
    if (!m_entrati)
        m_entrati = std::make_unique<RegistroEntrati>(m_db, RegistroEntrati::Flag::EntratoRiserva);
    m_entrati->Registra(incontro.ID, squadra, lega, scelta.idEntratoRiserva);
}

// Without caricate the side is read from the database on its own; either way the rows are graded
// by the same function.
FormazioneCalcolo CalcoloIncontri::formazione(const RigaIncontro &incontro, int lato, const cCompetizione &c,
                                              const FormazioniConPunteggio *caricate)
{
    const qint32 squadra = lato == Casa ? incontro.IDCasa : incontro.IDFuori;
    const qint32 lega = lato == Casa ? incontro.IDLegaCasa : incontro.IDLegaFuori;
    QList<RigaFormazioneConPunteggio> righe;
    // Another league's sides are never among those read together: their roles are in that
    // league's own file.
    if (caricate && lega == 0)
        righe = caricate->formazione(incontro.ID, squadra);
    else
        CaricaFormazioneConPunteggio(m_db, incontro.ID, squadra, lega, righe);
    return FormazioneDaRighe(m_valutazione, c, incontro.GiornataDiA, righe);
}

// Computes one match and, for a head-to-head that ends without error, stores the substitutes
// chosen. Check errore before using the figures, since an early return leaves the later ones
// unset.
EsitoIncontro CalcoloIncontri::Calcola(const RigaIncontro &incontro, RichiestaIncontro &richiesta,
                                       const FormazioniConPunteggio *caricate)
{
    EsitoIncontro esito;
    esito.incontro = incontro;
    const DatiCompetizione &dati = competizione(incontro.IDCompetizione);
    const cCompetizione &c = dati.regole;
    const Arrotondamento r(m_db.ApprossimaLega);

    // Loaded before the branch because both kinds of match need it; a Grand Prix has no opponent,
    // and its righe[Fuori] stays empty.
    esito.righe[Casa] = formazione(incontro, Casa, c, caricate);

    if (incontro.IDTipo == GiornataGranPremio) {
        esito.granPremio = true;
        esito.errore = VerificaFontiVoto(c, incontro.NomeCasa, QString());
        if (esito.errore)
            return esito;
        cIscritta iscritta;
        iscritta.IDSquadra = incontro.IDCasa;
        iscritta.IDGirone = incontro.IDGirone;
        iscritta.IDLega = incontro.IDLegaCasa;
        // The ids set above say which entry to read. With an entry on matchday 5, matchday 4 takes
        // the first branch below and matchday 5 already the ordinary one.
        LeggiIscritta(m_db, iscritta);
        // A team that joined later has only its copied starters on the matchdays before.
        if (incontro.GiornataDiA < iscritta.GiornataDiIscrizione)
            esito.totaleGranPremio = CalcolaGranpremioIngresso(c, esito.righe[Casa], esito.postiGranPremio,
                                                               richiesta.M1[Casa], richiesta.M2[Casa],
                                                               richiesta.M3[Casa], r);
        else
            esito.totaleGranPremio = CalcolaGranpremio(c, esito.righe[Casa], esito.postiGranPremio, richiesta.M1[Casa],
                                                       richiesta.M2[Casa], richiesta.M3[Casa], r);
        return esito;
    }

    esito.righe[Fuori] = formazione(incontro, Fuori, c, caricate);

    const cGirone &g = girone(incontro.IDGirone);
    ParametriScontroDiretto p;
    p.idLega = m_idLega;
    p.approssima = m_db.ApprossimaLega;
    p.votoDufficioTS = c.VotoDufficioTS;
    p.tuttiRigoristi = c.TuttiRigoristi;
    p.regolaPortiereNoRigori = c.RegolaPortiereNoRigori;
    // Both pointers lead into the kept competition entry, which must stay in place until the
    // calculation returns. The girone call above does not disturb it, as groups are kept in a
    // separate container.
    p.tabelle = &dati.tabelle;
    p.pronte = &dati.pronte;
    // Filled by position, so the order must follow the members of OpzioniEliminazione.
    p.girone = OpzioniEliminazione{g.Supplementari, g.Rigori, g.TotaleSquadraED, g.Sorteggia};
    p.M1 = richiesta.M1;
    p.M2 = richiesta.M2;
    p.M3 = richiesta.M3;
    p.golAndata = richiesta.golAndata;
    p.totaliAndata = richiesta.totaliAndata;
    DatiIncontroCalcolo d;
    d.ID = incontro.ID;
    d.IDTipo = incontro.IDTipo;
    d.GiornataDiA = incontro.GiornataDiA;
    d.NomeCasa = incontro.NomeCasa;
    d.NomeFuori = incontro.NomeFuori;
    CalcolaScontroDiretto(c, esito.righe[Casa], esito.righe[Fuori], d, p, richiesta.proposte, esito.scontro,
                          richiesta.avvisi);
    esito.errore = esito.scontro.errore;
    // Leaves before anything is stored, so a failed calculation does not change the substitutes'
    // flags.
    if (esito.errore)
        return esito;
    registraScelta(incontro, Casa, esito.scontro.scelte[Casa], esito.righe[Casa]);
    registraScelta(incontro, Fuori, esito.scontro.scelte[Fuori], esito.righe[Fuori]);
    return esito;
}

// Builds the request from what the fixture has stored. A special modifier is taken only if the
// competition uses it; otherwise the stored figure is ignored and cannot reach the totals.
RichiestaIncontro CalcoloIncontri::RichiestaMemorizzata(const RigaIncontro &incontro)
{
    RichiestaIncontro richiesta;
    const cCompetizione &c = competizione(incontro.IDCompetizione).regole;
    if (c.UsaSpeciale1)
        richiesta.M1 = {incontro.M1Casa, incontro.M1Fuori};
    if (c.UsaSpeciale2)
        richiesta.M2 = {incontro.M2Casa, incontro.M2Fuori};
    if (c.UsaSpeciale3)
        richiesta.M3 = {incontro.M3Casa, incontro.M3Fuori};
    // Extra time and penalties of a second leg are decided on the aggregate.
    if (incontro.IDTipo == tipoIncontro::Ritorno) {
        qint16 golCasa = 0, golFuori = 0;
        double totali[2] = {0, 0};
        CercaIncontro(m_db, golCasa, golFuori, totali, incontro);
        // The knock-out step adds these to the return's goals, then compares again with
        // golAndata[Casa] and the visitors' return goals doubled. From {1, 2}, a 2-1 return gives
        // 3-3 and 4-4, still level; a 1-0 return gives 2-2 but 3 against 2, not level.
        richiesta.golAndata = {golCasa, golFuori};
        // Averaged with this match's totals for the penalties: 70 and 74 give 72 before rounding.
        richiesta.totaliAndata = {totali[0], totali[1]};
    }
    return richiesta;
}

namespace {
namespace THIS_FILE {

// One listed side is enough to leave out the whole match. Team and league must both agree on the
// same side, so a team number shared with another league does not match.
bool esclusa(const RigaIncontro &incontro, const QList<FormazioneErrata> &escluse)
{
    for (const FormazioneErrata &e : escluse)
        if (e.IDIncontro == incontro.ID
            && ((e.IDSquadra == incontro.IDCasa && e.IDLega == incontro.IDLegaCasa)
                || (e.IDSquadra == incontro.IDFuori && e.IDLega == incontro.IDLegaFuori)))
            return true;
    return false;
}

} // namespace THIS_FILE
} // namespace

// Results follow the order of tutti without the excluded matches, so pair them through
// esito.incontro and not by index.
QList<EsitoIncontro> CalcoloIncontri::CalcolaIncontri(const QList<RigaIncontro> &tutti,
                                                      const QList<FormazioneErrata> &escluse)
{
    QList<RigaIncontro> incontri;
    incontri.reserve(tutti.size());
    for (const RigaIncontro &incontro : tutti)
        if (!THIS_FILE::esclusa(incontro, escluse))
            incontri.append(incontro);
    QList<qint32> id;
    id.reserve(incontri.size());
    for (const RigaIncontro &incontro : incontri)
        id.append(incontro.ID);
    // One read for all the matches, made before any flag is written.
    const FormazioniConPunteggio caricate = CaricaFormazioniIncontriConPunteggio(m_db, id);
    QList<EsitoIncontro> esiti;
    esiti.reserve(incontri.size());
    // The substitutes' flags of every match go to the file in one transaction; an engine
    // error takes back what was written and leaves no level open.
    m_db.IniziaTransazione();
    try {
        for (const RigaIncontro &incontro : incontri) {
            // A fresh request per match keeps one match's modifiers and first-leg figures out of
            // the next.
            RichiestaIncontro richiesta = RichiestaMemorizzata(incontro);
            esiti.append(Calcola(incontro, richiesta, &caricate));
        }
    } catch (...) {
        m_db.AnnullaTransazione();
        throw;
    }
    // A match that returned an errore does not prevent this: its result is in the list, and the
    // flags of the others are kept.
    m_db.ConfermaTransazione();
    return esiti;
}

// The matches may belong to different competitions, as Calcola looks up the rules for each one.
QList<EsitoIncontro> CalcoloIncontri::CalcolaGiornata(qint16 giornataDiA, const QList<FormazioneErrata> &escluse)
{
    QList<RigaIncontro> incontri;
    ListaTuttiIncontriGiornata(m_db, incontri, giornataDiA);
    return CalcolaIncontri(incontri, escluse);
}

} // namespace qvr
