/*
 * Fills a grades register, for a Serie A team or a fantasy team, through a DestinazioneRegistro,
 * so the same steps serve the grid and the table. Costruisci wraps the private costruisci, which
 * settles the columns, reads the players, sizes the target, loads the archive into a Lavoro,
 * writes the player rows and then the summary rows. m_stato keeps what describes the register
 * written, such as player ids, roles, and column titles and matchdays. Reads go through m_letture
 * when a run of builds shares one, and otherwise to the database each time.
 */
#include "matchday/register/Registro.h"

#include "db/archive/PlayerLists.h"
#include "db/archive/RegisterLists.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "db/core/LeagueDb.h"
#include "db/core/LivelloLettura.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/SerieARecords.h"
#include "db/records/cTesserato.h"
#include "db/teams/Rosters.h"
#include "common/settings/Opzioni.h"
#include "engine/grades/RegisterFigures.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/LavoroRegistro.h"
#include "matchday/register/LettureRegistro.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/dao/DaoError.h"

#include <QSet>

namespace qvr {

// `letture` may be null, which every reading method tests. When given, it is kept as a bare
// pointer and must outlive this object's builds.
Registro::Registro(LeagueDb &db, const Opzioni &opzioni, LettureRegistro *letture)
    : m_db(db)
    , m_opzioni(opzioni)
    , m_letture(letture)
{
}

// Returns false on an exception, with its text in `errore` when that is given. A register with
// nothing to show is still a success.
bool Registro::Costruisci(DestinazioneRegistro &destinazione, const SceltaRegistro &scelta,
                          const ContestoVoti &contesto, const Avanzamento &avanzamento, QString *errore)
{
    const Avanzamento passo = avanzamento ? avanzamento : [](int) {};
    bool riuscito = true;
    // Switched off outside the try: both handlers fall through to the end, so repainting comes
    // back on and progress reaches 100 after a failure too.
    destinazione.ridisegno(false);
    try {
        // A build reads the archive and the league some twenty times: one level shares one lock.
        LivelloLettura livello(m_db);
        costruisci(destinazione, scelta, contesto, passo);
        // Reached only when costruisci returned normally, its early returns for an empty register
        // included; an exception skips it.
        livello.Conferma();
    } catch (const dao::DaoError &e) {
        riuscito = false;
        if (errore)
            *errore = e.description();
    } catch (const std::exception &e) {
        riuscito = false;
        if (errore)
            *errore = QString::fromUtf8(e.what());
    }
    if (!riuscito) {
        // What a failed build wrote belongs to no team: the lists say so.
        m_stato.colonneValide = false;
        m_stato.lstID.clear();
        m_stato.lstIDSq.clear();
        m_stato.lstRuoli.clear();
    }
    passo(100);
    destinazione.ridisegno(true);
    return riuscito;
}

// Titles are placed upwards from the last row. With ultimaRiga 30, a fantasy team's summary takes
// rows 26 to 30; a Serie A team has no total row, so its summary takes 27 to 30.
void Registro::titoliRighe(DestinazioneRegistro &d, bool serieA, int ultimaRiga)
{
    const int r = ultimaRiga;
    if (!serieA)
        d.titoloRiga(r - 4, registro::TitoloTotaleSquadra(m_opzioni.RegistroVotiMostraParz));
    d.titoloRiga(r - 3, registro::kMediaVoto);
    d.titoloRiga(r - 2, registro::kFantamedia);
    d.titoloRiga(r - 1, registro::kAvversario);
    d.titoloRiga(r, registro::kRisultato);
    d.colonnaPulsantiVuota(serieA ? r - 3 : r - 4);
}

// A register with nothing to show: the summary titles alone, so that no other team's rows
// stay under this team's name.
void Registro::svuota(DestinazioneRegistro &d, bool serieA)
{
    m_stato.lstID.clear();
    m_stato.lstIDSq.clear();
    m_stato.lstRuoli.clear();
    // Row 0 holds the headers, so with no players the last row's number equals the count of
    // summary rows.
    const int r = serieA ? 4 : 5;
    d.nuoveRighe(r);
    d.colonne(1);
    titoliRighe(d, serieA, r);
}

// Rebuilds the column lists in m_stato without touching a target. `ultimaGiornata` matters only
// for Serie A, where each matchday gives one column; a fantasy team gets one column per match.
void Registro::colonneDa(bool serieA, qint32 idSquadra, int ultimaGiornata)
{
    m_stato.TitoliColonne.clear();
    // Two leading zeros stand for the title columns, so GiornataColonna is indexed by register
    // column while TitoliColonne starts at the first matchday. In Serie A, matchday 5 has its
    // title at index 4 and its number at index 6.
    m_stato.GiornataColonna = QList<qint16>(2, 0);
    m_stato.IncontriSquadra.clear();
    if (serieA) {
        for (int m = 1; m <= ultimaGiornata; ++m) {
            m_stato.TitoliColonne.append(QString::number(m) + QStringLiteral("a di Serie A"));
            m_stato.GiornataColonna.append(qint16(m));
        }
    } else {
        if (!m_letture) {
            ListaIncontriFantasquadra(m_db, m_stato.IncontriSquadra, idSquadra);
        } else {
            auto letti = m_letture->incontriSquadra.constFind(idSquadra);
            if (letti == m_letture->incontriSquadra.cend()) {
                ListaIncontriFantasquadra(m_db, m_stato.IncontriSquadra, idSquadra);
                letti = m_letture->incontriSquadra.insert(idSquadra, m_stato.IncontriSquadra);
            }
            m_stato.IncontriSquadra = *letti;
        }
        for (const IncontroSquadra &i : std::as_const(m_stato.IncontriSquadra)) {
            m_stato.TitoliColonne.append(i.DescGiornata.trimmed() + QStringLiteral(" (") + i.NomeCompetizione.trimmed()
                                         + u')');
            m_stato.GiornataColonna.append(i.GiornataDiA);
        }
    }
    m_stato.colonneValide = true;
}

int Registro::ultimaGiocata()
{
    if (!m_letture)
        return UltimaGiornataGiocata(m_db);
    // The optional tells "not read yet" from a stored 0, which is a valid answer meaning no
    // matchday played.
    if (!m_letture->ultimaGiocata)
        m_letture->ultimaGiocata = UltimaGiornataGiocata(m_db);
    return *m_letture->ultimaGiocata;
}

int Registro::ultimaGiornata()
{
    if (!m_letture)
        return UltimaGiornataDiA(m_db);
    if (!m_letture->ultima)
        m_letture->ultima = UltimaGiornataDiA(m_db);
    return *m_letture->ultima;
}

void Registro::RicreaColonne(bool serieA, qint32 idSquadra)
{
    // The 0 is never used, as the fantasy branch takes its columns from the team's matches.
    colonneDa(serieA, idSquadra, serieA ? UltimaGiornataDiA(m_db) : 0);
    m_stato.idSquadra = idSquadra;
}

QList<Registro::Giocatore> Registro::giocatori(const SceltaRegistro &scelta, int ultimaGiocata,
                                               const QString &nomeSquadraDiA)
{
    QList<Giocatore> elenco;
    if (scelta.serieA) {
        QList<GiocatoreRuolo> lista;
        ListaGiocatoriSquadraDiABreve(m_db, lista, scelta.idSquadra, qint16(ultimaGiocata));
        // Both lists are read from index 1, so element 0 never becomes a player, and an empty list
        // gives an empty result.
        for (qsizetype i = 1; i < lista.size(); ++i)
            elenco.append({lista[i].ID, lista[i].Nome, lista[i].Ruolo, nomeSquadraDiA, 0});
    } else {
        QList<RigaRosa> rosa;
        // The test is for the key and not for a filled list, so a roster read as empty is not read
        // again.
        if (m_letture && m_letture->rose.contains(scelta.idSquadra)) {
            rosa = m_letture->rose.value(scelta.idSquadra);
        } else {
            CaricaRosa(m_db, scelta.idSquadra, rosa);
            if (m_letture)
                m_letture->rose.insert(scelta.idSquadra, rosa);
        }
        for (qsizetype i = 1; i < rosa.size(); ++i) {
            const RigaRosa &r = rosa[i];
            QString nome = r.NomeGiocatore;
            // Only the displayed name changes: a contract year of 101 adds the mark, 100 does not,
            // and the year itself is passed on as read.
            if (r.AnnoDiContratto > 100)
                nome += QStringLiteral(" [P]");
            elenco.append({r.IDGiocatore, nome, qint16(r.Ruolo), r.NomeSquadra, r.AnnoDiContratto});
        }
    }
    return elenco;
}

void Registro::leggiLati(Lavoro &lavoro, qint32 idSquadra)
{
    if (!m_letture) {
        lavoro.lati = CaricaLatiSquadraSenzaVoti(m_db, idSquadra, &lavoro.giocatoriDeiLati);
        return;
    }
    auto letti = m_letture->lati.constFind(idSquadra);
    if (letti == m_letture->lati.cend()) {
        QList<qint32> giocatori;
        letti = m_letture->lati.insert(idSquadra, CaricaLatiSquadraSenzaVoti(m_db, idSquadra, &giocatori));
        // Both hashes are filled together, so a team found in `lati` has its players here too.
        // This insert goes into the other hash and leaves `letti` valid.
        m_letture->giocatoriDeiLati.insert(idSquadra, giocatori);
    }
    lavoro.lati = *letti;
    lavoro.giocatoriDeiLati = m_letture->giocatoriDeiLati.value(idSquadra);
}

// Needs giocatoriDeiLati already filled when line-ups are wanted, so leggiLati has to run first.
void Registro::leggiArchivio(Lavoro &lavoro, const QList<Giocatore> &elenco, int ultimaGiornata)
{
    // The players of the line-ups too: their rows are graded from the same seasons.
    QList<qint32> ids;
    QSet<qint32> inElenco;
    for (const Giocatore &g : elenco) {
        ids << g.id;
        inElenco.insert(g.id);
    }
    for (qint32 id : std::as_const(lavoro.giocatoriDeiLati))
        if (!inElenco.contains(id))
            ids << id;
    if (!m_letture) {
        ListaStagioniGiocatori(m_db, ids, ultimaGiornata, lavoro.stagioni);
        leggiSerieA(lavoro, ultimaGiornata);
        return;
    }
    LettureRegistro &l = *m_letture;
    // `limite` starts at -1, so the first build always reads. Seasons are read up to a given
    // matchday, so a different limit discards them all instead of mixing lengths.
    if (l.limite != ultimaGiornata) {
        l.limite = ultimaGiornata;
        l.stagioni.clear();
        Lavoro letto;
        leggiSerieA(letto, ultimaGiornata);
        l.incontriA = letto.incontriA;
        l.giocate = letto.giocate;
        l.nomiSquadreA = letto.nomiSquadreA;
    }
    // Only the players no earlier build of the run has read.
    QList<qint32> nuovi;
    for (qint32 id : std::as_const(ids))
        if (!l.stagioni.contains(id))
            nuovi << id;
    if (!nuovi.isEmpty()) {
        QHash<qint32, StagioneArchivio> letti;
        ListaStagioniGiocatori(m_db, nuovi, ultimaGiornata, letti);
        l.stagioni.insert(letti);
    }
    // A player with no stored season gets a default one, so each requested id has an entry in
    // `lavoro`.
    for (qint32 id : std::as_const(ids))
        lavoro.stagioni.insert(id, l.stagioni.value(id));
    lavoro.incontriA = l.incontriA;
    lavoro.giocate = l.giocate;
    lavoro.nomiSquadreA = l.nomiSquadreA;
}

void Registro::leggiSerieA(Lavoro &lavoro, int ultimaGiornata)
{
    QList<cIncontraInA> incontri;
    ListaIncontriSerieA(m_db, incontri);
    // One extra element lets the matchday number be the index; element 0 stays empty, and matches
    // outside 1 to ultimaGiornata are dropped.
    lavoro.incontriA = QList<QList<cIncontraInA>>(ultimaGiornata + 1);
    for (const cIncontraInA &i : std::as_const(incontri))
        if (i.Giornata >= 1 && i.Giornata <= ultimaGiornata)
            lavoro.incontriA[i.Giornata].append(i);
    ListaGiornateGiocate(m_db, ultimaGiornata, lavoro.giocate);
    QList<VoceSquadraDiA> squadre;
    ListaSquadreDiA(m_db, squadre);
    for (const VoceSquadraDiA &s : std::as_const(squadre))
        lavoro.nomiSquadreA.insert(s.ID, s.Nome);
}

void Registro::costruisci(DestinazioneRegistro &d, const SceltaRegistro &scelta, const ContestoVoti &contesto,
                          const Avanzamento &avanzamento)
{
    avanzamento(0);
    m_stato.chkA = scelta.serieA;
    m_stato.idSquadra = scelta.idSquadra;
    // Stays false until colonneDa has run, so with no matchday played the build succeeds but
    // leaves the columns marked invalid.
    m_stato.colonneValide = false;
    const int giocata = ultimaGiocata();
    if (giocata == 0) {
        m_stato.TitoliColonne.clear();
        m_stato.GiornataColonna.clear();
        m_stato.IncontriSquadra.clear();
        svuota(d, scelta.serieA);
        return;
    }
    const int ultima = ultimaGiornata();
    colonneDa(scelta.serieA, scelta.idSquadra, ultima);
    const int colonneGiornata = int(m_stato.TitoliColonne.size());
    if (!scelta.serieA && colonneGiornata == 0) {
        svuota(d, false);
        return;
    }

    m_stato.lstID.clear();
    m_stato.lstIDSq.clear();
    m_stato.lstRuoli.clear();
    QString nomeSquadraDiA;
    if (scelta.serieA) {
        cSquadraDiA squadra;
        squadra.ID = scelta.idSquadra;
        LeggiSquadraDiA(m_db, squadra);
        nomeSquadraDiA = squadra.Nome.trimmed();
    }
    const QList<Giocatore> elenco = giocatori(scelta, giocata, nomeSquadraDiA);
    const int p = int(elenco.size());
    // Player i stands on row i and the summary follows. A fantasy team with 25 players has r = 30:
    // players on rows 1 to 25, summary on 26 to 30.
    const int r = p + (scelta.serieA ? 4 : 5);
    d.nuoveRighe(r);
    titoliRighe(d, scelta.serieA, r);
    if (p == 0) {
        d.colonne(1);
        return;
    }

    const int c = colonneGiornata + registro::kColonneStatisticheTotali + 1;
    d.colonne(c);
    // Widths go out with the first full build only; later ones pass none. The early returns above
    // do not set the flag, so an empty register does not use up that one chance.
    const bool larghezze = !m_stato.LarghezzeImpostate;
    for (int m = 1; m <= colonneGiornata; ++m)
        d.intestazione(m + 1, m_stato.TitoliColonne[m - 1].trimmed(),
                       larghezze ? std::optional<double>(registro::kLarghezzaGiornata) : std::nullopt);
    if (larghezze)
        d.larghezzeTitoli();
    for (int k = 0; k < registro::kColonneStatisticheTotali; ++k) {
        const auto &s = registro::kColonneStatistiche[std::size_t(k)];
        // The 25 is tied to a block of 26 statistics columns. With 38 matchday columns c is then
        // 65, and the block runs from column 40, right after the last matchday, to 65. Changing
        // kColonneStatisticheTotali means changing this offset too.
        d.intestazione(c - 25 + k, QString::fromLatin1(s.intestazione),
                       larghezze ? std::optional<double>(s.larghezza) : std::nullopt);
    }
    m_stato.LarghezzeImpostate = true;
    d.formatta(p);

    Lavoro lavoro;
    // Rows count from 0 here, so register row i is index i - 1. Columns have an unused element 0:
    // matchday column m is index m here but column m + 1 in the target.
    lavoro.punteggi = QList<ListaStagione>(p, ListaStagione(colonneGiornata + 1));
    lavoro.ruoli = QList<QList<qint16>>(p, QList<qint16>(colonneGiornata + 1, 0));
    lavoro.prestiti = QList<qint16>(p, 0);
    if (!scelta.serieA && m_opzioni.RegistroVotiFormEff)
        leggiLati(lavoro, scelta.idSquadra);
    leggiArchivio(lavoro, elenco, ultima);
    qint16 giocate = 0;
    for (bool g : std::as_const(lavoro.giocate))
        giocate += g ? 1 : 0;
    QList<qint16> casa, fuori;
    for (int i = 1; i <= p; ++i) {
        const Giocatore &g = elenco[i - 1];
        // The three lists grow in step, one entry per player, so index i - 1 in each belongs to
        // row i.
        m_stato.lstID.append(QString::number(g.id));
        m_stato.lstRuoli.append(QString::number(g.ruolo));
        m_stato.lstIDSq.append(g.squadraDiA);
        d.pulsanteGiocatore(i, ColorePulsante(g.ruolo));
        // Roles 1 and 3 are bold, 2 and 4 explicitly not, so neighbouring role groups differ; any
        // other role leaves the weight unspecified.
        d.nomeGiocatore(i, g.nome, g.ruolo >= 1 && g.ruolo <= 4 ? std::optional<bool>(g.ruolo == 1 || g.ruolo == 3)
                                                                  : std::nullopt);
        // operator[] adds an empty season for a missing player. The reference lasts only while
        // nothing else is inserted into the hash, and scriviRiga receives `lavoro` as well, so it
        // must not add seasons.
        const StagioneArchivio &stagione = lavoro.stagioni[g.id];
        GiornateCasaFuori(stagione.squadre, lavoro.incontriA, casa, fuori);
        const FigureRegistro f =
            CalcolaStatisticheRegistro(contesto, stagione.punteggi, scelta.codice, g.ruolo, casa, fuori, giocate);
        scriviRiga(d, i, g.ruolo, scelta.codice, stagione.punteggi, f, contesto, &lavoro);
        avanzamento(registro::Avanzamento(i, p, 80));
    }
    d.colonnaPulsantiVuota(scelta.serieA ? r - 3 : r - 4);
    // The summary comes last because it works from the grade records and roles gathered in
    // `lavoro` for the player rows.
    if (scelta.serieA)
        riepilogoSerieA(d, scelta.idSquadra, contesto, lavoro, avanzamento);
    else
        riepilogoLega(d, scelta, elenco, contesto, lavoro, avanzamento);
}

} // namespace qvr
