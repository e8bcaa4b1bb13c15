/*
 * Shows one team's custom fields in a grid and, when built with an environment, lets the user edit
 * them. carica() fills the rows and keeps each field's ids and type as text in hidden columns; the
 * edit methods read them back from the clicked row, so no second list has to be kept in step. A
 * click on a row's button goes through modificaValore(), which picks the document or the text
 * editor by the type. After a change carica() runs again for the same team, so the ids in the grid
 * are those just read.
 */
#include "views/gui/GrigliaCampiPersonali.h"

#include "common/MouseInAttesa.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/frmSelezione.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "db/records/cDocumento.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/frmCampo.h"
#include "views/gui/frmCampoMemo.h"
#include "views/team/CampiPersonali.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Columns count from 1, and row 0 holds the headings. Those from kIDValore on are hidden and carry
// data only. kColonne is the last column, so one added after kTipo must take its place there.
enum Colonna { kNome = 1, kValore, kPulsante, kIDValore, kIDCampo, kIDDocumento, kTipo, kColonne = kTipo };
// Column widths in characters; the value column takes the rest of the grid's width.
constexpr double kLarghezzaNome = 20;
constexpr double kLarghezzaPulsante = 3;
constexpr double kLarghezzaValoreMinima = 10;

// An empty or non-numeric cell reads as 0.
qint32 intero(const grid::Grid &g, int colonna, int riga)
{
    return g.GetText(colonna, riga).trimmed().toInt();
}

} // namespace THIS_FILE
} // namespace

void MostraModale(const AmbienteDatiSquadra &ambiente, QDialog &dialogo)
{
    MostraModale(dialogo, ambiente.mostra);
}

GrigliaCampiPersonali::GrigliaCampiPersonali(LeagueDb &lega, QWidget *parent)
    : GrigliaCampiPersonali(lega, std::nullopt, parent)
{
}

GrigliaCampiPersonali::GrigliaCampiPersonali(AmbienteDatiSquadra ambiente, QWidget *parent)
    : GrigliaCampiPersonali(ambiente.lega, std::move(ambiente), parent)
{
}

// Both public constructors end here, and having an environment is what makes the grid editable.
// m_modificabile is worked out from m_ambiente, not from the parameter already moved from, so it
// must stay declared after it.
GrigliaCampiPersonali::GrigliaCampiPersonali(LeagueDb &lega, std::optional<AmbienteDatiSquadra> ambiente,
                                             QWidget *parent)
    : QWidget(parent)
    , m_db(lega)
    , m_ambiente(std::move(ambiente))
    , m_modificabile(m_ambiente.has_value())
{
    const bool modificabile = m_modificabile;
    setObjectName(QStringLiteral("GrigliaCampiPersonali"));
    lblPers = named(new QLabel(QStringLiteral("Campi personali:"), this), "lblPers");
    grdPers = named(new grid::GridView(this), "grdPers");
    grid::Grid &g = grdPers->grid();
    g.setDisplayRowHeaders(false);
    g.setMaxCols(THIS_FILE::kColonne);
    g.setMaxRows(0);
    g.SetText(THIS_FILE::kNome, 0, QStringLiteral("Campo"));
    g.SetText(THIS_FILE::kValore, 0, QStringLiteral("Valore"));
    // The button column is headed only where it is hidden, as the team window's grid has it.
    g.SetText(THIS_FILE::kPulsante, 0, modificabile ? QStringLiteral(" ") : QStringLiteral("M"));
    g.setColWidth(THIS_FILE::kNome, THIS_FILE::kLarghezzaNome);
    g.setColWidth(THIS_FILE::kPulsante, THIS_FILE::kLarghezzaPulsante);
    // Read-only hides columns 3 to 7, the button included; editable hides 4 to 7. setColHidden()
    // works on the column chosen by setCol().
    for (int c = modificabile ? THIS_FILE::kIDValore : THIS_FILE::kPulsante; c <= THIS_FILE::kColonne; ++c) {
        g.setCol(c);
        g.setColHidden(true);
    }
    grdPers->setMinimumHeight(90);
    // The viewport gets its own resize events, which this widget would not see without the filter.
    grdPers->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblPers);
    layout->addWidget(grdPers, 1);
    // In the read-only grid btnModCampi stays null and no click is connected.
    if (modificabile) {
        btnModCampi = named(new QPushButton(QStringLiteral("Modifica campi"), this), "btnModCampi");
        btnModCampi->setToolTip(QStringLiteral("Modifica i campi personali (nome e tipo)"));
        auto *pulsanti = new QHBoxLayout;
        pulsanti->addStretch();
        pulsanti->addWidget(btnModCampi);
        layout->addLayout(pulsanti);
        connect(btnModCampi, &QPushButton::clicked, this, &GrigliaCampiPersonali::modificaCampi);
        connect(grdPers, &grid::GridView::ButtonClicked, this, [this](int colonna, int riga) {
            if (colonna == THIS_FILE::kPulsante)
                modificaValore(riga);
        });
    }
}

bool GrigliaCampiPersonali::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == grdPers->viewport() && evento->type() == QEvent::Resize) {
        // The name and button columns as they are now: their widths may be the remembered ones.
        const grid::Grid &g = grdPers->grid();
        const double occupati = g.ColWidth(THIS_FILE::kNome) + (m_modificabile ? g.ColWidth(THIS_FILE::kPulsante) : 0);
        // With room for 60 characters, the first widths leave the value 60 - 20 - 3 - 0.5 = 36.5
        // when editable and 39.5 when read-only. With room for 30 it would be 6.5, so the minimum
        // of 10 holds and the columns are wider than the view.
        const double resto = grdPers->viewport()->width() / grid::GridView::kPixelsPerChar - occupati - 0.5;
        grdPers->grid().setColWidth(THIS_FILE::kValore, std::max(resto, THIS_FILE::kLarghezzaValoreMinima));
    }
    // The event is passed on, not consumed, so the grid still handles its own resize.
    return QWidget::eventFilter(oggetto, evento);
}

// Replaces all rows with those of the given team and remembers it for the reloads after an edit.
// If the read fails, the error is reported and the grid is left without rows rather than with
// another team's values.
void GrigliaCampiPersonali::carica(qint32 idSquadra)
{
    m_idSquadra = idSquadra;
    QList<RigaCampoPersonale> righe;
    try {
        righe = RigheCampiPersonali(m_db, idSquadra);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("CaricaGrigliaCampi"));
    }
    grid::Grid &g = grdPers->grid();
    // The earlier redraw state is put back at the end, so a caller that had switched drawing off
    // keeps it off.
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    g.setMaxRows(0);
    g.setMaxRows(int(righe.size()));
    for (int i = 0; i < righe.size(); ++i) {
        const RigaCampoPersonale &r = righe.at(i);
        const int riga = i + 1;
        // Cell type and underline apply to the current cell, set by setCol() and setRow(), while
        // SetText() takes its own column and row. The row set here still holds for the underline
        // and the button below.
        for (int c : {int(THIS_FILE::kNome), int(THIS_FILE::kValore)}) {
            g.setCol(c);
            g.setRow(riga);
            g.setCellType(grid::CellType::StaticText);
        }
        g.SetText(THIS_FILE::kNome, riga, r.nome);
        g.setCol(THIS_FILE::kValore);
        // Underlined when the value is a document. The column must be set to kValore just before,
        // or the underline would go to another cell.
        g.setFontUnderline(r.documento);
        g.SetText(THIS_FILE::kValore, riga, r.valore);
        g.setCol(THIS_FILE::kPulsante);
        g.setCellType(grid::CellType::Button);
        g.setTypeButtonText(QStringLiteral("..."));
        g.SetText(THIS_FILE::kIDValore, riga, QString::number(r.idValore));
        g.SetText(THIS_FILE::kIDCampo, riga, QString::number(r.idCampo));
        g.SetText(THIS_FILE::kIDDocumento, riga, QString::number(r.idDocumento));
        g.SetText(THIS_FILE::kTipo, riga, QString::number(r.tipo));
    }
    g.setReDraw(ridisegna);
}

// Row 0, the headings, and rows past the end are ignored, as is any call on a read-only grid. A
// type other than 0 means a document.
void GrigliaCampiPersonali::modificaValore(int riga)
{
    if (!m_ambiente || riga < 1 || riga > grdPers->grid().MaxRows())
        return;
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    if (THIS_FILE::intero(grdPers->grid(), THIS_FILE::kTipo, riga) != 0)
        modificaDocumento(riga);
    else
        modificaTesto(riga);
}

// Needs m_ambiente, which modificaValore() has checked. If the documents cannot be read, no box
// opens and the value stays as it is.
void GrigliaCampiPersonali::modificaDocumento(int riga)
{
    const grid::Grid &g = grdPers->grid();
    LeagueDb &db = m_db;
    QList<cDocumento> documenti;
    QStringList categorie;
    try {
        ListaDocumenti(db, documenti, categorie, -1);
    } catch (const dao::DaoError &errore) {
        db.GestisciErroreDB(errore, QStringLiteral("ListaDocumenti"));
        return;
    }
    DomandaSelezione domanda;
    domanda.titolo = QStringLiteral("Collega documento");
    domanda.richiesta = QStringLiteral("Associa un documento alla fantasquadra:");
    // Each entry reads as the description with its category in brackets, such as "Statuto [Lega]",
    // and carries the document's ID. The two lists go by the same index; value() gives an empty
    // category where the second is shorter.
    for (qsizetype i = 0; i < documenti.size(); ++i)
        domanda.voci.append({documenti.at(i).Descrizione.trimmed() + QStringLiteral(" [") + categorie.value(i).trimmed() +
                                 QStringLiteral("]"),
                             documenti.at(i).ID});
    // The box opens on the document now linked in this row.
    domanda.preselezionata = THIS_FILE::intero(g, THIS_FILE::kIDDocumento, riga);
    const std::optional<qint32> scelto = ScegliVoce(m_ambiente->posizioni, db.ui(), this, domanda, m_ambiente->mostra);
    if (!scelto)
        return;
    // The grid is read again only when the link reports success; a cancelled choice has already
    // returned above.
    if (CollegaDocumentoCampo(db, intero(g, THIS_FILE::kIDValore, riga), intero(g, THIS_FILE::kIDCampo, riga), m_idSquadra, *scelto))
        carica(m_idSquadra);
}

// Dereferences m_ambiente unchecked, so it may be called only through modificaValore(). The grid
// is read again only if the editor reports a change.
void GrigliaCampiPersonali::modificaTesto(int riga)
{
    const grid::Grid &g = grdPers->grid();
    if (ModificaTestoCampo(*m_ambiente, this, THIS_FILE::intero(g, THIS_FILE::kIDCampo, riga), m_idSquadra,
                           intero(g, THIS_FILE::kIDValore, riga)))
        carica(m_idSquadra);
}

// Fields can be added, renamed, removed or moved here, so the number and order of the rows may
// change, not just one value.
void GrigliaCampiPersonali::modificaCampi()
{
    if (!m_ambiente)
        return;
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    {
        // The inner block destroys the editor before the grid is read again.
        frmCampo campi(*m_ambiente, this);
        MostraModale(*m_ambiente, campi);
    }
    // The editor writes its additions, renames, removals and moves at once, also when it is
    // cancelled: the grid follows them either way.
    carica(m_idSquadra);
}

} // namespace qvr
