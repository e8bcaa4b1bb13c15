#include "tests/support/LeagueFactory.h"

#include "db/records/cFantasquadra.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {

QString TestLeague::fileLega() const
{
    return nome + u'-' + QString::number(stagione) + u'-' + QString::number(annoArchivio) + QStringLiteral(".qvr");
}

QString TestLeague::fileArchivio() const
{
    return QStringLiteral("ArchivioA") + QString::number(annoArchivio) + nomeArchivio + QStringLiteral(".qva");
}

cLega TestLeague::impostazioni() const
{
    cLega l;
    l.Nome = nome;
    l.Stagione = stagione;
    l.AnnoArchivio = annoArchivio;
    l.nomearchivio = nomeArchivio;
    l.Versione = 8;
    l.GiocatoriInRosaP = 3;
    l.GiocatoriInRosaD = 8;
    l.GiocatoriInRosaC = 8;
    l.GiocatoriInRosaA = 6;
    l.NumeroSquadre = quint8(squadre.size());
    l.MaxExtracomunitari = -1;
    l.CostoPrestitoP = 3;
    l.CostoPrestitoD = 3;
    l.CostoPrestitoC = 5;
    l.CostoPrestitoA = 10;
    l.PercentualeRecupero = 50;
    l.PercentualeRecuperoTutti = 50;
    l.PercentualeRecuperoEstero = 50;
    l.PercentualeRecuperoEliminata = 50;
    l.CreditiIniziali = 250;
    l.CreditiTotali = 250;
    l.UnitaMinimaCrediti = 1;
    l.VincoloData = QDate(1900, 1, 1);
    return l;
}

LeagueFactory::LeagueFactory()
    : cartellaDati(folder.path())
    , db(engine, cartellaDati, opzioni, ui)
{
    db.servizi().CaricaCompetizionePredefinita = [this] { competizioni.CaricaCompetizionePredefinita(); };
}

QString LeagueFactory::dataFile(const QString &name) const
{
    return cartellaDati.file(QStringLiteral("DATA/") + name);
}

QString LeagueFactory::createLeague(const TestLeague &lega)
{
    QList<cFantasquadra> squadre;
    for (const QString &nome : lega.squadre) {
        cFantasquadra s;
        s.Nome = nome;
        s.Presidente = QStringLiteral("Presidente ") + nome;
        squadre << s;
    }
    EXPECT_TRUE(db.CreaNuovaLega(lega.fileLega(), lega.fileArchivio(), lega.impostazioni(), squadre))
        << ui.texts().join(u'\n').toStdString();
    return QStringLiteral("data\\") + lega.fileLega();
}

LeagueDb &LeagueFactory::openLeague(const TestLeague &lega)
{
    const QString file = QStringLiteral("data\\") + lega.fileLega();
    if (!QFileInfo::exists(dataFile(lega.fileLega())))
        createLeague(lega);
    db.CaricaElencoLeghe();
    db.ApriLegaPerNome(file);
    EXPECT_TRUE(db.legaAperta()) << ui.texts().join(u'\n').toStdString();
    return db;
}

} // namespace qvr::test
