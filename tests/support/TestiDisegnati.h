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

// What a person sees of the text `w` draws, the longest where it draws more than one.
QString TestoVisto(QWidget *w);

// The tip `w` shows with the mouse resting at `dove`, in its coordinates; empty when it shows none.
QString SuggerimentoDi(QWidget *w, QPoint dove);

// How a person reads `intero` in the control `w` (a label, a combo): empty when what shows of
// it is the whole text, or its beginning ending in "…" (a path: its start and its end around
// "…") with the whole text as the tip the control shows under the mouse; else what shows and
// what the tip says.
QString NonLettoIntero(QWidget *w, const QString &intero);

// How a person reads `intero` in the field `campo` before moving in it: empty when what shows
// is its beginning (all of it where it fits); else what shows.
QString NonLettoDalPrincipio(QWidget *campo, const QString &intero);

} // namespace qvr::test
