#include "db/records/cFormazione.h"
#include "output/PrintSubstitutes.h"
#include "platform/grid/PageLayout.h"
#include "tests/output/PrintTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;
using namespace qvr::test;

namespace {

constexpr int H = 30;

// A side's line-up: element 0 empty, then the rows.
struct Formazione
{
    QList<RigaFormazioneConPunteggio> righe{RigaFormazioneConPunteggio{}};
    PostiLato posti{};

    int aggiungi(const QString &nome, quint8 ruolo, qint16 pos, double voto = 6, bool ammonito = false, quint8 gol = 0)
    {
        RigaFormazioneConPunteggio r;
        r.Nome = nome;
        r.Ruolo = ruolo;
        r.Pos = pos;
        r.IDSquadraDiA = 7;
        r.Voto1 = voto;
        r.Amm = ammonito;
        r.GolFatti1 = gol;
        righe.append(r);
        return int(righe.size()) - 1;
    }
};

// Eleven starters in the eleven places (a 4-4-2), a bench at the positions given, and
// `tribuna` players in the stand.
Formazione formazione(QList<qint16> panchina, int tribuna = 0)
{
    Formazione f;
    static const quint8 ruoli[11] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
    for (int i = 0; i < 11; ++i) {
        const int r = f.aggiungi(QStringLiteral("Titolare%1").arg(i + 1), ruoli[i], 0);
        f.posti[size_t(i + 1)].Riga = qint16(r);
    }
    static const quint8 ruoliPanchina[7] = {1, 2, 2, 3, 3, 4, 4};
    for (qint16 p : panchina)
        f.aggiungi(QStringLiteral("Panchina%1").arg(p), ruoliPanchina[(p - 1) % 7], p);
    for (int t = 1; t <= tribuna; ++t)
        f.aggiungi(QStringLiteral("Tribuna%1").arg(t), quint8(1 + t % 4), -1);
    return f;
}

int riga(const Formazione &f, const QString &nome)
{
    for (int i = 1; i < f.righe.size(); ++i)
        if (f.righe[i].Nome == nome)
            return i;
    return 0;
}

class SubstitutesPrint : public ::testing::Test
{
protected:
    SubstitutesPrint()
    {
        PuntiAzione punti;
        punti[14] = 0.3;  // a midfielder's goal
        punti[28] = -0.5; // a booking
        contesto.puntiCompetizione = [punti](qint32) { return punti; };
        regole.usaQuot1 = true;
        regole.usaTabellino = 1;
        regole.giornataDiA = 5;
        preparaFoglio(sheet, 13, H - 1);
    }

    int stampa(const Formazione &f, int modo, int lato = 0)
    {
        return StampaSostituzioni(contesto, sheet, H, lato, f.righe, regole, f.posti, modo);
    }

    // Marker and name of the sheet rows from H + 1 to `fine` - 2.
    QStringList elenco(int fine, int c = 2) const
    {
        QStringList t;
        for (int r = H + 1; r <= fine - 2; ++r)
            t.append(sheet.GetText(c, r) + u' ' + sheet.GetText(c + 1, r));
        return t;
    }

    ContestoVoti contesto;
    RegoleVotoStampa regole;
    Grid sheet;
};

} // namespace

TEST_F(SubstitutesPrint, NoSubstitutionsListsTheBenchInBenchOrder)
{
    const Formazione f = formazione({3, 1, 2, 7, 4, 6, 5}, 2);
    const int fine = stampa(f, SostituitiEPanchina);
    EXPECT_EQ(fine, H + 9);
    EXPECT_EQ(sheet.GetText(3, H), QStringLiteral("Sostituiti e panchina"));
    EXPECT_EQ(fmt(sheet, 3, H).fontSize, 10);
    EXPECT_TRUE(fmt(sheet, 3, H).bold);
    EXPECT_EQ(elenco(fine), (QStringList{"P Panchina1", "D Panchina2", "D Panchina3", "C Panchina4", "C Panchina5",
                                         "A Panchina6", "A Panchina7"}));
    EXPECT_EQ(fmt(sheet, 3, H + 1).fore, colour::Navy);
    EXPECT_EQ(fmt(sheet, 2, H + 1).fore, colour::Olive);
    EXPECT_EQ(fmt(sheet, 2, H + 7).fore, colour::Navy);
    EXPECT_EQ(linea(sheet, 2, H, SideBottom), -1); // the heading has no lines
    EXPECT_EQ(linea(sheet, 2, H + 1, SideTop), colour::Black);
    EXPECT_EQ(linea(sheet, 5, H + 1, SideBottom), colour::Black);
    EXPECT_EQ(linea(sheet, 4, H + 1, SideLeft), colour::Black);
    EXPECT_EQ(linea(sheet, 3, H + 1, SideLeft), -1);
    EXPECT_EQ(linea(sheet, 6, H + 1, SideRight), colour::Black);
}

TEST_F(SubstitutesPrint, SubstitutedStartersThenTheBenchRenumbered)
{
    Formazione f = formazione({1, 2, 3, 4, 5, 6, 7}, 3);
    // The bench players at 2 and 5 took the places of the 3rd and 7th starters.
    f.posti[3].Riga = qint16(riga(f, QStringLiteral("Panchina2")));
    f.posti[7].Riga = qint16(riga(f, QStringLiteral("Panchina5")));
    const QStringList panchina{"P Panchina1", "D Panchina3", "C Panchina4", "A Panchina6", "A Panchina7"};

    int fine = stampa(f, SostituitiEPanchina);
    EXPECT_EQ(fine, H + 9);
    EXPECT_EQ(elenco(fine), QStringList({"Ds Titolare3", "Cs Titolare7"}) + panchina);
    EXPECT_EQ(fmt(sheet, 3, H + 1).fore, colour::Black);

    fine = stampa(f, SostituitiPanchinaETribuna, 1);
    EXPECT_EQ(fine, H + 12);
    EXPECT_EQ(sheet.GetText(9, H), QStringLiteral("Sostituiti, panchina e tribuna"));
    EXPECT_EQ(elenco(fine, 8), (QStringList({"Ds Titolare3", "Cs Titolare7"}) + panchina
                                + QStringList({"d Tribuna1", "c Tribuna2", "a Tribuna3"})));
    EXPECT_TRUE(fmt(sheet, 9, H + 8).italic);
    EXPECT_EQ(fmt(sheet, 9, H + 8).fore, colour::Black);
    EXPECT_FALSE(fmt(sheet, 9, H + 7).italic);
    // The two sides never touch each other's columns.
    EXPECT_EQ(elenco(H + 9), QStringList({"Ds Titolare3", "Cs Titolare7"}) + panchina);
    EXPECT_EQ(sheet.GetText(7, H + 8), QString());
}

TEST_F(SubstitutesPrint, EveryBenchPlayerCameInOrAStarterLeftAlone)
{
    Formazione f = formazione({1, 2});
    f.posti[2].Riga = qint16(riga(f, QStringLiteral("Panchina1")));
    f.posti[4].Riga = qint16(riga(f, QStringLiteral("Panchina2")));
    f.posti[11].Riga = 0; // an empty place: its starter is listed all the same
    const int fine = stampa(f, SostituitiEPanchina);
    EXPECT_EQ(elenco(fine), (QStringList{"Ds Titolare2", "Ds Titolare4", "As Titolare11"}));
    EXPECT_EQ(fine, H + 5);

    Grid vuoto;
    preparaFoglio(vuoto, 13, 4);
    const Formazione soloTitolari = formazione({});
    EXPECT_EQ(StampaSostituzioni(contesto, vuoto, 5, 0, soloTitolari.righe, regole, soloTitolari.posti,
                                 SostituitiPanchinaETribuna),
              7);
    EXPECT_EQ(vuoto.GetText(3, 5), QStringLiteral("Sostituiti, panchina e tribuna"));
    EXPECT_EQ(vuoto.MaxRows(), 6);
}

TEST_F(SubstitutesPrint, EveryRowWrittenExistsWhateverTheBenchOrder)
{
    // Three starters left with nobody in their places, the bench listed from its last
    // position: the bench rows fall below the reserve made at the start.
    Formazione f = formazione({7, 6, 5, 4, 3, 2, 1});
    for (int slot : {5, 8, 10})
        f.posti[size_t(slot)].Riga = 0;
    const int fine = stampa(f, SostituitiEPanchina);
    EXPECT_EQ(fine, H + 12);
    EXPECT_EQ(elenco(fine), (QStringList{"Ds Titolare5", "Cs Titolare8", "As Titolare10", "P Panchina1",
                                         "D Panchina2", "D Panchina3", "C Panchina4", "C Panchina5", "A Panchina6",
                                         "A Panchina7"}));
    EXPECT_EQ(sheet.MaxRows(), H + 11);
}

TEST_F(SubstitutesPrint, GradesPointsAndTotalsWithTheirColours)
{
    struct Case
    {
        quint8 ruolo;
        double voto;
        bool ammonito;
        quint8 gol;
        const char *testoVoto, *testoPunti, *testoTotale;
        Colour coloreVoto, coloreTotale;
    };
    const Case cases[] = {
        {3, 6, false, 0, "6", "0", "6", colour::Green, colour::Green},
        {3, 5.999, false, 0, "5,999", "0", "5,999", colour::DarkRed, colour::DarkRed},
        {2, 6, true, 0, "6", "-0,5", "5,5", colour::Green, colour::DarkRed},
        {3, 5.7, false, 1, "5,7", "0,3", "6", colour::DarkRed, colour::Green},
        {3, -1, true, 0, "sv/ng", "-0,5", "sv/ng", colour::Black, colour::Black},
    };
    for (const Case &c : cases) {
        Formazione f = formazione({});
        f.aggiungi(QStringLiteral("Riserva"), c.ruolo, 1, c.voto, c.ammonito, c.gol);
        preparaFoglio(sheet, 13, H - 1);
        EXPECT_EQ(stampa(f, SostituitiEPanchina), H + 3);
        EXPECT_EQ(testiRiga(sheet, H + 1, 4, 6), (QStringList{c.testoVoto, c.testoPunti, c.testoTotale}))
            << c.voto;
        EXPECT_EQ(fmt(sheet, 4, H + 1).fore, c.coloreVoto) << c.voto;
        EXPECT_EQ(fmt(sheet, 6, H + 1).fore, c.coloreTotale) << c.voto;
        EXPECT_EQ(fmt(sheet, 5, H + 1).fore, colour::Black); // the sheet's own colour
        for (int col = 4; col <= 6; ++col)
            EXPECT_EQ(fmt(sheet, col, H + 1).hAlign, AlignCenter);
    }
}

TEST_F(SubstitutesPrint, TheSectionPrintsWholeOrRepeatsItsHeading)
{
    // Pages of ten rows of ten points: the section of a side with a bench of seven (eight
    // rows with its heading, from row 30) does not fit in what is left of the page it begins
    // on, and goes whole to the next; with twelve in the stand as well it is longer than a
    // page, and each page it goes on on starts with its heading.
    auto pagine = [&] {
        for (int r = 1; r <= sheet.MaxRows(); ++r)
            sheet.setRowHeight(r, 10);
        return layoutPages(sheet, 1000, 100).pages;
    };
    auto paginaDi = [](const std::vector<PrintedPage> &p, int riga) {
        for (size_t i = 0; i < p.size(); ++i)
            if (std::find(p[i].rows.begin(), p[i].rows.end(), riga) != p[i].rows.end())
                return int(i);
        return -1;
    };

    int fine = stampa(formazione({1, 2, 3, 4, 5, 6, 7}), SostituitiEPanchina);
    std::vector<PrintedPage> p = pagine();
    EXPECT_EQ(paginaDi(p, H), paginaDi(p, fine - 2)) << "the heading and the last bench player";

    sheet.setMaxRows(0);
    sheet.setMaxRows(H - 1);
    fine = stampa(formazione({1, 2, 3, 4, 5, 6, 7}, 12), SostituitiPanchinaETribuna, 1);
    p = pagine();
    ASSERT_GT(paginaDi(p, fine - 2), paginaDi(p, H));
    for (int i = paginaDi(p, H) + 1; i <= paginaDi(p, fine - 2); ++i)
        EXPECT_EQ(p[size_t(i)].headings, (std::vector<RepeatedHeading>{{H, 8, 12}})) << "page " << i + 1;
}
