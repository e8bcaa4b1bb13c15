#include "messaging/Collegamenti.h"

#include "db/core/LeagueList.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QDir>

namespace qvr {

const QList<LuogoCollegamento> &LuoghiCollegamento()
{
    static const QList<LuogoCollegamento> luoghi = {
        {"Desktop di Windows", cShellLink::Desktop, false},
        {"Cartella documenti", cShellLink::Documenti, false},
        {"Cartella Preferiti", cShellLink::Preferiti, false},
        {"Cartella di Esecuzione Automatica", cShellLink::AvvioAutomatico, false},
        {"Menu Avvio", cShellLink::MenuAvvio, false},
        {"Menu Avvio -> Programmi", cShellLink::Programmi, false},
        {"Menu Avvio -> Programmi -> Cartella QVR", cShellLink::Programmi, true},
    };
    return luoghi;
}

EsitoCollegamenti CreaCollegamentiLega(const cShellLink &shell, const DatiCollegamento &dati, const QList<int> &luoghi)
{
    EsitoCollegamenti esito;
    const QString programma = QDir(dati.cartellaProgramma).filePath(QStringLiteral("qvr"));
    const QString argomento = QDir(dati.cartellaDati).filePath(QStringLiteral("data/") + NomeFileNudo(dati.fileLega));
    for (int i : luoghi) {
        if (i < 0 || i >= LuoghiCollegamento().size())
            continue;
        const LuogoCollegamento &luogo = LuoghiCollegamento()[i];
        const QString etichetta = QString::fromUtf8(luogo.etichetta);
        QString cartella;
        if (!shell.GetSystemFolderPath(0, luogo.cartella, cartella)) {
            esito.saltati << etichetta;
            continue;
        }
        if (luogo.sottocartella) {
            cartella = QDir(cartella).filePath(NomeFileSicuro(ui::appTitle().trimmed()));
            QDir().mkpath(cartella);
        }
        const QString file = QDir(cartella).filePath(NomeFileSicuro(dati.nomeLega) + QStringLiteral(".desktop"));
        if (shell.CreateShellLink(file, programma, dati.cartellaProgramma, argomento, programma))
            esito.scritti << file;
        else
            esito.saltati << etichetta;
    }
    return esito;
}

QString MessaggioCollegamenti(const EsitoCollegamenti &esito)
{
    QString testo;
    if (!esito.scritti.isEmpty())
        testo = QStringLiteral("Collegamenti creati:\n") + esito.scritti.join(u'\n');
    if (!esito.saltati.isEmpty()) {
        if (!testo.isEmpty())
            testo += QStringLiteral("\n\n");
        testo += QStringLiteral("Non è stato possibile creare il collegamento in:\n") + esito.saltati.join(u'\n');
    }
    return testo;
}

} // namespace qvr
