#include "app/ComandiSito.h"

#include "common/Paths.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/fixtures/CalendarLists.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cSito.h"
#include "db/records/cTabellino.h"
#include "db/site/SiteSettings.h"
#include "db/teams/MatchSheets.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {

// Match kinds without an away side.
constexpr qint32 kSquadraInRiposo = 2;
constexpr qint32 kGranPremio = 3;

const QString kTabelliniMancanti = QStringLiteral(
    "Questa Lega non è completa di tutti i dati necessari per generare il sito. In particolare, mancano i "
    "tabellini di uno o più incontri. \r\nPer generarli, è sufficiente utilizzare il comando 'Ricalcola "
    "incontri...' nel menu 'Incontri', facendo in modo che il programma ricalcoli tutti gli incontri della "
    "Lega. Una volta terminata tale operazione si potrà generare il sito.");

// A sheet that is not stored keeps the marker the caller put in its list.
bool tabellinoPresente(LeagueDb &db, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    cTabellino tabellino;
    tabellino.IDIncontro = idIncontro;
    tabellino.IDSquadra = idSquadra;
    tabellino.IDLega = idLega;
    tabellino.Lista = QStringLiteral("***");
    LeggiTabellino(db, tabellino);
    return tabellino.Lista.trimmed() != QLatin1String("***");
}

bool domandaGenerazione(ui::Ui &ui, const QString &testo)
{
    ui::Box domanda;
    domanda.text = testo;
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Exclamation;
    return ui.message(domanda) == ui::Answer::Yes;
}

} // namespace

bool VerificaTuttiTabellini(LeagueDb &db)
{
    const int ultima = UltimaGiornataDiA(db);
    bool completi = true;
    QList<RigaIncontro> incontri;
    for (int giornata = 1; giornata <= ultima && completi; ++giornata) {
        ListaTuttiIncontriGiornata(db, incontri, qint16(giornata));
        for (const RigaIncontro &incontro : std::as_const(incontri)) {
            if (!incontro.Giocato)
                continue;
            if (!tabellinoPresente(db, incontro.ID, incontro.IDCasa, incontro.IDLegaCasa))
                completi = false;
            const bool senzaOspiti = incontro.IDTipo == kGranPremio || incontro.IDTipo == kSquadraInRiposo;
            if (!senzaOspiti && !tabellinoPresente(db, incontro.ID, incontro.IDFuori, incontro.IDLegaFuori))
                completi = false;
        }
    }
    return completi;
}

ComandiSito::ComandiSito(LeagueDb &lega, const secret::UserSecret &segreto, ui::Ui &ui,
                         std::function<void(const QString &)> eseguiComando, std::function<void()> aggiornaSfondo)
    : m_lega(lega)
    , m_segreto(segreto)
    , m_ui(ui)
    , m_eseguiComando(std::move(eseguiComando))
    , m_aggiornaSfondo(std::move(aggiornaSfondo))
{
}

EsitoRamo ComandiSito::GeneraSito()
{
    if (!finestre.MostraSito)
        return EsitoRamo::Continua;
    m_ui.setBusy(true);
    if (!VerificaTuttiTabellini(m_lega)) {
        m_ui.exclamation(kTabelliniMancanti);
        m_ui.setBusy(false);
        return EsitoRamo::Termina;
    }
    // A window closed from its title bar answers neither: that is a cancel.
    const EsitoFinestraSito esito = finestre.MostraSito();
    if (esito.txtRetval == QLatin1String("True") && esito.chkUpload && finestre.MostraUploadDifferenziale)
        finestre.MostraUploadDifferenziale();
    m_aggiornaSfondo();
    return EsitoRamo::Continua;
}

EsitoRamo ComandiSito::CaricaSito()
{
    cSito sito;
    qvr::CaricaSito(m_lega, m_segreto, sito);
    QString cartella = sito.Cartella.trimmed();
    cartella.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString domanda;
    if (cartella.isEmpty())
        domanda = QStringLiteral("Questa Lega non ha un sito definito. Prima di poterlo caricare è necessario "
                                 "generarlo. Avviare la generazione ora?");
    else if (!EsistePercorso(cartella))
        domanda = QStringLiteral("La cartella del sito non è esistente, è necessario rigenerarlo. Avviare la "
                                 "generazione ora?");
    if (!domanda.isEmpty()) {
        if (domandaGenerazione(m_ui, domanda))
            m_eseguiComando(QStringLiteral("ID_GeneraSito"));
        m_ui.setBusy(false);
        return EsitoRamo::Termina;
    }
    m_ui.setBusy(true);
    if (finestre.MostraUploadDifferenziale)
        finestre.MostraUploadDifferenziale();
    m_aggiornaSfondo();
    return EsitoRamo::Continua;
}

} // namespace qvr
