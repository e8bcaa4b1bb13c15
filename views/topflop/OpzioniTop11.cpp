/*
 * Moves the Top 11 options between the league's key-value store and OpzioniTop11, and converts
 * formations between records, text and numbers. The stored formation is a position in the list
 * that ListaModuli returns, so it has a meaning only against that list: IndiceModuloValido repairs
 * a position that no longer fits, and NumeriModulo takes the chosen text apart again.
 */
#include "views/topflop/OpzioniTop11.h"

#include "db/records/cModulo.h"
#include "db/settings/Formations.h"
#include "db/settings/LeagueOptions.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// CaricaOpzioniTop11 and SalvaOpzioniTop11 share these keys; a renamed key no longer finds the
// value a league has stored.
const QString kModulo = QStringLiteral("Top11Modulo");
const QString kMinAff = QStringLiteral("Top11MinAff");
const QString kGiocT = QStringLiteral("Top11GiocT");
const QString kGiocL = QStringLiteral("Top11GiocL");
const QString kOrdine = QStringLiteral("Top11Ordine");
const QString kMaglia = QStringLiteral("Top11Maglia");
const QString kNomeSquadra = QStringLiteral("Top11NomeSquadra");
const QString kMigliore = QStringLiteral("Top11Migliore");
const QString kMiglioreSolo = QStringLiteral("Top11MiglioreSolo");
const std::array<QString, 4> kRiserve{QStringLiteral("Top11RisP"), QStringLiteral("Top11RisD"),
                                      QStringLiteral("Top11RisC"), QStringLiteral("Top11RisA")};

// A stored text that is no whole number reads as 0 and not as `predefinito`, which is only handed
// on to GetOpzione.
qint16 interoOpzione(LeagueDb &db, const QString &chiave, const dao::Variant &predefinito)
{
    bool ok = false;
    const int v = GetOpzione(db, chiave, predefinito).toInt(&ok);
    return ok ? qint16(v) : qint16(0);
}

// True for "true" in any letter case and for any number but zero, such as "1" or "-1"; an empty or
// other text is false.
bool booleano(LeagueDb &db, const QString &chiave, int predefinito)
{
    const QString testo = GetOpzione(db, chiave, predefinito).trimmed();
    if (testo.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = testo.toDouble(&ok);
    return ok && v != 0;
}

} // namespace THIS_FILE
} // namespace

OpzioniTop11 CaricaOpzioniTop11(LeagueDb &db)
{
    OpzioniTop11 o;
    // An index into the list of formations, counted from 0, and not a formation's own number. It
    // is not checked against the list here.
    o.Modulo = THIS_FILE::interoOpzione(db, THIS_FILE::kModulo, 7);
    o.MinAff = THIS_FILE::interoOpzione(db, THIS_FILE::kMinAff, 0);
    o.GiocT = THIS_FILE::booleano(db, THIS_FILE::kGiocT, 1);
    o.GiocL = THIS_FILE::booleano(db, THIS_FILE::kGiocL, 1);
    o.Ordine = THIS_FILE::interoOpzione(db, THIS_FILE::kOrdine, 0);
    o.Maglia = THIS_FILE::interoOpzione(db, THIS_FILE::kMaglia, 0);
    o.NomeSquadra = THIS_FILE::booleano(db, THIS_FILE::kNomeSquadra, 1);
    o.Migliore = THIS_FILE::interoOpzione(db, THIS_FILE::kMigliore, 1) != 0;
    o.MiglioreSolo = THIS_FILE::interoOpzione(db, THIS_FILE::kMiglioreSolo, 1) != 0;
    // The reserves run goalkeeper, defence, midfield, attack, the same order as the counts of
    // ConteggiRuoli.
    o.Riserve[0] = THIS_FILE::interoOpzione(db, THIS_FILE::kRiserve[0], QStringLiteral("1"));
    for (std::size_t r = 1; r < 4; ++r)
        o.Riserve[r] = THIS_FILE::interoOpzione(db, THIS_FILE::kRiserve[r], QStringLiteral("4"));
    return o;
}

void SalvaOpzioniTop11(LeagueDb &db, const OpzioniTop11 &o)
{
    // Flags are written as 1 or 0, a form that both interoOpzione and booleano read back.
    auto uno = [](bool b) { return b ? 1 : 0; };
    SetOpzione(db, THIS_FILE::kModulo, int(o.Modulo));
    SetOpzione(db, THIS_FILE::kMinAff, int(o.MinAff));
    SetOpzione(db, THIS_FILE::kOrdine, int(o.Ordine));
    SetOpzione(db, THIS_FILE::kGiocT, uno(o.GiocT));
    SetOpzione(db, THIS_FILE::kGiocL, uno(o.GiocL));
    SetOpzione(db, THIS_FILE::kMaglia, int(o.Maglia));
    for (std::size_t r = 0; r < 4; ++r)
        SetOpzione(db, THIS_FILE::kRiserve[r], int(o.Riserve[r]));
    SetOpzione(db, THIS_FILE::kNomeSquadra, uno(o.NomeSquadra));
    SetOpzione(db, THIS_FILE::kMigliore, uno(o.Migliore));
    SetOpzione(db, THIS_FILE::kMiglioreSolo, uno(o.MiglioreSolo));
}

QString TestoModulo(int difensori, int centrocampisti, int attaccanti)
{
    // NumeriModulo relies on this exact spacing, and so do the keys of the pitch formations; a
    // change here must be made in both.
    return QStringLiteral("%1 - %2 - %3").arg(difensori).arg(centrocampisti).arg(attaccanti);
}

QStringList TestiModuli(const QList<cModulo> &moduli)
{
    QStringList testi;
    testi.reserve(moduli.size());
    // The order of the records is kept, so an index into the texts is also an index into `moduli`.
    for (const cModulo &m : moduli)
        testi << TestoModulo(m.NumDife, m.NumCent, m.NumAtta);
    return testi;
}

QStringList ListaModuli(LeagueDb &db)
{
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    ListaModuliCompetizione(db, -1, moduli, ammessi);
    return TestiModuli(moduli);
}

int IndiceModuloValido(const QStringList &moduli, int indice)
{
    if (indice >= 0 && indice < moduli.size())
        return indice;
    if (moduli.isEmpty())
        return -1;
    // An index outside the list falls back to 4 - 3 - 3 where the list has it, else to the first
    // entry; only an empty list gives -1.
    const int classico = int(moduli.indexOf(TestoModulo(4, 3, 3)));
    return classico >= 0 ? classico : 0;
}

std::array<qint16, 3> NumeriModulo(const QString &testo)
{
    std::array<qint16, 3> n{0, 0, 0};
    // The digits of "4 - 3 - 3" stand at characters 0, 4 and 8, so each number must have a single
    // digit. A shorter text leaves the rest at 0: "4 - 3" gives 4, 3, 0.
    const int posizioni[3] = {0, 4, 8};
    for (int k = 0; k < 3; ++k)
        if (posizioni[k] < testo.size())
            n[std::size_t(k)] = qint16(std::max(0, testo.at(posizioni[k]).digitValue()));
    return n;
}

const QList<VoceAffidabilita> &VociAffidabilita()
{
    // Built on the first call and shared afterwards: the entry with value 0, then steps of 5 up to
    // 50 and of 10 up to 100. The value kept beside each text is the bare percentage.
    static const QList<VoceAffidabilita> voci = [] {
        QList<VoceAffidabilita> v{{QStringLiteral("Non escludere"), 0}};
        for (int p : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100})
            v.append({QString::number(p) + QStringLiteral(" %"), qint16(p)});
        return v;
    }();
    return voci;
}

} // namespace qvr
