#include "matchday/results/Ricalcolo.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/MatchdayState.h"
#include "db/fixtures/PassDependency.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/cTabellino.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheetTable.h"
#include "engine/match/LineupCheck.h"
#include "engine/standings/ClassificheLega.h"
#include "matchday/results/RisultatiGiornata.h"
#include "platform/dao/DaoError.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The line-up check runs silently: no window is ever asked.
class ControlloSilenzioso : public FinestraControlloFormazioni
{
public:
    bool mostra(const QStringList &, const QStringList &, const QString &) override { return true; }
};

} // namespace THIS_FILE
} // namespace

QList<RisultatoCambiato> RisultatiCambiati(const QList<RisultatoIncontro> &prima, const QList<RisultatoIncontro> &dopo)
{
    QList<RisultatoCambiato> cambiati;
    for (const RisultatoIncontro &p : prima) {
        for (const RisultatoIncontro &d : dopo) {
            if (d.ID != p.ID)
                continue;
            if (p.Risultato.trimmed() != d.Risultato.trimmed())
                cambiati.append({d.GiornataDiA, d.ID, d.Squadre, p.Risultato, d.Risultato});
            break;
        }
    }
    return cambiati;
}

RicalcoloIncontri::RicalcoloIncontri(LeagueDb &db, const ContestoVoti &contesto)
    : m_db(db)
    , m_contesto(contesto)
{
    ListaIncontriConNomi(m_db, m_iniziali);
}

RicalcoloIncontri::~RicalcoloIncontri()
{
    Annulla();
}

bool RicalcoloIncontri::Inizia()
{
    if (m_livello)
        return true;
    m_livello = std::make_unique<LivelloComando>(m_db);
    if (!m_livello->aperto())
        m_livello.reset();
    return bool(m_livello);
}

void RicalcoloIncontri::tabelliniMancanti(const QList<RigaIncontro> &incontri, TabelliniGiornata &memorizzati)
{
    TabellaTabellini tabellini(m_db);
    for (const RigaIncontro &m : incontri) {
        for (int lato = 0; lato < 2; ++lato) {
            if (lato == 1 && (m.IDTipo == 2 || m.IDTipo == 3))
                break;
            const qint32 squadra = lato == 0 ? m.IDCasa : m.IDFuori;
            const qint32 lega = lato == 0 ? m.IDLegaCasa : m.IDLegaFuori;
            // A sheet that cannot be read is there all the same: the results replace it.
            if (memorizzati.tabellino(m.ID, squadra, lega) || memorizzati.errore(m.ID, squadra, lega))
                continue;
            const cTabellino segnaposto = TabellinoSegnaposto(m.ID, squadra, lega);
            if (tabellini.Aggiungi(segnaposto))
                memorizzati.memorizzato(segnaposto);
        }
    }
}

bool RicalcoloIncontri::Esegui(qint16 prima, qint16 ultima, const QString &filtro, const Avanzamento &avanzamento)
{
    if (!Inizia())
        return false;
    bool esito = false;
    try {
        esito = esegui(prima, ultima, filtro, avanzamento);
    } catch (const dao::DaoError &errore) {
        m_livello->Segnala(errore, QStringLiteral("frmRicalcolo"));
        m_fallito = true;
    }
    // A write a record procedure reported (a placeholder sheet) failed the level itself.
    m_fallito = m_fallito || m_db.LivelloInternoFallito();
    // A run that could not store everything it computed is no part of the recalculation:
    // everything of it goes, and the next run begins a level anew.
    if (m_fallito) {
        m_fallito = false;
        m_livello.reset();
        return false;
    }
    return esito;
}

bool RicalcoloIncontri::esegui(qint16 prima, qint16 ultima, const QString &filtro, const Avanzamento &avanzamento)
{
    QStringList competizioni = filtro.split(u'\\', Qt::SkipEmptyParts);
    const auto interrotto = [&avanzamento] { return avanzamento.interrompi && avanzamento.interrompi(); };
    THIS_FILE::ControlloSilenzioso finestra;

    // The first regeneration brings the stored matches in line with the pairings. After it, a
    // regeneration can change only the matches of a group a pass enters, which are those of
    // the last regeneration before their matchday: it is put off until such a matchday comes,
    // or the run ends or stops.
    const QSet<qint16> conPassaggi = GiornateDiAConPassaggiEntranti(m_db);
    // Nothing in a run changes the teams' registrations: they are read once for every matchday.
    LettoreFormazioniGiornate lettore(m_db);
    bool primaRigenerazione = true;
    bool rimandata = false;
    const auto rigenera = [&] {
        GeneraIncontri(m_db, avanzamento.generazione ? &avanzamento.generazione : nullptr);
        if (avanzamento.generazione)
            avanzamento.generazione(0);
        primaRigenerazione = rimandata = false;
    };
    const auto fermo = [&] {
        if (rimandata)
            rigenera();
        return false;
    };

    for (qint16 g = prima; g <= ultima; ++g) {
        if (avanzamento.giornata)
            avanzamento.giornata(g);
        if (rimandata && conPassaggi.contains(g))
            rigenera();
        if (EsistonoIncontriGiornataCompetizioni(m_db, g, filtro)) {
            // Read once for the check and the results: nothing in between writes a line-up.
            FormazioniConPunteggio formazioni = lettore.ConPunteggio(g);
            QList<FormazioneErrata> errate;
            OpzioniControlloFormazioni opzioni;
            opzioni.silenzioso = true;
            opzioni.filtroCompetizioni = filtro;
            opzioni.formazioni = &formazioni;
            ControllaFormazioni(m_db, finestra, g, errate, opzioni);
            QList<RigaIncontro> incontri;
            if (competizioni.isEmpty())
                ListaTuttiIncontriGiornata(m_db, incontri, g);
            else
                ListaTuttiIncontriGiornataCompetizioni(m_db, incontri, g, competizioni);
            // The sheets too are read once, for the placeholders and the results.
            std::optional<TabelliniGiornata> tabellini;
            dao::onErrorResumeNext([&] { tabellini = CaricaTabelliniGiornata(m_db, g); });
            if (tabellini)
                tabelliniMancanti(incontri, *tabellini);

            RisultatiGiornata risultati(m_db, m_contesto);
            if (!risultati.Inizia())
                return fermo();
            risultati.CaricaGiornata(g, errate, filtro, true, std::move(formazioni), std::move(tabellini));
            bool fermato = false;
            for (int p = 1; p < risultati.NumeroVoci(); ++p) {
                risultati.Scegli(p);
                if ((fermato = interrotto()))
                    break;
            }
            if (!fermato) {
                if (primaRigenerazione || g == ultima)
                    rigenera();
                else
                    rimandata = true;
            }
            // What was computed goes into the recalculation's level, stopped or not; a matchday
            // that could not store everything (it has said why) fails the whole run.
            if (!risultati.ConfermaLivello()) {
                m_fallito = true;
                return false;
            }
            if (fermato)
                return fermo();
        }
        if (interrotto())
            return fermo();
        if (avanzamento.fatta)
            avanzamento.fatta(g);
    }
    if (rimandata)
        rigenera();
    return true;
}

QList<RisultatoCambiato> RicalcoloIncontri::Cambiati()
{
    QList<RisultatoIncontro> dopo;
    ListaIncontriConNomi(m_db, dopo);
    return RisultatiCambiati(m_iniziali, dopo);
}

bool RicalcoloIncontri::Conferma()
{
    const bool confermato = m_livello && m_livello->Conferma();
    m_livello.reset();
    return confermato;
}

void RicalcoloIncontri::Annulla()
{
    m_livello.reset();
}

} // namespace qvr
