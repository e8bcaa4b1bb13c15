/*
 * Shows players in a grid with an action list on each row and returns the chosen actions as list
 * positions. One window class serves two questions, each with its own grid: players absent from
 * the imported file, and players whose role differs there. impostaRuoli() switches to the second,
 * and m_ruoli then decides which grid and action column are used. ListaNonTrovatiQt makes a window
 * for each call, adds the rows, runs it modally and reads one action per row in input order. In
 * both lists action 0 changes nothing, which is what closing without OK falls back on.
 */
#include "matchday/gui/frmListaNonTrovati.h"

#include "common/MouseInAttesa.h"
#include "output/PrintSheet.h"
#include "platform/grid/gui/GridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaNonTrovati = 15600;
constexpr int kGuidaRuoli = 15610;
// Columns count from 1. These two numbers must match the place of "Azione" in the titles given to
// preparaGriglia().
constexpr int kColonnaAzioneInf = 4;
constexpr int kColonnaAzioneRuoli = 6;

const QStringList &azioniNonTrovati()
{
    // The order is a contract: the position is the action returned to the caller, and the four
    // "all" buttons set 0 to 3 by number.
    static const QStringList voci{QStringLiteral("Mantieni nella squadra"), QStringLiteral("Sposta in {SERIE MINORE}"),
                                  QStringLiteral("Sposta in {SERIE ESTERA}"), QStringLiteral("Sposta in {ELIMINATA}")};
    return voci;
}

const QStringList &azioniRuoli()
{
    // Position 0 keeps the archive's role and 1 takes the file's, the same two numbers that
    // btnMantieni and btnMinore set.
    static const QStringList voci{QStringLiteral("Lascia diverso"), QStringLiteral("Aggiorna")};
    return voci;
}

// Titles go into row 0, and the grid starts without data rows. Both lists are read by column, so
// larghezze needs an entry for each title; a negative one leaves the column at its default width,
// as for "Squadra" in the role grid.
void preparaGriglia(grid::GridView *v, const QStringList &titoli, const QList<double> &larghezze)
{
    grid::Grid &g = v->grid();
    g.setMaxCols(int(titoli.size()));
    g.setMaxRows(0);
    g.setDisplayRowHeaders(false);
    for (int c = 1; c <= titoli.size(); ++c) {
        g.SetText(c, 0, titoli[c - 1]);
        if (larghezze[c - 1] >= 0)
            g.setColWidth(c, larghezze[c - 1]);
    }
}

// A new last row: columns 1 to 3 read-only text, column 2 bold dark blue, the action list.
int nuovaRiga(grid::GridView *v, int colonnaAzione, const QStringList &azioni, int voce)
{
    grid::Grid &g = v->grid();
    const int r = g.MaxRows() + 1;
    g.setMaxRows(r);
    // Cell setters act on the current cell, so the row is chosen once and the column moves along.
    // The action cell is left as the current one on return.
    g.setRow(r);
    for (int c = 1; c <= 3; ++c) {
        g.setCol(c);
        g.setCellType(grid::CellType::StaticText);
        g.setTypeHAlign(grid::AlignLeft);
        g.setTypeVAlign(grid::AlignVCenter);
    }
    g.setCol(2);
    g.setFontBold(true);
    g.setForeColor(grid::rgb(0, 0, 128));
    g.setCol(colonnaAzione);
    g.setCellType(grid::CellType::ComboBox);
    g.setTypeComboBoxList(azioni);
    g.setTypeComboBoxCurSel(voce);
    return r;
}

} // namespace THIS_FILE
} // namespace

QString ParolaRuolo(int ruolo)
{
    static const char *parole[] = {"Portiere", "Difensore", "Centrocampista", "Attaccante"};
    // Roles run from 1 to 4, so 1 reads element 0, "Portiere". Any other number gives an empty
    // string instead of reading outside the array.
    return ruolo >= 1 && ruolo <= 4 ? QString::fromLatin1(parole[ruolo - 1]) : QString();
}

frmListaNonTrovati::frmListaNonTrovati(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmListaNonTrovati"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Giocatori non trovati"));
    setSizeGripEnabled(true);
    Label1 = named(new QLabel(QStringLiteral("I seguenti giocatori del'archivio non sono stati trovati nel file "
                                             "importato: in situazioni normali è perché non fanno più parte di una "
                                             "squadra di A."),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    Label2 = named(new QLabel(QStringLiteral("Seleziona l'opzione desiderata per ogni giocatore."), this), "Label2");
    Label3 = named(new QLabel(QStringLiteral("Tutti in..."), this), "Label3");
    grdInf = named(new grid::GridView(this), "grdInf");
    THIS_FILE::preparaGriglia(grdInf, {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Squadra"),
                            QStringLiteral("Azione"), QString()},
                   {3.7, 17.3, 11.9, 23.9, 0});
    // Column 5 has no title and stays hidden: it holds the player's ID for the row.
    grdInf->grid().setCol(5);
    grdInf->grid().setColHidden(true);
    grdRuoli = named(new grid::GridView(this), "grdRuoli");
    THIS_FILE::preparaGriglia(grdRuoli, {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Squadra"),
                              QStringLiteral("In Archivio"), QStringLiteral("Caricato"), QStringLiteral("Azione")},
                   {3.7, 15.2, -1, 9.3, 9.3, 11.2});
    // The window starts on the players not found; impostaRuoli() swaps the two grids.
    grdRuoli->hide();
    btnMantieni = named(new QPushButton(QStringLiteral("Mantieni"), this), "btnMantieni");
    btnMinore = named(new QPushButton(QStringLiteral("{MINORE}"), this), "btnMinore");
    btnEstera = named(new QPushButton(QStringLiteral("{ESTERA}"), this), "btnEstera");
    btnEliminata = named(new QPushButton(QStringLiteral("{ELIMINATA}"), this), "btnEliminata");
    // The help topic follows the list shown; OK alone answers.
    creaPulsanti();
    // The title bar can still close the window, and that way out is covered by annullamento().
    m_btnAnnulla->hide();
    auto *btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");

    auto *barra = new QHBoxLayout;
    barra->addWidget(Label3);
    for (QPushButton *b : {btnMantieni, btnMinore, btnEstera, btnEliminata})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(btnHelp);
    barra->addWidget(m_btnOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(grdInf, 1);
    layout->addWidget(grdRuoli, 1);
    layout->addLayout(barra);
    resize(640, 420);

    // The grid and column are looked up at the click, not here, because impostaRuoli() may be
    // called after construction. Positions 0 and 1 exist in both action lists.
    connect(btnMantieni, &QPushButton::clicked, this, [this] {
        tutti(grigliaVisibile(), m_ruoli ? THIS_FILE::kColonnaAzioneRuoli : THIS_FILE::kColonnaAzioneInf, 0);
    });
    connect(btnMinore, &QPushButton::clicked, this, [this] {
        tutti(grigliaVisibile(), m_ruoli ? THIS_FILE::kColonnaAzioneRuoli : THIS_FILE::kColonnaAzioneInf, 1);
    });
    // This and the next button are tied to grdInf, since positions 2 and 3 exist only in its list;
    // impostaRuoli() hides both.
    connect(btnEstera, &QPushButton::clicked, this, [this] { tutti(grdInf, THIS_FILE::kColonnaAzioneInf, 2); });
    connect(btnEliminata, &QPushButton::clicked, this, [this] { tutti(grdInf, THIS_FILE::kColonnaAzioneInf, 3); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ApriGuidaArchivio(m_ruoli ? THIS_FILE::kGuidaRuoli : THIS_FILE::kGuidaNonTrovati); });
    ripristinaPosizione();
}

// Has no way back, so a window serves one question. btnMantieni and btnMinore keep their positions
// 0 and 1 and only change caption.
void frmListaNonTrovati::impostaRuoli()
{
    m_ruoli = true;
    grdInf->hide();
    grdRuoli->show();
    Label1->setText(QStringLiteral("I seguenti giocatori hanno un ruolo diverso nell'Archivio rispetto al file "
                                   "importato, che è da considerarsi più aggiornato e quindi più valido. Se sei "
                                   "consapevole delle differenze scegli di mantenerle, altrimenti aggiorna i ruoli."));
    btnEliminata->hide();
    btnEstera->hide();
    btnMinore->setText(QStringLiteral("Aggiorna"));
    btnMantieni->setText(QStringLiteral("Lascia diverso"));
    Label3->setText(QStringLiteral("Tutti..."));
}

void frmListaNonTrovati::AggiungiRigaNonTrovato()
{
    // Preselects position 1, "Sposta in {SERIE MINORE}": a row the user leaves alone is moved when
    // OK is pressed.
    THIS_FILE::nuovaRiga(grdInf, THIS_FILE::kColonnaAzioneInf, THIS_FILE::azioniNonTrovati(), 1);
}

void frmListaNonTrovati::AggiungiRigaRuolo()
{
    // Preselects position 0, so an untouched row keeps the archive's role.
    THIS_FILE::nuovaRiga(grdRuoli, THIS_FILE::kColonnaAzioneRuoli, THIS_FILE::azioniRuoli(), 0);
}

grid::GridView *frmListaNonTrovati::grigliaVisibile() const
{
    return m_ruoli ? grdRuoli : grdInf;
}

int frmListaNonTrovati::righe() const
{
    return grigliaVisibile()->grid().MaxRows();
}

// Rows count from 1, and cell() takes the column first. The result is the position in the row's
// action list.
int frmListaNonTrovati::azione(int riga) const
{
    return grigliaVisibile()->grid().cell(m_ruoli ? THIS_FILE::kColonnaAzioneRuoli : THIS_FILE::kColonnaAzioneInf, riga).listIndex;
}

// Overwrites choices already made on single rows, and moves the grid's current cell as it goes. An
// empty grid is left untouched.
void frmListaNonTrovati::tutti(grid::GridView *griglia, int colonna, int voce)
{
    grid::Grid &g = griglia->grid();
    g.setCol(colonna);
    for (int r = 1; r <= g.MaxRows(); ++r) {
        g.setRow(r);
        g.setTypeComboBoxCurSel(voce);
    }
}

// Needed because the rows of players not found start at action 1: without the reset, closing the
// window would return a move for every player.
void frmListaNonTrovati::annullamento()
{
    // Closed without OK: nobody is moved, no role is updated.
    tutti(grigliaVisibile(), m_ruoli ? THIS_FILE::kColonnaAzioneRuoli : THIS_FILE::kColonnaAzioneInf, 0);
}

// Element i of the result is the action for element i of righe. An empty input still shows the
// window and returns an empty list.
QList<int> ListaNonTrovatiQt::nonTrovati(const QList<RigaNonTrovato> &righe)
{
    frmListaNonTrovati finestra(m_posizioni, m_ui, m_padre);
    grid::Grid &g = finestra.grdInf->grid();
    for (const RigaNonTrovato &r : righe) {
        finestra.AggiungiRigaNonTrovato();
        // The row just added is the last one, so its number is the new row count.
        const int n = g.MaxRows();
        g.SetText(1, n, QString::number(r.codice));
        g.SetText(2, n, r.nome);
        g.SetText(3, n, r.squadra);
        g.SetText(5, n, QString::number(r.id));
    }
    MouseInAttesa attesa(m_ui);
    finestra.exec();
    QList<int> azioni;
    // Read after exec(), when the window is hidden but its grid still exists. Grid row n becomes
    // element n - 1.
    for (int n = 1; n <= finestra.righe(); ++n)
        azioni.append(finestra.azione(n));
    return azioni;
}

QList<int> ListaNonTrovatiQt::ruoli(const QList<RigaRuoloDiverso> &righe)
{
    frmListaNonTrovati finestra(m_posizioni, m_ui, m_padre);
    // Must precede the reading below: righe() and azione() look at the visible grid, which would
    // otherwise be the empty grdInf.
    finestra.impostaRuoli();
    grid::Grid &g = finestra.grdRuoli->grid();
    for (const RigaRuoloDiverso &r : righe) {
        finestra.AggiungiRigaRuolo();
        const int n = g.MaxRows();
        g.SetText(1, n, QString::number(r.codice));
        g.SetText(2, n, r.nome);
        g.SetText(3, n, r.squadra);
        g.SetText(4, n, ParolaRuolo(r.ruoloArchivio));
        g.SetText(5, n, ParolaRuolo(r.ruoloFile));
        // Column 4 is the archive's role and column 5 the file's, each in the colour of its own
        // role.
        for (int c = 4; c <= 5; ++c) {
            const int ruolo = c == 4 ? r.ruoloArchivio : r.ruoloFile;
            // Both coordinates are set because adding the row left the action cell current, and
            // the colour would go there.
            g.setCol(c);
            g.setRow(n);
            g.setForeColor(output::roleColour(ruolo));
        }
    }
    MouseInAttesa attesa(m_ui);
    finestra.exec();
    QList<int> azioni;
    for (int n = 1; n <= finestra.righe(); ++n)
        azioni.append(finestra.azione(n));
    return azioni;
}

} // namespace qvr
