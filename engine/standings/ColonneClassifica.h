#pragma once
// The columns of the standings grid that the user shows or hides, kept per league file and
// per group in "ColonneClassifica.INI" of the data folder. The standings window applies them
// after every fill of its grid and the site generator reads them for every group it
// publishes; both load them right before use, so nothing here keeps state between calls.
//
// Section: the league file's base name (its name without folder, trimmed, its last four
// characters cut), "*" and the group's identifier ("Amici*17"). Values: "Vero"/"Falso" as
// written; "VERO"/"TRUE" and "FALSO"/"FALSE" in any case are read back alike; a number
// counts as shown unless it is 0; an empty or missing key, or any other text, takes the
// key's default (shown, except the bonus/malus column).
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qvr {

class CartellaDati;
class LeagueDb;

// One governed column: its index is both the column of the standings grid and the index of
// its box in the column chooser.
struct ColonnaClassifica
{
    int indice;
    const char *chiave;
    const char *didascalia; // the chooser's box caption
    int scheda;             // the chooser's tab, 0 to 4 ("G&enerali" ... "&Totali")
    bool predefinito;
};

// The 32 governed columns by ascending index (1 to 31, then 34).
const std::array<ColonnaClassifica, 32> &ColonneClassificaGovernate();
// The keys in the order the writer writes a section.
const QStringList &OrdineScritturaColonneClassifica();
// The captions of the chooser's tabs and the boxes each holds, in their order.
const std::array<const char *, 5> &SchedeColonneClassifica();
const QList<int> &ColonneDellaScheda(int scheda);

// The 32 flags of one group: true means the column is shown. Columns 32 and 33 (never
// shown) are not governed and read false.
class FlagColonneClassifica
{
public:
    // Every key at its default.
    FlagColonneClassifica();
    bool visibile(int colonna) const;
    void imposta(int colonna, bool visibile);
    // By key, compared without regard to case; false for a key that is not one of the 32.
    bool visibile(const QString &chiave) const;
    bool operator==(const FlagColonneClassifica &) const = default;

private:
    std::array<bool, 35> m_visibile{};
};

// The file's path in the data folder.
QString FileColonneClassifica(const CartellaDati &cartellaDati);
// "<base name>*<group>" for the league file text ("data\Amici.qvr").
QString SezioneColonneClassifica(const QString &fileLega, qint32 idGirone);

// How one stored text reads: nullopt when it is empty after its cut at 255 characters, its
// first NUL and its blanks, or when it is neither a Boolean word nor a number.
std::optional<bool> InterpretaColonnaClassifica(const QString &letto);

// Loads the flags of the group from the file; a missing or unreadable file reads as all
// defaults.
FlagColonneClassifica CaricaColonneClassifica(const QString &fileIni, const QString &fileLega, qint32 idGirone);
// The same for the open league of `db`.
FlagColonneClassifica CaricaColonneClassifica(const LeagueDb &db, qint32 idGirone);

// Writes all 32 keys of the group's section in the writer's order. False when the file could
// not be written (the caller reports it); the keys written before the failure stay.
bool SalvaColonneClassifica(const QString &fileIni, const QString &fileLega, qint32 idGirone,
                            const FlagColonneClassifica &flag);
bool SalvaColonneClassifica(const LeagueDb &db, qint32 idGirone, const FlagColonneClassifica &flag);

// The message of a failed save: "Impossibile salvare le colonne della classifica: " and the file.
QString MessaggioColonneNonSalvate(const QString &fileIni);

} // namespace qvr
