#pragma once
// The kinds of statement the upgrade steps at load are made of, on one open database.
//
// Each step may meet a file where part of what it adds is there already (a forced
// conversion, an older program's partial work) or part of what it removes is gone. Such a
// statement does nothing, as the steps are meant to run again on any file: the presence
// tests are made before each statement. Every other failure raises DaoError, so that the
// step that runs it is undone as a whole (UpgradeAtLoad).
#include "db/schema/TableLayout.h"
#include "platform/dao/Dao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace qvr::aggiornamento {

// A field to add. Properties left empty keep the engine's defaults for a new field; a
// field made with `campoCompleto` also gets an empty validation rule and text.
struct Campo
{
    QString nome;
    int tipo = 0;
    std::optional<int> dimensione;
    std::optional<int> attributi;
    std::optional<QString> predefinito;
    std::optional<int> posizione;
    std::optional<bool> richiesto;
    std::optional<bool> zeroLength;
    bool validazioneVuota = false;
};

// Only a name and a type (and a size when given).
Campo campoSemplice(const char *nome, int tipo, std::optional<int> dimensione = std::nullopt);
// Every property, as the builders of a new file set them. An empty `predefinito` is no
// default value.
Campo campoCompleto(const char *nome, int tipo, int dimensione, int attributi, const char *predefinito,
                    int posizione, bool richiesto = false);
// The same with the zero-length permission set.
Campo conZeroLength(Campo campo, bool permesso);
// The field `nome` of a table as a new file has it, every property included.
Campo campoDi(const schema::TableLayout &tabella, const QString &nome);
// A new file's field, every property included.
Campo campoDalLayout(const schema::FieldLayout &campo);
// The index `nome` of a table as a new file has it.
schema::IndexLayout indiceDi(const schema::TableLayout &tabella, const QString &nome);
// A new file's table without some of its fields and the indexes that use them: the table as
// an older version made it.
schema::TableLayout senzaCampi(schema::TableLayout tabella, const QStringList &campi);

bool esisteTabella(dao::Database &db, const QString &tabella);
// True when the table has a field whose name, upper-cased, equals `nomeMaiuscolo`. A table
// that cannot be read counts as having it, so nothing is added to it.
bool haCampo(dao::Database &db, const QString &tabella, const QString &nomeMaiuscolo);
bool haIndice(dao::Database &db, const QString &tabella, const QString &nomeMaiuscolo);
bool haQuery(dao::Database &db, const QString &nomeMaiuscolo);
// True when an index or a relation of the table uses the field, which then cannot go.
bool haIndiceSu(dao::Database &db, const QString &tabella, const QString &campo);

// Adds the field unless the table lacks or already has it; true when it was added.
bool aggiungiCampo(dao::Database &db, const QString &tabella, const Campo &campo);
// The same for several fields of one table, added in one change of it (one rebuild): the
// names of those added.
QStringList aggiungiCampi(dao::Database &db, const QString &tabella, const QList<Campo> &campi);
// Adds the field, then gives the rows stored before it no value (the engine fills a new
// field with its default), which their readers read as the field's old value; true when added.
bool aggiungiSenzaValore(dao::Database &db, const QString &tabella, const Campo &campo);
// Adds a Boolean field (which holds no Null here), True in the rows stored before it.
bool aggiungiAcceso(dao::Database &db, const QString &tabella, const Campo &campo);
// Gives stored fields of the table the definitions given, in one change of it, rows kept.
void ridefinisciCampi(dao::Database &db, const QString &tabella, const QList<Campo> &campi);
// Adds a required Long field to a table that may hold rows: the rows it held get 0 there,
// then the field becomes required. True when it was added.
bool aggiungiCampoRichiestoAZero(dao::Database &db, const QString &tabella, const Campo &campo);
void eliminaCampo(dao::Database &db, const QString &tabella, const QString &campo);
// Renames a field; nothing happens when it is missing or the new name is taken already.
void rinominaCampo(dao::Database &db, const QString &tabella, const QString &vecchio, const QString &nuovo);

// Appends the index unless the table lacks or already has one of that name.
void aggiungiIndice(dao::Database &db, const QString &tabella, const schema::IndexLayout &indice);
void eliminaIndice(dao::Database &db, const QString &tabella, const QString &indice);
// Creates the table unless one of that name exists; nothing of it is kept when it fails.
void creaTabella(dao::Database &db, const schema::TableLayout &tabella);
// The same through a new file's own table builder.
using CostruttoreTabella = bool (*)(dao::Database &, QString &);
void creaTabella(dao::Database &db, const QString &nome, CostruttoreTabella costruttore);
void eliminaTabella(dao::Database &db, const QString &tabella);

// Stores the query unless one of that name exists (the old text then stays).
void creaQuery(dao::Database &db, const QString &nome, const QString &sql);
// Deletes the query when there is one, then stores it with the new text.
void sostituisciQuery(dao::Database &db, const QString &nome, const QString &sql);
void eliminaQuery(dao::Database &db, const QString &nome);
// The stored text of a query; nullopt when the file has no such query.
std::optional<QString> testoQuery(dao::Database &db, const QString &nome);

void eliminaRelazione(dao::Database &db, const QString &nome);

// Runs an action statement.
void eseguiAzione(dao::Database &db, const QString &sql);

// Adds a row with the values given through a table-type recordset. A row that the table's
// unique keys refuse is not added (false).
using Valori = QList<QPair<QString, dao::Variant>>;
bool aggiungiRiga(dao::Database &db, const QString &tabella, const Valori &valori);
// Adds the row unless the table holds one whose `chiave` equals, case ignored, the row's value
// there (the first of `valori`); true when it was added.
bool aggiungiRigaSeManca(dao::Database &db, const QString &tabella, const Valori &valori);

} // namespace qvr::aggiornamento
