#pragma once
// The query editor: the conditions grid grdInt (20 rows of ten columns), the ordering grid
// grdOrd (20 rows of three) and the visible-columns grid grdVis (one row per field of the
// catalogue). The grids are the query: the query files save them whole, the statement is
// built from them and the results grid shows the columns ticked in grdVis.
//
// Rows in use are always rows 1 to n: ticking the "+" box of the add row (n + 1) makes it a
// condition or sort key and offers the next row's box; clearing a row's box removes it and
// every row below it. The window forwards the grid events to the reactions below.
#include <QStringList>

namespace qvr::grid {
class Grid;
}

namespace qvr::interrogazioni {

inline constexpr int kRigheCondizioni = 20;
inline constexpr int kRigheOrdinamento = 20;
// The visible-columns grid of query files of versions before 4: one row per field of then.
inline constexpr int kRigheVisibiliVersione3 = 30;

// grdInt columns.
enum ColonnaCondizione {
    cPiu = 1,
    cLogEst = 2,
    cAperta = 3,
    cDato = 4,
    cOp1 = 5,
    cValore1 = 6,
    cLogInt = 7,
    cOp2 = 8,
    cValore2 = 9,
    cChiusa = 10,
};
// grdOrd columns.
enum ColonnaOrdinamento { oPiu = 1, oDato = 2, oOrdine = 3 };
// grdVis columns.
enum ColonnaVisibili { vAbbr = 1, vDato = 2, vVisibile = 3, vCampo = 4 };

// The entry chosen in a list cell of the grids, -1 when the cell holds no list.
int SceltaCella(const grid::Grid &g, int col, int riga);

class EditorInterrogazione
{
public:
    // The grids outlive the editor.
    EditorInterrogazione(grid::Grid &grdInt, grid::Grid &grdOrd, grid::Grid &grdVis);

    // Brings the three grids to their starting state; the team lists feed the value cells
    // of "Squadra" and "T. In Fantasquadra" for the life of the window.
    void ImpostaGriglieInterrogazione(const QStringList &squadreSerieA, const QStringList &fantasquadre);
    // The empty visible-columns grid: one row per field, only "Nome" ticked (and locked).
    static void ImpostaGrigliaVisibili(grid::Grid &grdVis);

    void PreparaRigaCondizione(int riga);
    void SvuotaRigaCondizione(int riga);
    void SetRowOrd(int riga);
    void SvuotaRigaOrdinamento(int riga);

    // Reactions, after the user changed a cell.
    void ClicCondizione(int riga);  // the "+" box of grdInt
    void ClicOrdinamento(int riga); // the "+" box of grdOrd
    void CambioCondizione(int colonna, int riga); // any other cell of grdInt
    void Tutte();
    void Nessuno();

    // The rows in use.
    static int RigheCondizione(const grid::Grid &grdInt);
    static int RigheOrdinamento(const grid::Grid &grdOrd);

private:
    void tipoValore(int colonna, int riga, int dato, bool bianco);
    void clicRiga(grid::Grid &g, int riga, int ultima, void (EditorInterrogazione::*svuota)(int),
                  void (EditorInterrogazione::*prepara)(int));

    grid::Grid &m_int;
    grid::Grid &m_ord;
    grid::Grid &m_vis;
    QStringList m_squadreA;
    QStringList m_fantasquadre;
    bool m_rimozione = false; // the removal cascade is running
};

} // namespace qvr::interrogazioni
