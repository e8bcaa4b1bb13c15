/*
 * Assembles the context: the constructor replaces empty settings with defaults and hooks the
 * caches of the default competition into the league database, and fissaCartellaDati later supplies
 * the data folder.
 */
#include "app/ContestoApplicazione.h"

#include "db/opening/upgrade/SchemaUpgrade.h"

namespace qvr {

ContestoApplicazione::ContestoApplicazione(ui::Ui &ui_, Impostazioni impostazioni)
    : ui(ui_)
    , cartellaProgramma(impostazioni.cartellaProgramma)
    , cartellaDocumenti(impostazioni.cartellaDocumenti.isEmpty()
                            ? AmbienteCartellaDati::delProcesso(false).cartellaDocumenti
                            : impostazioni.cartellaDocumenti)
    , segreto(impostazioni.fileChiaveUtente.isEmpty() ? secret::UserSecret::defaultKeyFilePath()
                                                      : impostazioni.fileChiaveUtente)
    , archivio(cartellaDati, internet, ui_, std::move(impostazioni.coloreAreaLavoro))
{
    lega.servizi().CaricaCompetizionePredefinita = [this] { competizioni.CaricaCompetizionePredefinita(); };
    CollegaAggiornamentiSchema(lega);
}

void ContestoApplicazione::fissaCartellaDati(const CartellaDati &cartella)
{
    // Assigned into the existing member, since the settings readers hold a reference to it; the
    // next statement already takes its path from it.
    cartellaDati = cartella;
    // The league file is passed as a function, so that it can be asked for again after another
    // league is opened.
    posizioni = std::make_unique<SmartDialogs>(cartellaDati.percorso(),
                                               [this] { return lega.FileLegaCorrente(); });
}

} // namespace qvr
