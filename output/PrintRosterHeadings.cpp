/*
 * Writes the headings of a team's roster printout: the team block with its contact lines, and a
 * title row plus a column-heading row for each further section. The public functions only choose
 * texts, columns and sizes; the shared helpers do the writing and styling. The team block grows by
 * one row for each contact line it prints and returns the row where the players begin, while a
 * section always takes two rows. The column numbers are a contract with the code that writes the
 * player and ledger rows, which places its cells by the same positions.
 */
#include "output/PrintRosterHeadings.h"

#include "db/records/cFantasquadra.h"
#include "output/PrintSheet.h"

#include <initializer_list>

namespace qvr::output {

namespace {
namespace THIS_FILE {

enum class StileIntestazioni { IntestazioniStandard, IntestazioniEstese };

struct Intestazione
{
    int colonna;
    // Points at a string literal, which lives as long as the program, so nothing here owns or
    // frees it.
    const char16_t *testo;
    bool centrata;
};

// A row of column headings from column 2 to `ultima`, in Verdana `dimensione` bold italic,
// with a grey line under it.
void scriviIntestazioni(grid::Grid &sheet, int riga, int ultima, double dimensione,
                        std::initializer_list<Intestazione> intestazioni)
{
    // The style and the line below cover the whole range, also columns without a heading, such as
    // 3 to 5 in the ledger.
    styleRange(sheet, 2, riga, ultima, riga, TextStyle().withSize(dimensione).withBold(true).withItalic(true));
    for (const Intestazione &i : intestazioni) {
        sheet.SetText(i.colonna, riga, QString::fromUtf16(i.testo));
        if (i.centrata)
            styleCell(sheet, i.colonna, riga, TextStyle().withHAlign(grid::AlignCenter).keepFontName());
    }
    drawLines(sheet, 2, riga, ultima, riga, grid::colour::Grey, grid::SideBottom);
}

void scriviRigaTitolo(grid::Grid &sheet, int riga, const QString &testo, double dimensione)
{
    writeText(sheet, 2, riga, testo, TextStyle().withSize(dimensione).withBold(true).withItalic(true));
}

// True for a null or empty text and for one made of white space only.
bool vuoto(const QString &campo)
{
    return campo.trimmed().isEmpty();
}

// Joins the phones that are neither blank nor marked. The style decides only where the separating
// blank goes: with 011 at home and 333 as mobile, the standard one gives " Tel. casa 011 Tel.
// cellulare 333", the extended one the same text with the blank at the end instead of the start.
QString lineaTelefoni(const cFantasquadra &s, StileIntestazioni stile)
{
    // The pairs hold references into s, so no number is copied and the table must not outlive s.
    const std::pair<const QString &, const char16_t *> telefoni[] = {
        {s.Telef1, u"Tel. casa "}, {s.Telef2, u"Tel. lavoro "}, {s.Telef3, u"Tel. cellulare "}};
    QString linea;
    for (const auto &[numero, etichetta] : telefoni) {
        if (vuoto(numero) || NascostoNeiFogli(numero))
            continue;
        if (stile == StileIntestazioni::IntestazioniStandard)
            linea += u' ' + QString::fromUtf16(etichetta) + numero.trimmed();
        else
            linea += QString::fromUtf16(etichetta) + numero.trimmed() + u' ';
    }
    return linea;
}

// The rows from inizio must exist beforehand, since no row count is raised here. Starting at 10
// with only a president and an e-mail, the name is on 10, the president on 11, the e-mail on 12,
// "Rosa Giocatori" on 13 and the column headings on 14, and the result is 15.
int schedaSquadra(grid::Grid &sheet, int inizio, const cFantasquadra &s, const QByteArray &maglia,
                  StileIntestazioni stile)
{
    styleCell(sheet, 2, inizio,
              TextStyle().withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter).keepFontName());
    // Cell type and picture go to the active cell, which styleCell has just left at column 2;
    // writing the name moves it to column 3, so the picture must come first.
    sheet.setCellType(grid::CellType::Picture);
    sheet.setTypePictPicture(maglia);
    writeText(sheet, 3, inizio, s.Nome.trimmed(), TextStyle().withSize(kTitleSize).withBold(true).withItalic(true));

    // riga is the last row written. Each line advances it only when it prints, so a line left out
    // leaves no gap.
    int riga = inizio;
    if (!vuoto(s.Presidente) && !NascostoNeiFogli(s.Presidente))
        scriviRigaTitolo(sheet, ++riga, QStringLiteral("Presidente ") + s.Presidente.trimmed(), kSubtitleSize);

    // A blank phone counts as unmarked: marked phones beside a blank one still give the
    // line, empty.
    const QString telefoni[] = {s.Telef1, s.Telef2, s.Telef3};
    // With one phone marked and two blank, both flags become true and the row is used; with all
    // three marked, or all three blank, there is no row.
    bool qualcunoPieno = false, qualcunoVisibile = false;
    for (const QString &t : telefoni) {
        qualcunoPieno = qualcunoPieno || !vuoto(t);
        qualcunoVisibile = qualcunoVisibile || !NascostoNeiFogli(t);
    }
    if (qualcunoPieno && qualcunoVisibile)
        scriviRigaTitolo(sheet, ++riga, lineaTelefoni(s, stile), 8);

    if (!vuoto(s.Email) && !NascostoNeiFogli(s.Email))
        scriviRigaTitolo(sheet, ++riga, QStringLiteral("E-Mail: ") + s.Email.trimmed(), 8);
    if (!vuoto(s.Codice))
        scriviRigaTitolo(sheet, ++riga, QStringLiteral("Codice squadra: ") + s.Codice.trimmed(), 8);
    scriviRigaTitolo(sheet, ++riga, QStringLiteral("Rosa Giocatori"), kSubtitleSize);

    const int h = ++riga;
    if (stile == StileIntestazioni::IntestazioniStandard)
        scriviIntestazioni(sheet, h, 6, 8,
                           {{2, u"Ruolo", false}, {3, u"Nome", false}, {4, u"Squadra", false}, {5, u"Con", true},
                            {6, u"$Acq", true}});
    else
        scriviIntestazioni(sheet, h, 7, 8,
                           {{2, u"Ruolo", false}, {3, u"Cod", true}, {4, u"Nome", false}, {5, u"Squadra", false},
                            {6, u"$Acq", true}, {7, u"$Att", true}});
    return h + 1;
}

// The section title at r, after raising the row count to r + 1.
void titoloSezione(grid::Grid &sheet, int r, const QString &titolo)
{
    // Makes room for the column headings as well, because scriviIntestazioni writes to r + 1
    // without raising the count. The title therefore has to be written before the headings.
    raiseRowCount(sheet, r + 1);
    scriviRigaTitolo(sheet, r, titolo, kSubtitleSize);
}

} // namespace THIS_FILE
} // namespace

// The marker may stand anywhere in the field and hides all of it. A blank field answers false, so
// callers test for blank separately.
bool NascostoNeiFogli(const QString &campo)
{
    return campo.contains(QStringLiteral("[NOEX]"), Qt::CaseInsensitive);
}

int StampaSchedaSquadra(grid::Grid &sheet, int inizio, const cFantasquadra &squadra, const QByteArray &maglia)
{
    return THIS_FILE::schedaSquadra(sheet, inizio, squadra, maglia, THIS_FILE::StileIntestazioni::IntestazioniStandard);
}

int StampaSchedaSquadraEstesa(grid::Grid &sheet, int inizio, const cFantasquadra &squadra, const QByteArray &maglia)
{
    return THIS_FILE::schedaSquadra(sheet, inizio, squadra, maglia, THIS_FILE::StileIntestazioni::IntestazioniEstese);
}

void StampaSvincolati(grid::Grid &sheet, int r)
{
    THIS_FILE::titoloSezione(sheet, r, QStringLiteral("Giocatori svincolati"));
    THIS_FILE::scriviIntestazioni(sheet, r + 1, 6, 8,
                       {{2, u"Ruolo", false}, {3, u"Nome", false}, {4, u"Squadra", false}, {5, u"Con", true},
                        {6, u"$Acq", true}});
}

void StampaSvincolatiEstesa(grid::Grid &sheet, int r)
{
    THIS_FILE::titoloSezione(sheet, r, QStringLiteral("Giocatori svincolati"));
    // The sale price takes column 7 here and pushes the current value to 8, while on the roster
    // the current value is in 7.
    THIS_FILE::scriviIntestazioni(sheet, r + 1, 8, 8,
                       {{2, u"Ruolo", false}, {3, u"Cod", true}, {4, u"Nome", false}, {5, u"Squadra", false},
                        {6, u"$Acq", true}, {7, u"$Ces", true}, {8, u"$Att", true}});
}

void StampaInfortunati(grid::Grid &sheet, int r)
{
    THIS_FILE::titoloSezione(sheet, r, QStringLiteral("Giocatori Infortunati"));
    THIS_FILE::scriviIntestazioni(sheet, r + 1, 7, 8,
                       {{2, u"Ruolo", false}, {3, u"Nome", false}, {4, u"Squadra", false}, {5, u"Con", true},
                        {6, u"$Acq", true}, {7, u"GioInf", true}});
}

void StampaInfortunatiEstesa(grid::Grid &sheet, int r)
{
    THIS_FILE::titoloSezione(sheet, r, QStringLiteral("Giocatori infortunati"));
    THIS_FILE::scriviIntestazioni(sheet, r + 1, 7, 9,
                       {{2, u"Ruolo", false}, {3, u"Cod", true}, {4, u"Nome", false}, {5, u"Squadra", false},
                        {6, u"$Acq", true}, {7, u"GioInf", true}});
}

void StampaBilancio(grid::Grid &sheet, int r)
{
    THIS_FILE::titoloSezione(sheet, r, QStringLiteral("Bilancio"));
    // Columns 6 and 7 must stay the ones rigaBilancio chooses between for incomes and expenses.
    THIS_FILE::scriviIntestazioni(sheet, r + 1, 8, 8,
                       {{2, u"Descrizione", false}, {6, u"Entrate", true}, {7, u"Uscite", true},
                        {8, u"Data/Ora", false}});
}

void StampaBilancioEstesa(grid::Grid &sheet, int r)
{
    // The two layouts share the ledger's heading.
    StampaBilancio(sheet, r);
}

} // namespace qvr::output
