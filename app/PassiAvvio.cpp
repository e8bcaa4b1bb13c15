#include "app/PassiAvvio.h"

#include "common/LocaleSeparators.h"
#include "common/settings/CartellaDati.h"
#include "platform/fs/FileNames.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr {

namespace {
namespace THIS_FILE {

QChar primo(const QString &simbolo)
{
    return simbolo.isEmpty() ? QChar(u' ') : simbolo.at(0);
}

// The entry `nome` of `cartella` whatever its case, or empty.
QString trova(const QString &cartella, const QString &nome)
{
    const auto trovato = fs::findEntry(cartella, nome);
    return trovato ? QDir(cartella).filePath(*trovato) : QString();
}

void creaSottocartella(const QString &cartella, const QString &nome)
{
    if (trova(cartella, nome).isEmpty())
        QDir(cartella).mkdir(nome);
}

} // namespace THIS_FILE
} // namespace

bool CorreggiSimboliLocale()
{
    if (THIS_FILE::primo(GetSeparatoreDecimale()) == u',' && THIS_FILE::primo(GetSeparatoreMigliaia()) == u'.')
        return false;
    SetSeparatoreDecimale(QStringLiteral(","));
    SetSeparatoreMigliaia(QStringLiteral("."));
    return true;
}

QString MessaggioSimboliLocale()
{
    const QString titolo = ui::appTitle();
    return QStringLiteral("Windows non gestisce correttamente in tutte le fasi l'uso dei caratteri \",\" e \".\". "
                          "Per questo motivo ")
           + titolo
           + QStringLiteral(" è costretto ad impostare il Simbolo di Raggruppamento cifre a \".\" e il Separatore "
                            "Decimale a \",\" (che è per default la configurazione italiana). Per modificare queste "
                            "opzioni clicca su Risorse del Computer, quindi su Pannello di Controllo, su "
                            "Impostazioni Internazionali e seleziona la scheda Numeri. ")
           + QStringLiteral("\r") + QStringLiteral("E' necessario riavviare ") + titolo
           + QStringLiteral(" perché le modifiche abbiano effetto.");
}

bool EsisteIn(const QString &cartella, const QString &nome)
{
    const QString percorso = THIS_FILE::trova(cartella, nome);
    return !percorso.isEmpty() && QFileInfo(percorso).isFile();
}

void EliminaLayoutBarra(const CartellaDati &cartella)
{
    for (const QString &nome : {QStringLiteral("QVR.ATB"), QStringLiteral("QVR.LAY")}) {
        const QString percorso = THIS_FILE::trova(cartella.percorso(), nome);
        if (!percorso.isEmpty())
            QFile::remove(percorso);
    }
}

void RiordinoDopoInstallazione(const CartellaDati &cartella)
{
    const QString dati = cartella.percorso();
    const QString winsave = THIS_FILE::trova(dati, QStringLiteral("winsave"));
    if (!winsave.isEmpty() && QFileInfo(winsave).isDir())
        QDir(winsave).removeRecursively();

    const QString stagione = QString::number(2000 + kVersioneMaggiore);
    for (const QString &nome : {QStringLiteral("DL"), QStringLiteral("Dispo")}) {
        const QString sotto = THIS_FILE::trova(dati, nome);
        if (!sotto.isEmpty() && QFileInfo(sotto).isDir() && kVersioneMaggiore == 8)
            THIS_FILE::creaSottocartella(sotto, stagione);
    }
    THIS_FILE::creaSottocartella(dati, QStringLiteral("dl"));
    THIS_FILE::creaSottocartella(dati, QStringLiteral("dispo"));

    const QString elenco = THIS_FILE::trova(dati, marcatori::ElencoAggiornamenti);
    const QString dl = THIS_FILE::trova(dati, QStringLiteral("dl"));
    if (!elenco.isEmpty() && !dl.isEmpty()) {
        const QString eseguiti = THIS_FILE::trova(dl, QStringLiteral("executed.ini"));
        const QString destinazione = eseguiti.isEmpty() ? QDir(dl).filePath(QStringLiteral("executed.ini")) : eseguiti;
        QFile::remove(destinazione);
        QFile::copy(elenco, destinazione);
    }
}

} // namespace qvr
