#include "engine/match/HeadToHead.h"

#include "db/records/cCompetizione.h"

namespace qvr {

std::optional<QString> VerificaFontiVoto(const cCompetizione &c, const QString &nomeCasa, const QString &nomeFuori)
{
    if (c.UsaQuot1 || c.UsaQuot2 || c.UsaQuot3)
        return std::nullopt;
    QString incontro = nomeCasa.trimmed();
    if (!nomeFuori.trimmed().isEmpty())
        incontro += QStringLiteral(" - ") + nomeFuori.trimmed();
    return QStringLiteral("Impossibile calcolare l'incontro %1: la competizione \"%2\" non usa alcuna fonte di "
                          "voti (Quotidiano 1, 2 o 3). Sceglierne almeno una nelle impostazioni della competizione.")
        .arg(incontro, c.Nome.trimmed());
}

void CalcolaScontroDiretto(const cCompetizione &c, const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori,
                           const DatiIncontroCalcolo &incontro, const ParametriScontroDiretto &parametri,
                           std::array<ProposteLato, 2> &proposte, EsitoScontroDiretto &esito,
                           AvvisiIncontro *avvisi)
{
    esito = EsitoScontroDiretto{};
    esito.errore = VerificaFontiVoto(c, incontro.NomeCasa, incontro.NomeFuori);
    if (esito.errore)
        return;
    const Arrotondamento r(parametri.approssima);
    // Both modes are decided before either side is filled.
    const std::array<bool, 2> manuale{VerificaFormazioneManuale(casa), VerificaFormazioneManuale(fuori)};
    const std::array<const FormazioneCalcolo *, 2> lati{&casa, &fuori};
    std::array<ProposteLato, 2> nuoveProposte = proposte;
    for (int lato = 0; lato < 2; ++lato) {
        if (manuale[lato])
            SostituzioniManuali(*lati[lato], lato, esito.posti);
        else
            SostituzioniAutomatiche(c, *lati[lato], lato, esito.posti, nuoveProposte[lato], esito.scelte[lato], r);
    }
    CalcolaTotaliEGol(c, incontro, casa, fuori, parametri, esito, avvisi);
    // A match that cannot be computed leaves the caller's choice lists as they were.
    if (!esito.errore)
        proposte = nuoveProposte;
}

} // namespace qvr
