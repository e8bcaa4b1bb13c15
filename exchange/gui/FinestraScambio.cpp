/*
 * Builds a two-column grid of labels and bars and lets a caller's job drive them by object name
 * while the modal window is up. Subclasses add rows with fase and etichetta; esegui then stores
 * the job, fixes the size and shows the window, and the base class calls lavoro, which hands the
 * job the callable made by avanzamento.
 */
#include "exchange/gui/FinestraScambio.h"

#include "common/gui/GenericDialog.h"
#include "common/gui/MuoviBarra.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace qvr {

namespace {
namespace THIS_FILE {
// Also the mark by which avanzamento tells count bars from percentage bars.
const QString kConteggio = QStringLiteral("%v di %m");
} // namespace THIS_FILE
}

FinestraScambio::FinestraScambio(const QString &nome, const QString &titolo, SmartDialogs &posizioni, ui::Ui &ui,
                                 QWidget *parent)
    : FinestraAvanzamento(nome, posizioni, ui, parent)
{
    setWindowTitle(titolo);
    m_griglia = new QGridLayout(this);
    m_griglia->setColumnMinimumWidth(1, 260);
}

QProgressBar *FinestraScambio::fase(const char *etichetta, const QString &testo, const char *barra, bool conteggio)
{
    // Read once, because adding the label already raises rowCount() and the bar must land on the
    // same row.
    const int riga = m_griglia->rowCount();
    m_griglia->addWidget(named(new QLabel(testo, this), etichetta), riga, 0);
    if (!barra)
        return nullptr;
    auto *b = named(new QProgressBar(this), barra);
    // A count bar starts at 0-1 because a 0-0 range would turn it into Qt's busy indicator; "max"
    // keeps the same floor of 1.
    b->setRange(0, conteggio ? 1 : 100);
    b->setValue(0);
    if (conteggio)
        b->setFormat(THIS_FILE::kConteggio);
    m_griglia->addWidget(b, riga, 1);
    return b;
}

QLabel *FinestraScambio::etichetta(const char *nome, const QString &testo, bool visibile)
{
    auto *l = named(new QLabel(testo, this), nome);
    l->setAlignment(Qt::AlignCenter);
    l->setVisible(visibile);
    m_griglia->addWidget(l, m_griglia->rowCount(), 0, 1, 2);
    return l;
}

esportazione::Avanzamento FinestraScambio::avanzamento()
{
    // The callable holds this window's pointer, so it must not outlive the window.
    return [this](const QString &controllo, int valore) {
        if (controllo == u"max") {
            for (QProgressBar *b : findChildren<QProgressBar *>())
                if (b->format() == THIS_FILE::kConteggio)
                    b->setMaximum(std::max(valore, 1));
        } else if (auto *b = findChild<QProgressBar *>(controllo)) {
            // A bar draws itself, at its own pace; a phase's label needs the window drawn.
            MuoviBarra(b, std::clamp(valore, b->minimum(), b->maximum()));
            return;
        } else if (auto *l = findChild<QLabel *>(controllo)) {
            if (valore == 2)
                l->setText(QStringLiteral("...completa..."));
            l->setVisible(valore != 0);
        }
        repaint();
    };
}

void FinestraScambio::esegui(const Lavoro &lavoro)
{
    m_lavoro = lavoro;
    // Done here and not in the constructor, since the size is fixed from the rows the subclass has
    // added by now.
    ripristinaPosizione();
    FinestraAvanzamento::esegui();
}

void FinestraScambio::lavoro()
{
    // Calling an empty std::function would throw std::bad_function_call, which the base class does
    // not catch.
    if (m_lavoro)
        m_lavoro(avanzamento());
}

} // namespace qvr
