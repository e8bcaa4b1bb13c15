#pragma once
// The "Divi&sa" page of the team data dialog: the shapes of the shirt, shorts and socks
// chosen among the kits catalogue (TipiMaglia, TipiPantaloncino, TipiCalzettone), their
// colours on seven pickers, and a preview of each part drawn in them.
//
// The page knows nothing of the storage: the dialog gives it the team's kit (carica) and
// takes it back (divisa). A stored shape that the catalogue does not hold selects nothing,
// draws nothing, and comes back unchanged, so OK never swaps it for another shape.
#include "common/gui/WidgetsFwd.h"

#include <QWidget>

#include <array>

namespace qvr {

// A team's kit: the three shapes and the seven colours (RGB, red in the low byte) in the
// order of the pickers: shirt 1-3, shorts 1-2, socks 1-2.
struct Divisa
{
    qint32 TipoMaglia = 0;
    qint32 TipoPantaloncino = 0;
    qint32 TipoCalzettone = 0;
    std::array<qint32, 7> colori{};
};

class EditorDivisa : public QWidget
{
    Q_OBJECT
public:
    // `cartellaProgramma`: where shape libraries shipped as pictures lie.
    explicit EditorDivisa(QString cartellaProgramma, QWidget *parent = nullptr);

    // CaricaDivisa: selects the stored shapes, sets the pickers, draws the three parts.
    void carica(const Divisa &divisa);
    // What SalvaAbbigliamento writes: the selected shapes (the stored one for a part whose
    // shape is not in the catalogue and was not changed) and the pickers' colours.
    Divisa divisa() const;
    // DisegnaDivisa: the three parts from the selected shapes and the pickers.
    void DisegnaDivisa();
    // A picker set to a colour (what the colour dialog gives): only its part is redrawn.
    void impostaColore(int picker, qint32 colore);
    // The browse-button rule, also applied whenever the page is shown.
    void aggiornaPulsanti();

    QListWidget *lstM, *lstP, *lstC;
    QLabel *picMaglietta, *picPantaloncini, *picCalzettoni;
    QPushButton *btnPrevMaglietta, *btnSuccMaglietta;
    QPushButton *btnPrevPantaloncini, *btnSuccPantaloncini;
    QPushButton *btnPrevCalzettoni, *btnSuccCalzettoni;
    std::array<QPushButton *, 7> EclipseColor{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum Parte { Maglia, Pantaloncini, Calzettoni };
    QWidget *riga(Parte parte, const QString &titolo, QLabel *&figura, QPushButton *&prec, QPushButton *&succ);
    void disegna(Parte parte);
    void passo(Parte parte, int verso);
    void scegliColore(int picker);
    QListWidget *lista(Parte parte) const;

    QString m_cartellaProgramma;
    std::array<qint32, 7> m_colori{};
    // The shapes as loaded: kept for a part whose stored shape is not in the catalogue.
    std::array<qint32, 3> m_tipiCaricati{};
};

} // namespace qvr
