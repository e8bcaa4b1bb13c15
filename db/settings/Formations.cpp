#include "db/settings/Formations.h"

#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kModuloAmmesso = QStringLiteral("ModuloAmmesso");

QList<dao::Variant> chiaveModulo(const cModuloAmmesso &ammesso)
{
    return {dao::Variant(int(ammesso.IDCompetizione)), dao::Variant(int(ammesso.IDModulo))};
}

void riempiListe(dao::Database &database, const QString &sql, qint32 idCompetizione, bool conModificatori,
                 QList<cModulo> &moduli, QList<cModuloAmmesso> &ammessi)
{
    moduli.clear();
    ammessi.clear();
    dao::Recordset rs = database.OpenRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        cModulo modulo;
        modulo.ID = rs["ID"].Value().toInt();
        modulo.NumDife = quint8(rs["NumDife"].Value().toInt());
        modulo.NumCent = quint8(rs["NumCent"].Value().toInt());
        modulo.NumAtta = quint8(rs["NumAtta"].Value().toInt());
        cModuloAmmesso ammesso;
        ammesso.IDCompetizione = idCompetizione;
        ammesso.IDModulo = modulo.ID;
        if (conModificatori) {
            ammesso.Modif = rs["Modif"].Value().toDouble();
            ammesso.ModifAvv = rs["ModifAvv"].Value().toDouble();
        }
        moduli.append(modulo);
        ammessi.append(ammesso);
    }
    rs.Close();
}

QString sqlModuliAmmessi(qint32 idCompetizione)
{
    return QStringLiteral("SELECT Modulo.ID, Modulo.NumDife, Modulo.NumCent, Modulo.NumAtta, ModuloAmmesso.Modif, "
                          "ModuloAmmesso.ModifAvv FROM Modulo INNER JOIN ModuloAmmesso ON Modulo.ID = "
                          "ModuloAmmesso.IDModulo WHERE (((ModuloAmmesso.IDCompetizione)=%1)) ORDER BY "
                          "Modulo.NumDife, Modulo.NumCent, Modulo.NumAtta;")
        .arg(idCompetizione);
}

} // namespace THIS_FILE
} // namespace

void LeggiModuloAmmesso(LeagueDb &db, cModuloAmmesso &ammesso)
{
    suTabellaRecord(db, THIS_FILE::kModuloAmmesso, QStringLiteral("LeggiModuloAmmesso"), [&](dao::Recordset &rs) {
        if (!cercaChiave(rs, THIS_FILE::chiaveModulo(ammesso)))
            return;
        ammesso.IDCompetizione = rs["IDCompetizione"].Value().toInt();
        ammesso.IDModulo = rs["IDModulo"].Value().toInt();
        ammesso.Modif = rs["Modif"].Value().toDouble();
        ammesso.ModifAvv = rs["ModifAvv"].Value().toDouble();
    });
}

void EliminaModuloAmmesso(LeagueDb &db, const cModuloAmmesso &ammesso)
{
    suTabellaRecord(db, THIS_FILE::kModuloAmmesso, QStringLiteral("EliminaModuloAmmesso"), [&](dao::Recordset &rs) {
        eliminaPerChiave(rs, THIS_FILE::chiaveModulo(ammesso));
    });
}

void AggiungiModuloAmmesso(LeagueDb &db, const cModuloAmmesso &ammesso)
{
    suTabellaRecord(db, THIS_FILE::kModuloAmmesso, QStringLiteral("AggiungiModuloAmmesso"), [&](dao::Recordset &rs) {
        rs.AddNew();
        rs["IDCompetizione"].SetValue(int(ammesso.IDCompetizione));
        rs["IDModulo"].SetValue(int(ammesso.IDModulo));
        rs["Modif"].SetValue(ammesso.Modif);
        rs["ModifAvv"].SetValue(ammesso.ModifAvv);
        rs.Update();
    });
}

void ListaModuliCompetizione(LeagueDb &db, qint32 idCompetizione, QList<cModulo> &moduli,
                             QList<cModuloAmmesso> &ammessi)
{
    if (idCompetizione == -1) {
        THIS_FILE::riempiListe(db.leagueHandle(),
                    QStringLiteral("SELECT distinct Modulo.ID, Modulo.NumDife, Modulo.NumCent, Modulo.NumAtta FROM "
                                   "Modulo ORDER BY Modulo.NumDife, Modulo.NumCent, Modulo.NumAtta;"),
                    idCompetizione, false, moduli, ammessi);
        return;
    }
    THIS_FILE::riempiListe(db.leagueHandle(), THIS_FILE::sqlModuliAmmessi(idCompetizione), idCompetizione, true, moduli, ammessi);
}

void ListaModuliCompetizioneDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cModulo> &moduli,
                                       QList<cModuloAmmesso> &ammessi)
{
    THIS_FILE::riempiListe(database, THIS_FILE::sqlModuliAmmessi(idCompetizione), idCompetizione, true, moduli, ammessi);
}

void CercaModulo(LeagueDb &db, cModulo &modulo, qint16 difensori, qint16 centrocampisti, qint16 attaccanti)
{
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [Dife] Short, [Cent] Short, [Atta] Short; SELECT Modulo.* FROM Modulo "
                                  "WHERE NumDife=[Dife] AND NumCent=[Cent] AND NumAtta=[Atta];"));
    q.SetParameter(QStringLiteral("[Dife]"), int(difensori));
    q.SetParameter(QStringLiteral("[Cent]"), int(centrocampisti));
    q.SetParameter(QStringLiteral("[Atta]"), int(attaccanti));
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    modulo = cModulo{};
    modulo.NumDife = quint8(difensori);
    modulo.NumCent = quint8(centrocampisti);
    modulo.NumAtta = quint8(attaccanti);
    modulo.ID = rs["ID"].Value().toInt();
    rs.Close();
}

bool ContaModuliModificati(LeagueDb &db, qint32 idCompetizione)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT Count(*) as Moduli FROM ModuloAmmesso WHERE IDCompetizione=%1 and (Modif<>0 OR "
                       "ModifAvv<>0)")
            .arg(idCompetizione),
        dao::dbOpenForwardOnly);
    const bool modificati = !rs.Eof() && rs["Moduli"].Value().toInt() != 0;
    rs.Close();
    return modificati;
}

} // namespace qvr
