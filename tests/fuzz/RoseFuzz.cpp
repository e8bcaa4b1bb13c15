// libFuzzer target of the roster-file import: each input is the text of the roster file of
// matchday 1 (Rose/ROSE01.KRV), which the target scrambles as the portal does; the first
// byte of an input chooses the extended format (odd) or the plain one. The import runs on a
// league made by the program, in a level undone after each input, its dialogs answered from
// the input. It must neither crash nor run long on any file. Seeds: files of both formats for
// the archive's players.
#include "matchday/archive/FileKrv.h"
#include "matchday/archive/ImportaRose.h"
#include "platform/codec/Cp1252.h"
#include "tests/fuzz/FileKrvFuzz.h"

#include <QDir>

using namespace qvr;

namespace {

fuzz::LegaPerImportazioni *g_lega = nullptr;

QString fileRose()
{
    return QDir(g_lega->contesto.cartellaDati.percorso()).filePath(QStringLiteral("Rose/") + NomeFileRose(1));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_lega = &fuzz::AvviaLegaPerImportazioni(argc, argv);
    const QString semi = fuzz::CartellaSemiDaFare();
    if (!semi.isEmpty()) {
        QStringList semplici;
        QStringList estese;
        for (const fuzz::GiocatoreSeme &g : fuzz::kGiocatoriSeme) {
            const QString riga =
                QStringList{QString::number(g.codice),     codec::fromCp1252(g.nome), QString(QChar(g.ruolo)),
                            fuzz::kSquadreSeme[g.squadra], QStringLiteral("20"),      QString::number(g.codice % 2)}
                    .join(u'\t');
            semplici << riga;
            estese << riga + QStringLiteral("\tRoma\t01/02/1980\t180\t75");
        }
        fuzz::ScriviFile(QDir(semi).filePath(QStringLiteral("rose.txt")),
                         QByteArray(1, '\0') + fuzz::TestoKrv(semplici));
        fuzz::ScriviFile(QDir(semi).filePath(QStringLiteral("rose-estese.txt")),
                         QByteArray(1, '\1') + fuzz::TestoKrv(estese));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    if (dimensione == 0)
        return 0;
    const bool esteso = dati[0] % 2 == 1;
    const QByteArray testo = fuzz::Ingresso(dati + 1, dimensione - 1);
    g_lega->importa(fileRose(), ChiaviFileKrv::predefinite().rose, testo, [esteso](LeagueDb &db) {
        ServiziImportaRose servizi{g_lega->dialoghi, g_lega->dialoghi, g_lega->dialoghi};
        ImportaRose(db, servizi, 1, esteso, g_lega->minore, g_lega->estera, g_lega->eliminata);
    });
    return 0;
}
