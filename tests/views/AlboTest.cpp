// The roll of honour's views, editing and imports on the season with five seasons of roll.
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/honours/RollOfHonour.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/TeamLists.h"
#include "platform/dao/Dao.h"
#include "tests/support/AlboStagioni.h"
#include "tests/support/Season.h"
#include "views/honours/ImportaAlbo.h"
#include "views/honours/ModificaAlbo.h"
#include "views/honours/VisteAlbo.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Checks the roll of honour from stored rows to finished texts: the counting and sorting of wins,
// the history and detail blocks, the dialog checks, and writing, copying and importing. Each
// fixture test starts from its own season database, which the constructor fills through
// AlboStagioni, so a test may change rows freely. Most steps write through the database functions,
// read the roll back with LeggiDatiAlbo or a list function and compare against the known contents.
// Teams and competitions are addressed by index within one DatiAlbo, so an index belongs to the
// reading it came from.
class Albo : public ::testing::Test
{
protected:
    Albo()
        : albo(AlboStagioni::riempi(stagione.db()))
    {
    }
    LeagueDb &db() { return stagione.db(); }
    // Gives the index used for the team dimension of the calculated tables, or -1 for a name not
    // found. The tests subscript with the result directly, so the name must be one the fixture
    // wrote.
    int indiceSquadra(const DatiAlbo &d, const QString &nome)
    {
        for (int s = 0; s < d.squadre.size(); ++s)
            if (d.squadre[s].Nome == nome)
                return s;
        return -1;
    }
    // Reloads the league list first, because the callers have just created the file they ask for.
    // The result refers to the list's own element, not a copy, so finish with it before the next
    // call reloads the list.
    const InfoLega &lega(const QString &nomeLista)
    {
        db().CaricaElencoLeghe();
        for (const InfoLega &l : db().ElencoLeghe())
            if (l.FileLega == nomeLista)
                return l;
        // Static, so that the reference returned after a failed search outlives the call.
        // ADD_FAILURE marks the test as failed but lets it go on, since the ASSERT macros cannot
        // be used in a function that returns a value.
        static const InfoLega nessuna;
        ADD_FAILURE() << nomeLista.toStdString();
        return nessuna;
    }

    // Must stay declared before albo: members are built in this order, and albo is filled through
    // this season's database.
    Season stagione;
    AlboStagioni albo;
};

} // namespace

TEST(TestoPiazzamentiTest, CountsByPosition)
{
    // The pairs are position and number of times. A count of 1 is left unsaid, a higher one goes
    // in brackets, and a count of 0 drops the position, so {4, 0} alone gives an empty text.
    EXPECT_EQ(TestoPiazzamenti({{1, 1}, {2, 2}, {5, 1}}), QStringLiteral("1°, 2° [2], 5°"));
    EXPECT_EQ(TestoPiazzamenti({{3, 1}, {1, 2}}), QStringLiteral("1° [2], 3°"));
    EXPECT_EQ(TestoPiazzamenti({}), QString());
    EXPECT_EQ(TestoPiazzamenti({{4, 0}}), QString());
}

TEST_F(Albo, WinsAndPlacings)
{
    const DatiAlbo d = LeggiDatiAlbo(db());
    ASSERT_EQ(d.competizioni.size(), 3);
    ASSERT_EQ(d.squadre.size(), 6);
    TabellaVittorie v = CalcolaVittorie(d);
    const int alfa = indiceSquadra(d, "Alfa");
    const int zeta = indiceSquadra(d, "Zeta");
    // One count per competition, in the order of d.competizioni; OrdinaVittorie below takes its
    // sort keys as indexes into that same order.
    EXPECT_EQ(v.conteggi[alfa], (QList<int>{1, 0, 2})); // Campionato, Coppa, Supercoppa
    EXPECT_EQ(v.conteggi[zeta], (QList<int>{0, 1, 0})); // the cup of season 5
    // By the super cup, then the championship: Alfa first; ties keep name order.
    OrdinaVittorie(v, {2, 0, 1});
    // The rows hold indexes into d.squadre, so sorting moves the rows and leaves the team indexes
    // valid.
    EXPECT_EQ(v.righe.first(), alfa);
    EXPECT_EQ(v.righe.last(), zeta);
    // With the cup as all three keys nothing but cup wins decides, so Alfa, which has none, loses
    // the first row.
    OrdinaVittorie(v, {1, 1, 1});
    EXPECT_EQ(d.squadre[v.righe.first()].Nome, QStringLiteral("Beta"));

    // Indexed by team, then competition. The text is ordered by position and not by season: 1, 6,
    // 5, 4, 3 over the seasons reads 1, 3, 4, 5, 6.
    const QList<QStringList> p = CalcolaPiazzamenti(d);
    // Alfa in the championship: 1st in season 1, then 6th, 5th, 4th, 3rd.
    EXPECT_EQ(p[alfa][0], QStringLiteral("1°, 3°, 4°, 5°, 6°"));
    EXPECT_EQ(p[alfa][2], QStringLiteral("1° [2]"));
    EXPECT_EQ(p[zeta][2], QString());

    // A placing whose competition is gone shows nowhere.
    ASSERT_TRUE(EliminaAlboCompetizione(db(), albo.competizioni[2]));
    const DatiAlbo senza = LeggiDatiAlbo(db());
    // Two columns are left, and Alfa's two super cups are no longer counted. The old index still
    // fits because deleting a competition leaves the teams alone.
    EXPECT_EQ(CalcolaVittorie(senza).conteggi[alfa], (QList<int>{1, 0}));
}

TEST_F(Albo, HistoryAndDetailed)
{
    cAlboPosizione nona = PosizioneAlbo(albo.competizioni[1].ID, albo.squadre[0].ID, 9, 2006, 5);
    cAlboPosizione decima = PosizioneAlbo(albo.competizioni[1].ID, albo.squadre[3].ID, 10, 2006, 5);
    // The tenth place goes in before the ninth, so the order expected below cannot come from the
    // order of insertion. Sorting as text would fail too, putting 10 ahead of 2.
    ASSERT_TRUE(AggiungiAlboPosizione(db(), decima));
    ASSERT_TRUE(AggiungiAlboPosizione(db(), nona));
    const DatiAlbo d = LeggiDatiAlbo(db());
    // Years are distinct and ascending; the two placings added to 2006 do not repeat it. Index 0
    // of a history row is therefore 2002 and index 4 is 2006.
    EXPECT_EQ(d.anni, (QList<qint16>{2002, 2003, 2004, 2005, 2006}));

    const QList<BloccoStorico> storico = CalcolaStorico(d);
    ASSERT_EQ(storico.size(), 3);
    const int alfa = indiceSquadra(d, "Alfa");
    // A season without a placing is an empty optional, not a zero. The super cup was not played in
    // season 1, while Alfa won it in season 5.
    EXPECT_FALSE(storico[2].posizioni[alfa][0].has_value());
    EXPECT_EQ(storico[2].posizioni[alfa][4], 1);
    EXPECT_EQ(storico[0].posizioni[alfa][1], 6);

    const QList<BloccoDettagliato> dettagliato = CalcolaDettagliato(d);
    // Seasons 5 and 4 have three blocks, 3 to 1 two (no super cup): no empty blocks.
    ASSERT_EQ(dettagliato.size(), 3 + 3 + 2 + 2 + 2);
    // Blocks run from the newest season to the oldest, and within a season in competition order.
    // The title carries season number and year.
    EXPECT_EQ(dettagliato[0].titolo, QStringLiteral("Campionato (5/2006)"));
    EXPECT_EQ(dettagliato[1].titolo, QStringLiteral("Coppa (5/2006)"));
    EXPECT_EQ(dettagliato.last().titolo, QStringLiteral("Coppa (1/2002)"));
    // The cup of season 5 had two placings before this test added the ninth and tenth, so four
    // rows are expected in numeric order.
    QList<qint16> posizioni;
    for (const RigaDettagliato &r : dettagliato[1].righe)
        posizioni << r.posizione.Posizione;
    EXPECT_EQ(posizioni, (QList<qint16>{1, 2, 9, 10}));
    EXPECT_EQ(dettagliato[0].righe.first().posizione.Presidente, QStringLiteral("Pres. Epsilon"));
}

TEST_F(Albo, ListTextsAndDialogChecks)
{
    cAlboCompetizione c;
    // A nonzero IDAttuale marks the entry as linked to a current competition and adds the
    // {Attuale} tag; 0 further down takes it away. The spaces around the name are trimmed for
    // display.
    c.IDAttuale = 5;
    c.Nome = QStringLiteral(" Campionato ");
    c.IniziataNel = 2004;
    EXPECT_EQ(TestoVoceCompetizioneAlbo(c), QStringLiteral("Campionato [2004] {Attuale}"));
    c.Nome.clear();
    c.IDAttuale = 0;
    EXPECT_EQ(TestoVoceCompetizioneAlbo(c), QStringLiteral("Senza Nome [2004]"));
    cAlboFantasquadra senzaNome;
    senzaNome.ID = 7;
    senzaNome.IniziataNel = 2003;
    // A nameless team shows its ID as well, unlike the nameless competition above, which shows
    // just the year.
    EXPECT_EQ(TestoVoceFantasquadraAlbo(senzaNome), QStringLiteral("Senza Nome [7] [2003]"));
    cAlboPosizione p;
    p.Stagione = 3;
    p.Anno = 2006;
    p.Posizione = 1;
    EXPECT_EQ(TestoVocePiazzamentoAlbo("Alfa ", " Campionato", p), QStringLiteral("Alfa:Campionato [3:2006] -> 1"));

    // The check returns the message to show, or nullopt when the input is acceptable. A name of
    // nothing but spaces counts as missing, and the year 70000 is refused because it does not fit
    // in 16 bits.
    EXPECT_EQ(ControllaNomeAlbo("   ", "2004"), QStringLiteral("Inserire il nome."));
    EXPECT_EQ(ControllaNomeAlbo(" Coppa ", "2004"), std::nullopt);
    EXPECT_TRUE(ControllaNomeAlbo("Coppa", "70000").has_value());

    struct Caso
    {
        CampiPiazzamento campi;
        std::optional<QString> atteso;
    };
    const QString numeroAnno = QStringLiteral("Inserire un valore numerico nell'anno (es: '2004', non '2004/2005').");
    // Three zeros show that the year is reported first. Blank fields differ: a blank season is
    // "not a number", while a blank placing is treated like 0 and reported as missing. Values
    // above 32767, such as 40000, are refused as not numeric.
    const Caso casi[] = {
        {{"0", "0", "0"}, QStringLiteral("Inserire l'anno.")},
        {{"2006", "", "1"}, QStringLiteral("Inserire un valore numerico nella stagione.")},
        {{"2006", "3", "0"}, QStringLiteral("Inserire il piazzamento.")},
        {{"2006", "3", ""}, QStringLiteral("Inserire il piazzamento.")},
        {{"2006", "0", "1"}, QStringLiteral("Inserire la stagione.")},
        {{"2004/2005", "3", "1"}, numeroAnno},
        {{"70000", "3", "1"}, numeroAnno},
        {{"2006", "70000", "1"}, QStringLiteral("Inserire un valore numerico nella stagione.")},
        {{"2006", "3", "40000"}, QStringLiteral("Inserire un valore numerico nel piazzamento.")},
        {{"2006", "3", "1"}, std::nullopt},
    };
    // Copied on purpose: ControllaPiazzamento may rewrite the fields it is given, and the table is
    // const.
    for (Caso c : casi)
        EXPECT_EQ(ControllaPiazzamento(c.campi), c.atteso) << c.campi.anno.toStdString();
    CampiPiazzamento vuoto{"", "3", "1"};
    // The message is ignored here; what matters is that the blank year has been replaced by "0" in
    // the caller's fields.
    ControllaPiazzamento(vuoto);
    EXPECT_EQ(vuoto.anno, QStringLiteral("0"));
}

TEST_F(Albo, WritingPlacingsCopiesAndAssociations)
{
    // A placing moved onto the key of another replaces it.
    cAlboPosizione vecchio = PosizioneAlbo(albo.competizioni[2].ID, albo.squadre[0].ID, 1, 2006, 5);
    // The row is found by competition, team, year and season, and the read fills in the rest. The
    // position handed to PosizioneAlbo is not part of the key, which is why 0 serves for the
    // second read below.
    ASSERT_TRUE(LeggiAlboPosizione(db(), vecchio));
    cAlboPosizione nuovo = vecchio;
    // Alfa already holds a super cup placing for season 4 of 2005, so the new key is taken. The
    // moved row overwrites that one and leaves its old key: two rows become one, hence the total
    // less 1.
    nuovo.Anno = 2005;
    nuovo.Stagione = 4;
    nuovo.Note = QStringLiteral("spostato");
    ASSERT_TRUE(ScriviPiazzamento(db(), vecchio, nuovo));
    QList<cAlboPosizione> tutte;
    ListaAlboPosizioni(db(), tutte);
    EXPECT_EQ(tutte.size(), albo.posizioni - 1);
    cAlboPosizione letto = PosizioneAlbo(nuovo.IDCompetizione, nuovo.IDFantasquadra, 0, 2005, 4);
    ASSERT_TRUE(LeggiAlboPosizione(db(), letto));
    EXPECT_EQ(letto.Note, QStringLiteral("spostato"));

    // Only the first competition and three teams are linked.
    EXPECT_TRUE(CompetizioniNonAssociate(db()));
    EXPECT_TRUE(FantasquadreNonAssociate(db()));
    EXPECT_TRUE(AvvisoCompetizioniNonAssociate(true).contains(QStringLiteral("\r\nUtilizzare il pulsante Associa del riquadro Competizioni")));
    // The other teams linked by hand, one roll entry each: nothing is left to link.
    QList<cFantasquadra> lega;
    ListaFantasquadre(db(), lega);
    ASSERT_GT(lega.size(), 4);
    // Starts at 4 because entries 1 to 3 are already linked by the fixture, and entry 0 is not
    // counted as a team to link.
    for (int i = 4; i < lega.size(); ++i) {
        cAlboFantasquadra a;
        a.Nome = lega[i].Nome;
        a.IDAttuale = lega[i].ID;
        // A year other than 2006, so that the filter below can tell these entries from the copies.
        a.IniziataNel = 2005;
        ASSERT_TRUE(AggiungiAlboFantasquadra(db(), a));
    }
    EXPECT_FALSE(FantasquadreNonAssociate(db()));

    // The copy adds one named entry per team of the league, each linked to its team.
    CopiaCompetizioniDallaLega(db(), AnnoPredefinitoAlbo(db()));
    CopiaFantasquadreDallaLega(db(), 2006);
    EXPECT_FALSE(CompetizioniNonAssociate(db()));
    EXPECT_FALSE(FantasquadreNonAssociate(db()));
    QList<cAlboFantasquadra> copiate;
    ListaAlboFantasquadre(db(), copiate);
    copiate.removeIf([](const cAlboFantasquadra &a) { return a.IniziataNel != 2006; });
    // One less than the list, for entry 0. Every other team gets a copy although it already had a
    // linked entry, so copying does not skip teams that are linked.
    ASSERT_EQ(copiate.size(), lega.size() - 1);
    QList<qint32> collegate;
    for (const cAlboFantasquadra &a : copiate) {
        EXPECT_FALSE(a.Nome.trimmed().isEmpty());
        collegate << a.IDAttuale;
    }
    // An exact count of 1 catches both a team left out and a team copied twice, which the size
    // alone would not tell apart.
    for (int i = 1; i < lega.size(); ++i)
        EXPECT_EQ(collegate.count(lega[i].ID), 1) << lega[i].Nome.toStdString();
    QList<cAlboCompetizione> competizioni;
    ListaAlboCompetizioni(db(), competizioni);
    // The three fixture competitions plus one copy of the league's. With 4 in the league, prima is
    // 7, the second copy makes 11, and 8 of them are linked copies.
    const int prima = int(competizioni.size());
    CopiaCompetizioniDallaLega(db(), 2006);
    // The same list is passed again: the function must replace its contents, or the size below
    // would include the earlier entries.
    ListaAlboCompetizioni(db(), competizioni);
    // Copying twice copies twice.
    EXPECT_EQ(competizioni.size(), prima + (prima - 3));
    // Both rounds must carry 2006, so this also proves that AnnoPredefinitoAlbo already returned
    // 2006 for the first copy.
    EXPECT_EQ(std::count_if(competizioni.begin(), competizioni.end(),
                            [](const cAlboCompetizione &c) { return c.IniziataNel == 2006 && c.IDAttuale != 0; }),
              2 * (prima - 3));
    EXPECT_EQ(AnnoPredefinitoAlbo(db()), 2006);
}

TEST(SceltaAssociazioneTest, DefaultRows)
{
    // Three here, "- Aggiungi -" and "- NON importare -": five items.
    QList<int> scelte;
    // Rows count from 1 and list items from 0, so row r starts on item r - 1 as long as that comes
    // before the last item. Row 5 of 5 would land on item 4, the last, and falls back to 0.
    for (int r = 1; r <= 5; ++r)
        scelte << SceltaPredefinitaAssociazione(r, 5);
    EXPECT_EQ(scelte, (QList<int>{0, 1, 2, 3, 0}));
    // Nothing here: every row on "- Aggiungi -".
    EXPECT_EQ(SceltaPredefinitaAssociazione(1, 2), 0);
    EXPECT_EQ(SceltaPredefinitaAssociazione(4, 2), 0);
    // Even with a single item the answer is a valid index.
    EXPECT_EQ(SceltaPredefinitaAssociazione(3, 1), 0);
}

TEST_F(Albo, ImportsFromAnotherLeagueFile)
{
    const InfoLega &vecchia = lega(CreaLegaConAlbo(stagione.f));
    QString errore;
    // The returned object owns the open file and lends its database to the import calls, so it has
    // to live until the last of them. A null result means failure, with the reason in errore.
    std::unique_ptr<AltraLegaAlbo> altra = AltraLegaAlbo::apri(db(), vecchia, errore);
    ASSERT_NE(altra, nullptr) << errore.toStdString();

    EXPECT_EQ(ImportaCompetizioniAlbo(db(), altra->db()), 2);
    EXPECT_EQ(ImportaFantasquadreAlbo(db(), altra->db(), vecchia.AnnoArchivio), 4);
    QList<cAlboCompetizione> competizioni;
    ListaAlboCompetizioni(db(), competizioni);
    EXPECT_EQ(competizioni.size(), 5);
    // The imported championship stands at index 1 and not after the three entries already there:
    // the list does not come back in order of insertion.
    EXPECT_EQ(competizioni[1].Nome, QStringLiteral("Campionato 2005"));
    EXPECT_EQ(competizioni[1].IniziataNel, 2005);

    // The import below takes one choice per entry of these two lists, in the same order: the ID of
    // one of our entries to merge into, or one of the kAlbo constants to add or skip.
    AlboAltraLega suo;
    ASSERT_TRUE(LeggiAlboAltraLega(altra->db(), suo));
    ASSERT_EQ(suo.competizioni.size(), 2);
    ASSERT_EQ(suo.squadre.size(), 3); // Alfa, Omega, Rho
    // Its championship merges into ours, its cup is skipped; Alfa is ours, the others new.
    const EsitoImportaAlbo esito = ImportaPiazzamentiAlbo(
        db(), altra->db(), suo, {albo.competizioni[0].ID, kAlboNonImportare},
        {albo.squadre[0].ID, kAlboAggiungi, kAlboAggiungi});
    EXPECT_FALSE(esito.senzaTabella);
    EXPECT_EQ(esito.piazzamentiImportati, 3);
    EXPECT_EQ(esito.piazzamentiSenzaSquadra, 1);
    // The skipped cup is not reported as lacking placings; that list concerns the competitions
    // chosen for import.
    EXPECT_TRUE(esito.competizioniSenzaPiazzamenti.isEmpty());
    // The other league calls 2005 its season 1, while our roll has it as season 4. Season is part
    // of the key, so the merged placing stands beside ours instead of replacing it.
    cAlboPosizione secondo = PosizioneAlbo(albo.competizioni[0].ID, albo.squadre[0].ID, 0, 2005, 1);
    ASSERT_TRUE(LeggiAlboPosizione(db(), secondo));
    EXPECT_EQ(secondo.Posizione, 2);
    // Fourteen characters take in the space after the word, so the singular form is checked whole.
    EXPECT_EQ(MessaggioPiazzamentiSenzaSquadra(1).left(14), QStringLiteral("1 piazzamento "));

    // The cup added: no placings, said by name.
    const EsitoImportaAlbo coppa = ImportaPiazzamentiAlbo(db(), altra->db(), suo, {kAlboNonImportare, kAlboAggiungi},
                                                          {albo.squadre[0].ID, albo.squadre[1].ID, albo.squadre[2].ID});
    EXPECT_EQ(coppa.competizioniSenzaPiazzamenti, QStringList{QStringLiteral("Coppa Vecchia")});
}

TEST_F(Albo, FilesThatCannotBeReadChangeNothing)
{
    QString errore;
    InfoLega manca;
    manca.FileLega = QStringLiteral("data\\Manca-1-2005.qvr");
    // A file that does not exist gives a null pointer and a filled error text, not an exception.
    EXPECT_EQ(AltraLegaAlbo::apri(db(), manca, errore), nullptr);
    EXPECT_FALSE(errore.isEmpty());

    const InfoLega &senza = lega(CreaLegaSenzaAlbo(stagione.f));
    std::unique_ptr<AltraLegaAlbo> altra = AltraLegaAlbo::apri(db(), senza, errore);
    ASSERT_NE(altra, nullptr);
    AlboAltraLega suo;
    // The file opens, but without the roll's tables there is nothing to pair, which the reader
    // reports by returning false.
    EXPECT_FALSE(LeggiAlboAltraLega(altra->db(), suo));
    EXPECT_TRUE(AvvisoSenzaPiazzamenti(altra->nomeFile()).startsWith(altra->nomeFile() + QStringLiteral("\r\nLa Lega selezionata")));

    // A file that lost only its placings: the pairing is read, nothing is written.
    const InfoLega &vecchia = lega(CreaLegaConAlbo(stagione.f));
    {
        dao::Database d = db().WorkspaceSeparato().OpenDatabase(stagione.f.dataFile(NomeFileNudo(vecchia.FileLega)));
        RimuoviTabelleAlbo(d, {QStringLiteral("AlboPosizione")});
        // Closed before the file is opened again below, so that the import sees it without the
        // table.
        d.Close();
    }
    altra = AltraLegaAlbo::apri(db(), vecchia, errore);
    ASSERT_NE(altra, nullptr);
    // Still succeeds, because the pairing needs the competitions and teams but not the placings.
    ASSERT_TRUE(LeggiAlboAltraLega(altra->db(), suo));
    const EsitoImportaAlbo esito =
        ImportaPiazzamentiAlbo(db(), altra->db(), suo, {kAlboAggiungi, kAlboAggiungi}, {kAlboAggiungi, kAlboAggiungi, kAlboAggiungi});
    // The lost table is reported through its own flag, which tells it apart from a roll that
    // merely has no placings to bring in.
    EXPECT_TRUE(esito.senzaTabella);
    QList<cAlboFantasquadra> squadre;
    ListaAlboFantasquadre(db(), squadre);
    // Everything was set to be added, so three new teams would have made 9. Six shows that no team
    // entry remains from an import that cannot bring its placings.
    EXPECT_EQ(squadre.size(), 6);
}

} // namespace qvr::test
