/*
 * Builds the paths of the help pages and opens them, with a message when a page is missing or
 * cannot be opened. The page functions join a file name to the help folder, and ApriPaginaGuida
 * checks that the file exists before it hands the page to an opener. Both forms of
 * ApriGuidaContesto take folder and opener from shared variables that ImpostaServizioGuida sets.
 * Until it is called, they use the running program's folder and the desktop, and the form without
 * a ui writes its messages to the log.
 */
#include "common/GuidaInLinea.h"

#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileDelProgramma kGuida{fs::elenco::Guida, "the help pages (CartellaGuida, common/GuidaInLinea.cpp)"};

// Not owned: the ui must stay alive for as long as help can be opened through it.
ui::Ui *g_ui = nullptr;
std::function<bool(const QString &)> g_apri;
QString g_cartellaProgramma;

QString cartellaProgramma()
{
    return g_cartellaProgramma.isEmpty() ? QCoreApplication::applicationDirPath() : g_cartellaProgramma;
}

bool apriNelBrowser(const QString &pagina)
{
    return g_apri ? g_apri(pagina) : shell::openWithDesktop(pagina);
}

QString pagina(const QString &cartellaProgramma, const QString &nome)
{
    return QDir(CartellaGuida(cartellaProgramma)).filePath(nome);
}

} // namespace THIS_FILE
} // namespace

QString CartellaGuida(const QString &cartellaProgramma)
{
    return THIS_FILE::kGuida.in(cartellaProgramma);
}

QString PaginaGuida(const QString &cartellaProgramma, ComandoGuida comando)
{
    return THIS_FILE::pagina(cartellaProgramma,
                  comando == ComandoGuida::Indice ? QStringLiteral("index.htm") : QStringLiteral("guida.htm"));
}

QString PaginaGuidaContesto(const QString &cartellaProgramma, int contesto)
{
    return THIS_FILE::pagina(cartellaProgramma, QString::number(contesto) + QStringLiteral(".htm"));
}

// The encoding covers "&" and "#" too, so the keyword "a&b" ends the address as "?cerca=a%26b" and
// cannot cut the query short.
QString PaginaGuidaRicerca(const QString &cartellaProgramma, const QString &parola)
{
    // The keyword travels as one encoded query value, whatever it holds.
    return QUrl::fromLocalFile(PaginaGuida(cartellaProgramma, ComandoGuida::Indice)).toString(QUrl::FullyEncoded)
        + QStringLiteral("?cerca=") + QString::fromLatin1(QUrl::toPercentEncoding(parola));
}

bool ApriPaginaGuida(const QString &pagina, ui::Ui &ui, const std::function<bool(const QString &)> &apri)
{
    // An address carries its query apart: the file is what must be there.
    const QString file = pagina.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
        ? QUrl(pagina).toLocalFile()
        : pagina;
    // A folder of that name fails this test as well.
    if (!QFileInfo(file).isFile()) {
        const QFileInfo info(file);
        ui.exclamation(QStringLiteral("La pagina della guida \"") + info.fileName()
                       + QStringLiteral("\" non è presente nella cartella della guida (")
                       + QDir::toNativeSeparators(info.absolutePath()) + QStringLiteral(")."));
        return false;
    }
    // The opener gets the page as given, query included; the bare file serves the check and the
    // message. An empty `apri` leads to the message below, just like one that answers false.
    if (apri && apri(pagina))
        return true;
    ui.exclamation(TestoNonAperto(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
    return false;
}

QString TestoNonAperto(const QString &percorso)
{
    return QStringLiteral("Non è stato possibile aprire \"") + percorso
        + QStringLiteral("\": sul sistema non c'è un programma (per le pagine, un browser) che lo apra. "
                         "Il file si può aprire a mano con un programma adatto.");
}

bool ApriGuidaContesto(int contesto, ui::Ui &ui)
{
    return ApriPaginaGuida(PaginaGuidaContesto(THIS_FILE::cartellaProgramma(), contesto), ui, THIS_FILE::apriNelBrowser);
}

bool ApriGuidaContesto(int contesto)
{
    // With a ui set, the other overload does the work; the rest makes the same two checks with log
    // lines in place of messages.
    if (THIS_FILE::g_ui)
        return ApriGuidaContesto(contesto, *THIS_FILE::g_ui);
    const QString pagina = PaginaGuidaContesto(THIS_FILE::cartellaProgramma(), contesto);
    if (!QFileInfo(pagina).isFile()) {
        qWarning("Help page missing: %s", qPrintable(pagina));
        return false;
    }
    if (THIS_FILE::apriNelBrowser(pagina))
        return true;
    qWarning("Help page not opened: %s", qPrintable(pagina));
    return false;
}

void ImpostaServizioGuida(ui::Ui *ui, std::function<bool(const QString &)> apri, const QString &cartella)
{
    // All three are replaced together, so a later call that omits the opener or the folder puts
    // that one back to its default.
    THIS_FILE::g_ui = ui;
    THIS_FILE::g_apri = std::move(apri);
    THIS_FILE::g_cartellaProgramma = cartella;
}

} // namespace qvr
