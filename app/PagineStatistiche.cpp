#include "app/PagineStatistiche.h"

#include "common/MouseInAttesa.h"
#include "common/Paths.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kNisk{"nisk.INI", "where the statistics pages are, a file the user may put beside the "
                                            "program (PosizioneStatistiche, app/PagineStatistiche.cpp)"};

bool apriSeEsiste(const QString &pagina, const std::function<bool(const QString &)> &apri)
{
    return QFile::exists(pagina) && apri && apri(pagina);
}

// One try per CD drive, in order; a list without drives still makes one try at the root.
bool provaUnitaCD(const QStringList &unita, const std::function<bool(const QString &)> &apri)
{
    const QStringList radici = unita.isEmpty() ? QStringList{QString()} : unita;
    for (const QString &radice : radici)
        if (apriSeEsiste(radice + QStringLiteral("/statistiche2001/frameset.html"), apri))
            return true;
    return false;
}

} // namespace THIS_FILE
} // namespace

QString PosizioneStatistiche(const QString &cartellaProgramma)
{
    const ini::IniFile nisk(THIS_FILE::kNisk.in(cartellaProgramma));
    QString posizione = nisk.readString(QStringLiteral("nisk"), QStringLiteral("Location"), QStringLiteral("CD"));
    if (const qsizetype nul = posizione.indexOf(QChar(0)); nul >= 0)
        posizione.truncate(nul);
    return posizione.trimmed();
}

void ApriPagineStatistiche(const QString &cartellaProgramma, ui::Ui &ui,
                           const std::function<bool(const QString &pagina)> &apri)
{
    const QString posizione = PosizioneStatistiche(cartellaProgramma);
    MouseInAttesa attesa(ui);
    if (!posizione.isEmpty() && posizione.toUpper() == QLatin1String("CD")) {
        // The list of CD drives is taken once, before the first try.
        QStringList unita;
        for (const QChar lettera : ElencoDriveCD())
            unita << QString(lettera) + QLatin1Char(':');
        while (!THIS_FILE::provaUnitaCD(unita, apri)) {
            ui::Box richiesta;
            richiesta.text = QStringLiteral("Inserire il CD di Quorvane 2002 per consultare le statistiche e premere Ok.");
            richiesta.buttons = ui::Buttons::OkCancel;
            richiesta.icon = ui::Icon::Information;
            if (ui.message(richiesta) != ui::Answer::Ok)
                break;
        }
    } else if (!THIS_FILE::apriSeEsiste(posizione + QStringLiteral("/frameset.html"), apri)) {
        ui.exclamation(QStringLiteral("Non è stato trovato il file delle statistiche. Verificare il percorso nel file nisk.ini"));
    }
}

} // namespace qvr
