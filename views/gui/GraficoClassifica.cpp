#include "views/gui/GraficoClassifica.h"

#include "common/Numbers.h"
#include "platform/grid/Cell.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QLegendMarker>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <array>
#include <cmath>

namespace qvr {

namespace {

// Twenty colours apart enough to tell a championship's lines from one another.
const std::array<QRgb, 20> kColori{
    0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2, 0x17becf, 0xbcbd22, 0x000080,
    0x800000, 0x008080, 0x808000, 0x4b0082, 0xff1493, 0x2f4f4f, 0xdaa520, 0x00ced1, 0x6b8e23, 0xa0522d,
};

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
    chart()->setMargins(QMargins(4, 4, 4, 4));
    m_asseX = new QCategoryAxis(this);
    m_asseX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_asseY = new QValueAxis(this);
    m_asseY2 = new QValueAxis(this);
    for (QValueAxis *asse : {m_asseY, m_asseY2})
        asse->setLabelFormat(QStringLiteral("%.0f"));
    chart()->addAxis(m_asseX, Qt::AlignBottom);
    chart()->addAxis(m_asseY, Qt::AlignLeft);
    chart()->addAxis(m_asseY2, Qt::AlignRight);
    ridisegna();
}

QColor GraficoClassifica::coloreSerie(int i)
{
    return QColor::fromRgb(kColori[size_t(i) % kColori.size()]);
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
        Linea l = m_linee.takeLast();
        grafico->removeSeries(l.linea);
        grafico->removeSeries(l.banda);
        delete l.linea;
        delete l.banda;
        delete l.sopra;
        delete l.sotto;
    }
    while (m_linee.size() < n) {
        const int c = int(m_linee.size());
        Linea l;
        l.sopra = new QLineSeries(this);
        l.sotto = new QLineSeries(this);
        l.banda = new QAreaSeries(l.sopra, l.sotto);
        l.linea = new QLineSeries;
        // The band goes in first, so it lies behind its line.
        grafico->addSeries(l.banda);
        grafico->addSeries(l.linea);
        for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(l.banda), static_cast<QAbstractSeries *>(l.linea)}) {
            s->attachAxis(m_asseX);
            s->attachAxis(m_asseY);
        }
        for (QLegendMarker *m : grafico->legend()->markers(l.banda))
            m->setVisible(false);
        const QColor colore = coloreSerie(c);
        QPen penna(colore);
        penna.setWidth(2);
        l.linea->setPen(penna);
        QColor chiaro = colore.lighter(160);
        chiaro.setAlpha(80);
        l.banda->setBrush(chiaro);
        l.banda->setPen(QPen(chiaro.darker(130), 1));
        connect(l.linea, &QLineSeries::clicked, this, [this, c](const QPointF &p) { puntoScelto(c + 1, p); });
        m_linee.append(l);
    }

    // The band behind a line: the line itself moved back and up by the plot's depth.
    const double dx = 0.35;
    const double dy = (m_dati.massimo - m_dati.minimo) * std::clamp(m_profondita, 0.02, 0.5) * 0.3;
    for (qsizetype c = 0; c < n; ++c) {
        const SerieGrafico &s = m_dati.serie[c];
        Linea &l = m_linee[c];
        QList<QPointF> punti, spostati;
        punti.reserve(s.punti.size());
        for (int r = 0; r < s.punti.size(); ++r)
            if (s.punti[r])
                punti.append(QPointF(r + 1, *s.punti[r]));
        if (m_treD)
            for (const QPointF &p : std::as_const(punti))
                spostati.append(QPointF(p.x() + dx, p.y() + dy));
        l.linea->setName(s.etichetta);
        l.linea->setPointsVisible(righe == 1);
        l.linea->replace(punti);
        l.sotto->replace(m_treD ? punti : QList<QPointF>());
        l.sopra->replace(spostati);
        l.banda->setVisible(m_treD && !punti.isEmpty());
    }
    setUpdatesEnabled(true);
}

void GraficoClassifica::etichetteRighe()
{
    const int righe = m_dati.righe();
    for (const QString &etichetta : m_asseX->categoriesLabels())
        m_asseX->remove(etichetta);
    m_asseX->setRange(0.5, std::max(1, righe) + 0.5);
    // Every row is labelled while the labels fit the plot; otherwise every second, third... row.
    const int posti = std::max(2, int(chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() * 0.7) / 28);
    const int passo = std::max(1, (righe + posti - 1) / posti);
    for (int r = 0; r < righe; r += passo)
        if (!m_dati.etichetteRighe[r].isEmpty())
            m_asseX->append(m_dati.etichetteRighe[r], r + 1);
}

void GraficoClassifica::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    etichetteRighe();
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

std::pair<double, double> GraficoClassifica::asseValori() const
{
    for (QAbstractAxis *asse : chart()->axes(Qt::Vertical))
        if (auto *v = qobject_cast<QValueAxis *>(asse))
            return {v->min(), v->max()};
    return {0, 0};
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
