// Pasted text: the checks and their messages in order, the cutting of lines, the name match,
// numbers in fields, and the rows of the roster and price windows on the season's archive.
#include "exchange/testo/TestoIncollato.h"

#include "db/archive/SerieAPlayers.h"
#include "db/records/SerieARecords.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::testo {
namespace {

// Checks the pasted-text pipeline one stage at a time: AbbinaNomeGiocatore and NumeroDaCampo on
// single fields, LeggiTesto on the split into checked lines, then RigheRosa and RigheCrediti,
// which turn those lines into rows against the player list. The first three tests need no archive,
// since this helper makes a list from bare names; RigheTest loads its list from a Season database
// instead. A SceltaCampi carries the column choices and separators, and the row builders get the
// same one LeggiTesto was given. A failure comes back as a message text, with no rows beside it.
ListaGiocatori lista(const QStringList &nomi)
{
    QList<qint32> ids;
    for (qsizetype i = 0; i < nomi.size(); ++i)
        ids << qint32(100 + i);
    return ListaGiocatori::daNomi(ids, nomi, QStringList(nomi.size(), QStringLiteral("Squadra")));
}

TEST(TestoIncollatoTest, NameMatch)
{
    const ListaGiocatori l = lista({QStringLiteral("ROSSI MARIO"), QStringLiteral("ROSSI LUCA"), QStringLiteral("ABCX"),
                                    QStringLiteral("ABDE"), QStringLiteral("Bianchi"), QStringLiteral("Bianchi")});
    // giocatore is a position counted from 1, which leaves 0 for no match: "rossi_luca" gives 2,
    // the second name, not its id 101. cella is the field trimmed and with underscores turned into
    // spaces, its upper and lower case kept.
    struct Caso
    {
        const char *campo;
        int giocatore;
        Abbinamento tipo;
        const char *cella;
    };
    // Names are compared without regard to case. Of ABCX and ABDE, "ABDZ" shares two leading
    // letters with the first and three with the second, so it gives 4. An empty field is not a
    // miss: it gives the first player, as an approximate match.
    const Caso casi[] = {
        {"rossi_luca", 2, Abbinamento::Esatto, "rossi luca"},
        {"  ROSSI_MARIO ", 1, Abbinamento::Esatto, "ROSSI MARIO"},
        {"ROSSI", 1, Abbinamento::Approssimato, "ROSSI"},     // the beginning of two: the first
        {"ABDZ", 4, Abbinamento::Approssimato, "ABDZ"},       // four characters beat three
        {"bianchi", 5, Abbinamento::Esatto, "bianchi"},       // namesakes: the first
        {"Zeta", 0, Abbinamento::Nessuno, "Zeta"},
        {"", 1, Abbinamento::Approssimato, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campo);
        const EsitoNome e = AbbinaNomeGiocatore(QString::fromUtf8(c.campo), QStringLiteral("_"), QStringLiteral(" "), l);
        EXPECT_EQ(e.giocatore, c.giocatore);
        EXPECT_EQ(e.tipo, c.tipo);
        EXPECT_EQ(e.testoCella, QString::fromUtf8(c.cella));
    }
    // With the default space separator txtSep is empty: joined words run together.
    EXPECT_EQ(AbbinaNomeGiocatore(QStringLiteral("ROSSI_LUCA"), QStringLiteral("_"), QString(), l).testoCella,
              QStringLiteral("ROSSILUCA"));
}

TEST(TestoIncollatoTest, NumbersInFields)
{
    // The comma is the decimal sign and a half goes to the even neighbour: 12,5 gives 12 but 13,5
    // gives 14. A point only groups thousands, so 1.234 is 1234 while 12.5 is no number. What is
    // no number gives nullopt, which a caller can tell from a typed zero.
    const std::pair<const char *, std::optional<qint64>> casi[] = {
        {"12,5", 12}, {"13,5", 14}, {" 7 ", 7}, {"1.234", 1234}, {"-3", -3}, {"12,49", 12},
        {"abc", std::nullopt}, {"12.5", std::nullopt}, {"", std::nullopt}, {"1,2,3", std::nullopt},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(NumeroDaCampo(QString::fromUtf8(testo)), atteso) << testo;
}

TEST(TestoIncollatoTest, ChecksInTheirOrder)
{
    // voci holds the field chosen for each of the four columns; 4 means none and may repeat, while
    // another choice may not. The numbers depend on the window: 0 to 3 are role, name, credits and
    // contract for Rosa, but role, code, name and price for Crediti.
    struct Caso
    {
        const char *nome;
        std::array<int, 4> voci;
        bool altro;
        const char *separatore;
        const char *testo;
        Finestra finestra;
        const char *messaggio;
    };
    // Some cases break more than one rule, so the message also shows which check runs first. Line
    // numbers count blank lines: the bad line after the blank one is 3, not 2. The two tabs
    // between P and Rossi act as one separator, so two fields stand against three chosen columns.
    const Caso casi[] = {
        {"no name", {0, 4, 4, 4}, false, " ", "x", Finestra::Rosa, "Almeno la colonna del nome del giocatore deve essere scelta."},
        {"no code or name", {0, 3, 4, 4}, false, " ", "x", Finestra::Crediti, "Almeno codice o nome del giocatore deve essere scelto."},
        {"twice", {1, 1, 4, 4}, false, " ", "x", Finestra::Rosa, "Uno o più campi sono stati selezionati più di una volta."},
        {"separator before empty text", {1, 4, 4, 4}, true, "", "", Finestra::Rosa, "Inserire almeno un carattere separatore."},
        {"empty text", {1, 4, 4, 4}, false, " ", "  ", Finestra::Rosa, "Nessun testo da importare!"},
        {"third line after a blank", {1, 2, 4, 4}, false, " ", "Rossi 10\r\n\r\nRossi 10 3", Finestra::Rosa,
         "Errore alla linea 3: il numero dei campi nel testo è diverso dal numero dei campi definito."},
        {"a name of two words", {1, 2, 4, 4}, false, " ", "Mario Rossi 10", Finestra::Rosa,
         "Errore alla linea 1: il numero dei campi nel testo è diverso dal numero dei campi definito."},
        {"a tab line losing an empty cell", {0, 1, 2, 4}, false, "\t", "P\t\tRossi", Finestra::Rosa,
         "Errore alla linea 1: il numero dei campi nel testo è diverso dal numero dei campi definito."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        SceltaCampi s;
        s.voci = c.voci;
        s.altro = c.altro;
        s.separatore = QString::fromUtf8(c.separatore);
        const LetturaTesto l = LeggiTesto(QString::fromUtf8(c.testo), s, c.finestra);
        EXPECT_EQ(l.messaggio, QString::fromUtf8(c.messaggio));
        EXPECT_TRUE(l.righe.isEmpty());
    }
    // Runs of separators count as one; blank lines and lines of separators are skipped.
    SceltaCampi s;
    s.voci = {1, 2, 4, 4};
    const LetturaTesto l = LeggiTesto(QStringLiteral("Rossi    10\r\n   \r\n\r\nBianchi 7 "), s, Finestra::Rosa);
    EXPECT_TRUE(l.messaggio.isEmpty());
    ASSERT_EQ(l.righe.size(), 2);
    EXPECT_EQ(l.righe[1].linea, 4);
    EXPECT_EQ(l.campo(l.righe[0], 2), QStringLiteral("10"));
    s.separatore = QStringLiteral("\t");
    s.voci = {1, 2, 4, 4};
    EXPECT_EQ(LeggiTesto(QStringLiteral("\t\t\r\nRossi\t3"), s, Finestra::Rosa).righe.size(), 1);
}

// Members are initialised in the order they are declared, so s has to stay ahead of giocatori,
// whose list is loaded from the season's database.
class RigheTest : public ::testing::Test
{
protected:
    test::Season s;
    ListaGiocatori giocatori = ListaGiocatori::carica(s.db());

    // Position 1 is the first player, as in the results of the name match. The ID must be set
    // before LeggiGiocatoreA, which finds the record by it.
    cGiocatoreA giocatore(int j)
    {
        cGiocatoreA g;
        g.ID = giocatori.ids[j];
        LeggiGiocatoreA(s.db(), g);
        return g;
    }
    // Keeps a name of several words in one field when the separator is a space; a sostituto of one
    // space undoes it for the match.
    static QString unito(const QString &nome) { return QString(nome).replace(u' ', u'_'); }
};

TEST_F(RigheTest, RosterRows)
{
    ASSERT_GT(giocatori.numero(), 100);
    const cGiocatoreA a = giocatore(1), b = giocatore(2);
    SceltaCampi scelta;
    scelta.voci = {0, 1, 2, 3};
    scelta.sostituto = QStringLiteral(" ");
    // One line for each path: a role letter with numbers, words in place of role and contract, and
    // a name nobody has. A row's role counts from 0 in the order P, D, C, A, whereas the archive's
    // Ruolo counts from 1, hence the -1 below.
    const QString testo = QStringLiteral("d %1 12,5 2007\r\nRuolo %2 13,5 x\r\nA Zzzz_Nessuno 10 1").arg(unito(a.Nome), unito(b.Nome));
    const LetturaTesto l = LeggiTesto(testo, scelta, Finestra::Rosa);
    ASSERT_TRUE(l.messaggio.isEmpty()) << l.messaggio.toStdString();
    QString errore;
    const auto righe = RigheRosa(s.db(), l, scelta, giocatori, errore);
    ASSERT_TRUE(righe);
    ASSERT_EQ(righe->size(), 3);
    EXPECT_EQ((*righe)[0].ruolo, 1);        // "d" gives D
    EXPECT_EQ((*righe)[0].voce, 0);
    EXPECT_EQ((*righe)[0].crediti, 12);
    EXPECT_EQ((*righe)[0].contratto, 2007);
    EXPECT_EQ((*righe)[1].ruolo, std::min(int(b.Ruolo), 4) - 1); // a header word: the archive's role
    EXPECT_EQ((*righe)[1].crediti, 14);
    EXPECT_EQ((*righe)[1].contratto, 1);    // a word: 1
    EXPECT_EQ((*righe)[2].voce, -1);        // no player at all
    EXPECT_EQ((*righe)[2].tipo, Abbinamento::Nessuno);

    // A contract beyond 16 bits stops at its line.
    const LetturaTesto grande = LeggiTesto(QStringLiteral("P %1 1 1\r\nP %1 1 40000").arg(unito(a.Nome)), scelta, Finestra::Rosa);
    // 40000 is above 32767, the largest signed 16-bit value. The good first line does not save the
    // result: no rows are returned at all.
    EXPECT_FALSE(RigheRosa(s.db(), grande, scelta, giocatori, errore));
    EXPECT_EQ(errore, QStringLiteral("Errore alla linea 2: valore non valido."));
}

TEST_F(RigheTest, PriceRows)
{
    const cGiocatoreA a = giocatore(1), b = giocatore(3);
    SceltaCampi scelta;
    scelta.voci = {0, 1, 2, 3};
    scelta.sostituto = QStringLiteral(" ");
    // The first row stays unmarked only if its letter agrees with the archive: a Ruolo of 3 gives
    // index 2, which is C. The clamp keeps the index within the four letters.
    const QString lettereA = QStringLiteral("PDCA").mid(std::clamp(int(a.Ruolo), 1, 4) - 1, 1);
    const QString testo = QStringLiteral("%1 %2 Chiunque 30\r\np Cod %3 7\r\nA 99999999 Zzz_Nessuno 5")
                              .arg(lettereA)
                              .arg(a.CodiceDudud)
                              .arg(unito(b.Nome));
    const LetturaTesto l = LeggiTesto(testo, scelta, Finestra::Crediti);
    ASSERT_TRUE(l.messaggio.isEmpty());
    QString errore;
    const auto righe = RigheCrediti(s.db(), l, scelta, giocatori, errore);
    ASSERT_TRUE(righe);
    // voce counts from 1 in these rows, with 0 for nobody; in the roster rows 0 is the first
    // player and -1 is nobody.
    ASSERT_EQ(righe->size(), 3);
    // By code: its name is not used; the role agrees, so it is not marked.
    EXPECT_EQ((*righe)[0].voce, 1);
    EXPECT_EQ((*righe)[0].testo, a.Nome);
    EXPECT_FALSE((*righe)[0].ruoloSegnato);
    EXPECT_EQ((*righe)[0].fantamiliardi, 30);
    // A code that is a word falls back to the name; "p" is no role letter: marked.
    EXPECT_EQ((*righe)[1].voce, 3);
    // Case matters for the role here, unlike in the roster rows, where "d" is read as D.
    EXPECT_TRUE((*righe)[1].ruoloSegnato);
    EXPECT_EQ((*righe)[1].ruolo, std::clamp(int(b.Ruolo), 1, 4) - 1);
    // Nobody: "-- NON TROVATO --".
    EXPECT_EQ((*righe)[2].voce, 0);
    EXPECT_EQ((*righe)[2].codice, QStringLiteral("0"));
    // A price beyond one byte stops at its line.
    const LetturaTesto caro = LeggiTesto(QStringLiteral("P %1 X 256").arg(a.CodiceDudud), scelta, Finestra::Crediti);
    // One byte holds at most 255, so 256 is refused rather than wrapped to 0. The code belongs to
    // a real player, which leaves the price as the cause.
    EXPECT_FALSE(RigheCrediti(s.db(), caro, scelta, giocatori, errore));
    EXPECT_EQ(errore, QStringLiteral("Errore alla linea 1: valore non valido."));
}

} // namespace
} // namespace qvr::testo
