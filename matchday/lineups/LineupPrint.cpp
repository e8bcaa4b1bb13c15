/*
 * Lays out a matchday's chosen line-ups on one print sheet and supplies the labels, header,
 * footer, file name and mail subject that go with it. incontriGiornata gives the labels and the
 * sheet the same list, so both use the same match index. For a team, scegliSquadra first makes its
 * entry the selected one, formazioneMostrata then copies that selection, and the copy is drawn.
 * This order matters because the copy knows nothing of the team asked for. EL and ER keep the row
 * where each side ended.
 */
#include "matchday/lineups/LineupPrint.h"

#include "common/Paths.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CalendarLists.h"
#include "db/records/CacheRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/OtherLeagueCache.h"
#include "matchday/lineups/LineupModel.h"
#include "output/PrintLineup.h"
#include "output/PrintResults.h"
#include "output/PrintSheet.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGranPremio = 3;

// Types 1 and 4 to 8 print home and away side by side. Type 3 has its own layout; a type outside
// both, such as 2, gets its heading and no line-up.
bool aDueSquadre(int tipo)
{
    return tipo == 1 || (tipo >= 4 && tipo <= 8);
}

QString nomeSquadra(LeagueDb &db, const QString &nome, qint32 idSquadra, qint32 idLega)
{
    if (idLega == 0)
        return nome.trimmed();
    cCacheFantasquadra c;
    c.IDLega = idLega;
    c.IDSquadra = idSquadra;
    LeggiCacheFantasquadra(db, c);
    return QStringLiteral("{%1}").arg(c.Nome.trimmed());
}

QList<RigaIncontro> incontriGiornata(LeagueDb &db, qint16 giornataDiA)
{
    QList<RigaIncontro> incontri;
    ListaTuttiIncontriGiornata(db, incontri, giornataDiA);
    for (RigaIncontro &i : incontri) {
        i.NomeCasa = nomeSquadra(db, i.NomeCasa, i.IDCasa, i.IDLegaCasa);
        i.NomeFuori = nomeSquadra(db, i.NomeFuori, i.IDFuori, i.IDLegaFuori);
    }
    return incontri;
}

// Selects the entry of the team in the match; false when it has none.
bool scegliSquadra(ModelloFormazioni &m, qint32 idIncontro, qint32 idSquadra, qint32 idLega)
{
    for (int k = 0; k < m.voci().size(); ++k) {
        const VoceFormazioni &v = m.voci().at(k);
        // The match is compared as well as team and league, so a team with entries in two matches
        // gives the one asked for.
        if (v.idIncontro == idIncontro && v.idSquadra == idSquadra && v.idLega == idLega) {
            if (m.voceScelta() != k)
                m.SelezionaVoce(k);
            return true;
        }
    }
    return false;
}

// Role 0, passed for an empty bench row, falls outside 1 to 4 and gives white.
grid::Colour colore(int ruolo)
{
    return ruolo >= 1 && ruolo <= 4 ? output::roleColour(ruolo) : grid::colour::White;
}

// What the window shows of the selected entry, as the printout copies it.
output::FormazioneDaStampare formazioneMostrata(const ModelloFormazioni &m,
                                               const std::function<QByteArray(const RigaElencoFormazione &)> &maglia)
{
    output::FormazioneDaStampare f;
    const QList<RigaElencoFormazione> &elenco = m.elenco();
    for (int i = 0; i < elenco.size(); ++i) {
        const RigaElencoFormazione &e = elenco.at(i);
        output::RigaFormazioneStampa r;
        // An empty row is still appended, with blank texts, so rows 0 to 10 stay the starters and
        // the bench begins at 11.
        if (!e.vuota()) {
            r.codice = QString::number(e.codice);
            r.nome = e.nomeSquadra;
            r.idGiocatore = QString::number(e.idGiocatore);
            if (maglia)
                r.maglia = maglia(e);
        }
        // Starter rows carry their band's colour, bench rows their player's.
        r.coloreRuolo = colore(i < 11 ? m.bande()[std::size_t(i)] : (e.vuota() ? 0 : e.ruolo));
        f.righe << r;
    }
    // Id 0 becomes a blank rather than being dropped, which keeps the ids after it at their
    // positions.
    for (qint32 id : m.rigoristi())
        f.rigoristi << (id == 0 ? QString() : QString::number(id));
    f.ordineRigori = m.paginaRigori();
    for (int i = 1; i < m.righe().size(); ++i)
        f.rosa << output::RigaRosaStampa{QString::number(m.righe().at(i).CodiceDudud), m.testoRosa(i),
                                          m.inFormazione(m.righe().at(i).IDGiocatore)};
    return f;
}

void interruzione(grid::Grid &sheet, int riga)
{
    if (riga < 1)
        return;
    // The row may lie past the sheet's end, so the sheet grows first and the break falls on an
    // existing row.
    if (sheet.MaxRows() < riga)
        sheet.setMaxRows(riga);
    sheet.setRow(riga);
    sheet.setRowPageBreak(true);
}

} // namespace THIS_FILE
} // namespace

QStringList EtichetteIncontriGiornata(LeagueDb &db, qint16 giornataDiA, QList<qint32> *competizioni)
{
    QStringList etichette;
    for (const RigaIncontro &i : THIS_FILE::incontriGiornata(db, giornataDiA)) {
        etichette << (i.IDTipo == THIS_FILE::kGranPremio ? i.NomeCasa : i.NomeCasa + QStringLiteral(" - ") + i.NomeFuori);
        // The list is appended to and not cleared: to match the labels index for index it must
        // come in empty.
        if (competizioni)
            *competizioni << i.IDCompetizione;
    }
    return etichette;
}

int CostruisciFoglioFormazioni(ModelloFormazioni &m, grid::Grid &sheet, const OpzioniFoglioFormazioni &o,
                               const std::function<QByteArray(const RigaElencoFormazione &)> &maglia)
{
    LeagueDb &db = m.db();
    const QList<RigaIncontro> incontri = THIS_FILE::incontriGiornata(db, m.giornataDiA());
    sheet.setMaxRows(0);
    PreparaFoglioFormazioni(sheet);
    sheet.setMaxRows(4);
    output::StampaFormazioniIncontri(sheet, m.giornataDiA());
    int R = 3, squadrePagina = 0, L = 3, EL = 3, ER = 3;
    int inizioCoppia = 3; // the heading line of the current Grand Prix pair
    bool sinistra = true;
    // Draws one team and returns the row where its side ends. Without an id or an entry nothing is
    // drawn and the side's former end comes back; if both teams of a match lack one, R falls back
    // to the end of the last block drawn.
    const auto blocco = [&](const RigaIncontro &i, bool casa, int riga, int lato) -> int {
        const qint32 id = casa ? i.IDCasa : i.IDFuori;
        const qint32 lega = casa ? i.IDLegaCasa : i.IDLegaFuori;
        if (id == 0 || !THIS_FILE::scegliSquadra(m, i.ID, id, lega))
            return lato == 0 ? EL : ER;
        return output::StampaFormazioneSquadra(sheet, riga, lato, THIS_FILE::formazioneMostrata(m, maglia), o.conTribuna);
    };
    for (int k = 0; k < incontri.size(); ++k) {
        const RigaIncontro &i = incontri.at(k);
        // value() gives false past the end, so a non-empty list shorter than the matches leaves
        // the later ones out.
        if (!o.scelti.isEmpty() && !o.scelti.value(k))
            continue;
        output::StampaIntestazione(sheet, R, i.NomeCompetizione, i.DescGiornata);
        const int intestazione = R;
        ++R;
        if (THIS_FILE::aDueSquadre(i.IDTipo)) {
            output::StampaListaFormazione(sheet, R, i.NomeCasa, 0);
            output::StampaListaFormazione(sheet, R, i.NomeFuori, 1);
            // With the heading in row 3, the names stand in row 4 and both line-ups start in row
            // 6.
            R += 2;
            EL = blocco(i, true, R, 0);
            ER = blocco(i, false, R, 1);
            // A Grand Prix team after this match starts a new pair on the left, even if the last
            // pair got only one team.
            sinistra = true;
            squadrePagina += 2;
            // The longer side decides: with the heading in row 3, EL 24 and ER 27, R becomes 27
            // and rows 3 to 25 are kept together.
            R = std::max(EL, ER);
            output::keepOnOnePage(sheet, intestazione, R - 2, output::kRigheIntestazioneIncontro);
            if (o.conTribuna) {
                THIS_FILE::interruzione(sheet, R - 1);
                squadrePagina = 0;
            }
        } else if (i.IDTipo == THIS_FILE::kGranPremio) {
            if (sinistra) {
                output::StampaListaFormazione(sheet, R, i.NomeCasa, 0);
                inizioCoppia = intestazione;
                L = R;
                R += 2;
                EL = blocco(i, true, R, 0);
                sinistra = false;
            } else {
                // R stands below the left list by now. Going back to L, the pair's names row, puts
                // the second team beside the first.
                R = L;
                output::StampaListaFormazione(sheet, L, i.NomeCasa, 1);
                R = L + 2;
                ER = blocco(i, true, L + 2, 1);
                sinistra = true;
            }
            ++squadrePagina;
            R = std::max(EL, ER);
            // The pair's lists stand side by side and the pair ends with the longer one. The
            // second team's heading line, written under the first's list, is the row the next
            // match's heading takes: in the pair's block it would follow the pair onto the
            // next page and open it with the pair's headings over no row of the pair.
            output::keepOnOnePage(sheet, inizioCoppia,
                                  std::max(R - 2, inizioCoppia + output::kRigheIntestazioneIncontro - 1),
                                  output::kRigheIntestazioneIncontro);
            if (o.conTribuna) {
                THIS_FILE::interruzione(sheet, R - 1);
                squadrePagina = 0;
            }
        }
        // The count can pass 4 without meeting it: an unpaired Grand Prix team and two matches
        // give 1, 3, 5.
        if (squadrePagina >= 4) {
            THIS_FILE::interruzione(sheet, R - 1);
            squadrePagina = 0;
        }
    }
    // R is the next heading's row, two below the last one wanted, so the cut also drops a row that
    // interruzione added at R - 1. With no match chosen R is still 3 and one row is left.
    sheet.setMaxRows(std::max(1, R - 2));
    sheet.setPrintHeader(IntestazioneStampaFormazioni(db));
    sheet.setPrintFooter(PiedeStampaFormazioni());
    return sheet.MaxRows();
}

// Both sides use the same five widths, so a change to one side has to be repeated for the other.
void PreparaFoglioFormazioni(grid::Grid &sheet)
{
    // A margin, then per side: shirt, "T"/"R", code, name with the Serie A team, note.
    static const double larghezze[] = {1, 3, 2, 5, 26, 5, 3, 2, 5, 26, 5};
    output::PreparaFoglioSemplice(sheet, larghezze);
}

QString IntestazioneStampaFormazioni(LeagueDb &db)
{
    return QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1") + ui::appTitle() + QStringLiteral("/fi0 - Formazioni /fb1")
           + GetParametroLega(db, ParametroLega::Nome).toString().trimmed() + QStringLiteral("/fb0 anno /fb1")
           + GetParametroLega(db, ParametroLega::AnnoArchivio).toString().trimmed()
           + QStringLiteral("/fb0, Stagione /fb1") + GetParametroLega(db, ParametroLega::Stagione).toString().trimmed()
           + QStringLiteral("/fb0");
}

QString PiedeStampaFormazioni()
{
    return QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc");
}

QString NomeLavoroStampaFormazioni()
{
    return ui::appTitle() + QStringLiteral(" - Formazioni");
}

QString NomeFileFormazioni(const QString &nomeLega, qint16 giornataDiA, const QString &estensione)
{
    // The extension brings its own dot: matchday 5 and ".tab" end the name in "_Formazioni5.tab".
    return NomeFileValido(nomeLega.trimmed()) + QStringLiteral("_Formazioni") + QString::number(giornataDiA) +
           estensione;
}

QString OggettoMailFormazioni(const QString &nomeLega, qint16 giornataDiA)
{
    // The league's name goes in last, so a "%1" inside it is not taken for a place to fill.
    return QStringLiteral("Formazioni giornata %1 [%2]").arg(giornataDiA).arg(nomeLega.trimmed());
}

} // namespace qvr
