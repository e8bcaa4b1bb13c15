/*
 * Turns a place's state, or a player's grade and points, into the texts and colours of one
 * displayed row. Both row builders start from a default row and fill only what they can derive, so
 * the row index, the player's ID and the event summary are left for the caller to set. Totals and
 * colours of a player's row are worked out from the texts already made, read back as numbers, so
 * what is shown agrees with itself.
 */
#include "matchday/results/VistaIncontro.h"

#include "common/Numbers.h"
#include "db/teams/MatchSheetFormat.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kRiservaUfficio = QStringLiteral("Riserva d'ufficio");
const QString kPostoVuoto = QString(25, u'-');

} // namespace THIS_FILE
} // namespace

AspettoRuolo aspettoRuolo(int ruolo)
{
    switch (ruolo) {
    case 1:
        return {QStringLiteral("P"), kColoreOliva};
    case 2:
        return {QStringLiteral("D"), kColoreVerde};
    case 3:
        return {QStringLiteral("C"), kColoreMarrone};
    case 4:
        return {QStringLiteral("A"), kColoreBlu};
    default:
        return {};
    }
}

quint32 coloreVoto(const QString &testo)
{
    return StrToDbl(testo) >= 6 ? kColoreVerde : kColoreMarrone;
}

RigaMostrata RigaSenzaGiocatore(qint16 stato, double votoUfficio, double votoUfficioPort)
{
    RigaMostrata riga;
    riga.stato = stato;
    // A state outside 0 and 2 to 5 doesn't reach this helper, so its row keeps empty texts and
    // black colours. The total stays maroon whatever the reserve's grade is, since coloreVoto
    // isn't asked here.
    const auto vuota = [&riga](const QString &ruolo, quint32 colore, const QString &nome, const QString &tot) {
        riga.ruolo = ruolo;
        riga.coloreRuolo = colore;
        riga.nome = nome;
        riga.voto = riga.modif = QStringLiteral("0");
        riga.tot = tot;
        riga.coloreVoto = riga.coloreTot = kColoreMarrone;
    };
    switch (stato) {
    case 0:
        vuota(QStringLiteral("--"), kColoreBlu, THIS_FILE::kPostoVuoto, QStringLiteral("0"));
        break;
    case 2:
        vuota(QStringLiteral("PU"), kColoreOliva, THIS_FILE::kRiservaUfficio, NumeroTabellino(votoUfficioPort));
        break;
    case 3:
        vuota(QStringLiteral("DU"), kColoreVerde, THIS_FILE::kRiservaUfficio, NumeroTabellino(votoUfficio));
        break;
    case 4:
        vuota(QStringLiteral("CU"), kColoreMarrone, THIS_FILE::kRiservaUfficio, NumeroTabellino(votoUfficio));
        break;
    case 5:
        vuota(QStringLiteral("AU"), kColoreBlu, THIS_FILE::kRiservaUfficio, NumeroTabellino(votoUfficio));
        break;
    default:
        // An unknown state leaves the row empty.
        break;
    }
    return riga;
}

RigaMostrata RigaGiocatore(qint16 stato, int ruolo, const QString &nome, double voto, double punti, bool approssima)
{
    RigaMostrata riga;
    riga.stato = stato;
    riga.ruoloGiocatore = quint8(ruolo);
    const AspettoRuolo aspetto = aspettoRuolo(ruolo);
    // Role 1 with state 6 gives "PR". An unknown role has no letter, and the test keeps a lone "R"
    // from being shown for it.
    riga.ruolo = stato == 6 && !aspetto.lettera.isEmpty() ? aspetto.lettera + u'R' : aspetto.lettera;
    riga.coloreRuolo = aspetto.colore;
    riga.nome = nome;
    riga.voto = NumeroTabellino(Arrotonda3Decimali(voto, approssima));
    // This return must come before the sum below, because "S.V." is not a number. The points
    // passed in are ignored and both colours stay black.
    if (StrToDbl(riga.voto) == -1) {
        riga.voto = riga.tot = QStringLiteral("S.V.");
        riga.modif = QStringLiteral("0");
        return riga;
    }
    riga.coloreVoto = coloreVoto(riga.voto);
    riga.modif = NumeroTabellino(Arrotonda3Decimali(punti, approssima));
    // Adding the shown texts makes the row add up for the reader: "6,5" and "-0,5" give "6", which
    // is green.
    riga.tot = NumeroTabellino(StrToDbl(riga.voto) + StrToDbl(riga.modif));
    riga.coloreTot = coloreVoto(riga.tot);
    return riga;
}

} // namespace qvr
