#pragma once
// The pitch of the line-up window ("picForm"): a pitch seen from above with the team's own
// goal at the bottom and eleven places, each a shirt ("img1" to "img11") and a name label
// ("lbl1" to "lbl11") below it. Coordinates are the line-up's twips (the pitch is 3672 x
// 5232), drawn at 15 twips per pixel. A double click on a place that shows a player asks for
// his removal.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <array>

namespace qvr {

class CampoFormazione : public QWidget
{
    Q_OBJECT
public:
    explicit CampoFormazione(QWidget *parent = nullptr);

    // Puts place i (1-11) centred on (x, y) twips, its label in `colore`.
    void PosizionaMaglia(int posto, QPoint centro, const QColor &colore);
    // Shows a player at a place: his shirt and " name "; an empty name frees the place.
    void ScriviPosto(int posto, const QPixmap &maglia, const QString &nome);

    QLabel *img(int posto) const { return m_img[std::size_t(posto - 1)]; }
    QLabel *lbl(int posto) const { return m_lbl[std::size_t(posto - 1)]; }
    // The shirt of a free place.
    static QPixmap magliaVuota();

signals:
    void postoDoppioClic(int posto);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void centraEtichetta(int posto);

    std::array<QLabel *, 11> m_img{};
    std::array<QLabel *, 11> m_lbl{};
    std::array<QPoint, 11> m_centri{};
};

} // namespace qvr
