// Writes the round-robin template database CalendarioSD.mdb that the program reads beside its
// executable: for every even number of teams m from 2 to 20, the m - 1 matchdays of one leg,
// m / 2 pairings each, as positions 1 to m.
//
// The circle method: position m stays put while the others turn one place per matchday, so
// every position meets every other exactly once. Home and away alternate with the matchday
// and with the distance from the top of the circle, so every position is at home in half the
// leg (give or take one) and never more than two matchdays in a row at home or away.
//
// Usage: qvr_genera_calendario <output file>. An existing output is replaced.
#include "platform/dao/Dao.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

struct Riga
{
    int numeroSquadre;
    int giornata;
    int casa;
    int fuori;
};

QList<Riga> metodoDelCerchio(int m)
{
    QList<Riga> righe;
    const int giri = m - 1;
    for (int r = 0; r < giri; ++r) {
        const int giornata = r + 1;
        // The fixed position against the one at the top of the circle.
        const int opposto = r + 1;
        if (r % 2 == 0)
            righe.append({m, giornata, opposto, m});
        else
            righe.append({m, giornata, m, opposto});
        for (int i = 1; i < m / 2; ++i) {
            const int a = (r + i) % giri + 1;
            const int b = (r - i + giri) % giri + 1;
            if (i % 2 == 0)
                righe.append({m, giornata, a, b});
            else
                righe.append({m, giornata, b, a});
        }
    }
    return righe;
}

void creaTabella(qvr::dao::Database &db)
{
    qvr::dao::TableDef td = db.CreateTableDef(QStringLiteral("CalendarioSD"));
    for (const char *nome : {"NumeroSquadre", "Giornata", "PosCasa", "PosFuori"})
        td.Fields().Append(td.CreateField(QString::fromLatin1(nome), qvr::dao::dbInteger, 2));
    qvr::dao::Index ix = td.CreateIndex(QStringLiteral("SquadreGiornata"));
    ix.Fields().Append(ix.CreateField(QStringLiteral("NumeroSquadre")));
    ix.Fields().Append(ix.CreateField(QStringLiteral("Giornata")));
    td.Indexes().Append(ix);
    db.TableDefs().Append(td);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvr_genera_calendario <output file>\n");
        return 2;
    }
    const QString destinazione = QString::fromLocal8Bit(argv[1]);
    const QString temporaneo = destinazione + QStringLiteral(".tmp");
    try {
        QFile::remove(temporaneo);
        {
            qvr::dao::DBEngine engine;
            qvr::dao::Database db = engine.CreateDatabase(temporaneo);
            creaTabella(db);
            db.BeginTrans();
            qvr::dao::Recordset rs = db.OpenRecordset(QStringLiteral("CalendarioSD"), qvr::dao::dbOpenTable);
            for (int m = 2; m <= 20; m += 2)
                for (const Riga &r : metodoDelCerchio(m)) {
                    rs.AddNew();
                    rs[QStringLiteral("NumeroSquadre")].SetValue(r.numeroSquadre);
                    rs[QStringLiteral("Giornata")].SetValue(r.giornata);
                    rs[QStringLiteral("PosCasa")].SetValue(r.casa);
                    rs[QStringLiteral("PosFuori")].SetValue(r.fuori);
                    rs.Update();
                }
            rs.Close();
            db.CommitTrans();
            db.Close();
        }
        QFile::remove(destinazione);
        if (!QFile::rename(temporaneo, destinazione)) {
            std::fprintf(stderr, "qvr_genera_calendario: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const qvr::dao::DaoError &e) {
        std::fprintf(stderr, "qvr_genera_calendario: %s\n", e.what());
        return 1;
    }
    return 0;
}
