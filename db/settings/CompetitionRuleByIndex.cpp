#include "db/settings/CompetitionRuleByIndex.h"

#include "db/core/LeagueDb.h"
#include "db/settings/CompetitionColumns.h"
#include "platform/ui/Ui.h"

namespace qvr {

namespace {
namespace THIS_FILE {

// The reader of another league file knows the rules up to RegolaPortiereNoRigori: those after
// it are out of range there.
constexpr qint32 kUltimoIndiceAltraLega = ParametroCompetizione::RegolaPortiereNoRigori;

const QString kRegolaFuoriRange = QStringLiteral("Errore, parametro Comp fuori range");

ValoreVariant leggiRegola(ui::Ui &ui, dao::Database &database, const QString &idCompetizione, qint32 indice,
                          qint32 ultimoIndice)
{
    bool numero = false;
    const qint64 id = idCompetizione.trimmed().toLongLong(&numero);
    if (!numero)
        throw dao::jetError(dao::jet::kConversionError);

    dao::Recordset rs = database.OpenRecordset(QStringLiteral("Competizione"), dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("ID"));
    // Whether the seek found the row is not asked: reading a column of no row fails in the
    // engine, and that error is the caller's to handle.
    rs.Seek(QStringLiteral("="), id);
    ValoreVariant risultato;
    const ColonnaCompetizione *colonna = indice <= ultimoIndice ? ColonnaCompetizioneDiIndice(indice) : nullptr;
    if (colonna) {
        const dao::Field campo = rs[colonna->nome];
        const dao::Variant valore = campo.Value();
        risultato = valore.isNull() ? colonna->nullPerIndice.valore() : ValoreVariant::diCampo(valore, campo.Type());
    } else {
        ui.message(ui::Box{kRegolaFuoriRange});
    }
    rs.Close();
    return risultato;
}

} // namespace THIS_FILE
} // namespace

QString ColonnaParametroCompetizione(qint32 indice)
{
    const ColonnaCompetizione *colonna = ColonnaCompetizioneDiIndice(indice);
    return colonna ? QString::fromLatin1(colonna->nome) : QString();
}

ValoreVariant SostitutoNullCompetizione(qint32 indice)
{
    const ColonnaCompetizione *colonna = ColonnaCompetizioneDiIndice(indice);
    return colonna ? colonna->nullPerIndice.valore() : ValoreVariant::null();
}

ValoreVariant GetParametroCompetizione(LeagueDb &db, const QString &idCompetizione, qint32 indice)
{
    return THIS_FILE::leggiRegola(db.ui(), db.leagueHandle(), idCompetizione, indice,
                                  qint32(ColonneCompetizione().size()) - 1);
}

ValoreVariant GetParametroCompetizioneDaDatabase(ui::Ui &ui, dao::Database &database, const QString &idCompetizione,
                                                 qint32 indice)
{
    return THIS_FILE::leggiRegola(ui, database, idCompetizione, indice, THIS_FILE::kUltimoIndiceAltraLega);
}

} // namespace qvr
