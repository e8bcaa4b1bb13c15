#include "tests/fuzz/ContestoFuzz.h"

#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/NewLeague.h"
#include "db/opening/upgrade/SchemaUpgrade.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "league/DefaultRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace qvr::fuzz {

ContestoFuzz::ContestoFuzz()
    : cartella(QDir::tempPath() + QStringLiteral("/qvr-fuzz-XXXXXX"))
    , cartellaDati(cartella.path())
    , db(engine, cartellaDati, opzioni, ui)
{
    if (!cartella.isValid())
        std::abort();
    db.servizi().CaricaCompetizionePredefinita = [this] { competizioni.CaricaCompetizionePredefinita(); };
    CollegaAggiornamentiSchema(db);
}

void ContestoFuzz::creaLega()
{
    // The settings a new league gets from the league window, on the archive of 2006.
    cLega l;
    CreaLegaDefault(l, QDate(2006, 9, 1));
    l.Nome = QStringLiteral("Fuzz");
    l.Stagione = 1;
    l.AnnoArchivio = 2006;
    l.nomearchivio = QStringLiteral("Standard");
    l.NumeroSquadre = 4;
    QList<cFantasquadra> squadre;
    for (const char *nome : {"Aquile", "Briganti", "Corsari", "Delfini"}) {
        cFantasquadra s;
        s.Nome = QString::fromLatin1(nome);
        s.Presidente = QStringLiteral("Presidente ") + s.Nome;
        squadre << s;
    }
    if (!CreaNuovaLega(db, kFileLega, kFileArchivio, l, squadre)) {
        std::fprintf(stderr, "The league was not made: %s\n", qPrintable(ui.texts().join(u'\n')));
        std::abort();
    }
}

void ContestoFuzz::apriLega()
{
    db.CaricaElencoLeghe();
    ApriLegaPerNome(db, QStringLiteral("data\\") + kFileLega);
    if (!db.legaAperta()) {
        std::fprintf(stderr, "The league did not open: %s\n", qPrintable(ui.texts().join(u'\n')));
        std::abort();
    }
}

QString ContestoFuzz::fileData(const QString &nome) const
{
    return cartellaDati.file(QStringLiteral("DATA/") + nome);
}

void ScriviFile(const QString &percorso, const QByteArray &dati)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
        std::abort();
}

QByteArray LeggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Ingresso(const uint8_t *dati, size_t dimensione)
{
    return QByteArray(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
}

QString CartellaSemiDaFare()
{
    const QString semi = qEnvironmentVariable("QVR_FUZZ_SEMI");
    if (semi.isEmpty() || !QDir(semi).isEmpty())
        return {};
    QDir().mkpath(semi);
    return semi;
}

} // namespace qvr::fuzz
