/*
 * Adds the season's three custom fields to an open league, then values for the first three teams,
 * through two small helpers that turn a failed insertion into a non-fatal test failure.
 */
#include "tests/support/SeasonCampi.h"

#include "db/core/LeagueDb.h"
#include "db/records/cCampo.h"
#include "db/site/CustomFields.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

qint32 campo(LeagueDb &db, const QString &nome, qint16 tipo, qint16 ordine)
{
    cCampo c;
    c.Nome = nome;
    c.Tipo = tipo;
    c.Ordine = ordine;
    // Type 0 is published: the stadium and the motto are, the regulations, of type 1, are not.
    c.Pubblica = tipo == 0;
    EXPECT_TRUE(AggiungiCampo(db, c));
    return c.ID;
}

void valore(LeagueDb &db, qint32 idCampo, qint32 idSquadra, const QString &testo)
{
    cCampoValore v;
    v.IDCampo = idCampo;
    v.IDSquadra = idSquadra;
    v.Valore = testo;
    EXPECT_TRUE(AggiungiCampoValore(db, v));
}

} // namespace

QString CampiStagione::mottoLungo()
{
    QString motto;
    // Each round adds exactly 10 characters, as i % 10 stays one digit, so 30 rounds reach 300;
    // the final cut guards the length should the phrase change.
    for (int i = 0; motto.size() < 300; ++i)
        motto += QStringLiteral("Avanti %1! ").arg(i % 10);
    return motto.left(300);
}

void CampiStagione::riempi(LeagueDb &db, const QList<qint32> &squadre)
{
    ASSERT_GE(squadre.size(), 3);
    const qint32 stadio = campo(db, kStadio, 0, 1);
    const qint32 motto = campo(db, kMotto, 0, 2);
    campo(db, kRegolamento, 1, 3);
    valore(db, stadio, squadre[0], QStringLiteral("Stadio Comunale"));
    valore(db, motto, squadre[0], QStringLiteral("Mai mollare//**CRLF**//fino alla fine"));
    valore(db, stadio, squadre[1], QStringLiteral("Campo di periferia"));
    valore(db, motto, squadre[2], mottoLungo());
}

} // namespace qvr::test
