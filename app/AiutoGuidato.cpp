/*
 * Prepares the guided help's page paths and forum addresses, and composes and sends its support
 * request. PercorsoPerMotivo turns the chosen reason into a path, recipients and a starting text;
 * LeggiForumAiuto supplies the forum numbers that the two address functions take.
 * InviaRichiestaSupporto has ComponiMessaggioSupporto write the message, adds the recipients and
 * the exported league files, hands it to the sender and then removes ExpTemp. A failed export or a
 * failed sending comes back as text in the EsitoRichiesta.
 */
#include "app/AiutoGuidato.h"

#include "app/AggiornamentoUscita.h"
#include "app/EsportazioneSupporto.h"
#include "app/IndirizziSupporto.h"
#include "app/PassiAvvio.h"
#include "common/TextConversions.h"
#include "common/WorkFolders.h"
#include "common/settings/ImpostazioniInternet.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/DaoError.h"
#include "platform/fs/ProgramFolderReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qvr {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kProgramma{"qvr", "the program whose digest a support request gives "
                                            "(ComponiMessaggioSupporto, app/AiutoGuidato.cpp)"};

const QString kAcapo = QStringLiteral("\r\n");
const QString kForum = QStringLiteral("Forum");

// The typed words as one query value: UrlEncode's form, with the characters it keeps for
// addresses (":/?=$(){}&") encoded as well.
QString codificaParole(const QString &parole)
{
    // Works in two passes: UrlEncode first, then the characters it leaves alone become "%" and two
    // hexadecimal digits. "&" is 0x26 and gives "%26", ":" gives "%3A". "%" is not in the second
    // set, so the escapes of the first pass are not encoded twice.
    QString codificate;
    for (const QChar c : UrlEncode(parole)) {
        if (QStringView(u":/?=$(){}&").contains(c))
            codificate += u'%' + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            codificate += c;
    }
    return codificate;
}

QString descrizione(const std::exception &e)
{
    // The database error has to be tried first: its text comes from description(), and what()
    // serves the other exceptions.
    if (const auto *dao = dynamic_cast<const dao::DaoError *>(&e))
        return dao->description();
    return QString::fromUtf8(e.what());
}

} // namespace THIS_FILE
} // namespace

PercorsoAiuto PercorsoPerMotivo(MotivoAiuto motivo, const IndirizziSupporto &indirizzi)
{
    PercorsoAiuto p;
    // The index is the current page, so element 0 is unused. The two arrays mirror each other:
    // where prossima leads from one page to a second, precedente leads from the second back to the
    // first. For Errore, prossima[1] is 3 and precedente[3] is 1, and the path is 1, 3, 4, 5, 6;
    // ErroreRuntime goes 1, 4, 6.
    switch (motivo) {
    case MotivoAiuto::NonSo:
        p.prossima = {0, 2, 3, 4, 5, 6, 0};
        p.precedente = {0, 0, 1, 2, 3, 4, 5};
        break;
    case MotivoAiuto::Errore:
        p.prossima = {0, 3, 0, 4, 5, 6, 0};
        p.precedente = {0, 0, 0, 1, 3, 4, 5};
        break;
    case MotivoAiuto::ErroreRuntime:
        p.prossima = {0, 4, 0, 0, 6, 0, 0};
        p.precedente = {0, 0, 0, 0, 1, 0, 4};
        break;
    case MotivoAiuto::Regolamento:
        p.prossima = {0, 4, 0, 0, 5, 6, 0};
        p.precedente = {0, 0, 0, 0, 1, 4, 5};
        break;
    }
    if (motivo == MotivoAiuto::Regolamento) {
        p.forumRegolamento = true;
        p.destinatari = {{indirizzi.regolamento, 1}};
        p.testoEmail = QStringLiteral("Esprimi il tuo dubbio regolamentare") + THIS_FILE::kAcapo + THIS_FILE::kAcapo
            + QStringLiteral("(n.b. NON inviare domande su come si applica una certa regola in QVR. In quel caso usa una "
                             "la prima opzione nella prima schermata!)");
    } else {
        p.destinatari = {{indirizzi.supporto, 1}, {indirizzi.supporto2, 2}};
        p.testoEmail = QStringLiteral("[Che errore hai avuto? Se hai visto un numero riportalo qui sotto]") + THIS_FILE::kAcapo + THIS_FILE::kAcapo
            + QStringLiteral("[Spiegaci come riprodurre il problema, passo per passo. Cosa stavi facendo quando si è "
                             "verificato il problema? Dove dobbiamo cercarlo?]")
            + THIS_FILE::kAcapo + THIS_FILE::kAcapo + QStringLiteral("[Se invece hai una domanda generica sul programma, scrivila qui sotto]");
    }
    return p;
}

ElencoForumAiuto LeggiForumAiuto(const ImpostazioniInternet &internet)
{
    ElencoForumAiuto elenco;
    const QString lista =
        internet.LeggiOpzioneInternet(THIS_FILE::kForum, QStringLiteral("ForumList"), ValoreOpzione::testo({}), false).comeTesto();
    if (lista.isEmpty())
        return elenco;
    for (const QString &voce : lista.split(u'|')) {
        const qsizetype parentesi = voce.indexOf(u'[');
        if (parentesi < 0)
            continue;
        // For "QVR[Plivorant]" the bracket is at 3 and the size is 14, so the name is "QVR" and
        // the key takes 14 - 3 - 2 = 9 characters from position 4. The last character is dropped
        // without being looked at.
        ForumAiuto forum;
        forum.nome = voce.left(parentesi);
        forum.chiave = voce.mid(parentesi + 1, voce.size() - parentesi - 2);
        forum.id = internet
                       .LeggiOpzioneInternet(THIS_FILE::kForum, QStringLiteral("ForumID") + forum.chiave.trimmed(),
                                             ValoreOpzione::testo(QStringLiteral("0")), false)
                       .aLong()
                       .value_or(0);
        if (forum.chiave == QLatin1String("Zembola"))
            elenco.idRegolamento = qint16(forum.id);
        else if (forum.chiave == QLatin1String("Plivorant"))
            elenco.idProdotto = qint16(forum.id);
        elenco.forum.append(forum);
    }
    return elenco;
}

QString IndirizzoRicercaAiuto(const IndirizziForum &indirizzi, qint32 idForum, const QString &parole)
{
    QString modello = indirizzi.SearchString;
    modello.replace(QStringLiteral("<fid>"), QString::number(idForum), Qt::CaseInsensitive);
    static const QRegularExpression segnaposto(QStringLiteral("<keywords>"), QRegularExpression::CaseInsensitiveOption);
    const QString codificate = THIS_FILE::codificaParole(parole.trimmed());
    // Placeholders are searched for in the template alone, and the typed words go in between its
    // encoded pieces, so words that contain "<keywords>" or "<fid>" are not replaced themselves.
    // With "/s?q=<keywords>&f=3" the match runs from 5 to 15: the first piece is "/s?q=" and the
    // last is "&f=3".
    QString percorso;
    qsizetype da = 0;
    for (const QRegularExpressionMatch &m : segnaposto.globalMatch(modello)) {
        percorso += UrlEncode(modello.mid(da, m.capturedStart() - da)) + codificate;
        da = m.capturedEnd();
    }
    percorso += UrlEncode(modello.mid(da));
    return QStringLiteral("http://") + indirizzi.Address + percorso;
}

QString IndirizzoPostAiuto(const IndirizziForum &indirizzi, qint32 idForum)
{
    QString modello = indirizzi.PostString;
    modello.replace(QStringLiteral("<fid>"), QString::number(idForum), Qt::CaseInsensitive);
    return QStringLiteral("http://") + indirizzi.Address + UrlEncode(modello);
}

MessaggioPosta ComponiMessaggioSupporto(const QString &oggetto, const QString &testoEmail,
                                        const QString &cartellaProgramma)
{
    MessaggioPosta m;
    const QString titolo = oggetto.trimmed();
    m.oggetto = QStringLiteral("[QVR] ") + (titolo.isEmpty() ? QStringLiteral("?") : titolo);
    QString digest = Md5File(THIS_FILE::kProgramma.in(cartellaProgramma));
    if (digest.isEmpty())
        digest = QStringLiteral("non disponibile");
    const QStringList righe{
        testoEmail.trimmed(),
        QStringLiteral("------------------"),
        QStringLiteral("Versione QVR: %1.%2.%3").arg(kVersioneMaggiore).arg(kVersioneMinore).arg(kVersioneRevisione),
        QStringLiteral("Installato in: ") + QDir::toNativeSeparators(QDir::cleanPath(cartellaProgramma)),
        QStringLiteral("MD5 QVR.EXE: ") + digest,
    };
    for (const QString &riga : righe)
        m.testo += riga + THIS_FILE::kAcapo;
    return m;
}

EsitoRichiesta InviaRichiestaSupporto(const RichiestaSupporto &richiesta, LeagueDb &lega,
                                      const QString &cartellaProgramma, InvioPosta *posta)
{
    EsitoRichiesta esito;
    if (!posta) {
        esito.erroreInvio = QStringLiteral("Il servizio di posta non è configurato.");
        return esito;
    }
    const QString dati = lega.cartellaDati().percorso();
    MessaggioPosta messaggio = ComponiMessaggioSupporto(richiesta.oggetto, richiesta.testoEmail, cartellaProgramma);
    messaggio.destinatari = richiesta.destinatari;
    if (richiesta.allegaLega) {
        try {
            PreparaExpTemp(dati);
            EsportaLegaPerSupporto(lega, QDir(dati).filePath(QStringLiteral("ExpTemp")));
            ElencaFileExpTemp(dati, messaggio.allegati);
            messaggio.allegati.removeFirst();
        } catch (const std::exception &e) {
            // A failed export does not stop the request. The attachments gathered so far are
            // dropped together, so that no partial league goes out, and the reason is kept for the
            // result.
            esito.erroreEsportazione = THIS_FILE::descrizione(e);
            messaggio.allegati.clear();
        }
    }
    for (const QString &allegato : messaggio.allegati)
        esito.allegati << QFileInfo(allegato).fileName();
    try {
        esito.inviata = posta->Invia(messaggio, esito.erroreInvio);
    } catch (const std::exception &e) {
        esito.inviata = false;
        esito.erroreInvio = THIS_FILE::descrizione(e);
    }
    // Makes the result consistent: a sent message carries no error text, and an unsent one has
    // some even when the sender returned false without giving a reason.
    if (esito.inviata)
        esito.erroreInvio.clear();
    else if (esito.erroreInvio.isEmpty())
        esito.erroreInvio = QStringLiteral("Il server di posta non ha accettato il messaggio.");
    // Comes after the sending because the exported attachments come from ExpTemp. A failed removal
    // is ignored, since it changes nothing about whether the message went out.
    try {
        RimuoviExpTemp(dati);
    } catch (const std::exception &) {
    }
    return esito;
}

} // namespace qvr
