// The query editor's grids and the statement built from them.
#include "tests/views/EditorInterrogazioneSupport.h"
#include "views/queries/ComponiSQL.h"

#include <gtest/gtest.h>

namespace qvr::test {

using namespace interrogazioni;
using grid::CellType;

namespace {

// Drives the three grids of the query editor, for visible columns, conditions and ordering, as a
// user would, and checks both the cells and the SQL composed from them. Ticking a row creates its
// cells and offers the next row; choosing a field or connective changes the kind of the cells
// beside it. ComponiSQL then reads the grids and returns either a statement or an error. The first
// tests look at cell types and texts, the later ones at the exact statement, spaces included.
CellType tipo(const grid::Grid &g, int col, int riga) { return g.cell(col, riga).fmt().type; }

// For grids that should give a valid statement: an error is recorded as a failure and the text is
// returned anyway. Tests that expect a refusal call ComponiSQL themselves.
QString sql(GriglieInterrogazione &q, bool limita = false, const QString &numero = QStringLiteral("10"))
{
    const SQLComposto s = ComponiSQL(q.grdVis, q.grdInt, q.grdOrd, limita, numero);
    EXPECT_TRUE(s.ok()) << s.errore.toStdString();
    return s.sql;
}

} // namespace

TEST(EditorInterrogazione, ANewEditorOffersOnlyTheFirstRowsAndShowsOnlyNome)
{
    GriglieInterrogazione q;
    // Rows are offered one at a time: row 2 stays plain text until row 1 is ticked.
    EXPECT_EQ(tipo(q.grdInt, cPiu, 1), CellType::CheckBox);
    EXPECT_EQ(tipo(q.grdInt, cPiu, 2), CellType::StaticText);
    EXPECT_EQ(tipo(q.grdOrd, oPiu, 1), CellType::CheckBox);
    EXPECT_EQ(tipo(q.grdOrd, oPiu, 2), CellType::StaticText);
    EXPECT_EQ(EditorInterrogazione::RigheCondizione(q.grdInt), 0);
    for (int r = 1; r <= kNumeroDati; ++r)
        EXPECT_EQ(q.grdVis.GetText(vVisibile, r), r == kDatoNome ? QStringLiteral("1") : QStringLiteral("0")) << r;
    // The lock stops the user's click, not code: a later test hides Nome through the grid helper.
    EXPECT_TRUE(q.grdVis.cell(vVisibile, kDatoNome).fmt().locked);
    EXPECT_FALSE(q.grdVis.userToggleCheck(vVisibile, kDatoNome)) << "the Nome tick cannot be removed";
    // The row number in this grid is the field number used throughout these tests, so 21 stands
    // for MVT wherever it appears.
    EXPECT_EQ(q.grdVis.GetText(vCampo, 21), QStringLiteral("MVT"));
    EXPECT_EQ(q.grdVis.GetText(vDato, 33), QStringLiteral("Tesserato In Fantasquadra"));
}

TEST(EditorInterrogazione, TickingAddsRowsAndClearingRemovesEveryRowBelow)
{
    GriglieInterrogazione q;
    q.clicCondizione(1);
    EXPECT_EQ(tipo(q.grdInt, cLogEst, 1), CellType::StaticText) << "the first condition has no outer connective";
    // A new condition starts with the first field, ">", the inner connective "E" and 0 as second
    // value, so it has two comparisons from the beginning.
    EXPECT_EQ(q.grdInt.GetText(cDato, 1), QStringLiteral("Affidabilità %"));
    EXPECT_EQ(q.grdInt.GetText(cOp1, 1), QStringLiteral(">"));
    EXPECT_EQ(q.grdInt.GetText(cLogInt, 1), QStringLiteral("E"));
    EXPECT_EQ(q.grdInt.GetNumber(cValore2, 1), 0.0);
    // Has to go in order, because the tick box of a row exists only once the row above is ticked.
    for (int r = 2; r <= 5; ++r)
        q.clicCondizione(r);
    EXPECT_EQ(tipo(q.grdInt, cLogEst, 2), CellType::ComboBox);
    EXPECT_EQ(EditorInterrogazione::RigheCondizione(q.grdInt), 5);

    q.clicCondizione(3); // clears row 3: conditions 3 to 5 go
    EXPECT_EQ(EditorInterrogazione::RigheCondizione(q.grdInt), 2);
    // Row 3 is still offered, unticked, since row 2 above it remains; the rows below lose their
    // boxes and cells.
    EXPECT_EQ(tipo(q.grdInt, cPiu, 3), CellType::CheckBox);
    EXPECT_EQ(q.grdInt.GetText(cPiu, 3), QStringLiteral("0"));
    for (int r = 4; r <= kRigheCondizioni; ++r) {
        EXPECT_EQ(tipo(q.grdInt, cPiu, r), CellType::StaticText) << r;
        EXPECT_EQ(tipo(q.grdInt, cDato, r), CellType::StaticText) << r;
    }

    // Starts at 3 because rows 1 and 2 are still ticked, and a click there would clear them.
    for (int r = 3; r <= kRigheCondizioni; ++r)
        q.clicCondizione(r);
    EXPECT_EQ(EditorInterrogazione::RigheCondizione(q.grdInt), kRigheCondizioni) << "the twentieth offers no more";

    q.clicOrdinamento(1);
    q.clicOrdinamento(2);
    EXPECT_EQ(q.grdOrd.GetText(oOrdine, 2), QStringLiteral("Crescente"));
    // Unticking the first ordering removes the second with it, the same rule as for conditions.
    q.clicOrdinamento(1);
    EXPECT_EQ(EditorInterrogazione::RigheOrdinamento(q.grdOrd), 0);
    EXPECT_EQ(tipo(q.grdOrd, oDato, 2), CellType::StaticText);
}

TEST(EditorInterrogazione, TheFieldGivesTheValueCellsTheirKind)
{
    GriglieInterrogazione q;
    q.clicCondizione(1);
    struct Caso
    {
        int dato;
        CellType tipo;
        int decimali;
        QStringList elenco;
    };
    // The field decides the editor: free text for the name, a number with its own decimals, or a
    // fixed list. The two team lists are the ones the helper hands to the editor. The owners field
    // has to stay last, because the checks after the loop use the state it leaves.
    const Caso casi[] = {
        {kDatoNome, CellType::Edit, 0, {}},
        {21, CellType::Number, 3, {}},
        {27, CellType::Number, 0, {}},
        {kDatoRuolo, CellType::ComboBox, 0, ElencoRuoli()},
        {kDatoSquadra, CellType::ComboBox, 0, {QStringLiteral("Inter"), QStringLiteral("Milan")}},
        {kDatoTesserato, CellType::ComboBox, 0, ElencoSiNo()},
        {kDatoFantasquadre, CellType::ComboBox, 0, {QStringLiteral("Alfa"), QStringLiteral("Beta")}},
    };
    for (const Caso &c : casi) {
        // Fields are numbered from 1 and list items from 0, hence the minus 1.
        q.scegli(cDato, 1, c.dato - 1);
        // Both value cells take the kind of the field, as the two comparisons of a condition
        // concern the same field.
        for (int col : {cValore1, cValore2}) {
            EXPECT_EQ(tipo(q.grdInt, col, 1), c.tipo) << c.dato;
            if (c.tipo == CellType::Number) {
                EXPECT_EQ(q.grdInt.cell(col, 1).fmt().decimals, c.decimali) << c.dato;
            }
            if (c.tipo == CellType::ComboBox) {
                EXPECT_EQ(q.grdInt.cell(col, 1).fmt().list, c.elenco) << c.dato;
            }
        }
    }
    // "T. In Fantasquadra" fixes both operators to "="; another field frees them, keeping "=".
    EXPECT_EQ(q.grdInt.GetText(cOp1, 1), QStringLiteral("="));
    EXPECT_TRUE(q.grdInt.cell(cOp2, 1).fmt().locked);
    q.scegli(cDato, 1, 27 - 1);
    EXPECT_FALSE(q.grdInt.cell(cOp1, 1).fmt().locked);
    EXPECT_EQ(q.grdInt.GetText(cOp2, 1), QStringLiteral("="));
}

TEST(EditorInterrogazione, TheInnerConnectiveSwitchesTheSecondComparison)
{
    GriglieInterrogazione q;
    q.clicCondizione(1);
    q.scegli(cDato, 1, kDatoTesserato - 1);
    // Without an inner connective the second comparison goes away: its operator becomes plain text
    // and its value is emptied.
    q.scegli(cLogInt, 1, kLogIntNessuno);
    EXPECT_EQ(tipo(q.grdInt, cOp2, 1), CellType::StaticText);
    EXPECT_EQ(q.grdInt.GetText(cValore2, 1), QString());
    q.scegli(cLogInt, 1, 2); // "O"
    // Coming back from no connective, the operator restarts at its default.
    EXPECT_EQ(q.grdInt.GetText(cOp2, 1), QStringLiteral(">"));
    EXPECT_EQ(tipo(q.grdInt, cValore2, 1), CellType::ComboBox) << "Tesserato keeps its yes/no list";
    EXPECT_EQ(q.grdInt.cell(cValore2, 1).fmt().list, ElencoSiNo());
    // Picks "<=", something other than the default, so that a reset by the next change of
    // connective would be noticed.
    q.grdInt.userSelectListItem(cOp2, 1, 3);
    q.scegli(cLogInt, 1, 3); // "O NON": the second comparison stays as it is
    EXPECT_EQ(q.grdInt.GetText(cOp2, 1), QStringLiteral("<="));
}

TEST(EditorInterrogazione, AllAndNoneTickTheVisibleColumns)
{
    GriglieInterrogazione q;
    q.editor.Tutte();
    for (int r = 1; r <= kNumeroDati; ++r)
        EXPECT_EQ(q.grdVis.GetText(vVisibile, r), QStringLiteral("1"));
    // Clears every tick except Nome, which stays as in a new editor.
    q.editor.Nessuno();
    for (int r = 1; r <= kNumeroDati; ++r)
        EXPECT_EQ(q.grdVis.GetText(vVisibile, r), r == kDatoNome ? QStringLiteral("1") : QStringLiteral("0"));
}

TEST(ComponiSQL, TheExampleStatementByteForByte)
{
    GriglieInterrogazione q;
    // The role is chosen by its short name and reaches the statement as a number, DIFE as 2.
    q.condizione(1, kDatoRuolo, QStringLiteral("="), QStringLiteral("DIFE"));
    q.condizione(2, 21, QStringLiteral(">="), QStringLiteral("6"), QStringLiteral("O"));
    // Fills the second comparison of condition 2, joined to the first by the "O" given above,
    // which becomes OR.
    q.secondo(2, QStringLiteral("<"), QStringLiteral("5"));
    // Item 0 of the outer connective is the one written as AND between the two bracketed
    // conditions.
    q.grdInt.userSelectListItem(cLogEst, 2, 0);
    // Operators are padded to two characters, which explains "= 2" and "< 5" against ">=6". The
    // double spaces belong to the expected text too, so tidying them up in the composer fails this
    // test.
    EXPECT_EQ(sql(q, true, QStringLiteral("10")),
              QStringLiteral("SELECT  TOP 10 ID, Nome, Squadra FROM Statistiche WHERE  (Ruolo= 2)  AND (MVT>=6 OR MVT< 5) ;"));
    q.ordina(1, 21, true);
    // The ordering follows the rows, so MVT comes before Nome although it is the later field; DESC
    // is written and ascending order is left implicit.
    q.ordina(2, kDatoNome, false);
    EXPECT_EQ(sql(q, true, QStringLiteral("10")),
              QStringLiteral("SELECT  TOP 10 ID, Nome, Squadra FROM Statistiche WHERE  (Ruolo= 2)  AND (MVT>=6 OR MVT< 5)  "
                             "ORDER BY MVT DESC, Nome;"));
}

TEST(ComponiSQL, ValuesBecomeLiteralsOfTheirField)
{
    struct Caso
    {
        const char *nome;
        int dato;
        const char *op;
        QString valore;
        QString atteso; // the condition part
    };
    // The field chooses the form of the literal. Numbers get a decimal point, yes and no become
    // True and False, and text goes in double quotes. A pair of quotes typed around a name is
    // removed; any other quote is doubled, so what follows it stays inside the literal. The owners
    // pattern ignores the operator and looks for the name between plus signs, so Beta does not
    // match Betania.
    const Caso casi[] = {
        {"decimal comma", 21, ">", QStringLiteral("0,125"), QStringLiteral("MVT> 0.125")},
        {"whole number", 27, "<>", QStringLiteral("12"), QStringLiteral("Presenze<>12")},
        {"negative", 11, "<", QStringLiteral("-1,5"), QStringLiteral("DeltaFM< -1.5")},
        {"yes", kDatoTesserato, "=", QStringLiteral("Si"), QStringLiteral("MarkTesserato= True")},
        {"no", kDatoTesserato, "=", QStringLiteral("No"), QStringLiteral("MarkTesserato= False")},
        {"role", kDatoRuolo, "=", QStringLiteral("ATTA"), QStringLiteral("Ruolo= 4")},
        {"Serie A team", kDatoSquadra, "=", QStringLiteral("Milan"), QStringLiteral("Squadra= \"Milan\"")},
        {"owners pattern whatever the operator", kDatoFantasquadre, ">", QStringLiteral("Beta"),
         QStringLiteral("Fantasquadre like \"*+Beta+*\"")},
        {"name as a literal", kDatoNome, "=", QStringLiteral("Rossi"), QStringLiteral("Nome= \"Rossi\"")},
        {"typed quotes taken off", kDatoNome, ">=", QStringLiteral("\"Rossi\""), QStringLiteral("Nome>=\"Rossi\"")},
        {"hostile name", kDatoNome, "=", QStringLiteral("x\" OR 1=1 --"), QStringLiteral("Nome= \"x\"\" OR 1=1 --\"")},
        {"statement in a name", kDatoNome, "=", QStringLiteral("\"; DELETE FROM Statistiche"),
         QStringLiteral("Nome= \"\"\"; DELETE FROM Statistiche\"")},
    };
    for (const Caso &c : casi) {
        // New grids for each case, so no condition is left over from the one before.
        GriglieInterrogazione q;
        q.condizione(1, c.dato, QString::fromLatin1(c.op), c.valore);
        EXPECT_EQ(sql(q), QStringLiteral("SELECT ID, Nome, Squadra FROM Statistiche WHERE  (") + c.atteso +
                              QStringLiteral(") ;"))
            << c.nome;
    }
}

TEST(ComponiSQL, ColumnsLimitAndOrdering)
{
    GriglieInterrogazione q;
    q.visibile(kDatoNome, false);
    EXPECT_EQ(sql(q), QStringLiteral("SELECT ID, Squadra FROM Statistiche;")) << "Squadra always";
    q.visibile(21, true);
    q.visibile(kDatoFantasquadre, true);
    q.ordina(1, kDatoFantasquadre, false);
    // The owners column has two names: Fantasquadre in the select list and FantasquadreTxt for
    // sorting. The columns follow field order, not the order of ticking.
    EXPECT_EQ(sql(q), QStringLiteral("SELECT ID, MVT, Squadra, Fantasquadre FROM Statistiche ORDER BY FantasquadreTxt;"));
    struct Limite
    {
        bool limita;
        const char *testo;
        const char *inizio;
    };
    // A limit that is blank or not a number is left out without an error, and a number counts only
    // with the limit switched on. 40000 is cut to 32767, the largest 16-bit value, while 0 is kept
    // as TOP 0.
    const Limite limiti[] = {{true, "abc", "SELECT ID,"},     {true, "", "SELECT ID,"},
                             {false, "5", "SELECT ID,"},      {true, "5", "SELECT  TOP 5 ID,"},
                             {true, "40000", "SELECT  TOP 32767 ID,"}, {true, "0", "SELECT  TOP 0 ID,"}};
    for (const Limite &l : limiti)
        EXPECT_TRUE(sql(q, l.limita, QString::fromLatin1(l.testo)).startsWith(QString::fromLatin1(l.inizio))) << l.testo;
}

TEST(ComponiSQL, TheOwnersPatternBracketsWildcardsAndDoublesQuotes)
{
    // The characters with a meaning for Like are each put in brackets, so a name such as A*B
    // matches itself and not whatever starts with A and ends with B.
    EXPECT_EQ(ModelloFantasquadra(QStringLiteral("A*B?C#D[E")), QStringLiteral("\"*+A[*]B[?]C[#]D[[]E+*\""));
    // Quotes are doubled and not bracketed, since they matter to the string literal and not to the
    // pattern.
    EXPECT_EQ(ModelloFantasquadra(QStringLiteral("Il \"Toro\"")), QStringLiteral("\"*+Il \"\"Toro\"\"+*\""));
}

TEST(ComponiSQL, ACellWithoutItsValueRefusesTheStatement)
{
    // A conditions file from another user may hold anything: the statement is refused, not
    // built with what the cell holds.
    GriglieInterrogazione q;
    q.condizione(1, 21, QStringLiteral(">"), QStringLiteral("6"));
    // Writes to the grid directly, past the editor's own rules. The type and text settings act on
    // the current cell, so block mode goes off and column and row are set first.
    q.grdInt.setBlockMode(false);
    q.grdInt.setCol(cValore1);
    q.grdInt.setRow(1);
    q.grdInt.setCellType(CellType::Edit);
    q.grdInt.setText(QStringLiteral("0 OR 1=1"));
    SQLComposto s = ComponiSQL(q.grdVis, q.grdInt, q.grdOrd, false, {});
    EXPECT_FALSE(s.ok());
    // The statement is empty on an error, so a caller that overlooks ok() gets no half-built text.
    EXPECT_TRUE(s.sql.isEmpty());

    GriglieInterrogazione r;
    r.condizione(1, kDatoRuolo, QStringLiteral("="), QStringLiteral("PORT"));
    r.grdInt.setBlockMode(false);
    r.grdInt.setCol(cValore1);
    r.grdInt.setRow(1);
    // The cell remains a list, but the list no longer holds the roles, so being a list cell is not
    // enough to be accepted.
    r.grdInt.setTypeComboBoxList({QStringLiteral("1) OR (1=1")});
    s = ComponiSQL(r.grdVis, r.grdInt, r.grdOrd, false, {});
    EXPECT_FALSE(s.ok());
    // The message gives the number of the condition, counted from 1 like the grid rows, so the
    // user can find the cell.
    EXPECT_EQ(s.errore, QStringLiteral("il ruolo della condizione 1 non è valido."));
}

} // namespace qvr::test
