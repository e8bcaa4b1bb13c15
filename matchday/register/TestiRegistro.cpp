/*
 * Writes the texts a grades register shows: its numbers, its matchday cells, the tips over cells
 * and headers, and the small sums behind colours and progress steps. TestoCellaGiornata joins a
 * grade from CalcolaVotoPerFonti, written by TestoNumero, with event symbols and counts;
 * SuggerimentoCellaGiornata later gets that finished text alone, not the record, and searches it
 * for the same symbols. The two thus share a small format: a symbol changed in one must change in
 * the other. Nothing here keeps state between calls.
 */
#include "matchday/register/TestiRegistro.h"

#include "common/Numbers.h"
#include "db/records/SerieARecords.h"
#include "engine/grades/EventCounts.h"
#include "engine/grades/GradeCombination.h"
#include "platform/grid/Cell.h"

#include <cmath>

namespace qvr::registro {

// The order is part of the contract: SuggerimentoIntestazione finds an entry by its distance from
// the grid's last column. The headers DevSt, Andam, Min and Max occur twice, first for the plain
// grade and then for the fantasy one, so a column cannot be looked up by its header.
const std::array<ColonnaStatistica, 26> kColonneStatistiche{{
    {"MVC", 6, " Media voto in Casa "},
    {"MVF", 6, " Media voto Fuori casa "},
    {"MVT", 6, " Media voto Totale "},
    {"DevSt", 6, " Dev. Standard Media voto "},
    {"Andam", 6, " Andamento Media voto "},
    {"Min", 6, " Min. Media voto "},
    {"Max", 6, " Max. Media voto "},
    {"FMC", 6, " Fantamedia in Casa "},
    {"FMF", 6, " Fantamedia Fuori casa "},
    {"FMT", 6, " Fantamedia Totale "},
    {"DevSt", 6, " Dev. Standard Fantamedia "},
    {"Andam", 6, " Andamento Fantamedia "},
    {"Min", 6, " Min. Fantamedia "},
    {"Max", 6, " Max. Fantamedia "},
    {"PR", 3, " Presenze "},
    {"AF", 3, " Affidabilità % "},
    {"GF", 3, " Gol fatti "},
    {"GFR", 3, " Gol fatti su rigore "},
    {"GS", 3, " Gol subiti "},
    {"GSR", 3, " Gol subiti su rigore "},
    {"AS", 3, " Assist "},
    {"AG", 3, " Autogol "},
    {"RS", 3, " Rigori sbagliati "},
    {"RP", 3, " Rigori parati "},
    {"A", 3, " Ammonizioni "},
    {"E", 3, " Espulsioni "},
}};

QString TitoloTotaleSquadra(bool mostraParziali)
{
    return mostraParziali ? QStringLiteral("Tot. Squadra (Prz)") : QStringLiteral("Tot. Squadra");
}

QString TestoNumero(double valore)
{
    // Nearly every figure of a register is a whole number of thousandths (grades, averages
    // rounded to three decimals): written from its digits it is the same text, without the
    // general conversion that costs a fifth of a build. A double equal to the thousandths
    // that scaled back give it is the nearest to that decimal of at most 12 digits, which the
    // general conversion's 15 significant digits write as that decimal.
    if (std::fabs(valore) < 1e9) {
        const double scalato = std::round(valore * 1000);
        // Zero, and anything that rounds to zero thousandths, goes to the general conversion, as
        // do values with finer decimals: 6.0625 scales to 6063 (halves go away from zero), and
        // 6.063 is not the value given.
        if (scalato != 0 && scalato / 1000 == valore) {
            const qint64 millesimi = qint64(scalato);
            // The sign is taken off first, because a value such as -0.5 has whole part 0 and would
            // lose its minus there.
            const qint64 assoluto = millesimi < 0 ? -millesimi : millesimi;
            QString t = QString::number(assoluto / 1000);
            if (millesimi < 0)
                t.prepend(u'-');
            qint64 frazione = assoluto % 1000;
            if (frazione != 0) {
                // Trailing zeros go and leading ones are put back. 6.05 gives fraction 50, cut to
                // 5 with two digits wanted, so one zero is padded: "6,05". 6.5 gives 500, cut to 5
                // with one digit: "6,5".
                int cifre = 3;
                for (; frazione % 10 == 0; frazione /= 10)
                    --cifre;
                const QString s = QString::number(frazione);
                t += u',' + QString(cifre - s.size(), u'0') + s;
            }
            return t;
        }
    }
    return grid::numberText(valore);
}

QString TestoCellaGiornata(const ContestoVoti &contesto, const cPunteggio &p, qint16 ruolo, qint16 codice)
{
    double voto = CalcolaVotoPerFonti(contesto, p, codice);
    // Exact comparisons: -1 and 0 are marker values of the combined grade, tested before any
    // rounding or text is made.
    if (voto == -1.0)
        return QStringLiteral("sv/ng");
    if (voto == 0.0)
        return QStringLiteral("?");
    // One source's grade is written as it comes; a combined one can have endless decimals and is
    // rounded by the context's rule.
    const bool unaFonte = codice == 1 || codice == 2 || codice == 3;
    if (!unaFonte)
        voto = Arrotonda3Decimali(voto, contesto.approssima);
    QString t = TestoNumero(voto);
    const ConteggiGol gol = ConteggiPerCodice(p, codice);
    // Counts of zero leave no symbol behind. A 6.5 with a booking, one goal and one assist becomes
    // "6,5A+1>1".
    const auto conta = [&t](QChar simbolo, int n) {
        if (n > 0)
            t += simbolo + QString::number(n);
    };
    if (p.Amm)
        t += u'A';
    if (p.Esp)
        t += u'E';
    conta(u'+', gol.gol);
    if (gol.rigori > 0)
        t += u'(' + QString::number(gol.rigori) + u')';
    if (p.GolPareggio)
        t += u'P';
    if (p.GolVittoria)
        t += u'V';
    conta(u'-', p.GolSubiti);
    if (p.GolSubitiSuRigore > 0)
        t += u'[' + QString::number(p.GolSubitiSuRigore) + u']';
    // Needs zero goals conceded, so "--" and "-2" cannot meet in one cell; the tip relies on this
    // when it looks at the first '-'.
    if (ruolo == 1 && p.GolSubiti == 0 && contesto.punti(30) != 0)
        t += QStringLiteral("--");
    conta(u'_', gol.autogol);
    conta(u'>', p.Assist);
    conta(u'!', p.RigPar);
    conta(u'#', p.RigSba);
    return t;
}

namespace {
namespace THIS_FILE {

// The digits right after position `da`, all of them.
QString cifreDa(const QString &t, qsizetype da)
{
    qsizetype fine = da;
    while (fine < t.size() && t[fine].isDigit())
        ++fine;
    return t.mid(da, fine - da);
}

// The count after the first `simbolo`; empty when the symbol is missing or no digit follows.
QString conteggioSimbolo(const QString &t, QChar simbolo, qsizetype *dopo = nullptr)
{
    // Only the first occurrence counts, and `dopo` is left untouched when the symbol is missing;
    // callers read it after checking that the count is not empty.
    const qsizetype i = t.indexOf(simbolo);
    if (i < 0)
        return {};
    const QString n = cifreDa(t, i + 1);
    if (dopo)
        *dopo = i + 1 + n.size();
    return n;
}

// "… (su rigore: n)" when `apertura` follows the count directly.
QString rigore(const QString &t, qsizetype dopo, QChar apertura)
{
    if (dopo < t.size() && t[dopo] == apertura) {
        const QString n = cifreDa(t, dopo + 1);
        if (!n.isEmpty())
            return QStringLiteral(" (su rigore: ") + n + u')';
    }
    return {};
}

// Strips blanks but not carriage returns, unlike trimmed(): the caller still expects the line end
// at the close of the text.
QString senzaSpazi(const QString &t)
{
    qsizetype da = 0, a = t.size();
    while (da < a && t[da] == u' ')
        ++da;
    while (a > da && t[a - 1] == u' ')
        --a;
    return t.mid(da, a - da);
}

} // namespace THIS_FILE
} // namespace

QString SuggerimentoCellaGiornata(const QString &testo, bool lega, const MarcheCella &marche)
{
    QString righe;
    const auto riga = [&righe](const QString &r) { righe += r + kFineRiga; };
    // The line-up lines need a window of fantasy teams and a known performance; "sv/ng" keeps
    // them, "?" drops them.
    bool formazione = lega;
    if (testo == QLatin1String("sv/ng")) {
        riga(QStringLiteral("Senza voto/Non ha giocato"));
    } else if (testo == QLatin1String("?")) {
        riga(QStringLiteral("Prestazione sconosciuta"));
        formazione = false;
    } else {
        // The grade is the leading run of digits and separators: in "6,5A+1>1" it stops at 'A' and
        // gives "6,5".
        qsizetype fine = 0;
        while (fine < testo.size() && QStringLiteral("0123456789,.").contains(testo[fine]))
            ++fine;
        riga(QStringLiteral("Voto: ") + testo.left(fine));
        qsizetype dopo = 0;
        if (const QString n = THIS_FILE::conteggioSimbolo(testo, u'+', &dopo); !n.isEmpty())
            riga(QStringLiteral("Gol fatti: ") + n + THIS_FILE::rigore(testo, dopo, u'('));
        // The clean-sheet mark "--" has no count and gives no line.
        if (const QString n = THIS_FILE::conteggioSimbolo(testo, u'-', &dopo); !n.isEmpty())
            riga(QStringLiteral("Gol subiti: ") + n + THIS_FILE::rigore(testo, dopo, u'['));
        if (const QString n = THIS_FILE::conteggioSimbolo(testo, u'>'); !n.isEmpty())
            riga(QStringLiteral("Assist: ") + n);
        if (const QString n = THIS_FILE::conteggioSimbolo(testo, u'#'); !n.isEmpty())
            riga(QStringLiteral("Rigori sbagliati: ") + n);
        if (const QString n = THIS_FILE::conteggioSimbolo(testo, u'!'); !n.isEmpty())
            riga(QStringLiteral("Rigori parati: ") + n);
        if (testo.contains(u'P'))
            riga(QStringLiteral("Gol pareggio"));
        if (testo.contains(u'V'))
            riga(QStringLiteral("Gol vittoria"));
        if (testo.contains(u'A'))
            riga(QStringLiteral("Ammonito"));
        if (testo.contains(u'E'))
            riga(QStringLiteral("Espulso"));
    }
    if (formazione) {
        riga(QStringLiteral("----------------"));
        if (marche.grassetto)
            riga(QStringLiteral("Titolare"));
        else if (marche.corsivo)
            riga(QStringLiteral("Riserva"));
        else
            riga(QStringLiteral("Non in formazione"));
        if (marche.sottolineato)
            riga(QStringLiteral("E' sceso in campo"));
        // These two text colours mark a player outside the line-up. This return adds no final line
        // end, so it skips the trimming below.
        if (marche.coloreTesto == grid::colour::Grey || marche.coloreTesto == grid::colour::Silver)
            return righe + QStringLiteral("----------------") + kFineRiga + QStringLiteral("Non era in rosa");
    }
    // Each branch above wrote at least one line, so the last character is a line end and exactly
    // that one is dropped.
    const QString t = THIS_FILE::senzaSpazi(righe);
    return t.left(t.size() - 1);
}

std::optional<QString> SuggerimentoIntestazione(int colonna, int ultima, const QStringList *titoli)
{
    // Counted from the right, since the number of matchday columns varies. With last column 65,
    // column 65 gives k = 0 and entry 25 ("E"), column 40 gives k = 25 and entry 0 ("MVC").
    const int k = ultima - colonna;
    if (k >= 0 && k < kColonneStatisticheTotali)
        return QString::fromUtf8(kColonneStatistiche[std::size_t(kColonneStatisticheTotali - 1 - k)].suggerimento);
    // An empty tip, distinct from the nullopt below, which says there is no text for the column.
    if (colonna == 0 || colonna == 1)
        return QString();
    if (!titoli || colonna - 2 < 0 || colonna - 2 >= titoli->size())
        return std::nullopt;
    return u' ' + (*titoli)[colonna - 2].trimmed() + u' ';
}

// The bounds are tried from the highest down, so the first that holds wins. With 7, 6 and 5, a 7
// is Verde, 6.5 Azzurro, 5.5 Normale and 5 Rosso.
CoppiaColori CoppiaSoglie(double verde, double azzurro, double rosso, double valore)
{
    if (valore >= verde)
        return CoppiaColori::Verde;
    if (valore >= azzurro)
        return CoppiaColori::Azzurro;
    if (valore > rosso)
        return CoppiaColori::Normale;
    return CoppiaColori::Rosso;
}

int Avanzamento(int k, int n, int ampiezza, int base)
{
    // An empty stretch stays at its start, which also avoids dividing by zero.
    if (n <= 0)
        return base;
    // Rounding to even comes from the default floating-point mode. Over 20 percent in 8 steps,
    // step 1 is 2.5 and gives 2, step 3 is 7.5 and gives 8; `base` is added after rounding, so it
    // does not sway the halves.
    return base + int(std::nearbyint(double(k) * ampiezza / n));
}

} // namespace qvr::registro
