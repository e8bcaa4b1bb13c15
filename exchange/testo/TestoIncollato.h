#pragma once
// Lists of players held in plain text (pasted or dropped by the user), turned into rows
// matched to players of the open archive: a fantasy team's roster (role, name, credits,
// contract) and the archive players' prices and roles (role, code, name, price).
//
// The text is cut into lines and fields by a separator; a joiner inside a name stands for a
// character that would otherwise split it. Each line is checked before any row is built;
// a line that holds only separators counts as blank. A number that does not fit its column
// (credits 32 bits, contract 16 bits, code 32 bits, price 0-255) stops the reading at its
// line. Names are matched to the player list by the longest common beginning, ignoring case.
#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qvr {

class LeagueDb;

namespace testo {

enum class Finestra { Rosa, Crediti };

// The player list of the last played matchday (1 when none is), by name: built once when a
// window loads.
struct ListaGiocatori
{
    QList<qint32> ids;     // position 0 holds 0
    QStringList nomi;      // position 0 holds ""
    QStringList voci;      // "Name (Team)" per player, from position 0 = player 1
    QStringList maiuscoli; // the names upper-cased and trimmed, from position 0 = player 1

    static ListaGiocatori carica(LeagueDb &db);
    static ListaGiocatori daNomi(const QList<qint32> &ids, const QStringList &nomi, const QStringList &squadre);
    int numero() const { return int(maiuscoli.size()); }
};

enum class Abbinamento { Nessuno, Esatto, Approssimato };

struct EsitoNome
{
    int giocatore = 0; // 1 to n; 0 none
    Abbinamento tipo = Abbinamento::Nessuno;
    QString testoCella; // what the name cell shows
};

// Matches the name field of a line: joiners replaced by `sostituto`, exact match first
// (ignoring case and surrounding blanks), else the longest common beginning; between equals
// the first in list order.
EsitoNome AbbinaNomeGiocatore(const QString &campo, const QString &collegatore, const QString &sostituto,
                              const ListaGiocatori &lista);

// A field read as a whole number: decimal comma, thousands point, blanks around; a fraction
// is rounded to the nearest, halves to the even one. nullopt when it is no number.
std::optional<qint64> NumeroDaCampo(const QString &campo);

struct SceltaCampi
{
    QString separatore = QStringLiteral(" ");
    QString collegatore = QStringLiteral("_");
    QString sostituto;                 // the text of txtSep
    bool altro = false;                // "Altro:" chosen
    std::array<int, 4> voci{0, 1, 2, 3}; // the item of each combo; 4 is "- nessuno -"
};

struct RigaTesto
{
    int linea = 0;       // from 1
    QStringList campi;   // as cut, not trimmed
};

struct LetturaTesto
{
    // Empty when every check passed; else the message and its icon.
    QString messaggio;
    ui::Icon icona = ui::Icon::None;
    std::array<int, 4> posizioni{-1, -1, -1, -1}; // the field position of each kind
    QList<RigaTesto> righe;

    // The field of a kind in a row, or nullopt when the kind was not chosen.
    std::optional<QString> campo(const RigaTesto &riga, int tipo) const;
};

// Cuts and checks the text (lines end at CR LF, as the text box gives them).
LetturaTesto LeggiTesto(const QString &testo, const SceltaCampi &scelta, Finestra finestra);

// ---------------------------------------------------------------- rows

inline constexpr int kColoreNonTrovato = 0; // entry 0 of the price window's player cell

// A row of the roster window (frmDragDropRosa).
struct RigaRosa
{
    int ruolo = 0;          // 0 to 3: P, D, C, A
    QString testo;
    int voce = -1;          // the player cell's entry: player j is entry j - 1; -1 none
    Abbinamento tipo = Abbinamento::Nessuno;
    qint32 crediti = 1;
    qint16 contratto = 1;
};

// A row of the price window (frmImportaCrediti).
struct RigaCrediti
{
    int ruolo = 0;          // 0 to 3
    bool ruoloSegnato = false; // the role differs from the archive's
    QString testo;
    int voce = 0;           // entry j is player j; 0 "-- NON TROVATO --"
    Abbinamento tipo = Abbinamento::Nessuno;
    QString codice;
    int fantamiliardi = 0;
};

// Builds every row of a reading; nullopt with the message "Errore alla linea n: valore non
// valido." in `errore` when a number does not fit its column (no row is built then).
std::optional<QList<RigaRosa>> RigheRosa(LeagueDb &db, const LetturaTesto &lettura, const SceltaCampi &scelta,
                                         const ListaGiocatori &lista, QString &errore);
std::optional<QList<RigaCrediti>> RigheCrediti(LeagueDb &db, const LetturaTesto &lettura, const SceltaCampi &scelta,
                                               const ListaGiocatori &lista, QString &errore);

} // namespace testo
} // namespace qvr
