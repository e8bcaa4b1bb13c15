/*
 * Computes the tables behind the four roll-of-honour views from one DatiAlbo, read once from the
 * league database. Teams and competitions are handled by their positions in its lists, so the
 * results make sense only beside the same, unchanged DatiAlbo. Each calculation builds an Indici
 * to turn the IDs of a placing into those positions and passes over placings that don't resolve.
 * CalcolaVittorie gives rows in list order, which OrdinaVittorie can then rearrange without
 * touching the counts.
 */
#include "views/honours/VisteAlbo.h"

#include "db/honours/RollOfHonour.h"

#include <QHash>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Positions of the competitions and teams by their IDs.
struct Indici
{
    QHash<qint32, int> competizioni;
    QHash<qint32, int> squadre;

    // Should an ID occur twice, the later position replaces the earlier one.
    explicit Indici(const DatiAlbo &d)
    {
        for (int c = 0; c < d.competizioni.size(); ++c)
            competizioni.insert(d.competizioni[c].ID, c);
        for (int t = 0; t < d.squadre.size(); ++t)
            squadre.insert(d.squadre[t].ID, t);
    }
    // Both indexes of a placing, or false when its competition or team is gone.
    bool trova(const AlboRigaCompleta &p, int &c, int &t) const
    {
        const auto ic = competizioni.constFind(p.IDCompetizione);
        const auto it = squadre.constFind(p.IDFantasquadra);
        // On failure c and t are left as they were, so callers must test the result before using
        // them as indexes.
        if (ic == competizioni.cend() || it == squadre.cend())
            return false;
        c = *ic;
        t = *it;
        return true;
    }
};

} // namespace THIS_FILE
} // namespace

DatiAlbo LeggiDatiAlbo(LeagueDb &db)
{
    DatiAlbo d;
    // The order of these first two lists fixes the team and competition indexes used in every
    // table below.
    ListaAlboCompetizioni(db, d.competizioni);
    ListaAlboFantasquadre(db, d.squadre);
    ListaAlboCompleto(db, d.posizioni);
    ListaAnniAlbo(db, d.anni);
    ListaStagioniAlbo(db, d.stagioni);
    return d;
}

TabellaVittorie CalcolaVittorie(const DatiAlbo &d)
{
    TabellaVittorie t;
    const THIS_FILE::Indici indici(d);
    // The table starts full of zeros for every team and competition, so the increment below always
    // finds its cell.
    t.conteggi = QList<QList<int>>(d.squadre.size(), QList<int>(d.competizioni.size(), 0));
    for (const AlboRigaCompleta &p : d.posizioni) {
        int c = 0, s = 0;
        if (p.Posizione == 1 && indici.trova(p, c, s))
            ++t.conteggi[s][c];
    }
    // The rows start as 0, 1, 2 and so on, one for each team, including teams without a title.
    for (int s = 0; s < d.squadre.size(); ++s)
        t.righe << s;
    return t;
}

void OrdinaVittorie(TabellaVittorie &t, const QList<int> &chiavi)
{
    // The sort moves only the team indexes in righe. Being stable, it leaves teams equal on all
    // keys in the order they already had, which is list order only for a fresh table.
    std::stable_sort(t.righe.begin(), t.righe.end(), [&t, &chiavi](int a, int b) {
        for (int c : chiavi) {
            // A key of -1, or one past the last competition, is skipped and the next key decides.
            if (c < 0 || c >= t.conteggi.value(a).size())
                continue;
            // With keys 0 and 2, counts {1, 0, 3} come before {1, 5, 2}: key 0 ties and 3 beats 2,
            // while competition 1 is not looked at.
            if (t.conteggi[a][c] != t.conteggi[b][c])
                return t.conteggi[a][c] > t.conteggi[b][c];
        }
        return false;
    });
}

QString TestoPiazzamenti(const QMap<qint16, int> &conteggi)
{
    QString testo;
    // The map runs in ascending key order, so positions come out sorted. Counts {1:1, 2:2, 5:1}
    // build "1°, 2° [2], 5°, " before the last separator is cut.
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        testo += QString::number(it.key()) + QStringLiteral("°");
        if (it.value() >= 2)
            testo += QStringLiteral(" [") + QString::number(it.value()) + QStringLiteral("]");
        testo += QStringLiteral(", ");
    }
    // Drops the final comma and space; with no counts there is nothing to cut.
    testo.chop(testo.isEmpty() ? 0 : 2);
    return testo;
}

QList<QStringList> CalcolaPiazzamenti(const DatiAlbo &d)
{
    const THIS_FILE::Indici indici(d);
    QList<QList<QMap<qint16, int>>> conteggi(d.squadre.size(), QList<QMap<qint16, int>>(d.competizioni.size()));
    for (const AlboRigaCompleta &p : d.posizioni) {
        int c = 0, s = 0;
        // A position met for the first time enters the map as 0 and is then raised to 1.
        if (indici.trova(p, c, s))
            ++conteggi[s][c][p.Posizione];
    }
    QList<QStringList> celle;
    for (const auto &riga : conteggi) {
        QStringList testi;
        for (const auto &cella : riga)
            testi << TestoPiazzamenti(cella);
        celle << testi;
    }
    return celle;
}

QList<BloccoStorico> CalcolaStorico(const DatiAlbo &d)
{
    const THIS_FILE::Indici indici(d);
    // Maps each year to its column, the same for all blocks.
    QHash<qint16, int> anni;
    for (int a = 0; a < d.anni.size(); ++a)
        anni.insert(d.anni[a], a);
    QList<BloccoStorico> blocchi;
    for (int c = 0; c < d.competizioni.size(); ++c) {
        BloccoStorico b;
        b.competizione = c;
        // Every competition gets a full team-by-year table of empty values, even if it has no
        // placings; an empty value means no position that year.
        b.posizioni = QList<QList<std::optional<qint16>>>(d.squadre.size(),
                                                          QList<std::optional<qint16>>(d.anni.size()));
        blocchi << b;
    }
    for (const AlboRigaCompleta &p : d.posizioni) {
        int c = 0, s = 0;
        // A placing whose year is not in the list has no column and is dropped.
        const auto a = anni.constFind(p.Anno);
        // Two seasons in one year: the first placing read stays.
        if (indici.trova(p, c, s) && a != anni.cend() && !blocchi[c].posizioni[s][*a])
            blocchi[c].posizioni[s][*a] = p.Posizione;
    }
    return blocchi;
}

QString TitoloDettagliato(const QString &competizione, qint16 stagione, qint16 anno)
{
    return competizione.trimmed() + QStringLiteral(" (") + QString::number(stagione) + QLatin1Char('/') +
           QString::number(anno) + QLatin1Char(')');
}

QList<BloccoDettagliato> CalcolaDettagliato(const DatiAlbo &d)
{
    const THIS_FILE::Indici indici(d);
    // Placings grouped by season, year and competition.
    QHash<QString, QList<RigaDettagliato>> gruppi;
    // The slashes keep the numbers apart: season 1 with year 12 and season 11 with year 2 would
    // otherwise join to the same text.
    const auto chiave = [](qint16 s, qint16 a, int c) { return QStringLiteral("%1/%2/%3").arg(s).arg(a).arg(c); };
    for (const AlboRigaCompleta &p : d.posizioni) {
        int c = 0, s = 0;
        if (!indici.trova(p, c, s))
            continue;
        RigaDettagliato r;
        r.squadra = s;
        r.posizione = {p.IDCompetizione, p.IDFantasquadra, p.Posizione, p.Anno, p.Stagione, p.Note, p.Punti, p.Presidente};
        gruppi[chiave(p.Stagione, p.Anno, c)] << r;
    }
    QList<BloccoDettagliato> blocchi;
    // The list ascends by season, then year, so walking it backwards gives the newest first. Only
    // pairs in this list produce blocks.
    for (auto sa = d.stagioni.crbegin(); sa != d.stagioni.crend(); ++sa)
        for (int c = 0; c < d.competizioni.size(); ++c) {
            // Looking up with find avoids adding an empty group for each combination without
            // placings.
            auto it = gruppi.find(chiave(sa->Stagione, sa->Anno, c));
            if (it == gruppi.end() || it->isEmpty())
                continue;
            BloccoDettagliato b;
            b.competizione = c;
            b.stagione = sa->Stagione;
            b.anno = sa->Anno;
            b.titolo = TitoloDettagliato(d.competizioni[c].Nome, sa->Stagione, sa->Anno);
            b.righe = *it;
            // Lower positions come first, shared positions go by trimmed team name, and rows equal
            // in both keep the order in which they were read.
            std::stable_sort(b.righe.begin(), b.righe.end(), [&d](const RigaDettagliato &x, const RigaDettagliato &y) {
                if (x.posizione.Posizione != y.posizione.Posizione)
                    return x.posizione.Posizione < y.posizione.Posizione;
                return d.squadre[x.squadra].Nome.trimmed() < d.squadre[y.squadra].Nome.trimmed();
            });
            blocchi << b;
        }
    return blocchi;
}

} // namespace qvr
