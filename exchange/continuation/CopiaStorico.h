#pragma once
// The history copy between two player archives, each open on a connection of its own: the
// players with a history row of a season year in the old archive are paired with the new
// archive's players in the association window, and every history row of each paired old
// player is written into the new archive under the new player's identifier. The league
// continuation runs it into an existing new archive; the history import runs it between the
// archives of two leagues.
#include "exchange/continuation/Associazione.h"

#include <QList>
#include <QString>

#include <optional>

namespace qvr {

struct cStorico;

namespace dao {
class Database;
}

namespace ui {
class Ui;
}

// The association window's opening protocol, as its openers follow it.
class DialogoAssociazione
{
public:
    virtual ~DialogoAssociazione() = default;
    // Loads the window: its list of "-- ASSENTE --" and the candidates, the grid's headers.
    virtual void prepara(const CandidatiAssociazione &candidati) = 0;
    // One row per old player, in the opener's order; false when the proposal is to check.
    virtual bool AggiungiRigaAssociazione(qint32 idVecchio, const QString &nomeVecchio, const QString &testoLista,
                                          const CandidatiAssociazione &candidati) = 0;
    // Shows the window with `daVerificare` rows to check. nullopt when the user gave up;
    // otherwise one entry per grid row, nullopt for a row the user removed.
    virtual std::optional<QList<std::optional<CoppiaAssociata>>> mostra(int daVerificare) = 0;
};

// The pairing without a window: every proposal accepted as it stands.
class AssociazioneProposta : public DialogoAssociazione
{
public:
    void prepara(const CandidatiAssociazione &candidati) override;
    bool AggiungiRigaAssociazione(qint32 idVecchio, const QString &nomeVecchio, const QString &testoLista,
                                  const CandidatiAssociazione &candidati) override;
    std::optional<QList<std::optional<CoppiaAssociata>>> mostra(int daVerificare) override;

    QList<std::optional<CoppiaAssociata>> righe;
    int daVerificare = 0;
};

// What the copy shows while it works. The continuation writes the phases as suffixes of its
// bar and appends dots to its phase label; the history import captions the main window's bar.
class AvanzamentoAssociazione
{
public:
    enum class Fase { ListaGiocatori, RicercaAssociazioni, CopiaDatiStorici };
    virtual ~AvanzamentoAssociazione() = default;
    virtual void fase(Fase fase, int massimo) = 0;
    virtual void valore(int valore) = 0;
    // A step is done.
    virtual void punto() {}
};

// The new archive's players by name: the candidates.
CandidatiAssociazione LeggiCandidatiAssociazione(dao::Database &nuovo);

// Adds the row unless a row of its player and year is there already (false then, and nothing
// said). Any other failure throws: the copy stops.
bool ScriviStoricoArchivio(dao::Database &database, const cStorico &storico);

// The association and the copy on the two open archives, inside the caller's transaction on
// the new archive. False when the user gave up the association (nothing is copied). A failure
// of the files throws dao::DaoError.
bool AssociaECopiaStorico(dao::Database &vecchio, dao::Database &nuovo, qint16 anno, DialogoAssociazione &dialogo,
                          AvanzamentoAssociazione &avanzamento);

// The history import's copy between two archive files (full paths, both closed): a year that
// is not a whole number is refused with a message; a failure is reported and the new
// archive is left as it was.
void CopiaDatiStorici(ui::Ui &ui, const QString &archivioVecchio, const QString &archivioNuovo, const QString &anno,
                      DialogoAssociazione &dialogo, AvanzamentoAssociazione &avanzamento);

} // namespace qvr
