// Opening a league: the two files, the links between them, the record layers' handles, the
// league's rounding choice and default competition, then the upgrade steps and the refresh
// of the caches of other leagues.
#include "db/opening/LeagueOpening.h"

#include "common/OutsidePrograms.h"
#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/opening/OtherLeagueCaches.h"
#include "db/opening/upgrade/UpgradeAtLoad.h"
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/records/ArchiveRecords.h"
#include "db/schema/EngineIndexes.h"
#include "db/schema/ExpectedTables.h"
#include "db/schema/IndexWords.h"
#include "db/schema/MissingSchema.h"
#include "db/schema/PairAsItIs.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "platform/dao/FileCheck.h"
#include "platform/ui/Ui.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kDidascaliaCaricamento = QStringLiteral("Caricamento Lega");

// Runs a statement of the opening; in the second pass a failure is passed over.
template <class Statement>
void passo(bool saltaErrori, Statement &&statement)
{
    if (saltaErrori)
        dao::onErrorResumeNext(std::forward<Statement>(statement));
    else
        statement();
}

// The stored version of a file: `Versione` of its one row of `Lega` or `Archivio`; nothing
// when it is Null or cannot be read.
std::optional<double> versione(dao::Database &db, bool lega)
{
    std::optional<double> letta;
    dao::onErrorResumeNext([&] {
        dao::Recordset rs = db.OpenRecordset(lega ? QStringLiteral("SELECT Versione FROM Lega;")
                                                  : QStringLiteral("SELECT Versione FROM Archivio;"),
                                             dao::dbOpenForwardOnly);
        if (!rs.Eof() && !rs[0].Value().isNull())
            letta = rs[0].Value().toDouble();
    });
    return letta;
}

// What the rows of a table do to an index built on it: break it.
bool righeControIndice(const dao::DaoError &e)
{
    return e.number() == dao::jet::kDuplicateKey || e.number() == dao::jet::kNullInRequiredField
           || e.number() == dao::jet::kNullInIndex;
}

// A write the disk or another program refused: said as what it is, not as damage.
bool scritturaRifiutata(const dao::DaoError &e)
{
    return e.number() == dao::jet::kLocked || e.number() == dao::jet::kDiskFull || e.number() == dao::jet::kDiskIO
           || e.number() == dao::jet::kReadOnly;
}

// The engine's words for what stopped a write, as the program's other boxes give them.
QString erroreMotore(const dao::DaoError &e)
{
    return QStringLiteral("Errore numero %1 (%2).").arg(e.number()).arg(e.description().trimmed());
}

// What frees a write that `e` stopped: the files need nothing else, no backup in particular.
QString rimedio(const dao::DaoError &e)
{
    switch (e.number()) {
    case dao::jet::kLocked:
        return QStringLiteral("Un altro programma sta usando il file. Basta chiuderlo e aprire di nuovo la Lega");
    case dao::jet::kDiskFull:
        return QStringLiteral("Basta liberare spazio sul disco e aprire di nuovo la Lega");
    case dao::jet::kReadOnly:
        return QStringLiteral("Il file è di sola lettura. Basta renderlo scrivibile e aprire di nuovo la Lega");
    case dao::jet::kOutOfMemory:
        return QStringLiteral("Basta chiudere qualche altro programma e aprire di nuovo la Lega");
    default:
        return QStringLiteral("Controllare il disco e aprire di nuovo la Lega");
    }
}

// What the opening says when a lock, the disk or memory refused a read of its checks: the files
// are no more damaged than they were.
QString testoLetturaRifiutata(const dao::DaoError &e)
{
    return QStringLiteral("La Lega non è stata aperta: non è stato possibile leggere i suoi file. %1 %2.")
        .arg(erroreMotore(e), rimedio(e));
}

QString maiuscola(QString testo)
{
    if (!testo.isEmpty())
        testo[0] = testo[0].toUpper();
    return testo;
}

// A value of a row as a person reads it.
QString valore(const dao::Variant &v)
{
    switch (v.kind()) {
    case dao::Variant::Kind::Null:
        return QStringLiteral("nessun valore");
    case dao::Variant::Kind::Text:
        return QStringLiteral("«%1»").arg(v.toString());
    case dao::Variant::Kind::Binary:
        return QStringLiteral("dati binari");
    case dao::Variant::Kind::Boolean:
        return v.toBool() ? QStringLiteral("Sì") : QStringLiteral("No");
    case dao::Variant::Kind::Date: {
        const QDateTime quando = v.toDateTime();
        return quando.time() == QTime(0, 0) ? quando.date().toString(QStringLiteral("dd/MM/yyyy"))
                                            : quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return v.toString().replace(u'.', u',');
    }
}

// "la riga 3 delle squadre ha nome «Lupi», dove l'indice ha «Lupo»", for the first rows of
// `righe`, and how many more there are.
QString righeDiverse(const QList<dao::RowAgainstIndex> &righe)
{
    constexpr int kRigheDette = 3;
    QStringList dette;
    for (const dao::RowAgainstIndex &r : righe.mid(0, kRigheDette)) {
        const QString tabella = RigheDellaTabella(r.table);
        const QString campo = NomeDelCampo(r.table, r.field);
        dette << QStringLiteral("la riga %1 %2 ha %3%4, dove l'indice ha %5")
                     .arg(QString::number(r.row), tabella.isEmpty() ? QStringLiteral("di una tabella") : tabella,
                          campo.isEmpty() ? QString() : campo + u' ', valore(r.inTable), valore(r.inIndex));
    }
    if (righe.size() > kRigheDette)
        dette << QStringLiteral("altre %1 righe hanno valori diversi da quelli dell'indice")
                     .arg(righe.size() - kRigheDette);
    const QString ultima = dette.takeLast();
    return dette.isEmpty() ? ultima : dette.join(QStringLiteral("; ")) + QStringLiteral("; e ") + ultima;
}

// The indexes out of step of a file, as the boxes name them: by what they find, in a person's
// words, or unnamed.
class IndiciFuoriPasso
{
public:
    explicit IndiciFuoriPasso(const QList<dao::IndexOutOfStep> &indici)
        : m_uno(indici.size() == 1)
    {
        int senzaNome = 0;
        for (const dao::IndexOutOfStep &indice : indici) {
            const QString parole = CosaTrovaIndice(indice);
            if (parole.isEmpty())
                ++senzaNome;
            else if (!m_nominati.contains(parole))
                m_nominati << parole;
        }
        if (senzaNome == 1 && !m_nominati.isEmpty())
            m_altri = QStringLiteral("un altro indice");
        else if (senzaNome > 1)
            m_altri = QStringLiteral("altri %1 indici").arg(senzaNome);
    }

    bool uno() const { return m_uno; }
    // "l'indice delle formazioni per squadra", "gli indici delle formazioni per squadra e dei
    // giocatori di Serie A per nome", "un indice", "alcuni indici".
    QString soggetto() const
    {
        if (m_nominati.isEmpty())
            return m_uno ? QStringLiteral("un indice") : QStringLiteral("alcuni indici");
        if (m_uno)
            return QStringLiteral("l'indice ") + m_nominati.first();
        QStringList parti = m_nominati;
        if (!m_altri.isEmpty())
            parti << m_altri;
        const QString ultima = parti.takeLast();
        return QStringLiteral("gli indici ")
               + (parti.isEmpty() ? ultima : parti.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima);
    }
    QString nonCorrisponde() const
    {
        return m_uno ? QStringLiteral("non corrisponde più ai dati della sua tabella")
                     : QStringLiteral("non corrispondono più ai dati delle loro tabelle");
    }

private:
    bool m_uno;
    QStringList m_nominati;
    QString m_altri;
};

// The steps of one opening of the league's two files, on what the open league keeps.
class Apertura
{
public:
    explicit Apertura(LeagueDb &db)
        : m_db(db)
    {
    }

    bool carica(const QString &percorsoArchivio, const QString &percorsoLega);

private:
    struct DefinizioneTabella
    {
        QString nome;
        bool collegata = false;
        QString connect;
        QString sorgente;
    };
    // In the second pass (after the archive gained tables) every statement's failure is
    // passed over.
    void apriCollegaECaricaImpostazioni(bool secondoPassaggio);
    static QList<DefinizioneTabella> definizioniTabelle(dao::Database &db);
    static QList<DefinizioneTabella> collegamentiVoluti(const QList<DefinizioneTabella> &origine,
                                                        const QString &percorsoOrigine);
    static void aggiornaCollegamenti(dao::Database &db, const QList<DefinizioneTabella> &voluti, bool saltaErrori);
    bool copiaDiSicurezzaPrimaDellaConversione();
    // SQLite's quick check of both files, before the opening writes anything; and of a file no
    // record of a clean close vouches for, that SQLite holds every table and field its
    // definitions describe and, at the version of a new file, every table a new file has:
    // false, after telling the user which file is damaged and what it lacks, when either
    // fails. Then the indexes of text of such files, and the indexes SQLite lacks, are built
    // again. Such files at the version of a new file go into `daConfrontareDopo`.
    // A file rewritten at this opening (one of `riscritti`) is not said to be left as it was.
    bool fileIntegri(QList<dao::Database *> &daConfrontareDopo, const QStringList &riscritti);
    // The same checks on both files as they are, when the opening of either rewrites it before
    // any check (dao::RewrittenAtOpening: another text encoding, indexes of text in another
    // order): false, after telling the user, when either fails, and then neither file has
    // changed by a byte. The files their opening will rewrite go into `riscritti`.
    bool fileDaRiscrivereIntegri(QStringList &riscritti);
    // After the upgrade: each of `daConfrontare` has every table, field and index a new file
    // has (the indexes built here). False, after telling the user, when a table or a field is
    // missing, or the rows break an index built again.
    bool schemaDellaVersioneCompleto(const QList<dao::Database *> &daConfrontare);
    // A file the opening check found damaged: when all it found is indexes out of step with
    // rows that are whole, the user is offered their rebuilding from the rows, and true once
    // they are rebuilt and the file is whole. Else false, after telling the user, and the file
    // is as it was.
    bool indiciRicostruiti(dao::Database &db, const QString &percorso, bool lasciatoComEra);
    void avvisaFileDanneggiato(const QString &percorso, const QString &mancanze = {}, bool lasciatoComEra = true)
    {
        qvr::avvisaFileDanneggiato(m_db.ui(), percorso, mancanze, lasciatoComEra);
    }

    LeagueDb &m_db;
    // What of the open league the steps work on.
    const QString &m_percorsoArchivio = m_db.percorsoArchivioAperto();
    const QString &m_percorsoLega = m_db.percorsoLegaAperto();
    dao::Database &m_dbArchivio = m_db.archiveHandle();
    dao::Database &m_dbLega = m_db.leagueHandle();
    const CartellaDati &m_cartellaDati = m_db.cartellaDati();
    ui::Ui &m_ui = m_db.ui();
    ServiziApertura &m_servizi = m_db.servizi();
};

bool Apertura::carica(const QString &percorsoArchivio, const QString &percorsoLega)
{
    // The list's paths are relative to the data folder, and the layers above open files by
    // them too: the data folder becomes the current folder and stays so.
    // A failed opening ends with the normal pointer, whatever the caller set: it stops there.
    try {
        CambiaCartella(m_cartellaDati.percorso());
    } catch (const std::exception &) {
        MouseNormale(m_ui);
        return false;
    }
    m_db.iniziaApertura(percorsoArchivio, percorsoLega);

    if (m_db.ConversioneForzata && !copiaDiSicurezzaPrimaDellaConversione()) {
        MouseNormale(m_ui);
        return false;
    }

    QStringList riscritti;
    if (!fileDaRiscrivereIntegri(riscritti)) {
        MouseNormale(m_ui);
        return false;
    }

    double primaVersioneArchivio = 0;
    QList<dao::Database *> daConfrontareDopo;
    try {
        m_db.apriFileDellApertura();
        if (!fileIntegri(daConfrontareDopo, riscritti)) {
            MouseNormale(m_ui);
            m_db.ChiudiLega();
            return false;
        }
        apriCollegaECaricaImpostazioni(false);
        cArchivioA intestazione;
        LeggiArchivio(m_db, intestazione);
        primaVersioneArchivio = intestazione.Versione;
    } catch (const std::exception &errore) {
        MouseNormale(m_ui);
        const auto *erroreDao = dynamic_cast<const dao::DaoError *>(&errore);
        if (erroreDao && erroreDao->detail() == dao::JetDetail::OtherTextEncoding)
            m_ui.critical(erroreDao->description());
        else if (erroreDao && erroreDao->number() == dao::jet::kFileNotFound)
            m_ui.critical(QStringLiteral("Il file di Archivio di questa Lega non è stato trovato. Probabilmente è stato "
                                         "cancellato o spostato per errore. E' impossibile caricare questa Lega. Si "
                                         "puo' provare a recuperare un backup, tuttavia."));
        // A file damaged where even its opening reads: the one whose handle is not set.
        else if (erroreDao && (erroreDao->number() == dao::jet::kCannotOpen
                               || erroreDao->number() == dao::jet::kUnrecognizedFormat) && m_dbLega.isNothing())
            avvisaFileDanneggiato(m_dbArchivio.isNothing() ? m_percorsoArchivio : m_percorsoLega);
        else if (erroreDao && scritturaRifiutata(*erroreDao))
            m_ui.critical(QStringLiteral("La Lega non è stata aperta: non è stato possibile scrivere nei suoi file. %1 "
                                         "%2.")
                              .arg(erroreMotore(*erroreDao), rimedio(*erroreDao)));
        // The league stays closed: nothing opened so far is left holding the files.
        m_db.ChiudiLega();
        return false;
    }

    AggiornamentoAllApertura(m_db).esegui(primaVersioneArchivio, [this] { apriCollegaECaricaImpostazioni(true); });
    if (!schemaDellaVersioneCompleto(daConfrontareDopo)) {
        MouseNormale(m_ui);
        m_db.ChiudiLega();
        return false;
    }

    // Each refresh may fail on its own without keeping the other or the opening from ending.
    dao::onErrorResumeNext([&] { SincronizzaCacheNomeLega(m_db); });
    dao::onErrorResumeNext([&] { SincronizzaCacheFantasquadra(m_db); });
    return true;
}

void Apertura::apriCollegaECaricaImpostazioni(bool secondoPassaggio)
{
    const bool salta = secondoPassaggio;
    passo(salta, [&] { m_db.ApriDBArchivio(m_percorsoArchivio); });

    QList<DefinizioneTabella> archivio;
    QList<DefinizioneTabella> lega;
    passo(salta, [&] {
        archivio = definizioniTabelle(m_dbArchivio);
        lega = definizioniTabelle(m_dbLega);
    });
    const int massimo = 2 * int(archivio.size() + lega.size()) - 12;
    if (m_servizi.iniziaProgresso)
        m_servizi.iniziaProgresso(kDidascaliaCaricamento, massimo);

    // Each file links every table of the other: links that name anything else go, missing
    // ones are made, in one transaction, so the files change in one write and a failure
    // leaves the links as they were. (Unchanged links stay: an opening of a league whose
    // links are complete writes nothing.)
    const QList<DefinizioneTabella> vogliaArchivio = collegamentiVoluti(lega, m_percorsoLega);
    const QList<DefinizioneTabella> vogliaLega = collegamentiVoluti(archivio, m_percorsoArchivio);
    dao::Workspace ws = m_db.workspace();
    ws.BeginTrans();
    try {
        passo(salta, [&] { aggiornaCollegamenti(m_dbArchivio, vogliaArchivio, salta); });
        passo(salta, [&] { aggiornaCollegamenti(m_dbLega, vogliaLega, salta); });
        ws.CommitTrans();
    } catch (...) {
        dao::onErrorResumeNext([&] { ws.Rollback(); });
        throw;
    }

    // The bar moves once for every table definition that removing the old links and making
    // the new ones visits: both files, then the league's tables, then the archive's with the
    // links just made to the league's.
    const auto locali = [](const QList<DefinizioneTabella> &definizioni) {
        return int(std::count_if(definizioni.begin(), definizioni.end(), [](const DefinizioneTabella &d) { return !d.collegata; }));
    };
    const int visitate = int(archivio.size() + lega.size()) + locali(lega) + locali(archivio) + int(vogliaArchivio.size());
    for (int contatore = 1; contatore <= visitate; ++contatore) {
        // Once the count passes the bar's maximum the bar stays where it is.
        if (contatore <= massimo && m_servizi.valoreProgresso)
            m_servizi.valoreProgresso(contatore);
    }

    passo(salta, [&] { m_db.ApriDBLega(m_percorsoLega); });
    passo(salta, [&] { m_db.ApprossimaLega = GetParametroLega(m_db, ParametroLega::Approssima).toBool(); });
    if (m_servizi.CaricaCompetizionePredefinita)
        passo(salta, [&] { m_servizi.CaricaCompetizionePredefinita(); });

    if (m_servizi.terminaProgresso)
        m_servizi.terminaProgresso();
}

QList<Apertura::DefinizioneTabella> Apertura::definizioniTabelle(dao::Database &db)
{
    QList<DefinizioneTabella> definizioni;
    for (const dao::TableDef &tabella : db.TableDefs())
        definizioni.append({tabella.Name(), (tabella.Attributes() & dao::dbAttachedTable) != 0, tabella.Connect(),
                            tabella.SourceTableName()});
    return definizioni;
}

QList<Apertura::DefinizioneTabella> Apertura::collegamentiVoluti(const QList<DefinizioneTabella> &origine,
                                                                 const QString &percorsoOrigine)
{
    // The engine's own tables and the links of the other file are never linked.
    QList<DefinizioneTabella> voluti;
    for (const DefinizioneTabella &d : origine)
        if (!d.collegata && d.nome.left(4).toUpper() != QLatin1String("MSYS"))
            voluti.append({d.nome, true, QStringLiteral(";DATABASE=") + percorsoOrigine, d.nome});
    return voluti;
}

void Apertura::aggiornaCollegamenti(dao::Database &db, const QList<DefinizioneTabella> &voluti, bool saltaErrori)
{
    const auto uguale = [](const DefinizioneTabella &a, const DefinizioneTabella &b) {
        return a.nome.compare(b.nome, Qt::CaseInsensitive) == 0 && a.connect == b.connect && a.sorgente == b.sorgente;
    };
    dao::TableDefCollection tabelle = db.TableDefs();
    const QList<DefinizioneTabella> presenti = definizioniTabelle(db);
    QList<DefinizioneTabella> daFare = voluti;
    for (const DefinizioneTabella &d : presenti) {
        if (!d.collegata)
            continue;
        const auto it = std::find_if(daFare.begin(), daFare.end(), [&](const DefinizioneTabella &v) { return uguale(d, v); });
        if (it != daFare.end())
            daFare.erase(it); // already there as it should be
        else
            passo(saltaErrori, [&] { tabelle.Delete(d.nome); });
    }
    for (const DefinizioneTabella &v : daFare)
        passo(saltaErrori, [&] { tabelle.Append(db.CreateTableDef(v.nome, 0, v.sorgente, v.connect)); });
}

bool Apertura::fileDaRiscrivereIntegri(QStringList &riscritti)
{
    // Judged as they are, both before either is written: a league refused keeps both files.
    const QString archivio = m_cartellaDati.file(m_percorsoArchivio);
    const QString lega = m_cartellaDati.file(m_percorsoLega);
    const GiudizioCoppia giudizio = GiudicaCoppiaComEra(archivio, lega, m_db.ConversioneForzata);
    if (giudizio.letturaRifiutata) {
        m_ui.critical(testoLetturaRifiutata(*giudizio.letturaRifiutata));
        return false;
    }
    const auto percorso = [&](const QString &file) -> const QString & {
        return file == lega ? m_percorsoLega : m_percorsoArchivio;
    };
    if (!giudizio.rifiutato.isEmpty()) {
        avvisaFileDanneggiato(percorso(giudizio.rifiutato), giudizio.mancanze);
        return false;
    }
    for (const QString &file : giudizio.riscritti)
        riscritti << percorso(file);
    return true;
}

bool Apertura::fileIntegri(QList<dao::Database *> &daConfrontareDopo, const QStringList &riscritti)
{
    const std::pair<dao::Database *, const QString *> file[] = {{&m_dbArchivio, &m_percorsoArchivio},
                                                                {&m_dbLega, &m_percorsoLega}};
    m_db.setFileFidatiAllApertura(true);
    QList<dao::Database *> nonFidati;
    for (auto [db, percorso] : file) {
        bool verificaCompleta = false;
        QString rilievo;
        try {
            rilievo = db->OpeningCheck(&verificaCompleta);
        } catch (const dao::DaoError &e) {
            // Its next opening checks it again.
            if (!dao::IsRefusedRead(e))
                throw;
            m_db.setFileFidatiAllApertura(false);
            m_ui.critical(testoLetturaRifiutata(e));
            return false;
        }
        if (!rilievo.isEmpty() && !indiciRicostruiti(*db, *percorso, !riscritti.contains(*percorso))) {
            m_db.setFileFidatiAllApertura(false);
            return false;
        }
        if (verificaCompleta)
            nonFidati << db;
    }
    m_db.setFileFidatiAllApertura(nonFidati.isEmpty());
    for (auto [db, percorso] : file) {
        if (!nonFidati.contains(db))
            continue;
        // Another program (the shell, say) can drop a table, a column or an index of a file and
        // leave the file's definition of it, which every reader goes by. A table or a column
        // is gone with its rows: the file is the damaged file it is. An index is built again
        // below, with the indexes of text.
        const std::optional<double> versione = THIS_FILE::versione(*db, db == &m_dbLega);
        const bool versioneNuova = versione && *versione == schema::kVersioneNuoviFile;
        const QStringList mancanti = TabelleECampiMancanti(db->DefinedSchema(), db->StoredSchema(), db == &m_dbLega,
                                                           versioneNuova && !m_db.ConversioneForzata);
        if (!mancanti.isEmpty()) {
            db->MarkDamaged();
            avvisaFileDanneggiato(*percorso, DescriviMancanze(mancanti), !riscritti.contains(*percorso));
            return false;
        }
        if (versioneNuova)
            daConfrontareDopo << db;
    }
    // A file the check could not trust may come from another program, with its indexes of
    // text in that program's order: they are built again before anything reads them.
    const QString disordinato = m_db.workspace().RebuildUntrustedTextIndexes();
    if (!disordinato.isEmpty()) {
        const QString &percorso = disordinato == m_dbLega.Name() ? m_percorsoLega : m_percorsoArchivio;
        avvisaFileDanneggiato(percorso, {}, !riscritti.contains(percorso));
        return false;
    }
    for (auto [db, percorso] : file) {
        // A sound file made before the engine kept its own indexes gets them here; one that
        // another program is writing, or that cannot be written, goes without them this time.
        try {
            db->AddEngineIndexes(schema::IndiciMotore());
        } catch (const dao::DaoError &e) {
            qWarning("%s: %s", qPrintable(*percorso), qPrintable(e.description()));
        }
    }
    return true;
}

bool Apertura::indiciRicostruiti(dao::Database &db, const QString &percorso, bool lasciatoComEra)
{
    const QList<dao::IndexOutOfStep> indici = db.IndexesOutOfStep();
    if (indici.isEmpty()) {
        avvisaFileDanneggiato(percorso, {}, lasciatoComEra);
        return false;
    }
    QStringList nomi;
    for (const dao::IndexOutOfStep &indice : indici)
        nomi << indice.name;
    const THIS_FILE::IndiciFuoriPasso parole(indici);
    const QString file = EstraiNomeFile(percorso);
    const QList<dao::RowAgainstIndex> righe = db.RowsOutOfStep();
    // Where no other index bears a row out, the rebuild keeps the value of the row, which the
    // disk may be what changed: the person is told which it is, to put it right once open.
    const QString valori =
        righe.isEmpty()
            ? QStringLiteral(", che sono integri.")
            : QStringLiteral(". Nei dati %1. %2 i valori dei dati, che si potranno correggere una volta aperta la "
                             "Lega.")
                  .arg(THIS_FILE::righeDiverse(righe),
                       parole.uno() ? QStringLiteral("Ricostruito dai dati, l'indice terrà")
                                    : QStringLiteral("Ricostruiti dai dati, gli indici terranno"));
    if (m_ui.message({QStringLiteral("Il file %1 di questa Lega è danneggiato: %2 %3%4 %5 dai dati? Se si risponde "
                                     "No, la Lega non viene aperta.")
                          .arg(file, parole.soggetto(), parole.nonCorrisponde(), valori,
                               parole.uno() ? QStringLiteral("Ricostruire ora l'indice")
                                            : QStringLiteral("Ricostruire ora gli indici")),
                      ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question})
        != ui::Answer::Yes) {
        avvisaFileDanneggiato(percorso, parole.soggetto() + u' ' + parole.nonCorrisponde(), lasciatoComEra);
        return false;
    }
    QString rimasto;
    try {
        rimasto = db.RebuildIndexes(nomi);
    } catch (const dao::DaoError &e) {
        qWarning("%s: indexes not rebuilt: %s", qPrintable(percorso), qPrintable(e.description()));
        // A page the rebuild found damaged: the engine has recorded it, and no rebuild of
        // indexes mends it.
        if (e.number() == dao::jet::kCannotOpen && !e.detail()) {
            avvisaFileDanneggiato(percorso, {}, lasciatoComEra);
            return false;
        }
        // A lock, a full disk, an I/O error: the file is as it was, its damage still recorded,
        // and the question comes again at its next opening.
        m_ui.critical(
            QStringLiteral("%1 del file %2 non %3: %4 La Lega non è stata aperta e il file è stato lasciato "
                           "com'era. %5: la ricostruzione verrà proposta di nuovo.")
                .arg(THIS_FILE::maiuscola(parole.soggetto()), file,
                     parole.uno() ? QStringLiteral("è stato ricostruito") : QStringLiteral("sono stati ricostruiti"),
                     THIS_FILE::erroreMotore(e), THIS_FILE::rimedio(e)));
        return false;
    }
    if (!rimasto.isEmpty()) {
        qWarning("%s: indexes not rebuilt: %s", qPrintable(percorso), qPrintable(rimasto));
        avvisaFileDanneggiato(percorso, parole.soggetto() + u' ' + parole.nonCorrisponde(), lasciatoComEra);
        return false;
    }
    m_ui.message(
        {QStringLiteral("%1 del file %2 %3 dai dati: il file è di nuovo integro.")
             .arg(THIS_FILE::maiuscola(parole.soggetto()), file,
                  parole.uno() ? QStringLiteral("è stato ricostruito") : QStringLiteral("sono stati ricostruiti")),
         ui::appTitle(), ui::Buttons::Ok, ui::Icon::Information});
    return true;
}

bool Apertura::schemaDellaVersioneCompleto(const QList<dao::Database *> &daConfrontare)
{
    // After the upgrade steps and the repairs of every load, a file of the version of a new
    // file holds what a new file holds: what those add when it is missing is there by now.
    // (A file of another version keeps what its steps leave: objects of its own under the
    // names of later tables included.)
    for (dao::Database *db : daConfrontare) {
        const bool lega = db == &m_dbLega;
        const QString &percorso = lega ? m_percorsoLega : m_percorsoArchivio;
        const SchemaMancante mancante =
            SchemaMancanteDi(lega ? schema::NewLeagueFileTables() : schema::NewArchiveTables(), db->StoredSchema());
        if (!mancante.tabelleECampi().isEmpty()) {
            db->MarkDamaged();
            avvisaFileDanneggiato(percorso, DescriviMancanze(mancante.tabelleECampi()), false);
            return false;
        }
        if (mancante.indici.isEmpty())
            continue;
        dao::Workspace ws = m_db.workspace();
        try {
            ws.BeginTrans();
            for (const auto &[tabella, indice] : mancante.indici)
                aggiornamento::aggiungiIndice(*db, tabella, indice);
            ws.CommitTrans();
        } catch (const dao::DaoError &e) {
            dao::onErrorResumeNext([&] { ws.Rollback(); });
            if (righeControIndice(e)) {
                db->MarkDamaged();
                avvisaFileDanneggiato(percorso, {}, false);
                return false;
            }
            // Busy, full, or a folder that cannot be written: the file goes without them this
            // time, and its next opening tries again.
            qWarning("%s: indexes not built again: %s", qPrintable(percorso), qPrintable(e.description()));
        }
    }
    return true;
}

bool Apertura::copiaDiSicurezzaPrimaDellaConversione()
{
    // A forced conversion rewrites settings the user may have changed: each file is first
    // copied beside itself, under a name no list of leagues or archives shows and no earlier
    // copy holds.
    for (const QString &percorso : {m_percorsoLega, m_percorsoArchivio}) {
        const QString file = m_cartellaDati.file(percorso);
        if (!QFileInfo(file).isFile())
            continue; // the opening reports a missing file itself
        QString copia = file + QStringLiteral(".bak");
        for (int n = 2; QFileInfo::exists(copia); ++n)
            copia = file + QStringLiteral(".bak") + QString::number(n);
        if (!QFile::copy(file, copia)) {
            m_ui.critical(QStringLiteral("Non è stato possibile fare una copia di sicurezza dei file della lega prima "
                                         "della conversione forzata: la lega non è stata aperta e i suoi file non sono "
                                         "stati modificati."));
            return false;
        }
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

bool CaricaLega(LeagueDb &db, const QString &percorsoArchivio, const QString &percorsoLega)
{
    return THIS_FILE::Apertura(db).carica(percorsoArchivio, percorsoLega);
}

void avvisaFileDanneggiato(ui::Ui &ui, const QString &percorso, const QString &mancanze, bool lasciatoComEra)
{
    ui.critical(QStringLiteral("Il file %1 di questa Lega è danneggiato%2. La Lega non è stata aperta%3. Si puo' "
                               "provare a recuperare un backup.")
                    .arg(EstraiNomeFile(percorso), mancanze.isEmpty() ? QString() : QStringLiteral(": ") + mancanze,
                         lasciatoComEra ? QStringLiteral(" e il file è stato lasciato com'era") : QString()));
}

} // namespace qvr
