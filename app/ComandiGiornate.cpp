#include "app/ComandiGiornate.h"

#include "app/Dispatcher.h"
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/MarketStatus.h"
#include "db/teams/TeamLists.h"
#include "platform/ui/Ui.h"

namespace qvr {

QString AvvisoFinestraNonDisponibile(const QString &titolo)
{
    return QStringLiteral("La finestra \"") + titolo
        + QStringLiteral("\" non è ancora disponibile in questa versione del programma: il comando si ferma qui.");
}

QString AvvisoNessunaFantasquadra()
{
    return QStringLiteral("La lega non ha ancora fantasquadre. Crea le fantasquadre nelle impostazioni della lega "
                          "prima di usare il calciomercato, le formazioni o il calcolo dei risultati.");
}

ComandiGiornate::ComandiGiornate(LeagueDb &db, const Opzioni &opzioni, ui::Ui &ui, const FinestreComandi &finestre,
                                 const ServiziPrincipale &servizi)
    : m_db(db)
    , m_opzioni(opzioni)
    , m_ui(ui)
    , m_finestre(finestre)
    , m_servizi(servizi)
{
}

bool ComandiGiornate::disponibile(TipoVoceGiornata tipo) const
{
    switch (tipo) {
    case TipoVoceGiornata::Formazioni:
        return bool(m_finestre.Formazioni);
    case TipoVoceGiornata::Voti:
        return bool(m_finestre.Voti);
    case TipoVoceGiornata::Risultati:
        return m_finestre.Risultati && m_finestre.Controllo;
    }
    return false;
}

bool ComandiGiornate::mercatoChiuso(const QString &avviso)
{
    // The market flags say nothing of a league that has no team yet: with no rosters there
    // is nothing to field or compute, so the user is told what is missing.
    QList<cFantasquadra> squadre;
    ListaFantasquadre(m_db, squadre);
    if (squadre.size() <= 1) {
        m_ui.exclamation(AvvisoNessunaFantasquadra());
        return false;
    }
    if (VerificaMercatoTerminato(m_db))
        return true;
    m_ui.exclamation(avviso);
    return false;
}

bool ComandiGiornate::mostraFormazioni(qint16 giornata, bool proprietarioPrincipale)
{
    if (!m_finestre.Formazioni) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Formazioni")));
        return false;
    }
    const bool nascondi = m_opzioni.AutoHideFormazioni;
    if (nascondi)
        chiama(m_servizi.RiduciPrincipale);
    const bool avanti = m_finestre.Formazioni(giornata, proprietarioPrincipale);
    if (nascondi)
        chiama(m_servizi.RipristinaPrincipale);
    return avanti;
}

bool ComandiGiornate::mostraVoti(qint16 giornata)
{
    if (!m_finestre.Voti) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Inserimento Voti")));
        return false;
    }
    return m_finestre.Voti(giornata);
}

void ComandiGiornate::passoRisultati(qint16 giornata, Controllo controllo)
{
    if (!m_finestre.Risultati || !m_finestre.Controllo) {
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Calcolo Risultati")));
        return;
    }
    // Short-handed sides are listed in the check but still computed.
    QList<FormazioneErrata> escluse;
    const bool avanti = controllo == Controllo::Completo
        ? ControllaFormazioni(m_db, *m_finestre.Controllo, giornata, escluse)
        : ControllaFormazioniTutte(m_db, *m_finestre.Controllo, giornata, escluse,
                                   controllo == Controllo::TutteConInferiorita);
    if (!avanti)
        return;
    MouseInAttesa attesa(m_ui);
    if (!m_finestre.Risultati(giornata, escluse))
        return;
    chiama(m_servizi.CreaComandiGiornate);
    if (m_opzioni.BkpCalcolo && m_finestre.Backup) {
        // The results window put the normal pointer back when it became active.
        MouseInAttesa backup(m_ui);
        m_finestre.Backup();
    }
    chiama(m_servizi.AggiornaTutteLeFinestre);
}

void ComandiGiornate::catenaFormazioni(const std::function<qint16()> &giornata, bool proprietarioPrincipale)
{
    if (mercatoChiuso(AvvisoFormazioniBloccate()) && mostraFormazioni(giornata(), proprietarioPrincipale)
        && mostraVoti(giornata()))
        passoRisultati(giornata(), Controllo::Tutte);
    // The chain's windows leave the hourglass on when they close with OK, for the next step.
    MouseNormale(m_ui);
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiGiornate::catenaVoti(const std::function<qint16()> &giornata)
{
    // Grades may be saved while the market is still open: only the results need it closed.
    if (mostraVoti(giornata()) && mercatoChiuso(AvvisoRisultatiBloccati()))
        passoRisultati(giornata(), Controllo::Completo);
    // The chain's windows leave the hourglass on when they close with OK, for the next step.
    MouseNormale(m_ui);
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiGiornate::Calendario()
{
    MouseInAttesa attesa(m_ui);
    chiama(m_servizi.ApriFinestraCalendario);
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiGiornate::ProssimaFormazione()
{
    catenaFormazioni([this] { return ProssimaGiornataDaGiocare(m_db); }, true);
}

void ComandiGiornate::ProssimiVoti()
{
    catenaVoti([this] { return ProssimaGiornataDaGiocare(m_db); });
}

void ComandiGiornate::ProssimiRisultati()
{
    MouseInAttesa attesa(m_ui);
    if (mercatoChiuso(AvvisoRisultatiBloccati()))
        passoRisultati(ProssimaGiornataDaGiocare(m_db), Controllo::Completo);
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiGiornate::Ricalcola()
{
    if (!m_finestre.Ricalcolo)
        m_ui.exclamation(AvvisoFinestraNonDisponibile(QStringLiteral("Ricalcolo incontri")));
    else if (m_finestre.Ricalcolo())
        chiama(m_servizi.AggiornaTutteLeFinestre);
    // The recalculation window leaves the hourglass on when it closes.
    MouseNormale(m_ui);
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiGiornate::FormazioniGiornata(qint16 giornata)
{
    catenaFormazioni([giornata] { return giornata; }, false);
}

void ComandiGiornate::VotiGiornata(qint16 giornata)
{
    catenaVoti([giornata] { return giornata; });
}

void ComandiGiornate::RisultatiGiornata(qint16 giornata)
{
    if (mercatoChiuso(AvvisoRisultatiBloccati()))
        passoRisultati(giornata, Controllo::Completo);
    // The results window leaves the hourglass on when it closes with OK.
    MouseNormale(m_ui);
    chiama(m_servizi.AggiornaSfondo);
}

void ComandiGiornate::RisultatiDaCalendario(qint16 giornata)
{
    if (mercatoChiuso(AvvisoRisultatiBloccati()))
        passoRisultati(giornata, Controllo::TutteConInferiorita);
    // The results window leaves the hourglass on when it closes with OK.
    MouseNormale(m_ui);
}

void RegistraComandiGiornate(Dispatcher &d, ComandiGiornate &c)
{
    d.registra(QStringLiteral("id_IncontroCalendario"), [&c] { c.Calendario(); });
    // A command whose first window is not part of the program has no branch, so it stays
    // disabled.
    if (c.disponibile(TipoVoceGiornata::Formazioni)) {
        for (const char *id : {"ID_InserisciProssimaFormazione", "ID_FormazioniFast"})
            d.registra(QString::fromLatin1(id), [&c] { c.ProssimaFormazione(); });
    }
    if (c.disponibile(TipoVoceGiornata::Voti)) {
        for (const char *id : {"ID_InserisciProssimiVoti", "ID_VotiFast"})
            d.registra(QString::fromLatin1(id), [&c] { c.ProssimiVoti(); });
    }
    if (c.disponibile(TipoVoceGiornata::Risultati)) {
        for (const char *id : {"ID_CalcolaProssimiRisultati", "ID_RisultatiFast"})
            d.registra(QString::fromLatin1(id), [&c] { c.ProssimiRisultati(); });
    }
    if (c.ricalcoloDisponibile())
        d.registra(QStringLiteral("ID_Ricalcolaincontri"), [&c] { c.Ricalcola(); });

    // The per-matchday entries carry their matchday in the tag value, not in the id.
    const auto perGiornata = [](std::function<void(qint16)> catena) {
        return [catena = std::move(catena)](const ClicStrumento &clic) {
            catena(qint16(clic.tag.toInt()));
            return EsitoRamo::Continua;
        };
    };
    d.registraGiornata(PrefissoDispatcherGiornata(TipoVoceGiornata::Formazioni),
                       perGiornata([&c](qint16 n) { c.FormazioniGiornata(n); }));
    d.registraGiornata(PrefissoDispatcherGiornata(TipoVoceGiornata::Voti),
                       perGiornata([&c](qint16 n) { c.VotiGiornata(n); }));
    d.registraGiornata(PrefissoDispatcherGiornata(TipoVoceGiornata::Risultati),
                       perGiornata([&c](qint16 n) { c.RisultatiGiornata(n); }));
}

} // namespace qvr
