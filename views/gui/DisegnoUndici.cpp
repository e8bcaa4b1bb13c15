/*
 * Lays out and fills the grid of an eleven, and draws the shirts of its pitch.
 * PreparaGrigliaUndici must come before ScriviRigheUndici, which sets rows and cells but relies on
 * the columns, their widths and the two hidden ones being in place. The shirt functions keep no
 * state: each takes a template from the catalogue it is given and has ColoraMaglia fill it with
 * three colours.
 */
#include "views/gui/DisegnoUndici.h"

#include "common/gui/frmTemp.h"
#include "league/MarketRules.h"
#include "platform/grid/gui/GridView.h"
#include "views/topflop/MagliaTopFlop.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Red, green and blue are all 0xD8, so the value reads the same whichever end red is on.
constexpr qint32 kGrigioChiaro = 0xD8D8D8;

} // namespace THIS_FILE
} // namespace

void PreparaGrigliaUndici(grid::GridView *griglia)
{
    grid::Grid &d = griglia->grid();
    griglia->setOperationMode(grid::GridView::RowMode);
    d.setMaxCols(6);
    d.setMaxRows(0);
    d.SetText(1, 0, QStringLiteral("R"));
    d.SetText(2, 0, QStringLiteral("Nome (Squadra)"));
    d.SetText(3, 0, QStringLiteral("Media"));
    d.SetText(4, 0, QStringLiteral("Tess"));
    d.setColWidth(0, 3);
    d.setColWidth(1, 2.5);
    d.setColWidth(2, 28); // a bold name with its team's, "Di Natale (Udinese)" and longer
    d.setColWidth(3, 6);
    d.setColWidth(4, 14);
    for (int c : {5, 6}) {
        d.setCol(c);
        d.setColHidden(true);
    }
    d.setProtect(true);
}

void ScriviRigheUndici(grid::GridView *griglia, const QList<RigaUndici> &righe, bool nomeGrassetto)
{
    grid::Grid &g = griglia->grid();
    g.setReDraw(false);
    g.setMaxRows(int(righe.size()));
    for (int r = 1; r <= righe.size(); ++r) {
        const RigaUndici &riga = righe[r - 1];
        // Red is in bits 16 to 23 here, so the bytes are taken apart and handed to grid::rgb one
        // by one: 0xFF8000 becomes 255, 128, 0.
        const qint32 rgb = ColoreRuolo(riga.ruolo);
        for (int c = 1; c <= 4; ++c) {
            g.setCol(c);
            g.setRow(r);
            g.setCellType(grid::CellType::StaticText);
            g.setForeColor(grid::rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
            g.setFontBold(c == 2 && nomeGrassetto);
            g.setFontItalic(c == 4);
            g.setTypeHAlign(c == 1 || c == 3 ? grid::AlignCenter : grid::AlignLeft);
        }
        g.SetText(1, r, riga.lettera);
        g.SetText(2, r, riga.nome);
        g.SetText(3, r, TestoValore(riga.valore));
        g.SetText(4, r, riga.proprietari);
        g.SetText(5, r, riga.fantasquadre);
        g.SetText(6, r, QString::number(riga.id));
    }
    g.setReDraw(true);
    // The players' names first, whole as far as an ordinary name needs; their owners, in a
    // team's own window its name on every row, take what the names and the figures leave.
    griglia->fitColumnsToTexts(1, 4, {.columns = {2}, .yielding = {4}});
}

QPixmap MagliaVuota(const QList<QPair<qint32, QString>> &forme, const QString &cartellaProgramma)
{
    if (forme.size() < 2)
        return {};
    return ColoraMaglia(forme[1].second, nullptr, THIS_FILE::kGrigioChiaro, THIS_FILE::kGrigioChiaro, THIS_FILE::kGrigioChiaro, cartellaProgramma);
}

QPixmap DisegnaMaglia(const MagliaPosizione &m, const QList<QPair<qint32, QString>> &forme,
                      const QString &cartellaProgramma)
{
    // With ripiego set, the catalogue's second shape is used whatever tipoMaglia says, still in
    // the colours of `m`; otherwise the first entry with that ID is taken.
    QString riferimento;
    if (m.ripiego)
        riferimento = forme.size() > 1 ? forme[1].second : QString();
    else
        for (const auto &forma : forme)
            if (forma.first == m.tipoMaglia) {
                riferimento = forma.second;
                break;
            }
    // Still empty when the ID is not found, when a ripiego has no second shape to use, or when the
    // entry's own template is empty.
    if (riferimento.isEmpty())
        return {};
    return ColoraMaglia(riferimento, nullptr, m.colore1, m.colore2, m.colore3, cartellaProgramma);
}

} // namespace qvr
