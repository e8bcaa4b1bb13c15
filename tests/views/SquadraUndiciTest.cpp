// Sorting a roster by weight, the typical eleven and the geometry of the pictures strip.
#include "db/records/cFormazione.h"
#include "db/records/cModulo.h"
#include "db/records/cTesserato.h"
#include "tests/support/TempDir.h"
#include "views/team/FormazioneTipica.h"
#include "views/team/OrdinaRosa.h"
#include "views/team/StrisciaImmagini.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// The entry's ID is the player's plus 1000, so code that mixes the two up gives numbers the tests
// do not expect.
RigaRosa Giocatore(qint32 id, quint8 ruolo)
{
    RigaRosa voce;
    voce.ID = id + 1000;
    voce.IDGiocatore = id;
    voce.Ruolo = ruolo;
    voce.NomeGiocatore = QStringLiteral("G%1").arg(id);
    return voce;
}

// A roster of role counts P, D, C, A; player IDs are ruolo * 100 + n.
QList<RigaRosa> Rosa(std::array<int, 4> quanti)
{
    // Starts with the placeholder that loaded rosters have at element 0. Rosa({1, 2, 0, 0}) is
    // then the placeholder, 101, 201 and 202.
    QList<RigaRosa> rosa{RigaRosa{}};
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int n = 1; n <= quanti[ruolo - 1]; ++n)
            rosa.append(Giocatore(ruolo * 100 + n, quint8(ruolo)));
    return rosa;
}

// Skips the placeholder, so position k here is element k + 1 of the roster and of any list
// parallel to it.
QList<qint32> Ids(const QList<RigaRosa> &rosa)
{
    QList<qint32> ids;
    for (qsizetype k = 1; k < rosa.size(); ++k)
        ids.append(rosa.at(k).IDGiocatore);
    return ids;
}

// One player in a line-up. A pos of 0 is a starter, a positive one a place on the bench, and a
// negative one counts for nothing.
struct Schierato
{
    qint32 id;
    quint8 ruolo;
    qint16 pos;
};

QList<PosizioneFormazione> Formazione(const QList<Schierato> &schierati)
{
    QList<PosizioneFormazione> righe;
    for (const Schierato &s : schierati) {
        PosizioneFormazione riga;
        riga.IDGiocatore = s.id;
        riga.Ruolo = s.ruolo;
        riga.Pos = s.pos;
        righe.append(riga);
    }
    return righe;
}

// The starters of a formation d-c-a drawn from a Rosa() roster: the first players of each role.
QList<PosizioneFormazione> Titolari(int dife, int cent, int atta)
{
    QList<Schierato> s{{101, 1, 0}};
    for (int n = 1; n <= dife; ++n)
        s.append({200 + n, 2, 0});
    for (int n = 1; n <= cent; ++n)
        s.append({300 + n, 3, 0});
    for (int n = 1; n <= atta; ++n)
        s.append({400 + n, 4, 0});
    return Formazione(s);
}

QList<cModulo> Moduli()
{
    // The order matters: when two formations are used equally often, the earlier one here is
    // chosen.
    const int terne[][3] = {{3, 4, 3}, {3, 5, 2}, {4, 3, 3}, {4, 4, 2}, {4, 5, 1}, {5, 3, 2}, {5, 4, 1}};
    QList<cModulo> moduli;
    for (const auto &t : terne)
        moduli.append(cModulo{0, quint8(t[0]), quint8(t[1]), quint8(t[2])});
    return moduli;
}

QList<qint32> IdsPosti(const QList<PostoTipico> &posti)
{
    QList<qint32> ids;
    for (const PostoTipico &p : posti)
        ids.append(p.idGiocatore);
    return ids;
}

} // namespace

TEST(SquadraOrdina, SortsOneRoleByScoreTiesByAscendingId)
{
    // Roles P: 101; D: 201-204; C: 301-302.
    QList<RigaRosa> rosa = Rosa({1, 4, 2, 0});
    // Scores run parallel to the roster, placeholder included: 201 has 1, 202 and 203 have 5, 204
    // has 7. The swap below needs no change here because the two players it moves have the same
    // score.
    QList<qint16> punteggi{0, 9, 1, 5, 5, 7, 3, 8};
    // Put the tied defenders out of ID order first.
    std::swap(rosa[3], rosa[4]);
    OrdinaRuolo(2, rosa, punteggi);
    // Only elements 2 to 5 move, highest score first; the goalkeeper and the midfielders keep
    // their places. The scores travel with their players.
    EXPECT_EQ(Ids(rosa), (QList<qint32>{101, 204, 202, 203, 201, 301, 302}));
    EXPECT_EQ(punteggi, (QList<qint16>{0, 9, 7, 5, 5, 1, 3, 8}));
}

TEST(SquadraOrdina, OneEntryOrAMissingRoleLeaveEverything)
{
    const QList<RigaRosa> originale = Rosa({1, 0, 2, 1});
    // Role 3, the only one with two players, is left out of the loop. Its scores of 1 and 6 are
    // out of order, so any sorting beyond the role asked for would show.
    const QList<qint16> punteggiOriginali{0, 4, 1, 6, 2};
    for (int ruolo : {1, 2, 4}) {
        QList<RigaRosa> rosa = originale;
        QList<qint16> punteggi = punteggiOriginali;
        OrdinaRuolo(ruolo, rosa, punteggi);
        EXPECT_EQ(Ids(rosa), Ids(originale)) << ruolo;
        EXPECT_EQ(punteggi, punteggiOriginali) << ruolo;
    }
}

TEST(SquadraOrdina, EqualScoresEndInIdOrderWhateverTheNameOrder)
{
    QList<RigaRosa> rosa{RigaRosa{}, Giocatore(9, 3), Giocatore(4, 3), Giocatore(7, 3), Giocatore(1, 3)};
    // Five scores for four players, as element 0 needs one too.
    QList<qint16> punteggi(5, 0);
    OrdinaRuolo(3, rosa, punteggi);
    EXPECT_EQ(Ids(rosa), (QList<qint32>{1, 4, 7, 9}));
}

TEST(SquadraTipica, WeightsAndTheFormationUsedMostOften)
{
    // 3-5-2 five times, 4-4-2 five times: 3-5-2 comes first in the list and wins.
    QList<QList<PosizioneFormazione>> formazioni;
    for (int k = 0; k < 5; ++k) {
        // The 4-4-2 is added first in each round, so a choice made by the order of the line-ups
        // would give the wrong formation.
        formazioni.append(Titolari(4, 4, 2));
        formazioni.append(Titolari(3, 5, 2));
    }
    const FormazioneTipica t = CalcolaFormazioneTipica(Rosa({3, 8, 8, 6}), formazioni, Moduli(), {1, 4, 4, 4});
    EXPECT_EQ(t.modulo, (ConteggiRuoli{1, 3, 5, 2}));
    ASSERT_EQ(t.titolari.size(), 11);
    EXPECT_EQ(IdsPosti(t.titolari), (QList<qint32>{101, 201, 202, 203, 301, 302, 303, 304, 305, 401, 402}));
    // Defender 204 started five times (15), 205-208 never.
    EXPECT_EQ(t.panchina.at(1).idGiocatore, 204);
}

TEST(SquadraTipica, StartsWeighThreeBenchPlacesOne)
{
    // Midfielder 302 starts 4 and sits twice on the bench (14); 303 starts 5 (15); a negative
    // place gives nothing.
    QList<QList<PosizioneFormazione>> formazioni;
    for (int k = 0; k < 4; ++k)
        formazioni.append(Formazione({{302, 3, 0}, {303, 3, 0}}));
    formazioni.append(Formazione({{303, 3, 0}, {302, 3, 1}, {301, 3, -1}}));
    formazioni.append(Formazione({{302, 3, 2}, {301, 3, -1}}));
    const FormazioneTipica t = CalcolaFormazioneTipica(Rosa({1, 4, 4, 2}), formazioni, Moduli(), {1, 4, 4, 4});
    // Two starters match no formation, so the default 4-4-2 applies and the midfielders are the
    // four places after one goalkeeper and four defenders. 301 and 304 both weigh 0, and the lower
    // ID goes first.
    EXPECT_EQ(IdsPosti(t.titolari).mid(5, 4), (QList<qint32>{303, 302, 301, 304}));
    // The weights follow the sorted roster t.rosa, not the one passed in, and the 1 makes up for
    // the placeholder that Ids() leaves out.
    EXPECT_EQ(t.pesi.at(Ids(t.rosa).indexOf(303) + 1), 15);
    EXPECT_EQ(t.pesi.at(Ids(t.rosa).indexOf(302) + 1), 14);
    EXPECT_EQ(t.pesi.at(Ids(t.rosa).indexOf(301) + 1), 0);
}

TEST(SquadraTipica, LineupsMatchingNoFormationCountForNoneButTheirWeightsDo)
{
    struct Caso
    {
        const char *nome;
        QList<QList<PosizioneFormazione>> formazioni;
    };
    // A goalkeeper with 3, 4 and 2 makes ten, which matches none of the formations. In all three
    // cases the result falls back on 4-4-2.
    const Caso casi[] = {
        {"no matches", {}},
        {"empty line-ups", {Formazione({}), Formazione({})}},
        {"ten starters", {Titolari(3, 4, 2), Titolari(3, 4, 2)}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const FormazioneTipica t = CalcolaFormazioneTipica(Rosa({2, 6, 6, 4}), c.formazioni, Moduli(), {1, 4, 4, 4});
        EXPECT_EQ(t.modulo, (ConteggiRuoli{1, 4, 4, 2}));
        EXPECT_EQ(t.titolari.size(), 11);
    }
    const FormazioneTipica dieci =
        CalcolaFormazioneTipica(Rosa({2, 6, 6, 4}), {Titolari(3, 4, 2)}, Moduli(), {1, 4, 4, 4});
    // The single start still gives 402 its 3 points, though the line-up had no say in the
    // formation.
    EXPECT_EQ(dieci.pesi.at(Ids(dieci.rosa).indexOf(402) + 1), 3);
}

TEST(SquadraTipica, ReservesAndShortRoles)
{
    // Six forwards, 2 starters: forwards 3 to 6 are the reserves with a count of 4 or 5; a
    // reserve count of 0 for goalkeepers still lists one.
    for (qint16 riserveA : {qint16(4), qint16(5)}) {
        const FormazioneTipica t = CalcolaFormazioneTipica(Rosa({2, 4, 4, 6}), {}, Moduli(), {0, 0, 0, riserveA});
        // Counts of 0 are replaced: by 1 for goalkeepers and by 4 for defenders and midfielders.
        // With four players in each of those two roles all of them start, so none is on the bench.
        EXPECT_EQ(t.riserve, (ConteggiRuoli{1, 4, 4, riserveA}));
        // Asking for five reserve forwards still lists four, since no empty places are added to
        // the bench.
        EXPECT_EQ(IdsPosti(t.panchina), (QList<qint32>{102, 403, 404, 405, 406}));
    }

    // Two defenders for four places: places 4 and 5 stay empty so place n is still row n.
    const FormazioneTipica corta = CalcolaFormazioneTipica(Rosa({1, 2, 4, 2}), {}, Moduli(), {1, 4, 4, 4});
    ASSERT_EQ(corta.titolari.size(), 11);
    EXPECT_EQ(IdsPosti(corta.titolari), (QList<qint32>{101, 201, 202, -1, -1, 301, 302, 303, 304, 401, 402}));
    // An empty place has no player but keeps its role.
    EXPECT_EQ(corta.titolari.at(3).ruolo, 2);
    EXPECT_TRUE(corta.panchina.isEmpty());

    const FormazioneTipica vuota = CalcolaFormazioneTipica({RigaRosa{}}, {}, Moduli(), {1, 4, 4, 4});
    // With nobody in the roster there are no places at all, unlike a short role, whose missing
    // places are kept with -1.
    EXPECT_TRUE(vuota.titolari.isEmpty());
}

TEST(SquadraTipica, ProgressRunsFrom50To80InsideARefresh)
{
    // The fields are step, number of steps, inside a refresh or not, and the expected value.
    // Inside, 1 of 4 is 50 + 30 / 4 = 57.5, shown as 58. Halves go to the even number: 12.5 gives
    // 12 and 37.5 gives 38.
    const int casi[][4] = {{1, 4, 1, 58}, {4, 4, 1, 80}, {1, 4, 0, 25}, {4, 4, 0, 100}, {1, 8, 0, 12}, {3, 8, 0, 38}};
    for (const auto &c : casi)
        EXPECT_EQ(AvanzamentoTipica(c[0], c[1], c[2] != 0), c[3]) << c[0] << "/" << c[1];
}

TEST(SquadraStriscia, SlotsWidthAndArrows)
{
    EXPECT_EQ(SinistraSlot(1, 0), 0);
    // Slots count from 1 and start 3102 apart, so the third is at 2 * 3102. The second argument is
    // added: 3102 + 2760 = 5862 for slot 2.
    EXPECT_EQ(SinistraSlot(3, 0), 6204);
    EXPECT_EQ(SinistraSlot(2, 2760), 5862);
    for (int k : {1, 2, 5})
        EXPECT_EQ(LarghezzaStriscia(k), (k - 1) * 3102 + 3092);
    // With no pictures the formula would give -10, so a small fixed width is used.
    EXPECT_EQ(LarghezzaStriscia(0), 20);

    struct Caso
    {
        int slot, totale;
        bool indietro, avanti;
    };
    // Back needs a slot before the current one and forward a slot after it; a single picture has
    // neither.
    const Caso casi[] = {{1, 1, false, false}, {1, 2, false, true}, {2, 2, true, false}, {2, 3, true, true}};
    for (const Caso &c : casi) {
        const FrecceSlot f = StatoFrecce(c.slot, c.totale);
        EXPECT_EQ(f.indietro, c.indietro) << c.slot << "/" << c.totale;
        EXPECT_EQ(f.avanti, c.avanti) << c.slot << "/" << c.totale;
    }
}

TEST(SquadraStriscia, PicturesFitTheFrameAndTheBarCoversLongStrips)
{
    const QSizeF cornice(3000, 2000);
    // The picture is scaled by one factor until it touches the frame and is then centred: 600 by
    // 200 grows five times to 3000 by 1000, leaving 500 above and below. Small pictures are
    // enlarged too.
    EXPECT_EQ(RettangoloAdattato({600, 200}, cornice), QRectF(0, 500, 3000, 1000));
    EXPECT_EQ(RettangoloAdattato({100, 200}, cornice), QRectF(1000, 0, 1000, 2000));
    EXPECT_EQ(RettangoloAdattato({30, 20}, cornice), QRectF(0, 0, 3000, 2000));
    // An empty picture has no ratio to scale by and gives a null rectangle.
    EXPECT_TRUE(RettangoloAdattato({0, 0}, cornice).isNull());

    // Two slots take 6194, less than the 6432 in view, so there is nothing to scroll.
    EXPECT_FALSE(CalcolaBarra(LarghezzaStriscia(2), 6432).visibile);
    const BarraStriscia lunga = CalcolaBarra(LarghezzaStriscia(20), 6432);
    EXPECT_TRUE(lunga.visibile);
    // The bar's maximum is the part of the strip that does not fit: 62030 - 6432 = 55598, more
    // than a signed 16-bit number can hold.
    EXPECT_EQ(lunga.massimo, 19 * 3102 + 3092 - 6432);
    EXPECT_GT(lunga.massimo, 32767);
}

TEST(SquadraStriscia, SourceFileCountsOnlyWhenUnchanged)
{
    TempDir dir;
    const QByteArray contenuto("not really a picture");
    const QString file = dir.write(QStringLiteral("curva.png"), contenuto);
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(contenuto, QCryptographicHash::Md5).toHex());

    // Digests are compared without regard to case or to blanks at the end.
    EXPECT_TRUE(StessoMD5(md5.toUpper() + QStringLiteral("  "), md5));
    EXPECT_TRUE(FileOriginaleUtilizzabile(file, contenuto.size(), md5.toUpper()));
    // Size and digest must both agree: one byte too many is enough to refuse the file, even with
    // the right digest.
    EXPECT_FALSE(FileOriginaleUtilizzabile(file, contenuto.size() + 1, md5));
    EXPECT_FALSE(FileOriginaleUtilizzabile(file, contenuto.size(), QString(32, u'0')));
    // A folder is not accepted in place of a file, nor is a path where nothing exists.
    EXPECT_FALSE(FileOriginaleUtilizzabile(dir.path(), 0, md5));
    EXPECT_FALSE(FileOriginaleUtilizzabile(dir.file(QStringLiteral("manca.png")), contenuto.size(), md5));

    EXPECT_EQ(DescrizioneImmagine(QStringLiteral("Atletico"), QStringLiteral("Curva Sud")),
              QStringLiteral("Atletico: Curva Sud"));
}

} // namespace qvr::test
