/*
 * Brings entries from a second league file into the roll of honour of the open league. One route
 * turns the other league's own competitions and teams into new roll entries; the other reads its
 * roll into an AlboAltraLega, takes one destination per entry and carries the placings over. The
 * destination lists are matched to that roll by index, so neither side may be reordered between
 * reading and importing. The reference from db() points into the AltraLegaAlbo object, which must
 * outlive its use. Writing stops at the first failure, and the counts tell how far it got.
 */
#include "views/honours/ImportaAlbo.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/honours/RollOfHonour.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "engine/standings/AlboAltraLega.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QHash>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kCrLf = QStringLiteral("\r\n");
// The one result of CaricaAlboPosizioniDaDatabase that ends a merge before anything is written.
constexpr int kTabellaMancante = 3078;

} // namespace THIS_FILE
} // namespace

// Keeps the DAO objects out of the header. Members are destroyed in reverse order, so the database
// goes before the workspace that opened it; keep this order.
struct AltraLegaAlbo::Stato
{
    dao::Workspace workspace;
    dao::Database database;
};

std::unique_ptr<AltraLegaAlbo> AltraLegaAlbo::apri(LeagueDb &db, const InfoLega &lega, QString &errore)
{
    // QDir::filePath returns an absolute path unchanged, so only a name without a folder keeps the
    // result inside the leagues folder.
    const QString file = NomeFileNudo(lega.FileLega);
    const QString percorso = QDir(db.cartellaDati().file(nomi::CartellaLeghe)).filePath(file);
    try {
        auto stato = std::make_unique<Stato>();
        stato->workspace = dao::DBEngine().CreateWorkspace(QString());
        // Opened shared (false) and read-only (true): the import never needs to write to the other
        // league.
        stato->database = stato->workspace.OpenDatabase(percorso, false, true);
        // Plain new, because std::make_unique cannot reach the private constructor.
        return std::unique_ptr<AltraLegaAlbo>(new AltraLegaAlbo(std::move(stato), file));
    } catch (const dao::DaoError &e) {
        errore = e.description();
        return nullptr;
    }
}

AltraLegaAlbo::AltraLegaAlbo(std::unique_ptr<Stato> stato, QString file)
    : m_stato(std::move(stato))
    , m_file(std::move(file))
{
}

AltraLegaAlbo::~AltraLegaAlbo()
{
    // Closing may raise a DAO error, and an exception that leaves a destructor ends the program.
    dao::onErrorResumeNext([this] { m_stato->database.Close(); });
}

dao::Database &AltraLegaAlbo::db() { return m_stato->database; }

QString AvvisoLegaIlleggibile(const QString &file, const QString &perche)
{
    return QStringLiteral("Non è stato possibile leggere la lega ") + file + QStringLiteral(": ") + perche +
           QStringLiteral(". L'Albo d'Oro non è stato modificato.");
}

QString AvvisoSenzaPiazzamenti(const QString &file)
{
    return file + THIS_FILE::kCrLf +
           QStringLiteral("La Lega selezionata non contiene informazioni sui piazzamenti. Per ottenere tali dati è "
                          "necessario:") +
           THIS_FILE::kCrLf + QStringLiteral("1) aprire la Lega") + THIS_FILE::kCrLf +
           QStringLiteral("2) impostare i piazzamenti entrando nello Schema Competizione") + THIS_FILE::kCrLf + THIS_FILE::kCrLf +
           QStringLiteral("Una volta effettuate queste operazioni, il programma genererà i dati di piazzamento e "
                          "potranno essere importati in questa Lega.");
}

QString AvvisoCompetizioneSenzaPiazzamenti(const QString &competizione)
{
    return QStringLiteral("La Competizione ") + competizione +
           QStringLiteral(" non ha nessun piazzamento definito. Questo può essere perchè non è completata (non sono "
                          "stati giocati tutti gli incontri) oppure lo è ma non sono stati definiti i piazzamenti. "
                          "Entrare nella Lega originale e definirli per poter importare i dati di questa Competizione.");
}

QString MessaggioPiazzamentiSenzaSquadra(int quanti)
{
    // Noun, verb and possessive all change in the singular, hence a whole sentence of its own; 0
    // would take the plural.
    if (quanti == 1)
        return QStringLiteral("1 piazzamento non è stato importato perché la sua fantasquadra non è tra le "
                              "fantasquadre storiche della Lega selezionata.");
    return QString::number(quanti) +
           QStringLiteral(" piazzamenti non sono stati importati perché la loro fantasquadra non è tra le "
                          "fantasquadre storiche della Lega selezionata.");
}

// IDAttuale is not filled in, because c.ID numbers a competition of the other file and would link
// the entry to an unrelated one here.
int ImportaCompetizioniAlbo(LeagueDb &db, dao::Database &altra)
{
    QList<cCompetizione> competizioni;
    ListaCompetizioniDaDatabase(altra, competizioni);
    // A setting that does not convert to a number gives 0, and the new entries then carry year 0.
    const qint16 anno = qint16(GetParametroLegaDaDatabase(db.ui(), altra, ParametroLega::AnnoArchivio).toInt());
    int aggiunte = 0;
    for (const cCompetizione &c : competizioni) {
        cAlboCompetizione a;
        a.Nome = c.Nome.trimmed();
        a.IniziataNel = anno;
        if (!AggiungiAlboCompetizione(db, a))
            break;
        ++aggiunte;
    }
    return aggiunte;
}

// Unlike the competitions' import, the year comes from the caller. The names are all read and the
// recordset closed before the first write.
int ImportaFantasquadreAlbo(LeagueDb &db, dao::Database &altra, qint16 anno)
{
    QStringList nomi;
    dao::Recordset rs = altra.OpenRecordset(QStringLiteral("SELECT Nome FROM Fantasquadra ORDER BY NumeroSquadra;"),
                                            dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        nomi << rs[0].Value().toString();
    rs.Close();
    int aggiunte = 0;
    for (const QString &nome : std::as_const(nomi)) {
        cAlboFantasquadra a;
        a.Nome = nome.trimmed();
        a.IniziataNel = anno;
        if (!AggiungiAlboFantasquadra(db, a))
            break;
        ++aggiunte;
    }
    return aggiunte;
}

// With three roll entries and both special items, voci is 5: rows 1 to 3 start on items 0 to 2,
// row 4 on item 3 ("- Aggiungi -"), and row 5 falls back to 0 because 4 < 4 fails. The last item
// is therefore preselected only when it is the sole one.
int SceltaPredefinitaAssociazione(int riga, int voci)
{
    return riga - 1 < voci - 1 ? riga - 1 : 0;
}

bool LeggiAlboAltraLega(dao::Database &altra, AlboAltraLega &albo)
{
    try {
        ListaAlboCompetizioniTutte(altra, albo.competizioni);
        ListaAlboFantasquadreTutte(altra, albo.squadre);
        return true;
    } catch (const dao::DaoError &) {
        // The competitions may already be in when the teams fail, so the caller gets an empty roll
        // rather than half of one.
        albo = AlboAltraLega{};
        return false;
    }
}

// Works in three passes: read the placings, settle an ID here for each competition and team, then
// write the placings under those IDs.
EsitoImportaAlbo ImportaPiazzamentiAlbo(LeagueDb &db, dao::Database &altra, const AlboAltraLega &albo,
                                        const QList<qint32> &destinoCompetizioni, const QList<qint32> &destinoSquadre)
{
    EsitoImportaAlbo esito;
    // Everything is read first, so a file without placings changes nothing here.
    QList<QList<cAlboPosizione>> letti(albo.competizioni.size());
    for (int i = 0; i < albo.competizioni.size(); ++i) {
        // A competition without a destination counts as not imported. The last loop repeats this
        // test, so it looks only at lists that were requested here.
        if (destinoCompetizioni.value(i, kAlboNonImportare) == kAlboNonImportare)
            continue;
        if (CaricaAlboPosizioniDaDatabase(altra, albo.competizioni[i].ID, letti[i]) == THIS_FILE::kTabellaMancante) {
            esito.senzaTabella = true;
            return esito;
        }
    }

    // A working copy in which each kAlboAggiungi gives way to the ID of the entry just created;
    // the other values stay as they are.
    QList<qint32> competizioni = destinoCompetizioni;
    for (int i = 0; i < albo.competizioni.size() && i < competizioni.size(); ++i)
        if (competizioni[i] == kAlboAggiungi) {
            cAlboCompetizione nuova;
            nuova.Nome = albo.competizioni[i].Nome.trimmed();
            nuova.IniziataNel = albo.competizioni[i].IniziataNel;
            if (!AggiungiAlboCompetizione(db, nuova)) {
                esito.fallito = true;
                return esito;
            }
            // Relies on AggiungiAlboCompetizione having put the new entry's ID into `nuova`.
            competizioni[i] = nuova.ID;
        }
    // Maps a team ID of the other roll to the ID it gets here.
    QHash<qint32, qint32> squadre;
    for (int j = 0; j < albo.squadre.size(); ++j) {
        // A team without a destination is added. Only kAlboAggiungi is special for teams: any
        // other number is stored as an ID, so kAlboNonImportare must not be passed here.
        qint32 destino = destinoSquadre.value(j, kAlboAggiungi);
        if (destino == kAlboAggiungi) {
            cAlboFantasquadra nuova;
            nuova.Nome = albo.squadre[j].Nome.trimmed();
            nuova.IniziataNel = albo.squadre[j].IniziataNel;
            if (!AggiungiAlboFantasquadra(db, nuova)) {
                esito.fallito = true;
                return esito;
            }
            destino = nuova.ID;
        }
        squadre.insert(albo.squadre[j].ID, destino);
    }

    for (int i = 0; i < albo.competizioni.size(); ++i) {
        if (destinoCompetizioni.value(i, kAlboNonImportare) == kAlboNonImportare)
            continue;
        if (letti[i].isEmpty()) {
            esito.competizioniSenzaPiazzamenti << albo.competizioni[i].Nome.trimmed();
            continue;
        }
        // Taken by value, since both IDs are rewritten before the placing is stored.
        for (cAlboPosizione p : std::as_const(letti[i])) {
            const auto squadra = squadre.constFind(p.IDFantasquadra);
            if (squadra == squadre.cend()) {
                ++esito.piazzamentiSenzaSquadra;
                continue;
            }
            p.IDCompetizione = competizioni[i];
            p.IDFantasquadra = *squadra;
            // Deleting first lets a repeated import replace a placing instead of meeting its own
            // key. For example, a placing of competition 4 and team 2, paired with 9 and 7, is
            // removed and written under 9 and 7. When two teams share one destination, the later
            // placing wins if the keys coincide.
            if (!EliminaAlboPosizione(db, p) || !AggiungiAlboPosizione(db, p)) {
                esito.fallito = true;
                return esito;
            }
            ++esito.piazzamentiImportati;
        }
    }
    return esito;
}

} // namespace qvr
