#include "engine/standings/PassaggiInterlega.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/SeparateFile.h"
#include "db/fixtures/Entries.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/OtherLeagueCache.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/FonteClassificaAltraLega.h"
#include "engine/standings/LettoriAltraLega.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

namespace qvr {

struct PassaggiInterlega::File
{
    dao::Database database;
};

PassaggiInterlega::PassaggiInterlega(LeagueDb &db)
    : m_db(db)
{
}

PassaggiInterlega::~PassaggiInterlega()
{
    for (const auto &f : std::as_const(m_file))
        if (f)
            dao::onErrorResumeNext([&] { f->database.Close(); });
}

void PassaggiInterlega::segnala(const QString &testo, bool avviso)
{
    m_segnalazioni.append(testo);
    if (avviso)
        m_db.ui().exclamation(testo);
    else
        m_db.ui().critical(testo);
}

// The file of league `idLega`, opened once per run; nullptr when it cannot be found or opened.
dao::Database *PassaggiInterlega::apriLega(qint32 idLega)
{
    if (m_file.contains(idLega)) {
        const auto &f = m_file[idLega];
        return f ? &f->database : nullptr;
    }
    m_file.insert(idLega, nullptr);
    cCacheNomelega lega;
    lega.IDLega = idLega;
    if (!LeggiCacheNomeLega(m_db, lega)) {
        // Reported already; the pass stays unresolved rather than resting on a half-read row.
        m_segnalazioni.append(QStringLiteral("Impossibile leggere il nome della lega %1.").arg(idLega));
        return nullptr;
    }
    const QString file = CercaFileLegaPerID(m_db, lega);
    if (file.isEmpty()) {
        segnala(QStringLiteral("Non è stato trovato il file della lega ") + lega.Nome + QStringLiteral(" (")
                    + lega.Filename + QStringLiteral("). Impossibile definire un passaggio."),
                true);
        return nullptr;
    }
    try {
        auto f = std::make_shared<File>();
        // Read as it is: only the source league's own opening may rewrite its file.
        f->database =
            ApriFileComEra(m_db.WorkspaceSeparato(), m_db.cartellaDati().file(nomi::CartellaLeghe + u'/' + file));
        m_file[idLega] = f;
        return &f->database;
    } catch (const dao::DaoError &e) {
        segnala(QStringLiteral("Impossibile leggere il file della lega ") + lega.Nome + QStringLiteral(" (") + file
                    + QStringLiteral("): ") + e.description(),
                false);
        return nullptr;
    }
}

// A source file's failure is not the open league's: it is reported and the pass stays
// unresolved, and the open league's work stays as it is.
SquadraLega PassaggiInterlega::inAltraLega(qint32 idLega, const std::function<SquadraLega(dao::Database &)> &lavoro)
{
    dao::Database *altra = apriLega(idLega);
    if (!altra)
        return SquadraNonRisolta;
    try {
        return lavoro(*altra);
    } catch (const dao::DaoError &e) {
        segnala(QStringLiteral("Errore numero %1 (%2) leggendo un'altra lega: impossibile definire un passaggio.")
                    .arg(e.number())
                    .arg(e.description()),
                false);
        return SquadraNonRisolta;
    }
}

SquadraLega PassaggiInterlega::PassaGironeInterlega(qint32 idCompetizione, qint32 idGirone, qint16 xesimo,
                                                    qint32 idLega)
{
    return inAltraLega(idLega, [&](dao::Database &altra) {
        return PassaGironeDaDatabase(altra, idCompetizione, idGirone, xesimo, idLega);
    });
}

SquadraLega PassaggiInterlega::PassaGruppoInterlega(qint32 idCompetizione, qint32 idGruppo, qint16 xesimo,
                                                    qint16 posYesima, qint32 idLega)
{
    return inAltraLega(idLega, [&](dao::Database &altra) {
        return PassaGruppoDaDatabase(altra, idCompetizione, idGruppo, xesimo, posYesima, idLega);
    });
}

// The passes into the group, walked for what they settle (teams cached, files reported):
// once per group and file in a run, and never round a cycle.
void PassaggiInterlega::percorriPassaggi(dao::Database &altra, qint32 idCompetizione, qint32 idGirone, qint32 idLega)
{
    const QPair<qint32, qint32> chiave{idLega, idGirone};
    if (m_gironiInCorso.contains(chiave)) {
        // Reached again through its own passes: the walk stops here and says so.
        m_segnalazioni.append(QStringLiteral("Ciclo di passaggi: il girone %1 della lega %2 riceve squadre da se stesso.")
                                  .arg(idGirone)
                                  .arg(idLega));
        return;
    }
    if (m_gironiPercorsi.contains(chiave))
        return;
    m_gironiPercorsi.insert(chiave);
    m_gironiInCorso.insert(chiave);
    QList<cPassaGirone> passaGirone;
    QList<cPassaGruppo> passaGruppo;
    ListaPassaGironeDaDatabase(altra, passaGirone);
    ListaPassaGruppoDaDatabase(altra, passaGruppo);
    for (const cPassaGirone &p : passaGirone) {
        if (p.IDGirDest != idGirone || p.IDLegaDest != 0)
            continue;
        if (p.IDLegaPart != 0)
            PassaGironeInterlega(idCompetizione, p.IDGirPart, p.Xesimo, p.IDLegaPart);
        else
            PassaGironeDaDatabase(altra, idCompetizione, p.IDGirPart, p.Xesimo, idLega);
    }
    for (const cPassaGruppo &p : passaGruppo) {
        if (p.IDGirDest != idGirone || p.IDLegaDest != 0)
            continue;
        if (p.IDLegaPart != 0)
            PassaGruppoInterlega(idCompetizione, p.IDGruppoPart, p.Xesimo, p.PosYesima, p.IDLegaPart);
        else
            PassaGruppoDaDatabase(altra, idCompetizione, p.IDGruppoPart, p.Xesimo, p.PosYesima, idLega);
    }
    m_gironiInCorso.remove(chiave);
}

SquadraLega PassaggiInterlega::PassaGironeDaDatabase(dao::Database &altra, qint32 idCompetizione, qint32 idGirone,
                                                     qint16 xesimo, qint32 idLega)
{
    percorriPassaggi(altra, idCompetizione, idGirone, idLega);
    if (!GironeTerminatoDaDatabase(altra, idGirone) || xesimo == -1)
        return SquadraNonRisolta;
    return memorizza(altra, SquadraInPosizioneGironeExtra(m_db, altra, idLega, idCompetizione, idGirone, xesimo),
                     idLega);
}

SquadraLega PassaggiInterlega::PassaGruppoDaDatabase(dao::Database &altra, qint32 idCompetizione, qint32 idGruppo,
                                                     qint16 xesimo, qint16 posYesima, qint32 idLega)
{
    QList<cGirone> gironi;
    ListaGironiCompetizioneDaDatabase(altra, idCompetizione, gironi);
    for (const cGirone &g : gironi)
        if (g.IDGruppo == idGruppo && !GironeTerminatoDaDatabase(altra, g.ID))
            return SquadraNonRisolta;
    return memorizza(
        altra, SquadraInPosizioneGruppoExtra(m_db, altra, idLega, idCompetizione, idGruppo, xesimo, posYesima), idLega);
}

// The team found, under its own league, cached in the open league unless it is already. A
// team of the source file is read there; one that reached the source group from a third
// league is read from that league's own file (the open league's own teams from the open
// league), since its number means another team in the source file. A team whose record
// cannot be read is not cached under a name that is not its own; a cache row that cannot be
// written leaves the pass unresolved (the failure is reported and undoes the caller's work).
SquadraLega PassaggiInterlega::memorizza(dao::Database &altra, SquadraLega squadra, qint32 idLega)
{
    if (squadra.ID == -1)
        return SquadraNonRisolta;
    cFantasquadra f;
    f.ID = squadra.ID;
    bool letta = false;
    if (squadra.IDLega == 0 || squadra.IDLega == idLega) {
        squadra.IDLega = idLega;
        letta = CaricaFantasquadraDaDatabase(m_db, altra, f);
    } else if (squadra.IDLega == GetParametroLega(m_db, ParametroLega::IDLega).toInt()) {
        letta = CaricaFantasquadraDaDatabase(m_db, m_db.leagueHandle(), f);
    } else if (dao::Database *propria = apriLega(squadra.IDLega)) {
        letta = CaricaFantasquadraDaDatabase(m_db, *propria, f);
    }
    if (!letta)
        return squadra;
    cCacheFantasquadra c;
    c.IDLega = squadra.IDLega;
    c.IDSquadra = f.ID;
    c.Nome = f.Nome;
    c.Presidente = f.Presidente;
    c.Email = f.Email;
    c.ColoreMaglia1 = f.ColoreMaglia1;
    c.ColoreMaglia2 = f.ColoreMaglia2;
    c.ColoreMaglia3 = f.ColoreMaglia3;
    c.ColorePantaloncino1 = f.ColorePantaloncino1;
    c.ColorePantaloncino2 = f.ColorePantaloncino2;
    c.ColoreCalzettone1 = f.ColoreCalzettone1;
    c.ColoreCalzettone2 = f.ColoreCalzettone2;
    c.TipoMaglia = f.TipoMaglia;
    c.TipoPantaloncino = f.TipoPantaloncino;
    c.TipoCalzettone = f.TipoCalzettone;
    if (!AggiungiCacheFantasquadraSeAssente(m_db, c))
        return SquadraNonRisolta;
    return squadra;
}

} // namespace qvr
