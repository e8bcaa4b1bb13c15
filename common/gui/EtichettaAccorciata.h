#pragma once
// A one-line label for a text of any length, such as a file path: it asks for no more room
// than its minimum width, shows what does not fit with an ellipsis in the middle (so both
// the start and the file name stay readable), or at the end for a name, and carries the whole
// text as its tooltip. text() is always the whole text.
#include <QLabel>

namespace qvr {

class EtichettaAccorciata : public QLabel
{
public:
    // `larghezza` is the width, in pixels, the label asks its layout for; `dove` where the text
    // is shortened.
    explicit EtichettaAccorciata(int larghezza, QWidget *parent = nullptr, Qt::TextElideMode dove = Qt::ElideMiddle);

    void setText(const QString &testo);
    // What the label shows now, at its current width.
    QString testoMostrato() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_larghezza;
    Qt::TextElideMode m_dove;
};

} // namespace qvr
