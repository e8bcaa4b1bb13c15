#pragma once
// A scripted stand-in for the mail composer, for the tests of every window that mails: it
// shows nothing, keeps what each call was given (with the bytes of every attachment as they
// were at the call, since callers remove their work folder right after) and answers as the
// test says.
#include "messaging/Posta.h"

#include <QByteArray>
#include <QHash>
#include <QMap>

#include <functional>

namespace qvr {

class ComposizioneRegistrata : public ComposizionePosta
{
public:
    struct Chiamata
    {
        enum class Tipo { ConAllegati, Messaggio, MessaggioFormazione };
        Tipo tipo = Tipo::ConAllegati;
        QStringList allegati;               // as passed
        QHash<QString, QByteArray> contenuti; // file name -> bytes; a missing file is absent
        QString oggetto;
        QString testo;
    };
    struct Ricezione
    {
        qint16 giornata = 0;
        QString cartella;
        bool soloNonLetti = false;
    };

    // Script. `conferma` false answers as Annulla. `modifica` runs on a confirmed call, as
    // the user editing the composer, and its result is written back to the caller.
    bool conferma = true;
    std::function<void(QStringList &allegati, QString &oggetto, QString &testo)> modifica;
    // The texts RiceviFormazioniEmail writes, keyed by message number (FRM<n>.TXT); and its answer.
    QMap<int, QString> messaggiDaRicevere;
    bool riceviRiesce = true;

    // Record.
    QList<Chiamata> chiamate;
    QList<Ricezione> ricezioni;

    bool InviaEmailConAllegati(QStringList &allegati, QString &oggetto, QString &testo) override;
    bool InviaMessaggio(QString &oggetto, QString &testo, bool modoFormazione = false) override;
    bool RiceviFormazioniEmail(qint16 giornata, const QString &cartella, bool soloNonLetti) override;

private:
    bool registra(Chiamata::Tipo tipo, QStringList &allegati, QString &oggetto, QString &testo);
};

} // namespace qvr
