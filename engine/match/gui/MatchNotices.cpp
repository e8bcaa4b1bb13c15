/*
 * Shows the extra-time and penalty sheets of a match as two modal notices. AvvisiIncontroFinestre
 * builds a window, loads a finished sheet into it and runs it until the user closes it. The
 * windows calculate nothing: texts, colours and ticks come from the sheet. Both share the helpers
 * that create a read-only table and fill it, the penalty window with a third column for the kicks.
 */
#include "engine/match/gui/MatchNotices.h"

#include "common/MouseInAttesa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// Red is in the high byte of the lower 24 bits, then green and blue: 0xFF8000 gives 255, 128, 0.
// Higher bits are ignored.
QColor rgb(quint32 colore)
{
    return QColor((colore >> 16) & 0xFF, (colore >> 8) & 0xFF, colore & 0xFF);
}

QTableWidget *tabella(QWidget *padre, const char *nome, int colonne)
{
    // Starts without rows; riempi sets their number from the sheet. The column count must suit the
    // later fill: 2 for label and value, 3 when ticks are shown.
    auto *t = named(new QTableWidget(0, colonne, padre), nome);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setMinimumSize(220, 140);
    return t;
}

QTableWidgetItem *cella(const QString &testo, quint32 colore)
{
    auto *item = new QTableWidgetItem(testo);
    // Enabled alone keeps the normal look while leaving out the editable and selectable flags.
    item->setFlags(Qt::ItemIsEnabled);
    item->setForeground(rgb(colore));
    return item;
}

// Label and value of each row; with `segni` a locked tick for a scored kick.
void riempi(QTableWidget *t, const QList<RigaFoglio> &righe, bool segni)
{
    // Must come before the cells are set, since a table does not accept items outside its rows.
    // The table owns the items it is given and deletes the old ones when they are replaced or
    // their rows go.
    t->setRowCount(int(righe.size()));
    for (int r = 0; r < righe.size(); ++r) {
        const RigaFoglio &riga = righe[r];
        t->setItem(r, 0, cella(riga.etichetta, riga.coloreEtichetta));
        t->setItem(r, 1, cella(riga.testoValore, riga.coloreValore));
        if (segni) {
            auto *segno = new QTableWidgetItem;
            segno->setFlags(Qt::ItemIsEnabled);
            // Setting a state is what makes the box appear, even for a missed kick. Without the
            // user-checkable flag a click cannot change it.
            segno->setCheckState(riga.segnato ? Qt::Checked : Qt::Unchecked);
            segno->setBackground(QColor(192, 192, 192));
            t->setItem(r, 2, segno);
        }
    }
    // Done after filling, because the widths follow the contents.
    t->resizeColumnsToContents();
}

} // namespace THIS_FILE
} // namespace

frmSupple::frmSupple(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmSupple"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Calcolo supplementari"));
    m_lblCasa = named(new QLabel(QStringLiteral("Casa"), this), "lblCasa");
    m_lblFuori = named(new QLabel(QStringLiteral("Fuori"), this), "lblFuori");
    m_lblFC = named(new QLabel(this), "lblFC");
    m_lblTotCasa = named(new QLabel(this), "lblTotCasa");
    m_lblTotFuori = named(new QLabel(this), "lblTotFuori");
    m_lblGolCasa = named(new QLabel(this), "lblGolCasa");
    m_lblGolFuori = named(new QLabel(this), "lblGolFuori");
    // Two columns, matching the call of riempi without ticks in carica.
    m_grdCasa = THIS_FILE::tabella(this, "grdCasa", 2);
    m_grdFuori = THIS_FILE::tabella(this, "grdFuori", 2);

    auto *griglia = new QGridLayout;
    griglia->addWidget(m_lblCasa, 0, 0);
    griglia->addWidget(m_lblFuori, 0, 1);
    griglia->addWidget(m_grdCasa, 1, 0);
    griglia->addWidget(m_grdFuori, 1, 1);
    griglia->addWidget(m_lblTotCasa, 2, 0);
    griglia->addWidget(m_lblTotFuori, 2, 1);
    griglia->addWidget(m_lblGolCasa, 3, 0);
    griglia->addWidget(m_lblGolFuori, 3, 1);
    auto *fattore = new QHBoxLayout;
    fattore->addWidget(new QLabel(QStringLiteral("F.C.:"), this));
    fattore->addWidget(m_lblFC, 1);
    // A notice: OK alone.
    QHBoxLayout *pulsanti = rigaPulsanti();
    m_btnOk->setText(QStringLiteral("OK"));
    m_btnAnnulla->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(fattore);
    layout->addLayout(pulsanti);
    restorePlacement();
}

// Must run before the window is shown: until then the total, goal and home-factor labels are empty
// and the tables have no rows.
void frmSupple::carica(const FoglioSupplementari &foglio)
{
    m_lblCasa->setText(foglio.nomeCasa);
    m_lblFuori->setText(foglio.nomeFuori);
    m_lblFC->setText(foglio.fattoreCampo);
    m_lblTotCasa->setText(foglio.totaleCasa);
    m_lblTotFuori->setText(foglio.totaleFuori);
    m_lblGolCasa->setText(foglio.golCasa);
    m_lblGolFuori->setText(foglio.golFuori);
    THIS_FILE::riempi(m_grdCasa, foglio.righe[Casa], false);
    THIS_FILE::riempi(m_grdFuori, foglio.righe[Fuori], false);
}

frmRigori::frmRigori(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmRigori"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Calcolo calci di rigore"));
    m_lblCasa = named(new QLabel(QStringLiteral("Casa"), this), "lblCasa");
    m_lblFuori = named(new QLabel(QStringLiteral("Fuori"), this), "lblFuori");
    m_lblGolCasa = named(new QLabel(QStringLiteral("+0"), this), "lblGolCasa");
    m_lblGolFuori = named(new QLabel(QStringLiteral("+0"), this), "lblGolFuori");
    // The text is a placeholder that carica replaces; the label stays hidden until a sheet asks
    // for it.
    m_lblSpareggio = named(new QLabel(QStringLiteral("La squadra <squadra> vince grazie al sorteggio"), this),
                           "lblSpareggio");
    m_lblSpareggio->setWordWrap(true);
    m_lblSpareggio->hide();
    // The third column holds the ticks that carica requests from riempi.
    m_grdCasa = THIS_FILE::tabella(this, "grdCasa", 3);
    m_grdFuori = THIS_FILE::tabella(this, "grdFuori", 3);

    auto *griglia = new QGridLayout;
    griglia->addWidget(m_lblCasa, 0, 0);
    griglia->addWidget(m_lblFuori, 0, 1);
    griglia->addWidget(m_grdCasa, 1, 0);
    griglia->addWidget(m_grdFuori, 1, 1);
    griglia->addWidget(m_lblGolCasa, 2, 0);
    griglia->addWidget(m_lblGolFuori, 2, 1);
    // A notice: OK alone.
    QHBoxLayout *pulsanti = rigaPulsanti();
    m_btnOk->setText(QStringLiteral("OK"));
    m_btnAnnulla->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(m_lblSpareggio);
    layout->addLayout(pulsanti);
    restorePlacement();
}

void frmRigori::carica(const FoglioRigori &foglio)
{
    m_lblCasa->setText(foglio.nomeCasa);
    m_lblFuori->setText(foglio.nomeFuori);
    m_lblGolCasa->setText(foglio.golCasa);
    m_lblGolFuori->setText(foglio.golFuori);
    m_lblSpareggio->setText(foglio.spareggio);
    // The draw text is set in either case, and the sheet's flag alone decides whether it is seen.
    m_lblSpareggio->setVisible(foglio.spareggioVisibile);
    THIS_FILE::riempi(m_grdCasa, foglio.righe[Casa], true);
    THIS_FILE::riempi(m_grdFuori, foglio.righe[Fuori], true);
}

void AvvisiIncontroFinestre::mostraSupplementari(const FoglioSupplementari &foglio)
{
    // Declared before the window, so it is destroyed after it and covers the whole time the notice
    // is open.
    MouseInAttesa attesa(m_ui);
    frmSupple finestra(m_placement, m_ui, m_parent);
    finestra.carica(foglio);
    // Blocks until the notice is closed, so the calling calculation waits here. The result is
    // ignored because there is nothing to choose.
    finestra.exec();
}

void AvvisiIncontroFinestre::mostraRigori(const FoglioRigori &foglio)
{
    MouseInAttesa attesa(m_ui);
    frmRigori finestra(m_placement, m_ui, m_parent);
    // Loaded before exec, which would otherwise show the placeholder texts and empty tables.
    finestra.carica(foglio);
    finestra.exec();
}

} // namespace qvr
