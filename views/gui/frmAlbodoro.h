#pragma once
// The roll-of-honour window "Albo d'Oro": the league's titles and placings across seasons in
// four views ("Vittorie", "Piazzamenti", "Storico", "Dettagliato") and their editing on the
// fifth tab ("<Modifica>": competitions, teams and placings by hand, copies of the league's
// own, links to them, imports from another league file).
//
// Everything done while it is open is one transaction level, begun when it opens: OK
// commits it, Annulla rolls it back. A write that fails undoes the level; the window then
// begins a new one and says so, so Annulla still undoes what follows. The views are rebuilt
// when their tab is chosen after an edit.
#include "views/honours/VisteAlbo.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

namespace qvr {

class LeagueDb;
class SmartDialogs;

class AltraLegaAlbo;
class ComposizionePosta;
struct InfoLega;
class frmStampa;
struct Opzioni;

namespace grid {
class Grid;
class GridView;
class QtPrintEngine;
}

struct AmbienteAlbo
{
    LeagueDb &lega;
    SmartDialogs &posizioni;
    // Shows a dialog of the window modally (frmAlboComp, frmAlboPia, frmAlboAssocia,
    // frmSelezione, frmStampa, frmPreview); unset: exec().
    std::function<void(QDialog &)> mostra{};
    // The output: the printer (none: the window's own), the program's options
    // (EsportazioniFormato, InviiFormato, EsportazioniCartella; none: the defaults), the mail
    // composer (none: nothing is mailed) and the folder of "kostrelin".
    grid::QtPrintEngine *stampante = nullptr;
    const Opzioni *opzioni = nullptr;
    ComposizionePosta *posta = nullptr;
    QString cartellaProgramma{};
};

class frmAlbodoro : public QDialog
{
public:
    frmAlbodoro(AmbienteAlbo ambiente, QWidget *parent = nullptr);
    ~frmAlbodoro() override;

    // Marks the four views stale.
    void InvalidaViste();
    void CaricaVittorie();
    void OrdinaVittorie();
    void CaricaPiazzamenti();
    void CaricaStorico();
    void CaricaDettagliato();
    void CaricaListaCompetizioniAlbo(std::optional<qint32> id = std::nullopt);
    void CaricaListaFantasquadreAlbo(std::optional<qint32> id = std::nullopt);
    void CaricaListaPiazzamentiAlbo(const std::optional<cAlboPosizione> &chiave = std::nullopt);
    // Print (1), export (2) or send (3) a view through the print dialog.
    void OutputAlbo(int operazione);

    grid::GridView *griglia(int vista) const { return m_griglie[std::size_t(vista - 1)]; }
    // Whether a view (1 to 4) waits to be rebuilt.
    bool daRicaricare(int vista) const { return m_daRicaricare[std::size_t(vista - 1)]; }

protected:
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void creaControlli();
    QWidget *creaModifica();
    void cambioScheda(int indice);
    void mostra(QDialog &dialogo);
    void fine(bool conferma);
    // After every command: a level undone by a failed write is begun again.
    void controllaLivello();
    void caricaTutto();

    void aggiungiNome(bool competizione);
    void modificaNome(bool competizione);
    void rimuovi(bool competizione);
    void copia(bool competizione);
    void associa(bool competizione);
    // Adds a placing, or changes `vecchio`; true when the dialog was confirmed.
    bool piazzamento(std::optional<cAlboPosizione> vecchio);
    void rimuoviPiazzamento();
    void modificaDaDettagliato(int riga);
    void importaCompetizioni();
    void importaFantasquadre();
    void importaPiazzamenti();
    void importaNomi(bool competizioni);
    // The other league chosen and opened; null when cancelled or not readable (said).
    std::unique_ptr<AltraLegaAlbo> apriLegaScelta(const QString &etichetta, const QString &titolo, bool controllaNumero,
                                                  InfoLega &lega);
    std::optional<int> scegliLega(const QString &etichetta, const QString &titolo, bool controllaNumero);

    void scriviSquadra(grid::Grid &g, int riga, const cAlboFantasquadra &squadra);
    void intestazioneBlocco(grid::Grid &g, int riga, const QString &titolo, int colonne);
    // The block of `righe` rows from its header row `riga`, as the printout keeps it.
    void bloccoDiStampa(grid::Grid &g, int riga, int righe);

    AmbienteAlbo m_ambiente;
    std::unique_ptr<grid::QtPrintEngine> m_stampantePropria;
    std::unique_ptr<frmStampa> m_frmStampa;
    bool m_livelloAperto = false;
    std::array<bool, 4> m_daRicaricare{};
    DatiAlbo m_dati;
    TabellaVittorie m_vittorie;
    QList<cAlboPosizione> m_chiavi;

    QTabWidget *SSActiveTabs1 = nullptr;
    std::array<grid::GridView *, 4> m_griglie{};
    std::array<QComboBox *, 3> cmbOrd{};
    QComboBox *cmbComp = nullptr;
    QComboBox *cmbSq = nullptr;
    QComboBox *cmbPia = nullptr;
    QPushButton *btnCompRim = nullptr;
    QPushButton *btnCompMod = nullptr;
    QPushButton *btnCompAssocia = nullptr;
    QPushButton *btnSqRim = nullptr;
    QPushButton *btnSqMod = nullptr;
    QPushButton *btnSqAssocia = nullptr;
    QPushButton *btnPiaAdd = nullptr;
    QPushButton *btnPiaRim = nullptr;
    QPushButton *btnPiaMod = nullptr;
};

} // namespace qvr
