/*
 * Brings a saved query to the current layout by loading its three grid files, rewriting them in
 * memory and saving them back. ConvertiInterrogazione leads: ConvertiTitoli matches the field
 * titles of the ordering and conditions grids against the current list, and ConvertiVisibili moves
 * the ticks of the old visible-columns grid to their new rows. Nothing is written until the three
 * grids have loaded, and the version number goes last, so an interrupted query still counts as
 * old. Both steps can be repeated on converted files without changing the result.
 */
#include "views/queries/ConversioneInterrogazione.h"

#include "common/IniValori.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/EditorInterrogazione.h"
#include "views/queries/FileInterrogazione.h"

#include <QFileInfo>

namespace qvr::interrogazioni {

namespace {
namespace THIS_FILE {

// Current row -> old row of the 30-row layout; 0: not visible; -1: ticked ("Nome");
// -2: kept as the window shows it.
constexpr int kDaVecchiaRiga[kNumeroDati + 1] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 0,  12, 13, 14, 15,
                                                 16, 17, 18, 19, 20, 21, 22, 0,  23, -1, 25, 26, 27, 28, 29, 30, -2};

// A loaded cell may hold its tick as a number or only as text, so both are tried.
bool spunta(const grid::Grid &g, int col, int riga)
{
    const grid::Cell &c = g.cell(col, riga);
    std::optional<double> v = c.number;
    if (!v)
        v = grid::parseNumber(c.text);
    return v && *v == 1;
}

// Copies through the saved form in memory, so the conversion can change the result without
// touching the window's grid.
bool copia(const grid::Grid &da, grid::Grid &a, QString *errore)
{
    return grid::GridFile::load(a, grid::GridFile::save(da, false), errore);
}

} // namespace THIS_FILE
} // namespace

void ConvertiTitoli(grid::Grid &g, int colonna, bool rinomina)
{
    // Old parts of titles, in capitals because the title is upper-cased first. "Fantamedia
    // Generale" becomes "FANTAMEDIA TOTALE", which then matches "Fantamedia Totale".
    static const std::pair<const char *, const char *> kRinomine[] = {
        {"GENERALE", "TOTALE"},
        {"CODICE GAZZETTA", "CODICE GIOCATORE"},
        {"FANTAMILIARDI GAZZETTA", "FANTAMILIARDI"},
        {"MEDIAVOTO RENDIMENTO GAZZETTA", "MEDIAVOTO RENDIMENTO"},
        {"FANTAMEDIA RENDIMENTO GAZZETTA", "FANTAMEDIA RENDIMENTO"},
    };
    const int ultima = std::min(g.MaxRows(), kRigheCondizioni);
    for (int r = 1; r <= ultima; ++r) {
        if (g.cell(colonna, r).fmt().type != grid::CellType::ComboBox)
            continue;
        // The title has to be read before the cell receives the new list: old positions do not fit
        // the 33 current fields, so only the words can carry the choice over.
        QString titolo = g.GetText(colonna, r).trimmed().toUpper();
        if (rinomina)
            for (const auto &[vecchio, nuovo] : kRinomine)
                titolo.replace(QString::fromLatin1(vecchio), QString::fromLatin1(nuovo), Qt::CaseInsensitive);
        g.setBlockMode(false);
        g.setCol(colonna);
        g.setRow(r);
        g.setTypeComboBoxList(ElencoDati());
        // A title that matches nothing leaves -1, no choice, rather than a wrong field.
        int scelta = -1;
        for (int i = 0; i < ElencoDati().size(); ++i)
            if (ElencoDati().at(i).trimmed().toUpper() == titolo)
                scelta = i;
        g.setTypeComboBoxCurSel(scelta);
    }
}

void ConvertiVisibili(const grid::Grid &vecchia, grid::Grid &grdVis)
{
    for (int r = 1; r <= kNumeroDati && r <= grdVis.MaxRows(); ++r) {
        const int da = THIS_FILE::kDaVecchiaRiga[r];
        if (da == -2)
            continue;
        // Row 13, "Fantamedia Rendimento", takes the tick of old row 12, because the new row 12
        // had no old counterpart and starts cleared. "Nome" is ticked whatever the old file says.
        const bool visibile = da == -1 || (da > 0 && THIS_FILE::spunta(vecchia, vVisibile, da));
        grdVis.setBlockMode(false);
        grdVis.setCol(vVisibile);
        grdVis.setRow(r);
        grdVis.setValue(visibile ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

bool ConvertiInterrogazione(const QString &cartellaQuery, const QString &nome, int versione, const grid::Grid &grdVis,
                            QString *errore)
{
    const bool rinomina = versione < 4;
    const QString fileOrd = FileInterrogazione(cartellaQuery, nome, QStringLiteral(".ord"));
    const QString fileInt = FileInterrogazione(cartellaQuery, nome, QStringLiteral(".int"));
    const QString fileVis = FileInterrogazione(cartellaQuery, nome, QStringLiteral(".vis"));

    grid::Grid ord, cond, vecchieVisibili;
    if (!CaricaGrigliaInterrogazione(ord, fileOrd, errore) || !CaricaGrigliaInterrogazione(cond, fileInt, errore)
        || !CaricaGrigliaInterrogazione(vecchieVisibili, fileVis, errore))
        return false;
    ConvertiTitoli(ord, oDato, rinomina);
    ConvertiTitoli(cond, cDato, rinomina);
    // A ".vis" already in the current layout (a conversion stopped before its Versione)
    // is left as it is: the table is for the old layout only.
    const bool convertiVis = vecchieVisibili.MaxRows() == kRigheVisibiliVersione3;
    grid::Grid visibili;
    if (convertiVis) {
        // The copy brings the present layout and the tick of row 33, which ConvertiVisibili skips.
        if (!THIS_FILE::copia(grdVis, visibili, errore))
            return false;
        ConvertiVisibili(vecchieVisibili, visibili);
    }

    auto scrivi = [&](const grid::Grid &g, const QString &file) {
        return grid::GridFile::writeAtomically(file, grid::GridFile::save(g, false), errore);
    };
    // The first failed write stops the others, and the version is then left as it was.
    if (!scrivi(ord, fileOrd) || !scrivi(cond, fileInt) || (convertiVis && !scrivi(visibili, fileVis)))
        return false;
    const QString qry = FileInterrogazione(cartellaQuery, nome, QStringLiteral(".qry"));
    ScriviValoreIni(qry, QStringLiteral("QueryDef"), QStringLiteral("Versione"), kVersioneCorrente);
    // The value is read back because the write above reports nothing here; a version that did not
    // reach the file counts as a failure.
    if (LeggiValoreIni(qry, QStringLiteral("QueryDef"), QStringLiteral("Versione"), QString()) != kVersioneCorrente) {
        if (errore)
            *errore = QStringLiteral("impossibile scrivere %1.").arg(QFileInfo(qry).fileName());
        return false;
    }
    return true;
}

} // namespace qvr::interrogazioni
