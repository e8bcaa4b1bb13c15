/*
 * Holds the state behind the line-up window and writes each change at once, inside one transaction
 * that Apri begins and Conferma, Voti or Annulla ends. CaricaElencoSquadre builds a matchday's
 * entries, SelezionaVoce loads the rules and rows of one, and MostraFormazione derives the
 * displayed list, counts, bands and takers from those rows. Several views of the line-up must
 * agree: m_righe mirrors the stored rows, m_elenco is the displayed list, m_inFormazione the
 * players in it and m_rigoristi the penalty order. A change therefore writes its row, adjusts the
 * derived lists and reloads m_righe.
 */
#include "matchday/lineups/LineupModel.h"

#include "common/MouseInAttesa.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/fixtures/Matches.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/Rosters.h"
#include "engine/grades/GradeCombination.h"
#include "engine/match/LateEntrant.h"
#include "engine/match/LineupCheck.h"
#include "matchday/lineups/CompetitionLimits.h"
#include "matchday/lineups/Formations.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace qvr {

ModelloFormazioni::ModelloFormazioni(LeagueDb &db, ui::Ui &ui, const ContestoVoti &contesto)
    : m_db(db), m_ui(ui), m_contesto(contesto)
{
    // Bands and places hold defined values from the start, since both can be read before an entry
    // is selected.
    m_bande.fill(formazioni::Nessuno);
    m_posti.fill(formazioni::kPostoPortiere);
}

ModelloFormazioni::~ModelloFormazioni()
{
    // A model dropped without an answer counts as Cancel.
    if (m_transazioneAperta)
        Annulla();
}

void ModelloFormazioni::protetto(const std::function<void()> &operazione)
{
    // Only database errors are caught, and what the operation did before the error stays in
    // memory. Code after the call still runs, which is why callers put notifica there. Calls may
    // be nested: the innermost one handles the error and the outer operation carries on.
    try {
        operazione();
    } catch (const dao::DaoError &errore) {
        m_ui.setBusy(false);
        m_db.GestisciErroreDB(errore, QStringLiteral("frmFormazioni"));
    }
}

void ModelloFormazioni::avvisa(const QString &testo)
{
    m_ui.setBusy(false);
    m_ui.exclamation(testo);
}

void ModelloFormazioni::notifica()
{
    if (cambiata)
        cambiata();
}

// ---------------------------------------------------------------------- the window's life

void ModelloFormazioni::Apri()
{
    // Everything the window writes lies inside this transaction, so Annulla can undo all of it,
    // the repair on the next lines included.
    m_db.IniziaTransazione();
    m_transazioneAperta = true;
    protetto([&] { RiparaGiocaIn(m_db); });
}

void ModelloFormazioni::assegnaPunteggiIniziali()
{
    protetto([&] {
        // Covers every entry, not just the selected one, and loads each from the database, where
        // all changes have already been written.
        for (const VoceFormazioni &v : std::as_const(m_voci)) {
            QList<RigaFormazione> righe;
            CaricaFormazione(m_db, v.idIncontro, v.idSquadra, v.idLega, righe);
            AssegnaPunteggioIniziale(m_db, m_contesto, righe, v.idSquadra, m_giornata, v.idIncontro);
        }
    });
}

void ModelloFormazioni::Conferma()
{
    // The flag lets the transaction end once; a second answer, or the destructor after an answer,
    // does nothing.
    if (!m_transazioneAperta)
        return;
    MouseInAttesa attesa(m_ui);
    // The scores must be assigned before the commit to become part of the same transaction.
    assegnaPunteggiIniziali();
    m_db.ConfermaTransazione();
    m_transazioneAperta = false;
}

void ModelloFormazioni::Annulla()
{
    if (!m_transazioneAperta)
        return;
    m_db.AnnullaTransazione();
    m_transazioneAperta = false;
}

bool ModelloFormazioni::Voti(FinestraControlloFormazioni &controllo)
{
    if (!m_transazioneAperta)
        return false;
    MouseInAttesa attesa(m_ui);
    QStringList errori, avvisi;
    protetto([&] {
        for (const VoceFormazioni &v : std::as_const(m_voci)) {
            QList<RigaFormazione> righe;
            CaricaFormazione(m_db, v.idIncontro, v.idSquadra, v.idLega, righe);
            // The three flags are reset for each entry and filled by the rule check. The first two
            // make an error line, the third a warning, so one team can appear in both lists.
            bool incompleta = false, inferiorita = false, corta = false;
            LeggiRegolePanchina(m_db, v.idCompetizione, v.idIncontro, v.idSquadra, righe, incompleta, inferiorita,
                                corta);
            if (incompleta)
                errori << v.testo.trimmed();
            if (inferiorita)
                errori << v.testo.trimmed() + QStringLiteral(" [inferiorità]");
            if (corta)
                avvisi << v.testo.trimmed();
        }
    });
    if (!errori.isEmpty() || !avvisi.isEmpty()) {
        // When the user turns the check down, the transaction stays open and the line-ups can
        // still be changed or cancelled.
        if (!controllo.mostra(errori, avvisi, QString()))
            return false;
    } else {
        // Reached only when no entry gave an error or a warning.
        assegnaPunteggiIniziali();
    }
    m_db.ConfermaTransazione();
    m_transazioneAperta = false;
    return true;
}

// ---------------------------------------------------------------------- entries

const VoceFormazioni *ModelloFormazioni::voce() const
{
    // The pointer leads into m_voci and ends with the next change of that list; callers that go on
    // to do longer work copy the entry.
    return m_voce >= 0 && m_voce < m_voci.size() ? &m_voci.at(m_voce) : nullptr;
}

bool ModelloFormazioni::GiocaPiuIncontri(int indice) const
{
    if (indice < 0 || indice >= m_voci.size())
        return false;
    const VoceFormazioni &v = m_voci.at(indice);
    return m_squadreDoppie.contains(qMakePair(v.idSquadra, v.idLega));
}

void ModelloFormazioni::CaricaElencoSquadre(qint16 giornataDiA)
{
    m_giornata = giornataDiA;
    m_voci.clear();
    m_squadreDoppie.clear();
    // The selection is dropped before loading, so if a database error stops the load, voce() does
    // not point to an entry of the previous matchday.
    m_voce = -1;
    protetto([&] {
        QList<cIncontro> incontri;
        ListaIncontriGiornata(m_db, giornataDiA, incontri);
        // Places 2m and 2m + 1 are the two sides of match m; a (team, league) met again
        // later plays more than once.
        QList<QPair<qint32, qint32>> posti;
        for (const cIncontro &i : std::as_const(incontri)) {
            posti << qMakePair(i.IDCasa, i.IDLegaCasa) << qMakePair(i.IDFuori, i.IDLegaFuori);
        }
        QList<bool> doppio(posti.size(), false);
        for (int a = 0; a < posti.size(); ++a) {
            // Team 0 is an empty side; without this test two empty sides would count as one team
            // playing twice.
            if (posti.at(a).first == 0)
                continue;
            // Both places are marked, so each of the team's entries gets the competition added to
            // its name and can be told from the other.
            for (int b = a + 1; b < posti.size(); ++b)
                if (posti.at(b) == posti.at(a))
                    doppio[a] = doppio[b] = true;
        }
        qint32 girone = -1;
        cCompetizione competizione;
        for (int m = 0; m < incontri.size(); ++m) {
            const cIncontro &i = incontri.at(m);
            // Matches that follow each other in the same group reuse the group and competition
            // already read.
            if (i.IDGirone != girone) {
                cGirone g;
                g.ID = i.IDGirone;
                LeggiGirone(m_db, g);
                girone = i.IDGirone;
                // The empty name covers the first pass, when the new record's ID could happen to
                // equal the one looked for though nothing was read yet.
                if (g.IDCompetizione != competizione.ID || competizione.Nome.isEmpty()) {
                    competizione = cCompetizione();
                    competizione.ID = g.IDCompetizione;
                    LeggiCompetizione(m_db, competizione);
                }
            }
            for (int lato = 0; lato < 2; ++lato) {
                const auto [idSquadra, idLega] = posti.at(2 * m + lato);
                if (idSquadra == 0)
                    continue;
                QString nome;
                if (idLega == 0) {
                    cFantasquadra f;
                    f.ID = idSquadra;
                    LeggiFantasquadra(m_db, f);
                    nome = f.Nome.trimmed();
                } else {
                    cCacheFantasquadra c;
                    c.IDLega = idLega;
                    c.IDSquadra = idSquadra;
                    LeggiCacheFantasquadra(m_db, c);
                    // Braces mark a team of another league, whose name comes from the cache.
                    nome = QStringLiteral("{%1}").arg(c.Nome).trimmed();
                }
                if (doppio.at(2 * m + lato)) {
                    // A team "Alfa" with two matches is listed as "Alfa [Coppa]" and "Alfa
                    // [Campionato]", each name taken from its own match's competition.
                    nome = QStringLiteral("%1 [%2]").arg(nome, competizione.Nome.trimmed());
                    m_squadreDoppie << qMakePair(idSquadra, idLega);
                }
                VoceFormazioni v{nome, idSquadra, i.ID, competizione.ID, i.Giocato, idLega};
                // A sorted list: each new entry at its place, after the entries it equals.
                const auto dopo = std::upper_bound(m_voci.begin(), m_voci.end(), v,
                                                   [](const VoceFormazioni &x, const VoceFormazioni &y) {
                                                       return x.testo.compare(y.testo, Qt::CaseInsensitive) < 0;
                                                   });
                m_voci.insert(dopo, v);
            }
        }
    });
    // One time per entry, all invalid at first, which means no message applied yet. They go by
    // entry index, so a reloaded list must start them afresh.
    DataUltimoMessaggio = QList<QDateTime>(m_voci.size() + 1);
    m_elenco.clear();
    // SelezionaVoce notifies by itself; an empty matchday needs its own call so that the views
    // clear.
    if (!m_voci.isEmpty())
        SelezionaVoce(0);
    else
        notifica();
}

void ModelloFormazioni::leggiRegoleCompetizione(qint32 idCompetizione)
{
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(m_db, idCompetizione, m_moduli, ammessi);
    const std::array<int, 5> limiti = LimitiPanchina(m_db, idCompetizione);
    bool senzaLimite = false;
    for (int r = 1; r <= 4; ++r) {
        m_maxRiserveRuolo[std::size_t(r)] = limiti[std::size_t(r)];
        senzaLimite = senzaLimite || limiti[std::size_t(r)] == -1;
    }
    m_maxRiserve = limiti[0];
    m_maxExtracom = RegolaCompetizione(m_db, idCompetizione, ParametroCompetizione::MaxExtracomunitariInFormazione);
    const ValoreVariant tutti =
        GetParametroCompetizione(m_db, QString::number(idCompetizione), ParametroCompetizione::TuttiRigoristi);
    // A rule left empty counts as no.
    m_tuttiRigoristi = !tutti.isNull() && tutti.toBool();

    // The bench strip: the per-role places in role order; the bench total when some role
    // has no limit of its own; nothing (it grows) when there is no limit at all.
    m_colonnePanchina.clear();
    // A role without a limit holds -1 and adds no column here. Limits 1, 2, 2 and 1 give the
    // columns 1, 2, 2, 3, 3, 4.
    for (int r = 1; r <= 4; ++r)
        for (int k = 0; k < m_maxRiserveRuolo[std::size_t(r)]; ++k)
            m_colonnePanchina << r;
    // One unlimited role makes the per-role columns incomplete, so they are replaced: a bench
    // total of 7 gives seven columns without a role.
    if (senzaLimite && m_maxRiserve != -1)
        m_colonnePanchina = QList<int>(std::max(0, m_maxRiserve), formazioni::Nessuno);
}

void ModelloFormazioni::SelezionaVoce(int indice)
{
    if (indice < 0 || indice >= m_voci.size())
        return;
    MouseInAttesa attesa(m_ui);
    m_voce = indice;
    // A copy, so that the steps below do not rely on a reference into the list.
    const VoceFormazioni v = m_voci.at(indice);
    protetto([&] {
        // The rules come first because MostraFormazione needs the formations and limits of this
        // competition, not those of the entry selected before.
        leggiRegoleCompetizione(v.idCompetizione);
        cIncontro incontro;
        incontro.ID = v.idIncontro;
        LeggiIncontro(m_db, incontro);
        cGirone girone;
        girone.ID = incontro.IDGirone;
        LeggiGirone(m_db, girone);
        m_titoloRigori = girone.Rigori ? QStringLiteral("Rigoristi") : QStringLiteral("Rig.(opz.)");
        // Types 6 to 8 show the penalty page and types 1 to 5 hide it; any other type leaves the
        // page as the previous entry had it.
        if (incontro.IDTipo >= 6 && incontro.IDTipo <= 8)
            m_paginaRigori = true;
        else if (incontro.IDTipo >= 1 && incontro.IDTipo <= 5)
            m_paginaRigori = false;

        CaricaFormazione(m_db, v.idIncontro, v.idSquadra, v.idLega, m_righe);
        const bool esiste = EsisteFormazione(m_righe);
        // A stored line-up of an unplayed match is aligned with the roster, while one of a played
        // match is shown as it was stored. When none exists, played or not, one is set up in the
        // last branch.
        if (!v.giocato && esiste) {
            if (AllineaFormazioneRosa(m_db, v.idIncontro, v.idSquadra, v.idLega, m_righe, true) ==
                EsitoAllineamento::DaAzzerare) {
                AzzeraFormazione(m_db, v.idIncontro, v.idSquadra, v.idLega);
                CaricaFormazioneAttuale(m_db, v.idIncontro, v.idSquadra, v.idLega, m_righe);
            } else {
                // The rows are loaded again, as the alignment may have changed what is stored.
                CaricaFormazione(m_db, v.idIncontro, v.idSquadra, v.idLega, m_righe);
            }
        } else if (!esiste) {
            AzzeraFormazione(m_db, v.idIncontro, v.idSquadra, v.idLega);
            CaricaFormazioneAttuale(m_db, v.idIncontro, v.idSquadra, v.idLega, m_righe);
        }
        contaPrestiti();
        MostraFormazione();
    });
    notifica();
}

void ModelloFormazioni::contaPrestiti()
{
    m_presenzePrestito.clear();
    const VoceFormazioni *v = voce();
    // Loans are counted only for teams of this league, whose number is 0; for others the map stays
    // empty.
    if (!v || v->idLega != 0)
        return;
    QList<qint32> inPrestito;
    ListaTesseratiInPrestito(m_db, v->idSquadra, inPrestito);
    for (int i = 1; i < m_righe.size(); ++i) {
        const qint32 id = m_righe.at(i).IDGiocatore;
        if (!inPrestito.contains(id))
            continue;
        QList<RigaFormazioneConPunteggio> storico;
        StoricoFormazioniGiocatore(m_db, storico, id, v->idSquadra);
        int presenze = 0;
        for (int k = 1; k < storico.size(); ++k) {
            const RigaFormazioneConPunteggio &s = storico.at(k);
            cPunteggio p;
            p.Voto1 = s.Voto1;
            p.Voto2 = s.Voto2;
            p.Voto3 = s.Voto3;
            // An appearance needs both: the player came on, and his three grades combine to more
            // than 0.
            if (s.Entrato && CalcolaVotoCombinato(m_contesto, p, 0) > 0)
                ++presenze;
        }
        // A loaned player is entered even with 0 appearances, which keeps him apart from those not
        // on loan.
        m_presenzePrestito.insert(id, presenze);
    }
}

void ModelloFormazioni::caricaRighe()
{
    const VoceFormazioni *v = voce();
    if (v)
        CaricaFormazione(m_db, v->idIncontro, v->idSquadra, v->idLega, m_righe);
}

const RigaFormazione *ModelloFormazioni::rigaCaricata(qint32 idGiocatore) const
{
    // The pointer leads into m_righe and is lost when the rows are reloaded; copy the row before
    // calling anything that ends in caricaRighe.
    for (int i = 1; i < m_righe.size(); ++i)
        if (m_righe.at(i).IDGiocatore == idGiocatore)
            return &m_righe.at(i);
    return nullptr;
}

QString ModelloFormazioni::testoRosa(int i) const
{
    const RigaFormazione &r = m_righe.at(i);
    QString testo = QStringLiteral("%1 (%2)").arg(r.Nome.trimmed(), r.NomeSquadra.trimmed());
    if (const int presenze = presenzePrestito(r.IDGiocatore); presenze >= 0)
        testo += QStringLiteral(" [%1]").arg(presenze);
    return testo;
}

RigaElencoFormazione ModelloFormazioni::rigaElenco(const RigaFormazione &r) const
{
    RigaElencoFormazione e;
    e.idGiocatore = r.IDGiocatore;
    e.codice = r.CodiceDudud;
    e.nomeSquadra = QStringLiteral("%1 (%2)").arg(r.Nome.trimmed(), r.NomeSquadra.trimmed());
    e.nome = r.Nome;
    e.idSquadraDiA = r.IDSquadraDiA;
    e.pos = r.Pos;
    e.ruolo = r.Ruolo;
    e.extracom = r.Extracom;
    return e;
}

void ModelloFormazioni::scriviRiga(qint32 idGiocatore, const std::function<void(cFormazione &)> &cambia)
{
    const VoceFormazioni *v = voce();
    if (!v)
        return;
    cFormazione f;
    f.IDGIoc = idGiocatore;
    f.IDIncontro = v->idIncontro;
    f.IDSquadra = v->idSquadra;
    f.IDLega = v->idLega;
    // Reading before changing keeps the other fields, which matters when two changes follow each
    // other: Inserisci writes the position and rigoristaAutomatico then adds the order to the same
    // row. m_righe is not touched, so callers must update or reload it.
    LeggiFormazione(m_db, f);
    cambia(f);
    AggiornaFormazione(m_db, f);
}

// ---------------------------------------------------------------------- showing

std::array<int, 5> ModelloFormazioni::titolariCaricati() const
{
    std::array<int, 5> n{};
    // Elements 1 to 4 count each role and element 0 their sum; a row with another role is left out
    // of both.
    for (int i = 1; i < m_righe.size(); ++i)
        if (m_righe.at(i).Pos == 0 && m_righe.at(i).Ruolo >= 1 && m_righe.at(i).Ruolo <= 4) {
            ++n[m_righe.at(i).Ruolo];
            ++n[0];
        }
    return n;
}

std::array<int, 5> ModelloFormazioni::riserveCaricate() const
{
    std::array<int, 5> n{};
    for (int i = 1; i < m_righe.size(); ++i)
        if (m_righe.at(i).Pos > 0 && m_righe.at(i).Ruolo >= 1 && m_righe.at(i).Ruolo <= 4) {
            ++n[m_righe.at(i).Ruolo];
            ++n[0];
        }
    return n;
}

void ModelloFormazioni::MostraFormazione()
{
    const VoceFormazioni *v = voce();
    if (!v)
        return;
    m_titolari = titolariCaricati();
    m_riserve = riserveCaricate();
    int riserve = 0;
    // Unlike riserveCaricate this counts every bench row whatever its role, since each needs a
    // line in the list.
    for (int i = 1; i < m_righe.size(); ++i)
        if (m_righe.at(i).Pos > 0)
            ++riserve;
    m_elenco = QList<RigaElencoFormazione>(11 + riserve);
    m_inFormazione.clear();

    scegliModulo(m_titolari[1], m_titolari[2], m_titolari[3], m_titolari[4]);
    if (m_moduloScelto == -1) {
        // A competition that allows no formation fits not even an empty line-up: warn and
        // reset once, not over and over.
        if (m_inReimpostazione)
            return;
        avvisa(testi_formazioni::kModuloReimpostato);
        m_inReimpostazione = true;
        SvuotaFormazione();
        m_inReimpostazione = false;
        return;
    }

    if (m_tuttiRigoristi) {
        int rigoristi = 0, schierati = 0;
        for (int i = 1; i < m_righe.size(); ++i) {
            rigoristi += m_righe.at(i).Rig > 0 ? 1 : 0;
            schierati += m_righe.at(i).Pos >= 0 ? 1 : 0;
        }
        // Where all must be takers, the bench is numbered on from the orders already present: 11
        // starters with an order and 7 reserves without give the reserves 12 to 18 in row order.
        if (rigoristi < schierati) {
            int prossimo = rigoristi;
            for (int i = 1; i < m_righe.size(); ++i) {
                RigaFormazione &r = m_righe[i];
                if (r.Pos < 1)
                    continue;
                r.Rig = qint16(++prossimo);
                // The order is set in the loaded row and in the database together, so no reload is
                // needed before the rows are shown.
                scriviRiga(r.IDGiocatore, [&](cFormazione &f) { f.Rig = quint8(r.Rig); });
            }
        }
    }

    // Going role by role keeps the starters grouped; the bands were chosen above and must be in
    // place for the rows to find their start.
    for (int ruolo = formazioni::Portiere; ruolo <= formazioni::Attaccante; ++ruolo)
        for (int i = 1; i < m_righe.size(); ++i) {
            const RigaFormazione &r = m_righe.at(i);
            if (r.Ruolo != ruolo)
                continue;
            inserisciRigaCaricata(r);
            if (r.Pos != -1)
                m_inFormazione.insert(r.IDGiocatore);
        }
    // The takers come after the list because their number can depend on the players in it, and the
    // inferiority last because its checks count the starters there.
    CaricaRigoristi();
    mostraInferiorita();
}

void ModelloFormazioni::scegliModulo(int p, int d, int c, int a)
{
    // When no formation fits, the index becomes -1 but the earlier bands and places stay.
    m_moduloScelto = formazioni::ScegliModulo(m_moduli, p, d, c, a);
    if (m_moduloScelto >= 0)
        applicaBande(m_moduloScelto);
}

void ModelloFormazioni::applicaBande(int indice)
{
    const cModulo &m = m_moduli.at(indice);
    m_bande = formazioni::BandeModulo(m);
    // A formation the pitch has no points for keeps the places of the one before it.
    if (const auto posti = formazioni::PostiModulo(m))
        m_posti = *posti;
}

void ModelloFormazioni::ApplicaModulo(int indice)
{
    if (indice < 0 || indice >= m_moduli.size())
        return;
    // Only the bands and places change; the players keep their rows until RiordinaTitolari moves
    // them.
    m_moduloScelto = indice;
    applicaBande(indice);
    notifica();
}

void ModelloFormazioni::inserisciRigaCaricata(const RigaFormazione &r)
{
    if (r.Pos == -1)
        return;
    if (r.Pos == 0) {
        // The search begins at the first row of the player's band, or at the top when the
        // formation has no such band, and takes the next empty row.
        const auto inizio = std::find(m_bande.begin(), m_bande.end(), int(r.Ruolo));
        int riga = inizio == m_bande.end() ? 0 : int(inizio - m_bande.begin());
        for (; riga < m_elenco.size(); ++riga)
            if (m_elenco.at(riga).vuota()) {
                m_elenco[riga] = rigaElenco(r);
                return;
            }
        return;
    }
    // Bench position 1 is row 12, which is element 11.
    const int riga = 11 + r.Pos;
    // Positions can have gaps: with the single reserve at position 3 the list has 12 rows and must
    // grow to 14 before the write.
    while (m_elenco.size() < riga)
        m_elenco << RigaElencoFormazione();
    m_elenco[riga - 1] = rigaElenco(r);
}

void ModelloFormazioni::RiordinaTitolari()
{
    bool fuori = false;
    // Under 4-4-2 with a goalkeeper and three defenders, a midfielder added to the first empty row
    // lands in the fourth defender's row; this finds him there, and the regrouping moves him to
    // the midfielders' first row.
    for (int i = 0; i < 11 && i < m_elenco.size(); ++i)
        if (!m_elenco.at(i).vuota() && m_elenco.at(i).ruolo != m_bande[std::size_t(i)])
            fuori = true;
    if (!fuori)
        return;
    // Out go the midfielders, the forwards, the defenders, each in row order; the
    // goalkeeper's row stays. Then each group goes back from the first row of its band.
    std::array<QList<RigaElencoFormazione>, 5> gruppi;
    for (int ruolo : {int(formazioni::Centrocampista), int(formazioni::Attaccante), int(formazioni::Difensore)})
        for (int i = 0; i < 11 && i < m_elenco.size(); ++i)
            if (!m_elenco.at(i).vuota() && m_elenco.at(i).ruolo == ruolo) {
                gruppi[std::size_t(ruolo)] << m_elenco.at(i);
                m_elenco[i] = RigaElencoFormazione();
            }
    for (int ruolo : {int(formazioni::Difensore), int(formazioni::Centrocampista), int(formazioni::Attaccante)}) {
        const auto inizio = std::find(m_bande.begin(), m_bande.end(), ruolo);
        // A band missing from the formation falls back to row 1, which spares the goalkeeper's row
        // 0. The test against 11 below keeps starters out of the bench rows.
        int riga = inizio == m_bande.end() ? 1 : int(inizio - m_bande.begin());
        for (const RigaElencoFormazione &e : std::as_const(gruppi[std::size_t(ruolo)]))
            if (riga < 11)
                m_elenco[riga++] = e;
    }
}

int ModelloFormazioni::ContaTitolari() const
{
    int n = 0;
    // Counts displayed rows with a text, not loaded ones, so it is right even between a change to
    // the list and the reload of m_righe.
    for (int i = 0; i < 11 && i < m_elenco.size(); ++i)
        n += m_elenco.at(i).nomeSquadra.trimmed().isEmpty() ? 0 : 1;
    return n;
}

int ModelloFormazioni::ContaGiocatoriInFormazione() const
{
    int n = 0;
    for (const RigaElencoFormazione &e : m_elenco)
        n += e.nomeSquadra.trimmed().isEmpty() ? 0 : 1;
    return n;
}

int ModelloFormazioni::ContaExtracomunitariInFormazione() const
{
    int n = 0;
    // Starters and reserves both count towards the non-EU limit; players left out, at -1, do not.
    for (int i = 1; i < m_righe.size(); ++i)
        n += m_righe.at(i).Extracom && m_righe.at(i).Pos >= 0 ? 1 : 0;
    return n;
}

int ModelloFormazioni::primaPosizionePanchinaLibera() const
{
    // Gaps are filled first: with positions 1, 2 and 4 taken the answer is 3. The search ends
    // because the loaded rows can occupy only so many positions.
    for (int k = 1;; ++k) {
        bool usata = false;
        for (int i = 1; i < m_righe.size() && !usata; ++i)
            usata = m_righe.at(i).Pos == k;
        if (!usata)
            return k;
    }
}

// ---------------------------------------------------------------------- penalty takers

void ModelloFormazioni::CaricaRigoristi()
{
    int righe = 11;
    if (m_tuttiRigoristi) {
        // With all as takers there is a line for each player in the list, and more if a stored
        // order is higher, so that no order falls outside.
        righe = ContaGiocatoriInFormazione();
        for (int i = 1; i < m_righe.size(); ++i)
            righe = std::max(righe, int(m_righe.at(i).Rig));
    }
    m_rigoristi = QList<qint32>(righe, 0);
    for (int i = 1; i < m_righe.size(); ++i) {
        const RigaFormazione &r = m_righe.at(i);
        // Without that rule there are eleven lines, and an order above 11 is not shown. If two
        // rows hold the same order, the later one is shown.
        if (r.Rig > 0 && r.Rig <= righe)
            m_rigoristi[r.Rig - 1] = r.IDGiocatore;
    }
}

void ModelloFormazioni::rigoristaAutomatico(int riga, bool titolare)
{
    // A starter gets an order whenever the penalty page is on, a reserve only when every player
    // must be a taker.
    if (!m_paginaRigori || (!titolare && !m_tuttiRigoristi))
        return;
    // The new player is already in the list and so is counted here, which gives him a line of his
    // own.
    int righe = ContaGiocatoriInFormazione();
    for (int i = 1; i < m_righe.size(); ++i)
        righe = std::max(righe, int(m_righe.at(i).Rig));
    if (titolare && !m_tuttiRigoristi)
        righe = std::min(righe, 11);
    m_rigoristi.resize(righe, 0);
    int libera = -1;
    // The highest free line is taken. With orders 1, 2, 4 and 5 held, a fifth player makes five
    // lines and receives order 3.
    for (int k = righe - 1; k >= 0 && libera < 0; --k)
        if (m_rigoristi.at(k) == 0)
            libera = k;
    if (libera < 0)
        return;
    const qint32 id = m_elenco.at(riga).idGiocatore;
    m_rigoristi[libera] = id;
    scriviRiga(id, [&](cFormazione &f) { f.Rig = quint8(libera + 1); });
}

bool ModelloFormazioni::ScambiaRigoristi(int riga, int altra)
{
    if (riga < 1 || altra < 1 || riga > m_rigoristi.size() || altra > m_rigoristi.size() || riga == altra)
        return false;
    const qint32 a = m_rigoristi.at(riga - 1), b = m_rigoristi.at(altra - 1);
    // Both lines must have a taker, since a player number of 0 has no row to write.
    if (a == 0 || b == 0)
        return false;
    protetto([&] {
        // Each player is given the other's line number; the list is swapped only after both writes
        // went through.
        scriviRiga(a, [&](cFormazione &f) { f.Rig = quint8(altra); });
        scriviRiga(b, [&](cFormazione &f) { f.Rig = quint8(riga); });
        m_rigoristi.swapItemsAt(riga - 1, altra - 1);
        caricaRighe();
    });
    notifica();
    return true;
}

// ---------------------------------------------------------------------- changes

int ModelloFormazioni::titolariAmmessi() const
{
    // Without the tick, or with no number chosen, a full eleven is allowed; otherwise the chosen
    // number is the limit, and Inserisci sends further players to the bench.
    return m_infSpuntata && m_infScelta != 0 ? m_infScelta : 11;
}

ModelloFormazioni::Esito ModelloFormazioni::Inserisci(qint32 idGiocatore)
{
    const RigaFormazione *trovata = rigaCaricata(idGiocatore);
    if (!voce() || !trovata)
        return Esito::NonInRosa;
    if (inFormazione(idGiocatore))
        return Esito::GiaInFormazione;
    // Copied because caricaRighe replaces m_righe further down, while the row is still needed.
    const RigaFormazione riga = *trovata;
    const std::size_t ruolo = std::size_t(std::clamp(int(riga.Ruolo), 0, 4));
    // Worked out before the first write; the limit is tested with >=, as the new player would be
    // one more.
    const bool extracomRifiutato =
        riga.Extracom && m_maxExtracom != -1 && ContaExtracomunitariInFormazione() >= m_maxExtracom;
    Esito esito = Esito::Inserito;
    MouseInAttesa attesa(m_ui);
    protetto([&] {
        if (ContaTitolari() < titolariAmmessi() && !forzaPanchina) {
            // The count is raised as a trial so that scegliModulo looks for a formation with room
            // for the new player; each refusal below takes it back.
            ++m_titolari[ruolo];
            scegliModulo(m_titolari[1], m_titolari[2], m_titolari[3], m_titolari[4]);
            if (m_moduloScelto == -1) {
                --m_titolari[ruolo];
                esito = Esito::Modulo;
                return avvisa(testi_formazioni::kModuloNonAmmesso);
            }
            if (extracomRifiutato) {
                --m_titolari[ruolo];
                esito = Esito::Extracomunitari;
                return avvisa(testi_formazioni::kLimiteExtracom);
            }
            scriviRiga(idGiocatore, [](cFormazione &f) { f.pos = 0; });
            int libera = 0;
            // The first row without a text is used, whatever its band, and RiordinaTitolari puts
            // the player in the right one afterwards.
            while (libera < m_elenco.size() && !m_elenco.at(libera).nomeSquadra.trimmed().isEmpty())
                ++libera;
            if (libera == m_elenco.size())
                m_elenco << RigaElencoFormazione();
            m_elenco[libera] = rigaElenco(riga);
            // The copied row still holds the position from before the insertion.
            m_elenco[libera].pos = 0;
            // This must run before RiordinaTitolari, which can move the player away from row
            // libera.
            rigoristaAutomatico(libera, true);
            caricaRighe();
            RiordinaTitolari();
        } else {
            int totale = 0;
            for (int r = 1; r <= 4; ++r)
                totale += m_riserve[std::size_t(r)];
            // The bench total is tested before the role's own limit, so a full bench is reported
            // as such even if the role is full too.
            if (m_maxRiserve != -1 && totale >= m_maxRiserve) {
                esito = Esito::MaxRiserve;
                return avvisa(testi_formazioni::kMaxRiserve);
            }
            // Role 0 has no limit of its own, only the total above applies to it.
            if (ruolo >= 1 && m_maxRiserveRuolo[ruolo] != -1 && m_riserve[ruolo] >= m_maxRiserveRuolo[ruolo]) {
                esito = Esito::MaxRiserveRuolo;
                return avvisa(testi_formazioni::kMaxRiserveRuolo);
            }
            if (extracomRifiutato) {
                esito = Esito::Extracomunitari;
                return avvisa(testi_formazioni::kLimiteExtracom);
            }
            const int k = primaPosizionePanchinaLibera();
            scriviRiga(idGiocatore, [k](cFormazione &f) { f.pos = qint16(k); });
            while (m_elenco.size() < 11 + k)
                m_elenco << RigaElencoFormazione();
            // Bench position k is element 10 + k, so position 1 follows the eleven starters
            // directly.
            m_elenco[10 + k] = rigaElenco(riga);
            m_elenco[10 + k].pos = qint16(k);
            ++m_riserve[ruolo];
            rigoristaAutomatico(10 + k, false);
            caricaRighe();
        }
        // Last on purpose: a refusal or a database error leaves the lambda earlier, and the player
        // does not count as fielded.
        m_inFormazione.insert(idGiocatore);
    });
    notifica();
    return esito;
}

void ModelloFormazioni::Rimuovi(qint32 idGiocatore)
{
    if (!voce() || !inFormazione(idGiocatore))
        return;
    MouseInAttesa attesa(m_ui);
    protetto([&] {
        // Position and penalty order are cleared in one write, so a player left out cannot remain
        // a taker.
        scriviRiga(idGiocatore, [](cFormazione &f) {
            f.pos = -1;
            f.Rig = 0;
        });
        for (int u = 0; u < m_elenco.size(); ++u) {
            if (m_elenco.at(u).idGiocatore != idGiocatore)
                continue;
            const std::size_t ruolo = std::size_t(std::clamp(m_elenco.at(u).ruolo, 0, 4));
            // The list row decides which count goes down: elements 0 to 10 are starters, the rest
            // the bench.
            if (u >= 11)
                --m_riserve[ruolo];
            else
                --m_titolari[ruolo];
            // The row is emptied, not taken out of the list, so the reserves behind it keep the
            // rows that match their stored positions.
            m_elenco[u] = RigaElencoFormazione();
            break;
        }
        if (m_paginaRigori) {
            const int k = int(m_rigoristi.indexOf(idGiocatore));
            // The line stays free and the other takers keep their orders; rigoristaAutomatico can
            // fill it later.
            if (k >= 0)
                m_rigoristi[k] = 0;
        }
        m_inFormazione.remove(idGiocatore);
        caricaRighe();
    });
    notifica();
}

void ModelloFormazioni::RimuoviRiga(int riga)
{
    if (riga < 1 || riga > m_elenco.size())
        return;
    const qint32 id = m_elenco.at(riga - 1).idGiocatore;
    // An empty row has player 0, and a player who is not in the loaded rows is left alone.
    if (id != 0 && rigaCaricata(id))
        Rimuovi(id);
}

void ModelloFormazioni::SvuotaFormazione()
{
    const VoceFormazioni *v = voce();
    if (!v)
        return;
    MouseInAttesa attesa(m_ui);
    protetto([&] {
        // Written without reading: the match calculation's marks go too.
        for (int i = 1; i < m_righe.size(); ++i) {
            cFormazione f;
            f.IDGIoc = m_righe.at(i).IDGiocatore;
            f.IDIncontro = v->idIncontro;
            f.IDSquadra = v->idSquadra;
            f.IDLega = v->idLega;
            f.pos = -1;
            AggiornaFormazione(m_db, f);
        }
        // The rows are reloaded before they are shown, because MostraFormazione works from m_righe
        // and would otherwise show the old line-up.
        caricaRighe();
        MostraFormazione();
    });
    notifica();
}

bool ModelloFormazioni::AvvisaLimitiSuperati()
{
    if (!voce())
        return false;
    const auto riserve = riserveCaricate();
    // Works on the loaded rows and changes nothing. Reaching a limit is allowed, only going past
    // it warns, and -1 switches a limit off. Loaded line-ups need this test because they did not
    // pass the checks of Inserisci.
    bool oltre = m_maxRiserve != -1 && riserve[0] > m_maxRiserve;
    for (std::size_t r = 1; r <= 4; ++r)
        oltre = oltre || (m_maxRiserveRuolo[r] != -1 && riserve[r] > m_maxRiserveRuolo[r]);
    oltre = oltre || (m_maxExtracom != -1 && ContaExtracomunitariInFormazione() > m_maxExtracom);
    if (oltre)
        avvisa(testi_formazioni::kLimitiSuperati);
    return oltre;
}

// ---------------------------------------------------------------------- inferiority

cIncontro ModelloFormazioni::incontro() const
{
    cIncontro i;
    if (const VoceFormazioni *v = voce()) {
        i.ID = v->idIncontro;
        LeggiIncontro(m_db, i);
    }
    return i;
}

void ModelloFormazioni::scriviInferiorita(int valore)
{
    const VoceFormazioni *v = voce();
    if (!v)
        return;
    protetto([&] {
        cIncontro i = incontro();
        // The side is found by team and league together. The match is read just before the update,
        // so its other fields go back as they were stored.
        if (i.IDCasa == v->idSquadra && i.IDLegaCasa == v->idLega)
            i.NGiocCasa = quint8(valore);
        else if (i.IDFuori == v->idSquadra && i.IDLegaFuori == v->idLega)
            i.NGiocFuori = quint8(valore);
        else
            return;
        AggiornaIncontro(m_db, i);
    });
}

void ModelloFormazioni::SpuntaInferiorita(bool spunta)
{
    // Without this return the calls between the handlers would repeat their work and their
    // messages.
    if (spunta == m_infSpuntata)
        return;
    // Set before the rest, because the refusal below calls this method again with false, and that
    // call must see a change.
    m_infSpuntata = spunta;
    if (spunta) {
        if (ContaTitolari() >= 11) {
            avvisa(testi_formazioni::kInferiorita11);
            SpuntaInferiorita(false);
        } else {
            // Ten is the first choice after a tick; a lower number is chosen afterwards.
            ScegliInferiorita(10);
        }
    } else if (m_infScelta != 0) {
        m_infScelta = 0;
        // 11 is stored for a full team, and only when a number had been chosen before.
        scriviInferiorita(11);
    }
    notifica();
}

void ModelloFormazioni::ScegliInferiorita(int giocatori)
{
    m_infScelta = giocatori;
    // No number chosen means a full team, stored as 11.
    const int valore = giocatori == 0 ? 11 : giocatori;
    // The number cannot be lower than the starters already placed. With ten of them, choosing 9
    // warns and falls back to 10, which fits and is written.
    if (valore < ContaTitolari()) {
        avvisa(testi_formazioni::kInferioritaEccesso);
        if (giocatori != 10)
            ScegliInferiorita(10);
        return;
    }
    scriviInferiorita(valore);
    notifica();
}

void ModelloFormazioni::mostraInferiorita()
{
    const VoceFormazioni *v = voce();
    // The match is read before the handlers run. MostraFormazione has already made sure that an
    // entry is selected.
    const cIncontro i = incontro();
    int valore;
    if (i.IDCasa == v->idSquadra && i.IDLegaCasa == v->idLega)
        valore = i.NGiocCasa;
    else if (i.IDFuori == v->idSquadra && i.IDLegaFuori == v->idLega)
        valore = i.NGiocFuori;
    else
        return;
    // The controls' own handlers run when their value changes, as a click would.
    if (valore == 0 || valore == 11) {
        SpuntaInferiorita(false);
        return;
    }
    SpuntaInferiorita(true);
    // A new tick writes 10 by itself, so a stored 9 is briefly replaced. It is still held in
    // valore, and this call writes it back.
    if (valore >= 8 && valore <= 10 && m_infScelta != valore)
        ScegliInferiorita(valore);
}

} // namespace qvr
