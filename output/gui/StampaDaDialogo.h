#pragma once
// What every owner of a print sheet does once the print dialog answered "True": print the
// sheet with the dialog's choices, or give the sheet the printout's header and footer before
// it is exported.
#include "output/PrintSequence.h"

namespace qvr {
class frmStampa;
namespace ui {
class Ui;
}
} // namespace qvr

namespace qvr::output {

// Prints the sheet on `stampante` as the dialog's colour, first pages, preview and copies
// say, then says how it went (StampaControllata::diciEsito): a print that failed, or the file
// a printout into a file went into.
void StampaDaDialogo(grid::Grid &foglio, const frmStampa &dialogo, grid::PrintEngine &stampante,
                     const PaginaStampa &pagina, const MostraAnteprima &anteprima, ui::Ui &ui);

// The exported files carry the same header, footer and job name as the printout.
void IntestaFoglioEsportato(grid::Grid &foglio, const PaginaStampa &pagina);

} // namespace qvr::output
