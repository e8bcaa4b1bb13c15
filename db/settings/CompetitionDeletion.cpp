#include "db/settings/CompetitionDeletion.h"

#include "db/core/LeagueDb.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// Deleted for each group of the competition, by the group's identifier.
const char *const kPerGirone[] = {
    "DELETE FROM Accoppiamento WHERE IDGirone=",
    "DELETE FROM Incontro WHERE IDGirone=",
    "DELETE FROM Iscritta WHERE IDGirone=",
    "DELETE FROM PassaGruppo WHERE IDGirDest=",
    "DELETE FROM PassaGirone WHERE IDGirPart=",
    "DELETE FROM PassaGirone WHERE IDGirDest=",
    "DELETE FROM GironeUsaClassifica WHERE IDGirone=",
};

// Then by the competition's identifier, the competition itself last. The extra-time goal
// bands and the division links are tied to it by no relation, so only this deletion removes
// them; left behind they would attach to whatever later reads their identifier.
const char *const kPerCompetizione[] = {
    "DELETE FROM Girone WHERE IDCompetizione=",
    "DELETE FROM TabellaNumCentrocampisti WHERE IDCompetizione=",
    "DELETE FROM TabellaCentrocampoDiffe WHERE IDCompetizione=",
    "DELETE FROM TabellaCentrocampoMedia WHERE IDCompetizione=",
    "DELETE FROM TabellaNumDifensori WHERE IDCompetizione=",
    "DELETE FROM TabellaDifesa WHERE IDCompetizione=",
    "DELETE FROM TabellaPortiere WHERE IDCompetizione=",
    "DELETE FROM ModuloAmmesso WHERE IDCompetizione=",
    "DELETE FROM TabellaGol WHERE IDCompetizione=",
    "DELETE FROM TabellaGolSupple WHERE IDCompetizione=",
    "DELETE FROM DivComp WHERE IDCompetizione=",
    "DELETE FROM Competizione WHERE ID=",
};

void esegui(dao::Database &lega, const char *istruzione, qint32 id)
{
    lega.Execute(QString::fromLatin1(istruzione) + QString::number(id) + QLatin1Char(';'), dao::dbFailOnError);
}

} // namespace THIS_FILE
} // namespace

void EliminaCompetizione(LeagueDb &db, qint32 idCompetizione)
{
    dao::Database &lega = db.leagueHandle();
    db.IniziaTransazione();
    try {
        QList<qint32> gironi;
        dao::Recordset rs = lega.OpenRecordset(
            QStringLiteral("SELECT ID FROM Girone WHERE IDCompetizione=%1;").arg(idCompetizione), dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            gironi.append(rs["ID"].Value().toInt());
        rs.Close();

        for (qint32 girone : gironi) {
            for (const char *istruzione : THIS_FILE::kPerGirone)
                THIS_FILE::esegui(lega, istruzione, girone);
        }
        for (const char *istruzione : THIS_FILE::kPerCompetizione)
            THIS_FILE::esegui(lega, istruzione, idCompetizione);
    } catch (...) {
        db.AnnullaTransazione();
        throw;
    }
    db.ConfermaTransazione();
}

} // namespace qvr
