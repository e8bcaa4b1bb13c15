/*
 * Registers a factory that assembles the team window's environment from the context and moves it
 * into a new window. Plain settings such as pulsantiPiatti are fixed when the window is built,
 * while the size callbacks go to the archive whenever they are called. The window manager is
 * captured too, since the team dialog refreshes the open views through it.
 */
#include "app/gui/CollegaSquadra.h"

#include "app/ContestoApplicazione.h"
#include "app/VisteDopoFinestra.h"
#include "app/gui/WindowManager.h"
#include "views/gui/frmDatiSquadra.h"
#include "views/gui/frmSquadra.h"

namespace qvr {

void CollegaSquadra(WindowManager &finestre, ContestoApplicazione &contesto)
{
    finestre.registraTipo(tipo_vista::Squadra, [&finestre, &contesto](ServiziViste &servizi) -> VistaFinestra * {
        AmbienteSquadra ambiente{contesto.lega, contesto.competizioni, contesto.posizioni.get()};
        ambiente.scartaVotoLontano = contesto.ModoTrabMethod;
        ambiente.cartellaProgramma = contesto.cartellaProgramma;
        ambiente.pulsantiPiatti = contesto.opzioni.FlatButtons;
        ambiente.autoSempreAttivo = contesto.opzioni.AutoSempreAttivo;
        ambiente.caricaDimensione = [&contesto] { return contesto.archivio.CaricaDimensioneMagliette(contesto.opzioni); };
        ambiente.salvaDimensione = [&contesto](qint16 d) { contesto.archivio.SalvaDimensioneMagliette(d); };
        // Without posizioni the datiSquadra callback stays empty. The raw pointer is kept inside
        // it, so the object it points to must outlive the window.
        if (SmartDialogs *posizioni = contesto.posizioni.get())
            ambiente.datiSquadra = [&finestre, &contesto, posizioni](qint32 idSquadra, QWidget *genitore) {
                // What the dialog changed (the team's name above all) every open view shows at
                // once, as after the market's own "Dati squadra".
                MostraEAggiornaViste(
                    contesto.lega,
                    [&] {
                        // The dialog and the refresh are handed over as two separate actions, and
                        // MostraEAggiornaViste runs them around the league it is given.
                        ApriDatiSquadra({contesto.lega, *posizioni, contesto.cartellaProgramma}, idSquadra, genitore);
                    },
                    [&finestre] { finestre.AggiornaTutteLeFinestre(); });
            };
        return new frmSquadra(servizi, std::move(ambiente));
    });
}

} // namespace qvr
