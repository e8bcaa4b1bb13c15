/*
 * Prints one team as consecutive rows: the line-up first, then, if asked, the roster players left
 * out of it. Both parts share the same columns from u to u + 4 and differ in marker, weight and
 * line colour. The position in the list alone tells a starter from a bench player. When the
 * penalty order applies, each player's identifier is looked up among the takers and his place is
 * added to the name.
 */
#include "output/PrintLineup.h"

#include "output/PrintSheet.h"

#include <optional>

namespace qvr::output {

namespace {
namespace THIS_FILE {

constexpr int kTitolari = 11;

// Gives no value for text that is not a whole number, so an empty place cannot be mistaken for a
// player with identifier 0. Spaces around the digits are accepted.
std::optional<qint64> identificativo(const QString &testo)
{
    bool ok = false;
    const qint64 id = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

// The lines start at u + 1, so the picture column stays without them.
void lineeRiga(grid::Grid &sheet, int u, int r, grid::Colour colore)
{
    drawLines(sheet, u + 1, r, u + 4, r, colore, grid::SideBottom);
    drawLines(sheet, u + 1, r, u + 1, r, colore, grid::SideLeft);
    drawLines(sheet, u + 4, r, u + 4, r, colore, grid::SideLeft | grid::SideRight);
}

} // namespace THIS_FILE
} // namespace

bool MostraOrdineRigori(qint32 tipoIncontro)
{
    return tipoIncontro == 6 || tipoIncontro == 7 || tipoIncontro == 8;
}

// Identifiers are compared as numbers, so "12" and " 12 " match. The search runs to the end: a
// player listed as taker 2 and 5 gets 5.
int PosizioneRigorista(const QList<RigaFormazioneStampa> &righe, const QStringList &rigoristi, int i)
{
    if (i < 1 || i > righe.size())
        return 0;
    const std::optional<qint64> b = THIS_FILE::identificativo(righe[i - 1].idGiocatore);
    if (!b)
        return 0;
    int posizione = 0;
    for (int k = 1; k <= rigoristi.size(); ++k)
        if (THIS_FILE::identificativo(rigoristi[k - 1]) == b)
            posizione = k;
    return posizione;
}

int StampaFormazioneSquadra(grid::Grid &sheet, int h, int lato, const FormazioneDaStampare &f, bool conTribuna)
{
    const int u = lato == 0 ? 2 : 7;
    const int n = int(f.righe.size());
    raiseRowCount(sheet, h + n);

    const TextStyle centrata = TextStyle().withHAlign(grid::AlignCenter).withVAlign(grid::AlignVCenter).keepFontName();
    markNameColumn(sheet, u + 3);
    for (int i = 1; i <= n; ++i) {
        const RigaFormazioneStampa &riga = f.righe[i - 1];
        const bool titolare = i <= THIS_FILE::kTitolari;
        const int r = h + i - 1;
        styleRange(sheet, u, r, u + 4, r, TextStyle().withSize(8).withBold(false).withItalic(false));
        // A bench picture leaves its first fitting switch as the sheet has it.
        const bool centrataPrima = sheet.cell(u, r).fmt().pictCenter;
        writePictureCell(sheet, u, r, riga.maglia);
        // This call names no cell, so it has to come straight after the picture is written.
        if (!titolare)
            sheet.setTypePictCenter(centrataPrima);
        writeText(sheet, u + 1, r, titolare ? QStringLiteral("T") : QStringLiteral("R"), centrata);
        writeText(sheet, u + 2, r, riga.codice, centrata);
        QString nome = riga.nome;
        // The trim keeps a single space before the mark: the third taker's name ends in " (R3)".
        if (f.ordineRigori) {
            if (const int k = PosizioneRigorista(f.righe, f.rigoristi, i); k > 0)
                nome = nome.trimmed() + QStringLiteral(" (R%1)").arg(k);
        }
        writeText(sheet, u + 3, r, nome,
                  TextStyle()
                      .withBold(titolare)
                      .withHAlign(grid::AlignLeft)
                      .withFore(riga.coloreRuolo)
                      .withVAlign(grid::AlignVCenter)
                      .keepFontName());
        sheet.SetText(u + 4, r, QStringLiteral(" "));
        THIS_FILE::lineeRiga(sheet, u, r, titolare ? grid::colour::Black : grid::colour::Grey);
    }

    int s = 0;
    if (conTribuna) {
        // Players already in the line-up are skipped before `s` is raised, so the stand has no
        // gaps. With h = 10 and 18 line-up rows, which end at 27, the first stand row is 10 + 18 -
        // 1 + 1 = 28.
        for (const RigaRosaStampa &giocatore : f.rosa) {
            if (giocatore.inFormazione)
                continue;
            ++s;
            const int r = h + n - 1 + s;
            // Grows the sheet as players turn up, keeping at least one row below the one being
            // written.
            if (sheet.MaxRows() - 1 < r)
                sheet.setMaxRows(r + 1);
            styleRange(sheet, u, r, u + 4, r, TextStyle().withSize(8).withBold(false).withItalic(false));
            writeText(sheet, u + 1, r, QStringLiteral("-"), centrata);
            writeText(sheet, u + 2, r, giocatore.codice, centrata);
            writeText(
                sheet, u + 3, r, giocatore.nome,
                TextStyle().withBold(false).withHAlign(grid::AlignLeft).withVAlign(grid::AlignVCenter).keepFontName());
            sheet.SetText(u + 4, r, QStringLiteral(" "));
            THIS_FILE::lineeRiga(sheet, u, r, grid::colour::Silver);
        }
    }
    // With h = 10, 18 line-up rows and 7 in the stand, the last row is 34 and 36 is returned,
    // which leaves one row empty.
    return h + n + s + 1;
}

} // namespace qvr::output
