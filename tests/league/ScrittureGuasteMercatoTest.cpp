// Each market operation with each of its writes failing in turn, as a full disk or a failing
// one fails them (tests/support/ScrittureGuaste.h), on the season fixture: the market window
// opened, the operation made as its dialogs make it, and the window's OK, which commits. Each
// ends with its error said, leaves the league's files as at their last commit, and is done
// whole once there is room again.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/records/RigaGiocatoreLibero.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/FreePlayers.h"
#include "db/teams/Rosters.h"
#include "league/MarketImport.h"
#include "league/MarketOperations.h"
#include "league/MarketTeams.h"
#include "league/gui/frmCalciomercato.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/ScrittureGuaste.h"
#include "tests/support/Season.h"

#include <QDate>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace qvr;
using namespace qvr::test;

namespace {

// What the operations work on. The free players are found before the job: the window lists
// them (marking the registered players in the archive) before any dialog opens.
struct Mercato
{
    LeagueDb &db;
    RegoleMercato regole;
    qint32 alfa = 0, beta = 0;
    RigaGiocatoreLibero difensoreLibero{};
    RichiestaInfortunio richiestaInfortunio{};

    QList<RigaRosa> rosa(qint32 squadra)
    {
        QList<RigaRosa> r;
        CaricaRosa(db, squadra, r);
        return r;
    }
    cFantasquadra squadra(qint32 id)
    {
        cFantasquadra s;
        s.ID = id;
        LeggiFantasquadra(db, s);
        return s;
    }
    // The first free player of a role.
    RigaGiocatoreLibero libero(int ruolo) { return liberiDelRuolo(db, ruolo).value(1); }
    // An injury request for alfa's first forward, replaced by the first free forward.
    RichiestaInfortunio infortunio()
    {
        RigaRosa ferito;
        for (const RigaRosa &r : rosa(alfa))
            if (r.Ruolo == 4 && ferito.ID == 0)
                ferito = r;
        const RigaGiocatoreLibero sostituto = libero(4);
        RichiestaInfortunio q;
        q.idSquadra = alfa;
        q.idTesserato = ferito.ID;
        q.nomeRosa = ferito.NomeGiocatore;
        q.ruoloRosa = 4;
        q.idGiocatoreLibero = sostituto.ID;
        q.nomeLibero = sostituto.Nome + QStringLiteral(" (") + sostituto.NomeSquadra + u')';
        q.ruoloLibero = 4;
        q.massimoUno = 100;
        return q;
    }
};

struct Operazione
{
    const char *nome;
    // Made ready once, before DATA is kept (what the operation needs stored first).
    std::function<void(Mercato &, ui::ScriptedUi &)> primaDiTutto;
    // The operation as its dialog makes it; true when it said it was done.
    std::function<bool(Mercato &, ui::ScriptedUi &)> esegui;
};

void PrintTo(const Operazione &o, std::ostream *os)
{
    *os << o.nome;
}

const Operazione kOperazioni[] = {
    {"a purchase",
     {},
     [](Mercato &m, ui::ScriptedUi &) {
         const RigaGiocatoreLibero &g = m.difensoreLibero;
         Acquisto a;
         a.idSquadra = m.alfa;
         a.idGiocatore = g.ID;
         a.ruolo = 2;
         a.costo = 12;
         a.inAsta = false;
         return RegistraAcquisto(m.db, a) > 0;
     }},
    {"a release with the credits recovered",
     {},
     [](Mercato &m, ui::ScriptedUi &) {
         RegoleMercato r = m.regole;
         r.RecuperaCrediti = r.RecuperaCreditiTutti = true;
         r.PercentualeRecuperoTutti = 50;
         const RigaRosa g = m.rosa(m.alfa).value(1);
         cFantasquadra s = m.squadra(m.alfa);
         const RigaSvincolo riga{g.ID, g.NomeGiocatore, QStringLiteral("Juventus"), QStringLiteral("1"), 17, g.Ruolo};
         return Svincola(m.db, r, s, false, riga, 0, QDate(2006, 12, 24)) == EsitoSvincolo::Svincolato;
     }},
    {"a trade",
     {},
     [](Mercato &m, ui::ScriptedUi &ui) {
         const QList<RigaRosa> ra = m.rosa(m.alfa), rb = m.rosa(m.beta);
         Trattativa t;
         t.idSquadra1 = m.alfa;
         t.idSquadra2 = m.beta;
         t.nome1 = QStringLiteral("Alfa");
         t.nome2 = QStringLiteral("Beta");
         t.chkAcq = t.chkVende = t.chkPaga = true;
         t.acquistati = {{rb[1].ID, rb[1].IDGiocatore, QStringLiteral("Uno"), QStringLiteral("1")}};
         t.venduti = {{ra[1].ID, ra[1].IDGiocatore, QStringLiteral("Due"), QStringLiteral("1")}};
         t.paga = QStringLiteral("10");
         t.massimoPaga = 10;
         ui.queueAnswer(ui::Answer::Yes);
         return ConcludiTrattativa(m.db, m.regole, t, QDate(2006, 12, 24));
     }},
    {"an injury",
     {},
     [](Mercato &m, ui::ScriptedUi &ui) {
         const RichiestaInfortunio &q = m.richiestaInfortunio;
         ui.queueAnswer(ui::Answer::Yes);
         const std::optional<CostiInfortunio> costi = PreparaInfortunio(m.db, m.regole, q);
         return costi && RegistraInfortunio(m.db, q, *costi, costi->costoPrestito);
     }},
    {"a reinstatement",
     [](Mercato &m, ui::ScriptedUi &ui) {
         const RichiestaInfortunio &q = m.richiestaInfortunio;
         ui.queueAnswer(ui::Answer::Yes);
         const std::optional<CostiInfortunio> costi = PreparaInfortunio(m.db, m.regole, q);
         ASSERT_TRUE(costi && RegistraInfortunio(m.db, q, *costi, costi->costoPrestito));
     },
     [](Mercato &m, ui::ScriptedUi &) {
         QList<RigaRosa> infortunati;
         CaricaRosaInfortunati(m.db, m.alfa, infortunati);
         return infortunati.size() > 1 && ReintegraInfortunato(m.db, m.alfa, infortunati[1].ID);
     }},
    {"a ledger entry",
     {},
     [](Mercato &m, ui::ScriptedUi &) {
         return SalvaVoceBilancio(m.db, m.alfa, -1, true, QStringLiteral("15"), QStringLiteral("Multa per ritardo"),
                                  QString());
     }},
    {"a registration edited",
     {},
     [](Mercato &m, ui::ScriptedUi &) {
         cTesserato t;
         t.ID = m.rosa(m.alfa).value(2).ID;
         LeggiTesserato(m.db, t);
         t.CostoAcq += 7;
         t.AnnoDiContratto = 3;
         return RegistraModificaTesserato(m.db, t);
     }},
    {"a team added",
     {},
     [](Mercato &m, ui::ScriptedUi &) {
         cFantasquadra s = NuovaSquadraMercato(m.db, Season::kSquadre, 0);
         return AggiungiSquadraMercato(m.db, s) > 0;
     }},
    {"a team removed", {}, [](Mercato &m, ui::ScriptedUi &) { return EliminaSquadraMercato(m.db, m.beta); }},
    {"a roster imported",
     {},
     [](Mercato &m, ui::ScriptedUi &) {
         const RosaImportata importata = SmistaRosaDaImportare(m.db, m.rosa(m.beta));
         return RegistraImportazione(m.db, m.alfa, importata.trovati, true, std::nullopt);
     }},
};

class ScrittureGuasteMercato : public ::testing::TestWithParam<std::tuple<Operazione, ModiDiUnaProva>>
{
};

TEST_P(ScrittureGuasteMercato, AnOperationAndTheWindowsOk)
{
    const Operazione &operazione = std::get<0>(GetParam());
    if (!ScrittureGuaste::nelProcesso())
        return RipetiSottoGuasto();
    StagioneDaGuastare s;
    Season &stagione = s.stagione();
    // Credits enough for what the operations spend.
    SetParametroLega(s.db(), ParametroLega::CreditiTotali, 5000);
    Mercato m{s.db(), RegoleMercato::Leggi(s.db()), stagione.squadre.squadre[0], stagione.squadre.squadre[1]};
    m.difensoreLibero = m.libero(2);
    m.richiestaInfortunio = m.infortunio();
    if (operazione.primaDiTutto)
        operazione.primaDiTutto(m, stagione.f.ui);
    // The window marks the archive's registered players as it lists the free ones, and its OK
    // commits the marks whatever became of an operation: they are stored as they stand first.
    m.libero(1);
    s.fissa();
    SmartDialogs posizioni(stagione.f.folder.path(), [] { return QString(); });
    LavoroDaGuastare l = s.lavoro(QString::fromUtf8(operazione.nome));
    l.esegui = [&] {
        m.regole = RegoleMercato::Leggi(s.db());
        frmCalciomercato finestra(s.db(), posizioni, stagione.f.opzioni, ServiziCalciomercato{});
        finestra.Avvia();
        const bool fatto = operazione.esegui(m, stagione.f.ui);
        finestra.btnOk->click();
        EXPECT_EQ(s.db().ProfonditaTransazioni(), 0);
        return fatto && finestra.txtRetVal() == QLatin1String("True");
    };
    l.campioni = 24;
    l.modi = std::get<1>(GetParam()).modi;
    ProvaOgniScrittura(l);
}

INSTANTIATE_TEST_SUITE_P(Operazioni, ScrittureGuasteMercato,
                         ::testing::Combine(::testing::ValuesIn(kOperazioni), ::testing::ValuesIn(UnErrorePerProva())),
                         [](const ::testing::TestParamInfo<std::tuple<Operazione, ModiDiUnaProva>> &info) {
                             std::string nome;
                             bool maiuscola = true;
                             for (const char *c = std::get<0>(info.param).nome; *c; ++c) {
                                 if (*c == ' ') {
                                     maiuscola = true;
                                 } else if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     nome += maiuscola ? char(std::toupper(*c)) : *c;
                                     maiuscola = false;
                                 }
                             }
                             return nome + '_' + std::get<1>(info.param).nome;
                         });

} // namespace
