#include "db/teams/OtherLeagueFile.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueIdentity.h"
#include "db/core/LeagueList.h"
#include "db/records/CacheRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/LeagueFileIdentity.h"
#include "db/teams/OtherLeagueCache.h"
#include "db/teams/OtherLeagueFileState.h"
#include "db/teams/Rosters.h"
#include "platform/ui/Ui.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace qvr {

namespace {
namespace THIS_FILE {

// The schema versions whose tables this program reads and writes in another league's file:
// from the one that gave leagues their identifiers to its own.
constexpr qint16 kPrimaVersioneGestita = 6;
constexpr qint16 kUltimaVersioneGestita = 8;

// A league file that may be opened as another league. The open league's own file under
// another name (a link to it) would be written on a second connection, behind the open
// league's back and waiting on its locks; a file of an older or newer schema lacks tables or
// fields that are read and written here, or holds ones this program does not know.
void verificaAltraLega(LeagueDb &db, const QString &file)
{
    const QString nome = NomeFileNudo(file);
    const QString percorso = db.cartellaDati().file(nomi::CartellaLeghe + u'/' + nome);
    if (!db.percorsoLegaAperto().isEmpty()) {
        std::error_code errore;
        const bool stesso = std::filesystem::equivalent(
            std::filesystem::path(QFile::encodeName(percorso).toStdString()),
            std::filesystem::path(QFile::encodeName(db.cartellaDati().file(db.percorsoLegaAperto())).toStdString()),
            errore);
        if (stesso && !errore)
            throw dao::DaoError(dao::jet::kInvalidOperation,
                                QStringLiteral("Il file \"%1\" è il file della lega aperta: non può essere aperto come "
                                               "un'altra lega.")
                                    .arg(nome));
    }
    const qint16 versione = LeggiVersioneLegaFile(db.cartellaDati(), nome);
    if (versione < kPrimaVersioneGestita || versione > kUltimaVersioneGestita)
        throw dao::DaoError(dao::jet::kUnrecognizedFormat,
                            QStringLiteral("Il file di lega \"%1\" è della versione %2, che questo programma non "
                                           "gestisce: non è stato aperto.")
                                .arg(nome)
                                .arg(versione));
}

} // namespace THIS_FILE
} // namespace

LegaTemp::LegaTemp(LeagueDb &db)
    : m_db(db)
{
}

LegaTemp::~LegaTemp() = default;

void LegaTemp::ApriLegaTemp(const QString &fileLega)
{
    ChiudiLegaTemp();
    const QString cercato = fileLega.trimmed().toUpper();
    const QList<InfoLega> &elenco = m_db.ElencoLeghe();
    for (int i = 1; i < elenco.size(); ++i) {
        if (elenco[i].FileLega.trimmed().toUpper() != cercato)
            continue;
        THIS_FILE::verificaAltraLega(m_db, elenco[i].FileLega);
        m_aperta = std::make_unique<Aperta>(m_db.cartellaDati(), elenco[i].FileLega);
        return;
    }
    // The list leaves out a file it cannot read: that one is damaged, not missing.
    if (LegaIlleggibile(m_db.cartellaDati(), fileLega))
        throw dao::DaoError(dao::jet::kCannotOpen,
                            QStringLiteral("Il file di lega \"%1\" è danneggiato: non è stato possibile leggerlo.")
                                .arg(NomeFileNudo(fileLega)));
    // The list's name ("data\" and the file) is no path the user could look for.
    throw dao::jetError(dao::jet::kFileNotFound,
                        m_db.cartellaDati().file(nomi::CartellaLeghe + u'/' + NomeFileNudo(fileLega)));
}

void LegaTemp::ChiudiLegaTemp()
{
    m_aperta.reset();
}

bool LegaTemp::aperta() const
{
    return m_aperta != nullptr;
}

dao::Database &LegaTemp::database()
{
    if (!m_aperta)
        throw dao::jetError(dao::jet::kObjectInvalid);
    return m_aperta->lega.db();
}

dao::Workspace &LegaTemp::workspace()
{
    if (!m_aperta)
        throw dao::jetError(dao::jet::kObjectInvalid);
    return m_aperta->lega.workspace();
}

QString LegaTemp::nomeFile() const
{
    return m_aperta ? m_aperta->lega.nomeFile() : QString();
}

namespace {
namespace THIS_FILE {

dao::Variant primoValoreRichiesto(dao::Database &db, const QString &sql)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenForwardOnly);
    if (rs.Eof())
        throw dao::jetError(dao::jet::kNoCurrentRecord);
    const dao::Variant v = rs[0].Value();
    rs.Close();
    return v;
}

} // namespace THIS_FILE
} // namespace

qint32 LegaTemp::LeggiIDLegaTemp()
{
    return THIS_FILE::primoValoreRichiesto(database(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
}

QString LegaTemp::LeggiNomeLegaTemp()
{
    return THIS_FILE::primoValoreRichiesto(database(), QStringLiteral("SELECT Nome FROM Lega;")).toString();
}

qint16 LegaTemp::LeggiVersioneLegaTemp()
{
    return qint16(THIS_FILE::primoValoreRichiesto(database(), QStringLiteral("SELECT Versione FROM Lega;")).toInt());
}

void LegaTemp::AssegnaIDLegaTemp()
{
    const dao::Variant id = THIS_FILE::primoValoreRichiesto(database(), QStringLiteral("SELECT IDLega FROM Lega;"));
    if (!id.isNull() && id.toInt() != 0)
        return;
    // Unique among the league files of DATA, so that a reference never finds another league.
    const qint32 nuovo = GeneraIDLegaUnico(m_db.cartellaDati(), nomeFile());
    database().Execute(QStringLiteral("UPDATE Lega SET IDLega=%1;").arg(nuovo));
}

void LegaTemp::LeggiFantasquadreTemp(QList<cFantasquadra> &squadre)
{
    squadre = {cFantasquadra{}};
    dao::Recordset rs =
        database().OpenRecordset(QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY NumeroSquadra;"), dao::dbOpenForwardOnly);
    QList<qint32> id;
    for (; !rs.Eof(); rs.MoveNext())
        id << rs[0].Value().toInt();
    rs.Close();
    for (qint32 i : id) {
        cFantasquadra s;
        s.ID = i;
        LeggiFantasquadraTemp(s);
        squadre << s;
    }
}

bool LegaTemp::LeggiFantasquadraTemp(cFantasquadra &squadra)
{
    dao::Recordset rs;
    bool letta = false;
    try {
        rs = database().OpenRecordset(QStringLiteral("Fantasquadra"), dao::dbOpenTable);
        rs.SetIndex(QStringLiteral("PrimaryKey"));
        rs.Seek(QStringLiteral("="), squadra.ID);
        if (!rs.NoMatch()) {
            cFantasquadra copia = squadra;
            LeggiFantasquadraDaRiga(rs, copia, false);
            squadra = copia;
            letta = true;
        }
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("LeggiFantasquadraTemp"));
    }
    dao::onErrorResumeNext([&] {
        if (!rs.isNothing())
            rs.Close();
    });
    return letta;
}

void LegaTemp::LeggiRosaTemp(qint32 idSquadra, QList<RigaRosa> &rosa)
{
    CaricaRosaDaQuery(database(), QStringLiteral("Rosa"), idSquadra, rosa);
}

bool LegaTemp::TrovaFileLega(cCacheNomelega &lega)
{
    ChiudiLegaTemp();
    const QString file = CercaFileLegaPerID(m_db, lega);
    if (file.isEmpty())
        return false;
    // The file found is opened directly: it need not be in the league list.
    THIS_FILE::verificaAltraLega(m_db, file);
    m_aperta = std::make_unique<Aperta>(m_db.cartellaDati(), file);
    return true;
}

void LeggiRosaInterlega(LeagueDb &db, qint32 idSquadra, qint32 idLega, QList<RigaRosa> &rosa)
{
    rosa = {RigaRosa{}};
    cCacheNomelega lega;
    lega.IDLega = idLega;
    if (!LeggiCacheNomeLega(db, lega))
        return; // reported; the roster stays empty
    const QString file = CercaFileLegaPerID(db, lega);
    if (file.isEmpty()) {
        db.ui().critical(QStringLiteral("Non è stato trovato un file di database per prelevare la formazione di una "
                                        "squadra interlega."));
        return;
    }
    LegaSeparata altra(db.cartellaDati(), file, AccessoAltraLega::Lettura);
    CaricaRosaDaQuery(altra.db(), QStringLiteral("Rosa"), idSquadra, rosa);
}

} // namespace qvr
