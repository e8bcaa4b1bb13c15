/*
 * Maintains the open league's marks and owners in the archive's statistics tables, and runs a
 * statistics query written by the user. A marking reads the header, sets the marks, adds owner
 * rows to StatisticheTesserato and writes the header back with the league's name. The two
 * functions that build owner lists read that table, so they belong after a marking. The user's
 * query takes a separate path: its text is parsed, the whole tree is checked for anything but
 * Statistiche, and only then is it run under a watch on its limits.
 */
#include "db/statistics/StatisticsMarks.h"

#include "common/Paths.h"
#include "db/archive/StatisticsTables.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "platform/dao/Dao.h"
#include "platform/dao/JetSqlErrors.h"
#include "platform/dao/JetSqlParser.h"

#include <QStringList>

namespace qvr {

namespace {
namespace THIS_FILE {

// Parenthesised so that it can stand as a single value after "Giornata =" in the statements below.
// The roster that counts is thus the one of the highest matchday stored. With no matchday stored,
// Max gives Null, the comparison matches no row and nobody is marked.
const QString kMaxGiornata = QStringLiteral("(SELECT Max(GiornataDiA.Giornata) FROM GiornataDiA)");

void eseguiSuArchivio(LeagueDb &db, const QString &sql) { db.archiveHandle().Execute(sql); }

void eseguiQueryLega(LeagueDb &db, const QString &nome) { db.leagueHandle().QueryDefs()[nome].Execute(); }

// Steps 4 to 6 of the marking: the header keeps what it held and names the open league.
void scriviLegaNellIntestazione(LeagueDb &db, cStatisticheInfo &info)
{
    // The caller must have read the header into info beforehand: once the DELETE below has run,
    // the other header fields exist only there.
    info.Lega = EstraiNomeFile(db.FileLegaCorrente());
    eseguiSuArchivio(db, QStringLiteral("DELETE FROM StatisticheInfo;"));
    SalvaStatisticheInfo(db, info);
}

// Walks the owner table by player and hands each player's finished list to `scrivi`.
template <class Scrivi>
void perListaProprietari(LeagueDb &db, Scrivi &&scrivi)
{
    // Within one player the teams come by their identifier, so a list reads the same each time.
    dao::Recordset rs = db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT * FROM StatisticheTesserato ORDER BY IDGiocatore, IDFantasquadra;"),
        dao::dbOpenForwardOnly);
    // Rows (7, A), (7, B), (9, C) give scrivi(7, "+A++B+") and then scrivi(9, "+C+"). The starting
    // 0 is never written, because nothing is handed over while the list is still empty.
    qint32 giocatore = 0;
    QString lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 id = rs["IDGiocatore"].Value().toInt();
        const QString voce = QLatin1Char('+') + rs["Fantasquadra"].Value().toString() + QLatin1Char('+');
        // A change of player closes the previous list. This works only because the statement sorts
        // by IDGiocatore: a player whose rows were scattered would be handed over several times,
        // and the last partial list would overwrite the others.
        if (id != giocatore && !lista.isEmpty()) {
            scrivi(giocatore, lista);
            lista.clear();
        }
        giocatore = id;
        lista += voce;
    }
    rs.Close();
    // The last player has no following row to close the list, so it is handed over here. An empty
    // owner table leaves the list empty and scrivi is not called at all.
    if (!lista.isEmpty())
        scrivi(giocatore, lista);
}

} // namespace THIS_FILE
} // namespace

void SvuotaStatistiche(LeagueDb &db)
{
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("DELETE FROM Statistiche;"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("DELETE FROM StatisticheInfo;"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("DELETE FROM StatisticheTesserato;"));
}

void SvuotaTopFlop(LeagueDb &db)
{
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("DELETE FROM StatisticheTopFlop;"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("DELETE FROM StatisticheTopFlopInfo;"));
}

// The marks are cleared by a stored query on the league's handle, the header and the owners by
// statements on the archive's. The header is updated, not deleted, so its other fields are still
// there for the next marking to read.
void ResettaTesseratiStatistiche(LeagueDb &db)
{
    THIS_FILE::eseguiQueryLega(db, QStringLiteral("ResettaTesserati"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("UPDATE StatisticheInfo SET Lega='';"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("DELETE FROM StatisticheTesserato;"));
}

void ResettaTesseratiTabellaStatistiche(LeagueDb &db)
{
    THIS_FILE::eseguiQueryLega(db, QStringLiteral("ResettaTesseratiInStatistiche"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("UPDATE StatisticheInfo SET Lega='';"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("DELETE FROM StatisticheTesserato;"));
}

void MarcaTesseratiStatistiche(LeagueDb &db)
{
    // Read before anything else, because the closing step empties StatisticheInfo and saves this
    // record in its place. The other marking functions follow the same order.
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    // The rows of the stored query "MarcaTesserati" (the players of ListaTuttiTesserati),
    // picked by IN: its UPDATE over a join with the stored list took some 15 ms on a season's
    // archive, and every load of a team or of the Top & Flop window runs it.
    db.leagueHandle().Execute(
        QStringLiteral("UPDATE GiocatoreA SET MarkTesserato = True WHERE ID IN (SELECT Tesserato.IDGiocatore FROM "
                       "(Tesserato INNER JOIN GiocaIn ON Tesserato.IDGiocatore = GiocaIn.IDGiocatore) INNER JOIN "
                       "SquadraDiA ON SquadraDiA.ID = GiocaIn.IDSquadra WHERE Tesserato.Venduto = False AND "
                       "GiocaIn.Giornata = ") +
        THIS_FILE::kMaxGiornata + QStringLiteral(");"));
    THIS_FILE::eseguiQueryLega(db, QStringLiteral("MarcaTesseratiInStatisticheTesserato"));
    THIS_FILE::scriviLegaNellIntestazione(db, info);
}

// Here the marks go to the statistics rows themselves, while the owner rows come from the same
// stored query as in MarcaTesseratiStatistiche.
void MarcaTesseratiTabellaStatistiche(LeagueDb &db)
{
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    THIS_FILE::eseguiQueryLega(db, QStringLiteral("MarcaTesseratiInStatistiche"));
    THIS_FILE::eseguiQueryLega(db, QStringLiteral("MarcaTesseratiInStatisticheTesserato"));
    THIS_FILE::scriviLegaNellIntestazione(db, info);
}

void MarcaTesseratiDivisioniStatistiche(LeagueDb &db, const QList<qint32> &divisioni)
{
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    QStringList ids;
    for (const qint32 d : divisioni)
        ids << QString::number(d);
    // No division marks nobody (teams outside any division hold division 0).
    const QString elenco = ids.join(QLatin1Char(','));
    // An empty list would produce "IN ()", which is not valid SQL, so both statements are skipped.
    // The header is still written below, and names the open league even though this call marked
    // nobody.
    if (!ids.isEmpty()) {
        // Divisions 3 and 5 give "IN (3,5)". The joins can reach one player several times, through
        // more than one team or GiocaIn row; this does no harm, as each match sets the same True.
        db.leagueHandle().Execute(
            QStringLiteral("UPDATE Fantasquadra INNER JOIN ((Statistiche INNER JOIN Tesserato ON Statistiche.ID = "
                           "Tesserato.IDGiocatore) INNER JOIN GiocaIn ON Statistiche.ID = GiocaIn.IDGiocatore) ON "
                           "Fantasquadra.ID = Tesserato.IDSquadra SET Statistiche.MarkTesserato = True WHERE "
                           "Fantasquadra.IDDivisione IN (") +
            elenco + QStringLiteral(") AND Tesserato.Venduto=False AND GiocaIn.Giornata=") + THIS_FILE::kMaxGiornata +
            QStringLiteral(";"));
        // The owners are held to the same divisions as the marks: a player owned by one team in
        // division 2 and another in division 4 gets only the first team's row when the list is
        // just 2. Rows already in the table stay, so the owner table has to be emptied by a reset
        // before marking afresh.
        db.leagueHandle().Execute(
            QStringLiteral("INSERT INTO StatisticheTesserato ( IDGiocatore, IDFantasquadra, Fantasquadra ) SELECT "
                           "ListaTuttiTesseratiDuplicati.IDGiocatore, ListaTuttiTesseratiDuplicati.IDFantasquadra, "
                           "Fantasquadra.Nome FROM Fantasquadra INNER JOIN ListaTuttiTesseratiDuplicati ON Fantasquadra.ID "
                           "= ListaTuttiTesseratiDuplicati.IDFantasquadra WHERE Fantasquadra.IDDivisione IN (") +
            elenco + QStringLiteral(");"));
    }
    THIS_FILE::scriviLegaNellIntestazione(db, info);
}

void AggiornaFantasquadreStatistiche(LeagueDb &db)
{
    // The walk below visits only players with an owner row. Without clearing first, a player who
    // no longer has an owner would keep the old list.
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("UPDATE Statistiche SET Fantasquadre='';"));
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("UPDATE Statistiche SET FantasquadreTxt='';"));
    // One query is prepared and run once per player. Passing the list as a parameter keeps team
    // names out of the SQL text, so an apostrophe in a name cannot break the statement. The full
    // list is declared LongText because a Text value holds at most 255 characters.
    dao::QueryDef q = db.archiveHandle().CreateQueryDef(
        {}, QStringLiteral("PARAMETERS [pLista] LongText, [pTesto] Text, [pID] Long; UPDATE Statistiche SET "
                           "Fantasquadre=[pLista], FantasquadreTxt=[pTesto] WHERE ID=[pID];"));
    THIS_FILE::perListaProprietari(db, [&](qint32 giocatore, const QString &lista) {
        q.SetParameter(QStringLiteral("pLista"), lista);
        // A list of 300 characters is stored whole in Fantasquadre and cut to its first 254 here,
        // possibly in the middle of a team's name.
        q.SetParameter(QStringLiteral("pTesto"), lista.left(254));
        q.SetParameter(QStringLiteral("pID"), int(giocatore));
        q.Execute();
    });
    q.Close();
}

void AggiornaFantasquadreTopFlop(LeagueDb &db)
{
    // Cleared first for the same reason as in AggiornaFantasquadreStatistiche. Only the full list
    // is kept here, so there is no shortened copy to fill.
    THIS_FILE::eseguiSuArchivio(db, QStringLiteral("UPDATE StatisticheTopFlop SET Fantasquadre='';"));
    dao::QueryDef q = db.archiveHandle().CreateQueryDef(
        {}, QStringLiteral("PARAMETERS [pLista] LongText, [pID] Long; UPDATE StatisticheTopFlop SET "
                           "Fantasquadre=[pLista] WHERE ID=[pID];"));
    THIS_FILE::perListaProprietari(db, [&](qint32 giocatore, const QString &lista) {
        q.SetParameter(QStringLiteral("pLista"), lista);
        q.SetParameter(QStringLiteral("pID"), int(giocatore));
        q.Execute();
    });
    q.Close();
}

// ---------------------------------------------------------------- the user's query

namespace {
namespace THIS_FILE {

// Declared ahead because the checks call each other: a SELECT contains expressions and sources,
// and either of these can contain a further SELECT.
bool soloStatistiche(const dao::jetsql::Select &select);

// True when no subquery anywhere under the expression reads another source. Null means an absent
// clause, such as a SELECT without WHERE, and passes.
bool espressioneSoloStatistiche(const dao::jetsql::Expr *e)
{
    if (!e)
        return true;
    // This catches a condition like ID IN (SELECT ID FROM GiocatoreA): the outer source is
    // allowed, but the inner SELECT names another table and the whole query is refused.
    if (e->select && !soloStatistiche(*e->select))
        return false;
    for (const dao::jetsql::ExprPtr &a : e->args)
        if (!espressioneSoloStatistiche(a.get()))
            return false;
    return true;
}

bool origineSoloStatistiche(const dao::jetsql::FromItem *f)
{
    if (!f)
        return true;
    switch (f->kind) {
    case dao::jetsql::FromItem::Kind::Named:
        // The whole name is compared, whatever its case: "statistiche" passes, "StatisticheInfo"
        // does not. The name of a stored query is refused as well, so it cannot bring in other
        // tables indirectly.
        return f->name.compare(QStringLiteral("Statistiche"), Qt::CaseInsensitive) == 0;
    case dao::jetsql::FromItem::Kind::Derived:
        return f->select && soloStatistiche(*f->select);
    case dao::jetsql::FromItem::Kind::Join:
        // Both sides must pass, and the ON condition too, since it may hold a subquery of its own.
        // Joining Statistiche with itself is therefore accepted.
        return origineSoloStatistiche(f->left.get()) && origineSoloStatistiche(f->right.get()) &&
               espressioneSoloStatistiche(f->on.get());
    }
    // A kind of source not handled above is refused, so a kind added to the parser stays forbidden
    // until it gets a case here.
    return false;
}

bool nucleoSoloStatistiche(const dao::jetsql::SelectCore &c)
{
    // SELECT ... INTO would create a table, so a target refuses the query even when the source is
    // Statistiche. A SELECT with no source is refused too.
    if (!c.into.isEmpty() || c.from.empty())
        return false;
    for (const dao::jetsql::FromItemPtr &f : c.from)
        if (!origineSoloStatistiche(f.get()))
            return false;
    for (const dao::jetsql::SelectItem &i : c.items)
        if (!espressioneSoloStatistiche(i.expr.get()))
            return false;
    for (const dao::jetsql::ExprPtr &g : c.groupBy)
        if (!espressioneSoloStatistiche(g.get()))
            return false;
    for (const dao::jetsql::OrderItem &o : c.orderBy)
        if (!espressioneSoloStatistiche(o.expr.get()))
            return false;
    // Every clause that can carry an expression has to be walked: a subquery in the select list,
    // GROUP BY or ORDER BY reads a table just as one in WHERE does. A clause added to the parser's
    // tree needs a check here.
    return espressioneSoloStatistiche(c.where.get()) && espressioneSoloStatistiche(c.having.get());
}

// Goes through all members of the statement and descends into nested ones, so one forbidden member
// refuses the whole. The ORDER BY of the statement as a whole is separate from those of its cores
// and is checked last.
bool soloStatistiche(const dao::jetsql::Select &select)
{
    for (const dao::jetsql::Select::Member &m : select.members) {
        if (m.core && !nucleoSoloStatistiche(*m.core))
            return false;
        if (m.nested && !soloStatistiche(*m.nested))
            return false;
    }
    for (const dao::jetsql::OrderItem &o : select.orderBy)
        if (!espressioneSoloStatistiche(o.expr.get()))
            return false;
    return true;
}

std::optional<RifiutoQueryStatistiche> verificaQuery(const QString &query)
{
    const QString errore = QStringLiteral("La query delle statistiche può solo leggere la tabella Statistiche: "
                                          "una sola istruzione SELECT.");
    try {
        const dao::jetsql::Statement s = dao::jetsql::parseJetSql(query);
        // Declared parameters are refused because CaricaStatistiche runs the text without setting
        // any. The test on s.select comes before it is dereferenced, so the order of these
        // conditions matters.
        if (s.kind != dao::jetsql::Statement::Kind::Select || !s.parameters.empty() || !s.select
            || !soloStatistiche(*s.select))
            return RifiutoQueryStatistiche{errore};
    } catch (const dao::jetsql::JetSqlError &) {
        return RifiutoQueryStatistiche{errore};
    }
    return std::nullopt;
}


// Copies one column into the record, chosen by its position in the query window. Columns are
// looked up by name and only on request, so the order of the query's select list does not matter.
// Some names differ from the field they fill: position 12 reads FMAnd into AndamentoFM. Position
// 31 has no case, because CaricaStatistiche reads Squadra for every row.
void leggiColonnaStatistica(dao::Recordset &rs, int posizione, cStatistiche &s)
{
    auto valore = [&](const char *colonna) { return rs[colonna].Value(); };
    auto byte = [&](const char *colonna) { return quint8(valore(colonna).toInt()); };
    auto numero = [&](const char *colonna) { return valore(colonna).toDouble(); };
    switch (posizione) {
    case 1: s.Affidabilita = byte("Affidabilita"); break;
    case 2: s.Amm = byte("Amm"); break;
    case 3: s.Assist = byte("Assist"); break;
    case 4: s.Autogol = byte("Autogol"); break;
    case 5: s.CodiceDudud = valore("CodiceDudud").toInt(); break;
    case 6: s.Esp = byte("Esp"); break;
    case 7: s.FMC = numero("FMC"); break;
    case 8: s.FMF = numero("FMF"); break;
    case 9: s.FMT = numero("FMT"); break;
    case 10: s.DevStFM = numero("DevStFM"); break;
    case 11: s.DeltaFM = numero("DeltaFM"); break;
    case 12: s.AndamentoFM = numero("FMAnd"); break;
    case 13: s.RendimFM = numero("RendimFM"); break;
    case 14: s.CostoDudud = byte("CostoDudud"); break;
    case 15: s.GolFatti = byte("GolFatti"); break;
    case 16: s.GolFattiSuRigore = byte("GolFattiSuRigore"); break;
    case 17: s.GolSubiti = byte("GolSubiti"); break;
    case 18: s.GolSubitiSuRigore = byte("GolSubitiSuRigore"); break;
    case 19: s.MVC = numero("MVC"); break;
    case 20: s.MVF = numero("MVF"); break;
    case 21: s.MVT = numero("MVT"); break;
    case 22: s.DevStMV = numero("DevStMV"); break;
    case 23: s.DeltaMV = numero("DeltaMV"); break;
    case 24: s.AndamentoMV = numero("MVAnd"); break;
    case 25: s.RendimMV = numero("RendimMV"); break;
    case 26: s.Nome = valore("Nome").toString(); break;
    case 27: s.Presenze = byte("Presenze"); break;
    case 28: s.RigPar = byte("RigPar"); break;
    case 29: s.RigSba = byte("RigSba"); break;
    case 30: s.Ruolo = byte("Ruolo"); break;
    case 32: s.MarkTesserato = valore("MarkTesserato").toBool(); break;
    case 33: s.Fantasquadre = valore("Fantasquadre").toString(); break;
    default: break;
    }
}

} // namespace THIS_FILE
} // namespace

std::optional<RifiutoQueryStatistiche> CaricaStatistiche(LeagueDb &db, const QString &query,
                                                         QList<cStatistiche> &righe, const ColonneStatistiche &colonne,
                                                         std::optional<qint16> limite,
                                                         const dao::StatementBounds &limiti)
{
    // Emptied before the check, so a refused query does not leave the rows of an earlier one
    // behind.
    righe.clear();
    if (auto rifiuto = THIS_FILE::verificaQuery(query))
        return rifiuto;
    // With no limit given, a ceiling of one hundred million rows stands in, which keeps the loop
    // to a single test. A limit of 0 or less reads no row.
    const qint64 massimo = limite ? qint64(*limite) : qint64(100000000);
    // Created before the query is opened, so that opening and reading are both covered, and
    // outside the try, so that the handler can still ask it why the statement stopped.
    dao::StatementWatch sorveglianza(db.archiveHandle(), limiti);
    try {
        dao::Recordset rs = db.archiveHandle().OpenRecordset(query, dao::dbOpenSnapshot);
        for (; !rs.Eof() && righe.size() < massimo; rs.MoveNext()) {
            cStatistiche s;
            s.ID = rs["ID"].Value().toInt();
            s.Squadra = rs["Squadra"].Value().toString();
            for (int posizione = 1; posizione <= 33; ++posizione)
                if (colonne[std::size_t(posizione)])
                    THIS_FILE::leggiColonnaStatistica(rs, posizione, s);
            righe.append(s);
        }
        rs.Close();
    } catch (const dao::DaoError &) {
        // A stopped statement arrives as a DaoError like any other failure; only the watch tells
        // them apart. With no stop recorded, the same exception goes on to the caller, and righe
        // may then hold the rows read so far.
        if (sorveglianza.stopped() == dao::StatementStop::None)
            throw;
        righe.clear();
        return RifiutoQueryStatistiche{
            QStringLiteral("La query delle statistiche è stata interrotta") + MotivoInterruzione(sorveglianza.stopped(), limiti)
            + QStringLiteral(". Nessun dato è stato modificato.")};
    }
    return std::nullopt;
}

QString MotivoInterruzione(dao::StatementStop perche, const dao::StatementBounds &limiti)
{
    // The limits are turned into the units of the message: 120000 ms gives 120 seconds, 268435456
    // bytes give 256 MB. Any other reason adds no text, and the caller's sentence still reads
    // correctly.
    switch (perche) {
    case dao::StatementStop::Time:
        return QStringLiteral(" perché durava più di %1 secondi").arg(limiti.timeMs / 1000);
    case dao::StatementStop::Memory:
        return QStringLiteral(" perché occupava più di %1 MB di memoria").arg(limiti.memoryBytes / (1024 * 1024));
    default:
        return {};
    }
}

} // namespace qvr
