#pragma once
// The texts a widget draws as it paints itself, each with the place it is drawn at: what a
// painter is handed, letter for letter, a text cut with "…" included, and the part of it a
// person sees (ParteVisibile): what lies inside the widget and the painter's clip.
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QWidget;

namespace qvr::test {

struct TestoDisegnato
{
    QString testo;
    QPointF punto; // the start of the text's base line, in the widget's coordinates
    QFont font{};
    // Where the painter could draw, in the widget's coordinates: the widget, within the clip.
    QRectF ritaglio{};
};

// Paints `w` (its children too) once onto a device that keeps the texts and draws nothing.
QList<TestoDisegnato> TestiDisegnati(QWidget *w);

// The letters of `t` a person sees whole, in a row: those drawn from end to end inside its
// `ritaglio`. A text running past the frame loses the letters beyond it, the one cut there too.
QString ParteVisibile(const TestoDisegnato &t);

} // namespace qvr::test
