#include "views/standings/GiornateClassifica.h"

#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <tuple>

namespace qvr {

namespace {
namespace THIS_FILE {

QString testoDi(const ValoreVariant &v)
{
    return v.isEmpty() || v.isNull() ? QString() : v.toString();
}

int confrontaTesti(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

bool stessaDescrizione(const QString &a, const QString &b)
{
    return confrontaTesti(a.trimmed(), b.trimmed()) == 0;
}

} // namespace THIS_FILE
} // namespace

QList<RigaGiornata> RigheGiornate(const TabellaIncontri &tabella)
{
    namespace c = colonnaIncontro;
    QList<RigaGiornata> righe;
    righe.reserve(tabella.size());
    for (const RigaTabellaIncontri &r : tabella)
        righe.append({qint16(r[c::GiornataDiA].toInt()), r[c::IDCompetizione].toInt(), r[c::IDGirone].toInt(),
                      THIS_FILE::testoDi(r[c::NomeCompetizione]), THIS_FILE::testoDi(r[c::NomeGirone]), THIS_FILE::testoDi(r[c::DescGiornata])});
    return righe;
}

QList<VoceGiornata> CostruisciVociGiornate(QList<RigaGiornata> righe)
{
    std::stable_sort(righe.begin(), righe.end(), [](const RigaGiornata &a, const RigaGiornata &b) {
        if (a.giornataDiA != b.giornataDiA)
            return a.giornataDiA < b.giornataDiA;
        if (const int c = THIS_FILE::confrontaTesti(a.nomeCompetizione, b.nomeCompetizione))
            return c < 0;
        if (const int c = THIS_FILE::confrontaTesti(a.nomeGirone, b.nomeGirone))
            return c < 0;
        return THIS_FILE::confrontaTesti(a.descrizione, b.descrizione) < 0;
    });

    // The groups of each competition on each matchday: a group is named where it is not alone.
    QHash<QPair<qint16, qint32>, QSet<qint32>> gironi;
    for (const RigaGiornata &r : std::as_const(righe))
        gironi[{r.giornataDiA, r.idCompetizione}].insert(r.idGirone);

    QList<VoceGiornata> voci;
    const RigaGiornata *ultima = nullptr;
    for (const RigaGiornata &r : std::as_const(righe)) {
        if (ultima && r.giornataDiA == ultima->giornataDiA && r.idGirone == ultima->idGirone
            && THIS_FILE::stessaDescrizione(r.descrizione, ultima->descrizione))
            continue;
        ultima = &r;
        VoceGiornata voce{r.giornataDiA, r.idCompetizione, r.idGirone, {}};
        const QString descrizione = r.descrizione.trimmed();
        voce.testo = descrizione.isEmpty() ? QStringLiteral("(Serie A:%1)").arg(r.giornataDiA) : descrizione;
        voce.testo += QStringLiteral(" [") + r.nomeCompetizione.trimmed();
        if (gironi.value({r.giornataDiA, r.idCompetizione}).size() > 1) {
            const QString girone = r.nomeGirone.trimmed();
            voce.testo += girone.isEmpty() ? QStringLiteral(" - (%1)").arg(r.idGirone) : QStringLiteral(" - ") + girone;
        }
        voce.testo += u']';
        voci.append(voce);
    }
    return voci;
}

namespace {
namespace THIS_FILE {

// The six values of the entries and the four a pairing is matched by, for every match and
// every pairing of the league. The same rows as the full match and pairing lists (every
// match, every pairing without a match of its kind, group, fantasy matchday and Serie A
// matchday, each joined to its group, competition and fantasy matchday), read without the
// twenty other columns of a match and without the union's sort, so the lists of a season
// come in a few milliseconds.
const QString kIncontri = QStringLiteral(
    "SELECT Incontro.IDTipo, Incontro.IDGiornata, Incontro.GiornataDiA, Girone.IDCompetizione, Incontro.IDGirone, "
    "Competizione.Nome, Girone.Nome, Giornata.Desc FROM (Competizione INNER JOIN Girone ON Competizione.ID = "
    "Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN Incontro ON Giornata.ID = Incontro.IDGiornata) ON "
    "Girone.ID = Incontro.IDGirone;");
const QString kAccoppiamenti = QStringLiteral(
    "SELECT Accoppiamento.IDTipo, Accoppiamento.IDGiornata, Accoppiamento.GiornataDiA, Girone.IDCompetizione, "
    "Accoppiamento.IDGirone, Competizione.Nome, Girone.Nome, Giornata.Desc FROM (Competizione INNER JOIN Girone ON "
    "Competizione.ID = Girone.IDCompetizione) INNER JOIN (Giornata INNER JOIN Accoppiamento ON Giornata.ID = "
    "Accoppiamento.IDGiornata) ON Girone.ID = Accoppiamento.IDGirone;");

struct Chiave
{
    qint32 tipo, girone, giornata;
    qint16 giornataDiA;
    bool operator==(const Chiave &) const = default;
};
size_t qHash(const Chiave &k, size_t seed = 0)
{
    return qHashMulti(seed, k.tipo, k.girone, k.giornata, k.giornataDiA);
}

QString testoCampo(const dao::Variant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// Reads the rows of one of the two queries; `scarta` tells which to leave out by their key.
template <typename Scarta>
void leggi(LeagueDb &db, const QString &sql, QList<RigaGiornata> &righe, QSet<Chiave> *chiavi, Scarta scarta)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        const Chiave k{rs[0].Value().toInt(), rs[4].Value().toInt(), rs[1].Value().toInt(),
                       qint16(rs[2].Value().toInt())};
        if (chiavi)
            chiavi->insert(k);
        if (scarta(k))
            continue;
        righe.append({k.giornataDiA, rs[3].Value().toInt(), k.girone, testoCampo(rs[5].Value()),
                      testoCampo(rs[6].Value()), testoCampo(rs[7].Value())});
    }
    rs.Close();
}

} // namespace THIS_FILE
} // namespace

QStringList TestiGiornateAttuali(const QList<VoceGiornata> &mostrate, const QList<VoceGiornata> &attuali)
{
    using Chiave = std::tuple<qint16, qint32, qint32>;
    std::map<Chiave, QStringList> testi;
    for (const VoceGiornata &v : attuali)
        testi[{v.giornataDiA, v.idCompetizione, v.idGirone}] << v.testo;
    std::map<Chiave, qsizetype> viste;
    QStringList nuovi;
    nuovi.reserve(mostrate.size());
    for (const VoceGiornata &v : mostrate) {
        const Chiave chiave{v.giornataDiA, v.idCompetizione, v.idGirone};
        const auto trovati = testi.find(chiave);
        const qsizetype posto = viste[chiave]++;
        nuovi << (trovati != testi.end() ? trovati->second.value(posto) : QString());
    }
    return nuovi;
}

QList<VoceGiornata> CaricaListaGiornate(LeagueDb &db)
{
    QList<RigaGiornata> righe;
    QSet<THIS_FILE::Chiave> conIncontro;
    leggi(db, THIS_FILE::kIncontri, righe, &conIncontro, [](const THIS_FILE::Chiave &) { return false; });
    THIS_FILE::leggi(db, THIS_FILE::kAccoppiamenti, righe, nullptr, [&](const THIS_FILE::Chiave &k) { return conIncontro.contains(k); });
    return CostruisciVociGiornate(std::move(righe));
}

} // namespace qvr
