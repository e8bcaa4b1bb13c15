#pragma once
// Where one build of the grades register writes: the register grid of the window, or the
// register table of table mode. The build says what goes into each cell once, through this
// small interface, so the two targets cannot drift apart in texts, colours and marks; each
// target takes what it can hold (the table has no cell types, widths or buttons).
//
// Addressing as the grid's: (column, row), row 0 the headers, column 0 the row titles.
#include "common/ColoriVoto.h"
#include "matchday/register/TabellaRegistro.h"
#include "platform/grid/Cell.h"

#include <optional>

namespace qvr {

namespace grid {
class Grid;
}

class DestinazioneRegistro
{
public:
    virtual ~DestinazioneRegistro() = default;

    // A new set of rows 0..`ultimaRiga`, every cell empty and plain; the columns stay.
    virtual void nuoveRighe(int ultimaRiga) = 0;
    // Columns 0..`ultimaColonna`, the cells of columns kept.
    virtual void colonne(int ultimaColonna) = 0;
    virtual int ultimaColonna() const = 0;
    virtual int ultimaRiga() const = 0;

    // A header of row 0, the column's whole title, and its width when `larghezza` is given
    // (the grid only).
    virtual void intestazione(int colonna, const QString &testo, std::optional<double> larghezza) = 0;
    // The widths of the two title columns (the grid only).
    virtual void larghezzeTitoli() {}
    // The formats of rows 1..R before the player rows are written; the matchday cells of the
    // first `righeGiocatori` rows, the players', already of the kind their texts are written
    // with (testoFisso).
    virtual void formatta(int righeGiocatori) = 0;
    // Column 1 from `primaRiga` to the last row: empty, no buttons.
    virtual void colonnaPulsantiVuota(int primaRiga) = 0;
    // A summary row's title in column 0.
    virtual void titoloRiga(int riga, const QString &titolo) = 0;

    // A player's name in column 0 (bold for `grassetto` when given), and his button in
    // column 1 with the role's text colour when given.
    virtual void nomeGiocatore(int riga, const QString &nome, std::optional<bool> grassetto) = 0;
    virtual void pulsanteGiocatore(int riga, std::optional<grid::Colour> colore) = 0;

    // Statistics cells: a whole number, a number shown with three decimals, "---".
    virtual void intero(int colonna, int riga, int valore) = 0;
    virtual void decimale(int colonna, int riga, double valore) = 0;
    virtual void trattini(int colonna, int riga) = 0;
    // A text that stands as written (summary cells).
    virtual void testo(int colonna, int riga, const QString &testo) = 0;
    // A text the user cannot edit (matchday cells; a "PR" with brackets, centred).
    virtual void testoFisso(int colonna, int riga, const QString &testo, bool centrato)
    {
        Q_UNUSED(centrato)
        this->testo(colonna, riga, testo);
    }
    virtual QString testoDi(int colonna, int riga) const = 0;
    // A figure of a summary row's matchday cell (an average, a score): the table writes the
    // shortest form, as the site reads it; the grid overrides.
    virtual QString testoCifra(double valore) const;

    virtual void colora(int colonna, int riga, CoppiaColori coppia) = 0;
    virtual void coloreTesto(int colonna, int riga, grid::Colour colore) = 0;
    virtual grid::Colour sfondo(int colonna, int riga) const = 0;
    // Line-up marks of a matchday cell: each given flag is set, the others stay.
    virtual void marche(int colonna, int riga, std::optional<bool> grassetto, std::optional<bool> corsivo,
                        std::optional<bool> sottolineato) = 0;
    // The statistics block of the summary rows emptied and plain before their figures (the
    // grid only; the table's cells are empty there already).
    virtual void svuotaBloccoStatistiche(int colonna, int riga, int colonna2, int riga2)
    {
        Q_UNUSED(colonna) Q_UNUSED(riga) Q_UNUSED(colonna2) Q_UNUSED(riga2)
    }

    // Repainting off for a build or a row refresh, on again at its end (the grid only).
    virtual void ridisegno(bool acceso) { Q_UNUSED(acceso) }
};

// The register grid of the window.
class DestinazioneGriglia : public DestinazioneRegistro
{
public:
    explicit DestinazioneGriglia(grid::Grid &griglia)
        : m_g(griglia)
    {
    }

    void nuoveRighe(int ultimaRiga) override;
    void colonne(int ultimaColonna) override;
    int ultimaColonna() const override;
    int ultimaRiga() const override;
    void intestazione(int colonna, const QString &testo, std::optional<double> larghezza) override;
    void larghezzeTitoli() override;
    void formatta(int righeGiocatori) override;
    void colonnaPulsantiVuota(int primaRiga) override;
    void titoloRiga(int riga, const QString &titolo) override;
    void nomeGiocatore(int riga, const QString &nome, std::optional<bool> grassetto) override;
    void pulsanteGiocatore(int riga, std::optional<grid::Colour> colore) override;
    void intero(int colonna, int riga, int valore) override;
    void decimale(int colonna, int riga, double valore) override;
    void trattini(int colonna, int riga) override;
    void testo(int colonna, int riga, const QString &testo) override;
    void testoFisso(int colonna, int riga, const QString &testo, bool centrato) override;
    QString testoDi(int colonna, int riga) const override;
    // With three decimals, as the season figures of the same rows beside it.
    QString testoCifra(double valore) const override;
    void colora(int colonna, int riga, CoppiaColori coppia) override;
    void coloreTesto(int colonna, int riga, grid::Colour colore) override;
    grid::Colour sfondo(int colonna, int riga) const override;
    void marche(int colonna, int riga, std::optional<bool> grassetto, std::optional<bool> corsivo,
                std::optional<bool> sottolineato) override;
    void svuotaBloccoStatistiche(int colonna, int riga, int colonna2, int riga2) override;
    void ridisegno(bool acceso) override;

private:
    void blocco(int colonna, int riga, int colonna2, int riga2);
    void cella(int colonna, int riga);
    // The cell's kind, and its alignment and decimals when given.
    void tipo(int colonna, int riga, grid::CellType tipo, std::optional<int> allineamento,
              std::optional<int> decimali = std::nullopt);

    grid::Grid &m_g;
};

// The register table of table mode.
class DestinazioneTabella : public DestinazioneRegistro
{
public:
    explicit DestinazioneTabella(TabellaRegistro &tabella)
        : m_t(tabella)
    {
    }

    void nuoveRighe(int ultimaRiga) override;
    void colonne(int ultimaColonna) override;
    int ultimaColonna() const override;
    int ultimaRiga() const override { return int(m_t.size()) - 1; }
    void intestazione(int colonna, const QString &testo, std::optional<double> larghezza) override;
    void formatta(int righeGiocatori) override;
    void colonnaPulsantiVuota(int primaRiga) override;
    void titoloRiga(int riga, const QString &titolo) override;
    void nomeGiocatore(int riga, const QString &nome, std::optional<bool> grassetto) override;
    void pulsanteGiocatore(int, std::optional<grid::Colour>) override {}
    void intero(int colonna, int riga, int valore) override;
    void decimale(int colonna, int riga, double valore) override;
    void trattini(int colonna, int riga) override;
    void testo(int colonna, int riga, const QString &testo) override;
    QString testoDi(int colonna, int riga) const override;
    void colora(int colonna, int riga, CoppiaColori coppia) override;
    void coloreTesto(int colonna, int riga, grid::Colour colore) override;
    grid::Colour sfondo(int colonna, int riga) const override;
    void marche(int colonna, int riga, std::optional<bool> grassetto, std::optional<bool> corsivo,
                std::optional<bool> sottolineato) override;

private:
    CellaRegistro &cella(int colonna, int riga);

    TabellaRegistro &m_t;
};

} // namespace qvr
