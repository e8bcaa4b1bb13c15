#include "engine/standings/LettoriAltraLega.h"

#include "platform/dao/Dao.h"

#include <optional>

namespace qvr {

namespace {

QString numero(qint32 n)
{
    return QString::number(n);
}

// A numeric field that reads 0 when Null.
qint32 intero(const dao::Recordset &rs, const char *campo)
{
    return qint32(rs[campo].Value().toLongLong());
}

template <class Riga>
void leggiTutte(dao::Database &db, const QString &sql, QList<Riga> &lista, void (*leggi)(const dao::Recordset &, Riga &))
{
    lista.clear();
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    while (!rs.Eof()) {
        Riga r;
        leggi(rs, r);
        lista.append(r);
        rs.MoveNext();
    }
    rs.Close();
}

void leggiIncontro(const dao::Recordset &rs, cIncontro &m)
{
    m.ID = intero(rs, "ID");
    m.IDGiornata = intero(rs, "IDGiornata");
    m.IDGirone = intero(rs, "IDGirone");
    m.IDTipo = intero(rs, "IDTipo");
    m.GiornataDiA = qint16(intero(rs, "GiornataDiA"));
    m.IDCasa = intero(rs, "IDCasa");
    m.IDFuori = intero(rs, "IDFuori");
    m.Giocato = rs["Giocato"].Value().toBool();
    m.GolCasa = quint8(intero(rs, "GolCasa"));
    m.GolFuori = quint8(intero(rs, "GolFuori"));
    m.M1Casa = rs["M1Casa"].Value().toDouble();
    m.M2Casa = rs["M2Casa"].Value().toDouble();
    m.M3Casa = rs["M3Casa"].Value().toDouble();
    m.M1Fuori = rs["M1Fuori"].Value().toDouble();
    m.M2Fuori = rs["M2Fuori"].Value().toDouble();
    m.M3Fuori = rs["M3Fuori"].Value().toDouble();
    m.ParzCasa = rs["ParzCasa"].Value().toDouble();
    m.ParzFuori = rs["ParzFuori"].Value().toDouble();
    m.TotCasa = rs["TotCasa"].Value().toDouble();
    m.TotFuori = rs["TotFuori"].Value().toDouble();
    m.IDLegaCasa = intero(rs, "IDLegaCasa");
    m.IDLegaFuori = intero(rs, "IDLegaFuori");
    m.NGiocCasa = quint8(intero(rs, "NGiocCasa"));
    m.NGiocFuori = quint8(intero(rs, "NGiocFuori"));
}

void leggiCriterio(const dao::Recordset &rs, cTipoClassifica &c)
{
    c.Codice = intero(rs, "Codice");
    c.Descrizione = rs["Descrizione"].Value().toString();
}

void leggiIscritta(const dao::Recordset &rs, cIscritta &e)
{
    e.IDGirone = intero(rs, "IDGirone");
    e.IDSquadra = intero(rs, "IDSquadra");
    e.InPosizione = qint16(intero(rs, "InPosizione"));
    e.PuntiBonusMalus = rs["PuntiBonusMalus"].Value().toDouble();
    e.GiornataDiIscrizione = quint8(intero(rs, "GiornataDiIscrizione"));
    e.TotaleDiIngresso = rs["TotaleDiIngresso"].Value().toDouble();
    e.IDLega = intero(rs, "IDLega");
}

void leggiPassaGirone(const dao::Recordset &rs, cPassaGirone &p)
{
    p.IDGirDest = intero(rs, "IDGirDest");
    p.IDGirPart = intero(rs, "IDGirPart");
    p.InPosizione = qint16(intero(rs, "InPosizione"));
    p.Xesimo = qint16(intero(rs, "Xesimo"));
    p.IDLegaPart = intero(rs, "IDLegaPart");
    p.IDLegaDest = intero(rs, "IDLegaDest");
}

void leggiPassaGruppo(const dao::Recordset &rs, cPassaGruppo &p)
{
    p.IDGirDest = intero(rs, "IDGirDest");
    p.IDGruppoPart = intero(rs, "IDGruppoPart");
    p.InPosizione = qint16(intero(rs, "InPosizione"));
    p.Xesimo = qint16(intero(rs, "Xesimo"));
    p.PosYesima = qint16(intero(rs, "PosYesima"));
    p.IDLegaPart = intero(rs, "IDLegaPart");
    p.IDLegaDest = intero(rs, "IDLegaDest");
}

void leggiGirone(const dao::Recordset &rs, cGirone &g)
{
    g.ID = intero(rs, "ID");
    g.Nome = rs["Nome"].Value().toString();
    g.IDGruppo = intero(rs, "IDGruppo");
    g.IDCompetizione = intero(rs, "IDCompetizione");
    g.PosX = intero(rs, "PosX");
    g.PosY = intero(rs, "PosY");
}

// The one numeric field of a stored query with the group as its parameter; nothing when the
// query gives no row.
std::optional<qint64> conteggio(dao::Database &db, const QString &query, const char *campo, qint32 idGirone,
                                int tipo)
{
    dao::QueryDef qd = db.QueryDefs()[query];
    qd.SetParameter(QStringLiteral("[IDGirone]"), idGirone);
    dao::Recordset rs = qd.OpenRecordset(tipo);
    std::optional<qint64> n;
    if (!rs.Eof())
        n = rs[campo].Value().toLongLong();
    rs.Close();
    qd.Close();
    return n;
}

} // namespace

void ListaIncontriGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cIncontro> &incontri)
{
    leggiTutte(db,
               QStringLiteral("SELECT * FROM Incontro WHERE IDGirone=") + numero(idGirone)
                   + QStringLiteral(" ORDER BY GiornataDiA;"),
               incontri, &leggiIncontro);
}

void ListaSquadreIncontriDaDatabase(dao::Database &db, qint32 idGirone, QList<SquadraLega> &squadre, QString *errore)
{
    squadre.clear();
    dao::QueryDef qd;
    dao::Recordset rs;
    try {
        qd = db.QueryDefs()[QStringLiteral("ListaIDSquadreIncontri")];
        qd.SetParameter(QStringLiteral("[IDGirone]"), idGirone);
        rs = qd.OpenRecordset(dao::dbOpenForwardOnly);
        while (!rs.Eof()) {
            const qint32 id = intero(rs, "ID");
            if (id != 0)
                squadre.append({id, intero(rs, "IDLega")});
            rs.MoveNext();
        }
        rs.Close();
        qd.Close();
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        dao::onErrorResumeNext([&] { qd.Close(); });
        if (errore)
            *errore = QStringLiteral("Errore numero %1 (%2)").arg(e.number()).arg(e.description());
    }
}

void ListaClassificheGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cTipoClassifica> &criteri)
{
    leggiTutte(db,
               QStringLiteral("SELECT TipoClassifica.Codice, TipoClassifica.Descrizione FROM TipoClassifica INNER JOIN "
                              "GironeUsaClassifica ON TipoClassifica.Codice = GironeUsaClassifica.CodiceClassifica "
                              "WHERE (((GironeUsaClassifica.IDGirone) = ")
                   + numero(idGirone) + QStringLiteral(")) ORDER BY GironeUsaClassifica.Ordinale;"),
               criteri, &leggiCriterio);
}

void ListaClassificheGruppoDaDatabase(dao::Database &db, qint32 idGruppo, QList<cTipoClassifica> &criteri)
{
    leggiTutte(db,
               QStringLiteral("SELECT TipoClassifica.Codice, TipoClassifica.Descrizione FROM TipoClassifica INNER JOIN "
                              "GruppoUsaClassifica ON TipoClassifica.Codice = GruppoUsaClassifica.CodiceClassifica "
                              "WHERE (((GruppoUsaClassifica.IDGruppo) = ")
                   + numero(idGruppo) + QStringLiteral(")) ORDER BY GruppoUsaClassifica.Ordinale;"),
               criteri, &leggiCriterio);
}

void ListaIscritteGironeDaDatabase(dao::Database &db, qint32 idGirone, QList<cIscritta> &iscritte)
{
    leggiTutte(db,
               QStringLiteral("SELECT * FROM Iscritta WHERE IDgirone=") + numero(idGirone)
                   + QStringLiteral(" ORDER BY InPosizione;"),
               iscritte, &leggiIscritta);
}

void ListaPassaGironeDaDatabase(dao::Database &db, QList<cPassaGirone> &passaggi)
{
    leggiTutte(db, QStringLiteral("SELECT * FROM PassaGirone;"), passaggi, &leggiPassaGirone);
}

void ListaPassaGruppoDaDatabase(dao::Database &db, QList<cPassaGruppo> &passaggi)
{
    leggiTutte(db, QStringLiteral("SELECT * FROM PassaGruppo;"), passaggi, &leggiPassaGruppo);
}

void ListaGironiCompetizioneDaDatabase(dao::Database &db, qint32 idCompetizione, QList<cGirone> &gironi)
{
    leggiTutte(db,
               QStringLiteral("SELECT * From Girone WHERE (((Girone.IDCompetizione)=") + numero(idCompetizione)
                   + QStringLiteral("));"),
               gironi, &leggiGirone);
}

bool GironeTerminatoDaDatabase(dao::Database &db, qint32 idGirone)
{
    const auto accoppiamenti = conteggio(db, QStringLiteral("NumeroAccoppiamentiGirone"), "NumeroAccoppiamenti",
                                         idGirone, dao::dbOpenForwardOnly);
    if (!accoppiamenti || *accoppiamenti == 0)
        return false;
    const auto conIncontro =
        conteggio(db, QStringLiteral("AccConIncontro"), "AccConIncontro", idGirone, dao::dbOpenDynaset);
    if (conIncontro.value_or(0) != *accoppiamenti)
        return false;
    const auto giocati =
        conteggio(db, QStringLiteral("NumeroIncontriGiocatiGirone"), "Giocati", idGirone, dao::dbOpenForwardOnly);
    return giocati.value_or(0) == *conIncontro;
}

} // namespace qvr
