#pragma once
// The program's mail composer service: the entry procedures InviaEmailConAllegati and
// InviaMessaggio over the window frmSelIndirizzi, and the receiving of line-up messages.
// Each call builds the composer anew from the database and shows it modally; its OK sends
// through InviaPosta, on a thread of its own under the waiting window frmInvioPosta, and the
// composer closes only once the message has gone (or on Annulla).
#include "messaging/Posta.h"
#include "messaging/gui/frmSelIndirizzi.h"

#include <functional>

class QWidget;

namespace qvr {

class Composizione : public ComposizionePosta
{
public:
    // `canale`: where the messages go. `proprietario`: the composer's owner window.
    Composizione(ServiziComposizione servizi, InvioPosta &canale, QWidget *proprietario);

    // Shows the composer modally; tests drive its controls instead.
    std::function<void(frmSelIndirizzi &)> mostra;

    bool InviaEmailConAllegati(QStringList &allegati, QString &oggetto, QString &testo) override;
    bool InviaMessaggio(QString &oggetto, QString &testo, bool modoFormazione = false) override;
    bool RiceviFormazioniEmail(qint16 giornata, const QString &cartella, bool soloNonLetti) override;

private:
    // False, after saying so, when there is no server to send to: nothing is to be composed.
    bool pronta();
    // Sends what the composer holds with `allegati`; `testoPrima` goes before the typed text
    // and `conVuoti` turns an empty subject and text into blanks. Once the message has gone
    // the caller's subject and text become what was sent; a failure leaves them alone.
    bool invia(frmSelIndirizzi &finestra, QString &oggetto, QString &testo, const QStringList &allegati,
               const QString &testoPrima, bool conVuoti);

    ServiziComposizione m_servizi;
    InvioPosta &m_canale;
    QWidget *m_proprietario;
};

} // namespace qvr
