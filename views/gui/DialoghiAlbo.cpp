#include "views/gui/DialoghiAlbo.h"

#include "common/GuidaInLinea.h"
#include "common/OutsidePrograms.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/honours/ImportaAlbo.h"
#include "views/honours/ModificaAlbo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <functional>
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
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"&]*")), campo));
}

void soloCifre(QLineEdit *campo)
{
    campo->setAlignment(Qt::AlignRight);
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
}

// A label whose access key reaches its field (a row of two fields has no buddy of its own).
QLabel *etichettaCampo(QWidget *padre, const QString &testo, QWidget *campo)
{
    auto *l = new QLabel(testo, padre);
    l->setBuddy(campo);
    return l;
}

QLineEdit *risultato(QWidget *padre)
{
    auto *r = named(new QLineEdit(padre), "txtRetval");
    r->hide();
    return r;
}

// OK answers "True" once the check passes (else its warning), Annulla "False"; both hide.
void rispondi(QDialog &dialogo, ui::Ui &ui, QPushButton *ok, QPushButton *annulla, QLineEdit *risposta,
              std::function<std::optional<QString>()> controllo)
{
    QObject::connect(ok, &QPushButton::clicked, &dialogo, [&dialogo, &ui, risposta, controllo] {
        if (const auto avviso = controllo()) {
            ui.exclamation(*avviso);
            return;
        }
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(ui);
        risposta->setText(QStringLiteral("True"));
        dialogo.hide();
    });
    QObject::connect(annulla, &QPushButton::clicked, &dialogo, [&dialogo, risposta] {
        risposta->setText(QStringLiteral("False"));
        dialogo.hide();
    });
}

QHBoxLayout *pulsanti(QWidget *padre, QPushButton *&ok, QPushButton *&annulla)
{
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    ok = named(new QPushButton(QStringLiteral("&OK"), padre), "btnOk");
    annulla = named(new QPushButton(QStringLiteral("&Annulla"), padre), "btnAnnulla");
    ok->setDefault(true);
    riga->addWidget(ok);
    riga->addWidget(annulla);
    return riga;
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
    m_txtIniziata->setMaxLength(5);
    m_lblAnno = named(new QLabel(QStringLiteral("&Iniziata nel:"), this), "Label1_1");
    m_lblAnno->setBuddy(m_txtIniziata);
    campi->addRow(QStringLiteral("&Nome:"), m_txtNome);
    campi->addRow(m_lblAnno, m_txtIniziata);
    layout->addLayout(campi);
    QPushButton *ok = nullptr;
    QPushButton *annulla = nullptr;
    layout->addLayout(THIS_FILE::pulsanti(this, ok, annulla));
    m_txtRetval = THIS_FILE::risultato(this);
    THIS_FILE::rispondi(*this, ui, ok, annulla, m_txtRetval,
             [this] { return ControllaNomeAlbo(m_txtNome->text(), m_txtIniziata->text()); });
    restorePlacement();
}

void frmAlboComp::setCancelledAnswer() { m_txtRetval->setText(QStringLiteral("False")); }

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
    m_txtPunti->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9]*[.,]?[0-9]*")), m_txtPunti));
    THIS_FILE::soloTesto(m_txtPres);
    THIS_FILE::soloTesto(m_txtNote);
    m_txtNote->setMinimumHeight(40);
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

    auto *colonna = new QVBoxLayout;
    auto *ok = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    auto *annulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    auto *guida = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    connect(guida, &QPushButton::clicked, this, [&ui] { ApriGuidaContesto(THIS_FILE::kGuidaPiazzamento, ui); });
    ok->setDefault(true);
    for (QPushButton *b : {ok, annulla, guida})
        colonna->addWidget(b);
    colonna->addStretch();
    layout->addLayout(colonna);
    m_txtRetval = THIS_FILE::risultato(this);

    THIS_FILE::rispondi(*this, ui, ok, annulla, m_txtRetval, [this] {
        CampiPiazzamento campi{m_txtAnno->text(), m_txtStagione->text(), m_txtPia->text()};
        const auto avviso = ControllaPiazzamento(campi);
        m_txtAnno->setText(campi.anno);
        m_txtPia->setText(campi.piazzamento);
        return avviso;
    });
    restorePlacement();
}

void frmAlboPia::setCancelledAnswer() { m_txtRetval->setText(QStringLiteral("False")); }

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
    m_grd->grid().setMaxRows(0);
    m_grd->grid().setDisplayRowHeaders(false);
    m_grd->grid().setColWidth(1, 26);
    m_grd->grid().setColWidth(2, 30);
    sinistra->addWidget(m_lbl);
    sinistra->addWidget(m_grd, 1);
    layout->addLayout(sinistra, 1);
    auto *colonna = new QVBoxLayout;
    auto *ok = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    auto *annulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    colonna->addWidget(ok);
    colonna->addWidget(annulla);
    colonna->addStretch();
    layout->addLayout(colonna);
    m_txtRetval = THIS_FILE::risultato(this);
    THIS_FILE::rispondi(*this, ui, ok, annulla, m_txtRetval, [] { return std::optional<QString>(); });
    restorePlacement();
}

void frmAlboAssocia::riempi(const QString &etichettaCampo, const QString &colonna1, const QString &colonna2,
                            const QStringList &nomi, const QStringList &voci)
{
    m_lbl->setText(etichettaCampo);
    grid::Grid &g = m_grd->grid();
    g.setMaxRows(0);
    g.setMaxRows(int(nomi.size()));
    g.SetText(1, 0, colonna1);
    g.SetText(2, 0, colonna2);
    for (int r = 1; r <= nomi.size(); ++r) {
        g.setCol(1);
        g.setRow(r);
        g.setCellType(grid::CellType::StaticText);
        g.SetText(1, r, nomi[r - 1]);
        g.setCol(2);
        g.setCellType(grid::CellType::ComboBox);
        g.setTypeComboBoxList(voci);
        g.setTypeComboBoxCurSel(SceltaPredefinitaAssociazione(r, int(voci.size())));
    }
}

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

void frmAlboAssocia::setCancelledAnswer() { m_txtRetval->setText(QStringLiteral("False")); }

} // namespace qvr
