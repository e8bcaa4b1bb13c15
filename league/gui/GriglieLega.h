#pragma once
// What the league windows' grids and picture buttons share: grids that are never edited in
// place (every shown cell locked, whole rows selected, hidden columns carrying the keys), and
// buttons showing a picture and a tooltip.
#include "common/gui/WidgetsFwd.h"

#include <QStringList>
#include <QStyle>

class QTableWidgetItem;
class QWidget;

namespace qvr {

QTableWidget *CreaGriglia(QWidget *padre, const char *nome, const QStringList &intestazioni,
                          const QList<int> &nascoste = {});
// A locked cell with its text.
QTableWidgetItem *CellaBloccata(const QString &testo, Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter);
// Appends a row of locked cells.
int AggiungiRiga(QTableWidget *griglia, const QStringList &celle, const QList<Qt::Alignment> &allineamenti = {});
// Makes the row current (first column); nothing for a row out of range.
void SelezionaRiga(QTableWidget *griglia, int riga);

QPushButton *PulsanteImmagine(QWidget *padre, const char *nome, QStyle::StandardPixmap immagine,
                              const char *suggerimento, const char *testo = nullptr);

} // namespace qvr
