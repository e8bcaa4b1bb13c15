/*
 * Works out which tables, fields and indexes a file lacks and words the result as one Italian
 * sentence. One SchemaMancanteDi does the comparing; the other turns stored definitions into the
 * expected form and calls it. TabelleECampiMancanti builds its list on them, and DescriviMancanze
 * shortens that list for the message.
 */
#include "db/schema/MissingSchema.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// A message names no more than these; a file that lacks more is no league any longer.
constexpr qsizetype kPartiNominate = 5;

// The result points into `presenti`, so it is valid only while that list lives unchanged.
const dao::StoredTable *tabella(const QList<dao::StoredTable> &presenti, const QString &nome)
{
    for (const dao::StoredTable &t : presenti)
        if (t.name.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace THIS_FILE
} // namespace

SchemaMancante SchemaMancanteDi(const QList<schema::ExpectedTable> &attese, const QList<dao::StoredTable> &presenti)
{
    SchemaMancante mancante;
    for (const schema::ExpectedTable &attesa : attese) {
        const dao::StoredTable *presente = THIS_FILE::tabella(presenti, attesa.name);
        if (!presente) {
            mancante.tabelle << QStringLiteral("la tabella ") + attesa.name;
            // A missing table is reported once, without its fields and indexes; the code below
            // also needs `presente` to be non-null.
            continue;
        }
        for (const QString &campo : attesa.fields)
            if (!presente->fields.contains(campo, Qt::CaseInsensitive))
                mancante.campi << QStringLiteral("il campo %1 della tabella %2").arg(campo, attesa.name);
        for (const schema::IndexLayout &indice : attesa.indexes)
            if (!presente->indexes.contains(indice.name, Qt::CaseInsensitive))
                mancante.indici.append({attesa.name, indice});
    }
    return mancante;
}

SchemaMancante SchemaMancanteDi(const QList<dao::StoredTable> &definite, const QList<dao::StoredTable> &presenti)
{
    QList<schema::ExpectedTable> attese;
    for (const dao::StoredTable &t : definite) {
        schema::ExpectedTable attesa{t.name, t.fields, {}};
        // Only the index name is known here, so columns and flags stay empty: an entry of `indici`
        // from this overload cannot serve to build the index.
        for (const QString &indice : t.indexes)
            attesa.indexes.append({indice, {}, false, false});
        attese << attesa;
    }
    return SchemaMancanteDi(attese, presenti);
}

QStringList TabelleECampiMancanti(const QList<dao::StoredTable> &definite, const QList<dao::StoredTable> &presenti,
                                  bool lega, bool versioneNuova)
{
    QStringList mancanti = SchemaMancanteDi(definite, presenti).tabelleECampi();
    // Reached only when the first comparison found nothing, so no table is listed twice.
    if (mancanti.isEmpty() && versioneNuova)
        mancanti =
            SchemaMancanteDi(lega ? schema::NewLeagueFileTables() : schema::NewArchiveTables(), presenti).tabelle;
    return mancanti;
}

QString DescriviMancanze(const QStringList &parti)
{
    if (parti.isEmpty())
        return {};
    if (parti.size() == 1)
        return QStringLiteral("vi manca ") + parti.first();
    // One more than the parts named is named too, rather than counted as "altri 1".
    QStringList nominate =
        parti.size() > THIS_FILE::kPartiNominate + 1 ? parti.mid(0, THIS_FILE::kPartiNominate) : parti;
    // Counted before takeLast() shortens the list. Eight parts give five names and "altri 3
    // oggetti"; six give 0 here and all six names.
    const qsizetype altre = parti.size() - nominate.size();
    const QString ultima = altre > 0 ? QStringLiteral("altri %1 oggetti").arg(altre) : nominate.takeLast();
    return QStringLiteral("vi mancano ") + nominate.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

} // namespace qvr
