#pragma once
// What the fuzz targets of the grade and roster files share: the league they import into,
// opened once, each input imported in a transaction level that is undone after it, so that
// every input meets the same archive; and the lines of the seeds.
#include "tests/fuzz/ContestoFuzz.h"
#include "tests/fuzz/DialoghiFuzz.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr::fuzz {

struct LegaPerImportazioni
{
    // Makes and opens the league, its archive following series A alone, with two Serie A teams
    // and the players of RigheVotiSeme(), imported from a grade file of matchday 1.
    LegaPerImportazioni();

    // The scrambled file the portal would send for the text `testo`, written at `percorso`
    // with the key piece and the file's name (the scrambler is its own inverse).
    void scriviKrv(const QString &percorso, const QString &pezzoChiave, const QByteArray &testo) const;

    // The grade file of Serie A matchday 1, where the import looks for it.
    QString fileVoti() const;

    // One input: `testo` written at `percorso` as the portal sends it (scriviKrv), the dialogs
    // answered from it, and `importa` run on the league in a transaction level undone after it.
    void importa(const QString &percorso, const QString &pezzoChiave, const QByteArray &testo,
                 const std::function<void(LeagueDb &)> &importa);

    ContestoFuzz contesto;
    DialoghiFuzz dialoghi;
    qint32 minore = 0;
    qint32 estera = 0;
    qint32 eliminata = 0;
};

// The league of a target's run, made at the first call, with the application the import
// needs, from the arguments of the target's LLVMFuzzerInitialize.
LegaPerImportazioni &AvviaLegaPerImportazioni(int *argc, char ***argv);

// The two teams, and a player of each role of theirs, as the grade files name them.
inline const QStringList kSquadreSeme{QStringLiteral("AQUILA"), QStringLiteral("BORGO")};
struct GiocatoreSeme
{
    int codice;
    const char *nome; // Windows-1252
    char ruolo;
    int squadra; // in kSquadreSeme
};
inline constexpr GiocatoreSeme kGiocatoriSeme[] = {{101, "ROSSI Mario", 'P', 0},
                                                   {102, "BIANCHI Luca", 'D', 0},
                                                   {103, "VERDI Aldo", 'C', 1},
                                                   {104, "NERI \xc8rik", 'A', 1}};

// A grade-file line of the full layout for each seed player.
QStringList RigheVotiSeme();

// Lines joined by CR LF, the text closed by one more CR LF, as the portal writes its files,
// in Windows-1252.
QByteArray TestoKrv(const QStringList &righe);

} // namespace qvr::fuzz
