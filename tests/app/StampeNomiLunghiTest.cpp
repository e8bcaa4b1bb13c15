// The printouts a person makes once long names are typed where a person types them: a team
// of 63 characters with an owner of 61, its opponent of 50, one of its players of 60 and his
// Serie A club of 40. Each is printed from its window with the season's names, then twice
// with the long ones, and read back from the PDF: the long names keep the printout's pages
// (one more at most; where they stand on every page, pages as full as before), its paper's
// orientation and its type; every long name stands whole,
// wrapped inside its cell, with no other word inside the lines it takes and no two words over
// each other.
#include "common/gui/ImageCombo.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/fixtures/CalendarLists.h"
#include "db/honours/RollOfHonour.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/SerieARecords.h"
#include "db/records/cAlbo.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/LeagueOptions.h"
#include "db/statistics/StatisticsMarks.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "output/reports/ReportViste.h"
#include "platform/dao/Recordset.h"
#include "platform/grid/gui/GridPages.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/StampeDellaStagione.h"
#include "tests/support/AlboStagioni.h"
#include "tests/support/ModuliAmmessi.h"
#include "tests/support/QtPrinters.h"
#include "views/gui/frmTop.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace qvr;

namespace {

const QString kSquadra = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
const QString kPresidente = QStringLiteral("Pierluigi Gianfranco Bartolomeo Santangelo della Rocca Antica");
const QString kAvversaria = QStringLiteral("Polisportiva Dilettantistica Valle del Brontolo FC");
const QString kGiocatore = QStringLiteral("Baretti Alessandro Maria Giovanni Battista Pellegrino Da Ros");
const QString kClub = QStringLiteral("Valbrontolese Calcio Football Club S.p.A");
const QString kClub2 = QStringLiteral("Polisportiva Brontolese Valle Calcio SRL");

// Who gets the long names: the two teams of a match of the first matchday, which its line-ups
// and results print, and a starter of its home team with his club.
struct Rinominati
{
    qint32 squadra = 0, avversaria = 0, giocatore = 0, club = 0;
};

Rinominati scegli(LeagueDb &db)
{
    Rinominati r;
    QList<RigaIncontro> incontri;
    ListaTuttiIncontriGiornata(db, incontri, 1);
    qint32 incontro = 0;
    for (const RigaIncontro &i : incontri)
        if (i.ID > 0 && i.IDCasa > 0 && i.IDFuori > 0 && i.IDCasa != i.IDFuori) {
            r.squadra = i.IDCasa;
            r.avversaria = i.IDFuori;
            incontro = i.ID;
            break;
        }
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDGioc FROM Formazione WHERE IDIncontro=%1 AND IDSquadra=%2 AND Pos=0 ORDER BY IDGioc;")
            .arg(incontro)
            .arg(r.squadra),
        dao::dbOpenForwardOnly);
    if (!rs.Eof())
        r.giocatore = rs[0].Value().toInt();
    rs.Close();
    r.club = GetSquadraDiAGiocatore(db, r.giocatore, 1);
    return r;
}

// The names written as the windows that edit them write them.
void rinomina(LeagueDb &db, const Rinominati &r)
{
    // As long as the fields take, or near it.
    ASSERT_EQ(kSquadra.size(), 63);
    ASSERT_EQ(kPresidente.size(), 61);
    ASSERT_EQ(kAvversaria.size(), 50);
    ASSERT_EQ(kGiocatore.size(), 60);
    ASSERT_EQ(kClub.size(), 40);
    const auto squadra = [&db](qint32 id, const QString &nome, const QString &presidente) {
        cFantasquadra s;
        s.ID = id;
        ASSERT_TRUE(LeggiFantasquadra(db, s));
        s.Nome = nome;
        if (!presidente.isEmpty())
            s.Presidente = presidente;
        ASSERT_TRUE(AggiornaFantasquadra(db, s));
    };
    squadra(r.squadra, kSquadra, kPresidente);
    squadra(r.avversaria, kAvversaria, {});
    cGiocatoreA giocatore;
    giocatore.ID = r.giocatore;
    ASSERT_TRUE(LeggiGiocatoreA(db, giocatore));
    giocatore.Nome = kGiocatore;
    ASSERT_TRUE(AggiornaGiocatoreA(db, giocatore));
    cSquadraDiA club;
    club.ID = r.club;
    ASSERT_TRUE(LeggiSquadraDiA(db, club));
    club.Nome = kClub;
    ASSERT_TRUE(AggiornaSquadraDiA(db, club));
}

class StampeNomiLunghi;

// The distance from the left edge of one heading to the next one's on a page: the width of
// the columns between them.
struct Colonne
{
    QString da, a;
};

struct CasoNomi
{
    const char *nome;
    std::function<void(StampeNomiLunghi &)> stampa;
    std::function<void(frmStampa &)> opzioni;
    // The long names the printout shows.
    QStringList nomi;
    // A word of the printout's body that both printouts show, whose height is its type.
    QString campione;
    // Columns under a heading that runs over them, which the long names leave as wide as the
    // season's names do.
    QList<Colonne> colonne = {};
    // Who gets the long names where the printout shows only some players or teams, chosen once
    // the printout with the season's names is out, its view still in front.
    std::function<void(StampeNomiLunghi &)> chi = {};
    // The names the printout keeps apart from the teams and the archive, written as well.
    std::function<void(StampeNomiLunghi &)> rinominaAnche = {};
    // The long names stand on every page (a calendar's every matchday): its pages, as full as
    // before, grow no further than the lines the names wrap onto.
    bool suOgniPagina = false;
};

void PrintTo(const CasoNomi &caso, std::ostream *os)
{
    *os << caso.nome;
}

class StampeNomiLunghi
    : public ::testing::TestWithParam<CasoNomi>
    , public test::StampeDellaStagione
{
public:
    StampeNomiLunghi()
    {
        opzioni = GetParam().opzioni;
        colore = false;
        rinominati = scegli(contesto->lega);
    }

    // The printout as it came out, kept under its name, with the rows the preview showed.
    QString stampa(const QString &nome, QList<QStringList> *mostrate = nullptr)
    {
        GetParam().stampa(*this);
        const QString copia = dir.file(nome + QStringLiteral(".pdf"));
        QFile::remove(copia);
        QFile::copy(pdf, copia);
        QFile::remove(pdf);
        if (mostrate)
            *mostrate = righe;
        return copia;
    }

    // The long names, given once the printout with the season's names is out.
    void rinominaComeIlCaso()
    {
        const CasoNomi &caso = GetParam();
        if (caso.chi)
            caso.chi(*this);
        rinomina(contesto->lega, rinominati);
        if (caso.rinominaAnche)
            caso.rinominaAnche(*this);
    }

    Rinominati rinominati;
};

// The first word of the printout with that text: its height is the printout's type.
const test::ParolaStampata *parola(const test::StampaLetta &stampa, const QString &testo)
{
    for (const test::ParolaStampata &p : stampa.parole())
        if (p.testo == testo)
            return &p;
    return nullptr;
}

// The page where the text stands whole first; 1 when it stands nowhere.
int paginaDi(const test::StampaLetta &stampa, const QString &testo)
{
    const QList<test::ParolaStampata> dove = stampa.intero(testo);
    return dove.isEmpty() ? 1 : dove.first().pagina;
}

// The width of the columns from heading `da` to heading `a` on the line of the page where
// `da` stands first; -1 when they are not there.
double larghezza(const test::StampaLetta &stampa, const Colonne &c, int pagina)
{
    for (const QList<test::ParolaStampata> &linea : stampa.lineeDiParole(pagina))
        for (qsizetype i = 0; i < linea.size(); ++i)
            if (linea[i].testo == c.da)
                for (qsizetype j = i + 1; j < linea.size(); ++j)
                    if (linea[j].testo == c.a)
                        return linea[j].box.left() - linea[i].box.left();
    return -1;
}

// The texts of the printed cells that hold the name, whole or as part of their text (a
// player's name with his club's), in any case.
QStringList celleCon(const QList<QStringList> &righe, const QString &nome)
{
    QStringList celle;
    for (const QStringList &riga : righe)
        for (const QString &cella : riga)
            if (cella.contains(nome, Qt::CaseInsensitive) && !celle.contains(cella))
                celle << cella;
    return celle;
}

// How many times the name begins on the paper: its first word, in any case, alone or after
// an opening bracket.
int inizi(const test::StampaLetta &stampa, const QString &nome)
{
    const QString primo = nome.section(u' ', 0, 0);
    int n = 0;
    for (const test::ParolaStampata &p : stampa.parole())
        n += p.testo.compare(primo, Qt::CaseInsensitive) == 0 || p.testo == u'(' + primo ? 1 : 0;
    return n;
}

// The lines of words the printout prints, on all its pages.
int righeStampate(const test::StampaLetta &stampa)
{
    int righe = 0;
    for (int p = 1; p <= stampa.pagine(); ++p)
        righe += int(stampa.lineeDiParole(p).size());
    return righe;
}

// Where a cell's text stands whole, the words inside the lines it takes other than its own.
QStringList paroleEstranee(const test::StampaLetta &stampa, const test::ParolaStampata &cella)
{
    QStringList proprie = cella.testo.split(u' ', Qt::SkipEmptyParts);
    QStringList estranee;
    for (const test::ParolaStampata &p : stampa.parole())
        if (p.pagina == cella.pagina && cella.box.contains(p.box.center()) && !proprie.removeOne(p.testo))
            estranee << p.testo;
    return estranee;
}

TEST_P(StampeNomiLunghi, KeepTheirPagesAndPrintEveryNameWhole)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const CasoNomi &caso = GetParam();
    const test::StampaLetta corti(stampa(QStringLiteral("corti")));
    rinominaComeIlCaso();
    QList<QStringList> mostrate;
    const test::StampaLetta lunghi(stampa(QStringLiteral("lunghi"), &mostrate));
    const test::StampaLetta ancora(stampa(QStringLiteral("ancora")));
    const int pagina = paginaDi(lunghi, caso.nomi.first());
    lunghi.salvaPagina(QStringLiteral("nomi_lunghi_") + QString::fromLatin1(caso.nome), pagina);
    ASSERT_GE(corti.pagine(), 1);

    // The pages, their paper and their type.
    EXPECT_GE(lunghi.pagine(), corti.pagine());
    const int pagine = caso.suOgniPagina
                           ? int(std::ceil(corti.pagine() * double(righeStampate(lunghi)) / righeStampate(corti)))
                           : corti.pagine();
    EXPECT_LE(lunghi.pagine(), pagine + 1) << righeStampate(corti) << " lines against " << righeStampate(lunghi);
    for (int p = 1; p <= lunghi.pagine(); ++p)
        EXPECT_EQ(lunghi.foglio(p), corti.foglio(1)) << "page " << p;
    const test::ParolaStampata *tipoCorti = parola(corti, caso.campione), *tipoLunghi = parola(lunghi, caso.campione);
    ASSERT_TRUE(tipoCorti && tipoLunghi) << qPrintable(caso.campione);
    EXPECT_NEAR(tipoLunghi->box.height(), tipoCorti->box.height(), 0.02 * tipoCorti->box.height());
    for (const Colonne &c : caso.colonne) {
        const double prima = larghezza(corti, c, 1), dopo = larghezza(lunghi, c, pagina);
        ASSERT_GT(prima, 0) << qPrintable(c.da);
        EXPECT_NEAR(dopo, prima, 0.5) << "from " << qPrintable(c.da) << " to " << qPrintable(c.a);
    }

    // Every cell with a long name stands whole, within the lines it takes, each time it prints.
    for (const QString &nome : caso.nomi) {
        QList<test::ParolaStampata> celle;
        for (const QString &cella : celleCon(mostrate, nome))
            celle << lunghi.intero(cella);
        int interi = 0;
        for (const test::ParolaStampata &dove : std::as_const(celle)) {
            // A text found inside a longer cell's (a team's name inside its match) is that cell's.
            const bool dentro = std::any_of(celle.begin(), celle.end(), [&dove](const test::ParolaStampata &c) {
                return c.testo.size() > dove.testo.size() && c.pagina == dove.pagina
                       && c.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(dove.box);
            });
            if (dentro)
                continue;
            ++interi;
            const QStringList estranee = paroleEstranee(lunghi, dove);
            EXPECT_TRUE(estranee.isEmpty())
                << qPrintable(dove.testo) << " on page " << dove.pagina << " holds " << qPrintable(estranee.join(u' '));
        }
        EXPECT_GT(interi, 0) << qPrintable(nome) << " stands whole nowhere";
        EXPECT_EQ(interi, inizi(lunghi, nome)) << qPrintable(nome) << " is not whole everywhere";
    }
    EXPECT_EQ(lunghi.sovrapposte(), QStringList());
    EXPECT_EQ(lunghi.tagliate(), QStringList());

    // Printed again, the same pages.
    ASSERT_EQ(ancora.pagine(), lunghi.pagine());
    ASSERT_EQ(ancora.parole().size(), lunghi.parole().size());
    for (qsizetype i = 0; i < lunghi.parole().size(); ++i) {
        const test::ParolaStampata &a = lunghi.parole()[i], &b = ancora.parole()[i];
        ASSERT_TRUE(a.testo == b.testo && a.pagina == b.pagina && std::abs(a.box.left() - b.box.left()) < 0.1
                    && std::abs(a.box.top() - b.box.top()) < 0.1)
            << qPrintable(a.testo) << " p." << a.pagina << " against " << qPrintable(b.testo) << " p." << b.pagina;
    }
}

// The line-up window on the first matchday.
void formazioni(StampeNomiLunghi &t)
{
    test::AmmettiModuliNuovaLega(t.contesto->lega);
    t.finestraModale(QStringLiteral("FormGiornata 1"), "frmFormazioni");
}

// The grades register of the team with the long name, by match.
void registro(StampeNomiLunghi &t)
{
    t.vista([](WindowManager &m) { return m.ApriFinestraRegVoti(); },
            [&t](VistaFinestra &v) {
                auto *lega = v.findChild<QRadioButton *>(QStringLiteral("optL"));
                auto *squadre = v.findChild<ImageCombo *>(QStringLiteral("cmbI"));
                auto *carica = v.findChild<QPushButton *>(QStringLiteral("btnPassa"));
                ASSERT_TRUE(lega && squadre && carica);
                lega->click();
                for (int i = 0; i < squadre->count(); ++i)
                    if (squadre->chiave(i).trimmed().mid(1).toInt() == t.rinominati.squadra)
                        squadre->setCurrentIndex(i);
                carica->click();
            });
}

// A grid of the view in front.
const grid::Grid *grigliaInVista(StampeNomiLunghi &t, const char *nome)
{
    QMdiSubWindow *davanti = t.finestra->findChild<QMdiArea *>()->currentSubWindow();
    const auto *vista = davanti ? davanti->widget()->findChild<grid::GridView *>(QLatin1String(nome)) : nullptr;
    return vista ? &vista->grid() : nullptr;
}

// The long names go to the player `id`, his club and, when `squadra` names one, the team that
// holds him; the opponent stays another team.
void rinominaGiocatore(StampeNomiLunghi &t, qint32 id, const QString &squadra = {})
{
    LeagueDb &db = t.contesto->lega;
    ASSERT_GT(id, 0);
    t.rinominati.giocatore = id;
    t.rinominati.club = GetSquadraDiAGiocatore(db, id, 1);
    if (squadra.isEmpty())
        return;
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db, squadre);
    const auto s = std::find_if(squadre.begin(), squadre.end(),
                                [&](const cFantasquadra &f) { return f.ID > 0 && f.Nome.trimmed() == squadra; });
    ASSERT_TRUE(s != squadre.end()) << qPrintable(squadra);
    if (t.rinominati.avversaria == s->ID)
        t.rinominati.avversaria = t.rinominati.squadra;
    t.rinominati.squadra = s->ID;
}

// Top & Flop's best eleven: its first starter, or with `tesserato` its first starter a team
// holds, gets the long name.
void primoDelTop(StampeNomiLunghi &t, bool tesserato)
{
    const grid::Grid *g = grigliaInVista(t, "grdTTit");
    ASSERT_TRUE(g);
    for (int r = 1; r <= g->MaxRows(); ++r) {
        const QString squadre = g->GetText(4, r).trimmed();
        if (!tesserato || !squadre.isEmpty())
            return rinominaGiocatore(t, g->GetText(6, r).trimmed().toInt(),
                                     squadre.section(QStringLiteral(", "), 0, 0));
    }
    FAIL() << "no starter of the best eleven is held by a team";
}

// Top & Flop as the view first shows it; with `nomiFantasquadre` the players' teams are the
// fantasy teams that hold them rather than their clubs.
CasoNomi topFlop(const char *nome, bool nomiFantasquadre)
{
    return {nome,
            [nomiFantasquadre](StampeNomiLunghi &t) {
                SetOpzione(t.contesto->lega, QStringLiteral("Top11Maglia"), nomiFantasquadre ? 1 : 0);
                t.vista([](WindowManager &m) { return m.ApriFinestraTopFlop(); });
            },
            {},
            nomiFantasquadre ? QStringList{kGiocatore, kSquadra} : QStringList{kGiocatore, kClub},
            QStringLiteral("Media"),
            {{QStringLiteral("R"), QStringLiteral("Cod")}, {QStringLiteral("Cod"), QStringLiteral("Nome")}},
            [nomiFantasquadre](StampeNomiLunghi &t) { primoDelTop(t, nomiFantasquadre); },
            // The elevens keep the names they were figured with: made again, as after any rename.
            [](StampeNomiLunghi &t) { SvuotaTopFlop(t.contesto->lega); }};
}

// The statistics query with every column of its first 40 results; with `daFile` the results
// are saved and loaded back before they print.
void interrogazione(StampeNomiLunghi &t, bool daFile)
{
    t.vista([](WindowManager &m) { return m.ApriFinestraTop(); },
            [&t, daFile](VistaFinestra &v) {
                auto *top = dynamic_cast<frmTop *>(&v);
                ASSERT_TRUE(top);
                test::PrimiQuarantaRisultati(*top);
                if (!daFile)
                    return;
                const QString risultati = t.dir.file(QStringLiteral("risultati.top"));
                QFile::remove(risultati);
                t.ui.queueFile(risultati);
                top->btnSalvaRis->click();
                top->grdDati->grid().setMaxRows(0);
                t.ui.queueFile(risultati);
                top->btnCaricaRis->click();
                ASSERT_GT(top->grdDati->grid().MaxRows(), 0);
            });
}

// The first result that a team holds, with that team, gets the long names. The results go
// in their clubs' order: the long club, last of it, is the one whose name comes last, which
// the first 40 results leave out.
void primoDeiRisultati(StampeNomiLunghi &t)
{
    const grid::Grid *g = grigliaInVista(t, "grdDati");
    ASSERT_TRUE(g && g->MaxRows() > 0);
    const auto colonna = [g](const QString &titolo) {
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (g->GetText(c, 0).trimmed() == titolo)
                return c;
        return 0;
    };
    const int id = colonna(QStringLiteral("ID")), squadre = colonna(QStringLiteral("TIn"));
    ASSERT_TRUE(id > 0 && squadre > 0);
    for (int r = 1; r <= g->MaxRows(); ++r) {
        const QString tesserato = g->GetText(squadre, r).trimmed();
        if (tesserato.isEmpty())
            continue;
        rinominaGiocatore(t, g->GetText(id, r).trimmed().toInt(), tesserato.section(QStringLiteral(", "), 0, 0));
        QList<VoceSquadraDiA> club;
        ListaSquadreDiA(t.contesto->lega, club);
        const auto ultimo =
            std::max_element(club.begin(), club.end(), [](const VoceSquadraDiA &a, const VoceSquadraDiA &b) {
                return a.Nome.compare(b.Nome, Qt::CaseInsensitive) < 0;
            });
        ASSERT_TRUE(ultimo != club.end());
        t.rinominati.club = ultimo->ID;
        return;
    }
    FAIL() << "no result is held by a team";
}

// The query's results, where the statistics, made again as after any rename, name the long
// player and the long team that holds him.
CasoNomi risultatiInterrogazione(const char *nome, bool daFile)
{
    return {nome,
            [daFile](StampeNomiLunghi &t) { interrogazione(t, daFile); },
            {},
            {kGiocatore, kSquadra},
            QStringLiteral("COD"),
            {},
            primoDeiRisultati,
            [](StampeNomiLunghi &t) { SvuotaStatistiche(t.contesto->lega); }};
}

// The roll of honour of five seasons, written once; its teams "Alfa" and "Beta" take the two
// long names.
void albo(StampeNomiLunghi &t)
{
    QList<cAlboFantasquadra> squadre;
    ListaAlboFantasquadre(t.contesto->lega, squadre);
    if (squadre.isEmpty())
        test::AlboStagioni::riempi(t.contesto->lega);
    t.finestraModale(QStringLiteral("ID_Albod'Oro"), "frmAlbodoro");
}

// "Alfa" becomes the long team with the long owner in its placings, "Beta" the other long team.
void rinominaAlbo(StampeNomiLunghi &t)
{
    LeagueDb &db = t.contesto->lega;
    QList<cAlboFantasquadra> squadre;
    ListaAlboFantasquadre(db, squadre);
    qint32 alfa = 0;
    int rinominate = 0;
    for (cAlboFantasquadra s : squadre)
        if (s.Nome == QStringLiteral("Alfa") || s.Nome == QStringLiteral("Beta")) {
            if (s.Nome == QStringLiteral("Alfa"))
                alfa = s.ID;
            s.Nome = s.Nome == QStringLiteral("Alfa") ? kSquadra : kAvversaria;
            ASSERT_TRUE(AggiornaAlboFantasquadra(db, s));
            ++rinominate;
        }
    ASSERT_EQ(rinominate, 2);
    // A placing changes as the window changes it: taken away and added again.
    QList<cAlboPosizione> posizioni;
    ListaAlboPosizioni(db, posizioni);
    for (cAlboPosizione p : std::as_const(posizioni))
        if (p.IDFantasquadra == alfa) {
            ASSERT_TRUE(EliminaAlboPosizione(db, p));
            p.Presidente = kPresidente;
            ASSERT_TRUE(AggiungiAlboPosizione(db, p));
        }
}

// A Serie A club other than the long one takes a name as long.
void rinominaSecondoClub(StampeNomiLunghi &t)
{
    LeagueDb &db = t.contesto->lega;
    ASSERT_EQ(kClub2.size(), 40);
    QList<VoceSquadraDiA> club;
    ListaSquadreSerieA(db, club);
    const auto altro = std::find_if(club.begin(), club.end(),
                                    [&t](const VoceSquadraDiA &c) { return c.ID > 0 && c.ID != t.rinominati.club; });
    ASSERT_TRUE(altro != club.end());
    cSquadraDiA secondo;
    secondo.ID = altro->ID;
    ASSERT_TRUE(LeggiSquadraDiA(db, secondo));
    secondo.Nome = kClub2;
    ASSERT_TRUE(AggiornaSquadraDiA(db, secondo));
}

// The roll of honour whose placings each carry a note, as the window writes one.
void alboConNote(StampeNomiLunghi &t)
{
    albo(t);
    LeagueDb &db = t.contesto->lega;
    QList<cAlboPosizione> posizioni;
    ListaAlboPosizioni(db, posizioni);
    for (cAlboPosizione p : std::as_const(posizioni))
        if (p.Note.isEmpty()) {
            ASSERT_TRUE(EliminaAlboPosizione(db, p));
            p.Note = QStringLiteral("Girone unico");
            ASSERT_TRUE(AggiungiAlboPosizione(db, p));
        }
}

// A view of the roll of honour, chosen in the print dialog.
CasoNomi alboVista(const char *nome, void (*apri)(StampeNomiLunghi &), QRadioButton *frmStampa::*vista,
                   QStringList nomi, bool suOgniPagina)
{
    return {nome,
            apri,
            [vista](frmStampa &d) { (d.*vista)->setChecked(true); },
            std::move(nomi),
            QStringLiteral("Gamma"),
            {},
            {},
            rinominaAlbo,
            suOgniPagina};
}

const CasoNomi kCasi[] = {
    // Every team with its balance: the team's name over its roster, the owner's under it.
    {"rose",
     [](StampeNomiLunghi &t) { t.finestraModale(QStringLiteral("id_SquadreMercatolibero"), "frmCalciomercato"); },
     [](frmStampa &d) {
         d.optTutteRose->setChecked(true);
         d.chkRoseBilancio->setChecked(true);
         d.chkRoseSvinc->setChecked(true);
     },
     {kSquadra, kPresidente, kAvversaria, kGiocatore, kClub},
     QStringLiteral("Difensore"),
     {{QStringLiteral("Ruolo"), QStringLiteral("Nome")}, {QStringLiteral("Con"), QStringLiteral("$Acq")}}},
    // The first matchday's line-ups: each team's name over the columns of its list.
    {"formazioni",
     formazioni,
     [](frmStampa &d) { d.optTuttiInc->setChecked(true); },
     {kSquadra, kAvversaria, kGiocatore, kClub},
     QStringLiteral("Cod"),
     {{QStringLiteral("P"), QStringLiteral("Cod")}, {QStringLiteral("Cod"), QStringLiteral("Nome")}}},
    // The first matchday's results with bench and stand.
    {"risultati_tribuna",
     [](StampeNomiLunghi &t) { t.finestraModale(QStringLiteral("RisultatiGiornata 1"), "frmRisultati"); },
     [](frmStampa &d) {
         d.optTuttiRis->setChecked(true);
         d.cmbTipoStampaRis->setCurrentIndex(2);
     },
     {kSquadra, kAvversaria, kGiocatore},
     QStringLiteral("Voto"),
     {{QStringLiteral("R"), QStringLiteral("Nome")},
      {QStringLiteral("Voto"), QStringLiteral("Mod")},
      {QStringLiteral("Mod"), QStringLiteral("Tot")}}},
    {"classifica",
     [](StampeNomiLunghi &t) { t.vista([](WindowManager &m) { return m.ApriFinestraClassifica(); }); },
     {},
     {kSquadra, kPresidente, kAvversaria},
     QStringLiteral("PT"),
     {{QStringLiteral("PT"), QStringLiteral("PcV")}}},
    // The long team's register by match: its players, and its opponent under the first
    // match's grades.
    {"registro",
     registro,
     {},
     {kSquadra, kAvversaria, kGiocatore},
     QStringLiteral("Media"),
     {{QStringLiteral("Campionato"), QStringLiteral("Coppa")}}},
    // The rosters of a league that keeps its players' codes and current values.
    {"rose_codici_e_valori",
     [](StampeNomiLunghi &t) {
         t.contesto->lega.leagueHandle().Execute(
             QStringLiteral("UPDATE Lega SET GestioneEconomicaStileGazzetta=True;"));
         t.finestraModale(QStringLiteral("id_SquadreMercatolibero"), "frmCalciomercato");
     },
     [](frmStampa &d) {
         d.optTutteRose->setChecked(true);
         d.chkRoseBilancio->setChecked(true);
         d.chkRoseSvinc->setChecked(true);
     },
     {kSquadra, kPresidente, kAvversaria, kGiocatore, kClub},
     QStringLiteral("Difensore")},
    // Top & Flop with the players' clubs, and with the fantasy teams that hold them.
    topFlop("top_flop", false),
    topFlop("top_flop_fantasquadre", true),
    // The fixtures in two columns of matchdays, and side by side in pairs: the two long teams
    // meet on the first matchday.
    {"calendario",
     [](StampeNomiLunghi &t) { t.vista([](WindowManager &m) { return m.ApriFinestraCalendario(); }); },
     {},
     {kSquadra, kAvversaria},
     QStringLiteral("Giornata"),
     {},
     {},
     {},
     true},
    {"calendario_orizzontale",
     [](StampeNomiLunghi &t) {
         t.contesto->opzioni.CalendarioOrizzontale = true;
         t.vista([](WindowManager &m) { return m.ApriFinestraCalendario(); });
     },
     {},
     {kSquadra, kAvversaria},
     QStringLiteral("Giornata"),
     {},
     {},
     {},
     true},
    // The Serie A view with its standings in front.
    {"classifica_serie_a",
     [](StampeNomiLunghi &t) {
         t.vista(
             [](WindowManager &m) { return m.ApriFinestraSerieA(); },
             [](VistaFinestra &v) { v.findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(0); });
     },
     {},
     {kClub},
     QStringLiteral("PT"),
     {{QStringLiteral("PT"), QStringLiteral("PcV")}}},
    // The Serie A view with its calendar in front: the long club plays on every matchday, and
    // meets a second club as long twice.
    {"calendario_serie_a",
     [](StampeNomiLunghi &t) {
         t.vista(
             [](WindowManager &m) { return m.ApriFinestraSerieA(); },
             [](VistaFinestra &v) { v.findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"))->setCurrentIndex(1); });
     },
     {},
     {kClub, kClub2},
     QStringLiteral("Giornata:"),
     {},
     {},
     rinominaSecondoClub,
     true},
    // The query's results as it shows them, and loaded from the file they were saved to.
    risultatiInterrogazione("interrogazione", false),
    risultatiInterrogazione("interrogazione_da_file", true),
    // The Serie A players of every club at the archive's matchday.
    {"archivio_serie_a",
     [](StampeNomiLunghi &t) { t.finestraModale(QStringLiteral("id_FileArchivioGiocatoriModifica"), "frmEdSqA"); },
     [](frmStampa &d) { d.optTutte->setChecked(true); },
     {kGiocatore, kClub},
     QStringLiteral("Difensore")},
    // The roll of honour's placings, whose team column the window makes as wide as its longest
    // name, and each season's placings with their owners and notes, the long teams in every
    // season's blocks.
    alboVista("albo_piazzamenti", albo, &frmStampa::optPiazzamenti, {kSquadra, kAvversaria}, false),
    alboVista("albo_dettagliato", alboConNote, &frmStampa::optDettagliato, {kSquadra, kPresidente, kAvversaria}, true),
};

// The standings with the long names on a sheet too narrow for their columns, A5, as a printer
// with such paper prints them: every page further across starts again with the positions and
// the teams, each name whole.
TEST(StampeNomiLunghiClassifica, EveryPageAcrossStartsAgainWithTheTeams)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    test::StampeDellaStagione t;
    rinomina(t.contesto->lega, scegli(t.contesto->lega));
    VistaFinestra *v = t.finestra->finestre().ApriFinestraClassifica();
    ASSERT_TRUE(v);
    QApplication::processEvents();
    auto *grdCal = v->findChild<grid::GridView *>(QStringLiteral("grdCal"));
    ASSERT_TRUE(grdCal);
    grid::Grid &g = grdCal->grid();
    output::TipoReport tipo = output::ReportClassifica(g, QStringLiteral("Campionato"), {});
    tipo.veste(g);
    g.setPrintSmartPrint(true);
    g.setDisplayColHeaders(false);
    const QString pdf = t.dir.file(QStringLiteral("a5.pdf"));
    {
        QPdfWriter carta(pdf);
        carta.setPageSize(QPageSize(QPageSize::A5));
        carta.setPageMargins(QMarginsF(0, 0, 0, 0));
        const grid::GridPages pagine(g, QPageSize(QPageSize::A5).size(QPageSize::Point));
        QPainter pittore(&carta);
        const double dpi = carta.resolution();
        pittore.scale(dpi / 72.0, dpi / 72.0);
        for (int p = 0; p < pagine.pageCount(); ++p) {
            if (p > 0)
                carta.newPage();
            pagine.paintPage(pittore, p, 72.0 / dpi);
        }
    }
    tipo.svesti(g);
    const test::StampaLetta stampa(pdf);
    stampa.salvaPagina(QStringLiteral("nomi_lunghi_classifica_a5"), stampa.pagine());
    ASSERT_GE(stampa.pagine(), 2) << "the standings fit the paper: the test shows nothing";
    const QStringList nomi{kSquadra, kAvversaria, QStringLiteral("Fantasquadra 13")};
    for (int p = 1; p <= stampa.pagine(); ++p) {
        EXPECT_EQ(stampa.righeCon({QStringLiteral("Squadra")}, p), 1) << "page " << p;
        for (const QString &nome : nomi) {
            const QList<test::ParolaStampata> dove = stampa.intero(nome);
            EXPECT_TRUE(
                std::any_of(dove.begin(), dove.end(), [p](const test::ParolaStampata &d) { return d.pagina == p; }))
                << qPrintable(nome) << " on page " << p;
        }
    }
    EXPECT_EQ(stampa.sovrapposte(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Stampe, StampeNomiLunghi, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<CasoNomi> &info) { return std::string(info.param.nome); });

// The printouts whose long names wrap in columns of names, with the names whose lines are read:
// a cell that holds the name, or a match with the name as one of its teams.
struct NomiACapo
{
    const char *caso;
    QStringList nomi;
};

const NomiACapo kACapo[] = {
    {"rose", {kGiocatore, kClub}},
    {"rose_codici_e_valori", {kGiocatore, kClub}},
    {"classifica", {kSquadra, kPresidente, kAvversaria}},
    {"registro", {kGiocatore}},
    {"calendario", {kSquadra, kAvversaria}},
    {"calendario_orizzontale", {kSquadra, kAvversaria}},
    {"formazioni", {kSquadra, kAvversaria, kGiocatore, kClub}},
    {"risultati_tribuna", {kSquadra, kAvversaria, kGiocatore}},
    {"top_flop", {kGiocatore, kClub}},
    {"top_flop_fantasquadre", {kGiocatore, kSquadra}},
    {"calendario_serie_a", {kClub, kClub2}},
    {"interrogazione", {kGiocatore, kSquadra}},
};

QStringList nomiACapo(const char *caso)
{
    for (const NomiACapo &n : kACapo)
        if (qstrcmp(n.caso, caso) == 0)
            return n.nomi;
    return {};
}

std::vector<CasoNomi> casiACapo()
{
    std::vector<CasoNomi> casi;
    for (const CasoNomi &c : kCasi)
        if (!nomiACapo(c.nome).isEmpty())
            casi.push_back(c);
    return casi;
}

// The names of a cell, as a person reads them: the teams of a match, a player and, in brackets,
// his club or his teams; else the cell's one name.
QStringList nomiDellaCella(const QString &cella)
{
    QStringList nomi;
    for (const QString &lato : cella.split(QStringLiteral(" - "))) {
        const qsizetype parentesi = lato.indexOf(QStringLiteral(" ("));
        nomi << (parentesi < 0 ? QStringList{lato} : QStringList{lato.left(parentesi), lato.mid(parentesi + 1)});
    }
    return nomi;
}

// Whether the cell names the long name, bare or in brackets.
bool nomina(const QStringList &nomi, const QString &nome)
{
    return std::any_of(nomi.begin(), nomi.end(), [&nome](const QString &n) {
        return n.compare(nome, Qt::CaseInsensitive) == 0 || n.compare(u'(' + nome + u')', Qt::CaseInsensitive) == 0;
    });
}

// Where a cell's text stands whole: its words, in its order, each with the line it stands on
// (from 0), and the room the page leaves beside its cells (for a row heading printed on every
// page across, the least).
struct CellaStampata
{
    test::ParolaStampata dove;
    QList<test::ParolaStampata> parole;
    QList<int> linea;
    double margine = 0;
};

// The words of the cell at `dove` line by line; empty where they are not the cell's words.
CellaStampata letta(const test::StampaLetta &stampa, const test::ParolaStampata &dove)
{
    CellaStampata c{dove, {}, {}, 0};
    const QStringList proprie = dove.testo.split(u' ', Qt::SkipEmptyParts);
    const QList<QList<test::ParolaStampata>> linee = stampa.lineeDi(dove);
    for (qsizetype n = 0; n < linee.size(); ++n)
        for (const test::ParolaStampata &p : linee[n]) {
            c.parole << p;
            c.linea << int(n);
        }
    QStringList lette;
    for (const test::ParolaStampata &p : std::as_const(c.parole))
        lette << p.testo;
    if (lette != proprie)
        return {dove, {}, {}, 0};
    return c;
}

// The blank between two words on a line of the cell, as the page prints it.
double spazio(const CellaStampata &c)
{
    QList<double> spazi;
    for (qsizetype i = 1; i < c.parole.size(); ++i)
        if (c.linea[i] == c.linea[i - 1])
            spazi << c.parole[i].box.left() - c.parole[i - 1].box.right();
    if (spazi.isEmpty())
        return 0.22 * c.parole.first().box.height();
    std::sort(spazi.begin(), spazi.end());
    return spazi[spazi.size() / 2];
}

// What a person finds wrong in the lines of a cell of names (`nomi`, as nomiDellaCella reads
// them): a name of ordinary length broken, a name that does not start a line of its own once
// the cell wraps, and a longer name broken where its line had room for the next word: in the
// room of the cell and of the page beside it, or in that of an ordinary name, which a column
// of names is never narrower than.
QStringList difetti(const CellaStampata &c, const QStringList &nomi)
{
    QStringList trovati;
    const QString dove = QStringLiteral("«%1» p.%2: ").arg(c.dove.testo).arg(c.dove.pagina);
    const bool aCapo = c.linea.last() > 0;
    const double blank = spazio(c);
    qsizetype primo = 0;
    for (const QString &nome : nomi) {
        // The dash after a team is its last word.
        qsizetype fine = std::min(primo + nome.split(u' ', Qt::SkipEmptyParts).size(), c.parole.size());
        if (fine < c.parole.size() && c.parole[fine].testo == u'-')
            ++fine;
        if (aCapo && primo > 0 && c.linea[primo] == c.linea[primo - 1])
            trovati << dove + QStringLiteral("«%1» starts on the line of the name before").arg(nome);
        if (nome.size() <= grid::kOrdinaryNameLength && c.linea[fine - 1] != c.linea[primo])
            trovati << dove + QStringLiteral("«%1» broken").arg(nome);
        // The first kOrdinaryNameLength characters of the name, as wide as its words print.
        double ordinario = 0;
        int caratteri = 0;
        for (qsizetype i = primo; i < fine && caratteri < grid::kOrdinaryNameLength; ++i) {
            const QString &testo = c.parole[i].testo;
            const int restano = grid::kOrdinaryNameLength - caratteri;
            ordinario +=
                (i > primo ? blank : 0) + c.parole[i].box.width() * std::min(1.0, double(restano) / testo.size());
            caratteri += int(testo.size()) + 1;
        }
        const double stanza = std::max(c.dove.box.width() + c.margine, ordinario);
        for (qsizetype i = primo + 1; i < fine; ++i) {
            if (c.linea[i] == c.linea[i - 1])
                continue;
            qsizetype inizio = i - 1;
            while (inizio > primo && c.linea[inizio - 1] == c.linea[i - 1])
                --inizio;
            // The dash stays with the word before it.
            const qsizetype ultima = i + 1 < fine && c.parole[i + 1].testo == u'-' ? i + 1 : i;
            const double conLaProssima = c.parole[i - 1].box.right() - c.parole[inizio].box.left() + blank
                                         + c.parole[ultima].box.right() - c.parole[i].box.left();
            if (conLaProssima < stanza - 2)
                trovati << dove
                               + QStringLiteral("«%1» goes to a new line in %2 pt, %3 pt wide with it")
                                     .arg(c.parole[i].testo)
                                     .arg(stanza, 0, 'f', 1)
                                     .arg(conLaProssima, 0, 'f', 1);
        }
        primo = fine;
    }
    return trovati;
}

class StampeNomiACapo : public StampeNomiLunghi
{
};

TEST_P(StampeNomiACapo, WrapOnlyWhereThePageHasNoRoomAndNeverBreakAnOrdinaryName)
{
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const CasoNomi &caso = GetParam();
    // Who gets the names, and the names kept apart, are known once the printout is out.
    if (caso.chi || caso.rinominaAnche)
        stampa(QStringLiteral("corti"));
    rinominaComeIlCaso();
    QList<QStringList> mostrate;
    const test::StampaLetta lunghi(stampa(QStringLiteral("lunghi"), &mostrate));
    const double margine = grid::GridPages::defaultMargins().right();

    QStringList trovati;
    int lette = 0;
    for (const QString &nome : nomiACapo(caso.nome)) {
        for (const QString &cella : celleCon(mostrate, nome)) {
            const QStringList nomi = nomiDellaCella(cella.simplified());
            if (!nomina(nomi, nome))
                continue;
            QList<CellaStampata> celle;
            for (const test::ParolaStampata &dove : lunghi.intero(cella.simplified())) {
                CellaStampata c = letta(lunghi, dove);
                if (c.parole.isEmpty())
                    continue;
                c.margine = lunghi.foglio(dove.pagina).width() - margine - lunghi.bordoDestroCelle(dove.pagina);
                celle << c;
            }
            // A cell printed again in the same place of another page, a row heading on every page
            // across, has the room of the fullest of them.
            for (CellaStampata &c : celle)
                for (const CellaStampata &d : std::as_const(celle))
                    if (std::abs(d.dove.box.left() - c.dove.box.left()) < 1
                        && std::abs(d.dove.box.top() - c.dove.box.top()) < 1)
                        c.margine = std::min(c.margine, d.margine);
            for (const CellaStampata &c : std::as_const(celle)) {
                trovati << difetti(c, nomi);
                ++lette;
            }
        }
    }
    EXPECT_GT(lette, 0) << "no cell of the long names read";
    EXPECT_TRUE(trovati.isEmpty()) << qPrintable(trovati.join(u'\n'));
    lunghi.salvaPagina(QStringLiteral("nomi_a_capo_") + QString::fromLatin1(caso.nome),
                       paginaDi(lunghi, nomiACapo(caso.nome).first()));
}

INSTANTIATE_TEST_SUITE_P(Stampe, StampeNomiACapo, ::testing::ValuesIn(casiACapo()),
                         [](const ::testing::TestParamInfo<CasoNomi> &info) { return std::string(info.param.nome); });

} // namespace
