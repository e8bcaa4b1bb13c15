#include "league/Availability.h"

#include "db/records/ArchiveRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace qvr {

QString LetteraSerie(const cArchivioA &archivio)
{
    if (archivio.ImportaC)
        return QStringLiteral("C");
    if (archivio.ImportaB)
        return QStringLiteral("B");
    if (archivio.ImportaA)
        return QStringLiteral("A");
    return {};
}

QString NomeFileDisponibilita(int giornata, const QString &lettera)
{
    return QStringLiteral("dispo") + QString::number(giornata) + lettera + QStringLiteral(".txt");
}

QString CartellaDisponibilita(const QString &cartellaDati, int annoArchivio)
{
    return QDir(cartellaDati).filePath(QStringLiteral("Dispo/") + QString::number(annoArchivio));
}

QString IndirizzoDisponibilita(const QString &server, const QString &dispofile, int giornata, const QString &lettera,
                               const QString &casuale)
{
    QString percorso = dispofile;
    percorso.replace(QStringLiteral("<giornata>"), QString::number(giornata), Qt::CaseInsensitive);
    percorso.replace(QStringLiteral("<database>"), lettera, Qt::CaseInsensitive);
    const QString host = server.trimmed();
    const bool conSchema = host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                           || host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    return (conSchema ? QString() : QStringLiteral("http://")) + host + percorso + QStringLiteral("&casuale=") + casuale;
}

QByteArray NormalizzaACapo(const QByteArray &testo)
{
    QByteArray out;
    out.reserve(testo.size() + testo.size() / 16);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < testo.size() && testo[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QList<VoceDisponibilita> LeggiVociDisponibilita(const QByteArray &testo)
{
    const QList<QByteArray> righe = testo.split('\n');
    QList<VoceDisponibilita> voci;
    voci.reserve(righe.size());
    for (QByteArray riga : righe) {
        if (riga.endsWith('\r'))
            riga.chop(1);
        VoceDisponibilita v;
        if (!riga.trimmed().isEmpty()) {
            const QList<QByteArray> campi = riga.split('\t');
            bool ok = false;
            const qint32 codice = campi.value(0).trimmed().toInt(&ok);
            if (ok)
                v.codice = codice;
            const qint32 percento = campi.value(1).trimmed().toInt(&ok);
            if (ok)
                v.disponibilita = percento;
        }
        voci << v;
    }
    // Text that ends with CR LF has no line after it.
    if (testo.endsWith('\n'))
        voci.removeLast();
    return voci;
}

bool HaRigheDisponibilita(const QByteArray &testo)
{
    for (const QByteArray &riga : testo.split('\n')) {
        bool ok = false;
        riga.split('\t').value(0).trimmed().toInt(&ok);
        if (ok)
            return true;
    }
    return false;
}

bool PossibileReintegro(const QList<VoceDisponibilita> &voci, qint32 codice)
{
    for (const VoceDisponibilita &v : voci)
        if (v.codice == codice)
            return v.disponibilita > 0;
    return false;
}

std::optional<QList<VoceDisponibilita>> CaricaFileDisponibilita(const QString &percorso)
{
    QFile f(percorso);
    if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return LeggiVociDisponibilita(f.readAll());
}

EsitoScaricamento ScaricaDisponibilita(const QString &indirizzo, const QString &percorso,
                                       const std::function<void(int)> &stato, int timeoutSecondi)
{
    EsitoScaricamento e;
    inet::OpzioniHttp opzioni;
    opzioni.timeoutSecondi = timeoutSecondi;
    const inet::RispostaHttp r = inet::HttpGet(indirizzo, opzioni, stato);
    if (!r.ok) {
        e.errore = inet::TestoErroreInternet(r.numeroErrore, r.descrizione);
        return e;
    }
    if (r.corpo.trimmed().isEmpty())
        return e;
    const QByteArray testo = NormalizzaACapo(r.corpo);
    if (!HaRigheDisponibilita(testo)) {
        e.errore = QStringLiteral("La risposta del server non contiene la lista delle disponibilità: "
                                  "la lista precedente è stata mantenuta.");
        return e;
    }
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo + "\r\n") < 0 || !f.commit()) {
        e.errore = QStringLiteral("Impossibile scrivere il file ") + percorso + QStringLiteral(": ") + f.errorString();
        return e;
    }
    e.scritto = true;
    return e;
}

} // namespace qvr
