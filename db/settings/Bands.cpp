/*
 * Stores score bands in Fascia and ties them to competitions through link tables that hold
 * competition and band identifiers. Writers work through suTabellaRecord, which hands an open
 * recordset to the lambda given; lists run SQL joining the link table to Fascia. A TabellaFasce
 * value selects the link table, and its number also serves as an array index when several tables
 * are handled together. A new band is written before its link, since the link needs the identifier
 * the band receives. The macro at the end defines the named routines as thin calls to the general
 * ones.
 */
#include "db/settings/Bands.h"

#include "db/settings/RecordLayer.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kFascia = QStringLiteral("Fascia");

} // namespace THIS_FILE
} // namespace

QString NomeTabellaFasce(TabellaFasce tabella)
{
    // Each enumerator has its case and there is no default; a value outside the enum yields a null
    // string. A new table needs a case here as well as an entry in kTutteLeTabelleFasce, which
    // sizes the arrays below.
    switch (tabella) {
    case TabellaFasce::Gol: return QStringLiteral("TabellaGol");
    case TabellaFasce::GolSupple: return QStringLiteral("TabellaGolSupple");
    case TabellaFasce::Portiere: return QStringLiteral("TabellaPortiere");
    case TabellaFasce::Difesa: return QStringLiteral("TabellaDifesa");
    case TabellaFasce::NumDifensori: return QStringLiteral("TabellaNumDifensori");
    case TabellaFasce::CentrocampoMedia: return QStringLiteral("TabellaCentrocampoMedia");
    case TabellaFasce::NumCentrocampisti: return QStringLiteral("TabellaNumCentrocampisti");
    case TabellaFasce::CentrocampoDiffe: return QStringLiteral("TabellaCentrocampoDiffe");
    }
    return {};
}

void AggiungiFascia(LeagueDb &db, cFascia &fascia)
{
    suTabellaRecord(db, THIS_FILE::kFascia, QStringLiteral("AggiungiFascia"), [&](dao::Recordset &rs) {
        rs.AddNew();
        // The identifier is read between AddNew and Update, while the new row is in the edit
        // buffer. After Update the recordset does not stand on the added row, so reading it there
        // would give another row's ID.
        fascia.ID = rs["ID"].Value().toInt();
        rs["Min"].SetValue(fascia.Min);
        rs["Max"].SetValue(fascia.Max);
        rs["Valore"].SetValue(fascia.Valore);
        rs.Update();
    });
}

void AggiornaFascia(LeagueDb &db, const cFascia &fascia)
{
    suTabellaRecord(db, THIS_FILE::kFascia, QStringLiteral("AggiornaFascia"), [&](dao::Recordset &rs) {
        // Edit works on the current row, so the key search has to come first; without a match the
        // lambda leaves before changing anything.
        if (!cercaChiave(rs, {dao::Variant(int(fascia.ID))}))
            return;
        rs.Edit();
        rs["Min"].SetValue(fascia.Min);
        rs["Max"].SetValue(fascia.Max);
        rs["Valore"].SetValue(fascia.Valore);
        rs.Update();
    });
}

void EliminaFascia(LeagueDb &db, const cFascia &fascia)
{
    suTabellaRecord(db, THIS_FILE::kFascia, QStringLiteral("EliminaFascia"),
              [&](dao::Recordset &rs) { eliminaPerChiave(rs, {dao::Variant(int(fascia.ID))}); });
}

void AggiungiLegameFascia(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, qint32 idFascia)
{
    const QString nome = NomeTabellaFasce(tabella);
    // The routine name passed is composed from the table's: Gol gives "AggiungiTabellaGol", the
    // same name the macro gives the public routine.
    suTabellaRecord(db, nome, QStringLiteral("Aggiungi") + nome, [&](dao::Recordset &rs) {
        rs.AddNew();
        rs["IDCompetizione"].SetValue(int(idCompetizione));
        rs["IDFascia"].SetValue(int(idFascia));
        rs.Update();
    });
}

bool AggiungiFasceCompetizione(LeagueDb &db, qint32 idCompetizione, QList<std::pair<TabellaFasce, cFascia>> &fasce)
{
    return suTabellaRecord(db, THIS_FILE::kFascia, QStringLiteral("AggiungiFascia"), [&](dao::Recordset &bande) {
        // One recordset per link table met, kept open across the list.
        std::array<dao::Recordset, std::size(kTutteLeTabelleFasce)> legami;
        // Tells which entries of legami hold an open recordset; both arrays are indexed by the
        // enum's number, so the enumerators must stay numbered from 0 without gaps.
        std::array<bool, std::size(kTutteLeTabelleFasce)> aperti{};
        try {
            // Bound by reference, so the ID assigned below reaches the caller's list.
            for (auto &[tabella, fascia] : fasce) {
                bande.AddNew();
                fascia.ID = bande["ID"].Value().toInt();
                bande["Min"].SetValue(fascia.Min);
                bande["Max"].SetValue(fascia.Max);
                bande["Valore"].SetValue(fascia.Valore);
                bande.Update();
                const auto t = std::size_t(tabella);
                // A link table is opened when the first band for it turns up: a list with bands
                // for Gol, Gol and Difesa opens two. The flag is set after the open succeeds, so a
                // failed open is not closed later.
                if (!aperti[t]) {
                    legami[t] = db.leagueRecordHandle().OpenRecordset(NomeTabellaFasce(tabella), dao::dbOpenTable);
                    aperti[t] = true;
                }
                legami[t].AddNew();
                legami[t]["IDCompetizione"].SetValue(int(idCompetizione));
                legami[t]["IDFascia"].SetValue(fascia.ID);
                legami[t].Update();
            }
        } catch (...) {
            // Errors while closing are swallowed here so that they cannot replace the original
            // one, which is rethrown for suTabellaRecord to handle.
            for (std::size_t t = 0; t < legami.size(); ++t)
                if (aperti[t])
                    dao::onErrorResumeNext([&] { legami[t].Close(); });
            throw;
        }
        // On the normal path a failing Close is not swallowed and counts as a failure of the whole
        // call.
        for (std::size_t t = 0; t < legami.size(); ++t)
            if (aperti[t])
                legami[t].Close();
    });
}

void EliminaLegameFascia(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, qint32 idFascia)
{
    const QString nome = NomeTabellaFasce(tabella);
    suTabellaRecord(db, nome, QStringLiteral("Elimina") + nome, [&](dao::Recordset &rs) {
        // The key has two parts, competition first and then band.
        eliminaPerChiave(rs, {dao::Variant(int(idCompetizione)), dao::Variant(int(idFascia))});
    });
}

void ListaFasce(dao::Database &database, TabellaFasce tabella, qint32 idCompetizione, QList<cFascia> &fasce)
{
    // Cleared before the query runs, so a failed open leaves the list empty; a failure during the
    // loop leaves the rows read so far.
    fasce.clear();
    const QString nome = NomeTabellaFasce(tabella);
    // The inner join drops a link whose band is missing from Fascia, which can happen in
    // TabellaGolSupple because no relation guards it.
    const QString sql = QStringLiteral("SELECT Fascia.* FROM Fascia INNER JOIN %1 ON Fascia.ID = %1.IDFascia "
                                       "Where (((%1.IDCompetizione) = %2)) ORDER BY Fascia.Min;")
                            .arg(nome)
                            .arg(idCompetizione);
    dao::Recordset rs = database.OpenRecordset(sql, dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        cFascia fascia;
        fascia.ID = rs["ID"].Value().toInt();
        fascia.Max = rs["Max"].Value().toDouble();
        fascia.Min = rs["Min"].Value().toDouble();
        fascia.Valore = rs["Valore"].Value().toDouble();
        fasce.append(fascia);
    }
    rs.Close();
}

FasceCompetizione ListaFasceCompetizione(LeagueDb &db, qint32 idCompetizione)
{
    // The eight lists' statements joined, each row tagged with its table; one text for every
    // competition, so the engine keeps it prepared.
    static const QString sql = []() -> QString {
        QStringList parti;
        for (TabellaFasce tabella : kTutteLeTabelleFasce)
            parti << QStringLiteral("SELECT %1 AS Tabella, Fascia.ID, Fascia.Min, Fascia.Max, Fascia.Valore FROM "
                                    "Fascia INNER JOIN %2 ON Fascia.ID = %2.IDFascia WHERE %2.IDCompetizione = "
                                    "[Competizione]")
                         .arg(int(tabella))
                         .arg(NomeTabellaFasce(tabella));
        // UNION ALL keeps every row, and the single ORDER BY sorts the joined result: first by
        // table number, then by Min within each table.
        return QStringLiteral("PARAMETERS [Competizione] Long; ") + parti.join(QStringLiteral(" UNION ALL "))
            + QStringLiteral(" ORDER BY Tabella, Min;");
    }();
    // An empty name makes a temporary query that is not saved in the file.
    dao::QueryDef q = db.leagueHandle().CreateQueryDef(QString(), sql);
    q.SetParameter(QStringLiteral("Competizione"), int(idCompetizione));
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    FasceCompetizione fasce;
    for (; !rs.Eof(); rs.MoveNext()) {
        cFascia fascia;
        // Columns are read by position, so these numbers must follow the SELECT: 0 Tabella, 1 ID,
        // 2 Min, 3 Max, 4 Valore.
        fascia.ID = rs[1].Value().toInt();
        fascia.Min = rs[2].Value().toDouble();
        fascia.Max = rs[3].Value().toDouble();
        fascia.Valore = rs[4].Value().toDouble();
        // The tag is the enum's number: a row from TabellaDifesa carries 3 and goes to fasce[3].
        // Tables without rows keep an empty list.
        fasce[std::size_t(rs[0].Value().toInt())].append(fascia);
    }
    rs.Close();
    return fasce;
}

// The named members of each table's family.
#define QVR_FAMIGLIA_FASCE(Tabella, Record, Lista)                                                               \
    void Aggiungi##Record(LeagueDb &db, const c##Record &riga)                                                   \
    {                                                                                                            \
        AggiungiLegameFascia(db, TabellaFasce::Tabella, riga.IDCompetizione, riga.IDFascia);                     \
    }                                                                                                            \
    void Elimina##Record(LeagueDb &db, const c##Record &riga)                                                    \
    {                                                                                                            \
        EliminaLegameFascia(db, TabellaFasce::Tabella, riga.IDCompetizione, riga.IDFascia);                      \
    }                                                                                                            \
    void Lista(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce)                                      \
    {                                                                                                            \
        ListaFasce(db.leagueHandle(), TabellaFasce::Tabella, idCompetizione, fasce);                             \
    }                                                                                                            \
    void Lista##DaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce)               \
    {                                                                                                            \
        ListaFasce(database, TabellaFasce::Tabella, idCompetizione, fasce);                                      \
    }

// Each line defines four functions. The list name is given separately because it does not follow
// the table's name uniformly: Portiere has ListaFascePortiere, Gol has ListaFasceTabellaGol.
QVR_FAMIGLIA_FASCE(Gol, TabellaGol, ListaFasceTabellaGol)
QVR_FAMIGLIA_FASCE(GolSupple, TabellaGolSupple, ListaFasceTabellaGolSupple)
QVR_FAMIGLIA_FASCE(Portiere, TabellaPortiere, ListaFascePortiere)
QVR_FAMIGLIA_FASCE(Difesa, TabellaDifesa, ListaFasceTabellaDifesa)
QVR_FAMIGLIA_FASCE(NumDifensori, TabellaNumDifensori, ListaFasceNumDifensori)
QVR_FAMIGLIA_FASCE(CentrocampoMedia, TabellaCentrocampoMedia, ListaFasceCentrocampoMedia)
QVR_FAMIGLIA_FASCE(CentrocampoDiffe, TabellaCentrocampoDiffe, ListaFasceCentrocampoDiffe)
QVR_FAMIGLIA_FASCE(NumCentrocampisti, TabellaNumCentrocampisti, ListaFasceNumCentrocampisti)

#undef QVR_FAMIGLIA_FASCE

} // namespace qvr
