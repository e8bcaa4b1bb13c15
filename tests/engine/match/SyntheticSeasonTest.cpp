// The match engine on a season read from plain values (the layout of the shared synthetic
// season), under a new league's default competition with the goalkeeper, defence and midfield
// modifiers on: two matches whose totals and goals were worked out by hand.
#include "engine/match/HeadToHead.h"
#include "tests/support/SyntheticSeason.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// One player of a team: role letter, grade (0 did not play), place ("T" starter, "1".."7" on
// the bench, "" out of the line-up) and his events.
struct Voce
{
    const char *ruolo;
    double voto;
    const char *posto;
    QJsonObject eventi = {};
};

QJsonObject eventi(std::initializer_list<std::pair<const char *, int>> e)
{
    QJsonObject o;
    for (const auto &[k, v] : e)
        o.insert(QLatin1String(k), v);
    return o;
}

// A season of one matchday with the given teams and fixtures, in the file's layout.
QByteArray stagione(const QList<QList<Voce>> &squadre, const QList<std::pair<int, int>> &incontri)
{
    QJsonArray nomi, giocatori, calendario;
    QJsonObject formazioni, statistiche;
    int codice = 0;
    for (int s = 0; s < squadre.size(); ++s) {
        nomi.append(QStringLiteral("Squadra%1").arg(s));
        QJsonArray titolari;
        QList<std::pair<int, int>> panchina;
        QHash<QString, int> perRuolo;
        for (const Voce &v : squadre[s]) {
            ++codice;
            const QString ruolo = QLatin1String(v.ruolo);
            giocatori.append(QJsonObject{{QStringLiteral("code"), codice},
                                         {QStringLiteral("name"), QStringLiteral("S%1-%2%3").arg(s).arg(ruolo).arg(++perRuolo[ruolo])},
                                         {QStringLiteral("role"), ruolo},
                                         {QStringLiteral("team"), s}});
            QJsonObject st = v.eventi;
            st.insert(QStringLiteral("grade"), v.voto);
            statistiche.insert(QString::number(codice), st);
            if (QLatin1String(v.posto) == QLatin1String("T"))
                titolari.append(codice);
            else if (*v.posto)
                panchina.append({QByteArray(v.posto).toInt(), codice});
        }
        std::sort(panchina.begin(), panchina.end());
        QJsonArray riserve;
        for (const auto &[numero, c] : panchina)
            riserve.append(c);
        formazioni.insert(QString::number(s), QJsonObject{{QStringLiteral("formation"), QStringLiteral("4-4-2")},
                                                          {QStringLiteral("starters"), titolari},
                                                          {QStringLiteral("bench"), riserve}});
    }
    for (const auto &[casa, fuori] : incontri)
        calendario.append(QJsonArray{casa, fuori});
    const QJsonObject giornata{{QStringLiteral("matchday"), 1},
                               {QStringLiteral("fixtures"), calendario},
                               {QStringLiteral("lineups"), formazioni},
                               {QStringLiteral("stats"), statistiche}};
    return QJsonDocument(QJsonObject{{QStringLiteral("teams"), nomi},
                                     {QStringLiteral("players"), giocatori},
                                     {QStringLiteral("matchdays"), QJsonArray{giornata}}})
        .toJson(QJsonDocument::Compact);
}

// Every starter graded; a defender's goal and a forward's penalty goal.
const QList<Voce> kSquadraA = {
    {"P", 6.5, "T", eventi({{"conceded", 1}})},
    {"D", 6, "T"}, {"D", 6.5, "T"}, {"D", 6, "T"}, {"D", 7, "T", eventi({{"goals", 1}})},
    {"C", 6, "T"}, {"C", 6, "T"}, {"C", 7, "T"}, {"C", 5.5, "T", eventi({{"yellow", 1}})},
    {"A", 7, "T", eventi({{"goals", 1}})}, {"A", 6.5, "T", eventi({{"pen_scored", 1}})},
    {"P", 6, "1"}, {"D", 6, "2"}, {"D", 6, "3"}, {"C", 6, "4"}, {"C", 6, "5"}, {"A", 6, "6"}, {"A", 6, "7"},
    {"D", 8, ""},
};

// A defender without a grade comes in from the bench (the first graded defender in bench order),
// a forward without a grade and no graded forward on the bench: the official reserve.
const QList<Voce> kSquadraB = {
    {"P", 6, "T"},
    {"D", 6, "T"}, {"D", 0, "T"}, {"D", 5.5, "T"}, {"D", 6, "T"},
    {"C", 6, "T"}, {"C", 6, "T"}, {"C", 6.5, "T"}, {"C", 5, "T"},
    {"A", 6, "T"}, {"A", 0, "T"},
    {"P", 6, "1"}, {"D", 6.5, "2"}, {"D", 5, "3"}, {"C", 6, "4"}, {"C", 0, "5"}, {"A", 0, "6"}, {"A", 0, "7"},
};

// The goalkeeper did not play: the bench goalkeeper, who saved a penalty, comes in and earns
// no goalkeeper modifier.
const QList<Voce> kSquadraC = {
    {"P", 0, "T"},
    {"D", 6, "T"}, {"D", 6, "T"}, {"D", 6, "T"}, {"D", 6, "T"},
    {"C", 6.5, "T", eventi({{"yellow", 1}})}, {"C", 6.5, "T"}, {"C", 6, "T"}, {"C", 6, "T"},
    {"A", 6.5, "T", eventi({{"goals", 1}})}, {"A", 7.5, "T"},
    {"P", 7, "1", eventi({{"pen_saved", 1}, {"conceded", 1}})}, {"D", 6, "2"}, {"D", 6, "3"}, {"C", 6, "4"},
    {"C", 6, "5"}, {"A", 6, "6"}, {"A", 6, "7"},
};

const QList<Voce> kSquadraD = {
    {"P", 6.5, "T", eventi({{"conceded", 2}})},
    {"D", 6.5, "T"}, {"D", 6.5, "T"}, {"D", 6, "T"}, {"D", 7, "T"},
    {"C", 7, "T", eventi({{"goals", 1}})}, {"C", 6.5, "T"}, {"C", 6.5, "T"}, {"C", 6, "T"},
    {"A", 7.5, "T", eventi({{"goals", 1}})}, {"A", 5, "T"},
    {"P", 6, "1"}, {"D", 6, "2"}, {"D", 6, "3"}, {"C", 6, "4"}, {"C", 6, "5"}, {"A", 6, "6"}, {"A", 6, "7"},
};

} // namespace

TEST(SyntheticSeasonTest, TwoMatchesComputedAsByHand)
{
    CompetizioneStandard competizione = CreaCompetizioneStandard();
    QString errore;
    const auto letta = StagioneSintetica::Leggi(stagione({kSquadraA, kSquadraB, kSquadraC, kSquadraD}, {{0, 1}, {2, 3}}),
                                                competizione.regole, &errore);
    ASSERT_TRUE(letta) << errore.toStdString();
    ASSERT_EQ(letta->giornate.size(), 1);
    const StagioneSintetica::Giornata &g = letta->giornate.first();

    struct Atteso
    {
        double totale[2];
        int gol[2];
        double portiere[2];
        double difesa[2];
        double centrocampo[2];
    };
    // A-B: A 76.5 + 2 (home) + 0.5 (goalkeeper 6.5) - 1 (B's defence averages 6.0) + 0 (B's
    // midfield 5.875) = 78 -> 3 goals; B 63.5 (with the bench defender's 6.5 and the official
    // forward's 4) - 2 (A's defence 6.375) - 1 (A's midfield 6.125) = 60.5 -> 0 goals; a lead
    // of 17.5 gives A one more: 4-0.
    // C-D: C 74.5 + 2 + 0 (the goalkeeper saved a penalty) - 3 (D's defence 6.5) - 3 (D's
    // midfield 6.5) = 70.5 -> 1 goal; D 75 + 0.5 - 1 (C's defence 6.0) - 2 (C's midfield 6.25)
    // = 72.5 -> 2 goals; adjacent bands and a gap of 2 lift C level: 2-2.
    const Atteso attesi[] = {
        {{78, 60.5}, {4, 0}, {0.5, 0}, {-1, -2}, {0, -1}},
        {{70.5, 72.5}, {2, 2}, {0, 0.5}, {-3, -1}, {-3, -2}},
    };
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        for (const bool preparate : {false, true}) {
            SCOPED_TRACE(preparate ? "prepared tables" : "raw tables");
            const TabellePronte pronte = PreparaTabelle(competizione.regole, competizione.tabelle, competizione.approssima);
            ParametriScontroDiretto p;
            p.approssima = competizione.approssima;
            p.votoDufficioTS = competizione.regole.VotoDufficioTS;
            p.tuttiRigoristi = competizione.regole.TuttiRigoristi;
            p.regolaPortiereNoRigori = competizione.regole.RegolaPortiereNoRigori;
            p.tabelle = &competizione.tabelle;
            if (preparate)
                p.pronte = &pronte;
            DatiIncontroCalcolo incontro;
            incontro.ID = k + 1;
            std::array<ProposteLato, 2> proposte;
            EsitoScontroDiretto esito;
            const auto [casa, fuori] = g.incontri[k];
            CalcolaScontroDiretto(competizione.regole, g.formazioni[casa], g.formazioni[fuori], incontro, p, proposte,
                                  esito);
            ASSERT_FALSE(esito.errore);
            for (int lato = 0; lato < 2; ++lato) {
                SCOPED_TRACE(lato);
                EXPECT_DOUBLE_EQ(esito.lati[lato].TotaleSquadra, attesi[k].totale[lato]);
                EXPECT_EQ(esito.lati[lato].Gol, attesi[k].gol[lato]);
                EXPECT_DOUBLE_EQ(esito.lati[lato].ModPortiere, attesi[k].portiere[lato]);
                EXPECT_DOUBLE_EQ(esito.lati[lato].ModDifesa, attesi[k].difesa[lato]);
                EXPECT_DOUBLE_EQ(esito.lati[lato].ModCentrocampo, attesi[k].centrocampo[lato]);
                EXPECT_FALSE(esito.scelte[lato].SceltaSostituzioni);
            }
        }
    }
    // B's slots: the bench defender in the fifth slot, the official forward in the eleventh.
    CompetizioneStandard c = CreaCompetizioneStandard();
    ParametriScontroDiretto p;
    p.tabelle = &c.tabelle;
    std::array<ProposteLato, 2> proposte;
    EsitoScontroDiretto esito;
    CalcolaScontroDiretto(c.regole, g.formazioni[0], g.formazioni[1], DatiIncontroCalcolo{}, p, proposte, esito);
    EXPECT_EQ(esito.posti.PostiInCampo[Fuori][5].Stato, PostoRiserva);
    EXPECT_EQ(g.formazioni[1][esito.posti.PostiInCampo[Fuori][5].Riga - 1].voto.valore, 6.5);
    EXPECT_EQ(esito.posti.PostiInCampo[Fuori][11].Stato, PostoUfficioA);
}

TEST(SyntheticSeasonTest, TextWithoutTheLayoutIsRefused)
{
    const cCompetizione regole = CreaCompetizioneStandard().regole;
    for (const QByteArray &testo : {QByteArray("not json"), QByteArray("[]"), QByteArray("{}"),
                                    QByteArray(R"({"teams":["A"],"players":[{"code":1,"name":"x","role":"X","team":0}],)"
                                               R"("matchdays":[]})")}) {
        QString errore;
        EXPECT_FALSE(StagioneSintetica::Leggi(testo, regole, &errore)) << testo.constData();
        EXPECT_FALSE(errore.isEmpty());
    }
}
