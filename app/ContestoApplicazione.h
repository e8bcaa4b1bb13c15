#pragma once
// The application context: the one owner of the program's long-lived objects. main() builds
// one and hands references down; tests build their own. Nothing here is reachable through a
// global.
//
// The data folder is fixed once, early in the start-up; the objects that depend on it are
// usable from then on (the settings readers hold a reference to it, the placement memory is
// made when it is fixed).
#include "app/AggiornamentoUscita.h"
#include "common/WindowPlacement.h"
#include "common/settings/ArchivioOpzioni.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/settings/DefaultCompetition.h"
#include "platform/dao/Dao.h"
#include "platform/registry/Registry.h"
#include "platform/secret/UserSecret.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qvr {

namespace ui {
class Ui;
}
class InvioPosta;
class ComposizionePosta;

class ContestoApplicazione
{
public:
    struct Impostazioni
    {
        QString cartellaProgramma;      // the folder of the running program
        QString fileChiaveUtente;       // the user's key file; empty: the user's own
        QString cartellaDocumenti;      // the user's documents folder; empty: the desktop's
        std::function<qint32()> coloreAreaLavoro; // the desktop's workspace colour
    };

    ContestoApplicazione(ui::Ui &ui, Impostazioni impostazioni);
    ContestoApplicazione(const ContestoApplicazione &) = delete;
    ContestoApplicazione &operator=(const ContestoApplicazione &) = delete;

    // Fixes the data folder (once per run) and builds the placement memory on it.
    void fissaCartellaDati(const CartellaDati &cartella);

    ui::Ui &ui;
    const QString cartellaProgramma;
    const QString cartellaDocumenti;
    CartellaDati cartellaDati;
    Opzioni opzioni;
    secret::UserSecret segreto;
    ImpostazioniInternet internet{cartellaDati, segreto, &ui};
    ArchivioOpzioni archivio;
    dao::DBEngine engine;
    LeagueDb lega{engine, cartellaDati, opzioni, ui};
    // The default competition's caches, loaded by every opening of a league.
    CompetizionePredefinita competizioni{lega};
    registry::Registry registro;
    // Built by fissaCartellaDati.
    std::unique_ptr<SmartDialogs> posizioni;
    IndirizziForum forum;
    // The mail services (messaging/Posta.h), set by the main window for its lifetime; tests set
    // their own. `posta` sends a message as it stands, `composizione` is the mail composer
    // and the receiving of line-up messages.
    InvioPosta *posta = nullptr;
    ComposizionePosta *composizione = nullptr;
    // The folder the reports of the views wrote into last, where their next folder dialog
    // starts; lives as long as the program and is never saved.
    QString CartellaDestinazione;

    // What the start-up found on the command line and of the system.
    bool ModoNoDocFolder = false;
    bool ModoTrabMethod = false;
    bool ModoIE7Beta = false;
    bool MAPIDisponibile = false;
    // A downloaded program update waiting to be started at exit, once it passes its check.
    std::optional<AggiornamentoScaricato> AggiornamentoInAttesa;
};

} // namespace qvr
