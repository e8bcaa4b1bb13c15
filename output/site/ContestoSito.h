#pragma once
// What the phase writers of the site generation share: the open league, the folder they
// write into, the progress they show and the stop request of Esc.
#include "db/settings/DefaultCompetition.h"

#include <QString>

namespace qvr {

class Compressione;
class LeagueDb;

namespace ui {
class Ui;
}

namespace sito {

// The generation's feedback on the site window: its progress label and bar, and the pending
// window events let through inside long loops (so Esc reaches the window). A run without a
// window (tests, benchmarks) shows nothing.
class AvanzamentoSito
{
public:
    virtual ~AvanzamentoSito() = default;
    virtual void etichetta(const QString &) {}
    virtual void massimo(int) {}
    virtual void valore(int) {}
    virtual void lasciaEventi() {}
};

struct ContestoSito
{
    LeagueDb &db;
    ui::Ui &ui;
    // The folder the current phase writes into (the site's js folder for the data files).
    QString cartella;
    AvanzamentoSito &avanzamento;
    // Set by Esc; the loops over matchdays and teams stop when it is.
    const bool &interrotta;
    // The grade sources of the league's default competition (none set: source 1 alone).
    ImpostazioniVoto fontiVoto{};
    // Writes the published documents out; none when the league has nothing to publish.
    const Compressione *compressione = nullptr;

    QString percorso(const QString &nomeFile) const { return cartella + QLatin1Char('/') + nomeFile; }
};

} // namespace sito
} // namespace qvr
