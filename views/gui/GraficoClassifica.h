#pragma once
// The standings chart `graph`: one line per team over the rows of a DatiGrafico, a legend
// on the right, the value axes on both sides. In 3-D a shaded band runs behind each line,
// as deep as the plot's depth ratio says. The data are kept, so switching 3-D on or off
// redraws without reading anything.
//
// The bands are painted under the chart, one flat quadrilateral per stretch of line,
// without antialiasing and in opaque pale colours, each team's over the teams before it:
// filled as one translucent antialiased area each, the zig-zag lines of twenty teams cost the
// chart ten times its lines' painting. The grid is painted there too, over the bands, where the
// axes' own grid would lie.
//
// The four 3-D view values are properties so the saved views store and restore them.
#include "views/standings/GraficiClassifica.h"

#include <QChartView>
#include <QColor>
#include <QImage>
#include <QPen>

class QCategoryAxis;
class QLineSeries;
class QTimer;
class QValueAxis;

namespace qvr {

class GraficoClassifica : public QChartView
{
    Q_OBJECT
    Q_PROPERTY(double DepthToHeightRatio READ depthToHeightRatio WRITE setDepthToHeightRatio)
    Q_PROPERTY(double WidthToHeightRatio READ widthToHeightRatio WRITE setWidthToHeightRatio)
    Q_PROPERTY(double Elevation READ elevation WRITE setElevation)
    Q_PROPERTY(double Rotation READ rotation WRITE setRotation)
public:
    explicit GraficoClassifica(QWidget *parent = nullptr);

    // Draws the data anew (the chart is emptied first).
    void disegna(const DatiGrafico &dati);
    const DatiGrafico &dati() const { return m_dati; }
    void imposta3D(bool treD);
    bool treD() const { return m_treD; }
    // Rounds the tip's value with the league's rounding setting.
    void impostaApprossima(bool approssima) { m_approssima = approssima; }

    // The colour of team column i (from 0): the legend and the line share it.
    static QColor coloreSerie(int i);
    // The chart as a picture, as the copy puts it on the clipboard.
    QImage immagine();
    void copia();
    // What selecting point `riga` (from 1) of team `colonna` (from 1) shows as the tip.
    QString testoPunto(int colonna, int riga) const;

    double depthToHeightRatio() const { return m_profondita; }
    void setDepthToHeightRatio(double v);
    double widthToHeightRatio() const { return m_larghezza; }
    void setWidthToHeightRatio(double v) { m_larghezza = v; }
    double elevation() const { return m_elevazione; }
    void setElevation(double v) { m_elevazione = v; }
    double rotation() const { return m_rotazione; }
    void setRotation(double v) { m_rotazione = v; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void ridisegna();
    void etichetteRighe();
    void puntoScelto(int colonna, const QPointF &punto);

    void dipingiBande(QPainter &pittore);
    void dipingiGriglia(QPainter &pittore);
    // The entries of the legend that it shortens: each ending in "…", whole as its tip.
    void accorciaLegenda();

    QTimer *m_legenda; // runs accorciaLegenda once the legend is laid out anew

    DatiGrafico m_dati;
    // One line per team, kept from drawing to drawing.
    QList<QLineSeries *> m_linee;
    QCategoryAxis *m_asseX = nullptr;
    QValueAxis *m_asseY = nullptr;
    QValueAxis *m_asseY2 = nullptr;
    QPen m_penGriglia;
    bool m_treD = true;
    bool m_approssima = false;
    double m_profondita = 0.1;
    double m_larghezza = 1;
    double m_elevazione = 0;
    double m_rotazione = 0;
};

} // namespace qvr
