// The index the automatic substitutions read a side through, against the plain walks over the
// rows that the other calculations use: line-ups of every size (past 64 and 255 rows too) with
// odd values among them (roles outside 1-4, places below -1, equal and unordered bench numbers,
// manual substitutions).
#include "engine/match/SideIndex.h"
#include "engine/match/Substitutions.h"
#include "MatchTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace qvr;
using namespace qvr::test;

namespace {

// Builds a line-up row by row from a fixed sequence of draws. An added or moved draw changes every
// row after it, and so all later cases.
FormazioneCalcolo formazioneACaso(std::mt19937 &caso, int righe)
{
    std::uniform_int_distribution<int> cento(0, 99);
    FormazioneCalcolo f;
    for (int i = 0; i < righe; ++i) {
        const int r = cento(caso);
        // Three draws in a hundred give a role outside 1-4 (0, 5 or 9); the rest spread over the
        // four, as 7 gives 1 + 7 % 4 = 4.
        const int ruolo = r < 3 ? (r == 0 ? 0 : r == 1 ? 5 : 9) : 1 + r % 4;
        const int p = cento(caso);
        // Starter for 0-39, -1 for 40-64, bench numbers 1 to 9 for 65-94, and -2 to -4 for the
        // last five. Bench numbers repeat: 65 and 74 both give 3.
        const int pos = p < 40 ? 0 : p < 65 ? -1 : p < 95 ? 1 + p % 9 : -2 - p % 3;
        GiocatoreCalcolo g = Gioc(i + 1, ruolo, pos, cento(caso) < 85 ? 6 : -1);
        if (cento(caso) < 2)
            g.Manuale = cento(caso) < 50 ? -1 : i;
        f.append(g);
    }
    return f;
}

} // namespace

TEST(IndiceRighe, AgreesWithThePlainWalksOverTheRows)
{
    // A fixed seed, so that a failing case comes back on the next run.
    std::mt19937 caso(20261218);
    // Size 25 is listed three times to get 600 cases instead of 200.
    for (const int righe : {0, 1, 5, 18, 25, 25, 25, 40, 64, 70, 300}) {
        for (int prova = 0; prova < 200; ++prova) {
            const FormazioneCalcolo f = formazioneACaso(caso, righe);
            const IndiceRighe indice(f);
            SCOPED_TRACE(testing::Message() << righe << " rows, case " << prova);
            ASSERT_EQ(indice.manuale, VerificaFormazioneManuale(f));
            // Rows with roles 0, 5 and 9 must not turn up in any of these lists.
            for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
                QList<qint16> titolari;
                QList<int> senzaVoto;
                int graduatiInPanchina = 0;
                for (int i = 0; i < f.size(); ++i) {
                    if (f[i].Ruolo != ruolo)
                        continue;
                    if (f[i].Pos == 0)
                        titolari.append(qint16(i));
                    // Numbered from 1, unlike titolari, because mancante answers 0 for no row.
                    if (f[i].Pos == 0 && !f[i].conVoto)
                        senzaVoto.append(i + 1);
                    // Only 0 and -1 are off the bench: a graded player at -2 or below counts as a
                    // reserve.
                    graduatiInPanchina += f[i].Pos != 0 && f[i].Pos != -1 && f[i].conVoto;
                }
                QList<qint16> righeTitolari;
                for (const VoceIndice &v : indice.titolari(ruolo)) {
                    righeTitolari.append(qint16(v.riga()));
                    ASSERT_EQ(v.ruolo(), ruolo);
                    ASSERT_EQ(v.posizione(), 0);
                    ASSERT_EQ(v.graduato(), f[v.riga()].conVoto) << v.riga();
                }
                // Compares the order too, not just which rows are there.
                ASSERT_EQ(righeTitolari, titolari) << ruolo;
                for (const VoceIndice &v : indice.panchina(ruolo)) {
                    ASSERT_EQ(v.ruolo(), ruolo);
                    ASSERT_EQ(v.posizione(), f[v.riga()].Pos) << v.riga();
                    ASSERT_TRUE(v.graduato()) << v.riga();
                }
                ASSERT_EQ(indice.mancanti[ruolo], senzaVoto.size()) << ruolo;
                // Goes one past the end: with rows 3 and 8 ungraded, k = 0, 1, 2 must give 3, 8,
                // 0.
                for (int k = 0; k <= senzaVoto.size(); ++k)
                    ASSERT_EQ(indice.mancante(ruolo, k), k < senzaVoto.size() ? senzaVoto[k] : 0) << ruolo << " " << k;
                ASSERT_EQ(indice.graduatiInPanchina[ruolo], graduatiInPanchina) << ruolo;
                ASSERT_EQ(indice.primaRiserva(ruolo), CercaPrimaRiservaConVoto(f, ruolo)) << ruolo;
                // Reserves are counted from 1, and the extra step asks for one more than the bench
                // holds.
                for (int n = 1; n <= int(indice.panchina(ruolo).size()) + 1; ++n)
                    ASSERT_EQ(indice.riserva(ruolo, n), CercaRiservaConVoto(f, ruolo, n)) << ruolo << " " << n;
                // The plain walk finds nobody further either, so the index has not dropped a
                // graded reserve.
                ASSERT_EQ(CercaRiservaConVoto(f, ruolo, int(indice.panchina(ruolo).size()) + 1), 0) << ruolo;
            }
        }
    }
}
