/*
 * Turns the rows of the two column lists into table columns and adds those a file lacks. colonneDi
 * converts and orders the rows, a Scelta picks among them by arrivo, colonneMancanti removes those
 * already in the table, and aggiungiColonne makes the change and fills the stored rows. The
 * versioned steps pick one exact version, whereas AggiungiColonneMancanti picks everything due at
 * the file's stored version. The converted lists are built once and shared.
 */
#include "db/opening/upgrade/UpgradeColumns.h"

#include "db/core/LeagueDb.h"
#include "db/opening/upgrade/UpgradeAtLoad.h"
#include "db/schema/ColumnListTable.h"
#include "db/settings/CompetitionColumns.h"
#include "db/settings/LeagueColumns.h"
#include "db/settings/LeagueSettingByIndex.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

template <class Colonna>
QList<aggiornamento::ColonnaDellaLista> colonneDellaLista(const QString &tabella, std::span<const Colonna> righe)
{
    QList<aggiornamento::ColonnaDellaLista> risultato;
    for (const Colonna &riga : righe)
        risultato << aggiornamento::ColonnaDellaLista{
            tabella,
            aggiornamento::campoDalLayout(
                schema::campoDellaLista(colonne::nomeInTabella(riga), colonne::tipoDellaColonna(riga), riga.posto)),
            riga.posto};
    // Columns are later added in this order, so they are sorted by their place in the table and
    // not left in list order. The sort is stable: rows with the same position keep the order of
    // the list.
    std::stable_sort(risultato.begin(), risultato.end(),
                     [](const auto &a, const auto &b) { return a.posto.posizione < b.posto.posizione; });
    return risultato;
}

// The names of the table's fields, upper-cased; nothing when the table is not there or its
// fields cannot be read (as aggiornamento::haCampo, which then adds nothing).
std::optional<QSet<QString>> campiDellaTabella(dao::Database &db, const QString &tabella)
{
    if (!aggiornamento::esisteTabella(db, tabella))
        return std::nullopt;
    // Filled only after the whole loop has succeeded. A set read halfway would make existing
    // columns look missing, while an empty optional makes colonneMancanti return nothing.
    std::optional<QSet<QString>> nomi;
    dao::onErrorResumeNext([&] {
        QSet<QString> letti;
        for (const dao::Field &campo : db.TableDefs()[tabella].Fields())
            letti.insert(campo.Name().toUpper());
        nomi = letti;
    });
    return nomi;
}

// The league file's stored version; nothing when it holds none or cannot be read.
std::optional<double> versioneSalvata(LeagueDb &db)
{
    // Null and a read error both end as no value. This is stricter than versioneLegaSoddisfa,
    // where an unreadable version passes the test.
    try {
        const ValoreVariant versione = GetParametroLega(db, ParametroLega::Versione);
        if (!versione.isNull())
            return versione.toDouble();
    } catch (const dao::DaoError &) {
    }
    return std::nullopt;
}

} // namespace THIS_FILE
} // namespace

namespace aggiornamento {

QList<ColonnaDellaLista> colonneDi(std::span<const ColonnaLega> righe)
{
    return THIS_FILE::colonneDellaLista(QStringLiteral("Lega"), righe);
}

QList<ColonnaDellaLista> colonneDi(std::span<const ColonnaCompetizione> righe)
{
    return THIS_FILE::colonneDellaLista(QStringLiteral("Competizione"), righe);
}

const QList<ColonnaDellaLista> &colonneLega()
{
    // Built at the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<ColonnaDellaLista> colonne = colonneDi(ColonneLega());
    return colonne;
}

const QList<ColonnaDellaLista> &colonneCompetizione()
{
    static const QList<ColonnaDellaLista> colonne = colonneDi(ColonneCompetizione());
    return colonne;
}

Scelta dellaVersione(int versione)
{
    // Exact match, not a minimum: dellaVersione(5) leaves out columns whose arrivo is 4 or 6. The
    // number is captured by value, so the function can outlive this call.
    return [versione](const PostoColonna &posto) { return posto.arrivo == versione; };
}

QList<ColonnaDellaLista> colonneMancanti(dao::Database &db, const QList<ColonnaDellaLista> &colonne,
                                         const Scelta &scelta)
{
    if (colonne.isEmpty())
        return {};
    // Only the first row's table is looked up, so a list mixing two tables would be checked
    // against the wrong fields.
    const std::optional<QSet<QString>> presenti = THIS_FILE::campiDellaTabella(db, colonne.first().tabella);
    if (!presenti)
        return {};
    QList<ColonnaDellaLista> mancanti;
    for (const ColonnaDellaLista &colonna : colonne)
        if (scelta(colonna.posto) && !presenti->contains(colonna.campo.nome.toUpper()))
            mancanti << colonna;
    return mancanti;
}

QString valorePerLeRigheSalvate(const ColonnaDellaLista &colonna)
{
    // An empty string means there is nothing to write. The pointer is read without a null test, so
    // each row must hold a string, even an empty one.
    if (!*colonna.posto.righeSalvate)
        return {};
    // The value goes in as SQL text, so a text value must bring its own quotes. For table Lega,
    // column X and value 0 the result is UPDATE Lega SET X=0; with no WHERE, as every row there
    // predates the column.
    return QStringLiteral("UPDATE %1 SET %2=%3;")
        .arg(colonna.tabella, colonna.campo.nome, QString::fromLatin1(colonna.posto.righeSalvate));
}

QStringList aggiungiColonne(dao::Database &db, const QList<ColonnaDellaLista> &colonne, const Scelta &scelta, Modo modo)
{
    const QList<ColonnaDellaLista> mancanti = colonneMancanti(db, colonne, scelta);
    if (mancanti.isEmpty())
        return {};
    const QString &tabella = mancanti.first().tabella;
    const auto valori = [&](const ColonnaDellaLista &colonna) {
        const QString istruzione = valorePerLeRigheSalvate(colonna);
        if (!istruzione.isEmpty())
            eseguiAzione(db, istruzione);
    };
    QStringList aggiunte;
    if (modo == Modo::InUnaVolta) {
        QList<Campo> campi;
        for (const ColonnaDellaLista &colonna : mancanti)
            campi << colonna.campo;
        // Only the names reported as added get their value; a column that was not added keeps what
        // its rows hold.
        aggiunte = aggiungiCampi(db, tabella, campi);
        for (const ColonnaDellaLista &colonna : mancanti)
            if (aggiunte.contains(colonna.campo.nome))
                valori(colonna);
    } else {
        for (const ColonnaDellaLista &colonna : mancanti) {
            // The value follows its column at once, and a column that was not added is skipped
            // together with its update.
            if (!aggiungiCampo(db, tabella, colonna.campo))
                continue;
            aggiunte << colonna.campo.nome;
            valori(colonna);
        }
    }
    return aggiunte;
}

const ColonnaDellaLista &colonnaDellaLista(const QList<ColonnaDellaLista> &colonne, const char *nome)
{
    // This comparison respects letter case, unlike colonneMancanti. An unknown name throws, and
    // inside an upgrade step that undoes the whole step.
    for (const ColonnaDellaLista &colonna : colonne)
        if (colonna.campo.nome == QLatin1String(nome))
            return colonna;
    throw dao::DaoError(dao::jet::kItemNotFound, QString::fromLatin1(nome));
}

} // namespace aggiornamento

void AggiungiColonneMancanti(LeagueDb &db)
{
    AggiungiColonneMancanti(db, aggiornamento::colonneLega(), aggiornamento::colonneCompetizione());
}

void AggiungiColonneMancanti(LeagueDb &db, const QList<aggiornamento::ColonnaDellaLista> &lega,
                             const QList<aggiornamento::ColonnaDellaLista> &competizione)
{
    const std::optional<double> versione = THIS_FILE::versioneSalvata(db);
    // With a stored version of 6, columns with arrivo 0, 5 and 6 are due and one with 7 is not.
    // Without a version only 0 is due, and a negative arrivo is never picked here.
    const aggiornamento::Scelta dovute = [versione](const PostoColonna &posto) {
        return posto.arrivo == 0 || (posto.arrivo > 0 && versione && *versione >= posto.arrivo);
    };
    dao::Database &file = db.leagueHandle();
    // A file that lacks nothing is not written: the test reads only.
    if (aggiornamento::colonneMancanti(file, lega, dovute).isEmpty()
        && aggiornamento::colonneMancanti(file, competizione, dovute).isEmpty())
        return;
    // Both tables share one step, so a failure on Competizione also takes back the columns just
    // added to Lega.
    eseguiPassoAggiornamento(db, QStringLiteral("delle tabelle Lega e Competizione"), [&] {
        aggiornamento::aggiungiColonne(file, lega, dovute, aggiornamento::Modo::InUnaVolta);
        aggiornamento::aggiungiColonne(file, competizione, dovute, aggiornamento::Modo::InUnaVolta);
    });
}

} // namespace qvr
