#include "matchday/lineups/Best11Availability.h"

#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/records/ArchiveRecords.h"
#include "platform/inet/Http.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qvr {

namespace {

int annoArchivio(LeagueDb &db)
{
    const qint16 i = db.IndiceLegaCorrente();
    return i >= 1 && i < db.ElencoLeghe().size() ? db.ElencoLeghe().at(i).AnnoArchivio : 0;
}

// True when some line is one of a player: the reply is a list at all.
bool contieneGiocatori(const QByteArray &testo)
{
    for (const QByteArray &riga : testo.split('\n')) {
        const QList<QByteArray> campi = riga.trimmed().split('\t');
        bool ok = campi.size() >= 3;
        for (int i = 0; ok && i < 3; ++i)
            campi.at(i).trimmed().toInt(&ok);
        if (ok)
            return true;
    }
    return false;
}

} // namespace

QString LetteraSerieBest11(LeagueDb &db)
{
    cArchivioA archivio;
    LeggiArchivio(db, archivio);
    if (archivio.ImportaC)
        return QStringLiteral("C");
    if (archivio.ImportaB)
        return QStringLiteral("B");
    if (archivio.ImportaA)
        return QStringLiteral("A");
    return {};
}

QString PercorsoDisponibilitaBest11(LeagueDb &db, qint16 giornata)
{
    return QDir(db.cartellaDati().percorso())
        .filePath(QStringLiteral("Dispo/%1/dispo%2%3.txt").arg(annoArchivio(db)).arg(giornata).arg(LetteraSerieBest11(db)));
}

QString IndirizzoDisponibilitaBest11(const QString &server, const QString &dispofile, qint16 giornata,
                                     const QString &lettera, const QString &casuale)
{
    QString percorso = dispofile;
    percorso.replace(QStringLiteral("<giornata>"), QString::number(giornata), Qt::CaseInsensitive);
    percorso.replace(QStringLiteral("<database>"), lettera, Qt::CaseInsensitive);
    return QStringLiteral("http://") + server.trimmed() + percorso + QStringLiteral("&casuale=") + casuale;
}

QByteArray ACapoCRLF(const QByteArray &testo)
{
    QByteArray out;
    out.reserve(testo.size() + testo.size() / 16);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char c = testo.at(i);
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < testo.size() && testo.at(i + 1) == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<QByteArray> LeggiFileDisponibilitaBest11(const QString &percorso)
{
    QFile f(percorso);
    if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

EsitoDownloadBest11 ScaricaDisponibilitaBest11(const QString &indirizzo, const QString &percorso,
                                               const std::function<void(int)> &stato, int timeoutSecondi)
{
    EsitoDownloadBest11 e;
    inet::OpzioniHttp opzioni;
    opzioni.timeoutSecondi = timeoutSecondi;
    const inet::RispostaHttp r = inet::HttpGet(indirizzo, opzioni, stato);
    if (!r.ok) {
        e.errore = inet::TestoErroreInternet(r.numeroErrore, r.descrizione);
        return e;
    }
    if (r.corpo.trimmed().isEmpty())
        return e;
    const QByteArray testo = ACapoCRLF(r.corpo);
    if (!contieneGiocatori(testo)) {
        e.errore = QStringLiteral("La risposta del server non contiene la lista delle disponibilità: "
                                  "la lista precedente è stata mantenuta.");
        return e;
    }
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo + "\r\n") < 0 || !f.commit()) {
        e.errore = QStringLiteral("Impossibile scrivere il file ") + QDir::toNativeSeparators(percorso)
                   + QStringLiteral(": ") + f.errorString();
        return e;
    }
    e.scritto = true;
    return e;
}

} // namespace qvr
