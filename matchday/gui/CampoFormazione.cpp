/*
 * Draws the pitch and manages eleven pairs of child labels, a shirt and a name for each place.
 * PosizionaMaglia sets where a place stands and its colour, ScriviPosto sets who stands there, and
 * both finish in centraEtichetta because either can change the label's size or position. A hidden
 * name label is the mark of a free place: eventFilter relies on it to ignore double clicks there.
 * Places are numbered from 1 outside and from 0 in the arrays, and the range is not checked.
 */
#include "matchday/gui/CampoFormazione.h"

#include "matchday/lineups/Formations.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kTwipsPerPixel = 15;
// Integer division drops the remainder: 492 twips give 32 pixels and 432 give 28.
constexpr int kLarghezzaMaglia = 492 / kTwipsPerPixel;
constexpr int kAltezzaMaglia = 432 / kTwipsPerPixel;

QPoint pixel(QPoint twips)
{
    return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel};
}

} // namespace THIS_FILE
} // namespace

CampoFormazione::CampoFormazione(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picForm"));
    setFixedSize(formazioni::kLarghezzaCampo / THIS_FILE::kTwipsPerPixel, formazioni::kAltezzaCampo / THIS_FILE::kTwipsPerPixel);
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(7.5);
    for (int i = 0; i < 11; ++i) {
        auto *img = new QLabel(this);
        img->setObjectName(QStringLiteral("img%1").arg(i + 1));
        img->setFixedSize(THIS_FILE::kLarghezzaMaglia + 2, THIS_FILE::kAltezzaMaglia + 2);
        img->setAlignment(Qt::AlignCenter);
        img->setPixmap(magliaVuota());
        img->installEventFilter(this);
        auto *lbl = new QLabel(this);
        // Plain text keeps a name with markup characters from being rendered as rich text.
        lbl->setTextFormat(Qt::PlainText);
        lbl->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        lbl->setFont(carattere);
        lbl->setAlignment(Qt::AlignCenter);
        lbl->hide();
        lbl->installEventFilter(this);
        m_img[std::size_t(i)] = img;
        m_lbl[std::size_t(i)] = lbl;
        m_centri[std::size_t(i)] = formazioni::kPostoPortiere;
    }
    // Only the goalkeeper gets his position here; the other ten shirts stay at the widget's top
    // left corner until PosizionaMaglia is called for them.
    PosizionaMaglia(1, formazioni::kPostoPortiere, QColor(128, 128, 0));
}

QPixmap CampoFormazione::magliaVuota()
{
    // Built on the first call and then shared, since a QPixmap can be created only once the GUI
    // application exists.
    static const QPixmap vuota = [] {
        QPixmap p(32, 32);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        QPainterPath maglia;
        maglia.moveTo(10, 3);
        maglia.lineTo(2, 9);
        maglia.lineTo(5, 15);
        maglia.lineTo(8, 13);
        maglia.lineTo(8, 29);
        maglia.lineTo(24, 29);
        maglia.lineTo(24, 13);
        maglia.lineTo(27, 15);
        maglia.lineTo(30, 9);
        maglia.lineTo(22, 3);
        // Closes the outline at its starting point with a curved neckline that dips to y = 5.5 at
        // x = 16.
        maglia.quadTo(16, 8, 10, 3);
        g.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::DashLine));
        g.setBrush(QColor(255, 255, 255, 40));
        g.drawPath(maglia);
        return p;
    }();
    return vuota;
}

void CampoFormazione::PosizionaMaglia(int posto, QPoint centro, const QColor &colore)
{
    const std::size_t i = std::size_t(posto - 1);
    m_centri[i] = centro;
    const QPoint c = THIS_FILE::pixel(centro);
    QLabel *img = m_img[i];
    // The position given is the shirt's centre, while move takes the top left corner. A centre of
    // (1836, 4800) twips is pixel (122, 320), and the 34 x 30 shirt label goes to (105, 305).
    img->move(c.x() - img->width() / 2, c.y() - img->height() / 2);
    QLabel *lbl = m_lbl[i];
    lbl->setStyleSheet(QStringLiteral("color: white; background-color: %1; padding: 0 1px;").arg(colore.name()));
    centraEtichetta(posto);
}

void CampoFormazione::centraEtichetta(int posto)
{
    const std::size_t i = std::size_t(posto - 1);
    QLabel *img = m_img[i];
    QLabel *lbl = m_lbl[i];
    // The width depends on the text and on the style sheet's padding, so both must be set before
    // this call.
    lbl->adjustSize();
    int sinistra = img->x() + img->width() / 2 - lbl->width() / 2;
    // A label near a touchline stays on the pitch.
    sinistra = std::clamp(sinistra, 0, std::max(0, width() - lbl->width()));
    lbl->move(sinistra, img->y() + img->height());
}

void CampoFormazione::ScriviPosto(int posto, const QPixmap &maglia, const QString &nome)
{
    const std::size_t i = std::size_t(posto - 1);
    const QString testo = nome.trimmed().isEmpty() ? QString() : QLatin1Char(' ') + nome.trimmed() + QLatin1Char(' ');
    // A blank name shows the free shirt whatever picture is passed; a named player with a null
    // picture gets the free shirt as well, but keeps his label.
    m_img[i]->setPixmap(testo.isEmpty() || maglia.isNull() ? magliaVuota() : maglia);
    m_lbl[i]->setText(testo);
    m_lbl[i]->setVisible(!testo.isEmpty());
    centraEtichetta(posto);
}

bool CampoFormazione::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 11; ++i)
            if ((oggetto == m_img[std::size_t(i)] || oggetto == m_lbl[std::size_t(i)]) &&
                !m_lbl[std::size_t(i)]->isHidden()) {
                emit postoDoppioClic(i + 1);
                return true;
            }
    return QWidget::eventFilter(oggetto, evento);
}

void CampoFormazione::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    const QRectF r = rect().adjusted(0, 0, -1, -1);
    // Each stripe is one pixel taller than its tenth, so rounding leaves no gap between two of
    // them.
    for (int striscia = 0; striscia < 10; ++striscia)
        g.fillRect(QRectF(0, r.height() * striscia / 10.0, r.width() + 1, r.height() / 10.0 + 1),
                   striscia % 2 ? QColor(46, 125, 50) : QColor(56, 142, 60));
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(255, 255, 255, 210), 1.5));
    const QRectF campo = r.adjusted(6, 6, -6, -6);
    g.drawRect(campo);
    g.drawLine(QPointF(campo.left(), campo.center().y()), QPointF(campo.right(), campo.center().y()));
    g.drawEllipse(campo.center(), 28.0, 28.0);
    // The markings are fractions of the inner field: at 244 x 348 pixels it measures 231 x 335, so
    // the larger area is about 139 x 50.
    const double areaL = campo.width() * 0.6, areaA = campo.height() * 0.15;
    const double portaL = campo.width() * 0.28, portaA = campo.height() * 0.055;
    g.drawRect(QRectF(campo.center().x() - areaL / 2, campo.top(), areaL, areaA));
    g.drawRect(QRectF(campo.center().x() - areaL / 2, campo.bottom() - areaA, areaL, areaA));
    g.drawRect(QRectF(campo.center().x() - portaL / 2, campo.top(), portaL, portaA));
    g.drawRect(QRectF(campo.center().x() - portaL / 2, campo.bottom() - portaA, portaL, portaA));
}

} // namespace qvr
