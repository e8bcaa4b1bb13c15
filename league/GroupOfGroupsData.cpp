/*
 * Gathers the group editor's data from four reads and shapes it into display rows. The
 * competition's groups and the list of passes both arrive wider than needed, so the rows belonging
 * to this group are picked out in memory, in the order they were read.
 */
#include "league/GroupOfGroupsData.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Passes.h"

namespace qvr {

QString NomeGirone(const cGirone &girone)
{
    const QString nome = girone.Nome.trimmed();
    return nome.isEmpty() ? QStringLiteral("[SENZA NOME]") : nome;
}

DatiGruppo CaricaDatiGruppo(LeagueDb &db, qint32 idGruppo, qint32 idCompetizione)
{
    DatiGruppo d;
    d.gruppo.ID = idGruppo;
    LeggiGruppo(db, d.gruppo);
    QList<cGirone> gironi;
    ListaGironiCompetizione(db, idCompetizione, gironi);
    for (const cGirone &g : gironi)
        if (g.IDGruppo == idGruppo)
            d.membri << g;
    QList<cTipoClassifica> criteri;
    ListaClassificheGruppo(db, idGruppo, criteri);
    for (const cTipoClassifica &c : criteri)
        d.classifiche << RigaClassifica{c.Codice, c.Descrizione.trimmed()};
    QList<cPassaGruppo> passaggi;
    ListaPassaGruppo(db, passaggi);
    for (const cPassaGruppo &p : passaggi) {
        // A pass counts only when both halves of its origin match: the group's id and a league id
        // of 0, which stands for this league's side.
        if (p.IDGruppoPart != idGruppo || p.IDLegaPart != 0)
            continue;
        d.passaggi << RigaPassaggioGruppo{p.Xesimo,      p.PosYesima,  EtichettaDestinazione(db, p.IDGirDest, p.IDLegaDest),
                                          p.InPosizione, p.IDLegaPart, p.IDLegaDest,
                                          p.IDGirDest};
    }
    return d;
}

} // namespace qvr
