#include "views/gui/GraficoClassifica.h"

#include "views/gui/ColonneTraslucide.h"
#include "views/gui/EtichetteRighe.h"

#include "common/Numbers.h"
#include "platform/grid/Cell.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPolygonF>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// Twenty colours apart enough to tell a championship's lines from one another.
const std::array<QRgb, 20> kColori{
    0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2, 0x17becf, 0xbcbd22, 0x000080,
    0x800000, 0x008080, 0x808000, 0x4b0082, 0xff1493, 0x2f4f4f, 0xdaa520, 0x00ced1, 0x6b8e23, 0xa0522d,
};

// How much of a band's colour shows over the white ground.
constexpr int kOpacitaBanda = 80;

// The colour `colore` shows when laid over white with opacity `opacita` (0-255), as an opaque
// colour: a translucent fill is blended pixel by pixel, on several threads once a band is a
// hundred lines tall, and cost the bands more than all the rest of the chart.
QColor sulBianco(const QColor &colore, int opacita)
{
    const auto mescola = [opacita](int c) { return (c * opacita + 255 * (255 - opacita) + 127) / 255; };
    return QColor(mescola(colore.red()), mescola(colore.green()), mescola(colore.blue()));
}

// Exactly the same points: the points' own comparison lets values a hair apart pass as equal.
bool stessiPunti(const QList<QPointF> &a, const QList<QPointF> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const QPointF &p, const QPointF &q) { return p.x() == q.x() && p.y() == q.y(); });
}

} // namespace THIS_FILE
} // namespace

GraficoClassifica::GraficoClassifica(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("graph"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignRight);
    // Twenty teams fit beside the plot.
    QFont carattere = chart()->legend()->font();
    carattere.setPointSizeF(7);
    chart()->legend()->setFont(carattere);
    // The legend lays its entries out when it is drawn, shortening a name its width cannot hold
    // with three dots and a tip of the name as markup: once it is done, each such entry is set
    // to end in "…" and to show the name as it was typed.
    chart()->legend()->setShowToolTips(true);
    m_legenda = new QTimer(this);
    m_legenda->setSingleShot(true);
    m_legenda->setInterval(0);
    connect(m_legenda, &QTimer::timeout, this, &GraficoClassifica::accorciaLegenda);
    connect(chart()->legend(), &QGraphicsWidget::geometryChanged, m_legenda, qOverload<>(&QTimer::start));
    chart()->setMargins(QMargins(4, 4, 4, 4));
    // The view paints the white ground and the bands; the chart lies over them.
    chart()->setBackgroundVisible(false);
    setBackgroundBrush(Qt::white);
    m_asseX = new QCategoryAxis(this);
    m_asseX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_asseY = new QValueAxis(this);
    m_asseY2 = new QValueAxis(this);
    for (QValueAxis *asse : {m_asseY, m_asseY2})
        asse->setLabelFormat(QStringLiteral("%.0f"));
    chart()->addAxis(m_asseX, Qt::AlignBottom);
    chart()->addAxis(m_asseY, Qt::AlignLeft);
    chart()->addAxis(m_asseY2, Qt::AlignRight);
    // The view paints the grid over the bands, each line as the rows of pixels it covers: as
    // antialiased lines a pixel wide across the plot, the grid cost as much as all the teams'
    // lines.
    m_penGriglia = m_asseY->gridLinePen();
    for (QAbstractAxis *asse : chart()->axes())
        asse->setGridLineVisible(false);
    ridisegna();
}

QColor GraficoClassifica::coloreSerie(int i)
{
    return QColor::fromRgb(THIS_FILE::kColori[size_t(i) % THIS_FILE::kColori.size()]);
}

void GraficoClassifica::disegna(const DatiGrafico &dati)
{
    m_dati = dati;
    ridisegna();
}

void GraficoClassifica::imposta3D(bool treD)
{
    if (m_treD == treD)
        return;
    m_treD = treD;
    ridisegna();
}

void GraficoClassifica::setDepthToHeightRatio(double v)
{
    m_profondita = v;
    if (m_treD)
        ridisegna();
}

void GraficoClassifica::ridisegna()
{
    // One repaint when everything is in place.
    setUpdatesEnabled(false);
    QChart *grafico = chart();

    // The axes stay; their ranges and labels follow the data.
    const int righe = m_dati.righe();
    etichetteRighe();
    m_asseY->setRange(m_dati.minimo, m_dati.massimo);
    m_asseY2->setRange(m_dati.minimo, m_dati.massimo);

    // The series stay too: a redraw of as many teams only gives them their new points.
    const qsizetype n = m_dati.serie.size();
    while (m_linee.size() > n) {
        QLineSeries *linea = m_linee.takeLast();
        grafico->removeSeries(linea);
        delete linea;
    }
    while (m_linee.size() < n) {
        const int c = int(m_linee.size());
        auto *linea = new QLineSeries;
        grafico->addSeries(linea);
        linea->attachAxis(m_asseX);
        linea->attachAxis(m_asseY);
        connect(linea, &QLineSeries::clicked, this, [this, c](const QPointF &p) { puntoScelto(c + 1, p); });
        m_linee.append(linea);
    }

    // In 3-D a line is the front edge of its band, as thin as the far edge; in 2-D it stands
    // alone, twice as wide. Wide antialiased lines take the rasterizer's slow path: twenty
    // zig-zag lines of two pixels cost as much as the rest of the chart.
    QPen penna;
    penna.setWidth(m_treD ? 1 : 2);
    for (qsizetype c = 0; c < n; ++c) {
        penna.setColor(coloreSerie(int(c)));
        if (m_linee[c]->pen() != penna)
            m_linee[c]->setPen(penna);
        const SerieGrafico &s = m_dati.serie[c];
        QList<QPointF> punti;
        punti.reserve(s.punti.size());
        for (int r = 0; r < s.punti.size(); ++r)
            if (s.punti[r])
                punti.append(QPointF(r + 1, *s.punti[r]));
        QLineSeries *linea = m_linee[c];
        linea->setName(s.etichetta);
        // The legend reads its labels as markup: a name is shown as it was typed ("<i>" too).
        for (QLegendMarker *marca : grafico->legend()->markers(linea))
            marca->setLabel(s.etichetta.toHtmlEscaped());
        linea->setPointsVisible(righe == 1);
        // A team whose points are as drawn keeps its line: new points lay the line out again
        // with the outline used for clicking on it, a third of building the chart.
        if (!THIS_FILE::stessiPunti(linea->points(), punti))
            linea->replace(punti);
    }
    m_legenda->start();
    // The bands lie under the chart: painted again with the lines' new points.
    resetCachedContent();
    viewport()->update();
    setUpdatesEnabled(true);
}

void GraficoClassifica::etichetteRighe()
{
    // Row r is drawn at r + 1.
    EtichettaRighe(*m_asseX, m_dati.etichetteRighe,
                   chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() * 0.7, 1);
}

void GraficoClassifica::drawBackground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawBackground(painter, rect);
    if (m_treD)
        dipingiBande(*painter);
    dipingiGriglia(*painter);
}

// A line across the plot at each value a side axis marks and at the plot's edges and each
// labelled row along the bottom, as the axes would draw their grid.
void GraficoClassifica::dipingiGriglia(QPainter &pittore)
{
    QChart *grafico = chart();
    const QRectF area = grafico->mapRectToScene(grafico->plotArea());
    if (area.isEmpty())
        return;
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    const QColor colore = m_penGriglia.color();
    const int sinistra = int(std::floor(area.left())), destra = int(std::ceil(area.right()));
    const int alto = int(std::floor(area.top())), basso = int(std::ceil(area.bottom()));
    // A line a pixel wide centred at `centro` falls on two rows (or columns) of pixels, each
    // taking the line's colour by the part of it that it covers.
    const auto coperture = [&](double centro, const auto &riempi) {
        const double inizio = centro - 0.5;
        const int primo = int(std::floor(inizio));
        const double parte = inizio - primo;
        for (const auto &[pixel, copertura] : {std::pair{primo, 1 - parte}, std::pair{primo + 1, parte}}) {
            QColor c = colore;
            c.setAlphaF(float(colore.alphaF() * copertura));
            if (c.alpha() > 0)
                riempi(pixel, c);
        }
    };
    // Each of the two value axes has its grid, one over the other.
    for (const QValueAxis *asse : {m_asseY, m_asseY2}) {
        const int tacche = asse->tickCount();
        for (int k = 0; k < tacche; ++k)
            coperture(area.bottom() - k * area.height() / (tacche - 1), [&](int riga, const QColor &c) {
                pittore.fillRect(QRect(sinistra, riga, destra - sinistra, 1), c);
            });
    }
    const double scala = area.width() / (m_asseX->max() - m_asseX->min());
    QList<double> valori{m_asseX->min(), m_asseX->max()};
    for (const QString &etichetta : m_asseX->categoriesLabels())
        valori.append(m_asseX->endValue(etichetta));
    // The columns are blended as a picture of them: filled, a column cost a run of pixels on
    // each row. Each line goes over the ones before it, as filled one by one.
    ColonneTraslucide colonne(pittore, alto, basso - alto);
    for (const double valore : std::as_const(valori))
        coperture(area.left() + (valore - m_asseX->min()) * scala,
                  [&](int colonna, const QColor &c) { colonne.aggiungi(colonna, c); });
    colonne.dipingi();
    pittore.restore();
}

// Each team's band: its line moved back and up by the plot's depth, the stretch between two
// points and its moved copy filled as one quadrilateral. Like its line, a band goes on over a
// row without a point.
void GraficoClassifica::dipingiBande(QPainter &pittore)
{
    QChart *grafico = chart();
    if (m_linee.isEmpty() || grafico->plotArea().isEmpty())
        return;
    QLineSeries *riferimento = m_linee.first();
    const double dx = 0.35;
    const double dy = (m_dati.massimo - m_dati.minimo) * std::clamp(m_profondita, 0.02, 0.5) * 0.3;
    const auto posizione = [&](const QPointF &valore) {
        return grafico->mapToScene(grafico->mapToPosition(valore, riferimento));
    };
    const QPointF spostamento = posizione(QPointF(1 + dx, m_dati.minimo + dy)) - posizione(QPointF(1, m_dati.minimo));

    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setClipRect(grafico->mapRectToScene(grafico->plotArea()));
    QPolygonF linea;
    for (qsizetype c = 0; c < m_dati.serie.size(); ++c) {
        linea.clear();
        for (int r = 0; r < m_dati.serie[c].punti.size(); ++r)
            if (const std::optional<double> &punto = m_dati.serie[c].punti[r])
                linea.append(posizione(QPointF(r + 1, *punto)));
        if (linea.size() < 2)
            continue;
        const QColor chiaro = coloreSerie(int(c)).lighter(160);
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(THIS_FILE::sulBianco(chiaro, THIS_FILE::kOpacitaBanda));
        for (qsizetype k = 1; k < linea.size(); ++k) {
            const QPointF quadrilatero[4] = {linea[k - 1], linea[k], linea[k] + spostamento,
                                             linea[k - 1] + spostamento};
            pittore.drawConvexPolygon(quadrilatero, 4);
        }
        // The band's far edge.
        pittore.setPen(QPen(THIS_FILE::sulBianco(chiaro.darker(130), THIS_FILE::kOpacitaBanda), 1));
        pittore.drawPolyline(linea.translated(spostamento));
    }
    pittore.restore();
}

void GraficoClassifica::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    etichetteRighe();
    m_legenda->start();
}

void GraficoClassifica::accorciaLegenda()
{
    QLegend *legenda = chart()->legend();
    for (QGraphicsItem *voce : scene()->items()) {
        auto *testo = dynamic_cast<QGraphicsTextItem *>(voce);
        if (!testo || !legenda->isAncestorOf(testo))
            continue;
        // The legend lays an entry out anew when its name or its room changes.
        if (!testo->property("qvrSeguito").toBool()) {
            testo->setProperty("qvrSeguito", true);
            connect(testo->document(), &QTextDocument::contentsChanged, m_legenda, qOverload<>(&QTimer::start));
        }
        // The legend's tip of a shortened entry is its label, the name as markup.
        const QString suggerimento = testo->toolTip();
        if (suggerimento.isEmpty())
            continue;
        for (const SerieGrafico &s : std::as_const(m_dati.serie)) {
            if (s.etichetta.toHtmlEscaped() != suggerimento)
                continue;
            // The entry is one line, no wider than Qt laid it out: at the width Qt gives it, the
            // line could break again before its last word, into a row the entry does not have.
            if (testo->textWidth() > 0) {
                const QString mostrato =
                    QFontMetricsF(testo->font()).elidedText(s.etichetta, Qt::ElideRight, testo->textWidth());
                testo->setTextWidth(-1);
                testo->setPlainText(mostrato);
            }
            testo->setToolTip(Qt::mightBeRichText(s.etichetta)
                                  ? QStringLiteral("<qt>") + suggerimento + QStringLiteral("</qt>")
                                  : s.etichetta);
            break;
        }
    }
}

void GraficoClassifica::puntoScelto(int colonna, const QPointF &punto)
{
    setToolTip(QString());
    const int riga = int(std::lround(punto.x()));
    const QString testo = testoPunto(colonna, riga);
    setToolTip(testo);
    if (!testo.isEmpty())
        QToolTip::showText(QCursor::pos(), testo, this);
}

QString GraficoClassifica::testoPunto(int colonna, int riga) const
{
    if (colonna < 1 || colonna > m_dati.serie.size())
        return {};
    const auto &punti = m_dati.serie[colonna - 1].punti;
    if (riga < 1 || riga > punti.size() || !punti[riga - 1])
        return {};
    return grid::numberText(Arrotonda3Decimali(*punti[riga - 1], m_approssima));
}

QImage GraficoClassifica::immagine()
{
    return grab().toImage();
}

void GraficoClassifica::copia()
{
    QApplication::clipboard()->setImage(immagine());
}

} // namespace qvr
