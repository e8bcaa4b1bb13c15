#pragma once
// The team's credits ledger as the budget tab shows it: one row per entry, the expenses and
// income total rows with their sheet formulas, and the credits still available.
#include <QList>
#include <QString>

namespace qvr {

struct cEntryInBilancio;

enum class TipoRigaBilancio { Voce, TotaleUscite, TotaleEntrate };

struct RigaBilancio
{
    TipoRigaBilancio tipo = TipoRigaBilancio::Voce;
    QString descrizione;  // column 1
    QString entrate;      // column 2: credits above 0, or the total's formula
    QString uscite;       // column 3: minus the credits at 0 or below, or the total's formula
    qint64 totale = 0;    // what a total row's formula adds up to
    QString progressivo;  // column 5 (hidden); empty on the total rows
    QString dataOra;      // column 6
    QString giornata;     // column 7
};

struct ProspettoBilancio
{
    QList<RigaBilancio> righe;  // the entry rows, then "Totale Uscite" and "Totale Entrate"
    qint64 residui = 0;         // CreditiTotali + CreditiBonus + every entry's credits
};

// When the entry was made, as the market window and the printed roster write it (the
// program's Italian form, whatever the system's); "Sconosciuta" when none is stored.
QString TestoDataTransazione(const cEntryInBilancio &voce);

// `voci` as ListaMovimentiBilancio gives them (element 0 empty). The sums are 64-bit so a
// ledger of large entries cannot wrap round.
ProspettoBilancio CalcolaBilancio(const QList<cEntryInBilancio> &voci, qint32 creditiTotali, qint32 creditiBonus);

} // namespace qvr
