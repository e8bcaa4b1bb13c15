#include "engine/match/PenaltyShootout.h"
#include "engine/match/Substitutions.h"
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

const Arrotondamento R;

// A side whose starters take penalties in row order (Rig 1 to 11) with these grades.
FormazioneCalcolo Tiratori(qint32 primo, const QList<double> &voti, std::initializer_list<GiocatoreCalcolo> panchina = {})
{
    FormazioneCalcolo f = Undici(primo, 6, panchina);
    int k = 0;
    for (auto &g : f) {
        if (g.Pos != 0)
            continue;
        g.Rig = static_cast<qint16>(k + 1);
        g.votoMedio = k < voti.size() ? voti[k] : 6;
        ++k;
    }
    return f;
}

struct Serie
{
    std::optional<QString> errore;
    EsitoRigori esito;
    std::array<qint16, 2> gol{2, 2};
};

Serie Tira(const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori, DatiRigori dati = {},
           std::array<QList<qint16>, 2> supplementari = {})
{
    TabellePosti t;
    ProposteLato p;
    SceltaLato s;
    SostituzioniAutomatiche(Competizione(), casa, Casa, t, p, s, R);
    SostituzioniAutomatiche(Competizione(), fuori, Fuori, t, p, s, R);
    dati.nomeCasa = QStringLiteral("Casa ");
    dati.nomeFuori = QStringLiteral("Fuori");
    Serie serie;
    serie.errore = CalcolaRigori(dati, casa, fuori, t, supplementari, serie.gol, serie.esito, nullptr, R);
    return serie;
}

} // namespace

TEST(Rigori, FiveKicksThenSuddenDeath)
{
    // 3-3 after five, then 1-0 in the sixth pair.
    Serie s = Tira(Tiratori(1, {6, 6, 6, 5, 5, 6.5}), Tiratori(101, {6, 7, 6, 5, 5, 5.5}));
    ASSERT_FALSE(s.errore);
    EXPECT_EQ(s.esito.calci[Casa].size(), 6);
    EXPECT_EQ(s.esito.gol, (std::array<qint16, 2>{4, 3}));
    EXPECT_EQ(s.gol, (std::array<qint16, 2>{6, 5}));
    EXPECT_EQ(s.esito.foglio.golCasa, QStringLiteral("4"));
    EXPECT_TRUE(s.esito.foglio.righe[Casa][5].segnato);
    EXPECT_FALSE(s.esito.foglio.righe[Fuori][5].segnato);
    EXPECT_FALSE(s.esito.foglio.spareggioVisibile);

    // 4-2 after five: all five are taken, the rest is cut.
    s = Tira(Tiratori(1, {6, 6, 6, 6, 5}), Tiratori(101, {6, 6, 5, 5, 5}));
    EXPECT_EQ(s.esito.calci[Fuori].size(), 5);
    EXPECT_EQ(s.esito.foglio.righe[Fuori].size(), 5);
    EXPECT_EQ(s.esito.gol, (std::array<qint16, 2>{4, 2}));
}

TEST(Rigori, TakersByPenaltyOrderOfTheStarters)
{
    // Defender 2 (starter 2) kicks first but had no grade: the bench defender who replaced him
    // takes his kick. The row with order 9 is on the bench: kick 9 has no taker.
    FormazioneCalcolo casa = Tiratori(1, {}, {Gioc(30, 2, 1, 7)});
    Per(casa, 2).conVoto = false;
    for (auto &g : casa)
        g.Rig = g.ID == 2 ? 1 : g.ID == 1 ? 2 : g.ID == 9 ? 0 : g.ID == 30 ? 9 : g.Rig;
    Per(casa, 30).votoMedio = 7;
    // Away: midfielder 6 ungraded, no bench: an official reserve takes his place and kick, and
    // scores with an official grade of 6.
    FormazioneCalcolo fuori = Tiratori(101, {});
    Per(fuori, 106).conVoto = false;
    DatiRigori dati;
    dati.votoDUfficio = 6;
    const Serie s = Tira(casa, fuori, dati);
    ASSERT_FALSE(s.errore);
    const auto &calci = s.esito.calci;
    ASSERT_GE(calci[Casa].size(), 5);
    EXPECT_EQ(casa[calci[Casa][0].IndiceRiga - 1].ID, 30);
    EXPECT_DOUBLE_EQ(calci[Casa][0].VotoRigore, 7);
    EXPECT_EQ(calci[Fuori][5].IndiceRiga, -2);
    EXPECT_EQ(calci[Fuori][5].Esito, 1);
    EXPECT_EQ(s.esito.foglio.righe[Fuori][5].etichetta, QStringLiteral("Voto d'ufficio"));
    // Level until kick 9, which home cannot take.
    ASSERT_EQ(calci[Casa].size(), 9);
    EXPECT_EQ(s.esito.gol, (std::array<qint16, 2>{8, 9}));
    EXPECT_EQ(calci[Casa][8].IndiceRiga, -1);
    EXPECT_EQ(s.esito.foglio.righe[Casa][8].etichetta, QStringLiteral("---------------"));
}

TEST(Rigori, AllPlayersTakePenaltiesSortedByOrder)
{
    FormazioneCalcolo casa = Tiratori(1, {}, {Gioc(30, 2, 1, 6), Gioc(31, 3, 2, 6), Gioc(32, 4, 3, 6)});
    // The extra-time players kick first, by their order; the starters keep theirs (1 to 11).
    Per(casa, 30).Rig = 0;
    Per(casa, 31).Rig = 999;
    Per(casa, 32).Rig = 12;
    const QList<qint16> rese{RigaDi(casa, 30), RigaDi(casa, 31), RigaDi(casa, 32)};
    TabellePosti t;
    ProposteLato p;
    SceltaLato s;
    SostituzioniAutomatiche(Competizione(), casa, Casa, t, p, s, R);
    const QList<qint16> rigoristi = RigoristiLato(casa, t.RigheInCampo[Casa], rese, true);
    ASSERT_EQ(rigoristi.size(), 14);
    QList<qint32> ordine;
    for (qint16 r : rigoristi)
        ordine.append(casa[r - 1].ID);
    EXPECT_EQ(ordine, QList<qint32>({30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 32, 31}));

    // The side with fewer takers gets dashed rows up to the other's count.
    DatiRigori dati;
    dati.tuttiRigoristi = true;
    const Serie serie = Tira(casa, Tiratori(101, {}), dati, {rese, {}});
    ASSERT_FALSE(serie.errore);
    // All score: level until the away side runs out of takers at kick 12.
    EXPECT_EQ(serie.esito.calci[Casa].size(), 12);
    EXPECT_EQ(serie.esito.calci[Fuori][11].IndiceRiga, -1);
    EXPECT_EQ(serie.esito.gol, (std::array<qint16, 2>{12, 11}));
}

TEST(Rigori, TooFewTakersIsAnError)
{
    FormazioneCalcolo casa = Tiratori(1, {});
    FormazioneCalcolo fuori = Tiratori(101, {});
    for (auto *f : {&casa, &fuori}) {
        for (auto &g : *f)
            g.conVoto = g.Ruolo <= RuoloD && g.ID % 100 < 5;   // four on the pitch
    }
    DatiRigori dati;
    dati.tuttiRigoristi = true;
    const Serie s = Tira(casa, fuori, dati);
    ASSERT_TRUE(s.errore);
    EXPECT_TRUE(s.errore->contains(QStringLiteral("Casa - Fuori")));
    EXPECT_TRUE(s.errore->contains(QStringLiteral("Usa nuova gestione dei rigoristi")));
    EXPECT_EQ(s.gol, (std::array<qint16, 2>{2, 2}));
}

TEST(Rigori, TieBreaks)
{
    const FormazioneCalcolo casa = Tiratori(1, {});
    const FormazioneCalcolo fuori = Tiratori(101, {});
    DatiRigori dati;
    dati.idLega = 4711;
    dati.idIncontro = 12;

    // Neither option: level, no line.
    Serie s = Tira(casa, fuori, dati);
    EXPECT_EQ(s.esito.gol, (std::array<qint16, 2>{11, 11}));
    EXPECT_FALSE(s.esito.foglio.spareggioVisibile);

    // The better average names the winner and moves no goal; no draw follows.
    dati.totaleSquadraED = true;
    dati.sorteggia = true;
    dati.totaliMedi = {68.5, 66};
    s = Tira(casa, fuori, dati);
    EXPECT_EQ(s.esito.gol, (std::array<qint16, 2>{11, 11}));
    EXPECT_TRUE(s.esito.foglio.spareggioVisibile);
    EXPECT_EQ(s.esito.foglio.spareggio,
              QStringLiteral("La squadra Casa vince grazie al migliore Totale Squadra medio (68,5 contro 66)."));
    dati.totaliMedi = {66, 68.5};
    EXPECT_EQ(Tira(casa, fuori, dati).esito.foglio.spareggio,
              QStringLiteral("La squadra Fuori vince grazie al migliore Totale Squadra medio (68,5 contro 66)."));

    // Equal averages: the draw gives exactly one side a goal, the same one every time.
    dati.totaliMedi = {66, 66};
    s = Tira(casa, fuori, dati);
    const int vincitore = s.esito.gol[Casa] > s.esito.gol[Fuori] ? Casa : Fuori;
    EXPECT_EQ(s.esito.gol[vincitore], 12);
    EXPECT_EQ(s.esito.gol[1 - vincitore], 11);
    EXPECT_EQ(s.esito.foglio.spareggio, QStringLiteral("La squadra %1 vince grazie al sorteggio.")
                                            .arg(vincitore == Casa ? QStringLiteral("Casa") : QStringLiteral("Fuori")));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Tira(casa, fuori, dati).esito.gol, s.esito.gol);
    // The draw follows the league and the match: over many matches both sides win some.
    std::array<int, 2> vinte{};
    for (qint32 id = 1; id <= 40; ++id) {
        dati.idIncontro = id;
        const Serie x = Tira(casa, fuori, dati);
        ++vinte[x.esito.gol[Casa] > x.esito.gol[Fuori] ? Casa : Fuori];
    }
    EXPECT_GT(vinte[Casa], 0);
    EXPECT_GT(vinte[Fuori], 0);
}
