/*
 * Walks the two files of a league being opened through their upgrade steps.
 * AggiornamentoAllApertura::esegui decides from the stored versions which steps are due and hands
 * each versioned one to eseguiPassoAggiornamento, which wraps it in a transaction and turns a
 * failure into a message and a false result. Two flags, one per file, carry that result forward.
 * The local tables of both files are listed before and after the steps, and a difference makes the
 * opening link the files again. TabelleMancanti uses the same list to tell what the steps have yet
 * to add.
 */
#include "db/opening/upgrade/UpgradeAtLoad.h"

#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/records/ArchiveRecords.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The names of the tables of both open files, links left out.
QStringList tabelleLocali(LeagueDb &db)
{
    // The league's names come first, then the archive's, in one flat list. Each file is read under
    // its own guard, so an error in one keeps the names gathered so far and goes on with the
    // other.
    QStringList nomi;
    for (dao::Database *file : {&db.leagueHandle(), &db.archiveHandle()})
        dao::onErrorResumeNext([&] {
            // A linked table belongs to the other file; counting it would make a table look
            // present twice and would change the list whenever links are made.
            for (const dao::TableDef &t : file->TableDefs())
                if (!(t.Attributes() & dao::dbAttachedTable))
                    nomi << t.Name();
        });
    return nomi;
}

} // namespace THIS_FILE
} // namespace

AggiornamentoAllApertura::AggiornamentoAllApertura(LeagueDb &db)
    : m_db(db)
{
}

dao::Database &AggiornamentoAllApertura::lega() const
{
    return m_db.leagueHandle();
}

dao::Database &AggiornamentoAllApertura::archivio() const
{
    return m_db.archiveHandle();
}

bool eseguiPassoAggiornamento(LeagueDb &db, const QString &descrizione, const std::function<void()> &corpo)
{
    // A DAO transaction belongs to the workspace, not to one database, so a step may change both
    // files opened in it and still be undone as one.
    dao::Workspace workspace = db.engine().Workspaces(0);
    try {
        // Opened in a try of its own: when it fails there is no transaction to roll back and the
        // body has not run.
        workspace.BeginTrans();
    } catch (const dao::DaoError &e) {
        db.ui().exclamation(QStringLiteral("Non è stato possibile eseguire l'aggiornamento ") + descrizione
                              + QStringLiteral(".\r\n\r\nErrore numero ") + QString::number(e.number())
                              + QStringLiteral(" (") + e.description().trimmed() + QStringLiteral(")."));
        return false;
    }
    try {
        // The commit shares the body's try, so a commit that fails is rolled back and reported
        // just as a failing body is.
        corpo();
        workspace.CommitTrans();
        return true;
    } catch (const std::exception &errore) {
        // Guarded, so that an error from the rollback does not replace the one about to be
        // reported.
        dao::onErrorResumeNext([&] { workspace.Rollback(); });
        const auto *erroreDao = dynamic_cast<const dao::DaoError *>(&errore);
        const QString dettaglio = erroreDao
            ? QString::number(erroreDao->number()) + QStringLiteral(" (") + erroreDao->description().trimmed()
                + QStringLiteral(")")
            : QString::fromLocal8Bit(errore.what());
        db.ui().exclamation(QStringLiteral("Non è stato possibile completare l'aggiornamento ") + descrizione
                              + QStringLiteral(": i file della lega sono rimasti come erano prima di questo passo. "
                                               "L'aggiornamento sarà ritentato alla prossima apertura della lega.")
                              + QStringLiteral("\r\n\r\nErrore numero ") + dettaglio + QStringLiteral("."));
        return false;
    }
}

bool versioneLegaSoddisfa(LeagueDb &db, const std::function<bool(double)> &test)
{
    // Forced conversion answers before the version is read, so the test is not called at all.
    if (db.ConversioneForzata)
        return true;
    try {
        const ValoreVariant versione = GetParametroLega(db, ParametroLega::Versione);
        return !versione.isNull() && test(versione.toDouble());
    } catch (const dao::DaoError &) {
        return true;
    }
}

QStringList TabelleMancanti(LeagueDb &db)
{
    // Kept by hand: a table that a new step creates is reported as missing only once its name is
    // added here.
    static const QStringList aggiunte{
        // League file, versions 5 to 8.
        QStringLiteral("TabellaGolSupple"), QStringLiteral("Divisione"), QStringLiteral("DivComp"),
        QStringLiteral("CacheFantasquadra"), QStringLiteral("CacheNomelega"), QStringLiteral("Documento"),
        QStringLiteral("DocCategoria"), QStringLiteral("IscrittaPassaggio"), QStringLiteral("Tabellino"),
        QStringLiteral("Sito"), QStringLiteral("SitoVariabili"), QStringLiteral("AlboCompetizione"),
        QStringLiteral("AlboFantasquadra"), QStringLiteral("AlboPosizione"), QStringLiteral("Piazzamento"),
        QStringLiteral("SitoQuery"), QStringLiteral("Opzione"), QStringLiteral("Campo"), QStringLiteral("CampoValore"),
        // Archive, versions 5 and 8.
        QStringLiteral("SerieQuotidiani"), QStringLiteral("StatisticheTesserato"), QStringLiteral("StatisticheTopFlop"),
        QStringLiteral("StatisticheTopFlopInfo"), QStringLiteral("StatisticheInfo")};
    const QStringList presenti = THIS_FILE::tabelleLocali(db);
    QStringList mancanti;
    // The names of both files are searched together, so a table counts as present whichever file
    // holds it. Letter case is ignored, as Jet does with table names.
    for (const QString &tabella : aggiunte)
        if (!presenti.contains(tabella, Qt::CaseInsensitive))
            mancanti << tabella;
    mancanti.sort(Qt::CaseInsensitive);
    return mancanti;
}

double AggiornamentoAllApertura::leggiVersioneArchivio()
{
    // Reads the header afresh, because the step to version 4 may have changed the value that
    // esegui was given.
    cArchivioA intestazione;
    LeggiArchivio(m_db, intestazione);
    return intestazione.Versione;
}

void AggiornamentoAllApertura::esegui(double primaVersioneArchivio, const std::function<void()> &secondoPassaggio)
{
    // The tables as the opening linked them: a table a step adds to either file is linked
    // into the other before the opening ends, so the next opening finds the links complete.
    QStringList collegate = THIS_FILE::tabelleLocali(m_db);

    const bool forzata = m_db.ConversioneForzata;
    // A failed versioned step stops the later versioned steps of the same file: each builds
    // on the one before it.
    bool archivioOk = true;
    bool legaOk = true;

    if (primaVersioneArchivio < 4 || forzata)
        archivioOk = passo(QStringLiteral("dell'archivio alla versione 4"), [&] { archivioVersione4(); });
    // The stored version is read again at each league test, so every step sees what the one before
    // it stamped: a league at 4 is stamped 5, passes v <= 5 next and goes on to 6.
    if (versioneLegaSoddisfa([](double v) { return v < 4; }))
        legaOk = passo(QStringLiteral("della lega alla versione 4"), [&] { legaVersione4(); });
    // The result is dropped on purpose of the flow: query repairs neither wait for the versioned
    // steps nor hold them back.
    passo(QStringLiteral("delle query della lega"), [&] { riparaQuery(); });
    if (legaOk && versioneLegaSoddisfa([](double v) { return v <= 4; }))
        legaOk = passo(QStringLiteral("della lega alla versione 5"), [&] { legaVersione5(); });
    if (legaOk && versioneLegaSoddisfa([](double v) { return v <= 5; }))
        legaOk = passo(QStringLiteral("della lega alla versione 6"), [&] {
            // Three parts in one transaction: if the last fails, the first two are undone with it.
            legaVersione6Divisioni();
            legaVersione6IdentificativiLega();
            legaVersione6CacheFormazioni();
        });
    // The later league steps test the stored version themselves.
    if (legaOk) {
        // The service may be unset, and calling an empty function would throw, hence the test
        // before the call.
        if (m_db.servizi().MigraTabelleDocumentiSito)
            dao::onErrorResumeNext([&] { m_db.servizi().MigraTabelleDocumentiSito(); });
        if (m_db.servizi().MigraTabelleOpzioniCampi)
            dao::onErrorResumeNext([&] { m_db.servizi().MigraTabelleOpzioniCampi(); });
    }

    // The archive's version before its step to 5: the two tests of the version-6 blocks
    // compare this value, so an archive at 4 or 5 reaches 6 in one opening.
    const double secondaVersioneArchivio = leggiVersioneArchivio();
    if (archivioOk && (secondaVersioneArchivio < 5 || forzata)) {
        archivioOk = passo(QStringLiteral("dell'archivio alla versione 5"), [&] { archivioVersione5(); });
        // The archive's new tables are linked into the league file.
        if (archivioOk) {
            // The list is taken again after linking, so the tables just linked do not cause a
            // second linking at the end.
            secondoPassaggio();
            collegate = THIS_FILE::tabelleLocali(m_db);
        }
    }
    passo(QStringLiteral("dell'archivio (statistiche)"), [&] { fantasquadreAccettaTestoVuoto(); });
    if (secondaVersioneArchivio < 6)
        passo(QStringLiteral("della lega per l'archivio alla versione 6"), [&] { legaSottoArchivioVersione6(); });
    if (archivioOk && (secondaVersioneArchivio < 6 || forzata))
        archivioOk = passo(QStringLiteral("dell'archivio alla versione 6"), [&] { archivioVersione6(); });

    riparazioni();

    if (archivioOk && m_db.servizi().MigraTabelleStatistiche)
        dao::onErrorResumeNext([&] { m_db.servizi().MigraTabelleStatistiche(); });

    // Compares the lists element by element, so a table added, removed or listed in another place
    // counts as a change. TabellaGolSupple, made by the league's step to 5, is noticed here when
    // no linking took place in between.
    if (THIS_FILE::tabelleLocali(m_db) != collegate)
        secondoPassaggio();
}

} // namespace qvr
