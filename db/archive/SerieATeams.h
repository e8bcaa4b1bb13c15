#pragma once
// The Serie A teams of the player archive (SquadraDiA), with the three special teams
// "{SERIE MINORE}", "{SERIE ESTERA}" and "{ELIMINATA}" that hold the players who left
// Serie A. Each operation says whether it counts them.
//
// Record procedures work through the archive record layer's handle; a failure goes to
// GestisciErroreDB and the procedure returns false. Queries work through the open archive
// and let a DaoError reach the caller. Lists come back with element 0 empty.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;
struct cSquadraDiA;
struct VoceSquadraDiA;

namespace nomiSquadreSpeciali {
inline const QString SerieMinore = QStringLiteral("{SERIE MINORE}");
inline const QString SerieEstera = QStringLiteral("{SERIE ESTERA}");
inline const QString Eliminata = QStringLiteral("{ELIMINATA}");
} // namespace nomiSquadreSpeciali

// True when the name, trimmed and in any case, is one of the three special teams'.
bool eSquadraSpeciale(const QString &nome);

// The platform's combo box, as RiempiComboSquadreDiA needs it: the window's combo adapts it.
class ComboSquadre
{
public:
    virtual ~ComboSquadre() = default;
    virtual void clear() = 0;
    // Adds an item and returns its index.
    virtual int addItem(const QString &testo) = 0;
    virtual void setItemData(int indice, qint32 valore) = 0;
};

// ---------------------------------------------------------------- record procedures

bool LeggiSquadraDiA(LeagueDb &db, cSquadraDiA &squadra);
bool AggiornaSquadraDiA(LeagueDb &db, cSquadraDiA &squadra);
// The archive's relations delete the team's appearances and "Tutti 6" marks with it; its
// matches stay.
bool EliminaSquadraDiA(LeagueDb &db, const cSquadraDiA &squadra);
// Sets the record's ID to the new row's key; on failure the record's ID is left as it was.
bool AggiungiSquadraDiA(LeagueDb &db, cSquadraDiA &squadra);

// ---------------------------------------------------------------- queries

// Every row, the special teams included.
qint16 ContaSquadreDiA(LeagueDb &db);
// The rows less 3 (the special teams are assumed present).
qint16 NumeroSquadreSerieA(LeagueDb &db);
// Every team's ID in ascending ID order; an empty table leaves the list as it was.
void ListaIDSquadreDiA(LeagueDb &db, QList<qint32> &ids);
// The ordinary teams by name (names trimmed).
void ListaSquadreSerieA(LeagueDb &db, QList<VoceSquadraDiA> &squadre);
// Every team by name, the special teams included.
void ListaSquadreDiA(LeagueDb &db, QList<VoceSquadraDiA> &squadre);
// Fills the combo with every team sorted by name (character codes), each with its ID; the
// pointers given receive the IDs of the special teams.
void RiempiComboSquadreDiA(LeagueDb &db, ComboSquadre &combo, qint32 *idSerieMinore = nullptr,
                           qint32 *idSerieEstera = nullptr, qint32 *idEliminata = nullptr);
// Finds the team by its trimmed name in any case and reads it whole; false leaves the record.
bool CercaSquadraDiAPerNome(LeagueDb &db, cSquadraDiA &squadra);
// The first ordinary team's ID (lowest ID); -1 when there is none.
qint32 GetIDPrimaSquadraDiA(LeagueDb &db);
// The IDs of "{SERIE MINORE}", "{SERIE ESTERA}" and "{ELIMINATA}"; -1 for a missing one.
void GetIDSquadreSpeciali(LeagueDb &db, qint32 &idSerieMinore, qint32 &idSerieEstera, qint32 &idEliminata);
// The ID of the team with that name (any case); 0 when there is none.
qint32 CercaIDSquadraDiAPerNome(LeagueDb &db, const QString &nome);

} // namespace qvr
