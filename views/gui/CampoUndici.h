#pragma once
// A drawn pitch with the eleven positions of a formation: for each position a shirt, a name
// label (white on the role's colour) and a value label (black on white) under it, and the
// "-" and "+" buttons of the text size in the bottom corners. The places come from the
// sixteen formations of views/topflop/FormazioniCampo.h as fractions of the pitch, so the
// shirts move apart when the pitch grows; shirts and texts keep the size chosen.
//
// Used by the Top & Flop window (its two pitches) and the team window. The owner writes the
// labels' texts and the shirts' pictures, then calls Disegna. Texts of different places never
// cover each other nor run past the pitch: moved apart where there is room, else cut to the
// room under their shirt, each cut one whole in its tip.
#include "common/gui/WidgetsFwd.h"

#include <QWidget>

#include <array>

namespace qvr {

// No meta-object of its own: callers hold it by pointer and find its children by name.
class CampoUndici : public QWidget
{
public:
    // `lettera` names the controls: "T" gives imgT1..imgT11, lblT1.., lblTn1..; the two
    // buttons get the names given.
    CampoUndici(const QString &lettera, const char *nomeMeno, const char *nomePiu, QWidget *parent = nullptr);

    // Positions 1 to 11.
    QLabel *maglia(int posizione) const { return m_maglie[std::size_t(posizione - 1)]; }
    QLabel *nome(int posizione) const { return m_nomi[std::size_t(posizione - 1)]; }
    QLabel *valore(int posizione) const { return m_valori[std::size_t(posizione - 1)]; }
    QPushButton *meno() const { return m_meno; }
    QPushButton *piu() const { return m_piu; }

    // Sets a shirt's picture (drawn at its natural 32 × 32 size; the drawing scales it).
    void impostaMaglia(int posizione, const QPixmap &immagine);

    // Lays out a formation of D defenders, C midfielders and A forwards at text size s (0:
    // the default). Counts that do not add up to 10 leave the pitch untouched (false); a
    // key outside the sixteen places the goalkeeper only.
    bool Disegna(int difensori, int centrocampisti, int attaccanti, int dimensione);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void PosizionaMaglia(int posizione, double x, double y, int ruolo);
    // Moves apart the texts of different places that the formation put over each other.
    void separaTesti();
    void posizionaPulsanti();

    std::array<QLabel *, 11> m_maglie{};
    std::array<QLabel *, 11> m_nomi{};
    std::array<QLabel *, 11> m_valori{};
    QPushButton *m_meno;
    QPushButton *m_piu;
    // The last formation drawn, so a resize moves the shirts with the pitch.
    int m_difensori = 0, m_centrocampisti = 0, m_attaccanti = 0, m_dimensione = 0;
    bool m_disegnato = false;
};

} // namespace qvr
