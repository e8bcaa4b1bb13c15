#include "db/opening/upgrade/UpgradeVocabulary.h"

#include "platform/dao/FieldBatch.h"

#include <algorithm>

namespace qvr::aggiornamento {

Campo campoSemplice(const char *nome, int tipo, std::optional<int> dimensione)
{
    Campo c;
    c.nome = QString::fromLatin1(nome);
    c.tipo = tipo;
    c.dimensione = dimensione;
    return c;
}

Campo campoCompleto(const char *nome, int tipo, int dimensione, int attributi, const char *predefinito,
                    int posizione, bool richiesto)
{
    Campo c = campoSemplice(nome, tipo, dimensione);
    c.attributi = attributi;
    c.predefinito = QString::fromLatin1(predefinito);
    c.posizione = posizione;
    c.richiesto = richiesto;
    c.validazioneVuota = true;
    return c;
}

Campo conZeroLength(Campo campo, bool permesso)
{
    campo.zeroLength = permesso;
    return campo;
}

Campo campoDalLayout(const schema::FieldLayout &f)
{
    Campo c;
    c.nome = f.name;
    c.tipo = f.type;
    c.dimensione = f.size;
    c.attributi = f.attributes;
    c.predefinito = f.defaultValue;
    c.posizione = f.ordinalPosition;
    c.richiesto = f.required;
    if (f.isText())
        c.zeroLength = f.allowZeroLength;
    c.validazioneVuota = true;
    return c;
}

Campo campoDi(const schema::TableLayout &tabella, const QString &nome)
{
    for (const schema::FieldLayout &f : tabella.fields)
        if (f.name == nome)
            return campoDalLayout(f);
    throw dao::DaoError(dao::jet::kItemNotFound, tabella.name + u'.' + nome);
}

schema::IndexLayout indiceDi(const schema::TableLayout &tabella, const QString &nome)
{
    for (const schema::IndexLayout &i : tabella.indexes)
        if (i.name == nome)
            return i;
    throw dao::DaoError(dao::jet::kItemNotFound, tabella.name + u'.' + nome);
}

schema::TableLayout senzaCampi(schema::TableLayout tabella, const QStringList &campi)
{
    tabella.fields.removeIf([&](const schema::FieldLayout &f) { return campi.contains(f.name); });
    tabella.indexes.removeIf([&](const schema::IndexLayout &i) {
        return std::any_of(i.fields.cbegin(), i.fields.cend(), [&](const QString &f) { return campi.contains(f); });
    });
    return tabella;
}

bool esisteTabella(dao::Database &db, const QString &tabella)
{
    return db.TableDefs().Contains(tabella);
}

bool haCampo(dao::Database &db, const QString &tabella, const QString &nomeMaiuscolo)
{
    // The engine finds names ignoring case; one lookup, not a walk over every field.
    bool trovato = true;
    dao::onErrorResumeNext([&] { trovato = db.TableDefs()[tabella].Fields().Contains(nomeMaiuscolo); });
    return trovato;
}

bool haIndice(dao::Database &db, const QString &tabella, const QString &nomeMaiuscolo)
{
    bool trovato = true;
    dao::onErrorResumeNext([&] { trovato = db.TableDefs()[tabella].Indexes().Contains(nomeMaiuscolo); });
    return trovato;
}

bool haQuery(dao::Database &db, const QString &nomeMaiuscolo)
{
    for (const dao::QueryDef &query : db.QueryDefs())
        if (query.Name().toUpper() == nomeMaiuscolo)
            return true;
    return false;
}

bool haIndiceSu(dao::Database &db, const QString &tabella, const QString &campo)
{
    bool usato = false;
    const bool letto = dao::onErrorResumeNext([&] {
        for (const dao::Index &indice : db.TableDefs()[tabella].Indexes())
            for (const dao::Field &f : indice.Fields())
                if (f.Name().compare(campo, Qt::CaseInsensitive) == 0)
                    usato = true;
        for (const dao::Relation &relazione : db.Relations())
            for (const dao::Field &f : relazione.Fields())
                if ((relazione.Table().compare(tabella, Qt::CaseInsensitive) == 0
                     && f.Name().compare(campo, Qt::CaseInsensitive) == 0)
                    || (relazione.ForeignTable().compare(tabella, Qt::CaseInsensitive) == 0
                        && f.ForeignName().compare(campo, Qt::CaseInsensitive) == 0))
                    usato = true;
    });
    return usato || !letto;
}

namespace {
namespace THIS_FILE {

// The engine's definition of a field, its properties set where the Campo gives them.
dao::Field definizione(dao::TableDef &tabella, const Campo &campo)
{
    dao::Field nuovo = tabella.CreateField(campo.nome, campo.tipo, campo.dimensione.value_or(0));
    if (campo.attributi)
        nuovo.SetAttributes(*campo.attributi);
    if (campo.predefinito)
        nuovo.SetDefaultValue(*campo.predefinito);
    if (campo.posizione)
        nuovo.SetOrdinalPosition(*campo.posizione);
    if (campo.richiesto)
        nuovo.SetRequired(*campo.richiesto);
    if (campo.validazioneVuota) {
        nuovo.SetValidationRule(QString());
        nuovo.SetValidationText(QString());
    }
    if (campo.zeroLength)
        nuovo.SetAllowZeroLength(*campo.zeroLength);
    return nuovo;
}

} // namespace THIS_FILE
} // namespace

bool aggiungiCampo(dao::Database &db, const QString &tabella, const Campo &campo)
{
    return !aggiungiCampi(db, tabella, {campo}).isEmpty();
}

QStringList aggiungiCampi(dao::Database &db, const QString &tabella, const QList<Campo> &campi)
{
    if (!esisteTabella(db, tabella))
        return {};
    dao::TableDef definizioneTabella = db.TableDefs()[tabella];
    QList<dao::Field> nuovi;
    QStringList nomi;
    for (const Campo &campo : campi) {
        if (haCampo(db, tabella, campo.nome.toUpper()) || nomi.contains(campo.nome, Qt::CaseInsensitive))
            continue;
        nuovi << THIS_FILE::definizione(definizioneTabella, campo);
        nomi << campo.nome;
    }
    if (!nuovi.isEmpty())
        dao::AppendFields(definizioneTabella, nuovi);
    return nomi;
}

bool aggiungiSenzaValore(dao::Database &db, const QString &tabella, const Campo &campo)
{
    if (!aggiungiCampo(db, tabella, campo))
        return false;
    eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=Null;").arg(tabella, campo.nome));
    return true;
}

bool aggiungiAcceso(dao::Database &db, const QString &tabella, const Campo &campo)
{
    if (!aggiungiCampo(db, tabella, campo))
        return false;
    eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=True;").arg(tabella, campo.nome));
    return true;
}

void ridefinisciCampi(dao::Database &db, const QString &tabella, const QList<Campo> &campi)
{
    dao::TableDef definizioneTabella = db.TableDefs()[tabella];
    QList<dao::Field> definizioni;
    for (const Campo &campo : campi)
        definizioni << THIS_FILE::definizione(definizioneTabella, campo);
    dao::ReplaceFields(definizioneTabella, definizioni);
}

bool aggiungiCampoRichiestoAZero(dao::Database &db, const QString &tabella, const Campo &campo)
{
    // A required field cannot be added over rows that would hold no value in it: it is added
    // optional, filled with 0 and then made required, which leaves it as the step describes.
    Campo facoltativo = campo;
    facoltativo.richiesto = false;
    if (!aggiungiCampo(db, tabella, facoltativo))
        return false;
    eseguiAzione(db, QStringLiteral("UPDATE %1 SET %2=0 WHERE %2 Is Null;").arg(tabella, campo.nome));
    if (campo.richiesto.value_or(false))
        db.TableDefs()[tabella].Fields()[campo.nome].SetRequired(true);
    return true;
}

void eliminaCampo(dao::Database &db, const QString &tabella, const QString &campo)
{
    if (esisteTabella(db, tabella) && db.TableDefs()[tabella].Fields().Contains(campo))
        db.TableDefs()[tabella].Fields().Delete(campo);
}

void rinominaCampo(dao::Database &db, const QString &tabella, const QString &vecchio, const QString &nuovo)
{
    if (!esisteTabella(db, tabella))
        return;
    const dao::FieldCollection campi = db.TableDefs()[tabella].Fields();
    if (campi.Contains(vecchio) && !campi.Contains(nuovo))
        campi[vecchio].SetName(nuovo);
}

void aggiungiIndice(dao::Database &db, const QString &tabella, const schema::IndexLayout &indice)
{
    if (!esisteTabella(db, tabella) || db.TableDefs()[tabella].Indexes().Contains(indice.name))
        return;
    dao::TableDef definizione = db.TableDefs()[tabella];
    dao::Index nuovo = definizione.CreateIndex(indice.name);
    nuovo.SetPrimary(indice.primary);
    nuovo.SetUnique(indice.unique);
    nuovo.SetRequired(indice.primary);
    nuovo.SetIgnoreNulls(false);
    nuovo.SetClustered(false);
    for (const QString &nomeCampo : indice.fields) {
        dao::Field campoIndice = nuovo.CreateField(nomeCampo);
        campoIndice.SetAttributes(0);
        nuovo.Fields().Append(campoIndice);
    }
    definizione.Indexes().Append(nuovo);
}

void eliminaIndice(dao::Database &db, const QString &tabella, const QString &indice)
{
    if (esisteTabella(db, tabella) && db.TableDefs()[tabella].Indexes().Contains(indice))
        db.TableDefs()[tabella].Indexes().Delete(indice);
}

void creaTabella(dao::Database &db, const schema::TableLayout &tabella)
{
    if (esisteTabella(db, tabella.name))
        return;
    QString errore;
    if (!schema::CreaTabella(db, tabella, errore))
        throw dao::DaoError(dao::jet::kInvalidOperation, errore);
}

void creaTabella(dao::Database &db, const QString &nome, CostruttoreTabella costruttore)
{
    if (esisteTabella(db, nome))
        return;
    QString errore;
    if (!costruttore(db, errore))
        throw dao::DaoError(dao::jet::kInvalidOperation, errore);
}

void eliminaTabella(dao::Database &db, const QString &tabella)
{
    if (esisteTabella(db, tabella))
        db.TableDefs().Delete(tabella);
}

void creaQuery(dao::Database &db, const QString &nome, const QString &sql)
{
    if (!db.QueryDefs().Contains(nome))
        db.CreateQueryDef(nome, sql);
}

void sostituisciQuery(dao::Database &db, const QString &nome, const QString &sql)
{
    // Replacing a query by its own text would give the same file: the opening of a league
    // whose queries are as they should be writes nothing.
    if (testoQuery(db, nome) == sql)
        return;
    eliminaQuery(db, nome);
    db.CreateQueryDef(nome, sql);
}

void eliminaQuery(dao::Database &db, const QString &nome)
{
    if (db.QueryDefs().Contains(nome))
        db.QueryDefs().Delete(nome);
}

std::optional<QString> testoQuery(dao::Database &db, const QString &nome)
{
    if (!db.QueryDefs().Contains(nome))
        return std::nullopt;
    return db.QueryDefs()[nome].SQL();
}

void eliminaRelazione(dao::Database &db, const QString &nome)
{
    if (db.Relations().Contains(nome))
        db.Relations().Delete(nome);
}

void eseguiAzione(dao::Database &db, const QString &sql)
{
    db.Execute(sql);
}

bool aggiungiRiga(dao::Database &db, const QString &tabella, const Valori &valori)
{
    dao::Recordset rs = db.OpenRecordset(tabella, dao::dbOpenTable);
    rs.AddNew();
    for (const auto &[campo, valore] : valori)
        rs[campo].SetValue(valore);
    try {
        rs.Update();
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] {
            rs.CancelUpdate();
            rs.Close();
        });
        if (e.number() == dao::jet::kDuplicateKey)
            return false;
        throw;
    }
    rs.Close();
    return true;
}

bool aggiungiRigaSeManca(dao::Database &db, const QString &tabella, const Valori &valori)
{
    const auto &[chiave, valore] = valori.first();
    const QString cercato = valore.toString().toUpper();
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2];").arg(chiave, tabella), dao::dbOpenSnapshot);
    bool presente = false;
    for (; !rs.Eof() && !presente; rs.MoveNext())
        presente = !rs[0].Value().isNull() && rs[0].Value().toString().toUpper() == cercato;
    rs.Close();
    return !presente && aggiungiRiga(db, tabella, valori);
}

} // namespace qvr::aggiornamento
