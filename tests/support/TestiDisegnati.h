#pragma once
// The texts a widget draws as it paints itself, each with the place it is drawn at: what a
// person reads on the screen, letter for letter, a text cut with "…" included.
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

namespace qvr::test {

struct TestoDisegnato
{
    QString testo;
    QPointF punto; // the start of the text's base line, in the widget's coordinates
};

// Paints `w` (its children too) once onto a device that keeps the texts and draws nothing.
QList<TestoDisegnato> TestiDisegnati(QWidget *w);

} // namespace qvr::test
