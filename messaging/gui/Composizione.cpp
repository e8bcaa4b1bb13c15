#include "messaging/gui/Composizione.h"

#include "common/settings/Opzioni.h"
#include "messaging/InviaPosta.h"
#include "messaging/RiceviPosta.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qvr {

Composizione::Composizione(ServiziComposizione servizi, InvioPosta &canale, QWidget *proprietario)
    : m_servizi(std::move(servizi))
    , m_canale(canale)
    , m_proprietario(proprietario)
{
}

namespace {

void mostraModale(const std::function<void(frmSelIndirizzi &)> &mostra, frmSelIndirizzi &finestra)
{
    if (mostra)
        mostra(finestra);
    else
        finestra.exec();
}

QString conCrLf(QString testo)
{
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return testo.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

bool Composizione::invia(frmSelIndirizzi &finestra, QString &oggetto, QString &testo, QStringList *allegati,
                         const QString &testoPrima)
{
    MessaggioPosta m;
    const qint16 tipo = finestra.tipoDestinatari();
    for (const QString &indirizzo : finestra.indirizziSpuntati())
        m.destinatari << Destinatario{indirizzo, tipo};
    if (!finestra.txtAltri->text().trimmed().isEmpty())
        m.destinatari << Destinatario{finestra.txtAltri->text(), tipo};
    oggetto = finestra.txtSubject->text();
    testo = testoPrima + conCrLf(finestra.txtTesto->toPlainText());
    m.oggetto = oggetto;
    m.testo = testo;
    if (allegati) {
        *allegati = finestra.allegati();
        m.allegati = *allegati;
    }
    const bool inviata = InviaPosta(m, m_servizi.opzioni, m_canale, m_servizi.ui);
    oggetto = m.oggetto;
    testo = m.testo;
    return inviata;
}

bool Composizione::InviaEmailConAllegati(QStringList &allegati, QString &oggetto, QString &testo)
{
    frmSelIndirizzi finestra(m_servizi, m_proprietario);
    finestra.txtAltri->clear();
    finestra.txtSubject->setText(oggetto);
    finestra.txtTesto->setPlainText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (const QString &percorso : allegati)
        finestra.aggiungiAllegato(percorso, false);
    mostraModale(mostra, finestra);
    bool inviata = false;
    if (finestra.confermato())
        inviata = invia(finestra, oggetto, testo, &allegati, {});
    // Only the files the composer made itself; the caller's stay.
    for (const QString &file : finestra.allegatiTemporanei())
        QFile::remove(file);
    return inviata;
}

bool Composizione::InviaMessaggio(QString &oggetto, QString &testo, bool modoFormazione)
{
    frmSelIndirizzi finestra(m_servizi, m_proprietario);
    finestra.txtAltri->clear();
    finestra.txtSubject->setText(oggetto);
    if (modoFormazione)
        finestra.impostaModoFormazione();
    else
        finestra.txtTesto->setPlainText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    mostraModale(mostra, finestra);
    bool inviata = false;
    if (finestra.confermato()) {
        if (modoFormazione) {
            // The line-up text goes first, what the user typed after it; no attachment is sent.
            inviata = invia(finestra, oggetto, testo, nullptr, testo);
        } else {
            if (finestra.txtSubject->text().isEmpty())
                finestra.txtSubject->setText(QString(9, u' '));
            if (finestra.txtTesto->toPlainText().isEmpty())
                finestra.txtTesto->setPlainText(QString(7, u' '));
            QStringList allegati;
            inviata = invia(finestra, oggetto, testo, &allegati, {});
        }
    }
    // The voice messages recorded here, also in the line-up mode where they are not sent.
    for (const QString &file : finestra.allegatiTemporanei())
        QFile::remove(file);
    return inviata;
}

bool Composizione::RiceviFormazioniEmail(qint16, const QString &cartella, bool soloNonLetti)
{
    m_servizi.ui.setBusy(true);
    const ImpostazioniPosta posta = m_servizi.impostazioniPosta ? m_servizi.impostazioniPosta() : ImpostazioniPosta{};
    const bool riuscita =
        qvr::RiceviFormazioniEmail(posta, m_servizi.cartellaDati, cartella, soloNonLetti, m_servizi.ui);
    m_servizi.ui.setBusy(false);
    return riuscita;
}

} // namespace qvr
