#pragma once
// The standard print sequence every owner of a print sheet follows once the print dialog
// answered "True" with the destination "Stampa", and the destination the dialog starts on.
#include "platform/grid/PrintEngine.h"

#include <QString>

#include <functional>

namespace qvr {
struct Opzioni;
namespace ui {
class Ui;
}
} // namespace qvr
namespace qvr::grid {
class Grid;
}

namespace qvr::output {

// The print choices of the dialog, as the owner reads them back.
struct ScelteStampa
{
    bool colore = false;          // chkColore
    bool soloPrimePagine = false; // chkPag
    QString numeroPagine = QStringLiteral("1"); // txtNumPag
    bool anteprima = false;       // chkAnte
    int copie = 1;                // txtCopie
};

// What the owner adds: the page header after the program's title (in header codes, e.g.
// "/fi0 - Classifica /fb1Lega Amici/fb0"), and the printout's name after the title in the
// print job's name.
struct PaginaStampa
{
    QString intestazione;
    QString nomeStampa;
    bool smartPrint = true;
};

// The page footer of every printout: "Pagina n di m", centred, Verdana 7.
QString piePaginaStandard();
// The page header: Verdana 7, a blank, the program's title in italics, then the owner's text.
QString intestazioneStandard(const QString &intestazione);

// Shows the preview bound to the sheet and answers whether to print (frmPreview's
// txtRetval "True").
using MostraAnteprima = std::function<bool(grid::Grid &sheet)>;

// Sets the sheet's print settings from the choices and prints it once per copy; with the
// preview box ticked, the preview decides first and a cancelled preview prints nothing.
// Returns the number of copies printed.
int StampaFoglio(grid::Grid &sheet, const ScelteStampa &scelte, const PaginaStampa &pagina,
                 const MostraAnteprima &anteprima);

// The last page printed when only the first pages are wanted: the absolute value of the
// number typed; an empty or zero number prints the first page.
int ultimaPaginaDaStampare(const QString &numeroPagine);

// Stands between the sheet and its printer for one printout, all its copies: the grid itself
// passes over its engine's answer, so this remembers whether a print failed, and into which
// file a printout into a file went, to say so once the copies are done. A file takes the
// printout once, whatever the copies.
class StampaControllata : public grid::PrintEngine
{
public:
    explicit StampaControllata(grid::PrintEngine &motore) : m_motore(motore) {}
    bool print(const grid::Grid &foglio) override;
    QString outputFile() const override { return m_motore.outputFile(); }
    // Says how the printout went: that it failed, or the file it was written into. Nothing
    // for one that went well on a printer, nor for one never printed (its preview cancelled).
    void diciEsito(ui::Ui &ui) const;

    bool fallita = false;

private:
    grid::PrintEngine &m_motore;
    bool m_stampata = false;
    QString m_file; // where the copies went; empty on a printer
};

// Operation of the command that opens the print dialog.
enum class Operazione { Stampa = 1, Esporta = 2, Invia = 3 };

// The destination (index of cmbSel) the dialog is opened on: printing "Stampa"; exporting by
// EsportazioniFormato (0 HTML, 1 Excel, else tab text); sending by InviiFormato likewise.
int destinazioneIniziale(Operazione operazione, const Opzioni &opzioni);

} // namespace qvr::output
