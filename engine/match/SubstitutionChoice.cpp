/*
 * Counts the ticks and compares neighbouring rows, then returns either nothing or one message with
 * a line for each broken rule.
 */
#include "engine/match/SubstitutionChoice.h"

namespace qvr {

std::optional<QString> VerificaSceltaSostituzioni(const ProposteLato &righe, int richieste)
{
    // An empty list passes this test; it then fails on the count unless no substitution is
    // required.
    const bool portiereMancante = !righe.isEmpty() && righe.first().Ruolo == u"P" && !righe.first().Sel;
    int selezionate = 0;
    for (const SostituzioneProposta &p : righe)
        selezionate += p.Sel;
    bool ordineErrato = false;
    for (int i = 0; i + 1 < righe.size(); ++i) {
        // Works on neighbours, so the rows of one role must stand together. Ticks off, on within a
        // role are refused; on, off are accepted.
        if (righe[i].Ruolo.trimmed() == righe[i + 1].Ruolo.trimmed() && righe[i + 1].Sel && !righe[i].Sel)
            ordineErrato = true;
    }
    if (!portiereMancante && selezionate == richieste && !ordineErrato)
        return std::nullopt;

    const QChar a = QChar(13);
    QString messaggio = QStringLiteral("Le sostituzioni non sono selezionate correttamente: ") + a;
    if (portiereMancante)
        messaggio += QStringLiteral(" - La sostituzione del portiere è obbligatoria.") + a;
    if (selezionate < richieste)
        messaggio += QStringLiteral(" - Hai selezionato meno di %1 sostituti.").arg(richieste) + a;
    if (selezionate > richieste)
        messaggio += QStringLiteral(" - Hai selezionato più di %1 sostituti.").arg(richieste) + a;
    if (ordineErrato)
        messaggio += QStringLiteral(" - Non è possibile far entrare la seconda riserva di un ruolo se non entra anche "
                                    "la prima.")
            + a;
    return messaggio;
}

} // namespace qvr
