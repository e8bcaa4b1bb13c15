/*
 * Copies what a window's grids show into plain lists, one element per grid row in grid order, so
 * that printing no longer depends on the grids. Some facts are read from the look of a cell: the
 * role from a background colour, membership of the line-up from a text colour.
 */
#include "output/PrintInputs.h"

namespace qvr::output {

// The shared empty cell is static because a reference is returned, and it must outlive the call.
const CellaSorgente &TabellaSorgente::cella(int colonna, int riga) const
{
    static const CellaSorgente vuota;
    if (riga < 1 || riga > m_righe.size())
        return vuota;
    const QList<CellaSorgente> &celle = m_righe[riga - 1];
    if (colonna < 1 || colonna > celle.size())
        return vuota;
    return celle[colonna - 1];
}

TabellaSorgente TabellaSorgente::daGriglia(const grid::Grid &griglia)
{
    TabellaSorgente t;
    for (int r = 1; r <= griglia.MaxRows(); ++r) {
        QList<CellaSorgente> celle;
        celle.reserve(griglia.MaxCols());
        for (int c = 1; c <= griglia.MaxCols(); ++c) {
            const grid::CellFormat &f = griglia.cell(c, r).fmt();
            celle.append(CellaSorgente{griglia.GetText(c, r), f.fore, f.back});
        }
        t.aggiungiRiga(std::move(celle));
    }
    return t;
}

// Row 12 is the first bench place and takes its picture from column 1 of the strip. A missing
// picture, in either source, leaves `maglia` empty instead of failing.
QList<RigaFormazioneStampa> formazioneDaGriglie(const grid::Grid &grdForm, const QList<QByteArray> &maglieTitolari,
                                                const grid::Grid &grdPanc)
{
    QList<RigaFormazioneStampa> righe;
    for (int i = 1; i <= grdForm.MaxRows(); ++i) {
        const bool titolare = i <= 11;
        RigaFormazioneStampa riga;
        riga.codice = grdForm.GetText(1, i);
        riga.nome = grdForm.GetText(2, i);
        riga.idGiocatore = grdForm.GetText(4, i);
        riga.coloreRuolo = grdForm.cell(titolare ? 2 : 1, i).fmt().back;
        if (titolare)
            riga.maglia = maglieTitolari.value(i - 1);
        else if (grdPanc.exists(i - 11, 1))
            riga.maglia = grdPanc.cell(i - 11, 1).fmt().picture;
        righe.append(riga);
    }
    return righe;
}

// The silver text is the only sign used, so recolouring names in that grid changes who prints in
// the stand.
QList<RigaRosaStampa> rosaDaGriglia(const grid::Grid &grdRosa)
{
    QList<RigaRosaStampa> righe;
    for (int j = 1; j <= grdRosa.MaxRows(); ++j)
        righe.append(RigaRosaStampa{grdRosa.GetText(1, j), grdRosa.GetText(2, j),
                                    grdRosa.cell(2, j).fmt().fore == grid::colour::Silver});
    return righe;
}

// Blank rows are kept as empty strings, since an element's position is the taker's place.
QStringList rigoristiDaGriglia(const grid::Grid &grdRig)
{
    QStringList id;
    for (int k = 1; k <= grdRig.MaxRows(); ++k)
        id.append(grdRig.GetText(2, k));
    return id;
}

} // namespace qvr::output
