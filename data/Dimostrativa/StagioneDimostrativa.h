#pragma once
// The demonstration season shipped in the program folder's "data" folder, which the first
// run copies into the user's data folder: the season's player archive (20 Serie A teams, 600
// players with invented names, a calendar of 38 matchdays, grades for the first six) and the
// league "Lega Dimostrativa" of 8 teams with their rosters bought, a championship and a cup
// made by the competition wizard, the line-ups up to the next matchday and the results of the
// first five matchdays computed by the results logic; with it, the standings columns of its
// groups and a line-up message of its next matchday. Everything goes through the program's
// own storage and calculation code, so the files are those a user would have made.
#include <QDate>
#include <QString>

namespace qvr::dimostrativa {

inline const QString kNomeLega = QStringLiteral("Lega Dimostrativa");
inline constexpr int kSquadre = 8;
inline constexpr int kGiornateCalcolate = 5;   // Serie A matchdays whose results are computed
inline constexpr int kProssimaGiornata = 6;     // graded, with the line-ups, not computed yet
inline constexpr int kGiornateSerieA = 38;
// The league's own identity, so that every draw by lot (the cup's) is the same at every build:
// the new file is given it before its first opening, which would draw one at random.
inline constexpr qint32 kIDLega = 20061;

struct EsitoDimostrativa
{
    bool ok = false;
    QString errore;        // what failed, with what the program reported
    QString fileLega;      // bare names in the data folder's DATA folder
    QString fileArchivio;
    QString fileColonne;   // the standings columns of its groups, in the data folder
    QString fileMessaggio; // a line-up message of the next matchday, in the data folder
};

// Builds the season in `cartellaDati` (its DATA folder is created; a league of the same name
// there is replaced). `cartellaProgramma` holds the round-robin templates; `oggi` fixes the
// archive year as a new league takes it, and the day the rosters' purchases are dated: two
// builds with one `oggi` give the same files, byte for byte.
EsitoDimostrativa CostruisciStagioneDimostrativa(const QString &cartellaDati, const QString &cartellaProgramma,
                                                 const QDate &oggi = QDate::currentDate());

// Where to build it: the memory-backed /dev/shm when the system has one, else the temporary
// folder. Building commits some hundred transactions, and on a disk each waits for its
// writes to be flushed, which takes longer than the building itself.
QString CartellaDiLavoro();

// The invented name of player `numero` (0 to 29) of Serie A team `squadra` (0 to 19): a
// surname and an initial, different for each of the 600 players.
QString NomeGiocatoreInventato(int squadra, int numero);

} // namespace qvr::dimostrativa
