#include "db/settings/LeagueOptions.h"

#include "db/core/LeagueDb.h"

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kOpzione = QStringLiteral("Opzione");

// The text index of the file ignores trailing blanks when it compares names.
QString chiaveOpzione(const QString &nome)
{
    QString chiave = nome;
    while (chiave.endsWith(QLatin1Char(' ')))
        chiave.chop(1);
    return chiave;
}

// Opens Opzione on the league handle positioned on the name; true when a row has it.
bool cercaOpzione(LeagueDb &db, const QString &nome, dao::Recordset &rs)
{
    rs = db.leagueHandle().OpenRecordset(kOpzione, dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), dao::Variant(chiaveOpzione(nome)));
    return !rs.NoMatch();
}

} // namespace THIS_FILE
} // namespace

QString TestoOpzione(const dao::Variant &valore)
{
    switch (valore.kind()) {
    case dao::Variant::Kind::Double:
    case dao::Variant::Kind::Currency: {
        QString testo = QString::number(valore.toDouble(), 'g', 15);
        testo.replace(QLatin1Char('.'), QLatin1Char(','));
        return testo;
    }
    case dao::Variant::Kind::Boolean:
    case dao::Variant::Kind::Integer: return QString::number(valore.toLongLong());
    default: return valore.toString();
    }
}

QString GetOpzione(LeagueDb &db, const QString &nome, const dao::Variant &predefinito)
{
    QString risultato;
    dao::Recordset rs;
    try {
        if (THIS_FILE::cercaOpzione(db, nome, rs))
            risultato = rs["Valore"].Value().toString().trimmed();
        else
            risultato = TestoOpzione(predefinito);
        rs.Close();
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        db.GestisciErroreDB(e, QStringLiteral("GetOpzione"));
    }
    return risultato;
}

void SetOpzione(LeagueDb &db, const QString &nome, const dao::Variant &valore)
{
    dao::Recordset rs;
    try {
        if (THIS_FILE::cercaOpzione(db, nome, rs)) {
            rs.Edit();
        } else {
            rs.AddNew();
            rs["Nome"].SetValue(nome.trimmed());
        }
        rs["Valore"].SetValue(TestoOpzione(valore).trimmed());
        rs.Update();
        rs.Close();
    } catch (const dao::DaoError &e) {
        dao::onErrorResumeNext([&] { rs.Close(); });
        db.GestisciErroreDB(e, QStringLiteral("SetOpzione"));
    }
}

} // namespace qvr
