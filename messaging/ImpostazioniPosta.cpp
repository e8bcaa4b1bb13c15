/*
 * Moves the mail settings between the connection settings and an ImpostazioniPosta record, and
 * turns that record into the accounts the mail layer logs in with. Loading and saving walk the
 * same table, kChiavi, so a key is read and written under one name, one type and one choice of
 * sealing. Limits are applied on loading only; saving writes the record as it stands.
 */
#include "messaging/ImpostazioniPosta.h"

#include "common/settings/ImpostazioniInternet.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kSezione = QStringLiteral("Posta");

// One key of the section: its name, where it lives in the record, and whether it is sealed.
struct Chiave
{
    // Exactly one of the three member pointers must be set in a row. The loops test testo, then
    // numero, and use codice without a test, so a row with none set would go through a null member
    // pointer.
    const char *nome;
    QString ImpostazioniPosta::*testo = nullptr;
    qint32 ImpostazioniPosta::*numero = nullptr;
    qint16 ImpostazioniPosta::*codice = nullptr;
    bool protetta = false;
};

// The rows are filled by position, so the nullptr entries are needed to reach a later field. A new
// setting needs a row here to be both loaded and saved.
const Chiave kChiavi[] = {
    {"ServerSMTP", &ImpostazioniPosta::serverSMTP},
    {"PortaSMTP", nullptr, &ImpostazioniPosta::portaSMTP},
    {"SicurezzaSMTP", nullptr, nullptr, &ImpostazioniPosta::sicurezzaSMTP},
    {"UtenteSMTP", &ImpostazioniPosta::utenteSMTP},
    {"PasswordSMTP", &ImpostazioniPosta::passwordSMTP, nullptr, nullptr, true},
    {"Mittente", &ImpostazioniPosta::mittente},
    {"ServerPOP3", &ImpostazioniPosta::serverPOP3},
    {"PortaPOP3", nullptr, &ImpostazioniPosta::portaPOP3},
    {"SicurezzaPOP3", nullptr, nullptr, &ImpostazioniPosta::sicurezzaPOP3},
    {"UtentePOP3", &ImpostazioniPosta::utentePOP3},
    {"PasswordPOP3", &ImpostazioniPosta::passwordPOP3, nullptr, nullptr, true},
};

mail::Security sicurezza(qint16 codice)
{
    switch (codice) {
    case 1:
        return mail::Security::StartTls;
    case 2:
        return mail::Security::Ssl;
    default:
        return mail::Security::None;
    }
}

} // namespace THIS_FILE
} // namespace

ImpostazioniPosta CaricaImpostazioniPosta(const ImpostazioniInternet &internet)
{
    ImpostazioniPosta p;
    for (const THIS_FILE::Chiave &k : THIS_FILE::kChiavi) {
        const QString chiave = QString::fromLatin1(k.nome);
        if (k.testo) {
            // A protected value is kept exactly as read, since blanks at either end may belong to
            // a password; the other texts are trimmed.
            p.*k.testo = internet.LeggiOpzioneInternet(THIS_FILE::kSezione, chiave, ValoreOpzione::testo({}), k.protetta).comeTesto();
            if (!k.protetta)
                p.*k.testo = (p.*k.testo).trimmed();
        } else {
            // Numbers are forced into range: a port of 70000 becomes 65535 and one of -5 becomes
            // 0, while a security code of 7 becomes 2, which sicurezza turns into Ssl.
            const ValoreOpzione v = internet.LeggiOpzioneInternet(THIS_FILE::kSezione, chiave, ValoreOpzione::intero(0), false);
            // A value that is no number counts as the usual port or no security.
            if (k.numero)
                p.*k.numero = qBound(0, int(v.aLong().value_or(0)), 65535);
            else
                p.*k.codice = qint16(qBound(0, int(v.aInteger().value_or(0)), 2));
        }
    }
    return p;
}

bool SalvaImpostazioniPosta(ImpostazioniInternet &internet, const ImpostazioniPosta &p)
{
    bool ok = true;
    for (const THIS_FILE::Chiave &k : THIS_FILE::kChiavi) {
        const ValoreOpzione v = k.testo    ? ValoreOpzione::testo(p.*k.testo)
                                : k.numero ? ValoreOpzione::intero(p.*k.numero)
                                           : ValoreOpzione::intero(p.*k.codice);
        // The write stands before "&& ok" so that one failed key does not keep the later ones from
        // being written; ok still ends false.
        ok = internet.ScriviOpzioneInternet(THIS_FILE::kSezione, QString::fromLatin1(k.nome), v, k.protetta) && ok;
    }
    return ok;
}

mail::Account AccountSmtp(const ImpostazioniPosta &p)
{
    mail::Account a;
    // Trimmed again because the record may come from elsewhere than CaricaImpostazioniPosta. The
    // password is passed untouched.
    a.host = p.serverSMTP.trimmed();
    a.port = p.portaSMTP;
    a.security = THIS_FILE::sicurezza(p.sicurezzaSMTP);
    a.user = p.utenteSMTP.trimmed();
    a.password = p.passwordSMTP;
    return a;
}

mail::Account AccountPop3(const ImpostazioniPosta &p)
{
    mail::Account a;
    a.host = p.serverPOP3.trimmed();
    a.port = p.portaPOP3;
    a.security = THIS_FILE::sicurezza(p.sicurezzaPOP3);
    a.user = p.utentePOP3.trimmed();
    a.password = p.passwordPOP3;
    return a;
}

} // namespace qvr
