/*
 * Builds the budget rows in one pass over the ledger, placing each entry under income or expenses
 * by its sign while adding up the totals. The two total rows follow, each with a formula for the
 * sheet and the same sum already computed.
 */
#include "views/team/BilancioSquadra.h"

#include "db/records/cEntryInBilancio.h"
#include "output/PrintRoster.h"

namespace qvr {

QString TestoDataTransazione(const cEntryInBilancio &voce)
{
    return output::TestoDataBilancio(voce.DataTransazione);
}

ProspettoBilancio CalcolaBilancio(const QList<cEntryInBilancio> &voci, qint32 creditiTotali, qint32 creditiBonus)
{
    ProspettoBilancio prospetto;
    qint64 somma = 0;
    qint64 entrate = 0;
    qint64 uscite = 0;
    // Element 0 is a filler, so the ledger starts at 1.
    for (qsizetype i = 1; i < voci.size(); ++i) {
        const cEntryInBilancio &voce = voci.at(i);
        RigaBilancio riga;
        riga.descrizione = voce.Descrizione.trimmed();
        if (voce.Crediti > 0) {
            riga.entrate = QString::number(voce.Crediti);
            entrate += voce.Crediti;
        } else {
            // Zero credits land here as "0". Widening before the sign change keeps the most
            // negative 32-bit value from overflowing.
            riga.uscite = QString::number(-qint64(voce.Crediti));
            // Expenses add up as a positive number: credits of -30 raise uscite by 30 and lower
            // somma by 30.
            uscite -= voce.Crediti;
        }
        riga.progressivo = QString::number(voce.Progressivo);
        riga.dataOra = TestoDataTransazione(voce);
        riga.giornata = QString::number(voce.UltimaGiornata);
        somma += voce.Crediti;
        prospetto.righe.append(riga);
    }

    // Counted before the total rows are appended, so the formulas cover the entries alone: three
    // entries give SUM(C1:C3).
    const QString n = QString::number(prospetto.righe.size());
    RigaBilancio totaleUscite;
    totaleUscite.tipo = TipoRigaBilancio::TotaleUscite;
    totaleUscite.descrizione = QStringLiteral("Totale Uscite");
    totaleUscite.uscite = QStringLiteral("SUM(C1:C") + n + u')';
    totaleUscite.totale = uscite;
    RigaBilancio totaleEntrate;
    totaleEntrate.tipo = TipoRigaBilancio::TotaleEntrate;
    totaleEntrate.descrizione = QStringLiteral("Totale Entrate");
    totaleEntrate.entrate = QStringLiteral("SUM(B1:B") + n + u')';
    totaleEntrate.totale = entrate;
    prospetto.righe.append(totaleUscite);
    prospetto.righe.append(totaleEntrate);

    // With 500 total credits, 50 bonus and entries of -30 and 10, 530 remain.
    prospetto.residui = qint64(creditiTotali) + creditiBonus + somma;
    return prospetto;
}

} // namespace qvr
