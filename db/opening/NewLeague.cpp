// Both files of a new league are built and filled under temporary names beside their targets
// and take their names only when complete, so a creation that fails leaves DATA as it was, and
// an existing league file is replaced only when the caller says the user asked for it.
#include "db/opening/NewLeague.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cLega.h"
#include "db/schema/ArchiveSchema.h"
#include "db/schema/LeagueSchema.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/LeagueColumns.h"
#include "platform/fs/FileNames.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace qvr {

namespace {
namespace THIS_FILE {

using Riga = QList<QPair<QString, dao::Variant>>;

// A column the table lacks, or whose value it refuses, fails naming the column.
void aggiungi(dao::Recordset &rs, const Riga &riga)
{
    // The caller opens and closes the recordset. Values go into the new record's buffer, and
    // nothing reaches the table until Update, so a column that throws leaves no half-filled row.
    rs.AddNew();
    for (const auto &[campo, valore] : riga) {
        try {
            rs[campo].SetValue(valore);
        } catch (const dao::DaoError &e) {
            // The number is kept and only the text is extended. CreaNuovaLega logs this
            // description, so the column name ends up in the log line.
            throw dao::DaoError(e.number(), QStringLiteral("column ") + campo + QStringLiteral(": ") + e.description());
        }
    }
    // This sits outside the per-column try because an error raised here concerns the row as a
    // whole, and it goes up with no column name added.
    rs.Update();
}

// The file will be complete under this name, hidden from every list of leagues or archives.
QString temporaneoAccanto(const QString &cartella, const QString &nome)
{
    // Draws names until one is free in the folder. The random number is written as eight hex
    // digits padded with zeros: for nome "X" and a draw of 42 the candidate is
    // ".X.0000002a.nuova".
    for (;;) {
        const QString candidato = QStringLiteral(".%1.%2.nuova").arg(nome).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                              QLatin1Char('0'));
        // The file goes in the same folder as its target, so that giving it the final name later
        // is a rename within one directory and not a copy across volumes.
        if (!fs::findEntry(cartella, candidato))
            return cartella + u'/' + candidato;
    }
}

// Runs inside the transaction that costruisci opens, so these tables are filled together or the
// file is discarded. Each recordset is closed before the next table is opened.
void scriviRigheArchivio(dao::Database &db)
{
    dao::Recordset archivio = db.OpenRecordset(QStringLiteral("Archivio"), dao::dbOpenTable);
    // The table's single row. Columns are set by name, so their order here is free, but a name
    // must match the schema or the creation of the whole league fails.
    aggiungi(archivio, {{QStringLiteral("NomeQuot1"), QStringLiteral("Gazzetta dello Sport")},
                        {QStringLiteral("NomeQuot2"), QStringLiteral("Corriere dello Sport")},
                        {QStringLiteral("NomeQuot3"), QStringLiteral("Tuttosport")},
                        {QStringLiteral("Versione"), 8.0},
                        {QStringLiteral("NumeroQuot1"), 1},
                        {QStringLiteral("NumeroQuot2"), 2},
                        {QStringLiteral("NumeroQuot3"), 3},
                        {QStringLiteral("NomeSpeciale"), dao::Variant()},
                        {QStringLiteral("ImportaA"), true},
                        {QStringLiteral("ImportaB"), false},
                        {QStringLiteral("ImportaC"), false}});
    archivio.Close();

    dao::Recordset serie = db.OpenRecordset(QStringLiteral("SerieQuotidiani"), dao::dbOpenTable);
    aggiungi(serie, {{QStringLiteral("Q1"), QStringLiteral("Gazzetta dello Sport")},
                     {QStringLiteral("Q2"), QStringLiteral("Corriere dello Sport")},
                     {QStringLiteral("Q3"), QStringLiteral("Tuttosport")},
                     {QStringLiteral("Q4"), QStringLiteral("KRV (Repubblica)")}});
    serie.Close();

    dao::Recordset giornate = db.OpenRecordset(QStringLiteral("GiornataDiA"), dao::dbOpenTable);
    // Rounds are numbered 1 to 34, and each starts as not played.
    for (int giornata = 1; giornata <= 34; ++giornata)
        aggiungi(giornate, {{QStringLiteral("Giornata"), giornata}, {QStringLiteral("Giocata"), false}});
    giornate.Close();

    // The first three hold the players who left Serie A.
    dao::Recordset squadre = db.OpenRecordset(QStringLiteral("SquadraDiA"), dao::dbOpenTable);
    // The names are plain ASCII, so fromLatin1 reads them unchanged. The rows are added in this
    // order, with the three special teams before the two ordinary ones.
    for (const char *nome : {"{SERIE ESTERA}", "{SERIE MINORE}", "{ELIMINATA}", "Squadra 1", "Squadra 2"})
        aggiungi(squadre, {{QStringLiteral("Nome"), QString::fromLatin1(nome)},
                           {QStringLiteral("TipoMaglia"), 1},
                           {QStringLiteral("TipoCalzettone"), 1},
                           {QStringLiteral("TipoPantaloncino"), 1}});
    squadre.Close();
}

// Turns the settings object into a row by walking ColonneLega(), so a setting added to that list
// is written here with no change to this function. The new column must then exist in the Lega
// table too, or aggiungi throws.
Riga rigaLega(const cLega &l)
{
    // Every setting but IDLega, which stays 0 until the first opening draws one.
    Riga riga;
    for (const ColonnaLega &colonna : ColonneLega()) {
        if (qstrcmp(colonna.nome, "IDLega") == 0)
            continue;
        // colonna.membro is a variant of pointers to members, one alternative for each type of
        // field. std::visit picks the one held, l.*membro reads that field from this league, and
        // comeVariant converts it for the record layer.
        const dao::Variant valore =
            std::visit([&](auto membro) { return campi::comeVariant(l.*membro); }, colonna.membro);
        riga.append({QString::fromLatin1(colonna.nome), valore});
    }
    return riga;
}

// Fills a new league file within costruisci's transaction. Of its rows, only those of Lega and
// Fantasquadra depend on the arguments; the others are fixed lists, the same in every new league.
void scriviRigheLega(dao::Database &db, const cLega &lega, const QList<cFantasquadra> &squadre)
{
    dao::Recordset rsLega = db.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    aggiungi(rsLega, rigaLega(lega));
    rsLega.Close();

    // The formations in this order, so that their identifiers agree in every league file.
    static const int moduli[16][3] = {{3, 2, 5}, {3, 3, 4}, {3, 4, 3}, {3, 5, 2}, {3, 6, 1}, {4, 1, 5},
                                      {4, 2, 4}, {4, 3, 3}, {4, 4, 2}, {4, 5, 1}, {5, 2, 3}, {5, 3, 2},
                                      {5, 4, 1}, {6, 1, 3}, {6, 2, 2}, {6, 3, 1}};
    dao::Recordset modulo = db.OpenRecordset(QStringLiteral("Modulo"), dao::dbOpenTable);
    // No identifier is written, so the order of insertion is what decides it: add or move a
    // formation and the later ones shift. In each triple the three numbers add up to 10, as in
    // 3+2+5 or 6+3+1.
    for (const auto &m : moduli)
        aggiungi(modulo, {{QStringLiteral("NumDife"), m[0]}, {QStringLiteral("NumCent"), m[1]}, {QStringLiteral("NumAtta"), m[2]}});
    modulo.Close();

    static const char *const tipiIncontro[] = {
        "Incontro normale con fattore campo", "Squadra in riposo", "Giornata di GranPremio",
        "Incontro normale in campo neutro", "Andata di eliminazione diretta", "Ritorno di eliminazione diretta",
        "Partita secca ad eliminazione diretta", "Partita secca ad elim. dir. con fattore campo"};
    dao::Recordset tipo = db.OpenRecordset(QStringLiteral("TipoIncontro"), dao::dbOpenTable);
    // Here the identifier is explicit and follows the position: the first text gets 1, the last
    // gets 8. The bound is the length of the array, so a new text needs both changed, and belongs
    // at the end to keep the existing numbers.
    for (int i = 0; i < 8; ++i)
        aggiungi(tipo, {{QStringLiteral("ID"), i + 1}, {QStringLiteral("Desc"), QString::fromUtf8(tipiIncontro[i])}});
    tipo.Close();

    static const char *const tipiClassifica[] = {"Punti",
                                                 "Punti negli scontri diretti",
                                                 "Differenza reti",
                                                 "Differenza reti scontri diretti",
                                                 "Differenza reti scontri diretti (x2 fuori casa)",
                                                 "Media parziali squadra",
                                                 "Media totali squadra",
                                                 "Somma parziali squadra",
                                                 "Somma totali squadra",
                                                 "Gol fatti",
                                                 "Giornata di ingresso in competizione",
                                                 "Gol fatti (x2 fuori casa)",
                                                 "Sorteggio",
                                                 "Gol fatti negli scontri diretti",
                                                 "Gol fatti negli scontri diretti (x2 fuori casa)",
                                                 "Media Inglese"};
    dao::Recordset classifica = db.OpenRecordset(QStringLiteral("TipoClassifica"), dao::dbOpenTable);
    // The same scheme with sixteen entries: "Punti" is 1, "Sorteggio" 13 and "Media Inglese" 16.
    // Reordering the texts would change the meaning of the codes.
    for (int i = 0; i < 16; ++i)
        aggiungi(classifica,
                 {{QStringLiteral("Codice"), i + 1}, {QStringLiteral("Descrizione"), QString::fromUtf8(tipiClassifica[i])}});
    classifica.Close();

    // Only the name and the president come from the caller; the rest is a new team's.
    dao::Recordset fantasquadra = db.OpenRecordset(QStringLiteral("Fantasquadra"), dao::dbOpenTable);
    // Teams are numbered from 1 in the order of the caller's list. An empty list adds no rows and
    // is not an error.
    for (int i = 0; i < squadre.size(); ++i)
        aggiungi(fantasquadra, {{QStringLiteral("Nome"), squadre[i].Nome},
                                {QStringLiteral("Presidente"), squadre[i].Presidente},
                                {QStringLiteral("NumeroSquadra"), i + 1},
                                {QStringLiteral("Codice"), dao::Variant()},
                                {QStringLiteral("Password"), dao::Variant()},
                                {QStringLiteral("EMail"), dao::Variant()},
                                {QStringLiteral("Telef1"), dao::Variant()},
                                {QStringLiteral("Telef2"), dao::Variant()},
                                {QStringLiteral("Telef3"), dao::Variant()},
                                {QStringLiteral("ColoreMaglia1"), 0},
                                {QStringLiteral("ColoreMaglia2"), 0},
                                {QStringLiteral("ColoreMaglia3"), 0},
                                {QStringLiteral("ColorePantaloncino1"), 0},
                                {QStringLiteral("ColorePantaloncino2"), 0},
                                {QStringLiteral("ColoreCalzettone1"), 0},
                                {QStringLiteral("ColoreCalzettone2"), 0},
                                {QStringLiteral("TipoMaglia"), 1},
                                {QStringLiteral("TipoPantaloncino"), 1},
                                {QStringLiteral("TipoCalzettone"), 1},
                                {QStringLiteral("CreditiBonus"), 0},
                                {QStringLiteral("OperazioniP"), 0},
                                {QStringLiteral("OperazioniDCA"), 0},
                                {QStringLiteral("PresGioc"), false},
                                {QStringLiteral("IDDivisione"), 0}});
    fantasquadra.Close();

    static const char *const categorie[] = {"[Nessuna]",  "Rose",      "Risultati",     "Regolamenti",
                                            "Formazioni", "Classifiche", "Calendari",   "Registri voti",
                                            "Email",      "Immagini",  "Personale"};
    dao::Recordset categoria = db.OpenRecordset(QStringLiteral("DocCategoria"), dao::dbOpenTable);
    // Default is true for ten of the eleven categories and false for "Personale", which is
    // recognised by its text, so renaming it in the list means renaming it in the comparison as
    // well.
    for (const char *nome : categorie)
        aggiungi(categoria, {{QStringLiteral("Categoria"), QString::fromLatin1(nome)},
                             {QStringLiteral("Default"), qstrcmp(nome, "Personale") != 0}});
    categoria.Close();
}

// Builds a file with `crea` under a temporary name and fills it in one transaction.
// Returns the temporary path; throws on any failure, leaving nothing behind.
template <class Crea, class Riempi>
QString costruisci(const QString &cartella, const QString &nome, Crea &&crea, Riempi &&riempi)
{
    // Worked out before the try, since until crea has run there is no file to remove.
    const QString temporaneo = temporaneoAccanto(cartella, nome);
    QString errore;
    if (!crea(temporaneo, errore))
        throw dao::DaoError(0, errore);
    try {
        // Declared inside the try so that it is destroyed before the handler removes the file, and
        // before the path is returned to a caller that will rename it.
        FileSeparato file(temporaneo);
        file.workspace().BeginTrans();
        riempi(file.db());
        // Reached only when riempi has returned normally; an exception from any row skips the
        // commit.
        file.workspace().CommitTrans();
    } catch (...) {
        QFile::remove(temporaneo);
        // Rethrows the same object, so its real type survives and CreaNuovaLega can still
        // recognise a DaoError and log its description.
        throw;
    }
    // From here the file belongs to the caller, which must rename it or remove it.
    return temporaneo;
}

} // namespace THIS_FILE
} // namespace

// Returns true once both files are in place. On false the user has already been shown a message,
// so the caller need not add one.
bool CreaNuovaLega(LeagueDb &db, const QString &fileLega, const QString &fileArchivio, const cLega &lega,
                   const QList<cFantasquadra> &squadre, bool sostituisciEsistente)
{
    const QString data = db.cartellaDati().file(nomi::CartellaLeghe);
    const QString nomeLega = NomeFileNudo(fileLega);
    const QString nomeArchivio = NomeFileNudo(fileArchivio);
    // These three say what a failure has to clean up, and an empty string means nothing to remove.
    // They are declared outside the try so that the handler can read them.
    QString legaTemporanea;
    QString archivioTemporaneo;
    QString archivioCreato;
    try {
        // The tests run left to right, so the folder is not created when either name is empty.
        // mkpath also succeeds when the folder already exists.
        if (nomeLega.isEmpty() || nomeArchivio.isEmpty() || !QDir().mkpath(data))
            throw dao::jetError(dao::jet::kFileNotFound, fileLega);
        // Holds the entry's name as found in the folder. That name, not the requested one, is used
        // in the message and as the destination when replacing.
        const std::optional<QString> legaEsistente = fs::findEntry(data, nomeLega);
        if (legaEsistente && !sostituisciEsistente) {
            // Refused before anything is built, so there are no temporary files to clear on this
            // path.
            db.ui().critical(QStringLiteral("Esiste già una lega nel file ") + *legaEsistente
                             + QStringLiteral(": la nuova lega non è stata creata."));
            return false;
        }
        // The archive is made only when no league uses one of that name yet; an existing
        // one is shared as it is.
        if (!fs::findEntry(data, nomeArchivio)) {
            // When an archive is already there this is skipped and archivioTemporaneo stays empty,
            // which also skips the rename below and keeps the shared archive out of the clean-up.
            archivioTemporaneo = THIS_FILE::costruisci(
                data, nomeArchivio, [&](const QString &p, QString &e) { return CreaArchivioA(db.engine(), p, e); },
                [&](dao::Database &file) { THIS_FILE::scriviRigheArchivio(file); });
        }
        // Both files are built before either is renamed, so an error while filling them, the
        // longest part, is met while the final names are still untouched.
        legaTemporanea = THIS_FILE::costruisci(
            data, nomeLega, [&](const QString &p, QString &e) { return CreaArchivioLega(db.engine(), p, e); },
            [&](dao::Database &file) { THIS_FILE::scriviRigheLega(file, lega, squadre); });

        if (!archivioTemporaneo.isEmpty()) {
            const QString destinazione = data + u'/' + nomeArchivio;
            if (!QFile::rename(archivioTemporaneo, destinazione))
                throw dao::jetError(dao::jet::kDatabaseExists);
            // The file now has its final name, so the record of it moves from one variable to the
            // other. If the league's rename then fails, the handler removes this new archive too.
            archivioTemporaneo.clear();
            archivioCreato = destinazione;
        }
        const QString destinazione = data + u'/' + (legaEsistente ? *legaEsistente : nomeLega);
        // The old league file, when the user chose to replace it, goes in the same step in
        // which the new one takes its place.
        const bool messa = legaEsistente
            ? std::rename(QFile::encodeName(legaTemporanea).constData(), QFile::encodeName(destinazione).constData()) == 0
            : QFile::rename(legaTemporanea, destinazione);
        // std::rename takes the place of an existing file on POSIX systems, while QFile::rename
        // refuses to. A league thought to be new therefore does not overwrite a file that appeared
        // after the check above.
        if (!messa)
            throw dao::jetError(dao::jet::kDatabaseExists);
        db.PreparaCartellaDownload(lega.AnnoArchivio);
        return true;
    } catch (const std::exception &e) {
        // The box says what a user can mend; the log says what failed, as a column a new
        // file's row names and its table lacks.
        const auto *errore = dynamic_cast<const dao::DaoError *>(&e);
        // The text is passed as an argument to "%s", so a percent sign in an error description is
        // not read as a format.
        qWarning("The new league's files were not made: %s", errore ? qPrintable(errore->description()) : e.what());
        // What is set depends on how far the work got. If filling the league fails after a new
        // archive was built, only archivioTemporaneo is set, because costruisci has removed its
        // own file; if the league's rename fails, legaTemporanea is set, and archivioCreato when
        // the archive was new.
        for (const QString &resto : {legaTemporanea, archivioTemporaneo, archivioCreato})
            if (!resto.isEmpty())
                QFile::remove(resto);
        db.ui().critical(QStringLiteral("Non è stato possibile generare i file della nuova lega, probabilmente per "
                                        "mancanza di spazio su disco sufficiente."));
        return false;
    }
}

} // namespace qvr
