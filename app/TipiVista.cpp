/*
 * Holds one fixed table with a row for each kind of view window, and the lookups and visiting
 * orders that rest on its codes. A typed code or a menu id is turned into a pointer to a row, or
 * nullptr when nothing matches. The order lists and the prefix list in TipoVistaDaIdVoce repeat
 * the codes as text, so a code that is added or changed in the table has to be followed up in them
 * by hand.
 */
#include "app/TipiVista.h"

#include <QStringList>

namespace qvr {

const QList<DescrizioneTipoVista> &TipiVista()
{
    using C = CampoAggiornamento;
    // Built at the first call and kept until the program ends, so the row pointers given out by
    // the lookups stay valid. The values follow the order of the struct's fields; nearly all are
    // strings, so two swapped ones would still compile.
    static const QList<DescrizioneTipoVista> tipi{
        {QStringLiteral("CALENDARIO"), QStringLiteral("frmCalendario"), QStringLiteral("Calendario"),
         QStringLiteral("***"), C::txtStart, false, QStringLiteral("ID_ARCalendari"),
         QStringLiteral("ID_CalendarioFast"), QStringLiteral("Calendario_"), QStringLiteral("Calendario_-1"),
         QStringLiteral("Salvataggio stato finestre: Calendario - "),
         QStringLiteral("Caricamento stato finestre: Calendario - ")},
        {QStringLiteral("TOP"), QStringLiteral("frmTop"), QStringLiteral("Top"), QString(), C::Nessuno, false,
         QStringLiteral("ID_ARTop"), QStringLiteral("ID_TopFast"), QStringLiteral("Top_"), QStringLiteral("Top_-1"),
         QStringLiteral("Salvataggio stato finestre: Top - "), QStringLiteral("Caricamento stato finestre: Top - ")},
        {QStringLiteral("CLASSIFICA"), QStringLiteral("frmClassifica"), QStringLiteral("Classifica"),
         QStringLiteral("***VAI***"), C::txtReStart, false, QStringLiteral("ID_ARClassifiche"),
         QStringLiteral("ID_ClassificaFast"), QStringLiteral("Classifica_"), QStringLiteral("Classifica_-1"),
         QStringLiteral("Salvataggio stato finestre: Classifica - "),
         QStringLiteral("Caricamento stato finestre: Classifica - ")},
        {QStringLiteral("GIOCATORE"), QStringLiteral("frmGiocatore"), QStringLiteral("Giocatore"),
         QStringLiteral("**VAI**"), C::txtID, true, QStringLiteral("ID_ARSchede"), QStringLiteral("ID_SchedaFast"),
         QStringLiteral("Giocatore_"), QStringLiteral("Giocatore_-1"),
         QStringLiteral("Salvataggio stato finestre: Scheda giocatore - "),
         QStringLiteral("Caricamento stato finestre: Scheda giocatore - ")},
        {QStringLiteral("REGVOTI"), QStringLiteral("frmRegvoti"), QStringLiteral("Reg. Voti"),
         QStringLiteral("**** VIRUV ****"), C::txtReStart, true, QStringLiteral("ID_ARRegvoti"),
         QStringLiteral("ID_RegvotiFast"), QStringLiteral("Regvoti_"), QStringLiteral("Regvoti_-1"),
         QStringLiteral("Salvataggio stato finestre: Registro voti - "),
         QStringLiteral("Caricamento stato finestre: Registro voti - ")},
        {QStringLiteral("SERIEA"), QStringLiteral("frmSerieA"), QStringLiteral("Serie A"), QStringLiteral("***"),
         C::txtReStart, false, QStringLiteral("ID_ARSeriea"), QStringLiteral("ID_SerieaFast"),
         QStringLiteral("SerieA_"), QStringLiteral("Seriea_-1"),
         QStringLiteral("Salvataggio stato finestre: Serie A - "),
         QStringLiteral("Caricamento stato finestre: Serie A - ")},
        {QStringLiteral("TFLOP"), QStringLiteral("frmTopFlop"), QStringLiteral("Top Flop"), QStringLiteral("***"),
         C::txtStart, false, QStringLiteral("ID_ARTopflops"), QStringLiteral("ID_TopFlopFast"),
         QStringLiteral("Tflop_"), QStringLiteral("Tflop_-1"),
         QStringLiteral("Salvataggio stato finestre: Top & Flop - "),
         QStringLiteral("Caricamento stato finestre: Top & Flop - ")},
        {QStringLiteral("SQUADRA"), QStringLiteral("frmSquadra"), QStringLiteral("Squadra"),
         QStringLiteral("**** VAI ****"), C::txtReStart, true, QStringLiteral("ID_ARSquadre"),
         QStringLiteral("ID_SquadraFast"), QStringLiteral("Squadra_"), QStringLiteral("Squadra_-1"),
         QStringLiteral("Salvataggio stato finestre: Squadra - "),
         QStringLiteral("Caricamento stato finestre: Squadra - ")},
    };
    return tipi;
}

const DescrizioneTipoVista *TipoVistaDaCodice(const QString &codice)
{
    // Only the argument is normalised, so the codes in the table must stay in upper case and
    // without blanks around them. For example " top " finds "TOP".
    const QString cercato = codice.trimmed().toUpper();
    for (const DescrizioneTipoVista &tipo : TipiVista())
        if (tipo.codice == cercato)
            return &tipo;
    return nullptr;
}

const DescrizioneTipoVista *TipoVistaDaIdVoce(const QString &id)
{
    const QString pulito = id.trimmed();
    for (const char *codice : {"CALENDARIO", "CLASSIFICA", "GIOCATORE", "SERIEA", "REGVOTI", "SQUADRA", "TFLOP", "TOP"}) {
        const QString c = QString::fromLatin1(codice);
        // Only the start of the id counts: "Tflop_3" and "Tflop_-1" both give TFLOP, while
        // "ID_TopFast" gives nullptr because it begins with no code. An id shorter than the code
        // is compared whole and fails. No code is the beginning of another, so the first match is
        // the only one; a longer code that began with "TOP" would have to be tried before it.
        if (pulito.left(c.size()).toUpper() == c)
            return TipoVistaDaCodice(c);
    }
    return nullptr;
}

qint32 TrovaNumeroFinestraLibero(const QList<qint32> &numeriInElenco)
{
    qint32 candidato = 0;
    // Counts up from 0 to the first gap: 0, 1 and 3 give 2, and an empty list gives 0. The order
    // of the numbers, duplicates and negative ones make no difference.
    while (numeriInElenco.contains(candidato))
        ++candidato;
    return candidato;
}

QStringList OrdineAggiornamento()
{
    // TOP is left out: it is the one kind whose row has CampoAggiornamento::Nessuno, so there is
    // no field for a refresh to write.
    return {QStringLiteral("CALENDARIO"), QStringLiteral("CLASSIFICA"), QStringLiteral("REGVOTI"),
            QStringLiteral("SERIEA"), QStringLiteral("TFLOP"), QStringLiteral("GIOCATORE"), QStringLiteral("SQUADRA")};
}

QStringList OrdineSvuotamentoMenu()
{
    return {QStringLiteral("SERIEA"), QStringLiteral("CALENDARIO"), QStringLiteral("CLASSIFICA"), QStringLiteral("TOP"),
            QStringLiteral("TFLOP"), QStringLiteral("GIOCATORE"), QStringLiteral("REGVOTI"), QStringLiteral("SQUADRA")};
}

QStringList OrdineRiempimentoMenu()
{
    // The same eight kinds as in the emptying order, but with the fourth to the seventh reversed.
    // A new kind belongs in both lists.
    return {QStringLiteral("SERIEA"), QStringLiteral("CALENDARIO"), QStringLiteral("CLASSIFICA"), QStringLiteral("REGVOTI"),
            QStringLiteral("GIOCATORE"), QStringLiteral("TFLOP"), QStringLiteral("TOP"), QStringLiteral("SQUADRA")};
}

} // namespace qvr
