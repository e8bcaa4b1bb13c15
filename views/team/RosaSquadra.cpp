/*
 * Turns roster entries into the texts and style of grid rows, and tells which columns a grid
 * hides. RigheGriglia passes each entry to RigaGriglia, which fills the columns common to all
 * grids and then those that depend on the grid. What a column holds and whether it is hidden are
 * decided in separate switches that must agree on the numbering.
 */
#include "views/team/RosaSquadra.h"

#include "db/records/cTesserato.h"
#include "db/teams/Rosters.h"
#include "league/MarketRules.h"

#include <algorithm>

namespace qvr {

QString TestoContrattoGriglia(GrigliaRosa griglia, qint16 annoDiContratto)
{
    // Codes not caught here get their text from TestoContratto, so a loan is a number only among
    // the injured and a replacement is one everywhere but in the current roster.
    const bool numeroSostituto = griglia != GrigliaRosa::Rosa && annoDiContratto == kContrattoSostituto;
    const bool numeroPrestito = griglia == GrigliaRosa::Infortunati && annoDiContratto == kContrattoPrestito;
    if (numeroSostituto || numeroPrestito)
        return QString::number(annoDiContratto);
    return TestoContratto(annoDiContratto);
}

RigaGrigliaRosa RigaGriglia(GrigliaRosa griglia, const RigaRosa &voce, qint16 maxExtracomunitari)
{
    RigaGrigliaRosa riga;
    riga.intestazione = LetteraRuolo(voce.Ruolo);
    riga.colore = ColoreRuolo(voce.Ruolo);
    riga.corsivo = maxExtracomunitari != -1 && voce.Extracom;

    auto &c = riga.celle;
    c[0] = QString::number(voce.CodiceDudud);
    c[1] = voce.NomeGiocatore;
    c[2] = voce.NomeSquadra;
    c[3] = TestoContrattoGriglia(griglia, voce.AnnoDiContratto);
    c[4] = QString::number(voce.CostoAcq);
    // Element n is column n + 1. Elements 8 and 9 thus land in columns 9 and 10, which
    // ColonneNascoste hides in all grids: the row carries these IDs without showing them. Elements
    // not set stay empty.
    switch (griglia) {
    case GrigliaRosa::Rosa:
        c[5] = QString::number(voce.CostoDudud);
        c[8] = QString::number(voce.IDSostituito);
        break;
    case GrigliaRosa::Ceduti:
        c[5] = QString::number(voce.CostoCess);
        c[6] = QString::number(voce.CostoDudud);
        break;
    case GrigliaRosa::Infortunati:
        c[5] = QString::number(voce.InizioInfortunio);
        c[8] = QString::number(voce.IDSostituito);
        break;
    }
    c[9] = QString::number(voce.ID);
    return riga;
}

QList<RigaGrigliaRosa> RigheGriglia(GrigliaRosa griglia, const QList<RigaRosa> &voci, qint16 maxExtracomunitari)
{
    QList<RigaGrigliaRosa> righe;
    for (qsizetype i = 1; i < voci.size(); ++i)
        righe.append(RigaGriglia(griglia, voci.at(i), maxExtracomunitari));
    return righe;
}

QList<int> ColonneNascoste(GrigliaRosa griglia, bool stileGazzetta)
{
    QList<int> sempre;
    QList<int> perStile;
    // The style flag hides column 4, the contract, in all grids. Without it column 1 goes, and so
    // do the cost columns after the fifth: 6 in the roster, 6 and 7 among the released. Column 6
    // of the injured grid holds the start of the injury, so it stays in both styles.
    switch (griglia) {
    case GrigliaRosa::Rosa:
        sempre = {7, 8, 9, 10};
        perStile = stileGazzetta ? QList<int>{4} : QList<int>{1, 6};
        break;
    case GrigliaRosa::Ceduti:
        sempre = {8, 9, 10};
        perStile = stileGazzetta ? QList<int>{4} : QList<int>{1, 6, 7};
        break;
    case GrigliaRosa::Infortunati:
        sempre = {7, 8, 9, 10};
        perStile = stileGazzetta ? QList<int>{4} : QList<int>{1};
        break;
    }
    QList<int> nascoste = perStile + sempre;
    // Keeps the result ascending whatever the two lists contain.
    std::sort(nascoste.begin(), nascoste.end());
    return nascoste;
}

} // namespace qvr
