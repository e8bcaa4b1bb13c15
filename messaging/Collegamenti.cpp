/*
 * Works out which places can hold a shortcut to the open league, writes the shortcuts and words
 * the result for the user. Places are passed around as indices into one fixed table, so the list
 * offered, the list ticked and the table must keep the same numbering. Each place is resolved to a
 * real folder when needed, and several places may resolve to the same one.
 */
#include "messaging/Collegamenti.h"

#include "db/core/LeagueList.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QDir>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kProgramma{
    "qvr", "the program the shortcuts start (CreaCollegamentiLega, messaging/Collegamenti.cpp)"};

} // namespace THIS_FILE
} // namespace

const QList<LuogoCollegamento> &LuoghiCollegamento()
{
    // Inserting or reordering entries changes what an index means to callers. The last two entries
    // share a folder number and differ only in the sub-folder flag.
    static const QList<LuogoCollegamento> luoghi = {
        {"Desktop", cShellLink::Desktop, false},
        {"Cartella documenti", cShellLink::Documenti, false},
        {"Cartella Preferiti", cShellLink::Preferiti, false},
        {"Cartella di Esecuzione Automatica", cShellLink::AvvioAutomatico, false},
        {"Menu delle applicazioni", cShellLink::MenuAvvio, false},
        {"Menu delle applicazioni -> Programmi", cShellLink::Programmi, false},
        {"Menu delle applicazioni -> Cartella QVR", cShellLink::Programmi, true},
    };
    return luoghi;
}

QList<int> LuoghiDisponibili(const cShellLink &shell)
{
    QList<int> disponibili;
    QList<std::pair<QString, bool>> cartelle;
    for (int i = 0; i < LuoghiCollegamento().size(); ++i) {
        const LuogoCollegamento &luogo = LuoghiCollegamento()[i];
        QString cartella;
        if (!shell.GetSystemFolderPath(0, luogo.cartella, cartella))
            continue;
        // The flag is part of the comparison. When entries 4, 5 and 6 resolve to one folder, 4 is
        // kept, 5 is dropped as its double, and 6 stays because it goes into the sub-folder.
        // Cleaning the path makes "/a/b/" and "/a/b" equal.
        const std::pair<QString, bool> dove{QDir::cleanPath(cartella), luogo.sottocartella};
        if (cartelle.contains(dove))
            continue;
        cartelle << dove;
        disponibili << i;
    }
    return disponibili;
}

EsitoCollegamenti CreaCollegamentiLega(const cShellLink &shell, const DatiCollegamento &dati, const QList<int> &luoghi)
{
    EsitoCollegamenti esito;
    const QString programma = THIS_FILE::kProgramma.in(dati.cartellaProgramma);
    // The league is looked for under "data" in the data folder, whatever folder fileLega names.
    const QString argomento = QDir(dati.cartellaDati).filePath(QStringLiteral("data/") + NomeFileNudo(dati.fileLega));
    const QString icona = kIconaProgramma.in(dati.cartellaProgramma);
    for (int i : luoghi) {
        // An index outside the table is dropped silently and appears in neither list.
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
            // The extra folder level gives this entry a path of its own, so it is written even
            // when the plain entry of the same menu is ticked too. An existing sub-folder is
            // reused.
            cartella = QDir(cartella).filePath(NomeFileSicuro(ui::appTitle().trimmed()));
            QDir().mkpath(cartella);
        }
        const QString file = QDir(cartella).filePath(NomeFileSicuro(dati.nomeLega) + QStringLiteral(".desktop"));
        // Two places of one folder are one shortcut, written and listed once.
        if (esito.scritti.contains(file))
            continue;
        // Only a path that was written enters scritti. One that failed is therefore tried again
        // for a later place with the same folder, and each failed attempt adds its own caption.
        if (shell.CreateShellLink(file, programma, dati.cartellaProgramma, argomento, icona))
            esito.scritti << file;
        else
            esito.saltati << etichetta;
    }
    return esito;
}

QString MessaggioCollegamenti(const EsitoCollegamenti &esito)
{
    QString testo;
    // The written part lists file paths, the skipped part captions. With both lists empty the
    // message is empty, and the blank line appears only between two parts.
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
