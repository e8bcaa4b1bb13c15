/*
 * Builds the read-only tables and the picture buttons of the league windows. A grid starts with
 * headers and no rows; rows are then appended from lists of texts, and one can be made current by
 * its index.
 */
#include "league/gui/GriglieLega.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace qvr {

QTableWidget *CreaGriglia(QWidget *padre, const char *nome, const QStringList &intestazioni, const QList<int> &nascoste)
{
    auto *g = new QTableWidget(0, int(intestazioni.size()), padre);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(intestazioni);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    // Hidden columns still hold cells, so the texts passed to AggiungiRiga must count them too.
    for (int c : nascoste)
        g->setColumnHidden(c, true);
    return g;
}

QTableWidgetItem *CellaBloccata(const QString &testo, Qt::Alignment allineamento)
{
    auto *item = new QTableWidgetItem(testo);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(allineamento);
    return item;
}

// Returns the new row's index, ready for SelezionaRiga. A column past the end of the alignment
// list is set left and centred vertically.
int AggiungiRiga(QTableWidget *griglia, const QStringList &celle, const QList<Qt::Alignment> &allineamenti)
{
    const int r = griglia->rowCount();
    griglia->insertRow(r);
    for (int c = 0; c < celle.size(); ++c)
        griglia->setItem(r, c,
                         CellaBloccata(celle[c], c < allineamenti.size() ? allineamenti[c] : Qt::AlignLeft | Qt::AlignVCenter));
    return r;
}

void SelezionaRiga(QTableWidget *griglia, int riga)
{
    if (riga < 0 || riga >= griglia->rowCount())
        return;
    griglia->setCurrentCell(riga, 0);
}

QPushButton *PulsanteImmagine(QWidget *padre, const char *nome, QStyle::StandardPixmap immagine,
                              const char *suggerimento, const char *testo)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(QApplication::style()->standardIcon(immagine));
    if (testo)
        b->setText(QString::fromUtf8(testo));
    b->setToolTip(QString::fromUtf8(suggerimento));
    // In a dialog, push buttons react to Enter by default; this keeps Enter from pressing a
    // picture button that merely has the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace qvr
