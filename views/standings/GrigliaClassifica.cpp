/*
 * Lays out the standings grid and translates between its column visibility and a set of column
 * flags. Preparation has to come first, since it creates the columns whose hidden state the other
 * calls change or read. Applying and reading both walk the list of governed columns, so the two
 * mirror each other. The presets are complete flag sets over that same list, so a set read from
 * the grid can be compared with them and matched to an index.
 */
#include "views/standings/GrigliaClassifica.h"

#include "platform/grid/Grid.h"

#include <array>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

struct Colonna
{
    const char *intestazione;
    double larghezza;
};

// Columns 1 to 34. The widths hold a team's name of 16 characters in bold, a president's of
// 22, "-99" and "99999,999" in the grid's font; the user's own widths are remembered per
// league over them.
const std::array<Colonna, 34> kColonne{{
    {"Squadra", 20},  {"Presidente", 23},  {"PT", 3.6},   {"PcV", 3.6},  {"PcN", 3.6},  {"PcP", 3.6},
    {"PfV", 3.6},     {"PfN", 3.6},        {"PfP", 3.6},  {"PtV", 3.6},  {"PtN", 3.6},  {"PtP", 3.6},
    {"MI", 3.6},      {"RcF", 3.6},        {"RcS", 3.6},  {"RfF", 3.6},  {"RfS", 3.6},  {"RtF", 3.6},
    {"RtS", 3.6},     {"PMed", 6.6},       {"PMin", 6.6}, {"PMax", 6.6}, {"PDSt", 6.6}, {"PAvv", 6.6},
    {"TMed", 6.6},    {"TMin", 6.6},       {"TMax", 6.6}, {"TDSt", 6.6}, {"TAvv", 6.6}, {"SomP", 8},
    {"SomT", 8},      {"ID", 5},           {"", 5},       {"B/M", 6.6},
}};

// setColHidden takes no column and acts on the grid's current one, so setCol must run first. The
// column stays current afterwards.
void nascondi(grid::Grid &g, int colonna, bool nascosta)
{
    g.setCol(colonna);
    g.setColHidden(nascosta);
}

} // namespace THIS_FILE
} // namespace

void PreparaGrigliaClassifica(grid::Grid &g)
{
    g.setMaxCols(kColonneGrigliaClassifica);
    g.setMaxRows(0);
    // Grid columns count from 1 and the array from 0: column 34 reads kColonne[33]. Row 0 is the
    // header row.
    for (int c = 1; c <= kColonneGrigliaClassifica; ++c) {
        g.SetText(c, 0, QString::fromLatin1(THIS_FILE::kColonne[size_t(c - 1)].intestazione));
        g.setColWidth(c, THIS_FILE::kColonne[size_t(c - 1)].larghezza);
    }
    // Column 34 is hidden only as a starting state, since its flag can show it later.
    for (int c : {32, 33, 34})
        THIS_FILE::nascondi(g, c, true);
}

void ApplicaColonneClassifica(grid::Grid &g, const FlagColonneClassifica &flag)
{
    // The previous drawing state is put back at the end, so a caller that had already switched
    // drawing off does not get it switched on in the middle of its own work.
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        THIS_FILE::nascondi(g, c.indice, !flag.visibile(c.indice));
    THIS_FILE::nascondi(g, 32, true);
    THIS_FILE::nascondi(g, 33, true);
    g.setReDraw(ridisegna);
}

const QStringList &VociPreimpostazioneColonne()
{
    static const QStringList voci{QStringLiteral("Campionato a Scontri Diretti"),
                                  QStringLiteral("Campionato a Gran Premio"),
                                  QStringLiteral("Girone ad eliminazione diretta")};
    return voci;
}

std::optional<FlagColonneClassifica> PreimpostazioneColonne(int indice)
{
    QList<int> spuntate;
    switch (indice) {
    case 0:
        // Leaves out SomP (30) and SomT (31); the other governed columns are ticked.
        for (const ColonnaClassifica &c : ColonneClassificaGovernate())
            if (c.indice != 30 && c.indice != 31)
                spuntate.append(c.indice);
        break;
    case 1: spuntate = {1, 2, 25, 26, 27, 28, 31}; break;
    case 2: spuntate = {1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 25}; break;
    default: return std::nullopt;
    }
    FlagColonneClassifica flag;
    // Unticked columns are written too, so no flag is left at its default.
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        flag.imposta(c.indice, spuntate.contains(c.indice));
    return flag;
}

int PreimpostazioneCorrispondente(const FlagColonneClassifica &flag)
{
    for (int i = 0; i < VociPreimpostazioneColonne().size(); ++i) {
        // Each entry of the list needs its own case in PreimpostazioneColonne, because the result
        // is dereferenced without a test.
        const FlagColonneClassifica preimpostata = *PreimpostazioneColonne(i);
        const auto &colonne = ColonneClassificaGovernate();
        if (std::all_of(colonne.begin(), colonne.end(), [&](const ColonnaClassifica &c) {
                return preimpostata.visibile(c.indice) == flag.visibile(c.indice);
            }))
            return i;
    }
    return -1;
}

FlagColonneClassifica ColonneVisibili(const grid::Grid &g)
{
    FlagColonneClassifica flag;
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        flag.imposta(c.indice, !g.isColHidden(c.indice));
    return flag;
}

} // namespace qvr
