// links: qvr_platform
// The database engine against raw SQLite prepared statements doing the same work on the same
// table (same columns, text collation and indexes): 100,000 rows added through AddNew/Update in
// one transaction, and 100,000 Seeks on a two-field index. The engine must stay within 1.2x.
// Each pair is also run alternating, engine and SQLite one after the other within every
// iteration, with the ratio of their CPU times as a counter: on a loaded machine the load moves
// more between two benchmarks than between two runs of one.
// Then the costs the record layers pay on every call: opening a table recordset again and again,
// and running one parameter query many times with a new value (through a stored query fetched
// by name each time, as the layers do, through one QueryDef kept open, and with the values
// written into the text instead). Last, a wide query of many rows read field by field.
#include "bench/BenchMain.h"
#include "platform/dao/Dao.h"
#include "platform/dao/JetFunctions.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string_view>
#include <vector>

using namespace qvr::dao;

namespace {

constexpr int kRows = 100000;
constexpr int kSeeks = 100000;
constexpr int kSquadre = 100;

// A fresh file with the table: auto-increment key, a two-field index, a text index.
QString makeFile(QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    DBEngine engine;
    Database db = engine.CreateDatabase(path);
    TableDef td = db.CreateTableDef(QStringLiteral("Giocatore"));
    const struct { const char *name; int type; int size; } fields[] = {
        {"ID", dbLong, 4}, {"Squadra", dbLong, 4}, {"Numero", dbInteger, 2}, {"Nome", dbText, 40}, {"Media", dbDouble, 8}};
    for (const auto &f : fields) {
        Field field = td.CreateField(QString::fromLatin1(f.name), f.type, f.size);
        if (QLatin1String(f.name) == QLatin1String("ID"))
            field.SetAttributes(dbFixedField | dbAutoIncrField);
        td.Fields().Append(field);
    }
    const struct { const char *name; QStringList fields; bool primary; } indexes[] = {
        {"Nome", {QStringLiteral("Nome")}, false},
        {"PrimaryKey", {QStringLiteral("ID")}, true},
        {"SquadraNumero", {QStringLiteral("Squadra"), QStringLiteral("Numero")}, false}};
    for (const auto &i : indexes) {
        Index ix = td.CreateIndex(QString::fromLatin1(i.name));
        ix.SetPrimary(i.primary);
        ix.SetUnique(i.primary);
        ix.SetRequired(i.primary);
        for (const QString &f : i.fields)
            ix.Fields().Append(ix.CreateField(f));
        td.Indexes().Append(ix);
    }
    db.TableDefs().Append(td);
    return path;
}

QString nameOf(int i)
{
    return QStringLiteral("Giocatore numero %1").arg(i);
}

void fillWithEngine(const QString &path, int rows)
{
    DBEngine engine;
    Database db = engine.OpenDatabase(path);
    db.BeginTrans();
    Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"));
    for (int i = 0; i < rows; ++i) {
        rs.AddNew();
        rs[QStringLiteral("Squadra")].SetValue(i % kSquadre);
        rs[QStringLiteral("Numero")].SetValue(i / kSquadre);
        rs[QStringLiteral("Nome")].SetValue(nameOf(i));
        rs[QStringLiteral("Media")].SetValue(6.0 + (i % 7) * 0.5);
        rs.Update();
    }
    db.CommitTrans();
}

struct Raw
{
    sqlite3 *db = nullptr;
    explicit Raw(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        registerJetFunctions(db);
        // The settings the engine gives each file it opens.
        sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    }
    ~Raw() { sqlite3_close_v2(db); }
};

void fillRaw(const QString &path, int rows)
{
    Raw raw(path);
    sqlite3_exec(raw.db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw.db, "INSERT INTO Giocatore (Squadra, Numero, Nome, Media) VALUES (?1, ?2, ?3, ?4)", -1, &st, nullptr);
    for (int i = 0; i < rows; ++i) {
        const QString name = nameOf(i);
        sqlite3_bind_int64(st, 1, i % kSquadre);
        sqlite3_bind_int64(st, 2, i / kSquadre);
        sqlite3_bind_text16(st, 3, name.utf16(), int(name.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, 6.0 + (i % 7) * 0.5);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_AddNewUpdate_Engine(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = makeFile(dir, QStringLiteral("engine.qvr"));
        state.ResumeTiming();
        fillWithEngine(path, kRows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AddNewUpdate_RawSqlite(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = makeFile(dir, QStringLiteral("raw.qvr"));
        state.ResumeTiming();
        fillRaw(path, kRows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

QList<QPair<int, int>> seekKeys()
{
    QList<QPair<int, int>> keys;
    QRandomGenerator random(42);
    for (int i = 0; i < kSeeks; ++i)
        keys << qMakePair(int(random.bounded(kSquadre)), int(random.bounded(kRows / kSquadre)));
    return keys;
}

// The engine's seeks over a filled file, a Recordset on the two-field index.
struct EngineSeeks
{
    QTemporaryDir dir;
    QString path = makeFile(dir, QStringLiteral("seek.qvr"));
    QList<QPair<int, int>> keys = seekKeys();
    DBEngine engine;
    Database db;
    Recordset rs;
    EngineSeeks()
    {
        fillWithEngine(path, kRows);
        db = engine.OpenDatabase(path);
        rs = db.OpenRecordset(QStringLiteral("Giocatore"));
        rs.SetIndex(QStringLiteral("SquadraNumero"));
    }
    qint64 run()
    {
        qint64 found = 0;
        for (const auto &k : keys) {
            rs.Seek(QStringLiteral("="), k.first, k.second);
            if (!rs.NoMatch())
                found += rs[QStringLiteral("Nome")].Value().toString().size();
        }
        return found;
    }
};

// The same seeks through one prepared SQLite statement.
struct RawSeeks
{
    QTemporaryDir dir;
    QString path = makeFile(dir, QStringLiteral("seekraw.qvr"));
    QList<QPair<int, int>> keys = seekKeys();
    std::unique_ptr<Raw> raw;
    sqlite3_stmt *st = nullptr;
    RawSeeks()
    {
        fillWithEngine(path, kRows);
        raw = std::make_unique<Raw>(path);
        sqlite3_prepare_v2(raw->db,
                           "SELECT rowid, ID, Squadra, Numero, Nome, Media FROM Giocatore WHERE Squadra = ?1 AND Numero = ?2"
                           " ORDER BY Squadra, Numero, rowid LIMIT 1",
                           -1, &st, nullptr);
    }
    ~RawSeeks() { sqlite3_finalize(st); }
    qint64 run()
    {
        qint64 found = 0;
        for (const auto &k : keys) {
            sqlite3_bind_int64(st, 1, k.first);
            sqlite3_bind_int64(st, 2, k.second);
            if (sqlite3_step(st) == SQLITE_ROW) {
                // The same columns the engine reads into its record.
                benchmark::DoNotOptimize(sqlite3_column_int64(st, 0) + sqlite3_column_int64(st, 1) + sqlite3_column_int64(st, 2)
                                         + sqlite3_column_int64(st, 3) + sqlite3_column_double(st, 5));
                const QString name(static_cast<const QChar *>(sqlite3_column_text16(st, 4)), sqlite3_column_bytes16(st, 4) / 2);
                found += name.size();
            }
            sqlite3_reset(st);
        }
        return found;
    }
};

// The 100,000 seeks of one side, kSeeks each iteration.
template <class Seeks>
void runSeeks(benchmark::State &state)
{
    Seeks seeks;
    qint64 found = 0;
    for (auto _ : state)
        found += seeks.run();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kSeeks);
}

void BM_Seek_Engine(benchmark::State &state)
{
    runSeeks<EngineSeeks>(state);
}

void BM_Seek_RawSqlite(benchmark::State &state)
{
    runSeeks<RawSeeks>(state);
}

// The pairs once more, the engine's and SQLite's runs alternating within each iteration (and
// which of them goes first alternating too), each side timed on this thread's CPU clock: both
// sides of the ratio meet the same machine, a run apart. Counters: each side's CPU time per
// run and their ratio.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <class Work>
double timed(Work &&work)
{
    const double start = threadSeconds();
    work();
    return threadSeconds() - start;
}

// `engine` and `sqlite` run one side once and give the CPU seconds of what they measure.
template <class Engine, class Sqlite>
void runAlternating(benchmark::State &state, Engine &&engine, Sqlite &&sqlite)
{
    double engineSeconds = 0;
    double sqliteSeconds = 0;
    bool engineFirst = true;
    for (auto _ : state) {
        if (engineFirst) {
            engineSeconds += engine();
            sqliteSeconds += sqlite();
        } else {
            sqliteSeconds += sqlite();
            engineSeconds += engine();
        }
        engineFirst = !engineFirst;
    }
    const double n = double(state.iterations());
    state.counters["engine_ms"] = 1000 * engineSeconds / n;
    state.counters["sqlite_ms"] = 1000 * sqliteSeconds / n;
    state.counters["ratio"] = engineSeconds / sqliteSeconds;
}

void BM_AddNewUpdate_Alternating(benchmark::State &state)
{
    QTemporaryDir dir;
    runAlternating(
        state,
        [&] {
            const QString path = makeFile(dir, QStringLiteral("engine.qvr"));
            return timed([&] { fillWithEngine(path, kRows); });
        },
        [&] {
            const QString path = makeFile(dir, QStringLiteral("raw.qvr"));
            return timed([&] { fillRaw(path, kRows); });
        });
}

void BM_Seek_Alternating(benchmark::State &state)
{
    EngineSeeks engineSeeks;
    RawSeeks rawSeeks;
    qint64 found = 0;
    runAlternating(
        state, [&] { return timed([&] { found += engineSeeks.run(); }); },
        [&] { return timed([&] { found += rawSeeks.run(); }); });
    benchmark::DoNotOptimize(found);
}

constexpr int kSmallRows = 2000;
constexpr int kRepeats = 1000;

// A file of kSmallRows players, and a stored query of one team's players.
QString makeSmallFile(QTemporaryDir &dir, const QString &name)
{
    const QString path = makeFile(dir, name);
    fillWithEngine(path, kSmallRows);
    DBEngine engine;
    Database db = engine.OpenDatabase(path);
    db.CreateQueryDef(QStringLiteral("GiocatoriSquadra"),
                      QStringLiteral("PARAMETERS pSquadra Long; SELECT Giocatore.* FROM Giocatore"
                                     " WHERE Giocatore.Squadra = [pSquadra] ORDER BY Giocatore.Numero"));
    return path;
}

void BM_TableOpen_Engine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = makeSmallFile(dir, QStringLiteral("open.qvr"));
    DBEngine engine;
    Database db = engine.OpenDatabase(path);
    qint64 found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            Recordset rs = db.OpenRecordset(QStringLiteral("Giocatore"), dbOpenTable);
            found += rs[QStringLiteral("Squadra")].Value().toLongLong();
            rs.Close();
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kRepeats);
}

// Reads the rows of one team after another, kRepeats times, over a fresh small file:
// `opener(db)` gives the function that opens the rows of a team.
template <class Opener>
void readTeams(benchmark::State &state, const QString &fileName, Opener &&opener)
{
    QTemporaryDir dir;
    const QString path = makeSmallFile(dir, fileName);
    DBEngine engine;
    Database db = engine.OpenDatabase(path);
    auto open = opener(db);
    qint64 found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            Recordset rs = open(i % kSquadre);
            for (; !rs.Eof(); rs.MoveNext())
                found += rs[QStringLiteral("Numero")].Value().toLongLong();
            rs.Close();
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kRepeats);
}

// The stored query fetched by name at every run, as the record layers do.
void BM_ParameterQuery_ByName(benchmark::State &state)
{
    readTeams(state, QStringLiteral("byname.qvr"), [](Database &db) {
        return [&db](int squadra) {
            QueryDef q = db.QueryDefs()[QStringLiteral("GiocatoriSquadra")];
            q.SetParameter(QStringLiteral("pSquadra"), squadra);
            return q.OpenRecordset(dbOpenSnapshot);
        };
    });
}

void BM_ParameterQuery_KeptOpen(benchmark::State &state)
{
    readTeams(state, QStringLiteral("kept.qvr"), [](Database &db) {
        return [q = db.QueryDefs()[QStringLiteral("GiocatoriSquadra")]](int squadra) mutable {
            q.SetParameter(QStringLiteral("pSquadra"), squadra);
            return q.OpenRecordset(dbOpenSnapshot);
        };
    });
}

// The same rows with the values written into the text, as loaders did while binding was dear:
// each text is new to the engine (a value never met before), so each is analysed and prepared.
void BM_ValuesInText_Engine(benchmark::State &state)
{
    readTeams(state, QStringLiteral("text.qvr"), [](Database &db) {
        return [&db, unseen = qint64(0)](int squadra) mutable {
            return db.OpenRecordset(QStringLiteral("SELECT Giocatore.* FROM Giocatore WHERE Giocatore.Squadra = %1"
                                                   " AND Giocatore.ID <> %2 ORDER BY Giocatore.Numero")
                                        .arg(squadra)
                                        .arg(--unseen),
                                    dbOpenSnapshot);
        };
    });
}

void BM_ParameterQuery_RawSqlite(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = makeSmallFile(dir, QStringLiteral("queryraw.qvr"));
    Raw raw(path);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw.db, "SELECT ID, Squadra, Numero, Nome, Media FROM Giocatore WHERE Squadra = ?1 ORDER BY Numero", -1,
                       &st, nullptr);
    qint64 found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRepeats; ++i) {
            sqlite3_bind_int64(st, 1, i % kSquadre);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString name(static_cast<const QChar *>(sqlite3_column_text16(st, 3)), sqlite3_column_bytes16(st, 3) / 2);
                found += sqlite3_column_int64(st, 2) + name.size();
            }
            sqlite3_reset(st);
        }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kRepeats);
}

// A wide result read whole, as the line-up loaders read theirs: kWideRows rows of 44 columns
// (whole numbers, yes/no, doubles, short texts), every field of every row taken through Fields
// held from the first row on.
constexpr int kWideRows = 2000;
constexpr int kWideLongs = 24;
constexpr int kWideDoubles = 8;
constexpr int kWideBooleans = 8;
constexpr int kWideTexts = 4;

QString wideName(const char *prefix, int i)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
}

QString makeWideFile(QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("wide.qvr"));
    QFile::remove(path);
    DBEngine engine;
    Database db = engine.CreateDatabase(path);
    TableDef td = db.CreateTableDef(QStringLiteral("Riga"));
    const struct { const char *prefix; int count; int type; int size; } kinds[] = {
        {"L", kWideLongs, dbLong, 4}, {"D", kWideDoubles, dbDouble, 8}, {"B", kWideBooleans, dbBoolean, 1},
        {"T", kWideTexts, dbText, 40}};
    for (const auto &k : kinds)
        for (int i = 0; i < k.count; ++i)
            td.Fields().Append(td.CreateField(wideName(k.prefix, i), k.type, k.size));
    db.TableDefs().Append(td);
    db.BeginTrans();
    Recordset rs = db.OpenRecordset(QStringLiteral("Riga"));
    for (int r = 0; r < kWideRows; ++r) {
        rs.AddNew();
        int f = 0;
        for (int i = 0; i < kWideLongs; ++i)
            rs[f++].SetValue(r * 31 + i);
        for (int i = 0; i < kWideDoubles; ++i)
            rs[f++].SetValue(r * 0.5 + i);
        for (int i = 0; i < kWideBooleans; ++i)
            rs[f++].SetValue((r + i) % 3 == 0);
        for (int i = 0; i < kWideTexts; ++i)
            rs[f++].SetValue(QStringLiteral("Giocatore %1 %2").arg(r).arg(i));
        rs.Update();
    }
    db.CommitTrans();
    return path;
}

void BM_WideQuery_Engine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = makeWideFile(dir);
    DBEngine engine;
    Database db = engine.OpenDatabase(path);
    const int type = int(state.range(0));
    qint64 found = 0;
    for (auto _ : state) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Riga"), type);
        std::vector<Field> fields;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            fields.push_back(rs[i]);
        for (; !rs.Eof(); rs.MoveNext()) {
            int f = 0;
            for (; f < kWideLongs; ++f)
                found += fields[f].Value().toInt();
            for (int i = 0; i < kWideDoubles; ++i)
                found += qint64(fields[f++].Value().toDouble());
            for (int i = 0; i < kWideBooleans; ++i)
                found += fields[f++].Value().toBool();
            for (int i = 0; i < kWideTexts; ++i)
                found += fields[f++].Value().toString().size();
        }
        rs.Close();
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kWideRows);
}

} // namespace

// The pairs engine/SQLite are compared by the ratio of their medians: each runs its three
// iterations five times over, the repetitions of all benchmarks in a shuffled order (see main),
// so that a change of the machine's load during the run falls on both sides of a ratio alike.
constexpr int kPairRepetitions = 5;
BENCHMARK(BM_AddNewUpdate_Engine)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(kPairRepetitions);
BENCHMARK(BM_AddNewUpdate_RawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(kPairRepetitions);
BENCHMARK(BM_Seek_Engine)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(kPairRepetitions);
BENCHMARK(BM_Seek_RawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(kPairRepetitions);
BENCHMARK(BM_AddNewUpdate_Alternating)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Seek_Alternating)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_TableOpen_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterQuery_ByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterQuery_KeptOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValuesInText_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterQuery_RawSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideQuery_Engine)->Arg(dbOpenSnapshot)->Arg(dbOpenForwardOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    std::vector<char *> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    const bool chosen = std::any_of(args.begin() + 1, args.end(), [](const char *a) {
        return std::string_view(a).starts_with("--benchmark_enable_random_interleaving");
    });
    if (!chosen)
        args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    return qvr::bench::EseguiBenchmark(count, args.data());
}
