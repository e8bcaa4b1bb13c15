#include "views/standings/GrigliaClassifica.h"

#include "platform/grid/Grid.h"

#include <array>

namespace qvr {

namespace {

struct Colonna
{
    const char *intestazione;
    double larghezza;
};

// Columns 1 to 34.
const std::array<Colonna, 34> kColonne{{
    {"Squadra", 12},  {"Presidente", 11.3}, {"PT", 3},    {"PcV", 3},   {"PcN", 3},   {"PcP", 3},
    {"PfV", 3},       {"PfN", 3},           {"PfP", 3},   {"PtV", 3},   {"PtN", 3},   {"PtP", 3},
    {"MI", 3},        {"RcF", 3},           {"RcS", 3},   {"RfF", 3},   {"RfS", 3},   {"RtF", 3},
    {"RtS", 3},       {"PMed", 5},          {"PMin", 5},  {"PMax", 5},  {"PDSt", 5},  {"PAvv", 5},
    {"TMed", 5},      {"TMin", 5},          {"TMax", 5},  {"TDSt", 5},  {"TAvv", 5},  {"SomP", 6.9},
    {"SomT", 6.9},    {"ID", 5},            {"", 5},      {"B/M", 5},
}};

void nascondi(grid::Grid &g, int colonna, bool nascosta)
{
    g.setCol(colonna);
    g.setColHidden(nascosta);
}

} // namespace

void PreparaGrigliaClassifica(grid::Grid &g)
{
    g.setMaxCols(kColonneGrigliaClassifica);
    g.setMaxRows(0);
    for (int c = 1; c <= kColonneGrigliaClassifica; ++c) {
        g.SetText(c, 0, QString::fromLatin1(kColonne[size_t(c - 1)].intestazione));
        g.setColWidth(c, kColonne[size_t(c - 1)].larghezza);
    }
    for (int c : {32, 33, 34})
        nascondi(g, c, true);
}

void ApplicaColonneClassifica(grid::Grid &g, const FlagColonneClassifica &flag)
{
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        nascondi(g, c.indice, !flag.visibile(c.indice));
    nascondi(g, 32, true);
    nascondi(g, 33, true);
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
        for (const ColonnaClassifica &c : ColonneClassificaGovernate())
            if (c.indice != 30 && c.indice != 31)
                spuntate.append(c.indice);
        break;
    case 1: spuntate = {1, 2, 25, 26, 27, 28, 31}; break;
    case 2: spuntate = {1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 25}; break;
    default: return std::nullopt;
    }
    FlagColonneClassifica flag;
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        flag.imposta(c.indice, spuntate.contains(c.indice));
    return flag;
}

FlagColonneClassifica ColonneVisibili(const grid::Grid &g)
{
    FlagColonneClassifica flag;
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        flag.imposta(c.indice, !g.isColHidden(c.indice));
    return flag;
}

} // namespace qvr
