#include "common/settings/ImpostazioniInternet.h"

#include "common/Scrambler.h"
#include "common/settings/Opzioni.h"
#include "platform/ini/IniFile.h"
#include "platform/secret/UserSecret.h"
#include "platform/ui/Ui.h"

#include <QRegularExpression>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kForum = QStringLiteral("Forum");
const QString kDownload = QStringLiteral("Download");

} // namespace THIS_FILE
} // namespace

ProxySessione ProxyDaOpzioni(const Opzioni &opzioni)
{
    if (opzioni.AutoProxy)
        return {ProxySessione::Modo::Sistema, {}};
    if (opzioni.UseProxy)
        return {ProxySessione::Modo::Proxy, opzioni.ProxyAddress + u':' + opzioni.ProxyPort};
    return {};
}

ImpostazioniInternet::ImpostazioniInternet(const CartellaDati &cartella, secret::UserSecret &segreto, ui::Ui *ui)
    : m_cartella(cartella)
    , m_segreto(segreto)
    , m_ui(ui)
{
}

QString ImpostazioniInternet::percorsoFile() const
{
    return m_cartella.file(nomi::FileInternet);
}

bool ImpostazioniInternet::IsFormaCifrataVecchia(const QString &testo)
{
    static const QRegularExpression forma(QStringLiteral("^([0-9]+-)*\\\\$"));
    return forma.match(testo).hasMatch();
}

QString ImpostazioniInternet::ChiaveOpzioniInternet() const
{
    static const QRegularExpression valida(QStringLiteral("^[A-Za-z0-9]{25}$"));
    const QString chiave = ini::IniFile(m_cartella.file(nomi::FileOpzioni))
                               .readString(nomi::SezioneOpzioni, QStringLiteral("ChiaveOpzioniInternet"))
                               .trimmed();
    return valida.match(chiave).hasMatch() ? chiave : QString();
}

QString ImpostazioniInternet::ripristina(const QString &memorizzato) const
{
    if (memorizzato.isEmpty())
        return {};
    if (IsFormaCifrataVecchia(memorizzato)) {
        const QString chiave = ChiaveOpzioniInternet();
        return chiave.isEmpty() ? QString() : CifraXorNumerico(chiave, memorizzato, false);
    }
    return m_segreto.unprotect(memorizzato).value_or(QString());
}

ValoreOpzione ImpostazioniInternet::LeggiOpzioneInternet(const QString &sezione, const QString &chiave,
                                                         const ValoreOpzione &predefinito,
                                                         bool protetto) const
{
    const ini::IniFile file(percorsoFile());
    // The read (step 20 of the protected branch, 190 of the plain one) cannot be done: the
    // message with its number, then the default. Once per unreadable spell, not once per key.
    if (!file.isReadable()) {
        if (!m_letturaSegnalata && m_ui)
            m_ui->message({QStringLiteral("Errore carica opzioni internet linea ") + QString::number(protetto ? 20 : 190)});
        m_letturaSegnalata = true;
        return predefinito;
    }
    m_letturaSegnalata = false;
    QString letto = file.readString(sezione, chiave.trimmed(), predefinito.comeTesto());
    if (const qsizetype nul = letto.indexOf(QChar(0)); nul >= 0)
        letto.truncate(nul);
    if (protetto)
        letto = ripristina(letto);
    return InterpretaValoreLetto(letto, predefinito);
}

bool ImpostazioniInternet::ScriviOpzioneInternet(const QString &sezione, const QString &chiave,
                                                 const ValoreOpzione &valore, bool protetto)
{
    QString testo = valore.comeTesto().trimmed();
    // An empty password needs no seal, and sealing it would make a key file for nothing.
    if (protetto && !testo.isEmpty())
        testo = m_segreto.protect(testo).value_or(QString()).trimmed();
    return ini::IniFile(percorsoFile()).writeString(sezione, chiave.trimmed(), testo);
}

IndirizziForum ImpostazioniInternet::CaricaIndirizziForum() const
{
    const auto leggi = [this](const char *chiave) {
        return LeggiOpzioneInternet(THIS_FILE::kForum, QString::fromLatin1(chiave), ValoreOpzione::testo({}), false)
            .comeTesto();
    };
    return {leggi("Address"), leggi("SearchString"), leggi("BrowseString"), leggi("PostString")};
}

QList<VoceForum> ImpostazioniInternet::ElencoForum() const
{
    const QString elenco = LeggiOpzioneInternet(THIS_FILE::kForum, QStringLiteral("ForumList"),
                                                ValoreOpzione::testo({}), false)
                               .comeTesto();
    QList<VoceForum> forum;
    for (const QString &voce : elenco.split(u'|', Qt::SkipEmptyParts)) {
        const qsizetype parentesi = voce.indexOf(u'[');
        if (parentesi < 0)
            continue;
        VoceForum f;
        f.nome = voce.left(parentesi).trimmed();
        f.codice = voce.mid(parentesi + 1).trimmed();
        f.codice.chop(1); // the closing "]"
        f.numero = LeggiOpzioneInternet(THIS_FILE::kForum, QStringLiteral("ForumID") + f.codice.trimmed(),
                                        ValoreOpzione::testo(QStringLiteral("0")), false)
                       .aLong()
                       .value_or(0);
        forum.append(f);
    }
    return forum;
}

QString ImpostazioniInternet::IndirizzoForum(const IndirizziForum &indirizzi, const QString &modello,
                                             qint32 numeroForum, const QString &paroleCercate)
{
    QString percorso = modello;
    percorso.replace(QStringLiteral("<fid>"), QString::number(numeroForum), Qt::CaseInsensitive);
    percorso.replace(QStringLiteral("<keywords>"), paroleCercate, Qt::CaseInsensitive);
    return QStringLiteral("http://") + indirizzi.Address + percorso;
}

const QString ImpostazioniDownload::kChiaveVoti = QStringLiteral("KRVQVRVOTI06");
const QString ImpostazioniDownload::kChiaveVotiAlternativa = QStringLiteral("KRVQVRVOTIB");
const QString ImpostazioniDownload::kChiaveRose = QStringLiteral("KRVROS");

ImpostazioniDownload ImpostazioniInternet::LeggiImpostazioniDownload() const
{
    const auto testo = [this](const char *chiave, const char *predefinito) {
        return LeggiOpzioneInternet(THIS_FILE::kDownload, QString::fromLatin1(chiave),
                                    ValoreOpzione::testo(QString::fromLatin1(predefinito)), false)
            .comeTesto();
    };
    ImpostazioniDownload d;
    d.Server = testo("Server", "");
    d.ServerDownload = testo("ServerDownload", "");
    d.Folder = testo("Folder", "/plivorant/qvrfiles");
    d.FolderDownload = testo("FolderDownload", "/zembola");
    d.Listfile = testo("Listfile", "qvrfiles.txt");
    d.ListfileMD5 = testo("ListfileMD5", "v<versione>/qvrfilesmd5.txt");
    d.MD5 = LeggiOpzioneInternet(THIS_FILE::kDownload, QStringLiteral("MD5"), ValoreOpzione::testo(QStringLiteral("false")), false)
                .aBooleano()
                .value_or(false);
    d.Dispofile = testo("Dispofile", "");
    d.ChiaveVoti = testo("ChiaveVoti", "").trimmed();
    d.ChiaveVotiAlternativa = testo("ChiaveVotiAlternativa", "").trimmed();
    d.ChiaveRose = testo("ChiaveRose", "").trimmed();
    if (d.ChiaveVoti.isEmpty())
        d.ChiaveVoti = ImpostazioniDownload::kChiaveVoti;
    if (d.ChiaveVotiAlternativa.isEmpty())
        d.ChiaveVotiAlternativa = ImpostazioniDownload::kChiaveVotiAlternativa;
    if (d.ChiaveRose.isEmpty())
        d.ChiaveRose = ImpostazioniDownload::kChiaveRose;
    return d;
}

} // namespace qvr
