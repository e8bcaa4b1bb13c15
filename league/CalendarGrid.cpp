#include "league/CalendarGrid.h"

#include "db/records/FixtureRecords.h"
#include "db/teams/MatchSheetFormat.h"
#include "league/GrigliaIntera.h"
#include "output/PrintSheet.h"
#include "platform/grid/Grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qvr {

namespace col = colonnaIncontro;

namespace {
namespace THIS_FILE {

constexpr grid::Colour kGiallo = grid::rgb(255, 255, 0);
constexpr grid::Colour kGrigio = grid::rgb(192, 192, 192);
constexpr grid::Colour kBluCalendario = grid::rgb(0, 0, 128);
constexpr grid::Colour kRossoScuro = grid::rgb(128, 0, 0);
constexpr grid::Colour kVerdeCalendario = grid::rgb(0, 128, 0);
// What joins the two teams of a match.
const QString kTraLeSquadre = QStringLiteral(" - ");

// Keys of the entries: (group, position), (group, position, league), (team, group, league).
using ChiavePosizione = QPair<qint32, qint32>;
using ChiaveLega = QPair<qint64, qint32>;

ChiavePosizione posizione(qint32 girone, qint16 pos)
{
    return {girone, pos};
}

ChiaveLega posizioneLega(qint32 girone, qint16 pos, qint32 lega)
{
    return {(qint64(girone) << 16) | quint16(pos), lega};
}

ChiaveLega iscrizione(qint32 squadra, qint32 girone, qint32 lega)
{
    return {(qint64(squadra) << 32) | quint32(girone), lega};
}

// The entries and passes in the shapes the build asks them in.
class Risolutore
{
public:
    explicit Risolutore(const NomiCalendario &nomi)
        : m_nomi(nomi)
    {
        for (const cIscritta &i : nomi.iscritte) {
            // The first entry in storage order answers, as the single-row readers do.
            if (!m_legaInPosizione.contains(posizione(i.IDGirone, i.InPosizione)))
                m_legaInPosizione.insert(posizione(i.IDGirone, i.InPosizione), i.IDLega);
            if (!m_squadraInPosizione.contains(posizioneLega(i.IDGirone, i.InPosizione, i.IDLega)))
                m_squadraInPosizione.insert(posizioneLega(i.IDGirone, i.InPosizione, i.IDLega), i.IDSquadra);
            if (!m_iscrizione.contains(iscrizione(i.IDSquadra, i.IDGirone, i.IDLega)))
                m_iscrizione.insert(iscrizione(i.IDSquadra, i.IDGirone, i.IDLega), i.GiornataDiIscrizione);
        }
    }

    qint32 legaInPosizione(qint32 girone, qint16 pos) const
    {
        return m_legaInPosizione.value(posizione(girone, pos), 0);
    }

    // A team of another league: its cached name and its league's in braces.
    QString squadraAltraLega(qint32 idLega, qint32 idSquadra) const
    {
        return m_nomi.squadreCache.value({idLega, idSquadra}).trimmed() + QStringLiteral(" {")
            + m_nomi.nomiLega.value(idLega).trimmed() + QStringLiteral("}");
    }

    QString lato(qint32 girone, qint16 pos, qint32 lega) const
    {
        const auto squadra = m_squadraInPosizione.constFind(posizioneLega(girone, pos, lega));
        if (squadra != m_squadraInPosizione.cend())
            return lega != 0 ? squadraAltraLega(lega, *squadra) : m_nomi.squadre.value(*squadra).trimmed();
        for (const cPassaGirone &p : m_nomi.passaGirone)
            if (p.IDGirDest == girone && p.InPosizione == pos && p.IDLegaDest == 0)
                return QString::number(p.Xesimo) + QStringLiteral("a Girone ")
                    + origine(p.IDGirPart, p.IDLegaPart, m_nomi.gironi);
        for (const cPassaGruppo &p : m_nomi.passaGruppo)
            if (p.IDGirDest == girone && p.InPosizione == pos && p.IDLegaDest == 0)
                return QString::number(p.Xesimo) + QStringLiteral("a migliore ") + QString::number(p.PosYesima)
                    + QStringLiteral("a Gruppo ") + origine(p.IDGruppoPart, p.IDLegaPart, m_nomi.gruppi);
        // Nobody holds the position and no pass fills it (a scheme still being drawn).
        return QStringLiteral("Posizione ") + QString::number(pos);
    }

    // A Grand Prix total counts only from the matchday its team joined the group.
    bool iscrittaAllaGiornata(qint32 squadra, qint32 girone, qint32 lega, int giornataDiA) const
    {
        const auto i = m_iscrizione.constFind(iscrizione(squadra, girone, lega));
        return i == m_iscrizione.cend() || giornataDiA >= int(*i);
    }

private:
    QString origine(qint32 id, qint32 idLega, const QHash<qint32, QString> &nomiLocali) const
    {
        if (idLega != 0)
            return QString::number(id) + QStringLiteral(" {") + m_nomi.nomiLega.value(idLega).trimmed()
                + QStringLiteral("}");
        const QString nome = nomiLocali.value(id).trimmed();
        return nome.isEmpty() ? QString::number(id) : nome;
    }

    const NomiCalendario &m_nomi;
    QHash<ChiavePosizione, qint32> m_legaInPosizione;
    QHash<ChiaveLega, qint32> m_squadraInPosizione;
    QHash<ChiaveLega, quint8> m_iscrizione;
};

int confrontaTesti(const RigaTabellaIncontri &a, const RigaTabellaIncontri &b, int colonna)
{
    return QString::compare(a[colonna].toString(), b[colonna].toString(), Qt::CaseInsensitive);
}

// The walk over the sorted entries: where each block goes, the headers, the entry lines.
class Cammino
{
public:
    Cammino(grid::Grid &g, const Risolutore &risolutore, const OpzioniCalendario &opzioni, int voci)
        : m_g(g)
        , m_risolutore(risolutore)
        , m_orizzontale(opzioni.layout == LayoutCalendario::Orizzontale)
        , m_pulsantiMod(opzioni.pulsantiMod)
        , m_voci(voci)
    {
    }

    void voce(const RigaTabellaIncontri &v, int numero)
    {
        const bool incontro = v[col::TipoRiga].toInt() == tipoRiga::Incontro;
        const bool giocato = incontro && v[col::Giocato].toBool();
        const int giornataDiA = v[col::GiornataDiA].toInt();
        const qint32 tipo = v[col::IDTipo].toInt();
        if (giocato && tipo != tipoIncontro::Riposo)
            m_ultimaGiocata = giornataDiA;

        if (!m_ultimaGiornata || *m_ultimaGiornata != giornataDiA) {
            m_ultimaGiornata = giornataDiA;
            chiudiBlocchi(Livello::Giornata);
            posizionaBlocco(numero);
            apriBlocco(Livello::Giornata);
            intestazione(QStringLiteral("Giornata di A: ") + QString::number(giornataDiA), kBluCalendario,
                         kPulsanteTabe);
            m_g.SetText(colonnaGiornata(), m_riga, QString::number(giornataDiA));
            if (m_ultimaGiocata == giornataDiA)
                m_rigaDaMostrare = m_riga;
            rigaSuccessiva();
            m_ultimaCompetizione.clear();
            m_giallo = true;
        }

        const QString competizione = v[col::NomeCompetizione].toString().trimmed();
        if (competizione != m_ultimaCompetizione) {
            m_ultimaCompetizione = competizione;
            m_ultimaDescrizione = QStringLiteral("\x01 nessuna descrizione \x01");
            m_giallo = true;
        }

        const QString descrizione = v[col::DescGiornata].toString().trimmed();
        if (descrizione != m_ultimaDescrizione) {
            apriBlocco(Livello::Competizione);
            intestazione(descrizione.isEmpty() ? competizione : competizione + QStringLiteral(": ") + descrizione,
                         kRossoScuro, kPulsanteMod);
            m_g.SetText(colonnaGiornata(), m_riga, QString::number(giornataDiA));
            m_g.SetText(colonnaGiornata() + 2, m_riga, QString::number(v[col::IDCompetizione].toInt()));
            m_ultimaDescrizione = descrizione;
            rigaSuccessiva();
            m_ultimoGirone.clear();
            m_giallo = true;
        }

        const QString girone = v[col::NomeGirone].toString().trimmed();
        if (!girone.isEmpty() && girone != m_ultimoGirone) {
            apriBlocco(Livello::Girone);
            testo(m_colonna, girone, kVerdeCalendario, true);
            m_ultimoGirone = girone;
            rigaSuccessiva();
            m_giallo = true;
        }

        rigaVoce(v, incontro, giocato, tipo, giornataDiA);
        rigaSuccessiva();
        m_rigaMassima = std::max(m_rigaMassima, m_riga);
    }

    // The walk is over: the blocks still open end with the last entry.
    void fine() { chiudiBlocchi(Livello::Giornata); }

    int rigaMassima() const { return m_rigaMassima; }
    std::optional<int> rigaDaMostrare() const { return m_rigaDaMostrare; }
    // The longest text of each of columns 1 to 5, in characters.
    int larghezza(int colonna) const { return m_larghezze[colonna]; }

private:
    // A printed page keeps a group whole; a Serie A matchday and a fantasy matchday go on on
    // the next page between the blocks they hold, and that page repeats their headings.
    enum class Livello { Giornata, Competizione, Girone };

    void apriBlocco(Livello livello)
    {
        chiudiBlocchi(livello);
        m_inizioBlocco[int(livello)] = m_riga;
    }

    // Ends the open blocks of this level and below on the row before the current one.
    void chiudiBlocchi(Livello livello)
    {
        for (int l = int(Livello::Girone); l >= int(livello); --l) {
            if (m_inizioBlocco[l] > 0 && m_riga > m_inizioBlocco[l])
                m_g.AddPrintBlock(m_colonna, m_inizioBlocco[l], 2, m_riga - m_inizioBlocco[l]);
            m_inizioBlocco[l] = 0;
        }
    }

    // The hidden column that carries the Serie A matchday of this block's buttons.
    int colonnaGiornata() const
    {
        return m_colonna == 1 ? colonnaCalendario::GiornataSinistra : colonnaCalendario::GiornataDestra;
    }

    void posizionaBlocco(int numero)
    {
        if (m_orizzontale) {
            if (m_colonna == 1 && m_inizioCoppia > 0) {
                m_colonna = 4;
                m_riga = m_inizioCoppia;
            } else {
                // Below both blocks of the pair before, with one empty row between.
                m_colonna = 1;
                m_riga = m_inizioCoppia > 0 ? m_rigaMassima + 1 : 1;
                m_inizioCoppia = m_riga;
            }
        } else if (m_colonna == 1 && numero > m_voci / 2) {
            // The right half starts once half of the entries are placed; a matchday is never split.
            m_colonna = 4;
            m_riga = 1;
        } else {
            m_riga = m_primaGiornata ? 1 : m_riga + 1;
        }
        m_primaGiornata = false;
        vaiARiga(m_riga);
    }

    void intestazione(const QString &titolo, grid::Colour colore, const QString &pulsante)
    {
        testo(m_colonna, titolo, colore, true);
        if (pulsante == kPulsanteMod && !m_pulsantiMod)
            return;
        seleziona(m_colonna + 1);
        m_g.setCellType(grid::CellType::Button);
        m_g.setTypeButtonText(pulsante);
        misura(m_colonna + 1, pulsante);
    }

    void rigaVoce(const RigaTabellaIncontri &v, bool incontro, bool giocato, qint32 tipo, int giornataDiA)
    {
        const grid::Colour sfondo = m_giallo ? kGiallo : kGrigio;
        m_giallo = !m_giallo;
        for (int c : {m_colonna, m_colonna + 1}) {
            seleziona(c);
            m_g.setBackColor(sfondo);
            m_g.setTypeHAlign(grid::AlignCenter);
        }
        QString casa, fuori;
        if (incontro) {
            casa = nomeSquadra(v[col::IDCasa].toInt(), v[col::IDLegaCasa].toInt(), v[col::NomeCasa].toString());
            fuori = nomeSquadra(v[col::IDFuori].toInt(), v[col::IDLegaFuori].toInt(), v[col::NomeFuori].toString());
        } else {
            const qint32 girone = v[col::IDGirone].toInt();
            casa = m_risolutore.lato(girone, qint16(v[col::IDCasa].toInt()), v[col::IDLegaCasa].toInt());
            if (tipo != tipoIncontro::Riposo && tipo != tipoIncontro::GranPremio)
                fuori = m_risolutore.lato(girone, qint16(v[col::IDFuori].toInt()), v[col::IDLegaFuori].toInt());
        }
        const QString squadre = tipo == tipoIncontro::Riposo       ? casa + QStringLiteral(" Riposa")
                                : tipo == tipoIncontro::GranPremio ? casa
                                                                   : casa + kTraLeSquadre + fuori;
        // Shortened, a match keeps a part of each team in sight.
        if (tipo == tipoIncontro::Riposo || tipo == tipoIncontro::GranPremio)
            m_g.SetText(m_colonna, m_riga, squadre);
        else
            m_g.SetJoinedText(m_colonna, m_riga, casa, kTraLeSquadre, fuori);
        misura(m_colonna, squadre);
        if (!giocato)
            return;

        QString punteggio;
        bool grassetto = true;
        if (tipo == tipoIncontro::Riposo) {
            punteggio = QStringLiteral("  ");
        } else if (tipo == tipoIncontro::GranPremio) {
            punteggio = NumeroTabellino(v[col::TotCasa].toDouble());
            grassetto = m_risolutore.iscrittaAllaGiornata(v[col::IDCasa].toInt(), v[col::IDGirone].toInt(),
                                                          v[col::IDLegaCasa].toInt(), giornataDiA);
        } else {
            punteggio = QString::number(v[col::GolCasa].toInt()) + QStringLiteral(" - ")
                + QString::number(v[col::GolFuori].toInt());
        }
        seleziona(m_colonna + 1);
        m_g.setFontBold(grassetto);
        m_g.SetText(m_colonna + 1, m_riga, punteggio);
        misura(m_colonna + 1, punteggio);
    }

    QString nomeSquadra(qint32 idSquadra, qint32 idLega, const QString &nome) const
    {
        return idLega != 0 ? m_risolutore.squadraAltraLega(idLega, idSquadra) : nome.trimmed();
    }

    void testo(int colonna, const QString &t, grid::Colour colore, bool grassetto)
    {
        seleziona(colonna);
        m_g.setFontBold(grassetto);
        m_g.setForeColor(colore);
        m_g.SetText(colonna, m_riga, t);
        misura(colonna, t);
    }

    void seleziona(int colonna)
    {
        m_g.setCol(colonna);
        m_g.setRow(m_riga);
    }

    void misura(int colonna, const QString &t) { m_larghezze[colonna] = std::max(m_larghezze[colonna], int(t.size())); }

    // Moves down one row, adding it when the grid ends.
    void rigaSuccessiva() { vaiARiga(m_riga + 1); }
    void vaiARiga(int riga)
    {
        m_riga = riga;
        if (m_riga > m_g.MaxRows())
            m_g.setMaxRows(m_riga);
    }

    grid::Grid &m_g;
    const Risolutore &m_risolutore;
    const bool m_orizzontale;
    const bool m_pulsantiMod;
    const int m_voci;
    int m_colonna = 1;
    int m_riga = 1;
    int m_inizioCoppia = 0; // header row of the left block of the current pair
    bool m_primaGiornata = true;
    int m_rigaMassima = 1;
    std::optional<int> m_ultimaGiornata;
    int m_ultimaGiocata = 1;
    QString m_ultimaCompetizione;
    QString m_ultimaDescrizione;
    QString m_ultimoGirone;
    bool m_giallo = true;
    std::optional<int> m_rigaDaMostrare;
    int m_larghezze[6] = {0, 0, 0, 0, 0, 0};
    int m_inizioBlocco[3] = {0, 0, 0}; // the heading row of each open block, 0 when none
};

void preparaGriglia(grid::Grid &g)
{
    g.setBlockMode(false);
    g.setMaxRows(0);
    g.setMaxCols(colonnaCalendario::Colonne);
    // Every cell, also of the rows the walk adds, starts as plain static text.
    SelezionaTuttaLaGriglia(g);
    g.setCellType(grid::CellType::StaticText);
    g.setFontBold(false);
    g.setForeColor(grid::colour::Black);
    g.setBackColor(grid::colour::White);
    g.setTypeHAlign(grid::AlignLeft);
    g.setBlockMode(false);
    for (int c = colonnaCalendario::GiornataSinistra; c <= colonnaCalendario::Colonne; ++c) {
        g.setCol(c);
        g.setColHidden(true);
    }
    g.setMaxRows(10);
}

} // namespace THIS_FILE
} // namespace

std::vector<const RigaTabellaIncontri *> OrdinaVociCalendario(const TabellaIncontri &voci)
{
    // A row is 29 values: the sort moves pointers, not rows.
    std::vector<const RigaTabellaIncontri *> ordine;
    ordine.reserve(size_t(voci.size()));
    for (const RigaTabellaIncontri &v : voci)
        ordine.push_back(&v);
    std::stable_sort(ordine.begin(), ordine.end(), [](const RigaTabellaIncontri *a, const RigaTabellaIncontri *b) {
        if ((*a)[col::GiornataDiA].toInt() != (*b)[col::GiornataDiA].toInt())
            return (*a)[col::GiornataDiA].toInt() < (*b)[col::GiornataDiA].toInt();
        for (int colonna : {col::NomeCompetizione, col::NomeGirone, col::DescGiornata, col::NomeCasa})
            if (const int c = THIS_FILE::confrontaTesti(*a, *b, colonna))
                return c < 0;
        return (*a)[col::TipoRiga].toInt() < (*b)[col::TipoRiga].toInt();
    });
    return ordine;
}

EsitoCalendario CaricaCalendario(grid::Grid &g, TabellaIncontri voci, const NomiCalendario &nomi,
                                 const OpzioniCalendario &opzioni)
{
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    THIS_FILE::preparaGriglia(g);

    const THIS_FILE::Risolutore risolutore(nomi);
    // A pairing's sides belong to the leagues of the entries at its positions.
    for (RigaTabellaIncontri &v : voci) {
        if (v[col::TipoRiga].toInt() != tipoRiga::AccoppiamentoSenzaIncontro)
            continue;
        const qint32 girone = v[col::IDGirone].toInt();
        v[col::IDLegaCasa] = ValoreVariant::lungo(risolutore.legaInPosizione(girone, qint16(v[col::IDCasa].toInt())));
        const qint32 tipo = v[col::IDTipo].toInt();
        if (tipo != tipoIncontro::Riposo && tipo != tipoIncontro::GranPremio)
            v[col::IDLegaFuori] =
                ValoreVariant::lungo(risolutore.legaInPosizione(girone, qint16(v[col::IDFuori].toInt())));
    }
    const std::vector<const RigaTabellaIncontri *> ordine = OrdinaVociCalendario(voci);

    THIS_FILE::Cammino cammino(g, risolutore, opzioni, int(voci.size()));
    for (int i = 0; i < voci.size(); ++i) {
        cammino.voce(*ordine[size_t(i)], i + 1);
        if (opzioni.avanzamento)
            opzioni.avanzamento(int(std::lround(20 + 80.0 * (i + 1) / double(voci.size()))));
    }
    cammino.fine();
    // The two halves of the vertical layout are read one after the other: each prints down
    // its own pages. The pairs of the horizontal one are read across, both halves at once, and
    // fill the pages as the halves do: a pair goes on on the next page between its fantasy
    // matchdays and groups, both matchdays' headings repeated.
    g.setPrintBlockColumnsApart(opzioni.layout == LayoutCalendario::Verticale);
    g.setPrintBlocksFillPages(opzioni.layout == LayoutCalendario::Orizzontale);
    // The entries' teams: on paper a match of long names wraps in its cell.
    g.setPrintNameCols({1, 4});

    for (int c = 1; c <= 5; ++c)
        if (!opzioni.colonneDellUtente.contains(c))
            g.setColWidth(c, cammino.larghezza(c) + 1);

    EsitoCalendario esito;
    esito.righe = std::max(1, cammino.rigaMassima());
    esito.rigaDaMostrare = cammino.rigaDaMostrare();
    g.setMaxRows(esito.righe);
    g.setTopRow(opzioni.rigaSuperiore);
    g.setLeftCol(opzioni.colonnaSinistra);
    if (esito.rigaDaMostrare)
        g.setTopRow(*esito.rigaDaMostrare);
    // A printed calendar has no empty cells.
    output::RiempiCelleVuote(g);
    g.setReDraw(ridisegna);
    return esito;
}

EsitoCalendario CaricaCalendarioOrizzontale(grid::Grid &g, TabellaIncontri voci, const NomiCalendario &nomi,
                                            OpzioniCalendario opzioni)
{
    opzioni.layout = LayoutCalendario::Orizzontale;
    return CaricaCalendario(g, std::move(voci), nomi, opzioni);
}

std::optional<PulsanteCalendario> LeggiPulsanteCalendario(const grid::Grid &g, int colonna, int riga)
{
    if (colonna != 2 && colonna != 5)
        return std::nullopt;
    const grid::Cell &cella = g.cell(colonna, riga);
    if (cella.fmt().type != grid::CellType::Button)
        return std::nullopt;
    const QString didascalia = cella.fmt().buttonText.trimmed().toUpper();
    if (didascalia != QStringLiteral("TABE") && didascalia != QStringLiteral("MOD"))
        return std::nullopt;
    const bool sinistra = colonna == 2;
    PulsanteCalendario p;
    p.tabe = didascalia == QStringLiteral("TABE");
    p.giornataDiA = qint16(g.GetText(sinistra ? colonnaCalendario::GiornataSinistra : colonnaCalendario::GiornataDestra,
                                     riga)
                               .trimmed()
                               .toInt());
    if (!p.tabe)
        p.idCompetizione = g.GetText(sinistra ? colonnaCalendario::CompetizioneSinistra
                                              : colonnaCalendario::CompetizioneDestra,
                                     riga)
                               .trimmed()
                               .toInt();
    return p;
}

} // namespace qvr
