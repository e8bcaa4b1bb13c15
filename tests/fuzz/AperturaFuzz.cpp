// libFuzzer target of the opening of a league: each input is a whole league file (with
// QVR_FUZZ_ARCHIVIO, a whole player archive) put in DATA beside the other file of a league
// made by the program, then read by the league list and opened as the start opens the league
// chosen. Neither may crash or run long on any file, and a league refused with a message that
// says its file was left as it was has that file byte for byte as it was before the list read it:
// the list must not write a file that the opening then refuses.
// Seeds: the league's file as the program makes it, at 512-byte pages, and its twin in UTF-8
// as the shell's dump reloads it.
#include "db/opening/LeagueOpening.h"
#include "tests/fuzz/ContestoFuzz.h"
#include "tests/fuzz/GemelloUtf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace qvr;

namespace {

#ifdef QVR_FUZZ_ARCHIVIO
constexpr bool kArchivio = true;
#else
constexpr bool kArchivio = false;
#endif

fuzz::ContestoFuzz *g_contesto = nullptr;
// The bytes of the file that is not the input, put back before every input: the opening
// writes its links.
QByteArray g_altroFile;

QString fileFuzzato()
{
    return kArchivio ? g_contesto->fileArchivio() : g_contesto->fileLega();
}

QString altroFile()
{
    return kArchivio ? g_contesto->fileLega() : g_contesto->fileArchivio();
}

// Whatever an earlier input left in DATA beside the two files goes: journals, a conversion's
// copy, the records of clean closes, which would vouch for the next input's bytes.
void svuotaData()
{
    QDir data(QFileInfo(fileFuzzato()).absolutePath());
    for (const QString &nome : data.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(data.filePath(nome));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static fuzz::ContestoFuzz contesto;
    g_contesto = &contesto;
    contesto.creaLega();
    // Opened once, so that the files hold what every opening gives them.
    contesto.apriLega();
    contesto.db.ChiudiLegaCorrente();
    const QString semi = fuzz::CartellaSemiDaFare();
    if (!semi.isEmpty()) {
        const QString nome = kArchivio ? QStringLiteral("archivio") : QStringLiteral("lega");
        const QString copia = QDir(semi).filePath(nome + QStringLiteral(".qvr"));
        QFile::copy(fileFuzzato(), copia);
        fuzz::PagineDa512(copia);
        fuzz::GemelloUtf8(fileFuzzato(), QDir(semi).filePath(nome + QStringLiteral("-utf8.qvr")));
    }
    g_altroFile = fuzz::LeggiFile(altroFile());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    LeagueDb &db = g_contesto->db;
    svuotaData();
    fuzz::ScriviFile(fileFuzzato(), fuzz::Ingresso(dati, dimensione));
    fuzz::ScriviFile(altroFile(), g_altroFile);
    g_contesto->ui.clear();

    const QByteArray prima = fuzz::LeggiFile(fileFuzzato());
    db.CaricaElencoLeghe();
    const qsizetype boxPrima = g_contesto->ui.boxes().size();
    const bool aperta = CaricaLega(db, QStringLiteral("data\\") + fuzz::ContestoFuzz::kFileArchivio,
                                   QStringLiteral("data\\") + fuzz::ContestoFuzz::kFileLega);
    if (aperta) {
        db.ChiudiLega();
        return 0;
    }
    const QString nome = QFileInfo(fileFuzzato()).fileName();
    for (qsizetype b = boxPrima; b < g_contesto->ui.boxes().size(); ++b) {
        const QString &testo = g_contesto->ui.boxes()[b].text;
        if (testo.contains(nome) && testo.contains(QStringLiteral("lasciato com'era"))
            && fuzz::LeggiFile(fileFuzzato()) != prima) {
            std::fprintf(stderr, "Refused, said left as it was, and changed: %s\n", qPrintable(testo));
            std::abort();
        }
    }
    return 0;
}
