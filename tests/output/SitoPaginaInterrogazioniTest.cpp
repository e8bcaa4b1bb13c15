// The queries page of the site wizard offscreen on the season fixture.
#include "db/site/SiteSettings.h"
#include "output/gui/PaginaInterrogazioniSito.h"
#include "tests/support/Season.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// The file gets one section with CR LF line ends and is named after the query. A failed
// ASSERT_TRUE leaves just this helper, so the test itself runs on with the file missing.
void SalvaQry(const QString &cartella, const QString &nome, const QByteArray &descrizione)
{
    QDir().mkpath(cartella);
    QFile f(cartella + QLatin1Char('/') + nome + QStringLiteral(".qry"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[QueryDef]\r\nDescrizione=" + descrizione + "\r\n");
}

// Gives what the database holds as (ID, name) pairs, the same form Voci gives for the list widget,
// so that the two can be checked against one expected list.
QList<QPair<int, QString>> Pubblicate(LeagueDb &db)
{
    QList<cSitoQuery> lista;
    ListaQuerySito(db, lista);
    QList<QPair<int, QString>> coppie;
    for (const cSitoQuery &q : lista)
        coppie.append({q.ID, q.Nome});
    return coppie;
}

// The ID of an entry travels in its Qt::UserRole data and only the name is its text, so both have
// to be read to tell apart two entries of the same query.
QList<QPair<int, QString>> Voci(const QListWidget &l)
{
    QList<QPair<int, QString>> coppie;
    for (int i = 0; i < l.count(); ++i)
        coppie.append({l.item(i)->data(Qt::UserRole).toInt(), l.item(i)->text()});
    return coppie;
}

} // namespace

TEST(SitoPaginaInterrogazioni, SavedQueriesPublishedWithTheFirstFreeIdAndRemoved)
{
    Season stagione;
    LeagueDb &db = stagione.db();
    const QString dati = stagione.f.cartellaDati.percorso();
    SalvaQry(dati + QStringLiteral("/Query"), QStringLiteral("Liberi"), "Giocatori senza squadra");
    SalvaQry(dati + QStringLiteral("/Query"), QStringLiteral("Migliori"), "Per fantamedia");
    // Published before: IDs 1, 2 and 4; "Sparita" has lost its file, "../Liberi" is no bare name.
    for (const cSitoQuery &q : {cSitoQuery{1, "Liberi"}, cSitoQuery{2, "Sparita"}, cSitoQuery{4, "Migliori"},
                                cSitoQuery{5, "../Query/Liberi"}})
        ASSERT_TRUE(AggiungiSitoQuery(db, q));

    PaginaInterrogazioniSito p(db, stagione.f.ui, dati);
    p.CaricaQueryDisponibili();
    p.CaricaQueryPubblicate();
    ASSERT_EQ(p.cmbQuery->count(), 2);
    EXPECT_EQ(p.cmbQuery->currentText(), QStringLiteral("Liberi"));
    EXPECT_EQ(p.txtDescQuery->toPlainText(), QStringLiteral("Giocatori senza squadra"));
    p.cmbQuery->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to have the description follow.
    emit p.cmbQuery->activated(1);
    EXPECT_EQ(p.txtDescQuery->toPlainText(), QStringLiteral("Per fantamedia"));
    // IDs 2 and 5 are gone from the list and from the database as well: loading the published
    // queries also deletes the entries it cannot use.
    const QList<QPair<int, QString>> attese{{1, "Liberi"}, {4, "Migliori"}};
    EXPECT_EQ(Voci(*p.lstQuery), attese);
    EXPECT_EQ(Pubblicate(db), attese);

    // The first free IDs: 2, then all of the combo as 3 and 5 (one query may be published twice).
    p.btnAddSquadra->click();
    p.btnAddTutte->click();
    const QList<QPair<int, QString>> dopo{{1, "Liberi"}, {4, "Migliori"}, {2, "Migliori"}, {3, "Liberi"}, {5, "Migliori"}};
    EXPECT_EQ(Voci(*p.lstQuery), dopo);
    const QList<QPair<int, QString>> lette = Pubblicate(db);
    // The list shows entries in the order they were added, while the order of the database rows is
    // left open; both sides are sorted so that only their content counts.
    std::vector<QPair<int, QString>> memorizzate(lette.begin(), lette.end());
    std::sort(memorizzate.begin(), memorizzate.end());
    std::vector<QPair<int, QString>> ordinate(dopo.begin(), dopo.end());
    std::sort(ordinate.begin(), ordinate.end());
    EXPECT_EQ(memorizzate, ordinate);

    // Removing without a selection says so and changes nothing; then the selected one; then all.
    p.lstQuery->clearSelection();
    p.btnRimSquadra->click();
    ASSERT_FALSE(stagione.f.ui.boxes().isEmpty());
    EXPECT_EQ(stagione.f.ui.boxes().last().text, QStringLiteral("Selezionare un'interrogazione da rimuovere."));
    EXPECT_EQ(Voci(*p.lstQuery).size(), 5);
    // Row 1 is ID 4. "Migliori" is also published as 2 and 5, so the removal has to go by ID and
    // not by name.
    p.lstQuery->setCurrentRow(1);
    p.btnRimSquadra->click();
    EXPECT_EQ(Voci(*p.lstQuery).size(), 4);
    EXPECT_FALSE(Pubblicate(db).contains(QPair<int, QString>{4, "Migliori"}));
    p.btnRimTutti->click();
    EXPECT_EQ(p.lstQuery->count(), 0);
    EXPECT_TRUE(Pubblicate(db).isEmpty());
}
