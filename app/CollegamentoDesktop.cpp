/*
 * Describes the quick loader's autostart entry and leaves the writing of entries and the lookup of
 * the autostart folder to cShellLink. CollegamentoQuickLoader only fills a struct; nothing is
 * written until that struct is handed to CreaCollegamento.
 */
#include "app/CollegamentoDesktop.h"

#include "common/Paths.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QDir>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kQuickLoader{"qvrload", "the quick loader its shortcut starts (CollegamentoQuickLoader, "
                                                  "app/CollegamentoDesktop.cpp)"};

} // namespace THIS_FILE
} // namespace

bool CreaCollegamento(const CollegamentoDesktop &c)
{
    // nome is not passed on: the name reaches the link only through c.file, so the two must be
    // kept in step, as CollegamentoQuickLoader does.
    return cShellLink().CreateShellLink(c.file, c.destinazione, c.cartellaLavoro, c.argomenti, c.icona);
}

QString CartellaAvvioAutomatico()
{
    QString cartella;
    cShellLink().GetSystemFolderPath(0, cShellLink::AvvioAutomatico, cartella);
    return cartella;
}

CollegamentoDesktop CollegamentoQuickLoader(const QString &cartellaAvvio, const QString &cartellaProgramma)
{
    const QString titolo = ui::appTitle().trimmed();
    CollegamentoDesktop c;
    c.nome = titolo + QStringLiteral(" Quick Loader");
    c.file = QDir(cartellaAvvio).filePath(c.nome + QStringLiteral(".desktop"));
    c.destinazione = THIS_FILE::kQuickLoader.in(cartellaProgramma);
    c.cartellaLavoro = TerminaConBackslash(cartellaProgramma);
    c.icona = kIconaProgramma.in(cartellaProgramma);
    return c;
}

} // namespace qvr
