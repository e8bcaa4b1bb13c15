#include "engine/match/HeadToHead.h"

#include "db/records/cCompetizione.h"

#include <memory>
#include <type_traits>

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

namespace {
namespace THIS_FILE {

// A result back to new, in place: assigning a new one builds, moves and destroys a second. A
// match settled without extra time, penalties or an error writes only the parts reset at the
// end, so after one of those only they are made new; after any other the whole result is.
void AzzeraEsito(EsitoScontroDiretto &esito)
{
    if (esito.Supplementari || esito.Rigori || esito.errore) {
        std::destroy_at(&esito);
        std::construct_at(&esito);
        return;
    }
    esito.lati = {};
    // The choice lists emptied in place: a new list would be built, moved in and the old one
    // released, for a list that is mostly empty already.
    for (SceltaLato &scelta : esito.scelte) {
        scelta.SceltaSostituzioni = false;
        scelta.RiservaUfficioPortiere = false;
        scelta.idEntratoRiserva.clear();
    }
    esito.posti = {};
    esito.fasceGol = {};
    esito.totaliMedi = {};
}

} // namespace THIS_FILE
} // namespace

namespace {
namespace THIS_FILE {

// A match with each side's index and pitch read from `lette`: its packed rows, or its rows.
template <class Riga>
void Calcola(const cCompetizione &c, const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori,
             const std::array<std::span<const Riga>, 2> &lette, const DatiIncontroCalcolo &incontro,
             const ParametriScontroDiretto &parametri, std::array<ProposteLato, 2> &proposte,
             EsitoScontroDiretto &esito, AvvisiIncontro *avvisi)
{
    // Both sides' rows are asked of memory at once, before anything else: they are seldom in
    // the cache, and read one after the other each would wait for its own lines; the result's
    // reset below runs while they come. Four lines a turn: a prefetch past the end of the rows
    // is harmless (addresses, not pointers, go past it).
    for (const std::span<const Riga> &righe : lette) {
        quintptr p = reinterpret_cast<quintptr>(righe.data());
        const quintptr fine = p + righe.size_bytes();
        for (; p < fine; p += 4 * 64) {
            __builtin_prefetch(reinterpret_cast<const void *>(p));
            __builtin_prefetch(reinterpret_cast<const void *>(p + 64));
            __builtin_prefetch(reinterpret_cast<const void *>(p + 2 * 64));
            __builtin_prefetch(reinterpret_cast<const void *>(p + 3 * 64));
        }
    }
    AzzeraEsito(esito);
    esito.errore = VerificaFontiVoto(c, incontro.NomeCasa, incontro.NomeFuori);
    if (esito.errore)
        return;
    const Arrotondamento r(parametri.approssima);
    // One walk over each side's rows: its mode (both decided before either side is filled) and
    // what the automatic filling reads.
    const std::array<IndiceRighe, 2> indici{IndiceRighe(lette[Casa]), IndiceRighe(lette[Fuori])};
    const std::array<const FormazioneCalcolo *, 2> lati{&casa, &fuori};
    std::array<ProposteLato, 2> nuoveProposte;
    std::array<bool, 2> nuove{};
    for (int lato = 0; lato < 2; ++lato) {
        if (indici[lato].manuale)
            SostituzioniManuali(*lati[lato], lato, esito.posti);
        else
            nuove[lato] = SostituzioniAutomatiche(c, *lati[lato], indici[lato], lato, esito.posti, proposte[lato],
                                                  nuoveProposte[lato], esito.scelte[lato], r);
    }
    if constexpr (std::is_same_v<Riga, RigaCompatta>)
        CalcolaTotaliEGol(c, incontro, casa, fuori, lette, parametri, esito, avvisi);
    else
        CalcolaTotaliEGol(c, incontro, casa, fuori, parametri, esito, avvisi);
    // A match that cannot be computed leaves the caller's choice lists as they were.
    if (esito.errore)
        return;
    for (int lato = 0; lato < 2; ++lato) {
        if (nuove[lato])
            proposte[lato] = std::move(nuoveProposte[lato]);
    }
}

} // namespace THIS_FILE
} // namespace

void CalcolaScontroDiretto(const cCompetizione &c, const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori,
                           const DatiIncontroCalcolo &incontro, const ParametriScontroDiretto &parametri,
                           std::array<ProposteLato, 2> &proposte, EsitoScontroDiretto &esito,
                           AvvisiIncontro *avvisi)
{
    THIS_FILE::Calcola(c, casa, fuori, std::array{RigheDi(casa), RigheDi(fuori)}, incontro, parametri, proposte, esito, avvisi);
}

void CalcolaScontroDiretto(const cCompetizione &c, const FormazioneCalcolo &casa,
                           std::span<const RigaCompatta> compatteCasa, const FormazioneCalcolo &fuori,
                           std::span<const RigaCompatta> compatteFuori, const DatiIncontroCalcolo &incontro,
                           const ParametriScontroDiretto &parametri, std::array<ProposteLato, 2> &proposte,
                           EsitoScontroDiretto &esito, AvvisiIncontro *avvisi)
{
    Q_ASSERT(compatteCasa.size() == size_t(casa.size()) && compatteFuori.size() == size_t(fuori.size()));
    THIS_FILE::Calcola(c, casa, fuori, std::array{compatteCasa, compatteFuori}, incontro, parametri, proposte, esito, avvisi);
}

} // namespace qvr
