// A roster bought from a text on the season: every row registered with its purchase entry
// and none of the purchase checks, a player already held refused only where one player may
// be on several rosters, the team emptied first when asked; and the window's drop box, whose
// right-click paste reaches the roster-from-text window and stores what it returns.
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/FreePlayers.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "league/MarketOperations.h"
#include "league/gui/frmCalciomercato.h"
#include "common/WindowPlacement.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/Season.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QGuiApplication>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Gtest builds a new fixture object for each test, so a test has a season of its own and may
// change rules, rosters and ledger without putting them back. The roster and ledger lists start
// with one extra element at index 0; real entries begin at 1.
class AcquistoDaTesto : public ::testing::Test
{
protected:
    // The boxes recorded so far are dropped last, so that a test's texts() begins with the first
    // box it causes itself.
    void SetUp() override
    {
        regole = RegoleMercato::Leggi(db());
        alfa = stagione.squadre.squadre[0];
        beta = stagione.squadre.squadre[1];
        ui().clear();
    }
    LeagueDb &db() { return stagione.db(); }
    ui::ScriptedUi &ui() { return stagione.f.ui; }
    QList<RigaRosa> rosa(qint32 squadra)
    {
        QList<RigaRosa> r;
        CaricaRosa(db(), squadra, r);
        return r;
    }
    QList<cEntryInBilancio> bilancio(qint32 squadra)
    {
        QList<cEntryInBilancio> v;
        ListaMovimentiBilancio(db(), squadra, v);
        return v;
    }
    // A free player of the role, as the roster-from-text window would give him.
    RigaRosaDaTesto libero(int ruolo, int quale, qint32 costo, qint16 contratto)
    {
        const QList<RigaGiocatoreLibero> liberi = liberiDelRuolo(db(), ruolo);
        // The + 1 skips the element at index 0, so quale 0 needs at least two rows. With too few
        // the check fails without stopping, and value() yields a default row instead of reading
        // past the end.
        EXPECT_GT(liberi.size(), quale + 1);
        const RigaGiocatoreLibero g = liberi.value(quale + 1);
        // The trailing blank shows which results trim the name: the ledger description does, the
        // refusal message does not.
        return RigaRosaDaTesto{ruolo, g.ID, g.Nome.trimmed() + QStringLiteral(" (Squadra) "), costo, contratto};
    }
    static RigaRosaDaTesto tenuto(const RigaRosa &r)
    {
        return RigaRosaDaTesto{int(r.Ruolo), r.IDGiocatore, r.NomeGiocatore.trimmed(), 5, 1};
    }
    qint32 ultimo(qint32 squadra) { return UltimoProgressivoBilancio(db(), squadra); }

    Season stagione;
    RegoleMercato regole;
    qint32 alfa = 0, beta = 0;
};

TEST_F(AcquistoDaTesto, OgniRigaTesserataConIlSuoMovimentoSenzaControlli)
{
    // Far more credits than the team has, a full roster, a youth contract stored as it stands,
    // a player of this team and one of another: without GiocatoriDuplicati all go in.
    regole.GiocatoriDuplicati = false;
    const QList<RigaRosa> prima = rosa(alfa);
    const RigaRosa diBeta = rosa(beta).value(1);
    const qint32 primoProgressivo = ultimo(alfa) + 1;
    RosaDaTesto testo;
    // Six rows, of which the last two have player ID 0 and match nobody. They stand at the end so
    // that the four stored registrations line up with rows 0 to 3 in the loop below.
    testo.righe = {libero(3, 0, 100000, 103), libero(2, 0, 7, 2), tenuto(prima.value(1)), tenuto(diBeta),
                   RigaRosaDaTesto{3, 0, QStringLiteral("Nessuno"), 9, 1}, RigaRosaDaTesto{1, 0, QStringLiteral(" Ignoto "), 2, 1}};
    EXPECT_EQ(AcquistaGiocatoriDaTesto(db(), regole, alfa, testo), 4);
    // The rows with no player are named, all in one box.
    EXPECT_EQ(ui().texts(), QStringList{QStringLiteral("Queste righe del testo non corrispondono a nessun giocatore e non "
                                                       "sono state importate:\n\nNessuno\nIgnoto")});

    // The new registrations, in the order stored, each with its purchase entry.
    QList<qint32> vecchi;
    for (const RigaRosa &r : prima)
        vecchi << r.ID;
    // Registrations are told apart by their own ID, not the player's: one of the team's own
    // players is bought again, so his player ID is there before and after.
    QList<qint32> nuovi;
    for (const RigaRosa &r : rosa(alfa))
        if (!vecchi.contains(r.ID))
            nuovi << r.ID;
    // Ascending IDs give the order of storing, whatever order the roster comes in; nuovi[i] then
    // belongs to testo.righe[i].
    std::sort(nuovi.begin(), nuovi.end());
    ASSERT_EQ(nuovi.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const RigaRosaDaTesto &riga = testo.righe[i];
        SCOPED_TRACE(riga.giocatore.toStdString());
        cTesserato t;
        t.ID = nuovi[i];
        ASSERT_TRUE(LeggiTesserato(db(), t));
        EXPECT_EQ(t.IDSquadra, alfa);
        EXPECT_EQ(t.IDGiocatore, riga.idGiocatore);
        EXPECT_EQ(int(t.Ruolo), riga.ruolo);
        // For the first row this is 103, kept as given and not turned into another contract.
        EXPECT_EQ(t.AnnoDiContratto, riga.contratto);
        EXPECT_EQ(t.CostoAcq, riga.costo);
        EXPECT_EQ(t.CostoCess, 0);
        EXPECT_EQ(t.InizioInfortunio, -1);
        EXPECT_FALSE(t.Venduto);
        EXPECT_EQ(t.IDSostituito, 0);
        cEntryInBilancio v;
        ASSERT_TRUE(GetMovimentoTesserato(db(), t.ID, v));
        // Entries are numbered in row order without gaps: if the team's last number was 12, the
        // four rows take 13, 14, 15 and 16.
        EXPECT_EQ(v.Progressivo, primoProgressivo + i);
        EXPECT_EQ(v.Descrizione, QStringLiteral("Acquisto di ") + riga.giocatore.trimmed() + QStringLiteral(" al Calciomercato"));
        // A purchase is booked as a negative amount, -100000 for the first row, even though the
        // team lacks the credits.
        EXPECT_EQ(v.Crediti, -riga.costo);
        EXPECT_EQ(v.UltimaGiornata, UltimaGiornataGiocata(db()));
    }
}

// With the rule on, only the buying team's roster counts: its own player and the second copy of
// the new one are refused, while the other team's player is stored. A refusal shows its own box
// and does not stop the rows after it.
TEST_F(AcquistoDaTesto, ConGiocatoriDuplicatiIlGiocatoreGiaTenutoRifiutato)
{
    regole.GiocatoriDuplicati = true;
    const RigaRosa nostro = rosa(alfa).value(1);
    const RigaRosa diBeta = rosa(beta).value(1);
    const RigaRosaDaTesto nuovo = libero(2, 0, 8, 1);
    RosaDaTesto testo;
    // The same new player twice: the second row finds the first already stored.
    testo.righe = {tenuto(nostro), nuovo, nuovo, tenuto(diBeta)};
    const int prima = int(rosa(alfa).size());
    EXPECT_EQ(AcquistaGiocatoriDaTesto(db(), regole, alfa, testo), 2);
    // Names appear in the message as the row gives them, so the new player's keeps its trailing
    // blank before the full stop.
    EXPECT_EQ(ui().texts(),
              (QStringList{QStringLiteral("Questa squadra possiede già il giocatore ") + nostro.NomeGiocatore.trimmed() + u'.',
                           QStringLiteral("Questa squadra possiede già il giocatore ") + nuovo.giocatore + u'.'}));
    EXPECT_EQ(rosa(alfa).size(), prima + 2);
}

// The team is first given a set CMTerminato flag and a manual credit entry, so that the reset has
// something to undo; then one row is bought into the emptied team.
TEST_F(AcquistoDaTesto, SvuotaLaSquadraPrimaDelleRighe)
{
    cFantasquadra s;
    s.ID = alfa;
    ASSERT_TRUE(LeggiFantasquadra(db(), s));
    s.CMTerminato = true;
    ASSERT_TRUE(AggiornaFantasquadra(db(), s));
    ASSERT_TRUE(AggiungiVoceMercato(db(), alfa, QStringLiteral("Premio a mano"), 50));
    RosaDaTesto testo;
    testo.resetta = true;
    testo.righe = {libero(4, 0, 11, 1)};
    EXPECT_EQ(AcquistaGiocatoriDaTesto(db(), regole, alfa, testo), 1);
    const QList<RigaRosa> dopo = rosa(alfa);
    ASSERT_EQ(dopo.size(), 2);
    EXPECT_EQ(dopo[1].IDGiocatore, testo.righe[0].idGiocatore);
    const QList<cEntryInBilancio> voci = bilancio(alfa);
    ASSERT_EQ(voci.size(), 2); // the manual entry went with the rest
    // Numbering starts over with the purchase, so the ledger is cleared before the rows are
    // booked, not after.
    EXPECT_EQ(voci[1].Progressivo, 1);
    EXPECT_EQ(voci[1].Crediti, -11);
    // s still holds the true written above, so it must be read again to see what the purchase
    // left.
    ASSERT_TRUE(LeggiFantasquadra(db(), s));
    EXPECT_FALSE(s.CMTerminato);
}

class DropBoxCalciomercato : public AcquistoDaTesto
{
protected:
    // Takes its folder from stagione, which the base class has built by the time this member is
    // initialised.
    SmartDialogs smart{stagione.f.folder.path(), [] { return QString(); }};
};

// One window goes through four pastes: question refused, roster window cancelled, roster accepted,
// clipboard without text. The counts carry over, so the order of the steps matters.
TEST_F(DropBoxCalciomercato, IncollaConIlDestroPortaIlTestoAllaFinestraEAcquista)
{
    const RigaRosaDaTesto riga = libero(3, 0, 13, 2);
    QStringList testiRicevuti;
    bool annulla = false;
    ServiziCalciomercato servizi;
    // Stands in for the roster-from-text window. It captures by reference, so flipping annulla
    // later changes its answer, and what it captures is declared before w so as to outlive it.
    servizi.rosaDaTesto = [&](const QString &testo) -> std::optional<RosaDaTesto> {
        testiRicevuti << testo;
        if (annulla)
            return std::nullopt;
        return RosaDaTesto{{riga}, false};
    };
    frmCalciomercato w(db(), smart, stagione.f.opzioni, servizi);
    w.Avvia();
    w.show();
    auto *drop = controllo<QTableWidget>(w, "grdDrop");
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->isEnabled());
    EXPECT_EQ(drop->toolTip(), QStringLiteral("Trascina il messaggio di posta per l'importazione"));
    const int righePrima = w.grdSq->rowCount();
    const qint32 squadra = w.cmbSq->currentData().toInt();
    const int rosaPrima = int(rosa(squadra).size());
    auto destro = [&] { QTest::mouseClick(drop->viewport(), Qt::RightButton, {}, QPoint(5, 5)); };

    QGuiApplication::clipboard()->setText(QStringLiteral("C Giocatore 13 2"));
    ui().clear();
    ui().queueAnswer(ui::Answer::No); // "Incollare il contenuto degli appunti?" No: nothing
    destro();
    EXPECT_TRUE(testiRicevuti.isEmpty());

    ui().queueAnswer(ui::Answer::Yes);
    annulla = true; // the roster window cancelled: nothing stored
    destro();
    EXPECT_EQ(testiRicevuti, QStringList{QStringLiteral("C Giocatore 13 2")});
    EXPECT_EQ(rosa(squadra).size(), rosaPrima);

    ui().queueAnswer(ui::Answer::Yes);
    annulla = false;
    destro();
    // Two and not three: the paste answered No never called the service.
    EXPECT_EQ(testiRicevuti.size(), 2);
    EXPECT_EQ(rosa(squadra).size(), rosaPrima + 1);
    EXPECT_EQ(w.grdSq->rowCount(), righePrima + 1);
    EXPECT_EQ(drop->item(0, 0) ? drop->item(0, 0)->text() : QString(), QString());

    QGuiApplication::clipboard()->clear();
    ui().clear();
    ui().queueAnswer(ui::Answer::Yes);
    destro();
    // Index 0 is the question answered Yes, index 1 the box about the missing text.
    EXPECT_EQ(ui().texts().value(1),
              QStringLiteral("Impossibile importare dagli appunti. Gli appunti devono essere in formato testo."));
    EXPECT_EQ(testiRicevuti.size(), 2);
}

TEST_F(DropBoxCalciomercato, UnTestoOIlPrimoDiPiuFileLasciatiCadere)
{
    QStringList testiRicevuti;
    ServiziCalciomercato servizi;
    servizi.rosaDaTesto = [&](const QString &testo) -> std::optional<RosaDaTesto> {
        testiRicevuti << testo;
        return std::nullopt;
    };
    frmCalciomercato w(db(), smart, stagione.f.opzioni, servizi);
    w.Avvia();
    w.show();
    QWidget *area = controllo<QTableWidget>(w, "grdDrop")->viewport();
    // Plays the drag in Qt's order, entry first and drop second, both on the viewport.
    // processEvents delivers what the drop posted before the caller checks testiRicevuti.
    auto lascia = [&](QMimeData &dati) {
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &dati, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &entra);
        QDropEvent e(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &dati, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &e);
        QCoreApplication::processEvents();
        return e.isAccepted();
    };
    QMimeData testo;
    testo.setText(QStringLiteral("P Portiere 10 1"));
    EXPECT_TRUE(lascia(testo));
    const QString primo = stagione.f.folder.path() + QStringLiteral("/primo.txt");
    const QString secondo = stagione.f.folder.path() + QStringLiteral("/secondo.txt");
    // Each file is closed, and so flushed, when f goes out of scope at the end of its turn, before
    // the window reads it.
    for (const auto &[percorso, contenuto] : {std::pair{primo, QByteArray("A Punta 20 2")}, std::pair{secondo, QByteArray("D Altro 1 1")}}) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    QMimeData file;
    // Of the two files only the first is read: "A Punta 20 2" arrives and "D Altro 1 1" does not.
    file.setUrls({QUrl::fromLocalFile(primo), QUrl::fromLocalFile(secondo)});
    EXPECT_TRUE(lascia(file));
    QMimeData immagine;
    immagine.setData(QStringLiteral("image/png"), QByteArray("x"));
    EXPECT_FALSE(lascia(immagine));
    EXPECT_EQ(testiRicevuti, (QStringList{QStringLiteral("P Portiere 10 1"), QStringLiteral("A Punta 20 2")}));
}

// rosaDaTesto is left unset here, and that is what turns the box off; the paste test, which sets
// it, finds the box enabled.
TEST_F(DropBoxCalciomercato, SenzaLaFinestraDellaRosaLaCasellaSpenta)
{
    frmCalciomercato w(db(), smart, stagione.f.opzioni, ServiziCalciomercato{});
    w.Avvia();
    EXPECT_FALSE(controllo<QTableWidget>(w, "grdDrop")->isEnabled());
}

} // namespace
