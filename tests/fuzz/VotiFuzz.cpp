// libFuzzer target of the grade-file import: each input is the text of the grade file of
// Serie A matchday 1 (VOTI01A.KRV), which the target scrambles as the portal does before the
// import reads it; the scrambler maps bytes one to one, so every file on the disk is some
// input's. The import runs on a league made by the program, in a level undone after each
// input, its dialogs answered from the input. It must neither crash nor run long on any
// file. Seeds: files of the archive's layout for its players, one of them with a player it
// lacks, one with a statement line that mends the archive.
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/ImportaVoti.h"
#include "tests/fuzz/FileKrvFuzz.h"

#include <QDir>

using namespace qvr;

namespace {

fuzz::LegaPerImportazioni *g_lega = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_lega = &fuzz::AvviaLegaPerImportazioni(argc, argv);
    const QString semi = fuzz::CartellaSemiDaFare();
    if (!semi.isEmpty()) {
        const QStringList righe = fuzz::RigheVotiSeme();
        fuzz::ScriviFile(QDir(semi).filePath(QStringLiteral("voti.txt")), fuzz::TestoKrv(righe));
        fuzz::ScriviFile(QDir(semi).filePath(QStringLiteral("istruzione.txt")),
                         fuzz::TestoKrv(QStringList{QStringLiteral(";QUERY:UPDATE GiocatoreA SET Nome = 'ROSSI Mario' "
                                                                   "WHERE CodiceDudud = 101")}
                                        + righe));
        // A player the archive lacks, whom the import asks about.
        QStringList nuovo = righe;
        nuovo[0].replace(0, 3, QStringLiteral("105"));
        fuzz::ScriviFile(QDir(semi).filePath(QStringLiteral("nuovo.txt")), fuzz::TestoKrv(nuovo));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArray testo = fuzz::Ingresso(dati, dimensione);
    g_lega->importa(g_lega->fileVoti(), ChiaviFileKrv::predefinite().voti, testo, [](LeagueDb &db) {
        ServiziImportaVoti servizi{g_lega->dialoghi, g_lega->dialoghi, g_lega->dialoghi};
        bool importati = false;
        bool incompleto = false;
        ImportaVotiGiornata(db, servizi, 1, g_lega->minore, g_lega->estera, g_lega->eliminata, importati, incompleto,
                            QStringLiteral("0"));
    });
    return 0;
}
