#include "tests/support/TestiDisegnati.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QTransform>
#include <QWidget>

namespace qvr::test {

namespace {

// Keeps every text item a painter sends it, where the painter's transformation puts it.
class MotoreTesti : public QPaintEngine
{
public:
    explicit MotoreTesti(const QRectF &area)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_area(area)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &stato) override
    {
        if (stato.state() & QPaintEngine::DirtyTransform)
            m_trasformazione = stato.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // The base class draws each kind of polygon through the other one.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &punto, const QTextItem &testo) override
    {
        QRectF ritaglio = m_area;
        if (painter() && painter()->hasClipping())
            ritaglio &= m_trasformazione.mapRect(painter()->clipBoundingRect());
        testi.append({testo.text(), m_trasformazione.map(punto), testo.font(), ritaglio});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<TestoDisegnato> testi;

private:
    QRectF m_area;
    QTransform m_trasformazione;
};

// A device of the widget's size and resolution, so that fonts measure on it as on the screen.
class DispositivoTesti : public QPaintDevice
{
public:
    explicit DispositivoTesti(const QWidget *w)
        : m_w(w)
        , m_motore(QRectF(w->rect()))
    {
    }
    QPaintEngine *paintEngine() const override { return &m_motore; }
    QList<TestoDisegnato> testi() const { return m_motore.testi; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_w->width();
        case PdmHeight:
            return m_w->height();
        case PdmWidthMM:
            return m_w->widthMM();
        case PdmHeightMM:
            return m_w->heightMM();
        case PdmDepth:
            return m_w->depth();
        case PdmDpiX:
            return m_w->logicalDpiX();
        case PdmDpiY:
            return m_w->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_w->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_w->physicalDpiY();
        case PdmNumColors:
            return m_w->colorCount();
        case PdmDevicePixelRatio:
            return int(m_w->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return int(m_w->devicePixelRatio() * devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    const QWidget *m_w;
    mutable MotoreTesti m_motore;
};

} // namespace

QList<TestoDisegnato> TestiDisegnati(QWidget *w)
{
    DispositivoTesti dispositivo(w);
    w->render(&dispositivo);
    return dispositivo.testi();
}

QString ParteVisibile(const TestoDisegnato &t)
{
    // Half a pixel either way: a glyph that ends on the clip's edge is whole.
    const double sinistra = t.ritaglio.left() - 0.5, destra = t.ritaglio.right() + 0.5;
    const QFontMetricsF metrica(t.font);
    if (t.punto.x() >= sinistra && t.punto.x() + metrica.horizontalAdvance(t.testo) <= destra)
        return t.testo;
    QString visibile;
    double inizio = t.punto.x();
    for (qsizetype i = 0; i < t.testo.size(); ++i) {
        const double fine = t.punto.x() + metrica.horizontalAdvance(t.testo.left(i + 1));
        if (inizio >= sinistra && fine <= destra)
            visibile += t.testo[i];
        else if (!visibile.isEmpty())
            break;
        inizio = fine;
    }
    return visibile;
}

QString TestoVisto(QWidget *w)
{
    QString visto;
    for (const TestoDisegnato &t : TestiDisegnati(w))
        if (const QString parte = ParteVisibile(t).trimmed(); parte.size() > visto.size())
            visto = parte;
    return visto;
}

QString SuggerimentoDi(QWidget *w, QPoint dove)
{
    // A tip fades out a while after it is hidden, its text still there: a mark no control shows
    // takes its place first, so that a control showing none is not credited with another's.
    const QString segno = QStringLiteral("\u2400");
    QToolTip::showText(w->mapToGlobal(dove), segno, w);
    QHelpEvent richiesta(QEvent::ToolTip, dove, w->mapToGlobal(dove));
    QApplication::sendEvent(w, &richiesta);
    const QString suggerimento = QToolTip::isVisible() && QToolTip::text() != segno ? QToolTip::text() : QString();
    QToolTip::hideText();
    return suggerimento;
}

QString NonLettoIntero(QWidget *w, const QString &intero)
{
    const QString atteso = intero.trimmed();
    const QString visto = TestoVisto(w);
    if (visto == atteso)
        return {};
    const QString suggerimento = SuggerimentoDi(w, QPoint(w->width() / 2, w->height() / 2));
    // A path keeps its start and its last folder or file, shortened in the middle.
    const qsizetype punti = visto.indexOf(u'…');
    const bool accorciato = punti > 0 && visto.count(u'…') == 1 && atteso.startsWith(visto.left(punti))
                            && atteso.endsWith(visto.mid(punti + 1))
                            && (punti == visto.size() - 1 || atteso.contains(u'/'));
    if (accorciato && suggerimento.trimmed() == atteso)
        return {};
    return QStringLiteral("%1: «%2» for «%3», tip «%4»").arg(w->objectName(), visto, atteso, suggerimento);
}

QString NonLettoDalPrincipio(QWidget *campo, const QString &intero)
{
    const QString atteso = intero.trimmed();
    const QString visto = TestoVisto(campo);
    if (!visto.isEmpty() && atteso.startsWith(visto))
        return {};
    return QStringLiteral("%1: «%2» for «%3»").arg(campo->objectName(), visto, atteso);
}

} // namespace qvr::test
