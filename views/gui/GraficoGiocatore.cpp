/*
 * Draws a player's one or two series as lines over rows numbered from 0, so a point's x is its
 * index in m_dati.righe. disegna() is the one way in: it keeps a copy of the data, empties the
 * chart, settles the value axis, then adds for each series its bands, its lines and its statistic
 * lines. The axis has to come first, because aggiungiBanda() reads its range. The hover tip goes
 * back to the kept copy through testoPunto(), and a resize only fits the bottom labels again.
 */
#include "views/gui/GraficoGiocatore.h"

#include "views/gui/EtichetteRighe.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

namespace qvr {

// The chart and its two axes live as long as the view; only the series come and go with each
// drawing.
GraficoGiocatore::GraficoGiocatore(QWidget *parent)
    // The chart is handed to the view as it is made: a view made without one makes its own,
    // and setChart() would then set that one aside for nobody to delete.
    : QChartView(new QChart, parent)
{
    QChart *grafico = chart();
    grafico->legend()->hide();
    grafico->setMargins(QMargins(2, 2, 2, 2));
    grafico->setBackgroundRoundness(0);
    m_asseX = new QCategoryAxis(grafico);
    m_asseX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_asseY = new QValueAxis(grafico);
    // Fractions with the program's decimal comma, not printf's point; a localised format needs
    // its precision.
    m_asseY->setLabelFormat(QStringLiteral("%.4g"));
    grafico->setLocalizeNumbers(true);
    grafico->addAxis(m_asseX, Qt::AlignBottom);
    grafico->addAxis(m_asseY, Qt::AlignLeft);
    // Draws the still empty m_dati, so the chart has its labels and a value range before the first
    // real call.
    disegna(m_dati, std::nullopt, false);
}

// Neither strip goes under the 2 pixels set in the constructor, so lasciaBordi(0, 0) brings those
// margins back.
void GraficoGiocatore::lasciaBordi(int sopra, int sotto)
{
    chart()->setMargins(QMargins(2, std::max(2, sopra), 2, std::max(2, sotto)));
}

// Makes an empty line already tied to both axes; the caller appends the points. The pen is
// cosmetic, so its width stays in pixels whatever the scale.
QLineSeries *GraficoGiocatore::linea(const QColor &colore, Qt::PenStyle stile, int spessore)
{
    auto *s = new QLineSeries;
    QPen penna(colore, spessore, stile);
    penna.setCosmetic(true);
    s->setPen(penna);
    // The series must be in the chart before attachAxis(), which fails on a series without one.
    // The chart owns it from here.
    chart()->addSeries(s);
    s->attachAxis(m_asseX);
    s->attachAxis(m_asseY);
    return s;
}

void GraficoGiocatore::aggiungiSerie(int serie, const QColor &colore, bool treD)
{
    // A matchday without a value breaks the line: each run of neighbouring values is a line
    // of its own, a lone value a dot.
    QList<QList<QPointF>> tratti{{}};
    // Values 6, 7, none, 5 give the runs (0,6) (1,7) and (3,5): x stays the row's index, so the
    // gap keeps its width. A series ending without a value leaves an empty run at the end, which
    // the next loop skips.
    for (qsizetype i = 0; i < m_dati.righe.size(); ++i) {
        const std::optional<double> &v = serie == 1 ? m_dati.righe[i].serie1 : m_dati.righe[i].serie2;
        if (v)
            tratti.last().append(QPointF(double(i), *v));
        else if (!tratti.last().isEmpty())
            tratti.append(QList<QPointF>());
    }
    for (const QList<QPointF> &punti : std::as_const(tratti)) {
        if (punti.isEmpty())
            continue;
        // The band goes in before its line, so the line is painted over it.
        if (treD)
            aggiungiBanda(punti, colore);
        QLineSeries *s = linea(colore, Qt::SolidLine, 2);
        s->append(punti);
        s->setPointsVisible(punti.size() == 1);
        // The connection ends with the series, at the next removeAllSeries(). The point given is
        // where the mouse is on the line, in axis values, so x is rounded to the nearest row: 3.4
        // shows row 3.
        connect(s, &QLineSeries::hovered, this, [this, serie](const QPointF &punto, bool sopra) {
            if (!sopra)
                return;
            setToolTip(QString());
            setToolTip(testoPunto(serie, int(std::lround(punto.x()))));
            QToolTip::showText(QCursor::pos(), toolTip(), this);
        });
    }
}

void GraficoGiocatore::aggiungiBanda(const QList<QPointF> &punti, const QColor &colore)
{
    // The band behind the line: the line itself, and its copy lifted by a tenth of the
    // axis, in a lighter shade.
    auto *sotto = new QLineSeries;
    auto *sopra = new QLineSeries;
    // The lift follows the axis range on show: 0.2 on an axis from 4 to 8, and never under 0.1, so
    // a narrow range still gives a visible band.
    const double alzo = std::max(0.1, (m_asseY->max() - m_asseY->min()) / 20);
    for (const QPointF &p : punti) {
        sotto->append(p);
        sopra->append(p.x() + 0.15, p.y() + alzo);
    }
    auto *banda = new QAreaSeries(sopra, sotto);
    // Mixes the colour with white by the given share and stays opaque: dark blue, about (0, 0,
    // 0.5), at 0.7 becomes about (0.7, 0.7, 0.85).
    const auto misto = [&colore](double bianco) {
        return QColor::fromRgbF(float(colore.redF() + (1 - colore.redF()) * bianco),
                                float(colore.greenF() + (1 - colore.greenF()) * bianco),
                                float(colore.blueF() + (1 - colore.blueF()) * bianco));
    };
    banda->setColor(misto(0.7));
    banda->setBorderColor(misto(0.45));
    chart()->addSeries(banda);
    banda->attachAxis(m_asseX);
    banda->attachAxis(m_asseY);
}

// Draws the lines whose bits are set in m_dati.linee, across the full width, also over matchdays
// without a value. Nothing is drawn when CalcolaLinee() gives no result.
void GraficoGiocatore::aggiungiLinee(const QList<scheda::PuntoSerie> &punti, const QColor &colore)
{
    const auto linee = scheda::CalcolaLinee(punti);
    if (!linee || m_dati.linee == 0)
        return;
    // The x of the last row: 9 for ten rows, 0 for one row or none.
    const double fine = double(std::max<qsizetype>(m_dati.righe.size() - 1, 0));
    const auto orizzontale = [&](double y, Qt::PenStyle stile) {
        QLineSeries *s = linea(colore, stile, 1);
        s->append(0, y);
        s->append(fine, y);
    };
    if (m_dati.linee & scheda::LineaMedia)
        orizzontale(linee->media, Qt::DashLine);
    if (m_dati.linee & scheda::LineaMinimo)
        orizzontale(linee->minimo, Qt::DotLine);
    if (m_dati.linee & scheda::LineaMassimo)
        orizzontale(linee->massimo, Qt::DotLine);
    if (m_dati.linee & scheda::LineaDevSt) {
        orizzontale(linee->media + linee->devSt, Qt::DashDotLine);
        orizzontale(linee->media - linee->devSt, Qt::DashDotLine);
    }
    // The trend counts matchdays from 1 and the axis from 0: with ten rows the line runs from
    // andamento(1) at x 0 to andamento(10) at x 9.
    if (m_dati.linee & scheda::LineaAndamento) {
        QLineSeries *s = linea(colore, Qt::SolidLine, 1);
        s->append(0, linee->andamento(1));
        s->append(fine, linee->andamento(int(fine) + 1));
    }
}

void GraficoGiocatore::disegna(const scheda::DatiGraficoScheda &dati, std::optional<scheda::AsseValori> asse,
                                bool treD)
{
    m_dati = dati;
    // This deletes the series too, so no pointer to one may be kept between drawings.
    chart()->removeAllSeries();
    etichetteRighe();

    // The axis first: the 3-D band's depth follows it.
    QList<double> tutti;
    QList<QList<scheda::PuntoSerie>> valori;
    for (int s = 1; s <= m_dati.serie; ++s) {
        valori.append(scheda::PuntiSerie(m_dati, s));
        for (const scheda::PuntoSerie &p : std::as_const(valori.last()))
            tutti << p.valore;
        // With any statistic line switched on, the range also takes in the deviation lines and
        // both ends of the trend, which can lie beyond the values themselves.
        if (const auto l = scheda::CalcolaLinee(valori.last()); l && m_dati.linee != 0)
            tutti << l->media + l->devSt << l->media - l->devSt << l->andamento(1)
                  << l->andamento(int(m_dati.righe.size()));
    }
    std::pair<double, double> limiti{0, 1};
    if (asse) {
        limiti = {asse->minimo, asse->massimo};
    } else if (!tutti.isEmpty()) {
        const auto [lo, hi] = std::minmax_element(tutti.cbegin(), tutti.cend());
        // Round bounds, found on an axis of no chart, which lays nothing out.
        QValueAxis tondo;
        // Values from 5.5 to 7.2 give 5 to 8 before the rounding. When all are equal the range
        // would be empty, so 6 alone gives 6 to 7.
        tondo.setRange(std::floor(*lo), *hi == *lo ? std::floor(*lo) + 1 : std::ceil(*hi));
        tondo.applyNiceNumbers();
        limiti = {tondo.min(), tondo.max()};
        // The tick count belongs to the rounded bounds; without it the ticks would fall on uneven
        // values.
        m_asseY->setTickCount(tondo.tickCount());
    }
    if (limiti != asseValori())
        m_asseY->setRange(limiti.first, limiti.second);

    for (int s = 1; s <= m_dati.serie; ++s) {
        const QColor colore = s == 2 || m_dati.tipo == scheda::TipoGrafico::Fantamedia ? colorePunti() : coloreVoto();
        aggiungiSerie(s, colore, treD);
        aggiungiLinee(valori[s - 1], colore);
    }
}

void GraficoGiocatore::etichetteRighe()
{
    QStringList etichette;
    for (const scheda::RigaGrafico &r : std::as_const(m_dati.righe))
        etichette << r.etichetta;
    // Row i is drawn at i.
    EtichettaRighe(*m_asseX, etichette, chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() * 0.8, 0);
}

// The base class resizes the chart first, since the labels are fitted to the plot's width.
void GraficoGiocatore::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    etichetteRighe();
}

std::pair<double, double> GraficoGiocatore::asseValori() const
{
    return {m_asseY->min(), m_asseY->max()};
}

// Paints the widget as it stands, at its present size and with any child widgets on it.
QImage GraficoGiocatore::immagine()
{
    return grab().toImage();
}

void GraficoGiocatore::copia()
{
    QGuiApplication::clipboard()->setImage(immagine());
}

// Gives an empty text for a row out of range or without a value. Any `serie` other than 1 reads
// the second series.
QString GraficoGiocatore::testoPunto(int serie, int punto) const
{
    if (punto < 0 || punto >= m_dati.righe.size())
        return {};
    const std::optional<double> &v = serie == 1 ? m_dati.righe[punto].serie1 : m_dati.righe[punto].serie2;
    return v ? scheda::TestoPunto(*v, m_approssima) : QString();
}

} // namespace qvr

#include "moc_GraficoGiocatore.cpp"
