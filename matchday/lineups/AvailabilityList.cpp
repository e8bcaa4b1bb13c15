/*
 * Names, locates, requests and stores the availability list of a matchday. The open league's
 * archive year and series letter pick the file, so both must be unchanged when a stored list is
 * looked up again. A download passes the blank test, the line-end conversion and the caller's test
 * in that order, and touches the disk only after the last of them.
 */
#include "matchday/lineups/AvailabilityList.h"

#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "platform/fs/SaveFile.h"
#include "platform/inet/Http.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qvr {

// The first flag set in the order C, B, A decides, so an archive with both ImportaC and ImportaA
// set gives "C".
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

QString LetteraSerie(LeagueDb &db)
{
    cArchivioA archivio;
    LeggiArchivio(db, archivio);
    return LetteraSerie(archivio);
}

QString NomeFileDisponibilita(int giornata, const QString &lettera)
{
    return QStringLiteral("dispo") + QString::number(giornata) + lettera + QStringLiteral(".txt");
}

QString CartellaDisponibilita(const QString &cartellaDati, int annoArchivio)
{
    return QDir(cartellaDati).filePath(QStringLiteral("Dispo/") + QString::number(annoArchivio));
}

QString PercorsoDisponibilita(LeagueDb &db, int giornata)
{
    return CartellaDisponibilita(db.cartellaDati().percorso(), db.legaCorrente().AnnoArchivio) + u'/'
           + NomeFileDisponibilita(giornata, LetteraSerie(db));
}

QString IndirizzoDisponibilita(const QString &server, const QString &dispofile, int giornata, const QString &lettera,
                               const QString &casuale)
{
    QString percorso = dispofile;
    percorso.replace(QStringLiteral("<giornata>"), QString::number(giornata), Qt::CaseInsensitive);
    percorso.replace(QStringLiteral("<database>"), lettera, Qt::CaseInsensitive);
    const QString host = server.trimmed();
    if (host.isEmpty())
        return {};
    const bool conSchema = host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                           || host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    // Host and template are joined as they stand, so the template has to bring its own leading
    // slash, and also the question mark that makes the appended "&casuale=" a query parameter.
    return (conSchema ? QString() : QStringLiteral("http://")) + host + percorso + QStringLiteral("&casuale=") + casuale;
}

QByteArray NormalizzaACapo(const QByteArray &testo)
{
    QByteArray out;
    out.reserve(testo.size() + testo.size() / 16);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char c = testo.at(i);
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // The LF of a CR LF pair is consumed with its CR; otherwise each pair would give two
            // line ends.
            if (c == '\r' && i + 1 < testo.size() && testo.at(i + 1) == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<QByteArray> LeggiFileDisponibilita(const QString &percorso)
{
    QFile f(percorso);
    // isFile turns down a folder of that name; an existing empty file gives an empty array, not
    // nullopt.
    if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool ContieneGiocatori(const QByteArray &testo)
{
    for (const QByteArray &riga : testo.split('\n')) {
        // Trimming the line drops its CR but also trailing tabs, so a line whose third field is
        // empty has only two fields and fails.
        const QList<QByteArray> campi = riga.trimmed().split('\t');
        bool ok = campi.size() >= 3;
        for (int i = 0; ok && i < 3; ++i)
            campi.at(i).trimmed().toInt(&ok);
        if (ok)
            return true;
    }
    return false;
}

EsitoScaricamento ScaricaDisponibilita(const QString &indirizzo, const QString &percorso,
                                       const std::function<bool(const QByteArray &)> &eUnaLista,
                                       const std::function<void(int)> &stato, int timeoutSecondi)
{
    EsitoScaricamento e;
    if (indirizzo.isEmpty()) {
        e.errore = kNessunServerDisponibilita;
        return e;
    }
    inet::OpzioniHttp opzioni;
    opzioni.timeoutSecondi = timeoutSecondi;
    const inet::RispostaHttp r = inet::HttpGet(indirizzo, opzioni, stato);
    if (!r.ok) {
        e.errore = inet::TestoErroreInternet(r.numeroErrore, r.descrizione);
        return e;
    }
    // A blank reply is not reported as an error: scritto stays false and errore stays empty.
    if (r.corpo.trimmed().isEmpty())
        return e;
    const QByteArray testo = NormalizzaACapo(r.corpo);
    // eUnaLista is called unchecked, so an empty function would throw. It sees the text before the
    // extra CR LF is added.
    if (!eUnaLista(testo)) {
        e.errore = QStringLiteral("La risposta del server non contiene la lista delle disponibilità: "
                                  "la lista precedente è stata mantenuta.");
        return e;
    }
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old list in place.
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo + "\r\n") < 0 || !fs::commitSaved(f)) {
        e.errore = QStringLiteral("Impossibile scrivere il file ") + QDir::toNativeSeparators(percorso)
                   + QStringLiteral(": ") + f.errorString();
        return e;
    }
    e.scritto = true;
    return e;
}

} // namespace qvr
