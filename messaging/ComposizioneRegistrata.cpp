/*
 * Keeps a record of each composer call and answers from the scripted fields. Both mailing methods
 * go through registra, which stores the call before modifica may change the caller's arguments, so
 * a record holds what was passed in and not the edited result. Receiving writes the scripted texts
 * as files.
 */
#include "messaging/ComposizioneRegistrata.h"

#include "platform/codec/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr {

bool ComposizioneRegistrata::registra(Chiamata::Tipo tipo, QStringList &allegati, QString &oggetto, QString &testo)
{
    Chiamata c;
    c.tipo = tipo;
    c.allegati = allegati;
    c.oggetto = oggetto;
    c.testo = testo;
    // A file that cannot be opened stays listed in c.allegati but gets no entry in contenuti,
    // which tells it from an empty file.
    for (const QString &percorso : allegati) {
        QFile file(percorso);
        if (file.open(QIODevice::ReadOnly))
            c.contenuti.insert(QFileInfo(percorso).fileName(), file.readAll());
    }
    chiamate << c;
    if (!conferma)
        return false;
    if (modifica)
        modifica(allegati, oggetto, testo);
    return true;
}

bool ComposizioneRegistrata::InviaEmailConAllegati(QStringList &allegati, QString &oggetto, QString &testo)
{
    return registra(Chiamata::Tipo::ConAllegati, allegati, oggetto, testo);
}

bool ComposizioneRegistrata::InviaMessaggio(QString &oggetto, QString &testo, bool modoFormazione)
{
    // modifica gets this local list, so attachments it adds are dropped.
    QStringList nessuno;
    return registra(modoFormazione ? Chiamata::Tipo::MessaggioFormazione : Chiamata::Tipo::Messaggio, nessuno,
                    oggetto, testo);
}

bool ComposizioneRegistrata::RiceviFormazioniEmail(qint16 giornata, const QString &cartella, bool soloNonLetti)
{
    ricezioni << Ricezione{giornata, cartella, soloNonLetti};
    QDir().mkpath(cartella);
    // The files are written even when riceviRiesce is false, as in a receive that fails part way.
    for (auto it = messaggiDaRicevere.cbegin(); it != messaggiDaRicevere.cend(); ++it) {
        QFile file(QDir(cartella).filePath(QStringLiteral("FRM%1.TXT").arg(it.key())));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(codec::toCp1252(it.value()));
    }
    return riceviRiesce;
}

} // namespace qvr
