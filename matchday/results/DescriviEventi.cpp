/*
 * Turns a grade record into one line of Italian text, item by item in a fixed order. Goals, scored
 * penalties and own goals exist once per source, so they are first settled by `usaTabellino`; the
 * other events are read straight from the record. Each item that applies is appended through one
 * helper, which alone decides on the separator.
 */
#include "matchday/results/DescriviEventi.h"

#include "db/records/SerieARecords.h"
#include "db/teams/MatchSheetFormat.h"
#include "engine/grades/GradeCombination.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Items after the first are preceded by ", "; the penalty items carry their own leading
// blank, so they read "...,  (1 su rigore)".
void aggiungi(QString &testo, const QString &voce)
{
    // The test looks at the text so far, so an item can be first whichever ones before it were
    // skipped: a record with just a booking reads "Ammonito", with no comma.
    if (!testo.trimmed().isEmpty())
        testo += QStringLiteral(", ");
    testo += voce;
}

} // namespace THIS_FILE
} // namespace

QString DescriviEventi(qint16 usaTabellino, const cPunteggio &p)
{
    int gol = 0, rigori = 0, autogol = 0;
    switch (usaTabellino) {
    case 1:
        gol = p.GolFatti1, rigori = p.GolFattiSuRigore1, autogol = p.Autogol1;
        break;
    case 2:
        gol = p.GolFatti2, rigori = p.GolFattiSuRigore2, autogol = p.Autogol2;
        break;
    case 3:
        gol = p.GolFatti3, rigori = p.GolFattiSuRigore3, autogol = p.Autogol3;
        break;
    // Each counter gets its own majority, independently of the other two, so the goals and the
    // penalties shown need not both match any one source's record.
    default:
        gol = CalcolaMaggioranza(p.GolFatti1, p.GolFatti2, p.GolFatti3);
        rigori = CalcolaMaggioranza(p.GolFattiSuRigore1, p.GolFattiSuRigore2, p.GolFattiSuRigore3);
        autogol = CalcolaMaggioranza(p.Autogol1, p.Autogol2, p.Autogol3);
        break;
    }
    QString testo;
    // Plain assignment is enough, the text being still empty. Two goals, one a penalty, give "2
    // Gol fatti,  (1 su rigore)".
    if (gol > 0)
        testo = QStringLiteral("%1 Gol fatti").arg(gol);
    if (rigori > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral(" (%1 su rigore)").arg(rigori));
    if (autogol > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral("%1 Autogol").arg(autogol));
    if (p.GolSubiti > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral("%1 Gol subiti").arg(p.GolSubiti));
    if (p.GolSubitiSuRigore > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral(" (%1 su rigore)").arg(p.GolSubitiSuRigore));
    if (p.GolVittoria)
        THIS_FILE::aggiungi(testo, QStringLiteral("Gol vittoria"));
    if (p.GolPareggio)
        THIS_FILE::aggiungi(testo, QStringLiteral("Gol pareggio"));
    if (p.RigPar > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral("%1 Rigori parati").arg(p.RigPar));
    if (p.RigSba > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral("%1 Rigori sbagliati").arg(p.RigSba));
    if (p.Assist > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral("%1 Assist").arg(p.Assist));
    if (p.Amm)
        THIS_FILE::aggiungi(testo, QStringLiteral("Ammonito"));
    if (p.Esp)
        THIS_FILE::aggiungi(testo, QStringLiteral("Espulso"));
    // Zero and negative special values give no item. The number is trimmed because the label
    // already ends in a blank.
    if (p.ValoreSpeciale > 0)
        THIS_FILE::aggiungi(testo, QStringLiteral("Speciale: ") + NumeroTabellino(p.ValoreSpeciale).trimmed());
    return testo;
}

} // namespace qvr
