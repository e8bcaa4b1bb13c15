/*
 * Finds the default competition and keeps event points and grade settings in memory for the point
 * and grade calculations. CaricaCompetizionePredefinita fills the caches, and both forms of
 * GetPuntiAzione check the index before reading them. PuntiCompetizione goes to the file only for
 * a competition the cache lacks. Three arrays in the same order tie an event to its record member,
 * its column and its built-in value.
 */
#include "db/settings/DefaultCompetition.h"

#include "common/RuntimeError.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "platform/ui/Ui.h"

#include <QHash>

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

using C = cCompetizione;

// Event points by index, from PAzGolFattoP on.
constexpr std::array<double C::*, 19> kEventi = {
    &C::PAzGolFattoP, &C::PAzGolFattoD, &C::PAzGolFattoC, &C::PAzGolFattoA,
    &C::PAzGolFattoRigP, &C::PAzGolFattoRigD, &C::PAzGolFattoRigC, &C::PAzGolFattoRigA,
    &C::PAzGolPareggio, &C::PAzGolVittoria, &C::PAzGolSubito, &C::PAzGolSubitoRigore,
    &C::PAzAutogol, &C::PAzAssist, &C::PAzRigSba, &C::PAzRigPar, &C::PAzAmm, &C::PAzEsp, &C::PAzPort0Gol,
};
// Entry i here and in kEventi belongs to rule index 12 + i: PAzAssist is entry 13 and rule 25. The
// compiler does not check the order, and a swap would load one event's points into another's
// field.
constexpr std::array<const char *, 19> kColonneEventi = {
    "PAzGolFattoP", "PAzGolFattoD", "PAzGolFattoC", "PAzGolFattoA",
    "PAzGolFattoRigP", "PAzGolFattoRigD", "PAzGolFattoRigC", "PAzGolFattoRigA",
    "PAzGolPareggio", "PAzGolVittoria", "PAzGolSubito", "PAzGolSubitoRigore",
    "PAzAutogol", "PAzAssist", "PAzRigSba", "PAzRigPar", "PAzAmm", "PAzEsp", "PAzPort0Gol",
};
// The points of a league without competitions.
constexpr std::array<double, 19> kPuntiIncorporati = {3, 3, 3, 3, 3, 3, 3, 3, 1, 3, -1, -1, -2, 1, -3, 3, -0.5, -1, 0};

// The default competition first: the lowest marked one, else the lowest of all.
dao::Recordset apriPredefinita(dao::Database &database, const QString &colonne)
{
    // The caller gets an open recordset and must close it. It stands on the wanted row, or at Eof
    // when the table has no competition at all.
    dao::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT %1 FROM Competizione WHERE Predefinita=true ORDER BY ID;").arg(colonne));
    if (rs.Eof()) {
        rs.Close();
        rs = database.OpenRecordset(QStringLiteral("SELECT %1 FROM Competizione ORDER BY ID;").arg(colonne));
    }
    return rs;
}

// Needs a recordset standing on a row that has all nineteen columns. Fields are assigned one by
// one, so a failing column leaves the earlier ones already changed.
void copiaEventi(dao::Recordset &rs, cCompetizione &record)
{
    for (size_t i = 0; i < kEventi.size(); ++i) {
        const QString colonna = QString::fromLatin1(kColonneEventi[i]);
        record.*kEventi[i] = campi::converti<double>(rs[colonna].Value(), colonna);
    }
}

} // namespace THIS_FILE
} // namespace

qint32 GetIDCompetizionePredefinita(LeagueDb &db)
{
    dao::Recordset rs = THIS_FILE::apriPredefinita(db.leagueHandle(), QStringLiteral("ID"));
    const qint32 id = rs.Eof() ? 0 : rs["ID"].Value().toInt();
    rs.Close();
    return id;
}

struct CompetizionePredefinita::Punti
{
    cCompetizione predefinita;
    // Keyed by competition ID. The default competition is in here too, so its points are held
    // twice and both copies come from the same load.
    QHash<qint32, cCompetizione> competizioni;
};

CompetizionePredefinita::CompetizionePredefinita(LeagueDb &db)
    : m_db(db)
    , m_punti(std::make_unique<Punti>())
{
}

// Defined here because unique_ptr needs the complete Punti to delete it, and the header only
// declares that type.
CompetizionePredefinita::~CompetizionePredefinita() = default;

const cCompetizione &CompetizionePredefinita::competizione() const
{
    return m_punti->predefinita;
}

bool CompetizionePredefinita::inCache(qint32 idCompetizione) const
{
    return m_punti->competizioni.contains(idCompetizione);
}

void CompetizionePredefinita::CaricaCompetizionePredefinita()
{
    dao::Database &lega = m_db.leagueHandle();
    dao::Recordset rs = THIS_FILE::apriPredefinita(lega, QStringLiteral("*"));
    if (rs.Eof()) {
        // With no competition stored, GetPuntiAzione answers from the built-in points: index 24 is
        // entry 12 and gives -2.
        for (size_t i = 0; i < THIS_FILE::kEventi.size(); ++i)
            m_punti->predefinita.*THIS_FILE::kEventi[i] = THIS_FILE::kPuntiIncorporati[i];
        // Values go by declaration order: risvoti3vsvsv is 2, the other three numbers are 0, and
        // of the flags only UsaQuot1 is true.
        m_impostazioni = ImpostazioniVoto{0, 0, 0, 2, true, false, false};
    } else {
        THIS_FILE::copiaEventi(rs, m_punti->predefinita);
        const auto intero = [&](const char *colonna) {
            return campi::converti<qint16>(rs[colonna].Value(), QString::fromLatin1(colonna));
        };
        const auto flag = [&](const char *colonna) {
            return campi::converti<bool>(rs[colonna].Value(), QString::fromLatin1(colonna));
        };
        m_impostazioni.UsaTabellino = intero("UsaTabellino");
        m_impostazioni.RisVoti2vsv = intero("RisVoti2VSV");
        m_impostazioni.RisVoti3vvsv = intero("RisVoti3VVSV");
        m_impostazioni.risvoti3vsvsv = intero("RisVoti3VSVSV");
        m_impostazioni.UsaQuot1 = flag("UsaQuot1");
        m_impostazioni.UsaQuot2 = flag("UsaQuot2");
        m_impostazioni.UsaQuot3 = flag("UsaQuot3");
    }
    rs.Close();

    // Emptied before refilling, so that competitions deleted since the last load do not linger and
    // inCache stops reporting them.
    m_punti->competizioni.clear();
    rs = lega.OpenRecordset(QStringLiteral("SELECT * FROM Competizione;"));
    for (; !rs.Eof(); rs.MoveNext()) {
        cCompetizione punti;
        THIS_FILE::copiaEventi(rs, punti);
        m_punti->competizioni.insert(rs["ID"].Value().toInt(), punti);
    }
    rs.Close();

    m_db.ApprossimaLega = GetParametroLega(m_db, ParametroLega::Approssima).toBool();
}

bool CompetizionePredefinita::indiceValido(qint32 indice)
{
    // The upper bound is exclusive: 12 + 19 = 31, so 30 passes and 31 (FattoreCampo) is refused.
    // Callers index kEventi directly afterwards, without a check of its own, so this test has to
    // come first.
    if (indice >= ParametroCompetizione::PAzGolFattoP
        && indice < ParametroCompetizione::PAzGolFattoP + qint32(THIS_FILE::kEventi.size()))
        return true;
    m_db.ui().message(ui::Box{QStringLiteral("Errore, parametro PAz fuori range")});
    return false;
}

double CompetizionePredefinita::GetPuntiAzione(qint32 indice)
{
    if (!indiceValido(indice))
        return 0;
    // Index 28, for example, becomes entry 16, PAzAmm.
    return m_punti->predefinita.*THIS_FILE::kEventi[indice - ParametroCompetizione::PAzGolFattoP];
}

double CompetizionePredefinita::GetPuntiAzione(qint32 indice, qint32 idCompetizione)
{
    // A bad index returns here, before the competition is looked up, so it neither reads the file
    // nor raises the error for an unknown competition.
    if (!indiceValido(indice))
        return 0;
    return PuntiCompetizione(idCompetizione).*THIS_FILE::kEventi[indice - ParametroCompetizione::PAzGolFattoP];
}

const cCompetizione &CompetizionePredefinita::PuntiCompetizione(qint32 idCompetizione)
{
    // A plain lookup, not operator[], which would add an empty record for an unknown ID and make
    // it look loaded.
    auto it = m_punti->competizioni.constFind(idCompetizione);
    if (it != m_punti->competizioni.cend())
        return *it;
    // A competition added since the last load: its points are read once from the file,
    // so the calculation of its first match does not stop.
    dao::Recordset rs = m_db.leagueHandle().OpenRecordset(QStringLiteral("Competizione"), dao::dbOpenTable);
    // Seek works through the current index, so the index must be chosen first.
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), dao::Variant(int(idCompetizione)));
    if (rs.NoMatch()) {
        rs.Close();
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    }
    cCompetizione punti;
    THIS_FILE::copiaEventi(rs, punti);
    rs.Close();
    // Inserting may make the hash reorganise its storage, which is why references handed out
    // earlier do not survive this call. An ID that was not found never gets here and is searched
    // in the file again next time.
    return *m_punti->competizioni.insert(idCompetizione, punti);
}

} // namespace qvr
