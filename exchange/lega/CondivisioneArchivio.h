#pragma once
// Archive sharing on import: the imported league's archive has the name of an archive that
// DATA holds already, and the user chose to keep one archive for all leagues. The players of
// the source archive S are matched onto those of the target archive T (by code, then by
// name), and the player ids of the leagues that held S's ids are rewritten to T's.
//
// Every file here is a work copy the import owns: nothing of DATA changes until the import
// moves the copies in, so a stop leaves DATA as it was.
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

namespace esportazione {

// The answer of the player window for a player of S that T lacks.
struct RispostaGiocatore
{
    enum Tipo { Nuovo = 1, Come = 2 } tipo = Nuovo;
    qint32 idScelto = 0; // with Come: the player of T
};

struct GiocatoreDaAbbinare
{
    qint32 codice = 0;
    QString nome;
};

// Shows the player window with the players of T (id, name in table order); nullopt when
// the window was closed without an answer, which stops the import.
using FinestraGiocatore = std::function<std::optional<RispostaGiocatore>(
    const GiocatoreDaAbbinare &giocatore, const QList<std::pair<qint32, QString>> &giocatoriT)>;

// The pairs (new id, old id) whose move failed, for the settlement after the last player.
struct RimappatureInSospeso
{
    QList<std::pair<qint32, qint32>> tesserato;
    QList<std::pair<qint32, qint32>> formazione;
};

// Moves one player's rows of the league file to the new id, negated, so that a moved row is
// never taken for a row still holding an id of S. A statement that fails adds the pair to
// the pending list of its table. Nothing happens when the ids are equal.
void RimappaGiocatoreInLega(dao::Database &lega, qint32 vecchio, qint32 nuovo, RimappatureInSospeso &sospese);

class CondivisioneArchivio
{
public:
    CondivisioneArchivio(LeagueDb &db, FinestraGiocatore finestra);

    // Rewrites the leagues from S's ids to T's. `cancellaNegativi`: rows left negative by an
    // earlier run are deleted first (the leagues of DATA, answer "2"). False when the user
    // stopped it or a move could not be settled; `errore` then says which.
    bool Condividi(dao::Database &sorgente, dao::Database &destinazione, const QList<dao::Database *> &leghe,
                   bool cancellaNegativi, QString &errore, const std::function<void(int)> &percento = {});

private:
    // Adds P to T with one appearance per matchday 1 to MaxT on the blank grade record.
    std::optional<qint32> aggiungiGiocatore(dao::Database &s, dao::Database &t, qint32 idS, qint32 maxS,
                                            qint32 maxT, qint32 idPunteggioVuoto);

    LeagueDb &m_db;
    FinestraGiocatore m_finestra;
};

} // namespace esportazione
} // namespace qvr
