/*
 * Turns each team's credits and roster into the figures of the bar and joins them into one line of
 * text. TestoBarra drives the work: it reads all ledger sums and all rosters once, then for each
 * team passes its share through CalcolaFigureSquadra and hands the figures to ParteBarra. The last
 * three functions serve the scrolling and keep no state, so the caller holds the current position
 * and passes it in each time.
 */
#include "league/TeamBar.h"

#include "common/settings/Opzioni.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/core/LeagueDb.h"
#include "db/teams/RecordValues.h"
#include "platform/dao/Dao.h"

#include <QHash>

namespace qvr {

// Outside the auction M is simply the credits left. With free rosters there is no size to fill, so
// mancanti and NG stay 0.
FigureSquadra CalcolaFigureSquadra(const RegoleMercato &r, qint32 tot, const QList<RigaRosa> &rosa, bool inAsta)
{
    FigureSquadra f;
    f.T = tot;
    bool haCosto0 = false;
    std::array<int, 4> presenti{0, 0, 0, 0};
    // Element 0 is a placeholder whose default values must not be counted as a player.
    for (qsizetype i = 1; i < rosa.size(); ++i) {
        if (rosa[i].Ruolo >= 1 && rosa[i].Ruolo <= 4)
            ++presenti[rosa[i].Ruolo - 1];
        haCosto0 = haCosto0 || rosa[i].CostoAcq == 0;
    }
    if (!r.RoseLibere)
        for (int k = 0; k < 4; ++k) {
            // A role over its size goes negative and lowers NG too: 4 held where 3 fit gives -1.
            f.mancanti[size_t(k)] = r.DimensioniRosa[size_t(k)] - presenti[size_t(k)];
            f.NG += f.mancanti[size_t(k)];
        }
    if (!inAsta) {
        f.M = tot;
        return f;
    }
    // The player being bid for needs no reserve, hence NG - 1; a zero-cost player still to be had
    // frees one more place. With 100 credits, NG 5 and a minimum of 1, 4 are held back and M is
    // 96, or 97 with the free player still open.
    const qint64 riservati = (r.UnGiocatoreCosto0 && !haCosto0) ? f.NG - 2 : f.NG - 1;
    // With NG at 0 the reserve is negative and would raise M above the credits left; qMin holds it
    // at tot.
    f.M = SommaLimitata(qMin<qint64>(qint64(tot) - riservati * r.UnitaMinimaCrediti, tot));
    return f;
}

OpzioniBarra OpzioniBarra::Da(const Opzioni &o)
{
    OpzioniBarra b;
    b.Sq = o.BarraSq;
    b.Abbre = o.BarraAbbre;
    b.Pres = o.BarraPres;
    b.Tot = o.BarraTot;
    b.Max = o.BarraMax;
    b.NGioc = o.BarraNGioc;
    b.Ruoli = o.BarraRuoli;
    return b;
}

// Only the team name is shortened, never the president. With Sq, Abbre, Tot, Max, NGioc and Ruoli
// on, a team "Lupi" may read "Lup T:100 M:96 NG:5 <DA> - ".
QString ParteBarra(const OpzioniBarra &o, const QString &nome, const QString &presidente, const FigureSquadra &f,
                   const QString &separatore)
{
    QString nomeMostrato = nome.trimmed();
    if (o.Abbre)
        nomeMostrato = nomeMostrato.left(3);
    QString t;
    if (o.Sq && o.Pres)
        t = nomeMostrato + QStringLiteral(" (") + presidente.trimmed() + u')';
    else if (o.Sq)
        t = nomeMostrato;
    else if (o.Pres)
        t = presidente.trimmed();
    if (o.Tot)
        t += QStringLiteral(" T:") + QString::number(f.T);
    if (o.Max)
        t += QStringLiteral(" M:") + QString::number(f.M);
    if (o.NGioc)
        t += QStringLiteral(" NG:") + QString::number(f.NG);
    if (o.Ruoli) {
        t += QStringLiteral(" <");
        static const char kLettere[] = {'P', 'D', 'C', 'A'};
        for (int k = 0; k < 4; ++k)
            if (f.mancanti[size_t(k)] > 0)
                t += QLatin1Char(kLettere[k]);
        t += u'>';
    }
    return t + separatore;
}

namespace {
namespace THIS_FILE {

// Every team's ledger total, in one read.
QHash<qint32, qint64> SommeBilancio(LeagueDb &db)
{
    // A team without ledger entries has no key here; the caller reads it as 0.
    QHash<qint32, qint64> somme;
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDSquadra, Sum(Crediti) AS Somma FROM EntryInBilancio GROUP BY IDSquadra;"),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        somme.insert(interoRichiesto(rs[0]), nonNullo(rs[1].Value()).toLongLong());
    rs.Close();
    return somme;
}

// Every team's roster as the roster loader gives it (active, neither sold nor injured, with
// the player in the archive at its last matchday), reduced to role and purchase cost, in one
// read; element 0 of each list unused.
QHash<qint32, QList<RigaRosa>> RuoliECosti(LeagueDb &db)
{
    QHash<qint32, QList<RigaRosa>> rose;
    dao::Recordset ultima =
        db.leagueHandle().OpenRecordset(QStringLiteral("SELECT Max(Giornata) FROM GiornataDiA;"), dao::dbOpenForwardOnly);
    // Max over an empty table still returns a row, holding Null, so both the end of the set and
    // Null mean that no matchday exists.
    const dao::Variant giornata = ultima.Eof() ? dao::Variant() : ultima[0].Value();
    ultima.Close();
    if (giornata.isNull())
        return rose;
    // The Serie A team as a sub-select: joined in, it makes the engine scan the archive.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Tesserato.IDSquadra, Tesserato.Ruolo, Tesserato.CostoAcq FROM (Tesserato INNER JOIN "
                       "GiocaIn ON Tesserato.IDGiocatore = GiocaIn.IDGiocatore) INNER JOIN GiocatoreA ON "
                       "GiocatoreA.ID = Tesserato.IDGiocatore WHERE Tesserato.InizioInfortunio=-1 AND "
                       "Tesserato.Venduto=False AND GiocaIn.Giornata=%1 AND GiocaIn.IDSquadra IN (SELECT ID FROM "
                       "SquadraDiA);")
            .arg(giornata.toInt()),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<RigaRosa> &rosa = rose[interoRichiesto(rs[0])];
        // The first player of a team creates its list; the placeholder keeps the players numbered
        // from 1.
        if (rosa.isEmpty())
            rosa << RigaRosa{};
        RigaRosa r;
        r.Ruolo = quint8(interoRichiesto(rs[1]));
        r.CostoAcq = interoRichiesto(rs[2]);
        rosa << r;
    }
    rs.Close();
    return rose;
}

} // namespace THIS_FILE
} // namespace

QString TestoBarra(LeagueDb &db, const RegoleMercato &r, const QList<cFantasquadra> &squadre, bool inAsta,
                   const OpzioniBarra &o)
{
    // Two reads for the whole league rather than a ledger and a roster per team.
    const QHash<qint32, qint64> somme = THIS_FILE::SommeBilancio(db);
    const QHash<qint32, QList<RigaRosa>> rose = THIS_FILE::RuoliECosti(db);
    // Stands in for a team with no player read, so that all its places count as missing.
    const QList<RigaRosa> vuota{RigaRosa{}};
    QString testo;
    for (const cFantasquadra &s : squadre) {
        // Added up in 64 bits, and narrowed only by SommaLimitata.
        const qint64 somma = qint64(r.Base(inAsta)) + s.CreditiBonus + somme.value(s.ID, 0);
        const auto rosa = rose.constFind(s.ID);
        testo += ParteBarra(o, s.Nome, s.Presidente,
                            CalcolaFigureSquadra(r, SommaLimitata(somma), rosa == rose.constEnd() ? vuota : *rosa, inAsta));
    }
    return testo;
}

// "ABCD" from position 3 gives "CDAB". A position outside the text leaves it as it is, so one kept
// from a longer text does no harm.
QString RuotaTesto(const QString &testo, int p)
{
    if (p < 1 || p > testo.size())
        return testo;
    return testo.mid(p - 1) + testo.left(p - 1);
}

// With length 5 the positions run 1, 2, 3, 4 and back to 1; a length of 0 or 1 gives 1.
int AvanzaPosizione(int p, int lunghezza)
{
    ++p;
    return p >= lunghezza ? 1 : p;
}

// Speed 1 gives 500 ms, 10 gives 50 ms, and 0 falls back to 300 ms.
int IntervalloBarra(int velocita)
{
    if (velocita < 1 || velocita > 10)
        velocita = 5;
    return 550 - 50 * velocita;
}

} // namespace qvr
