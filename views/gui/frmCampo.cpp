/*
 * Edits the league's list of custom team fields in a grid with one row per field, in their stored
 * order. Each command finds its field through an id kept as text in a hidden column, calls the
 * matching archive function and reloads the grid from the archive. The reload makes the first row
 * active, so moving a field has to put the selection back itself. The two check box columns are
 * read from the grid and stored when OK is pressed.
 */
#include "views/gui/frmCampo.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/frmNome.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/team/CampiPersonali.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuida = 11100;
// Columns count from 1 and row 0 holds the headings. kID must stay last, because its value, 4, is
// also the number of columns given to the grid.
enum ColonnaCampo { kCampoNome = 1, kDoc, kPubblica, kID };
constexpr int kLunghezzaNomeCampo = 250;

} // namespace THIS_FILE
} // namespace

frmCampo::frmCampo(const AmbienteDatiSquadra &ambiente, QWidget *parent)
    : GenericDialog(QStringLiteral("frmCampo"), ambiente.posizioni, ambiente.lega.ui(), parent)
    , m_ambiente(ambiente)
{
    setWindowTitle(QStringLiteral("Campi personali"));
    Label1 = named(new QLabel(QStringLiteral("I campi personali permettono di aggiungere informazioni specifiche "
                                             "alle fantasquadre."),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    grdPers = named(new grid::GridView(this), "grdPers");
    grid::Grid &g = grdPers->grid();
    g.setDisplayRowHeaders(false);
    g.setMaxCols(THIS_FILE::kID);
    g.setMaxRows(0);
    g.SetText(THIS_FILE::kCampoNome, 0, QStringLiteral("Nome"));
    g.SetText(THIS_FILE::kDoc, 0, QStringLiteral("Doc?"));
    g.SetText(THIS_FILE::kPubblica, 0, QStringLiteral("Pubblica? "));
    g.setColWidth(THIS_FILE::kCampoNome, 37);
    g.setColWidth(THIS_FILE::kDoc, 6);
    g.setColWidth(THIS_FILE::kPubblica, 9);
    // Hiding applies to the current column, so the id column is selected first. It stays readable
    // by idRiga.
    g.setCol(THIS_FILE::kID);
    g.setColHidden(true);
    grdPers->setFixedSize(380, 220);

    const auto pulsante = [this](const char *nome, const QString &testo) {
        return named(new QPushButton(testo, this), nome);
    };
    btnAdd = pulsante("btnAdd", QStringLiteral("Agg&iungi"));
    btnMod = pulsante("btnMod", QStringLiteral("&Rinomina"));
    btnRim = pulsante("btnRim", QStringLiteral("Ri&muovi"));
    btnSu = pulsante("btnSu", QStringLiteral("S&u"));
    btnGiu = pulsante("btnGiu", QStringLiteral("&Giù"));

    auto *comandi = new QVBoxLayout;
    for (QPushButton *b : {btnAdd, btnMod, btnRim, btnSu, btnGiu})
        comandi->addWidget(b);
    comandi->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addWidget(grdPers);
    centro->addLayout(comandi);
    QHBoxLayout *fondo = rigaPulsanti(THIS_FILE::kGuida);
    // "G" is Giù's.
    m_btnHelp->setText(QStringLiteral("Gui&da"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(centro);
    layout->addLayout(fondo);

    connect(btnAdd, &QPushButton::clicked, this, &frmCampo::aggiungi);
    connect(btnMod, &QPushButton::clicked, this, &frmCampo::rinomina);
    connect(btnRim, &QPushButton::clicked, this, &frmCampo::rimuovi);
    connect(btnSu, &QPushButton::clicked, this, [this] { sposta(-1); });
    connect(btnGiu, &QPushButton::clicked, this, [this] { sposta(1); });
    // The signal comes while the old cell is being left, so the row being entered is taken from
    // its last argument and not from the active cell.
    connect(grdPers, &grid::GridView::LeaveCell, this,
            [this](int, int, int, int nuovaRiga) { aggiornaSuGiu(nuovaRiga); });

    // Comes after the buttons are created, because the load enables or disables them.
    CaricaElencoCampi();
    restorePlacement();
}

// Appends an empty row and prepares its cell types. It leaves the grid's current column on the
// last check box, so whoever fills the row must select row and column again.
void frmCampo::AggiungiRigaCampo()
{
    grid::Grid &g = grdPers->grid();
    const int riga = g.MaxRows() + 1;
    g.setMaxRows(riga);
    g.setRow(riga);
    g.setCol(THIS_FILE::kCampoNome);
    g.setCellType(grid::CellType::StaticText);
    g.setTypeHAlign(grid::AlignLeft);
    for (int c : {int(THIS_FILE::kDoc), int(THIS_FILE::kPubblica)}) {
        g.setCol(c);
        g.setCellType(grid::CellType::CheckBox);
        g.setTypeHAlign(grid::AlignCenter);
    }
}

void frmCampo::CaricaElencoCampi()
{
    MouseInAttesa attesa(m_ui);
    grid::Grid &g = grdPers->grid();
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    g.setMaxRows(0);
    // Declared outside the try: if reading fails the list stays empty, the grid ends with no rows
    // and the four buttons that need a field are disabled, while Aggiungi remains usable.
    QList<cCampo> campi;
    try {
        campi = ElencoCampiRinumerato(m_ambiente.lega);
    } catch (const dao::DaoError &errore) {
        m_ambiente.lega.GestisciErroreDB(errore, QStringLiteral("CaricaElencoCampi"));
    }
    for (const cCampo &c : campi) {
        AggiungiRigaCampo();
        const int riga = g.MaxRows();
        g.SetText(THIS_FILE::kID, riga, QString::number(c.ID));
        g.SetText(THIS_FILE::kCampoNome, riga, c.Nome);
        g.setRow(riga);
        g.setCol(THIS_FILE::kDoc);
        // Type 1 ticks the box; a field of another type shows it clear. confermabile reads the
        // same "1" back.
        g.setValue(c.Tipo == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        g.setCol(THIS_FILE::kPubblica);
        g.setValue(c.Pubblica ? QStringLiteral("1") : QStringLiteral("0"));
    }
    const int righe = g.MaxRows();
    // Removing and renaming need one field, moving needs two. The position of the active row is
    // not considered here; aggiornaSuGiu does that when the row changes.
    AbilitaPulsante(btnRim, righe >= 1);
    AbilitaPulsante(btnMod, righe >= 1);
    AbilitaPulsante(btnSu, righe >= 2);
    AbilitaPulsante(btnGiu, righe >= 2);
    g.setReDraw(ridisegna);
    if (righe >= 1)
        g.setActiveCell(THIS_FILE::kCampoNome, 1);
}

// Gives 0 when the active row is the heading or lies outside the grid, as with an empty list, so
// callers have one value to test.
int frmCampo::rigaAttiva() const
{
    const grid::Grid &g = grdPers->grid();
    const int riga = g.ActiveRow();
    return riga >= 1 && riga <= g.MaxRows() ? riga : 0;
}

// Text that is not a number gives 0.
qint32 frmCampo::idRiga(int riga) const
{
    return grdPers->grid().GetText(THIS_FILE::kID, riga).trimmed().toInt();
}

// Shared by adding, which starts from an empty text, and renaming, which starts from the present
// name.
std::optional<QString> frmCampo::chiediNome(const QString &nome)
{
    DomandaNome domanda;
    domanda.titolo = QStringLiteral("Campo personale");
    domanda.richiesta = QStringLiteral("Nome del campo:");
    domanda.lunghezzaMassima = THIS_FILE::kLunghezzaNomeCampo;
    domanda.testo = nome;
    return ChiediNome(m_ambiente.posizioni, m_ui, this, domanda, m_ambiente.mostra);
}

void frmCampo::aggiungi()
{
    MouseInAttesa attesa(m_ui);
    // The grid has one row per field, so its row count tells the archive function how many fields
    // are listed before the new one.
    if (const std::optional<QString> nome = chiediNome(QString()))
        AggiungiCampoPersonale(m_ambiente.lega, *nome, grdPers->grid().MaxRows());
    CaricaElencoCampi();
}

void frmCampo::rinomina()
{
    const int riga = rigaAttiva();
    if (riga <= 0)
        return;
    MouseInAttesa attesa(m_ui);
    if (const std::optional<QString> nome = chiediNome(grdPers->grid().GetText(THIS_FILE::kCampoNome, riga)))
        RinominaCampoPersonale(m_ambiente.lega, idRiga(riga), *nome);
    CaricaElencoCampi();
}

void frmCampo::rimuovi()
{
    const int riga = rigaAttiva();
    if (riga <= 0)
        return;
    const QString nome = grdPers->grid().GetText(THIS_FILE::kCampoNome, riga).trimmed();
    if (m_ui.askYesNo(QStringLiteral("Vuoi davvero rimuovere il campo ") + nome +
                      QStringLiteral("? Saranno cancellati anche i relativi dati salvati nelle squadre.")))
        // A refused level or a failed deletion has been reported and deleted nothing.
        EliminaCampoPersonale(m_ambiente.lega, idRiga(riga));
    CaricaElencoCampi();
}

// `verso` is -1 for up and 1 for down: from row 3, -1 swaps with row 2. The test on `riga` is
// needed besides those on the neighbour, because with no active row a move down would give
// neighbour 1, which looks valid.
void frmCampo::sposta(int verso)
{
    const int riga = rigaAttiva();
    const int vicino = riga + verso;
    if (riga <= 0 || vicino < 1 || vicino > grdPers->grid().MaxRows())
        return;
    // Read before the reload, which moves the active cell to the first row; the selection then
    // follows the field to its new row, in the same column.
    const int colonna = grdPers->grid().ActiveCol();
    SpostaCampoPersonale(m_ambiente.lega, idRiga(riga), idRiga(vicino), verso);
    CaricaElencoCampi();
    grdPers->grid().setActiveCell(colonna >= 1 ? colonna : int(THIS_FILE::kCampoNome), vicino);
    // The reload set the two buttons from the row count alone, so they are adjusted again for the
    // row the field now occupies.
    aggiornaSuGiu(vicino);
}

// With three rows, row 1 allows only down, row 2 both and row 3 only up. A single row, or row 0,
// allows neither.
void frmCampo::aggiornaSuGiu(int riga)
{
    const int righe = grdPers->grid().MaxRows();
    AbilitaPulsante(btnSu, riga > 1 && righe >= 2);
    AbilitaPulsante(btnGiu, riga >= 1 && riga < righe);
}

bool frmCampo::confermabile()
{
    const grid::Grid &g = grdPers->grid();
    QList<TipoCampo> tipi;
    // Each entry is the field's id, its "Doc?" flag and its "Pubblica?" flag, in that order. All
    // rows are passed, changed or not, and an empty grid passes an empty list.
    for (int riga = 1; riga <= g.MaxRows(); ++riga)
        tipi.append({idRiga(riga), g.GetText(THIS_FILE::kDoc, riga) == QLatin1String("1"),
                     g.GetText(THIS_FILE::kPubblica, riga) == QLatin1String("1")});
    SalvaTipiCampi(m_ambiente.lega, tipi);
    return true;
}

} // namespace qvr
