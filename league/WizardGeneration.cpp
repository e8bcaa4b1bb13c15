/*
 * Writes the wizard's competitions into the league file and has their matches generated. Genera
 * opens one transaction level, lets the creation methods store competitions, groups, entries,
 * matchdays and pairing templates, and runs GeneraIncontri over them last. Each write passes
 * through verifica, which throws Fallita to leave the whole chain at once, so Genera alone decides
 * between rollback and commit. Templates name positions in a group, not teams; entries and passes
 * say who fills them. The Serie A matchdays come from the assignment, except in the Gran Premio,
 * which counts them itself.
 */
#include "league/WizardGeneration.h"

#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "db/records/cCompetizione.h"
#include "db/records/cDivisione.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Divisions.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "common/ReproducibleDraw.h"
#include "engine/standings/ClassificheLega.h"
#include "league/DefaultRecords.h"
#include "league/WizardPresets.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace qvr {

// In the result index 0 is the first team, and callers put team i - 1 at position i. Using
// divisions without restricting to the chosen ones still lists every team.
QList<cFantasquadra> ListaSquadreWizard(LeagueDb &db, bool usaDivisioni, bool soloDivisioniScelte,
                                        const QList<qint32> &divisioniScelte)
{
    QList<cFantasquadra> squadre;
    if (usaDivisioni && soloDivisioniScelte)
        ListaFantasquadreDivisioni(db, squadre, divisioniScelte);
    else if (ListaFantasquadre(db, squadre); !squadre.isEmpty())
        squadre.removeFirst(); // its empty element 0
    return squadre;
}

// Swapping keeps each number in the list exactly once. The draws run from 1 to n, hence the - 1 on
// both indexes; 16 teams get 64 swaps, and an empty list none.
void MescolaSquadre(QList<qint16> &sorteggio, qint32 idLega, qint32 idCoppa)
{
    SorteggioRiproducibile estrazione(idLega, idCoppa, u"MescolaSquadre");
    const qint32 n = qint32(sorteggio.size());
    for (qint32 volta = 0; volta < 4 * n; ++volta) {
        const qint32 a = estrazione.prossimoIntero(n);
        const qint32 b = estrazione.prossimoIntero(n);
        std::swap(sorteggio[a - 1], sorteggio[b - 1]);
    }
}

GenerazioneWizard::GenerazioneWizard(LeagueDb &db, CalendarioStandard &calendario, const ScelteGenerazione &scelte,
                                     const AssegnazioneGiornate &assegnazione, Mescolatore mescola)
    : m_db(db), m_calendario(calendario), m_scelte(scelte), m_assegnazione(assegnazione), m_mescola(std::move(mescola))
{
    // A shuffle given by the caller is kept. The default one captures this, so it is tied to this
    // very object and must not outlive it.
    if (!m_mescola)
        m_mescola = [this](QList<qint16> &sorteggio, qint32 idCoppa) {
            // The open league's identity; LeggiLega would find no row without the row's key.
            MescolaSquadre(sorteggio, GetParametroLega(m_db, ParametroLega::IDLega).toInt(), idCoppa);
        };
}

// Looks at the open level as well as the result, because some writes are called without using what
// they return; verifica(true) after such a call checks the level alone.
void GenerazioneWizard::verifica(bool riuscito)
{
    if (!riuscito || m_db.LivelloInternoFallito())
        throw Fallita{};
}

void GenerazioneWizard::progresso(int valore)
{
    if (progressoCompetizioni)
        progressoCompetizioni(valore);
}

bool GenerazioneWizard::Genera(bool compatta)
{
    progresso(0);
    const QList<cFantasquadra> squadre =
        ListaSquadreWizard(m_db, m_scelte.usaDivisioni, m_scelte.soloDivisioniScelte, m_scelte.divisioniScelte);
    progresso(5);

    // The depth before and after tells whether the level really opened. Without that check the
    // writes would land in the caller's level, or in none.
    const int profondita = m_db.ProfonditaTransazioni();
    m_db.IniziaTransazione();
    if (m_db.ProfonditaTransazioni() != profondita + 1) {
        m_db.AnnullaTransazione(); // refused with its own box; the paired rollback does nothing
        return false;
    }
    try {
        if (!m_scelte.granPremio) {
            // 0 stands for a competition that was not built; creaSupercoppa then leaves that
            // finalist's place open.
            const qint32 gironeCampionato = m_scelte.piano.campionato ? creaCampionato(squadre) : 0;
            progresso(50);
            const qint32 gironeCoppa = m_scelte.piano.coppa ? creaCoppa(squadre) : 0;
            progresso(90);
            if (m_scelte.piano.supercoppa)
                creaSupercoppa(gironeCampionato, gironeCoppa);
        } else {
            creaGranPremio(squadre);
        }
        progresso(100);
        // Passed by address, so it has to stay alive until GeneraIncontri returns.
        const GenerazioneIncontri::Progresso barra = [this](int valore) {
            if (progressoIncontri)
                progressoIncontri(valore);
        };
        // Works on the templates just stored, so it comes after all of them, and inside the same
        // level: if it fails, the competitions are rolled back too.
        GeneraIncontri(m_db, &barra);
        verifica(true);
    } catch (const Fallita &) {
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmWizard.btnOk_Click"));
    }
    // The mark on the level decides, whichever way the block above ended; the rollback takes back
    // everything written since the level was opened, new teams included.
    if (m_db.LivelloInternoFallito()) {
        m_db.AnnullaTransazione();
        m_db.ui().exclamation(QStringLiteral("Le competizioni non sono state generate."));
        return false;
    }
    m_db.ConfermaTransazione();
    if (compatta)
        m_db.CompattaLega();
    return true;
}

// The default record is stored first, which gives the competition its ID; the rules, name and
// default flag are then set on the same record and written by the update. The Gran Premio ignores
// the chosen preset and has its own rules.
qint32 GenerazioneWizard::creaCompetizione(const QString &nome, bool predefinita, bool granPremio,
                                           cCompetizione &competizione)
{
    const FlagRegole f = granPremio ? FlagRegole{} : FlagRegole::daPreset(m_scelte.regole);
    verifica(CreaCompetizioneDefault(m_db, competizione, granPremio, f.F1, f.F2, f.F3, f.F4));
    if (granPremio)
        ImpostaRegoleGranPremio(competizione);
    else
        ImpostaRegoleCompetizione(competizione, f.F1, f.F2, f.F3, f.F4);
    competizione.Nome = nome;
    competizione.Predefinita = predefinita;
    AggiornaCompetizione(m_db, competizione);
    verifica(true);
    if (m_scelte.usaDivisioni) {
        // Links the competition already has are dropped first, so that exactly the chosen
        // divisions remain.
        EliminaDivCompCompetizione(m_db, competizione.ID);
        for (qint32 divisione : m_scelte.divisioniScelte) {
            cDivComp legame;
            legame.IDCompetizione = competizione.ID;
            legame.IDDIvisione = divisione;
            AggiungiDivComp(m_db, legame);
            verifica(true);
        }
    }
    return competizione.ID;
}

// The standings are not linked here, because each kind of competition links its own set right
// after the call.
qint32 GenerazioneWizard::creaGirone(qint32 idCompetizione)
{
    cGirone girone;
    girone.IDCompetizione = idCompetizione;
    girone.Supplementari = girone.Rigori = girone.Sorteggia = girone.TotaleSquadraED = true;
    verifica(AggiungiGirone(m_db, girone));
    return girone.ID;
}

// Position i goes to the i-th team, and place i of the group becomes final placing i. Templates
// written for the same list rely on this order.
void GenerazioneWizard::iscriviTutte(qint32 idGirone, const QList<cFantasquadra> &squadre, quint8 giornataIscrizione)
{
    for (int i = 1; i <= squadre.size(); ++i) {
        cIscritta iscritta;
        iscritta.IDGirone = idGirone;
        iscritta.IDSquadra = squadre[i - 1].ID;
        iscritta.InPosizione = qint16(i);
        iscritta.GiornataDiIscrizione = giornataIscrizione;
        verifica(AggiungiIscritta(m_db, iscritta));
        piazza(idGirone, qint16(i), qint16(i));
    }
}

void GenerazioneWizard::piazza(qint32 idGirone, qint16 classificata, qint16 piazzamento)
{
    const cPiazzamento piazza{idGirone, classificata, piazzamento};
    // Deleting first lets the new placing replace one already stored.
    verifica(EliminaPiazzamento(m_db, piazza));
    verifica(AggiungiPiazzamento(m_db, piazza));
}

// The IDs come back in the order of the names, so callers can match them by index with the Serie A
// matchdays. One record is reused; each insertion leaves its new ID in it.
QList<qint32> GenerazioneWizard::creaGiornate(const QStringList &nomi)
{
    QList<qint32> id;
    cGiornata giornata;
    for (const QString &nome : nomi) {
        giornata.Desc = nome.trimmed();
        verifica(AggiungiGiornata(m_db, giornata));
        id.append(giornata.ID);
    }
    return id;
}

// Types used in this code: 1 home advantage, 2 rest, 3 Gran Premio, 4 neutral ground, 5 and 6 the
// two legs of a knock-out, 7 a single knock-out match. Types 2 and 3 have one side only and pass 0
// as the away position.
void GenerazioneWizard::accoppia(qint32 idGirone, qint32 idGiornata, qint16 giornataA, qint32 tipo, qint16 casa,
                                 qint16 fuori)
{
    cAccoppiamento accoppiamento;
    accoppiamento.IDGirone = idGirone;
    accoppiamento.IDGiornata = idGiornata;
    accoppiamento.GiornataDiA = giornataA;
    accoppiamento.IDTipo = tipo;
    accoppiamento.PosCasa = casa;
    accoppiamento.PosFuori = fuori;
    verifica(AggiungiAccoppiamento(m_db, accoppiamento));
}

// Needs at least one matchday; an even count means two legs. The list may belong to a round shared
// with round robins: of 3 matchdays the pair plays on the first only, of 6 on the first and the
// fourth.
void GenerazioneWizard::accoppiaCoppia(qint32 idGirone, const QList<qint32> &giornate, const QList<qint16> &giornateA)
{
    const bool dueGambe = giornate.size() % 2 == 0;
    if (!dueGambe) {
        accoppia(idGirone, giornate[0], giornateA[0], 7, 1, 2); // Partita secca ad eliminazione diretta
        return;
    }
    const qsizetype ritorno = giornate.size() / 2;
    accoppia(idGirone, giornate[0], giornateA[0], 5, 1, 2); // Andata di eliminazione diretta
    // The positions are swapped, so the side that was away in the first leg is at home.
    accoppia(idGirone, giornate[ritorno], giornateA[ritorno], 6, 2, 1);
}

// Expects 3 matchdays for one leg or 6 for two, and any size other than 4 is paired as 3. With
// three teams one rests each time: position 3 first, then 1, then 2.
void GenerazioneWizard::accoppiaGirone(qint32 idGirone, int squadre, const QList<qint32> &giornate,
                                       const QList<qint16> &giornateA)
{
    // The first half of the round robin, matchday by matchday; the second repeats it reversed.
    static const QList<QList<std::pair<qint16, qint16>>> di3{{{1, 2}}, {{2, 3}}, {{3, 1}}};
    static const QList<QList<std::pair<qint16, qint16>>> di4{{{1, 2}, {3, 4}}, {{2, 3}, {1, 4}}, {{3, 1}, {4, 2}}};
    const auto &andata = squadre == 4 ? di4 : di3;
    const bool dueGambe = giornate.size() == 6;
    const qint32 tipo = dueGambe ? 1 : 4; // home advantage over two legs, neutral ground over one
    for (int g = 0; g < 3; ++g)
        for (const auto &[casa, fuori] : andata[g])
            accoppia(idGirone, giornate[g], giornateA[g], tipo, casa, fuori);
    if (dueGambe)
        for (int g = 0; g < 3; ++g)
            for (const auto &[casa, fuori] : andata[g])
                accoppia(idGirone, giornate[g + 3], giornateA[g + 3], tipo, fuori, casa);
}

qint32 GenerazioneWizard::creaCampionato(const QList<cFantasquadra> &squadre)
{
    cCompetizione competizione;
    const qint32 id = creaCompetizione(QStringLiteral("Campionato"), true, false, competizione);
    const qint32 girone = creaGirone(id);
    verifica(CollegaClassificheCampionato(m_db, girone));
    iscriviTutte(girone, squadre, 0);

    const auto n = qint16(squadre.size());
    QList<AccoppiamentoStandard> modello;
    // Rows without a championship matchday are skipped, so matchdays are stored in the order of
    // the Serie A rows, not in that of the plan.
    for (int r = 1; r <= m_assegnazione.numeroRighe(); ++r) {
        const RigaSerieA &riga = m_assegnazione.riga(r);
        const std::optional<RigaPiano> &giornata = riga.di(TipoGiornata::Campionato);
        if (!giornata)
            continue;
        const qint32 idGiornata = creaGiornate({QString::number(giornata->sequenza) + QStringLiteral("a")})[0];
        const qint16 c = giornata->andata;
        // Refills modello for n teams on every matchday; the flag is false only for a return leg.
        m_calendario.LeggiCalendarioStandard(modello, n, c != kRitorno, qint16(giornata->extra.toInt()));
        for (const AccoppiamentoStandard &a : modello) {
            // The calendar marks a resting team with -1 as its opponent.
            if (a.PosFuori == -1)
                accoppia(girone, idGiornata, riga.giornataA, 2, a.PosCasa, 0); // Squadra in riposo
            else
                accoppia(girone, idGiornata, riga.giornataA, c == kGaraSecca ? 4 : 1, a.PosCasa, a.PosFuori);
        }
    }
    return girone;
}

// Takes the groups that decide the championship and the cup. The finalists are not known yet, so
// passes bring the first of each into positions 1 and 2.
void GenerazioneWizard::creaSupercoppa(qint32 gironeCampionato, qint32 gironeCoppa)
{
    cCompetizione competizione;
    const qint32 id = creaCompetizione(QStringLiteral("Supercoppa di Lega"), false, false, competizione);
    const qint32 girone = creaGirone(id);
    verifica(CollegaClassificheCoppa(m_db, girone));
    piazza(girone, 1, 1);
    for (const auto &[partenza, posizione] : {std::pair{gironeCampionato, 1}, std::pair{gironeCoppa, 2}}) {
        if (partenza == 0)
            continue; // no cup built: that place waits to be filled by hand
        cPassaGirone passa;
        passa.IDGirPart = partenza;
        passa.Xesimo = 1;
        passa.IDGirDest = girone;
        passa.InPosizione = qint16(posizione);
        verifica(AggiungiPassaGirone(m_db, passa));
    }
    // The cursor starts before the first row, so the first step can also find a super cup on row
    // 1. With two legs, the second step moves on from the first leg's row.
    qint16 riga = 0;
    const bool dueGambe = m_scelte.piano.supercoppaModo != 0;
    const QList<qint32> giornate =
        creaGiornate(dueGambe ? QStringList{QStringLiteral("Andata"), QStringLiteral("Ritorno")} : QStringList{QString()});
    QList<qint16> giornateA;
    for (int k = 0; k < giornate.size(); ++k) {
        m_assegnazione.ProssimaGiornataSupercoppa(riga);
        giornateA.append(m_assegnazione.GiornataDiA(riga));
    }
    accoppiaCoppia(girone, giornate, giornateA);
}

// The list is taken by value because it is read again once the missing teams exist.
void GenerazioneWizard::creaGranPremio(QList<cFantasquadra> squadre)
{
    progresso(0);
    // New teams take the numbers after the league's highest, whatever the list holds.
    QList<cFantasquadra> tutte;
    ListaFantasquadre(m_db, tutte);
    qint16 numero = 0;
    for (const cFantasquadra &s : tutte)
        numero = std::max(numero, s.NumeroSquadra);
    // Counted once, before any team is added; a list already long enough adds none. With 10
    // wanted, 8 listed and 12 as the highest number, the new teams get 13 and 14.
    for (qsizetype mancanti = m_scelte.squadreGranPremio - squadre.size(); mancanti > 0; --mancanti) {
        cFantasquadra nuova;
        nuova.NumeroSquadra = ++numero;
        nuova.Nome = QStringLiteral("Squadra %1").arg(numero);
        nuova.Presidente = QStringLiteral("Presidente %1").arg(numero);
        nuova.PresGioc = false;
        nuova.TipoMaglia = nuova.TipoPantaloncino = nuova.TipoCalzettone = 1;
        // Placed in the first chosen division, so that a list restricted to the chosen divisions
        // finds them too.
        nuova.IDDIvisione = m_scelte.usaDivisioni && !m_scelte.divisioniScelte.isEmpty() ? m_scelte.divisioniScelte[0] : 0;
        verifica(AggiungiFantasquadra(m_db, nuova));
    }
    progresso(10);
    const int ultima = UltimaGiornataDiA(m_db);
    // Read again to take in the teams just added, with the IDs the entries below need.
    squadre = ListaSquadreWizard(m_db, m_scelte.usaDivisioni, m_scelte.soloDivisioniScelte, m_scelte.divisioniScelte);

    cCompetizione competizione;
    const qint32 id = creaCompetizione(QStringLiteral("Campionato Gran Premio"), true, true, competizione);
    const qint32 girone = creaGirone(id);
    verifica(CollegaClassificheGranPremio(m_db, girone));
    progresso(30);
    // One matchday for each Serie A matchday up to the last, with every team on its own rather
    // than in pairs. If the first lies beyond the last, the loop writes nothing.
    for (int n = m_scelte.primaGiornataA; n <= ultima; ++n) {
        const qint32 giornata = creaGiornate({QStringLiteral("%1a di Serie A").arg(n)})[0];
        for (int i = 1; i <= squadre.size(); ++i)
            accoppia(girone, giornata, qint16(n), 3, qint16(i), 0); // Giornata di GranPremio
        // Fills the bar's stretch up to 90: with 38 as the last matchday, 19 gives 60 and 38 gives
        // 90.
        progresso(int(std::lround(n * 60.0 / ultima + 30)));
    }
    // Uses the same list as the templates above, so position i means the same team in both.
    iscriviTutte(girone, squadre, quint8(m_scelte.primaGiornataA));
}

} // namespace qvr
