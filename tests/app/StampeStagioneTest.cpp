// Every printout of the program, printed from its window on a copy of the season through the
// main window's commands and the print dialog, into the PDF file the program's printer
// writes, and read back as a person reads the paper: every row of the printed sheet whole on
// one line, no two words drawn over each other, no word cut, no column letters or row
// numbers. The first page of each is kept under build/test-output/stampe/ for a person to
// look at.
#include "output/gui/ReportFinestre.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/StampeDellaStagione.h"
#include "tests/support/AlboStagioni.h"
#include "tests/support/ModuliAmmessi.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"
#include "tests/support/SeasonArchive.h"
#include "views/gui/frmTop.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace qvr;

namespace {

class StampeStagione;

// One printout: how its window is opened and asked to print, and what the print dialog is
// told beside "Stampa" with the preview.
struct CasoStampa
{
    const char *nome;
    std::function<void(StampeStagione &)> stampa;
    std::function<void(frmStampa &)> opzioni = {};
    bool colore = true;
    // What this printout shows besides its rows.
    std::function<void(const test::StampaLetta &, const QList<QStringList> &righe)> controlla = {};
};

void PrintTo(const CasoStampa &caso, std::ostream *os)
{
    *os << caso.nome;
}

class StampeStagione
    : public ::testing::TestWithParam<CasoStampa>
    , public test::StampeDellaStagione
{
public:
    StampeStagione()
    {
        opzioni = GetParam().opzioni;
        colore = GetParam().colore;
    }
};

TEST_P(StampeStagione, ThePrintoutReadsAsItsSheet)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const CasoStampa &caso = GetParam();
    caso.stampa(*this);
    ASSERT_EQ(anteprime, 1) << "the preview showed the sheet once";
    ASSERT_FALSE(righe.isEmpty());
    ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "nothing printed";

    const test::StampaLetta stampa(pdf);
    stampa.salvaPagina(QString::fromLatin1(caso.nome));
    ASSERT_GE(stampa.pagine(), 1);
    EXPECT_TRUE(stampa.inUnaRiga({QStringLiteral("Quorvane 2006 - Vantor Edition")}));
    EXPECT_TRUE(stampa.inUnaRiga({QStringLiteral("Pagina 1 di %1").arg(stampa.pagine())}));
    const auto vuoto = [](const QStringList &difetti) {
        return difetti.isEmpty() ? ::testing::AssertionSuccess()
                                 : ::testing::AssertionFailure() << difetti.mid(0, 12).join(u'\n').toStdString();
    };
    EXPECT_TRUE(vuoto(stampa.righeNonIntere(righe)));
    EXPECT_TRUE(vuoto(stampa.sovrapposte()));
    EXPECT_TRUE(vuoto(stampa.tagliate()));
    EXPECT_TRUE(vuoto(stampa.rimpicciolite()));
    EXPECT_TRUE(vuoto(stampa.intestazioniGriglia()));
    if (caso.controlla)
        caso.controlla(stampa, righe);
}

// Where the right column of a calendar's pages begins: its headings stand at its left edge,
// right of everything in the left one.
double colonnaDestra(const test::StampaLetta &stampa)
{
    double destra = 0;
    for (const test::ParolaStampata &p : stampa.parole())
        if (p.testo == QStringLiteral("Giornata") || p.testo == QStringLiteral("Giornata:"))
            destra = std::max(destra, p.box.left() - 3);
    return destra;
}

// A printed calendar as a reader goes through it, column by column of matchdays: every page
// starts each column under a matchday's heading (`intestazione`, its number captured), and a
// page that goes on with a matchday begun on the page before holds at least three of its
// entries (`voce`); with `interi` no matchday runs on over two pages, with `gironiInteri` no
// list of entries under one heading (a group) does. The faults in words.
QStringList letturaCalendario(const test::StampaLetta &stampa, const QRegularExpression &intestazione,
                              const QRegularExpression &voce, bool interi, bool gironiInteri = false)
{
    const double destra = colonnaDestra(stampa);
    static const QRegularExpression cornice(QStringLiteral("Quorvane 2006 - Vantor Edition|^Pagina \\d+ di \\d+$"));
    QStringList difetti;
    QString ultima[2];
    QString ultimoGirone[2]; // the heading over the last entries of each column's page before
    for (int pagina = 1; pagina <= stampa.pagine(); ++pagina) {
        QStringList colonne[2];
        for (const QList<test::ParolaStampata> &linea : stampa.lineeDiParole(pagina)) {
            QStringList intera, lato[2];
            for (const test::ParolaStampata &p : linea) {
                intera << p.testo;
                lato[p.box.left() >= destra ? 1 : 0] << p.testo;
            }
            const QString testo = intera.join(u' ');
            if (cornice.match(testo).hasMatch() || testo.startsWith(QStringLiteral("Calendario")))
                continue;
            for (int k : {0, 1})
                if (!lato[k].isEmpty())
                    colonne[k] << lato[k].join(u' ');
        }
        for (int k : {0, 1}) {
            const QStringList &linee = colonne[k];
            if (linee.isEmpty())
                continue;
            const QString dove = QStringLiteral("p.%1, %2 column: ").arg(pagina).arg(k == 0 ? u"left" : u"right");
            const QRegularExpressionMatch prima = intestazione.match(linee.first());
            if (!prima.hasMatch()) {
                difetti << dove + QStringLiteral("«%1» under no heading").arg(linee.first());
                continue;
            }
            if (prima.captured(1) == ultima[k]) {
                int voci = 0;
                for (qsizetype i = 1; i < linee.size() && !intestazione.match(linee[i]).hasMatch(); ++i)
                    voci += voce.match(linee[i]).hasMatch() ? 1 : 0;
                if (voci < 3)
                    difetti << dove + QStringLiteral("%1 entries of matchday %2 begun on the page before")
                                          .arg(voci)
                                          .arg(ultima[k]);
                if (interi)
                    difetti << dove + QStringLiteral("matchday %1 runs on from the page before").arg(ultima[k]);
                const auto primaVoce = std::find_if(linee.begin(), linee.end(),
                                                    [&](const QString &l) { return voce.match(l).hasMatch(); });
                if (gironiInteri && primaVoce != linee.begin() && primaVoce != linee.end()
                    && ultima[k] + u'|' + *(primaVoce - 1) == ultimoGirone[k])
                    difetti << dove + QStringLiteral("the entries under «%1» of matchday %2 run on from the page before")
                                          .arg(*(primaVoce - 1), ultima[k]);
            }
            for (qsizetype i = 0; i < linee.size(); ++i) {
                if (const QRegularExpressionMatch m = intestazione.match(linee[i]); m.hasMatch())
                    ultima[k] = m.captured(1);
                if (i > 0 && voce.match(linee[i]).hasMatch() && !voce.match(linee[i - 1]).hasMatch())
                    ultimoGirone[k] = ultima[k] + u'|' + linee[i - 1];
            }
        }
    }
    return difetti;
}

::testing::AssertionResult senzaDifetti(const QStringList &difetti)
{
    return difetti.isEmpty() ? ::testing::AssertionSuccess()
                             : ::testing::AssertionFailure() << difetti.mid(0, 12).join(u'\n').toStdString();
}

// The fixture calendar: each Serie A matchday a block of the column it stands in. In two
// columns, each column goes down its own pages; side by side in pairs (`orizzontale`), both
// go down together. Either way the pages are filled: a matchday goes on on the next page
// under its heading, no list of a group runs on over two pages (none is longer than a page),
// and every page but the last is two thirds full (every page of a column but its last, where
// the columns go down apart).
void calendarioLetto(const test::StampaLetta &stampa, bool orizzontale)
{
    static const QRegularExpression intestazione(QStringLiteral("^Giornata di A: (\\d+)$"));
    static const QRegularExpression voce(QStringLiteral("Fantasquadra \\d+|\\da (?:Girone|migliore) "));
    EXPECT_TRUE(senzaDifetti(letturaCalendario(stampa, intestazione, voce, false, true)));
    const double destra = colonnaDestra(stampa);
    const std::vector<std::pair<double, double>> colonne =
        orizzontale ? std::vector<std::pair<double, double>>{{0.0, 1e9}}
                    : std::vector<std::pair<double, double>>{{0.0, destra}, {destra, 1e9}};
    QStringList vuote;
    for (const auto &[da, a] : colonne) {
        int ultima = 1;
        for (int pagina = 1; pagina <= stampa.pagine(); ++pagina)
            ultima = stampa.pienezza(pagina, da, a) > 0 ? pagina : ultima;
        const QString dove = orizzontale ? QString() : da == 0 ? QStringLiteral(", left column") : QStringLiteral(", right column");
        for (int pagina = 1; pagina < ultima; ++pagina)
            if (const double pieno = stampa.pienezza(pagina, da, a); pieno < 2.0 / 3)
                vuote << QStringLiteral("p.%1%2 %3% full").arg(pagina).arg(dove).arg(int(pieno * 100));
    }
    EXPECT_TRUE(senzaDifetti(vuote));
}

// The Serie A calendar: two matchdays side by side in each band, every page holding as many
// whole bands as the first.
void calendarioSerieALetto(const test::StampaLetta &stampa, const QList<QStringList> &)
{
    static const QRegularExpression intestazione(QStringLiteral("^Giornata: (\\d+)$"));
    static const QRegularExpression voce(QStringLiteral("\\S - \\S"));
    EXPECT_TRUE(senzaDifetti(letturaCalendario(stampa, intestazione, voce, true)));
    const int perPagina = stampa.righeCon({QStringLiteral("Giornata:")}, 1);
    ASSERT_GT(perPagina, 0);
    const int giornate = 2 * (test::SeasonArchive::nomiSquadre().size() - 1);
    EXPECT_EQ(stampa.pagine(), (giornate / 2 + perPagina - 1) / perPagina) << perPagina << " bands on the first page";
}

// The team's shirt beside its name on the first page, printed in grey: a shirt's outline,
// not a square, so the corners under its sleeves are the paper's white.
void magliaSagomata(const test::StampaLetta &stampa, const QList<QStringList> &)
{
    const test::ParolaStampata *nome = nullptr;
    for (const test::ParolaStampata &p : stampa.parole())
        if (p.pagina == 1 && (!nome || p.box.height() > nome->box.height()))
            nome = &p;
    ASSERT_TRUE(nome);
    QRectF maglia;
    for (double x = 20; x < nome->box.left() - 1; x += 0.5)
        for (double y = nome->box.top(); y < nome->box.bottom(); y += 0.5)
            if (stampa.grigio(1, {x, y}) < 100)
                maglia |= QRectF(x, y, 0.5, 0.5);
    ASSERT_GT(maglia.width(), 6) << "no shirt beside the team's name";
    const double basso = maglia.bottom() - maglia.height() * 0.1;
    EXPECT_GT(stampa.grigio(1, {maglia.left() + maglia.width() * 0.08, basso}), 200) << "a dark square";
    EXPECT_GT(stampa.grigio(1, {maglia.right() - maglia.width() * 0.08, basso}), 200) << "a dark square";
}

// The shirts of the Top and Flop elevens in their "M" columns, read across their middle:
// each as wide as the widest, a white part of a kit outlined on the paper rather than lost
// in it (Siena's white and black halves are no black half).
void maglieIntere(const test::StampaLetta &stampa, const QList<QStringList> &)
{
    QList<test::ParolaStampata> colonneM, colonneR, totali;
    for (const test::ParolaStampata &p : stampa.parole()) {
        if (p.pagina != 1)
            continue;
        if (p.testo == QStringLiteral("M"))
            colonneM << p;
        else if (p.testo == QStringLiteral("R"))
            colonneR << p;
        else if (p.testo == QStringLiteral("Totale:"))
            totali << p;
    }
    ASSERT_EQ(colonneM.size(), 2);
    ASSERT_EQ(colonneR.size(), 2);
    ASSERT_EQ(totali.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const test::ParolaStampata &m = colonneM[k];
        const auto r = std::min_element(colonneR.begin(), colonneR.end(), [&](const auto &a, const auto &b) {
            return std::abs(a.box.left() - m.box.right()) < std::abs(b.box.left() - m.box.right());
        });
        const double sinistra = 2 * m.box.center().x() - r->box.left(), destra = r->box.left() - 0.5;
        const double fondo = std::min_element(totali.begin(), totali.end(), [&](const auto &a, const auto &b) {
                                 return std::abs(a.box.left() - m.box.left()) < std::abs(b.box.left() - m.box.left());
                             })->box.top();
        QList<std::pair<QString, double>> larghezze;
        for (const test::ParolaStampata &ruolo : stampa.parole()) {
            const bool lettera = ruolo.testo.size() == 1 && QStringLiteral("PDCA").contains(ruolo.testo);
            if (ruolo.pagina != 1 || !lettera || std::abs(ruolo.box.left() - r->box.left()) > 4
                || ruolo.box.top() < m.box.bottom() || ruolo.box.bottom() > fondo)
                continue;
            double primo = -1, ultimo = -1;
            for (double x = sinistra; x < destra; x += 0.25)
                if (stampa.grigio(1, {x, ruolo.box.center().y()}) < 245) {
                    primo = primo < 0 ? x : primo;
                    ultimo = x;
                }
            larghezze << std::pair{QStringLiteral("row at %1").arg(int(ruolo.box.top())), primo < 0 ? 0 : ultimo - primo};
        }
        ASSERT_EQ(larghezze.size(), 11) << "column " << k + 1;
        double massima = 0;
        for (const auto &l : larghezze)
            massima = std::max(massima, l.second);
        ASSERT_GT(massima, 4);
        for (const auto &[riga, larga] : larghezze)
            EXPECT_GT(larga, 0.8 * massima) << "column " << k + 1 << ", " << qPrintable(riga) << ": " << larga << " of "
                                            << massima << " points";
    }
}

// The rosters: one page for each team, its 25 players and its 25 purchases with the credits
// left at their foot, the ledger in its own six points against the players' eight; the shirt
// beside the name.
void roseLette(const test::StampaLetta &stampa, const QList<QStringList> &righe)
{
    magliaSagomata(stampa, righe);
    EXPECT_EQ(stampa.pagine(), test::Season::kSquadre);
    for (int pagina = 1; pagina <= stampa.pagine(); ++pagina) {
        EXPECT_EQ(stampa.righeCon({QStringLiteral("Rosa Giocatori")}, pagina), 1) << pagina;
        EXPECT_EQ(stampa.righeCon({QStringLiteral("Crediti Residui:")}, pagina), 1) << pagina;
    }
    double giocatore = 0, movimento = 0;
    for (const test::ParolaStampata &p : stampa.parole()) {
        if (p.pagina == 1 && p.testo == QStringLiteral("Difensore"))
            giocatore = p.box.height();
        if (p.pagina == 1 && p.testo == QStringLiteral("Acquisto"))
            movimento = p.box.height();
    }
    ASSERT_GT(giocatore, 0);
    EXPECT_NEAR(movimento / giocatore, 6.0 / 8.0, 0.03) << "a ledger entry's type against a player's";
}

// The query's results, wider than a page: each page across starts its rows with the players'
// names under "Nome".
void interrogazioneLetta(const test::StampaLetta &stampa, const QList<QStringList> &righe)
{
    ASSERT_GE(righe.size(), 2);
    ASSERT_EQ(righe[0].value(0), QStringLiteral("Nome"));
    EXPECT_GE(stampa.pagine(), 2) << "the results fit one page: the test shows nothing";
    for (int pagina = 1; pagina <= stampa.pagine(); ++pagina) {
        EXPECT_EQ(stampa.righeCon({QStringLiteral("Nome")}, pagina), 1) << pagina;
        EXPECT_EQ(stampa.righeCon({righe[1].value(0)}, pagina), 1) << pagina;
    }
}

// The results and line-up printouts: every page after the first opens with a match's heading
// line ("Campionato: Campionato 1"), its teams' names and the column headings, never with the
// end of a match begun on the page before; and on every page, a heading line with its teams
// and column headings has a row of its match under them, not the next match's heading or the
// foot of the page.
void incontriInteri(const test::StampaLetta &stampa, const QList<QStringList> &righe)
{
    QStringList intestazioni;
    for (const QStringList &r : righe)
        if (r.size() == 1 && r[0].contains(QStringLiteral(": ")))
            intestazioni << r[0];
    ASSERT_FALSE(intestazioni.isEmpty());
    const auto testo = [](const QList<test::ParolaStampata> &linea) {
        QStringList parole;
        for (const test::ParolaStampata &p : linea)
            parole << p.testo;
        return parole.join(u' ');
    };
    QStringList difetti;
    for (int pagina = 2; pagina <= stampa.pagine(); ++pagina) {
        // Under the page's header: the heading line, the teams, the column headings.
        const QList<QList<test::ParolaStampata>> linee = stampa.lineeDiParole(pagina);
        const QString prima = linee.size() > 4 ? testo(linee[1]) : QString();
        if (!intestazioni.contains(prima) || !testo(linee[3]).contains(QStringLiteral("Nome")))
            difetti << QStringLiteral("p.%1 opens with «%2»").arg(pagina).arg(prima);
    }
    for (int pagina = 1; pagina <= stampa.pagine(); ++pagina) {
        const QList<QList<test::ParolaStampata>> linee = stampa.lineeDiParole(pagina);
        // The last line is the page's footer.
        for (qsizetype i = 0; i + 1 < linee.size(); ++i) {
            if (!intestazioni.contains(testo(linee[i])))
                continue;
            const QString sotto = i + 3 < linee.size() - 1 ? testo(linee[i + 3]) : QString();
            if (intestazioni.contains(sotto) || sotto.isEmpty())
                difetti << QStringLiteral("p.%1: «%2» over no row of its match").arg(pagina).arg(testo(linee[i]));
        }
    }
    EXPECT_TRUE(senzaDifetti(difetti));
}

// The line-up window on the first matchday, whose stored line-ups its competitions' formations
// show.
void formazioni(StampeStagione &t)
{
    test::AmmettiModuliNuovaLega(t.contesto->lega);
    t.finestraModale(QStringLiteral("FormGiornata 1"), "frmFormazioni");
}

// The line-ups of the matchday's first match on the first page: both teams' eleven with
// their codes and names, not empty places.
void titolariStampati(const test::StampaLetta &stampa, const QList<QStringList> &righe)
{
    incontriInteri(stampa, righe);
    static const QRegularExpression titolare(QStringLiteral("(?:^|\\s)T\\s+\\d+\\s+\\S+ Giocatore \\d+"));
    int titolari = 0;
    for (const QString &linea : stampa.righe(1))
        for (auto m = titolare.globalMatch(linea); m.hasNext(); m.next())
            ++titolari;
    EXPECT_GE(titolari, 22) << qPrintable(stampa.righe(1).join(u'\n'));
}

// The roll of honour's column headings stand once on the first page, in the row under the
// title, and open every page after it. Where the view goes by blocks (`blocchi`), the line
// under them is a block's title bar ("Coppa (1/2002)"): a page never goes on with placings
// away from the competition they belong to.
void alboLetto(const test::StampaLetta &stampa, const QList<QStringList> &righe, bool blocchi)
{
    const auto titolo = std::find_if(righe.begin(), righe.end(), [](const QStringList &r) {
        return r.value(0).startsWith(QStringLiteral("Albo d'Oro - "));
    });
    ASSERT_TRUE(titolo != righe.end() && titolo + 1 != righe.end());
    const QString colonne = (titolo + 1)->join(u' ');
    EXPECT_EQ(stampa.righeCon(*(titolo + 1), 1), 1) << qPrintable(colonne);
    static const QRegularExpression blocco(QStringLiteral("^(?:Campionato|Coppa|Supercoppa)(?: \\(\\d+/\\d+\\))?$"));
    QStringList difetti;
    for (int pagina = 2; pagina <= stampa.pagine(); ++pagina) {
        // Under the page's header.
        const QList<QList<test::ParolaStampata>> linee = stampa.lineeDiParole(pagina);
        QStringList testi;
        for (qsizetype i = 1; i < linee.size() && i <= 2; ++i) {
            QStringList parole;
            for (const test::ParolaStampata &p : linee[i])
                parole << p.testo;
            testi << parole.join(u' ');
        }
        if (testi.value(0) != colonne)
            difetti << QStringLiteral("p.%1 opens with «%2»").arg(pagina).arg(testi.value(0));
        else if (blocchi && !blocco.match(testi.value(1)).hasMatch())
            difetti << QStringLiteral("p.%1: «%2» under no block's title").arg(pagina).arg(testi.value(1));
    }
    EXPECT_TRUE(senzaDifetti(difetti));
}

// The roll of honour's four views, chosen in the dialog.
CasoStampa albo(const char *nome, QRadioButton *frmStampa::*vista, bool blocchi)
{
    return {nome,
            [](StampeStagione &t) {
                test::AlboStagioni::riempi(t.contesto->lega);
                t.finestraModale(QStringLiteral("ID_Albod'Oro"), "frmAlbodoro");
            },
            [vista](frmStampa &d) { (d.*vista)->setChecked(true); }, true,
            [blocchi](const test::StampaLetta &stampa, const QList<QStringList> &righe) {
                alboLetto(stampa, righe, blocchi);
            }};
}

// The results window's three models.
CasoStampa risultati(const char *nome, int modello)
{
    return {nome, [](StampeStagione &t) { t.finestraModale(QStringLiteral("RisultatiGiornata 1"), "frmRisultati"); },
            [modello](frmStampa &d) {
                d.optTuttiRis->setChecked(true);
                d.cmbTipoStampaRis->setCurrentIndex(modello);
            },
            true, incontriInteri};
}

// The statistics query window with every column of its first 40 results, and those results
// compared with themselves saved.
void interrogazione(StampeStagione &t, bool comparazione)
{
    t.vista([](WindowManager &m) { return m.ApriFinestraTop(); },
            [&t, comparazione](VistaFinestra &v) {
                auto *top = dynamic_cast<frmTop *>(&v);
                ASSERT_TRUE(top);
                test::PrimiQuarantaRisultati(*top);
                if (!comparazione || ::testing::Test::HasFatalFailure())
                    return;
                const QString risultati = t.dir.file(QStringLiteral("risultati.top"));
                t.ui.queueFile(risultati);
                top->btnSalvaRis->click();
                t.ui.queueFile(risultati);
                top->btnComparaCon->click();
                // "Co&mpara", the last of the seven tabs.
                top->tabctrl->setCurrentIndex(top->tabctrl->count() - 1);
                ASSERT_EQ(top->tabctrl->tabText(top->tabctrl->currentIndex()), QStringLiteral("Co&mpara"));
                ASSERT_GT(top->grdComp->grid().MaxRows(), 0);
            });
}

// A title runs on over the empty cells beside it: no line of the grid crosses it, from the
// top of its words to the bottom (their letters reach neither end at once).
void titoloSenzaLinee(const test::StampaLetta &stampa, const QStringList &titolo)
{
    bool trovato = false;
    for (const QList<test::ParolaStampata> &linea : stampa.lineeDiParole(1)) {
        QStringList testi;
        for (const test::ParolaStampata &p : linea)
            testi << p.testo;
        const qsizetype inizio = testi.indexOf(titolo.first());
        if (inizio < 0 || testi.mid(inizio, titolo.size()) != titolo)
            continue;
        trovato = true;
        QRectF box;
        for (qsizetype i = inizio; i < inizio + titolo.size(); ++i)
            box = box.united(linea[i].box);
        QStringList attraversato;
        for (double x = box.left(); x <= box.right(); x += 0.25) {
            bool pieno = true;
            for (double y = box.top() + 0.25; y < box.bottom() - 0.25 && pieno; y += 0.25)
                pieno = stampa.grigio(1, QPointF(x, y)) < 250;
            if (pieno)
                attraversato << QString::number(x, 'f', 2);
        }
        EXPECT_TRUE(attraversato.isEmpty())
            << "lines through \"" << qPrintable(titolo.join(u' ')) << "\" at x " << qPrintable(attraversato.join(u' '));
    }
    EXPECT_TRUE(trovato) << qPrintable(titolo.join(u' '));
}

void titoloSerieASenzaLinee(const test::StampaLetta &stampa, const QList<QStringList> &)
{
    titoloSenzaLinee(stampa, {QStringLiteral("Classifica"), QStringLiteral("Serie"), QStringLiteral("A")});
}

// The grades register of the first team of the kind chosen by `modo`, loaded with its button.
void registro(StampeStagione &t, const char *modo)
{
    t.vista([](WindowManager &m) { return m.ApriFinestraRegVoti(); },
            [modo](VistaFinestra &v) {
                auto *scelta = v.findChild<QRadioButton *>(QLatin1String(modo));
                auto *carica = v.findChild<QPushButton *>(QStringLiteral("btnPassa"));
                auto *dati = v.findChild<grid::GridView *>(QStringLiteral("grdDati"));
                ASSERT_TRUE(scelta && carica && dati);
                scelta->click();
                carica->click();
                ASSERT_GT(dati->grid().MaxRows(), 20);
            });
}

const CasoStampa kCasi[] = {
    {"interrogazione", [](StampeStagione &t) { interrogazione(t, false); }, {}, true, interrogazioneLetta},
    {"comparazione",
     [](StampeStagione &t) { interrogazione(t, true); },
     {},
     true,
     [](const test::StampaLetta &stampa, const QList<QStringList> &) {
         EXPECT_TRUE(stampa.inUnaRiga({QStringLiteral("Risultati comparazione - Lega")}));
     }},
    {"classifica", [](StampeStagione &t) { t.vista([](WindowManager &m) { return m.ApriFinestraClassifica(); }); }},
    // A Serie A team's register by matchday, and a fantasy team's by match.
    {"registro_voti_serie_a", [](StampeStagione &t) { registro(t, "optA"); }},
    {"registro_voti_fantasquadra", [](StampeStagione &t) { registro(t, "optL"); }},
    {"top_flop",
     [](StampeStagione &t) { t.vista([](WindowManager &m) { return m.ApriFinestraTopFlop(); }); },
     {},
     true,
     maglieIntere},
    // The calendar in two columns of matchdays, the first half of the season left, and as
    // the program first shows it, the matchdays side by side in pairs.
    {"calendario",
     [](StampeStagione &t) { t.vista([](WindowManager &m) { return m.ApriFinestraCalendario(); }); },
     {},
     true,
     [](const test::StampaLetta &stampa, const QList<QStringList> &) { calendarioLetto(stampa, false); }},
    {"calendario_orizzontale",
     [](StampeStagione &t) {
         t.contesto->opzioni.CalendarioOrizzontale = true;
         t.vista([](WindowManager &m) { return m.ApriFinestraCalendario(); });
     },
     {},
     true,
     [](const test::StampaLetta &stampa, const QList<QStringList> &) { calendarioLetto(stampa, true); }},
    {"classifica_serie_a",
     [](StampeStagione &t) {
         t.vista([](WindowManager &m) { return m.ApriFinestraSerieA(); },
                 [](VistaFinestra &v) { v.findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(0); });
     },
     {},
     true,
     titoloSerieASenzaLinee},
    {"calendario_serie_a",
     [](StampeStagione &t) {
         t.vista([](WindowManager &m) { return m.ApriFinestraSerieA(); },
                 [](VistaFinestra &v) { v.findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1); });
     },
     {},
     true,
     calendarioSerieALetto},
    risultati("risultati_in_campo", 0),
    risultati("risultati_panchina", 1),
    risultati("risultati_tribuna", 2),
    {"formazioni", formazioni, [](frmStampa &d) { d.optTuttiInc->setChecked(true); }, true, titolariStampati},
    {"formazioni_tribuna", formazioni,
     [](frmStampa &d) {
         d.optTuttiInc->setChecked(true);
         d.chkAncheTribuna->setChecked(true);
     },
     true, titolariStampati},
    {"rose", [](StampeStagione &t) { t.finestraModale(QStringLiteral("id_SquadreMercatolibero"), "frmCalciomercato"); },
     [](frmStampa &d) {
         d.optTutteRose->setChecked(true);
         d.chkRoseBilancio->setChecked(true);
         d.chkRoseSvinc->setChecked(true);
     },
     false, roseLette},
    {"archivio_serie_a",
     [](StampeStagione &t) { t.finestraModale(QStringLiteral("id_FileArchivioGiocatoriModifica"), "frmEdSqA"); },
     [](frmStampa &d) { d.optTutte->setChecked(true); }},
    albo("albo_vittorie", &frmStampa::optVittorie, false),
    albo("albo_piazzamenti", &frmStampa::optPiazzamenti, false),
    albo("albo_storico", &frmStampa::optStorico, true),
    albo("albo_dettagliato", &frmStampa::optDettagliato, true),
};

INSTANTIATE_TEST_SUITE_P(Stampe, StampeStagione, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<CasoStampa> &info) { return std::string(info.param.nome); });

} // namespace
