/*
 * Builds the Jet SELECT of a query from its three editor grids, or gives back a reason when a cell
 * cannot be used. ComponiSQL adds the visible fields, then one parenthesis per condition row, then
 * the sort keys. For the comparisons it uses a Composizione, which reads the conditions grid,
 * turns a value into a literal according to the field's type and remembers the first refusal.
 * After a refusal the half-built text is dropped, so the caller gets either a complete statement
 * or an error.
 */
#include "views/queries/ComponiSQL.h"

#include "platform/grid/Grid.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/EditorInterrogazione.h"

#include <limits>

namespace qvr::interrogazioni {

namespace {
namespace THIS_FILE {

// Indexed by the position chosen in ElencoLogEst, while kConnettivo follows the first four entries
// of ElencoLogInt. Position 3, "O NON", gives " OR NOT (" between two rows and " OR NOT " between
// the two comparisons of one row.
const char *const kApertura[] = {" AND (", " AND NOT (", " OR (", " OR NOT ("};
const char *const kConnettivo[] = {" AND ", " AND NOT ", " OR ", " OR NOT "};
// Same order as ElencoOperatori. The one-character operators carry a space, so the value can
// follow directly in both forms: GolFatti> 5 and GolFatti>=5.
const char *const kOperatore[] = {"> ", ">=", "< ", "<=", "= ", "<>"};

QString campo(int dato) { return QString::fromUtf8(Dato(dato).campo); }

struct Composizione
{
    const grid::Grid &g;
    QString errore;

    // Only the first reason is kept, so the message names the condition that stopped the work.
    bool rifiuta(const QString &perche)
    {
        if (errore.isEmpty())
            errore = perche;
        return false;
    }

    std::optional<QString> numero(int col, int riga)
    {
        // The cell's stored number wins; its text is parsed only when there is none.
        const grid::Cell &c = g.cell(col, riga);
        std::optional<double> v = c.number;
        if (!v)
            v = grid::parseNumber(c.text);
        // An infinite value or a NaN has no SQL literal, so it is refused like a missing number.
        if (!v || !std::isfinite(*v)) {
            rifiuta(QStringLiteral("il valore della condizione %1 non è un numero.").arg(riga));
            return std::nullopt;
        }
        // SQL wants a dot for the decimals: a text of 6,5 goes out as 6.5, since a comma would
        // split the expression.
        return grid::numberText(*v).replace(QLatin1Char(','), QLatin1Char('.'));
    }

    // The literal of the value cell for field `dato`, or nullopt when it has none.
    std::optional<QString> valore(int col, int riga, int dato)
    {
        const grid::Cell &c = g.cell(col, riga);
        const QString testo = g.GetText(col, riga).trimmed();
        switch (Dato(dato).tipo) {
        case TipoValore::Intero:
        case TipoValore::Decimale:
            return numero(col, riga);
        case TipoValore::Testo:
            return LetteraleTesto(testo);
        case TipoValore::Ruolo: {
            // The list position gives the role number: "dife" is found as "DIFE" at 1 and becomes
            // 2.
            const int ruolo = ElencoRuoli().indexOf(testo.toUpper());
            if (ruolo < 0) {
                rifiuta(QStringLiteral("il ruolo della condizione %1 non è valido.").arg(riga));
                return std::nullopt;
            }
            return QString::number(ruolo + 1);
        }
        case TipoValore::SquadraA:
            return LetteraleTesto(testo);
        case TipoValore::SiNo:
            // A list cell answers by position, where 0 is "No". In a cell of another type the text
            // decides: "no" in any case, or nothing, is False and other text is True.
            if (c.fmt().type == grid::CellType::ComboBox)
                return c.listIndex == 0 ? QStringLiteral("False") : QStringLiteral("True");
            return testo.compare(QStringLiteral("No"), Qt::CaseInsensitive) == 0 || testo.isEmpty()
                       ? QStringLiteral("False")
                       : QStringLiteral("True");
        case TipoValore::Fantasquadra:
            return ModelloFantasquadra(g.GetText(col, riga));
        }
        return std::nullopt;
    }

    // Field, operator and value; the owners list takes a pattern whatever the operator.
    std::optional<QString> confronto(int colOp, int colValore, int riga, int dato)
    {
        QString testo = campo(dato);
        // This column lists several owners in one text, so the test is a pattern match and the
        // operator cell is not even read: Fantasquadre like "*+Real+*".
        if (Dato(dato).tipo == TipoValore::Fantasquadra) {
            const auto v = valore(colValore, riga, dato);
            return v ? std::optional<QString>(testo + QStringLiteral(" like ") + *v) : std::nullopt;
        }
        // SceltaCella gives -1 for a cell that is not a list, so this check also keeps the index
        // inside kOperatore.
        const int op = SceltaCella(g, colOp, riga);
        if (op < 0 || op >= 6) {
            rifiuta(QStringLiteral("l'operatore della condizione %1 non è valido.").arg(riga));
            return std::nullopt;
        }
        const auto v = valore(colValore, riga, dato);
        if (!v)
            return std::nullopt;
        return testo + QString::fromLatin1(kOperatore[op]) + *v;
    }
};

} // namespace THIS_FILE
} // namespace

std::optional<qint16> LimiteRisultati(bool limita, const QString &numeroRisultati)
{
    const QString t = numeroRisultati.trimmed();
    if (!limita || t.isEmpty())
        return std::nullopt;
    // isDigit accepts the digits of other scripts too; the second test leaves only 0 to 9. A sign,
    // a dot or an inner space means no limit.
    for (QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > '9')
            return std::nullopt;
    bool ok = false;
    const qulonglong n = t.toULongLong(&ok);
    if (!ok)
        return qint16(std::numeric_limits<qint16>::max()); // all digits, too many of them
    // "50" gives 50 and "40000" gives 32767, the largest qint16.
    return qint16(std::min<qulonglong>(n, qulonglong(std::numeric_limits<qint16>::max())));
}

QString LetteraleTesto(const QString &testo)
{
    QString t = testo.trimmed();
    // The size test keeps a lone quote, which both starts and ends the text, from being taken for
    // a pair; it is doubled below like any inner one.
    if (t.size() >= 2 && ((t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
                          || (t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))))
        t = t.mid(1, t.size() - 2);
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString ModelloFantasquadra(const QString &squadra)
{
    QString nome;
    for (QChar ch : squadra) {
        // In a Jet pattern these characters are wildcards; in brackets they stand for themselves,
        // so a team called Real* gives "*+Real[*]+*".
        if (ch == QLatin1Char('*') || ch == QLatin1Char('?') || ch == QLatin1Char('#') || ch == QLatin1Char('['))
            nome += QLatin1Char('[') + ch + QLatin1Char(']');
        else if (ch == QLatin1Char('"'))
            nome += QStringLiteral("\"\"");
        else
            nome += ch;
    }
    // The plus signs are the separators of the owners list, so the whole name has to match: "A"
    // finds "+A+" but not "+AB+".
    return QStringLiteral("\"*+") + nome + QStringLiteral("+*\"");
}

SQLComposto ComponiSQL(const grid::Grid &grdVis, const grid::Grid &grdInt, const grid::Grid &grdOrd, bool limita,
                       const QString &numeroRisultati)
{
    SQLComposto esito;
    QString sql = QStringLiteral("SELECT ");
    if (const auto limite = LimiteRisultati(limita, numeroRisultati))
        sql += QStringLiteral(" TOP ") + QString::number(*limite) + QLatin1Char(' ');
    sql += QStringLiteral("ID, ");
    for (int r = 1; r <= kNumeroDati; ++r) {
        const grid::Cell &c = grdVis.cell(vVisibile, r);
        const bool visibile =
            r <= grdVis.MaxRows() && c.fmt().type == grid::CellType::CheckBox && c.number.value_or(0) == 1;
        // Squadra is selected even when its box is not ticked.
        if (visibile || r == kDatoSquadra)
            sql += THIS_FILE::campo(r) + QStringLiteral(", ");
    }
    // The loop has added at least Squadra, so after trimming the last character is surely a comma.
    sql = sql.trimmed();
    sql.chop(1);
    sql += QStringLiteral(" FROM Statistiche");

    THIS_FILE::Composizione comp{grdInt, {}};
    const int condizioni = EditorInterrogazione::RigheCondizione(grdInt);
    if (condizioni > 0) {
        sql += QStringLiteral(" WHERE ");
        for (int r = 1; r <= condizioni; ++r) {
            // The first condition has nothing before it to connect to, so its LogEst cell is not
            // read.
            if (r == 1) {
                sql += QStringLiteral(" (");
            } else {
                const int est = SceltaCella(grdInt, cLogEst, r);
                if (est < 0 || est > 3) {
                    comp.rifiuta(QStringLiteral("il collegamento della condizione %1 non è valido.").arg(r));
                    break;
                }
                sql += QString::fromLatin1(THIS_FILE::kApertura[est]);
            }
            const int dato = SceltaCella(grdInt, cDato, r) + 1;
            if (dato < 1 || dato > kNumeroDati) {
                comp.rifiuta(QStringLiteral("il dato della condizione %1 non è valido.").arg(r));
                break;
            }
            const auto primo = comp.confronto(cOp1, cValore1, r, dato);
            if (!primo)
                break;
            sql += *primo;
            const int interno = SceltaCella(grdInt, cLogInt, r);
            if (interno < 0 || interno > kLogIntNessuno) {
                comp.rifiuta(QStringLiteral("il collegamento interno della condizione %1 non è valido.").arg(r));
                break;
            }
            // With "---" the second operator and value are ignored. Otherwise the same field is
            // compared again inside the parenthesis, as in (GolFatti> 5 AND GolFatti< 10).
            if (interno != kLogIntNessuno) {
                const auto secondo = comp.confronto(cOp2, cValore2, r, dato);
                if (!secondo)
                    break;
                sql += QString::fromLatin1(THIS_FILE::kConnettivo[interno]) + *secondo;
            }
            sql += QStringLiteral(") ");
        }
    }

    // Sort keys are skipped once a condition has been refused, as the statement will not be used.
    const int chiavi = EditorInterrogazione::RigheOrdinamento(grdOrd);
    if (comp.errore.isEmpty() && chiavi > 0) {
        sql += QStringLiteral(" ORDER BY ");
        for (int r = 1; r <= chiavi; ++r) {
            const int dato = SceltaCella(grdOrd, oDato, r) + 1;
            const int ordine = SceltaCella(grdOrd, oOrdine, r);
            if (dato < 1 || dato > kNumeroDati || ordine < 0 || ordine > 1) {
                comp.rifiuta(QStringLiteral("l'ordinamento %1 non è valido.").arg(r));
                break;
            }
            // The owners column is sorted through FantasquadreTxt, not through the catalogue's
            // column.
            const QString nome = dato == kDatoFantasquadre ? QStringLiteral("FantasquadreTxt") : THIS_FILE::campo(dato);
            sql += nome + (ordine == 1 ? QStringLiteral(" DESC, ") : QStringLiteral(", "));
        }
        sql = sql.trimmed();
        sql.chop(1);
    }
    if (!comp.errore.isEmpty()) {
        esito.errore = comp.errore;
        return esito;
    }
    esito.sql = sql + QLatin1Char(';');
    return esito;
}

} // namespace qvr::interrogazioni
