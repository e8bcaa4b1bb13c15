/*
 * Builds a league on disk through the program's own creation and opening code, then hands it to
 * the test open. openLeague creates the files when they are missing, rebuilds the league list,
 * opens the league by name and, only for files it has just created, adds the competitions asked
 * for. Failures are recorded as gtest expectations that carry the texts the scripted ui collected,
 * and the work goes on after them.
 */
#include "tests/support/LeagueFactory.h"

#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/NewLeague.h"
#include "db/opening/upgrade/SchemaUpgrade.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"
#include "tests/support/CompetizioneDiProva.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {

QString TestLeague::fileLega() const
{
    // The defaults give "Lega di prova-1-2006.qvr".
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
    // The four roles add up to a roster of 25 players (3 + 8 + 8 + 6).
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

namespace {

// The competitions of a league just created, through the settings storage.
void aggiungiCompetizioni(LeagueDb &db, const QStringList &nomi)
{
    for (const QString &nome : nomi) {
        cCompetizione c = competizioneDiProva(nome);
        // Compared by name, so the names in the list should differ: a repeat of the first would be
        // marked as default too.
        c.Predefinita = nome == nomi.first();
        AggiungiCompetizione(db, c);
        const auto fasce = [&](TabellaFasce tabella, double primo, double passo) {
            for (int k = 1; k <= 10; ++k) {
                // Both ends of a band hold the same value and k is what it yields. For Gol the
                // thresholds run 66, 72, up to 120 for 10; for GolSupple 18, 21, up to 45.
                cFascia fascia{0, primo + (k - 1) * passo, primo + (k - 1) * passo, double(k)};
                AggiungiFascia(db, fascia);
                // Comes after AggiungiFascia because the link needs the band's ID, which is 0
                // until the band is stored.
                AggiungiLegameFascia(db, tabella, c.ID, fascia.ID);
            }
        };
        fasce(TabellaFasce::Gol, 66, 6);
        fasce(TabellaFasce::GolSupple, 18, 3);
        static const int moduli[][3] = {{3, 4, 3}, {3, 5, 2}, {4, 3, 3}, {4, 4, 2}, {4, 5, 1}, {5, 3, 2}, {5, 4, 1}};
        for (const auto &m : moduli) {
            cModulo modulo;
            CercaModulo(db, modulo, qint16(m[0]), qint16(m[1]), qint16(m[2]));
            AggiungiModuloAmmesso(db, {c.ID, modulo.ID, 0, 0});
        }
    }
}

} // namespace

LeagueFactory::LeagueFactory()
    : cartellaDati(folder.path())
    , db(engine, cartellaDati, opzioni, ui)
{
    // Runs at each later opening, not here. It captures this, so the factory has to stay where it
    // was built for as long as db is used.
    db.servizi().CaricaCompetizionePredefinita = [this] { competizioni.CaricaCompetizionePredefinita(); };
    CollegaAggiornamentiSchema(db);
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
    EXPECT_TRUE(CreaNuovaLega(db, lega.fileLega(), lega.fileArchivio(), lega.impostazioni(), squadre))
        << ui.texts().join(u'\n').toStdString();
    return QStringLiteral("data\\") + lega.fileLega();
}

LeagueDb &LeagueFactory::openLeague(const TestLeague &lega)
{
    const QString file = QStringLiteral("data\\") + lega.fileLega();
    // Read before createLeague, which makes the file. On a league that already exists,
    // lega.competizioni is ignored.
    const bool nuova = !QFileInfo::exists(dataFile(lega.fileLega()));
    if (nuova)
        createLeague(lega);
    // The league is opened by its name in the list, so the list has to be rebuilt first to include
    // a file just created.
    db.CaricaElencoLeghe();
    ApriLegaPerNome(db, file);
    EXPECT_TRUE(db.legaAperta()) << ui.texts().join(u'\n').toStdString();
    if (nuova && !lega.competizioni.isEmpty()) {
        aggiungiCompetizioni(db, lega.competizioni);
        // As the main window does after a command that creates competitions.
        competizioni.CaricaCompetizionePredefinita();
        EXPECT_EQ(ui.texts(), QStringList());
    }
    return db;
}

} // namespace qvr::test
