#include "exchange/download/Internet.h"

#include "common/settings/Opzioni.h"
#include "platform/codec/Cp1252.h"
#include "platform/fs/Md5File.h"
#include "platform/fs/SyncToDisk.h"
#include "platform/inet/FermaTrasferimento.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kConnessioneFallita = QStringLiteral("Impossibile connettersi al server. Riprovare in un secondo momento.");
const QString kListaNonTrovata = QStringLiteral("Impossibile trovare il file di lista (Errore richiesta HTTP: firewall?).");
const QString kListaIncompleta =
    QStringLiteral("Impossibile scaricare completamente il file di lista (Errore richiesta HTTP: firewall?).");

QString radice(const QString &server)
{
    const QString s = server.trimmed();
    if (s.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return s.endsWith(u'/') ? s.chopped(1) : s;
    return QStringLiteral("http://") + s;
}

QString conBarra(const QString &cartella)
{
    QString c = cartella.trimmed();
    if (!c.startsWith(u'/'))
        c.prepend(u'/');
    if (!c.endsWith(u'/'))
        c.append(u'/');
    return c;
}

// The older copy is replaced in one step, so a reader sees either it or the new file, also
// after a power cut: the new file's bytes reach the disk before its name does.
bool sostituisci(const QString &parziale, const QString &percorso)
{
    return fs::renameDurably(parziale, percorso);
}

} // namespace THIS_FILE
} // namespace

QString IndirizzoPortale(const QString &server, const QString &cartella, const QString &percorso)
{
    QString p = percorso.trimmed();
    while (p.startsWith(u'/'))
        p.remove(0, 1);
    return THIS_FILE::radice(server) + THIS_FILE::conBarra(cartella) + p;
}

QString IndirizzoFilePortale(const QString &server, const QString &cartella, const QString &nome)
{
    return THIS_FILE::radice(server) + THIS_FILE::conBarra(cartella) + QString::fromLatin1(inet::SegmentoCodificato(nome));
}

Internet::Internet(ui::Ui &ui, const Opzioni &opzioni)
    : m_ui(ui)
    , m_opzioni(opzioni)
{
}

inet::Sessione Internet::ApriConnessioneInternet()
{
    inet::Sessione s;
    s.agente = ui::appTitle();
    if (m_opzioni.AutoProxy) {
        s.accesso = inet::Sessione::Accesso::Sistema;
    } else if (m_opzioni.UseProxy) {
        s.accesso = inet::Sessione::Accesso::Proxy;
        s.proxy = m_opzioni.ProxyAddress.trimmed() + u':' + m_opzioni.ProxyPort.trimmed();
    }
    if (m_opzioni.Authentication) {
        s.conLogin = true;
        s.utente = m_opzioni.AuthUsernameReq
                       ? m_opzioni.AuthUsernameVal
                       : m_ui.input(QStringLiteral("Username di Login:"), ui::appTitle(), {}).value_or(QString());
        s.password = m_opzioni.AuthPasswordReq
                         ? m_opzioni.AuthPasswordVal
                         : m_ui.inputPassword(QStringLiteral("Password di Login:"), ui::appTitle()).value_or(QString());
        m_loginChiesto = !m_opzioni.AuthUsernameReq || !m_opzioni.AuthPasswordReq;
    }
    return s;
}

void Internet::chiediLogin(inet::Sessione &sessione)
{
    m_loginChiesto = true;
    sessione.conLogin = true;
    sessione.utente = m_ui.input(QStringLiteral("Username di Login:"), ui::appTitle(), sessione.utente).value_or(QString());
    sessione.password =
        m_ui.inputPassword(QStringLiteral("Password di Login:"), ui::appTitle()).value_or(QString());
}

inet::Risposta Internet::richiedi(inet::Sessione &sessione, const inet::Richiesta &richiesta)
{
    inet::Risposta r = inet::Esegui(sessione, richiesta);
    if (r.completata && (r.codiceHttp == 401 || r.codiceHttp == 407) && !m_loginChiesto) {
        chiediLogin(sessione);
        r = inet::Esegui(sessione, richiesta);
    }
    return r;
}

std::optional<QString> Internet::leggiLista(inet::Sessione &sessione, const QString &server, const QString &cartella,
                                            const QString &lista)
{
    // The random query keeps caches on the way from answering with an older list.
    QRandomGenerator *caso = QRandomGenerator::global();
    const QString oggetto = lista + QStringLiteral("?Param=") + QString::number(caso->bounded(1, 1000000000))
                            + QString::number(caso->bounded(1, 1000000000));
    inet::Richiesta richiesta;
    richiesta.url = IndirizzoPortale(server, cartella, oggetto);
    richiesta.massimoByte = kMassimoLista;
    const inet::Risposta r = richiedi(sessione, richiesta);
    if (r.troppoLunga) {
        m_ui.critical(QStringLiteral("Il file di lista supera 1 MB e non è stato letto."));
        return std::nullopt;
    }
    if (!r.completata) {
        m_ui.critical(THIS_FILE::kConnessioneFallita + QStringLiteral("\n\n") + r.descrizione);
        return std::nullopt;
    }
    if (r.codiceHttp != 200) {
        m_ui.critical(THIS_FILE::kListaNonTrovata + QStringLiteral(" (HTTP %1)").arg(r.codiceHttp));
        return std::nullopt;
    }
    return codec::fromCp1252(r.corpo);
}

std::optional<QList<VoceListaDownload>> Internet::LeggiListaFile(inet::Sessione &sessione, const QString &server,
                                                                 const QString &cartella, const QString &lista)
{
    const std::optional<QString> testo = leggiLista(sessione, server, cartella, lista);
    if (!testo)
        return std::nullopt;
    return LeggiTestoListaFile(*testo);
}

std::optional<QList<VoceListaDownload>> Internet::LeggiListaMD5(inet::Sessione &sessione, const QString &server,
                                                                const QString &cartella, const QString &lista)
{
    for (int richieste = 0; richieste < kRichiesteListaMD5; ++richieste) {
        const std::optional<QString> testo = leggiLista(sessione, server, cartella, lista);
        if (!testo)
            return std::nullopt;
        if (ListaMD5Completa(*testo))
            return LeggiTestoListaMD5(*testo);
    }
    m_ui.critical(THIS_FILE::kListaIncompleta);
    return std::nullopt;
}

QDateTime Internet::DataFileServer(inet::Sessione &sessione, const QString &indirizzo, bool *inviata)
{
    inet::Richiesta richiesta;
    richiesta.url = indirizzo;
    richiesta.soloIntestazioni = true;
    const inet::Risposta r = richiedi(sessione, richiesta);
    if (inviata)
        *inviata = r.completata;
    if (!r.completata)
        return {};
    return ConvertiDataHttp(QString::fromLatin1(r.intestazione("Last-Modified")));
}

Internet::EsitoScarica Internet::ScaricaFile(inet::Sessione &sessione, const QString &indirizzo,
                                             const QString &percorso, AvanzamentoDownload &avanzamento,
                                             const QString &digestAtteso, qint64 massimoByte)
{
    const QString atteso = DigestPulito(digestAtteso);
    const QString parziale = percorso + QStringLiteral(".part");
    const QString nome = percorso.mid(percorso.lastIndexOf(u'/') + 1);
    for (int tentativo = 0; tentativo < kTentativiDigest; ++tentativo) {
        avanzamento.valore(0);
        avanzamento.stato(QStringLiteral("Scaricamento file ") + nome);
        inet::Richiesta richiesta;
        richiesta.url = indirizzo;
        richiesta.file = parziale;
        richiesta.massimoByte = massimoByte;
        richiesta.avanzamento = [&avanzamento](qint64 ricevuti, qint64 attesi) {
            avanzamento.eventi();
            if (inet::FermaTrasferimento)
                return false;
            if (attesi > 0) {
                avanzamento.massimo(attesi);
                avanzamento.valore(ricevuti);
            }
            return true;
        };
        avanzamento.eventi();
        if (inet::FermaTrasferimento)
            return EsitoScarica::Fermato;
        const inet::Risposta r = richiedi(sessione, richiesta);
        if (r.fermata || !r.completata || r.codiceHttp != 200) {
            QFile::remove(parziale);
            avanzamento.valore(0);
            m_motivo = r.completata ? QStringLiteral("Il server ha risposto HTTP %1.").arg(r.codiceHttp) : r.descrizione;
            if (r.fermata)
                return EsitoScarica::Fermato;
            return r.troppoLunga ? EsitoScarica::TroppoGrande : EsitoScarica::Fallito;
        }
        avanzamento.stato(QStringLiteral("Salvataggio..."));
        if (atteso.isEmpty() || fs::Md5File(parziale).compare(atteso, Qt::CaseInsensitive) == 0) {
            avanzamento.valore(0);
            if (THIS_FILE::sostituisci(parziale, percorso))
                return EsitoScarica::Completato;
            QFile::remove(parziale);
            m_motivo = QStringLiteral("Impossibile scrivere il file ") + percorso + u'.';
            return EsitoScarica::Fallito;
        }
        QFile::remove(parziale);
    }
    avanzamento.valore(0);
    return EsitoScarica::DigestDiverso;
}

} // namespace qvr
