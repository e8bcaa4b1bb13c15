/*
 * Shows a side's possible substitutions in a grid with one tick box per row and checks the ticks
 * before the window may close. carica keeps a copy of the list and draws it; righe() returns that
 * copy with the ticks now in the grid. confermabile passes the same result to
 * VerificaSceltaSostituzioni, so what is checked is what the caller later reads. List and grid are
 * matched by row number, so the grid must keep the order in which it was filled.
 */
#include "engine/match/gui/frmSelSost.h"

#include "common/GuidaInLinea.h"
#include "common/Numbers.h"
#include "engine/match/Decimals.h"
#include "engine/match/SubstitutionChoice.h"
#include "platform/ui/Ui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The order is shared with the header labels and with the texts built in carica, where the list
// index is used directly as the column. A new column has to be placed in all three; NumeroColonne
// stays last because its value, 7, is the column count.
enum Colonna { ColRuolo, ColEntra, ColEsce, ColVoto, ColTot, ColSel, ColRiga, NumeroColonne };

// The fallback blue serves any role other than P, D or C, an empty one included.
QColor coloreRuolo(const QString &ruolo)
{
    if (ruolo == u"P")
        return QColor(128, 128, 0);
    if (ruolo == u"D")
        return QColor(0, 128, 0);
    if (ruolo == u"C")
        return QColor(128, 0, 0);
    return QColor(0, 0, 128);
}

// A grade or a score as the results window writes it: three decimals at most, the decimal comma.
QString numero(double valore)
{
    return TestoNumero(Arrotonda3Decimali(valore, false));
}

// Leaving out Qt::ItemIsEditable makes the cell read-only; a new table item is editable by
// default.
QTableWidgetItem *cellaSostituto(const QString &testo)
{
    auto *item = new QTableWidgetItem(testo);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace THIS_FILE
} // namespace

frmSelSost::frmSelSost(SmartDialogs &placement, ui::Ui &ui, std::function<int(const QString &)> numeroSostituzioni,
                       QWidget *parent)
    : GenericDialog(QStringLiteral("frmSelSost"), placement, ui, parent)
    , m_numeroSostituzioni(std::move(numeroSostituzioni))
{
    setWindowTitle(QStringLiteral("Selezione sostituzioni"));
    auto *istruzione = named(new QLabel(QStringLiteral("Seleziona quali sostituzioni effettuare. La sostituzione del "
                                                       "portiere è obbligatoria."),
                                        this),
                             "lblIstruzioni");
    istruzione->setWordWrap(true);
    auto *squadra = new QLabel(QStringLiteral("Squadra:"), this);
    m_lblNome = named(new QLabel(this), "lblNome");
    // Plain text keeps a team name containing markup characters from being rendered as rich text.
    m_lblNome->setTextFormat(Qt::PlainText);
    // Never shown: it only carries the competition's ID from carica to confermabile.
    m_txtIDCompetizione = named(new QLineEdit(this), "txtIDCompetizione");
    m_txtIDCompetizione->hide();
    m_grdSost = named(new QTableWidget(0, THIS_FILE::NumeroColonne, this), "grdSost");
    m_grdSost->setHorizontalHeaderLabels({QStringLiteral("R"), QStringLiteral("Entra"), QStringLiteral("Esce"),
                                          QStringLiteral("Voto"), QStringLiteral("Tot"), QStringLiteral("Sel"),
                                          QString()});
    m_grdSost->setColumnHidden(THIS_FILE::ColRiga, true);
    m_grdSost->verticalHeader()->hide();
    m_grdSost->setMinimumSize(460, 220);
    m_lblRU = named(new QLabel(QStringLiteral("In questo caso (dato che è entrata la \"riserva d'ufficio portiere\") si "
                                              "deve fare una sostituzione in meno del normale."),
                               this),
                    "lblRU");
    m_lblRU->setWordWrap(true);
    m_lblRU->hide();

    auto *riga = new QHBoxLayout;
    riga->addWidget(squadra);
    riga->addWidget(m_lblNome, 1);
    QHBoxLayout *pulsanti = rigaPulsanti(contesto_guida::SelezioneSostituzioni, LatoGuida::Destra);
    m_btnOk->setText(QStringLiteral("OK"));
    // No cancel: the choice must be made.
    m_btnAnnulla->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(istruzione);
    layout->addLayout(riga);
    layout->addWidget(m_grdSost);
    layout->addWidget(m_lblRU);
    layout->addLayout(pulsanti);

    restorePlacement();
}

// Can be called again: the row count is reset and the new items replace the old ones, which the
// table owns and deletes.
void frmSelSost::carica(const ProposteLato &righe, const QString &squadra, const QString &idCompetizione,
                        bool riservaUfficioPortiere)
{
    m_righe = righe;
    m_lblNome->setText(squadra);
    m_txtIDCompetizione->setText(idCompetizione);
    m_lblRU->setVisible(riservaUfficioPortiere);
    m_grdSost->setRowCount(int(righe.size()));
    for (int r = 0; r < righe.size(); ++r) {
        const SostituzioneProposta &p = righe[r];
        const QStringList testi{p.Ruolo, p.Entra, p.Esce, THIS_FILE::numero(p.Voto), THIS_FILE::numero(p.Tot)};
        for (int c = 0; c < testi.size(); ++c) {
            QTableWidgetItem *item = THIS_FILE::cellaSostituto(testi[c]);
            // Columns 0 to 2 (role, entering, leaving) take the role's colour; the two numeric
            // ones keep the default.
            if (c <= THIS_FILE::ColEsce)
                item->setForeground(THIS_FILE::coloreRuolo(p.Ruolo));
            m_grdSost->setItem(r, c, item);
        }
        auto *sel = new QTableWidgetItem;
        // The tick cell can be checked but neither selected nor edited as text.
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        sel->setCheckState(p.Sel ? Qt::Checked : Qt::Unchecked);
        m_grdSost->setItem(r, THIS_FILE::ColSel, sel);
        m_grdSost->setItem(r, THIS_FILE::ColRiga, THIS_FILE::cellaSostituto(QString::number(p.RigaEntra)));
    }
    m_grdSost->resizeColumnsToContents();
}

// Starts from the stored copy, so the fields the grid rounds or does not show come back unchanged;
// only Sel is taken from the screen. Before carica the list is empty and so is the result.
ProposteLato frmSelSost::righe() const
{
    ProposteLato righe = m_righe;
    for (int r = 0; r < righe.size(); ++r)
        righe[r].Sel = m_grdSost->item(r, THIS_FILE::ColSel)->checkState() == Qt::Checked;
    return righe;
}

// The limit is looked up at each confirmation, not when the window is built.
bool frmSelSost::confermabile()
{
    int richieste = m_numeroSostituzioni ? m_numeroSostituzioni(m_txtIDCompetizione->text()) : 0;
    // isHidden() reflects the explicit show or hide made by carica, whereas isVisible() would also
    // be false whenever the window itself is not on screen. With a limit of 3 and the note shown,
    // 2 substitutions are required.
    if (!m_lblRU->isHidden())
        richieste -= 1;
    // A returned value is the message for the user; an empty one means the choice is accepted.
    if (const auto errore = VerificaSceltaSostituzioni(righe(), richieste)) {
        m_ui.exclamation(*errore);
        return false;
    }
    return true;
}

} // namespace qvr
