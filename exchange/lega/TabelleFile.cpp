#include "exchange/lega/TabelleFile.h"

#include "platform/dao/Dao.h"

#include <QHash>

#include <algorithm>
#include <QSet>

namespace qvr::esportazione {

namespace {
namespace THIS_FILE {

bool daEsportare(const dao::TableDef &td)
{
    return !td.Name().left(4).toUpper().startsWith(QLatin1String("MSYS")) && td.Connect().isEmpty()
           && !(td.Attributes() & dao::dbAttachedTable);
}

QString tra(const QString &nome)
{
    return u'[' + nome + u']';
}

// The tables of the file with parents first: a table comes after every table its relations
// name as primary. Tables caught in a cycle keep their collection order at the end.
QStringList ordinePerRelazioni(dao::Database &db, const QStringList &tabelle)
{
    QHash<QString, QSet<QString>> genitori;
    const dao::RelationCollection relazioni = db.Relations();
    for (int i = 0; i < relazioni.Count(); ++i) {
        const dao::Relation r = relazioni[i];
        const QString figlio = r.ForeignTable().toUpper();
        const QString padre = r.Table().toUpper();
        if (figlio != padre)
            genitori[figlio].insert(padre);
    }
    QStringList ordine;
    QSet<QString> fatti;
    QStringList restanti = tabelle;
    bool avanti = true;
    while (!restanti.isEmpty() && avanti) {
        avanti = false;
        for (qsizetype i = 0; i < restanti.size();) {
            bool pronto = true;
            for (const QString &p : genitori.value(restanti[i].toUpper()))
                if (!fatti.contains(p) && tabelle.contains(p, Qt::CaseInsensitive))
                    pronto = false;
            if (pronto) {
                fatti.insert(restanti[i].toUpper());
                ordine << restanti.takeAt(i);
                avanti = true;
            } else {
                ++i;
            }
        }
    }
    return ordine + restanti;
}

constexpr qsizetype kRigheRiempimento = 1000;

bool caricaTabella(dao::Database &db, const dao::TableDef &td, const TabelleEsportazione &dati, QString &errore,
                   bool &datiDanneggiati)
{
    const QList<ColonnaEsportata> &colonneFile = *dati.colonne(td.Name());
    const qint64 righe = dati.numeroRighe(td.Name());
    const bool giornate = td.Name().compare(QLatin1String("GiornataDiA"), Qt::CaseInsensitive) == 0;
    const dao::FieldCollection campi = td.Fields();
    QHash<QString, QString> campiFile;
    for (int i = 0; i < campi.Count(); ++i)
        campiFile.insert(campi[i].Name().toUpper(), campi[i].Name());

    QStringList colonne;
    QList<int> posizioni;
    QSet<QString> presenti;
    for (int c = 0; c < colonneFile.size(); ++c) {
        QString nome = colonneFile[c].nome;
        if (giornate && nome.compare(QLatin1String("UltimoUpdate"), Qt::CaseInsensitive) == 0
            && !campiFile.contains(nome.toUpper()))
            nome = QStringLiteral("UltimoUpdateA");
        const auto campo = campiFile.constFind(nome.toUpper());
        if (campo == campiFile.constEnd() || presenti.contains(campo->toUpper()))
            continue;
        presenti.insert(campo->toUpper());
        colonne << *campo;
        posizioni << c;
    }
    if (righe == 0 || colonne.isEmpty())
        return true;

    // The rows go into a plain table of the same columns first (no counter, index or
    // relation to check per row), then into the table in one statement, as the counters take
    // the exported numbers only through a statement.
    const QString appoggio = QStringLiteral("qvrImp") + td.Name();
    QStringList nomiColonne;
    for (const QString &c : colonne)
        nomiColonne << tra(c);
    try {
        dao::TableDef definizione = db.CreateTableDef(appoggio);
        for (const QString &c : colonne) {
            const dao::Field campo = campi[c];
            const int tipo = campo.Type();
            dao::Field colonna = definizione.CreateField(c, tipo, tipo == dao::dbText ? campo.Size() : 0);
            if (tipo == dao::dbText || tipo == dao::dbMemo)
                colonna.SetAllowZeroLength(true);
            definizione.Fields().Append(colonna);
        }
        db.TableDefs().Append(definizione);
        // One row at a time from the export: only the row being added is held.
        bool letta = false;
        db.AppendRows(appoggio, colonne, [&](const dao::Database::AppendRow &aggiungi) {
            QList<dao::Variant> valori(colonne.size());
            letta = dati.leggiRighe(td.Name(), [&](const QList<dao::Variant> &riga) {
                for (int i = 0; i < colonne.size(); ++i)
                    valori[i] = riga[posizioni[i]];
                aggiungi(valori);
            }, &errore);
        });
        if (!letta) {
            datiDanneggiati = true;
            return false;
        }
        const QString inserimento = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3;").arg(tra(td.Name()), nomiColonne.join(u','), tra(appoggio));
        // Setting indexes aside pays only where there are many rows to index.
        if (righe >= kRigheRiempimento)
            db.ExecuteFilling(inserimento, td.Name());
        else
            db.Execute(inserimento, dao::dbFailOnError);
        db.TableDefs().Delete(appoggio);
        if (giornate)
            for (const char *reale : {"RealeA", "RealeB", "RealeC"})
                if (campiFile.contains(QString::fromLatin1(reale).toUpper()) && !presenti.contains(QString::fromLatin1(reale).toUpper()))
                    db.Execute(QStringLiteral("UPDATE GiornataDiA SET %1=Giornata;").arg(QString::fromLatin1(reale)),
                               dao::dbFailOnError);
    } catch (const dao::DaoError &e) {
        errore = e.description();
        return false;
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

QList<TabellaEsportata> LeggiTabelleFile(dao::Database &db)
{
    QList<TabellaEsportata> tabelle;
    const dao::TableDefCollection defs = db.TableDefs();
    for (int i = defs.Count() - 1; i >= 0; --i) {
        const dao::TableDef td = defs[i];
        if (!THIS_FILE::daEsportare(td))
            continue;
        TabellaEsportata t;
        t.nome = td.Name();
        const dao::FieldCollection campi = td.Fields();
        for (int c = 0; c < campi.Count(); ++c)
            t.colonne.append({campi[c].Name(), ParolaTipo(campi[c].Type())});
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + THIS_FILE::tra(t.nome) + u';', dao::dbOpenForwardOnly);
        // The fields are looked up once; each reads the current row.
        QList<dao::Field> colonne;
        QList<bool> binarie;
        for (int c = 0; c < t.colonne.size(); ++c) {
            colonne << rs[c];
            binarie << (t.colonne[c].tipo == u"OLE");
        }
        while (!rs.Eof()) {
            QList<std::optional<QString>> riga;
            riga.reserve(t.colonne.size());
            for (int c = 0; c < t.colonne.size(); ++c) {
                if (binarie[c])
                    riga.append(std::nullopt);
                else
                    riga.append(TestoValore(colonne[c].Value(), t.colonne[c].tipo));
            }
            t.righe.append(std::move(riga));
            rs.MoveNext();
        }
        rs.Close();
        tabelle.append(std::move(t));
    }
    return tabelle;
}

QByteArray ComponiAllDataLega(const QList<TabellaEsportata> &archivio, const QList<TabellaEsportata> &lega)
{
    QList<const TabellaEsportata *> schema;
    for (const auto &t : archivio)
        schema << &t;
    for (const auto &t : lega)
        schema << &t;
    QList<const TabellaEsportata *> blocchi = schema;
    std::stable_sort(blocchi.begin(), blocchi.end(), [](const TabellaEsportata *a, const TabellaEsportata *b) {
        return a->nome.compare(b->nome, Qt::CaseInsensitive) < 0;
    });
    return ComponiAllData(blocchi, schema);
}

QString CaricaTabelleFile(dao::Database &db, const TabelleEsportazione &dati, QString *errore, bool *datiDanneggiati)
{
    QString scarto;
    QString &perche = errore ? *errore : scarto;
    bool danneggiati = false;
    const dao::TableDefCollection defs = db.TableDefs();
    QHash<QString, dao::TableDef> perNome;
    QStringList tabelle;
    for (int i = 0; i < defs.Count(); ++i) {
        const dao::TableDef td = defs[i];
        if (THIS_FILE::daEsportare(td) && dati.colonne(td.Name())) {
            tabelle << td.Name();
            perNome.insert(td.Name().toUpper(), td);
        }
    }
    const QStringList ordine = THIS_FILE::ordinePerRelazioni(db, tabelle);
    // One transaction for the whole load: all of it or nothing.
    db.BeginTrans();
    const auto fallita = [&db](const QString &tabella) {
        db.Rollback();
        return tabella;
    };
    // The defaults go children first, so no relation stops their deletion.
    for (qsizetype i = ordine.size() - 1; i >= 0; --i) {
        try {
            db.Execute(QStringLiteral("DELETE FROM ") + THIS_FILE::tra(ordine[i]) + u';', dao::dbFailOnError);
        } catch (const dao::DaoError &e) {
            perche = e.description();
            return fallita(ordine[i]);
        }
    }
    for (const QString &nome : ordine)
        if (!THIS_FILE::caricaTabella(db, perNome.value(nome.toUpper()), dati, perche, danneggiati)) {
            if (datiDanneggiati)
                *datiDanneggiati = danneggiati;
            return fallita(nome);
        }
    db.CommitTrans();
    return {};
}

} // namespace qvr::esportazione
