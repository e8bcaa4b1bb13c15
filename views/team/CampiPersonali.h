#pragma once
// The league's custom team fields as the team windows use them: the rows of a team's values
// in the grids of the team window and of the team data dialog, the edits of the definitions
// editor, and the writes of a team's value.
//
// Every write works inside the caller's transaction level (the data dialog's), so the
// dialog's Annulla undoes it; a storage failure is reported by the storage routines
// (GestisciErroreDB) and gives false.
#include "db/records/cCampo.h"

#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

// One row of a team's custom values: the grid's seven columns.
struct RigaCampoPersonale
{
    QString nome;            // column 1, the field's name
    QString valore;          // column 2, as shown
    bool documento = false;  // a document field: its value cell is underlined
    qint32 idValore = 0;     // column 4, 0 when the team has no value
    qint32 idCampo = 0;      // column 5
    qint32 idDocumento = 0;  // column 6
    qint16 tipo = 0;         // column 7
};

// One row per field, in display order: a text value shortened as the grids show it
// (TestoValoreCampo); a document field's linked description, trimmed with its line breaks
// back, or empty when it links none or the document is gone.
QList<RigaCampoPersonale> RigheCampiPersonali(LeagueDb &db, qint32 idSquadra);

// The definitions editor's list: every field by display order, the stored orders rewritten
// as 1..n where they differ. Storage failures of the list itself reach the caller.
QList<cCampo> ElencoCampiRinumerato(LeagueDb &db);

// The name a field is stored under: trimmed, each double quote an apostrophe.
QString NomeCampoDaMemorizzare(const QString &testo);
// A new text field, not published, placed after the `campiElencati` fields listed.
bool AggiungiCampoPersonale(LeagueDb &db, const QString &nome, qsizetype campiElencati);
bool RinominaCampoPersonale(LeagueDb &db, qint32 idCampo, const QString &nome);
// The field and every team's value of it, in one nested level: both go or neither does.
// False, with nothing deleted, when the level cannot begin or a deletion fails.
bool EliminaCampoPersonale(LeagueDb &db, qint32 idCampo);
// Moves the field one place towards the other: its order goes by `verso` (−1 up, +1 down),
// the neighbour's the other way.
bool SpostaCampoPersonale(LeagueDb &db, qint32 idCampo, qint32 idVicino, int verso);
// The two flags of the editor's grid for one field.
struct TipoCampo
{
    qint32 idCampo = 0;
    bool documento = false;
    bool pubblica = false;
};
bool SalvaTipiCampi(LeagueDb &db, const QList<TipoCampo> &tipi);

// The stored text of a value; empty for 0 or a value that is not there.
QString TestoValoreMemorizzato(LeagueDb &db, qint32 idValore);
// Stores a text field's value for the team, line breaks as markers: the value `idValore`
// when it is still there, otherwise a new value of the field for the team (a value deleted
// meanwhile is added again). True only when it was stored; false also when the field itself
// is gone.
bool SalvaValoreTesto(LeagueDb &db, qint32 idValore, qint32 idCampo, qint32 idSquadra, const QString &testo);
// Links the document to the team's value of the field, adding the value when there is none
// (or it was deleted meanwhile). True only when stored.
bool CollegaDocumentoCampo(LeagueDb &db, qint32 idValore, qint32 idCampo, qint32 idSquadra, qint32 idDocumento);

} // namespace qvr
