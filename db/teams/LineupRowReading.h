#pragma once
// What the line-up loaders share, whether they read one side of one match or many sides at
// once: the columns and joins of their statements, the reading of one row, the team
// registrations a row's role comes from, and the choice and order of the rows a line-up shows.
// The loaders' callers use LineupLoading.h and LineupLoadingMatchday.h; this is their inside.
#include "platform/dao/Schema.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace qvr {

struct RigaFormazione;
struct RigaFormazioneConPunteggio;

namespace dao {
class QueryDef;
class Recordset;
class Row;
}

namespace formazioni {

// Base: the rows with their player; ConPunteggio: with the grade record; Attuale: only the
// players still on the current roster.
enum class Tipo { Base, ConPunteggio, Attuale };

// The select list: the common columns, then the grade record's with ConPunteggio.
QString colonne(Tipo tipo);
// How many columns colonne() names: a statement's own columns follow them.
int numeroColonne(Tipo tipo);
// Line-up rows joined with their player, the match, the player's Serie A team of the match's
// Serie A matchday and, with ConPunteggio, his grade record. The registrations are read apart
// (registrazioni below): joined here, the engine would search the whole table for each row.
// The rows are read through the index of their match, the one a side's rows are picked by.
QString origine(Tipo tipo);

// The first `numero` fields of a recordset, taken once: each row is read through them,
// rather than asking the recordset for every field of every row.
class Campi
{
public:
    Campi(const dao::Recordset &rs, int numero);
    dao::Variant operator[](int colonna) const { return m_campi[std::size_t(colonna)].Value(); }

private:
    std::vector<dao::Field> m_campi;
};

// One row from the columns of colonne(), the first at column 0. The role is left to the
// registrations.
void leggiRiga(const Campi &campi, RigaFormazione &r);
void leggiRiga(const Campi &campi, RigaFormazioneConPunteggio &r);

// The grade record's columns alone (Punteggio.ID first), as colonne() names them;
// leggiPunteggio reads them from column `prima` on, of a recordset's fields or of a
// row read straight from the statement.
QString colonnePunteggio();
template <class Valori>
void leggiPunteggio(const Valori &campi, int prima, RigaFormazioneConPunteggio &r);

// One registration of a player in a team.
struct Registrazione
{
    qint32 id = 0;
    quint8 ruolo = 0;
    bool venduto = false;
    bool infortunato = false;
};
// A team's registrations by player.
using RegistrazioniSquadra = QMultiHash<qint32, Registrazione>;

// A player's own facts, alike in every line-up row of his.
struct DatiGiocatore
{
    qint32 codiceDudud = 0;
    bool extracom = false;
    QString nome;
};

// The registrations of the rows of a statement whose columns are, in this order, IDSquadra,
// IDGiocatore, Ruolo, ID, Venduto and InizioInfortunio of Tesserato, by team. With
// `giocatori`, the columns of kColonneGiocatore follow and each player's facts go there. The
// recordset is read to its end and closed; the query's rows are read straight from the
// statement.
QHash<qint32, RegistrazioniSquadra> leggiRegistrazioni(dao::Recordset &rs,
                                                       QHash<qint32, DatiGiocatore> *giocatori = nullptr);
QHash<qint32, RegistrazioniSquadra> leggiRegistrazioni(dao::QueryDef &q, QHash<qint32, DatiGiocatore> *giocatori);
// The registration columns in that order, for a statement over Tesserato.
extern const char *const kColonneRegistrazioni;
// A player's facts in DatiGiocatore's order, for a statement joined with GiocatoreA.
extern const char *const kColonneGiocatore;

// An open-league side's line-up from its rows as read (without the loaders' element 0) and
// its team's registrations: one row per registration that counts, with its role, by role and
// then by name in the engine's text order (letter case aside); rows of equal role and name
// keep the order they were read in. A player the team never registered is left out. With
// `vuoteInTesta`, the list starts with that many empty rows (the loaders' element 0).
template <class Riga>
QList<Riga> righeConRuolo(const QList<Riga> &lette, const RegistrazioniSquadra &registrazioni, Tipo tipo,
                          qsizetype vuoteInTesta = 0);

} // namespace formazioni
} // namespace qvr
