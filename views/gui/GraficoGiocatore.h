#pragma once
// The player card's chart `graph`: one line per series of a DatiGraficoScheda (the grade in
// dark blue, the fantasy points in dark red), broken where a matchday has no grade, the
// statistic lines switched on for them in the series' colour, drawn from the values on
// show, the matchdays along the bottom. The value axis scales itself or runs between fixed
// bounds. In 3-D a shaded band runs behind each line. Picking a point shows its value, to
// three decimals, as the tip.
#include "views/player/GraficoScheda.h"

#include <QChartView>
#include <QColor>
#include <QImage>
#include <QPointF>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace qvr {

class GraficoGiocatore : public QChartView
{
    Q_OBJECT
public:
    explicit GraficoGiocatore(QWidget *parent = nullptr);

    // Draws the data anew. `asse` nullopt: the value axis scales itself.
    void disegna(const scheda::DatiGraficoScheda &dati, std::optional<scheda::AsseValori> asse, bool treD);
    const scheda::DatiGraficoScheda &dati() const { return m_dati; }
    void impostaApprossima(bool approssima) { m_approssima = approssima; }
    // Strips along the top and the bottom, in pixels, that the plot and its axes' labels
    // leave free: the window's buttons stand there.
    void lasciaBordi(int sopra, int sotto);

    // The value-axis range on show.
    std::pair<double, double> asseValori() const;
    // The colours of the two series' content, by what series 1 shows.
    static QColor coloreVoto() { return QColor(0, 0, 128); }
    static QColor colorePunti() { return QColor(128, 0, 0); }
    // The chart as a picture, as the copy puts it on the clipboard.
    QImage immagine();
    void copia();
    // The tip of point `punto` (from 0) of series `serie` (1 or 2).
    QString testoPunto(int serie, int punto) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The matchdays along the bottom, as many as the plot's width holds whole.
    void etichetteRighe();
    void aggiungiSerie(int serie, const QColor &colore, bool treD);
    void aggiungiBanda(const QList<QPointF> &punti, const QColor &colore);
    void aggiungiLinee(const QList<scheda::PuntoSerie> &punti, const QColor &colore);
    QLineSeries *linea(const QColor &colore, Qt::PenStyle stile, int spessore);

    scheda::DatiGraficoScheda m_dati;
    QCategoryAxis *m_asseX = nullptr;
    QValueAxis *m_asseY = nullptr;
    bool m_approssima = false;
};

} // namespace qvr
