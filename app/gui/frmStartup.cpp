#include "app/gui/frmStartup.h"

#include "common/gui/MuoviBarra.h"
#include "platform/ui/Ui.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// 7500 × 4500 twips at 15 twips a pixel.
constexpr int kLarghezzaImmagine = 500;
constexpr int kAltezzaImmagine = 300;

} // namespace THIS_FILE
} // namespace

QPixmap ImmagineSplash()
{
    QPixmap immagine(THIS_FILE::kLarghezzaImmagine, THIS_FILE::kAltezzaImmagine);
    QPainter p(&immagine);
    QLinearGradient prato(0, 0, 0, THIS_FILE::kAltezzaImmagine);
    prato.setColorAt(0, QColor(20, 110, 40));
    prato.setColorAt(1, QColor(8, 60, 20));
    p.fillRect(immagine.rect(), prato);
    // Stripes of a mown pitch and its lines.
    for (int x = 0; x < THIS_FILE::kLarghezzaImmagine; x += 50)
        p.fillRect(x, 0, 25, THIS_FILE::kAltezzaImmagine, QColor(255, 255, 255, 12));
    p.setPen(QPen(QColor(255, 255, 255, 140), 2));
    p.drawRect(20, 20, THIS_FILE::kLarghezzaImmagine - 40, THIS_FILE::kAltezzaImmagine - 40);
    p.drawLine(THIS_FILE::kLarghezzaImmagine / 2, 20, THIS_FILE::kLarghezzaImmagine / 2, THIS_FILE::kAltezzaImmagine - 20);
    p.drawEllipse(QPoint(THIS_FILE::kLarghezzaImmagine / 2, THIS_FILE::kAltezzaImmagine / 2), 45, 45);
    p.setPen(Qt::white);
    QFont titolo(QStringLiteral("Verdana"), 26, QFont::Bold);
    p.setFont(titolo);
    p.drawText(QRect(0, 70, THIS_FILE::kLarghezzaImmagine, 60), Qt::AlignCenter, QStringLiteral("Quorvane"));
    p.setFont(QFont(QStringLiteral("Verdana"), 11));
    p.drawText(QRect(0, 130, THIS_FILE::kLarghezzaImmagine, 30), Qt::AlignCenter, QStringLiteral("2006 - Vantor Edition"));
    return immagine;
}

frmStartup::frmStartup(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmStartup"));
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setPixmap(ImmagineSplash());
    m_picture1->setFixedSize(THIS_FILE::kLarghezzaImmagine, THIS_FILE::kAltezzaImmagine);

    m_lblLoad = new QLabel(QStringLiteral("...moduli..."), m_picture1);
    m_lblLoad->setObjectName(QStringLiteral("lblLoad"));
    QFont fase(QStringLiteral("Verdana"));
    fase.setPointSizeF(6.75);
    m_lblLoad->setFont(fase);
    m_lblLoad->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_lblLoad->setGeometry(8, THIS_FILE::kAltezzaImmagine - 20, THIS_FILE::kLarghezzaImmagine - 16, 14);

    m_prcLoad = new QProgressBar(this);
    m_prcLoad->setObjectName(QStringLiteral("prcLoad"));
    m_prcLoad->setRange(0, 100);
    m_prcLoad->setTextVisible(true);
    m_prcLoad->setAlignment(Qt::AlignCenter);
    m_prcLoad->setFormat(QStringLiteral("Caricamento...%v%"));
    QFont barra(QStringLiteral("Verdana"), 8, QFont::Bold);
    m_prcLoad->setFont(barra);
    m_prcLoad->setStyleSheet(QStringLiteral(
        "QProgressBar { color: white; background: palette(highlight); border: 0; }"
        "QProgressBar::chunk { background: black; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(m_picture1);
    layout->addWidget(m_prcLoad);

    // Centred on the screen; its position is never remembered.
    adjustSize();
    if (const QScreen *schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
}

void frmStartup::impostaFase(const QString &testo)
{
    m_lblLoad->setText(testo);
    m_lblLoad->repaint();
}

void frmStartup::impostaProgresso(int valore)
{
    MuoviBarra(m_prcLoad, valore);
}

QString frmStartup::fase() const { return m_lblLoad->text(); }
int frmStartup::progresso() const { return m_prcLoad->value(); }

} // namespace qvr
