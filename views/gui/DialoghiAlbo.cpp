/*
 * Builds three small dialogs: one for a competition's name and year, one for a placing, one that
 * pairs names with entries of a list. Each constructor creates its named controls, adds the
 * buttons and restores the placement last. In the first two, validators limit what can be typed,
 * while confermabile passes the texts to a check outside the dialog and shows the warning it
 * returns. The third is filled by riempi and read back by scelte, both going through the grid row
 * by row.
 */
#include "views/gui/DialoghiAlbo.h"

#include "common/GuidaInLinea.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/honours/ImportaAlbo.h"
#include "views/honours/ModificaAlbo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kTestoMassimo = 254;
constexpr int kGuidaPiazzamento = 15070;

// Text fields refuse the double quote and "&".
void soloTesto(QLineEdit *campo)
{
    campo->setMaxLength(kTestoMassimo);
    // The field is the validator's parent and deletes it with itself.
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"&]*")), campo));
}

void soloCifre(QLineEdit *campo)
{
    campo->setAlignment(Qt::AlignRight);
    // The pattern also matches an empty text, so a field may be left blank and its reader must
    // expect that.
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
}

// A label whose access key reaches its field (a row of two fields has no buddy of its own).
QLabel *etichettaCampo(QWidget *padre, const QString &testo, QWidget *campo)
{
    auto *l = new QLabel(testo, padre);
    l->setBuddy(campo);
    return l;
}

// The box's check's warning shown; true when there is none.
bool senzaAvviso(ui::Ui &ui, const std::optional<QString> &avviso)
{
    // The warning is shown here, so a caller only passes the result on and must not show it again.
    if (avviso)
        ui.exclamation(*avviso);
    return !avviso;
}

} // namespace THIS_FILE
} // namespace

// ---------------------------------------------------------------- frmAlboComp

frmAlboComp::frmAlboComp(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmAlboComp"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Competizione"));
    auto *layout = new QVBoxLayout(this);
    auto *campi = new QFormLayout;
    m_txtNome = named(new QLineEdit(this), "txtNome");
    THIS_FILE::soloTesto(m_txtNome);
    m_txtNome->setMinimumWidth(260);
    m_txtIniziata = named(new QLineEdit(this), "txtIniziata");
    THIS_FILE::soloCifre(m_txtIniziata);
    // soloCifre sets no length limit, so this field gets its own.
    m_txtIniziata->setMaxLength(5);
    m_lblAnno = named(new QLabel(QStringLiteral("&Iniziata nel:"), this), "Label1_1");
    // QFormLayout sets the buddy itself only for rows given a text; a row given a ready label
    // needs it set by hand, or the access key would not reach the field.
    m_lblAnno->setBuddy(m_txtIniziata);
    campi->addRow(QStringLiteral("&Nome:"), m_txtNome);
    campi->addRow(m_lblAnno, m_txtIniziata);
    layout->addLayout(campi);
    layout->addLayout(rigaPulsanti());
    restorePlacement();
}

bool frmAlboComp::confermabile()
{
    return THIS_FILE::senzaAvviso(m_ui, ControllaNomeAlbo(m_txtNome->text(), m_txtIniziata->text()));
}

// ---------------------------------------------------------------- frmAlboPia

frmAlboPia::frmAlboPia(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmAlboPia"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Piazzamento"));
    auto *layout = new QHBoxLayout(this);
    auto *campi = new QFormLayout;
    campi->setLabelAlignment(Qt::AlignRight);
    m_cmbComp = named(new QComboBox(this), "cmbComp");
    m_cmbComp->setMinimumWidth(240);
    m_txtAnno = named(new QLineEdit(QStringLiteral("0"), this), "txtAnno");
    m_txtStagione = named(new QLineEdit(QStringLiteral("0"), this), "txtStagione");
    m_cmbSq = named(new QComboBox(this), "cmbSq");
    m_txtPia = named(new QLineEdit(QStringLiteral("0"), this), "txtPia");
    m_txtPunti = named(new QLineEdit(QStringLiteral("0"), this), "txtPunti");
    m_txtPres = named(new QLineEdit(this), "txtPres");
    m_txtNote = named(new QLineEdit(this), "txtNote");
    for (QLineEdit *c : {m_txtAnno, m_txtStagione, m_txtPia})
        THIS_FILE::soloCifre(c);
    m_txtPunti->setAlignment(Qt::AlignRight);
    // Accepts an optional sign and one decimal mark, point or comma: "-3,5" and "12." pass. Every
    // part is optional, so an empty text or a lone "-" passes too, and the text is not certain to
    // be a number.
    m_txtPunti->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]*[.,]?[0-9]*")), m_txtPunti));
    THIS_FILE::soloTesto(m_txtPres);
    THIS_FILE::soloTesto(m_txtNote);
    m_txtNote->setMinimumHeight(40);
    // The rows use the access keys C, N, S, F, P, T, R and E, each once; a new row needs a letter
    // still free.
    campi->addRow(QStringLiteral("&Competizione:"), m_cmbComp);
    auto *annoStagione = new QHBoxLayout;
    annoStagione->addWidget(m_txtAnno);
    annoStagione->addWidget(THIS_FILE::etichettaCampo(this, QStringLiteral("&Stagione:"), m_txtStagione));
    annoStagione->addWidget(m_txtStagione);
    campi->addRow(THIS_FILE::etichettaCampo(this, QStringLiteral("A&nno:"), m_txtAnno), annoStagione);
    campi->addRow(QStringLiteral("&Fantasquadra:"), m_cmbSq);
    auto *piaPunti = new QHBoxLayout;
    piaPunti->addWidget(m_txtPia);
    piaPunti->addWidget(THIS_FILE::etichettaCampo(this, QStringLiteral("Punti al &termine:"), m_txtPunti));
    piaPunti->addWidget(m_txtPunti);
    campi->addRow(THIS_FILE::etichettaCampo(this, QStringLiteral("&Piazzamento:"), m_txtPia), piaPunti);
    campi->addRow(QStringLiteral("P&residente:"), m_txtPres);
    campi->addRow(QStringLiteral("Not&e:"), m_txtNote);
    layout->addLayout(campi);

    layout->addLayout(colonnaPulsanti(THIS_FILE::kGuidaPiazzamento));
    restorePlacement();
}

bool frmAlboPia::confermabile()
{
    // The check receives the fields in a structure, and year and placing are written back from it
    // whatever the outcome. This happens before the warning appears, so behind the message the
    // dialog already shows the values as the check left them. Points, president and notes are not
    // checked here.
    CampiPiazzamento campi{m_txtAnno->text(), m_txtStagione->text(), m_txtPia->text()};
    const auto avviso = ControllaPiazzamento(campi);
    m_txtAnno->setText(campi.anno);
    m_txtPia->setText(campi.piazzamento);
    return THIS_FILE::senzaAvviso(m_ui, avviso);
}

// ---------------------------------------------------------------- frmAlboAssocia

frmAlboAssocia::frmAlboAssocia(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmAlboAssocia"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Associa"));
    auto *layout = new QHBoxLayout(this);
    auto *sinistra = new QVBoxLayout;
    m_lbl = named(new QLabel(this), "lbl");
    m_grd = named(new grid::GridView(this), "grd");
    m_grd->setMinimumSize(460, 260);
    m_grd->grid().setMaxCols(2);
    // No rows until riempi knows how many names there are.
    m_grd->grid().setMaxRows(0);
    m_grd->grid().setDisplayRowHeaders(false);
    m_grd->grid().setColWidth(1, 26);
    m_grd->grid().setColWidth(2, 30);
    sinistra->addWidget(m_lbl);
    sinistra->addWidget(m_grd, 1);
    layout->addLayout(sinistra, 1);
    layout->addLayout(colonnaPulsanti());
    restorePlacement();
}

// Makes one row per name, with the name as fixed text in column 1 and the same list of entries in
// column 2. Row 0 holds the headings, so names[0] goes to row 1 and three names fill rows 1 to 3.
void frmAlboAssocia::riempi(const QString &etichettaCampo, const QString &colonna1, const QString &colonna2,
                            const QStringList &nomi, const QStringList &voci)
{
    m_lbl->setText(etichettaCampo);
    grid::Grid &g = m_grd->grid();
    // Going through zero rows first drops those of an earlier filling, instead of resizing over
    // them.
    g.setMaxRows(0);
    g.setMaxRows(int(nomi.size()));
    g.SetText(1, 0, colonna1);
    g.SetText(2, 0, colonna2);
    for (int r = 1; r <= nomi.size(); ++r) {
        // The cell type and the list settings act on the current cell, so column and row are set
        // before them; SetText takes its own coordinates. The type comes before the list and the
        // selection that belong to it.
        g.setCol(1);
        g.setRow(r);
        g.setCellType(grid::CellType::StaticText);
        g.SetText(1, r, nomi[r - 1]);
        g.setCol(2);
        g.setCellType(grid::CellType::ComboBox);
        g.setTypeComboBoxList(voci);
        // The preselected entry depends only on the row number and the size of the list: row 2
        // with five entries asks for (2, 5). The names are not compared.
        g.setTypeComboBoxCurSel(SceltaPredefinitaAssociazione(r, int(voci.size())));
    }
}

// Returns one selection index per row, in the order of the names given to riempi: element 0
// belongs to row 1. Although const, it moves the grid's current cell, which ends on the last row
// of column 2.
QList<int> frmAlboAssocia::scelte() const
{
    QList<int> s;
    grid::Grid &g = m_grd->grid();
    for (int r = 1; r <= g.MaxRows(); ++r) {
        g.setCol(2);
        g.setRow(r);
        s << g.TypeComboBoxCurSel();
    }
    return s;
}

} // namespace qvr
