#include "views/standings/GiornateClassifica.h"

#include "db/fixtures/PairingsWithoutMatches.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace qvr {

namespace {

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

} // namespace

QList<RigaGiornata> RigheGiornate(const TabellaIncontri &tabella)
{
    namespace c = colonnaIncontro;
    QList<RigaGiornata> righe;
    righe.reserve(tabella.size());
    for (const RigaTabellaIncontri &r : tabella)
        righe.append({qint16(r[c::GiornataDiA].toInt()), r[c::IDCompetizione].toInt(), r[c::IDGirone].toInt(),
                      testoDi(r[c::NomeCompetizione]), testoDi(r[c::NomeGirone]), testoDi(r[c::DescGiornata])});
    return righe;
}

QList<VoceGiornata> CostruisciVociGiornate(QList<RigaGiornata> righe)
{
    std::stable_sort(righe.begin(), righe.end(), [](const RigaGiornata &a, const RigaGiornata &b) {
        if (a.giornataDiA != b.giornataDiA)
            return a.giornataDiA < b.giornataDiA;
        if (const int c = confrontaTesti(a.nomeCompetizione, b.nomeCompetizione))
            return c < 0;
        if (const int c = confrontaTesti(a.nomeGirone, b.nomeGirone))
            return c < 0;
        return confrontaTesti(a.descrizione, b.descrizione) < 0;
    });

    // The groups of each competition on each matchday: a group is named where it is not alone.
    QHash<QPair<qint16, qint32>, QSet<qint32>> gironi;
    for (const RigaGiornata &r : std::as_const(righe))
        gironi[{r.giornataDiA, r.idCompetizione}].insert(r.idGirone);

    QList<VoceGiornata> voci;
    const RigaGiornata *ultima = nullptr;
    for (const RigaGiornata &r : std::as_const(righe)) {
        if (ultima && r.giornataDiA == ultima->giornataDiA && r.idGirone == ultima->idGirone
            && stessaDescrizione(r.descrizione, ultima->descrizione))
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

QList<VoceGiornata> CaricaListaGiornate(LeagueDb &db)
{
    TabellaIncontri tabella;
    ListaGiornateIncontri(db, tabella);
    ListaGiornateAccoppiamenti(db, tabella);
    return CostruisciVociGiornate(RigheGiornate(tabella));
}

} // namespace qvr
