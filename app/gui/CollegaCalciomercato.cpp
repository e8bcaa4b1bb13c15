#include "app/gui/CollegaCalciomercato.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/frmQVR2000.h"
#include "exchange/gui/frmDragDropRosa.h"
#include "league/gui/frmCalciomercato.h"
#include "messaging/Posta.h"
#include "views/gui/frmDatiSquadra.h"

#include <QApplication>
#include <QCheckBox>

namespace qvr {

namespace {
namespace THIS_FILE {

// The roster-from-text window, made at the first use and kept, hidden, while the market
// window lasts, so that its separators and field order stay between imports.
std::function<std::optional<RosaDaTesto>(const QString &)> RosaDaTestoInFinestra(ContestoApplicazione &c,
                                                                               QWidget *parent)
{
    auto finestra = std::make_shared<std::unique_ptr<frmDragDropRosa>>();
    return [&c, parent, finestra](const QString &testo) -> std::optional<RosaDaTesto> {
        if (!*finestra)
            *finestra = std::make_unique<frmDragDropRosa>(c.lega, *c.posizioni, c.ui, parent);
        frmDragDropRosa &f = **finestra;
        if (!f.esegui(testo))
            return std::nullopt;
        RosaDaTesto rosa;
        rosa.resetta = f.chkResetta->isChecked();
        for (const frmDragDropRosa::Riga &r : f.righe())
            rosa.righe << RigaRosaDaTesto{r.ruolo, r.idGiocatore, r.giocatore, r.crediti, r.contratto};
        return rosa;
    };
}

} // namespace THIS_FILE
} // namespace

void CollegaCalciomercato(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    if (!c.posizioni)
        return;
    finestre.Calciomercato = [&c, &finestra](bool &salvato) {
        ServiziCalciomercato servizi;
        servizi.archivio = &c.archivio;
        servizi.cartellaDati = c.cartellaDati.percorso();
        servizi.opzioneDownload = [&c](const QString &chiave, const QString &predefinito) {
            const ValoreOpzione v =
                c.internet.LeggiOpzioneInternet(QStringLiteral("Download"), chiave, ValoreOpzione::testo(predefinito), false);
            return v.isVuoto() ? predefinito : v.comeTesto();
        };
        servizi.cartellaProgramma = c.cartellaProgramma;
        if (ComandiArchivio *archivio = ComandiArchivio::di(finestra))
            servizi.stampante = &archivio->stampante();
        if (ComposizionePosta *posta = c.composizione)
            servizi.inviaPosta = [posta](QStringList &allegati, QString &oggetto, QString &testo) {
                return posta->InviaEmailConAllegati(allegati, oggetto, testo);
            };
        servizi.rosaDaTesto = THIS_FILE::RosaDaTestoInFinestra(c, &finestra);
        servizi.DatiSquadra = [&c, &finestra](qint32 idSquadra) {
            QWidget *sopra = QApplication::activeModalWidget();
            ApriDatiSquadra({c.lega, *c.posizioni, c.cartellaProgramma}, idSquadra, sopra ? sopra : &finestra);
        };
        frmCalciomercato mercato(c.lega, *c.posizioni, c.opzioni, servizi, &finestra);
        const bool ok = mercato.esegui();
        salvato = mercato.salvato();
        return ok;
    };
}

} // namespace qvr
