// Archive maintenance: unused grade records, missing appearances, a removed player, the
// checks of use in the archive's leagues, the duplication of the archive and the repair of
// the standard archive.
#include "db/archive/ArchiveDuplication.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>

namespace qvr::test {

namespace {

using Maintenance = ArchiveTest;

// Registers the player in a fantasy team of the league file.
void tessera(dao::Database &lega, qint32 giocatore, bool venduto = false)
{
    // Whichever team has the lowest identifier will do, but the league file must hold at least
    // one: Min over no rows gives Null.
    const dao::Variant squadra = scalar(lega, QStringLiteral("SELECT Min(ID) FROM Fantasquadra;"));
    addRow(lega, QStringLiteral("Tesserato"),
           {{QStringLiteral("IDGiocatore"), int(giocatore)}, {QStringLiteral("IDSquadra"), squadra},
            {QStringLiteral("Ruolo"), 3}, {QStringLiteral("Venduto"), venduto}});
}

} // namespace

// A record is kept only because an appearance refers to it. The blank record has no special
// standing and goes too when nobody uses it.
TEST_F(Maintenance, OrphanGradeRecordsGoAndUsedOnesStay)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Inter"));
    aggiungiGiornata(1);
    // Three different grades give three separate records, and just the first is tied to an
    // appearance below.
    const qint32 usato = idPunteggio(voti(6, 6, 6));
    const qint32 orfano = idPunteggio(voti(5, 5, 5));
    const qint32 vuoto = idPunteggio(punteggioVuoto());
    aggiungiPresenza(aggiungiGiocatore(QStringLiteral("Zanetti")), squadra, 1, usato);
    BarraAvanzamento barra;
    EliminaPunteggiOrfani(db, barra);
    EXPECT_EQ(column(db.archiveHandle(), QStringLiteral("SELECT ID FROM Punteggio;")), QStringList{QString::number(usato)});
    // The bar counts every record examined, the kept one as well: 1 used and 2 unused make 3.
    EXPECT_EQ(barra.massimo, 3);
    EXPECT_EQ(barra.valore, 3);
    (void)orfano;
    (void)vuoto;

    // With nothing to look at, the bar is left alone.
    esegui(QStringLiteral("DELETE FROM GiocaIn;"));
    // The appearances were deleted first because they refer to these records through a relation.
    esegui(QStringLiteral("DELETE FROM Punteggio;"));
    BarraAvanzamento ferma;
    // An arbitrary starting value: any write to the maximum, even of 0, would show in the check
    // below.
    ferma.massimo = 50;
    EliminaPunteggiOrfani(db, ferma);
    EXPECT_EQ(ferma.massimo, 50);
}

// The gap is filled with the team and grade record of the player's earliest appearance, not with
// those of the matchday just before it.
TEST_F(Maintenance, MissingAppearancesAreAddedFromThePlayersFirstRow)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Torino"));
    const qint32 voto = idPunteggio(voti(6, 6, 6));
    const qint32 altroVoto = idPunteggio(voti(7, 7, 7));
    const qint32 buco = aggiungiGiocatore(QStringLiteral("Buco"));
    const qint32 pieno = aggiungiGiocatore(QStringLiteral("Pieno"));
    for (int g = 1; g <= 7; ++g) {
        aggiungiGiornata(g);
        // Buco misses matchday 6 alone. The first row has its own grade, so a copy taken from
        // matchday 5 or 7 would bring altroVoto and fail.
        if (g != 6)
            aggiungiPresenza(buco, squadra, g, g == 1 ? voto : altroVoto);
        // Pieno has no gap, so the repair must add nothing for him.
        aggiungiPresenza(pieno, speciale(QStringLiteral("{ELIMINATA}")), g, altroVoto);
    }
    ASSERT_TRUE(RiparaGiocaIn(db));
    cGiocaIn sesta;
    sesta.IDGiocatore = buco;
    sesta.Giornata = 6;
    ASSERT_TRUE(LeggiGiocaIn(db, sesta));
    EXPECT_EQ(sesta.IDSquadra, squadra);
    EXPECT_EQ(sesta.IDPunteggio, voto);
    // Two players on seven matchdays: 13 rows were there before and one was added.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn;")), 14);
    // Both rows of matchday 7 still have their own grade, so filling the gap left later rows
    // alone.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE Giornata=7 AND IDPunteggio=")
                    + QString::number(altroVoto) + QStringLiteral(";")),
              2);
}

// The removal reaches into two files: registrations are in the league, appearances in the archive.
TEST_F(Maintenance, ARemovedPlayersRegistrationsAndAppearancesGo)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Bari"));
    aggiungiGiornata(1);
    const qint32 giocatore = aggiungiGiocatore(QStringLiteral("Cassano"));
    const qint32 altro = aggiungiGiocatore(QStringLiteral("Protti"));
    aggiungiPresenza(giocatore, squadra, 1, idPunteggio(punteggioVuoto()));
    tessera(db.leagueHandle(), giocatore);
    // A second registered player shows that the deletion is limited to the identifier passed in.
    tessera(db.leagueHandle(), altro);
    EliminaGiocatore(db, giocatore);
    EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT IDGiocatore FROM Tesserato;")),
              QStringList{QString::number(altro)});
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn;")), 0);
}

// A player is in use when a league built on the same archive has him registered. A team is in use
// when such a player has an appearance for it, on whichever matchday.
TEST_F(Maintenance, UseIsLookedForInEveryLeagueOfTheArchiveOnly)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Verona"));
    const qint32 altraSquadra = aggiungiSquadra(QStringLiteral("Vicenza"));
    aggiungiGiornata(1);
    aggiungiGiornata(2);
    const qint32 vuoto = idPunteggio(punteggioVuoto());
    const qint32 venduto = aggiungiGiocatore(QStringLiteral("Venduto altrove"));
    const qint32 altroArchivio = aggiungiGiocatore(QStringLiteral("Altro archivio"));
    // This player changes team between the matchdays, so his one registration has to mark both
    // teams as used.
    aggiungiPresenza(venduto, squadra, 1, vuoto);
    aggiungiPresenza(venduto, altraSquadra, 2, vuoto);
    aggiungiPresenza(altroArchivio, altraSquadra, 1, vuoto);

    // This league keeps the default archive name and so shares the open league's archive; the next
    // one names another archive.
    TestLeague stessoArchivio;
    stessoArchivio.nome = QStringLiteral("Stesso archivio");
    TestLeague diverso;
    diverso.nome = QStringLiteral("Archivio diverso");
    diverso.nomeArchivio = QStringLiteral("Altro");
    f.createLeague(stessoArchivio);
    f.createLeague(diverso);
    {
        // The block closes the file before the checks below look into the leagues.
        FileForEdits lega(f.dataFile(stessoArchivio.fileLega()));
        // Registered as sold, which still counts as use.
        tessera(lega.db, venduto, true);
    }
    {
        FileForEdits lega(f.dataFile(diverso.fileLega()));
        tessera(lega.db, altroArchivio);
    }
    cGiocatoreA g;
    // The identifier is enough for this check; the other fields keep their defaults.
    g.ID = venduto;
    EXPECT_TRUE(GiocatoreTesseratoInLeghe(db, g));
    g.ID = altroArchivio;
    // He is registered just in the league of the other archive, where the same number would mean a
    // different player.
    EXPECT_FALSE(GiocatoreTesseratoInLeghe(db, g));
    EXPECT_TRUE(SquadraDiAUsataInLeghe(db, squadra));
    EXPECT_TRUE(SquadraDiAUsataInLeghe(db, altraSquadra));
    // The open league has no registration yet, so the team is unused there although another league
    // uses it.
    EXPECT_FALSE(SquadraDiAUsataInLega(db, TestLeague().fileLega(), squadra));
    EXPECT_TRUE(SquadraDiAUsataInLega(db, stessoArchivio.fileLega(), squadra));

    // The open league's own registrations count while its transaction is pending.
    db.IniziaTransazione();
    // The row is not committed yet, so a check that read only the saved file would miss it. The
    // answer for this player turns from false, above, to true.
    tessera(db.leagueHandle(), altroArchivio);
    g.ID = altroArchivio;
    EXPECT_TRUE(GiocatoreTesseratoInLeghe(db, g));
    // The rollback takes the trial registration away again.
    db.AnnullaTransazione();
}

TEST_F(Maintenance, DuplicationCopiesTheArchiveUnderABareFileName)
{
    aggiungiSquadra(QStringLiteral("Nel duplicato"));
    // Stands in for the dialog: it checks the values proposed, then fills in the year and name and
    // confirms. The strings are captured by value because the inner function outlives this call's
    // arguments.
    const auto risponde = [](const QString &anno, const QString &nome) {
        return [anno, nome](DatiDuplicaArchivio &dati) {
            EXPECT_EQ(dati.txtAnnoCorrenteTxt, QStringLiteral("2006"));
            EXPECT_EQ(dati.lblNomeSorg, QStringLiteral("Standard"));
            EXPECT_EQ(dati.txtAnno, QStringLiteral("2006/2007"));
            dati.txtAnnoCorrenteTxt = anno;
            dati.txtNomeArchivio = nome;
            dati.confermato = true;
        };
    };
    // The blanks around the name are trimmed, and year and name form the file name: 2007 and "
    // Copia " give ArchivioA2007Copia.qva.
    ASSERT_TRUE(DuplicaArchivio(db, risponde(QStringLiteral("2007"), QStringLiteral(" Copia "))));
    const QString copia = f.dataFile(QStringLiteral("ArchivioA2007Copia.qva"));
    ASSERT_TRUE(QFile::exists(copia));
    EXPECT_EQ(UltimaGiornataDiA(db), 0); // both handles are back on the league's archive
    EXPECT_GT(CercaIDSquadraDiAPerNome(db, QStringLiteral("Nel duplicato")), 0);

    // Names that would reach another folder are refused, and so is the open archive.
    for (const char *nome : {"../../fuori", "sotto/cartella", "a\\b", ".."}) {
        // Emptied for each name, so the count below stands for that name's single message.
        f.ui.clear();
        EXPECT_FALSE(DuplicaArchivio(db, risponde(QStringLiteral("2007"), QString::fromLatin1(nome)))) << nome;
        EXPECT_EQ(f.ui.boxes().size(), 1) << nome;
    }
    // Same year, and a name that differs from the open archive's just in its capital letter: it
    // still counts as the same archive.
    EXPECT_FALSE(DuplicaArchivio(db, risponde(QStringLiteral("2006"), QStringLiteral("standard"))));

    // An existing copy is replaced only after a yes.
    QFile::resize(copia, 0);
    f.ui.clear();
    f.ui.queueAnswer(ui::Answer::No);
    // The file was cut to 0 bytes beforehand, so its size tells whether it was replaced: still 0
    // after No, above 0 after Yes.
    EXPECT_FALSE(DuplicaArchivio(db, risponde(QStringLiteral("2007"), QStringLiteral("Copia"))));
    EXPECT_EQ(QFileInfo(copia).size(), 0);
    // value(0) yields a default box when none was shown, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(f.ui.boxes().value(0).icon, ui::Icon::Question);
    f.ui.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(DuplicaArchivio(db, risponde(QStringLiteral("2007"), QStringLiteral("Copia"))));
    EXPECT_GT(QFileInfo(copia).size(), 0);

    // A cancelled dialog copies nothing.
    EXPECT_FALSE(DuplicaArchivio(db, [](DatiDuplicaArchivio &dati) { dati.confermato = false; }));
}

// The repair is given no file name. It works on the standard archive of year 2000, made here
// beside the open league's own, and has to leave the open handles where they were.
TEST_F(Maintenance, TheStandardArchiveRepairLeavesTheOpenLeagueAsItWas)
{
    TestLeague standard;
    standard.nome = QStringLiteral("Standard 2000");
    standard.annoArchivio = 2000;
    f.createLeague(standard);
    // Declared outside the block because it is compared after the file has been closed and
    // repaired.
    qint32 giocato = 0;
    {
        FileForEdits archivio(f.dataFile(standard.fileArchivio()));
        // The archive's own matchdays are removed so that the played one and the unplayed one
        // below are the only two.
        archivio.db.Execute(QStringLiteral("DELETE FROM GiornataDiA;"));
        addRow(archivio.db, QStringLiteral("GiornataDiA"), {{QStringLiteral("Giornata"), 1}, {QStringLiteral("Giocata"), true}});
        addRow(archivio.db, QStringLiteral("GiornataDiA"), {{QStringLiteral("Giornata"), 2}, {QStringLiteral("Giocata"), false}});
        addRow(archivio.db, QStringLiteral("Punteggio"), {{QStringLiteral("Voto1"), 6.0}, {QStringLiteral("Def1"), true}});
        giocato = scalar(archivio.db, QStringLiteral("SELECT Max(ID) FROM Punteggio;")).toInt();
        addRow(archivio.db, QStringLiteral("GiocatoreA"),
               {{QStringLiteral("Nome"), QStringLiteral("Vecchio")}, {QStringLiteral("Ruolo"), 1},
                {QStringLiteral("LuogoDiNascita"), QStringLiteral("Roma")}});
        const dao::Variant giocatore = scalar(archivio.db, QStringLiteral("SELECT Max(ID) FROM GiocatoreA;"));
        const dao::Variant squadra = scalar(archivio.db, QStringLiteral("SELECT Min(ID) FROM SquadraDiA;"));
        // Both appearances share the played grade, which is right for matchday 1 but not for
        // matchday 2, still to be played. That second row is what the repair has to change.
        for (const int g : {1, 2})
            addRow(archivio.db, QStringLiteral("GiocaIn"),
                   {{QStringLiteral("IDGiocatore"), giocatore}, {QStringLiteral("IDSquadra"), squadra},
                    {QStringLiteral("Giornata"), g}, {QStringLiteral("IDPunteggio"), giocato}});
    }
    // Taken before the repair, to prove that the archive handle is back on the same file
    // afterwards.
    const QString archivioAperto = db.archiveHandle().Name();
    BarraAvanzamento barra;
    RiparaArchivio(db, barra);
    EXPECT_EQ(db.archiveHandle().Name(), archivioAperto);
    EXPECT_EQ(UltimaGiornataDiA(db), 0); // the open league's archive, still served
    EXPECT_EQ(barra.massimo, 2);

    // Opened again only after the repair, to read what it left in the file.
    FileForEdits archivio(f.dataFile(standard.fileArchivio()));
    EXPECT_EQ(column(archivio.db, QStringLiteral("SELECT IDPunteggio FROM GiocaIn WHERE Giornata=1;")),
              QStringList{QString::number(giocato)});
    // The row of the unplayed matchday now leads to a blank record. Its identifier is read first,
    // then the record is looked up and two of its fields are checked through their sum.
    const QString vuoto = scalar(archivio.db, QStringLiteral("SELECT IDPunteggio FROM GiocaIn WHERE Giornata=2;")).toString();
    EXPECT_EQ(scalar(archivio.db, QStringLiteral("SELECT Voto1 + Finder2 FROM Punteggio WHERE ID=") + vuoto + QStringLiteral(";"))
                  .toInt(),
              1310720);
}

} // namespace qvr::test
