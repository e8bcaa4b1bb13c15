/*
 * Shows a league's roll of honour in four read-only grids and edits it from a fifth tab, all
 * inside one transaction level that the constructor opens. OK confirms the level and Annulla
 * undoes it. Commands write through the league, reload the lists they touch and mark all four
 * grids stale, and a stale grid is recomputed when its tab is next opened. The lists must be
 * filled before the first grid, since its sort order comes from them. When an inner level fails,
 * the whole level is rolled back, a new one is opened and everything is read again.
 */
#include "views/gui/frmAlbodoro.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/Numbers.h"
#include "common/OutsidePrograms.h"
#include "common/Paths.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetPlacement.h"
#include "common/gui/frmSelezione.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/honours/RollOfHonour.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionLists.h"
#include "platform/grid/gui/GridView.h"
#include "platform/locale/UserLocale.h"
#include "platform/ui/Ui.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "views/gui/DialoghiAlbo.h"
#include "views/honours/ImportaAlbo.h"
#include "views/honours/ModificaAlbo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The smallest window: 8532 × 6216 twips.
constexpr int kLarghezzaMinima = 8532 / 15;
// Integer division drops the fraction: 8532 / 15 gives 568 and 6216 / 15 gives 414.
constexpr int kAltezzaMinima = 6216 / 15;
constexpr int kContestoGuida = 15000;

const grid::Colour kBluAlbo = grid::rgb(0, 0, 128);
const grid::Colour kBiancoAlbo = grid::rgb(255, 255, 255);
// The stronger yellow marks teams tied to a current one (`IDAttuale` not zero), the pale one the
// teams that are not.
const grid::Colour kGiallo = grid::rgb(255, 255, 80);
const grid::Colour kGialloChiaro = grid::rgb(255, 255, 192);

// Shown by `controllaLivello` after it has rolled back. The second sentence holds because a new
// level is opened before the message appears.
const QString kAnnullate = QStringLiteral(
    "Si è verificato un errore: le modifiche fatte finora all'Albo d'Oro sono state annullate. Le modifiche "
    "successive potranno ancora essere confermate o annullate.");

// Leaves the cell selected as the grid's current one. Callers rely on this: the colour, bold and
// button text calls that follow name no cell and act on the one chosen here.
void formato(grid::Grid &g, int c, int r, grid::CellType tipo, int allineamento)
{
    g.setCol(c);
    g.setRow(r);
    g.setCellType(tipo);
    g.setTypeHAlign(allineamento);
}

// The grid starts with no rows and protected; its rows come from the loading methods, and changes
// go through dialogs instead of typing in a cell.
grid::GridView *nuovaGriglia(QWidget *padre, const char *nome)
{
    auto *g = named(new grid::GridView(padre), nome);
    g->grid().setDisplayRowHeaders(false);
    g->grid().setMaxRows(0);
    g->grid().setProtect(true);
    return g;
}

} // namespace THIS_FILE
} // namespace

// The window hints leave a title bar without a close button. The controls must exist before the
// saved position is restored and before `caricaTutto` fills them.
frmAlbodoro::frmAlbodoro(AmbienteAlbo ambiente, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ambiente(std::move(ambiente))
{
    setObjectName(QStringLiteral("frmAlbodoro"));
    setWindowTitle(QStringLiteral("Albo d'Oro"));
    setModal(true);
    setMinimumSize(THIS_FILE::kLarghezzaMinima, THIS_FILE::kAltezzaMinima);
    resize(760, 520);
    creaControlli();
    WidgetPlacement w(this);
    m_ambiente.posizioni.RipristinaPosizioneForm(w);

    LeagueDb &db = m_ambiente.lega;
    db.IniziaTransazione();
    // Tells `fine`, `controllaLivello` and the destructor that a level is open and still has to be
    // confirmed or undone.
    m_livelloAperto = true;
    try {
        // Comes before the two warnings because their wording depends on whether the lists just
        // filled hold any entry.
        caricaTutto();
        // Warnings: a person is to act on them before the season ends.
        if (CompetizioniNonAssociate(db))
            db.ui().message({AvvisoCompetizioniNonAssociate(cmbComp->count() > 0), ui::appTitle(), ui::Buttons::Ok,
                             ui::Icon::Exclamation});
        if (FantasquadreNonAssociate(db))
            db.ui().message({AvvisoFantasquadreNonAssociate(cmbSq->count() > 0), ui::appTitle(), ui::Buttons::Ok,
                             ui::Icon::Exclamation});
    } catch (const std::exception &e) {
        // A failed load is reported and the window still opens with its level open, so OK and
        // Annulla work as usual.
        db.GestisciEccezione(e, QStringLiteral("frmAlbodoro"));
    }
}

frmAlbodoro::~frmAlbodoro()
{
    // The print window goes first, while this window's grids still exist: child widgets are
    // destroyed after this body has run.
    m_frmStampa.reset();
    // A window dropped without OK or Annulla keeps nothing.
    if (m_livelloAperto)
        m_ambiente.lega.AnnullaTransazione();
    WidgetPlacement w(this);
    m_ambiente.posizioni.SalvaPosizioneForm(w);
}

// ---------------------------------------------------------------- controls

void frmAlbodoro::creaControlli()
{
    auto *principale = new QHBoxLayout(this);
    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");

    auto *vittorie = new QWidget(SSActiveTabs1);
    auto *lv = new QVBoxLayout(vittorie);
    // The three lists one under the other, each as wide as the tab: a competition's entry,
    // with its year and "{Attuale}", shows whole.
    auto *ordine = new QGridLayout;
    ordine->addWidget(new QLabel(QStringLiteral("Ordine:"), vittorie), 0, 0);
    ordine->setColumnStretch(2, 1);
    // The three lists are the first, second and third sort key of the victories; labels count from
    // 1, array and object names from 0.
    for (int k = 0; k < 3; ++k) {
        ordine->addWidget(new QLabel(QStringLiteral("%1:").arg(k + 1), vittorie), k, 1);
        cmbOrd[std::size_t(k)] = new QComboBox(vittorie);
        cmbOrd[std::size_t(k)]->setObjectName(QStringLiteral("cmbOrd%1").arg(k));
        ordine->addWidget(cmbOrd[std::size_t(k)], k, 2);
        // `activated` fires on a choice by the user and not on `setCurrentIndex`, so refilling the
        // lists in code does not start a sort through this connection.
        connect(cmbOrd[std::size_t(k)], &QComboBox::activated, this, [this] { OrdinaVittorie(); });
    }
    lv->addLayout(ordine);
    // The order in which grids and tabs are created matters: tab index, `m_griglie` index and
    // `m_daRicaricare` index are the same number, 0 to 3. A tab inserted among them would make
    // `cambioScheda` reload the wrong view.
    m_griglie[0] = THIS_FILE::nuovaGriglia(vittorie, "grdVittorie");
    lv->addWidget(m_griglie[0], 1);
    SSActiveTabs1->addTab(vittorie, QStringLiteral("Vittorie"));
    m_griglie[1] = THIS_FILE::nuovaGriglia(SSActiveTabs1, "grdPiazzamenti");
    SSActiveTabs1->addTab(m_griglie[1], QStringLiteral("Piazzamenti"));
    m_griglie[2] = THIS_FILE::nuovaGriglia(SSActiveTabs1, "grdStorico");
    SSActiveTabs1->addTab(m_griglie[2], QStringLiteral("Storico"));
    m_griglie[3] = THIS_FILE::nuovaGriglia(SSActiveTabs1, "grdDettagliato");
    SSActiveTabs1->addTab(m_griglie[3], QStringLiteral("Dettagliato"));
    // The editing tab comes last, at index 4, which `cambioScheda` ignores because it has no grid
    // to refresh.
    SSActiveTabs1->addTab(creaModifica(), QStringLiteral("<Modifica>"));
    principale->addWidget(SSActiveTabs1, 1);

    auto *colonna = new QVBoxLayout;
    auto *btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    auto *btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    auto *btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    for (QPushButton *b : {btnOk, btnAnnulla, btnHelp})
        colonna->addWidget(b);
    colonna->addSpacing(16);
    const struct
    {
        const char *nome;
        const char *testo;
        int operazione;
    } uscite[] = {{"btnStampa", "Stampa", 1}, {"btnEsporta", "Esporta", 2}, {"btnInvia", "Invia", 3}};
    for (const auto &u : uscite) {
        auto *b = named(new QPushButton(QString::fromLatin1(u.testo), this), u.nome);
        b->setToolTip(QString::fromLatin1(u.testo));
        colonna->addWidget(b);
        // A copy for the lambda to keep: `u` refers to an element of a local array that is gone by
        // the time the button is clicked.
        const int operazione = u.operazione;
        connect(b, &QPushButton::clicked, this, [this, operazione] { OutputAlbo(operazione); });
    }
    colonna->addStretch();
    principale->addLayout(colonna);

    connect(btnOk, &QPushButton::clicked, this, [this] { fine(true); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { fine(false); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ApriGuidaContesto(THIS_FILE::kContestoGuida, m_ambiente.lega.ui()); });
    // Connected after all the tabs are in place, because adding the first tab to a `QTabWidget`
    // already emits `currentChanged`, and no data has been loaded at that point.
    connect(SSActiveTabs1, &QTabWidget::currentChanged, this, &frmAlbodoro::cambioScheda);
    // Column 6 of the detailed grid holds the "+" buttons; a click in it edits the placement of
    // that row.
    connect(m_griglie[3], &grid::GridView::ButtonClicked, this, [this](int colonna, int riga) {
        if (colonna == 6)
            modificaDaDettagliato(riga);
    });
}

// Builds the editing tab with two helpers: `riquadro` makes a titled frame with its list and
// returns the empty button row, `pulsante` adds a guarded command to such a row. The frames for
// competitions and teams come from one loop, the placements' frame is made by hand.
QWidget *frmAlbodoro::creaModifica()
{
    auto *pagina = new QWidget(SSActiveTabs1);
    auto *layout = new QVBoxLayout(pagina);
    // `lista` is a reference to a pointer, so the new combo box is stored straight into the member
    // the caller passes.
    const auto riquadro = [&](int indice, const QString &titolo, const QString &didascalia, QComboBox *&lista,
                              const char *nomeLista) {
        auto *f = new QGroupBox(titolo, pagina);
        f->setObjectName(QStringLiteral("Frame1_%1").arg(indice));
        auto *l = new QVBoxLayout(f);
        auto *etichetta = new QLabel(didascalia, f);
        etichetta->setObjectName(QStringLiteral("Label2_%1").arg(indice));
        etichetta->setWordWrap(true);
        l->addWidget(etichetta);
        lista = named(new QComboBox(f), nomeLista);
        l->addWidget(lista);
        auto *pulsanti = new QHBoxLayout;
        // The stretch precedes the buttons, which pushes them to the right edge of the frame.
        pulsanti->addStretch();
        l->addLayout(pulsanti);
        layout->addWidget(f);
        return pulsanti;
    };
    // Wraps each command of this tab in the same way: hourglass while it runs, exceptions handed
    // to the league's handler, then a check of the transaction level.
    const auto pulsante = [this](QHBoxLayout *riga, const char *nome, const QString &testo, const QString &suggerimento,
                                 std::function<void()> azione) {
        auto *b = named(new QPushButton(testo, this), nome);
        b->setToolTip(suggerimento);
        riga->addWidget(b);
        // `azione` is captured by value, since the parameter ends with this call while the button
        // keeps the lambda.
        connect(b, &QPushButton::clicked, this, [this, azione] {
            ui::Ui &ui = m_ambiente.lega.ui();
            MouseInAttesa attesa(ui);
            try {
                azione();
            } catch (const std::exception &e) {
                m_ambiente.lega.GestisciEccezione(e, QStringLiteral("frmAlbodoro"));
            }
            // Stands after the catch so that it runs whether the command succeeded or threw:
            // either way an inner level may have failed, and then the whole level must be undone
            // before the next command.
            controllaLivello();
        });
        return b;
    };

    // The competitions' and the teams' frames hold the same six commands.
    struct Voce
    {
        const char *nome;
        const char *testo;
        const char *suggerimento;
    };
    // The first index is 0 for competitions and 1 for teams. The order of the six columns must
    // match `azioni` below, and positions 1, 2 and 3 must remain delete, edit and associate,
    // because those buttons are picked by number.
    const Voce voci[2][6] = {
        {{"btnCompAdd", "Aggiungi", "Aggiunge una Competizione"},
         {"btnCompRim", "Elimina", "Elimina la Competizione selezionata"},
         {"btnCompMod", "Modifica", "Modifica la Competizione selezionata"},
         {"btnCompAssocia", "Associa", "Associa le Competizioni storiche a quelle della Lega corrente"},
         {"btnCompCopia", "Copia", "Copia le Competizioni dalla Lega corrente"},
         {"btnCompImporta", "Importa", "Importa da un'altra Lega le Competizioni"}},
        {{"btnSqAdd", "Aggiungi", "Aggiunge una Fantasquadra"},
         {"btnSqRim", "Elimina", "Elimina la Fantasquadra selezionata"},
         {"btnSqMod", "Modifica", "Modifica la Fantasquadra selezionata"},
         {"btnSqAssocia", "Associa", "Associa le Fantasquadre storiche a quelle della Lega corrente"},
         {"btnSqCopia", "Copia", "Copia le Fantasquadre dalla Lega corrente"},
         {"btnSqImporta", "Importa", "Importa le Fantasquadre da un'altra Lega"}}};
    const QString titoli[2] = {QStringLiteral("Competizioni "), QStringLiteral("Fantasquadre ")};
    const QString didascalie[2] = {QStringLiteral("Gestione delle Competizioni attuali o storiche."),
                                   QStringLiteral("Gestione delle Fantasquadre attuali o storiche.")};
    for (int k = 0; k < 2; ++k) {
        const bool competizione = k == 0;
        // Both branches of the conditional are members of the same type, so it yields the member
        // itself and `riquadro` can write the new list into it.
        QHBoxLayout *riga =
            riquadro(k, titoli[k], didascalie[k], competizione ? cmbComp : cmbSq, competizione ? "cmbComp" : "cmbSq");
        // One set of actions serves both frames: `competizione` is captured by value and tells
        // each command which kind of record to work on.
        const std::function<void()> azioni[6] = {
            [this, competizione] { aggiungiNome(competizione); }, [this, competizione] { rimuovi(competizione); },
            [this, competizione] { modificaNome(competizione); }, [this, competizione] { associa(competizione); },
            [this, competizione] { copia(competizione); },
            [this, competizione] { competizione ? importaCompetizioni() : importaFantasquadre(); }};
        // The delete, edit and associate buttons are kept in members because they are switched off
        // when their list is empty. Add, copy and import need no selected entry and are not kept.
        QPushButton *pulsanti[6];
        for (int i = 0; i < 6; ++i)
            pulsanti[i] = pulsante(riga, voci[k][i].nome, QString::fromUtf8(voci[k][i].testo),
                                   QString::fromUtf8(voci[k][i].suggerimento), azioni[i]);
        (competizione ? btnCompRim : btnSqRim) = pulsanti[1];
        (competizione ? btnCompMod : btnSqMod) = pulsanti[2];
        (competizione ? btnCompAssocia : btnSqAssocia) = pulsanti[3];
    }

    QHBoxLayout *pia = riquadro(
        2, QStringLiteral("Piazzamenti "),
        QStringLiteral("Gestione dei piazzamenti delle Fantasquadre nelle Competizioni (Fantasq.:Compet. [Stag.:Anno] -> Piaz.)"),
        cmbPia, "cmbPia");
    // An empty optional asks `piazzamento` for a new entry; the edit button passes the existing
    // one.
    btnPiaAdd = pulsante(pia, "btnPiaAdd", QStringLiteral("Aggiungi"), QStringLiteral("Aggiunge un piazzamento"),
                         [this] { piazzamento(std::nullopt); });
    btnPiaRim = pulsante(pia, "btnPiaRim", QStringLiteral("Elimina"), QStringLiteral("Elimina il piazzamento selezionato"),
                         [this] { rimuoviPiazzamento(); });
    btnPiaMod = pulsante(pia, "btnPiaMod", QStringLiteral("Modifica"), QStringLiteral("Modifica il piazzamento selezionato"),
                         [this] {
                             // The index is checked against `m_chiavi`, not the combo box, because
                             // the key is taken from there; with nothing selected the index is -1
                             // and the command does nothing.
                             const int i = cmbPia->currentIndex();
                             if (i < 0 || i >= m_chiavi.size())
                                 return;
                             // A copy, so that reading the record again does not alter the key
                             // kept for the list.
                             cAlboPosizione p = m_chiavi[i];
                             LeggiAlboPosizione(m_ambiente.lega, p);
                             piazzamento(p);
                         });
    pulsante(pia, "btnPiaImporta", QStringLiteral("Importa"), QStringLiteral("Importa i piazzamenti da un'altra Lega"),
             [this] { importaPiazzamenti(); });
    layout->addStretch();
    return pagina;
}

// The edit dialogs are shown with the same `m_ambiente.mostra` that the selection boxes receive,
// so one setting governs how every modal box of this window appears.
void frmAlbodoro::mostra(QDialog &dialogo)
{
    MostraModale(dialogo, m_ambiente.mostra);
}

// Ends the window for both buttons. The level is closed first and its flag cleared, so the
// destructor does not undo it a second time.
void frmAlbodoro::fine(bool conferma)
{
    LeagueDb &db = m_ambiente.lega;
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(db.ui());
    if (m_livelloAperto) {
        if (conferma)
            db.ConfermaTransazione();
        else
            db.AnnullaTransazione();
        m_livelloAperto = false;
    }
    hide();
    // Used for Annulla too, because `reject` is overridden to do nothing. The dialog's result code
    // therefore does not tell the caller which button was pressed.
    accept();
}

void frmAlbodoro::closeEvent(QCloseEvent *evento)
{
    // OK and Annulla are the only ways out.
    evento->ignore();
}

// `QDialog` calls this on Esc; the empty body keeps the window open, so a key press cannot leave
// without choosing what happens to the changes.
void frmAlbodoro::reject() {}

// Called after each command. When an inner level has failed, the outer one cannot be kept in part,
// so all changes made since it was opened are dropped, earlier successful ones included.
void frmAlbodoro::controllaLivello()
{
    LeagueDb &db = m_ambiente.lega;
    if (!m_livelloAperto || !db.LivelloInternoFallito())
        return;
    db.AnnullaTransazione();
    // The new level must be open before the user goes on: later commands write inside it and
    // `fine` closes it. `m_livelloAperto` stays true throughout, since one level simply replaces
    // the other.
    db.IniziaTransazione();
    db.ui().exclamation(THIS_FILE::kAnnullate);
    // Lists and grids still show the undone changes, so all of them are read again.
    caricaTutto();
}

// The lists come before the grids because `CaricaVittorie` sorts by the entries chosen in
// `cmbOrd`. Once every grid is fresh no flag is left set, and switching tabs costs no further
// reading.
void frmAlbodoro::caricaTutto()
{
    CaricaListaCompetizioniAlbo();
    CaricaListaFantasquadreAlbo();
    CaricaListaPiazzamentiAlbo();
    CaricaVittorie();
    CaricaDettagliato();
    CaricaPiazzamenti();
    CaricaStorico();
    m_daRicaricare = {};
}

// Marks the four grids stale without computing them. Commands on the editing tab run while no grid
// is in view, so several edits in a row cost one recomputation per grid, made when its tab is
// opened.
void frmAlbodoro::InvalidaViste() { m_daRicaricare = {true, true, true, true}; }

// Recomputes a grid only if it is stale. After an edit all four flags are set; opening Storico
// (index 2) reloads that grid and clears its flag, while the other three stay set until their own
// tabs are opened.
void frmAlbodoro::cambioScheda(int indice)
{
    if (indice < 0 || indice > 3)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    if (m_daRicaricare[std::size_t(indice)]) {
        switch (indice) {
        case 0: CaricaVittorie(); break;
        case 1: CaricaPiazzamenti(); break;
        case 2: CaricaStorico(); break;
        default: CaricaDettagliato(); break;
        }
    }
    // Cleared after the load, so a view whose loading throws remains marked and is tried again on
    // the next visit.
    m_daRicaricare[std::size_t(indice)] = false;
}

// ---------------------------------------------------------------- views

void frmAlbodoro::scriviSquadra(grid::Grid &g, int riga, const cAlboFantasquadra &s)
{
    // Selects the team's cell as well as formatting it; the colours and the bold below go to that
    // cell.
    THIS_FILE::formato(g, 1, riga, grid::CellType::StaticText, grid::AlignLeft);
    g.setForeColor(THIS_FILE::kBluAlbo);
    // `IDAttuale` is 0 for a team not tied to a current one, which is also the value `associa`
    // stores when the user chooses no association.
    g.setBackColor(s.IDAttuale != 0 ? THIS_FILE::kGiallo : THIS_FILE::kGialloChiaro);
    g.setFontBold(s.IDAttuale != 0);
    g.SetText(1, riga, s.Nome.trimmed());
}

// Colours every column of the row, then writes the title in the first. `colonne` is how many cells
// the title spans: the detailed view passes 6 although it has 10 columns, because the last four
// are hidden.
void frmAlbodoro::intestazioneBlocco(grid::Grid &g, int riga, const QString &titolo, int colonne)
{
    for (int c = 1; c <= g.MaxCols(); ++c) {
        THIS_FILE::formato(g, c, riga, grid::CellType::StaticText, grid::AlignLeft);
        g.setBackColor(THIS_FILE::kBluAlbo);
        g.setForeColor(THIS_FILE::kBiancoAlbo);
    }
    // The loop leaves the last column selected, so the first cell is selected again; otherwise the
    // larger font would go to the wrong cell.
    g.setCol(1);
    g.setRow(riga);
    g.setFontSize(10);
    g.SetText(1, riga, titolo);
    // The title takes the whole row, which its narrow first cell could not show.
    g.AddCellSpan(1, riga, colonne, 1);
}

void frmAlbodoro::bloccoDiStampa(grid::Grid &g, int riga, int righe)
{
    // A printed page keeps a block whole, or repeats its header row where it goes on: no
    // placing prints away from the competition it belongs to.
    g.AddPrintBlock(1, riga, g.MaxCols(), righe);
}

// Reads the data, computes the counts and sizes the grid, leaving the rows to `OrdinaVittorie`.
// Data and counts are kept in members so that a change of sort key needs no new reading of the
// archive.
void frmAlbodoro::CaricaVittorie()
{
    grid::Grid &g = griglia(1)->grid();
    g.setReDraw(false);
    m_dati = LeggiDatiAlbo(m_ambiente.lega);
    m_vittorie = CalcolaVittorie(m_dati);
    g.setMaxRows(0);
    // Column 1 is the team and competition `c` goes in column `c + 2`: three competitions give
    // four columns, 2 to 4 for the counts.
    g.setMaxCols(int(m_dati.competizioni.size()) + 1);
    g.setMaxRows(int(m_dati.squadre.size()));
    g.SetText(1, 0, QStringLiteral("Squadra"));
    g.setColWidth(1, 16);
    for (int c = 0; c < m_dati.competizioni.size(); ++c) {
        const QString nome = m_dati.competizioni[c].Nome.trimmed();
        g.SetText(c + 2, 0, nome);
        // As wide as the name plus one character, with a floor for short names: "Coppa" gives 6, a
        // name of two letters gives 4 + 1 = 5.
        g.setColWidth(c + 2, std::max<qsizetype>(nome.size(), 4) + 1);
    }
    OrdinaVittorie();
    g.setReDraw(true);
}

// Sorts the counts already in memory and rewrites every row. It runs when a sort list is used,
// when the competitions are reloaded and at the end of `CaricaVittorie`.
void frmAlbodoro::OrdinaVittorie()
{
    // The keys are positions in the sort lists, not competition IDs. An empty list adds no key.
    QList<int> chiavi;
    for (QComboBox *lista : cmbOrd)
        if (lista->count() > 0)
            chiavi << lista->currentIndex();
    // The qualification is needed: inside the class the plain name finds this method and hides the
    // free function that does the sorting.
    qvr::OrdinaVittorie(m_vittorie, chiavi);
    grid::Grid &g = griglia(1)->grid();
    g.setReDraw(false);
    for (int r = 1; r <= m_vittorie.righe.size(); ++r) {
        // `righe` holds team indexes in display order, and names and counts are looked up through
        // it. With `righe` = 2, 0, 1 the first grid row shows team 2 with `conteggi[2]`; the sort
        // itself moves neither teams nor counts.
        const int s = m_vittorie.righe[r - 1];
        scriviSquadra(g, r, m_dati.squadre[s]);
        for (int c = 0; c < m_dati.competizioni.size(); ++c) {
            THIS_FILE::formato(g, c + 2, r, grid::CellType::Integer, grid::AlignCenter);
            const int n = m_vittorie.conteggi[s][c];
            // Zero counts show blank.
            g.SetText(c + 2, r, n > 0 ? QString::number(n) : QString());
        }
    }
    g.setReDraw(true);
}

// Fills a grid of teams by competitions with ready-made texts from `CalcolaPiazzamenti`, and
// measures each text on the way so that the column widths can be set at the end.
void frmAlbodoro::CaricaPiazzamenti()
{
    grid::Grid &g = griglia(2)->grid();
    g.setReDraw(false);
    const DatiAlbo d = LeggiDatiAlbo(m_ambiente.lega);
    const QList<QStringList> celle = CalcolaPiazzamenti(d);
    g.setMaxRows(0);
    g.setMaxCols(int(d.competizioni.size()) + 1);
    g.setMaxRows(int(d.squadre.size()));
    g.SetText(1, 0, QStringLiteral("Squadra"));
    // Entry 0 is the team column and entry `c + 1` belongs to competition `c`, which is grid
    // column `c + 2`. It starts from the header's length, so a column cannot end up narrower than
    // its title.
    QList<int> larghezze{int(QStringLiteral("Squadra").size())};
    for (int c = 0; c < d.competizioni.size(); ++c) {
        g.SetText(c + 2, 0, d.competizioni[c].Nome.trimmed());
        larghezze << int(d.competizioni[c].Nome.trimmed().size());
    }
    for (int s = 0; s < d.squadre.size(); ++s) {
        scriviSquadra(g, s + 1, d.squadre[s]);
        larghezze[0] = std::max(larghezze[0], int(d.squadre[s].Nome.trimmed().size()));
        for (int c = 0; c < d.competizioni.size(); ++c) {
            THIS_FILE::formato(g, c + 2, s + 1, grid::CellType::StaticText, grid::AlignCenter);
            g.SetText(c + 2, s + 1, celle[s][c]);
            larghezze[c + 1] = std::max(larghezze[c + 1], int(celle[s][c].size()));
        }
    }
    // One character of margin is added: a column with a five-letter name and a longest cell of
    // nine characters becomes 10 wide.
    for (int c = 0; c < larghezze.size(); ++c)
        g.setColWidth(c + 1, larghezze[c] + 1);
    g.setReDraw(true);
}

// Puts one block per competition under the other, each with a title row and a row for every team,
// and one column per year.
void frmAlbodoro::CaricaStorico()
{
    grid::Grid &g = griglia(3)->grid();
    g.setReDraw(false);
    const DatiAlbo d = LeggiDatiAlbo(m_ambiente.lega);
    const QList<BloccoStorico> blocchi = CalcolaStorico(d);
    g.setMaxRows(0);
    g.setMaxCols(int(d.anni.size()) + 1);
    g.SetText(1, 0, QStringLiteral("Squadra"));
    g.setColWidth(1, 16);
    for (int a = 0; a < d.anni.size(); ++a)
        g.SetText(a + 2, 0, QString::number(d.anni[a]));
    // The last row used so far. With 8 teams the first title is on row 1 and its teams on rows 2
    // to 9, `ultima` becomes 9, and the next title goes on row 10.
    int ultima = 0;
    for (const BloccoStorico &b : blocchi) {
        // The grid grows block by block, and must do so before the block's cells are written.
        g.setMaxRows(ultima + int(d.squadre.size()) + 1);
        intestazioneBlocco(g, ultima + 1, d.competizioni[b.competizione].Nome.trimmed(), g.MaxCols());
        for (int s = 0; s < d.squadre.size(); ++s) {
            const int r = ultima + 2 + s;
            scriviSquadra(g, r, d.squadre[s]);
            for (int a = 0; a < d.anni.size(); ++a) {
                THIS_FILE::formato(g, a + 2, r, grid::CellType::StaticText, grid::AlignCenter);
                // No value for that team and year leaves the cell blank, so a missing placement is
                // not shown as a zero.
                const auto &p = b.posizioni[s][a];
                g.SetText(a + 2, r, p ? QString::number(*p) : QString());
            }
        }
        // The count includes the title row, so that title and teams form one print block.
        bloccoDiStampa(g, ultima + 1, int(d.squadre.size()) + 1);
        ultima += int(d.squadre.size()) + 1;
    }
    g.setReDraw(true);
}

// Lists every placement with its details, grouped under titles. Besides the six visible columns
// each row carries its own key in hidden ones, which `modificaDaDettagliato` reads back when the
// row's button is pressed.
void frmAlbodoro::CaricaDettagliato()
{
    grid::Grid &g = griglia(4)->grid();
    g.setReDraw(false);
    const DatiAlbo d = LeggiDatiAlbo(m_ambiente.lega);
    const QList<BloccoDettagliato> blocchi = CalcolaDettagliato(d);
    g.setMaxRows(0);
    g.setMaxCols(10);
    const struct
    {
        const char *testo;
        double larghezza;
    } colonne[] = {{"Squadra", 15.2}, {"Pos", 4.58}, {"Punti", 5.2}, {"Presidente", 9.66}, {"Note", 12.7}, {" ", 2.8}};
    for (int c = 0; c < 6; ++c) {
        g.SetText(c + 1, 0, QString::fromLatin1(colonne[c].testo));
        g.setColWidth(c + 1, colonne[c].larghezza);
    }
    // Columns 7 to 10 are data for the code, not for the reader: competition, team, year and
    // season of the row's placement.
    for (int c = 7; c <= 10; ++c) {
        g.setCol(c);
        g.setColHidden(true);
    }
    // Blocks differ in length here: one with 3 placements takes rows 1 to 4, title included, and
    // the next title goes on row 5.
    int ultima = 0;
    for (const BloccoDettagliato &b : blocchi) {
        g.setMaxRows(ultima + int(b.righe.size()) + 1);
        intestazioneBlocco(g, ultima + 1, b.titolo, 6);
        for (int k = 0; k < b.righe.size(); ++k) {
            const RigaDettagliato &riga = b.righe[k];
            const int r = ultima + 2 + k;
            scriviSquadra(g, r, d.squadre[riga.squadra]);
            THIS_FILE::formato(g, 2, r, grid::CellType::StaticText, grid::AlignCenter);
            g.setFontBold(true);
            g.SetText(2, r, QString::number(riga.posizione.Posizione));
            THIS_FILE::formato(g, 3, r, grid::CellType::StaticText, grid::AlignCenter);
            // Up to 15 significant digits without trailing zeros: 66 shows as "66" and 72.5 as
            // "72.5". `QString::number` always writes a point, so it is then replaced by the
            // user's decimal symbol, giving "72,5" where that is a comma.
            QString punti = QString::number(riga.posizione.Punti, 'g', 15);
            punti.replace(QLatin1Char('.'), locale::decimalSymbol());
            g.SetText(3, r, punti);
            THIS_FILE::formato(g, 4, r, grid::CellType::StaticText, grid::AlignLeft);
            g.SetText(4, r, riga.posizione.Presidente);
            THIS_FILE::formato(g, 5, r, grid::CellType::StaticText, grid::AlignLeft);
            g.SetText(5, r, riga.posizione.Note);
            THIS_FILE::formato(g, 6, r, grid::CellType::Button, grid::AlignCenter);
            g.setTypeButtonText(QStringLiteral("+"));
            // These four values together identify a placement. Title rows leave them empty, and
            // that is how a title is told from a placement when a row number comes back.
            g.SetText(7, r, QString::number(riga.posizione.IDCompetizione));
            g.SetText(8, r, QString::number(riga.posizione.IDFantasquadra));
            g.SetText(9, r, QString::number(riga.posizione.Anno));
            g.SetText(10, r, QString::number(riga.posizione.Stagione));
        }
        bloccoDiStampa(g, ultima + 1, int(b.righe.size()) + 1);
        ultima += int(b.righe.size()) + 1;
    }
    g.setReDraw(true);
}

// ---------------------------------------------------------------- lists

void frmAlbodoro::CaricaListaCompetizioniAlbo(std::optional<qint32> id)
{
    // Fills the competitions' list and the three sort lists from the same records, so an entry has
    // the same position in all four. With `id` that competition is selected; without it, or if it
    // is no longer there, the first one is.
    QList<cAlboCompetizione> lista;
    ListaAlboCompetizioni(m_ambiente.lega, lista);
    cmbComp->clear();
    for (QComboBox *o : cmbOrd)
        o->clear();
    for (const cAlboCompetizione &c : std::as_const(lista)) {
        const QString testo = TestoVoceCompetizioneAlbo(c);
        cmbComp->addItem(testo, c.ID);
        for (QComboBox *o : cmbOrd)
            o->addItem(testo, c.ID);
    }
    if (cmbComp->count() > 0) {
        cmbComp->setCurrentIndex(0);
        if (id)
            for (int i = 0; i < cmbComp->count(); ++i)
                if (cmbComp->itemData(i).toInt() == *id)
                    cmbComp->setCurrentIndex(i);
        // The sort keys return to the first three competitions, whatever was chosen before. With
        // two competitions the lists get 0, 1 and 0: the third has no entry of its own and falls
        // back to the first.
        for (int k = 0; k < 3; ++k)
            cmbOrd[std::size_t(k)]->setCurrentIndex(cmbOrd[std::size_t(k)]->count() > k ? k : 0);
    }
    const bool ci = cmbComp->count() > 0;
    AbilitaPulsante(btnCompRim, ci);
    AbilitaPulsante(btnCompMod, ci);
    AbilitaPulsante(btnCompAssocia, ci);
    // A placement needs both a competition and a team. On the first load the teams are not read
    // yet, so the button stays off here until `CaricaListaFantasquadreAlbo` applies the same rule.
    AbilitaPulsante(btnPiaAdd, ci && cmbSq->count() > 0);
    OrdinaVittorie();
}

// Works as the competitions' list does: reselects `id` if it is found, otherwise the first team,
// and switches the buttons that need a selected team.
void frmAlbodoro::CaricaListaFantasquadreAlbo(std::optional<qint32> id)
{
    QList<cAlboFantasquadra> lista;
    ListaAlboFantasquadre(m_ambiente.lega, lista);
    cmbSq->clear();
    for (const cAlboFantasquadra &s : std::as_const(lista))
        cmbSq->addItem(TestoVoceFantasquadraAlbo(s), s.ID);
    if (cmbSq->count() > 0) {
        cmbSq->setCurrentIndex(0);
        if (id)
            for (int i = 0; i < cmbSq->count(); ++i)
                if (cmbSq->itemData(i).toInt() == *id)
                    cmbSq->setCurrentIndex(i);
    }
    const bool ci = cmbSq->count() > 0;
    AbilitaPulsante(btnSqRim, ci);
    AbilitaPulsante(btnSqMod, ci);
    AbilitaPulsante(btnSqAssocia, ci);
    AbilitaPulsante(btnPiaAdd, ci && cmbComp->count() > 0);
}

// Fills the list and `m_chiavi` side by side: entry `i` of one is entry `i` of the other. Edit and
// delete look the key up by position, so both must be cleared and filled together.
void frmAlbodoro::CaricaListaPiazzamentiAlbo(const std::optional<cAlboPosizione> &chiave)
{
    LeagueDb &db = m_ambiente.lega;
    QList<cAlboPosizione> lista;
    ListaAlboPosizioni(db, lista);
    cmbPia->clear();
    m_chiavi.clear();
    for (const cAlboPosizione &p : std::as_const(lista)) {
        // A placement holds only the IDs of its team and competition, so both names are read to
        // compose the entry's text.
        cAlboFantasquadra s;
        s.ID = p.IDFantasquadra;
        LeggiAlboFantasquadra(db, s);
        cAlboCompetizione c;
        c.ID = p.IDCompetizione;
        LeggiAlboCompetizione(db, c);
        cmbPia->addItem(TestoVocePiazzamentoAlbo(s.Nome, c.Nome, p), p.IDCompetizione);
        m_chiavi << p;
    }
    if (cmbPia->count() > 0) {
        cmbPia->setCurrentIndex(0);
        if (chiave)
            for (int i = 0; i < m_chiavi.size(); ++i) {
                const cAlboPosizione &k = m_chiavi[i];
                // All four parts are compared, because a team can have several placements in one
                // competition, in other years or seasons.
                if (k.IDCompetizione == chiave->IDCompetizione && k.IDFantasquadra == chiave->IDFantasquadra &&
                    k.Anno == chiave->Anno && k.Stagione == chiave->Stagione)
                    cmbPia->setCurrentIndex(i);
            }
    }
    AbilitaPulsante(btnPiaRim, cmbPia->count() > 0);
    AbilitaPulsante(btnPiaMod, cmbPia->count() > 0);
}

// ---------------------------------------------------------------- commands

void frmAlbodoro::aggiungiNome(bool competizione)
{
    // Adds a competition or a team with the same dialog, whose title and year label are changed
    // for a team.
    LeagueDb &db = m_ambiente.lega;
    frmAlboComp d(m_ambiente.posizioni, db.ui(), this);
    d.txtNome()->setText(competizione ? QStringLiteral("Nome della Competizione") : QStringLiteral("Nome della Fantasquadra"));
    // Selects the whole suggested text, so that typing replaces it; `QLineEdit` cuts the length of
    // 100 down to what is there.
    d.txtNome()->setSelection(0, 100);
    d.txtIniziata()->setText(QString::number(AnnoPredefinitoAlbo(db)));
    if (!competizione) {
        d.setWindowTitle(QStringLiteral("Fantasquadra"));
        d.etichettaAnno()->setText(QStringLiteral("Primo anno:"));
    }
    mostra(d);
    if (!d.confermato())
        return;
    const QString nome = d.txtNome()->text().trimmed();
    // `toShort` gives 0 for text that is not a number or does not fit in 16 bits.
    const qint16 anno = d.txtIniziata()->text().trimmed().toShort();
    if (competizione) {
        cAlboCompetizione c;
        c.Nome = nome;
        c.IniziataNel = anno;
        // The list is reloaded only when the insertion reports success, and the new record's ID is
        // then used to select it.
        if (AggiungiAlboCompetizione(db, c))
            CaricaListaCompetizioniAlbo(c.ID);
    } else {
        cAlboFantasquadra s;
        s.Nome = nome;
        s.IniziataNel = anno;
        if (AggiungiAlboFantasquadra(db, s))
            CaricaListaFantasquadreAlbo(s.ID);
    }
    InvalidaViste();
}

// Reads the whole record before showing the dialog and changes just name and year in it, so that
// the other fields, such as `IDAttuale`, go back into the archive as they were.
void frmAlbodoro::modificaNome(bool competizione)
{
    LeagueDb &db = m_ambiente.lega;
    QComboBox *lista = competizione ? cmbComp : cmbSq;
    if (lista->currentIndex() < 0)
        return;
    const qint32 id = lista->currentData().toInt();
    // Both records are declared but only the one that `competizione` selects is read and written;
    // the other stays empty.
    cAlboCompetizione c;
    c.ID = id;
    cAlboFantasquadra s;
    s.ID = id;
    if (competizione)
        LeggiAlboCompetizione(db, c);
    else
        LeggiAlboFantasquadra(db, s);
    frmAlboComp d(m_ambiente.posizioni, db.ui(), this);
    d.txtNome()->setText(competizione ? c.Nome : s.Nome);
    d.txtNome()->setSelection(0, 100);
    d.txtIniziata()->setText(QString::number(competizione ? c.IniziataNel : s.IniziataNel));
    if (!competizione) {
        d.setWindowTitle(QStringLiteral("Fantasquadra"));
        d.etichettaAnno()->setText(QStringLiteral("Primo anno:"));
    }
    mostra(d);
    if (!d.confermato())
        return;
    const QString nome = d.txtNome()->text().trimmed();
    const qint16 anno = d.txtIniziata()->text().trimmed().toShort();
    if (competizione) {
        c.Nome = nome;
        c.IniziataNel = anno;
        if (AggiornaAlboCompetizione(db, c))
            CaricaListaCompetizioniAlbo(id);
    } else {
        s.Nome = nome;
        s.IniziataNel = anno;
        if (AggiornaAlboFantasquadra(db, s))
            CaricaListaFantasquadreAlbo(id);
    }
    InvalidaViste();
}

// Asks first, since the record's placements go with it. That is also why the placements' list is
// reloaded after the list of names.
void frmAlbodoro::rimuovi(bool competizione)
{
    LeagueDb &db = m_ambiente.lega;
    QComboBox *lista = competizione ? cmbComp : cmbSq;
    if (lista->currentIndex() < 0)
        return;
    const QString domanda =
        (competizione ? QStringLiteral("Sei sicuro di voler eliminare la Competizione ")
                      : QStringLiteral("Sei sicuro di voler eliminare la Fantasquadra ")) +
        lista->currentText() + QStringLiteral("? Verranno eliminati anche tutti i piazzamenti associati.");
    // Answering no leaves the archive, the lists and the views untouched.
    if (!db.ui().askYesNo(domanda))
        return;
    const qint32 id = lista->currentData().toInt();
    if (competizione) {
        EliminaAlboCompetizioneConPosizioni(db, id);
        CaricaListaCompetizioniAlbo();
    } else {
        EliminaAlboFantasquadraConPosizioni(db, id);
        CaricaListaFantasquadreAlbo();
    }
    CaricaListaPiazzamentiAlbo();
    InvalidaViste();
}

// Copies the names of the open league into the roll with the default year, then reloads the
// affected lists, which goes back to their first entry.
void frmAlbodoro::copia(bool competizione)
{
    LeagueDb &db = m_ambiente.lega;
    if (competizione) {
        CopiaCompetizioniDallaLega(db, AnnoPredefinitoAlbo(db));
        CaricaListaCompetizioniAlbo();
    } else {
        CopiaFantasquadreDallaLega(db, AnnoPredefinitoAlbo(db));
        CaricaListaFantasquadreAlbo();
    }
    CaricaListaPiazzamentiAlbo();
    InvalidaViste();
}

// Ties a historical name to one of the league's current ones, or removes the tie. The current
// names are offered with their IDs, and the chosen ID is stored in `IDAttuale`.
void frmAlbodoro::associa(bool competizione)
{
    LeagueDb &db = m_ambiente.lega;
    QComboBox *lista = competizione ? cmbComp : cmbSq;
    if (lista->currentIndex() < 0)
        return;
    const qint32 id = lista->currentData().toInt();
    // The box's buttons leave the hourglass on when they close it: it goes when this ends.
    MouseInAttesa attesa(db.ui());
    DomandaSelezione domanda;
    domanda.richiesta = competizione ? QStringLiteral("Associa la Competizione storica ad una Competizione corrente.")
                                     : QStringLiteral("Associa la Fantasquadra storica ad una Fantasquadra corrente.");
    domanda.nonAssociare = true;
    cAlboCompetizione c;
    c.ID = id;
    cAlboFantasquadra s;
    s.ID = id;
    qint32 attuale = 0;
    if (competizione) {
        QList<cCompetizione> correnti;
        ListaCompetizioni(db, correnti);
        for (const cCompetizione &x : std::as_const(correnti))
            domanda.voci.append({x.Nome, x.ID});
        // Read in full because the same record is written back below with one field changed.
        LeggiAlboCompetizione(db, c);
        attuale = c.IDAttuale;
    } else {
        for (const cFantasquadra &x : FantasquadreDellaLega(db))
            domanda.voci.append({x.Nome, x.ID});
        LeggiAlboFantasquadra(db, s);
        attuale = s.IDAttuale;
    }
    // 0 means no tie, so nothing is preselected in that case.
    if (attuale != 0)
        domanda.preselezionata = attuale;
    const SceltaSelezione scelta = Seleziona(m_ambiente.posizioni, db.ui(), this, domanda, m_ambiente.mostra);
    if (scelta.esito == SceltaSelezione::Annullata)
        return;
    // Choosing no association stores 0 and removes an existing tie, whereas cancelling has already
    // returned without writing.
    const qint32 nuovo = scelta.esito == SceltaSelezione::NonAssociare ? 0 : scelta.valore;
    if (competizione) {
        c.IDAttuale = nuovo;
        if (AggiornaAlboCompetizione(db, c))
            CaricaListaCompetizioniAlbo(id);
    } else {
        s.IDAttuale = nuovo;
        if (AggiornaAlboFantasquadra(db, s))
            CaricaListaFantasquadreAlbo(id);
    }
    CaricaListaPiazzamentiAlbo();
    InvalidaViste();
}

// Adds a placement when `vecchio` is empty and edits that one otherwise. The result says whether
// the dialog was confirmed, which `modificaDaDettagliato` uses to decide on a reload.
bool frmAlbodoro::piazzamento(std::optional<cAlboPosizione> vecchio)
{
    LeagueDb &db = m_ambiente.lega;
    frmAlboPia d(m_ambiente.posizioni, db.ui(), this);
    // The dialog's lists are copied from this window's with the IDs as item data, so the choice is
    // read back by ID and not by position or text.
    for (int i = 0; i < cmbComp->count(); ++i)
        d.cmbComp()->addItem(cmbComp->itemText(i), cmbComp->itemData(i));
    for (int i = 0; i < cmbSq->count(); ++i)
        d.cmbSq()->addItem(cmbSq->itemText(i), cmbSq->itemData(i));
    // The first entry is the default; -1 means no selection for an empty list.
    d.cmbComp()->setCurrentIndex(d.cmbComp()->count() > 0 ? 0 : -1);
    d.cmbSq()->setCurrentIndex(d.cmbSq()->count() > 0 ? 0 : -1);
    if (vecchio) {
        for (int i = 0; i < d.cmbComp()->count(); ++i)
            if (d.cmbComp()->itemData(i).toInt() == vecchio->IDCompetizione)
                d.cmbComp()->setCurrentIndex(i);
        for (int i = 0; i < d.cmbSq()->count(); ++i)
            if (d.cmbSq()->itemData(i).toInt() == vecchio->IDFantasquadra)
                d.cmbSq()->setCurrentIndex(i);
        d.txtAnno()->setText(QString::number(vecchio->Anno));
        d.txtStagione()->setText(QString::number(vecchio->Stagione));
        d.txtPia()->setText(QString::number(vecchio->Posizione));
        // Written as in the detailed view, with the user's decimal symbol, so 72.5 appears as
        // "72,5" where the symbol is a comma.
        QString punti = QString::number(vecchio->Punti, 'g', 15);
        punti.replace(QLatin1Char('.'), locale::decimalSymbol());
        d.txtPunti()->setText(punti);
        d.txtPres()->setText(vecchio->Presidente.trimmed());
        d.txtNote()->setText(vecchio->Note.trimmed());
    }
    mostra(d);
    if (!d.confermato())
        return false;
    cAlboPosizione nuovo;
    nuovo.IDCompetizione = d.cmbComp()->currentData().toInt();
    nuovo.IDFantasquadra = d.cmbSq()->currentData().toInt();
    nuovo.Anno = d.txtAnno()->text().trimmed().toShort();
    nuovo.Stagione = d.txtStagione()->text().trimmed().toShort();
    nuovo.Posizione = d.txtPia()->text().trimmed().toShort();
    nuovo.Punti = StrToDbl(d.txtPunti()->text());
    nuovo.Presidente = d.txtPres()->text().trimmed();
    nuovo.Note = d.txtNote()->text().trimmed();
    // Old and new are both passed because the dialog can change competition, team, year or season,
    // the very fields that identify the record.
    ScriviPiazzamento(db, vecchio, nuovo);
    // Reselects the placement by its new key, as the old one may no longer exist.
    CaricaListaPiazzamentiAlbo(nuovo);
    InvalidaViste();
    return true;
}

// Deletes the placement whose key stands at the selected position, after asking. The lists of
// names are not touched by this, so only the placements are reloaded.
void frmAlbodoro::rimuoviPiazzamento()
{
    LeagueDb &db = m_ambiente.lega;
    const int i = cmbPia->currentIndex();
    if (i < 0 || i >= m_chiavi.size())
        return;
    if (!db.ui().askYesNo(QStringLiteral("Sei sicuro di voler eliminare questo piazzamento?")))
        return;
    EliminaAlboPosizione(db, m_chiavi[i]);
    CaricaListaPiazzamentiAlbo();
    InvalidaViste();
}

// Edits the placement of a row in the detailed grid. This path does not pass through `pulsante`,
// so it sets its own hourglass and checks the transaction level itself.
void frmAlbodoro::modificaDaDettagliato(int riga)
{
    grid::Grid &g = griglia(4)->grid();
    // Title rows have an empty column 7 and are ignored, as are row numbers outside the grid.
    if (riga < 1 || riga > g.MaxRows() || g.GetText(7, riga).isEmpty())
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    cAlboPosizione p;
    p.IDCompetizione = g.GetText(7, riga).toInt();
    p.IDFantasquadra = g.GetText(8, riga).toInt();
    p.Anno = g.GetText(9, riga).toShort();
    p.Stagione = g.GetText(10, riga).toShort();
    // The grid supplies the key alone; points, president and notes are read from the archive.
    LeggiAlboPosizione(m_ambiente.lega, p);
    const bool modificato = piazzamento(p);
    // Comes before the reload below, so that if an inner level has failed the grid is filled from
    // the data left after the rollback.
    controllaLivello();
    if (modificato) {
        // Edited: the detailed view at once, where it was scrolled to.
        const int primaRiga = g.TopRow();
        // `piazzamento` has marked every view stale, but this tab is already open and gets no
        // change signal, so it is reloaded here. The top row is taken beforehand because loading
        // empties the grid.
        CaricaDettagliato();
        // The reloaded grid may have fewer rows than before; a position that no longer exists is
        // not restored.
        if (primaRiga >= 1 && primaRiga <= g.MaxRows())
            g.setTopRow(primaRiga);
        // Only this view is fresh again; the other three flags stay set for `cambioScheda`.
        m_daRicaricare[3] = false;
    }
}

// ---------------------------------------------------------------- imports

std::optional<int> frmAlbodoro::scegliLega(const QString &etichetta, const QString &titolo, bool controllaNumero)
{
    // Lets the user choose another league and returns its position in `ElencoLeghe`, or nothing
    // when there is none to choose or the choice is cancelled.
    LeagueDb &db = m_ambiente.lega;
    const QList<InfoLega> &elenco = db.ElencoLeghe();
    // The open league is told by its file, not by a position a reload of the list may move.
    const QString corrente = EstraiNomeFile(db.FileLegaCorrente());
    // Entry 0 is not counted, just as the loop below starts from 1. At least two must remain, the
    // open league and another: a list of 3 gives 2 and goes on, a list of 2 gives 1 and shows the
    // message.
    if (controllaNumero && elenco.size() - 1 < 2) {
        db.ui().exclamation(QStringLiteral("Non vi sono altre Leghe da cui copiare le Competizioni."));
        return std::nullopt;
    }
    DomandaSelezione domanda;
    if (!titolo.isEmpty())
        domanda.titolo = titolo;
    domanda.richiesta = etichetta;
    // The open league is left out, compared by file name without regard to case. The value
    // attached to each entry is `i`, its position in the full list, so skipping one does not shift
    // the others.
    for (int i = 1; i < elenco.size(); ++i)
        if (NomeFileNudo(elenco[i].FileLega).compare(corrente, Qt::CaseInsensitive) != 0)
            domanda.voci.append({elenco[i].Nome.trimmed() + QStringLiteral(" [") + QString::number(elenco[i].Stagione) +
                                     QLatin1Char(':') + QString::number(elenco[i].AnnoArchivio) + QLatin1Char(']'),
                                 i});
    return ScegliVoce(m_ambiente.posizioni, db.ui(), this, domanda, m_ambiente.mostra);
}

// Returns null both when the choice is cancelled and when the league cannot be opened. The second
// case has already shown its message, so callers just return. `lega` receives the chosen league's
// data.
std::unique_ptr<AltraLegaAlbo> frmAlbodoro::apriLegaScelta(const QString &etichetta, const QString &titolo,
                                                            bool controllaNumero, InfoLega &lega)
{
    LeagueDb &db = m_ambiente.lega;
    const auto posizione = scegliLega(etichetta, titolo, controllaNumero);
    if (!posizione)
        return nullptr;
    QString errore;
    // `value` returns an empty record instead of failing if the position is out of range.
    lega = db.ElencoLeghe().value(*posizione);
    auto altra = AltraLegaAlbo::apri(db, lega, errore);
    if (!altra)
        db.ui().exclamation(AvvisoLegaIlleggibile(NomeFileNudo(lega.FileLega), errore));
    return altra;
}

void frmAlbodoro::importaCompetizioni()
{
    importaNomi(true);
}

void frmAlbodoro::importaFantasquadre()
{
    importaNomi(false);
}

// Imports competitions or teams from another league. Only the teams' import needs the year of the
// chosen league, which `apriLegaScelta` leaves in `lega`.
void frmAlbodoro::importaNomi(bool competizioni)
{
    LeagueDb &db = m_ambiente.lega;
    InfoLega lega;
    const auto altra =
        competizioni ? apriLegaScelta(QStringLiteral("Seleziona la Lega da cui importare le Competizioni:"), {}, true, lega)
                     : apriLegaScelta(QStringLiteral("Seleziona la lega da cui vuoi importare le fantasquadre:"),
                                      QStringLiteral("Selezione Lega"), false, lega);
    if (!altra)
        return;
    try {
        if (competizioni)
            ImportaCompetizioniAlbo(db, altra->db());
        else
            ImportaFantasquadreAlbo(db, altra->db(), lega.AnnoArchivio);
    } catch (const std::exception &e) {
        // Outside the report: what fails here is the reading of the other league, which the
        // message names; each write to this one reports its own failure.
        db.ui().exclamation(AvvisoLegaIlleggibile(altra->nomeFile(), QString::fromLocal8Bit(e.what())));
    }
    // Runs after a failed import too, so the lists show whatever was written before the failure.
    if (competizioni)
        CaricaListaCompetizioniAlbo();
    else
        CaricaListaFantasquadreAlbo();
    CaricaListaPiazzamentiAlbo();
    InvalidaViste();
}

// Imports placements in two steps, matching first the other league's competitions and then its
// teams with those of this roll. Nothing is written until both dialogs are confirmed, so leaving
// either one changes nothing.
void frmAlbodoro::importaPiazzamenti()
{
    LeagueDb &db = m_ambiente.lega;
    QStringList vociComp;
    for (int i = 0; i < cmbComp->count(); ++i)
        vociComp << cmbComp->itemText(i);
    // Position of the first extra entry. With 5 competitions the positions 0 to 4 are existing
    // ones, 5 adds a new one and 6 skips the import.
    const int k = int(vociComp.size());
    vociComp << QStringLiteral("- Aggiungi -") << QStringLiteral("- NON importare -");
    QStringList vociSq;
    for (int i = 0; i < cmbSq->count(); ++i)
        vociSq << cmbSq->itemText(i);
    // Teams get one extra entry, at position `m`: they can be matched or added, but not skipped.
    const int m = int(vociSq.size());
    vociSq << QStringLiteral("- Aggiungi -");

    InfoLega lega;
    const auto altra = apriLegaScelta(QStringLiteral("Seleziona la Lega da cui importare le Competizioni:"), {}, true, lega);
    if (!altra)
        return;
    AlboAltraLega suo;
    // Checked before any matching is asked for, so the user does not fill in dialogs for a league
    // with no placements to give.
    if (!LeggiAlboAltraLega(altra->db(), suo)) {
        db.ui().exclamation(AvvisoSenzaPiazzamenti(altra->nomeFile()));
        return;
    }
    frmAlboAssocia d(m_ambiente.posizioni, db.ui(), this);
    QStringList nomi;
    for (const cAlboCompetizione &c : std::as_const(suo.competizioni))
        nomi << c.Nome.trimmed();
    d.riempi(QStringLiteral("Associa le Competizioni della Lega da caricare con quelle storiche:"),
             QStringLiteral("Comp. Lega"), QStringLiteral("Comp. Storica"), nomi, vociComp);
    mostra(d);
    if (!d.confermato())
        return;
    // The answers must be taken out here, because the same dialog is filled again for the teams.
    // Each position becomes an ID of this roll or one of the two special values.
    QList<qint32> destinoComp;
    for (int c : d.scelte())
        destinoComp << (c == k ? kAlboAggiungi : c == k + 1 ? kAlboNonImportare : cmbComp->itemData(c).toInt());
    nomi.clear();
    for (const cAlboFantasquadra &s : std::as_const(suo.squadre))
        nomi << s.Nome.trimmed();
    d.riempi(QStringLiteral("Associa le Fantasquadre della Lega da caricare con quelle storiche:"),
             QStringLiteral("Sq. Lega"), QStringLiteral("Sq. Storica"), nomi, vociSq);
    mostra(d);
    if (!d.confermato())
        return;
    // Same conversion for the teams. The positions refer to `cmbSq` as it was when `vociSq` was
    // built, so that list must not be reloaded in between.
    QList<qint32> destinoSq;
    for (int c : d.scelte())
        destinoSq << (c == m ? kAlboAggiungi : cmbSq->itemData(c).toInt());

    // The two destination lists follow the order of the competitions and teams in `suo`, since the
    // dialog was filled in that order.
    const EsitoImportaAlbo esito = ImportaPiazzamentiAlbo(db, altra->db(), suo, destinoComp, destinoSq);
    if (esito.senzaTabella) {
        db.ui().exclamation(AvvisoSenzaPiazzamenti(altra->nomeFile()));
        return;
    }
    // Competitions that had no placements are reported one message at a time, the placements
    // without a team in a single message with their number.
    for (const QString &nome : esito.competizioniSenzaPiazzamenti)
        db.ui().information(AvvisoCompetizioneSenzaPiazzamenti(nome));
    if (esito.piazzamentiSenzaSquadra > 0)
        db.ui().information(MessaggioPiazzamentiSenzaSquadra(esito.piazzamentiSenzaSquadra));
    // All three lists are reloaded, because the import can add competitions and teams besides
    // placements.
    CaricaListaCompetizioniAlbo();
    CaricaListaFantasquadreAlbo();
    CaricaListaPiazzamentiAlbo();
    InvalidaViste();
}

} // namespace qvr
