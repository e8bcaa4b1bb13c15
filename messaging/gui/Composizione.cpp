#include "messaging/gui/Composizione.h"

#include "common/MouseInAttesa.h"
#include "common/settings/Opzioni.h"
#include "messaging/InviaPosta.h"
#include "messaging/RiceviPosta.h"
#include "messaging/gui/frmInvioPosta.h"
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
namespace THIS_FILE {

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

} // namespace THIS_FILE
} // namespace

bool Composizione::pronta()
{
    if (m_canale.configurato())
        return true;
    m_servizi.ui.exclamation(kMessaggioSmtpNonConfigurato);
    return false;
}

bool Composizione::invia(frmSelIndirizzi &finestra, QString &oggetto, QString &testo, const QStringList &allegati,
                         const QString &testoPrima, bool conVuoti)
{
    MessaggioPosta m;
    const qint16 tipo = finestra.tipoDestinatari();
    for (const QString &indirizzo : finestra.indirizziSpuntati())
        m.destinatari << Destinatario{indirizzo, tipo};
    if (!finestra.txtAltri->text().trimmed().isEmpty())
        m.destinatari << Destinatario{finestra.txtAltri->text(), tipo};
    m.oggetto = finestra.txtSubject->text();
    m.testo = THIS_FILE::conCrLf(finestra.txtTesto->toPlainText());
    if (conVuoti && m.oggetto.isEmpty())
        m.oggetto = QString(9, u' ');
    if (conVuoti && m.testo.isEmpty())
        m.testo = QString(7, u' ');
    m.testo.prepend(testoPrima);
    m.allegati = allegati;
    const AttesaInvio attesa = [&finestra](mail::Progress &avanzamento, const std::function<bool()> &invio) {
        frmInvioPosta finestraAttesa(avanzamento, &finestra);
        return finestraAttesa.esegui(invio);
    };
    if (!InviaPosta(m, m_servizi.opzioni, m_canale, m_servizi.ui, attesa))
        return false;
    oggetto = m.oggetto;
    testo = m.testo;
    return true;
}

bool Composizione::InviaEmailConAllegati(QStringList &allegati, QString &oggetto, QString &testo)
{
    if (!pronta())
        return false;
    frmSelIndirizzi finestra(m_servizi, m_proprietario);
    finestra.txtAltri->clear();
    finestra.txtSubject->setText(oggetto);
    finestra.txtTesto->setPlainText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (const QString &percorso : allegati)
        finestra.aggiungiAllegato(percorso, false);
    bool inviata = false;
    finestra.invia = [&](const QStringList &daInviare) {
        return inviata = invia(finestra, oggetto, testo, daInviare, {}, false);
    };
    THIS_FILE::mostraModale(mostra, finestra);
    if (inviata)
        allegati = finestra.allegati();
    // Only the files the composer made itself; the caller's stay.
    for (const QString &file : finestra.allegatiTemporanei())
        QFile::remove(file);
    return inviata;
}

bool Composizione::InviaMessaggio(QString &oggetto, QString &testo, bool modoFormazione)
{
    if (!pronta())
        return false;
    frmSelIndirizzi finestra(m_servizi, m_proprietario);
    finestra.txtAltri->clear();
    finestra.txtSubject->setText(oggetto);
    if (modoFormazione)
        finestra.impostaModoFormazione();
    else
        finestra.txtTesto->setPlainText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    bool inviata = false;
    // The line-up text goes first, what the user typed after it; no attachment is sent.
    const QString testoPrima = modoFormazione ? testo : QString();
    finestra.invia = [&](const QStringList &daInviare) {
        return inviata = invia(finestra, oggetto, testo, modoFormazione ? QStringList() : daInviare, testoPrima,
                               !modoFormazione);
    };
    THIS_FILE::mostraModale(mostra, finestra);
    // The voice messages recorded here, also in the line-up mode where they are not sent.
    for (const QString &file : finestra.allegatiTemporanei())
        QFile::remove(file);
    return inviata;
}

bool Composizione::RiceviFormazioniEmail(qint16, const QString &cartella, bool soloNonLetti)
{
    MouseInAttesa attesa(m_servizi.ui);
    const ImpostazioniPosta posta = m_servizi.impostazioniPosta ? m_servizi.impostazioniPosta() : ImpostazioniPosta{};
    const bool riuscita =
        qvr::RiceviFormazioniEmail(posta, m_servizi.cartellaDati, cartella, soloNonLetti, m_servizi.ui);
    return riuscita;
}

} // namespace qvr
